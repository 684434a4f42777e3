#!/usr/bin/env bash
# .ci/provere/static.sh: one of CI's checks, run by .ci/run.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# Checks the static tarball at $1, for CPU $2, whose program runs under the
# command in the further arguments (none on this machine): what an install of
# its build lays, one folder, owned by 0; the program a static PIE with full RELRO, no
# loader and no library, stripped; then, copied alone into an empty folder
# that becomes its root, it runs every transcript.
check_static() {
	local tgz=$1 cpu=$2 top d root elf
	shift 2
	top=$(basename "$tgz" -linux-"$cpu".tar.gz)
	tar -tvzf "$tgz"
	test "$(tar -tzf "$tgz" | LC_ALL=C sort)" = "$(laid "$(dirname "$tgz")")"
	test "$(tar -tzf "$tgz" | head -1)" = "$top/"
	test -z "$(tar --numeric-owner -tvzf "$tgz" | grep -v ' 0/0 ')"
	d=$(mktemp -d)
	tar -xzf "$tgz" -C "$d"
	elf=$(readelf -h -l -d "$d/$top/procesori")
	grep -E 'Type:|Machine:|INTERP|GNU_RELRO|GNU_STACK|NEEDED|FLAGS' <<<"$elf"
	grep -q 'Type: *DYN' <<<"$elf"
	grep -q 'GNU_RELRO' <<<"$elf"
	grep -q 'FLAGS) *BIND_NOW' <<<"$elf"
	grep -q 'Flags: NOW PIE' <<<"$elf"
	not grep -q -E 'INTERP|NEEDED' <<<"$elf"
	elf=$(file "$d/$top/procesori")
	echo "$elf"
	grep -q 'static-pie linked, .*stripped' <<<"$elf"
	not grep -q 'not stripped' <<<"$elf"
	root=$(mktemp -d)
	cp "$d/$top/procesori" "$root/"
	if (($#)); then
		bash "$provere/transcripts.sh" "$@" -L "$root" "$root/procesori"
	else
		bash "$provere/transcripts.sh" chroot "$root" /procesori
	fi
	rm -rf "$d" "$root"
	echo "$tgz: $(du -k "$tgz" | cut -f1) KiB"
}

check_static "$@"
