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
	const std::string strana = Sadrzaj(std::string(PROCESORI_KOREN) + "/man/procesori.1");
	ASSERT_FALSE(strana.empty()) << "man/procesori.1";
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
	        tekst::TudjaOznaka("UTF-32LE"),
	        tekst::TudjaOznaka("UTF-32BE"),
	        "longer than " + std::to_string(tekst::kNajduziNaziv) + " bytes",
	        "first " + std::to_string(tekst::kPrikaz) + " bytes are quoted",
	};
	for (const std::string &n : navodi)
		EXPECT_NE(strana.find(n), std::string::npos)
		        << "man/procesori.1 does not quote tests/tekstovi.h's\n"
		        << n;
}

// What the other documents quote of the program, each where a user reads
// it: the README, the rules that the tarball's and the .zip's READMEs carry,
// and the .zip's README.
TEST(JednaKopija, DokumentiNavodeTekstove)
{
	auto bez = [](const std::string &s) { return s.substr(0, s.size() - 1); }; // no newline
	const std::string readme = "README.md", pravila = "packaging/pravila.txt";
	const struct {
		std::string dokument, navod;
	} navodi[] = {
	        {readme, bez(tekst::LosOdgovor("speed", "Dva", tekst::kNijeCeo))},
	        {readme, bez(tekst::LosOdgovor("price", "1e400", tekst::kVanOpsega))},
	        {readme, bez(tekst::LosOdgovor("price", "O", tekst::kNijeBroj,
	                                       tekst::Uzeto("speed", "1", "1O")))},
	        {readme, bez(tekst::KrajPre("price"))},
	        {readme, bez(tekst::PisanjeNijeUspelo("No space left on device"))},
	        {readme, bez(tekst::CitanjeNijeUspelo("Is a directory"))},
	        {readme, bez(tekst::TudjaOznaka("UTF-16LE"))},
	        {readme, bez(tekst::kNemaMemorije)},
	        {readme, "longer than " + std::to_string(tekst::kNajduziNaziv) +
	                         " bytes keeps its first " + std::to_string(tekst::kNajduziNaziv)},
	        {readme, std::to_string(tekst::kPrikaz) + " bytes at most"},
	        {pravila, bez(tekst::LosOdgovor("speed", "Dva", tekst::kNijeCeo))},
	        {pravila, bez(tekst::LosOdgovor("price", "1e400", tekst::kVanOpsega))},
	        {pravila, bez(tekst::LosOdgovor("price", "O", tekst::kNijeBroj,
	                                        tekst::Uzeto("speed", "1", "1O")))},
	        {pravila, bez(tekst::KrajPre("price"))},
	        {pravila, bez(tekst::PisanjeNijeUspelo("..."))},
	        {pravila, bez(tekst::CitanjeNijeUspelo("..."))},
	        {pravila, bez(tekst::kNemaMemorije)},
	        {pravila, std::to_string(tekst::kPrikaz) + " bytes at most"},
	        {"packaging/README.txt", bez(tekst::TudjaOznaka("UTF-16LE"))},
	};
	// The README's dialogue shows the menu, each line set in by four blanks.
	const std::string tekstReadme = Sadrzaj(std::string(PROCESORI_KOREN) + "/" + readme);
	for (size_t od = 0, kraj; (kraj = tekst::kMeni.find('\n', od)) != std::string::npos;
	     od = kraj + 1) {
		std::string red = tekst::kMeni.substr(od, kraj - od);
		if (!red.empty()) {
			EXPECT_NE(tekstReadme.find("\n    " + red + "\n"), std::string::npos)
			        << "README.md does not show the menu's line " << red;
		}
	}
	for (const auto &n : navodi) {
		std::string tekst = Sadrzaj(std::string(PROCESORI_KOREN) + "/" + n.dokument);
		ASSERT_FALSE(tekst.empty()) << n.dokument;
		EXPECT_NE(tekst.find(n.navod), std::string::npos)
		        << n.dokument << " does not quote tests/tekstovi.h's\n"
		        << n.navod;
	}
}

} // namespace
