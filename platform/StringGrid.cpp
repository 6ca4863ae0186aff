#include "platform/StringGrid.h"

#include "platform/Palette.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QStyledItemDelegate>

namespace platform {

// ---- delegate ------------------------------------------------------------

namespace {

// A cell's editor, with the text that Escape puts back: the cell's when the
// editor opened, or when something other than the editor last wrote it.
class CellEditor : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    QString original;
};

// A frame in the mark's colour, edged in a darker shade so that it stands out
// on the selection's colour and in grey print alike.
void paintMarkFrame(QPainter *painter, const QRect &cell, const QColor &mark)
{
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(mark, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->drawRect(QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5));
    painter->setPen(QPen(mark.darker(220), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->drawRect(QRectF(cell).adjusted(3.5, 3.5, -3.5, -3.5));
    painter->restore();
}

class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(TStringGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        auto *editor = new CellEditor(parent);
        editor->original = index.data(Qt::EditRole).toString();
        editor->setFrame(false);
        // Handlers read what is on the screen: commit every keystroke.
        connect(editor, &QLineEdit::textEdited, this,
                [this, editor] { const_cast<GridDelegate *>(this)->commitData(editor); });
        Q_UNUSED(option);
        emit m_grid->editorOpened(editor, index.column(), index.row());
        return editor;
    }

    // The one way out for an editor: closed by a key, by a move to another
    // cell, by the focus leaving, or by its cell being removed.
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override
    {
        emit m_grid->editorClosing(editor);
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // The view refreshes an open editor whenever its cell changes, which the
    // editor's own commits do at every keystroke: keep the caret where it is.
    // Any other change (a handler, undo) is the text Escape comes back to.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *line = static_cast<CellEditor *>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (line->text() != text) {
            line->setText(text);
            line->original = text;
        }
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const QColor mark = m_grid->cellMark(index.column(), index.row());
        if (mark.isValid() && (option.state & QStyle::State_Selected))
            paintMarkFrame(painter, option.rect, mark);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            option->palette.setColor(group, QPalette::Highlight, colours().selection);
        if (m_grid->gridModel()->isFixed(index.column(), index.row())) {
            // Labels: grey, in normal text although they are not enabled.
            option->backgroundBrush = colours().fixedCell;
            option->state |= QStyle::State_Enabled;
        }
        const QColor mark = m_grid->cellMark(index.column(), index.row());
        if (mark.isValid())
            option->backgroundBrush = mark;
    }

    // Installed on the editor by the view; runs before the editor sees a key
    // or the text an input method commits.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = dynamic_cast<CellEditor *>(object);
        if (editor && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            cancel(editor);
            return true;
        }
        if (event->type() == QEvent::KeyPress && m_grid->discardsKey(static_cast<QKeyEvent *>(event)))
            return true;
        if (event->type() == QEvent::InputMethod)
            m_grid->filterCommit(static_cast<QInputMethodEvent *>(event));
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    // The cell gets its text back before the editor goes, so an undo history
    // sees an editing that changed nothing.
    void cancel(CellEditor *editor)
    {
        if (editor->text() != editor->original) {
            editor->setText(editor->original);
            emit commitData(editor);
        }
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

    TStringGrid *m_grid;
};

} // namespace

// ---- view ----------------------------------------------------------------

void TStringGrid::setCellMarks(const QHash<QPoint, QColor> &marks, QPoint shown)
{
    if (shown.x() >= 0 && shown.y() >= 0 && shown.x() < colCount() && shown.y() < rowCount())
        scrollTo(m_model->index(shown.y(), shown.x()));
    if (marks == m_marks)
        return;
    m_marks = marks;
    viewport()->update();
}

TStringGrid::TStringGrid(QWidget *parent) : QTableView(parent), m_model(new StringGridModel(5, 5, this))
{
    setModel(m_model);
    setItemDelegate(new GridDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The headers are hidden and their sections fixed, so a cell's text never
    // resizes one: spare them the notice of every cell change.
    disconnect(m_model, &QAbstractItemModel::dataChanged, horizontalHeader(), nullptr);
    disconnect(m_model, &QAbstractItemModel::dataChanged, verticalHeader(), nullptr);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // A two-pixel sunken border: the windows place their title panels over
    // the cells just inside it, and a thinner one left a row of cells showing.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setDefaultColWidth(64);
    setDefaultRowHeight(24);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        const auto mine = [this](QWidget *w) { return w && (w == this || isAncestorOf(w)); };
        if (mine(old) || mine(now))
            update();
    });
    connect(m_model, &QAbstractItemModel::modelReset, this, &TStringGrid::ensureCurrentCell);
    connect(m_model, &QAbstractItemModel::columnsRemoved, this, &TStringGrid::ensureCurrentCell);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &TStringGrid::ensureCurrentCell);
    connect(m_model, &QAbstractItemModel::columnsInserted, this, &TStringGrid::ensureCurrentCell);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TStringGrid::ensureCurrentCell);
}

void TStringGrid::setDefaultColWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(width + 1);
}

void TStringGrid::setDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height + 1);
}

void TStringGrid::setColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

namespace {

// Keys that move the caret or delete type no character, whatever text the
// window system sends with them (X11 sends U+007F with Delete).
bool isEditingKey(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

bool TStringGrid::passesHook(QChar c)
{
    QChar key = c;
    m_keyPress(this, key);
    return !key.isNull();
}

bool TStringGrid::discardsKey(QKeyEvent *event)
{
    const QString text = event->text();
    if (!m_keyPress || text.isEmpty() || isEditingKey(event))
        return false;
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    // Shortcuts (copy, paste, undo...) type no character. Ctrl together with
    // Alt is AltGr on some systems, which types letters.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier))
        return false;
    // With Alt or Meta held a key types nothing into a cell; backspace still
    // deletes.
    const bool altered = modifiers & (Qt::AltModifier | Qt::MetaModifier);
    for (QChar c : text) {
        if (altered && c != QChar(8))
            return true;
        if (!passesHook(c))
            return true;
    }
    return false;
}

bool TStringGrid::filterCommit(QInputMethodEvent *event)
{
    const QString text = event->commitString();
    if (!m_keyPress || text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!passesHook(c)) {
            // Drop the committed text only; the rest of the event (the
            // text being composed) stays as the input method sent it.
            event->setCommitString(QString());
            return true;
        }
    }
    return false;
}

void TStringGrid::keyPressEvent(QKeyEvent *event)
{
    if (discardsKey(event)) {
        event->accept();
        return;
    }
    if (isEditingKey(event) && !event->text().isEmpty()) {
        // Without its text, so that Delete does not start editing the cell
        // as a typed character would.
        QKeyEvent bare(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                       event->nativeVirtualKey(), event->nativeModifiers(), QString(), event->isAutoRepeat(),
                       quint16(event->count()), event->device());
        QTableView::keyPressEvent(&bare);
        event->setAccepted(bare.isAccepted());
        return;
    }
    QTableView::keyPressEvent(event);
}

void TStringGrid::inputMethodEvent(QInputMethodEvent *event)
{
    // A keystroke that an input method turned into text starts editing the
    // cell only when the filter lets that text in.
    if (filterCommit(event) && event->preeditString().isEmpty()) {
        event->accept();
        return;
    }
    QTableView::inputMethodEvent(event);
}

void TStringGrid::focusInEvent(QFocusEvent *event)
{
    ensureCurrentCell();
    QTableView::focusInEvent(event);
}

bool TStringGrid::holdsFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

// The grid's own paint event draws only its border (the cells are the
// viewport's): the focus frame goes over that border and hides no cell.
bool TStringGrid::event(QEvent *event)
{
    const bool handled = QTableView::event(event);
    if (event->type() == QEvent::Paint && holdsFocus())
        paintFocusFrame();
    return handled;
}

void TStringGrid::paintFocusFrame()
{
    const int width = frameWidth();
    if (width <= 0)
        return;
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours().focusFrame);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(width, width, -width, -width);
    painter.drawRect(QRect(outer.left(), outer.top(), outer.width(), width));
    painter.drawRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), width));
    painter.drawRect(QRect(outer.left(), inner.top(), width, inner.height()));
    painter.drawRect(QRect(inner.right() + 1, inner.top(), width, inner.height()));
}

// Keeps a normal cell current, as a grid always has one.
void TStringGrid::setFixedCols(int count)
{
    m_model->setFixedCols(count);
    moveToFirstCell();
}

void TStringGrid::setFixedRows(int count)
{
    m_model->setFixedRows(count);
    moveToFirstCell();
}

// As a grid does when its fixed parts change: the first normal cell is current.
void TStringGrid::moveToFirstCell()
{
    const int col = m_model->fixedCols();
    const int row = m_model->fixedRows();
    if (col < m_model->colCount() && row < m_model->rowCount())
        setCurrentIndex(m_model->index(row, col));
}

void TStringGrid::ensureCurrentCell()
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && (current.flags() & Qt::ItemIsEnabled))
        return;
    moveToFirstCell();
}

} // namespace platform
