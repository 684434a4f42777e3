/*
 * pod.c: the floor of a session.  It reads all of standard input, in reads of
 * as many bytes as the program's, and writes the session's known output, the
 * file IZLAZ, one write(2) a line, as the program writes it; nothing else.
 * Built as the program under test is (static against musl, or dynamic
 * against glibc with Debian's flags), it costs what no build of the program
 * can go below: the start, the reads and the writes.  IZLAZ is mapped, not
 * read, so that its bytes are never copied but by the writes.
 *
 *	pod IZLAZ
 */
#include <fcntl.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "bafer.h"

enum { kBafer = PROCESORI_BAFER }; /* the program's input buffer */

static char ulaz[kBafer];

int main(int argc, char **argv)
{
	struct stat st;
	const char *sve, *nl;
	size_t n, od, kraj;
	ssize_t k;
	int fd;

	if (argc != 2)
		return 2;
	while ((k = read(0, ulaz, sizeof ulaz)) > 0)
		;
	if (k < 0)
		return 1;
	fd = open(argv[1], O_RDONLY);
	if (fd < 0 || fstat(fd, &st) != 0)
		return 1;
	n = (size_t)st.st_size;
	if (n == 0)
		return 0;
	sve = mmap(NULL, n, PROT_READ, MAP_PRIVATE, fd, 0);
	if (sve == MAP_FAILED)
		return 1;
	for (od = 0; od < n; od = kraj) {
		nl = memchr(sve + od, '\n', n - od);
		kraj = nl == NULL ? n : (size_t)(nl - sve) + 1;
		if (write(1, sve + od, kraj - od) != (ssize_t)(kraj - od))
			return 1;
	}
	return 0;
}
