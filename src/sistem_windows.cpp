// sistem_windows.cpp: the console's calls of the operating system on Windows,
// over the C runtime's _read, _write and _lseeki64.  Its descriptors are
// never non-blocking, so there is nothing to wait for.  Standard input is
// read in binary mode, so that the offset left behind counts the file's own
// bytes, and a Ctrl-Z ends the input as its text mode would have it.  Output
// stays in text mode: every line ends in CR LF there.
#include "sistem.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <io.h>

namespace
{
constexpr char kCtrlZ = '\x1a';
}

long sistem::CitajJednom(int fd, char *buf, size_t n)
{
	return _read(fd, buf, static_cast<unsigned>(n));
}

long sistem::PisiJednom(int fd, const char *s, size_t n)
{
	return _write(fd, s, static_cast<unsigned>(n));
}

void sistem::VratiNazad(int fd, long nazad)
{
	_lseeki64(fd, -static_cast<long long>(nazad), SEEK_CUR);
}

bool sistem::CekajSpreman(int, bool)
{
	return false;
}

// The runtime cannot tell whether a pipe or a console has bytes waiting: a
// file, which can be sought, is ready; anything else is not.
bool sistem::Spreman(int fd)
{
	return _lseeki64(fd, 0, SEEK_CUR) >= 0;
}

void sistem::PripremiUlaz(int fd)
{
	_setmode(fd, _O_BINARY);
}

// The bytes before a Ctrl-Z.
size_t sistem::BajtovaUlaza(const char *buf, size_t n)
{
	const void *z = std::memchr(buf, kCtrlZ, n);
	return z == nullptr ? n : static_cast<size_t>(static_cast<const char *>(z) - buf);
}
