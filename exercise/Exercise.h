#pragma once

#include "exercise/ExerciseRun.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPoint>
#include <optional>

namespace platform {
class GridHistory;
class TForm;
} // namespace platform

// The one seam between an exercise window and everything that looks at it
// (the picture, the step player, the report, files, sheets, slides). The
// windows keep their controls to themselves; the rest of the program sees
// an exercise only through this.
namespace exercise {

// A read-only view of one exercise window, with one way to put an input back.
class Exercise : public QObject {
    Q_OBJECT
public:
    Exercise(Lab lab, platform::TForm *window);

    // The exercise of a lab window; null for any other widget.
    static Exercise *of(const QObject *window);

    Lab lab() const { return m_lab; }
    platform::TForm *window() const;

    // "Lucrarea de laborator Nr.2" and "Algoritmul de cautare in adancime".
    QString title() const { return headingOf(m_lab).title; }
    QString theme() const { return headingOf(m_lab).theme(); }

    virtual Input input() const = 0;
    // The title panel is gone: there is an input to look at.
    bool hasInput() const { return input().entered; }

    // The run whose outcome the windows show now: after "Afisare rezultat  "
    // until the grid changes; none otherwise.
    virtual Run lastRun() const = 0;

    // Puts the input back, as one step of the window's undo history. The
    // input must be of this lab.
    virtual void setInput(const Input &input) = 0;

    // The window's undo history, for the keys of other windows.
    virtual platform::GridHistory *history() const = 0;

    // Labs 2 to 4: cells of the list grid drawn on a colour of their own,
    // `focus` scrolled into view; an empty set takes every mark away.
    virtual void markCells(const QHash<QPoint, QColor> &marks, std::optional<QPoint> focus);

signals:
    // Anything that input() returns has changed (a cell, the title panel,
    // lab 1's choices and counts, the grid on view).
    void inputChanged();
    // The lab's button has applied its run; lastRun() holds it.
    void runApplied();

protected:
    // A widget shown or hidden changes the input (the title panel, the grid
    // on view): inputChanged follows.
    void watchShowAndHide(QObject *widget);

private:
    Lab m_lab;
    QObject *m_showWatcher = nullptr;
};

} // namespace exercise
