#pragma once

namespace platform {

// Fontconfig reads its configuration and its font caches once a process, when
// the first text is measured: about a sixth of the work before the first
// frame. Started before the application object, that reading runs on a
// thread of its own while the application connects to the display and loads
// its plugins. Without fontconfig in the process nothing is started.
// Fontconfig reads the environment: start it once the environment is set
// (the scale's variable), since nothing may change it until it has ended.
void startFontWarmUp();

// Waits for that reading to end, so that the first text never does it again
// beside it. Does nothing when none was started or it has ended.
void finishFontWarmUp();

} // namespace platform
