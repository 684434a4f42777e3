#!/usr/bin/env bash
# .ci/provere/windows.sh: Windows: cross build, the .zip, the tests under wine on the .exe it holds.
set -euo pipefail
source "$(dirname "$0")/common.sh"

main() {
	local start=$SECONDS top zip t exe dlls d
	need "${base[@]}" "${windows_tools[@]}"
	cmake --preset windows >/dev/null
	cmake --build --preset windows -j "$jobs"
	rm -f build-windows/procesori-*-win64.zip
	cpack --preset windows >/dev/null
	top=procesori-$(version build-windows)-win64
	zip=build-windows/$top.zip
	unzip -l "$zip"
	test "$(unzip -Z1 "$zip" | LC_ALL=C sort)" = "$(laid build-windows | sed "s|^|$top/|")"
	# Text with CR LF line ends, every one of them.
	for t in LICENSE.txt README.txt; do
		test "$(unzip -p "$zip" "$top/$t" | grep -c $'\r$')" = "$(unzip -p "$zip" "$top/$t" | wc -l)"
	done
	rm -rf build-windows/raspakovano
	unzip -q "$zip" -d build-windows/raspakovano
	exe="$PWD/build-windows/raspakovano/$top/procesori.exe"
	dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p')
	echo "procesori.exe imports: $(echo $dlls)"
	for d in $dlls; do
		case "$d" in
		KERNEL32.dll | msvcrt.dll) ;;
		*) echo "procesori.exe needs $d, which Windows does not have" && return 1 ;;
		esac
	done
	# The shipped, stripped .exe is the one tested.
	preset wine -DPROCESORI_WINDOWS_EXE="$exe"
	echo "the Windows step took $((SECONDS - start)) s"
}

main "$@"
