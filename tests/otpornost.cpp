// otpornost.cpp: the real binary against failed allocations, huge and hostile
// input, input that ends anywhere, and a reader at the other end of a pipe.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "dijalog.h"

namespace
{

// A session that enters, lists, deletes and lists again; the second name, b,
// is a menu letter, so refusing that entry shows the list that remains.
const std::string kSesija = "a Alfa 2200 99.5\n"
                            "a b 300 1.25\n"
                            "b\nd\n"
                            "c 1\n"
                            "a Gama 65535 1e39\n"
                            "d\nc 5\nb\n"
                            "a Delta -1 0.5\n"
                            "b\nd\ne\n";

struct Alokacija {
	long broj;
	size_t velicina;
	long procitano; // bytes of input read when it was made
};

// A file of this test's own in the temporary folder, gone before and after.
struct Privremena {
	std::string put;
	explicit Privremena(const std::string &ime)
	{
		static int redni = 0;
		put = (std::filesystem::temp_directory_path() /
		       ("procesori-" + std::to_string(getpid()) + "-" + std::to_string(++redni) +
		        "-" + ime))
		              .string();
		std::filesystem::remove(put);
	}
	~Privremena()
	{
		std::filesystem::remove(put);
	}
};

// Runs the program built with the failing allocator, failing allocation n
// (none when n is 0) and with "+" every one after it too, and checks the run
// ended cleanly with nothing leaked.
std::string SaKvarom(const std::string &ulaz, const std::string &n, const std::string &trag = "")
{
	Opcije o;
	o.ulazIzDatoteke = true; // so that the allocator can tell how far input was read
	o.okruzenje = {"PROCESORI_KVAR=" + n, "PROCESORI_TRAG=" + trag};
	SCOPED_TRACE("allocation " + n);
	return Izlaz(ulaz, o, Komanda(PROCESORI_KVAR));
}

std::vector<Alokacija> Alokacije(const std::string &ulaz)
{
	Privremena trag("trag");
	std::string izlaz = SaKvarom(ulaz, "0", trag.put);
	EXPECT_EQ(izlaz, Izlaz(ulaz));
	std::vector<Alokacija> sve;
	std::ifstream f(trag.put);
	Alokacija a{};
	while (f >> a.broj >> a.velicina >> a.procitano)
		sve.push_back(a);
	return sve;
}

// What the session writes when allocation a fails.  Before any input is read
// the streams and the head are being made: nothing at all.  Right after the
// letter a, the entry is refused: the menu comes again and the entry's answers
// are read as menu letters, just as if that letter were not in the input at
// all.  Anywhere else a read is under way, and it fails as if input ended
// there.  In this session every refused entry's name then leaves the menu or
// lists and leaves, so failing every later allocation as well changes nothing.
std::string Ocekivano(const std::string &ulaz, const Alokacija &a)
{
	size_t o = static_cast<size_t>(a.procitano);
	if (o == 0)
		return "";
	if (ulaz[o - 1] == 'a') {
		std::string pre = Izlaz(ulaz.substr(0, o - 1));
		std::string bez = Izlaz(ulaz.substr(0, o - 1) + ulaz.substr(o));
		EXPECT_EQ(bez.compare(0, pre.size(), pre), 0);
		return pre + "\n" + kMeni + bez.substr(pre.size());
	}
	return Izlaz(ulaz.substr(0, o));
}

TEST(KvarAlokacije, SvakaRedomMenjaSamoSvojZapis)
{
	std::vector<Alokacija> sve = Alokacije(kSesija);
	ASSERT_GE(sve.size(), 11u); // the head's 3 and 2 for each of the 4 entries
	int odbijenih = 0, citanja = 0;
	for (const Alokacija &a : sve) {
		std::string ocekivano = Ocekivano(kSesija, a);
		for (const char *dalje : {"", "+"})
			EXPECT_EQ(SaKvarom(kSesija, std::to_string(a.broj) + dalje), ocekivano)
			        << "allocation " << a.broj << dalje << " of " << a.velicina
			        << " bytes at input byte " << a.procitano;
		odbijenih += a.procitano > 0 && kSesija[a.procitano - 1] == 'a';
		citanja += a.procitano > 0 && kSesija[a.procitano - 1] != 'a';
	}
	EXPECT_EQ(odbijenih, 2 * 4); // each entry's record and its name
	EXPECT_EQ(citanja, 0);       // reading an answer allocates nothing
	EXPECT_EQ(SaKvarom(kSesija, std::to_string(sve.size() + 1)), Izlaz(kSesija));
	std::cout << "[ failed in turn ] " << sve.size() << " allocations\n";
}

TEST(VelikiUlaz, ImeOd64MiBZadrzavaPrvih255Bajtova)
{
	// The input is written a piece at a time, so that this process stays
	// small and measures only the program.
	Privremena ulaz("64mib");
	std::string prvih;
	for (int i = 0; i < 255; i++)
		prvih += static_cast<char>('A' + i % 26);
	{
		std::ofstream f(ulaz.put, std::ios::binary);
		f << "a " << prvih;
		std::string komad(1 << 20, 'x');
		for (int i = 0; i < 64; i++)
			f << komad;
		f << " 7 8\nb\ne\n";
	}
	Opcije o;
	o.putanjaUlaza = ulaz.put;
	Ishod r = Sesija("", o);
	EXPECT_EQ(r.izlaz, kMeni + kPitanja + "\n" + kMeni + Red(1, prvih, 7, "8") + "\n" + kMeni);
#ifndef PROCESORI_SANITIZE
	std::cout << "[ peak memory    ] " << r.kib << " KiB for a 64 MiB name\n";
	EXPECT_GT(r.kib, 0);
	EXPECT_LT(r.kib, 16 * 1024);
#endif
}

TEST(VelikiUlaz, DvestaHiljadaZapisaDvaBrisanjaPaPregled)
{
	const int n = 200000;
	std::string ulaz, spisak;
	for (int i = 0; i < n; i++)
		ulaz += "a p" + std::to_string(i) + " " + std::to_string(i % 4096) + " 2.5\n";
	// Deleting position 100000 takes p99999; then position 1 takes p0.
	for (int i = 1, broj = 1; i < n; i++)
		if (i != 99999)
			spisak += Red(broj++, "p" + std::to_string(i), i % 4096, "2.5");
	std::string izlaz = Izlaz(ulaz + "c 100000\nc 1\nb\ne\n");
	std::string kraj = spisak + "\n" + kMeni;
	ASSERT_GE(izlaz.size(), kraj.size());
	EXPECT_TRUE(izlaz.compare(izlaz.size() - kraj.size(), kraj.size(), kraj) == 0)
	        << "the listing after the deletions differs";
}

struct Kraj {
	const char *ulaz;
	std::string izlaz;
};

void PrintTo(const Kraj &k, std::ostream *os)
{
	*os << testing::PrintToString(std::string(k.ulaz));
}

class KrajUlaza : public testing::TestWithParam<Kraj>
{
};

TEST_P(KrajUlaza, UsredUnosaIliBrisanja)
{
	EXPECT_EQ(Izlaz(GetParam().ulaz), GetParam().izlaz);
}

// Input ending inside an entry still gets the entry's remaining questions,
// then the menu, and then the session ends.
INSTANTIATE_TEST_SUITE_P(
        Tabela, KrajUlaza,
        testing::Values(Kraj{"a", kMeni + kPitanja + "\n" + kMeni},
                        Kraj{"a Alfa", kMeni + kPitanja + "\n" + kMeni},
                        Kraj{"a Alfa 10", kMeni + kPitanja + "\n" + kMeni},
                        Kraj{"a Alfa 10 ", kMeni + kPitanja + "\n" + kMeni},
                        Kraj{"a Alfa 10 2", kMeni + kPitanja + "\n" + kMeni},
                        Kraj{"c", kMeni + "Unesite redni broj\n\n" + kMeni},
                        Kraj{"a A 1 1\nc 1\nc", kMeni + kPitanja + "\n" + kMeni +
                                                        "Unesite redni broj\n\n" + kMeni +
                                                        "Unesite redni broj\n\n" + kMeni},
                        Kraj{"a A 1 1 b", kMeni + kPitanja + "\n" + kMeni + Red(1, "A", 1, "1") +
                                                  "\n" + kMeni}));

TEST(NeprijateljskaImena, SvakiBajtOsimRazmakaPrikazanKakoJe)
{
	std::string ime;
	for (int c = 1; c < 256; c++)
		if (c != ' ' && (c < '\t' || c > '\r'))
			ime += static_cast<char>(c);
	ASSERT_EQ(ime.size(), 249u);
	EXPECT_EQ(Izlaz("a " + ime + " 1 2\nb\ne\n"),
	          kMeni + kPitanja + "\n" + kMeni + Red(1, ime, 1, "2") + "\n" + kMeni);
}

TEST(NeprijateljskaImena, NulJeDeoRecaIZavrsavaPrikaz)
{
	std::string ulaz = std::string("a AB\0CD 1 2\n", 12) + "a " + std::string(300, '\0') +
	                   " 3 4\na \x1b[2J\x1b]0;x\x07\xc5\xa1\xff 5 6\nb\ne\n";
	EXPECT_EQ(Izlaz(ulaz),
	          kMeni + kPitanja + "\n" + kMeni + kPitanja + "\n" + kMeni + kPitanja + "\n" +
	                  kMeni + Red(1, "AB", 1, "2") + Red(2, "", 3, "4") +
	                  Red(3, "\x1b[2J\x1b]0;x\x07\xc5\xa1\xff", 5, "6") + "\n" + kMeni);
}

TEST(Cev, SvakoPitanjeStizePreOdgovora)
{
	Dijalog d = Zapocni(kProgram);
	ASSERT_GT(d.pid, 0);
	bool ok = false;
	auto Cekaj = [&](const std::string &kraj) {
		std::string s = CitajDo(d, kraj, 10000, ok);
		EXPECT_TRUE(ok) << "waiting for " << kraj << ", got " << s;
		// Nothing more may come until the answer is sent.
		std::string visak = CitajDo(d, "\n", 100, ok);
		EXPECT_EQ(visak, "");
		return s;
	};
	auto Posalji = [&](const std::string &s) {
		ASSERT_EQ(write(d.ka, s.data(), s.size()), static_cast<ssize_t>(s.size()));
	};
	EXPECT_EQ(Cekaj(kMeni), kMeni);
	Posalji("a\n");
	EXPECT_EQ(Cekaj("Unesite ime\n"), "Unesite ime\n");
	Posalji("Alfa\n");
	EXPECT_EQ(Cekaj("Unesite brzinu\n"), "Unesite brzinu\n");
	Posalji("2200\n");
	EXPECT_EQ(Cekaj("(ceo ili decimalan broj)\n"), "Unesite cenu (ceo ili decimalan broj)\n");
	Posalji("99.5\n");
	EXPECT_EQ(Cekaj(kMeni), "\n" + kMeni);
	Posalji("b\n");
	EXPECT_EQ(Cekaj(kMeni), Red(1, "Alfa", 2200, "99.5") + "\n" + kMeni);
	Posalji("e\n");
	EXPECT_EQ(Zavrsi(d).status, 0);
}

} // namespace
