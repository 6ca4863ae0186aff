/*
 * Turns the exercise codes of a class into one Moodle XML document in memory, then saves it. The
 * document opens with a category; after it, each member whose code has no problem is worked out
 * into a Question and streamed out at once, so only one picture is held at a time besides the
 * growing bytes. Text that comes from members or exercises is cleaned and escaped on its way into
 * the HTML. A scope guard keeps the source texts in force for the whole build, because the
 * translate calls are spread over many helpers.
 */
#include "report/MoodleBank.h"

#include "classwork/CodeInput.h"
#include "classwork/Solution.h"
#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "picture/GraphvizLayout.h"
#include "picture/LabPictures.h"
#include "picture/PictureExport.h"
#include "picture/PicturePainter.h"
#include "platform/SaveFile.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QXmlStreamWriter>
#include <cmath>
#include <functional>

namespace report {

namespace {

using Graph = exercise::LabKind::Graph;

// Consulted before every other translator, it answers each text with its
// Romanian source, so that the bank does not follow the windows' language.
class SourceTexts : public QTranslator {
public:
    // The context, the disambiguation and the count are ignored: whatever is asked, the answer is
    // the source text itself, so a later translator is not reached.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QString::fromUtf8(sourceText);
    }
    // A QTranslator with no file loaded counts as empty, and installTranslator returns false for
    // an empty one. Without this override m_installed would stay false and the destructor would
    // not take the translator out again.
    bool isEmpty() const override { return false; }
};

// Scope guard: the source texts answer from its construction to its destruction, on an early exit
// by an exception too. The application keeps only a pointer to m_texts, so the guard must outlive
// each translate call that should give Romanian.
class RomanianWhileWriting {
public:
    RomanianWhileWriting()
    {
        // With no application object translate already gives back the source, and with Romanian
        // installed the texts are right as they are; in both cases nothing is installed.
        if (QCoreApplication::instance() && platform::installedLanguage() != platform::Language::Romanian)
            m_installed = QCoreApplication::installTranslator(&m_texts);
    }
    ~RomanianWhileWriting()
    {
        // The destructor's body runs before the members are destroyed, so the application lets go
        // of m_texts while it still exists.
        if (m_installed)
            QCoreApplication::removeTranslator(&m_texts);
    }
    // The application holds the address of this object's own m_texts, so a copy could not stand in
    // for the guard.
    RomanianWhileWriting(const RomanianWhileWriting &) = delete;
    RomanianWhileWriting &operator=(const RomanianWhileWriting &) = delete;

private:
    SourceTexts m_texts;
    bool m_installed = false;
};

// XML 1.0 holds no control characters but tab and line breaks, and no lone
// surrogates: a name read from a file may have them, the bank never does.
QString xmlSafe(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    // Works on UTF-16 units. A high surrogate followed by a low one is copied as a pair, and the
    // extra ++i steps over the second half; a surrogate that gets past that test is alone and is
    // dropped, as are U+FFFE and U+FFFF. Dropped units leave no mark: "a", U+0001, "b" becomes
    // "ab".
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            safe += c;
            safe += text[++i];
            continue;
        }
        const char16_t u = c.unicode();
        if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || (u < 0x20 && u != '\t' && u != '\n' && u != '\r'))
            continue;
        safe += c;
    }
    return safe;
}

// Cleaning comes first because toHtmlEscaped changes only the markup characters and would let
// control characters through.
QString html(const QString &text)
{
    return xmlSafe(text).toHtmlEscaped();
}

// The picture at one and a half pixels a layout point, with its margins and
// legend, never wider or taller than a quiz page shows whole.
QSize pictureSize(const picture::Picture &picture, const picture::Layout &layout)
{
    // Example: bounds of 200 by 100 grow by the margins to 240 by 140, then by the scale to 360 by
    // 210 pixels. Bounds of 600 by 300 give 960 by 510, which is over kMaxSide and shrinks in
    // proportion to 720 by 383.
    constexpr double kScale = 1.5;
    constexpr double kMargin = 20;
    constexpr int kMaxSide = 720;
    constexpr int kMinSide = 160;
    QSizeF size = (layout.bounds.size() + QSizeF(2 * kMargin, 2 * kMargin)) * kScale;
    if (size.width() > kMaxSide || size.height() > kMaxSide)
        size.scale(kMaxSide, kMaxSide, Qt::KeepAspectRatio);
    // Each side is raised on its own, after the shrinking, so a long thin graph gets blank room
    // rather than a larger scale: 90 by 720 becomes 160 by 720.
    const int width = std::max(kMinSide, int(std::lround(size.width())));
    const int height = std::max(kMinSide, int(std::lround(size.height())));
    // The legend's height depends on the width it is laid out in, so it is asked for only once the
    // width is final, and is added below the drawing.
    return {width, height + int(std::ceil(picture::legendHeight(picture, width)))};
}

// Each cell is escaped here, so callers pass plain text. A table with no header cells gets no
// thead at all, only its body.
QString tableHtml(const Block &table)
{
    QString text = QStringLiteral("<table border=\"1\" cellpadding=\"4\" style=\"border-collapse: collapse\">");
    if (!table.header.isEmpty()) {
        text += QStringLiteral("<thead><tr>");
        for (const QString &cell : table.header)
            text += QStringLiteral("<th>%1</th>").arg(html(cell));
        text += QStringLiteral("</tr></thead>");
    }
    text += QStringLiteral("<tbody>");
    for (const QStringList &row : table.rows) {
        text += QStringLiteral("<tr>");
        for (const QString &cell : row)
            text += QStringLiteral("<td>%1</td>").arg(html(cell));
        text += QStringLiteral("</tr>");
    }
    return text + QStringLiteral("</tbody></table>");
}

// The grid as the student would type it: the sheet's heading and table.
QString inputHtml(const exercise::Input &input)
{
    QString text;
    for (const Block &block : inputBlocks(input)) {
        // Empty blocks that are not tables are passed over, so they leave no blank paragraph.
        if (block.kind == Block::Kind::Table)
            text += tableHtml(block);
        else if (!block.text.isEmpty())
            text += QStringLiteral("<p><strong>%1</strong></p>").arg(html(block.text));
    }
    return text;
}

// Moodle compares a short answer as a whole text, so the usual ways of
// writing the key's answer are each an answer of their own: the key's form
// first, then with commas, then without the spaces.
QStringList answerForms(const QString &key, Graph graph)
{
    // The changes are plain text replacements, so they rely on the exact separators of the key:
    // one space within a list, ", " between edges, "; " between parts.
    QStringList forms{key};
    switch (graph) {
    case Graph::Tree:
        // "1 4 2 3" also gives "1, 4, 2, 3" and "1,4,2,3".
        forms << QString(key).replace(u' ', QStringLiteral(", ")) << QString(key).replace(u' ', u',');
        break;
    case Graph::Undirected: {
        // Only the part before the first "; " is rewritten; the rest, separator included, is put
        // back unchanged. "a, b; c" gives "a,b; c" and "a b; c". With no "; " split is -1,
        // left(-1) returns the whole key and levels must be set empty by hand.
        const qsizetype split = key.indexOf(QStringLiteral("; "));
        const QString edges = key.left(split);
        const QString levels = split < 0 ? QString() : key.mid(split);
        forms << QString(edges).replace(QStringLiteral(", "), QStringLiteral(",")) + levels
              << QString(edges).replace(QStringLiteral(", "), QStringLiteral(" ")) + levels;
        break;
    }
    case Graph::Directed: {
        QStringList commas;
        QStringList tight;
        // Each list needs its ": ", since the text is cut there and the + 2 steps over the colon
        // and the space. "1: 2 3; 2: 0" gives "1: 2, 3; 2: 0" and "1:2,3;2:0".
        for (const QString &list : key.split(QStringLiteral("; "))) {
            const qsizetype colon = list.indexOf(QStringLiteral(": "));
            const QString vertex = list.left(colon);
            const QString entries = list.mid(colon + 2);
            commas << vertex + QStringLiteral(": ") + QString(entries).replace(u' ', QStringLiteral(", "));
            tight << vertex + u':' + QString(entries).replace(u' ', u',');
        }
        forms << commas.join(QStringLiteral("; ")) << tight.join(u';');
        break;
    }
    }
    // A key with nothing to replace, such as the tree answer "1", yields the same text three
    // times. The first copy is the one kept, so the key's own form stays in front.
    forms.removeDuplicates();
    return forms;
}

// How the answer is written, under the statement: Moodle reads it as a whole.
QString formHint(Graph graph)
{
    switch (graph) {
    case Graph::Tree:
        return QCoreApplication::translate("report::MoodleBank",
                                           "Scrieti virfurile pe un singur rind, despartite prin spatii sau prin "
                                           "virgule, de exemplu: 1 4 2 3.");
    case Graph::Undirected:
        return QCoreApplication::translate("report::MoodleBank",
                                           "Scrieti raspunsul pe un singur rind, ca in exemplu; intre muchii puneti "
                                           "o virgula, cu sau fara spatiu dupa ea.");
    case Graph::Directed:
        return QCoreApplication::translate(
            "report::MoodleBank",
            "Scrieti numai lista de adiacenta, pe un singur rind: virfurile de la 1 in ordine, fiecare cu lista "
            "lui dupa \":\", listele despartite prin \";\", iar in fiecare lista virfurile in ordinea arcelor din "
            "matrice, despartite prin spatii sau prin virgule, de exemplu: 1: 2 3; 2: 0; 3: 1.");
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new graph kind lacks its hint.
    return {};
}

// One question ready for writing: text and feedback are finished HTML, name is plain text that the
// XML writer escapes, and png holds raw bytes that are encoded only on output.
struct Question {
    QString name;
    QString text;
    QString pictureName;
    QByteArray png;
    QString feedback;
    QStringList answers;
};

// Needs a code that codeProblem accepts: the result of findKind is dereferenced without a test,
// and moodleBank filters the members before calling this.
Question questionOf(const ClassMember &member)
{
    const classwork::Solution solution = classwork::solutionOf(member.code);
    const exercise::Input input = classwork::inputOfCode(member.code);
    const exercise::LabKind &kind = *exercise::findKind(member.code.lab);
    const QString code = classwork::formatCode(member.code);
    Question question;
    // Both values go into a single arg call, which fills the places in one pass; a member's name
    // containing "%1" is therefore kept as typed.
    question.name = xmlSafe(QStringLiteral("%1 - %2").arg(code, member.name));
    // The name appears twice in the output, in the img address after @@PLUGINFILE@@ and on the
    // embedded file element. Moodle joins the two by it, so they must stay equal.
    question.pictureName = code + QStringLiteral(".png");
    const picture::Picture picture = picture::exercisePicture(input, exercise::Run()).picture;
    // One layout serves both the measuring and the painting, and the same size goes into the PNG
    // and the img attributes, so the page shows the picture unscaled.
    const picture::Layout layout = picture::GraphvizLayout::layout(picture);
    const QSize size = pictureSize(picture, layout);
    question.png = picture::pngBytes(picture, layout, size);
    // The code first, where the quiz's reports show the start of the text.
    question.text =
        QStringLiteral("<p><strong>%1</strong></p>")
            .arg(html(QCoreApplication::translate("report::MoodleBank", "Codul exercitiului: %1").arg(code))) +
        QStringLiteral("<p>%1</p>").arg(html(statementOf(member.code))) +
        QStringLiteral("<p><img src=\"@@PLUGINFILE@@/%1\" alt=\"%2\" width=\"%3\" height=\"%4\"></p>")
            .arg(question.pictureName,
                 html(QCoreApplication::translate("report::MoodleBank", "Desenul grafului exercitiului %1").arg(code)))
            .arg(size.width())
            .arg(size.height()) +
        inputHtml(input) + QStringLiteral("<p>%1</p>").arg(html(formHint(kind.graph())));
    const QString key = classwork::expectedAnswer(solution);
    // The forms follow the kind's graph, as does the hint in the text above; a change to one
    // should be matched in the other.
    question.answers = answerForms(key, kind.graph());
    question.feedback = QStringLiteral("<p>%1</p>")
                            .arg(html(QCoreApplication::translate(
                                          "report::MoodleBank",
                                          "Codul exercitiului: %1 (in Tervalo, \"Graf aleator...\" il deschide, cu "
                                          "pasii algoritmului). Raspunsul asteptat: %2")
                                          .arg(code, key)));
    return question;
}

// An element of Moodle's text kind: <element format="html"><text>...</text>,
// then what `inside` writes beside the text.
void writeHtml(QXmlStreamWriter &xml, const QString &element, const QString &text,
               const std::function<void()> &inside = nullptr)
{
    xml.writeStartElement(element);
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeStartElement(QStringLiteral("text"));
    // The HTML is escaped throughout, so "]]>" cannot end the section early.
    if (!text.isEmpty())
        xml.writeCDATA(text);
    // Closes the inner text element first, so what inside writes becomes its sibling within the
    // outer element.
    xml.writeEndElement();
    if (inside)
        inside();
    xml.writeEndElement();
}

// Expects the writer to stand inside the quiz element, and leaves it there: each element opened
// here is closed again.
void writeQuestion(QXmlStreamWriter &xml, const Question &question)
{
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("shortanswer"));
    xml.writeStartElement(QStringLiteral("name"));
    xml.writeTextElement(QStringLiteral("text"), question.name);
    xml.writeEndElement();
    writeHtml(xml, QStringLiteral("questiontext"), question.text, [&] {
        xml.writeStartElement(QStringLiteral("file"));
        xml.writeAttribute(QStringLiteral("name"), question.pictureName);
        xml.writeAttribute(QStringLiteral("path"), QStringLiteral("/"));
        xml.writeAttribute(QStringLiteral("encoding"), QStringLiteral("base64"));
        // Base64 is plain ASCII, so reading it as Latin-1 changes nothing.
        xml.writeCharacters(QString::fromLatin1(question.png.toBase64()));
        xml.writeEndElement();
    });
    writeHtml(xml, QStringLiteral("generalfeedback"), question.feedback);
    // Moodle's own defaults for a new question.
    xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1.0000000"));
    xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    // The answers are digits and signs: case cannot matter.
    xml.writeTextElement(QStringLiteral("usecase"), QStringLiteral("0"));
    // Each accepted form is an answer worth the full 100 percent, so the way of writing costs the
    // student nothing.
    for (const QString &answer : question.answers) {
        xml.writeStartElement(QStringLiteral("answer"));
        xml.writeAttribute(QStringLiteral("fraction"), QStringLiteral("100"));
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("moodle_auto_format"));
        xml.writeTextElement(QStringLiteral("text"), answer);
        // No text and no inside: this writes a feedback element holding an empty text element.
        writeHtml(xml, QStringLiteral("feedback"), QString());
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

// Only the first member is read, so the list should share one lab, size and series. Called on its
// own, outside moodleBank, the function uses whichever translator is installed at that moment.
QString bankCategory(const QList<ClassMember> &members)
{
    QString path = QStringLiteral("$course$/Tervalo");
    if (members.isEmpty())
        return path;
    const ClassMember &first = members.first();
    // A "/" would start another level of categories; the parts hold none.
    return path + u'/' +
           QCoreApplication::translate("report::MoodleBank", "Lucrarea %1 - %2 virfuri - seria %3")
               .arg(first.code.lab)
               .arg(first.code.size)
               .arg(first.series);
}

QByteArray moodleBank(const QList<ClassMember> &members)
{
    // Must stand before the first translate call, the one in bankCategory included, and lasts
    // until the return.
    const RomanianWhileWriting romanian;
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    // Moodle's import puts questions into the category named before them, so this entry has to
    // precede the members' questions.
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    xml.writeStartElement(QStringLiteral("category"));
    xml.writeTextElement(QStringLiteral("text"), bankCategory(members));
    xml.writeEndElement();
    writeHtml(xml, QStringLiteral("info"),
              html(QCoreApplication::translate("report::MoodleBank",
                                               "Exercitii generate de Tervalo: fiecare intrebare are in nume codul "
                                               "exercitiului.")));
    xml.writeEndElement();
    // A member whose code has a problem is left out without a message. If none remains, the result
    // is still a complete document with just the category.
    for (const ClassMember &member : members)
        if (classwork::codeProblem(member.code).isEmpty())
            writeQuestion(xml, questionOf(member));
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

// The bank is built in full before the writer is called, so an exception while building leaves an
// existing file as it was.
void writeMoodleBank(const QList<ClassMember> &members, const QString &fileName)
{
    platform::saveWholeFile(fileName, moodleBank(members));
}

} // namespace report
