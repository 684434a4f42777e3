// kopija.cpp: the tests' own copy of the program's texts and limits
// (tekstovi.h) against the program's and against the manual page, so that a
// change in one place fails here, naming the place, until all three agree.
#include <gtest/gtest.h>
#include <string>

#include "konzola.h"
#include "navod.h"
#include "pokretanje.h"
#include "procesor.h"
#include "tekstovi.h"

namespace
{

TEST(JednaKopija, GraniceKaoUProgramu)
{
	EXPECT_EQ(tekst::kNajduziNaziv + 1, static_cast<size_t>(Procesor::kNaziv))
	        << "the longest name: tests/tekstovi.h and src/procesor.h";
	EXPECT_EQ(tekst::kBafer, static_cast<size_t>(Konzola::kBafer))
	        << "the read buffer: tests/tekstovi.h and src/bafer.h";
	EXPECT_EQ(tekst::kPrikaz, kPrikaz) << "the quoted bytes: tests/tekstovi.h and src/navod.h";
	EXPECT_EQ(tekst::kPredmetak, Konzola::kPredmetak)
	        << "the stderr line's start: tests/tekstovi.h and src/konzola.h";
}

// The page as written: its menu in a block of its own, each question in
// quotes, the record line's labels and each stderr line, with the words
// that vary set in italics.
TEST(JednaKopija, PrirucnikNavodiSvakiTekst)
{
	const std::string strana = Sadrzaj(PROCESORI_PRIRUCNIK);
	ASSERT_FALSE(strana.empty()) << PROCESORI_PRIRUCNIK;
	auto bez = [](const std::string &s) { return s.substr(0, s.size() - 1); }; // no newline
	const std::string rec = "\\fIword\\fP";
	const std::string navodi[] = {
	        bez(tekst::kMeni),
	        "\\(dq \"" + bez(tekst::kIme) + "\" \\(dq",
	        "\\(dq \"" + bez(tekst::kBrzina) + "\" \\(dq",
	        "\\(dq \"" + bez(tekst::kCena) + "\" \\(dq",
	        "\\(dq \"" + bez(tekst::kRedniBroj) + "\" \\(dq",
	        tekst::kNatpisBroja + "\\fIn\\fP" + tekst::kNatpisNaziva + "\\fIname\\fP" +
	                tekst::kNatpisBrzine + "\\fIspeed\\fP" + tekst::kNatpisCene +
	                "\\fIprice\\fP\n",
	        tekst::kNemaMemorije,
	        tekst::PisanjeNijeUspelo("\\fImessage\\fP"),
	        tekst::CitanjeNijeUspelo("\\fImessage\\fP"),
	        tekst::KrajPre("\\fIanswer\\fP"),
	        tekst::LosOdgovor("speed", rec, tekst::kNijeCeo),
	        tekst::LosOdgovor("speed", rec, tekst::kVanOpsega),
	        tekst::LosOdgovor("price", rec, tekst::kNijeBroj),
	        tekst::LosOdgovor("price", rec, tekst::kVanOpsega),
	        tekst::LosOdgovor("record number", rec, tekst::kNijeCeo),
	        tekst::LosOdgovor("record number", rec, tekst::kVanOpsega),
	        tekst::TudjaOznaka("UTF-16LE"),
	        tekst::TudjaOznaka("UTF-16BE"),
	        "longer than " + std::to_string(tekst::kNajduziNaziv) + " bytes",
	        "first " + std::to_string(tekst::kPrikaz) + " bytes are quoted",
	};
	for (const std::string &n : navodi)
		EXPECT_NE(strana.find(n), std::string::npos)
		        << "man/procesori.1 does not quote tests/tekstovi.h's\n"
		        << n;
}

} // namespace
