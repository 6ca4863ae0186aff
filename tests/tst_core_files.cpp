// The core's side of outside files: the one bounded reader over every kind of
// path a teacher or a student can hand it (devices, FIFOs, folders, links,
// files it may not read, files larger than they claim), telling two paths of
// one file apart from two files, and reading a text in UTF-8 or Windows-1250.
#include "platform/BoundedFile.h"
#include "platform/SameFile.h"
#include "platform/TextDecode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::ReadFault;

Q_DECLARE_METATYPE(platform::ReadFault)

class TestCoreFiles : public QObject {
    Q_OBJECT
private slots:
    void init();
    void kinds_data();
    void kinds();
    void limitWhileReading_data();
    void limitWhileReading();
    void unreadableFile();
    void fifoWithWriter();
    void sameFile_data();
    void sameFile();
    void decoding_data();
    void decoding();
    void windows1250Letters();

private:
    // Held by pointer so that init can replace it; dropping the old QTemporaryDir deletes its
    // folder with the nodes made in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name) const { return m_dir->filePath(name); }
};

namespace {

// The QFile closes on return, so the bytes are on disk before the caller reads them. Empty bytes
// still create the file, with a write of 0.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

void makeFifo(const QString &path)
{
    QVERIFY2(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0, qPrintable(path));
}

// The target need not exist yet, since a symbolic link holds only a path. The dangling links and
// the loop made below depend on that.
void makeLink(const QString &target, const QString &link)
{
    QVERIFY2(QFile::link(target, link), qPrintable(link));
}

// A listening socket's file, the one kind of node that stat shows as a socket.
int makeSocket(const QString &path)
{
    // bind is the call that creates the node in the folder. The descriptor goes to the caller, who
    // closes it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    // The struct starts zeroed and its last path byte is never copied over, so the path keeps a
    // closing NUL.
    std::memcpy(address.sun_path, native.constData(), std::min<size_t>(native.size(), sizeof address.sun_path - 1));
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        return -1;
    return fd;
}

} // namespace

// Qt Test calls this before each data row, so every row starts in an empty folder and can make the
// same names again.
void TestCoreFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Every kind of node a path can be, each answered at once: only a regular
// file (itself or through a link) gives its bytes.
void TestCoreFiles::kinds_data()
{
    // The kind is the row's name and also the key by which kinds() finds the path. No path can be
    // built here, because the rows are collected before init makes their folder.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("says");
    const auto row = [](const char *kind, ReadFault fault, const char *says) {
        QTest::newRow(kind) << QString::fromLatin1(kind) << int(fault) << QString::fromUtf8(says);
    };
    row("regular", ReadFault::None, "");
    row("empty", ReadFault::None, "");
    row("link to a regular file", ReadFault::None, "");
    // This device never ends: unless the kind of node is looked at first, it would fill the limit
    // and come back as too large.
    row("/dev/zero", ReadFault::Device, "este un dispozitiv, nu un fisier obisnuit");
    row("/dev/urandom", ReadFault::Device, "este un dispozitiv, nu un fisier obisnuit");
    row("/dev/null", ReadFault::Device, "este un dispozitiv, nu un fisier obisnuit");
    row("link to /dev/zero", ReadFault::Device, "este un dispozitiv, nu un fisier obisnuit");
    row("fifo", ReadFault::Fifo, "este o conducta (FIFO), nu un fisier obisnuit");
    row("link to a fifo", ReadFault::Fifo, "este o conducta (FIFO), nu un fisier obisnuit");
    row("socket", ReadFault::Socket, "este un soclu, nu un fisier obisnuit");
    row("directory", ReadFault::Directory, "este un dosar, nu un fisier");
    row("link to a directory", ReadFault::Directory, "este un dosar, nu un fisier");
    row("dangling link", ReadFault::DanglingLink, "este o legatura spre un fisier care nu exista");
    row("missing", ReadFault::Missing, "nu exista");
    // a.txt is a regular file, so the system answers "not a directory" here and not "no such
    // file". Both must come out as Missing.
    row("under a file", ReadFault::Missing, "nu exista");
    row("empty path", ReadFault::Missing, "nu exista");
    // A C string ends at its first NUL, so handed on unchecked this name would shrink to a.txt,
    // which exists, and give its bytes.
    row("NUL in the path", ReadFault::Missing, "nu exista");
    row("link loop", ReadFault::Failed, "nu poate fi citit (");
}

void TestCoreFiles::kinds()
{
    QFETCH(QString, kind);
    QFETCH(int, fault);
    QFETCH(QString, says);
    const QByteArray content("tervalo 1\nlucrarea 2\n");
    writeBytes(path("a.txt"), content);
    writeBytes(path("gol.txt"), {});
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("dosar")));
    makeFifo(path("fifo"));
    const int socket = makeSocket(path("soclu"));
    QVERIFY(socket >= 0);
    makeLink(path("a.txt"), path("la-a"));
    makeLink(QStringLiteral("/dev/zero"), path("la-zero"));
    makeLink(path("fifo"), path("la-fifo"));
    makeLink(path("dosar"), path("la-dosar"));
    // lipsa is never created, so the rows "missing" and "dangling link" meet the same absent file,
    // once by name and once through a link.
    makeLink(path("lipsa"), path("rupta"));
    // Each link names the other, so the system gives up following them with an error of its own,
    // which is reported as Failed.
    makeLink(path("bucla-b"), path("bucla-a"));
    makeLink(path("bucla-a"), path("bucla-b"));
    const QHash<QString, QString> paths = {
        {"regular", path("a.txt")},
        {"empty", path("gol.txt")},
        {"link to a regular file", path("la-a")},
        {"/dev/zero", "/dev/zero"},
        {"/dev/urandom", "/dev/urandom"},
        {"/dev/null", "/dev/null"},
        {"link to /dev/zero", path("la-zero")},
        {"fifo", path("fifo")},
        {"link to a fifo", path("la-fifo")},
        {"socket", path("soclu")},
        {"directory", path("dosar")},
        {"link to a directory", path("la-dosar")},
        {"dangling link", path("rupta")},
        {"missing", path("lipsa")},
        {"under a file", path("a.txt/b")},
        {"empty path", QString()},
        {"NUL in the path", path("a.txt") + QChar(0) + QStringLiteral("x")},
        {"link loop", path("bucla-a")},
    };
    // An absent key in a const QHash gives an empty QString, which would pass for the "empty path"
    // row; a kind without a path fails here instead.
    QVERIFY2(paths.contains(kind), qPrintable(kind));
    // The 1024 bytes are far above the 21 of the content, so only the kind of node decides. The
    // socket is closed before the comparisons, because a failed one returns at once.
    const platform::BoundedRead read = platform::readBoundedFile(paths[kind], 1024);
    ::close(socket);
    QCOMPARE(int(read.fault), fault);
    QCOMPARE(read.ok(), fault == int(ReadFault::None));
    if (read.ok()) {
        QCOMPARE(read.bytes, kind == QLatin1String("empty") ? QByteArray() : content);
        QVERIFY(read.problem.isEmpty());
        return;
    }
    QVERIFY(read.bytes.isEmpty());
    QVERIFY2(read.problem.startsWith(says), qPrintable(read.problem));
    const QString message = read.message(paths[kind]);
    QVERIFY2(message.startsWith(paths[kind] + QStringLiteral(": fisierul nu poate fi citit: ") + says),
             qPrintable(message));
}

// The limit holds while the file is read, not from the size it claims: a
// file of /proc claims 0 bytes, a sparse file a gigabyte that is never read.
void TestCoreFiles::limitWhileReading_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("tooLarge");
    QTest::newRow("under the limit") << qint64(1000) << qint64(1024) << false;
    QTest::newRow("at the limit") << qint64(1024) << qint64(1024) << false;
    QTest::newRow("one byte over") << qint64(1025) << qint64(1024) << true;
    QTest::newRow("several chunks, at the limit") << qint64(300 * 1024) << qint64(300 * 1024) << false;
    // The size of 1 is only a placeholder: the test body knows this row by its name and sets the
    // size to 1 << 30.
    QTest::newRow("a sparse gigabyte") << qint64(1) << qint64(512 * 1024) << true;
    QTest::newRow("limit 0, empty file") << qint64(0) << qint64(0) << false;
    QTest::newRow("limit 0, one byte") << qint64(1) << qint64(0) << true;
    // A negative limit counts as 0, so the single byte of the file is already too much.
    QTest::newRow("a negative limit") << qint64(1) << qint64(-5) << true;
}

void TestCoreFiles::limitWhileReading()
{
    QFETCH(qint64, size);
    QFETCH(qint64, limit);
    QFETCH(bool, tooLarge);
    const QString file = path("f");
    if (QByteArray(QTest::currentDataTag()) == "a sparse gigabyte") {
        QFile sparse(file);
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        // Growing a file by resize writes no data, so the gigabyte costs next to no disk where the
        // file system supports holes.
        QVERIFY(sparse.resize(qint64(1) << 30));
        size = qint64(1) << 30;
    } else {
        QByteArray bytes(size, 'x');
        for (qint64 i = 0; i < size; ++i)
            bytes[i] = char('a' + i % 26);
        writeBytes(file, bytes);
    }
    const platform::BoundedRead read = platform::readBoundedFile(file, limit);
    QCOMPARE(read.fault, tooLarge ? ReadFault::TooLarge : ReadFault::None);
    // A file over the limit gives back limit + 1 bytes, the extra one being the proof that it goes
    // on: 1025 for a limit of 1024, and 1 for a limit of -5.
    QCOMPARE(read.bytes.size(), tooLarge ? std::max<qint64>(limit, 0) + 1 : size);
    if (tooLarge)
        QVERIFY2(read.problem.contains(QStringLiteral(" KB")), qPrintable(read.problem));

    // A file that claims no size at all still gives what it holds.
    const platform::BoundedRead status = platform::readBoundedFile(QStringLiteral("/proc/self/status"), 1 << 20);
    // A reader that trusted the claimed size of 0 would succeed with no bytes, so the content is
    // checked as well as the result.
    QVERIFY(status.ok());
    QVERIFY(status.bytes.contains("Name:"));
}

// A file its reader may not read: as root, the read runs in a child that has
// dropped to nobody, since root reads any file whatever its mode.
void TestCoreFiles::unreadableFile()
{
    const QString file = path("ascuns.txt");
    writeBytes(file, "Ana\n");
    QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
    // The temporary folder starts open to its owner alone. Others need the right to pass through
    // it, or the child would be stopped at the folder and not by the mode of the file.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner | QFileDevice::ExeOther |
                                                     QFileDevice::ExeGroup));
    // An ordinary owner is already refused by the missing read bit, so no child is needed.
    if (::geteuid() != 0) {
        const platform::BoundedRead read = platform::readBoundedFile(file, 1024);
        QCOMPARE(read.fault, ReadFault::NotPermitted);
        QCOMPARE(read.problem, QStringLiteral("nu aveti dreptul sa il cititi"));
        return;
    }
    // The child leaves only through _exit. Returning would run the rest of the tests a second time
    // and let its copy of m_dir delete the folder under the parent.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The group goes first: once the user is dropped, the process no longer has the right to
        // change its group.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(100);
        // The exit code is the child's only report: 100 if the drop failed, 101 for a wrong text,
        // otherwise the number of the fault.
        const platform::BoundedRead read = platform::readBoundedFile(file, 1024);
        ::_exit(read.problem == QLatin1String("nu aveti dreptul sa il cititi") ? int(read.fault) : 101);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), int(ReadFault::NotPermitted));
}

// A FIFO that a writer holds open is refused all the same: its bytes never
// count as a file.
void TestCoreFiles::fifoWithWriter()
{
    const QString fifo = path("fifo");
    makeFifo(fifo);
    // The reading end must be opened first, since a non-blocking open for writing fails on a FIFO
    // without a reader. O_NONBLOCK also keeps this open from waiting for a writer.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    QVERIFY(reader >= 0 && writer >= 0);
    // Four bytes now wait in the pipe, so a reader that just opened and read the path would get
    // them.
    QCOMPARE(::write(writer, "Ana\n", 4), ssize_t(4));
    const platform::BoundedRead read = platform::readBoundedFile(fifo, 1024);
    ::close(writer);
    ::close(reader);
    QCOMPARE(read.fault, ReadFault::Fifo);
    QVERIFY(read.bytes.isEmpty());
}

void TestCoreFiles::sameFile_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("the same path") << "x.csv"
                                   << "x.csv" << true;
    QTest::newRow("through ./ and ..") << "x.csv"
                                       << "dosar/../x.csv" << true;
    QTest::newRow("through a symbolic link") << "x.csv"
                                             << "la-x.csv" << true;
    // Neither name is a link to the other, so resolving paths leaves them different; only the
    // identity of the file on disk shows that they are one.
    QTest::newRow("through a hard link") << "x.csv"
                                         << "tare.csv" << true;
    QTest::newRow("through a linked folder") << "dosar/y.csv"
                                             << "la-dosar/y.csv" << true;
    QTest::newRow("two files") << "x.csv"
                               << "dosar/y.csv" << false;
    // All three files hold the same text, so comparing contents would wrongly join this pair and
    // the one above.
    QTest::newRow("a copy") << "x.csv"
                            << "copie.csv" << false;
    // With no file to look at, the answer has to come from where each path would lead.
    QTest::newRow("neither there, one place") << "nou.pdf"
                                              << "dosar/../nou.pdf" << true;
    QTest::newRow("neither there, through a linked folder") << "dosar/nou.pdf"
                                                            << "la-dosar/nou.pdf" << true;
    // The target is never created, yet writing through the link would create exactly that file, so
    // the two count as one.
    QTest::newRow("a dangling link and its target") << "rupta.pdf"
                                                    << "dosar/tinta.pdf" << true;
    QTest::newRow("neither there, two places") << "nou.pdf"
                                               << "dosar/nou.pdf" << false;
    QTest::newRow("one there, one not") << "x.csv"
                                        << "nou.pdf" << false;
    QTest::newRow("an empty path") << "x.csv"
                                   << "" << false;
    // Equal strings are not enough: an empty path names no file, not even the same one.
    QTest::newRow("two empty paths") << ""
                                     << "" << false;
}

void TestCoreFiles::sameFile()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("dosar")));
    writeBytes(path("x.csv"), "a,b,c\n");
    writeBytes(path("copie.csv"), "a,b,c\n");
    writeBytes(path("dosar/y.csv"), "a,b,c\n");
    makeLink(path("x.csv"), path("la-x.csv"));
    makeLink(path("dosar"), path("la-dosar"));
    makeLink(path("dosar/tinta.pdf"), path("rupta.pdf"));
    // QFile::link makes symbolic links on Unix, so the hard link needs the system call, and x.csv
    // must exist by now.
    QVERIFY(::link(QFile::encodeName(path("x.csv")).constData(), QFile::encodeName(path("tare.csv")).constData()) == 0);
    // Relative paths are read from the working folder, as on a command line.
    const QString before = QDir::currentPath();
    // The working folder belongs to the whole process. It is put back before the comparisons,
    // since a failed one returns and would leave later tests inside a deleted folder.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    const bool forward = platform::isSameFile(a, b);
    const bool backward = platform::isSameFile(b, a);
    // alt.txt matches none of the rows, so a match has to be found past the first entry. It comes
    // back as it was written in the list: "dosar/../x.csv", not the resolved path.
    const std::optional<QString> among = platform::sameFileAmong(a, {QStringLiteral("alt.txt"), b});
    QDir::setCurrent(before);
    QCOMPARE(forward, same);
    QCOMPARE(backward, same);
    QCOMPARE(among.has_value(), same);
    if (same)
        QCOMPARE(*among, b);
}

// UTF-8 as it is, its mark skipped; anything that is not valid UTF-8 read
// as Windows-1250 and said so.
void TestCoreFiles::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("windows1250");
    QTest::newRow("ASCII") << QByteArray("Ana Pop\n") << QStringLiteral("Ana Pop\n") << false;
    QTest::newRow("empty") << QByteArray() << QString() << false;
    QTest::newRow("UTF-8") << QByteArray("\xC8\x98tefan \xC8\x9A\xC4\x83ranu") << QString::fromUtf16(u"Ștefan Țăranu")
                           << false;
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBFnume,cod\n") << QStringLiteral("nume,cod\n")
                                         << false;
    QTest::newRow("only the mark") << QByteArray("\xEF\xBB\xBF") << QString() << false;
    // Only a mark at the very start is skipped; further on it is an ordinary character, U+FEFF.
    QTest::newRow("a mark later is kept") << QByteArray("a\xEF\xBB\xBF") << QString::fromUtf16(u"a\uFEFF") << false;
    QTest::newRow("Windows-1250") << QByteArray("\xAAtefan \xDE\xE3ranu, \xEEn \xE2n")
                                  << QString::fromUtf16(u"Ştefan Ţăranu, în ân") << true;
    // The mark does not settle the encoding: the byte after it is not valid UTF-8, so the rest is
    // read as Windows-1250 and the mark is still dropped.
    QTest::newRow("Windows-1250 after a mark") << QByteArray("\xEF\xBB\xBF\xBA") << QString::fromUtf16(u"ş") << true;
    // A lenient decoder would turn these two bytes into "/". Strict UTF-8 forbids the longer form,
    // so each byte becomes a letter of its own.
    QTest::newRow("an overlong slash") << QByteArray("a\xC0\xAF") << QString::fromUtf16(u"aŔŻ") << true;
    QTest::newRow("an encoded surrogate") << QByteArray("\xED\xA0\x80") << QString::fromUtf16(u"í\u00A0€") << true;
    QTest::newRow("cut at the end") << QByteArray("Ana \xC8") << QString::fromUtf16(u"Ana Č") << true;
    QTest::newRow("a lone continuation byte") << QByteArray("\x9A") << QString::fromUtf16(u"š") << true;
    QTest::newRow("unassigned bytes") << QByteArray("\x81\x83\x88\x90\x98") << QString(5, QChar(0xFFFD)) << true;
    // The explicit length 3 is needed on both sides, as a plain C string would end at the NUL.
    QTest::newRow("NUL kept") << QByteArray("a\0b", 3) << QString::fromUtf16(u"a\u0000b", 3) << false;
}

void TestCoreFiles::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, windows1250);
    const platform::DecodedText decoded = platform::decodeText(bytes);
    QCOMPARE(decoded.text, text);
    // Plain ASCII reads the same in both encodings, so there only this flag shows which one was
    // chosen.
    QCOMPARE(decoded.windows1250, windows1250);
}

// Every letter of Romanian, both cedilla and comma forms that the code page
// has, and each of its upper bytes giving one character.
void TestCoreFiles::windows1250Letters()
{
    const struct {
        char byte;
        char16_t letter;
    } letters[] = {{'\xC3', u'Ă'}, {'\xE3', u'ă'}, {'\xC2', u'Â'}, {'\xE2', u'â'},      {'\xCE', u'Î'},
                   {'\xEE', u'î'}, {'\xAA', u'Ş'}, {'\xBA', u'ş'}, {'\xDE', u'Ţ'},      {'\xFE', u'ţ'},
                   {'\x8A', u'Š'}, {'\x9A', u'š'}, {'\x80', u'€'}, {'\xA0', u'\u00A0'}, {'\xFF', u'˙'}};
    for (const auto &l : letters) {
        // A byte under 0x80 first, so that the text cannot be valid UTF-8.
        const platform::DecodedText decoded = platform::decodeText(QByteArray("x") + l.byte + '\xFF');
        // 0xFF occurs in no valid UTF-8, so the text falls to Windows-1250 with one character for
        // each byte: three, the letter at index 1.
        QVERIFY(decoded.windows1250);
        QCOMPARE(decoded.text.size(), 3);
        QCOMPARE(decoded.text.at(1), QChar(l.letter));
    }
    QByteArray upper;
    // The counter is an int because a char could not pass 0xFF to end the loop. The 128 bytes
    // begin with a continuation byte, which already rules out UTF-8.
    for (int b = 0x80; b <= 0xFF; ++b)
        upper += char(b);
    const platform::DecodedText all = platform::decodeText(upper);
    QVERIFY(all.windows1250);
    QCOMPARE(all.text.size(), 128);
    // These are the five bytes of the "unassigned bytes" row; the other 123 must each have a
    // character.
    QCOMPARE(all.text.count(QChar(0xFFFD)), 5);
}

QTEST_GUILESS_MAIN(TestCoreFiles)
#include "tst_core_files.moc"
