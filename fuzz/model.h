// model.h: a second opinion on the dialogue, for the fuzz target.  Written
// from the rules of the manual page and sharing no code with the program:
// each input's expected standard output, computed the plain way (whole tokens
// through strtod), with the texts and forms of the tests' one oracle
// (tekstovi.h: the menu, the record line, the price, the speed order).
#ifndef MODEL_H
#define MODEL_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tekstovi.h"

namespace model
{

struct Zapis {
	std::string naziv; // the bytes kept, a NUL among them ending what is shown
	int32_t brzina = 0;
	float cena = 0;
};

// The answers: tokens after whitespace.  A read that looks past the end of
// input, or that fails, is the last one that reads anything.
class Odgovori
{
public:
	// A UTF-8 byte-order mark at the very start is no part of the input.
	explicit Odgovori(const std::string &ulaz)
	    : s(ulaz.compare(0, 3, "\xEF\xBB\xBF") == 0 ? ulaz.substr(3) : ulaz)
	{
	}

	bool Izbor(char &c)
	{
		if (!Pocni())
			return false;
		c = s[p++];
		return true;
	}

	bool Naziv(std::string &naziv)
	{
		naziv.clear();
		if (!Pocni())
			return false;
		size_t kraj = p;
		while (kraj < s.size() && !Razmak(s[kraj]))
			kraj++;
		naziv = tekst::UskladisteniNaziv(s.substr(p, kraj - p));
		p = kraj;
		Ima();
		return true;
	}

	bool Ceo(int32_t &broj)
	{
		if (!Pocni())
			return Pad();
		std::string t;
		Znak(t);
		if (Cifre(t) == 0)
			return Pad();
		size_t prva = t.find_first_not_of("+-0");
		if (prva != std::string::npos && t.size() - prva > 10)
			return Pad();
		long long v = std::strtoll(t.c_str(), nullptr, 10);
		if (v < INT32_MIN || v > INT32_MAX)
			return Pad();
		broj = static_cast<int32_t>(v);
		return true;
	}

	bool Cena(double &cena)
	{
		if (!Pocni())
			return Pad();
		std::string t;
		Znak(t);
		bool tacka = false, cifra = false;
		while (Ima() && (Cifra(s[p]) || (s[p] == '.' && !tacka))) {
			tacka = tacka || s[p] == '.';
			cifra = cifra || s[p] != '.';
			t += s[p++];
		}
		if (!cifra)
			return Pad();
		if (Ima() && (s[p] == 'e' || s[p] == 'E')) {
			t += s[p++];
			Znak(t);
			if (Cifre(t) == 0)
				return Pad();
		}
		double v = std::strtod(t.c_str(), nullptr);
		if (std::isinf(v))
			return Pad();
		cena = v;
		return true;
	}

private:
	static bool Razmak(char c)
	{
		return c == ' ' || (c >= '\t' && c <= '\r');
	}
	static bool Cifra(char c)
	{
		return c >= '0' && c <= '9';
	}
	// True while a byte is left; looking past the last ends the input.
	bool Ima()
	{
		kraj = kraj || p >= s.size();
		return p < s.size();
	}
	// Takes an optional sign into t.
	void Znak(std::string &t)
	{
		if (Ima() && (s[p] == '-' || s[p] == '+'))
			t += s[p++];
	}
	// Takes the digits that follow into t; returns how many.
	size_t Cifre(std::string &t)
	{
		size_t pre = t.size();
		while (Ima() && Cifra(s[p]))
			t += s[p++];
		return t.size() - pre;
	}
	// Skips whitespace before a token; false when nothing may be read.
	bool Pocni()
	{
		if (kraj || pala)
			return false;
		while (Ima() && Razmak(s[p]))
			p++;
		return Ima();
	}
	bool Pad()
	{
		pala = true;
		return false;
	}

	const std::string s;
	size_t p = 0;
	bool kraj = false, pala = false;
};

inline std::string RedZapisa(size_t broj, const Zapis &z)
{
	return tekst::RedZapisa(static_cast<long>(broj), z.naziv.c_str(), z.brzina,
	                        tekst::IspisCene(z.cena));
}

// The whole standard output of a session typed as ulaz, or as much of it as
// passes dokle bytes, when it is longer.
inline std::string IzlazModela(const std::string &ulaz, size_t dokle = SIZE_MAX)
{
	Odgovori o(ulaz);
	std::vector<Zapis> lista;
	std::string izlaz;
	while (izlaz.size() <= dokle) {
		izlaz += tekst::kMeni;
		char c;
		if (!o.Izbor(c))
			break;
		if (c == 'a') {
			Zapis z;
			int32_t brzina;
			double cena;
			izlaz += tekst::kIme;
			o.Naziv(z.naziv);
			izlaz += tekst::kBrzina;
			if (o.Ceo(brzina))
				z.brzina = brzina;
			izlaz += tekst::kCena;
			if (o.Cena(cena))
				z.cena = static_cast<float>(cena);
			lista.push_back(z);
		} else if (c == 'b') {
			for (size_t i = 0; i < lista.size(); i++)
				izlaz += RedZapisa(i + 1, lista[i]);
		} else if (c == 'c') {
			int32_t n;
			izlaz += tekst::kRedniBroj;
			if (o.Ceo(n) && n >= 1 && static_cast<size_t>(n) <= lista.size())
				lista.erase(lista.begin() + (n - 1));
		} else if (c == 'd') {
			std::vector<int32_t> brzine;
			for (const Zapis &z : lista)
				brzine.push_back(z.brzina);
			std::vector<size_t> po = tekst::RedosledPoBrzini(brzine);
			for (size_t i = 0; i < po.size(); i++)
				izlaz += RedZapisa(i + 1, lista[po[i]]);
		} else {
			break;
		}
		izlaz += "\n";
		if (izlaz.size() > dokle)
			break;
	}
	return izlaz;
}

} // namespace model

#endif
