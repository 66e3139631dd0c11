#include "game/flow/states/screens/KeyConfigNames.h"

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
    {2, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "BACKSPACE"}},
    {15, {"TAB", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "[", "]"}},
    {28, {"ENTER", "LEFT_CONTROL", "A", "S", "D", "F", "G", "H", "J", "K", "L", ";", "'"}},
    {41, {"`", "LEFT SHIFT", "\\", "Z", "X", "C", "V", "B", "N", "M", ",", ".", "/"}},
    {54, {"RIGHT SHIFT", "* (NUMPAD)", "LEFT ALT", "SPACE", "CAPS LOCK", "F1", "F2", "F3", "F4", "F5", "F6", "F7",
          "F8"}},
    {67, {"F9", "F10", "NUM LOCK", "SCROLL LOCK", "7 (NUMPAD)", "8 (NUMPAD)", "9 (NUMPAD)", "- (NUMPAD)",
          "4 (NUMPAD)", "5 (NUMPAD)", "6 (NUMPAD)", "+ (NUMPAD)", "1 (NUMPAD)"}},
    {80, {"2 (NUMPAD)", "3 (NUMPAD)", "0 (NUMPAD)", ". (NUMPAD)"}},
    {87, {"F11", "F12"}},
    {156, {"ENTER (NUMPAD)", "RIGHT CONTROL"}},
    {181, {"/ (NUMPAD)"}},
    {184, {"RIGHT ALT"}},
    {197, {"PAUSE/BREAK"}},
    {199, {"HOME", "UP ARROW", "PAGE UP"}},
    {203, {"LEFT ARROW"}},
    {205, {"RIGHT ARROW"}},
    {207, {"END", "DOWN ARROW", "PAGE DOWN", "INSERT", "DELETE"}},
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
