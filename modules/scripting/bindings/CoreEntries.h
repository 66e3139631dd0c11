#ifndef QUILLEX_BINDINGS_COREENTRIES_H
#define QUILLEX_BINDINGS_COREENTRIES_H

// Entry blocks of the core library's classes that other Lua classes list
// again: Lua classes have no bases, so every class that is a property
// collection or a CBase repeats these entries itself.

#include <luabind/class.hpp>

#include <Core/Base.h>
#include <Core/PropertiesCollection.h>

#include <string>

namespace Quillex
{

/// The overloads of the property collection, picked by their signatures.
namespace CollectionOverloads
{
typedef Core::CPropertiesCollection* (Core::CPropertiesCollection::*GetCollectionByName)(const std::string&) const;
typedef Core::CPropertiesCollection* (Core::CPropertiesCollection::*GetCollectionByIndex)(int) const;
typedef Core::CCoreProperty* (Core::CPropertiesCollection::*GetPropertyByName)(const std::string&) const;
typedef Core::CCoreProperty* (Core::CPropertiesCollection::*GetPropertyByIndex)(int) const;
typedef void (Core::CPropertiesCollection::*SetValueByName)(const std::string&, const std::string&,
                                                           Core::CPropertiesCollection*);
typedef void (Core::CPropertiesCollection::*SetValueByIndex)(int, const std::string&, Core::CPropertiesCollection*);
}

/// The property-collection entries, shared by every class that is one.
template <class Class>
void DefCollectionEntries(luabind::class_<Class>& bound)
{
    using Core::CPropertiesCollection;
    using namespace CollectionOverloads;
    bound.def("GetCollectionName", &CPropertiesCollection::GetCollectionName)
        .def("SetCollectionName", &CPropertiesCollection::SetCollectionName)
        .def("GetParentCollection", &CPropertiesCollection::GetParentCollection)
        .def("SetParentCollection", &CPropertiesCollection::SetParentCollection)
        .def("AddCollection", &CPropertiesCollection::AddCollection)
        .def("GetCollection", static_cast<GetCollectionByName>(&CPropertiesCollection::GetCollection))
        .def("GetCollection", static_cast<GetCollectionByIndex>(&CPropertiesCollection::GetCollection))
        .def("RemoveCollection", &CPropertiesCollection::RemoveCollection)
        .def("ReleaseCollections", &CPropertiesCollection::ReleaseCollections)
        .def("GetNumCollections", &CPropertiesCollection::GetNumCollections)
        .def("AddProperty", &CPropertiesCollection::AddProperty)
        .def("GetProperty", static_cast<GetPropertyByName>(&CPropertiesCollection::GetProperty))
        .def("GetProperty", static_cast<GetPropertyByIndex>(&CPropertiesCollection::GetProperty))
        .def("RemoveProperty", &CPropertiesCollection::RemoveProperty)
        .def("ReleaseProperties", &CPropertiesCollection::ReleaseProperties)
        .def("SetDestroyable", &CPropertiesCollection::SetDestroyable)
        .def("GetDestroyable", &CPropertiesCollection::GetDestroyable)
        .def("SetPropertyValue", static_cast<SetValueByName>(&CPropertiesCollection::SetPropertyValue))
        .def("SetPropertyValue", static_cast<SetValueByIndex>(&CPropertiesCollection::SetPropertyValue));
}

/// The owner-flag and access-level-flag accessors of every CBase.
template <class Class>
void DefBaseFlagEntries(luabind::class_<Class>& bound)
{
    using Core::CBase;
    bound.def("GetOwnerFlags", &CBase::GetOwnerFlags)
        .def("SetOwnerFlags", &CBase::SetOwnerFlags)
        .def("AddOwnerFlags", &CBase::AddOwnerFlags)
        .def("RemoveOwnerFlags", &CBase::RemoveOwnerFlags)
        .def("HasOwnerFlags", &CBase::HasOwnerFlags)
        .def("GetAccessLevelFlags", &CBase::GetAccessLevelFlags)
        .def("SetAccessLevelFlags", &CBase::SetAccessLevelFlags)
        .def("AddAccessLevelFlags", &CBase::AddAccessLevelFlags)
        .def("RemoveAccessLevelFlags", &CBase::RemoveAccessLevelFlags)
        .def("HasAcccessLevelFlags", &CBase::HasAcccessLevelFlags);
}

/// The by-name property value entries every engine object class ends with.
template <class Class>
void DefPropertyValueEntries(luabind::class_<Class>& bound)
{
    typedef std::string (Core::CPropertiesCollection::*GetValueByName)(const std::string&,
                                                                      Core::CPropertiesCollection*);
    bound.def("GetPropertyValue", static_cast<GetValueByName>(&Core::CPropertiesCollection::GetPropertyValue))
        .def("SetPropertyValue",
             static_cast<CollectionOverloads::SetValueByName>(&Core::CPropertiesCollection::SetPropertyValue));
}

}

#endif
