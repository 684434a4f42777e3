// kanali.cpp: the real binary when its output cannot be written or its input
// cannot be read: one line on stderr and status 1, never a false success.
#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

#include "bafer.h"
#include "sesija.h"

namespace
{

struct Slucaj {
	const char *ime;
	Opcije opcije;
	std::string ulaz;
	std::string greske; // the one line expected on stderr
	const char *izlaz;  // the stdout expected, or nullptr where none can be read
};

void PrintTo(const Slucaj &s, std::ostream *os)
{
	*os << s.ime;
}

Opcije Sa(void (*podesi)(Opcije &))
{
	Opcije o;
	podesi(o);
	return o;
}

// Two descriptors, of a pipe or a socket pair, closed when the test ends,
// however early it stops.
struct Par {
	int fd[2] = {-1, -1};
	~Par()
	{
		Zatvori(0);
		Zatvori(1);
	}
	void Zatvori(int i)
	{
		if (fd[i] >= 0)
			close(fd[i]);
		fd[i] = -1;
	}
};

class NeuspehKanala : public testing::TestWithParam<Slucaj>
{
};

TEST_P(NeuspehKanala, JedanRedNaStderrIStatus1)
{
	const Slucaj &s = GetParam();
	Ishod r = Pokreni(kProgram, s.ulaz, s.opcije);
	EXPECT_EQ(r.signal, 0);
	EXPECT_EQ(r.status, 1);
	EXPECT_EQ(r.greske, s.greske);
	if (s.izlaz != nullptr) {
		EXPECT_EQ(r.izlaz, s.izlaz);
	}
	// Endless input to a program that cannot write must not pile up.
	ProveriVrh(r);
}

const std::string kUnos = "a Alfa 2200 99.5\nb\ne\n";
const std::string kBezKraja = "a x 1 1\nb\n";

INSTANTIATE_TEST_SUITE_P(
        Tabela, NeuspehKanala,
        testing::Values(Slucaj{"dev_full", Sa([](Opcije &o) { o.putanjaIzlaza = "/dev/full"; }),
                               kUnos, PisanjeNijeUspelo("No space left on device"), nullptr},
                        Slucaj{"dev_full_bez_kraja", Sa([](Opcije &o) {
	                               o.putanjaIzlaza = "/dev/full";
	                               o.beskrajanUlaz = true;
                               }),
                               kBezKraja, PisanjeNijeUspelo("No space left on device"), nullptr},
                        // The write error is told, not the answer that did not read.
                        Slucaj{"dev_full_pa_los_odgovor",
                               Sa([](Opcije &o) { o.putanjaIzlaza = "/dev/full"; }), "a A x 1\n",
                               PisanjeNijeUspelo("No space left on device"), nullptr},
                        Slucaj{"izlaz_zatvoren", Sa([](Opcije &o) { o.zatvorenIzlaz = true; }),
                               kUnos, PisanjeNijeUspelo("Bad file descriptor"), nullptr},
                        Slucaj{"cev_bez_citaoca_bez_sigpipe", Sa([](Opcije &o) {
	                               o.izlazBezCitaoca = true;
	                               o.bezSigpipe = true;
	                               o.beskrajanUlaz = true;
                               }),
                               kBezKraja, PisanjeNijeUspelo("Broken pipe"), nullptr},
                        Slucaj{"ulaz_direktorijum", Sa([](Opcije &o) { o.putanjaUlaza = "/"; }), "",
                               CitanjeNijeUspelo("Is a directory"), kMeni.c_str()},
                        Slucaj{"ulaz_zatvoren", Sa([](Opcije &o) { o.zatvorenUlaz = true; }), "",
                               CitanjeNijeUspelo("Bad file descriptor"), kMeni.c_str()}),
        [](const testing::TestParamInfo<Slucaj> &i) { return std::string(i.param.ime); });

// With SIGPIPE at its default, the kernel ends the program at the first write
// to a pipe nobody reads, as it does any filter.
TEST(NeuspehKanala, CevBezCitaocaSaSigpipeZavrsavaSignalom)
{
	Opcije o;
	o.izlazBezCitaoca = true;
	o.beskrajanUlaz = true;
	Ishod r = Pokreni(kProgram, kBezKraja, o);
	EXPECT_EQ(r.signal, SIGPIPE);
	EXPECT_EQ(r.greske, "");
}

// A session whose output is far more than a pipe holds.
struct Velika {
	std::string ulaz, izlaz;
	Velika()
	{
		ulaz = tekst::Unosi(
		        300, "p", [](int i) { return i; }, "1");
		izlaz = PosleUnosa(300);
		std::string spisak;
		for (int i = 0; i < 300; i++)
			spisak += RedZapisa(i + 1, "p" + std::to_string(i), i, "1");
		for (int i = 0; i < 20; i++) {
			ulaz += "b\n";
			izlaz += spisak + "\n" + kMeni;
		}
		ulaz += "e\n";
	}
};

// A non-blocking pipe whose reader starts only after a second: the program
// waits for room, and every byte arrives.
TEST(Cekanje, NeblokirajuciIzlazSaSporimCitaocem)
{
	Velika v;
	ASSERT_GT(v.izlaz.size(), 4u * PROCESORI_BAFER);
	Opcije o;
	o.neblokirajuciIzlaz = true;
	o.citanjePosle = 1000;
	Ishod r = Pokreni(kProgram, v.ulaz, o);
	EXPECT_EQ(r.status, 0);
	EXPECT_EQ(r.greske, "");
	EXPECT_TRUE(r.izlaz == v.izlaz) << r.izlaz.size() << " bytes of " << v.izlaz.size();
}

// A non-blocking standard input, answered at the program's pace: each answer
// is waited for.
void NeblokirajuciDijalog(Dijalog &d, int ka)
{
	bool ok = false;
	auto Posalji = [&](const std::string &s) {
		ASSERT_EQ(write(ka, s.data(), s.size()), static_cast<ssize_t>(s.size()));
	};
	EXPECT_EQ(CitajDo(d, kMeni, ok), kMeni);
	usleep(200000); // the program is waiting for input by now
	Posalji("a Alfa 2200 99.5\n");
	EXPECT_EQ(CitajDo(d, "\n" + kMeni, ok), kPitanja + "\n" + kMeni);
	usleep(200000);
	Posalji("b\n");
	EXPECT_EQ(CitajDo(d, "\n" + kMeni, ok), RedZapisa(1, "Alfa", 2200, "99.5") + "\n" + kMeni);
	Posalji("e\n");
	Ishod r = SacekajKraj(d);
	EXPECT_EQ(r.status, 0);
	EXPECT_EQ(r.greske, "");
	EXPECT_EQ(r.izlaz, "");
}

TEST(Cekanje, NeblokirajuciUlazNaCevi)
{
	Par cev;
	ASSERT_EQ(pipe(cev.fd), 0);
	fcntl(cev.fd[0], F_SETFL, O_NONBLOCK);
	Dijalog d = Zapocni(kProgram, cev.fd[0]);
	ASSERT_GT(d.pid, 0);
	cev.Zatvori(0);
	NeblokirajuciDijalog(d, cev.fd[1]);
}

// A pseudo-terminal: its master end, and its slave end opened with flags.
struct Terminal {
	int master = -1, slave = -1;
	explicit Terminal(int flags)
	{
		master = posix_openpt(O_RDWR | O_NOCTTY);
		if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
			return;
		slave = open(ptsname(master), O_RDWR | O_NOCTTY | flags);
	}
	~Terminal()
	{
		if (slave >= 0)
			close(slave);
		if (master >= 0)
			close(master);
	}
};

TEST(Cekanje, NeblokirajuciUlazNaTerminalu)
{
	Terminal t(O_NONBLOCK);
	ASSERT_GE(t.slave, 0);
	Dijalog d = Zapocni(kProgram, t.slave);
	ASSERT_GT(d.pid, 0);
	NeblokirajuciDijalog(d, t.master);
}

// Ctrl-D on a terminal ends the input, though the terminal gives more after
// it: the session ends there and nothing typed later is read.  The first
// Ctrl-D hands over the name typed so far, the second is the end of input.
TEST(Terminal, CtrlDZavrsavaUlaz)
{
	Terminal t(0);
	ASSERT_GE(t.slave, 0);
	Dijalog d = Zapocni(kProgram, t.slave);
	ASSERT_GT(d.pid, 0);
	std::string kucano = "a Alfa\x04\x04"
	                     "2200 99.5\nb\ne\n";
	ASSERT_EQ(write(t.master, kucano.data(), kucano.size()),
	          static_cast<ssize_t>(kucano.size()));
	Ishod r = SacekajKraj(d);
	EXPECT_EQ(r.izlaz, kUnosPa);
	EXPECT_EQ(r.status, 1);
	EXPECT_EQ(r.greske, KrajPre("speed"));
}

// A failed word that a read cut is quoted with what more of it the terminal
// already has, and without waiting for what it has not: the line on stderr
// comes at once, while the terminal stays open.  Each Ctrl-D hands over what
// was typed before it; one on a line of its own is the end of input, past
// which nothing goes on the word, though more was typed after it.
TEST(Terminal, PresecenaRecBezCekanja)
{
	const struct {
		const char *kucano;
		const char *navod;
	} slucajevi[] = {
	        {"a N\nD\x04", "D"}, {"a N\nD\x04va\x04", "Dva"}, {"a N\n-\x04\x04va\x04", "-"}};
	for (const auto &s : slucajevi) {
		SCOPED_TRACE(s.navod);
		Terminal t(0);
		ASSERT_GE(t.slave, 0);
		std::string kucano = s.kucano;
		ASSERT_EQ(write(t.master, kucano.data(), kucano.size()),
		          static_cast<ssize_t>(kucano.size()));
		Dijalog d = Zapocni(kProgram, t.slave);
		ASSERT_GT(d.pid, 0);
		Ishod r = SacekajKraj(d);
		EXPECT_EQ(r.izlaz, kUnosPa);
		EXPECT_EQ(r.greske, LosOdgovor("speed", s.navod, kNijeCeo));
		EXPECT_EQ(r.status, 1);
	}
}

// The program with its console interrupted in the mode given, on ulaz: the
// shim preloaded into it, or, into a static program, where nothing can be
// preloaded, a build of it with the shim linked in.  Under an emulator the
// preload is for the program, not for the emulator.
Ishod SaPrekidom(const std::string &nacin, const std::string &ulaz)
{
	Opcije o;
#ifdef PROCESORI_PREKID_PROGRAM
	o.okruzenje = {"PROCESORI_PREKID=" + nacin};
	return Pokreni(Komanda(PROCESORI_PREKID_PROGRAM), ulaz, o);
#else
	std::string preload = std::string("LD_PRELOAD=") + PROCESORI_PREKID;
	o.okruzenje = {kEmulator ? "QEMU_SET_ENV=" + preload : preload,
	               "PROCESORI_PREKID=" + nacin};
	return Pokreni(kProgram, ulaz, o);
#endif
}

// Reads and writes interrupted by a signal, writes cut short, and descriptors
// not ready (EAGAIN, with the wait for them interrupted too) are taken up
// again, waiting with no timeout: every transcript is the same.
class Prekid : public testing::TestWithParam<std::tuple<std::string, std::string>>
{
};

TEST_P(Prekid, SesijaJeIsta)
{
	Prepis p = ProcitajPrepis(std::get<1>(GetParam()));
	Ishod r = SaPrekidom(std::get<0>(GetParam()), p.ulaz);
	EXPECT_EQ(r.status, p.greske.empty() ? 0 : 1);
	EXPECT_EQ(r.greske, p.greske);
	EXPECT_EQ(r.izlaz, p.izlaz);
}

INSTANTIATE_TEST_SUITE_P(Tabela, Prekid,
                         testing::Combine(testing::Values(std::string("ulaz"), std::string("izlaz"),
                                                          std::string("ceka")),
                                          testing::ValuesIn(Transkripti())),
                         [](const testing::TestParamInfo<std::tuple<std::string, std::string>> &i) {
	                         return std::get<0>(i.param) + "_" + ImeTesta(std::get<1>(i.param));
                         });

// A write that writes nothing and says no more is a failure, not a success to
// be tried again forever; and after a write failed nothing more is written,
// though the descriptor would take it: no hole in the output.
struct Upis {
	const char *nacin;
	std::string izlaz;
};

void PrintTo(const Upis &u, std::ostream *os)
{
	*os << u.nacin;
}

class NeuspeoUpis : public testing::TestWithParam<Upis>
{
};

TEST_P(NeuspeoUpis, JedanRedNaStderrINistaVise)
{
	Ishod r = SaPrekidom(GetParam().nacin, "a A 1 1\nb\ne\n");
	EXPECT_EQ(r.status, 1);
	EXPECT_EQ(r.greske, PisanjeNijeUspelo("Input/output error"));
	EXPECT_EQ(r.izlaz, GetParam().izlaz);
}

INSTANTIATE_TEST_SUITE_P(Tabela, NeuspeoUpis,
                         testing::Values(Upis{"nula", ""},
                                         Upis{"eio", kMeni.substr(0, kMeni.find('\n') + 2)}),
                         [](const testing::TestParamInfo<Upis> &i) {
	                         return std::string(i.param.nacin);
                         });

// An error's text is the same whatever the C library the program is built
// on: a static build on musl words these as a glibc one does.
struct Greska {
	int broj;
	const char *tekst;
};

void PrintTo(const Greska &g, std::ostream *os)
{
	*os << g.tekst;
}

class TekstGreske : public testing::TestWithParam<Greska>
{
};

TEST_P(TekstGreske, IstiNaSvakojBiblioteci)
{
	Ishod r = SaPrekidom("greska" + std::to_string(GetParam().broj), "e\n");
	EXPECT_EQ(r.status, 1);
	EXPECT_EQ(r.izlaz, "");
	EXPECT_EQ(r.greske, PisanjeNijeUspelo(GetParam().tekst));
}

INSTANTIATE_TEST_SUITE_P(
        Tabela, TekstGreske,
        testing::Values(
                Greska{EIO, "Input/output error"}, Greska{ENOSPC, "No space left on device"},
                Greska{EDQUOT, "Disk quota exceeded"}, Greska{EFBIG, "File too large"},
                Greska{EBADF, "Bad file descriptor"}, Greska{EISDIR, "Is a directory"},
                Greska{EINVAL, "Invalid argument"}, Greska{EPIPE, "Broken pipe"},
                Greska{ECONNRESET, "Connection reset by peer"},
                Greska{ENOTCONN, "Transport endpoint is not connected"},
                Greska{ETIMEDOUT, "Connection timed out"}, Greska{ENOMEM, "Cannot allocate memory"},
                Greska{EPERM, "Operation not permitted"}, Greska{EROFS, "Read-only file system"},
                // The rest that a read, a write or a wait may give on a
                // file, a pipe, a terminal or a socket, which musl words
                // otherwise for many.
                Greska{EFAULT, "Bad address"}, Greska{EACCES, "Permission denied"},
                Greska{ESPIPE, "Illegal seek"}, Greska{ENXIO, "No such device or address"},
                Greska{ENODEV, "No such device"}, Greska{EBUSY, "Device or resource busy"},
                Greska{EOVERFLOW, "Value too large for defined data type"},
                Greska{EDESTADDRREQ, "Destination address required"},
                Greska{EMSGSIZE, "Message too long"},
                Greska{ENOTSOCK, "Socket operation on non-socket"},
                Greska{EOPNOTSUPP, "Operation not supported"},
                Greska{ENOBUFS, "No buffer space available"}, Greska{ENETDOWN, "Network is down"},
                Greska{ENETUNREACH, "Network is unreachable"},
                Greska{EHOSTUNREACH, "No route to host"},
                Greska{ECONNABORTED, "Software caused connection abort"},
                Greska{ECONNREFUSED, "Connection refused"},
                Greska{ESHUTDOWN, "Cannot send after transport endpoint shutdown"},
                Greska{EPROTO, "Protocol error"}, Greska{ETIME, "Timer expired"},
                Greska{ENOLINK, "Link has been severed"},
                Greska{ECOMM, "Communication error on send"}, Greska{EREMOTEIO, "Remote I/O error"},
                Greska{ESTALE, "Stale file handle"}, Greska{EUCLEAN, "Structure needs cleaning"},
                // Any other error in the C library's own words.
                Greska{ENOENT, "No such file or directory"}),
        [](const testing::TestParamInfo<Greska> &i) { return std::to_string(i.param.broj); });

// Input that ends after reads that were interrupted or not ready: the end is
// the end, whatever error number an earlier call left behind.
TEST(Prekid, KrajUlazaPoslePrekida)
{
	for (const char *nacin : {"ulaz", "ceka"}) {
		SCOPED_TRACE(nacin);
		Ishod r = SaPrekidom(nacin, "a A 1");
		EXPECT_EQ(r.izlaz, kUnosPa);
		EXPECT_EQ(r.greske, KrajPre("price"));
		EXPECT_EQ(r.status, 1);
	}
}

// A read that fails ends the input where it failed, even when the reads
// after it would give bytes again (a connection reset once the first menu
// was written, a disk's passing fault): nothing more is taken as an answer.
TEST(GreskaCitanja, ZavrsavaUlazIAkoBiSledeceUspelo)
{
	struct {
		int broj;
		const char *tekst;
	} greske[] = {{ECONNRESET, "Connection reset by peer"}, {EIO, "Input/output error"}};
	for (const auto &g : greske) {
		SCOPED_TRACE(g.tekst);
		Ishod r = SaPrekidom("citanje" + std::to_string(g.broj), "a A 1 1\nb\ne\n");
		EXPECT_EQ(r.izlaz, kMeni);
		EXPECT_EQ(r.greske, CitanjeNijeUspelo(g.tekst));
		EXPECT_EQ(r.status, 1);
	}
}

// A TCP connection over loopback: the program's stdin is one end, ka the other.
struct Veza {
	int ulaz = -1, ka = -1;
	Veza()
	{
		int slusa = socket(AF_INET, SOCK_STREAM, 0);
		sockaddr_in a{};
		a.sin_family = AF_INET;
		a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		socklen_t n = sizeof a;
		if (bind(slusa, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 ||
		    listen(slusa, 1) != 0 ||
		    getsockname(slusa, reinterpret_cast<sockaddr *>(&a), &n) != 0)
			return;
		ka = socket(AF_INET, SOCK_STREAM, 0);
		if (connect(ka, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0)
			ulaz = accept(slusa, nullptr, nullptr);
		close(slusa);
	}
	// Closes ka so that the connection is reset, not ended.
	void Prekini()
	{
		linger odmah{1, 0};
		setsockopt(ka, SOL_SOCKET, SO_LINGER, &odmah, sizeof odmah);
		close(ka);
		ka = -1;
	}
	~Veza()
	{
		for (int fd : {ulaz, ka})
			if (fd >= 0)
				close(fd);
	}
};

// A connection reset while the speed is awaited: the rest of the entry's
// questions and the menu, as at the end of input, then the error and status 1.
TEST(NeuspehKanala, GreskaCitanjaUsredUnosa)
{
	Veza v;
	ASSERT_GE(v.ulaz, 0);
	Dijalog d = Zapocni(kProgram, v.ulaz);
	ASSERT_GT(d.pid, 0);
	close(std::exchange(v.ulaz, -1));
	bool ok = false;
	EXPECT_EQ(CitajDo(d, kMeni, ok), kMeni);
	ASSERT_EQ(write(v.ka, "a Alfa ", 7), 7);
	EXPECT_EQ(CitajDo(d, kBrzina, ok), kIme + kBrzina);
	v.Prekini();
	Ishod r = SacekajKraj(d);
	EXPECT_EQ(r.izlaz, kCena + "\n" + kMeni);
	EXPECT_EQ(r.status, 1);
	EXPECT_EQ(r.greske, CitanjeNijeUspelo("Connection reset by peer"));
}

// A connection reset while the name is awaited, and a reader of stdout that
// left after the question: the write error is what is reported, since the
// session was over with it.
TEST(NeuspehKanala, GreskaPisanjaPreGreskeCitanja)
{
	Veza v;
	ASSERT_GE(v.ulaz, 0);
	Par cev;
	ASSERT_EQ(pipe(cev.fd), 0);
	Dijalog d = Zapocni(kProgram, v.ulaz, cev.fd[1], true);
	ASSERT_GT(d.pid, 0);
	close(std::exchange(v.ulaz, -1));
	cev.Zatvori(1);
	d.od = std::exchange(cev.fd[0], -1);
	bool ok = false;
	EXPECT_EQ(CitajDo(d, kMeni, ok), kMeni);
	ASSERT_EQ(write(v.ka, "a ", 2), 2);
	EXPECT_EQ(CitajDo(d, kIme, ok), kIme);
	close(std::exchange(d.od, -1));
	v.Prekini();
	Ishod r = SacekajKraj(d);
	EXPECT_EQ(r.status, 1);
	EXPECT_EQ(r.greske, PisanjeNijeUspelo("Broken pipe"));
}

// A byte-order mark cut by the reads, as a pipe can give it a byte at a
// time: stdin a socket that keeps each write a message apart, one byte
// each, so that every read of the program takes one byte.  The UTF-8 mark
// is skipped all the same, and a UTF-16 or UTF-32 one ends the dialogue all
// the same: UTF-16LE's is told from the start of UTF-32LE's by the bytes
// after it.
TEST(Oznaka, PoJedanBajtPoCitanju)
{
	struct Slucaj {
		std::string ulaz, izlaz, greske;
	} slucajevi[] = {
	        {"\xEF\xBB\xBF"
	         "a A 1 2\nb\ne\n",
	         kUnosPa + RedZapisa(1, "A", 1, "2") + "\n" + kMeni, ""},
	        {"\xEF\xBB"
	         "a",
	         kMeni, ""},
	        {std::string("\xFF\xFE"
	                     "a\0",
	                     4),
	         kMeni, TudjaOznaka("UTF-16LE")},
	        {std::string("\xFE\xFF\0a", 4), kMeni, TudjaOznaka("UTF-16BE")},
	        {std::string("\xFF\xFE\0\0a\0\0\0", 8), kMeni, TudjaOznaka("UTF-32LE")},
	        {std::string("\xFF\xFE\0a", 4), kMeni, TudjaOznaka("UTF-16LE")},
	        {std::string("\0\0\xFE\xFF\0\0\0a", 8), kMeni, TudjaOznaka("UTF-32BE")},
	        {std::string("\0\0\xFE"
	                     "a",
	                     4),
	         kMeni, ""},
	};
	for (const Slucaj &s : slucajevi) {
		SCOPED_TRACE(s.ulaz);
		Par par;
		ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, par.fd), 0);
		Dijalog d = Zapocni(kProgram, par.fd[1]);
		ASSERT_GT(d.pid, 0);
		par.Zatvori(1);
		for (char b : s.ulaz)
			ASSERT_EQ(write(par.fd[0], &b, 1), 1);
		par.Zatvori(0);
		Ishod r = SacekajKraj(d);
		EXPECT_EQ(r.izlaz, s.izlaz);
		EXPECT_EQ(r.greske, s.greske);
		EXPECT_EQ(r.status, s.greske.empty() ? 0 : 1);
	}
}

// A minus sign that ends a read, where the buffer still holds a digit past it
// from an earlier, longer read: the number goes on in the next read, and the
// old digit is no part of it.  stdin a socket that keeps each write a read.
TEST(Citanje, MinusNaKrajuCitanjaPaCifraUSledecem)
{
	Par par;
	ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, par.fd), 0);
	Dijalog d = Zapocni(kProgram, par.fd[1]);
	ASSERT_GT(d.pid, 0);
	par.Zatvori(1);
	for (std::string s : {"a p 123456 1\n", "a q -", "5 1\nb\ne\n"})
		ASSERT_EQ(write(par.fd[0], s.data(), s.size()), static_cast<ssize_t>(s.size()));
	par.Zatvori(0);
	Ishod r = SacekajKraj(d);
	EXPECT_EQ(r.izlaz, kUnosPa + kPitanja + "\n" + kMeni + RedZapisa(1, "p", 123456, "1") +
	                           RedZapisa(2, "q", -5, "1") + "\n" + kMeni);
	EXPECT_EQ(r.greske, "");
	EXPECT_EQ(r.status, 0);
}

// A file that can take only so many bytes (RLIMIT_FSIZE, SIGXFSZ ignored) as
// stdout: the write that passes the limit is cut short, the next one fails,
// and the dialogue ends there with the write error.  stdin is left where the
// answers stopped: a limit 7 bytes into the speed's question leaves it after
// the name; one that cuts the name's question 2 bytes before its end, after
// the letter alone.
TEST(NeuspehKanala, UpisPresecenGranicomDatoteke)
{
	const std::string ulaz = "a p1 1 1.5 a p2 2 2.5 b e\n";
	const std::string sve = kMeni + kIme + kBrzina;
	const long doBrzine = static_cast<long>(kMeni.size() + kIme.size());
	struct Slucaj {
		long granica;
		long procitano;
	} slucajevi[] = {{doBrzine + 7, static_cast<long>(ulaz.find(" 1 "))}, {doBrzine - 2, 1}};
	for (const Slucaj &s : slucajevi) {
		SCOPED_TRACE(s.granica);
		Privremena izlaz("fsize");
		Opcije o;
		o.ulazIzDatoteke = true;
		o.putanjaIzlaza = izlaz.put;
		o.bajtovaDatoteke = s.granica;
		Ishod r = Pokreni(kProgram, ulaz, o);
		EXPECT_EQ(r.status, 1);
		EXPECT_EQ(r.greske, PisanjeNijeUspelo("File too large"));
		EXPECT_EQ(Sadrzaj(izlaz.put), sve.substr(0, static_cast<size_t>(s.granica)));
		EXPECT_EQ(r.procitano, s.procitano);
	}
}

// A write that fails before anything was read leaves stdin where it found
// it, even when that is past the file's start: nothing was taken, nothing is
// given back.
TEST(NeuspehKanala, UlazNetaknutKadIspisPadnePreCitanja)
{
	Privremena ulaz("netaknut");
	ASSERT_TRUE(UpisiDatoteku(ulaz.put, "xyz a A 1 1\nb\ne\n"));
	int fd = open(ulaz.put.c_str(), O_RDONLY);
	ASSERT_GE(fd, 0);
	ASSERT_EQ(lseek(fd, 4, SEEK_SET), 4);
	int pun = open("/dev/full", O_WRONLY);
	ASSERT_GE(pun, 0);
	Dijalog d = Zapocni(kProgram, fd, pun);
	close(pun);
	ASSERT_GT(d.pid, 0);
	Ishod r = SacekajKraj(d);
	EXPECT_EQ(r.status, 1);
	EXPECT_EQ(r.greske, PisanjeNijeUspelo("No space left on device"));
	EXPECT_EQ(lseek(fd, 0, SEEK_CUR), 4);
	close(fd);
}

// Every line goes out as one write of its own, flushed as it ends: on a
// socket that keeps each write a message apart, each message is one line.
TEST(IspisRedova, SvakiRedJeJedanUpis)
{
	Par par;
	ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, par.fd), 0);
	Dijalog d = Zapocni(kProgram, -1, par.fd[1]);
	ASSERT_GT(d.pid, 0);
	par.Zatvori(1);
	std::string ulaz = "a Alfa 2200 99.5\na Beta 3000 1234567\nb\nd\nc 1\nb\ne\n";
	ASSERT_EQ(write(d.ka, ulaz.data(), ulaz.size()), static_cast<ssize_t>(ulaz.size()));
	std::string sve;
	int poruka = 0;
	char buf[4096];
	ssize_t k;
	while ((k = recv(par.fd[0], buf, sizeof buf, 0)) > 0) {
		std::string s(buf, static_cast<size_t>(k));
		EXPECT_EQ(s.find('\n'), s.size() - 1) << "write " << poruka << ": " << s;
		sve += s;
		poruka++;
	}
	par.Zatvori(0);
	Ishod r = SacekajKraj(d);
	EXPECT_EQ(r.status, 0);
	EXPECT_EQ(r.greske, "");
	std::string alfa = RedZapisa(1, "Alfa", 2200, "99.5");
	std::string beta = RedZapisa(2, "Beta", 3000, "1.23457e+006");
	std::string poBrzini =
	        RedZapisa(1, "Beta", 3000, "1.23457e+006") + RedZapisa(2, "Alfa", 2200, "99.5");
	std::string posle = RedZapisa(1, "Beta", 3000, "1.23457e+006");
	EXPECT_EQ(sve, kUnosPa + kPitanja + "\n" + kMeni + alfa + beta + "\n" + kMeni + poBrzini +
	                       "\n" + kMeni + kRedniBroj + "\n" + kMeni + posle + "\n" + kMeni);
	EXPECT_EQ(poruka, static_cast<int>(std::count(sve.begin(), sve.end(), '\n')));
}

} // namespace
