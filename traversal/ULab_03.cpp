#include "traversal/ULab_03.h"

#include "traversal/Traversals.h"
#include "traversal/ULab02_rez.h"

#include <QCoreApplication>

namespace traversal {

TfLab03 *fLab03 = nullptr;

static adjlist::AdjListLabTexts lab3Texts()
{
    const exercise::Heading heading = exercise::headingOf(exercise::Lab::BreadthFirst);
    return {3,
            heading.theme1,
            heading.theme2,
            QCoreApplication::translate("AdjListLab", "Nota: Arborele se va introduce in forma"),
            QCoreApplication::translate("AdjListLab", "EROARE: Arborele este trivial (vid)!"),
            adjlist::exampleTree()};
}

TfLab03::TfLab03(const platform::DigitSet &digitKeys, QWidget *parent) : TAdjListLab(lab3Texts(), digitKeys, parent) {}

// The order is gathered first and written at the end, so a bad successor
// leaves the row cleared.
void TfLab03::RunAlgorithm()
{
    const Trace trace = breadthFirst(StrGrid1->gridModel()->cells());
    fLab02rez->writeOrder(trace);
    applied({trace, {}});
    fLab02rez->showFor(StrGrid1, tr("Rezultatul parcurgerii in largime"));
}

} // namespace traversal
