#pragma once

#include "platform/FirstNeed.h"
#include "platform/StringGridModel.h"

#include <QColor>
#include <QHash>
#include <QPoint>
#include <QTableView>
#include <functional>

namespace platform {

// A table view over a StringGridModel. Every typed character passes the
// key-press hook first, which may discard it by setting it to the null
// character; the text being typed is in the cell while it is typed. Text an
// input method commits passes the hook too; a character typed with Alt or
// Meta is discarded. Escape in a cell's editor puts back the text the cell
// had when the editor opened and closes it. Fixed cells are drawn as grey
// labels. While the grid or its cell's editor has the keyboard focus, its
// border is drawn in the focus colour.
class TStringGrid : public QTableView {
    Q_OBJECT
public:
    using KeyPressHook = std::function<void(QObject *sender, QChar &key)>;

    explicit TStringGrid(QWidget *parent = nullptr);

    StringGridModel *gridModel() const { return m_model; }
    const QString &cell(int col, int row) const { return m_model->cell(col, row); }
    void setCell(int col, int row, const QString &text) { m_model->setCell(col, row, text); }
    int colCount() const { return m_model->colCount(); }
    int rowCount() const { return m_model->rowCount(); }
    void setColCount(int count) { m_model->setColCount(count); }
    void setRowCount(int count) { m_model->setRowCount(count); }
    void setFixedCols(int count);
    void setFixedRows(int count);

    // Cell sizes without the one-pixel grid line that follows each cell.
    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);
    void setColor(const QColor &color);

    // Cells drawn on a background of their own colour, their text untouched:
    // the step player's marks. A marked cell that is selected gets a frame of
    // its colour over the selection, so the mark still shows. `shown`, a cell
    // of the grid, is scrolled into view; (-1, -1) scrolls nothing. None by
    // default.
    void setCellMarks(const QHash<QPoint, QColor> &marks, QPoint shown = QPoint(-1, -1));
    QColor cellMark(int col, int row) const { return m_marks.value(QPoint(col, row)); }

    void setOnKeyPress(KeyPressHook hook) { m_keyPress = std::move(hook); }
    // True when the key event types a character that the hook discards.
    bool discardsKey(QKeyEvent *event);
    // Empties the text an input method commits when the hook discards any of
    // it; true when it did.
    bool filterCommit(QInputMethodEvent *event);

signals:
    // A cell editor opened on a cell, before it shows or takes any key; and
    // the same editor about to go, however its editing ended.
    void editorOpened(QWidget *editor, int col, int row);
    void editorClosing(QWidget *editor);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool passesHook(QChar c);
    bool holdsFocus() const;
    void paintFocusFrame();
    void ensureCurrentCell();
    void moveToFirstCell();

    StringGridModel *m_model;
    KeyPressHook m_keyPress;
    QHash<QPoint, QColor> m_marks; // (col, row)
};

// A grid that its window builds when it is first needed.
using LazyGrid = FirstNeed<TStringGrid>;

} // namespace platform
