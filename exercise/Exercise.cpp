#include "exercise/Exercise.h"

#include "platform/forms.h"

namespace exercise {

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

void Exercise::markCells(const QHash<QPoint, QColor> &, std::optional<QPoint>) {}

} // namespace exercise
