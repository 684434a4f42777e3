#!/bin/sh
# Called by the linker for each symbol of the program it cannot find
# (ld --error-handling-script): the program links no C++ runtime library, so
# a use of one (std::string, iostreams, exceptions) is undefined here.
[ "$1" = undefined-symbol ] || exit 0
echo "procesori: $(echo "$2" | c++filt 2>/dev/null || echo "$2") is not there: the program links" \
	"nothing of the C++ runtime library (libstdc++, libc++), only the C library," \
	"as its static build does; use the C library and what src/ has instead" \
	"(CONTRIBUTING.md, \"Add a source file\")" >&2
