/*
 * Holds one object per lab and answers lookups from that single set. The set is built on first use
 * and lives until the program ends, so the pointers and references given out stay good. Lookups
 * scan the list in its order, and the message helpers join numbers into a phrase.
 */
#include "exercise/LabKinds.h"

#include "exercise/BreadthFirstKind.h"
#include "exercise/DepthFirstKind.h"
#include "exercise/RepresentationsKind.h"
#include "exercise/SpanningTreeKind.h"

#include <QCoreApplication>
#include <QStringList>

namespace exercise {

namespace {

struct Registry {
    RepresentationsKind representations;
    DepthFirstKind depthFirst;
    BreadthFirstKind breadthFirst;
    SpanningTreeKind spanningTree;
    // Points at the members of this same object, so a copied Registry would still point into the
    // original. firstLab() takes the first entry, so order matters.
    QList<const LabKind *> all{&representations, &depthFirst, &breadthFirst, &spanningTree};
    // A fresh input and the steps command start on the first walk.
    const LabKind *preset = &depthFirst;
};

const Registry &registry()
{
    static const Registry instance;
    return instance;
}

// "1, 2, 3" and the last one joined by the message's word: "1, 2, 3 si 4".
QString listed(const QList<int> &numbers, const char *lastTwo)
{
    QStringList texts;
    for (int n : numbers)
        texts << QString::number(n);
    // A single 4 gives "4" and an empty list gives an empty string; neither needs the joining
    // word.
    if (texts.size() < 2)
        return texts.join(QString());
    const QString last = texts.takeLast();
    return QCoreApplication::translate("exercise::LabKinds", lastTwo).arg(texts.join(QStringLiteral(", ")), last);
}

} // namespace

const QList<const LabKind *> &labKinds()
{
    return registry().all;
}

const LabKind *findKind(int number)
{
    for (const LabKind *kind : labKinds())
        if (kind->number() == number)
            return kind;
    return nullptr;
}

const LabKind &kindOf(Lab lab)
{
    for (const LabKind *kind : labKinds())
        if (kind->lab() == lab)
            return *kind;
    // Reached only when no kind matches the lab: a debug build stops here, a release build goes on
    // with the default kind.
    Q_ASSERT(false);
    return defaultKind();
}

const LabKind &defaultKind()
{
    return *registry().preset;
}

Lab defaultLab()
{
    return defaultKind().lab();
}

Lab firstLab()
{
    return labKinds().first()->lab();
}

QList<int> labNumbers()
{
    QList<int> numbers;
    for (const LabKind *kind : labKinds())
        numbers << kind->number();
    return numbers;
}

QList<int> numbersWithSteps()
{
    QList<int> numbers;
    for (const LabKind *kind : labKinds())
        if (kind->hasSteps())
            numbers << kind->number();
    return numbers;
}

QString allOf(const QList<int> &numbers)
{
    // The macro only marks the text for extraction; listed() translates it at run time, so both
    // must name the same context.
    return listed(numbers, QT_TRANSLATE_NOOP("exercise::LabKinds", "%1 si %2"));
}

QString oneOf(const QList<int> &numbers)
{
    return listed(numbers, QT_TRANSLATE_NOOP("exercise::LabKinds", "%1 sau %2"));
}

} // namespace exercise
