#include "traversal/ULab02_rez.h"

#include "platform/application.h"
#include "platform/forms.h"

TfLab02rez *fLab02rez = nullptr;

TfLab02rez::TfLab02rez(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fLab02rez"));
    setWindowTitle(QStringLiteral("Rezultatul parcurgerii in adancime"));
    setFixedSize(304, 112);
    Bevel1 = platform::AddBevel(this, "Bevel1", 2, 4, 300, 73, platform::BevelShape::Frame);
    sbClose = platform::AddSpeedButton(this, "sbClose", 112, 85, 75, 23, QStringLiteral("Iesire"));
    StrGrid1 = new platform::TStringGrid(this);
    StrGrid1->setObjectName(QStringLiteral("StrGrid1"));
    StrGrid1->setGeometry(10, 20, 284, 40);
    StrGrid1->SetColCount(99);
    StrGrid1->SetRowCount(1);
    StrGrid1->SetFixedCols(0);
    StrGrid1->SetFixedRows(0);
    platform::ConnectHandler(sbClose, &QToolButton::clicked, this, &TfLab02rez::sbCloseClick);
}

void TfLab02rez::sbCloseClick()
{
    close();
}
