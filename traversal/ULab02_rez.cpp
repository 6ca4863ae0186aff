#include "traversal/ULab02_rez.h"

#include "platform/application.h"
#include "platform/forms.h"
#include "platform/modalui.h"
#include "platform/palette.h"
#include "traversal/Traversals.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

using namespace platform;

namespace traversal {

TfLab02rez *fLab02rez = nullptr;

TfLab02rez::TfLab02rez(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fLab02rez"));
    setWindowTitle(tr("Rezultatul parcurgerii in adancime"));
    // A dialog frame: title bar with only a close button, not resizable.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setSizeGripEnabled(false);
    setFixedSize(304, 112);
    setFont(makeFont(QStringLiteral("MS Sans Serif"), 11));
    setBackground(this, colours().face);

    Bevel1 = addBevel(this, "Bevel1", 2, 4, 300, 73, BevelShape::Frame);
    sbClose = addSpeedButton(this, "sbClose", 112, 85, 75, 23, tr("Iesire"));
    // Reached by Tab from the grid and pressed by Space, as the only way out
    // that a keyboard has besides Escape and Enter.
    sbClose->setFocusPolicy(Qt::TabFocus);
    sbClose->setToolTip(tr("Inchide fereastra (Esc, Enter)"));
    createGrid();
    setTabOrder(StrGrid1, sbClose);
    connectHandler(sbClose, &QToolButton::clicked, this, &TfLab02rez::sbCloseClick);
}

// Editable, with no key filter and no handlers: what the student types there
// changes nothing else and goes with the next traversal.
void TfLab02rez::createGrid()
{
    StrGrid1 = new TStringGrid(this);
    StrGrid1->setObjectName(QStringLiteral("StrGrid1"));
    StrGrid1->setAccessibleName(tr("Rezultatul parcurgerii"));
    StrGrid1->setGeometry(10, 20, 284, 40);
    StrGrid1->setColCount(traversal::kResultCells);
    StrGrid1->setRowCount(1);
    StrGrid1->setFixedCols(0);
    StrGrid1->setFixedRows(0);
    StrGrid1->setDefaultColWidth(19);
    StrGrid1->setDefaultRowHeight(19);
    StrGrid1->setColor(colours().cell);
    StrGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StrGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StrGrid1->setFocus();
}

void TfLab02rez::writeOrder(const Trace &trace)
{
    StringGridModel &row = *StrGrid1->gridModel();
    {
        StringGridModel::BatchUpdate batch(row);
        const int length = qMin(kResultCells, row.colCount());
        for (int col = 0; col < length; ++col)
            row.setCell(col, 0, col < trace.order.size() ? trace.order.at(col) : QString());
    }
    if (trace.error)
        throw EConvertError(trace.error->message());
}

void TfLab02rez::showFor(QWidget *labGrid, const QString &caption)
{
    labGrid->setFocus();
    setWindowTitle(caption);
    Application::instance().modal().execModal(this);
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

// Escape and Enter do what "Iesire" does. A cell's editor takes them first:
// Enter ends the editing and Escape puts the cell's text back, so the next
// one closes. A focused "Iesire" is pressed by Enter as well.
void TfLab02rez::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        event->accept();
        sbClose->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace traversal
