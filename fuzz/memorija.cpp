// memorija.cpp: the console's calls of the operating system, over memory, for
// the fuzz build.
#include "memorija.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "sistem.h"

Memorija memorija;

namespace
{

// Appends n bytes of s to buf, grown as needed; -1 with ENOMEM when it
// cannot be.
long Nadovezi(char *&buf, size_t &upisano, size_t &mesta, const char *s, size_t n)
{
	if (upisano + n > mesta) {
		size_t vise = std::max(2 * mesta, upisano + n + 4096);
		char *novi = static_cast<char *>(std::realloc(buf, vise));
		if (novi == nullptr) {
			errno = ENOMEM;
			return -1;
		}
		buf = novi;
		mesta = vise;
	}
	std::memcpy(buf + upisano, s, n);
	upisano += n;
	return static_cast<long>(n);
}

} // namespace

long sistem::CitajJednom(int, char *buf, size_t n)
{
	n = std::min(n, memorija.duzina - memorija.uzeto);
	std::memcpy(buf, memorija.ulaz + memorija.uzeto, n);
	memorija.uzeto += n;
	return static_cast<long>(n);
}

long sistem::PisiJednom(int fd, const char *s, size_t n)
{
	Memorija &m = memorija;
	return fd == 1 ? Nadovezi(m.izlaz, m.upisano, m.mesta, s, n)
	               : Nadovezi(m.greske, m.upisanoGresaka, m.mestaGresaka, s, n);
}

void sistem::VratiNazad(int, long nazad)
{
	memorija.uzeto -= static_cast<size_t>(nazad);
}

bool sistem::CekajSpreman(int, bool)
{
	return false;
}

bool sistem::Spreman(int)
{
	return true;
}

void sistem::PripremiUlaz(int)
{
}

size_t sistem::BajtovaUlaza(const char *, size_t n)
{
	return n;
}
