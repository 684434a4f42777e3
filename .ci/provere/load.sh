#!/usr/bin/env bash
# .ci/provere/load.sh: the default build's whole suite, three times in a row, with every core busy with other work.
set -euo pipefail
source "$(dirname "$0")/common.sh"

# The slowest tests of a ctest run whose output is in $1, slowest first.
slowest() {
	grep -E '^ *[0-9]+/[0-9]+ Test +#' "$1" | sed -E 's/^.*#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 s  \1/' |
		sort -rn | head -"$2"
}

main() {
	preset default >/dev/null
	local log i
	log=$(mktemp)
	ctest --preset default -j "$jobs" >"$log"
	echo "alone:"
	slowest "$log" 5
	# As many busy workers as cores, at the tests' own nice level, for no
	# longer than the gate allows, and stopped however the runs end.
	stress-ng --cpu "$jobs" --timeout 45m --quiet &
	local stress=$!
	trap 'kill "$stress" 2>/dev/null || true' EXIT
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
	trap - EXIT
	rm -f "$log"
}

main "$@"
