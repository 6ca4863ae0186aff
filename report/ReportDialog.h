#pragma once

#include "platform/Dialogs.h"
#include "report/LabReport.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace exercise {
class Exercise;
}

namespace report {

// "Raport de laborator": the student's name and group, then saving the
// report as a PDF or printing it.
class ReportDialog : public QDialog {
    Q_OBJECT
public:
    enum class Choice { None, Pdf, Print };

    explicit ReportDialog(const Student &student, QWidget *parent = nullptr);

    Student student() const;
    Choice choice() const { return m_choice; }

    QLineEdit *nameEdit() const { return m_name; }
    QLineEdit *groupEdit() const { return m_group; }
    QPushButton *pdfButton() const { return m_pdf; }
    QPushButton *printButton() const { return m_print; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void createControls(const Student &student);
    void choose(Choice choice);

    QLineEdit *m_name;
    QLineEdit *m_group;
    QPushButton *m_pdf;
    QPushButton *m_print;
    QPushButton *m_cancel;
    Choice m_choice = Choice::None;
};

// The file that printing to a file offers: the report's title, whole, in the
// home folder.
QString printFileName(const Report &report);

// Makes the report of the exercise in front, from "Raport..." and Ctrl+P.
// Keeps the name and the group for later runs too (in the settings), the
// file name for the rest of the run (empty until a report is saved).
class Reporter {
public:
    static Reporter &instance();

    // Asks through the modal seam, then saves or prints. Errors are thrown
    // for the handler guard to show.
    void run(const exercise::Exercise *exercise, QWidget *parent);
    // The name and group kept in the settings by the last report.
    static Student savedStudent();
    // "Raport.pdf" in the program's language: the first name offered.
    static QString offeredFileName();

    Student student;
    platform::SaveDialog saveDialog;

private:
    Reporter();
    void print(const Report &report, QWidget *parent);
};

} // namespace report
