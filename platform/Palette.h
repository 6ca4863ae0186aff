#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <optional>

namespace platform {

// Every colour the program paints, by what it paints: the windows and their
// grids, the marks of the step player, the graph's picture and the printed
// pages. The classic palette is the program's own look; another look is
// another Palette, never another code path.
struct Palette {
    // The windows.
    QColor face;       // windows, panels, status bar
    QColor workspace;  // the main window's client area behind the labs
    QColor cell;       // the cells of labs 2 to 4 and of the result window
    QColor lab1Cell;   // the cells of lab 1's three grids
    QColor fixedCell;  // the grids' grey label cells
    QColor selection;  // the grids' selected cells, under Qt's highlighted text
    QColor heading;    // the navy of lab 1's method and of the main window's title
    QColor titlePanel; // each lab's title panel
    QColor titleText;  // the dark navy texts on it and above the lab grids
    QColor address;    // the e-mail address on the title panel
    QColor creditRed;  // the main window's credit lines
    QColor creditYellow;
    QColor creditBlue;
    QColor creditShadow; // the copies that shadow the credits
    QColor strip;        // the band under the main window's header
    QColor problem;      // a fault said inside a dialog
    QColor focusFrame;   // the border of the grid that has the keyboard focus

    // The step player's marks.
    QColor markedCell;     // the cell a step reads
    QColor emptiedCell;    // a cell lab 4's run empties
    QColor pseudocodeLine; // the line of the current step

    // The graph's picture and its legend.
    QColor paper;     // the ground, and the fill of a plain vertex
    QColor tagGround; // under the badges, so that lines do not cross them
    QColor ink;       // outlines, names, normal edges
    QColor followed;  // bold edges: the arcs followed, the kept tree
    QColor faint;     // removed edges
    QColor highlight; // the current edge and vertex
    QColor badge;     // the small texts beside vertices
    QColor faded;     // faded vertices
    QColor visited;   // the fill of visited and waiting vertices

    // The glyphs on the buttons, drawn as they paint: each stands out 3:1
    // from the button it is on.
    QColor glyphInk;     // outlines and lines: the table's rules, the graph's edges
    QColor glyphPaper;   // the table's cells, the page
    QColor glyphAccent;  // the table's title bar, the diskette, the graph's vertices
    QColor glyphGood;    // the check mark, the curved arrows
    QColor glyphBad;     // the cross, the arrow into the diskette
    QColor glyphShutter; // the diskette's shutter
    // The application's icon, a green ball, the same in every look: the
    // light, the middle and the shade of its gradient, and its rim.
    QColor ballLight;
    QColor ballMiddle;
    QColor ballShade;
    QColor ballRim;

    // Printed pages: the report, the sheets, the slides.
    QColor pageText;
    QColor rule;        // thin lines between a page's parts and round tables
    QColor tableHeader; // a table's header row

    // Qt's own roles, for every widget: the desktop's palette never shows
    // through, so white cells never get light text.
    QPalette widgets;

    bool operator==(const Palette &) const = default;
};

// The program's look as it has always been.
Palette classicPalette();
// Light text on dark grey, for a dark room or a dark desktop.
Palette darkPalette();
// White and yellow on black, the strongest contrast, for a projector or weak
// sight.
Palette highContrastPalette();

// The colours that widgets take when they are built (the others are read as
// they paint): what a switch of look carries over to the windows already
// built. Within each look they differ from each other, so that each one
// tells which it is.
inline constexpr QColor Palette::*kWindowColours[] = {
    &Palette::face,       &Palette::workspace,    &Palette::cell,    &Palette::lab1Cell,  &Palette::heading,
    &Palette::titlePanel, &Palette::titleText,    &Palette::address, &Palette::creditRed, &Palette::creditYellow,
    &Palette::creditBlue, &Palette::creditShadow, &Palette::strip,   &Palette::problem,
};

// WCAG's contrast ratio of two opaque colours: 1 for the same, 21 for black
// and white.
double contrastRatio(const QColor &a, const QColor &b);
// Of `first` and `second`, the one that stands out more on `ground`.
QColor clearerOn(const QColor &ground, const QColor &first, const QColor &second);

// The looks the student chooses from in the menu.
enum class Theme { Classic, Dark, HighContrast };
Palette paletteOf(Theme theme);
// "clasica", "intunecata", "contrast" as the setting spells them; nothing for
// any other.
std::optional<Theme> themeNamed(const QString &name);
QString themeName(Theme theme);
// The look chosen in the menu, remembered across runs (key "tema"); the
// classic one when none was chosen or the value is not one of ours.
Theme savedTheme();
void saveTheme(Theme theme);

// The palette the windows paint with now: the classic one unless another
// was set.
const Palette &colours();
// The palette that printing, slides and exported pictures paint with: paper
// stays light whatever the windows' look.
const Palette &printColours();

// Makes `palette` the windows' palette and, once the application exists,
// Qt's palette too. Windows built afterwards paint with it.
void setColours(const Palette &palette);
// Sets Qt's application palette from the current palette; start-up calls it
// before the first window.
void applyColours();
// Makes `palette` the windows' palette at once, windows already built
// included: every colour that a widget took from the palette before takes
// the new palette's colour of the same name, and every window repaints.
void switchColours(const Palette &palette);

} // namespace platform
