/*
 * Runs lab 4's extraction on the window's grid. The run is computed as a trace from the grid's
 * cells, then the cells it lists are emptied and the trace goes to applied. A refusal or
 * conversion error leaves before that last step.
 */
#include "spanning/ULab_04.h"

#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <algorithm>

using namespace platform;

namespace spanning {

TfLab04 *fLab04 = nullptr;

static adjlist::AdjListLabTexts lab4Texts()
{
    const exercise::Heading heading = exercise::headingOf(exercise::Lab::SpanningTree);
    return {4,
            heading.theme1,
            heading.theme2,
            QCoreApplication::translate("AdjListLab", "Nota: Graful se va introduce in forma"),
            QCoreApplication::translate("AdjListLab", "EROARE: Graful este trivial (vid)!"),
            adjlist::exampleGraph()};
}

TfLab04::TfLab04(const DigitSet &digitKeys, QWidget *parent) : TAdjListLab(lab4Texts(), digitKeys, parent) {}

bool TfLab04::NotVisited(const QString &text) const
{
    // Texts are compared, not values: once 5 is reached, "5" gives false but "05" true.
    return notVisited(QList<int>(VisitedList.begin(), VisitedList.end()), text);
}

// The whole extraction is planned first: a refusal leaves the grid as it was,
// and an error keeps what the levels before it emptied.
void TfLab04::RunAlgorithm()
{
    const GridHistory::Change change(*History);
    const Trace trace = extractSpanningTree(StrGrid1->gridModel()->cells());
    // Cleared first, so a shorter run keeps no vertices of a longer one; a refused run also
    // replaces the list.
    VisitedList.fill(0);
    std::copy_n(trace.visited.cbegin(), qMin<qsizetype>(trace.visited.size(), kVisitedSize), VisitedList.begin());
    if (!trace.refusal.isEmpty()) {
        showMessage(trace.refusal);
        return;
    }
    {
        // The block ends the batch before the throw below.
        StringGridModel::BatchUpdate batch(*StrGrid1->gridModel());
        for (const adjlist::CellPos &cell : trace.emptied)
            StrGrid1->setCell(cell.col, cell.row, QString());
    }
    if (trace.error)
        throw EConvertError(trace.error->message());
    applied({{}, trace});
    StrGrid1->setFocus();
}

} // namespace spanning
