/*
 * Asks for a student's name and group, then saves the lab report as a PDF or prints it.
 * Reporter::run leads: it fills the dialog, runs it modally, reads which button was chosen, stores
 * the student in the settings, builds the report with the current date and passes it on. There is
 * one Reporter for the whole program; its student and saveDialog outlive each call, so the next
 * report starts from them.
 */
#include "report/ReportDialog.h"

#include "platform/Application.h"
#include "platform/ModalUi.h"
#include "platform/Printing.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace report {

ReportDialog::ReportDialog(const Student &student, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgRaport"));
    setWindowTitle(tr("Raport de laborator"));
    setAccessibleName(windowTitle());
    createControls(student);
}

// The widgets get the dialog as parent, which deletes them. Object names are fixed literals, while
// labels and accessible names go through tr and change with the language.
void ReportDialog::createControls(const Student &student)
{
    m_name = new QLineEdit(student.name, this);
    m_name->setObjectName(QStringLiteral("eNume"));
    m_name->setAccessibleName(tr("Numele studentului"));
    m_group = new QLineEdit(student.group, this);
    m_group->setObjectName(QStringLiteral("eGrupa"));
    m_group->setAccessibleName(tr("Grupa"));
    auto *nameLabel = new QLabel(tr("&Numele studentului:"), this);
    nameLabel->setBuddy(m_name);
    auto *groupLabel = new QLabel(tr("&Grupa:"), this);
    groupLabel->setBuddy(m_group);

    m_pdf = new QPushButton(tr("Salvare &PDF..."), this);
    m_pdf->setObjectName(QStringLiteral("btnPdf"));
    m_pdf->setAccessibleName(tr("Salvare PDF"));
    m_pdf->setDefault(true); // Enter in a field saves the PDF
    m_print = new QPushButton(tr("&Imprimare..."), this);
    m_print->setObjectName(QStringLiteral("btnImprimare"));
    m_print->setAccessibleName(tr("Imprimare"));
    m_cancel = new QPushButton(tr("Renunta"), this);
    m_cancel->setObjectName(QStringLiteral("btnRenunta"));
    m_cancel->setAccessibleName(tr("Renunta"));
    connect(m_pdf, &QPushButton::clicked, this, [this] { choose(Choice::Pdf); });
    connect(m_print, &QPushButton::clicked, this, [this] { choose(Choice::Print); });
    // Rejecting leaves m_choice at None, which run takes as a cancel.
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(nameLabel, m_name);
    form->addRow(groupLabel, m_group);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_pdf);
    buttons->addWidget(m_print);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // Each call continues from the widget the previous one ended with, so the four must stay in
    // this order.
    setTabOrder(m_name, m_group);
    setTabOrder(m_group, m_pdf);
    setTabOrder(m_pdf, m_print);
    setTabOrder(m_print, m_cancel);
    m_name->setFocus();
}

// Outer spaces are cut, so a field of spaces alone counts as empty, also for the test at the start
// of run.
Student ReportDialog::student() const
{
    return Student{m_name->text().trimmed(), m_group->text().trimmed()};
}

void ReportDialog::choose(Choice choice)
{
    // Stored before accept closes the dialog, so the choice is already there when the modal call
    // returns.
    m_choice = choice;
    accept();
}

// Made on the first call and kept to the end of the program.
Reporter &Reporter::instance()
{
    static Reporter reporter;
    return reporter;
}

// Translated at each call rather than kept in the constructor, so it follows the language in force
// when the name is offered.
QString Reporter::offeredFileName()
{
    return QCoreApplication::translate("report::Reporter", "Raport.pdf");
}

// Leaves saveDialog.fileName empty; run takes that as the sign that no name has been given yet.
Reporter::Reporter()
{
    saveDialog.filter = QStringLiteral("PDF (*.pdf)|*.pdf");
    saveDialog.defaultExt = QStringLiteral("pdf");
}

namespace {
// Both the reading and the writing use these keys; renaming one loses what earlier runs stored
// under it.
const QString kNameKey = QStringLiteral("raport/nume");
const QString kGroupKey = QStringLiteral("raport/grupa");
} // namespace

// The name and group of the last report, also of an earlier run.
Student Reporter::savedStudent()
{
    const QSettings s = platform::settings();
    // A key not yet stored gives an empty text, so the first run opens with empty fields.
    return Student{s.value(kNameKey).toString(), s.value(kGroupKey).toString()};
}

void Reporter::run(const exercise::Exercise *exercise, QWidget *parent)
{
    // The settings are read only when both fields are empty; with a group but no name, the student
    // in memory is used as it is.
    if (student.name.isEmpty() && student.group.isEmpty())
        student = savedStudent();
    ReportDialog dialog(student, parent);
    platform::Application::instance().modal().execModal(&dialog);
    // The choice, not exec's result: a scripted answer reads the buttons too.
    if (dialog.choice() == ReportDialog::Choice::None)
        return;
    // Taken only after a real choice, so a cancelled dialog changes neither the student nor the
    // settings. The settings are written before the file is asked for, so the name is kept even if
    // the save dialog is then cancelled.
    student = dialog.student();
    QSettings s = platform::settings();
    s.setValue(kNameKey, student.name);
    s.setValue(kGroupKey, student.group);
    const Report report = buildReport(exercise, student, QDate::currentDate());
    // Printing returns here and leaves the PDF's file name alone.
    if (dialog.choice() == ReportDialog::Choice::Print) {
        print(report, parent);
        return;
    }
    // Named in the run's language until the student names the file.
    if (saveDialog.fileName.isEmpty())
        saveDialog.fileName = offeredFileName();
    if (!saveDialog.execute(parent))
        return;
    writePdf(report, saveDialog.fileName);
}

// The print dialog makes a file name of the document's name by cutting what
// follows its last dot: "Nr.2" would lose its number. Offered whole instead.
QString printFileName(const Report &report)
{
    // With the title "Nr.2" the offer is "Nr.2.pdf": cutting at the last dot takes away only
    // ".pdf" and leaves the number. An empty title falls back to "Raport".
    const QString title = report.title.isEmpty() ? QStringLiteral("Raport") : report.title;
    return QDir::home().filePath(title + QStringLiteral(".pdf"));
}

void Reporter::print(const Report &report, QWidget *parent)
{
    // The margins run left, top, right, bottom. The painter holds the report by reference, so it
    // must not be called after the report in run is gone.
    platform::printPages(QPageSize(QPageSize::A4), QMarginsF(18, 18, 18, 14), report.title, printFileName(report),
                         parent, [&report](QPagedPaintDevice &printer) { paintReport(printer, report); });
}

} // namespace report
