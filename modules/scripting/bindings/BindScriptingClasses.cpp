// The scripting module's own interfaces: scripts reach its API object, the
// processes, interpretors, objects and events, and their parameters. A
// script removing or reloading what runs it is safe: the module defers that
// work until the script has returned.
//
// Not bound: the scripting-file results (`ScriptingFileAdd`, `ScriptingFileGet`,
// `ScriptingFileGetAll`) and the process-factory registration, because no
// step registers `IScriptingFile` or `IProcessFactory`: a script could never
// use such a result, and nil is the only factory it could pass.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingCasts.h"
#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/CoreEntries.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <TorvaneApi/Scripting.h>

#include <string>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::IScriptingEvent;
using TorvaneApi::IScriptingEventText;
using TorvaneApi::IScriptingInterface;
using TorvaneApi::IScriptingInterpretor;
using TorvaneApi::IScriptingObject;
using TorvaneApi::IScriptingParameters;
using TorvaneApi::IScriptingProcess;

/// Removes `item` from `owner`, refusing nil: the module's removals read the
/// item's type before anything else, and nil would reach them as a null
/// pointer. The refusal reaches the script as the entry's engine error.
template <class Owner, class Item, void (Owner::*Remove)(Item*)>
void RemoveRefusingNil(Owner& owner, Item* item)
{
    if (item == nullptr)
        Core::ThrowApiError(Core::CCoreException::E_INVALID_OPERATION, "Nothing to remove", "RemoveRefusingNil",
                            __FILE__, __LINE__);
    (owner.*Remove)(item);
}

typedef void (IScriptingInterface::*RemoveProcessByName)(const std::string&);
typedef void (IScriptingProcess::*RemoveInterpretorByName)(const std::string&);
typedef void (IScriptingInterpretor::*RemoveObjectByName)(const std::string&);
typedef void (IScriptingObject::*RemoveEventByName)(const std::string&);

class_<IScriptingInterface> InterfaceClass()
{
    class_<IScriptingInterface> bound("IScriptingInterface");
    bound.def("ProcessGet", &IScriptingInterface::ProcessGet)
        .def("ProcessGetAll", &IScriptingInterface::ProcessGetAll)
        .def("ProcessAdd", &IScriptingInterface::ProcessAdd)
        .def("ProcessRemove", static_cast<RemoveProcessByName>(&IScriptingInterface::ProcessRemove))
        .def("ProcessRemove",
             &RemoveRefusingNil<IScriptingInterface, IScriptingProcess, &IScriptingInterface::ProcessRemove>)
        .def("ProcessRemoveAll", &IScriptingInterface::ProcessRemoveAll)
        .def("ProcessGetRegisteredTypes", &IScriptingInterface::ProcessGetRegisteredTypes);
    return bound;
}

class_<IScriptingProcess> ProcessClass()
{
    class_<IScriptingProcess> bound("IScriptingProcess");
    bound.def("InterpretorGet", &IScriptingProcess::InterpretorGet)
        .def("InterpretorGetAll", &IScriptingProcess::InterpretorGetAll)
        .def("InterpretorAdd", &IScriptingProcess::InterpretorAdd)
        .def("InterpretorRemove", static_cast<RemoveInterpretorByName>(&IScriptingProcess::InterpretorRemove))
        .def("InterpretorRemove",
             &RemoveRefusingNil<IScriptingProcess, IScriptingInterpretor, &IScriptingProcess::InterpretorRemove>)
        .def("InterpretorRemoveAll", &IScriptingProcess::InterpretorRemoveAll)
        .def("InitProcess", &IScriptingProcess::InitProcess)
        .def("ReleaseProcess", &IScriptingProcess::ReleaseProcess)
        .def("Reload", &IScriptingProcess::Reload)
        .def("GetParent", &IScriptingProcess::GetParent)
        .def("GetType", &IScriptingProcess::GetType);
    return bound;
}

class_<IScriptingInterpretor> InterpretorClass()
{
    class_<IScriptingInterpretor> bound("IScriptingInterpretor");
    bound.def("ObjectGet", &IScriptingInterpretor::ObjectGet)
        .def("ObjectGetAll", &IScriptingInterpretor::ObjectGetAll)
        .def("ObjectAdd", &IScriptingInterpretor::ObjectAdd)
        .def("ObjectRemove", static_cast<RemoveObjectByName>(&IScriptingInterpretor::ObjectRemove))
        .def("ObjectRemove",
             &RemoveRefusingNil<IScriptingInterpretor, IScriptingObject, &IScriptingInterpretor::ObjectRemove>)
        .def("ObjectRemoveAll", &IScriptingInterpretor::ObjectRemoveAll)
        .def("InitInterpretor", &IScriptingInterpretor::InitInterpretor)
        .def("Reload", &IScriptingInterpretor::Reload)
        .def("ScriptingFileRemove", &IScriptingInterpretor::ScriptingFileRemove)
        .def("ScriptingFileRemoveAll", &IScriptingInterpretor::ScriptingFileRemoveAll);
    return bound;
}

class_<IScriptingObject> ObjectClass()
{
    class_<IScriptingObject> bound("IScriptingObject");
    bound.def("EventGet", &IScriptingObject::EventGet)
        .def("EventGetAll", &IScriptingObject::EventGetAll)
        .def("EventAdd", &IScriptingObject::EventAdd)
        .def("EventRemove", static_cast<RemoveEventByName>(&IScriptingObject::EventRemove))
        .def("EventRemove", &RemoveRefusingNil<IScriptingObject, IScriptingEvent, &IScriptingObject::EventRemove>)
        .def("EventRemoveAll", &IScriptingObject::EventRemoveAll)
        .def("HasEvent", &IScriptingObject::HasEvent)
        .def("ParametersSet", &IScriptingObject::ParametersSet)
        .def("ParametersRemove", &IScriptingObject::ParametersRemove)
        .def("Reload", &IScriptingObject::Reload)
        .def("Clone", &IScriptingObject::Clone)
        .def("GetParentInterpretor", &IScriptingObject::GetParentInterpretor)
        .def("ParametersGet", &IScriptingObject::ParametersGet)
        .def("GetType", &IScriptingObject::GetType);
    return bound;
}

/// The entries of every scripting event, text events included.
template <class Class>
void DefEventEntries(class_<Class>& bound)
{
    bound.def("ParametersSet", &IScriptingEvent::ParametersSet)
        .def("ParametersRemove", &IScriptingEvent::ParametersRemove)
        .def("Clone", &IScriptingEvent::Clone)
        .def("ParametersGet", &IScriptingEvent::ParametersGet)
        .def("GetParentObject", &IScriptingEvent::GetParentObject)
        .def("GetType", &IScriptingEvent::GetType)
        .def("SetEventTypeID", &IScriptingEvent::SetEventTypeID)
        .def("GetEventTypeID", &IScriptingEvent::GetEventTypeID)
        .def("Reload", &IScriptingEvent::Reload);
}

class_<IScriptingEvent> EventClass()
{
    class_<IScriptingEvent> bound("IScriptingEvent");
    DefEventEntries(bound);
    return bound;
}

class_<IScriptingEventText> EventTextClass()
{
    class_<IScriptingEventText> bound("IScriptingEventText");
    DefEventEntries(bound);
    bound.def("SetScriptingText", &IScriptingEventText::SetScriptingText)
        .def("GetScriptingText", &IScriptingEventText::GetScriptingText)
        .def("GetScriptingBinary", &IScriptingEventText::GetScriptingBinary)
        .def("GetScriptingBinaryLength", &IScriptingEventText::GetScriptingBinaryLength);
    AddPointerCasts<IScriptingEventText, IScriptingEvent>(bound);
    return bound;
}

class_<IScriptingParameters> ParametersClass()
{
    class_<IScriptingParameters> bound("IScriptingParameters");
    DefCollectionEntries(bound);
    bound.def("GetName", &Core::CBase::GetName)
        .def("Clone", &Core::CBase::Clone);
    DefBaseFlagEntries(bound);
    AddPointerCasts<IScriptingParameters, Core::CBase>(bound);
    AddPointerCasts<IScriptingParameters, Core::CPropertiesCollection>(bound);
    return bound;
}

}

void BindScriptingClasses(lua_State* state)
{
    InstallBindingExceptionHandler();
    luabind::module(state)[InterfaceClass()];
    luabind::module(state)[ProcessClass()];
    luabind::module(state)[InterpretorClass()];
    luabind::module(state)[ObjectClass()];
    luabind::module(state)[EventClass()];
    luabind::module(state)[EventTextClass()];
    luabind::module(state)[ParametersClass()];
}

}
