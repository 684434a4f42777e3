#!/usr/bin/env bash
# .ci/provere/package.sh: Debian package, hardened, built alone.
set -euo pipefail
source "$(dirname "$0")/common.sh"

main() {
	local start=$SECONDS
	need "${base[@]}" "${deb_tools[@]}" "${rpm_tools[@]}"
	cmake --preset package >/dev/null
	cmake --build --preset package -j "$jobs" >/dev/null
	# The changelog's top entry is the version being packaged.
	local v
	v=$(version build-package)
	head -1 packaging/changelog | grep -q "^procesori ($v) " ||
		{ echo "packaging/changelog's top entry is not version $v" && return 1; }
	rm -f build-package/procesori_*.deb build-package/procesori-*.rpm
	# Building the packages writes nothing into the builder's home: rpm's
	# database is kept in the build tree.
	local home d
	home=$(mktemp -d)
	HOME=$home cpack --preset package >/dev/null
	test -z "$(ls -A "$home")" || { ls -A "$home" && echo "cpack wrote into its home" && return 1; }
	rm -rf "$home"
	# A plain install of this build lays what every install lays, and no
	# more: lintian's overrides are the .deb's alone.
	d=$(mktemp -d)
	(umask 077 && cmake --install build-package --prefix "$d" >/dev/null)
	test "$(cd "$d" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)" = \
		"$(printf '%s\n' "${installed[@]}" | LC_ALL=C sort)"
	rm -rf "$d"
	local deb=build-package/procesori_"$v"_"$host_arch".deb rpm=build-package/procesori-"$v"-1."$host_cpu".rpm
	bash "$provere/deb.sh" "$deb" "$host_arch"
	bash "$provere/rpm.sh" "$rpm"
	# The README names the glibc the packages need: the .deb's Depends, and
	# the newest GLIBC_ version the .rpm requires.
	local glibc
	glibc=$(dpkg-deb -f "$deb" Depends | sed -n 's/^libc6 (>= \(.*\))$/\1/p')
	test "$glibc" = "$(rpm -qp --requires "$rpm" |
		sed -n 's/^libc\.so\.6(GLIBC_\([0-9.]*\)).*/\1/p' | sort -V | tail -1)"
	grep -q "need glibc $glibc or later (\`libc6 (>= $glibc)\`, \`GLIBC_$glibc\`)" README.md ||
		{ echo "README.md does not name glibc $glibc" && return 1; }
	echo "the packages need glibc $glibc, as the README says"
	# Without dpkg-buildflags or file, configuring stops at once and names
	# the package; without the .rpm, cpack makes the .deb alone, and says so.
	local scratch out t
	scratch=$(mktemp -d)
	for t in PROCESORI_DPKG_BUILDFLAGS:dpkg-dev PROCESORI_FILE:file; do
		out=$(cmake --preset package -B "$scratch/${t%%:*}" -D"${t%%:*}"=/nema 2>&1) && return 1
		tr '\n' ' ' <<<"$out" | tr -s ' ' | grep -q "needs Debian's ${t#*:} (apt-get install ${t#*:})"
	done
	out=$(cmake --preset package -B "$scratch/deb" -DPROCESORI_RPM=OFF 2>&1)
	grep -q 'no .rpm: cpack makes the .deb alone' <<<"$out"
	cmake --build "$scratch/deb" -j "$jobs" >/dev/null
	out=$(cd "$scratch/deb" && cpack 2>&1) || { echo "$out" && return 1; }
	test "$(cd "$scratch/deb" && ls procesori[_-]*.*)" = "procesori_${v}_$host_arch.deb"
	rm -rf "$scratch"
	echo "configuring names dpkg-dev and file where they are not; the .deb alone without the .rpm"
	echo "the native packages took $((SECONDS - start)) s"
}

main "$@"
