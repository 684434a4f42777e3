// red.cpp: unit tests of src/red: text formed in a fixed buffer never
// written past its end.
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "red.h"

namespace
{

// Text filled past its end keeps the buffer's first bytes, all but the one
// kept for the newline; a number that no longer fits is dropped whole, and
// nothing is added after the newline.
TEST(Red, PunRedCuvaMestoZaKrajReda)
{
	constexpr size_t kMesta = 64;
	char tekst[kMesta + 1];
	std::memset(tekst, '#', sizeof tekst);
	std::string dugo(100, 'x');
	Red red(tekst);
	red.Nadovezi({dugo.data(), kMesta - 3}).Ceo(1234);
	EXPECT_EQ(red.Duzina(), kMesta - 3);
	red.Ceo(-12).Nadovezi(dugo).Ceo(5);
	EXPECT_EQ(red.Duzina(), kMesta);
	red.KrajReda().KrajReda().Nadovezi("y").Ceo(0);
	EXPECT_EQ(std::string(red.Pocetak(), red.Duzina()), std::string(kMesta - 3, 'x') + "-12\n");
	EXPECT_EQ(red.Pocetak(), tekst);

	// A piece that does not fit whole keeps as much of it as fits.
	char srednji[8];
	Red deo(srednji);
	deo.Nadovezi("abcd").Nadovezi("efghij").KrajReda();
	EXPECT_EQ(std::string(deo.Pocetak(), deo.Duzina()), "abcdefg\n");

	// Short of its end, the newline follows the text.
	char kratak[8];
	Red mali(kratak);
	mali.Nadovezi("ab").Ceo(-7).KrajReda();
	EXPECT_EQ(std::string(mali.Pocetak(), mali.Duzina()), "ab-7\n");
}

// Every whole number at an edge of its digits (0, each power of ten and its
// neighbours, either sign, the ends of the type) is written as the C++
// library writes it: by the line, for 32 bits, and alone, for 64.
TEST(Red, CeoKaoToString)
{
	std::vector<int64_t> brojevi = {0, INT32_MIN, INT32_MAX, INT64_MIN, INT64_MAX};
	for (int64_t s = 1; s <= INT64_MAX / 10; s *= 10)
		for (int64_t v : {s - 1, s, s + 1, 10 * s - 1})
			brojevi.insert(brojevi.end(), {v, -v});
	for (int64_t v : brojevi) {
		SCOPED_TRACE(v);
		char buf[kDecimalno + 1];
		EXPECT_EQ(std::string(buf, Decimalno(buf, v)), std::to_string(v));
		if (v < INT32_MIN || v > INT32_MAX)
			continue;
		char tekst[16];
		Red red(tekst);
		red.Nadovezi("|").Ceo(static_cast<int32_t>(v)).Nadovezi("|");
		EXPECT_EQ(std::string(red.Pocetak(), red.Duzina()), "|" + std::to_string(v) + "|");
	}
}

// Two pages, the second of which cannot be touched: a byte read or written
// past the end of the first ends the test with a fault.
struct DoZida {
	char *strana = nullptr;
	DoZida()
	{
		void *p = mmap(nullptr, 2 * 4096, PROT_READ | PROT_WRITE,
		               MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
		if (p != MAP_FAILED &&
		    mprotect(static_cast<char *>(p) + 4096, 4096, PROT_NONE) == 0)
			strana = static_cast<char *>(p);
	}
	~DoZida()
	{
		if (strana != nullptr)
			munmap(strana, 2 * 4096);
	}
	// The last n bytes before the wall.
	char *Kraj(size_t n)
	{
		return strana + 4096 - n;
	}
};

// A text in a buffer of any size, the buffer's last byte against a wall, is
// appended whole, to a line whose own end is against a wall too: the blocks
// of the copy read nothing past the buffer and write nothing past the line.
TEST(Red, NadoveziDoNuleNePrelaziBafer)
{
	DoZida izvor, cilj;
	ASSERT_NE(izvor.strana, nullptr);
	ASSERT_NE(cilj.strana, nullptr);
	constexpr size_t kRed = 64;
	for (size_t velicina = 1; velicina <= 48; velicina++) {
		for (size_t duzina = 0; duzina < velicina; duzina++) {
			SCOPED_TRACE(std::to_string(duzina) + " bytes in a buffer of " +
			             std::to_string(velicina));
			char *bafer = izvor.Kraj(velicina);
			std::memset(bafer, 'z', velicina);
			for (size_t i = 0; i < duzina; i++)
				bafer[i] = static_cast<char>('a' + i % 26);
			bafer[duzina] = '\0';
			auto &tekst = *reinterpret_cast<char(*)[kRed]>(cilj.Kraj(kRed));
			Red red(tekst);
			red.Nadovezi(std::string(kRed - 1 - duzina, '.'));
			red.NadoveziDoNule(bafer, velicina).KrajReda();
			EXPECT_EQ(std::string(red.Pocetak(), red.Duzina()),
			          std::string(kRed - 1 - duzina, '.') + std::string(bafer, duzina) +
			                  "\n");
		}
	}
}

// What does not fit of such a text is cut, and the newline still goes in.
TEST(Red, NadoveziDoNuleSeceStoNeStaje)
{
	char ime[40] = "abcdefghijklmnopqrstuvwxyz0123456789";
	char kratak[20];
	Red red(kratak);
	red.Nadovezi("NO: ").NadoveziDoNule(ime, sizeof ime).KrajReda();
	EXPECT_EQ(std::string(red.Pocetak(), red.Duzina()), "NO: abcdefghijklmno\n");
}

} // namespace
