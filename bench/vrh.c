/*
 * vrh.c: runs a command N times in a row, each run with this process's
 * standard input from its first byte and its standard output, and writes to
 * standard error the CPU time (user and system) of the N runs together, in
 * seconds, and the highest peak resident memory of one, in KiB.
 *
 *	vrh [-m] N COMMAND [ARGUMENT...]
 *
 * The kernel counts in a child's peak what the child had resident before its
 * exec, the launcher's own pages: without -m the peak is that of getrusage,
 * launcher and all.  With -m each run is traced, stopped as it exits, and its
 * peak read from /proc then (VmHWM), which counts only what the command
 * itself had resident: the figure for a small session.  The stops cost a
 * little CPU of their own, so CPU figures come from runs without -m.
 */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

static double Sekunde(struct timeval t)
{
	return (double)t.tv_sec + (double)t.tv_usec / 1e6;
}

/* The peak resident memory of process pid so far, in KiB; -1 when unknown. */
static long Vrh(pid_t pid)
{
	char put[64], red[256];
	long kib = -1;
	FILE *f;

	snprintf(put, sizeof put, "/proc/%d/status", (int)pid);
	f = fopen(put, "r");
	if (f == NULL)
		return -1;
	while (fgets(red, sizeof red, f) != NULL)
		if (strncmp(red, "VmHWM:", 6) == 0)
			kib = atol(red + 6);
	fclose(f);
	return kib;
}

/*
 * Waits for child pid to end, and gives its usage in ru; when traced, lets it
 * run on from each stop, reading its peak into kib at the stop at its exit.
 * Returns its wait status, or -1.
 */
static int Sacekaj(pid_t pid, int prati, struct rusage *ru, long *kib)
{
	int status;

	if (prati) {
		/* The child stops at its exec, before the command runs. */
		if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status))
			return -1;
		if (ptrace(PTRACE_SETOPTIONS, pid, 0, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL) < 0 ||
		    ptrace(PTRACE_CONT, pid, 0, 0) < 0)
			return -1;
	}
	for (;;) {
		if (wait4(pid, &status, 0, ru) != pid)
			return -1;
		if (!WIFSTOPPED(status))
			return status;
		if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
			*kib = Vrh(pid);
			ptrace(PTRACE_CONT, pid, 0, 0);
		} else {
			ptrace(PTRACE_CONT, pid, 0, WSTOPSIG(status));
		}
	}
}

int main(int argc, char **argv)
{
	struct rusage ru;
	double cpu = 0;
	long kib = 0, jedan;
	int i, n, status, prati = 0;
	pid_t pid;

	if (argc > 1 && strcmp(argv[1], "-m") == 0) {
		prati = 1;
		argv++;
		argc--;
	}
	if (argc < 3 || (n = atoi(argv[1])) < 1) {
		fputs("usage: vrh [-m] N COMMAND [ARGUMENT...]\n", stderr);
		return 2;
	}
	for (i = 0; i < n; i++) {
		if (lseek(0, 0, SEEK_SET) < 0 && i > 0) {
			perror("vrh: standard input is not a file");
			return 1;
		}
		pid = fork();
		if (pid < 0) {
			perror("vrh: fork");
			return 1;
		}
		if (pid == 0) {
			if (prati && ptrace(PTRACE_TRACEME, 0, 0, 0) < 0) {
				perror("vrh: ptrace");
				_exit(127);
			}
			execv(argv[2], argv + 2);
			perror("vrh: exec");
			_exit(127);
		}
		jedan = -1;
		status = Sacekaj(pid, prati, &ru, &jedan);
		if (status == -1) {
			perror("vrh: wait");
			return 1;
		}
		if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
			fprintf(stderr, "vrh: %s failed\n", argv[2]);
			return 1;
		}
		if (!prati)
			jedan = ru.ru_maxrss;
		if (jedan < 0) {
			fprintf(stderr, "vrh: no peak memory of %s\n", argv[2]);
			return 1;
		}
		cpu += Sekunde(ru.ru_utime) + Sekunde(ru.ru_stime);
		if (jedan > kib)
			kib = jedan;
	}
	fprintf(stderr, "%.6f %ld\n", cpu, kib);
	return 0;
}
