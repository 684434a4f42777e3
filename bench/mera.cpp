// mera.cpp: measures whole sessions of the program, each as a separate
// process with its stdout sent to /dev/null.  A figure that compares two
// commands runs them by turns in the same rounds, so that a busy machine
// slows both alike, and takes either the least CPU time (user and system) of
// each or the median of the rounds' ratios; the memory figures read the
// child's peak resident size.  Every session measured is started by the
// small launcher vrh, not by this process, whose memory would be in them.
//
//	mera PROGRAM PONOVI VRH [ROUNDS [PROGRAM2 [STATIC]]]
//
// PROGRAM2, another build of the program (the libc++ one), gets the reading
// figures too; STATIC, the static one, is measured against PROGRAM.  VRH is
// the small launcher that gives a session's own peak memory.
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

namespace
{

constexpr int kZapisa = 1023;       // the most records the speed listing shows
constexpr int kPonavljanja = 20;    // listings in one session
constexpr int kMalo = 4000;         // additions, small session
constexpr int kMnogo = 40000;       // additions, large session
constexpr int kBrisanja = 20000;    // records entered, then deleted one by one
constexpr int kMemorija = 100000;   // records whose peak memory is measured
constexpr long kVeliko = 64L << 20; // bytes of the huge name and price
constexpr int kSudi = 3;            // fewer rounds than this are too noisy to judge

std::filesystem::path direktorijum;
bool sudi = true;
bool promasen = false;

std::string Put(const std::string &ime)
{
	return (direktorijum / ime).string();
}

// Writes tekst to a new file in the scratch folder and returns its path.
std::string Datoteka(const std::string &ime, const std::string &tekst)
{
	if (!Zapisi(Put(ime), tekst)) {
		std::perror(ime.c_str());
		std::exit(1);
	}
	return Put(ime);
}

// Runs the command with stdin from ulaz and stdout to izlaz; stops the whole
// measurement when it fails.
Ishod Jednom(const std::vector<std::string> &komanda, const std::string &ulaz,
             const std::string &izlaz = "/dev/null")
{
	Opcije o;
	o.putanjaUlaza = ulaz;
	o.putanjaIzlaza = izlaz;
	o.sekundi = 600;
	Ishod r = Pokreni(komanda, "", o);
	if (r.status != 0) {
		std::fprintf(stderr, "mera: %s failed on %s: %s\n", komanda[0].c_str(),
		             ulaz.c_str(), r.greske.c_str());
		std::exit(1);
	}
	return r;
}

std::string vrh; // the launcher that runs the sessions measured

struct Mera {
	double cpu; // CPU seconds of the runs together
	long kib;   // the highest peak memory of one, KiB
};

// Runs the command puta times in a row with stdin from ulaz and stdout to
// /dev/null, from the small launcher vrh, so that none of this process's
// memory is in the figures.
Mera Krug(const std::vector<std::string> &komanda, const std::string &ulaz, int puta = 1)
{
	std::vector<std::string> k{vrh, std::to_string(puta)};
	k.insert(k.end(), komanda.begin(), komanda.end());
	Mera m{};
	if (std::sscanf(Jednom(k, ulaz).greske.c_str(), "%lf %ld", &m.cpu, &m.kib) != 2) {
		std::fprintf(stderr, "mera: no figures from vrh for %s\n", komanda[0].c_str());
		std::exit(1);
	}
	return m;
}

struct Par {
	double a = 1e9, b = 1e9; // least CPU seconds of each
};

// Runs the two by turns and keeps the least CPU time of each.
Par Uporedi(const std::vector<std::string> &a, const std::string &ulazA,
            const std::vector<std::string> &b, const std::string &ulazB, int krugova)
{
	Par p;
	for (int i = 0; i < krugova; i++) {
		p.a = std::min(p.a, Krug(a, ulazA).cpu);
		p.b = std::min(p.b, Krug(b, ulazB).cpu);
	}
	return p;
}

// The kernel here counts a child's CPU time in ticks of a few milliseconds,
// too coarse for a session of ten: each side of a round is the sum of as many
// runs in a row as take kKrug seconds of CPU, so that the ticks average out.
constexpr double kKrug = 0.25;

// The median of the ratios of a's CPU time to b's, run by turns.
double Medijana(const std::vector<std::string> &a, const std::string &ulazA,
                const std::vector<std::string> &b, const std::string &ulazB, int krugova)
{
	double proba = Krug(a, ulazA, 10).cpu / 10;
	int puta = std::max(1, static_cast<int>(kKrug / std::max(proba, 1e-4)));
	std::vector<double> odnosi;
	for (int i = 0; i < krugova; i++) {
		double x = Krug(a, ulazA, puta).cpu;
		odnosi.push_back(x / std::max(Krug(b, ulazB, puta).cpu, 1e-6));
	}
	std::sort(odnosi.begin(), odnosi.end());
	size_t n = odnosi.size();
	return n % 2 == 1 ? odnosi[n / 2] : (odnosi[n / 2 - 1] + odnosi[n / 2]) / 2;
}

void Red(const std::string &sta, const std::string &cifra, const char *cilj, bool ok)
{
	promasen = promasen || (sudi && !ok);
	std::printf("| %-70s | %15s | %-9s | %-6s |\n", sta.c_str(), cifra.c_str(), cilj,
	            !sudi ? "-"
	            : ok  ? "met"
	                  : "MISSED");
}

void Napomena(const std::string &sta, const std::string &cifra)
{
	std::printf("|   %-68s | %15s | %-9s | %-6s |\n", sta.c_str(), cifra.c_str(), "", "");
}

std::string Broj(const char *format, double x)
{
	char buf[64];
	std::snprintf(buf, sizeof buf, format, x);
	return buf;
}

std::string Sekunde(const Par &t)
{
	return Broj("%.4f", t.a) + " " + Broj("%.4f", t.b);
}

// n entries named pI; speeds from brzina(i), price 1.5.
template <class F> std::string Unosi(int n, F brzina)
{
	std::string s;
	for (int i = 0; i < n; i++)
		s += "a p" + std::to_string(i) + " " + std::to_string(brzina(i)) + " 1.5\n";
	return s;
}

std::string Puta(const std::string &s, int n)
{
	std::string r;
	for (int i = 0; i < n; i++)
		r += s;
	return r;
}

// The program against a replay of its own output, one write per line: the
// median of the rounds' ratios.
void ProtivPonavljanja(const std::vector<std::string> &p, const std::string &ponovi,
                       const std::string &ulaz, const std::string &sta, double cilj, int krugova)
{
	std::string snimak = Put("snimak");
	Jednom(p, ulaz, snimak);
	double odnos = Medijana(p, ulaz, {ponovi, snimak}, "/dev/null", krugova);
	Red(sta, Broj("%.3f", odnos), ("<= " + Broj("%.2f", cilj)).c_str(), odnos <= cilj);
}

// A session with one huge word against wc -w on the same input.
void ProtivWc(const std::vector<std::string> &p, const std::string &ulaz, const std::string &sta,
              double cilj, int krugova)
{
	Par t = Uporedi(p, ulaz, {"/usr/bin/wc", "-w"}, ulaz, krugova);
	Red(sta, Broj("%.2f", t.a / t.b), cilj < 0.75 ? "<= 0.5" : "<= 1.0", t.a / t.b <= cilj);
	Napomena("(CPU seconds: procesori, wc -w)", Sekunde(t));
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

} // namespace

int main(int argc, char **argv)
{
	if (argc < 4) {
		std::fprintf(stderr,
		             "usage: mera PROGRAM PONOVI VRH [ROUNDS [PROGRAM2 [STATIC]]]\n");
		return 2;
	}
	std::vector<std::string> p{std::filesystem::absolute(argv[1]).string()};
	std::string ponovi = std::filesystem::absolute(argv[2]).string();
	vrh = std::filesystem::absolute(argv[3]).string();
	int krugova = argc > 4 ? std::max(1, std::atoi(argv[4])) : 15;
	sudi = krugova >= kSudi;
	direktorijum = std::filesystem::temp_directory_path() /
	               ("procesori-mera-" + std::to_string(getpid()));
	std::filesystem::create_directories(direktorijum);

	// 1023 speeds that all differ, in no order, and 1023 equal ones.
	std::vector<int> razne(65536);
	for (int i = 0; i < 65536; i++)
		razne[static_cast<size_t>(i)] = i;
	std::shuffle(razne.begin(), razne.end(), std::mt19937(1023));
	std::string iste = Unosi(kZapisa, [](int) { return 2400; });
	std::string raznih = Unosi(kZapisa, [&](int i) { return razne[static_cast<size_t>(i)]; });

	std::printf("| %-70s | %15s | %-9s | %-6s |\n", "figure", "measured", "goal", "judged");
	std::printf("|%s|%s|%s|%s|\n", std::string(72, '-').c_str(), std::string(17, '-').c_str(),
	            std::string(11, '-').c_str(), std::string(8, '-').c_str());

	const char *vrste[2] = {"equal speeds", "speeds all different"};
	const std::string *unosi[2] = {&iste, &raznih};
	for (int v = 0; v < 2; v++) {
		std::string d = Datoteka("d", *unosi[v] + Puta("d\n", kPonavljanja) + "e\n");
		std::string b = Datoteka("b", *unosi[v] + Puta("b\n", kPonavljanja) + "e\n");
		Par t = Uporedi(p, d, p, b, krugova);
		Red("CPU, speed / entry-order listing, 20 each, 1023 " + std::string(vrste[v]),
		    Broj("%.3f", t.a / t.b), "<= 2.5", t.a / t.b <= 2.5);
		Napomena("(CPU seconds: speed, entry order)", Sekunde(t));
	}

	// Whole sessions against the replay of their output, the median ratio.
	std::string bd = "b\nd\n";
	std::string kratka =
	        Datoteka("kratka", Unosi(50, [&](int i) { return razne[static_cast<size_t>(i)]; }) +
	                                   Puta(bd, 10) + "e\n");
	ProtivPonavljanja(p, ponovi, kratka,
	                  "CPU, short: 50 records, 10 times b and d / replay (median)", 1.10,
	                  krugova);
	std::string posao = Datoteka("posao", raznih + "d\ne\n");
	ProtivPonavljanja(p, ponovi, posao, "CPU, the job: 1023 entries, d / replay (median)", 1.15,
	                  krugova);
	// The job again, its prices of every form the reader takes.
	static const char *const kOblici[] = {
	        "1500",   "99.95",  "1.5e3", "2E-3",  "1e-40",
	        "3e-45",  "3.4e38", "1e39",  "-12.5", "3.14159265358979323846",
	        "007.50", ".5",     "5.",    "+0",    "123456789012",
	        "6.02e23"};
	std::string oblici;
	for (int i = 0; i < kZapisa; i++)
		oblici += "a p" + std::to_string(i) + " " +
		          std::to_string(razne[static_cast<size_t>(i)]) + " " +
		          kOblici[static_cast<size_t>(i) % std::size(kOblici)] + "\n";
	std::string posaoCena = Datoteka("posao-cena", oblici + "d\ne\n");
	ProtivPonavljanja(p, ponovi, posaoCena,
	                  "CPU, the job with prices of every form / replay (median)", 1.10,
	                  krugova);
	std::string spiskovi = Datoteka(
	        "spiskovi", Unosi(1000, [&](int i) { return razne[static_cast<size_t>(i)]; }) +
	                            Puta(bd, 25) + "e\n");
	ProtivPonavljanja(p, ponovi, spiskovi,
	                  "CPU, listing-heavy: 1000 records, 25 times b and d / replay (median)",
	                  1.10, krugova);

	// Deleting the last record again and again walks from the nearer end.
	auto ista = [](int) { return 1; };
	std::string odKraja, odPocetka;
	for (int i = kBrisanja; i >= 1; i--) {
		odKraja += "c " + std::to_string(i) + "\n";
		odPocetka += "c 1\n";
	}
	std::string kraj = Datoteka("od-kraja", Unosi(kBrisanja, ista) + odKraja + "e\n");
	std::string pocetak = Datoteka("od-pocetka", Unosi(kBrisanja, ista) + odPocetka + "e\n");
	double brisanje = Medijana(p, kraj, p, pocetak, krugova);
	Red("CPU, 20,000 deletions of the last / of the first record (median)",
	    Broj("%.3f", brisanje), "<= 1.3", brisanje <= 1.3);

	auto brzina = [](int i) { return (i * 7919) % 65536; };
	std::string mnogo = Datoteka("mnogo", Unosi(kMnogo, brzina) + "e\n");
	std::string malo = Datoteka("malo", Unosi(kMalo, brzina) + "e\n");
	Par t = Uporedi(p, mnogo, p, malo, krugova);
	Red("CPU, 40,000 additions / 4,000 additions (linear is 10)", Broj("%.2f", t.a / t.b),
	    "<= 13", t.a / t.b <= 13);

	std::string prazno = Datoteka("prazno", "e\n");
	std::string stotinu = Datoteka("stotinu", Unosi(kMemorija, brzina) + "e\n");
	long kibMnogo = Krug(p, stotinu).kib, kibPrazno = Krug(p, prazno).kib;
	double poZapisu = static_cast<double>(kibMnogo - kibPrazno) * 1024 / kMemorija;
	Red("peak memory per record at 100,000 records, bytes", Broj("%.0f", poZapisu), "<= 400",
	    poZapisu <= 400);

	std::string ime = Ogromno(
	        "ime", "a ", [](long) { return 'x'; }, " 7 8\ne\n");
	std::string cena = Ogromno(
	        "cena", "a A 1 0.", [](long i) { return static_cast<char>('1' + i % 9); },
	        "\nb\ne\n");
	std::vector<std::vector<std::string>> gradnje{p};
	if (argc > 5)
		gradnje.push_back({std::filesystem::absolute(argv[5]).string()});
	for (size_t g = 0; g < gradnje.size(); g++) {
		std::string koja = g == 0 ? "" : " (" + std::string(argv[5]) + ")";
		ProtivWc(gradnje[g], ime, "CPU, a 64 MiB one-word name / wc -w" + koja, 0.5,
		         krugova);
		ProtivWc(gradnje[g], cena, "CPU, a 64 MiB price / wc -w" + koja, 1.0, krugova);
		long kib = std::max(Krug(gradnje[g], ime).kib, Krug(gradnje[g], cena).kib);
		Red("peak memory, a 64 MiB name or price, KiB" + koja, std::to_string(kib),
		    "<= 4096", kib <= 4096);
	}

	std::string sql = "CREATE TABLE p(id INTEGER PRIMARY KEY, naziv TEXT, brzina INTEGER, "
	                  "cena REAL);\nBEGIN;\n";
	for (int i = 0; i < kZapisa; i++)
		sql += "INSERT INTO p(naziv, brzina, cena) VALUES('p" + std::to_string(i) + "', " +
		       std::to_string(razne[static_cast<size_t>(i)]) + ", 1.5);\n";
	sql += "COMMIT;\nSELECT id, naziv, brzina, cena FROM p WHERE brzina BETWEEN 0 AND 65535 "
	       "ORDER BY brzina DESC, id DESC;\n";
	std::string upit = Datoteka("posao.sql", sql);
	std::vector<std::string> sqlite{"/usr/bin/sqlite3", ":memory:"};
	t = Uporedi(p, posao, sqlite, upit, krugova);
	Red("CPU, 1023 entries and the speed listing / sqlite3 :memory:", Broj("%.2f", t.a / t.b),
	    "<= 2", t.a / t.b <= 2);
	Napomena("(CPU seconds: procesori, sqlite3)", Sekunde(t));
	std::string izlazP = Put("izlaz-p"), izlazS = Put("izlaz-s");
	Jednom(p, posao, izlazP);
	Jednom(sqlite, upit, izlazS);
	Napomena("(bytes written: procesori, sqlite3)",
	         std::to_string(std::filesystem::file_size(izlazP)) + " " +
	                 std::to_string(std::filesystem::file_size(izlazS)));
	// The static program against the package's, session by session.
	if (argc > 6) {
		std::vector<std::string> s{std::filesystem::absolute(argv[6]).string()};
		const struct {
			const char *sta;
			const std::string &ulaz;
			double cilj;
		} kStaticki[] = {
		        {"CPU, static / package program, the empty session e (median)", prazno,
		         0.5},
		        {"CPU, static / package program, the short session (median)", kratka, 0.8},
		        {"CPU, static / package program, the job (median)", posao, 1.0}};
		for (const auto &k : kStaticki) {
			double odnos = Medijana(s, k.ulaz, p, k.ulaz, krugova);
			Red(k.sta, Broj("%.3f", odnos), ("<= " + Broj("%.2f", k.cilj)).c_str(),
			    odnos <= k.cilj);
		}
		Napomena("(peak KiB of the empty session: static, package)",
		         std::to_string(Krug(s, prazno).kib) + " " + std::to_string(kibPrazno));
	}
	std::printf("\n%d rounds; peak memory %ld KiB at 100,000 records, %ld KiB empty\n", krugova,
	            kibMnogo, kibPrazno);

	std::filesystem::remove_all(direktorijum);
	return promasen ? 1 : 0;
}
