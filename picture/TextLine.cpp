#include "picture/TextLine.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

namespace picture {

namespace {

constexpr qsizetype kKeptAdvances = 1024;

// "Stiva: 1 2 3 ... 40" as "Stiva: \u202639 40": the caption stays, the
// values lose their start, whole values at a time. `advance` measures one
// value: a stack or an order of 99 vertices is measured a value at a time,
// each value once, rather than shaped again for every character cut.
template <class Advance>
QString keepCaption(const QString &line, const QFontMetrics &metrics, int width, const Advance &advance)
{
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    if (colon < 0)
        return metrics.horizontalAdvance(line) <= width ? line : metrics.elidedText(line, Qt::ElideRight, width);
    const QString caption = line.left(colon + 2);
    const QStringList values = line.mid(colon + 2).split(u' ');
    const int captionWidth = advance(caption);
    const int space = advance(QStringLiteral(" "));
    int total = captionWidth;
    for (const QString &value : values)
        total += advance(value);
    total += space * int(values.size() - 1);
    if (total <= width)
        return line;
    const QString ellipsis(QChar(0x2026));
    const int room = width - captionWidth - advance(ellipsis);
    // The longest tail of whole values that fits after the ellipsis.
    qsizetype first = values.size();
    for (int used = 0; first > 0; --first) {
        const int more = advance(values.at(first - 1)) + (first < values.size() ? space : 0);
        if (used + more > room)
            break;
        used += more;
    }
    if (first == values.size()) // not even the last value fits whole
        return metrics.elidedText(line, Qt::ElideRight, width);
    return caption + ellipsis + values.mid(first).join(u' ');
}

// The text broken into at most `rows` rows of `width`, within words where a
// word alone is wider than a row; what is left over is elided at the end of
// the last row.
QStringList wrapped(const QString &text, const QFont &font, int width, int rows, bool *elided)
{
    QString flat = text;
    // QTextLayout breaks at a line separator but not at "\n". One character replaces another, so
    // positions in the text stay valid.
    flat.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(flat, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList shown;
    qsizetype end = 0;
    // Lays out one row fewer than allowed, since the last row takes whatever remains and may be
    // elided. With rows at 1 the loop is skipped and the whole text goes there.
    while (shown.size() < rows - 1) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        shown << flat.mid(line.textStart(), line.textLength()).trimmed();
        // Counts the untrimmed length: a first row covering characters 0 to 5 sets end to 6, even
        // if its trailing space was trimmed for display.
        end = line.textStart() + line.textLength();
    }
    layout.endLayout();
    QString rest = flat.mid(end);
    rest.replace(QChar::LineSeparator, u' ');
    rest = rest.trimmed();
    const QFontMetrics metrics(font);
    *elided = metrics.horizontalAdvance(rest) > width;
    if (!rest.isEmpty())
        shown << metrics.elidedText(rest, Qt::ElideRight, width);
    return shown;
}

} // namespace

TextLine::TextLine(const QString &caption, Fit fit, int rows, QWidget *parent)
    : QLabel(parent), m_caption(caption), m_fit(fit), m_rows(qMax(1, rows))
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // Its width comes from the window, never from the text.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setAccessibleName(caption);
}

void TextLine::setText(const QString &text, const QString &spoken)
{
    // The spoken text wins, then the text, then the caption, so an empty line still has a name to
    // be read.
    const QString name = !spoken.isEmpty() ? spoken : text.isEmpty() ? m_caption : text;
    const bool nameChanged = name != accessibleName();
    // Compared apart from the name, as the same sentence may come with a different spoken text and
    // must then still be announced.
    const bool textChanged = text != QLabel::text();
    if (textChanged) {
        QLabel::setText(text);
        setAccessibleDescription(text);
        relayout();
    }
    if (nameChanged)
        setAccessibleName(name);
    // A screen reader hears the new text as it comes.
    if (nameChanged) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (textChanged) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void TextLine::setRows(int rows)
{
    rows = qMax(1, rows);
    if (rows == m_rows)
        return;
    m_rows = rows;
    // The vertical size policy is fixed, so the layout has to be told that the size hint changed
    // before the new height can take effect.
    updateGeometry();
    relayout();
}

QSize TextLine::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return {fontMetrics().averageCharWidth() * 30 + margins.left() + margins.right(),
            m_rows * fontMetrics().lineSpacing() + margins.top() + margins.bottom()};
}

QSize TextLine::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    // Four characters let the window become narrow, while the height is that of sizeHint, so rows
    // are not squeezed.
    return {fontMetrics().averageCharWidth() * 4,
            m_rows * fontMetrics().lineSpacing() + margins.top() + margins.bottom()};
}

QStringList TextLine::shownRows(int width, bool *elided) const
{
    const QString text = QLabel::text();
    const QFontMetrics metrics = fontMetrics();
    *elided = false;
    if (text.isEmpty())
        return {};
    switch (m_fit) {
    case Fit::KeepCaption: {
        const QStringList lines = text.split(u'\n');
        QStringList shown;
        for (const QString &line : lines.mid(0, m_rows)) {
            shown << keepCaption(line, metrics, width, [this, &metrics](const QString &piece) {
                auto found = m_advances.constFind(piece);
                if (found != m_advances.constEnd())
                    return *found;
                // Vertex numbers, mostly; cells typed at length make more.
                if (m_advances.size() >= kKeptAdvances)
                    m_advances.clear();
                return *m_advances.insert(piece, metrics.horizontalAdvance(piece));
            });
            *elided = *elided || shown.constLast() != line;
        }
        *elided = *elided || lines.size() > m_rows;
        return shown;
    }
    case Fit::Wrap:
        return wrapped(text, font(), width, m_rows, elided);
    case Fit::Middle: {
        QString flat = text;
        flat.replace(u'\n', u' ');
        const QString shown = metrics.elidedText(flat, Qt::ElideMiddle, width);
        *elided = shown != flat;
        return {shown};
    }
    }
    return {};
}

// The tooltip holds the whole text exactly while some of it is cut.
void TextLine::relayout()
{
    m_shownWidth = contentsRect().width();
    m_shown = shownRows(m_shownWidth, &m_elided);
    setToolTip(m_elided ? QLabel::text() : QString());
    update();
}

void TextLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    const int rowHeight = fontMetrics().lineSpacing();
    bool elided = false;
    // Laid out again only where the width moved without a resize event yet.
    const QStringList rows = area.width() == m_shownWidth ? m_shown : shownRows(area.width(), &elided);
    for (int i = 0; i < rows.size(); ++i) {
        const QRect row(area.left(), area.top() + i * rowHeight, area.width(), rowHeight);
        style()->drawItemText(&painter, row, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), rows.at(i),
                              foregroundRole());
    }
}

void TextLine::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    relayout();
}

void TextLine::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_advances.clear();
        updateGeometry();
        relayout();
    }
}

} // namespace picture
