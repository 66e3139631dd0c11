#ifndef PRISMANE_INPUTAPIWRAPPERS_H
#define PRISMANE_INPUTAPIWRAPPERS_H

// The API objects of the control managers, action listeners and bindings.
// Each wrapper is made on demand, the first time the API hands its object
// out, and stays linked to it through the object's back-link; the object's
// destructor releases the link and the wrapper deletes itself then, so no
// wrapper outlives its object. The API itself never deletes a wrapper.
//
// Keyboard and mouse wrappers differ only in their types and failure texts:
// the logic lives once in the templates below, each kind is a table of
// those differences (SKeyKind, SMouseKind), and the named classes only give
// the templates' operations their published names.

#include "graphics/input/ControlActionListener.h"
#include "graphics/input/ControlBinding.h"
#include "graphics/input/KeyboardControlManager.h"
#include "graphics/input/MouseControlManager.h"

#include <TorvaneApi/Input.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Core
{
class IModule;
}

namespace TorvaneApi
{
class CKeyboardControlManager_;
class CMouseControlManager_;
class CKeyActionListener_;
class CMouseActionListener_;
class CKeyBinding_;
class CMouseBinding_;
}

namespace Prismane
{

class CControlGraphicListener;
class CControlMultipleInputListener;

/// The source file every failure of the input API names.
extern const char* const INPUT_API_SOURCE;

/// Where a failing input operation reports from: the published function
/// name, its line and its description.
struct SInputErrorSite
{
    const char* function;
    int line;
    const char* description;
};

/// Throws the E_INVALID_OPERATION failure of site.
[[noreturn]] void ThrowInputError(const SInputErrorSite& site);

/// Runs work; any failure inside it becomes site's E_INVALID_OPERATION failure, so that
/// callers in other modules meet one documented exception per operation.
template <class Work>
auto RunOrThrow(const SInputErrorSite& site, Work work) -> decltype(work())
{
    try
    {
        return work();
    }
    catch (...)
    {
        ThrowInputError(site);
    }
}

/// The API object linked to object, when it is of type Api; else a new
/// Wrapper(object, extra...) now linked to it. The one way wrappers are made.
template <class Wrapper, class Object, class... Extra>
typename Wrapper::Api* LinkedWrapper(Object& object, Extra&... extra)
{
    if (auto* linked = dynamic_cast<typename Wrapper::Api*>(object.GetInterface()))
        return linked;
    Wrapper* wrapper = new Wrapper(object, extra...);
    object.SetInterface(wrapper);
    return wrapper;
}

/// The camera-control listener registered as "MainControlListener" in the
/// application of the graphics module owner; null when there is none (no
/// graphics module, no application yet, or multiple input).
CControlGraphicListener* FindMainControlListener(Core::IModule* owner);
/// The listener registered as "MainControlMultipleInputListener"; null when
/// there is none (multiple input off).
CControlMultipleInputListener* FindMultipleInputListener(Core::IModule* owner);

/// The keyboard kind: its engine types, API types, wrappers and texts.
struct SKeyKind
{
    typedef CKeyboardControlManager Manager;
    typedef CKeyActionListener Listener;
    typedef CKeyBinding Binding;
    typedef TorvaneApi::CKeyboardControlManager_ ManagerWrapper;
    typedef TorvaneApi::CKeyActionListener_ ListenerWrapper;
    typedef TorvaneApi::CKeyBinding_ BindingWrapper;
    typedef TorvaneApi::IKeyboardControlManager ManagerApi;
    typedef TorvaneApi::IKeyActionListener ListenerApi;
    typedef TorvaneApi::IKeyBinding BindingApi;
    /// Key bindings made through the API act on every event.
    static const bool BINDINGS_REPEAT = false;
    static const char* const MANAGER_CLASS;
    static const char* const LISTENER_CLASS;
    static const char* const BINDING_CLASS;
    static const SInputErrorSite MANAGER_ADD;
    static const SInputErrorSite LISTENER_ADD;
    static const SInputErrorSite LISTENER_GET;
    static const SInputErrorSite LISTENER_REMOVE;
    static const SInputErrorSite BINDING_ADD;
    static const SInputErrorSite BINDING_GET;
};

/// The mouse kind.
struct SMouseKind
{
    typedef CMouseControlManager Manager;
    typedef CMouseActionListener Listener;
    typedef CMouseBinding Binding;
    typedef TorvaneApi::CMouseControlManager_ ManagerWrapper;
    typedef TorvaneApi::CMouseActionListener_ ListenerWrapper;
    typedef TorvaneApi::CMouseBinding_ BindingWrapper;
    typedef TorvaneApi::IMouseControlManager ManagerApi;
    typedef TorvaneApi::IMouseActionListener ListenerApi;
    typedef TorvaneApi::IMouseBinding BindingApi;
    /// Mouse bindings made through the API repeat: they act only through a
    /// handler installed on the binding, or through ExecuteRepeating.
    static const bool BINDINGS_REPEAT = true;
    static const char* const MANAGER_CLASS;
    static const char* const LISTENER_CLASS;
    static const char* const BINDING_CLASS;
    static const SInputErrorSite MANAGER_ADD;
    static const SInputErrorSite LISTENER_ADD;
    static const SInputErrorSite LISTENER_GET;
    static const SInputErrorSite LISTENER_REMOVE;
    static const SInputErrorSite BINDING_ADD;
    static const SInputErrorSite BINDING_GET;
};

}

namespace TorvaneApi
{

/// What every input wrapper shares: the wrapped object, the names its
/// property failures carry, and deletion when the object releases it.
template <class ApiType, class Object>
class CInputWrapper : public ApiType
{
public:
    /// The interface LinkedWrapper looks for behind a back-link.
    typedef ApiType Api;

    CInputWrapper(Object& object, const char* theClassName) : wrapped(object), className(theClassName) {}
    CInputWrapper(const CInputWrapper&) = delete;
    CInputWrapper& operator=(const CInputWrapper&) = delete;

    /// The wrapped object is going (it already emptied its link): the
    /// wrapper goes with it.
    void ReleaseApiObject() override { delete this; }

protected:
    const char* PropertyOwnerClass() const override { return className; }
    const char* PropertySourceFile() const override { return Prismane::INPUT_API_SOURCE; }

    Object& wrapped;
    const char* const className;
};

/// A control manager's wrapper, for either kind.
template <class Kind>
class CControlManagerWrapper
    : public CInputWrapper<typename Kind::ManagerApi, typename Kind::Manager>
{
    typedef CInputWrapper<typename Kind::ManagerApi, typename Kind::Manager> Base;

public:
    typedef typename Kind::ListenerApi ListenerApi;

    explicit CControlManagerWrapper(typename Kind::Manager& manager) : Base(manager, Kind::MANAGER_CLASS)
    {
    }
    /// The manager is going: the listeners added through it and never bound
    /// go too (nothing else would ever destroy them).
    ~CControlManagerWrapper() override;

    /// A listener added through this wrapper now has a binding, which owns it.
    void Adopted(typename Kind::Listener& listener);

    // The interface's operations (documented there).
    void Disable() override { this->wrapped.Disable(); }
    void Enable() override { this->wrapped.Enable(); }

protected:
    /// A new shared action listener with its wrapper; bound to nothing yet.
    ListenerApi* AddListener();
    /// The wrapper of the action listener of the binding of code.
    ListenerApi* ListenerAt(int code);
    /// The binding of code lets go of its action listener and becomes code 9.
    void RemoveListenerAt(int code);

private:
    /// Listeners added through this wrapper that no binding holds yet.
    std::vector<typename Kind::Listener*> unbound;
};

/// An action listener's wrapper, for either kind: the listener and the
/// manager whose bindings it serves.
template <class Kind>
class CActionListenerWrapper
    : public CInputWrapper<typename Kind::ListenerApi, typename Kind::Listener>
{
    typedef CInputWrapper<typename Kind::ListenerApi, typename Kind::Listener> Base;

public:
    typedef typename Kind::BindingApi BindingApi;

    CActionListenerWrapper(typename Kind::Listener& listener, typename Kind::Manager& theManager)
        : Base(listener, Kind::LISTENER_CLASS), manager(theManager)
    {
    }

    // The interface's operations (documented there).
    void SetHandler(Core::ISimpleCallback* handler) override { this->wrapped.SetExternalHandler(handler); }
    void RemoveHandler() override { this->wrapped.SetExternalHandler(nullptr); }

protected:
    /// The manager's binding of code, or a new one running this listener.
    BindingApi* AddBindingAt(int code);
    /// The wrapper of the manager's binding of code.
    BindingApi* BindingAt(int code);
    /// Destroys the manager's binding of code (which may take this listener
    /// and this wrapper with it); false when there is none.
    bool RemoveBindingAt(int code);

    typename Kind::Manager& manager;
};

/// A binding's wrapper, for either kind.
template <class Kind>
class CBindingWrapper
    : public CInputWrapper<typename Kind::BindingApi, typename Kind::Binding>
{
    typedef CInputWrapper<typename Kind::BindingApi, typename Kind::Binding> Base;

public:
    explicit CBindingWrapper(typename Kind::Binding& binding) : Base(binding, Kind::BINDING_CLASS)
    {
    }

    // The interface's operations (documented there).
    void SetHandler(Core::ISimpleCallback* handler) override { this->wrapped.externalHandler = handler; }
    void RemoveHandler() override { this->wrapped.externalHandler = nullptr; }
};

// The templates' operations are defined and instantiated for both kinds in
// the source file.
extern template class CControlManagerWrapper<Prismane::SKeyKind>;
extern template class CControlManagerWrapper<Prismane::SMouseKind>;
extern template class CActionListenerWrapper<Prismane::SKeyKind>;
extern template class CActionListenerWrapper<Prismane::SMouseKind>;
extern template class CBindingWrapper<Prismane::SKeyKind>;
extern template class CBindingWrapper<Prismane::SMouseKind>;

/// The API object of a keyboard control manager.
class CKeyboardControlManager_ final : public CControlManagerWrapper<Prismane::SKeyKind>
{
public:
    using CControlManagerWrapper::CControlManagerWrapper;

    // The interface's operations (documented there).
    IKeyActionListener* KeyActionListenerAdd() override { return AddListener(); }
    IKeyActionListener* KeyActionListenerGet(int code) override { return ListenerAt(code); }
    void KeyActionListenerRemove(int code) override { RemoveListenerAt(code); }
    bool IsKeyDown(int keyCode) override;
};

/// The API object of a mouse control manager.
class CMouseControlManager_ final : public CControlManagerWrapper<Prismane::SMouseKind>
{
public:
    using CControlManagerWrapper::CControlManagerWrapper;

    // The interface's operations (documented there).
    IMouseActionListener* MouseActionListenerAdd() override { return AddListener(); }
    IMouseActionListener* MouseActionListenerGet(int code) override { return ListenerAt(code); }
    void MouseActionListenerRemove(int code) override { RemoveListenerAt(code); }
    bool IsButtonDown(int button) override;
};

/// The API object of a key action listener.
class CKeyActionListener_ final : public CActionListenerWrapper<Prismane::SKeyKind>
{
public:
    using CActionListenerWrapper::CActionListenerWrapper;

    // The interface's operations (documented there).
    IKeyBinding* KeyBindingAdd(int code) override { return AddBindingAt(code); }
    IKeyBinding* KeyBindingGet(int code) override { return BindingAt(code); }
    bool KeyBindingRemove(int code) override { return RemoveBindingAt(code); }
};

/// The API object of a mouse action listener.
class CMouseActionListener_ final : public CActionListenerWrapper<Prismane::SMouseKind>
{
public:
    using CActionListenerWrapper::CActionListenerWrapper;

    // The interface's operations (documented there).
    IMouseBinding* MouseBindingAdd(int code) override { return AddBindingAt(code); }
    IMouseBinding* MouseBindingGet(int code) override { return BindingAt(code); }
    bool MouseBindingRemove(int code) override { return RemoveBindingAt(code); }
};

/// The API object of a key binding: its handler, repeat and counter.
class CKeyBinding_ final : public CBindingWrapper<Prismane::SKeyKind>
{
public:
    using CBindingWrapper::CBindingWrapper;

    // The interface's operations (documented there).
    void SetRepeat(bool repeat, unsigned int interval) override;
    bool GetRepeat() override { return wrapped.repeat; }
    unsigned int GetCounter() override { return wrapped.counter; }
    unsigned int GetInterval() override { return wrapped.interval; }
    void AddToCounter(unsigned int amount) override { wrapped.counter += amount; }
    void ResetCounter() override { wrapped.counter = 0; }
    void ExpireCounter() override { wrapped.counter = wrapped.interval + 1; }
};

/// The API object of a mouse binding: its handler.
class CMouseBinding_ final : public CBindingWrapper<Prismane::SMouseKind>
{
public:
    using CBindingWrapper::CBindingWrapper;
};

}

#endif
