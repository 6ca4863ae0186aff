#include "spanning/ULab_04.h"

#include "platform/dialogs.h"
#include "spanning/SpanningTree.h"

TfLab04 *fLab04 = nullptr;

static AdjListLabTexts lab4Texts()
{
    return {4,
            QStringLiteral("Algoritmul determinarii"),
            QStringLiteral("grafului de acoperire"),
            QStringLiteral("Nota: Graful se va introduce in forma"),
            QStringLiteral("EROARE: Graful este trivial (vid)!"),
            ExampleGraph()};
}

TfLab04::TfLab04(QWidget *parent) : TAdjListLab(lab4Texts(), parent) {}

// The extraction runs without the window, so the test lives beside it.
bool TfLab04::NotVisited(const QString &text) const
{
    return ::NotVisited(text);
}

void TfLab04::RunAlgorithm()
{
    const QString refusal = ExtractSpanningTree(*StrGrid1->Model());
    if (!refusal.isEmpty()) {
        platform::ShowMessage(refusal);
        return;
    }
    StrGrid1->setFocus();
}
