#pragma once

#include <QList>

namespace platform {

// The sizes the student chooses from in the menu, in percent of the normal
// size: the whole program grows, the fixed main window included.
inline const QList<int> kScales = {100, 125, 150, 200};

// The size chosen in the menu, remembered across runs (key "marime"); 100
// when none was chosen or the value is not one of kScales.
int savedScale();
void saveScale(int percent);

// Qt takes its scale only before the application object exists: start-up
// calls this first. A QT_SCALE_FACTOR given by the desktop or the student
// wins over the menu's; 100% leaves Qt's own choice alone.
void applySavedScale();

} // namespace platform
