// program.cpp: the real binary, fed an input, its stdout compared byte for byte.
// These cases run on every platform the program is built for.
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "brojevi.h"
#include "sesija.h"

namespace
{

class Transkript : public testing::TestWithParam<std::string>
{
};

TEST_P(Transkript, IzlazJeTacnoOcekivani)
{
	Prepis p = ProcitajPrepis(GetParam());
	ASSERT_FALSE(p.izlaz.empty()) << "missing or empty: " << GetParam() << ".out";
	EXPECT_EQ(IzlazSesije(p.ulaz, p.greske), p.izlaz);
}

INSTANTIATE_TEST_SUITE_P(Tabela, Transkript, testing::ValuesIn(Transkripti()),
                         [](const testing::TestParamInfo<std::string> &i) {
	                         return ImeTesta(i.param);
                         });

// Every way of leaving at the first menu: the menu, then nothing more, and
// nothing on stderr.  An upper-case letter is not folded to its lower-case
// one, which would enter, list, delete or list by speed.
struct Odlazak {
	const char *ime;
	std::string ulaz;
};

void PrintTo(const Odlazak &o, std::ostream *os)
{
	*os << o.ime;
}

class Izlazak : public testing::TestWithParam<Odlazak>
{
};

TEST_P(Izlazak, SamoMeni)
{
	EXPECT_EQ(IzlazSesije(GetParam().ulaz), kMeni);
}

INSTANTIATE_TEST_SUITE_P(
        Tabela, Izlazak,
        testing::Values(Odlazak{"e", "e\n"}, Odlazak{"x", "x\n"}, Odlazak{"cifra", "7\n"},
                        Odlazak{"kraj_ulaza", ""}, Odlazak{"razmaci_pa_e", "  \r\n\te"},
                        Odlazak{"veliko_e", "E\n"}, Odlazak{"veliko_a", "A Alfa 1 1\n"},
                        Odlazak{"veliko_b", "B\n"}, Odlazak{"veliko_c", "C 1\n"},
                        Odlazak{"veliko_d", "D\n"}, Odlazak{"nul", std::string("\0a A 1 1\n", 9)}),
        [](const testing::TestParamInfo<Odlazak> &i) { return std::string(i.param.ime); });

// An upper-case letter leaves even after an entry: it is not folded to the
// lower-case one, which would list.
TEST(Izlazak, VelikoSlovoNijeMalo)
{
	EXPECT_EQ(IzlazSesije("a Alfa 1 1 B e\n"), kUnosPa);
}

// Enters n records named rI, I from 0, with speeds that all differ, in no
// order, which go to brzine.
std::string UnosiRazlicitih(int n, std::vector<int> &brzine)
{
	brzine.clear();
	for (int i = 0; i < n; i++)
		brzine.push_back(((i + 1) * 7919) % (tekst::kNajbrzi + 1));
	return tekst::Unosi(
	        n, "r", [&](int i) { return brzine[static_cast<size_t>(i)]; }, "1");
}

// The speed listing of the records rI entered by UnosiRazlicitih, from the first-th on.
std::string Spisak(const std::vector<int> &brzine, int prvi)
{
	std::vector<int32_t> ostali(brzine.begin() + (prvi - 1), brzine.end());
	std::string s;
	int rang = 1;
	for (size_t i : tekst::RedosledPoBrzini(ostali))
		s += RedZapisa(rang++, "r" + std::to_string(prvi - 1 + static_cast<int>(i)),
		               ostali[i], "1");
	return s;
}

constexpr int kNajvise = tekst::kNajviseZaPregled;

TEST(PregledPoBrzini, ListaNajvecaKojuPokazujeJeIspisanaCela)
{
	std::vector<int> brzine;
	std::string unosi = UnosiRazlicitih(kNajvise, brzine);
	EXPECT_EQ(IzlazSesije(unosi + "d\ne\n"),
	          PosleUnosa(kNajvise) + Spisak(brzine, 1) + "\n" + kMeni);
}

TEST(PregledPoBrzini, ListaJedanPrekoNeIspisujeNista)
{
	std::vector<int> brzine;
	std::string unosi = UnosiRazlicitih(kNajvise + 1, brzine);
	EXPECT_EQ(IzlazSesije(unosi + "d\ne\n"), PosleUnosa(kNajvise + 1) + "\n" + kMeni);
	// Deleting the first record brings it back under the limit.
	EXPECT_EQ(IzlazSesije(unosi + "c 1\nd\ne\n"), PosleUnosa(kNajvise + 1) + kRedniBroj + "\n" +
	                                                      kMeni + Spisak(brzine, 2) + "\n" +
	                                                      kMeni);
}

// The answers of one entry, then a listing that shows what was stored, or
// that never comes when a read failed and ended the session.
class GraniceBrojeva : public testing::TestWithParam<Broj>
{
};

TEST_P(GraniceBrojeva, CuvaSeIliSesijaStaje)
{
	const Broj &b = GetParam();
	std::string izlaz = kUnosPa;
	if (b.ispisCene != nullptr)
		izlaz += RedZapisa(1, "A", b.brzina, b.ispisCene) + "\n" + kMeni;
	std::string greske;
	if (b.greska != nullptr)
		greske = RedGreske(b.greska + kKraj);
	EXPECT_EQ(IzlazSesije("a A " + std::string(b.odgovori) + "\nb\ne\n", greske), izlaz);
}

INSTANTIATE_TEST_SUITE_P(Tabela, GraniceBrojeva, testing::ValuesIn(kBrojevi));

// An answer that does not read ends the session with one line on stderr
// that quotes the word it began, made safe for a terminal: at most 40 bytes of
// it, cut back to a whole UTF-8 character, then ... when it goes on.
struct Navod {
	const char *ime;
	std::string rec;   // the answer to the speed question
	std::string navod; // how the line on stderr quotes it
};

void PrintTo(const Navod &n, std::ostream *os)
{
	*os << n.ime;
}

class NavodReci : public testing::TestWithParam<Navod>
{
};

TEST_P(NavodReci, JedanRedSaBezbednimNavodom)
{
	const Navod &n = GetParam();
	EXPECT_EQ(
	        IzlazSesije("a A " + n.rec + " 1\nb\ne\n", LosOdgovor("speed", n.navod, kNijeCeo)),
	        kUnosPa);
}

INSTANTIATE_TEST_SUITE_P(
        Tabela, NavodReci,
        testing::Values(
                Navod{"escape", "\x1b[2J\x1b]0;x\x07", "\\x1b[2J\\x1b]0;x\\x07"},
                Navod{"navodnik_i_kosa_crta", "a\"b\\c", "a\\\"b\\\\c"},
                Navod{"del_i_c1", "a\x7f\xc2\x85\xc2\x9f", "a\\x7f\\xc2\\x85\\xc2\\x9f"},
                Navod{"od_a0_kako_jeste",
                      "\xc2\xa0\xc5\xa0\xe2\x82\xac\xf0\x9f\x98\x80\xe2\x80\x8a",
                      "\xc2\xa0\xc5\xa0\xe2\x82\xac\xf0\x9f\x98\x80\xe2\x80\x8a"},
                Navod{"skriveni_i_smer",
                      "\xe2\x80\xae"
                      "abc\xe2\x80\x8b\xe2\x81\xa0\xef\xbb\xbf",
                      "\\xe2\\x80\\xae"
                      "abc\\xe2\\x80\\x8b\\xe2\\x81\\xa0\\xef\\xbb\\xbf"},
                Navod{"ne_utf8", "\xff\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80\xe2\x82",
                      "\\xff\\xc0\\xaf\\xed\\xa0\\x80\\xf4\\x90\\x80\\x80\\xe2\\x82"},
                Navod{"tacno_40", Ponovi("x", 40), Ponovi("x", 40)},
                Navod{"41", Ponovi("x", 41), Ponovi("x", 40) + "..."},
                Navod{"sto_hiljada", Ponovi("x", 100000), Ponovi("x", 40) + "..."},
                // Each byte counts one, however it is written.
                Navod{"40_izbegnutih", Ponovi("\x01", 41), Ponovi("\\x01", 40) + "..."},
                // The 40th and 41st bytes are one character: it goes whole.
                Navod{"utf8_preseceno", Ponovi("x", 39) + "\xc5\xa0yz", Ponovi("x", 39) + "..."},
                Navod{"utf8_do_40", Ponovi("x", 38) + "\xc5\xa0yz",
                      Ponovi("x", 38) + "\xc5\xa0..."},
                Navod{"cetiri_bajta_preseceno", Ponovi("x", 38) + "\xf0\x9f\x98\x80",
                      Ponovi("x", 38) + "..."},
                // A byte that begins no well-formed character stands alone,
                // shown and counted as one.
                Navod{"c0_nije_znak", Ponovi("x", 39) + "\xc0\x80", Ponovi("x", 39) + "\\xc0..."},
                Navod{"surogat_nije_znak", Ponovi("x", 38) + "\xed\xa0\x80",
                      Ponovi("x", 38) + "\\xed\\xa0..."},
                Navod{"iznad_10ffff_nije_znak", Ponovi("x", 37) + "\xf4\x90\x80\x80",
                      Ponovi("x", 37) + "\\xf4\\x90\\x80..."},
                Navod{"nedovrsen_na_40", Ponovi("x", 39) + "\xe2\x82yz",
                      Ponovi("x", 39) + "\\xe2..."},
                Navod{"nastavak_na_40", Ponovi("x", 39) + "\x80\x80", Ponovi("x", 39) + "\\x80..."},
                // An escaped character is not split either.
                Navod{"skriven_preseceno", Ponovi("x", 38) + "\xe2\x80\x8b",
                      Ponovi("x", 38) + "..."},
                Navod{"skriven_do_40", Ponovi("x", 37) + "\xe2\x80\x8byz",
                      Ponovi("x", 37) + "\\xe2\\x80\\x8b..."},
                Navod{"e0_preduga_forma", Ponovi("x", 38) + "\xe0\x80\x80",
                      Ponovi("x", 38) + "\\xe0\\x80..."},
                Navod{"cetiri_bajta_od_40", Ponovi("x", 39) + "\xf0\x9f\x98\x80",
                      Ponovi("x", 39) + "..."},
                Navod{"e0_najmanji", "\xe0\xa0\x80", "\xe0\xa0\x80"},
                Navod{"pre_nastavka_slovo",
                      "\xc3"
                      "A\xe2\x82"
                      "A\xe2\x82\xc3",
                      "\\xc3"
                      "A\\xe2\\x82"
                      "A\\xe2\\x82\\xc3"},
                Navod{"f5_nije_znak", "\xf5\x80\x80\x80", "\\xf5\\x80\\x80\\x80"},
                // F0 takes a second byte from 0x90 only: below, its four bytes
                // are the overlong form of U+FFFF, and each stands alone;
                // from 0x90 on, U+10000, shown as it is.
                Navod{"f0_preduga_forma", "\xf0\x8f\xbf\xbf", "\\xf0\\x8f\\xbf\\xbf"},
                Navod{"f0_najmanji", "\xf0\x90\x80\x80", "\xf0\x90\x80\x80"},
                Navod{"ivica_skrivenih", "\xe2\x80\x8a\xe2\x80\x8f\xe2\x80\x90",
                      "\xe2\x80\x8a\\xe2\\x80\\x8f\xe2\x80\x90"},
                // The highest second byte each lead allows: U+07FF, U+D7FF,
                // U+FFFD, U+10FFFF, shown as they are.
                Navod{"najvisi_drugi_bajt", "\xdf\xbf\xed\x9f\xbf\xef\xbf\xbd\xf4\x8f\xbf\xbf",
                      "\xdf\xbf\xed\x9f\xbf\xef\xbf\xbd\xf4\x8f\xbf\xbf"},
                // Both edges of every other hidden range: U+2027 shown,
                // U+2028 to U+202E hidden, U+202F shown; U+205F shown, U+2060
                // to U+206F hidden, U+2070 shown; U+FEFE shown, U+FEFF hidden,
                // U+FF00 shown.
                Navod{"ivice_ostalih_skrivenih",
                      "\xe2\x80\xa7\xe2\x80\xa8\xe2\x80\xae\xe2\x80\xaf\xe2\x81\x9f\xe2\x81\xa0"
                      "\xe2\x81\xaf\xe2\x81\xb0\xef\xbb\xbe\xef\xbb\xbf\xef\xbc\x80",
                      "\xe2\x80\xa7\\xe2\\x80\\xa8\\xe2\\x80\\xae\xe2\x80\xaf\xe2\x81\x9f"
                      "\\xe2\\x81\\xa0\\xe2\\x81\\xaf\xe2\x81\xb0\xef\xbb\xbe\\xef\\xbb\\xbf"
                      "\xef\xbc\x80"}),
        [](const testing::TestParamInfo<Navod> &i) { return std::string(i.param.ime); });

// A word that fails where the answer before it stopped, with no whitespace
// between, names that answer too: the bytes it took, and them with the word,
// quoted as the word is.  Whitespace between leaves the line as it was.
struct Slepljen {
	const char *ime;
	std::string ulaz;
	std::string izlaz;
	std::string razlog; // the line on stderr, before "; the dialogue ends"
};

void PrintTo(const Slepljen &s, std::ostream *os)
{
	*os << s.ime;
}

class SlepljenOdgovor : public testing::TestWithParam<Slepljen>
{
};

TEST_P(SlepljenOdgovor, NavodiIPrethodni)
{
	const Slepljen &s = GetParam();
	EXPECT_EQ(IzlazSesije(s.ulaz, RedGreske(s.razlog + kKraj)), s.izlaz);
}

const std::string kBrisanjePa = kMeni + kRedniBroj + "\n" + kMeni;

INSTANTIATE_TEST_SUITE_P(
        Tabela, SlepljenOdgovor,
        testing::Values(
                Slepljen{"brzina_i_slovo", "a A 1O\n", kUnosPa,
                         "the price \"O\" is not a number; the speed took \"1\" of \"1O\""},
                Slepljen{"brzina_i_jedinica", "a A 2200MHz\n", kUnosPa,
                         "the price \"MHz\" is not a number; the speed took \"2200\" of "
                         "\"2200MHz\""},
                Slepljen{"brzina_i_van_opsega", "a A 5.1e999\n", kUnosPa,
                         "the price \".1e999\" is out of range; the speed took \"5\" of "
                         "\"5.1e999\""},
                Slepljen{"znak_brzine", "a A -5-\n", kUnosPa,
                         "the price \"-\" is not a number; the speed took \"-5\" of \"-5-\""},
                Slepljen{"izbor_i_broj", "cx\n", kBrisanjePa,
                         "the record number \"x\" is not a whole number; the menu choice took "
                         "\"c\" of \"cx\""},
                Slepljen{"izbor_posle_cene", "a A 1 2cx\n",
                         kUnosPa + kBrisanjePa.substr(kMeni.size()),
                         "the record number \"x\" is not a whole number; the menu choice took "
                         "\"c\" of \"cx\""},
                Slepljen{"izbor_i_van_opsega", "c99999999999\n", kBrisanjePa,
                         "the record number \"99999999999\" is out of range; the menu choice took "
                         "\"c\" of \"c99999999999\""},
                Slepljen{"izbor_i_cifre_van_opsega", "c-99999999999z\n", kBrisanjePa,
                         "the record number \"-99999999999z\" is out of range; the menu choice "
                         "took \"c\" of \"c-99999999999z\""},
                Slepljen{"izbegnut_u_celini", "a A 1\x1b\n", kUnosPa,
                         "the price \"\\x1b\" is not a number; the speed took \"1\" of "
                         "\"1\\x1b\""},
                // At the 40-byte limit: the answer before, the word and the two
                // together are each cut alone.
                Slepljen{"celina_tacno_40", "a A " + Ponovi("0", 39) + "x\n", kUnosPa,
                         "the price \"x\" is not a number; the speed took \"" + Ponovi("0", 39) +
                                 "\" of \"" + Ponovi("0", 39) + "x\""},
                Slepljen{"celina_41", "a A " + Ponovi("0", 39) + "xy\n", kUnosPa,
                         "the price \"xy\" is not a number; the speed took \"" + Ponovi("0", 39) +
                                 "\" of \"" + Ponovi("0", 39) + "x...\""},
                Slepljen{"brzina_tacno_40", "a A " + Ponovi("0", 40) + "x\n", kUnosPa,
                         "the price \"x\" is not a number; the speed took \"" + Ponovi("0", 40) +
                                 "\" of \"" + Ponovi("0", 40) + "...\""},
                Slepljen{"brzina_41", "a A " + Ponovi("0", 41) + "x\n", kUnosPa,
                         "the price \"x\" is not a number; the speed took \"" + Ponovi("0", 40) +
                                 "...\" of \"" + Ponovi("0", 40) + "...\""},
                Slepljen{"duga_brzina_duga_rec",
                         "a A " + Ponovi("0", 100000) + "1" + Ponovi("y", 100) + "\n", kUnosPa,
                         "the price \"" + Ponovi("y", 40) +
                                 "...\" is not a number; the speed took \"" + Ponovi("0", 40) +
                                 "...\" of \"" + Ponovi("0", 40) + "...\""},
                Slepljen{"znak_na_spoju_ceo", "a A " + Ponovi("0", 38) + "\xc5\xa0\n", kUnosPa,
                         "the price \"\xc5\xa0\" is not a number; the speed took \"" +
                                 Ponovi("0", 38) + "\" of \"" + Ponovi("0", 38) + "\xc5\xa0\""},
                Slepljen{"znak_na_spoju_presecen", "a A " + Ponovi("0", 39) + "\xc5\xa0\n", kUnosPa,
                         "the price \"\xc5\xa0\" is not a number; the speed took \"" +
                                 Ponovi("0", 39) + "\" of \"" + Ponovi("0", 39) + "...\""},
                // Whitespace between: the line names the word alone.
                Slepljen{"razmak_brzina", "a A 1 O\n", kUnosPa, "the price \"O\" is not a number"},
                Slepljen{"tab_brzina", "a A 1\tO\n", kUnosPa, "the price \"O\" is not a number"},
                Slepljen{"red_brzina", "a A 1\nO\n", kUnosPa, "the price \"O\" is not a number"},
                Slepljen{"razmak_izbor", "c x\n", kBrisanjePa,
                         "the record number \"x\" is not a whole number"},
                Slepljen{"razmak_duga_brzina", "a A " + Ponovi("0", 41) + " x\n", kUnosPa,
                         "the price \"x\" is not a number"}),
        [](const testing::TestParamInfo<Slepljen> &i) { return std::string(i.param.ime); });

// The word is quoted from the bytes taken of it, though they left the input's
// buffer long before the answer failed.
TEST(NavodReci, DugaCenaOdPrvihUzetihBajtova)
{
	std::string cifre = Ponovi("1", 70000);
	EXPECT_EQ(IzlazSesije("a A 1 " + cifre + "e\nb\ne\n",
	                      LosOdgovor("price", Ponovi("1", kPrikaz) + "...", kNijeBroj)),
	          kUnosPa);
}

// The longest reason there is: a record number that does not read, begun
// right after the menu choice, with every byte of it escaped.  It is written
// whole.
TEST(NavodReci, NajduziRazlogCeo)
{
	EXPECT_EQ(
	        IzlazSesije("c" + Ponovi("\x01", 41) + "\ne\n",
	                    LosOdgovor("record number", Ponovi("\\x01", kPrikaz) + "...", kNijeCeo,
	                               Uzeto("menu choice", "c",
	                                     "c" + Ponovi("\\x01", kPrikaz - 1) + "..."))),
	        kMeni + kRedniBroj + "\n" + kMeni);
}

// Only the first answer that fails is told; input that ends at the menu, or
// a letter that leaves, tells nothing.
TEST(NavodReci, SamoPrviNeuspeh)
{
	EXPECT_EQ(IzlazSesije("c x\na B y 1\n", LosOdgovor("record number", "x", kNijeCeo)),
	          kMeni + kRedniBroj + "\n" + kMeni);
	EXPECT_EQ(IzlazSesije("c 99999999999\n",
	                      LosOdgovor("record number", "99999999999", kVanOpsega)),
	          kMeni + kRedniBroj + "\n" + kMeni);
	EXPECT_EQ(IzlazSesije("a A 1 1\n"), kUnosPa);
}

// A file given as standard input is left at the first byte the session did
// not take, for whoever reads it next.
struct Ostatak {
	const char *ime;
	std::string ulaz;
	size_t uzeto;
	std::string greske = ""; // the line on stderr, when a read failed
};

void PrintTo(const Ostatak &o, std::ostream *os)
{
	*os << o.ime;
}

class OstatakUlaza : public testing::TestWithParam<Ostatak>
{
};

TEST_P(OstatakUlaza, OstajeZaSledecegCitaoca)
{
	Opcije o;
	o.ulazIzDatoteke = true;
	EXPECT_EQ(Sesija(GetParam().ulaz, o, kProgram, GetParam().greske).procitano,
	          static_cast<long>(GetParam().uzeto));
}

INSTANTIATE_TEST_SUITE_P(
        Tabela, OstatakUlaza,
        testing::Values(Ostatak{"izlaz", "e\nREST\n", 1},
                        // A NUL is a letter like any other, which leaves.
                        Ostatak{"nul", std::string("\0REST", 5), 1},
                        Ostatak{"posle_sesije", "a Alfa 1 2\nb\ne REST", 14},
                        // A speed that does not read is not taken.
                        Ostatak{"neuspelo_citanje", "a A x 2\n", 4,
                                LosOdgovor("speed", "x", kNijeCeo)},
                        // Nor is an exponent with no digit before it.
                        Ostatak{"eksponent_bez_cifre", "a A 1 e5\n", 6,
                                LosOdgovor("price", "e5", kNijeBroj)},
                        // The words quoted on stderr are not taken for it.
                        Ostatak{"neuspelo_dugo", "a A 1 " + std::string(50, 'x') + " 9\n", 6,
                                LosOdgovor("price", std::string(kPrikaz, 'x') + "...", kNijeBroj)},
                        Ostatak{"kraj_ulaza", "a A 1 2\n \n", 10},
                        // Far past the first buffer of input.
                        Ostatak{"daleko", std::string(100000, ' ') + "eREST", 100001},
                        // A UTF-8 byte-order mark that begins the input is
                        // taken, and is no answer; a UTF-16 one is not
                        // taken, and ends the dialogue before any answer.
                        Ostatak{"oznaka_utf8",
                                "\xEF\xBB\xBF"
                                "e REST",
                                4},
                        Ostatak{"samo_oznaka_utf8", "\xEF\xBB\xBF", 3},
                        Ostatak{"oznaka_utf16le",
                                std::string("\xFF\xFE"
                                            "e\0 \0",
                                            6),
                                0, TudjaOznaka("UTF-16LE")},
                        Ostatak{"oznaka_utf16be", std::string("\xFE\xFF\0e\0 ", 6), 0,
                                TudjaOznaka("UTF-16BE")},
                        // UTF-16BE's mark followed by a character past U+00FF.
                        Ostatak{"oznaka_utf16be_pa_s", std::string("\xFE\xFF\x01\x61", 4), 0,
                                TudjaOznaka("UTF-16BE")},
                        // The start of a mark alone is a menu letter, which leaves.
                        Ostatak{"pola_oznake",
                                "\xEF\xBB"
                                "e",
                                1},
                        Ostatak{"pola_oznake_utf16",
                                "\xFF"
                                "e",
                                1},
                        // A mark anywhere after the first byte is what it is:
                        // its first byte a letter that leaves.
                        Ostatak{"oznaka_posle_razmaka",
                                " \xEF\xBB\xBF"
                                "a",
                                2},
                        Ostatak{"utf16_posle_razmaka", "\n\xFF\xFE", 2},
                        Ostatak{"oznaka_posle_unosa",
                                "a A 1 2\n\xEF\xBB\xBF"
                                "b",
                                9},
                        // or at the start of the second read, past the
                        // 65,536 bytes of the first.
                        Ostatak{"oznaka_u_drugom_citanju",
                                std::string(tekst::kBafer, ' ') + "\xEF\xBB\xBF"
                                                                  "a",
                                tekst::kBafer + 1},
                        // The start of a mark that the input ends in is a letter
                        // too, and nothing past the input is counted taken.
                        Ostatak{"samo_pola_oznake", "\xEF\xBB", 1},
                        Ostatak{"samo_pola_oznake_utf16", "\xFF", 1},
                        // UTF-32's marks, UTF-32LE's beginning with
                        // UTF-16LE's: the longest that the input holds whole.
                        Ostatak{"oznaka_utf32le", std::string("\xFF\xFE\0\0e\0\0\0", 8), 0,
                                TudjaOznaka("UTF-32LE")},
                        Ostatak{"oznaka_utf32be", std::string("\0\0\xFE\xFF\0\0\0e", 8), 0,
                                TudjaOznaka("UTF-32BE")},
                        Ostatak{"utf16le_pa_nul_na_kraju", std::string("\xFF\xFE\0", 3), 0,
                                TudjaOznaka("UTF-16LE")},
                        Ostatak{"pola_oznake_utf32be", std::string("\0\0\xFE", 3), 1},
                        Ostatak{"samo_nul", std::string("\0", 1), 1}),
        [](const testing::TestParamInfo<Ostatak> &i) { return std::string(i.param.ime); });

// A failed word is quoted alike wherever a read of a file ended in it: what
// the buffer holds of it, and the rest of it read past the buffer for the
// quotation.  stdin is left where the answers ended all the same: at the
// word, which was not taken.
TEST(Navod, IstiGdeGodSeCitanjeZavrsi)
{
	const std::string rec = "Dva";
	for (size_t rez = 0; rez <= rec.size(); rez++) {
		SCOPED_TRACE("the first read ends " + std::to_string(rez) + " bytes into the word");
		std::string ulaz = "a N";
		ulaz += std::string(tekst::kBafer - ulaz.size() - rez, ' ') + rec + " 1\nb\ne\n";
		Opcije o;
		o.ulazIzDatoteke = true;
		Ishod r = Sesija(ulaz, o, kProgram, LosOdgovor("speed", "Dva", kNijeCeo));
		EXPECT_EQ(r.izlaz, kUnosPa);
		EXPECT_EQ(r.procitano, static_cast<long>(ulaz.find(rec)));
	}
}

// A failed word that the input ends in, one byte of it past the first read:
// that byte alone is read past the buffer for the quotation.
TEST(Navod, JedanBajtPosleCitanjaNaKrajuUlaza)
{
	const std::string ulaz = "a " + std::string(tekst::kBafer - 5, 'x') + " Dva";
	ASSERT_EQ(ulaz.size(), tekst::kBafer + 1);
	Opcije o;
	o.ulazIzDatoteke = true;
	EXPECT_EQ(Sesija(ulaz, o, kProgram, LosOdgovor("speed", "Dva", kNijeCeo)).izlaz, kUnosPa);
}

// A failed word cut by the first read, whose 40th byte begins a 4-byte
// character: the quotation keeps whole characters, so that character goes
// with the rest, and no lone lead byte stands before the "...".  The word
// begins 10 bytes before the cut and is read past it for the quotation.
TEST(Navod, CetvorobajtniZnakNaKrajuNavodaPosleReza)
{
	std::string ulaz = "a N";
	ulaz += std::string(tekst::kBafer - 10 - ulaz.size(), ' ') + std::string(39, 'x') +
	        "\xF0\x9F\x98\x80 1\ne\n";
	Opcije o;
	o.ulazIzDatoteke = true;
	Ishod r = Sesija(ulaz, o, kProgram,
	                 LosOdgovor("speed", std::string(kPrikaz - 1, 'x') + "...", kNijeCeo));
	EXPECT_EQ(r.izlaz, kUnosPa);
}

// A record number that begins with a full stop is not a whole number, signed
// or not, rather than one out of range.
TEST(Navod, TackaNijeCeoRedniBroj)
{
	EXPECT_EQ(IzlazSesije("c -.5\n", LosOdgovor("record number", "-.5", kNijeCeo)),
	          kMeni + kRedniBroj + "\n" + kMeni);
	EXPECT_EQ(IzlazSesije("c .5\n", LosOdgovor("record number", ".5", kNijeCeo)),
	          kMeni + kRedniBroj + "\n" + kMeni);
}

// A Ctrl-Z in what is read past the cut ends the word there on Windows, as it
// ends the input; elsewhere it is a byte of the word.
TEST(Navod, CtrlZPosleRezaNaWindowsuZavrsavaRec)
{
	std::string ulaz = "a N";
	ulaz += std::string(tekst::kBafer - ulaz.size() - 2, ' ') + "Dv\x1a"
	                                                            "a 1\nb\ne\n";
	Opcije o;
	o.ulazIzDatoteke = true;
	std::string navod = kCrLf ? "Dv" : "Dv\\x1aa";
	Ishod r = Sesija(ulaz, o, kProgram, LosOdgovor("speed", navod, kNijeCeo));
	EXPECT_EQ(r.izlaz, kUnosPa);
	EXPECT_EQ(r.procitano, static_cast<long>(ulaz.find("Dv")));
}

// On Windows a Ctrl-Z ends the input, as the console and the C runtime's text
// mode have it, and is left unread; elsewhere it is a byte like any other.
TEST(CtrlZ, NaWindowsuZavrsavaUlaz)
{
	std::string ulaz = "a Al\x1a"
	                   "fa 1 2\nb\ne\n";
	Opcije o;
	o.ulazIzDatoteke = true;
	// On Windows the input ends inside the entry, which says so.
	Ishod r = Sesija(ulaz, o, kProgram, kCrLf ? KrajPre("speed") : "");
	if (kCrLf) {
		EXPECT_EQ(r.izlaz, kUnosPa);
		EXPECT_EQ(r.procitano, 4);
	} else {
		EXPECT_EQ(r.izlaz, kUnosPa +
		                           RedZapisa(1,
		                                     "Al\x1a"
		                                     "fa",
		                                     1, "2") +
		                           "\n" + kMeni);
		EXPECT_EQ(r.procitano, static_cast<long>(ulaz.size() - 1));
	}
}

TEST(Argumenti, SuZanemareni)
{
	Opcije o;
	o.argumenti = {"--help", "-x", "datoteka"};
	EXPECT_EQ(IzlazSesije("a A 1 1\nb\ne\n", o),
	          kUnosPa + RedZapisa(1, "A", 1, "1") + "\n" + kMeni);
}

} // namespace
