// pokretanje.h: runs a program as a child process with a given input.
#ifndef POKRETANJE_H
#define POKRETANJE_H

#include <string>
#include <vector>

struct Ishod {
	std::string izlaz;  // everything the child wrote to stdout
	std::string greske; // everything it wrote to stderr
	int status = -1;    // exit status, or -1 when it did not exit normally
	int signal = 0;     // the signal that ended it, if one did
};

struct Opcije {
	std::vector<std::string> okruzenje; // "NAME=value" added to the current environment
	std::vector<std::string> argumenti; // argv after the program's name
	bool ulazIzDatoteke = false;        // stdin a regular file rather than a pipe
	std::string putanjaUlaza;           // stdin this file instead of the text given
	bool odbaciIzlaz = false;           // stdout to /dev/null, not collected
	int sekundi = 120;                  // then the child is killed as hung
};

// Runs program with stdin fed from the bytes of ulaz (closed after them).
Ishod Pokreni(const std::string &program, const std::string &ulaz, const Opcije &opcije = {});

// A child whose stdin and stdout are pipes held by the caller, for a dialogue
// at the child's pace.
struct Dijalog {
	int pid = -1;
	int ka = -1; // write end of the child's stdin
	int od = -1; // read end of the child's stdout
};
Dijalog Zapocni(const std::string &program);
// Reads from the child until the text read so far ends with kraj, or timeout.
// Returns what was read; false in ok when the child closed or time ran out.
std::string CitajDo(Dijalog &d, const std::string &kraj, int ms, bool &ok);
// Closes the child's stdin and waits for it; returns the exit status or -1.
int Zavrsi(Dijalog &d);

// Reads a whole file; empty when it cannot be read.
std::string Procitaj(const std::string &putanja);

#endif
