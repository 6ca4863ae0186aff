#include "shell/Autosave.h"

#include "exercise/Exercise.h"
#include "platform/Application.h"
#include "platform/BoundedFile.h"
#include "platform/Forms.h"
#include "platform/ModalUi.h"
#include "platform/SaveFile.h"
#include "shell/ExerciseFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <unistd.h>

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
// thread that the student types on. Keeps the work in the first of the
// folders that takes it, starting from the one that took it last.
class AutosaveWriter : public QObject {
public:
    AutosaveWriter(QString name, QStringList folders, Autosave *owner)
        : m_name(std::move(name)), m_folders(std::move(folders)), m_owner(owner)
    {
    }

    void write(const Session &session)
    {
        if (m_finished)
            return;
        if (session.inputs.isEmpty()) {
            if (m_at >= 0)
                QFile::remove(base() + kData); // nothing to offer after a crash
            return;
        }
        const QByteArray bytes = exercise::writeSession(session);
        for (int i = m_at >= 0 ? m_at : 0; i < m_folders.size(); ++i) {
            QString why;
            if (keepIn(i, bytes, &why)) {
                report();
                return;
            }
            if (i == 0)
                m_trouble = why;
        }
        release();
        report();
    }

    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        release();
    }

private:
    QString base() const { return QDir(m_folders[m_at]).filePath(m_name); }

    bool keepIn(int index, const QByteArray &bytes, QString *why)
    {
        if (index != m_at) {
            release();
            if (!takeLock(index, why))
                return false;
        }
        platform::WriteFailure failure;
        if (platform::writeWholeFile(base() + kData, bytes, &failure) == platform::FileWrite::Written)
            return true;
        *why = failure.reason();
        release();
        return false;
    }

    // The lock says that this program still runs: taken before its first
    // write in a folder, given up after its file there is gone.
    bool takeLock(int index, QString *why)
    {
        const QString folder = m_folders[index];
        errno = 0;
        if (!QDir().mkpath(folder)) {
            *why = platform::systemReason(errno ? errno : EACCES);
            return false;
        }
        // The system's own reason for a folder that takes no file, which the
        // lock would not give.
        if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) {
            *why = platform::systemReason(errno);
            return false;
        }
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(m_name) + kLock);
        // Only a lock whose program is gone is stale, however old it is.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            *why = lock->error() == QLockFile::PermissionError ? platform::systemReason(EACCES)
                                                               : Autosave::tr("lacatul nu poate fi luat");
            return false;
        }
        m_lock = std::move(lock);
        m_at = index;
        return true;
    }

    void release()
    {
        if (m_at < 0)
            return;
        QFile::remove(base() + kData);
        m_lock.reset(); // unlocks, and the lock file goes
        m_at = -1;
    }

    // The window hears only of a change of place.
    void report()
    {
        const QString place = m_at >= 0 ? m_folders[m_at] : QString();
        if (m_at == 0)
            m_trouble.clear();
        if (m_reported && place == m_place && m_trouble == m_said)
            return;
        m_reported = true;
        m_place = place;
        m_said = m_trouble;
        Autosave *owner = m_owner;
        QMetaObject::invokeMethod(
            owner, [owner, place, trouble = m_trouble] { owner->moved(place, trouble); }, Qt::QueuedConnection);
    }

    QString m_name;
    QStringList m_folders;
    Autosave *m_owner;
    int m_at = -1; // the folder that holds the lock, -1 for none
    std::unique_ptr<QLockFile> m_lock;
    QString m_trouble;
    bool m_reported = false;
    QString m_place;
    QString m_said;
    bool m_finished = false;
};

namespace {

// An absolute folder from the environment, or the one under the home.
QString fromEnvironment(const char *variable, const QString &underHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && !QDir::isRelativePath(value))
        return QDir(value).filePath(QStringLiteral("tervalo"));
    if (underHome.isEmpty())
        return QString();
    return QDir(QDir::home().filePath(underHome)).filePath(QStringLiteral("tervalo"));
}

} // namespace

QString Autosave::folder()
{
    return fromEnvironment("XDG_STATE_HOME", QStringLiteral(".local/state"));
}

QStringList Autosave::folders()
{
    QStringList all{folder()};
    for (const QString &other :
         {fromEnvironment("XDG_CACHE_HOME", QStringLiteral(".cache")), fromEnvironment("XDG_RUNTIME_DIR", QString())})
        if (!other.isEmpty() && !all.contains(other))
            all << other;
    return all;
}

Autosave::Autosave(ExerciseFiles *files, QObject *parent)
    : QObject(parent), m_files(files), m_name(QStringLiteral("lucru-%1-%2")
                                                  .arg(QCoreApplication::applicationPid())
                                                  .arg(QDateTime::currentMSecsSinceEpoch())),
      m_place(folder())
{
    setObjectName(QStringLiteral("autosave"));
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &Autosave::saveNow);
    for (Exercise *exercise : m_files->exercises())
        connect(exercise, &Exercise::inputChanged, this, &Autosave::changed);
    connect(m_files, &ExerciseFiles::filesChanged, this, &Autosave::changed);

    m_writer = new AutosaveWriter(m_name, folders(), this);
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
    return m_place.isEmpty() ? QString() : QDir(m_place).filePath(m_name) + kData;
}

void Autosave::moved(const QString &place, const QString &trouble)
{
    if (place == m_place && trouble == m_trouble)
        return;
    m_place = place;
    m_trouble = trouble;
    emit placeChanged();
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
        // Nothing typed, or just what its file holds: nothing to bring back.
        if (m_files->holdsUnsavedWork(exercise))
            session.inputs << exercise->input();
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
    // And the window has heard where the work went.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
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
    QDateTime time;
    Session session;
};

// Locks left without a file are cleared on the way; a running program's
// lock cannot be taken.
void clearStrayLocks(const QDir &dir, const QString &own)
{
    for (const QFileInfo &stray : dir.entryInfoList({QStringLiteral("lucru-*") + kLock}, QDir::Files)) {
        const QString base = stray.absolutePath() + u'/' + stray.completeBaseName();
        if (stray.completeBaseName() != own && !QFileInfo::exists(base + kData)) {
            QLockFile lock(base + kLock);
            lock.setStaleLockTime(0);
            if (lock.tryLock(0))
                lock.unlock();
        }
    }
}

// Refused at once if it is anything but a regular file; one byte over the
// limit is enough for the session reader to refuse it.
QByteArray readLeftover(const QString &fileName)
{
    return platform::readBoundedFile(fileName, exercise::kMaxSessionBytes).bytes;
}

// Every file in every place whose program is gone, newest first. One that
// cannot be read is kept aside for whoever wants to look at it, never
// offered again, and named in `unreadable`.
std::vector<Leftover> findLeftovers(const QString &own, QStringList *unreadable)
{
    std::vector<Leftover> found;
    for (const QString &folder : Autosave::folders()) {
        const QDir dir(folder);
        clearStrayLocks(dir, own);
        for (const QFileInfo &data : dir.entryInfoList({QStringLiteral("lucru-*") + kData}, QDir::Files)) {
            if (data.completeBaseName() == own)
                continue;
            Leftover leftover{data.absolutePath() + u'/' + data.completeBaseName(),
                              std::make_unique<QLockFile>(data.absolutePath() + u'/' + data.completeBaseName() + kLock),
                              data.lastModified(),
                              {}};
            leftover.lock->setStaleLockTime(0);
            if (!leftover.lock->tryLock(0))
                continue;
            exercise::SessionResult read = exercise::readSession(readLeftover(data.absoluteFilePath()));
            if (!read.session) {
                QFile::remove(leftover.base + kUnreadable);
                QFile::rename(data.absoluteFilePath(), leftover.base + kUnreadable);
                *unreadable << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(leftover.base + kUnreadable),
                                                             read.error);
                continue;
            }
            // Left by a program that kept its examples too.
            read.session->inputs.removeIf([](const Input &input) { return !exercise::holdsTypedWork(input); });
            if (read.session->inputs.isEmpty()) {
                QFile::remove(data.absoluteFilePath());
                continue;
            }
            leftover.session = *read.session;
            found.push_back(std::move(leftover));
        }
    }
    std::sort(found.begin(), found.end(), [](const Leftover &a, const Leftover &b) { return a.time > b.time; });
    return found;
}

// For each lab, the newest leftover that holds its work: for each input of
// each leftover, whether it is the one that comes back.
std::vector<std::vector<bool>> chooseNewest(const std::vector<Leftover> &leftovers)
{
    QSet<Lab> taken;
    std::vector<std::vector<bool>> chosen;
    for (const Leftover &leftover : leftovers) {
        std::vector<bool> mine;
        for (const Input &input : leftover.session.inputs) {
            mine.push_back(!taken.contains(input.lab));
            taken.insert(input.lab);
        }
        chosen.push_back(std::move(mine));
    }
    return chosen;
}

QString offerText(const std::vector<Leftover> &leftovers, const std::vector<std::vector<bool>> &chosen)
{
    QStringList lines;
    bool waits = false;
    for (std::size_t i = 0; i < leftovers.size(); ++i)
        for (std::size_t k = 0; k < chosen[i].size(); ++k) {
            QString line = Autosave::tr("   %1, %2")
                               .arg(exercise::headingOf(leftovers[i].session.inputs[qsizetype(k)].lab).title,
                                    leftovers[i].time.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
            if (!chosen[i][k]) {
                line += Autosave::tr(" (la pornirea urmatoare)");
                waits = true;
            }
            lines << line;
        }
    QString text = leftovers.size() == 1
                       ? Autosave::tr("Un program Tervalo s-a oprit fara sa fie inchis normal. Datele introduse in el "
                                      "pot fi recuperate:\n%1")
                             .arg(lines.join(u'\n'))
                       : Autosave::tr("%1 programe Tervalo s-au oprit fara sa fie inchise normal. Datele introduse in "
                                      "ele pot fi recuperate:\n%2")
                             .arg(leftovers.size())
                             .arg(lines.join(u'\n'));
    if (waits)
        text += u'\n' + Autosave::tr("O lucrare cu date in mai multe programe primeste datele cele mai noi; celelalte "
                                     "raman pastrate si sint oferite la pornirea urmatoare.");
    return text + u'\n' + Autosave::tr("Le recuperati? Daca renuntati, ele se pierd.");
}

// What a leftover still holds once its newest labs are back: the rest, for
// the next start, or nothing.
void keepTheRest(const Leftover &leftover, const std::vector<bool> &chosen)
{
    Session rest = leftover.session;
    rest.inputs.clear();
    for (std::size_t k = 0; k < chosen.size(); ++k)
        if (!chosen[k])
            rest.inputs << leftover.session.inputs[qsizetype(k)];
    if (rest.inputs.isEmpty()) {
        QFile::remove(leftover.base + kData);
        return;
    }
    for (auto it = leftover.session.files.cbegin(); it != leftover.session.files.cend(); ++it)
        if (std::none_of(rest.inputs.cbegin(), rest.inputs.cend(), [&](const Input &in) { return in.lab == it.key(); }))
            rest.files.remove(it.key());
    if (platform::writeWholeFile(leftover.base + kData, exercise::writeSession(rest)) != platform::FileWrite::Written)
        return;
    // The time of the work, as the next box shows it.
    QFile data(leftover.base + kData);
    if (data.open(QIODevice::ReadWrite))
        data.setFileTime(leftover.time, QFileDevice::FileModificationTime);
}

} // namespace

void Autosave::offerRecovery(QWidget *parent)
{
    QStringList unreadable;
    const std::vector<Leftover> leftovers = findLeftovers(m_name, &unreadable);
    platform::Application &app = platform::Application::instance();
    if (!unreadable.isEmpty())
        app.modal().error(app.title(), tr("Datele pastrate automat la ultima folosire nu pot fi citite: %1")
                                           .arg(unreadable.join(QStringLiteral("; "))));
    if (leftovers.empty())
        return;
    const std::vector<std::vector<bool>> chosen = chooseNewest(leftovers);
    platform::Question question;
    question.name = QStringLiteral("dlgRecuperare");
    question.caption = app.title();
    question.text = offerText(leftovers, chosen);
    question.answers = {{QStringLiteral("btnRecuperare"), tr("&Recuperare")},
                        {QStringLiteral("btnRenuntare"), tr("Re&nuntare")}};
    question.defaultAnswer = 0;
    const int answer = app.modal().ask(question, parent);
    if (answer == 0) {
        // The oldest first, so that the newest work of a lab is what stays.
        for (std::size_t i = leftovers.size(); i-- > 0;)
            recover(leftovers[i].session, chosen[i], i == 0);
        // On the disk as this program's own before the other files go.
        saveNow();
        flush();
        for (std::size_t i = 0; i < leftovers.size(); ++i)
            keepTheRest(leftovers[i], chosen[i]);
    }
    if (answer == 1)
        for (const Leftover &leftover : leftovers)
            QFile::remove(leftover.base + kData);
}

void Autosave::recover(const Session &session, const std::vector<bool> &chosen, bool front)
{
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        if (!chosen[k])
            continue;
        const Input &input = session.inputs[qsizetype(k)];
        if (Exercise *exercise = m_files->exerciseOf(input.lab))
            exercise->setInput(input);
        if (session.files.contains(input.lab))
            m_files->restoreFile(input.lab, session.files.value(input.lab));
    }
    if (!front)
        return;
    // The lab that was in front, when its work is among what came back.
    for (std::size_t k = 0; k < chosen.size(); ++k)
        if (chosen[k] && session.inputs[qsizetype(k)].lab == session.front)
            if (Exercise *exercise = m_files->exerciseOf(session.front))
                platform::bringToFront(exercise->window());
}

} // namespace shell
