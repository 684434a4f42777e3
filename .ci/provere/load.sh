#!/usr/bin/env bash
# .ci/provere/load.sh: the default build's whole suite, three times in a row, with every core busy with other work.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# The $2 slowest tests of a ctest run whose output is in $1, slowest first.
# sed reads the list to its end: a head that left early would fail sort's
# write, and with it the pipeline.
slowest() {
	grep -E '^ *[0-9]+/[0-9]+ Test +#' "$1" | sed -E 's/^.*#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 s  \1/' |
		sort -rn | sed -n "1,$2p"
}

# The busy workers, stopped however the script ends.
stress=
trap '[ -z "$stress" ] || kill "$stress" 2>/dev/null || true' EXIT

main() {
	preset default >/dev/null
	local log i
	log=$(mktemp)
	ctest --preset default -j "$jobs" >"$log"
	echo "alone:"
	slowest "$log" 5
	# As many busy workers as cores, at the tests' own nice level, for no
	# longer than the gate allows.
	stress-ng --cpu "$jobs" --timeout 45m --quiet &
	stress=$!
	for i in 1 2 3; do
		if ! ctest --preset default -j "$jobs" --output-on-failure >"$log"; then
			cat "$log"
			return 1
		fi
		echo "under load, run $i: $(grep -E 'tests passed' "$log")"
		slowest "$log" 5
	done
	kill "$stress"
	wait "$stress" 2>/dev/null || true
	stress=
	rm -f "$log"
}

main "$@"
