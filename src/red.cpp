// red.cpp: the whole numbers of text being formed.
#include "red.h"

#include <charconv>

// The number is written straight into the buffer; one that does not fit is
// dropped whole.
Red &Red::Ceo(int32_t broj)
{
	std::to_chars_result r = std::to_chars(buf + n, buf + mesta, broj);
	if (r.ec == std::errc())
		n = static_cast<size_t>(r.ptr - buf);
	return *this;
}
