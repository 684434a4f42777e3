/* bafer.h: the bytes the console reads from its input at a time: one value
 * for the program, the tests that cut a word with its reads and the
 * benchmark's floor, which is C and reads as the program does. */
#ifndef BAFER_H
#define BAFER_H

#define PROCESORI_BAFER 65536

#endif
