#pragma once

// Keys typed into an empty cell of an input grid, then Down, and what the
// cell reads afterwards. Keys are X keysym names joined by spaces, a held
// modifier written before a "+" ("alt+a"). The offscreen tests send them as
// the key events X11 makes of them; the X-server tests type them on a real
// keyboard through XTEST.
struct GridKeyCase {
    const char *name;
    const char *keys;
    const char *cell;
};

inline constexpr GridKeyCase kGridKeyCases[] = {
    {"delete after left", "1 2 3 Left Left Delete", "13"},
    {"delete after home", "4 5 6 Home Delete", "56"},
    {"alt letter", "1 alt+a 2", "12"},
    {"alt minus", "3 alt+minus 4", "34"},
    {"alt digit", "5 alt+7 8", "58"},
    {"alt first", "alt+b 6", "6"},
    {"backspace", "7 8 BackSpace 9", "79"},
    {"minus space letter", "5 minus space a 6", "56"},
    {"end then type", "1 2 Home 3 End 4", "3124"},
    {"right then delete", "1 2 3 Home Right Delete", "13"},
    {"backspace at start", "8 9 Home BackSpace", "89"},
    {"enter types nothing", "1 Return 2", "12"},
    {"select all shortcut", "1 2 ctrl+a 3", "3"},
    {"shift letter", "4 shift+x 5", "45"},
    {"escape puts the text back", "1 2 Escape", ""},
};
