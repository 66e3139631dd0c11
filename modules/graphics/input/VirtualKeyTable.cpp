#include "graphics/input/VirtualKeyTable.h"

#include <linux/input-event-codes.h>

namespace Prismane
{

namespace
{

struct SKeyPair
{
    std::uint16_t linuxKey;
    std::uint16_t virtualKey;
};

// Left and right modifiers share one code, as raw input reports them
// (VK_SHIFT, VK_CONTROL, VK_MENU). Numeric pad keys give the VK_NUMPAD codes
// whatever the Num Lock state, because evdev reports the key, not its meaning.
const SKeyPair KEY_TABLE[] = {
    // Letters: 'A'..'Z'.
    {KEY_A, 65}, {KEY_B, 66}, {KEY_C, 67}, {KEY_D, 68}, {KEY_E, 69}, {KEY_F, 70}, {KEY_G, 71},
    {KEY_H, 72}, {KEY_I, 73}, {KEY_J, 74}, {KEY_K, 75}, {KEY_L, 76}, {KEY_M, 77}, {KEY_N, 78},
    {KEY_O, 79}, {KEY_P, 80}, {KEY_Q, 81}, {KEY_R, 82}, {KEY_S, 83}, {KEY_T, 84}, {KEY_U, 85},
    {KEY_V, 86}, {KEY_W, 87}, {KEY_X, 88}, {KEY_Y, 89}, {KEY_Z, 90},
    // Digits of the main block: '0'..'9'.
    {KEY_0, 48}, {KEY_1, 49}, {KEY_2, 50}, {KEY_3, 51}, {KEY_4, 52},
    {KEY_5, 53}, {KEY_6, 54}, {KEY_7, 55}, {KEY_8, 56}, {KEY_9, 57},
    // Numeric pad: VK_NUMPAD0..9, VK_MULTIPLY, VK_ADD, VK_SUBTRACT,
    // VK_DECIMAL, VK_DIVIDE; its Enter is VK_RETURN.
    {KEY_KP0, 96}, {KEY_KP1, 97}, {KEY_KP2, 98}, {KEY_KP3, 99}, {KEY_KP4, 100},
    {KEY_KP5, 101}, {KEY_KP6, 102}, {KEY_KP7, 103}, {KEY_KP8, 104}, {KEY_KP9, 105},
    {KEY_KPASTERISK, 106}, {KEY_KPPLUS, 107}, {KEY_KPMINUS, 109}, {KEY_KPDOT, 110},
    {KEY_KPSLASH, 111}, {KEY_KPENTER, 13},
    // Function keys: VK_F1..VK_F24.
    {KEY_F1, 112}, {KEY_F2, 113}, {KEY_F3, 114}, {KEY_F4, 115}, {KEY_F5, 116}, {KEY_F6, 117},
    {KEY_F7, 118}, {KEY_F8, 119}, {KEY_F9, 120}, {KEY_F10, 121}, {KEY_F11, 122}, {KEY_F12, 123},
    {KEY_F13, 124}, {KEY_F14, 125}, {KEY_F15, 126}, {KEY_F16, 127}, {KEY_F17, 128}, {KEY_F18, 129},
    {KEY_F19, 130}, {KEY_F20, 131}, {KEY_F21, 132}, {KEY_F22, 133}, {KEY_F23, 134}, {KEY_F24, 135},
    // Editing and control keys.
    {KEY_BACKSPACE, 8}, {KEY_TAB, 9}, {KEY_ENTER, 13}, {KEY_PAUSE, 19}, {KEY_CAPSLOCK, 20},
    {KEY_ESC, 27}, {KEY_SPACE, 32}, {KEY_PAGEUP, 33}, {KEY_PAGEDOWN, 34}, {KEY_END, 35},
    {KEY_HOME, 36}, {KEY_LEFT, 37}, {KEY_UP, 38}, {KEY_RIGHT, 39}, {KEY_DOWN, 40},
    {KEY_SYSRQ, 44}, {KEY_INSERT, 45}, {KEY_DELETE, 46},
    {KEY_LEFTMETA, 91}, {KEY_RIGHTMETA, 92}, {KEY_COMPOSE, 93},
    {KEY_NUMLOCK, 144}, {KEY_SCROLLLOCK, 145},
    // Modifiers.
    {KEY_LEFTSHIFT, 16}, {KEY_RIGHTSHIFT, 16}, {KEY_LEFTCTRL, 17}, {KEY_RIGHTCTRL, 17},
    {KEY_LEFTALT, 18}, {KEY_RIGHTALT, 18},
    // Punctuation, by US layout position: VK_OEM_1 (;), VK_OEM_PLUS,
    // VK_OEM_COMMA, VK_OEM_MINUS, VK_OEM_PERIOD, VK_OEM_2 (/), VK_OEM_3 (`),
    // VK_OEM_4 ([), VK_OEM_5 (\), VK_OEM_6 (]), VK_OEM_7 ('), VK_OEM_102.
    {KEY_SEMICOLON, 186}, {KEY_EQUAL, 187}, {KEY_COMMA, 188}, {KEY_MINUS, 189},
    {KEY_DOT, 190}, {KEY_SLASH, 191}, {KEY_GRAVE, 192}, {KEY_LEFTBRACE, 219},
    {KEY_BACKSLASH, 220}, {KEY_RIGHTBRACE, 221}, {KEY_APOSTROPHE, 222}, {KEY_102ND, 226},
};

} // namespace

std::uint16_t LinuxKeyToVirtualKey(std::uint16_t linuxKey)
{
    for (const SKeyPair& pair : KEY_TABLE)
    {
        if (pair.linuxKey == linuxKey)
            return pair.virtualKey;
    }
    return 0;
}

}
