#pragma once

#include "platform/StringGrid.h"

#include <QDialog>
#include <QFrame>
#include <QToolButton>

namespace traversal {

struct Trace;

// The modal window that shows a traversal's visiting order in one row. Labs
// 2 and 3 share its one instance; it keeps the last row and caption.
class TfLab02rez : public QDialog {
    Q_OBJECT
public:
    explicit TfLab02rez(QWidget *parent = nullptr);

    // Built when the window is first shown or any of them is asked for.
    platform::LazyGrid StrGrid1{[this] { createContents(); }};
    platform::FirstNeed<QFrame> Bevel1{[this] { createContents(); }};
    platform::FirstNeed<QToolButton> sbClose{[this] { createContents(); }};

    void sbCloseClick();

    // The caller protocol of both traversals, in two halves. First the row
    // cleared and written as the trace leaves it, in one change, and the
    // walk's conversion error raised if it stopped on one; then the focus
    // back to the lab's grid, the caption, and the window shown modally.
    void writeOrder(const Trace &trace);
    void showFor(QWidget *labGrid, const QString &caption);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createContents();
    platform::TStringGrid *createGrid();
    void centreOnDesktop();
};

extern TfLab02rez *fLab02rez;

} // namespace traversal
