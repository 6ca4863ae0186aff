#pragma once

#include "adjlist/ListGrid.h"
#include "exercise/Exercise.h"
#include "exercise/ExerciseRun.h"
#include "platform/DigitKeys.h"
#include "platform/Forms.h"
#include "platform/GridHistory.h"
#include "platform/StringGrid.h"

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

    // The window's controls, all built when it first comes to the front or
    // anything asks for one of them: a lab behind lab 1 costs nothing at start.
    template <class T> using Control = platform::FirstNeed<T>;
    Control<QLabel> Label3{contents()};
    Control<QFrame> Bevel1{contents()};
    Control<QLabel> Label1{contents()}, Label2{contents()};
    Control<QFrame> Bevel2{contents()};
    Control<QPushButton> btnData{contents()}, btnRez{contents()}, btnClear{contents()};
    Control<QFrame> Bevel5{contents()};
    platform::LazyGrid StrGrid1{contents()};
    Control<QFrame> Panel3{contents()};
    Control<QLabel> Label7{contents()}, Label8{contents()}, Label6{contents()}, Label13{contents()},
        Label12{contents()}, Label9{contents()};
    // The grid's changes, to undo and redo.
    platform::GridHistory *History;

    void btnDataClick();
    void btnClearClick();
    void btnRezClick();
    void StrGrid1KeyPress(QObject *sender, QChar &key);

    void buildForFront() override { createContents(); }
    // The grid's cells and whether "Introducere date" uncovered it; a window
    // not built yet holds the cells it is built with under its title panel,
    // so reading them builds nothing.
    platform::CellGrid listCells() const;
    bool entered() const;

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
    std::function<void()> contents()
    {
        return [this] { createContents(); };
    }
    void createContents();
    void createLeftColumn();
    void createGrid();
    void createTitlePanel();
    void createHistory();
    void setTabOrder();
    void connectHandlers();

    bool m_built = false;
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
