// sesija.cpp: libFuzzer target.  Each input is one whole session typed at the
// program.  What the program writes must be, byte for byte, what the model of
// the dialogue (model.h) says it writes, and once the dialogue is over the
// catalogue must still hold together.
//
// An input that starts with '*' and two bytes N (low byte first) repeats the
// line after them N times, at most kPonavljanja, before the rest of the input:
// so that a few bytes reach the 1024-record limit of the speed listing.  A
// session whose output would pass kNajviseIzlaza (one that lists the whole
// catalogue at every one of a thousand entries) is not tried: it would take
// seconds and find nothing that a shorter one does not.
//
// The console stands on memory here (memorija.h): a session writes no
// descriptor.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "citanje.h"
#include "konzola.h"
#include "lanac.h"
#include "memorija.h"
#include "model.h"
#include "procesor.h"

namespace
{

constexpr size_t kPonavljanja = 1100;        // past the 1024-record limit, and no further
constexpr size_t kNajviseIzlaza = 512 << 10; // bytes of output a session tried may write

int32_t najvise = 0; // the most records any session held

// The session the input stands for.
std::string Razvij(const uint8_t *data, size_t size)
{
	std::string ulaz(reinterpret_cast<const char *>(data), size);
	if (size < 3 || ulaz[0] != '*')
		return ulaz;
	size_t n = std::min<size_t>(data[1] | static_cast<size_t>(data[2]) << 8, kPonavljanja);
	size_t kraj = ulaz.find('\n', 3);
	kraj = kraj == std::string::npos ? ulaz.size() : kraj + 1;
	std::string red = ulaz.substr(3, kraj - 3), sve;
	for (size_t i = 0; i < n; i++)
		sve += red;
	return sve + ulaz.substr(kraj);
}

// Says, when the fuzzer ends, how large the catalogue grew.
void Izvestaj()
{
	std::fprintf(stderr, "fuzz_sesija: the most records in one session: %d\n", najvise);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	std::atexit(Izvestaj);
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	std::string ulaz = Razvij(data, size);
	std::string ocekivano = model::IzlazModela(ulaz, kNajviseIzlaza);
	if (ocekivano.size() > kNajviseIzlaza)
		return -1;

	Memorija &m = memorija;
	m.ulaz = ulaz.data();
	m.duzina = ulaz.size();
	m.uzeto = 0;
	m.upisano = m.upisanoGresaka = 0;
	Konzola *konzola = new (std::nothrow) Konzola(0, 1);
	Citac *citac = konzola == nullptr ? nullptr : new (std::nothrow) Citac(*konzola);
	Procesor *glava = citac == nullptr ? nullptr : new (std::nothrow) Procesor(nullptr, *citac);
	if (glava == nullptr)
		std::abort();
	if (!ProveriLanac(glava).empty())
		std::abort();
	najvise = std::max(najvise, glava->broj);
	delete glava;
	int status = konzola->Zavrsi(citac->Razlog());
	delete citac;
	delete konzola;

	std::string izlaz(m.izlaz == nullptr ? "" : std::string(m.izlaz, m.upisano));
	std::string greske(m.greske == nullptr ? "" : std::string(m.greske, m.upisanoGresaka));
	// At most one line on stderr, and it goes with status 1.
	if ((status == 0) != greske.empty() || std::count(greske.begin(), greske.end(), '\n') > 1 ||
	    (!greske.empty() && greske.back() != '\n'))
		std::abort();
	if (izlaz != ocekivano) {
		size_t i = 0;
		while (i < izlaz.size() && i < ocekivano.size() && izlaz[i] == ocekivano[i])
			i++;
		size_t od = i < 200 ? 0 : i - 200;
		std::fprintf(stderr,
		             "fuzz_sesija: output differs from the model at byte %zu\n"
		             "program: ...%s\nmodel:   ...%s\n",
		             i, izlaz.substr(od, 300).c_str(), ocekivano.substr(od, 300).c_str());
		std::abort();
	}
	return 0;
}
