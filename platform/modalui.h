#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace platform {

struct SaveDialog;

// Every modal piece of the user interface goes through this one seam. The
// default shows the real thing; a test may install its own answers.
class ModalUi {
public:
    virtual ~ModalUi() = default;
    virtual void message(const QString &caption, const QString &text) = 0;
    virtual void error(const QString &caption, const QString &text) = 0;
    // True when a file name was confirmed; the dialog's fileName is then set.
    virtual bool saveFile(SaveDialog &dialog, QWidget *parent) = 0;
    virtual int execModal(QDialog *dialog) = 0;
};

class RealModalUi : public ModalUi {
public:
    void message(const QString &caption, const QString &text) override;
    void error(const QString &caption, const QString &text) override;
    bool saveFile(SaveDialog &dialog, QWidget *parent) override;
    int execModal(QDialog *dialog) override;
};

} // namespace platform
