/*
 * Builds one constant object per lab on the first call and hands out pointers to them, so callers
 * never own or delete a kind. Lookups by lab turn it into its number and search the list for it.
 */
#include "kinds/LabKinds.h"

#include "exercise/ExerciseInput.h"
#include "kinds/BreadthFirstKind.h"
#include "kinds/DepthFirstKind.h"
#include "kinds/RepresentationsKind.h"
#include "kinds/SpanningTreeKind.h"

namespace kinds {

const QList<const LabKind *> &labKinds()
{
    static const RepresentationsKind representations;
    static const DepthFirstKind depthFirst;
    static const BreadthFirstKind breadthFirst;
    static const SpanningTreeKind spanningTree;
    static const QList<const LabKind *> kinds{&representations, &depthFirst, &breadthFirst, &spanningTree};
    return kinds;
}

const LabKind *findKind(int number)
{
    for (const LabKind *kind : labKinds())
        if (kind->number() == number)
            return kind;
    return nullptr;
}

const LabKind &kindOf(exercise::Lab lab)
{
    const LabKind *kind = findKind(exercise::labNumber(lab));
    Q_ASSERT(kind);
    // Where Q_ASSERT is compiled out, a lab missing from the list gets the default kind.
    return kind ? *kind : defaultKind();
}

const LabKind &defaultKind()
{
    // Relies on the list holding the lab of a fresh Input, since the result is dereferenced
    // unchecked.
    return *findKind(exercise::labNumber(exercise::Input().lab));
}

} // namespace kinds
