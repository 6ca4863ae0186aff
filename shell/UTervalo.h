#pragma once

#include "platform/DigitKeys.h"
#include "platform/Forms.h"
#include "platform/Palette.h"
#include "platform/Translations.h"

#include <QRect>
#include <functional>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStatusBar;

namespace picture {
class PictureWindow;
}

namespace shell {

class Autosave;
class ClassWork;
class GraphExportAction;
class ExerciseFiles;

// Where the main window and the picture window go (frames, in screen
// coordinates) the first time the picture opens.
struct SideBySide {
    QRect main;
    QRect picture;
};

// The picture to the right of the main window, the two with no pixel in
// common and both whole on `screen`: where they do not fit side by side, the
// main window moves toward the left edge, as far as the picture's preferred
// width needs, and the picture takes the room left. `preferred` gives the
// picture's frame size for the room it gets (no narrower than it can be).
// Only a screen too narrow for both leaves the picture over the main window.
SideBySide placeSideBySide(const QRect &screen, const QRect &main, const std::function<QSize(int room)> &preferred,
                           int gap);

// The main window: a fixed-size MDI frame with a header of credits, the
// course title and four launch buttons, the lab windows' client area and a
// status bar.
class TfMain : public platform::TForm {
    Q_OBJECT
public:
    explicit TfMain(QWidget *parent = nullptr);
    ~TfMain() override;

    QStatusBar *StatusBar1;
    QFrame *Panel2, *Panel3, *Panel4;
    QLabel *Label3, *Label1, *Label2;
    QLabel *Panel5;
    QToolButton *sbLab01, *sbLab02, *sbLab03, *spLab04;
    // Opens and closes the picture window, as F9 does anywhere.
    QToolButton *sbDesen;
    QLabel *Label4, *Label5, *Label6;
    QFrame *Panel1;
    QMdiArea *ClientArea;

    platform::DigitSet DigitKeys;

    void FormCreate();
    void sbLab01Click();
    void sbLab02Click();
    void sbLab03Click();
    void spLab04Click();
    void sbDesenClick();

    // "Desenul grafului", made at its first use; null until then.
    picture::PictureWindow *pictureWindow() const { return m_picture; }

    // "Fisier" at the right end of the status bar (Alt+F): its menu holds
    // opening and saving, and takes the actions of later features. An
    // action's keys work in the lab windows and the picture window, save in
    // a window that binds the same key itself (lab 1's Ctrl+S saves its list).
    QToolButton *sbFisier;
    QMenu *fileMenu() const { return m_fileMenu; }
    // The menu's keys also work in `window`, but for those it binds itself.
    void addMenuKeysTo(QWidget *window);

    // Saving and opening the exercises, and keeping their work safe; made by
    // setUpFiles() once the lab windows exist.
    void setUpFiles();
    // "Limba" in the menu: the language of the next start, remembered.
    void chooseLanguage(platform::Language language);
    // "Tema" in the menu: the look, at once and in later runs.
    void chooseTheme(platform::Theme theme);
    // "Marime" in the menu: the size of the next start, in percent.
    void chooseScale(int percent);
    ExerciseFiles *files() const { return m_files; }
    Autosave *autosave() const { return m_autosave; }
    // "Graf aleator...", "Fise pentru clasa..." and "Verificarea clasei...".
    ClassWork *classWork() const { return m_classWork; }

protected:
    void showEvent(QShowEvent *event) override;
    // With work in no file, asks first; a normal close drops the autosave.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createHeader();
    void createCredits();
    void createTitleAndButtons();
    void createStatusBar();
    void createFileButton();
    void createLanguageMenu();
    void createLabKeys();
    void createThemeMenu();
    void createScaleMenu();
    void createAutosaveMark();
    void showAutosavePlace();
    void createClientArea();
    void connectHandlers();
    void showPictureOf(QMdiSubWindow *child);
    void placePicture();
    void stepAside(const QRect &picture);

    void bindKeys(QAction *action, QWidget *window);

    bool m_centred = false;
    picture::PictureWindow *m_picture = nullptr;
    QMenu *m_fileMenu = nullptr;
    QList<QWidget *> m_keyWindows; // where the menu's keys work
    ExerciseFiles *m_files = nullptr;
    Autosave *m_autosave = nullptr;
    QLabel *m_autosaveMark = nullptr; // where the autosave keeps the work, when not where it should
    bool m_autosaveTold = false;
    ClassWork *m_classWork = nullptr;
    GraphExportAction *m_graphExport = nullptr;
};

extern TfMain *fMain;

// Start-up up to the event loop: sets the title, creates every window once and
// sets the program-wide window references, lab 1 in front, in `language`.
// Both the program and the tests call it.
void createTervaloWindows(platform::Language language = platform::Language::Romanian);
// Destroys every window (fMain owns them all) and clears the references.
void destroyTervaloWindows();
// What follows the windows at start: the work that a program which did not
// close normally left is offered back, then the files named open, in order,
// then the graph of the exercise code (--cod), when one is given.
void startTervalo(const QStringList &files, const QString &code = QString());
// The program: the command line (--help, --version and a usage error are
// answered without a display: exit code 0, 0 and 2), start-up, the event
// loop, exit code 0. When building the
// windows fails, the error box is shown and the program ends with exit code 1
// without running the event loop. The language is --lang's, else the one
// saved in the settings, else Romanian. createWindows, when given, replaces
// createTervaloWindows, for tests that make start-up fail.
int runTervalo(int argc, char **argv, const std::function<void()> &createWindows = {});

} // namespace shell
