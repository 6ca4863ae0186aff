#include "platform/FontWarmUp.h"

#include <dlfcn.h>
#include <system_error>
#include <thread>

namespace platform {

namespace {

// Joined at the latest when the process ends, whatever way the start took.
struct WarmUp {
    std::thread thread;
    ~WarmUp()
    {
        if (thread.joinable())
            thread.join();
    }
};

WarmUp &warmUp()
{
    static WarmUp instance;
    return instance;
}

} // namespace

void startFontWarmUp()
{
    WarmUp &w = warmUp();
    if (w.thread.joinable())
        return;
    // Qt's GUI library brings fontconfig in; looked up rather than linked, so
    // that a Qt built without it simply gets no warm-up.
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init)
        return;
    try {
        w.thread = std::thread([init] { init(); });
    } catch (const std::system_error &) {
        // No thread to spare: the first text reads the configuration itself.
    }
}

void finishFontWarmUp()
{
    WarmUp &w = warmUp();
    if (w.thread.joinable())
        w.thread.join();
}

} // namespace platform
