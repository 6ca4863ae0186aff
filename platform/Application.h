#pragma once

#include "platform/Exceptions.h"

#include <QObject>
#include <QString>
#include <functional>

namespace platform {

class ModalUi;

// The program-wide application object: its title, its error box, the modal
// seam and the guard through which every event handler runs. The windows
// belong to Qt's parent-child tree, not to it.
class Application {
public:
    static Application &instance();

    QString title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }

    ModalUi &modal();
    // nullptr restores the real dialogs. The caller keeps ownership.
    void setModalUi(ModalUi *ui) { m_modal = ui; }

    // The error box: caption the title, an error icon, the message with a full
    // stop added when its last character sorts after ".".
    void showException(const Exception &e);

    // Runs a handler; an exception ends it where it stands, keeps what it
    // already changed, and is shown in the error box. Nothing escapes.
    void guard(const std::function<void()> &handler) noexcept;

private:
    Application() = default;
    QString m_title;
    ModalUi *m_modal = nullptr;
};

// Connects a signal to a handler method through the application's guard.
template <class Sender, class Signal, class Receiver>
QMetaObject::Connection connectHandler(Sender *sender, Signal signal, Receiver *receiver, void (Receiver::*handler)())
{
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { Application::instance().guard([&] { (receiver->*handler)(); }); });
}

} // namespace platform
