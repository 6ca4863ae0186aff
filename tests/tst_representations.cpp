// Lab 1: the counts, the three grids and their set-ups, the conversions
// between them, and saving the adjacency list.
#include "platform/Application.h"
#include "platform/GridHistory.h"
#include "representations/Conversions.h"
#include "representations/ULab_01.h"
#include "shell/UTervalo.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <memory>

using namespace shell;
using namespace representations;

using platform::TStringGrid;

// Drives the first lab window through simulated clicks and keys and checks its counts, grids,
// conversions and saved file. QtTest runs init before a test function or data row and cleanup
// after it, so each starts from a new session and an empty temporary folder. A typical test calls
// pressOk to leave the input view, fills a grid with setData, clicks a target button or the save
// button, then compares shownData, snapshot or the file's bytes. Dialogs are answered from the
// session's ui, except in the two tests that switch it off to meet the real ones. Tests that type
// or follow the focus first wait for the main window to be active.
class TestRepresentations : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // QtTest pairs a slot whose name ends in _data with the slot of the same name without it, and
    // runs the latter once for each row. Renaming one of a pair without the other breaks the link.
    void layout_data();
    void layout();
    void texts();
    void tabOrder();
    void counts_data();
    void counts();
    void enterPressesOk();
    void realMessageBox();
    void setUps_data();
    void setUps();
    void dinNouKeepsEverything();
    void listCellsStickAcrossSizes();
    void matrixSetUpDiscardsTyping();
    void minusSwallowedInEveryGrid();
    void incidenceValuesWithoutMinusKey_data();
    void incidenceValuesWithoutMinusKey();
    void workedExample();
    void conversions_data();
    void conversions();
    void ownButtonAndEditsDiscarded();
    void listError_data();
    void listError();
    void arcTextNoLongerInteger();
    void countsZeroOrBelow_data();
    void countsZeroOrBelow();
    void functionsStayInsideOddGrids();
    void save_data();
    void save();
    void saveDiscardsListEdits();
    void saveCancelled();
    void saveByKeyboard();
    void saveTwiceReplacesAndKeepsName();
    void saveErrors_data();
    void saveErrors();
    void realSaveDialog();
    void screenshots();

private:
    // Declared before tmp, so plain destruction would end it after the folder; cleanup resets the
    // two explicitly to get the opposite order.
    std::unique_ptr<TervaloSession> session;
    std::unique_ptr<QTemporaryDir> tmp;
};

// The session is built first, because the last line already uses the window pointer fLab01. Both
// objects are replaced for every data row, so no count, cell text or file passes from one row to
// the next.
void TestRepresentations::init()
{
    session = std::make_unique<TervaloSession>();
    tmp = std::make_unique<QTemporaryDir>();
    platform::bringToFront(fLab01);
}

// QtTest calls this after a failed test too. The session goes before the temporary folder, so the
// folder's files outlive the windows that were told to write them.
void TestRepresentations::cleanup()
{
    session.reset();
    tmp.reset();
}

// ---- helpers -------------------------------------------------------------

enum Method { Inc, Adj, List };

static QRadioButton *radio(Method m)
{
    return m == Inc ? fLab01->rbMatInc : m == Adj ? fLab01->rbMatAd : fLab01->rbListAd;
}

static TStringGrid *grid(Method m)
{
    return m == Inc ? fLab01->StrGrid1 : m == Adj ? fLab01->StrGrid2 : fLab01->StrGrid3;
}

static QPushButton *button(Method m)
{
    return m == Inc ? fLab01->btnMatInc : m == Adj ? fLab01->btnMatAd : fLab01->btnListAd;
}

// A name other than "inc" or "adj" falls through to List, so a misspelt name in a data row tests
// the list instead of failing.
static Method methodOf(const QString &name)
{
    return name == u"inc" ? Inc : name == u"adj" ? Adj : List;
}

// Back to the input view if needed, then the counts, the method and "OK".
static void pressOk(Method m, const QString &virf, const QString &arc)
{
    // The inputs are disabled in the work view, so a second call in the same test has to go back
    // through BitBtn2 first. This makes pressOk usable from either view.
    if (fLab01->Panel2->isVisibleTo(fLab01))
        click(fLab01->BitBtn2);
    fLab01->eVirf->setText(virf);
    fLab01->eArc->setText(arc);
    click(radio(m));
    // A failure here returns from this helper only. The calling test runs on and may report
    // further failures that merely follow from this one.
    QVERIFY(radio(m)->isChecked());
    click(fLab01->BitBtn1);
}

// The list grid has no heading row, so its vertex 1 sits in row 0. In both matrix grids row 0
// holds headings and the data begins in row 1.
static int firstDataRow(TStringGrid *g)
{
    return g == fLab01->StrGrid3 ? 0 : 1;
}

// Writes to the model and not through a cell editor, so the digit filter does not apply: this is
// how "-1" or "abc" gets into a cell. Rows are parted by "/", cells by blanks, and "_" stands for
// an empty cell. Rows left out keep their texts.
static void setData(TStringGrid *g, const QString &rows)
{
    setDataRows(*g->gridModel(), firstDataRow(g), rows);
}

// Gives the data cells within the grid's present size, in the notation setData takes. Texts kept
// outside that size do not appear; use snapshot to see those.
static QString shownData(TStringGrid *g)
{
    return dataRows(g->gridModel()->cells(), firstDataRow(g));
}

// Every text of a grid, shown or not, in a generous area.
static QStringList snapshot(TStringGrid *g)
{
    // The largest set-up is 11 by 11, so 14 by 14 also catches texts beyond the last row and
    // column. Texts are stored row by row: cell(c, r) is at index r * 14 + c.
    QStringList out;
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 14; ++c)
            out << g->cell(c, r);
    return out;
}

// Returns null both when no grid is shown and when more than one is. Comparing the result with a
// grid therefore proves that this grid is shown and the other two are hidden.
static TStringGrid *visibleGrid()
{
    TStringGrid *shown = nullptr;
    for (TStringGrid *g : QList<TStringGrid *>{fLab01->StrGrid1, fLab01->StrGrid2, fLab01->StrGrid3}) {
        // Visibility is asked relative to the lab window and takes no account of covering: a grid
        // lying under Panel3 in the input view still counts as shown.
        if (g->isVisibleTo(fLab01)) {
            if (shown)
                return nullptr; // more than one
            shown = g;
        }
    }
    return shown;
}

static QByteArray readFile(const QString &path)
{
    QFile f(path);
    // The marker keeps a missing file apart from an empty one, which matters where a graph without
    // vertices must still produce a file of no bytes.
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

// Row i, column j holds 1 for an arc from i to j. Row 1, "0 1 1 0", is 1->2 and 1->3; the 1 at the
// end of row 4 is the loop 4->4.
static const QString kWorkedAdjacency = QStringLiteral("0 1 1 0/0 0 1 0/1 0 0 0/0 0 0 1");
// One row per arc, -1 under the vertex it leaves and 1 under the one it enters: "1 0 -1 0" is
// 3->1. The loop 4->4 has a single 1. The arcs stand in the order in which the adjacency matrix is
// read, so converting there and back gives the same rows.
static const QString kWorkedIncidence = QStringLiteral("-1 1 0 0/-1 0 1 0/0 -1 1 0/1 0 -1 0/0 0 0 1");
// Row i names the successors of vertex i, and a 0 closes the row when there is room for it. Cells
// after the 0 are empty.
static const QString kWorkedList = QStringLiteral("2 3 0 _/3 0 _ _/1 0 _ _/4 0 _ _");
static const QByteArray kWorkedFile = "1 - 2 3 0  \r\n2 - 3 0   \r\n3 - 1 0   \r\n4 - 4 0   \r\n";

// ---- layout --------------------------------------------------------------

// clang-format off
void TestRepresentations::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    // The three grids share one rectangle, so only the shown one can be seen or used. Panel3 lies
    // within that rectangle and Panel2 spans the group boxes and "OK", which is how the two views
    // replace each other.
    const struct {
        const char *name, *parent;
        QRect rect;
    } rows[] = {
        {"StrGrid2", "fLab01", {224, 10, 290, 290}},  {"StrGrid3", "fLab01", {224, 10, 290, 290}},
        {"StrGrid1", "fLab01", {224, 10, 290, 290}},  {"GroupBox1", "fLab01", {19, 147, 180, 89}},
        {"rbMatInc", "GroupBox1", {12, 22, 158, 17}}, {"rbMatAd", "GroupBox1", {12, 41, 158, 17}},
        {"rbListAd", "GroupBox1", {12, 60, 158, 17}}, {"GroupBox2", "fLab01", {19, 6, 180, 121}},
        {"eVirf", "GroupBox2", {123, 21, 43, 24}},    {"eArc", "GroupBox2", {123, 52, 43, 24}},
        {"BitBtn1", "fLab01", {68, 253, 89, 24}},     {"Panel2", "fLab01", {3, 0, 209, 303}},
        {"Bevel2", "Panel2", {9, 246, 192, 52}},      {"Bevel1", "Panel2", {9, 10, 192, 52}},
        {"spSave", "Panel2", {128, 260, 26, 26}},     {"btnMatAd", "Panel2", {23, 135, 165, 23}},
        {"btnListAd", "Panel2", {23, 167, 165, 23}},  {"btnMatInc", "Panel2", {23, 103, 165, 23}},
        {"BitBtn2", "Panel2", {56, 260, 26, 26}},     {"Panel3", "fLab01", {226, 12, 286, 286}},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.name << r.parent << r.rect;
    // labels size themselves: only their position is given
    const struct {
        const char *name, *parent;
        QPoint pos;
    } labels[] = {
        {"Label1", "GroupBox2", {11, 25}}, {"Label2", "GroupBox2", {11, 56}}, {"Label3", "GroupBox2", {69, 84}},
        {"Label4", "GroupBox2", {69, 98}}, {"Label5", "Panel2", {31, 20}},    {"lbMetoda", "Panel2", {44, 36}},
        {"Label10", "Panel2", {21, 267}},  {"Label11", "Panel2", {160, 267}}, {"Label7", "Panel3", {47, 83}},
        {"Label8", "Panel3", {48, 122}},   {"Label9", "Panel3", {95, 186}},   {"Label12", "Panel3", {51, 168}},
        {"Label6", "Panel3", {96, 122}},   {"Label13", "Panel3", {96, 136}},
    };
    // QSize() is an invalid size, which makes the rectangle empty. The test takes that as the sign
    // to compare the position only.
    for (const auto &l : labels)
        QTest::newRow(l.name) << l.name << l.parent << QRect(l.pos, QSize());
}
// clang-format on

void TestRepresentations::layout()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    askForEveryControl();
    auto *w = fLab01->findChild<QWidget *>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->parentWidget()->objectName(), parent);
    // Label rows carry no size, since it depends on the font at hand. They are checked for
    // position and for lying wholly inside their parent; the other controls must match in full.
    if (geometry.size().isEmpty()) {
        QCOMPARE(w->pos(), geometry.topLeft());
        // nothing clipped: the label fits its parent
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(name));
    } else {
        QCOMPARE(w->geometry(), geometry);
    }
    // a maximised lab window gets the main window's whole client area
    QCOMPARE(fLab01->size(), QSize(527, 309));
    QVERIFY(fLab01->rect().contains(fLab01->StrGrid1->geometry()));
}

void TestRepresentations::texts()
{
    auto *w = fLab01;
    QCOMPARE(w->windowTitle(), QStringLiteral("Lucrarea Nr.1"));
    QCOMPARE(w->GroupBox1->title(), QStringLiteral(" Metoda de definire "));
    QCOMPARE(w->GroupBox2->title(), QStringLiteral(" Date initiale "));
    QCOMPARE(w->rbMatInc->text(), QStringLiteral("Matricea de incidenta"));
    QCOMPARE(w->rbMatAd->text(), QStringLiteral("Matricea de adiacenta"));
    QCOMPARE(w->rbListAd->text(), QStringLiteral("Lista de adiacenta"));
    QCOMPARE(w->Label1->text(), QStringLiteral("Numarul de virfuri:"));
    QCOMPARE(w->Label2->text(), QStringLiteral("Numarul de arcuri:"));
    QCOMPARE(w->Label3->text(), QStringLiteral("Maximum virfuri - 10"));
    QCOMPARE(w->Label4->text(), QStringLiteral("Maximum arcuri - 10"));
    QCOMPARE(w->eVirf->text(), QStringLiteral("7"));
    QCOMPARE(w->eArc->text(), QStringLiteral("8"));
    QCOMPARE(w->BitBtn1->text(), QStringLiteral("OK"));
    QVERIFY(w->BitBtn1->isDefault());
    QCOMPARE(w->Label5->text(), QStringLiteral("Metoda de definire aleasa:"));
    QCOMPARE(w->lbMetoda->text(), QStringLiteral("Matricia de incidenta"));
    QCOMPARE(w->Label10->text(), QStringLiteral("Reset"));
    QCOMPARE(w->Label11->text(), QStringLiteral("Save"));
    QCOMPARE(w->btnMatInc->text(), QStringLiteral("Matricea de incidenta"));
    QCOMPARE(w->btnMatAd->text(), QStringLiteral("Matricea de adiacenta"));
    QCOMPARE(w->btnListAd->text(), QStringLiteral("Lista de adiacenta"));
    QCOMPARE(w->BitBtn2->text(), QString());
    QCOMPARE(w->BitBtn2->toolTip(), QStringLiteral("Din nou..."));
    QCOMPARE(w->spSave->toolTip(), QStringLiteral("Pastrarea grafului in forma de lista de adiacenta"));
    QCOMPARE(w->Label7->text(), QStringLiteral("Lucrarea de laborator Nr.1"));
    QCOMPARE(w->Label8->text(), QStringLiteral("Tema:"));
    QCOMPARE(w->Label6->text(), QStringLiteral("Pastrarea grafurilor in"));
    QCOMPARE(w->Label13->text(), QStringLiteral("memoria calculatorului"));
    // The three buttons have different classes, so each is cast to the common base to make one
    // list. The loop checks only that an icon is set, not which one.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(w->BitBtn1), static_cast<QAbstractButton *>(w->BitBtn2),
                               static_cast<QAbstractButton *>(w->spSave)})
        QVERIFY(!b->icon().isNull());

    // fonts and colours
    QCOMPARE(w->font().pixelSize(), 13);
    QVERIFY(w->GroupBox1->font().bold());
    QCOMPARE(w->GroupBox1->font().pixelSize(), 11);
    QVERIFY(!w->rbMatInc->font().bold());
    QCOMPARE(w->rbMatInc->font().pixelSize(), 13);
    QVERIFY(!w->eVirf->font().bold());
    QCOMPARE(w->Label3->font().family(), QStringLiteral("Arial"));
    QCOMPARE(w->lbMetoda->font().pixelSize(), 12);
    QVERIFY(w->lbMetoda->font().bold());
    QCOMPARE(w->lbMetoda->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(w->Panel3->palette().color(QPalette::Window), QColor(185, 206, 238));
    QCOMPARE(w->Label7->palette().color(QPalette::WindowText), QColor(0, 0, 81));
    QCOMPARE(w->Label7->font().pixelSize(), 16);
    QVERIFY(w->Label9->font().italic());
    QCOMPARE(w->Label9->palette().color(QPalette::WindowText), QColor(Qt::blue));

    // the grids at creation
    for (TStringGrid *g : QList<TStringGrid *>{w->StrGrid1, w->StrGrid2, w->StrGrid3}) {
        QCOMPARE(g->colCount(), 2);
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(g->gridModel()->fixedCols(), 1);
        QCOMPARE(g->palette().color(QPalette::Base), QColor(245, 247, 250));
        QCOMPARE(g->columnWidth(0), 26); // 25 plus the grid line
        QCOMPARE(g->rowHeight(0), 26);
    }
    QCOMPARE(w->StrGrid1->gridModel()->fixedRows(), 1);
    QCOMPARE(w->StrGrid2->gridModel()->fixedRows(), 1);
    // No heading row in the list grid: this is the property firstDataRow and the set-up checks
    // build on.
    QCOMPARE(w->StrGrid3->gridModel()->fixedRows(), 0);

    // the input view
    QVERIFY(w->rbMatInc->isChecked());
    QVERIFY(w->Panel3->isVisibleTo(w));
    QVERIFY(!w->Panel2->isVisibleTo(w));
    // The incidence grid is already the shown one before any "OK", though the title panel lies
    // over it. It belongs to the radio button checked at the start.
    QCOMPARE(visibleGrid(), w->StrGrid1);
    QVERIFY(w->GroupBox1->isVisibleTo(w) && w->GroupBox2->isVisibleTo(w) && w->BitBtn1->isVisibleTo(w));
    QVERIFY(w->Mem.isEmpty());
    // This is the name offered by the first save dialog; a successful save replaces it by the path
    // that was written.
    QCOMPARE(w->SaveDlg.fileName, QStringLiteral("Kovisto.txt"));
    QCOMPARE(w->SaveDlg.nameFilter(), QStringLiteral("Text file (*.txt)"));
    QCOMPARE(w->SaveDlg.extension(), QStringLiteral("txt"));
}

void TestRepresentations::tabOrder()
{
    // Qt reports a focus widget only for the active window, so without this wait the comparisons
    // below could see null. They also retry, because focus may arrive after the event that asked
    // for it.
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    fLab01->rbMatInc->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), fLab01->rbMatInc);
    // From the checked radio button one Tab leaves the group and goes to the vertex count, then to
    // the arc count, then to "OK".
    for (QWidget *next : {static_cast<QWidget *>(fLab01->eVirf), static_cast<QWidget *>(fLab01->eArc),
                          static_cast<QWidget *>(fLab01->BitBtn1)}) {
        pressKey(Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), next);
    }
    click(fLab01->BitBtn1);
    QTRY_COMPARE(QApplication::focusWidget(), fLab01->StrGrid1); // ready for typing
    // In the work view the order is btnMatAd, btnListAd, btnMatInc and then BitBtn2, which differs
    // from their order on the panel, where btnMatInc is at the top.
    fLab01->btnMatAd->setFocus();
    for (QWidget *next : {static_cast<QWidget *>(fLab01->btnListAd), static_cast<QWidget *>(fLab01->btnMatInc),
                          static_cast<QWidget *>(fLab01->BitBtn2)}) {
        pressKey(Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), next);
    }
    // the covered inputs are out of the keyboard's reach in the work view
    QVERIFY(!fLab01->eVirf->isEnabled());
    QVERIFY(!fLab01->BitBtn1->isEnabled());
    // Going back enables the inputs again and puts the focus in the vertex count, ready for a new
    // number.
    click(fLab01->BitBtn2);
    QTRY_COMPARE(QApplication::focusWidget(), fLab01->eVirf);
    QVERIFY(fLab01->eVirf->isEnabled() && fLab01->rbListAd->isEnabled() && fLab01->BitBtn1->isEnabled());
}

// ---- "OK" ----------------------------------------------------------------

static const QString kBothMessage =
    QStringLiteral("EROARE: E obligatoriu de a indica\nnumarul de arcuri si numarul de virfuri!");
static const QString kArcMessage = QStringLiteral("EROARE: Numarul de arcuri poate fi maximum 10!");
static const QString kVirfMessage = QStringLiteral("EROARE: Numarul de virfuri poate fi maximum 10!");

// clang-format off
void TestRepresentations::counts_data()
{
    // A row names either a message, for an empty or too large count, or an error, for a text that
    // is not an integer. Both empty means that "OK" is accepted.
    QTest::addColumn<QString>("virf");
    QTest::addColumn<QString>("arc");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("error");
    QTest::newRow("arcs empty") << "7" << "" << kBothMessage << "";
    QTest::newRow("vertices empty") << "" << "8" << kBothMessage << "";
    QTest::newRow("both empty") << "" << "" << kBothMessage << "";
    // Emptiness is tested before either text is converted, so "abc" goes unreported while the arc
    // count is empty.
    QTest::newRow("both empty, vertices bad") << "abc" << "" << kBothMessage << "";
    QTest::newRow("11 arcs") << "7" << "11" << kArcMessage << "";
    QTest::newRow("11 vertices") << "11" << "5" << kVirfMessage << "";
    QTest::newRow("both 11: arcs first") << "11" << "11" << kArcMessage << "";
    // The arc count is converted and limited before the vertex count is looked at: with 11 arcs
    // the bad "abc" is never reached.
    QTest::newRow("11 arcs, vertices bad") << "abc" << "11" << kArcMessage << "";
    // The largest 32-bit value still converts and so meets the limit of 10. One that does not fit,
    // such as 99999999999 below, is reported as no integer instead.
    QTest::newRow("huge arcs") << "7" << "2147483647" << kArcMessage << "";
    QTest::newRow("arcs abc") << "7" << "abc" << "" << "'abc' is not a valid integer value.";
    QTest::newRow("arcs bad, vertices 11") << "11" << "1x" << "" << "'1x' is not a valid integer value.";
    QTest::newRow("vertices 7a") << "7a" << "8" << "" << "'7a' is not a valid integer value.";
    QTest::newRow("lone minus") << "7" << "-" << "" << "'-' is not a valid integer value.";
    QTest::newRow("blank after") << "7 " << "8" << "" << "'7 ' is not a valid integer value.";
    // A blank is not an empty text: it passes the first test and then fails to convert.
    QTest::newRow("only a blank") << " " << "8" << "" << "' ' is not a valid integer value.";
    QTest::newRow("beyond 32 bits") << "7" << "99999999999" << "" << "'99999999999' is not a valid integer value.";
    QTest::newRow("10 and 10") << "10" << "10" << "" << "";
    QTest::newRow("0 and 0") << "0" << "0" << "" << "";
    // There is an upper limit but no lower one; countsZeroOrBelow covers what the grids and
    // buttons do after such counts.
    QTest::newRow("negative") << "-2" << "-3" << "" << "";
    // Blanks in front of a number are accepted, while a blank after it, as in "7 " above, makes
    // the text invalid.
    QTest::newRow("leading blanks") << "  4" << " 5" << "" << "";
}
// clang-format on

void TestRepresentations::counts()
{
    QFETCH(QString, virf);
    QFETCH(QString, arc);
    QFETCH(QString, message);
    QFETCH(QString, error);
    // Taken before "OK" so that a refused count can be shown to have left the incidence grid
    // alone, including texts outside its size.
    const QStringList before = snapshot(fLab01->StrGrid1);
    pressOk(Inc, virf, arc);
    const bool accepted = message.isEmpty() && error.isEmpty();
    QCOMPARE(session->ui.messages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(session->ui.errors(), error.isEmpty() ? QStringList() : QStringList{error});
    for (const auto &box : session->ui.boxes)
        QCOMPARE(box.caption, QStringLiteral("Tervalo"));
    // The two panels are opposites: the work panel shows after acceptance, the title panel after
    // refusal. The typed texts stay in the edits either way.
    QCOMPARE(fLab01->Panel2->isVisibleTo(fLab01), accepted);
    QCOMPARE(fLab01->Panel3->isVisibleTo(fLab01), !accepted);
    QCOMPARE(fLab01->eVirf->text(), virf);
    QCOMPARE(fLab01->eArc->text(), arc);
    if (!accepted)
        QCOMPARE(snapshot(fLab01->StrGrid1), before); // nothing else changes
}

void TestRepresentations::enterPressesOk()
{
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    fLab01->eVirf->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), fLab01->eVirf);
    // Selects the "7" put there at creation, so that the typed "3" replaces it and does not make
    // "73", which would be refused.
    QTest::keyClick(fLab01->eVirf, Qt::Key_A, Qt::ControlModifier);
    typeKeys(fLab01->eVirf, QStringLiteral("3"));
    // Return in an edit reaches "OK" because BitBtn1 is the default button. The arc count is still
    // 8, so the grid becomes 3 + 1 columns by 8 + 1 rows.
    QTest::keyClick(fLab01->eVirf, Qt::Key_Return);
    QVERIFY(fLab01->Panel2->isVisibleTo(fLab01));
    QCOMPARE(fLab01->StrGrid1->colCount(), 4);
    QCOMPARE(fLab01->StrGrid1->rowCount(), 9);
    // typing in the work view: Enter there does not run "OK" again
    QTRY_COMPARE(QApplication::focusWidget(), fLab01->StrGrid1);
    // A second run of "OK" would set the matrix up afresh and turn this "1" back into "0", which
    // is what the comparison after Return would catch.
    typeIntoCell(fLab01->StrGrid1, 2, 3, QStringLiteral("1"));
    pressKey(Qt::Key_Return);
    QCOMPARE(fLab01->StrGrid1->cell(2, 3), QStringLiteral("1"));
    QVERIFY(session->ui.boxes.isEmpty());
}

// The real message box, answered by a timer as a student would.
void TestRepresentations::realMessageBox()
{
    // Without the session's ui the program shows its real boxes, so session->ui records nothing in
    // this test and the texts are collected by hand.
    platform::Application::instance().setModalUi(nullptr);
    QString text, caption;
    // Starts at a value the box must not have, so the check for NoIcon fails if the callback never
    // ran.
    QMessageBox::Icon icon = QMessageBox::Critical;
    // Set up before the click, because a modal box holds the click until it is closed; an answer
    // arranged afterwards would never be reached. A failing check inside the callback leaves only
    // the callback.
    whenModal([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        text = box->text();
        caption = box->windowTitle();
        icon = box->icon();
        QTest::keyClick(box, Qt::Key_Return);
    });
    fLab01->eArc->clear();
    click(fLab01->BitBtn1);
    QCOMPARE(text, kBothMessage);
    QCOMPARE(caption, QStringLiteral("Tervalo"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(fLab01->Panel3->isVisibleTo(fLab01));
}

// ---- set-ups -------------------------------------------------------------

// clang-format off
void TestRepresentations::setUps_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("virf");
    QTest::addColumn<QString>("arc");
    QTest::addColumn<QString>("caption");
    // The sizes follow from n vertices and m arcs plus the headings: incidence is n + 1 by m + 1,
    // adjacency n + 1 by n + 1, the list n + 1 by n. For 7 and 8 that is 8 by 9, 8 by 8 and 8 by
    // 7, columns first.
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    const QString inc = QStringLiteral("Matricia de incidenta");
    const QString adj = QStringLiteral("Matricia de adiacenta");
    const QString list = QStringLiteral("Lista de adiacenta");
    QTest::newRow("incidence 7, 8") << "inc" << "7" << "8" << inc << 8 << 9;
    QTest::newRow("incidence 10, 10") << "inc" << "10" << "10" << inc << 11 << 11;
    QTest::newRow("incidence 1, 1") << "inc" << "1" << "1" << inc << 2 << 2;
    QTest::newRow("adjacency 7, 8") << "adj" << "7" << "8" << adj << 8 << 8;
    QTest::newRow("adjacency 7, 10") << "adj" << "7" << "10" << adj << 8 << 8;
    // The arc count has no part in the size of the adjacency grid, so even -5 leaves it 4 by 4.
    QTest::newRow("adjacency 3, -5") << "adj" << "3" << "-5" << adj << 4 << 4;
    QTest::newRow("list 7, 8") << "list" << "7" << "8" << list << 8 << 7;
    QTest::newRow("list 10, 0") << "list" << "10" << "0" << list << 11 << 10;
}
// clang-format on

void TestRepresentations::setUps()
{
    QFETCH(QString, method);
    QFETCH(QString, virf);
    QFETCH(QString, arc);
    QFETCH(QString, caption);
    QFETCH(int, cols);
    QFETCH(int, rows);
    const Method m = methodOf(method);
    pressOk(m, virf, arc);
    QVERIFY(session->ui.boxes.isEmpty());
    QCOMPARE(fLab01->lbMetoda->text(), caption);
    QVERIFY(!fLab01->Panel3->isVisibleTo(fLab01));
    QVERIFY(fLab01->Panel2->isVisibleTo(fLab01));
    TStringGrid *g = grid(m);
    QCOMPARE(visibleGrid(), g);
    QCOMPARE(g->colCount(), cols);
    QCOMPARE(g->rowCount(), rows);
    QCOMPARE(g->gridModel()->fixedCols(), 1);
    QCOMPARE(g->gridModel()->fixedRows(), m == List ? 0 : 1);
    // In a matrix, row 0 names the vertices x1, x2 and so on. In the list grid row 0 is already
    // the data of vertex 1 and must be empty.
    for (int c = 1; c < cols; ++c)
        QCOMPARE(g->cell(c, 0), m == List ? QString() : QStringLiteral("x%1").arg(c));
    for (int r = firstDataRow(g); r < rows; ++r) {
        // Incidence rows are arcs (u1, u2), adjacency rows are vertices (x1, x2). List rows count
        // from 0, so row r is labelled r + 1.
        const QString label = m == Inc   ? QStringLiteral("u%1").arg(r)
                              : m == Adj ? QStringLiteral("x%1").arg(r)
                                         : QString::number(r + 1);
        QCOMPARE(g->cell(0, r), label);
        for (int c = 1; c < cols; ++c)
            QCOMPARE(g->cell(c, r), m == List ? QString() : QStringLiteral("0")); // nothing typed yet
    }
    // The corner is blank in a matrix, but in the list grid it is the label of vertex 1.
    QCOMPARE(g->cell(0, 0), m == List ? QStringLiteral("1") : QString());
}

void TestRepresentations::dinNouKeepsEverything()
{
    pressOk(Adj, QStringLiteral("3"), QStringLiteral("2"));
    // Fills only the first data row; the zeros expected at the end in the other two rows come from
    // the set-up.
    setData(fLab01->StrGrid2, QStringLiteral("0 1 0"));
    click(fLab01->BitBtn2);
    QVERIFY(fLab01->Panel3->isVisibleTo(fLab01));
    QVERIFY(!fLab01->Panel2->isVisibleTo(fLab01));
    QCOMPARE(visibleGrid(), fLab01->StrGrid2); // under the title panel
    QCOMPARE(fLab01->lbMetoda->text(), QStringLiteral("Matricia de adiacenta"));
    QVERIFY(fLab01->rbMatAd->isChecked());
    // The edit keeps "3" and does not fall back to the "7" shown at creation.
    QCOMPARE(fLab01->eVirf->text(), QStringLiteral("3"));
    QCOMPARE(shownData(fLab01->StrGrid2), QStringLiteral("0 1 0/0 0 0/0 0 0"));
}

// The list grid keeps its texts across sizes: rows and columns out of sight
// show their texts again when the grid grows back.
void TestRepresentations::listCellsStickAcrossSizes()
{
    // Typing needs the active window. typeIntoCell takes column, then row, so (5, 3) is the fifth
    // successor cell of vertex 4.
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    pressOk(List, QStringLiteral("5"), QStringLiteral("8"));
    TStringGrid *g = fLab01->StrGrid3;
    typeIntoCell(g, 1, 0, QStringLiteral("2"));
    typeIntoCell(g, 2, 0, QStringLiteral("3"));
    typeIntoCell(g, 4, 0, QStringLiteral("5"));
    typeIntoCell(g, 5, 3, QStringLiteral("4"));
    typeIntoCell(g, 1, 4, QStringLiteral("1"));
    QCOMPARE(shownData(g), QStringLiteral("2 3 _ 5 _/_ _ _ _ _/_ _ _ _ _/_ _ _ _ 4/1 _ _ _ _"));
    // With 3 vertices the grid is 4 columns by 3 rows. The "5" in column 4 and the texts in rows 3
    // and 4 drop out of sight without being erased, and the next set-up for 5 shows them again.
    pressOk(List, QStringLiteral("3"), QStringLiteral("8"));
    QCOMPARE(g->colCount(), 4);
    QCOMPARE(g->rowCount(), 3);
    QCOMPARE(shownData(g), QStringLiteral("2 3 _/_ _ _/_ _ _"));
    pressOk(List, QStringLiteral("5"), QStringLiteral("8"));
    QCOMPARE(shownData(g), QStringLiteral("2 3 _ 5 _/_ _ _ _ _/_ _ _ _ _/_ _ _ _ 4/1 _ _ _ _"));
    // Row 4 was cut off in between, and its label is right as well once it is back.
    QCOMPARE(g->cell(0, 4), QStringLiteral("5"));
}

// The opposite of the list grid: setting up a matrix again writes "0" into its data cells even
// when the size is unchanged.
void TestRepresentations::matrixSetUpDiscardsTyping()
{
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    for (Method m : {Inc, Adj}) {
        pressOk(m, QStringLiteral("3"), QStringLiteral("2"));
        typeIntoCell(grid(m), 2, 1, QStringLiteral("1"));
        // The filter looks at characters, not at values, so a number such as 17 can be typed into
        // a matrix cell.
        typeIntoCell(grid(m), 3, 2, QStringLiteral("17"));
        QCOMPARE(grid(m)->cell(3, 2), QStringLiteral("17"));
        pressOk(m, QStringLiteral("3"), QStringLiteral("2"));
        QCOMPARE(shownData(grid(m)), m == Inc ? QStringLiteral("0 0 0/0 0 0") : QStringLiteral("0 0 0/0 0 0/0 0 0"));
    }
}

void TestRepresentations::minusSwallowedInEveryGrid()
{
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    for (Method m : {Inc, Adj, List}) {
        pressOk(m, QStringLiteral("3"), QStringLiteral("3"));
        // Of the four typed characters only the digit gets through: the minus, the letter and the
        // blank are dropped, and the cell holds "1".
        typeIntoCell(grid(m), 1, 1, QStringLiteral("-1a "));
        QCOMPARE(grid(m)->cell(1, 1), QStringLiteral("1"));
    }
    // the edits have no filter
    click(fLab01->BitBtn2);
    fLab01->eVirf->clear();
    typeKeys(fLab01->eVirf, QStringLiteral("-a2"));
    QCOMPARE(fLab01->eVirf->text(), QStringLiteral("-a2"));
}

void TestRepresentations::incidenceValuesWithoutMinusKey_data()
{
    // The text is a list of steps parted by blanks. The first says how to begin; after a menu
    // opener the rest are keys for the menu. The entries come in the order 1, 0, -1, so three
    // times Down reaches "-1".
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Ctrl+minus") << "ctrl+minus"
                                << "-1";
    QTest::newRow("Ctrl+keypad minus") << "ctrl+keypad-minus"
                                       << "-1";
    // The "1" opens an editor, and Ctrl+minus then acts while it is open. The result is "-1" as a
    // single history step, not one for the digit and another for the sign.
    QTest::newRow("Ctrl+minus in an open editor") << "1 ctrl+minus"
                                                  << "-1";
    QTest::newRow("menu by the right button: -1") << "right-click Down Down Down Return"
                                                  << "-1";
    QTest::newRow("menu by the right button: 1") << "right-click Down Return"
                                                 << "1";
    QTest::newRow("menu by the menu key: 0") << "menu-key Down Down Return"
                                             << "0";
    // The cell was emptied beforehand, so an empty expected text means that nothing was written.
    QTest::newRow("menu cancelled") << "menu-key Escape"
                                    << "";
    QTest::newRow("minus alone still swallowed") << "minus"
                                                 << "";
}

// The digit filter keeps the minus sign out; "-1" (and "1", "0") comes from
// the cell's menu or from Ctrl+minus, each one step of the history.
void TestRepresentations::incidenceValuesWithoutMinusKey()
{
    QFETCH(QString, how);
    QFETCH(QString, expected);
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    pressOk(Inc, QStringLiteral("3"), QStringLiteral("3"));
    TStringGrid *g = grid(Inc);
    g->setCell(2, 2, QString()); // so that "0" from the menu shows
    // Starts the count of steps from nothing, so that the number compared below belongs to the
    // keys or the menu alone.
    fLab01->History->clear();
    focusOn(g);
    g->setCurrentIndex(g->gridModel()->index(2, 2));
    QStringList keys = how.split(u' ');
    const QString opener = keys.takeFirst();
    // The timer is started before the context-menu event is sent, so the keys are already waiting
    // when the menu opens, whether or not sendEvent returns before it closes. The key list is
    // captured by copy because the timer may fire after this block is left.
    if (opener == u"right-click" || opener == u"menu-key") {
        // The menu is a popup of its own: keys go to it once it shows.
        QTimer::singleShot(0, [keys] {
            QTRY_VERIFY(QApplication::activePopupWidget());
            QWidget *menu = QApplication::activePopupWidget();
            QCOMPARE(menu->objectName(), QStringLiteral("mnuCelula"));
            saveScreenshot(menu->window(), QStringLiteral("lab1-cell-menu"));
            // QKeySequence turns names such as "Down", "Return" and "Escape" into key codes, so
            // the data rows can spell the keys out.
            for (const QString &key : keys)
                QTest::keyClick(menu, QKeySequence::fromString(key)[0].key());
        });
        // A mouse event goes to the viewport with a point inside the cell. A keyboard event goes
        // to the grid with no useful point, so there the menu has to work on the current cell.
        if (opener == u"right-click") {
            const QPoint at = g->visualRect(g->gridModel()->index(2, 2)).center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, g->viewport()->mapToGlobal(at));
            QApplication::sendEvent(g->viewport(), &event);
        } else {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), g->mapToGlobal(QPoint()));
            QApplication::sendEvent(g, &event);
        }
    } else {
        // Without a menu the first step is itself something to press or type, so it goes back to
        // the front of the list.
        keys.prepend(opener);
        for (const QString &key : keys) {
            if (key == u"ctrl+minus")
                pressKey(Qt::CTRL | Qt::Key_Minus);
            else if (key == u"ctrl+keypad-minus")
                pressKey(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus));
            else
                typeKeys(key == u"minus" ? QStringLiteral("-") : key);
        }
    }
    // Waits until the menu is gone and lets queued events run, since the cell is read right after.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QApplication::processEvents();
    QCOMPARE(g->cell(2, 2), expected);
    // No editor may be left open and the current cell must not have moved; either would send the
    // next key to the wrong place.
    QVERIFY(!g->isPersistentEditorOpen(g->currentIndex()));
    QCOMPARE(g->currentIndex(), g->gridModel()->index(2, 2));
    // One step, whichever way it came: Ctrl+Z takes it all back.
    const int steps = fLab01->History->stack()->count();
    // A cancelled menu and a swallowed minus must not add an empty step, or the user's next undo
    // would seem to do nothing.
    QCOMPARE(steps, expected.isEmpty() ? 0 : 1);
    if (steps) {
        fLab01->History->undo();
        QCOMPARE(g->cell(2, 2), QString());
    }
}

// ---- conversions ---------------------------------------------------------

// Four vertices, five arcs: 1->2, 1->3, 2->3, 3->1 and the loop 4->4, typed in
// each representation in turn and shown in the other two, then back.
void TestRepresentations::workedExample()
{
    // The references point to the file's constants, which outlive the test. Each source is one
    // complete run with its own set-up.
    const struct {
        Method typed;
        const QString &data;
    } sources[] = {{Adj, kWorkedAdjacency}, {List, kWorkedList}, {Inc, kWorkedIncidence}};
    // Indexed by Method, so the order must stay that of the enum: Inc is 0, Adj is 1, List is 2.
    const QString expected[] = {kWorkedIncidence, kWorkedAdjacency, kWorkedList};
    for (const auto &s : sources) {
        pressOk(s.typed, QStringLiteral("4"), QStringLiteral("5"));
        setData(grid(s.typed), s.data);
        const QStringList typed = snapshot(grid(s.typed));
        // The typed method appears twice, the second time at the end: after the other grids were
        // shown, its own button must bring back the source as it was typed.
        for (Method target : {Inc, Adj, List, s.typed}) {
            click(button(target));
            QCOMPARE(visibleGrid(), grid(target));
            QCOMPARE(shownData(grid(target)), expected[target]);
            QCOMPARE(snapshot(grid(s.typed)), typed); // a conversion never writes its source
        }
        // With 5 arcs and 4 vertices these are the last row labels, so each target was labelled to
        // its end and not only sized.
        QCOMPARE(grid(Inc)->cell(0, 5), QStringLiteral("u5"));
        QCOMPARE(grid(Adj)->cell(0, 4), QStringLiteral("x4"));
        QCOMPARE(grid(List)->cell(0, 3), QStringLiteral("4"));
    }
    QVERIFY(session->ui.boxes.isEmpty());
}

// clang-format off
void TestRepresentations::conversions_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("virf");
    QTest::addColumn<QString>("arc");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");
    // The wiring of each button; the conversions' own cases run on the core
    // (tst_core_representations).
    QTest::newRow("incidence to list: arc order") << "inc" << "3" << "2" << "-1 0 1/-1 1 0" << "list" << "3 2 0/0 _ _/0 _ _";
    // Row 1 of the matrix is 1->2 and 1->3, which gives "2 3 0". A vertex without arcs gets a lone
    // 0. The row above has 1->3 before 1->2 in the incidence matrix, so its list starts "3 2".
    QTest::newRow("adjacency to list: vertex order") << "adj" << "3" << "2" << "0 1 1/0 0 0/0 0 0" << "list" << "2 3 0/0 _ _/0 _ _";
    // An arc row with -1 under vertex 1 and no 1 is read as the loop 1->1, just as a row with a
    // lone 1 is.
    QTest::newRow("single -1: loop") << "inc" << "2" << "1" << "-1 0" << "adj" << "1 0/0 0";
    // The matrix holds 1->2, 1->3 and 2->1 in reading order, but an arc count of 1 leaves one arc
    // row. Only the first arc is written.
    QTest::newRow("adjacency: arcs after m dropped") << "adj" << "3" << "1" << "0 1 1/1 0 0/0 0 0" << "inc" << "-1 1 0";
    // The arcs are 1->2, 1->3 and 2->3. Two rows fit, so 2->3 is left out without a message.
    QTest::newRow("list: arcs after m dropped") << "list" << "3" << "2" << "2 3 0/3 0 _/0 _ _" << "inc" << "-1 1 0/-1 0 1";
    // A 0 in the first cell ends the row for vertex 1, so the 2 and 3 behind it are not arcs. "02"
    // converts to 2 and gives vertex 2 a loop.
    QTest::newRow("list: 0 first, 02 is 2") << "list" << "3" << "3" << "0 2 3/02 0 _/0 _ _" << "adj" << "0 0 0/0 1 0/0 0 0";
}
// clang-format on

void TestRepresentations::conversions()
{
    QFETCH(QString, method);
    QFETCH(QString, virf);
    QFETCH(QString, arc);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    const Method m = methodOf(method);
    pressOk(m, virf, arc);
    setData(grid(m), source);
    // a text just beyond the source grid must never be read
    grid(m)->setCell(grid(m)->colCount(), 0, QStringLiteral("abc"));
    grid(m)->setCell(1, grid(m)->rowCount(), QStringLiteral("abc"));
    // Taken after the "abc" texts are in place, so the last comparison also proves that the
    // conversion left them where they were.
    const QStringList typed = snapshot(grid(m));
    click(button(methodOf(target)));
    QVERIFY(session->ui.boxes.isEmpty());
    QCOMPARE(visibleGrid(), grid(methodOf(target)));
    QCOMPARE(shownData(grid(methodOf(target))), expected);
    QCOMPARE(snapshot(grid(m)), typed);
}

void TestRepresentations::ownButtonAndEditsDiscarded()
{
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    pressOk(List, QStringLiteral("4"), QStringLiteral("5"));
    setData(fLab01->StrGrid3, kWorkedList);
    click(fLab01->btnMatAd);
    // Adds 1->4 to the converted matrix only. The list is still the source, so the next conversion
    // to adjacency builds the matrix from it again and this edit is gone.
    typeIntoCell(fLab01->StrGrid2, 4, 1, QStringLiteral("1")); // edits in the converted grid
    QCOMPARE(fLab01->StrGrid2->cell(4, 1), QStringLiteral("1"));
    click(fLab01->btnListAd); // the chosen method's own button: the typed list, as it was
    QCOMPARE(visibleGrid(), fLab01->StrGrid3);
    QCOMPARE(shownData(fLab01->StrGrid3), kWorkedList);
    click(fLab01->btnMatAd);
    QCOMPARE(shownData(fLab01->StrGrid2), kWorkedAdjacency);

    // a list target starts empty: no earlier text survives in its data cells
    pressOk(List, QStringLiteral("4"), QStringLiteral("5"));
    // Fills every data cell of the list. The conversion below writes fewer texts than that, so any
    // 9 left behind would show in the comparison.
    setData(fLab01->StrGrid3, QStringLiteral("9 9 9 9/9 9 9 9/9 9 9 9/9 9 9 9"));
    pressOk(Adj, QStringLiteral("4"), QStringLiteral("5"));
    setData(fLab01->StrGrid2, kWorkedAdjacency);
    click(fLab01->btnListAd);
    QCOMPARE(shownData(fLab01->StrGrid3), kWorkedList);
    // and chosen again, the list grid shows what the conversion wrote
    pressOk(List, QStringLiteral("4"), QStringLiteral("5"));
    QCOMPARE(shownData(fLab01->StrGrid3), kWorkedList);
}

// clang-format off
void TestRepresentations::listError_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("partial");
    // Vertex 1 names 2, and the next cell is empty where a 0 or a number was due. 1->2 is already
    // in the matrix when the empty text is reported.
    QTest::newRow("2 then empty, adjacency") << "adj" << "2 _ _/0 _ _/0 _ _" << "''" << "0 1 0/0 0 0/0 0 0";
    // 1->2, 1->3 and 2->1 fill all three arc rows, yet reading goes on and still meets "7a". A
    // full target therefore does not hide a bad cell.
    QTest::newRow("bad text after m arcs") << "inc" << "2 3 0/1 7a _/0 _ _" << "'7a'" << "-1 1 0/-1 0 1/1 -1 0";
}
// clang-format on

// A bad list cell stops the conversion there: the target is shown, sized,
// labelled and initialised, with the arcs read before; the list is unchanged.
void TestRepresentations::listError()
{
    QFETCH(QString, target);
    QFETCH(QString, list);
    QFETCH(QString, error);
    QFETCH(QString, partial);
    pressOk(List, QStringLiteral("3"), QStringLiteral("3"));
    setData(fLab01->StrGrid3, list);
    // Compared again after the failure to show that a stopped conversion has not changed its
    // source.
    const QStringList typed = snapshot(fLab01->StrGrid3);
    TStringGrid *g = grid(methodOf(target));
    g->setCell(2, 2, QStringLiteral("junk")); // an earlier text of the target
    click(button(methodOf(target)));
    QCOMPARE(session->ui.errors(), QStringList{error + QStringLiteral(" is not a valid integer value.")});
    QVERIFY(session->ui.messages().isEmpty());
    QCOMPARE(visibleGrid(), g);
    // With 3 vertices and 3 arcs both possible targets are 4 by 4, so the same checks serve both
    // data rows.
    QCOMPARE(g->colCount(), 4);
    QCOMPARE(g->rowCount(), 4);
    QCOMPARE(g->cell(3, 0), QStringLiteral("x3"));
    QCOMPARE(shownData(g), partial);
    QCOMPARE(snapshot(fLab01->StrGrid3), typed);
    // the program goes on
    session->ui.clear();
    // The method's own button shows the list without converting it, so the bad cell is not
    // reported a second time.
    click(fLab01->btnListAd);
    QCOMPARE(visibleGrid(), fLab01->StrGrid3);
    QVERIFY(session->ui.boxes.isEmpty());
}

void TestRepresentations::arcTextNoLongerInteger()
{
    // Leaves the incidence grid at 6 columns by 6 rows with a mark in it, so the later checks can
    // tell what the failed conversion changed.
    pressOk(Inc, QStringLiteral("5"), QStringLiteral("5"));
    fLab01->StrGrid1->setCell(2, 2, QStringLiteral("1"));
    pressOk(Adj, QStringLiteral("3"), QStringLiteral("2"));
    setData(fLab01->StrGrid2, QStringLiteral("0 1 0"));
    const QStringList before = snapshot(fLab01->StrGrid1);
    fLab01->eArc->setText(QStringLiteral("2x")); // changed behind the work panel
    click(fLab01->btnMatInc);
    QCOMPARE(session->ui.errors(), QStringList{QStringLiteral("'2x' is not a valid integer value.")});
    QCOMPARE(visibleGrid(), fLab01->StrGrid1);
    // Four columns follow from the new count of 3 vertices, while six rows remain from the set-up
    // with 5 arcs. The columns are therefore set before the arc text is converted, and the error
    // comes before the rows and cells are touched.
    QCOMPARE(fLab01->StrGrid1->colCount(), 4);
    QCOMPARE(fLab01->StrGrid1->rowCount(), 6);
    QCOMPARE(snapshot(fLab01->StrGrid1), before); // no cell written
}

// Counts of 0 or below pass "OK"; the grids shrink to one cell, and no button
// pressed afterwards reads or writes a cell outside a grid.
// clang-format off
void TestRepresentations::countsZeroOrBelow_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("virf");
    QTest::addColumn<QString>("arc");
    // Each method runs with the same four pairs of counts. -2147483648 is the smallest 32-bit
    // value: adding one to it is fine, but subtracting one or changing its sign would overflow.
    for (const char *m : {"inc", "adj", "list"}) {
        QTest::addRow("%s, 0 vertices", m) << m << "0" << "3";
        QTest::addRow("%s, -7 vertices, -7 arcs", m) << m << "-7" << "-7";
        QTest::addRow("%s, 3 vertices, 0 arcs", m) << m << "3" << "0";
        QTest::addRow("%s, -2147483648 vertices", m) << m << "-2147483648" << "-2147483648";
    }
}
// clang-format on

void TestRepresentations::countsZeroOrBelow()
{
    QFETCH(QString, method);
    QFETCH(QString, virf);
    QFETCH(QString, arc);
    // texts left from a bigger graph: none may be read or overwritten
    const Method m = methodOf(method);
    // Negative counts act like 0 here, so a single test for n == 0 covers three of the four pairs.
    const int n = qMax(0, virf.toInt());
    pressOk(List, QStringLiteral("3"), QStringLiteral("3"));
    // a list of 3 vertices chosen is read as it should be; otherwise "abc" must never be read
    setData(fLab01->StrGrid3,
            m == List && n > 0 ? QStringLiteral("9 9 9/9 9 9/9 9 9") : QStringLiteral("abc 9 9/9 9 9/9 9 9"));
    pressOk(Adj, QStringLiteral("3"), QStringLiteral("3"));
    setData(fLab01->StrGrid2, QStringLiteral("1 1 1/1 1 1/1 1 1"));
    pressOk(Inc, QStringLiteral("3"), QStringLiteral("3"));
    setData(fLab01->StrGrid1, QStringLiteral("-1 1 0/-1 0 1/1 1 1"));

    pressOk(m, virf, arc);
    QVERIFY(session->ui.boxes.isEmpty());
    QVERIFY(fLab01->Panel2->isVisibleTo(fLab01));
    if (n == 0) {
        QCOMPARE(grid(m)->colCount(), 1);
        // The incidence grid takes its rows from the arc count even when there are no vertices: 3
        // arcs give 4 rows, -7 gives the minimum of one.
        QCOMPARE(grid(m)->rowCount(), m == Inc ? qMax(1, arc.toInt() + 1) : 1);
    }
    // Taken after the set-up under test, so the later comparisons show only what the buttons
    // changed. The order matches the grid chosen by g below.
    const QStringList before[] = {snapshot(fLab01->StrGrid1), snapshot(fLab01->StrGrid2), snapshot(fLab01->StrGrid3)};
    const QString file = tmp->filePath(QStringLiteral("small.txt"));
    session->ui.saveAnswers = {file};
    // The conversion buttons come first and the save button last, so the save runs after every
    // grid has been through its button.
    for (QAbstractButton *b :
         {static_cast<QAbstractButton *>(fLab01->btnMatInc), static_cast<QAbstractButton *>(fLab01->btnMatAd),
          static_cast<QAbstractButton *>(fLab01->btnListAd), static_cast<QAbstractButton *>(fLab01->spSave)})
        click(b);
    QVERIFY2(session->ui.errors().isEmpty(), qPrintable(session->ui.errors().join(u'|')));
    if (n == 0) {
        // every grid is one cell now, and every text outside it kept
        for (int g = 0; g < 3; ++g) {
            TStringGrid *grid = g == 0 ? fLab01->StrGrid1 : g == 1 ? fLab01->StrGrid2 : fLab01->StrGrid3;
            // The local variable hides the helper function of the same name, hence the "::" in
            // front of the call.
            if (grid == ::grid(m) || grid->colCount() == 1) {
                QCOMPARE(grid->colCount(), 1);
                QCOMPARE(snapshot(grid), before[g]);
            }
        }
        QCOMPARE(readFile(file), QByteArray()); // no vertex, no line
    } else {
        QCOMPARE(fLab01->StrGrid1->rowCount(), 1); // no arc row
        QCOMPARE(fLab01->StrGrid1->colCount(), 4);
        // Index 14 + 1 in a snapshot is row 1, column 1: the first data cell, which lies below a
        // grid of one heading row.
        QCOMPARE(fLab01->StrGrid1->cell(1, 1), before[0][14 + 1]); // below the grid: untouched
        // Three vertices still give three lines even though there are no arcs.
        QCOMPARE(readFile(file).count("\r\n"), 3);
    }
}

// The conversions as plain functions, on grids of shapes the window never
// makes: they read and write only inside each grid.
void TestRepresentations::functionsStayInsideOddGrids()
{
    using platform::CellGrid;
    // a list grid with more rows than data columns: 2 vertices
    CellGrid list(3, 5);
    // The grid has 3 columns and 5 rows. The vertex count comes from the smaller side, 2 data
    // columns, so rows 2 to 4 and column 3 must not be read.
    list.setCell(1, 0, QStringLiteral("2"));
    list.setCell(2, 0, QStringLiteral("1"));
    list.setCell(1, 1, QStringLiteral("0"));
    list.setCell(3, 0, QStringLiteral("abc")); // beyond the last column
    list.setCell(1, 2, QStringLiteral("abc")); // a row beyond the vertices
    // The earlier target has a text at (3, 3). The result is 3 by 3, with indexes up to 2, so this
    // text is outside it and has to be carried over unchanged.
    CellGrid adjBefore(1, 1);
    adjBefore.setCell(3, 3, QStringLiteral("keep"));
    const Conversion toAdj = listToAdjacency(list, adjBefore);
    QVERIFY(!toAdj.error);
    const CellGrid &adj = toAdj.target;
    QCOMPARE(adj.colCount(), 3);
    QCOMPARE(adj.rowCount(), 3);
    QCOMPARE(adj.cell(2, 1), QStringLiteral("1"));
    QCOMPARE(adj.cell(1, 1), QStringLiteral("1"));
    QCOMPARE(adj.cell(3, 3), QStringLiteral("keep"));
    // Arcs are reported in the order read: row by row, and from left to right within a row.
    QCOMPARE(toAdj.arcs, (QList<Arc>{{1, 2}, {1, 1}}));
    // Vertex 1 fills both of its cells, so its line has no 0. Vertex 2 has "0" and an empty cell,
    // each followed by a blank.
    QCOMPARE(listFileLines(list), (QStringList{QStringLiteral("1 - 2 1 "), QStringLiteral("2 - 0  ")}));

    // an adjacency grid with fewer rows than columns reads only its rows
    CellGrid wide(4, 2);
    // The grid is 4 columns by 2 rows, heading included: three data columns but one data row, so
    // the graph has the single vertex 1.
    wide.setCell(1, 1, QStringLiteral("1"));
    wide.setCell(2, 1, QStringLiteral("1")); // a column with no row: not a vertex
    wide.setCell(1, 2, QStringLiteral("1")); // below the grid
    const CellGrid inc = adjacencyToIncidence(wide, CellGrid(1, 1), QStringLiteral("$A")).target; // 10 arcs, in hex
    QCOMPARE(inc.colCount(), 2);
    // Ten arc rows and the heading. Only the first holds an arc; the rest are filled with "0", as
    // the check of row 2 shows.
    QCOMPARE(inc.rowCount(), 11);
    QCOMPARE(inc.cell(1, 1), QStringLiteral("1")); // the loop 1->1
    QCOMPARE(inc.cell(1, 2), QStringLiteral("0"));
    const CellGrid out = adjacencyToList(wide, CellGrid(1, 1)).target;
    QCOMPARE(out.colCount(), 2);
    QCOMPARE(out.cell(1, 0), QStringLiteral("1"));
    // The loop takes the only successor cell, so no closing 0 fits and none may be written past
    // the last column.
    QCOMPARE(out.cell(2, 0), QString());
}

// ---- saving --------------------------------------------------------------

// clang-format off
void TestRepresentations::save_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("virf");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("worked example, adjacency") << "adj" << "4" << kWorkedAdjacency << kWorkedFile;
    QTest::newRow("worked example, incidence") << "inc" << "4" << kWorkedIncidence << kWorkedFile;
    QTest::newRow("worked example, list") << "list" << "4" << kWorkedList << kWorkedFile;
    // The file repeats the cells as they stand. The 5 after the closing 0 is not an arc for the
    // conversions, but it is written all the same.
    QTest::newRow("cell after the 0 saved too") << "list" << "4" << "2 3 0 5/0 _ _ _/0 _ _ _/0 _ _ _" << QByteArray("1 - 2 3 0 5 \r\n2 - 0    \r\n3 - 0    \r\n4 - 0    \r\n");
    // Vertex 1 has as many successors as there are cells, so no 0 ends its line. A reader of the
    // file has to stop at the line end as well.
    QTest::newRow("n successors, no 0") << "adj" << "3" << "1 1 1/0 0 0/0 0 1" << QByteArray("1 - 1 2 3 \r\n2 - 0   \r\n3 - 3 0  \r\n");
    QTest::newRow("one vertex") << "list" << "1" << "0" << QByteArray("1 - 0 \r\n");
    QTest::newRow("one vertex, loop") << "adj" << "1" << "1" << QByteArray("1 - 1 \r\n");
    // The line is "1 - ", the empty text and the blank after the cell. The blank is written as an
    // escape so that it can be seen and is not trimmed by an editor.
    QTest::newRow("one vertex, empty cell") << "list" << "1" << "_" << QByteArray("1 - \x20\r\n");
}
// clang-format on

void TestRepresentations::save()
{
    QFETCH(QString, method);
    QFETCH(QString, virf);
    QFETCH(QString, source);
    QFETCH(QByteArray, bytes);
    const Method m = methodOf(method);
    pressOk(m, virf, QStringLiteral("5"));
    setData(grid(m), source);
    const QString file = tmp->filePath(QStringLiteral("graph.txt"));
    // One answer is queued for the one dialog this click opens.
    session->ui.saveAnswers = {file};
    click(fLab01->spSave);
    QVERIFY(session->ui.boxes.isEmpty());
    QCOMPARE(session->ui.offeredNames, QStringList{QStringLiteral("Kovisto.txt")});
    QCOMPARE(readFile(file), bytes);
    QCOMPARE(visibleGrid(), fLab01->StrGrid3);
    // Mem holds the lines without their ends. Joined and closed with one more line end, they must
    // equal the file byte for byte.
    QCOMPARE(fLab01->Mem.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), QString::fromLatin1(bytes));
    if (bytes == kWorkedFile)
        QCOMPARE(bytes.size(), 49);
}

void TestRepresentations::saveDiscardsListEdits()
{
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    pressOk(Adj, QStringLiteral("4"), QStringLiteral("5"));
    setData(fLab01->StrGrid2, kWorkedAdjacency);
    click(fLab01->btnListAd);
    // Puts 4 over the 0 that closes row 1 of the converted list. Saving converts the matrix again
    // first, so the edit reaches neither the file nor the grid.
    typeIntoCell(fLab01->StrGrid3, 3, 0, QStringLiteral("4"));
    QCOMPARE(fLab01->StrGrid3->cell(3, 0), QStringLiteral("4"));
    const QString file = tmp->filePath(QStringLiteral("lost.txt"));
    session->ui.saveAnswers = {file};
    click(fLab01->spSave);
    QCOMPARE(readFile(file), kWorkedFile);
    QCOMPARE(shownData(fLab01->StrGrid3), kWorkedList);
}

void TestRepresentations::saveCancelled()
{
    pressOk(Inc, QStringLiteral("4"), QStringLiteral("5"));
    setData(fLab01->StrGrid1, kWorkedIncidence);
    // An answer without a value stands for the Cancel button.
    session->ui.saveAnswers = {std::nullopt};
    click(fLab01->spSave);
    QCOMPARE(session->ui.saveDialogs, 1);
    QVERIFY(session->ui.boxes.isEmpty());
    QVERIFY(QDir(tmp->path()).isEmpty());
    // The conversion runs before the dialog, so the list grid is shown and filled even though
    // nothing is saved.
    QCOMPARE(visibleGrid(), fLab01->StrGrid3);
    QCOMPARE(shownData(fLab01->StrGrid3), kWorkedList);
    QCOMPARE(fLab01->SaveDlg.fileName, QStringLiteral("Kovisto.txt"));
}

// The save button takes no focus; Ctrl+S works it, but only in the work view.
void TestRepresentations::saveByKeyboard()
{
    platform::bringToFront(fLab01);
    QVERIFY(QTest::qWaitForWindowActive(fMain));
    fLab01->eVirf->setFocus();
    // Still in the input view: the shortcut must not even open a dialog.
    pressKey(Qt::CTRL | Qt::Key_S);
    QCOMPARE(session->ui.saveDialogs, 0);
    pressOk(Adj, QStringLiteral("4"), QStringLiteral("5"));
    setData(fLab01->StrGrid2, kWorkedAdjacency);
    const QString name = tmp->filePath(QStringLiteral("keys.txt"));
    session->ui.saveAnswers = {name};
    // The key is pressed with the focus in the grid, where a user has just been typing; the grid
    // must not keep it from the shortcut.
    fLab01->StrGrid2->setFocus();
    pressKey(Qt::CTRL | Qt::Key_S);
    QCOMPARE(session->ui.saveDialogs, 1);
    QCOMPARE(readFile(name), kWorkedFile);
}

void TestRepresentations::saveTwiceReplacesAndKeepsName()
{
    pressOk(Adj, QStringLiteral("4"), QStringLiteral("5"));
    setData(fLab01->StrGrid2, kWorkedAdjacency);
    // Given without an extension, so the first save has to add ".txt" and thereby meets the file
    // already there.
    const QString name = tmp->filePath(QStringLiteral("graf"));
    QFile old(name + QStringLiteral(".txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(500, 'z')); // longer than the list: replaced, not overwritten in place
    old.close();
    session->ui.saveAnswers = {name, name + QStringLiteral(".txt")};
    click(fLab01->spSave);
    QCOMPARE(readFile(name + QStringLiteral(".txt")), kWorkedFile); // the default extension added
    // Removes the loop 4->4, so the second file differs from the first in its last line, "4 - 0"
    // followed by the blanks.
    fLab01->StrGrid2->setCell(4, 4, QStringLiteral("0"));
    click(fLab01->spSave);
    QCOMPARE(session->ui.offeredNames, (QStringList{QStringLiteral("Kovisto.txt"), name + QStringLiteral(".txt")}));
    QCOMPARE(readFile(name + QStringLiteral(".txt")),
             QByteArray("1 - 2 3 0  \r\n2 - 3 0   \r\n3 - 1 0   \r\n4 - 0    \r\n"));
    QVERIFY(session->ui.boxes.isEmpty());
    // Exactly one file: no "graf" without extension and no helper file left in the folder.
    QCOMPARE(QDir(tmp->path()).entryList(QDir::Files), QStringList{QStringLiteral("graf.txt")});
}

// clang-format off
void TestRepresentations::saveErrors_data()
{
    QTest::addColumn<QString>("name");
    // "%1" is where the chosen path goes. The write error has no such place, as the file could be
    // opened and only the writing failed.
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("cause");
    QTest::newRow("missing folder") << "missing/graf.txt" << "Cannot create file %1" << "(dosarul nu exista)";
    QTest::newRow("a folder's name") << "folder.txt" << "Cannot create file %1" << "(este un dosar)";
    QTest::newRow("disk full") << "full.txt" << "Stream write error" << "(nu mai este loc pe disc)";
}
// clang-format on

void TestRepresentations::saveErrors()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    QFETCH(QString, cause);
    const QString path = tmp->filePath(name);
    QDir(tmp->path()).mkdir(QStringLiteral("folder.txt"));
    // On Linux a write to /dev/full fails as if the disk had no room. The link gives it an
    // ordinary file name in the temporary folder.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), tmp->filePath(QStringLiteral("full.txt"))));
    const auto entries = [&] {
        // The System flag is needed because a link to a device is otherwise left out of the
        // listing, and hidden names are included so that a leftover helper file would be noticed.
        return QDir(tmp->path()).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QFileInfoList before = entries();
    pressOk(Adj, QStringLiteral("4"), QStringLiteral("5"));
    setData(fLab01->StrGrid2, kWorkedAdjacency);
    session->ui.saveAnswers = {path};
    click(fLab01->spSave);
    // The window's own words first, then the file and the system's reason.
    QCOMPARE(session->ui.errors().size(), 1);
    const QStringList lines = session->ui.errors().first().split(u'\n');
    QCOMPARE(lines.size(), 2);
    // arg is called only for a text with a place to fill, since Qt prints a warning when there is
    // none.
    QCOMPARE(lines[0], error.contains(u'%') ? error.arg(path) : error);
    QVERIFY2(lines[1].contains(path) && lines[1].contains(cause), qPrintable(lines[1]));
    QCOMPARE(entries(), before); // nothing written
    QVERIFY(QFileInfo(tmp->filePath(QStringLiteral("folder.txt"))).isDir());
    QCOMPARE(visibleGrid(), fLab01->StrGrid3);
    QCOMPARE(shownData(fLab01->StrGrid3), kWorkedList);
    // The lines are collected before the file is opened, so Mem is complete although the save
    // failed. Skipping empty parts drops the piece after the last line end.
    QCOMPARE(fLab01->Mem, QString::fromLatin1(kWorkedFile).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
    // the program goes on: the next save works
    session->ui.clear();
    const QString good = tmp->filePath(QStringLiteral("ok.txt"));
    session->ui.saveAnswers = {good};
    click(fLab01->spSave);
    QVERIFY(session->ui.boxes.isEmpty());
    QCOMPARE(readFile(good), kWorkedFile);
}

// The real save dialog, answered by a timer as a student would.
void TestRepresentations::realSaveDialog()
{
    platform::Application::instance().setModalUi(nullptr);
    pressOk(Adj, QStringLiteral("4"), QStringLiteral("5"));
    setData(fLab01->StrGrid2, kWorkedAdjacency);
    const QString path = tmp->filePath(QStringLiteral("real"));
    QString offered;
    QStringList filters;
    // Arranged before the click, which does not return while the dialog is open. What the dialog
    // offered is copied out here, because it is gone when the checks run.
    whenModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // Something other than the file dialog, such as an error box, is closed at once. Otherwise
        // the click would wait for it forever; the checks below then fail on the empty values.
        if (!dialog) {
            modal->close();
            return;
        }
        offered = dialog->selectedFiles().value(0);
        filters = dialog->nameFilters();
        // This is the object name of the name field in Qt's own file dialog. If it is not found,
        // the dialog is rejected so that the test fails and does not hang.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!edit)
            return dialog->reject();
        edit->setText(path);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    click(fLab01->spSave);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY2(offered.endsWith(QStringLiteral("/Kovisto.txt")), qPrintable(offered));
    QCOMPARE(filters, QStringList{QStringLiteral("Text file (*.txt)")});
    // The path was typed without an extension, so this also shows that the real dialog's answer
    // gets ".txt" added, and the next line that the full name is kept.
    QCOMPARE(readFile(path + QStringLiteral(".txt")), kWorkedFile);
    QCOMPARE(fLab01->SaveDlg.fileName, path + QStringLiteral(".txt"));
}

// Writes pictures of both views and of each grid when TERVALO_SCREENSHOTS
// names a folder.
void TestRepresentations::screenshots()
{
    SKIP_UNLESS_SCREENSHOTS();
    auto shoot = [](const char *name) { saveScreenshot(fMain, QStringLiteral("lab01-") + QLatin1String(name)); };
    shoot("input");
    pressOk(Adj, QStringLiteral("4"), QStringLiteral("5"));
    setData(fLab01->StrGrid2, kWorkedAdjacency);
    shoot("work-adjacency");
    click(fLab01->btnMatInc);
    shoot("work-incidence");
    click(fLab01->btnListAd);
    shoot("work-list");
    // The largest counts allowed, giving the biggest grid the window has to fit; the zero counts
    // below give the smallest.
    pressOk(Inc, QStringLiteral("10"), QStringLiteral("10"));
    shoot("incidence-10");
    pressOk(List, QStringLiteral("0"), QStringLiteral("0"));
    shoot("list-0");
    click(fLab01->BitBtn2);
    shoot("input-again");
}

// Supplies main with a QApplication, which widgets need. The moc file is included at the end
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRepresentations)
#include "tst_representations.moc"
