// citanje.cpp: the readers of the answers, and the reason given when one does
// not read.
#include "citanje.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fast_float/fast_float.h>

#include "navod.h"
#include "red.h"

namespace
{

constexpr int kCifara = 800; // significant digits of a price kept: enough to round any double
// Where double arithmetic runs wider than a double (the x87's, FLT_EVAL_METHOD
// 2), fast_float's fast path, one multiplication or division of exact
// doubles, rounds twice there and now and then lands a unit off in the last
// place (.77667918e28).  A mantissa of more digits than that path takes sends
// fast_float down its exact integer path: there a price is always converted
// from its kept digits, padded with zeros to kSirokih.
#if FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1
constexpr bool kSirokRacun = false;
#else
constexpr bool kSirokRacun = true;
#endif
constexpr int32_t kSirokih = 20;
constexpr int64_t kStepen = 1000000; // a price's exponent beyond this is as good as infinite
constexpr int64_t kDosta = INT64_C(400000000000000000); // an exponent no token can offset
static_assert(sizeof Konzola::kPredmetak - 1 + Citac::kRazlog + sizeof "\n" <= Konzola::kGreska,
              "the longest reason fits in the line on standard error");

// The words that name each kind of answer in a reason, in the order of Vrsta.
constexpr const char *kVrste[] = {"menu choice", "name", "speed", "price", "record number"};
static_assert(sizeof kVrste / sizeof kVrste[0] == static_cast<size_t>(Vrsta::redniBroj) + 1,
              "a word for every kind of answer");

const char *Ime(Vrsta v)
{
	return kVrste[static_cast<size_t>(v)];
}

const char kNijeCeo[] = "is not a whole number";
const char kNijeBroj[] = "is not a number";
const char kVanOpsega[] = "is out of range";

bool Razmak(int c)
{
	return c == ' ' || (c >= '\t' && c <= '\r');
}

bool Cifra(int c)
{
	return c >= '0' && c <= '9';
}

// The bytes a UTF-8 character that begins with byte b takes, by b's bit
// pattern alone: C0 to F7 lead, well-formed or not; 1 for any other byte.
// Not the well-formed decoding that quotes a failed word (navod.cpp): a
// stored name is listed byte for byte, and cutting it needs only to know
// where a character would end, so that the names stored so far keep the
// cut they had.
size_t DuzinaPoUzorku(int b)
{
	return b >= 0xF0 && b <= 0xF7   ? 4
	       : b >= 0xE0 && b <= 0xEF ? 3
	       : b >= 0xC0 && b <= 0xDF ? 2
	                                : 1;
}

// Where a name cut after n bytes ends, so that no UTF-8 character is split:
// before a lead byte whose character the cut leaves unfinished, when the byte
// past the cut, dalje, continues it.  At n otherwise.
size_t CeoZnak(const char *rec, size_t n, int dalje)
{
	if (dalje < 0x80 || dalje > 0xBF)
		return n;
	for (size_t i = n; i > 0 && i + 4 > n; i--) {
		int b = static_cast<unsigned char>(rec[i - 1]);
		if (b >= 0x80 && b <= 0xBF)
			continue;
		return i - 1 + DuzinaPoUzorku(b) > n ? i - 1 : n;
	}
	return n;
}

// One answer being read, of kind vrsta: the bytes it takes go through here,
// and the first Citac::kCuva of them are kept, for the reason given when it
// does not read, and for the next answer's, when that one begins right after
// them.
class Odgovor
{
public:
	Odgovor(Citac &citac, Vrsta vrsta)
	    : citac(citac), k(citac.konzola), vrsta(vrsta), rec(citac.reci[1 - citac.zadnji])
	{
	}

	// Skips whitespace; returns the answer's first byte, or -1 at the end.
	int PreskociRazmak()
	{
		int c = k.Vidi();
		for (; c >= 0 && Razmak(c); c = k.Dalje())
			razmak = true;
		return c;
	}
	// Takes c, the byte last seen, as the whole answer.
	void Uzmi(int c)
	{
		rec[n++] = static_cast<char>(c);
		k.Uzmi();
	}
	// Takes c, the byte last seen; returns the one after it.
	int Dalje(int c)
	{
		if (n < Citac::kCuva)
			rec[n++] = static_cast<char>(c);
		return k.Dalje();
	}
	// Takes a sign at c, if there is one; true for a minus.
	bool Znak(int &c)
	{
		bool minus = c == '-';
		if (c == '-' || c == '+')
			c = Dalje(c);
		return minus;
	}
	// Takes the digits from c on, passing each to cifra; false when there is
	// none.
	template <class F> bool Cifre(int &c, F cifra)
	{
		if (!Cifra(c))
			return false;
		for (; Cifra(c); c = Dalje(c))
			cifra(c - '0');
		return true;
	}

	// Skips whitespace to the answer, whose first byte goes to c; false when
	// the console is no longer good, or when input ends first, which is then
	// the reason.
	bool Pocni(int &c)
	{
		if (!k.Dobra())
			return false;
		c = PreskociRazmak();
		return c >= 0 || Kraj();
	}
	// Where the whole of a number from c, the byte last seen, is in the
	// buffer: its first byte past an optional sign, which is a digit (or,
	// with tacka, a full stop), into pocetak, with the minus kept; the end
	// of the buffer into kraj.  False when c begins no such number, and then
	// the byte-by-byte readers decide.
	bool UBaferu(int c, bool tacka, const char *&pocetak, const char *&kraj) const;
	// Takes the bytes from the byte last seen up to kraj, in the buffer.
	void UzmiDo(const char *kraj);
	// Keeps the bytes of s, m of them, up to the first whitespace, as many
	// as rec has room for; true when none of those looked at was whitespace.
	bool Nastavi(const char *s, size_t m);
	// Input ended before the answer began; returns false.
	bool Kraj();
	// The answer does not read, for the reason zasto; returns false.
	bool Odbij(const char *zasto);
	// The answer has read, and is kept for the next one's reason.  Returns
	// true.
	bool Procitan()
	{
		citac.prethodni = vrsta;
		citac.n = n;
		citac.zadnji = 1 - citac.zadnji;
		return true;
	}

private:
	Citac &citac;
	Konzola &k;
	Vrsta vrsta;
	bool razmak = false; // whitespace came before the answer
	char *rec;           // the bytes kept, Citac::kCuva at most, in the readers' free buffer
	size_t n = 0;
};

bool Odgovor::UBaferu(int c, bool tacka, const char *&pocetak, const char *&kraj) const
{
	size_t m = 0;
	const char *p = k.Neuzeto(m);
	kraj = p + m;
	pocetak = c == '+' ? p + 1 : p;
	const char *prvi = c == '+' || c == '-' ? p + 1 : p;
	return prvi < kraj && (Cifra(*prvi) || (tacka && *prvi == '.'));
}

void Odgovor::UzmiDo(const char *kraj)
{
	size_t m = 0;
	const char *p = k.Neuzeto(m);
	m = static_cast<size_t>(kraj - p);
	n = std::min(m, Citac::kCuva);
	std::memcpy(rec, p, n);
	k.Preskoci(m);
}

bool Odgovor::Nastavi(const char *s, size_t m)
{
	m = std::min(m, Citac::kCuva - n);
	size_t i = 0;
	for (; i < m && !Razmak(static_cast<unsigned char>(s[i])); i++)
		rec[n++] = s[i];
	return i == m;
}

bool Odgovor::Kraj()
{
	char tekst[Citac::kRazlog + 1];
	Red razlog(tekst);
	razlog.Nadovezi("input ended before the ").Nadovezi(Ime(vrsta));
	citac.Pala(razlog.Pocetak(), razlog.Duzina());
	return false;
}

// The word is what was taken of it, then what of it is still in the buffer,
// and past the buffer what more of it the input has ready.  When it begins right where the answer
// before it ended, with no whitespace between, the reason quotes that answer too, alone and with
// this word: the user may have meant them as one.
bool Odgovor::Odbij(const char *zasto)
{
	size_t m = 0;
	const char *u = k.Neuzeto(m);
	// The word reaches the end of what was read: what more of the input is
	// there without waiting goes on it, so that the same word is quoted
	// alike wherever a read ended.
	if (Nastavi(u, m) && n < Citac::kCuva) {
		char ostatak[Citac::kCuva];
		Nastavi(ostatak, k.Jos(ostatak, Citac::kCuva - n));
	}

	char tekst[Citac::kRazlog + 1];
	Red razlog(tekst);
	razlog.Nadovezi("the ").Nadovezi(Ime(vrsta)).Nadovezi(" ");
	Navedi(razlog, rec, n);
	razlog.Nadovezi(" ").Nadovezi(zasto);
	if (!razmak && citac.n > 0) {
		char cela[Citac::kCuva];
		std::memcpy(cela, citac.Rec(), citac.n);
		size_t dodato = std::min(n, sizeof cela - citac.n);
		std::memcpy(cela + citac.n, rec, dodato);
		razlog.Nadovezi("; the ").Nadovezi(Ime(citac.prethodni)).Nadovezi(" took ");
		Navedi(razlog, citac.Rec(), citac.n);
		razlog.Nadovezi(" of ");
		Navedi(razlog, cela, citac.n + dodato);
	}
	razlog.Nadovezi("; the dialogue ends");
	citac.Pala(razlog.Pocetak(), razlog.Duzina());
	return false;
}

// The digits of a price, at most kCifara of them significant, and where the
// decimal point stands among them: the value is 0.cifre times 10 to tacka.
struct Decimale {
	char cifre[kCifara]; // the kept digits
	int32_t n = 0;
	bool odbacena = false; // a digit past kCifara was not 0
	int64_t tacka = 0;
	bool ima = false; // any digit at all, zeros included

	// Takes the next digit of the number; uCelom says it stands before the point.
	void DodajCifru(int c, bool uCelom)
	{
		ima = true;
		if (n == 0 && c == 0) {
			tacka -= uCelom ? 0 : 1;
			return;
		}
		if (uCelom)
			tacka++;
		if (n < kCifara)
			cifre[n++] = static_cast<char>('0' + c);
		else if (c != 0)
			odbacena = true;
	}
};

// Writes the price as a short text that converts to exactly the double of
// the whole token: sign, the kept digits, a 1 for those dropped, and the
// exponent; returns its length.
size_t Preoblikuj(char *buf, const Decimale &d, bool minus, int64_t stepen)
{
	char *p = buf;
	if (minus)
		*p++ = '-';
	if (d.n == 0) {
		*p++ = '0';
		return static_cast<size_t>(p - buf);
	}
	*p++ = '0';
	*p++ = '.';
	std::memcpy(p, d.cifre, static_cast<size_t>(d.n));
	p += d.n;
	if (d.odbacena)
		*p++ = '1';
	for (int32_t n = d.n; kSirokRacun && n < kSirokih; n++)
		*p++ = '0';
	*p++ = 'e';
	p = Decimalno(p, std::clamp(d.tacka + stepen, -kStepen, kStepen));
	return static_cast<size_t>(p - buf);
}

} // namespace

namespace
{

// Input that a UTF-16 or UTF-32 mark begins is text of two or four bytes a
// character, which no answer reads: the dialogue ends at the menu, saying how
// to save it instead.
bool OdbijKodiranje(Citac &c)
{
	char tekst[Citac::kRazlog + 1];
	Red razlog(tekst);
	razlog.Nadovezi("the input is ")
	        .Nadovezi(c.konzola.Kodiranje())
	        .Nadovezi(" text; save it as UTF-8 or ANSI");
	c.Pala(razlog.Pocetak(), razlog.Duzina());
	return false;
}

} // namespace

void Citac::Pala(const char *s, size_t duzina)
{
	if (konzola.Dobra()) {
		razlogN = std::min(duzina, sizeof razlog);
		std::memcpy(razlog, s, razlogN);
	}
	konzola.Zaustavi();
}

bool CitajIzbor(Citac &c, char &izbor)
{
	if (!c.konzola.Dobra())
		return false;
	Odgovor o(c, Vrsta::izbor);
	int b = o.PreskociRazmak();
	if (b < 0) {
		c.konzola.Zaustavi();
		return false;
	}
	if (c.konzola.Kodiranje() != nullptr)
		return OdbijKodiranje(c);
	o.Uzmi(b);
	izbor = static_cast<char>(b);
	return o.Procitan();
}

// The word is taken from the buffer as far as it holds it, and the buffer
// filled again while the word goes on.
bool CitajNaziv(Citac &citac, char *naziv, size_t velicina)
{
	naziv[0] = '\0';
	Konzola &k = citac.konzola;
	Odgovor o(citac, Vrsta::naziv);
	int c;
	if (!o.Pocni(c))
		return false;
	size_t n = 0;
	int dalje = -1; // the first byte past the kept ones
	for (; c >= 0; c = k.Vidi()) {
		size_t m = 0;
		const char *p = k.Neuzeto(m);
		size_t i = 0;
		for (; i < m && !Razmak(static_cast<unsigned char>(p[i])); i++) {
			if (n < velicina - 1)
				naziv[n++] = p[i];
			else if (dalje < 0)
				dalje = static_cast<unsigned char>(p[i]);
		}
		k.Preskoci(i);
		if (i < m)
			break;
	}
	// The name takes every byte up to the whitespace, so no answer begins
	// right where it ends: the console need not keep it.
	naziv[CeoZnak(naziv, n, dalje)] = '\0';
	return true;
}

// An optional sign, then digits as far as they go.  No digit, or a value
// outside 32 bits, fails.
bool CitajCeo(Citac &citac, int32_t &broj, Vrsta vrsta)
{
	Odgovor o(citac, vrsta);
	int c;
	if (!o.Pocni(c))
		return false;
	// When the number ends within the buffer, from_chars reads it there.
	const char *pocetak, *kraj;
	if (o.UBaferu(c, false, pocetak, kraj)) {
		int32_t v = 0;
		std::from_chars_result r = std::from_chars(pocetak, kraj, v);
		if (r.ptr < kraj) {
			o.UzmiDo(r.ptr);
			if (r.ec != std::errc())
				return o.Odbij(kVanOpsega);
			broj = v;
			return o.Procitan();
		}
	}
	bool minus = o.Znak(c);
	int64_t v = 0;
	if (!o.Cifre(c, [&](int cifra) {
		    if (v <= INT32_MAX + int64_t{1})
			    v = v * 10 + cifra;
	    }))
		return o.Odbij(kNijeCeo);
	v = minus ? -v : v;
	if (v < INT32_MIN || v > INT32_MAX)
		return o.Odbij(kVanOpsega);
	broj = static_cast<int32_t>(v);
	return o.Procitan();
}

namespace
{

// The price of the token from c, the byte last seen, read a byte at a time,
// however long it is and wherever the reads end: the digits that decide its
// value kept, and converted once the token has ended.  False when it does
// not read, which o is told.
bool Postepeno(Odgovor &o, int c, double &v)
{
	Decimale d;
	bool minus = o.Znak(c);
	bool tacka = false;
	for (;;) {
		if (o.Cifre(c, [&](int cifra) { d.DodajCifru(cifra, !tacka); }))
			continue;
		if (c != '.' || tacka)
			break;
		tacka = true;
		c = o.Dalje(c);
	}
	if (!d.ima)
		return o.Odbij(kNijeBroj);
	int64_t stepen = 0;
	if (c == 'e' || c == 'E') {
		c = o.Dalje(c);
		bool manji = o.Znak(c);
		if (!o.Cifre(c, [&](int cifra) {
			    if (stepen <= kDosta)
				    stepen = stepen * 10 + cifra;
		    }))
			return o.Odbij(kNijeBroj);
		stepen = manji ? -stepen : stepen;
	}
	char tekst[kCifara + 40];
	fast_float::from_chars(tekst, tekst + Preoblikuj(tekst, d, minus, stepen), v);
	return true;
}

} // namespace

// An optional sign, digits with at most one full stop, and after a digit an
// optional exponent, e or E with an optional sign and digits.  The scan stops
// at the first byte that does not fit.  A token with no digit, an exponent
// with none, or a value beyond a double fails.  fast_float converts exactly,
// on every C library alike: the nearest double, ties to even, infinity past
// the largest.  A token that ends within the buffer it converts there, in
// the same pass as its scan; one that reaches the buffer's end, or whose
// exponent has no digit (which fast_float would leave unread, where here the
// token fails), is read a byte at a time, and so is every token where double
// arithmetic runs wide.
bool CitajCenu(Citac &citac, double &cena)
{
	Odgovor o(citac, Vrsta::cena);
	int c;
	if (!o.Pocni(c))
		return false;
	double v = 0;
	const char *pocetak, *kraj;
	fast_float::from_chars_result r{};
	if (!kSirokRacun && o.UBaferu(c, true, pocetak, kraj))
		r = fast_float::from_chars(pocetak, kraj, v);
	if (r.ptr != nullptr && r.ec == std::errc() && r.ptr < kraj && *r.ptr != 'e' &&
	    *r.ptr != 'E')
		o.UzmiDo(r.ptr);
	else if (!Postepeno(o, c, v))
		return false;
	if (std::isinf(v))
		return o.Odbij(kVanOpsega);
	cena = v;
	return o.Procitan();
}
