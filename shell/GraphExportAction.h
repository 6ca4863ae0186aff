#pragma once

#include "formats/GraphExport.h"
#include "platform/SaveDialog.h"

#include <QObject>
#include <optional>

class QAction;
class QMenu;
class QWidget;

namespace shell {

class ExerciseFiles;

// "Exportare graf..." in the "Fisier" menu: the front exercise's graph, as
// its picture draws it, written for other programs in the format the save
// dialog's filter (or the name's extension) chooses.
class GraphExportAction : public QObject {
    Q_OBJECT
public:
    GraphExportAction(ExerciseFiles *files, QWidget *parent);

    void addActions(QMenu *menu);
    QAction *action() const { return m_export; }

    // The dialog, then the file; false when nothing was written.
    bool exportFront();

    // The save dialog's filters, in the order of ExportFormat.
    static QStringList filters();
    // The format of a name chosen with a filter: .dot, .gv, .graphml and
    // .tex name their own; .txt, .in, another extension or none take the
    // filter's.
    static formats::ExportFormat formatOf(const QString &fileName, const QString &filter);

private:
    ExerciseFiles *m_files;
    QWidget *m_parent;
    platform::SaveDialog m_dialog;
    QAction *m_export = nullptr;
};

} // namespace shell
