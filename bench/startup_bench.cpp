// Starts the program and the bare Qt skeleton alternately, each until its
// first painted frame, and reports the median wall time and peak resident
// memory of each and their ratios.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

struct Run {
    double ms;
    long maxRssKb;
};

static Run runOnce(const char *path)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(path, path, static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed (status %d)\n", path, status);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

template <class T> static T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM SKELETON [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    runOnce(argv[1]); // warm the file cache for both
    runOnce(argv[2]);
    std::vector<double> ratio, appMs, skelMs;
    std::vector<long> appRss, skelRss;
    for (int i = 0; i < runs; ++i) {
        const Run a = runOnce(argv[1]);
        const Run s = runOnce(argv[2]);
        appMs.push_back(a.ms);
        skelMs.push_back(s.ms);
        ratio.push_back(a.ms / s.ms);
        appRss.push_back(a.maxRssKb);
        skelRss.push_back(s.maxRssKb);
    }
    const double timeRatio = median(ratio);
    const double rssRatio = double(median(appRss)) / double(median(skelRss));
    std::printf("%-34s %12s %12s %8s %8s\n", "start-up (median of runs)", "Tervalo", "skeleton", "ratio", "target");
    std::printf("%-34s %9.1f ms %9.1f ms %8.2f %8s\n", "to first painted frame", median(appMs), median(skelMs),
                timeRatio, "<= 1.3");
    std::printf("%-34s %9ld KB %9ld KB %8.2f %8s\n", "peak resident memory", median(appRss), median(skelRss), rssRatio,
                "<= 1.2");
    return 0;
}
