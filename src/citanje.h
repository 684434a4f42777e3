// citanje.h: the readers of the user's answers, over the console's input.
#ifndef CITANJE_H
#define CITANJE_H

#include <cstddef>
#include <cstdint>

#include "konzola.h"

// Each reader first skips whitespace (space, \t, \n, \v, \f, \r), and reads
// nothing once the console is no longer good.  A read that fails ends the
// dialogue: every later one fails, and the console is told why, naming the
// answer (sta: "speed", "record number") and quoting the word it began.
//
// The menu choice: the one byte after the whitespace.  Input that ends there
// is the normal end of the dialogue.
bool CitajIzbor(Konzola &k, char &izbor);
// One word into naziv, a buffer of velicina bytes: the first velicina - 1
// bytes are kept, cut back to a whole UTF-8 character, the rest is read and
// dropped.  A read that fails leaves an empty name.
bool CitajNaziv(Konzola &k, char *naziv, size_t velicina);
// A signed decimal integer of 32 bits.
bool CitajCeo(Konzola &k, int32_t &broj, const char *sta);
// A price: a decimal number with an optional sign, full stop and exponent,
// converted to exactly the double it denotes.
bool CitajCenu(Konzola &k, double &cena);

#endif
