// pokretanje.cpp: child processes for the tests, fed and read through pipes.
#include "pokretanje.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace
{

// Starts program with the given pipe ends as its stdin, stdout and stderr.
int Rodi(const std::string &program, const std::vector<std::string> &argumenti,
         const std::vector<std::string> &okruzenje, int ulaz, int izlaz, int greske)
{
	std::vector<std::string> env;
	for (char **e = environ; *e != nullptr; e++)
		env.emplace_back(*e);
	env.insert(env.end(), okruzenje.begin(), okruzenje.end());
	std::vector<char *> envp;
	for (auto &s : env)
		envp.push_back(s.data());
	envp.push_back(nullptr);
	std::vector<std::string> args{program};
	args.insert(args.end(), argumenti.begin(), argumenti.end());
	std::vector<char *> argv;
	for (auto &s : args)
		argv.push_back(s.data());
	argv.push_back(nullptr);

	int pid = fork();
	if (pid == 0) {
		dup2(ulaz, 0);
		dup2(izlaz, 1);
		dup2(greske, 2);
		for (int fd = 3; fd < 1024; fd++)
			close(fd);
		signal(SIGPIPE, SIG_DFL);
		execve(program.c_str(), argv.data(), envp.data());
		_exit(127);
	}
	return pid;
}

void Sacekaj(int pid, Ishod &ishod)
{
	int st = 0;
	while (waitpid(pid, &st, 0) < 0 && errno == EINTR) {
	}
	if (WIFEXITED(st))
		ishod.status = WEXITSTATUS(st);
	if (WIFSIGNALED(st))
		ishod.signal = WTERMSIG(st);
}

// A temporary file holding tekst, open for reading at its start; -1 on failure.
int Datoteka(const std::string &tekst)
{
	char ime[] = "/tmp/procesori-ulaz-XXXXXX";
	int fd = mkstemp(ime);
	if (fd < 0)
		return -1;
	unlink(ime);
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

} // namespace

Ishod Pokreni(const std::string &program, const std::string &ulaz, const Opcije &opcije)
{
	signal(SIGPIPE, SIG_IGN);
	int in[2] = {-1, -1}, out[2], err[2];
	if (!opcije.putanjaUlaza.empty())
		in[0] = open(opcije.putanjaUlaza.c_str(), O_RDONLY);
	else if (opcije.ulazIzDatoteke)
		in[0] = Datoteka(ulaz);
	else if (pipe(in) != 0)
		return {};
	if (in[0] < 0 || pipe(out) != 0 || pipe(err) != 0)
		return {};
	int nula = open("/dev/null", O_WRONLY);
	int pid = Rodi(program, opcije.argumenti, opcije.okruzenje, in[0],
	               opcije.odbaciIzlaz ? nula : out[1], err[1]);
	close(nula);
	close(in[0]);
	close(out[1]);
	close(err[1]);

	Ishod ishod;
	size_t poslato = 0;
	int ka = in[1];
	if (ka >= 0)
		fcntl(ka, F_SETFL, O_NONBLOCK);
	if (ka >= 0 && ulaz.empty()) {
		close(ka);
		ka = -1;
	}
	char buf[65536];
	auto rok = std::chrono::steady_clock::now() + std::chrono::seconds(opcije.sekundi);
	while (true) {
		struct pollfd p[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {ka, POLLOUT, 0}};
		if (out[0] < 0 && err[0] < 0)
			break;
		int ostalo = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
		                                      rok - std::chrono::steady_clock::now())
		                                      .count());
		if (ostalo <= 0) {
			kill(pid, SIGKILL);
			break;
		}
		int spremnih = poll(p, 3, ostalo);
		if (spremnih < 0 && errno != EINTR)
			break;
		if (spremnih <= 0)
			continue;
		if (p[2].revents & (POLLOUT | POLLERR | POLLHUP)) {
			ssize_t n = write(ka, ulaz.data() + poslato, ulaz.size() - poslato);
			if (n > 0)
				poslato += static_cast<size_t>(n);
			if (n < 0 && errno != EAGAIN && errno != EINTR)
				poslato = ulaz.size(); // the child closed its input early
			if (poslato == ulaz.size()) {
				close(ka);
				ka = -1;
			}
		}
		int *fd[2] = {&out[0], &err[0]};
		std::string *kuda[2] = {&ishod.izlaz, &ishod.greske};
		for (int i = 0; i < 2; i++) {
			if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR)))
				continue;
			ssize_t n = read(*fd[i], buf, sizeof buf);
			if (n > 0) {
				kuda[i]->append(buf, static_cast<size_t>(n));
			} else if (n == 0 || errno != EINTR) {
				close(*fd[i]);
				*fd[i] = -1;
			}
		}
	}
	if (ka >= 0)
		close(ka);
	for (int fd : {out[0], err[0]})
		if (fd >= 0)
			close(fd);
	Sacekaj(pid, ishod);
	return ishod;
}

Dijalog Zapocni(const std::string &program)
{
	signal(SIGPIPE, SIG_IGN);
	Dijalog d;
	int in[2], out[2];
	if (pipe(in) != 0 || pipe(out) != 0)
		return d;
	d.pid = Rodi(program, {}, {}, in[0], out[1], out[1]);
	close(in[0]);
	close(out[1]);
	d.ka = in[1];
	d.od = out[0];
	return d;
}

std::string CitajDo(Dijalog &d, const std::string &kraj, int ms, bool &ok)
{
	std::string procitano;
	char buf[4096];
	ok = false;
	while (procitano.size() < kraj.size() ||
	       procitano.compare(procitano.size() - kraj.size(), kraj.size(), kraj) != 0) {
		struct pollfd p = {d.od, POLLIN, 0};
		if (poll(&p, 1, ms) <= 0)
			return procitano;
		ssize_t n = read(d.od, buf, sizeof buf);
		if (n <= 0)
			return procitano;
		procitano.append(buf, static_cast<size_t>(n));
	}
	ok = true;
	return procitano;
}

int Zavrsi(Dijalog &d)
{
	close(d.ka);
	Ishod ishod;
	Sacekaj(d.pid, ishod);
	close(d.od);
	return ishod.status;
}

std::string Procitaj(const std::string &putanja)
{
	std::ifstream f(putanja, std::ios::binary);
	std::ostringstream s;
	s << f.rdbuf();
	return s.str();
}
