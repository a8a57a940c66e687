// SPDX-License-Identifier: GPL-3.0-or-later
// Usage: startup_probe PROGRAM [ARGS...]
//
// Prints "<ms> ms <kib> KiB": the time from exec to the first top-level window
// the program maps on $DISPLAY, and the program's peak resident memory.
//
// Meant for a private X server with no window manager (tools/bench-startup.sh),
// where nothing else maps windows and a map is not redirected or delayed.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kTimeoutMs = 30000;
// Lets the program finish its first paint and any timers it starts on showing,
// so the peak memory covers a window that is up, not one half built.
constexpr int kSettleMs = 300;
constexpr int kGraceMs = 2000;

double ms(const timespec &t) { return t.tv_sec * 1e3 + t.tv_nsec / 1e6; }

double nowMs() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return ms(t);
}

void sleepMs(int n) {
    timespec t{n / 1000, (n % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

// A window that carries no _NET_WM_PID, or has gone already, is counted: on a
// private server the program under test is the only client that maps windows.
bool belongsTo(Display *dpy, Atom netWmPid, Window window, pid_t pid) {
    Atom type;
    int format;
    unsigned long count, remaining;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(dpy, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &remaining, &data) != Success ||
        !data)
        return true;
    // Xlib hands 32-bit properties back as longs.
    bool mine = count != 1 || format != 32 || *reinterpret_cast<long *>(data) == pid;
    XFree(data);
    return mine;
}

// Reaps the program, killing it if SIGTERM is not enough, and returns its peak
// resident memory in KiB.
long stop(pid_t pid) {
    rusage usage{};
    kill(pid, SIGTERM);
    for (int waited = 0; waited < kGraceMs; waited += 10) {
        if (wait4(pid, nullptr, WNOHANG, &usage) == pid) return usage.ru_maxrss;
        sleepMs(10);
    }
    kill(pid, SIGKILL);
    wait4(pid, nullptr, 0, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "startup_probe: cannot open display \"%s\"\n", XDisplayName(nullptr));
        return 2;
    }
    // The default handler exits on BadWindow, which a short-lived window raises.
    XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);
    const Atom netWmPid = XInternAtom(dpy, "_NET_WM_PID", False);
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    // The selection must be in force before the program can map anything.
    XSync(dpy, False);

    // The child sends its clock reading just before exec, and errno if exec
    // fails; close-on-exec ends the pipe once the program is running.
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) return 2;
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        // Keep the program's output from costing terminal time in the figures.
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        timespec start;
        clock_gettime(CLOCK_MONOTONIC, &start);
        if (write(channel[1], &start, sizeof start) != sizeof start) _exit(127);
        execv(argv[1], argv + 1);
        const int error = errno;
        if (write(channel[1], &error, sizeof error) != sizeof error) _exit(127);
        _exit(127);
    }
    close(channel[1]);
    timespec start{};
    int error = 0;
    if (read(channel[0], &start, sizeof start) != sizeof start ||
        read(channel[0], &error, sizeof error) == sizeof error) {
        std::fprintf(stderr, "startup_probe: cannot run %s: %s\n", argv[1], std::strerror(error));
        waitpid(pid, nullptr, 0);
        return 1;
    }
    close(channel[0]);

    double firstMap = -1;
    const double deadline = nowMs() + kTimeoutMs;
    while (firstMap < 0) {
        while (firstMap < 0 && XPending(dpy)) {
            XEvent event;
            XNextEvent(dpy, &event);
            if (event.type == MapNotify && belongsTo(dpy, netWmPid, event.xmap.window, pid))
                firstMap = nowMs() - ms(start);
        }
        if (firstMap >= 0) break;
        siginfo_t info{};
        if (waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) {
            std::fprintf(stderr, "startup_probe: %s ended before it mapped a window\n", argv[1]);
            stop(pid);
            return 1;
        }
        if (nowMs() > deadline) {
            std::fprintf(stderr, "startup_probe: %s mapped no window in %d s\n", argv[1], kTimeoutMs / 1000);
            stop(pid);
            return 1;
        }
        // Wakes at once on an event; the timeout only bounds how late a crash is noticed.
        pollfd connection{ConnectionNumber(dpy), POLLIN, 0};
        poll(&connection, 1, 10);
    }

    sleepMs(kSettleMs);
    const long peakKib = stop(pid);
    XCloseDisplay(dpy);
    std::printf("%.1f ms %ld KiB\n", firstMap, peakKib);
    return 0;
}
