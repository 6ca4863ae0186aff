/*
 * Turns exercise inputs into text and back, in three forms: the program's own format, plain
 * adjacency lists, and sessions that string several exercises together behind a header. On the way
 * in, decodeLines makes lines of the bytes, splitWords makes words of a line, and Reader makes an
 * Input of the words; writeExercise goes the other way, with quoted() undoing what splitWords
 * parses. A problem travels back as a Fault with its line, and 0 stands for the whole file. The
 * part before the format decides whether an input holds a student's work or only what the program
 * wrote.
 */
#include "exercise/ExerciseFile.h"

#include "adjlist/ListGrid.h"
#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "platform/Convert.h"
#include "spanning/SpanningTree.h"

#include <QCoreApplication>
#include <QSize>
#include <QStringDecoder>
#include <cctype>

using platform::CellGrid;

namespace exercise {

// Both the readers and holdsTypedWork start from this input, so a change here also shifts what
// counts as untouched.
Input initialInput(Lab lab)
{
    Input input;
    input.lab = lab;
    return input;
}

namespace {

// Every cell of the grid that holds a text, its place given to `holds`,
// which says whether that text may be there; false at the first that may not.
template <class Holds> bool holdsOnly(const CellGrid &grid, Holds holds)
{
    // The callback cannot stop the walk, so the flag keeps `holds` from being asked again after
    // the first refusal.
    bool only = true;
    grid.forEachDifference(CellGrid(grid.colCount(), grid.rowCount()), [&](int col, int row) {
        if (only && !holds(col, row, grid.cell(col, row)))
            only = false;
    });
    return only;
}

// What lab 1's set-ups write: "x1", "u1"... on the edges, "0" inside; the
// list grid only its row numbers.
bool holdsOnlySetUps(const Representations &r)
{
    // Makes the rule for a matrix whose row headings start with the given letter. For the
    // incidence matrix, column 3 of row 0 must read "x3", column 0 of row 2 "u2", and an inner
    // cell "0"; a 1 typed inside is the student's. A text in the corner is refused whatever it
    // says.
    const auto matrix = [](QChar rowLetter) {
        return [rowLetter](int col, int row, const QString &text) {
            if (col == 0 && row == 0)
                return false;
            if (row == 0)
                return text == u'x' + QString::number(col);
            if (col == 0)
                return text == rowLetter + QString::number(row);
            return text == u"0";
        };
    };
    // The list grid has no heading row, so row 0 belongs to vertex 1.
    const auto list = [](int col, int row, const QString &text) {
        return col == 0 && text == QString::number(row + 1);
    };
    return holdsOnly(r.incidence, matrix(u'u')) && holdsOnly(r.adjacency, matrix(u'x')) && holdsOnly(r.list, list);
}

// Lab 4's example with its rows numbered, as "Afisare rezultat  " leaves it:
// the program's work, not the student's.
CellGrid exampleTreeOfLab4()
{
    // The rows are numbered before the extraction, because the result is compared with the
    // window's whole grid, column 0 included.
    CellGrid numbered = adjlist::exampleGrid(adjlist::exampleGraph());
    for (int row = 0; row < numbered.rowCount(); ++row)
        numbered.setCell(0, row, QString::number(row + 1));
    return spanning::gridAfter(spanning::extractSpanningTree(numbered));
}

// Labs 2 to 4: the row numbers, and in the lists either nothing or exactly
// the example that "Introducere date" writes (in lab 4 also the tree that
// its button makes of it).
bool holdsOnlyExample(const Input &input)
{
    // The lab of a graph rather than a tree starts from the example graph.
    const bool ofAGraph = kindOf(input.lab).graph() == LabKind::Graph::Undirected;
    const QList<adjlist::ExampleCell> &example = ofAGraph ? adjlist::exampleGraph() : adjlist::exampleTree();
    const CellGrid exampleLists = adjlist::exampleGrid(example);
    // The extraction may have emptied some of the example's cells, which the test for a whole
    // example further down would refuse, so the tree is compared on its own first.
    if (ofAGraph && input.lists == exampleTreeOfLab4())
        return true;
    bool empty = true;
    const bool numbersAndExample = holdsOnly(input.lists, [&](int col, int row, const QString &text) {
        if (col == 0)
            return text == QString::number(row + 1);
        empty = false;
        // A text must equal the example's text in the same cell, so a right number in another
        // column already counts as typed.
        return text == exampleLists.cell(col, row);
    });
    if (!numbersAndExample)
        return false;
    if (empty)
        return true;
    // The walk above saw only cells with texts, so an example with one entry deleted gets this
    // far. Each example cell must still be there; a missing one is the student's change.
    bool whole = true;
    for (const adjlist::ExampleCell &cell : example)
        whole = whole && input.lists.cell(cell.col, cell.row) == QLatin1String(cell.text);
    return whole;
}

} // namespace

// The tests go from the cheapest to the most particular: an untouched input is no work, one made
// from a code is, and otherwise the grids decide. Lab 1's counts and method alone do not count,
// since only its three grids are looked at.
bool holdsTypedWork(const Input &input)
{
    if (input == initialInput(input.lab))
        return false;
    if (!input.code.isEmpty())
        return true;
    if (kindOf(input.lab).grids() == LabKind::Grids::Representations)
        return !holdsOnlySetUps(input.representations);
    return !holdsOnlyExample(input);
}

Heading headingOf(Lab lab)
{
    return kindOf(lab).heading();
}

namespace {

// Labs 2 to 4: the grid's size and its list columns.
constexpr int kListRows = adjlist::kRows;
// The list columns run from 1 to this number; column 0, with the row numbers, is not counted.
constexpr int kListCols = adjlist::kListCols;
// Lab 1's grids are at most 11 by 11 in use (the counts are at most 10); a
// file may hold larger ones, but nothing that would make the window's
// conversions slow.
constexpr int kMaxGridSize = 100;

// Both words belong to the file format, so changing one makes the files already saved unreadable.
// In a session the first also marks where the header ends.
const QLatin1String kMagic("tervalo");
const QLatin1String kEnd("sfirsit");

// The lab's input is lab 1's three grids, counts and method, not the list grid.
bool keepsRepresentations(Lab lab)
{
    return kindOf(lab).grids() == LabKind::Grids::Representations;
}

// These are words of the file format and therefore not translated; methodOf finds a method by
// comparing with them, so the two directions agree.
QString methodName(Method m)
{
    switch (m) {
    case Method::Incidence:
        return QStringLiteral("incidenta");
    case Method::Adjacency:
        return QStringLiteral("adiacenta");
    case Method::List:
        return QStringLiteral("lista");
    }
    return {};
}

std::optional<Method> methodOf(const QString &name)
{
    for (Method m : {Method::Incidence, Method::Adjacency, Method::List})
        if (methodName(m) == name)
            return m;
    return std::nullopt;
}

// A text that reads back as itself when written bare: no blank, no control
// character, no quote or backslash, not a comment and not empty.
bool isBare(const QString &text)
{
    // An empty text written bare would vanish between the blanks and move the cells after it one
    // column to the left.
    if (text.isEmpty() || text.startsWith(u'#'))
        return false;
    for (QChar c : text) {
        // A surrogate sends even a well-formed pair into quotes, where quoted() can look at the
        // neighbour and tell a pair from a lone half.
        if (c.isSpace() || c == u'"' || c == u'\\' || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format || c.isSurrogate())
            return false;
    }
    return true;
}

// A text as one word of a line: bare, or in quotes with backslash escapes
// for what would break the line.
QString quoted(const QString &text)
{
    if (isBare(text))
        return text;
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c == u'\n') {
            out += QLatin1String("\\n");
        } else if (c == u'\r') {
            out += QLatin1String("\\r");
        } else if (c == u'\t') {
            out += QLatin1String("\\t");
        } else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
                   (c.isHighSurrogate() && !(i + 1 < text.size() && text[i + 1].isLowSurrogate())) ||
                   (c.isLowSurrogate() && !(i > 0 && text[i - 1].isHighSurrogate()))) {
            // Invisible characters and halves of a character that UTF-8
            // cannot carry go as their code.
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    out += u'"';
    return out;
}

// The cells of one row from column `first` up to its last text, each as a
// word; empty cells before a text as "".
QString rowWords(const CellGrid &grid, int row, int first, int last)
{
    // Trailing empty cells are left out, but those before a text are kept to hold its column: the
    // cells 2, empty, 3, empty give 2 "" 3. A row without texts gives an empty string, which the
    // callers skip.
    int end = last;
    while (end >= first && grid.cell(end, row).isEmpty())
        --end;
    QStringList words;
    for (int c = first; c <= end; ++c)
        words << quoted(grid.cell(c, row));
    return words.join(u' ');
}

// The extent of the texts a grid holds, shown or not.
QSize writtenExtent(const CellGrid &grid)
{
    // Comparing with an empty grid visits the cells that hold a text. A last text in column 4 of
    // row 2 gives 5 columns and 3 rows; no text at all gives 0 by 0.
    int cols = 0, rows = 0;
    grid.forEachDifference(CellGrid(), [&](int c, int r) {
        cols = qMax(cols, c + 1);
        rows = qMax(rows, r + 1);
    });
    return {cols, rows};
}

void writeGrid(QStringList &lines, Method m, const CellGrid &grid)
{
    // The line carries the grid's own size, while the rows below follow the extent of the texts.
    // The two may differ, so the reader does not hold rows to the declared size.
    lines << QStringLiteral("grila %1 %2 %3").arg(methodName(m)).arg(grid.colCount()).arg(grid.rowCount());
    const QSize extent = writtenExtent(grid);
    // Rows are numbered from 0 here, since a matrix has a heading row; the list grid of the other
    // labs numbers its rows by vertex, from 1.
    for (int r = 0; r < extent.height(); ++r) {
        const QString words = rowWords(grid, r, 0, extent.width() - 1);
        if (!words.isEmpty())
            lines << QStringLiteral("%1: %2").arg(r).arg(words);
    }
}

} // namespace

QByteArray writeExercise(const Input &input)
{
    QStringList lines;
    lines << QStringLiteral("%1 %2").arg(kMagic).arg(kFormatVersion);
    // The order of the lines is part of the format: Reader refuses other words before "lucrarea",
    // and words such as "introdus" once a row or a grid has begun.
    lines << QStringLiteral("lucrarea %1").arg(labNumber(input.lab));
    if (!input.code.isEmpty())
        lines << QStringLiteral("cod ") + quoted(input.code);
    lines << QStringLiteral("introdus ") + (input.entered ? QStringLiteral("da") : QStringLiteral("nu"));
    if (keepsRepresentations(input.lab)) {
        const Representations &r = input.representations;
        lines << QStringLiteral("virfuri ") + quoted(r.vertices);
        lines << QStringLiteral("arcuri ") + quoted(r.arcs);
        lines << QStringLiteral("metoda ") + methodName(r.method);
        lines << QStringLiteral("vizibila ") + methodName(r.shown);
        for (Method m : {Method::Incidence, Method::Adjacency, Method::List})
            writeGrid(lines, m, r.grid(m));
    } else {
        // Column 0 holds the row numbers, which "introdus" stands for.
        for (int r = 0; r < kListRows; ++r) {
            // The third row with cells 4 and 5 becomes "3: 4 5"; rows with empty lists are left
            // out and read back as empty.
            const QString words = rowWords(input.lists, r, 1, kListCols);
            if (!words.isEmpty())
                lines << QStringLiteral("%1: %2").arg(r + 1).arg(words);
        }
    }
    // The closing word lets the reader tell a complete file from one cut short, and lets a session
    // find where an exercise ends.
    lines << kEnd;
    // The final line end matters to writeSession, which joins exercises byte after byte and needs
    // each to begin on a new line.
    return (lines.join(u'\n') + u'\n').toUtf8();
}

namespace {

// The line counts from 1, with 0 for a fault of the file as a whole. The message stays without its
// "Linia" prefix, so that textLines can hand out the two separately.
struct Fault {
    int line;
    QString message;
};

ReadResult failed(const Fault &f)
{
    ReadResult r;
    r.line = f.line;
    r.error = lineMessage(f.line, f.message);
    return r;
}

// The whole file as lines of text, or what keeps it from being one.
std::optional<Fault> decodeLines(const QByteArray &bytes, QStringList &lines, qint64 maxBytes = kMaxFileBytes)
{
    // The size is tested before the bytes are split and decoded, so an oversized file costs
    // nothing more.
    if (bytes.size() > maxBytes)
        return Fault{0, QCoreApplication::translate(
                            "ExerciseFile", "Fisierul are %1 de octeti; se deschid doar fisiere de cel mult %2 KB.")
                            .arg(bytes.size())
                            .arg(maxBytes / 1024)};
    if (bytes.contains('\0'))
        return Fault{0, QCoreApplication::translate("ExerciseFile", "Fisierul nu este un text (contine octeti nuli).")};
    // Line by line, so that a byte that is not UTF-8 is named by its line.
    const QList<QByteArray> raw = bytes.split('\n');
    // Splitting before decoding does not cut a character: in UTF-8 the bytes of a longer character
    // are all above the ASCII range, so none equals a line feed.
    for (qsizetype i = 0; i < raw.size(); ++i) {
        QByteArray line = raw[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (i == 0 && line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3); // a byte-order mark some editors add
        // Each line gets a fresh stateless decoder, so a sequence broken off at a line's end is an
        // error of that line and does not spill into the next.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(line);
        if (decoder.hasError())
            return Fault{int(i + 1), QCoreApplication::translate("ExerciseFile", "textul nu este scris in UTF-8.")};
        lines << text;
    }
    // Only one empty line is dropped, the one that splitting "a\n" leaves after "a". Empty input
    // ends up with no lines at all.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end of the last line
    return std::nullopt;
}

bool isBlankOrComment(const QString &line)
{
    // Only a "#" that begins the line makes a comment; after other words, splitWords takes it as
    // part of a word.
    const QString t = line.trimmed();
    return t.isEmpty() || t.startsWith(u'#');
}

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// The words of a line: bare runs of characters between blanks, or quoted
// texts with their escapes undone.
std::optional<QString> splitWords(const QString &line, QStringList &words)
{
    // Returns the problem, or nothing when the words are complete; on a problem `words` may
    // already hold the words before it, so callers should not use them.
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        if (line[i] != u'"') {
            const qsizetype start = i;
            while (i < n && !line[i].isSpace()) {
                // Quotes and backslashes are refused inside a bare word, so that half a quoted
                // text is not taken for a plain one. The message shows the word up to the
                // character at fault.
                if (line[i] == u'"' || line[i] == u'\\')
                    return QCoreApplication::translate(
                               "ExerciseFile",
                               "in \"%1\" ghilimelele si \\ se scriu doar intr-un text intre ghilimele.")
                        .arg(line.mid(start, i - start + 1));
                ++i;
            }
            words << line.mid(start, i - start);
            continue;
        }
        QString text;
        ++i;
        bool closed = false;
        while (i < n) {
            const QChar c = line[i++];
            if (c == u'"') {
                closed = true;
                break;
            }
            if (c != u'\\') {
                text += c;
                continue;
            }
            // A backslash as the last character leaves `closed` false, so the line is reported as
            // having unclosed quotes.
            if (i >= n)
                break;
            const QChar e = line[i++];
            if (e == u'"' || e == u'\\') {
                text += e;
            } else if (e == u'n') {
                text += u'\n';
            } else if (e == u'r') {
                text += u'\r';
            } else if (e == u't') {
                text += u'\t';
            } else if (e == u'u') {
                // Exactly four hexadecimal digits: no sign, blank or "0x"
                // that a number reader would let through.
                char16_t code = 0;
                // The digits are checked against the line's end one by one. For "00e9" the code
                // goes 0, 0, 14, 14 * 16 + 9 = 233, which is U+00E9.
                for (int k = 0; k < 4; ++k) {
                    const int digit = i + k < n ? hexDigit(line[i + k]) : -1;
                    if (digit < 0)
                        return QCoreApplication::translate("ExerciseFile",
                                                           "dupa \\u urmeaza patru cifre hexazecimale.");
                    code = char16_t(code * 16 + digit);
                }
                // The code is added as a single UTF-16 unit, which is how a lone surrogate written
                // by quoted() comes back unchanged.
                text += QChar(code);
                i += 4;
            } else {
                return QCoreApplication::translate(
                           "ExerciseFile",
                           "secventa \\%1 nu este cunoscuta (se folosesc \\\", \\\\, \\n, \\r, \\t, \\u).")
                    .arg(e);
            }
        }
        if (!closed)
            return QCoreApplication::translate("ExerciseFile", "ghilimelele nu sint inchise.");
        // Without this test "a"b would silently become two words and shift the cells after it.
        if (i < n && !line[i].isSpace())
            return QCoreApplication::translate("ExerciseFile", "dupa ghilimelele de inchidere trebuie un spatiu.");
        // An empty quoted text is still a word, and in a row it holds the place of an empty cell.
        words << text;
    }
    return std::nullopt;
}

// Reads the program's own format, line by line.
class Reader {
public:
    // `before`: the lines of a larger file that come before these, so that
    // every fault names the larger file's line.
    explicit Reader(const QStringList &lines, int before = 0) : m_lines(lines), m_before(before) {}

    // The line of "lucrarea", once read.
    int labLine() const { return m_labAt; }

    ReadResult run()
    {
        if (const std::optional<Fault> f = readAll())
            return failed(*f);
        ReadResult r;
        r.input = m_input;
        return r;
    }

    // The fault, or nothing with the input read.
    std::optional<Fault> read(Input &input)
    {
        if (std::optional<Fault> f = readAll())
            return f;
        input = m_input;
        return std::nullopt;
    }

private:
    // The first line that is neither blank nor a comment must be the header; the lines after it go
    // to line() until "sfirsit", which alone leads to finish(). Reaching the end of the lines
    // without it is a fault, even if each line was well formed.
    std::optional<Fault> readAll()
    {
        int i = 0;
        while (i < m_lines.size() && isBlankOrComment(m_lines[i]))
            ++i;
        if (i == m_lines.size())
            return Fault{0, QCoreApplication::translate("ExerciseFile", "Fisierul este gol.")};
        if (const std::optional<Fault> f = header(i))
            return f;
        for (++i; i < m_lines.size(); ++i) {
            if (isBlankOrComment(m_lines[i]))
                continue;
            // Indexes count from 0 and messages from 1. With 4 lines before this part, its first
            // line is reported as 4 + 0 + 1 = 5.
            m_at = m_before + i + 1;
            QStringList words;
            if (const std::optional<QString> problem = splitWords(m_lines[i], words))
                return fault(*problem);
            // There is at least one word here, because blank lines were skipped above and
            // splitWords gives a word for other text or reports a problem.
            if (words.first() == kEnd) {
                if (words.size() > 1)
                    return fault(
                        QCoreApplication::translate("ExerciseFile", "dupa \"sfirsit\" nu mai urmeaza nimic pe linie."));
                return finish(i);
            }
            if (const std::optional<Fault> f = line(words))
                return f;
        }
        return Fault{0, QCoreApplication::translate(
                            "ExerciseFile", "Fisierul se termina la linia %1 fara linia \"sfirsit\": pare trunchiat.")
                            .arg(m_before + m_lines.size())};
    }

    std::optional<Fault> header(int i)
    {
        m_at = m_before + i + 1;
        QStringList words;
        const std::optional<QString> problem = splitWords(m_lines[i], words);
        // A line that does not even split into words gets this same message, since a file of
        // another kind is likelier than a slip in quoting.
        if (problem || words.size() != 2 || words[0] != kMagic)
            return fault(QCoreApplication::translate(
                             "ExerciseFile", "fisierul nu este un exercitiu Tervalo (prima linie trebuie sa fie "
                                             "\"tervalo %1\").")
                             .arg(kFormatVersion));
        const std::optional<int> version = smallNumber(words[1], 6);
        if (!version)
            return fault(
                QCoreApplication::translate("ExerciseFile", "\"%1\" nu este un numar de versiune.").arg(words[1]));
        // Only the exact version is read; an older number is turned away like a newer one.
        if (*version != kFormatVersion)
            return fault(QCoreApplication::translate("ExerciseFile",
                                                     "versiunea %1 a formatului nu este cunoscuta; programul citeste "
                                                     "versiunea %2.")
                             .arg(*version)
                             .arg(kFormatVersion));
        return std::nullopt;
    }

    // Checks that nothing but blank lines and comments follows the closing line, then completes
    // the input with what had to wait until everything was read.
    std::optional<Fault> finish(int i)
    {
        for (int k = i + 1; k < m_lines.size(); ++k) {
            if (!isBlankOrComment(m_lines[k])) {
                m_at = m_before + k + 1;
                return fault(QCoreApplication::translate("ExerciseFile", "dupa \"sfirsit\" nu mai poate urma nimic."));
            }
        }
        if (!m_lab)
            return Fault{0,
                         QCoreApplication::translate(
                             "ExerciseFile", "Fisierul nu spune a carei lucrari este (lipseste linia \"lucrarea\").")};
        // Lab 1's parts move into the input only now. For the other labs the file leaves out
        // column 0, so the row numbers are put back, and only if the input is marked as entered.
        if (keepsRepresentations(*m_lab))
            m_input.representations = m_lab1;
        else if (m_input.entered)
            for (int r = 0; r < kListRows; ++r)
                m_input.lists.setCell(0, r, QString::number(r + 1));
        return std::nullopt;
    }

    Fault fault(const QString &message) const { return Fault{m_at, message}; }

    // The order of the tests carries rules: rows first, as their key is a number; then "lucrarea",
    // the one word allowed before a lab is known; then place and repetition; and last whether the
    // word exists and suits the lab.
    std::optional<Fault> line(const QStringList &words)
    {
        const QString &key = words.first();
        if (key.endsWith(u':'))
            return row(words);
        if (key == u"lucrarea")
            return lab(words);
        if (!m_lab)
            return fault(
                QCoreApplication::translate("ExerciseFile", "linia \"lucrarea\" trebuie sa vina inaintea lui \"%1\".")
                    .arg(key));
        // Once rows have begun only another "grila" may follow, so the settings of an exercise
        // stand together ahead of its cells.
        if (m_rowsBegun && key != u"grila")
            return fault(
                QCoreApplication::translate("ExerciseFile", "\"%1\" trebuie sa vina inaintea rindurilor tabelului.")
                    .arg(key));
        // "grila" may come once for each representation, so grid() checks its repeats by method
        // instead.
        if (key != u"grila" && m_seen.contains(key))
            return fault(QCoreApplication::translate("ExerciseFile", "\"%1\" apare a doua oara.").arg(key));
        m_seen << key;
        if (key == u"cod")
            return value(words, [this](const QString &v) { m_input.code = v; });
        if (key == u"introdus")
            return yesNo(words);
        // Unknown words and known words used in the wrong lab are told apart, so that each gets
        // its own message.
        const bool lab1Key =
            key == u"virfuri" || key == u"arcuri" || key == u"metoda" || key == u"vizibila" || key == u"grila";
        if (!lab1Key)
            return fault(QCoreApplication::translate("ExerciseFile", "cuvintul \"%1\" nu este cunoscut.").arg(key));
        if (!keepsRepresentations(*m_lab))
            return fault(
                QCoreApplication::translate("ExerciseFile", "\"%1\" se foloseste doar in lucrarea 1.").arg(key));
        if (key == u"virfuri")
            return value(words, [this](const QString &v) { m_lab1.vertices = v; });
        if (key == u"arcuri")
            return value(words, [this](const QString &v) { m_lab1.arcs = v; });
        if (key == u"grila")
            return grid(words);
        // Only "metoda" and "vizibila" are left at this point; they take the same three names and
        // differ just in the field that receives them.
        if (words.size() != 2 || !methodOf(words[1]))
            return fault(
                QCoreApplication::translate("ExerciseFile", "dupa \"%1\" urmeaza incidenta, adiacenta sau lista.")
                    .arg(key));
        (key == u"metoda" ? m_lab1.method : m_lab1.shown) = *methodOf(words[1]);
        return std::nullopt;
    }

    std::optional<Fault> lab(const QStringList &words)
    {
        if (m_lab)
            return fault(QCoreApplication::translate("ExerciseFile", "\"lucrarea\" apare a doua oara."));
        // One digit is allowed, so "02" is refused although it names a lab that exists as "2".
        const std::optional<int> n = words.size() == 2 ? smallNumber(words[1], 1) : std::nullopt;
        if (!n || !findKind(*n))
            return fault(QCoreApplication::translate("ExerciseFile",
                                                     "dupa \"lucrarea\" urmeaza numarul lucrarii, de la %1 la %2.")
                             .arg(labNumbers().first())
                             .arg(labNumbers().last()));
        m_lab = Lab(*n);
        // The line is kept for readSession, which notices a repeated lab only after the whole
        // exercise is read and still has to name this line.
        m_labAt = m_at;
        // The input is replaced as a whole here, so anything set earlier would be lost; line()
        // therefore lets no other setting come first.
        m_input = initialInput(*m_lab);
        // A file that does not say otherwise shows what it holds.
        m_input.entered = true;
        return std::nullopt;
    }

    template <class Set> std::optional<Fault> value(const QStringList &words, Set set)
    {
        // Exactly one text must follow the word. An empty one is allowed if written as "", which
        // is how writeExercise puts down a count left blank.
        if (words.size() != 2)
            return fault(QCoreApplication::translate(
                             "ExerciseFile", "dupa \"%1\" urmeaza un singur text (intre ghilimele daca are spatii).")
                             .arg(words.first()));
        set(words[1]);
        return std::nullopt;
    }

    std::optional<Fault> yesNo(const QStringList &words)
    {
        if (words.size() != 2 || (words[1] != u"da" && words[1] != u"nu"))
            return fault(QCoreApplication::translate("ExerciseFile", "dupa \"introdus\" urmeaza da sau nu."));
        m_input.entered = words[1] == u"da";
        return std::nullopt;
    }

    std::optional<Fault> grid(const QStringList &words)
    {
        const std::optional<Method> m = words.size() == 4 ? methodOf(words[1]) : std::nullopt;
        const std::optional<int> cols = words.size() == 4 ? smallNumber(words[2]) : std::nullopt;
        const std::optional<int> rows = words.size() == 4 ? smallNumber(words[3]) : std::nullopt;
        if (!m || !cols || !rows)
            return fault(QCoreApplication::translate("ExerciseFile",
                                                     "se scrie \"grila\", numele ei (incidenta, adiacenta sau lista), "
                                                     "coloanele si rindurile."));
        // The bounds are checked before the grid is made, so that a number in a file cannot ask
        // for a huge one.
        if (*cols < 1 || *rows < 1 || *cols > kMaxGridSize || *rows > kMaxGridSize)
            return fault(
                QCoreApplication::translate("ExerciseFile", "o grila are intre 1 si %1 de coloane si de rinduri.")
                    .arg(kMaxGridSize));
        if (m_grids.contains(int(*m)))
            return fault(QCoreApplication::translate("ExerciseFile", "grila %1 apare a doua oara.").arg(words[1]));
        m_grids << int(*m);
        m_grid = *m;
        m_lab1.grid(*m) = CellGrid(*cols, *rows);
        // Rows of lab 1 start at 0, so the last row must be set below that; it is reset for each
        // grid because each numbers its rows afresh. The lists of other labs start at 1 and use
        // the initial 0.
        m_lastRow = -1;
        m_rowsBegun = true;
        return std::nullopt;
    }

    // Serves both kinds of rows, which differ in where counting starts: lab 1 writes whole rows
    // from row 0 and column 0, while the other labs write the list of a vertex from 1, with its
    // number as the key and not as a cell.
    std::optional<Fault> row(const QStringList &words)
    {
        if (!m_lab)
            return fault(
                QCoreApplication::translate("ExerciseFile", "linia \"lucrarea\" trebuie sa vina inaintea rindurilor."));
        QString key = words.first();
        key.chop(1);
        const bool lab1 = keepsRepresentations(*m_lab);
        if (lab1 && !m_grid)
            return fault(
                QCoreApplication::translate("ExerciseFile", "rindurile lucrarii 1 vin dupa o linie \"grila\"."));
        const std::optional<int> number = smallNumber(key);
        const int first = lab1 ? 0 : 1;
        // Lab 1's rows are held to the largest grid allowed and not to the size in the "grila"
        // line, because texts may be written outside that size.
        const int limit = lab1 ? kMaxGridSize - 1 : kListRows;
        if (!number || *number < first || *number > limit) {
            if (lab1)
                return fault(
                    QCoreApplication::translate("ExerciseFile", "\"%1\" nu este un numar de rind de la 0 la %2.")
                        .arg(key)
                        .arg(limit));
            return fault(QCoreApplication::translate(
                             "ExerciseFile", "\"%1\" nu este un virf al tabelului (virfurile sint de la 1 la %2).")
                             .arg(key)
                             .arg(kListRows));
        }
        // Strictly rising numbers rule out repeats and disorder with a single comparison; gaps are
        // fine, as empty rows are not written.
        if (*number <= m_lastRow)
            return fault(lab1 ? QCoreApplication::translate(
                                    "ExerciseFile", "rindul %1 vine dupa rindul %2; rindurile se scriu in ordine, "
                                                    "fiecare o singura data.")
                                    .arg(*number)
                                    .arg(m_lastRow)
                              : QCoreApplication::translate(
                                    "ExerciseFile", "virful %1 vine dupa virful %2; virfurile se scriu in ordine "
                                                    "crescatoare, fiecare o singura data.")
                                    .arg(*number)
                                    .arg(m_lastRow));
        m_lastRow = *number;
        m_rowsBegun = true;
        const qsizetype cells = words.size() - 1;
        const int maxCells = lab1 ? kMaxGridSize : kListCols;
        if (cells > maxCells)
            return fault(
                lab1 ? QCoreApplication::translate("ExerciseFile",
                                                   "rindul %1 are %2 de celule; o grila are cel mult %3 de coloane.")
                           .arg(*number)
                           .arg(cells)
                           .arg(maxCells)
                     : QCoreApplication::translate("ExerciseFile", "lista virfului %1 are %2 celule; sint cel mult %3.")
                           .arg(*number)
                           .arg(cells)
                           .arg(maxCells));
        CellGrid &target = lab1 ? m_lab1.grid(*m_grid) : m_input.lists;
        const int r = lab1 ? *number : *number - 1;
        // Word 0 is the key, so word k goes to column first + k - 1: for "3: 4 5" in a list grid,
        // 4 lands in column 1 and 5 in column 2 of row index 2. Empty words advance the column and
        // write nothing.
        for (qsizetype k = 1; k < words.size(); ++k)
            if (!words[k].isEmpty())
                target.setCell(first + int(k) - 1, r, words[k]);
        return std::nullopt;
    }

    // Only a reference is held, so the list of lines must outlive the Reader.
    const QStringList &m_lines;
    int m_before = 0;
    int m_at = 0;
    int m_labAt = 0;
    std::optional<Lab> m_lab;
    Input m_input;
    // Lab 1's values gather here while the file is read, and finish() copies them into m_input.
    Representations m_lab1;
    std::optional<Method> m_grid;
    QList<int> m_grids;
    QStringList m_seen;
    int m_lastRow = 0;
    bool m_rowsBegun = false;
};

} // namespace

QString lineMessage(int line, const QString &message)
{
    return line > 0 ? QCoreApplication::translate("ExerciseFile", "Linia %1: %2").arg(line).arg(message) : message;
}

// The message comes without its line prefix and the line apart, 0 when there is no fault. After a
// fault, `lines` holds those decoded before it.
std::optional<QString> textLines(const QByteArray &bytes, QStringList &lines, int &line)
{
    const std::optional<Fault> f = decodeLines(bytes, lines);
    line = f ? f->line : 0;
    return f ? std::optional<QString>(f->message) : std::nullopt;
}

ReadResult readExercise(const QByteArray &bytes)
{
    QStringList lines;
    if (const std::optional<Fault> f = decodeLines(bytes, lines))
        return failed(*f);
    return Reader(lines).run();
}

// Reads lists in the form "1 - 2 3 ", one vertex a line in order. Only the layout is checked:
// cells are kept as texts, whether they are numbers or not, and limits that depend on the lab are
// left to listTextInput.
ListTextResult readListText(const QByteArray &bytes)
{
    ListTextResult result;
    QStringList lines;
    if (const std::optional<Fault> f = decodeLines(bytes, lines)) {
        result.error = failed(*f).error;
        result.line = f->line;
        return result;
    }
    // Blank lines are forgiven at the end only; one in the middle fails the test for its vertex
    // number, since skipping it would shift the vertices after it.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    auto fail = [&result](int line, const QString &message) {
        result.line = line;
        result.error = lineMessage(line, message);
        return result;
    };
    if (lines.isEmpty()) {
        result.error = QCoreApplication::translate("ExerciseFile", "Fisierul este gol.");
        return result;
    }
    // The count is the list's own fault, not that of the line past it: line
    // 1 begins the list that is too long.
    if (lines.size() > kListRows)
        return fail(1, QCoreApplication::translate("ExerciseFile", "lista are %1 de virfuri; se citesc cel mult %2.")
                           .arg(lines.size())
                           .arg(kListRows));
    ListText list;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const int n = int(i + 1);
        // "i - " and then each cell followed by one blank.
        const QString start = QString::number(n) + QStringLiteral(" -");
        // The dash must be followed by a blank or by nothing: "1 -" is an empty list, while "1 -2"
        // is refused. The number must match the line, so "10 -" does not pass for vertex 1.
        if (!line.startsWith(start) || (line.size() > start.size() && line[start.size()] != u' '))
            return fail(n, QCoreApplication::translate("ExerciseFile",
                                                       "trebuie sa inceapa cu \"%1 - \" (virful %1, o liniuta, apoi "
                                                       "succesorii).")
                               .arg(n));
        // For "1 - 2 3 " the text after the first blank is "2 3 ", which splits into 2, 3 and an
        // empty piece that the loop below removes. Two blanks in a row inside the list leave an
        // empty cell between their neighbours.
        QStringList cells = line.mid(start.size() + 1).split(u' ');
        if (line.size() <= start.size())
            cells.clear();
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        list.rows << cells;
    }
    result.list = list;
    return result;
}

// Places the lists in the form the given lab keeps: lab 1's list grid with its counts and method,
// or the common list grid. Cell texts go in unchanged, and the first list that does not fit ends
// the work with its line.
ReadResult listTextInput(const ListText &list, Lab lab)
{
    const qsizetype n = list.rows.size();
    auto fail = [](int line, const QString &message) {
        ReadResult r;
        r.line = line;
        r.error = lineMessage(line, message);
        return r;
    };
    Input input = initialInput(lab);
    input.entered = true;
    if (keepsRepresentations(lab)) {
        constexpr int kMaxVertices = 10;
        if (n > kMaxVertices)
            return fail(1, QCoreApplication::translate("ExerciseFile",
                                                       "lista are %1 de virfuri; lucrarea 1 primeste cel mult %2.")
                               .arg(n)
                               .arg(kMaxVertices));
        Representations &r = input.representations;
        // The list is both the method and the grid on view, because it is the only representation
        // the text supplies; the other two stay as initialInput left them.
        r.method = r.shown = Method::List;
        r.vertices = QString::number(n);
        // One column holds the row numbers and n more the successors, which is why a list of more
        // than n cells is refused below.
        r.list = CellGrid(int(n) + 1, int(n));
        int arcs = 0;
        for (int i = 0; i < n; ++i) {
            const QStringList &cells = list.rows[i];
            if (cells.size() > n)
                return fail(i + 1, QCoreApplication::translate("ExerciseFile",
                                                               "virful %1 are %2 celule, mai multe decit virfuri (%3).")
                                       .arg(i + 1)
                                       .arg(cells.size())
                                       .arg(n));
            r.list.setCell(0, i, QString::number(i + 1));
            bool ended = false;
            for (int k = 0; k < cells.size(); ++k) {
                r.list.setCell(k + 1, i, cells[k]);
                // The arcs as the conversions count them: up to the list's end.
                const std::optional<int> v = platform::tryStrToInt(cells[k]);
                // Once a cell is no number or below 1, the later cells are still copied but no
                // longer counted: 2, 3, 0, 4 adds 2 arcs, not 3.
                if (!ended && v && *v >= 1)
                    ++arcs;
                else
                    ended = true;
            }
        }
        // The count written is capped at the most that lab 1 takes, so 13 arcs in the lists give
        // "10", while the cells themselves are all kept.
        r.arcs = QString::number(qMin(arcs, 10));
        return ReadResult{input, {}, 0};
    }
    for (int i = 0; i < n; ++i) {
        const QStringList &cells = list.rows[i];
        if (cells.size() > kListCols)
            return fail(
                i + 1, QCoreApplication::translate("ExerciseFile", "lista virfului %1 are %2 celule; sint cel mult %3.")
                           .arg(i + 1)
                           .arg(cells.size())
                           .arg(kListCols));
        for (int k = 0; k < cells.size(); ++k)
            input.lists.setCell(k + 1, i, cells[k]);
    }
    // Each row of the grid gets its number, also those past the last vertex of the text, just as
    // finish() does for an entered exercise.
    for (int r = 0; r < kListRows; ++r)
        input.lists.setCell(0, r, QString::number(r + 1));
    return ReadResult{input, {}, 0};
}

// Looks at raw bytes, before any decoding, and decides on the first line that is neither blank nor
// a comment. A damaged exercise file is thus still recognised and gets the exercise reader's
// message, not one about lists.
bool isExerciseFile(const QByteArray &bytes)
{
    const QByteArrayView magic(kMagic.latin1(), kMagic.size());
    qsizetype from = 0;
    // A byte-order mark, as the reader skips it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        from = 3;
    while (from < bytes.size() && from <= kMaxFileBytes) {
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0)
            end = bytes.size();
        const QByteArray line = bytes.mid(from, end - from).trimmed();
        from = end + 1;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // The word must end there: "tervalo 1" passes, while "tervalo-sesiune 1" does not, so a
        // session is not taken for a single exercise. The cast to uchar is needed because
        // std::isspace is undefined for negative values.
        return line.startsWith(magic) && (line.size() == magic.size() || std::isspace(uchar(line[magic.size()])));
    }
    return false;
}

// The lab in front matters only for plain lists, which name none; an exercise file says which lab
// it belongs to.
ReadResult readAnyFile(const QByteArray &bytes, Lab front)
{
    // An oversized file also goes to the exercise reader, where decodeLines refuses it by its size
    // before looking at its contents.
    if (isExerciseFile(bytes) || bytes.size() > kMaxFileBytes)
        return readExercise(bytes);
    const ListTextResult list = readListText(bytes);
    if (!list.list) {
        ReadResult r;
        r.error = list.error;
        r.line = list.line;
        return r;
    }
    return listTextInput(*list.list, front);
}

namespace {
// These words head the session's own lines. The first begins like kMagic, but words are compared
// whole, so the two are not confused.
const QLatin1String kSessionMagic("tervalo-sesiune");
const QLatin1String kFront("fata");
const QLatin1String kFile("fisier");
} // namespace

QByteArray writeSession(const Session &session)
{
    QStringList lines;
    lines << QStringLiteral("%1 %2").arg(kSessionMagic).arg(kFormatVersion);
    lines << QStringLiteral("%1 %2").arg(kFront).arg(labNumber(session.front));
    // Labs without a file are left out. The name is quoted when it holds blanks or backslashes,
    // which would otherwise break the line into more words or be refused.
    for (auto it = session.files.cbegin(); it != session.files.cend(); ++it)
        if (!it.value().isEmpty())
            lines << QStringLiteral("%1 %2 %3").arg(kFile).arg(labNumber(it.key())).arg(quoted(it.value()));
    QByteArray bytes = (lines.join(u'\n') + u'\n').toUtf8();
    // Each exercise is written as a complete file, header and closing line included, so
    // readSession can give it to the same Reader that opens single files.
    for (const Input &input : session.inputs)
        bytes += writeExercise(input);
    return bytes;
}

// Works in two passes over the same index: the header lines first, up to the first exercise, then
// slices that each end at a "sfirsit" line. A session with a header and no exercise is accepted.
SessionResult readSession(const QByteArray &bytes)
{
    SessionResult result;
    auto fail = [&result](int line, const QString &message) {
        result.error = lineMessage(line, message);
        return result;
    };
    QStringList lines;
    if (const std::optional<Fault> f = decodeLines(bytes, lines, kMaxSessionBytes))
        return fail(f->line, f->message);
    Session session;
    bool begun = false;
    QList<int> labs;
    qsizetype i = 0;
    // The header: what the program was showing, then one exercise after another.
    for (; i < lines.size(); ++i) {
        if (isBlankOrComment(lines[i]))
            continue;
        QStringList words;
        if (const std::optional<QString> problem = splitWords(lines[i], words))
            return fail(int(i + 1), *problem);
        const int n = int(i + 1);
        if (!begun) {
            // The version is compared as text, so "01" does not pass for 1.
            if (words.size() != 2 || words[0] != kSessionMagic || words[1] != QString::number(kFormatVersion))
                return fail(n, QCoreApplication::translate(
                                   "ExerciseFile", "nu este o sesiune Tervalo (prima linie trebuie sa fie \"%1 %2\").")
                                   .arg(kSessionMagic)
                                   .arg(kFormatVersion));
            begun = true;
            continue;
        }
        // The loop stops without stepping past this line, because the Reader needs it as the
        // header of the first exercise.
        if (words[0] == kMagic)
            break;
        const std::optional<int> lab = words.size() >= 2 ? smallNumber(words[1], 1) : std::nullopt;
        if (!lab || !findKind(*lab))
            return fail(
                n, QCoreApplication::translate("ExerciseFile", "dupa \"%1\" urmeaza numarul lucrarii, de la %2 la %3.")
                       .arg(words[0], QString::number(labNumbers().first()), QString::number(labNumbers().last())));
        if (words[0] == kFront && words.size() == 2)
            session.front = Lab(*lab);
        else if (words[0] == kFile && words.size() == 3)
            session.files.insert(Lab(*lab), words[2]);
        else
            return fail(n,
                        QCoreApplication::translate("ExerciseFile", "cuvintul \"%1\" nu este cunoscut.").arg(words[0]));
    }
    if (!begun)
        return fail(0, QCoreApplication::translate("ExerciseFile", "Fisierul este gol."));
    // Each exercise ends with its own "sfirsit" line, which no text can
    // stand for: a text of a cell never begins a line.
    while (i < lines.size()) {
        // If no closing line is found, the slice runs to the end of the file and the Reader
        // reports it as cut short.
        qsizetype end = i;
        while (end < lines.size() && lines[end].trimmed() != kEnd)
            ++end;
        const QStringList part = lines.mid(i, end + 1 - i);
        Input input;
        Reader reader(part, int(i));
        if (const std::optional<Fault> f = reader.read(input))
            return fail(f->line, f->message);
        // A session holds one input for each lab; the second is reported at its own "lucrarea"
        // line, not where its slice begins.
        if (labs.contains(labNumber(input.lab)))
            return fail(reader.labLine(), QCoreApplication::translate("ExerciseFile", "lucrarea %1 apare a doua oara.")
                                              .arg(labNumber(input.lab)));
        labs << labNumber(input.lab);
        session.inputs << input;
        // Blank lines and comments between exercises are passed over here; left at the end of the
        // file, they would form a slice of their own that the Reader would report as empty.
        for (i = end + 1; i < lines.size() && isBlankOrComment(lines[i]); ++i) {
        }
    }
    // The session is handed over only once everything has been read, so a failure returns none of
    // it.
    result.session = session;
    return result;
}

QString fileFilter()
{
    return QCoreApplication::translate("ExerciseFile", "Exercitiu Tervalo (*.tervalo)|*.tervalo");
}

// Accepts plain digits alone, so signs, blanks and numbers in other notations give nothing. The
// limit on length also keeps the sum within an int, which holds for up to 9 digits.
std::optional<int> smallNumber(const QString &word, int digits)
{
    if (word.isEmpty() || word.size() > digits)
        return std::nullopt;
    int v = 0;
    for (QChar c : word) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // For "42" the value goes from 0 to 4 and then to 4 * 10 + 2 = 42; leading zeros pass if
        // the length allows them.
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

} // namespace exercise
