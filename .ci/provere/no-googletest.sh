#!/usr/bin/env bash
# .ci/provere/no-googletest.sh: every preset with tests configures without GoogleTest, and its test run says why it fails;
# and configuring where something else is missing (fast_float, the tests, a cross build's ARCH, musl) says what.
set -euo pipefail
source "$(dirname "$0")/common.sh"

main() {
	local p d log preset
	need "${base[@]}" clang libc++-14-dev libc++abi-14-dev "${triple[@]/#/g++-}"
	# Without fast_float's header nothing configures, and the error names
	# the package to install.
	d=$(mktemp -d)
	if log=$(cmake -S . -B "$d" -DCMAKE_IGNORE_PATH=/usr/include 2>&1); then
		echo "$log" && echo "configured without fast_float" && return 1
	fi
	grep -q "install Debian's libfast-float-dev" <<<"$log" || { echo "$log" && return 1; }
	rm -rf "$d"
	echo "without fast_float: configuring stops and names libfast-float-dev"
	# A tree with tests, configured again without them, has none left.
	d=$(mktemp -d)
	cmake -S . -B "$d" >/dev/null && cmake -S . -B "$d" -DPROCESORI_TESTS=OFF >/dev/null
	log=$(ctest --test-dir "$d" --no-tests=error 2>&1) && { echo "$log" && return 1; }
	grep -q "No tests were found" <<<"$log" || { echo "$log" && return 1; }
	rm -rf "$d"
	echo "tests configured away: ctest finds none"
	# A cross build without its architecture stops with the one message
	# that names them; a static build without musl names where it looked.
	d=$(mktemp -d)
	log=$(env -u ARCH cmake --preset cross -B "$d/x" 2>&1) && { echo "$log" && return 1; }
	test "$(grep -c 'CMake Error' <<<"$log")" = 1 || { echo "$log" && return 1; }
	tr '\n' ' ' <<<"$log" | tr -s ' ' | grep -q "set it (ARCH=NAME cmake --preset cross) to one of ${arches[0]}"
	log=$(cmake --preset static -B "$d/m" -DPROCESORI_MUSL_TRIPLE=x86_64-nema-gnu 2>&1) &&
		{ echo "$log" && return 1; }
	tr '\n' ' ' <<<"$log" | tr -s ' ' | grep -q 'in /usr/lib/x86_64-nema-musl and /usr/include/x86_64-nema-musl'
	rm -rf "$d"
	echo "cross without ARCH: its one message; static without musl: where it looked"
	for p in default clang libcxx release asan "${arches[@]}"; do
		d=$(mktemp -d)
		preset=$p
		! is_arch "$p" || preset=cross
		log=$(ARCH=$p cmake --preset "$preset" -B "$d" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
			-DPROCESORI_GTEST_SOURCES="$d/nema" 2>&1) ||
			{ echo "$log" && echo "$p: configuring without GoogleTest failed" && return 1; }
		grep -q "GoogleTest not found" <<<"$log" || { echo "$log" && return 1; }
		if [ "$p" = default ]; then
			cmake --build "$d" -j"$(nproc)" >/dev/null
			log=$(cd "$d" && ctest --output-on-failure 2>&1) && { echo "$log" && return 1; }
			# The failing test names the package the warning named.
			tr -s ' \n' ' ' <<<"$log" |
				grep -q "GoogleTest is missing, so the tests were not built: install Debian's libgtest-dev," ||
				{ echo "$log" && return 1; }
		fi
		rm -rf "$d"
		echo "$p: configured without GoogleTest, with the warning"
	done
}

main "$@"
