// sistem_posix.cpp: the console's calls of the operating system on POSIX
// systems, over read(2), write(2), poll(2) and lseek(2).
#include "sistem.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

long sistem::CitajJednom(int fd, char *buf, size_t n)
{
	return static_cast<long>(read(fd, buf, n));
}

long sistem::PisiJednom(int fd, const char *s, size_t n)
{
	return static_cast<long>(write(fd, s, n));
}

void sistem::VratiNazad(int fd, long nazad)
{
	lseek(fd, -static_cast<off_t>(nazad), SEEK_CUR);
}

// A descriptor left non-blocking by whoever opened it gives EAGAIN: poll
// waits for it, again when interrupted.
bool sistem::CekajSpreman(int fd, bool pise)
{
	if (errno != EAGAIN && errno != EWOULDBLOCK)
		return false;
	struct pollfd p = {fd, static_cast<short>(pise ? POLLOUT : POLLIN), 0};
	while (poll(&p, 1, -1) < 0)
		if (errno != EINTR)
			return false;
	return true;
}

// poll with no wait: a file is always ready, a pipe or terminal when bytes
// or its end are there.
bool sistem::Spreman(int fd)
{
	struct pollfd p = {fd, POLLIN, 0};
	return poll(&p, 1, 0) > 0;
}

void sistem::PripremiUlaz(int)
{
}

size_t sistem::BajtovaUlaza(const char *, size_t n)
{
	return n;
}
