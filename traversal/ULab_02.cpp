#include "traversal/ULab_02.h"

TfLab02 *fLab02 = nullptr;

static AdjListLabTexts lab2Texts()
{
    return {2,
            QStringLiteral("Algoritmul de cautare"),
            QStringLiteral("in adancime"),
            QStringLiteral("Nota: Arborele se va introduce in forma"),
            QStringLiteral("EROARE: Arborele este trivial (vid)!"),
            ExampleTree()};
}

TfLab02::TfLab02(QWidget *parent) : TAdjListLab(lab2Texts(), parent) {}

void TfLab02::RunAlgorithm() {}
