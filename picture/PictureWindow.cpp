#include "picture/PictureWindow.h"

#include "exercise/Exercise.h"
#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "picture/GraphView.h"
#include "picture/PictureExport.h"
#include "picture/PracticeBox.h"
#include "picture/StepMarks.h"
#include "picture/StepPlayer.h"
#include "picture/TextLine.h"
#include "platform/Application.h"
#include "platform/GridHistory.h"
#include "platform/Palette.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

namespace picture {

namespace {

// The input whose run the player plays. After lab 4's result the grid holds
// the tree: the run that made it is played, from the graph it started from,
// until the grid is edited.
exercise::Input playedInput(const exercise::Exercise &e, exercise::Input input)
{
    if (const exercise::Run last = e.lastRun(); last.tree)
        input.lists = last.tree->input;
    return input;
}
constexpr int kPauseMs = 150; // typing this long apart counts as a pause
const QSize kWideSize(900, 680);
constexpr int kNarrowHeight = 720;  // the picture, the tabs and the player one above the other
constexpr int kSmallestPlace = 200; // a saved height below this is no place to open in
constexpr int kSmallestWidth = 240; // the least room it takes beside the main window
const QString kPlaceKey = QStringLiteral("DesenulGrafului/loc");

} // namespace

FittingScroll::FittingScroll(QWidget *parent) : QScrollArea(parent) {}

QSize FittingScroll::minimumSizeHint() const
{
    return widget() ? widget()->minimumSizeHint().boundedTo(m_room) : QScrollArea::minimumSizeHint();
}

// Not Qt's resizable widget: that sizes contents with lines that wrap by
// their preferred height, where a plain layout would give them their least.
void FittingScroll::fit()
{
    if (QWidget *contents = widget())
        contents->resize(viewport()->size().expandedTo(contents->minimumSizeHint()));
}

void FittingScroll::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fit();
}

void FittingScroll::setRoom(const QSize &room)
{
    if (room == m_room)
        return;
    m_room = room;
    updateGeometry();
}

PictureWindow::PictureWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("fDesen"));
    setWindowTitle(tr("Desenul grafului"));
    setAccessibleName(windowTitle());
    // The width's minimum is set here, not by the layout, so that no text
    // widens the window; the height's follows the layout.
    setMinimumWidth(kMinimumWidth);
    resize(kWideSize);
    createControls();
    createUndoKeys();
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kPauseMs);
    connect(&m_debounce, &QTimer::timeout, this, &PictureWindow::rebuild);
    // A window manager may tell the frame's size only after the window has
    // moved and been resized for it, with no event of its own: the frame is
    // looked for a few times more.
    m_frameWatch.setInterval(kFrameWatchMs);
    connect(&m_frameWatch, &QTimer::timeout, this, [this] {
        fitFrame();
        if (!m_framePending || ++m_frameLooks >= kFrameLooks)
            m_frameWatch.stop();
    });
    m_saveDialog = pictureSaveDialog();
    createPlayer();
    // The window opens with the keys on its last button, where the arrows
    // step the player; Tab goes on from there to the first part.
    m_save->setFocus();
}

PictureWindow::~PictureWindow()
{
    savePlace();
}

QSize PictureWindow::preferredSize(int width)
{
    if (width >= kWideSize.width())
        return kWideSize;
    return {qMax(width, kSmallestWidth), kNarrowHeight};
}

QLayout *PictureWindow::contentLayout() const
{
    return m_content->layout();
}

std::optional<QRect> PictureWindow::savedPlace()
{
    const QRect place = platform::settings().value(kPlaceKey).toRect();
    if (!place.isValid() || place.width() < kMinimumWidth || place.height() < kSmallestPlace)
        return std::nullopt;
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen->geometry().contains(place))
            return place;
    return std::nullopt;
}

// On a screen too small for the window's minimum (a large size on a
// projector) the window takes the room it is given and its contents scroll.
void PictureWindow::placeAt(const QPoint &frameTopLeft, const QSize &size)
{
    setMinimumWidth(qBound(kSmallestWidth, size.width(), kMinimumWidth));
    m_scroll->setRoom(QSize(QWIDGETSIZE_MAX, size.height()));
    layout()->activate();
    move(frameTopLeft);
    resize(size);
    m_placed = QRect(pos(), this->size());
    m_framePending = true;
    m_frameLooks = 0;
    m_frameWatch.start();
}

// Placement takes the picture's frame to be as the main window's, but a
// window manager may give a window that can be resized a deeper one (a grip
// along its bottom): once the frame is there, the window loses what sticks
// out under the screen's edge. Only the first time, never against the
// student's own moves.
void PictureWindow::fitFrame()
{
    if (!m_framePending || !isVisible() || frameGeometry() == geometry())
        return;
    const QRect screenRect = screen()->availableGeometry();
    // Framed but not yet moved down into the screen by the window manager:
    // its last move is still to come.
    if (frameGeometry().top() < screenRect.top())
        return;
    m_framePending = false;
    const int excess = frameGeometry().bottom() - screenRect.bottom();
    if (excess <= 0)
        return;
    const bool placed = m_placed == QRect(pos(), size());
    m_scroll->setRoom(QSize(QWIDGETSIZE_MAX, height() - excess));
    layout()->activate();
    resize(width(), height() - excess);
    if (placed)
        m_placed = QRect(pos(), size());
}

void PictureWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    fitFrame();
}

// Remembered for the next run only where the student put it: the program's
// own choice is made again each time.
void PictureWindow::savePlace()
{
    const QRect place(pos(), size());
    if (m_placed.isValid() && place != m_placed)
        platform::settings().setValue(kPlaceKey, place);
}

// Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z) undo and redo the exercise's last
// change, as in its own window. A line edit with the focus keeps them for its
// own text (its shortcut override comes first).
void PictureWindow::createUndoKeys()
{
    auto *undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    connect(undo, &QShortcut::activated, this, [this] {
        platform::Application::instance().guard([this] {
            if (m_exercise)
                m_exercise->history()->undo();
        });
    });
    auto *redo = new QShortcut(this);
    redo->setKeys({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(redo, &QShortcut::activated, this, [this] {
        platform::Application::instance().guard([this] {
            if (m_exercise)
                m_exercise->history()->redo();
        });
    });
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
    // On the tabs' bar the arrows choose a tab, as they do on any tab bar.
    auto onTabBar = [this](int step) {
        if (QApplication::focusWidget() != m_tabs->tabBar())
            return false;
        m_tabs->setCurrentIndex(qBound(0, m_tabs->currentIndex() + step, m_tabs->count() - 1));
        return true;
    };
    key(Qt::Key_Home, [this] { m_player->toStart(); });
    key(Qt::Key_Left, [this, onTabBar] {
        if (!onTabBar(-1))
            m_player->back();
    });
    key(Qt::Key_Right, [this, onTabBar] {
        if (!onTabBar(1))
            m_player->forward();
    });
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
    m_view->setAccessibleName(tr("Desenul grafului"));
    // A cell's whole text is in the tooltip and for a screen reader; the
    // line shows its start and end.
    m_status = new TextLine(tr("Starea desenului"), TextLine::Fit::Middle, 1, this);
    m_status->setObjectName(QStringLiteral("lbStare"));
    m_save = new QPushButton(tr("Salvare imagine..."), this);
    m_save->setObjectName(QStringLiteral("btnSalvare"));
    m_save->setAutoDefault(false);
    platform::connectHandler(m_save, &QPushButton::clicked, this, &PictureWindow::savePicture);
    m_report = new QPushButton(tr("Raport..."), this);
    m_report->setObjectName(QStringLiteral("btnRaport"));
    m_report->setAccessibleName(tr("Raport de laborator"));
    m_report->setAutoDefault(false);
    platform::connectHandler(m_report, &QPushButton::clicked, this, &PictureWindow::makeReport);
    m_exportSteps = new QPushButton(tr("&Export pasi..."), this);
    m_exportSteps->setObjectName(QStringLiteral("btnExportPasi"));
    m_exportSteps->setAccessibleName(tr("Export pasi"));
    m_exportSteps->setAccessibleDescription(tr("Toti pasii, ca diapozitive PDF sau ca animatie GIF"));
    m_exportSteps->setAutoDefault(false);
    m_exportSteps->hide();
    platform::connectHandler(m_exportSteps, &QPushButton::clicked, this, &PictureWindow::exportSteps);

    for (QPushButton *b : {m_report, m_exportSteps, m_save})
        fitToText(b, {b->text()});
    m_buttons = new QHBoxLayout;
    m_buttons->addStretch();
    m_buttons->addWidget(m_report);
    m_buttons->addWidget(m_exportSteps);
    m_buttons->addWidget(m_save);
    m_lastButtons = new QHBoxLayout;
    m_lastButtons->addStretch();
    m_player = new StepPlayer(this);
    m_pseudocode = new PseudocodePanel(this);
    m_practice = new PracticeBox(this);
    connect(m_practice, &PracticeBox::resultChecked, this, &PictureWindow::checkResult);
    connect(m_practice, &PracticeBox::nextChecked, this, &PictureWindow::checkNext);

    // Labs 2 to 4: the pseudocode and the checks beside the picture, the
    // player's controls and lines under both; in a narrow window the two
    // are tabs under the picture.
    m_practiceColumn = new QWidget(this);
    m_column = new QVBoxLayout(m_practiceColumn);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->addWidget(m_pseudocode, 1);
    m_column->addWidget(m_practice);
    m_practiceColumn->setMinimumWidth(330);
    m_practiceColumn->hide();
    m_tabs = new QTabWidget(m_practiceColumn);
    m_tabs->setObjectName(QStringLiteral("tabLucru"));
    m_tabs->setAccessibleName(tr("Pseudocod si verificare"));
    m_tabs->setDocumentMode(true);
    m_tabs->hide();
    m_practicePage = new QScrollArea(m_practiceColumn);
    m_practicePage->setObjectName(QStringLiteral("scrVerificare"));
    m_practicePage->setFrameShape(QFrame::NoFrame);
    m_practicePage->setWidgetResizable(true);
    m_practicePage->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_practicePage->hide();
    m_body = new QBoxLayout(QBoxLayout::LeftToRight);
    m_body->addWidget(m_view, 1);
    m_body->addWidget(m_practiceColumn);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("Continut"));
    m_scroll = new FittingScroll(this);
    m_scroll->setObjectName(QStringLiteral("Derulare"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_content);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);
    m_content->installEventFilter(this);
    auto *layout = new QVBoxLayout(m_content);
    // The window's own margins, as when the layout was the window's.
    layout->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this),
                               style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, this),
                               style()->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, this),
                               style()->pixelMetric(QStyle::PM_LayoutBottomMargin, nullptr, this));
    layout->addLayout(m_body, 1);
    layout->addWidget(m_player);
    layout->addWidget(m_status);
    layout->addLayout(m_buttons);
    layout->addLayout(m_lastButtons);
    orderTabs();
}

// The widgets of `part` that Tab stops at, in the window's present order.
static QList<QWidget *> tabStopsIn(QWidget *window, QWidget *part)
{
    QList<QWidget *> stops;
    QWidget *widget = window;
    do {
        widget = widget->nextInFocusChain();
        if ((widget == part || part->isAncestorOf(widget)) && (widget->focusPolicy() & Qt::TabFocus))
            stops << widget;
    } while (widget != window);
    return stops;
}

// Tab goes as the eye does: the picture, what stands beside or under it, the
// player, then the buttons from left to right.
// Each part keeps its own order inside; the parts go one after the other.
void PictureWindow::orderTabs()
{
    QList<QWidget *> parts;
    if (m_narrow)
        parts << m_tabs;
    else
        parts << m_pseudocode << m_practice;
    parts << m_player << m_report << m_exportSteps << m_save;
    QList<QWidget *> stops;
    for (QWidget *part : std::as_const(parts))
        stops << tabStopsIn(this, part);
    for (qsizetype i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
}

void PictureWindow::setExercise(exercise::Exercise *exercise)
{
    if (exercise == m_exercise)
        return;
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    unmarkGrid();
    m_exercise = exercise;
    m_playerInput.reset(); // another exercise is no change of the graph
    if (exercise)
        m_connections << connect(exercise, &exercise::Exercise::inputChanged, this, &PictureWindow::gridChanged)
                      << connect(exercise, &exercise::Exercise::runApplied, this, &PictureWindow::resultShown);
    rebuild();
}

void PictureWindow::gridChanged()
{
    m_debounce.start();
}

void PictureWindow::resultShown()
{
    m_debounce.stop();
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
    exercise::Input input;
    if (m_exercise) {
        input = m_exercise->input();
        built = input.entered ? exercisePicture(input, m_exercise->lastRun())
                              : LabPicture{{}, tr("Graful nu este introdus inca."), {}};
    }
    m_current = built;
    m_view->setPicture(built.picture);
    // A graph of an exercise code shows its code while the grid holds it; a
    // bad cell's message comes first (an edit that makes one drops the code).
    m_status->setText(built.status.isEmpty() && !input.code.isEmpty() ? tr("Cod: ") + input.code : built.status);
    m_view->setAccessibleDescription(built.description);
    setAccessibleDescription(built.description);
    updatePlayer(input);
}

void PictureWindow::unmarkGrid()
{
    if (m_marking && m_exercise)
        m_exercise->markCells({}, std::nullopt);
    m_marking = false;
}

// A new input starts the player over; the same one (a rebuild for the
// result) leaves it where it is.
void PictureWindow::updatePlayer(const exercise::Input &input)
{
    const bool hasSteps = m_exercise && exercise::kindOf(m_exercise->lab()).hasSteps();
    m_player->setVisible(hasSteps);
    m_practiceColumn->setVisible(hasSteps);
    m_exportSteps->setVisible(hasSteps);
    m_exportSteps->setEnabled(hasSteps && input.entered);
    if (!hasSteps || !input.entered) {
        unmarkGrid();
        m_playerInput.reset();
        m_run = LabRun();
        m_player->setRun({});
        m_pseudocode->setLines({});
        m_practice->clear();
        m_practice->setAttempts(0);
        m_practice->setEnabled(false);
        return;
    }
    const exercise::Input played = playedInput(*m_exercise, input);
    const platform::CellGrid &cells = played.lists;
    if (m_playerInput && *m_playerInput == cells) {
        showStep(m_player->position());
        return;
    }
    const bool changed = m_playerInput.has_value();
    m_playerInput = cells;
    m_run = LabRun(exercise::runOf(played), played.lab);
    // The attempts count for the graph they were made on.
    PracticeLog *log = PracticeLog::of(m_exercise->window());
    m_practice->setEnabled(true);
    m_practice->clear();
    m_practice->setPrompts(m_run.resultPrompt(), m_run.nextPrompt());
    m_practice->setAttempts(int(log->attempts(cells).size()));
    const PlayerRun run = m_run.playerRun();
    m_pseudocode->setLines(run.pseudocode);
    m_player->setRun(run, changed ? tr("Graful s-a schimbat: pornim de la inceput.") : QString());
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
    record(tr("Ce urmeaza dupa pasul %1? %2").arg(at).arg(prompt), answer, verdict);
    // Right or wrong, the step that was asked about comes next; an answer
    // that could not be read gives nothing away.
    if (verdict.correct || verdict.frame >= 0)
        m_player->jumpTo(at + 1);
}

void PictureWindow::record(const QString &question, const QString &answer, const adjlist::Verdict &verdict)
{
    PracticeLog *log = m_exercise ? PracticeLog::of(m_exercise->window()) : nullptr;
    if (!log || !m_playerInput)
        return;
    log->add(*m_playerInput, {question, answer.simplified(), verdict.message, verdict.correct});
    m_practice->showVerdict(verdict);
    m_practice->setAttempts(int(log->attempts(*m_playerInput).size()));
    // The checks' tab may be too short for the answer's line: scrolled to it.
    if (m_narrow)
        m_practicePage->ensureWidgetVisible(m_practice->verdictLine(), 0, 4);
}

// The marks of the step on top of the plain picture, and in the grid.
void PictureWindow::showStep(int position)
{
    const PlayerStep &step = m_player->step();
    m_pseudocode->setCurrentLine(step.line);
    m_practice->setNextEnabled(!m_player->isPlaying() && position + 1 < m_player->stepCount());
    m_view->setPicture(markedPicture(m_current.picture, step));
    if (m_playerInput && m_exercise && isVisible()) {
        QHash<QPoint, QColor> marks;
        for (const adjlist::CellPos &cell : step.emptied)
            marks.insert(QPoint(cell.col, cell.row), platform::colours().emptiedCell);
        if (step.cell)
            marks.insert(QPoint(step.cell->col, step.cell->row), platform::colours().markedCell);
        m_exercise->markCells(marks, step.cell ? std::optional(QPoint(step.cell->col, step.cell->row)) : std::nullopt);
        m_marking = true;
    }
}

bool PictureWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::LayoutRequest)
        fitContents();
    return QWidget::eventFilter(watched, event);
}

void PictureWindow::fitContents()
{
    contentLayout()->activate();
    m_scroll->updateGeometry();
    layout()->activate();
    m_scroll->fit();
}

void PictureWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_playerInput)
        showStep(m_player->position());
}

void PictureWindow::savePicture()
{
    savePictureAs(*m_view, m_saveDialog, this);
}

// The grid's marks belong to the window: they go with it and come back. The
// step stays where it was while the grid does not change.
void PictureWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    showStep(m_player->position());
}

void PictureWindow::hideEvent(QHideEvent *event)
{
    m_player->pause();
    unmarkGrid();
    savePlace();
    QWidget::hideEvent(event);
}

void PictureWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitFrame();
    setNarrow(width() < kNarrowBelow);
    // Narrower than the window goes by itself only where placement gave
    // it less room (a large size on a small screen).
    if (m_player->isCompact() != (width() < kMinimumWidth))
        setCompact(width() < kMinimumWidth);
}

// The player's buttons in two rows, and "Salvare imagine..." under the other
// two buttons.
void PictureWindow::setCompact(bool compact)
{
    m_player->setCompact(compact);
    m_buttons->removeWidget(m_save);
    m_lastButtons->removeWidget(m_save);
    (compact ? m_lastButtons : m_buttons)->addWidget(m_save);
    fitContents();
}

// The same widgets in either arrangement, so what the student typed and the
// step shown stay as they are.
void PictureWindow::setNarrow(bool narrow)
{
    if (narrow == m_narrow)
        return;
    m_narrow = narrow;
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    QWidget *focus = QApplication::focusWidget();
    if (narrow) {
        m_column->removeWidget(m_pseudocode);
        m_column->removeWidget(m_practice);
        // The tab names the box and frames it: no title or frame again.
        for (QGroupBox *box : {static_cast<QGroupBox *>(m_pseudocode), static_cast<QGroupBox *>(m_practice)}) {
            box->setTitle(QString());
            box->setFlat(true);
        }
        m_tabs->addTab(m_pseudocode, tr("&Pseudocod"));
        m_practicePage->setWidget(m_practice);
        m_tabs->addTab(m_practicePage, tr("&Verificare"));
        m_column->addWidget(m_tabs);
        m_tabs->show();
        m_practiceColumn->setMinimumWidth(0);
        m_body->setDirection(QBoxLayout::TopToBottom);
        // The picture keeps three quarters of the height: on a 768 px
        // screen that holds each lab's example whole at a legible size.
        m_body->setStretchFactor(m_practiceColumn, 1);
        m_body->setStretchFactor(m_view, 3);
    } else {
        m_tabs->clear();
        m_column->removeWidget(m_tabs);
        m_tabs->hide();
        m_practicePage->takeWidget();
        m_practicePage->hide();
        m_pseudocode->setTitle(tr("Pseudocod"));
        m_practice->setTitle(tr("Verificare"));
        m_pseudocode->setFlat(false);
        m_practice->setFlat(false);
        m_column->addWidget(m_pseudocode, 1);
        m_column->addWidget(m_practice);
        m_pseudocode->show();
        m_practice->show();
        m_practiceColumn->setMinimumWidth(330);
        m_body->setDirection(QBoxLayout::LeftToRight);
        m_body->setStretchFactor(m_practiceColumn, 0);
        m_body->setStretchFactor(m_view, 1);
    }
    m_player->setNarrow(narrow);
    orderTabs();
    if (hadFocus && focus && focus->isVisibleTo(this))
        focus->setFocus();
    // Now, not at the next pass of the event loop: the resize that brought
    // this laid the window out the other way.
    fitContents();
}

// The report stands above the picture (it draws one): the window only asks.
void PictureWindow::makeReport()
{
    emit reportRequested(m_exercise);
}

// The steps of the run that the player shows.
void PictureWindow::exportSteps()
{
    if (!m_exercise || !exercise::kindOf(m_exercise->lab()).hasSteps())
        return;
    m_player->pause();
    m_stepExporter.run(playedInput(*m_exercise, m_exercise->input()), this);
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
