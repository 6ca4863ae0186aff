#include "picture/PracticeBox.h"

#include "picture/StepPlayer.h"

#include <QAccessible>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace picture {

namespace {
const QString kVerdictName = QStringLiteral("Raspunsul verificarii");

QLabel *line(const QString &text, const char *name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}
} // namespace

PseudocodePanel::PseudocodePanel(QWidget *parent) : QGroupBox(QStringLiteral("Pseudocod"), parent)
{
    setObjectName(QStringLiteral("gbPseudocod"));
    setAccessibleName(QStringLiteral("Pseudocod"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstPseudocod"));
    m_list->setAccessibleName(QStringLiteral("Liniile pseudocodului"));
    // Shown only: the arrows stay with the player.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // Long lines wrap, their indent kept, rather than scroll sideways.
    m_list->setWordWrap(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont mono(QStringLiteral("monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    m_list->setFont(mono);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
}

void PseudocodePanel::setLines(const QStringList &lines)
{
    QStringList shown;
    for (int i = 0; i < m_list->count(); ++i)
        shown << m_list->item(i)->text();
    if (shown != lines) {
        m_list->clear();
        m_list->addItems(lines);
        m_line = -1;
    }
    setCurrentLine(-1);
}

void PseudocodePanel::setCurrentLine(int line)
{
    if (line < 0 || line >= m_list->count())
        line = -1;
    if (m_line >= 0 && m_line < m_list->count()) {
        QListWidgetItem *old = m_list->item(m_line);
        old->setBackground(QBrush());
        QFont font = old->font();
        font.setBold(false);
        old->setFont(font);
    }
    m_line = line;
    if (line < 0)
        return;
    QListWidgetItem *item = m_list->item(line);
    item->setBackground(kStepMark);
    QFont font = item->font();
    font.setBold(true);
    item->setFont(font);
    m_list->scrollToItem(item);
}

PracticeBox::PracticeBox(QWidget *parent) : QGroupBox(QStringLiteral("Verificare"), parent)
{
    setObjectName(QStringLiteral("gbVerificare"));
    setAccessibleName(QStringLiteral("Verificare"));
    m_resultPrompt = line(QStringLiteral("Ordinea ta:"), "lbRaspuns", this);
    m_resultEdit = new QLineEdit(this);
    m_resultEdit->setObjectName(QStringLiteral("edRaspuns"));
    m_resultPrompt->setBuddy(m_resultEdit);
    m_resultButton = new QPushButton(QStringLiteral("Verifica"), this);
    m_resultButton->setObjectName(QStringLiteral("btnVerifica"));
    m_resultButton->setAutoDefault(false);

    auto *question = line(QStringLiteral("Ce urmeaza?"), "lbCeUrmeaza", this);
    m_nextPrompt = line(QStringLiteral("Stiva dupa pasul urmator:"), "lbUrmatorul", this);
    m_nextEdit = new QLineEdit(this);
    m_nextEdit->setObjectName(QStringLiteral("edUrmatorul"));
    m_nextPrompt->setBuddy(m_nextEdit);
    m_nextButton = new QPushButton(QStringLiteral("Verifica"), this);
    m_nextButton->setObjectName(QStringLiteral("btnVerificaPasul"));
    m_nextButton->setAutoDefault(false);

    m_verdict = line(QString(), "lbVerdict", this);
    m_verdict->setAccessibleName(kVerdictName);
    // Room for a two-line answer without the box growing under the student.
    m_verdict->setMinimumHeight(2 * m_verdict->fontMetrics().lineSpacing());
    m_verdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
    grid->setRowStretch(7, 1);

    connect(m_resultButton, &QPushButton::clicked, this, [this] { emit resultChecked(m_resultEdit->text()); });
    connect(m_resultEdit, &QLineEdit::returnPressed, this, [this] { emit resultChecked(m_resultEdit->text()); });
    connect(m_nextButton, &QPushButton::clicked, this, [this] { emit nextChecked(m_nextEdit->text()); });
    connect(m_nextEdit, &QLineEdit::returnPressed, this, [this] {
        if (m_nextButton->isEnabled())
            emit nextChecked(m_nextEdit->text());
    });
}

void PracticeBox::setPrompts(const QString &result, const QString &next)
{
    m_resultPrompt->setText(result);
    m_resultEdit->setAccessibleName(result);
    m_resultButton->setAccessibleName(QStringLiteral("Verifica raspunsul"));
    m_nextPrompt->setText(next);
    m_nextEdit->setAccessibleName(QStringLiteral("Ce urmeaza? ") + next);
    m_nextButton->setAccessibleName(QStringLiteral("Verifica pasul urmator"));
}

void PracticeBox::setNextEnabled(bool enabled)
{
    m_nextEdit->setEnabled(enabled);
    m_nextButton->setEnabled(enabled);
}

void PracticeBox::showVerdict(const adjlist::Verdict &verdict)
{
    m_verdict->setText(verdict.message);
    // Said out at once, as the player's narration is.
    m_verdict->setAccessibleName(verdict.message);
    m_verdict->setAccessibleDescription(verdict.message);
    QAccessibleEvent event(m_verdict, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void PracticeBox::setAttempts(int count)
{
    m_attempts->setText(QStringLiteral("Incercari: %1").arg(count));
    m_attempts->setAccessibleName(m_attempts->text());
}

void PracticeBox::clear()
{
    m_resultEdit->clear();
    m_nextEdit->clear();
    m_verdict->clear();
    m_verdict->setAccessibleName(kVerdictName);
    m_verdict->setAccessibleDescription(QString());
}

} // namespace picture
