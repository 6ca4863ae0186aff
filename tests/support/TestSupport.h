#pragma once

#include "GraphText.h"
#include "platform/ModalUi.h"
#include "platform/Translations.h"

#include <QKeyCombination>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>
#include <optional>

class QDialog;
class QImage;
class QLineEdit;
class QWidget;
namespace platform {
class GridHistory;
class TStringGrid;
} // namespace platform
namespace exercise {
class Exercise;
}
namespace adjlist {
class TAdjListLab;
}
namespace picture {
class PictureWindow;
}

// Answers every modal box, dialog and window in place of the student, and
// records what was shown.
class ScriptedModalUi : public platform::ModalUi {
public:
    struct Box {
        QString caption;
        QString text;
        bool error;
    };

    QList<Box> boxes;
    // Names the save dialog returns, in order; an empty optional cancels.
    QList<std::optional<QString>> saveAnswers;
    QStringList offeredNames; // the name each save dialog offered
    // The filter each save dialog is left on, in order; none left keeps the one it opened on.
    QStringList filterAnswers;
    int saveDialogs = 0;
    // Files the open dialog returns, in order; an empty optional cancels.
    QList<std::optional<QString>> openAnswers;
    QStringList openOffered; // the name each open dialog started from
    QStringList openFilters; // the last open dialog's filters
    int openDialogs = 0;
    // The answers to questions, by index, in order; none left gives the
    // question's escape answer.
    QList<int> answers;
    QList<platform::Question> questions; // every question asked
    QList<QDialog *> modalShown;
    // Runs while a modal window would be shown, to look at it.
    std::function<void(QDialog *)> onModal;

    void message(const QString &caption, const QString &text) override;
    void error(const QString &caption, const QString &text) override;
    bool saveFile(platform::SaveDialog &dialog, QWidget *parent) override;
    bool openFile(platform::OpenDialog &dialog, QWidget *parent) override;
    int ask(const platform::Question &question, QWidget *parent) override;
    int execModal(QDialog *dialog) override;

    QStringList messages() const; // texts of plain message boxes
    QStringList errors() const;   // texts of error boxes
    void clear();
};

// Creates the program's windows as the program does, with the modal seam
// answered by a ScriptedModalUi, in Romanian unless told; destroys them again
// at the end of a test.
class TervaloSession {
public:
    explicit TervaloSession(platform::Language language = platform::Language::Romanian);
    ~TervaloSession();
    ScriptedModalUi ui;
};

// Types text key by key, as a student would: the first key goes to the
// widget, each further one to whatever has the focus then (the cell editor
// that a keystroke opened). Characters without a key of their own ("é", a
// control character) arrive as a key event carrying that text. "\b" is
// Backspace, "\r" Enter.
void typeKeys(QWidget *widget, const QString &text);
// Keys go where a student's keys go: to the widget that has the focus. Both
// fail the test when none has it.
void typeKeys(const QString &text);
void pressKey(QKeyCombination key);
// Key events as a real keyboard on X11 sends them, to whatever has the focus,
// one per token (the keys of GridKeyCases.h): a keysym name ("Delete",
// "BackSpace", "minus", "a", "7"), held modifiers before a "+" ("alt+a"),
// "=text" after it for the text a layout gives the key ("ctrl+alt+q=@"), or
// "commit:text" for the text an input method commits. Unlike pressKey, the
// events carry the text X11 gives them (Delete U+007F, Ctrl+A U+0001).
void sendKeysyms(const QString &tokens);

// Typing into a grid's cell. The cell is set current, or clicked with the
// mouse; the grid's own window is made the active one first (the picture
// window, a window of the main one's, counts as active with it, and would
// take the keys).
enum class CellPick { Set, Click };
// Types the keys into the cell and moves down, which closes the cell editor
// (Enter types nothing and leaves it open).
void typeIntoCell(platform::TStringGrid *grid, int col, int row, const QString &keys, CellPick pick = CellPick::Set);
// Types the keys into the cell and leaves its editor open: returns the
// editor, null when the keys opened none.
QLineEdit *startTypingIntoCell(platform::TStringGrid *grid, int col, int row, const QString &keys,
                               CellPick pick = CellPick::Set);
// Down in the open cell editor closes it, the typing kept (the grids' digit
// filter takes Return and Escape as characters it discards). In the last row
// Down has nowhere to go: the editor stays open until another cell is picked.
// Fails when no editor is open, or when one stays open above the last row.
void closeCellEditor();
// Makes the cell current with the mouse, as a student picks it.
void clickCell(platform::TStringGrid *grid, int col, int row);
// Lab 2, 3 or 4 brought to the front, "Introducere date" pressed unless its
// grid shows already, and the keys typed into a cell of it.
void typeIntoLab(int number, int col, int row, const QString &keys);

// Clicks a button (or any widget) with the mouse.
void click(QWidget *widget);
// The window that holds `focus` becomes the active one, and `focus` takes the
// keys, as a student's click would leave them.
void focusOn(QWidget *focus);
// Answers a real modal box or dialog: runs `act` on it once the real modal
// loop shows it. If none shows up, closes nothing and fails the test.
void whenModal(const std::function<void(QWidget *modal)> &act);

// Pictures of the windows to look at: TERVALO_SCREENSHOTS names a folder
// for them, made when missing. Without it the folder is empty and nothing is
// written; a test that only takes pictures skips itself.
#define SKIP_UNLESS_SCREENSHOTS()                                                                                      \
    do {                                                                                                               \
        if (screenshotDir().isEmpty())                                                                                 \
            QSKIP("TERVALO_SCREENSHOTS not set");                                                                      \
    } while (false)
QString screenshotDir();
// The file of that name in the folder; empty without one.
QString screenshotPath(const QString &fileName);
// Writes the widget as it paints itself, or the image, to name.png there.
void saveScreenshot(QWidget *widget, const QString &name);
void saveScreenshot(const QImage &image, const QString &name);

// The exercise of lab 1 to 4, as saving and opening see it.
exercise::Exercise *exerciseOf(int lab);

// A data column "number" with a row for each list lab: "lab 2", "lab 3", "lab 4".
void addListLabRows();
// Lab 2's, 3's or 4's window.
adjlist::TAdjListLab *listLab(int number);
// Asks every window, through its members, for the controls it builds when
// they are first needed (the hidden labs, lab 1's hidden grids and work
// panel, the result window's controls), so
// that a search by name finds every control.
void askForEveryControl();
// A lab window's grids (lab 1's three, the list grid of the others) and its
// undo history.
QList<platform::TStringGrid *> gridsOf(QWidget *window);
platform::GridHistory *historyOf(QWidget *window);
// Brings the lab to the front with the graph in its grid (the built-in
// example when none is given) and opens the picture window on it, drawn at
// once.
picture::PictureWindow *openPictureOn(int number, const QString &graph = {});
