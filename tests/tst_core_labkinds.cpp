// The registry of the labs' kinds, on the core alone: it lists every lab once,
// in order, and each kind answers for its own lab wherever the program asks
// it (codes, runs, answers, the file's section).
#include "classwork/CodeInput.h"
#include "classwork/Solution.h"
#include "exercise/ExerciseFile.h"
#include "exercise/ExerciseRun.h"
#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "traversal/TraversalSteps.h"

#include <QTest>

using exercise::LabKind;

class TestCoreLabKinds : public QObject {
    Q_OBJECT
private slots:
    void registryListsTheLabsInOrder();
    void numbersOutsideTheRegistry_data();
    void numbersOutsideTheRegistry();
    void kindsAnswerForTheirLab_data();
    void kindsAnswerForTheirLab();
    void numbersListedInMessages_data();
    void numbersListedInMessages();
    void messagesListTheRegistrysLabs();
};

void TestCoreLabKinds::registryListsTheLabsInOrder()
{
    const QList<const LabKind *> &all = exercise::labKinds();
    QCOMPARE(all.size(), 4);
    for (qsizetype i = 0; i < all.size(); ++i) {
        const LabKind *kind = all[i];
        QVERIFY2(kind, qPrintable(QString::number(i)));
        QCOMPARE(kind->number(), int(i) + 1);
        QCOMPARE(exercise::findKind(kind->number()), kind);
        QCOMPARE(&exercise::kindOf(kind->lab()), kind);
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY2(all[j] != kind, qPrintable(QStringLiteral("kinds %1 and %2 are one").arg(j).arg(i)));
    }
    // A fresh input, and a list file given to the steps command, are of a
    // lab with steps.
    QVERIFY(all.contains(&exercise::defaultKind()));
    QVERIFY(exercise::defaultKind().hasSteps());
    QCOMPARE(exercise::Input().lab, exercise::defaultKind().lab());
}

void TestCoreLabKinds::numbersOutsideTheRegistry_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("zero") << 0;
    QTest::newRow("past the last") << int(exercise::labKinds().size()) + 1;
    QTest::newRow("negative") << -1;
    QTest::newRow("large") << 256 + 2;
}

void TestCoreLabKinds::numbersOutsideTheRegistry()
{
    QFETCH(int, number);
    QVERIFY(!exercise::findKind(number));
    QCOMPARE(classwork::sizeRange(number).max, 0);
    QVERIFY(!classwork::codeProblem(classwork::Code{number, 5, 0}).isEmpty());
}

void TestCoreLabKinds::kindsAnswerForTheirLab_data()
{
    QTest::addColumn<int>("number");
    for (const LabKind *kind : exercise::labKinds())
        QTest::addRow("lab %d", kind->number()) << kind->number();
}

void TestCoreLabKinds::kindsAnswerForTheirLab()
{
    QFETCH(int, number);
    const LabKind &kind = *exercise::findKind(number);

    // Its heading, and the sizes of its codes.
    QVERIFY2(kind.heading().title.endsWith(QStringLiteral("Nr.%1").arg(number)), qPrintable(kind.heading().title));
    QCOMPARE(exercise::headingOf(kind.lab()).theme(), kind.heading().theme());
    const classwork::SizeRange sizes = kind.sizes();
    QVERIFY(sizes.min >= 1 && sizes.min <= sizes.preset && sizes.preset <= sizes.max);
    QCOMPARE(classwork::sizeRange(number).preset, sizes.preset);

    // A code of the lab gives an input of the lab, whose own run answers
    // what the key says, and that answer passes the check.
    for (quint32 seed : {0u, 17u, classwork::kSeedCount - 1}) {
        const classwork::Code code{number, sizes.preset, seed};
        const exercise::Input input = classwork::inputOfCode(code);
        QCOMPARE(input.lab, kind.lab());
        QVERIFY(input.entered);
        const classwork::Solution exercise = classwork::solutionOf(code);
        const QString expected = classwork::expectedAnswer(exercise);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(classwork::answerOfInput(input), expected);
        QVERIFY2(classwork::checkAnswer(exercise, expected).correct, qPrintable(expected));
        QVERIFY(!classwork::checkAnswer(exercise, QString()).correct);
        QVERIFY(kind.statement(code.size, exercise.graph.m).contains(QString::number(code.size)));
        // A directed graph for the lab that works on one, the list grid for the others.
        QCOMPARE(classwork::directedGraphOfCode(code).n > 0, kind.graph() == LabKind::Graph::Directed);
        QCOMPARE(classwork::listGridOfCode(code).cell(1, 0).isEmpty(), kind.graph() == LabKind::Graph::Directed);

        // Its run: steps for a lab that has them, the walk's frames for a walk.
        const exercise::Run run = exercise::runOf(input);
        QCOMPARE(!run.isEmpty(), kind.hasSteps());
        QCOMPARE(run.walk.has_value(), kind.walk().has_value());
        if (!run.isEmpty())
            QCOMPARE(kind.answerOf(run), expected);

        // Its file section, read back as the same input.
        const QByteArray file = exercise::writeExercise(input);
        QCOMPARE(file.contains("\nvirfuri "), kind.grids() == LabKind::Grids::Representations);
        const exercise::ReadResult read = exercise::readExercise(file);
        QVERIFY2(read.input, qPrintable(read.error));
        QCOMPARE(read.input->lab, kind.lab());
        QVERIFY(*read.input == input);
    }
}

// The words of a message that lists labs: every one, or any one of them.
void TestCoreLabKinds::numbersListedInMessages_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("one");
    QTest::newRow("none") << QList<int>{} << QString() << QString();
    QTest::newRow("one lab") << QList<int>{3} << "3"
                             << "3";
    QTest::newRow("two labs") << QList<int>{2, 3} << "2 si 3"
                              << "2 sau 3";
    QTest::newRow("the labs with steps") << QList<int>{2, 3, 4} << "2, 3 si 4"
                                         << "2, 3 sau 4";
    QTest::newRow("a fifth lab") << QList<int>{1, 2, 3, 4, 5} << "1, 2, 3, 4 si 5"
                                 << "1, 2, 3, 4 sau 5";
}

void TestCoreLabKinds::numbersListedInMessages()
{
    QFETCH(QList<int>, numbers);
    QFETCH(QString, all);
    QFETCH(QString, one);
    QCOMPARE(exercise::allOf(numbers), all);
    QCOMPARE(exercise::oneOf(numbers), one);
}

// The numbers are the registry's: a lab without steps is left out of the
// steps' list.
void TestCoreLabKinds::messagesListTheRegistrysLabs()
{
    QList<int> every, withSteps;
    for (const LabKind *kind : exercise::labKinds()) {
        every << kind->number();
        if (kind->hasSteps())
            withSteps << kind->number();
    }
    QCOMPARE(exercise::labNumbers(), every);
    QCOMPARE(exercise::numbersWithSteps(), withSteps);
    QCOMPARE(exercise::allOf(exercise::labNumbers()), QStringLiteral("1, 2, 3 si 4"));
    QCOMPARE(exercise::oneOf(exercise::numbersWithSteps()), QStringLiteral("2, 3 sau 4"));
}

QTEST_GUILESS_MAIN(TestCoreLabKinds)
#include "tst_core_labkinds.moc"
