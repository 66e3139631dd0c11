#ifndef ASHGRAVE_KEYBINDINGS_H
#define ASHGRAVE_KEYBINDINGS_H

// The game actions bound to keys and mouse buttons, kept in "input.ini".

#include <string>

namespace Ashgrave
{

/// The game's key and mouse bindings.
class CKeyBindings
{
public:
    CKeyBindings();
    ~CKeyBindings();

    /// Reads the project directory's file of that name ("input.ini").
    bool Load(const std::string& fileName);
    /// Writes the bindings to the project directory's file of that name.
    bool Save(const std::string& fileName) const;
    /// The game action bound to the key code.
    int GetActionForKey(int key) const;
    /// The game action bound to the mouse code 0..8.
    int GetActionForMouseButton(int code) const;
};

}

#endif
