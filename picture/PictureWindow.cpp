#include "picture/PictureWindow.h"

#include "picture/GraphView.h"
#include "picture/PictureExport.h"
#include "picture/PracticeBox.h"
#include "picture/StepMarks.h"
#include "picture/StepPlayer.h"
#include "platform/application.h"
#include "platform/forms.h"
#include "platform/stringgrid.h"
#include "representations/ULab_01.h"
#include "spanning/ULab_04.h"
#include "traversal/Traversals.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <functional>

using platform::TStringGrid;

namespace picture {

namespace {
constexpr int kPauseMs = 150; // typing this long apart counts as a pause
const QString kNoInput = QStringLiteral("Graful nu este introdus inca.");
const QString kRestart = QStringLiteral("Graful s-a schimbat: pornim de la inceput.");
const QColor kEmptiedCell(214, 214, 214); // lab 4: a cell the run would empty

} // namespace

PictureWindow::PictureWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("fDesen"));
    setWindowTitle(QStringLiteral("Desenul grafului"));
    setAccessibleName(windowTitle());
    resize(900, 580);
    createControls();
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kPauseMs);
    connect(&m_debounce, &QTimer::timeout, this, &PictureWindow::rebuild);
    m_saveDialog = PictureSaveDialog();
    createPlayer();
}

void PictureWindow::createPlayer()
{
    auto key = [this](Qt::Key k, const std::function<void()> &action) {
        auto *shortcut = new QShortcut(QKeySequence(k), this);
        connect(shortcut, &QShortcut::activated, this, [this, action] {
            if (m_player->isVisible())
                action();
        });
    };
    key(Qt::Key_Home, [this] { m_player->toStart(); });
    key(Qt::Key_Left, [this] { m_player->back(); });
    key(Qt::Key_Right, [this] { m_player->forward(); });
    key(Qt::Key_End, [this] { m_player->toEnd(); });
    key(Qt::Key_Space, [this] { m_player->togglePlay(); });
    connect(m_player, &StepPlayer::stepShown, this, &PictureWindow::showStep);
    connect(m_player, &StepPlayer::playingChanged, this, [this] { showStep(m_player->position()); });
    m_player->hide();
}

void PictureWindow::createControls()
{
    m_view = new GraphView(this);
    m_view->setObjectName(QStringLiteral("Desen"));
    m_view->setAccessibleName(QStringLiteral("Desenul grafului"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lbStare"));
    m_status->setAccessibleName(QStringLiteral("Starea desenului"));
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText);
    m_save = new QPushButton(QStringLiteral("Salvare imagine..."), this);
    m_save->setObjectName(QStringLiteral("btnSalvare"));
    m_save->setAutoDefault(false);
    platform::connectHandler(m_save, &QPushButton::clicked, this, &PictureWindow::savePicture);
    m_report = new QPushButton(QStringLiteral("Raport..."), this);
    m_report->setObjectName(QStringLiteral("btnRaport"));
    m_report->setAccessibleName(QStringLiteral("Raport de laborator"));
    m_report->setAutoDefault(false);
    platform::connectHandler(m_report, &QPushButton::clicked, this, &PictureWindow::makeReport);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_report);
    buttons->addWidget(m_save);
    m_player = new StepPlayer(this);
    m_pseudocode = new PseudocodePanel(this);
    m_practice = new PracticeBox(this);
    connect(m_practice, &PracticeBox::resultChecked, this, &PictureWindow::checkResult);
    connect(m_practice, &PracticeBox::nextChecked, this, &PictureWindow::checkNext);

    // Labs 2 to 4: the pseudocode and the checks beside the picture, the
    // player's controls and lines under both.
    m_practiceColumn = new QWidget(this);
    auto *column = new QVBoxLayout(m_practiceColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_pseudocode, 1);
    column->addWidget(m_practice);
    m_practiceColumn->setMinimumWidth(330);
    m_practiceColumn->hide();
    auto *body = new QHBoxLayout;
    body->addWidget(m_view, 1);
    body->addWidget(m_practiceColumn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(m_player);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
}

void PictureWindow::watch(TStringGrid *grid)
{
    platform::StringGridModel *model = grid->gridModel();
    m_connections << connect(model, &QAbstractItemModel::dataChanged, this, &PictureWindow::gridChanged)
                  << connect(model, &QAbstractItemModel::rowsInserted, this, &PictureWindow::gridChanged)
                  << connect(model, &QAbstractItemModel::rowsRemoved, this, &PictureWindow::gridChanged)
                  << connect(model, &QAbstractItemModel::columnsInserted, this, &PictureWindow::gridChanged)
                  << connect(model, &QAbstractItemModel::columnsRemoved, this, &PictureWindow::gridChanged);
    grid->installEventFilter(this); // lab 1 shows one grid of three
}

void PictureWindow::setExercise(platform::TForm *exercise)
{
    if (exercise == m_exercise)
        return;
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (m_exercise)
        for (QObject *child : m_exercise->findChildren<QWidget *>())
            child->removeEventFilter(this);
    m_exercise = exercise;
    m_showResult = false;
    m_playerInput.reset(); // another exercise is no change of the graph
    if (auto *lab = qobject_cast<adjlist::TAdjListLab *>(exercise)) {
        watch(lab->StrGrid1);
        lab->Panel3->installEventFilter(this);
        m_connections << connect(lab, &adjlist::TAdjListLab::algorithmApplied, this, &PictureWindow::resultShown);
    } else if (auto *lab1 = qobject_cast<representations::TfLab01 *>(exercise)) {
        for (TStringGrid *grid : {lab1->StrGrid1, lab1->StrGrid2, lab1->StrGrid3})
            watch(grid);
        lab1->Panel3->installEventFilter(this);
    }
    rebuild();
}

bool PictureWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        gridChanged(); // a title panel or one of lab 1's grids came or went
    return QWidget::eventFilter(watched, event);
}

void PictureWindow::gridChanged()
{
    m_showResult = false;
    m_debounce.start();
}

void PictureWindow::resultShown()
{
    m_debounce.stop();
    m_showResult = true;
    rebuild();
}

void PictureWindow::refresh()
{
    m_debounce.stop();
    rebuild();
}

const LabPicture &PictureWindow::current()
{
    if (m_debounce.isActive())
        refresh();
    return m_current;
}

void PictureWindow::rebuild()
{
    LabPicture built;
    using namespace traversal;
    if (auto *lab = qobject_cast<adjlist::TAdjListLab *>(m_exercise.data())) {
        const adjlist::ListGrid &grid = lab->StrGrid1->gridModel()->cells();
        if (lab->Panel3->isVisibleTo(lab))
            built.status = kNoInput;
        else if (qobject_cast<TfLab02 *>(lab))
            built = m_showResult ? walkPicture(depthFirst(grid), false) : treePicture(grid);
        else if (qobject_cast<TfLab03 *>(lab))
            built = m_showResult ? walkPicture(breadthFirst(grid), true) : treePicture(grid);
        else if (auto *lab4 = qobject_cast<spanning::TfLab04 *>(lab))
            built = m_showResult ? spanningPicture(lab4->lastRun()) : graphPicture(grid);
    } else if (auto *lab1 = qobject_cast<representations::TfLab01 *>(m_exercise.data())) {
        if (lab1->Panel3->isVisibleTo(lab1))
            built.status = kNoInput;
        else if (lab1->StrGrid1->isVisibleTo(lab1))
            built = digraphPicture(Representation::Incidence, lab1->StrGrid1->gridModel()->cells());
        else if (lab1->StrGrid2->isVisibleTo(lab1))
            built = digraphPicture(Representation::Adjacency, lab1->StrGrid2->gridModel()->cells());
        else
            built = digraphPicture(Representation::List, lab1->StrGrid3->gridModel()->cells());
    }
    m_current = built;
    m_view->setPicture(built.picture);
    m_status->setText(built.status);
    m_view->setAccessibleDescription(built.description);
    setAccessibleDescription(built.description);
    updatePlayer();
}

platform::TStringGrid *PictureWindow::playerGrid() const
{
    auto *lab = qobject_cast<adjlist::TAdjListLab *>(m_exercise.data());
    return lab && !lab->Panel3->isVisibleTo(lab) ? lab->StrGrid1 : nullptr;
}

// A new input starts the player over; the same one (a rebuild for the
// result) leaves it where it is.
void PictureWindow::updatePlayer()
{
    auto *lab = qobject_cast<adjlist::TAdjListLab *>(m_exercise.data());
    m_player->setVisible(lab != nullptr);
    m_practiceColumn->setVisible(lab != nullptr);
    TStringGrid *grid = playerGrid();
    if (m_markedGrid && m_markedGrid != grid)
        m_markedGrid->setCellMarks({});
    m_markedGrid = grid;
    if (!grid) {
        m_playerInput.reset();
        m_run = LabRun();
        m_player->setRun({});
        m_pseudocode->setLines({});
        m_practice->clear();
        m_practice->setAttempts(0);
        m_practice->setEnabled(false);
        return;
    }
    const platform::CellGrid &cells = grid->gridModel()->cells();
    if (m_playerInput && *m_playerInput == cells) {
        showStep(m_player->position());
        return;
    }
    const bool changed = m_playerInput.has_value();
    m_playerInput = cells;
    using namespace traversal;
    if (qobject_cast<TfLab02 *>(lab))
        m_run = LabRun(Frames(depthFirst(cells), Walk::DepthFirst));
    else if (qobject_cast<TfLab03 *>(lab))
        m_run = LabRun(Frames(breadthFirst(cells), Walk::BreadthFirst));
    else
        m_run = LabRun(spanning::Frames(spanning::extractSpanningTree(cells)));
    // The attempts count for the graph they were made on.
    PracticeLog *log = PracticeLog::of(lab);
    m_practice->setEnabled(true);
    m_practice->clear();
    m_practice->setPrompts(m_run.resultPrompt(), m_run.nextPrompt());
    m_practice->setAttempts(int(log->attempts(cells).size()));
    const PlayerRun run = m_run.playerRun();
    m_pseudocode->setLines(run.pseudocode);
    m_player->setRun(run, changed ? kRestart : QString());
}

void PictureWindow::checkResult(const QString &answer)
{
    if (m_run.isEmpty())
        return;
    const adjlist::Verdict verdict = m_run.checkResult(answer);
    QString question = m_run.resultPrompt();
    question.chop(1); // the colon
    record(question, answer, verdict);
    if (!verdict.correct && verdict.frame >= 0)
        m_player->jumpTo(verdict.frame); // where the algorithm does otherwise
}

void PictureWindow::checkNext(const QString &answer)
{
    const int at = m_player->position();
    if (m_run.isEmpty() || m_player->isPlaying() || at + 1 >= m_run.frameCount())
        return;
    const adjlist::Verdict verdict = m_run.checkNext(at, answer);
    QString prompt = m_run.nextPrompt();
    prompt.chop(1);
    record(QStringLiteral("Ce urmeaza dupa pasul %1? %2").arg(at).arg(prompt), answer, verdict);
    // Right or wrong, the step that was asked about comes next; an answer
    // that could not be read gives nothing away.
    if (verdict.correct || verdict.frame >= 0)
        m_player->jumpTo(at + 1);
}

void PictureWindow::record(const QString &question, const QString &answer, const adjlist::Verdict &verdict)
{
    PracticeLog *log = PracticeLog::of(m_exercise);
    if (!log || !m_playerInput)
        return;
    log->add(*m_playerInput, {question, answer.simplified(), verdict.message, verdict.correct});
    m_practice->showVerdict(verdict);
    m_practice->setAttempts(int(log->attempts(*m_playerInput).size()));
}

// The marks of the step on top of the plain picture, and in the grid.
void PictureWindow::showStep(int position)
{
    const PlayerStep &step = m_player->step();
    m_pseudocode->setCurrentLine(step.line);
    m_practice->setNextEnabled(!m_player->isPlaying() && position + 1 < m_player->stepCount());
    m_view->setPicture(markedPicture(m_current.picture, step));
    if (m_markedGrid && isVisible()) {
        QHash<QPoint, QColor> marks;
        for (const adjlist::CellPos &cell : step.emptied)
            marks.insert(QPoint(cell.col, cell.row), kEmptiedCell);
        if (step.cell)
            marks.insert(QPoint(step.cell->col, step.cell->row), kStepMark);
        m_markedGrid->setCellMarks(marks);
    }
}

void PictureWindow::savePicture()
{
    SavePictureAs(*m_view, m_saveDialog, this);
}

// The grid's marks belong to the window: they go with it and come back.
void PictureWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showStep(m_player->position());
}

void PictureWindow::hideEvent(QHideEvent *event)
{
    m_player->toStart();
    if (m_markedGrid)
        m_markedGrid->setCellMarks({});
    QWidget::hideEvent(event);
}

// The report stands above the picture (it draws one): the window only asks.
void PictureWindow::makeReport()
{
    emit reportRequested(m_exercise);
}

void PictureWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace picture
