#!/usr/bin/env bash
# .ci/provere/needed.sh: one of CI's checks, run by .ci/run.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# The program needs the C library alone at run time (and, where the C
# library's stack guard lives in the loader, the loader).
check_needed() {
	local bin=$1 needed
	needed=$(readelf -d "$bin" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' | tr '\n' ' ')
	echo "$bin needs: $needed"
	if [ -n "$(tr ' ' '\n' <<<"$needed" | grep -v -E '^(libc\.so\.6|ld-linux[-a-z0-9_.]*\.so\.[0-9]+|)$')" ] ||
		! grep -q '^libc\.so\.6 ' <<<"$needed"; then
		echo "$bin needs more than the C library" && return 1
	fi
}

check_needed "$@"
