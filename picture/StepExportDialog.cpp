/*
 * Turns an exercise's run into a PDF or GIF: asks for the kind and the animation's settings, then
 * for a file name, and writes the file behind a progress window. StepExporter::run drives this in
 * order, and a refusal at either question ends it with false before anything is written. The
 * settings dialog is built anew for each run from the exporter's choice, while that choice and the
 * two save dialogs carry the last answers to the next export.
 */
#include "picture/StepExportDialog.h"

#include "platform/Application.h"
#include "platform/ModalUi.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace picture {

StepExportDialog::StepExportDialog(const StepExportChoice &choice, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgExportPasi"));
    setWindowTitle(QCoreApplication::translate("picture::StepExportDialog", "Export pasi"));
    setAccessibleName(windowTitle());
    createControls(choice);
}

void StepExportDialog::createControls(const StepExportChoice &choice)
{
    m_slides = new QRadioButton(
        QCoreApplication::translate("picture::StepExportDialog", "&Diapozitive PDF, o pagina pe pas"), this);
    m_slides->setObjectName(QStringLiteral("rbDiapozitive"));
    m_slides->setAccessibleName(QCoreApplication::translate("picture::StepExportDialog", "Diapozitive PDF"));
    m_gif = new QRadioButton(QCoreApplication::translate("picture::StepExportDialog", "&Animatie GIF"), this);
    m_gif->setObjectName(QStringLiteral("rbAnimatie"));
    m_gif->setAccessibleName(QCoreApplication::translate("picture::StepExportDialog", "Animatie GIF"));
    (choice.format == StepsFormat::Gif ? m_gif : m_slides)->setChecked(true);

    m_width = new QSpinBox(this);
    m_width->setObjectName(QStringLiteral("seLatime"));
    m_width->setAccessibleName(QCoreApplication::translate("picture::StepExportDialog", "Latimea animatiei in pixeli"));
    // The range goes in before the value: a new QSpinBox ends at 99, so setting 800 first would
    // leave 99. A width outside 200 to 2000 is pulled to the nearer end.
    m_width->setRange(GifSettings::kMinWidth, GifSettings::kMaxWidth);
    m_width->setSingleStep(100);
    m_width->setSuffix(QStringLiteral(" px"));
    m_width->setValue(choice.gif.width);
    m_delay = new QSpinBox(this);
    m_delay->setObjectName(QStringLiteral("sePauza"));
    m_delay->setAccessibleName(
        QCoreApplication::translate("picture::StepExportDialog", "Timpul unui pas in milisecunde"));
    m_delay->setRange(GifSettings::kMinDelayMs, GifSettings::kMaxDelayMs);
    m_delay->setSingleStep(100);
    m_delay->setSuffix(QStringLiteral(" ms"));
    m_delay->setValue(choice.gif.delayMs);
    m_widthLabel = new QLabel(QCoreApplication::translate("picture::StepExportDialog", "&Latimea:"), this);
    m_widthLabel->setBuddy(m_width);
    m_delayLabel = new QLabel(QCoreApplication::translate("picture::StepExportDialog", "&Timpul unui pas:"), this);
    m_delayLabel->setBuddy(m_delay);

    m_export = new QPushButton(QCoreApplication::translate("picture::StepExportDialog", "&Export..."), this);
    m_export->setObjectName(QStringLiteral("btnExport"));
    m_export->setAccessibleName(QCoreApplication::translate("picture::StepExportDialog", "Export"));
    m_export->setDefault(true);
    m_cancel = new QPushButton(QCoreApplication::translate("picture::StepExportDialog", "Renunta"), this);
    m_cancel->setObjectName(QStringLiteral("btnRenunta"));
    m_cancel->setAccessibleName(QCoreApplication::translate("picture::StepExportDialog", "Renunta"));
    // The flag is set before accept() closes the dialog, so it already holds when execModal
    // returns; cancelling leaves it false.
    connect(m_export, &QPushButton::clicked, this, [this] {
        m_chosen = true;
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Watching one button is enough: radio buttons with the same parent exclude each other, so
    // picking slides unchecks the GIF button and toggles it as well.
    connect(m_gif, &QRadioButton::toggled, this, &StepExportDialog::formatChanged);

    auto *kind = new QGroupBox(QCoreApplication::translate("picture::StepExportDialog", "Ce se exporta"), this);
    auto *kinds = new QVBoxLayout(kind);
    kinds->addWidget(m_slides);
    kinds->addWidget(m_gif);
    auto *form = new QFormLayout;
    form->addRow(m_widthLabel, m_width);
    form->addRow(m_delayLabel, m_delay);
    kinds->addLayout(form);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_export);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(kind);
    layout->addLayout(buttons);

    setTabOrder(m_slides, m_gif);
    setTabOrder(m_gif, m_width);
    setTabOrder(m_width, m_delay);
    setTabOrder(m_delay, m_export);
    setTabOrder(m_export, m_cancel);
    // The first setChecked ran before the connect, and with slides chosen the GIF button has not
    // toggled at all, so the boxes' first state is set here.
    formatChanged();
    (choice.format == StepsFormat::Gif ? m_gif : m_slides)->setFocus();
}

// The width and the time belong to the animation only.
void StepExportDialog::formatChanged()
{
    const bool gif = m_gif->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(m_width), static_cast<QWidget *>(m_delay),
                       static_cast<QWidget *>(m_widthLabel), static_cast<QWidget *>(m_delayLabel)})
        w->setEnabled(gif);
}

// Reads the width and the time for slides too: disabled boxes keep their values, so a PDF export
// in between does not lose the animation's settings.
StepExportChoice StepExportDialog::choice() const
{
    StepExportChoice c;
    c.format = m_gif->isChecked() ? StepsFormat::Gif : StepsFormat::Slides;
    c.gif.width = m_width->value();
    c.gif.delayMs = m_delay->value();
    return c;
}

QString stepsFileName(const QString &chosen, StepsFormat format)
{
    if (chosen.isEmpty() || stepsFormatOf(chosen) == format)
        return chosen;
    // For slides, "curs" becomes "curs.pdf" and "curs.gif" becomes "curs.gif.pdf": the extension
    // is added, not swapped. An empty name has already gone back as it was.
    return chosen + u'.' + stepsExtension(format);
}

StepExporter::StepExporter()
{
    slidesDialog = {QStringLiteral("Pasi.pdf"),
                    QCoreApplication::translate("picture::StepExportDialog", "Diapozitive PDF (*.pdf)|*.pdf"),
                    QStringLiteral("pdf")};
    gifDialog = {QStringLiteral("Pasi.gif"),
                 QCoreApplication::translate("picture::StepExportDialog", "Animatie GIF (*.gif)|*.gif"),
                 QStringLiteral("gif")};
}

bool StepExporter::run(const exercise::Input &input, QWidget *parent)
{
    // Built before any question, so an input without steps returns without opening a dialog.
    const StepDeck deck(input);
    if (deck.isEmpty())
        return false;
    StepExportDialog dialog(choice, parent);
    platform::Application::instance().modal().execModal(&dialog);
    // The button, not exec's result: a scripted answer clicks it too.
    if (!dialog.isChosen())
        return false;
    // Stored before the file name is asked, so the settings are remembered even if the save dialog
    // is then cancelled.
    choice = dialog.choice();
    // A reference, so the name picked here and the extension added below stay in the member for
    // the next export of this kind.
    platform::SaveDialog &save = choice.format == StepsFormat::Slides ? slidesDialog : gifDialog;
    if (!save.execute(parent))
        return false;
    save.fileName = stepsFileName(save.fileName, choice.format);

    // Modal, so that it takes the clicks on its button while the file is
    // written; shown at once, so that "Renunta" is there from the start.
    QProgressDialog progress(parent);
    progress.setObjectName(QStringLiteral("dlgProgresPasi"));
    progress.setWindowTitle(QCoreApplication::translate("picture::StepExportDialog", "Export pasi"));
    progress.setAccessibleName(QCoreApplication::translate("picture::StepExportDialog", "Export pasi"));
    progress.setCancelButtonText(QCoreApplication::translate("picture::StepExportDialog", "Renunta"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    // Left on, these two would reset and hide the dialog at the last step; off, it stays up until
    // run returns or throws.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setRange(0, deck.count());
    const auto told = [&progress](int done, int total) {
        progress.setLabelText(QCoreApplication::translate("picture::StepExportDialog", "Se scrie pasul %1 din %2...")
                                  .arg(done)
                                  .arg(total));
        // For a modal dialog setValue handles pending events, which is how a click on the button
        // gets in while this thread is busy writing. wasCanceled is read after it, so such a click
        // counts at this step, not one later.
        progress.setValue(done);
        return !progress.wasCanceled();
    };
    // Starts from the range's minimum, as QProgressDialog needs to time its showing. The result
    // can be dropped: a cancel stays set and the next call returns false.
    told(0, deck.count());
    if (choice.format == StepsFormat::Slides)
        return writeSlides(deck, save.fileName, told);
    return writeGif(deck, save.fileName, choice.gif, told);
}

} // namespace picture
