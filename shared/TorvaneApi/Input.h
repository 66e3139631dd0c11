#ifndef TORVANEAPI_INPUT_H
#define TORVANEAPI_INPUT_H

// The input API object, the control managers, action listeners and bindings
// it hands out, and the input records handlers receive. The graphics module
// implements these; other modules (logic, database, game) call them.

#include <Core/Base.h>

#include <array>
#include <cstdint>
#include <string>

namespace Core
{
class ISimpleCallback;
namespace Os
{
class CCriticalSection;
}
}

namespace TorvaneApi
{

/// One key, mouse or joystick event as a handler sees it.
class IControlExecutionInfo
{
public:
    virtual ~IControlExecutionInfo() {}
    /// 0 released, 1 held (polled or raw), 2 pressed.
    virtual int GetState() = 0;
    /// Modifier bits: 1 Ctrl, 2 Shift, 4 Alt.
    virtual unsigned int GetModifiers() = 0;
    /// The key code byte of a key event, or the IMouseControlStructure of a mouse event.
    virtual void* GetData() = 0;
    /// The tick count at the event, in milliseconds.
    virtual unsigned int GetTime() = 0;
};

/// The mouse part of a mouse event.
class IMouseControlStructure
{
public:
    virtual ~IMouseControlStructure() {}
    /// The mouse code: 1 left, 2 right, 5 middle button, 7 movement.
    virtual int GetType() = 0;
    /// Three floats: x, y and wheel.
    virtual float* GetValues() = 0;
};

class IKeyboardControlManager;
class IMouseControlManager;
class IKeyActionListener;
class IMouseActionListener;
class IKeyBinding;
class IMouseBinding;

/// The input API object ("GraphicModule", version 1.001): control managers
/// by name, and the state of the input listeners. No operation locks: callers
/// on other threads bracket their calls with EnterContext / LeaveContext.
class IInputInterface : public Core::CBase
{
public:
    /// The most mice and keyboards the multiple-input listener tells apart.
    static const int MAX_MICE = 8;
    static const int MAX_KEYBOARDS = 4;
    /// A device mapping: entry i is the manager position serving device i.
    /// Handed out by value, so it stays valid whatever happens to the listener.
    typedef std::array<std::int16_t, MAX_MICE> MiceMapping;
    typedef std::array<std::int16_t, MAX_KEYBOARDS> KeyboardMapping;

    /// Enters the render critical section.
    virtual void EnterContext() = 0;
    /// Leaves it.
    virtual void LeaveContext() = 0;
    /// The render critical section.
    virtual Core::Os::CCriticalSection* GetContext() = 0;
    /// A new keyboard control manager registered under name; E_INVALID_OPERATION when the
    /// name is taken.
    virtual IKeyboardControlManager* KeyboardControlManagerAdd(const std::string& name) = 0;
    /// Destroys the manager of that name; false when there is none.
    virtual bool KeyboardControlManagerRemove(const std::string& name) = 0;
    /// A new mouse control manager registered under name; E_INVALID_OPERATION when the
    /// name is taken.
    virtual IMouseControlManager* MouseControlManagerAdd(const std::string& name) = 0;
    /// Destroys the manager of that name; false when there is none.
    virtual bool MouseControlManagerRemove(const std::string& name) = 0;
    /// The keyboard manager of that name; null when there is none or the
    /// name belongs to a mouse manager.
    virtual IKeyboardControlManager* KeyboardControlManagerGet(const std::string& name) = 0;
    /// The mouse manager of that name; null when there is none or the name
    /// belongs to a keyboard manager.
    virtual IMouseControlManager* MouseControlManagerGet(const std::string& name) = 0;
    /// Whether several mice and keyboards are read apart.
    virtual bool GetMultiInput() = 0;
    /// The mice the multiple-input listener found; 0 without that listener.
    virtual std::uint16_t GetMiceCount() = 0;
    /// The keyboards it found; 0 without that listener.
    virtual std::uint16_t GetKeyboardsCount() = 0;
    /// Copies GetMiceCount entries of mapping (null: nothing) into the
    /// listener's mouse mapping; entries naming no position are refused.
    virtual void SetMiceMapping(const std::int16_t* mapping) = 0;
    /// Copies GetKeyboardsCount entries into the keyboard mapping.
    virtual void SetKeyboardMapping(const std::int16_t* mapping) = 0;
    /// The mouse mapping; all 0 without the listener.
    virtual MiceMapping GetMiceMapping() = 0;
    /// The keyboard mapping; all 0 without the listener.
    virtual KeyboardMapping GetKeyboardMapping() = 0;
    /// The device name of mouse index; empty out of range or without the listener.
    virtual std::string GetMouseName(std::int16_t index) = 0;
    /// The device name of keyboard index; likewise.
    virtual std::string GetKeyboardName(std::int16_t index) = 0;
    /// Switches the main input listener's keyboard between buffered and
    /// polled; nothing without that listener.
    virtual void SetKeyboardBuffered(bool buffered) = 0;
    /// The same for its mouse.
    virtual void SetMouseBuffered(bool buffered) = 0;
    /// The same for its joystick, when there is one.
    virtual void SetJoystickBuffered(bool buffered) = 0;
    /// Whether the main input listener's OIS keyboard is buffered; false
    /// without the listener or the device.
    virtual bool GetKeyboardBuffered() = 0;
    /// The same for its mouse.
    virtual bool GetMouseBuffered() = 0;
    /// The same for its joystick.
    virtual bool GetJoystickBuffered() = 0;
};

/// The key bindings of one keyboard. Codes are taken as their low byte.
class IKeyboardControlManager : public Core::CBase
{
public:
    /// A new shared key action listener of this manager, bound to no key yet
    /// (one never bound goes with the manager).
    virtual IKeyActionListener* KeyActionListenerAdd() = 0;
    /// The action listener of the binding of code; E_INVALID_OPERATION when none.
    virtual IKeyActionListener* KeyActionListenerGet(int code) = 0;
    /// The binding of code lets go of its action listener (it acts no more
    /// but keeps its handler); E_INVALID_OPERATION when there is no binding.
    virtual void KeyActionListenerRemove(int code) = 0;
    /// A disabled manager runs no action.
    virtual void Disable() = 0;
    /// Lets the manager run actions again.
    virtual void Enable() = 0;
    /// Whether the OIS key is down on the main input listener's keyboard;
    /// false without one.
    virtual bool IsKeyDown(int keyCode) = 0;
};

/// The mouse bindings of one mouse. Codes are taken as their low byte.
class IMouseControlManager : public Core::CBase
{
public:
    /// A new shared mouse action listener of this manager, bound to nothing
    /// yet (one never bound goes with the manager).
    virtual IMouseActionListener* MouseActionListenerAdd() = 0;
    /// The action listener of the binding of code; E_INVALID_OPERATION when none.
    virtual IMouseActionListener* MouseActionListenerGet(int code) = 0;
    /// The binding of code lets go of its action listener; E_INVALID_OPERATION when none.
    virtual void MouseActionListenerRemove(int code) = 0;
    /// A disabled manager runs no action.
    virtual void Disable() = 0;
    /// Lets the manager run actions again.
    virtual void Enable() = 0;
    /// Whether the OIS mouse button (0 left, 1 right, 2 middle...) is held
    /// on the main input listener's mouse; false without one.
    virtual bool IsButtonDown(int button) = 0;
};

/// A key action listener: the action one or more key bindings run. Codes
/// are taken as their low byte.
class IKeyActionListener : public Core::CBase
{
public:
    /// The binding of code in this listener's manager; a new one running
    /// this listener when the code has none. Code 7 on failure.
    virtual IKeyBinding* KeyBindingAdd(int code) = 0;
    /// The binding of code in this listener's manager; E_INVALID_OPERATION when none.
    virtual IKeyBinding* KeyBindingGet(int code) = 0;
    /// Destroys the manager's binding of code; false when there is none.
    virtual bool KeyBindingRemove(int code) = 0;
    /// Installs the handler that receives the events of every binding
    /// running this listener (not owned).
    virtual void SetHandler(Core::ISimpleCallback* handler) = 0;
    /// Takes the handler away; the listener's own action runs again.
    virtual void RemoveHandler() = 0;
};

/// A mouse action listener: the action one or more mouse bindings run.
/// Codes are taken as their low byte (mouse codes are 0-9).
class IMouseActionListener : public Core::CBase
{
public:
    /// The binding of code in this listener's manager; a new (repeating)
    /// one running this listener when the code has none. Code 7 on failure.
    virtual IMouseBinding* MouseBindingAdd(int code) = 0;
    /// The binding of code in this listener's manager; E_INVALID_OPERATION when none.
    virtual IMouseBinding* MouseBindingGet(int code) = 0;
    /// Destroys the manager's binding of code; false when there is none.
    virtual bool MouseBindingRemove(int code) = 0;
    /// Installs the handler of every binding running this listener (not owned).
    virtual void SetHandler(Core::ISimpleCallback* handler) = 0;
    /// Takes the handler away.
    virtual void RemoveHandler() = 0;
};

/// A key binding: one key code of a keyboard control manager tied to an
/// action listener. A handler installed here replaces the listener's action
/// for this key.
class IKeyBinding : public Core::CBase
{
public:
    /// Installs the handler that receives this key's events (not owned; it
    /// is called with the IControlExecutionInfo of the event).
    virtual void SetHandler(Core::ISimpleCallback* handler) = 0;
    /// Takes the handler away; the action listener acts again.
    virtual void RemoveHandler() = 0;
    /// Makes the binding repeat every interval milliseconds, or not.
    virtual void SetRepeat(bool repeat, unsigned int interval) = 0;
    /// Whether the binding repeats.
    virtual bool GetRepeat() = 0;
    /// Milliseconds counted since the last repeat.
    virtual unsigned int GetCounter() = 0;
    /// Milliseconds between two repeats.
    virtual unsigned int GetInterval() = 0;
    /// Adds amount milliseconds to the counter.
    virtual void AddToCounter(unsigned int amount) = 0;
    /// Restarts the counter at 0.
    virtual void ResetCounter() = 0;
    /// Sets the counter past the interval (interval + 1): the binding is due.
    virtual void ExpireCounter() = 0;
};

/// A mouse binding: one mouse code of a mouse control manager tied to an
/// action listener.
class IMouseBinding : public Core::CBase
{
public:
    /// Installs the handler that receives this code's events (not owned).
    virtual void SetHandler(Core::ISimpleCallback* handler) = 0;
    /// Takes the handler away.
    virtual void RemoveHandler() = 0;
};

}

#endif
