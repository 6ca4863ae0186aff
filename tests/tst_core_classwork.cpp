// A whole class on the core alone: exercise codes read and written, the
// graph each code stands for (pinned, and checked over many random codes),
// the expected answers, and checking a class's CSV with the same checks as
// the "Verificare" box.
#include "GraphText.h"
#include "classwork/ClassCheck.h"
#include "classwork/CodeInput.h"
#include "classwork/Random.h"
#include "classwork/Solution.h"
#include "exercise/ExerciseFile.h"
#include "representations/Conversions.h"
#include "spanning/SpanningSteps.h"
#include "support/RandomGrids.h"
#include "traversal/TraversalSteps.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <numeric>

using namespace classwork;

// QTest::addColumn and QFETCH take only types known to the meta-type system, so this must stand at
// namespace scope before answersOfInputs_data uses exercise::Input as a column type.
Q_DECLARE_METATYPE(exercise::Input)

class TestCoreClasswork : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs the private slots as tests, and a slot named x_data is run first to fill the
    // table for slot x. Renaming a test without its data slot would leave its QFETCH calls without
    // columns.
    void randomNumbers();
    void codeRoundTrip();
    void codeForms_data();
    void codeForms();
    void badCodes_data();
    void badCodes();
    void mistypedCodesRefused();
    void codeProblems_data();
    void codeProblems();
    void pinnedGraphs_data();
    void pinnedGraphs();
    void generatedGraphsKeepPromises();
    void lab1Answers_data();
    void lab1Answers();
    void lab4Answers_data();
    void lab4Answers();
    void answersUseTheBoxChecks();
    void readCsv_data();
    void readCsv();
    void csvFields_data();
    void csvFields();
    void visibleTexts_data();
    void visibleTexts();
    void checkClass();
    void semicolonSeparatedClass_data();
    void semicolonSeparatedClass();
    void checkSubmissionsWithoutFile();
    void inputOfCodes();
    void answersOfInputs_data();
    void answersOfInputs();
    void codesInText_data();
    void codesInText();
    void savedFiles_data();
    void savedFiles();
};

// ---- random numbers ------------------------------------------------------

// The stream and its mapping are fixed by hand: SplitMix64's published first
// outputs for seed 0, and bounded draws worked out apart from this code.
void TestCoreClasswork::randomNumbers()
{
    Random zero(0);
    QCOMPARE(zero.next(), 0xE220A8397B1DCDAFULL);
    QCOMPARE(zero.next(), 0x6E789E6AA1B965F4ULL);
    QCOMPARE(zero.next(), 0x06C45D188009454FULL);

    // below(b) is the high word of next32() * b (no redraw is needed here).
    Random draws(42);
    // Two generators start from the same seed, so the eight bounded draws can be worked out again
    // from the raw stream. The upper half of a 64-bit output is scaled to the bound: an upper half
    // of 0x80000000 times 10, shifted right by 32, gives 5.
    QList<quint32> got;
    for (int i = 0; i < 8; ++i)
        got << draws.below(10);
    Random raw(42);
    QList<quint32> expected;
    for (int i = 0; i < 8; ++i)
        expected << quint32((quint64(quint32(raw.next() >> 32)) * 10) >> 32);
    QCOMPARE(got, expected);

    Random bounded(7);
    // The bounds run from 1, where 0 is the sole legal result, to the largest 32-bit value.
    // 0x80000001 sits just above half of 2^32, where the remainder of 2^32 by the bound is
    // 0x7FFFFFFF, close to half of the possible words.
    for (quint32 bound : {1U, 2U, 3U, 31U, 1000U, 0x80000001U, 0xFFFFFFFFU})
        for (int i = 0; i < 200; ++i)
            QVERIFY2(bounded.below(bound) < bound, qPrintable(QString::number(bound)));
    // A bound of 0 has no number below it, and the agreed result is 0.
    QCOMPARE(bounded.below(0), 0U);
    for (int i = 0; i < 200; ++i) {
        const int v = bounded.between(-3, 4);
        QVERIFY(v >= -3 && v <= 4);
    }
    // Both ends of between belong to the range, so equal ends leave one value. Ends given the
    // wrong way round give the first argument back.
    QCOMPARE(bounded.between(5, 5), 5);
    QCOMPARE(bounded.between(5, 2), 5);

    // Every item stays, and some order changes.
    Random mixer(3);
    QList<int> items(20);
    std::iota(items.begin(), items.end(), 0);
    QList<int> shuffled = items;
    mixer.shuffle(shuffled);
    // The seed is fixed, so this comparison gives the same result on each run and cannot fail by a
    // chance shuffle that leaves the list as it was.
    QVERIFY(shuffled != items);
    // Sorting the shuffled copy must restore 0 to 19. That shows the shuffle neither lost nor
    // doubled an item.
    std::sort(shuffled.begin(), shuffled.end());
    QCOMPARE(shuffled, items);
}

// ---- codes -----------------------------------------------------------------

// Every seed of one lab and size, and the ends of every range: written, the
// code reads back as itself, in eight characters of the alphabet, and no two
// codes are written alike.
void TestCoreClasswork::codeRoundTrip()
{
    // The set is shared by the calls of the lambda below, so texts are compared across labs and
    // sizes as well as within one seed run. It also means that a code may be passed in just once:
    // a second pass would be reported as a clash.
    QSet<QString> seen;
    const auto roundTrip = [&](const Code &code) {
        const QString text = formatCode(code);
        const QString context =
            QStringLiteral("lab %1, size %2, seed %3: %4").arg(code.lab).arg(code.size).arg(code.seed).arg(text);
        // Eight characters are the letter L, the lab's digit, the dash and a body of five.
        QVERIFY2(text.size() == 8 && text.startsWith(QStringLiteral("L%1-").arg(code.lab)), qPrintable(context));
        // The first three characters are skipped because L and the dash are not in the alphabet,
        // and neither is the digit 1 of lab 1.
        for (QChar ch : QStringView(text).mid(3))
            QVERIFY2(codeAlphabet().contains(ch), qPrintable(context));
        const CodeReading reading = readCode(text);
        QVERIFY2(reading.ok(), qPrintable(context + u' ' + reading.problem));
        QVERIFY2(reading.code == code, qPrintable(context));
        QVERIFY2(!seen.contains(text), qPrintable(context));
        seen.insert(text);
    };
    const SizeRange two = sizeRange(2);
    // With 28860 seeds, the count that codeProblems_data pins, this loop alone writes and reads
    // 28860 codes. The other sizes get five seeds each to keep the test short.
    for (quint32 seed = 0; seed < kSeedCount; ++seed)
        roundTrip(Code{2, two.preset, seed});
    for (int lab = kFirstLab; lab <= kLastLab; ++lab) {
        const SizeRange range = sizeRange(lab);
        // Lab 2 at its preset size is left out here because the loop above has already put those
        // codes in the set. By the ranges in codeProblems_data there are 8 + 13 + 13 + 9 = 43
        // pairs of lab and size; without that one, 42 pairs times five seeds add 210 codes.
        for (int size = range.min; size <= range.max; ++size)
            for (quint32 seed : {0U, 1U, 2U, 999U, kSeedCount - 1})
                if (!(lab == 2 && size == range.preset))
                    roundTrip(Code{lab, size, seed});
    }
    // The eight digits 2 to 9 and the 26 letters without I, L and O make 8 + 23 = 31 characters.
    QVERIFY(codeAlphabet().size() == 31);
    for (QChar confusable : QStringLiteral("01OIL"))
        QVERIFY(!codeAlphabet().contains(confusable));
}

// The rows differ in case, blanks and the dash, and codeForms expects one and the same Code from
// each of them.
void TestCoreClasswork::codeForms_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("as written") << "L2-YEUA4";
    QTest::newRow("small letters") << "l2-yeua4";
    QTest::newRow("blanks around") << "  L2-YEUA4 \t";
    QTest::newRow("no dash") << "L2YEUA4";
    QTest::newRow("blank for the dash") << "L2 YEUA4";
    QTest::newRow("blanks inside") << "L2 - YE UA4";
}

// The ways a student may type a code all read as the same code.
void TestCoreClasswork::codeForms()
{
    QFETCH(QString, typed);
    const CodeReading reading = readCode(typed);
    QVERIFY2(reading.ok(), qPrintable(reading.problem));
    // The braces hold lab, size and seed. The parentheses around them are needed because the
    // preprocessor would otherwise split the macro's arguments at the commas inside the braces.
    QCOMPARE(reading.code, (Code{2, 10, 1}));
    QCOMPARE(formatCode(reading.code), QStringLiteral("L2-YEUA4"));
}

// The rows also fix which fault is named when a text has more than one: shape and lab number come
// before the length of the body, and the length comes before the alphabet. The check over the
// whole code speaks last, when the characters by themselves are acceptable.
void TestCoreClasswork::badCodes_data()
{
    const QString shape = QStringLiteral("un cod are forma L, numarul lucrarii, o liniuta si 5 caractere, de exemplu "
                                         "L2-PX5UF.");
    const QString alphabet =
        QStringLiteral(" nu apare in coduri: ele folosesc cifrele 2-9 si literele fara I, L si O.");
    const QString wrong = QStringLiteral(" nu exista: un caracter este gresit sau doua sint inversate.");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");
    QTest::newRow("empty") << ""
                           << "Scrie codul exercitiului, de exemplu L2-PX5UF.";
    QTest::newRow("blanks only") << "   "
                                 << "Scrie codul exercitiului, de exemplu L2-PX5UF.";
    QTest::newRow("no L") << "X2-YEUA4"
                          << "\"X2-YEUA4\" nu este un cod: " + shape;
    // The blanks around the letter are gone from the quoted text, so the message shows the trimmed
    // input.
    QTest::newRow("L alone") << " L "
                             << "\"L\" nu este un cod: " + shape;
    QTest::newRow("no lab digit") << "LA-YEUA4"
                                  << "\"LA-YEUA4\" nu este un cod: " + shape;
    QTest::newRow("lab 0") << "L0-YEUA4"
                           << "Codul incepe cu L0, dar lucrarile sint 1, 2, 3 si 4.";
    QTest::newRow("lab 5") << "L5-YEUA4"
                           << "Codul incepe cu L5, dar lucrarile sint 1, 2, 3 si 4.";
    QTest::newRow("nothing after the lab") << "L2-"
                                           << "Dupa L2- urmeaza 5 caractere, nu 0.";
    QTest::newRow("one short") << "L2-YEUA"
                               << "Dupa L2- urmeaza 5 caractere, nu 4.";
    QTest::newRow("one long") << "L2-YEUA44"
                              << "Dupa L2- urmeaza 5 caractere, nu 6.";
    // One dash after the lab's digit is taken as the separator and a second one counts as part of
    // the body, so -YEUA4 has six characters. The dash is not in the alphabet either, yet the
    // length is what gets reported.
    QTest::newRow("two dashes") << "L2--YEUA4"
                                << "Dupa L2- urmeaza 5 caractere, nu 6.";
    QTest::newRow("zero for O") << "L2-YEU04"
                                << "Caracterul \"0\"" + alphabet;
    QTest::newRow("letter O") << "L2-YEUO4"
                              << "Caracterul \"O\"" + alphabet;
    QTest::newRow("one") << "L2-1EUA4"
                         << "Caracterul \"1\"" + alphabet;
    // The character is quoted as the student typed it, in small form, although letters are read
    // without regard to case.
    QTest::newRow("small l") << "L2-YEUAl"
                             << "Caracterul \"l\"" + alphabet;
    QTest::newRow("letter I") << "L2-YEIA4"
                              << "Caracterul \"I\"" + alphabet;
    QTest::newRow("punctuation") << "L2-YE.A4"
                                 << "Caracterul \".\"" + alphabet;
    // A test for letters in general would let this one through; membership of the alphabet is what
    // counts. The literal is converted from UTF-8, so the source file has to stay in that
    // encoding.
    QTest::newRow("letter with a mark") << "L2-YEŞA4"
                                        << "Caracterul \"Ş\"" + alphabet;
    QTest::newRow("last character changed") << "L2-YEUA5"
                                            << "Codul L2-YEUA5" + wrong;
    QTest::newRow("neighbours swapped") << "L2-YUEA4"
                                        << "Codul L2-YUEA4" + wrong;
    // The body YEUA4 is right after L2, so the check must cover the lab's digit as well as the
    // five characters. Otherwise a wrong digit would quietly lead to another lab's exercise.
    QTest::newRow("another lab's body") << "L3-YEUA4"
                                        << "Codul L3-YEUA4" + wrong;
    // Unlike a single foreign character, a whole code that fails the check is shown in its written
    // form, with capitals.
    QTest::newRow("shown in capitals") << "l2-yeua5"
                                       << "Codul L2-YEUA5" + wrong;
    // QString::arg would take these markers for its own places if the typed text were put into the
    // message before the later arguments. The row makes sure that they come out untouched.
    QTest::newRow("percent signs kept") << "%1%2"
                                        << "\"%1%2\" nu este un cod: " + shape;
}

void TestCoreClasswork::badCodes()
{
    QFETCH(QString, typed);
    QFETCH(QString, problem);
    const CodeReading reading = readCode(typed);
    QVERIFY(!reading.ok());
    QCOMPARE(reading.problem, problem);
    // A refused text leaves the default Code, so nothing half decoded can be used by a caller that
    // forgets to ask ok().
    QCOMPARE(reading.code, Code{});
}

// A mistyped code says so instead of giving another graph: every code made
// from a valid one by changing one character (the lab's digit too), or by
// swapping two neighbours that differ, is refused.
void TestCoreClasswork::mistypedCodesRefused()
{
    // The fixed seed makes the same 40 codes come up on each run, so a failure can be repeated
    // without printing the seed.
    QRandomGenerator rng(24);
    for (int i = 0; i < 40; ++i) {
        const int lab = 1 + int(rng.bounded(4));
        const SizeRange range = sizeRange(lab);
        // The + 1 makes the largest size reachable: for lab 2, 4 + bounded(13) gives 4 to 16.
        // Inside braces the arguments are evaluated from left to right, so the size is drawn
        // before the seed whatever the compiler.
        const Code code{lab, range.min + int(rng.bounded(quint32(range.max - range.min + 1))), rng.bounded(kSeedCount)};
        const QString text = formatCode(code);
        for (int pos = 3; pos < text.size(); ++pos) {
            // Each of the five body positions is tried with the 30 other characters of the
            // alphabet, which makes 150 altered texts for one code.
            for (QChar ch : codeAlphabet()) {
                if (ch == text[pos])
                    continue;
                QString typo = text;
                typo[pos] = ch;
                QVERIFY2(!readCode(typo).ok(), qPrintable(text + QStringLiteral(" -> ") + typo));
            }
            // The last position has no right neighbour to swap with. Two equal neighbours are
            // skipped because swapping them gives the valid code back.
            if (pos + 1 < text.size() && text[pos] != text[pos + 1]) {
                QString swapped = text;
                std::swap(swapped[pos], swapped[pos + 1]);
                QVERIFY2(!readCode(swapped).ok(), qPrintable(text + QStringLiteral(" -> ") + swapped));
            }
        }
        // The lab's own digit is tried too, and there the text must still read. The comparison
        // with (other == lab) therefore checks one acceptance and three refusals.
        for (int other = kFirstLab; other <= kLastLab; ++other) {
            QString moved = text;
            moved[1] = QChar(u'0' + other);
            QVERIFY2(readCode(moved).ok() == (other == lab), qPrintable(text + QStringLiteral(" -> ") + moved));
        }
    }
}

// An empty problem marks a code that can be written; codeProblems uses it to decide how far to go
// with a row.
void TestCoreClasswork::codeProblems_data()
{
    QTest::addColumn<Code>("code");
    QTest::addColumn<QString>("problem");
    QTest::newRow("lab 1 smallest") << Code{1, 3, 0} << "";
    QTest::newRow("lab 1 largest") << Code{1, 10, kSeedCount - 1} << "";
    QTest::newRow("lab 0") << Code{0, 8, 0} << "Lucrarea 0 nu exista: lucrarile sint 1, 2, 3 si 4.";
    QTest::newRow("lab 5") << Code{5, 8, 0} << "Lucrarea 5 nu exista: lucrarile sint 1, 2, 3 si 4.";
    QTest::newRow("lab 1, 11 vertices") << Code{1, 11, 0} << "La lucrarea 1 graful are intre 3 si 10 virfuri, nu 11.";
    QTest::newRow("lab 2, 3 vertices") << Code{2, 3, 0} << "La lucrarea 2 graful are intre 4 si 16 virfuri, nu 3.";
    QTest::newRow("lab 3, 17 vertices") << Code{3, 17, 0} << "La lucrarea 3 graful are intre 4 si 16 virfuri, nu 17.";
    QTest::newRow("lab 4, 13 vertices") << Code{4, 13, 0} << "La lucrarea 4 graful are intre 4 si 12 virfuri, nu 13.";
    QTest::newRow("lab 4, negative") << Code{4, -1, 0} << "La lucrarea 4 graful are intre 4 si 12 virfuri, nu -1.";
    // The last seed of the row "lab 1 largest" is kSeedCount - 1 and is accepted, so this row is
    // the first value past the end.
    QTest::newRow("seed past the last") << Code{2, 10, kSeedCount}
                                        << "Numarul grafului este intre 0 si 28859, nu 28860.";
}

// A code that cannot be written says why, and gives no text, no graph and no
// answer that passes.
void TestCoreClasswork::codeProblems()
{
    QFETCH(Code, code);
    QFETCH(QString, problem);
    QCOMPARE(codeProblem(code), problem);
    // formatCode gives an empty text exactly when codeProblem has something to say, so callers may
    // test either of them.
    QCOMPARE(formatCode(code).isEmpty(), !problem.isEmpty());
    if (problem.isEmpty())
        return;
    // A preset size of 0 marks a lab number outside 1 to 4. For a lab that exists but has a wrong
    // size or seed, the range is still the lab's real one.
    QCOMPARE(sizeRange(code.lab).preset == 0, code.lab < 1 || code.lab > 4);
    // solutionOf may be called with a code that cannot be written. It then holds an empty list
    // grid and an empty directed graph, and its expected answer is empty.
    const Solution exercise = solutionOf(code);
    QCOMPARE(listsOf(exercise.grid), QString());
    QCOMPARE(exercise.graph, DirectedGraph{});
    QCOMPARE(expectedAnswer(exercise), QString());
    // The answer given here is not blank, so the refusal has to come from the code itself and not
    // from a request to write something. The message repeats what codeProblem said.
    const adjlist::Verdict verdict = checkAnswer(exercise, QStringLiteral("1"));
    QVERIFY(!verdict.correct);
    QCOMPARE(verdict.message, problem);
}

// ---- the graphs ----------------------------------------------------------

static QString arcsText(const DirectedGraph &graph)
{
    QStringList arcs;
    // The stored order of the arcs is kept, because lab 1's expected lists name the heads in that
    // order.
    for (const Arc &arc : graph.arcs)
        arcs << QStringLiteral("%1>%2").arg(arc.from).arg(arc.to);
    return arcs.join(u' ');
}

// One table serves both kinds of graph: the graph column holds arcs for lab 1 and successor or
// neighbour lists for the others. Vertices without a list are left out of that column, while lab
// 1's answer writes them with a 0.
void TestCoreClasswork::pinnedGraphs_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("graph");
    QTest::addColumn<QString>("answer");
    // Lab 1: the arcs in the incidence matrix's row order, tail>head.
    QTest::newRow("lab 1, 3 vertices, seed 0") << "L1-BXM29"
                                               << "1>3 2>3"
                                               << "1: 3; 2: 3; 3: 0";
    QTest::newRow("lab 1, 6 vertices, seed 1") << "L1-N8ZUR"
                                               << "2>5 2>6 3>6 4>6 3>4 1>5 3>5 6>3 3>2 1>3"
                                               << "1: 5 3; 2: 5 6; 3: 6 4 5 2; 4: 6; 5: 0; 6: 3";
    // The arc 5>6 stands twice in the graph but once in the answer: vertex 5 has the arcs 5>6, 5>6
    // and 5>4, and its list is 6 4.
    QTest::newRow("lab 1, 6 vertices, seed 0, a parallel arc") << "L1-CRBDR"
                                                               << "6>4 4>3 2>3 5>6 3>2 5>6 2>4 3>1 1>6 5>4"
                                                               << "1: 6; 2: 3 4; 3: 2 1; 4: 3; 5: 6 4; 6: 4";
    QTest::newRow("lab 1, 10 vertices, seed 28859")
        << "L1-5AKRR"
        << "8>6 1>6 1>7 1>10 9>4 9>6 6>5 2>4 3>5 3>7"
        << "1: 6 7 10; 2: 4; 3: 5 7; 4: 0; 5: 0; 6: 5; 7: 0; 8: 6; 9: 4 6; 10: 0";
    // Labs 2 to 4: the lists; the answer is the visiting order or the kept edges.
    QTest::newRow("lab 2, 4 vertices, seed 0") << "L2-NBQ5T"
                                               << "1: 4, 2; 2: 3"
                                               << "1 4 2 3";
    // The lists are walked in depth here. From 1 the walk goes to 9, then 10, then 5 with its
    // children 8 and 7, and only then back to 1's next children 2, 4 and 6, with 3 below 6.
    QTest::newRow("lab 2, 10 vertices, seed 1") << "L2-YEUA4"
                                                << "1: 9, 2, 4, 6; 5: 8, 7; 6: 3; 9: 10; 10: 5"
                                                << "1 9 10 5 8 7 2 4 6 3";
    QTest::newRow("lab 2, 16 vertices, seed 28859")
        << "L2-FZW44"
        << "1: 3, 16, 14; 2: 7; 3: 2, 12, 13; 5: 15, 11; 7: 4, 5; 10: 9; 16: 8, 10, 6"
        << "1 3 2 7 4 5 15 11 12 13 16 8 10 9 6 14";
    QTest::newRow("lab 3, 4 vertices, seed 0") << "L3-XFJSQ"
                                               << "1: 3, 2; 2: 4"
                                               << "1 3 2 4";
    // The same kind of lists is walked level by level: 1, then 8 6, then their children 4 2, then
    // 7 9, then 5, and last 10 3.
    QTest::newRow("lab 3, 10 vertices, seed 1") << "L3-9JPYT"
                                                << "1: 8, 6; 2: 9; 4: 7; 5: 10, 3; 6: 2; 7: 5; 8: 4"
                                                << "1 8 6 4 2 7 9 5 10 3";
    QTest::newRow("lab 3, 16 vertices, seed 28859")
        << "L3-S5RRB"
        << "1: 4, 5, 16, 14; 5: 10, 12, 15; 7: 2; 9: 13, 3; 12: 8; 14: 11; 15: 9; 16: 6, 7"
        << "1 4 5 16 14 10 12 15 6 7 11 8 9 2 13 3";
    QTest::newRow("lab 4, 4 vertices, seed 0") << "L4-8KEF3"
                                               << "1: 3; 2: 4, 3; 3: 2, 4, 1; 4: 2, 3"
                                               << "1-3, 3-2, 3-4; (1) (3) (2 4)";
    QTest::newRow("lab 4, 8 vertices, seed 1")
        << "L4-J63QC"
        << "1: 4, 3, 7; 2: 3, 6, 8; 3: 2, 1; 4: 8, 1; 5: 6; 6: 5, 2; 7: 1; 8: 2, 4"
        << "1-4, 1-3, 1-7, 4-8, 3-2, 2-6, 6-5; (1) (4 3 7) (8 2) (6) (5)";
    QTest::newRow("lab 4, 12 vertices, seed 28859")
        << "L4-27NMV"
        << "1: 8, 3, 7; 2: 10; 3: 1, 6; 4: 6; 5: 7, 8; 6: 11, 4, 3; 7: 5, 1; 8: 1, 12, 5; 9: 11; 10: 11, 2; "
           "11: 10, 9, 6; 12: 8"
        << "1-8, 1-3, 1-7, 8-12, 8-5, 3-6, 6-11, 6-4, 11-10, 11-9, 10-2; (1) (8 3 7) (12 5 6) (11 4) (10 9) (2)";
}

// Known codes give known graphs and answers. A change here changes the graph
// of every code already handed out: only on purpose.
void TestCoreClasswork::pinnedGraphs()
{
    QFETCH(QString, code);
    QFETCH(QString, graph);
    QFETCH(QString, answer);
    const CodeReading reading = readCode(code);
    QVERIFY2(reading.ok(), qPrintable(reading.problem));
    const Solution exercise = solutionOf(reading.code);
    // A Solution fills either the directed graph or the list grid, depending on the lab. The one
    // that does not belong to the lab must stay empty.
    if (reading.code.lab == 1) {
        QCOMPARE(arcsText(exercise.graph), graph);
        QCOMPARE(exercise.graph.n, reading.code.size);
        QCOMPARE(listsOf(exercise.grid), QString());
    } else {
        QCOMPARE(listsOf(exercise.grid), graph);
        QCOMPARE(exercise.graph, DirectedGraph{});
    }
    QCOMPARE(expectedAnswer(exercise), answer);
    // The answer the key writes has to pass the check that students' answers go through, down to
    // the exact message.
    QCOMPARE(checkAnswer(exercise, answer).message, adjlist::correctMessage());
}

// The lists of a list grid's rows, vertex by vertex: the texts from column 1
// up to the first empty cell, and whether anything follows the gap.
struct RowLists {
    QList<QStringList> lists;
    // True when some row has text after an empty cell, which the generated grids must not have.
    bool gaps = false;
    // True when some row has text in column 0. The grid of a Solution leaves that column empty;
    // the vertex numbers are filled in by inputOfCode.
    bool labels = false;
};

// Cells are addressed column first, then row. Both inner loops share c: the first stops at the
// first empty cell and the second goes on from there looking for leftovers, so a row 4, empty, 7
// gives the list 4 and sets gaps. Empty rows add an empty list, which keeps the index of a list
// equal to its vertex minus 1.
static RowLists rowLists(const adjlist::ListGrid &grid)
{
    RowLists rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList list;
        int c = 1;
        for (; c < grid.colCount() && !grid.cell(c, r).isEmpty(); ++c)
            list << grid.cell(c, r);
        for (; c < grid.colCount(); ++c)
            rows.gaps = rows.gaps || !grid.cell(c, r).isEmpty();
        rows.labels = rows.labels || !grid.cell(0, r).isEmpty();
        rows.lists << list;
    }
    return rows;
}

// The vertices of a list grid's lists, each as a number; -1 for a text that
// is not the plain decimal number of a vertex 1..n.
static QList<QList<int>> listValues(const RowLists &rows, int n)
{
    QList<QList<int>> values;
    for (const QStringList &list : rows.lists) {
        QList<int> row;
        for (const QString &text : list) {
            bool ok = false;
            const int v = text.toInt(&ok);
            // Turning the number back into text refuses spellings that toInt would accept, such as
            // 04. The -1 cannot be a vertex, so the range checks of the callers catch it.
            row << (ok && v >= 1 && v <= n && QString::number(v) == text ? v : -1);
        }
        values << row;
    }
    return values;
}

// Per vertex, the distinct heads of lab 1's list grid, sorted.
static QList<QList<int>> listSets(const platform::CellGrid &list, int n)
{
    QList<QList<int>> sets;
    for (int r = 0; r < n; ++r) {
        // An empty cell and the closing 0 both convert to 0, so either of them ends the list.
        // Reading n columns is enough because checkDirectedGraph refuses a vertex with more than n
        // outgoing arcs.
        QList<int> heads;
        for (int c = 1; c <= n; ++c) {
            const int v = list.cell(c, r).toInt();
            if (v <= 0)
                break;
            heads << v;
        }
        // std::unique removes only neighbouring equals, so the sort has to come first. It also
        // makes two lists with the same heads in another order compare equal.
        std::sort(heads.begin(), heads.end());
        heads.erase(std::unique(heads.begin(), heads.end()), heads.end());
        sets << heads;
    }
    return sets;
}

// The QVERIFY2 macros here leave this helper but not the test that called it, so the caller has to
// ask currentTestFailed afterwards.
static void checkTree(const Solution &exercise, const QString &context)
{
    const int n = exercise.code.size;
    const RowLists rows = rowLists(exercise.grid);
    QVERIFY2(!rows.gaps && !rows.labels, qPrintable(context));
    const QList<QList<int>> values = listValues(rows, n);
    // Slot v holds the parent of vertex v and 0 means that none was seen yet. Slot 0 is unused and
    // slot 1 belongs to the root.
    QList<int> parents(n + 1, 0);
    for (int r = 0; r < values.size(); ++r) {
        // The grid may have more rows than the graph has vertices, and those past n must be empty.
        QVERIFY2(r < n || values[r].isEmpty(), qPrintable(context));
        QVERIFY2(values[r].size() <= kMaxChildren, qPrintable(context));
        for (int v : values[r]) {
            // This has to stand before parents[v] is read: it stops the helper when listValues
            // gave -1, which would otherwise be used as an index.
            QVERIFY2(v >= 2, qPrintable(context));          // a vertex, never the root
            QVERIFY2(parents[v] == 0, qPrintable(context)); // one parent each
            parents[v] = r + 1;
        }
    }
    // Counting starts at slot 2, so the unused slot and the root are left out and each other
    // vertex must have a parent. That alone would still allow 2 and 3 to be each other's parent,
    // apart from the root; the walks below rule it out by having to reach all n vertices from 1.
    QVERIFY2(std::count(parents.begin() + 2, parents.end(), 0) == 0, qPrintable(context));
    // Both walks reach every vertex once, from the trees as the labs read them.
    QStringList all = numbers(1, n);
    for (const traversal::Trace &walk :
         {traversal::depthFirst(exercise.grid), traversal::breadthFirst(exercise.grid)}) {
        QVERIFY2(!walk.error, qPrintable(context));
        QStringList order = walk.order;
        // The vertices are texts, so they sort as 1, 10, 2. That does no harm because both lists
        // are sorted by the same rule before they are compared.
        std::sort(order.begin(), order.end());
        std::sort(all.begin(), all.end());
        QVERIFY2(order == all, qPrintable(context + QStringLiteral(" order ") + walk.order.join(u' ')));
    }
}

// Like checkTree, this helper ends at its first failed check and relies on the caller to notice
// it.
static void checkConnectedGraph(const Solution &exercise, const QString &context)
{
    const int n = exercise.code.size;
    const RowLists rows = rowLists(exercise.grid);
    QVERIFY2(!rows.gaps && !rows.labels, qPrintable(context));
    const QList<QList<int>> values = listValues(rows, n);
    int entries = 0;
    for (int r = 0; r < values.size(); ++r) {
        const QList<int> &list = values[r];
        // In a connected graph with more than one vertex nobody is without a neighbour, so the
        // first n rows must hold something and the rows after them nothing.
        QVERIFY2(r < n ? !list.isEmpty() : list.isEmpty(), qPrintable(context));
        QVERIFY2(list.size() <= kMaxDegree && kMaxDegree <= adjlist::kListCols, qPrintable(context));
        for (int v : list) {
            // The lower limit also keeps the index values[v - 1] below in range, since an
            // unreadable text arrives as -1.
            QVERIFY2(v >= 1 && v != r + 1, qPrintable(context));            // a vertex, no loop
            QVERIFY2(list.count(v) == 1, qPrintable(context));              // no repeat
            QVERIFY2(values[v - 1].count(r + 1) == 1, qPrintable(context)); // at both ends
        }
        entries += int(list.size());
    }
    // An edge stands in the lists of both its ends, as the check above made sure, so half the
    // entries is the number of edges.
    const int edges = entries / 2;
    // A tree has n - 1 edges, so at least one more is asked for and the extras are limited. With 4
    // vertices 4 or 5 edges are allowed, since max(2, 1) is 2; with 12 vertices 12 to 15 are,
    // since max(2, 4) is 4.
    QVERIFY2(edges >= n && edges <= n - 1 + qMax(2, n / 3), qPrintable(context));
    // The extraction reaches every vertex and keeps n - 1 edges: connected,
    // so the edges beyond them close cycles.
    const spanning::Trace tree = exercise.run.tree.value_or(spanning::Trace());
    QVERIFY2(!tree.error && tree.refusal.isEmpty(), qPrintable(context));
    QCOMPARE(tree.visited.size(), n);
    QCOMPARE(spanning::treeEdges(tree).size(), n - 1);
    QCOMPARE(traversal::depthFirst(exercise.grid).order.size(), n);
    // There are at least n edges and the tree keeps n - 1 of them, so the reduction must change
    // some list.
    QVERIFY2(rowLists(reducedGrid(exercise)).lists != rows.lists, qPrintable(context));
}

// Returns whether the graph has a loop and whether it has a parallel arc.
static std::pair<bool, bool> checkDirectedGraph(const Solution &exercise, const QString &context)
{
    const DirectedGraph &g = exercise.graph;
    const int n = g.n;
    // The counts are checked before the arcs are read, since the arrays below are sized by n.
    // Fewer than n - 1 arcs could not join n vertices.
    if (n != exercise.code.size || n > 10 || g.m > 10 || g.m < n - 1 || g.arcs.size() != g.m) {
        // The QVERIFY macros return without a value, which a function with a result cannot do.
        // qFail records the failure, and the explicit return ends the helper.
        QTest::qFail(qPrintable(context + QStringLiteral(" counts")), __FILE__, __LINE__);
        return {};
    }
    // component links each vertex towards the representative of its group, and at the start each
    // vertex is its own. Slot 0 is present in both lists only so that the vertex numbers can be
    // used as indices.
    QList<int> out(n + 1, 0), component(n + 1);
    std::iota(component.begin(), component.end(), 0);
    // Follows the links until a vertex points to itself. The chains are not shortened on the way,
    // which costs little with ten vertices at most.
    const auto root = [&](int v) {
        while (component[v] != v)
            v = component[v];
        return v;
    };
    bool loop = false, parallel = false;
    for (qsizetype k = 0; k < g.arcs.size(); ++k) {
        const Arc &arc = g.arcs[k];
        if (arc.from < 1 || arc.from > n || arc.to < 1 || arc.to > n) {
            QTest::qFail(qPrintable(context + QStringLiteral(" arc")), __FILE__, __LINE__);
            return {};
        }
        ++out[arc.from];
        loop = loop || arc.from == arc.to;
        // indexOf finds the first equal arc, so an index below k means that the arc was there
        // before. With 5>6 at places 3 and 5, the search at k = 5 returns 3. An arc and its
        // reverse are not equal and do not count.
        parallel = parallel || g.arcs.indexOf(arc) < k;
        // The representatives are joined, not the two vertices themselves, or the rest of a group
        // would be cut off. The direction of the arc plays no part, so the final test asks for a
        // graph that is connected when directions are ignored.
        component[root(arc.from)] = root(arc.to);
    }
    for (int v = 1; v <= n; ++v) {
        // More than n heads would not fit the columns that listSets reads. Having the same
        // representative as vertex 1 means being in one piece with it.
        if (out[v] > n || root(v) != root(1)) {
            QTest::qFail(qPrintable(context + QStringLiteral(" vertex %1").arg(v)), __FILE__, __LINE__);
            return {};
        }
    }
    // The grids agree with the program's conversions between them.
    using namespace representations;
    const platform::CellGrid list = listGrid(g);
    const QString m = QString::number(g.m);
    const Conversion toIncidence = listToIncidence(list, platform::CellGrid(), m);
    const Conversion toAdjacency = listToAdjacency(list, platform::CellGrid());
    const Conversion incidenceToAdj = incidenceToAdjacency(exercise.incidence, platform::CellGrid());
    // The matrices are compared cell by cell, but the lists as sets, because the order of the
    // heads is not what these conversions are meant to agree on. The incidence matrix made from
    // the list is only asked to be free of errors here, as its rows may stand in another order.
    if (toIncidence.error || toAdjacency.error || incidenceToAdj.error || !(exercise.incidence == incidenceGrid(g)) ||
        !(toAdjacency.target == adjacencyGrid(g)) || !(incidenceToAdj.target == adjacencyGrid(g)) ||
        !(exercise.adjacency == adjacencyGrid(g)) || listSets(exercise.list, n) != listSets(list, n)) {
        QTest::qFail(qPrintable(context + QStringLiteral(" conversions")), __FILE__, __LINE__);
        return {};
    }
    // Arcs from a list come grouped by tail: the same arcs, rows reordered.
    if (!parallel) {
        // The list goes to an incidence matrix and back, and each vertex must keep its set of
        // heads. Graphs with a parallel arc are left out of this comparison.
        const Conversion back = incidenceToList(toIncidence.target, platform::CellGrid());
        if (listSets(back.target, n) != listSets(list, n))
            QTest::qFail(qPrintable(context + QStringLiteral(" list and back")), __FILE__, __LINE__);
    }
    return {loop, parallel};
}

// Random codes always give a graph of the promised kind and size, which the
// core's own walks take in whole, and their key's answer passes the check.
// The seed is printed; TERVALO_SEED=N replays one.
void TestCoreClasswork::generatedGraphsKeepPromises()
{
    // The seed goes into the context of the messages, together with the code, so a failing graph
    // can be made again.
    const quint32 seed = testSeed();
    QRandomGenerator rng(seed);
    int lab1Graphs = 0, loops = 0, parallels = 0;
    for (int i = 0; i < 3000; ++i) {
        const int lab = 1 + int(rng.bounded(4));
        const SizeRange range = sizeRange(lab);
        const Code code{lab, range.min + int(rng.bounded(quint32(range.max - range.min + 1))), rng.bounded(kSeedCount)};
        const QString context = QStringLiteral("seed %1, code %2").arg(seed).arg(formatCode(code));
        const Solution exercise = solutionOf(code);
        QCOMPARE(exercise.code, code);
        // Asking for the solution a second time must give the same graph: it may depend on the
        // code alone and not on calls made before.
        QCOMPARE(solutionOf(code).grid, exercise.grid);
        QCOMPARE(solutionOf(code).graph, exercise.graph);
        switch (lab) {
        case 1: {
            const auto [loop, parallel] = checkDirectedGraph(exercise, context);
            // A failure recorded in a helper does not stop this slot. Without this return the loop
            // would go on and report the remaining codes after the first fault.
            if (QTest::currentTestFailed())
                return;
            ++lab1Graphs;
            // The flags count as 0 or 1, which turns the sums into numbers of graphs and not of
            // arcs.
            loops += loop;
            parallels += parallel;
            break;
        }
        case 2:
        case 3:
            checkTree(exercise, context);
            break;
        case 4:
            checkConnectedGraph(exercise, context);
            break;
        }
        if (QTest::currentTestFailed())
            return;
        // The comparison covers each lab: the text the key writes must be accepted for its own
        // exercise.
        const adjlist::Verdict verdict = checkAnswer(exercise, expectedAnswer(exercise));
        QVERIFY2(verdict.correct, qPrintable(context + u' ' + verdict.message));
    }
    // Now and then: some graphs have a loop, some a parallel arc, most neither.
    QVERIFY2(loops > 0 && loops < lab1Graphs / 2, qPrintable(QStringLiteral("%1 loops").arg(loops)));
    QVERIFY2(parallels > 0 && parallels < lab1Graphs / 2, qPrintable(QStringLiteral("%1 parallel").arg(parallels)));
}

// ---- answers -------------------------------------------------------------

void TestCoreClasswork::lab1Answers_data()
{
    // L1-N8ZUR: 1: 5 3; 2: 5 6; 3: 6 4 5 2; 4: 6; 5: nothing; 6: 3.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("verdict");
    const QString right = adjlist::correctMessage();
    QTest::newRow("as the key writes it") << "1: 5 3; 2: 5 6; 3: 6 4 5 2; 4: 6; 5: 0; 6: 3" << right;
    QTest::newRow("without the vertices") << "5 3; 5 6; 6 4 5 2; 6; 0; 3" << right;
    // The heads may be separated by commas or blanks, and their order does not matter. The fifth
    // list has nothing between its semicolons, which stands for a vertex without successors.
    QTest::newRow("any order, commas") << "3,5; 6, 5; 2 4 5 6; 6; ; 3" << right;
    QTest::newRow("ended by 0, as in the grid") << "5 3 0; 5 6 0; 6 4 5 2 0; 6 0; 0; 3 0" << right;
    QTest::newRow("lines of the saved file") << "1 - 5 3 0 \n2 - 5 6 0 \n3 - 6 4 5 2 0 \n4 - 6 0 \n5 - 0 \n6 - 3 0 \n"
                                             << right;
    QTest::newRow("CRLF lines") << "5 3\r\n5 6\r\n6 4 5 2\r\n6\r\n0\r\n3\r\n" << right;
    // The last semicolon closes the sixth list and does not begin a seventh, whereas in the next
    // row the 0 after it does.
    QTest::newRow("a ; after the last") << "5 3; 5 6; 6 4 5 2; 6; 0; 3;" << right;
    QTest::newRow("a list too many") << "5 3; 5 6; 6 4 5 2; 6; 0; 3; 0"
                                     << "Ai scris 7 liste, dar graful are 6 virfuri.";
    QTest::newRow("a repeat") << "5 3 3; 5 6; 6 4 5 2; 6; 0; 3" << right;
    // A 0 ends the list, so 5 0 6 is read as the list 5 and the 6 behind it counts as missing.
    QTest::newRow("what follows a 0 is not read") << "5 3; 5 0 6; 6 4 5 2; 6; 0; 3"
                                                  << "Lista lui 2: lipseste 6.";
    QTest::newRow("one missing") << "5; 5 6; 6 4 5 2; 6; 0; 3"
                                 << "Lista lui 1: lipseste 3.";
    // The key has 6 4 5 2, but the missing heads are named in rising order.
    QTest::newRow("two missing") << "5 3; 5 6; 6 4; 6; 0; 3"
                                 << "Lista lui 3: lipsesc 2, 5.";
    QTest::newRow("one extra") << "5 3; 5 6; 6 4 5 2; 6; 1; 3"
                               << "Lista lui 5: 1 este in plus.";
    QTest::newRow("two extra") << "5 3; 5 6; 6 4 5 2; 6; 0; 3 1 2"
                               << "Lista lui 6: 1, 2 sint in plus.";
    // List 4 is wrong as well, with 2 in place of 6, but the message stops at the first wrong
    // list. In list 2 the typed 6 and 1 against the key's 5 and 6 leave 5 missing and 1 extra.
    QTest::newRow("missing and extra, first wrong list named") << "5 3; 6 1; 6 4 5 2; 2; 0; 3"
                                                               << "Lista lui 2: lipseste 5; 1 este in plus.";
    // The number of lists is compared before their contents, so a forgotten list is not reported
    // as a mistake in whatever vertex it shifted.
    QTest::newRow("a list short") << "5 3; 5 6; 6 4 5 2; 6; 0"
                                  << "Ai scris 5 liste, dar graful are 6 virfuri.";
    QTest::newRow("one list") << "5 3 5 6"
                              << "Ai scris o lista, dar graful are 6 virfuri.";
    // The vertex numbers in front are optional, but when they are there they must follow the order
    // of the lists.
    QTest::newRow("lists out of order") << "1: 5 3; 3: 6 4 5 2; 2: 5 6; 4: 6; 5: 0; 6: 3"
                                        << "Lista de pe locul 2 incepe cu \"3:\": scrie listele in ordine, de la 1.";
    QTest::newRow("not a number") << "5 3; 5 x; 6 4 5 2; 6; 0; 3"
                                  << "\"x\" nu este un numar de virf";
    QTest::newRow("empty") << "  "
                           << "Scrie lista de adiacenta, o lista de fiecare virf: 1: 2 3; 2: 0; 3: 1.";
}

void TestCoreClasswork::lab1Answers()
{
    QFETCH(QString, answer);
    QFETCH(QString, verdict);
    const Solution exercise = solutionOf(readCode(QStringLiteral("L1-N8ZUR")).code);
    const adjlist::Verdict got = checkAnswer(exercise, answer);
    QCOMPARE(got.message, verdict);
    // The flag and the message must agree: a verdict is correct exactly when it carries the fixed
    // message for right answers.
    QCOMPARE(got.correct, verdict == adjlist::correctMessage());
}

void TestCoreClasswork::lab4Answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("verdict");
    // L4-J63QC's tree joins 1-4, 1-3, 1-7, 4-8, 3-2, 2-6, 6-5 in the levels
    // (1) (4 3 7) (8 2) (6) (5).
    const QString levels = QStringLiteral("; (1) (4 3 7) (8 2) (6) (5)");
    QTest::newRow("right") << "1-4, 1-3, 1-7, 4-8, 3-2, 2-6, 6-5" + levels << "Corect!";
    // An edge may be written from either end. What still counts is the order in which the edges
    // were added.
    QTest::newRow("right, child first") << "4-1, 3-1, 7-1, 8-4, 2-3, 6-2, 5-6" + levels << "Corect!";
    // The edge 6-5 does belong to the tree, so the message is about its place and names the edge
    // that the algorithm adds there first.
    QTest::newRow("reversed") << "6-5, 2-6, 3-2, 4-8, 1-7, 1-3, 1-4" + levels
                              << "Pozitia 1: ai scris 6-5, dar algoritmul adauga intii 1-4.";
    QTest::newRow("shuffled") << "1-4, 1-3, 1-7, 3-2, 4-8, 2-6, 6-5" + levels
                              << "Pozitia 4: ai scris 3-2, dar algoritmul adauga intii 4-8.";
    // Levels are numbered from 0, the level of the root, and positions from 1. The group (2 8) is
    // therefore level 2, and its first place should hold 8.
    QTest::newRow("a level's order") << "1-4, 1-3, 1-7, 4-8, 3-2, 2-6, 6-5; (1) (4 3 7) (2 8) (6) (5)"
                                     << "Nivelul 2, pozitia 1: ai scris 2, dar algoritmul adauga aici 8.";
    // Writing (6 5) together puts 5 after the end of level 3, which holds 6 alone.
    QTest::newRow("two levels as one") << "1-4, 1-3, 1-7, 4-8, 3-2, 2-6, 6-5; (1) (4 3 7) (8 2) (6 5)"
                                       << "Nivelul 3, pozitia 2: ai scris 5, dar nivelul s-a terminat.";
    QTest::newRow("edges without the levels")
        << "1-4, 1-3, 1-7, 4-8, 3-2, 2-6, 6-5"
        << "Muchiile sint corecte; scrie si nivelurile, intre paranteze, dupa muchii: 1-2, 1-3; (1) (2 3).";
}

void TestCoreClasswork::lab4Answers()
{
    QFETCH(QString, answer);
    QFETCH(QString, verdict);
    const Solution exercise = solutionOf(readCode(QStringLiteral("L4-J63QC")).code);
    const adjlist::Verdict got = checkAnswer(exercise, answer);
    QCOMPARE(got.message, verdict);
    QCOMPARE(got.correct, verdict == adjlist::correctMessage());
}

// Labs 2 to 4 say what the box says for the same answer on the same graph.
void TestCoreClasswork::answersUseTheBoxChecks()
{
    QRandomGenerator rng(20);
    for (int i = 0; i < 200; ++i) {
        const int lab = 2 + int(rng.bounded(3));
        const Code code{lab, sizeRange(lab).preset, rng.bounded(kSeedCount)};
        const Solution exercise = solutionOf(code);
        // Lab 4's edges are spoilt, and its levels, or only them, or left out.
        const QStringList parts = expectedAnswer(exercise).split(QStringLiteral("; "));
        // The first part of lab 4's answer is split into edges and that of labs 2 and 3 into
        // vertices. The levels exist only for lab 4 and are empty otherwise.
        QStringList items = lab == 4 ? parts[0].split(QStringLiteral(", ")) : parts[0].split(u' ');
        const QString levels = lab == 4 ? QStringLiteral("; ") + parts.value(1) : QString();
        // The first place to swap is never the first item, but the second place may be any,
        // including the same one. Some answers therefore stay right, and both kinds of verdict get
        // compared.
        const int a = 1 + int(rng.bounded(quint32(items.size() - 1)));
        items.swapItemsAt(a, qsizetype(rng.bounded(quint32(items.size()))));
        // With 0 the swapped items keep their levels, with 1 an item is also missing, with 2 lab 4
        // gets right edges and spoilt levels, and with 3 the levels are left out. For labs 2 and 3
        // the levels are empty, so 2 and 3 act like 0.
        const quint32 roll = rng.bounded(4);
        if (roll == 1)
            items.removeAt(a);
        // For the spoilt levels below, the last bracket is cut off and a 9 is added to the last
        // group: (5) becomes (5 9).
        QString answer = items.join(lab == 4 ? QStringLiteral(", ") : QStringLiteral(" "));
        if (lab == 4 && roll == 2)
            answer = parts[0] + levels.chopped(1) + QStringLiteral(" 9)");
        else if (roll != 3)
            answer += levels;
        // The box's side is worked out from a grid made from the code and a fresh run of the
        // algorithm, not from the run held in the Solution. Equal verdicts therefore show that
        // both ways lead to the same result.
        const adjlist::ListGrid grid = listGridOfCode(code);
        const adjlist::Verdict box = lab == 4   ? spanning::checkTree(spanning::extractSpanningTree(grid), answer)
                                     : lab == 2 ? traversal::checkOrder(traversal::depthFirst(grid), answer)
                                                : traversal::checkOrder(traversal::breadthFirst(grid), answer);
        QCOMPARE(checkAnswer(exercise, answer), box);
    }
    // The first mismatch is named, as the box names it.
    const Solution two = solutionOf(readCode(QStringLiteral("L2-YEUA4")).code);
    QCOMPARE(checkAnswer(two, QStringLiteral("1 9 10 5 7 8 2 4 6 3")).message,
             QStringLiteral("Pozitia 5: ai scris 7, dar algoritmul viziteaza 8."));
    const Solution four = solutionOf(readCode(QStringLiteral("L4-J63QC")).code);
    // The graph has 8 edges and the tree keeps 7, so the edge between 2 and 8 goes. It stood last
    // in row 2 and leaves no trace there, but it stood first in row 8, where the emptied cell
    // shows as _ before the 4.
    QCOMPARE(listsOf(reducedGrid(four)), QStringLiteral("1: 4, 3, 7; 2: 3, 6; 3: 2, 1; 4: 8, 1; 5: 6; 6: 5, 2; 7: 1; "
                                                        "8: _, 4"));
    QCOMPARE(four.run.tree.value_or(spanning::Trace()).levels, (QList<QList<int>>{{1}, {4, 3, 7}, {8, 2}, {6}, {5}}));
}

// ---- CSV -------------------------------------------------------------------

// Records as "line:field|field" joined by " / ", problems as "line:problem".
static QString recordsText(const CsvReading &reading)
{
    QStringList records;
    // A field that begins on a later line than its record says which: "b@2".
    for (const CsvRecord &record : reading.records) {
        QStringList fields = record.fields;
        // value(i) gives 0 for an index past the end, so a record with too few line numbers would
        // show up as @0 instead of ending in an invalid access.
        for (qsizetype i = 0; i < fields.size(); ++i)
            if (record.fieldLines.value(i) != record.line)
                fields[i] += u'@' + QString::number(record.fieldLines.value(i));
        records << QString::number(record.line) + u':' + fields.join(u'|');
    }
    return records.join(QStringLiteral(" / "));
}

static QString problemsText(const QList<CsvProblem> &problems)
{
    QStringList lines;
    for (const CsvProblem &problem : problems)
        lines << QString::number(problem.line) + u':' + problem.problem;
    return lines.join(QStringLiteral(" / "));
}

void TestCoreClasswork::readCsv_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QString>("problems");
    const QString unclosed = QStringLiteral("Ghilimelele deschise aici nu se mai inchid.");
    QTest::newRow("plain") << "a,b,c\nd,e,f\n"
                           << "1:a|b|c / 2:d|e|f"
                           << "";
    QTest::newRow("no line end at the end") << "a,b,c"
                                            << "1:a|b|c"
                                            << "";
    QTest::newRow("CRLF") << "a,b\r\nc,d\r\n"
                          << "1:a|b / 2:c|d"
                          << "";
    QTest::newRow("lone CR") << "a,b\rc,d"
                             << "1:a|b / 2:c|d"
                             << "";
    QTest::newRow("blank lines are no records") << "\na,b\n\n\r\nc,d\n\n"
                                                << "2:a|b / 5:c|d"
                                                << "";
    // The literal is split because a hexadecimal escape takes as many hex digits as follow, and
    // the a of the field would become part of \xBF.
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF"
                                        "a,b"
                                     << "1:a|b"
                                     << "";
    QTest::newRow("empty fields") << ",b,\n,,\n"
                                  << "1:|b| / 2:||"
                                  << "";
    QTest::newRow("comma in quotes") << "\"Pop, Ana\",L2,\"1-2, 1-3\""
                                     << "1:Pop, Ana|L2|1-2, 1-3"
                                     << "";
    QTest::newRow("doubled quotes") << "\"say \"\"hi\"\"\",x"
                                    << "1:say \"hi\"|x"
                                    << "";
    QTest::newRow("empty quoted") << "\"\",x"
                                  << "1:|x"
                                  << "";
    QTest::newRow("line break in quotes counts a line") << "\"a\nb\",c\nd,e\n\"x\r\ny\",z\nw"
                                                        << "1:a\nb|c@2 / 3:d|e / 4:x\r\ny|z@5 / 6:w"
                                                        << "";
    QTest::newRow("empty last field after a long one") << "\"a\nb\",\n"
                                                       << "1:a\nb|@2"
                                                       << "";
    // Blanks between a separator and the quotes are dropped, while the next row shows that a field
    // without quotes keeps its own.
    QTest::newRow("blanks around quotes") << "a, \"b, c\" ,d"
                                          << "1:a|b, c|d"
                                          << "";
    QTest::newRow("blanks kept in plain fields") << " a , b "
                                                 << "1: a | b "
                                                 << "";
    QTest::newRow("quote inside a plain field") << "Ana \"Mia\" Pop,x"
                                                << "1:Ana \"Mia\" Pop|x"
                                                << "";
    // A fault discards the whole record, including the fields read before it, and reading goes on
    // with the next line.
    QTest::newRow("text after closing quote")
        << "a,\"b\"c,d\ne,f"
        << "2:e|f"
        << "1:Dupa ghilimelele care inchid un cimp urmeaza \"c\" in loc de \",\".";
    // Without a closing quote the rest of the text belongs to the field, so e,f gives no record.
    // The problem names the line where the quote was opened.
    QTest::newRow("quote never closed") << "a,b\nc,\"d\ne,f\n"
                                        << "1:a|b"
                                        << "2:" + unclosed;
    QTest::newRow("escapes in quotes") << "\"a\\u0041\\\\b\\x\\u00\",\"\\u0x1F\\U0041\\uD83D\\uDE00\""
                                       << QStringLiteral("1:aA\\b\\x\\u00|\\u0x1F\\U0041\U0001F600") << "";
    QTest::newRow("no escapes outside quotes") << "a\\u0041,\\\\"
                                               << "1:a\\u0041|\\\\"
                                               << "";
    // Each fault on its own line, not on the line its record began.
    QTest::newRow("quote closed on a later line") << "a,\"b\nc\"x\nd,e"
                                                  << "3:d|e"
                                                  << "2:Dupa ghilimelele care inchid un cimp urmeaza \"x\" in loc de "
                                                     "\",\".";
    QTest::newRow("quote opened on a record's second line") << "x\n\"a\nb\",\"c\nd,e\n"
                                                            << "1:x"
                                                            << "3:" + unclosed;
    QTest::newRow("stray text after a field of three lines") << "\"a\n\nb\" c,d\r\ne,f"
                                                             << "4:e|f"
                                                             << "3:Dupa ghilimelele care inchid un cimp urmeaza \"c\" "
                                                                "in loc de \",\".";
}

void TestCoreClasswork::readCsv()
{
    QFETCH(QString, csv);
    QFETCH(QString, records);
    QFETCH(QString, problems);
    // The namespace has to be named: inside the class, readCsv alone would find this test slot,
    // which takes no argument.
    const CsvReading reading = classwork::readCsv(csv);
    QCOMPARE(recordsText(reading), records);
    QCOMPARE(problemsText(reading.problems), problems);
}

void TestCoreClasswork::csvFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "Corect!"
                           << "Corect!";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("comma") << "1-2, 1-3"
                           << "\"1-2, 1-3\"";
    QTest::newRow("quote") << "Caracterul \"O\""
                           << "\"Caracterul \"\"O\"\"\"";
    QTest::newRow("line break") << "a\nb"
                                << "\"a\nb\"";
    QTest::newRow("carriage return") << "a\rb"
                                     << "\"a\rb\"";
    // The reader would keep this blank without quotes too, but the writer quotes it all the same.
    QTest::newRow("blank at an end") << " a"
                                     << "\" a\"";
    // Quoting depends on the separator in use. A semicolon needs no quotes in a comma file, and
    // csvFields checks that the same text gets them when the separator is a semicolon.
    QTest::newRow("semicolon, comma file") << "2 3; 4"
                                           << "2 3; 4";
    // A control character is written as \uXXXX in quotes, a backslash there
    // doubled; line breaks and tabs stay as they are.
    QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << "\"a\\u0000b\"";
    QTest::newRow("escape sequence") << "\x1b[31mAna"
                                     << "\"\\u001B[31mAna\"";
    QTest::newRow("DEL and a C1 control") << QStringLiteral("a\x7F") + QChar(0x85) << "\"a\\u007F\\u0085\"";
    QTest::newRow("tab inside") << "a\tb"
                                << "a\tb";
    QTest::newRow("backslash, plain") << "1\\2"
                                      << "1\\2";
    QTest::newRow("backslash in quotes") << "\\u0041, \\"
                                         << "\"\\\\u0041, \\\\\"";
    // Half of a surrogate pair cannot be encoded as UTF-8, so it is written as an escape and
    // survives being saved.
    QTest::newRow("a lone surrogate") << QString(QChar(0xD83D)) + u'x' << "\"\\uD83Dx\"";
    QTest::newRow("a surrogate pair") << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600");
    QTest::newRow("every control character") <<
        [] {
            QString all;
            for (char16_t c = 0; c < 0x20; ++c)
                all += QChar(c);
            return all;
        }() <<
        [] {
            QString written = QStringLiteral("\"");
            for (char16_t c = 0; c < 0x20; ++c)
                written += c == u'\t' || c == u'\n' || c == u'\r'
                               ? QString(QChar(c))
                               : QStringLiteral("\\u%1").arg(uint(c), 4, 16, QChar(u'0')).toUpper().replace(u'U', u'u');
            return written + u'"';
        }();
}

// Written fields read back as themselves, whatever they hold.
void TestCoreClasswork::csvFields()
{
    QFETCH(QString, field);
    QFETCH(QString, written);
    QCOMPARE(csvField(field), written);
    // The field stands first and last in the line, so it is tested next to a separator on either
    // side as well as next to the line end. The line is written twice and the second record
    // compared, which fails if the first one ends in the wrong place.
    const QStringList fields{field, QStringLiteral("x"), field};
    const CsvReading reading = classwork::readCsv(csvLine(fields) + csvLine(fields));
    QCOMPARE(reading.records.size(), 2);
    QCOMPARE(reading.records[1].fields, fields);
    QVERIFY(reading.problems.isEmpty());
    QCOMPARE(csvField(QStringLiteral("2 3; 4"), u';'), QStringLiteral("\"2 3; 4\""));
}

void TestCoreClasswork::visibleTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "Ana Pop, 1 2 3"
                           << "Ana Pop, 1 2 3";
    QTest::newRow("line breaks and tabs too") << "a\nb\r\tc"
                                              << "a\\u000Ab\\u000D\\u0009c";
    QTest::newRow("NUL and escape") << QStringLiteral("a") + QChar(0) + QStringLiteral("\x1b[0m")
                                    << "a\\u0000\\u001B[0m";
    QTest::newRow("backslash as it is") << "a\\b"
                                        << "a\\b";
    QTest::newRow("lone surrogate") << QString(QChar(0xDE00)) << "\\uDE00";
}

// One line of a message or a terminal, whatever the text holds.
void TestCoreClasswork::visibleTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(visibleText(text), shown);
}

// A class's CSV: right answers, wrong ones with their first mismatch, rows
// that cannot be read and codes that name no exercise.
void TestCoreClasswork::checkClass()
{
    const QString csv =
        QStringLiteral("nume,cod,raspuns\n"
                       "Ana Pop,L2-YEUA4,1 9 10 5 8 7 2 4 6 3\n"
                       "Dan Ionescu,l2 yeua4,1 9 10 5 7 8 2 4 6 3\n"
                       "\"Ionescu, Maria\",L3-9JPYT,1 8 4 6 2 7 9 5 10 3\n"
                       "Radu,L4-J63QC,\"1-4, 1-3, 1-7, 4-8, 3-2, 2-6, 6-5; (1) (4 3 7) (8 2) (6) (5)\"\n"
                       "Elena,L4-J63QC,\"1-4, 1-3, 1-7, 4-8, 3-2, 2-6, 8-2; (1) (4 3 7) (8 2) (6) (5)\"\n"

                       "Mihai,L1-N8ZUR,\"3 5; 6 5; 2 4 5 6; 6; 0; 3\"\n"
                       "Ioana,L1-N8ZUR,\"1: 5 3; 2: 5; 3: 6 4 5 2; 4: 6; 5: 0; 6: 3\"\n"
                       "Vlad,L2-YEUA5,1 9 10\n"
                       "\"Sorin\nIon\",L2-YEU0A,1 9 10\n"
                       ",L2-YEUA4,1 9\n"
                       "Paul,L2-YEUA4\n"
                       "\"Maria\nPopescu\",L2-YEUA4,\"1 9 10 5 8 7 2 4 6\"\n"
                       "Bad,\"L2-YEUA4\"x,1\n"
                       "\n"
                       "Last,L3-9JPYT,\n");
    const ClassCheck check = checkClassCsv(csv);
    QCOMPARE(
        verdictsCsv(check),
        QStringLiteral("nume,cod,verdict\r\n"
                       "Ana Pop,L2-YEUA4,Corect!\r\n"
                       "Dan Ionescu,L2-YEUA4,\"Pozitia 5: ai scris 7, dar algoritmul viziteaza 8.\"\r\n"
                       "\"Ionescu, Maria\",L3-9JPYT,\"Pozitia 3: ai scris 4, dar algoritmul viziteaza 6.\"\r\n"
                       "Radu,L4-J63QC,Corect!\r\n"
                       "Elena,L4-J63QC,Pozitia 7: 8-2 nu este muchie a arborelui; aici algoritmul adauga 6-5.\r\n"
                       "Mihai,L1-N8ZUR,Corect!\r\n"
                       "Ioana,L1-N8ZUR,Lista lui 2: lipseste 6.\r\n"
                       "Vlad,L2-YEUA5,Cod necitit: Codul L2-YEUA5 nu exista: un caracter este gresit sau doua "
                       "sint inversate.\r\n"
                       "\"Sorin\nIon\",L2-YEU0A,\"Cod necitit: Caracterul \"\"0\"\" nu apare in coduri: ele folosesc "
                       "cifrele 2-9 si literele fara I, L si O.\"\r\n"
                       "\"Maria\nPopescu\",L2-YEUA4,Pozitia 10: lipseste virful 3.\r\n"
                       "Last,L3-9JPYT,\"Scrie ordinea, de exemplu: 1 2 4.\"\r\n"));
    // Wrong answers are not listed here, only what could not be read: bad codes and bad rows
    // together, in line order. Sorin's line is 11, where his code stands, and the line break in
    // his name becomes a blank so that each problem stays on one line.
    QCOMPARE(problemLines(check),
             (QStringList{
                 QStringLiteral("linia 9, Vlad: Cod necitit: Codul L2-YEUA5 nu exista: un caracter este gresit sau "
                                "doua sint inversate."),
                 QStringLiteral("linia 11, Sorin Ion: Cod necitit: Caracterul \"0\" nu apare in coduri: ele folosesc "
                                "cifrele 2-9 si literele fara I, L si O."),
                 QStringLiteral("linia 12: Lipseste numele studentului."),
                 QStringLiteral("linia 13: Linia are 2 cimpuri in loc de 3: nume, cod, raspuns."),
                 QStringLiteral("linia 16: Dupa ghilimelele care inchid un cimp urmeaza \"x\" in loc de \",\"."),
             }));
    // The three outcomes add up to the eleven students: 3 + 6 + 2. An empty answer, as in the last
    // row, counts as wrong and not as unreadable.
    QCOMPARE(check.count(Outcome::Correct), 3);
    QCOMPARE(check.count(Outcome::Wrong), 6);
    QCOMPARE(check.count(Outcome::BadCode), 2);
    QCOMPARE(check.badRows.size(), 3);
    QCOMPARE(check.exitStatus(), kSomeUnreadable);
    QCOMPARE(check.students[9].submission.line, 15);
    QCOMPARE(check.students[10].submission.line, 18);

    // Without the faults, and without a header: every student checked.
    const QString clean = QStringLiteral("Ana Pop,L2-YEUA4,1 9 10 5 8 7 2 4 6 3\n"
                                         "Dan Ionescu,L2-YEUA4,1 9 10 5 7 8 2 4 6 3\n");
    const ClassCheck cleanCheck = checkClassCsv(clean);
    QCOMPARE(cleanCheck.students.size(), 2);
    QCOMPARE(cleanCheck.students[0].submission.line, 1);
    // Dan's answer is wrong here and the status still says that everything was checked: it tells
    // whether the file could be read, not how well the class did.
    QCOMPARE(cleanCheck.exitStatus(), kAllChecked);
    QVERIFY(problemLines(cleanCheck).isEmpty());
    // An empty text has no students and no faults. It counts as fully checked, and the verdicts
    // consist of the header line.
    QCOMPARE(checkClassCsv(QString()).exitStatus(), kAllChecked);
    QCOMPARE(verdictsCsv(checkClassCsv(QString())), QStringLiteral("nume,cod,verdict\r\n"));
}

void TestCoreClasswork::semicolonSeparatedClass_data()
{
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("verdicts");
    const QString header = QStringLiteral("nume,cod,verdict\r\n");
    const QString two = QStringLiteral("Ana,L2-YEUA4,Corect!\r\nDan,L1-N8ZUR,Corect!\r\n");
    // The header is recognised in spite of its capitals. Whatever separates the fields of the
    // input, the verdicts are written with commas.
    QTest::newRow("semicolons with a header") << "Nume;Cod;Raspuns\nAna;L2-YEUA4;1 9 10 5 8 7 2 4 6 3\n"
                                                 "Dan;L1-N8ZUR;\"5 3; 5 6; 6 4 5 2; 6; 0; 3\"\n"
                                              << header + two;
    // With no header, the separator has to be found from a student's row, here one whose unquoted
    // answer contains neither mark.
    QTest::newRow("semicolons, no header") << "Ana;L2-YEUA4;1 9 10 5 8 7 2 4 6 3\n"
                                              "Dan;L1-N8ZUR;\"5 3; 5 6; 6 4 5 2; 6; 0; 3\"\n"
                                           << header + two;
    // Lab 4's answer holds a ";" where it is quoted, as lab 1's does; without
    // it, its levels stand after the edges alone.
    QTest::newRow("semicolons, lab 4 first")
        << "Ana;L4-J63QC;\"1-4, 1-3, 1-7, 4-8, 3-2, 2-6, 6-5; (1) (4 3 7) (8 2) (6) (5)\"\n"
           "Dan;L4-J63QC;1-4, 1-3, 1-7, 4-8, 3-2, 2-6, 6-5 (1) (4 3 7) (8 2) (6) (5)\n"
        << header + QStringLiteral("Ana,L4-J63QC,Corect!\r\nDan,L4-J63QC,Corect!\r\n");
    // Dan's row has two commas and five semicolons, so the more frequent mark in a row cannot
    // decide the separator. The unquoted semicolons must stay part of the answer.
    QTest::newRow("commas, lab 1 unquoted") << "CODE,code,answer\nAna,L2-YEUA4,1 9 10 5 8 7 2 4 6 3\n"
                                               "Dan,L1-N8ZUR,5 3; 5 6; 6 4 5 2; 6; 0; 3\n"
                                            << header + two;
}

// Spreadsheets set to Romanian separate fields by ";": such a file is read
// as well, and a header in either language is left out.
void TestCoreClasswork::semicolonSeparatedClass()
{
    QFETCH(QString, csv);
    QFETCH(QString, verdicts);
    const ClassCheck check = checkClassCsv(csv);
    QCOMPARE(verdictsCsv(check), verdicts);
    QCOMPARE(check.exitStatus(), kAllChecked);
}

// The records of saved files come as a list: the same verdicts, and lines
// named only when the record has one.
void TestCoreClasswork::checkSubmissionsWithoutFile()
{
    // The first three entries leave out the line number and the last one gives 4. Eva's code has
    // blanks around it and small letters, and it must still be found and then shown in its written
    // form.
    const ClassCheck check = checkSubmissions(
        {{QStringLiteral("Ana"), QStringLiteral("L3-9JPYT"), QStringLiteral("1 8 6 4 2 7 9 5 10 3")},
         {QStringLiteral("Dan"), QStringLiteral("L3-9JPYT"), QStringLiteral("1 8 6")},
         {QStringLiteral("Ion"), QStringLiteral("L9-9JPYT"), QString()},
         {QStringLiteral("Eva"), QStringLiteral(" L3-9jpyt "), QStringLiteral("1 8 6 4 2 7 9 5 10 3"), 4}});
    QCOMPARE(check.students.size(), 4);
    QCOMPARE(check.students[0].outcome, Outcome::Correct);
    QCOMPARE(check.students[1].outcome, Outcome::Wrong);
    QCOMPARE(check.students[1].verdict, QStringLiteral("Pozitia 4: lipseste virful 4."));
    QCOMPARE(check.students[2].outcome, Outcome::BadCode);
    QCOMPARE(check.students[2].code, QStringLiteral("L9-9JPYT"));
    QCOMPARE(check.students[3].outcome, Outcome::Correct);
    QCOMPARE(check.students[3].code, QStringLiteral("L3-9JPYT"));
    // Ion has no line number, so the message begins with his name instead of a line. The code that
    // could not be read is kept as he typed it.
    QCOMPARE(problemLines(check),
             QStringList{QStringLiteral("Ion: Cod necitit: Codul incepe cu L9, dar lucrarile sint 1, 2, 3 si 4.")});
    QCOMPARE(check.exitStatus(), kSomeUnreadable);
    QVERIFY(checkSubmissions({}).students.isEmpty());
    QCOMPARE(checkSubmissions({}).exitStatus(), kAllChecked);
}

// ---- codes as inputs ----------------------------------------------------

// Every lab's code gives its graph as the lab's window holds it, code set;
// its own run answers what the key says; a file keeps all of it.
void TestCoreClasswork::inputOfCodes()
{
    // The codes differ from run to run. The number drawn next is printed in the context, and with
    // the size it determines the seed of each code.
    QRandomGenerator random(QRandomGenerator::global()->generate());
    const quint32 seed = random.generate();
    for (int lab = kFirstLab; lab <= kLastLab; ++lab) {
        const SizeRange range = sizeRange(lab);
        for (int size : {range.min, range.preset, range.max}) {
            // The addition is unsigned and may wrap around without harm, since the remainder
            // brings it below kSeedCount. Adding the size gives the three sizes of a lab different
            // graphs.
            const Code code{lab, size, (seed + quint32(size)) % kSeedCount};
            const QString context = QStringLiteral("%1 (seed %2)").arg(formatCode(code)).arg(seed);
            const exercise::Input input = inputOfCode(code);
            const Solution exercise = solutionOf(code);
            // The cast relies on the enumerators of exercise::Lab having the values of the lab
            // numbers.
            QVERIFY2(input.lab == exercise::Lab(lab) && input.entered, qPrintable(context));
            QCOMPARE(input.code, formatCode(code));
            if (lab == 1) {
                const exercise::Representations &r = input.representations;
                QCOMPARE(r.method, exercise::Method::Incidence);
                QCOMPARE(r.shown, exercise::Method::Incidence);
                QCOMPARE(r.vertices, QString::number(exercise.graph.n));
                QCOMPARE(r.arcs, QString::number(exercise.graph.m));
                QCOMPARE(r.incidence, exercise.incidence);
            } else {
                // The window's grid carries the vertex numbers in column 0, on the rows past the
                // graph's size too, whereas the grid of the Solution has none. The comparison
                // therefore starts at column 1.
                for (int row = 0; row < adjlist::kRows; ++row) {
                    QCOMPARE(input.lists.cell(0, row), QString::number(row + 1));
                    for (int col = 1; col < adjlist::kCols; ++col)
                        QVERIFY2(input.lists.cell(col, row) == exercise.grid.cell(col, row), qPrintable(context));
                }
            }
            QCOMPARE(answerOfInput(input), expectedAnswer(exercise));
            QVERIFY2(checkAnswer(exercise, answerOfInput(input)).correct, qPrintable(context));
            // The input is written to a file's text and read back, and must come out equal.
            // Whether the reading gave an input is tested before it is dereferenced; if not, the
            // reader's error is printed.
            const exercise::ReadResult read = exercise::readExercise(exercise::writeExercise(input));
            QVERIFY2(read.input && *read.input == input, qPrintable(context + read.error));
        }
    }
    // An unknown lab does not lead to an error here. It gives the fresh input of the depth-first
    // lab, and the empty code shows that no exercise was loaded.
    const exercise::Input none = inputOfCode(Code{9, 5, 0});
    QCOMPARE(none, exercise::initialInput(exercise::Lab::DepthFirst));
    QVERIFY(none.code.isEmpty());
}

// The answer an input's own run gives: lab 1 from the grid of any method,
// labs 2 to 4 by their algorithm, lab 4's reduced grid too.
void TestCoreClasswork::answersOfInputs_data()
{
    QTest::addColumn<exercise::Input>("input");
    QTest::addColumn<QString>("answer");
    const Code lab1{1, 6, 77};
    const Solution graph = solutionOf(lab1);
    // Each copy starts from the input of the code, so its incidence matrix stays filled in. The
    // method says which of the grids the answer has to be taken from.
    exercise::Input byList = inputOfCode(lab1);
    byList.representations.method = exercise::Method::List;
    byList.representations.list = listGrid(graph.graph);
    exercise::Input byAdjacency = inputOfCode(lab1);
    byAdjacency.representations.method = exercise::Method::Adjacency;
    byAdjacency.representations.adjacency = adjacencyGrid(graph.graph);
    QTest::newRow("lab 1, incidence") << inputOfCode(lab1) << expectedAnswer(graph);
    QTest::newRow("lab 1, list") << byList << expectedAnswer(graph);
    // The adjacency matrix lists each vertex's successors in vertex order;
    // the key's list, in arc order, is the same set.
    QTest::newRow("lab 1, adjacency") << byAdjacency << QStringLiteral("1: 1 5; 2: 3 5; 3: 0; 4: 2 6; 5: 3 4; 6: 0");
    // The key has 5: 4 3 where the adjacency row above expects 5: 3 4. Pinning both keeps this
    // example one in which the two orders really differ.
    QVERIFY(expectedAnswer(graph) == QStringLiteral("1: 1 5; 2: 3 5; 3: 0; 4: 2 6; 5: 4 3; 6: 0"));
    QTest::newRow("lab 3, pinned") << inputOfCode(readCode(u"L3-9JPYT").code) << QStringLiteral("1 8 6 4 2 7 9 5 10 3");
    const Code lab4{4, 8, 1234};
    // The lists are replaced by the reduced ones, with the dropped edges emptied. The extraction
    // must read past such gaps and find the same tree again, since the kept edges are exactly that
    // tree.
    exercise::Input reduced = inputOfCode(lab4);
    reduced.lists = reducedGrid(solutionOf(lab4));
    QTest::newRow("lab 4") << inputOfCode(lab4) << expectedAnswer(solutionOf(lab4));
    QTest::newRow("lab 4, after its result") << reduced << expectedAnswer(solutionOf(lab4));
    // The lists stay filled in and only the flag is cleared, so the empty answer comes from the
    // flag and not from an empty grid.
    exercise::Input notEntered = inputOfCode(readCode(u"L3-9JPYT").code);
    notEntered.entered = false;
    QTest::newRow("nothing entered") << notEntered << QString();
}

void TestCoreClasswork::answersOfInputs()
{
    QFETCH(exercise::Input, input);
    QFETCH(QString, answer);
    QCOMPARE(answerOfInput(input), answer);
    // The answer is also put to the check of the code it came from. The adjacency row passes
    // although its order differs from the key's, because lab 1's lists are compared as sets.
    if (!input.code.isEmpty() && input.entered)
        QVERIFY(checkAnswer(solutionOf(readCode(input.code).code), answer).correct);
}

void TestCoreClasswork::codesInText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::newRow("alone") << "L2-PX5UF"
                           << "L2-PX5UF";
    QTest::newRow("in a name") << "Ana Pop L2-PX5UF"
                               << "L2-PX5UF";
    // An underscore in front of the l is accepted as a boundary, but a letter is not, as the row
    // with XL2 shows.
    QTest::newRow("small, no dash") << "ana_l2px5uf"
                                    << "L2-PX5UF";
    // The first candidate has the right shape but fails the check, and the search must go on
    // behind it instead of giving up.
    QTest::newRow("a mistyped one, then a good one") << "L2-PX5UG L3-9JPYT"
                                                     << "L3-9JPYT";
    QTest::newRow("inside a longer word") << "XL2-PX5UF"
                                          << "";
    QTest::newRow("none") << "Ana Pop"
                          << "";
    QTest::newRow("a lab that does not exist") << "L7-PX5UF"
                                               << "";
}

void TestCoreClasswork::codesInText()
{
    QFETCH(QString, text);
    QFETCH(QString, code);
    QCOMPARE(codeInText(text), code);
}

// A saved file as an answer: its code (or its name's), and the run of its
// graph checked as the box checks; a file that gives none says why.
void TestCoreClasswork::savedFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("verdict");
    const Code lab3 = readCode(u"L3-9JPYT").code;
    const exercise::Input coded = inputOfCode(lab3);
    // The inputs build on each other: typed is the same graph without its code, and mistyped is
    // typed with one cell changed. Vertex 1's children 8, 6 become 6, 6, so the walk visits 6
    // where 8 is expected.
    exercise::Input typed = coded;
    typed.code.clear();
    exercise::Input mistyped = typed;
    // Vertex 1's first child typed wrong: the walk goes astray at once.
    mistyped.lists.setCell(1, 0, mistyped.lists.cell(2, 0));
    // The student's name is the file's name without the folder and the ending.
    QTest::newRow("with its code") << "/clasa/Ana Pop.tervalo" << exercise::writeExercise(coded) << "Ana Pop"
                                   << "L3-9JPYT"
                                   << ""
                                   << "Corect!";
    // The input holds no code, so the one in the file's name is used. The name is kept whole, code
    // included.
    QTest::newRow("typed, the code in its name")
        << "Dan L3-9JPYT.tervalo" << exercise::writeExercise(typed) << "Dan L3-9JPYT"
        << "L3-9JPYT"
        << ""
        << "Corect!";
    QTest::newRow("typed wrong") << "Eva l39jpyt.tervalo" << exercise::writeExercise(mistyped) << "Eva l39jpyt"
                                 << "L3-9JPYT"
                                 << ""
                                 << "Pozitia 2: ai scris 6, dar algoritmul viziteaza 8.";
    QTest::newRow("no code") << "Ion.tervalo" << exercise::writeExercise(typed) << "Ion"
                             << ""
                             << "Fisierul nu are cod de exercitiu, nici in nume."
                             << "";
    // The expected problem is asked from the reader itself, so the row checks that its message is
    // passed on unchanged, not how it is worded.
    QTest::newRow("a fault") << "Rus.tervalo" << QByteArray("tervalo 1\nlucrarea 9\n") << "Rus"
                             << "" << exercise::readExercise("tervalo 1\nlucrarea 9\n").error << "";
    QTest::newRow("not an exercise") << "Lia.tervalo" << QByteArray("1 - 2 0\n") << "Lia"
                                     << ""
                                     << "Nu este un exercitiu salvat de Tervalo."
                                     << "";
    // The content is one byte longer than the limit, and the message is about the size although
    // the content is no exercise either.
    QTest::newRow("too large") << "Mara.tervalo" << QByteArray(exercise::kMaxFileBytes + 1, 'x') << "Mara"
                               << ""
                               << "Fisierul are peste 512 KB."
                               << "";
    // Something that looks like a code but does not read gets its own message with the reason, not
    // the one for a file without a code.
    QTest::newRow("a mistyped code in its name")
        << "Ana L3-9JPYZ.tervalo" << exercise::writeExercise(typed) << "Ana L3-9JPYZ"
        << "" << QStringLiteral("Codul din numele fisierului nu se poate citi: ") + readCode(u"L3-9JPYZ").problem << "";
    // The lab 2 window's graph saved with a lab 3 code: the walks differ,
    // and the verdict says why rather than where.
    exercise::Input otherLab = inputOfCode(readCode(u"L2-PX5UF").code);
    otherLab.code = QStringLiteral("L3-9JPYT");
    // The problem is empty here although the verdict is not praise: the file could be read, so it
    // remains a submission, and its verdict is settled before the answer is checked.
    QTest::newRow("another lab than its code's")
        << "Ema.tervalo" << exercise::writeExercise(otherLab) << "Ema"
        << "L3-9JPYT"
        << ""
        << "Fisierul este al lucrarii 2, dar codul L3-9JPYT este al lucrarii 3.";
    // The code is set on a fresh input whose graph was never entered. The verdict says so, where
    // an ordinary check would have complained about an empty answer.
    exercise::Input notEntered = exercise::initialInput(exercise::Lab::BreadthFirst);
    notEntered.code = QStringLiteral("L3-9JPYT");
    QTest::newRow("a graph never entered")
        << "Gelu.tervalo" << exercise::writeExercise(notEntered) << "Gelu"
        << "L3-9JPYT"
        << ""
        << "Graful nu a fost introdus (\"Introducere date\"): fisierul nu are raspuns.";
}

void TestCoreClasswork::savedFiles()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, problem);
    QFETCH(QString, verdict);
    const SavedAnswer saved = savedAnswer(fileName, bytes);
    // The name is checked before the early return, because a file that gives no answer must still
    // say whose it is.
    QCOMPARE(saved.submission.name, name);
    QCOMPARE(saved.problem, problem);
    if (!problem.isEmpty())
        return;
    const ClassCheck check = checkSubmissions({saved.submission});
    // The code is looked up in the checked result, not in the submission, so this compares its
    // written form.
    QCOMPARE(check.students.first().code, code);
    // A verdict known before the check stands in for the check's.
    QCOMPARE(saved.verdict.isEmpty() ? check.students.first().verdict : saved.verdict, verdict);
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCoreClasswork)
#include "tst_core_classwork.moc"
