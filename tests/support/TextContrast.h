// How far each text of a window stands from its own ground, measured on the
// pixels it shows: a window's own grab offscreen, or the X server's picture
// of the whole screen. Also the dark palettes that desktops set.
#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

// The palettes that desktops set before a program starts: KDE's Breeze Dark
// and GTK's Adwaita dark as Qt's Fusion takes them.
QPalette kdeDark();
QPalette gtkDark();

// A window as it shows, and where its texts are, in the image's logical
// coordinates.
struct Shot {
    QString name;
    QImage image;
    QList<QPair<QString, QRect>> texts;
};

// Every label, button, edit, list box and filled cell inside `window` that
// shows text, in the window's coordinates.
QList<QPair<QString, QRect>> textsIn(QWidget *window);

// The window as it grabs itself.
Shot shoot(const QString &name, QWidget *window);

// The window as `screen` (a picture of the whole screen, its device pixel
// ratio the screen's) shows it: only the texts that no other window covers.
Shot shootOnScreen(const QString &name, QWidget *window, const QImage &screen);

// The contrast of the text in `box` of `image` (device pixels): its ground
// is the commonest colour there, its ink the colour that stands out most.
double measuredContrast(const QImage &image, const QRect &box);

// The texts of `shots` that stand less than 4.5:1 from their ground, each
// named with its window; `measured` counts the texts measured.
QStringList faintTexts(const QList<Shot> &shots, int &measured);
