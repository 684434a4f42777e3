// bazen.h: slots of one fixed size, carved from chunks of the free store.
#ifndef BAZEN_H
#define BAZEN_H

#include <cstddef>
#include <new>

// The tag of every allocation the program makes: a failed one gives
// nullptr.  The program's own, as std::nothrow is an object of the C++
// runtime's library, which the program does not link.
constexpr std::nothrow_t kBezIzuzetka{};

// Hands out slots of one size.  A slot given back goes on a free list and is
// the next one handed out; the chunks are given back to the free store only
// when the pool is destroyed, a few calls for any number of slots.  A first
// chunk that the owner gives, of its own storage, is used before the free
// store and never freed.  Every
// chunk is its header and as many whole slots as fit in kKomad bytes, no
// more than kKomad: large enough that the C library maps it on its own,
// glibc's allocator and musl's alike, so that a page of it is resident only
// once a slot on it is used, and a little less than whole pages, so that the
// allocator's own header fits beside it.
class Bazen
{
public:
	// Bytes of a chunk: 256 KiB, less what the allocator's header may take.
	static constexpr size_t kKomad = (256 << 10) - 64;
	// The largest slot: a chunk less its own header.
	static constexpr size_t kNajvise = kKomad - alignof(std::max_align_t);

	// Slots of velicina bytes, aligned as any object; assumes a chunk holds
	// at least one (kNajvise).  The first slots are those that the bajtova
	// bytes at prvi hold, aligned as any object, when the owner gives them.
	explicit Bazen(size_t velicina, void *prvi = nullptr, size_t bajtova = 0);
	~Bazen();
	Bazen(const Bazen &) = delete;
	Bazen &operator=(const Bazen &) = delete;

	// Gives every chunk back to the free store, and with them every slot,
	// handed out or not: the pool is as new.
	void Isprazni();
	// A free slot; nullptr when it needs a chunk and none can be had.
	void *Zauzmi();
	// Gives back slot p, which Zauzmi of this pool gave; nullptr is nothing.
	void Oslobodi(void *p);

private:
	struct Slobodan {
		Slobodan *sledeci;
	};
	struct Komad {
		Komad *sledeci;
	};

	bool Dopuni();

	size_t velicina;    // bytes of a slot, rounded up to the alignment
	Slobodan *slobodni; // slots given back, the last given first
	Komad *komadi;      // every chunk, the newest first
	char *od;           // the next slot of the newest chunk never handed out
	char *dokle;        // the end of the newest chunk
	char *prvi;         // the owner's first chunk, or nullptr
	char *prviKraj;     // the end of its whole slots
};

#endif
