#include "spanning/ULab_04.h"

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

void TfLab04::RunAlgorithm() {}
