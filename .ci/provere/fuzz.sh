#!/usr/bin/env bash
# .ci/provere/fuzz.sh: fuzz the whole dialogue for 60 s.
set -euo pipefail
source "$(dirname "$0")/common.sh"

main() {
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j "$jobs"
	rm -rf build-fuzz/korpus build-fuzz/seme
	mkdir -p build-fuzz/korpus build-fuzz/seme
	cp tests/transkripti/*.in fuzz/seme/* build-fuzz/seme/
	# No allocation stacks kept: they cost a third of the pace, and a report
	# still shows where the bad access was.
	if ! (cd build-fuzz && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:malloc_context_size=0 \
		UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		./fuzz/fuzz_sesija -max_total_time=60 -timeout=5 -rss_limit_mb=2048 \
		-max_len=4096 -dict=../fuzz/sesija.dict -print_final_stats=1 korpus seme \
		>fuzz.log 2>&1); then
		tail -60 build-fuzz/fuzz.log
		return 1
	fi
	grep -E '^(Done|stat::(number_of_executed_units|average_exec_per_sec|new_units_added))' \
		build-fuzz/fuzz.log
	# The seeds alone reach past the 1024-record limit of the speed listing.
	grep -E '^fuzz_sesija: the most records in one session: ' build-fuzz/fuzz.log
	local most
	most=$(sed -n 's/^fuzz_sesija: the most records in one session: //p' build-fuzz/fuzz.log)
	((most >= 1024))
}

main "$@"
