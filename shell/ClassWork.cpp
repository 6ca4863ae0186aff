/*
 * Turns a class's names into graph exercises, and its answers into verdicts. On the way out,
 * names, lab, size and series become codes, and those codes are written as sheets, key or Moodle
 * bank; on the way back, a CSV file or a folder of saved exercises is read into a ClassRun whose
 * check is written as CSV. The free functions do the reading, the writing and the tests for
 * clashing file names, without any window; the two dialogs gather choices, and ClassWork joins
 * them to the menu. Its methods ask for every file name and test for a clash before they write, so
 * a cancel or a clash leaves the disk as it was.
 */
#include "shell/ClassWork.h"

#include "classwork/CodeInput.h"
#include "exercise/Exercise.h"
#include "exercise/ExerciseFile.h"
#include "platform/Application.h"
#include "platform/BoundedFile.h"
#include "platform/Exceptions.h"
#include "platform/Forms.h"
#include "platform/ModalUi.h"
#include "platform/Palette.h"
#include "platform/SameFile.h"
#include "platform/SaveFile.h"
#include "platform/TextDecode.h"
#include "report/ClassSheets.h"
#include "report/MoodleBank.h"
#include "shell/ExerciseFiles.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

using classwork::Code;
using platform::Application;

namespace shell {

// ---- shared ----

void makeSheets(const SheetsRequest &request)
{
    // The codes are assigned once and shared by all the outputs below, so a sheet, its key and its
    // bank question agree. An empty path skips that output. The order matters on failure: an
    // exception while the key is written leaves finished sheets behind, which the caller explains
    // to the teacher.
    const QList<report::ClassMember> members =
        report::assignCodes(request.names, request.lab, request.size, request.series);
    if (!request.sheets.isEmpty())
        report::writeSheets(members, request.sheets);
    if (!request.key.isEmpty())
        report::writeKey(members, request.key);
    if (!request.bank.isEmpty())
        report::writeMoodleBank(members, request.bank);
}

// Draws the series that SheetsDialog offers at first. The upper bound is exclusive, so the result
// lies in 1 to 999999 and fits the dialog's spin box, whose range is 0 to 999999; 0 can be typed
// there but is not drawn here. Widen both together, or the box would clamp the number.
quint32 newSeries()
{
    return QRandomGenerator::global()->bounded(1u, 1000000u);
}

// A failure concerns the whole run, so it is returned alone and the lines of the check, which then
// has nothing useful to say, are left out.
QStringList ClassRun::problems() const
{
    if (!failure.isEmpty())
        return {failure};
    return classwork::problemLines(check);
}

// The check's own status counts only when the input was read; a failed run has an empty or default
// check, whose status would tell nothing about the failure.
classwork::ExitStatus ClassRun::exitStatus() const
{
    return failure.isEmpty() ? check.exitStatus() : classwork::kSomeUnreadable;
}

namespace {

// The bound for a class's CSV file, 16 * 1024 * 1024 = 16777216. It is handed to readBoundedFile,
// so it applies before any decoding or parsing. Saved exercises in a folder have their own bound,
// exercise::kMaxFileBytes, for each file.
constexpr qint64 kMaxClassCsv = 16 * 1024 * 1024;
constexpr qint64 kMaxNamesFile = 16 * 1024 * 1024;

// A clause of the reader's as a verdict's sentence.
QString sentence(const QString &clause)
{
    // Raises the first character and adds a full stop: "nu exista" becomes "Nu exista." The clause
    // must come without its own stop, and an empty one would give a lone ".", so callers pass it
    // only when there is a problem.
    return clause.left(1).toUpper() + clause.mid(1) + u'.';
}

// Every entry named like a saved exercise, whatever its kind: a FIFO, a
// directory, a dangling link or a file that cannot be read is a student too,
// whose row says why it was not checked.
QStringList folderEntries(const QDir &folder)
{
    // System and Hidden bring in the special, dangling and hidden entries that a plain listing
    // drops. Sorting by name fixes the order of the students in the verdicts. checkFolder and
    // classInputs both use this list, so what is checked is also what is protected from being
    // overwritten.
    return folder.entryList({QStringLiteral("*.tervalo")},
                            QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Checks a folder in two passes: the first reads every entry into three parallel lists, the second
// corrects the results of one common checkSubmissions call. All submissions go through together,
// the unreadable ones too, so that position i means the same student in every list.
ClassRun checkFolder(const QDir &folder)
{
    ClassRun run;
    const QStringList names = folderEntries(folder);
    QList<classwork::Submission> submissions;
    QList<std::optional<QString>> problems; // by student, in order
    QStringList verdicts;                   // known before the check, or ""
    for (const QString &name : names) {
        // A failed read does not end the loop: the entry still gets a submission, a problem and a
        // verdict slot. Skipping it would shift the lists against each other and drop the student
        // from the verdicts.
        const platform::BoundedRead file = platform::readBoundedFile(folder.filePath(name), exercise::kMaxFileBytes);
        classwork::SavedAnswer saved = classwork::savedAnswer(name, file.bytes);
        // The fault of the read replaces whatever savedAnswer said about the bytes, since the
        // bytes of a failed read tell nothing about the student's work.
        if (!file.ok())
            saved.problem = sentence(file.problem);
        submissions << saved.submission;
        problems << (saved.problem.isEmpty() ? std::nullopt : std::optional<QString>(saved.problem));
        verdicts << saved.verdict;
    }
    // Unreadable files are checked as nothing, then named with their fault.
    run.check = classwork::checkSubmissions(submissions);
    // The index is used for problems and verdicts as well, so this relies on checkSubmissions
    // giving back one student per submission, in the order received. A change there that sorts or
    // merges students would pin faults on the wrong rows.
    for (qsizetype i = 0; i < run.check.students.size(); ++i) {
        classwork::Checked &checked = run.check.students[i];
        // A verdict already known from the saved file overrides the result of the check and counts
        // as wrong. It applies only to a file without a problem; with both present, the problem
        // below decides the row.
        if (!problems[i] && !verdicts[i].isEmpty()) {
            checked.outcome = classwork::Outcome::Wrong;
            checked.verdict = verdicts[i];
        }
        if (!problems[i])
            continue;
        // Set after the check, because the check saw only a submission without usable contents and
        // could have judged it otherwise. The code is taken back from the submission, so the row
        // shows what was handed in next to the reason.
        checked.outcome = classwork::Outcome::BadCode;
        checked.code = checked.submission.code;
        checked.verdict = QCoreApplication::translate("shell::ClassWork", "Fisier necitit: ") + *problems[i];
    }
    // An empty folder is a failure of the run and not a class of zero students: without this, the
    // caller would go on to write a verdicts file with no rows.
    if (names.isEmpty())
        run.failure =
            QCoreApplication::translate("shell::ClassWork", "%1: dosarul nu are niciun exercitiu salvat (*.tervalo).")
                .arg(QDir::toNativeSeparators(folder.path()));
    return run;
}

} // namespace

// The one entry for both kinds of input. A path that does not exist is not a directory, so it
// takes the file branch and comes back as a failure with the reader's message. Callers must look
// at failure before they use check.
ClassRun checkClassAt(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return checkFolder(QDir(path));
    ClassRun run;
    const platform::BoundedRead file = platform::readBoundedFile(path, kMaxClassCsv);
    if (!file.ok()) {
        run.failure = file.message(path);
        return run;
    }
    const platform::DecodedText text = platform::decodeText(file.bytes);
    run.check = classwork::checkClassCsv(text.text);
    // Kept so that the caller can add windows1250Note to its report: a file read in the fallback
    // encoding may show wrong letters in names, and the teacher should know why.
    run.windows1250 = text.windows1250;
    return run;
}

// Lists what a check of this path reads: the path itself and, for a folder, its saved exercises. A
// folder with a.tervalo and b.tervalo gives three paths, a plain CSV file gives one.
QStringList classInputs(const QString &path)
{
    QStringList inputs{path};
    const QFileInfo info(path);
    if (info.isDir()) {
        const QDir folder(path);
        for (const QString &name : folderEntries(folder))
            inputs << folder.filePath(name);
    }
    return inputs;
}

// Returns an empty string when the verdicts may be written, else the message to show. It compares
// files through sameFileAmong, not by their text, and must be called before writeVerdicts, which
// would replace a student's answers. A new Verdicte.csv inside the checked folder is no clash, as
// it is not among the *.tervalo entries.
QString verdictsClash(const QString &input, const QString &verdicts)
{
    const std::optional<QString> read = platform::sameFileAmong(verdicts, classInputs(input));
    if (!read)
        return {};
    return QCoreApplication::translate("shell::ClassWork",
                                       "Verdictele nu pot fi scrise in %1: este un fisier citit (%2). Alegeti alt "
                                       "fisier; nu s-a scris nimic.")
        .arg(QDir::toNativeSeparators(verdicts), QDir::toNativeSeparators(*read));
}

// Returns an empty string when no output would overwrite another output or the list of names, else
// the first clash found. Paths that are not wanted are left empty: writeBank passes empty sheets
// and key, so the tests rely on two empty paths not counting as the same file.
QString sheetsClash(const SheetsRequest &request, const QString &namesFile)
{
    if (platform::isSameFile(request.sheets, request.key))
        return QCoreApplication::translate("shell::ClassWork",
                                           "Fisele si cheia ar fi scrise in acelasi fisier (%1). Alegeti doua "
                                           "fisiere diferite; nu s-a scris nimic.")
            .arg(QDir::toNativeSeparators(request.sheets));
    // The bank is tested against the other two outputs; together with the test above, this covers
    // all three pairs of outputs.
    if (const std::optional<QString> same = platform::sameFileAmong(request.bank, {request.sheets, request.key}))
        return QCoreApplication::translate("shell::ClassWork",
                                           "Banca Moodle ar fi scrisa in acelasi fisier ca fisele sau cheia (%1). "
                                           "Alegeti alt fisier; nu s-a scris nimic.")
            .arg(QDir::toNativeSeparators(*same));
    // An output over the names file would destroy the list needed to make the same codes again.
    // With numbered students namesFile is empty and there is no such file to protect.
    for (const QString &output : {request.sheets, request.key, request.bank})
        if (platform::isSameFile(output, namesFile))
            return QCoreApplication::translate("shell::ClassWork",
                                               "%1 este fisierul cu numele studentilor, care se citeste. Alegeti "
                                               "alt fisier; nu s-a scris nimic.")
                .arg(QDir::toNativeSeparators(output));
    return {};
}

// Reads a list of names and reports trouble in problem instead of throwing. Names may be filled
// although problem is set, when part of the text was unreadable, so callers must test problem
// first and not the emptiness of names.
NamesFile readNamesFile(const QString &path)
{
    NamesFile names;
    const platform::BoundedRead file = platform::readBoundedFile(path, kMaxNamesFile);
    if (!file.ok()) {
        names.problem = file.message(path);
        return names;
    }
    const platform::DecodedText text = platform::decodeText(file.bytes);
    names.windows1250 = text.windows1250;
    // The sheets' own reading of a names text, which takes UTF-8.
    QString unreadable;
    // The text was decoded above and is encoded again as UTF-8, so a Windows-1250 list goes
    // through the same parser as any other. An unreadable line is reported ahead of an empty list,
    // as it is the more exact reason.
    names.names = report::namesOfText(text.text.toUtf8(), &unreadable);
    if (!unreadable.isEmpty())
        names.problem = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), unreadable);
    else if (names.names.isEmpty())
        names.problem = QCoreApplication::translate("shell::ClassWork", "Fisierul %1 nu are niciun nume.")
                            .arg(QDir::toNativeSeparators(path));
    return names;
}

QString windows1250Note(const QString &path)
{
    return QCoreApplication::translate("shell::ClassWork", "%1 nu este scris in UTF-8: a fost citit ca Windows-1250.")
        .arg(QDir::toNativeSeparators(path));
}

// The output is UTF-8 whatever encoding the answers came in. Nothing is compared here:
// verdictsClash has to be asked first.
void writeVerdicts(const classwork::ClassCheck &check, const QString &fileName)
{
    platform::saveWholeFile(fileName, classwork::verdictsCsv(check).toUtf8());
}

// ---- "Graf aleator" ----

RandomGraphDialog::RandomGraphDialog(int lab, QWidget *parent) : QDialog(parent), m_lab(lab)
{
    setObjectName(QStringLiteral("dlgGrafAleator"));
    setWindowTitle(QCoreApplication::translate("shell::ClassWork", "Graf aleator"));
    // The range belongs to the lab the dialog was opened for. The spin box holds the value inside
    // it, so chooseNew can use the value without a test of its own.
    const classwork::SizeRange range = classwork::sizeRange(lab);
    m_size = new QSpinBox(this);
    m_size->setObjectName(QStringLiteral("seMarime"));
    m_size->setRange(range.min, range.max);
    m_size->setValue(range.preset);
    m_size->setAccessibleName(QCoreApplication::translate("shell::ClassWork", "Numarul de virfuri"));
    m_new = new QPushButton(QCoreApplication::translate("shell::ClassWork", "Graf &nou"), this);
    m_new->setObjectName(QStringLiteral("btnGrafNou"));
    m_new->setToolTip(
        QCoreApplication::translate("shell::ClassWork", "Un graf nou, cu un cod nou, pentru lucrarea %1").arg(lab));
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("eCod"));
    m_code->setMaxLength(40);
    // The placeholder shows the shape of a code for this lab, with the preset size and seed 0. It
    // is no text of the field, so Enter on an untouched field still makes a new graph.
    m_code->setPlaceholderText(classwork::formatCode(Code{lab, range.preset, 0}));
    m_code->setAccessibleName(QCoreApplication::translate("shell::ClassWork", "Cod exercitiu"));
    m_open = new QPushButton(QCoreApplication::translate("shell::ClassWork", "&Deschidere cod"), this);
    m_open->setObjectName(QStringLiteral("btnDeschidereCod"));
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("lbProblema"));
    m_problem->setWordWrap(true);
    // A role of its palette, not a style sheet: a switch of look finds it.
    QPalette problemColours = m_problem->palette();
    problemColours.setColor(QPalette::WindowText, platform::colours().problem);
    m_problem->setPalette(problemColours);
    m_cancel = new QPushButton(QCoreApplication::translate("shell::ClassWork", "Renuntare"), this);
    m_cancel->setObjectName(QStringLiteral("btnRenuntare"));

    auto *sizeLabel = new QLabel(
        QCoreApplication::translate("shell::ClassWork", "Numarul de &virfuri (%1-%2):").arg(range.min).arg(range.max),
        this);
    sizeLabel->setBuddy(m_size);
    auto *codeLabel = new QLabel(QCoreApplication::translate("shell::ClassWork", "&Cod exercitiu:"), this);
    codeLabel->setBuddy(m_code);
    auto *form = new QFormLayout;
    form->addRow(sizeLabel, m_size);
    auto *newRow = new QHBoxLayout;
    newRow->addStretch();
    newRow->addWidget(m_new);
    form->addRow(newRow);
    form->addRow(codeLabel, m_code);
    auto *openRow = new QHBoxLayout;
    openRow->addStretch();
    openRow->addWidget(m_open);
    form->addRow(openRow);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_cancel);
    layout->addLayout(bottom);

    m_new->setDefault(true);
    // Enter reads the code once one is typed, else makes a new graph.
    connect(m_code, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Spaces alone do not count as a code. The two buttons swap the default together, so
        // exactly one of them answers Enter.
        const bool typed = !text.trimmed().isEmpty();
        m_open->setDefault(typed);
        m_new->setDefault(!typed);
    });
    connect(m_new, &QPushButton::clicked, this, &RandomGraphDialog::chooseNew);
    connect(m_open, &QPushButton::clicked, this, &RandomGraphDialog::chooseCode);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// A wrapped label's height depends on its width, which the dialog's minimum
// size does not follow: the dialog grows by hand, so that no row is squashed.
void RandomGraphDialog::makeRoomForProblem()
{
    // The layout must take in the label's new text before its height is asked for; otherwise the
    // old, shorter height would come back. The height is computed for the present width, and the
    // dialog only grows, so a size the user has chosen is not taken away by a shorter message.
    layout()->activate();
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height();
    if (needed > height())
        resize(width(), needed);
}

// Builds a code from the dialog's lab, the chosen size and a random seed from 0 to kSeedCount - 1,
// as the bound itself is excluded. The graph is not made here: ClassWork::openCode derives it from
// the code, the same way as for a typed one.
void RandomGraphDialog::chooseNew()
{
    m_chosen = Code{m_lab, m_size->value(), QRandomGenerator::global()->bounded(classwork::kSeedCount)};
    accept();
}

// Takes the lab and the size from the typed code and ignores the spin box and the dialog's own
// lab, so a code of another lab opens that lab's exercise. A code that cannot be read keeps the
// dialog open and leaves the choice unset.
void RandomGraphDialog::chooseCode()
{
    const classwork::CodeReading reading = classwork::readCode(m_code->text());
    if (!reading.ok()) {
        m_problem->setText(QCoreApplication::translate("shell::ClassWork", "Codul nu poate fi citit: ") +
                           reading.problem);
        // The accessible name follows the text, so that a screen reader gets the present problem
        // and not an earlier one.
        m_problem->setAccessibleName(m_problem->text());
        makeRoomForProblem();
        // The rejected text stays, selected, so the user can correct it or type over it at once.
        m_code->setFocus();
        m_code->selectAll();
        return;
    }
    m_chosen = reading.code;
    accept();
}

// ---- "Fise pentru clasa" ----

SheetsDialog::SheetsDialog(int lab, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgFise"));
    setWindowTitle(QCoreApplication::translate("shell::ClassWork", "Fise pentru clasa"));
    m_lab = new QComboBox(this);
    m_lab->setObjectName(QStringLiteral("cbLucrarea"));
    for (int l = classwork::kFirstLab; l <= classwork::kLastLab; ++l)
        m_lab->addItem(QCoreApplication::translate("shell::ClassWork", "Lucrarea Nr.%1").arg(l), l);
    // Items are added from kFirstLab upward, so the index is the lab less kFirstLab: the first lab
    // sits at 0. The lab is bounded beforehand, so a number outside the range selects the nearest
    // end instead of leaving the box without a choice.
    m_lab->setCurrentIndex(qBound(classwork::kFirstLab, lab, classwork::kLastLab) - classwork::kFirstLab);
    m_lab->setAccessibleName(QCoreApplication::translate("shell::ClassWork", "Lucrarea"));
    m_size = new QSpinBox(this);
    m_size->setObjectName(QStringLiteral("seMarime"));
    m_size->setAccessibleName(QCoreApplication::translate("shell::ClassWork", "Numarul de virfuri"));
    m_byCount = new QRadioButton(QCoreApplication::translate("shell::ClassWork", "Numarul de &studenti:"), this);
    m_byCount->setObjectName(QStringLiteral("rbNumar"));
    m_byCount->setChecked(true);
    m_count = new QSpinBox(this);
    m_count->setObjectName(QStringLiteral("seNumar"));
    m_count->setRange(1, 500);
    m_count->setValue(25);
    m_count->setAccessibleName(QCoreApplication::translate("shell::ClassWork", "Numarul de studenti"));
    m_byList = new QRadioButton(QCoreApplication::translate("shell::ClassWork", "Lista de &nume:"), this);
    m_byList->setObjectName(QStringLiteral("rbLista"));
    m_list = new QLineEdit(this);
    m_list->setObjectName(QStringLiteral("eLista"));
    m_list->setAccessibleName(QCoreApplication::translate("shell::ClassWork", "Fisierul cu numele studentilor"));
    m_list->setToolTip(QCoreApplication::translate("shell::ClassWork",
                                                   "Un fisier text (UTF-8 sau Windows-1250), un nume pe fiecare rind"));
    m_browse = new QPushButton(QCoreApplication::translate("shell::ClassWork", "&Alegere..."), this);
    m_browse->setObjectName(QStringLiteral("btnAlegere"));
    m_series = new QSpinBox(this);
    m_series->setObjectName(QStringLiteral("seSeria"));
    m_series->setRange(0, 999999);
    // A fresh series for each opening of the dialog gives new codes by default; typing an earlier
    // series brings its codes back for the same list, lab and size.
    m_series->setValue(int(newSeries()));
    m_series->setAccessibleName(QCoreApplication::translate("shell::ClassWork", "Seria"));
    m_series->setToolTip(
        QCoreApplication::translate("shell::ClassWork", "Aceeasi serie da aceleasi coduri pentru aceeasi lista"));
    m_make = new QPushButton(QCoreApplication::translate("shell::ClassWork", "&Creare fise..."), this);
    m_make->setObjectName(QStringLiteral("btnCreare"));
    m_make->setDefault(true);
    m_bank = new QPushButton(QCoreApplication::translate("shell::ClassWork", "Banca &Moodle..."), this);
    m_bank->setObjectName(QStringLiteral("btnMoodle"));
    m_bank->setToolTip(QCoreApplication::translate(
        "shell::ClassWork", "Aceleasi coduri ca intrebari Moodle cu raspuns scurt, de importat in banca de intrebari"));
    m_cancel = new QPushButton(QCoreApplication::translate("shell::ClassWork", "Renuntare"), this);
    m_cancel->setObjectName(QStringLiteral("btnRenuntare"));
    m_listDialog.filters = {QCoreApplication::translate("shell::ClassWork", "Liste de nume (*.txt)"),
                            QCoreApplication::translate("shell::ClassWork", "Toate fisierele (*)")};

    auto *form = new QFormLayout;
    form->addRow(QCoreApplication::translate("shell::ClassWork", "&Lucrarea:"), m_lab);
    form->addRow(QCoreApplication::translate("shell::ClassWork", "Numarul de &virfuri:"), m_size);
    form->addRow(m_byCount, m_count);
    auto *listRow = new QHBoxLayout;
    listRow->addWidget(m_list, 1);
    listRow->addWidget(m_browse);
    form->addRow(m_byList, listRow);
    form->addRow(QCoreApplication::translate("shell::ClassWork", "S&eria:"), m_series);
    auto *buttons = new QHBoxLayout;
    // At the left, apart: the sheets' buttons keep their places.
    buttons->addWidget(m_bank);
    buttons->addStretch();
    buttons->addWidget(m_make);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Called by hand because the index was set before the signal was connected; without it, the
    // size box would keep its default range until the lab is changed.
    labChosen();
    connect(m_lab, &QComboBox::currentIndexChanged, this, &SheetsDialog::labChosen);
    // Touching either source selects its radio button, so the choice follows the last field
    // edited. textEdited fires for typing only, not for setText, which is why browse checks the
    // button itself.
    connect(m_list, &QLineEdit::textEdited, this, [this] { m_byList->setChecked(true); });
    connect(m_count, &QSpinBox::valueChanged, this, [this] { m_byCount->setChecked(true); });
    // browse runs under the application's guard, so that an exception from the file dialog is
    // handled there and does not escape through Qt's signal delivery.
    connect(m_browse, &QPushButton::clicked, this, [this] { Application::instance().guard([this] { browse(); }); });
    // sheets() reads this flag, not the dialog's result code. Cancelling or closing the window
    // leaves it false.
    connect(m_make, &QPushButton::clicked, this, [this] {
        m_accepted = true;
        accept();
    });
    // Sets both flags: the request is accepted like any other, and bankChosen then sends sheets()
    // to writeBank instead of the two PDF files.
    connect(m_bank, &QPushButton::clicked, this, [this] {
        m_accepted = true;
        m_bankChosen = true;
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Changing the lab resets the size to that lab's preset, dropping a number typed earlier. The
// range is set first; in the other order, the preset could be clamped by the range of the previous
// lab.
void SheetsDialog::labChosen()
{
    const classwork::SizeRange range = classwork::sizeRange(lab());
    m_size->setRange(range.min, range.max);
    m_size->setValue(range.preset);
}

// Starts from the path now in the field. A cancel changes neither the field nor the radio buttons.
void SheetsDialog::browse()
{
    m_listDialog.fileName = m_list->text();
    if (!Application::instance().modal().openFile(m_listDialog, this))
        return;
    m_list->setText(m_listDialog.fileName);
    m_byList->setChecked(true);
}

int SheetsDialog::lab() const
{
    return m_lab->currentData().toInt();
}

int SheetsDialog::size() const
{
    return m_size->value();
}

quint32 SheetsDialog::series() const
{
    return quint32(m_series->value());
}

// Gives numbered names or those of the list, depending on the radio buttons. problem and
// windows1250 are written only on some paths: counting touches neither, so the caller must start
// with an empty string and false. windows1250 may be null.
QStringList SheetsDialog::names(QString &problem, bool *windows1250) const
{
    if (m_byCount->isChecked())
        return report::numberedNames(m_count->value());
    const QString path = m_list->text().trimmed();
    if (path.isEmpty()) {
        problem = QCoreApplication::translate("shell::ClassWork", "Alegeti fisierul cu numele studentilor.");
        return {};
    }
    const NamesFile file = readNamesFile(path);
    problem = file.problem;
    if (windows1250)
        *windows1250 = file.windows1250;
    return file.names;
}

// ---- the actions ----

ClassWork::ClassWork(ExerciseFiles *files, QWidget *parent) : QObject(parent), m_files(files), m_parent(parent)
{
    setObjectName(QStringLiteral("classWork"));
    // The actions start without a shortcut; the random graph gets Ctrl+G separately below, and its
    // tip names that key, so the two must change together.
    auto make = [this](const char *name, const QString &text, const QString &tip, std::function<void()> run) {
        return fileMenuAction(this, name, text, tip, QKeySequence(), std::move(run));
    };
    m_random =
        make("actGrafAleator", QCoreApplication::translate("shell::ClassWork", "&Graf aleator..."),
             QCoreApplication::translate("shell::ClassWork", "Un graf nou cu codul lui, sau graful unui cod (Ctrl+G)"),
             [this] { randomGraph(); });
    m_random->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m_sheets = make("actFise", QCoreApplication::translate("shell::ClassWork", "&Fise pentru clasa..."),
                    QCoreApplication::translate("shell::ClassWork",
                                                "Cite o fisa cu un graf al lui pentru fiecare student, si cheia lor"),
                    [this] { sheets(); });
    m_check = make("actVerificare", QCoreApplication::translate("shell::ClassWork", "&Verificarea clasei..."),
                   QCoreApplication::translate(
                       "shell::ClassWork", "Verifica raspunsurile unei clase: un fisier CSV sau un dosar de exercitii"),
                   [this] { checkClass(); });
    m_sheetsFile.fileName = QStringLiteral("Fise.pdf");
    m_keyFile.fileName = QStringLiteral("Cheie.pdf");
    // These dialog records are members, so a file name chosen once is offered again the next time;
    // the names set here are only the first suggestions.
    for (platform::SaveDialog *d : {&m_sheetsFile, &m_keyFile}) {
        d->filter = QCoreApplication::translate("shell::ClassWork", "Document PDF (*.pdf)|*.pdf");
        d->defaultExt = QStringLiteral("pdf");
    }
    m_bankFile.fileName = QStringLiteral("Banca.xml");
    m_bankFile.filter = QCoreApplication::translate("shell::ClassWork", "Banca Moodle XML (*.xml)|*.xml");
    m_bankFile.defaultExt = QStringLiteral("xml");
    m_verdictsFile.fileName = QStringLiteral("Verdicte.csv");
    m_verdictsFile.filter = QCoreApplication::translate("shell::ClassWork", "Tabel CSV (*.csv)|*.csv");
    m_verdictsFile.defaultExt = QStringLiteral("csv");
    m_csvFile.filters = {QCoreApplication::translate("shell::ClassWork", "Tabel CSV (*.csv)"),
                         QCoreApplication::translate("shell::ClassWork", "Toate fisierele (*)")};
    m_folder.folder = true;
}

void ClassWork::addActions(QMenu *menu)
{
    menu->addSeparator();
    menu->addAction(m_random);
    menu->addAction(m_sheets);
    menu->addAction(m_check);
}

// The lab comes from the exercise in front, or is 2 when none is. After a cancel there is no
// chosen code and no exercise is touched.
void ClassWork::randomGraph()
{
    exercise::Exercise *front = m_files->front();
    const int lab = front ? exercise::labNumber(front->lab()) : 2;
    RandomGraphDialog dialog(lab, m_parent);
    Application::instance().modal().execModal(&dialog);
    if (dialog.chosen())
        openCode(*dialog.chosen());
}

// The code alone decides which exercise receives the graph, whatever is in front. With no exercise
// for that lab nothing happens. The input is set before the window is raised, so it comes forward
// with the new graph.
void ClassWork::openCode(const Code &code)
{
    exercise::Exercise *target = m_files->exerciseOf(exercise::Lab(code.lab));
    if (!target)
        return;
    target->setInput(classwork::inputOfCode(code));
    platform::bringToFront(target->window());
}

// The way in for a code given as text. False means that it could not be read and the error was
// already shown, so the caller need not report it again.
bool ClassWork::openCode(const QString &text)
{
    const classwork::CodeReading reading = classwork::readCode(text);
    if (!reading.ok()) {
        Application::instance().modal().error(
            Application::instance().title(),
            QCoreApplication::translate("shell::ClassWork", "Codul \"%1\" nu poate fi citit: %2")
                .arg(text.trimmed(), reading.problem));
        return false;
    }
    openCode(reading.code);
    return true;
}

// Runs in a fixed order: dialog, names, file names, clash test, writing, report. The names are
// read before any file name is asked for, so a bad list is reported early.
void ClassWork::sheets()
{
    exercise::Exercise *front = m_files->front();
    SheetsDialog dialog(front ? exercise::labNumber(front->lab()) : 2, m_parent);
    Application::instance().modal().execModal(&dialog);
    if (!dialog.accepted())
        return;
    QString problem;
    bool windows1250 = false;
    SheetsRequest request;
    request.names = dialog.names(problem, &windows1250);
    if (!problem.isEmpty()) {
        Application::instance().modal().error(Application::instance().title(), problem);
        return;
    }
    request.lab = dialog.lab();
    request.size = dialog.size();
    request.series = dialog.series();
    platform::ModalUi &modal = Application::instance().modal();
    // Left empty when students are only counted: a path still standing in the field is not read
    // then, and must not stop the teacher from writing to that file.
    const QString names = dialog.listButton()->isChecked() ? dialog.listEdit()->text().trimmed() : QString();
    if (dialog.bankChosen()) {
        writeBank(request, names, windows1250);
        return;
    }
    // A cancel at the first file name skips the second question, and a cancel at either ends the
    // work with nothing written.
    if (!modal.saveFile(m_sheetsFile, m_parent) || !modal.saveFile(m_keyFile, m_parent))
        return;
    request.sheets = m_sheetsFile.fileName;
    request.key = m_keyFile.fileName;
    if (const QString clash = sheetsClash(request, names); !clash.isEmpty()) {
        modal.error(Application::instance().title(), clash);
        return;
    }
    try {
        makeSheets(request);
    } catch (const platform::Exception &e) {
        // The sheets may stand without their key: the series makes it again.
        modal.error(Application::instance().title(),
                    QCoreApplication::translate("shell::ClassWork",
                                                "%1\n\nSeria acestor fise este %2: aceeasi lista de nume, lucrarea "
                                                "%3, %4 virfuri si seria %2 dau din nou aceleasi coduri.")
                        .arg(e.message())
                        .arg(request.series)
                        .arg(request.lab)
                        .arg(request.size));
        return;
    }
    // The two paths go into one arg call, after the numbers, so a percent sign with a digit inside
    // the first path is not taken for a place to fill.
    QString done = QCoreApplication::translate(
                       "shell::ClassWork", "Au fost scrise %1 fise (lucrarea %2, seria %3) in %4 si cheia lor in %5.")
                       .arg(request.names.size())
                       .arg(request.lab)
                       .arg(request.series)
                       .arg(QDir::toNativeSeparators(request.sheets), QDir::toNativeSeparators(request.key));
    if (windows1250)
        done += u'\n' + windows1250Note(names);
    modal.message(Application::instance().title(), done);
}

// Takes the request by value and adds only the bank's path. Sheets and key stay empty, so
// makeSheets writes the bank alone, with the codes the sheets would have for the same names, lab,
// size and series.
void ClassWork::writeBank(SheetsRequest request, const QString &namesFile, bool windows1250)
{
    platform::ModalUi &modal = Application::instance().modal();
    if (!modal.saveFile(m_bankFile, m_parent))
        return;
    request.bank = m_bankFile.fileName;
    if (const QString clash = sheetsClash(request, namesFile); !clash.isEmpty()) {
        modal.error(Application::instance().title(), clash);
        return;
    }
    try {
        makeSheets(request);
    } catch (const platform::Exception &e) {
        modal.error(Application::instance().title(), e.message());
        return;
    }
    QString done = QCoreApplication::translate("shell::ClassWork",
                                               "Banca Moodle cu %1 intrebari (lucrarea %2, %3 virfuri, seria %4) a "
                                               "fost scrisa in %5.\nIn Moodle: banca de intrebari a cursului, "
                                               "Import, formatul Moodle XML.")
                       .arg(request.names.size())
                       .arg(request.lab)
                       .arg(request.size)
                       .arg(request.series)
                       .arg(QDir::toNativeSeparators(request.bank));
    if (windows1250)
        done += u'\n' + windows1250Note(namesFile);
    modal.message(Application::instance().title(), done);
}

// Checks first and asks for the verdicts file afterwards, so input that cannot be read costs no
// second file dialog. The clash test needs both names and therefore stands between that question
// and the writing.
void ClassWork::checkClass()
{
    platform::ModalUi &modal = Application::instance().modal();
    platform::Question question;
    question.name = QStringLiteral("dlgVerificareClasa");
    question.caption = QCoreApplication::translate("shell::ClassWork", "Verificarea clasei");
    question.text = QCoreApplication::translate("shell::ClassWork",
                                                "De unde sint raspunsurile clasei?\n"
                                                "Un fisier CSV are pe fiecare rind: nume, cod, raspuns.\n"
                                                "Un dosar are exercitiile salvate ale studentilor (*.tervalo).");
    question.answers = {{QStringLiteral("btnCsv"), QCoreApplication::translate("shell::ClassWork", "Fisier &CSV...")},
                        {QStringLiteral("btnDosar"), QCoreApplication::translate("shell::ClassWork", "&Dosar...")},
                        {QStringLiteral("btnInapoi"), QCoreApplication::translate("shell::ClassWork", "&Inapoi")}};
    // Answers are numbered by their place in the list above: 0 is the CSV file, 1 the folder, 2
    // the way back, which Escape also gives. Reordering the list means changing this number and
    // the tests below.
    question.escapeAnswer = 2;
    const int answer = modal.ask(question, m_parent);
    // For any answer but 0 this names the folder dialog, but the test below returns on the way
    // back before it is opened.
    platform::OpenDialog &source = answer == 0 ? m_csvFile : m_folder;
    if ((answer != 0 && answer != 1) || !modal.openFile(source, m_parent))
        return;
    const ClassRun run = checkClassAt(source.fileName);
    if (!run.failure.isEmpty()) {
        modal.error(Application::instance().title(), run.failure);
        return;
    }
    if (!modal.saveFile(m_verdictsFile, m_parent))
        return;
    if (const QString clash = verdictsClash(source.fileName, m_verdictsFile.fileName); !clash.isEmpty()) {
        modal.error(Application::instance().title(), clash);
        return;
    }
    writeVerdicts(run.check, m_verdictsFile.fileName);
    QString text =
        QCoreApplication::translate("shell::ClassWork",
                                    "Verdictele a %1 studenti sint in %2.\nCorecte: %3, gresite: %4, necitite: %5.")
            .arg(run.check.students.size())
            .arg(QDir::toNativeSeparators(m_verdictsFile.fileName))
            .arg(run.check.count(classwork::Outcome::Correct))
            .arg(run.check.count(classwork::Outcome::Wrong))
            .arg(run.check.count(classwork::Outcome::BadCode));
    if (run.windows1250)
        text += u'\n' + windows1250Note(source.fileName);
    // At most 20 problems are listed, to keep the message box readable, and the rest are counted:
    // 23 problems give 20 lines and "si inca 3", while exactly 20 give no closing line.
    const QStringList problems = run.problems();
    if (!problems.isEmpty())
        text += QCoreApplication::translate("shell::ClassWork", "\n\nProbleme:\n") + problems.mid(0, 20).join(u'\n') +
                (problems.size() > 20
                     ? QCoreApplication::translate("shell::ClassWork", "\n... si inca %1.").arg(problems.size() - 20)
                     : QString());
    modal.message(Application::instance().title(), text);
}

} // namespace shell
