// otpornost.cpp: the real binary against failed allocations, huge and hostile
// input, input that ends anywhere, and a reader at the other end of a pipe.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "sesija.h"

namespace
{

// Runs the program built with the failing allocator on ulaz, from a file,
// failing allocation n ("N", or "N+" for that one and every later one; "0"
// for none).
Ishod SaKvarom(const std::string &ulaz, const std::string &n)
{
	Opcije o;
	o.ulazIzDatoteke = true;
	o.okruzenje = {"PROCESORI_KVAR=" + n};
	return Pokreni(Komanda(PROCESORI_KVAR), ulaz, o);
}

// One allocation of a session, as the failing allocator traces it: its size,
// and how many bytes of the dialogue stdout held when it was asked for.
struct Alokacija {
	long velicina;
	long izlaz;
};

// Runs ulaz once with no fault, stdout to a file, and returns every
// allocation the session made, in order; izlaz gets what it wrote.
std::vector<Alokacija> Alokacije(const std::string &ulaz, std::string &izlaz)
{
	Privremena trag("trag"), out("izlaz");
	Opcije o;
	o.ulazIzDatoteke = true;
	o.putanjaIzlaza = out.put;
	o.okruzenje = {"PROCESORI_KVAR=0", "PROCESORI_TRAG=" + trag.put};
	Ishod r = Pokreni(Komanda(PROCESORI_KVAR), ulaz, o);
	EXPECT_EQ(r.signal, 0);
	izlaz = Sadrzaj(out.put);
	std::vector<Alokacija> sve;
	std::ifstream f(trag.put);
	long broj = 0;
	Alokacija a{};
	while (f >> broj >> a.velicina >> a.izlaz)
		sve.push_back(a);
	return sve;
}

// Where each entry's questions begin in a dialogue's stdout.
std::vector<long> PoceciUnosa(const std::string &izlaz)
{
	std::vector<long> unosi;
	for (size_t i = izlaz.find(tekst::kIme); i != std::string::npos;
	     i = izlaz.find(tekst::kIme, i + 1))
		unosi.push_back(static_cast<long>(i));
	return unosi;
}

// Every allocation is made for an entry, just before its questions, and the
// first entry makes none: none for the head and its storage, nor for the
// pools' first chunks, which are the program's own, and none while an answer
// is read or a listing written, so that a session with no entry, or with
// no more than the first chunks hold, asks for nothing.  Later entries share
// what earlier ones got, so not every entry allocates.
void ProveriMesta(const std::vector<Alokacija> &trag, const std::string &izlaz)
{
	std::vector<long> unosi = PoceciUnosa(izlaz);
	if (unosi.empty() || trag.empty()) {
		EXPECT_TRUE(trag.empty()) << "a session with no entry allocates";
		return;
	}
	EXPECT_NE(trag.front().izlaz, unosi[0]) << "the first entry allocates";
	for (const Alokacija &a : trag)
		EXPECT_EQ(std::count(unosi.begin(), unosi.end(), a.izlaz), 1)
		        << "an allocation of " << a.velicina << " bytes at byte " << a.izlaz;
}

// The places in stdout where a session allocates, in order: where the
// questions of each entry that allocates begin.
std::vector<long> MestaAlokacija(const std::vector<Alokacija> &trag)
{
	std::vector<long> mesta;
	for (const Alokacija &a : trag)
		if (mesta.empty() || mesta.back() != a.izlaz)
			mesta.push_back(a.izlaz);
	return mesta;
}

// Three entries with a listing after each of the first two.
const std::string kKratka = "a Alfa 2200 99.5\nb\na Beta 300 1.25\nd\na Gama 1 2\nb\ne\n";
const std::string kAlfa = RedZapisa(1, "Alfa", 2200, "99.5");
const std::string kBeta = RedZapisa(2, "Beta", 300, "1.25");
const std::string kPoAlfi = kUnosPa + kAlfa + "\n" + kMeni;
const std::string kPoBeti = kPoAlfi + kPitanja + "\n" + kMeni + kAlfa + kBeta + "\n" + kMeni;
const std::string kCela = kPoBeti + kPitanja + "\n" + kMeni + kAlfa + kBeta +
                          RedZapisa(3, "Gama", 1, "2") + "\n" + kMeni;

// A session long enough to need storage again and again: 5,000 entries, then
// the entry-order listing.
constexpr int kDugih = 5000;
// The long session's first n entries: pI, speed I, price 1.5.
std::string DugiUnosi(size_t n)
{
	return tekst::Unosi(
	        static_cast<int>(n), "p", [](int i) { return i; }, "1.5");
}
std::string DugaUlaz()
{
	return DugiUnosi(kDugih) + "b\ne\n";
}
std::string DugaIzlaz()
{
	std::string izlaz = PosleUnosa(kDugih);
	for (int i = 0; i < kDugih; i++)
		izlaz += RedZapisa(i + 1, "p" + std::to_string(i), i, "1.5");
	return izlaz + "\n" + kMeni;
}

// At every place of the long session that allocates (the first entry, then
// the entries where more storage is needed), whether one of its allocations
// fails, or every one from it on, the dialogue ends there, with stdout as it
// stood, nothing more read or written and nothing leaked (the allocator
// would say so on stderr).  The places are learned from the trace, however
// many the layout makes.
TEST(KvarAlokacije, DijalogStajeNaSvakomMestu)
{
	const std::string ulaz = DugaUlaz(), ocekivano = DugaIzlaz();
	std::string izlaz;
	std::vector<Alokacija> trag = Alokacije(ulaz, izlaz);
	ASSERT_EQ(izlaz, ocekivano);
	ProveriMesta(trag, ocekivano);
	for (long mesto : MestaAlokacija(trag)) {
		for (size_t i = 0; i < trag.size(); i++) {
			if (trag[i].izlaz != mesto)
				continue;
			for (const char *dalje : {"", "+"}) {
				std::string kvar = std::to_string(i + 1) + dalje;
				SCOPED_TRACE("failing " + kvar);
				Ishod r = SaKvarom(ulaz, kvar);
				EXPECT_TRUE(r.izlaz ==
				            ocekivano.substr(0, static_cast<size_t>(mesto)))
				        << "stdout stops at byte " << r.izlaz.size() << ", not "
				        << mesto;
				EXPECT_EQ(r.greske, kNemaMemorije);
				EXPECT_EQ(r.status, 1);
				EXPECT_EQ(r.signal, 0);
			}
		}
	}
}

// The storage of records and names is reused: the long session allocates at
// a handful of places, not at every entry, and at more than one.  Its first
// entries fill the pools' first chunks, the program's own, and the session
// goes on from the free store to its whole listing; the entries before the
// first allocation ask for nothing, and neither does that session cut there.
TEST(KvarAlokacije, DugaSesijaRetkoAlocira)
{
	std::string izlaz;
	std::vector<Alokacija> trag = Alokacije(DugaUlaz(), izlaz);
	ASSERT_EQ(izlaz, DugaIzlaz());
	std::vector<long> mesta = MestaAlokacija(trag);
	EXPECT_GT(mesta.size(), 1u);
	EXPECT_LT(mesta.size(), 50u);
	std::vector<long> unosi = PoceciUnosa(izlaz);
	size_t pre = static_cast<size_t>(std::find(unosi.begin(), unosi.end(), mesta[0]) -
	                                 unosi.begin());
	ASSERT_GT(pre, 1u) << "the first entries ask the free store for storage";
	std::string kratak;
	EXPECT_TRUE(Alokacije(DugiUnosi(pre) + "b\ne\n", kratak).empty());
	EXPECT_EQ(kratak.substr(0, static_cast<size_t>(mesta[0])),
	          izlaz.substr(0, static_cast<size_t>(mesta[0])));
}

// Every allocation failed in turn, the one alone and every one from it on,
// over every transcript, until one past the last that the session makes, as
// a run with no fault traces them.  A failure leaves stdout as it stood when
// that allocation was asked for, and stderr the one line; past the last one
// no fault fires, and the session is the transcript's own.
class KvarUSvakojSesiji : public testing::TestWithParam<std::string>
{
};

TEST_P(KvarUSvakojSesiji, SvakaAlokacijaRedom)
{
	Prepis p = ProcitajPrepis(GetParam());
	const std::string &ulaz = p.ulaz, &izlaz = p.izlaz, &greske = p.greske;
	std::string bezKvara;
	std::vector<Alokacija> trag = Alokacije(ulaz, bezKvara);
	ASSERT_EQ(bezKvara, izlaz);
	ProveriMesta(trag, izlaz);
	for (size_t n = 1; n <= trag.size() + 1; n++) {
		for (const char *dalje : {"", "+"}) {
			SCOPED_TRACE("failing allocation " + std::to_string(n) + dalje);
			Ishod r = SaKvarom(ulaz, std::to_string(n) + dalje);
			EXPECT_EQ(r.signal, 0);
			if (n > trag.size()) {
				EXPECT_EQ(r.izlaz, izlaz);
				EXPECT_EQ(r.greske, greske);
				EXPECT_EQ(r.status, greske.empty() ? 0 : 1);
				continue;
			}
			EXPECT_EQ(r.izlaz, izlaz.substr(0, static_cast<size_t>(trag[n - 1].izlaz)));
			EXPECT_EQ(r.greske, kNemaMemorije);
			EXPECT_EQ(r.status, 1);
		}
	}
}

INSTANTIATE_TEST_SUITE_P(Tabela, KvarUSvakojSesiji, testing::ValuesIn(Transkripti()),
                         [](const testing::TestParamInfo<std::string> &i) {
	                         return ImeTesta(i.param);
                         });

// No answer read and no listing written asks for storage; the first
// allocation past the session's last changes nothing.
TEST(KvarAlokacije, BezKvaraNijednoCitanjeNeAlocira)
{
	std::string izlaz;
	std::vector<Alokacija> trag = Alokacije(kKratka, izlaz);
	EXPECT_EQ(izlaz, kCela);
	ProveriMesta(trag, kCela);
	Ishod r = SaKvarom(kKratka, std::to_string(trag.size() + 1));
	EXPECT_EQ(r.izlaz, kCela);
	EXPECT_EQ(r.greske, "");
	EXPECT_EQ(r.status, 0);
}

// The name of the entry that could not be made would be the menu letter c,
// and 3 a position: neither is read, nothing is deleted.  The entry is one
// after the first that needs storage of its own, as the long session's trace
// shows: the entries before it are the long session's.
TEST(KvarAlokacije, OdgovoriNeuspelogUnosaNisuKomande)
{
	std::string dugIzlaz;
	std::vector<Alokacija> dugTrag = Alokacije(DugaUlaz(), dugIzlaz);
	std::vector<long> mesta = MestaAlokacija(dugTrag);
	ASSERT_GT(mesta.size(), 1u);
	std::vector<long> unosi = PoceciUnosa(dugIzlaz);
	size_t pre = static_cast<size_t>(std::find(unosi.begin(), unosi.end(), mesta[1]) -
	                                 unosi.begin());
	ASSERT_LT(pre, unosi.size());
	// The long session's stdout up to that entry's questions.
	std::string ulaz = DugiUnosi(pre) + "a c3 b\ne\n";
	std::string ocekivano = dugIzlaz.substr(0, static_cast<size_t>(mesta[1]));
	std::string izlaz;
	std::vector<Alokacija> trag = Alokacije(ulaz, izlaz);
	long poslednji = PoceciUnosa(izlaz).back();
	auto prva = std::find_if(trag.begin(), trag.end(),
	                         [poslednji](const Alokacija &a) { return a.izlaz == poslednji; });
	ASSERT_NE(prva, trag.end());
	Ishod r = SaKvarom(ulaz, std::to_string(prva - trag.begin() + 1));
	EXPECT_TRUE(r.izlaz == ocekivano) << "stdout stops at byte " << r.izlaz.size();
	EXPECT_EQ(r.greske, kNemaMemorije);
	EXPECT_EQ(r.status, 1);
	// Input is left right after the letter a of that entry.
	EXPECT_EQ(r.procitano, static_cast<long>(ulaz.find("a c3") + 1));
}

// The real program in an address space too small for it, every size from
// 2,000 to 12,000 KiB in steps of 40 at which the loader can start it at all:
// it says memory ran out and exits 1, or it runs the whole session; never an
// abort.  Only this machine's native program: an emulator or a sanitizer
// needs far more room of its own.
TEST(KvarAlokacije, MaloAdresaNikadNePrekida)
{
#ifdef PROCESORI_SANITIZE
	GTEST_SKIP() << "the sanitizers' own memory does not fit";
#endif
	if (kEmulator)
		GTEST_SKIP() << "the emulator's own memory does not fit";
	int pokrenut = 0, celih = 0;
	for (long kib = 2000; kib <= 12000; kib += 40) {
		SCOPED_TRACE("ulimit -v " + std::to_string(kib));
		Opcije o;
		o.kibAdresa = kib;
		Ishod r = Pokreni(kProgram, kKratka, o);
		EXPECT_EQ(r.signal, 0) << r.greske;
		if (r.status == 127)
			continue; // the loader could not map the program
		pokrenut++;
		if (r.status == 0) {
			celih++;
			EXPECT_EQ(r.izlaz, kCela);
			EXPECT_EQ(r.greske, "");
		} else {
			EXPECT_EQ(r.status, 1);
			EXPECT_EQ(r.greske, kNemaMemorije);
		}
	}
	std::cout << "[ address space  ] started at " << pokrenut << " sizes, whole at " << celih
	          << "\n";
	EXPECT_GT(pokrenut, 0);
	EXPECT_GT(celih, 0);
}

TEST(VelikiUlaz, ImeOd64MiBZadrzavaNajduzePocetak)
{
	// The input is written a piece at a time, so that this process stays
	// small and measures only the program.
	Privremena ulaz("64mib");
	std::string prvih;
	for (size_t i = 0; i < tekst::kNajduziNaziv; i++)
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
	EXPECT_EQ(r.izlaz, kUnosPa + RedZapisa(1, prvih, 7, "8") + "\n" + kMeni);
	ProveriVrh(r, "a 64 MiB name");
}

// A chain of 200,000 records, the smallest that shows a walk by recursion:
// at the 48 bytes or more a call takes, its stack would pass the 8 MiB the
// program is given by default, where a loop's stays where it was.
TEST(VelikiUlaz, DvestaHiljadaZapisaDvaBrisanjaPaPregled)
{
	const int n = 200000;
	std::string ulaz = tekst::Unosi(
	        n, "p", [](int i) { return i % 4096; }, "2.5");
	std::string ocekivano = PosleUnosa(n);
	for (int i = 0; i < 2; i++)
		ocekivano += kRedniBroj + "\n" + kMeni;
	// Deleting position 100000 takes p99999; then position 1 takes p0.
	for (int i = 1, broj = 1; i < n; i++)
		if (i != 99999)
			ocekivano += RedZapisa(broj++, "p" + std::to_string(i), i % 4096, "2.5");
	ocekivano += "\n" + kMeni;
	std::string izlaz = IzlazSesije(ulaz + "c 100000\nc 1\nb\ne\n");
	ASSERT_EQ(izlaz.size(), ocekivano.size());
	size_t i = 0;
	while (i < izlaz.size() && izlaz[i] == ocekivano[i])
		i++;
	EXPECT_EQ(i, izlaz.size())
	        << "differs from byte " << i << ": " << izlaz.substr(i < 80 ? 0 : i - 80, 200);
}

// Every entry deleted right after it is made: each record and its name are
// freed at once, so that however many were made, memory stays as it was.
// 200,000 entries, a round number past the 175,000 in which a record's 96
// bytes alone, never given back, would pass the 16 MiB that ProveriVrh
// allows.  The input is a
// file, so that the test's own copy of it is gone before the child is made
// (whose peak counts what it shared of the test's memory).
TEST(VelikiUlaz, DvestaHiljadaUnosaSvakiOdmahObrisan)
{
	const int n = 200000;
	Privremena ulaz("obrisani");
	{
		std::string tekst;
		for (int i = 0; i < n; i++)
			tekst += "a p" + std::to_string(i) + " 1 1\nc 1\n";
		ASSERT_TRUE(UpisiDatoteku(ulaz.put, tekst + "a kraj 2 3\nb\ne\n"));
	}
	Opcije o;
	o.putanjaUlaza = ulaz.put;
	Ishod r = Pokreni(kProgram, "", o);
	std::string ocekivano = kMeni;
	for (int i = 0; i < n; i++)
		ocekivano += kPitanja + "\n" + kMeni + kRedniBroj + "\n" + kMeni;
	ocekivano += kPitanja + "\n" + kMeni + RedZapisa(1, "kraj", 2, "3") + "\n" + kMeni;
	EXPECT_TRUE(r.izlaz == ocekivano) << "the output differs";
	EXPECT_EQ(r.status, 0);
	ProveriVrh(r, "200,000 entries each deleted");
}

// An address space that runs out in the middle of a long session, for a
// record or for its name, at every size from 3,000 to 12,000 KiB in steps of
// 300: the dialogue ends at that entry, saying memory ran out, never with an
// abort.  20,000 entries take some 7 MiB of records and names, enough to
// outgrow every one of those spaces after what the program starts with.
TEST(KvarAlokacije, MaloAdresaUDugojSesiji)
{
#ifdef PROCESORI_SANITIZE
	GTEST_SKIP() << "the sanitizers' own memory does not fit";
#endif
	if (kEmulator)
		GTEST_SKIP() << "the emulator's own memory does not fit";
	const int n = 20000;
	std::string ulaz = tekst::Unosi(
	        n, "p", [](int) { return 1; }, "1");
	std::string ocekivano = PosleUnosa(n);
	int prekinutih = 0, usred = 0;
	for (long kib = 3000; kib <= 12000; kib += 300) {
		SCOPED_TRACE("ulimit -v " + std::to_string(kib));
		Opcije o;
		o.kibAdresa = kib;
		Ishod r = Pokreni(kProgram, ulaz + "e\n", o);
		EXPECT_EQ(r.signal, 0) << r.greske;
		if (r.status == 127 || r.status == 0)
			continue; // not started at all, or the whole session fit
		prekinutih++;
		EXPECT_EQ(r.status, 1);
		EXPECT_EQ(r.greske, kNemaMemorije);
		// stdout is the session's up to the questions of the entry that
		// could not be made, or nothing when the head could not be.
		bool prefiks =
		        r.izlaz.empty() ||
		        (ocekivano.compare(0, r.izlaz.size(), r.izlaz) == 0 &&
		         ocekivano.compare(r.izlaz.size(), tekst::kIme.size(), tekst::kIme) == 0);
		EXPECT_TRUE(prefiks) << "stdout stops at byte " << r.izlaz.size();
		usred += r.izlaz.empty() ? 0 : 1;
	}
	std::cout << "[ address space  ] the session ran out of memory at " << prekinutih
	          << " sizes, " << usred << " of them after its start\n";
	EXPECT_GT(usred, 0);
}

// A child gets its three streams and nothing more of the test's, however high
// the test's own descriptors go.
TEST(Pokretanje, DeteNeNasledjujeVisokeDeskriptore)
{
	int visok = fcntl(1, F_DUPFD, 1500);
	if (visok < 0)
		GTEST_SKIP() << "no descriptor above 1023 to be had here";
	Ishod r = Pokreni({"/bin/ls", "/proc/self/fd"}, "");
	close(visok);
	EXPECT_EQ(r.status, 0);
	EXPECT_NE(r.izlaz.find("0\n1\n2\n"), std::string::npos) << r.izlaz;
	EXPECT_EQ(r.izlaz.find(std::to_string(visok)), std::string::npos) << r.izlaz;
}

struct Kraj {
	const char *ulaz;
	std::string izlaz;
	std::string greske; // the line on stderr: input ended before an answer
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
	EXPECT_EQ(IzlazSesije(GetParam().ulaz, GetParam().greske), GetParam().izlaz);
}

// Input ending inside an entry still gets the entry's remaining questions,
// then the menu, and then the session ends, saying which answer it lacked.
// Input that ends inside an answer has that answer fail; at the menu it is
// the normal end.
INSTANTIATE_TEST_SUITE_P(
        Tabela, KrajUlaza,
        testing::Values(Kraj{"a", kUnosPa, KrajPre("name")},
                        Kraj{"a \n\t ", kUnosPa, KrajPre("name")},
                        Kraj{"a Alfa", kUnosPa, KrajPre("speed")},
                        Kraj{"a Alfa 10", kUnosPa, KrajPre("price")},
                        Kraj{"a Alfa 10 ", kUnosPa, KrajPre("price")},
                        Kraj{"a Alfa 10 2", kUnosPa, ""},
                        Kraj{"a Alfa -", kUnosPa, LosOdgovor("speed", "-", kNijeCeo)},
                        Kraj{"a Alfa 1 +", kUnosPa, LosOdgovor("price", "+", kNijeBroj)},
                        Kraj{"a Alfa 1 1e+", kUnosPa, LosOdgovor("price", "1e+", kNijeBroj)},
                        Kraj{"c", kMeni + kRedniBroj + "\n" + kMeni, KrajPre("record number")},
                        Kraj{"a A 1 1\nc 1\nc",
                             kUnosPa + kRedniBroj + "\n" + kMeni + kRedniBroj + "\n" + kMeni,
                             KrajPre("record number")},
                        Kraj{"a A 1 1 b", kUnosPa + RedZapisa(1, "A", 1, "1") + "\n" + kMeni, ""}));

TEST(NeprijateljskaImena, SvakiBajtOsimRazmakaPrikazanKakoJe)
{
	std::string ime;
	for (int c = 1; c <= UCHAR_MAX; c++)
		if (c != ' ' && (c < '\t' || c > '\r'))
			ime += static_cast<char>(c);
	// As few names as hold them all, each as long as a name may be.
	std::string ulaz, ocekivano;
	long n = 0;
	for (size_t od = 0; od < ime.size(); od += tekst::kNajduziNaziv) {
		std::string deo = ime.substr(od, tekst::kNajduziNaziv);
		ulaz += "a " + deo + " 1 2\n";
		ocekivano += RedZapisa(++n, deo, 1, "2");
	}
	EXPECT_EQ(IzlazSesije(ulaz + "b\ne\n"),
	          PosleUnosa(static_cast<size_t>(n)) + ocekivano + "\n" + kMeni);
}

TEST(NeprijateljskaImena, NulJeDeoRecaIZavrsavaPrikaz)
{
	std::string ulaz = std::string("a AB\0CD 1 2\n", 12) + "a " + std::string(300, '\0') +
	                   " 3 4\na \x1b[2J\x1b]0;x\x07\xc5\xa1\xff 5 6\nb\ne\n";
	EXPECT_EQ(IzlazSesije(ulaz),
	          kUnosPa + kPitanja + "\n" + kMeni + kPitanja + "\n" + kMeni +
	                  RedZapisa(1, "AB", 1, "2") + RedZapisa(2, "", 3, "4") +
	                  RedZapisa(3, "\x1b[2J\x1b]0;x\x07\xc5\xa1\xff", 5, "6") + "\n" + kMeni);
}

// The choice is taken without waiting for the byte after it: a letter sent
// alone, with no line end, gets its question at once.
TEST(Cev, IzborBezKrajaRedaDobijaPitanje)
{
	Dijalog d = Zapocni(kProgram);
	ASSERT_GT(d.pid, 0);
	bool ok = false;
	EXPECT_EQ(CitajDo(d, kMeni, ok), kMeni);
	ASSERT_EQ(write(d.ka, "a", 1), 1);
	EXPECT_EQ(CitajDo(d, kIme, ok), kIme);
	EXPECT_TRUE(ok);
	Ishod r = SacekajKraj(d);
	EXPECT_EQ(r.status, 1);
	EXPECT_EQ(r.greske, KrajPre("name"));
}

TEST(Cev, SvakoPitanjeStizePreOdgovora)
{
	Dijalog d = Zapocni(kProgram);
	ASSERT_GT(d.pid, 0);
	bool ok = false;
	auto Cekaj = [&](const std::string &kraj) {
		std::string s = CitajDo(d, kraj, ok);
		EXPECT_TRUE(ok) << "waiting for " << kraj << ", got " << s;
		// Nothing more may come until the answer is sent.
		std::string visak = CitajDo(d, "\n", ok, 100);
		EXPECT_EQ(visak, "");
		return s;
	};
	auto Posalji = [&](const std::string &s) {
		ASSERT_EQ(write(d.ka, s.data(), s.size()), static_cast<ssize_t>(s.size()));
	};
	EXPECT_EQ(Cekaj(kMeni), kMeni);
	Posalji("a\n");
	EXPECT_EQ(Cekaj(kIme), kIme);
	Posalji("Alfa\n");
	EXPECT_EQ(Cekaj(kBrzina), kBrzina);
	Posalji("2200\n");
	EXPECT_EQ(Cekaj(kCena), kCena);
	Posalji("99.5\n");
	EXPECT_EQ(Cekaj(kMeni), "\n" + kMeni);
	Posalji("b\n");
	EXPECT_EQ(Cekaj(kMeni), RedZapisa(1, "Alfa", 2200, "99.5") + "\n" + kMeni);
	Posalji("e\n");
	EXPECT_EQ(SacekajKraj(d).status, 0);
}

// A child still running at its limit is killed, and the run ends in one
// failure that says so: the limit, how long it ran and the bytes it wrote
// (a million and more, to show their commas), with no check of an output
// cut short after it.
TEST(Pokretanje, UbijenoDeteKazeRokIKolikoJeNapisalo)
{
	Opcije o;
	o.sekundi = 1;
	o.argumenti = {"-c", "head -c 1234567 /dev/zero; exec sleep 60"};
	try {
		Pokreni({"/bin/sh"}, "", o);
		ADD_FAILURE() << "not killed";
	} catch (const Ubijen &u) {
		std::string s = u.what();
		EXPECT_EQ(s.substr(0, 21), "/bin/sh killed after ") << s;
		EXPECT_NE(s.find(" s (the limit is 1 s); it had written 1,234,567 bytes"),
		          std::string::npos)
		        << s;
	}
}

} // namespace
