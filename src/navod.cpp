// navod.cpp: a failed answer's word quoted for the line on standard error,
// as a terminal may show it.
#include "navod.h"

#include <algorithm>
#include <cstdint>

namespace
{

// The length of the well-formed UTF-8 character of two bytes or more at s,
// of n bytes, with its code point in znak; 0 when there is none there.  Only
// well-formed ones (C2 to F4 lead, no overlong form, no surrogate): a quoted
// character must be one a terminal shows as itself, and anything else is
// shown as its bytes' escapes.  Cutting a stored name judges lead bytes by
// their pattern alone (citanje.cpp).
size_t IspravanZnak(const unsigned char *s, size_t n, uint32_t &znak)
{
	unsigned b = s[0];
	size_t duzina = b >= 0xC2 && b <= 0xDF   ? 2
	                : b >= 0xE0 && b <= 0xEF ? 3
	                : b >= 0xF0 && b <= 0xF4 ? 4
	                                         : 0;
	if (duzina == 0 || duzina > n)
		return 0;
	// The second byte's range narrows after E0, ED, F0 and F4.
	unsigned od = b == 0xE0 ? 0xA0 : b == 0xF0 ? 0x90 : 0x80;
	unsigned dok = b == 0xED ? 0x9F : b == 0xF4 ? 0x8F : 0xBF;
	if (s[1] < od || s[1] > dok)
		return 0;
	znak = b & (0x7Fu >> duzina);
	for (size_t i = 1; i < duzina; i++) {
		if (s[i] < 0x80 || s[i] > 0xBF)
			return 0;
		znak = znak << 6 | (s[i] & 0x3Fu);
	}
	return duzina;
}

// Characters that are invisible or turn the direction of the text around.
bool Skriven(uint32_t z)
{
	return (z >= 0x200B && z <= 0x200F) || (z >= 0x2028 && z <= 0x202E) ||
	       (z >= 0x2060 && z <= 0x206F) || z == 0xFEFF;
}

} // namespace

// Appends the n bytes of rec to red in double quotes, as a terminal may show
// them: printable ASCII as it is, with " and \ escaped, a well-formed UTF-8
// character from U+00A0 on unless it is hidden, and every other byte as \xHH.
// A byte that begins no well-formed character stands alone.  The characters
// that fit in the first kPrikaz bytes are shown, none split, whether shown as
// they are or escaped; ... follows when there are more than kPrikaz bytes.
// At most kNavod bytes.
void Navedi(Red &red, const char *rec, size_t n)
{
	const auto *s = reinterpret_cast<const unsigned char *>(rec);
	red.Nadovezi("\"");
	for (size_t i = 0; i < n;) {
		uint32_t znak = 0;
		size_t duzina = std::max<size_t>(IspravanZnak(s + i, n - i, znak), 1);
		if (i + duzina > kPrikaz)
			break;
		if (s[i] >= 0x20 && s[i] < 0x7F) {
			if (s[i] == '"' || s[i] == '\\')
				red.Nadovezi("\\");
			red.Nadovezi({rec + i, 1});
		} else if (duzina > 1 && znak >= 0xA0 && !Skriven(znak)) {
			red.Nadovezi({rec + i, duzina});
		} else {
			for (size_t j = i; j < i + duzina; j++) {
				const char *hex = "0123456789abcdef";
				char x[4] = {'\\', 'x', hex[s[j] >> 4], hex[s[j] & 15]};
				red.Nadovezi({x, 4});
			}
		}
		i += duzina;
	}
	if (n > kPrikaz)
		red.Nadovezi("...");
	red.Nadovezi("\"");
}
