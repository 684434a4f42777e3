// procesor.h: the catalogue of processors, its chain of records and its menu.
#ifndef PROCESOR_H
#define PROCESOR_H

#include <cstdint>
#include <string_view>

#include "bazen.h"
#include "cena.h"

struct Citac;
struct Skladiste;

// One class is both the catalogue and a processor in it.  The instance with no
// predecessor is the head: it holds the count, the last record and the table
// of the speed listing, and its construction runs the menu.  Every other
// instance is a record in a doubly linked chain that starts at the head's
// sledeci, in the order the records were added; the head's prethodni and the
// last record's sledeci are empty.  The head and its records share the
// dialogue's readers (Citac), and through them its console, where the menu
// and the listings are written.
class Procesor
{
public:
	static constexpr int32_t kMesta = 1024;    // slots of the speed table, slot 0 unused
	static constexpr int32_t kNaziv = 256;     // bytes of a name buffer, with its zero
	static constexpr int32_t kNajbrzi = 65535; // highest speed the speed listing shows
	static constexpr int32_t kNajsporiji = 0;  // lowest speed the speed listing shows

	Procesor **poredak; // head: the speed table, kMesta slots; records have none
	// najveca and granica are fields because the record's layout has them;
	// neither carries anything from one listing to the next.
	int32_t najveca; // head: set to 0 by each listing, and read nowhere
	int32_t granica; // head: the highest speed the listing files: kNajbrzi, set by each listing
	int32_t indeks;  // head: next slot of poredak to fill
	int32_t broj;    // head: number of records in the chain
	Procesor *prethodni; // previous instance; empty only for the head
	Procesor *sledeci;   // next record; empty at the end of the chain
	Procesor *poslednji; // head: last instance of the chain, the head itself when empty
	char *naziv;         // name: zero-terminated, kNaziv bytes, owned
	int32_t brzina;      // speed, no unit
	float cena;          // price, no currency
	// The price as the listings write it, zero-terminated, and in the last
	// byte its length: 0 until the record's first listing forms it, so that
	// a record never listed never pays for it, and again once a price is
	// stored.  The longest text, 13 bytes, leaves both room.
	mutable char cenaTekst[kTekstCene];
	Citac *citac; // the dialogue's readers, over its console; the head's for every record
	Skladiste *skladiste; // the slots of the records and names, the head's for every record

	// A head when prethodni is empty, which runs the dialogue through citac,
	// in the storage dato when given, else storage of its own from the free
	// store; a record after prethodni otherwise, on the same console,
	// in a slot of prethodni's storage (DodajNaKraj makes it there).
	Procesor(Procesor *prethodni, Citac &citac, Skladiste *dato = nullptr);
	// A head gives back its whole storage, every record's slot with it; a
	// record holds nothing of its own.  A record goes through Unisti, never
	// delete.
	~Procesor();
	// Destroys record r, which no chain holds, and gives its slots back.
	static void Unisti(Procesor *r);
	Procesor(const Procesor &) = delete;
	Procesor &operator=(const Procesor &) = delete;

	Procesor *Dodaj();
	Procesor *DodajNaKraj();
	void Brisi(int32_t redniBroj);
	Procesor *Izdvoji(int32_t od, int32_t redniBroj);
	void Ispisi(int32_t redniBroj) const;
	void PregledPoBrzini();
	void Trazi(Procesor *glava, int32_t mesta);
	void Meni();
	// Stores the price; its text is formed when it is first listed.
	void PostaviCenu(float c);
	// The steps every walk to a position has taken so far; on the head.
	int64_t Koraci() const;

private:
	// A row of the menu: its letter, its line in the menu, and what choosing
	// it does on the head, which returns false when the dialogue ends there.
	// The menu is written from the rows, and a letter acted on by its row; a
	// letter with none leaves.
	struct Stavka {
		char slovo;
		std::string_view red;
		bool (Procesor::*radnja)();
	};
	static const Stavka kStavke[];
	bool Unos();
	bool Pregled();
	bool Brisanje();
	bool PoBrzini();
	bool Izadji();

	void PoveziIza(Procesor *novi);
	void Odvoji();
	Procesor *Na(int32_t redniBroj);
	void Zapamti(const Procesor *r, int32_t redniBroj);
};

// The storage of one catalogue, which its head and its records share: a
// slot for each record and one for each name, and the head's own name and
// tables.  The speed listing's tables are here and not on the stack, which
// a listing of a thousand records would take 8 KiB of.  Freeing it frees
// every record and name, a call a chunk.
static_assert(sizeof(Procesor) <= Bazen::kNajvise && Procesor::kNaziv <= Bazen::kNajvise,
              "a chunk holds slots of both");
struct Skladiste {
	// The pools' first chunks: a session of up to a thousand records and
	// more asks the free store for nothing.
	alignas(std::max_align_t) unsigned char prviZapisi[Bazen::kKomad];
	alignas(std::max_align_t) unsigned char prviNazivi[Bazen::kKomad];
	Bazen zapisi{sizeof(Procesor), prviZapisi, sizeof prviZapisi};
	Bazen nazivi{Procesor::kNaziv, prviNazivi, sizeof prviNazivi};
	char naziv[Procesor::kNaziv];        // the head's name
	Procesor *poredak[Procesor::kMesta]; // the head's speed table
	Procesor *pola[Procesor::kMesta];    // the records between the listing's two passes
	Procesor *kursor = nullptr; // the record at position kursorNa, where the last deletion was;
	int32_t kursorNa = 0;       // nullptr before any, and after one at the end
	int64_t koraci = 0;         // steps every walk, to a position or to the end, has taken
	bool svoje = false;         // taken from the free store by its head, which frees it
};

#endif
