/*
 * Presents the lab 1 window as an exercise: it gathers the window's state into one Input, puts
 * such an Input back, and signals inputChanged when a part of it changes. Nothing is cached except
 * the last input that came with a code, so input() reads the widgets afresh. The window must have
 * built its panel, grids, buttons and edits before this object is constructed, because watch
 * connects to them at once.
 */
#include "representations/Lab01Exercise.h"

#include "representations/ULab_01.h"

#include <QEvent>

using exercise::Input;
using exercise::Method;

namespace representations {

namespace {
// A panel or a grid coming or going changes the input: the view, which grid
// shows.
class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(exercise::Exercise *exercise) : QObject(exercise), m_exercise(exercise) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // These two events follow a widget's own show or hide, as isVisibleTo does, and not the
        // window being minimized.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            emit m_exercise->inputChanged();
        // The event is only observed; the watched widget still receives it.
        return QObject::eventFilter(watched, event);
    }

private:
    exercise::Exercise *m_exercise;
};
} // namespace

Lab01Exercise::Lab01Exercise(TfLab01 *window) : Exercise(exercise::Lab::Representations, window), m_lab(window)
{
    watch();
}

void Lab01Exercise::watch()
{
    auto *watcher = new ShowWatcher(this);
    // Panel2 needs no watching: showWorkView switches it together with Panel3.
    for (QWidget *w : {static_cast<QWidget *>(m_lab->Panel3), static_cast<QWidget *>(m_lab->StrGrid1),
                       static_cast<QWidget *>(m_lab->StrGrid2), static_cast<QWidget *>(m_lab->StrGrid3)})
        w->installEventFilter(watcher);
    for (platform::TStringGrid *grid : {m_lab->StrGrid1, m_lab->StrGrid2, m_lab->StrGrid3}) {
        platform::StringGridModel *model = grid->gridModel();
        // Typing changes data, while a new size is told by the row and column signals, so both
        // kinds are needed.
        connect(model, &QAbstractItemModel::dataChanged, this, &Exercise::inputChanged);
        connect(model, &QAbstractItemModel::rowsInserted, this, &Exercise::inputChanged);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &Exercise::inputChanged);
        connect(model, &QAbstractItemModel::columnsInserted, this, &Exercise::inputChanged);
        connect(model, &QAbstractItemModel::columnsRemoved, this, &Exercise::inputChanged);
    }
    for (QRadioButton *rb : {m_lab->rbMatInc, m_lab->rbMatAd, m_lab->rbListAd})
        connect(rb, &QRadioButton::toggled, this, &Exercise::inputChanged);
    for (QLineEdit *edit : {m_lab->eVirf, m_lab->eArc})
        connect(edit, &QLineEdit::textChanged, this, &Exercise::inputChanged);
}

Input Lab01Exercise::input() const
{
    Input in;
    in.lab = exercise::Lab::Representations;
    in.entered = !m_lab->Panel3->isVisibleTo(m_lab);
    exercise::Representations &r = in.representations;
    r.vertices = m_lab->eVirf->text();
    r.arcs = m_lab->eArc->text();
    r.method = m_lab->chosenMethod();
    // The cast relies on Method counting as shownGrid does: 0 incidence, 1 adjacency, 2 list.
    r.shown = Method(m_lab->shownGrid());
    r.incidence = m_lab->StrGrid1->gridModel()->cells();
    r.adjacency = m_lab->StrGrid2->gridModel()->cells();
    r.list = m_lab->StrGrid3->gridModel()->cells();
    // The code stays while the grid of its method holds the graph it stands for.
    if (!m_coded.code.isEmpty() && r.method == m_coded.representations.method &&
        r.grid(r.method) == m_coded.representations.grid(r.method))
        in.code = m_coded.code;
    // An edit hides the code without forgetting it: when undo brings the same cells back, the
    // comparison holds again and the code returns.
    return in;
}

void Lab01Exercise::setInput(const Input &input)
{
    Q_ASSERT(input.lab == exercise::Lab::Representations);
    {
        // Lives to the end of the block, so the three grids and the view belong to one change.
        const platform::GridHistory::Change change(*m_lab->History, platform::GridHistory::ViewChange::IsStep);
        const exercise::Representations &r = input.representations;
        m_lab->StrGrid1->gridModel()->assign(r.incidence);
        m_lab->StrGrid2->gridModel()->assign(r.adjacency);
        m_lab->StrGrid3->gridModel()->assign(r.list);
        m_lab->restoreView(viewOf(r, input.entered));
    }
    // An input without a code clears the remembered one.
    m_coded = input.code.isEmpty() ? Input() : input;
}

platform::GridHistory *Lab01Exercise::history() const
{
    return m_lab->History;
}

QVariant Lab01Exercise::viewOf(const exercise::Representations &r, bool workView)
{
    return QVariantList{int(r.shown), workView, int(r.method), r.vertices, r.arcs};
}

} // namespace representations
