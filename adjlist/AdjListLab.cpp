/*
 * Builds the window that labs 2 to 4 share and ties its grid to the exercise object. The
 * constructor makes the history and the exercise; the controls come together, through
 * createContents, when first needed. A press of btnRez passes two checks and then calls
 * RunAlgorithm, which a subclass supplies; applied hands a finished run to the exercise. Both
 * classes read the current input from the controls: StrGrid1 holds the cells, and a hidden Panel3
 * means they count as entered.
 */
#include "adjlist/AdjListLab.h"

#include "platform/Application.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/Glyphs.h"
#include "platform/Palette.h"

#include <QEvent>

using namespace platform;

using exercise::Input;
using exercise::Run;

namespace adjlist {

// digitKeys is kept by reference, so the set must outlive the window; texts is copied.
TAdjListLab::TAdjListLab(const AdjListLabTexts &texts, const DigitSet &digitKeys, QWidget *parent)
    : TForm(parent), m_texts(texts), m_digitKeys(digitKeys)
{
    setWindowTitle(tr("Lucrarea Nr.%1").arg(texts.number));
    setObjectName(QStringLiteral("fLab%1").arg(texts.number, 2, 10, QChar(u'0')));
    setFont(makeFont(QStringLiteral("MS Sans Serif"), 11));
    resize(535, 336);

    createHistory();
    m_exercise = new AdjListExercise(exercise::Lab(texts.number), this);
}

// In the order they always had, which is their stacking order and their
// order in the focus chain. Made after the window showed, they are shown as
// they would have been with it.
void TAdjListLab::createContents()
{
    if (m_built)
        return;
    // Set before anything is built: a call that comes back through contents() meanwhile returns at
    // once instead of making a second set of controls.
    m_built = true;
    const QObjectList before = children();
    createLeftColumn();
    createGrid();
    createTitlePanel();
    setTabOrder();
    connectHandlers();
    // These are direct children; what sits inside Panel3 appears along with it. A widget already
    // shown or hidden by an explicit call keeps that state.
    for (QObject *child : children())
        if (auto *widget = qobject_cast<QWidget *>(child);
            widget && !before.contains(child) && !widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            widget->show();
}

void TAdjListLab::createLeftColumn()
{
    const QFont plain = makeFont(QStringLiteral("MS Sans Serif"), 11);
    const QString heading = exercise::headingOf(exercise::Lab(m_texts.number)).title;
    Label3.set(
        addLabel(this, "Label3", 30, 12, heading, makeFont(QStringLiteral("Arial"), 12, true), colours().titleText));
    Bevel1.set(addBevel(this, "Bevel1", 8, 38, 197, 2, BevelShape::TopLine));
    Label1.set(addLabel(this, "Label1", 10, 46, m_texts.note, plain));
    Label2.set(addLabel(this, "Label2", 38, 59, tr("de lista de adiacenta."), plain));
    Bevel2.set(addBevel(this, "Bevel2", 8, 80, 197, 2, BevelShape::TopLine));
    btnData.set(addButton(this, "btnData", 46, 98, 112, 24, tr("Introducere date"), glyphs::table()));
    btnRez.set(addButton(this, "btnRez", 47, 127, 112, 24, tr("Afisare rezultat  "), glyphs::checkMark()));
    btnClear.set(addButton(this, "btnClear", 47, 157, 112, 24, tr(" Curatire forma  "), glyphs::cross()));
    Bevel5.set(addBevel(this, "Bevel5", 8, 294, 197, 2, BevelShape::TopLine));
}

void TAdjListLab::createGrid()
{
    auto *grid = new TStringGrid(this);
    grid->setObjectName(QStringLiteral("StrGrid1"));
    grid->setAccessibleName(tr("Lista de adiacenta"));
    grid->setGeometry(217, 12, 301, 284);
    grid->setColCount(kCols);
    grid->setRowCount(kRows);
    grid->setFixedCols(1);
    grid->setFixedRows(0);
    grid->setDefaultColWidth(19);
    grid->setDefaultRowHeight(19);
    grid->setColor(colours().cell);
    // The 14 columns of 19 pixels need 266 of the 301 available, while the 99 rows need 1881 of
    // 284, so scrolling is vertical.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setOnKeyPress([this](QObject *sender, QChar &key) { StrGrid1KeyPress(sender, key); });
    StrGrid1.set(grid);
}

platform::CellGrid TAdjListLab::listCells() const
{
    return StrGrid1.isBuilt() ? StrGrid1->gridModel()->cells() : platform::CellGrid(kCols, kRows);
}

bool TAdjListLab::entered() const
{
    // isVisibleTo(this) disregards whether the window itself is showing, so a lab in the
    // background still gives its answer.
    return Panel3.isBuilt() && !Panel3->isVisibleTo(this);
}

void TAdjListLab::createTitlePanel()
{
    Panel3.set(addPanel(this, "Panel3", 219, 14, 297, 280, colours().titlePanel));
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3->setLineWidth(1);
    const QString arial = QStringLiteral("Arial");
    Label7.set(addLabel(Panel3, "Label7", 51, 82, exercise::headingOf(exercise::Lab(m_texts.number)).title,
                        makeFont(arial, 16, true), colours().titleText));
    Label8.set(addLabel(Panel3, "Label8", 56, 121, tr("Tema:"), makeFont(arial, 13, true), colours().titleText));
    Label6.set(addLabel(Panel3, "Label6", 100, 121, m_texts.theme1, makeFont(arial, 13), colours().titleText));
    Label13.set(addLabel(Panel3, "Label13", 100, 135, m_texts.theme2, makeFont(arial, 13), colours().titleText));
    Label12.set(
        addLabel(Panel3, "Label12", 55, 167, tr("Echipa Tervalo"), makeFont(arial, 12, true), colours().titleText));
    Label9.set(addLabel(Panel3, "Label9", 99, 185, QStringLiteral("tervalo@example.org"),
                        makeFont(arial, 12, true, true), colours().address));
    Panel3->raise();
}

// A step that changes the cells of a grid still covered by the title panel
// ("Introducere date" at first) brings the panel back when undone.
void TAdjListLab::createHistory()
{
    History = new GridHistory(this, {&StrGrid1});
    // The view state is a single bool, whether the title panel shows.
    History->setViewHooks([this] { return QVariant(Panel3->isVisibleTo(this)); },
                          [this](const QVariant &titleShown) { Panel3->setVisible(titleShown.toBool()); });
}

void TAdjListLab::setTabOrder()
{
    QWidget::setTabOrder(btnData, btnRez);
    QWidget::setTabOrder(btnRez, btnClear);
    QWidget::setTabOrder(btnClear, StrGrid1);
}

void TAdjListLab::connectHandlers()
{
    connectHandler(btnData.get(), &QPushButton::clicked, this, &TAdjListLab::btnDataClick);
    connectHandler(btnRez.get(), &QPushButton::clicked, this, &TAdjListLab::btnRezClick);
    connectHandler(btnClear.get(), &QPushButton::clicked, this, &TAdjListLab::btnClearClick);
}

void TAdjListLab::btnDataClick()
{
    // Lives until the function returns, so labels, uncovering and example cells belong to one
    // change.
    const GridHistory::Change change(*History);
    for (int n = 1; n <= StrGrid1->rowCount(); ++n)
        StrGrid1->setCell(0, n - 1, IntToStr(n));
    Panel3->hide();
    StrGrid1->setFocus();
    // Writes the example's own cells and no others: an entry typed elsewhere in the grid stays.
    for (const ExampleCell &cell : m_texts.example)
        StrGrid1->setCell(cell.col, cell.row, QString::fromLatin1(cell.text));
}

void TAdjListLab::btnClearClick()
{
    if (Panel3->isVisibleTo(this))
        return;
    const GridHistory::Change change(*History);
    // Starts at column 1 so that the vertex labels in column 0 survive.
    StrGrid1->gridModel()->fillCells(1, 0, StrGrid1->colCount() - 1, StrGrid1->rowCount() - 1, QString());
    StrGrid1->setFocus();
}

void TAdjListLab::applied(const exercise::Run &run)
{
    // Stored before the signal, so a listener that asks for lastRun gets the new run.
    m_exercise->setRun(run);
    emit algorithmApplied();
}

bool TAdjListLab::IsTrivialInput()
{
    const QString first = StrGrid1->cell(1, 0);
    // The empty test comes first and keeps "" away from StrToInt. "0", "1" and "-3" are trivial,
    // "2" is not.
    const bool trivial = first.isEmpty() || StrToInt(first) <= 1;
    if (trivial)
        showMessage(m_texts.trivialMessage);
    return trivial;
}

void TAdjListLab::btnRezClick()
{
    // Checked before IsTrivialInput, so the button shows no message while the grid is covered.
    if (Panel3->isVisibleTo(this))
        return;
    if (IsTrivialInput())
        return;
    RunAlgorithm();
}

void TAdjListLab::StrGrid1KeyPress(QObject *sender, QChar &key)
{
    Q_UNUSED(sender);
    digitKeyFilter(m_digitKeys, key);
}

// The exercise as the rest of the program sees it.

AdjListExercise::AdjListExercise(exercise::Lab lab, TAdjListLab *window) : Exercise(lab, window), m_lab(window)
{
    // whenBuilt puts off the connection until the control exists, so making the exercise does not
    // build the window's controls.
    m_lab->StrGrid1.whenBuilt([this](platform::TStringGrid *grid) {
        connect(grid->gridModel(), &QAbstractItemModel::dataChanged, this, &Exercise::inputChanged);
    });
    // The title panel coming or going is what "entered" says.
    m_lab->Panel3.whenBuilt([this](QFrame *panel) { watchShowAndHide(panel); });
}

// When the cells no longer match, the code is left out of the result but stays in m_coded: edit
// one cell and it is gone, undo the edit and it is back.
Input AdjListExercise::input() const
{
    Input in;
    in.lab = lab();
    in.entered = m_lab->entered();
    in.lists = m_lab->listCells();
    // The code stays with the graph it stands for, and with what the lab's
    // own button makes of it.
    if (!m_coded.code.isEmpty() && (in.lists == m_coded.lists || (m_run.tree && m_run.tree->input == m_coded.lists &&
                                                                  in.lists == spanning::gridAfter(*m_run.tree))))
        in.code = m_coded.code;
    return in;
}

Run AdjListExercise::lastRun() const
{
    const platform::CellGrid cells = m_lab->listCells();
    // A run counts while the grid still belongs to it; a walk is matched against the cells it
    // read.
    if (m_run.walk && m_run.walk->input == cells)
        return m_run;
    // A tree run is matched against the cells as the run leaves them, not against its input. With
    // no match the result is an empty Run, yet m_run stays, so undoing an edit brings the run
    // back.
    if (m_run.tree && spanning::gridAfter(*m_run.tree) == cells)
        return m_run;
    return {};
}

void AdjListExercise::setRun(const Run &run)
{
    m_run = run;
    emit runApplied();
}

void AdjListExercise::setInput(const Input &input)
{
    Q_ASSERT(input.lab == lab());
    {
        // Cells and panel are set inside one Change, which ends with the braces.
        const platform::GridHistory::Change change(*m_lab->History, platform::GridHistory::ViewChange::IsStep);
        m_lab->StrGrid1->gridModel()->assign(input.lists);
        m_lab->Panel3->setVisible(!input.entered);
    }
    // An input without a code clears the old one, so the code of an earlier exercise cannot attach
    // itself to this one.
    m_coded = input.code.isEmpty() ? Input() : input;
}

platform::GridHistory *AdjListExercise::history() const
{
    return m_lab->History;
}

void AdjListExercise::markCells(const QHash<QPoint, QColor> &marks, std::optional<QPoint> focus)
{
    // No cell has negative coordinates, so (-1, -1) stands for no focus.
    m_lab->StrGrid1->setCellMarks(marks, focus.value_or(QPoint(-1, -1)));
}

} // namespace adjlist
