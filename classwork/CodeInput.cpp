#include "classwork/CodeInput.h"

#include "classwork/Exercise.h"
#include "exercise/ExerciseFile.h"
#include "exercise/ExerciseRun.h"
#include "platform/convert.h"
#include "representations/Conversions.h"
#include "spanning/SpanningSteps.h"

#include <QRegularExpression>

namespace classwork {

using exercise::Input;
using exercise::Lab;
using exercise::Method;
using platform::CellGrid;

exercise::Input inputOfCode(const Code &code)
{
    if (!codeProblem(code).isEmpty())
        return exercise::initialInput(Lab::DepthFirst);
    Input input = exercise::initialInput(Lab(code.lab));
    input.entered = true;
    input.code = formatCode(code);
    if (code.lab == 1) {
        const DirectedGraph graph = directedExercise(code);
        exercise::Representations &r = input.representations;
        r.vertices = QString::number(graph.n);
        r.arcs = QString::number(graph.m);
        r.method = Method::Incidence;
        r.shown = Method::Incidence;
        r.incidence = incidenceGrid(graph);
        return input;
    }
    input.lists = listExercise(code);
    for (int row = 0; row < input.lists.rowCount(); ++row)
        input.lists.setCell(0, row, platform::IntToStr(row + 1));
    return input;
}

QString answerOfInput(const exercise::Input &input)
{
    // Nothing entered answers nothing, not the walk of an empty grid.
    if (!input.entered)
        return {};
    if (input.lab == Lab::Representations) {
        const exercise::Representations &r = input.representations;
        const CellGrid &grid = r.grid(r.method);
        if (r.method == Method::List)
            return listAnswer(grid);
        CellGrid list;
        representations::setUpListGrid(list, representations::matrixVertexCount(grid));
        const representations::Conversion conversion = r.method == Method::Incidence
                                                           ? representations::incidenceToList(grid, list)
                                                           : representations::adjacencyToList(grid, list);
        return listAnswer(conversion.target);
    }
    const exercise::Run run = exercise::runOf(input);
    if (run.walk)
        return run.walk->order.join(u' ');
    return run.tree ? spanning::treeAnswer(*run.tree) : QString();
}

QString codeInText(const QString &text)
{
    // A code is its own word: "L", the lab, a dash or none, five characters.
    static const QRegularExpression pattern(QStringLiteral("(?<![A-Za-z0-9])[Ll][1-4]-?[A-Za-z0-9]{5}(?![A-Za-z0-9])"));
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const CodeReading reading = readCode(it.next().captured(0));
        if (reading.ok())
            return formatCode(reading.code);
    }
    return {};
}

SavedAnswer savedAnswer(const QString &fileName, const QByteArray &bytes)
{
    SavedAnswer saved;
    QString name = fileName.section(u'/', -1);
    if (name.endsWith(QStringLiteral(".tervalo"), Qt::CaseInsensitive))
        name.chop(8);
    saved.submission.name = name;
    if (bytes.size() > exercise::kMaxFileBytes) {
        saved.problem = QStringLiteral("Fisierul are peste %1 KB.").arg(exercise::kMaxFileBytes / 1024);
        return saved;
    }
    if (!exercise::isExerciseFile(bytes)) {
        saved.problem = QStringLiteral("Nu este un exercitiu salvat de Tervalo.");
        return saved;
    }
    const exercise::ReadResult read = exercise::readExercise(bytes);
    if (!read.input) {
        saved.problem = read.error;
        return saved;
    }
    const QString code = read.input->code.isEmpty() ? codeInText(name) : read.input->code;
    if (code.isEmpty()) {
        saved.problem = QStringLiteral("Fisierul nu are cod de exercitiu, nici in nume.");
        return saved;
    }
    saved.submission.code = code;
    // A file of another lab than its code's is checked against the code: the
    // verdict says where its answer differs.
    saved.submission.answer = answerOfInput(*read.input);
    return saved;
}

} // namespace classwork
