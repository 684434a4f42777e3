// brojevi.h: the edges of the number answers, one list for the unit tests
// (what each field holds) and the tests of the real binary (what is listed).
#ifndef BROJEVI_H
#define BROJEVI_H

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

// An entry named A answered with odgovori, then b, then e.
struct Broj {
	const char *odgovori; // the speed and the price, as typed
	int32_t brzina;       // what the record then holds
	float cena;
	// The price as the listing writes it, beside that speed; nullptr when
	// the session ends at the next menu and lists nothing: a read failed, or
	// the rest of a number is taken for a letter that leaves.
	const char *ispisCene;
	// Why the session ended, when a read failed: the answer and how, as the
	// line on stderr says it before "; the dialogue ends".
	const char *greska = nullptr;
};

inline void PrintTo(const Broj &b, std::ostream *os)
{
	*os << '"' << b.odgovori << '"';
}

inline const Broj kBrojevi[] = {
        {"2147483647 1.5", 2147483647, 1.5f, "1.5"},
        {"-2147483648 1", -2147483647 - 1, 1, "1"},
        {"2147483648 1", 0, 0, nullptr, "the speed \"2147483648\" is out of range"},
        {"-2147483649 1", 0, 0, nullptr, "the speed \"-2147483649\" is out of range"},
        {"99999999999999999999 1", 0, 0, nullptr,
         "the speed \"99999999999999999999\" is out of range"},
        {"-21474836480 1", 0, 0, nullptr, "the speed \"-21474836480\" is out of range"},
        // 2 to the 64th and 1, which a 64-bit value without a guard wraps to 1.
        {"18446744073709551617 1", 0, 0, nullptr,
         "the speed \"18446744073709551617\" is out of range"},
        // More bytes than an answer keeps for its quotation: it keeps what it
        // can, and the quotation says the word goes on.
        {"11111111111111111111111111111111111111111111111111 1", 0, 0, nullptr,
         "the speed \"1111111111111111111111111111111111111111...\" is out of range"},
        {"1 1111111111111111111111111111111111111111111111111e400", 1, 0, nullptr,
         "the price \"1111111111111111111111111111111111111111...\" is out of range"},
        // Digits past 32 bits make it out of range, whatever follows them.
        {"99999999999x 1", 0, 0, nullptr, "the speed \"99999999999x\" is out of range"},
        {"007 00.50", 7, 0.5f, "0.5"},
        // More zeros before the digit than an answer keeps of its word.
        {"00000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000005 1",
         5, 1, "1"},
        {"+7 +2", 7, 2, "2"},
        // A full stop begins no whole number: it is not one, rather than out
        // of range.
        {".5 1", 0, 0, nullptr, "the speed \".5\" is not a whole number"},
        // A number is read as far as it goes; the rest is the next answer.
        {"5.5", 5, 0.5f, "0.5"},
        // A price that fails where the speed stopped names the speed too.
        {"12abc 3", 12, 0, nullptr,
         "the price \"abc\" is not a number; the speed took \"12\" of \"12abc\""},
        {"0x10 1", 0, 0, nullptr,
         "the price \"x10\" is not a number; the speed took \"0\" of \"0x10\""},
        {"0b101 1", 0, 0, nullptr,
         "the price \"b101\" is not a number; the speed took \"0\" of \"0b101\""},
        {"1 0x10", 1, 0, nullptr},  // x leaves the menu
        {"1 0X1p3", 1, 0, nullptr}, // so does X
        {"1 0b101", 1, 0, "0"},     // b lists, 1 leaves
        {"x 1", 0, 0, nullptr, "the speed \"x\" is not a whole number"},
        {"- 1", 0, 0, nullptr, "the speed \"-\" is not a whole number"},
        // Prices at the edges of a float and of a double.
        {"1 3.4028235e38", 1, 3.4028235e38f, "3.40282e+038"},
        {"1 3.4028234e38", 1, 3.4028234e38f, "3.40282e+038"},
        {"1 1e39", 1, HUGE_VALF, "inf"},
        {"1 -1e39", 1, -HUGE_VALF, "-inf"},
        {"1 -1e300", 1, -HUGE_VALF, "-inf"},
        {"1 1e400", 1, 0, nullptr, "the price \"1e400\" is out of range"},
        {"1 -1e400", 1, 0, nullptr, "the price \"-1e400\" is out of range"},
        {"1 1e-50", 1, 0, "0"},
        {"1 1e-46", 1, 0, "0"},
        {"1 1e-400", 1, 0, "0"},
        {"1 1.4e-45", 1, 1.4e-45f, "1.4013e-045"},
        // Below the smallest normal float, with the highest bit of its 23 set.
        {"1 1e-38", 1, 1e-38f, "1e-038"},
        {"1 6e-39", 1, 6e-39f, "6e-039"},
        // Six digits that round up to a seventh.
        {"1 999999.6", 1, 999999.6f, "1e+006"},
        {"1 -0", 1, -0.0f, "-0"},
        {"1 1.5e3", 1, 1500, "1500"},
        {"1 1E+2", 1, 100, "100"},
        {"1 .25", 1, 0.25f, "0.25"},
        {"1 25.", 1, 25, "25"},
        // A second full stop ends the price; it is then the menu choice, and leaves.
        {"1 1.2.3", 1, 1.2f, nullptr},
        // An exponent past 64 bits does not wrap around.
        {"1 1e18446744073709551618", 1, 0, nullptr,
         "the price \"1e18446744073709551618\" is out of range"},
        // Not numbers at all.
        {"1 -", 1, 0, nullptr, "the price \"-\" is not a number"},
        {"1 e5", 1, 0, nullptr, "the price \"e5\" is not a number"},
        {"1 .", 1, 0, nullptr, "the price \".\" is not a number"},
        {"1 1e", 1, 0, nullptr, "the price \"1e\" is not a number"},
        {"1 1e+", 1, 0, nullptr, "the price \"1e+\" is not a number"},
        {"1 inf", 1, 0, nullptr, "the price \"inf\" is not a number"},
        {"1 INF", 1, 0, nullptr, "the price \"INF\" is not a number"},
        {"1 nan", 1, 0, nullptr, "the price \"nan\" is not a number"},
        {"1 -nan", 1, 0, nullptr, "the price \"-nan\" is not a number"},
        {"1 -inf", 1, 0, nullptr, "the price \"-inf\" is not a number"},
        {"1 +inf", 1, 0, nullptr, "the price \"+inf\" is not a number"},
        // One sign only, on either answer.
        {"1 +-5", 1, 0, nullptr, "the price \"+-5\" is not a number"},
        {"+-5 1", 0, 0, nullptr, "the speed \"+-5\" is not a whole number"},
        {"1 +.5", 1, 0.5f, "0.5"},
        // An e after the number begins an exponent, which then needs digits.
        {"1 99.5eur", 1, 0, nullptr, "the price \"99.5eur\" is not a number"},
        {"1 1.5E", 1, 0, nullptr, "the price \"1.5E\" is not a number"},
        // The rest after a price: d lists, i leaves; e leaves; x leaves.
        {"1 99.5din", 1, 99.5f, "99.5"},
        {"1 1e5e", 1, 100000, nullptr},
        {"1 5E-3x", 1, 0.005f, nullptr},
        // Long enough to need an exact conversion: the nearest double is
        // 1 + 2 to the -24th, a tie between two floats, which goes to 1.
        {"1 1.00000005960464477539062500000000000000000001", 1, 1, "1"},
};

#endif
