#pragma once

#include <QList>
#include <QString>

class QDialog;
class QWidget;

namespace platform {

struct OpenDialog;
struct SaveDialog;

// A box that asks the student to choose one of a few answers, each a button.
struct Question {
    struct Answer {
        QString name; // the button's object name, for tests and probes
        QString text; // its caption, "&Salvare"
    };
    QString name; // the box's object name
    QString caption;
    QString text;
    QList<Answer> answers;
    int defaultAnswer = 0;
    // The answer that Escape and the box's close button give; -1: none, the
    // student must choose one.
    int escapeAnswer = -1;
};

// Every modal piece of the user interface goes through this one seam. The
// default shows the real thing; a test may install its own answers.
class ModalUi {
public:
    virtual ~ModalUi() = default;
    virtual void message(const QString &caption, const QString &text) = 0;
    virtual void error(const QString &caption, const QString &text) = 0;
    // True when a file name was confirmed; the dialog's fileName is then set.
    virtual bool saveFile(SaveDialog &dialog, QWidget *parent) = 0;
    // True when an existing file was chosen; the dialog's fileName is then set.
    virtual bool openFile(OpenDialog &dialog, QWidget *parent) = 0;
    // The index of the answer chosen, or the escape answer.
    virtual int ask(const Question &question, QWidget *parent) = 0;
    virtual int execModal(QDialog *dialog) = 0;
};

class RealModalUi : public ModalUi {
public:
    void message(const QString &caption, const QString &text) override;
    void error(const QString &caption, const QString &text) override;
    bool saveFile(SaveDialog &dialog, QWidget *parent) override;
    bool openFile(OpenDialog &dialog, QWidget *parent) override;
    int ask(const Question &question, QWidget *parent) override;
    int execModal(QDialog *dialog) override;
};

} // namespace platform
