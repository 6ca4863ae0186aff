#include "shell/UTervalo.h"

#include "exercise/Exercise.h"
#include "picture/PictureWindow.h"
#include "platform/Application.h"
#include "platform/FontWarmUp.h"
#include "platform/Glyphs.h"
#include "platform/ModalUi.h"
#include "platform/Palette.h"
#include "platform/Scale.h"
#include "platform/Translations.h"
#include "report/ReportDialog.h"
#include "representations/ULab_01.h"
#include "shell/Autosave.h"
#include "shell/ClassWork.h"
#include "shell/CommandLine.h"
#include "shell/ExerciseFiles.h"
#include "shell/GraphExportAction.h"
#include "shell/WindowlessCommand.h"
#include "spanning/ULab_04.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <memory>
#include <vector>

using namespace platform;
using representations::fLab01;
using representations::TfLab01;
using spanning::fLab04;
using spanning::TfLab04;
using traversal::fLab02;
using traversal::fLab02rez;
using traversal::fLab03;
using traversal::TfLab02;
using traversal::TfLab02rez;
using traversal::TfLab03;

namespace shell {

TfMain *fMain = nullptr;

// The black copies of the credits (Label3, Label1, Label2 on the header's
// Panel3) only shadow the coloured ones: screen readers skip them, so each
// credit line is read once. Recognised by place, not by pointer, because a
// label's interface is made while fMain is still being built.
namespace {
class CreditShadowAccessible : public QAccessibleWidget {
public:
    explicit CreditShadowAccessible(QWidget *label) : QAccessibleWidget(label, QAccessible::NoRole) {}
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface *creditShadowFactory(const QString &className, QObject *object)
{
    static const QStringList shadows = {QStringLiteral("Label3"), QStringLiteral("Label1"), QStringLiteral("Label2")};
    QObject *panel = object ? object->parent() : nullptr;
    if (className != u"QLabel" || !panel || panel->objectName() != u"Panel3" || !panel->parent() ||
        !qobject_cast<TfMain *>(panel->parent()->parent()) || !shadows.contains(object->objectName()))
        return nullptr;
    return new CreditShadowAccessible(static_cast<QWidget *>(object));
}
} // namespace

TfMain::TfMain(QWidget *parent) : TForm(parent)
{
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(QStringLiteral(" Tervalo"));
    // The application's icon, which createTervaloWindows paints once, unless
    // the main window is built alone.
    setWindowIcon(QApplication::windowIcon().isNull() ? glyphs::greenBall() : QApplication::windowIcon());
    // A dialog-style frame: no resizing, no minimise or maximise, only close.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(527, 401);
    setFont(makeFont(QStringLiteral("MS Sans Serif"), 11));
    setBackground(this, colours().workspace);

    createHeader();
    createCredits();
    createTitleAndButtons();
    createStatusBar();
    createFileButton();
    createClientArea();
    connectHandlers();
}

// The lab windows go with the client area after this destructor has run:
// their last activation changes must not reach a main window that is gone.
TfMain::~TfMain()
{
    disconnect(ClientArea, nullptr, this, nullptr);
}

void TfMain::createHeader()
{
    Panel2 = addPanel(this, "Panel2", 0, 0, 527, 74, colours().face);
    Panel3 = addPanel(Panel2, "Panel3", 0, 0, 113, 64);
    Panel4 = addPanel(Panel2, "Panel4", 113, 0, 414, 64);
    Panel1 = addPanel(Panel2, "Panel1", 0, 64, 527, 10, colours().strip);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(1);
}

// Each credit line is a black copy (Label3, Label1, Label2) with a coloured
// copy (Label4, Label5, Label6) drawn over it, shifted up and to the left.
void TfMain::createCredits()
{
    struct Line {
        QLabel **black;
        const char *blackName;
        QLabel **coloured;
        const char *colouredName;
        QString text;
        int pixels;
        QColor color;
        QPoint front, back;
    };
    const Line lines[] = {
        {&Label3, "Label3", &Label4, "Label4", QStringLiteral("TVL"), 27, colours().creditRed, {27, 0}, {29, 1}},
        {&Label1,
         "Label1",
         &Label5,
         "Label5",
         QStringLiteral("Inform., gr. A1"),
         12,
         colours().creditYellow,
         {13, 30},
         {14, 31}},
        {&Label2, "Label2", &Label6, "Label6", tr("Echipa Tervalo"), 11, colours().creditBlue, {19, 44}, {20, 45}},
    };
    for (const Line &line : lines) {
        const QFont font = makeFont(QStringLiteral("Verdana"), line.pixels, true);
        *line.black =
            addLabel(Panel3, line.blackName, line.back.x(), line.back.y(), line.text, font, colours().creditShadow);
        *line.coloured =
            addLabel(Panel3, line.colouredName, line.front.x(), line.front.y(), line.text, font, line.color);
        // A line is as high as its font's pixel size, not the font's full
        // height, so that the three lines keep their spacing. The letters
        // themselves, descenders ("g", "p") included, fit in that height:
        // they are centred in it (the top margin may be negative).
        const QFontMetrics metrics(font);
        const QRect ink = metrics.tightBoundingRect(line.text);
        const int baseline = (line.pixels - ink.height()) / 2 - ink.top();
        for (QLabel *label : {*line.black, *line.coloured}) {
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setContentsMargins(0, baseline - metrics.ascent(), 0, 0);
            label->resize(label->width(), line.pixels);
        }
    }
}

void TfMain::createTitleAndButtons()
{
    Panel5 = new QLabel(tr("Ostrana - Lucrari de laborator  "), Panel4);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setGeometry(0, 0, 414, 36);
    Panel5->setAlignment(Qt::AlignCenter);
    Panel5->setFont(makeFont(QStringLiteral("MS Sans Serif"), 13, true));
    setTextColor(Panel5, colours().heading);

    sbLab01 = addSpeedButton(Panel4, "sbLab01", 41, 38, 82, 21, tr("Lucrare Nr.1"));
    sbLab02 = addSpeedButton(Panel4, "sbLab02", 123, 38, 82, 21, tr("Lucrare Nr.2"));
    sbLab03 = addSpeedButton(Panel4, "sbLab03", 205, 38, 82, 21, tr("Lucrare Nr.3"));
    spLab04 = addSpeedButton(Panel4, "spLab04", 287, 38, 82, 21, tr("Lucrare Nr.4"));
    sbDesen = addSpeedButton(Panel4, "sbDesen", 373, 38, 21, 21, QString(), glyphs::graph());
    sbDesen->setToolTip(tr("Desenul grafului (F9)"));
    sbDesen->setAccessibleName(sbDesen->toolTip());
}

void TfMain::createStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, 383, 527, 18);
    setBackground(StatusBar1, colours().face);
    const QString texts[] = {tr(" Laborator, 2026"), tr(" Autori: echipa Tervalo")};
    const int widths[] = {150, 200};
    // Placed by hand: the status bar's own layout puts a gap between its
    // items, and the panels touch.
    int x = 0;
    for (int i = 0; i < 2; ++i) {
        auto *panel = new QLabel(texts[i], StatusBar1);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setGeometry(x, 2, widths[i], 16);
        x += widths[i];
    }
}

// In the free end of the status bar, right of its two panels: the
// specified controls keep their places.
void TfMain::createFileButton()
{
    sbFisier = new QToolButton(StatusBar1);
    sbFisier->setObjectName(QStringLiteral("sbFisier"));
    sbFisier->setText(tr("&Fisier"));
    sbFisier->setToolTip(tr("Deschiderea si salvarea exercitiilor (Alt+F)"));
    sbFisier->setAccessibleName(tr("Fisier"));
    sbFisier->setAccessibleDescription(sbFisier->toolTip());
    sbFisier->setFocusPolicy(Qt::NoFocus);
    sbFisier->setAutoRaise(true);
    sbFisier->setPopupMode(QToolButton::InstantPopup);
    sbFisier->setGeometry(455, 1, 70, 17);
    m_fileMenu = new QMenu(sbFisier);
    m_fileMenu->setObjectName(QStringLiteral("mnuFisier"));
    m_fileMenu->setTitle(tr("Fisier"));
    m_fileMenu->setAccessibleName(tr("Fisier"));
    m_fileMenu->installEventFilter(this);
    sbFisier->setMenu(m_fileMenu);
}

// Every action that joins the menu gets its keys where the menu's keys work.
bool TfMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_fileMenu && event->type() == QEvent::ActionAdded) {
        QAction *action = static_cast<QActionEvent *>(event)->action();
        for (QWidget *window : std::as_const(m_keyWindows))
            bindKeys(action, window);
    }
    return TForm::eventFilter(watched, event);
}

void TfMain::addMenuKeysTo(QWidget *window)
{
    if (m_keyWindows.contains(window))
        return;
    m_keyWindows << window;
    for (QAction *action : m_fileMenu->actions())
        bindKeys(action, window);
}

// A key that the window binds itself (lab 1's Ctrl+S, which saves its list)
// stays the window's: carrying the action too would make the key ambiguous,
// and Qt would run neither.
void TfMain::bindKeys(QAction *action, QWidget *window)
{
    if (action->shortcut().isEmpty() || action->isSeparator())
        return;
    QWidget *owner = window;
    if (auto *child = qobject_cast<QMdiSubWindow *>(window))
        owner = child->widget();
    for (const QShortcut *own : owner->findChildren<QShortcut *>())
        for (const QKeySequence &key : own->keys())
            if (action->shortcuts().contains(key))
                return;
    window->addAction(action);
}

void TfMain::setUpFiles()
{
    QList<exercise::Exercise *> exercises;
    for (QMdiSubWindow *child : ClientArea->subWindowList())
        if (exercise::Exercise *e = exercise::Exercise::of(child->widget()))
            exercises << e;
    std::sort(exercises.begin(), exercises.end(),
              [](const exercise::Exercise *a, const exercise::Exercise *b) { return a->lab() < b->lab(); });
    m_files = new ExerciseFiles(
        exercises,
        [this]() -> exercise::Exercise * {
            QMdiSubWindow *front = ClientArea->currentSubWindow();
            return front ? exercise::Exercise::of(front->widget()) : nullptr;
        },
        this);
    m_files->addActions(m_fileMenu);
    m_graphExport = new GraphExportAction(m_files, this);
    m_graphExport->addActions(m_fileMenu);
    m_classWork = new ClassWork(m_files, this);
    m_classWork->addActions(m_fileMenu);
    m_files->addGraphActions(m_fileMenu);
    createLabKeys();
    createThemeMenu();
    createScaleMenu();
    createLanguageMenu();
    for (exercise::Exercise *e : exercises)
        addMenuKeysTo(e->window()->parentWidget());
    m_autosave = new Autosave(m_files, this);
    createAutosaveMark();
}

// Between the two panels and "Fisier", shown only while the work is not
// kept where it should be: the specified panels keep their places.
void TfMain::createAutosaveMark()
{
    m_autosaveMark = new QLabel(StatusBar1);
    m_autosaveMark->setObjectName(QStringLiteral("lblAutosalvare"));
    m_autosaveMark->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_autosaveMark->setAlignment(Qt::AlignCenter);
    m_autosaveMark->setGeometry(352, 2, 101, 16);
    m_autosaveMark->setAccessibleName(tr("Pastrarea automata a datelor"));
    m_autosaveMark->hide();
    connect(m_autosave, &Autosave::placeChanged, this,
            [this] { Application::instance().guard([this] { showAutosavePlace(); }); });
}

// The mark says where the work is, in its tooltip and to a screen reader
// too; the first time it leaves the state folder, one box says so.
void TfMain::showAutosavePlace()
{
    const QString place = m_autosave->place();
    const bool moved = place != Autosave::folder();
    m_autosaveMark->setVisible(moved);
    if (!moved)
        return;
    QString text;
    if (place.isEmpty()) {
        m_autosaveMark->setText(tr("Lucru neprotejat"));
        text = tr("Datele introduse nu pot fi pastrate automat nicaieri (%1). Daca programul se opreste, ele se "
                  "pierd: salvati-le intr-un fisier (Ctrl+S).")
                   .arg(m_autosave->trouble());
    } else {
        m_autosaveMark->setText(tr("Pastrat in alt loc"));
        text = tr("Datele introduse nu pot fi pastrate automat in %1 (%2). Ele se pastreaza in %3.")
                   .arg(QDir::toNativeSeparators(Autosave::folder()), m_autosave->trouble(),
                        QDir::toNativeSeparators(place));
    }
    m_autosaveMark->setToolTip(text);
    m_autosaveMark->setAccessibleName(m_autosaveMark->text());
    m_autosaveMark->setAccessibleDescription(text);
    if (m_autosaveTold)
        return;
    m_autosaveTold = true;
    Application &app = Application::instance();
    app.modal().message(app.title(), text);
}

// Ctrl+1 to Ctrl+4 do what the launch buttons do, in every lab window and
// in the picture window; the buttons' tooltips and the menu name them.
void TfMain::createLabKeys()
{
    const struct {
        const char *name;
        QToolButton *button;
        QString text;
        Qt::Key key;
    } labs[] = {{"actLucrare1", sbLab01, tr("Lucrare Nr.&1"), Qt::Key_1},
                {"actLucrare2", sbLab02, tr("Lucrare Nr.&2"), Qt::Key_2},
                {"actLucrare3", sbLab03, tr("Lucrare Nr.&3"), Qt::Key_3},
                {"actLucrare4", spLab04, tr("Lucrare Nr.&4"), Qt::Key_4}};
    m_fileMenu->addSeparator();
    for (const auto &lab : labs) {
        const QKeySequence key(Qt::CTRL | lab.key);
        const QString tip =
            tr("Aduce in fata lucrarea %1 (%2)").arg(lab.key - Qt::Key_0).arg(key.toString(QKeySequence::NativeText));
        lab.button->setToolTip(tip);
        lab.button->setAccessibleDescription(tip);
        QToolButton *button = lab.button;
        m_fileMenu->addAction(fileMenuAction(this, lab.name, lab.text, tip, key, [button] { button->click(); }));
    }
}

// Each language is named in itself, so that a student who reads only one
// finds it. The choice is remembered and applies from the next start: every
// text is translated as its window is made.
void TfMain::createLanguageMenu()
{
    m_fileMenu->addSeparator();
    QMenu *languages = m_fileMenu->addMenu(tr("&Limba"));
    languages->setObjectName(QStringLiteral("mnuLimba"));
    auto *group = new QActionGroup(languages);
    const struct {
        Language language;
        const char *name;
        QString text;
    } choices[] = {{Language::Romanian, "actLimbaRo", QStringLiteral("Romana")},
                   {Language::English, "actLimbaEn", QStringLiteral("English")}};
    const Language saved = savedLanguage();
    for (const auto &choice : choices) {
        QAction *action = languages->addAction(choice.text);
        action->setObjectName(QString::fromLatin1(choice.name));
        action->setCheckable(true);
        action->setChecked(choice.language == saved);
        group->addAction(action);
        const Language language = choice.language;
        connect(action, &QAction::triggered, this,
                [this, language] { Application::instance().guard([this, language] { chooseLanguage(language); }); });
    }
}

void TfMain::chooseLanguage(Language language)
{
    saveLanguage(language);
    if (language != installedLanguage())
        Application::instance().modal().message(Application::instance().title(),
                                                tr("Limba aleasa se aplica de la urmatoarea pornire a programului."));
}

// The look applies at once, to every window, and is remembered.
void TfMain::createThemeMenu()
{
    m_fileMenu->addSeparator();
    QMenu *themes = m_fileMenu->addMenu(tr("&Tema"));
    themes->setObjectName(QStringLiteral("mnuTema"));
    auto *group = new QActionGroup(themes);
    const struct {
        Theme theme;
        const char *name;
        QString text;
    } choices[] = {{Theme::Classic, "actTemaClasica", tr("&Clasica")},
                   {Theme::Dark, "actTemaIntunecata", tr("&Intunecata")},
                   {Theme::HighContrast, "actTemaContrast", tr("Contrast &ridicat")}};
    for (const auto &choice : choices) {
        QAction *action = themes->addAction(choice.text);
        action->setObjectName(QString::fromLatin1(choice.name));
        action->setCheckable(true);
        action->setData(int(choice.theme));
        action->setChecked(paletteOf(choice.theme) == colours());
        group->addAction(action);
        const Theme theme = choice.theme;
        connect(action, &QAction::triggered, this,
                [this, theme] { Application::instance().guard([this, theme] { chooseTheme(theme); }); });
    }
}

void TfMain::chooseTheme(Theme theme)
{
    saveTheme(theme);
    switchColours(paletteOf(theme));
    if (QMenu *themes = m_fileMenu->findChild<QMenu *>(QStringLiteral("mnuTema")))
        for (QAction *action : themes->actions())
            action->setChecked(action->data().toInt() == int(theme));
}

// Qt takes the size only as the program starts: the menu says so.
void TfMain::createScaleMenu()
{
    QMenu *scales = m_fileMenu->addMenu(tr("&Marime"));
    scales->setObjectName(QStringLiteral("mnuMarime"));
    scales->setToolTipsVisible(true);
    auto *group = new QActionGroup(scales);
    const int saved = savedScale();
    for (const int percent : kScales) {
        QAction *action = scales->addAction(tr("%1%").arg(percent));
        action->setObjectName(QStringLiteral("actMarime%1").arg(percent));
        action->setCheckable(true);
        action->setChecked(percent == saved);
        action->setToolTip(tr("Marimea aleasa se aplica de la urmatoarea pornire a programului."));
        action->setStatusTip(action->toolTip());
        group->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, percent] { Application::instance().guard([this, percent] { chooseScale(percent); }); });
    }
}

void TfMain::chooseScale(int percent)
{
    const int before = savedScale();
    saveScale(percent);
    if (percent != before)
        Application::instance().modal().message(Application::instance().title(),
                                                tr("Marimea aleasa se aplica de la urmatoarea pornire a programului."));
}

void TfMain::closeEvent(QCloseEvent *event)
{
    if (m_files && !m_files->mayClose()) {
        event->ignore();
        return;
    }
    if (m_autosave)
        m_autosave->finish();
    TForm::closeEvent(event);
}

void TfMain::createClientArea()
{
    ClientArea = new QMdiArea(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setGeometry(0, 74, 527, 309);
    ClientArea->setFrameStyle(QFrame::NoFrame);
    ClientArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ClientArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every lab window stays maximised behind the one in front; by default Qt
    // restores the one left behind, which also passes its focus on.
    ClientArea->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    // Ctrl+Tab is the area's own; Ctrl+F6 and Ctrl+Shift+F6 switch lab windows too.
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F6), this);
    connect(next, &QShortcut::activated, ClientArea, &QMdiArea::activateNextSubWindow);
    auto *previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), this);
    connect(previous, &QShortcut::activated, ClientArea, &QMdiArea::activatePreviousSubWindow);
}

void TfMain::connectHandlers()
{
    connectHandler(sbLab01, &QToolButton::clicked, this, &TfMain::sbLab01Click);
    connectHandler(sbLab02, &QToolButton::clicked, this, &TfMain::sbLab02Click);
    connectHandler(sbLab03, &QToolButton::clicked, this, &TfMain::sbLab03Click);
    connectHandler(spLab04, &QToolButton::clicked, this, &TfMain::spLab04Click);
    connectHandler(sbDesen, &QToolButton::clicked, this, &TfMain::sbDesenClick);
    auto *f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    f9->setContext(Qt::ApplicationShortcut);
    connect(f9, &QShortcut::activated, sbDesen, &QToolButton::click);
    auto *report = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    report->setContext(Qt::ApplicationShortcut);
    connect(report, &QShortcut::activated, this, [this] {
        Application::instance().guard([this] {
            QMdiSubWindow *front = ClientArea->activeSubWindow();
            report::Reporter::instance().run(front ? exercise::Exercise::of(front->widget()) : nullptr, this);
        });
    });
    connect(ClientArea, &QMdiArea::subWindowActivated, this, &TfMain::showPictureOf);
}

void TfMain::showEvent(QShowEvent *event)
{
    TForm::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    if (QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TfMain::FormCreate()
{
    for (char16_t c = u'0'; c <= u'9'; ++c)
        DigitKeys.insert(QChar(c));
}

void TfMain::sbLab01Click()
{
    bringToFront(fLab01);
}

void TfMain::sbLab02Click()
{
    bringToFront(fLab02);
}

void TfMain::sbLab03Click()
{
    bringToFront(fLab03);
}

void TfMain::spLab04Click()
{
    bringToFront(fLab04);
}

SideBySide placeSideBySide(const QRect &screen, const QRect &main, const std::function<QSize(int room)> &preferred,
                           int gap)
{
    SideBySide place{main, {}};
    const int wide = preferred(screen.width()).width();
    if (screen.right() - main.right() - gap < wide) {
        const int left = qMax(screen.left(), screen.right() + 1 - gap - wide - main.width());
        if (left < main.left())
            place.main.moveLeft(left);
    }
    const int room = screen.right() - place.main.right() - gap;
    const QSize size = preferred(room).boundedTo(screen.size());
    place.picture = QRect(QPoint(place.main.right() + 1 + gap, screen.top()), size);
    if (place.picture.right() > screen.right())
        place.picture.moveRight(screen.right());
    place.picture.moveTop(qBound(screen.top(), place.main.top(), screen.bottom() + 1 - size.height()));
    return place;
}

namespace {
constexpr int kGap = 8; // between the main window and the picture
}

// The first time in a run the picture goes where the student left it in an
// earlier run, when that is on a screen; else beside the main window. Then
// Qt keeps it where it was.
void TfMain::placePicture()
{
    // The picture's frame is taken to be as the main window's.
    const QSize frame = frameGeometry().size() - geometry().size();
    if (const std::optional<QRect> saved = picture::PictureWindow::savedPlace()) {
        m_picture->placeAt(saved->topLeft(), saved->size());
        stepAside(QRect(saved->topLeft(), saved->size() + frame));
        return;
    }
    const QRect screenRect = screen()->availableGeometry();
    const SideBySide place = placeSideBySide(
        screenRect, frameGeometry(),
        [&](int room) { return picture::PictureWindow::preferredSize(room - frame.width()) + frame; }, kGap);
    move(place.main.topLeft());
    m_picture->placeAt(place.picture.topLeft(), place.picture.size() - frame);
}

// The main window moves off a picture that the student placed over it, to
// its left or its right where the screen has room.
void TfMain::stepAside(const QRect &picture)
{
    QRect main = frameGeometry();
    if (!main.intersects(picture))
        return;
    const QScreen *onScreen = QGuiApplication::screenAt(picture.center());
    const QRect screenRect = (onScreen ? onScreen : screen())->availableGeometry();
    main.moveRight(picture.left() - 1 - kGap);
    if (main.left() < screenRect.left())
        main.moveLeft(picture.right() + 1 + kGap);
    if (!screenRect.contains(main))
        return;
    move(main.topLeft());
}

// The first time it opens beside the main window; then where the student
// left it.
void TfMain::sbDesenClick()
{
    if (!m_picture) {
        m_picture = new picture::PictureWindow(this);
        addMenuKeysTo(m_picture);
        placePicture();
        connect(m_picture, &picture::PictureWindow::reportRequested, this,
                [this](exercise::Exercise *exercise) { report::Reporter::instance().run(exercise, m_picture); });
    }
    if (m_picture->isVisible()) {
        m_picture->close();
        return;
    }
    showPictureOf(ClientArea->activeSubWindow());
    m_picture->show();
    m_picture->raise();
    m_picture->activateWindow();
}

void TfMain::showPictureOf(QMdiSubWindow *child)
{
    if (m_picture && child)
        m_picture->setExercise(exercise::Exercise::of(child->widget()));
}

// A lab window as a maximised MDI child of the main window, whose client
// area owns it; its grids filter keys by the main window's digit set.
template <class Form> static Form *createChild()
{
    auto *form = new Form(fMain->DigitKeys);
    addMdiChild(fMain->ClientArea, form);
    return form;
}

void createTervaloWindows(Language language)
{
    Application &app = Application::instance();
    app.setTitle(QStringLiteral("Tervalo"));
    installFontSubstitutes();
    // Before the first window, so that no desktop palette shows through.
    applyColours();
    // Before the first window: each text is translated as it is made. Without
    // a translation the program still works, in Romanian with Qt's English.
    installTranslations(*qApp, language);
    QApplication::setWindowIcon(glyphs::greenBall());
    QAccessible::installFactory(creditShadowFactory);

    // The first text is measured in the main window.
    finishFontWarmUp();
    fMain = new TfMain;
    fMain->FormCreate();
    fMain->show();

    fLab01 = createChild<TfLab01>();
    fLab02 = createChild<TfLab02>();
    fLab03 = createChild<TfLab03>();
    // A top-level dialog with no parent, so that it takes the focus and the
    // keys of a window of its own; destroyTervaloWindows deletes it.
    fLab02rez = new TfLab02rez;
    fLab04 = createChild<TfLab04>();
    fMain->setUpFiles();

    bringToFront(fLab01);
}

void startTervalo(const QStringList &files, const QString &code)
{
    Application &app = Application::instance();
    app.guard([] { fMain->autosave()->offerRecovery(fMain); });
    for (const QString &file : files)
        app.guard([&file] { fMain->files()->openFile(file); });
    if (!code.isNull())
        app.guard([&code] { fMain->classWork()->openCode(code); });
}

void destroyTervaloWindows()
{
    delete fLab02rez;
    delete fMain; // and with it the lab windows in its client area
    fLab04 = nullptr;
    fLab02rez = nullptr;
    fLab03 = nullptr;
    fLab02 = nullptr;
    fLab01 = nullptr;
    fMain = nullptr;
}

namespace {

// Qt aborts when it finds no display to open the windows on: one line
// instead, that says so.
bool hasDisplay(const QStringList &arguments)
{
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    return arguments.contains(QStringLiteral("-platform")) || arguments.contains(QStringLiteral("--platform"));
}

} // namespace

int runTervalo(int argc, char **argv, const std::function<void()> &createWindows)
{
    // Read before any window: what needs none answers without a display.
    const QStringList arguments = argumentList(argc, argv);
    const CommandLine commandLine(arguments);
    if (commandLine.needsNoWindow()) {
        // A "-platform" given would win over the variable; the last one
        // wins, so offscreen goes at the end. Both outlive the application.
        static char platformOption[] = "-platform";
        static char offscreen[] = "offscreen";
        std::vector<char *> paintingArgv(argv, argv + argc);
        paintingArgv.insert(paintingArgv.end(), {platformOption, offscreen, nullptr});
        int paintingArgc = argc + 2;
        std::unique_ptr<QCoreApplication> core;
        if (commandLine.needsPainting()) {
            // Fonts and painters without any display: no window is shown.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            core = std::make_unique<QGuiApplication>(paintingArgc, paintingArgv.data());
        } else {
            core = std::make_unique<QCoreApplication>(argc, argv);
        }
        QCoreApplication::setApplicationName(QStringLiteral("Tervalo"));
        QCoreApplication::setApplicationVersion(CommandLine::version());
        // Qt's "Usage:" and "Options:" in the help's language too; read
        // again, so that the options' own texts are translated.
        installTranslations(*core, commandLine.language().value_or(savedLanguage()));
        return CommandLine(arguments).answer();
    }
    if (!hasDisplay(arguments)) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Tervalo"));
        installTranslations(core, commandLine.language().value_or(savedLanguage()));
        printText(stderr, QCoreApplication::translate("shell::UTervalo",
                                                      "%1: ferestrele cer un ecran grafic si nu este niciunul "
                                                      "(DISPLAY si WAYLAND_DISPLAY nu sint date).\n")
                              .arg(programName()));
        return 1;
    }
    applySavedScale();
    // After the scale's variable: the environment stays as it is from here.
    startFontWarmUp();
    QApplication qapp(argc, argv);
    // The look chosen in an earlier run, before the first window.
    setColours(paletteOf(savedTheme()));
    QApplication::setApplicationName(QStringLiteral("Tervalo"));
    QApplication::setApplicationVersion(CommandLine::version());
    Application &app = Application::instance();
    // The error box of a failed start-up has the program's caption too.
    app.setTitle(QStringLiteral("Tervalo"));
    // Set only when every window was built: half-built windows never get
    // an event loop.
    bool built = false;
    // --lang for this run only, over the language chosen in the menu.
    const Language language = commandLine.language().value_or(savedLanguage());
    app.guard([&] {
        if (createWindows) {
            installTranslations(qapp, language);
            finishFontWarmUp();
            createWindows();
        } else {
            createTervaloWindows(language);
        }
        built = true;
    });
    if (built) {
        const QCommandLineParser &parser = commandLine.parser();
        startTervalo(commandLine.files(),
                     parser.isSet(QStringLiteral("cod")) ? parser.value(QStringLiteral("cod")) : QString());
        // Closing the main window ends the program.
        QApplication::setQuitOnLastWindowClosed(true);
        QApplication::exec();
    }
    app.guard([] { destroyTervaloWindows(); });
    return built ? 0 : 1;
}

} // namespace shell
