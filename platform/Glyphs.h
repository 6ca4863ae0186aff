#pragma once

#include <QIcon>
#include <QPixmap>

// Small pictures drawn for this program, in the colours of the look in use
// (platform/Palette) each time a button paints them, with the style's greyed
// twin for the disabled state. The application's icon keeps its green.
namespace platform::glyphs {

QIcon table();      // a window with a blue title bar and rows of cells
QIcon checkMark();  // a green check mark
QIcon cross();      // a red cross
QIcon saveToDisk(); // a page with a red arrow into a diskette
QIcon reset();      // two green curved arrows forming a circle
QIcon graph();      // three vertices joined by edges
QIcon greenBall();  // the application's icon
QPixmap greenBallPixmap(int size);

} // namespace platform::glyphs
