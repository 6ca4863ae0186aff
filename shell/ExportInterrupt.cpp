/*
 * Turns SIGINT and SIGTERM into a flag that a running export polls. The handler only stores the
 * signal's number, and the callback from progress() answers false once it is set. The flag and the
 * former handlers are shared by the whole program, so two objects must not live at the same time.
 */
#include "shell/ExportInterrupt.h"

#include <QElapsedTimer>
#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace shell {

namespace {

volatile std::sig_atomic_t caught = 0;
struct sigaction formerInt, formerTerm;

void onSignal(int number)
{
    caught = number;
}

} // namespace

ExportInterrupt::ExportInterrupt() : m_terminal(isatty(STDERR_FILENO) == 1)
{
    caught = 0;
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &formerInt);
    sigaction(SIGTERM, &action, &formerTerm);
}

ExportInterrupt::~ExportInterrupt()
{
    clearLine();
    sigaction(SIGINT, &formerInt, nullptr);
    sigaction(SIGTERM, &formerTerm, nullptr);
}

int ExportInterrupt::signal() const
{
    return int(caught);
}

picture::StepProgress ExportInterrupt::progress()
{
    auto shown = std::make_shared<QElapsedTimer>();
    // The timer is invalid until the first call, so that step shows at once; the last one shows
    // even within 100 ms of the line before.
    return [this, shown](int done, int total) {
        // A few lines a second are enough for the eye, and cheap for a
        // slow terminal.
        if (m_terminal && (!shown->isValid() || shown->elapsed() >= 100 || done == total)) {
            shown->start();
            const QByteArray line = picture::stepCaption(done - 1, total).toUtf8();
            std::fprintf(stderr, "\r%s\033[K", line.constData());
            std::fflush(stderr);
            m_shown = true;
        }
        return caught == 0;
    };
}

void ExportInterrupt::clearLine()
{
    if (!m_shown)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    m_shown = false;
}

} // namespace shell
