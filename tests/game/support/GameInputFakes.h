#ifndef TESTS_GAME_GAMEINPUTFAKES_H
#define TESTS_GAME_GAMEINPUTFAKES_H

// An input interface with one keyboard manager "Keyboard" and one mouse
// manager "Mouse" whose action listeners record the codes bound to them.
// Like the engine's, a manager answers code 7 for the listener of a code
// that has no binding.

#include <Core/CoreException.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/Input.h>

#include <map>
#include <set>
#include <string>

namespace GameInputFakes
{

/// Code 7, as the engine's managers answer for a code without a binding.
[[noreturn]] inline void ThrowNoBinding(int code)
{
    throw Core::CCoreException(Core::E_INVALID_OPERATION, "No binding for code " + std::to_string(code),
                               "GameInputFakes", ".\\GameInputFakes", __LINE__);
}

/// A key action listener; the codes live in its manager's binding map.
class CKeyListener : public TorvaneApi::IKeyActionListener
{
public:
    explicit CKeyListener(std::map<int, CKeyListener*>& theBindings) : bindings(theBindings) {}
    TorvaneApi::IKeyBinding* KeyBindingAdd(int code) override
    {
        bindings.emplace(code, this);
        return nullptr;
    }
    TorvaneApi::IKeyBinding* KeyBindingGet(int code) override { ThrowNoBinding(code); }
    bool KeyBindingRemove(int code) override { return bindings.erase(code) > 0; }
    void SetHandler(Core::ISimpleCallback*) override {}
    void RemoveHandler() override {}

private:
    std::map<int, CKeyListener*>& bindings;
};

/// The keyboard manager "Keyboard": key code -> the listener it runs.
class CKeyboardManager : public TorvaneApi::IKeyboardControlManager
{
public:
    TorvaneApi::IKeyActionListener* KeyActionListenerAdd() override { return &listener; }
    TorvaneApi::IKeyActionListener* KeyActionListenerGet(int code) override
    {
        auto found = bindings.find(code);
        if (found == bindings.end())
            ThrowNoBinding(code);
        return found->second;
    }
    void KeyActionListenerRemove(int code) override { bindings.erase(code); }
    void Disable() override {}
    void Enable() override {}
    bool IsKeyDown(int) override { return false; }

    /// Binds Escape (key 1) to the listener, as the game manager does first.
    void BindEscape() { listener.KeyBindingAdd(1); }
    /// The key codes bound.
    std::set<int> Codes() const
    {
        std::set<int> codes;
        for (const auto& binding : bindings)
            codes.insert(binding.first);
        return codes;
    }

    std::map<int, CKeyListener*> bindings;
    CKeyListener listener{bindings};
};

/// A mouse action listener recording the codes bound to it.
class CMouseListener : public TorvaneApi::IMouseActionListener
{
public:
    TorvaneApi::IMouseBinding* MouseBindingAdd(int code) override
    {
        codes.insert(code);
        return nullptr;
    }
    TorvaneApi::IMouseBinding* MouseBindingGet(int code) override { ThrowNoBinding(code); }
    bool MouseBindingRemove(int code) override { return codes.erase(code) > 0; }
    void SetHandler(Core::ISimpleCallback*) override {}
    void RemoveHandler() override {}

    std::set<int> codes;
};

/// The mouse manager "Mouse"; its listener of code 7 exists once `bound`.
class CMouseManager : public TorvaneApi::IMouseControlManager
{
public:
    TorvaneApi::IMouseActionListener* MouseActionListenerAdd() override { return &listener; }
    TorvaneApi::IMouseActionListener* MouseActionListenerGet(int code) override
    {
        if (!bound || code != 7)
            ThrowNoBinding(code);
        return &listener;
    }
    void MouseActionListenerRemove(int) override {}
    void Disable() override {}
    void Enable() override {}
    bool IsButtonDown(int) override { return false; }

    bool bound = true;
    CMouseListener listener;
};

/// The input interface with the two managers; counts its context entries.
class CInput : public TorvaneApi::IInputInterface
{
public:
    void EnterContext() override
    {
        context.Enter();
        ++entered;
    }
    void LeaveContext() override { context.Leave(); }
    Core::Os::CCriticalSection* GetContext() override { return &context; }
    TorvaneApi::IKeyboardControlManager* KeyboardControlManagerAdd(const std::string&) override { return nullptr; }
    bool KeyboardControlManagerRemove(const std::string&) override { return false; }
    TorvaneApi::IMouseControlManager* MouseControlManagerAdd(const std::string&) override { return nullptr; }
    bool MouseControlManagerRemove(const std::string&) override { return false; }
    TorvaneApi::IKeyboardControlManager* KeyboardControlManagerGet(const std::string& name) override
    {
        return name == "Keyboard" ? &keyboard : nullptr;
    }
    TorvaneApi::IMouseControlManager* MouseControlManagerGet(const std::string& name) override
    {
        return name == "Mouse" ? &mouse : nullptr;
    }
    bool GetMultiInput() override { return false; }
    std::uint16_t GetMiceCount() override { return 0; }
    std::uint16_t GetKeyboardsCount() override { return 0; }
    void SetMiceMapping(const std::int16_t*) override {}
    void SetKeyboardMapping(const std::int16_t*) override {}
    MiceMapping GetMiceMapping() override { return MiceMapping(); }
    KeyboardMapping GetKeyboardMapping() override { return KeyboardMapping(); }
    std::string GetMouseName(std::int16_t) override { return std::string(); }
    std::string GetKeyboardName(std::int16_t) override { return std::string(); }
    void SetKeyboardBuffered(bool) override {}
    void SetMouseBuffered(bool) override {}
    void SetJoystickBuffered(bool) override {}
    bool GetKeyboardBuffered() override { return false; }
    bool GetMouseBuffered() override { return false; }
    bool GetJoystickBuffered() override { return false; }

    CKeyboardManager keyboard;
    CMouseManager mouse;
    int entered = 0;

private:
    Core::Os::CCriticalSection context;
};

}

#endif
