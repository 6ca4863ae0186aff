/*
 * Returns a fresh QSettings on the same store each call.
 */
#include "platform/Settings.h"

namespace platform {

QSettings settings()
{
    return QSettings(QStringLiteral("Tervalo"), QStringLiteral("Tervalo"));
}

} // namespace platform
