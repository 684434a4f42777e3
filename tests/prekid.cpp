// prekid.cpp: preloaded into the program to interrupt its console, as
// PROCESORI_PREKID says; or, built with PROCESORI_OMOTAC, linked into a static
// program with -Wl,--wrap=read,--wrap=write,--wrap=poll, since nothing can be
// preloaded into one:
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
//	        later ones would succeed again;
//	greskaN every write to standard output fails with error number N;
//	citanjeN the first read of standard input fails with error number N, and
//	        the later ones read as usual.
//
// A poll given any timeout but none at all (-1) is a busy wait: it is told on
// standard error, which the tests see.
// The shim defines read(2) itself, which the C library's fortified headers
// define inline too: a fortified build would see it defined twice.
#undef _FORTIFY_SOURCE
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#ifndef PROCESORI_OMOTAC
#include <dlfcn.h>
#endif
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

// The calls underneath: the linker's originals of the wrapped ones, or the
// next definitions after this library's.
#ifdef PROCESORI_OMOTAC
extern "C" ssize_t __real_read(int, void *, size_t);
extern "C" ssize_t __real_write(int, const void *, size_t);
extern "C" int __real_poll(struct pollfd *, nfds_t, int);
#define PRAVO(ime, tip) (&__real_##ime)
#define PREKID(ime) __wrap_##ime
#else
#define PRAVO(ime, tip) reinterpret_cast<tip>(dlsym(RTLD_NEXT, #ime))
#define PREKID(ime) ime
#endif

} // namespace

extern "C" ssize_t PREKID(read)(int fd, void *buf, size_t n)
{
	static Citanje pravo = PRAVO(read, Citanje);
	static long poziva = 0;
	if (fd == 0 && (Prekida("ulaz") || Prekida("ceka")) && poziva++ % 2 == 0) {
		errno = Prekida("ulaz") ? EINTR : EAGAIN;
		return -1;
	}
	static bool palo = false;
	if (const char *p = std::getenv("PROCESORI_PREKID");
	    fd == 0 && !palo && p != nullptr && std::strncmp(p, "citanje", 7) == 0) {
		palo = true;
		errno = std::atoi(p + 7);
		return -1;
	}
	return pravo(fd, buf, n);
}

extern "C" ssize_t PREKID(write)(int fd, const void *buf, size_t n)
{
	static Pisanje pravo = PRAVO(write, Pisanje);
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
	if (const char *p = std::getenv("PROCESORI_PREKID");
	    p != nullptr && std::strncmp(p, "greska", 6) == 0) {
		errno = std::atoi(p + 6);
		return -1;
	}
	return pravo(fd, buf, n);
}

extern "C" int PREKID(poll)(struct pollfd *fds, nfds_t n, int ms)
{
	static Cekanje pravo = PRAVO(poll, Cekanje);
	static long poziva = 0;
	if (ms != -1) {
		char poruka[64];
		int duzina = std::snprintf(poruka, sizeof poruka, "prekid: poll waits %d ms\n", ms);
		static Pisanje pisi = PRAVO(write, Pisanje);
		pisi(2, poruka, static_cast<size_t>(duzina));
	}
	if (Prekida("ceka") && poziva++ % 2 == 0) {
		errno = EINTR;
		return -1;
	}
	return pravo(fds, n, ms);
}
