// tekstovi.h: the dialogue's texts and forms as the manual gives them: the one
// oracle of the unit tests, the tests of the real binary and the fuzz model.
#ifndef TEKSTOVI_H
#define TEKSTOVI_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace tekst
{

inline const std::string kMeni = "Izaberite opciju (unesite slovo i pritisnite ENTER)\n"
                                 "\n"
                                 "(a) Unos\n"
                                 "(b) Pregled\n"
                                 "(c) Brisanje\n"
                                 "(d) Pregled po brzini procesora\n"
                                 "(e) Izlaz\n"
                                 "\n";

// The three questions of an entry, and the three as written one after another.
inline const std::string kIme = "Unesite ime\n";
inline const std::string kBrzina = "Unesite brzinu\n";
inline const std::string kCena = "Unesite cenu (ceo ili decimalan broj)\n";
inline const std::string kPitanja = kIme + kBrzina + kCena;

// The start of a dialogue that enters one record: the menu, the questions,
// the empty line after the entry and the menu again.
inline const std::string kUnosPa = kMeni + kPitanja + "\n" + kMeni;

// The question of a deletion.
inline const std::string kRedniBroj = "Unesite redni broj\n";

// The record line's labels, before its number and before each field.
inline const std::string kNatpisBroja = "NO: ";
inline const std::string kNatpisNaziva = " | Naziv procesora: ";
inline const std::string kNatpisBrzine = " | Brzina procesora: ";
inline const std::string kNatpisCene = " | Cena procesora: ";

// The longest name a record keeps, in bytes; a longer word is cut.
constexpr size_t kNajduziNaziv = 255;
// Bytes the program reads from its input at a time.
constexpr size_t kBafer = 65536;
// Bytes of a word that the line on stderr quotes; more say it goes on.
constexpr size_t kPrikaz = 40;
// The highest speed the speed listing shows (the lowest is 0), and the most
// records it lists: with one more, it shows none.
constexpr int32_t kNajbrzi = 65535;
constexpr int kNajviseZaPregled = 1023;

// The name a record keeps of the word rec: its first kNajduziNaziv bytes;
// where the cut falls inside a UTF-8 character that the word goes on to
// complete, the name ends before that character.  A byte leads a character
// by its bit pattern alone, well-formed or not.
inline std::string UskladisteniNaziv(const std::string &rec)
{
	auto nastavak = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
	auto duzina = [](char c) {
		unsigned char b = static_cast<unsigned char>(c);
		return b >= 0xC0 && b < 0xE0   ? 2u
		       : b >= 0xE0 && b < 0xF0 ? 3u
		       : b >= 0xF0 && b < 0xF8 ? 4u
		                               : 1u;
	};
	const size_t n = kNajduziNaziv;
	std::string naziv = rec.substr(0, n);
	if (rec.size() > n && nastavak(rec[n])) {
		size_t i = n;
		while (i > n - 4 && nastavak(naziv[i - 1]))
			i--;
		size_t lead = i - 1;
		if (duzina(naziv[lead]) > n - lead)
			naziv.resize(lead);
	}
	return naziv;
}

// The line on standard error that says why the dialogue ended: the
// program's name, the reason and a newline.
inline const std::string kPredmetak = "procesori: ";
inline std::string RedGreske(const std::string &razlog)
{
	return kPredmetak + razlog + "\n";
}

// The reasons, as each is put.
inline const std::string kNemaMemorije = RedGreske("memory exhausted");
inline const std::string kKraj = "; the dialogue ends";
inline const std::string kNijeCeo = "is not a whole number";
inline const std::string kNijeBroj = "is not a number";
inline const std::string kVanOpsega = "is out of range";
inline std::string PisanjeNijeUspelo(const std::string &opis)
{
	return RedGreske("write error: " + opis);
}
inline std::string CitanjeNijeUspelo(const std::string &opis)
{
	return RedGreske("read error: " + opis);
}
// The input ended before the answer named, of kind vrsta.
inline std::string KrajPre(const std::string &vrsta)
{
	return RedGreske("input ended before the " + vrsta);
}
// The answer of kind vrsta, quoted as navod, does not read, for the reason
// zasto; posle is what the line says after that (Uzeto), before its end.
inline std::string LosOdgovor(const std::string &vrsta, const std::string &navod,
                              const std::string &zasto, const std::string &posle = "")
{
	return RedGreske("the " + vrsta + " \"" + navod + "\" " + zasto + posle + kKraj);
}
// What the line adds when the answer before, of kind vrsta, took only deo of
// the word rec, so that the rest became this answer.
inline std::string Uzeto(const std::string &vrsta, const std::string &deo, const std::string &rec)
{
	return "; the " + vrsta + " took \"" + deo + "\" of \"" + rec + "\"";
}
// The input starts with the byte-order mark of a text encoding the program
// does not read, named kodiranje.
inline std::string TudjaOznaka(const std::string &kodiranje)
{
	return RedGreske("the input is " + kodiranje + " text; save it as UTF-8 or ANSI");
}

// A number of six significant digits, cifre, with decimal exponent e (the
// value is cifre[0].cifre[1..] times 10 to e), in the form of printf's %g:
// fixed notation for an exponent from -4 to 5, scientific otherwise with at
// least three exponent digits; trailing zeros and a trailing point dropped.
inline std::string PoPravilu(std::string cifre, int e)
{
	while (cifre.size() > 1 && cifre.back() == '0')
		cifre.pop_back();
	if (e < -4 || e > 5) {
		std::string s = cifre.substr(0, 1);
		if (cifre.size() > 1)
			s += "." + cifre.substr(1);
		std::string stepen = std::to_string(e < 0 ? -e : e);
		stepen.insert(0, 3 - std::min<size_t>(3, stepen.size()), '0');
		return s + (e < 0 ? "e-" : "e+") + stepen;
	}
	if (e < 0)
		return "0." + std::string(static_cast<size_t>(-e - 1), '0') + cifre;
	size_t celih = static_cast<size_t>(e) + 1;
	if (cifre.size() <= celih)
		return cifre + std::string(celih - cifre.size(), '0');
	return cifre.substr(0, celih) + "." + cifre.substr(celih);
}

// A price as the listings write it: its six significant digits, as the C
// library rounds them, laid out by the rule above.
inline std::string IspisCene(float c)
{
	double v = static_cast<double>(c);
	if (std::isinf(v))
		return v < 0 ? "-inf" : "inf";
	char b[32];
	std::snprintf(b, sizeof b, "%.5e", v); // [-]d.ddddde[+-]dd
	std::string s = b;
	std::string znak = s[0] == '-' ? "-" : "";
	s.erase(0, znak.size());
	int e = std::stoi(s.substr(s.find('e') + 1));
	if (s.compare(0, 7, "0.00000") == 0)
		return znak + "0";
	return znak + PoPravilu(s.substr(0, 1) + s.substr(2, 5), e);
}

// The record line the listings write.
inline std::string RedZapisa(long broj, const std::string &naziv, int32_t brzina,
                             const std::string &cena)
{
	return kNatpisBroja + std::to_string(broj) + kNatpisNaziva + naziv + kNatpisBrzine +
	       std::to_string(brzina) + kNatpisCene + cena + "\n";
}

// The stdout a transcript's .out file stands for.  Each line is as the
// program writes it, but for these, which stand for what the program writes:
//	[meni]                        the menu
//	[ime] [brzina] [cena]         a question of an entry, a line each
//	[redni broj]                  the question of a deletion
//	[N | naziv | brzina | cena]   a record line; the name is the word as
//	                              typed, which the line shows cut as a
//	                              record keeps it, and may hold " | "
inline std::string OcekivaniIzlaz(const std::string &zapis)
{
	static const struct {
		const char *oznaka;
		const std::string *tekst;
	} kOznake[] = {{"[meni]", &kMeni},
	               {"[ime]", &kIme},
	               {"[brzina]", &kBrzina},
	               {"[cena]", &kCena},
	               {"[redni broj]", &kRedniBroj}};
	std::string r;
	for (size_t od = 0; od < zapis.size();) {
		size_t kraj = zapis.find('\n', od);
		if (kraj == std::string::npos) {
			r += zapis.substr(od);
			break;
		}
		std::string red = zapis.substr(od, kraj - od);
		od = kraj + 1;
		const std::string *tekst = nullptr;
		for (const auto &o : kOznake)
			if (red == o.oznaka)
				tekst = o.tekst;
		size_t prva = red.find(" | "), treca = red.rfind(" | ");
		size_t druga = treca == std::string::npos ? treca : red.rfind(" | ", treca - 1);
		if (tekst != nullptr) {
			r += *tekst;
		} else if (red.size() > 2 && red.front() == '[' && red.back() == ']' &&
		           druga != std::string::npos && prva < druga) {
			r += RedZapisa(std::stol(red.substr(1, prva - 1)),
			               UskladisteniNaziv(red.substr(prva + 3, druga - prva - 3)),
			               static_cast<int32_t>(
			                       std::stol(red.substr(druga + 3, treca - druga - 3))),
			               red.substr(treca + 3, red.size() - treca - 4));
		} else {
			r += red + "\n";
		}
	}
	return r;
}

// The stderr a transcript's .err file stands for: the file gives the reason
// alone, on one line; none, or an empty one, means nothing on stderr.
inline std::string OcekivanaGreska(std::string razlog)
{
	while (!razlog.empty() && razlog.back() == '\n')
		razlog.pop_back();
	return razlog.empty() ? "" : RedGreske(razlog);
}

// s written n times, one after another.
inline std::string Ponovi(const std::string &s, size_t n)
{
	std::string r;
	r.reserve(s.size() * n);
	for (size_t i = 0; i < n; i++)
		r += s;
	return r;
}

// What a dialogue writes up to the menu after n entries: the menu, then each
// entry's questions, an empty line and the menu again.
inline std::string PosleUnosa(size_t n)
{
	return kMeni + Ponovi(kPitanja + "\n" + kMeni, n);
}

// The answers that enter n records, a line each: the i-th, from 0, named ime
// followed by i, with speed brzina(i) and the price cena.
template <class F>
std::string Unosi(int n, const std::string &ime, F brzina, const std::string &cena)
{
	std::string s;
	for (int i = 0; i < n; i++)
		s += "a " + ime + std::to_string(i) + " " + std::to_string(brzina(i)) + " " + cena +
		     "\n";
	return s;
}

// The order of the speed listing of records with these speeds, in entry
// order: their indices, from the fastest to the slowest, the later entry
// first among equals; only speeds from 0 to kNajbrzi, and none at all for
// more than kNajviseZaPregled records.
inline std::vector<size_t> RedosledPoBrzini(const std::vector<int32_t> &brzine)
{
	std::vector<size_t> redom;
	if (brzine.size() > static_cast<size_t>(kNajviseZaPregled))
		return redom;
	for (size_t i = brzine.size(); i-- > 0;)
		if (brzine[i] >= 0 && brzine[i] <= kNajbrzi)
			redom.push_back(i);
	std::stable_sort(redom.begin(), redom.end(),
	                 [&](size_t x, size_t y) { return brzine[x] > brzine[y]; });
	return redom;
}

} // namespace tekst

#endif
