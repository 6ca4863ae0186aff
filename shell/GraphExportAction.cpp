/*
 * Adds the menu action that writes the front exercise's graph for other programs. exportFront()
 * shows the save dialog, settles the format from the name and the filter, completes the name,
 * refuses the exercise's own file, and only then builds and saves the bytes. The steps depend on
 * this order, since each works on the name the former one left in m_dialog. The dialog's state is
 * a member, so it lasts from one export to the next.
 */
#include "shell/GraphExportAction.h"

#include "exercise/Exercise.h"
#include "picture/TikzExport.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/ModalUi.h"
#include "platform/SameFile.h"
#include "platform/SaveFile.h"
#include "shell/ExerciseFiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>

namespace shell {

using formats::ExportFormat;

namespace {

// Parallel to filters(): formatOf() uses a filter's position there as the index here, so an entry
// added, removed or moved in one must be so in the other.
constexpr ExportFormat kFilterFormats[] = {ExportFormat::EdgeList, ExportFormat::Matrix, ExportFormat::Dot,
                                           ExportFormat::GraphMl, ExportFormat::Tikz};

} // namespace

QStringList GraphExportAction::filters()
{
    return {QCoreApplication::translate("shell::GraphExportAction", "Lista de muchii (*.txt *.in)"),
            QCoreApplication::translate("shell::GraphExportAction", "Matrice de adiacenta (*.txt)"),
            QCoreApplication::translate("shell::GraphExportAction", "Graphviz DOT (*.dot *.gv)"),
            QCoreApplication::translate("shell::GraphExportAction", "GraphML (*.graphml)"),
            QCoreApplication::translate("shell::GraphExportAction", "Desen TikZ (*.tex)")};
}

ExportFormat GraphExportAction::formatOf(const QString &fileName, const QString &filter)
{
    // .txt and .in hold an edge list as often as a matrix: the filter says
    // which. The other extensions name one format each.
    const std::optional<ExportFormat> named = formats::exportFormatOfFileName(fileName);
    // An edge list is the one answer that the filter may overrule. With the matrix filter, g.dot
    // still gives Dot, while g.txt goes on to index 1 and gives Matrix.
    if (named && *named != ExportFormat::EdgeList)
        return *named;
    const qsizetype chosen = filters().indexOf(filter);
    // indexOf() gives -1 for a text that is none of the filters, an empty one included; the edge
    // list then stands in.
    return chosen >= 0 ? kFilterFormats[chosen] : ExportFormat::EdgeList;
}

GraphExportAction::GraphExportAction(ExerciseFiles *files, QWidget *parent)
    : QObject(parent), m_files(files), m_parent(parent)
{
    setObjectName(QStringLiteral("graphExport"));
    m_export = fileMenuAction(
        this, "actExportareGraf", QCoreApplication::translate("shell::GraphExportAction", "&Exportare graf..."),
        QCoreApplication::translate("shell::GraphExportAction",
                                    "Scrie graful exercitiului din fata pentru alte programe: lista de muchii, "
                                    "matrice, DOT, GraphML sau TikZ (Ctrl+Shift+E)"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), [this] { exportFront(); });
    m_dialog.fileName = QStringLiteral("graf.txt");
    m_dialog.filter = filters().join(QStringLiteral(";;")) + QStringLiteral("|*.txt");
}

void GraphExportAction::addActions(QMenu *menu)
{
    // Apart from the exercise's own files: it writes for other programs.
    menu->addSeparator();
    menu->addAction(m_export);
}

bool GraphExportAction::exportFront()
{
    exercise::Exercise *front = m_files->front();
    const QString caption = platform::Application::instance().title();
    platform::ModalUi &modal = platform::Application::instance().modal();
    // Asked before the dialog opens, so nobody chooses a name for a graph that does not exist.
    if (!front || !front->hasInput()) {
        modal.message(caption, QCoreApplication::translate("shell::GraphExportAction",
                                                           "Exercitiul din fata nu are inca un graf introdus: "
                                                           "incepeti exercitiul si scrieti graful, apoi exportati."));
        return false;
    }
    // The name is added its format's extension here, not by the dialog,
    // which knows only the first filter's.
    if (!m_dialog.execute(m_parent))
        return false;
    // The format is settled while the name is still as typed: "graf" has no extension, so the
    // filter decides, and the extension is then made from that format.
    const ExportFormat format = formatOf(m_dialog.fileName, m_dialog.selectedFilter);
    if (QFileInfo(m_dialog.fileName).suffix().isEmpty())
        m_dialog.fileName += u'.' + formats::extensionOf(format);
    // Compares the completed name, since the added extension may be what makes it the exercise's
    // own file. An exercise with no file yet has nothing to protect.
    const QString own = m_files->fileOf(front->lab());
    if (!own.isEmpty() && platform::isSameFile(m_dialog.fileName, own)) {
        modal.message(caption, QCoreApplication::translate("shell::GraphExportAction",
                                                           "%1 este fisierul exercitiului: graful l-ar inlocui. "
                                                           "Alegeti alt nume; nu s-a scris nimic.")
                                   .arg(m_dialog.fileName));
        return false;
    }
    // The last run goes along, so the graph can be written as the picture shows it after a run;
    // the command line passes none.
    const picture::GraphFile file = picture::graphFile(front->input(), front->lastRun(), format);
    platform::saveWholeFile(m_dialog.fileName, file.bytes);
    if (!file.notes.isEmpty())
        modal.message(caption, file.notes.join(u'\n'));
    return true;
}

} // namespace shell
