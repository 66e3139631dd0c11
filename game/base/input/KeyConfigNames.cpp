#include "game/base/input/KeyConfigNames.h"

#include "game/base/input/KeyCodes.h"

namespace Ashgrave
{

namespace
{

/// A run of consecutive codes and their names.
struct SKeyNameRun
{
    int first;               ///< the first code of the run
    const char* names[13];   ///< the names from it on, null-ended when shorter
};

// The names follow the input's (DirectInput-numbered) key codes; the codes
// between the runs have no key the player can be shown.
const SKeyNameRun kKeyNameRuns[] = {
    {KeyCodes::Digit1, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "BACKSPACE"}},
    {KeyCodes::Tab, {"TAB", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]"}},
    {KeyCodes::Return, {"ENTER", "LEFT_CONTROL", "A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'"}},
    {KeyCodes::Grave, {"`", "LEFT SHIFT", "\\", "Z", "X", "C", "V", "B", "N", "M", ",", ".", "/"}},
    {KeyCodes::RShift,
     {"RIGHT SHIFT", "* (NUMPAD)", "LEFT ALT", "SPACE", "CAPS LOCK", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8"}},
    {KeyCodes::F9,
     {"F9", "F10", "NUM LOCK", "SCROLL LOCK", "7 (NUMPAD)", "8 (NUMPAD)", "9 (NUMPAD)", "- (NUMPAD)", "4 (NUMPAD)",
      "5 (NUMPAD)", "6 (NUMPAD)", "+ (NUMPAD)", "1 (NUMPAD)"}},
    {KeyCodes::Numpad2, {"2 (NUMPAD)", "3 (NUMPAD)", "0 (NUMPAD)", ". (NUMPAD)"}},
    {KeyCodes::F11, {"F11", "F12"}},
    {KeyCodes::NumpadEnter, {"ENTER (NUMPAD)", "RIGHT CONTROL"}},
    {KeyCodes::Divide, {"/ (NUMPAD)"}},
    {KeyCodes::RMenu, {"RIGHT ALT"}},
    {KeyCodes::Pause, {"PAUSE/BREAK"}},
    {KeyCodes::Home, {"HOME", "UP ARROW", "PAGE UP"}},
    {KeyCodes::Left, {"LEFT ARROW"}},
    {KeyCodes::Right, {"RIGHT ARROW"}},
    {KeyCodes::End, {"END", "DOWN ARROW", "PAGE DOWN", "INSERT", "DELETE"}},
    {kMouseNameBase + 1, {"LBC", "RBC"}},
    {kMouseNameBase + 5, {"MBC"}},
};

}

std::string KeyCodeName(int code)
{
    for (const SKeyNameRun& run : kKeyNameRuns)
    {
        const int offset = code - run.first;
        if (offset < 0 || offset >= static_cast<int>(sizeof(run.names) / sizeof(run.names[0])))
            continue;
        if (run.names[offset] != nullptr)
            return run.names[offset];
    }
    return kNoKeyName;
}

}
