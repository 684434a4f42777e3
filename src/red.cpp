// red.cpp: the whole numbers of text being formed.
#include "red.h"

#include "cifre.h"

// The magnitude is taken unsigned, so that the lowest int64_t has one too.
char *Decimalno(char *kuda, int64_t broj)
{
	uint64_t v = broj < 0 ? 0 - static_cast<uint64_t>(broj) : static_cast<uint64_t>(broj);
	if (broj < 0)
		*kuda++ = '-';
	char *kraj = kuda + BrojCifara(v);
	CifreUnazad(kraj, v);
	return kraj;
}
