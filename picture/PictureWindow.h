#pragma once

#include "exercise/Exercise.h"
#include "picture/LabPictures.h"
#include "picture/Practice.h"
#include "picture/StepExportDialog.h"
#include "platform/Dialogs.h"

#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>
#include <optional>

class QBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace picture {

class TextLine;
class GraphView;
class StepPlayer;
class PseudocodePanel;
class PracticeBox;

// "Desenul grafului": a top-level window that draws the graph of the exercise
// window in front, live as the student types, with the result of the last
// "Afisare rezultat  " on it until the grid changes.
// Needs what its contents need, but no more than the room it is given: there
// it scrolls.
class FittingScroll : public QScrollArea {
public:
    explicit FittingScroll(QWidget *parent);
    QSize minimumSizeHint() const override;
    void setRoom(const QSize &room);
    // The contents as large as the view, and never below their minimum.
    void fit();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QSize m_room{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};

class PictureWindow : public QWidget {
    Q_OBJECT
public:
    // Below this width the pseudocode and the checks fold into tabs under
    // the picture.
    static constexpr int kNarrowBelow = 720;
    // The narrowest the window goes: the player's buttons in one row.
    static constexpr int kMinimumWidth = 460;

    explicit PictureWindow(QWidget *parent = nullptr);
    ~PictureWindow() override;

    // The exercise whose graph to draw (lab 1 to 4), or none.
    void setExercise(exercise::Exercise *exercise);
    exercise::Exercise *exercise() const { return m_exercise; }

    GraphView *view() const { return m_view; }
    TextLine *statusLine() const { return m_status; }
    QPushButton *saveButton() const { return m_save; }
    // Labs 2 to 4: steps through the algorithm on the grid as it stands.
    StepPlayer *player() const { return m_player; }
    // Labs 2 to 4: the pseudocode in step with the player, and the checks of
    // the student's predictions.
    PseudocodePanel *pseudocode() const { return m_pseudocode; }
    PracticeBox *practice() const { return m_practice; }
    QPushButton *reportButton() const { return m_report; }
    // Labs 2 to 4: "Export pasi...", every step of the run as slides or an
    // animation.
    QPushButton *exportStepsButton() const { return m_exportSteps; }
    StepExporter &stepExporter() { return m_stepExporter; }
    // The tabs that hold the pseudocode and the checks in a narrow window;
    // hidden in a wide one, where they stand beside the picture.
    QTabWidget *practiceTabs() const { return m_tabs; }
    bool isNarrow() const { return m_narrow; }

    // The client size the window would like when given `width` or less on
    // a screen: taller when narrow, for the tabs under the picture.
    static QSize preferredSize(int width);
    // The contents' layout: what the window needs to show them unscrolled.
    QLayout *contentLayout() const;
    // Where the student last moved or resized the window (its frame's
    // top-left corner and its size), in this run or an earlier one, when
    // that place lies on a screen now.
    static std::optional<QRect> savedPlace();
    // Puts the window where the program chooses: a place that the student
    // gives it afterwards is the one remembered.
    void placeAt(const QPoint &frameTopLeft, const QSize &size);
    // What is drawn now; built at once when a change is still waiting.
    const LabPicture &current();

    // Draws again from the exercise at once, without waiting for the typing
    // to pause.
    void refresh();

signals:
    // "Raport..." was pressed for the exercise shown.
    void reportRequested(exercise::Exercise *exercise);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    // A new look paints the step's marks, here and in the grid, in its colours.
    void changeEvent(QEvent *event) override;
    // The window grows with its contents at once, as a plain layout does.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createUndoKeys();
    void setNarrow(bool narrow);
    void setCompact(bool compact);
    void orderTabs();
    void fitContents();
    void savePlace();
    void fitFrame();
    void gridChanged();
    void resultShown();
    void rebuild();
    void savePicture();
    void createPlayer();
    void updatePlayer(const exercise::Input &input);
    void unmarkGrid();
    void showStep(int position);
    void checkResult(const QString &answer);
    void checkNext(const QString &answer);
    void record(const QString &question, const QString &answer, const adjlist::Verdict &verdict);
    void makeReport();
    void exportSteps();

    QPointer<exercise::Exercise> m_exercise;
    GraphView *m_view;
    TextLine *m_status;
    QPushButton *m_save;
    StepPlayer *m_player;
    PseudocodePanel *m_pseudocode;
    PracticeBox *m_practice;
    QWidget *m_practiceColumn;
    QBoxLayout *m_body;
    // The buttons under the player; the last one goes in a row of its own
    // where the room is short.
    QBoxLayout *m_buttons;
    QBoxLayout *m_lastButtons;
    // Everything in the window, in a scroll area that shows its bars only
    // where a small screen gives the window less than its contents need.
    QWidget *m_content;
    FittingScroll *m_scroll;
    QBoxLayout *m_column;
    QTabWidget *m_tabs;
    // The checks' tab: it scrolls, so that the picture keeps the height.
    QScrollArea *m_practicePage;
    bool m_narrow = false;
    // Where the program last put the window, frame corner and size.
    QRect m_placed;
    // Placed by the program and not yet framed by a window manager: its frame
    // may be larger than the main window's that placement went by.
    bool m_framePending = false;
    // Looks for that frame after placement, every kFrameWatchMs, kFrameLooks times at most.
    static constexpr int kFrameWatchMs = 100;
    static constexpr int kFrameLooks = 30;
    QTimer m_frameWatch;
    int m_frameLooks = 0;
    // The run the player steps through and the checks answer from.
    LabRun m_run;
    // The input of the run the player shows, to tell a new input from a
    // rebuild of the same one.
    std::optional<platform::CellGrid> m_playerInput;
    // The player's marks stand in the exercise's grid.
    bool m_marking = false;
    QPushButton *m_report;
    QPushButton *m_exportSteps;
    StepExporter m_stepExporter;
    // Typing never waits for a layout: the picture follows when it pauses.
    QTimer m_debounce;
    LabPicture m_current;
    platform::SaveDialog m_saveDialog;
    QList<QMetaObject::Connection> m_connections;
};

} // namespace picture
