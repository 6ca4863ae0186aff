#pragma once

#include "adjlist/ListGrid.h"
#include "exercise/Exercise.h"
#include "exercise/ExerciseRun.h"
#include "platform/digitkeys.h"
#include "platform/forms.h"
#include "platform/gridhistory.h"
#include "platform/stringgrid.h"

#include <QList>

namespace adjlist {

class AdjListExercise;

// What tells the three adjacency-list lab windows apart.
struct AdjListLabTexts {
    int number;             // 2, 3 or 4
    QString theme1;         // Label6
    QString theme2;         // Label13
    QString note;           // Label1
    QString trivialMessage; // shown by IsTrivialInput
    QList<ExampleCell> example;
};

// The window design that labs 2, 3 and 4 share: a left column with the lab's
// heading, a note and three buttons, and an adjacency-list grid on the right
// covered by a title panel until "Introducere date" is pressed.
class TAdjListLab : public platform::TForm {
    Q_OBJECT
public:
    // The grid's key filter reads `digitKeys` at every key.
    TAdjListLab(const AdjListLabTexts &texts, const platform::DigitSet &digitKeys, QWidget *parent = nullptr);

    QLabel *Label3;
    QFrame *Bevel1;
    QLabel *Label1, *Label2;
    QFrame *Bevel2;
    QPushButton *btnData, *btnRez, *btnClear;
    QFrame *Bevel5;
    // Built when the window first comes to the front or anything asks for it.
    platform::LazyGrid StrGrid1{[this] { createGrid(); }};
    QFrame *Panel3;
    QLabel *Label7, *Label8, *Label6, *Label13, *Label12, *Label9;
    // The grid's changes, to undo and redo.
    platform::GridHistory *History;

    void btnDataClick();
    void btnClearClick();
    void btnRezClick();
    void StrGrid1KeyPress(QObject *sender, QChar &key);

    void buildForFront() override { StrGrid1.get(); }
    // The grid's cells; a grid not built yet holds those it is built with, so
    // reading them builds nothing.
    platform::CellGrid listCells() const;

signals:
    // The algorithm ran to its end and its outcome stands in the windows.
    void algorithmApplied();

protected:
    // The lab's button has applied the run's outcome to the windows.
    void applied(const exercise::Run &run);

    // True, after showing the lab's message, when vertex 1 has no first
    // successor of at least 2. Lets a conversion error fly.
    bool IsTrivialInput();
    // btnRezClick from its third step on.
    virtual void RunAlgorithm() = 0;

private:
    void createLeftColumn();
    void createGrid();
    void createTitlePanel();
    void createHistory();
    void setTabOrder();
    void connectHandlers();

    AdjListLabTexts m_texts;
    const platform::DigitSet &m_digitKeys;
    AdjListExercise *m_exercise;
};

// Labs 2 to 4 as the rest of the program sees them: the list grid and
// whether it is uncovered, the last run, and the marks of the step player.
class AdjListExercise : public exercise::Exercise {
    Q_OBJECT
public:
    AdjListExercise(exercise::Lab lab, TAdjListLab *window);

    exercise::Input input() const override;
    exercise::Run lastRun() const override;
    void setInput(const exercise::Input &input) override;
    platform::GridHistory *history() const override;
    void markCells(const QHash<QPoint, QColor> &marks, std::optional<QPoint> focus) override;

    // The lab's button ran on the grid: its outcome stands in the windows.
    void setRun(const exercise::Run &run);

private:
    TAdjListLab *m_lab;
    exercise::Run m_run;
    exercise::Input m_coded; // the input that came with a code
};

} // namespace adjlist
