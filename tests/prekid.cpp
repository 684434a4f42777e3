// prekid.cpp: preloaded into the program to interrupt its console, as
// PROCESORI_PREKID says:
//
//	ulaz    every other read of standard input fails with EINTR before
//	        reading anything;
//	izlaz   the writes to standard output go by threes: one fails with EINTR,
//	        the next writes one byte only, the third writes what it is given;
//	ceka    every other read of standard input and write to standard output
//	        fails with EAGAIN, as on a non-blocking descriptor that is not
//	        ready, and every other poll fails with EINTR;
//	nula    every write to standard output writes nothing and returns 0;
//	eio     the third write to standard output fails with EIO, and the
//	        later ones would succeed again.
//
// A poll given any timeout but none at all (-1) is a busy wait: it is told on
// standard error, which the tests see.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

namespace
{

using Citanje = ssize_t (*)(int, void *, size_t);
using Pisanje = ssize_t (*)(int, const void *, size_t);
using Cekanje = int (*)(struct pollfd *, nfds_t, int);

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
	if (fd == 0 && (Prekida("ulaz") || Prekida("ceka")) && poziva++ % 2 == 0) {
		errno = Prekida("ulaz") ? EINTR : EAGAIN;
		return -1;
	}
	return pravo(fd, buf, n);
}

extern "C" ssize_t write(int fd, const void *buf, size_t n)
{
	static Pisanje pravo = reinterpret_cast<Pisanje>(dlsym(RTLD_NEXT, "write"));
	static long poziva = 0;
	if (fd != 1)
		return pravo(fd, buf, n);
	long k = poziva++;
	if (Prekida("izlaz") && k % 3 == 0) {
		errno = EINTR;
		return -1;
	}
	if (Prekida("izlaz") && k % 3 == 1 && n > 1)
		n = 1;
	if (Prekida("ceka") && k % 2 == 0) {
		errno = EAGAIN;
		return -1;
	}
	if (Prekida("nula"))
		return 0;
	if (Prekida("eio") && k == 2) {
		errno = EIO;
		return -1;
	}
	return pravo(fd, buf, n);
}

extern "C" int poll(struct pollfd *fds, nfds_t n, int ms)
{
	static Cekanje pravo = reinterpret_cast<Cekanje>(dlsym(RTLD_NEXT, "poll"));
	static long poziva = 0;
	if (ms != -1) {
		char poruka[64];
		int duzina = std::snprintf(poruka, sizeof poruka, "prekid: poll waits %d ms\n", ms);
		static Pisanje pisi = reinterpret_cast<Pisanje>(dlsym(RTLD_NEXT, "write"));
		pisi(2, poruka, static_cast<size_t>(duzina));
	}
	if (Prekida("ceka") && poziva++ % 2 == 0) {
		errno = EINTR;
		return -1;
	}
	return pravo(fds, n, ms);
}
