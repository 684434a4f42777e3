// memorija.h: the fuzz build's descriptors, which stand on memory so that
// inputs can be tried by the thousand a second.
#ifndef MEMORIJA_H
#define MEMORIJA_H

#include <cstddef>

// Descriptor 0 reads ulaz; descriptors 1 and 2 append to izlaz and greske,
// which grow with malloc and belong to whoever set them up.
struct Memorija {
	const char *ulaz;
	size_t duzina; // bytes of ulaz
	size_t uzeto;  // of them read so far: the input's offset
	char *izlaz;
	size_t upisano, mesta;
	char *greske;
	size_t upisanoGresaka, mestaGresaka;
};
extern Memorija memorija;

#endif
