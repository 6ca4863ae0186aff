// The lab report: the PDF of the exercise in front, read back as text with
// pdftotext and compared with what the exercise windows show; its pages; a
// failed save; the print dialog through the modal seam.
#include "adjlist/AdjListLab.h"
#include "picture/PictureWindow.h"
#include "platform/application.h"
#include "report/LabReport.h"
#include "report/ReportDialog.h"
#include "representations/ULab_01.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/TestSupport.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace representations;
using namespace traversal;
using namespace spanning;
using adjlist::TAdjListLab;
using report::ReportDialog;
using shell::fMain;

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pdfHoldsTheExercise_data();
    void pdfHoldsTheExercise();
    void largestInputSpansPages();
    void noInputSaysSo();
    void failedSaveLeavesNoFile();
    void dialogWorksByKeys();
    void printGoesThroughTheSeam();
    void realPrintDialogCancels();

private:
    std::unique_ptr<TervaloSession> session;
    std::unique_ptr<QTemporaryDir> tmp;
};

void TestReport::init()
{
    session = std::make_unique<TervaloSession>();
    tmp = std::make_unique<QTemporaryDir>();
    // The reporter keeps the name and the file for the whole run; each test
    // starts as a fresh run would.
    report::Reporter::instance().student = {};
    report::Reporter::instance().saveDialog.fileName = QStringLiteral("Raport.pdf");
}

void TestReport::cleanup()
{
    session.reset();
    tmp.reset();
}

namespace {

// The PDF's text, page by page, each line with its blanks collapsed.
QList<QStringList> pdfPages(const QString &fileName)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
    p.waitForFinished(30000);
    QList<QStringList> pages;
    for (const QString &page : QString::fromUtf8(p.readAllStandardOutput()).split(u'\f')) {
        QStringList lines;
        for (const QString &line : page.split(u'\n'))
            if (!line.simplified().isEmpty())
                lines << line.simplified();
        if (!lines.isEmpty())
            pages << lines;
    }
    return pages;
}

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
    ui.onModal = [=](QDialog *dialog) {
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
    QVERIFY(fMain->pictureWindow());
    fMain->pictureWindow()->setExercise(exercise);
    click(fMain->pictureWindow()->reportButton());
}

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
    QStringList lines;
    for (int r = 0; r < 99; ++r)
        if (!entries(grid, r, 1).isEmpty())
            lines << QStringLiteral("%1 %2").arg(r + 1).arg(entries(grid, r, 1));
    return lines;
}

// A lab 1 matrix as the window shows it, row by row.
QStringList matrixLines(const platform::CellGrid &grid)
{
    QStringList lines;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.colCount(); ++c)
            row << grid.cell(c, r);
        lines << row.join(u' ').simplified();
    }
    return lines;
}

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
    QStringList expected;
    platform::TForm *front = nullptr;
    if (lab == 1) {
        front = fLab01;
        platform::bringToFront(fLab01);
        fLab01->eVirf->setText(QStringLiteral("3"));
        fLab01->eArc->setText(QStringLiteral("3"));
        click(fLab01->rbMatInc);
        click(fLab01->BitBtn1);
        setDataRows(*fLab01->StrGrid1->gridModel(), 1, QStringLiteral("-1 1 0/0 -1 1/1 0 -1"));
        expected << fLab01->Label7->text() << headerTheme(fLab01->Label6, fLab01->Label13)
                 << matrixLines(fLab01->StrGrid1->gridModel()->cells());
        // The other two as the window's own conversions show them.
        click(fLab01->btnMatAd);
        expected << matrixLines(fLab01->StrGrid2->gridModel()->cells());
        click(fLab01->btnListAd);
        const platform::CellGrid &list = fLab01->StrGrid3->gridModel()->cells();
        for (int r = 0; r < list.rowCount(); ++r)
            expected << QStringLiteral("%1 %2").arg(list.cell(0, r), entries(list, r, 1));
        QVERIFY(session->ui.errors().isEmpty());
    } else {
        TAdjListLab *w = lab == 2   ? static_cast<TAdjListLab *>(fLab02)
                         : lab == 3 ? static_cast<TAdjListLab *>(fLab03)
                                    : static_cast<TAdjListLab *>(fLab04);
        front = w;
        platform::bringToFront(w);
        click(w->btnData);
        // The input as typed, before lab 4's run empties cells of it.
        expected << w->Label7->text() << headerTheme(w->Label6, w->Label13)
                 << listLines(w->StrGrid1->gridModel()->cells());
        click(w->btnRez);
        if (lab == 4) {
            // The tree kept is what the grid holds now; every level is listed.
            expected << listLines(w->StrGrid1->gridModel()->cells());
            const QList<QList<int>> &levels = fLab04->lastRun().levels;
            QVERIFY(levels.size() > 1);
            for (int i = 0; i < levels.size(); ++i) {
                QStringList vs;
                for (int v : levels[i])
                    vs << QString::number(v);
                expected << QStringLiteral("%1 %2").arg(i).arg(vs.join(QStringLiteral(", ")));
            }
            QVERIFY(!fLab04->lastRun().emptied.isEmpty());
            const adjlist::CellPos first = fLab04->lastRun().emptied.first();
            expected << QStringLiteral("%1 %2 %3")
                            .arg(first.row + 1)
                            .arg(first.col)
                            .arg(fLab04->lastRun().input.cell(first.col, first.row));
        } else {
            QStringList order;
            for (int c = 0; c < 99 && !fLab02rez->StrGrid1->cell(c, 0).isEmpty(); ++c)
                order << fLab02rez->StrGrid1->cell(c, 0);
            QVERIFY(order.size() > 3);
            expected << QStringLiteral("Ordinea de vizitare: ") + order.join(u' ');
            expected << (lab == 2 ? QStringLiteral("Pasul Virful Stiva Ordinea pina acum")
                                  : QStringLiteral("Pasul Virful Coada Ordinea pina acum"));
        }
        fLab02rez->hide();
    }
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
    for (const QString &line : std::as_const(expected))
        QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral("\n--- in ---\n") + lines.join(u'\n')));
}

void TestReport::largestInputSpansPages()
{
    // A chain through all 99 vertices: 98 lists and 494 steps.
    QStringList chain;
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
        QVERIFY(pages[i].contains(QStringLiteral("Pagina %1").arg(i + 1)));
        // A page of a table begins with its header again.
        if (pages[i].contains(QStringLiteral("Pasul Virful Stiva Ordinea pina acum")))
            ++stepsHeaders;
    }
    QVERIFY(stepsHeaders >= 2);
    // Every list and every step is there once: none cut at a page break.
    const QStringList lines = allLines(pages);
    QVERIFY(lines.contains(QStringLiteral("98 99")));
    QVERIFY(lines.contains(QStringLiteral("Virful Lista de adiacenta")));
    int steps = 0;
    for (const QString &line : lines)
        if (QRegularExpression(QStringLiteral("^\\d+ \\d+ [\\d, ]+$")).match(line).hasMatch())
            ++steps;
    QVERIFY(steps > 99);
}

void TestReport::noInputSaysSo()
{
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
    const QString path = tmp->filePath(QStringLiteral("nu/exista/r.pdf"));
    session->ui.saveAnswers << path;
    reportFrom(fLab02);
    QCOMPARE(session->ui.errors(), QStringList{QStringLiteral("Cannot create file %1.").arg(path)});
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(tmp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void TestReport::dialogWorksByKeys()
{
    // Ctrl+P from the main window; the dialog filled in by keys alone.
    platform::bringToFront(fLab02);
    click(fLab02->btnData);
    QStringList focusPath;
    session->ui.onModal = [&](QDialog *dialog) {
        auto *d = qobject_cast<ReportDialog *>(dialog);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Raport de laborator"));
        for (QWidget *w : d->findChildren<QWidget *>())
            if (w->focusPolicy() != Qt::NoFocus)
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        d->show();
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        for (int i = 0; i < 5; ++i) {
            focusPath << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTRY_COMPARE(QApplication::focusWidget(), d->nameEdit());
        QTest::keyClicks(d->nameEdit(), QStringLiteral("Ion"));
        QTest::keyClick(d->nameEdit(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("B-2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // the default: the PDF
    };
    const QString path = tmp->filePath(QStringLiteral("taste.pdf"));
    session->ui.saveAnswers << path;
    fMain->activateWindow();
    QApplication::setActiveWindow(fMain);
    QTest::keyClick(fMain, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(session->ui.modalShown.size(), 1);
    QCOMPARE(focusPath, (QStringList{"eNume", "eGrupa", "btnPdf", "btnImprimare", "btnRenunta"}));
    QCOMPARE(report::Reporter::instance().student.name, QStringLiteral("Ion"));
    QCOMPARE(report::Reporter::instance().student.group, QStringLiteral("B-2"));
    const QStringList lines = allLines(pdfPages(path));
    QVERIFY(lines.contains(QStringLiteral("Studentul: Ion")));
    QVERIFY(lines.contains(fLab02->Label7->text()));
}

void TestReport::printGoesThroughTheSeam()
{
    platform::bringToFront(fLab03);
    click(fLab03->btnData);
    const QString path = tmp->filePath(QStringLiteral("tiparit.pdf"));
    session->ui.onModal = [&](QDialog *dialog) {
        if (auto *d = qobject_cast<ReportDialog *>(dialog)) {
            d->nameEdit()->setText(QStringLiteral("Ana"));
            click(d->printButton());
        } else if (auto *p = qobject_cast<QPrintDialog *>(dialog)) {
            // The printer the student picks: here one that writes a file.
            p->printer()->setOutputFormat(QPrinter::PdfFormat);
            p->printer()->setOutputFileName(path);
            p->done(QDialog::Accepted); // accept() would read the dialog's own printer back
        }
    };
    reportFrom(fLab03);
    // Both dialogs went through the seam; they are gone now, so only counted.
    QCOMPARE(session->ui.modalShown.size(), 2);
    QCOMPARE(session->ui.saveDialogs, 0);
    const QStringList lines = allLines(pdfPages(path));
    QVERIFY(lines.contains(fLab03->Label7->text()));
    QVERIFY(lines.contains(QStringLiteral("Pasul Virful Coada Ordinea pina acum")));
}

namespace {
// The report dialog answered by script, the print dialog shown for real.
class RealPrintUi : public ScriptedModalUi {
public:
    int printResult = -1;
    int execModal(QDialog *dialog) override
    {
        if (qobject_cast<QPrintDialog *>(dialog)) {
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
    platform::Application::instance().setModalUi(&ui);
    platform::bringToFront(fLab02);
    click(fLab02->btnData);
    answerReport(ui, QStringLiteral("Ana"), QStringLiteral("A-1"), true);
    QString shown;
    whenModal([&](QWidget *modal) {
        shown = modal->metaObject()->className();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    reportFrom(fLab02);
    platform::Application::instance().setModalUi(&session->ui);
    QCOMPARE(shown, QStringLiteral("QPrintDialog"));
    QCOMPARE(ui.printResult, int(QDialog::Rejected));
    QVERIFY(ui.errors().isEmpty());
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
