// lanac.h: the chain checked from the head, for the unit tests and the fuzz target.
#ifndef LANAC_H
#define LANAC_H

#include <cstring>
#include <string>
#include <vector>

#include "procesor.h"

// Walks the chain from glava and says what is wrong with it: a link that does
// not agree both ways, a name not ended within its buffer, broj other than the
// length, poslednji other than the last instance.  Empty when nothing is.  The
// names go to imena, in chain order, when it is given.
inline std::string ProveriLanac(const Procesor *glava, std::vector<std::string> *imena = nullptr)
{
	if (glava->prethodni != nullptr)
		return "the head has a predecessor";
	const Procesor *pre = glava;
	long broj = 0;
	for (const Procesor *r = glava->sledeci; r != nullptr; r = r->sledeci, broj++) {
		if (r->prethodni != pre)
			return "record " + std::to_string(broj + 1) + " does not link back";
		if (r->naziv == nullptr || std::memchr(r->naziv, '\0', Procesor::kNaziv) == nullptr)
			return "record " + std::to_string(broj + 1) + " has no ended name";
		if (imena != nullptr)
			imena->emplace_back(r->naziv);
		pre = r;
	}
	if (broj != glava->broj)
		return "broj is " + std::to_string(glava->broj) + ", the chain " +
		       std::to_string(broj);
	if (glava->poslednji != pre)
		return "poslednji is not the last instance";
	return "";
}

#endif
