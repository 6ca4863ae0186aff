// Starts the program and the bare Qt skeleton alternately, each until its
// first painted frame, and reports the median time to that frame and the
// peak resident memory of each, and their ratios.
//
//   bench_startup [--x11] [--callgrind] [--texts TEXTS] PROGRAM SKELETON [RUNS]
//
// --x11 starts an Xvfb of its own (1366x768) and runs both on it through
// xcb, as on a student's desktop; otherwise they run on QT_QPA_PLATFORM
// (offscreen by default). --callgrind also runs each once under valgrind's
// callgrind and reports the instructions the main process executed, a
// count that the machine's load does not move. --texts adds a third
// program to both: the skeleton showing the program's texts in its fonts,
// the part of the start that any program with these windows pays.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Run {
    double frameMs; // from the fork to the first painted frame
    long maxRssKb;
};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

void removeFolder(const std::string &dir)
{
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *entry = readdir(d)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                unlink((dir + "/" + name).c_str());
        }
        closedir(d);
    }
    rmdir(dir.c_str());
}

// The Xvfb and the runtime folder that the bench made, ended on every way
// out.
pid_t xvfbPid = 0;
std::string runtimeFolder;

void stopXvfb()
{
    if (xvfbPid > 0) {
        kill(xvfbPid, SIGTERM);
        waitpid(xvfbPid, nullptr, 0);
        xvfbPid = 0;
    }
}

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "bench_startup: %s\n", message.c_str());
    stopXvfb();
    if (!runtimeFolder.empty())
        removeFolder(runtimeFolder);
    std::exit(1);
}

// Runs argv to its end with its standard output in a pipe; returns that
// output, the exit status and the resource usage.
struct Finished {
    std::string output;
    int status = 0;
    rusage usage{};
    pid_t pid = 0;
};

Finished runToEnd(const std::vector<std::string> &args, long long *forkedAtNs = nullptr, bool quiet = false)
{
    int out[2];
    if (pipe(out) != 0)
        fail("pipe failed");
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    if (forkedAtNs)
        *forkedAtNs = monotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        if (quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
        }
        close(out[0]);
        close(out[1]);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    Finished f;
    f.pid = pid;
    char buffer[4096];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            f.output.append(buffer, size_t(n));
    close(out[0]);
    while (wait4(pid, &f.status, 0, &f.usage) < 0 && errno == EINTR) {
    }
    return f;
}

bool succeeded(const Finished &f)
{
    return WIFEXITED(f.status) && WEXITSTATUS(f.status) == 0;
}

Run runOnce(const std::string &path)
{
    long long forkedAt = 0;
    const Finished f = runToEnd({path}, &forkedAt);
    const auto at = f.output.find("first-frame ");
    if (!succeeded(f) || at == std::string::npos)
        fail(path + " failed (status " + std::to_string(f.status) + ")");
    const long long frameAt = std::atoll(f.output.c_str() + at + 12);
    return {double(frameAt - forkedAt) / 1e6, f.usage.ru_maxrss};
}

template <class T> T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool onPath(const char *tool)
{
    const char *path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const std::string file = dirs.substr(start, end - start) + "/" + tool;
        if (access(file.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// An Xvfb on a display it picks itself (-displayfd), ended with the bench.
class Xvfb {
public:
    void start()
    {
        int fds[2];
        if (pipe(fds) != 0)
            fail("pipe failed");
        xvfbPid = fork();
        if (xvfbPid == 0) {
            close(fds[0]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1366x768x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
            fail("Xvfb did not start (is it installed? scripts/install-deps.sh installs it)");
        m_display = ":" + number;
    }
    ~Xvfb() { stopXvfb(); }
    const std::string &display() const { return m_display; }

private:
    std::string m_display;
};

// The instructions that the main process executed, from callgrind's output
// for it; processes that it forks write files of their own.
std::optional<long long> callgrindInstructions(const std::string &program, const std::string &dir)
{
    const std::string pattern = dir + "/callgrind.%p";
    const Finished f =
        runToEnd({"valgrind", "--tool=callgrind", "--callgrind-out-file=" + pattern, program}, nullptr, true);
    if (!succeeded(f) || f.output.find("first-frame ") == std::string::npos)
        return std::nullopt;
    std::ifstream in(dir + "/callgrind." + std::to_string(f.pid));
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("summary: ", 0) == 0 || line.rfind("totals: ", 0) == 0)
            return std::atoll(line.c_str() + line.find(' ') + 1);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    bool x11 = false, callgrind = false;
    std::string texts;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--x11")
            x11 = true;
        else if (arg == "--callgrind")
            callgrind = true;
        else if (arg == "--texts" && i + 1 < argc)
            texts = argv[++i];
        else
            positional.push_back(arg);
    }
    if (positional.size() < 2) {
        std::fprintf(stderr, "usage: %s [--x11] [--callgrind] [--texts TEXTS] PROGRAM SKELETON [RUNS]\n", argv[0]);
        return 2;
    }
    const std::string program = positional[0], skeleton = positional[1];
    const int runs = positional.size() > 2 ? std::max(1, std::atoi(positional[2].c_str())) : 21;

    // Qt wants a private runtime folder and says so on every start without one.
    char runtimeTemplate[] = "/tmp/bench_startup_runtime.XXXXXX";
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        if (const char *dir = mkdtemp(runtimeTemplate)) {
            runtimeFolder = dir;
            setenv("XDG_RUNTIME_DIR", dir, 1);
        }
    }

    Xvfb xvfb;
    std::string where;
    if (x11) {
        xvfb.start();
        setenv("DISPLAY", xvfb.display().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        where = "xcb on Xvfb, 1366x768";
    } else {
        setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
        where = getenv("QT_QPA_PLATFORM");
    }

    std::vector<std::string> programs{program, skeleton};
    if (!texts.empty())
        programs.push_back(texts);
    for (const std::string &p : programs)
        runOnce(p); // warm the file cache for each
    // Alternately, so that a busy spell of the machine falls on each alike.
    std::vector<std::vector<double>> ms(programs.size()), ratio(programs.size());
    std::vector<std::vector<long>> rss(programs.size());
    for (int i = 0; i < runs; ++i) {
        std::vector<Run> run;
        for (const std::string &p : programs)
            run.push_back(runOnce(p));
        for (size_t k = 0; k < programs.size(); ++k) {
            ms[k].push_back(run[k].frameMs);
            rss[k].push_back(run[k].maxRssKb);
            ratio[k].push_back(run[k].frameMs / run[1].frameMs);
        }
    }
    std::printf("start-up (%s; median of %d runs each)\n", where.c_str(), runs);
    std::printf("%-34s %12s %12s %8s %8s\n", "", "Tervalo", "skeleton", "ratio", "target");
    std::printf("%-34s %9.1f ms %9.1f ms %8.2f %8s\n", "to first painted frame", median(ms[0]), median(ms[1]),
                median(ratio[0]), "<= 1.2");
    std::printf("%-34s %9ld KB %9ld KB %8.2f %8s\n", "peak resident memory", median(rss[0]), median(rss[1]),
                double(median(rss[0])) / double(median(rss[1])), "<= 1.2");
    if (!texts.empty()) {
        std::printf("%-34s %9.1f ms %12s %8.2f\n", "  skeleton with the program's texts", median(ms[2]), "",
                    median(ratio[2]));
        // The target that any program with these windows and texts can be
        // held to: Tervalo against that skeleton, pair by pair.
        std::vector<double> againstTexts;
        for (int i = 0; i < runs; ++i)
            againstTexts.push_back(ms[0][size_t(i)] / ms[2][size_t(i)]);
        std::printf("%-34s %9.1f ms %9.1f ms %8.2f %8s\n", "Tervalo against the texts skeleton", median(ms[0]),
                    median(ms[2]), median(againstTexts), "<= 1.1");
    }
    std::fflush(stdout);

    int status = 0;
    if (callgrind && !onPath("valgrind")) {
        std::printf("%-34s valgrind is not installed\n", "instructions (callgrind)");
    } else if (callgrind) {
        char dirTemplate[] = "/tmp/bench_startup.XXXXXX";
        const char *dir = mkdtemp(dirTemplate);
        if (!dir)
            fail("no temporary folder");
        setenv("TERVALO_BENCH_LIMIT_MS", "600000", 1);
        std::vector<long long> counts;
        for (const std::string &p : programs) {
            const auto count = callgrindInstructions(p, dir);
            if (!count) {
                std::fprintf(stderr, "bench_startup: %s failed under callgrind\n", p.c_str());
                status = 1;
                break;
            }
            counts.push_back(*count);
        }
        removeFolder(dir);
        if (counts.size() == programs.size()) {
            std::printf("%-34s %10.1f M %10.1f M %8.2f %8s\n", "instructions (callgrind)", double(counts[0]) / 1e6,
                        double(counts[1]) / 1e6, double(counts[0]) / double(counts[1]), "<= 1.5");
            if (!texts.empty()) {
                std::printf("%-34s %10.1f M %12s %8.2f\n", "  skeleton with the program's texts",
                            double(counts[2]) / 1e6, "", double(counts[2]) / double(counts[1]));
                std::printf("%-34s %10.1f M %10.1f M %8.2f %8s\n", "Tervalo against the texts skeleton",
                            double(counts[0]) / 1e6, double(counts[2]) / 1e6, double(counts[0]) / double(counts[2]),
                            "<= 1.2");
            }
        }
    }
    if (!runtimeFolder.empty())
        removeFolder(runtimeFolder);
    return status;
}
