// What a screen reader and a keyboard-only student get: the accessible names
// and roles of every window's controls, the grids' cells through the table
// interface, switching lab windows from the keyboard, and two exercises done
// with keys alone.
#include "picture/PictureWindow.h"
#include "picture/PracticeBox.h"
#include "picture/StepPlayer.h"
#include "picture/TextLine.h"
#include "platform/Application.h"
#include "platform/Palette.h"
#include "representations/ULab_01.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/TestSupport.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <memory>

using namespace shell;
using namespace adjlist;
using namespace traversal;
using namespace representations;
using namespace spanning;

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init() { session = std::make_unique<TervaloSession>(); }
    void cleanup() { session.reset(); }

    void namesAndRoles_data();
    void namesAndRoles();
    void everyControlNamed();
    void creditsReadOnce();
    void gridCellsThroughTable();
    void switchLabWindows_data();
    void switchLabWindows();
    void focusKeptAcrossSwitch();
    void labsByNumber_data();
    void labsByNumber();
    void gridFocusFramed();
    void lab2ByKeysOnly();
    void lab2ResultByKeysRealModal();
    void lab1ByKeysOnly();
    void pictureLinesReadAsShown_data();
    void pictureLinesReadAsShown();
    void pictureControlsNamed();

private:
    std::unique_ptr<TervaloSession> session;
};

static QWidget *window(const QString &name)
{
    askForEveryControl();
    for (QWidget *w :
         {static_cast<QWidget *>(fMain), static_cast<QWidget *>(fLab01), static_cast<QWidget *>(fLab02),
          static_cast<QWidget *>(fLab03), static_cast<QWidget *>(fLab02rez), static_cast<QWidget *>(fLab04)})
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// "Panel2/Panel3/Label4": each step a child (at any depth) of the one before,
// since several windows reuse the same control names.
static QWidget *control(const QString &windowName, const QString &path)
{
    QWidget *w = window(windowName);
    for (const QString &name : path.split(u'/'))
        w = w ? w->findChild<QWidget *>(name) : nullptr;
    return w;
}

static QAccessibleInterface *accessible(QWidget *w)
{
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

static QString cellText(QWidget *grid, int row, int col)
{
    QAccessibleInterface *iface = accessible(grid);
    if (!iface || !iface->tableInterface())
        return QStringLiteral("<no table>");
    QAccessibleInterface *cell = iface->tableInterface()->cellAt(row, col);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

// Presses Tab until `target` has the focus; fails after a full round.
static bool tabTo(QWidget *target, Qt::Key k = Qt::Key_Tab)
{
    for (int i = 0; i < 30 && QApplication::focusWidget() != target; ++i) {
        if (!QApplication::focusWidget())
            return false;
        pressKey(k);
    }
    return QApplication::focusWidget() == target;
}

// Walks the grid's current cell to (row, col) with the arrow keys.
static bool moveTo(QAbstractItemView *grid, int row, int col)
{
    for (int i = 0; i < 200; ++i) {
        const QModelIndex current = grid->currentIndex();
        if (current.row() == row && current.column() == col)
            return true;
        if (!QApplication::focusWidget())
            return false;
        const Qt::Key k = current.row() < row      ? Qt::Key_Down
                          : current.row() > row    ? Qt::Key_Up
                          : current.column() < col ? Qt::Key_Right
                                                   : Qt::Key_Left;
        pressKey(k);
    }
    return false;
}

// A grid's own parts (headers, corner button, cell editor) are the table's.
static bool insideGrid(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView *>(p))
            return true;
    return false;
}

static QWidget *activeLab()
{
    QMdiSubWindow *sub = fMain->ClientArea->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

// ---- names and roles -------------------------------------------------------

void TestAccessibility::namesAndRoles_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    const int button = QAccessible::Button, text = QAccessible::StaticText, table = QAccessible::Table;
    auto row = [](const char *window, const char *path, int role, const char *name) {
        QTest::addRow("%s %s", window, path)
            << QString::fromLatin1(window) << QString::fromLatin1(path) << role << QString::fromLatin1(name);
    };
    row("fMain", "Panel5", text, "Ostrana - Lucrari de laborator  ");
    row("fMain", "sbLab01", button, "Lucrare Nr.1");
    row("fMain", "sbLab02", button, "Lucrare Nr.2");
    row("fMain", "sbLab03", button, "Lucrare Nr.3");
    row("fMain", "spLab04", button, "Lucrare Nr.4");

    row("fLab01", "GroupBox2", QAccessible::Grouping, " Date initiale ");
    row("fLab01", "Label1", text, "Numarul de virfuri:");
    row("fLab01", "eVirf", QAccessible::EditableText, "Numarul de virfuri:");
    row("fLab01", "eArc", QAccessible::EditableText, "Numarul de arcuri:");
    row("fLab01", "GroupBox1", QAccessible::Grouping, " Metoda de definire ");
    row("fLab01", "rbMatInc", QAccessible::RadioButton, "Matricea de incidenta");
    row("fLab01", "rbMatAd", QAccessible::RadioButton, "Matricea de adiacenta");
    row("fLab01", "rbListAd", QAccessible::RadioButton, "Lista de adiacenta");
    row("fLab01", "BitBtn1", button, "OK");
    row("fLab01", "StrGrid1", table, "Matricea de incidenta");
    row("fLab01", "StrGrid2", table, "Matricea de adiacenta");
    row("fLab01", "StrGrid3", table, "Lista de adiacenta");
    row("fLab01", "Label5", text, "Metoda de definire aleasa:");
    row("fLab01", "btnMatInc", button, "Matricea de incidenta");
    row("fLab01", "btnMatAd", button, "Matricea de adiacenta");
    row("fLab01", "btnListAd", button, "Lista de adiacenta");
    row("fLab01", "BitBtn2", button, "Din nou...");
    row("fLab01", "spSave", button, "Pastrarea grafului in forma de lista de adiacenta");
    row("fLab01", "Panel3/Label7", text, "Lucrarea de laborator Nr.1");

    for (const char *lab : {"fLab02", "fLab03", "fLab04"}) {
        row(lab, "btnData", button, "Introducere date");
        row(lab, "btnRez", button, "Afisare rezultat  ");
        row(lab, "btnClear", button, " Curatire forma  ");
        row(lab, "StrGrid1", table, "Lista de adiacenta");
        row(lab, "Label2", text, "de lista de adiacenta.");
    }
    row("fLab02", "Label3", text, "Lucrarea de laborator Nr.2");
    row("fLab03", "Panel3/Label13", text, "in largime");
    row("fLab04", "Label1", text, "Nota: Graful se va introduce in forma");

    row("fLab02rez", "StrGrid1", table, "Rezultatul parcurgerii");
    row("fLab02rez", "sbClose", button, "Iesire");
}

void TestAccessibility::namesAndRoles()
{
    QFETCH(QString, window);
    QFETCH(QString, path);
    QFETCH(int, role);
    QFETCH(QString, name);
    QAccessibleInterface *iface = accessible(control(window, path));
    QVERIFY2(iface, "no accessible interface");
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

// A sweep over every window: no button, label, edit or grid is left without a
// name, so a screen reader never announces a bare "button".
void TestAccessibility::everyControlNamed()
{
    const QStringList windows = {"fMain", "fLab01", "fLab02", "fLab03", "fLab02rez", "fLab04"};
    int seen = 0;
    for (const QString &name : windows) {
        for (QWidget *w : window(name)->findChildren<QWidget *>()) {
            const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w) ||
                                 qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractItemView *>(w);
            if (!control || insideGrid(w))
                continue;
            QAccessibleInterface *iface = accessible(w);
            QVERIFY2(iface, qPrintable(name + u'/' + w->objectName()));
            if (iface->state().invisible && !w->isHidden() && w->isVisibleTo(w->window()))
                continue; // hidden from readers on purpose (the credits' shadows)
            ++seen;
            QVERIFY2(iface->role() != QAccessible::NoRole, qPrintable(name + u'/' + w->objectName()));
            QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(name + u'/' + w->metaObject()->className() + u' ' + w->objectName()));
        }
    }
    QVERIFY(seen > 80);
}

// Each credit line is a black copy under a coloured one: a reader meets it once.
void TestAccessibility::creditsReadOnce()
{
    QAccessibleInterface *credits = accessible(fMain->Panel3);
    QVERIFY(credits);
    QStringList read;
    for (int i = 0; i < credits->childCount(); ++i) {
        QAccessibleInterface *child = credits->child(i);
        if (!child->state().invisible)
            read << child->text(QAccessible::Name);
    }
    const QStringList expected = {fMain->Label4->text(), fMain->Label5->text(), fMain->Label6->text()};
    QCOMPARE(read, expected);
    for (QLabel *shadow : {fMain->Label3, fMain->Label1, fMain->Label2}) {
        QAccessibleInterface *iface = accessible(shadow);
        QVERIFY(iface->state().invisible);
        QCOMPARE(iface->text(QAccessible::Name), QString());
    }
    QCOMPARE(accessible(fMain->Label4)->role(), QAccessible::StaticText);
}

// A grid's cells, labels included, read through Qt's table accessibility, and
// kept up to date as the program and the student write them.
void TestAccessibility::gridCellsThroughTable()
{
    platform::bringToFront(fLab02);
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    click(fLab02->btnData);
    QAccessibleInterface *grid = accessible(fLab02->StrGrid1);
    QAccessibleTableInterface *table = grid->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 99);
    QCOMPARE(table->columnCount(), 14);
    QCOMPARE(cellText(fLab02->StrGrid1, 0, 0), QStringLiteral("1"));
    QCOMPARE(cellText(fLab02->StrGrid1, 98, 0), QStringLiteral("99"));
    QCOMPARE(cellText(fLab02->StrGrid1, 0, 1), QStringLiteral("2"));
    QCOMPARE(cellText(fLab02->StrGrid1, 10, 4), QStringLiteral("21"));
    QCOMPARE(table->cellAt(0, 1)->role(), QAccessible::Cell);
    QCOMPARE(table->cellAt(0, 1)->tableCellInterface()->rowIndex(), 0);
    QCOMPARE(table->cellAt(0, 1)->tableCellInterface()->columnIndex(), 1);
    // the cells are children of the grid too
    bool found = false;
    for (int i = 0; i < grid->childCount() && !found; ++i)
        found = grid->child(i)->role() == QAccessible::Cell && grid->child(i)->text(QAccessible::Name) == u"17";
    QVERIFY(found);

    // what the student types reads back at once
    QTRY_VERIFY(fLab02->StrGrid1->hasFocus());
    QVERIFY(moveTo(fLab02->StrGrid1, 0, 2)); // holds "3"
    typeKeys(QStringLiteral("45"));
    QCOMPARE(cellText(fLab02->StrGrid1, 0, 2), QStringLiteral("45"));

    // lab 1's labels and the result row
    click(fLab01->BitBtn1);
    QCOMPARE(cellText(fLab01->StrGrid1, 0, 1), QStringLiteral("x1"));
    QCOMPARE(cellText(fLab01->StrGrid1, 8, 0), QStringLiteral("u8"));
    QCOMPARE(cellText(fLab01->StrGrid1, 8, 7), QStringLiteral("0"));
    fLab02->StrGrid1->setCell(2, 0, QStringLiteral("3"));
    click(fLab02->btnRez);
    QCOMPARE(session->ui.modalShown.size(), 1);
    QCOMPARE(accessible(fLab02rez->StrGrid1)->tableInterface()->columnCount(), 99);
    QCOMPARE(cellText(fLab02rez->StrGrid1, 0, 0), QStringLiteral("1"));
    QCOMPARE(cellText(fLab02rez->StrGrid1, 0, 22), QStringLiteral("21"));
    QCOMPARE(cellText(fLab02rez->StrGrid1, 0, 23), QString());
}

// ---- switching lab windows -------------------------------------------------

void TestAccessibility::switchLabWindows_data()
{
    QTest::addColumn<int>("keyCode");
    QTest::addColumn<int>("modifiers");
    QTest::addRow("Ctrl+F6") << int(Qt::Key_F6) << int(Qt::ControlModifier);
    QTest::addRow("Ctrl+Shift+F6") << int(Qt::Key_F6) << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::addRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier);
    QTest::addRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier);
}

// The launch buttons take no focus, so the keyboard switches lab windows with
// the MDI keys. Holding Ctrl and pressing the key again walks on through all
// four; each comes to the front maximised with the focus inside it.
void TestAccessibility::switchLabWindows()
{
    QFETCH(int, keyCode);
    QFETCH(int, modifiers);
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    QTRY_VERIFY(fLab01->isAncestorOf(QApplication::focusWidget()));
    const auto mods = Qt::KeyboardModifiers(modifiers);

    QSet<QWidget *> visited{activeLab()};
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control);
    for (int i = 0; i < 3; ++i)
        pressKey(QKeyCombination(mods, Qt::Key(keyCode)));
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
    QWidget *lab = activeLab();
    QVERIFY(lab && lab != fLab01);
    QVERIFY(fMain->ClientArea->activeSubWindow()->isMaximized());
    QTRY_VERIFY(lab->isAncestorOf(QApplication::focusWidget()));

    // one press at a time reaches every window in turn
    for (int i = 0; i < 8; ++i) {
        pressKey(QKeyCombination(mods, Qt::Key(keyCode)));
        lab = activeLab();
        visited.insert(lab);
        QVERIFY(fMain->ClientArea->activeSubWindow()->isMaximized());
        QTRY_VERIFY(lab->isAncestorOf(QApplication::focusWidget()));
    }
    if (keyCode == Qt::Key_F6)
        QCOMPARE(visited.size(), 4);
    else
        QVERIFY(visited.size() >= 2); // Ctrl+Tab once goes back to the window before
}

void TestAccessibility::labsByNumber_data()
{
    QTest::addColumn<bool>("fromPicture");
    QTest::newRow("in the main window") << false;
    QTest::newRow("in the picture window") << true;
}

// Ctrl+1 to Ctrl+4 bring their lab to the front from a lab window and from
// the picture window, in any order; the launch buttons' tooltips and the
// "Fisier" menu name the keys.
void TestAccessibility::labsByNumber()
{
    QFETCH(bool, fromPicture);
    const QList<QWidget *> labs{fLab01, fLab02, fLab03, fLab04};
    const QList<QToolButton *> buttons{fMain->sbLab01, fMain->sbLab02, fMain->sbLab03, fMain->spLab04};
    QWidget *picture = fromPicture ? openPictureOn(1) : nullptr;
    if (picture)
        focusOn(picture);
    else
        QVERIFY(QTest::qWaitForWindowActive(fMain));
    for (int n : {3, 1, 4, 2, 2, 1}) {
        const QKeySequence key(Qt::CTRL | Qt::Key(Qt::Key_0 + n));
        pressKey(key[0]);
        QCOMPARE(activeLab(), labs[n - 1]);
        QVERIFY(fMain->ClientArea->activeSubWindow()->isMaximized());
        if (picture)
            QTRY_VERIFY(picture->isAncestorOf(QApplication::focusWidget())); // the keys stay where they were
        else
            QTRY_VERIFY(labs[n - 1]->isAncestorOf(QApplication::focusWidget()));
        QVERIFY2(buttons[n - 1]->toolTip().contains(key.toString(QKeySequence::NativeText)),
                 qPrintable(buttons[n - 1]->toolTip()));
        QAction *action = nullptr;
        for (QAction *a : fMain->fileMenu()->actions())
            if (a->objectName() == QStringLiteral("actLucrare%1").arg(n))
                action = a;
        QVERIFY(action);
        QCOMPARE(action->shortcut(), key);
    }
}

// The grid that has the keys, or whose cell's editor has them, has a border
// in the focus colour; the others keep theirs.
void TestAccessibility::gridFocusFramed()
{
    const QColor frame = platform::colours().focusFrame;
    const auto borderIsFrame = [&](QWidget *grid) {
        const QImage image = grid->grab().toImage();
        return image.pixelColor(0, image.height() / 2) == frame && image.pixelColor(image.width() / 2, 1) == frame;
    };
    platform::bringToFront(fLab02);
    click(fLab02->btnData);
    focusOn(fLab02->StrGrid1);
    QVERIFY(borderIsFrame(fLab02->StrGrid1));
    saveScreenshot(fMain, QStringLiteral("grid-focus"));
    QLineEdit *editor = startTypingIntoCell(fLab02->StrGrid1, 2, 3, QStringLiteral("5"));
    QVERIFY(editor);
    QVERIFY(borderIsFrame(fLab02->StrGrid1));
    focusOn(fLab02->btnRez);
    QVERIFY(!borderIsFrame(fLab02->StrGrid1));
    // A grid without the focus: lab 4's, behind.
    QVERIFY(!borderIsFrame(fLab04->StrGrid1));
}

// Coming back to a window should find the focus where the student left it.
void TestAccessibility::focusKeptAcrossSwitch()
{
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    fLab01->eVirf->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), fLab01->eVirf);
    pressKey(Qt::CTRL | Qt::Key_F6);
    QCOMPARE(activeLab(), fLab02);
    pressKey(Qt::CTRL | Qt::SHIFT | Qt::Key_F6);
    QCOMPARE(activeLab(), fLab01);
    QCOMPARE(QApplication::focusWidget(), fLab01->eVirf);
}

// ---- exercises by keys alone -------------------------------------------------

static const QStringList kTreeOrder =
    QStringLiteral("1 2 4 8 12 13 5 9 14 15 10 16 3 6 17 7 11 18 19 22 20 23 21").split(u' ');

// From start-up: Ctrl+F6 to lab 2's window, Tab to "Introducere date", Space.
static void openLab2ByKeys()
{
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    QTRY_VERIFY(QApplication::focusWidget());
    pressKey(Qt::CTRL | Qt::Key_F6);
    QCOMPARE(activeLab(), fLab02);
    QVERIFY(tabTo(fLab02->btnData));
    pressKey(Qt::Key_Space);
}

// Lab 2 from start-up: Ctrl+F6 to its window, Tab to "Introducere date",
// Space, a vertex typed into the grid, Tab to "Afisare rezultat  ", Space.
void TestAccessibility::lab2ByKeysOnly()
{
    openLab2ByKeys();
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(!fLab02->Panel3->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), fLab02->StrGrid1);
    // vertex 1 gets a third child, 30
    QVERIFY(moveTo(fLab02->StrGrid1, 0, 3));
    typeKeys(QStringLiteral("30"));
    QCOMPARE(fLab02->StrGrid1->cell(3, 0), QStringLiteral("30"));
    pressKey(Qt::Key_Down); // leaves the cell editor, back to the grid
    QTRY_COMPARE(QApplication::focusWidget(), fLab02->StrGrid1);
    QVERIFY(tabTo(fLab02->btnRez));
    pressKey(Qt::Key_Space);

    QCOMPARE(session->ui.modalShown.size(), 1);
    QCOMPARE(session->ui.modalShown.first(), static_cast<QDialog *>(fLab02rez));
    QCOMPARE(fLab02rez->windowTitle(), QStringLiteral("Rezultatul parcurgerii in adancime"));
    const QStringList expected = kTreeOrder + QStringList{QStringLiteral("30")};
    for (int k = 0; k < expected.size(); ++k)
        QCOMPARE(cellText(fLab02rez->StrGrid1, 0, k), expected[k]);
    QCOMPARE(cellText(fLab02rez->StrGrid1, 0, expected.size()), QString());
    QCOMPARE(session->ui.boxes.size(), 0);
    QTRY_COMPARE(QApplication::focusWidget(), fLab02->StrGrid1); // back where the student was
}

// The same through the real modal loop: the result window opens with the
// keyboard in its grid, whose cells a reader walks with the arrow keys; it is
// closed as the desktop's close key (Alt+F4) closes it.
void TestAccessibility::lab2ResultByKeysRealModal()
{
    platform::Application::instance().setModalUi(nullptr);
    openLab2ByKeys();
    QVERIFY(!QTest::currentTestFailed());
    QTRY_COMPARE(QApplication::focusWidget(), fLab02->StrGrid1);
    QVERIFY(tabTo(fLab02->btnRez));

    struct Seen {
        bool shown = false;
        bool gridFocused = false;
        QString caption;
        QString thirdCell;
    } seen;
    QTimer timer;
    int ticks = 0;
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, [&] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d) {
            if (++ticks > 500 && fLab02rez->isVisible())
                fLab02rez->reject(); // never seen as modal: end the loop rather than hang
            return;
        }
        timer.stop();
        seen.shown = true;
        seen.caption = d->windowTitle();
        if (QTest::qWaitForWindowActive(d)) {
            seen.gridFocused = QTest::qWaitFor([] { return QApplication::focusWidget() == fLab02rez->StrGrid1; }, 2000);
            if (seen.gridFocused) {
                pressKey(Qt::Key_Home);
                pressKey(Qt::Key_Right);
                pressKey(Qt::Key_Right);
                const QModelIndex current = fLab02rez->StrGrid1->currentIndex();
                seen.thirdCell = cellText(fLab02rez->StrGrid1, current.row(), current.column());
            }
        }
        d->windowHandle()->close();
    });
    timer.start();
    pressKey(Qt::Key_Space);
    timer.stop();

    QVERIFY(seen.shown);
    QCOMPARE(seen.caption, QStringLiteral("Rezultatul parcurgerii in adancime"));
    QVERIFY(seen.gridFocused);
    QCOMPARE(seen.thirdCell, QStringLiteral("4"));
    QVERIFY(!fLab02rez->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
}

// Lab 1: counts typed, the list chosen with the arrow keys, Enter for "OK", a
// graph typed into the list grid, then each conversion pressed with Space.
void TestAccessibility::lab1ByKeysOnly()
{
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    QTRY_VERIFY(fLab01->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(tabTo(fLab01->eVirf));
    pressKey(Qt::CTRL | Qt::Key_A);
    typeKeys(QStringLiteral("3"));
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fLab01->eArc);
    pressKey(Qt::CTRL | Qt::Key_A);
    typeKeys(QStringLiteral("3"));
    QVERIFY(tabTo(fLab01->rbMatInc, Qt::Key_Backtab));
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Down);
    QVERIFY(fLab01->rbListAd->isChecked());
    QCOMPARE(QApplication::focusWidget(), fLab01->rbListAd);
    pressKey(Qt::Key_Return);
    QCOMPARE(fLab01->lbMetoda->text(), QStringLiteral("Lista de adiacenta"));
    QVERIFY(fLab01->StrGrid3->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), fLab01->StrGrid3);

    // 1: 2 3; 2: 3; 3: none, each list ended by "0", typed column by column
    QVERIFY(moveTo(fLab01->StrGrid3, 0, 1));
    const QList<QPair<Qt::Key, QString>> steps = {
        {Qt::Key_unknown, "2"}, {Qt::Key_Down, "3"}, {Qt::Key_Down, "0"}, {Qt::Key_Up, ""},     {Qt::Key_Up, ""},
        {Qt::Key_Right, "3"},   {Qt::Key_Down, "0"}, {Qt::Key_Up, ""},    {Qt::Key_Right, "0"}, {Qt::Key_Down, ""},
    };
    for (const auto &[move, text] : steps) {
        if (move != Qt::Key_unknown)
            pressKey(move);
        typeKeys(text);
    }
    QTRY_COMPARE(QApplication::focusWidget(), fLab01->StrGrid3);
    // Reads the grid's rows from `first` on, cell by cell, through accessibility.
    auto compareRows = [](platform::TStringGrid *grid, int first, const QStringList &rows) {
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList cells = rows[r].split(u' ');
            for (int c = 0; c < cells.size(); ++c)
                QCOMPARE(cellText(grid, first + r, c), cells[c]);
        }
    };
    compareRows(fLab01->StrGrid3, 0, {"1 2 3 0", "2 3 0", "3 0"});
    QVERIFY(!QTest::currentTestFailed());

    QVERIFY(tabTo(fLab01->btnMatAd));
    pressKey(Qt::Key_Space);
    QVERIFY(fLab01->StrGrid2->isVisible());
    compareRows(fLab01->StrGrid2, 1, {"x1 0 1 1", "x2 0 0 1", "x3 0 0 0"});
    QVERIFY(!QTest::currentTestFailed());

    QVERIFY(tabTo(fLab01->btnMatInc));
    pressKey(Qt::Key_Space);
    QVERIFY(fLab01->StrGrid1->isVisible());
    compareRows(fLab01->StrGrid1, 1, {"u1 -1 1 0", "u2 -1 0 1", "u3 0 -1 1"});
    QVERIFY(!QTest::currentTestFailed());

    // and back to the start, where the counts can be changed again
    QVERIFY(tabTo(fLab01->BitBtn2));
    pressKey(Qt::Key_Space);
    QVERIFY(fLab01->Panel3->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), fLab01->eVirf);
    QCOMPARE(session->ui.boxes.size(), 0);
}

// ---- the picture window --------------------------------------------------

void TestAccessibility::pictureLinesReadAsShown_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("graph"); // none: the lab's example
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("cut"); // some line is too long for the width
    for (int number : {2, 3, 4})
        for (int width : {489, 900})
            QTest::addRow("lab %d, %d px", number, width) << number << QString() << width << false;
    QStringList chain;
    for (int v = 1; v < 40; ++v)
        chain << QStringLiteral("%1: %2").arg(v).arg(v + 1);
    QTest::newRow("lab 2, a long chain") << 2 << chain.join(QStringLiteral("; ")) << 489 << true;
    QTest::newRow("lab 3, a long chain") << 3 << chain.join(QStringLiteral("; ")) << 489 << true;
}

// At every step of each lab's example, every line under the picture is read
// as it stands, whole, however much of it the width shows: the strip's lines,
// the order, the narration, the closing line and the status line; then the
// answer line of "Verificare".
void TestAccessibility::pictureLinesReadAsShown()
{
    using picture::TextLine;
    QFETCH(int, number);
    QFETCH(QString, graph);
    QFETCH(int, width);
    QFETCH(bool, cut);
    picture::PictureWindow *w = openPictureOn(number, graph);
    w->resize(width, 720);
    picture::StepPlayer *p = w->player();
    // A line's text as a reader gets it: its name, or for the narration
    // (whose name adds the pseudocode line) its description.
    auto read = [](TextLine *line) {
        QAccessibleInterface *iface = accessible(line);
        return iface && iface->role() == QAccessible::StaticText ? iface->text(QAccessible::Description)
                                                                 : QStringLiteral("<no text>");
    };
    const QList<TextLine *> named = {p->stripLine(), p->orderLine(), p->closingLine(), w->statusLine()};
    int elided = 0;
    for (int step = 0;; ++step) {
        const picture::PlayerStep shown = p->stepAt(step);
        QCOMPARE(p->stripLine()->text(), shown.strip.join(u'\n'));
        QCOMPARE(p->orderLine()->text(), shown.order);
        QCOMPARE(p->closingLine()->text(), shown.closing);
        for (TextLine *line : named) {
            QCOMPARE(read(line), line->text());
            if (!line->text().isEmpty())
                QCOMPARE(accessible(line)->text(QAccessible::Name), line->text());
            elided += line->isElided() ? 1 : 0;
        }
        QCOMPARE(read(p->narrationLine()), p->narrationLine()->text());
        QVERIFY(accessible(p->narrationLine())->text(QAccessible::Name).startsWith(p->narrationLine()->text()));
        QVERIFY(p->narrationLine()->text().endsWith(shown.narration));
        if (!p->forwardButton()->isEnabled())
            break;
        click(p->forwardButton());
        QCOMPARE(p->position(), step + 1);
    }
    if (cut)
        QVERIFY(elided > 0);
    QVERIFY(!p->closingLine()->text().isEmpty());
    QCOMPARE(accessible(p->closingLine())->text(QAccessible::Name), p->closingLine()->text());

    picture::PracticeBox *box = w->practice();
    TextLine *verdict = box->verdictLine();
    QCOMPARE(accessible(verdict)->text(QAccessible::Name), QStringLiteral("Raspunsul verificarii"));
    QVERIFY(read(verdict).isEmpty());
    box->resultEdit()->setText(QStringLiteral("1 99"));
    click(box->resultButton());
    QVERIFY(!verdict->text().isEmpty());
    QCOMPARE(accessible(verdict)->text(QAccessible::Name), verdict->text());
    QCOMPARE(read(verdict), verdict->text());
}

// Every control of the picture window that a student can see has a name,
// in a narrow window on either tab.
void TestAccessibility::pictureControlsNamed()
{
    for (int width : {489, 489, 900}) {
        picture::PictureWindow *w = openPictureOn(3);
        w->resize(width, 720);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        if (w->isNarrow())
            w->practiceTabs()->setCurrentIndex(1 - w->practiceTabs()->currentIndex());
        QStringList seen;
        for (QWidget *c : w->findChildren<QWidget *>()) {
            const bool control = qobject_cast<QAbstractButton *>(c) || qobject_cast<QLabel *>(c) ||
                                 qobject_cast<QLineEdit *>(c) || qobject_cast<QAbstractItemView *>(c);
            if (!control || !c->isVisibleTo(w))
                continue;
            seen << c->objectName();
            QAccessibleInterface *iface = accessible(c);
            QVERIFY2(iface && iface->role() != QAccessible::NoRole, qPrintable(c->objectName()));
            QVERIFY2(!iface->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(QString::fromLatin1(c->metaObject()->className()) + u' ' + c->objectName()));
        }
        QVERIFY2(seen.contains(QStringLiteral("lbBanda")) && seen.contains(QStringLiteral("btnInainte")),
                 qPrintable(seen.join(u' ')));
        QVERIFY(seen.contains(QStringLiteral("lstPseudocod")) || seen.contains(QStringLiteral("edRaspuns")));
        w->close();
    }
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
