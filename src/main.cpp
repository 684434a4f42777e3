// main.cpp: procesori, a catalogue of processors kept for one run.
#include "konzola.h"
#include "procesor.h"

namespace
{

// The dialogue's console: standard input and standard output.  Not on the
// stack, for its input buffer's size.
Konzola konzola(0, 1);

} // namespace

int main()
{
	// The head runs the whole dialogue while it is being constructed.
	// Deleting it frees every record still in the chain.
	Procesor *glava = new (kBezIzuzetka) Procesor(nullptr, konzola);
	if (glava == nullptr)
		konzola.NemaMemorije();
	delete glava;

	// Leaves standard input where the dialogue stopped taking it, and says
	// on standard error what went wrong, if anything did.
	return konzola.Zavrsi();
}
