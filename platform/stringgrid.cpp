#include "platform/stringgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QStyledItemDelegate>

namespace platform {

// ---- model ---------------------------------------------------------------

StringGridModel::StringGridModel(int cols, int rows, QObject *parent)
    : QAbstractTableModel(parent), m_cols(qMax(1, cols)), m_rows(qMax(1, rows))
{
}

namespace {
const QString kNoText;
const QList<int> kTextRoles{Qt::DisplayRole, Qt::EditRole};
// Largest plain array kept for one grid, in cells; writes beyond it go to
// the far cells, so no text typed far away can exhaust memory.
constexpr qint64 kMaxDenseCells = 1 << 16;
} // namespace

const QString &StringGridModel::farCell(int col, int row) const
{
    if (col < 0 || row < 0 || m_far.isEmpty())
        return kNoText;
    const auto it = m_far.constFind(key(col, row));
    return it == m_far.cend() ? kNoText : *it;
}

// Widens the array to take in the cell (and the grid's own size where that
// fits), keeping every text where it was; false when it would grow too large.
bool StringGridModel::growDense(int col, int row)
{
    // 64 bits, as a cell may stand at the largest int.
    qint64 stride = qMax<qint64>(qMax(m_stride, m_cols), qint64(col) + 1);
    qint64 rows = qMax<qint64>(qMax(m_denseRows, m_rows), qint64(row) + 1);
    if (stride * rows > kMaxDenseCells) {
        // A very large grid: only as far as the texts written reach.
        stride = qMax<qint64>(m_stride, qint64(col) + 1);
        rows = qMax<qint64>(m_denseRows, qint64(row) + 1);
        if (stride * rows > kMaxDenseCells)
            return false;
    }
    std::vector<QString> dense(std::size_t(stride) * std::size_t(rows));
    for (int r = 0; r < m_denseRows; ++r)
        for (int c = 0; c < m_stride; ++c)
            dense[std::size_t(r) * stride + c].swap(m_dense[std::size_t(r) * m_stride + c]);
    for (auto it = m_far.begin(); it != m_far.end();) {
        const int c = int(it.key() >> 32);
        const int r = int(quint32(it.key()));
        if (c < stride && r < rows) {
            dense[std::size_t(r) * stride + c] = it.value();
            it = m_far.erase(it);
        } else {
            ++it;
        }
    }
    m_dense.swap(dense);
    m_stride = int(stride);
    m_denseRows = int(rows);
    return true;
}

void StringGridModel::SetCell(int col, int row, const QString &text)
{
    if (col < 0 || row < 0)
        return;
    if (col < m_stride && row < m_denseRows)
        m_dense[std::size_t(row) * m_stride + col] = text;
    else if (text.isEmpty())
        m_far.remove(key(col, row));
    else if (growDense(col, row))
        m_dense[std::size_t(row) * m_stride + col] = text;
    else
        m_far.insert(key(col, row), text);
    cellChanged(col, row);
}

void StringGridModel::FillCells(int col0, int row0, int col1, int row1, const QString &text)
{
    BatchUpdate batch(*this);
    for (int row = qMax(0, row0); row <= row1; ++row)
        for (int col = qMax(0, col0); col <= col1; ++col)
            SetCell(col, row, text);
}

void StringGridModel::cellChanged(int col, int row)
{
    if (col >= m_cols || row >= m_rows)
        return;
    if (m_batchDepth == 0) {
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i, kTextRoles);
        return;
    }
    if (m_pendingCol1 < m_pendingCol0) {
        m_pendingCol0 = m_pendingCol1 = col;
        m_pendingRow0 = m_pendingRow1 = row;
        return;
    }
    m_pendingCol0 = qMin(m_pendingCol0, col);
    m_pendingCol1 = qMax(m_pendingCol1, col);
    m_pendingRow0 = qMin(m_pendingRow0, row);
    m_pendingRow1 = qMax(m_pendingRow1, row);
}

void StringGridModel::endBatch()
{
    if (--m_batchDepth > 0 || m_pendingCol1 < m_pendingCol0)
        return;
    // The grid may have shrunk since: only cells it still shows.
    const int col1 = qMin(m_pendingCol1, m_cols - 1);
    const int row1 = qMin(m_pendingRow1, m_rows - 1);
    const int col0 = m_pendingCol0;
    const int row0 = m_pendingRow0;
    m_pendingCol0 = m_pendingRow0 = 0;
    m_pendingCol1 = m_pendingRow1 = -1;
    if (col0 <= col1 && row0 <= row1)
        emit dataChanged(index(row0, col0), index(row1, col1), kTextRoles);
}

void StringGridModel::SetColCount(int count)
{
    count = qMax(1, count);
    if (count == m_cols)
        return;
    if (count > m_cols) {
        beginInsertColumns({}, m_cols, count - 1);
        m_cols = count;
        endInsertColumns();
    } else {
        beginRemoveColumns({}, count, m_cols - 1);
        m_cols = count;
        endRemoveColumns();
    }
    refreshAll();
}

void StringGridModel::SetRowCount(int count)
{
    count = qMax(1, count);
    if (count == m_rows)
        return;
    if (count > m_rows) {
        beginInsertRows({}, m_rows, count - 1);
        m_rows = count;
        endInsertRows();
    } else {
        beginRemoveRows({}, count, m_rows - 1);
        m_rows = count;
        endRemoveRows();
    }
    refreshAll();
}

void StringGridModel::SetFixedCols(int count)
{
    m_fixedCols = qMax(0, count);
    refreshAll();
}

void StringGridModel::SetFixedRows(int count)
{
    m_fixedRows = qMax(0, count);
    refreshAll();
}

void StringGridModel::refreshAll()
{
    // Which cells are fixed can change with the size.
    emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1));
}

int StringGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int StringGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant StringGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Cell(index.column(), index.row());
    case Qt::BackgroundRole:
        if (IsFixed(index.column(), index.row()))
            return QApplication::palette().color(QPalette::Button);
        return {};
    default:
        return {};
    }
}

bool StringGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || IsFixed(index.column(), index.row()))
        return false;
    if (Cell(index.column(), index.row()) != value.toString())
        SetCell(index.column(), index.row(), value.toString());
    return true;
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Fixed cells are labels: not enabled, so neither the keyboard nor the
    // mouse can make them current; the delegate still paints them normally.
    if (IsFixed(index.column(), index.row()))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// ---- delegate ------------------------------------------------------------

namespace {

class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(TStringGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setFrame(false);
        // Handlers read what is on the screen: commit every keystroke.
        connect(editor, &QLineEdit::textEdited, this,
                [this, editor] { const_cast<GridDelegate *>(this)->commitData(editor); });
        Q_UNUSED(option);
        Q_UNUSED(index);
        return editor;
    }

    // The view refreshes an open editor whenever its cell changes, which the
    // editor's own commits do at every keystroke: keep the caret where it is.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *line = static_cast<QLineEdit *>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        if (line->text() != text)
            line->setText(text);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state |= QStyle::State_Enabled; // labels are drawn in normal text
    }

    // Installed on the editor by the view; runs before the editor sees a key
    // or the text an input method commits.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && m_grid->DiscardsKey(static_cast<QKeyEvent *>(event)))
            return true;
        if (event->type() == QEvent::InputMethod)
            m_grid->FilterCommit(static_cast<QInputMethodEvent *>(event));
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    TStringGrid *m_grid;
};

} // namespace

// ---- view ----------------------------------------------------------------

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
    SetDefaultColWidth(64);
    SetDefaultRowHeight(24);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TStringGrid::ensureCurrentCell);
    connect(m_model, &QAbstractItemModel::columnsRemoved, this, &TStringGrid::ensureCurrentCell);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &TStringGrid::ensureCurrentCell);
    connect(m_model, &QAbstractItemModel::columnsInserted, this, &TStringGrid::ensureCurrentCell);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TStringGrid::ensureCurrentCell);
    // A pending layout makes the view skip its per-cell repaint bookkeeping;
    // the layout repaints the whole grid once, later.
    connect(m_model, &StringGridModel::manyChangesAhead, this, [this] { scheduleDelayedItemsLayout(); });
}

void TStringGrid::SetDefaultColWidth(int width)
{
    horizontalHeader()->setDefaultSectionSize(width + 1);
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height + 1);
}

void TStringGrid::SetColor(const QColor &color)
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

bool TStringGrid::DiscardsKey(QKeyEvent *event)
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

bool TStringGrid::FilterCommit(QInputMethodEvent *event)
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
    if (DiscardsKey(event)) {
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
    if (FilterCommit(event) && event->preeditString().isEmpty()) {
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

// Keeps a normal cell current, as a grid always has one.
void TStringGrid::SetFixedCols(int count)
{
    m_model->SetFixedCols(count);
    moveToFirstCell();
}

void TStringGrid::SetFixedRows(int count)
{
    m_model->SetFixedRows(count);
    moveToFirstCell();
}

// As a grid does when its fixed parts change: the first normal cell is current.
void TStringGrid::moveToFirstCell()
{
    const int col = m_model->FixedCols();
    const int row = m_model->FixedRows();
    if (col < m_model->ColCount() && row < m_model->RowCount())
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
