/*
 * Turns an exercise code into a filled lab input, and a saved exercise file into the answer it
 * gives to its code. One way, inputOfCode writes the code's generated graph into the lab's initial
 * input. The other way, savedAnswer reads the file's bytes into an input, finds the code in the
 * file or in its name, and has answerOfInput run the input. Its checks are ordered: the first
 * problem met is the one reported, and ends the work.
 */
#include "classwork/CodeInput.h"

#include "classwork/Solution.h"
#include "exercise/ExerciseFile.h"
#include "exercise/ExerciseRun.h"
#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "platform/Convert.h"
#include "representations/Conversions.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace classwork {

using exercise::Input;
using exercise::Method;
using platform::CellGrid;

// Lab 1: its input is the three representations, its answer the adjacency
// list that its conversions make.
static bool keepsRepresentations(const exercise::LabKind &kind)
{
    return kind.grids() == exercise::LabKind::Grids::Representations;
}

exercise::Input inputOfCode(const Code &code)
{
    // Has to come first: the pointer from findKind is dereferenced below, and a lab outside 1 to 4
    // is refused here.
    if (!codeProblem(code).isEmpty())
        return exercise::Input();
    const exercise::LabKind &kind = *exercise::findKind(code.lab);
    Input input = exercise::initialInput(kind.lab());
    input.entered = true;
    input.code = formatCode(code);
    if (keepsRepresentations(kind)) {
        const DirectedGraph graph = directedGraphOfCode(code);
        exercise::Representations &r = input.representations;
        r.vertices = QString::number(graph.n);
        r.arcs = QString::number(graph.m);
        // answerOfInput picks the grid to convert by this method, so it has to name the grid
        // filled here.
        r.method = Method::Incidence;
        r.shown = Method::Incidence;
        r.incidence = incidenceGrid(graph);
        return input;
    }
    input.lists = listGridOfCode(code);
    // Column 0 takes the row numbers over the grid's whole height, not just for the graph's
    // vertices: row 0 reads 1.
    for (int row = 0; row < input.lists.rowCount(); ++row)
        input.lists.setCell(0, row, platform::IntToStr(row + 1));
    return input;
}

QString answerOfInput(const exercise::Input &input)
{
    // Nothing entered answers nothing, not the walk of an empty grid.
    if (!input.entered)
        return {};
    const exercise::LabKind &kind = exercise::kindOf(input.lab);
    if (!keepsRepresentations(kind))
        return kind.answerOf(kind.run(input));
    const exercise::Representations &r = input.representations;
    const CellGrid &grid = r.grid(r.method);
    if (r.method == Method::List)
        return listAnswer(grid);
    CellGrid list;
    // The list grid is set up for as many vertices as the matrix has before a conversion gets it;
    // the result is then read from the conversion's target.
    representations::setUpListGrid(list, representations::matrixVertexCount(grid));
    const representations::Conversion conversion = r.method == Method::Incidence
                                                       ? representations::incidenceToList(grid, list)
                                                       : representations::adjacencyToList(grid, list);
    return listAnswer(conversion.target);
}

namespace {

// The words of the text shaped like a code: "L", the lab, a dash or none,
// five characters, as a word of its own.
QStringList codeShapedWords(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("(?<![A-Za-z0-9])[Ll][1-4]-?[A-Za-z0-9]{5}(?![A-Za-z0-9])"));
    QStringList words;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext())
        words << it.next().captured(0);
    return words;
}

} // namespace

QString codeInText(const QString &text)
{
    // A word that only looks like a code is passed over and the next one tried. Writing the code
    // anew gives one spelling: "l27q4kd" comes back as "L2-7Q4KD".
    for (const QString &word : codeShapedWords(text)) {
        const CodeReading reading = readCode(word);
        if (reading.ok())
            return formatCode(reading.code);
    }
    return {};
}

QString codeProblemInText(const QString &text)
{
    const QStringList words = codeShapedWords(text);
    // One readable code anywhere in the text silences the complaint about the others.
    if (words.isEmpty() || !codeInText(text).isEmpty())
        return {};
    return readCode(words.first()).problem;
}

SavedAnswer savedAnswer(const QString &fileName, const QByteArray &bytes)
{
    SavedAnswer saved;
    QString name = fileName.section(u'/', -1);
    if (name.endsWith(QStringLiteral(".tervalo"), Qt::CaseInsensitive))
        name.chop(8);
    saved.submission.name = name;
    if (bytes.size() > exercise::kMaxFileBytes) {
        saved.problem = QCoreApplication::translate("classwork::CodeInput", "Fisierul are peste %1 KB.")
                            .arg(exercise::kMaxFileBytes / 1024);
        return saved;
    }
    if (!exercise::isExerciseFile(bytes)) {
        saved.problem = QCoreApplication::translate("classwork::CodeInput", "Nu este un exercitiu salvat de Tervalo.");
        return saved;
    }
    const exercise::ReadResult read = exercise::readExercise(bytes);
    if (!read.input) {
        saved.problem = read.error;
        return saved;
    }
    // The file's own code wins over one in its name. It has not gone through readCode yet, which
    // is why both verdicts below ask reading.ok() first.
    const QString code = read.input->code.isEmpty() ? codeInText(name) : read.input->code;
    if (code.isEmpty()) {
        const QString mistyped = codeProblemInText(name);
        saved.problem =
            mistyped.isEmpty()
                ? QCoreApplication::translate("classwork::CodeInput", "Fisierul nu are cod de exercitiu, nici in nume.")
                : QCoreApplication::translate("classwork::CodeInput",
                                              "Codul din numele fisierului nu se poate citi: %1")
                      .arg(mistyped);
        return saved;
    }
    saved.submission.code = code;
    saved.submission.answer = answerOfInput(*read.input);
    // Checked against its code, the answer of another lab's file or of a
    // graph never entered would name a position; the cause is this.
    const CodeReading reading = readCode(code);
    // The lab is compared first: a file of another lab is reported as such even when its graph was
    // not entered either.
    if (reading.ok() && reading.code.lab != int(read.input->lab))
        saved.verdict = QCoreApplication::translate("classwork::CodeInput",
                                                    "Fisierul este al lucrarii %1, dar codul %2 este al lucrarii %3.")
                            .arg(int(read.input->lab))
                            .arg(formatCode(reading.code))
                            .arg(reading.code.lab);
    else if (reading.ok() && !read.input->entered)
        saved.verdict = QCoreApplication::translate(
            "classwork::CodeInput", "Graful nu a fost introdus (\"Introducere date\"): fisierul nu are raspuns.");
    return saved;
}

} // namespace classwork
