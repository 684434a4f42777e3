// kanal.h: the console over files in memory, for the unit tests: the input
// is given as text, the output collected as text.
#ifndef KANAL_H
#define KANAL_H

#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

#include "citanje.h"
#include "konzola.h"

// Files in memory, not on a disk.
struct Kanal {
	int ulaz = memfd_create("ulaz", 0);
	int izlaz = memfd_create("izlaz", 0);
	long uzeto = 0; // bytes of output already handed out

	explicit Kanal(const std::string &tekst)
	{
		for (size_t n = 0; n < tekst.size();) {
			ssize_t k = write(ulaz, tekst.data() + n, tekst.size() - n);
			if (k <= 0)
				break;
			n += static_cast<size_t>(k);
		}
		lseek(ulaz, 0, SEEK_SET);
	}
	~Kanal()
	{
		close(ulaz);
		close(izlaz);
	}
	Kanal(const Kanal &) = delete;
	Kanal &operator=(const Kanal &) = delete;

	// What was written since the last call.
	std::string Ispisano()
	{
		std::string s;
		char buf[65536];
		ssize_t k;
		while ((k = pread(izlaz, buf, sizeof buf, uzeto)) > 0) {
			s.append(buf, static_cast<size_t>(k));
			uzeto += k;
		}
		return s;
	}
	// Where the input's offset stands.
	long Procitano()
	{
		return static_cast<long>(lseek(ulaz, 0, SEEK_CUR));
	}
};

// A console of its own over a Kanal, and its readers.
struct NaKonzoli : Kanal {
	Konzola konzola{ulaz, izlaz};
	Citac citac{konzola};
	explicit NaKonzoli(const std::string &tekst) : Kanal(tekst)
	{
	}
};

// What the console's Zavrsi writes to standard error, caught in a file in
// memory, and the status it returns.
struct Zavrsetak {
	std::string greske;
	int status;
};

inline Zavrsetak Uhvati(Konzola &k, std::string_view razlog)
{
	int greske = memfd_create("greske", 0), stara = dup(2);
	dup2(greske, 2);
	int status = k.Zavrsi(razlog);
	dup2(stara, 2);
	close(stara);
	std::string s(4096, '\0');
	ssize_t n = pread(greske, &s[0], s.size(), 0);
	s.resize(n > 0 ? static_cast<size_t>(n) : 0);
	close(greske);
	return {s, status};
}

// The same at the end of a dialogue of the readers of c, which give the reason.
inline Zavrsetak Uhvati(NaKonzoli &c)
{
	return Uhvati(c.konzola, c.citac.Razlog());
}

#endif
