#ifndef ASHGRAVE_KEYBINDINGS_H
#define ASHGRAVE_KEYBINDINGS_H

// The game actions bound to keys and mouse buttons, kept in "input.ini".
// Every bound code is also registered with the engine's input interface so
// that its events reach the game: keys on the "Keyboard" manager's listener
// of key 1, mouse codes on the "Mouse" manager's listener of code 7.

#include <array>
#include <string>

namespace Ashgrave
{

/// The game's key and mouse bindings.
class CKeyBindings
{
public:
    /// Key codes 0..237: the input interface's (OIS) keyboard codes.
    static constexpr int KEY_CODES = 238;
    /// Mouse binding codes 0..8 of the input interface's mouse listener.
    static constexpr int MOUSE_CODES = 9;

    /// Every entry unbound; nothing registered.
    CKeyBindings();
    ~CKeyBindings();

    /// Binds what the project directory's file of that name ("input.ini")
    /// lists; codes it does not mention keep their actions. True. The file
    /// is opened without blocking (a FIFO is refused); a line that is no
    /// "code = action", a code that is not whole or out of range (skipped),
    /// an action name it does not know (the code is left without one) and a
    /// code bound twice (the later line wins) each give one Warning. A file
    /// that cannot be read (missing, not a regular file, out of the project)
    /// gives every default binding, and a section that binds no code (absent,
    /// or every line skipped) its own defaults, each with one Warning.
    bool Load(const std::string& fileName);
    /// Replaces the project directory's file of that name with every entry;
    /// false, an Error line and the old file kept when it cannot be written.
    bool Save(const std::string& fileName) const;
    /// Binds every key to no action, then the default keys and mouse codes.
    void SetDefaults();
    /// Binds every key to no action, then the default keys.
    void SetDefaultKeys();
    /// Binds the default mouse codes.
    void SetDefaultMouseButtons();

    /// Binds the key to the action and registers it; false for a code out of 0..237.
    bool BindKey(int key, int action);
    /// Unbinds the key and unregisters it; false for a code out of 0..237.
    bool UnbindKey(int key);
    /// Binds the mouse code to the action and registers it; false out of 0..8.
    bool BindMouseButton(int code, int action);

    /// The game action bound to the key code (unbound: 51, also out of range).
    int GetActionForKey(int key) const;
    /// The game action bound to the mouse code 0..8 (unbound: 51).
    int GetActionForMouseButton(int code) const;
    /// The lowest key code bound to the action; 1 (Escape) when none is.
    int GetKeyForAction(int action) const;
    /// The lowest mouse code bound to the action; 0 when none is.
    int GetMouseButtonForAction(int action) const;

    /// The name of an action number ("Unknown" for any other number).
    static std::string GetActionName(int action);
    /// The action of an exact name; 51 for any other text.
    static int GetActionByName(const std::string& name);

private:
    /// Registers the key with the keyboard manager's listener; false when
    /// the input interface, the manager or the listener is not there.
    bool RegisterKey(int key, bool add);
    /// Registers the mouse code with the mouse manager's listener.
    bool RegisterMouseButton(int code);
    /// One Warning line the first time a code cannot be registered.
    void WarnUnregistered(const std::string& what);

    std::array<int, KEY_CODES> keys;           ///< action by key code
    std::array<int, MOUSE_CODES> mouseButtons; ///< action by mouse code
    bool warned = false;                       ///< the Warning line was written
};

}

#endif
