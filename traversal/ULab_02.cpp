#include "traversal/ULab_02.h"

#include "platform/application.h"
#include "platform/modalui.h"
#include "traversal/Traversals.h"
#include "traversal/ULab02_rez.h"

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

// The result row doubles as the visited set, so each vertex is written there
// as it is visited; a bad successor stops the handler with the row half written.
void TfLab02::RunAlgorithm()
{
    platform::StringGridModel &row = *fLab02rez->StrGrid1->Model();
    traversal::ClearResultRow(row);
    traversal::DepthFirst(*StrGrid1->Model(), row, [this](const QString &text) { return NotInResult(text); });
    StrGrid1->setFocus();
    fLab02rez->setWindowTitle(QStringLiteral("Rezultatul parcurgerii in adancime"));
    platform::Application::instance().modal().execModal(fLab02rez);
}

bool TfLab02::NotInResult(QString text)
{
    return traversal::NotInResult(*fLab02rez->StrGrid1->Model(), text);
}
