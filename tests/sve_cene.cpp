// sve_cene.cpp: the price's text checked against the C library's %g, its
// exponent widened to three digits, for every one of the 2^32 bit patterns
// of a float, on every core.  Run by CI (bash .ci/run cene); prints what it
// checked and the first differences, and exits 1 on any.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sched.h>
#include <string>
#include <thread>
#include <vector>

#include "cena.h"

namespace
{

// %g as the C library writes it, the exponent widened to three digits.
std::string KaoPrintf(float c)
{
	char b[64];
	std::snprintf(b, sizeof b, "%g", static_cast<double>(c));
	std::string s = b;
	size_t e = s.find('e');
	if (e != std::string::npos && s.size() - (e + 2) < 3)
		s.insert(e + 2, 3 - (s.size() - (e + 2)), '0');
	return s;
}

std::atomic<uint64_t> razlika{0};

void Proveri(uint64_t od, uint64_t dok)
{
	for (uint64_t b = od; b < dok; b++) {
		uint32_t bitovi = static_cast<uint32_t>(b);
		float c;
		std::memcpy(&c, &bitovi, sizeof c);
		char tekst[kTekstCene];
		size_t n = ZapisiCenu(tekst, c);
		std::string ocekivano = KaoPrintf(c);
		if (ocekivano.size() == n && std::memcmp(tekst, ocekivano.data(), n) == 0 &&
		    tekst[n] == '\0')
			continue;
		if (razlika++ < 10)
			std::printf("bits 0x%08x: %s, %%g gives %s\n", bitovi, tekst,
			            ocekivano.c_str());
	}
}

} // namespace

int main()
{
	auto pocetak = std::chrono::steady_clock::now();
	// As many threads as the cores this process may run on, which the
	// affinity mask (taskset, a container's share) can make fewer than the
	// machine's.
	cpu_set_t jezgra;
	unsigned niti = sched_getaffinity(0, sizeof jezgra, &jezgra) == 0
	                        ? static_cast<unsigned>(CPU_COUNT(&jezgra))
	                        : std::thread::hardware_concurrency();
	niti = std::max(1u, niti);
	uint64_t sve = uint64_t{1} << 32, deo = sve / niti + 1;
	std::vector<std::thread> radnici;
	for (unsigned i = 0; i < niti; i++)
		radnici.emplace_back(Proveri, i * deo, std::min(sve, (i + 1) * deo));
	for (std::thread &t : radnici)
		t.join();
	double sekundi =
	        std::chrono::duration<double>(std::chrono::steady_clock::now() - pocetak).count();
	std::printf("sve_cene: %llu floats on %u threads in %.0f s, %llu differ\n",
	            static_cast<unsigned long long>(sve), niti, sekundi,
	            static_cast<unsigned long long>(razlika.load()));
	return razlika == 0 ? 0 : 1;
}
