// kvar.cpp: linked into a test build of the program in place of the global
// operator new.  It numbers every allocation from 1 and fails the one whose
// number is in PROCESORI_KVAR, or with "N+" that one and every later one
// (nullptr, or std::bad_alloc where the caller asked for the throwing form).
// With PROCESORI_TRAG set it writes a line for each allocation to that file:
// its number, its size, and where stdout stood when it was asked for (-1 when
// stdout is not a file), which says what of the dialogue came before it.  At
// exit it writes to stderr how many blocks were not freed.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <unistd.h>

namespace
{

long brojac = 0;           // allocations so far
long kvar = -1;            // the one to fail
bool dalje = false;        // and every one after it
long zivih = 0;            // blocks not yet freed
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

void *Alociraj(std::size_t n)
{
	if (!spremno)
		Pripremi();
	brojac++;
	if (trag != nullptr)
		std::fprintf(trag, "%ld %zu %lld\n", brojac, n,
		             static_cast<long long>(lseek(1, 0, SEEK_CUR)));
	if (brojac == kvar || (dalje && kvar > 0 && brojac > kvar))
		return nullptr;
	void *p = std::malloc(n == 0 ? 1 : n);
	if (p != nullptr)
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

void *operator new(std::size_t n)
{
	void *p = Alociraj(n);
#if __cpp_exceptions
	if (p == nullptr)
		throw std::bad_alloc();
#else
	// Built without exceptions, as the static program is: nothing there asks
	// for this form, and a failure cannot be thrown.
	if (p == nullptr)
		std::abort();
#endif
	return p;
}

void *operator new[](std::size_t n)
{
	return operator new(n);
}

void *operator new(std::size_t n, const std::nothrow_t &) noexcept
{
	return Alociraj(n);
}

void *operator new[](std::size_t n, const std::nothrow_t &) noexcept
{
	return Alociraj(n);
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
