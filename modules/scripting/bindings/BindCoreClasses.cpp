// The core library's property, object and event classes. Lua classes are not
// related to each other, so a class lists every entry scripts may call on
// it, inherited ones included.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingCasts.h"
#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/CoreEntries.h"

#include <Core/Base.h>
#include <Core/CoreProperty.h>
#include <Core/Event.h>
#include <Core/Eventable.h>
#include <Core/Notifiable.h>
#include <Core/PropertiesCollection.h>
#include <Core/TargetableEvent.h>

namespace Quillex
{

namespace
{

using Core::CBase;
using Core::CCoreProperty;
using Core::CPropertiesCollection;
using luabind::class_;

// The collection entries come from a helper shared with BaseClass. An entry added to
// DefCollectionEntries therefore appears on both Lua classes, while one added here directly would
// be missing on CBase.
class_<CPropertiesCollection> PropertiesCollectionClass()
{
    class_<CPropertiesCollection> bound("CPropertiesCollection");
    DefCollectionEntries(bound);
    // Returning the class_ hands its pending registrations to the caller; the state sees them only
    // when BindCoreClasses puts the result between the brackets of luabind::module.
    return bound;
}

// Repeats the collection entries, since Lua knows no kinship between the two classes, and then
// adds what CBase has of its own.
class_<CBase> BaseClass()
{
    class_<CBase> bound("CBase");
    DefCollectionEntries(bound);
    // Neither member pointer is cast, so each name must stay free of overloads in CBase: a second
    // Clone would make its address ambiguous and stop this from compiling.
    bound.def("GetName", &CBase::GetName)
        .def("Clone", &CBase::Clone);
    DefBaseFlagEntries(bound);
    // The first type is the one a script holds, the second the one an entry asks for. Repeating
    // the entries above only lets a script call them on a CBase; this cast is what lets the CBase
    // itself be passed as a CPropertiesCollection pointer.
    AddPointerCasts<CBase, CPropertiesCollection>(bound);
    return bound;
}

/// The setters, then the getters of a property's value.
void DefPropertyValueEntries(class_<CCoreProperty>& bound)
{
    // Each value type has a setter name of its own because a Lua number fits int, float, double
    // and long parameters alike. The name, not the argument, decides what runs: 3 given to
    // SetValueAsInt and 3 given to SetValueAsFloat reach different setters.
    bound.def("GetValue", &CCoreProperty::GetValue)
        .def("SetValue", &CCoreProperty::SetValue)
        .def("SetValueAsInt", &CCoreProperty::SetValueAsInt)
        .def("SetValueAsUnsignedInt", &CCoreProperty::SetValueAsUnsignedInt)
        .def("SetValueAsBool", &CCoreProperty::SetValueAsBool)
        .def("SetValueAsFloat", &CCoreProperty::SetValueAsFloat)
        .def("SetValueAsString", &CCoreProperty::SetValueAsString)
        .def("SetValueAsDouble", &CCoreProperty::SetValueAsDouble)
        .def("SetValueAsLong", &CCoreProperty::SetValueAsLong)
        .def("SetValueAsUnsignedLong", &CCoreProperty::SetValueAsUnsignedLong)
        .def("SetValueAsBase", &CCoreProperty::SetValueAsBase)
        .def("GetName", &CCoreProperty::GetName)
        .def("SetName", &CCoreProperty::SetName)
        .def("SetReadonly", &CCoreProperty::SetReadonly)
        .def("GetReadonly", &CCoreProperty::GetReadonly)
        .def("GetLinked", &CCoreProperty::GetLinked)
        .def("SetLinked", &CCoreProperty::SetLinked)
        .def("SetDescription", &CCoreProperty::SetDescription)
        .def("GetDescription", &CCoreProperty::GetDescription)
        .def("GetValueAsBool", &CCoreProperty::GetValueAsBool)
        .def("GetValueAsString", &CCoreProperty::GetValueAsString)
        .def("GetValueAsInt", &CCoreProperty::GetValueAsInt)
        .def("GetValueAsUnsignedInt", &CCoreProperty::GetValueAsUnsignedInt)
        .def("GetValueAsDouble", &CCoreProperty::GetValueAsDouble)
        .def("GetValueAsFloat", &CCoreProperty::GetValueAsFloat)
        .def("GetValueAsLong", &CCoreProperty::GetValueAsLong)
        .def("GetValueAsUnsignedLong", &CCoreProperty::GetValueAsUnsignedLong)
        .def("GetValueAsBase", &CCoreProperty::GetValueAsBase);
}

// A property is not given the collection entries or any pointer cast: its class offers the value
// entries of the helper above and the settings listed here.
class_<CCoreProperty> CorePropertyClass()
{
    class_<CCoreProperty> bound("CCoreProperty");
    DefPropertyValueEntries(bound);
    bound.def("SetType", &CCoreProperty::SetType)
        .def("GetType", &CCoreProperty::GetType)
        .def("GetIndex", &CCoreProperty::GetIndex)
        .def("SetIndex", &CCoreProperty::SetIndex)
        .def("SetVisible", &CCoreProperty::SetVisible)
        .def("GetVisible", &CCoreProperty::GetVisible)
        .def("SetDestroyable", &CCoreProperty::SetDestroyable)
        .def("GetDestroyable", &CCoreProperty::GetDestroyable)
        .def("SetFlags", &CCoreProperty::SetFlags)
        .def("AddFlags", &CCoreProperty::AddFlags)
        .def("RemoveFlags", &CCoreProperty::RemoveFlags)
        .def("HasFlags", &CCoreProperty::HasFlags)
        .def("GetFlags", &CCoreProperty::GetFlags)
        .def("AddOption", &CCoreProperty::AddOption)
        .def("GetOptionsSize", &CCoreProperty::GetOptionsSize)
        .def("GetOption", &CCoreProperty::GetOption)
        .def("GetDefaultOptionIndex", &CCoreProperty::GetDefaultOptionIndex)
        .def("SetDefaultOptionIndex", &CCoreProperty::SetDefaultOptionIndex)
        .def("ReleaseOptions", &CCoreProperty::ReleaseOptions)
        .def("GetCollectionParent", &CCoreProperty::GetCollectionParent);
    return bound;
}

/// The entries every event class answers.
template <class Class>
void DefEventEntries(class_<Class>& bound)
{
    // The pointers name members of IEvent even when Class is CTargetableEvent; a pointer to a base
    // member is accepted for a derived class. Where the member is virtual, the call still lands in
    // the object's own override.
    bound.def("GetID", &Core::IEvent::GetID)
        .def("SetID", &Core::IEvent::SetID)
        .def("GetType", &Core::IEvent::GetType)
        .def("SetType", &Core::IEvent::SetType)
        .def("Destroy", &Core::IEvent::Destroy)
        .def("Copy", &Core::IEvent::Copy);
}

// Plain events made by Torvane's CreateEvent reach scripts as IEvent pointers, so this is the
// class they show. CEvent has no Lua class in this unit, and no constructor is bound here.
class_<Core::IEvent> EventClass()
{
    class_<Core::IEvent> bound("IEvent");
    DefEventEntries(bound);
    return bound;
}

class_<Core::CTargetableEvent> TargetableEventClass()
{
    class_<Core::CTargetableEvent> bound("CTargetableEvent");
    DefEventEntries(bound);
    // The target list can be reached only through this class. A script that holds the event as an
    // IEvent sees just the shared entries.
    bound.def("AddTargetEventable", &Core::CTargetableEvent::AddTargetEventable)
        .def("RemoveTargetEventable", &Core::CTargetableEvent::RemoveTargetEventable)
        .def("ClearTargetList", &Core::CTargetableEvent::ClearTargetList)
        .def("GetTargetList", &Core::CTargetableEvent::GetTargetList);
    // Without this cast a targetable event could not be passed to an entry that takes an IEvent
    // pointer, although in C++ it is one.
    AddPointerCasts<Core::CTargetableEvent, Core::IEvent>(bound);
    return bound;
}

// Has a RaiseEvent like IEventable below, but the two are separate interfaces with separate Lua
// classes, and PostEvent exists on this one only.
class_<Core::INotifiable> NotifiableClass()
{
    class_<Core::INotifiable> bound("INotifiable");
    bound.def("GetNotifiableName", &Core::INotifiable::GetNotifiableName)
        .def("RaiseEvent", &Core::INotifiable::RaiseEvent)
        .def("PostEvent", &Core::INotifiable::PostEvent);
    return bound;
}

class_<Core::IEventable> EventableClass()
{
    class_<Core::IEventable> bound("IEventable");
    // DefComponentEntries of the logic classes lists these same four entries again for components,
    // behaviors and actors. A new entry meant for those objects too has to be added in both
    // places.
    bound.def("RaiseEvent", &Core::IEventable::RaiseEvent)
        .def("GetIEventableName", &Core::IEventable::GetIEventableName)
        .def("GetIEventableID", &Core::IEventable::GetIEventableID)
        .def("SetIEventableID", &Core::IEventable::SetIEventableID);
    return bound;
}

}

// Each class is registered by a statement of its own, so a class is complete in the state before
// the next one is built.
void BindCoreClasses(lua_State* state)
{
    // Goes ahead of the first registration, as in the other bind steps that make this call.
    InstallBindingExceptionHandler();
    luabind::module(state)[PropertiesCollectionClass()];
    luabind::module(state)[BaseClass()];
    luabind::module(state)[CorePropertyClass()];
    luabind::module(state)[EventClass()];
    luabind::module(state)[TargetableEventClass()];
    luabind::module(state)[NotifiableClass()];
    luabind::module(state)[EventableClass()];
}

}
