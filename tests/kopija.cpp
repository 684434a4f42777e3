// kopija.cpp: the tests' own copy of the program's texts and limits
// (tekstovi.h) against the program's and against the documents that quote
// them, so that a change in one place fails here, naming the place, until
// all agree.
#include <gtest/gtest.h>
#include <string>
#include <vector>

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
	EXPECT_EQ(tekst::kNajbrzi, Procesor::kNajbrzi)
	        << "the speed listing's fastest: tests/tekstovi.h and src/procesor.h";
	EXPECT_EQ(tekst::kNajviseZaPregled, Procesor::kMesta - 1)
	        << "the records the speed listing shows: tests/tekstovi.h and src/procesor.h";
	EXPECT_EQ(tekst::kPredmetak, Konzola::kPredmetak)
	        << "the stderr line's start: tests/tekstovi.h and src/konzola.h";
}

// A text without the newline that ends it.
std::string BezKraja(const std::string &s)
{
	return s.substr(0, s.size() - 1);
}

// Checks that the document at put, from the tree's root, quotes each of
// navodi, naming the document and the text it lacks.
void ProveriNavode(const std::string &put, const std::vector<std::string> &navodi)
{
	const std::string dokument = Sadrzaj(std::string(PROCESORI_KOREN) + "/" + put);
	ASSERT_FALSE(dokument.empty()) << put;
	for (const std::string &n : navodi)
		EXPECT_NE(dokument.find(n), std::string::npos)
		        << put << " does not quote tests/tekstovi.h's\n"
		        << n;
}

// The page as written: its menu in a block of its own, each question in
// quotes, the record line's labels and each stderr line, with the words
// that vary set in italics.
TEST(JednaKopija, PrirucnikNavodiSvakiTekst)
{
	const std::string rec = "\\fIword\\fP";
	ProveriNavode("man/procesori.1",
	              {
	                      BezKraja(tekst::kMeni),
	                      "\\(dq \"" + BezKraja(tekst::kIme) + "\" \\(dq",
	                      "\\(dq \"" + BezKraja(tekst::kBrzina) + "\" \\(dq",
	                      "\\(dq \"" + BezKraja(tekst::kCena) + "\" \\(dq",
	                      "\\(dq \"" + BezKraja(tekst::kRedniBroj) + "\" \\(dq",
	                      tekst::kNatpisBroja + "\\fIn\\fP" + tekst::kNatpisNaziva +
	                              "\\fIname\\fP" + tekst::kNatpisBrzine + "\\fIspeed\\fP" +
	                              tekst::kNatpisCene + "\\fIprice\\fP\n",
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
	                      "from 0 to " + std::to_string(tekst::kNajbrzi) + " (both included)",
	                      std::to_string(tekst::kNajviseZaPregled + 1) + " records or more",
	              });
}

// What the other documents quote of the program, each where a user reads
// it: the README, the rules that the tarball's and the .zip's READMEs carry,
// and the .zip's README.  The first two give the same lines on stderr.
TEST(JednaKopija, DokumentiNavodeTekstove)
{
	const std::vector<std::string> oba = {
	        BezKraja(tekst::LosOdgovor("speed", "Dva", tekst::kNijeCeo)),
	        BezKraja(tekst::LosOdgovor("price", "1e400", tekst::kVanOpsega)),
	        BezKraja(tekst::LosOdgovor("price", "O", tekst::kNijeBroj,
	                                   tekst::Uzeto("speed", "1", "1O"))),
	        BezKraja(tekst::KrajPre("price")),
	        BezKraja(tekst::kNemaMemorije),
	        std::to_string(tekst::kPrikaz) + " bytes at most",
	        "0 to " + std::to_string(tekst::kNajbrzi),
	};
	std::vector<std::string> readme = oba, pravila = oba;
	readme.insert(
	        readme.end(),
	        {BezKraja(tekst::PisanjeNijeUspelo("No space left on device")),
	         BezKraja(tekst::CitanjeNijeUspelo("Is a directory")),
	         BezKraja(tekst::TudjaOznaka("UTF-16LE")),
	         "longer than " + std::to_string(tekst::kNajduziNaziv) + " bytes keeps its first " +
	                 std::to_string(tekst::kNajduziNaziv),
	         "holds " + std::to_string(tekst::kNajviseZaPregled + 1) + " records or more"});
	// The README's dialogue shows the menu, each line set in by four blanks.
	for (size_t od = 0, kraj; (kraj = tekst::kMeni.find('\n', od)) != std::string::npos;
	     od = kraj + 1)
		if (kraj > od)
			readme.push_back("\n    " + tekst::kMeni.substr(od, kraj - od + 1));
	pravila.insert(pravila.end(), {BezKraja(tekst::PisanjeNijeUspelo("...")),
	                               BezKraja(tekst::CitanjeNijeUspelo("..."))});
	ProveriNavode("README.md", readme);
	ProveriNavode("packaging/pravila.txt", pravila);
	ProveriNavode("packaging/README.txt", {BezKraja(tekst::TudjaOznaka("UTF-16LE"))});
}

} // namespace
