// red.h: one line of output being formed, with the whole numbers the listings
// write.
#ifndef RED_H
#define RED_H

#include <cstddef>
#include <cstdint>
#include <cstring>

class Konzola;

// A line in a fixed buffer; what does not fit is dropped, and room for the
// newline is always kept.  The longest line the program writes is under 400
// bytes.
class Red
{
public:
	static constexpr size_t kBajtova = 512;

	// Appends k bytes of s; inline, so that a fixed text's copy is a few
	// moves.
	Red &Tekst(const char *s, size_t k)
	{
		if (k > sizeof buf - 1 - n)
			k = sizeof buf - 1 - n;
		std::memcpy(buf + n, s, k);
		n += k;
		return *this;
	}
	template <size_t N> Red &Tekst(const char (&s)[N])
	{
		if (N - 1 > sizeof buf - 1 - n)
			return Tekst(s, sizeof buf - 1 - n);
		std::memcpy(buf + n, s, N - 1);
		n += N - 1;
		return *this;
	}
	Red &Ceo(int32_t broj);
	// Ends the line with its newline and writes it to k in one write.
	void Posalji(Konzola &k);

	// What the line holds so far, for the tests.
	const char *Pocetak() const
	{
		return buf;
	}
	size_t Duzina() const
	{
		return n;
	}

private:
	char buf[kBajtova];
	size_t n = 0;
};

#endif
