/*
 * Holds the colours the program paints with in one Palette and hands its widget part to Qt.
 * colours() gives a reference to that one object, so setColours changes what earlier callers see
 * through it. Printing reads a separate Palette that setColours does not touch, so paper keeps the
 * classic colours whatever the screen shows.
 */
#include "platform/palette.h"

#include <QApplication>

namespace platform {

namespace {

// Qt's roles in the light grey of the windows: what the Fusion style gives
// by default, so setting it changes no pixel on a light desktop.
QPalette classicWidgets()
{
    const QColor face(239, 239, 239);
    const QColor disabledText(190, 190, 190);
    QPalette p;
    // All three groups start out the same; the lines after the loop replace some of the disabled
    // colours, so they must stay below it.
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
    // Disabled text goes from black to grey 190, and Dark from 159 to the same grey.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Dark})
        p.setColor(QPalette::Disabled, role, disabledText);
    // A disabled field takes the face colour and so blends into its window.
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    p.setColor(QPalette::Disabled, QPalette::Shadow, QColor(177, 177, 177));
    p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
    return p;
}

Palette &current()
{
    // Built at the first call, so it is ready however early a caller asks.
    static Palette palette = classicPalette();
    return palette;
}

} // namespace

Palette classicPalette()
{
    Palette p;
    p.widgets = classicWidgets();
    // Read from the widget palette so that the two cannot drift apart. Without a group color()
    // reads the active one here, so workspace is grey 159, not the disabled 190.
    p.face = p.widgets.color(QPalette::Button);
    p.workspace = p.widgets.color(QPalette::Dark);
    p.cell = QColor(255, 255, 255);
    p.lab1Cell = QColor(245, 247, 250);
    p.fixedCell = p.face;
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
    // A copy, so it has to come after markedCell is set.
    p.pseudocodeLine = p.markedCell;

    p.paper = QColor(255, 255, 255);
    // Alpha 235 of 255 lets what lies beneath show through faintly.
    p.tagGround = QColor(255, 255, 255, 235);
    p.ink = QColor(0, 0, 0);
    p.followed = QColor(26, 26, 26);
    p.faint = QColor(180, 180, 180);
    p.highlight = QColor(232, 130, 12);
    p.badge = QColor(31, 79, 168);
    p.faded = QColor(154, 154, 154);
    p.visited = QColor(205, 205, 205);

    p.pageText = QColor(0, 0, 0);
    p.rule = QColor(153, 153, 153);
    p.tableHeader = QColor(232, 236, 244);
    return p;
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
    // Stored first, since applyColours reads current().
    current() = palette;
    applyColours();
}

void applyColours()
{
    // Without a QApplication there is no widget palette to set. Colours set that early stay
    // stored, and reach the widgets only when applyColours runs again once the application exists.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        QApplication::setPalette(current().widgets);
}

} // namespace platform
