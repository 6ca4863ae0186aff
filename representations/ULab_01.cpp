#include "representations/ULab_01.h"

#include "platform/Application.h"
#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "platform/Glyphs.h"
#include "platform/Palette.h"
#include "representations/Conversions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QProxyStyle>
#include <QShortcut>

using namespace platform;

using exercise::Input;
using exercise::Method;

namespace representations {

TfLab01 *fLab01 = nullptr;

static const QString kSansSerif = QStringLiteral("MS Sans Serif");
static const QString kArial = QStringLiteral("Arial");

TfLab01::TfLab01(const DigitSet &digitKeys, QWidget *parent) : TForm(parent), m_digitKeys(digitKeys)
{
    setObjectName(QStringLiteral("fLab01"));
    setWindowTitle(tr("Lucrarea Nr.1"));
    setFont(makeFont(kSansSerif, 13));
    resize(535, 336);

    // Creation order is stacking order: the work panel covers the input
    // controls and the title panel covers the grids. The grids built later
    // go under StrGrid1. The input controls come first in the focus chain,
    // as in the tab order: the method's radio button has the focus at start.
    createInputControls();
    StrGrid1.get();
    StrGrid1->raise();
    createTitlePanel();
    createHistory();
    createIncidenceValues();
    setTabOrder();
    connectHandlers();
    m_exercise = new Lab01Exercise(this);

    SaveDlg.fileName = QStringLiteral("Kovisto.txt");
    SaveDlg.filter = QStringLiteral("Text file (*.txt)|*.txt");
    SaveDlg.defaultExt = QStringLiteral("*.txt");
}

namespace {

// Cells of 25 pixels hold "x10" and "u10" only with the narrow text margin of
// a classic string grid, not the wider one of an item view.
class NarrowCellStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        // Qt's item views add one pixel to this metric to get the text margin, so 0 leaves a
        // single pixel on each side of the text.
        if (metric == PM_FocusFrameHMargin)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

static TStringGrid *addGrid(QWidget *parent, const char *name, const QString &accessibleName, int fixedRows)
{
    auto *grid = new TStringGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setAccessibleName(accessibleName);
    grid->setGeometry(224, 10, 290, 290);
    grid->setColCount(2);
    grid->setRowCount(2);
    grid->setFixedCols(1);
    grid->setFixedRows(fixedRows);
    grid->setDefaultColWidth(25);
    grid->setDefaultRowHeight(25);
    grid->setColor(colours().lab1Cell);
    auto *style = new NarrowCellStyle;
    style->setParent(grid);
    grid->setStyle(style);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return grid;
}

// StrGrid1 is made first and shown; the other two are made hidden when first
// needed, under it and after the grids before them in the tab order.
void TfLab01::createGrid(LazyGrid &slot)
{
    TStringGrid *grid = nullptr;
    if (&slot == &StrGrid1)
        grid = addGrid(this, "StrGrid1", tr("Matricea de incidenta"), 1);
    else if (&slot == &StrGrid2)
        grid = addGrid(this, "StrGrid2", tr("Matricea de adiacenta"), 1);
    else
        grid = addGrid(this, "StrGrid3", tr("Lista de adiacenta"), 0);
    grid->setOnKeyPress([this](QObject *sender, QChar &key) { StrGrid3KeyPress(sender, key); });
    if (&slot != &StrGrid1) {
        grid->hide();
        grid->stackUnder(StrGrid1);
        QWidget::setTabOrder(&slot == &StrGrid3 && StrGrid2.isBuilt() ? StrGrid2.get() : StrGrid1.get(), grid);
    }
    slot.set(grid);
}

void TfLab01::createInputControls()
{
    const QFont plain = makeFont(kSansSerif, 13);
    GroupBox1 =
        addGroupBox(this, "GroupBox1", 19, 147, 180, 89, tr(" Metoda de definire "), makeFont(kSansSerif, 11, true));
    rbMatInc = addRadioButton(GroupBox1, "rbMatInc", 12, 22, 158, 17, tr("Matricea de incidenta"));
    rbMatAd = addRadioButton(GroupBox1, "rbMatAd", 12, 41, 158, 17, tr("Matricea de adiacenta"));
    rbListAd = addRadioButton(GroupBox1, "rbListAd", 12, 60, 158, 17, tr("Lista de adiacenta"));
    for (QRadioButton *rb : {rbMatInc, rbMatAd, rbListAd})
        rb->setFont(plain);
    rbMatInc->setChecked(true);

    GroupBox2 = addGroupBox(this, "GroupBox2", 19, 6, 180, 121, tr(" Date initiale "), makeFont(kSansSerif, 11, true));
    Label1 = addLabel(GroupBox2, "Label1", 11, 25, tr("Numarul de virfuri:"), plain);
    Label2 = addLabel(GroupBox2, "Label2", 11, 56, tr("Numarul de arcuri:"), plain);
    Label3 = addLabel(GroupBox2, "Label3", 69, 84, tr("Maximum virfuri - 10"), makeFont(kArial, 11));
    Label4 = addLabel(GroupBox2, "Label4", 69, 98, tr("Maximum arcuri - 10"), makeFont(kArial, 11));
    eVirf = addEdit(GroupBox2, "eVirf", 123, 21, 43, 24, QStringLiteral("7"), plain);
    eArc = addEdit(GroupBox2, "eArc", 123, 52, 43, 24, QStringLiteral("8"), plain);
    eVirf->setAccessibleName(Label1->text());
    eArc->setAccessibleName(Label2->text());

    BitBtn1 = addButton(this, "BitBtn1", 68, 253, 89, 24, QStringLiteral("OK"), glyphs::checkMark());
    BitBtn1->setDefault(true);
}

// Over the input controls, the only ones it overlaps; in the tab order after
// the grids. Made after the window showed, it stays hidden until shown.
void TfLab01::createWorkPanel()
{
    if (Panel2.isBuilt())
        return;
    auto *panel = addPanel(this, "Panel2", 3, 0, 209, 303, colours().face);
    panel->setFrameStyle(QFrame::NoFrame);
    panel->hide();
    Panel2.set(panel);
    Bevel2.set(addBevel(Panel2, "Bevel2", 9, 246, 192, 52, BevelShape::Frame));
    Bevel1.set(addBevel(Panel2, "Bevel1", 9, 10, 192, 52, BevelShape::Frame));
    Label5.set(addLabel(Panel2, "Label5", 31, 20, tr("Metoda de definire aleasa:"), makeFont(kSansSerif, 11, true)));
    lbMetoda.set(addLabel(Panel2, "lbMetoda", 44, 36, tr("Matricia de incidenta"), makeFont(kArial, 12, true),
                          colours().heading));
    spSave.set(addSpeedButton(Panel2, "spSave", 128, 260, 26, 26, QString(), glyphs::saveToDisk()));
    spSave->setToolTip(tr("Pastrarea grafului in forma de lista de adiacenta"));
    spSave->setAccessibleName(spSave->toolTip());
    spSave->setIconSize(QSize(16, 16));
    Label10.set(addLabel(Panel2, "Label10", 21, 267, QStringLiteral("Reset"), makeFont(kSansSerif, 11)));
    Label11.set(addLabel(Panel2, "Label11", 160, 267, QStringLiteral("Save"), makeFont(kSansSerif, 11)));
    btnMatAd.set(addButton(Panel2, "btnMatAd", 23, 135, 165, 23, tr("Matricea de adiacenta")));
    btnListAd.set(addButton(Panel2, "btnListAd", 23, 167, 165, 23, tr("Lista de adiacenta")));
    btnMatInc.set(addButton(Panel2, "btnMatInc", 23, 103, 165, 23, tr("Matricea de incidenta")));
    BitBtn2.set(addButton(Panel2, "BitBtn2", 56, 260, 26, 26, QString(), glyphs::reset()));
    BitBtn2->setToolTip(tr("Din nou..."));
    BitBtn2->setAccessibleName(tr("Din nou..."));
    TStringGrid *lastGrid = StrGrid3.isBuilt() ? StrGrid3.get() : StrGrid2.isBuilt() ? StrGrid2.get() : StrGrid1.get();
    const QList<QWidget *> order = {lastGrid, btnMatAd, btnListAd, btnMatInc, BitBtn2};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    connectHandler(btnMatAd.get(), &QPushButton::clicked, this, &TfLab01::btnMatAdClick);
    connectHandler(btnListAd.get(), &QPushButton::clicked, this, &TfLab01::btnListAdClick);
    connectHandler(btnMatInc.get(), &QPushButton::clicked, this, &TfLab01::btnMatIncClick);
    connectHandler(BitBtn2.get(), &QPushButton::clicked, this, &TfLab01::BitBtn2Click);
    connectHandler(spSave.get(), &QToolButton::clicked, this, &TfLab01::spSaveClick);
}

void TfLab01::createTitlePanel()
{
    Panel3 = addPanel(this, "Panel3", 226, 12, 286, 286, colours().titlePanel);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3->setLineWidth(1);
    const exercise::Heading heading = exercise::headingOf(exercise::Lab::Representations);
    Label7 = addLabel(Panel3, "Label7", 47, 83, heading.title, makeFont(kArial, 16, true), colours().titleText);
    Label8 = addLabel(Panel3, "Label8", 48, 122, tr("Tema:"), makeFont(kArial, 13, true), colours().titleText);
    Label9 = addLabel(Panel3, "Label9", 95, 186, QStringLiteral("tervalo@example.org"),
                      makeFont(kArial, 12, true, true), colours().address);
    Label12 =
        addLabel(Panel3, "Label12", 51, 168, tr("Echipa Tervalo"), makeFont(kArial, 12, true), colours().titleText);
    Label6 = addLabel(Panel3, "Label6", 96, 122, heading.theme1, makeFont(kArial, 13), colours().titleText);
    Label13 = addLabel(Panel3, "Label13", 96, 136, heading.theme2, makeFont(kArial, 13), colours().titleText);
}

// Undoing a conversion shows again the grid that was showing.
void TfLab01::createHistory()
{
    History = new GridHistory(this, {&StrGrid1, &StrGrid2, &StrGrid3});
    History->setViewHooks([this] { return savedView(); }, [this](const QVariant &view) { restoreView(view); });
}

// The digit filter swallows the minus sign, so the incidence matrix's "-1"
// comes from the cell's menu or from Ctrl+minus, which types no character.
void TfLab01::createIncidenceValues()
{
    // The menu key sends its event to the grid, a click to its viewport.
    StrGrid1->installEventFilter(this);
    StrGrid1->viewport()->installEventFilter(this);
    auto *minusOne = new QShortcut(StrGrid1);
    minusOne->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::CTRL | Qt::Key_Underscore)});
    minusOne->setContext(Qt::WidgetWithChildrenShortcut);
    connect(minusOne, &QShortcut::activated, this, [this] {
        Application::instance().guard([this] { writeIncidence(StrGrid1->currentIndex(), QStringLiteral("-1")); });
    });
    StrGrid1->setToolTip(StrGrid1->toolTip() + u'\n' +
                         tr("Ctrl+minus sau clic dreapta pe celula: -1 (si 1, 0 din meniu)"));
}

bool TfLab01::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu || (watched != StrGrid1 && watched != StrGrid1->viewport()))
        return TForm::eventFilter(watched, event);
    const auto *menuEvent = static_cast<QContextMenuEvent *>(event);
    QModelIndex cell = StrGrid1->currentIndex();
    QPoint at = StrGrid1->visualRect(cell).center();
    if (menuEvent->reason() != QContextMenuEvent::Keyboard && watched == StrGrid1->viewport()) {
        at = menuEvent->pos();
        cell = StrGrid1->indexAt(at);
    }
    const QPoint globalAt = StrGrid1->viewport()->mapToGlobal(at);
    Application::instance().guard([&] { showIncidenceMenu(cell, globalAt); });
    return true;
}

void TfLab01::showIncidenceMenu(const QModelIndex &cell, const QPoint &globalAt)
{
    if (!cell.isValid() || !(cell.flags() & Qt::ItemIsEditable))
        return;
    StrGrid1->setCurrentIndex(cell);
    QMenu menu(StrGrid1);
    menu.setObjectName(QStringLiteral("mnuCelula"));
    menu.setAccessibleName(tr("Valoarea celulei"));
    for (const QString &value : {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("-1")})
        menu.addAction(value)->setData(value);
    if (const QAction *chosen = menu.exec(globalAt))
        writeIncidence(cell, chosen->data().toString());
}

// Into an open editor its text goes as the rest of that editing; else the
// value is one step of the history.
void TfLab01::writeIncidence(const QModelIndex &cell, const QString &text)
{
    if (!StrGrid1->isVisible() || !cell.isValid() || !(cell.flags() & Qt::ItemIsEditable))
        return;
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (editor && StrGrid1->isAncestorOf(editor)) {
        editor->setText(text);
        StrGrid1->setFocus(); // the editor commits and closes
        return;
    }
    const GridHistory::Change change(*History);
    StrGrid1->setCell(cell.column(), cell.row(), text);
}

void TfLab01::setTabOrder()
{
    // StrGrid2 and StrGrid3 join the order after StrGrid1 when they are
    // built, the work panel's buttons after the grids.
    const QList<QWidget *> order = {rbMatInc, rbMatAd, rbListAd, eVirf, eArc, BitBtn1, StrGrid1};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TfLab01::connectHandlers()
{
    connectHandler(BitBtn1, &QPushButton::clicked, this, &TfLab01::BitBtn1Click);
    // The save button never takes the focus: Ctrl+S reaches it from the keyboard.
    auto *save = new QShortcut(QKeySequence::Save, this);
    save->setContext(Qt::WidgetWithChildrenShortcut);
    connect(save, &QShortcut::activated, this, [this] {
        if (spSave.isBuilt() && spSave->isVisible())
            spSave->click();
    });
}

// "OK" is the window's default button: Enter presses it wherever the focus
// is, as long as it is in sight and enabled.
void TfLab01::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && BitBtn1->isEnabled() &&
        BitBtn1->isVisibleTo(this) && !(Panel2.isBuilt() && Panel2->isVisibleTo(this))) {
        BitBtn1->click();
        event->accept();
        return;
    }
    TForm::keyPressEvent(event);
}

// ---- views ---------------------------------------------------------------

// The work panel only covers the input controls; they are also taken out of
// the keyboard's reach, so neither a count typed out of sight nor Enter on
// the covered "OK" can change the graph behind the student's back.
void TfLab01::showWorkView(bool work)
{
    // Hiding the title panel uncovers the grid. Its visibility also serves as the flag for the
    // current view, read by savedView, restoreView and Lab01Exercise::input.
    Panel3->setVisible(!work);
    Panel2->setVisible(work);
    for (QWidget *input :
         {static_cast<QWidget *>(GroupBox1), static_cast<QWidget *>(GroupBox2), static_cast<QWidget *>(BitBtn1)})
        input->setEnabled(!work);
}

// "OK" sets the grids up afresh and "Din nou..." leaves them: undo never
// reaches back past either.
void TfLab01::BitBtn1Click()
{
    // Opened before the checks, so its scope also spans the returns after an error message.
    const GridHistory::Restart restart(*History);
    if (eArc->text().isEmpty() || eVirf->text().isEmpty()) {
        showMessage(tr("EROARE: E obligatoriu de a indica\nnumarul de arcuri si numarul de virfuri!"));
        return;
    }
    // 10 passes and 11 is refused. A count of 0 or less passes too; the set-up then finds no data
    // cells to write.
    if (StrToInt(eArc->text()) > 10) {
        showMessage(tr("EROARE: Numarul de arcuri poate fi maximum 10!"));
        return;
    }
    if (StrToInt(eVirf->text()) > 10) {
        showMessage(tr("EROARE: Numarul de virfuri poate fi maximum 10!"));
        return;
    }
    // Comes after the last check, so a refused count leaves the input view as it was.
    showWorkView(true);
    TStringGrid *grid = nullptr;
    if (rbMatInc->isChecked()) {
        setLabelCaption(lbMetoda, tr("Matricia de incidenta"));
        SetUpIncidenceGrid();
        grid = StrGrid1;
    } else if (rbMatAd->isChecked()) {
        setLabelCaption(lbMetoda, tr("Matricia de adiacenta"));
        SetUpAdjacencyGrid();
        grid = StrGrid2;
    } else if (rbListAd->isChecked()) {
        setLabelCaption(lbMetoda, tr("Lista de adiacenta"));
        SetUpListGrid();
        grid = StrGrid3;
    }
    // Done last: the grid must be shown first, and disabling the clicked "OK" takes the focus away
    // from it.
    if (grid)
        grid->setFocus(); // the student types the graph next
}

void TfLab01::BitBtn2Click()
{
    const GridHistory::Restart restart(*History);
    showWorkView(false);
    // Follows showWorkView(false), since a disabled edit cannot take the focus.
    eVirf->setFocus();
}

void TfLab01::SetUpIncidenceGrid()
{
    showOnlyGrid(StrGrid1);
    // Works on a copy and assigns it once, so the model gets the finished grid and not one change
    // per cell.
    CellGrid grid = StrGrid1->gridModel()->cells();
    // The starting values 7 and 8 give 8 columns by 9 rows, with "0" in 7 * 8 = 56 data cells.
    representations::setUpIncidenceGrid(grid, StrToInt(eVirf->text()), StrToInt(eArc->text()));
    StrGrid1->gridModel()->assign(grid);
}

void TfLab01::SetUpAdjacencyGrid()
{
    showOnlyGrid(StrGrid2);
    CellGrid grid = StrGrid2->gridModel()->cells();
    // The arc count plays no part here: 7 vertices give an 8 by 8 grid whatever eArc holds.
    representations::setUpAdjacencyGrid(grid, StrToInt(eVirf->text()));
    StrGrid2->gridModel()->assign(grid);
}

void TfLab01::SetUpListGrid()
{
    showOnlyGrid(StrGrid3);
    CellGrid grid = StrGrid3->gridModel()->cells();
    // 7 vertices give 8 columns by 7 rows. Unlike in the matrices, data cells are not reset, so a
    // list typed earlier is still there after "OK".
    representations::setUpListGrid(grid, StrToInt(eVirf->text()));
    StrGrid3->gridModel()->assign(grid);
}

// A grid not built yet is hidden already.
void TfLab01::showOnlyGrid(TStringGrid *grid)
{
    for (const LazyGrid *g : {&StrGrid1, &StrGrid2, &StrGrid3})
        if (g->isBuilt() && g->get() != grid)
            g->get()->hide();
    grid->show();
}

// Every grid is made with two columns and two rows, all empty.
CellGrid TfLab01::cellsOf(const LazyGrid &grid) const
{
    return grid.isBuilt() ? grid->gridModel()->cells() : CellGrid(2, 2);
}

int TfLab01::shownGrid() const
{
    const LazyGrid *grids[] = {&StrGrid1, &StrGrid2, &StrGrid3};
    for (int i = 0; i < 3; ++i)
        if (grids[i]->isBuilt() && grids[i]->get()->isVisibleTo(this))
            return i;
    return 0;
}

// The keyboard stays on the grids if it was on the one that goes.
void TfLab01::showGridAgain(int index)
{
    const LazyGrid *grids[] = {&StrGrid1, &StrGrid2, &StrGrid3};
    bool gridFocused = false;
    for (const LazyGrid *g : grids)
        gridFocused = gridFocused || (g->isBuilt() && g->get()->hasFocus());
    TStringGrid *grid = *grids[qBound(0, index, 2)];
    showOnlyGrid(grid);
    if (gridFocused)
        grid->setFocus();
}

exercise::Method TfLab01::chosenMethod() const
{
    if (rbMatAd->isChecked())
        return exercise::Method::Adjacency;
    if (rbListAd->isChecked())
        return exercise::Method::List;
    // Incidence is also the answer when no button is checked.
    return exercise::Method::Incidence;
}

QVariant TfLab01::savedView() const
{
    // In order: shown grid, work view, method, vertex text, arc text. The counts are kept as
    // typed, not as numbers.
    return QVariantList{shownGrid(), !Panel3->isVisibleTo(this), int(chosenMethod()), eVirf->text(), eArc->text()};
}

// Only what differs is set, so that a step that changed the grids alone
// shows its grid again and touches nothing else.
void TfLab01::restoreView(const QVariant &view)
{
    const QVariantList v = view.toList();
    // A value that is not a list, or has another length, changes nothing.
    if (v.size() != 5)
        return;
    const bool work = v[1].toBool();
    if (work != !Panel3->isVisibleTo(this))
        showWorkView(work);
    const int method = qBound(0, v[2].toInt(), 2);
    if (exercise::Method(method) != chosenMethod()) {
        // The order has to match the numbers of Method, as in the names below. Checking one button
        // unchecks its siblings.
        QRadioButton *buttons[] = {rbMatInc, rbMatAd, rbListAd};
        buttons[method]->setChecked(true);
    }
    // The work view names the method its grids were set up for, as "OK" does.
    const QString names[] = {tr("Matricia de incidenta"), tr("Matricia de adiacenta"), tr("Lista de adiacenta")};
    if (work && lbMetoda->text() != names[method])
        setLabelCaption(lbMetoda, names[method]);
    // Setting even an equal text would move the cursor and clear the edit's own undo steps.
    if (eVirf->text() != v[3].toString())
        eVirf->setText(v[3].toString());
    if (eArc->text() != v[4].toString())
        eArc->setText(v[4].toString());
    // Runs even when nothing above differed, because a conversion may have changed only which grid
    // is shown.
    showGridAgain(v[0].toInt());
}

// ---- conversions ---------------------------------------------------------

// The target shows the conversion's grid in one change; an error then ends
// the handler, the cells written before it kept.
static void apply(TStringGrid *target, const Conversion &conversion)
{
    // Assigned before the throw, so partial work is seen. If list row 1 reads "2 0" and row 2
    // starts with "x", the adjacency grid already has its "1" for the arc 1 to 2 when the error
    // comes.
    target->gridModel()->assign(conversion.target);
    if (conversion.error)
        throw EConvertError(conversion.error->message());
}

void TfLab01::btnMatIncClick()
{
    // Opened before the branches, so showing another grid falls within the change as well as the
    // new cells; its scope also ends properly when apply throws.
    const GridHistory::Change change(*History);
    if (rbMatInc->isChecked())
        ShowIncidenceGrid();
    else if (rbMatAd->isChecked())
        AdjacencyToIncidence();
    else if (rbListAd->isChecked())
        ListToIncidence();
}

void TfLab01::btnMatAdClick()
{
    const GridHistory::Change change(*History);
    // The source is the grid of the chosen method, not the one on view: with incidence chosen and
    // the list showing, this still converts from StrGrid1.
    if (rbMatInc->isChecked())
        IncidenceToAdjacency();
    else if (rbMatAd->isChecked())
        ShowAdjacencyGrid();
    else if (rbListAd->isChecked())
        ListToAdjacency();
}

void TfLab01::btnListAdClick()
{
    // Also reached from spSaveClick, so saving makes the list under a change of its own.
    const GridHistory::Change change(*History);
    if (rbMatInc->isChecked())
        IncidenceToList();
    else if (rbMatAd->isChecked())
        AdjacencyToList();
    else if (rbListAd->isChecked())
        ShowListGrid();
}

void TfLab01::ShowIncidenceGrid()
{
    // The chosen method's own grid is only shown again; its cells stay as the student typed them.
    showOnlyGrid(StrGrid1);
}

void TfLab01::ShowAdjacencyGrid()
{
    showOnlyGrid(StrGrid2);
}

void TfLab01::ShowListGrid()
{
    showOnlyGrid(StrGrid3);
}

void TfLab01::IncidenceToAdjacency()
{
    // Shown before converting, so an error appears with the grid it concerns in view.
    showOnlyGrid(StrGrid2);
    // The target's present cells go in as well, since the result is built on them. A row with "-1"
    // under x1 and "1" under x3 puts a "1" in row x1, column x3.
    apply(StrGrid2, incidenceToAdjacency(StrGrid1->gridModel()->cells(), StrGrid2->gridModel()->cells()));
}

void TfLab01::ListToAdjacency()
{
    showOnlyGrid(StrGrid2);
    apply(StrGrid2, listToAdjacency(StrGrid3->gridModel()->cells(), StrGrid2->gridModel()->cells()));
}

void TfLab01::AdjacencyToIncidence()
{
    showOnlyGrid(StrGrid1);
    // Arcs are numbered row by row. With an arc text of "2" and three ones in the matrix, the
    // third arc finds no row and is left out of the grid.
    apply(StrGrid1, adjacencyToIncidence(StrGrid2->gridModel()->cells(), StrGrid1->gridModel()->cells(), eArc->text()));
}

void TfLab01::ListToIncidence()
{
    showOnlyGrid(StrGrid1);
    // Numbers follow the list: row 1 "2 3 0" and row 2 "3 0 0" give u1 from 1 to 2, u2 from 1 to 3
    // and u3 from 2 to 3.
    apply(StrGrid1, listToIncidence(StrGrid3->gridModel()->cells(), StrGrid1->gridModel()->cells(), eArc->text()));
}

void TfLab01::IncidenceToList()
{
    showOnlyGrid(StrGrid3);
    // Two incidence rows with the same arc give one entry: a head already in the row is not added
    // again.
    apply(StrGrid3, incidenceToList(StrGrid1->gridModel()->cells(), StrGrid3->gridModel()->cells()));
}

void TfLab01::AdjacencyToList()
{
    showOnlyGrid(StrGrid3);
    // An adjacency row "0 1 1" becomes "2 3 0": the successors in rising order, then a "0" where a
    // cell is left.
    apply(StrGrid3, adjacencyToList(StrGrid2->gridModel()->cells(), StrGrid3->gridModel()->cells()));
}

// ---- saving --------------------------------------------------------------

void TfLab01::spSaveClick()
{
    // The list must be current before its lines are read. If the conversion throws, no file dialog
    // opens; if the dialog is cancelled, the list grid stays on view.
    btnListAdClick();
    // A row with the cells 2, 3 and 0 becomes "1 - 2 3 0 ", the last blank included.
    Mem = listFileLines(StrGrid3->gridModel()->cells());
    if (!SaveDlg.execute(this))
        return;
    saveLinesToFile(Mem, SaveDlg.fileName);
}

void TfLab01::StrGrid3KeyPress(QObject *sender, QChar &key)
{
    Q_UNUSED(sender);
    // The key is passed by reference, so what the filter does to it reaches the grid.
    digitKeyFilter(m_digitKeys, key);
}

// The exercise as the rest of the program sees it.

Lab01Exercise::Lab01Exercise(TfLab01 *window) : Exercise(exercise::Lab::Representations, window), m_lab(window)
{
    watch();
}

void Lab01Exercise::watch()
{
    // A panel or a grid coming or going changes the view, which grid shows.
    watchShowAndHide(m_lab->Panel3);
    for (platform::LazyGrid *lazy : {&m_lab->StrGrid1, &m_lab->StrGrid2, &m_lab->StrGrid3})
        lazy->whenBuilt([this](platform::TStringGrid *grid) {
            watchShowAndHide(grid);
            platform::StringGridModel *model = grid->gridModel();
            connect(model, &QAbstractItemModel::dataChanged, this, &Exercise::inputChanged);
            connect(model, &QAbstractItemModel::rowsInserted, this, &Exercise::inputChanged);
            connect(model, &QAbstractItemModel::rowsRemoved, this, &Exercise::inputChanged);
            connect(model, &QAbstractItemModel::columnsInserted, this, &Exercise::inputChanged);
            connect(model, &QAbstractItemModel::columnsRemoved, this, &Exercise::inputChanged);
        });
    for (QRadioButton *rb : {m_lab->rbMatInc, m_lab->rbMatAd, m_lab->rbListAd})
        connect(rb, &QRadioButton::toggled, this, &Exercise::inputChanged);
    for (QLineEdit *edit : {m_lab->eVirf, m_lab->eArc})
        connect(edit, &QLineEdit::textChanged, this, &Exercise::inputChanged);
}

Input Lab01Exercise::input() const
{
    Input in;
    in.lab = exercise::Lab::Representations;
    in.entered = !m_lab->Panel3->isVisibleTo(m_lab);
    exercise::Representations &r = in.representations;
    r.vertices = m_lab->eVirf->text();
    r.arcs = m_lab->eArc->text();
    r.method = m_lab->chosenMethod();
    r.shown = Method(m_lab->shownGrid());
    r.incidence = m_lab->cellsOf(m_lab->StrGrid1);
    r.adjacency = m_lab->cellsOf(m_lab->StrGrid2);
    r.list = m_lab->cellsOf(m_lab->StrGrid3);
    // The code stays while the grid of its method holds the graph it stands for.
    if (!m_coded.code.isEmpty() && r.method == m_coded.representations.method &&
        r.grid(r.method) == m_coded.representations.grid(r.method))
        in.code = m_coded.code;
    return in;
}

void Lab01Exercise::setInput(const Input &input)
{
    // Checked in debug builds only; the caller has to pass an input of this lab.
    Q_ASSERT(input.lab == exercise::Lab::Representations);
    {
        const platform::GridHistory::Change change(*m_lab->History, platform::GridHistory::ViewChange::IsStep);
        const exercise::Representations &r = input.representations;
        m_lab->StrGrid1->gridModel()->assign(r.incidence);
        m_lab->StrGrid2->gridModel()->assign(r.adjacency);
        m_lab->StrGrid3->gridModel()->assign(r.list);
        // Comes inside the block, so undo takes back the counts, the method and the shown grid
        // together with the cells.
        m_lab->restoreView(viewOf(r, input.entered));
    }
    m_coded = input.code.isEmpty() ? Input() : input;
}

platform::GridHistory *Lab01Exercise::history() const
{
    return m_lab->History;
}

QVariant Lab01Exercise::viewOf(const exercise::Representations &r, bool workView)
{
    // Written in savedView's order, because restoreView reads the entries by position and ignores
    // a list that is not five long.
    return QVariantList{int(r.shown), workView, int(r.method), r.vertices, r.arcs};
}

} // namespace representations
