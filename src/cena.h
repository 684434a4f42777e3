// cena.h: a price's text, as the listings write it.
#ifndef CENA_H
#define CENA_H

#include <cstddef>

// A price as the listings write it: printf's %g, six significant digits,
// with an exponent of at least three digits; at most kTekstCene - 1 bytes.
constexpr int kTekstCene = 16;
// Writes the text of cena and its zero into tekst, kTekstCene bytes; returns its
// length.
size_t ZapisiCenu(char *tekst, float cena);

#endif
