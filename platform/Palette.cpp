/*
 * Builds the colours of the three looks, keeps the one in use and puts it on the application and
 * its widgets. The look in use lives in one shared palette: colours() hands it out, setColours
 * replaces it, and switchColours also translates the colours that open widgets had set for
 * themselves. The saved theme is separate from this: reading or storing its name changes nothing
 * on the screen. Printing has a fixed classic set of its own, which no switch touches.
 */
#include "platform/Palette.h"

#include "platform/Settings.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The classic look's selection: darker than the style's own blue, so that
// white text on it stands out 4.5:1, a thin digit's smoothed edges too.
const QColor kClassicSelection(28, 92, 138);

// Qt's roles in the light grey of the windows: what the Fusion style gives
// by default, so setting it changes no pixel on a light desktop.
QPalette classicWidgets()
{
    const QColor face(239, 239, 239);
    const QColor disabledText(190, 190, 190);
    QPalette p;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::WindowText, QColor(0, 0, 0));
        p.setColor(group, QPalette::Button, face);
        p.setColor(group, QPalette::Light, QColor(255, 255, 255));
        p.setColor(group, QPalette::Midlight, QColor(202, 202, 202));
        p.setColor(group, QPalette::Dark, QColor(159, 159, 159));
        p.setColor(group, QPalette::Mid, QColor(184, 184, 184));
        p.setColor(group, QPalette::Text, QColor(0, 0, 0));
        p.setColor(group, QPalette::BrightText, QColor(255, 255, 255));
        p.setColor(group, QPalette::ButtonText, QColor(0, 0, 0));
        p.setColor(group, QPalette::Base, QColor(255, 255, 255));
        p.setColor(group, QPalette::Window, face);
        p.setColor(group, QPalette::Shadow, QColor(118, 118, 118));
        p.setColor(group, QPalette::Highlight, QColor(48, 140, 198));
        p.setColor(group, QPalette::HighlightedText, QColor(255, 255, 255));
        p.setColor(group, QPalette::Link, QColor(0, 0, 255));
        p.setColor(group, QPalette::LinkVisited, QColor(255, 0, 255));
        p.setColor(group, QPalette::AlternateBase, QColor(247, 247, 247));
        p.setColor(group, QPalette::NoRole, QColor(0, 0, 0));
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 220));
        p.setColor(group, QPalette::ToolTipText, QColor(0, 0, 0));
        p.setColor(group, QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    }
    // From here on the lines overwrite what the loop gave every group, so they must stay after it.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
        p.setColor(QPalette::Disabled, role, disabledText);
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    p.setColor(QPalette::Disabled, QPalette::Shadow, QColor(177, 177, 177));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    // The one role darker than the style's own blue: white text selected in
    // an edit or a list stands out 4.5:1 on it, as in the grids.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::Highlight, kClassicSelection);
    return p;
}

// Qt's roles for a look of light text on a dark ground. Disabled texts stay
// readable but plainly fainter.
struct WidgetColours {
    // The looks fill this by designated initialisers, which C++ requires in the order of
    // declaration. A colour left out there would be an invalid QColor, not a default one.
    QColor face, text, base, alternate, light, midlight, mid, dark, shadow, highlight, highlightedText, link,
        linkVisited, tipBase, tipText, disabledText;
};

// Spreads the few colours of a look over Qt's roles, the same in each group; the disabled group
// then gets its fainter texts. Several roles share one colour: the window's ground and the buttons
// both take the face, and bright text is the plain text.
QPalette widgetsFrom(const WidgetColours &c)
{
    QPalette p;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::WindowText, c.text);
        p.setColor(group, QPalette::Button, c.face);
        p.setColor(group, QPalette::Light, c.light);
        p.setColor(group, QPalette::Midlight, c.midlight);
        p.setColor(group, QPalette::Dark, c.dark);
        p.setColor(group, QPalette::Mid, c.mid);
        p.setColor(group, QPalette::Text, c.text);
        p.setColor(group, QPalette::BrightText, c.text);
        p.setColor(group, QPalette::ButtonText, c.text);
        p.setColor(group, QPalette::Base, c.base);
        p.setColor(group, QPalette::Window, c.face);
        p.setColor(group, QPalette::Shadow, c.shadow);
        p.setColor(group, QPalette::Highlight, c.highlight);
        p.setColor(group, QPalette::HighlightedText, c.highlightedText);
        p.setColor(group, QPalette::Link, c.link);
        p.setColor(group, QPalette::LinkVisited, c.linkVisited);
        p.setColor(group, QPalette::AlternateBase, c.alternate);
        p.setColor(group, QPalette::NoRole, c.text);
        p.setColor(group, QPalette::ToolTipBase, c.tipBase);
        p.setColor(group, QPalette::ToolTipText, c.tipText);
        QColor placeholder = c.text;
        // 150 of 255 is about 59% opaque: the ground shows through, so the hint is fainter than
        // real text without a colour of its own in each look.
        placeholder.setAlpha(150);
        p.setColor(group, QPalette::PlaceholderText, placeholder);
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, c.disabledText);
    // A disabled edit takes the ground of the window around it, so it no longer looks like a place
    // to type.
    p.setColor(QPalette::Disabled, QPalette::Base, c.face);
    return p;
}

// The picture's marks in both dark looks: hues that stay apart for every
// kind of colour blindness (Okabe and Ito's set), and the states are told
// apart by shape as well.
void setSafePictureHues(Palette &p)
{
    p.highlight = QColor(230, 159, 0); // orange
    p.badge = QColor(86, 180, 233);    // sky blue
    p.visited = QColor(0, 94, 150);    // a deep blue, under light names
}

// Printing keeps paper and ink, whatever the windows show, and the
// application's icon keeps its green.
void keepPrintedPage(Palette &p)
{
    // Built afresh rather than read from the current colours, which may be those of a dark look.
    const Palette classic = classicPalette();
    p.pageText = classic.pageText;
    p.rule = classic.rule;
    p.tableHeader = classic.tableHeader;
    p.ballLight = classic.ballLight;
    p.ballMiddle = classic.ballMiddle;
    p.ballShade = classic.ballShade;
    p.ballRim = classic.ballRim;
}

// Made on first use, so the classic look holds until setColours is called. Later switches assign
// to this same object: a reference to it stays valid, but the values behind it change.
Palette &current()
{
    static Palette palette = classicPalette();
    return palette;
}

} // namespace

Palette classicPalette()
{
    Palette p;
    // The widgets' palette comes first, because the face and the workspace are read back from it.
    // Setting it later would leave them with the colours of a default palette.
    p.widgets = classicWidgets();
    p.face = p.widgets.color(QPalette::Button);
    p.workspace = p.widgets.color(QPalette::Dark);
    p.cell = QColor(255, 255, 255);
    p.lab1Cell = QColor(245, 247, 250);
    p.fixedCell = p.face;
    p.selection = kClassicSelection;
    p.heading = QColor(0, 0, 128);
    p.titlePanel = QColor(185, 206, 238);
    p.titleText = QColor(0, 0, 81);
    p.address = QColor(0, 0, 255);
    p.creditRed = QColor(197, 35, 1);
    p.creditYellow = QColor(255, 221, 28);
    p.creditBlue = QColor(0, 97, 168);
    p.creditShadow = QColor(0, 0, 0);
    p.strip = QColor(40, 86, 155);
    p.problem = QColor(160, 0, 0);
    p.focusFrame = QColor(0, 84, 180);

    p.markedCell = QColor(255, 214, 102);
    p.emptiedCell = QColor(214, 214, 214);
    // A copy of the value, so the marked cell's colour has to be set before this line; the two
    // then look alike.
    p.pseudocodeLine = p.markedCell;

    p.paper = QColor(255, 255, 255);
    // Alpha 235 of 255, about 92% opaque: what lies under a tag still shows faintly through it.
    p.tagGround = QColor(255, 255, 255, 235);
    p.ink = QColor(0, 0, 0);
    p.followed = QColor(26, 26, 26);
    p.faint = QColor(180, 180, 180);
    p.highlight = QColor(232, 130, 12);
    p.badge = QColor(31, 79, 168);
    p.faded = QColor(112, 112, 112);
    p.visited = QColor(205, 205, 205);

    p.glyphInk = QColor(60, 60, 60);
    p.glyphPaper = QColor(255, 255, 255);
    p.glyphAccent = p.strip;
    p.glyphGood = QColor(0, 140, 0);
    p.glyphBad = QColor(210, 0, 0);
    p.glyphShutter = QColor(200, 200, 200);
    p.ballLight = QColor(210, 255, 200);
    p.ballMiddle = QColor(60, 200, 60);
    p.ballShade = QColor(0, 90, 0);
    p.ballRim = QColor(0, 70, 0);

    p.pageText = QColor(0, 0, 0);
    p.rule = QColor(153, 153, 153);
    p.tableHeader = QColor(232, 236, 244);
    return p;
}

Palette darkPalette()
{
    Palette p;
    p.widgets = widgetsFrom({.face = QColor(45, 45, 48),
                             .text = QColor(235, 235, 235),
                             .base = QColor(28, 28, 30),
                             .alternate = QColor(38, 38, 41),
                             .light = QColor(85, 85, 90),
                             .midlight = QColor(68, 68, 72),
                             .mid = QColor(58, 58, 62),
                             .dark = QColor(22, 22, 24),
                             .shadow = QColor(0, 0, 0),
                             .highlight = QColor(86, 180, 233),
                             .highlightedText = QColor(0, 0, 0),
                             .link = QColor(120, 190, 255),
                             .linkVisited = QColor(204, 121, 167),
                             .tipBase = QColor(60, 60, 64),
                             .tipText = QColor(235, 235, 235),
                             .disabledText = QColor(135, 135, 135)});
    // Read back from Qt's roles, as are the workspace, the cells and the selection below, so a new
    // face, dark, base or highlight above changes them too.
    p.face = p.widgets.color(QPalette::Button);
    p.workspace = p.widgets.color(QPalette::Dark);
    p.cell = p.widgets.color(QPalette::Base);
    p.lab1Cell = QColor(34, 37, 42);
    p.fixedCell = p.face;
    p.selection = p.widgets.color(QPalette::Highlight);
    p.heading = QColor(140, 185, 255);
    p.titlePanel = QColor(32, 46, 72);
    p.titleText = QColor(225, 232, 245);
    p.address = QColor(120, 190, 255);
    p.creditRed = QColor(255, 125, 95);
    p.creditYellow = QColor(255, 221, 28);
    p.creditBlue = QColor(110, 175, 240);
    p.creditShadow = QColor(0, 0, 0);
    p.strip = QColor(40, 86, 155);
    p.problem = QColor(255, 140, 130);

    p.markedCell = QColor(110, 75, 0);
    p.emptiedCell = QColor(75, 75, 78);
    p.pseudocodeLine = p.markedCell;

    p.paper = p.cell;
    p.tagGround = QColor(28, 28, 30, 235);
    p.ink = QColor(230, 230, 230);
    p.followed = QColor(245, 245, 245);
    p.faint = QColor(105, 105, 110);
    p.faded = QColor(145, 145, 150);
    // Sets the highlight, badge and visited colours, which this look does not give itself. It must
    // run before the glyph accent below copies the badge.
    setSafePictureHues(p);
    // A dark table and page with light rules, as the grids show.
    p.glyphInk = QColor(200, 200, 205);
    p.glyphPaper = p.cell;
    p.glyphAccent = p.badge;
    p.glyphGood = QColor(90, 200, 90);
    p.glyphBad = QColor(255, 110, 100);
    p.glyphShutter = QColor(120, 120, 125);
    // Fills the page, rule, table header and ball colours, none of which is set above.
    keepPrintedPage(p);
    return p;
}

Palette highContrastPalette()
{
    Palette p;
    p.widgets = widgetsFrom({.face = QColor(12, 12, 12),
                             .text = QColor(255, 255, 255),
                             .base = QColor(0, 0, 0),
                             .alternate = QColor(20, 20, 20),
                             .light = QColor(255, 255, 255),
                             .midlight = QColor(200, 200, 200),
                             .mid = QColor(160, 160, 160),
                             .dark = QColor(60, 60, 60),
                             .shadow = QColor(255, 255, 255),
                             .highlight = QColor(255, 255, 0),
                             .highlightedText = QColor(0, 0, 0),
                             .link = QColor(0, 255, 255),
                             .linkVisited = QColor(255, 150, 255),
                             .tipBase = QColor(0, 0, 0),
                             .tipText = QColor(255, 255, 255),
                             .disabledText = QColor(170, 170, 170)});
    p.face = p.widgets.color(QPalette::Button);
    p.workspace = p.widgets.color(QPalette::Dark);
    p.cell = p.widgets.color(QPalette::Base);
    p.lab1Cell = QColor(10, 10, 10);
    // In the other two looks fixed cells equal the face. Here they are lighter, 45 against 12, so
    // that they stand apart from the windows as well as from the black cells.
    p.fixedCell = QColor(45, 45, 45);
    p.selection = p.widgets.color(QPalette::Highlight);
    p.heading = QColor(255, 255, 0);
    p.titlePanel = QColor(0, 0, 90);
    p.titleText = QColor(255, 255, 255);
    p.address = QColor(0, 255, 255);
    p.creditRed = QColor(255, 130, 110);
    p.creditYellow = QColor(255, 235, 0);
    p.creditBlue = QColor(120, 200, 255);
    p.creditShadow = QColor(90, 90, 90);
    // A bright yellow here, where the other looks have a dark blue, so anything drawn on the strip
    // in a fixed light colour would be hard to read.
    p.strip = QColor(255, 215, 0);
    p.problem = QColor(255, 150, 150);

    p.markedCell = QColor(0, 0, 170);
    p.emptiedCell = QColor(85, 85, 85);
    p.pseudocodeLine = p.markedCell;

    p.paper = p.cell;
    p.tagGround = QColor(0, 0, 0, 235);
    p.ink = QColor(255, 255, 255);
    p.followed = QColor(255, 255, 255);
    p.faint = QColor(150, 150, 150);
    p.faded = QColor(170, 170, 170);
    setSafePictureHues(p);
    p.glyphInk = QColor(255, 255, 255);
    p.glyphPaper = p.cell;
    p.glyphAccent = QColor(0, 255, 255);
    p.glyphGood = QColor(0, 255, 0);
    p.glyphBad = QColor(255, 120, 120);
    p.glyphShutter = QColor(160, 160, 160);
    keepPrintedPage(p);
    return p;
}

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. Each channel is first
// turned from its sRGB value into linear light, then weighted by how bright the eye finds it; the
// weights add up to 1. A grey of 128 gives about 0.22, not 0.5. Alpha is ignored.
static double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The lighter colour always goes on top, so the order of the arguments does not matter. Equal
// colours give 1; black and white give 1.05 / 0.05 = 21, the highest possible. The 0.05 also keeps
// the division from meeting a zero. A translucent colour counts as if it were opaque.
double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// On pure yellow, white reaches only about 1.07:1 and black about 19.6:1, so black is returned
// whichever way round they are passed. On a tie the first one wins, so pass the preferred colour
// first.
QColor clearerOn(const QColor &ground, const QColor &first, const QColor &second)
{
    return contrastRatio(ground, second) > contrastRatio(ground, first) ? second : first;
}

Palette paletteOf(Theme theme)
{
    // With no default label, a compiler can warn when a new theme is missing here. The classic
    // look, and any value outside the enum, end at the return below.
    switch (theme) {
    case Theme::Dark:
        return darkPalette();
    case Theme::HighContrast:
        return highContrastPalette();
    case Theme::Classic:
        break;
    }
    return classicPalette();
}

namespace {
constexpr char kThemeKey[] = "tema";
// These names are what the settings store. If one is changed, a choice saved under the old name is
// no longer recognised and the classic look comes up instead. A new theme needs an entry here as
// well as a case in paletteOf.
constexpr struct {
    Theme theme;
    const char *name;
} kThemeNames[] = {{Theme::Classic, "clasica"}, {Theme::Dark, "intunecata"}, {Theme::HighContrast, "contrast"}};
} // namespace

// The match is exact, upper and lower case included: "contrast" is found, "Contrast" is not.
std::optional<Theme> themeNamed(const QString &name)
{
    for (const auto &entry : kThemeNames)
        if (name == QLatin1String(entry.name))
            return entry.theme;
    return std::nullopt;
}

// A theme without an entry in the table gives a null string, which themeNamed does not recognise
// either.
QString themeName(Theme theme)
{
    for (const auto &entry : kThemeNames)
        if (entry.theme == theme)
            return QString::fromLatin1(entry.name);
    return QString();
}

// A setting that is absent or holds an unknown name matches no entry and gives the classic look,
// so callers need no check of their own.
Theme savedTheme()
{
    return themeNamed(settings().value(QString::fromLatin1(kThemeKey)).toString()).value_or(Theme::Classic);
}

// Stores the choice only; the colours on the screen change when setColours or switchColours is
// called.
void saveTheme(Theme theme)
{
    settings().setValue(QString::fromLatin1(kThemeKey), themeName(theme));
}

const Palette &colours()
{
    return current();
}

const Palette &printColours()
{
    static const Palette print = classicPalette();
    return print;
}

void setColours(const Palette &palette)
{
    // Stored first, because applyColours reads the palette from there.
    current() = palette;
    applyColours();
}

// Does nothing without a QApplication, for example in a tool or test that runs on a
// QCoreApplication. The stored colours still change, so colours() is right there too.
void applyColours()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setPalette(current().widgets);
}

namespace {

// The colour of the same name in `next` for every colour of `previous`.
QHash<QRgb, QColor> colourMap(const Palette &previous, const Palette &next)
{
    // Keyed by the old colour's value, alpha included, since a widget's palette holds only values
    // and no field names. Where two fields of the old look share one value, the later of them in
    // kWindowColours decides for both, as insert replaces an earlier entry.
    QHash<QRgb, QColor> map;
    for (QColor Palette::*field : kWindowColours)
        map.insert((previous.*field).rgba(), next.*field);
    return map;
}

// Only the roles a widget set itself: the others follow Qt's palette.
void recolour(QWidget *widget, const QHash<QRgb, QColor> &map)
{
    if (!widget->testAttribute(Qt::WA_SetPalette))
        return;
    QPalette palette = widget->palette();
    bool changed = false;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = QPalette::ColorRole(r);
            // widget->palette() also holds the roles inherited from the application. Writing one
            // of those back would make it the widget's own, and it would stop following Qt's
            // palette from then on.
            if (!palette.isBrushSet(group, role))
                continue;
            // A colour that is not one of the old look's, such as one a widget picked freely, is
            // not in the map and stays. One that would not change is skipped too, so that
            // setPalette is called only on widgets that need it.
            const auto found = map.constFind(palette.color(group, role).rgba());
            if (found == map.constEnd() || *found == palette.color(group, role))
                continue;
            palette.setColor(group, role, *found);
            changed = true;
        }
    if (changed)
        widget->setPalette(palette);
}

} // namespace

void switchColours(const Palette &palette)
{
    // Must be made before setColours, which overwrites the old colours this needs. Going from
    // classic to dark, a label that set its text to the heading's (0, 0, 128) finds (140, 185,
    // 255) here, provided kWindowColours lists the heading.
    const QHash<QRgb, QColor> map = colourMap(current(), palette);
    setColours(palette);
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // Covers hidden windows and child widgets too, so a window opened again later already has the
    // new colours.
    for (QWidget *widget : QApplication::allWidgets())
        recolour(widget, map);
    // Qt tells the child widgets, but only once the event loop runs; windows
    // that keep marks of their own hear it here, at once.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        QEvent changed(QEvent::ApplicationPaletteChange);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack; posting it would need one on the heap.
        QCoreApplication::sendEvent(widget, &changed);
        // Only queues a repaint, for windows that draw with colours() directly and would otherwise
        // keep their old picture.
        widget->update();
    }
}

} // namespace platform
