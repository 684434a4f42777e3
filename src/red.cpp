// red.cpp: the whole numbers of text being formed.
#include "red.h"

#include <cstring>

// Digits from the lowest up into a scratch buffer, then out in order.  The
// magnitude is taken unsigned, so that the lowest int64_t has one too.
char *Decimalno(char *kuda, int64_t broj)
{
	uint64_t v = broj < 0 ? 0 - static_cast<uint64_t>(broj) : static_cast<uint64_t>(broj);
	char cifre[kDecimalno];
	size_t n = 0;
	do {
		cifre[n++] = static_cast<char>('0' + v % 10);
		v /= 10;
	} while (v != 0);
	if (broj < 0)
		*kuda++ = '-';
	while (n > 0)
		*kuda++ = cifre[--n];
	return kuda;
}

// The number is formed aside; one that does not fit is dropped whole.
Red &Red::Ceo(int32_t broj)
{
	char tekst[kDecimalno];
	size_t duzina = static_cast<size_t>(Decimalno(tekst, broj) - tekst);
	if (duzina <= mesta - n) {
		std::memcpy(buf + n, tekst, duzina);
		n += duzina;
	}
	return *this;
}
