#!/usr/bin/env bash
# .ci/provere/rpm.sh: one of CI's checks, run by .ci/run.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# What the .rpm holds, each with its flag: the files an install lays, the
# documentation marked d, the license (l) where rpm systems keep licenses in
# place of Debian's copyright, and its own folders (-).
rpm_files() {
	local f
	for f in "${installed[@]}"; do
		case "${kind[$f]}" in
		license) echo "l /usr/share/licenses/procesori/LICENSE" ;;
		man | doc) echo "d /usr/$f" ;;
		*) echo "- /usr/$f" ;;
		esac
	done
	for f in "${installed[@]}"; do
		[[ $f != share/doc/*/* ]] || echo "- /usr/${f%/*}"
	done | sort -u
	echo "- /usr/share/licenses/procesori"
}

# Checks the .rpm without an rpm system: what it requires (the C library as
# rpm finds it, and rpmlib's own features) and provides, its files, their
# owners and modes, no scriptlets, rpmlint with nothing to say beyond the
# reasons packaging/rpmlint.toml gives; then the program unpacked from it runs
# every transcript, and rpm installs it under a scratch root.
check_rpm() {
	local rpm=$1 d lint
	rpm -qp --requires --provides "$rpm"
	test -z "$(rpm -qp --requires "$rpm" | grep -v -E '^(libc\.so\.6\(|rtld\(GNU_HASH\)$|rpmlib\()')"
	test -z "$(rpm -qp --scripts "$rpm")"
	# Built on a host and at a time of no one's: the fixed name, and
	# SOURCE_DATE_EPOCH or else the changelog's date.
	test "$(rpm -qp --qf '%{BUILDHOST} %{BUILDTIME}' "$rpm")" = "reproducible ${SOURCE_DATE_EPOCH:-$(
		date -u -d "$(sed -n 's/^ -- [^>]*>  //p' packaging/changelog | head -1)" +%s)}"
	rpm -qlvp "$rpm"
	test "$(rpm -qlp "$rpm")" = "$(rpm_files | cut -d' ' -f2 | LC_ALL=C sort)"
	test -z "$(rpm -qp --qf '[%{FILEUSERNAME}:%{FILEGROUPNAME}\n]' "$rpm" | grep -v '^root:root$')"
	test "$(rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$rpm" | grep -c -E \
		'^(-rwxr-xr-x /usr/bin/procesori|-rw-r--r-- /usr/share/[A-Za-z/0-9.]+|drwxr-xr-x /usr/share/[a-z/]+)$')" = \
		"$(rpm_files | wc -l)"
	test "$(rpm -qp --qf '[%{FILEFLAGS:fflags} %{FILENAMES}\n]' "$rpm" | grep -E '^(d|l) ' | LC_ALL=C sort -k2)" = \
		"$(rpm_files | grep -E '^(d|l) ' | LC_ALL=C sort -k2)"
	lint=$(cd /tmp && rpmlint -c "$OLDPWD/packaging/rpmlint.toml" "$OLDPWD/$rpm" 2>&1) ||
		{ echo "$lint" && return 1; }
	if grep -q '^procesori' <<<"$lint" || ! grep -q ' 0 errors, 0 warnings, 0 badness' <<<"$lint"; then
		echo "$lint"
		return 1
	fi
	echo "rpmlint: $(grep 'packages and' <<<"$lint")"
	d=$(mktemp -d)
	(cd "$d" && rpm2cpio "$OLDPWD/$rpm" | cpio -idm --quiet)
	bash "$provere/transcripts.sh" "$d/usr/bin/procesori"
	rm -rf "$d"
	d=$(mktemp -d)
	rpm -i --root "$d" --dbpath "$d/rpmdb" --nodeps "$rpm" 2>&1 | grep -v 'Alien\|what you are doing' || true
	test -x "$d/usr/bin/procesori"
	test "$(rpm -q --root "$d" --dbpath "$d/rpmdb" procesori)" = "$(basename "$rpm" .rpm)"
	bash "$provere/transcripts.sh" "$d/usr/bin/procesori"
	rm -rf "$d"
	echo "$rpm: $(du -k "$rpm" | cut -f1) KiB"
}

check_rpm "$@"
