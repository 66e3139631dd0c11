#ifndef PRISMANE_CONTROLBINDING_H
#define PRISMANE_CONTROLBINDING_H

// A binding ties one key or mouse code of a control manager to an action
// listener, and may carry a handler of another module that replaces the
// listener's action.

#include <TorvaneApi/TorvaneAPIInterface.h>

#include <cstdint>

namespace Core
{
class ISimpleCallback;
}

namespace Prismane
{

class CControlActionListener;

class CControlBinding : public CTorvaneAPIInterface
{
public:
    /// Takes the listener: a shared one gains a reference, an unshared one
    /// belongs to this binding. The counter starts expired (interval + 1).
    CControlBinding(CControlActionListener* theActionListener, bool theRepeat, std::uint32_t theInterval,
                    std::uint8_t theCode);
    /// Releases the API back-link, then lets go of the action listener.
    virtual ~CControlBinding();

    CControlBinding(const CControlBinding&) = delete;
    CControlBinding& operator=(const CControlBinding&) = delete;

    /// Lets go of the action listener (the last holder of a shared one, or
    /// the owner of an unshared one, destroys it); the binding acts no more.
    void ReleaseActionListener();

    /// The code the binding is registered under in its manager.
    std::uint8_t code;
    /// The handler another module installed (not owned); null for none.
    Core::ISimpleCallback* externalHandler;
    /// The action; null once removed.
    CControlActionListener* actionListener;
    /// A repeating binding acts only through ExecuteRepeating or its handler.
    bool repeat;
    /// Milliseconds between two repeats.
    std::uint32_t interval;
    /// Milliseconds since the last repeat.
    std::uint32_t counter;
};

/// A binding of a key code (OIS key code, or Windows virtual-key code for
/// raw-input keyboards).
class CKeyBinding : public CControlBinding
{
public:
    CKeyBinding(CControlActionListener* theActionListener, bool theRepeat, std::uint32_t theInterval,
                std::uint8_t theCode)
        : CControlBinding(theActionListener, theRepeat, theInterval, theCode)
    {
    }
};

/// A binding of a mouse code (MOUSE_CONTROL_CODE).
class CMouseBinding : public CControlBinding
{
public:
    CMouseBinding(CControlActionListener* theActionListener, bool theRepeat, std::uint32_t theInterval,
                  std::uint8_t theCode)
        : CControlBinding(theActionListener, theRepeat, theInterval, theCode)
    {
    }
};

}

#endif
