// konzola.h: the console over two descriptors: input read through one fixed
// buffer, whole lines written to the other, and the one line on standard
// error that says what went wrong.
#ifndef KONZOLA_H
#define KONZOLA_H

#include <cstddef>
#include <string_view>

#include "bafer.h"
#include "sistem.h"

// The first failure ends the dialogue for good: a write that fails, the end
// of input or a read error, an answer that does not read, or storage the
// catalogue could not have.
class Konzola
{
public:
	static constexpr int kBafer = PROCESORI_BAFER; // bytes read from the input at a time
	static constexpr int kGreska = 1024; // bytes of the line on standard error, at most
	static constexpr char kPredmetak[] = "procesori: "; // what that line begins with

	Konzola(int ulaz, int izlaz);
	Konzola(const Konzola &) = delete;
	Konzola &operator=(const Konzola &) = delete;

	// The next byte of input, not yet taken; -1 once input has ended or a
	// read failed.
	int Vidi()
	{
		return od < dokle ? static_cast<unsigned char>(buf[od]) : Dopuni();
	}
	// Takes the byte Vidi showed.
	void Uzmi()
	{
		od++;
	}
	// Takes the byte Vidi showed; returns the one after it.
	int Dalje()
	{
		od++;
		return Vidi();
	}
	// Reads up to n bytes past those the buffer holds into kuda, without
	// waiting for any (a file's next bytes, or what a pipe or terminal
	// already has), for the quoting of a word that a read cut; returns how
	// many are input.  They are not answers: nothing after them is read, and
	// a seekable input is moved back over them at the end.
	size_t Jos(char *kuda, size_t n);
	// The bytes already read but not taken, from the one Vidi shows, and
	// their count in n: only what the buffer holds now, which may end inside
	// a word; nothing is read.  Valid until the next byte is taken.
	const char *Neuzeto(size_t &n) const
	{
		n = dokle - od;
		return buf + od;
	}
	// Takes n of the bytes Neuzeto showed.
	void Preskoci(size_t n)
	{
		od += n;
	}
	// The encoding the input's first bytes mark it as, "UTF-16LE",
	// "UTF-16BE", "UTF-32LE" or "UTF-32BE", which the dialogue cannot read;
	// nullptr otherwise.  Known once the first byte has been seen; a UTF-8
	// mark there is skipped.
	const char *Kodiranje() const
	{
		return kodiranje;
	}
	// True while answers may still be read.
	bool Dobra() const
	{
		return !zaustavljena;
	}
	// Notes that an answer did not read, or input ended at the menu: no
	// later answer is read.
	void Zaustavi()
	{
		zaustavljena = true;
	}

	// Writes n bytes, a whole line, in one write; nothing once a write failed
	// or storage ran out.  Inline, and the one write's call the last thing
	// before the return: the C library's write then returns straight to the
	// caller's code, as a plain write does.  A write that wrote less goes on
	// out of line.
	void Pisi(const char *s, size_t n)
	{
		if (greskaPisanja != 0 || bezMemorije)
			return;
		long k = sistem::PisiJednom(izlaz, s, n);
		if (k != static_cast<long>(n))
			DovrsiPisanje(s, n, k);
	}
	// Writes a fixed line, which ends in its own newline.
	template <size_t N> void Pisi(const char (&red)[N])
	{
		Pisi(red, N - 1);
	}

	// Ends the dialogue because storage ran out: nothing more is read or
	// written.
	void NemaMemorije();

	// Leaves a seekable input at the first byte not taken, and reports the
	// first thing that went wrong on standard error, in one line: a failed
	// write, storage run out, a failed read, or else razlog, why an answer
	// did not read (text the caller has made safe for a terminal; empty when
	// none failed).  Returns the exit status: 0, or 1 when something went
	// wrong.  Called once, at the end.
	int Zavrsi(std::string_view razlog);

private:
	int Dopuni();
	void DovrsiPisanje(const char *s, size_t n, long k);
	bool Citaj();
	void CitajOznaku();

	int ulaz;
	int izlaz;
	size_t od;             // next byte of buf to take
	size_t dokle;          // end of the bytes read into buf
	size_t iza;            // bytes read past dokle that are not input (Windows' Ctrl-Z)
	size_t preko;          // bytes read by Jos, past the buffer
	bool kraj;             // nothing more comes from the descriptor
	bool pocetak;          // nothing has been read yet
	const char *kodiranje; // the encoding the input's start marks, which no answer reads
	bool zaustavljena;     // an answer did not read, or the dialogue was stopped
	bool bezMemorije;      // storage ran out
	int greskaPisanja;     // error number of the write that failed
	int greskaCitanja;     // error number of the read that failed
	char buf[kBafer];
};

#endif
