// sesija.h: the real program run as the tests run it, and a checked run.
#ifndef SESIJA_H
#define SESIJA_H

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "pokretanje.h"
#include "tekstovi.h"

using tekst::CitanjeNijeUspelo;
using tekst::kBrzina;
using tekst::kCena;
using tekst::kIme;
using tekst::kKraj;
using tekst::kMeni;
using tekst::kNemaMemorije;
using tekst::kNijeBroj;
using tekst::kNijeCeo;
using tekst::kPitanja;
using tekst::kPrikaz;
using tekst::KrajPre;
using tekst::kRedniBroj;
using tekst::kUnosPa;
using tekst::kVanOpsega;
using tekst::LosOdgovor;
using tekst::PisanjeNijeUspelo;
using tekst::Ponovi;
using tekst::PosleUnosa;
using tekst::RedGreske;
using tekst::RedZapisa;
using tekst::TudjaOznaka;
using tekst::Uzeto;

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

// True where the program runs under an emulator (its words split by |).
inline const bool kEmulator = std::string(PROCESORI_EMULATOR) != "";

// The command that runs program here: under the emulator, when there is one.
inline std::vector<std::string> Komanda(const std::string &program)
{
	std::vector<std::string> k;
	std::string e = PROCESORI_EMULATOR;
	for (size_t od = 0; od < e.size();) {
		size_t kraj = std::min(e.find('|', od), e.size());
		k.push_back(e.substr(od, kraj - od));
		od = kraj + 1;
	}
	k.push_back(program);
	return k;
}

inline const std::vector<std::string> kProgram = Komanda(PROCESORI);

// The cases of tests/transkripti, by name: NAME.in is the input, NAME.out
// the stdout, and NAME.err, where there is one, the reason on stderr of a
// session that ends with status 1.  The build lists them.
inline const std::string kTranskripti = TRANSKRIPTI;
inline std::vector<std::string> Transkripti()
{
	static const char *const imena[] = {
#include "transkripti.h"
	};
	return {std::begin(imena), std::end(imena)};
}

// A transcript as a session must go: its input, and the stdout and stderr
// that its files stand for.
struct Prepis {
	std::string ulaz, izlaz, greske;
};
inline Prepis ProcitajPrepis(const std::string &ime)
{
	std::string put = kTranskripti + "/" + ime;
	return {Sadrzaj(put + ".in"), tekst::OcekivaniIzlaz(Sadrzaj(put + ".out")),
	        tekst::OcekivanaGreska(Sadrzaj(put + ".err"))};
}

// A test's name for a transcript's.
inline std::string ImeTesta(std::string ime)
{
	std::replace(ime.begin(), ime.end(), '-', '_');
	return ime;
}

// Peak memory of a session that does nothing: the emulator's own, which
// figures of the program's memory leave out.
inline long Osnova()
{
	static const long osnova = kEmulator ? Pokreni(kProgram, "e\n").kib : 0;
	return osnova;
}

// Checks that session r reached at most 16 MiB beyond Osnova at its peak; a
// session named by za (what it did) says its peak too.  Not under the
// sanitizers: their shadow memory alone comes near 16 MiB, and how near
// depends on the test process the child was forked from.
inline void ProveriVrh(const Ishod &r, const char *za = nullptr)
{
	if (za != nullptr)
		std::cout << "[ peak memory    ] " << r.kib << " KiB for " << za << "\n";
#ifndef PROCESORI_SANITIZE
	EXPECT_LT(r.kib - Osnova(), 16 * 1024);
#endif
}

// True where the program writes each line end as CR LF (the Windows console).
inline const bool kCrLf = PROCESORI_CRLF;

// Output written with CR LF line ends, as LF alone; fails the test where a
// line end lacks its CR.  The program itself never writes a CR.
inline std::string BezCr(const std::string &s)
{
	std::string r;
	for (size_t i = 0; i < s.size(); i++) {
		if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
			continue;
		EXPECT_FALSE(s[i] == '\n' && (i == 0 || s[i - 1] != '\r'))
		        << "a line end without CR at byte " << i;
		r += s[i];
	}
	return r;
}

// Runs the program (or another command) on ulaz and checks how every run
// must end: no signal, and either nothing on stderr and exit 0, or the one
// line greske there and exit 1.  Returns the whole outcome, its stdout and
// stderr with LF line ends.
inline Ishod Sesija(const std::string &ulaz, const Opcije &opcije = {},
                    const std::vector<std::string> &komanda = kProgram,
                    const std::string &greske = "")
{
	Ishod r = Pokreni(komanda, ulaz, opcije);
	if (kCrLf) {
		r.izlaz = BezCr(r.izlaz);
		r.greske = BezCr(r.greske);
	}
	EXPECT_EQ(r.status, greske.empty() ? 0 : 1);
	EXPECT_EQ(r.signal, 0);
	EXPECT_EQ(r.greske, greske);
	return r;
}

// The same, for its stdout alone.
inline std::string IzlazSesije(const std::string &ulaz, const Opcije &opcije = {},
                               const std::vector<std::string> &komanda = kProgram)
{
	return Sesija(ulaz, opcije, komanda).izlaz;
}

// The stdout of a session that must end with the line greske on stderr.
inline std::string IzlazSesije(const std::string &ulaz, const std::string &greske)
{
	return Sesija(ulaz, {}, kProgram, greske).izlaz;
}

#endif
