// The exercise files on the core alone: what the writer makes reads back as
// the very same input, cell by cell, for every lab and odd text; lab 1's
// saved list reads as the lists it holds; and every bad file gets a message
// that names its line.
#include "GraphText.h"
#include "exercise/ExerciseFile.h"
#include "representations/Conversions.h"
#include "support/RandomGrids.h"

#include <QRandomGenerator>
#include <QTest>

using namespace exercise;

// QTest keeps table values in a QVariant, so Input must be a known metatype before
// addColumn<Input>() and QFETCH(Input, ...) can compile. The macro has to stand at global scope,
// hence the full name.
Q_DECLARE_METATYPE(exercise::Input)
using platform::CellGrid;

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test itself: it fills the table for the slot of the same name, which then runs once per row. A
// renamed test must keep its _data partner's name in step.
class TestCoreExerciseFile : public QObject {
    Q_OBJECT
private slots:
    void writesReadableText();
    void roundTrip_data();
    void roundTrip();
    void randomRoundTrip();
    void handWritten();
    void listText_data();
    void listText();
    void lab1ListFileBack();
    void badFiles_data();
    void badFiles();
    void badListTexts_data();
    void badListTexts();
    void tooLarge();
    void byteOrderMark();
    void sessionRoundTrip();
    void badSessions_data();
    void badSessions();
};

namespace {

// Texts a cell can hold: what the key filter lets through, and what a paste
// or a program can put there.
const QStringList kOddTexts = {
    QStringLiteral("00"),   QStringLiteral(" 7"), QStringLiteral("+3"),      QStringLiteral("$A"),
    QStringLiteral("-1"),   QStringLiteral("x"),  QStringLiteral("\"q\""),   QStringLiteral("a b"),
    QStringLiteral("#1"),   QStringLiteral("\\"), QStringLiteral("1:"),      QStringLiteral("\t\n\r"),
    QStringLiteral("ă"),    QStringLiteral("_"),  QStringLiteral("sfirsit"), QString(QChar(0x7f)),
    QString(QChar(0xd800)), QStringLiteral("😀"),  QStringLiteral("\u200b"),
};

// Builds a list exercise from a short graph text, where "_" is an empty cell: "1: 2, _, 3" puts 2
// and 3 in columns 1 and 3 of the first row. The grid is replaced as a whole, so the vertex
// numbers can only go into column 0 afterwards. Cells are addressed column first, and row r
// belongs to vertex r + 1.
Input listInput(Lab lab, const QString &graph, bool entered = true)
{
    Input input = initialInput(lab);
    input.entered = entered;
    input.lists = listGrid(graph);
    if (entered)
        for (int r = 0; r < 99; ++r)
            input.lists.setCell(0, r, QString::number(r + 1));
    return input;
}

// The three grids hold one graph with the arcs 1-2, 1-3, 2-3, 3-1 and the loop 4-4, so change them
// together. An incidence row is one arc, with -1 where it leaves and 1 where it arrives; the loop
// has only the 1. In the list grid a 0 ends each vertex's list and "_" pads the row with empty
// cells.
Input lab1Input(Method method, Method shown)
{
    Input input = initialInput(Lab::Representations);
    input.entered = true;
    Representations &r = input.representations;
    r.vertices = QStringLiteral("4");
    r.arcs = QStringLiteral("5");
    r.method = method;
    r.shown = shown;
    representations::setUpIncidenceGrid(r.incidence, 4, 5);
    setDataRows(r.incidence, 1, QStringLiteral("-1 1 0 0/-1 0 1 0/0 -1 1 0/1 0 -1 0/0 0 0 1"));
    representations::setUpAdjacencyGrid(r.adjacency, 4);
    setDataRows(r.adjacency, 1, QStringLiteral("0 1 1 0/0 0 1 0/1 0 0 0/0 0 0 1"));
    representations::setUpListGrid(r.list, 4);
    setDataRows(r.list, 0, QStringLiteral("2 3 0 _/3 0 _ _/1 0 _ _/4 0 _ _"));
    return input;
}

QString text(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

} // namespace

void TestCoreExerciseFile::writesReadableText()
{
    // Three things show in the expected text: vertices 3 and 4 have no cells and get no line, the
    // vertex number comes from the row and is not repeated as a cell, and the gap in row 2 is
    // written as "" so that 3 keeps its column.
    Input input = listInput(Lab::SpanningTree, QStringLiteral("1: 2, 5; 2: 1, _, 3; 5: 1"));
    input.code = QStringLiteral("L4-ABCDE");
    QCOMPARE(text(writeExercise(input)), QStringLiteral("tervalo 1\n"
                                                        "lucrarea 4\n"
                                                        "cod L4-ABCDE\n"
                                                        "introdus da\n"
                                                        "1: 2 5\n"
                                                        "2: 1 \"\" 3\n"
                                                        "5: 1\n"
                                                        "sfirsit\n"));
}

void TestCoreExerciseFile::roundTrip_data()
{
    QTest::addColumn<Input>("input");
    // Labs 2 to 4 keep their data in the same list grid, so they share these rows; lab 1 has three
    // grids of its own and is built apart below.
    for (Lab lab : {Lab::DepthFirst, Lab::BreadthFirst, Lab::SpanningTree}) {
        const QString name = QStringLiteral("lab %1").arg(labNumber(lab));
        QTest::newRow(qPrintable(name + QStringLiteral(" untouched"))) << initialInput(lab);
        QTest::newRow(qPrintable(name + QStringLiteral(" example")))
            << listInput(lab, QStringLiteral("1: 2, 3; 2: 4, 5; 3: 6, 7; 11: 18, 19, 20, 21"));
        // Both limits at once: the last vertex and a full row. One more of either is refused, as
        // the rows "too many vertices" and "too many entries" of badFiles_data show.
        QTest::newRow(qPrintable(name + QStringLiteral(" 13 entries on row 99")))
            << listInput(lab, QStringLiteral("99: ") + list(numbers(1, 13)));
        Input odd = listInput(lab, QStringLiteral("1: 2, _, 3"));
        // Spreads the 19 texts over columns 1 to 13, starting at row index 10: k = 12 lands in
        // column 13 of row 10, k = 13 in column 1 of row 11. Column 0 is left alone because it
        // holds the vertex numbers.
        for (int k = 0; k < kOddTexts.size(); ++k)
            odd.lists.setCell(1 + k % 13, 10 + k / 13, kOddTexts[k]);
        // A bare code must be a single word, so this one, with a blank and a quote inside, comes
        // back only if the writer quotes and escapes it.
        odd.code = QStringLiteral("L2 x\"y");
        QTest::newRow(qPrintable(name + QStringLiteral(" odd texts"))) << odd;
    }
    // The method and the grid shown are independent fields. All nine pairs are tried, so a reader
    // that derived one from the other would fail on the six where they differ.
    for (Method method : {Method::Incidence, Method::Adjacency, Method::List})
        for (Method shown : {Method::Incidence, Method::Adjacency, Method::List})
            QTest::newRow(qPrintable(QStringLiteral("lab 1 method %1 shown %2").arg(int(method)).arg(int(shown))))
                << lab1Input(method, shown);
    Input lab1 = lab1Input(Method::List, Method::List);
    lab1.entered = false;
    // Vertices is kept as typed text, not as a number: the leading blank and the letter have to
    // come back too.
    lab1.representations.vertices = QStringLiteral(" 7a");
    lab1.representations.arcs = QString();
    // Texts left outside a grid that shrank stay with it.
    lab1.representations.list.setCell(6, 8, QStringLiteral("hidden"));
    // Shrinking comes after the cell is set, so the text at column 6 is now far outside the single
    // column. The file therefore cannot stop at the grid's stated size when it stores cells.
    lab1.representations.list.setColCount(1);
    // Here the texts fill columns 0 to 4 of rows 1 to 4, five to a row, so odd texts are also
    // tried in the first column, which the list labs' rows avoid.
    for (int k = 0; k < kOddTexts.size(); ++k)
        lab1.representations.adjacency.setCell(k % 5, 1 + k / 5, kOddTexts[k]);
    QTest::newRow("lab 1 odd texts, input view") << lab1;
    QTest::newRow("lab 1 untouched") << initialInput(Lab::Representations);
}

void TestCoreExerciseFile::roundTrip()
{
    QFETCH(Input, input);
    const QByteArray bytes = writeExercise(input);
    const ReadResult back = readExercise(bytes);
    // QVERIFY2 returns from the test when it fails, so the dereferences below are reached only
    // when there is an input. The message carries the reader's error and the whole file.
    QVERIFY2(back.input, qPrintable(back.error + u'\n' + text(bytes)));
    // The fields are compared one by one before the whole, so that a failure tells which part was
    // lost. The last comparison of the two inputs also covers what the single checks do not name.
    QCOMPARE(back.input->lab, input.lab);
    QCOMPARE(back.input->entered, input.entered);
    QCOMPARE(back.input->code, input.code);
    QVERIFY2(back.input->lists == input.lists, qPrintable(listsOf(back.input->lists)));
    QVERIFY(back.input->representations == input.representations);
    QVERIFY(*back.input == input);
    // Written again, the file is the same: nothing drifts.
    QCOMPARE(writeExercise(*back.input), bytes);
}

// Random grids with random texts, odd ones among them (seed printed; fixed by
// TERVALO_SEED).
void TestCoreExerciseFile::randomRoundTrip()
{
    // All random choices below come from this one generator. The same seed repeats the same 200
    // rounds only while the number and order of the draws stay unchanged.
    const quint32 seed = testSeed();
    QRandomGenerator random(seed);
    // Picks with equal chance a number from 0 to 119, one of the odd texts, a string of random
    // characters, or an empty text.
    auto anyText = [&random]() -> QString {
        switch (random.bounded(4)) {
        case 0:
            return QString::number(random.bounded(120));
        case 1:
            return kOddTexts[random.bounded(int(kOddTexts.size()))];
        case 2: {
            QString t;
            // The upper bound of bounded(low, high) is excluded, so this makes 1 to 5 characters
            // with codes from 1 to 0x2FFF. That leaves out the zero character and all surrogates;
            // the lone surrogate is tried only through kOddTexts.
            for (int i = random.bounded(1, 6); i > 0; --i)
                t += QChar(char16_t(random.bounded(1, 0x3000)));
            return t;
        }
        default:
            return QString();
        }
    };
    for (int round = 0; round < 200; ++round) {
        // Gives 1 to 4, the numbers of the four labs, as 5 is excluded.
        const Lab lab = Lab(random.bounded(1, 5));
        Input input = initialInput(lab);
        input.entered = random.bounded(2) == 1;
        if (lab == Lab::Representations) {
            Representations &r = input.representations;
            r.vertices = anyText();
            r.arcs = anyText();
            r.method = Method(random.bounded(3));
            r.shown = Method(random.bounded(3));
            for (Method m : {Method::Incidence, Method::Adjacency, Method::List}) {
                CellGrid &g = r.grid(m);
                // The size, 1 to 11 each way, is set before the cells, which may fall anywhere
                // from 0 to 11. A grid of 3 columns can thus be given a text in column 9, which
                // makes hidden texts as in the "lab 1 odd texts" row of roundTrip_data.
                g.setColCount(random.bounded(1, 12));
                g.setRowCount(random.bounded(1, 12));
                for (int k = random.bounded(40); k > 0; --k)
                    g.setCell(random.bounded(12), random.bounded(12), anyText());
            }
        } else {
            // Up to 199 writes to columns 1 to 13 and rows 0 to 98. The same cell may be hit more
            // than once, and then the later text stays, even if it is empty.
            for (int k = random.bounded(200); k > 0; --k)
                input.lists.setCell(random.bounded(1, 14), random.bounded(99), anyText());
            // An entered exercise has its vertex numbers in column 0, as in listInput. The reader
            // fills them in by itself, so an entered input without them would not compare equal.
            if (input.entered)
                for (int r = 0; r < 99; ++r)
                    input.lists.setCell(0, r, QString::number(r + 1));
        }
        const ReadResult back = readExercise(writeExercise(input));
        QVERIFY2(back.input, qPrintable(QStringLiteral("round %1: ").arg(round) + back.error));
        // The round number together with the printed seed is enough to find the failing input
        // again.
        QVERIFY2(*back.input == input, qPrintable(QStringLiteral("round %1 differs").arg(round)));
    }
}

// What a teacher may write: comments, blank lines, any spacing, CR LF.
void TestCoreExerciseFile::handWritten()
{
    // In this format a run of blanks or tabs is one separator, so "1:\t2  3" has two cells. In the
    // list text that lab 1 saves, two blanks mean an empty cell instead; see listText_data.
    const QByteArray file = "# tema de acasa\r\n"
                            "\r\n"
                            "  tervalo   1\r\n"
                            "lucrarea 3\r\n"
                            "1:\t2  3\r\n"
                            "# virful 2\r\n"
                            "2: 4\r\n"
                            "sfirsit\r\n"
                            "\r\n";
    const ReadResult r = readExercise(file);
    QVERIFY2(r.input, qPrintable(r.error));
    QCOMPARE(r.input->lab, Lab::BreadthFirst);
    // The sample has no "introdus" line: a file that leaves it out counts as entered.
    QVERIFY(r.input->entered);
    QCOMPARE(listsOf(r.input->lists), QStringLiteral("1: 2, 3; 2: 4"));
    // Row 99 is not in the file, yet its number is there: the reader labels all the rows, not just
    // those it read.
    QCOMPARE(r.input->lists.cell(0, 98), QStringLiteral("99"));
}

void TestCoreExerciseFile::listText_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("lab");
    QTest::addColumn<QString>("lists");
    // As lab 1 writes it: every cell followed by one blank, CR LF.
    const QByteArray saved = "1 - 2 3 0  \r\n2 - 3 0   \r\n3 - 1 0   \r\n4 - 4 0   \r\n";
    // The empty cells that pad the saved rows leave no trace at the end of a list, but the closing
    // 0 is an ordinary cell and is kept.
    QTest::newRow("saved, lab 2") << saved << 2 << QStringLiteral("1: 2, 3, 0; 2: 3, 0; 3: 1, 0; 4: 4, 0");
    QTest::newRow("saved, lab 4") << saved << 4 << QStringLiteral("1: 2, 3, 0; 2: 3, 0; 3: 1, 0; 4: 4, 0");
    QTest::newRow("by hand, no last blank, LF")
        << QByteArray("1 - 2 3\n2 - 1\n") << 3 << QStringLiteral("1: 2, 3; 2: 1");
    QTest::newRow("two blanks: an empty cell") << QByteArray("1 - 2  3 \n") << 2 << QStringLiteral("1: 2, _, 3");
    // The line of vertex 2 cannot be left out, since the lines must count up from 1. The dash may
    // end the line without a blank, and the empty list is then absent from the listsOf text.
    QTest::newRow("a vertex without cells") << QByteArray("1 - 2\n2 -\n3 - 1\n") << 4 << QStringLiteral("1: 2; 3: 1");
}

void TestCoreExerciseFile::listText()
{
    QFETCH(QByteArray, file);
    QFETCH(int, lab);
    QFETCH(QString, lists);
    // A list text does not say which lab it is for, so the second argument decides. A file in the
    // program's own format names its lab, and that one wins, as byteOrderMark checks.
    const ReadResult r = readAnyFile(file, Lab(lab));
    QVERIFY2(r.input, qPrintable(r.error));
    QCOMPARE(r.input->lab, Lab(lab));
    QVERIFY(r.input->entered);
    QCOMPARE(listsOf(r.input->lists), lists);
    QCOMPARE(r.input->lists.cell(0, 0), QStringLiteral("1"));
}

// The file lab 1 saves opens in lab 1's list method as it was, the vertex
// count and the arcs from the file.
void TestCoreExerciseFile::lab1ListFileBack()
{
    const Input typed = lab1Input(Method::List, Method::List);
    const QStringList lines = representations::listFileLines(typed.representations.list);
    // The lines are joined as in a saved file, with CR LF after the last one too.
    const QByteArray file = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
    // The first line has 4 characters of "1 - ", three cells of 2 and an empty cell of 1, so 11
    // and then 13 with CR LF. The other three take 12 each: 13 + 36 = 49. Losing the blanks at the
    // line ends would show here.
    QCOMPARE(file.size(), 49);
    const ReadResult r = readAnyFile(file, Lab::Representations);
    QVERIFY2(r.input, qPrintable(r.error));
    const Representations &got = r.input->representations;
    QCOMPARE(got.method, Method::List);
    QCOMPARE(got.shown, Method::List);
    QCOMPARE(got.vertices, QStringLiteral("4"));
    // The list text holds no arc count. The 5 matches the cells that are neither 0 nor empty: 2
    // and 3, then 3, 1 and 4.
    QCOMPARE(got.arcs, QStringLiteral("5"));
    QVERIFY(got.list == typed.representations.list);
}

void TestCoreExerciseFile::badFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("says");
    QTest::newRow("empty") << QByteArray() << 0 << "Fisierul este gol";
    QTest::newRow("not ours") << QByteArray("hello\n") << 1 << "nu este un exercitiu Tervalo";
    QTest::newRow("wrong version") << QByteArray("tervalo 2\nlucrarea 2\nsfirsit\n") << 1
                                   << "versiunea 2 a formatului nu este cunoscuta";
    // The last row reads well, but without the closing "sfirsit" nothing shows that the file is
    // complete, so it is refused as a whole.
    QTest::newRow("truncated") << QByteArray("tervalo 1\nlucrarea 2\n1: 2 3\n2: 4") << 0 << "pare trunchiat";
    // The length is given because a QByteArray made from a bare char pointer stops at the first
    // zero byte. The 14 counts 10 characters of the first line, the three bytes after it and the
    // literal's own closing zero.
    QTest::newRow("binary") << QByteArray("tervalo 1\n\0\x01\x02", 14) << 0 << "nu este un text";
    QTest::newRow("not UTF-8") << QByteArray("tervalo 1\nlucrarea 2\n1: \xff\xfe\nsfirsit\n") << 3 << "UTF-8";
    QTest::newRow("rows out of order") << QByteArray("tervalo 1\nlucrarea 2\n3: 4\n2: 5\nsfirsit\n") << 4
                                       << "virful 2 vine dupa virful 3";
    // Row numbers must strictly increase, so a repeated vertex is caught by the same rule as one
    // out of order.
    QTest::newRow("row twice") << QByteArray("tervalo 1\nlucrarea 2\n3: 4\n3: 5\nsfirsit\n") << 4
                               << "virful 3 vine dupa virful 3";
    // The line blamed is the row that came too early, not the "lucrarea" line after it.
    QTest::newRow("lab after rows") << QByteArray("tervalo 1\n1: 2\nlucrarea 2\nsfirsit\n") << 2
                                    << "\"lucrarea\" trebuie sa vina inaintea";
    QTest::newRow("too many vertices") << QByteArray("tervalo 1\nlucrarea 4\n100: 1\nsfirsit\n") << 3
                                       << "virfurile sint de la 1 la 99";
    QTest::newRow("too many entries") << QByteArray("tervalo 1\nlucrarea 4\n1: 1 2 3 4 5 6 7 8 9 10 11 12 13 14\n"
                                                    "sfirsit\n")
                                      << 3 << "are 14 celule; sint cel mult 13";
    QTest::newRow("no lab") << QByteArray("tervalo 1\nsfirsit\n") << 0 << "lipseste linia \"lucrarea\"";
    QTest::newRow("lab 7") << QByteArray("tervalo 1\nlucrarea 7\nsfirsit\n") << 2 << "de la 1 la 4";
    QTest::newRow("unknown word") << QByteArray("tervalo 1\nlucrarea 2\nculoare rosu\nsfirsit\n") << 3
                                  << "\"culoare\" nu este cunoscut";
    QTest::newRow("lab 1 word in lab 2") << QByteArray("tervalo 1\nlucrarea 2\nmetoda lista\nsfirsit\n") << 3
                                         << "doar in lucrarea 1";
    QTest::newRow("open quote") << QByteArray("tervalo 1\nlucrarea 2\n1: \"2\nsfirsit\n") << 3
                                << "ghilimelele nu sint inchise";
    QTest::newRow("bad escape") << QByteArray("tervalo 1\nlucrarea 2\n1: \"\\q\"\nsfirsit\n") << 3 << "secventa \\q";
    // A number reader would take these as a code: a sign, a blank, "0x".
    for (const char *code : {"+041", " 041", "0x41", "04", "004g"})
        QTest::addRow("\\u%s", code) << (QByteArray("tervalo 1\nlucrarea 2\n1: \"\\u") + code + "\"\nsfirsit\n") << 3
                                     << "patru cifre hexazecimale";
    QTest::newRow("quote inside a word") << QByteArray("tervalo 1\nlucrarea 2\n1: a\"b\nsfirsit\n") << 3
                                         << "ghilimelele si \\";
    QTest::newRow("lab 1 rows before a grid")
        << QByteArray("tervalo 1\nlucrarea 1\n0: x1\nsfirsit\n") << 3 << "dupa o linie \"grila\"";
    QTest::newRow("lab 1 huge grid") << QByteArray("tervalo 1\nlucrarea 1\ngrila lista 5000 2\nsfirsit\n") << 3
                                     << "intre 1 si 100";
    QTest::newRow("lab 1 grid twice") << QByteArray(
                                             "tervalo 1\nlucrarea 1\ngrila lista 2 2\ngrila lista 2 2\nsfirsit\n")
                                      << 4 << "grila lista apare a doua oara";
    QTest::newRow("after the end") << QByteArray("tervalo 1\nlucrarea 2\nsfirsit\n1: 2\n") << 4 << "dupa \"sfirsit\"";
    // The number does not fit in 64 bits. It has to be refused as no vertex at all, not wrapped
    // round to some value that might fall between 1 and 99.
    QTest::newRow("a huge number") << QByteArray("tervalo 1\nlucrarea 2\n99999999999999999999: 1\nsfirsit\n") << 3
                                   << "nu este un virf";
    // Blank and comment lines count: the line named is the file's own.
    QTest::newRow("after comments and blanks")
        << QByteArray("# tema 3\n\ntervalo 1\n# a doua\nlucrarea 2\n\n1: 2\n   \n1: 3\nsfirsit\n") << 9
        << "virful 1 vine dupa virful 1";
    QTest::newRow("CR LF and a byte-order mark")
        << QByteArray("\xEF\xBB\xBFtervalo 1\r\nlucrarea 2\r\n\r\nculoare rosu\r\nsfirsit\r\n") << 4
        << "\"culoare\" nu este cunoscut";
    QTest::newRow("header after a comment") << QByteArray("# tema\nversiunea 1\n") << 2 << "nu este un exercitiu";
    QTest::newRow("version not a number")
        << QByteArray("\ntervalo unu\nlucrarea 2\nsfirsit\n") << 2 << "nu este un numar de versiune";
    QTest::newRow("lab twice") << QByteArray("tervalo 1\nlucrarea 2\ncod x\nlucrarea 3\nsfirsit\n") << 4
                               << "\"lucrarea\" apare a doua oara";
    QTest::newRow("a word before the lab")
        << QByteArray("tervalo 1\n\nintrodus da\nlucrarea 2\nsfirsit\n") << 3 << "inaintea lui \"introdus\"";
    QTest::newRow("a word twice") << QByteArray("tervalo 1\nlucrarea 2\nintrodus da\n#\nintrodus nu\nsfirsit\n") << 5
                                  << "\"introdus\" apare a doua oara";
    QTest::newRow("a word after the rows")
        << QByteArray("tervalo 1\nlucrarea 2\n1: 2\ncod L2-X\nsfirsit\n") << 4 << "inaintea rindurilor";
    QTest::newRow("introdus maybe") << QByteArray("tervalo 1\nlucrarea 2\nintrodus poate\nsfirsit\n") << 3
                                    << "da sau nu";
    QTest::newRow("a code of two words") << QByteArray("tervalo 1\nlucrarea 2\ncod L2 X\nsfirsit\n") << 3
                                         << "un singur text";
    QTest::newRow("lab 1 method unknown")
        << QByteArray("tervalo 1\nlucrarea 1\nmetoda matrice\nsfirsit\n") << 3 << "incidenta, adiacenta sau lista";
    // Lab 1's rows are counted from 0, unlike the vertices 1 to 99 of the other labs, so 100 is
    // the first number refused here.
    QTest::newRow("lab 1 row past 99") << QByteArray("tervalo 1\nlucrarea 1\ngrila lista 2 2\n100: 1\nsfirsit\n") << 4
                                       << "de la 0 la 99";
    // One cell past the limit of 100. The message names that limit and not the 2 columns of the
    // grid, since a row may hold texts outside the grid's size.
    QTest::newRow("lab 1 row over 100 cells")
        << ("tervalo 1\nlucrarea 1\ngrila lista 2 2\n0:" + QByteArray(" 1").repeated(101) + "\nsfirsit\n") << 4
        << "rindul 0 are 101 de celule";
    QTest::newRow("lab 1 rows out of order in the second grid")
        << QByteArray("tervalo 1\nlucrarea 1\ngrila lista 2 2\n1: 1\ngrila adiacenta 2 2\n1: 1\n0: 1\nsfirsit\n") << 7
        << "rindul 0 vine dupa rindul 1";
    QTest::newRow("words after the end word")
        << QByteArray("tervalo 1\nlucrarea 2\n\nsfirsit acum\n") << 4 << "nu mai urmeaza nimic";
    QTest::newRow("after the end, past comments")
        << QByteArray("tervalo 1\nlucrarea 2\nsfirsit\n# gata\n\n1: 2\n") << 6 << "dupa \"sfirsit\"";
    // The byte begins a two-byte character that never ends. It stands in a comment, so comments
    // are held to UTF-8 as well.
    QTest::newRow("not UTF-8 after blanks") << QByteArray("tervalo 1\n\n\nlucrarea 2\n# \xc3\n") << 5 << "UTF-8";
}

void TestCoreExerciseFile::badFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, says);
    const ReadResult r = readExercise(file);
    QVERIFY2(!r.input, "a bad file gave an input");
    QCOMPARE(r.line, line);
    QVERIFY2(r.error.contains(says), qPrintable(r.error));
    if (line > 0)
        QVERIFY2(r.error.startsWith(QStringLiteral("Linia %1: ").arg(line)), qPrintable(r.error));
}

void TestCoreExerciseFile::badListTexts_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("line"); // 0: the whole file
    QTest::addColumn<QString>("says");
    // Makes a well-formed list of count vertices, numbered from 1, each line closed by the given
    // ending. lines(2) is "1 - 0 \n2 - 0 \n", to which a row can add a faulty line of its own.
    const auto lines = [](int count, const QByteArray &end = " - 0 \n") {
        QByteArray list;
        for (int i = 1; i <= count; ++i)
            list += QByteArray::number(i) + end;
        return list;
    };
    QTest::newRow("not a list") << QByteArray("hello\n") << 2 << 1 << "trebuie sa inceapa cu \"1 - \"";
    QTest::newRow("lines out of order") << QByteArray("1 - 2 \r\n3 - 1 \r\n2 - 3 \r\n") << 2 << 2
                                        << "trebuie sa inceapa cu \"2 - \"";
    // Unlike the program's own format, a list text may not have blank lines between its rows; at
    // the end they do no harm, as a later row shows.
    QTest::newRow("a blank line inside") << QByteArray("1 - 2 \n\n3 - 1 \n") << 3 << 2
                                         << "trebuie sa inceapa cu \"2 - \"";
    // The vertex number is compared as a whole, so "12 -" does not pass for vertex 1 because of
    // its first digit.
    QTest::newRow("\"12 -\" for 1") << QByteArray("12 - 3\n") << 2 << 1 << "trebuie sa inceapa cu \"1 - \"";
    // The count is the list's fault: named where the list begins, not on
    // the line after the limit.
    QTest::newRow("11 vertices in lab 1") << lines(11, " - 0 \r\n") << 1 << 1 << "lucrarea 1 primeste cel mult 10";
    QTest::newRow("100 vertices in lab 4") << lines(100) << 4 << 1 << "lista are 100 de virfuri";
    // The message gives the full count, 102, so the reader cannot stop counting at the first
    // vertex over the limit.
    QTest::newRow("102 vertices in lab 2") << lines(102) << 2 << 1 << "lista are 102 de virfuri; se citesc cel mult 99";
    QTest::newRow("14 entries") << QByteArray("1 - 1 2 3 4 5 6 7 8 9 10 11 12 13 14\n") << 3 << 1
                                << "lista virfului 1 are 14 celule";
    QTest::newRow("14 entries on the last line") << lines(6) + "7 - 1 2 3 4 5 6 7 8 9 10 11 12 13 14\n\n"
                                                 << 4 << 7 << "lista virfului 7 are 14 celule";
    // In lab 1 a row may have no more cells than the list has vertices: 3 here, against the 4
    // cells of vertex 2. The other labs take up to 13 whatever the count.
    QTest::newRow("more cells than vertices in lab 1")
        << QByteArray("1 - 0\n2 - 1 2 3 1\n3 - 0\n") << 1 << 2 << "virful 2 are 4 celule";
    QTest::newRow("not UTF-8 on line 3") << lines(2) + "3 - \xff\n" << 2 << 3 << "UTF-8";
    QTest::newRow("only blank lines") << QByteArray("\n  \r\n\n") << 2 << 0 << "Fisierul este gol";
}

void TestCoreExerciseFile::badListTexts()
{
    QFETCH(QByteArray, file);
    QFETCH(int, lab);
    QFETCH(int, line);
    QFETCH(QString, says);
    const ReadResult r = readAnyFile(file, Lab(lab));
    QVERIFY2(!r.input, "a bad list gave an input");
    QCOMPARE(r.line, line);
    QVERIFY2(r.error.contains(says), qPrintable(r.error));
    if (line > 0)
        QVERIFY2(r.error.startsWith(QStringLiteral("Linia %1: ").arg(line)), qPrintable(r.error));
}

// Refused before it is read, whatever it holds.
void TestCoreExerciseFile::tooLarge()
{
    QByteArray big("tervalo 1\nlucrarea 2\n");
    // The filler alone is as long as the limit, so the two lines in front push the file over it.
    big += QByteArray(kMaxFileBytes, '#');
    const ReadResult r = readAnyFile(big, Lab::DepthFirst);
    QVERIFY(!r.input);
    // The text also lacks its "sfirsit" line and would be refused for that, so only the message
    // proves that the size was the reason.
    QVERIFY2(r.error.contains(QStringLiteral("cel mult 512 KB")), qPrintable(r.error));
}

// Some editors begin a UTF-8 file with a byte-order mark: the file is still
// of the program's own format, not a list text.
void TestCoreExerciseFile::byteOrderMark()
{
    const Input input = listInput(Lab::BreadthFirst, QStringLiteral("1: 2, 3; 3: 4"));
    const QByteArray file = "\xEF\xBB\xBF# tema\n" + writeExercise(input);
    QVERIFY(isExerciseFile(file));
    // The lab passed differs from the one in the file on purpose: the result must be the lab 3
    // exercise written above. A reader that took the text for a list would not give it.
    const ReadResult r = readAnyFile(file, Lab::Representations);
    QVERIFY2(r.input, qPrintable(r.error));
    QVERIFY(*r.input == input);
}

// Every exercise, the lab in front and the files, back as they were; a text
// that reads "sfirsit" or "tervalo 1" stays a text.
void TestCoreExerciseFile::sessionRoundTrip()
{
    Session session;
    Input lab2 = listInput(Lab::DepthFirst, QStringLiteral("1: 2, 3; 2: sfirsit"));
    lab2.lists.setCell(3, 0, QStringLiteral("tervalo 1"));
    // Lab 3 is left out and lab 4 is not entered: a session need not hold all the labs, and each
    // exercise keeps its own state.
    session.inputs << lab1Input(Method::Adjacency, Method::List) << lab2
                   << listInput(Lab::SpanningTree, QStringLiteral("1: 2"), false);
    session.front = Lab::SpanningTree;
    // The path has a blank and quotes, so it must be quoted in the file like a cell. Lab 4 has no
    // file name, and comparing the maps checks that none is made up for it.
    session.files.insert(Lab::DepthFirst, QStringLiteral("/tmp/a \"b\".tervalo"));
    session.files.insert(Lab::Representations, QStringLiteral("lista.txt"));
    const QByteArray bytes = writeSession(session);
    const SessionResult back = readSession(bytes);
    QVERIFY2(back.session, qPrintable(back.error + u'\n' + text(bytes)));
    QCOMPARE(back.session->front, Lab::SpanningTree);
    QCOMPARE(back.session->files, session.files);
    // The size is checked first because the loop below indexes three inputs.
    QCOMPARE(back.session->inputs.size(), 3);
    for (int i = 0; i < 3; ++i)
        QVERIFY2(back.session->inputs[i] == session.inputs[i], qPrintable(QString::number(i)));
    const SessionResult empty = readSession(writeSession(Session()));
    QVERIFY2(empty.session && empty.session->inputs.isEmpty(), qPrintable(empty.error));
}

void TestCoreExerciseFile::badSessions_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("says");
    const QByteArray lab2 = writeExercise(listInput(Lab::DepthFirst, QStringLiteral("1: 2")));
    QTest::newRow("empty") << QByteArray() << "Fisierul este gol";
    QTest::newRow("an exercise, not a session") << lab2 << "Linia 1: nu este o sesiune Tervalo";
    QTest::newRow("front lab 5") << QByteArray("tervalo-sesiune 1\nfata 5\n") << "Linia 2: dupa \"fata\"";
    QTest::newRow("unknown word") << QByteArray("tervalo-sesiune 1\nfereastra 2\n")
                                  << "Linia 2: cuvintul \"fereastra\" nu este cunoscut";
    // Named on the second exercise's "lucrarea" line, not its header.
    QTest::newRow("a lab twice") << "tervalo-sesiune 1\n" + lab2 + lab2 << "Linia 8: lucrarea 2 apare a doua oara";
    // The session's last line, not the exercise's.
    QTest::newRow("truncated") << "tervalo-sesiune 1\nfata 2\n" + lab2 + lab2.left(lab2.size() - 9)
                               << "Fisierul se termina la linia 11 fara linia \"sfirsit\"";
    QTest::newRow("after an exercise, not one") << "tervalo-sesiune 1\n" + lab2 + "\n# alta\nlucrarea 3\n"
                                                << "Linia 9: fisierul nu este un exercitiu";
    QTest::newRow("words after the second end") << "tervalo-sesiune 1\n" + lab2 + "tervalo 1\nlucrarea 3\nsfirsit da\n"
                                                << "Linia 9: dupa \"sfirsit\" nu mai";
    QTest::newRow("a fault in the second exercise")
        << "tervalo-sesiune 1\nfata 2\n" + lab2 + "tervalo 1\nlucrarea 3\n2: 1\n1: 2\nsfirsit\n"
        << "Linia 11: virful 1 vine dupa virful 2";
}

// The line number has no column of its own here; where it matters, it is part of the expected
// text.
void TestCoreExerciseFile::badSessions()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, says);
    const SessionResult r = readSession(file);
    QVERIFY2(!r.session, "a bad session was read");
    QVERIFY2(r.error.contains(says), qPrintable(r.error));
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestCoreExerciseFile)
#include "tst_core_exercisefile.moc"
