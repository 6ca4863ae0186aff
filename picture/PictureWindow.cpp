#include "picture/PictureWindow.h"

#include "picture/GraphView.h"
#include "picture/PictureExport.h"
#include "platform/application.h"
#include "platform/forms.h"
#include "platform/stringgrid.h"
#include "report/ReportDialog.h"
#include "representations/ULab_01.h"
#include "spanning/ULab_04.h"
#include "traversal/Traversals.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using platform::TStringGrid;

namespace picture {

namespace {
constexpr int kPauseMs = 150; // typing this long apart counts as a pause
const QString kNoInput = QStringLiteral("Graful nu este introdus inca.");
} // namespace

PictureWindow::PictureWindow(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("fDesen"));
    setWindowTitle(QStringLiteral("Desenul grafului"));
    setAccessibleName(windowTitle());
    resize(460, 440);
    createControls();
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kPauseMs);
    connect(&m_debounce, &QTimer::timeout, this, &PictureWindow::rebuild);
    m_saveDialog = PictureSaveDialog();
}

void PictureWindow::createControls()
{
    m_view = new GraphView(this);
    m_view->setObjectName(QStringLiteral("Desen"));
    m_view->setAccessibleName(QStringLiteral("Desenul grafului"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lbStare"));
    m_status->setAccessibleName(QStringLiteral("Starea desenului"));
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText);
    m_save = new QPushButton(QStringLiteral("Salvare imagine..."), this);
    m_save->setObjectName(QStringLiteral("btnSalvare"));
    m_save->setAutoDefault(false);
    platform::connectHandler(m_save, &QPushButton::clicked, this, &PictureWindow::savePicture);
    m_report = new QPushButton(QStringLiteral("Raport..."), this);
    m_report->setObjectName(QStringLiteral("btnRaport"));
    m_report->setAccessibleName(QStringLiteral("Raport de laborator"));
    m_report->setAutoDefault(false);
    platform::connectHandler(m_report, &QPushButton::clicked, this, &PictureWindow::makeReport);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_report);
    buttons->addWidget(m_save);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
}

void PictureWindow::watch(TStringGrid *grid)
{
    platform::StringGridModel *model = grid->gridModel();
    m_connections << connect(model, &QAbstractItemModel::dataChanged, this, &PictureWindow::gridChanged)
                  << connect(model, &QAbstractItemModel::rowsInserted, this, &PictureWindow::gridChanged)
                  << connect(model, &QAbstractItemModel::rowsRemoved, this, &PictureWindow::gridChanged)
                  << connect(model, &QAbstractItemModel::columnsInserted, this, &PictureWindow::gridChanged)
                  << connect(model, &QAbstractItemModel::columnsRemoved, this, &PictureWindow::gridChanged);
    grid->installEventFilter(this); // lab 1 shows one grid of three
}

void PictureWindow::setExercise(platform::TForm *exercise)
{
    if (exercise == m_exercise)
        return;
    for (const QMetaObject::Connection &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (m_exercise)
        for (QObject *child : m_exercise->findChildren<QWidget *>())
            child->removeEventFilter(this);
    m_exercise = exercise;
    m_showResult = false;
    if (auto *lab = qobject_cast<adjlist::TAdjListLab *>(exercise)) {
        watch(lab->StrGrid1);
        lab->Panel3->installEventFilter(this);
        m_connections << connect(lab, &adjlist::TAdjListLab::algorithmApplied, this, &PictureWindow::resultShown);
    } else if (auto *lab1 = qobject_cast<representations::TfLab01 *>(exercise)) {
        for (TStringGrid *grid : {lab1->StrGrid1, lab1->StrGrid2, lab1->StrGrid3})
            watch(grid);
        lab1->Panel3->installEventFilter(this);
    }
    rebuild();
}

bool PictureWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        gridChanged(); // a title panel or one of lab 1's grids came or went
    return QWidget::eventFilter(watched, event);
}

void PictureWindow::gridChanged()
{
    m_showResult = false;
    m_debounce.start();
}

void PictureWindow::resultShown()
{
    m_debounce.stop();
    m_showResult = true;
    rebuild();
}

void PictureWindow::refresh()
{
    m_debounce.stop();
    rebuild();
}

const LabPicture &PictureWindow::current()
{
    if (m_debounce.isActive())
        refresh();
    return m_current;
}

void PictureWindow::rebuild()
{
    LabPicture built;
    using namespace traversal;
    if (auto *lab = qobject_cast<adjlist::TAdjListLab *>(m_exercise.data())) {
        const adjlist::ListGrid &grid = lab->StrGrid1->gridModel()->cells();
        if (lab->Panel3->isVisibleTo(lab))
            built.status = kNoInput;
        else if (qobject_cast<TfLab02 *>(lab))
            built = m_showResult ? walkPicture(depthFirst(grid), false) : treePicture(grid);
        else if (qobject_cast<TfLab03 *>(lab))
            built = m_showResult ? walkPicture(breadthFirst(grid), true) : treePicture(grid);
        else if (auto *lab4 = qobject_cast<spanning::TfLab04 *>(lab))
            built = m_showResult ? spanningPicture(lab4->lastRun()) : graphPicture(grid);
    } else if (auto *lab1 = qobject_cast<representations::TfLab01 *>(m_exercise.data())) {
        if (lab1->Panel3->isVisibleTo(lab1))
            built.status = kNoInput;
        else if (lab1->StrGrid1->isVisibleTo(lab1))
            built = digraphPicture(Representation::Incidence, lab1->StrGrid1->gridModel()->cells());
        else if (lab1->StrGrid2->isVisibleTo(lab1))
            built = digraphPicture(Representation::Adjacency, lab1->StrGrid2->gridModel()->cells());
        else
            built = digraphPicture(Representation::List, lab1->StrGrid3->gridModel()->cells());
    }
    m_current = built;
    m_view->setPicture(built.picture);
    m_status->setText(built.status);
    m_view->setAccessibleDescription(built.description);
    setAccessibleDescription(built.description);
}

void PictureWindow::savePicture()
{
    SavePictureAs(*m_view, m_saveDialog, this);
}

void PictureWindow::makeReport()
{
    report::Reporter::instance().run(m_exercise, this);
}

void PictureWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace picture
