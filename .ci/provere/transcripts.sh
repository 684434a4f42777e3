#!/usr/bin/env bash
# .ci/provere/transcripts.sh: one of CI's checks, run by .ci/run.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# Runs every transcript of tests/transkripti through the command given, in
# its arguments, and compares its stdout, its stderr and its status with the
# transcript's; says how many, or which differ.
check_transcripts() {
	local d in ime st want ok=0 n=0
	d=$(mktemp -d)
	for in in tests/transkripti/*.in; do
		ime=${in%.in}
		n=$((n + 1))
		st=0
		"$@" <"$in" >"$d/out" 2>"$d/err" || st=$?
		want=0
		: >"$d/want-err"
		if [ -f "$ime.err" ]; then
			cp "$ime.err" "$d/want-err"
			want=1
		fi
		if cmp -s "$d/out" "$ime.out" && cmp -s "$d/err" "$d/want-err" && [ "$st" = "$want" ]; then
			ok=$((ok + 1))
		else
			echo "transcript $(basename "$ime") differs (status $st)"
		fi
	done
	rm -rf "$d"
	echo "$ok of $n transcripts identical: $*"
	((ok == n))
}

check_transcripts "$@"
