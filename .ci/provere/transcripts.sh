#!/usr/bin/env bash
# .ci/provere/transcripts.sh: one of CI's checks, run by .ci/run.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# Runs every transcript of tests/transkripti through the command given, in
# its arguments, and compares its stdout, its stderr and its status with what
# the transcript's files stand for (the default build's prepis writes it);
# says how many, or which differ.
check_transcripts() {
	local d in ime st want ok=0 n=0 prepis=$PWD/build/tests/prepis
	need "${base[@]}"
	target default prepis
	d=$(mktemp -d)
	for in in tests/transkripti/*.in; do
		ime=${in%.in}
		n=$((n + 1))
		st=0
		"$@" <"$in" >"$d/out" 2>"$d/err" || st=$?
		"$prepis" "$ime.out" >"$d/want-out"
		"$prepis" "$ime.err" >"$d/want-err"
		want=0
		[ ! -s "$d/want-err" ] || want=1
		if cmp -s "$d/out" "$d/want-out" && cmp -s "$d/err" "$d/want-err" && [ "$st" = "$want" ]; then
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
