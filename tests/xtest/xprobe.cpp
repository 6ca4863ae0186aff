// The real program for the X-server tests: the windows createTervaloWindows
// builds, with the real modal boxes, on whatever display DISPLAY names. It
// reads requests on stdin, one a line, and answers each with one line on
// stdout, "ok ..." or "fail ..."; it never acts on the windows, the keys and
// clicks come from the X server. Widgets are named by a path of object
// names from a window or form: "fLab02/StrGrid1".
//
//   geometry PATH                 the widget's rectangle on the screen
//   frame PATH                    its window's rectangle with the frame
//   at X Y                        the widget at that point of the screen and
//                                 its parents' names, "ok btnData fLab04 ..."
//   front any                     the name of the lab window in front
//   cell PATH COL ROW             a grid cell's text, after "ok "
//   row PATH ROW                  a grid row's texts up to the first empty one
//   text PATH                     a label's, an edit's or a button's text
//   visible PATH                  "ok 1" or "ok 0"
//   scroll PATH                   a scroll area's ranges, "ok H V": 0 where
//                                 it does not scroll that way
//   focus PATH                    the focus widget's name and class (any PATH)
//   prepare PATH COL ROW          makes the cell current and empty
//   wait-current PATH COL ROW     until the grid's current cell is there
//   wait-visible PATH / wait-hidden PATH / wait-focus PATH
//   screenshot FILE               the whole screen as the X server shows it
//   contrast PATH FILE            the screen saved to FILE, and each text of
//                                 the window PATH that it shows measured
//                                 against its ground: "ok MEASURED", or
//                                 "fail MEASURED" and the faint ones, " | "
//   desktop any                   the window colour of the palette the
//                                 desktop gave before the program set its own
//   look NAME                     the "Tema" menu's choice, as chosen there:
//                                 actTemaClasica, actTemaIntunecata, ...
//   last-commit any               the text an input method last committed
//                                 (to any widget), then forgets it
//
// TERVALO_XPROBE_DESKTOP=kde-dark hands the program KDE's dark palette at
// start, as KDE's platform theme would: Debian has no Qt 6 one to run here.
// Waits end with "fail" after ten seconds. Files named on its command line
// open as the program opens them, after the offer of work a crash left.
// Closing the main window ends it as it ends the program. Test-only: never
// installed.
#include "platform/StringGrid.h"
#include "shell/CommandLine.h"
#include "shell/UTervalo.h"
#include "support/TextContrast.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

QWidget *findWidget(const QString &path)
{
    const QStringList names = path.split(u'/');
    QWidget *widget = nullptr;
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == names.first())
            widget = w;
    for (int i = 1; widget && i < names.size(); ++i)
        widget = widget->findChild<QWidget *>(names[i]);
    return widget;
}

void reply(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QPixmap screenPicture()
{
    return QGuiApplication::primaryScreen()->grabWindow(0);
}

class Probe : public QObject {
public:
    explicit Probe(const QColor &desktopWindow)
        : m_desktopWindow(desktopWindow), m_stdin(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&m_stdin, &QSocketNotifier::activated, this, &Probe::readInput);
        qApp->installEventFilter(this);
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, &Probe::poll);
    }

protected:
    // Sees the text an input method commits before any widget's filter.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::InputMethod) {
            const QString text = static_cast<QInputMethodEvent *>(event)->commitString();
            if (!text.isEmpty())
                m_lastCommit = text;
        }
        return QObject::eventFilter(object, event);
    }

private:
    void readInput()
    {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            // The test has gone: end, modal loops and all.
            m_stdin.setEnabled(false);
            std::_Exit(0);
        }
        m_pending.append(buffer, int(n));
        runPending();
    }

    void runPending()
    {
        while (!m_waiting) {
            const int end = m_pending.indexOf('\n');
            if (end < 0)
                return;
            const QString line = QString::fromUtf8(m_pending.left(end));
            m_pending.remove(0, end + 1);
            run(line.split(u' ', Qt::SkipEmptyParts));
        }
    }

    void run(const QStringList &words)
    {
        if (words.size() < 2) {
            reply(QStringLiteral("fail request"));
            return;
        }
        const QString &request = words[0];
        if (request == u"last-commit") {
            reply(QStringLiteral("ok ") + m_lastCommit);
            m_lastCommit.clear();
            return;
        }
        if (request == u"at") {
            QStringList names;
            // Screen pixels, as the X server counts them, whatever Qt's scale.
            const qreal ratio = qApp->devicePixelRatio();
            const QPoint at = (QPointF(words[1].toInt(), words.value(2).toInt()) / ratio).toPoint();
            for (QWidget *w = QApplication::widgetAt(at); w; w = w->parentWidget())
                names << (w->objectName().isEmpty() ? QStringLiteral("-") : w->objectName());
            reply(QStringLiteral("ok ") + names.join(u' '));
            return;
        }
        if (request == u"desktop") {
            reply(QStringLiteral("ok ") + m_desktopWindow.name());
            return;
        }
        if (request == u"look") {
            auto *action = shell::fMain->findChild<QAction *>(words[1]);
            if (action)
                action->trigger();
            reply(QLatin1String(action ? "ok" : "fail no look"));
            return;
        }
        if (request == u"front") {
            QMdiSubWindow *front = shell::fMain->ClientArea->activeSubWindow();
            reply(QStringLiteral("ok ") + (front ? front->widget()->objectName() : QStringLiteral("none")));
            return;
        }
        QWidget *widget = request == u"screenshot" ? nullptr : findWidget(words[1]);
        if (request != u"screenshot" && !widget) {
            reply(QStringLiteral("fail no widget ") + words[1]);
            return;
        }
        auto *grid = qobject_cast<platform::TStringGrid *>(widget);
        const int col = words.value(2).toInt();
        const int row = words.value(3).toInt();
        if (request == u"geometry" || request == u"frame") {
            const QRect logical = request == u"frame" ? widget->window()->frameGeometry()
                                                      : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
            // In screen pixels, as xdotool and the X server count them.
            const qreal ratio = widget->devicePixelRatioF();
            const QRect r((QPointF(logical.topLeft()) * ratio).toPoint(), (QSizeF(logical.size()) * ratio).toSize());
            reply(QStringLiteral("ok %1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()));
        } else if (request == u"cell" && grid) {
            reply(QStringLiteral("ok ") + grid->cell(col, row));
        } else if (request == u"row" && grid) {
            QStringList cells;
            for (int c = 0; c < grid->colCount() && !grid->cell(c, col).isEmpty(); ++c)
                cells << grid->cell(c, col);
            reply(QStringLiteral("ok ") + cells.join(u' '));
        } else if (request == u"text") {
            if (auto *label = qobject_cast<QLabel *>(widget))
                reply(QStringLiteral("ok ") + label->text());
            else if (auto *edit = qobject_cast<QLineEdit *>(widget))
                reply(QStringLiteral("ok ") + edit->text());
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                reply(QStringLiteral("ok ") + button->text());
            else
                reply(QStringLiteral("fail no text ") + words[1]);
        } else if (request == u"scroll") {
            auto *area = qobject_cast<QAbstractScrollArea *>(widget);
            if (area)
                reply(QStringLiteral("ok %1 %2")
                          .arg(area->horizontalScrollBar()->maximum())
                          .arg(area->verticalScrollBar()->maximum()));
            else
                reply(QStringLiteral("fail no scroll area ") + words[1]);
        } else if (request == u"visible") {
            reply(QLatin1String(widget->isVisible() ? "ok 1" : "ok 0"));
        } else if (request == u"focus") {
            QWidget *focus = QApplication::focusWidget();
            reply(QStringLiteral("ok ") +
                  (focus ? focus->objectName() + u' ' + focus->metaObject()->className() : QStringLiteral("none")));
        } else if (request == u"prepare" && grid) {
            grid->setCell(col, row, QString());
            grid->setCurrentIndex(grid->gridModel()->index(row, col));
            reply(QStringLiteral("ok"));
        } else if (request == u"wait-current" && grid) {
            waitFor([grid, col, row] { return grid->currentIndex() == grid->gridModel()->index(row, col); });
        } else if (request == u"wait-visible") {
            waitFor([widget] { return widget->isVisible(); });
        } else if (request == u"wait-hidden") {
            waitFor([widget] { return !widget->isVisible(); });
        } else if (request == u"wait-focus") {
            waitFor([widget] {
                QWidget *focus = QApplication::focusWidget();
                return focus && (focus == widget || widget->isAncestorOf(focus));
            });
        } else if (request == u"screenshot") {
            const bool saved = screenPicture().save(words[1]);
            reply(QLatin1String(saved ? "ok" : "fail cannot save"));
        } else if (request == u"contrast") {
            measureContrast(widget->window(), words.value(2));
        } else {
            reply(QStringLiteral("fail request ") + words.join(u' '));
        }
    }

    // The texts of `window` on the X server's picture of the screen, measured
    // as the offscreen looks test measures a window's own grab.
    void measureContrast(QWidget *window, const QString &file)
    {
        // Painted first: what the last request changed (a look, a lab in
        // front) is then on the screen, as the X server orders its requests.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QImage screen = screenPicture().toImage();
        screen.setDevicePixelRatio(window->devicePixelRatioF());
        // Little compression: a hundred of them are saved in a run.
        if (!screen.save(file, "PNG", 90)) {
            reply(QStringLiteral("fail cannot save ") + file);
            return;
        }
        int measured = 0;
        const QStringList faint = faintTexts({shootOnScreen(window->objectName(), window, screen)}, measured);
        reply((faint.isEmpty() ? QStringLiteral("ok %1") : QStringLiteral("fail %1 ")).arg(measured) +
              faint.join(QStringLiteral(" | ")));
    }

    void waitFor(std::function<bool()> condition)
    {
        m_condition = std::move(condition);
        m_deadline = QDeadlineTimer(10000);
        m_waiting = true;
        poll();
        if (m_waiting)
            m_poll.start();
    }

    void poll()
    {
        const bool met = m_condition();
        if (!met && !m_deadline.hasExpired())
            return;
        m_poll.stop();
        m_waiting = false;
        reply(QLatin1String(met ? "ok" : "fail timed out"));
        runPending();
    }

    QColor m_desktopWindow;
    QSocketNotifier m_stdin;
    QByteArray m_pending;
    QTimer m_poll;
    bool m_waiting = false;
    std::function<bool()> m_condition;
    QDeadlineTimer m_deadline;
    QString m_lastCommit;
};

} // namespace

int main(int argc, char **argv)
{
    // As the program takes them: files to open once the windows are up.
    const shell::CommandLine commandLine(shell::argumentList(argc, argv));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tervalo"));
    if (qEnvironmentVariable("TERVALO_XPROBE_DESKTOP") == u"kde-dark")
        QApplication::setPalette(kdeDark());
    const QColor desktopWindow = QApplication::palette().color(QPalette::Window);
    shell::createTervaloWindows();
    Probe probe(desktopWindow);
    reply(QStringLiteral("ok ready"));
    // In the event loop, so that requests are answered while a box it shows
    // waits for the student.
    QTimer::singleShot(0, [&commandLine] { shell::startTervalo(commandLine.files()); });
    const int status = QApplication::exec();
    shell::destroyTervaloWindows();
    return status;
}
