// konzola.cpp: the console over the process's descriptors, through the calls
// of sistem.h, which one file per platform carries.
#include "konzola.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "red.h"
#include "sistem.h"

namespace
{

// Reads up to n bytes, again when interrupted, and waits while none are
// ready; returns what read gave: bytes read, 0 at the end, -1 with errno.
long CitajUporno(int fd, char *buf, size_t n)
{
	for (;;) {
		long k = sistem::CitajJednom(fd, buf, n);
		if (k >= 0 || (errno != EINTR && !sistem::CekajSpreman(fd, false)))
			return k;
	}
}

// Writes the rest of n bytes of s after a write that gave k, again when
// interrupted or cut short, and waits while the descriptor is full; returns
// 0, or the error of the write that failed (EIO for a write that wrote
// nothing and said no more).
int PisiOstatak(int fd, const char *s, size_t n, long k)
{
	for (;;) {
		if (k > 0) {
			s += k;
			n -= static_cast<size_t>(k);
			if (n == 0)
				return 0;
		} else if (k == 0) {
			return EIO;
		} else if (errno != EINTR && !sistem::CekajSpreman(fd, true)) {
			return errno != 0 ? errno : EIO;
		}
		k = sistem::PisiJednom(fd, s, n);
	}
}

// Writes all n bytes, one or more of them; returns as PisiOstatak does.
int PisiSve(int fd, const char *s, size_t n)
{
	if (n == 0)
		return 0;
	return PisiOstatak(fd, s, n, sistem::PisiJednom(fd, s, n));
}

// The texts of the errors that read(2), write(2) and poll(2) give on files,
// pipes, terminals and sockets, worded as glibc words them, which musl and
// Windows' runtime word otherwise for many: so every build says the same.
// EINTR and EAGAIN are not here: a call they fail is made again.
// An error that one C library has and another lacks is named where it is
// there.
struct OpisGreske {
	int broj;
	const char *tekst;
};
constexpr OpisGreske kOpisi[] = {
        {EIO, "Input/output error"},
        {ENOSPC, "No space left on device"},
#ifdef EDQUOT
        {EDQUOT, "Disk quota exceeded"},
#endif
        {EFBIG, "File too large"},
        {EBADF, "Bad file descriptor"},
        {EISDIR, "Is a directory"},
        {EINVAL, "Invalid argument"},
        {EPIPE, "Broken pipe"},
#ifdef ECONNRESET
        {ECONNRESET, "Connection reset by peer"},
#endif
#ifdef ENOTCONN
        {ENOTCONN, "Transport endpoint is not connected"},
#endif
#ifdef ETIMEDOUT
        {ETIMEDOUT, "Connection timed out"},
#endif
        {ENOMEM, "Cannot allocate memory"},
        {EFAULT, "Bad address"},
        {EPERM, "Operation not permitted"},
        {EACCES, "Permission denied"},
        {EROFS, "Read-only file system"},
        {ESPIPE, "Illegal seek"},
        {ENXIO, "No such device or address"},
        {ENODEV, "No such device"},
        {EBUSY, "Device or resource busy"},
#ifdef EOVERFLOW
        {EOVERFLOW, "Value too large for defined data type"},
#endif
#ifdef EDESTADDRREQ
        {EDESTADDRREQ, "Destination address required"},
#endif
#ifdef EMSGSIZE
        {EMSGSIZE, "Message too long"},
#endif
#ifdef ENOTSOCK
        {ENOTSOCK, "Socket operation on non-socket"},
#endif
#ifdef EOPNOTSUPP
        {EOPNOTSUPP, "Operation not supported"},
#endif
#ifdef ENOBUFS
        {ENOBUFS, "No buffer space available"},
#endif
#ifdef ENETDOWN
        {ENETDOWN, "Network is down"},
#endif
#ifdef ENETUNREACH
        {ENETUNREACH, "Network is unreachable"},
#endif
#ifdef EHOSTUNREACH
        {EHOSTUNREACH, "No route to host"},
#endif
#ifdef ECONNABORTED
        {ECONNABORTED, "Software caused connection abort"},
#endif
#ifdef ECONNREFUSED
        {ECONNREFUSED, "Connection refused"},
#endif
#ifdef ESHUTDOWN
        {ESHUTDOWN, "Cannot send after transport endpoint shutdown"},
#endif
#ifdef EPROTO
        {EPROTO, "Protocol error"},
#endif
#ifdef ETIME
        {ETIME, "Timer expired"},
#endif
#ifdef ENOLINK
        {ENOLINK, "Link has been severed"},
#endif
#ifdef ECOMM
        {ECOMM, "Communication error on send"},
#endif
#ifdef EREMOTEIO
        {EREMOTEIO, "Remote I/O error"},
#endif
#ifdef ESTALE
        {ESTALE, "Stale file handle"},
#endif
#ifdef EUCLEAN
        {EUCLEAN, "Structure needs cleaning"},
#endif
};

// The text of an error that a read or a write gives; strerror's for one the
// table does not have.
const char *Opis(int greska)
{
	for (const OpisGreske &o : kOpisi)
		if (o.broj == greska)
			return o.tekst;
	return std::strerror(greska);
}

// Writes "procesori: sta[: the error's text]" and a newline to standard
// error, in one write; returns 1.
int Prijavi(std::string_view sta, int greska)
{
	char tekst[Konzola::kGreska];
	Red red(tekst);
	red.Nadovezi(Konzola::kPredmetak).Nadovezi(sta);
	if (greska != 0)
		red.Nadovezi(": ").Nadovezi(Opis(greska));
	red.KrajReda();
	PisiSve(2, red.Pocetak(), red.Duzina());
	return 1;
}

} // namespace

Konzola::Konzola(int ulaz, int izlaz)
    : ulaz(ulaz), izlaz(izlaz), od(0), dokle(0), iza(0), preko(0), kraj(false), pocetak(true),
      kodiranje(nullptr), zaustavljena(false), bezMemorije(false), greskaPisanja(0),
      greskaCitanja(0)
{
	sistem::PripremiUlaz(ulaz);
}

// Reads the next bytes of input into the empty buffer; returns the first, or
// -1 once input has ended or cannot be read.  After the end of input nothing
// more is read, even where more would come (a terminal after Ctrl-D).
int Konzola::Dopuni()
{
	od = dokle = 0;
	while (!kraj && Citaj()) {
		if (pocetak)
			CitajOznaku();
		if (od < dokle)
			return static_cast<unsigned char>(buf[od]);
	}
	return -1;
}

// Reads what input is ready into the buffer after its dokle bytes, waiting
// for some; false, with nothing added, at the end of input or on a read error.
bool Konzola::Citaj()
{
	long n = CitajUporno(ulaz, buf + dokle, sizeof buf - dokle);
	if (n < 0)
		greskaCitanja = errno != 0 ? errno : EIO;
	if (n <= 0) {
		kraj = true;
		return false;
	}
	size_t ulaza = sistem::BajtovaUlaza(buf + dokle, static_cast<size_t>(n));
	iza = static_cast<size_t>(n) - ulaza;
	kraj = iza > 0;
	dokle += ulaza;
	return true;
}

namespace
{

// The byte-order marks an input may begin with, and for one of an encoding
// the dialogue cannot read, that encoding's name.  UTF-16LE's is the start
// of UTF-32LE's.
struct Oznaka {
	const char *bajti;
	size_t n;
	const char *kodiranje;
};
constexpr Oznaka kOznake[] = {
        {"\xEF\xBB\xBF", 3, nullptr}, {"\xFF\xFE\0\0", 4, "UTF-32LE"}, {"\xFF\xFE", 2, "UTF-16LE"},
        {"\xFE\xFF", 2, "UTF-16BE"},  {"\0\0\xFE\xFF", 4, "UTF-32BE"},
};

// Whether the n bytes of s are the start of a mark longer than they are.
bool PocetakOznake(const char *s, size_t n)
{
	for (const Oznaka &o : kOznake)
		if (n < o.n && std::memcmp(s, o.bajti, n) == 0)
			return true;
	return false;
}

// The longest mark that the n bytes of s begin with; nullptr for none.
const Oznaka *NadjiOznaku(const char *s, size_t n)
{
	const Oznaka *nadjena = nullptr;
	for (const Oznaka &o : kOznake)
		if (o.n <= n && std::memcmp(s, o.bajti, o.n) == 0 &&
		    (nadjena == nullptr || o.n > nadjena->n))
			nadjena = &o;
	return nadjena;
}

} // namespace

// At the input's start, with its first bytes read: reads on while they may
// still become a longer byte-order mark (a pipe may give one byte at a time),
// then skips a UTF-8 mark, which editors put before text, and notes one of
// UTF-16 or UTF-32.  Other first bytes are input as they are.
void Konzola::CitajOznaku()
{
	pocetak = false;
	while (PocetakOznake(buf, dokle) && !kraj)
		if (!Citaj())
			break;
	const Oznaka *o = NadjiOznaku(buf, dokle);
	if (o == nullptr)
		return;
	if (o->kodiranje != nullptr)
		kodiranje = o->kodiranje;
	else
		od = o->n;
}

// The bytes past the buffer are read to a place of the caller's, and kept
// out of the input: the dialogue is ending, and a seekable input is moved
// back over them at the end, with the rest of what was read and not taken.
size_t Konzola::Jos(char *kuda, size_t n)
{
	if (kraj || !sistem::Spreman(ulaz))
		return 0;
	long k = sistem::CitajJednom(ulaz, kuda, n);
	if (k <= 0)
		return 0;
	size_t ulaza = sistem::BajtovaUlaza(kuda, static_cast<size_t>(k));
	preko += static_cast<size_t>(k);
	return ulaza;
}

// A line nearly always goes in one write: the loop is only for what it left.
void Konzola::DovrsiPisanje(const char *s, size_t n, long k)
{
	greskaPisanja = PisiOstatak(izlaz, s, n, k);
	if (greskaPisanja != 0)
		zaustavljena = true; // nothing more is read once output is lost
}

void Konzola::NemaMemorije()
{
	bezMemorije = true;
	zaustavljena = true;
}

int Konzola::Zavrsi(std::string_view razlog)
{
	sistem::VratiNazad(ulaz, static_cast<long>(dokle - od + iza + preko));
	if (greskaPisanja != 0)
		return Prijavi("write error", greskaPisanja);
	if (bezMemorije)
		return Prijavi("memory exhausted", 0);
	if (greskaCitanja != 0)
		return Prijavi("read error", greskaCitanja);
	if (!razlog.empty())
		return Prijavi(razlog, 0);
	return 0;
}
