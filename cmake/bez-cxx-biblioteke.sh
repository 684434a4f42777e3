#!/bin/sh
# Called by the linker for each symbol of the program it cannot find
# (ld --error-handling-script).  The program links no C++ runtime library, so
# a use of one (std::string, iostreams, exceptions, RTTI, operator new) is
# undefined here, and is named as such; any other symbol comes from no
# library the program links, as a sanitizer's runtime, which the asan
# preset links.
[ "$1" = undefined-symbol ] || exit 0
ime=$(echo "$2" | c++filt 2>/dev/null || echo "$2")
case $2 in
_ZNS* | _ZNKS* | _ZSt* | _ZTI* | _ZTS* | _ZTV* | _Znw* | _Zna* | _Zdl* | _Zda* | _ZN9__gnu_cxx* | \
	__cxa_* | __gxx_* | __dynamic_cast | _Unwind_*)
	echo "procesori: $ime is not there: the program links" \
		"nothing of the C++ runtime library (libstdc++, libc++), only the C library," \
		"as its static build does; use the C library and what src/ has instead" \
		"(CONTRIBUTING.md, \"Add a source file\")" >&2
	;;
*)
	echo "procesori: $ime is not there: the program links the C library alone, and no" \
		"runtime that a compiler flag may need (a sanitizer's: build the asan preset)" >&2
	;;
esac
