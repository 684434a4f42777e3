// jedinice.cpp: the chain's links and the speed listing, seen from inside.
#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "bazen.h"
#include "brojevi.h"
#include "citanje.h"
#include "kanal.h"
#include "lanac.h"
#include "procesor.h"
#include "red.h"
#include "tekstovi.h"

namespace
{

// A head built from a dialogue that ends at once, plus records added directly.
class Katalog : public testing::Test
{
protected:
	NaKonzoli kanal{""};
	Procesor *glava = new Procesor(nullptr, kanal.citac);

	void SetUp() override
	{
		ASSERT_NE(glava->poredak, nullptr);
		kanal.Ispisano();
	}
	void TearDown() override
	{
		delete glava;
	}

	Procesor *Unesi(const std::string &naziv, int32_t brzina)
	{
		Procesor *r = glava->Dodaj();
		EXPECT_NE(r, nullptr);
		if (r == nullptr)
			return nullptr;
		snprintf(r->naziv, Procesor::kNaziv, "%s", naziv.c_str());
		r->brzina = brzina;
		return r;
	}

	// Checks the chain and returns the names in chain order.
	std::vector<std::string> Lanac()
	{
		std::vector<std::string> imena;
		EXPECT_EQ(ProveriLanac(glava, &imena), "");
		return imena;
	}

	// Names and ranks of the speed listing, read back from what it writes.
	std::vector<std::string> PoBrzini()
	{
		glava->PregledPoBrzini();
		std::istringstream redovi(kanal.Ispisano());
		std::vector<std::string> imena;
		std::string red;
		for (int broj = 1; std::getline(redovi, red); broj++) {
			std::string pocetak = tekst::RedZapisa(broj, "", 0, "");
			pocetak.resize(pocetak.find(" | Brzina"));
			EXPECT_EQ(red.compare(0, pocetak.size(), pocetak), 0) << red;
			size_t kraj = red.find(" | Brzina", pocetak.size());
			imena.push_back(red.substr(pocetak.size(), kraj - pocetak.size()));
		}
		return imena;
	}
};

using Imena = std::vector<std::string>;

TEST_F(Katalog, DodavanjeNizeZapiseRedom)
{
	EXPECT_EQ(Lanac(), Imena{});
	Unesi("A", 1);
	Unesi("B", 2);
	Unesi("C", 3);
	EXPECT_EQ(Lanac(), (Imena{"A", "B", "C"}));
	EXPECT_EQ(glava->sledeci->sledeci->sledeci->sledeci, nullptr);
}

struct Brisanje {
	int zapisa;
	std::vector<int32_t> pozicije;
	Imena ostaje;
};

void PrintTo(const Brisanje &b, std::ostream *os)
{
	*os << b.zapisa << " records, delete " << testing::PrintToString(b.pozicije);
}

class BrisanjeIzLanca : public Katalog, public testing::WithParamInterface<Brisanje>
{
};

TEST_P(BrisanjeIzLanca, LanacOstajeIspravan)
{
	const Brisanje &b = GetParam();
	for (int i = 0; i < b.zapisa; i++)
		Unesi(std::string(1, static_cast<char>('A' + i)), i);
	for (int32_t p : b.pozicije)
		glava->Brisi(p);
	EXPECT_EQ(Lanac(), b.ostaje);
	// A record added now goes after every remaining one.
	Unesi("N", 0);
	Imena posle = b.ostaje;
	posle.push_back("N");
	EXPECT_EQ(Lanac(), posle);
}

INSTANTIATE_TEST_SUITE_P(
        Tabela, BrisanjeIzLanca,
        testing::Values(Brisanje{3, {2}, {"A", "C"}}, Brisanje{3, {1}, {"B", "C"}},
                        Brisanje{3, {3}, {"A", "B"}}, Brisanje{1, {1}, {}},
                        Brisanje{3, {3, 2, 1}, {}}, Brisanje{3, {1, 1, 1}, {}},
                        Brisanje{4, {4, 3}, {"A", "B"}},
                        Brisanje{3, {0, -1, 4, INT32_MAX, INT32_MIN}, {"A", "B", "C"}},
                        Brisanje{0, {1, 0, -1}, {}}, Brisanje{2, {1, 2}, {"B"}}));

TEST_F(Katalog, ZapisNijeGlava)
{
	Procesor *a = Unesi("A", 1);
	Unesi("B", 2);
	// A count of its own, so that only being a record stops it.
	a->broj = 2;
	EXPECT_EQ(a->Dodaj(), nullptr);
	a->Brisi(1);
	a->PregledPoBrzini();
	EXPECT_EQ(Lanac(), (Imena{"A", "B"}));
	EXPECT_EQ(kanal.Ispisano(), "");
}

// A position before the start of the walk is never met: nothing is unlinked.
TEST_F(Katalog, IzdvojiNeNalaziPozicijuIspredPocetka)
{
	Unesi("A", 1);
	Unesi("B", 2);
	for (int32_t p : {0, -1, INT32_MIN, 3})
		EXPECT_EQ(glava->sledeci->Izdvoji(1, p), nullptr) << p;
	EXPECT_EQ(Lanac(), (Imena{"A", "B"}));
}

// A position after the start of the walk is walked to, and unlinked there.
TEST_F(Katalog, IzdvojiNalaziPozicijuIza)
{
	Unesi("A", 1);
	Procesor *b = Unesi("B", 2);
	Unesi("C", 3);
	ASSERT_EQ(glava->sledeci->Izdvoji(1, 2), b);
	Procesor::Unisti(b);
	glava->broj--;
	EXPECT_EQ(Lanac(), (Imena{"A", "C"}));
}

// A deleted record's slot and name are the next record's: its memory is
// reused at once, in whatever order records go.
TEST_F(Katalog, ObrisaniZapisJeSledeciNovi)
{
	Procesor *a = Unesi("A", 1);
	Procesor *b = Unesi("B", 2);
	char *imeA = a->naziv, *imeB = b->naziv;
	glava->Brisi(1);
	Procesor *c = Unesi("C", 3);
	EXPECT_EQ(c, a);
	EXPECT_EQ(c->naziv, imeA);
	glava->Brisi(1);
	glava->Brisi(1);
	Procesor *d = Unesi("D", 4);
	Procesor *e = Unesi("E", 5);
	// B went first, then C: the last given back is the first taken again.
	EXPECT_EQ(d, a);
	EXPECT_EQ(d->naziv, imeA);
	EXPECT_EQ(e, b);
	EXPECT_EQ(e->naziv, imeB);
	EXPECT_EQ(Lanac(), (Imena{"D", "E"}));
}

// A new record's name is empty, whatever its buffer held before.
TEST_F(Katalog, NoviZapisImaPraznoIme)
{
	for (int i = 0; i < 50; i++) {
		Procesor *r = glava->Dodaj();
		ASSERT_NE(r, nullptr);
		EXPECT_STREQ(r->naziv, "") << i;
		snprintf(r->naziv, Procesor::kNaziv, "%s", std::string(200, 'N').c_str());
		glava->Brisi(1);
	}
}

TEST_F(Katalog, BrisanjeNaKrajuPaDodavanje)
{
	Unesi("A", 1);
	Unesi("B", 2);
	glava->Brisi(2);
	Unesi("C", 3);
	glava->Brisi(2);
	glava->Brisi(1);
	EXPECT_EQ(glava->poslednji, glava);
	Unesi("D", 4);
	EXPECT_EQ(glava->sledeci, glava->poslednji);
	EXPECT_EQ(Lanac(), Imena{"D"});
}

// The speed listing the oracle gives for the chain as it stands.
Imena Odabir(const Procesor *glava)
{
	std::vector<int32_t> brzine;
	Imena imena, redom;
	for (const Procesor *r = glava->sledeci; r != nullptr; r = r->sledeci) {
		brzine.push_back(r->brzina);
		imena.emplace_back(r->naziv);
	}
	for (size_t i : tekst::PoBrzini(brzine))
		redom.push_back(imena[i]);
	return redom;
}

TEST_F(Katalog, PoBrziniKaoOdabirPoOdabirNaSlucajnimListama)
{
	std::mt19937 slucaj(20261222);
	// Few distinct speeds make ties; the edges sit at and just past the window.
	const int32_t ivice[] = {-2147483647 - 1, -1, 0, 1, 65534, 65535, 65536, 2147483647};
	int ime = 0;
	for (int krug = 0; krug < 200; krug++) {
		int vrsta = krug % 3;
		int dodaj = static_cast<int>(slucaj() % 120);
		for (int i = 0; i < dodaj; i++) {
			int32_t b;
			if (vrsta == 0)
				b = static_cast<int32_t>(slucaj() % 5) * 100;
			else if (vrsta == 1)
				b = ivice[slucaj() % 8];
			else
				b = static_cast<int32_t>(slucaj() % 70000) - 2000;
			Unesi("z" + std::to_string(ime++), b);
		}
		int brisi = static_cast<int>(slucaj() % 60);
		for (int i = 0; i < brisi && glava->broj > 0; i++)
			glava->Brisi(static_cast<int32_t>(slucaj() % glava->broj) + 1);
		Lanac();
		Imena ocekivano = Odabir(glava);
		ASSERT_EQ(PoBrzini(), ocekivano) << "round " << krug;
		ASSERT_EQ(PoBrzini(), ocekivano) << "round " << krug << ", listed again";
		if (glava->broj > 250)
			while (glava->broj > 50)
				glava->Brisi(1);
	}
}

// A region of the stack below the caller's frame, painted: a call made from
// the same frame afterwards overwrites it from the top down, as deep as it
// reaches.
constexpr size_t kOblast = 64 * 1024;
constexpr unsigned char kBoja = 0xa5;

// Paints the region and returns where it begins, its lowest address.
__attribute__((noinline)) uintptr_t Oboji()
{
	volatile unsigned char oblast[kOblast];
	for (size_t i = 0; i < kOblast; i++)
		oblast[i] = kBoja;
	// Through a volatile, as a number: the region is only looked at, once
	// its frame is gone, as the bytes a later call left there.
	volatile uintptr_t pocetak = reinterpret_cast<uintptr_t>(&oblast[0]);
	return pocetak;
}

// The speed listing takes little of the stack, whatever the number of
// records: its tables are in the head's storage, so that a small stack
// limit (ulimit -s 16, which the loader itself needs half of) is enough.
// Measured by painting, which the sanitizers' own frames would upset.
TEST_F(Katalog, PoBrziniMaloSteka)
{
#ifdef PROCESORI_SANITIZE
	GTEST_SKIP() << "the sanitizers lay out the stack their own way";
#endif
	for (int i = 0; i < 1000; i++)
		Unesi("s" + std::to_string(i), i);
	const volatile unsigned char *obojeno = reinterpret_cast<volatile unsigned char *>(Oboji());
	glava->PregledPoBrzini();
	size_t i = 0;
	while (i < kOblast && obojeno[i] == kBoja)
		i++;
	EXPECT_LT(kOblast - i, 4096u) << "bytes of stack below the caller";
	EXPECT_FALSE(kanal.Ispisano().empty());
}

TEST_F(Katalog, PoBrziniNaGraniciTabele)
{
	for (int i = 0; i < 1023; i++)
		Unesi("z" + std::to_string(i), i % 7);
	Imena sve = PoBrzini();
	EXPECT_EQ(sve.size(), 1023u);
	EXPECT_EQ(sve, Odabir(glava));
	Unesi("z1023", 3);
	EXPECT_EQ(PoBrzini(), Imena{});
	glava->Brisi(1024);
	EXPECT_EQ(PoBrzini(), sve);
}

// A whole dialogue on text; returns the head after the menu ended.
struct Razgovor {
	NaKonzoli kanal;
	Procesor *glava;
	explicit Razgovor(const std::string &ulaz)
	    : kanal(ulaz), glava(new Procesor(nullptr, kanal.citac))
	{
	}
	~Razgovor()
	{
		delete glava;
	}
};

struct Citanje {
	const char *ulaz;
	const char *naziv;
	int32_t brzina;
	float cena;
};

void PrintTo(const Citanje &c, std::ostream *os)
{
	*os << testing::PrintToString(std::string(c.ulaz));
}

class CitanjeOdgovora : public testing::TestWithParam<Citanje>
{
};

TEST_P(CitanjeOdgovora, CuvaSamoOnoStoJeProcitano)
{
	const Citanje &c = GetParam();
	Razgovor s(c.ulaz);
	ASSERT_EQ(s.glava->broj, 1);
	const Procesor *r = s.glava->sledeci;
	EXPECT_STREQ(r->naziv, c.naziv);
	EXPECT_EQ(r->brzina, c.brzina);
	EXPECT_EQ(r->cena, c.cena);
	EXPECT_EQ(std::signbit(r->cena), std::signbit(c.cena));
}

INSTANTIATE_TEST_SUITE_P(Tabela, CitanjeOdgovora,
                         testing::Values(Citanje{"a", "", 0, 0}, Citanje{"a A", "A", 0, 0},
                                         Citanje{"a A 3", "A", 3, 0},
                                         Citanje{"a \t\r\n A\v\f 3 4", "A", 3, 4},
                                         Citanje{"a Beta Dva 3000 5", "Beta", 0, 0}));

class CitanjeBrojeva : public testing::TestWithParam<Broj>
{
};

// The one record of a session whose entry named A was answered as b says:
// the fields hold what b says.
void ProveriZapis(const Razgovor &s, const Broj &b)
{
	ASSERT_EQ(s.glava->broj, 1);
	const Procesor *r = s.glava->sledeci;
	EXPECT_STREQ(r->naziv, "A");
	EXPECT_EQ(r->brzina, b.brzina);
	EXPECT_EQ(r->cena, b.cena);
	EXPECT_EQ(std::signbit(r->cena), std::signbit(b.cena));
}

TEST_P(CitanjeBrojeva, CuvaSamoOnoStoJeProcitano)
{
	const Broj &b = GetParam();
	ProveriZapis(Razgovor("a A " + std::string(b.odgovori) + "\nb\ne\n"), b);
}

// The same wherever the first read of the input ends among the answers'
// bytes: a number that the buffer holds whole is read there, one that runs
// to its end a byte at a time, and both give the same fields.
TEST_P(CitanjeBrojeva, IstoGdeGodSeCitanjeZavrsi)
{
	const Broj &b = GetParam();
	const std::string odgovori = b.odgovori;
	for (size_t rez = 0; rez <= odgovori.size(); rez++) {
		SCOPED_TRACE("the first read ends " + std::to_string(rez) +
		             " bytes into the answers");
		std::string ulaz = "a A ";
		ulaz += std::string(static_cast<size_t>(Konzola::kBafer) - ulaz.size() - rez, ' ');
		ProveriZapis(Razgovor(ulaz + odgovori + "\nb\ne\n"), b);
	}
}

INSTANTIATE_TEST_SUITE_P(Tabela, CitanjeBrojeva, testing::ValuesIn(kBrojevi));

TEST(DugoIme, ZadrzavaPrvih255BajtovaIOdbacujeOstatak)
{
	std::string ime(255, 'x');
	ime[0] = 'P';
	ime[254] = 'K';
	Razgovor s("a " + ime + "ostatak 42 7 a B 1 1 e");
	ASSERT_EQ(s.glava->broj, 2);
	const Procesor *r = s.glava->sledeci;
	EXPECT_EQ(std::string(r->naziv), ime);
	EXPECT_EQ(r->brzina, 42);
	EXPECT_EQ(r->cena, 7);
	EXPECT_STREQ(r->sledeci->naziv, "B");
}

// The same name wherever the first read of the input ends in it: its bytes
// are taken from each buffer as far as it holds them, the cut at 255 bytes
// backs off a character split there (the second of two two-byte ones, at
// 255 and 256), and the next answer starts after the whole word.
TEST(DugoIme, IstoGdeGodSeCitanjeZavrsi)
{
	const std::string ime = std::string(253, 'n') + "\xc5\xa1\xc5\xa1kraj";
	const std::string kept = std::string(253, 'n') + "\xc5\xa1";
	for (size_t rez = 0; rez <= ime.size() + 1; rez++) {
		SCOPED_TRACE("the first read ends " + std::to_string(rez) + " bytes into the name");
		std::string ulaz = "a ";
		ulaz += std::string(static_cast<size_t>(Konzola::kBafer) - ulaz.size() - rez, ' ');
		Razgovor s(ulaz + ime + " 42 7\ne\n");
		ASSERT_EQ(s.glava->broj, 1);
		const Procesor *r = s.glava->sledeci;
		EXPECT_EQ(std::string(r->naziv), kept);
		EXPECT_EQ(r->brzina, 42);
		EXPECT_EQ(r->cena, 7);
	}
}

TEST(DugoIme, SvakiBajtOsimRazmakaPripadaImenu)
{
	std::string ime("N\0\x01\xff\x1b[31m\xc4\x8d", 10);
	Razgovor s("a " + ime + " 1 2 e");
	ASSERT_EQ(s.glava->broj, 1);
	const Procesor *r = s.glava->sledeci;
	EXPECT_EQ(std::string(r->naziv, 10), ime);
	EXPECT_EQ(r->naziv[10], '\0');
	EXPECT_EQ(r->brzina, 1);
}

} // namespace

namespace
{

// The price reader on one token, which must convert whole.
double Cena(const std::string &token)
{
	NaKonzoli c(token);
	Citac &k = c.citac;
	double v = -1;
	EXPECT_TRUE(CitajCenu(k, v)) << token.substr(0, 80);
	EXPECT_EQ(k.konzola.Vidi(), -1) << token.substr(0, 80);
	return v;
}

// The same bits, so that -0 and 0 differ.
std::string Bitovi(double v)
{
	char b[32];
	std::snprintf(b, sizeof b, "%a", v);
	return b;
}

// The decimal digits of 5 to the power n, most significant first.
std::string PetNa(int n)
{
	std::vector<int> c{1}; // least significant first
	for (int i = 0; i < n; i++) {
		int prenos = 0;
		for (int &d : c) {
			int x = d * 5 + prenos;
			d = x % 10;
			prenos = x / 10;
		}
		if (prenos > 0)
			c.push_back(prenos);
	}
	std::string s;
	for (auto i = c.rbegin(); i != c.rend(); ++i)
		s += static_cast<char>('0' + *i);
	return s;
}

TEST(CitanjeCene, DugiZapisiDajuIstiDoubleKaoStrtod)
{
	std::mt19937 slucaj(9);
	for (int krug = 0; krug < 3000; krug++) {
		std::string t = slucaj() % 4 == 0 ? "-" : "";
		int celih = static_cast<int>(slucaj() % 1200);
		int decimala = static_cast<int>(slucaj() % 1200);
		int nula = static_cast<int>(slucaj() % 400); // zeros first, then digits
		for (int i = 0; i < celih; i++)
			t += static_cast<char>('0' + (i < nula ? 0 : slucaj() % 10));
		if (celih == 0 || slucaj() % 2 == 0) {
			t += '.';
			for (int i = 0; i < decimala; i++)
				t += static_cast<char>('0' + (i < nula ? 0 : slucaj() % 10));
		}
		if (t.find_first_of("0123456789") == std::string::npos)
			t += '7';
		if (slucaj() % 2 == 0)
			t += "e" + std::to_string(static_cast<int>(slucaj() % 1400) - 700);
		double ocekivano = std::strtod(t.c_str(), nullptr);
		if (std::isinf(ocekivano))
			continue;
		ASSERT_EQ(Bitovi(Cena(t)), Bitovi(ocekivano)) << "round " << krug << ": " << t;
	}
}

// Short prices, the ones typed every day, with up to 15 and a few more
// significant digits and exponents at and past 10 to the 22nd either way:
// the same double as strtod gives.
TEST(CitanjeCene, KratkiZapisiDajuIstiDoubleKaoStrtod)
{
	std::mt19937_64 slucaj(15);
	for (int krug = 0; krug < 20000; krug++) {
		int cifara = 1 + static_cast<int>(slucaj() % 18);
		std::string cifre;
		for (int i = 0; i < cifara; i++)
			cifre += static_cast<char>('0' + slucaj() % 10);
		size_t tacka = slucaj() % (cifre.size() + 1);
		std::string t = (slucaj() % 3 == 0 ? "-" : "") + cifre.substr(0, tacka) + "." +
		                cifre.substr(tacka);
		if (slucaj() % 2 == 0)
			t += "e" + std::to_string(static_cast<int>(slucaj() % 61) - 30);
		ASSERT_EQ(Bitovi(Cena(t)), Bitovi(std::strtod(t.c_str(), nullptr)))
		        << "round " << krug << ": " << t;
	}
	for (const char *t : {"9007199254740993", "900719925474099.3", "1e22", "1e23", "1e-22",
	                      "1e-23", "123456789012345e22", "123456789012345e-22", "0.1", "0.3",
	                      "3.4028235e38", "1.4e-45", "4.9406564584124654e-324",
	                      // one multiplication of exact doubles, rounded twice on the x87
	                      ".77667918e28"})
		EXPECT_EQ(Bitovi(Cena(t)), Bitovi(std::strtod(t, nullptr))) << t;
}

// Why the reader keeps fast_float off its fast path wherever double
// arithmetic runs wider than a double (the x87's, FLT_EVAL_METHOD 2): there
// one division of exact doubles rounds twice and misses these by one unit in
// the last place, while elsewhere it rounds once, right.  The reader gets all
// of them right on every platform.
TEST(CitanjeCene, JednoDeljenjeIspravnoSamoBezSiregRacuna)
{
	struct Primer {
		int64_t ceo;
		int stepen;
		const char *tekst;
	};
	const Primer primeri[] = {{863315413952420, 8, "863315413952420e-8"},
	                          {643120169300046, 10, "643120169300046e-10"},
	                          {624702039123374, 13, "624702039123374e-13"},
	                          {42894744920585, 16, "42894744920585e-16"},
	                          {834821674004171, 10, "834821674004171e-10"}};
	int promasenih = 0;
	for (const Primer &p : primeri) {
		volatile double ceo = static_cast<double>(p.ceo);
		volatile double deset = std::pow(10.0, p.stepen);
		double kolicnik = ceo / deset;
		double tacno = std::strtod(p.tekst, nullptr);
		promasenih += Bitovi(kolicnik) != Bitovi(tacno);
		EXPECT_EQ(Bitovi(Cena(p.tekst)), Bitovi(tacno)) << p.tekst;
	}
	if (FLT_EVAL_METHOD == 0)
		EXPECT_EQ(promasenih, 0);
	else
		EXPECT_GT(promasenih, 0);
}

TEST(CitanjeCene, NaPoloviniIzmeduDvaDoubleaOdlucujeIDalekaCifra)
{
	// 2^53 + 1 lies halfway between two doubles: even wins, unless any later
	// digit, however far out, is not zero.
	std::string pola = "9007199254740993";
	std::string nule(2000, '0');
	const char *slucajevi[] = {"", ".", "e0"};
	for (const char *rep : slucajevi) {
		std::string t = pola + rep;
		EXPECT_EQ(Cena(t), 9007199254740992.0) << t;
	}
	EXPECT_EQ(Cena(pola + "." + nule), 9007199254740992.0);
	EXPECT_EQ(Cena(pola + "." + nule + "1"), 9007199254740994.0);
	EXPECT_EQ(Cena(pola + nule + "1e-2001"), 9007199254740994.0);
	EXPECT_EQ(Cena(pola + nule + "e-2000"), 9007199254740992.0);
	EXPECT_EQ(Cena("0." + nule + pola + "e2016"), 9007199254740992.0);

	// 2^-1075 is halfway between 0 and the least subnormal: 752 digits.
	std::string cifre = PetNa(1075);
	ASSERT_EQ(cifre.size(), 752u);
	std::string najmanji = "0." + std::string(1075 - cifre.size(), '0') + cifre;
	EXPECT_EQ(Cena(najmanji), 0.0);
	EXPECT_EQ(Cena(najmanji + "00000000000000000000000000000000000000000000000001"),
	          std::numeric_limits<double>::denorm_min());
	EXPECT_EQ(Bitovi(Cena(najmanji + nule + "1")),
	          Bitovi(std::strtod((najmanji + nule + "1").c_str(), nullptr)));
}

// The decimal digits of the product of a decimal number and m.
std::string Pomnozi(const std::string &cifre, uint64_t m)
{
	std::string r;
	uint64_t prenos = 0; // below 10 m, which fits
	for (auto i = cifre.rbegin(); i != cifre.rend(); ++i) {
		prenos += static_cast<uint64_t>(*i - '0') * m;
		r += static_cast<char>('0' + static_cast<int>(prenos % 10));
		prenos /= 10;
	}
	for (; prenos > 0; prenos /= 10)
		r += static_cast<char>('0' + static_cast<int>(prenos % 10));
	return std::string(r.rbegin(), r.rend());
}

TEST(CitanjeCene, NaPoloviniSa768Cifara)
{
	// (2^53 - 1) * 2^-1075 lies halfway between the largest subnormal and the
	// least normal double, and takes 768 significant digits to write: every
	// one of them counts, and even wins.
	std::string cifre = Pomnozi(PetNa(1075), (uint64_t{1} << 53) - 1);
	ASSERT_EQ(cifre.size(), 768u);
	EXPECT_EQ(Cena(cifre + "e-1075"), std::numeric_limits<double>::min());
	std::string manje = cifre;
	manje.back() = static_cast<char>(manje.back() - 1);
	EXPECT_EQ(Cena(manje + "e-1075"), std::nextafter(std::numeric_limits<double>::min(), 0.0));
}

TEST(CitanjeCene, VanDoubleaNeuspevaIKadJeZapisOgroman)
{
	const std::string dugo = "1" + std::string(100000, '0');
	for (const std::string &t : {std::string("1e99999999999999999999999"), std::string("1e309"),
	                             dugo + "e209", "-" + dugo + "." + dugo + "e300"}) {
		NaKonzoli c(t);
		Citac &k = c.citac;
		double v = 42;
		EXPECT_FALSE(CitajCenu(k, v)) << t.substr(0, 40);
		EXPECT_EQ(v, 42);
	}
}

TEST(CitanjeCene, OgromniEksponentiISveNule)
{
	std::string nule(100000, '0');
	EXPECT_EQ(Cena("0e99999999999999999999999"), 0.0);
	EXPECT_EQ(Cena("1e-99999999999999999999999"), 0.0);
	EXPECT_EQ(Bitovi(Cena("-" + nule)), Bitovi(-0.0));
	EXPECT_EQ(Cena("0." + nule + "5e100001"), 5.0);
	EXPECT_EQ(Cena("5" + nule + "e-100000"), 5.0);
	// Zeros enough to outweigh any exponent a double has, offset by one.
	std::string mnogo(1500000, '0');
	EXPECT_EQ(Cena("0." + mnogo + "5e1500001"), 5.0);
	EXPECT_EQ(Cena("5" + mnogo + "e-1500000"), 5.0);
}

// A name read that fails leaves the buffer empty, not as it was.
TEST(CitanjeImena, NeuspeloCitanjeBriseStaroIme)
{
	char naziv[Procesor::kNaziv] = "Staro";
	NaKonzoli c(" \n\t");
	Citac &k = c.citac;
	EXPECT_FALSE(CitajNaziv(k, naziv, Procesor::kNaziv));
	EXPECT_STREQ(naziv, "");
}

// The name kept from a word, whose 256th byte on is dropped.
std::string Naziv(const std::string &rec)
{
	NaKonzoli c(rec + " ");
	Citac &k = c.citac;
	char naziv[Procesor::kNaziv];
	EXPECT_TRUE(CitajNaziv(k, naziv, Procesor::kNaziv));
	EXPECT_EQ(k.konzola.Vidi(), ' ');
	return naziv;
}

struct Rez {
	std::string rec;
	std::string naziv;
};

void PrintTo(const Rez &r, std::ostream *os)
{
	*os << r.rec.size() << " bytes: " << testing::PrintToString(r.rec.substr(0, 12)) << "...";
}

class DugoImeUtf8 : public testing::TestWithParam<Rez>
{
};

TEST_P(DugoImeUtf8, PresecaSeIspredNedovrsenogZnaka)
{
	EXPECT_EQ(Naziv(GetParam().rec), GetParam().naziv);
}

const std::string kS = "\xc5\xa0";            // Š, two bytes
const std::string kEvro = "\xe2\x82\xac";     // €, three
const std::string kLice = "\xf0\x9f\x98\x80"; // an emoji, four

INSTANTIATE_TEST_SUITE_P(
        Tabela, DugoImeUtf8,
        testing::Values(
                // The 255 bytes end with the lead byte of the 128th Š.
                Rez{tekst::Ponovi(kS, 200), tekst::Ponovi(kS, 127)},
                // They end with whole characters: kept as they are.
                Rez{"x" + tekst::Ponovi(kS, 200), "x" + tekst::Ponovi(kS, 127)},
                Rez{tekst::Ponovi(kEvro, 100), tekst::Ponovi(kEvro, 85)},
                Rez{"x" + tekst::Ponovi(kEvro, 100), "x" + tekst::Ponovi(kEvro, 84)},
                Rez{"xy" + tekst::Ponovi(kEvro, 100), "xy" + tekst::Ponovi(kEvro, 84)},
                Rez{"xyz" + tekst::Ponovi(kLice, 70), "xyz" + tekst::Ponovi(kLice, 63)},
                Rez{"xy" + tekst::Ponovi(kLice, 70), "xy" + tekst::Ponovi(kLice, 63)},
                Rez{"x" + tekst::Ponovi(kLice, 70), "x" + tekst::Ponovi(kLice, 63)},
                Rez{tekst::Ponovi(kLice, 70), tekst::Ponovi(kLice, 63)},
                // A character that ends right at the cut is whole, whatever
                // follows it.
                Rez{std::string(253, 'x') + "\xc5\xa0\x80", std::string(253, 'x') + "\xc5\xa0"},
                Rez{std::string(252, 'x') + "\xe2\x82\xac\x80",
                    std::string(252, 'x') + "\xe2\x82\xac"},
                Rez{std::string(251, 'x') + "\xf0\x9f\x98\x80\x80",
                    std::string(251, 'x') + "\xf0\x9f\x98\x80"},
                // BF continues a character too; a NUL byte past the cut
                // continues none, whatever comes after it.
                Rez{std::string(253, 'x') + "\xe2\xbf\x80", std::string(253, 'x')},
                // C0 and E0 lead as the other two- and three-byte patterns
                // do, well-formed or not.
                Rez{std::string(254, 'x') + "\xc0\x80", std::string(254, 'x')},
                Rez{std::string(253, 'x') + "\xe0\x80\x80", std::string(253, 'x')},
                Rez{std::string(254, 'x') + "\xc5" + std::string(1, '\0') + "\x80",
                    std::string(254, 'x') + "\xc5"},
                // Not UTF-8, or not split: the first 255 bytes.
                Rez{std::string(254, 'x') + "\xff\x80", std::string(254, 'x') + "\xff"},
                Rez{std::string(254, 'x') + "\x80\x80", std::string(254, 'x') + "\x80"},
                Rez{std::string(254, 'x') + "\xc5" + "x", std::string(254, 'x') + "\xc5"},
                Rez{std::string(251, 'x') + "\x80\x80\x80\x80\x80",
                    std::string(251, 'x') + "\x80\x80\x80\x80"},
                // Each bound of the ranges: a lead byte after the cut is
                // no continuation; E0 and F4 lead three and four bytes, DF
                // two; 80 and BF continue.
                Rez{std::string(254, 'x') + "\xc5\xc5\xa0", std::string(254, 'x') + "\xc5"},
                Rez{"x" + tekst::Ponovi("\xe2\x80\x80", 100),
                    "x" + tekst::Ponovi("\xe2\x80\x80", 84)},
                Rez{"x" + tekst::Ponovi("\xf4\x80\x80\x80", 70),
                    "x" + tekst::Ponovi("\xf4\x80\x80\x80", 63)},
                Rez{"x" + tekst::Ponovi("\xe0\xa4\x85", 100),
                    "x" + tekst::Ponovi("\xe0\xa4\x85", 84)},
                Rez{tekst::Ponovi("\xdf\xbf", 200), tekst::Ponovi("\xdf\xbf", 127)},
                Rez{std::string(254, 'x') + "\xc5\xa0x", std::string(254, 'x')},
                // Words of 255 bytes or fewer are stored as typed.
                Rez{std::string(254, 'x') + "\xc5", std::string(254, 'x') + "\xc5"},
                Rez{"x\xe2\x82", "x\xe2\x82"}));

} // namespace

namespace
{

// What the program writes for the price c.
std::string TekstCene(float c)
{
	char tekst[kTekstCene];
	size_t n = ZapisiCenu(tekst, c);
	EXPECT_EQ(std::strlen(tekst), n);
	return std::string(tekst, n);
}

struct Oblik {
	float cena;
	const char *tekst;
};

void PrintTo(const Oblik &o, std::ostream *os)
{
	*os << o.tekst;
}

class OblikCene : public testing::TestWithParam<Oblik>
{
};

TEST_P(OblikCene, KaoPrintfG)
{
	EXPECT_EQ(TekstCene(GetParam().cena), GetParam().tekst);
	// And so does the oracle of the other tests.
	EXPECT_EQ(tekst::Cena(GetParam().cena), GetParam().tekst);
}

INSTANTIATE_TEST_SUITE_P(
        Tabela, OblikCene,
        testing::Values(
                Oblik{0.0f, "0"}, Oblik{-0.0f, "-0"}, Oblik{150, "150"}, Oblik{99.5f, "99.5"},
                Oblik{99.99f, "99.99"}, Oblik{0.5f, "0.5"}, Oblik{12345.67f, "12345.7"},
                Oblik{123456, "123456"}, Oblik{1234567, "1.23457e+006"},
                Oblik{-1234567, "-1.23457e+006"}, Oblik{1e-5f, "1e-005"}, Oblik{0.0001f, "0.0001"},
                Oblik{0.00012345678f, "0.000123457"}, Oblik{-0.00012345678f, "-0.000123457"},
                // The switch at 1e-4: 9.999995e-5 rounds up to 0.0001.
                Oblik{9.99999e-5f, "9.99999e-005"}, Oblik{9.999996e-5f, "0.0001"},
                // And at 1e6: 999999.5 is a tie, which goes to the even 1e+006.
                Oblik{999999, "999999"}, Oblik{999999.4375f, "999999"}, Oblik{999999.5f, "1e+006"},
                Oblik{999999.5625f, "1e+006"}, Oblik{999999.75f, "1e+006"},
                Oblik{9999995, "1e+007"}, Oblik{1e10f, "1e+010"},
                // Exact ties go to the even sixth digit, either way.
                Oblik{1234565, "1.23456e+006"}, Oblik{1234575, "1.23458e+006"},
                Oblik{0.001953125f, "0.00195312"}, Oblik{0.005859375f, "0.00585938"},
                // A five, then zeros past the eighth digit, then a digit
                // that is not 0: no tie, so up, from an even sixth digit too.
                Oblik{500214500000006144.0f, "5.00215e+017"},
                Oblik{6.71444500000006883055903017520904541015625e-9f, "6.71445e-009"},
                Oblik{3.5558350000000058484489977856e28f, "3.55584e+028"},
                Oblik{3.4028235e38f, "3.40282e+038"}, Oblik{-3.4028235e38f, "-3.40282e+038"},
                Oblik{1.17549435e-38f, "1.17549e-038"}, Oblik{1.4e-45f, "1.4013e-045"},
                Oblik{HUGE_VALF, "inf"}, Oblik{-HUGE_VALF, "-inf"}),
        [](const testing::TestParamInfo<Oblik> &i) { return std::to_string(i.index); });

// Next to every power of ten a float can hold, from the smallest normal one up:
// the float just below 9.999995 times 10 to e still writes 9.99999, the one
// just above it rounds up to 1 times 10 to e + 1; and the powers themselves,
// and the floats right next to them.
TEST(OblikCene, OkoSvakogStepenaDeset)
{
	for (int e = -38; e <= 37; e++) {
		SCOPED_TRACE("10 to " + std::to_string(e));
		double granica = std::strtod(("9.999995e" + std::to_string(e)).c_str(), nullptr);
		float ispod = static_cast<float>(granica);
		if (static_cast<double>(ispod) >= granica)
			ispod = std::nextafter(ispod, 0.0f);
		float iznad = std::nextafter(ispod, HUGE_VALF);
		EXPECT_EQ(TekstCene(ispod), tekst::PoPravilu("999999", e));
		EXPECT_EQ(TekstCene(iznad), tekst::PoPravilu("100000", e + 1));
		EXPECT_EQ(TekstCene(-iznad), "-" + tekst::PoPravilu("100000", e + 1));
		if (e >= -37) {
			float stepen = std::strtof(("1e" + std::to_string(e)).c_str(), nullptr);
			EXPECT_EQ(TekstCene(stepen), tekst::PoPravilu("100000", e));
			EXPECT_EQ(TekstCene(std::nextafter(stepen, 0.0f)),
			          tekst::PoPravilu("100000", e));
			EXPECT_EQ(TekstCene(std::nextafter(stepen, HUGE_VALF)),
			          tekst::PoPravilu("100000", e));
		}
	}
}

// Next to every power of ten a float can be near, from 10 to the -45th up, and
// across the binade it begins, subnormal or not: at 1, 1.01, 1.1, 1.3, 1.6,
// 1.99 and 9.999995 times it, and the floats three steps either way; as the
// C library writes them.
TEST(OblikCene, PrekoSvakogStepenaDesetKaoBiblioteka)
{
	for (int e = -45; e <= 38; e++) {
		for (const char *puta : {"1", "1.01", "1.1", "1.3", "1.6", "1.99", "9.999995"}) {
			std::string broj = std::string(puta) + "e" + std::to_string(e);
			float c = std::strtof(broj.c_str(), nullptr);
			float dole = c, gore = c;
			for (int i = 0; i < 4; i++) {
				SCOPED_TRACE(broj + ", step " + std::to_string(i));
				if (dole > 0) {
					EXPECT_EQ(TekstCene(dole), tekst::Cena(dole));
				}
				if (!std::isinf(gore)) {
					EXPECT_EQ(TekstCene(gore), tekst::Cena(gore));
				}
				dole = std::nextafter(dole, 0.0f);
				gore = std::nextafter(gore, HUGE_VALF);
			}
		}
	}
}

// Every float that is a tie at six digits exactly: a value D times 10 to q,
// D of seven digits ending in 5.  Only q from -10 to 1 can be a float's exact
// value: past 1 the digits outgrow 24 bits, and below -10 no D of seven
// digits is a multiple of 5 to -q.  Each rounds to the even sixth digit, as
// the C library rounds it; their exact digits decide, in every length of a
// float's exact value that a tie has.
TEST(OblikCene, SvakaTacnaPolovina)
{
	long proverenih = 0, razlika = 0;
	std::string prva;
	for (int q = -10; q <= 1; q++) {
		uint32_t pet = 1;
		for (int i = 0; i < -q; i++)
			pet *= 5;
		for (uint32_t d = 1000005; d <= 9999995; d += 10) {
			float c = 0;
			if (q == 1 && d * 5 >= (uint32_t{1} << 24))
				break;
			if (q >= 0)
				c = static_cast<float>(q == 1 ? d * 10 : d);
			else if (d % pet == 0)
				c = std::ldexp(static_cast<float>(d / pet), q);
			else
				continue;
			proverenih++;
			std::string t = TekstCene(c), ocekivano = tekst::Cena(c);
			if (t != ocekivano && razlika++ == 0)
				prva = std::to_string(d) + "e" + std::to_string(q) + ": " + t +
				       ", not " + ocekivano;
		}
	}
	EXPECT_EQ(razlika, 0) << "the first: " << prva;
	EXPECT_GT(proverenih, 300000);
}

// What the console's Zavrsi writes to standard error, caught in a file in
// memory, and the status it returns.
struct Zavrsetak {
	std::string greske;
	int status;
};

Zavrsetak Uhvati(Konzola &k, std::string_view razlog)
{
	int greske = memfd_create("greske", 0), stara = dup(2);
	dup2(greske, 2);
	int status = k.Zavrsi(razlog);
	dup2(stara, 2);
	close(stara);
	std::string s(4096, '\0');
	ssize_t n = pread(greske, &s[0], s.size(), 0);
	s.resize(n > 0 ? static_cast<size_t>(n) : 0);
	close(greske);
	return {s, status};
}

// The same at the end of a dialogue of the readers of c, which give the reason.
Zavrsetak Uhvati(NaKonzoli &c)
{
	return Uhvati(c.konzola, c.citac.Razlog());
}

// Input that ends where an answer would begin, after whitespace or at once,
// ends the dialogue naming that answer; at the menu it is the dialogue's
// normal end.
TEST(KrajUlaza, PrePocetkaOdgovoraImenujeOdgovor)
{
	for (const char *ulaz : {"", " \n\t"}) {
		SCOPED_TRACE(testing::PrintToString(std::string(ulaz)));
		int32_t broj = 5;
		double cena = 5;
		char naziv[8] = "staro";
		char izbor = 'x';
		{
			NaKonzoli c(ulaz);
			EXPECT_FALSE(CitajCeo(c.citac, broj, Vrsta::brzina));
			Zavrsetak k = Uhvati(c);
			EXPECT_EQ(k.greske, "procesori: input ended before the speed\n");
			EXPECT_EQ(k.status, 1);
		}
		{
			NaKonzoli c(ulaz);
			EXPECT_FALSE(CitajCenu(c.citac, cena));
			EXPECT_EQ(Uhvati(c).greske, "procesori: input ended before the price\n");
		}
		{
			NaKonzoli c(ulaz);
			EXPECT_FALSE(CitajNaziv(c.citac, naziv, sizeof naziv));
			EXPECT_STREQ(naziv, "");
			EXPECT_EQ(Uhvati(c).greske, "procesori: input ended before the name\n");
		}
		{
			NaKonzoli c(ulaz);
			EXPECT_FALSE(CitajIzbor(c.citac, izbor));
			// The dialogue ended there: a reader after it reads nothing
			// and gives no reason.
			EXPECT_FALSE(CitajCeo(c.citac, broj, Vrsta::brzina));
			Zavrsetak k = Uhvati(c);
			EXPECT_EQ(k.greske, "");
			EXPECT_EQ(k.status, 0);
		}
		EXPECT_EQ(broj, 5);
		EXPECT_EQ(cena, 5);
		EXPECT_EQ(izbor, 'x');
	}
}

// Once an answer did not read, no later reader reads, and the reason given
// is the first one's.
TEST(KrajUlaza, PrviRazlogOstaje)
{
	NaKonzoli c("x 7 8");
	int32_t broj = 0;
	double cena = 0;
	EXPECT_FALSE(CitajCeo(c.citac, broj, Vrsta::brzina));
	EXPECT_FALSE(CitajCeo(c.citac, broj, Vrsta::redniBroj));
	EXPECT_FALSE(CitajCenu(c.citac, cena));
	c.citac.Pala("something else", 14);
	EXPECT_EQ(broj, 0);
	Zavrsetak k = Uhvati(c);
	EXPECT_EQ(k.greske,
	          "procesori: the speed \"x\" is not a whole number; the dialogue ends\n");
	EXPECT_EQ(k.status, 1);
	// Input is left at the word that failed: nothing of it was taken.
	EXPECT_EQ(c.Procitano(), 0);
}

// When failures meet, the one line names the first of: a write that failed
// (the output is lost), storage that ran out, a read that failed, an answer
// that did not read.
struct Susret {
	bool pisanje, memorija, citanje, razlog;
	const char *greske;
};

class SusretGresaka : public testing::TestWithParam<Susret>
{
};

TEST_P(SusretGresaka, PrvaPoRedu)
{
	const Susret &s = GetParam();
	int ulaz = s.citanje ? open("/", O_RDONLY | O_DIRECTORY) : memfd_create("ulaz", 0);
	int izlaz = s.pisanje ? open("/dev/full", O_WRONLY) : memfd_create("izlaz", 0);
	ASSERT_GE(ulaz, 0);
	ASSERT_GE(izlaz, 0);
	{
		Konzola k(ulaz, izlaz);
		if (s.razlog)
			k.Pala();
		k.Pisi("red\n");
		EXPECT_EQ(k.Vidi(), -1); // a read error, or the end of the empty input
		if (s.memorija)
			k.NemaMemorije();
		Zavrsetak kraj = Uhvati(k, s.razlog ? "the speed \"x\" is not a whole number" : "");
		EXPECT_EQ(kraj.greske, s.greske);
		EXPECT_EQ(kraj.status, *s.greske == '\0' ? 0 : 1);
	}
	close(ulaz);
	close(izlaz);
}

constexpr const char *kPisanje = "procesori: write error: No space left on device\n";
constexpr const char *kMemorija = "procesori: memory exhausted\n";
constexpr const char *kCitanje = "procesori: read error: Is a directory\n";
constexpr const char *kRazlog = "procesori: the speed \"x\" is not a whole number\n";

INSTANTIATE_TEST_SUITE_P(Tabela, SusretGresaka,
                         testing::Values(Susret{true, true, true, true, kPisanje},
                                         Susret{true, false, true, false, kPisanje},
                                         Susret{true, true, false, false, kPisanje},
                                         Susret{true, false, false, true, kPisanje},
                                         Susret{false, true, true, true, kMemorija},
                                         Susret{false, true, false, true, kMemorija},
                                         Susret{false, false, true, true, kCitanje},
                                         Susret{false, false, false, true, kRazlog},
                                         Susret{false, false, false, false, ""}));

// Text filled past its end keeps the buffer's first bytes, all but the one
// kept for the newline; a number that no longer fits is dropped whole, and
// nothing is added after the newline.
TEST(Red, PunRedCuvaMestoZaKrajReda)
{
	constexpr size_t kMesta = 64;
	char tekst[kMesta + 1];
	std::memset(tekst, '#', sizeof tekst);
	std::string dugo(100, 'x');
	Red red(tekst);
	red.Nadovezi({dugo.data(), kMesta - 3}).Ceo(1234);
	EXPECT_EQ(red.Duzina(), kMesta - 3);
	red.Ceo(-12).Nadovezi(dugo).Ceo(5);
	EXPECT_EQ(red.Duzina(), kMesta);
	red.KrajReda().KrajReda().Nadovezi("y").Ceo(0);
	EXPECT_EQ(std::string(red.Pocetak(), red.Duzina()), std::string(kMesta - 3, 'x') + "-12\n");
	EXPECT_EQ(red.Pocetak(), tekst);

	// Short of its end, the newline follows the text.
	char kratak[8];
	Red mali(kratak);
	mali.Nadovezi("ab").Ceo(-7).KrajReda();
	EXPECT_EQ(std::string(mali.Pocetak(), mali.Duzina()), "ab-7\n");
}

// Two pages, the second of which cannot be touched: a byte read or written
// past the end of the first ends the test with a fault.
struct DoZida {
	char *strana = nullptr;
	DoZida()
	{
		void *p = mmap(nullptr, 2 * 4096, PROT_READ | PROT_WRITE,
		               MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
		if (p != MAP_FAILED &&
		    mprotect(static_cast<char *>(p) + 4096, 4096, PROT_NONE) == 0)
			strana = static_cast<char *>(p);
	}
	~DoZida()
	{
		if (strana != nullptr)
			munmap(strana, 2 * 4096);
	}
	// The last n bytes before the wall.
	char *Kraj(size_t n)
	{
		return strana + 4096 - n;
	}
};

// A text in a buffer of any size, the buffer's last byte against a wall, is
// appended whole, to a line whose own end is against a wall too: the blocks
// of the copy read nothing past the buffer and write nothing past the line.
TEST(Red, NadoveziDoNuleNePrelaziBafer)
{
	DoZida izvor, cilj;
	ASSERT_NE(izvor.strana, nullptr);
	ASSERT_NE(cilj.strana, nullptr);
	constexpr size_t kRed = 64;
	for (size_t velicina = 1; velicina <= 48; velicina++) {
		for (size_t duzina = 0; duzina < velicina; duzina++) {
			SCOPED_TRACE(std::to_string(duzina) + " bytes in a buffer of " +
			             std::to_string(velicina));
			char *bafer = izvor.Kraj(velicina);
			std::memset(bafer, 'z', velicina);
			for (size_t i = 0; i < duzina; i++)
				bafer[i] = static_cast<char>('a' + i % 26);
			bafer[duzina] = '\0';
			auto &tekst = *reinterpret_cast<char(*)[kRed]>(cilj.Kraj(kRed));
			Red red(tekst);
			red.Nadovezi(std::string(kRed - 1 - duzina, '.'));
			red.NadoveziDoNule(bafer, velicina).KrajReda();
			EXPECT_EQ(std::string(red.Pocetak(), red.Duzina()),
			          std::string(kRed - 1 - duzina, '.') + std::string(bafer, duzina) +
			                  "\n");
		}
	}
}

// What does not fit of such a text is cut, and the newline still goes in.
TEST(Red, NadoveziDoNuleSeceStoNeStaje)
{
	char ime[40] = "abcdefghijklmnopqrstuvwxyz0123456789";
	char kratak[20];
	Red red(kratak);
	red.Nadovezi("NO: ").NadoveziDoNule(ime, sizeof ime).KrajReda();
	EXPECT_EQ(std::string(red.Pocetak(), red.Duzina()), "NO: abcdefghijklmno\n");
}

// Slots of one chunk lie side by side, and no more of them than the chunk's
// bytes hold; a slot given back is the next one handed out; every slot is
// aligned for any object and none is handed out twice.
TEST(Bazen, SlotoviStajuUKomad)
{
	for (size_t velicina : {size_t{1}, size_t{96}, size_t{256}, size_t{1000}}) {
		SCOPED_TRACE("slots of " + std::to_string(velicina) + " bytes");
		Bazen b(velicina);
		const size_t korak = (velicina + alignof(std::max_align_t) - 1) /
		                     alignof(std::max_align_t) * alignof(std::max_align_t);
		std::vector<char *> dati;
		size_t niz = 1, najduzi = 0, komada = 1;
		for (size_t i = 0; i < 2 * Bazen::kKomad / korak + 10; i++) {
			char *p = static_cast<char *>(b.Zauzmi());
			ASSERT_NE(p, nullptr);
			EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(std::max_align_t), 0u);
			if (!dati.empty() && p == dati.back() + korak) {
				niz++;
			} else if (!dati.empty()) {
				komada++;
				niz = 1;
			}
			najduzi = std::max(najduzi, niz);
			dati.push_back(p);
		}
		EXPECT_LE(najduzi * korak, Bazen::kKomad);
		EXPECT_GE(najduzi * korak, Bazen::kKomad - korak - 64) << "a chunk is used up";
		EXPECT_GT(komada, 1u);
		std::vector<char *> redom = dati;
		std::sort(redom.begin(), redom.end());
		EXPECT_EQ(std::adjacent_find(redom.begin(), redom.end()), redom.end());
		b.Oslobodi(dati[7]);
		b.Oslobodi(dati[3]);
		EXPECT_EQ(b.Zauzmi(), dati[3]);
		EXPECT_EQ(b.Zauzmi(), dati[7]);
		EXPECT_NE(b.Zauzmi(), dati[7]);
	}
}

// A record's price and its text are set together, and the listing writes
// the text.
TEST_F(Katalog, CenaIspisujeSvojTekst)
{
	Procesor *r = Unesi("A", 1);
	glava->Ispisi(0);
	EXPECT_EQ(kanal.Ispisano(), tekst::RedZapisa(1, "A", 1, "0"));
	r->PostaviCenu(1234567);
	EXPECT_EQ(r->cena, 1234567);
	glava->Ispisi(0);
	EXPECT_EQ(kanal.Ispisano(), tekst::RedZapisa(1, "A", 1, "1.23457e+006"));
}

} // namespace
