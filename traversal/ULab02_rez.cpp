#include "traversal/ULab02_rez.h"

#include "platform/application.h"
#include "platform/forms.h"
#include "traversal/Traversals.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

using namespace platform;

TfLab02rez *fLab02rez = nullptr;

TfLab02rez::TfLab02rez(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fLab02rez"));
    setWindowTitle(QStringLiteral("Rezultatul parcurgerii in adancime"));
    // A dialog frame: title bar with only a close button, not resizable.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);
    setFixedSize(304, 112);
    setFont(Font(QStringLiteral("MS Sans Serif"), 11));
    SetBackground(this, palette().color(QPalette::Button));

    Bevel1 = AddBevel(this, "Bevel1", 2, 4, 300, 73, BevelShape::Frame);
    sbClose = AddSpeedButton(this, "sbClose", 112, 85, 75, 23, QStringLiteral("Iesire"));
    createGrid();
    ConnectHandler(sbClose, &QToolButton::clicked, this, &TfLab02rez::sbCloseClick);
}

// Editable, with no key filter and no handlers: what the student types there
// changes nothing else and goes with the next traversal.
void TfLab02rez::createGrid()
{
    StrGrid1 = new TStringGrid(this);
    StrGrid1->setObjectName(QStringLiteral("StrGrid1"));
    StrGrid1->setAccessibleName(QStringLiteral("Rezultatul parcurgerii"));
    StrGrid1->setGeometry(10, 20, 284, 40);
    StrGrid1->SetColCount(traversal::kResultCells);
    StrGrid1->SetRowCount(1);
    StrGrid1->SetFixedCols(0);
    StrGrid1->SetFixedRows(0);
    StrGrid1->SetDefaultColWidth(19);
    StrGrid1->SetDefaultRowHeight(19);
    StrGrid1->SetColor(Qt::white);
    StrGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StrGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StrGrid1->setFocus();
}

void TfLab02rez::sbCloseClick()
{
    // Shown only modally: closing rejects, which ends the modal loop and hides.
    close();
}

void TfLab02rez::showEvent(QShowEvent *event)
{
    centreOnDesktop();
    QDialog::showEvent(event);
}

void TfLab02rez::centreOnDesktop()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize frame = frameGeometry().size();
    const QPoint centre = screen->geometry().center();
    move(centre.x() - frame.width() / 2, centre.y() - frame.height() / 2);
}

// Only "Iesire" and the title bar close this window, not the Escape key.
void TfLab02rez::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
