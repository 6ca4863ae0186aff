#include "traversal/ULab_02.h"

#include "traversal/Traversals.h"
#include "traversal/ULab02_rez.h"

#include <QCoreApplication>

namespace traversal {

TfLab02 *fLab02 = nullptr;

static adjlist::AdjListLabTexts lab2Texts()
{
    const exercise::Heading heading = exercise::headingOf(exercise::Lab::DepthFirst);
    return {2,
            heading.theme1,
            heading.theme2,
            QCoreApplication::translate("AdjListLab", "Nota: Arborele se va introduce in forma"),
            QCoreApplication::translate("AdjListLab", "EROARE: Arborele este trivial (vid)!"),
            adjlist::exampleTree()};
}

TfLab02::TfLab02(const platform::DigitSet &digitKeys, QWidget *parent) : TAdjListLab(lab2Texts(), digitKeys, parent) {}

// The walk writes each vertex into the row as it visits it, so a bad
// successor stops the handler with the row written up to that vertex.
void TfLab02::RunAlgorithm()
{
    const Trace trace = depthFirst(StrGrid1->gridModel()->cells());
    fLab02rez->writeOrder(trace);
    applied({trace, {}});
    fLab02rez->showFor(StrGrid1, tr("Rezultatul parcurgerii in adancime"));
}

bool TfLab02::NotInResult(QString text)
{
    return notInResult(fLab02rez->StrGrid1->gridModel()->cells(), text);
}

} // namespace traversal
