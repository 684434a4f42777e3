// dijalog.h: the program's texts as the tests expect them, and a checked run.
#ifndef DIJALOG_H
#define DIJALOG_H

#include <gtest/gtest.h>
#include <string>

#include "pokretanje.h"

inline const std::string kProgram = PROCESORI;

inline const std::string kMeni = "Izaberite opciju (unesite slovo i pritisnite ENTER)\n"
                                 "\n"
                                 "(a) Unos\n"
                                 "(b) Pregled\n"
                                 "(c) Brisanje\n"
                                 "(d) Pregled po brzini procesora\n"
                                 "(e) Izlaz\n"
                                 "\n";

// The three questions of an entry, as written one after another.
inline const std::string kPitanja = "Unesite ime\n"
                                    "Unesite brzinu\n"
                                    "Unesite cenu (ceo ili decimalan broj)\n";

// The record line the listings write.
inline std::string Red(int broj, const std::string &naziv, int brzina, const std::string &cena)
{
	return "NO: " + std::to_string(broj) + " | Naziv procesora: " + naziv +
	       " | Brzina procesora: " + std::to_string(brzina) + " | Cena procesora: " + cena +
	       "\n";
}

// Runs the program (or another command) on ulaz and checks what every run
// must show: exit 0, no signal, nothing on stderr.  Returns its stdout.
inline std::string Izlaz(const std::string &ulaz, const Opcije &opcije = {},
                         const std::string &program = kProgram)
{
	Ishod r = Pokreni(program, ulaz, opcije);
	EXPECT_EQ(r.status, 0);
	EXPECT_EQ(r.signal, 0);
	EXPECT_EQ(r.greske, "");
	return r.izlaz;
}

#endif
