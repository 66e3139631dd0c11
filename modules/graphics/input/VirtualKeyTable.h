#ifndef PRISMANE_VIRTUALKEYTABLE_H
#define PRISMANE_VIRTUALKEYTABLE_H

// Linux key codes (linux/input-event-codes.h) in the Windows virtual-key
// codes that key bindings are written in, so a binding means the same key
// whichever platform reads the keyboard.

#include <cstdint>

namespace Prismane
{

/// The Windows virtual-key code of a Linux key code; 0 when it has none.
std::uint16_t LinuxKeyToVirtualKey(std::uint16_t linuxKey);

}

#endif
