#pragma once

#include "classwork/ClassCheck.h"
#include "classwork/Code.h"
#include "platform/Dialogs.h"

#include <QDialog>
#include <QObject>
#include <QStringList>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace exercise {
class Exercise;
}

namespace shell {

class ExerciseFiles;

// ---- what the window and the command line share ----

// A class's sheets, key and Moodle question bank: the students' names, the
// lab, the size and the series the seeds come from; an empty file name
// writes no such file.
struct SheetsRequest {
    QStringList names;
    int lab = 2;
    int size = 0;
    quint32 series = 0;
    QString sheets;
    QString key;
    QString bank;
};
// Throws EFCreateError or EWriteError when a file cannot be written.
void makeSheets(const SheetsRequest &request);
// Why the request's files cannot be written: two of them are one file, or
// one of them is the names file read; "" when they can.
QString sheetsClash(const SheetsRequest &request, const QString &namesFile);
// A series for a class whose teacher names none.
quint32 newSeries();

// A class checked from a CSV of name,code,answer or from a folder of saved
// exercises (each *.tervalo file a student: see classwork::savedAnswer; a
// file that cannot be read is a student whose verdict says why).
struct ClassRun {
    classwork::ClassCheck check;
    // Why the input itself could not be read ("" when it could).
    QString failure;
    // The CSV was not UTF-8 and was read as Windows-1250.
    bool windows1250 = false;
    // The problems, a line each: bad rows by line, bad codes, unreadable files.
    QStringList problems() const;
    classwork::ExitStatus exitStatus() const;
};
ClassRun checkClassAt(const QString &path);
// What a check of `path` reads: the CSV, or the folder and each entry of it.
QStringList classInputs(const QString &path);
// Why the verdicts cannot go to `verdicts` (it is a file that the check of
// `input` reads), or "" when they can.
QString verdictsClash(const QString &input, const QString &verdicts);
// Writes the verdicts' CSV in UTF-8. Throws EFCreateError or EWriteError.
void writeVerdicts(const classwork::ClassCheck &check, const QString &fileName);

// The students' names of a text file, one a line (blank lines skipped), in
// UTF-8 or else Windows-1250; none, with the problem, when the file cannot
// be read or names no one.
struct NamesFile {
    QStringList names;
    QString problem;
    bool windows1250 = false;
};
NamesFile readNamesFile(const QString &path);
// What is said of a names file or a CSV that was read as Windows-1250.
QString windows1250Note(const QString &path);

// ---- "Graf aleator" ----

// "Graf aleator": a new graph of a size for the lab in front, or the graph of
// a typed code. A code that cannot be read is said in the dialog, which stays.
class RandomGraphDialog : public QDialog {
    Q_OBJECT
public:
    RandomGraphDialog(int lab, QWidget *parent = nullptr);

    // The code chosen, once "Graf nou" or "Deschidere cod" accepted it.
    std::optional<classwork::Code> chosen() const { return m_chosen; }

    QSpinBox *sizeBox() const { return m_size; }
    QPushButton *newButton() const { return m_new; }
    QLineEdit *codeEdit() const { return m_code; }
    QPushButton *codeButton() const { return m_open; }
    QLabel *problemLabel() const { return m_problem; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void chooseNew();
    void chooseCode();
    void makeRoomForProblem();

    int m_lab;
    QSpinBox *m_size;
    QPushButton *m_new;
    QLineEdit *m_code;
    QPushButton *m_open;
    QLabel *m_problem;
    QPushButton *m_cancel;
    std::optional<classwork::Code> m_chosen;
};

// "Fise pentru clasa": the lab, the size, the students (a count or a file of
// names) and the series.
class SheetsDialog : public QDialog {
    Q_OBJECT
public:
    SheetsDialog(int lab, QWidget *parent = nullptr);

    bool accepted() const { return m_accepted; }
    // "Banca Moodle..." accepted it: the bank is asked for, not the PDFs.
    bool bankChosen() const { return m_bankChosen; }
    int lab() const;
    int size() const;
    quint32 series() const;
    // The names: "Student 1".. for a count, else the file's; empty with a
    // message when the file gives none. `windows1250`, when given, says
    // whether the file was read as Windows-1250.
    QStringList names(QString &problem, bool *windows1250 = nullptr) const;

    QComboBox *labBox() const { return m_lab; }
    QSpinBox *sizeBox() const { return m_size; }
    QRadioButton *countButton() const { return m_byCount; }
    QSpinBox *countBox() const { return m_count; }
    QRadioButton *listButton() const { return m_byList; }
    QLineEdit *listEdit() const { return m_list; }
    QPushButton *browseButton() const { return m_browse; }
    QSpinBox *seriesBox() const { return m_series; }
    QPushButton *makeButton() const { return m_make; }
    QPushButton *bankButton() const { return m_bank; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void labChosen();
    void browse();

    QComboBox *m_lab;
    QSpinBox *m_size;
    QRadioButton *m_byCount;
    QSpinBox *m_count;
    QRadioButton *m_byList;
    QLineEdit *m_list;
    QPushButton *m_browse;
    QSpinBox *m_series;
    QPushButton *m_make;
    QPushButton *m_bank;
    QPushButton *m_cancel;
    platform::OpenDialog m_listDialog;
    bool m_accepted = false;
    bool m_bankChosen = false;
};

// The class-work actions of the "Fisier" menu: "Graf aleator...",
// "Fise pentru clasa..." and "Verificarea clasei...".
class ClassWork : public QObject {
    Q_OBJECT
public:
    ClassWork(ExerciseFiles *files, QWidget *parent);

    void addActions(QMenu *menu);
    QAction *randomAction() const { return m_random; }
    QAction *sheetsAction() const { return m_sheets; }
    QAction *checkAction() const { return m_check; }

    // "Graf aleator" on the exercise in front.
    void randomGraph();
    // The code's graph into its lab, brought to the front, as one step of its
    // undo history; a code that cannot be read gets the error box and
    // changes nothing. False when nothing changed.
    bool openCode(const QString &text);
    void openCode(const classwork::Code &code);
    void sheets();
    void checkClass();

private:
    void writeBank(SheetsRequest request, const QString &namesFile, bool windows1250);

    ExerciseFiles *m_files;
    QWidget *m_parent;
    QAction *m_random;
    QAction *m_sheets;
    QAction *m_check;
    platform::SaveDialog m_sheetsFile;
    platform::SaveDialog m_keyFile;
    platform::SaveDialog m_bankFile;
    platform::OpenDialog m_csvFile;
    platform::OpenDialog m_folder;
    platform::SaveDialog m_verdictsFile;
};

} // namespace shell
