/*
 * Reads separated text into records and problems, and writes fields in a form that the reader
 * understands. CsvReader goes through the text once with a shared position and line count: read()
 * calls readRecord until the text ends, and the helpers that take text move the position past it.
 * A record is kept only once its last field is read; a faulty one leaves a problem instead. For
 * writing, csvField and visibleText both rest on needsEscape to tell which characters become
 * codes.
 */
#include "classwork/Csv.h"

#include <QCoreApplication>

namespace classwork {

namespace {

// Walks the text once, field by field.
class CsvReader {
public:
    CsvReader(QStringView text, QChar separator) : m_text(text), m_separator(separator)
    {
        if (m_text.startsWith(QChar(0xFEFF)))
            m_pos = 1;
    }

    CsvReading read()
    {
        // Each call takes at least one character, a separator or a line end if nothing else, so
        // the loop ends.
        while (m_pos < m_text.size())
            readRecord();
        return std::move(m_reading);
    }

private:
    bool atLineEnd() const { return m_text[m_pos] == u'\n' || m_text[m_pos] == u'\r'; }

    // Past a line end: CRLF, LF or a lone CR.
    void skipLineEnd()
    {
        // CRLF is one line end: two characters are passed, but the line count goes up by one.
        if (m_text[m_pos] == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')
            ++m_pos;
        ++m_pos;
        ++m_line;
    }

    void readRecord()
    {
        const int first = m_line;
        if (atLineEnd()) {
            skipLineEnd(); // a blank line
            return;
        }
        CsvRecord record{first, {}};
        for (;;) {
            QString field;
            const int opened = m_line;
            if (quoteAfterBlanks()) {
                if (!readQuoted(field)) {
                    m_reading.problems << CsvProblem{
                        opened,
                        QCoreApplication::translate("classwork::Csv", "Ghilimelele deschise aici nu se mai inchid.")};
                    m_pos = m_text.size();
                    return;
                }
                skipBlanks();
                // Named where the stray text is: the closing quote may be
                // lines after the record's first.
                if (m_pos < m_text.size() && m_text[m_pos] != m_separator && !atLineEnd()) {
                    m_reading.problems << CsvProblem{
                        m_line,
                        QCoreApplication::translate(
                            "classwork::Csv", "Dupa ghilimelele care inchid un cimp urmeaza \"%1\" in loc de \"%2\".")
                            .arg(QString(m_text[m_pos]), QString(m_separator))};
                    // The skip looks for a line end only, not for quotes, and the fields already
                    // read from this record are dropped with it.
                    skipRestOfLine();
                    return;
                }
            } else {
                // quoteAfterBlanks has not moved the position when it found no quote, so leading
                // blanks are still ahead and become part of the field.
                const qsizetype start = m_pos;
                while (m_pos < m_text.size() && m_text[m_pos] != m_separator && !atLineEnd())
                    ++m_pos;
                field = m_text.mid(start, m_pos - start).toString();
            }
            record.fields << field;
            record.fieldLines << opened;
            if (m_pos >= m_text.size())
                break;
            if (atLineEnd()) {
                skipLineEnd();
                break;
            }
            ++m_pos; // the separator: another field follows, empty at the line's end
            if (m_pos >= m_text.size() || atLineEnd()) {
                record.fields << QString();
                record.fieldLines << m_line;
                if (m_pos < m_text.size())
                    skipLineEnd();
                break;
            }
        }
        m_reading.records << record;
    }

    bool isBlank(qsizetype pos) const
    {
        // A tab used as the separator is no blank, or empty fields between tabs would be skipped
        // over.
        return pos < m_text.size() && (m_text[pos] == u' ' || m_text[pos] == u'\t') && m_text[pos] != m_separator;
    }

    void skipBlanks()
    {
        while (isBlank(m_pos))
            ++m_pos;
    }

    // A quoted field may have blanks before its opening quote and after its
    // closing one, as spreadsheets and people write it; moves to the quote.
    bool quoteAfterBlanks()
    {
        qsizetype pos = m_pos;
        while (isBlank(pos))
            ++pos;
        if (pos >= m_text.size() || m_text[pos] != u'"')
            return false;
        m_pos = pos;
        return true;
    }

    // From the opening quote past the closing one; false when none closes.
    bool readQuoted(QString &field)
    {
        ++m_pos;
        while (m_pos < m_text.size()) {
            const QChar ch = m_text[m_pos];
            if (ch == u'"') {
                // A doubled quote is looked for before this one is taken as the closing quote:
                // "a""b" reads as a"b.
                if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'"') {
                    field += u'"';
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                return true;
            }
            if (ch == u'\\' && readEscape(field))
                continue;
            // In CRLF the line is counted at the LF, so the CR does not count; both characters go
            // into the field.
            if (ch == u'\n' || (ch == u'\r' && !(m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')))
                ++m_line;
            field += ch;
            ++m_pos;
        }
        return false;
    }

    // At a backslash in quotes: "\\" is one backslash and "\uXXXX" the
    // character of that code, as csvField writes them; any other backslash
    // is text.
    bool readEscape(QString &field)
    {
        if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\\') {
            field += u'\\';
            m_pos += 2;
            return true;
        }
        // The position plus 5 is the last hex digit and has to lie inside the text. Nothing is
        // added or moved before all four digits are good, so on false the caller still stands at
        // the backslash.
        if (m_pos + 5 >= m_text.size() || m_text[m_pos + 1] != u'u')
            return false;
        char16_t code = 0;
        for (qsizetype i = m_pos + 2; i < m_pos + 6; ++i) {
            const int digit = hexDigit(m_text[i]);
            if (digit < 0)
                return false;
            code = char16_t(code * 16 + digit);
        }
        field += QChar(code);
        m_pos += 6;
        return true;
    }

    static int hexDigit(QChar ch)
    {
        const char16_t c = ch.unicode();
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        return -1;
    }

    void skipRestOfLine()
    {
        while (m_pos < m_text.size() && !atLineEnd())
            ++m_pos;
        if (m_pos < m_text.size())
            skipLineEnd();
    }

    // A view, not a copy: the caller's text has to outlive the reader. The fields handed out are
    // strings of their own.
    QStringView m_text;
    QChar m_separator;
    qsizetype m_pos = 0;
    int m_line = 1;
    CsvReading m_reading;
};

} // namespace

CsvReading readCsv(QStringView text, QChar separator)
{
    return CsvReader(text, separator).read();
}

namespace {

// A character that a text file cannot show or hold as itself: a control
// character, or half of a surrogate pair without its other half. Line
// breaks and tabs stay, as a quoted field holds them.
bool needsEscape(const QString &text, qsizetype i)
{
    const QChar ch = text[i];
    // These three are control characters too, so they have to be let through before the category
    // is asked.
    if (ch == u'\n' || ch == u'\r' || ch == u'\t')
        return false;
    if (ch.category() == QChar::Other_Control)
        return true;
    // Each half of a pair is judged by its neighbour, so both halves of a whole pair stay as they
    // are.
    if (ch.isHighSurrogate())
        return !(i + 1 < text.size() && text[i + 1].isLowSurrogate());
    if (ch.isLowSurrogate())
        return !(i > 0 && text[i - 1].isHighSurrogate());
    return false;
}

bool holdsEscape(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (needsEscape(text, i))
            return true;
    return false;
}

QString escapeCode(QChar ch)
{
    return QStringLiteral("\\u") + QString::number(ch.unicode(), 16).rightJustified(4, u'0').toUpper();
}

} // namespace

QString csvField(const QString &field, QChar separator)
{
    const bool escaped = holdsEscape(field);
    // A backslash alone asks for no quotes, as the reader takes escapes only inside them: with the
    // default separator a\b stays as it is, while a\b,c is written "a\\b,c".
    const bool quoted = escaped || field.contains(separator) || field.contains(u'"') || field.contains(u'\n') ||
                        field.contains(u'\r') ||
                        (!field.isEmpty() && (field.front().isSpace() || field.back().isSpace()));
    if (!quoted)
        return field;
    QString text;
    text.reserve(field.size() + 2);
    text += u'"';
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar ch = field[i];
        if (ch == u'"')
            text += QStringLiteral("\"\"");
        else if (ch == u'\\')
            text += QStringLiteral("\\\\");
        else if (needsEscape(field, i))
            text += escapeCode(ch);
        else
            text += ch;
    }
    text += u'"';
    return text;
}

QString visibleText(const QString &text)
{
    if (!holdsEscape(text) && !text.contains(u'\n') && !text.contains(u'\r') && !text.contains(u'\t'))
        return text;
    QString shown;
    // Backslashes are not doubled here, so a code shown cannot be told from the same characters
    // typed in the text: this form is for showing, not for reading back.
    for (qsizetype i = 0; i < text.size(); ++i)
        shown += needsEscape(text, i) || text[i] == u'\n' || text[i] == u'\r' || text[i] == u'\t' ? escapeCode(text[i])
                                                                                                  : QString(text[i]);
    return shown;
}

QString csvLine(const QStringList &fields, QChar separator)
{
    // No fields at all give a bare CRLF, which readCsv skips as a blank line.
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &field : fields)
        quoted << csvField(field, separator);
    return quoted.join(separator) + QStringLiteral("\r\n");
}

} // namespace classwork
