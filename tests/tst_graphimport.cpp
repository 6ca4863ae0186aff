// Graphs from other programs on the real windows: DOT read by Graphviz's
// own parser in its module, with its faults named by line and nothing on
// stderr; a homework's "graf.in" pasted into lab 2 by Ctrl+Shift+V, walked
// and undone in one step; texts a lab cannot take refused with nothing
// changed; DOT and GraphML files opened by "Deschidere..."; the numbering
// of named vertices told once; and a cell's editor keeping its own paste.
#include "adjlist/AdjListLab.h"
#include "exercise/Exercise.h"
#include "exercise/LabKind.h"
#include "exercise/LabKinds.h"
#include "formats/GraphImport.h"
#include "picture/GraphvizLayout.h"
#include "picture/PictureWindow.h"
#include "platform/GridHistory.h"
#include "platform/StringGrid.h"
#include "representations/ULab_01.h"
#include "shell/Autosave.h"
#include "shell/ExerciseFiles.h"
#include "shell/UTervalo.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QUndoStack>
#include <memory>
#include <unistd.h>

using namespace shell;
using exercise::Exercise;
using exercise::Input;
using exercise::Lab;

// Drives the application's windows by key presses, clicks and queued dialog answers, then compares
// grids, exercise inputs and undo counts with expected text. Each data row gets its own session
// and temporary directory from init(), and cleanup() takes them down again. The DOT reader tests
// need no window: they call readDot() directly and flatten the graph with described(). The paste
// tests set the clipboard, focus a window and press the key, while the file test queues a path in
// session->ui.openAnswers before the shortcut. Message boxes collect in session->ui, so some tests
// clear it after their setup and before the step whose boxes they count.
class TestGraphImport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dotGraphs_data();
    void dotGraphs();
    void badDot_data();
    void badDot();
    void pasteHomeworkIntoLab2();
    void pasteRefused_data();
    void pasteRefused();
    void openGraphFiles_data();
    void openGraphFiles();
    void pasteIntoLab1_data();
    void pasteIntoLab1();
    void pasteFromPictureWindow();
    void cellEditorKeepsItsPaste();
    void inTheFileMenu();

private:
    std::unique_ptr<TervaloSession> session;
    // Holds the files that openGraphFiles() writes; destroying the object deletes the directory,
    // so it has to outlive the session that opens them.
    std::unique_ptr<QTemporaryDir> tmp;
};

namespace {

// Flattens a graph to "names | arcs | kind", so that one comparison covers vertex order, arc order
// and direction. Names a and b with the arc (0, 1) in a directed graph give "a b | a>b |
// directed".
QString described(const formats::Graph &g)
{
    QStringList arcs;
    // Arc ends are indexes into names, counted from 0. An index out of range shows up as "?" in
    // the failed comparison, where plain indexing would stop the whole run.
    for (const auto &arc : g.arcs)
        arcs << g.names.value(arc.first, QStringLiteral("?")) + u'>' + g.names.value(arc.second, QStringLiteral("?"));
    // The three texts go in by a single arg() call, so a vertex name that happens to contain "%2"
    // is not taken for a placeholder.
    return QStringLiteral("%1 | %2 | %3")
        .arg(g.names.join(u' '), arcs.join(u' '), g.directed ? "directed" : "undirected");
}

// What Graphviz writes to stderr while `run` runs.
QByteArray stderrOf(const std::function<void()> &run)
{
    // The redirection works on file descriptor 2 itself, which also catches what C library code
    // prints; replacing a C++ stream would miss that.
    QTemporaryFile capture;
    // Here run() is not called, and the text returned is not empty, so a caller that expects
    // silence fails and does not pass by accident.
    if (!capture.open())
        return "no capture file";
    // Text buffered before the call has to leave for the real stderr now, or it would be counted
    // as output of run().
    fflush(stderr);
    // Keeps the real stderr open under another number, because dup2() closes descriptor 2 before
    // reusing it.
    const int saved = dup(2);
    dup2(capture.handle(), 2);
    run();
    // Must come before descriptor 2 is restored: what is still buffered belongs in the capture
    // file.
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    // Descriptor 2 shared its file offset with the capture file, so after writing the position is
    // at the end and readAll() would find nothing.
    capture.seek(0);
    return capture.readAll();
}

// A snapshot by value, in the order of exercises(); two snapshots compared with each other show a
// change in whichever lab it happened.
QList<Input> allInputs()
{
    QList<Input> inputs;
    for (Exercise *e : fMain->files()->exercises())
        inputs << e->input();
    return inputs;
}

// count() includes commands already undone and takes a macro as one, so a paste that fills many
// cells adds 1 only if it is pushed as a single step.
QList<int> undoSteps()
{
    QList<int> steps;
    for (Exercise *e : fMain->files()->exercises())
        steps << e->history()->stack()->count();
    return steps;
}

// The tests press this combination and inTheFileMenu() compares the action's shortcut with it, so
// the two cannot drift apart.
QKeyCombination pasteGraphKey()
{
    return QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_V);
}

// Returns void because QVERIFY and QCOMPARE leave the function with a bare return on failure. The
// file is closed, and its buffer written out, when the function ends, which is before the program
// opens it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

void TestGraphImport::initTestCase()
{
    // Each cleanup() ends a session with its windows; with the default setting, closing the last
    // one would ask the test application itself to quit.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestGraphImport::init()
{
    tmp = std::make_unique<QTemporaryDir>();
    session = std::make_unique<TervaloSession>();
}

void TestGraphImport::cleanup()
{
    // The session goes first, so that anything it still writes while ending is gone with the
    // autosave folder, and before the temporary directory disappears.
    session.reset();
    QDir(Autosave::folder()).removeRecursively();
    tmp.reset();
}

void TestGraphImport::dotGraphs_data()
{
    QTest::addColumn<QByteArray>("dot");
    // The second column is in the form that described() produces.
    QTest::addColumn<QString>("graph");
    QTest::newRow("digraph of numbers") << QByteArray("digraph { 1 -> 2; 2 -> 3; 3 -> 1 }")
                                        << "1 2 3 | 1>2 2>3 3>1 | directed";
    // The line "c -- a" puts c and a ahead of b although b has a statement of its own. An
    // undirected edge keeps the order its ends were written in, and the label leaves no trace in
    // the result.
    QTest::newRow("graph: nodes as they appear, edges in the file's order")
        << QByteArray("graph G {\n  c -- a;\n  b;\n  a -- b [label=x];\n  c -- b\n}\n")
        << "c a b | c>a a>b c>b | undirected";
    // x comes first because it is declared before the subgraph. The chain y -> z -> x gives two
    // arcs, and x -> {y z} gives two more; the names of the graph and the subgraph do not become
    // vertices.
    QTest::newRow("declared before use, attributes, a subgraph, chains")
        << QByteArray("strict digraph \"g\" {\n node [shape=circle];\n x [label=\"X\"]; subgraph s { y -> z -> x }\n"
                      " x -> {y z}\n}")
        << "x y z | y>z z>x x>y x>z | directed";
    // A quoted name with a space stays one vertex, which the arc part shows: "virful unu" stands
    // whole before the ">". The two escaped bytes are one UTF-8 character.
    QTest::newRow("quoted and UTF-8 names, comments")
        << QByteArray("/* tema */ digraph { \"virful unu\" -> \"\xc8\x99\" // muchie\n # linie\n}")
        << "virful unu \xc8\x99 | virful unu>\xc8\x99 | directed";
    // With no arcs the middle part is empty, hence the two spaces between the bars.
    QTest::newRow("no edges") << QByteArray("graph { 4 }") << "4 |  | undirected";
}

void TestGraphImport::dotGraphs()
{
    QFETCH(QByteArray, dot);
    QFETCH(QString, graph);
    formats::GraphRead r;
    const QByteArray said = stderrOf([&] { r = picture::GraphvizLayout::readDot(dot); });
    // Checked before the graph is dereferenced below; on failure the reader's own message is
    // printed.
    QVERIFY2(r.graph, qPrintable(r.error));
    QCOMPARE(described(*r.graph), graph);
    QCOMPARE(r.graph->source, formats::Graph::Source::Pairs);
    QCOMPARE(said, QByteArray());
}

void TestGraphImport::badDot_data()
{
    QTest::addColumn<QByteArray>("dot");
    // Lines count from 1, and 0 marks an error that belongs to no single line.
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("says");
    QTest::newRow("syntax error on line 3")
        << QByteArray("digraph {\n 1 -> 2\n 2 -> -> 3\n}\n") << 3 << "Graphviz nu poate citi textul DOT";
    QTest::newRow("unclosed") << QByteArray("graph {\n a -- b\n") << 3 << "Graphviz nu poate citi";
    // The empty second line counts too; "->" is not an edge of an undirected graph.
    QTest::newRow("an edge of the wrong kind") << QByteArray("graph {\n\n a -> b }") << 3 << "Graphviz nu poate citi";
    QTest::newRow("nothing but a comment") << QByteArray("/* gol */\n") << 0 << "niciun graf";
    // The length is given because the constructor would otherwise stop at the NUL. The 18
    // characters up to the brace, the NUL, the space, the x and the literal's own terminator make
    // 22.
    QTest::newRow("NUL inside") << QByteArray("digraph { a -> b }\0 x", 22) << 0 << "octeti nuli";
    QTest::newRow("nested too deep") << QByteArray("digraph {\n") + QByteArray(200, '{') << 2
                                     << "prea adinc (cel mult 100)";
    // 9 + 524288 + 1 bytes make 524298, ten more than 512 KB.
    QTest::newRow("too large") << QByteArray("digraph {") + QByteArray(512 * 1024, ' ') + "}" << 0 << "cel mult 512 KB";
}

void TestGraphImport::badDot()
{
    QFETCH(QByteArray, dot);
    QFETCH(int, line);
    QFETCH(QString, says);
    formats::GraphRead r;
    const QByteArray said = stderrOf([&] { r = picture::GraphvizLayout::readDot(dot); });
    QVERIFY(!r.graph);
    QCOMPARE(r.line, line);
    QVERIFY2(r.error.contains(says), qPrintable(r.error));
    // The "Linia N: " prefix is expected where the error has a line; the rows with 0 check just
    // the text.
    if (line > 0)
        QVERIFY2(r.error.startsWith(QStringLiteral("Linia %1: ").arg(line)), qPrintable(r.error));
    QCOMPARE(said, QByteArray());
    // Graphviz reads the next text as if nothing had gone wrong.
    const formats::GraphRead after = picture::GraphvizLayout::readDot("digraph { 1 -> 2 }");
    QVERIFY2(after.graph, qPrintable(after.error));
    QCOMPARE(described(*after.graph), QStringLiteral("1 2 | 1>2 | directed"));
}

// The homework's text, as its statement gives it, pasted with the keys
// into the grid: the lists, the walk, and back in one Ctrl+Z.
void TestGraphImport::pasteHomeworkIntoLab2()
{
    // Something for the paste to replace and for the undo to bring back: 7 is in none of the lists
    // expected after the paste.
    typeIntoLab(2, 1, 0, QStringLiteral("7"));
    adjlist::TAdjListLab *lab = listLab(2);
    const Input before = exerciseOf(2)->input();
    const int steps = exerciseOf(2)->history()->stack()->count();
    // Windows line ends and an empty line before the last pair, as copied text may have them. The
    // first line announces 5 vertices and 6 arcs, and six pairs follow.
    QApplication::clipboard()->setText(QStringLiteral("5 6\r\n1 2\r\n1 3\r\n2 4\r\n3 4\r\n4 5\r\n\r\n5 1\r\n"));
    focusOn(lab->StrGrid1);
    pressKey(pasteGraphKey());
    QVERIFY2(session->ui.boxes.isEmpty(), qPrintable(session->ui.errors().join(u'\n')));
    QCOMPARE(listsOf(lab->StrGrid1->gridModel()->cells()),
             normalLists(QStringLiteral("1: 2, 3; 2: 4; 3: 4; 4: 5; 5: 1")));
    // Row 98, counted from 0, is vertex 99: the numbering in column 0 stays whole far below the
    // five pasted vertices.
    QCOMPARE(lab->StrGrid1->cell(0, 98), QStringLiteral("99"));
    QCOMPARE(exerciseOf(2)->history()->stack()->count(), steps + 1);
    click(lab->btnRez);
    saveScreenshot(lab, QStringLiteral("import-lab2"));
    const exercise::Run run = exerciseOf(2)->lastRun();
    // From 1 the walk goes to 2, 4 and 5; 5 leads back to 1, already visited, so it returns to 1
    // and takes its second neighbour, 3.
    QCOMPARE(exercise::kindOf(Lab::DepthFirst).answerOf(run).simplified(), QStringLiteral("1 2 4 5 3"));
    focusOn(lab->StrGrid1);
    pressKey(QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    // A single undo is enough even after the run, so showing the result may not push an undo step
    // of its own.
    QCOMPARE(exerciseOf(2)->input(), before);
}

void TestGraphImport::pasteRefused_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("says");
    QTest::newRow("lab 1, 11 vertices") << 1 << "11 1\n1 2\n"
                                        << "lucrarea 1 primeste cel mult 10";
    // Nine arcs from 1 to the vertices 2 to 10, then 2->1 and 3->1, make 11. There are just 10
    // vertices, so it is the arc count alone that is refused.
    QTest::newRow("lab 1, 11 arcs in a DOT")
        << 1 << "digraph { 1->2 1->3 1->4 1->5 1->6 1->7 1->8 1->9 1->10 2->1 3->1 }"
        << "11 arce; lucrarea 1";
    QTest::newRow("lab 2, 100 vertices") << 2 << "100 0"
                                         << "100 virfuri; lucrarea 2 primeste cel mult 99";
    // Vertex 1 is joined to 2 through 15, which makes 14 neighbours; the message has to name the
    // vertex, not the size of the graph.
    QTest::newRow("lab 4, 14 neighbours") << 4 << "graph { 1 -- {2 3 4 5 6 7 8 9 10 11 12 13 14 15} }"
                                          << "Virful 1 are 14 vecini";
    QTest::newRow("lab 3, a bad edge list") << 3 << "3 2\n1 2\n2 9\n"
                                            << "Linia 3: \"9\" nu este un virf";
    QTest::newRow("lab 2, a bad DOT") << 2 << "digraph {\n a -> }"
                                      << "Linia 2: Graphviz nu poate citi";
    QTest::newRow("lab 4, a bad GraphML") << 4 << "<graphml>\n<graph>\n<edge/>"
                                          << "Linia 3:";
    QTest::newRow("lab 2, prose") << 2 << "Tema: graful din figura 3"
                                  << "format cunoscut";
    QTest::newRow("lab 2, an empty clipboard") << 2 << ""
                                               << "format cunoscut";
}

void TestGraphImport::pasteRefused()
{
    QFETCH(int, lab);
    QFETCH(QString, text);
    QFETCH(QString, says);
    platform::bringToFront(representations::fLab01);
    // Brings up lab 1's grid, which the next line types into. Labs 1, 2 and 4 are given contents
    // so that an emptied grid would be noticed as well.
    click(representations::fLab01->BitBtn1);
    typeIntoCell(representations::fLab01->StrGrid1, 1, 1, QStringLiteral("1"));
    typeIntoLab(2, 1, 0, QStringLiteral("5"));
    typeIntoLab(4, 3, 2, QStringLiteral("9"));
    // The casts give both branches of the conditional the same type, as the lab windows have
    // different classes.
    platform::TForm *front = lab == 1 ? static_cast<platform::TForm *>(representations::fLab01) : listLab(lab);
    platform::bringToFront(front);
    // Taken after the typing above, so the baseline includes those edits and their undo steps.
    const QList<Input> before = allInputs();
    const QList<int> steps = undoSteps();
    QApplication::clipboard()->setText(text);
    session->ui.clear();
    focusOn(front);
    pressKey(pasteGraphKey());
    QCOMPARE(session->ui.errors().size(), 1);
    // Together with the line before: one box in all, and it is an error.
    QCOMPARE(session->ui.boxes.size(), 1);
    QVERIFY2(session->ui.errors().first().contains(says), qPrintable(session->ui.errors().first()));
    QCOMPARE(allInputs(), before);
    QCOMPARE(undoSteps(), steps);
    QCOMPARE(fMain->files()->front()->lab(), Lab(lab));
}

void TestGraphImport::openGraphFiles_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("lists");
    QTest::addColumn<QString>("renaming"); // the message shown after, if any
    QTest::newRow("DOT into lab 3") << 3 << "tema.dot" << QByteArray("digraph {\n 1 -> 3\n 1 -> 2\n 3 -> 2\n}\n")
                                    << "1: 3, 2; 3: 2"
                                    << "";
    // Numbers follow first appearance: A, B, C, D become 1 to 4. Each undirected edge appears in
    // the lists of both its ends, so C, joined to A and D, gives "3: 1, 4".
    QTest::newRow("a .gv of names into lab 4, renumbered")
        << 4 << "retea.gv" << QByteArray("graph { A -- B; A -- C; C -- D }") << "1: 2, 3; 2: 1; 3: 1, 4; 4: 3"
        << "A -> 1, B -> 2, C -> 3, D -> 4";
    // The order of the node elements sets the numbers, so the edge from n1 to n0 becomes 2 to 1.
    QTest::newRow("GraphML into lab 2")
        << 2 << "graf.graphml"
        << QByteArray("<?xml version=\"1.0\"?>\n<graphml><graph edgedefault=\"directed\">"
                      "<node id=\"n0\"/><node id=\"n1\"/><edge source=\"n1\" target=\"n0\"/></graph></graphml>\n")
        << "2: 1"
        << "n0 -> 1, n1 -> 2";
    // Lab 4 takes the pairs as undirected: "1 2" and "2 3" put both 1 and 3 in the list of vertex
    // 2.
    QTest::newRow("a graf.in into lab 4") << 4 << "graf.in" << QByteArray("3 2\n1 2\n2 3\n") << "1: 2; 2: 1, 3; 3: 2"
                                          << "";
    // The first line is the size; each 1 in row i, column j is an arc from i to j.
    QTest::newRow("a matrix .txt into lab 2")
        << 2 << "matrice.txt" << QByteArray("3\n0 1 0\n0 0 1\n1 0 0\n") << "1: 2; 2: 3; 3: 1"
        << "";
}

void TestGraphImport::openGraphFiles()
{
    QFETCH(int, lab);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, lists);
    QFETCH(QString, renaming);
    const QString path = tmp->filePath(fileName);
    writeFile(path, bytes);
    platform::bringToFront(listLab(lab));
    const int steps = exerciseOf(lab)->history()->stack()->count();
    // Queued before the key is pressed, because the open dialog needs its answer while the
    // shortcut is being handled.
    session->ui.openAnswers << path;
    focusOn(listLab(lab));
    pressKey(QKeyCombination(Qt::ControlModifier, Qt::Key_O));
    QCOMPARE(session->ui.openDialogs, 1);
    QVERIFY2(session->ui.errors().isEmpty(), qPrintable(session->ui.errors().join(u'\n')));
    QCOMPARE(listsOf(listLab(lab)->StrGrid1->gridModel()->cells()), normalLists(lists));
    QVERIFY(!listLab(lab)->Panel3->isVisible()); // "Introducere date" done
    QCOMPARE(exerciseOf(lab)->history()->stack()->count(), steps + 1);
    // Vertices that were numbers already need no explanation, so no box may appear; names bring
    // exactly one message with the numbering.
    if (renaming.isEmpty()) {
        QVERIFY(session->ui.boxes.isEmpty());
    } else {
        QCOMPARE(session->ui.messages().size(), 1);
        QVERIFY2(session->ui.messages().first().contains(renaming), qPrintable(session->ui.messages().first()));
    }
    // Not the file "Salvare" writes to: it is offered as an exercise file.
    QVERIFY(fMain->files()->fileOf(Lab(lab)).isEmpty());
}

void TestGraphImport::pasteIntoLab1_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("adjacency"); // else the list method's grid
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("rows");
    // The matrix has 3 rows and three ones, hence the counts "3 3".
    QTest::newRow("a matrix into the adjacency method") << "3\n0 1 1\n0 0 0\n1 0 0\n"
                                                        << true << "3 3"
                                                        << "0 1 1/0 0 0/1 0 0";
    // A row lists a vertex's neighbours and closes them with 0: vertex 1 has none, 2 leads to 3,
    // and 3 leads to 1.
    QTest::newRow("a graf.in into the list method") << "3 2\n2 3\n3 1\n"
                                                    << false << "3 2"
                                                    << "0 _ _/3 0 _/1 0 _";
}

// Lab 1 shows its work view with the method's grid, and its counts set.
void TestGraphImport::pasteIntoLab1()
{
    QFETCH(QString, text);
    QFETCH(bool, adjacency);
    QFETCH(QString, counts);
    QFETCH(QString, rows);
    using representations::fLab01;
    platform::bringToFront(fLab01);
    const Input before = exerciseOf(1)->input();
    QApplication::clipboard()->setText(text);
    focusOn(fLab01);
    pressKey(pasteGraphKey());
    QVERIFY2(session->ui.boxes.isEmpty(), qPrintable(session->ui.errors().join(u'\n')));
    platform::TStringGrid *grid = adjacency ? fLab01->StrGrid2 : fLab01->StrGrid3;
    // Waits while events are processed, since the grid may become visible only after the key press
    // has returned.
    QTRY_VERIFY(grid->isVisible());
    QCOMPARE(fLab01->eVirf->text() + u' ' + fLab01->eArc->text(), counts);
    QCOMPARE(dataRows(grid->gridModel()->cells(), adjacency ? 1 : 0), rows);
    // The form of the text picks the method: a matrix selects adjacency and pairs select the list,
    // with no radio button touched by the test.
    QCOMPARE(exerciseOf(1)->input().representations.method,
             adjacency ? exercise::Method::Adjacency : exercise::Method::List);
    focusOn(grid);
    pressKey(QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    // Input also holds the method, so the undo has to bring back the method chosen before, not
    // just the cells.
    QCOMPARE(exerciseOf(1)->input(), before);
}

void TestGraphImport::pasteFromPictureWindow()
{
    // The picture window belongs to lab 3, and a paste made there must reach that lab's grid.
    picture::PictureWindow *picture = openPictureOn(3);
    QApplication::clipboard()->setText(QStringLiteral("graph {\n x -- y\n y -- z\n}"));
    session->ui.clear();
    focusOn(picture);
    pressKey(pasteGraphKey());
    QCOMPARE(listsOf(listLab(3)->StrGrid1->gridModel()->cells()), normalLists(QStringLiteral("1: 2; 2: 1, 3; 3: 2")));
    QCOMPARE(session->ui.messages().size(), 1);
    QVERIFY2(session->ui.messages().first().contains(QStringLiteral("x -> 1, y -> 2, z -> 3")),
             qPrintable(session->ui.messages().first()));
    QVERIFY(session->ui.errors().isEmpty());
}

// In an open cell editor the keys paste the clipboard's text into the
// cell, as the editor's own paste does; no graph is read.
void TestGraphImport::cellEditorKeepsItsPaste()
{
    typeIntoLab(2, 1, 0, QStringLiteral("4"));
    adjlist::TAdjListLab *lab = listLab(2);
    QApplication::clipboard()->setText(QStringLiteral("3 1\n1 2"));
    // A copy from before the editor opens; the one changed cell is set in it later, so any other
    // difference fails the comparison.
    platform::CellGrid expected = lab->StrGrid1->gridModel()->cells();
    QLineEdit *editor = startTypingIntoCell(lab->StrGrid1, 2, 0, QStringLiteral("1"));
    QVERIFY(editor);
    // Read while the editor is open, before its text becomes an undo step, which is why exactly
    // one more is expected at the end.
    const int steps = exerciseOf(2)->history()->stack()->count();
    session->ui.clear();
    pressKey(pasteGraphKey());
    QVERIFY(session->ui.boxes.isEmpty());
    QCOMPARE(QApplication::focusWidget(), editor);
    // A line editor takes the text's first line, as its Ctrl+V does.
    const QString pasted = editor->text();
    // The typed 1 followed by the start of the clipboard text, 3, gives 13.
    QVERIFY2(pasted.startsWith(QStringLiteral("13")), qPrintable(pasted));
    closeCellEditor();
    expected.setCell(2, 0, pasted);
    QCOMPARE(lab->StrGrid1->gridModel()->cells(), expected);
    QCOMPARE(exerciseOf(2)->history()->stack()->count(), steps + 1); // the cell's one edit
}

void TestGraphImport::inTheFileMenu()
{
    QAction *paste = fMain->files()->pasteGraphAction();
    QVERIFY(fMain->fileMenu()->actions().contains(paste));
    QCOMPARE(paste->objectName(), QStringLiteral("actLipireGraf"));
    QCOMPARE(paste->shortcut(), QKeySequence(pasteGraphKey()));
    // The open dialog offers the graphs beside the filters it had.
    session->ui.openAnswers << std::optional<QString>();
    // The empty answer queued above stands for a cancelled dialog, so nothing is opened and just
    // the filters are looked at.
    fMain->files()->openAction()->trigger();
    QCOMPARE(session->ui.openDialogs, 1);
    QCOMPARE(session->ui.openFilters,
             (QStringList{"Exercitii si liste (*.tervalo *.txt)", "Exercitiu Tervalo (*.tervalo)",
                          "Lista de adiacenta (*.txt)", "Grafuri (*.in *.txt *.dot *.gv *.graphml *.xml)",
                          "Toate fisierele (*)"}));
    // Menu choice: the graph arrives as from the keys.
    QApplication::clipboard()->setText(QStringLiteral("2 1\n2 1\n"));
    // The lab in front receives the graph. Its single pair "2 1" is undirected in lab 4 and fills
    // both lists.
    platform::bringToFront(listLab(4));
    paste->trigger();
    QCOMPARE(listsOf(listLab(4)->StrGrid1->gridModel()->cells()), normalLists(QStringLiteral("1: 2; 2: 1")));
}

// Supplies main() with a QApplication. The moc file is included below because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TestGraphImport)
#include "tst_graphimport.moc"
