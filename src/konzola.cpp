// konzola.cpp: the console over the process's descriptors: the readers of the
// answers, whole lines out, and the one line on standard error.
#include "konzola.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>

// The one place where the platforms differ.  Windows' C runtime gives
// descriptors that are never non-blocking, so there is nothing to wait for;
// standard input is read in binary mode, so that the offset left behind
// counts the file's own bytes, and a Ctrl-Z ends the input as its text mode
// would have it.  Output stays in text mode: every line ends in CR LF there.
#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace
{

constexpr char kCtrlZ = '\x1a';

long Procitaj(int fd, char *buf, size_t n)
{
	return _read(fd, buf, static_cast<unsigned>(n));
}

long Upisi(int fd, const char *buf, size_t n)
{
	return _write(fd, buf, static_cast<unsigned>(n));
}

void Premotaj(int fd, long nazad)
{
	_lseeki64(fd, -static_cast<long long>(nazad), SEEK_CUR);
}

bool Sacekaj(int, bool)
{
	return false;
}

void Pripremi(int ulaz)
{
	_setmode(ulaz, _O_BINARY);
}

// How many of the n bytes read are input: those before a Ctrl-Z.
size_t Tekst(const char *buf, size_t n)
{
	const void *z = std::memchr(buf, kCtrlZ, n);
	return z == nullptr ? n : static_cast<size_t>(static_cast<const char *>(z) - buf);
}

} // namespace
#else
#include <poll.h>
#include <unistd.h>

namespace
{

long Procitaj(int fd, char *buf, size_t n)
{
	return static_cast<long>(read(fd, buf, n));
}

long Upisi(int fd, const char *buf, size_t n)
{
	return static_cast<long>(write(fd, buf, n));
}

void Premotaj(int fd, long nazad)
{
	lseek(fd, -static_cast<off_t>(nazad), SEEK_CUR);
}

// After EAGAIN: waits until fd can be read (or written), and says whether to
// try again.  Only a non-blocking descriptor gives EAGAIN: that is no fault.
bool Sacekaj(int fd, bool pise)
{
	if (errno != EAGAIN && errno != EWOULDBLOCK)
		return false;
	struct pollfd p = {fd, static_cast<short>(pise ? POLLOUT : POLLIN), 0};
	while (poll(&p, 1, -1) < 0)
		if (errno != EINTR)
			return false;
	return true;
}

void Pripremi(int)
{
}

size_t Tekst(const char *, size_t n)
{
	return n;
}

} // namespace
#endif

namespace
{

constexpr int kCifara = 800; // significant digits of a price kept: enough to round any double
constexpr int64_t kStepen = 1000000; // a price's exponent beyond this is as good as infinite
constexpr int64_t kDosta = INT64_C(400000000000000000); // an exponent no token can offset

Konzola standardna(0, 1);

bool Razmak(int c)
{
	return c == ' ' || (c >= '\t' && c <= '\r');
}

bool Cifra(int c)
{
	return c >= '0' && c <= '9';
}

// Writes "procesori: what[: the error's text]" and a newline to standard
// error, in one write; returns 1.
int Prijavi(const char *sta, int greska)
{
	Red red;
	red.Tekst("procesori: ").Tekst(sta);
	if (greska != 0)
		red.Tekst(": ").Tekst(std::strerror(greska));
	size_t n = red.SaKrajem();
	Upisi(2, red.Pocetak(), n);
	return 1;
}

} // namespace

Konzola::Konzola(int ulaz, int izlaz) : ulaz(ulaz), izlaz(izlaz)
{
	Pripremi(ulaz);
}

// Reads the next bytes of input into the empty buffer; returns the first, or
// -1 once input has ended or cannot be read.  After the end of input nothing
// more is read, even where more would come (a terminal after Ctrl-D).
int Konzola::Dopuni()
{
	od = dokle = 0;
	while (!kraj) {
		long n = Procitaj(ulaz, buf, sizeof buf);
		if (n > 0) {
			dokle = Tekst(buf, static_cast<size_t>(n));
			iza = static_cast<size_t>(n) - dokle;
			kraj = iza > 0;
			if (dokle > 0)
				return static_cast<unsigned char>(buf[0]);
		} else if (n == 0) {
			kraj = true;
		} else if (errno != EINTR && !Sacekaj(ulaz, false)) {
			greskaCitanja = errno != 0 ? errno : EIO;
			kraj = true;
		}
	}
	return -1;
}

void Konzola::Pisi(const char *s, size_t n)
{
	if (greskaPisanja != 0 || bezMemorije)
		return;
	while (n > 0) {
		long k = Upisi(izlaz, s, n);
		if (k > 0) {
			s += k;
			n -= static_cast<size_t>(k);
		} else if (k == 0 || (errno != EINTR && !Sacekaj(izlaz, true))) {
			greskaPisanja = k == 0 || errno == 0 ? EIO : errno;
			pala = true; // nothing more is read once output is lost
			return;
		}
	}
}

void Konzola::Pisi(const char *red)
{
	Pisi(red, std::strlen(red));
}

void Konzola::Pisi(Red &red)
{
	size_t n = red.SaKrajem();
	Pisi(red.Pocetak(), n);
}

void Konzola::NemaMemorije()
{
	bezMemorije = true;
	pala = true;
}

int Konzola::Zavrsi()
{
	Premotaj(ulaz, static_cast<long>(dokle - od + iza));
	if (greskaPisanja != 0)
		return Prijavi("write error", greskaPisanja);
	if (bezMemorije)
		return Prijavi("memory exhausted", 0);
	if (greskaCitanja != 0)
		return Prijavi("read error", greskaCitanja);
	return 0;
}

Konzola &Standardna()
{
	return standardna;
}

void PoveziKonzolu(int ulaz, int izlaz)
{
	standardna.~Konzola();
	new (&standardna) Konzola(ulaz, izlaz);
}

Red &Red::Tekst(const char *s)
{
	size_t k = std::min(std::strlen(s), sizeof buf - 1 - n);
	std::memcpy(buf + n, s, k);
	n += k;
	return *this;
}

// The numbers are written straight into the line; one that does not fit is
// dropped whole.
Red &Red::Ceo(int32_t broj)
{
	std::to_chars_result r = std::to_chars(buf + n, buf + sizeof buf - 1, broj);
	if (r.ec == std::errc())
		n = static_cast<size_t>(r.ptr - buf);
	return *this;
}

Red &Red::Cena(float cena)
{
	char *kraj = buf + sizeof buf - 1;
	std::to_chars_result r = std::to_chars(buf + n, kraj, static_cast<double>(cena),
	                                       std::chars_format::general, 6);
	if (r.ec != std::errc())
		return *this;
	char *p = r.ptr;
	char *e = std::find(buf + n, p, 'e');
	if (e != p) {
		char *cifre = e + 2; // past the exponent's sign
		ptrdiff_t dodaj = 3 - (p - cifre);
		if (dodaj > kraj - p)
			return *this;
		if (dodaj > 0) {
			std::memmove(cifre + dodaj, cifre, static_cast<size_t>(p - cifre));
			std::memset(cifre, '0', static_cast<size_t>(dodaj));
			p += dodaj;
		}
	}
	n = static_cast<size_t>(p - buf);
	return *this;
}

namespace
{

// Runs one read through citaj, unless the console is no longer good; a read
// that fails makes every later one fail.
template <class F> bool Citaj(Konzola &k, F citaj)
{
	bool ok = k.Dobra() && citaj();
	if (!ok)
		k.Pala();
	return ok;
}

// Skips whitespace; returns the first byte after it, or -1.
int PreskociRazmake(Konzola &k)
{
	int c = k.Vidi();
	while (c >= 0 && Razmak(c))
		c = k.Dalje();
	return c;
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

	// Takes the next digit of the number; uCelom says it stands before the point.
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
	*p++ = '0';
	*p++ = '.';
	std::memcpy(p, d.cifre, static_cast<size_t>(d.n));
	p += d.n;
	if (d.odbacena)
		*p++ = '1';
	*p++ = 'e';
	p = std::to_chars(p, p + 24, std::clamp(d.tacka + stepen, -kStepen, kStepen)).ptr;
	*p = '\0';
}

} // namespace

bool CitajIzbor(Konzola &k, char &izbor)
{
	return Citaj(k, [&] {
		int z = PreskociRazmake(k);
		if (z < 0)
			return false;
		k.Uzmi();
		izbor = static_cast<char>(z);
		return true;
	});
}

bool CitajNaziv(Konzola &k, char *naziv)
{
	naziv[0] = '\0';
	return Citaj(k, [&] {
		int32_t n = 0;
		int dalje = -1; // the first byte past the kept ones
		int z = PreskociRazmake(k);
		if (z < 0)
			return false;
		for (; z >= 0 && !Razmak(z); z = k.Dalje()) {
			if (n < kNaziv - 1)
				naziv[n++] = static_cast<char>(z);
			else if (dalje < 0)
				dalje = z;
		}
		naziv[CeoZnak(naziv, n, dalje)] = '\0';
		return true;
	});
}

// An optional sign, then digits as far as they go.  No digit, or a value
// outside 32 bits, fails.
bool CitajCeo(Konzola &k, int32_t &broj)
{
	return Citaj(k, [&] {
		int z = PreskociRazmake(k);
		bool minus = z == '-';
		if (z == '-' || z == '+')
			z = k.Dalje();
		if (!Cifra(z))
			return false;
		int64_t v = 0;
		for (; Cifra(z); z = k.Dalje())
			if (v <= INT32_MAX + int64_t{1})
				v = v * 10 + (z - '0');
		v = minus ? -v : v;
		if (v < INT32_MIN || v > INT32_MAX)
			return false;
		broj = static_cast<int32_t>(v);
		return true;
	});
}

// An optional sign, digits with at most one full stop, and after a digit an
// optional exponent, e or E with an optional sign and digits.  The scan stops
// at the first byte that does not fit.  A token with no digit, an exponent
// with none, or a value beyond a double fails.  However long the token, only
// kCifara significant digits are kept, which round the same.
bool CitajCenu(Konzola &k, double &cena)
{
	return Citaj(k, [&] {
		Decimale d;
		int z = PreskociRazmake(k);
		bool minus = z == '-';
		if (z == '-' || z == '+')
			z = k.Dalje();
		bool tacka = false;
		for (;; z = k.Dalje()) {
			if (Cifra(z))
				d.Dodaj(z, !tacka);
			else if (z == '.' && !tacka)
				tacka = true;
			else
				break;
		}
		int64_t stepen = 0;
		if (d.ima && (z == 'e' || z == 'E')) {
			z = k.Dalje();
			bool manji = z == '-';
			if (z == '-' || z == '+')
				z = k.Dalje();
			if (!Cifra(z))
				return false;
			for (; Cifra(z); z = k.Dalje())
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
