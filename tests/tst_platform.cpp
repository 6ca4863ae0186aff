// The platform layer: conversions, the error box's full stop, the string
// grid's cells kept apart from its size, and writing a list of lines.
#include "picture/PictureWindow.h"
#include "picture/StepPlayer.h"
#include "platform/Application.h"
#include "platform/Convert.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/SaveFile.h"
#include "platform/StringGrid.h"
#include "support/TestSupport.h"
#include "traversal/ULab_02.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

// Drives number conversion, error reporting, grid storage and painting, and whole-file writing
// with real objects, and compares results, messages, signals, bytes and pixels. Qt Test runs the
// slots; a slot ending in _data fills a table, and the slot of the same name without that ending
// runs once per row, reading its columns with QFETCH. The class has no fields, so each test builds
// its own grids, folders and sessions. What outlives a test is process-wide: the Application's
// modal UI, the file-size limit and a signal handler, and the tests that change these put them
// back. Grid calls take column then row, while model indexes take row then column, so the two
// orders alternate throughout.
class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void strToInt_data();
    void strToInt();
    void strToIntRejects_data();
    void strToIntRejects();
    void intToStr();
    void fullStop_data();
    void fullStop();
    void guardShowsErrorAndStops();
    void gridKeepsCellsAcrossResize();
    void gridSizeBelowOneIsRaised();
    void gridFixedCells();
    void gridFarCells();
    void gridFillCellsSignalsOnce();
    void gridBatchSignalsOnceAtTheEnd();
    void saveLinesWritesCrLf();
    void saveLinesCannotCreate();
    void saveLinesWriteFails();
    void failedWriteKeepsTheOldFile();
    void wholeFileTargets_data();
    void wholeFileTargets();
    void saveDialogExtension();
    void gridMarkScrolledIntoView_data();
    void gridMarkScrolledIntoView();
    void gridMarkShowsOnTheCurrentCell();
    void playerStepScrollsLabGridToItsCell();
};

// The accepted forms are leading blanks, then one optional sign, then decimal digits or a hex
// number marked by $, x, X, 0x or 0X. A sign may stand before the hex mark: -$10 is -(1 * 16 + 0)
// = -16.
void TestPlatform::strToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << "42" << 42;
    QTest::newRow("leading blanks") << "   7" << 7;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("minus") << "-5" << -5;
    QTest::newRow("blanks then sign") << "  -12" << -12;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("zero zero") << "00" << 0;
    QTest::newRow("dollar hex") << "$1F" << 31;
    QTest::newRow("x hex") << "xff" << 255;
    QTest::newRow("X hex") << "XA" << 10;
    QTest::newRow("0x hex") << "0x10" << 16;
    QTest::newRow("0X hex") << "0X1a" << 26;
    QTest::newRow("negative hex") << "-$10" << -16;
    QTest::newRow("max") << "2147483647" << 2147483647;
    // 2147483648 does not fit an int, so writing the minimum as one literal would give a wider
    // type than the int column. Subtracting 1 from -2147483647 stays within int throughout.
    QTest::newRow("min") << "-2147483648" << int(-2147483647 - 1);
    QTest::newRow("max hex") << "$7FFFFFFF" << 2147483647;
}

void TestPlatform::strToInt()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(StrToInt(text), value);
}

// Anything that is not a whole number in range must be refused, not cut short or wrapped round.
// Blanks may lead but not trail, and a tab is not a blank here.
void TestPlatform::strToIntRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("lone minus") << "-";
    QTest::newRow("lone plus") << "+";
    QTest::newRow("trailing blank") << "5 ";
    QTest::newRow("letters") << "abc";
    QTest::newRow("digits then letter") << "7a";
    QTest::newRow("above max") << "2147483648";
    QTest::newRow("below min") << "-2147483649";
    QTest::newRow("huge") << "99999999999999999999999";
    // 80000000 in hex is 2147483648, one above the int maximum. It must be refused, since taking
    // its 32 bits as a signed number would give -2147483648.
    QTest::newRow("hex above max") << "$80000000";
    QTest::newRow("lone dollar") << "$";
    QTest::newRow("lone 0x") << "0x";
    QTest::newRow("bad hex digit") << "$1G";
    QTest::newRow("double sign") << "--1";
    QTest::newRow("tab before") << "\t1";
    // Unicode counts this and the fullwidth one below as digits, so a general digit test would let
    // them through. Only ASCII digits may pass.
    QTest::newRow("arabic digit") << QString(QChar(0x0663));
    QTest::newRow("fullwidth digit") << QString(QChar(0xFF11));
    QTest::newRow("decimal point") << "1.0";
}

void TestPlatform::strToIntRejects()
{
    QFETCH(QString, text);
    // QFAIL leaves the test when StrToInt returns normally. Only EConvertError is caught, so
    // another exception type also fails the test.
    try {
        StrToInt(text);
        QFAIL("no conversion error");
    } catch (const EConvertError &e) {
        // The message quotes the text exactly as given, blanks and sign included, and ends without
        // a full stop.
        QCOMPARE(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

void TestPlatform::intToStr()
{
    QCOMPARE(IntToStr(0), QStringLiteral("0"));
    QCOMPARE(IntToStr(-17), QStringLiteral("-17"));
    QCOMPARE(IntToStr(99), QStringLiteral("99"));
}

// The rule the rows pin down compares the last character with the full stop: one that sorts after
// it gets a stop added, others leave the message alone. A slash (0x2F) comes just after the stop
// (0x2E), so "a/" becomes "a/."; an apostrophe (0x27) and a blank (0x20) come before it, so those
// messages stay as they are.
void TestPlatform::fullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Stream write error"
                            << "Stream write error.";
    QTest::newRow("apostrophe sorts before") << "it's'"
                                             << "it's'";
    QTest::newRow("full stop") << "done."
                               << "done.";
    QTest::newRow("blank") << "Cannot create file "
                           << "Cannot create file ";
    QTest::newRow("slash sorts after") << "a/"
                                       << "a/.";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPlatform::fullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(platform::withFullStop(message), shown);
}

// An exception inside guard ends the guarded code and becomes one error box, captioned with the
// application's title. Here x marks a hex number and z is no hex digit, so StrToInt throws and the
// second increment is never reached. The box text has the full stop that the exception's own
// message lacks.
void TestPlatform::guardShowsErrorAndStops()
{
    ScriptedModalUi ui;
    Application &app = Application::instance();
    app.setTitle(QStringLiteral("Tervalo"));
    app.setModalUi(&ui);
    int steps = 0;
    app.guard([&] {
        ++steps;
        StrToInt(QStringLiteral("x1z"));
        ++steps;
    });
    // The application object outlives ui, which is local to this test. It is detached before the
    // checks because a failed QCOMPARE returns at once and would leave a dangling pointer behind.
    app.setModalUi(nullptr);
    QCOMPARE(steps, 1);
    QCOMPARE(ui.boxes.size(), 1);
    QVERIFY(ui.boxes[0].error);
    QCOMPARE(ui.boxes[0].caption, QStringLiteral("Tervalo"));
    QCOMPARE(ui.boxes[0].text, QStringLiteral("'x1z' is not a valid integer value."));
}

// Setting a size changes only what the model shows; the texts are stored apart from it. The cell
// at column 4, row 5 falls outside the 3 by 2 size, can still be read through cell(), and appears
// at index(5, 4) once the grid is 6 by 6 again.
void TestPlatform::gridKeepsCellsAcrossResize()
{
    StringGridModel grid(6, 6);
    grid.setCell(4, 5, QStringLiteral("kept"));
    grid.setCell(1, 1, QStringLiteral("inside"));
    grid.setColCount(3);
    grid.setRowCount(2);
    QCOMPARE(grid.columnCount(), 3);
    QCOMPARE(grid.rowCount(), 2);
    QCOMPARE(grid.data(grid.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("inside"));
    QCOMPARE(grid.cell(4, 5), QStringLiteral("kept")); // not shown, not lost
    grid.setColCount(6);
    grid.setRowCount(6);
    QCOMPARE(grid.data(grid.index(5, 4), Qt::DisplayRole).toString(), QStringLiteral("kept"));
    QCOMPARE(grid.cell(70, 80), QString()); // never written, beyond the size
    QCOMPARE(grid.cell(-1, 0), QString());
}

void TestPlatform::gridSizeBelowOneIsRaised()
{
    StringGridModel grid(3, 3);
    grid.setColCount(0);
    grid.setRowCount(-4);
    QCOMPARE(grid.colCount(), 1);
    QCOMPARE(grid.rowCount(), 1);
    // A grid of one column keeps one normal cell.
    QCOMPARE(grid.fixedCols(), 0);
    QCOMPARE(grid.fixedRows(), 0);
}

// Fixed cells are closed to the user but open to the program: flags() and setData() refuse them,
// while setCell() writes to them. index(0, 1) lies in the fixed row and index(1, 0) in the fixed
// column, so each kind is tried on its own.
void TestPlatform::gridFixedCells()
{
    StringGridModel grid(3, 3);
    grid.setFixedCols(1);
    grid.setFixedRows(1);
    QVERIFY(!(grid.flags(grid.index(0, 1)) & Qt::ItemIsEditable));
    QVERIFY(!(grid.flags(grid.index(1, 0)) & Qt::ItemIsSelectable));
    QVERIFY(grid.flags(grid.index(1, 1)) & Qt::ItemIsEditable);
    QVERIFY(!grid.setData(grid.index(0, 0), QStringLiteral("x"), Qt::EditRole));
    QCOMPARE(grid.cell(0, 0), QString());
    grid.setCell(0, 1, QStringLiteral("u1")); // the program may write labels
    QCOMPARE(grid.cell(0, 1), QStringLiteral("u1"));
}

// Texts far outside the grid are kept like any other, also when the grid
// later grows over them.
void TestPlatform::gridFarCells()
{
    StringGridModel grid(3, 3);
    grid.setCell(100000, 2, QStringLiteral("far"));
    // The largest possible coordinates show that storage does not depend on a size worked out from
    // them: adding 1 to either would overflow an int.
    grid.setCell(INT_MAX, INT_MAX, QStringLiteral("last"));
    grid.setCell(2, 300, QStringLiteral("below"));
    QCOMPARE(grid.cell(100000, 2), QStringLiteral("far"));
    QCOMPARE(grid.cell(INT_MAX, INT_MAX), QStringLiteral("last"));
    // The neighbour of a far cell must read as empty, so a far write may not spill over or be
    // clamped to another place.
    QCOMPARE(grid.cell(99999, 2), QString());
    // Row 300 now lies inside the grid while column 100000 still lies outside. Both texts must
    // survive the growth, and so must a new one written into the added rows.
    grid.setRowCount(400);
    grid.setCell(5, 350, QStringLiteral("grown"));
    QCOMPARE(grid.cell(2, 300), QStringLiteral("below"));
    QCOMPARE(grid.cell(5, 350), QStringLiteral("grown"));
    QCOMPARE(grid.cell(100000, 2), QStringLiteral("far"));
    // Writing an empty text clears that one far cell and leaves the other far cell alone.
    grid.setCell(100000, 2, QString());
    QCOMPARE(grid.cell(100000, 2), QString());
    QCOMPARE(grid.cell(INT_MAX, INT_MAX), QStringLiteral("last"));
}

using Change = QPair<QModelIndex, QModelIndex>;

// Reduces each recorded dataChanged to its top-left and bottom-right index, dropping the roles
// argument, so that a test can compare both the number of signals and their extent in one go.
static QList<Change> changes(const QSignalSpy &spy)
{
    QList<Change> list;
    for (const QList<QVariant> &args : spy)
        list << Change(args[0].toModelIndex(), args[1].toModelIndex());
    return list;
}

void TestPlatform::gridFillCellsSignalsOnce()
{
    StringGridModel grid(5, 4);
    grid.setCell(0, 0, QStringLiteral("label"));
    grid.setCell(3, 2, QStringLiteral("old"));
    // The spy starts after the two setCell calls, so their own signals are not counted.
    QSignalSpy spy(&grid, &QAbstractItemModel::dataChanged);
    // The block reaches past the grid's last column: those texts are kept
    // but only shown cells are in the change.
    grid.fillCells(1, 1, 6, 2, QStringLiteral("0"));
    // The arguments are left, top, right and bottom, all inclusive: columns 1 to 6 and rows 1 to
    // 2. With 5 columns the last one shown is 4, so the change ends at index(2, 4) although
    // columns 5 and 6 are filled too.
    QCOMPARE(changes(spy), QList<Change>{Change(grid.index(1, 1), grid.index(2, 4))});
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 7; ++col) {
            // There is no upper bound on the column because the loop stops at 6, the block's right
            // edge. The cell at column 3, row 2 held "old" and must now read "0" like the rest of
            // the block.
            const bool inside = col >= 1 && row >= 1 && row <= 2;
            const QString before = col == 0 && row == 0 ? QStringLiteral("label") : QString();
            QCOMPARE(grid.cell(col, row), inside ? QStringLiteral("0") : before);
        }
    spy.clear();
    // The right edge 1 lies left of the left edge 2, which makes the block empty.
    grid.fillCells(2, 2, 1, 1, QString()); // an empty block changes nothing
    QVERIFY(spy.isEmpty());
    QCOMPARE(grid.cell(1, 1), QStringLiteral("0"));
}

// Writes in a batch are there at once; their one change comes when the
// outermost batch ends, also when an exception ends it.
void TestPlatform::gridBatchSignalsOnceAtTheEnd()
{
    StringGridModel grid(6, 6);
    QSignalSpy spy(&grid, &QAbstractItemModel::dataChanged);
    try {
        StringGridModel::BatchUpdate outer(grid);
        grid.setCell(4, 1, QStringLiteral("a"));
        {
            StringGridModel::BatchUpdate inner(grid);
            grid.setCell(2, 3, QStringLiteral("b"));
        }
        // The inner batch has ended here, yet nothing may be signalled while the outer one is
        // still open.
        QVERIFY(spy.isEmpty());
        QCOMPARE(grid.cell(2, 3), QStringLiteral("b"));
        grid.setCell(9, 9, QStringLiteral("hidden")); // outside the grid: no part of the change
        throw platform::EConvertError(QStringLiteral("stop"));
    } catch (const platform::EConvertError &) {
    }
    // One rectangle spans both shown writes: columns 2 and 4 with rows 1 and 3 give index(1, 2) to
    // index(3, 4). The throw unwinds the outer batch, and its end sends the signal before the
    // handler runs.
    QCOMPARE(changes(spy), QList<Change>{Change(grid.index(1, 2), grid.index(3, 4))});
    QCOMPARE(grid.cell(4, 1), QStringLiteral("a"));
    QCOMPARE(grid.cell(9, 9), QStringLiteral("hidden"));

    // A grid shrunk inside the batch signals only what it still shows.
    spy.clear();
    {
        StringGridModel::BatchUpdate batch(grid);
        grid.setCell(1, 1, QStringLiteral("c"));
        grid.setCell(5, 5, QStringLiteral("d"));
        grid.setColCount(3);
        grid.setRowCount(3);
        spy.clear(); // the resize signals itself
    }
    // The two writes span rows and columns 1 to 5, and the 3 by 3 size cuts that to index(2, 2).
    // The text at column 5, row 5 is no longer shown.
    QCOMPARE(changes(spy), QList<Change>{Change(grid.index(1, 1), grid.index(2, 2))});

    // Taking a whole value signals once, over the cells that differ; texts
    // outside the size come along and show again when the grid grows.
    platform::CellGrid value = grid.cells();
    // The new texts differ at column 2, row 1 and at column 1, row 2, so the rectangle around them
    // runs from index(1, 1) to index(2, 2) and takes in two cells that did not change. The text at
    // column 7, row 7 is outside the size and does not widen it.
    value.setCell(2, 1, QStringLiteral("e"));
    value.setCell(1, 2, QStringLiteral("f"));
    value.setCell(7, 7, QStringLiteral("far"));
    spy.clear();
    grid.assign(value);
    QCOMPARE(changes(spy), QList<Change>{Change(grid.index(1, 1), grid.index(2, 2))});
    QCOMPARE(grid.cell(2, 1), QStringLiteral("e"));
    spy.clear();
    grid.assign(grid.cells()); // the same value: no change at all
    QVERIFY(changes(spy).isEmpty());
    grid.setColCount(8);
    grid.setRowCount(8);
    QCOMPARE(grid.cell(7, 7), QStringLiteral("far"));
}

void TestPlatform::saveLinesWritesCrLf()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("out.txt"));
    saveLinesToFile({QStringLiteral("1 - 2 "), QStringLiteral("2 - ")}, name);
    // The second content is shorter, 6 bytes against 14, so anything left over from the first
    // would show up at the end of the file.
    saveLinesToFile({QStringLiteral("a"), QStringLiteral("b")}, name); // replaces without asking
    QFile f(name);
    // Opened without the Text flag, because that would turn each CR LF into a bare LF on reading.
    // The last line has its line end too.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("a\r\nb\r\n"));
}

// A missing folder must give EFCreateError, not a write error, and must not be created on the way.
// The message's first line is the fixed wording with the name; the reason follows after the line
// break.
void TestPlatform::saveLinesCannotCreate()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("missing/out.txt"));
    try {
        saveLinesToFile({QStringLiteral("x")}, name);
        QFAIL("no error");
    } catch (const EFCreateError &e) {
        QCOMPARE(e.message().section(u'\n', 0, 0), QStringLiteral("Cannot create file ") + name);
        QVERIFY2(e.message().section(u'\n', 1).contains(QStringLiteral("(dosarul nu exista)")),
                 qPrintable(e.message()));
    }
    QVERIFY(!QFile::exists(name));
}

// A write that fails part-way (here past a file-size limit) leaves the file
// it was to replace byte for byte as it was, and the error says so.
void TestPlatform::failedWriteKeepsTheOldFile()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("graf.txt"));
    const QByteArray old("1 - 2 \r\n2 - \r\n");
    {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(old), old.size());
    }
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again without privileges. The old file
    // is 14 bytes and fits under 64, while the new content is 40 lines of 15 characters plus CR
    // LF, 680 bytes, and cannot.
    small.rlim_cur = 64;
    // Passing the limit raises SIGXFSZ, whose default action ends the process. With the signal
    // ignored the write call returns an error, which the code under test can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString error;
    try {
        saveLinesToFile(QStringList(40, QStringLiteral("1 - 2 3 4 5 6 7")), name);
    } catch (const Exception &e) {
        error = e.message();
    }
    // Limit and handler hold for the whole process, so both go back before the first check that
    // could return early. Otherwise later tests would run under the 64-byte limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(error.section(u'\n', 0, 0), QStringLiteral("Stream write error"));
    QVERIFY2(error.section(u'\n', 1).contains(name + QStringLiteral(" nu a putut fi scris (fisierul ar fi prea mare)")),
             qPrintable(error));
    QFile f(name);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("graf.txt")}); // no leftover
}

// Each row names what stands at the path beforehand, whether the writer throws, and the expected
// outcome. Results travel as int to match the column's type, and the last column is a piece of the
// reason looked for only when the write fails.
void TestPlatform::wholeFileTargets_data()
{
    QTest::addColumn<QString>("target"); // what "x" is before the write
    QTest::addColumn<bool>("writerThrows");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("cause");
    const int written = int(FileWrite::Written), notCreated = int(FileWrite::NotCreated),
              failed = int(FileWrite::WriteFailed);
    QTest::newRow("file, mode 0640 kept") << "file" << false << written << "";
    QTest::newRow("link: the file it names replaced") << "link" << false << written << "";
    // Opening a pipe for writing normally blocks until someone opens it for reading. The expected
    // result is an immediate NotCreated, so a regression here may show as a hang and not as a
    // failed check.
    QTest::newRow("pipe that nobody reads: no wait") << "fifo" << false << notCreated << "nimeni nu citeste";
    QTest::newRow("folder") << "folder" << false << notCreated << "este un dosar";
    QTest::newRow("writer gives up") << "file" << true << failed << "scrierea s-a oprit inainte de sfirsit";
}

// The targets a name can stand for, and a writer that throws part-way: the
// result, the reason, and the older file's bytes and mode where it stays.
void TestPlatform::wholeFileTargets()
{
    QFETCH(QString, target);
    QFETCH(bool, writerThrows);
    QFETCH(int, result);
    QFETCH(QString, cause);
    QTemporaryDir dir;
    const QString x = dir.filePath(QStringLiteral("x")), named = dir.filePath(QStringLiteral("named"));
    const QByteArray older("older\n");
    // Writes the older content and then sets the mode explicitly, since the mode a new file gets
    // depends on the process's umask. 0640 is a value whose loss in a replacement would be
    // noticed.
    const auto put = [&older](const QString &name) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(older) == older.size());
        f.close();
        QVERIFY(::chmod(QFile::encodeName(name).constData(), 0640) == 0);
    };
    if (target == u"file")
        put(x);
    else if (target == u"link") {
        put(named);
        QVERIFY(QFile::link(named, x));
    } else if (target == u"fifo")
        QVERIFY(::mkfifo(QFile::encodeName(x).constData(), 0600) == 0);
    else
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("x")));

    WriteFailure failure;
    const FileWrite got = writeWholeFile(
        x,
        [writerThrows](QIODevice &device) {
            // These bytes reach the device before the writer can throw, so that row tests a write
            // that is broken off half-way. No handler stands around writeWholeFile: the exception
            // has to come back as WriteFailed with the reason filled in.
            device.write("new");
            if (writerThrows)
                throw EWriteError();
            return device.write("\n") == 1;
        },
        &failure);
    QCOMPARE(int(got), result);
    if (result != int(FileWrite::Written))
        QVERIFY2(failure.message().contains(x) && failure.reason().contains(cause), qPrintable(failure.message()));
    // For a link the bytes and mode are checked on the file it points to, since that is the one to
    // be replaced.
    const QString holder = target == u"link" ? named : x;
    if (target == u"file" || target == u"link") {
        QFile f(holder);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), writerThrows ? older : QByteArray("new\n"));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(holder).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0640);
    }
    // Writing through the link must not put a plain file in its place.
    if (target == u"link")
        QVERIFY(QFileInfo(x).isSymLink());
    // No temporary file left behind.
    const QStringList left =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const QStringList expected = target == u"link" ? QStringList{QStringLiteral("named"), QStringLiteral("x")}
                                                   : QStringList{QStringLiteral("x")};
    QCOMPARE(left, expected);
}

// On Linux /dev/full opens normally and fails each write as if the disk were full. This reaches
// the write error, as opposed to the create error of saveLinesCannotCreate, without filling a
// disk.
void TestPlatform::saveLinesWriteFails()
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full on this system");
    try {
        saveLinesToFile({QStringLiteral("x")}, QStringLiteral("/dev/full"));
        QFAIL("no error");
    } catch (const EWriteError &e) {
        QCOMPARE(e.message(),
                 QStringLiteral("Stream write error\nFisierul /dev/full nu a putut fi scris (nu mai este loc "
                                "pe disc). Faceti loc pe disc sau salvati in alt dosar."));
    }
}

// The filter has the form description|pattern, and the dialog gets only the part before the bar.
// The default extension is added to a name that has none; a name with another extension, such as
// graf.lst, is left as typed.
void TestPlatform::saveDialogExtension()
{
    SaveDialog d{QStringLiteral("Kovisto.txt"), QStringLiteral("Text file (*.txt)|*.txt"), QStringLiteral("*.txt")};
    QCOMPARE(d.nameFilter(), QStringLiteral("Text file (*.txt)"));
    QCOMPARE(d.withDefaultExtension(QStringLiteral("/tmp/graf")), QStringLiteral("/tmp/graf.txt"));
    QCOMPARE(d.withDefaultExtension(QStringLiteral("/tmp/graf.lst")), QStringLiteral("/tmp/graf.lst"));
}

namespace {

// A lab-sized grid: 14 columns, 99 rows, a fixed first column.
std::unique_ptr<TStringGrid> bigGrid()
{
    auto grid = std::make_unique<TStringGrid>();
    grid->setColCount(14);
    grid->setRowCount(99);
    grid->setFixedRows(0);
    grid->setFixedCols(1);
    for (int r = 0; r < 99; ++r)
        grid->setCell(0, r, QString::number(r + 1));
    // Far too small for 99 rows and 14 columns, so both scroll bars have a range and a cell can be
    // out of view.
    grid->resize(420, 300);
    grid->show();
    return grid;
}

// True only when the whole cell lies in the viewport; one cut off at an edge does not count. A
// cell off the grid has an invalid index and thus an empty rectangle, which gives false.
bool cellInView(const TStringGrid &grid, int col, int row)
{
    const QRect cell = grid.visualRect(grid.gridModel()->index(row, col));
    return !cell.isEmpty() && grid.viewport()->rect().contains(cell);
}

const QColor kMark(255, 214, 102);

} // namespace

// Points hold column in x and row in y. "marked" gets the colour and "shown" is the cell to scroll
// to; the last three rows make them differ, to prove that a mark by itself does not scroll. With
// 14 columns the last is 13, so column 14 is the first one off the grid.
void TestPlatform::gridMarkScrolledIntoView_data()
{
    QTest::addColumn<QPoint>("scrolledTo"); // the scroll bars' place, as fractions of 100
    QTest::addColumn<QPoint>("marked");
    QTest::addColumn<QPoint>("shown");
    QTest::addColumn<bool>("visible");
    QTest::newRow("row 8 while at the bottom") << QPoint(0, 100) << QPoint(1, 8) << QPoint(1, 8) << true;
    QTest::newRow("last column while at the left") << QPoint(0, 0) << QPoint(13, 40) << QPoint(13, 40) << true;
    QTest::newRow("first cell while at the far corner") << QPoint(100, 100) << QPoint(1, 0) << QPoint(1, 0) << true;
    QTest::newRow("nothing to show: no scrolling") << QPoint(0, 100) << QPoint(1, 8) << QPoint(-1, -1) << false;
    QTest::newRow("a cell off the grid: no scrolling") << QPoint(0, 100) << QPoint(1, 8) << QPoint(14, 8) << false;
    QTest::newRow("far off the grid") << QPoint(0, 100) << QPoint(1, 8) << QPoint(INT_MAX, INT_MIN) << false;
}

void TestPlatform::gridMarkScrolledIntoView()
{
    QFETCH(QPoint, scrolledTo);
    QFETCH(QPoint, marked);
    QFETCH(QPoint, shown);
    QFETCH(bool, visible);
    auto grid = bigGrid();
    QScrollBar *h = grid->horizontalScrollBar();
    QScrollBar *v = grid->verticalScrollBar();
    // The place is a percentage of the scroll range: 0 gives 0 and 100 gives the maximum itself.
    h->setValue(h->maximum() * scrolledTo.x() / 100);
    v->setValue(v->maximum() * scrolledTo.y() / 100);
    // The marked cell has to start out of view, or finding it in view later would prove nothing.
    QVERIFY(!cellInView(*grid, marked.x(), marked.y()));
    const QPoint before(h->value(), v->value());
    grid->setCellMarks({{marked, kMark}}, shown);
    // The mark is stored whether or not the grid scrolls to it.
    QCOMPARE(grid->cellMark(marked.x(), marked.y()), kMark);
    QCOMPARE(cellInView(*grid, marked.x(), marked.y()), visible);
    if (!visible)
        QCOMPARE(QPoint(h->value(), v->value()), before);
}

// The current cell is painted in the selection's colour; a mark on it is a
// frame of the mark's colour over that, the selection still showing inside.
void TestPlatform::gridMarkShowsOnTheCurrentCell()
{
    auto grid = bigGrid();
    // The selection's colour can depend on whether the window is active, so the test waits for
    // activation and sets the focus before it samples any colour.
    QApplication::setActiveWindow(grid.get());
    QVERIFY(QTest::qWaitForWindowActive(grid.get()));
    grid->setFocus();
    const QModelIndex current = grid->gridModel()->index(3, 2);
    grid->setCurrentIndex(current);
    QVERIFY(grid->selectionModel()->isSelected(current));
    const QRect cell = grid->visualRect(current);
    // Grabs the viewport anew on each call, so a sample shows the marks set just before it and not
    // an older picture.
    auto pixel = [&](const QPoint &at) { return grid->viewport()->grab().toImage().pixelColor(at); };
    // The frame's band lies a pixel or two inside the cell's edges.
    const QPoint band[] = {QPoint(cell.center().x(), cell.top() + 1), QPoint(cell.left() + 1, cell.center().y()),
                           QPoint(cell.center().x(), cell.bottom() - 1), QPoint(cell.right() - 1, cell.center().y())};
    // Unmarked: the selection alone, in its colour.
    const QColor highlight = pixel(cell.center() + QPoint(cell.width() / 4, 0));
    // The comparisons below mean something only if the selection's colour differs from both the
    // empty cell's white and the mark.
    QVERIFY(highlight != QColor(Qt::white) && highlight != kMark);
    for (const QPoint &at : band)
        QVERIFY(pixel(at) != kMark);

    // Column 2, row 3 is the same cell as index(3, 2) above.
    grid->setCellMarks({{QPoint(2, 3), kMark}});
    saveScreenshot(grid->viewport(), QStringLiteral("grid-mark"));
    for (const QPoint &at : band)
        QVERIFY2(pixel(at) == kMark,
                 qPrintable(QStringLiteral("(%1, %2): %3").arg(at.x()).arg(at.y()).arg(pixel(at).name())));
    // The sample lies a quarter of the width right of the centre, well inside the frame, so the
    // selection's colour must be unchanged there.
    QCOMPARE(pixel(cell.center() + QPoint(cell.width() / 4, 0)), highlight);

    // Marked but not current: the whole cell in the mark's colour.
    grid->setCellMarks({{QPoint(2, 6), kMark}});
    const QRect other = grid->visualRect(grid->gridModel()->index(6, 2));
    QCOMPARE(pixel(other.center() + QPoint(other.width() / 4, 0)), kMark);
    // A new set of marks replaces the old one, so the frame is gone from the current cell and only
    // its selection is left.
    for (const QPoint &at : band)
        QVERIFY(pixel(at) != kMark);
    QCOMPARE(pixel(cell.center() + QPoint(cell.width() / 4, 0)), highlight);
}

// Lab 2 on a chain through 99 vertices, its grid scrolled to the bottom:
// the player's step on row 8 brings row 8 into view, marked.
void TestPlatform::playerStepScrollsLabGridToItsCell()
{
    // The session comes first because fLab02 and its grid are used below.
    TervaloSession session;
    QStringList chain;
    // Builds "1: 2" up to "98: 99", 98 entries joined by semicolons. Vertex 99 is named only as
    // the last neighbour.
    for (int v = 1; v < 99; ++v)
        chain << QStringLiteral("%1: %2").arg(v).arg(v + 1);
    picture::PictureWindow *w = openPictureOn(2, chain.join(QStringLiteral("; ")));
    TStringGrid *grid = traversal::fLab02->StrGrid1;
    QVERIFY(w->isVisible());
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QVERIFY(!cellInView(*grid, 1, 8));
    picture::StepPlayer *player = w->player();
    int position = 0;
    // Finds the first step whose cell is in row 8. Some steps may have no cell, so its presence is
    // tested before its row is read. If none matches, position ends equal to stepCount, and the
    // check after the loop stops the test before jumpTo.
    while (position < player->stepCount() &&
           !(player->stepAt(position).cell && player->stepAt(position).cell->row == 8))
        ++position;
    QVERIFY(position < player->stepCount());
    player->jumpTo(position);
    // The cell is copied from the step the player now stands on, so the checks use the column the
    // player chose and not one assumed here.
    const adjlist::CellPos cell = *player->step().cell;
    // An invalid colour stands for a cell without a mark.
    QVERIFY(grid->cellMark(cell.col, cell.row).isValid());
    QVERIFY(cellInView(*grid, cell.col, cell.row));
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
