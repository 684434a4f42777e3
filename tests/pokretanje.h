// pokretanje.h: runs a program as a child process with a given input; used by
// the tests and by the benchmark.
#ifndef POKRETANJE_H
#define POKRETANJE_H

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

// How long a child may run, in seconds, before it is taken for hung and
// killed: as long as ctest gives the test itself, so that the harness is
// never the stricter clock.  Only a hang reaches it.
#ifndef PROCESORI_ROK
#define PROCESORI_ROK 1200
#endif
constexpr int kRok = PROCESORI_ROK;

// Thrown by Pokreni and SacekajKraj for a child they killed at its limit:
// what() names the limit, the time it ran and what it had written.  A test
// ends there, with that one failure, and none of its checks on an output cut
// short.
struct Ubijen : std::runtime_error {
	using std::runtime_error::runtime_error;
};

struct Ishod {
	std::string izlaz;   // everything the child wrote to stdout
	std::string greske;  // everything it wrote to stderr
	int status = -1;     // exit status, or -1 when it did not exit normally
	int signal = 0;      // the signal that ended it, if one did
	double cpu = 0;      // seconds of CPU, user and system, of the child
	long kib = 0;        // the child's peak resident memory
	long procitano = -1; // where a file given as stdin was left at the end
};

struct Opcije {
	std::vector<std::string> okruzenje; // "NAME=value", replacing an inherited NAME
	std::vector<std::string> argumenti; // argv after the program's name
	bool ulazIzDatoteke = false;        // stdin a regular file rather than a pipe
	bool neblokirajuciUlaz = false;     // stdin a pipe the child reads non-blocking
	std::string putanjaUlaza;           // stdin this file instead of the text given
	bool beskrajanUlaz = false;         // the text given again and again until the child ends
	bool zatvorenUlaz = false;          // no stdin at all
	std::string putanjaIzlaza;       // stdout this file (/dev/null, /dev/full), not collected
	bool zatvorenIzlaz = false;      // no stdout at all
	bool izlazBezCitaoca = false;    // stdout a pipe whose reader has gone
	bool neblokirajuciIzlaz = false; // stdout a non-blocking pipe
	int citanjePosle = 0;            // ms before the child's stdout is first read
	bool bezSigpipe = false;         // the child starts with SIGPIPE ignored
	long kibAdresa = 0;              // the child's address space in KiB, when not 0
	long bajtovaDatoteke = 0;        // the child's largest file, SIGXFSZ ignored, when not 0
	int sekundi = kRok;              // then the child is killed as hung (Ubijen)
};

// Runs komanda (the program's path, then any arguments of its own; an
// emulator comes first) with stdin fed from the bytes of ulaz.  When it
// cannot be started, status is -1 and greske says why.  Waits for the
// child itself, not for its pipes to close: a helper it leaves behind holding
// them does not keep the run going.
Ishod Pokreni(const std::vector<std::string> &komanda, const std::string &ulaz,
              const Opcije &opcije = {});

// A child whose stdin and stdout are held by the caller, for a dialogue at
// the child's pace.  Its stdin is ulaz when given, else a pipe written by ka;
// its stdout izlaz when given, else a pipe read through od.  It starts with
// SIGPIPE ignored where bezSigpipe says so.  pid is -1, and the reason on
// stderr, when it could not be started.
struct Dijalog {
	int pid = -1;
	int ka = -1;                                   // write end of the child's stdin
	int od = -1;                                   // read end of the child's stdout
	int greske = -1;                               // read end of the child's stderr
	std::string ime;                               // the program, as a kill names it
	std::chrono::steady_clock::time_point pocetak; // when the child was started
	std::chrono::steady_clock::time_point rok;     // the whole exchange's deadline, kRok on

	Dijalog() = default;
	Dijalog(Dijalog &&d) noexcept;
	Dijalog(const Dijalog &) = delete;
	Dijalog &operator=(const Dijalog &) = delete;
	~Dijalog();
};
Dijalog Zapocni(const std::vector<std::string> &komanda, int ulaz = -1, int izlaz = -1,
                bool bezSigpipe = false);
// Reads from the child until the text read so far ends with kraj, or no byte
// came for ms, or the exchange's deadline passed.  Returns what was read;
// false in ok when the child closed or time ran out.
std::string CitajDo(Dijalog &d, const std::string &kraj, bool &ok, int ms = kRok * 1000);
// Closes the child's stdin and waits for it, reading what it writes, until the
// exchange's deadline, when it is killed (Ubijen).
Ishod SacekajKraj(Dijalog &d);

// Reads a whole file; empty when it cannot be read.
std::string Sadrzaj(const std::string &putanja);
// Writes tekst to a file; false when it cannot.
bool UpisiDatoteku(const std::string &putanja, const std::string &tekst);

#endif
