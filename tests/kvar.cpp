// kvar.cpp: linked into a test build of the program in place of the global
// operator new.  It numbers every allocation from 1 and fails the one whose
// number is in PROCESORI_KVAR, or with "N+" that one and every later one
// (nullptr, or std::bad_alloc where the caller asked for the throwing form).
// With PROCESORI_TRAG set it writes a line for each allocation to that file:
// its number, its size and how far standard input had been read.  At exit it
// writes to stderr how many blocks were not freed.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <unistd.h>

namespace
{

long brojac = 0;           // allocations so far
long kvar = -1;            // the one to fail
bool dalje = false;        // and every one after it
long zivih = 0;            // blocks not yet freed
int biblioteka = 0;        // inside the library's own stream set-up
std::FILE *trag = nullptr; // where allocations are traced, if anywhere
bool spremno = false;

void Pripremi()
{
	spremno = true;
	if (const char *k = std::getenv("PROCESORI_KVAR")) {
		char *kraj = nullptr;
		kvar = std::strtol(k, &kraj, 10);
		dalje = *kraj == '+';
	}
	if (const char *t = std::getenv("PROCESORI_TRAG"))
		trag = std::fopen(t, "w");
}

// Bytes a stream buffer has read ahead and not yet handed out.
struct Unapred : std::streambuf {
	static long Bajtova(const std::streambuf *b)
	{
		if (b == nullptr)
			return 0;
		char *(std::streambuf::*kraj)() const = &Unapred::egptr;
		char *(std::streambuf::*sad)() const = &Unapred::gptr;
		return static_cast<long>((b->*kraj)() - (b->*sad)());
	}
};

// Bytes of standard input the program has taken so far.  libc++, and
// libstdc++ while synchronised, read std::cin through stdin; libstdc++'s own
// buffer reads the descriptor ahead of what has been taken.
long Procitano()
{
#ifdef _LIBCPP_VERSION
	return std::ftell(stdin);
#else
	if (std::ios_base::sync_with_stdio(true))
		return std::ftell(stdin);
	return static_cast<long>(lseek(0, 0, SEEK_CUR)) - Unapred::Bajtova(std::cin.rdbuf());
#endif
}

void *Uzmi(std::size_t n)
{
	if (!spremno)
		Pripremi();
	brojac++;
	if (trag != nullptr)
		std::fprintf(trag, "%ld %zu %ld\n", brojac, n, Procitano());
	if (brojac == kvar || (dalje && kvar > 0 && brojac > kvar))
		return nullptr;
	void *p = std::malloc(n == 0 ? 1 : n);
	if (p != nullptr && biblioteka == 0)
		zivih++;
	return p;
}

void Vrati(void *p)
{
	if (p == nullptr)
		return;
	zivih--;
	std::free(p);
}

// Reports blocks left over once everything else has been torn down.
struct Provera {
	~Provera()
	{
		if (trag != nullptr)
			std::fclose(trag);
		if (zivih != 0)
			std::fprintf(stderr, "kvar: %ld blocks not freed\n", zivih);
	}
} provera;

} // namespace

#ifndef _LIBCPP_VERSION
// libstdc++ gives the unsynchronised standard streams buffers that it never
// frees; the link wraps its set-up so that those blocks are not counted.
extern "C" bool __real__ZNSt8ios_base15sync_with_stdioEb(bool);
extern "C" bool __wrap__ZNSt8ios_base15sync_with_stdioEb(bool s)
{
	struct Unutra {
		Unutra()
		{
			biblioteka++;
		}
		~Unutra()
		{
			biblioteka--;
		}
	} unutra;
	return __real__ZNSt8ios_base15sync_with_stdioEb(s);
}
#endif

void *operator new(std::size_t n)
{
	void *p = Uzmi(n);
	if (p == nullptr)
		throw std::bad_alloc();
	return p;
}

void *operator new[](std::size_t n)
{
	return operator new(n);
}

void *operator new(std::size_t n, const std::nothrow_t &) noexcept
{
	return Uzmi(n);
}

void *operator new[](std::size_t n, const std::nothrow_t &) noexcept
{
	return Uzmi(n);
}

void operator delete(void *p) noexcept
{
	Vrati(p);
}

void operator delete[](void *p) noexcept
{
	Vrati(p);
}

void operator delete(void *p, std::size_t) noexcept
{
	Vrati(p);
}

void operator delete[](void *p, std::size_t) noexcept
{
	Vrati(p);
}

void operator delete(void *p, const std::nothrow_t &) noexcept
{
	Vrati(p);
}

void operator delete[](void *p, const std::nothrow_t &) noexcept
{
	Vrati(p);
}
