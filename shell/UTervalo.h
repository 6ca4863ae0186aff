#pragma once

#include "platform/forms.h"

#include <QChar>
#include <bitset>
#include <functional>

#include <QColor>

class QMdiArea;
class QStatusBar;

// A set over the characters "0" to "9"; any other character is never a member.
class DigitSet {
public:
    void Insert(QChar c)
    {
        if (isDigit(c))
            m_bits.set(c.unicode() - u'0');
    }
    bool Contains(QChar c) const { return isDigit(c) && m_bits.test(c.unicode() - u'0'); }
    bool operator==(const DigitSet &) const = default;

private:
    static bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
    std::bitset<10> m_bits;
};

// The colours of every lab window's title panel and its dark navy texts.
inline const QColor kTitlePanelBlue(185, 206, 238);
inline const QColor kDarkNavy(0, 0, 81);

// The main window: a fixed-size MDI frame with a header of credits, the
// course title and four launch buttons, the lab windows' client area and a
// status bar.
class TfMain : public platform::TForm {
    Q_OBJECT
public:
    explicit TfMain(QWidget *parent = nullptr);

    QStatusBar *StatusBar1;
    QFrame *Panel2, *Panel3, *Panel4;
    QLabel *Label3, *Label1, *Label2;
    QLabel *Panel5;
    QToolButton *sbLab01, *sbLab02, *sbLab03, *spLab04;
    QLabel *Label4, *Label5, *Label6;
    QFrame *Panel1;
    QMdiArea *ClientArea;

    DigitSet DigitKeys;

    void FormCreate();
    void sbLab01Click();
    void sbLab02Click();
    void sbLab03Click();
    void spLab04Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createHeader();
    void createCredits();
    void createTitleAndButtons();
    void createStatusBar();
    void createClientArea();
    void connectHandlers();
    bool m_centred = false;
};

extern TfMain *fMain;

// The digit key filter of every input grid: backspace and the characters in
// fMain's DigitKeys pass, anything else is discarded (set to the null character).
void DigitKeyFilter(QChar &key);

// Start-up up to the event loop: sets the title and creates every window once,
// lab 1 in front. Both the program and the tests call it.
void CreateTervaloWindows();
// Destroys every window and clears the references.
void DestroyTervaloWindows();
// The program: start-up, the event loop, exit code 0. When building the
// windows fails, the error box is shown and the program ends with exit code 1
// without running the event loop. createWindows is CreateTervaloWindows but
// for tests that make start-up fail.
int RunTervalo(int argc, char **argv, const std::function<void()> &createWindows = CreateTervaloWindows);
