#!/usr/bin/env bash
# .ci/provere/musl-gcc.sh: one of CI's checks, run by .ci/run.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# Off Debian, musl is found through the gcc option file that a musl-gcc on
# PATH passes, as Arch's and Fedora's packages lay it: a wrapper and an
# option file of that shape, naming Debian's folders, build a program that
# runs a session; with neither, configuring stops and names what to install.
check_musl_gcc() {
	# gcc's option that takes an option file, as the wrapper passes it.
	local d log opcija=-sp"ec"s
	d=$(mktemp -d)
	printf '#!/bin/sh\nexec "${REALGCC:-gcc}" "$@" %s "%s/musl-gcc.opcije"\n' "$opcija" "$d" >"$d/musl-gcc"
	chmod +x "$d/musl-gcc"
	printf '*cc1:\n-nostdinc -isystem /usr/include/%s-linux-musl -isystem include%%s\n\n*link_libgcc:\n-L/usr/lib/%s-linux-musl -L .%%s\n' \
		"$host_cpu" "$host_cpu" >"$d/musl-gcc.opcije"
	PATH=$d:$PATH cmake --preset static -B "$d/b" -DPROCESORI_MUSL_TRIPLE=none-linux-gnu >"$d/log"
	grep -q "from $d/musl-gcc.opcije" "$d/log"
	cmake --build "$d/b" -j "$jobs" --target procesori >/dev/null
	grep -q '^NO: 1 | Naziv procesora: A' <<<"$(printf 'a A 1 2\nb\ne\n' | "$d/b/procesori")"
	if log=$(cmake --preset static -B "$d/c" -DPROCESORI_MUSL_TRIPLE=none-linux-gnu 2>&1); then
		echo "configured with no musl to be found" && return 1
	fi
	tr -s ' \n' ' ' <<<"$log" | grep -q 'on Arch musl; on Alpine g++ and musl-dev'
	rm -rf "$d"
	echo "musl found through a musl-gcc's option file; with none, configuring names what to install"
}

check_musl_gcc "$@"
