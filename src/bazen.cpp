// bazen.cpp: slots of one fixed size, carved from chunks of the free store.
#include "bazen.h"

#include <cstddef>

namespace
{

constexpr size_t kPoravnanje = alignof(std::max_align_t);

// n rounded up to a whole number of kPoravnanje.
constexpr size_t Poravnato(size_t n)
{
	return (n + kPoravnanje - 1) / kPoravnanje * kPoravnanje;
}

} // namespace

Bazen::Bazen(size_t velicina, void *prvi, size_t bajtova)
    : velicina(Poravnato(velicina < sizeof(Slobodan) ? sizeof(Slobodan) : velicina)),
      slobodni(nullptr), komadi(nullptr), od(static_cast<char *>(prvi)),
      dokle(od + bajtova / this->velicina * this->velicina), prvi(od), prviKraj(dokle)
{
}

Bazen::~Bazen()
{
	Isprazni();
}

void Bazen::Isprazni()
{
	while (komadi != nullptr) {
		Komad *k = komadi;
		komadi = k->sledeci;
		::operator delete(k);
	}
	slobodni = nullptr;
	od = prvi;
	dokle = prviKraj;
}

// Takes a new chunk from the free store and makes it the newest; false, with
// nothing changed, when none can be had.
bool Bazen::Dopuni()
{
	size_t glava = Poravnato(sizeof(Komad));
	size_t mesta = (kKomad - glava) / velicina;
	void *p = ::operator new(glava + mesta * velicina, kBezIzuzetka);
	if (p == nullptr)
		return false;
	Komad *k = static_cast<Komad *>(p);
	k->sledeci = komadi;
	komadi = k;
	od = static_cast<char *>(p) + glava;
	dokle = od + mesta * velicina;
	return true;
}

// A slot given back if there is one, else the next of the newest chunk,
// else the first of a new chunk.
void *Bazen::Zauzmi()
{
	if (slobodni != nullptr) {
		Slobodan *s = slobodni;
		slobodni = s->sledeci;
		return s;
	}
	if (od == dokle && !Dopuni())
		return nullptr;
	void *p = od;
	od += velicina;
	return p;
}

// Puts p first on the free list; assumes it came from this pool and is not
// on the list already.
void Bazen::Oslobodi(void *p)
{
	if (p == nullptr)
		return;
	Slobodan *s = static_cast<Slobodan *>(p);
	s->sledeci = slobodni;
	slobodni = s;
}
