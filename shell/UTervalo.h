#pragma once

#include "platform/digitkeys.h"
#include "platform/forms.h"

#include <QRect>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QStatusBar;

namespace picture {
class PictureWindow;
}

namespace shell {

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

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createHeader();
    void createCredits();
    void createTitleAndButtons();
    void createStatusBar();
    void createClientArea();
    void connectHandlers();
    void showPictureOf(QMdiSubWindow *child);
    void placePicture();
    void stepAside(const QRect &picture);

    bool m_centred = false;
    picture::PictureWindow *m_picture = nullptr;
};

extern TfMain *fMain;

// Start-up up to the event loop: sets the title, creates every window once and
// sets the program-wide window references, lab 1 in front. Both the program
// and the tests call it.
void CreateTervaloWindows();
// Destroys every window (fMain owns them all) and clears the references.
void DestroyTervaloWindows();
// The program: start-up, the event loop, exit code 0. When building the
// windows fails, the error box is shown and the program ends with exit code 1
// without running the event loop. createWindows is CreateTervaloWindows but
// for tests that make start-up fail.
int RunTervalo(int argc, char **argv, const std::function<void()> &createWindows = CreateTervaloWindows);

} // namespace shell
