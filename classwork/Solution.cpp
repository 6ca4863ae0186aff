/*
 * Builds the worked solution of an exercise code and holds a typed answer against it. solutionOf
 * makes the input from the code, then either converts lab 1's incidence matrix or runs the
 * exercise, and the Solution it returns feeds expectedAnswer, checkAnswer and reducedGrid. Lab 1
 * is answered and checked here as adjacency lists; other labs hand their run to their LabKind.
 * listedSuccessors reads the lists both for printing and for checking, so the printed answer and
 * the check follow one rule for where a list ends.
 */
#include "classwork/Solution.h"

#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "platform/Convert.h"
#include "representations/Conversions.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace classwork {

using adjlist::Verdict;
using platform::CellGrid;

// Lab 1: its answer is the adjacency list that its conversions make.
static bool keepsRepresentations(const exercise::LabKind &kind)
{
    return kind.grids() == exercise::LabKind::Grids::Representations;
}

Solution solutionOf(const Code &code)
{
    Solution solution;
    solution.code = code;
    solution.grid = listGridOfCode(code);
    // A code with a problem leaves here with no run and no graph. The dereferences of findKind
    // below rely on this test having turned away a lab without a kind.
    if (!codeProblem(code).isEmpty())
        return solution;
    if (keepsRepresentations(*exercise::findKind(code.lab))) {
        solution.graph = directedGraphOfCode(code);
        solution.incidence = incidenceGrid(solution.graph);
        // The adjacency matrix and the list both come straight from the incidence matrix, not one
        // from the other, so each is the result of a single conversion.
        solution.adjacency = representations::incidenceToAdjacency(solution.incidence, CellGrid()).target;
        solution.list = representations::incidenceToList(solution.incidence, CellGrid()).target;
        return solution;
    }
    exercise::Input input = exercise::initialInput(exercise::findKind(code.lab)->lab());
    input.lists = solution.grid;
    solution.run = exercise::runOf(input);
    return solution;
}

adjlist::ListGrid reducedGrid(const Solution &solution)
{
    // A run without an extraction falls back on an empty trace, so the call works for a solution
    // of any lab.
    return spanning::gridAfter(solution.run.tree.value_or(spanning::Trace()));
}

namespace {

// The successors in lab 1's list grid of vertex v, as the conversions read a
// list: up to the first value of 0 or less, or the n-th cell.
QList<int> listedSuccessors(const CellGrid &list, int v)
{
    QList<int> successors;
    const int n = representations::listVertexCount(list);
    for (int c = 1; c <= n; ++c) {
        const std::optional<int> value = platform::tryStrToInt(list.cell(c, v - 1));
        // An empty cell or one that is no number ends the list just as a 0 does: cells 2, 3, 0, 4
        // give 2 and 3.
        if (!value || *value <= 0)
            break;
        successors << *value;
    }
    return successors;
}

QString setText(QList<int> values)
{
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return texts.join(QStringLiteral(", "));
}

QString countOfLists(qsizetype count)
{
    if (count == 1)
        return QCoreApplication::translate("classwork::Solution", "o lista");
    // Romanian puts "de" before the noun unless the last two digits are 1 to 19: "12 liste" and
    // "101 liste", but "20 de liste" and "100 de liste".
    return count % 100 >= 1 && count % 100 <= 19
               ? QCoreApplication::translate("classwork::Solution", "%1 liste").arg(count)
               : QCoreApplication::translate("classwork::Solution", "%1 de liste").arg(count);
}

// The typed lists of lab 1, one a vertex in order; or the problem.
struct TypedLists {
    QList<QList<int>> lists;
    QString problem;
};

// The lists are separated by ";" or line breaks; a ";" after the n-th list
// adds none.
TypedLists splitLists(const QString &answer, int n)
{
    static const QRegularExpression separator(QStringLiteral("[;\\n]"));
    // A "-" counts as a label's dash only before a blank or the end, so "3 - 1" has the label 3
    // while "3 -1" has none and goes to splitVertices whole.
    static const QRegularExpression label(QStringLiteral("^\\s*(\\d+)\\s*(:|-(?=\\s|$))"));
    QString text = answer;
    // The pair goes first; replacing a lone "\r" before it would turn one line end into two and
    // add an empty list.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList pieces = text.trimmed().split(separator);
    // Only a blank piece past the n-th is dropped. With n = 3, "2 3; 0; 1;" splits into four
    // pieces and loses the last, while "2 3; 0;" keeps its blank third piece as the list of vertex
    // 3.
    if (pieces.size() == n + 1 && pieces.constLast().trimmed().isEmpty())
        pieces.removeLast();
    TypedLists typed;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QString piece = pieces[i];
        const QRegularExpressionMatch match = label.match(piece);
        if (match.hasMatch()) {
            // A label too long for the number type converts to 0, which equals no place, so it is
            // reported as out of order too.
            if (match.captured(1).toLongLong() != i + 1) {
                typed.problem =
                    QCoreApplication::translate("classwork::Solution",
                                                "Lista de pe locul %1 incepe cu \"%2\": scrie listele in ordine, de "
                                                "la 1.")
                        .arg(i + 1)
                        .arg(match.captured(0).trimmed());
                return typed;
            }
            piece = piece.mid(match.capturedEnd());
        }
        const adjlist::TypedList items = adjlist::splitVertices(piece);
        if (!items.problem.isEmpty()) {
            typed.problem = items.problem;
            return typed;
        }
        QList<int> successors;
        for (const QString &item : items.items) {
            // The dereference relies on splitVertices reporting a problem for an item that is not
            // a number.
            const int value = *platform::tryStrToInt(item);
            if (value <= 0)
                break;
            successors << value;
        }
        typed.lists << successors;
    }
    return typed;
}

Verdict checkLists(const Solution &solution, const QString &answer)
{
    const int n = solution.graph.n;
    if (answer.trimmed().isEmpty())
        return {false,
                QCoreApplication::translate("classwork::Solution",
                                            "Scrie lista de adiacenta, o lista de fiecare virf: 1: 2 3; 2: 0; 3: 1.")};
    const TypedLists typed = splitLists(answer, n);
    if (!typed.problem.isEmpty())
        return {false, typed.problem};
    // The count must agree before the loop, which indexes the typed lists by vertex.
    if (typed.lists.size() != n)
        return {false, QCoreApplication::translate("classwork::Solution", "Ai scris %1, dar graful are %2 virfuri.")
                           .arg(countOfLists(typed.lists.size()))
                           .arg(n)};
    for (int v = 1; v <= n; ++v) {
        QList<int> expected = listedSuccessors(solution.list, v);
        QList<int> given = typed.lists[v - 1];
        // set_difference needs sorted ranges and counts repeats, so both sides are sorted and
        // stripped of duplicates: a typed "3 2 2" becomes 2, 3 and matches a list of 2 and 3,
        // where the second 2 would otherwise be named as extra.
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        std::sort(given.begin(), given.end());
        given.erase(std::unique(given.begin(), given.end()), given.end());
        QList<int> missing, extra;
        std::set_difference(expected.begin(), expected.end(), given.begin(), given.end(), std::back_inserter(missing));
        std::set_difference(given.begin(), given.end(), expected.begin(), expected.end(), std::back_inserter(extra));
        if (missing.isEmpty() && extra.isEmpty())
            continue;
        QStringList parts;
        if (!missing.isEmpty())
            parts << (missing.size() == 1 ? QCoreApplication::translate("classwork::Solution", "lipseste %1")
                                          : QCoreApplication::translate("classwork::Solution", "lipsesc %1"))
                         .arg(setText(missing));
        if (!extra.isEmpty())
            parts << (extra.size() == 1 ? QCoreApplication::translate("classwork::Solution", "%1 este in plus")
                                        : QCoreApplication::translate("classwork::Solution", "%1 sint in plus"))
                         .arg(setText(extra));
        // The first differing list ends the check; its index from 0 goes along with the message,
        // which names the vertex from 1.
        return {false,
                QCoreApplication::translate("classwork::Solution", "Lista lui %1: %2.")
                    .arg(v)
                    .arg(parts.join(QStringLiteral("; "))),
                v - 1};
    }
    return {true, adjlist::correctMessage()};
}

} // namespace

// An empty list is written as "0", which splitLists reads back as a list that ends at once.
QString listAnswer(const CellGrid &list)
{
    QStringList lists;
    const int n = representations::listVertexCount(list);
    for (int v = 1; v <= n; ++v) {
        const QList<int> successors = listedSuccessors(list, v);
        lists << QStringLiteral("%1: %2").arg(v).arg(
            successors.isEmpty() ? QStringLiteral("0") : adjlist::numberTexts(successors).join(u' '));
    }
    return lists.join(QStringLiteral("; "));
}

QString expectedAnswer(const Solution &solution)
{
    const exercise::LabKind *kind = exercise::findKind(solution.code.lab);
    if (!kind)
        return {};
    return keepsRepresentations(*kind) ? listAnswer(solution.list) : kind->answerOf(solution.run);
}

Verdict checkAnswer(const Solution &solution, const QString &answer)
{
    // This comes before the lookup of the kind, which is dereferenced without a test; the code's
    // problem itself becomes the verdict's message.
    if (!codeProblem(solution.code).isEmpty())
        return {false, codeProblem(solution.code)};
    const exercise::LabKind &kind = *exercise::findKind(solution.code.lab);
    return keepsRepresentations(kind) ? checkLists(solution, answer) : kind.check(solution.run, answer);
}

} // namespace classwork
