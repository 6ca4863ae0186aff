#pragma once

#include "platform/exceptions.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace platform {

class ModalUi;

// The program-wide application object: its title, the windows it owns, its
// error box and the guard through which every event handler runs.
class Application {
public:
    static Application &instance();

    QString Title() const { return m_title; }
    void SetTitle(const QString &title) { m_title = title; }

    // Takes ownership: owned windows are destroyed, newest first, by
    // DestroyWindows or when the program ends.
    void Own(QWidget *window);
    void DestroyWindows();

    ModalUi &modal();
    // nullptr restores the real dialogs. The caller keeps ownership.
    void setModalUi(ModalUi *ui) { m_modal = ui; }

    // The error box: caption the title, an error icon, the message with a full
    // stop added when its last character sorts after ".".
    void ShowException(const Exception &e);
    static QString WithFullStop(const QString &message);

    // Runs a handler; an exception ends it where it stands, keeps what it
    // already changed, and is shown in the error box. Nothing escapes.
    void Guard(const std::function<void()> &handler) noexcept;

private:
    Application() = default;
    QString m_title;
    QList<QPointer<QWidget>> m_owned;
    ModalUi *m_modal = nullptr;
};

// Connects a signal to a handler method through the application's guard.
template <class Sender, class Signal, class Receiver>
QMetaObject::Connection ConnectHandler(Sender *sender, Signal signal, Receiver *receiver, void (Receiver::*handler)())
{
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { Application::instance().Guard([&] { (receiver->*handler)(); }); });
}

} // namespace platform
