// main.cpp: procesori, a catalogue of processors kept for one run.
#include <new>

#include "citanje.h"
#include "konzola.h"
#include "procesor.h"

namespace
{

// The dialogue's console, standard input and standard output, its readers,
// and the catalogue's head and storage: not on the stack, for their size,
// and not from the free store, so that a session that enters nothing asks
// it for nothing, as a program that only writes the menu would.  The
// storage, at exit, gives back the chunks its records took.
Konzola konzola(0, 1);
Citac citac(konzola);
Skladiste skladiste;
alignas(Procesor) unsigned char mestoGlave[sizeof(Procesor)];

} // namespace

int main()
{
	// The head runs the whole dialogue while it is being constructed.
	Procesor *glava = new (mestoGlave) Procesor(nullptr, citac, &skladiste);
	glava->~Procesor();

	// Leaves standard input where the dialogue stopped taking it, and says
	// on standard error what went wrong, if anything did: the readers give
	// the reason when an answer did not read.
	return konzola.Zavrsi(citac.Razlog());
}
