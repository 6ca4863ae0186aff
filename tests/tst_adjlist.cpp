// The window design of labs 2 to 4: the title panel, "Introducere date",
// clearing, and the trivial-input test in front of every algorithm.
#include "platform/Application.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/TestSupport.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace shell;
using namespace adjlist;
using namespace traversal;
using namespace spanning;

// Drives the windows of labs 2, 3 and 4 with clicks and key presses and compares what their
// labels, grid and message boxes then hold. The usual path is btnData to take the title panel off
// and fill the grid, btnClear or setCell to shape the input, then btnRez to start the algorithm. A
// TervaloSession is built before and dropped after every data row, and its ui member records the
// boxes that would otherwise stop the test. The last test detaches that recorder and answers real
// boxes by a timer.
class TestAdjList : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and again before every data row.
    // buttonsDoNothingUnderTitlePanel counts on that, since it needs the title panel up again
    // after other tests have clicked btnData.
    void init() { session = std::make_unique<TervaloSession>(); }
    // Runs also when a failed QCOMPARE has returned early. Without it the assignment in init would
    // build the new session while the old one was still alive.
    void cleanup() { session.reset(); }

    // Qt Test finds a data function by its name alone, the test's name plus _data, and runs the
    // slots in the order declared here.
    void layoutAndTexts_data();
    void layoutAndTexts();
    void buttonsDoNothingUnderTitlePanel();
    void introducereDateLoadsExample();
    void introducereDateTwiceKeepsStudentCells();
    void clearingEmptiesLists();
    void trivialInput_data();
    void trivialInput();
    void conversionErrorInFirstCell();
    void realErrorAndMessageBoxes();

private:
    std::unique_ptr<TervaloSession> session;
};

void TestAdjList::layoutAndTexts_data()
{
    // The theme is split over two labels, Label6 and Label13, so it takes two columns. Labs 2 and
    // 3 differ just in the second half, and lab 4 speaks of a graph where they speak of a tree.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("theme1");
    QTest::addColumn<QString>("theme2");
    QTest::addColumn<QString>("note");
    QTest::newRow("lab 2") << 2 << "Algoritmul de cautare"
                           << "in adancime"
                           << "Nota: Arborele se va introduce in forma";
    QTest::newRow("lab 3") << 3 << "Algoritmul de cautare"
                           << "in largime"
                           << "Nota: Arborele se va introduce in forma";
    QTest::newRow("lab 4") << 4 << "Algoritmul determinarii"
                           << "grafului de acoperire"
                           << "Nota: Graful se va introduce in forma";
}

void TestAdjList::layoutAndTexts()
{
    QFETCH(int, number);
    QFETCH(QString, theme1);
    QFETCH(QString, theme2);
    QFETCH(QString, note);
    TAdjListLab *w = listLab(number);
    const QString n = QString::number(number);
    QCOMPARE(w->windowTitle(), QStringLiteral("Lucrarea Nr.") + n);
    QCOMPARE(w->Label3->text(), QStringLiteral("Lucrarea de laborator Nr.") + n);
    QCOMPARE(w->Label7->text(), QStringLiteral("Lucrarea de laborator Nr.") + n);
    QCOMPARE(w->Label8->text(), QStringLiteral("Tema:"));
    QCOMPARE(w->Label6->text(), theme1);
    QCOMPARE(w->Label13->text(), theme2);
    QCOMPARE(w->Label1->text(), note);
    QCOMPARE(w->Label2->text(), QStringLiteral("de lista de adiacenta."));
    QCOMPARE(w->btnData->text(), QStringLiteral("Introducere date"));
    // The blanks at the ends belong to the captions: QCOMPARE is exact, so trimming them in the
    // window fails here.
    QCOMPARE(w->btnRez->text(), QStringLiteral("Afisare rezultat  "));
    QCOMPARE(w->btnClear->text(), QStringLiteral(" Curatire forma  "));
    QCOMPARE(w->btnData->geometry(), QRect(46, 98, 112, 24));
    QCOMPARE(w->btnRez->geometry(), QRect(47, 127, 112, 24));
    QCOMPARE(w->btnClear->geometry(), QRect(47, 157, 112, 24));
    // The panel lies two pixels inside the grid on every side: 219 - 217 = 2 at the left, and 217
    // + 301 = 518 against 219 + 297 = 516 at the right.
    QCOMPARE(w->StrGrid1->geometry(), QRect(217, 12, 301, 284));
    QCOMPARE(w->Panel3->geometry(), QRect(219, 14, 297, 280));
    QCOMPARE(w->Label3->pos(), QPoint(30, 12));
    QCOMPARE(w->Label7->pos(), QPoint(51, 82));
    // Column 0 is the fixed one with the vertex number, which leaves columns 1 to 13 for
    // successors. With no fixed row, row r belongs to vertex r + 1.
    QCOMPARE(w->StrGrid1->colCount(), 14);
    QCOMPARE(w->StrGrid1->rowCount(), 99);
    QCOMPARE(w->StrGrid1->gridModel()->fixedCols(), 1);
    QCOMPARE(w->StrGrid1->gridModel()->fixedRows(), 0);
    // isVisibleTo asks whether the panel would show if w were shown, so the answer does not depend
    // on w being on screen.
    QVERIFY(w->Panel3->isVisibleTo(w));
    for (QPushButton *b : QList<QPushButton *>{w->btnData, w->btnRez, w->btnClear})
        QVERIFY(!b->icon().isNull());
    // keyboard order: btnData, btnRez, btnClear, StrGrid1, pressing Tab
    platform::bringToFront(w);
    // Focus follows the active window, and activation arrives from the window system some time
    // after it is asked for.
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    click(w->btnData);
    // The click has moved the focus into the grid, as introducereDateLoadsExample checks, so the
    // walk with Tab has to be put back at its start.
    w->btnData->setFocus();
    // The casts give the braced list one element type; a button pointer and a grid pointer
    // together would not compile.
    for (QWidget *next : {static_cast<QWidget *>(w->btnRez), static_cast<QWidget *>(w->btnClear),
                          static_cast<QWidget *>(w->StrGrid1)}) {
        pressKey(Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), next);
    }
}

void TestAdjList::buttonsDoNothingUnderTitlePanel()
{
    for (int n : {2, 3, 4}) {
        TAdjListLab *w = listLab(n);
        platform::bringToFront(w);
        // The first cell is empty, which gives the trivial-input message once the panel is off. No
        // box here therefore means that the panel holds the button back.
        click(w->btnRez);
        click(w->btnClear);
        QVERIFY(w->Panel3->isVisibleTo(w));
        // Even the vertex numbers of column 0 are absent until btnData is clicked.
        QCOMPARE(w->StrGrid1->cell(0, 0), QString());
    }
    QVERIFY(session->ui.boxes.isEmpty());
    QVERIFY(session->ui.modalShown.isEmpty());
}

void TestAdjList::introducereDateLoadsExample()
{
    platform::bringToFront(fLab02);
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    click(fLab02->btnData);
    QVERIFY(!fLab02->Panel3->isVisibleTo(fLab02));
    QTRY_VERIFY(fLab02->StrGrid1->hasFocus());
    // The model's index takes row then column, while cell takes column then row: index(0, 1) is
    // cell(1, 0).
    QCOMPARE(fLab02->StrGrid1->currentIndex(),
             fLab02->StrGrid1->gridModel()->index(0, 1)); // vertex 1's first successor
    for (int r = 0; r < 99; ++r)
        QCOMPARE(fLab02->StrGrid1->cell(0, r), QString::number(r + 1));
    // This loop looks just at the cells the example names; the two checks after it make sure that
    // cells past the end of a list stay blank.
    for (const ExampleCell &c : exampleTree())
        QCOMPARE(fLab02->StrGrid1->cell(c.col, c.row), QString::fromLatin1(c.text));
    QCOMPARE(fLab02->StrGrid1->cell(1, 11), QString()); // vertex 12 is a leaf
    QCOMPARE(fLab02->StrGrid1->cell(5, 10), QString());

    click(fLab03->btnData);
    click(fLab04->btnData);
    for (int r = 0; r < 99; ++r)
        for (int c = 1; c < 14; ++c)
            QCOMPARE(fLab03->StrGrid1->cell(c, r), fLab02->StrGrid1->cell(c, r)); // the same tree
    for (const ExampleCell &c : exampleGraph())
        QCOMPARE(fLab04->StrGrid1->cell(c.col, c.row), QString::fromLatin1(c.text));
    QCOMPARE(fLab04->StrGrid1->cell(4, 0), QString());
    // The loops over the examples would pass on empty lists, so the number of cells is pinned too.
    QCOMPARE(exampleGraph().size(), 18);
    QCOMPARE(exampleTree().size(), 22);
}

void TestAdjList::introducereDateTwiceKeepsStudentCells()
{
    platform::bringToFront(fLab03);
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    platform::TStringGrid *grid = fLab03->StrGrid1;
    click(fLab03->btnData);
    QTRY_VERIFY(grid->hasFocus());
    // The student types over the example and adds lists of their own.
    const struct {
        // Of these cells (1, 0) alone belongs to the example, which has "2" there. The others lie
        // outside it: a third successor of vertex 1 and a list for vertex 30 in row 29.
        int col, row;
        const char *keys;
    } typed[] = {{1, 0, "9"}, {3, 0, "44"}, {1, 29, "31"}, {2, 29, "32"}};
    for (const auto &t : typed)
        typeIntoCell(grid, t.col, t.row, QString::fromLatin1(t.keys));
    // Proves that the typing arrived. Otherwise the "2" expected after the second click could be
    // the one left from the first.
    QCOMPARE(grid->cell(1, 0), QStringLiteral("9"));
    QCOMPARE(grid->cell(3, 0), QStringLiteral("44"));
    click(fLab03->btnData);
    QCOMPARE(grid->cell(1, 0), QStringLiteral("2"));
    QCOMPARE(grid->cell(2, 0), QStringLiteral("3"));
    // The second click writes the example's own cells again and leaves the rest, so "9" turns back
    // into "2" and "44" stays.
    QCOMPARE(grid->cell(3, 0), QStringLiteral("44"));
    QCOMPARE(grid->cell(1, 29), QStringLiteral("31"));
    QCOMPARE(grid->cell(2, 29), QStringLiteral("32"));
    QCOMPARE(grid->cell(0, 29), QStringLiteral("30"));
}

void TestAdjList::clearingEmptiesLists()
{
    click(fLab04->btnData);
    // The last column of the last row: a clearing loop that stopped one short in either direction
    // would leave this cell filled.
    fLab04->StrGrid1->setCell(13, 98, QStringLiteral("5"));
    click(fLab04->btnClear);
    for (int r = 0; r < 99; ++r) {
        QCOMPARE(fLab04->StrGrid1->cell(0, r), QString::number(r + 1));
        for (int c = 1; c < 14; ++c)
            QCOMPARE(fLab04->StrGrid1->cell(c, r), QString());
    }
    // The message also shows that clearing did not bring the title panel back, since under the
    // panel this button says nothing.
    click(fLab04->btnRez);
    QCOMPARE(session->ui.messages(), QStringList{QStringLiteral("EROARE: Graful este trivial (vid)!")});
    QCOMPARE(session->ui.boxes.first().caption, QStringLiteral("Tervalo"));
}

void TestAdjList::trivialInput_data()
{
    // The column first goes into vertex 1's first cell and row1 into vertex 2's. Input counts as
    // trivial when first is empty or reads as a number of 1 or less.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("row1");
    QTest::addColumn<bool>("trivial");
    for (int n : {2, 4}) {
        const QString lab = QStringLiteral("lab %1 ").arg(n);
        QTest::newRow(qPrintable(lab + "empty")) << n << ""
                                                 << "" << true;
        QTest::newRow(qPrintable(lab + "0")) << n << "0"
                                             << "" << true;
        QTest::newRow(qPrintable(lab + "1")) << n << "1"
                                             << "" << true;
        QTest::newRow(qPrintable(lab + "01")) << n << "01"
                                              << "" << true;
        QTest::newRow(qPrintable(lab + "negative")) << n << "-5"
                                                    << "" << true;
        // Vertex 2 has a successor, yet the input is still trivial: the first cell alone decides.
        QTest::newRow(qPrintable(lab + "only row 1 filled")) << n << ""
                                                             << "3" << true;
        QTest::newRow(qPrintable(lab + "2")) << n << "2"
                                             << "" << false;
        // Leading zeros are read as part of a decimal number, so "007" is 7 and passes while "01"
        // is 1 and does not.
        QTest::newRow(qPrintable(lab + "007")) << n << "007"
                                               << "" << false;
        // A number beyond the grid's 99 rows still passes this test, which asks just for more than
        // 1.
        QTest::newRow(qPrintable(lab + "150")) << n << "150"
                                               << "" << false;
    }
    QTest::newRow("lab 3 1") << 3 << "1"
                             << "" << true;
}

void TestAdjList::trivialInput()
{
    QFETCH(int, number);
    QFETCH(QString, first);
    QFETCH(QString, row1);
    QFETCH(bool, trivial);
    TAdjListLab *w = listLab(number);
    // The first click takes the panel off and the second empties the example, so the two cells set
    // next are the whole input.
    click(w->btnData);
    click(w->btnClear);
    w->StrGrid1->setCell(1, 0, first);
    w->StrGrid1->setCell(1, 1, row1);
    click(w->btnRez);
    const QString message = number == 4 ? QStringLiteral("EROARE: Graful este trivial (vid)!")
                                        : QStringLiteral("EROARE: Arborele este trivial (vid)!");
    QCOMPARE(session->ui.messages(), trivial ? QStringList{message} : QStringList{});
    // Blank, "-5" and "01" have to be told apart from text that is no number, which would be
    // recorded as an error.
    QVERIFY(session->ui.errors().isEmpty());
    QCOMPARE(w->StrGrid1->cell(1, 0), first); // the grid is unchanged
    QCOMPARE(w->StrGrid1->cell(1, 1), row1);
}

void TestAdjList::conversionErrorInFirstCell()
{
    // The second text is all digits but exceeds the largest 32-bit integer, 2147483647, and is
    // refused in the same words as letters.
    for (const QString &text : {QStringLiteral("abc"), QStringLiteral("99999999999")}) {
        session->ui.clear();
        click(fLab02->btnData);
        fLab02->StrGrid1->setCell(1, 0, text);
        click(fLab02->btnRez);
        QCOMPARE(session->ui.errors(), QStringList{QStringLiteral("'%1' is not a valid integer value.").arg(text)});
        QVERIFY(session->ui.messages().isEmpty());
        QVERIFY(session->ui.modalShown.isEmpty());
    }
    // The program goes on: the next press works as usual.
    session->ui.clear();
    click(fLab02->btnData);
    click(fLab02->btnClear);
    click(fLab02->btnRez);
    QCOMPARE(session->ui.messages(), QStringList{QStringLiteral("EROARE: Arborele este trivial (vid)!")});
}

// The real boxes, not the seam: a timer answers them as the student would.
void TestAdjList::realErrorAndMessageBoxes()
{
    // From here a click on btnRez that opens a box returns after the box is closed, so the answer
    // must be arranged before the click.
    platform::Application::instance().setModalUi(nullptr);
    // The values are copied out while the box is open. An empty caption and a count of 0 make the
    // comparisons fail if no box came.
    struct Seen {
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
    };
    auto answerNextBox = [](Seen *seen) {
        whenModal([seen](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            seen->caption = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            seen->buttons = box->buttons().size();
            // Return presses the box's button; the checks below expect exactly one.
            QTest::keyClick(box, Qt::Key_Return);
        });
    };
    click(fLab02->btnData);
    // Starts with a digit, so it shows that the whole text must convert and not just its
    // beginning.
    fLab02->StrGrid1->setCell(1, 0, QStringLiteral("7a"));
    Seen error;
    answerNextBox(&error);
    click(fLab02->btnRez);
    QCOMPARE(error.caption, QStringLiteral("Tervalo"));
    QCOMPARE(error.text, QStringLiteral("'7a' is not a valid integer value."));
    QCOMPARE(error.icon, QMessageBox::Critical);
    QCOMPARE(error.buttons, 1);

    fLab02->StrGrid1->setCell(1, 0, QStringLiteral("1"));
    Seen message;
    answerNextBox(&message);
    click(fLab02->btnRez);
    QCOMPARE(message.caption, QStringLiteral("Tervalo"));
    QCOMPARE(message.text, QStringLiteral("EROARE: Arborele este trivial (vid)!"));
    QCOMPARE(message.icon, QMessageBox::NoIcon);
    QCOMPARE(message.buttons, 1);
    // Both boxes must have closed by the answer given, with nothing modal left over for the
    // cleanup.
    QVERIFY(!QApplication::activeModalWidget());
}

// Supplies main with a QApplication. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(TestAdjList)
#include "tst_adjlist.moc"
