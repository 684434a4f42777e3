// main.cpp: procesori, a catalogue of processors kept for one run.
#include <new>

#include "procesor.h"

int main()
{
	// The head runs the whole dialogue while it is being constructed; when
	// storage for it cannot be had, nothing is written.  Deleting it frees
	// every record still in the chain.
	Procesor *glava = new (std::nothrow) Procesor(nullptr);
	delete glava;
	return 0;
}
