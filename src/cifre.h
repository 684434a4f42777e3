// cifre.h: the decimal digits of a whole number, written backwards from
// where they end, two at a step from a table of the pairs 00 to 99: the one
// digit writer of the line's numbers, the price's digits and the exponents.
#ifndef CIFRE_H
#define CIFRE_H

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The pairs "00" to "99", side by side.
inline constexpr char kParovi[] =
        "000102030405060708091011121314151617181920212223242526272829303132333435363738394041424344"
        "454647484950515253545556575859606162636465666768697071727374757677787980818283848586878889"
        "90919293949596979899";

// How many decimal digits v has, at least one.
template <class U> inline size_t BrojCifara(U v)
{
	static_assert(std::is_unsigned_v<U>, "a magnitude");
	size_t n = 1;
	for (; v >= 100; v /= 100)
		n += 2;
	return n + (v >= 10);
}

// Writes the digits of v to end just before kraj, the last first, and
// returns where they begin: BrojCifara(v) bytes, no zero before them.
template <class U> inline char *CifreUnazad(char *kraj, U v)
{
	static_assert(std::is_unsigned_v<U>, "a magnitude");
	for (; v >= 100; v /= 100) {
		const char *par = kParovi + v % 100 * 2;
		*--kraj = par[1];
		*--kraj = par[0];
	}
	if (v >= 10) {
		*--kraj = kParovi[v * 2 + 1];
		*--kraj = kParovi[v * 2];
	} else {
		*--kraj = static_cast<char>('0' + v);
	}
	return kraj;
}

#endif
