// Runs a program to its end and reports its wall time in milliseconds and its peak resident
// memory in KiB (from wait4, as /usr/bin/time -v reads it). One line on stdout: "<ms> <KiB>",
// or the program's exit status on stderr when it failed.
// usage: runwatch PROGRAM [ARG...]

#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: runwatch PROGRAM [ARG...]\n");
        return 2;
    }
    timespec start{}, end{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return 1;
    clock_gettime(CLOCK_MONOTONIC, &end);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "runwatch: %s ended with status %d\n", argv[1], status);
        return 1;
    }
    std::printf("%.2f %ld\n", (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6, usage.ru_maxrss);
    return 0;
}
