// Median time per click of every handler, each on its worst case within the
// exercise's limits, on the real windows the program creates. Modal boxes,
// the result window and the save dialog are answered at once through the
// modal seam, so their display is not part of the figures.
//
// Usage: bench_handlers [NAME-PART]   only the rows whose name contains it
// TERVALO_BENCH_REPS=N                timed clicks per row (default 51)
#include "bench/BenchTiming.h"
#include "picture/GraphView.h"
#include "picture/PictureWindow.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/GridHistory.h"
#include "platform/ModalUi.h"
#include "representations/ULab_01.h"
#include "shell/UTervalo.h"
#include "spanning/SpanningTree.h"
#include "spanning/ULab_04.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace shell;
using namespace adjlist;
using namespace traversal;
using namespace representations;
using namespace spanning;

namespace {

constexpr double kTargetUs = 800.0; // one twentieth of a 60 Hz frame
constexpr int kWarmUp = 5;

// Answers every modal piece at once and counts what was asked.
class BenchModalUi : public platform::ModalUi {
public:
    int messages = 0;
    int errors = 0;
    int modals = 0;
    int saves = 0;
    QString lastError;
    QString savePath;

    void message(const QString &, const QString &) override { ++messages; }
    void error(const QString &, const QString &text) override
    {
        ++errors;
        lastError = text;
    }
    bool saveFile(platform::SaveDialog &dialog, QWidget *) override
    {
        ++saves;
        dialog.fileName = savePath;
        return true;
    }
    bool openFile(platform::OpenDialog &, QWidget *) override { return false; }
    int ask(const platform::Question &question, QWidget *) override { return question.escapeAnswer; }
    int execModal(QDialog *dialog) override
    {
        ++modals;
        dialog->hide();
        return QDialog::Rejected;
    }
    void reset()
    {
        messages = errors = modals = saves = 0;
        lastError.clear();
    }
};

BenchModalUi g_ui;

struct Row {
    QString name;
    double medianUs;
    QString note; // what went wrong with the worst case, if anything
    double targetUs;
};

std::vector<Row> g_rows;
// The target of the rows measured from now on: a handler's, or a frame's
// for what the picture window draws.
double g_targetUs = kTargetUs;
QString g_filter;
int g_reps = 51;

// Lets repaints and other queued work run between clicks, outside the timing.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Runs the action kWarmUp + g_reps times, `before` each run untimed, and
// records the median of the timed runs. `check` looks at the state after the
// last run and returns what is wrong with it, or nothing. `ready` says whether
// the action could be done as a student would (the button enabled and shown).
void measureAction(const QString &name, const std::function<void()> &action, const std::function<void()> &before,
                   const std::function<QString()> &check, const std::function<bool()> &ready)
{
    if (!g_filter.isEmpty() && !name.contains(g_filter, Qt::CaseInsensitive))
        return;
    std::vector<qint64> times;
    times.reserve(g_reps);
    QElapsedTimer timer;
    int errors = 0;
    bool clickable = true;
    for (int i = 0; i < kWarmUp + g_reps; ++i) {
        if (before)
            before();
        settle();
        clickable = clickable && (!ready || ready());
        g_ui.reset();
        timer.start();
        action();
        const qint64 ns = timer.nsecsElapsed();
        errors += g_ui.errors;
        if (i >= kWarmUp)
            times.push_back(ns);
        settle();
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    Row row{name, times[times.size() / 2] / 1000.0, QString(), g_targetUs};
    if (errors > 0)
        row.note = QStringLiteral("error box: ") + g_ui.lastError;
    else if (check)
        row.note = check();
    if (!clickable)
        row.note = QStringLiteral("button not clickable");
    g_rows.push_back(row);
}

// One click as a student makes it: the button's clicked signal runs the handler.
void measure(const QString &name, QAbstractButton *button, const std::function<void()> &before = {},
             const std::function<QString()> &check = {})
{
    measureAction(
        name, [button] { button->click(); }, before, check,
        [button] { return button->isEnabled() && button->isVisibleTo(button->window()); });
}

// ---- labs 2 to 4 -------------------------------------------------------------

constexpr int kVertices = 99;
constexpr int kEntries = 13;
using Lists = std::vector<std::vector<int>>; // [v] for v = 1..99, index 0 unused

// Depth-first: the walk goes 1, 2, ..., 99 in one chain, 99 deep. Every list
// first names the twelve vertices just before its own, all already in the
// result row, then the next vertex; the back walk reads every list in full
// again. Each visited test runs over the result row until it finds the text.
Lists depthFirstWorst()
{
    Lists lists(kVertices + 1);
    for (int v = 1; v <= kVertices; ++v) {
        std::vector<int> &l = lists[v];
        for (int u = v - 1; u >= 1 && int(l.size()) < kEntries - 1; --u)
            l.push_back(u);
        if (v < kVertices)
            l.push_back(v + 1);
        for (int u = v + 2; u <= kVertices && int(l.size()) < kEntries; ++u)
            l.push_back(u);
        for (int u = v - 13; u >= 1 && int(l.size()) < kEntries; --u)
            l.push_back(u);
    }
    return lists;
}

// Breadth-first: vertex 1 and its 13 successors each list 13 more vertices,
// so the gathered order reaches its 99-entry limit on the second level.
Lists breadthFirstWorst()
{
    Lists lists(kVertices + 1);
    for (int v = 1; v <= kVertices; ++v)
        for (int k = 1; k <= kEntries; ++k)
            lists[v].push_back((v - 1 + k) % kVertices + 1);
    return lists;
}

// Spanning tree: the widest levels the lists allow, 1, then 13 vertices
// (2 to 14), then the other 85 (15 to 99). Every level-two vertex has a tree
// parent and most have second parents on level one; the rest of every list
// names level-two siblings, so both passes have the most to scan and empty.
// Symmetric where the degree sum allows; 99 x 13 is odd, so a few entries
// are one-way.
Lists spanningWorst()
{
    Lists lists(kVertices + 1);
    auto has = [&](int a, int b) { return std::find(lists[a].begin(), lists[a].end(), b) != lists[a].end(); };
    auto edge = [&](int a, int b) {
        if (a == b || has(a, b) || int(lists[a].size()) >= kEntries || int(lists[b].size()) >= kEntries)
            return false;
        lists[a].push_back(b);
        lists[b].push_back(a);
        return true;
    };
    for (int w = 2; w <= 14; ++w)
        edge(1, w);
    for (int w = 15; w <= kVertices; ++w)
        edge(2 + (w - 15) % 13, w);
    // Second parents, spread over level two.
    for (int p = 2; p <= 14; ++p)
        for (int k = 0; int(lists[p].size()) < kEntries && k < 85; ++k)
            edge(p, 15 + ((p - 2) * 7 + 3 + k * 5) % 85);
    // Siblings on level two.
    for (int w = 15; w <= kVertices; ++w)
        for (int k = 1; int(lists[w].size()) < kEntries && k < 85; ++k)
            edge(w, 15 + (w - 15 + k) % 85);
    // One-way entries where the degree sum left a gap.
    for (int w = 15; w <= kVertices; ++w)
        for (int k = 1; int(lists[w].size()) < kEntries && k < 85; ++k) {
            const int u = 15 + (w - 15 + k) % 85;
            if (!has(w, u))
                lists[w].push_back(u);
        }
    return lists;
}

void fillGrid(TAdjListLab *lab, const Lists &lists)
{
    for (int v = 1; v <= kVertices; ++v) {
        lab->StrGrid1->setCell(0, v - 1, QString::number(v));
        for (int c = 1; c <= kEntries; ++c) {
            const std::vector<int> &l = lists[v];
            lab->StrGrid1->setCell(c, v - 1, c <= int(l.size()) ? QString::number(l[c - 1]) : QString());
        }
    }
}

QString checkFull(const Lists &lists)
{
    for (int v = 1; v <= kVertices; ++v)
        if (int(lists[v].size()) != kEntries)
            return QStringLiteral("list %1 holds %2 entries").arg(v).arg(lists[v].size());
    return {};
}

int resultCells()
{
    int n = 0;
    for (int c = 0; c < fLab02rez->StrGrid1->colCount(); ++c)
        if (!fLab02rez->StrGrid1->cell(c, 0).isEmpty())
            ++n;
    return n;
}

void benchAdjListLab(TAdjListLab *lab, QToolButton *launch, const QString &prefix, const Lists &worst,
                     const std::function<QString()> &checkResult, bool resultEmptiesCells)
{
    launch->click();
    lab->btnData->click(); // uncovers the grid
    settle();
    const QString shape = checkFull(worst);

    measure(prefix + QStringLiteral(" \"Introducere date\""), lab->btnData);
    fillGrid(lab, worst);
    measure(
        prefix + QStringLiteral(" \"Afisare rezultat  \""), lab->btnRez,
        [&] {
            if (resultEmptiesCells)
                fillGrid(lab, worst);
        },
        [&]() -> QString {
            if (!shape.isEmpty())
                return shape;
            if (g_ui.messages > 0)
                return QStringLiteral("refused with a message");
            return checkResult();
        });
    measure(prefix + QStringLiteral(" \" Curatire forma  \""), lab->btnClear, [&] { fillGrid(lab, worst); });
    fillGrid(lab, worst);
}

int filledListCells(TAdjListLab *lab)
{
    int n = 0;
    for (int r = 0; r < lab->StrGrid1->rowCount(); ++r)
        for (int c = 1; c < lab->StrGrid1->colCount(); ++c)
            n += !lab->StrGrid1->cell(c, r).isEmpty();
    return n;
}

// The largest step there is: every list cell of the 99 by 14 grid filled,
// then all of them emptied by " Curatire forma  ". Undo writes them back,
// redo empties them again, as Ctrl+Z and Ctrl+Y do.
void benchUndo(TAdjListLab *lab, const QString &prefix, const Lists &full)
{
    auto expectFilled = [lab](int cells) {
        return [lab, cells]() -> QString {
            const int n = filledListCells(lab);
            return n == cells ? QString() : QStringLiteral("%1 list cells filled").arg(n);
        };
    };
    measureAction(
        prefix + QStringLiteral(" undo \" Curatire forma  \""), [lab] { lab->History->undo(); },
        [&] {
            fillGrid(lab, full);
            lab->btnClear->click();
        },
        expectFilled(kVertices * kEntries), {});
    measureAction(
        prefix + QStringLiteral(" redo \" Curatire forma  \""), [lab] { lab->History->redo(); },
        [&] {
            fillGrid(lab, full);
            lab->btnClear->click();
            lab->History->undo();
        },
        expectFilled(0), {});
    fillGrid(lab, full);
}

// ---- the picture window ------------------------------------------------------

// With "Desenul grafului" open on lab 4's largest graph: a keystroke into a
// cell until the cell shows it (the picture follows once typing pauses), and
// the picture built, laid out and painted again after such a change.
void benchPicture()
{
    fLab04->btnData->click();
    fillGrid(fLab04, spanningWorst());
    fMain->sbDesen->click();
    picture::PictureWindow *pw = fMain->pictureWindow();
    pw->refresh();
    settle();
    platform::TStringGrid *grid = fLab04->StrGrid1;
    const QModelIndex cell = grid->gridModel()->index(50, 13);
    g_targetUs = 16000; // a frame at 60 Hz
    measureAction(
        QStringLiteral("Picture open: a key typed into lab 4's largest graph"),
        [grid] {
            QWidget *focus = QApplication::focusWidget();
            QWidget *target = focus && grid->isAncestorOf(focus) ? focus : grid;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
            QApplication::sendEvent(target, &press);
            grid->viewport()->repaint();
        },
        [grid, cell] {
            fMain->activateWindow();
            grid->setFocus();
            grid->setCurrentIndex(grid->gridModel()->index(50, 12));
            grid->setCurrentIndex(cell);
        },
        [grid] {
            return grid->cell(13, 50) == QLatin1String("7") ? QString() : QStringLiteral("the key did not land");
        },
        {});
    g_targetUs = 100000;
    measureAction(
        QStringLiteral("Picture: lab 4's largest graph drawn again after a change"),
        [pw] {
            pw->refresh();
            pw->view()->repaint();
        },
        [grid] {
            grid->setCell(13, 50, grid->cell(13, 50) == QLatin1String("7") ? QStringLiteral("8") : QStringLiteral("7"));
        },
        {}, {});
    g_targetUs = kTargetUs;
    pw->close();
}

// ---- lab 1 -------------------------------------------------------------------

constexpr int kLab1Size = 10;

// Arc k runs from vertex k to vertex k % 10 + 1: ten arcs, one in every row
// of the list, one mark pair in every incidence row.
void fillLab1Input(QRadioButton *method)
{
    TfLab01 *f = fLab01;
    for (int k = 1; k <= kLab1Size; ++k) {
        const int from = k;
        const int to = k % kLab1Size + 1;
        if (method == f->rbMatInc) {
            f->StrGrid1->setCell(from, k, QStringLiteral("-1"));
            f->StrGrid1->setCell(to, k, QStringLiteral("1"));
        } else if (method == f->rbMatAd) {
            f->StrGrid2->setCell(to, from, QStringLiteral("1"));
        } else {
            f->StrGrid3->setCell(1, from - 1, QString::number(to));
            f->StrGrid3->setCell(2, from - 1, QStringLiteral("0"));
        }
    }
}

bool inWorkView()
{
    return fLab01->Panel2->isVisibleTo(fLab01);
}

// Back to the counts, the method chosen, n = m = 10 typed.
void chooseMethod(QRadioButton *method)
{
    if (inWorkView())
        fLab01->BitBtn2->click();
    method->setChecked(true);
    fLab01->eVirf->setText(QString::number(kLab1Size));
    fLab01->eArc->setText(QString::number(kLab1Size));
}

QString expectWorkView()
{
    return inWorkView() ? QString() : QStringLiteral("work view not shown");
}

QString expectGridSize(platform::TStringGrid *grid, int cols, int rows)
{
    if (!grid->isVisibleTo(fLab01))
        return QStringLiteral("target grid hidden");
    if (grid->colCount() != cols || grid->rowCount() != rows)
        return QStringLiteral("target grid %1 x %2").arg(grid->colCount()).arg(grid->rowCount());
    return {};
}

void benchLab01(const QString &savePath)
{
    TfLab01 *f = fLab01;
    fMain->sbLab01->click();
    struct Method {
        QRadioButton *radio;
        QString name;
    };
    const Method methods[] = {{f->rbMatInc, QStringLiteral("incidence")},
                              {f->rbMatAd, QStringLiteral("adjacency")},
                              {f->rbListAd, QStringLiteral("list")}};
    for (const Method &m : methods) {
        const QString prefix = QStringLiteral("Lab 1 (%1)").arg(m.name);
        chooseMethod(m.radio);
        measure(
            prefix + QStringLiteral(" \"OK\""), f->BitBtn1, [&] { chooseMethod(m.radio); }, expectWorkView);
        if (!inWorkView())
            f->BitBtn1->click();
        fillLab1Input(m.radio);
        settle();

        const int n1 = kLab1Size + 1;
        measure(prefix + QStringLiteral(" \"Matricea de incidenta\""), f->btnMatInc, {},
                [&] { return expectGridSize(f->StrGrid1, n1, n1); });
        measure(prefix + QStringLiteral(" \"Matricea de adiacenta\""), f->btnMatAd, {},
                [&] { return expectGridSize(f->StrGrid2, n1, n1); });
        measure(prefix + QStringLiteral(" \"Lista de adiacenta\""), f->btnListAd, {},
                [&] { return expectGridSize(f->StrGrid3, n1, kLab1Size); });
        measure(prefix + QStringLiteral(" save"), f->spSave, {}, [&]() -> QString {
            if (g_ui.saves != 1)
                return QStringLiteral("no save dialog");
            QFile file(savePath);
            if (!file.open(QIODevice::ReadOnly) || file.readAll().count('\n') != kLab1Size)
                return QStringLiteral("file not written in full");
            return {};
        });
        // The same lines written straight to the file, to tell the handler's
        // own work from the file system's.
        measureAction(prefix + QStringLiteral(" save, file write alone"),
                      [&] { platform::saveLinesToFile(f->Mem, savePath); }, {}, {}, {});
        measure(prefix + QStringLiteral(" \"Din nou...\""), f->BitBtn2, [&] {
            if (!inWorkView())
                f->BitBtn1->click();
        });
    }
}

// ---- the main window's launch buttons -------------------------------------

void benchLaunchButtons()
{
    struct Launch {
        QToolButton *button;
        QToolButton *other;
        QString name;
    };
    const Launch launches[] = {{fMain->sbLab01, fMain->spLab04, QStringLiteral("Main: lab 1 button")},
                               {fMain->sbLab02, fMain->sbLab01, QStringLiteral("Main: lab 2 button")},
                               {fMain->sbLab03, fMain->sbLab01, QStringLiteral("Main: lab 3 button")},
                               {fMain->spLab04, fMain->sbLab01, QStringLiteral("Main: lab 4 button")}};
    for (const Launch &l : launches)
        measure(l.name, l.button, [&] { l.other->click(); });
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1)
        g_filter = QString::fromLocal8Bit(argv[1]);
    g_reps = bench::runsPerRow(g_reps);

    QTemporaryDir dir;
    g_ui.savePath = dir.filePath(QStringLiteral("graf.txt"));
    platform::Application::instance().setModalUi(&g_ui);
    createTervaloWindows();
    settle();

    benchLab01(g_ui.savePath);

    benchAdjListLab(
        fLab02, fMain->sbLab02, QStringLiteral("Lab 2"), depthFirstWorst(),
        [] {
            return resultCells() == kVertices ? QString() : QStringLiteral("%1 vertices visited").arg(resultCells());
        },
        false);
    benchUndo(fLab02, QStringLiteral("Lab 2"), depthFirstWorst());
    benchAdjListLab(
        fLab03, fMain->sbLab03, QStringLiteral("Lab 3"), breadthFirstWorst(),
        [] { return resultCells() == kVertices ? QString() : QStringLiteral("%1 vertices listed").arg(resultCells()); },
        false);
    benchAdjListLab(
        fLab04, fMain->spLab04, QStringLiteral("Lab 4"), spanningWorst(),
        [] {
            int reached = 0;
            for (int v : fLab04->VisitedList)
                reached += v != 0;
            return reached == kVertices ? QString() : QStringLiteral("%1 vertices reached").arg(reached);
        },
        true);

    benchLaunchButtons();
    benchPicture();

    destroyTervaloWindows();
    platform::Application::instance().setModalUi(nullptr);

    int width = 7;
    for (const Row &r : g_rows)
        width = std::max(width, int(r.name.size()));
    std::printf("%-*s %12s %10s  %s\n", width, "Handler", "median (us)", "target", "met");
    int met = 0;
    for (const Row &r : g_rows) {
        const bool ok = r.medianUs < r.targetUs;
        met += ok;
        std::printf(
            "%-*s %12.1f %10.0f  %s%s%s\n", width, qPrintable(r.name), r.medianUs, r.targetUs, ok ? "yes" : "NO",
            r.note.isEmpty() ? "" : "  (worst case not reached: ", r.note.isEmpty() ? "" : qPrintable(r.note + u')'));
    }
    std::printf("%d of %zu rows under their target; median of %d clicks after %d warm-up clicks each.\n", met,
                g_rows.size(), g_reps, kWarmUp);
    return 0;
}
