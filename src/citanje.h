// citanje.h: the readers of the user's answers, over the console's input, and
// what they keep between answers.
#ifndef CITANJE_H
#define CITANJE_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "konzola.h"
#include "navod.h"

// The kinds of answer, which the reason of one that does not read names.
enum class Vrsta { izbor, naziv, brzina, cena, redniBroj };

// The readers over one console, with what they keep between answers: the
// answer read last, which the reason of a failed answer begun right after it
// quotes too, and the reason that the first failed answer gave.
struct Citac {
	// Bytes of an answer kept for a reason: past the kPrikaz that a
	// quotation shows, enough to see whether the character that the last
	// shown byte begins is whole.
	static constexpr size_t kCuva = kPrikaz + 3;
	// Room for the longest reason: a record number, not a whole number,
	// begun right after the menu choice, with each of its three quotations
	// at its longest (the menu choice's and the joined one's together take
	// no more than one).
	static constexpr size_t kRazlog = sizeof "the record number  is not a whole number; the "
	                                         "menu choice took  of ; the dialogue ends" -
	                                  1 + 3 * kNavod;

	explicit Citac(Konzola &konzola) : konzola(konzola)
	{
	}
	Citac(const Citac &) = delete;
	Citac &operator=(const Citac &) = delete;

	// Ends the dialogue because an answer did not read, for the reason s, duzina
	// bytes: the console reads no more, and only the first reason is kept.
	void Pala(const char *s, size_t duzina);
	// The reason the first failed answer gave; empty when none did.
	std::string_view Razlog() const
	{
		return {razlog, razlogN};
	}

	// The first bytes as typed of the answer read last.
	const char *Rec() const
	{
		return reci[zadnji];
	}

	Konzola &konzola;
	Vrsta prethodni = Vrsta::izbor; // the kind of the answer read last
	// The first bytes of the answer read last, in reci[zadnji], and of the
	// one being read, in the other: a new answer becomes the last with no
	// copy.
	char reci[2][kCuva];
	int zadnji = 0;
	size_t n = 0;             // bytes of the answer read last; 0 before any has read
	size_t razlogN = 0;       // bytes of razlog
	char razlog[kRazlog + 1]; // with the byte that a Red keeps for a newline
};

// Each reader first skips whitespace (space, \t, \n, \v, \f, \r), and reads
// nothing once the console is no longer good.  A read that fails ends the
// dialogue: every later one fails, and the reason, which names the answer's
// kind and quotes the word it began, is kept for standard error.
//
// The menu choice: the one byte after the whitespace.  Input that ends there
// is the normal end of the dialogue.
bool CitajIzbor(Citac &c, char &izbor);
// One word into naziv, a buffer of velicina bytes: the first velicina - 1
// bytes are kept, cut back to a whole UTF-8 character, the rest is read and
// dropped.  A read that fails leaves an empty name.
bool CitajNaziv(Citac &c, char *naziv, size_t velicina);
// A signed decimal integer of 32 bits, an answer of kind vrsta.
bool CitajCeo(Citac &c, int32_t &broj, Vrsta vrsta);
// A price: a decimal number with an optional sign, full stop and exponent,
// converted to exactly the double it denotes.
bool CitajCenu(Citac &c, double &cena);

#endif
