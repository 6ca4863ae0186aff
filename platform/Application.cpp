/*
 * Hands out the one application object and turns exceptions from handlers into error boxes, shown
 * through whichever modal UI is currently set.
 */
#include "platform/Application.h"

#include "platform/Convert.h"
#include "platform/ModalUi.h"

namespace platform {

Application &Application::instance()
{
    static Application app;
    return app;
}

ModalUi &Application::modal()
{
    static RealModalUi real;
    return m_modal ? *m_modal : real;
}

void Application::showException(const Exception &e)
{
    modal().error(m_title, platform::withFullStop(e.message()));
}

void Application::guard(const std::function<void()> &handler) noexcept
{
    // Two levels, because a catch clause does not cover its sibling clauses: an exception thrown
    // by showException itself reaches only the outer try.
    try {
        try {
            handler();
        } catch (const Exception &e) {
            showException(e);
        } catch (const std::exception &e) {
            showException(Exception(QString::fromUtf8(e.what())));
        } catch (...) {
            showException(Exception(QStringLiteral("Unexpected error")));
        }
    } catch (...) {
        // Showing the error failed too; the event loop must go on regardless.
    }
}

} // namespace platform
