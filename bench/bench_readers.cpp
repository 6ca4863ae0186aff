// Every reader of an outside file handed what never ends or never answers:
// /dev/zero, /dev/urandom and a FIFO (alone, and with a writer waiting on it),
// on each path of the command line that reads a file (a class's CSV, a file
// of a class folder, a names file, an exercise for its steps), and the
// reader itself in this process. Each run is the real program, timed from
// its fork to its exit, with its peak resident memory from wait4.
//
// bench_readers PROGRAM
#include "platform/BoundedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kTargetMs = 1000.0;
constexpr long kTargetKb = 100 * 1024;

struct Outcome {
    double ms = 0;
    long maxRssKb = 0;
    int status = -1;
};

// The program run in `folder` with no display; killed after 30 s, which
// shows as far over the target.
Outcome runProgram(const QByteArray &program, const QList<QByteArray> &arguments, const QString &folder)
{
    std::vector<char *> argv{const_cast<char *>(program.constData())};
    for (const QByteArray &a : arguments)
        argv.push_back(const_cast<char *>(a.constData()));
    argv.push_back(nullptr);
    const QByteArray dir = QFile::encodeName(folder);
    std::fflush(stdout);
    QElapsedTimer timer;
    timer.start();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(dir.constData()) != 0)
            ::_exit(127);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("HOME", dir.constData(), 1);
        ::setenv("XDG_STATE_HOME", (dir + "/state").constData(), 1);
        ::freopen("/dev/null", "w", stdout);
        ::freopen("/dev/null", "w", stderr);
        ::alarm(30);
        ::execv(program.constData(), argv.data());
        ::_exit(127);
    }
    Outcome outcome;
    int status = 0;
    rusage usage{};
    if (child > 0 && ::wait4(child, &status, 0, &usage) == child) {
        outcome.ms = timer.nsecsElapsed() / 1e6;
        outcome.maxRssKb = usage.ru_maxrss;
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return outcome;
}

void report(const char *path, const char *kind, const Outcome &o)
{
    const bool ok = o.ms <= kTargetMs && o.maxRssKb <= kTargetKb;
    std::printf("%-34s %-22s %8.1f ms %8.1f MB  status %d  %s\n", path, kind, o.ms, o.maxRssKb / 1024.0, o.status,
                ok ? "ok" : "OVER");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_readers PROGRAM\n");
        return 2;
    }
    // Absolute: each run starts in a folder of its own.
    const QByteArray program = QFile::encodeName(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    QTemporaryDir home;
    const QDir dir(home.path());
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
    const QString waited = dir.filePath(QStringLiteral("fifo-asteptat"));
    ::mkfifo(QFile::encodeName(waited).constData(), 0600);
    // A writer blocked on the FIFO until a reader opens it, streaming zeros.
    std::fflush(stdout);
    const pid_t writer = ::fork();
    if (writer == 0) {
        const int fd = ::open(QFile::encodeName(waited).constData(), O_WRONLY);
        static const char zeros[65536] = {};
        while (fd >= 0 && ::write(fd, zeros, sizeof zeros) > 0) {
        }
        ::_exit(0);
    }
    std::printf("Readers of outside files: time to the answer and peak resident memory "
                "(targets %.0f ms, %ld MB)\n",
                kTargetMs, kTargetKb / 1024);
    const QList<std::pair<const char *, QString>> kinds = {
        {"/dev/zero", QStringLiteral("/dev/zero")},
        {"/dev/urandom", QStringLiteral("/dev/urandom")},
        {"FIFO", fifo},
        {"FIFO, a writer waiting", waited},
    };
    for (const auto &[kind, path] : kinds) {
        const QByteArray p = QFile::encodeName(path);
        const QString folder = dir.filePath(QStringLiteral("clasa-%1").arg(qHash(path)));
        dir.mkpath(folder);
        QFile::link(path, folder + QStringLiteral("/Ana.tervalo"));
        const QByteArray f = QFile::encodeName(folder);
        report("--verifica CSV", kind, runProgram(program, {"--verifica", p}, home.path()));
        report("--verifica folder (a link in it)", kind, runProgram(program, {"--verifica", f}, home.path()));
        report("--studenti", kind,
               runProgram(program, {"--fise", "f.pdf", "--lucrarea", "2", "--studenti", p}, home.path()));
        report("--pasi", kind, runProgram(program, {"--pasi", "p.pdf", p}, home.path()));

        // The reader alone, as the windows call it ("Deschidere...", the
        // sheets' names, "Verificarea clasei...").
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        QElapsedTimer timer;
        timer.start();
        const platform::BoundedRead read = platform::readBoundedFile(path, 16 * 1024 * 1024);
        Outcome inProcess;
        inProcess.ms = timer.nsecsElapsed() / 1e6;
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        inProcess.maxRssKb = after.ru_maxrss;
        inProcess.status = read.ok() ? 0 : 1;
        report("the reader, in this process", kind, inProcess);
    }
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    return 0;
}
