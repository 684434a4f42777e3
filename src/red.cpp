// red.cpp: the line being formed, its whole numbers and its prices.
#include "red.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "konzola.h"

size_t ZapisiCenu(char *tekst, float cena)
{
	double c = static_cast<double>(cena);
	// Written here, not by the C library, which names them otherwise on
	// some platforms; a price is never read as nan.
	if (std::isinf(c)) {
		std::memcpy(tekst, c < 0 ? "-inf" : "inf", c < 0 ? 5 : 4);
		return c < 0 ? 4 : 3;
	}
	int n = std::snprintf(tekst, kCena, "%g", c);
	if (n < 0 || n >= kCena) {
		tekst[0] = '\0';
		return 0;
	}
	char *kraj = tekst + n;
	char *e = std::find(tekst, kraj, 'e');
	if (e == kraj)
		return static_cast<size_t>(n);
	char *cifre = e + 2; // past the exponent's sign
	ptrdiff_t dodaj = 3 - (kraj - cifre);
	if (dodaj > 0 && n + dodaj < kCena) {
		std::memmove(cifre + dodaj, cifre, static_cast<size_t>(kraj - cifre) + 1);
		std::memset(cifre, '0', static_cast<size_t>(dodaj));
		n += static_cast<int>(dodaj);
	}
	return static_cast<size_t>(n);
}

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
