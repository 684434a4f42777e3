// prepis.cpp: writes what a transcript's file stands for, for the checks
// that run a program outside the test programs: "prepis NAME.out" writes the
// stdout a session must write, "prepis NAME.err" its stderr (nothing when
// the file is not there).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tekstovi.h"

int main(int argc, char **argv)
{
	if (argc != 2) {
		std::fputs("usage: prepis NAME.out | NAME.err\n", stderr);
		return 2;
	}
	std::string ime = argv[1];
	std::ifstream f(ime, std::ios::binary);
	std::string zapis{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
	bool greska = ime.size() > 4 && ime.compare(ime.size() - 4, 4, ".err") == 0;
	if (!f.is_open() && !greska) {
		std::fprintf(stderr, "prepis: cannot read %s\n", argv[1]);
		return 1;
	}
	std::string r = greska ? tekst::OcekivanaGreska(zapis) : tekst::OcekivaniIzlaz(zapis);
	return std::fwrite(r.data(), 1, r.size(), stdout) == r.size() && std::fflush(stdout) == 0
	               ? 0
	               : 1;
}
