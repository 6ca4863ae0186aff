#pragma once

#include "adjlist/ListGrid.h"
#include "adjlist/Prediction.h"
#include "picture/Picture.h"
#include "picture/TextLine.h"
#include "spanning/SpanningSteps.h"
#include "traversal/TraversalSteps.h"

#include <QList>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

class QBoxLayout;
class QHBoxLayout;
class QPushButton;
class QSlider;

namespace picture {

// What the player shows at one position, the same for the three labs: the
// marks to put on the picture and the grid, and the texts under the picture.
struct PlayerStep {
    int vertex = -1; // the vertex (its number) to highlight, -1 for none
    std::optional<adjlist::Arc> arc;
    std::optional<adjlist::CellPos> cell; // the cell the step reads
    QStringList strip;                    // 1 to 3 lines: "Stiva: ...", the vertex read and the queue, the levels
    QString order;                        // "Ordinea: ..." or "Celule golite: ..."
    QList<adjlist::CellPos> emptied;      // lab 4: flagged, never emptied
    QList<adjlist::Arc> removed;          // lab 4: the arcs of those cells
    // The algorithm's state on the picture: the vertices visited (labs 2, 3)
    // or reached (lab 4), those waiting in the stack, the queue or the next
    // level, and lab 4's tree edges found so far. With `tree`, the kept and
    // removed edges are the run's own, in place of a tree the picture shows.
    QList<int> visited;
    QList<int> waiting;
    QList<adjlist::Arc> kept;
    bool tree = false;
    QList<LegendEntry> legend; // what the lab calls the marks
    QString narration;
    QString closing; // the last step only: how the run ended
    int line = -1;   // the pseudocode line the step executes; -1 on step 0
    bool operator==(const PlayerStep &) const = default;
};

// A run for the player: how many steps it has, and each one made when shown,
// so a long run costs nothing per step until the student gets there.
struct PlayerRun {
    int count = 0;
    std::function<PlayerStep(int)> stepAt;
    // The algorithm's lines that PlayerStep::line points into.
    QStringList pseudocode;
};

// Lets `button` go as narrow as the widest of `texts` where its row is short
// of room (the style's least width is more); given room it keeps the
// style's width.
void fitToText(QPushButton *button, const QStringList &texts);

// One step per frame of the model, frame 0 first.
PlayerRun playerRun(const traversal::Frames &frames);
PlayerRun playerRun(const spanning::Frames &frames);

// The controls and texts under the picture: steps through a precomputed run,
// so that any move is an index move; says which step to show by `stepShown`.
// Its lines keep their height from step to step (they elide what does not
// fit), so the buttons stay where the student clicks while it plays.
class StepPlayer : public QWidget {
    Q_OBJECT
public:
    explicit StepPlayer(QWidget *parent = nullptr);

    // A new run: starts over at step 0, with `note` before its narration
    // (e.g. that the graph changed).
    void setRun(const PlayerRun &run, const QString &note = {});
    int stepCount() const { return m_run.count; }
    PlayerStep stepAt(int position) const;
    int position() const { return m_position; }
    // The step shown.
    const PlayerStep &step() const { return m_step; }
    bool isPlaying() const { return m_timer.isActive(); }

    // Shows the step at `position` (kept within the run), stopping play.
    void jumpTo(int position);
    void toStart();
    void back();
    void forward();
    void toEnd();
    void togglePlay();
    // Stops playing, on the step shown.
    void pause() { stopPlaying(); }

    QPushButton *startButton() const { return m_start; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *forwardButton() const { return m_forward; }
    QPushButton *endButton() const { return m_end; }
    QPushButton *playButton() const { return m_play; }
    QSlider *speedSlider() const { return m_speed; }
    // The strip's lines ("Stiva: ..." or the levels), one row each.
    TextLine *stripLine() const { return m_strip; }
    TextLine *orderLine() const { return m_order; }
    TextLine *narrationLine() const { return m_narration; }
    // Empty but for the last step; its room is kept on every step.
    TextLine *closingLine() const { return m_closing; }

    // A narrow window: the speed goes under the buttons, the closing line
    // wraps into two rows.
    void setNarrow(bool narrow);
    bool isNarrow() const { return m_narrow; }
    // Less room than the five buttons take in a row (a large size on a
    // small screen): the last two go under the first three, the speed
    // beside them.
    void setCompact(bool compact);
    bool isCompact() const { return m_compact; }

signals:
    void stepShown(int position);
    void playingChanged(bool playing);

private:
    void createControls();
    void createTimer();
    void show(int position);
    void stopPlaying();
    void speedChanged(int value);
    void arrange();

    PlayerRun m_run;
    int m_position = 0;
    PlayerStep m_step;
    QString m_note; // said on step 0 of the run it came with
    QPushButton *m_start, *m_back, *m_forward, *m_end, *m_play;
    QSlider *m_speed;
    QWidget *m_speedBox;
    QHBoxLayout *m_buttons;
    QHBoxLayout *m_secondRow; // empty unless compact
    QBoxLayout *m_layout;
    TextLine *m_strip, *m_order, *m_narration, *m_closing;
    QTimer m_timer;
    bool m_narrow = false;
    bool m_compact = false;
};

} // namespace picture
