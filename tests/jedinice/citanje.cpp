// citanje.cpp: unit tests of src/citanje: the readers of the answers, alone
// and through the menu, and the reason given when one does not read.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "brojevi.h"
#include "citanje.h"
#include "kanal.h"
#include "procesor.h"
#include "tekstovi.h"

namespace
{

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

TEST(DugoIme, ZadrzavaNajduzePocetakIOdbacujeOstatak)
{
	std::string ime(tekst::kNajduziNaziv, 'x');
	ime.front() = 'P';
	ime.back() = 'K';
	Razgovor s("a " + ime + "ostatak 42 7 a B 1 1 e");
	ASSERT_EQ(s.glava->broj, 2);
	const Procesor *r = s.glava->sledeci;
	EXPECT_EQ(std::string(r->naziv), ime);
	EXPECT_EQ(r->brzina, 42);
	EXPECT_EQ(r->cena, 7);
	EXPECT_STREQ(r->sledeci->naziv, "B");
}

// The same name wherever the first read of the input ends in it: its bytes
// are taken from each buffer as far as it holds them, the cut after the
// longest name backs off a character split there (the second of two
// two-byte ones, at the last byte kept and the first cut), and the next
// answer starts after the whole word.
TEST(DugoIme, IstoGdeGodSeCitanjeZavrsi)
{
	const std::string ime = std::string(tekst::kNajduziNaziv - 2, 'n') + "\xc5\xa1\xc5\xa1kraj";
	const std::string kept = std::string(tekst::kNajduziNaziv - 2, 'n') + "\xc5\xa1";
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

// The price reader on one token, which must convert whole.
double ProcitajCenu(const std::string &token)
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
		ASSERT_EQ(Bitovi(ProcitajCenu(t)), Bitovi(ocekivano))
		        << "round " << krug << ": " << t;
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
		ASSERT_EQ(Bitovi(ProcitajCenu(t)), Bitovi(std::strtod(t.c_str(), nullptr)))
		        << "round " << krug << ": " << t;
	}
	for (const char *t : {"9007199254740993", "900719925474099.3", "1e22", "1e23", "1e-22",
	                      "1e-23", "123456789012345e22", "123456789012345e-22", "0.1", "0.3",
	                      "3.4028235e38", "1.4e-45", "4.9406564584124654e-324",
	                      // one multiplication of exact doubles, rounded twice on the x87
	                      ".77667918e28"})
		EXPECT_EQ(Bitovi(ProcitajCenu(t)), Bitovi(std::strtod(t, nullptr))) << t;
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
		EXPECT_EQ(Bitovi(ProcitajCenu(p.tekst)), Bitovi(tacno)) << p.tekst;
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
		EXPECT_EQ(ProcitajCenu(t), 9007199254740992.0) << t;
	}
	EXPECT_EQ(ProcitajCenu(pola + "." + nule), 9007199254740992.0);
	EXPECT_EQ(ProcitajCenu(pola + "." + nule + "1"), 9007199254740994.0);
	EXPECT_EQ(ProcitajCenu(pola + nule + "1e-2001"), 9007199254740994.0);
	EXPECT_EQ(ProcitajCenu(pola + nule + "e-2000"), 9007199254740992.0);
	EXPECT_EQ(ProcitajCenu("0." + nule + pola + "e2016"), 9007199254740992.0);

	// 2^-1075 is halfway between 0 and the least subnormal: 752 digits.
	std::string cifre = PetNa(1075);
	ASSERT_EQ(cifre.size(), 752u);
	std::string najmanji = "0." + std::string(1075 - cifre.size(), '0') + cifre;
	EXPECT_EQ(ProcitajCenu(najmanji), 0.0);
	EXPECT_EQ(ProcitajCenu(najmanji + "00000000000000000000000000000000000000000000000001"),
	          std::numeric_limits<double>::denorm_min());
	EXPECT_EQ(Bitovi(ProcitajCenu(najmanji + nule + "1")),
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
	EXPECT_EQ(ProcitajCenu(cifre + "e-1075"), std::numeric_limits<double>::min());
	std::string manje = cifre;
	manje.back() = static_cast<char>(manje.back() - 1);
	EXPECT_EQ(ProcitajCenu(manje + "e-1075"),
	          std::nextafter(std::numeric_limits<double>::min(), 0.0));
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
	EXPECT_EQ(ProcitajCenu("0e99999999999999999999999"), 0.0);
	EXPECT_EQ(ProcitajCenu("1e-99999999999999999999999"), 0.0);
	EXPECT_EQ(Bitovi(ProcitajCenu("-" + nule)), Bitovi(-0.0));
	EXPECT_EQ(ProcitajCenu("0." + nule + "5e100001"), 5.0);
	EXPECT_EQ(ProcitajCenu("5" + nule + "e-100000"), 5.0);
	// Zeros enough to outweigh any exponent a double has, offset by one.
	std::string mnogo(1500000, '0');
	EXPECT_EQ(ProcitajCenu("0." + mnogo + "5e1500001"), 5.0);
	EXPECT_EQ(ProcitajCenu("5" + mnogo + "e-1500000"), 5.0);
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

// A buffer of any size keeps what fits of the word, a byte too few for a
// character included: the cut looks back no further than the buffer's start.
TEST(CitanjeImena, MaliBafer)
{
	const struct {
		size_t velicina;
		const char *rec, *naziv;
	} slucajevi[] = {{1, "\x80\x80\x80 ", ""},
	                 {2, "\x80\x80\x80 ", "\x80"},
	                 {3, "\x80\x80\x80 ", "\x80\x80"},
	                 {3, "a\xc5\xa0 ", "a"}};
	for (const auto &s : slucajevi) {
		SCOPED_TRACE(s.velicina);
		NaKonzoli c(s.rec);
		char naziv[4] = "xyz";
		EXPECT_TRUE(CitajNaziv(c.citac, naziv, s.velicina));
		EXPECT_STREQ(naziv, s.naziv);
		EXPECT_EQ(c.konzola.Vidi(), ' ');
	}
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

// x's up to k bytes before the cut, then the bytes given.
std::string PredRez(size_t k, const std::string &dalje)
{
	return std::string(tekst::kNajduziNaziv - k, 'x') + dalje;
}

// After pocetak, the character c over and over, past the cut: what is kept
// is pocetak and as many whole c as fit before the cut.
Rez Ponavljanje(const std::string &pocetak, const std::string &c)
{
	return {pocetak + tekst::Ponovi(c, tekst::kNajduziNaziv),
	        pocetak + tekst::Ponovi(c, (tekst::kNajduziNaziv - pocetak.size()) / c.size())};
}

INSTANTIATE_TEST_SUITE_P(
        Tabela, DugoImeUtf8,
        testing::Values(
                // The cut falls inside a character, or after a whole one,
                // after no byte, one, two or three before them.
                Ponavljanje("", kS), Ponavljanje("x", kS), Ponavljanje("", kEvro),
                Ponavljanje("x", kEvro), Ponavljanje("xy", kEvro), Ponavljanje("xyz", kLice),
                Ponavljanje("xy", kLice), Ponavljanje("x", kLice), Ponavljanje("", kLice),
                // A character that ends right at the cut is whole, whatever
                // follows it.
                Rez{PredRez(2, "\xc5\xa0\x80"), PredRez(2, "\xc5\xa0")},
                Rez{PredRez(3, "\xe2\x82\xac\x80"), PredRez(3, "\xe2\x82\xac")},
                Rez{PredRez(4, "\xf0\x9f\x98\x80\x80"), PredRez(4, "\xf0\x9f\x98\x80")},
                // BF continues a character too; a NUL byte past the cut
                // continues none, whatever comes after it.
                Rez{PredRez(2, "\xe2\xbf\x80"), PredRez(2, "")},
                // C0 and E0 lead as the other two- and three-byte patterns
                // do, well-formed or not.
                Rez{PredRez(1, "\xc0\x80"), PredRez(1, "")},
                Rez{PredRez(2, "\xe0\x80\x80"), PredRez(2, "")},
                Rez{PredRez(1, "\xc5" + std::string(1, '\0') + "\x80"), PredRez(1, "\xc5")},
                // Not UTF-8, or not split: as many bytes as a name holds.
                Rez{PredRez(1, "\xff\x80"), PredRez(1, "\xff")},
                Rez{PredRez(1, "\x80\x80"), PredRez(1, "\x80")},
                Rez{PredRez(1, "\xc5x"), PredRez(1, "\xc5")},
                Rez{PredRez(4, "\x80\x80\x80\x80\x80"), PredRez(4, "\x80\x80\x80\x80")},
                // Each bound of the ranges: a lead byte after the cut is
                // no continuation; E0 and F4 lead three and four bytes, DF
                // two; 80 and BF continue.
                Rez{PredRez(1, "\xc5\xc5\xa0"), PredRez(1, "\xc5")},
                Ponavljanje("x", "\xe2\x80\x80"), Ponavljanje("x", "\xf4\x80\x80\x80"),
                Ponavljanje("x", "\xe0\xa4\x85"), Ponavljanje("", "\xdf\xbf"),
                Rez{PredRez(1, "\xc5\xa0x"), PredRez(1, "")},
                // EF and F7 are the last to lead three and four bytes.
                Rez{PredRez(1, "\xef\xbf\xbf"), PredRez(1, "")},
                Rez{PredRez(3, "\xf7\xbf\xbf\xbf"), PredRez(3, "")},
                // Words no longer than a name may be are stored as typed.
                Rez{PredRez(1, "\xc5"), PredRez(1, "\xc5")}, Rez{"x\xe2\x82", "x\xe2\x82"}));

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
			EXPECT_EQ(k.greske, tekst::KrajPre("speed"));
			EXPECT_EQ(k.status, 1);
		}
		{
			NaKonzoli c(ulaz);
			EXPECT_FALSE(CitajCenu(c.citac, cena));
			EXPECT_EQ(Uhvati(c).greske, tekst::KrajPre("price"));
		}
		{
			NaKonzoli c(ulaz);
			EXPECT_FALSE(CitajNaziv(c.citac, naziv, sizeof naziv));
			EXPECT_STREQ(naziv, "");
			EXPECT_EQ(Uhvati(c).greske, tekst::KrajPre("name"));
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
	EXPECT_EQ(k.greske, tekst::LosOdgovor("speed", "x", tekst::kNijeCeo));
	EXPECT_EQ(k.status, 1);
	// Input is left at the word that failed: nothing of it was taken.
	EXPECT_EQ(c.Procitano(), 0);
}

// Every kind of answer that reads is kept as the last one, the price too: a
// word that fails right after it quotes it, alone and with the word.
TEST(PoslednjiOdgovor, SvakaVrstaSeCuva)
{
	struct Slucaj {
		const char *ulaz;
		std::string greske;
	};
	const Slucaj slucajevi[] = {
	        {"2.5x", tekst::LosOdgovor("speed", "x", tekst::kNijeCeo,
	                                   tekst::Uzeto("price", "2.5", "2.5x"))},
	        {"-7x", tekst::LosOdgovor("speed", "x", tekst::kNijeCeo,
	                                  tekst::Uzeto("speed", "-7", "-7x"))},
	        {"2.5 x", tekst::LosOdgovor("speed", "x", tekst::kNijeCeo)},
	};
	for (const Slucaj &s : slucajevi) {
		SCOPED_TRACE(s.ulaz);
		NaKonzoli c(s.ulaz);
		double cena = 0;
		int32_t broj = 0;
		if (s.ulaz[0] == '-')
			EXPECT_TRUE(CitajCeo(c.citac, broj, Vrsta::brzina));
		else
			EXPECT_TRUE(CitajCenu(c.citac, cena));
		EXPECT_FALSE(CitajCeo(c.citac, broj, Vrsta::brzina));
		EXPECT_EQ(Uhvati(c).greske, s.greske);
	}
}

} // namespace
