/*
 * Turns a list of names into a class set of exercise sheets and the key that answers them. The
 * names, numbered or read from a text, go through assignCodes, which gives each member a code;
 * writeSheets and writeKey then build reports from those members and hand them to writePdf. The
 * code alone ties a sheet to its answer: sheetOf derives the exercise from it and keyOf works out
 * the solution from it again. Both must therefore get the same member list, and nothing is kept
 * between calls.
 */
#include "report/ClassSheets.h"

#include "classwork/CodeInput.h"
#include "classwork/Random.h"
#include "classwork/Solution.h"
#include "exercise/ExerciseRun.h"
#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "picture/GraphvizLayout.h"
#include "picture/LabPictures.h"
#include "spanning/SpanningSteps.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringDecoder>

namespace report {

using classwork::Code;

// The names play no part in the draw, only their positions do: a name added at the end leaves the
// earlier codes as they were, while one inserted in the middle shifts those after it. Equal names
// still get separate members.
QList<ClassMember> assignCodes(const QStringList &names, int lab, int size, quint32 series)
{
    // The series, lab and size mixed into the stream's start: another
    // series is another class's set of graphs.
    classwork::Random random((quint64(series) << 16) ^ (quint64(lab) << 8) ^ quint64(size) ^ 0x5445525641ULL);
    QSet<quint32> used;
    QList<ClassMember> members;
    for (const QString &name : names) {
        // A seed already taken is drawn again until a free one comes up, so up to kSeedCount
        // members all get different codes. Past that number every seed is in the set and the loop
        // would never end, so the size test skips it and repeats are accepted.
        quint32 seed = random.below(classwork::kSeedCount);
        if (used.size() < qsizetype(classwork::kSeedCount))
            while (used.contains(seed))
                seed = random.below(classwork::kSeedCount);
        used.insert(seed);
        members << ClassMember{name, Code{lab, size, seed}, series};
    }
    return members;
}

// Counts from 1; a count of zero or less gives an empty list.
QStringList numberedNames(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QCoreApplication::translate("report::ClassSheets", "Student %1").arg(i);
    return names;
}

// Takes one name a line. simplified() drops the carriage return of a Windows line end and squeezes
// inner blanks, so "  Ana   Pop\r" becomes "Ana Pop"; blank lines are skipped but still counted in
// the line numbers. An empty result can mean a refusal or a text without names: the caller tells
// them apart by `problem`, filled in the first case and cleared in the second.
QStringList namesOfText(const QByteArray &bytes, QString *problem)
{
    const auto refuse = [problem](qsizetype line, const QString &why) {
        if (problem)
            *problem = QCoreApplication::translate("report::ClassSheets", "Linia %1: %2").arg(line).arg(why);
        return QStringList();
    };
    // Line by line, so that a fault is named by its own line.
    const QList<QByteArray> lines = bytes.split('\n');
    QStringList names;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArrayView line = lines[i];
        if (i == 0 && line.startsWith("\xEF\xBB\xBF"))
            line = line.sliced(3);
        // A zero byte is valid UTF-8, so the decoder below would let it through. This catches
        // binary files and also UTF-16 text, where plain Latin letters carry a zero byte each.
        if (line.contains('\0'))
            return refuse(i + 1, QCoreApplication::translate("report::ClassSheets",
                                                             "are un octet nul: fisierul nu pare un text cu nume."));
        // A new stateless decoder for each line makes a character cut short at the line's end an
        // error of that line, not something carried into the next. The decoding happens when the
        // result is turned into a QString, so hasError() means something only after that.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString name = QString(decoder.decode(line)).simplified();
        if (decoder.hasError())
            return refuse(i + 1, QCoreApplication::translate("report::ClassSheets", "textul nu este scris in UTF-8."));
        if (!name.isEmpty())
            names << name;
    }
    if (problem)
        problem->clear();
    return names;
}

QString seriesText(quint32 series)
{
    return QCoreApplication::translate("report::ClassSheets", "Seria %1").arg(series);
}

// The statement needs a value from the solved graph besides the size, so the exercise is solved
// here too. An unknown lab gives an empty text.
QString statementOf(const Code &code)
{
    const classwork::Solution solution = classwork::solutionOf(code);
    const exercise::LabKind *kind = exercise::findKind(code.lab);
    return kind ? kind->statement(code.size, solution.graph.m) : QString();
}

Report sheetOf(const ClassMember &member)
{
    const exercise::Input input = classwork::inputOfCode(member.code);
    const exercise::Heading heading = exercise::headingOf(input.lab);
    Report sheet;
    sheet.title = heading.title;
    sheet.theme = QCoreApplication::translate("report::ClassSheets", "Tema: ") + heading.theme();
    sheet.code = input.code;
    sheet.student.name = member.name;
    sheet.hasInput = true;
    sheet.onePage = true;
    sheet.footnote = seriesText(member.series);
    // Room on the page for the statement, the grid and the answer.
    sheet.pictureHeight = 230;
    // Drawn from a default-constructed run, not from the solution's. The layout is computed from
    // the finished picture, so it has to come after it.
    sheet.picture = picture::exercisePicture(input, exercise::Run()).picture;
    sheet.layout = picture::GraphvizLayout::layout(sheet.picture);
    sheet.blocks
        << Block{Block::Kind::Heading, QCoreApplication::translate("report::ClassSheets", "Enuntul"), {}, {}, 0}
        << Block{Block::Kind::Text, statementOf(member.code), {}, {}, 0};
    sheet.blocks << inputBlocks(input);
    sheet.blocks
        << Block{Block::Kind::Heading, QCoreApplication::translate("report::ClassSheets", "Raspunsul"), {}, {}, 0}
        << Block{Block::Kind::Room, {}, {}, {}, 8};
    return sheet;
}

namespace {

// {1, 4, 7} becomes "1, 4, 7"; an empty list gives an empty text.
QString joined(const QList<int> &values)
{
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return texts.join(QStringLiteral(", "));
}

// Appends to the member's heading that keyOf has just added. For an unknown lab it adds nothing,
// and the heading stands alone.
void addAnswer(QList<Block> &blocks, const classwork::Solution &solution)
{
    const QString answer = classwork::expectedAnswer(solution);
    const exercise::LabKind *kind = exercise::findKind(solution.code.lab);
    if (!kind)
        return;
    switch (kind->graph()) {
    case exercise::LabKind::Graph::Directed:
        blocks << Block{Block::Kind::Text,
                        QCoreApplication::translate("report::ClassSheets", "Lista de adiacenta: ") + answer,
                        {},
                        {},
                        0}
               << Block{Block::Kind::Text,
                        QCoreApplication::translate("report::ClassSheets", "Matricea de incidenta:"),
                        {},
                        {},
                        0}
               << matrixBlock(solution.incidence)
               << Block{Block::Kind::Text,
                        QCoreApplication::translate("report::ClassSheets", "Matricea de adiacenta:"),
                        {},
                        {},
                        0}
               << matrixBlock(solution.adjacency)
               << Block{Block::Kind::Text,
                        QCoreApplication::translate("report::ClassSheets", "Lista de adiacenta:"),
                        {},
                        {},
                        0}
               << listBlock(solution.list);
        break;
    case exercise::LabKind::Graph::Tree:
        blocks << Block{Block::Kind::Text,
                        QCoreApplication::translate("report::ClassSheets", "Ordinea de vizitare: ") + answer,
                        {},
                        {},
                        0};
        break;
    case exercise::LabKind::Graph::Undirected: {
        blocks << Block{
            Block::Kind::Text, QCoreApplication::translate("report::ClassSheets", "Raspunsul: ") + answer, {}, {}, 0};
        // Without a tree in the run an empty trace stands in, and the table has its headings but
        // no rows. Levels are numbered from 0: {{1}, {2, 3}} gives the rows "0 | 1" and "1 | 2,
        // 3".
        const spanning::Trace tree = solution.run.tree.value_or(spanning::Trace());
        QList<QStringList> levels;
        for (qsizetype i = 0; i < tree.levels.size(); ++i)
            levels << QStringList{QString::number(i), joined(tree.levels[i])};
        blocks << Block{Block::Kind::Table,
                        {},
                        {QCoreApplication::translate("report::ClassSheets", "Nivelul"),
                         QCoreApplication::translate("report::ClassSheets", "Virfurile")},
                        levels,
                        0};
        break;
    }
    }
}

// The lab of that number, or the first or last for a number beyond them.
const exercise::LabKind &nearestKind(int number)
{
    // Relies on the list being non-empty, in ascending order and without gaps in its numbers, as
    // the result of findKind is dereferenced. With labs 3 to 5, number 9 gives lab 5 and number 1
    // gives lab 3.
    const QList<const exercise::LabKind *> &all = exercise::labKinds();
    return *exercise::findKind(qBound(all.first()->number(), number, all.last()->number()));
}

} // namespace

// Title, footnote and opening text come from the first member alone, so the members are expected
// to share lab, size and series, as those from one assignCodes call do. An empty list gives a key
// with the default lab's heading and no blocks.
Report keyOf(const QList<ClassMember> &members)
{
    Report key;
    key.forStudent = false;
    const exercise::Heading heading =
        (members.isEmpty() ? exercise::defaultKind() : nearestKind(members.first().code.lab)).heading();
    key.title = QCoreApplication::translate("report::ClassSheets", "Cheia exercitiilor");
    key.theme = heading.title + QStringLiteral(": ") + heading.theme();
    if (!members.isEmpty()) {
        const Code &first = members.first().code;
        key.footnote = seriesText(members.first().series);
        key.blocks << Block{Block::Kind::Text,
                            QCoreApplication::translate("report::ClassSheets",
                                                        "%1 (lucrarea %2, %3 virfuri): aceleasi nume, in aceeasi "
                                                        "ordine, dau din nou aceleasi coduri.")
                                .arg(key.footnote)
                                .arg(first.lab)
                                .arg(first.size),
                            {},
                            {},
                            0};
    }
    for (qsizetype i = 0; i < members.size(); ++i) {
        const ClassMember &member = members[i];
        const classwork::Solution solution = classwork::solutionOf(member.code);
        // Name and code go in through one arg() call, which replaces both places at once: a "%3"
        // inside a name stays as typed and is not taken for the code's place.
        key.blocks << Block{
            Block::Kind::Heading,
            QStringLiteral("%1. %2, %3").arg(i + 1).arg(member.name, classwork::formatCode(member.code)),
            {},
            {},
            0};
        addAnswer(key.blocks, solution);
    }
    return key;
}

// Every sheet is built before writePdf is called, in the order of the members, so the whole class
// is held in memory at once.
void writeSheets(const QList<ClassMember> &members, const QString &fileName)
{
    QList<Report> sheets;
    sheets.reserve(members.size());
    for (const ClassMember &member : members)
        sheets << sheetOf(member);
    writePdf(sheets, fileName);
}

void writeKey(const QList<ClassMember> &members, const QString &fileName)
{
    writePdf(keyOf(members), fileName);
}

} // namespace report
