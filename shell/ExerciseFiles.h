#pragma once

#include "exercise/ExerciseInput.h"
#include "platform/Dialogs.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <functional>
#include <optional>

class QAction;
class QKeySequence;
class QMenu;
class QWidget;

namespace exercise {
class Exercise;
}

namespace shell {

// An action of the "Fisier" menu, owned by `owner`: its key works within the
// window that carries it (a window that binds the key itself keeps it), and
// an exception from `run` is reported as every handler's is.
QAction *fileMenuAction(QObject *owner, const char *name, const QString &text, const QString &tip,
                        const QKeySequence &key, std::function<void()> run);

// Saving the exercises to files of the program's own format and opening
// them again (and lab 1's list text); the file of each exercise and what it
// held when it was last saved or opened, so that closing can ask about work
// that is in no file. Everything goes through the exercise seam and the
// modal seam.
class ExerciseFiles : public QObject {
    Q_OBJECT
public:
    // `front` gives the exercise in front; `parent` is the dialogs' parent.
    ExerciseFiles(const QList<exercise::Exercise *> &exercises, std::function<exercise::Exercise *()> front,
                  QWidget *parent);

    // "Deschidere...", "Salvare" and "Salvare ca...", added to `menu`.
    void addActions(QMenu *menu);
    QAction *openAction() const { return m_open; }
    QAction *saveAction() const { return m_save; }
    QAction *saveAsAction() const { return m_saveAs; }
    // "Lipire graf", added to `menu` apart from the others.
    void addGraphActions(QMenu *menu);
    QAction *pasteGraphAction() const { return m_pasteGraph; }

    // "Salvare": the front exercise to its file; with none, as "Salvare ca...".
    // False when nothing was saved (the dialog cancelled, or an error shown).
    bool save();
    bool saveAs();
    // "Deschidere...": the open dialog, then the file chosen.
    void open();
    // Opens a file into the lab it names (a list text into the lab in
    // front) and brings that lab to the front, as one step of its undo
    // history. A file that cannot be read gets its message in the error box,
    // and no grid changes. False when nothing was opened.
    bool openFile(const QString &fileName);

    // "Lipire graf": the clipboard's text, in any format a graph is read
    // from, into the lab in front as one step of its undo history; a text
    // that is no graph, or one the lab cannot hold, gets its message and no
    // grid changes. In a cell's open editor it is the editor's paste.
    // False when nothing was imported.
    bool pasteGraph();

    // Typed work that is in no file: the input holds typed work
    // (exercise::holdsTypedWork) and differs from the one last saved or opened.
    bool holdsUnsavedWork(const exercise::Exercise *exercise) const;
    // Before the program closes: one box names every exercise with unsaved
    // work and asks whether to save them, close without saving or go back.
    // True when the program may close.
    bool mayClose();

    QList<exercise::Exercise *> exercises() const { return m_exercises; }
    exercise::Exercise *exerciseOf(exercise::Lab lab) const;
    exercise::Exercise *front() const { return m_front(); }
    // The file an exercise was last saved to or opened from, if one.
    QString fileOf(exercise::Lab lab) const;
    // Work brought back after a crash: its file is known, but it is in no file.
    void restoreFile(exercise::Lab lab, const QString &fileName);

    // The name the save dialog offers for an exercise without a file.
    static QString defaultFileName(exercise::Lab lab);

signals:
    // An exercise was saved or opened: its file or its saved input changed.
    void filesChanged();

private:
    struct State {
        QString file;
        platform::SaveDialog dialog;
        std::optional<exercise::Input> saved;
    };

    void createActions();
    bool saveTo(exercise::Exercise *exercise, const QString &fileName);
    bool saveFrontAs(exercise::Exercise *exercise);
    void showRenaming(const QString &renaming);
    // The input into its lab, brought to the front, as one step of its
    // history; null where the lab has no window.
    exercise::Exercise *putInput(const exercise::Input &input);
    State &stateOf(exercise::Lab lab);
    const State *findState(exercise::Lab lab) const;

    QList<exercise::Exercise *> m_exercises;
    std::function<exercise::Exercise *()> m_front;
    QWidget *m_parent;
    QHash<exercise::Lab, State> m_states;
    platform::OpenDialog m_openDialog;
    QString m_folder; // where the last file was saved or opened
    QAction *m_open = nullptr;
    QAction *m_save = nullptr;
    QAction *m_saveAs = nullptr;
    QAction *m_pasteGraph = nullptr;
};

} // namespace shell
