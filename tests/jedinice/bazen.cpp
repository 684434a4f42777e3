// bazen.cpp: unit tests of src/bazen: the pool of fixed-size slots.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "bazen.h"
#include "procesor.h"

namespace
{

// Slots of one chunk lie side by side, and no more of them than the chunk's
// bytes hold; a slot given back is the next one handed out; every slot is
// aligned for any object and none is handed out twice.
TEST(Bazen, SlotoviStajuUKomad)
{
	for (size_t velicina :
	     {size_t{1}, sizeof(Procesor), size_t{Procesor::kNaziv}, size_t{1000}}) {
		SCOPED_TRACE("slots of " + std::to_string(velicina) + " bytes");
		Bazen b(velicina);
		const size_t korak = (velicina + alignof(std::max_align_t) - 1) /
		                     alignof(std::max_align_t) * alignof(std::max_align_t);
		std::vector<char *> dati;
		size_t niz = 1, najduzi = 0, komada = 1;
		for (size_t i = 0; i < 2 * Bazen::kKomad / korak + 10; i++) {
			char *p = static_cast<char *>(b.Zauzmi());
			ASSERT_NE(p, nullptr);
			EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(std::max_align_t), 0u);
			if (!dati.empty() && p == dati.back() + korak) {
				niz++;
			} else if (!dati.empty()) {
				komada++;
				niz = 1;
			}
			najduzi = std::max(najduzi, niz);
			dati.push_back(p);
		}
		EXPECT_LE(najduzi * korak, Bazen::kKomad);
		EXPECT_GE(najduzi * korak, Bazen::kKomad - korak - 64) << "a chunk is used up";
		EXPECT_GT(komada, 1u);
		std::vector<char *> redom = dati;
		std::sort(redom.begin(), redom.end());
		EXPECT_EQ(std::adjacent_find(redom.begin(), redom.end()), redom.end());
		b.Oslobodi(dati[7]);
		b.Oslobodi(dati[3]);
		EXPECT_EQ(b.Zauzmi(), dati[3]);
		EXPECT_EQ(b.Zauzmi(), dati[7]);
		EXPECT_NE(b.Zauzmi(), dati[7]);
	}
}

// An emptied pool is as new: its slots come from a chunk of its own again,
// never from the chunks it gave back, whatever was freed before.
TEST(Bazen, PosleIspraznjenjaKaoNov)
{
	Bazen b(sizeof(Procesor));
	for (int krug = 0; krug < 3; krug++) {
		std::vector<char *> dati;
		for (int i = 0; i < 3; i++)
			dati.push_back(static_cast<char *>(b.Zauzmi()));
		b.Oslobodi(dati[1]);
		b.Isprazni();
		// Written whole: a slot of a chunk given back is no longer mapped.
		for (int i = 0; i < 3; i++) {
			char *p = static_cast<char *>(b.Zauzmi());
			ASSERT_NE(p, nullptr);
			std::memset(p, krug, sizeof(Procesor));
		}
	}
}

// A first chunk the owner gives is handed out first, slot by slot, as many
// whole slots as its bytes hold; then the free store's chunks.  Emptied, the
// pool starts from it again, and never gives it back.
TEST(Bazen, PrviKomadVlasnikaPrvi)
{
	constexpr size_t kVelicina = 48;
	alignas(std::max_align_t) static unsigned char prvi[5 * kVelicina + 7];
	Bazen b(kVelicina, prvi, sizeof prvi);
	for (int krug = 0; krug < 2; krug++) {
		SCOPED_TRACE(krug);
		for (size_t i = 0; i < 5; i++)
			EXPECT_EQ(b.Zauzmi(), prvi + i * kVelicina);
		char *van = static_cast<char *>(b.Zauzmi());
		ASSERT_NE(van, nullptr);
		EXPECT_TRUE(van < reinterpret_cast<char *>(prvi) ||
		            van >= reinterpret_cast<char *>(prvi) + sizeof prvi);
		b.Oslobodi(prvi + 2 * kVelicina);
		EXPECT_EQ(b.Zauzmi(), prvi + 2 * kVelicina);
		b.Isprazni();
	}
}

} // namespace
