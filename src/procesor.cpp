// procesor.cpp: the chain of records, the two listings and the menu loop.
#include "procesor.h"

#include <cstring>
#include <iterator>
#include <string_view>

#include "bazen.h"
#include "citanje.h"
#include "konzola.h"
#include "red.h"

namespace
{

using namespace std::literals;

// The menu's lines before its rows, and after them.
constexpr std::string_view kNaslov[] = {
        "Izaberite opciju (unesite slovo i pritisnite ENTER)\n"sv,
        "\n"sv,
};
constexpr std::string_view kPosle = "\n"sv;

// Bytes of a record line's buffer: the longest line, with a name of 255
// bytes, is under 400.
constexpr size_t kRed = 512;

// Writes the record line of r with number redniBroj, in one write.
void IspisiRed(const Procesor *r, int32_t redniBroj)
{
	char tekst[kRed];
	Red red(tekst);
	red.Nadovezi("NO: ").Ceo(redniBroj);
	red.Nadovezi(" | Naziv procesora: ").NadoveziDoNule(r->naziv, Procesor::kNaziv);
	red.Nadovezi(" | Brzina procesora: ").Ceo(r->brzina);
	char &duzina = r->cenaTekst[kTekstCene - 1];
	if (duzina == 0)
		duzina = static_cast<char>(ZapisiCenu(r->cenaTekst, r->cena));
	red.Nadovezi(" | Cena procesora: ")
	        .NadoveziDuzine(r->cenaTekst, sizeof r->cenaTekst, static_cast<size_t>(duzina));
	red.KrajReda();
	r->citac->konzola.Pisi(red.Pocetak(), red.Duzina());
}

// Asks the three questions of a new record and stores each answer that reads.
void Popuni(Citac &c, Procesor *r)
{
	Konzola &k = c.konzola;
	int32_t brzina = 0;
	double cena = 0;

	k.Pisi("Unesite ime\n");
	CitajNaziv(c, r->naziv, Procesor::kNaziv);
	k.Pisi("Unesite brzinu\n");
	if (CitajCeo(c, brzina, Vrsta::brzina))
		r->brzina = brzina;
	k.Pisi("Unesite cenu (ceo ili decimalan broj)\n");
	if (CitajCenu(c, cena))
		r->PostaviCenu(static_cast<float>(cena));
}

// How many steps a walk from position od to position dokle takes.
int32_t Udaljenost(int32_t od, int32_t dokle)
{
	return od < dokle ? dokle - od : od - dokle;
}

constexpr int kBajt = 256; // values of one byte of a speed

// Moves the n records of od to kuda in ascending order of the byte of their
// speed that pomak shifts down, keeping the order of those with the same
// byte.  Assumes speeds from 0 to 65535.
void PoBajtu(Procesor *const *od, Procesor **kuda, int32_t n, int pomak)
{
	int32_t mesto[kBajt] = {}; // how many of each byte, then where the first of them goes
	for (int32_t i = 0; i < n; i++)
		mesto[(od[i]->brzina >> pomak) & (kBajt - 1)]++;
	for (int32_t b = 0, pre = 0; b < kBajt; b++) {
		int32_t koliko = mesto[b];
		mesto[b] = pre;
		pre += koliko;
	}
	for (int32_t i = 0; i < n; i++)
		kuda[mesto[(od[i]->brzina >> pomak) & (kBajt - 1)]++] = od[i];
}

} // namespace

namespace
{

// A catalogue's storage from the free store, which its head then frees;
// nullptr when it cannot be had.
Skladiste *NovoSkladiste()
{
	Skladiste *s = new (kBezIzuzetka) Skladiste;
	if (s != nullptr)
		s->svoje = true;
	return s;
}

} // namespace

// A head (no predecessor) takes the storage of its catalogue, which holds its
// name and its speed table, from dato or else the free store, and runs the
// menu before the construction ends; a record takes its name from the
// storage it shares.  A failed allocation leaves the pointer empty:
// DodajNaKraj destroys a record without its name, and a head without its
// storage runs no menu and tells the console so.
Procesor::Procesor(Procesor *prethodni, Citac &citac, Skladiste *dato)
    : poredak(nullptr), najveca(0), granica(0), indeks(0), broj(0), prethodni(prethodni),
      sledeci(nullptr), poslednji(this), naziv(nullptr), brzina(0), cena(0), cenaTekst{},
      citac(&citac), skladiste(prethodni != nullptr ? prethodni->skladiste
                               : dato != nullptr    ? dato
                                                    : NovoSkladiste())
{
	if (prethodni != nullptr) {
		naziv = static_cast<char *>(skladiste->nazivi.Zauzmi());
		if (naziv != nullptr)
			naziv[0] = '\0';
		return;
	}
	if (skladiste == nullptr) {
		citac.konzola.NemaMemorije();
		return;
	}
	naziv = skladiste->naziv;
	naziv[0] = '\0';
	poredak = skladiste->poredak;
	Meni();
}

// Every record and every name is a slot of the head's storage, so emptying
// its pools frees them all, in as many calls as they have chunks: the head
// does that to storage it was given, and frees storage it took from the free
// store whole.
Procesor::~Procesor()
{
	if (prethodni != nullptr || skladiste == nullptr)
		return;
	if (skladiste->svoje) {
		delete skladiste;
		return;
	}
	skladiste->zapisi.Isprazni();
	skladiste->nazivi.Isprazni();
}

void Procesor::Unisti(Procesor *r)
{
	Skladiste *s = r->skladiste;
	s->nazivi.Oslobodi(r->naziv);
	r->~Procesor();
	s->zapisi.Oslobodi(r);
}

// Links novi after this instance; assumes this is the last one and novi is
// linked nowhere.
void Procesor::PoveziIza(Procesor *novi)
{
	novi->prethodni = this;
	sledeci = novi;
}

// Unlinks this record from its neighbours; assumes it is in a chain.  Its own
// links are left as they were.
void Procesor::Odvoji()
{
	if (sledeci != nullptr)
		sledeci->prethodni = prethodni;
	if (prethodni != nullptr)
		prethodni->sledeci = sledeci;
}

// The record at position redniBroj, walked to from the nearest of the first
// record, the last and the one where the last deletion was; on the head, and
// assumes 1 <= redniBroj <= broj.
Procesor *Procesor::Na(int32_t redniBroj)
{
	Skladiste *s = skladiste;
	Procesor *r = sledeci;
	int32_t na = 1;
	if (broj - redniBroj < redniBroj - na) {
		r = poslednji;
		na = broj;
	}
	if (s->kursor != nullptr &&
	    Udaljenost(s->kursorNa, redniBroj) < Udaljenost(na, redniBroj)) {
		r = s->kursor;
		na = s->kursorNa;
	}
	s->koraci += Udaljenost(na, redniBroj);
	for (; na < redniBroj; na++)
		r = r->sledeci;
	for (; na > redniBroj; na--)
		r = r->prethodni;
	return r;
}

// Notes where record r, just unlinked from position redniBroj, leaves the
// chain: its successor now stands there; none when r was the last, where the
// last record is as near.  r keeps its own links.
void Procesor::Zapamti(const Procesor *r, int32_t redniBroj)
{
	skladiste->kursor = r->sledeci;
	skladiste->kursorNa = redniBroj;
}

int64_t Procesor::Koraci() const
{
	return skladiste->koraci;
}

// Adds a record at the end of the chain and counts it; on the head only.
// Returns the record, or nullptr when it could not be made.
Procesor *Procesor::Dodaj()
{
	if (prethodni != nullptr)
		return nullptr;
	Procesor *novi = poslednji->DodajNaKraj();
	if (novi == nullptr)
		return nullptr;
	poslednji = novi;
	broj++;
	return novi;
}

// Links a new record after the last instance of the chain from here on.
// Returns it, or nullptr with the chain unchanged when storage ran out.  Dodaj
// calls it on the last instance, so the walk to the end takes no step there;
// it stays for a call on any instance, as the class offers it.
Procesor *Procesor::DodajNaKraj()
{
	Procesor *kraj = this;
	for (; kraj->sledeci != nullptr; skladiste->koraci++)
		kraj = kraj->sledeci;
	void *mesto = skladiste->zapisi.Zauzmi();
	if (mesto == nullptr)
		return nullptr;
	Procesor *novi = new (mesto) Procesor(kraj, *citac);
	if (novi->naziv == nullptr) {
		Unisti(novi);
		return nullptr;
	}
	kraj->PoveziIza(novi);
	return novi;
}

// Destroys the record at position redniBroj, if there is one; on the head only.
void Procesor::Brisi(int32_t redniBroj)
{
	if (prethodni != nullptr || redniBroj < 1 || redniBroj > broj)
		return;
	Procesor *r = Na(redniBroj)->Izdvoji(redniBroj, redniBroj);
	if (r == poslednji)
		poslednji = r->prethodni;
	Zapamti(r, redniBroj);
	Unisti(r);
	broj--;
}

// Unlinks and returns the record at position redniBroj, this one being at od;
// nullptr when the chain ends first.  The record keeps its own links.  Brisi
// finds the record first and calls this on it with od equal to redniBroj, so
// the walk takes no step there; it stays for a call from any position, as the
// class offers it.
Procesor *Procesor::Izdvoji(int32_t od, int32_t redniBroj)
{
	Procesor *r = this;
	for (int32_t i = od; i != redniBroj; i++) {
		r = r->sledeci;
		if (r == nullptr)
			return nullptr;
	}
	r->Odvoji();
	return r;
}

void Procesor::PostaviCenu(float c)
{
	cena = c;
	cenaTekst[kTekstCene - 1] = 0;
}

// Writes this record and every later one, numbered from redniBroj up.  The
// head writes no line of its own but uses up its number.
void Procesor::Ispisi(int32_t redniBroj) const
{
	for (const Procesor *r = this; r != nullptr; r = r->sledeci, redniBroj++) {
		if (r->prethodni != nullptr)
			IspisiRed(r, redniBroj);
	}
}

// Writes the records from the fastest to the slowest, later entries first
// among equal speeds, numbered by rank; on the head only.  Only speeds from
// kNajsporiji to kNajbrzi are shown, and a list too long for the table is
// not shown at all.
void Procesor::PregledPoBrzini()
{
	if (prethodni != nullptr || sledeci == nullptr || broj >= kMesta)
		return;
	najveca = kNajsporiji;
	granica = kNajbrzi;
	indeks = 1;
	sledeci->Trazi(this, broj);
	for (int32_t i = indeks - 1; i >= 1; i--)
		IspisiRed(poredak[i], indeks - i);
}

// Files this record and every later one whose speed the listing shows into
// slots 1 .. mesta of glava's table (never more: mesta, the head's count,
// bounds the table, though a chain that long fills no more), in ascending
// order of speed,
// earlier entries first among equals.  One pass in chain order, then a sort
// by the speed's low byte and then its high byte, each of which keeps the
// order of equals: no record is compared, and none moved more than twice,
// whatever the order of the speeds.  It is the listing's search for its
// picks, made for all of them at once.
void Procesor::Trazi(Procesor *glava, int32_t mesta)
{
	static_assert(kNajsporiji == 0 && kNajbrzi < kBajt * kBajt, "a speed shown is two bytes");
	Procesor **t = glava->poredak + 1;
	int32_t n = 0;
	for (Procesor *r = this; r != nullptr && n < mesta; r = r->sledeci) {
		if (r->brzina >= kNajsporiji && r->brzina <= glava->granica)
			t[n++] = r;
	}
	Procesor **pola = glava->skladiste->pola;
	PoBajtu(t, pola, n, 0);
	PoBajtu(pola, t, n, 8);
	glava->indeks += n;
}

const Procesor::Stavka Procesor::kStavke[] = {
        {'a', "(a) Unos\n"sv, &Procesor::Unos},
        {'b', "(b) Pregled\n"sv, &Procesor::Pregled},
        {'c', "(c) Brisanje\n"sv, &Procesor::Brisanje},
        {'d', "(d) Pregled po brzini procesora\n"sv, &Procesor::PoBrzini},
        {'e', "(e) Izlaz\n"sv, &Procesor::Izadji},
};

// A new record and its three questions.  When the record cannot be had, the
// dialogue ends there: its answers are not read as menu letters.
bool Procesor::Unos()
{
	Procesor *r = Dodaj();
	if (r == nullptr) {
		citac->konzola.NemaMemorije();
		return false;
	}
	Popuni(*citac, r);
	return true;
}

bool Procesor::Pregled()
{
	Ispisi(0);
	return true;
}

// The question, then the record at the position read, if one did, deleted.
bool Procesor::Brisanje()
{
	int32_t redniBroj = 0;
	citac->konzola.Pisi("Unesite redni broj\n");
	if (CitajCeo(*citac, redniBroj, Vrsta::redniBroj))
		Brisi(redniBroj);
	return true;
}

bool Procesor::PoBrzini()
{
	PregledPoBrzini();
	return true;
}

bool Procesor::Izadji()
{
	return false;
}

// The dialogue: shows the menu, reads a letter and acts on it by its row
// until the user leaves, picks a letter with no row, or no letter can be
// read.  After each operation that goes on, an empty line.
void Procesor::Meni()
{
	Konzola &k = citac->konzola;
	for (;;) {
		for (std::string_view red : kNaslov)
			k.Pisi(red.data(), red.size());
		for (const Stavka &s : kStavke)
			k.Pisi(s.red.data(), s.red.size());
		k.Pisi(kPosle.data(), kPosle.size());
		char izbor = 0;
		if (!CitajIzbor(*citac, izbor))
			return;
		const Stavka *s = std::begin(kStavke);
		while (s != std::end(kStavke) && s->slovo != izbor)
			s++;
		if (s == std::end(kStavke) || !(this->*s->radnja)())
			return;
		k.Pisi("\n");
	}
}
