// Start-up, the main window's launch buttons, closing a lab window, and the
// digit key filter that every input grid applies.
#include "exercise/Exercise.h"
#include "picture/PictureWindow.h"
#include "platform/Application.h"
#include "representations/ULab_01.h"
#include "shell/ExerciseFiles.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/TestSupport.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTest>
#include <memory>

using namespace shell;
using namespace adjlist;
using namespace traversal;
using namespace representations;
using namespace spanning;

// Each test gets its own session, reached through the window globals such as fMain and fLab01, so
// a test may change grids and window order freely. Qt Test runs the private slots in the order
// they are declared, which makes that order part of the first test's precondition.
class TestShell : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and, in the data-driven ones, before each row.
    // Window state therefore never carries over, but what belongs to the process, such as
    // libraries already mapped, does.
    void init() { session = std::make_unique<TervaloSession>(); }
    // Runs after a failed test too, so the next init() does not build a second session beside a
    // live one.
    void cleanup() { session.reset(); }

    // First: a layout made by an earlier test would have opened Graphviz.
    void graphvizOpenedWithTheFirstLayout();
    void startUpCreatesEveryWindowOnce();
    void windowsCreatedInOrder();
    void hiddenControlsWaitForTheirFirstNeed();
    void controlsBuiltWhenAskedFor_data();
    void controlsBuiltWhenAskedFor();
    void labBuiltWhenItComesToFront_data();
    void labBuiltWhenItComesToFront();
    void lab1GridsJoinTabOrderInPlace();
    void mainWindowLayout();
    void launchButtonsBringWindowToFront();
    void closingLabWindowMinimisesAndKeepsGrid();
    void digitKeys();
    void keyFilter_data();
    void keyFilter();
    void keyFilterInsideEditor();
    void screenshots();

private:
    std::unique_ptr<TervaloSession> session;
};

// Gives the lab forms themselves, not the frames around them, so that the result compares directly
// with fLab01 and its siblings.
static QList<QWidget *> stackingFrontToBack()
{
    QList<QWidget *> forms;
    // Qt lists the stacking order with the topmost window last, hence the walk in reverse.
    const auto windows = fMain->ClientArea->subWindowList(QMdiArea::StackingOrder);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        forms << (*it)->widget();
    return forms;
}

// The libraries this process has mapped, by file name.
static QStringList mappedLibraries()
{
    // This path exists on Linux. Where it cannot be opened the list comes back empty, and the Qt
    // check in the Graphviz test then fails instead of letting the absence checks pass for
    // nothing.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList names;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.lastIndexOf('/');
        // Keeps what follows the last slash: a mapping of /usr/lib/libgvc.so.6 gives libgvc.so.6.
        // Mappings without a path, such as the heap, have no slash and are skipped.
        if (slash >= 0)
            names << QString::fromLocal8Bit(line.mid(slash + 1));
    }
    // One library is usually mapped in several segments, each with its own line.
    names.removeDuplicates();
    return names;
}

// Matches by prefix so that the version suffix does not matter: libgvc finds libgvc.so.6. An empty
// list gives false.
static bool mapped(const QStringList &libraries, const QString &prefix)
{
    return std::any_of(libraries.begin(), libraries.end(),
                       [&prefix](const QString &name) { return name.startsWith(prefix); });
}

// Compares the process's mapped libraries before and after the first picture. Any earlier layout
// in the same process would make the first half fail, since a new session does not unmap a
// library.
void TestShell::graphvizOpenedWithTheFirstLayout()
{
    const QStringList atStart = mappedLibraries();
    // A library known to be loaded must be found first; without this, an unreadable or misparsed
    // map would look like proof that Graphviz is absent.
    QVERIFY(mapped(atStart, QStringLiteral("libQt6Widgets")));
    for (const char *library : {"libgvc", "libcgraph", "libcdt", "libpathplan", "libtervalo_graphviz"})
        QVERIFY2(!mapped(atStart, QString::fromLatin1(library)), library);
    // Opening lab 2's picture is the step expected to bring the libraries in, so the second
    // reading must come after it.
    picture::PictureWindow *window = openPictureOn(2);
    QVERIFY(window);
    const QStringList afterLayout = mappedLibraries();
    for (const char *library : {"libgvc", "libcgraph", "libtervalo_graphviz"})
        QVERIFY2(mapped(afterLayout, QString::fromLatin1(library)), library);
}

void TestShell::startUpCreatesEveryWindowOnce()
{
    QVERIFY(fMain && fLab01 && fLab02 && fLab03 && fLab02rez && fLab04);
    QCOMPARE(platform::Application::instance().title(), QStringLiteral("Tervalo"));
    // Four, not five: the result window fLab02rez is a top-level window of its own, as checked
    // below, and does not belong to the client area.
    QCOMPARE(fMain->ClientArea->subWindowList().size(), 4);
    const QList<QWidget *> expected{fLab01, fLab04, fLab03, fLab02};
    QCOMPARE(stackingFrontToBack(), expected);
    QCOMPARE(fMain->ClientArea->activeSubWindow()->widget(), fLab01);
    for (QWidget *lab : expected) {
        // The parent of a lab form is its QMdiSubWindow frame, and it is the frame that carries
        // the maximised state.
        QVERIFY2(lab->parentWidget()->isMaximized(), qPrintable(lab->windowTitle()));
        // The frame shows its lab's title when it is restored or minimised.
        QCOMPARE(lab->parentWidget()->windowTitle(), lab->windowTitle());
    }
    QVERIFY(!fLab02rez->isVisible());
    QVERIFY(fLab02rez->isWindow());
    QCOMPARE(fLab01->windowTitle(), QStringLiteral("Lucrarea Nr.1"));
    QCOMPARE(fLab04->windowTitle(), QStringLiteral("Lucrarea Nr.4"));
}

namespace {
// Each window's name the first time an event reaches it once named: every
// window's constructor names it first, then sets a title or a font.
class CreationOrder : public QObject {
public:
    // In order of first sighting, each name once.
    QStringList names;

protected:
    // Installed on the application object, so it sees events for all objects in the main thread.
    // It returns false so that each event still reaches its receiver and start-up runs as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        Q_UNUSED(event);
        static const QStringList windows = {"fMain", "fLab01", "fLab02", "fLab03", "fLab02rez", "fLab04"};
        const QString name = watched->objectName();
        // Objects that are not widgets and widgets with other names are passed over. A window gets
        // many events, so a name already noted is not added again.
        if (watched->isWidgetType() && windows.contains(name) && !names.contains(name))
            names << name;
        return false;
    }
};
} // namespace

void TestShell::windowsCreatedInOrder()
{
    // init() has already built a session. It has to go first, so that the only construction the
    // filter watches is the complete one below.
    session.reset();
    CreationOrder order;
    qApp->installEventFilter(&order);
    session = std::make_unique<TervaloSession>();
    qApp->removeEventFilter(&order);
    const QStringList expected = {"fMain", "fLab01", "fLab02", "fLab03", "fLab02rez", "fLab04"};
    QCOMPARE(order.names, expected);
}

// What the first frame does not show is not built at start, and reading the
// exercises (as closing and the autosave do) does not build it either.
void TestShell::hiddenControlsWaitForTheirFirstNeed()
{
    // Lab 1 is in front at start-up, so its first grid is the one input grid that has to exist
    // already.
    QVERIFY(fLab01->StrGrid1.isBuilt());
    // The flags are copied when the table is filled, before anything else is touched. isBuilt()
    // only asks, whereas using a member as a pointer builds the control, so checks placed before
    // askForEveryControl() must keep to isBuilt().
    const struct {
        const char *name;
        bool built;
    } controls[] = {
        {"fLab01 StrGrid2", fLab01->StrGrid2.isBuilt()},       {"fLab01 StrGrid3", fLab01->StrGrid3.isBuilt()},
        {"fLab02 StrGrid1", fLab02->StrGrid1.isBuilt()},       {"fLab03 StrGrid1", fLab03->StrGrid1.isBuilt()},
        {"fLab04 StrGrid1", fLab04->StrGrid1.isBuilt()},       {"fLab02 btnData", fLab02->btnData.isBuilt()},
        {"fLab03 Panel3", fLab03->Panel3.isBuilt()},           {"fLab04 Label9", fLab04->Label9.isBuilt()},
        {"fLab01 Panel2", fLab01->Panel2.isBuilt()},           {"fLab01 spSave", fLab01->spSave.isBuilt()},
        {"fLab02rez StrGrid1", fLab02rez->StrGrid1.isBuilt()}, {"fLab02rez Bevel1", fLab02rez->Bevel1.isBuilt()},
        {"fLab02rez sbClose", fLab02rez->sbClose.isBuilt()}};
    for (const auto &c : controls)
        QVERIFY2(!c.built, c.name);
    // The exercises as read while most grids are unbuilt, lab n at index n - 1, kept for
    // comparison once all the controls exist.
    QList<exercise::Input> before;
    for (int lab = 1; lab <= 4; ++lab)
        before << exerciseOf(lab)->input();
    QVERIFY(!fLab02->StrGrid1.isBuilt() && !fLab01->StrGrid2.isBuilt());
    // With nothing entered, closing must be allowed without a question; the empty box list at the
    // end confirms that no message was raised.
    QVERIFY(fMain->files()->mayClose());
    QVERIFY(!fLab03->StrGrid1.isBuilt() && !fLab01->StrGrid3.isBuilt());
    // A grid read before it is built reads as it is once built.
    askForEveryControl();
    for (int lab = 1; lab <= 4; ++lab)
        QVERIFY2(exerciseOf(lab)->input() == before[lab - 1], qPrintable(QString::number(lab)));
    QVERIFY(session->ui.boxes.isEmpty());
}

// Once asked for through its member, each control is where it always was:
// its name, parent, place, text, whether it shows, and under the panel that
// covered it.
// A control of the rows below, reached through its window's member, and
// the control it lies under.
static std::pair<QWidget *, QWidget *> askFor(const QString &row)
{
    // The row's tag selects the control, so a new row needs a tag that one of these branches
    // recognises. Naming the member here is what gets the control built.
    if (row == u"fLab01 StrGrid1")
        return {fLab01->StrGrid1, fLab01->Panel3};
    if (row == u"fLab01 StrGrid2")
        return {fLab01->StrGrid2, fLab01->StrGrid1};
    if (row == u"fLab01 StrGrid3")
        return {fLab01->StrGrid3, fLab01->StrGrid1};
    if (row == u"fLab01 btnMatAd")
        return {fLab01->btnMatAd, fLab01->btnListAd};
    // A null second value means there is no covering control to check for this row.
    if (row == u"fLab01 Panel2")
        return {fLab01->Panel2, nullptr};
    if (row == u"fLab02rez StrGrid1")
        return {fLab02rez->StrGrid1, nullptr};
    if (row == u"fLab02rez Bevel1")
        return {fLab02rez->Bevel1, nullptr};
    if (row == u"fLab02rez sbClose")
        return {fLab02rez->sbClose, nullptr};
    // The character at index 5 is the lab number: "fLab02 StrGrid1" gives 2. The fLab02rez rows
    // must be handled above, because they have the same digit there and would be taken for lab 2.
    TAdjListLab *lab = listLab(row.mid(5, 1).toInt());
    if (row.endsWith(u"btnData"))
        return {lab->btnData, lab->btnRez};
    if (row.endsWith(u"Label7"))
        return {lab->Label7, lab->Label9};
    return {lab->StrGrid1, lab->Panel3};
}

void TestShell::controlsBuiltWhenAskedFor_data()
{
    // Holds the object name of the direct parent, which is not always the lab: btnMatAd sits in
    // Panel2 and Label7 in Panel3. The geometry is relative to that parent.
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    const QString list = QStringLiteral("Lista de adiacenta");
    // Lab 1's three grids share this rectangle, and only the incidence matrix is expected to show
    // at first.
    const QRect lab1(224, 10, 290, 290);
    QTest::newRow("fLab01 StrGrid1") << "fLab01"
                                     << "StrGrid1" << lab1 << "Matricea de incidenta" << true;
    QTest::newRow("fLab01 StrGrid2") << "fLab01"
                                     << "StrGrid2" << lab1 << "Matricea de adiacenta" << false;
    QTest::newRow("fLab01 StrGrid3") << "fLab01"
                                     << "StrGrid3" << lab1 << list << false;
    for (const char *lab : {"fLab02", "fLab03", "fLab04"})
        QTest::addRow("%s StrGrid1", lab) << lab << "StrGrid1" << QRect(217, 12, 301, 284) << list << true;
    QTest::newRow("fLab01 Panel2") << "fLab01"
                                   << "Panel2" << QRect(3, 0, 209, 303) << QString() << false;
    QTest::newRow("fLab01 btnMatAd") << "Panel2"
                                     << "btnMatAd" << QRect(23, 135, 165, 23) << "Matricea de adiacenta" << true;
    QTest::newRow("fLab02 btnData") << "fLab02"
                                    << "btnData" << QRect(46, 98, 112, 24) << "Introducere date" << true;
    // The zero width and height tell the test to compare the position alone.
    QTest::newRow("fLab04 Label7") << "Panel3"
                                   << "Label7" << QRect(51, 82, 0, 0) << "Lucrarea de laborator Nr.4" << true;
    QTest::newRow("fLab02rez StrGrid1") << "fLab02rez"
                                        << "StrGrid1" << QRect(10, 20, 284, 40) << "Rezultatul parcurgerii" << true;
    QTest::newRow("fLab02rez Bevel1") << "fLab02rez"
                                      << "Bevel1" << QRect(2, 4, 300, 73) << QString() << true;
    QTest::newRow("fLab02rez sbClose") << "fLab02rez"
                                       << "sbClose" << QRect(112, 85, 75, 23) << "Iesire" << true;
}

void TestShell::controlsBuiltWhenAskedFor()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    // The tag is the key into askFor(), so renaming a row changes which control is fetched.
    const auto [control, over] = askFor(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QWidget *parent = control->parentWidget();
    QVERIFY(parent);
    QCOMPARE(parent->objectName(), window);
    QCOMPARE(control->objectName(), name);
    // Looking the control up by name must lead to the same object as the member does, not to
    // another child with that name.
    QCOMPARE(parent->findChild<QWidget *>(name), control);
    if (geometry.size().isEmpty())
        QCOMPARE(control->pos(), geometry.topLeft()); // a label sized by its text
    else
        QCOMPARE(control->geometry(), geometry);
    // Buttons and labels are compared by their text, other controls by their accessible name. Rows
    // with an empty text, such as Panel2 and Bevel1, skip the second comparison.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), text);
    else if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), text);
    else if (!text.isEmpty())
        QCOMPARE(control->accessibleName(), text);
    // Asks whether the control would show if its parent did, so labs lying behind another window
    // can be checked as well.
    QCOMPARE(control->isVisibleTo(parent), shown);
    // Among siblings, a child earlier in the list is painted under a later one. A control built
    // late would be appended on top of its cover unless it is put back in its place.
    if (over)
        QVERIFY(parent->children().indexOf(control) < parent->children().indexOf(over));
    // Every input grid names the undo keys first; lab 1's incidence matrix
    // names its -1 after them.
    if (qobject_cast<platform::TStringGrid *>(control) && parent != fLab02rez)
        QCOMPARE(control->toolTip().section(u'\n', 0, 0), QStringLiteral("Ctrl+Z: anulare, Ctrl+Y: refacere"));
}

// Where Tab goes from `widget`: the next in the focus chain that takes the
// focus by Tab.
static QWidget *nextTabStop(QWidget *widget)
{
    // Stops after one full turn of the chain and then gives null. Hidden widgets are not skipped,
    // which lets the tests check the place of a grid that is not showing.
    for (QWidget *w = widget->nextInFocusChain(); w != widget; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            return w;
    return nullptr;
}

// However a lab comes to the front, its grid is there before it shows: in
// the tab order after the buttons, and the lab's history and exercise follow
// it.
void TestShell::labBuiltWhenItComesToFront_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("byButton");
    QTest::newRow("lab 2, its button") << 2 << true;
    QTest::newRow("lab 3, Ctrl+F6") << 3 << false;
    QTest::newRow("lab 4, its button") << 4 << true;
}

// Brings a lab forward by its button or by the keyboard, then uses its grid. Filling and undoing
// show that a grid built late is wired to both the exercise and the history.
void TestShell::labBuiltWhenItComesToFront()
{
    QFETCH(int, number);
    QFETCH(bool, byButton);
    TAdjListLab *lab = listLab(number);
    QVERIFY(!lab->StrGrid1.isBuilt());
    if (byButton) {
        // Only the rows for labs 2 and 4 use a button, so two choices are enough.
        click(number == 2 ? fMain->sbLab02 : fMain->spLab04);
    } else {
        // Ctrl+F6 goes through the area's order: lab 3 is one of its steps.
        QVERIFY(QTest::qWaitForWindowActive(fMain));
        while (fMain->ClientArea->activeSubWindow()->widget() != lab) {
            QTest::keyClick(fMain, Qt::Key_F6, Qt::ControlModifier);
            // The loop condition uses the active window again at once, so there has to be one
            // after each key press.
            QVERIFY(fMain->ClientArea->activeSubWindow());
        }
    }
    QCOMPARE(fMain->ClientArea->activeSubWindow()->widget(), lab);
    // Must come before the grid is fetched below: using the member would build the grid and hide a
    // failure to build it on activation.
    QVERIFY(lab->StrGrid1.isBuilt());
    platform::TStringGrid *grid = lab->StrGrid1;
    QVERIFY(grid->isVisible());
    QCOMPARE(nextTabStop(lab->btnClear), grid);
    int changes = 0;
    // Connected before the button is pressed, so that the changes made by filling the grid are
    // counted. How many signals one filling sends is left open.
    connect(exerciseOf(number), &exercise::Exercise::inputChanged, this, [&changes] { ++changes; });
    click(lab->btnData);
    QVERIFY(changes > 0);
    QCOMPARE(grid->cell(0, 0), QStringLiteral("1"));
    // One undo step takes back the whole filling: the cell is empty again and the title panel
    // returns.
    lab->History->undo();
    QCOMPARE(grid->cell(0, 0), QString());
    QVERIFY(lab->Panel3->isVisibleTo(lab));
}

// Lab 1's grids keep their tab order whichever is built first: incidence,
// adjacency, list, then the work panel's buttons.
void TestShell::lab1GridsJoinTabOrderInPlace()
{
    // Starting with the adjacency list builds StrGrid3 while StrGrid2 does not exist yet, the
    // reverse of their tab order. Appending each new grid to the end of the chain would fail here.
    fLab01->rbListAd->setChecked(true);
    click(fLab01->BitBtn1);
    QVERIFY(fLab01->StrGrid3.isBuilt());
    QVERIFY(!fLab01->StrGrid2.isBuilt());
    QVERIFY(fLab01->StrGrid3->isVisible());
    QVERIFY(!fLab01->StrGrid1->isVisibleTo(fLab01));
    QCOMPARE(nextTabStop(fLab01->StrGrid1), static_cast<QWidget *>(fLab01->StrGrid3));
    click(fLab01->btnMatAd); // the list converted to the adjacency matrix
    QVERIFY(fLab01->StrGrid2->isVisible());
    QVERIFY(!fLab01->StrGrid3->isVisibleTo(fLab01));
    // StrGrid2 was built last but must slot in between the other two, giving StrGrid1, StrGrid2,
    // StrGrid3, btnMatAd.
    QCOMPARE(nextTabStop(fLab01->StrGrid1), static_cast<QWidget *>(fLab01->StrGrid2));
    QCOMPARE(nextTabStop(fLab01->StrGrid2), static_cast<QWidget *>(fLab01->StrGrid3));
    QCOMPARE(nextTabStop(fLab01->StrGrid3), static_cast<QWidget *>(fLab01->btnMatAd));
    // Undo shows the list grid again, as before the conversion.
    fLab01->History->undo();
    QVERIFY(fLab01->StrGrid3->isVisible());
    QVERIFY(!fLab01->StrGrid2->isVisibleTo(fLab01));
}

void TestShell::mainWindowLayout()
{
    QCOMPARE(fMain->windowTitle(), QStringLiteral(" Tervalo"));
    QCOMPARE(fMain->size(), QSize(527, 401));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(fMain->minimumSize(), fMain->maximumSize());
    QVERIFY(!(fMain->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(fMain->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(fMain->Panel5->text(), QStringLiteral("Ostrana - Lucrari de laborator  "));
    // The bands meet without gaps: Panel1 starts at 64 and is 10 high, this area runs from 74 for
    // 309 to 383, and the status bar's 18 end at 401, the window's height.
    QCOMPARE(fMain->ClientArea->geometry(), QRect(0, 74, 527, 309));
    const struct {
        QToolButton *button;
        const char *caption;
        int x;
    } buttons[] = {{fMain->sbLab01, "Lucrare Nr.1", 41},
                   {fMain->sbLab02, "Lucrare Nr.2", 123},
                   {fMain->sbLab03, "Lucrare Nr.3", 205},
                   {fMain->spLab04, "Lucrare Nr.4", 287}};
    // The buttons touch: each is 82 wide and the next starts 82 further on, 41, 123, 205, 287.
    // With no focus policy, a click on one does not take the keyboard focus.
    for (const auto &b : buttons) {
        QCOMPARE(b.button->text(), QString::fromLatin1(b.caption));
        QCOMPARE(b.button->geometry(), QRect(b.x, 38, 82, 21));
        QCOMPARE(b.button->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(fMain->Panel1->geometry(), QRect(0, 64, 527, 10));
    QCOMPARE(fMain->StatusBar1->geometry(), QRect(0, 383, 527, 18));
    QVERIFY(!QApplication::windowIcon().isNull());
    // The icon at each of its sizes: a green ball with a dark rim on a
    // transparent square, every pixel a valid premultiplied one.
    for (int size : {16, 32, 48, 64}) {
        const QImage ball =
            QApplication::windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(ball.size(), QSize(size, size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // For this format pixel() gives the stored, premultiplied channels, where no
                // colour may exceed the alpha. pixelColor(), used further down, undoes the
                // multiplication, so its colours can be compared directly.
                const QRgb p = ball.pixel(x, y);
                QVERIFY(qRed(p) <= qAlpha(p) && qGreen(p) <= qAlpha(p) && qBlue(p) <= qAlpha(p));
            }
        QCOMPARE(qAlpha(ball.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(ball.pixel(size - 1, size - 1)), 0);
        const QColor middle = ball.pixelColor(size / 2, size / 2);
        QCOMPARE(middle.alpha(), 255);
        QVERIFY(middle.green() > 2 * middle.red() && middle.green() > 2 * middle.blue());
        // A point just inside the left edge at mid height. The cast rounds down, giving x = 0, 1,
        // 2 and 3 for sizes 16, 32, 48 and 64.
        const QColor rim = ball.pixelColor(int(size * 0.06), size / 2);
        QVERIFY2(rim.alpha() > 0 && rim.lightness() < middle.lightness(), qPrintable(rim.name(QColor::HexArgb)));
    }
    // the maximised lab window fills the whole client area
    QCOMPARE(fLab01->parentWidget()->size(), QSize(527, 309));
    QCOMPARE(fLab01->size(), QSize(527, 309));
}

void TestShell::launchButtonsBringWindowToFront()
{
    fLab03->btnData->click();
    // Cells are addressed by column, then row, so this is column 5, row 40. The value marks the
    // grid, to show later that switching windows leaves it alone.
    fLab03->StrGrid1->setCell(5, 40, QStringLiteral("77"));
    // Lab 3 comes twice in a row to check that pressing the button of the window already in front
    // keeps it there.
    const struct {
        QToolButton *button;
        QWidget *form;
    } cases[] = {{fMain->sbLab03, fLab03},
                 {fMain->sbLab03, fLab03},
                 {fMain->sbLab02, fLab02},
                 {fMain->spLab04, fLab04},
                 {fMain->sbLab01, fLab01}};
    for (const auto &c : cases) {
        click(c.button);
        QCOMPARE(stackingFrontToBack().first(), c.form);
        QCOMPARE(fMain->ClientArea->activeSubWindow()->widget(), c.form);
    }
    QCOMPARE(fLab03->StrGrid1->cell(5, 40), QStringLiteral("77"));
    // This value came from the data button and the hidden title panel below from the same press,
    // so both show that the lab's state outlived the switching.
    QCOMPARE(fLab03->StrGrid1->cell(1, 0), QStringLiteral("2"));
    QVERIFY(!fLab03->Panel3->isVisibleTo(fLab03));
    QVERIFY(session->ui.boxes.isEmpty());
}

void TestShell::closingLabWindowMinimisesAndKeepsGrid()
{
    click(fMain->sbLab02);
    fLab02->btnData->click();
    fLab02->StrGrid1->setCell(3, 29, QStringLiteral("31"));
    // The frame is kept because the same object must be found minimised after closing and
    // maximised again after the launch button.
    QMdiSubWindow *frame = fMain->ClientArea->activeSubWindow();
    QCOMPARE(frame->widget(), fLab02);
    frame->close();
    QVERIFY(frame->isMinimized());
    QCOMPARE(frame->windowTitle(), QStringLiteral("Lucrarea Nr.2"));
    QVERIFY(fLab02); // not destroyed
    QCOMPARE(fLab02->StrGrid1->cell(3, 29), QStringLiteral("31"));
    click(fMain->sbLab02); // the launch button shows it again
    QVERIFY(frame->isMaximized());
    QCOMPARE(fMain->ClientArea->activeSubWindow(), frame);
    QCOMPARE(fLab02->StrGrid1->cell(3, 29), QStringLiteral("31"));
}

void TestShell::digitKeys()
{
    for (char16_t c = u'0'; c <= u'9'; ++c)
        QVERIFY(fMain->DigitKeys.contains(QChar(c)));
    // The slash and the colon are the neighbours of 0 and 9. U+00B2 and U+0663 are digits to
    // Unicode but not ASCII ones, and U+0130 would pass for 0 (0x30) if the code were cut to its
    // low byte.
    for (char16_t c : {u'/', u':', u' ', u'a', u'-', char16_t(0), char16_t(0x00B2), char16_t(0x0663), char16_t(0x130)})
        QVERIFY(!fMain->DigitKeys.contains(QChar(c)));
    platform::DigitSet empty;
    QVERIFY(!empty.contains(QChar(u'5')));
    empty.insert(QChar(u'x')); // ignored
    QCOMPARE(empty, platform::DigitSet());
}

void TestShell::keyFilter_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("cell");
    // Keys the filter refuses vanish without ending the entry, so "1-2" leaves 12. The backspace
    // row shows that an editing key still works: 123 loses its last digit.
    const struct {
        const char *name;
        const char *keys;
        const char *cell;
    } rows[] = {
        {"digits", "12", "12"},  {"minus", "-", ""},         {"minus between", "1-2", "12"}, {"space", "1 2", "12"},
        {"letters", "ab3", "3"}, {"punctuation", ".,;", ""}, {"backspace", "123\b", "12"},
    };
    // Run every row against each lab grid.
    for (const char *lab : {"lab2", "lab3", "lab4"}) {
        for (const auto &r : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(lab, r.name)))
                << static_cast<QWidget *>(nullptr) << QString::fromLatin1(r.keys) << QString::fromLatin1(r.cell);
    }
}

// The prefix of the row name chooses the lab. Anything else falls through to lab 4, so a row set
// for another lab needs its own branch here.
static TAdjListLab *labByRowName(const QString &name)
{
    if (name.startsWith(QStringLiteral("lab2")))
        return fLab02;
    if (name.startsWith(QStringLiteral("lab3")))
        return fLab03;
    return fLab04;
}

void TestShell::keyFilter()
{
    QFETCH(QString, keys);
    QFETCH(QString, cell);
    TAdjListLab *lab = labByRowName(QString::fromLatin1(QTest::currentDataTag()));
    platform::bringToFront(lab);
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    lab->btnData->click();
    // The model takes row before column, the reverse of cell(): index(50, 4) is the cell read
    // below as cell(4, 50). The rows that expect an empty result need a cell the data button
    // leaves empty.
    lab->StrGrid1->setCurrentIndex(lab->StrGrid1->gridModel()->index(50, 4));
    // Focus may arrive only after further events, so this waits for it; keys typed earlier could
    // miss the grid.
    QTRY_VERIFY(lab->StrGrid1->hasFocus());
    typeKeys(keys);
    QCOMPARE(lab->StrGrid1->cell(4, 50), cell);
}

// The same filter while a cell is being edited, where the keys reach the editor widget and not the
// grid.
void TestShell::keyFilterInsideEditor()
{
    platform::bringToFront(fLab02);
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    fLab02->btnData->click();
    platform::TStringGrid *grid = fLab02->StrGrid1;
    grid->setCurrentIndex(grid->gridModel()->index(0, 1)); // holds "2"
    QTRY_VERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_F2); // edit the cell in place
    // The editor is found through the focus, which must have left the grid; otherwise the keys
    // below would repeat the test without an editor.
    QWidget *editor = QApplication::focusWidget();
    QVERIFY(editor && editor != grid);
    // Puts the caret after the 2 and drops any selection, so that an accepted key would add to the
    // text.
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Minus);
    QTest::keyClick(editor, Qt::Key_Space);
    QTest::keyClicks(editor, QStringLiteral("x"));
    QTest::keyClick(editor, Qt::Key_Agrave, Qt::NoModifier); // a letter with a diacritic
    // Neither key may add anything or close the editor, since the digits that follow are sent to
    // this same widget.
    QTest::keyClick(editor, Qt::Key_Enter);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(grid->cell(1, 0), QStringLiteral("2"));
    QTest::keyClick(editor, Qt::Key_5);
    QCOMPARE(grid->cell(1, 0), QStringLiteral("25")); // in the cell while typing
    QTest::keyClick(editor, Qt::Key_Left);            // keys typing no character work
    // The caret now stands between 2 and 5, so the 7 makes 275. The backspace after it removes
    // that 7, and the one after End removes the 5.
    QTest::keyClick(editor, Qt::Key_7);
    QCOMPARE(grid->cell(1, 0), QStringLiteral("275"));
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(grid->cell(1, 0), QStringLiteral("25"));
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(grid->cell(1, 0), QStringLiteral("2"));
}

// Writes pictures of every window when TERVALO_SCREENSHOTS names a folder.
void TestShell::screenshots()
{
    SKIP_UNLESS_SCREENSHOTS();
    saveScreenshot(fMain, QStringLiteral("main"));
    // The casts give the braced list one common element type, which the loop needs because the
    // three windows have different classes.
    for (TAdjListLab *lab :
         {static_cast<TAdjListLab *>(fLab02), static_cast<TAdjListLab *>(fLab03), static_cast<TAdjListLab *>(fLab04)}) {
        // The picture is taken of the main window, so the lab has to be in front before each pair:
        // first with its title panel, then with its data filled in.
        platform::bringToFront(lab);
        saveScreenshot(fMain, lab->objectName() + QStringLiteral("-title"));
        lab->btnData->click();
        saveScreenshot(fMain, lab->objectName() + QStringLiteral("-data"));
    }
}

// Supplies main() with the application object that the windows need. The moc output is included
// after it because a class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"
