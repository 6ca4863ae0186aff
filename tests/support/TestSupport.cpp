/*
 * Drives the program's real windows from tests. A TervaloSession isolates the settings, installs a
 * ScriptedModalUi that answers and records modal requests, and builds the windows; the typing,
 * clicking and picture helpers then work on those windows through the shell's and labs' global
 * pointers, so they need a live session. Keys follow the focus from one event to the next, because
 * a key typed into a grid can open a cell editor that must receive the rest. Many helpers check
 * with QVERIFY or QCOMPARE, which on failure return from the helper alone: the calling code
 * carries on.
 */
#include "TestSupport.h"

#include "adjlist/AdjListLab.h"
#include "exercise/Exercise.h"
#include "picture/PictureWindow.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/StringGrid.h"
#include "representations/ULab_01.h"
#include "shell/ExerciseFiles.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace shell;

void ScriptedModalUi::message(const QString &caption, const QString &text)
{
    boxes.append({caption, text, false});
}

void ScriptedModalUi::error(const QString &caption, const QString &text)
{
    boxes.append({caption, text, true});
}

bool ScriptedModalUi::saveFile(platform::SaveDialog &dialog, QWidget *parent)
{
    Q_UNUSED(parent);
    ++saveDialogs;
    offeredNames.append(dialog.fileName);
    // An empty optional is used up by the dialog it cancels, while an empty list cancels every
    // further dialog. A cancelled dialog takes nothing from filterAnswers, so that list needs
    // entries for accepted dialogs only.
    if (saveAnswers.isEmpty() || !saveAnswers.first().has_value()) {
        if (!saveAnswers.isEmpty())
            saveAnswers.removeFirst();
        return false;
    }
    // The filter is set before withDefaultExtension is called, so that call sees the dialog as the
    // student would have left it.
    if (!filterAnswers.isEmpty())
        dialog.selectedFilter = filterAnswers.takeFirst();
    dialog.fileName = dialog.withDefaultExtension(*saveAnswers.takeFirst());
    return true;
}

bool ScriptedModalUi::openFile(platform::OpenDialog &dialog, QWidget *parent)
{
    Q_UNUSED(parent);
    ++openDialogs;
    openOffered.append(dialog.fileName);
    // Replaced at each dialog, unlike openOffered, which grows by one name per dialog.
    openFilters = dialog.filters;
    if (openAnswers.isEmpty())
        return false;
    const std::optional<QString> answer = openAnswers.takeFirst();
    if (!answer)
        return false;
    dialog.fileName = *answer;
    return true;
}

int ScriptedModalUi::ask(const platform::Question &question, QWidget *parent)
{
    Q_UNUSED(parent);
    questions.append(question);
    return answers.isEmpty() ? question.escapeAnswer : answers.takeFirst();
}

// Never shows the dialog or runs a modal loop: onModal looks at it during the call, and the caller
// gets Rejected whatever onModal did. modalShown keeps bare pointers, which say nothing about
// whether a dialog still exists later.
int ScriptedModalUi::execModal(QDialog *dialog)
{
    modalShown.append(dialog);
    if (onModal)
        onModal(dialog);
    dialog->hide();
    return QDialog::Rejected;
}

QStringList ScriptedModalUi::messages() const
{
    QStringList out;
    for (const Box &b : boxes)
        if (!b.error)
            out << b.text;
    return out;
}

QStringList ScriptedModalUi::errors() const
{
    QStringList out;
    for (const Box &b : boxes)
        if (b.error)
            out << b.text;
    return out;
}

// Answers still queued and onModal stay in place, so a test can clear the records between two
// steps of one script.
void ScriptedModalUi::clear()
{
    boxes.clear();
    modalShown.clear();
    offeredNames.clear();
    saveDialogs = 0;
    openOffered.clear();
    openDialogs = 0;
    questions.clear();
}

// The settings a test run writes (the picture window's place, the student's
// name) and the autosave go to a folder of the test's own, never to the
// student's, and each session starts without them.
static void isolateSettings()
{
    // Static, so one folder serves all sessions of the process and is removed when the process
    // ends.
    static QTemporaryDir folder;
    // The initialiser of a static runs once, so the paths and variables are set by the first
    // session only. setPath does not reach QSettings objects that exist already, so it has to come
    // before the one made below.
    static const bool set = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        qputenv("XDG_STATE_HOME", QDir(folder.path()).filePath(QStringLiteral("state")).toLocal8Bit());
        // The autosave's other places, for when the state folder cannot be written.
        qputenv("XDG_CACHE_HOME", QDir(folder.path()).filePath(QStringLiteral("cache")).toLocal8Bit());
        const QString runtime = QDir(folder.path()).filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        // The XDG rules want the runtime folder open to its owner alone (mode 0700).
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
        return true;
    }();
    Q_UNUSED(set);
    // Outside the static initialiser on purpose: it runs for each session, so nothing stored by an
    // earlier test carries over.
    QSettings(QStringLiteral("Tervalo"), QStringLiteral("Tervalo")).clear();
}

// The order matters: settings are redirected before any window can read them, and the scripted
// answers are in place before a window under construction can show a box.
TervaloSession::TervaloSession(platform::Language language)
{
    isolateSettings();
    platform::Application::instance().setModalUi(&ui);
    createTervaloWindows(language);
}

// The windows go first, while boxes they may raise are still answered. The pointer is then reset
// because the ui member dies right after this body.
TervaloSession::~TervaloSession()
{
    destroyTervaloWindows();
    platform::Application::instance().setModalUi(nullptr);
}

void typeKeys(QWidget *widget, const QString &text)
{
    // With "12" typed into a grid, "1" goes to the grid and opens the editor, and "2" goes to the
    // editor, as the target is looked up again after each character.
    QWidget *target = widget;
    for (QChar c : text) {
        if (c == u'\b') {
            QTest::keyClick(target, Qt::Key_Backspace);
        } else if (c == u'\r') {
            QTest::keyClick(target, Qt::Key_Return);
        } else if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            // QTest's character clicks are for ASCII, so a character such as U+00E9 is sent as a
            // key event with no known key and the character as its text.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
        // When nothing has the focus after a key, the previous target is kept.
        if (QWidget *focus = QApplication::focusWidget())
            target = focus;
    }
}

void typeKeys(const QString &text)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "no widget has the keyboard focus");
    typeKeys(target, text);
}

void pressKey(QKeyCombination key)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "no widget has the keyboard focus");
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

namespace {

// One keysym name as X11 turns it into a key event: its Qt key and text.
struct KeyStroke {
    int key = 0;
    // Empty for keys that carry no text, such as the arrows.
    QString text;
};

// A name outside the table must be a single digit or a letter from a to z: only its first
// character is read, and the key is an offset from Key_0 or Key_A. Control is tested before Shift
// and so wins when both are held; "shift+x" gives "X", and Alt leaves the text as it is.
KeyStroke stroke(const QString &name, Qt::KeyboardModifiers modifiers)
{
    static const QHash<QString, KeyStroke> named = {
        {QStringLiteral("Left"), {Qt::Key_Left, {}}},
        {QStringLiteral("Right"), {Qt::Key_Right, {}}},
        {QStringLiteral("Up"), {Qt::Key_Up, {}}},
        {QStringLiteral("Down"), {Qt::Key_Down, {}}},
        {QStringLiteral("Home"), {Qt::Key_Home, {}}},
        {QStringLiteral("End"), {Qt::Key_End, {}}},
        {QStringLiteral("Prior"), {Qt::Key_PageUp, {}}},
        {QStringLiteral("Next"), {Qt::Key_PageDown, {}}},
        {QStringLiteral("F2"), {Qt::Key_F2, {}}},
        {QStringLiteral("Delete"), {Qt::Key_Delete, QStringLiteral("\x7f")}},
        {QStringLiteral("BackSpace"), {Qt::Key_Backspace, QStringLiteral("\b")}},
        {QStringLiteral("Return"), {Qt::Key_Return, QStringLiteral("\r")}},
        {QStringLiteral("Escape"), {Qt::Key_Escape, QStringLiteral("\x1b")}},
        {QStringLiteral("minus"), {Qt::Key_Minus, QStringLiteral("-")}},
        {QStringLiteral("space"), {Qt::Key_Space, QStringLiteral(" ")}},
    };
    if (named.contains(name))
        return named.value(name);
    const QChar c = name.at(0);
    if (c.isDigit())
        return {Qt::Key_0 + (c.unicode() - u'0'), name};
    const QChar letter = c.toLower();
    KeyStroke s{Qt::Key_A + (letter.unicode() - u'a'), QString(letter)};
    if (modifiers & Qt::ControlModifier)
        s.text = QChar(letter.unicode() - u'a' + 1); // Ctrl+A is U+0001
    else if (modifiers & Qt::ShiftModifier)
        s.text = QString(letter.toUpper());
    return s;
}

void sendKeysym(const QString &token)
{
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, qPrintable(token));
    // Tested before "=" and "+" are looked for, so committed text may contain both. It cannot
    // contain a blank, since sendKeysyms splits tokens there.
    if (token.startsWith(QStringLiteral("commit:"))) {
        QInputMethodEvent commit;
        commit.setCommitString(token.mid(7));
        QApplication::sendEvent(target, &commit);
        return;
    }
    // "ctrl+alt+q=@" splits into the name "ctrl+alt+q" and the text "@"; the name's last part is
    // the key, and the parts before it are modifiers. A modifier other than alt, ctrl or meta
    // counts as Shift.
    QString name = token.section(u'=', 0, 0);
    const bool textGiven = token.contains(u'=');
    Qt::KeyboardModifiers modifiers;
    QStringList parts = name.split(u'+');
    name = parts.takeLast();
    for (const QString &m : parts)
        modifiers |= m == u"alt"    ? Qt::AltModifier
                     : m == u"ctrl" ? Qt::ControlModifier
                     : m == u"meta" ? Qt::MetaModifier
                                    : Qt::ShiftModifier;
    KeyStroke s = stroke(name, modifiers);
    // Everything after the first "=" is the text, so "a==" types "=" and "a=" sends a key with no
    // text.
    if (textGiven)
        s.text = token.section(u'=', 1);
    QKeyEvent press(QEvent::KeyPress, s.key, modifiers, s.text);
    QKeyEvent release(QEvent::KeyRelease, s.key, modifiers, s.text);
    QApplication::sendEvent(target, &press);
    // The press may have opened or closed an editor, so the release goes to whatever has the focus
    // now, as with a real keyboard.
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : target, &release);
}

} // namespace

void sendKeysyms(const QString &tokens)
{
    for (const QString &token : tokens.split(u' ', Qt::SkipEmptyParts))
        sendKeysym(token);
}

void clickCell(platform::TStringGrid *grid, int col, int row)
{
    // The helpers take column then row, the model takes row then column.
    const QModelIndex index = grid->gridModel()->index(row, col);
    // A cell outside the visible part has no place in the viewport to click, so it is scrolled
    // into view first.
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    grid->setFocus();
    QCOMPARE(grid->currentIndex(), index);
}

// Keys go to the active window: the grid's, as when the student clicks it.
// False, and the test failed, when the cell could not be picked.
static bool pickCell(platform::TStringGrid *grid, int col, int row, CellPick pick)
{
    QWidget *window = grid->window();
    window->activateWindow();
    // Activation is granted by the window system some time after the request, so this waits for
    // it. qFail is called directly because QVERIFY's bare return does not compile in a function
    // returning bool.
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; })) {
        QTest::qFail("the grid's window did not become the active one", __FILE__, __LINE__);
        return false;
    }
    const QModelIndex index = grid->gridModel()->index(row, col);
    if (pick == CellPick::Click) {
        clickCell(grid, col, row);
        // A failed QCOMPARE only leaves clickCell, so the outcome is tested again here to keep
        // keys from going into another cell.
        return grid->currentIndex() == index;
    }
    grid->setFocus();
    grid->setCurrentIndex(index);
    return true;
}

void typeIntoCell(platform::TStringGrid *grid, int col, int row, const QString &keys, CellPick pick)
{
    if (!pickCell(grid, col, row, pick))
        return;
    typeKeys(grid, keys);
    // The focus still being on the grid means the keys opened no editor, and there is nothing to
    // close.
    if (QWidget *focus = QApplication::focusWidget(); focus && focus != grid)
        closeCellEditor();
}

QLineEdit *startTypingIntoCell(platform::TStringGrid *grid, int col, int row, const QString &keys, CellPick pick)
{
    if (!pickCell(grid, col, row, pick))
        return nullptr;
    typeKeys(grid, keys);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    // A line edit elsewhere may have the focus, so only one inside this grid counts as its cell
    // editor.
    return editor && grid->isAncestorOf(editor) ? editor : nullptr;
}

void closeCellEditor()
{
    QWidget *editor = QApplication::focusWidget();
    QAbstractItemView *grid = nullptr;
    // The editor is not a direct child of the grid, since a viewport lies between them, so the
    // parents are climbed until an item view is found.
    for (QWidget *w = editor ? editor->parentWidget() : nullptr; w && !grid; w = w->parentWidget())
        grid = qobject_cast<QAbstractItemView *>(w);
    QVERIFY2(qobject_cast<QLineEdit *>(editor) && grid, "no cell editor is open");
    // Read before the key is sent, because Down moves the current cell. In a grid of 99 rows this
    // is true at row 98.
    const bool lastRow = grid->currentIndex().row() == grid->model()->rowCount() - 1;
    QTest::keyClick(editor, Qt::Key_Down);
    if (!lastRow)
        QVERIFY2(!qobject_cast<QLineEdit *>(QApplication::focusWidget()), "the cell editor stayed open");
}

void typeIntoLab(int number, int col, int row, const QString &keys)
{
    adjlist::TAdjListLab *lab = listLab(number);
    platform::bringToFront(lab);
    // isVisibleTo asks whether the panel would show within the lab, whether or not the lab itself
    // is on screen yet.
    if (lab->Panel3->isVisibleTo(lab))
        click(lab->btnData);
    typeIntoCell(lab->StrGrid1, col, row, keys);
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void focusOn(QWidget *focus)
{
    QWidget *window = focus->window();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    // setFocus gives a widget the keys only once its window is active, hence the wait between the
    // two.
    QVERIFY(QTest::qWaitForWindowActive(window));
    focus->setFocus();
    QTRY_VERIFY(focus->hasFocus());
}

QString screenshotDir()
{
    const QString dir = qEnvironmentVariable("TERVALO_SCREENSHOTS");
    if (!dir.isEmpty())
        QDir().mkpath(dir);
    return dir;
}

QString screenshotPath(const QString &fileName)
{
    const QString dir = screenshotDir();
    return dir.isEmpty() ? QString() : dir + u'/' + fileName;
}

void saveScreenshot(QWidget *widget, const QString &name)
{
    // Tested first, so that no picture is painted when none is wanted.
    if (screenshotDir().isEmpty())
        return;
    const QString path = screenshotPath(name + QStringLiteral(".png"));
    QVERIFY2(widget->grab().save(path), qPrintable(path));
}

void saveScreenshot(const QImage &image, const QString &name)
{
    if (screenshotDir().isEmpty())
        return;
    const QString path = screenshotPath(name + QStringLiteral(".png"));
    QVERIFY2(image.save(path), qPrintable(path));
}

// For a test's _data function, as QTest accepts columns and rows only there.
void addListLabRows()
{
    QTest::addColumn<int>("number");
    for (int number : {2, 3, 4})
        QTest::addRow("lab %d", number) << number;
}

exercise::Exercise *exerciseOf(int lab)
{
    return shell::fMain->files()->exerciseOf(exercise::Lab(lab));
}

// Call it before the call that opens the modal window: that one blocks, and the timer fires inside
// its loop. `act` has to close the window, or the blocked call does not return.
void whenModal(const std::function<void(QWidget *modal)> &act)
{
    // Polls, as the modal loop starts only after the call that shows it.
    auto tries = std::make_shared<int>(500);
    // The function holds a pointer to itself, which keeps it alive between timer shots after
    // whenModal has returned. Each timer runs a copy, so the original can be reset during a run.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, tries, poll] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            QVERIFY(QTest::qWaitForWindowActive(modal));
            act(modal);
            *poll = nullptr; // breaks the cycle
        } else if (--*tries > 0) {
            // 500 tries 10 ms apart give the window about five seconds to appear.
            QTimer::singleShot(10, *poll);
        } else {
            QFAIL("no modal window was shown");
        }
    };
    QTimer::singleShot(0, *poll);
}

void askForEveryControl()
{
    // Reading the members is what builds the controls, so the checks do the work here and are not
    // only tests. The casts give the list one common element type.
    for (QWidget *window : {static_cast<QWidget *>(representations::fLab01), static_cast<QWidget *>(traversal::fLab02),
                            static_cast<QWidget *>(traversal::fLab03), static_cast<QWidget *>(spanning::fLab04)})
        for (platform::TStringGrid *grid : gridsOf(window))
            QVERIFY(grid);
    QVERIFY(representations::fLab01->Panel2.get());
    QVERIFY(traversal::fLab02rez->StrGrid1.get());
    QVERIFY(traversal::fLab02rez->Bevel1.get());
    QVERIFY(traversal::fLab02rez->sbClose.get());
}

QList<platform::TStringGrid *> gridsOf(QWidget *window)
{
    if (window == representations::fLab01)
        return {representations::fLab01->StrGrid1, representations::fLab01->StrGrid2,
                representations::fLab01->StrGrid3};
    // The cast is unchecked: any window other than lab 1's must be a TAdjListLab, so the result
    // window must not be passed. The same holds for historyOf.
    return {static_cast<adjlist::TAdjListLab *>(window)->StrGrid1};
}

platform::GridHistory *historyOf(QWidget *window)
{
    if (window == representations::fLab01)
        return representations::fLab01->History;
    return static_cast<adjlist::TAdjListLab *>(window)->History;
}

adjlist::TAdjListLab *listLab(int number)
{
    switch (number) {
    case 2:
        return traversal::fLab02;
    case 3:
        return traversal::fLab03;
    // Any number other than 2 or 3 gives lab 4's window, 1 included.
    default:
        return spanning::fLab04;
    }
}

picture::PictureWindow *openPictureOn(int number, const QString &graph)
{
    adjlist::TAdjListLab *w = listLab(number);
    platform::bringToFront(w);
    // Pressed before the lists are written, so that setLists replaces what the button put in the
    // grid; with no graph given, that content is what gets drawn.
    click(w->btnData);
    if (!graph.isEmpty())
        setLists(*w->StrGrid1->gridModel(), graph);
    shell::fMain->sbDesen->click();
    picture::PictureWindow *window = shell::fMain->pictureWindow();
    // Draws now, so the caller can examine the picture without running the event loop.
    window->refresh();
    return window;
}
