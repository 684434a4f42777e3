// konzola.cpp: unit tests of src/konzola: the one line on standard error
// and its status, when failures meet.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "citanje.h"
#include "kanal.h"
#include "konzola.h"
#include "tekstovi.h"

namespace
{

// A reason the readers give, as the console is handed it.
const std::string kRazlog = "the speed \"x\" is not a whole number";

// When failures meet, the one line names the first of: a write that failed
// (the output is lost), storage that ran out, a read that failed, an answer
// that did not read.
struct Susret {
	bool pisanje, memorija, citanje, razlog;
	std::string greske;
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
			k.Zaustavi();
		k.Pisi("red\n");
		EXPECT_EQ(k.Vidi(), -1); // a read error, or the end of the empty input
		if (s.memorija)
			k.NemaMemorije();
		Zavrsetak kraj = Uhvati(k, s.razlog ? kRazlog.c_str() : "");
		EXPECT_EQ(kraj.greske, s.greske);
		EXPECT_EQ(kraj.status, s.greske.empty() ? 0 : 1);
	}
	close(ulaz);
	close(izlaz);
}

const std::string kPisanje = tekst::PisanjeNijeUspelo("No space left on device");
const std::string kMemorija = tekst::kNemaMemorije;
const std::string kCitanje = tekst::CitanjeNijeUspelo("Is a directory");
const std::string kLosOdgovor = tekst::RedGreske(kRazlog);

INSTANTIATE_TEST_SUITE_P(Tabela, SusretGresaka,
                         testing::Values(Susret{true, true, true, true, kPisanje},
                                         Susret{true, false, true, false, kPisanje},
                                         Susret{true, true, false, false, kPisanje},
                                         Susret{true, false, false, true, kPisanje},
                                         Susret{false, true, true, true, kMemorija},
                                         Susret{false, true, false, true, kMemorija},
                                         Susret{false, false, true, true, kCitanje},
                                         Susret{false, false, false, true, kLosOdgovor},
                                         Susret{false, false, false, false, ""}));

// Whatever reason the readers give, however short, is the line.
TEST(Razlog, CeoURedu)
{
	for (const char *razlog : {"x", "the name \"\" took"}) {
		NaKonzoli c("");
		Zavrsetak k = Uhvati(c.konzola, razlog);
		EXPECT_EQ(k.greske, tekst::RedGreske(razlog));
		EXPECT_EQ(k.status, 1);
	}
}

// A console whose storage ran out is no longer good: no answer is read and
// nothing more is written, and the line says so whatever the readers give.
TEST(NemaMemorije, KonzolaViseNijeDobra)
{
	NaKonzoli c("a\n");
	c.konzola.Pisi("pre\n");
	EXPECT_TRUE(c.konzola.Dobra());
	c.konzola.NemaMemorije();
	EXPECT_FALSE(c.konzola.Dobra());
	char izbor = 0;
	EXPECT_FALSE(CitajIzbor(c.citac, izbor));
	c.konzola.Pisi("posle\n");
	EXPECT_EQ(c.Ispisano(), "pre\n");
	Zavrsetak k = Uhvati(c.konzola, "the speed \"x\" is not a whole number");
	EXPECT_EQ(k.greske, tekst::kNemaMemorije);
	EXPECT_EQ(k.status, 1);
}

} // namespace
