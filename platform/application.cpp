/*
 * Keeps the program's one application object, through which errors raised in event handlers reach
 * the user. Guard catches what a handler throws and passes it to ShowException, which shows it
 * through whichever ModalUi modal() picks.
 */
#include "platform/application.h"

#include "platform/modalui.h"

#include <QWidget>

namespace platform {

Application &Application::instance()
{
    static Application app;
    return app;
}

void Application::Own(QWidget *window)
{
    m_owned.append(window);
}

void Application::DestroyWindows()
{
    while (!m_owned.isEmpty()) {
        // A window already deleted elsewhere reads as null here, and deleting null does nothing.
        QPointer<QWidget> w = m_owned.takeLast();
        delete w.data();
    }
}

ModalUi &Application::modal()
{
    static RealModalUi real;
    return m_modal ? *m_modal : real;
}

QString Application::WithFullStop(const QString &message)
{
    // "Ready" and "Why?" gain a full stop; "Stop!" does not, as "!" sorts before ".".
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void Application::ShowException(const Exception &e)
{
    modal().error(m_title, WithFullStop(e.message()));
}

void Application::Guard(const std::function<void()> &handler) noexcept
{
    try {
        try {
            handler();
        } catch (const Exception &e) {
            ShowException(e);
        } catch (const std::exception &e) {
            ShowException(Exception(QString::fromUtf8(e.what())));
        } catch (...) {
            ShowException(Exception(QStringLiteral("Unexpected error")));
        }
    } catch (...) {
        // Showing the error failed too; the event loop must go on regardless.
    }
}

} // namespace platform
