#ifndef PRISMANE_INPUTAPIINTERFACE_H
#define PRISMANE_INPUTAPIINTERFACE_H

// The graphics module's input API object (interface version 1.001): other
// modules add and find control managers through it, install their handlers
// on the managers' listeners and bindings, and read and steer the input
// listeners. No operation locks by itself: callers on other threads bracket
// their calls with EnterContext / LeaveContext, the render critical section
// the graphics thread holds while it renders and dispatches input.

#include <Core/Interface.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/Input.h>

#include "graphics/bridge/SwitchableSection.h"

#include <string>

namespace Prismane
{
class CControlManager;
}

namespace TorvaneApi
{

class CInputApiInterface : public Core::CInterface, public IInputInterface
{
public:
    /// The registry of the module's control managers and the render critical
    /// section; a null section makes the object use one of its own.
    CInputApiInterface(Prismane::CControlManager* theRegistry, Core::Os::CCriticalSection* theContext);
    CInputApiInterface(const CInputApiInterface&) = delete;
    CInputApiInterface& operator=(const CInputApiInterface&) = delete;
    /// Stops entering the render section, which goes with the graphics
    /// thread: from then on the context is a section of the object's own.
    /// The calling thread must not be inside the context.
    void Detach();

    // The interface's operations (documented there).
    void EnterContext() override;
    void LeaveContext() override;
    Core::Os::CCriticalSection* GetContext() override { return context.Current(); }

    IKeyboardControlManager* KeyboardControlManagerAdd(const std::string& name) override;
    bool KeyboardControlManagerRemove(const std::string& name) override;
    IMouseControlManager* MouseControlManagerAdd(const std::string& name) override;
    bool MouseControlManagerRemove(const std::string& name) override;
    IKeyboardControlManager* KeyboardControlManagerGet(const std::string& name) override;
    IMouseControlManager* MouseControlManagerGet(const std::string& name) override;
    bool GetMultiInput() override;

    std::uint16_t GetMiceCount() override;
    std::uint16_t GetKeyboardsCount() override;
    void SetMiceMapping(const std::int16_t* mapping) override;
    void SetKeyboardMapping(const std::int16_t* mapping) override;
    MiceMapping GetMiceMapping() override;
    KeyboardMapping GetKeyboardMapping() override;
    std::string GetMouseName(std::int16_t index) override;
    std::string GetKeyboardName(std::int16_t index) override;

    void SetKeyboardBuffered(bool buffered) override;
    void SetMouseBuffered(bool buffered) override;
    void SetJoystickBuffered(bool buffered) override;
    bool GetKeyboardBuffered() override;
    bool GetMouseBuffered() override;
    bool GetJoystickBuffered() override;

protected:
    const char* PropertyOwnerClass() const override;
    const char* PropertySourceFile() const override;

private:
    /// Makes, initialises and registers a manager of the kind named name and
    /// hands out its wrapper; the kind's E_INVALID_OPERATION failure when the registry
    /// refuses it (the manager is then destroyed).
    template <class Kind>
    typename Kind::ManagerApi* AddManager(const std::string& name);
    /// The wrapper of the registered manager of that name; null when there is
    /// none or it is of the other kind.
    template <class Kind>
    typename Kind::ManagerApi* GetManager(const std::string& name);

    Prismane::CControlManager* registry;
    /// The render section until Detach, the object's own after it.
    Prismane::CSwitchableSection context;
};

}

#endif
