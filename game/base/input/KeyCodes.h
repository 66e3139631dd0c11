#ifndef ASHGRAVE_KEYCODES_H
#define ASHGRAVE_KEYCODES_H

// The keyboard codes the game binds, compares and names: the input
// interface's key codes, which are OIS's (DirectInput-numbered) scan codes,
// each named as OIS names it without its "KC_" (KC_LSHIFT is LShift, KC_1
// is Digit1). Only the keys the game knows are here: the main block from
// Escape to F12 and the extended keys the key names show. "input.ini"
// stores these numbers, so they never change.

namespace Ashgrave
{
namespace KeyCodes
{

constexpr int Escape = 1;         ///< Esc
constexpr int Digit1 = 2;         ///< 1 on the main keyboard
constexpr int Digit2 = 3;         ///< 2 on the main keyboard
constexpr int Digit3 = 4;         ///< 3 on the main keyboard
constexpr int Digit4 = 5;         ///< 4 on the main keyboard
constexpr int Digit5 = 6;         ///< 5 on the main keyboard
constexpr int Digit6 = 7;         ///< 6 on the main keyboard
constexpr int Digit7 = 8;         ///< 7 on the main keyboard
constexpr int Digit8 = 9;         ///< 8 on the main keyboard
constexpr int Digit9 = 10;        ///< 9 on the main keyboard
constexpr int Digit0 = 11;        ///< 0 on the main keyboard
constexpr int Minus = 12;         ///< - on the main keyboard
constexpr int Equals = 13;        ///< =
constexpr int Back = 14;          ///< Backspace
constexpr int Tab = 15;           ///< Tab
constexpr int Q = 16;             ///< Q
constexpr int W = 17;             ///< W
constexpr int E = 18;             ///< E
constexpr int R = 19;             ///< R
constexpr int T = 20;             ///< T
constexpr int Y = 21;             ///< Y
constexpr int U = 22;             ///< U
constexpr int I = 23;             ///< I
constexpr int O = 24;             ///< O
constexpr int P = 25;             ///< P
constexpr int LBracket = 26;      ///< [
constexpr int RBracket = 27;      ///< ]
constexpr int Return = 28;        ///< Enter on the main keyboard
constexpr int LControl = 29;      ///< left Ctrl
constexpr int A = 30;             ///< A
constexpr int S = 31;             ///< S
constexpr int D = 32;             ///< D
constexpr int F = 33;             ///< F
constexpr int G = 34;             ///< G
constexpr int H = 35;             ///< H
constexpr int J = 36;             ///< J
constexpr int K = 37;             ///< K
constexpr int L = 38;             ///< L
constexpr int Semicolon = 39;     ///< ;
constexpr int Apostrophe = 40;    ///< '
constexpr int Grave = 41;         ///< ` (accent)
constexpr int LShift = 42;        ///< left Shift
constexpr int Backslash = 43;     ///< \ (backslash)
constexpr int Z = 44;             ///< Z
constexpr int X = 45;             ///< X
constexpr int C = 46;             ///< C
constexpr int V = 47;             ///< V
constexpr int B = 48;             ///< B
constexpr int N = 49;             ///< N
constexpr int M = 50;             ///< M
constexpr int Comma = 51;         ///< ,
constexpr int Period = 52;        ///< . on the main keyboard
constexpr int Slash = 53;         ///< / on the main keyboard
constexpr int RShift = 54;        ///< right Shift
constexpr int Multiply = 55;      ///< * on the numeric keypad
constexpr int LMenu = 56;         ///< left Alt
constexpr int Space = 57;         ///< the space bar
constexpr int Capital = 58;       ///< Caps Lock
constexpr int F1 = 59;            ///< F1
constexpr int F2 = 60;            ///< F2
constexpr int F3 = 61;            ///< F3
constexpr int F4 = 62;            ///< F4
constexpr int F5 = 63;            ///< F5
constexpr int F6 = 64;            ///< F6
constexpr int F7 = 65;            ///< F7
constexpr int F8 = 66;            ///< F8
constexpr int F9 = 67;            ///< F9
constexpr int F10 = 68;           ///< F10
constexpr int NumLock = 69;       ///< Num Lock
constexpr int Scroll = 70;        ///< Scroll Lock
constexpr int Numpad7 = 71;       ///< 7 on the numeric keypad
constexpr int Numpad8 = 72;       ///< 8 on the numeric keypad
constexpr int Numpad9 = 73;       ///< 9 on the numeric keypad
constexpr int Subtract = 74;      ///< - on the numeric keypad
constexpr int Numpad4 = 75;       ///< 4 on the numeric keypad
constexpr int Numpad5 = 76;       ///< 5 on the numeric keypad
constexpr int Numpad6 = 77;       ///< 6 on the numeric keypad
constexpr int Add = 78;           ///< + on the numeric keypad
constexpr int Numpad1 = 79;       ///< 1 on the numeric keypad
constexpr int Numpad2 = 80;       ///< 2 on the numeric keypad
constexpr int Numpad3 = 81;       ///< 3 on the numeric keypad
constexpr int Numpad0 = 82;       ///< 0 on the numeric keypad
constexpr int Decimal = 83;       ///< . on the numeric keypad
constexpr int F11 = 87;           ///< F11
constexpr int F12 = 88;           ///< F12
constexpr int NumpadEnter = 156;  ///< Enter on the numeric keypad
constexpr int RControl = 157;     ///< right Ctrl
constexpr int Divide = 181;       ///< / on the numeric keypad
constexpr int SysRq = 183;        ///< Print Screen
constexpr int RMenu = 184;        ///< right Alt
constexpr int Pause = 197;        ///< Pause
constexpr int Home = 199;         ///< Home
constexpr int Up = 200;           ///< the up arrow
constexpr int PgUp = 201;         ///< Page Up
constexpr int Left = 203;         ///< the left arrow
constexpr int Right = 205;        ///< the right arrow
constexpr int End = 207;          ///< End
constexpr int Down = 208;         ///< the down arrow
constexpr int PgDown = 209;       ///< Page Down
constexpr int Insert = 210;       ///< Insert
constexpr int Delete = 211;       ///< Delete

}
}

#endif
