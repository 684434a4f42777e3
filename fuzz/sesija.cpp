// sesija.cpp: libFuzzer target.  Each input is one whole session typed at the
// program; once the dialogue is over the catalogue must still hold together.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <sstream>
#include <string>

#include "procesor.h"

namespace
{

// Swallows what the session writes.
class Ponor : public std::streambuf
{
protected:
	int_type overflow(int_type c) override
	{
		return traits_type::not_eof(c);
	}
	std::streamsize xsputn(const char *, std::streamsize n) override
	{
		return n;
	}
};

// Aborts unless the links agree both ways, broj counts the chain, poslednji
// is its last instance and every name ends within its buffer.
void Proveri(const Procesor *glava)
{
	if (glava->prethodni != nullptr)
		std::abort();
	const Procesor *pre = glava;
	int64_t broj = 0;
	for (const Procesor *r = glava->sledeci; r != nullptr; r = r->sledeci) {
		if (r->prethodni != pre || r->naziv == nullptr ||
		    std::memchr(r->naziv, '\0', Procesor::kNaziv) == nullptr)
			std::abort();
		pre = r;
		broj++;
	}
	if (broj != glava->broj || glava->poslednji != pre)
		std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	std::istringstream ulaz(std::string(reinterpret_cast<const char *>(data), size));
	Ponor ponor;
	std::streambuf *staroUlaz = std::cin.rdbuf(ulaz.rdbuf());
	std::streambuf *staroIzlaz = std::cout.rdbuf(&ponor);
	std::cin.clear();
	std::cout.clear();

	Procesor *glava = new (std::nothrow) Procesor(nullptr);
	if (glava != nullptr) {
		Proveri(glava);
		delete glava;
	}

	std::cin.rdbuf(staroUlaz);
	std::cout.rdbuf(staroIzlaz);
	return 0;
}
