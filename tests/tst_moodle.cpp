// A class's Moodle question bank read back as Moodle reads it: the XML's
// category and questions, each question's name with its code, the statement
// of the sheet, the embedded picture as a PNG, the grid's table giving the
// code's graph back, and answers that the class check takes as right, the
// key's first; names that XML cannot hold; the file written whole or not at
// all.
#include "classwork/Generator.h"
#include "classwork/Solution.h"
#include "platform/Exceptions.h"
#include "report/ClassSheets.h"
#include "report/MoodleBank.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

using report::ClassMember;

class TestMoodle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyQuestionHoldsItsExercise_data();
    void everyQuestionHoldsItsExercise();
    void namesThatXmlCannotHold();
    void failedWriteLeavesNothing();
};

namespace {

struct Question {
    QString type;
    QString name;
    QString text;
    QString fileName;
    QString filePath;
    QString encoding;
    QByteArray fileBase64;
    QString feedback;
    QString defaultGrade;
    QString penalty;
    QString useCase;
    QStringList answers;
    QStringList fractions;
};

struct Bank {
    QString category;
    QList<Question> questions; // the short-answer questions
    int categories = 0;
    QString error;
};

// The text of an element of Moodle's text kind: <x><text>...</text></x>,
// with the <file> elements beside it gathered into the question.
QString textOf(QXmlStreamReader &xml, Question *question = nullptr)
{
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"text") {
            text = xml.readElementText();
        } else if (xml.name() == u"file" && question) {
            question->fileName = xml.attributes().value(QStringLiteral("name")).toString();
            question->filePath = xml.attributes().value(QStringLiteral("path")).toString();
            question->encoding = xml.attributes().value(QStringLiteral("encoding")).toString();
            question->fileBase64 = xml.readElementText().toLatin1();
        } else {
            xml.skipCurrentElement();
        }
    }
    return text;
}

Question readQuestion(QXmlStreamReader &xml, Bank &bank)
{
    Question question;
    question.type = xml.attributes().value(QStringLiteral("type")).toString();
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == u"category") {
            bank.category = textOf(xml);
        } else if (name == u"name") {
            question.name = textOf(xml);
        } else if (name == u"questiontext") {
            question.text = textOf(xml, &question);
        } else if (name == u"generalfeedback") {
            question.feedback = textOf(xml);
        } else if (name == u"defaultgrade") {
            question.defaultGrade = xml.readElementText();
        } else if (name == u"penalty") {
            question.penalty = xml.readElementText();
        } else if (name == u"usecase") {
            question.useCase = xml.readElementText();
        } else if (name == u"answer") {
            question.fractions << xml.attributes().value(QStringLiteral("fraction")).toString();
            question.answers << textOf(xml);
        } else {
            xml.skipCurrentElement();
        }
    }
    return question;
}

Bank readBank(const QByteArray &bytes)
{
    Bank bank;
    QXmlStreamReader xml(bytes);
    if (!xml.readNextStartElement() || xml.name() != u"quiz") {
        bank.error = QStringLiteral("no <quiz>");
        return bank;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() != u"question") {
            xml.skipCurrentElement();
            continue;
        }
        const Question question = readQuestion(xml, bank);
        if (question.type == u"category")
            ++bank.categories;
        else
            bank.questions << question;
    }
    if (xml.hasError())
        bank.error = xml.errorString() + QStringLiteral(" at line %1").arg(xml.lineNumber());
    return bank;
}

QString plain(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText();
}

// The table of the question's HTML, a list of cells a row, header first.
QList<QStringList> tableOf(const QString &html)
{
    QList<QStringList> rows;
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<t[hd]>(.*?)</t[hd]>"));
    for (QRegularExpressionMatchIterator r = row.globalMatch(html); r.hasNext();) {
        QStringList cells;
        const QString inner = r.next().captured(1);
        for (QRegularExpressionMatchIterator c = cell.globalMatch(inner); c.hasNext();)
            cells << plain(c.next().captured(1));
        rows << cells;
    }
    return rows;
}

// The lists of labs 2 to 4 as the table gives them: vertex, then its
// entries "2, 9, 4"; and as the code's grid holds them.
QMap<int, QStringList> listsOfTable(const QList<QStringList> &table)
{
    QMap<int, QStringList> lists;
    for (const QStringList &row : table.mid(1))
        lists.insert(row.value(0).toInt(), row.value(1).split(QStringLiteral(", ")));
    return lists;
}

QMap<int, QStringList> listsOfGrid(const platform::CellGrid &grid)
{
    QMap<int, QStringList> lists;
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 1; c < grid.colCount(); ++c)
            if (!grid.cell(c, r).isEmpty())
                lists[r + 1] << grid.cell(c, r);
    return lists;
}

// Lab 1's arcs as the incidence table gives them: a row an arc, -1 under
// its tail and 1 under its head, a loop a single 1.
QList<classwork::Arc> arcsOfTable(const QList<QStringList> &table)
{
    QList<classwork::Arc> arcs;
    for (const QStringList &row : table.mid(1)) {
        classwork::Arc arc;
        for (qsizetype c = 1; c < row.size(); ++c) {
            if (row[c] == u"-1")
                arc.from = int(c);
            if (row[c] == u"1")
                arc.to = int(c);
        }
        if (arc.from == 0)
            arc.from = arc.to;
        arcs << arc;
    }
    return arcs;
}

QByteArray bankOf(const QList<ClassMember> &members)
{
    return report::moodleBank(members);
}

} // namespace

void TestMoodle::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestMoodle::everyQuestionHoldsItsExercise_data()
{
    QTest::addColumn<int>("lab");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("count");
    QTest::addColumn<quint32>("series");
    for (int lab = classwork::kFirstLab; lab <= classwork::kLastLab; ++lab) {
        const classwork::SizeRange range = classwork::sizeRange(lab);
        QTest::addRow("lab %d, smallest", lab) << lab << range.min << 3 << 11u;
        QTest::addRow("lab %d, largest", lab) << lab << range.max << 4 << 999999u;
    }
    QTest::newRow("lab 2, a class of 30") << 2 << 10 << 30 << 2026u;
}

// Each question, in the class's order, is its member's code: the name holds
// the code, the text the sheet's statement, a PNG of the graph referenced
// from the text and a table that gives the code's graph back; every answer
// is one that the class check takes as right, the first the key's.
void TestMoodle::everyQuestionHoldsItsExercise()
{
    QFETCH(int, lab);
    QFETCH(int, size);
    QFETCH(int, count);
    QFETCH(quint32, series);
    const QList<ClassMember> members = report::assignCodes(report::numberedNames(count), lab, size, series);
    const Bank bank = readBank(bankOf(members));
    QVERIFY2(bank.error.isEmpty(), qPrintable(bank.error));
    QCOMPARE(bank.categories, 1);
    QCOMPARE(bank.category,
             QStringLiteral("$course$/Tervalo/Lucrarea %1 - %2 virfuri - seria %3").arg(lab).arg(size).arg(series));
    QCOMPARE(bank.questions.size(), count);
    QSet<QString> files;
    for (qsizetype i = 0; i < members.size(); ++i) {
        const Question &q = bank.questions[i];
        const QString code = classwork::formatCode(members[i].code);
        const classwork::Solution solution = classwork::solutionOf(members[i].code);
        QCOMPARE(q.type, QStringLiteral("shortanswer"));
        QVERIFY2(q.name.startsWith(code + u' '), qPrintable(q.name));
        QVERIFY2(q.name.contains(members[i].name), qPrintable(q.name));
        QVERIFY2(plain(q.text).startsWith(QStringLiteral("Codul exercitiului: ") + code + u'\n'),
                 qPrintable(plain(q.text).left(80)));
        QVERIFY2(plain(q.text).contains(report::statementOf(members[i].code)), qPrintable(code));
        QVERIFY2(q.feedback.contains(code), qPrintable(q.feedback));
        QCOMPARE(q.defaultGrade.toDouble(), 1.0);
        QVERIFY(qAbs(q.penalty.toDouble() - 1.0 / 3) < 1e-6);
        QCOMPARE(q.useCase, QStringLiteral("0"));

        // The picture: one file a question, named in the text, a PNG that
        // shows the graph at a legible size.
        QCOMPARE(q.encoding, QStringLiteral("base64"));
        QCOMPARE(q.filePath, QStringLiteral("/"));
        QVERIFY2(!files.contains(q.fileName), qPrintable(q.fileName));
        files.insert(q.fileName);
        QVERIFY2(q.text.contains(QStringLiteral("src=\"@@PLUGINFILE@@/%1\"").arg(q.fileName)), qPrintable(code));
        const QByteArray png = QByteArray::fromBase64(q.fileBase64, QByteArray::AbortOnBase64DecodingErrors);
        QVERIFY2(png.startsWith("\x89PNG\r\n\x1a\n"), qPrintable(code));
        QImage image;
        QVERIFY2(image.loadFromData(png, "PNG"), qPrintable(code));
        QVERIFY2(image.width() >= 160 && image.width() <= 720, qPrintable(QString::number(image.width())));
        QVERIFY2(image.height() >= 160 && image.height() <= 800, qPrintable(QString::number(image.height())));
        QVERIFY2(q.text.contains(QStringLiteral("width=\"%1\" height=\"%2\"").arg(image.width()).arg(image.height())),
                 qPrintable(code));
        // Ink on white paper: the vertices are drawn.
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        int dark = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                dark += qGray(image.pixel(x, y)) < 100;
        QVERIFY2(dark > 20 * size, qPrintable(code));

        // The table gives the graph of the code back.
        const QList<QStringList> table = tableOf(q.text);
        QVERIFY2(table.size() > 1, qPrintable(code));
        if (lab == 1)
            QCOMPARE(arcsOfTable(table), classwork::directedGraphOfCode(members[i].code).arcs);
        else
            QCOMPARE(listsOfTable(table), listsOfGrid(classwork::listGridOfCode(members[i].code)));

        // The answers: the key's first, each taken by the class check, none twice.
        QVERIFY(!q.answers.isEmpty());
        QCOMPARE(q.answers.first(), classwork::expectedAnswer(solution));
        QCOMPARE(QSet<QString>(q.answers.begin(), q.answers.end()).size(), q.answers.size());
        for (const QString &answer : q.answers) {
            QVERIFY2(classwork::checkAnswer(solution, answer).correct,
                     qPrintable(code + u' ' + answer + u' ' + classwork::checkAnswer(solution, answer).message));
            QVERIFY2(!answer.contains(u'*'), qPrintable(answer)); // Moodle's wildcard
        }
        QCOMPARE(q.fractions, QStringList(q.answers.size(), QStringLiteral("100")));
        if (lab == 4) {
            // The edges with and without the blanks after the commas, the levels after ";".
            QVERIFY2(q.answers.size() >= 2, qPrintable(code));
            QVERIFY2(q.answers[1].contains(QRegularExpression(QStringLiteral("^\\d+-\\d+(,\\d+-\\d+)*; \\(1\\)"))),
                     qPrintable(q.answers[1]));
        }
        if (lab == 1)
            QVERIFY2(q.answers.first().startsWith(QStringLiteral("1: ")), qPrintable(q.answers.first()));
    }
}

// A name from a class list may hold characters that XML cannot: the bank
// leaves them out and still parses, with the rest of the name and the code.
void TestMoodle::namesThatXmlCannotHold()
{
    const QStringList names{QStringLiteral("Ana\x01Pop"), QStringLiteral("Ion <b>]]> & \"Dan\""),
                            QString(QChar(0xD800)) + QStringLiteral("Radu"), QStringLiteral("Stefan\x7F\x1F")};
    const QList<ClassMember> members = report::assignCodes(names, 3, 6, 5);
    const Bank bank = readBank(bankOf(members));
    QVERIFY2(bank.error.isEmpty(), qPrintable(bank.error));
    QCOMPARE(bank.questions.size(), names.size());
    const QStringList shown{QStringLiteral("AnaPop"), QStringLiteral("Ion <b>]]> & \"Dan\""), QStringLiteral("Radu"),
                            QStringLiteral("Stefan\x7F")};
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(bank.questions[i].name, classwork::formatCode(members[i].code) + QStringLiteral(" - ") + shown[i]);
}

// A folder that is not there: the error names the file, and nothing is left.
void TestMoodle::failedWriteLeavesNothing()
{
    QTemporaryDir dir;
    const QList<ClassMember> members = report::assignCodes(report::numberedNames(2), 4, 8, 1);
    const QString missing = dir.filePath(QStringLiteral("lipsa/banca.xml"));
    try {
        report::writeMoodleBank(members, missing);
        QFAIL("written into a folder that is not there");
    } catch (const platform::Exception &e) {
        QVERIFY2(e.message().contains(QStringLiteral("banca.xml")), qPrintable(e.message()));
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    const QString file = dir.filePath(QStringLiteral("banca.xml"));
    report::writeMoodleBank(members, file);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), bankOf(members));
}

QTEST_MAIN(TestMoodle)
#include "tst_moodle.moc"
