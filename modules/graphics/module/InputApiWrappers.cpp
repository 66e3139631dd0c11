#include "graphics/module/InputApiWrappers.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/application/GraphicApplicationOwner.h"
#include "graphics/input/ControlGraphicListener.h"
#include "graphics/input/ControlMultipleInputListener.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <Core/Module.h>

#include <algorithm>
#include <memory>

namespace Prismane
{

const char* const INPUT_API_SOURCE = "InputApiInterface";

// ---- the two kinds ------------------------------------------------------------

const char* const SKeyKind::MANAGER_CLASS = "TorvaneApi::CKeyboardControlManager_";
const char* const SKeyKind::LISTENER_CLASS = "TorvaneApi::CKeyActionListener_";
const char* const SKeyKind::BINDING_CLASS = "TorvaneApi::CKeyBinding_";
const SInputErrorSite SKeyKind::MANAGER_ADD = {"TorvaneApi::CInputApiInterface::KeyboardControlManagerAdd", 174,
                                               "Unable to create keyboard control manager"};
const SInputErrorSite SKeyKind::LISTENER_ADD = {"TorvaneApi::CKeyboardControlManager_::KeyActionListenerAdd", 454,
                                                "Unable to add a key action listener"};
const SInputErrorSite SKeyKind::LISTENER_GET = {"TorvaneApi::CKeyboardControlManager_::KeyActionListenerGet", 473,
                                                "Unable to add a key action listener"};
const SInputErrorSite SKeyKind::LISTENER_REMOVE = {"TorvaneApi::CKeyboardControlManager_::KeyActionListenerRemove",
                                                   488, "Unable to delete an action listener"};
const SInputErrorSite SKeyKind::BINDING_ADD = {"TorvaneApi::CKeyActionListener_::KeyBindingAdd", 923,
                                               "Unable to add a key binding"};
const SInputErrorSite SKeyKind::BINDING_GET = {"TorvaneApi::CKeyActionListener_::KeyBindingGet", 941,
                                               "Unable to add a key binding"};

const char* const SMouseKind::MANAGER_CLASS = "TorvaneApi::CMouseControlManager_";
const char* const SMouseKind::LISTENER_CLASS = "TorvaneApi::CMouseActionListener_";
const char* const SMouseKind::BINDING_CLASS = "TorvaneApi::CMouseBinding_";
const SInputErrorSite SMouseKind::MANAGER_ADD = {"TorvaneApi::CInputApiInterface::MouseControlManagerAdd", 200,
                                                 "Unable to create mouse control manager"};
const SInputErrorSite SMouseKind::LISTENER_ADD = {"TorvaneApi::CMouseControlManager_::MouseActionListenerAdd", 657,
                                                  "Unable to add a mouse action listener"};
const SInputErrorSite SMouseKind::LISTENER_GET = {"TorvaneApi::CMouseControlManager_::MouseActionListenerGet", 704,
                                                  "Unable to add a mouse action listener"};
const SInputErrorSite SMouseKind::LISTENER_REMOVE = {
    "TorvaneApi::CMouseControlManager_::MouseActionListenerRemove", 747, "Unable to delete an action listener"};
const SInputErrorSite SMouseKind::BINDING_ADD = {"TorvaneApi::CMouseActionListener_::MouseBindingAdd", 1138,
                                                 "Unable to add a key binding"};
const SInputErrorSite SMouseKind::BINDING_GET = {"TorvaneApi::CMouseActionListener_::MouseBindingGet", 1184,
                                                 "Unable to add a key binding"};

// ---- shared helpers -------------------------------------------------------------

void ThrowInputError(const SInputErrorSite& site)
{
    Core::ThrowApiError(Core::E_INVALID_OPERATION, site.description, site.function, INPUT_API_SOURCE, site.line);
}

namespace
{

CGraphicListener* FindListener(Core::IModule* owner, const char* name)
{
    auto* graphics = dynamic_cast<IGraphicApplicationOwner*>(owner);
    CGraphicApplicationManager* application = graphics ? graphics->GetApplicationManager() : nullptr;
    return application ? application->GetListenersManager().GetInstance(name) : nullptr;
}

}

CControlGraphicListener* FindMainControlListener(Core::IModule* owner)
{
    return dynamic_cast<CControlGraphicListener*>(FindListener(owner, "MainControlListener"));
}

CControlMultipleInputListener* FindMultipleInputListener(Core::IModule* owner)
{
    return dynamic_cast<CControlMultipleInputListener*>(FindListener(owner, "MainControlMultipleInputListener"));
}

}

namespace TorvaneApi
{

// The module's own pieces these API objects are made of.
using Prismane::CControlGraphicListener;
using Prismane::FindMainControlListener;
using Prismane::LinkedWrapper;
using Prismane::RunOrThrow;
using Prismane::SInputErrorSite;
using Prismane::SKeyKind;
using Prismane::SMouseKind;
using Prismane::ThrowInputError;

namespace
{

/// Bindings are registered under one byte: a wider code counts by its low byte.
std::uint8_t CodeByte(int code)
{
    return std::uint8_t(code & 0xFF);
}

/// The manager's binding of code, or null.
template <class Kind>
typename Kind::Binding* BindingOf(const typename Kind::Manager& manager, int code)
{
    return dynamic_cast<typename Kind::Binding*>(manager.GetBinding(CodeByte(code)));
}

/// The binding of code; the site's failure when there is none.
template <class Kind>
typename Kind::Binding& ExistingBinding(const typename Kind::Manager& manager, int code, const SInputErrorSite& site)
{
    typename Kind::Binding* binding = BindingOf<Kind>(manager, code);
    if (binding == nullptr)
        ThrowInputError(site);
    return *binding;
}

}

// ---- control managers ---------------------------------------------------------------

template <class Kind>
CControlManagerWrapper<Kind>::~CControlManagerWrapper()
{
    // Each takes its wrapper along through the back-link.
    for (typename Kind::Listener* listener : unbound)
        delete listener;
}

template <class Kind>
void CControlManagerWrapper<Kind>::Adopted(typename Kind::Listener& listener)
{
    unbound.erase(std::remove(unbound.begin(), unbound.end(), &listener), unbound.end());
}

template <class Kind>
typename CControlManagerWrapper<Kind>::ListenerApi* CControlManagerWrapper<Kind>::AddListener()
{
    return RunOrThrow(Kind::LISTENER_ADD, [this] {
        // Shared, so that every binding the caller makes with it holds a
        // reference and the last one to go destroys it; until the first
        // binding this wrapper keeps it.
        std::unique_ptr<typename Kind::Listener> listener(new typename Kind::Listener(true));
        unbound.reserve(unbound.size() + 1);
        ListenerApi* api = LinkedWrapper<typename Kind::ListenerWrapper>(*listener, this->wrapped);
        unbound.push_back(listener.release());
        return api;
    });
}

template <class Kind>
typename CControlManagerWrapper<Kind>::ListenerApi* CControlManagerWrapper<Kind>::ListenerAt(int code)
{
    return RunOrThrow(Kind::LISTENER_GET, [this, code] {
        auto& binding = ExistingBinding<Kind>(this->wrapped, code, Kind::LISTENER_GET);
        auto* listener = dynamic_cast<typename Kind::Listener*>(binding.actionListener);
        if (listener == nullptr)
            ThrowInputError(Kind::LISTENER_GET);
        return LinkedWrapper<typename Kind::ListenerWrapper>(*listener, this->wrapped);
    });
}

template <class Kind>
void CControlManagerWrapper<Kind>::RemoveListenerAt(int code)
{
    RunOrThrow(Kind::LISTENER_REMOVE, [this, code] {
        auto& binding = ExistingBinding<Kind>(this->wrapped, code, Kind::LISTENER_REMOVE);
        // The binding stays in its place with its handler but acts no more;
        // the listener goes when no other binding holds it.
        binding.ReleaseActionListener();
        binding.repeat = false;
        binding.interval = 0;
        binding.code = 9;
    });
}

bool CKeyboardControlManager_::IsKeyDown(int keyCode)
{
    // Looked up on every call: the listener goes with its application, and
    // a kept pointer would outlive it.
    CControlGraphicListener* listener = FindMainControlListener(wrapped.GetOwner());
    OIS::Keyboard* keyboard = listener ? listener->GetKeyboard() : nullptr;
    return keyboard != nullptr && keyboard->isKeyDown(OIS::KeyCode(CodeByte(keyCode)));
}

bool CMouseControlManager_::IsButtonDown(int button)
{
    CControlGraphicListener* listener = FindMainControlListener(wrapped.GetOwner());
    OIS::Mouse* mouse = listener ? listener->GetMouse() : nullptr;
    if (mouse == nullptr || button < 0 || button >= 32)
        return false;
    return (mouse->getMouseState().buttons & (1 << button)) != 0;
}

template class CControlManagerWrapper<SKeyKind>;
template class CControlManagerWrapper<SMouseKind>;

// ---- action listeners ---------------------------------------------------------------

template <class Kind>
typename CActionListenerWrapper<Kind>::BindingApi* CActionListenerWrapper<Kind>::AddBindingAt(int code)
{
    return RunOrThrow(Kind::BINDING_ADD, [this, code]() -> BindingApi* {
        if (typename Kind::Binding* existing = BindingOf<Kind>(manager, code))
            return LinkedWrapper<typename Kind::BindingWrapper>(*existing);
        typename Kind::Listener& listener = this->wrapped;
        // An unshared listener belongs to its one binding: a second holder
        // would destroy it under the first. A code outside the table would
        // be refused by the manager.
        if (!listener.IsShared() || CodeByte(code) >= manager.GetTableSize())
            ThrowInputError(Kind::BINDING_ADD);
        auto* binding = new typename Kind::Binding(&listener, Kind::BINDINGS_REPEAT, 0, CodeByte(code));
        if (!manager.AddBinding(binding))
        {
            // Destroying the refused binding must not take the listener (and
            // this wrapper) with it: hold it for the time of the deletion.
            listener.AddReference();
            delete binding;
            listener.RemoveReference();
            ThrowInputError(Kind::BINDING_ADD);
        }
        if (auto* maker = dynamic_cast<CControlManagerWrapper<Kind>*>(manager.GetInterface()))
            maker->Adopted(listener);
        return LinkedWrapper<typename Kind::BindingWrapper>(*binding);
    });
}

template <class Kind>
typename CActionListenerWrapper<Kind>::BindingApi* CActionListenerWrapper<Kind>::BindingAt(int code)
{
    return RunOrThrow(Kind::BINDING_GET, [this, code] {
        return LinkedWrapper<typename Kind::BindingWrapper>(ExistingBinding<Kind>(manager, code, Kind::BINDING_GET));
    });
}

template <class Kind>
bool CActionListenerWrapper<Kind>::RemoveBindingAt(int code)
{
    // Nothing of this wrapper is touched afterwards: the binding may have
    // held the listener's last reference.
    return manager.RemoveBinding(CodeByte(code));
}

template class CActionListenerWrapper<SKeyKind>;
template class CActionListenerWrapper<SMouseKind>;

// ---- bindings -------------------------------------------------------------------

void CKeyBinding_::SetRepeat(bool repeat, unsigned int interval)
{
    wrapped.repeat = repeat;
    wrapped.interval = interval;
}

template class CBindingWrapper<SKeyKind>;
template class CBindingWrapper<SMouseKind>;

}
