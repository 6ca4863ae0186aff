#include "exercise/LabKinds.h"

#include "exercise/BreadthFirstKind.h"
#include "exercise/DepthFirstKind.h"
#include "exercise/RepresentationsKind.h"
#include "exercise/SpanningTreeKind.h"

namespace exercise {

namespace {

struct Registry {
    RepresentationsKind representations;
    DepthFirstKind depthFirst;
    BreadthFirstKind breadthFirst;
    SpanningTreeKind spanningTree;
    QList<const LabKind *> all{&representations, &depthFirst, &breadthFirst, &spanningTree};
    // A fresh input and the steps command start on the first walk.
    const LabKind *preset = &depthFirst;
};

const Registry &registry()
{
    static const Registry instance;
    return instance;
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

} // namespace exercise
