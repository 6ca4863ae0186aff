#pragma once

#include "exercise/ExerciseInput.h"
#include "picture/StepExport.h"
#include "platform/Dialogs.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace picture {

// What "Export pasi..." asks first: slides or an animation, and the
// animation's width and time per step.
struct StepExportChoice {
    StepsFormat format = StepsFormat::Slides;
    GifSettings gif;
};

// "Export pasi": the kind of file and the animation's settings; then
// "Export..." goes on to the file name, "Renunta" stops.
class StepExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit StepExportDialog(const StepExportChoice &choice, QWidget *parent = nullptr);

    StepExportChoice choice() const;
    // "Export..." was pressed.
    bool isChosen() const { return m_chosen; }

    QRadioButton *slidesButton() const { return m_slides; }
    QRadioButton *gifButton() const { return m_gif; }
    QSpinBox *widthBox() const { return m_width; }
    QSpinBox *delayBox() const { return m_delay; }
    QPushButton *exportButton() const { return m_export; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    void createControls(const StepExportChoice &choice);
    void formatChanged();

    QRadioButton *m_slides;
    QRadioButton *m_gif;
    QSpinBox *m_width;
    QSpinBox *m_delay;
    QLabel *m_widthLabel;
    QLabel *m_delayLabel;
    QPushButton *m_export;
    QPushButton *m_cancel;
    bool m_chosen = false;
};

// The steps of the picture window's exercise to a file: the kind and the
// settings, the file name through the modal seam, then the file written
// with a progress bar that can cancel it. Keeps the choices and the names
// for the next export. Errors are thrown for the handler guard to show.
class StepExporter {
public:
    StepExporter();

    // Returns true when a file was written.
    bool run(const exercise::Input &input, QWidget *parent);

    StepExportChoice choice;
    platform::SaveDialog slidesDialog;
    platform::SaveDialog gifDialog;
};

// The name the dialog's answer is written to: with the kind's extension
// added when it has another.
QString stepsFileName(const QString &chosen, StepsFormat format);

} // namespace picture
