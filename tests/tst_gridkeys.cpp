// The digit key filter of every input grid against key events as a real
// keyboard sends them on X11 (Delete carries U+007F, Alt keeps the letter in
// the text), text that an input method commits, and shortcuts.
#include "platform/StringGrid.h"
#include "representations/ULab_01.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/GridKeyCases.h"
#include "support/TestSupport.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <memory>

using namespace shell;
using namespace adjlist;
using namespace traversal;
using namespace representations;
using namespace spanning;

using platform::TStringGrid;

class TestGridKeys : public QObject {
    Q_OBJECT
private slots:
    void init() { session = std::make_unique<TervaloSession>(); }
    void cleanup() { session.reset(); }

    void typedKeys_data();
    void typedKeys();
    void keysOnAFilledCell_data();
    void keysOnAFilledCell();
    void resultGridHasNoFilter();

private:
    std::unique_ptr<TervaloSession> session;
};

namespace {

// Every grid with the digit filter, as the student reaches it.
const char *const kGrids[] = {"lab1 incidenta", "lab1 adiacenta", "lab1 lista", "lab2", "lab3", "lab4"};

// Brings the grid's window to the front in its input state, with the focus
// on the grid and the given cell current.
TStringGrid *openGrid(const QString &which, int col, int row)
{
    TStringGrid *grid = nullptr;
    if (which.startsWith(QStringLiteral("lab1"))) {
        platform::bringToFront(fLab01);
        QRadioButton *method = which.endsWith(QStringLiteral("incidenta"))   ? fLab01->rbMatInc
                               : which.endsWith(QStringLiteral("adiacenta")) ? fLab01->rbMatAd
                                                                             : fLab01->rbListAd;
        method->setChecked(true);
        fLab01->BitBtn1->click();
        grid = method == fLab01->rbMatInc  ? fLab01->StrGrid1
               : method == fLab01->rbMatAd ? fLab01->StrGrid2
                                           : fLab01->StrGrid3;
    } else {
        TAdjListLab *lab = which == u"lab2"   ? static_cast<TAdjListLab *>(fLab02)
                           : which == u"lab3" ? static_cast<TAdjListLab *>(fLab03)
                                              : static_cast<TAdjListLab *>(fLab04);
        platform::bringToFront(lab);
        lab->btnData->click();
        grid = lab->StrGrid1;
    }
    grid->setCurrentIndex(grid->gridModel()->index(row, col));
    return grid;
}

} // namespace

void TestGridKeys::typedKeys_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("cell");
    struct Extra {
        const char *name, *keys, *cell;
    };
    // What only events sent in place of the window system can show.
    const Extra extras[] = {
        {"committed letter", "1 commit:\xc3\xa9 2", "12"}, {"committed letter first", "commit:\xc3\xa9 3", "3"},
        {"committed digits", "1 commit:56", "156"},        {"altgr letter as ctrl+alt", "1 ctrl+alt+q=@ 2", "12"},
        {"altgr letter", "4 q=\xc3\xa4 5", "45"},          {"meta letter", "6 meta+a 7", "67"},
        {"paste unfiltered", "1 ctrl+v", "1a-7"},
    };
    for (const char *grid : kGrids) {
        for (const GridKeyCase &c : kGridKeyCases)
            QTest::addRow("%s: %s", grid, c.name)
                << QString::fromLatin1(grid) << QString::fromLatin1(c.keys) << QString::fromLatin1(c.cell);
        for (const Extra &e : extras)
            QTest::addRow("%s: %s", grid, e.name)
                << QString::fromLatin1(grid) << QString::fromUtf8(e.keys) << QString::fromUtf8(e.cell);
    }
}

// Keys typed into an empty cell, then Down, as a student types them.
void TestGridKeys::typedKeys()
{
    QFETCH(QString, grid);
    QFETCH(QString, keys);
    QFETCH(QString, cell);
    QApplication::clipboard()->setText(QStringLiteral("a-7"));
    TStringGrid *g = openGrid(grid, 1, 1);
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    g->setCell(1, 1, QString());
    QTRY_VERIFY(g->hasFocus());
    sendKeysyms(keys + QStringLiteral(" Down"));
    QCOMPARE(g->cell(1, 1), cell);
    QCOMPARE(g->currentIndex(), g->gridModel()->index(2, 1)); // Down moved on
    QVERIFY(session->ui.boxes.isEmpty());
}

void TestGridKeys::keysOnAFilledCell_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("editing");
    QTest::newRow("delete, not editing") << "Delete"
                                         << "25" << false;
    QTest::newRow("home, not editing") << "Home"
                                       << "25" << false;
    QTest::newRow("delete while editing") << "F2 Home Delete"
                                          << "5" << true;
    QTest::newRow("backspace while editing") << "F2 End BackSpace"
                                             << "2" << true;
    QTest::newRow("alt letter starts nothing") << "alt+x"
                                               << "25" << false;
    QTest::newRow("committed letter starts nothing") << "commit:\xc3\xa9"
                                                     << "25" << false;
    QTest::newRow("digit types over") << "7"
                                      << "7" << true;
    QTest::newRow("escape after typing over") << "7 Escape"
                                              << "25" << false;
    QTest::newRow("escape after editing") << "F2 End 3 Home Delete Escape"
                                          << "25" << false;
    QTest::newRow("escape, not editing") << "Escape"
                                         << "25" << false;
    QTest::newRow("escape then typing") << "7 Escape 8"
                                        << "8" << true;
}

// A cell that holds text: keys that type no character leave it and do not
// open the editor; editing keys work on its text.
void TestGridKeys::keysOnAFilledCell()
{
    QFETCH(QString, keys);
    QFETCH(QString, cell);
    QFETCH(bool, editing);
    TStringGrid *g = openGrid(QStringLiteral("lab2"), 1, 1);
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    g->setCell(1, 1, QStringLiteral("25"));
    QTRY_VERIFY(g->hasFocus());
    sendKeysyms(keys);
    QCOMPARE(g->cell(1, 1), cell);
    QWidget *focus = QApplication::focusWidget();
    const bool editorOpen = qobject_cast<QLineEdit *>(focus) && g->isAncestorOf(focus);
    QCOMPARE(editorOpen, editing);
}

// The result window's grid only shows a visiting order: it has no filter,
// and its key events pass untouched.
void TestGridKeys::resultGridHasNoFilter()
{
    QKeyEvent altA(QEvent::KeyPress, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
    QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\u00e9"));
    QVERIFY(!fLab02rez->StrGrid1->discardsKey(&altA));
    QVERIFY(!fLab02rez->StrGrid1->discardsKey(&minus));
    QVERIFY(!fLab02rez->StrGrid1->filterCommit(&commit));
    QCOMPARE(commit.commitString(), QStringLiteral("\u00e9"));
    QVERIFY(fLab02->StrGrid1->discardsKey(&altA));
    QVERIFY(fLab02->StrGrid1->discardsKey(&minus));
    QVERIFY(fLab02->StrGrid1->filterCommit(&commit));
    QCOMPARE(commit.commitString(), QString());
}

QTEST_MAIN(TestGridKeys)
#include "tst_gridkeys.moc"
