// red.cpp: the line being formed and its whole numbers.
#include "red.h"

#include <charconv>
#include <cstring>

#include "konzola.h"

// The number is written straight into the line; one that does not fit is
// dropped whole.
Red &Red::Ceo(int32_t broj)
{
	std::to_chars_result r = std::to_chars(buf + n, buf + sizeof buf - 1, broj);
	if (r.ec == std::errc())
		n = static_cast<size_t>(r.ptr - buf);
	return *this;
}

void Red::Posalji(Konzola &k)
{
	buf[n] = '\n';
	k.Pisi(buf, n + 1);
}
