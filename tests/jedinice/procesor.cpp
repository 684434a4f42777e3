// procesor.cpp: unit tests of src/procesor: the chain of records, its links
// and deletions, the two listings and the menu, driven through the class.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bazen.h"
#include "kanal.h"
#include "lanac.h"
#include "procesor.h"
#include "tekstovi.h"

// The allocation form the program asks for, over malloc as the runtime's own
// is, so that its delete frees what it gives; it fails while odbij is set.
// Not under the sanitizers, whose runtime brings allocation functions of its
// own, which this one would be mixed with.
namespace
{
bool odbij = false;
}
#ifndef PROCESORI_SANITIZE
void *operator new(std::size_t n, const std::nothrow_t &) noexcept
{
	return odbij ? nullptr : std::malloc(n == 0 ? 1 : n);
}
#endif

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
	std::vector<std::string> ImenaPoBrzini()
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

// Two given back at once: the slot taken first holds the free list's link to
// the other, which no name may show.
TEST_F(Katalog, NoviZapisPosleDvaBrisanjaImaPraznoIme)
{
	Unesi("Alfa", 1);
	Unesi("Beta", 2);
	glava->Brisi(1);
	glava->Brisi(1);
	Procesor *a = glava->Dodaj();
	Procesor *b = glava->Dodaj();
	ASSERT_NE(a, nullptr);
	ASSERT_NE(b, nullptr);
	EXPECT_STREQ(a->naziv, "");
	EXPECT_STREQ(b->naziv, "");
	EXPECT_EQ(Lanac(), (Imena{"", ""}));
}

// A deletion walks to its position from the nearest of the first record, the
// last and the record where the previous deletion was: the steps each takes
// in a chain of 1,000, and the chain it leaves.
TEST_F(Katalog, BrisanjeIdeOdNajblizegPoznatog)
{
	Imena imena;
	for (int i = 1; i <= 1000; i++) {
		Unesi(std::to_string(i), i);
		imena.push_back(std::to_string(i));
	}
	struct Korak {
		int32_t redniBroj;
		int64_t koraka; // from
	} koraci[] = {
	        {1, 0},     // the first record
	        {999, 0},   // the last of the 999 left
	        {997, 1},   // the last, 998, one back
	        {500, 497}, // the first, 499 on; the record at 997 is 497 away
	        {502, 2},   // where the last deletion was: 500
	        {501, 1},   // 502
	        {2, 1},     // the first
	        {993, 0},   // the last of the 993 left
	        {992, 0},   // the last again
	        {495, 494}, // the first, 494 on; the last, at 991, is 496 back
	};
	for (const Korak &k : koraci) {
		SCOPED_TRACE(k.redniBroj);
		int64_t pre = glava->Koraci();
		glava->Brisi(k.redniBroj);
		EXPECT_EQ(glava->Koraci() - pre, k.koraka);
		imena.erase(imena.begin() + (k.redniBroj - 1));
	}
	EXPECT_EQ(Lanac(), imena);
	// Additions at the end move no position: the record noted stays good.
	Unesi("novi", 1);
	imena.push_back("novi");
	int64_t pre = glava->Koraci();
	glava->Brisi(496);
	EXPECT_EQ(glava->Koraci() - pre, 1);
	imena.erase(imena.begin() + 495);
	EXPECT_EQ(Lanac(), imena);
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
	for (size_t i : tekst::RedosledPoBrzini(brzine))
		redom.push_back(imena[i]);
	return redom;
}

TEST_F(Katalog, PoBrziniKaoOdabirPoOdabirNaSlucajnimListama)
{
	std::mt19937 slucaj(20261222);
	// Few distinct speeds make ties; the edges sit at and just past the window.
	const int32_t ivice[] = {
	        INT32_MIN,           -1,       0, 1, tekst::kNajbrzi - 1, tekst::kNajbrzi,
	        tekst::kNajbrzi + 1, INT32_MAX};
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
		ASSERT_EQ(ImenaPoBrzini(), ocekivano) << "round " << krug;
		ASSERT_EQ(ImenaPoBrzini(), ocekivano) << "round " << krug << ", listed again";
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

// The listing sets najveca to 0, and granica to the highest speed it shows.
TEST_F(Katalog, PoBrziniPostavljaNajvecuIGranicu)
{
	Unesi("A", 5);
	glava->najveca = 7;
	glava->granica = 9;
	EXPECT_EQ(ImenaPoBrzini(), Imena{"A"});
	EXPECT_EQ(glava->najveca, 0);
	EXPECT_EQ(glava->granica, Procesor::kNajbrzi);
}

TEST_F(Katalog, PoBrziniNaGraniciTabele)
{
	const int n = tekst::kNajviseZaPregled;
	for (int i = 0; i < n; i++)
		Unesi("z" + std::to_string(i), i % 7);
	Imena sve = ImenaPoBrzini();
	EXPECT_EQ(sve.size(), static_cast<size_t>(n));
	EXPECT_EQ(sve, Odabir(glava));
	Unesi("z" + std::to_string(n), 3);
	EXPECT_EQ(ImenaPoBrzini(), Imena{});
	glava->Brisi(n + 1);
	EXPECT_EQ(ImenaPoBrzini(), sve);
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

// A head whose storage cannot be had runs no menu, says so, and is
// destroyed as it is, with nothing to free.
TEST(Glava, BezSkladistaNemaDijalogaIRazaraSe)
{
#ifdef PROCESORI_SANITIZE
	GTEST_SKIP() << "the sanitizers' runtime allocates";
#endif
	NaKonzoli kanal{"a A 1 1\nb\ne\n"};
	odbij = true;
	Procesor *glava = new Procesor(nullptr, kanal.citac);
	odbij = false;
	EXPECT_EQ(glava->poredak, nullptr);
	EXPECT_EQ(glava->broj, 0);
	EXPECT_EQ(kanal.Ispisano(), "");
	delete glava;
	EXPECT_EQ(Uhvati(kanal.konzola, "").greske, tekst::kNemaMemorije);
}

// Records are added after the last one, with no walk along the chain, before
// and after deletions.
TEST_F(Katalog, DodavanjeNeHodaLancem)
{
	for (int i = 0; i < 1000; i++)
		Unesi("p" + std::to_string(i), i);
	EXPECT_EQ(glava->Koraci(), 0);
	glava->Brisi(1000);
	int64_t pre = glava->Koraci();
	Unesi("posle", 1);
	EXPECT_EQ(glava->Koraci(), pre);
	// Asked of the first record, as the class offers it, the walk to the
	// last is counted, a step a record; the record so linked is the last.
	Procesor *r = glava->sledeci->DodajNaKraj();
	ASSERT_NE(r, nullptr);
	EXPECT_EQ(glava->Koraci() - pre, glava->broj - 1);
	EXPECT_EQ(r->prethodni->sledeci, r);
	EXPECT_EQ(r->sledeci, nullptr);
}

// A record made in a deleted one's slot has none of its price: listed before
// its own is set, it shows 0.
TEST_F(Katalog, ZapisNaMestuObrisanogNemaNjegovuCenu)
{
	Unesi("A", 1)->PostaviCenu(5);
	glava->Ispisi(0);
	EXPECT_EQ(kanal.Ispisano(), tekst::RedZapisa(1, "A", 1, "5"));
	glava->Brisi(1);
	Unesi("B", 2);
	glava->Ispisi(0);
	EXPECT_EQ(kanal.Ispisano(), tekst::RedZapisa(1, "B", 2, "0"));
}

} // namespace
