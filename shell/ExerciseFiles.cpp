/*
 * Opens, saves and pastes exercises, and remembers for each lab its file, the name its save dialog
 * offers and the input last saved or opened. Saving works on the exercise in front and ends in
 * saveTo(); opened files and pasted text go through the same graph reader and putInput(), which
 * chooses the exercise by the lab in the data. Failures are thrown inside Application's guard, and
 * the code after it goes on only if a result was set. mayClose() compares each exercise with its
 * remembered input and saves through save().
 */
#include "shell/ExerciseFiles.h"

#include "exercise/Exercise.h"
#include "exercise/ExerciseFile.h"
#include "formats/GraphImport.h"
#include "picture/GraphvizLayout.h"
#include "platform/Application.h"
#include "platform/BoundedFile.h"
#include "platform/Exceptions.h"
#include "platform/Forms.h"
#include "platform/ModalUi.h"
#include "platform/SaveFile.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

using exercise::Exercise;
using exercise::Input;
using exercise::Lab;
using platform::Application;

namespace shell {

ExerciseFiles::ExerciseFiles(const QList<Exercise *> &exercises, std::function<Exercise *()> front, QWidget *parent)
    : QObject(parent), m_exercises(exercises), m_front(std::move(front)), m_parent(parent)
{
    setObjectName(QStringLiteral("exerciseFiles"));
    m_openDialog.filters = {tr("Exercitii si liste (*.tervalo *.txt)"), tr("Exercitiu Tervalo (*.tervalo)"),
                            tr("Lista de adiacenta (*.txt)"), formats::graphFilter(), tr("Toate fisierele (*)")};
    createActions();
}

QAction *fileMenuAction(QObject *owner, const char *name, const QString &text, const QString &tip,
                        const QKeySequence &key, std::function<void()> run)
{
    auto *action = new QAction(text, owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(tip);
    action->setShortcut(key);
    // The key works only while the focus is in a widget that holds the action or in one of its
    // children, so the action must be added to such a widget, not just to a menu.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The guard surrounds the whole run, because an exception must not travel through Qt's event
    // loop.
    QObject::connect(action, &QAction::triggered, owner, [run] { Application::instance().guard(run); });
    return action;
}

void ExerciseFiles::createActions()
{
    m_open = fileMenuAction(this, "actDeschidere", tr("&Deschidere..."),
                            tr("Deschide un exercitiu salvat sau lista de adiacenta a lucrarii 1"),
                            QKeySequence(Qt::CTRL | Qt::Key_O), [this] { open(); });
    m_save = fileMenuAction(this, "actSalvare", tr("&Salvare"), tr("Salveaza exercitiul din fata in fisierul lui"),
                            QKeySequence(Qt::CTRL | Qt::Key_S), [this] { save(); });
    m_saveAs = fileMenuAction(this, "actSalvareCa", tr("Salvare &ca..."),
                              tr("Salveaza exercitiul din fata intr-un fisier nou"),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs(); });
    m_pasteGraph = fileMenuAction(this, "actLipireGraf", tr("Li&pire graf"),
                                  tr("Citeste in lucrarea din fata graful din textul copiat: lista de muchii, matrice, "
                                     "lista de adiacenta, DOT sau GraphML"),
                                  QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), [this] { pasteGraph(); });
}

void ExerciseFiles::addGraphActions(QMenu *menu)
{
    menu->addSeparator();
    menu->addAction(m_pasteGraph);
}

void ExerciseFiles::addActions(QMenu *menu)
{
    menu->addAction(m_open);
    menu->addAction(m_save);
    menu->addAction(m_saveAs);
}

// Null when no exercise has this lab; putInput() then changes nothing.
Exercise *ExerciseFiles::exerciseOf(Lab lab) const
{
    for (Exercise *e : m_exercises)
        if (e->lab() == lab)
            return e;
    return nullptr;
}

// Creates the lab's entry at first use, with a bare file name such as "Lucrarea2.tervalo" for lab
// number 2. saveFrontAs() relies on that name being relative to know that no folder has been
// chosen yet.
ExerciseFiles::State &ExerciseFiles::stateOf(Lab lab)
{
    auto it = m_states.find(lab);
    if (it == m_states.end()) {
        it = m_states.insert(lab, State());
        it->dialog.fileName = defaultFileName(lab);
        it->dialog.filter = exercise::fileFilter();
        it->dialog.defaultExt = QStringLiteral("tervalo");
    }
    return *it;
}

// Looks without creating: null until stateOf() has made an entry for the lab. The const methods
// use this one.
const ExerciseFiles::State *ExerciseFiles::findState(Lab lab) const
{
    const auto it = m_states.constFind(lab);
    return it == m_states.cend() ? nullptr : &*it;
}

// Empty when the exercise belongs to no file, which save() takes as a reason to ask for a name.
QString ExerciseFiles::fileOf(Lab lab) const
{
    const State *state = findState(lab);
    return state ? state->file : QString();
}

// Sets only the file, not the saved input, as nothing here compares the exercise with what the
// file holds: typed work counts as unsaved until it is saved or opened. An empty name leaves the
// dialog's suggestion as it was.
void ExerciseFiles::restoreFile(Lab lab, const QString &fileName)
{
    State &state = stateOf(lab);
    state.file = fileName;
    if (!fileName.isEmpty())
        state.dialog.fileName = fileName;
}

QString ExerciseFiles::defaultFileName(Lab lab)
{
    return QStringLiteral("Lucrarea%1.tervalo").arg(exercise::labNumber(lab));
}

// An exercise without typed work has nothing to lose. Otherwise the present input is compared with
// the one remembered at the last save or open, so a change that is typed and then taken back
// leaves nothing unsaved, while a lab with no remembered input counts as unsaved.
bool ExerciseFiles::holdsUnsavedWork(const Exercise *exercise) const
{
    const Input now = exercise->input();
    if (!exercise::holdsTypedWork(now))
        return false;
    const State *state = findState(exercise->lab());
    return !state || !state->saved || *state->saved != now;
}

// False when there is no exercise in front, the dialog is cancelled or the write fails; mayClose()
// stops closing on any of these.
bool ExerciseFiles::save()
{
    Exercise *exercise = front();
    if (!exercise)
        return false;
    const QString file = fileOf(exercise->lab());
    if (file.isEmpty())
        return saveFrontAs(exercise);
    return saveTo(exercise, file);
}

bool ExerciseFiles::saveAs()
{
    Exercise *exercise = front();
    return exercise && saveFrontAs(exercise);
}

bool ExerciseFiles::saveFrontAs(Exercise *exercise)
{
    State &state = stateOf(exercise->lab());
    // An exercise without a file is offered in the folder last used.
    if (state.file.isEmpty() && !m_folder.isEmpty() && QFileInfo(state.dialog.fileName).isRelative())
        state.dialog.fileName = QDir(m_folder).filePath(state.dialog.fileName);
    // Cancelling leaves the exercise's file and saved input as they were.
    if (!state.dialog.execute(m_parent))
        return false;
    return saveTo(exercise, state.dialog.fileName);
}

// Written whole or not at all: an old file stays as it was until the new one
// is complete on the disk.
bool ExerciseFiles::saveTo(Exercise *exercise, const QString &fileName)
{
    // Taken once, so that the input written and the one remembered as saved are the same.
    const Input input = exercise->input();
    bool saved = false;
    Application::instance().guard([&] {
        platform::WriteFailure failure;
        if (platform::writeWholeFile(fileName, exercise::writeExercise(input), &failure) !=
            platform::FileWrite::Written)
            throw platform::Exception(failure.message());
        // Reached only when the whole file was written; a throw above leaves the flag false.
        saved = true;
    });
    if (!saved)
        return false;
    // Changed only after a successful write: a failed "Salvare ca" leaves the exercise tied to its
    // earlier file and still counted as unsaved if it was.
    State &state = stateOf(exercise->lab());
    state.file = fileName;
    state.dialog.fileName = fileName;
    state.saved = input;
    // One folder serves all the labs: it is the one that saveFrontAs() and open() offer next.
    m_folder = QFileInfo(fileName).absolutePath();
    emit filesChanged();
    return true;
}

void ExerciseFiles::open()
{
    // The "." names the folder without naming a file in it. Once a file has been opened, the
    // dialog keeps that file's name instead.
    if (m_openDialog.fileName.isEmpty() && !m_folder.isEmpty())
        m_openDialog.fileName = QDir(m_folder).filePath(QStringLiteral("."));
    if (!m_openDialog.execute(m_parent))
        return;
    openFile(m_openDialog.fileName);
}

bool ExerciseFiles::openFile(const QString &fileName)
{
    // The front exercise only lends its lab to the reader. The lab in the input that comes back
    // decides where the data goes, so another exercise may be the one that changes.
    Exercise *in = front();
    if (!in)
        return false;
    const QString shown = QDir::toNativeSeparators(fileName);
    QByteArray bytes;
    // Stays empty if anything in the guard throws; no exercise has been touched by then.
    std::optional<Input> input;
    QString renaming;
    Application::instance().guard([&] {
        platform::BoundedRead file = platform::readBoundedFile(fileName, exercise::kMaxFileBytes);
        if (!file.ok())
            throw platform::Exception(tr("Fisierul %1 nu poate fi deschis: %2.").arg(shown, file.problem));
        // Kept beyond the guard, because the content is looked at again below to tell an exercise
        // file from a list.
        bytes = std::move(file.bytes);
        const formats::Import read = formats::importBytes(bytes, formats::formatOfFileName(fileName), in->lab(),
                                                          picture::GraphvizLayout::readDot, true);
        if (!read.input)
            throw platform::Exception(tr("Fisierul %1 nu poate fi deschis.\n%2").arg(shown, read.error));
        input = read.input;
        renaming = read.renaming;
    });
    Exercise *target = input ? putInput(*input) : nullptr;
    if (!target)
        return false;
    State &state = stateOf(target->lab());
    const QFileInfo info(fileName);
    // The name may be relative, as on a command line, so absolute paths are stored; they hold even
    // if the current folder changes.
    m_folder = info.absolutePath();
    m_openDialog.fileName = info.absoluteFilePath();
    // Read back from the exercise and not copied from the input, so that later comparisons are
    // with what the exercise itself gives. It is set for a list too: closing right after opening
    // one asks nothing.
    state.saved = target->input();
    // The content decides, not the extension. An exercise file becomes the file that "Salvare"
    // writes to; for a list such as "graf.in" the file stays empty and the dialog offers
    // "graf.tervalo" in the same folder.
    if (exercise::isExerciseFile(bytes)) {
        state.file = info.absoluteFilePath();
        state.dialog.fileName = state.file;
    } else {
        // A list text is not overwritten by "Salvare": it is offered again
        // under its name, as an exercise file.
        state.file.clear();
        state.dialog.fileName = QDir(m_folder).filePath(info.completeBaseName() + QStringLiteral(".tervalo"));
    }
    emit filesChanged();
    // Comes last because the box is modal: the state is complete and the signal sent before it
    // waits for the user.
    showRenaming(renaming);
    return true;
}

namespace {

// The open editor of a grid's cell, if the keys are in one.
QLineEdit *cellEditor()
{
    // Null when the focus is nowhere or in another kind of widget; the loop below then does not
    // run.
    auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // The whole chain of parents is searched, since a cell's editor is a child of the view's
    // viewport and not of the view itself.
    for (QWidget *w = edit; w; w = w->parentWidget())
        if (qobject_cast<QAbstractItemView *>(w))
            return edit;
    return nullptr;
}

} // namespace

// Gives the exercise that took the input, or null, with nothing changed, when no exercise has its
// lab.
Exercise *ExerciseFiles::putInput(const Input &input)
{
    Exercise *target = exerciseOf(input.lab);
    if (!target)
        return nullptr;
    platform::bringToFront(target->window());
    target->setInput(input);
    return target;
}

void ExerciseFiles::showRenaming(const QString &renaming)
{
    if (!renaming.isEmpty())
        Application::instance().modal().message(Application::instance().title(), renaming);
}

bool ExerciseFiles::pasteGraph()
{
    // While a cell is being edited the shortcut pastes plain text into it. The result is false
    // because no graph was read.
    if (QLineEdit *editor = cellEditor()) {
        editor->paste();
        return false;
    }
    Exercise *in = front();
    if (!in)
        return false;
    // Past a file's limit the reader says so without reading the rest.
    const QString text = QApplication::clipboard()->text().left(exercise::kMaxFileBytes + 1);
    std::optional<Input> input;
    QString renaming;
    // Each UTF-16 unit kept gives at least one byte of UTF-8, so a text cut at the limit plus one
    // is still over the limit and is not taken for a shorter, complete graph. There is no file
    // name to tell the format, hence std::nullopt.
    Application::instance().guard([&] {
        const formats::Import read =
            formats::importBytes(text.toUtf8(), std::nullopt, in->lab(), picture::GraphvizLayout::readDot, false);
        if (!read.input)
            throw platform::Exception(tr("Graful copiat nu poate fi citit.\n%1").arg(read.error));
        input = read.input;
        renaming = read.renaming;
    });
    // The lab's file and saved input are left alone: "Salvare" still writes to the same file, and
    // a pasted graph that counts as typed work is unsaved if it differs from what was saved.
    if (!input || !putInput(*input))
        return false;
    showRenaming(renaming);
    return true;
}

// One box names every exercise whose typed work is in no file. "Salvare"
// saves each in turn, asking a name where one has none; a name refused or a
// save that fails keeps the program open, with what was saved so far saved.
bool ExerciseFiles::mayClose()
{
    QList<Exercise *> unsaved;
    QStringList titles;
    for (Exercise *exercise : m_exercises)
        if (holdsUnsavedWork(exercise)) {
            unsaved << exercise;
            titles << QStringLiteral("   ") + exercise->title();
        }
    if (unsaved.isEmpty())
        return true;
    platform::Question question;
    question.name = QStringLiteral("dlgInchidere");
    question.caption = Application::instance().title();
    question.text = unsaved.size() == 1 ? tr("Datele introduse in %1 nu sint salvate intr-un fisier.\n"
                                             "Le salvati inainte de inchidere?")
                                              .arg(unsaved.first()->title())
                                        : tr("Datele introduse in aceste lucrari nu sint salvate intr-un fisier:\n"
                                             "%1\nLe salvati inainte de inchidere?")
                                              .arg(titles.join(u'\n'));
    // The code below knows the answers by position: 0 saves, 1 closes without saving, 2 goes back.
    // A change in their order must be made there and in the default and escape answers too.
    question.answers = {{QStringLiteral("btnSalvare"), tr("&Salvare")},
                        {QStringLiteral("btnFaraSalvare"), tr("&Inchidere fara salvare")},
                        {QStringLiteral("btnInapoi"), tr("In&apoi")}};
    question.defaultAnswer = 0;
    question.escapeAnswer = 2;
    const int answer = Application::instance().modal().ask(question, m_parent);
    if (answer == 1)
        return true;
    // Going back, also by Escape, keeps the program open and saves nothing.
    if (answer != 0)
        return false;
    for (Exercise *exercise : unsaved) {
        // The student sees the exercise that a file name is asked for.
        platform::bringToFront(exercise->window());
        // save() takes the exercise from front(), so each one has to be brought to the front
        // first; otherwise the wrong exercise would be saved.
        if (!save())
            return false;
    }
    return true;
}

} // namespace shell
