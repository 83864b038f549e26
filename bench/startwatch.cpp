// Starts a program and reports the milliseconds until its first top-level window is mapped,
// and, once it has had SETTLE_MS to draw, its peak resident memory in KiB (from wait4, as
// /usr/bin/time -v reads it). One line on stdout: "<ms> <KiB>".
// usage: startwatch SETTLE_MS PROGRAM [ARG...]   (on an X display with no other clients)

#include <X11/Xlib.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double Now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startwatch SETTLE_MS PROGRAM [ARG...]\n");
        return 2;
    }
    const int settle = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startwatch: no X display\n");
        return 2;
    }
    // Without a window manager a client's top-level windows are the root's children, so their
    // mapping shows up here.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = Now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror("startwatch: exec");
        _exit(127);
    }

    double mapped = -1;
    const int fd = ConnectionNumber(display);
    while (mapped < 0 && Now() - start < 20000) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                mapped = Now();
                break;
            }
        }
        if (mapped >= 0)
            break;
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, 100);
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "startwatch: %s ended before it showed a window\n", argv[2]);
            return 1;
        }
    }
    if (mapped < 0) {
        std::fprintf(stderr, "startwatch: no window within 20 s\n");
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return 1;
    }

    usleep(static_cast<useconds_t>(settle) * 1000);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    std::printf("%.2f %ld\n", mapped - start, usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
