// sistem.h: the calls the console makes of the operating system, each a
// single try.  One file carries them for each platform, and the build links
// the one it is for: sistem_posix.cpp, sistem_windows.cpp, or, in the fuzz
// build, fuzz/memorija.cpp over memory.
#ifndef SISTEM_H
#define SISTEM_H

#include <cstddef>

namespace sistem
{

// One read of up to n bytes into buf: how many were read, 0 at the end of
// input, -1 with errno.
long CitajJednom(int fd, char *buf, size_t n);
// One write of up to n bytes of s: how many were written, -1 with errno.
long PisiJednom(int fd, const char *s, size_t n);
// Moves a seekable descriptor's offset nazad bytes back; nothing otherwise.
void VratiNazad(int fd, long nazad);
// After a call that failed: when it failed only because fd was not ready
// (EAGAIN, which a non-blocking descriptor gives), waits until it can be
// read, or written when pise, and returns true.
bool CekajSpreman(int fd, bool pise);
// Whether a read of fd would give bytes, or the end, at once: a file always
// does; a pipe or terminal when bytes are already waiting.
bool Spreman(int fd);
// Sets the input descriptor up before its first read.
void PripremiUlaz(int fd);
// How many of the n bytes just read into buf are input, the rest being a
// mark of its end.
size_t BajtovaUlaza(const char *buf, size_t n);

} // namespace sistem

#endif
