/*
 * Turns the frames of a graph walk or of a spanning tree search into a common run of steps, and
 * plays such a run in a widget with buttons, a speed slider and lines of text. A run is a count, a
 * function that makes step i on request and the pseudocode, so the widget needs to know nothing of
 * the algorithm behind it. The buttons, jumpTo, setRun and the timer all move through show(),
 * which stores the position, fills the texts and then emits stepShown. Moves by hand stop the
 * timer first, and setRun keeps the count at least 1, so the last position, count - 1, is always
 * valid.
 */
#include "picture/StepPlayer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

namespace picture {

namespace {
using Mark = LegendEntry::Mark;

// One mark, Waiting, serves both walks; only its name changes between stack and queue.
QList<LegendEntry> walkLegend(traversal::Walk walk)
{
    return {{Mark::Visited, QCoreApplication::translate("picture::StepPlayer", "vizitat")},
            {Mark::Waiting, walk == traversal::Walk::DepthFirst
                                ? QCoreApplication::translate("picture::StepPlayer", "in stiva")
                                : QCoreApplication::translate("picture::StepPlayer", "in coada")},
            {Mark::Current, QCoreApplication::translate("picture::StepPlayer", "curent")}};
}

QList<LegendEntry> treeLegend()
{
    return {{Mark::Visited, QCoreApplication::translate("picture::StepPlayer", "atins")},
            {Mark::Waiting, QCoreApplication::translate("picture::StepPlayer", "nivelul urmator")},
            {Mark::Current, QCoreApplication::translate("picture::StepPlayer", "curent")},
            {Mark::Kept, QCoreApplication::translate("picture::StepPlayer", "in arbore")},
            {Mark::Removed, QCoreApplication::translate("picture::StepPlayer", "golita")}};
}
} // namespace

// The function holds its own copies of the frames and the legend, so the run can outlive the
// argument. The legend is made once here, not once per step.
PlayerRun playerRun(const traversal::Frames &frames)
{
    return {int(frames.size()),
            [frames, legend = walkLegend(frames.walk())](int i) {
                const traversal::Frame f = frames.at(i);
                const bool depthFirst = frames.walk() == traversal::Walk::DepthFirst;
                PlayerStep s;
                s.vertex = f.vertex;
                s.arc = f.arc;
                s.cell = f.cell;
                // Only a walk that is not depth first has the line for the current vertex, so its
                // strip has two entries and a depth-first one has one; setRun sizes the strip's
                // rows from this.
                if (!depthFirst)
                    s.strip << traversal::currentLine(f);
                s.strip << traversal::stripLine(f, frames.walk());
                s.order = traversal::orderLine(f);
                s.visited = f.visited;
                s.waiting = depthFirst ? f.stack : f.queue();
                s.legend = legend;
                s.narration = f.narration;
                s.closing = f.closing;
                s.line = f.line;
                return s;
            },
            traversal::pseudocode(frames.walk())};
}

// Fills the same step fields from the tree search: the strip takes the current and the next level,
// the order line takes the emptied cells, and the vertices of the next level count as waiting.
PlayerRun playerRun(const spanning::Frames &frames)
{
    return {int(frames.size()),
            [frames, legend = treeLegend()](int i) {
                const spanning::Frame f = frames.at(i);
                PlayerStep s;
                s.vertex = f.vertex;
                s.arc = f.arc;
                s.cell = f.cell;
                s.strip << spanning::currentLevelLine(f) << spanning::nextLevelLine(f);
                s.order = spanning::emptiedLine(f);
                s.emptied = f.emptied;
                s.removed = f.removed;
                s.visited = f.reached;
                s.waiting = f.next;
                s.kept = f.kept;
                // Tells markedPicture to redraw the edges from kept and removed; it does so only
                // for steps whose line is 0 or more.
                s.tree = true;
                s.legend = legend;
                s.narration = f.narration;
                s.closing = f.closing;
                s.line = f.line;
                return s;
            },
            spanning::pseudocode()};
}

namespace {
// Pauses between steps in milliseconds, so the fastest speed is the smallest number.
constexpr int kFastestMs = 100;
constexpr int kSlowestMs = 1500;
constexpr int kDefaultMs = 600;

QPushButton *playerButton(const QString &text, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(text);
    // In a QDialog push buttons are auto-default, and Enter could then press one of these instead
    // of the dialog's own default button.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Lowers the button's least width to its widest text plus margins and one space, but not above the
// style's size hint. With a text of 40, margins of 10 and a space of 4 the result is 54 under a
// hint of 75, and 50 under a hint of 50.
void fitToText(QPushButton *button, const QStringList &texts)
{
    const QFontMetrics metrics = button->fontMetrics();
    int widest = 0;
    for (const QString &text : texts)
        widest = qMax(widest, metrics.size(Qt::TextShowMnemonic, text).width());
    // The style's own margins around the text, as in its size hint.
    const QStyle *style = button->style();
    const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                        2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    button->setMinimumWidth(qMin(button->sizeHint().width(), widest + margins + metrics.horizontalAdvance(u' ')));
}

// The order matters: createTimer reads the slider made by createControls, and setRun stops the
// timer and writes into the text lines.
StepPlayer::StepPlayer(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Player"));
    setAccessibleName(tr("Pas cu pas"));
    createControls();
    createTimer();
    setRun({});
}

void StepPlayer::createControls()
{
    m_start = playerButton(tr("Inceput"), "btnInceput", this);
    m_back = playerButton(tr("Pas inapoi"), "btnInapoi", this);
    m_forward = playerButton(tr("Pas inainte"), "btnInainte", this);
    m_end = playerButton(tr("Sfirsit"), "btnSfirsit", this);
    m_play = playerButton(tr("Porneste"), "btnPorneste", this);
    connect(m_start, &QPushButton::clicked, this, &StepPlayer::toStart);
    connect(m_back, &QPushButton::clicked, this, &StepPlayer::back);
    connect(m_forward, &QPushButton::clicked, this, &StepPlayer::forward);
    connect(m_end, &QPushButton::clicked, this, &StepPlayer::toEnd);
    connect(m_play, &QPushButton::clicked, this, &StepPlayer::togglePlay);

    m_speedBox = new QWidget(this);
    auto *speedLabel = new QLabel(tr("Viteza"), m_speedBox);
    m_speed = new QSlider(Qt::Horizontal, m_speedBox);
    m_speed->setObjectName(QStringLiteral("slViteza"));
    m_speed->setAccessibleName(tr("Viteza"));
    speedLabel->setBuddy(m_speed);
    // The value is the pause between steps: to the right is faster.
    m_speed->setRange(kFastestMs, kSlowestMs);
    m_speed->setSingleStep(100);
    m_speed->setPageStep(300);
    // Puts the smallest pause at the right end. The inverted controls go with it: Page Up and the
    // wheel turned up then shorten the pause, so they also mean faster.
    m_speed->setInvertedAppearance(true);
    m_speed->setInvertedControls(true);
    m_speed->setValue(kDefaultMs);
    // Connected after the first setValue, so the starting pause reaches the timer through
    // createTimer and not through this signal.
    connect(m_speed, &QSlider::valueChanged, this, &StepPlayer::speedChanged);

    auto *speedRow = new QHBoxLayout(m_speedBox);
    speedRow->setContentsMargins(0, 0, 0, 0);
    speedRow->addWidget(speedLabel);
    speedRow->addWidget(m_speed, 1);

    using Fit = TextLine::Fit;
    m_strip = new TextLine(tr("Banda"), Fit::KeepCaption, 1, this);
    m_strip->setObjectName(QStringLiteral("lbBanda"));
    m_order = new TextLine(tr("Ordinea"), Fit::KeepCaption, 1, this);
    m_order->setObjectName(QStringLiteral("lbOrdinea"));
    m_narration = new TextLine(tr("Explicatia pasului"), Fit::Wrap, 2, this);
    m_narration->setObjectName(QStringLiteral("lbExplicatie"));
    m_closing = new TextLine(tr("Incheiere"), Fit::Wrap, 1, this);
    m_closing->setObjectName(QStringLiteral("lbIncheiere"));

    m_buttons = new QHBoxLayout;
    for (QPushButton *b : {m_start, m_back, m_forward, m_end, m_play})
        m_buttons->addWidget(b);
    m_buttons->addWidget(m_speedBox, 1);
    // Empty until arrange() fills it for the compact form, but added at once, so that it holds
    // place 1 in the column and the speed box can go in at place 2.
    m_secondRow = new QHBoxLayout;
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addLayout(m_buttons);
    m_layout->addLayout(m_secondRow);
    for (TextLine *line : {m_strip, m_order, m_narration, m_closing})
        m_layout->addWidget(line);
    // Where room is short a button may go as narrow as its text, not the
    // style's wider least; with room it keeps the style's width.
    for (QPushButton *b : {m_start, m_back, m_forward, m_end, m_play})
        fitToText(b, {b->text()});
    // This button switches between two texts, so its least width must hold the longer one; this
    // replaces the width set in the loop.
    fitToText(m_play, {tr("Porneste"), tr("Pauza")});
}

void StepPlayer::setNarrow(bool narrow)
{
    if (narrow == m_narrow)
        return;
    m_narrow = narrow;
    arrange();
}

void StepPlayer::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    arrange();
}

// Wide: the buttons and the speed in one row. Narrow: the speed under the
// buttons. Compact: three buttons, then two and the speed.
void StepPlayer::arrange()
{
    // Taken out of every layout that may hold them, since the previous form is not known here;
    // removing a widget from a layout that lacks it does nothing. Adding them back in a fixed
    // order keeps the end button before the play button.
    for (QWidget *w : {static_cast<QWidget *>(m_end), static_cast<QWidget *>(m_play), m_speedBox}) {
        m_buttons->removeWidget(w);
        m_secondRow->removeWidget(w);
        m_layout->removeWidget(w);
    }
    QHBoxLayout *last = m_compact ? m_secondRow : m_buttons;
    last->addWidget(m_end);
    last->addWidget(m_play);
    // Compact wins over narrow: with both set, the speed stays in the second row beside the two
    // buttons.
    if (m_compact || !m_narrow)
        last->addWidget(m_speedBox, 1);
    else
        m_layout->insertWidget(2, m_speedBox);
    m_closing->setRows(m_narrow ? 2 : 1);
    // Applies the new arrangement now instead of waiting for the next layout event.
    m_layout->activate();
}

void StepPlayer::createTimer()
{
    m_timer.setInterval(m_speed->value());
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Covers play started on the last step: in a run of one step togglePlay shows step 0 and
        // starts the timer, and the first tick ends here.
        if (m_position + 1 >= m_run.count)
            stopPlaying();
        else
            show(m_position + 1);
        // Stops as soon as the last step is shown, without one more pause. With 3 steps, a tick at
        // position 1 shows 2, and 2 + 1 >= 3 turns the button back to "Porneste".
        if (m_position + 1 >= m_run.count)
            stopPlaying();
    });
}

void StepPlayer::speedChanged(int value)
{
    // On a running timer QTimer restarts the wait, so the new pause counts from this moment.
    m_timer.setInterval(value);
}

void StepPlayer::setRun(const PlayerRun &run, const QString &note)
{
    stopPlaying();
    // No run still shows one empty step.
    m_run = run.count > 0 && run.stepAt ? run : PlayerRun{1, [](int) { return PlayerStep{}; }, {}};
    // Set before show(0) below, which puts the note in front of the first step's sentence.
    m_note = note;
    // The strip keeps one row for each of its lines from the first step to
    // the last.
    m_strip->setRows(qMax(m_run.stepAt(0).strip.size(), m_run.stepAt(m_run.count - 1).strip.size()));
    show(0);
}

// Gives a step without moving the player. Positions are clamped: in a run of 40, -1 gives step 0
// and 99 gives step 39.
PlayerStep StepPlayer::stepAt(int position) const
{
    return m_run.stepAt(qBound(0, position, m_run.count - 1));
}

void StepPlayer::jumpTo(int position)
{
    stopPlaying();
    // Clamped here although stepAt clamps too, because show() stores the position as it gets it.
    show(qBound(0, position, m_run.count - 1));
}

void StepPlayer::toStart()
{
    stopPlaying();
    show(0);
}

void StepPlayer::back()
{
    stopPlaying();
    // At step 0 this shows step 0 again, and stepShown is still emitted.
    show(qMax(0, m_position - 1));
}

void StepPlayer::forward()
{
    stopPlaying();
    show(qMin(m_run.count - 1, m_position + 1));
}

void StepPlayer::toEnd()
{
    stopPlaying();
    show(m_run.count - 1);
}

void StepPlayer::togglePlay()
{
    if (m_timer.isActive()) {
        stopPlaying();
        return;
    }
    if (m_position + 1 >= m_run.count)
        show(0); // played to the end: play again from the start
    // The step on screen keeps its full pause before the first tick moves on.
    m_timer.start();
    m_play->setText(tr("Pauza"));
    m_play->setAccessibleName(m_play->text());
    emit playingChanged(true);
}

void StepPlayer::stopPlaying()
{
    // Read before the stop, so that playingChanged(false) is sent only when playing really ends;
    // the moves by hand call this whether or not the timer runs.
    const bool wasPlaying = m_timer.isActive();
    m_timer.stop();
    m_play->setText(tr("Porneste"));
    m_play->setAccessibleName(m_play->text());
    if (wasPlaying)
        emit playingChanged(false);
}

// Expects a position from 0 to count - 1, which the callers ensure; m_position and the buttons'
// states use it unclamped.
void StepPlayer::show(int position)
{
    m_position = position;
    m_step = stepAt(position);
    const PlayerStep &s = m_step;
    // setRun measured only the first and last steps, so a longer strip in between adds rows here.
    // They are not taken back during the run, so the texts below do not jump.
    if (s.strip.size() > m_strip->rows())
        m_strip->setRows(int(s.strip.size()));
    m_strip->setText(s.strip.join(u'\n'));
    m_order->setText(s.order);
    QString narration = s.narration;
    if (position == 0 && !m_note.isEmpty())
        narration = m_note + u' ' + narration;
    m_closing->setText(s.closing);
    // In a run of one step all four move buttons are off. The play button stays on, since at the
    // end it starts again from step 0.
    m_start->setEnabled(position > 0);
    m_back->setEnabled(position > 0);
    m_forward->setEnabled(position + 1 < m_run.count);
    m_end->setEnabled(position + 1 < m_run.count);
    // A screen reader says the new sentence, and the pseudocode line that
    // the step executes, as the step changes; the description is the
    // sentence as shown.
    QString spoken = narration;
    // A line of -1 or one past the pseudocode adds nothing to the speech. simplified() drops the
    // indentation, which only matters to the eye.
    if (s.line >= 0 && s.line < m_run.pseudocode.size())
        spoken += tr(" Pseudocod: ") + m_run.pseudocode.at(s.line).simplified();
    m_narration->setText(narration, spoken);
    // Sent last, so a listener that asks the player for its state finds the new step already in
    // place.
    emit stepShown(position);
}

} // namespace picture
