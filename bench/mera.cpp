// mera.cpp: measures whole sessions of the program, each as a separate
// process with its stdout sent to /dev/null, started by the small launcher
// vrh so that none of this process's memory is in a figure.
//
//	mera PAKET POD_PAKETA STATICKI POD_STATICKOG VRH [ROUNDS [LIBCXX]]
//
// PAKET is the program as the .deb ships it and POD_PAKETA its floor, built
// the same way; STATICKI the static program and POD_STATICKOG its floor.  A
// floor (pod.c) reads the session's input and writes its known output, one
// write a line, and nothing else.  Every session is run by all four by turns,
// round after round, so that a busy machine slows each alike; a figure that
// compares two is the median of the rounds' ratios of CPU time (user and
// system), with the least and the greatest beside it.  The memory figures
// are the peaks of the program itself (vrh -m).  LIBCXX, the libc++ build,
// gets the reading figures too.
//
// Exits 1 when a goal is missed, once there are rounds enough to judge.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

#include "pokretanje.h"
#include "tekstovi.h"

namespace
{

constexpr int kZapisa = tekst::kNajviseZaPregled; // the most records the speed listing shows
constexpr int kPonavljanja = 20;                  // listings in one session
constexpr int kMalo = 4000;                       // additions, small session
constexpr int kMnogo = 40000;                     // additions, large session
constexpr int kBrisanja = 20000;                  // records entered, then deleted one by one
constexpr int kMemorija = 100000;      // records from which the memory per record is measured
constexpr long kVeliko = 64L << 20;    // bytes of the huge name and price
constexpr int kSudi = 3;               // fewer rounds than this are too noisy to judge
constexpr double kKrug = 0.1;          // CPU seconds a side of a round takes at least
constexpr double kOdPoda = 1.03;       // goal: a session with work, each build / its own floor
constexpr double kKratkoOdPoda = 1.05; // goal: the empty and the short session, whose noise is more
constexpr double kPodovi = 1.03;       // goal: static / package, over the floors' own ratio
// Goal: bytes of peak memory a record: its 96, its name's buffer, and 4 for
// what the pools' chunks and their last pages add.
constexpr int kPoZapisu = 96 + static_cast<int>(tekst::kNajduziNaziv) + 1 + 4;
constexpr int kNasumice = 10000; // records entered, then a tenth deleted at random

std::filesystem::path direktorijum;
bool sudi = true;
int pogodjenih = 0, promasenih = 0; // goals met and missed, when judged
std::string vrh;                    // the launcher that runs the sessions measured

using Komanda = std::vector<std::string>;

std::string Put(const std::string &ime)
{
	return (direktorijum / ime).string();
}

// Writes tekst to a new file in the scratch folder and returns its path.
std::string Datoteka(const std::string &ime, const std::string &tekst)
{
	if (!UpisiDatoteku(Put(ime), tekst)) {
		std::perror(ime.c_str());
		std::exit(1);
	}
	return Put(ime);
}

// Runs the command with stdin from ulaz and stdout to izlaz; stops the whole
// measurement when it fails.
Ishod Jednom(const Komanda &komanda, const std::string &ulaz,
             const std::string &izlaz = "/dev/null")
{
	Opcije o;
	o.putanjaUlaza = ulaz;
	o.putanjaIzlaza = izlaz;
	o.sekundi = 600;
	Ishod r;
	try {
		r = Pokreni(komanda, "", o);
	} catch (const Ubijen &u) {
		std::fprintf(stderr, "mera: %s on %s\n", u.what(), ulaz.c_str());
		std::exit(1);
	}
	if (r.status != 0) {
		std::fprintf(stderr, "mera: %s failed on %s: %s\n", komanda[0].c_str(),
		             ulaz.c_str(), r.greske.c_str());
		std::exit(1);
	}
	return r;
}

struct Mera {
	double cpu; // CPU seconds of the runs together
	long kib;   // the highest peak memory of one, KiB
};

// Runs the command puta times in a row with stdin from ulaz and stdout to
// /dev/null, from vrh; with vrhPrograma, the peak is the program's own.
Mera Krug(const Komanda &komanda, const std::string &ulaz, int puta = 1, bool vrhPrograma = false)
{
	Komanda k{vrh};
	if (vrhPrograma)
		k.push_back("-m");
	k.push_back(std::to_string(puta));
	k.insert(k.end(), komanda.begin(), komanda.end());
	Mera m{};
	if (std::sscanf(Jednom(k, ulaz).greske.c_str(), "%lf %ld", &m.cpu, &m.kib) != 2) {
		std::fprintf(stderr, "mera: no figures from vrh for %s\n", komanda[0].c_str());
		std::exit(1);
	}
	return m;
}

// The peak memory of one run of the program itself, KiB.
long Vrh(const Komanda &komanda, const std::string &ulaz)
{
	return Krug(komanda, ulaz, 1, true).kib;
}

// How many runs in a row of the command on ulaz take kKrug of CPU, from a
// probe of three: the runs of a side of a round.
int UKrugu(const Komanda &komanda, const std::string &ulaz)
{
	double proba = Krug(komanda, ulaz, 3).cpu / 3;
	return std::max(1, static_cast<int>(kKrug / std::max(proba, 1e-5)));
}

// Ratios, one a round, and what is quoted of them.
struct Odnosi {
	std::vector<double> v;

	double Medijana() const
	{
		std::vector<double> s = v;
		std::sort(s.begin(), s.end());
		size_t n = s.size();
		return n % 2 == 1 ? s[n / 2] : (s[n / 2 - 1] + s[n / 2]) / 2;
	}
	double Najmanji() const
	{
		return *std::min_element(v.begin(), v.end());
	}
	double Najveci() const
	{
		return *std::max_element(v.begin(), v.end());
	}
};

std::string Broj(const char *format, double x)
{
	char buf[64];
	std::snprintf(buf, sizeof buf, format, x);
	return buf;
}

// A median ratio with the least and the greatest of the rounds.
std::string Raspon(const Odnosi &o)
{
	return Broj("%.3f", o.Medijana()) + " (" + Broj("%.2f", o.Najmanji()) + "-" +
	       Broj("%.2f", o.Najveci()) + ")";
}

void Figura(const std::string &sta, const std::string &cifra, const std::string &cilj, bool ok)
{
	if (sudi && !cilj.empty())
		(ok ? pogodjenih : promasenih)++;
	std::printf("| %-66s | %20s | %-9s | %-6s |\n", sta.c_str(), cifra.c_str(), cilj.c_str(),
	            !sudi ? "-"
	            : ok  ? "met"
	                  : "MISSED");
}

void Napomena(const std::string &sta, const std::string &cifra)
{
	std::printf("|   %-64s | %20s | %-9s | %-6s |\n", sta.c_str(), cifra.c_str(), "", "");
}

// A row whose goal is a ratio of at most cilj.
void Odnos(const std::string &sta, const Odnosi &o, double cilj)
{
	Figura(sta, Raspon(o), "<= " + Broj("%.2f", cilj), o.Medijana() <= cilj);
}

// A row shown for what it says, judged by nothing.
void Podatak(const std::string &sta, const std::string &cifra)
{
	std::printf("| %-66s | %20s | %-9s | %-6s |\n", sta.c_str(), cifra.c_str(), "", "-");
}

// A build of the program and its floor.
struct Gradnja {
	Komanda program;
	std::string pod;
};

// One session measured: the package build, its floor, the static build and
// its floor by turns, each side of a round puta runs in a row, so that it
// takes kKrug at least.
struct Merenje {
	Odnosi paketPod, statickiPod, statickiPaket;
	Odnosi podovi;      // the static floor / the package floor
	double cpu[4] = {}; // CPU seconds of one run of each, the least of the rounds
};

Merenje Meri(const Gradnja &paket, const Gradnja &staticki, const std::string &ulaz,
             const std::string &izlaz, int krugova)
{
	const Komanda strane[4] = {
	        paket.program, {paket.pod, izlaz}, staticki.program, {staticki.pod, izlaz}};
	int puta = UKrugu(strane[0], ulaz);
	Merenje s;
	for (double &c : s.cpu)
		c = 1e9;
	for (int i = 0; i < krugova; i++) {
		double t[4];
		for (int k = 0; k < 4; k++) {
			t[k] = std::max(Krug(strane[k], ulaz, puta).cpu, 1e-6);
			s.cpu[k] = std::min(s.cpu[k], t[k] / puta);
		}
		s.paketPod.v.push_back(t[0] / t[1]);
		s.statickiPod.v.push_back(t[2] / t[3]);
		s.statickiPaket.v.push_back(t[2] / t[0]);
		s.podovi.v.push_back(t[3] / t[1]);
	}
	return s;
}

// The session's output, from the package program, which the static one must
// write too, byte for byte: the floors' text.
std::string Snimak(const Gradnja &paket, const Gradnja &staticki, const std::string &ulaz,
                   const std::string &ime)
{
	std::string izlaz = Put(ime + ".izlaz"), drugi = Put(ime + ".staticki");
	Jednom(paket.program, ulaz, izlaz);
	Jednom(staticki.program, ulaz, drugi);
	if (Sadrzaj(izlaz) != Sadrzaj(drugi)) {
		std::fprintf(stderr, "mera: the two builds write different output for %s\n",
		             ime.c_str());
		std::exit(1);
	}
	std::filesystem::remove(drugi);
	return izlaz;
}

// A price such as people type: whole, with cents, with an exponent, or long
// enough to need the exact conversion.
std::string MesanaCena(std::mt19937 &g)
{
	switch (g() % 10) {
	case 0:
	case 1:
	case 2:
	case 3:
		return std::to_string(g() % 100000);
	case 4:
	case 5:
	case 6:
	case 7:
		return std::to_string(g() % 10000) + "." + std::to_string(10 + g() % 90);
	case 8:
		return std::to_string(1 + g() % 9) + "." + std::to_string(g() % 1000) + "e" +
		       std::to_string(static_cast<int>(g() % 60) - 30);
	default: {
		std::string s = std::to_string(g() % 1000) + ".";
		for (int i = 0; i < 22; i++)
			s += static_cast<char>('0' + g() % 10);
		return s;
	}
	}
}

// n entries with mixed prices and speeds of any size.
std::string Mesano(int n, unsigned seme)
{
	std::mt19937 g(seme);
	std::string s;
	for (int i = 0; i < n; i++)
		s += "a p" + std::to_string(i) + " " + std::to_string(g() % 70000) + " " +
		     MesanaCena(g) + "\n";
	return s + "e\n";
}

// A session with one huge word against wc -w on the same input: the least
// CPU time of each.
void ProtivWc(const Komanda &p, const std::string &ulaz, const std::string &sta, double cilj,
              int krugova)
{
	double a = 1e9, b = 1e9;
	for (int i = 0; i < krugova; i++) {
		a = std::min(a, Krug(p, ulaz).cpu);
		b = std::min(b, Krug({"/usr/bin/wc", "-w"}, ulaz).cpu);
	}
	Figura(sta, Broj("%.2f", a / b), "<= " + Broj("%.1f", cilj), a / b <= cilj);
	Napomena("(CPU seconds: procesori, wc -w)", Broj("%.4f", a) + " " + Broj("%.4f", b));
}

// The median of the rounds' ratios of a's CPU time to b's, run by turns.
Odnosi Uporedi(const Komanda &a, const std::string &ulazA, const Komanda &b,
               const std::string &ulazB, int krugova)
{
	int puta = UKrugu(a, ulazA);
	Odnosi o;
	for (int i = 0; i < krugova; i++) {
		double x = Krug(a, ulazA, puta).cpu;
		o.v.push_back(x / std::max(Krug(b, ulazB, puta).cpu, 1e-6));
	}
	return o;
}

// A 64 MiB word between pre and posle, written a piece at a time.
std::string Ogromno(const std::string &ime, const std::string &pre, char (*bajt)(long),
                    const std::string &posle)
{
	std::string put = Put(ime);
	std::FILE *f = std::fopen(put.c_str(), "wb");
	std::string komad(1 << 20, 'x');
	std::fputs(pre.c_str(), f);
	for (long i = 0; i < kVeliko; i += static_cast<long>(komad.size())) {
		for (size_t j = 0; j < komad.size(); j++)
			komad[j] = bajt(i + static_cast<long>(j));
		std::fwrite(komad.data(), 1, komad.size(), f);
	}
	std::fputs(posle.c_str(), f);
	std::fclose(f);
	return put;
}

std::string Apsolutno(const char *put)
{
	return std::filesystem::absolute(put).string();
}

// The steps a session's deletions walk, as the program walks them: from the
// nearest of the first record, the last and where the last deletion was
// (none after one at the end), broj records before the first.
long Koraci(const std::vector<long> &brisanja, long broj)
{
	long koraci = 0, kursor = 0;
	for (long k : brisanja) {
		long korak = std::min(k - 1, broj - k);
		if (kursor > 0)
			korak = std::min(korak, std::labs(kursor - k));
		koraci += korak;
		kursor = k < broj ? k : 0;
		broj--;
	}
	return koraci;
}

// The CPU seconds a step of the walk costs the program: 10^5 records, then
// a thousand deletions a quarter of the chain away from any known record,
// against as many of the last record, by turns; the median of the rounds.
double CenaKoraka(const Komanda &p, int krugova)
{
	const long n = 100000, k = 1000;
	std::string unosi = tekst::Unosi(
	        n, "p", [](int) { return 1; }, "1.5");
	std::vector<long> duboko, plitko;
	for (long i = 0; i < k; i++) {
		duboko.push_back(i % 2 == 0 ? (n - i) / 4 : 3 * (n - i) / 4);
		plitko.push_back(n - i);
	}
	auto Ulaz = [&](const char *ime, const std::vector<long> &brisanja) {
		std::string s = unosi;
		for (long b : brisanja)
			s += "c " + std::to_string(b) + "\n";
		return Datoteka(ime, s + "e\n");
	};
	std::string a = Ulaz("duboko", duboko), b = Ulaz("plitko", plitko);
	double koraci = static_cast<double>(Koraci(duboko, n) - Koraci(plitko, n));
	Odnosi razlike;
	for (int i = 0; i < krugova; i++)
		razlike.v.push_back((Krug(p, a).cpu - Krug(p, b).cpu) / koraci);
	return std::max(razlike.Medijana(), 0.0);
}

// What the figures share: the two builds with their floors, the rounds, the
// speeds of the job, and the inputs that later figures take from the
// sessions.
struct Okolina {
	Gradnja paket, staticki;
	int krugova = 15;
	std::vector<int> razne;            // every speed the listing shows, in no order
	std::string iste;                  // 1023 entries of one speed
	std::string svihRaznih;            // 1023 entries of speeds all different
	std::string prazno, kratka, posao; // the files of those sessions
	long prazan[2] = {};               // the empty session's peak: package, static
};

// A session of the table: its file's name, what it is, its input, and the
// goal of each build against its floor.  Every session's static / package is
// judged against the floors' own ratio.
struct Slucaj {
	const char *ime;
	const char *sta;
	std::string ulaz;
	double cilj;     // each build / its floor, at most
	long koraci = 0; // steps its deletions walk, where they are its cost, above cilj
};

// The sessions, each by both builds against their floors and against each
// other.  The job with prices of every form has long ones that only an exact
// conversion gets right: 20 digits and more, subnormals, values at the
// limits of a float and a double.
std::vector<Slucaj> Sesije(const Okolina &o)
{
	auto raznih = [&](int i) { return o.razne[static_cast<size_t>(i)]; };
	static const char *const kOblici[] = {
	        "1500",
	        "99.95",
	        "1.5e3",
	        "2E-3",
	        "1e-40",
	        "3e-45",
	        "3.4e38",
	        "1e39",
	        "-12.5",
	        "3.14159265358979323846",
	        "007.50",
	        ".5",
	        "5.",
	        "+0",
	        "123456789012",
	        "6.02e23",
	        "0.1000000000000000055511151231257827021181583404541015625",
	        "9007199254740993",
	        "123456789012345678901234567890",
	        "2.2250738585072011360574097967091319759348195463516456480e-308",
	        "4.9406564584124654e-324",
	        "1.7976931348623157e308",
	        "3.4028235677973366e38",
	        "1.4012984643248170709237295832899161312802619418765e-45",
	        "1.17549435082228750796873653722224568e-38",
	        "0.000000000000000000000000000000000000000000001401298464324817"};
	std::string oblici;
	for (int i = 0; i < kZapisa; i++)
		oblici += "a p" + std::to_string(i) + " " + std::to_string(raznih(i)) + " " +
		          kOblici[static_cast<size_t>(i) % std::size(kOblici)] + "\n";
	std::string odKraja, odPocetka;
	for (int i = kBrisanja; i >= 1; i--) {
		odKraja += "c " + std::to_string(i) + "\n";
		odPocetka += "c 1\n";
	}
	auto jedan = [](int) { return 1; };
	std::mt19937 g(kNasumice);
	std::string nasumice = tekst::Unosi(kNasumice, "p", raznih, "1.5");
	std::vector<long> brisanja;
	for (long i = 0; i < kNasumice / 10; i++) {
		brisanja.push_back(1 +
		                   static_cast<long>(g() % static_cast<unsigned>(kNasumice - i)));
		nasumice += "c " + std::to_string(brisanja.back()) + "\n";
	}
	long koraci = Koraci(brisanja, kNasumice);
	const std::string bd = "b\nd\n";
	return {
	        {"prazna", "the empty session e", "e\n", kKratkoOdPoda},
	        {"kratka", "short: 50 records, 10 times b and d",
	         tekst::Unosi(50, "p", raznih, "1.5") + tekst::Ponovi(bd, 10) + "e\n",
	         kKratkoOdPoda},
	        {"posao", "the job: 1023 entries, d", o.svihRaznih + "d\ne\n", kOdPoda},
	        {"posao-cena", "the job with prices of every form", oblici + "d\ne\n", kOdPoda},
	        {"mesano-4", "10^4 entries, mixed prices", Mesano(10000, 4), kOdPoda},
	        {"mesano-5", "10^5 entries, mixed prices", Mesano(100000, 5), kOdPoda},
	        {"spiskovi", "listing-heavy: 1000 records, 25 times b and d",
	         tekst::Unosi(1000, "p", raznih, "1.5") + tekst::Ponovi(bd, 25) + "e\n", kOdPoda},
	        {"nasumice", "10^4 entries, a tenth deleted at random", nasumice + "e\n", kOdPoda,
	         koraci},
	        {"od-kraja", "20,000 deletions from the end",
	         tekst::Unosi(kBrisanja, "p", jedan, "1.5") + odKraja + "e\n", kOdPoda},
	        {"od-pocetka", "20,000 deletions from the start",
	         tekst::Unosi(kBrisanja, "p", jedan, "1.5") + odPocetka + "e\n", kOdPoda},
	};
}

// Measures every session of the table, and keeps the files of the empty, the
// short and the job's sessions for the figures after.
void MeriSesije(Okolina &o)
{
	const Komanda &p = o.paket.program;
	// A session whose cost is the walk may take its floor's goal plus what
	// its steps cost, at the price of a step measured on the package build.
	double korak = CenaKoraka(p, o.krugova);
	for (const Slucaj &v : Sesije(o)) {
		std::string ulaz = Datoteka(v.ime, v.ulaz);
		std::string izlaz = Snimak(o.paket, o.staticki, ulaz, v.ime);
		Merenje s = Meri(o.paket, o.staticki, ulaz, izlaz, o.krugova);
		std::string sta = std::string("CPU, ") + v.sta + ": ";
		double hod = static_cast<double>(v.koraci) * korak;
		Odnos(sta + "package / its floor", s.paketPod, v.cilj + hod / s.cpu[1]);
		Odnos(sta + "static / its floor", s.statickiPod, v.cilj + hod / s.cpu[3]);
		Odnos(sta + "static / package", s.statickiPaket, kPodovi * s.podovi.Medijana());
		Napomena("(the floors: static / package)", Raspon(s.podovi));
		if (v.koraci > 0)
			Napomena("(steps the deletions walk, which the floor does not; ns a step)",
			         std::to_string(v.koraci) + " " + Broj("%.2f", korak * 1e9));
		Napomena("(ms: package, its floor, static, its floor)",
		         Broj("%.2f", s.cpu[0] * 1e3) + " " + Broj("%.2f", s.cpu[1] * 1e3) + " " +
		                 Broj("%.2f", s.cpu[2] * 1e3) + " " + Broj("%.2f", s.cpu[3] * 1e3));
		if (std::string(v.ime) == "prazna")
			o.prazno = ulaz;
		else if (std::string(v.ime) == "kratka")
			o.kratka = ulaz;
		else if (std::string(v.ime) == "posao")
			o.posao = ulaz;
		if (std::string(v.ime) == "prazna" || std::string(v.ime) == "kratka")
			Napomena("(peak KiB of the program itself: package, static)",
			         std::to_string(Vrh(p, ulaz)) + " " +
			                 std::to_string(Vrh(o.staticki.program, ulaz)));
		std::filesystem::remove(izlaz);
	}
}

// CPU and memory per record from 10^3 to 10^6 entries, both builds: the
// least CPU time of a few runs, and the peak above the empty session's; then
// the peak a record costs from 100,000 to 200,000.
void PoZapisu(Okolina &o)
{
	const Komanda &p = o.paket.program;
	const Komanda *gradnje[2] = {&p, &o.staticki.program};
	o.prazan[0] = Vrh(p, o.prazno);
	o.prazan[1] = Vrh(o.staticki.program, o.prazno);
	int puta = std::min(o.krugova, 3);
	for (int n = 1000; n <= 1000000; n *= 10) {
		std::string ulaz = Datoteka(
		        "rast",
		        tekst::Unosi(
		                n, "p", [](int i) { return i % (tekst::kNajbrzi + 1); }, "1.5") +
		                "e\n");
		std::string cpu, bajtova;
		for (int g = 0; g < 2; g++) {
			double t = 1e9;
			for (int i = 0; i < puta; i++)
				t = std::min(t, Krug(*gradnje[g], ulaz).cpu);
			long kib = Vrh(*gradnje[g], ulaz);
			cpu += (g ? " " : "") + Broj("%.3f", t * 1e6 / n);
			bajtova += (g ? " " : "") +
			           Broj("%.0f", static_cast<double>(kib - o.prazan[g]) * 1024 / n);
		}
		Podatak("entries alone, " + std::to_string(n) +
		                ": CPU us a record (package, static)",
		        cpu);
		Podatak("entries alone, " + std::to_string(n) +
		                ": bytes a record (package, static)",
		        bajtova);
	}
	{
		std::string sto = Datoteka(
		        "sto", tekst::Unosi(
		                       kMemorija, "p",
		                       [](int i) { return i % (tekst::kNajbrzi + 1); }, "1.5") +
		                       "e\n");
		std::string dvesta = Datoteka(
		        "dvesta", tekst::Unosi(
		                          2 * kMemorija, "p",
		                          [](int i) { return i % (tekst::kNajbrzi + 1); }, "1.5") +
		                          "e\n");
		const char *ime[2] = {"package", "static"};
		for (int g = 0; g < 2; g++) {
			double poZapisu = static_cast<double>(Vrh(*gradnje[g], dvesta) -
			                                      Vrh(*gradnje[g], sto)) *
			                  1024 / kMemorija;
			Figura("peak memory a record, 100,000 to 200,000 records, bytes, " +
			               std::string(ime[g]),
			       Broj("%.0f", poZapisu), "<= " + std::to_string(kPoZapisu),
			       poZapisu <= kPoZapisu);
		}
	}
}

// The listings against each other, the deletions from either end, and the
// additions against a tenth of them.
void Uporedjenja(const Okolina &o)
{
	const Komanda &p = o.paket.program;
	for (int v = 0; v < 2; v++) {
		const std::string &unosi = v == 0 ? o.iste : o.svihRaznih;
		std::string d = Datoteka("d", unosi + tekst::Ponovi("d\n", kPonavljanja) + "e\n");
		std::string b = Datoteka("b", unosi + tekst::Ponovi("b\n", kPonavljanja) + "e\n");
		Odnos(std::string("CPU, speed / entry-order listing, 20 each, 1023 ") +
		              (v == 0 ? "equal speeds" : "speeds all different"),
		      Uporedi(p, d, p, b, o.krugova), 2.5);
	}
	Odnos("CPU, 20,000 deletions of the last / of the first record",
	      Uporedi(p, Put("od-kraja"), p, Put("od-pocetka"), o.krugova), 1.3);

	auto brzina = [](int i) { return (i * 7919) % (tekst::kNajbrzi + 1); };
	std::string mnogo = Datoteka("mnogo", tekst::Unosi(kMnogo, "p", brzina, "1.5") + "e\n");
	std::string malo = Datoteka("malo", tekst::Unosi(kMalo, "p", brzina, "1.5") + "e\n");
	Odnos("CPU, 40,000 additions / 4,000 additions (linear is 10)",
	      Uporedi(p, mnogo, p, malo, std::min(o.krugova, 5)), 13);
}

// A 64 MiB name and price against wc -w, by the package build and by the
// libc++ one, when given.
void Ogromni(const Okolina &o, const char *libcxx)
{
	const Komanda &p = o.paket.program;
	std::string ime = Ogromno(
	        "ime", "a ", [](long) { return 'x'; }, " 7 8\ne\n");
	std::string cena = Ogromno(
	        "cena", "a A 1 0.", [](long i) { return static_cast<char>('1' + i % 9); },
	        "\nb\ne\n");
	std::vector<Komanda> citaci{p};
	if (libcxx != nullptr)
		citaci.push_back({Apsolutno(libcxx)});
	for (size_t g = 0; g < citaci.size(); g++) {
		std::string koja = g == 0 ? "" : " (libc++)";
		ProtivWc(citaci[g], ime, "CPU, a 64 MiB one-word name / wc -w" + koja, 0.5,
		         o.krugova);
		ProtivWc(citaci[g], cena, "CPU, a 64 MiB price / wc -w" + koja, 1.0, o.krugova);
		long kib = std::max(Vrh(citaci[g], ime), Vrh(citaci[g], cena));
		Figura("peak memory, a 64 MiB name or price, KiB" + koja, std::to_string(kib),
		       "<= 4096", kib <= 4096);
	}
}

// The peers as a user would run them on the entries of a session, against
// the package program's session of the same entries, both listings (b, d)
// and e; the rows give each peer's CPU over the program's.  sqlite3
// :memory: runs a CREATE TABLE, one INSERT an entry inside one BEGIN and
// COMMIT, then both listings as SELECTs with ORDER BY; awk reads the session
// itself, prints the entry-order listing and feeds the speed listing's lines
// to sort.  Both buffer their output, where the program writes each line as
// it goes.  At 10^4 entries the program's speed listing shows nothing, as
// its limit says, and the peers' show all.
void Vrsnjaci(const Okolina &o)
{
	const Komanda &p = o.paket.program;
	auto niska = [](const std::string &s) { return "\"" + s + "\""; }; // an awk string
	const Komanda awk = {
	        "/bin/sh", "-c",
	        "awk '$1 == \"a\" { n++; print " + niska(tekst::kNatpisBroja) + " n " +
	                niska(tekst::kNatpisNaziva) + " $2 " + niska(tekst::kNatpisBrzine) +
	                " $3 " + niska(tekst::kNatpisCene) +
	                " $4; if ($3 >= 0 && $3 <= " + std::to_string(tekst::kNajbrzi) +
	                ") print $3, n, $2, $4 | "
	                "\"sort -k1,1nr -k2,2nr\" }'"};
	for (int n : {kZapisa, 10000}) {
		auto brzina = [&](int i) {
			return o.razne[static_cast<size_t>(i) % o.razne.size()];
		};
		std::string broj = std::to_string(n);
		std::string sesija = Datoteka("vrsnjaci-" + broj,
		                              tekst::Unosi(n, "p", brzina, "1.5") + "b\nd\ne\n");
		std::string sql =
		        "CREATE TABLE p(id INTEGER PRIMARY KEY, naziv TEXT, brzina INTEGER, "
		        "cena REAL);\nBEGIN;\n";
		for (int i = 0; i < n; i++)
			sql += "INSERT INTO p(naziv, brzina, cena) VALUES('p" + std::to_string(i) +
			       "', " + std::to_string(brzina(i)) + ", 1.5);\n";
		sql += "COMMIT;\nSELECT id, naziv, brzina, cena FROM p ORDER BY id;\n"
		       "SELECT id, naziv, brzina, cena FROM p WHERE brzina BETWEEN 0 AND " +
		       std::to_string(tekst::kNajbrzi) + " ORDER BY brzina DESC, id DESC;\n";
		std::string upit = Datoteka("vrsnjaci-" + broj + ".sql", sql);
		std::string sta = "CPU, " + broj + " entries, b and d: ";
		Podatak(sta + "sqlite3 :memory: / the program",
		        Raspon(Uporedi({"/usr/bin/sqlite3", ":memory:"}, upit, p, sesija,
		                       o.krugova)));
		Podatak(sta + "awk and sort / the program",
		        Raspon(Uporedi(awk, sesija, p, sesija, o.krugova)));
	}
}

} // namespace

int main(int argc, char **argv)
{
	if (argc < 6) {
		std::fprintf(stderr, "usage: mera PAKET POD_PAKETA STATICKI POD_STATICKOG VRH "
		                     "[ROUNDS [LIBCXX]]\n");
		return 2;
	}
	Okolina o;
	o.paket = {{Apsolutno(argv[1])}, Apsolutno(argv[2])};
	o.staticki = {{Apsolutno(argv[3])}, Apsolutno(argv[4])};
	vrh = Apsolutno(argv[5]);
	o.krugova = argc > 6 ? std::max(1, std::atoi(argv[6])) : 15;
	sudi = o.krugova >= kSudi;
	direktorijum = std::filesystem::temp_directory_path() /
	               ("procesori-mera-" + std::to_string(getpid()));
	std::filesystem::create_directories(direktorijum);

	// 1023 speeds that all differ, in no order, and 1023 equal ones.
	o.razne.resize(tekst::kNajbrzi + 1);
	for (int i = 0; i <= tekst::kNajbrzi; i++)
		o.razne[static_cast<size_t>(i)] = i;
	std::shuffle(o.razne.begin(), o.razne.end(), std::mt19937(1023));
	o.iste = tekst::Unosi(
	        kZapisa, "p", [](int) { return 2400; }, "1.5");
	o.svihRaznih = tekst::Unosi(
	        kZapisa, "p", [&](int i) { return o.razne[static_cast<size_t>(i)]; }, "1.5");

	std::printf("| %-66s | %20s | %-9s | %-6s |\n", "figure", "measured", "goal", "judged");
	std::printf("|%s|%s|%s|%s|\n", std::string(68, '-').c_str(), std::string(22, '-').c_str(),
	            std::string(11, '-').c_str(), std::string(8, '-').c_str());

	MeriSesije(o);
	PoZapisu(o);
	Uporedjenja(o);
	Ogromni(o, argc > 7 ? argv[7] : nullptr);
	Vrsnjaci(o);

	std::printf("\n%d rounds; peak memory of the empty session %ld KiB (package), %ld KiB "
	            "(static)\n",
	            o.krugova, o.prazan[0], o.prazan[1]);
	std::filesystem::remove_all(direktorijum);
	if (!sudi) {
		std::printf("too few rounds to judge: no goal is met or missed\n");
		return 0;
	}
	std::printf("%d goals met, %d missed%s\n", pogodjenih, promasenih,
	            promasenih > 0 ? ": exit status 3" : "");
	return promasenih > 0 ? 3 : 0;
}
