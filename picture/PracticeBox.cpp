/*
 * Shows an algorithm's pseudocode with one line highlighted, and a form where a student types two
 * predictions and reads the verdict. The pseudocode panel keeps the highlight as each item's
 * background and font, which its list's delegate reads when it measures and paints the wrapped
 * rows. The practice box judges nothing itself: it emits the typed text as signals, and its owner
 * answers through the verdict and attempts setters. In the panel, lines must be set before a
 * current line can be marked, since an index outside the list marks nothing.
 */
#include "picture/PracticeBox.h"

#include "picture/StepPlayer.h"
#include "platform/Palette.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QVBoxLayout>
#include <memory>

namespace picture {

namespace {
constexpr int kPadding = 2; // around a pseudocode line, as the list pads its items

// Paints each pseudocode line wrapped with a hanging indent: the rows after
// the first start where the text after the line's number and indent starts.
class HangingIndentDelegate : public QStyledItemDelegate {
public:
    explicit HangingIndentDelegate(QListView *list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // The width must be the one that paint() gets from the item's rectangle: a different one
        // could wrap the text into more rows than the height returned here has room for.
        const int width = m_list->viewport()->width();
        return {width, laidOut(opt.text, opt.font, width).height + 2 * kPadding};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *widget = opt.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        // Draws the item's background alone, including the brush that setCurrentLine() put on the
        // item; the text is left to the layout below, since the style would not indent the wrapped
        // rows.
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
        const Rows rows = laidOut(opt.text, opt.font, opt.rect.width());
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(QPalette::Text));
        // The rows' positions already hold the left padding, so only the top padding is added
        // here.
        rows.layout->draw(painter, QPointF(opt.rect.left(), opt.rect.top() + kPadding));
        painter->restore();
    }

private:
    struct Rows {
        std::shared_ptr<QTextLayout> layout;
        int height;
    };

    // The width of "5.   " in "5.   v <- ...": the number, its dot and the
    // blanks after it, or a line's leading blanks.
    static int hangOf(const QString &line, const QFontMetrics &metrics)
    {
        // Every part of the pattern is optional, so it matches any line; one with neither number
        // nor blanks gives a width of 0 and no hang.
        static const QRegularExpression prefix(QStringLiteral("^\\s*(\\d+\\.)?\\s*"));
        return metrics.horizontalAdvance(line.left(prefix.match(line).capturedLength()));
    }

    static Rows rowsOf(const QString &text, const QFont &font, int width)
    {
        auto layout = std::make_shared<QTextLayout>(text, font);
        QTextOption option;
        // A word wider than the row is broken inside, because the list has no sideways scroll bar
        // to reach the rest of it.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        const QFontMetrics metrics(font);
        // At least 1, so that a viewport narrower than its padding still gives a valid row width.
        // With a width of 200 the room is 196, and the hang below is capped at 98, so later rows
        // keep at least half the room.
        const int room = qMax(1, width - 2 * kPadding);
        // A hang that leaves no room for the text is no hang.
        const int hang = qMin(hangOf(text, metrics), room / 2);
        qreal y = 0;
        layout->beginLayout();
        // A row takes its share of the text when its width is set, so the width must be set before
        // the next row is created; an invalid row means the text is used up.
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            const int indent = line.lineNumber() == 0 ? 0 : hang;
            line.setLineWidth(room - indent);
            line.setPosition(QPointF(kPadding + indent, y));
            y += metrics.lineSpacing();
        }
        layout->endLayout();
        // Never less than one row's height, so an empty pseudocode line still takes up its place
        // in the list.
        return {layout, qMax(int(y), metrics.lineSpacing())};
    }

    // A line's rows, laid out once for its font and width: the list asks for
    // every line's size each time the current line moves.
    Rows laidOut(const QString &text, const QFont &font, int width) const
    {
        // The font is part of the key because bold text is wider and may wrap differently: a line
        // has one entry plain and another while highlighted. The separators keep the three parts
        // from running together.
        const QString key = QString::number(width) + u'\x1f' + font.key() + u'\x1f' + text;
        if (const auto found = m_laidOut.constFind(key); found != m_laidOut.constEnd())
            return *found;
        // A few programs' lines at a few widths; a resize by hand makes more.
        if (m_laidOut.size() >= kKeptLayouts)
            m_laidOut.clear();
        // The copy returned shares the layout through its pointer, so clearing the hash later
        // cannot free a layout that paint() is still drawing.
        return *m_laidOut.insert(key, rowsOf(text, font, width));
    }

    static constexpr qsizetype kKeptLayouts = 256;
    QListView *m_list;
    // Mutable because the delegate's sizeHint() and paint() are const, yet both fill it.
    mutable QHash<QString, Rows> m_laidOut;
};

QLabel *line(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Text such as "v <- 3" must appear as written, not be taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}
} // namespace

PseudocodePanel::PseudocodePanel(QWidget *parent) : QGroupBox(tr("Pseudocod"), parent)
{
    setObjectName(QStringLiteral("gbPseudocod"));
    setAccessibleName(tr("Pseudocod"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstPseudocod"));
    m_list->setAccessibleName(tr("Liniile pseudocodului"));
    // Shown only: the arrows stay with the player.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // Long lines wrap under their own text rather than scroll sideways.
    m_list->setWordWrap(true);
    m_list->setItemDelegate(new HangingIndentDelegate(m_list));
    // Lays the items out again on a resize, so their heights follow the new wrapping width.
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    m_list->setFont(mono);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    // Shown again, or resized with the window, the list still shows the line.
    m_list->installEventFilter(this);
}

bool PseudocodePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        keepCurrentInView();
    // The event is only observed here; the list still gets it unless the base class filters it
    // out.
    return QGroupBox::eventFilter(watched, event);
}

void PseudocodePanel::keepCurrentInView()
{
    // A hidden list is left alone: the Show event caught by the filter brings the line into view
    // later.
    if (m_line >= 0 && m_line < m_list->count() && m_list->isVisible())
        m_list->scrollToItem(m_list->item(m_line));
}

void PseudocodePanel::setLines(const QStringList &lines)
{
    QStringList shown;
    for (int i = 0; i < m_list->count(); ++i)
        shown << m_list->item(i)->text();
    // The same lines again keep their items, and so the scroll position; only a real change
    // rebuilds the list.
    if (shown != lines) {
        m_list->clear();
        m_list->addItems(lines);
        // The old index would now point into the new items, which carry no highlight to remove.
        m_line = -1;
    }
    // When the lines were the same, this is what removes the old highlight.
    setCurrentLine(-1);
}

void PseudocodePanel::setCurrentLine(int line)
{
    // With 10 lines, both 10 and -5 become -1, so currentLine() gives either a valid index or -1.
    if (line < 0 || line >= m_list->count())
        line = -1;
    if (m_line >= 0 && m_line < m_list->count()) {
        QListWidgetItem *old = m_list->item(m_line);
        old->setBackground(QBrush());
        // Only the weight is changed on the item's own font; the family still comes from the
        // list's monospace font.
        QFont font = old->font();
        font.setBold(false);
        old->setFont(font);
    }
    // Set before keepCurrentInView(), which scrolls to this index.
    m_line = line;
    if (line < 0)
        return;
    QListWidgetItem *item = m_list->item(line);
    item->setBackground(platform::colours().pseudocodeLine);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    keepCurrentInView();
}

PracticeBox::PracticeBox(QWidget *parent) : QGroupBox(tr("Verificare"), parent)
{
    setObjectName(QStringLiteral("gbVerificare"));
    setAccessibleName(tr("Verificare"));
    m_resultPrompt = line(tr("Ordinea ta:"), "lbRaspuns", this);
    m_resultEdit = new QLineEdit(this);
    m_resultEdit->setObjectName(QStringLiteral("edRaspuns"));
    m_resultPrompt->setBuddy(m_resultEdit);
    m_resultButton = new QPushButton(tr("Verifica"), this);
    m_resultButton->setObjectName(QStringLiteral("btnVerifica"));
    // In a dialog, an auto-default button could also be clicked by Enter in the field, and the
    // same answer would be sent twice.
    m_resultButton->setAutoDefault(false);

    auto *question = line(tr("Ce urmeaza?"), "lbCeUrmeaza", this);
    m_nextPrompt = line(tr("Stiva dupa pasul urmator:"), "lbUrmatorul", this);
    m_nextEdit = new QLineEdit(this);
    m_nextEdit->setObjectName(QStringLiteral("edUrmatorul"));
    m_nextPrompt->setBuddy(m_nextEdit);
    m_nextButton = new QPushButton(tr("Verifica"), this);
    m_nextButton->setObjectName(QStringLiteral("btnVerificaPasul"));
    m_nextButton->setAutoDefault(false);

    // Two rows for the answer, whatever its length: the box never grows
    // under the student, nor the window with a long number typed.
    m_verdict = new TextLine(tr("Raspunsul verificarii"), TextLine::Fit::Wrap, 2, this);
    m_verdict->setObjectName(QStringLiteral("lbVerdict"));
    m_attempts = line(QString(), "lbIncercari", this);
    setAttempts(0);

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_resultPrompt, 0, 0, 1, 2);
    grid->addWidget(m_resultEdit, 1, 0);
    grid->addWidget(m_resultButton, 1, 1);
    grid->addWidget(question, 2, 0, 1, 2);
    grid->addWidget(m_nextPrompt, 3, 0, 1, 2);
    grid->addWidget(m_nextEdit, 4, 0);
    grid->addWidget(m_nextButton, 4, 1);
    grid->addWidget(m_verdict, 5, 0, 1, 2);
    grid->addWidget(m_attempts, 6, 0, 1, 2);
    // The empty row below takes the spare height, so the rows above stay together at the top.
    grid->setRowStretch(7, 1);

    // The text goes out as typed, even when empty; trimming or reading it is up to the receiver.
    connect(m_resultButton, &QPushButton::clicked, this, [this] { emit resultChecked(m_resultEdit->text()); });
    connect(m_resultEdit, &QLineEdit::returnPressed, this, [this] { emit resultChecked(m_resultEdit->text()); });
    connect(m_nextButton, &QPushButton::clicked, this, [this] { emit nextChecked(m_nextEdit->text()); });
    connect(m_nextEdit, &QLineEdit::returnPressed, this, [this] {
        // Enter follows the button's state, so the field cannot send an answer while the question
        // is closed.
        if (m_nextButton->isEnabled())
            emit nextChecked(m_nextEdit->text());
    });
}

void PracticeBox::setPrompts(const QString &result, const QString &next)
{
    m_resultPrompt->setText(result);
    m_resultEdit->setAccessibleName(result);
    // Both buttons read "Verifica", so their accessible names tell a screen reader's user which
    // answer each one checks.
    m_resultButton->setAccessibleName(tr("Verifica raspunsul"));
    m_nextPrompt->setText(next);
    m_nextEdit->setAccessibleName(tr("Ce urmeaza? ") + next);
    m_nextButton->setAccessibleName(tr("Verifica pasul urmator"));
}

void PracticeBox::setNextEnabled(bool enabled)
{
    m_nextEdit->setEnabled(enabled);
    m_nextButton->setEnabled(enabled);
}

void PracticeBox::showVerdict(const adjlist::Verdict &verdict)
{
    // Said out at once, as the player's narration is, the same answer again
    // too.
    if (m_verdict->text() == verdict.message) {
        QAccessibleEvent event(m_verdict, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    m_verdict->setText(verdict.message);
}

void PracticeBox::setAttempts(int count)
{
    m_attempts->setText(tr("Incercari: %1").arg(count));
    m_attempts->setAccessibleName(m_attempts->text());
}

// Leaves the prompts, the attempts count and the enabled state as they are; a caller that wants
// the count back at 0 must also call setAttempts(0). Clearing the fields emits neither of the
// box's signals.
void PracticeBox::clear()
{
    m_resultEdit->clear();
    m_nextEdit->clear();
    m_verdict->clear();
}

} // namespace picture
