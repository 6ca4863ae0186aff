#pragma once

#include "exercise/ExerciseFile.h"

#include <QObject>
#include <QThread>
#include <QTimer>

class QWidget;

namespace shell {

class ExerciseFiles;
class AutosaveWriter;

// Nothing lost on a crash: every exercise's input goes to a file of this
// program's own in the user's state folder within two seconds of a change,
// written atomically on a thread of its own. A normal close removes it; the
// next start after a crash or a kill offers it back once. Each running
// program has a file of its own, locked while it runs, so two programs at
// once never take each other's.
class Autosave : public QObject {
    Q_OBJECT
public:
    // From the first change to the write; later changes never postpone it.
    static constexpr int kDelayMs = 1000;

    // $XDG_STATE_HOME/tervalo, or ~/.local/state/tervalo.
    static QString folder();

    explicit Autosave(ExerciseFiles *files, QObject *parent = nullptr);
    ~Autosave() override;

    // What the program holds now, queued for the writer: exercises at their
    // start input are left out; with none left, the file goes.
    void saveNow();
    // Returns once every write queued so far is on the disk.
    void flush();
    // The program closes normally: its file goes, and nothing more is written.
    void finish();
    // This program's file, once it has written one.
    QString fileName() const;

    // At start: the work that a program which did not close normally left
    // (the newest, when several did), offered once. One answer brings every
    // exercise back as it was, the other discards it; either way it is not
    // offered again.
    void offerRecovery(QWidget *parent);

private:
    void changed();
    exercise::Session snapshot() const;
    void recover(const exercise::Session &session);

    ExerciseFiles *m_files;
    QTimer m_timer;
    QThread m_thread;
    AutosaveWriter *m_writer;
    QString m_base; // the folder and this program's name, without the suffix
    bool m_finished = false;
};

} // namespace shell
