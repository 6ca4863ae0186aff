/*
 * Builds the spanning tree lab around one algorithm, extractSpanningTree. A run applies it to the
 * typed lists and solve applies it to the exercise's grid, and both trees become text through
 * treeAnswer, so the two answers share one format. The exercise's grid has to be filled before
 * solve, and solve has to precede expectedAnswer and checkAnswer.
 */
#include "kinds/SpanningTreeKind.h"

#include "classwork/Exercise.h"
#include "classwork/Generator.h"
#include "exercise/ExerciseRun.h"
#include "spanning/SpanningSteps.h"

#include <QCoreApplication>

namespace kinds {

exercise::Lab SpanningTreeKind::lab() const
{
    return exercise::Lab::SpanningTree;
}

// The texts keep the contexts they were first translated in.
exercise::Heading SpanningTreeKind::heading() const
{
    return {QCoreApplication::translate("ExerciseFile", "Lucrarea de laborator Nr.%1").arg(number()),
            QCoreApplication::translate("ExerciseFile", "Algoritmul determinarii"),
            QCoreApplication::translate("ExerciseFile", "grafului de acoperire")};
}

exercise::Run SpanningTreeKind::run(const exercise::Input &input) const
{
    exercise::Run run;
    // Only the tree is set; answerOfRun tests for it before reading it.
    run.tree = spanning::extractSpanningTree(input.lists);
    return run;
}

LabKind::Drawing SpanningTreeKind::drawing() const
{
    return Drawing::Graph;
}

classwork::SizeRange SpanningTreeKind::sizes() const
{
    return {4, 12, 8};
}

platform::CellGrid SpanningTreeKind::listsOfCode(const classwork::Code &code) const
{
    return classwork::connectedGraphOfCode(code);
}

void SpanningTreeKind::solve(classwork::Exercise &exercise) const
{
    exercise.tree = spanning::extractSpanningTree(exercise.grid);
}

QString SpanningTreeKind::expectedAnswer(const classwork::Exercise &exercise) const
{
    return spanning::treeAnswer(exercise.tree);
}

adjlist::Verdict SpanningTreeKind::checkAnswer(const classwork::Exercise &exercise, const QString &answer) const
{
    return spanning::checkTree(exercise.tree, answer);
}

QString SpanningTreeKind::statement(const classwork::Exercise &exercise) const
{
    // The vertex count comes from the code, so this text does not depend on solve. In its example,
    // vertex 1 takes in 5 and then 3, and 5 takes in 2, which gives the levels (1) (5 3) (2).
    return QCoreApplication::translate(
               "report::ClassSheets",
               "Graful neorientat de mai jos are %1 virfuri; fiecare muchie este in listele ambelor "
               "capete. Determinati arborele de acoperire pe care il construieste cautarea in largime "
               "pornita din virful 1: scrieti muchiile arborelui in ordinea in care sint adaugate, "
               "apoi, dupa \";\", nivelurile, fiecare nivel intre paranteze, cu virfurile in ordinea in "
               "care intra in nivel (de exemplu: 1-5, 1-3, 5-2; (1) (5 3) (2)).")
        .arg(exercise.code.size);
}

QString SpanningTreeKind::answerOfRun(const exercise::Run &run) const
{
    // A run that holds no tree gives an empty answer.
    return run.tree ? spanning::treeAnswer(*run.tree) : QString();
}

} // namespace kinds
