/*
 * Turns a class's CSV into submissions, checks each answer against the exercise of its code, and
 * gives the results as a CSV of verdicts or a list of problems. readClassList sets aside the rows
 * that give no student, while a code that cannot be read stays a submission and becomes a BadCode
 * outcome in checkSubmissions. checkClassCsv joins both kinds of trouble in one ClassCheck, from
 * which exitStatus, verdictsCsv and problemLines draw. Nothing is kept between calls.
 */
#include "classwork/ClassCheck.h"

#include "classwork/Code.h"
#include "classwork/Solution.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

namespace classwork {

int ClassCheck::count(Outcome outcome) const
{
    return int(std::count_if(students.begin(), students.end(),
                             [outcome](const Checked &checked) { return checked.outcome == outcome; }));
}

ExitStatus ClassCheck::exitStatus() const
{
    // Wrong answers do not matter here: 30 students with 30 wrong answers still give kAllChecked.
    return badRows.isEmpty() && count(Outcome::BadCode) == 0 ? kAllChecked : kSomeUnreadable;
}

ClassCheck checkSubmissions(const QList<Submission> &submissions)
{
    ClassCheck check;
    check.students.reserve(submissions.size());
    // One solution a code, however many students were given it.
    QHash<QString, Solution> solutions;
    for (const Submission &submission : submissions) {
        // Starts as BadCode with the code as typed, so the early exit below has only the verdict
        // to fill in. Either way the submission adds one entry, which keeps students in step with
        // the input.
        Checked checked{submission, Outcome::BadCode, submission.code.trimmed(), {}};
        const CodeReading reading = readCode(submission.code);
        if (!reading.ok()) {
            checked.verdict = QCoreApplication::translate("classwork::ClassCheck", "Cod necitit: ") + reading.problem;
            check.students << checked;
            continue;
        }
        // Formatting what was read gives one spelling for every way of typing a code, such as
        // small letters or a missing dash, so these share one entry in solutions.
        checked.code = formatCode(reading.code);
        auto solution = solutions.find(checked.code);
        if (solution == solutions.end())
            solution = solutions.insert(checked.code, solutionOf(reading.code));
        // The iterator is used up before the next insert, which may rehash the table and
        // invalidate it.
        const adjlist::Verdict verdict = checkAnswer(*solution, submission.answer);
        checked.outcome = verdict.correct ? Outcome::Correct : Outcome::Wrong;
        checked.verdict = verdict.message;
        check.students << checked;
    }
    return check;
}

namespace {

// Serves both the choice of separator and the skipping of the header, so the two agree on what a
// header is.
bool isHeaderWord(const QString &field)
{
    const QString word = field.trimmed().toLower();
    return word == u"cod" || word == u"code" || word == u"codul";
}

// Whether the text's first record, split by the separator, names a code or
// the header's word in its second field.
bool separates(QStringView csv, QChar separator)
{
    const CsvReading reading = readCsv(csv, separator);
    if (reading.records.isEmpty() || reading.records[0].fields.size() < 2)
        return false;
    const QString &second = reading.records[0].fields[1];
    return isHeaderWord(second) || readCode(second).ok();
}

QString fieldCount(qsizetype count)
{
    if (count == 1)
        return QCoreApplication::translate("classwork::ClassCheck", "un cimp");
    // Romanian puts "de" after numbers whose last two digits are 20 or more, or 00: 19 and 101 go
    // without it, 20 and 100 take it.
    return count % 100 >= 1 && count % 100 <= 19
               ? QCoreApplication::translate("classwork::ClassCheck", "%1 cimpuri").arg(count)
               : QCoreApplication::translate("classwork::ClassCheck", "%1 de cimpuri").arg(count);
}

} // namespace

ClassList readClassList(QStringView csv)
{
    // The comma wins when both separators fit or neither does. In "Ana;L2-...;1,2" a comma split
    // gives "2" as the second field, which is no code, so the semicolon is tried.
    const QChar separator = !separates(csv, u',') && separates(csv, u';') ? u';' : u',';
    const CsvReading reading = readCsv(csv, separator);
    ClassList list;
    list.badRows = reading.problems;
    for (qsizetype i = 0; i < reading.records.size(); ++i) {
        const CsvRecord &record = reading.records[i];
        // Comes before the count of fields, so a header with two columns or four is skipped too
        // and not reported as a bad row.
        if (i == 0 && record.fields.size() >= 2 && isHeaderWord(record.fields[1]))
            continue;
        if (record.fields.size() != 3) {
            list.badRows << CsvProblem{
                record.line,
                QCoreApplication::translate("classwork::ClassCheck", "Linia are %1 in loc de 3: nume, cod, raspuns.")
                    .arg(fieldCount(record.fields.size()))};
            continue;
        }
        const QString name = record.fields[0].trimmed();
        if (name.isEmpty()) {
            list.badRows << CsvProblem{
                record.line, QCoreApplication::translate("classwork::ClassCheck", "Lipseste numele studentului.")};
            continue;
        }
        // A bad code is named on its own line, which a name over two lines
        // puts after the record's first.
        list.submissions << Submission{name, record.fields[1], record.fields[2],
                                       record.fieldLines.value(1, record.line)};
    }
    // The reader's own problems were put in first and the rows refused above after them; sorting
    // by line merges the two.
    std::stable_sort(list.badRows.begin(), list.badRows.end(),
                     [](const CsvProblem &a, const CsvProblem &b) { return a.line < b.line; });
    return list;
}

ClassCheck checkClassCsv(QStringView csv)
{
    const ClassList list = readClassList(csv);
    ClassCheck check = checkSubmissions(list.submissions);
    // checkSubmissions sees only the submissions and leaves badRows empty, so they are carried
    // over here.
    check.badRows = list.badRows;
    return check;
}

QString verdictsCsv(const ClassCheck &check)
{
    QString text = csvLine({QStringLiteral("nume"), QStringLiteral("cod"), QStringLiteral("verdict")});
    for (const Checked &checked : check.students)
        text += csvLine({checked.submission.name, checked.code, checked.verdict});
    return text;
}

QStringList problemLines(const ClassCheck &check)
{
    struct Line {
        int line;
        QString text;
    };
    QList<Line> lines;
    for (const CsvProblem &row : check.badRows)
        lines << Line{
            row.line,
            QCoreApplication::translate("classwork::ClassCheck", "linia %1: %2").arg(row.line).arg(row.problem)};
    for (const Checked &checked : check.students) {
        if (checked.outcome != Outcome::BadCode)
            continue;
        // A name typed over two lines of a quoted field stays on one line here.
        const Submission &s = checked.submission;
        const QString name = s.name.simplified();
        lines << Line{s.line, s.line > 0 ? QCoreApplication::translate("classwork::ClassCheck", "linia %1, %2: %3")
                                               .arg(s.line)
                                               .arg(name, checked.verdict)
                                         : QStringLiteral("%1: %2").arg(name, checked.verdict)};
    }
    // Bad rows and bad codes were gathered in two passes and are merged by line here. Submissions
    // without a line all have 0, so they come first, and the stable sort keeps their input order.
    std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.line < b.line; });
    QStringList texts;
    // One line each, whatever the names and answers hold.
    for (const Line &line : lines)
        texts << visibleText(line.text);
    return texts;
}

} // namespace classwork
