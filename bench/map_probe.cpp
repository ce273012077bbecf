// SPDX-License-Identifier: PolyForm-Noncommercial-1.0.0
// Starts one program on the X display and measures it for bench/startup.sh:
// the time from exec until its first top-level window is mapped, its
// resident memory a second after exec, and the CPU it uses over the idle
// seconds after that, then again with its window unmapped; then ends it.
// It prints one line:
//   map_ms=83.4 map_cpu_ms=30.2 rss_kb=51234 cpu_ticks=2 cpu_pct=0.020 run_pct=0.0213
//   unmapped_cpu_pct=0.000 unmapped_run_pct=0.0011
// map_cpu_ms is the CPU time the program took to get there, which a busy
// machine does not stretch as it does map_ms. cpu_pct comes from
// utime+stime in /proc/PID/stat, in whole clock ticks; run_pct and
// map_cpu_ms from the threads' scheduler run times, in nanoseconds.
//
// The map is learnt from the X server's own notice, with the probe blocked
// on its connection meanwhile, so that measuring takes no CPU away from the
// program measured. It runs no window manager: it gives the window the
// keyboard focus itself, as a click would on a desktop.
//
//   bench_map_probe [--rss-after MS] [--idle SECONDS] -- PROGRAM [ARGUMENTS]

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr milliseconds kMapTimeout{20000};

struct Options {
    milliseconds rssAfter{1000};
    int idleSeconds = 10;
    char** command = nullptr;
};

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "bench_map_probe: %s\n", message.c_str());
    std::exit(1);
}

Options parseOptions(int argc, char** argv)
{
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (i + 1 >= argc)
            fail("usage: bench_map_probe [--rss-after MS] [--idle SECONDS] -- PROGRAM [ARGUMENTS]");
        if (std::strcmp(argv[i], "--rss-after") == 0)
            options.rssAfter = milliseconds(std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--idle") == 0)
            options.idleSeconds = std::max(1, std::atoi(argv[++i]));
        else
            fail(std::string("unknown option ") + argv[i]);
    }
    if (i + 1 >= argc)
        fail("no program to start after --");
    options.command = argv + i + 1;
    return options;
}

std::string procFile(pid_t pid, const char* name)
{
    return "/proc/" + std::to_string(pid) + "/" + name;
}

long residentKb(pid_t pid)
{
    std::ifstream status(procFile(pid, "status"));
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

// utime + stime of the whole process, every thread included, in ticks.
long cpuTicks(pid_t pid)
{
    std::ifstream stat(procFile(pid, "stat"));
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name may hold blanks and parentheses; fields are counted
    // from the last ')', which ends it: state is field 3, utime 14, stime 15.
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    long utime = -1;
    long stime = -1;
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14)
            utime = std::atol(field.c_str());
        else if (number == 15)
            stime = std::atol(field.c_str());
    }
    return utime < 0 || stime < 0 ? -1 : utime + stime;
}

// Run time of the living threads in nanoseconds, or -1 where the kernel
// keeps no scheduler statistics.
long long runNanoseconds(pid_t pid)
{
    long long total = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(procFile(pid, "task"), error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long ns = 0;
        if (!(schedstat >> ns))
            return -1;
        total += ns;
    }
    return error ? -1 : total;
}

bool selectRootMaps(xcb_connection_t* x, xcb_window_t root, bool on)
{
    const uint32_t mask = on ? XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY : 0;
    xcb_generic_error_t* error =
        xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));
    std::free(error);
    return error == nullptr;
}

// The first top-level window the server maps, or nothing if the program
// ends or the time runs out first; *ended tells the former.
std::optional<xcb_window_t> waitForMap(xcb_connection_t* x, pid_t pid, Clock::time_point deadline,
                                       bool* ended)
{
    const int fd = xcb_get_file_descriptor(x);
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            std::optional<xcb_window_t> mapped;
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                // Menus and tooltips bypass window management; they are not the window.
                if (!map->override_redirect)
                    mapped = map->window;
            }
            std::free(event);
            if (mapped)
                return mapped;
        }
        if (xcb_connection_has_error(x))
            return std::nullopt;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            *ended = true;
            return std::nullopt;
        }
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return std::nullopt;
        // Woken by the server's notice; the time limit only serves to notice
        // a program that dies before it shows a window.
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, static_cast<int>(std::min<long long>(left, 200)));
    }
}

struct IdleUse {
    long ticks = 0;
    double cpuPct = 0; // from the tick counts
    double runPct = 0; // from the scheduler's run times; -1 where unknown
};

// What the program uses while nothing happens to it for that long; nothing
// when it ended meanwhile.
std::optional<IdleUse> idleUse(pid_t pid, int seconds)
{
    const long ticksBefore = cpuTicks(pid);
    const long long nsBefore = runNanoseconds(pid);
    const auto start = Clock::now();
    std::this_thread::sleep_until(start + std::chrono::seconds(seconds));
    const long ticksAfter = cpuTicks(pid);
    const long long nsAfter = runNanoseconds(pid);
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    if (ticksBefore < 0 || ticksAfter < 0)
        return std::nullopt;
    IdleUse use;
    use.ticks = ticksAfter - ticksBefore;
    use.cpuPct = 100.0 * static_cast<double>(use.ticks) / static_cast<double>(sysconf(_SC_CLK_TCK)) / elapsed;
    use.runPct =
        nsBefore < 0 || nsAfter < 0 ? -1.0 : 100.0 * static_cast<double>(nsAfter - nsBefore) / 1e9 / elapsed;
    return use;
}

void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    const auto deadline = Clock::now() + milliseconds(5000);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return;
        }
        std::this_thread::sleep_for(milliseconds(20));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);

    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x))
        fail("cannot connect to the X display; is DISPLAY set?");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    if (!selectRootMaps(x, root, true))
        fail("cannot watch the root window for maps");
    // The program must not inherit our connection.
    fcntl(xcb_get_file_descriptor(x), F_SETFD, FD_CLOEXEC);

    // The program's own output is not ours to print; its errors are.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    const auto started = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, options.command[0], &actions, nullptr, options.command, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        fail(std::string("cannot start ") + options.command[0] + ": " + std::strerror(spawned));

    bool ended = false;
    const auto window = waitForMap(x, pid, started + kMapTimeout, &ended);
    const auto mapped = Clock::now();
    const long long nsToMap = runNanoseconds(pid);
    if (!window) {
        if (!ended)
            endProgram(pid);
        fail(std::string(options.command[0]) +
             (ended ? " ended before it showed a window" : " showed no window in time"));
    }
    selectRootMaps(x, root, false);
    std::free(xcb_request_check(
        x, xcb_set_input_focus_checked(x, XCB_INPUT_FOCUS_POINTER_ROOT, *window, XCB_CURRENT_TIME)));

    std::this_thread::sleep_until(std::max(mapped, started + options.rssAfter));
    const long rss = residentKb(pid);
    const auto shown = idleUse(pid, options.idleSeconds);

    // A window manager would unmap a minimised window; Xvfb has none, so
    // the probe unmaps it itself, gives the program a moment to notice,
    // and measures again.
    std::free(xcb_request_check(x, xcb_unmap_window_checked(x, *window)));
    xcb_disconnect(x);
    std::this_thread::sleep_for(milliseconds(500));
    const auto unmapped = idleUse(pid, options.idleSeconds);
    endProgram(pid);

    if (rss < 0 || !shown || !unmapped)
        fail(std::string(options.command[0]) + " ended while it was measured");
    const double mapMs = std::chrono::duration<double, std::milli>(mapped - started).count();
    std::printf("map_ms=%.1f map_cpu_ms=%.1f rss_kb=%ld cpu_ticks=%ld cpu_pct=%.3f run_pct=%.4f "
                "unmapped_cpu_pct=%.3f unmapped_run_pct=%.4f\n",
                mapMs, static_cast<double>(nsToMap) / 1e6, rss, shown->ticks, shown->cpuPct, shown->runPct,
                unmapped->cpuPct, unmapped->runPct);
    return 0;
}
