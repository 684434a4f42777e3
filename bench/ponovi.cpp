// ponovi.cpp: writes a file to stdout one write(2) per line, the floor that a
// program flushing every line cannot go below.
//
//	ponovi FILE
#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char **argv)
{
	if (argc != 2)
		return 2;
	std::FILE *f = std::fopen(argv[1], "rb");
	if (f == nullptr)
		return 1;
	std::string sve;
	char buf[65536];
	size_t n;
	while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
		sve.append(buf, n);
	std::fclose(f);
	for (size_t od = 0; od < sve.size();) {
		size_t kraj = sve.find('\n', od);
		kraj = kraj == std::string::npos ? sve.size() : kraj + 1;
		if (write(1, sve.data() + od, kraj - od) != static_cast<ssize_t>(kraj - od))
			return 1;
		od = kraj;
	}
	return 0;
}
