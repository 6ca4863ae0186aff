#include "traversal/ULab_03.h"

TfLab03 *fLab03 = nullptr;

static AdjListLabTexts lab3Texts()
{
    return {3,
            QStringLiteral("Algoritmul de cautare"),
            QStringLiteral("in largime"),
            QStringLiteral("Nota: Arborele se va introduce in forma"),
            QStringLiteral("EROARE: Arborele este trivial (vid)!"),
            ExampleTree()};
}

TfLab03::TfLab03(QWidget *parent) : TAdjListLab(lab3Texts(), parent) {}

void TfLab03::RunAlgorithm() {}
