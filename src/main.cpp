// main.cpp: procesori, a catalogue of processors kept for one run.
#include "citanje.h"
#include "konzola.h"
#include "procesor.h"

namespace
{

// The dialogue's console, standard input and standard output, and its
// readers.  Not on the stack, for the input buffer's size.
Konzola konzola(0, 1);
Citac citac(konzola);

} // namespace

int main()
{
	// The head runs the whole dialogue while it is being constructed.
	// Deleting it frees every record still in the chain.
	Procesor *glava = new (kBezIzuzetka) Procesor(nullptr, citac);
	if (glava == nullptr)
		konzola.NemaMemorije();
	delete glava;

	// Leaves standard input where the dialogue stopped taking it, and says
	// on standard error what went wrong, if anything did: the readers give
	// the reason when an answer did not read.
	return konzola.Zavrsi(citac.Razlog());
}
