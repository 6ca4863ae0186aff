// Labs 2 and 3: the depth-first and breadth-first visiting orders, and the
// result window that both of them fill and show.
#include "platform/Application.h"
#include "platform/Exceptions.h"
#include "platform/ModalUi.h"
#include "shell/UTervalo.h"
#include "support/TestSupport.h"
#include "traversal/Traversals.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

using namespace shell;
using namespace adjlist;
using namespace traversal;

// Drives the two traversal labs and the result window they share, fLab02rez. The usual path is
// loadTree, a click on the lab's btnRez, then resultRow compared with fullRow over all 99 cells,
// so that leftovers of an earlier run fail as well as wrong vertices. A new session for each test
// supplies session->ui, which records the errors, messages and windows shown, and whose onModal
// hook looks at the moment of showing. The tests of the real modal loop take that seam away with
// setModalUi(nullptr); there the click returns only after the dialog closes, so the work inside it
// is handed to whenModal beforehand.
class TestTraversal : public QObject {
    Q_OBJECT
private slots:
    void init() { session = std::make_unique<TervaloSession>(); }
    // Drops the session before the next init runs. make_unique builds the new object before the
    // assignment deletes the old one, so without this two sessions would overlap for a moment.
    void cleanup() { session.reset(); }

    void resultWindowLayout();
    void depthFirst_data();
    void depthFirst();
    void breadthFirst_data();
    void breadthFirst();
    void callerProtocolOrder_data();
    void callerProtocolOrder();
    void conversionError_data();
    void conversionError();
    void trivialInputKeepsPreviousResult();
    void oneResultWindowForBothLabs();
    void notInResultComparesTexts();
    void realModalLoop();
    void closedByKeys_data();
    void closedByKeys();
    void screenshots();

private:
    std::unique_ptr<TervaloSession> session;
};

static const QString kDepthCaption = QStringLiteral("Rezultatul parcurgerii in adancime");
static const QString kBreadthCaption = QStringLiteral("Rezultatul parcurgerii in largime");

// A tree in the tests' list notation, or "example" for the example of
// "Introducere date".
static void loadTree(TAdjListLab *w, const QString &tree)
{
    // The button is pressed for either kind of tree. Its own data is the "example" tree; for
    // another notation setLists then writes the lists into the same grid model.
    click(w->btnData);
    if (tree == QLatin1String("example"))
        return;
    setLists(*w->StrGrid1->gridModel(), tree);
}

static QStringList resultRow()
{
    // The list has 99 entries whatever the walk wrote, so a caller may read a fixed index such as
    // at(22) without checking the size first.
    QStringList row;
    for (int col = 0; col < 99; ++col)
        row << fLab02rez->StrGrid1->cell(col, 0);
    return row;
}

// A visiting order as the full result row: the rest of the 99 cells empty.
static QStringList fullRow(const QStringList &order)
{
    // Three vertices, for example, are followed by 96 empty texts. An order longer than 99 comes
    // back as it is, which is why the tests check the size of their data first.
    QStringList row = order;
    while (row.size() < 99)
        row << QString();
    return row;
}

static void addOrderColumns()
{
    // Called before the first newRow, because QtTest wants the columns defined before the rows.
    // The names must match the QFETCH calls of both traversal tests.
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QStringList>("order");
}

void TestTraversal::resultWindowLayout()
{
    // Nothing has been run yet, so these are the values the window is built with; the depth-first
    // caption is there before any walk sets one.
    TfLab02rez *w = fLab02rez;
    QVERIFY(w->isWindow());
    QVERIFY(!w->isVisible());
    QCOMPARE(w->windowTitle(), kDepthCaption);
    QCOMPARE(w->size(), QSize(304, 112));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->windowType(), Qt::Dialog);
    QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(w->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(w->font().pixelSize(), 11);
    QVERIFY(w->autoFillBackground());
    // The background is the palette's Button colour, not its Window colour; autoFillBackground is
    // needed for the widget to paint it.
    QCOMPARE(w->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));

    QCOMPARE(w->Bevel1->geometry(), QRect(2, 4, 300, 73));
    QCOMPARE(w->Bevel1->frameShape(), QFrame::Box);
    QCOMPARE(w->sbClose->geometry(), QRect(112, 85, 75, 23));
    QCOMPARE(w->sbClose->text(), QStringLiteral("Iesire"));
    QVERIFY(w->sbClose->icon().isNull());
    QCOMPARE(w->sbClose->focusPolicy(), Qt::TabFocus); // Tab reaches it, a click leaves the focus

    platform::TStringGrid *g = w->StrGrid1;
    QCOMPARE(g->geometry(), QRect(10, 20, 284, 40));
    QCOMPARE(g->colCount(), 99);
    QCOMPARE(g->rowCount(), 1);
    QCOMPARE(g->gridModel()->fixedCols(), 0);
    QCOMPARE(g->gridModel()->fixedRows(), 0);
    QCOMPARE(g->columnWidth(98), 20); // 19 and the grid line
    QCOMPARE(g->rowHeight(0), 20);
    QCOMPARE(g->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(g->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(g->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
    QCOMPARE(g->selectionMode(), QAbstractItemView::ContiguousSelection);
    QVERIFY(g->editTriggers() & QAbstractItemView::AnyKeyPressed);
    // Typing needs both conditions: the edit trigger lets a key open an editor, and the item flag
    // lets the cell be edited at all.
    QVERIFY(g->gridModel()->flags(g->gridModel()->index(0, 0)) & Qt::ItemIsEditable);
    for (char c : {'a', '-', ' '}) {
        // The event is made by hand and given straight to the filter, so the grid needs neither
        // focus nor a visible window. Its key code is 0; just the text tells the three cases
        // apart.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar::fromLatin1(c)));
        QVERIFY2(!g->discardsKey(&key), "the result grid filters no key");
    }
}

// The wiring: the window runs the walk on its grid and shows its order. The
// walk's own cases run on the core (tst_core_traversal).
void TestTraversal::depthFirst_data()
{
    addOrderColumns();
    // The example has 23 vertices, so its last one, 21, lands in column 22. Other tests read that
    // column to tell that a long row is there.
    QTest::newRow("example tree") << "example" << words("1 2 4 8 12 13 5 9 14 15 10 16 3 6 17 7 11 18 19 22 20 23 21");
    // The expected order already fills the 99 cells, so fullRow adds nothing and a vertex written
    // too many or too few shows.
    QTest::newRow("99 vertices, a 100th stops") << chainPast99() << numbers(1, 99);
}

void TestTraversal::depthFirst()
{
    QFETCH(QString, tree);
    QFETCH(QStringList, order);
    // Guards the data, not the program: fullRow does not shorten an order, and one that is too
    // long would fail below with a misleading difference.
    QVERIFY(order.size() <= 99);
    loadTree(fLab02, tree);
    click(fLab02->btnRez);
    QVERIFY(session->ui.errors().isEmpty());
    // The whole list is compared, so a second showing fails just as a missing one does.
    QCOMPARE(session->ui.modalShown, QList<QDialog *>{fLab02rez});
    QCOMPARE(fLab02rez->windowTitle(), kDepthCaption);
    QCOMPARE(resultRow(), fullRow(order));
}

void TestTraversal::breadthFirst_data()
{
    addOrderColumns();
    QTest::newRow("example tree") << "example" << words("1 2 3 4 5 6 7 8 9 10 17 11 12 13 14 15 16 18 19 20 21 22 23");
    // The walk goes round the cycle instead of stopping at a vertex it has seen: 33 rounds of 1 2
    // 3 fill the 99 cells, and the full row ends it.
    QTest::newRow("cycle stops at 99") << "1: 2; 2: 3; 3: 1" << repeated(words("1 2 3"), 99);
}

void TestTraversal::breadthFirst()
{
    QFETCH(QString, tree);
    QFETCH(QStringList, order);
    QVERIFY(order.size() <= 99);
    loadTree(fLab03, tree);
    click(fLab03->btnRez);
    QVERIFY(session->ui.errors().isEmpty());
    QCOMPARE(session->ui.modalShown, QList<QDialog *>{fLab02rez});
    QCOMPARE(fLab02rez->windowTitle(), kBreadthCaption);
    QCOMPARE(resultRow(), fullRow(order));
}

// By the time the window shows, the row is written, the focus is back on the
// exercise grid and the caption is set; a long earlier row is gone.
void TestTraversal::callerProtocolOrder_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::newRow("lab 2") << 2 << kDepthCaption;
    QTest::newRow("lab 3") << 3 << kBreadthCaption;
}

void TestTraversal::callerProtocolOrder()
{
    // Puts false values in the row, the caption and the focus first, so that each must have been
    // changed by the press under test.
    QFETCH(int, number);
    QFETCH(QString, caption);
    TAdjListLab *w = listLab(number);
    // A 7 in each cell shows which ones the run left alone: after 1 2 3 the other 96 must have
    // been emptied.
    for (int col = 0; col < 99; ++col)
        fLab02rez->StrGrid1->setCell(col, 0, QStringLiteral("7"));
    fLab02rez->setWindowTitle(QStringLiteral("old"));
    platform::bringToFront(w);
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks have to wait for activation.
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    loadTree(w, QStringLiteral("1: 2, 3"));
    // With the focus on the button first, finding it on the exercise grid later proves that the
    // run moved it there.
    w->btnRez->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w->btnRez);

    QStringList rowShown;
    QString captionShown;
    QWidget *focusShown = nullptr;
    // Runs in the middle of the click below, at the showing itself. Reading the same values after
    // the click could not tell whether they were set before the window appeared or after it.
    session->ui.onModal = [&](QDialog *) {
        rowShown = resultRow();
        captionShown = fLab02rez->windowTitle();
        focusShown = QApplication::focusWidget();
    };
    click(w->btnRez);
    QCOMPARE(rowShown, fullRow(words("1 2 3")));
    QCOMPARE(captionShown, caption);
    QCOMPARE(focusShown, w->StrGrid1);
}

void TestTraversal::conversionError_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<QStringList>("rowLeft");
    QTest::addColumn<QString>("text");
    // The walk goes 1, 2, 4 and then x, writing each text before converting it. The conversion of
    // x stops it there, so the row keeps x and vertex 3 is not reached.
    QTest::newRow("lab 2 letters") << 2 << "1: 2, 3; 2: 4, x" << words("1 2 4 x") << "x";
    // The text is all digits but above 2147483647, the largest signed 32-bit value, so it fails in
    // the same way as letters do.
    QTest::newRow("lab 2 beyond 32 bits") << 2 << "1: 2; 2: 99999999999" << words("1 2 99999999999") << "99999999999";
    // The blank belongs to the cell's text and must survive into the row and the message. The list
    // is written out because words() is given texts parted by blanks.
    QTest::newRow("lab 2 trailing blank") << 2 << "1: 2, 3 " << QStringList{"1", "2", "3 "} << "3 ";
    // Breadth-first leaves no partial order: the row is empty after the error, although 2, 3 and 4
    // are good numbers that come before x.
    QTest::newRow("lab 3 letters") << 3 << "1: 2, 3; 2: 4, x" << QStringList() << "x";
    QTest::newRow("lab 3 beyond 32 bits") << 3 << "1: 2; 2: 99999999999" << QStringList() << "99999999999";
    QTest::newRow("lab 3 sign only") << 3 << "1: 2, -" << QStringList() << "-";
}

void TestTraversal::conversionError()
{
    QFETCH(int, number);
    QFETCH(QString, tree);
    QFETCH(QStringList, rowLeft);
    QFETCH(QString, text);
    // A long row and the other lab's caption from an earlier run.
    TAdjListLab *other = listLab(number == 2 ? 3 : 2);
    loadTree(other, QStringLiteral("example"));
    click(other->btnRez);
    const QString previousCaption = fLab02rez->windowTitle();
    // Column 22 holds the last of the example's 23 vertices in either order, so a text there
    // proves that the whole long row was written.
    QVERIFY(!resultRow().at(22).isEmpty());
    // Forgets the first run's window, so that the checks below see just what the failing press
    // causes.
    session->ui.clear();

    TAdjListLab *w = listLab(number);
    platform::bringToFront(w);
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    loadTree(w, tree);
    w->btnRez->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w->btnRez);
    click(w->btnRez);
    // The message quotes the cell's text unchanged, so the trailing blank case reads '3 ' with its
    // blank inside the quotes.
    QCOMPARE(session->ui.errors(), QStringList{QStringLiteral("'%1' is not a valid integer value.").arg(text)});
    QVERIFY(session->ui.messages().isEmpty());
    QVERIFY(session->ui.modalShown.isEmpty());
    QVERIFY(!fLab02rez->isVisible());
    // The row has been rewritten, but the caption, the focus and the showing come later in the run
    // and the error prevents all three.
    QCOMPARE(resultRow(), fullRow(rowLeft));
    QCOMPARE(fLab02rez->windowTitle(), previousCaption);
    QCOMPARE(QApplication::focusWidget(), w->btnRez);

    // The program goes on: with the text mended the same press works.
    session->ui.clear();
    // Finds the bad cell by its text, over columns 1 to 13 of each row, so the data rows need not
    // say where it is. In "1: 2, -" the second neighbour becomes 50.
    for (int row = 0; row < 99; ++row)
        for (int col = 1; col < 14; ++col)
            if (w->StrGrid1->cell(col, row) == text)
                w->StrGrid1->setCell(col, row, QStringLiteral("50"));
    click(w->btnRez);
    QVERIFY(session->ui.errors().isEmpty());
    QCOMPARE(session->ui.modalShown.size(), 1);
    QCOMPARE(resultRow().constFirst(), QStringLiteral("1"));
    QVERIFY(resultRow().contains(QStringLiteral("50")));
}

void TestTraversal::trivialInputKeepsPreviousResult()
{
    loadTree(fLab02, QStringLiteral("example"));
    click(fLab02->btnRez);
    const QStringList previous = resultRow();
    // Makes sure the long depth-first row is in place; without it the unchanged row checked below
    // would prove little.
    QCOMPARE(previous.at(22), QStringLiteral("21"));
    // The first neighbour of vertex 1 is empty, then 1 itself, then 0. Vertex 2 has a neighbour
    // each time, so a grid with data in it can still count as trivial.
    for (const char *first : {"", "1", "0"}) {
        session->ui.clear();
        platform::bringToFront(fLab03);
        QVERIFY(QTest::qWaitForWindowActive(fMain));
        loadTree(fLab03, QStringLiteral("1: %1; 2: 3").arg(QLatin1String(first)));
        fLab03->btnRez->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), fLab03->btnRez);
        click(fLab03->btnRez);
        QCOMPARE(session->ui.messages(), QStringList{QStringLiteral("EROARE: Arborele este trivial (vid)!")});
        QVERIFY(session->ui.modalShown.isEmpty());
        // Unlike a conversion error, the refusal comes before the row is cleared: row, caption and
        // focus all stay as they were.
        QCOMPARE(resultRow(), previous);
        QCOMPARE(fLab02rez->windowTitle(), kDepthCaption);
        QCOMPARE(QApplication::focusWidget(), fLab03->btnRez);
    }
}

// Depth-first, breadth-first, depth-first again on the one window, and each
// pressed twice: every run rewrites the whole row and the caption.
void TestTraversal::oneResultWindowForBothLabs()
{
    const QStringList depth = fullRow(words("1 2 4 8 12 13 5 9 14 15 10 16 3 6 17 7 11 18 19 22 20 23 21"));
    // Both trees are loaded before the first run, so from here on a press of btnRez is the one
    // thing that changes the result window.
    loadTree(fLab02, QStringLiteral("example"));
    loadTree(fLab03, QStringLiteral("1: 5, 6"));
    const struct {
        TAdjListLab *w;
        QStringList row;
        QString caption;
    } runs[] = {{fLab02, depth, kDepthCaption},
                {fLab02, depth, kDepthCaption},
                {fLab03, fullRow(words("1 5 6")), kBreadthCaption},
                {fLab03, fullRow(words("1 5 6")), kBreadthCaption},
                {fLab02, depth, kDepthCaption}};
    int shown = 0;
    for (const auto &run : runs) {
        click(run.w->btnRez);
        // The record is not cleared between runs, so its size must grow by exactly one with each
        // press.
        QCOMPARE(session->ui.modalShown.size(), ++shown);
        // Going from 23 vertices to the three of lab 3 is the telling case: columns 3 to 22 must
        // be emptied again.
        QCOMPARE(resultRow(), run.row);
        QCOMPARE(fLab02rez->windowTitle(), run.caption);
    }
    QVERIFY(session->ui.boxes.isEmpty());
}

void TestTraversal::notInResultComparesTexts()
{
    platform::CellGrid row(99, 1);
    // A row with free cells therefore counts the empty text as already in the result.
    QVERIFY(!notInResult(row, QString())); // empty cells hold the empty text
    QVERIFY(notInResult(row, QStringLiteral("2")));
    row.setCell(0, 0, QStringLiteral("1"));
    row.setCell(1, 0, QStringLiteral("02"));
    // 02 and 2 are the same number but different texts, so 2 is still reported as missing.
    QVERIFY(notInResult(row, QStringLiteral("2")));
    QVERIFY(!notInResult(row, QStringLiteral("02")));
    QVERIFY(notInResult(row, QStringLiteral("02 ")));
    row.setCell(99, 0, QStringLiteral("5")); // outside the row: not looked at
    QVERIFY(notInResult(row, QStringLiteral("5")));
    // Fills the row with 1 to 99. With no free cell left the empty text is now missing, and
    // finding 99 in column 98 shows that the search reaches the last cell.
    for (int col = 0; col < 99; ++col)
        row.setCell(col, 0, QString::number(col + 1));
    QVERIFY(notInResult(row, QString()));
    QVERIFY(!notInResult(row, QStringLiteral("99")));

    // The plain functions record the conversion error and where it stopped.
    platform::CellGrid tree(adjlist::kCols, adjlist::kRows);
    tree.setCell(1, 0, QStringLiteral("2"));
    tree.setCell(2, 0, QStringLiteral("abc"));
    // Vertex 2 has no list of its own, so the walk returns to row 0 and takes abc from column 2.
    // It enters the order before its conversion fails, and the error names that column and row.
    const Trace depth = traversal::depthFirst(tree);
    // The outer parentheses keep the preprocessor from splitting the braced value at its commas.
    QCOMPARE(depth.error, (platform::ConversionError{2, 0, QStringLiteral("abc")}));
    QCOMPARE(depth.order, (QStringList{"1", "2", "abc"}));
    const Trace breadth = traversal::breadthFirst(tree);
    QCOMPARE(breadth.error, (platform::ConversionError{2, 0, QStringLiteral("abc")}));
    // The same tree leaves nothing here, though 1 and 2 had come before the bad text; this is why
    // a failing lab 3 run shows an empty row.
    QVERIFY(breadth.order.isEmpty());
}

// The real QDialog::exec loop, not the seam: "Iesire" and the title bar's
// close button both end it, and the window is centred at every showing.
void TestTraversal::realModalLoop()
{
    // From here showing the window blocks in its own event loop, so something inside that loop has
    // to close it or the test would hang.
    platform::Application::instance().setModalUi(nullptr);
    platform::bringToFront(fLab02);
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    loadTree(fLab02, QStringLiteral("1: 2; 2: 3"));

    // The callback just notes what it sees, and the checks follow after the click. A failed check
    // inside the lambda would leave the lambda but not the test.
    struct Seen {
        QDialog *dialog = nullptr;
        QString caption;
        QPoint centre;
        bool scrollBar = false;
        QString typed;
        bool closedByEscape = false;
    } seen;
    const QPoint desktopCentre = QGuiApplication::primaryScreen()->geometry().center();
    whenModal([&seen](QWidget *d) {
        seen.dialog = qobject_cast<QDialog *>(d);
        seen.caption = d->windowTitle();
        seen.centre = d->frameGeometry().center();
        seen.scrollBar = fLab02rez->StrGrid1->horizontalScrollBar()->isVisible();
        // Any typing goes into the result grid: no key filter.
        platform::TStringGrid *g = fLab02rez->StrGrid1;
        // Column 5 lies beyond the result 1 2 3, so the typed text is added to the row without
        // replacing a vertex.
        g->setCurrentIndex(g->gridModel()->index(0, 5));
        typeKeys(g, QStringLiteral("x-\r"));
        // Escape must reach the grid and not the cell's editor, which would take it for itself, so
        // the focus has to be back first.
        QTRY_COMPARE(QApplication::focusWidget(), g); // the editor commits on the next pass
        seen.typed = g->cell(5, 0);
        QTest::keyClick(g, Qt::Key_Escape);
        QApplication::processEvents();
        seen.closedByEscape = !d->isVisible();
        // A way out in case Escape did not work: the button ends the loop, and the test fails on
        // closedByEscape instead of hanging.
        if (d->isVisible())
            click(fLab02rez->sbClose);
    });
    click(fLab02->btnRez);
    QCOMPARE(seen.dialog, static_cast<QDialog *>(fLab02rez));
    QCOMPARE(seen.caption, kDepthCaption);
    // The two pixels allow for the rounding of each centre to whole coordinates.
    QVERIFY2((seen.centre - desktopCentre).manhattanLength() <= 2, "centred on the desktop");
    QVERIFY(seen.scrollBar);
    QCOMPARE(seen.typed, QStringLiteral("x-"));
    QVERIFY(seen.closedByEscape);
    QVERIFY(!fLab02rez->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(resultRow(), fullRow(QStringList{"1", "2", "3", "", "", "x-"})); // kept until the next run
    // The window manager gives activation back to the main window (offscreen has
    // none): the exercise grid still holds its focus there.
    QCOMPARE(fMain->focusWidget(), fLab02->StrGrid1);
    fMain->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), fLab02->StrGrid1);

    // Moved away, shown again by the other lab, closed from the title bar.
    fLab02rez->move(0, 0);
    // The window was just moved to the corner, so it can be found in the centre again only if the
    // showing puts it there.
    platform::bringToFront(fLab03);
    loadTree(fLab03, QStringLiteral("1: 4, 5"));
    // Wipes the first showing's notes, so that they cannot satisfy the second round of checks.
    seen = {};
    whenModal([&seen](QWidget *d) {
        seen.dialog = qobject_cast<QDialog *>(d);
        seen.caption = d->windowTitle();
        seen.centre = d->frameGeometry().center();
        // Closes the native window, the way the title bar's button does, without going through the
        // "Iesire" button.
        d->windowHandle()->close();
    });
    click(fLab03->btnRez);
    QCOMPARE(seen.dialog, static_cast<QDialog *>(fLab02rez));
    QCOMPARE(seen.caption, kBreadthCaption);
    QVERIFY2((seen.centre - desktopCentre).manhattanLength() <= 2, "centred again");
    QVERIFY(!fLab02rez->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(resultRow(), fullRow(words("1 4 5")));
    QCOMPARE(fLab02rez->windowTitle(), kBreadthCaption);
}

void TestTraversal::closedByKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("closedAfter"); // keys pressed when the window goes; 0: never
    QTest::addColumn<QString>("cell5");   // what cell 5 of the row holds then
    QTest::newRow("Escape") << "Escape" << 1 << "";
    QTest::newRow("Enter") << "Return" << 1 << "";
    QTest::newRow("keypad Enter") << "Enter" << 1 << "";
    QTest::newRow("Tab to Iesire, Space") << "Tab Space" << 2 << "";
    QTest::newRow("Tab to Iesire, Enter") << "Tab Return" << 2 << "";
    QTest::newRow("Tab, Tab back to the grid") << "Tab Tab" << 0 << "";
    // The 7 opens the editor, the first Return stores it and the second closes the window: three
    // keys, with 7 left in the cell.
    QTest::newRow("an edit ended by Enter, then Enter") << "7 Return Return" << 3 << "7";
    QTest::newRow("an edit cancelled by Escape, then Escape") << "7 Escape Escape" << 3 << "";
    QTest::newRow("a shortcut key does nothing") << "Ctrl+Return" << 0 << "";
}

// On the real modal loop, by keys alone: Escape and Enter do what "Iesire"
// does, Tab reaches "Iesire"; a cell's editor takes the first Enter or
// Escape for itself.
void TestTraversal::closedByKeys()
{
    QFETCH(QString, keys);
    QFETCH(int, closedAfter);
    QFETCH(QString, cell5);
    platform::Application::instance().setModalUi(nullptr);
    platform::bringToFront(fLab02);
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    loadTree(fLab02, QStringLiteral("1: 2"));
    int pressed = 0;
    QString cell;
    QWidget *focusAfterTab = nullptr;
    whenModal([&](QWidget *d) {
        QVERIFY(QTest::qWaitForWindowActive(d));
        platform::TStringGrid *g = fLab02rez->StrGrid1;
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(g));
        // The tree 1: 2 fills two cells, so column 5 starts empty and what it holds later was
        // typed here.
        g->setCurrentIndex(g->gridModel()->index(0, 5));
        for (const QString &key : keys.split(u' ')) {
            const QKeySequence sequence = QKeySequence::fromString(key);
            // Asked anew for each key, because Tab and the opening or closing of an editor move
            // the focus between presses.
            QWidget *target = QApplication::focusWidget();
            QTest::keyClick(target, sequence[0].key(), sequence[0].keyboardModifiers(),
                            key.size() == 1 ? key.at(0).toLatin1() : 0);
            QApplication::processEvents();
            if (key == u"Tab" && !focusAfterTab) {
                focusAfterTab = QApplication::focusWidget();
                saveScreenshot(d, QStringLiteral("fLab02rez-iesire-focused"));
            }
            // Cell and count are taken before the visibility check, so the key that closes the
            // window is counted too and the cell is read as it left it.
            cell = g->cell(5, 0);
            ++pressed;
            if (!d->isVisible())
                return;
        }
        // Reached with the keys used up and the window still open. The count goes back to 0, the
        // data's value for "never", and the button ends the loop.
        pressed = 0;
        click(fLab02rez->sbClose);
    });
    click(fLab02->btnRez);
    QCOMPARE(pressed, closedAfter);
    QCOMPARE(cell, cell5);
    if (keys.startsWith(u"Tab"))
        QCOMPARE(focusAfterTab, static_cast<QWidget *>(fLab02rez->sbClose));
    QVERIFY(!fLab02rez->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestTraversal::screenshots()
{
    SKIP_UNLESS_SCREENSHOTS();
    QString name;
    // The lambda refers to name itself, so each press saves under the value set just before it.
    session->ui.onModal = [&](QDialog *d) { saveScreenshot(d, name); };
    for (int number : {2, 3}) {
        name = QStringLiteral("fLab02rez-lab%1").arg(number);
        loadTree(listLab(number), QStringLiteral("example"));
        click(listLab(number)->btnRez);
    }
    name = QStringLiteral("fLab02rez-short");
    loadTree(fLab03, QStringLiteral("1: 2, 02"));
    click(fLab03->btnRez);
    QCOMPARE(session->ui.modalShown.size(), 3);
}

// The class is declared in this .cpp file, so the moc output has to be included after it for the
// program to link.
QTEST_MAIN(TestTraversal)
#include "tst_traversal.moc"
