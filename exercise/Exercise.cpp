/*
 * Ties an Exercise to its window: the object is the window's direct child under a fixed name, by
 * which of() finds it again. Showing or hiding a watched widget is passed on as inputChanged.
 */
#include "exercise/Exercise.h"

#include "platform/Forms.h"

#include <QEvent>

namespace exercise {

namespace {

class ShowWatcher : public QObject {
public:
    explicit ShowWatcher(Exercise *exercise) : QObject(exercise), m_exercise(exercise) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // These events come when the widget itself is shown or hidden, even while its window is
        // not on screen.
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            emit m_exercise->inputChanged();
        return QObject::eventFilter(watched, event);
    }

private:
    Exercise *m_exercise;
};

} // namespace

Exercise::Exercise(Lab lab, platform::TForm *window) : QObject(window), m_lab(lab)
{
    setObjectName(QStringLiteral("exercise"));
}

Exercise *Exercise::of(const QObject *window)
{
    return window ? window->findChild<Exercise *>(QStringLiteral("exercise"), Qt::FindDirectChildrenOnly) : nullptr;
}

platform::TForm *Exercise::window() const
{
    return static_cast<platform::TForm *>(parent());
}

void Exercise::watchShowAndHide(QObject *widget)
{
    // One filter serves all watched widgets; it is made on first use and owned by this object.
    if (!m_showWatcher)
        m_showWatcher = new ShowWatcher(this);
    widget->installEventFilter(m_showWatcher);
}

void Exercise::markCells(const QHash<QPoint, QColor> &, std::optional<QPoint>) {}

} // namespace exercise
