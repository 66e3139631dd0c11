#ifndef ASHGRAVE_KEYCONFIGNAMES_H
#define ASHGRAVE_KEYCONFIGNAMES_H

// The names the player reads for keys and mouse buttons, on the key
// configuration screen and on the HUD's key hints.

#include <string>

namespace Ashgrave
{

/// The display name of a keyboard code (0..237, the input's key codes) or
/// of a mouse button given as 1000 + its mouse code (1001 "LBC", 1002
/// "RBC", 1005 "MBC"); "N/A" for every code without a name.
std::string KeyCodeName(int code);

/// The code KeyCodeName reads for a mouse code.
constexpr int kMouseNameBase = 1000;
/// The name of every code without one.
constexpr const char* kNoKeyName = "N/A";

}

#endif
