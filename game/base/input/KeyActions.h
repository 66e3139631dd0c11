#ifndef ASHGRAVE_KEYACTIONS_H
#define ASHGRAVE_KEYACTIONS_H

// The game actions a key or mouse binding can trigger, their names in
// "input.ini", and the bindings a new player starts with.

#include <string>

namespace Ashgrave
{
namespace KeyActions
{

/// The number of named actions (0 "WalkForward" ... 48 "ToggleJournalWindow").
const int COUNT = 49;
/// A code registered with the input interface that triggers no action.
const int REGISTERED = 49;
/// A code bound to nothing: every entry's initial value, and what a text
/// that is no action name maps to.
const int UNBOUND = 51;

/// The name of an action number; "Unknown" for any other number.
std::string Name(int action);
/// The action number of an exact name; UNBOUND for any other text.
int ByName(const std::string& name);

/// One default binding: a key or mouse code and its action.
struct SDefault
{
    int code;
    int action;
};

/// The default key bindings, in the order they are bound (a code bound
/// twice keeps the later action).
const SDefault* DefaultKeys(int& count);
/// The default mouse bindings, in the order they are bound.
const SDefault* DefaultMouseButtons(int& count);

}
}

#endif
