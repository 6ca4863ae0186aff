// A class on the real windows: "Graf aleator" from the "Fisier" menu and
// Ctrl+G (a new graph of a size, a typed code giving its graph back, a bad
// code said and nothing changed, one undo step), the code in the picture
// window, the saved file and the report's header, --cod at start, and the
// teacher's dialogs for sheets and for checking a class.
#include "adjlist/AdjListLab.h"
#include "classwork/CodeInput.h"
#include "classwork/Solution.h"
#include "exercise/Exercise.h"
#include "exercise/ExerciseFile.h"
#include "picture/PictureWindow.h"
#include "picture/TextLine.h"
#include "platform/Application.h"
#include "platform/StringGrid.h"
#include "report/ClassSheets.h"
#include "report/LabReport.h"
#include "representations/ULab_01.h"
#include "shell/ClassWork.h"
#include "shell/ExerciseFiles.h"
#include "shell/UTervalo.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>
#include <sys/stat.h>

using namespace shell;
using classwork::Code;
using exercise::Exercise;
using exercise::Input;
using exercise::Lab;

// Works the class menu on the real windows and checks what reaches the lab grids, the saved files
// and the PDFs. The usual path is to queue answers in session->ui, such as file names to open and
// save, set onModal to a function that fills the dialog, trigger an action of ClassWork, and then
// read the errors, messages and offered names recorded. The queue and onModal must be ready before
// the action, which is over only when its dialog is. Expected codes and answers come mostly from
// calling classwork and report directly, with some texts and orders written out by hand.
class TestClasswork : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void actionsInTheFileMenu();
    void newGraphOfASize_data();
    void newGraphOfASize();
    void typedCodeGivesItsGraph_data();
    void typedCodeGivesItsGraph();
    void realDialogByKeyboard();
    void badCodeChangesNothing_data();
    void badCodeChangesNothing();
    void oneUndoStep();
    void codeInPictureWindow();
    void codeInFileAndReport();
    void codeAtStart();
    void sheetsDialog();
    void failedKeyNamesTheSeries();
    void moodleBankFromTheDialog_data();
    void moodleBankFromTheDialog();
    void sheetFitsItsPageLegibly_data();
    void sheetFitsItsPageLegibly();
    void namesFile_data();
    void namesFile();
    void checkClassDialog();
    void checkClassDialogRefuses_data();
    void checkClassDialogRefuses();
    void sheetsNotOverTheirFiles_data();
    void sheetsNotOverTheirFiles();
    void windows1250InTheWindow();

private:
    std::unique_ptr<TervaloSession> session;
    // A new folder for every data row, so file names can repeat between rows and a test may count
    // what the folder holds.
    std::unique_ptr<QTemporaryDir> tmp;
};

namespace {

// The front lab's input grid takes the focus.
QWidget *frontGrid(int lab)
{
    platform::bringToFront(exerciseOf(lab)->window());
    // Lab 1's window is reached through its own pointer; listLab serves labs 2 to 4. The caller
    // still has to give the returned grid the focus, usually with focusOn.
    if (lab == 1)
        return representations::fLab01->StrGrid1;
    return listLab(lab)->StrGrid1;
}

// Gives the PDF's text as one line: simplified turns line breaks and runs of blanks into single
// blanks, so a phrase is found however the page spaced it. After 30 seconds without an end the
// result is empty, and the caller's search fails.
QString pdfText(const QString &path)
{
    QProcess pdftotext;
    // The final "-" sends the text to standard output, and -layout keeps a label and the value
    // beside it on one line.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

QByteArray readAll(const QString &path)
{
    // A missing file and an empty one both give an empty array, so callers compare with known
    // content or test existence separately.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestClasswork::initTestCase()
{
    // Closing the last window of one session would otherwise ask the shared application to quit
    // while tests remain.
    QApplication::setQuitOnLastWindowClosed(false);
    // A failure in initTestCase keeps the tests from running, which tells of the missing tool once
    // instead of in every PDF test.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext is missing: install poppler-utils");
}

void TestClasswork::init()
{
    tmp = std::make_unique<QTemporaryDir>();
    session = std::make_unique<TervaloSession>();
}

void TestClasswork::cleanup()
{
    // The session goes first, while the folder its files were written to still exists.
    session.reset();
    tmp.reset();
}

// After the file actions, each with its text and tip; Ctrl+G in the labs'
// windows, bound by no window itself.
void TestClasswork::actionsInTheFileMenu()
{
    const QList<QAction *> menu = fMain->fileMenu()->actions();
    QStringList names;
    for (QAction *action : menu)
        names << action->objectName();
    // One comparison covers both the presence of the three actions and their standing side by side
    // in this order.
    QCOMPARE(names.mid(names.indexOf(QStringLiteral("actGrafAleator")), 3),
             (QStringList{"actGrafAleator", "actFise", "actVerificare"}));
    QVERIFY(names.indexOf(QStringLiteral("actGrafAleator")) > names.indexOf(QStringLiteral("actSalvareCa")));
    ClassWork *work = fMain->classWork();
    QCOMPARE(work->randomAction()->text(), QStringLiteral("&Graf aleator..."));
    QCOMPARE(work->randomAction()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    QCOMPARE(work->sheetsAction()->text(), QStringLiteral("&Fise pentru clasa..."));
    QCOMPARE(work->checkAction()->text(), QStringLiteral("&Verificarea clasei..."));
    for (QAction *action : {work->randomAction(), work->sheetsAction(), work->checkAction()})
        QVERIFY(!action->toolTip().isEmpty());
    // Ctrl+G reaches the dialog from every lab's grid, with the lab's sizes.
    for (int lab = 1; lab <= 4; ++lab) {
        // Starts the count of shown dialogs again, so the size of 1 expected below holds for every
        // lab and not just the first.
        session->ui.clear();
        QString title;
        // Stays empty if no dialog comes, and the check below then fails instead of comparing
        // made-up numbers.
        std::optional<classwork::SizeRange> shown;
        // Called while pressKey is still running, so the locals it refers to are alive. It copies
        // values out, because the dialog is not to be touched after the action.
        session->ui.onModal = [&](QDialog *modal) {
            auto *dialog = qobject_cast<RandomGraphDialog *>(modal);
            // A failure here leaves just this function, not the test; the checks after the key
            // press still run.
            QVERIFY(dialog);
            title = dialog->windowTitle();
            shown = classwork::SizeRange{dialog->sizeBox()->minimum(), dialog->sizeBox()->maximum(),
                                         dialog->sizeBox()->value()};
        };
        focusOn(frontGrid(lab));
        pressKey(Qt::CTRL | Qt::Key_G);
        QCOMPARE(session->ui.modalShown.size(), 1);
        QCOMPARE(title, QStringLiteral("Graf aleator"));
        const classwork::SizeRange range = classwork::sizeRange(lab);
        QVERIFY2(shown && shown->min == range.min && shown->max == range.max && shown->preset == range.preset,
                 qPrintable(QStringLiteral("lab %1").arg(lab)));
    }
}

void TestClasswork::newGraphOfASize_data()
{
    // A spin box clamps what it is given, so the rows with 3 and 16 also prove that the ends of
    // the range can be chosen: a narrower box would put another size into the code.
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("size");
    QTest::newRow("lab 1, fewest") << 1 << 3;
    QTest::newRow("lab 2") << 2 << 7;
    QTest::newRow("lab 3, most") << 3 << 16;
    QTest::newRow("lab 4") << 4 << 5;
}

// "Graf nou" puts a graph of the size chosen in the lab in front, its code set.
void TestClasswork::newGraphOfASize()
{
    QFETCH(int, lab);
    QFETCH(int, size);
    focusOn(frontGrid(lab));
    // Plays the user: sets the size and presses the button. Without it no graph would be asked
    // for.
    session->ui.onModal = [&](QDialog *modal) {
        auto *dialog = qobject_cast<RandomGraphDialog *>(modal);
        QVERIFY(dialog);
        dialog->sizeBox()->setValue(size);
        QTest::mouseClick(dialog->newButton(), Qt::LeftButton);
    };
    fMain->classWork()->randomAction()->trigger();
    const Input input = exerciseOf(lab)->input();
    // The graph is random and cannot be known beforehand. The test reads the code the lab was
    // given, checks its lab and size, and builds the input again from it; both must be equal.
    const classwork::CodeReading reading = classwork::readCode(input.code);
    QVERIFY2(reading.ok(), qPrintable(input.code));
    QCOMPARE(reading.code.lab, lab);
    QCOMPARE(reading.code.size, size);
    QCOMPARE(input, classwork::inputOfCode(reading.code));
    QCOMPARE(fMain->files()->front(), exerciseOf(lab));
}

void TestClasswork::typedCodeGivesItsGraph_data()
{
    // front is the lab on screen, typed is what goes into the field, and code is the spelling that
    // the lab must hold afterwards.
    QTest::addColumn<int>("front");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::newRow("lab 2") << 2 << "L2-PX5UF"
                           << "L2-PX5UF";
    // Blanks around it, small letters and a missing dash are all forgiven: " l39jpyt " is stored
    // as "L3-9JPYT".
    QTest::newRow("lab 3, small letters, no dash") << 3 << " l39jpyt "
                                                   << "L3-9JPYT";
    // These codes are built by formatCode, for lab 1 with size 6 and lab 4 with size 9. The other
    // rows spell theirs out, so a change in the spelling of codes would show there.
    const QString lab1 = classwork::formatCode(Code{1, 6, 4321});
    const QString lab4 = classwork::formatCode(Code{4, 9, 17});
    QTest::newRow("lab 1") << 1 << lab1 << lab1;
    QTest::newRow("lab 4") << 4 << lab4 << lab4;
    // A code names its lab: the graph goes there, as an opened file does.
    QTest::newRow("lab 3's code in front of lab 2") << 2 << "L3-9JPYT"
                                                    << "L3-9JPYT";
}

// Typed and Enter pressed: the code's graph, the same as the core's.
void TestClasswork::typedCodeGivesItsGraph()
{
    QFETCH(int, front);
    QFETCH(QString, typed);
    QFETCH(QString, code);
    focusOn(frontGrid(front));
    session->ui.onModal = [&](QDialog *modal) {
        auto *dialog = qobject_cast<RandomGraphDialog *>(modal);
        QVERIFY(dialog);
        // Shown, as the modal loop shows it: Enter presses a visible default button.
        dialog->show();
        // Sent as key presses and not with setText, so the field sees the text grow as it does for
        // a user.
        QTest::keyClicks(dialog->codeEdit(), typed);
        // Enter goes to the default button, so by now that has to be the code's button and not the
        // one for a new graph.
        QVERIFY(dialog->codeButton()->isDefault());
        QTest::keyClick(dialog->codeEdit(), Qt::Key_Return);
    };
    pressKey(Qt::CTRL | Qt::Key_G);
    QCOMPARE(session->ui.modalShown.size(), 1);
    // Taken from the expected spelling and not from the typed one, so a fault in tidying the typed
    // text cannot hide in both sides.
    const Code expected = classwork::readCode(code).code;
    // The lab comes from the code: in the last row lab 2 is in front, but lab 3 must receive the
    // graph and come forward.
    Exercise *target = exerciseOf(expected.lab);
    QCOMPARE(fMain->files()->front(), target);
    QCOMPARE(target->input(), classwork::inputOfCode(expected));
    QCOMPARE(target->input().code, code);
    // For labs 2 to 4 the answer is worked out twice, from what the grid holds and from the code
    // alone, and the two must agree.
    if (expected.lab != 1) {
        // What the lab's own button makes of it is the key's answer.
        QCOMPARE(classwork::answerOfInput(target->input()), classwork::expectedAnswer(classwork::solutionOf(expected)));
    }
}

// Through the real modal loop: Ctrl+G, the code typed, Enter.
void TestClasswork::realDialogByKeyboard()
{
    focusOn(frontGrid(2));
    // Without the recorder the key press below opens a dialog with its own event loop and returns
    // after it closes, so whenModal has to be set up first.
    platform::Application::instance().setModalUi(nullptr);
    bool seen = false;
    whenModal([&](QWidget *modal) {
        seen = qobject_cast<RandomGraphDialog *>(modal) != nullptr;
        // The dialog arrives as a plain QWidget, so the field is looked up by its object name;
        // renaming it breaks this test.
        auto *edit = modal->findChild<QLineEdit *>(QStringLiteral("eCod"));
        QVERIFY(edit);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("L2-PX5UF"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    pressKey(Qt::CTRL | Qt::Key_G);
    // Put back before the first check, because a failing QVERIFY returns at once and would leave
    // the application without it.
    platform::Application::instance().setModalUi(&session->ui);
    QVERIFY(seen);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(exerciseOf(2)->input().code, QStringLiteral("L2-PX5UF"));
}

void TestClasswork::badCodeChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("the issue's example, mistyped") << "L2-7Q4KD";
    // Differs from the good code L2-PX5UF in its last character alone, so a single slip has to be
    // noticed and not lead to some other graph.
    QTest::newRow("one character off") << "L2-PX5UG";
    QTest::newRow("no lab") << "L9-PX5UF";
    QTest::newRow("too short") << "L2-PX5";
    QTest::newRow("letters of no code") << "L2-PI0LO";
    QTest::newRow("blanks") << "   ";
    // Forty letters that no code uses, given to see that the dialog still has room for what it
    // says about them.
    QTest::newRow("long text") << QString(40, QChar(u'\u0103'));
}

// Every widget of a dialog at least as high as it asks to be: nothing
// squashed, the wrapped label with every line of its text.
static QStringList squashedWidgets(QWidget *dialog)
{
    QStringList squashed;
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        // Looks at the dialog's direct, visible children; widgets nested deeper are left to their
        // own parents.
        if (!w->isVisible() || !w->parentWidget() || w->parentWidget() != dialog)
            continue;
        // A wrapped label needs more height the narrower it is, so it is asked for the height at
        // its present width; other widgets give their smallest useful size.
        const int needed = w->hasHeightForWidth() ? w->heightForWidth(w->width()) : w->minimumSizeHint().height();
        // The entry carries the numbers into the failure text: a widget 20 high that needs 34 is
        // listed as its name followed by "20 < 34".
        if (w->height() < needed)
            squashed << QStringLiteral("%1 %2 < %3").arg(w->objectName()).arg(w->height()).arg(needed);
    }
    return squashed;
}

// Said in the dialog, in classwork's words, with room for it; the dialog
// stays; no grid changes.
void TestClasswork::badCodeChangesNothing()
{
    QFETCH(QString, typed);
    focusOn(frontGrid(2));
    // Puts something of the user's own into the grid, so a graph that was wrongly loaded or
    // cleared would show.
    typeKeys(QStringLiteral("4"));
    // The editor is closed before the inputs are copied; what it does with the typed 4 must not
    // look like a change made by the dialog.
    closeCellEditor();
    // Inputs of all four labs are kept, since a code can lead to a lab other than the one in
    // front.
    QList<Input> before;
    for (int lab = 1; lab <= 4; ++lab)
        before << exerciseOf(lab)->input();
    QString problem;
    bool stayed = false;
    // Begins as a non-empty list, so the comparison with an empty one fails if the dialog never
    // came.
    QStringList squashed{QStringLiteral("not shown")};
    session->ui.onModal = [&](QDialog *modal) {
        auto *dialog = qobject_cast<RandomGraphDialog *>(modal);
        QVERIFY(dialog);
        dialog->show();
        // Sizes are final only once the window is on screen, and they are measured below.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->codeEdit()->setText(typed);
        QTest::mouseClick(dialog->codeButton(), Qt::LeftButton);
        problem = dialog->problemLabel()->text();
        // A QDialog's result is Rejected until it is accepted, so together with an empty choice
        // this shows that the bad code did not close the dialog as a success.
        stayed = !dialog->chosen() && dialog->result() == QDialog::Rejected;
        // Lets the layout make room for the new text in the label before the heights are read.
        QApplication::processEvents();
        squashed = squashedWidgets(dialog);
        saveScreenshot(dialog, QStringLiteral("bad-code-") + QString::fromLatin1(QTest::currentDataTag()));
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    };
    fMain->classWork()->randomAction()->trigger();
    QCOMPARE(problem, QStringLiteral("Codul nu poate fi citit: ") + classwork::readCode(typed).problem);
    // Without this the comparison above would also pass if both sides had nothing after the colon.
    QVERIFY(!classwork::readCode(typed).problem.isEmpty());
    QVERIFY(stayed);
    QCOMPARE(squashed, QStringList());
    // before is counted from 0 and labs from 1: lab 3's copy is before[2].
    for (int lab = 1; lab <= 4; ++lab)
        QCOMPARE(exerciseOf(lab)->input(), before[lab - 1]);
    // The dialog's own label tells of the problem, so no error box may come on top of it.
    QVERIFY(session->ui.errors().isEmpty());
}

// Ctrl+Z takes the graph away in one step, code and all; Ctrl+Y brings both.
void TestClasswork::oneUndoStep()
{
    QWidget *grid = frontGrid(3);
    focusOn(grid);
    const Input before = exerciseOf(3)->input();
    // Goes past the dialog: openCode takes the text directly, so the undo step is tested apart
    // from the typing.
    fMain->classWork()->openCode(QStringLiteral("L3-9JPYT"));
    const Input coded = exerciseOf(3)->input();
    QCOMPARE(coded.code, QStringLiteral("L3-9JPYT"));
    // Opening the code may have moved the focus, and undo is asked of the grid by keyboard.
    focusOn(grid);
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    // The whole input is compared after a single Ctrl+Z, so a graph written cell by cell into the
    // undo history would fail here.
    QCOMPARE(exerciseOf(3)->input(), before);
    QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(exerciseOf(3)->input(), coded);
}

// "Cod: ..." under the picture while the grid holds the code's graph; an
// edit that changes the graph drops it, and undoing the edit brings it back.
void TestClasswork::codeInPictureWindow()
{
    fMain->classWork()->openCode(QStringLiteral("L2-PX5UF"));
    fMain->sbDesenClick();
    picture::PictureWindow *window = fMain->pictureWindow();
    QVERIFY(window && window->isVisible());
    // Refreshed by hand after every change, so the line read belongs to the present grid and the
    // test need not wait for the window to follow.
    window->refresh();
    QCOMPARE(window->statusLine()->text(), QStringLiteral("Cod: L2-PX5UF"));
    platform::TStringGrid *grid = listLab(2)->StrGrid1;
    focusOn(grid);
    const QString first = grid->cell(1, 0);
    typeIntoCell(grid, 1, 0, QStringLiteral("12"));
    // Guards the test itself: if the graph already had 12 in this cell, typing it would change
    // nothing and the code would rightly stay.
    QVERIFY(grid->cell(1, 0) != first);
    window->refresh();
    QVERIFY(exerciseOf(2)->input().code.isEmpty());
    QVERIFY(!window->statusLine()->text().contains(QStringLiteral("Cod:")));
    focusOn(grid);
    // The undo restores the same graph, and with it the code, without the code being typed again.
    QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);
    window->refresh();
    QCOMPARE(window->statusLine()->text(), QStringLiteral("Cod: L2-PX5UF"));
    // A lab without a code shows none.
    platform::bringToFront(exerciseOf(4)->window());
    window->refresh();
    QVERIFY(!window->statusLine()->text().contains(QStringLiteral("Cod:")));
}

// The saved file keeps the code and opens with it; the report names it in
// its header, over the checks.
void TestClasswork::codeInFileAndReport()
{
    const Code code{4, 7, 999};
    fMain->classWork()->openCode(code);
    const QString file = tmp->filePath(QStringLiteral("graf.tervalo"));
    // Answers the save dialog that saveAs opens with this path.
    session->ui.saveAnswers = {file};
    QVERIFY(fMain->files()->saveAs());
    // The line breaks on both sides demand a line of its own, holding the word cod and the code
    // and nothing more.
    QVERIFY(readAll(file).contains("\ncod " + classwork::formatCode(code).toUtf8() + "\n"));
    // The lab is emptied first; otherwise the graph still in the grid would make the comparison
    // pass even if opening did nothing.
    exerciseOf(4)->setInput(exercise::initialInput(Lab::SpanningTree));
    QVERIFY(fMain->files()->openFile(file));
    QCOMPARE(exerciseOf(4)->input(), classwork::inputOfCode(code));

    // The date is fixed, so the report does not depend on the day the test runs.
    const report::Report built =
        report::buildReport(exerciseOf(4), {QStringLiteral("Ana Pop"), QStringLiteral("A1")}, QDate(2026, 3, 2));
    QCOMPARE(built.code, classwork::formatCode(code));
    const QString pdf = tmp->filePath(QStringLiteral("raport.pdf"));
    report::writePdf(built, pdf);
    const QString text = pdfText(pdf);
    // pdfText has joined the lines, so the label and the code are found together wherever the page
    // broke them.
    QVERIFY2(text.contains(QStringLiteral("Codul exercitiului: ") + classwork::formatCode(code)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Studentul: Ana Pop")));
}

// --cod at start opens the code's graph; a code that cannot be read is said
// in the error box and changes nothing.
void TestClasswork::codeAtStart()
{
    // The code alone is given and the first argument stays empty, as when the program starts
    // without any file.
    startTervalo({}, QStringLiteral("L3-9JPYT"));
    QCOMPARE(fMain->files()->front(), exerciseOf(3));
    QCOMPARE(exerciseOf(3)->input(), classwork::inputOfCode(classwork::readCode(u"L3-9JPYT").code));
    QVERIFY(session->ui.errors().isEmpty());
    // Taken after the good start, so the failed one is compared with a lab that holds a graph and
    // not with a blank grid.
    const Input before = exerciseOf(3)->input();
    // The last character is Z where the good code has T, and the error must quote the code just as
    // it was given.
    startTervalo({}, QStringLiteral("L3-9JPYZ"));
    QCOMPARE(session->ui.errors().size(), 1);
    QVERIFY(session->ui.errors().first().startsWith(QStringLiteral("Codul \"L3-9JPYZ\" nu poate fi citit: ")));
    QCOMPARE(exerciseOf(3)->input(), before);
}

// "Fise pentru clasa...": lab, size, a list of names, series; two PDFs whose
// text names every student with the code the core gives.
void TestClasswork::sheetsDialog()
{
    const QString names = tmp->filePath(QStringLiteral("nume.txt"));
    {
        // The braces end the file's life, which writes its bytes out before the dialog reads them.
        QFile file(names);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Three names among things to skip: a byte order mark, an empty line, blanks around a name
        // and one line ending in CR LF.
        file.write("\xEF\xBB\xBFIon Popescu\n\n  Maria Radu  \r\nDan Stan\n");
    }
    session->ui.openAnswers = {names};
    // Used in order, the sheets' name first and the key's second. The first has no extension and
    // must come out as fise.pdf, the name read back below.
    session->ui.saveAnswers = {tmp->filePath(QStringLiteral("fise")), tmp->filePath(QStringLiteral("cheie.pdf"))};
    session->ui.onModal = [&](QDialog *modal) {
        auto *dialog = qobject_cast<SheetsDialog *>(modal);
        QVERIFY(dialog);
        dialog->labBox()->setCurrentIndex(2); // lab 3
        // Choosing a lab resets the size to that lab's usual one, so the lab must be set before
        // the size.
        QCOMPARE(dialog->sizeBox()->value(), classwork::sizeRange(3).preset);
        dialog->sizeBox()->setValue(8);
        // Takes the queued file name, shows it in the field and switches the dialog from numbered
        // names to the list.
        QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
        QCOMPARE(dialog->listEdit()->text(), names);
        QVERIFY(dialog->listButton()->isChecked());
        dialog->seriesBox()->setValue(77);
        QTest::mouseClick(dialog->makeButton(), Qt::LeftButton);
    };
    fMain->classWork()->sheetsAction()->trigger();
    QVERIFY2(session->ui.errors().isEmpty(), qPrintable(session->ui.errors().join(u'\n')));
    QCOMPARE(session->ui.offeredNames, (QStringList{"Fise.pdf", "Cheie.pdf"}));
    // The same names, lab, size and series give the same codes, which is why the PDFs can be
    // checked against codes computed here.
    const QList<report::ClassMember> members = report::assignCodes(
        {QStringLiteral("Ion Popescu"), QStringLiteral("Maria Radu"), QStringLiteral("Dan Stan")}, 3, 8, 77);
    const QString sheets = pdfText(tmp->filePath(QStringLiteral("fise.pdf")));
    const QString key = pdfText(tmp->filePath(QStringLiteral("cheie.pdf")));
    for (const report::ClassMember &member : members) {
        const QString code = classwork::formatCode(member.code);
        QVERIFY2(sheets.contains(QStringLiteral("Studentul: ") + member.name), qPrintable(member.name));
        QVERIFY2(sheets.contains(code), qPrintable(code));
        // The key has the name and the code side by side, so a code printed for the wrong student
        // is caught.
        QVERIFY2(key.contains(member.name + QStringLiteral(", ") + code), qPrintable(code));
        QVERIFY2(key.contains(QStringLiteral("Ordinea de vizitare: ") +
                              classwork::expectedAnswer(classwork::solutionOf(member.code))),
                 qPrintable(code));
    }
    QCOMPARE(session->ui.messages().size(), 1);
    QVERIFY(session->ui.messages().first().contains(QStringLiteral("3 fise")));
}

// A key that cannot be written: the sheets stand with the series in their
// footers, and the message names the series that makes their key again.
void TestClasswork::failedKeyNamesTheSeries()
{
    // The second path lies in a folder that was not made, so the key fails although the sheets
    // have been written.
    session->ui.saveAnswers = {tmp->filePath(QStringLiteral("fise.pdf")),
                               tmp->filePath(QStringLiteral("lipsa/cheie.pdf"))};
    session->ui.onModal = [&](QDialog *modal) {
        auto *dialog = qobject_cast<SheetsDialog *>(modal);
        QVERIFY(dialog);
        // The series is what ties the sheets to their key, so it is set to a number that the
        // message and the footers can be searched for.
        dialog->seriesBox()->setValue(4242);
        QTest::mouseClick(dialog->makeButton(), Qt::LeftButton);
    };
    fMain->classWork()->sheetsAction()->trigger();
    QCOMPARE(session->ui.errors().size(), 1);
    const QString error = session->ui.errors().first();
    QVERIFY2(error.contains(QStringLiteral("lipsa")), qPrintable(error));
    // Without the series in the message, the teacher would have sheets and no way to make their
    // key again short of reading a footer.
    QVERIFY2(error.contains(QStringLiteral("Seria acestor fise este 4242")), qPrintable(error));
    QVERIFY(session->ui.messages().isEmpty());
    // The failed attempt must leave no key behind, not even an empty one.
    QVERIFY(!QFile::exists(tmp->filePath(QStringLiteral("lipsa/cheie.pdf"))));
    QVERIFY(pdfText(tmp->filePath(QStringLiteral("fise.pdf"))).contains(QStringLiteral("Seria 4242")));
}

void TestClasswork::moodleBankFromTheDialog_data()
{
    QTest::addColumn<QString>("chosen");  // the name given in the save dialog
    QTest::addColumn<QString>("written"); // "": nothing written, an error said
    QTest::addColumn<bool>("byKeyboard"); // Alt+M, else a click
    QTest::newRow("a name without its extension, Alt+M") << "banca"
                                                         << "banca.xml" << true;
    QTest::newRow("a folder that is not there") << "lipsa/banca.xml"
                                                << "" << false;
    // The same file is read for the names and chosen for the bank; it must be refused, since the
    // list would be lost.
    QTest::newRow("over the names file") << "nume.txt"
                                         << "" << false;
}

// "Banca Moodle..." in the sheets dialog: the bank of the class's codes,
// asked where to save, with the dialog's lab, size, names and series; the
// same codes as the sheets of that class. A file that cannot be written is
// said and leaves nothing; the names file is never written over.
void TestClasswork::moodleBankFromTheDialog()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(bool, byKeyboard);
    const QString names = tmp->filePath(QStringLiteral("nume.txt"));
    const QByteArray namesText = "Ion Popescu\nMaria Radu\n";
    {
        QFile file(names);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(namesText);
    }
    session->ui.openAnswers = {names};
    session->ui.saveAnswers = {tmp->filePath(chosen)};
    // Both rectangles start out invalid, so the check after the action shows that the dialog came
    // and was measured.
    QRect make;
    QRect cancel;
    session->ui.onModal = [&](QDialog *modal) {
        auto *dialog = qobject_cast<SheetsDialog *>(modal);
        QVERIFY(dialog);
        dialog->labBox()->setCurrentIndex(3); // lab 4
        dialog->sizeBox()->setValue(9);
        QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
        dialog->seriesBox()->setValue(31);
        // The sheets' buttons stay at the right, the bank's apart at the left.
        dialog->show();
        // Positions are set by the layout when the dialog is shown; before that the buttons could
        // not be compared.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        make = dialog->makeButton()->geometry();
        cancel = dialog->cancelButton()->geometry();
        QVERIFY(dialog->bankButton()->geometry().right() < make.left());
        QVERIFY(make.right() < cancel.left());
        if (byKeyboard) {
            dialog->activateWindow();
            // Alt+M is a shortcut of the window and works only while that window is active, and
            // activation takes a moment.
            QTRY_COMPARE(QApplication::activeWindow(), dialog);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
            // A mnemonic clicks the button as if pressed, a moment later.
            QTRY_VERIFY(dialog->bankChosen());
        } else
            QTest::mouseClick(dialog->bankButton(), Qt::LeftButton);
    };
    fMain->classWork()->sheetsAction()->trigger();
    QVERIFY(make.isValid() && cancel.isValid());
    // The save dialog was asked once, in the failing rows too: the refusal comes after a name has
    // been chosen.
    QCOMPARE(session->ui.offeredNames, QStringList{QStringLiteral("Banca.xml")});
    // Checked ahead of the split between good and bad rows, so the names file is proved unchanged
    // in all of them.
    QCOMPARE(readAll(names), namesText);
    if (written.isEmpty()) {
        QCOMPARE(session->ui.errors().size(), 1);
        QVERIFY(session->ui.messages().isEmpty());
        // Hidden entries are listed as well, so a temporary file left by the failed write would be
        // found.
        QCOMPARE(QDir(tmp->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("nume.txt")});
        return;
    }
    QVERIFY2(session->ui.errors().isEmpty(), qPrintable(session->ui.errors().join(u'\n')));
    const QByteArray bank = readAll(tmp->filePath(written));
    QXmlStreamReader xml(bank);
    QStringList questionNames;
    QString category;
    while (!xml.atEnd()) {
        // End tags, text and the document's start are passed over; the two elements sought are met
        // at their start.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"category") {
            // The text sits one element deeper, so the reader steps into the child before it
            // reads.
            xml.readNextStartElement();
            category = xml.readElementText();
        } else if (xml.name() == u"name") {
            xml.readNextStartElement();
            questionNames << xml.readElementText();
        }
    }
    // atEnd is also true after a parse error, so the loop can stop early; this tells a broken file
    // from a short one.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Lab, size and series all stand in the category, which keeps the banks of two classes apart.
    QCOMPARE(category, QStringLiteral("$course$/Tervalo/Lucrarea 4 - 9 virfuri - seria 31"));
    // The lists are compared whole, so the questions must come in the order of the names file,
    // with none missing or doubled.
    QStringList expected;
    for (const report::ClassMember &member :
         report::assignCodes({QStringLiteral("Ion Popescu"), QStringLiteral("Maria Radu")}, 4, 9, 31))
        expected << classwork::formatCode(member.code) + QStringLiteral(" - ") + member.name;
    QCOMPARE(questionNames, expected);
    QCOMPARE(session->ui.messages().size(), 1);
    QVERIFY2(session->ui.messages().first().contains(QStringLiteral("Banca Moodle cu 2 intrebari")),
             qPrintable(session->ui.messages().first()));
}

void TestClasswork::sheetFitsItsPageLegibly_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("size");
    for (int lab = classwork::kFirstLab; lab <= classwork::kLastLab; ++lab) {
        const classwork::SizeRange range = classwork::sizeRange(lab);
        // The smallest, usual and largest size of every lab are tried; the row's name is put
        // together from the numbers.
        for (int size : {range.min, range.preset, range.max})
            QTest::addRow("lab %d, %d vertices", lab, size) << lab << size;
    }
}

// A hundred students' sheets each fit one page with the picture's names at
// 6 points or more, at every size from the smallest to the largest.
void TestClasswork::sheetFitsItsPageLegibly()
{
    QFETCH(int, lab);
    QFETCH(int, size);
    // The series is fixed, so the same hundred codes are tried on every run and a failure can be
    // repeated from the code it prints.
    for (const report::ClassMember &member : report::assignCodes(report::numberedNames(100), lab, size, 2026)) {
        const report::Report sheet = report::sheetOf(member);
        const report::SheetFit fit = report::fitSheet(sheet);
        const QString code = classwork::formatCode(member.code);
        QVERIFY2(fit.fits, qPrintable(code));
        // The limit depends on the sheet's own picture, so it is computed for every student and
        // not once for the size.
        QVERIFY2(fit.scale >= report::legibleScale(sheet.picture), qPrintable(code));
        QVERIFY2(fit.lines >= 4, qPrintable(code));
    }
}

// "Verificarea clasei...": a folder of saved exercises, each a student; a
// verdict each in the CSV chosen, the unreadable file named.
void TestClasswork::checkClassDialog()
{
    QDir folder(tmp->path());
    // The exercises get a folder of their own, so the verdicts written beside it are not among the
    // files to check.
    QVERIFY(folder.mkdir(QStringLiteral("clasa")));
    folder.cd(QStringLiteral("clasa"));
    const Code code = classwork::readCode(u"L3-9JPYT").code;
    Input typed = classwork::inputOfCode(code);
    // With the code gone from the file, the checker has to find it in the file's name, "Dan
    // L3-9JPYT".
    typed.code.clear();
    Input wrong = typed;
    // Vertex 1 has successors 8 and 6 in this graph. Copying the second over the first makes the
    // visit start 1, 6 instead of 1, 8, which gives the verdict expected below for position 2.
    wrong.lists.setCell(1, 0, wrong.lists.cell(2, 0));
    const struct {
        const char *file;
        QByteArray bytes;
    } files[] = {{"Ana.tervalo", exercise::writeExercise(classwork::inputOfCode(code))},
                 {"Dan L3-9JPYT.tervalo", exercise::writeExercise(wrong)},
                 {"Ion.tervalo", "tervalo 1\nlucrarea 3\nfalse\n"},
                 {"nota.txt", "nu este un exercitiu"}};
    // Each file is closed at the end of its round, so its bytes are on disk before the folder is
    // read.
    for (const auto &f : files) {
        QFile out(folder.filePath(QString::fromLatin1(f.file)));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(f.bytes);
    }
    session->ui.answers = {1}; // "Dosar..."
    session->ui.openAnswers = {folder.path()};
    const QString verdicts = tmp->filePath(QStringLiteral("verdicte.csv"));
    session->ui.saveAnswers = {verdicts};
    fMain->classWork()->checkAction()->trigger();
    QCOMPARE(session->ui.questions.size(), 1);
    QCOMPARE(session->ui.offeredNames, QStringList{"Verdicte.csv"});
    const QString wrongVerdict = QStringLiteral("Pozitia 2: ai scris 6, dar algoritmul viziteaza 8.");
    // The fault's wording is asked of the reader itself, so this test checks that it is passed on
    // and not how it is phrased.
    const QString ionFault = exercise::readExercise("tervalo 1\nlucrarea 3\nfalse\n").error;
    // Rows end in CR LF, and Ion's code is empty because his file could not be read. The wrong
    // verdict contains a comma, so it goes through csvField to stay one field. nota.txt has no
    // row: it is not an exercise by its extension.
    QCOMPARE(QString::fromUtf8(readAll(verdicts)),
             QStringLiteral("nume,cod,verdict\r\nAna,L3-9JPYT,Corect!\r\nDan L3-9JPYT,L3-9JPYT,%1\r\n"
                            "Ion,,%2\r\n")
                 .arg(classwork::csvField(wrongVerdict),
                      classwork::csvField(QStringLiteral("Fisier necitit: ") + ionFault)));
    QCOMPARE(session->ui.messages().size(), 1);
    const QString summary = session->ui.messages().first();
    // The three counts add up to the three exercise files, which again leaves nota.txt out.
    QVERIFY2(summary.contains(QStringLiteral("Corecte: 1, gresite: 1, necitite: 1")), qPrintable(summary));
    QVERIFY2(summary.contains(QStringLiteral("Ion: Fisier necitit: ")), qPrintable(summary));
}

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    // A failure returns from this helper alone. It is recorded, but the calling test goes on to
    // its next step.
    QVERIFY2(out.open(QIODevice::WriteOnly), qPrintable(path));
    out.write(bytes);
}

} // namespace

// "Verificarea clasei..." from a CSV that is no file (said at once, before
// any verdicts' file is asked), or with the verdicts over a file the check
// reads: the error box names both, nothing is written.
void TestClasswork::checkClassDialogRefuses_data()
{
    QTest::addColumn<int>("answer"); // 0 "Fisier CSV...", 1 "Dosar..."
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("verdicts"); // empty: no save dialog comes
    QTest::addColumn<QString>("says");
    QTest::newRow("a FIFO for the CSV") << 0 << "fifo.csv"
                                        << ""
                                        << "este o conducta (FIFO), nu un fisier obisnuit";
    // An absolute path, which the test uses as it stands; the other sources are placed in the
    // temporary folder.
    QTest::newRow("/dev/zero for the CSV") << 0 << "/dev/zero"
                                           << ""
                                           << "este un dispozitiv, nu un fisier obisnuit";
    QTest::newRow("verdicts over the CSV") << 0 << "r.csv"
                                           << "r.csv"
                                           << "este un fisier citit";
    // The link has another name than the CSV but leads to the same file, so comparing the paths as
    // text would not be enough.
    QTest::newRow("verdicts over the CSV, a link") << 0 << "r.csv"
                                                   << "la-r.csv"
                                                   << "este un fisier citit";
    QTest::newRow("verdicts over a student's file") << 1 << "clasa"
                                                    << "clasa/Ana.tervalo"
                                                    << "este un fisier citit";
}

void TestClasswork::checkClassDialogRefuses()
{
    QFETCH(int, answer);
    QFETCH(QString, source);
    QFETCH(QString, verdicts);
    QFETCH(QString, says);
    const QDir dir(tmp->path());
    // Opening a FIFO plainly for reading waits until something writes to it. A check that did so
    // would hang here, so the kind of file must be looked at first.
    QVERIFY(::mkfifo(QFile::encodeName(tmp->filePath(QStringLiteral("fifo.csv"))).constData(), 0600) == 0);
    const QByteArray csv("Ana Pop,L3-9JPYT,1 8 6 4 2 7 9 5 10 3\n");
    writeBytes(tmp->filePath(QStringLiteral("r.csv")), csv);
    QVERIFY(QFile::link(tmp->filePath(QStringLiteral("r.csv")), tmp->filePath(QStringLiteral("la-r.csv"))));
    QVERIFY(dir.mkdir(QStringLiteral("clasa")));
    const QByteArray ana = exercise::writeExercise(classwork::inputOfCode(classwork::readCode(u"L3-9JPYT").code));
    writeBytes(tmp->filePath(QStringLiteral("clasa/Ana.tervalo")), ana);
    session->ui.answers = {answer};
    session->ui.openAnswers = {source.startsWith(u'/') ? source : tmp->filePath(source)};
    // Nothing is queued when the source is refused, since no save dialog is expected then;
    // offeredNames confirms it below.
    if (!verdicts.isEmpty())
        session->ui.saveAnswers = {tmp->filePath(verdicts)};
    fMain->classWork()->checkAction()->trigger();
    QCOMPARE(session->ui.errors().size(), 1);
    const QString error = session->ui.errors().first();
    QVERIFY2(error.contains(says), qPrintable(error));
    QVERIFY2(error.contains(source), qPrintable(error));
    // Where a file for the verdicts was chosen, the message must name it beside the source, so the
    // teacher sees which two collide.
    QVERIFY2(verdicts.isEmpty() || error.contains(verdicts), qPrintable(error));
    QCOMPARE(session->ui.offeredNames, verdicts.isEmpty() ? QStringList() : QStringList{"Verdicte.csv"});
    QVERIFY(session->ui.messages().isEmpty());
    QCOMPARE(readAll(tmp->filePath(QStringLiteral("r.csv"))), csv);
    QCOMPARE(readAll(tmp->filePath(QStringLiteral("clasa/Ana.tervalo"))), ana);
    // The four are fifo.csv, r.csv, la-r.csv and clasa. QDir::System is needed to list the FIFO,
    // and a fifth entry would be something written by mistake.
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 4);
}

// "Fise pentru clasa...": the sheets and the key never one file, and
// neither over the names file read.
void TestClasswork::sheetsNotOverTheirFiles_data()
{
    QTest::addColumn<QString>("sheets");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("says");
    QTest::newRow("one file") << "a.pdf"
                              << "a.pdf"
                              << "Fisele si cheia ar fi scrise in acelasi fisier";
    // sub/../a.pdf leads back to a.pdf; the folder sub is made by the test so that the path can be
    // followed.
    QTest::newRow("one file by two paths") << "a.pdf"
                                           << "sub/../a.pdf"
                                           << "Fisele si cheia ar fi scrise in acelasi fisier";
    QTest::newRow("the key over the names") << "a.pdf"
                                            << "nume.txt"
                                            << "este fisierul cu numele studentilor";
    // Writing to the link would replace the names behind it, so the refusal has to follow the link
    // to its target.
    QTest::newRow("the sheets over the names, a link") << "la-nume.txt"
                                                       << "b.pdf"
                                                       << "este fisierul cu numele studentilor";
}

void TestClasswork::sheetsNotOverTheirFiles()
{
    QFETCH(QString, sheets);
    QFETCH(QString, key);
    QFETCH(QString, says);
    const QString names = tmp->filePath(QStringLiteral("nume.txt"));
    writeBytes(names, "Ion Popescu\nMaria Radu\n");
    QVERIFY(QFile::link(names, tmp->filePath(QStringLiteral("la-nume.txt"))));
    QVERIFY(QDir(tmp->path()).mkdir(QStringLiteral("sub")));
    session->ui.openAnswers = {names};
    // The first answer goes to the sheets and the second to the key.
    session->ui.saveAnswers = {tmp->filePath(sheets), tmp->filePath(key)};
    session->ui.onModal = [&](QDialog *modal) {
        auto *dialog = qobject_cast<SheetsDialog *>(modal);
        QVERIFY(dialog);
        QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->makeButton(), Qt::LeftButton);
    };
    fMain->classWork()->sheetsAction()->trigger();
    QCOMPARE(session->ui.errors().size(), 1);
    QVERIFY2(session->ui.errors().first().contains(says), qPrintable(session->ui.errors().first()));
    QVERIFY(session->ui.messages().isEmpty());
    QCOMPARE(readAll(names), QByteArray("Ion Popescu\nMaria Radu\n"));
    // Neither PDF may exist, even where just one name is wrong: with the key over the names, a.pdf
    // would be a good place for the sheets, yet it is not written. So both names are judged before
    // the first write.
    for (const char *pdf : {"a.pdf", "b.pdf"})
        QVERIFY2(!QFile::exists(tmp->filePath(QString::fromLatin1(pdf))), pdf);
}

// A names file and a class's CSV in Windows-1250, read in the window: the
// names with their letters, and the message says how they were read.
void TestClasswork::windows1250InTheWindow()
{
    const QString names = tmp->filePath(QStringLiteral("nume.txt"));
    // These bytes are not valid UTF-8, since 0xAA cannot begin a character there, so the reader
    // has to fall back to the other encoding.
    writeBytes(names, "\xAAtefan \xDE\xE3ranu\r\nIoana \xCEnv\xE2rtit\r\n");
    session->ui.openAnswers = {names};
    session->ui.saveAnswers = {tmp->filePath(QStringLiteral("fise.pdf")), tmp->filePath(QStringLiteral("cheie.pdf"))};
    session->ui.onModal = [&](QDialog *modal) {
        auto *dialog = qobject_cast<SheetsDialog *>(modal);
        QVERIFY(dialog);
        dialog->labBox()->setCurrentIndex(1); // lab 2
        QTest::mouseClick(dialog->browseButton(), Qt::LeftButton);
        dialog->seriesBox()->setValue(9);
        QTest::mouseClick(dialog->makeButton(), Qt::LeftButton);
    };
    fMain->classWork()->sheetsAction()->trigger();
    QVERIFY2(session->ui.errors().isEmpty(), qPrintable(session->ui.errors().join(u'\n')));
    QCOMPARE(session->ui.messages().size(), 1);
    // The file is named as the system writes paths, hence the conversion of the separators before
    // comparing.
    QVERIFY2(
        session->ui.messages().first().contains(
            QDir::toNativeSeparators(names) + QStringLiteral(" nu este scris in UTF-8: a fost citit ca Windows-1250.")),
        qPrintable(session->ui.messages().first()));
    const QString sheets = pdfText(tmp->filePath(QStringLiteral("fise.pdf")));
    // The names are searched in the finished PDF, so this covers reading the bytes, the sheet and
    // the font's letters together.
    for (const QString &name : {QString::fromUtf16(u"Ştefan Ţăranu"), QString::fromUtf16(u"Ioana Învârtit")})
        QVERIFY2(sheets.contains(QStringLiteral("Studentul: ") + name), qPrintable(sheets));

    // Drops what the first half recorded, so the counts below belong to the class check alone.
    session->ui.clear();
    const QString csv = tmp->filePath(QStringLiteral("r.csv"));
    // Fields are separated by semicolons here, while checkClassDialogRefuses uses commas; the
    // blanks inside the last field separate the vertices.
    writeBytes(csv, "\xAAtefan;L3-9JPYT;1 8 6 4 2 7 9 5 10 3\r\n");
    const QString verdicts = tmp->filePath(QStringLiteral("v.csv"));
    session->ui.answers = {0};
    session->ui.openAnswers = {csv};
    session->ui.saveAnswers = {verdicts};
    fMain->classWork()->checkAction()->trigger();
    QVERIFY2(session->ui.errors().isEmpty(), qPrintable(session->ui.errors().join(u'\n')));
    // Whatever encoding was read, the verdicts are written in UTF-8 with commas.
    QCOMPARE(QString::fromUtf8(readAll(verdicts)),
             QString::fromUtf16(u"nume,cod,verdict\r\nŞtefan,L3-9JPYT,Corect!\r\n"));
    QCOMPARE(session->ui.messages().size(), 1);
    QVERIFY2(session->ui.messages().first().contains(QStringLiteral("a fost citit ca Windows-1250")),
             qPrintable(session->ui.messages().first()));
}

void TestClasswork::namesFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("names"); // joined by "|"
    QTest::addColumn<QString>("problem");
    // Blanks inside a name shrink to one as well: "  Ana  Pop " becomes "Ana Pop". Empty lines
    // give no name.
    QTest::newRow("names, blanks and CR LF") << QByteArray("\xEF\xBB\xBF  Ana  Pop \r\n\r\n\tDan\r\n") << "Ana Pop|Dan"
                                             << "";
    QTest::newRow("letters with marks") << QByteArray("\xc8\x98tefan\nIoana\n") << "\u0218tefan|Ioana"
                                        << "";
    // The empty second line is counted, so the number is the one an editor shows. A single bad
    // line gives up the whole list, the good names included.
    QTest::newRow("Latin-1 on line 3") << QByteArray("Ana\n\n\xaatefan\nDan\n") << ""
                                       << "Linia 3: textul nu este scris in UTF-8.";
    // 0xC8 opens a character of two bytes and the text ends there; the last line is checked
    // although no line break closes it.
    QTest::newRow("a character cut on the last line") << QByteArray("Ana\nDan\n\xc8") << ""
                                                      << "Linia 3: textul nu este scris in UTF-8.";
    // The length is given because the text holds a null byte, at which the constructor would
    // otherwise stop: 4 bytes for the first line and 5 for the second make 9.
    QTest::newRow("a null byte on line 2") << QByteArray("Ana\nD\0an\n", 9) << ""
                                           << "Linia 2: are un octet nul: fisierul nu pare un text cu nume.";
    // No text is not a problem to this function: it gives no names and says nothing.
    QTest::newRow("empty") << QByteArray() << ""
                           << "";
}

// A class list is read line by line: a line that is no text is named.
void TestClasswork::namesFile()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, names);
    QFETCH(QString, problem);
    // Starts with a text no row expects, so a good list passes only if the function clears the
    // problem itself.
    QString said = QStringLiteral("not told");
    QCOMPARE(report::namesOfText(text, &said).join(u'|'), names);
    QCOMPARE(said, problem);
}

// Supplies main with a QApplication, which the windows need; initTestCase then sets it up before
// the first session.
QTEST_MAIN(TestClasswork)
#include "tst_classwork.moc"
