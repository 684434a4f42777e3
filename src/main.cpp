// main.cpp: procesori, a catalogue of processors kept for one run.
#include <cstring>
#include <iostream>
#include <new>

#include "procesor.h"

namespace
{

constexpr int kPoruka = 256; // bytes of the one message the program can write

// Writes "procesori: what: the error's text" to standard error; returns 1.
int Prijavi(const char *sta, int greska)
{
	char poruka[kPoruka] = "procesori: ";
	std::strncat(poruka, sta, kPoruka - std::strlen(poruka) - 1);
	std::strncat(poruka, ": ", kPoruka - std::strlen(poruka) - 1);
	std::strncat(poruka, std::strerror(greska), kPoruka - std::strlen(poruka) - 2);
	std::strcat(poruka, "\n");
	std::cerr.write(poruka, static_cast<std::streamsize>(std::strlen(poruka)));
	std::cerr.flush();
	return 1;
}

} // namespace

int main()
{
	// Streams of their own, not synchronised with C stdio, read and write
	// through their own buffers.  Setting them up allocates: when that fails,
	// nothing is written, as when the head cannot be had.
	try {
		std::ios_base::sync_with_stdio(false);
	} catch (const std::exception &) {
		return 0;
	}

	// The head runs the whole dialogue while it is being constructed; when
	// storage for it cannot be had, nothing is written.  Deleting it frees
	// every record still in the chain.
	Procesor *glava = new (std::nothrow) Procesor(nullptr);
	delete glava;

	// A session whose output was lost, or whose input broke off with an
	// error, is not a success.
	if (!IsprazniIzlaz())
		return Prijavi("write error", GreskaPisanja());
	if (GreskaCitanja() != 0)
		return Prijavi("read error", GreskaCitanja());
	return 0;
}
