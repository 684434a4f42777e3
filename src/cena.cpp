// cena.cpp: a price's text, as the listings write it: the float's six
// significant digits, rounded as its exact value rounds, laid out as %g.
#include "cena.h"

#include <cstdint>
#include <cstring>

#include "cifre.h"

namespace
{

constexpr uint32_t kBaza = 1000000000; // a limb of a big number holds nine decimal digits
constexpr int kUdova = 14;             // limbs: a float's exact value has at most 112 digits

// A whole number of up to kUdova limbs, the least significant first.
struct Veliki {
	uint32_t ud[kUdova];
	int n;

	// Multiplies by f, at most 2 to the 31st.
	void Puta(uint32_t f)
	{
		uint64_t prenos = 0;
		for (int i = 0; i < n; i++) {
			uint64_t x = uint64_t{ud[i]} * f + prenos;
			ud[i] = static_cast<uint32_t>(x % kBaza);
			prenos = x / kBaza;
		}
		while (prenos > 0) {
			ud[n++] = static_cast<uint32_t>(prenos % kBaza);
			prenos /= kBaza;
		}
	}

	// Writes the decimal digits, the most significant first, with no zero
	// before them; returns how many.
	int Cifre(char *c) const
	{
		char *p = c + BrojCifara(ud[n - 1]);
		CifreUnazad(p, ud[n - 1]);
		// Every lower limb has its nine digits, zeros before them included.
		for (int i = n - 2; i >= 0; i--) {
			std::memset(p, '0', 9);
			CifreUnazad(p + 9, ud[i]);
			p += 9;
		}
		return static_cast<int>(p - c);
	}
};

// Rounds the digits c[0..n) to six, half to even, the exact value's way;
// returns 1 when 999999.5 and the like rounded up to a seventh digit, which
// leaves 100000 in c[0..6).  Only a value at or next to a tie comes here
// (Priblizno settles the rest), so there are more than six digits.
int Zaokruzi(char *c, int n)
{
	bool vise = c[6] > '5';
	if (c[6] == '5') {
		bool ostatak = false;
		for (int i = 7; i < n && !ostatak; i++)
			ostatak = c[i] != '0';
		vise = ostatak || (c[5] - '0') % 2 == 1;
	}
	if (!vise)
		return 0;
	int i = 5;
	for (; i >= 0 && c[i] == '9'; i--)
		c[i] = '0';
	if (i >= 0) {
		c[i]++;
		return 0;
	}
	c[0] = '1';
	return 1;
}

// Six significant digits c with decimal exponent x laid out as %g does:
// fixed notation for x from -4 to 5, scientific otherwise, with at least
// three exponent digits; trailing zeros and a trailing point dropped.
char *Oblik(char *p, const char *c, int x)
{
	int bitnih = 6;
	while (bitnih > 1 && c[bitnih - 1] == '0')
		bitnih--;
	if (x < -4 || x > 5) {
		*p++ = c[0];
		if (bitnih > 1) {
			*p++ = '.';
			std::memcpy(p, c + 1, static_cast<size_t>(bitnih - 1));
			p += bitnih - 1;
		}
		*p++ = 'e';
		*p++ = x < 0 ? '-' : '+';
		int a = x < 0 ? -x : x;
		*p++ = static_cast<char>('0' + a / 100);
		*p++ = static_cast<char>('0' + a / 10 % 10);
		*p++ = static_cast<char>('0' + a % 10);
		return p;
	}
	if (x < 0) {
		*p++ = '0';
		*p++ = '.';
		for (int i = -1; i > x; i--)
			*p++ = '0';
		std::memcpy(p, c, static_cast<size_t>(bitnih));
		return p + bitnih;
	}
	for (int i = 0; i <= x; i++)
		*p++ = i < bitnih ? c[i] : '0';
	if (bitnih > x + 1) {
		*p++ = '.';
		std::memcpy(p, c + x + 1, static_cast<size_t>(bitnih - x - 1));
		p += bitnih - x - 1;
	}
	return p;
}

// The doubles nearest to 10 to the k, for k from kOd to kDo: the powers that
// a float's decimal exponent is found by (10 to the -44th to the 39th, for
// floats from 1.4e-45 to 3.4e38), and its six digits with (10 to the -33rd
// to the 50th).
constexpr int kOd = -44, kDo = 50;
constexpr double kDeset[] = {
        1e-44, 1e-43, 1e-42, 1e-41, 1e-40, 1e-39, 1e-38, 1e-37, 1e-36, 1e-35, 1e-34, 1e-33,
        1e-32, 1e-31, 1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21,
        1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,
        1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,
        1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,
        1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,
        1e28,  1e29,  1e30,  1e31,  1e32,  1e33,  1e34,  1e35,  1e36,  1e37,  1e38,  1e39,
        1e40,  1e41,  1e42,  1e43,  1e44,  1e45,  1e46,  1e47,  1e48,  1e49,  1e50};
static_assert(sizeof kDeset / sizeof kDeset[0] == kDo - kOd + 1, "one power for every k");

// The six significant digits of v into c and their decimal exponent into x,
// when doubles settle them; v, not 0, is m times 2 to e, a float's value, and
// exact as a double.  v times 10 to 5 - x, from 10 to the 5th up, is off by
// less than 10 to the -9th, so a fraction clear of one half by more than that
// rounds as the exact value does.  False otherwise (a tie, or as near as
// makes no difference), for the exact digits to decide.
bool Priblizno(double v, uint32_t m, int e, char *c, int &x)
{
	int bit = e + 23; // v is in [2^bit, 2^(bit+1))
	for (uint32_t t = m; t < 0x800000; t <<= 1)
		bit--;
	// 1233 / 4096 is just below log10(2): k, rounded down, is v's decimal
	// exponent or one less.
	int k = bit * 1233;
	k = (k >= 0 ? k : k - 4095) / 4096;
	if (v >= kDeset[k + 1 - kOd])
		k++;
	// k is now v's decimal exponent, so s is from 10 to the 5th up (the
	// powers' rounding keeps it above 99999.5) and below 10 to the 6th.
	double s = v * kDeset[5 - k - kOd];
	auto n = static_cast<uint32_t>(s);
	double ostatak = s - n;
	if (ostatak > 0.5 - 1e-9 && ostatak < 0.5 + 1e-9)
		return false;
	n += ostatak > 0.5 ? 1 : 0;
	if (n == 1000000) { // 999999.5 and over rounds to 1.00000 times 10 to k + 1
		n = 100000;
		k++;
	}
	CifreUnazad(c + 6, n); // six digits: n is from 100000 to 999999
	x = k;
	return true;
}

} // namespace

// The float is m times 2 to e exactly.  Its six digits are found with
// doubles where they settle them; else from its exact decimal digits, those
// of the whole number m times 2 to e, or m times 5 to -e shifted e places,
// rounded as the exact value rounds.  They are laid out as %g lays them.
size_t ZapisiCenu(char *tekst, float cena)
{
	uint32_t bitovi;
	std::memcpy(&bitovi, &cena, sizeof bitovi);
	char *p = tekst;
	if (bitovi >> 31 != 0)
		*p++ = '-';
	uint32_t stepen = bitovi >> 23 & 0xFF;
	uint32_t m = bitovi & 0x7FFFFF;
	if (stepen == 0xFF) {
		const char *ime = m == 0 ? "inf" : "nan";
		size_t duzina = std::strlen(ime);
		std::memcpy(p, ime, duzina + 1);
		return static_cast<size_t>(p - tekst) + duzina;
	}
	if (stepen == 0 && m == 0) {
		*p++ = '0';
		*p = '\0';
		return static_cast<size_t>(p - tekst);
	}
	int e = stepen == 0 ? -149 : static_cast<int>(stepen) - 150;
	if (stepen != 0)
		m |= 0x800000;
	char c[kUdova * 9];
	int x = 0;
	double d = static_cast<double>(cena);
	if (Priblizno(d < 0 ? -d : d, m, e, c, x)) {
		p = Oblik(p, c, x);
		*p = '\0';
		return static_cast<size_t>(p - tekst);
	}

	static constexpr uint32_t kPet[] = {1,       5,        25,        125,       625,
	                                    3125,    15625,    78125,     390625,    1953125,
	                                    9765625, 48828125, 244140625, 1220703125};
	Veliki v{{m}, 1}; // m is below 2 to the 24th, one limb
	for (int k = e; k > 0; k -= 31)
		v.Puta(uint32_t{1} << (k < 31 ? k : 31));
	for (int k = -e; k > 0; k -= 13)
		v.Puta(kPet[k < 13 ? k : 13]);

	int n = v.Cifre(c);
	x = n - 1 + (e < 0 ? e : 0);
	x += Zaokruzi(c, n);
	p = Oblik(p, c, x);
	*p = '\0';
	return static_cast<size_t>(p - tekst);
}
