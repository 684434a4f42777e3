/*
 * vrh.c: runs a command N times in a row, each run with this process's
 * standard input from its first byte and its standard output, and writes to
 * standard error the CPU time (user and system) of the N runs together, in
 * seconds, and the highest peak resident memory of one, in KiB.  The kernel
 * counts in a child the cost of leaving its parent's memory at the exec, and
 * in its peak what the parent had resident: a small C program as the parent
 * keeps a big one's out of both figures.
 *
 *	vrh N COMMAND [ARGUMENT...]
 */
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

static double Sekunde(struct timeval t)
{
	return (double)t.tv_sec + (double)t.tv_usec / 1e6;
}

int main(int argc, char **argv)
{
	struct rusage ru;
	double cpu = 0;
	long kib = 0;
	int i, n, status;
	pid_t pid;

	if (argc < 3 || (n = atoi(argv[1])) < 1) {
		fputs("usage: vrh N COMMAND [ARGUMENT...]\n", stderr);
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
			execv(argv[2], argv + 2);
			perror("vrh: exec");
			_exit(127);
		}
		if (wait4(pid, &status, 0, &ru) != pid) {
			perror("vrh: wait4");
			return 1;
		}
		if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
			fprintf(stderr, "vrh: %s failed\n", argv[2]);
			return 1;
		}
		cpu += Sekunde(ru.ru_utime) + Sekunde(ru.ru_stime);
		if (ru.ru_maxrss > kib)
			kib = ru.ru_maxrss;
	}
	fprintf(stderr, "%.6f %ld\n", cpu, kib);
	return 0;
}
