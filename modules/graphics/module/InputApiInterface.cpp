/*
 * Answers the input API from two places: the registry, where control managers are added, found and
 * removed by name, and the application's input listeners, which report and steer the devices.
 * Managers leave here as wrappers linked to them, made on first use and reused afterwards. The
 * device calls keep no listener pointer; each call looks its listener up again through the
 * registry's owner module, so a listener that has gone is simply not found. The only state held is
 * the registry pointer and the switchable context.
 */
#include "graphics/module/InputApiInterface.h"

#include "graphics/module/InputApiWrappers.h"

#include "graphics/input/ControlGraphicListener.h"
#include "graphics/input/ControlManager.h"
#include "graphics/input/ControlMultipleInputListener.h"

#include <algorithm>
#include <memory>

namespace TorvaneApi
{

// The module's own pieces these API objects are made of.
using Prismane::CControlGraphicListener;
using Prismane::CControlManager;
using Prismane::CControlMultipleInputListener;
using Prismane::FindMainControlListener;
using Prismane::FindMultipleInputListener;
using Prismane::INPUT_API_SOURCE;
using Prismane::LinkedWrapper;
using Prismane::RunOrThrow;
using Prismane::SKeyKind;
using Prismane::SMouseKind;
using Prismane::ThrowInputError;

namespace
{

/// Copies a listener's mapping into the API's fixed array.
template <class Out, class In>
Out CopyMapping(const In& mapping)
{
    // Value-initialised, so entries the listener's mapping does not reach stay zero: with 8 slots
    // and a mapping of 5, five are copied and the last three are 0. A longer mapping is cut to the
    // array's size.
    Out copy{};
    std::copy_n(mapping.begin(), std::min(copy.size(), mapping.size()), copy.begin());
    return copy;
}

/// The OIS device's buffered mode; false without the device.
bool IsBuffered(const OIS::Object* device)
{
    return device != nullptr && device->buffered();
}

}

// The registry is borrowed, not owned: it is used without a null check and must outlive this
// object.
CInputApiInterface::CInputApiInterface(CControlManager* theRegistry, Core::Os::CCriticalSection* theContext)
    : registry(theRegistry), context(theContext)
{
}

void CInputApiInterface::EnterContext()
{
    context.Enter();
}

void CInputApiInterface::LeaveContext()
{
    context.Leave();
}

void CInputApiInterface::Detach()
{
    // The switch needs no extra work here, hence the empty callable. A pointer taken from
    // GetContext earlier still names the render section, so callers must fetch it again.
    context.SwitchToOwn([] {});
}

template <class Kind>
typename Kind::ManagerApi* CInputApiInterface::AddManager(const std::string& name)
{
    // Whatever throws inside, be it the constructor, Initialize or the wrapper, reaches the caller
    // as the one MANAGER_ADD failure.
    return RunOrThrow(Kind::MANAGER_ADD, [this, &name] {
        std::unique_ptr<typename Kind::Manager> manager(
            new typename Kind::Manager(name, registry->GetOwnerModule()));
        // Done before registering, so the registry is not given a manager whose initialisation
        // failed; a throw here destroys it through the holder.
        manager->Initialize();
        // The holder still owns the manager during this call. On success release() gives it up
        // before the wrapper is made, so a failing wrapper cannot destroy a manager the registry
        // holds.
        if (registry->AddControlManager(manager.get()) == CControlManager::REFUSED)
            ThrowInputError(Kind::MANAGER_ADD); // the manager goes with its holder
        // The registry owns it from here.
        return LinkedWrapper<typename Kind::ManagerWrapper>(*manager.release());
    });
}

template <class Kind>
typename Kind::ManagerApi* CInputApiInterface::GetManager(const std::string& name)
{
    // The cast turns both an unknown name and a manager of the other kind into null: asking for a
    // mouse manager under a keyboard manager's name yields null, not a failure.
    auto* manager = dynamic_cast<typename Kind::Manager*>(registry->GetInstance(name));
    return manager ? LinkedWrapper<typename Kind::ManagerWrapper>(*manager) : nullptr;
}

IKeyboardControlManager* CInputApiInterface::KeyboardControlManagerAdd(const std::string& name)
{
    return AddManager<SKeyKind>(name);
}

bool CInputApiInterface::KeyboardControlManagerRemove(const std::string& name)
{
    // Goes by name alone, since both kinds share one registry. A wrapper handed out earlier is
    // gone once its manager is destroyed.
    return registry->RemoveInstance(name);
}

IMouseControlManager* CInputApiInterface::MouseControlManagerAdd(const std::string& name)
{
    return AddManager<SMouseKind>(name);
}

bool CInputApiInterface::MouseControlManagerRemove(const std::string& name)
{
    return registry->RemoveInstance(name);
}

IKeyboardControlManager* CInputApiInterface::KeyboardControlManagerGet(const std::string& name)
{
    return GetManager<SKeyKind>(name);
}

IMouseControlManager* CInputApiInterface::MouseControlManagerGet(const std::string& name)
{
    return GetManager<SMouseKind>(name);
}

bool CInputApiInterface::GetMultiInput()
{
    return registry->GetMultipleInput();
}

// The device operations answer 0, false or empty while the listener they
// reach does not exist: the multiple-input listener only with multiple
// input on, the main control listener only with it off, and neither before
// the application is set up.

std::uint16_t CInputApiInterface::GetMiceCount()
{
    const CControlMultipleInputListener* listener = FindMultipleInputListener(registry->GetOwnerModule());
    // 0 may mean no listener as well as no mice; GetMultiInput helps tell them apart.
    return listener ? listener->GetMiceCount() : 0;
}

std::uint16_t CInputApiInterface::GetKeyboardsCount()
{
    const CControlMultipleInputListener* listener = FindMultipleInputListener(registry->GetOwnerModule());
    return listener ? listener->GetKeyboardsCount() : 0;
}

void CInputApiInterface::SetMiceMapping(const std::int16_t* mapping)
{
    CControlMultipleInputListener* listener = FindMultipleInputListener(registry->GetOwnerModule());
    // The pointer carries no length, so the caller must supply as many entries as the listener
    // reads. A null mapping leaves the current one in place.
    if (listener != nullptr && mapping != nullptr)
        listener->SetMiceMapping(mapping);
}

void CInputApiInterface::SetKeyboardMapping(const std::int16_t* mapping)
{
    CControlMultipleInputListener* listener = FindMultipleInputListener(registry->GetOwnerModule());
    if (listener != nullptr && mapping != nullptr)
        listener->SetKeyboardMapping(mapping);
}

IInputInterface::MiceMapping CInputApiInterface::GetMiceMapping()
{
    const CControlMultipleInputListener* listener = FindMultipleInputListener(registry->GetOwnerModule());
    // The caller gets a copy; changes to it take effect only through SetMiceMapping.
    return listener ? CopyMapping<MiceMapping>(listener->GetMiceMapping()) : MiceMapping{};
}

IInputInterface::KeyboardMapping CInputApiInterface::GetKeyboardMapping()
{
    const CControlMultipleInputListener* listener = FindMultipleInputListener(registry->GetOwnerModule());
    return listener ? CopyMapping<KeyboardMapping>(listener->GetKeyboardMapping()) : KeyboardMapping{};
}

std::string CInputApiInterface::GetMouseName(std::int16_t index)
{
    const CControlMultipleInputListener* listener = FindMultipleInputListener(registry->GetOwnerModule());
    return listener ? listener->GetMouseName(index) : std::string();
}

std::string CInputApiInterface::GetKeyboardName(std::int16_t index)
{
    const CControlMultipleInputListener* listener = FindMultipleInputListener(registry->GetOwnerModule());
    return listener ? listener->GetKeyboardName(index) : std::string();
}

void CInputApiInterface::SetKeyboardBuffered(bool buffered)
{
    // Nothing is remembered when the listener is missing: a mode set too early is lost and must be
    // set again later.
    if (CControlGraphicListener* listener = FindMainControlListener(registry->GetOwnerModule()))
        listener->SetKeyboardBuffered(buffered);
}

void CInputApiInterface::SetMouseBuffered(bool buffered)
{
    if (CControlGraphicListener* listener = FindMainControlListener(registry->GetOwnerModule()))
        listener->SetMouseBuffered(buffered);
}

void CInputApiInterface::SetJoystickBuffered(bool buffered)
{
    if (CControlGraphicListener* listener = FindMainControlListener(registry->GetOwnerModule()))
        listener->SetJoystickBuffered(buffered);
}

bool CInputApiInterface::GetKeyboardBuffered()
{
    const CControlGraphicListener* listener = FindMainControlListener(registry->GetOwnerModule());
    // Read from the device itself, so this can be false after SetKeyboardBuffered(true) when there
    // is no keyboard.
    return listener != nullptr && IsBuffered(listener->GetKeyboard());
}

bool CInputApiInterface::GetMouseBuffered()
{
    const CControlGraphicListener* listener = FindMainControlListener(registry->GetOwnerModule());
    return listener != nullptr && IsBuffered(listener->GetMouse());
}

bool CInputApiInterface::GetJoystickBuffered()
{
    const CControlGraphicListener* listener = FindMainControlListener(registry->GetOwnerModule());
    return listener != nullptr && IsBuffered(listener->GetJoystick());
}

const char* CInputApiInterface::PropertyOwnerClass() const
{
    return "TorvaneApi::CInputApiInterface";
}

const char* CInputApiInterface::PropertySourceFile() const
{
    // The same name ThrowInputError passes on, so property and operation failures report one
    // source.
    return INPUT_API_SOURCE;
}

}
