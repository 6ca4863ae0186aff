#pragma once

#include "adjlist/Prediction.h"
#include "picture/TextLine.h"

#include <QGroupBox>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace picture {

// "Pseudocod": the algorithm's numbered lines, the one that the player's
// step executes highlighted. Only shown; the player's narration reads the
// line out. A line too long for the panel wraps under its own text, past its
// number and indent.
class PseudocodePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit PseudocodePanel(QWidget *parent = nullptr);

    void setLines(const QStringList &lines);
    // The line to highlight, -1 for none.
    void setCurrentLine(int line);
    int currentLine() const { return m_line; }
    QListWidget *list() const { return m_list; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepCurrentInView();

    QListWidget *m_list;
    int m_line = -1;
};

// "Verificare": the student's prediction of the whole answer and of the next
// step, each checked by "Verifica" or Enter, the answer in the line below,
// and the count of attempts on the graph.
class PracticeBox : public QGroupBox {
    Q_OBJECT
public:
    explicit PracticeBox(QWidget *parent = nullptr);

    void setPrompts(const QString &result, const QString &next);
    // "Ce urmeaza?" asks only at a paused step with a step after it.
    void setNextEnabled(bool enabled);
    void showVerdict(const adjlist::Verdict &verdict);
    void setAttempts(int count);
    // A new graph: no verdict, nothing typed.
    void clear();

    QLineEdit *resultEdit() const { return m_resultEdit; }
    QPushButton *resultButton() const { return m_resultButton; }
    QLineEdit *nextEdit() const { return m_nextEdit; }
    QPushButton *nextButton() const { return m_nextButton; }
    QLabel *resultPrompt() const { return m_resultPrompt; }
    QLabel *nextPrompt() const { return m_nextPrompt; }
    TextLine *verdictLine() const { return m_verdict; }
    QLabel *attemptsLine() const { return m_attempts; }

signals:
    void resultChecked(const QString &answer);
    void nextChecked(const QString &answer);

private:
    QLabel *m_resultPrompt, *m_nextPrompt, *m_attempts;
    TextLine *m_verdict;
    QLineEdit *m_resultEdit, *m_nextEdit;
    QPushButton *m_resultButton, *m_nextButton;
};

} // namespace picture
