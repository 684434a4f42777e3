// red.h: text being formed from pieces in a fixed buffer: a line of output,
// the reason an answer did not read, the line on standard error.
#ifndef RED_H
#define RED_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "cifre.h"

// Bytes of the longest whole number Decimalno writes: a minus and 19 digits.
constexpr size_t kDecimalno = 20;
// Writes broj in decimal at kuda, a minus first when it is negative, and
// returns the end; assumes room for kDecimalno bytes.  In place of
// std::to_chars, which libc++ leaves to its shared library.
char *Decimalno(char *kuda, int64_t broj);

// Text in a buffer its owner gives, of a size fixed there.  What does not fit
// is dropped, a whole number whole, and one byte is always left for the
// newline that ends a line: no piece can write past the buffer's end.
class Red
{
public:
	template <size_t N> explicit Red(char (&buf)[N]) : buf(buf), mesta(N - 1)
	{
		static_assert(N > 1, "room for a byte and the newline");
	}
	Red(const Red &) = delete;
	Red &operator=(const Red &) = delete;

	// Appends as much of s as fits.  Inline, and the whole of s copied
	// apart from the cut, so that where s is a fixed text its size is known
	// at the copy, which is then a few moves and not a call.
	Red &Nadovezi(std::string_view s)
	{
		if (s.size() <= mesta - n) {
			std::memcpy(buf + n, s.data(), s.size());
			n += s.size();
		} else {
			std::memcpy(buf + n, s.data(), mesta - n);
			n = mesta;
		}
		return *this;
	}
	// Appends as much as fits of the zero-terminated text in bafer, a buffer
	// of velicina bytes that holds its zero.
	Red &NadoveziDoNule(const char *bafer, size_t velicina)
	{
		size_t duzina = 0;
		while (duzina < velicina && bafer[duzina] != '\0')
			duzina++;
		return NadoveziDuzine(bafer, velicina, duzina);
	}
	// Appends as much as fits of the duzina bytes of text in bafer, a buffer
	// of velicina bytes, at least duzina.  They are copied kBlok bytes at a
	// time, a few moves each where a call to the C library's copy would
	// cost more than the copy: a block may read past the text but never past
	// bafer, and write past the text but never past the bytes the text may
	// take, which the next piece overwrites or the line leaves out.
	Red &NadoveziDuzine(const char *bafer, size_t velicina, size_t duzina)
	{
		duzina = std::min(duzina, mesta - n);
		for (size_t i = 0; i < duzina; i += kBlok) {
			if (i + kBlok > velicina || n + i + kBlok > mesta) {
				for (; i < duzina; i++)
					buf[n + i] = bafer[i];
				break;
			}
			std::memcpy(buf + n + i, bafer + i, kBlok);
		}
		n += duzina;
		return *this;
	}
	// Appends the decimal digits of broj, with its sign, when they all fit:
	// written where they go, the last first, so that nothing is copied.
	Red &Ceo(int32_t broj)
	{
		uint32_t v =
		        broj < 0 ? 0u - static_cast<uint32_t>(broj) : static_cast<uint32_t>(broj);
		size_t duzina = BrojCifara(v) + (broj < 0 ? 1 : 0);
		if (duzina <= mesta - n) {
			CifreUnazad(buf + n + duzina, v);
			if (broj < 0)
				buf[n] = '-';
			n += duzina;
		}
		return *this;
	}
	// Ends the line with its newline, in the byte kept for it; nothing is
	// appended after it, and a second call does nothing.
	Red &KrajReda()
	{
		if (!zavrsen)
			buf[n++] = '\n';
		zavrsen = true;
		mesta = n;
		return *this;
	}

	const char *Pocetak() const
	{
		return buf;
	}
	size_t Duzina() const
	{
		return n;
	}

private:
	static constexpr size_t kBlok = 16; // bytes NadoveziDoNule copies at a time

	char *buf;
	size_t mesta; // bytes the text may take
	size_t n = 0;
	bool zavrsen = false; // the newline is in
};

#endif
