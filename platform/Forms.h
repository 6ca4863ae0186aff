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

    // Builds what the form left for its first need, before it first comes in
    // front of the others; nothing by default.
    virtual void buildForFront() {}
};

// The frame of an MDI child. Closing it only minimises it, with its contents
// kept. Maximised it draws no title bar, so the form gets the whole client
// area; Ctrl+F4 still closes it.
class MdiChild : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit MdiChild(TForm *form);
    TForm *form() const { return m_form; }
    // In its place in the area: from now on it builds its form's contents
    // when it first comes to the front.
    void placed() { m_placed = true; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    TForm *m_form;
    bool m_placed = false;
};

// Adds the form to the MDI area, visible, maximised and active.
MdiChild *addMdiChild(QMdiArea *area, TForm *form);
// Shows an MDI child's window maximised and makes it the active child, in
// front of the others.
void bringToFront(TForm *form);

// Fonts by the family a window names; a fallback family serves where the
// named one is missing.
QFont makeFont(const QString &family, int pixelSize, bool bold = false, bool italic = false);
void installFontSubstitutes();

enum class BevelShape { Frame, TopLine };

// Control helpers: one line per control, as a window's control table reads.
QLabel *addLabel(QWidget *parent, const char *name, int x, int y, const QString &text, const QFont &font,
                 const QColor &color = {});
void setLabelCaption(QLabel *label, const QString &text);
QFrame *addBevel(QWidget *parent, const char *name, int x, int y, int w, int h, BevelShape shape);
QFrame *addPanel(QWidget *parent, const char *name, int x, int y, int w, int h, const QColor &color = {});
QPushButton *addButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &caption,
                       const QIcon &glyph = {});
// A speed button: never takes the keyboard focus.
QToolButton *addSpeedButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &caption,
                            const QIcon &glyph = {});
QGroupBox *addGroupBox(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &caption,
                       const QFont &font);
QRadioButton *addRadioButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &caption);
// The font comes before the text, so that the text is laid out once, in it.
QLineEdit *addEdit(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text,
                   const QFont &font);
void setBackground(QWidget *widget, const QColor &color);
void setTextColor(QWidget *widget, const QColor &color);

} // namespace platform
