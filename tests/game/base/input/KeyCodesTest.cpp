// The game's key codes against OIS's own: every named key is the scan code
// OIS gives that key, so a binding, a comparison or a key name never
// reaches a neighbouring key.

#include "game/base/input/KeyCodes.h"

#include <ois/OISKeyboard.h>

#include <gtest/gtest.h>

namespace
{

namespace KeyCode = Ashgrave::KeyCodes;

// Compares the game's key constants one by one with the constants of OIS, the input library whose
// scan codes they repeat. The table pairs them by hand and the loop checks the numbers, so a
// constant that slips to a neighbouring number fails under its own name. This matters beyond the
// code itself, since the key bindings use these numbers as table positions and write them to
// "input.ini": a changed constant would move a binding to another key and give saved files a
// different meaning. Nothing is shared between rows, and their order has no effect on the result.
TEST(KeyCodesTest, EveryNamedKeyIsOISsCodeOfThatKey)
{
    // Keeps the two sides in separate fields of different type, so swapping them in a row does not
    // compile: an int does not convert to the OIS enumeration by itself.
    struct SKey
    {
        int code;
        OIS::KeyCode ois;
        // Serves the failure message alone. Without it a mismatch would show two numbers and not
        // say which row they came from.
        const char* name;
    };
    // The rows follow the rising scan codes, which follow the layout of the keyboard and not the
    // alphabet or the value of a digit. Digit1 is 2, Digit9 is 10 and Digit0 comes after them with
    // 11, so a digit's code cannot be had by adding the digit to a base that also fits 0. The
    // number pad runs 7 8 9, 4 5 6, 1 2 3 for the same reason, with Subtract and Add in between. A
    // constant is checked just when it has a row, so a new one needs its row added here.
    const SKey keys[] = {
        {KeyCode::Escape, OIS::KC_ESCAPE, "Escape"},
        {KeyCode::Digit1, OIS::KC_1, "Digit1"},
        {KeyCode::Digit2, OIS::KC_2, "Digit2"},
        {KeyCode::Digit3, OIS::KC_3, "Digit3"},
        {KeyCode::Digit4, OIS::KC_4, "Digit4"},
        {KeyCode::Digit5, OIS::KC_5, "Digit5"},
        {KeyCode::Digit6, OIS::KC_6, "Digit6"},
        {KeyCode::Digit7, OIS::KC_7, "Digit7"},
        {KeyCode::Digit8, OIS::KC_8, "Digit8"},
        {KeyCode::Digit9, OIS::KC_9, "Digit9"},
        {KeyCode::Digit0, OIS::KC_0, "Digit0"},
        {KeyCode::Minus, OIS::KC_MINUS, "Minus"},
        {KeyCode::Equals, OIS::KC_EQUALS, "Equals"},
        {KeyCode::Back, OIS::KC_BACK, "Back"},
        {KeyCode::Tab, OIS::KC_TAB, "Tab"},
        {KeyCode::Q, OIS::KC_Q, "Q"},
        {KeyCode::W, OIS::KC_W, "W"},
        {KeyCode::E, OIS::KC_E, "E"},
        {KeyCode::R, OIS::KC_R, "R"},
        {KeyCode::T, OIS::KC_T, "T"},
        {KeyCode::Y, OIS::KC_Y, "Y"},
        {KeyCode::U, OIS::KC_U, "U"},
        {KeyCode::I, OIS::KC_I, "I"},
        {KeyCode::O, OIS::KC_O, "O"},
        {KeyCode::P, OIS::KC_P, "P"},
        {KeyCode::LBracket, OIS::KC_LBRACKET, "LBracket"},
        {KeyCode::RBracket, OIS::KC_RBRACKET, "RBracket"},
        {KeyCode::Return, OIS::KC_RETURN, "Return"},
        {KeyCode::LControl, OIS::KC_LCONTROL, "LControl"},
        {KeyCode::A, OIS::KC_A, "A"},
        {KeyCode::S, OIS::KC_S, "S"},
        {KeyCode::D, OIS::KC_D, "D"},
        {KeyCode::F, OIS::KC_F, "F"},
        {KeyCode::G, OIS::KC_G, "G"},
        {KeyCode::H, OIS::KC_H, "H"},
        {KeyCode::J, OIS::KC_J, "J"},
        {KeyCode::K, OIS::KC_K, "K"},
        {KeyCode::L, OIS::KC_L, "L"},
        {KeyCode::Semicolon, OIS::KC_SEMICOLON, "Semicolon"},
        {KeyCode::Apostrophe, OIS::KC_APOSTROPHE, "Apostrophe"},
        {KeyCode::Grave, OIS::KC_GRAVE, "Grave"},
        {KeyCode::LShift, OIS::KC_LSHIFT, "LShift"},
        {KeyCode::Backslash, OIS::KC_BACKSLASH, "Backslash"},
        {KeyCode::Z, OIS::KC_Z, "Z"},
        {KeyCode::X, OIS::KC_X, "X"},
        {KeyCode::C, OIS::KC_C, "C"},
        {KeyCode::V, OIS::KC_V, "V"},
        {KeyCode::B, OIS::KC_B, "B"},
        {KeyCode::N, OIS::KC_N, "N"},
        {KeyCode::M, OIS::KC_M, "M"},
        {KeyCode::Comma, OIS::KC_COMMA, "Comma"},
        {KeyCode::Period, OIS::KC_PERIOD, "Period"},
        {KeyCode::Slash, OIS::KC_SLASH, "Slash"},
        {KeyCode::RShift, OIS::KC_RSHIFT, "RShift"},
        {KeyCode::Multiply, OIS::KC_MULTIPLY, "Multiply"},
        {KeyCode::LMenu, OIS::KC_LMENU, "LMenu"},
        {KeyCode::Space, OIS::KC_SPACE, "Space"},
        {KeyCode::Capital, OIS::KC_CAPITAL, "Capital"},
        {KeyCode::F1, OIS::KC_F1, "F1"},
        {KeyCode::F2, OIS::KC_F2, "F2"},
        {KeyCode::F3, OIS::KC_F3, "F3"},
        {KeyCode::F4, OIS::KC_F4, "F4"},
        {KeyCode::F5, OIS::KC_F5, "F5"},
        {KeyCode::F6, OIS::KC_F6, "F6"},
        {KeyCode::F7, OIS::KC_F7, "F7"},
        {KeyCode::F8, OIS::KC_F8, "F8"},
        {KeyCode::F9, OIS::KC_F9, "F9"},
        {KeyCode::F10, OIS::KC_F10, "F10"},
        {KeyCode::NumLock, OIS::KC_NUMLOCK, "NumLock"},
        {KeyCode::Scroll, OIS::KC_SCROLL, "Scroll"},
        {KeyCode::Numpad7, OIS::KC_NUMPAD7, "Numpad7"},
        {KeyCode::Numpad8, OIS::KC_NUMPAD8, "Numpad8"},
        {KeyCode::Numpad9, OIS::KC_NUMPAD9, "Numpad9"},
        {KeyCode::Subtract, OIS::KC_SUBTRACT, "Subtract"},
        {KeyCode::Numpad4, OIS::KC_NUMPAD4, "Numpad4"},
        {KeyCode::Numpad5, OIS::KC_NUMPAD5, "Numpad5"},
        {KeyCode::Numpad6, OIS::KC_NUMPAD6, "Numpad6"},
        {KeyCode::Add, OIS::KC_ADD, "Add"},
        {KeyCode::Numpad1, OIS::KC_NUMPAD1, "Numpad1"},
        {KeyCode::Numpad2, OIS::KC_NUMPAD2, "Numpad2"},
        {KeyCode::Numpad3, OIS::KC_NUMPAD3, "Numpad3"},
        {KeyCode::Numpad0, OIS::KC_NUMPAD0, "Numpad0"},
        {KeyCode::Decimal, OIS::KC_DECIMAL, "Decimal"},
        {KeyCode::F11, OIS::KC_F11, "F11"},
        {KeyCode::F12, OIS::KC_F12, "F12"},
        {KeyCode::NumpadEnter, OIS::KC_NUMPADENTER, "NumpadEnter"},
        {KeyCode::RControl, OIS::KC_RCONTROL, "RControl"},
        {KeyCode::Divide, OIS::KC_DIVIDE, "Divide"},
        {KeyCode::SysRq, OIS::KC_SYSRQ, "SysRq"},
        {KeyCode::RMenu, OIS::KC_RMENU, "RMenu"},
        {KeyCode::Pause, OIS::KC_PAUSE, "Pause"},
        {KeyCode::Home, OIS::KC_HOME, "Home"},
        {KeyCode::Up, OIS::KC_UP, "Up"},
        {KeyCode::PgUp, OIS::KC_PGUP, "PgUp"},
        {KeyCode::Left, OIS::KC_LEFT, "Left"},
        {KeyCode::Right, OIS::KC_RIGHT, "Right"},
        {KeyCode::End, OIS::KC_END, "End"},
        {KeyCode::Down, OIS::KC_DOWN, "Down"},
        {KeyCode::PgDown, OIS::KC_PGDOWN, "PgDown"},
        {KeyCode::Insert, OIS::KC_INSERT, "Insert"},
        {KeyCode::Delete, OIS::KC_DELETE, "Delete"},
    };
    // The OIS value is the expected side and the game's the actual one, which is how a failure
    // message labels them. The cast turns the enumeration into the int that the game's constants
    // use. EXPECT rather than ASSERT lets the loop go on, so one run names all the wrong keys, for
    // example a whole group moved by one.
    for (const SKey& key : keys)
        EXPECT_EQ(static_cast<int>(key.ois), key.code) << key.name;
}

}
