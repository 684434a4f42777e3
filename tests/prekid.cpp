// prekid.cpp: preloaded into the program to interrupt its console.  With
// PROCESORI_PREKID=ulaz every other read of standard input fails with EINTR
// before reading anything; with PROCESORI_PREKID=izlaz the writes to standard
// output go by threes: one fails with EINTR, the next writes one byte only,
// the third writes what it is given.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace
{

using Citanje = ssize_t (*)(int, void *, size_t);
using Pisanje = ssize_t (*)(int, const void *, size_t);

bool Prekida(const char *sta)
{
	const char *p = std::getenv("PROCESORI_PREKID");
	return p != nullptr && std::strcmp(p, sta) == 0;
}

} // namespace

extern "C" ssize_t read(int fd, void *buf, size_t n)
{
	static Citanje pravo = reinterpret_cast<Citanje>(dlsym(RTLD_NEXT, "read"));
	static long poziva = 0;
	if (fd == 0 && Prekida("ulaz") && poziva++ % 2 == 0) {
		errno = EINTR;
		return -1;
	}
	return pravo(fd, buf, n);
}

extern "C" ssize_t write(int fd, const void *buf, size_t n)
{
	static Pisanje pravo = reinterpret_cast<Pisanje>(dlsym(RTLD_NEXT, "write"));
	static long poziva = 0;
	if (fd == 1 && Prekida("izlaz")) {
		long k = poziva++ % 3;
		if (k == 0) {
			errno = EINTR;
			return -1;
		}
		if (k == 1 && n > 1)
			n = 1;
	}
	return pravo(fd, buf, n);
}
