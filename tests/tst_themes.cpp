// The looks of the "Tema" menu and the sizes of "Marime": what each window
// paints under them, measured on its pixels, and what is remembered.
#include "adjlist/AdjListLab.h"
#include "picture/GraphView.h"
#include "picture/PictureWindow.h"
#include "picture/PracticeBox.h"
#include "picture/StepPlayer.h"
#include "platform/Application.h"
#include "platform/Forms.h"
#include "platform/ModalUi.h"
#include "platform/Palette.h"
#include "platform/Scale.h"
#include "platform/StringGrid.h"
#include "representations/ULab_01.h"
#include "shell/ClassWork.h"
#include "shell/UTervalo.h"
#include "spanning/ULab_04.h"
#include "support/TestSupport.h"
#include "support/TextContrast.h"
#include "traversal/ULab02_rez.h"
#include "traversal/ULab_02.h"
#include "traversal/ULab_03.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QTest>
#include <memory>
#include <optional>

using namespace shell;
using platform::Palette;
using platform::Theme;

Q_DECLARE_METATYPE(Theme)

namespace {

// The rows of a measurement: each dark desktop with each look.
void desktopAndLookRows()
{
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<Theme>("theme");
    const struct {
        const char *desktop;
        QPalette palette;
    } desktops[] = {{"KDE dark", kdeDark()}, {"GTK dark", gtkDark()}};
    const struct {
        const char *name;
        Theme theme;
    } themes[] = {{"clasica", Theme::Classic}, {"intunecata", Theme::Dark}, {"contrast", Theme::HighContrast}};
    for (const auto &desktop : desktops)
        for (const auto &theme : themes)
            QTest::addRow("%s, %s", desktop.desktop, theme.name) << desktop.palette << theme.theme;
}

// Where `glyph` shows in `shown`: the place where the shown pixels under its
// opaque ones match it best.
QPoint placeOf(const QImage &shown, const QImage &glyph)
{
    QPoint best;
    qint64 least = -1;
    for (int oy = 0; oy + glyph.height() <= shown.height(); ++oy)
        for (int ox = 0; ox + glyph.width() <= shown.width(); ++ox) {
            qint64 distance = 0;
            for (int y = 0; y < glyph.height(); ++y)
                for (int x = 0; x < glyph.width(); ++x) {
                    const QRgb g = glyph.pixel(x, y);
                    if (qAlpha(g) < 230)
                        continue;
                    const QRgb v = shown.pixel(ox + x, oy + y);
                    distance += qAbs(qRed(g) - qRed(v)) + qAbs(qGreen(g) - qGreen(v)) + qAbs(qBlue(g) - qBlue(v));
                }
            if (least < 0 || distance < least) {
                least = distance;
                best = QPoint(ox, oy);
            }
        }
    return best;
}

// A glyph's outline as the button shows it: each opaque pixel at the edge of
// its shape against the nearest shown pixel that the glyph leaves clear.
// The share of them that stand out 3:1, and how many there are.
QPair<double, int> outlineContrast(const QImage &shown, const QImage &glyph)
{
    const QPoint at = placeOf(shown, glyph);
    auto alpha = [&glyph](int x, int y) { return glyph.rect().contains(x, y) ? qAlpha(glyph.pixel(x, y)) : 0; };
    auto ground = [&](int x, int y) -> std::optional<QColor> {
        for (int r = 1; r <= 2; ++r)
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx)
                    if (alpha(x + dx, y + dy) == 0 && shown.rect().contains(at + QPoint(x + dx, y + dy)))
                        return QColor(shown.pixel(at + QPoint(x + dx, y + dy)));
        return std::nullopt;
    };
    int edge = 0, clear = 0;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x) {
            if (alpha(x, y) < 230 ||
                qMin(qMin(alpha(x - 1, y), alpha(x + 1, y)), qMin(alpha(x, y - 1), alpha(x, y + 1))) >= 128)
                continue;
            const std::optional<QColor> under = ground(x, y);
            if (!under)
                continue;
            ++edge;
            if (platform::contrastRatio(QColor(shown.pixel(at + QPoint(x, y))), *under) >= 3.0)
                ++clear;
        }
    return {edge ? double(clear) / edge : 0.0, edge};
}

} // namespace

class TestThemes : public QObject {
    Q_OBJECT
private slots:
    void init() { session = std::make_unique<TervaloSession>(); }
    void cleanup()
    {
        session.reset();
        platform::setColours(platform::classicPalette());
        QApplication::setPalette(QPalette());
    }

    void contrastRatioKnownPairs();
    void everyTextStandsOut_data();
    void everyTextStandsOut();
    void dialogTextsStandOut_data();
    void dialogTextsStandOut();
    void openDialogFollowsTheSwitch();
    void everyGlyphStandsOut_data();
    void everyGlyphStandsOut();
    void pictureTextsStandOut_data();
    void pictureTextsStandOut();
    void switchingPaintsAsAFreshStart_data();
    void switchingPaintsAsAFreshStart();
    void windowColoursDifferInEveryLook();
    void themeIsRememberedAndMarked();
    void printingStaysLight();
    void scaleIsRemembered();
    void screenshots();

private:
    QList<Shot> everyWindow();
    QList<Shot> prepare();
    QList<Shot> shootAll();
    void everyDialog(QList<Shot> &shots);
    std::unique_ptr<TervaloSession> session;
};

void TestThemes::contrastRatioKnownPairs()
{
    const struct {
        QColor a, b;
        double ratio;
    } rows[] = {{Qt::black, Qt::white, 21.0},
                {Qt::white, Qt::white, 1.0},
                {QColor(118, 118, 118), Qt::white, 4.54},
                {QColor(0, 0, 255), Qt::white, 8.59}};
    for (const auto &row : rows)
        QVERIFY2(qAbs(platform::contrastRatio(row.a, row.b) - row.ratio) < 0.01,
                 qPrintable(QStringLiteral("%1 on %2").arg(row.a.name(), row.b.name())));
}

// Every window as the student meets it: the main window with each lab in
// front, its title first, then filled and run, the result window, and the
// picture with a step's marks in it and in the grid.
QList<Shot> TestThemes::everyWindow()
{
    QList<Shot> shots = prepare();
    return shots + shootAll();
}

// Fills and runs every lab: the titles as they showed before.
QList<Shot> TestThemes::prepare()
{
    QList<Shot> shots;
    platform::bringToFront(representations::fLab01);
    click(representations::fLab01->BitBtn1);
    for (int lab = 2; lab <= 4; ++lab) {
        adjlist::TAdjListLab *w = listLab(lab);
        platform::bringToFront(w);
        shots << shoot(QStringLiteral("lab%1 title").arg(lab), fMain);
        click(w->btnData);
        if (lab == 4)
            click(w->btnRez);
    }
    platform::bringToFront(traversal::fLab02);
    click(traversal::fLab02->btnRez);
    picture::PictureWindow *window = openPictureOn(3);
    window->resize(900, 640);
    window->player()->jumpTo(window->player()->stepCount() / 2);
    QCoreApplication::processEvents();
    return shots;
}

// The windows as prepare() left them.
QList<Shot> TestThemes::shootAll()
{
    QList<Shot> shots;
    for (platform::TForm *lab :
         {static_cast<platform::TForm *>(representations::fLab01), static_cast<platform::TForm *>(traversal::fLab02),
          static_cast<platform::TForm *>(traversal::fLab03), static_cast<platform::TForm *>(spanning::fLab04)}) {
        platform::bringToFront(lab);
        QCoreApplication::processEvents();
        if (lab == traversal::fLab03) {
            picture::StepPlayer *player = fMain->pictureWindow()->player();
            player->jumpTo(player->stepCount() / 2);
            QCoreApplication::processEvents();
            shots << shoot(QStringLiteral("desen"), fMain->pictureWindow());
        }
        shots << shoot(lab->objectName(), fMain);
    }
    shots << shoot(QStringLiteral("rezultat"), traversal::fLab02rez);
    return shots;
}

void TestThemes::everyTextStandsOut_data()
{
    desktopAndLookRows();
}

// On a dark desktop, in every look, each text stands at least 4.5:1 from
// its own ground, as measured on the windows' pixels.
void TestThemes::everyTextStandsOut()
{
    QFETCH(QPalette, desktop);
    QFETCH(Theme, theme);
    session.reset();
    QApplication::setPalette(desktop);
    platform::setColours(platform::paletteOf(theme));
    session = std::make_unique<TervaloSession>();
    int measured = 0;
    const QList<Shot> shots = everyWindow();
    const QStringList faint = faintTexts(shots, measured);
    // The credit lines keep the classic colours as a logotype, but they stand
    // out in the dark looks as every text does.
    if (theme != Theme::Classic) {
        const QSet<QString> credits = {QStringLiteral("Label4 TVL"), QStringLiteral("Label5 Inform., gr. A1"),
                                       QStringLiteral("Label6 Echipa Tervalo")};
        QSet<QString> found;
        for (const Shot &shot : shots)
            for (const auto &text : shot.texts)
                if (credits.contains(text.first))
                    found.insert(text.first);
        QCOMPARE(found, credits);
    }
    QVERIFY2(measured > 100, qPrintable(QString::number(measured)));
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u'\n')));
}

// Every dialog and box the student meets: the lab report's, the class
// work's ("Graf aleator", also with a code it cannot read; "Fise pentru
// clasa"), the steps' export, and the message, error and question boxes.
void TestThemes::everyDialog(QList<Shot> &shots)
{
    session->ui.onModal = [&shots](QDialog *dialog) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        shots << shoot(dialog->objectName().isEmpty() ? QString::fromLatin1(dialog->metaObject()->className())
                                                      : dialog->objectName(),
                       dialog);
        if (auto *random = qobject_cast<RandomGraphDialog *>(dialog)) {
            QTest::keyClicks(random->codeEdit(), QStringLiteral("L2-??"));
            click(random->codeButton());
            QVERIFY(!random->problemLabel()->text().isEmpty());
            shots << shoot(QStringLiteral("graf aleator, cod gresit"), dialog);
        }
    };
    picture::PictureWindow *window = openPictureOn(2);
    click(window->reportButton());
    click(window->exportStepsButton());
    focusOn(traversal::fLab02->StrGrid1);
    fMain->classWork()->randomAction()->trigger();
    fMain->classWork()->sheetsAction()->trigger();
    session->ui.onModal = nullptr;
    QVERIFY(session->ui.modalShown.size() == 4);

    // The boxes as the platform shows them.
    platform::RealModalUi real;
    platform::Application::instance().setModalUi(&real);
    const auto back = qScopeGuard([this] { platform::Application::instance().setModalUi(&session->ui); });
    auto shootBox = [&shots](const QString &name) {
        whenModal([&shots, name](QWidget *box) {
            shots << shoot(name, box);
            QTest::keyClick(box, Qt::Key_Escape);
        });
    };
    shootBox(QStringLiteral("verificarea clasei"));
    fMain->classWork()->checkAction()->trigger();
    shootBox(QStringLiteral("mesaj"));
    fMain->findChild<QAction *>(QStringLiteral("actMarime200"))->trigger();
    platform::saveScale(100);
    shootBox(QStringLiteral("eroare"));
    real.error(platform::Application::instance().title(), QStringLiteral("'x' is not a valid integer value."));
}

void TestThemes::dialogTextsStandOut_data()
{
    desktopAndLookRows();
}

// On a dark desktop, in every look, each text of every dialog and box
// stands at least 4.5:1 from its own ground.
void TestThemes::dialogTextsStandOut()
{
    QFETCH(QPalette, desktop);
    QFETCH(Theme, theme);
    session.reset();
    QApplication::setPalette(desktop);
    platform::setColours(platform::paletteOf(theme));
    session = std::make_unique<TervaloSession>();
    QList<Shot> shots;
    everyDialog(shots);
    QCOMPARE(shots.size(), 8);
    int measured = 0;
    const QStringList faint = faintTexts(shots, measured);
    QVERIFY2(measured > 30, qPrintable(QString::number(measured)));
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u'\n')));
}

// A dialog open while the look is switched paints as one opened in the new
// look, its problem line too; and back again.
void TestThemes::openDialogFollowsTheSwitch()
{
    auto shootRandom = [this](const std::function<void()> &whileOpen) {
        QImage shown;
        session->ui.onModal = [&](QDialog *dialog) {
            auto *random = qobject_cast<RandomGraphDialog *>(dialog);
            QVERIFY(random);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QTest::keyClicks(random->codeEdit(), QStringLiteral("L2-??"));
            click(random->codeButton());
            whileOpen();
            QCoreApplication::processEvents();
            shown = dialog->grab().toImage();
        };
        focusOn(traversal::fLab02->StrGrid1);
        fMain->classWork()->randomAction()->trigger();
        session->ui.onModal = nullptr;
        return shown;
    };
    auto choose = [](const char *name) { fMain->findChild<QAction *>(QString::fromLatin1(name))->trigger(); };
    const QImage classic = shootRandom([] {});
    for (const auto &[action, theme] :
         {std::pair{"actTemaIntunecata", Theme::Dark}, std::pair{"actTemaContrast", Theme::HighContrast}}) {
        session.reset();
        platform::setColours(platform::paletteOf(theme));
        session = std::make_unique<TervaloSession>();
        const QImage fresh = shootRandom([] {});
        session.reset();
        platform::setColours(platform::classicPalette());
        session = std::make_unique<TervaloSession>();
        const QImage switched = shootRandom([&choose, action = action] { choose(action); });
        QVERIFY(!fresh.isNull() && fresh != classic);
        QVERIFY2(switched == fresh, action);
        const QImage returned = shootRandom([&] { choose("actTemaClasica"); });
        QVERIFY2(returned == classic, action);
    }
}

void TestThemes::everyGlyphStandsOut_data()
{
    desktopAndLookRows();
}

// Each glyph on its button, in every look on a dark desktop: the outline of
// its shape stands 3:1 from the button's ground (WCAG's figure for what is
// not text), measured on the pixels the button paints.
void TestThemes::everyGlyphStandsOut()
{
    QFETCH(QPalette, desktop);
    QFETCH(Theme, theme);
    session.reset();
    QApplication::setPalette(desktop);
    platform::setColours(platform::paletteOf(theme));
    session = std::make_unique<TervaloSession>();
    QStringList faint;
    auto measure = [&faint](platform::TForm *form, QAbstractButton *button) {
        platform::bringToFront(form);
        QCoreApplication::processEvents();
        QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button->objectName()));
        const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // The glyph as the button draws it, at the screen's pixels.
        const QImage glyph = button->icon()
                                 .pixmap(button->iconSize(), shown.devicePixelRatio())
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(glyph.width() >= qRound(button->iconSize().width() * shown.devicePixelRatio()),
                 qPrintable(button->objectName()));
        const auto [share, edge] = outlineContrast(shown, glyph);
        QVERIFY2(edge >= 8, qPrintable(button->objectName()));
        if (share < 0.9)
            faint << QStringLiteral("%1: %2% of %3 outline pixels 3:1")
                         .arg(button->objectName())
                         .arg(qRound(share * 100))
                         .arg(edge);
    };
    using representations::fLab01;
    measure(fLab01, fLab01->BitBtn1);
    measure(fLab01, fMain->sbDesen);
    click(fLab01->BitBtn1); // the work panel, with "Din nou..." and the save
    measure(fLab01, fLab01->BitBtn2);
    measure(fLab01, fLab01->spSave);
    for (int lab = 2; lab <= 4; ++lab) {
        adjlist::TAdjListLab *w = listLab(lab);
        for (QAbstractButton *button : {w->btnData.get(), w->btnRez.get(), w->btnClear.get()})
            measure(w, button);
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u'\n')));
}

void TestThemes::pictureTextsStandOut_data()
{
    QTest::addColumn<Theme>("theme");
    QTest::newRow("clasica") << Theme::Classic;
    QTest::newRow("intunecata") << Theme::Dark;
    QTest::newRow("contrast") << Theme::HighContrast;
}

// The picture's small texts are painted over its fills, too fine to find on
// pixels: their pairs of colours, as the painter chooses them.
void TestThemes::pictureTextsStandOut()
{
    QFETCH(Theme, theme);
    const Palette p = platform::paletteOf(theme);
    const struct {
        const char *what;
        QColor text, ground;
    } pairs[] = {
        {"name on a plain vertex", p.ink, p.paper},
        {"name on a visited vertex", platform::clearerOn(p.visited, p.ink, p.paper), p.visited},
        {"name on the current vertex", platform::clearerOn(p.highlight, p.ink, p.paper), p.highlight},
        {"badge", p.badge, p.paper},
        {"faded name", p.faded, p.paper},
        {"text in the grid", p.widgets.color(QPalette::Text), p.cell},
        {"text in lab 1's grids", p.widgets.color(QPalette::Text), p.lab1Cell},
        {"marked cell", p.widgets.color(QPalette::Text), p.markedCell},
        {"selected cell", p.widgets.color(QPalette::HighlightedText), p.selection},
        {"emptied cell", p.widgets.color(QPalette::Text), p.emptiedCell},
        {"pseudocode line", p.widgets.color(QPalette::Text), p.pseudocodeLine},
        {"heading", p.heading, p.face},
        {"problem", p.problem, p.face},
    };
    for (const auto &pair : pairs)
        QVERIFY2(
            platform::contrastRatio(pair.text, pair.ground) >= 4.5,
            qPrintable(QStringLiteral("%1: %2").arg(pair.what).arg(platform::contrastRatio(pair.text, pair.ground))));
    // The states differ in lightness too, for a student who cannot tell the hues.
    QVERIFY(platform::contrastRatio(p.visited, p.paper) >= 1.5);
    QVERIFY(platform::contrastRatio(p.highlight, p.visited) >= 1.5);
}

void TestThemes::switchingPaintsAsAFreshStart_data()
{
    QTest::addColumn<Theme>("theme");
    QTest::newRow("intunecata") << Theme::Dark;
    QTest::newRow("contrast") << Theme::HighContrast;
}

// Chosen in the menu, a look is at once what every window paints, as if the
// program had started in it; and back to the classic one, as before.
void TestThemes::switchingPaintsAsAFreshStart()
{
    QFETCH(Theme, theme);
    const char *actions[] = {"actTemaClasica", "actTemaIntunecata", "actTemaContrast"};
    auto choose = [](const char *name) {
        auto *action = fMain->findChild<QAction *>(QString::fromLatin1(name));
        QVERIFY(action);
        action->trigger();
        QCoreApplication::processEvents();
    };
    prepare();
    const QList<Shot> classic = shootAll();
    session.reset();
    platform::setColours(platform::paletteOf(theme));
    session = std::make_unique<TervaloSession>();
    prepare();
    const QList<Shot> fresh = shootAll();
    session.reset();
    platform::setColours(platform::classicPalette());
    session = std::make_unique<TervaloSession>();
    prepare();
    choose(actions[int(theme)]);
    // The step shown keeps its marks, in the new colours, in its pseudocode
    // and the grid.
    picture::PictureWindow *window = fMain->pictureWindow();
    const QImage gridShown = fMain->grab().toImage();
    const QListWidget *lines = window->pseudocode()->list();
    QColor lineColour;
    for (int i = 0; i < lines->count(); ++i)
        if (lines->item(i)->background().style() != Qt::NoBrush)
            lineColour = lines->item(i)->background().color();
    QCOMPARE(lineColour, platform::paletteOf(theme).pseudocodeLine);
    const QList<Shot> switched = shootAll();
    QVERIFY(switched.size() == fresh.size() && fresh[2].name == u"desen" && fresh[3].name == u"fLab03");
    QVERIFY(gridShown == fresh[3].image);
    choose(actions[0]);
    const QList<Shot> back = shootAll();
    QCOMPARE(switched.size(), fresh.size());
    QCOMPARE(back.size(), classic.size());
    for (qsizetype i = 0; i < fresh.size(); ++i) {
        if (qEnvironmentVariableIsSet("TERVALO_SCREENSHOTS")) {
            saveScreenshot(switched[i].image, QStringLiteral("switched-") + fresh[i].name);
            saveScreenshot(fresh[i].image, QStringLiteral("fresh-") + fresh[i].name);
        }
        QVERIFY2(switched[i].image == fresh[i].image, qPrintable(fresh[i].name));
        QVERIFY2(back[i].image == classic[i].image, qPrintable(classic[i].name));
        QVERIFY2(fresh[i].image != classic[i].image, qPrintable(classic[i].name));
    }
}

// A widget's colour names the palette's colour it was built with, so that a
// switch finds its colour in the new look.
void TestThemes::windowColoursDifferInEveryLook()
{
    for (Theme theme : {Theme::Classic, Theme::Dark, Theme::HighContrast}) {
        const Palette p = platform::paletteOf(theme);
        for (size_t i = 0; i < std::size(platform::kWindowColours); ++i)
            for (size_t j = i + 1; j < std::size(platform::kWindowColours); ++j)
                QVERIFY2(p.*platform::kWindowColours[i] != p.*platform::kWindowColours[j],
                         qPrintable(QStringLiteral("look %1, colours %2 and %3").arg(int(theme)).arg(i).arg(j)));
    }
}

// The look is kept in the settings, and the menu marks the one in use.
void TestThemes::themeIsRememberedAndMarked()
{
    QCOMPARE(platform::savedTheme(), Theme::Classic);
    auto *dark = fMain->findChild<QAction *>(QStringLiteral("actTemaIntunecata"));
    auto *classic = fMain->findChild<QAction *>(QStringLiteral("actTemaClasica"));
    QVERIFY(dark && classic);
    QVERIFY(classic->isChecked() && !dark->isChecked());
    dark->trigger();
    QCOMPARE(platform::savedTheme(), Theme::Dark);
    QVERIFY(dark->isChecked() && !classic->isChecked());
    QCOMPARE(platform::colours(), platform::darkPalette());
    QCOMPARE(QApplication::palette().color(QPalette::Base), platform::darkPalette().cell);
    QVERIFY(session->ui.boxes.isEmpty());

    const struct {
        const char *stored;
        Theme theme;
    } rows[] = {{"clasica", Theme::Classic},
                {"intunecata", Theme::Dark},
                {"contrast", Theme::HighContrast},
                {"albastra", Theme::Classic},
                {"", Theme::Classic}};
    for (const auto &row : rows) {
        QSettings(QStringLiteral("Tervalo"), QStringLiteral("Tervalo"))
            .setValue("tema", QString::fromLatin1(row.stored));
        QVERIFY2(platform::savedTheme() == row.theme, row.stored);
    }
}

// Printed pages and exported pictures keep white paper in a dark look.
void TestThemes::printingStaysLight()
{
    for (Theme theme : {Theme::Dark, Theme::HighContrast}) {
        platform::switchColours(platform::paletteOf(theme));
        QCOMPARE(platform::printColours(), platform::classicPalette());
        QVERIFY(platform::colours().paper != platform::printColours().paper);
    }
}

// The size applies from the next start, as the menu says; it is kept, and
// only the menu's sizes are.
void TestThemes::scaleIsRemembered()
{
    QCOMPARE(platform::savedScale(), 100);
    auto *menu = fMain->findChild<QMenu *>(QStringLiteral("mnuMarime"));
    QVERIFY(menu);
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    QCOMPARE(texts, QStringList({"100%", "125%", "150%", "200%"}));
    auto *large = fMain->findChild<QAction *>(QStringLiteral("actMarime200"));
    QVERIFY(large && !large->isChecked());
    QVERIFY(fMain->findChild<QAction *>(QStringLiteral("actMarime100"))->isChecked());
    large->trigger();
    QCOMPARE(platform::savedScale(), 200);
    QVERIFY(large->isChecked());
    QCOMPARE(session->ui.messages().size(), 1);
    QVERIFY(session->ui.messages().first().contains(QStringLiteral("urmatoarea pornire")));
    large->trigger();
    QCOMPARE(session->ui.messages().size(), 1);

    for (const char *stored : {"300", "0", "-125", "mare", "150.0"}) {
        QSettings(QStringLiteral("Tervalo"), QStringLiteral("Tervalo")).setValue("marime", QString::fromLatin1(stored));
        QVERIFY2(platform::savedScale() == 100, stored);
    }
    platform::saveScale(150);
    QCOMPARE(platform::savedScale(), 150);

    // Start-up hands the kept size to Qt, unless the desktop gave one.
    const QByteArray before = qgetenv("QT_SCALE_FACTOR");
    const bool wasSet = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR");
    platform::applySavedScale();
    const QByteArray applied = qgetenv("QT_SCALE_FACTOR");
    qputenv("QT_SCALE_FACTOR", "1.25");
    platform::applySavedScale();
    const QByteArray kept = qgetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR");
    platform::saveScale(100);
    platform::applySavedScale();
    const bool normalLeftAlone = !qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    if (wasSet)
        qputenv("QT_SCALE_FACTOR", before);
    QCOMPARE(applied, QByteArray("1.5"));
    QCOMPARE(kept, QByteArray("1.25"));
    QVERIFY(normalLeftAlone);
}

// Pictures of every window in every look, to look at (TERVALO_SCREENSHOTS;
// QT_SCALE_FACTOR=2 for the large size).
void TestThemes::screenshots()
{
    SKIP_UNLESS_SCREENSHOTS();
    const QString size = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? QStringLiteral("x") + qEnvironmentVariable("QT_SCALE_FACTOR")
                             : QStringLiteral("x1");
    const struct {
        const char *name;
        Theme theme;
    } themes[] = {{"clasica", Theme::Classic}, {"intunecata", Theme::Dark}, {"contrast", Theme::HighContrast}};
    for (const auto &theme : themes) {
        session.reset();
        QApplication::setPalette(kdeDark());
        platform::setColours(platform::paletteOf(theme.theme));
        session = std::make_unique<TervaloSession>();
        QList<Shot> shots = everyWindow();
        session.reset();
        session = std::make_unique<TervaloSession>();
        everyDialog(shots);
        for (const Shot &shot : std::as_const(shots))
            saveScreenshot(shot.image, QStringLiteral("tema-%1-%2-%3")
                                           .arg(QString::fromLatin1(theme.name), size, shot.name)
                                           .replace(u' ', u'-')
                                           .remove(u','));
    }
}

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
