/*
 * Keeps the chosen scale in the settings and hands it to Qt through the environment; only values
 * listed in kScales are stored or read back.
 */
#include "platform/Scale.h"

#include "platform/Settings.h"

namespace platform {

namespace {
constexpr char kScaleKey[] = "marime";
}

int savedScale()
{
    bool ok = false;
    const int percent = settings().value(QString::fromLatin1(kScaleKey)).toInt(&ok);
    return ok && kScales.contains(percent) ? percent : 100;
}

void saveScale(int percent)
{
    if (kScales.contains(percent))
        settings().setValue(QString::fromLatin1(kScaleKey), percent);
}

void applySavedScale()
{
    const int percent = savedScale();
    if (percent == 100 || qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    // A saved 125 becomes the factor 1.25.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(percent / 100.0));
}

} // namespace platform
