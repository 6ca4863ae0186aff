#include "adjlist/AdjListLab.h"

#include "platform/application.h"
#include "platform/convert.h"
#include "platform/dialogs.h"
#include "platform/glyphs.h"
#include "shell/UTervalo.h"

using namespace platform;


const QList<ExampleCell> &ExampleTree()
{
    static const QList<ExampleCell> cells = {
        {1, 0, "2"},   {2, 0, "3"},   {1, 1, "4"},   {2, 1, "5"},   {1, 2, "6"},   {2, 2, "7"},
        {1, 3, "8"},   {1, 4, "9"},   {2, 4, "10"},  {1, 5, "17"},  {1, 6, "11"},  {1, 7, "12"},
        {2, 7, "13"},  {1, 8, "14"},  {2, 8, "15"},  {1, 9, "16"},  {1, 10, "18"}, {2, 10, "19"},
        {3, 10, "20"}, {4, 10, "21"}, {1, 18, "22"}, {1, 19, "23"},
    };
    return cells;
}

const QList<ExampleCell> &ExampleGraph()
{
    static const QList<ExampleCell> cells = {
        {1, 0, "2"}, {2, 0, "5"}, {3, 0, "7"}, {1, 1, "1"}, {2, 1, "3"}, {3, 1, "4"}, {1, 2, "2"},
        {2, 2, "4"}, {1, 3, "2"}, {2, 3, "3"}, {3, 3, "5"}, {1, 4, "1"}, {2, 4, "4"}, {3, 4, "6"},
        {1, 5, "5"}, {2, 5, "7"}, {1, 6, "1"}, {2, 6, "6"},
    };
    return cells;
}

TAdjListLab::TAdjListLab(const AdjListLabTexts &texts, QWidget *parent) : TForm(parent), m_texts(texts)
{
    setWindowTitle(QStringLiteral("Lucrarea Nr.%1").arg(texts.number));
    setObjectName(QStringLiteral("fLab%1").arg(texts.number, 2, 10, QChar(u'0')));
    setFont(Font(QStringLiteral("MS Sans Serif"), 11));
    resize(535, 336);

    createLeftColumn();
    createGrid();
    createTitlePanel();
    setTabOrder();
    connectHandlers();
}

void TAdjListLab::createLeftColumn()
{
    const QFont plain = Font(QStringLiteral("MS Sans Serif"), 11);
    const QString heading = QStringLiteral("Lucrarea de laborator Nr.%1").arg(m_texts.number);
    Label3 = AddLabel(this, "Label3", 30, 12, heading, Font(QStringLiteral("Arial"), 12, true), kDarkNavy);
    Bevel1 = AddBevel(this, "Bevel1", 8, 38, 197, 2, BevelShape::TopLine);
    Label1 = AddLabel(this, "Label1", 10, 46, m_texts.note, plain);
    Label2 = AddLabel(this, "Label2", 38, 59, QStringLiteral("de lista de adiacenta."), plain);
    Bevel2 = AddBevel(this, "Bevel2", 8, 80, 197, 2, BevelShape::TopLine);
    btnData = AddButton(this, "btnData", 46, 98, 112, 24, QStringLiteral("Introducere date"), glyphs::Table());
    btnRez = AddButton(this, "btnRez", 47, 127, 112, 24, QStringLiteral("Afisare rezultat  "), glyphs::CheckMark());
    btnClear = AddButton(this, "btnClear", 47, 157, 112, 24, QStringLiteral(" Curatire forma  "), glyphs::Cross());
    Bevel5 = AddBevel(this, "Bevel5", 8, 294, 197, 2, BevelShape::TopLine);
}

void TAdjListLab::createGrid()
{
    StrGrid1 = new TStringGrid(this);
    StrGrid1->setObjectName(QStringLiteral("StrGrid1"));
    StrGrid1->setAccessibleName(QStringLiteral("Lista de adiacenta"));
    StrGrid1->setGeometry(217, 12, 301, 284);
    StrGrid1->SetColCount(kCols);
    StrGrid1->SetRowCount(kRows);
    StrGrid1->SetFixedCols(1);
    StrGrid1->SetFixedRows(0);
    StrGrid1->SetDefaultColWidth(19);
    StrGrid1->SetDefaultRowHeight(19);
    StrGrid1->SetColor(Qt::white);
    StrGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StrGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    StrGrid1->SetOnKeyPress([this](QObject *sender, QChar &key) { StrGrid1KeyPress(sender, key); });
}

void TAdjListLab::createTitlePanel()
{
    Panel3 = AddPanel(this, "Panel3", 219, 14, 297, 280, kTitlePanelBlue);
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3->setLineWidth(1);
    const QString arial = QStringLiteral("Arial");
    Label7 = AddLabel(Panel3, "Label7", 51, 82, QStringLiteral("Lucrarea de laborator Nr.%1").arg(m_texts.number),
                      Font(arial, 16, true), kDarkNavy);
    Label8 = AddLabel(Panel3, "Label8", 56, 121, QStringLiteral("Tema:"), Font(arial, 13, true), kDarkNavy);
    Label6 = AddLabel(Panel3, "Label6", 100, 121, m_texts.theme1, Font(arial, 13), kDarkNavy);
    Label13 = AddLabel(Panel3, "Label13", 100, 135, m_texts.theme2, Font(arial, 13), kDarkNavy);
    Label12 = AddLabel(Panel3, "Label12", 55, 167, QStringLiteral("Echipa Tervalo"), Font(arial, 12, true), kDarkNavy);
    Label9 = AddLabel(Panel3, "Label9", 99, 185, QStringLiteral("tervalo@example.org"), Font(arial, 12, true, true),
                      Qt::blue);
    Panel3->raise();
}

void TAdjListLab::setTabOrder()
{
    QWidget::setTabOrder(btnData, btnRez);
    QWidget::setTabOrder(btnRez, btnClear);
    QWidget::setTabOrder(btnClear, StrGrid1);
}

void TAdjListLab::connectHandlers()
{
    ConnectHandler(btnData, &QPushButton::clicked, this, &TAdjListLab::btnDataClick);
    ConnectHandler(btnRez, &QPushButton::clicked, this, &TAdjListLab::btnRezClick);
    ConnectHandler(btnClear, &QPushButton::clicked, this, &TAdjListLab::btnClearClick);
}

void TAdjListLab::btnDataClick()
{
    for (int n = 1; n <= StrGrid1->RowCount(); ++n)
        StrGrid1->SetCell(0, n - 1, IntToStr(n));
    Panel3->hide();
    StrGrid1->setFocus();
    for (const ExampleCell &cell : m_texts.example)
        StrGrid1->SetCell(cell.col, cell.row, QString::fromLatin1(cell.text));
}

void TAdjListLab::btnClearClick()
{
    if (Panel3->isVisibleTo(this))
        return;
    StrGrid1->Model()->FillCells(1, 0, StrGrid1->ColCount() - 1, StrGrid1->RowCount() - 1, QString());
    StrGrid1->setFocus();
}

bool TAdjListLab::IsTrivialInput()
{
    const QString first = StrGrid1->Cell(1, 0);
    const bool trivial = first.isEmpty() || StrToInt(first) <= 1;
    if (trivial)
        ShowMessage(m_texts.trivialMessage);
    return trivial;
}

void TAdjListLab::btnRezClick()
{
    if (Panel3->isVisibleTo(this))
        return;
    if (IsTrivialInput())
        return;
    RunAlgorithm();
}

void TAdjListLab::StrGrid1KeyPress(QObject *sender, QChar &key)
{
    Q_UNUSED(sender);
    DigitKeyFilter(key);
}
