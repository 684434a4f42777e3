// pokretanje.cpp: child processes for the tests and the benchmark, fed and
// read through pipes or files.
#include "pokretanje.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char **environ;

namespace
{

constexpr int kPrviSlobodan = 10; // the child's fds are moved above this first
constexpr int kKorak = 20;        // ms between looks at a child that holds its pipes

// The inherited environment, each NAME given in dodato replaced by its value.
std::vector<std::string> Okruzenje(const std::vector<std::string> &dodato)
{
	std::vector<std::string> env;
	for (char **e = environ; *e != nullptr; e++) {
		std::string s = *e;
		bool zamenjen = false;
		for (const std::string &d : dodato)
			zamenjen = zamenjen ||
			           s.compare(0, d.find('=') + 1, d, 0, d.find('=') + 1) == 0;
		if (!zamenjen)
			env.push_back(s);
	}
	env.insert(env.end(), dodato.begin(), dodato.end());
	return env;
}

std::vector<char *> Niz(std::vector<std::string> &s)
{
	std::vector<char *> p;
	for (std::string &x : s)
		p.push_back(x.data());
	p.push_back(nullptr);
	return p;
}

// Starts the command with fds[0..2] as its stdin, stdout and stderr; -1 leaves
// that stream closed.  kibAdresa and bajtovaDatoteke, when not 0, limit its
// address space and the files it writes.  Returns the child's pid, or -1 with the reason in
// zasto when it could not be started: fork failed, or exec did, which the
// child tells through a pipe that a successful exec closes.
int Rodi(const std::vector<std::string> &komanda, const std::vector<std::string> &argumenti,
         const std::vector<std::string> &okruzenje, const int fds[3], bool bezSigpipe,
         long kibAdresa, long bajtovaDatoteke, std::string &zasto)
{
	std::vector<std::string> args = komanda;
	args.insert(args.end(), argumenti.begin(), argumenti.end());
	std::vector<std::string> env = Okruzenje(okruzenje);
	std::vector<char *> argv = Niz(args), envp = Niz(env);

	int javi[2];
	if (pipe2(javi, O_CLOEXEC) != 0) {
		zasto = std::string("pipe: ") + std::strerror(errno);
		return -1;
	}
	int pid = fork();
	if (pid < 0) {
		zasto = std::string("fork: ") + std::strerror(errno);
		close(javi[0]);
		close(javi[1]);
		return -1;
	}
	if (pid > 0) {
		close(javi[1]);
		int greska = 0;
		ssize_t n;
		while ((n = read(javi[0], &greska, sizeof greska)) < 0 && errno == EINTR) {
		}
		close(javi[0]);
		if (n <= 0)
			return pid;
		zasto = "exec " + args[0] + ": " + std::strerror(greska);
		while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
		}
		return -1;
	}
	// Moved out of the way first, since a pipe may have been given 0, 1 or 2.
	int gore[3];
	for (int i = 0; i < 3; i++)
		gore[i] = fds[i] < 0 ? -1 : fcntl(fds[i], F_DUPFD, kPrviSlobodan);
	for (int i = 0; i < 3; i++) {
		if (gore[i] < 0)
			close(i);
		else
			dup2(gore[i], i);
	}
	// Nothing above 2 goes with it, however many the test has open: each is
	// closed at the exec (the pipe that tells of a failed one already is).
	if (close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
		long najvise = sysconf(_SC_OPEN_MAX);
		for (long fd = 3; fd < najvise; fd++)
			if (fd != javi[1])
				close(static_cast<int>(fd));
	}
	signal(SIGPIPE, bezSigpipe ? SIG_IGN : SIG_DFL);
	if (bajtovaDatoteke > 0) {
		struct rlimit r = {static_cast<rlim_t>(bajtovaDatoteke),
		                   static_cast<rlim_t>(bajtovaDatoteke)};
		setrlimit(RLIMIT_FSIZE, &r);
		signal(SIGXFSZ, SIG_IGN);
	}
	if (kibAdresa > 0) {
		struct rlimit r = {static_cast<rlim_t>(kibAdresa) * 1024,
		                   static_cast<rlim_t>(kibAdresa) * 1024};
		setrlimit(RLIMIT_AS, &r);
	}
	execve(argv[0], argv.data(), envp.data());
	int greska = errno;
	ssize_t n = write(javi[1], &greska, sizeof greska);
	_exit(n == sizeof greska ? 127 : 126);
}

// n with a comma between each three digits, as 37,376,349.
std::string SaZarezima(size_t n)
{
	std::string s = std::to_string(n);
	for (size_t i = s.size(); i > 3; i -= 3)
		s.insert(i - 3, ",");
	return s;
}

// What a child killed at its limit of sekundi, started at pocetak, is
// reported by: the limit, the time it ran and the bytes it had written to
// stdout (collected, or in the file it wrote).
Ubijen Ubijeno(const std::string &ime, int sekundi, std::chrono::steady_clock::time_point pocetak,
               size_t zapisano)
{
	double trajalo =
	        std::chrono::duration<double>(std::chrono::steady_clock::now() - pocetak).count();
	char s[64];
	std::snprintf(s, sizeof s, "%.1f s", trajalo);
	return Ubijen(ime + " killed after " + s + " (the limit is " + std::to_string(sekundi) +
	              " s); it had written " + SaZarezima(zapisano) + " bytes");
}

void Zabelezi(int st, const rusage &ru, Ishod &ishod)
{
	if (WIFEXITED(st))
		ishod.status = WEXITSTATUS(st);
	if (WIFSIGNALED(st))
		ishod.signal = WTERMSIG(st);
	ishod.cpu = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
	            static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
	ishod.kib = ru.ru_maxrss;
}

// Waits for the child, pid > 0; with blokira false, only looks.  True once it
// ended, or when there is no such child.
bool SacekajDete(int pid, Ishod &ishod, bool blokira)
{
	if (pid <= 0)
		return true;
	int st = 0;
	rusage ru{};
	int r;
	while ((r = wait4(pid, &st, blokira ? 0 : WNOHANG, &ru)) < 0 && errno == EINTR) {
	}
	if (r != pid)
		return r < 0; // no such child: nothing more to wait for
	Zabelezi(st, ru, ishod);
	return true;
}

// A temporary file holding tekst, open for reading at its start; -1 on failure.
int Datoteka(const std::string &tekst)
{
	std::string ime =
	        (std::filesystem::temp_directory_path() / "procesori-ulaz-XXXXXX").string();
	int fd = mkstemp(ime.data());
	if (fd < 0)
		return -1;
	unlink(ime.c_str());
	for (size_t n = 0; n < tekst.size();) {
		ssize_t k = write(fd, tekst.data() + n, tekst.size() - n);
		if (k <= 0) {
			close(fd);
			return -1;
		}
		n += static_cast<size_t>(k);
	}
	lseek(fd, 0, SEEK_SET);
	return fd;
}

// Reads what fd holds now into kuda; closes it and sets it to -1 at its end.
void Pokupi(int &fd, std::string &kuda)
{
	char buf[65536];
	ssize_t n;
	while ((n = read(fd, buf, sizeof buf)) < 0 && errno == EINTR) {
	}
	if (n > 0) {
		kuda.append(buf, static_cast<size_t>(n));
		return;
	}
	if (n < 0 && errno == EAGAIN)
		return;
	close(fd);
	fd = -1;
}

// Reads fd to its end, or as far as it goes without waiting.
void Isprazni(int &fd, std::string &kuda)
{
	if (fd < 0)
		return;
	fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
	while (fd >= 0) {
		size_t pre = kuda.size();
		Pokupi(fd, kuda);
		if (fd >= 0 && kuda.size() == pre)
			break;
	}
	if (fd >= 0)
		close(fd);
	fd = -1;
}

void Zatvori(int &fd)
{
	if (fd >= 0)
		close(fd);
	fd = -1;
}

// Milliseconds left until rok, 0 once it has passed.
int Ostalo(std::chrono::steady_clock::time_point rok)
{
	auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
	                  rok - std::chrono::steady_clock::now())
	                  .count();
	return static_cast<int>(std::clamp<long long>(ms, 0, INT32_MAX));
}

// The child's stdin as opcije say; ka is set to the write end of a pipe.
int OtvoriUlaz(const std::string &ulaz, const Opcije &opcije, int &ka)
{
	ka = -1;
	if (opcije.zatvorenUlaz)
		return -1;
	if (!opcije.putanjaUlaza.empty())
		return open(opcije.putanjaUlaza.c_str(), O_RDONLY);
	if (opcije.ulazIzDatoteke)
		return Datoteka(ulaz);
	int in[2];
	if (pipe(in) != 0)
		return -1;
	ka = in[1];
	fcntl(ka, F_SETFL, O_NONBLOCK);
	if (opcije.neblokirajuciUlaz)
		fcntl(in[0], F_SETFL, O_NONBLOCK);
	if (ulaz.empty())
		Zatvori(ka);
	return in[0];
}

// The child's stdout as opcije say; od is set to the read end of a pipe.
int OtvoriIzlaz(const Opcije &opcije, int &od)
{
	od = -1;
	if (opcije.zatvorenIzlaz)
		return -1;
	if (!opcije.putanjaIzlaza.empty())
		return open(opcije.putanjaIzlaza.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
	int out[2];
	if (pipe(out) != 0)
		return -1;
	od = out[0];
	if (opcije.izlazBezCitaoca)
		Zatvori(od);
	if (opcije.neblokirajuciIzlaz)
		fcntl(out[1], F_SETFL, O_NONBLOCK);
	return out[1];
}

} // namespace

Ishod Pokreni(const std::vector<std::string> &komanda, const std::string &ulaz,
              const Opcije &opcije)
{
	signal(SIGPIPE, SIG_IGN);
	Ishod ishod;
	int ka = -1, od = -1, err[2] = {-1, -1};
	int fds[3] = {OtvoriUlaz(ulaz, opcije, ka), OtvoriIzlaz(opcije, od), -1};
	std::string zasto;
	int pid = -1;
	bool hoceUlaz = !opcije.zatvorenUlaz, hoceIzlaz = !opcije.zatvorenIzlaz;
	if ((hoceUlaz && fds[0] < 0) || (hoceIzlaz && fds[1] < 0))
		zasto = std::string("stdin or stdout: ") + std::strerror(errno);
	else if (pipe(err) != 0)
		zasto = std::string("pipe: ") + std::strerror(errno);
	else
		pid = Rodi(komanda, opcije.argumenti, opcije.okruzenje, (fds[2] = err[1], fds),
		           opcije.bezSigpipe, opcije.kibAdresa, opcije.bajtovaDatoteke, zasto);
	if (pid < 0) {
		for (int *fd : {&fds[0], &fds[1], &err[0], &err[1], &ka, &od})
			Zatvori(*fd);
		ishod.greske = "pokretanje: " + komanda[0] + " did not start: " + zasto + "\n";
		return ishod;
	}
	// A file's offset is shared with the child: kept to see where it left it.
	int datoteka = ka < 0 && fds[0] >= 0 ? dup(fds[0]) : -1;
	for (int &fd : fds)
		Zatvori(fd);
	int greske = err[0];

	size_t poslato = 0;
	bool gotov = false, ubijen = false;
	auto pocetak = std::chrono::steady_clock::now();
	auto rok = pocetak + std::chrono::seconds(opcije.sekundi);
	auto citanje = pocetak + std::chrono::milliseconds(opcije.citanjePosle);
	while (!gotov) {
		int citaj = std::chrono::steady_clock::now() < citanje ? -1 : od;
		struct pollfd p[3] = {{citaj, POLLIN, 0}, {greske, POLLIN, 0}, {ka, POLLOUT, 0}};
		auto ostalo = std::chrono::duration_cast<std::chrono::milliseconds>(
		                      rok - std::chrono::steady_clock::now())
		                      .count();
		if (ostalo <= 0) {
			kill(pid, SIGKILL);
			ubijen = true;
			SacekajDete(pid, ishod, true);
			break;
		}
		// With both pipes at their end only the child is left to wait for;
		// otherwise look at it now and then, as a helper may hold them.
		if (od < 0 && greske < 0 && ka < 0) {
			gotov = SacekajDete(pid, ishod, true);
			break;
		}
		int spremnih = poll(p, 3, static_cast<int>(std::min<long long>(ostalo, kKorak)));
		if (spremnih > 0 && (p[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
			size_t deo = ulaz.size() - poslato % ulaz.size();
			ssize_t n = write(ka, ulaz.data() + poslato % ulaz.size(), deo);
			if (n > 0)
				poslato += static_cast<size_t>(n);
			bool kraj = !opcije.beskrajanUlaz && poslato == ulaz.size();
			if (kraj || (n < 0 && errno != EAGAIN && errno != EINTR))
				Zatvori(ka); // all sent, or the child closed its input
		}
		if (spremnih > 0 && (p[0].revents & (POLLIN | POLLHUP | POLLERR)))
			Pokupi(od, ishod.izlaz);
		if (spremnih > 0 && (p[1].revents & (POLLIN | POLLHUP | POLLERR)))
			Pokupi(greske, ishod.greske);
		gotov = SacekajDete(pid, ishod, false);
	}
	Zatvori(ka);
	Isprazni(od, ishod.izlaz);
	Isprazni(greske, ishod.greske);
	if (datoteka >= 0)
		ishod.procitano = static_cast<long>(lseek(datoteka, 0, SEEK_CUR));
	Zatvori(datoteka);
	if (ubijen) {
		std::error_code e;
		size_t zapisano = opcije.putanjaIzlaza.empty()
		                          ? ishod.izlaz.size()
		                          : std::filesystem::file_size(opcije.putanjaIzlaza, e);
		throw Ubijeno(komanda.back(), opcije.sekundi, pocetak, e ? 0 : zapisano);
	}
	return ishod;
}

Dijalog Zapocni(const std::vector<std::string> &komanda, int ulaz, int izlaz, bool bezSigpipe)
{
	signal(SIGPIPE, SIG_IGN);
	Dijalog d;
	d.ime = komanda.back();
	d.pocetak = std::chrono::steady_clock::now();
	d.rok = d.pocetak + std::chrono::seconds(kRok);
	int in[2] = {ulaz, -1}, out[2] = {-1, izlaz}, err[2] = {-1, -1};
	bool ok = (ulaz >= 0 || pipe(in) == 0) && (izlaz >= 0 || pipe(out) == 0) && pipe(err) == 0;
	std::string zasto = ok ? "" : std::string("pipe: ") + std::strerror(errno);
	int fds[3] = {in[0], out[1], err[1]};
	if (ok)
		d.pid = Rodi(komanda, {}, {}, fds, bezSigpipe, 0, 0, zasto);
	if (ulaz < 0)
		Zatvori(in[0]);
	if (izlaz < 0)
		Zatvori(out[1]);
	Zatvori(err[1]);
	d.ka = in[1];
	d.od = out[0];
	d.greske = err[0];
	if (d.pid < 0) {
		Zatvori(d.ka);
		Zatvori(d.od);
		Zatvori(d.greske);
		std::fprintf(stderr, "pokretanje: %s did not start: %s\n", komanda[0].c_str(),
		             zasto.c_str());
	}
	return d;
}

std::string CitajDo(Dijalog &d, const std::string &kraj, bool &ok, int ms)
{
	std::string procitano;
	char buf[4096];
	ok = false;
	while (procitano.size() < kraj.size() ||
	       procitano.compare(procitano.size() - kraj.size(), kraj.size(), kraj) != 0) {
		struct pollfd p = {d.od, POLLIN, 0};
		if (poll(&p, 1, std::min(ms, Ostalo(d.rok))) <= 0)
			return procitano;
		ssize_t n = read(d.od, buf, sizeof buf);
		if (n <= 0)
			return procitano;
		procitano.append(buf, static_cast<size_t>(n));
	}
	ok = true;
	return procitano;
}

Ishod SacekajKraj(Dijalog &d)
{
	Zatvori(d.ka);
	Ishod ishod;
	bool ubijen = false;
	// The child is read while it runs, so that a full pipe cannot hold it,
	// and killed at the exchange's deadline.
	while (d.pid > 0 && !SacekajDete(d.pid, ishod, false)) {
		int ostalo = Ostalo(d.rok);
		if (ostalo <= 0) {
			kill(d.pid, SIGKILL);
			ubijen = true;
			SacekajDete(d.pid, ishod, true);
			break;
		}
		struct pollfd p[2] = {{d.od, POLLIN, 0}, {d.greske, POLLIN, 0}};
		if (poll(p, 2, std::min(ostalo, kKorak)) > 0) {
			if (p[0].revents != 0)
				Pokupi(d.od, ishod.izlaz);
			if (p[1].revents != 0)
				Pokupi(d.greske, ishod.greske);
		}
	}
	d.pid = -1;
	Isprazni(d.od, ishod.izlaz);
	Isprazni(d.greske, ishod.greske);
	if (ubijen)
		throw Ubijeno(d.ime, kRok, d.pocetak, ishod.izlaz.size());
	return ishod;
}

Dijalog::Dijalog(Dijalog &&d) noexcept
    : pid(std::exchange(d.pid, -1)), ka(std::exchange(d.ka, -1)), od(std::exchange(d.od, -1)),
      greske(std::exchange(d.greske, -1)), ime(std::move(d.ime)), pocetak(d.pocetak), rok(d.rok)
{
}

// A dialogue left as it was, by a test that stopped early: its descriptors
// closed, its child killed and waited for.
Dijalog::~Dijalog()
{
	for (int *fd : {&ka, &od, &greske})
		Zatvori(*fd);
	if (pid > 0) {
		kill(pid, SIGKILL);
		Ishod ishod;
		SacekajDete(pid, ishod, true);
	}
}

std::string Sadrzaj(const std::string &putanja)
{
	std::ifstream f(putanja, std::ios::binary);
	std::ostringstream s;
	s << f.rdbuf();
	return s.str();
}

bool UpisiDatoteku(const std::string &putanja, const std::string &tekst)
{
	std::ofstream f(putanja, std::ios::binary);
	f << tekst;
	return static_cast<bool>(f.flush());
}
