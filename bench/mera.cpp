// mera.cpp: measures whole sessions of the program, each as a separate
// process with its stdout sent to /dev/null.  Every figure compares two
// sessions run by turns in the same rounds, best time of each, so that a busy
// machine slows both alike.
//
//	mera PROGRAM [ROUNDS]
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

constexpr int kZapisa = 1023;    // the most records the speed listing shows
constexpr int kPonavljanja = 20; // listings in one session
constexpr int kMalo = 4000;      // additions, small session
constexpr int kMnogo = 40000;    // additions, large session

std::string direktorijum;

// Writes tekst to a new file in the scratch folder and returns its path.
std::string Datoteka(const std::string &ime, const std::string &tekst)
{
	std::string put = direktorijum + "/" + ime;
	std::FILE *f = std::fopen(put.c_str(), "w");
	if (f == nullptr || std::fwrite(tekst.data(), 1, tekst.size(), f) != tekst.size()) {
		std::perror(put.c_str());
		std::exit(1);
	}
	std::fclose(f);
	return put;
}

// Runs argv with stdin from ulaz and stdout to izlaz; returns seconds taken.
double Pokreni(const std::vector<std::string> &argv, const std::string &ulaz,
               const char *izlaz = "/dev/null")
{
	std::vector<char *> a;
	for (const std::string &s : argv)
		a.push_back(const_cast<char *>(s.c_str()));
	a.push_back(nullptr);
	auto pocetak = std::chrono::steady_clock::now();
	pid_t pid = fork();
	if (pid == 0) {
		int in = open(ulaz.c_str(), O_RDONLY);
		int out = open(izlaz, O_WRONLY | O_CREAT | O_TRUNC, 0644);
		if (in < 0 || out < 0)
			_exit(126);
		dup2(in, 0);
		dup2(out, 1);
		execvp(a[0], a.data());
		_exit(127);
	}
	int st = 0;
	while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
	}
	double s =
	        std::chrono::duration<double>(std::chrono::steady_clock::now() - pocetak).count();
	if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) {
		std::fprintf(stderr, "mera: %s failed on %s\n", a[0], ulaz.c_str());
		std::exit(1);
	}
	return s;
}

struct Par {
	double a = 1e9, b = 1e9; // best seconds of each
};

// Runs the two sessions by turns and keeps the best time of each.
Par Uporedi(const std::vector<std::string> &a, const std::string &ulazA,
            const std::vector<std::string> &b, const std::string &ulazB, int krugova)
{
	Par p;
	for (int i = 0; i < krugova; i++) {
		p.a = std::min(p.a, Pokreni(a, ulazA));
		p.b = std::min(p.b, Pokreni(b, ulazB));
	}
	return p;
}

// Peak resident memory of one session, in KiB, as /usr/bin/time reports it;
// time is a small process of its own, so nothing of this one is counted.
long Vrh(const std::string &program, const std::string &ulaz)
{
	std::string put = direktorijum + "/vrh";
	Pokreni({"/usr/bin/time", "-f", "%M", "-o", put, program}, ulaz);
	std::FILE *f = std::fopen(put.c_str(), "r");
	long kib = 0;
	if (f == nullptr || std::fscanf(f, "%ld", &kib) != 1)
		kib = 0;
	if (f != nullptr)
		std::fclose(f);
	return kib;
}

long Velicina(const std::string &put)
{
	struct stat s {
	};
	return stat(put.c_str(), &s) == 0 ? static_cast<long>(s.st_size) : 0;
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

constexpr int kSudi = 3; // fewer rounds than this are too noisy to judge
bool sudi = true;

void Red(const char *sta, const std::string &cifra, const char *cilj, bool ok)
{
	std::printf("| %-64s | %15s | %-8s | %-6s |\n", sta, cifra.c_str(), cilj,
	            !sudi ? "-"
	            : ok  ? "met"
	                  : "MISSED");
}

std::string Broj(const char *format, double x)
{
	char buf[64];
	std::snprintf(buf, sizeof buf, format, x);
	return buf;
}

} // namespace

int main(int argc, char **argv)
{
	if (argc < 2) {
		std::fprintf(stderr, "usage: mera PROGRAM [ROUNDS]\n");
		return 2;
	}
	std::string program = argv[1];
	int krugova = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
	sudi = krugova >= kSudi;
	char sablon[] = "/tmp/procesori-mera-XXXXXX";
	if (mkdtemp(sablon) == nullptr) {
		std::perror("mkdtemp");
		return 1;
	}
	direktorijum = sablon;

	// 1023 speeds that all differ, in no order, and 1023 equal ones.
	std::vector<int> razne(65536);
	for (int i = 0; i < 65536; i++)
		razne[static_cast<size_t>(i)] = i;
	std::shuffle(razne.begin(), razne.end(), std::mt19937(1023));
	std::string iste = Unosi(kZapisa, [](int) { return 2400; });
	std::string raznih = Unosi(kZapisa, [&](int i) { return razne[static_cast<size_t>(i)]; });
	std::vector<std::string> p{program};

	std::printf("| %-64s | %15s | %-8s | %-6s |\n", "figure", "measured", "goal", "");
	std::printf("|%s|%s|%s|%s|\n", std::string(66, '-').c_str(), std::string(17, '-').c_str(),
	            std::string(10, '-').c_str(), std::string(8, '-').c_str());

	const char *vrste[2] = {"equal speeds", "speeds all different"};
	const std::string *unosi[2] = {&iste, &raznih};
	for (int v = 0; v < 2; v++) {
		std::string d = Datoteka("d", *unosi[v] + Puta("d\n", kPonavljanja) + "e\n");
		std::string b = Datoteka("b", *unosi[v] + Puta("b\n", kPonavljanja) + "e\n");
		Par t = Uporedi(p, d, p, b, krugova);
		std::string sta =
		        "speed / entry-order listing, 20 each, 1023 " + std::string(vrste[v]);
		Red(sta.c_str(), Broj("%.3f", t.a / t.b), "<= 2.5", t.a / t.b <= 2.5);
		std::printf("|   %-62s | %15s | %-8s | %-6s |\n", "(seconds: speed, entry order)",
		            (Broj("%.4f", t.a) + " " + Broj("%.4f", t.b)).c_str(), "", "");
	}

	auto brzina = [](int i) { return (i * 7919) % 65536; };
	std::string mnogo = Datoteka("mnogo", Unosi(kMnogo, brzina) + "e\n");
	std::string malo = Datoteka("malo", Unosi(kMalo, brzina) + "e\n");
	Par t = Uporedi(p, mnogo, p, malo, krugova);
	Red("40,000 additions / 4,000 additions (linear is 10)", Broj("%.2f", t.a / t.b), "<= 13",
	    t.a / t.b <= 13);

	std::string prazno = Datoteka("prazno", "e\n");
	long kibMnogo = Vrh(program, mnogo), kibPrazno = Vrh(program, prazno);
	double poZapisu = static_cast<double>(kibMnogo - kibPrazno) * 1024 / kMnogo;
	Red("peak memory per record at 40,000 records, bytes", Broj("%.0f", poZapisu), "<= 512",
	    poZapisu <= 512);

	std::string posao = Datoteka("posao", raznih + "d\ne\n");
	std::string sql = "CREATE TABLE p(id INTEGER PRIMARY KEY, naziv TEXT, brzina INTEGER, "
	                  "cena REAL);\nBEGIN;\n";
	for (int i = 0; i < kZapisa; i++)
		sql += "INSERT INTO p(naziv, brzina, cena) VALUES('p" + std::to_string(i) + "', " +
		       std::to_string(razne[static_cast<size_t>(i)]) + ", 1.5);\n";
	sql += "COMMIT;\nSELECT id, naziv, brzina, cena FROM p WHERE brzina BETWEEN 0 AND 65535 "
	       "ORDER BY brzina DESC, id DESC;\n";
	std::string upit = Datoteka("posao.sql", sql);
	std::vector<std::string> sqlite{"sqlite3", ":memory:"};
	t = Uporedi(p, posao, sqlite, upit, krugova);
	Red("1023 entries and the speed listing / sqlite3 :memory:", Broj("%.2f", t.a / t.b),
	    "<= 2", t.a / t.b <= 2);
	std::string izlazP = direktorijum + "/izlaz-p", izlazS = direktorijum + "/izlaz-s";
	Pokreni(p, posao, izlazP.c_str());
	Pokreni(sqlite, upit, izlazS.c_str());
	std::printf("|   %-62s | %15s | %-8s | %-6s |\n", "(seconds: procesori, sqlite3)",
	            (Broj("%.4f", t.a) + " " + Broj("%.4f", t.b)).c_str(), "", "");
	std::printf(
	        "|   %-62s | %15s | %-8s | %-6s |\n", "(bytes written: procesori, sqlite3)",
	        (std::to_string(Velicina(izlazP)) + " " + std::to_string(Velicina(izlazS))).c_str(),
	        "", "");
	std::printf("\nbest of %d rounds; peak memory %ld KiB at 40,000 records, %ld KiB empty\n",
	            krugova, kibMnogo, kibPrazno);

	for (const char *ime : {"d", "b", "mnogo", "malo", "prazno", "posao", "posao.sql", "vrh",
	                        "izlaz-p", "izlaz-s"})
		std::remove((direktorijum + "/" + ime).c_str());
	rmdir(direktorijum.c_str());
	return 0;
}
