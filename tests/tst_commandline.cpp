// The real program's command line with no display at all (no DISPLAY, no
// QT_QPA_PLATFORM): --help and --version answer and end with 0, a usage
// error with 2, and nothing is written to the state folder. The windowless
// commands run there too: the steps of a run as slides or an animation, the
// teacher's sheets and key, and a class checked from a CSV or a folder of
// saved files.
#include "classwork/ClassCheck.h"
#include "classwork/CodeInput.h"
#include "classwork/Solution.h"
#include "exercise/ExerciseFile.h"
#include "formats/GraphExport.h"
#include "picture/TikzExport.h"
#include "report/ClassSheets.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Runs the built program as a child process in a fresh temporary folder with no display, then
// judges it by its exit status, its two output streams and the files it leaves. A test usually
// writes its input files, calls runProgram and compares the result with texts given in its rows or
// with what the program's own libraries compute here for the same codes, names and series. PDFs
// are read back with pdftotext and pdfinfo, and the Moodle bank with Python. The tests depend on
// no order, since each makes its own folder; the runtime folder in programEnvironment is the one
// thing they share.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name: X_data fills a table, and X then runs once for each of its
    // rows, reading them with QFETCH. Renaming one of a pair without the other breaks the link,
    // and QFETCH then finds no data. A slot without a _data partner runs once.
    void withoutDisplay_data();
    void withoutDisplay();
    void stepsWithoutDisplay_data();
    void stepsWithoutDisplay();
    void graphWithoutDisplay_data();
    void graphWithoutDisplay();
    void helpNamesEachOption();
    void sheetsAndKey_data();
    void sheetsAndKey();
    void onePageAStudentAtTheLargestSize_data();
    void onePageAStudentAtTheLargestSize();
    void seriesMakesAFailedKeyAgain();
    void moodleBankOfTheKeysCodes_data();
    void moodleBankOfTheKeysCodes();
    void sheetsUsage_data();
    void sheetsUsage();
    void checkCsv();
    void checkFolder();
    void combinations_data();
    void combinations();
    void englishMessages_data();
    void englishMessages();
    void controlCharactersInAClass();
    void failedOutput_data();
    void failedOutput();
    void readersRefuseAtOnce_data();
    void readersRefuseAtOnce();
    void folderEntryOfEveryKind();
    void outputOverInput_data();
    void outputOverInput();
    void windows1250Inputs();
    void stepsInterrupted_data();
    void stepsInterrupted();
};

namespace {

// Result of one finished run. When the program cannot start, runs over the time limit or dies by a
// signal, runProgram returns this struct as it is initialised, with both texts empty.
struct Run {
    // An exit code lies between 0 and 255, so -1 cannot be mistaken for one; combinations tests
    // for it to tell a crash or an abort from a wrong status.
    int status = -1;
    QString out;
    QString err;
};

// How the program runs: as the test's user, or as nobody (for a file that
// root could read whatever its mode).
enum class As { Self, Nobody };

// No display, and home and state folders in `folder`.
QProcessEnvironment programEnvironment(const QString &folder)
{
    // Starts from the tester's own environment, so that PATH and the library paths still hold;
    // what could change the program's behaviour is then removed or replaced below.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a value such as "offscreen" left by the test runner would give Qt
    // a platform that needs no display, and the rows about a missing display would no longer test
    // anything.
    for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(display));
    // Outside `folder`, which stays as the program leaves it, and private,
    // so that Qt has no warning of its own to add to the error output.
    static QTemporaryDir runtime;
    // Being static, the folder is made at the first call and removed when the test process ends,
    // so the path stays valid for the whole life of each child that is given it.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // With home, state and config all under the test's folder, the tester's own settings are
    // neither read nor changed, and whatever the program saves by itself shows up where a test can
    // look: withoutDisplay wants the folder empty, sheetsAndKey wants no "state" in it.
    env.insert(QStringLiteral("HOME"), folder);
    env.insert(QStringLiteral("XDG_STATE_HOME"), folder + QStringLiteral("/state"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder + QStringLiteral("/config"));
    // An English system: the answers are Romanian all the same.
    for (const char *variable : {"LANG", "LC_ALL", "LC_MESSAGES"})
        env.insert(QString::fromLatin1(variable), QStringLiteral("en_US.UTF-8"));
    // LANGUAGE is a list of preferred languages that comes ahead of LANG and LC_ALL when messages
    // are chosen, so a value left over from the tester's session could undo the three settings
    // above.
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en_US:en"));
    return env;
}

// The program with no display, in `folder`, its home and state folders there.
// Its address space is capped (but under AddressSanitizer, which reserves far
// more): a reader that ran on through /dev/zero fails here instead of taking
// the machine down.
Run runProgram(const QStringList &arguments, const QString &folder, As as = As::Self)
{
    // Blocks until the program ends. The arguments go to it as a list with no shell between, so an
    // empty string or a name with spaces arrives as one argument; the rows with an empty file name
    // in sheetsUsage_data need this.
    QProcess program;
    program.setProcessEnvironment(programEnvironment(folder));
    // Relative names on the command line, such as "fise.pdf", resolve against this folder, which
    // is why the tests look for the same name with home.filePath.
    program.setWorkingDirectory(folder);
    // TERVALO_PROGRAM is a macro that must expand to a string literal, the path of the program
    // under test, because QStringLiteral takes nothing else.
    program.setProgram(QStringLiteral(TERVALO_PROGRAM));
    program.setArguments(arguments);
    // The modifier runs in the child, after the fork and before the program is loaded, so the
    // limit and the changed user apply to the program alone and the test keeps its own. Only
    // async-signal-safe calls belong here: no allocation, no Qt.
    program.setChildProcessModifier([as] {
#ifndef __SANITIZE_ADDRESS__
        // 1 << 30 bytes is 1 GiB, given as both the soft and the hard limit so that an ordinary
        // user's process cannot raise it again. The sparse files of the reader tests are 4 GiB, so
        // a program that tried to load one whole would run out of address space.
        const rlimit cap{rlim_t(1) << 30, rlim_t(1) << 30};
        ::setrlimit(RLIMIT_AS, &cap);
#endif
        // The group has to change first: once setuid has given up root, setgid is no longer
        // permitted. A test not started by root keeps its user, for whom the file's mode counts
        // anyway. If either call fails the child leaves with 120, a status no test expects,
        // instead of going on as root; _exit skips the exit handlers copied from the test process.
        if (as == As::Nobody && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(120);
    });
    program.start();
    Run run;
    // waitForFinished also returns false when the program could not be started. On the early
    // return the QProcess is destroyed, which kills a child still running, so a hung program does
    // not outlive its test.
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = program.exitCode();
    // Both streams are read only after the end. That cannot block the child on a full pipe, since
    // QProcess empties the pipes into its own buffers while waitForFinished waits.
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

// The "-" sends pdftotext's output to the standard output. simplified() turns each run of spaces,
// line breaks and form feeds into one space, so "Studentul:\nAna  Pop" becomes "Studentul: Ana
// Pop" and a phrase is found even where the page breaks it over two lines. If the tool is not
// installed or takes over 30 seconds the text is empty, and the caller's search for a name or code
// fails.
QString pdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000))
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

// QVERIFY ends only this helper when the file cannot be opened: the current test is marked failed,
// but its next lines still run. An existing file is replaced. The QFile closes as the function
// returns, so the bytes are on disk before any program starts.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The PDF's text page by page, as pdftotext splits it with form feeds.
QStringList pdfPageTexts(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000))
        return {};
    // Here the form feeds are kept, since they are what separates the pages; the decoded text is
    // cut at them before any whitespace is folded.
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    // pdftotext ends each page with a form feed, the last one too, so two pages "a\fb\f" split
    // into "a", "b" and an empty third part. Just that one part is dropped: a blank last page,
    // "a\f\f", still counts as a page.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    // Has to follow the split, because a form feed is whitespace to simplified() and would vanish
    // with the line breaks.
    for (QString &page : pages)
        page = page.simplified();
    return pages;
}

// Reads the number after "Pages:" in pdfinfo's listing. A missing tool, a timeout or a file that
// is not a PDF gives -1, which no expected count equals.
int pdfPageCount(const QString &path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(30000))
        return -1;
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n"))
                                              .match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The exercise codes a PDF's text names, in order.
QStringList codesIn(const QString &text, int lab)
{
    // For lab 3 the pattern becomes L3-[0-9A-Z]{5}. A code that stands twice in the text is listed
    // twice, so callers that compare the list's size with the number of students also check that
    // each code is printed once.
    QStringList codes;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("L%1-[0-9A-Z]{5}").arg(lab)).globalMatch(text);
    while (it.hasNext())
        codes << it.next().captured();
    return codes;
}

// A file that cannot be opened reads as an empty string, just as an empty file does. The callers
// compare with text that is not empty, so a file never written fails there.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Each row gives the arguments, the exit status and a piece of each output stream. The two pieces
// are treated differently: an empty "err" demands that nothing at all be printed there, while an
// empty "out" demands nothing, as any string contains the empty one.
void TestCommandLine::withoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // Qt's own words of the help in Romanian too.
    QTest::newRow("--help") << QStringList{"--help"} << 0
                            << "tervalo [optiuni] [fisier...]\nTervalo: lucrari de laborator"
                            << "";
    // Several rows run the same --help and look for different pieces of it, so a failure names the
    // part that changed: the usage word, the section heading or the option lines.
    QTest::newRow("--help, its usage") << QStringList{"--help"} << 0 << "Utilizare: "
                                       << "";
    QTest::newRow("--help, its sections") << QStringList{"--help"} << 0 << "\nOptiuni:\n  -h, --help"
                                          << "";
    QTest::newRow("--lang en --help") << QStringList{"--lang", "en", "--help"} << 0
                                      << "tervalo [options] [file...]\nTervalo: graph theory laboratory exercises.\n"
                                      << "";
    QTest::newRow("--lang en --help, its usage") << QStringList{"--lang", "en", "--help"} << 0 << "Usage: "
                                                 << "";
    // This row also covers the joined spelling --lang=en and the short -h; the rows above use the
    // separate value and the long name.
    QTest::newRow("--lang en -h, the options") << QStringList{"--lang=en", "-h"} << 0 << "Displays this help.\n"
                                               << "";
    QTest::newRow("--lang ro --help") << QStringList{"--lang", "ro", "--help"} << 0 << "Afiseaza acest ajutor."
                                      << "";
    QTest::newRow("--lang fr") << QStringList{"--lang", "fr"} << 2 << ""
                               << "tervalo: limba necunoscuta: fr (ro sau en)\nIncercati \"tervalo --help\".\n";
    QTest::newRow("--lang without its value") << QStringList{"--lang"} << 2 << ""
                                              << "tervalo: Lipseste valoarea dupa '--lang'.\n";
    // A command line that does not parse is answered in Romanian even though --lang en was read
    // without trouble before the unknown option.
    QTest::newRow("--lang en, an unknown option") << QStringList{"--lang", "en", "--lista"} << 2 << ""
                                                  << "tervalo: optiune necunoscuta: --lista\n";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "Afiseaza versiunea programului."
                        << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "tervalo 1.0\n"
                               << "";
    // The file named here does not exist, yet the status is 0 and the error output is empty:
    // --version answers before any file is looked at.
    QTest::newRow("-v with a file") << QStringList{"-v", "tema.tervalo"} << 0 << "tervalo 1.0\n"
                                    << "";
    QTest::newRow("an unknown option") << QStringList{"--lista"} << 2 << ""
                                       << "tervalo: optiune necunoscuta: --lista\nIncercati \"tervalo --help\".\n";
    QTest::newRow("Qt's option without its value") << QStringList{"-platform"} << 2 << ""
                                                   << "Incercati";
}

// One run for each row. The texts are compared before the status so that a failure prints both
// streams, which says more than two numbers.
void TestCommandLine::withoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir home;
    const Run run = runProgram(arguments, home.path());
    QVERIFY2(run.out.contains(out) && (err.isEmpty() ? run.err.isEmpty() : run.err.contains(err)),
             qPrintable(QStringLiteral("out: %1\nerr: %2").arg(run.out, run.err)));
    QCOMPARE(run.status, status);
    // The folder is the program's home and working folder and holds its state and config paths, so
    // an empty listing, hidden names included, shows that none of these was written to. This works
    // only because programEnvironment keeps its runtime folder elsewhere.
    QVERIFY(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

// "--pasi": the steps of a code's run as slides or an animation, written
// with no display; a command that cannot run writes nothing.
void TestCommandLine::stepsWithoutDisplay_data()
{
    // In each row the output's name is the second argument: the test takes arguments.at(1) as the
    // file to look for. New rows must keep --pasi and its file first, whatever follows.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("magic"); // the file's first bytes; none when no file is written
    QTest::addColumn<QString>("err");
    const QStringList code{"--cod", "L2-PX5UF"};
    QTest::newRow("slides") << (QStringList{"--pasi", "pasi.pdf"} + code) << 0 << QByteArray("%PDF")
                            << "pasi in pasi.pdf";
    QTest::newRow("animation") << (QStringList{"--pasi", "pasi.gif", "--latime", "300", "--durata", "200"} + code) << 0
                               << QByteArray("GIF89a") << "pasi in pasi.gif";
    // The name has no extension, so --format is the only thing that can say what to write.
    QTest::newRow("format named") << (QStringList{"--pasi", "pasi", "--format", "gif"} + code) << 0
                                  << QByteArray("GIF89a") << "pasi in pasi";
    QTest::newRow("no exercise") << QStringList{"--pasi", "pasi.pdf"} << 2 << QByteArray() << "Lipseste exercitiul";
    QTest::newRow("lab 7") << (QStringList{"--pasi", "pasi.pdf", "--lucrarea", "7"} + code) << 2 << QByteArray()
                           << "nu 7";
    // This row and the "width at the most" one fix the upper limit from both sides: 2001 is
    // refused with the range named, 2000 is accepted, so the limit is inclusive.
    QTest::newRow("width over the most") << (QStringList{"--pasi", "pasi.gif", "--latime", "2001"} + code) << 2
                                         << QByteArray() << "Latimea este intre 200 si 2000 de pixeli, nu 2001.";
    QTest::newRow("width at the most") << (QStringList{"--pasi", "pasi.gif", "--latime", "2000"} + code) << 0
                                       << QByteArray("GIF89a") << "pasi in pasi.gif";
    QTest::newRow("width not a number") << (QStringList{"--pasi", "pasi.gif", "--latime", "mare"} + code) << 2
                                        << QByteArray() << "\"mare\"";
    // The code is L2-PX5UF with its last two letters swapped. Such a command is well formed but
    // its input is bad, hence status 1 and not the 2 of a usage error; the missing file below is
    // the same case.
    QTest::newRow("a wrong code") << QStringList{"--pasi", "pasi.pdf", "--cod", "L2-PX5FU"} << 1 << QByteArray()
                                  << "L2-PX5FU";
    QTest::newRow("a missing file") << QStringList{"--pasi", "pasi.pdf", "nu-exista.tervalo"} << 1 << QByteArray()
                                    << "nu-exista.tervalo";
}

// A refused command must both say why and leave no file, so the row's "magic" decides between two
// checks after the run: empty, and the output must not exist; otherwise it must open and begin
// with those bytes.
void TestCommandLine::stepsWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QByteArray, magic);
    QFETCH(QString, err);
    QTemporaryDir home;
    const Run run = runProgram(arguments, home.path());
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    // The step reached is for a terminal only: a script's log gets none.
    QVERIFY2(!run.err.contains(QStringLiteral("Pasul ")), qPrintable(run.err));
    const QString output = home.filePath(arguments.at(1));
    if (magic.isEmpty()) {
        QVERIFY(!QFile::exists(output));
    } else {
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Reads as many bytes as the row's signature has, four for %PDF and six for GIF89a. The
        // extension is not relied on: the row writing a plain "pasi" must still hold a GIF.
        QCOMPARE(file.read(magic.size()), magic);
    }
}

// "--exporta": the graph of a code, a saved exercise or a list text, in the
// format named or the one the extension gives; the file holds what the
// windows' export writes of the same input, and a command that cannot run
// writes nothing.
void TestCommandLine::graphWithoutDisplay_data()
{
    // The test finds its input in the last argument: the name under which "file" is written, or
    // the code when "file" is empty. Rows with a code therefore add it at the end, and the
    // output's name stays second, as for the steps.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("file"); // written as the exercise file named, when not empty
    QTest::addColumn<int>("lab");         // the lab the file is read for
    QTest::addColumn<int>("format");      // -1: no file written
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    using F = formats::ExportFormat;
    const QStringList code{"--cod", "L4-J63QC"};
    // With no file the "lab" column is not read. The 2 in the rows for a code of lab 4 has no
    // effect there.
    const QByteArray none;
    // Builds a saved exercise from short text: "/" starts the next row of the grid and spaces
    // separate cells, which are filled from column 1 on. "2 x 3" puts "2", "x" and "3" in columns
    // 1 to 3 of row 0; column 0 keeps what initialInput gave it. Setting "entered" matters, since
    // an exercise without it has no graph to export, as the last row shows.
    const auto exerciseOf = [](int lab, const char *lists) {
        exercise::Input input = exercise::initialInput(exercise::Lab(lab));
        input.entered = true;
        const QStringList rows = QString::fromLatin1(lists).split(u'/');
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList cells = rows[r].split(u' ', Qt::SkipEmptyParts);
            for (int c = 0; c < cells.size(); ++c)
                input.lists.setCell(c + 1, r, cells[c]);
        }
        return exercise::writeExercise(input);
    };
    QTest::newRow("edge list of a code") << (QStringList{"--exporta", "graf.in"} + code) << none << 2
                                         << int(F::EdgeList) << 0 << "8 muchii sau arce) in graf.in";
    QTest::newRow("matrix named") << (QStringList{"--exporta", "graf.txt", "--format", "matrice"} + code) << none << 2
                                  << int(F::Matrix) << 0 << "in graf.txt";
    QTest::newRow("DOT by .gv") << (QStringList{"--exporta", "graf.gv"} + code) << none << 2 << int(F::Dot) << 0
                                << "in graf.gv";
    QTest::newRow("GraphML") << (QStringList{"--exporta", "g.graphml"} + code) << none << 2 << int(F::GraphMl) << 0
                             << "in g.graphml";
    // The format's name is given in capitals and the file has no extension, so the row checks that
    // names are matched without regard to case and that --format alone is enough.
    QTest::newRow("TikZ") << (QStringList{"--exporta", "desen", "--format", "TIKZ"} + code) << none << 2 << int(F::Tikz)
                          << 0 << "in desen";
    // Lab 1 counts each list entry: 2 + 1 + 1 gives the 4 in the message.
    QTest::newRow("lab 1's list text, in lab 1")
        << QStringList{"--exporta", "g.dot", "--lucrarea", "1", "lista.txt"} << QByteArray("1 - 2 3\n2 - 3\n3 - 1\n")
        << 1 << int(F::Dot) << 0 << "3 virfuri, 4 muchii sau arce";
    // Here the lists hold six entries, but in lab 4 an edge stands in the lists of both its ends,
    // so the message must say 3. Together with the row above this shows that --lucrarea changes
    // how the same kind of text is read.
    QTest::newRow("a list text, in lab 4")
        << QStringList{"--exporta", "g.in", "--lucrarea", "4", "lista.txt"} << QByteArray("1 - 2 3\n2 - 1 3\n3 - 1 2\n")
        << 4 << int(F::EdgeList) << 0 << "3 virfuri, 3 muchii sau arce";
    // The cell "x" is no vertex, so the graph is written without it and the message counts the one
    // cell left out. The status stays 0.
    QTest::newRow("cells left out") << QStringList{"--exporta", "g.in", "lista.tervalo"} << exerciseOf(3, "2 x 3") << 3
                                    << int(F::EdgeList) << 0 << "lasate deoparte, ca in desen (1)";
    // An edge list renames vertex 150 as 3 and has to say so, or the reader could not match the
    // file with the drawing. The DOT row after it uses the same exercise and expects only the line
    // naming the file.
    QTest::newRow("vertices numbered again") << QStringList{"--exporta", "g.in", "lista.tervalo"}
                                             << exerciseOf(2, "150 2") << 2 << int(F::EdgeList) << 0 << "150 -> 3";
    QTest::newRow("no renumbering in DOT") << QStringList{"--exporta", "g.dot", "lista.tervalo"}
                                           << exerciseOf(2, "150 2") << 2 << int(F::Dot) << 0 << "in g.dot";
    // With neither a known extension nor --format the command cannot tell what to write; that is a
    // usage error, so 2.
    QTest::newRow("an unknown extension")
        << (QStringList{"--exporta", "graf.xml"} + code) << none << 2 << -1 << 2 << "nu reiese formatul";
    QTest::newRow("an unknown format") << (QStringList{"--exporta", "graf.in", "--format", "pdf"} + code) << none << 2
                                       << -1 << 2 << "Formatul \"pdf\" nu este cunoscut";
    QTest::newRow("lab 5") << QStringList{"--exporta", "g.in", "--lucrarea", "5", "lista.txt"} << QByteArray("1 - 2\n")
                           << 2 << -1 << 2 << "nu 5";
    QTest::newRow("no exercise") << QStringList{"--exporta", "g.in"} << none << 2 << -1 << 2 << "Lipseste exercitiul";
    QTest::newRow("a missing file") << QStringList{"--exporta", "g.in", "nu-exista.tervalo"} << none << 2 << -1 << 1
                                    << "nu-exista.tervalo";
    // initialInput with nothing set saves and reads back as a valid exercise, but one whose graph
    // was not entered. The command line is right, so the status is 1.
    exercise::Input notEntered = exercise::initialInput(exercise::Lab(3));
    QTest::newRow("a graph not entered") << QStringList{"--exporta", "g.in", "lista.tervalo"}
                                         << exercise::writeExercise(notEntered) << 3 << -1 << 1
                                         << "nu are graful introdus";
}

// Builds in this process the input the program will see, runs the program, then compares the two
// results byte for byte.
void TestCommandLine::graphWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, file);
    QFETCH(int, lab);
    QFETCH(int, format);
    QFETCH(int, status);
    QFETCH(QString, err);
    QTemporaryDir home;
    exercise::Input input;
    if (!file.isEmpty()) {
        writeFile(home.filePath(arguments.last()), file);
        // The same bytes and lab go through the library's reader here. If it refused them there
        // would be nothing to compare with, so the test stops with the reader's own message.
        const exercise::ReadResult read = exercise::readAnyFile(file, exercise::Lab(lab));
        QVERIFY2(read.input, qPrintable(read.error));
        input = *read.input;
    } else if (arguments.contains(QStringLiteral("--cod"))) {
        input = classwork::inputOfCode(classwork::readCode(arguments.last()).code);
    }
    const Run run = runProgram(arguments, home.path());
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    const QString output = home.filePath(arguments.at(1));
    // A format of -1 marks the rows that must fail; the early return matters, because -1 cast to
    // an ExportFormat below would name no format.
    if (format < 0) {
        QVERIFY(!QFile::exists(output));
        return;
    }
    QFile written(output);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The expected bytes come from the library, not from a stored file. A change to a format's
    // writer therefore does not fail here; a difference between the command and the library does,
    // be it in the format chosen, the lab or the input read.
    QCOMPARE(written.readAll(), picture::graphFile(input, {}, formats::ExportFormat(format)).bytes);
}

// Every teacher's option is in --help, with an example.
void TestCommandLine::helpNamesEachOption()
{
    QTemporaryDir home;
    const Run run = runProgram({QStringLiteral("--help")}, home.path());
    QCOMPARE(run.status, 0);
    // The help text is wrapped into columns. Folding the whitespace joins the lines again, so a
    // phrase is found wherever the wrapping falls.
    const QString help = run.out.simplified();
    for (const char *option : {"--fise", "--cheie", "--moodle", "--studenti", "--numar", "--marime", "--seria",
                               "--verifica", "--rezultat", "--cod", "--lucrarea", "--exporta", "--format"})
        QVERIFY2(help.contains(QString::fromLatin1(option)), option);
    // Counts the examples in the whole help text. An option added or dropped with its example
    // changes this number, which then has to change here as well.
    QCOMPARE(help.count(QStringLiteral("Exemplu:")), 10);
    QVERIFY(help.contains(QStringLiteral("tervalo --verifica raspunsuri.csv --rezultat verdicte.csv")));
    // The labs, and each one's sizes, as the registry lists them.
    QVERIFY(help.contains(QStringLiteral("Lucrarea: 1, 2, 3 sau 4.")));
    // The ranges are written out rather than taken from classwork::sizeRange, so a changed range
    // or default fails until both this text and the English one below are updated.
    QVERIFY(help.contains(QStringLiteral(
        "(lucrarea 1: 3-10, implicit 6; 2 si 3: 4-16, implicit 10; 4: 4-12, implicit 8). Exemplu: --marime 12")));
    const Run english =
        runProgram({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")}, home.path());
    QVERIFY(english.out.simplified().contains(QStringLiteral("The exercise: 1, 2, 3 or 4.")));
    QVERIFY(english.out.simplified().contains(
        QStringLiteral("(exercise 1: 3-10, 6 by default; 2 and 3: 4-16, 10 by default; 4: 4-12, 8 by default).")));
}

// A row names its students or gives a count, never both: the test picks --studenti or --numar by
// whether the list is empty. The sizes are chosen around each lab's default: labs 1 and 2 at it,
// lab 3 below it, lab 4 above it.
void TestCommandLine::sheetsAndKey_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<QStringList>("students"); // empty: by count
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("size");
    QTest::newRow("lab 2, named") << 2 << QStringList{"Ana Pop", "Ion Ionescu", "Maria Dragan", "Radu Vlad"} << 0 << 10;
    QTest::newRow("lab 3, counted, smallest") << 3 << QStringList() << 3 << 4;
    QTest::newRow("lab 4, counted") << 4 << QStringList() << 3 << 12;
    QTest::newRow("lab 1, named") << 1 << QStringList{"Ana Pop", "Dan Stan"} << 0 << 6;
}

// pdftotext of the sheets holds each name and code; the key each code with
// the core's answer for it.
void TestCommandLine::sheetsAndKey()
{
    QFETCH(int, lab);
    QFETCH(QStringList, students);
    QFETCH(int, count);
    QFETCH(int, size);
    QTemporaryDir home;
    // The fixed series is what makes the test possible: the same students, lab, size and series
    // give the same codes, so report::assignCodes below yields in this process the codes that the
    // program has printed.
    QStringList arguments{"--fise",     "fise.pdf",
                          "--cheie",    "cheie.pdf",
                          "--lucrarea", QString::number(lab),
                          "--marime",   QString::number(size),
                          "--seria",    "2026"};
    if (students.isEmpty()) {
        arguments << "--numar" << QString::number(count);
        // For a count, the program's names must be the ones numberedNames gives here; the
        // comparison of names with the sheets depends on it.
        students = report::numberedNames(count);
    } else {
        // An empty line stands between the names. It must not count as a student: that would add a
        // sheet, which the page count further down notices.
        writeFile(home.filePath(QStringLiteral("nume.txt")), students.join(QStringLiteral("\n\n")).toUtf8());
        arguments << "--studenti"
                  << "nume.txt";
    }
    const Run run = runProgram(arguments, home.path());
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY(run.out.contains(QStringLiteral("seria 2026")));
    const QString sheets = pdfText(home.filePath(QStringLiteral("fise.pdf")));
    const QString key = pdfText(home.filePath(QStringLiteral("cheie.pdf")));
    const QList<report::ClassMember> members = report::assignCodes(students, lab, size, 2026);
    QSet<QString> codes;
    for (const report::ClassMember &member : members) {
        const QString code = classwork::formatCode(member.code);
        // Collected in a set so that its size, compared with the number of students after the
        // loop, shows that no two students got the same code.
        codes.insert(code);
        QVERIFY2(sheets.contains(QStringLiteral("Studentul: ") + member.name), qPrintable(member.name));
        QVERIFY2(sheets.contains(QStringLiteral("Codul exercitiului: ") + code), qPrintable(code));
        QVERIFY2(key.contains(member.name + QStringLiteral(", ") + code), qPrintable(code));
        const classwork::Solution exercise = classwork::solutionOf(member.code);
        const QString answer = classwork::expectedAnswer(exercise);
        // Lab 1's answer is a set of lists that the key lays out as a table, so only its first 20
        // characters are looked for, after their label. The other labs' answers must stand in the
        // key in full.
        if (lab == 1) {
            // Each vertex's list as the key's table shows it.
            QVERIFY2(key.contains(QStringLiteral("Lista de adiacenta: ") + answer.left(20)), qPrintable(code));
        } else {
            QVERIFY2(key.contains(answer), qPrintable(code + QStringLiteral(": ") + answer));
        }
    }
    QCOMPARE(codes.size(), students.size());
    // One page a student at the sizes a class gets.
    if (size <= classwork::sizeRange(lab).preset) {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {home.filePath(QStringLiteral("fise.pdf"))});
        QVERIFY(info.waitForFinished(30000));
        // The pattern is built for the expected number, and the line end after it counts: for 2
        // students "Pages: 20" must not match. Lab 4's row, at 12 where the default is 8, does not
        // come here; the largest sizes have a test of their own.
        QVERIFY2(QString::fromUtf8(info.readAllStandardOutput())
                     .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(students.size()))),
                 "a sheet runs over its page");
    }
    // No state folder may appear even after a run that did write files.
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("state"))));
}

// The rows come from the registry's first and last lab, so a new lab is covered without a change
// here. Each lab gets its own series, 2027 for lab 1, so that the series read from a page is not
// the same for all rows.
void TestCommandLine::onePageAStudentAtTheLargestSize_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("series");
    for (int lab = classwork::kFirstLab; lab <= classwork::kLastLab; ++lab)
        QTest::addRow("lab %d", lab) << lab << 2026 + lab;
}

// The deepest trees and the largest graphs of a hundred students: pdfinfo
// counts a page a student, and each page names its student, the code and
// the series; every page of the key names the series too.
void TestCommandLine::onePageAStudentAtTheLargestSize()
{
    QFETCH(int, lab);
    QFETCH(int, series);
    constexpr int kStudents = 100;
    // The largest size the lab allows, taken from the registry so that the test follows a raised
    // limit.
    const int size = classwork::sizeRange(lab).max;
    QTemporaryDir home;
    const Run run =
        runProgram({"--fise", "fise.pdf", "--cheie", "cheie.pdf", "--lucrarea", QString::number(lab), "--marime",
                    QString::number(size), "--numar", QString::number(kStudents), "--seria", QString::number(series)},
                   home.path());
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QString sheets = home.filePath(QStringLiteral("fise.pdf"));
    // Counted by pdfinfo first and then by the split text. The second comparison also guards the
    // loop, which uses one index for the pages and the members; QCOMPARE leaves the test when the
    // sizes differ.
    QCOMPARE(pdfPageCount(sheets), kStudents);
    const QStringList pages = pdfPageTexts(sheets);
    QCOMPARE(pages.size(), kStudents);
    const QString seriesText = QStringLiteral("Seria %1").arg(series);
    const QList<report::ClassMember> members =
        report::assignCodes(report::numberedNames(kStudents), lab, size, quint32(series));
    // Page i must belong to member i, so the order of the sheets is checked along with their
    // content. A sheet that ran over its page would shift those after it.
    for (int i = 0; i < kStudents; ++i) {
        const QString code = classwork::formatCode(members[i].code);
        // The space after the name keeps a numbered name ending in 1 from matching one that ends
        // in 10. The page text is folded, so exactly one space stands before whatever follows.
        QVERIFY2(pages[i].contains(QStringLiteral("Studentul: ") + members[i].name + QLatin1Char(' ')),
                 qPrintable(code));
        QVERIFY2(pages[i].contains(QStringLiteral("Codul exercitiului: ") + code), qPrintable(code));
        QVERIFY2(pages[i].contains(QStringLiteral("Raspunsul")), qPrintable(code));
        QVERIFY2(pages[i].contains(seriesText), qPrintable(code));
    }
    const QStringList key = pdfPageTexts(home.filePath(QStringLiteral("cheie.pdf")));
    // Without this check an unreadable key would give no pages, and the loop below would pass
    // without looking at anything.
    QVERIFY(!key.isEmpty());
    for (const QString &page : key)
        QVERIFY2(page.contains(seriesText), qPrintable(page.left(80)));
}

// Without --seria the command names the series it chose before it writes:
// when the key cannot be written, the sheets stand, and that series makes
// their key again.
void TestCommandLine::seriesMakesAFailedKeyAgain()
{
    QTemporaryDir home;
    const QStringList clas{"--lucrarea", "3", "--numar", "6"};
    // The folder "lipsa" is not made, so the key cannot be written while the sheets can. Leaving
    // out --seria makes the program choose one.
    const Run failed = runProgram(QStringList{"--fise", "fise.pdf", "--cheie", "lipsa/cheie.pdf"} + clas, home.path());
    QCOMPARE(failed.status, 1);
    QVERIFY2(failed.err.contains(QStringLiteral("lipsa/cheie.pdf")), qPrintable(failed.err));
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("lipsa/cheie.pdf"))));
    // The series is taken from the failed run's standard output. It has to be there although the
    // status is 1, for it is the only way to make a key for sheets that may already be printed.
    const QRegularExpressionMatch said = QRegularExpression(QStringLiteral("seria (\\d+)")).match(failed.out);
    QVERIFY2(said.hasMatch(), qPrintable(failed.out));
    const QString series = said.captured(1);
    const QString sheets = pdfText(home.filePath(QStringLiteral("fise.pdf")));
    QVERIFY(sheets.contains(QStringLiteral("Seria ") + series));

    // The same class options and the series found, but only the key is asked for: the codes must
    // not depend on which files are written together.
    const Run again = runProgram(QStringList{"--cheie", "cheie.pdf", "--seria", series} + clas, home.path());
    QVERIFY2(again.status == 0, qPrintable(again.err));
    // Six codes for --numar 6, then the same list from the key. Comparing lists and not sets also
    // checks the order of the students.
    const QStringList sheetCodes = codesIn(sheets, 3);
    QCOMPARE(sheetCodes.size(), 6);
    QCOMPARE(codesIn(pdfText(home.filePath(QStringLiteral("cheie.pdf"))), 3), sheetCodes);
}

namespace {

// Python's own XML parser reads the bank as Moodle's import would: the
// category, and for each question its type, name, picture (decoded, its PNG
// size read from the header), whether its text holds a table, and its answers.
const char kReadBank[] = R"(
import base64, json, struct, sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
out = {"root": root.tag, "categories": [], "questions": []}
for q in root.findall("question"):
    if q.get("type") == "category":
        out["categories"].append(q.find("category/text").text)
        continue
    text = q.find("questiontext/text").text or ""
    f = q.find("questiontext/file")
    png = base64.b64decode(f.text, validate=True)
    size = struct.unpack(">II", png[16:24]) if png[:8] == b"\x89PNG\r\n\x1a\n" else (0, 0)
    out["questions"].append({
        "type": q.get("type"), "name": q.find("name/text").text,
        "image": f.get("name"), "referenced": ("@@PLUGINFILE@@/" + f.get("name")) in text,
        "width": size[0], "height": size[1], "table": "<table" in text and "<td>" in text,
        "statement": text,
        "answers": [a.find("text").text for a in q.findall("answer")]})
json.dump(out, sys.stdout)
)";

// Hands the script to python3 with -c, so the path becomes sys.argv[1]. XML that does not parse, a
// question without a picture or invalid base64 makes the script stop with an error; that is
// printed as a warning and an empty object returned, on which the caller's check of the root
// element fails.
QJsonObject bankByPython(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(kReadBank), path});
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

} // namespace

// "clas" holds the options given to both runs, and "lab" and "count" repeat what they say for the
// checks, so the three must agree. In the row with nume.txt the count is 3, the number of names
// the test writes.
void TestCommandLine::moodleBankOfTheKeysCodes_data()
{
    QTest::addColumn<QStringList>("clas");
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("english");
    QTest::newRow("lab 2, counted") << QStringList{"--lucrarea", "2", "--numar", "5", "--seria", "2026"} << 2 << 5
                                    << false;
    // Series 0 is passed like any other value, and must be taken as given and not as "no series":
    // otherwise the key and the bank, made by two runs, would get different codes.
    QTest::newRow("lab 4, named, largest, in English")
        << QStringList{"--lucrarea", "4", "--studenti", "nume.txt", "--marime", "12", "--seria", "0"} << 4 << 3 << true;
    QTest::newRow("lab 1, smallest") << QStringList{"--lucrarea", "1", "--numar", "3", "--marime", "3", "--seria", "9"}
                                     << 1 << 3 << false;
    QTest::newRow("lab 3, largest, in English")
        << QStringList{"--lucrarea", "3", "--numar", "4", "--marime", "16", "--seria", "999999"} << 3 << 4 << true;
}

// The bank of a class has the codes of its key, made by another run with
// the same lab, size, students and series, in the same order, and each
// question the key's answer for its code; Python's XML parser reads it, with
// a PNG for every question. Under --lang en the bank is Romanian still.
void TestCommandLine::moodleBankOfTheKeysCodes()
{
    QFETCH(QStringList, clas);
    QFETCH(int, lab);
    QFETCH(int, count);
    QFETCH(bool, english);
    QTemporaryDir home;
    writeFile(home.filePath(QStringLiteral("nume.txt")), "Ana Pop\nIon Ionescu\nMaria Dragan\n");
    // The key is made in Romanian in each row; only the bank's run gets --lang en. Equal codes
    // then also show that the language plays no part in them.
    const Run key = runProgram(QStringList{"--cheie", "cheie.pdf"} + clas, home.path());
    QVERIFY2(key.status == 0, qPrintable(key.err));
    const QStringList lang = english ? QStringList{"--lang", "en"} : QStringList();
    const Run bank = runProgram(lang + QStringList{"--moodle", "banca.xml"} + clas, home.path());
    QVERIFY2(bank.status == 0, qPrintable(bank.err));
    QVERIFY2(bank.out.contains(english ? QStringLiteral("Moodle bank: banca.xml")
                                       : QStringLiteral("Banca Moodle: banca.xml")),
             qPrintable(bank.out));
    // The key's printed text supplies the codes, in the order of the students. The loop below then
    // takes question i of the bank as belonging to code i.
    const QStringList codes = codesIn(pdfText(home.filePath(QStringLiteral("cheie.pdf"))), lab);
    QCOMPARE(codes.size(), count);

    const QJsonObject read = bankByPython(home.filePath(QStringLiteral("banca.xml")));
    QCOMPARE(read.value(QStringLiteral("root")).toString(), QStringLiteral("quiz"));
    const QJsonArray categories = read.value(QStringLiteral("categories")).toArray();
    QCOMPARE(categories.size(), 1);
    // The category path begins with Moodle's own $course$ marker and keeps the word "Lucrarea" in
    // the English rows too, since the bank's content does not follow --lang.
    QVERIFY2(categories[0].toString().startsWith(QStringLiteral("$course$/Tervalo/Lucrarea %1 - ").arg(lab)),
             qPrintable(categories[0].toString()));
    const QJsonArray questions = read.value(QStringLiteral("questions")).toArray();
    QCOMPARE(questions.size(), count);
    for (qsizetype i = 0; i < count; ++i) {
        const QJsonObject q = questions[i].toObject();
        // A code picked out of the PDF's text is decoded before use: one misread by pdftotext
        // fails here with its text, and not later as a strange mismatch of answers.
        const classwork::CodeReading code = classwork::readCode(codes[i]);
        QVERIFY2(code.ok(), qPrintable(codes[i]));
        QCOMPARE(q.value(QStringLiteral("type")).toString(), QStringLiteral("shortanswer"));
        QVERIFY2(q.value(QStringLiteral("name")).toString().startsWith(codes[i]),
                 qPrintable(q.value(QStringLiteral("name")).toString()));
        QVERIFY(q.value(QStringLiteral("referenced")).toBool());
        QVERIFY(q.value(QStringLiteral("table")).toBool());
        // The script reports 0 by 0 for a picture without the PNG signature, so this check fails
        // for wrong data as well as for a picture too small to read.
        QVERIFY2(q.value(QStringLiteral("width")).toInt() >= 160 && q.value(QStringLiteral("height")).toInt() >= 160,
                 qPrintable(codes[i]));
        // This process has no translator: the sheet's own Romanian statement.
        QVERIFY2(q.value(QStringLiteral("statement"))
                     .toString()
                     .contains(report::statementOf(code.code).toHtmlEscaped().left(60)),
                 qPrintable(q.value(QStringLiteral("statement")).toString().left(200)));
        const QJsonArray answers = q.value(QStringLiteral("answers")).toArray();
        // The bank must accept more than one spelling of an answer, and the first has to be the
        // core's own, the one the key prints.
        QVERIFY(answers.size() >= 2);
        QCOMPARE(answers[0].toString(), classwork::expectedAnswer(classwork::solutionOf(code.code)));
    }
}

// Status 2 is for a command line that is wrong in itself, 1 for one that is right but names
// something that cannot be read or written. The message expected names the option or file at
// fault, with the allowed range where there is one.
void TestCommandLine::sheetsUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    QTest::newRow("no lab") << QStringList{"--fise", "f.pdf", "--numar", "3"} << 2 << "--lucrarea";
    QTest::newRow("lab 5") << QStringList{"--fise", "f.pdf", "--lucrarea", "5", "--numar", "3"} << 2
                           << "--lucrarea \"5\": se asteapta un numar de la 1 la 4.";
    // The empty string is a real argument here, so the option is given and its value is empty;
    // that must be refused before anything is created.
    QTest::newRow("no file named") << QStringList{"--fise", "", "--lucrarea", "2", "--numar", "3"} << 2
                                   << "--fise si --cheie cer un nume de fisier.";
    QTest::newRow("no students") << QStringList{"--fise", "f.pdf", "--lucrarea", "2"} << 2
                                 << "dati fie --studenti FISIER, fie --numar N.";
    QTest::newRow("both") << QStringList{"--cheie", "k.pdf", "--lucrarea", "2", "--numar", "3", "--studenti", "n.txt"}
                          << 2 << "dati fie";
    // The range in the message is the lab's own: 13 is one over lab 4's limit of 12. The bank's
    // row further down does the same with 11 in lab 1, where the limit is 10.
    QTest::newRow("size out of range") << QStringList{"--fise",  "f.pdf", "--lucrarea", "4",
                                                      "--numar", "3",     "--marime",   "13"}
                                       << 2 << "--marime \"13\": se asteapta un numar de la 4 la 12.";
    QTest::newRow("count zero") << QStringList{"--fise", "f.pdf", "--lucrarea", "2", "--numar", "0"} << 2 << "--numar";
    QTest::newRow("series not a number") << QStringList{"--fise",  "f.pdf", "--lucrarea", "2",
                                                        "--numar", "2",     "--seria",    "x"}
                                         << 2 << "--seria";
    QTest::newRow("names file missing") << QStringList{"--fise", "f.pdf", "--lucrarea", "2", "--studenti", "lipsa.txt"}
                                        << 1 << "lipsa.txt: fisierul nu poate fi citit";
    QTest::newRow("names with a null byte")
        << QStringList{"--fise", "f.pdf", "--lucrarea", "2", "--studenti", "nul.txt"} << 1
        << "nul.txt: Linia 3: are un octet nul: fisierul nu pare un text cu nume.";
    QTest::newRow("folder not there") << QStringList{"--fise", "nu/f.pdf", "--lucrarea", "2", "--numar", "2"} << 1
                                      << "nu/f.pdf";
    QTest::newRow("check without input") << QStringList{"--verifica", "lipsa.csv"} << 1 << "lipsa.csv";
    QTest::newRow("bank, no file named") << QStringList{"--moodle", "", "--lucrarea", "2", "--numar", "3"} << 2
                                         << "--moodle cere un nume de fisier.";
    QTest::newRow("bank, no lab") << QStringList{"--moodle", "b.xml", "--numar", "3"} << 2
                                  << "banca Moodle cere lucrarea: --lucrarea 1, 2, 3 sau 4.";
    QTest::newRow("bank, lab 0") << QStringList{"--moodle", "b.xml", "--lucrarea", "0", "--numar", "3"} << 2
                                 << "--lucrarea \"0\": se asteapta un numar de la 1 la 4.";
    QTest::newRow("bank, no students") << QStringList{"--moodle", "b.xml", "--lucrarea", "4"} << 2
                                       << "dati fie --studenti FISIER, fie --numar N.";
    QTest::newRow("bank, size out of range")
        << QStringList{"--moodle", "b.xml", "--lucrarea", "1", "--numar", "3", "--marime", "11"} << 2
        << "--marime \"11\": se asteapta un numar de la 3 la 10.";
    // The number of students has an upper limit, which 501 is over; the message repeats the value
    // given.
    QTest::newRow("bank, too many students")
        << QStringList{"--moodle", "b.xml", "--lucrarea", "3", "--numar", "501"} << 2 << "--numar \"501\"";
    QTest::newRow("bank with a check") << QStringList{"--moodle", "b.xml", "--verifica", "r.csv"} << 2
                                       << "nu se dau impreuna";
    QTest::newRow("bank, names file missing")
        << QStringList{"--moodle", "b.xml", "--lucrarea", "2", "--studenti", "lipsa.txt"} << 1
        << "lipsa.txt: fisierul nu poate fi citit";
    QTest::newRow("bank, folder not there")
        << QStringList{"--moodle", "nu/b.xml", "--lucrarea", "2", "--numar", "2"} << 1 << "nu/b.xml";
    // The key's folder exists and only the bank's does not, so the message must name the bank's
    // file. The test does not look for c.pdf afterwards: the key may have been written by then.
    QTest::newRow("bank after the key, folder not there")
        << QStringList{"--cheie", "c.pdf", "--moodle", "nu/b.xml", "--lucrarea", "2", "--numar", "2"} << 1
        << "Fisierul nu/b.xml nu poate fi creat (dosarul nu exista).";
}

// Usage errors end with 2 and write nothing; unreadable input with 1.
void TestCommandLine::sheetsUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, err);
    QTemporaryDir home;
    // A class list saved by an editor in Latin-1: "Stefan" with its cedilla.
    writeFile(home.filePath(QStringLiteral("nul.txt")), QByteArray("Ana Pop\r\n\r\nStefan\0Ion\r\n", 23));
    const Run run = runProgram(arguments, home.path());
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("f.pdf"))));
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("k.pdf"))));
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("b.xml"))));
    // The folder "nu" must not have been created either: a missing folder is reported, not made.
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("nu"))));
}

// Right, wrong (the first mismatch named), a bad row, an unknown code: the
// verdicts' CSV in the box's words, the problems by line, exit status 1; a
// class with all rows good ends with 0.
void TestCommandLine::checkCsv()
{
    QTemporaryDir home;
    writeFile(home.filePath(QStringLiteral("raspunsuri.csv")), "nume,cod,raspuns\n"
                                                               "Ana Pop,L3-9JPYT,1 8 6 4 2 7 9 5 10 3\n"
                                                               "Dan Stan,L3-9JPYT,1 8 6\n"
                                                               "Ion,L3-9JPYT\n"
                                                               "Eva,L3-9JPYZ,1 2 3\n"
                                                               "\"Pop, Mara\",l39jpyt,\"1 8 6 4 2 7 9 5 3 10\"\n");
    const Run run = runProgram({"--verifica", "raspunsuri.csv", "--rezultat", "verdicte.csv"}, home.path());
    QCOMPARE(run.status, 1);
    // The reason comes from the library, so a new wording there does not break this test; what is
    // checked is that it reaches the verdict unchanged.
    const QString eva = classwork::readCode(u"L3-9JPYZ").problem;
    // Compares the whole file, line ends included: CRLF is written though the input has plain LF.
    // Mara's code, typed as l39jpyt, comes back in its standard form, and fields that hold a comma
    // are quoted.
    QCOMPARE(readText(home.filePath(QStringLiteral("verdicte.csv"))),
             QStringLiteral("nume,cod,verdict\r\n"
                            "Ana Pop,L3-9JPYT,Corect!\r\n"
                            "Dan Stan,L3-9JPYT,Pozitia 4: lipseste virful 4.\r\n"
                            "Eva,L3-9JPYZ,Cod necitit: %1\r\n"
                            "\"Pop, Mara\",L3-9JPYT,\"Pozitia 9: ai scris 3, dar algoritmul viziteaza 10.\"\r\n")
                 .arg(eva));
    QVERIFY2(run.err.contains(QStringLiteral("linia 4: Linia are 2 cimpuri in loc de 3: nume, cod, raspuns.")),
             qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("linia 5, Eva: Cod necitit: ")), qPrintable(run.err));

    // This file uses semicolons and has no header, so its first line must be read as a student.
    // The verdicts still come out with commas and a header, on the standard output because
    // --rezultat is not given.
    writeFile(home.filePath(QStringLiteral("bune.csv")), "Ana Pop;L3-9JPYT;1 8 6 4 2 7 9 5 10 3\r\n");
    const Run good = runProgram({"--verifica", "bune.csv"}, home.path());
    QCOMPARE(good.status, 0);
    QCOMPARE(good.out, QStringLiteral("nume,cod,verdict\r\nAna Pop,L3-9JPYT,Corect!\r\n"));
    QVERIFY(good.err.isEmpty());
}

// A folder of saved files: each file a student by its name, the code its
// own or its name's, its graph's run checked; an unreadable file named, the
// run going on.
void TestCommandLine::checkFolder()
{
    QTemporaryDir home;
    QDir(home.path()).mkdir(QStringLiteral("clasa"));
    const classwork::Code code = classwork::readCode(u"L4-U3UUH").code;
    // The files below are all built from this code. If it did not exist the verdicts would be
    // about something else, so the test stops at once.
    QVERIFY(classwork::codeProblem(code).isEmpty());
    // The same graph without its code, as if typed in by hand. Whether it can be checked then
    // depends on the file's name: Dan's has the code in it, Rus's has none.
    exercise::Input typed = classwork::inputOfCode(code);
    typed.code.clear();
    // Keeps the code but holds reducedGrid's lists instead of the full ones. The verdict expected
    // for Eva is "Corect!", so what counts is the run on the graph and not equality with the
    // exercise's lists.
    exercise::Input reduced = classwork::inputOfCode(code);
    reduced.lists = classwork::reducedGrid(classwork::solutionOf(code));
    writeFile(home.filePath(QStringLiteral("clasa/Ana.tervalo")),
              exercise::writeExercise(classwork::inputOfCode(code)));
    writeFile(home.filePath(QStringLiteral("clasa/Dan L4-U3UUH.tervalo")), exercise::writeExercise(typed));
    writeFile(home.filePath(QStringLiteral("clasa/Eva.tervalo")), exercise::writeExercise(reduced));
    writeFile(home.filePath(QStringLiteral("clasa/Ion.tervalo")), "tervalo 1\nlucrarea 4\n");
    writeFile(home.filePath(QStringLiteral("clasa/Rus.tervalo")), exercise::writeExercise(typed));
    const Run run = runProgram({"--verifica", "clasa", "--rezultat", "verdicte.csv"}, home.path());
    QCOMPARE(run.status, 1);
    // The truncated file's error is asked of the reader with the same bytes, then put into the row
    // through csvField, which adds quotes only if the text needs them.
    const QString ion = exercise::readExercise("tervalo 1\nlucrarea 4\n").error;
    // The rows follow the files' names. A file that could not be read still has its row, with the
    // reason in place of a verdict, so nobody in the class disappears from the table.
    QCOMPARE(readText(home.filePath(QStringLiteral("verdicte.csv"))),
             QStringLiteral("nume,cod,verdict\r\n"
                            "Ana,L4-U3UUH,Corect!\r\n"
                            "Dan L4-U3UUH,L4-U3UUH,Corect!\r\n"
                            "Eva,L4-U3UUH,Corect!\r\n"
                            "Ion,,%1\r\n"
                            "Rus,,\"Fisier necitit: Fisierul nu are cod de exercitiu, nici in nume.\"\r\n")
                 .arg(classwork::csvField(QStringLiteral("Fisier necitit: ") + ion)));
    QVERIFY2(run.err.contains(QStringLiteral("Ion: Fisier necitit: ")), qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("Rus: Fisier necitit: ")), qPrintable(run.err));
    // What the code says and the file holds disagree: another lab's graph
    // and a graph never entered are wrong, and say why; a code mistyped in
    // a name is not read as "no code".
    QDir(home.path()).mkdir(QStringLiteral("alte"));
    // A graph of lab 2 carrying a code of lab 4: both parts are valid alone, so only comparing the
    // two labs can show the mismatch.
    exercise::Input otherLab = classwork::inputOfCode(classwork::readCode(u"L2-PX5UF").code);
    otherLab.code = QStringLiteral("L4-U3UUH");
    exercise::Input notEntered = exercise::initialInput(exercise::Lab::SpanningTree);
    notEntered.code = QStringLiteral("L4-U3UUH");
    writeFile(home.filePath(QStringLiteral("alte/Ema.tervalo")), exercise::writeExercise(otherLab));
    writeFile(home.filePath(QStringLiteral("alte/Gelu.tervalo")), exercise::writeExercise(notEntered));
    writeFile(home.filePath(QStringLiteral("alte/Lia L4-U3UUK.tervalo")), exercise::writeExercise(typed));
    const Run other = runProgram({"--verifica", "alte"}, home.path());
    QCOMPARE(other.status, 1);
    QCOMPARE(other.out,
             QStringLiteral("nume,cod,verdict\r\n"
                            "Ema,L4-U3UUH,\"Fisierul este al lucrarii 2, dar codul L4-U3UUH este al lucrarii 4.\"\r\n"
                            "Gelu,L4-U3UUH,\"Graful nu a fost introdus (\"\"Introducere date\"\"): fisierul nu are "
                            "raspuns.\"\r\n"
                            "Lia L4-U3UUK,,%1\r\n")
                 .arg(classwork::csvField(QStringLiteral("Fisier necitit: Codul din numele fisierului nu se poate "
                                                         "citi: ") +
                                          classwork::readCode(u"L4-U3UUK").problem)));
    // One line only, for Lia's unreadable code. Ema and Gelu were read and judged wrong, which is
    // a verdict and not a problem to report.
    QCOMPARE(other.err.count(u'\n'), 1);
    // A folder with no saved exercise is unreadable input.
    QDir(home.path()).mkdir(QStringLiteral("gol"));
    // An empty folder must not pass for a class with nothing wrong.
    QCOMPARE(runProgram({"--verifica", "gol"}, home.path()).status, 1);
}

// Each option belongs to a command: given without it, with another command,
// or beside a second command, it is a usage error (2), never ignored and
// never an attempt to open windows with no display (which aborts).
void TestCommandLine::combinations_data()
{
    // Rows are put together from the short lists below: one complete, correct command each for
    // sheets, a check and steps, to which an option or a second command is added. What makes a row
    // fail is then the added part alone.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    const QStringList code{"--cod", "L2-PX5UF"};
    const QStringList sheets{"--fise", "f.pdf", "--lucrarea", "2", "--numar", "2"};
    const QStringList check{"--verifica", "bune.csv"};
    const QStringList steps = QStringList{"--pasi", "p.pdf"} + code;
    const QString only = QStringLiteral("se da numai cu ");
    // Two options are out of place here and the message expected is the one for --lucrarea, which
    // lists the three commands that take it.
    QTest::newRow("--lucrarea and --numar alone") << QStringList{"--lucrarea", "2", "--numar", "3"} << 2
                                                  << "--lucrarea " + only + "--fise/--cheie sau --pasi sau --exporta.";
    QTest::newRow("--rezultat alone") << QStringList{"--rezultat", "x.csv"} << 2
                                      << "--rezultat " + only + "--verifica.";
    for (const char *option : {"numar", "studenti", "marime", "seria"})
        QTest::newRow(qPrintable(QStringLiteral("--%1 alone").arg(QLatin1String(option))))
            << QStringList{QStringLiteral("--") + QLatin1String(option), "3"} << 2
            << QStringLiteral("--%1 %2--fise/--cheie.").arg(QLatin1String(option), only);
    // Unlike the loop above, a code is given too, so the command line does name an exercise; these
    // options still belong to --pasi alone.
    for (const char *option : {"latime", "durata"})
        QTest::newRow(qPrintable(QStringLiteral("--%1 with a code").arg(QLatin1String(option))))
            << (QStringList{QStringLiteral("--") + QLatin1String(option), "300"} + code) << 2
            << QStringLiteral("--%1 %2--pasi.").arg(QLatin1String(option), only);
    QTest::newRow("--format with a code")
        << (QStringList{"--format", "dot"} + code) << 2 << "--format " + only + "--pasi sau --exporta.";
    const QStringList graph = QStringList{"--exporta", "g.dot"} + code;
    QTest::newRow("a graph and steps") << (graph + QStringList{"--pasi", "p.pdf"}) << 2
                                       << "--pasi si --exporta nu se dau impreuna";
    QTest::newRow("a graph with --latime")
        << (graph + QStringList{"--latime", "300"}) << 2 << "--latime nu se da cu --exporta.";
    QTest::newRow("a graph with --numar")
        << (graph + QStringList{"--numar", "2"}) << 2 << "--numar nu se da cu --exporta.";
    // The file tema.tervalo, written by the test, is of lab 2. Naming another lab is a usage error
    // even though the file reads well; the row after next gives the right lab and succeeds.
    QTest::newRow("a graph, a file of another lab")
        << QStringList{"--exporta", "g.dot", "--lucrarea", "4", "tema.tervalo"} << 2
        << "al lucrarii 2, nu al lucrarii 4";
    QTest::newRow("a graph, a file and its own lab")
        << QStringList{"--exporta", "g.gv", "--lucrarea", "2", "tema.tervalo"} << 0 << "in g.gv";
    QTest::newRow("a graph, two files") << QStringList{"--exporta", "g.dot", "a.tervalo", "b.tervalo"} << 2
                                        << "tervalo: Dati un singur fisier";
    QTest::newRow("--lucrarea with a code") << (code + QStringList{"--lucrarea", "2"}) << 2 << "--lucrarea " + only;
    QTest::newRow("--lucrarea with a file") << QStringList{"--lucrarea", "4", "lista.txt"} << 2 << "--lucrarea " + only;
    // Windows with no display: said in one line, not Qt's abort.
    QTest::newRow("a file to open, no display")
        << QStringList{"tema.tervalo"} << 1 << "tervalo: ferestrele cer un ecran grafic si nu este niciunul";
    // Opening a window is what a plain code asks for. The program has to notice the missing
    // display itself: left to Qt it would abort, and the status would be -1.
    QTest::newRow("a code to open, no display") << code << 1 << "ferestrele cer un ecran grafic";
    QTest::newRow("sheets and a check") << (sheets + check) << 2 << "--fise/--cheie si --verifica nu se dau impreuna";
    QTest::newRow("a check and steps") << (check + steps) << 2 << "--verifica si --pasi nu se dau impreuna";
    QTest::newRow("sheets with --rezultat")
        << (sheets + QStringList{"--rezultat", "v.csv"}) << 2 << "--rezultat nu se da cu --fise/--cheie.";
    QTest::newRow("sheets with a code") << (sheets + code) << 2 << "--cod nu se da cu --fise/--cheie.";
    QTest::newRow("sheets with a file") << (sheets + QStringList{"tema.tervalo"}) << 2
                                        << "--fise/--cheie nu ia fisiere de exercitiu: \"tema.tervalo\"";
    QTest::newRow("a check with --lucrarea")
        << (check + QStringList{"--lucrarea", "2"}) << 2 << "--lucrarea nu se da cu --verifica.";
    QTest::newRow("a check with --numar")
        << (check + QStringList{"--numar", "2"}) << 2 << "--numar nu se da cu --verifica.";
    QTest::newRow("a check with a code") << (check + code) << 2 << "--cod nu se da cu --verifica.";
    QTest::newRow("a check with a file") << (check + QStringList{"alta.csv"}) << 2 << "\"alta.csv\" este in plus";
    QTest::newRow("a check, no result file named")
        << (check + QStringList{"--rezultat", ""}) << 2 << "--rezultat cere un nume de fisier.";
    QTest::newRow("steps with --numar") << (steps + QStringList{"--numar", "2"}) << 2 << "--numar nu se da cu --pasi.";
    QTest::newRow("steps, a code of another lab")
        << (steps + QStringList{"--lucrarea", "3"}) << 2 << "al lucrarii 2, nu al lucrarii 3";
    QTest::newRow("steps, a file of another lab")
        << QStringList{"--pasi", "p.pdf", "--lucrarea", "4", "tema.tervalo"} << 2 << "al lucrarii 2, nu al lucrarii 4";
    QTest::newRow("steps without an exercise") << QStringList{"--pasi", "p.pdf"} << 2 << "tervalo: Lipseste exercitiul";
    QTest::newRow("steps, two files") << QStringList{"--pasi", "p.pdf", "a.tervalo", "b.tervalo"} << 2
                                      << "tervalo: Dati un singur fisier";
    // Status 1 and not 2, so the test also demands that the hint to --help is absent: the command
    // was right, only its code does not exist.
    QTest::newRow("steps, a wrong code") << QStringList{"--pasi", "p.pdf", "--cod", "L2-PX5FU"} << 1
                                         << "tervalo: Codul L2-PX5FU nu exista";
    // What is right runs.
    QTest::newRow("steps, the code's own lab") << (steps + QStringList{"--lucrarea", "2"}) << 0 << "pasi in p.pdf";
    QTest::newRow("steps, a file and its own lab")
        << QStringList{"--pasi", "p.gif", "--lucrarea", "2", "--latime", "200", "tema.tervalo"} << 0 << "pasi in p.gif";
    // Asking for the xcb platform with no display would normally stop a Qt program. The steps need
    // no window, so the option must do no harm.
    QTest::newRow("steps, Qt's platform named") << (steps + QStringList{"-platform", "xcb"}) << 0 << "pasi in p.pdf";
    QTest::newRow("a check") << check << 0 << "";
    QTest::newRow("sheets") << (sheets + QStringList{"--lang", "ro"}) << 0 << "";
    // --help wins over the options that would be errors without a command, and the status is 0.
    QTest::newRow("help over anything") << QStringList{"--help", "--numar", "3", "--rezultat", "x"} << 0 << "";
}

// Writes the two inputs the rows name, whether a row uses them or not. The files a.tervalo and
// b.tervalo are left unwritten, because two files must be refused before either is opened.
void TestCommandLine::combinations()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, err);
    QTemporaryDir home;
    writeFile(home.filePath(QStringLiteral("bune.csv")), "Ana Pop,L3-9JPYT,1 8 6 4 2 7 9 5 10 3\n");
    writeFile(home.filePath(QStringLiteral("tema.tervalo")),
              exercise::writeExercise(classwork::inputOfCode(classwork::readCode(u"L2-PX5UF").code)));
    const Run run = runProgram(arguments, home.path());
    // -1 also stands for a run that did not end in 60 seconds. It is tested apart from the status
    // so that an abort is named as such.
    QVERIFY2(run.status != -1, "ended by a signal");
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    // Every problem begins with the program's name; a usage error ends with
    // the hint to --help.
    if (status != 0) {
        for (const QString &line : run.err.split(u'\n', Qt::SkipEmptyParts))
            QVERIFY2(line.startsWith(QStringLiteral("tervalo: ")) || line.startsWith(QStringLiteral("Incercati ")),
                     qPrintable(line));
        // Holds in both directions: status 2 must end with the hint and status 1 must not, since
        // help on the options is no use to someone whose file is missing.
        QCOMPARE(run.err.endsWith(QStringLiteral("Incercati \"tervalo --help\".\n")), status == 2);
    }
    // The names are the outputs of the commands used in the rows. In a row of two commands neither
    // may have been started before the clash was found.
    if (status == 2)
        for (const char *file : {"f.pdf", "p.pdf", "v.csv", "x.csv"})
            QVERIFY2(!QFile::exists(home.filePath(QLatin1String(file))), file);
}

// Under --lang en the class work, the command line and the steps speak
// English, every word of them.
void TestCommandLine::englishMessages_data()
{
    // The expected pieces are whole sentences, and the test adds a second check for Romanian words
    // left over, which catches a text that was never translated without each one being listed.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("a class, bad rows and codes")
        << QStringList{"--lang", "en", "--verifica", "clasa.csv"} << 1
        << "Dan,L3-9JPYT,Position 4: vertex 4 is missing.\r\n"
           "Eva,L3-9JPYZ,Code not read: The code L3-9JPYZ does not exist: a character is wrong or two are swapped.\r\n"
        << "tervalo: line 3: The line has 2 fields instead of 3: name, code, answer.\n"
           "tervalo: line 4, Eva: Code not read: The code L3-9JPYZ does not exist";
    // The verdict quotes the code given, so in the CSV its quotation marks are doubled and the
    // whole field is quoted.
    QTest::newRow("a code of no shape") << QStringList{"--lang", "en", "--verifica", "forma.csv"} << 1
                                        << "Ana,x,\"Code not read: \"\"x\"\" is not a code: a code is L, the "
                                           "exercise's number, a dash and 5 characters, for example L2-PX5UF.\"\r\n"
                                        << "";
    QTest::newRow("an option outside its command")
        << QStringList{"--lang", "en", "--lucrarea", "2", "--numar", "3"} << 2 << ""
        << "tervalo: --lucrarea is given only with --fise/--cheie or --pasi or --exporta.\nTry \"tervalo --help\".\n";
    QTest::newRow("two commands") << QStringList{"--lang", "en", "--verifica", "clasa.csv", "--pasi", "p.pdf"} << 2
                                  << ""
                                  << "tervalo: --verifica and --pasi cannot be given together";
    QTest::newRow("steps without an exercise")
        << QStringList{"--lang", "en", "--pasi", "p.pdf"} << 2 << ""
        << "tervalo: No exercise given: give a file or an exercise code (for example L2-PX5UF).\nTry ";
    QTest::newRow("a result that cannot be written")
        << QStringList{"--lang", "en", "--verifica", "clasa.csv", "--rezultat", "nu/v.csv"} << 1 << ""
        << "tervalo: The file nu/v.csv cannot be created (the folder does not exist). Save in another folder, for "
           "example your home folder.\n";
    QTest::newRow("a folder of files")
        << QStringList{"--lang", "en", "--verifica", "dosar"} << 1
        << "Ana L3-9JPYZ,,File not read: The code in the file's name cannot be read: The code L3-9JPYZ does not "
           "exist"
        << "tervalo: Ana L3-9JPYZ: File not read: ";
}

// Prepares the inputs of all rows, then checks the language twice: the expected English text must
// be present and no known Romanian word may be.
void TestCommandLine::englishMessages()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QTemporaryDir home;
    writeFile(home.filePath(QStringLiteral("clasa.csv")), "nume,cod,raspuns\n"
                                                          "Dan,L3-9JPYT,1 8 6\n"
                                                          "Ion,L3-9JPYT\n"
                                                          "Eva,L3-9JPYZ,1 2 3\n");
    writeFile(home.filePath(QStringLiteral("forma.csv")), "Ana,x,1\n");
    QDir(home.path()).mkdir(QStringLiteral("dosar"));
    // The code is cleared from the file so that the one in its name is used, which is wrong on
    // purpose: it ends in Z where the real one ends in T.
    exercise::Input typed = classwork::inputOfCode(classwork::readCode(u"L3-9JPYT").code);
    typed.code.clear();
    writeFile(home.filePath(QStringLiteral("dosar/Ana L3-9JPYZ.tervalo")), exercise::writeExercise(typed));
    const Run run = runProgram(arguments, home.path());
    QCOMPARE(run.status, status);
    QVERIFY2(run.out.contains(out), qPrintable(run.out));
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
    // Words that only the Romanian texts hold (an option's name aside).
    static const QRegularExpression romanian(
        QStringLiteral("(?<!-)\\b(linia|necitit|Incercati|nu se|Lipseste|Codul|fisierul|lucrarea|Pozitia|cimpuri)\\b"));
    // The first line of the standard output, where the CSV's header stands, is left out. In the
    // pattern the look-behind for "-" lets the option --lucrarea pass while "lucrarea" as a word
    // does not, and \b keeps a listed word from matching inside a longer one.
    QVERIFY2(!romanian.match(run.out.section(u'\n', 1) + run.err).hasMatch(), qPrintable(run.out + run.err));
}

// NULs and control characters in every field of a class: every student is
// on the standard output and in the verdicts file, which read back as the
// rows the check made; each problem is one line of the error output.
void TestCommandLine::controlCharactersInAClass()
{
    QTemporaryDir home;
    const QString right = QStringLiteral("1 8 6 4 2 7 9 5 10 3");
    // Kept in a variable and joined in with +, since a null inside a literal could be cut off
    // where the text is taken as a C string.
    const QChar nul(0);
    // The control characters move through name, code and answer: null, escape, delete, the C1
    // control 0x85, vertical tab and a bare carriage return. "Ro\nza" has a line break in the
    // name, so its record takes two lines of the file. Zoe's row is clean, to show that the bad
    // rows before it do not spoil a good one.
    const QList<QStringList> rows{
        {QStringLiteral("A") + nul + QStringLiteral("na\x01"), QStringLiteral("L3-9JPYT"),
         QStringLiteral("1 8 6") + nul + QStringLiteral(" 4")},
        {QStringLiteral("Dan\x1b[31m"), QStringLiteral("L3-9J") + nul + QStringLiteral("PYT"), QStringLiteral("1")},
        {QStringLiteral("E\x7Fva") + QChar(0x85), QStringLiteral("\x02L3-9JPYT"), right + QStringLiteral("\x03")},
        {QStringLiteral("Ion\tPop\x0b"), QStringLiteral("L3-9JPYT") + nul, right},
        {QStringLiteral("Ro\nza"), QStringLiteral("L3-9JPYT"), right + u'\r' + nul},
        {QStringLiteral("Zoe"), QStringLiteral("L3-9JPYT"), right},
    };
    QString csv;
    for (const QStringList &row : rows)
        csv += classwork::csvLine(row);
    writeFile(home.filePath(QStringLiteral("clasa.csv")), csv.toUtf8());
    // The same text checked by the library in this process gives the expected verdicts, codes and
    // messages. The comparison of sizes after it makes sure that no student was dropped there, or
    // the loops below would compare too little.
    const classwork::ClassCheck expected = classwork::checkClassCsv(csv);
    QCOMPARE(expected.students.size(), rows.size());

    const Run printed = runProgram({"--verifica", "clasa.csv"}, home.path());
    const Run written = runProgram({"--verifica", "clasa.csv", "--rezultat", "verdicte.csv"}, home.path());
    QCOMPARE(printed.status, int(expected.exitStatus()));
    QCOMPARE(written.status, int(expected.exitStatus()));
    // With --rezultat the verdicts go to the file alone; the comparison below then shows that file
    // and standard output would hold the same text.
    QVERIFY(written.out.isEmpty());
    const QString file = readText(home.filePath(QStringLiteral("verdicte.csv")));
    QCOMPARE(file, printed.out);
    for (const QString &output : {printed.out, file}) {
        // No character of the text is a control but line ends and tabs.
        for (QChar ch : output)
            QVERIFY2(ch == u'\r' || ch == u'\n' || ch == u'\t' || ch.category() != QChar::Other_Control,
                     qPrintable(QString::number(ch.unicode(), 16)));
        // Parsed again as CSV, the output must have one record for each student and the header. A
        // line break or quote that got through unescaped would show as a problem or a wrong count.
        const classwork::CsvReading reading = classwork::readCsv(output);
        QVERIFY(reading.problems.isEmpty());
        QCOMPARE(reading.records.size(), rows.size() + 1);
        QCOMPARE(reading.records.first().fields, QStringList({"nume", "cod", "verdict"}));
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const classwork::Checked &checked = expected.students[i];
            // Record i + 1 belongs to student i, the header being record 0.
            QCOMPARE(reading.records[i + 1].fields,
                     QStringList({checked.submission.name, checked.code, checked.verdict}));
        }
    }
    QCOMPARE(expected.students.last().verdict, QStringLiteral("Corect!"));
    // A line of the error output for each problem, each whole and shown.
    const QStringList problems = classwork::problemLines(expected);
    // Makes sure that there is something to compare: with no problems the expected error output
    // would be nearly empty and the test would prove little.
    QVERIFY(problems.size() >= 3);
    QStringList lines;
    for (const QString &problem : problems)
        lines << QStringLiteral("tervalo: ") + problem;
    // An exact comparison, so a message broken in two by a control character, or any extra line,
    // fails.
    QCOMPARE(printed.err, lines.join(u'\n') + u'\n');
    QCOMPARE(written.err, printed.err);
    QVERIFY(!printed.err.contains(nul));
    QVERIFY(printed.err.contains(QStringLiteral("Dan\\u001B[31m: Cod necitit: ")));
}

// A file that cannot be written is named, with the reason.
void TestCommandLine::failedOutput_data()
{
    // Each row writes into the folder "nu", which does not exist. The whole message is given,
    // because the test compares the error output for equality and not for a part of it.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    QTest::newRow("verdicts") << QStringList{"--verifica", "bune.csv", "--rezultat", "nu/v.csv"}
                              << "tervalo: Fisierul nu/v.csv nu poate fi creat (dosarul nu exista). Salvati in alt "
                                 "dosar, de exemplu in dosarul "
                                 "personal.\n";
    QTest::newRow("the key after the sheets")
        << QStringList{"--fise", "f.pdf", "--cheie", "nu/k.pdf", "--lucrarea", "2", "--numar", "2"}
        << "tervalo: Fisierul nu/k.pdf nu poate fi creat (dosarul nu exista). Salvati in alt dosar, de exemplu in "
           "dosarul "
           "personal.\n";
    QTest::newRow("a graph") << QStringList{"--exporta", "nu/graf.in", "--cod", "L2-PX5UF"}
                             << "tervalo: Fisierul nu/graf.in nu poate fi creat (dosarul nu exista). Salvati in alt "
                                "dosar, de exemplu in dosarul personal.\n";
    QTest::newRow("steps") << QStringList{"--pasi", "nu/p.gif", "--cod", "L2-PX5UF"}
                           << "tervalo: Fisierul nu/p.gif nu poate fi creat (dosarul nu exista). Salvati in alt dosar, "
                              "de exemplu in dosarul "
                              "personal.\n";
}

// The equality check also rules out a second message and the hint to --help, which belongs to
// status 2 only.
void TestCommandLine::failedOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    QTemporaryDir home;
    writeFile(home.filePath(QStringLiteral("bune.csv")), "Ana Pop,L3-9JPYT,1 8 6 4 2 7 9 5 10 3\n");
    const Run run = runProgram(arguments, home.path());
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, err);
}

namespace {

// As readText, but without decoding, so that files which are not UTF-8 can be compared. An
// unreadable file gives an empty array.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every node under `folder` (links not followed) with its bytes, to tell
// that a run changed nothing.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // QDir::System is needed for FIFOs and dangling links, which are not listed otherwise. Links
    // to folders are not entered, and that matters: outputOverInput makes a link to the very
    // folder being walked, which would lead round in circles.
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // The link test comes first because isFile follows a link and would report the file behind
        // it. A link is recorded by its target, so one replaced by a plain file with the same
        // content still counts as a change; folders and other nodes are recorded by name only.
        files.insert(QDir(folder).relativeFilePath(path), info.isSymLink()
                                                              ? "-> " + info.symLinkTarget().toUtf8()
                                                              : (info.isFile() ? bytesOf(path) : QByteArray("node")));
    }
    return files;
}

// Nothing opens the writing end, so a program that simply opened the FIFO to read would wait until
// runProgram's time limit. A quick answer means that the kind of file was tested before opening
// it.
void makeFifo(const QString &path)
{
    QVERIFY2(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0, qPrintable(path));
}

} // namespace

// Each reader of a file on the command line (a class's CSV, a names file, an
// exercise for its steps) over what is not a regular file, or a file it may
// not read: a message naming the path at once, status 1, nothing written.
void TestCommandLine::readersRefuseAtOnce_data()
{
    // The rows are the product of two tables: 3 readers by 8 kinds, less the one pair left out
    // below, gives 23. A new reader or kind needs one line and is combined with all of the other
    // table.
    QTest::addColumn<QStringList>("arguments"); // "@" stands for the path
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("says");
    // In each command the "@" is replaced by the row's path when the test runs; the other names
    // are outputs, which must not appear.
    const QList<std::pair<const char *, QStringList>> readers = {
        {"--verifica", {"--verifica", "@", "--rezultat", "v.csv"}},
        {"--studenti", {"--fise", "f.pdf", "--lucrarea", "2", "--studenti", "@"}},
        {"--pasi", {"--pasi", "p.pdf", "--lucrarea", "3", "@"}},
    };
    const QList<std::tuple<const char *, QString, QString>> kinds = {
        {"/dev/zero", "/dev/zero", "este un dispozitiv, nu un fisier obisnuit."},
        {"/dev/urandom", "/dev/urandom", "este un dispozitiv, nu un fisier obisnuit."},
        {"a link to /dev/zero", "zero.csv", "este un dispozitiv, nu un fisier obisnuit."},
        {"a FIFO", "fifo.csv", "este o conducta (FIFO), nu un fisier obisnuit."},
        {"a directory", "dosar", "este un dosar, nu un fisier."},
        {"a dangling link", "rupta.csv", "este o legatura spre un fisier care nu exista."},
        {"unreadable", "ascuns.csv", "nu aveti dreptul sa il cititi."},
        {"too large", "mare.csv", "are peste "},
    };
    for (const auto &[reader, arguments] : readers)
        for (const auto &[kind, path, says] : kinds) {
            // A directory is a class folder to --verifica.
            if (QByteArray(reader) == "--verifica" && QByteArray(kind) == "a directory")
                continue;
            QTest::addRow("%s, %s", reader, kind) << arguments << path << says;
        }
}

// Each row sets up all the kinds of file, though it uses one, so the rows stay independent of one
// another.
void TestCommandLine::readersRefuseAtOnce()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, path);
    QFETCH(QString, says);
    QTemporaryDir home;
    const QDir dir(home.path());
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), home.filePath(QStringLiteral("zero.csv"))));
    makeFifo(home.filePath(QStringLiteral("fifo.csv")));
    QVERIFY(dir.mkdir(QStringLiteral("dosar")));
    // lipsa.csv is never written, so this link points to nothing.
    QVERIFY(QFile::link(home.filePath(QStringLiteral("lipsa.csv")), home.filePath(QStringLiteral("rupta.csv"))));
    writeFile(home.filePath(QStringLiteral("ascuns.csv")), "Ana,L3-9JPYT,1 8 6 4 2 7 9 5 10 3\n");
    // Write permission alone is left. That stops an ordinary user but not root, which is why this
    // path is run as nobody.
    QVERIFY(QFile::setPermissions(home.filePath(QStringLiteral("ascuns.csv")), QFileDevice::WriteOwner));
    {
        QFile sparse(home.filePath(QStringLiteral("mare.csv")));
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        // Resizing past the end makes a sparse file: 4 GiB in length with next to nothing on disk.
        // The cast comes before the shift because a 32-bit int cannot be shifted by 32.
        QVERIFY(sparse.resize(qint64(1) << 32));
    }
    // Nobody may enter the folder, but not read the hidden file.
    QVERIFY(::chmod(QFile::encodeName(home.path()).constData(), 0755) == 0);
    // Only the hidden file needs the other user; the remaining kinds must be refused whoever runs
    // the program.
    const As as = path == QLatin1String("ascuns.csv") ? As::Nobody : As::Self;
    arguments.replaceInStrings(QStringLiteral("@"), path);
    const Run run = runProgram(arguments, home.path(), as);
    QCOMPARE(run.status, 1);
    // The message begins with the path as it was typed and ends with the reason. It is the same
    // form for all three readers.
    const QString message = QStringLiteral("%1: fisierul nu poate fi citit: %2").arg(path, says);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    for (const char *output : {"v.csv", "f.pdf", "p.pdf"})
        QVERIFY2(!QFile::exists(home.filePath(QString::fromLatin1(output))), output);
}

// A folder of ten entries of every kind: ten rows, each in order with its
// verdict or the reason it was not checked, status 1; what is not named
// like a saved exercise is no student.
void TestCommandLine::folderEntryOfEveryKind()
{
    // The letters at the front of the names fix the order of the rows, and the row number of each
    // kind with it.
    QTemporaryDir home;
    QDir folder(home.path());
    QVERIFY(folder.mkdir(QStringLiteral("clasa")));
    QVERIFY(folder.cd(QStringLiteral("clasa")));
    const classwork::Code code = classwork::readCode(u"L3-9JPYT").code;
    exercise::Input typed = classwork::inputOfCode(code);
    typed.code.clear();
    exercise::Input wrong = typed;
    // The first list's first entry is overwritten with its second. The file's run then goes to 6
    // where the exercise's goes to 8, which is the mismatch at position 2 expected below.
    wrong.lists.setCell(1, 0, wrong.lists.cell(2, 0));
    const auto at = [&](const char *name) { return folder.filePath(QString::fromUtf8(name)); };
    writeFile(at("A Ana.tervalo"), exercise::writeExercise(classwork::inputOfCode(code)));
    writeFile(at("B Dan L3-9JPYT.tervalo"), exercise::writeExercise(wrong));
    writeFile(at("C Ion.tervalo"), "tervalo 1\nlucrarea 3\nfalse\n");
    writeFile(at("D Gol.tervalo"), "");
    // The folder reader meets the same kinds of node as readersRefuseAtOnce, but must report each
    // in its row and go on. Opening this one would block the whole class.
    makeFifo(at("E Fifo.tervalo"));
    // A folder with a saved exercise's extension still gets a row with its reason and is not
    // searched for files.
    QVERIFY(folder.mkdir(QStringLiteral("F Dosar.tervalo")));
    QVERIFY(QFile::link(at("lipsa"), at("G Rupta.tervalo")));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), at("H Zero.tervalo")));
    {
        QFile sparse(at("I Mare.tervalo"));
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        QVERIFY(sparse.resize(qint64(1) << 32));
    }
    // A hidden file counts as a student too, and its leading dot sorts it before the letters. The
    // text file after it has another extension and gets no row.
    writeFile(at(".J Ascuns.tervalo"), exercise::writeExercise(classwork::inputOfCode(code)));
    writeFile(at("nota.txt"), "nu este un student");
    const Run run = runProgram({"--verifica", "clasa", "--rezultat", "verdicte.csv"}, home.path());
    QCOMPARE(run.status, 1);
    const QStringList rows = QString::fromUtf8(bytesOf(home.filePath(QStringLiteral("verdicte.csv"))))
                                 .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QString bad = classwork::csvField(QStringLiteral("Fisier necitit: ") +
                                            exercise::readExercise("tervalo 1\nlucrarea 3\nfalse\n").error);
    // The header and ten rows. The reasons are the ones a single file gets on the command line,
    // but begin with a capital here because they follow "Fisier necitit: ".
    const QStringList expected = {
        QStringLiteral("nume,cod,verdict"),
        QStringLiteral(".J Ascuns,L3-9JPYT,Corect!"),
        QStringLiteral("A Ana,L3-9JPYT,Corect!"),
        QStringLiteral("B Dan L3-9JPYT,L3-9JPYT,\"Pozitia 2: ai scris 6, dar algoritmul viziteaza 8.\""),
        QStringLiteral("C Ion,,") + bad,
        QStringLiteral("D Gol,,Fisier necitit: Nu este un exercitiu salvat de Tervalo."),
        QStringLiteral("E Fifo,,\"Fisier necitit: Este o conducta (FIFO), nu un fisier obisnuit.\""),
        QStringLiteral("F Dosar,,\"Fisier necitit: Este un dosar, nu un fisier.\""),
        QStringLiteral("G Rupta,,Fisier necitit: Este o legatura spre un fisier care nu exista."),
        QStringLiteral("H Zero,,\"Fisier necitit: Este un dispozitiv, nu un fisier obisnuit.\""),
        QStringLiteral("I Mare,,Fisier necitit: Are peste 512 KB; se citesc doar fisiere de cel mult 512 KB."),
    };
    QCOMPARE(rows, expected);
    // The seven files that could not be read are named on the error output too. Dan's wrong answer
    // is not among them, as it has its verdict.
    for (const char *name : {"C Ion", "D Gol", "E Fifo", "F Dosar", "G Rupta", "H Zero", "I Mare"})
        QVERIFY2(run.err.contains(QString::fromUtf8(name) + QStringLiteral(": Fisier necitit: ")), name);
}

// An output that is an input of the same run, by any path to it, or two
// outputs that are one file: a usage error, and every file as it was.
void TestCommandLine::outputOverInput_data()
{
    // The rows reach the same file by equal names, by "..", by symbolic and hard links and through
    // a linked folder. Comparing the names as typed would catch only the first kind.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");
    const QStringList sheets{"--lucrarea", "2", "--studenti", "nume.txt"};
    const QString overRead = QStringLiteral("este un fisier citit");
    const QString overNames = QStringLiteral("este fisierul cu numele studentilor");
    const QString oneFile = QStringLiteral("ar fi scrise in acelasi fisier");
    QTest::newRow("verdicts over the CSV") << QStringList{"--verifica", "r.csv", "--rezultat", "r.csv"} << overRead;
    QTest::newRow("verdicts over the CSV, another path")
        << QStringList{"--verifica", "r.csv", "--rezultat", "clasa/../r.csv"} << overRead;
    QTest::newRow("verdicts over the CSV, a symbolic link")
        << QStringList{"--verifica", "r.csv", "--rezultat", "la-r.csv"} << overRead;
    // The input is a symbolic link to r.csv and the output a hard link to it. Resolving paths
    // still leaves two different names here, so only the identity of the file itself shows that
    // they are one.
    QTest::newRow("verdicts over the CSV, a hard link")
        << QStringList{"--verifica", "la-r.csv", "--rezultat", "tare.csv"} << overRead;
    QTest::newRow("verdicts over a student's file")
        << QStringList{"--verifica", "clasa", "--rezultat", "clasa/Ana.tervalo"} << overRead;
    QTest::newRow("verdicts over a link of the folder")
        << QStringList{"--verifica", "clasa", "--rezultat", "clasa/Link.tervalo"} << overRead;
    // The output is the folder being read; it counts as read input like the files in it.
    QTest::newRow("verdicts over the folder") << QStringList{"--verifica", "clasa", "--rezultat", "clasa"} << overRead;
    QTest::newRow("sheets over the key") << (QStringList{"--fise", "a.pdf", "--cheie", "a.pdf"} + sheets) << oneFile;
    // a.pdf does not exist yet under either path, so there is no file to compare: the two are one
    // because la-acasa leads to the same folder.
    QTest::newRow("sheets over the key, through a linked folder")
        << (QStringList{"--fise", "a.pdf", "--cheie", "la-acasa/a.pdf", "--numar", "2", "--lucrarea", "3"}) << oneFile;
    QTest::newRow("sheets over the names") << (QStringList{"--fise", "nume.txt"} + sheets) << overNames;
    QTest::newRow("key over the names, a link") << (QStringList{"--cheie", "la-nume.txt"} + sheets) << overNames;
    QTest::newRow("bank over the names") << (QStringList{"--moodle", "nume.txt"} + sheets) << overNames;
    QTest::newRow("bank over the names, a link") << (QStringList{"--moodle", "la-nume.txt"} + sheets) << overNames;
    QTest::newRow("bank over the key") << (QStringList{"--cheie", "a.pdf", "--moodle", "a.pdf"} + sheets)
                                       << "Banca Moodle ar fi scrisa in acelasi fisier ca fisele sau cheia";
    QTest::newRow("bank over the sheets, through a linked folder")
        << (QStringList{"--fise", "b.xml", "--moodle", "la-acasa/b.xml"} + sheets) << "acelasi fisier";
    // The exercise is saved under the name tema.pdf, an extension that suits the output. The rows
    // with it show that an input is protected by being the file read, whatever it is called.
    QTest::newRow("steps over their exercise")
        << QStringList{"--pasi", "tema.pdf", "--format", "pdf", "tema.pdf"} << "este chiar exercitiul citit";
    QTest::newRow("steps over their exercise, a link")
        << QStringList{"--pasi", "la-tema.gif", "tema.pdf"} << "este chiar exercitiul citit";
    QTest::newRow("a graph over its exercise")
        << QStringList{"--exporta", "tema.pdf", "--format", "dot", "tema.pdf"} << "este chiar exercitiul citit";
    QTest::newRow("a graph over its exercise, a link")
        << QStringList{"--exporta", "la-tema.gif", "--format", "lista", "tema.pdf"} << "este chiar exercitiul citit";
}

// Sets up one folder for all rows, takes a snapshot of it, runs the command and compares. The
// refusal has to come before the first byte is written, because opening a file for writing would
// already empty it.
void TestCommandLine::outputOverInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    QTemporaryDir home;
    const auto at = [&](const char *name) { return home.filePath(QString::fromLatin1(name)); };
    writeFile(at("r.csv"), "Ana Pop,L3-9JPYT,1 8 6 4 2 7 9 5 10 3\n");
    QVERIFY(QFile::link(at("r.csv"), at("la-r.csv")));
    // Unlike QFile::link, which makes a symbolic link, ::link gives the same file a second name.
    QVERIFY(::link(QFile::encodeName(at("r.csv")).constData(), QFile::encodeName(at("tare.csv")).constData()) == 0);
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("clasa")));
    writeFile(at("clasa/Ana.tervalo"),
              exercise::writeExercise(classwork::inputOfCode(classwork::readCode(u"L3-9JPYT").code)));
    QVERIFY(QFile::link(at("r.csv"), at("clasa/Link.tervalo")));
    QVERIFY(QFile::link(home.path(), at("la-acasa")));
    writeFile(at("nume.txt"), "Ana Pop\nDan Stan\n");
    QVERIFY(QFile::link(at("nume.txt"), at("la-nume.txt")));
    writeFile(at("tema.pdf"), exercise::writeExercise(classwork::inputOfCode(classwork::readCode(u"L3-9JPYT").code)));
    QVERIFY(QFile::link(at("tema.pdf"), at("la-tema.gif")));
    // Taken after the last input is written and just before the run, so that any difference is the
    // program's doing.
    const QMap<QString, QByteArray> before = snapshot(home.path());
    const Run run = runProgram(arguments, home.path());
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(says), qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("nu s-a scris nimic")), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    // Fails for a changed or vanished file and for a new one alike, since the names are compared
    // as well as the bytes.
    QCOMPARE(snapshot(home.path()), before);
}

// A names file and a CSV saved by a spreadsheet in Windows-1250: the names
// read with their letters, and the run says how it read them; a CSV with a
// byte-order mark keeps its header a header.
void TestCommandLine::windows1250Inputs()
{
    QTemporaryDir home;
    // In Windows-1250 the bytes AA, DE, E3, CE and E2 are Ş, Ţ, ă, Î and â. AA directly at the
    // start cannot begin a UTF-8 character, so the text is not valid UTF-8 and has to be read
    // another way.
    writeFile(home.filePath(QStringLiteral("nume.txt")), "\xAAtefan \xDE\xE3ranu\r\nIoana \xCEnv\xE2rtit\r\n");
    const Run sheets =
        runProgram({"--cheie", "cheie.pdf", "--lucrarea", "2", "--studenti", "nume.txt", "--seria", "5"}, home.path());
    QVERIFY2(sheets.status == 0, qPrintable(sheets.err));
    QVERIFY2(sheets.err.contains(QStringLiteral("nume.txt nu este scris in UTF-8: a fost citit ca Windows-1250.")),
             qPrintable(sheets.err));
    const QStringList names{QString::fromUtf16(u"Ştefan Ţăranu"), QString::fromUtf16(u"Ioana Învârtit")};
    const QString key = pdfText(home.filePath(QStringLiteral("cheie.pdf")));
    // No --marime was given, so the codes are computed with the lab's default size, and with
    // series 5 as on the command line. Finding "name, code" in the key shows that the letters
    // survived both the reading and the PDF's font.
    for (const report::ClassMember &member : report::assignCodes(names, 2, classwork::sizeRange(2).preset, 5))
        QVERIFY2(key.contains(member.name + QStringLiteral(", ") + classwork::formatCode(member.code)),
                 qPrintable(key));

    writeFile(home.filePath(QStringLiteral("r.csv")),
              "nume;cod;raspuns\r\n\xAAtefan;L3-9JPYT;1 8 6 4 2 7 9 5 10 3\r\n");
    const Run check = runProgram({"--verifica", "r.csv"}, home.path());
    // Reading a file as Windows-1250 is worth a message but is no failure: the status stays 0 and
    // the verdict is printed in UTF-8.
    QCOMPARE(check.status, 0);
    QCOMPARE(check.out, QString::fromUtf16(u"nume,cod,verdict\r\nŞtefan,L3-9JPYT,Corect!\r\n"));
    QVERIFY2(check.err.contains(QStringLiteral("r.csv nu este scris in UTF-8")), qPrintable(check.err));

    // EF BB BF is the UTF-8 byte-order mark. Left in the text it would join the first field,
    // "nume" would not be recognised, and the header would be checked as a student.
    writeFile(home.filePath(QStringLiteral("bom.csv")),
              "\xEF\xBB\xBFnume,cod,raspuns\r\nAna,L3-9JPYT,1 8 6 4 2 7 9 5 10 3\r\n");
    const Run bom = runProgram({"--verifica", "bom.csv"}, home.path());
    QCOMPARE(bom.status, 0);
    QCOMPARE(bom.out, QStringLiteral("nume,cod,verdict\r\nAna,L3-9JPYT,Corect!\r\n"));
    // This file is valid UTF-8, so no remark about its encoding may appear.
    QVERIFY2(bom.err.isEmpty(), qPrintable(bom.err));
}

// A long export run as from a shell, its standard error a terminal: it
// shows the step it is at on one line rewritten in place; a signal stops it
// with 128 and the signal's number, and no file is left (an older one of that
// name stays as it was).
void TestCommandLine::stepsInterrupted_data()
{
    // The status expected is 128 plus the signal: 130 for SIGINT, which is 2, and 143 for SIGTERM,
    // which is 15.
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("older"); // a file of that name before
    QTest::newRow("slides, Ctrl+C") << "pasi.pdf" << SIGINT << false;
    QTest::newRow("slides over a file, SIGTERM") << "pasi.pdf" << SIGTERM << true;
    QTest::newRow("animation over a file, Ctrl+C") << "pasi.gif" << SIGINT << true;
}

// Starts the program by itself instead of through runProgram, because it has to act while the
// program runs and to give it a terminal as its error output. Only the environment is shared with
// the other tests.
void TestCommandLine::stepsInterrupted()
{
    QFETCH(QString, output);
    QFETCH(int, signal);
    QFETCH(bool, older);
    QTemporaryDir home;
    // The densest graph a list lab holds: thousands of steps.
    exercise::Input dense = exercise::initialInput(exercise::Lab::SpanningTree);
    dense.entered = true;
    // 99 vertices with 13 neighbours each make 1287 entries. Vertex 1 gets (1 + 7 - 1) % 99 + 1 =
    // 8 first, and 99 wraps round to 7. The steps of 7 run from 7 to 91, none a multiple of 99, so
    // no vertex is its own neighbour and none is listed twice in a list.
    for (int v = 1; v <= 99; ++v) {
        dense.lists.setCell(0, v - 1, QString::number(v));
        for (int k = 1; k <= 13; ++k)
            dense.lists.setCell(k, v - 1, QString::number((v + 7 * k - 1) % 99 + 1));
    }
    writeFile(home.filePath(QStringLiteral("dens.tervalo")), exercise::writeExercise(dense));
    const QByteArray before("fisierul de dinainte\n");
    if (older)
        writeFile(home.filePath(output), before);

    // A pseudo-terminal: the program writes to one end as to a real terminal and the test reads
    // the other. O_NOCTTY keeps it from becoming the test's controlling terminal, and grantpt and
    // unlockpt must succeed before the other end can be opened.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0);
    const int terminal = ::open(ptsname(master), O_RDWR | O_NOCTTY);
    QVERIFY(terminal >= 0);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    QProcess program;
    program.setProcessEnvironment(programEnvironment(home.path()));
    program.setWorkingDirectory(home.path());
    program.setProgram(QStringLiteral(TERVALO_PROGRAM));
    program.setArguments({QStringLiteral("--pasi"), output, QStringLiteral("dens.tervalo")});
    // Runs in the child and puts the terminal in place of its standard error. The test closes its
    // own copy after the start, so from then on only the program holds that end.
    program.setChildProcessModifier([terminal] { ::dup2(terminal, STDERR_FILENO); });
    program.start();
    ::close(terminal);
    QByteArray seen;
    // Takes what has arrived and returns. The reading end was set not to block, so read gives -1
    // when nothing is waiting and the loop ends; otherwise the test would hang between two steps
    // of the export.
    const auto readTerminal = [&] {
        char buffer[4096];
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
            seen.append(buffer, n);
    };
    // The signal once the export runs, as a student who has waited.
    QDeadlineTimer deadline(60000);
    // Ends when the first step is shown, after 60 seconds, or when the program has stopped. qWait
    // runs the event loop, through which QProcess learns of the end; a plain sleep would leave
    // state() at Running. The carriage return before "Pasul" is what rewrites the line in place.
    while (!seen.contains("\rPasul ") && !deadline.hasExpired() && program.state() != QProcess::NotRunning) {
        QTest::qWait(20);
        readTerminal();
    }
    QVERIFY2(seen.contains("\rPasul "), seen.constData());
    // The process number must be above 0: kill with 0 would signal the test's own process group.
    // An export that had already finished would make the rest of the test meaningless, so that is
    // told apart here.
    QVERIFY2(program.state() == QProcess::Running && program.processId() > 0, "the export ended before the signal");
    ::kill(pid_t(program.processId()), signal);
    QVERIFY(program.waitForFinished(60000));
    // The message about the interruption is written at the very end, so the terminal is read once
    // more after the program has gone and before this end is closed.
    readTerminal();
    ::close(master);
    // NormalExit means that the program caught the signal and left by itself. One killed by the
    // signal would count as a crash, and its unfinished file might have been left behind.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 128 + signal);
    QVERIFY2(seen.contains("Exportul a fost intrerupt: fisierul " + output.toUtf8() + " nu a fost scris."),
             seen.constData());
    const QRegularExpression count(QStringLiteral("Pasul (\\d+) din (\\d+)"));
    // Finds the first "Pasul n din m" shown. Its second number is the total, and over 2000
    // confirms that the export was long enough to be interrupted in the middle.
    const QRegularExpressionMatch last = count.match(QString::fromUtf8(seen));
    QVERIFY2(last.hasMatch() && last.captured(2).toInt() > 2000, seen.constData());
    QStringList left = QDir(home.path()).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral("dens.tervalo"));
    // Hidden files are listed too, so a temporary file left by the export fails here just as a
    // half-written output does.
    QCOMPARE(left, older ? QStringList{output} : QStringList{});
    if (older) {
        QFile file(home.filePath(output));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The older file must hold its old bytes: the export may replace it only once it is
        // complete.
        QCOMPARE(file.readAll(), before);
    }
}

// Makes a main with a QCoreApplication, so the test itself runs on a machine without a display.
// The moc include after it is needed because the Q_OBJECT class is declared in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
