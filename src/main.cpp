// main.cpp: procesori, a catalogue of processors kept for one run.
#include "konzola.h"
#include "procesor.h"

int main()
{
	// The head runs the whole dialogue while it is being constructed.
	// Deleting it frees every record still in the chain.
	Procesor *glava = new (kBezIzuzetka) Procesor(nullptr);
	if (glava == nullptr)
		Standardna().NemaMemorije();
	delete glava;

	// Leaves standard input where the dialogue stopped taking it, and says
	// on standard error what went wrong, if anything did.
	return Standardna().Zavrsi();
}
