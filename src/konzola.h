// konzola.h: the console: answers read from a descriptor, whole lines written
// to another, and what went wrong with either.
#ifndef KONZOLA_H
#define KONZOLA_H

#include <cstddef>
#include <cstdint>

// One line of output being formed, in a fixed buffer; what does not fit is
// dropped.  The longest line the program writes is under 400 bytes.
class Red
{
public:
	static constexpr int kBajtova = 512;

	Red &Tekst(const char *s);
	Red &Ceo(int32_t broj);
	Red &Cena(float cena); // as printf's %g, with an exponent of at least three digits
	const char *Pocetak() const
	{
		return buf;
	}
	// Ends the line with a newline, for which room is always kept; returns
	// its length with the newline.
	size_t SaKrajem()
	{
		buf[n] = '\n';
		return n + 1;
	}

private:
	char buf[kBajtova];
	size_t n = 0;
};

// The console: answers are read from one descriptor through a fixed buffer,
// and every line goes to the other in one write.  The first failure ends the
// dialogue for good: a write that fails, the end of input or a read error, an
// answer that does not read, or storage the catalogue could not have.
class Konzola
{
public:
	static constexpr int kBafer = 65536; // bytes read from the input at a time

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
	// True while answers may still be read.
	bool Dobra() const
	{
		return !pala && (od < dokle || !kraj);
	}
	// Notes that an answer did not read: no later one is read.
	void Pala()
	{
		pala = true;
	}

	// Writes n bytes, a whole line, in one write; nothing once a write failed
	// or the dialogue was stopped.
	void Pisi(const char *s, size_t n);
	// Writes a fixed line, which ends in its own newline.
	void Pisi(const char *red);
	// Writes the line and a newline.
	void Pisi(Red &red);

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
	size_t od = 0;            // next byte of buf to take
	size_t dokle = 0;         // end of the bytes read into buf
	size_t iza = 0;           // bytes read past dokle that are not input (Windows' Ctrl-Z)
	bool kraj = false;        // nothing more comes from the descriptor
	bool pala = false;        // an answer did not read, or the dialogue was stopped
	bool bezMemorije = false; // storage ran out
	int greskaPisanja = 0;    // error number of the write that failed
	int greskaCitanja = 0;    // error number of the read that failed
	char buf[kBafer];
};

// The console of the dialogue: standard input and standard output, unless the
// descriptors are changed with PoveziKonzolu.
Konzola &Standardna();
// Points the dialogue's console at these descriptors, afresh.
void PoveziKonzolu(int ulaz, int izlaz);

// The readers of the answers.  Each first skips whitespace (space, \t, \n,
// \v, \f, \r), and reads nothing once the console is no longer good; a read
// that fails makes every later one fail.
//
// The menu choice: the one byte after the whitespace.
bool CitajIzbor(Konzola &k, char &izbor);
// One word into naziv, a buffer of kNaziv bytes: the first kNaziv - 1 bytes
// are kept, cut back to a whole UTF-8 character, the rest is read and dropped.
// A read that fails leaves an empty name.
constexpr int32_t kNaziv = 256;
bool CitajNaziv(Konzola &k, char *naziv);
// A signed decimal integer of 32 bits.
bool CitajCeo(Konzola &k, int32_t &broj);
// A price: a decimal number with an optional sign, full stop and exponent,
// converted to exactly the double it denotes.
bool CitajCenu(Konzola &k, double &cena);

#endif
