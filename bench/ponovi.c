/*
 * ponovi.c: writes a file to stdout one write(2) per line, the floor that a
 * program flushing every line cannot go below.  C, so that no C++ runtime is
 * loaded or set up.
 *
 *	ponovi FILE
 */
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char **argv)
{
	struct stat st;
	char *sve;
	size_t n = 0, od, kraj;
	ssize_t k;
	int fd;

	if (argc != 2)
		return 2;
	fd = open(argv[1], O_RDONLY);
	if (fd < 0 || fstat(fd, &st) != 0)
		return 1;
	sve = malloc((size_t)st.st_size + 1);
	if (sve == NULL)
		return 1;
	while ((k = read(fd, sve + n, (size_t)st.st_size - n)) > 0)
		n += (size_t)k;
	close(fd);
	for (od = 0; od < n; od = kraj) {
		const char *nl = memchr(sve + od, '\n', n - od);
		kraj = nl == NULL ? n : (size_t)(nl - sve) + 1;
		if (write(1, sve + od, kraj - od) != (ssize_t)(kraj - od))
			return 1;
	}
	free(sve);
	return 0;
}
