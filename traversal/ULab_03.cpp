#include "traversal/ULab_03.h"

#include "platform/application.h"
#include "platform/modalui.h"
#include "traversal/Traversals.h"
#include "traversal/ULab02_rez.h"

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

// The order is gathered first and written at the end, so a bad successor
// leaves the row cleared.
void TfLab03::RunAlgorithm()
{
    platform::StringGridModel &row = *fLab02rez->StrGrid1->Model();
    traversal::ClearResultRow(row);
    const QStringList order = traversal::BreadthFirst(*StrGrid1->Model());
    traversal::WriteResultRow(row, order);
    StrGrid1->setFocus();
    fLab02rez->setWindowTitle(QStringLiteral("Rezultatul parcurgerii in largime"));
    platform::Application::instance().modal().execModal(fLab02rez);
}
