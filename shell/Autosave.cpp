#include "shell/Autosave.h"

#include "exercise/Exercise.h"
#include "platform/application.h"
#include "platform/boundedfile.h"
#include "platform/forms.h"
#include "platform/modalui.h"
#include "platform/savefile.h"
#include "shell/ExerciseFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <memory>

using exercise::Exercise;
using exercise::Input;
using exercise::Lab;
using exercise::Session;

namespace shell {

namespace {
const QString kData = QStringLiteral(".sesiune");
const QString kLock = QStringLiteral(".lock");
const QString kUnreadable = QStringLiteral(".necitit");
} // namespace

// Lives on the autosave's thread: the disk is never waited for on the
// thread that the student types on.
class AutosaveWriter : public QObject {
public:
    explicit AutosaveWriter(QString base) : m_base(std::move(base)) {}

    void write(const Session &session)
    {
        if (m_finished)
            return;
        if (session.inputs.isEmpty()) {
            QFile::remove(m_base + kData); // nothing to offer after a crash
            return;
        }
        if (!m_lock && !takeLock())
            return;
        const QByteArray bytes = exercise::writeSession(session);
        QString why;
        if (platform::writeWholeFile(m_base + kData, bytes, &why) != platform::FileWrite::Written)
            qWarning("Tervalo: the work cannot be kept in %s: %s", qPrintable(m_base + kData), qPrintable(why));
    }

    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        QFile::remove(m_base + kData);
        m_lock.reset(); // unlocks, and the lock file goes
    }

private:
    // The lock says that this program still runs: taken before its first
    // write, given up after its file is gone.
    bool takeLock()
    {
        const QString folder = QFileInfo(m_base).absolutePath();
        if (!QDir().mkpath(folder)) {
            qWarning("Tervalo: the folder %s cannot be made", qPrintable(folder));
            return false;
        }
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        auto lock = std::make_unique<QLockFile>(m_base + kLock);
        // Only a lock whose program is gone is stale, however old it is.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            qWarning("Tervalo: the lock %s cannot be taken", qPrintable(m_base + kLock));
            return false;
        }
        m_lock = std::move(lock);
        return true;
    }

    QString m_base;
    std::unique_ptr<QLockFile> m_lock;
    bool m_finished = false;
};

QString Autosave::folder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::home().filePath(QStringLiteral(".local/state"));
    return QDir(state).filePath(QStringLiteral("tervalo"));
}

Autosave::Autosave(ExerciseFiles *files, QObject *parent)
    : QObject(parent), m_files(files), m_base(QDir(folder()).filePath(QStringLiteral("lucru-%1-%2")
                                                                          .arg(QCoreApplication::applicationPid())
                                                                          .arg(QDateTime::currentMSecsSinceEpoch())))
{
    setObjectName(QStringLiteral("autosave"));
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &Autosave::saveNow);
    for (Exercise *exercise : m_files->exercises())
        connect(exercise, &Exercise::inputChanged, this, &Autosave::changed);
    connect(m_files, &ExerciseFiles::filesChanged, this, &Autosave::changed);

    m_writer = new AutosaveWriter(m_base);
    m_writer->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_writer, &QObject::deleteLater);
    m_thread.setObjectName(QStringLiteral("autosave"));
    m_thread.start();
}

Autosave::~Autosave()
{
    finish();
    m_thread.quit();
    m_thread.wait();
}

QString Autosave::fileName() const
{
    return m_base + kData;
}

// The first change starts the clock; those that follow ride along with it.
void Autosave::changed()
{
    if (!m_finished && !m_timer.isActive())
        m_timer.start();
}

Session Autosave::snapshot() const
{
    Session session;
    for (Exercise *exercise : m_files->exercises()) {
        Input input = exercise->input();
        if (input != exercise::initialInput(exercise->lab()))
            session.inputs << std::move(input);
        const QString file = m_files->fileOf(exercise->lab());
        if (!file.isEmpty())
            session.files.insert(exercise->lab(), file);
    }
    if (Exercise *front = m_files->front())
        session.front = front->lab();
    return session;
}

// The inputs are values whose grids share their texts: taking them is cheap,
// and the writer's thread turns them into text and waits for the disk.
void Autosave::saveNow()
{
    m_timer.stop();
    if (m_finished)
        return;
    AutosaveWriter *writer = m_writer;
    QMetaObject::invokeMethod(
        writer, [writer, session = snapshot()] { writer->write(session); }, Qt::QueuedConnection);
}

void Autosave::flush()
{
    QMetaObject::invokeMethod(
        m_writer, [] {}, Qt::BlockingQueuedConnection);
}

void Autosave::finish()
{
    if (m_finished)
        return;
    m_timer.stop();
    m_finished = true;
    AutosaveWriter *writer = m_writer;
    QMetaObject::invokeMethod(
        writer, [writer] { writer->finish(); }, Qt::BlockingQueuedConnection);
}

namespace {

// The work of another program, its lock held while it is looked at.
struct Leftover {
    QString base;
    std::unique_ptr<QLockFile> lock;
};

// The newest file whose program is gone; a running program's lock cannot
// be taken. Locks left without a file are cleared on the way.
std::optional<Leftover> findLeftover(const QString &folder, const QString &own)
{
    const QDir dir(folder);
    for (const QFileInfo &stray : dir.entryInfoList({QStringLiteral("lucru-*") + kLock}, QDir::Files)) {
        const QString base = stray.absolutePath() + u'/' + stray.completeBaseName();
        if (base != own && !QFileInfo::exists(base + kData)) {
            QLockFile lock(base + kLock);
            lock.setStaleLockTime(0);
            if (lock.tryLock(0))
                lock.unlock();
        }
    }
    for (const QFileInfo &data : dir.entryInfoList({QStringLiteral("lucru-*") + kData}, QDir::Files, QDir::Time)) {
        const QString base = data.absolutePath() + u'/' + data.completeBaseName();
        if (base == own)
            continue;
        auto lock = std::make_unique<QLockFile>(base + kLock);
        lock->setStaleLockTime(0);
        if (lock->tryLock(0))
            return Leftover{base, std::move(lock)};
    }
    return std::nullopt;
}

QString labList(const Session &session)
{
    QStringList titles;
    for (const Input &input : session.inputs)
        titles << QStringLiteral("   ") + exercise::headingOf(input.lab).title;
    return titles.join(u'\n');
}

} // namespace

void Autosave::offerRecovery(QWidget *parent)
{
    std::optional<Leftover> leftover = findLeftover(folder(), m_base);
    if (!leftover)
        return;
    const QString data = leftover->base + kData;
    // Refused at once if it is anything but a regular file; one byte over the
    // limit is enough for the session reader to refuse it.
    const QByteArray bytes = platform::readBoundedFile(data, exercise::kMaxSessionBytes).bytes;
    const exercise::SessionResult read = exercise::readSession(bytes);
    platform::Application &app = platform::Application::instance();
    if (!read.session) {
        // Kept aside for whoever wants to look at it, never offered again.
        QFile::remove(leftover->base + kUnreadable);
        QFile::rename(data, leftover->base + kUnreadable);
        app.modal().error(app.title(), tr("Datele pastrate automat la ultima folosire nu pot fi citite (%1).\n%2")
                                           .arg(QDir::toNativeSeparators(leftover->base + kUnreadable), read.error));
        return;
    }
    if (read.session->inputs.isEmpty()) {
        QFile::remove(data);
        return;
    }
    platform::Question question;
    question.name = QStringLiteral("dlgRecuperare");
    question.caption = app.title();
    question.text = tr("Tervalo nu a fost inchis normal ultima data. Datele introduse atunci pot fi "
                       "recuperate:\n%1\nLe recuperati? Daca renuntati, ele se pierd.")
                        .arg(labList(*read.session));
    question.answers = {{QStringLiteral("btnRecuperare"), tr("&Recuperare")},
                        {QStringLiteral("btnRenuntare"), tr("Re&nuntare")}};
    question.defaultAnswer = 0;
    const int answer = app.modal().ask(question, parent);
    if (answer == 0) {
        recover(*read.session);
        // On the disk as this program's own before the other file goes.
        saveNow();
        flush();
    }
    if (answer == 0 || answer == 1)
        QFile::remove(data);
}

void Autosave::recover(const Session &session)
{
    for (const Input &input : session.inputs)
        if (Exercise *exercise = m_files->exerciseOf(input.lab))
            exercise->setInput(input);
    for (auto it = session.files.cbegin(); it != session.files.cend(); ++it)
        m_files->restoreFile(it.key(), it.value());
    if (Exercise *front = m_files->exerciseOf(session.front))
        platform::bringToFront(front->window());
}

} // namespace shell
