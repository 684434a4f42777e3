// procesor.cpp: the chain of records, the two listings and the menu loop.
#include "procesor.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <system_error>

namespace
{

constexpr int kRed = 512;    // bytes of one record line; the longest is under 400
constexpr int kCifara = 800; // significant digits of a price kept: enough to round any double
constexpr int64_t kStepen = 1000000; // a price's exponent beyond this is as good as infinite
constexpr int64_t kDosta = INT64_C(400000000000000000); // an exponent no token can offset

const char *const kMeni[] = {
        "Izaberite opciju (unesite slovo i pritisnite ENTER)",
        "",
        "(a) Unos",
        "(b) Pregled",
        "(c) Brisanje",
        "(d) Pregled po brzini procesora",
        "(e) Izlaz",
        "",
};

int greskaPisanja = 0; // error number of the first write that failed
int greskaCitanja = 0; // error number of the first read that failed with an error

// Hands n bytes, one whole line, to standard output and flushes them, so that
// every line reaches the reader whole and at once.  The first write that fails
// ends the dialogue: nothing more is written, and nothing more is read.
void Pisi(const char *s, size_t n)
{
	if (!std::cout.good())
		return;
	std::streambuf *izlaz = std::cout.rdbuf();
	errno = 0;
	if (izlaz->sputn(s, static_cast<std::streamsize>(n)) == static_cast<std::streamsize>(n) &&
	    izlaz->pubsync() == 0)
		return;
	greskaPisanja = errno != 0 ? errno : EIO;
	std::cout.setstate(std::ios_base::badbit);
	std::cin.setstate(std::ios_base::failbit);
}

// Copies the text s to p; returns the end of the copy.
template <size_t N> char *Stavi(char *p, const char (&s)[N])
{
	std::memcpy(p, s, N - 1);
	return p + N - 1;
}

// Writes one line of text, the text and a newline, in one piece; the menu's
// and the questions' texts are far shorter than a line buffer.
void Red(const char *tekst)
{
	char red[kRed];
	size_t n = std::min(std::strlen(tekst), sizeof red - 1);
	std::copy_n(tekst, n, red);
	red[n] = '\n';
	Pisi(red, n + 1);
}

// Writes c at p as %g writes it, but with an exponent of at least three digits.
char *Cena(char *p, char *kraj, float c)
{
	char *pocetak = p;
	p = std::to_chars(p, kraj, static_cast<double>(c), std::chars_format::general, 6).ptr;
	char *e = std::find(pocetak, p, 'e');
	if (e == p)
		return p;
	char *cifre = e + 2; // past the exponent's sign
	ptrdiff_t dodaj = 3 - (p - cifre);
	if (dodaj <= 0)
		return p;
	std::memmove(cifre + dodaj, cifre, static_cast<size_t>(p - cifre));
	std::memset(cifre, '0', static_cast<size_t>(dodaj));
	return p + dodaj;
}

// Writes the record line of r with number redniBroj, in one piece.
void IspisiRed(const Procesor *r, int32_t redniBroj)
{
	char red[kRed];
	char *kraj = red + sizeof red;
	char *p = Stavi(red, "NO: ");
	p = std::to_chars(p, kraj, redniBroj).ptr;
	p = Stavi(p, " | Naziv procesora: ");
	size_t n = std::strlen(r->naziv);
	std::memcpy(p, r->naziv, n);
	p = Stavi(p + n, " | Brzina procesora: ");
	p = std::to_chars(p, kraj, r->brzina).ptr;
	p = Stavi(p, " | Cena procesora: ");
	p = Cena(p, kraj, r->cena);
	*p++ = '\n';
	Pisi(red, static_cast<size_t>(p - red));
}

bool Razmak(int c)
{
	return c == ' ' || (c >= '\t' && c <= '\r');
}

bool Cifra(int c)
{
	return c >= '0' && c <= '9';
}

// The bytes of one answer, read from in's stream buffer.  The end of input
// sets in's eofbit, so that the read under way ends and every later one fails;
// a read error behind it sets badbit as well.
class Citac
{
public:
	explicit Citac(std::istream &in) : in(in), ulaz(*in.rdbuf())
	{
	}
	// The next byte, still unread; -1 at the end of input.
	int Vidi()
	{
		using Znak = std::char_traits<char>;
		Znak::int_type z = ulaz.sgetc();
		if (!Znak::eq_int_type(z, Znak::eof()))
			return static_cast<unsigned char>(Znak::to_char_type(z));
		in.setstate(std::ios_base::eofbit);
		// A stream buffer over C stdio says eof for an error too.
		if (&in == &std::cin && std::ferror(stdin) != 0)
			Greska(errno);
		return -1;
	}
	// Takes the byte Vidi showed; returns the one after it.
	int Dalje()
	{
		ulaz.sbumpc();
		return Vidi();
	}
	// Skips whitespace; returns the first byte after it, or -1.
	int PreskociRazmake()
	{
		int c = Vidi();
		while (c >= 0 && Razmak(c))
			c = Dalje();
		return c;
	}
	// Notes a read error, keeping the first error number seen.
	void Greska(int broj)
	{
		if (greskaCitanja == 0)
			greskaCitanja = broj != 0 ? broj : EIO;
		in.setstate(std::ios_base::badbit);
	}

private:
	std::istream &in;
	std::streambuf &ulaz;
};

// Runs one read through citaj, unless an earlier read failed or input ended;
// a read that fails makes every later one fail.  A stream buffer that throws
// on a read error (a file buffer does) counts as that error.
template <class F> bool Citaj(std::istream &in, F citaj)
{
	bool ok = false;
	if (in.good() && in.rdbuf() != nullptr) {
		Citac c(in);
		try {
			ok = citaj(c);
		} catch (const std::ios_base::failure &e) {
			const std::error_code &k = e.code();
			c.Greska(k.category() == std::iostream_category() ? errno : k.value());
		}
	}
	if (!ok)
		in.setstate(std::ios_base::failbit);
	return ok;
}

// Where a name cut after n bytes ends, so that no UTF-8 character is split:
// before a lead byte whose character the cut leaves unfinished, when the byte
// past the cut, dalje, continues it.  At n otherwise.
int32_t CeoZnak(const char *naziv, int32_t n, int dalje)
{
	if (dalje < 0x80 || dalje > 0xBF)
		return n;
	for (int32_t i = n - 1; i >= 0 && i >= n - 4; i--) {
		int b = static_cast<unsigned char>(naziv[i]);
		if (b >= 0x80 && b <= 0xBF)
			continue;
		int duzina = b >= 0xF0 && b <= 0xF7   ? 4
		             : b >= 0xE0 && b <= 0xEF ? 3
		             : b >= 0xC0 && b <= 0xDF ? 2
		                                      : 1;
		return i + duzina > n ? i : n;
	}
	return n;
}

// The digits of a price, at most kCifara of them significant, and where the
// decimal point stands among them: the value is 0.cifre times 10 to tacka.
struct Decimale {
	char cifre[kCifara + 2]; // the kept digits, then 1 when a dropped one was not 0
	int32_t n = 0;
	bool odbacena = false; // a digit past kCifara was not 0
	int64_t tacka = 0;
	bool ima = false; // any digit at all, zeros included

	// Takes the next digit of the number; u celom says it stands before the point.
	void Dodaj(int c, bool uCelom)
	{
		ima = true;
		if (n == 0 && c == '0') {
			tacka -= uCelom ? 0 : 1;
			return;
		}
		if (uCelom)
			tacka++;
		if (n < kCifara)
			cifre[n++] = static_cast<char>(c);
		else if (c != '0')
			odbacena = true;
	}
};

// Writes the price as a short text that strtod converts to exactly the double
// of the whole token: sign, the kept digits and the exponent.
void Zapisi(char *buf, const Decimale &d, bool minus, int64_t stepen)
{
	char *p = buf;
	if (minus)
		*p++ = '-';
	if (d.n == 0) {
		*p++ = '0';
		*p = '\0';
		return;
	}
	p = Stavi(p, "0.");
	std::memcpy(p, d.cifre, static_cast<size_t>(d.n));
	p += d.n;
	if (d.odbacena)
		*p++ = '1';
	*p++ = 'e';
	p = std::to_chars(p, p + 24, std::clamp(d.tacka + stepen, -kStepen, kStepen)).ptr;
	*p = '\0';
}

} // namespace

bool CitajIzbor(std::istream &in, char &izbor)
{
	return Citaj(in, [&](Citac &c) {
		int z = c.PreskociRazmake();
		if (z < 0)
			return false;
		c.Dalje();
		izbor = static_cast<char>(z);
		return true;
	});
}

// Reads one word into naziv, a name buffer: the first kNaziv - 1 bytes are
// kept, cut back to a whole UTF-8 character, and the rest of the word is read
// and dropped.  A read that fails leaves an empty name.
bool CitajNaziv(std::istream &in, char *naziv)
{
	naziv[0] = '\0';
	return Citaj(in, [&](Citac &c) {
		int32_t n = 0;
		int dalje = -1; // the first byte past the kept ones
		int z = c.PreskociRazmake();
		if (z < 0)
			return false;
		for (; z >= 0 && !Razmak(z); z = c.Dalje()) {
			if (n < Procesor::kNaziv - 1)
				naziv[n++] = static_cast<char>(z);
			else if (dalje < 0)
				dalje = z;
		}
		naziv[CeoZnak(naziv, n, dalje)] = '\0';
		return true;
	});
}

// Reads a signed decimal integer: an optional sign, then digits as far as
// they go.  No digit, or a value outside 32 bits, fails.
bool CitajCeo(std::istream &in, int32_t &broj)
{
	return Citaj(in, [&](Citac &c) {
		int z = c.PreskociRazmake();
		bool minus = z == '-';
		if (z == '-' || z == '+')
			z = c.Dalje();
		if (!Cifra(z))
			return false;
		int64_t v = 0;
		for (; Cifra(z); z = c.Dalje())
			if (v <= INT32_MAX + int64_t{1})
				v = v * 10 + (z - '0');
		v = minus ? -v : v;
		if (v < INT32_MIN || v > INT32_MAX)
			return false;
		broj = static_cast<int32_t>(v);
		return true;
	});
}

// Reads a price: an optional sign, digits with at most one full stop, and
// after a digit an optional exponent, e or E with an optional sign and digits.
// The scan stops at the first byte that does not fit.  A token with no digit,
// an exponent with none, or a value beyond a double fails.  However long the
// token, only kCifara significant digits are kept, which round the same.
bool CitajCenu(std::istream &in, double &cena)
{
	return Citaj(in, [&](Citac &c) {
		Decimale d;
		int z = c.PreskociRazmake();
		bool minus = z == '-';
		if (z == '-' || z == '+')
			z = c.Dalje();
		bool tacka = false;
		for (;; z = c.Dalje()) {
			if (Cifra(z))
				d.Dodaj(z, !tacka);
			else if (z == '.' && !tacka)
				tacka = true;
			else
				break;
		}
		int64_t stepen = 0;
		if (d.ima && (z == 'e' || z == 'E')) {
			z = c.Dalje();
			bool manji = z == '-';
			if (z == '-' || z == '+')
				z = c.Dalje();
			if (!Cifra(z))
				return false;
			for (; Cifra(z); z = c.Dalje())
				if (stepen <= kDosta)
					stepen = stepen * 10 + (z - '0');
			stepen = manji ? -stepen : stepen;
		}
		if (!d.ima)
			return false;
		char tekst[kCifara + 40];
		Zapisi(tekst, d, minus, stepen);
		double v = std::strtod(tekst, nullptr);
		if (std::isinf(v))
			return false;
		cena = v;
		return true;
	});
}

int GreskaPisanja()
{
	return greskaPisanja;
}

int GreskaCitanja()
{
	return greskaCitanja;
}

bool IsprazniIzlaz()
{
	Pisi("", 0);
	return greskaPisanja == 0;
}

namespace
{

// Asks the three questions of a new record and stores each answer that reads.
void Popuni(Procesor *r)
{
	int32_t brzina = 0;
	double cena = 0;

	Red("Unesite ime");
	CitajNaziv(std::cin, r->naziv);
	Red("Unesite brzinu");
	if (CitajCeo(std::cin, brzina))
		r->brzina = brzina;
	Red("Unesite cenu (ceo ili decimalan broj)");
	if (CitajCenu(std::cin, cena))
		r->cena = static_cast<float>(cena);
}

// Returns the first slot in [od, dok) whose record is faster than brzina.
Procesor **PrviBrzi(Procesor **od, Procesor **dok, int32_t brzina)
{
	return std::upper_bound(od, dok, brzina,
	                        [](int32_t b, const Procesor *r) { return b < r->brzina; });
}

} // namespace

// A head (no predecessor) gets the speed table and runs the menu before the
// construction ends; a record only gets its name buffer.  A failed allocation
// leaves the pointer empty: DodajNaKraj destroys such a record, and a head without
// its table or name runs no menu.
Procesor::Procesor(Procesor *prethodni)
    : poredak(nullptr), najveca(0), granica(0), indeks(0), broj(0), prethodni(prethodni),
      sledeci(nullptr), poslednji(this), naziv(new (std::nothrow) char[kNaziv]), brzina(0), cena(0)
{
	if (naziv != nullptr)
		naziv[0] = '\0';
	if (prethodni != nullptr)
		return;
	poredak = new (std::nothrow) Procesor *[kMesta];
	if (poredak != nullptr && naziv != nullptr)
		Meni();
}

// A head frees its whole chain, one record at a time, then its own buffers.
Procesor::~Procesor()
{
	if (prethodni == nullptr) {
		while (sledeci != nullptr) {
			Procesor *r = sledeci;
			sledeci = r->sledeci;
			delete r;
		}
	}
	delete[] poredak;
	delete[] naziv;
}

// Adds a record at the end of the chain and counts it; on the head only.
// Returns the record, or nullptr when it could not be made.
Procesor *Procesor::Dodaj()
{
	if (prethodni != nullptr)
		return nullptr;
	Procesor *novi = poslednji->DodajNaKraj();
	if (novi == nullptr)
		return nullptr;
	poslednji = novi;
	broj++;
	return novi;
}

// Links a new record after the last instance of the chain from here on.
// Returns it, or nullptr with the chain unchanged when storage ran out.
Procesor *Procesor::DodajNaKraj()
{
	Procesor *kraj = this;
	while (kraj->sledeci != nullptr)
		kraj = kraj->sledeci;
	Procesor *novi = new (std::nothrow) Procesor(kraj);
	if (novi != nullptr && novi->naziv == nullptr) {
		delete novi;
		novi = nullptr;
	}
	kraj->sledeci = novi;
	return novi;
}

// Destroys the record at position redniBroj, if there is one; on the head only.
void Procesor::Brisi(int32_t redniBroj)
{
	if (prethodni != nullptr || sledeci == nullptr)
		return;
	if (redniBroj < 1 || redniBroj > broj)
		return;
	Procesor *r = sledeci->Izdvoji(1, redniBroj);
	if (r == nullptr)
		return;
	if (r == poslednji)
		poslednji = r->prethodni;
	delete r;
	broj--;
}

// Unlinks and returns the record at position redniBroj, this one being at od;
// nullptr when the chain ends first.  The record keeps its own links.
Procesor *Procesor::Izdvoji(int32_t od, int32_t redniBroj)
{
	Procesor *r = this;
	for (int32_t i = od; i != redniBroj; i++) {
		r = r->sledeci;
		if (r == nullptr)
			return nullptr;
	}
	if (r->sledeci != nullptr)
		r->sledeci->prethodni = r->prethodni;
	if (r->prethodni != nullptr)
		r->prethodni->sledeci = r->sledeci;
	return r;
}

// Writes this record and every later one, numbered from redniBroj up.  The
// head writes no line of its own but uses up its number.
void Procesor::Ispisi(int32_t redniBroj) const
{
	for (const Procesor *r = this; r != nullptr; r = r->sledeci, redniBroj++) {
		if (r->prethodni != nullptr)
			IspisiRed(r, redniBroj);
	}
}

// Writes the records from the fastest to the slowest, later entries first
// among equal speeds, numbered by rank; on the head only.  Only speeds from
// kNajsporiji to kNajbrzi are shown, and a list too long for the table is
// not shown at all.
void Procesor::PregledPoBrzini()
{
	if (prethodni != nullptr || sledeci == nullptr || broj >= kMesta)
		return;
	najveca = kNajsporiji;
	granica = kNajbrzi;
	indeks = 1;
	sledeci->Trazi(this, broj);
	for (int32_t i = indeks - 1; i >= 1; i--)
		IspisiRed(poredak[i], indeks - i);
}

// Files this record and every later one whose speed the listing shows into
// slots 1 .. broj of glava's table, which stays in ascending order of speed,
// earlier entries first among equals.  One pass; a record slower than the
// fastest filed so far is put in its place by a binary search.
void Procesor::Trazi(Procesor *glava, int32_t broj)
{
	Procesor **t = glava->poredak;

	for (Procesor *r = this; r != nullptr && glava->indeks <= broj; r = r->sledeci) {
		if (r->brzina < kNajsporiji || r->brzina > glava->granica)
			continue;
		Procesor **mesto = t + glava->indeks;
		if (r->brzina < glava->najveca) {
			Procesor **kraj = mesto;
			mesto = PrviBrzi(t + 1, kraj, r->brzina);
			std::copy_backward(mesto, kraj, kraj + 1);
		} else {
			glava->najveca = r->brzina;
		}
		*mesto = r;
		glava->indeks++;
	}
}

// The dialogue: shows the menu, reads a letter and acts on it until the user
// leaves, picks a letter other than a to d, or no letter can be read.
void Procesor::Meni()
{
	for (;;) {
		for (const char *red : kMeni)
			Red(red);
		char izbor = 0;
		if (!CitajIzbor(std::cin, izbor))
			return;
		switch (izbor) {
		case 'a': {
			Procesor *r = Dodaj();
			if (r != nullptr)
				Popuni(r);
			break;
		}
		case 'b':
			Ispisi(0);
			break;
		case 'c': {
			int32_t redniBroj = 0;
			Red("Unesite redni broj");
			if (CitajCeo(std::cin, redniBroj))
				Brisi(redniBroj);
			break;
		}
		case 'd':
			PregledPoBrzini();
			break;
		default:
			return;
		}
		Red("");
	}
}
