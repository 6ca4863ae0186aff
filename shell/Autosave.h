#pragma once

#include "exercise/ExerciseFile.h"

#include <QObject>
#include <QThread>
#include <QTimer>
#include <vector>

class QWidget;

namespace shell {

class ExerciseFiles;
class AutosaveWriter;

// Nothing lost on a crash: every exercise's input goes to a file of this
// program's own in the user's state folder within a second of a change,
// written atomically on a thread of its own. Where that folder cannot be
// written, the work goes to the next place that can (the cache, then the
// runtime folder), and the window is told where it is, or that it is kept
// nowhere. A normal close removes it; the next start after a crash or a
// kill offers it back once. Each running program has a file of its own,
// locked while it runs, so two programs at once never take each other's.
class Autosave : public QObject {
    Q_OBJECT
public:
    // From the first change to the write; later changes never postpone it.
    static constexpr int kDelayMs = 1000;

    // $XDG_STATE_HOME/tervalo, or ~/.local/state/tervalo.
    static QString folder();
    // Every place the work may be kept, in the order they are tried: the
    // state folder, $XDG_CACHE_HOME/tervalo (~/.cache/tervalo), which
    // outlives a restart, and $XDG_RUNTIME_DIR/tervalo, which does not.
    static QStringList folders();

    explicit Autosave(ExerciseFiles *files, QObject *parent = nullptr);
    ~Autosave() override;

    // What the program holds now, queued for the writer: exercises at their
    // start input are left out; with none left, the file goes.
    void saveNow();
    // Returns once every write queued so far is on the disk.
    void flush();
    // The program closes normally: its file goes, and nothing more is written.
    void finish();
    // This program's file in the place it keeps the work now (in the state
    // folder until a write there has failed); empty while it is kept nowhere.
    QString fileName() const;
    // The folder of fileName(), empty while the work is kept nowhere.
    QString place() const { return m_place; }
    // Why the work is not where it should be: the state folder's fault, in
    // the program's language; empty while all is well.
    QString trouble() const { return m_trouble; }

    // At start: the work of every program that is gone without closing
    // normally, in every place, offered in one box that names each by lab
    // and time. One answer brings the work back as it was (for a lab held by
    // more than one, the newest; the rest is offered at the next start, and
    // the box says so), the other discards all of it. A running program's
    // work is neither offered nor touched.
    void offerRecovery(QWidget *parent);

signals:
    // The work moved to another place, or is kept nowhere, or is back.
    void placeChanged();

private:
    friend class AutosaveWriter;
    void moved(const QString &place, const QString &trouble);
    void changed();
    exercise::Session snapshot() const;
    // The inputs chosen of a leftover; `front` brings its front lab forward.
    void recover(const exercise::Session &session, const std::vector<bool> &chosen, bool front);

    ExerciseFiles *m_files;
    QTimer m_timer;
    QThread m_thread;
    AutosaveWriter *m_writer;
    QString m_name; // this program's name in every folder, without the suffix
    QString m_place;
    QString m_trouble;
    bool m_finished = false;
};

} // namespace shell
