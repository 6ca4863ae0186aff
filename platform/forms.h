#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

class QMdiArea;

namespace platform {

// A form: the client area of a window, with controls placed at fixed pixel
// positions. Its caption is the window title.
class TForm : public QWidget {
    Q_OBJECT
public:
    // In the button-face colour, whatever the window it sits in paints.
    explicit TForm(QWidget *parent = nullptr);
};

// The frame of an MDI child. Closing it only minimises it, with its contents
// kept. Maximised it draws no title bar, so the form gets the whole client
// area; Ctrl+F4 still closes it.
class MdiChild : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit MdiChild(TForm *form);
    TForm *form() const { return m_form; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TForm *m_form;
};

// Adds the form to the MDI area, visible, maximised and active.
MdiChild *AddMdiChild(QMdiArea *area, TForm *form);
// Shows an MDI child's window maximised and makes it the active child, in
// front of the others.
void BringToFront(TForm *form);

// Fonts by the family a window names; a fallback family serves where the
// named one is missing.
QFont Font(const QString &family, int pixelSize, bool bold = false, bool italic = false);
void InstallFontSubstitutes();

enum class BevelShape { Frame, TopLine };

// Control helpers: one line per control, as a window's control table reads.
QLabel *AddLabel(QWidget *parent, const char *name, int x, int y, const QString &text, const QFont &font,
                 const QColor &color = {});
void SetLabelCaption(QLabel *label, const QString &text);
QFrame *AddBevel(QWidget *parent, const char *name, int x, int y, int w, int h, BevelShape shape);
QFrame *AddPanel(QWidget *parent, const char *name, int x, int y, int w, int h, const QColor &color = {});
QPushButton *AddButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &caption,
                       const QIcon &glyph = {});
// A speed button: never takes the keyboard focus.
QToolButton *AddSpeedButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &caption,
                            const QIcon &glyph = {});
QGroupBox *AddGroupBox(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &caption,
                       const QFont &font);
QRadioButton *AddRadioButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &caption);
QLineEdit *AddEdit(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text);
void SetBackground(QWidget *widget, const QColor &color);
void SetTextColor(QWidget *widget, const QColor &color);

} // namespace platform
