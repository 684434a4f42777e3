// konzola.h: the console over two descriptors: input read through one fixed
// buffer, whole lines written to the other, and the one line on standard
// error that says what went wrong.
#ifndef KONZOLA_H
#define KONZOLA_H

#include <cstddef>

// The first failure ends the dialogue for good: a write that fails, the end
// of input or a read error, an answer that does not read, or storage the
// catalogue could not have.
class Konzola
{
public:
	static constexpr int kBafer = 65536; // bytes read from the input at a time
	static constexpr int kRazlog = 640;  // bytes of the reason an answer did not read
	static constexpr int kPamti = 48;    // first bytes of the last answer kept

	// The answer read last: what it was (the readers' name for it) and its
	// first bytes as typed, n of them.
	struct Poslednji {
		const char *sta;
		char rec[kPamti];
		size_t n;
	};

	Konzola(int ulaz, int izlaz);
	Konzola(const Konzola &) = delete;
	Konzola &operator=(const Konzola &) = delete;

	// The next byte of input, not yet taken; -1 once input has ended.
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
	// True while answers may still be read.
	bool Dobra() const
	{
		return !pala;
	}
	// Notes that an answer did not read, or input ended at the menu: no
	// later answer is read.
	void Pala()
	{
		pala = true;
	}
	// The same, with the reason said on standard error at the end: n bytes
	// of text s, which the caller has made safe for a terminal.
	void Pala(const char *s, size_t n);

	// Keeps the answer just read, sta, whose first n bytes are rec (at most
	// kPamti are kept), in place of the one before it.
	void Zapamti(const char *sta, const char *rec, size_t n);
	// The answer kept last; n is 0 when none has been.
	const Poslednji &Prethodni() const
	{
		return prethodni;
	}

	// Writes n bytes, a whole line, in one write; nothing once a write failed
	// or storage ran out.
	void Pisi(const char *s, size_t n);
	// Writes a fixed line, which ends in its own newline.
	template <size_t N> void Pisi(const char (&red)[N])
	{
		Pisi(red, N - 1);
	}

	// Ends the dialogue because storage ran out: nothing more is read or
	// written.
	void NemaMemorije();

	// Leaves a seekable input at the first byte not taken, and reports the
	// first thing that went wrong on standard error, in one line.  Returns
	// the exit status: 0, or 1 when something did.  Called once, at the end.
	int Zavrsi();

private:
	int Dopuni();

	int ulaz;
	int izlaz;
	size_t od;            // next byte of buf to take
	size_t dokle;         // end of the bytes read into buf
	size_t iza;           // bytes read past dokle that are not input (Windows' Ctrl-Z)
	size_t preko;         // bytes read by Jos, past the buffer
	bool kraj;            // nothing more comes from the descriptor
	bool pala;            // an answer did not read, or the dialogue was stopped
	bool bezMemorije;     // storage ran out
	int greskaPisanja;    // error number of the write that failed
	int greskaCitanja;    // error number of the read that failed
	size_t razlogN;       // bytes of razlog; 0 when no answer failed
	Poslednji prethodni;  // the answer read last
	char razlog[kRazlog]; // why an answer did not read
	char buf[kBafer];
};

#endif
