#!/usr/bin/env bash
# .ci/provere/deb.sh: one of CI's checks, run by .ci/run.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# Checks a .deb: its architecture, its files, its Depends (the C library
# alone), hardening-check on the program (control-flow protection aside:
# Debian 12's C start files carry none, so no program linked here can show
# it) and lintian, run as an unprivileged user as it asks and from a folder
# that user may enter, with nothing to say.
check_deb() {
	local deb=$1 arch=$2 contents f d
	dpkg-deb -f "$deb" Package Version Architecture Depends
	test "$(dpkg-deb -f "$deb" Architecture)" = "$arch"
	dpkg-deb -f "$deb" Depends | grep -Eqx 'libc6( \(>= [0-9.]+\))?' ||
		{ echo "$deb depends on more than libc6" && return 1; }
	contents=$(dpkg-deb -c "$deb")
	for f in "${installed[@]}"; do
		grep -q " ./usr/$f\$" <<<"$contents"
	done
	d=$(mktemp -d)
	chmod 755 "$d"
	dpkg-deb -x "$deb" "$d/x"
	bash "$provere/needed.sh" "$d/x/usr/bin/procesori"
	hardening-check --nocfprotection "$d/x/usr/bin/procesori"
	cp "$deb" "$d/procesori.deb"
	chmod 644 "$d/procesori.deb"
	local unprivileged=() lint
	[ "$(id -u)" != 0 ] || unprivileged=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/tmp)
	lint=$(cd "$d" && "${unprivileged[@]}" lintian --pedantic -E -I "$d/procesori.deb" 2>&1) || true
	rm -rf "$d"
	if [ -n "$lint" ]; then
		echo "$lint"
		return 1
	fi
	echo "lintian --pedantic -E -I: nothing to report; $(du -k "$deb" | cut -f1) KiB"
}

check_deb "$@"
