#pragma once

#include <QSettings>

// The program's one settings store (~/.config/Tervalo/Tervalo.conf): the
// language, the look, the size, the picture window's place, the report's
// name and group. QtCore only.
namespace platform {

QSettings settings();

} // namespace platform
