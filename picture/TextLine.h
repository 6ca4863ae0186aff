#pragma once

#include <QHash>
#include <QLabel>

namespace picture {

// A line of text under the picture that keeps its height and never widens
// the window: it holds a fixed number of rows, and what does not fit is
// elided, the whole text in its tooltip and for a screen reader (its
// accessible name and description, kept current as the text changes).
// Plain text only; set the text through TextLine::setText.
class TextLine : public QLabel {
    Q_OBJECT
public:
    enum class Fit {
        // One row per line of the text ("\n" apart). A line "Caption: values"
        // keeps its caption and loses the values at the start, so that the
        // latest ones stay in view.
        KeepCaption,
        // The text wrapped into the rows (within a word where one word is
        // longer than a row), the last row elided at its end.
        Wrap,
        // One row, elided in the middle.
        Middle,
    };

    // `caption` is what a screen reader calls the line while it is empty.
    TextLine(const QString &caption, Fit fit, int rows, QWidget *parent = nullptr);

    // `spoken`, when given, is said in place of the text (its accessible
    // name); the description is always the text itself.
    void setText(const QString &text, const QString &spoken = {});
    void clear() { setText({}); }
    // The rows kept for the text, whether it fills them or not.
    void setRows(int rows);
    int rows() const { return m_rows; }
    // Whether the text did not fit in its rows at the last layout.
    bool isElided() const { return m_elided; }
    // The rows as the last layout left them to be painted.
    QStringList shownRows() const { return m_shown; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The rows as painted at `width`, and whether something was cut.
    QStringList shownRows(int width, bool *elided) const;
    void relayout();

    QString m_caption;
    Fit m_fit;
    int m_rows;
    bool m_elided = false;
    // The rows laid out last, for the width they were laid out at: a step
    // of the player sets the text once and paints it once.
    QStringList m_shown;
    int m_shownWidth = -1;
    // The width of each value and caption measured in the current font: the
    // lines that keep their caption show the same few values step after step.
    mutable QHash<QString, int> m_advances;
};

} // namespace picture
