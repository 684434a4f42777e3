// navod.h: a failed answer's word quoted for the line on standard error,
// as a terminal may show it.
#ifndef NAVOD_H
#define NAVOD_H

#include <cstddef>

#include "red.h"

constexpr size_t kPrikaz = 40; // bytes of a word a quotation shows; more say it goes on
// A quotation at its longest: every byte shown escaped as \xHH, then ...
constexpr size_t kNavod = 2 + 4 * kPrikaz + 3;

// Appends the n bytes of rec to red in double quotes: the characters that fit
// in the first kPrikaz bytes, none split, then ... when there are more; at
// most kNavod bytes.
void Navedi(Red &red, const char *rec, size_t n);

#endif
