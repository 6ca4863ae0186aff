// The lab report: the PDF of the exercise in front, read back as text with
// pdftotext and compared with what the exercise windows show; its pages; a
// failed save; the print dialog through the modal seam.
#include "adjlist/AdjListLab.h"
#include "adjlist/Prediction.h"
#include "picture/GraphvizLayout.h"
#include "picture/PictureWindow.h"
#include "platform/Application.h"
#include "report/LabReport.h"
#include "report/ReportDialog.h"
#include "representations/ULab_01.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/TestSupport.h"
#include "traversal/TraversalSteps.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

using namespace representations;
using namespace traversal;
using namespace spanning;
using adjlist::TAdjListLab;
using report::ReportDialog;
using shell::fMain;

// Drives the exercise windows as a student would and checks the report they produce. A typical
// test fills an exercise, scripts the answers to the report dialog, queues a path for the save
// dialog, presses the report button and then reads the finished PDF back through the command line
// tools pdftotext and pdfinfo. What it expects is mostly taken from the windows' own grids and
// labels just before the report, so reading them has to come at the right moment of the run. The
// answers must be in place before the button is pressed, because the dialogs are answered while
// that click is still being handled. Other tests build a report directly, without the dialog, to
// compare its picture or to check the table layout. The session and the temporary directory are
// new for each test, while the reporter is one shared object that has to be reset by hand.
class TestReport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pdfHoldsTheExercise_data();
    void pdfHoldsTheExercise();
    void largestInputSpansPages();
    void stepsReplayToTheirStates_data();
    void stepsReplayToTheirStates();
    void wideCellsWrapInTheirColumn_data();
    void wideCellsWrapInTheirColumn();
    void noInputSaysSo();
    void failedSaveLeavesNoFile();
    void dialogWorksByKeys();
    void nameKeptForTheNextRun();
    void printGoesThroughTheSeam();
    void realPrintDialogCancels();
    void printOffersWholeFileName();
    void largestPicturesKeepTextLegible_data();
    void largestPicturesKeepTextLegible();
    void reportDrawsTheWindowsGraph_data();
    void reportDrawsTheWindowsGraph();

private:
    // Its ui member is the script for the modal dialogs: it gives the answers and records the
    // errors, the names offered and the dialogs shown.
    std::unique_ptr<TervaloSession> session;
    // The PDFs are written here; QTemporaryDir deletes the directory with its contents when it is
    // destroyed.
    std::unique_ptr<QTemporaryDir> tmp;
};

void TestReport::init()
{
    session = std::make_unique<TervaloSession>();
    tmp = std::make_unique<QTemporaryDir>();
    // The reporter keeps the name and the file for the whole run; each test
    // starts as a fresh run would.
    report::Reporter::instance().student = {};
    // pdfHoldsTheExercise() expects "Raport.pdf" to be offered, so a file name left by an earlier
    // test must not remain.
    report::Reporter::instance().saveDialog.fileName.clear();
}

void TestReport::cleanup()
{
    // Qt Test calls cleanup() after a failed test too, so a test may return early from a QVERIFY
    // without tidying these up. The session goes while its directory still exists, the reverse of
    // init().
    session.reset();
    tmp.reset();
}

namespace {

// The PDF's text, page by page, each line with its blanks collapsed.
QList<QStringList> pdfPages(const QString &fileName)
{
    // With -layout the cells of a table row come out on one text line, which is what the line
    // comparisons depend on; the last "-" sends the text to standard output. If the tool or the
    // PDF is missing, the result is an empty list and the checks on its contents fail.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
    p.waitForFinished(30000);
    QList<QStringList> pages;
    // pdftotext ends a page with a form feed, so the split leaves an empty piece after the last
    // page.
    for (const QString &page : QString::fromUtf8(p.readAllStandardOutput()).split(u'\f')) {
        QStringList lines;
        for (const QString &line : page.split(u'\n'))
            if (!line.simplified().isEmpty())
                lines << line.simplified();
        // A page without any text is dropped as well, so an index in the result counts pages with
        // text, not sheets.
        if (!lines.isEmpty())
            pages << lines;
    }
    return pages;
}

// For checks where the page a line stands on does not matter.
QStringList allLines(const QList<QStringList> &pages)
{
    QStringList all;
    for (const QStringList &page : pages)
        all << page;
    return all;
}

// Answers the report dialog with a name, a group and a button.
void answerReport(ScriptedModalUi &ui, const QString &name, const QString &group, bool print = false)
{
    // The handler runs later, inside the click that opens the dialog, when the arguments of this
    // call may be gone; capturing by value gives it its own copies of the strings.
    ui.onModal = [=](QDialog *dialog) {
        // The handler is offered other dialogs too, such as the print dialog, and leaves those
        // alone. The fields are filled before the button is clicked, so that the click finds them
        // complete.
        if (auto *d = qobject_cast<ReportDialog *>(dialog)) {
            d->nameEdit()->setText(name);
            d->groupEdit()->setText(group);
            click(print ? d->printButton() : d->pdfButton());
        }
    };
}

// "Raport..." in the picture window, with the exercise in front.
void reportFrom(platform::TForm *exercise)
{
    platform::bringToFront(exercise);
    if (!fMain->pictureWindow() || !fMain->pictureWindow()->isVisible())
        fMain->sbDesenClick();
    // A QVERIFY in a helper returns from the helper alone: the test is marked as failed, but its
    // caller goes on with the next line.
    QVERIFY(fMain->pictureWindow());
    // Set explicitly, so the report is about the exercise passed in even if the picture window was
    // already open on another one.
    fMain->pictureWindow()->setExercise(exercise::Exercise::of(exercise));
    click(fMain->pictureWindow()->reportButton());
}

// Joins the filled cells of one row from column first onwards; gaps are skipped, so cells "2", ""
// and "5" give "2, 5".
QString entries(const platform::CellGrid &grid, int row, int first)
{
    QStringList texts;
    for (int c = first; c < grid.colCount(); ++c)
        if (!grid.cell(c, row).isEmpty())
            texts << grid.cell(c, row);
    return texts.join(QStringLiteral(", "));
}

// Each list of a lab 2 to 4 grid as the report's table row: vertex, entries.
QStringList listLines(const platform::CellGrid &grid)
{
    // Column 0 is not read: the vertex is the row index plus one, so row 0 holding 2 and 5 gives
    // "1 2, 5". A row without entries gives no line. The 99 is the largest number of vertices the
    // tests use.
    QStringList lines;
    for (int r = 0; r < 99; ++r)
        if (!entries(grid, r, 1).isEmpty())
            lines << QStringLiteral("%1 %2").arg(r + 1).arg(entries(grid, r, 1));
    return lines;
}

// A lab 1 matrix as the window shows it, row by row.
QStringList matrixLines(const platform::CellGrid &grid)
{
    // Header cells are included. An empty cell would leave two blanks in the joined text;
    // simplified() collapses them just as pdfPages() does, so both sides compare equal.
    QStringList lines;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.colCount(); ++c)
            row << grid.cell(c, r);
        lines << row.join(u' ').simplified();
    }
    return lines;
}

// The theme is spread over two labels in the window but stands on one line in the report.
QString headerTheme(QLabel *six, QLabel *thirteen)
{
    return QStringLiteral("Tema: %1 %2").arg(six->text(), thirteen->text());
}

} // namespace

void TestReport::pdfHoldsTheExercise_data()
{
    QTest::addColumn<int>("lab");
    QTest::newRow("lab 1, incidence matrix") << 1;
    QTest::newRow("lab 2, example") << 2;
    QTest::newRow("lab 3, example") << 3;
    QTest::newRow("lab 4, example") << 4;
}

void TestReport::pdfHoldsTheExercise()
{
    QFETCH(int, lab);
    // Gathered along the way and looked up at the end as whole lines, in no particular order.
    QStringList expected;
    platform::TForm *front = nullptr;
    if (lab == 1) {
        front = fLab01;
        platform::bringToFront(fLab01);
        fLab01->eVirf->setText(QStringLiteral("3"));
        fLab01->eArc->setText(QStringLiteral("3"));
        click(fLab01->rbMatInc);
        click(fLab01->BitBtn1);
        // A slash separates the rows. The values go in from grid row 1, below the header row that
        // matrixLines() also picks up.
        setDataRows(*fLab01->StrGrid1->gridModel(), 1, QStringLiteral("-1 1 0/0 -1 1/1 0 -1"));
        expected << fLab01->Label7->text() << headerTheme(fLab01->Label6, fLab01->Label13)
                 << matrixLines(fLab01->StrGrid1->gridModel()->cells());
        // The other two as the window's own conversions show them.
        click(fLab01->btnMatAd);
        expected << matrixLines(fLab01->StrGrid2->gridModel()->cells());
        click(fLab01->btnListAd);
        // Unlike listLines(), this takes the vertex from column 0 of the grid, since the rows here
        // include the header.
        const platform::CellGrid &list = fLab01->StrGrid3->gridModel()->cells();
        for (int r = 0; r < list.rowCount(); ++r)
            expected << QStringLiteral("%1 %2").arg(list.cell(0, r), entries(list, r, 1));
        // Checked now because the script is cleared before the report; an error raised by a
        // conversion would otherwise go unnoticed.
        QVERIFY(session->ui.errors().isEmpty());
    } else {
        TAdjListLab *w = listLab(lab);
        front = w;
        platform::bringToFront(w);
        click(w->btnData);
        // The input as typed, before lab 4's run empties cells of it.
        expected << w->Label7->text() << headerTheme(w->Label6, w->Label13)
                 << listLines(w->StrGrid1->gridModel()->cells());
        click(w->btnRez);
        if (lab == 4) {
            // The tree kept is what the grid holds now, with the order its
            // edges joined in; every level is listed.
            expected << listLines(w->StrGrid1->gridModel()->cells())
                     << QStringLiteral("Muchiile arborelui, in ordinea adaugarii: 1-2, 1-5, 1-7, 2-3, 2-4, 5-6");
            // The tree is present only after a run, hence the check before it is used. The run is
            // kept in a local so that the reference to its levels stays valid through the loop.
            const exercise::Run run = exercise::Exercise::of(fLab04)->lastRun();
            QVERIFY(run.tree);
            const QList<QList<int>> &levels = run.tree->levels;
            // Guards the loop below, which would check nothing if the list of levels were empty.
            QVERIFY(levels.size() > 1);
            for (int i = 0; i < levels.size(); ++i) {
                QStringList vs;
                for (int v : levels[i])
                    vs << QString::number(v);
                // Levels are numbered from 0. A level 1 made of 2, 5 and 7 is expected as "1 2, 5,
                // 7".
                expected << QStringLiteral("%1 %2").arg(i).arg(vs.join(QStringLiteral(", ")));
            }
            QVERIFY(!run.tree->emptied.isEmpty());
            // One emptied cell stands for the rest. Its value has to come from the input kept with
            // the tree, because the grid no longer holds it. Rows become vertices by adding one,
            // columns are used as they are: row 2, column 3, value 4 gives "3 3 4".
            const adjlist::CellPos first = run.tree->emptied.first();
            expected << QStringLiteral("%1 %2 %3")
                            .arg(first.row + 1)
                            .arg(first.col)
                            .arg(run.tree->input.cell(first.col, first.row));
        } else {
            QStringList order;
            // The visiting order fills row 0 of the result window from the left; the first empty
            // cell ends it, and the bound of 99 stops the loop when the row is full.
            for (int c = 0; c < 99 && !fLab02rez->StrGrid1->cell(c, 0).isEmpty(); ++c)
                order << fLab02rez->StrGrid1->cell(c, 0);
            // An empty or very short order would make the line expected below almost meaningless.
            QVERIFY(order.size() > 3);
            expected << QStringLiteral("Ordinea de vizitare: ") + order.join(u' ');
            // The third heading names what the walk keeps its waiting vertices in: a stack for lab
            // 2, a queue for lab 3.
            expected << (lab == 2 ? QStringLiteral("Pasul Virful Stiva Ordinea")
                                  : QStringLiteral("Pasul Virful Coada Ordinea"));
        }
        fLab02rez->hide();
    }
    // Drops what driving the windows has recorded, so the errors and offered names compared below
    // come from the report alone. The answers are scripted after this, not before.
    session->ui.clear();
    answerReport(session->ui, QStringLiteral("Ion Popescu"), QStringLiteral("TI-231"));
    const QString path = tmp->filePath(QStringLiteral("r.pdf"));
    session->ui.saveAnswers << path;
    reportFrom(front);
    QCOMPARE(session->ui.errors(), QStringList());
    QCOMPARE(session->ui.offeredNames, QStringList{QStringLiteral("Raport.pdf")});
    expected << QStringLiteral("Studentul: Ion Popescu") << QStringLiteral("Grupa: TI-231")
             << QStringLiteral("Data: ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))
             << QStringLiteral("Pagina 1");
    const QStringList lines = allLines(pdfPages(path));
    // QStringList::contains() compares whole strings, so a line that is cut short or has extra
    // text around it does not count. On failure the message carries the complete text of the PDF.
    for (const QString &line : std::as_const(expected))
        QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral("\n--- in ---\n") + lines.join(u'\n')));
}

void TestReport::largestInputSpansPages()
{
    // A chain through all 99 vertices: 98 lists and 494 steps.
    QStringList chain;
    // Runs to 98 because the last vertex has no successor: "1: 2; 2: 3", and so on up to "98: 99".
    for (int v = 1; v < 99; ++v)
        chain << QStringLiteral("%1: %2").arg(v).arg(v + 1);
    platform::bringToFront(fLab02);
    click(fLab02->btnData);
    setLists(*fLab02->StrGrid1->gridModel(), chain.join(QStringLiteral("; ")));
    answerReport(session->ui, QStringLiteral("Ana"), QStringLiteral("A-1"));
    const QString path = tmp->filePath(QStringLiteral("mare.pdf"));
    session->ui.saveAnswers << path;
    reportFrom(fLab02);
    QCOMPARE(session->ui.errors(), QStringList());
    const QList<QStringList> pages = pdfPages(path);
    QVERIFY2(pages.size() >= 4, qPrintable(QString::number(pages.size())));
    int stepsHeaders = 0;
    for (int i = 0; i < pages.size(); ++i) {
        // The numbers must run on without a gap. A page with no text at all is missing from the
        // list, so the page after it would no longer match its index.
        QVERIFY(pages[i].contains(QStringLiteral("Pagina %1").arg(i + 1)));
        // A page of a table begins with its header again.
        if (pages[i].contains(QStringLiteral("Pasul Virful Stiva Ordinea")))
            ++stepsHeaders;
    }
    // Two headers mean that the steps table was carried over at least one page break.
    QVERIFY(stepsHeaders >= 2);
    // Every list and every step is there once: none cut at a page break.
    const QStringList lines = allLines(pages);
    // The last list of the chain: vertex 98 with its single entry 99.
    QVERIFY(lines.contains(QStringLiteral("98 99")));
    QVERIFY(lines.contains(QStringLiteral("Virful Lista de adiacenta")));
    int steps = 0;
    // Matches a step number, a vertex and any signed changes, such as "3 2 -2, +3". The 98 list
    // rows, such as "1 2", fit the pattern with no changes at all; the bound below lies just above
    // their number, so they cannot reach it by themselves.
    for (const QString &line : lines)
        if (QRegularExpression(QStringLiteral("^\\d+ \\d+( [+-]\\d+,?)*$")).match(line).hasMatch())
            ++steps;
    QVERIFY(steps > 99);
}

void TestReport::noInputSaysSo()
{
    // The example button is not pressed here, so the grid is still empty when the report is asked
    // for. The title is expected all the same, but no table header.
    answerReport(session->ui, QStringLiteral("Ana"), QStringLiteral("A-1"));
    const QString path = tmp->filePath(QStringLiteral("gol.pdf"));
    session->ui.saveAnswers << path;
    reportFrom(fLab03);
    const QStringList lines = allLines(pdfPages(path));
    QVERIFY(lines.contains(QStringLiteral("Datele nu au fost introduse inca.")));
    QVERIFY(lines.contains(fLab03->Label7->text()));
    QVERIFY(!lines.contains(QStringLiteral("Virful Lista de adiacenta")));
}

void TestReport::failedSaveLeavesNoFile()
{
    platform::bringToFront(fLab02);
    click(fLab02->btnData);
    answerReport(session->ui, QStringLiteral("Ana"), QStringLiteral("A-1"));
    // Neither "nu" nor "exista" is there under the temporary directory, so the file cannot be
    // created.
    const QString path = tmp->filePath(QStringLiteral("nu/exista/r.pdf"));
    session->ui.saveAnswers << path;
    reportFrom(fLab02);
    QCOMPARE(session->ui.errors(),
             QStringList{QStringLiteral("Fisierul %1 nu poate fi creat (dosarul nu exista). Salvati "
                                        "in alt dosar, de exemplu in dosarul personal.")
                             .arg(path)});
    QVERIFY(!QFile::exists(path));
    // The whole directory must be empty, hidden entries included: that rules out a partly written
    // file under another name as well as a folder created on the way.
    QCOMPARE(QDir(tmp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestReport::dialogWorksByKeys()
{
    // Ctrl+P from the main window; the dialog filled in by keys alone.
    platform::bringToFront(fLab02);
    click(fLab02->btnData);
    QStringList focusPath;
    // Capturing by reference works here because the handler runs inside the key press further
    // down, while these locals are still alive. A check that fails inside it leaves only the
    // handler.
    session->ui.onModal = [&](QDialog *dialog) {
        auto *d = qobject_cast<ReportDialog *>(dialog);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Raport de laborator"));
        // A widget that can take the focus must have a name that a screen reader can announce.
        for (QWidget *w : d->findChildren<QWidget *>())
            if (w->focusPolicy() != Qt::NoFocus)
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        // The keyboard focus needs a window that is shown and active, so the dialog is put on
        // screen before any key is sent.
        d->show();
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        // Notes the focused widget before each Tab. After five Tabs the focus must be back at the
        // name field, which shows that the cycle has exactly these five stops.
        for (int i = 0; i < 5; ++i) {
            focusPath << QApplication::focusWidget()->objectName();
            pressKey(Qt::Key_Tab);
        }
        QTRY_COMPARE(QApplication::focusWidget(), d->nameEdit());
        QTest::keyClicks(d->nameEdit(), QStringLiteral("Ion"));
        // This Tab moves to the group field; the keys after it are sent without naming a widget,
        // so they depend on where the focus is.
        QTest::keyClick(d->nameEdit(), Qt::Key_Tab);
        typeKeys(QStringLiteral("B-2"));
        pressKey(Qt::Key_Return); // the default: the PDF
    };
    const QString path = tmp->filePath(QStringLiteral("taste.pdf"));
    session->ui.saveAnswers << path;
    // The shortcut is meant for the main window, so that window is made active before the keys are
    // sent.
    fMain->activateWindow();
    QApplication::setActiveWindow(fMain);
    QTest::keyClick(fMain, Qt::Key_P, Qt::ControlModifier);
    // Only the report dialog counts here; the question for a file name is answered from
    // saveAnswers.
    QCOMPARE(session->ui.modalShown.size(), 1);
    QCOMPARE(focusPath, (QStringList{"eNume", "eGrupa", "btnPdf", "btnImprimare", "btnRenunta"}));
    // What was typed must also have reached the shared reporter, not just the PDF.
    QCOMPARE(report::Reporter::instance().student.name, QStringLiteral("Ion"));
    QCOMPARE(report::Reporter::instance().student.group, QStringLiteral("B-2"));
    const QStringList lines = allLines(pdfPages(path));
    QVERIFY(lines.contains(QStringLiteral("Studentul: Ion")));
    QVERIFY(lines.contains(fLab02->Label7->text()));
}

// The name and group typed in one run are offered in the next, where the
// reporter starts with nothing but the settings.
void TestReport::nameKeptForTheNextRun()
{
    // Two rounds in one test: the first saves a PDF under a typed name, the second, after the
    // reporter has been emptied, only looks at what the dialog offers.
    platform::bringToFront(fLab02);
    click(fLab02->btnData);
    answerReport(session->ui, QStringLiteral("Ion Popescu"), QStringLiteral("B-2"), false);
    session->ui.saveAnswers << tmp->filePath(QStringLiteral("unu.pdf"));
    fMain->activateWindow();
    QApplication::setActiveWindow(fMain);
    QTest::keyClick(fMain, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(QFile::exists(tmp->filePath(QStringLiteral("unu.pdf"))));
    // A settings object of its own, reading the stored values under the same organization and
    // application name.
    const QSettings kept(QStringLiteral("Tervalo"), QStringLiteral("Tervalo"));
    QCOMPARE(kept.value(QStringLiteral("raport/nume")).toString(), QStringLiteral("Ion Popescu"));
    QCOMPARE(kept.value(QStringLiteral("raport/grupa")).toString(), QStringLiteral("B-2"));

    report::Reporter::instance().student = {}; // as a new run has it
    QString offeredName, offeredGroup;
    // This handler replaces the one that typed the name. It reads the two fields and presses
    // nothing, so what they hold is what the dialog was opened with.
    session->ui.onModal = [&](QDialog *dialog) {
        if (auto *d = qobject_cast<ReportDialog *>(dialog)) {
            offeredName = d->nameEdit()->text();
            offeredGroup = d->groupEdit()->text();
        }
    };
    QTest::keyClick(fMain, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(offeredName, QStringLiteral("Ion Popescu"));
    QCOMPARE(offeredGroup, QStringLiteral("B-2"));
}

void TestReport::printGoesThroughTheSeam()
{
    platform::bringToFront(fLab03);
    click(fLab03->btnData);
    const QString path = tmp->filePath(QStringLiteral("tiparit.pdf"));
    // One handler plays both dialogs. Clicking print in the first leads to the second, which comes
    // back to this same handler and takes the other branch.
    session->ui.onModal = [&](QDialog *dialog) {
        if (auto *d = qobject_cast<ReportDialog *>(dialog)) {
            d->nameEdit()->setText(QStringLiteral("Ana"));
            click(d->printButton());
        } else if (auto *p = qobject_cast<QPrintDialog *>(dialog)) {
            // The printer the student picks: here one that writes a file.
            p->printer()->setOutputFormat(QPrinter::PdfFormat);
            // Directs the print job into a file in the temporary directory, so that it can be read
            // back like a saved report.
            p->printer()->setOutputFileName(path);
            p->done(QDialog::Accepted); // accept() would read the dialog's own printer back
        }
    };
    reportFrom(fLab03);
    // Both dialogs went through the seam; they are gone now, so only counted.
    QCOMPARE(session->ui.modalShown.size(), 2);
    // Printing must not ask for a file name to save under.
    QCOMPARE(session->ui.saveDialogs, 0);
    const QStringList lines = allLines(pdfPages(path));
    QVERIFY(lines.contains(fLab03->Label7->text()));
    QVERIFY(lines.contains(QStringLiteral("Pasul Virful Coada Ordinea")));
}

namespace {
// The report dialog answered by script, the print dialog shown for real.
class RealPrintUi : public ScriptedModalUi {
public:
    // The value -1 means that no print dialog has run; it differs from both QDialog::Rejected (0)
    // and QDialog::Accepted (1).
    int printResult = -1;
    int execModal(QDialog *dialog) override
    {
        if (qobject_cast<QPrintDialog *>(dialog)) {
            // exec() blocks in an event loop of its own until the dialog is closed, so something
            // that closes it has to be arranged beforehand.
            printResult = dialog->exec();
            return printResult;
        }
        return ScriptedModalUi::execModal(dialog);
    }
};
} // namespace

void TestReport::realPrintDialogCancels()
{
    RealPrintUi ui;
    // The application is given a pointer to a local object, so the session's own ui has to be put
    // back before this function ends.
    platform::Application::instance().setModalUi(&ui);
    platform::bringToFront(fLab02);
    click(fLab02->btnData);
    answerReport(ui, QStringLiteral("Ana"), QStringLiteral("A-1"), true);
    QString shown;
    // Arranged before the report is started, since reportFrom() does not return while the real
    // dialog is open. Escape is what lets it go on.
    whenModal([&](QWidget *modal) {
        // The class name is copied out because the dialog may be gone by the time it is compared.
        shown = modal->metaObject()->className();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    reportFrom(fLab02);
    // Done before the comparisons: a failing QCOMPARE returns at once, and the application would
    // be left pointing at the destroyed local.
    platform::Application::instance().setModalUi(&session->ui);
    QCOMPARE(shown, QStringLiteral("QPrintDialog"));
    QCOMPARE(ui.printResult, int(QDialog::Rejected));
    QVERIFY(ui.errors().isEmpty());
}

// "Imprimare...", and in the real print dialog the file to print to is the
// report's title whole, its number kept.
void TestReport::printOffersWholeFileName()
{
    RealPrintUi ui;
    platform::Application::instance().setModalUi(&ui);
    platform::bringToFront(fLab02);
    click(fLab02->btnData);
    answerReport(ui, QStringLiteral("Ana"), QStringLiteral("A-1"), true);
    QString offered, printerFile;
    // Escape is sent whatever the modal window turns out to be, as otherwise exec() would not end.
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QPrintDialog *>(modal);
        if (dialog) {
            printerFile = dialog->printer()->outputFileName();
            // The file field is found by its object name inside Qt's own dialog. If it is not
            // there, offered stays empty and the comparison below fails.
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
                offered = name->text();
        }
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    reportFrom(fLab02);
    platform::Application::instance().setModalUi(&session->ui);
    const QString whole = QDir::home().filePath(fLab02->Label7->text() + QStringLiteral(".pdf"));
    // The title has a dot of its own, so anything that takes ".2" for a file suffix would lose the
    // number. The expected name ends in "Nr.2.pdf".
    QCOMPARE(fLab02->Label7->text(), QStringLiteral("Lucrarea de laborator Nr.2"));
    // The printer's setting and the text in the field are compared separately, as one could be
    // right while the other is shortened.
    QCOMPARE(printerFile, whole);
    QCOMPARE(offered, whole);
    QVERIFY(ui.errors().isEmpty());
}

namespace {

// A word of a PDF page and its box, in points.
struct PdfWord {
    // Counted from 0; messages add one.
    int page;
    QString text;
    // Measured from the top left corner of the page with y growing downwards, so a larger top()
    // means lower on the page.
    QRectF box;
};

QList<PdfWord> pdfWords(const QString &fileName)
{
    // With -bbox pdftotext writes markup in which each page tag is followed by its words with
    // their coordinates.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fileName, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    QList<PdfWord> words;
    int page = -1;
    // Matches either a page tag or a whole word tag. The matches come in document order, so the
    // page counter is right for the words that follow. It starts at -1, which makes the first page
    // 0. Captures 1 to 4 are the corners of the box and 5 is the text, taken as it stands in the
    // markup.
    static const QRegularExpression tag(QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        words << PdfWord{page, m.captured(5),
                         QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))};
    }
    return words;
}

// Each page's size in points, as pdfinfo reads it.
QList<QSizeF> pdfPageSizes(const QString &fileName)
{
    QProcess p;
    // Given a page range, pdfinfo prints a size line for each page in it; 999 is simply beyond the
    // length of these reports.
    p.start(QStringLiteral("pdfinfo"),
            {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("999"), fileName});
    p.waitForFinished(30000);
    QList<QSizeF> sizes;
    // Expects lines such as "Page 1 size: 595.3 x 841.9 pts". The multiline option lets ^ match at
    // the start of each line, not just at the start of the output.
    static const QRegularExpression line(QStringLiteral("^Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes << QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return sizes;
}

// A chain of n vertices has n - 1 lists: chainLists(3) gives "1: 2; 2: 3".
QString chainLists(int n)
{
    QStringList lists;
    for (int v = 1; v < n; ++v)
        lists << QStringLiteral("%1: %2").arg(v).arg(v + 1);
    return lists.join(QStringLiteral("; "));
}

// Vertex 1 with 13 children, each with up to 13 of its own: 99 vertices.
QString wideTreeLists()
{
    QStringList lists, children;
    for (int c = 2; c <= 14; ++c)
        children << QString::number(c);
    lists << QStringLiteral("1: ") + children.join(QStringLiteral(", "));
    // Vertices 2 to 14 are the children of 1, so the next free number is 15. Parent 2 gets 15 to
    // 27, parent 3 gets 28 to 40, and so on; parent 8 gets the last seven, 93 to 99. The loop then
    // ends, and parents 9 to 14 have no list.
    int next = 15;
    for (int parent = 2; parent <= 14 && next <= 99; ++parent) {
        QStringList own;
        for (int k = 0; k < 13 && next <= 99; ++k)
            own << QString::number(next++);
        lists << QStringLiteral("%1: %2").arg(parent).arg(own.join(QStringLiteral(", ")));
    }
    return lists.join(QStringLiteral("; "));
}

// Every vertex lists 13 others: the fullest grid.
QString denseLists()
{
    QStringList lists;
    for (int v = 1; v <= 99; ++v) {
        QStringList entries;
        // Steps of 7 around the circle of 99 vertices. Vertex 1 lists 8, 15 and on to 92; vertex
        // 99 wraps round and starts with (98 + 7) % 99 + 1 = 7. The largest step is 91, less than
        // a full round, so a vertex never lists itself or the same neighbour twice.
        for (int k = 1; k <= 13; ++k)
            entries << QString::number((v - 1 + k * 7) % 99 + 1);
        lists << QStringLiteral("%1: %2").arg(v).arg(entries.join(QStringLiteral(", ")));
    }
    return lists.join(QStringLiteral("; "));
}

} // namespace

void TestReport::largestPicturesKeepTextLegible_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<QString>("graph");
    QTest::addColumn<bool>("result"); // "Afisare rezultat  " pressed first
    QTest::newRow("lab 2, example") << 2 << QString() << false;
    // An empty graph text leaves the window's example in place.
    QTest::newRow("lab 2, chain of 99") << 2 << chainLists(99) << false;
    QTest::newRow("lab 3, wide tree of 99") << 3 << wideTreeLists() << true;
    QTest::newRow("lab 4, 99 x 13 entries") << 4 << denseLists() << false;
    QTest::newRow("lab 4, 99 x 13 entries, its tree") << 4 << denseLists() << true;
}

// No text of the report is smaller than 6 points, the picture's names and
// badges included, and every vertex is named on the picture's pages. The
// sizes are read back from the PDF: a word's box measured against the page
// number's, which is set in 8 points.
void TestReport::largestPicturesKeepTextLegible()
{
    QFETCH(int, lab);
    QFETCH(QString, graph);
    QFETCH(bool, result);
    TAdjListLab *w = listLab(lab);
    platform::bringToFront(w);
    click(w->btnData);
    if (!graph.isEmpty())
        setLists(*w->StrGrid1->gridModel(), graph);
    if (result) {
        // The picture is then drawn from the state after the run. The result window is hidden
        // again before the report is started.
        click(w->btnRez);
        fLab02rez->hide();
    }
    session->ui.clear();
    answerReport(session->ui, QStringLiteral("Ana"), QStringLiteral("A-1"));
    const QString path = tmp->filePath(QStringLiteral("mare.pdf"));
    session->ui.saveAnswers << path;
    reportFrom(w);
    QCOMPARE(session->ui.errors(), QStringList());
    // The picture on screen supplies the vertex names to look for in the PDF.
    const picture::Picture drawn = fMain->pictureWindow()->current().picture;

    const QList<PdfWord> words = pdfWords(path);
    const QList<QSizeF> sizes = pdfPageSizes(path);
    QVERIFY(!words.isEmpty());
    QVERIFY(!sizes.isEmpty());
    double pageNumberHeight = 0;
    for (const PdfWord &word : words)
        if (word.text == u"Pagina")
            pageNumberHeight = word.box.height();
    QVERIFY(pageNumberHeight > 0);
    // Box height grows in proportion to the font size, so the page number serves as a ruler. If
    // its box is 9.2 high for 8 points, a word 6.9 high is set in 6.9 * 8 / 9.2 = 6 points.
    const double pointsPerHeight = 8.0 / pageNumberHeight;
    // Starts above any real size, so the first word replaces it. The word is kept along with its
    // size so that a failure can say which one it was.
    double smallest = 1e9;
    QString smallestWord;
    for (const PdfWord &word : words) {
        const double size = word.box.height() * pointsPerHeight;
        if (size < smallest) {
            smallest = size;
            smallestWord = QStringLiteral("\"%1\" on page %2").arg(word.text).arg(word.page + 1);
        }
    }
    // The picture's serif names stand about 1% lower in their boxes than the
    // page number's sans letters: 2% to spare.
    QVERIFY2(smallest >= 6.0 * 0.98, qPrintable(QStringLiteral("%1 pt: %2").arg(smallest).arg(smallestWord)));

    // The pages that hold the picture: from its caption to the next page that
    // does not go on with it.
    QSet<int> picturePages;
    // A page belongs to the picture if the caption word "Desenul" is on it.
    for (const PdfWord &word : words)
        if (word.text == u"Desenul")
            picturePages << word.page;
    QVERIFY(!picturePages.isEmpty());
    QSet<QString> named;
    for (const PdfWord &word : words)
        if (picturePages.contains(word.page))
            named << word.text;
    // The names are compared with whole words, so a "1" inside "14" does not count as vertex 1.
    for (const picture::Vertex &v : drawn.vertices)
        QVERIFY2(named.contains(v.name), qPrintable(v.name));
    // Pages of a picture too large for the first page come last, each one
    // A4 either way round.
    for (int page : std::as_const(picturePages)) {
        // A4 is 210 by 297 mm, about 595.3 by 841.9 points. Comparing the shorter and the longer
        // side lets a page lie on its side; one point of difference is allowed for rounding.
        const QSizeF size = sizes.value(page);
        QVERIFY2(qAbs(qMin(size.width(), size.height()) - 595.3) < 1 &&
                     qAbs(qMax(size.width(), size.height()) - 841.9) < 1,
                 qPrintable(QStringLiteral("page %1: %2 x %3").arg(page + 1).arg(size.width()).arg(size.height())));
        // Either the picture is on the first page or its pages close the document: with 10 pages
        // and the picture on two of them, the indexes 8 and 9 pass.
        QVERIFY(page == 0 || page >= sizes.size() - picturePages.size());
    }
    QCOMPARE(sizes.first().width() < sizes.first().height(), true); // the report itself stands upright
}

void TestReport::reportDrawsTheWindowsGraph_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("method"); // lab 1: incidence, adjacency, list
    QTest::addColumn<int>("target"); // lab 1: the conversion pressed, or -1; labs 2 to 4: 1 after the result
    const char *names[] = {"incidence", "adjacency", "list"};
    // Each of the three inputs is tried without a conversion (-1) and with the two conversions to
    // the other forms, which makes nine rows. A conversion to the form already entered is left
    // out.
    for (int method = 0; method < 3; ++method)
        for (int target = -1; target < 3; ++target)
            if (target != method)
                QTest::addRow("lab 1, %s%s%s", names[method], target < 0 ? "" : " to ", target < 0 ? "" : names[target])
                    << 1 << method << target;
    // Two rows for each of these labs: before the result is asked for and after it. The method
    // column has no use here and stays 0.
    for (int lab = 2; lab <= 4; ++lab) {
        QTest::addRow("lab %d", lab) << lab << 0 << -1;
        QTest::addRow("lab %d, result", lab) << lab << 0 << 1;
    }
}

// The report draws the graph that the picture window draws: lab 1's from
// the grid that shows, after a conversion its result.
void TestReport::reportDrawsTheWindowsGraph()
{
    QFETCH(int, lab);
    QFETCH(int, method);
    QFETCH(int, target);
    platform::TForm *front = nullptr;
    // True when the two pictures must be equal in full; otherwise only their graphs are compared.
    bool exact = true;
    if (lab == 1) {
        front = fLab01;
        platform::bringToFront(fLab01);
        // Both arrays follow the order of the method column: incidence, adjacency, list. Changing
        // the order here means changing it in the data function too.
        QRadioButton *radios[] = {fLab01->rbMatInc, fLab01->rbMatAd, fLab01->rbListAd};
        QPushButton *conversions[] = {fLab01->btnMatInc, fLab01->btnMatAd, fLab01->btnListAd};
        fLab01->eVirf->setText(QStringLiteral("3"));
        fLab01->eArc->setText(QStringLiteral("3"));
        click(radios[method]);
        click(fLab01->BitBtn1);
        // The same cycle in three forms. Reading the incidence matrix with a row per arc, from the
        // -1 to the 1, gives 1 to 2, 2 to 3 and 3 to 1, as the adjacency matrix and the lists do.
        if (method == 0)
            setDataRows(*fLab01->StrGrid1->gridModel(), 1, QStringLiteral("-1 1 0/0 -1 1/1 0 -1"));
        else if (method == 1)
            setDataRows(*fLab01->StrGrid2->gridModel(), 1, QStringLiteral("0 1 0/0 0 1/1 0 0"));
        else
            setLists(*fLab01->StrGrid3->gridModel(), QStringLiteral("1: 2, 0; 2: 3, 0; 3: 1, 0"));
        if (target >= 0)
            click(conversions[target]);
        // Opened after the conversion, so the window starts with the grid that shows at that
        // moment.
        fMain->sbDesen->click();
    } else {
        TAdjListLab *w = listLab(lab);
        front = w;
        platform::bringToFront(w);
        fMain->sbDesen->click(); // open as the result comes, so it draws it
        click(w->btnData);
        if (target == 1) {
            click(w->btnRez);
            fLab02rez->hide();
        }
        // Without the result the report still draws its run on the graph.
        exact = target == 1;
    }
    picture::PictureWindow *pw = fMain->pictureWindow();
    QVERIFY(pw && pw->isVisible());
    // The picture window must have found the exercise in front by itself; unlike reportFrom(),
    // this test does not set it.
    QCOMPARE(pw->exercise(), exercise::Exercise::of(front));
    const picture::Picture shown = pw->current().picture;
    QVERIFY(!shown.vertices.isEmpty());
    // Built directly, without dialog or PDF, and with an empty student, since only the picture
    // matters.
    const report::Report r = report::buildReport(exercise::Exercise::of(front), {}, QDate::currentDate());
    QVERIFY(r.hasInput);
    if (exact) {
        QCOMPARE(r.picture, shown);
        return;
    }
    // The same graph: its vertices, and its edges between the same ends.
    auto graphOf = [](const picture::Picture &p) {
        // Reduces a picture to a sorted list of names and edges, so that neither positions nor the
        // order of storage count.
        QStringList parts;
        for (const picture::Vertex &v : p.vertices)
            parts << v.name;
        for (const picture::Edge &e : p.edges) {
            QString a = p.vertices.value(e.from).name, b = p.vertices.value(e.to).name;
            // An edge without direction may be stored from either end. Putting its ends in text
            // order makes 2-1 and 1-2 the same; directed edges keep theirs, since there the order
            // is the meaning.
            if (!e.directed && b < a)
                std::swap(a, b);
            // A directed edge reads "1>2", an undirected one "1-2", so a difference in kind shows
            // up as well.
            parts << a + (e.directed ? u'>' : u'-') + b;
        }
        parts.sort();
        return parts;
    };
    QCOMPARE(graphOf(r.picture), graphOf(shown));
}

// Provides a main() with the QApplication that widgets need. Qt Test runs the slots in the order
// of their declaration in the class, so the tests defined below take part like those above.
QTEST_MAIN(TestReport)
namespace {

// The steps table read back from the PDF: each row's cells by the header's
// columns, and the state line printed over each page's header, by the
// number of the step it comes before.
struct StepsTable {
    // Four cells to a row: step number, vertex, changes to the waiting vertices, changes to the
    // visiting order.
    QList<QStringList> rows;
    QMap<int, QString> states;
    QList<int> pagesWithHeader;
};

StepsTable readSteps(const QList<PdfWord> &words, const QString &waitingHeader)
{
    StepsTable table;
    // QMap keeps its keys sorted, so the pages are gone through from first to last and the rows
    // are appended in reading order.
    QMap<int, QList<PdfWord>> byPage;
    for (const PdfWord &w : words)
        byPage[w.page] << w;
    for (auto page = byPage.cbegin(); page != byPage.cend(); ++page) {
        // The words on one line share their top.
        QMap<double, QList<PdfWord>> lines;
        // Tops are rounded to a quarter of a point, because words of one line can differ by a tiny
        // amount: 100.02 and 100.10 both become 100. The sorted keys then give the lines from top
        // to bottom.
        for (const PdfWord &w : page.value())
            lines[std::round(w.box.top() * 4) / 4] << w;
        // Both start empty on each page, since a page that goes on with the table prints its
        // header, and the state line above it, anew.
        QList<double> columns;
        QString state;
        for (auto line = lines.cbegin(); line != lines.cend(); ++line) {
            QStringList texts;
            for (const PdfWord &w : line.value())
                texts << w.text;
            // No columns means that the header has not been met on this page yet. Until then only
            // the state line matters. It may wrap, so once a line begins with "Inainte" the lines
            // after it are joined to it until the header comes.
            if (columns.isEmpty()) {
                if (texts == QStringList{QStringLiteral("Pasul"), QStringLiteral("Virful"), waitingHeader,
                                         QStringLiteral("Ordinea")}) {
                    // The left edges of the four header words mark where the columns begin.
                    for (const PdfWord &w : line.value())
                        columns << w.box.left();
                    table.pagesWithHeader << page.key();
                } else if (texts.first() == u"Inainte" || !state.isEmpty()) {
                    state += (state.isEmpty() ? QString() : QStringLiteral(" ")) + texts.join(u' ');
                }
                continue;
            }
            QStringList cells(columns.size());
            for (const PdfWord &w : line.value()) {
                // Goes from the last column to the left until the word no longer starts before the
                // column, with one point of tolerance. With columns at 50, 100, 200 and 300, a
                // word at 199.5 falls into the one at 200. A word left of them all stays in column
                // 0.
                qsizetype c = columns.size() - 1;
                while (c > 0 && w.box.left() < columns[c] - 1)
                    --c;
                cells[c] += (cells[c].isEmpty() ? QString() : QStringLiteral(" ")) + w.text;
            }
            bool isStep = false;
            // The first line whose first cell is not a number, or is empty, ends the table on this
            // page. Each step is therefore expected to fit on one line.
            const int step = cells[0].toInt(&isStep);
            if (!isStep)
                break;
            // The state belongs to the first step under the header, and is cleared afterwards so
            // that later rows do not receive it too.
            if (!state.isEmpty())
                table.states.insert(step, state);
            state.clear();
            table.rows << cells;
        }
    }
    return table;
}

} // namespace

void TestReport::stepsReplayToTheirStates_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<QString>("lists");
    QTest::newRow("lab 2, chain of 99") << 2 << chainLists(99);
    QTest::newRow("lab 3, chain of 99") << 3 << chainLists(99);
    QTest::newRow("lab 2, broad tree") << 2 << wideTreeLists();
    QTest::newRow("lab 3, broad tree") << 3 << wideTreeLists();
    // An empty text keeps the example that the window puts in itself.
    QTest::newRow("lab 2, example") << 2 << QString();
}

// Each step row holds only what the step changed; played from the start,
// the changes give the whole state printed where a page goes on, and at the
// end the visiting order of the result window.
void TestReport::stepsReplayToTheirStates()
{
    QFETCH(int, lab);
    QFETCH(QString, lists);
    TAdjListLab *w = listLab(lab);
    platform::bringToFront(w);
    click(w->btnData);
    if (!lists.isEmpty())
        setLists(*w->StrGrid1->gridModel(), lists);
    // The run has to come before lastRun() is read below, because its walk is dereferenced without
    // a check.
    click(w->btnRez);
    QStringList order;
    for (int c = 0; c < 99 && !fLab02rez->StrGrid1->cell(c, 0).isEmpty(); ++c)
        order << fLab02rez->StrGrid1->cell(c, 0);
    fLab02rez->hide();
    const traversal::Walk walk = lab == 2 ? traversal::Walk::DepthFirst : traversal::Walk::BreadthFirst;
    // The frames include the state before the first step, so there is one more of them than there
    // are steps.
    const qsizetype stepCount = traversal::Frames(*exercise::Exercise::of(w)->lastRun().walk, walk).size() - 1;
    session->ui.clear();
    answerReport(session->ui, QStringLiteral("Ana"), QStringLiteral("A-1"));
    const QString path = tmp->filePath(QStringLiteral("pasi.pdf"));
    session->ui.saveAnswers << path;
    reportFrom(w);
    QCOMPARE(session->ui.errors(), QStringList());

    const QString waitingHeader = lab == 2 ? QStringLiteral("Stiva") : QStringLiteral("Coada");
    const StepsTable table = readSteps(pdfWords(path), waitingHeader);
    // Equal counts show that no step was lost or printed twice at a page break.
    QCOMPARE(table.rows.size(), stepCount);
    // A page that goes on with the table says where the walk stands.
    QCOMPARE(table.states.size(), table.pagesWithHeader.size() - 1);
    // The two lists that the changes are played on; like the walk, they start empty.
    QStringList waiting, replayed;
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        const QStringList &row = table.rows[i];
        QCOMPARE(row[0], QString::number(i + 1));
        const int step = int(i + 1);
        // Compared before the changes of this row are applied, because the printed state is the
        // one in front of the step.
        if (table.states.contains(step)) {
            const QString expected = QStringLiteral("Inainte de pasul %1: %2; %3")
                                         .arg(step)
                                         .arg(adjlist::stripLine(waitingHeader + u':', waiting),
                                              adjlist::stripLine(QStringLiteral("Ordinea:"), replayed));
            QCOMPARE(table.states.value(step), expected);
        }
        // Column 2 holds the waiting vertices, column 3 the visiting order.
        for (int col : {2, 3}) {
            QStringList &list = col == 2 ? waiting : replayed;
            // Only a queue gives up its first element; a stack, and the visiting order in both
            // labs, lose their last. With 2 and 3 waiting, a "-2" is right for lab 3 and a "-3"
            // for lab 2.
            const bool fromFront = col == 2 && lab == 3;
            // Changes are applied from left to right. "-2, +4" on a queue of 2 and 3 leaves 3 and
            // 4.
            for (QString change : row[col].split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
                const QString vertex = change.mid(1);
                if (change.startsWith(u'+')) {
                    list << vertex;
                    continue;
                }
                // A removal must name the vertex that really stands at that end. The test for an
                // empty list comes first, since first() and last() must not be called on one.
                QVERIFY2(change.startsWith(u'-') && !list.isEmpty() &&
                             (fromFront ? list.first() : list.last()) == vertex,
                         qPrintable(QStringLiteral("step %1: %2 from %3").arg(step).arg(change, list.join(u' '))));
                fromFront ? list.removeFirst() : list.removeLast();
            }
        }
    }
    QCOMPARE(replayed, order);
    // The walk ends when nothing waits any more.
    QCOMPARE(waiting, QStringList());
}

void TestReport::wideCellsWrapInTheirColumn_data()
{
    QTest::addColumn<QStringList>("row");
    // Far too long for one line of its column, so the cell has to wrap several times.
    const QString longOrder = numbers(1, 99).join(u' ');
    QTest::newRow("one long cell") << QStringList{QStringLiteral("1"), longOrder, QStringLiteral("Corect!")};
    QTest::newRow("two long cells") << QStringList{QStringLiteral("1"), longOrder, longOrder};
    QTest::newRow("a line break") << QStringList{QStringLiteral("1"), QStringLiteral("sus\njos"), QStringLiteral("x")};
}

// A text wider than its column wraps inside it: every word printed, in its
// column, and the next row under all of its lines.
void TestReport::wideCellsWrapInTheirColumn()
{
    QFETCH(QStringList, row);
    // Put together by hand with a single table, so the layout is tested without windows, dialogs
    // or a graph.
    report::Report r;
    const QStringList header{QStringLiteral("Nr."), QStringLiteral("Raspunsul"), QStringLiteral("Verdictul")};
    const QStringList after{QStringLiteral("2"), QStringLiteral("capat"), QStringLiteral("final")};
    report::Block table;
    table.kind = report::Block::Kind::Table;
    table.header = header;
    // The short second row is there to show where the first one ends.
    table.rows = {row, after};
    r.blocks << table;
    const QString path = tmp->filePath(QStringLiteral("lat.pdf"));
    report::writePdf(r, path);

    QList<PdfWord> words;
    for (const PdfWord &w : pdfWords(path))
        if (w.page == 0)
            words << w;
    // The words in the order given among those within [left, right]; fewer
    // when one is missing there.
    const auto take = [&words](const QStringList &texts, double left, double right) {
        QList<PdfWord> found;
        // Each call searches from the start of the page again, so the cells can be looked up
        // independently. Half a point of tolerance is allowed at both edges.
        qsizetype at = 0;
        for (const QString &text : texts) {
            while (at < words.size() &&
                   (words[at].text != text || words[at].box.left() < left - 0.5 || words[at].box.right() > right + 0.5))
                ++at;
            if (at == words.size())
                break;
            found << words[at++];
        }
        return found;
    };
    const QList<PdfWord> heads = take(header, 0, 1e9);
    // Stops the test before heads is indexed below with a header missing.
    QCOMPARE(heads.size(), header.size());
    double rowBottom = 0;
    for (qsizetype c = 0; c < row.size(); ++c) {
        // Splits at line breaks as well as blanks, so "sus\njos" is looked for as two words.
        const QStringList texts = row[c].split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // A column reaches to the left edge of the next heading; the last one has no limit on the
        // right.
        const double right = c + 1 < heads.size() ? heads[c + 1].box.left() : 1e9;
        const QList<PdfWord> cell = take(texts, heads[c].box.left(), right);
        QVERIFY2(
            cell.size() == texts.size(),
            qPrintable(QStringLiteral("column %1: %2 of %3 words in it").arg(c).arg(cell.size()).arg(texts.size())));
        for (const PdfWord &w : cell) {
            QVERIFY(w.box.top() > heads[c].box.bottom());
            // Ends up as the bottom of the lowest line in any cell of the row, which is what the
            // next row has to clear.
            rowBottom = std::max(rowBottom, w.box.bottom());
        }
    }
    for (qsizetype c = 0; c < after.size(); ++c) {
        const double right = c + 1 < heads.size() ? heads[c + 1].box.left() : 1e9;
        // The long cell contains a "2" too, but it stands outside the first column, so the limits
        // keep it from being taken for the next row's number.
        const QList<PdfWord> next = take({after[c]}, heads[c].box.left(), right);
        QCOMPARE(next.size(), 1);
        for (const PdfWord &w : next)
            QVERIFY2(w.box.top() > rowBottom, qPrintable(w.text));
    }
}

#include "tst_report.moc"
