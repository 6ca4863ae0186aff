#pragma once

#include <QIcon>
#include <QPixmap>

// Small pictures drawn for this program. A QIcon derives the greyed twin for
// the disabled state by itself.
namespace platform::glyphs {

QIcon Table();      // a window with a blue title bar and rows of cells
QIcon CheckMark();  // a green check mark
QIcon Cross();      // a red cross
QIcon SaveToDisk(); // a page with a red arrow into a diskette
QIcon Reset();      // two green curved arrows forming a circle
QIcon GreenBall();  // the application's icon
QPixmap GreenBallPixmap(int size);

} // namespace platform::glyphs
