#include "platform/Forms.h"

#include "platform/Palette.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QProxyStyle>
#include <QShortcut>

namespace platform {

namespace {

// A maximised MDI child draws no title bar and no frame, as in an MDI frame without a
// menu bar, so its form gets the whole client area.
class MdiChildStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if ((metric == PM_TitleBarHeight || metric == PM_MdiSubWindowFrameWidth) && widget &&
            widget->inherits("QMdiSubWindow") && widget->isMaximized())
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    // The frame's mask rounds the title bar's top corners; without a title
    // bar it would cut the form's corners and show the area behind.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_WindowFrame_Mask && widget && widget->inherits("QMdiSubWindow") && widget->isMaximized())
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// The first control of `form` that Tab reaches, in its window's focus chain.
static QWidget *firstTabStop(QWidget *form)
{
    for (QWidget *w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain())
        if (form->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(form) && w->isEnabled())
            return w;
    return nullptr;
}

TForm::TForm(QWidget *parent) : QWidget(parent)
{
    setBackground(this, colours().face);
}

MdiChild::MdiChild(TForm *form) : m_form(form)
{
    auto *style = new MdiChildStyle;
    style->setParent(this);
    setStyle(style);
    setWidget(form); // takes the form's title, if it has one yet
    setWindowIcon(form->windowIcon());
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), this);
    close->setContext(Qt::WidgetWithChildrenShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    // Every child is active for a moment while it is added; only coming to
    // the front later needs what the form left for then.
    connect(this, &QMdiSubWindow::aboutToActivate, this, [this] {
        if (m_placed)
            m_form->buildForFront();
    });
}

// Qt focuses the frame itself when it finds no control of its form after it
// in the focus chain: so it does for a form whose controls were built after
// it was placed, which joined the chain at its end. The form's first tab stop
// gets the focus instead, as it would have.
void MdiChild::focusInEvent(QFocusEvent *event)
{
    QMdiSubWindow::focusInEvent(event);
    if (hasFocus() && m_placed)
        if (QWidget *first = firstTabStop(m_form))
            first->setFocus(Qt::OtherFocusReason);
}

void MdiChild::closeEvent(QCloseEvent *event)
{
    event->ignore();
    showMinimized();
}

MdiChild *addMdiChild(QMdiArea *area, TForm *form)
{
    // The frame takes its title once it is in place and the polish and
    // layout requests that building it posted are settled (a push button
    // asks its parent for a new layout when it is polished). Qt elides a
    // sub-window's title, shaping its text anew, on nearly every move,
    // resize, activation and layout request: some 150 times for each lab
    // window before the first frame, the largest single cost of start-up.
    const QString title = form->windowTitle();
    form->setWindowTitle(QString());
    auto *child = new MdiChild(form);
    area->addSubWindow(child);
    child->showMaximized();
    area->setActiveSubWindow(child);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    form->setWindowTitle(title); // the frame follows its form's title
    child->placed();
    return child;
}

void bringToFront(TForm *form)
{
    auto *child = qobject_cast<MdiChild *>(form->parentWidget());
    if (!child)
        return;
    form->buildForFront();
    if (!child->isMaximized() || !child->isVisible())
        child->showMaximized(); // a closed (minimised) window comes back maximised
    if (QMdiArea *area = child->mdiArea())
        area->setActiveSubWindow(child);
    child->raise();
}

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

QFont makeFont(const QString &family, int pixelSize, bool bold, bool italic)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void setBackground(QWidget *widget, const QColor &color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, color);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::ButtonText, color);
    widget->setPalette(p);
}

QLabel *addLabel(QWidget *parent, const char *name, int x, int y, const QString &text, const QFont &font,
                 const QColor &color)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    if (color.isValid())
        setTextColor(label, color);
    label->move(x, y);
    setLabelCaption(label, text);
    return label;
}

void setLabelCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize(); // labels size themselves to their caption
}

QFrame *addBevel(QWidget *parent, const char *name, int x, int y, int w, int h, BevelShape shape)
{
    auto *bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    if (shape == BevelShape::TopLine)
        bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    else
        bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(x, y, w, h);
    return bevel;
}

QFrame *addPanel(QWidget *parent, const char *name, int x, int y, int w, int h, const QColor &color)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(x, y, w, h);
    if (color.isValid())
        setBackground(panel, color);
    return panel;
}

QPushButton *addButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &caption,
                       const QIcon &glyph)
{
    auto *button = new QPushButton(glyph, caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, y, w, h);
    button->setAutoDefault(false);
    return button;
}

QToolButton *addSpeedButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &caption,
                            const QIcon &glyph)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setFocusPolicy(Qt::NoFocus);
    if (!glyph.isNull()) {
        button->setIcon(glyph);
        button->setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    button->setGeometry(x, y, w, h);
    return button;
}

} // namespace platform

namespace platform {

QGroupBox *addGroupBox(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &caption,
                       const QFont &font)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(font);
    box->setGeometry(x, y, w, h);
    return box;
}

QRadioButton *addRadioButton(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &caption)
{
    auto *radio = new QRadioButton(caption, parent);
    radio->setObjectName(QString::fromLatin1(name));
    radio->setGeometry(x, y, w, h);
    return radio;
}

QLineEdit *addEdit(QWidget *parent, const char *name, int x, int y, int w, int h, const QString &text,
                   const QFont &font)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFont(font);
    edit->setGeometry(x, y, w, h);
    edit->setText(text);
    return edit;
}

} // namespace platform
