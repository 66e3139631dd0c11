#include <Core/PropertiesCollection.h>

#include <iterator>

#include <Core/CoreException.h>

#include <Core/PropertyText.h>

namespace Core
{

CPropertiesCollection::CPropertiesCollection()
    : parentCollection(nullptr), destroyable(false), ownedByParent(false)
{
}

CPropertiesCollection::CPropertiesCollection(const std::string& name)
    : parentCollection(nullptr), collectionName(name), destroyable(false), ownedByParent(false)
{
}

CPropertiesCollection::CPropertiesCollection(const CPropertiesCollection& other)
    : CSerializableObject(other),
      parentCollection(other.parentCollection),
      collectionName(other.collectionName),
      destroyable(other.destroyable),
      ownedByParent(false)
{
    _ReplaceEntriesWithCopiesOf(other);
}

CPropertiesCollection& CPropertiesCollection::operator=(const CPropertiesCollection& other)
{
    if (this == &other)
        return *this;
    // The plain fields first: other may be one of our own sub-collections,
    // which the entry replacement below deletes.
    CSerializableObject::operator=(other);
    if (!ownedByParent)
        parentCollection = other.parentCollection;
    destroyable = other.destroyable;
    SetCollectionName(other.collectionName);
    _ReplaceEntriesWithCopiesOf(other);
    return *this;
}

CPropertiesCollection& CPropertiesCollection::operator=(const CPropertiesCollection* other)
{
    if (other != nullptr && other != this)
        _ReplaceEntriesWithCopiesOf(*other);
    return *this;
}

CPropertiesCollection::~CPropertiesCollection()
{
    _DeleteEntries();
}

void CPropertiesCollection::_DeleteEntries()
{
    std::vector<CCoreProperty*> oldProperties;
    oldProperties.swap(properties);
    propertiesByName.clear();
    for (CCoreProperty* property : oldProperties)
        delete property;

    CollectionMap oldCollections;
    oldCollections.swap(collections);
    for (auto& entry : oldCollections)
        delete entry.second;
}

void CPropertiesCollection::_DeclareProperties()
{
}

void CPropertiesCollection::_EnsureDeclared() const
{
    if (propertiesDeclared)
        return;
    // Set first: the declaration itself adds properties through the public
    // operations, which come back here.
    propertiesDeclared = true;
    const_cast<CPropertiesCollection*>(this)->_DeclareProperties();
}

CCoreProperty* CPropertiesCollection::DeclareProperty(const std::string& name, COREPROPERTY_TYPE type, bool readOnly,
                                                      bool linked, const std::string& description)
{
    CCoreProperty* property = AddProperty(name);
    property->SetType(type);
    property->SetReadonly(readOnly);
    property->SetLinked(linked);
    property->SetDescription(description);
    return property;
}

CCoreProperty* CPropertiesCollection::DeclareBoolProperty(const std::string& name, bool readOnly, bool linked,
                                                          const std::string& description)
{
    CCoreProperty* property = DeclareProperty(name, CPT_BOOL, readOnly, linked, description);
    property->AddOption("False");
    property->AddOption("True");
    return property;
}

void CPropertiesCollection::_ReplaceEntriesWithCopiesOf(const CPropertiesCollection& other)
{
    other._EnsureDeclared();
    // Build the copies before letting go of the current entries, so that
    // copying from one of our own sub-collections (or a failed allocation)
    // leaves nothing half done.
    std::vector<CCoreProperty*> newProperties;
    CollectionMap newCollections;
    try
    {
        newProperties.reserve(other.properties.size());
        for (const CCoreProperty* property : other.properties)
            newProperties.push_back(new CCoreProperty(*property));
        for (const CollectionMap::value_type& entry : other.collections)
        {
            CPropertiesCollection* copy = new CPropertiesCollection(*entry.second);
            newCollections.insert(CollectionMap::value_type(entry.first, copy));
        }
    }
    catch (...)
    {
        for (CCoreProperty* property : newProperties)
            delete property;
        for (CollectionMap::value_type& entry : newCollections)
            delete entry.second;
        throw;
    }

    _DeleteEntries();
    // The table is the other's now: this class's declaration must not add
    // its entries a second time.
    propertiesDeclared = true;

    properties.swap(newProperties);
    propertiesByName.reserve(properties.size());
    for (size_t i = 0; i < properties.size(); ++i)
    {
        CCoreProperty* property = properties[i];
        property->parent = this;
        property->index = static_cast<int>(i);
        property->ownedByParent = true;
        propertiesByName.emplace(property->name, property);   // keeps the first of a name
    }
    collections.swap(newCollections);
    for (CollectionMap::value_type& entry : collections)
    {
        entry.second->parentCollection = this;
        entry.second->ownedByParent = true;
    }
}

// ---- value access -----------------------------------------------------------

void CPropertiesCollection::_ThrowPropertyNotFound(const char* operation) const
{
    throw CCoreException(CCoreException::E_ITEM_NOT_FOUND, "Property not found",
                         std::string(_PropertyOwnerClass()) + "::" + operation, _PropertySourceFile(), __LINE__);
}

CCoreProperty* CPropertiesCollection::_FindForValue(const std::string& name, CPropertiesCollection* collection,
                                                    const char* operation)
{
    CCoreProperty* property = (collection != nullptr ? collection : this)->GetProperty(name);
    if (property == nullptr)
        _ThrowPropertyNotFound(operation);
    return property;
}

CCoreProperty* CPropertiesCollection::_FindForValue(int index, CPropertiesCollection* collection,
                                                    const char* operation)
{
    CCoreProperty* property = (collection != nullptr ? collection : this)->GetProperty(index);
    if (property == nullptr)
        _ThrowPropertyNotFound(operation);
    return property;
}

void CPropertiesCollection::_SetFoundValue(CCoreProperty& property, const std::string& value)
{
    // An unlinked property keeps its value in itself, whatever the class.
    if (property.GetLinked())
        _WritePropertyValue(property, value);
    else
        property.SetValue(value);
}

std::string CPropertiesCollection::_GetFoundValue(CCoreProperty& property)
{
    return property.GetLinked() ? _ReadPropertyValue(property) : property.GetValue();
}

void CPropertiesCollection::_WritePropertyValue(CCoreProperty& property, const std::string& value)
{
    property.SetValue(value);
}

std::string CPropertiesCollection::_ReadPropertyValue(CCoreProperty& property)
{
    return property.GetValue();
}

const char* CPropertiesCollection::_PropertyOwnerClass() const
{
    return "CPropertiesCollection";
}

const char* CPropertiesCollection::_PropertySourceFile() const
{
    return ".\\PropertiesCollection";
}

// Read-only properties are written too: the base collection has no linked
// object to protect, and classes that care override these operations.
void CPropertiesCollection::SetPropertyValue(int index, const std::string& value, CPropertiesCollection* collection)
{
    _SetFoundValue(*_FindForValue(index, collection, "SetPropertyValue"), value);
}

void CPropertiesCollection::SetPropertyValue(const std::string& name, const std::string& value,
                                             CPropertiesCollection* collection)
{
    _SetFoundValue(*_FindForValue(name, collection, "SetPropertyValue"), value);
}

void CPropertiesCollection::SetPropertyValueAsBool(int index, bool value)
{
    SetPropertyValue(index, PropertyText::FromBool(value), nullptr);
}

void CPropertiesCollection::SetPropertyValueAsBool(const std::string& name, bool value)
{
    SetPropertyValue(name, PropertyText::FromBool(value), nullptr);
}

void CPropertiesCollection::SetPropertyValueAsInt(int index, int value)
{
    SetPropertyValue(index, PropertyText::FromNumber(value), nullptr);
}

void CPropertiesCollection::SetPropertyValueAsInt(const std::string& name, int value)
{
    SetPropertyValue(name, PropertyText::FromNumber(value), nullptr);
}

void CPropertiesCollection::SetPropertyValueAsFloat(int index, float value)
{
    SetPropertyValue(index, PropertyText::FromNumber(value), nullptr);
}

void CPropertiesCollection::SetPropertyValueAsFloat(const std::string& name, float value)
{
    SetPropertyValue(name, PropertyText::FromNumber(value), nullptr);
}

void CPropertiesCollection::SetPropertyValueAsDouble(int index, double value)
{
    SetPropertyValue(index, PropertyText::FromNumber(value), nullptr);
}

void CPropertiesCollection::SetPropertyValueAsDouble(const std::string& name, double value)
{
    SetPropertyValue(name, PropertyText::FromNumber(value), nullptr);
}

std::string CPropertiesCollection::GetPropertyValue(int index, CPropertiesCollection* collection)
{
    return _GetFoundValue(*_FindForValue(index, collection, "GetPropertyValue"));
}

std::string CPropertiesCollection::GetPropertyValue(const std::string& name, CPropertiesCollection* collection)
{
    return _GetFoundValue(*_FindForValue(name, collection, "GetPropertyValue"));
}

bool CPropertiesCollection::GetPropertyValueAsBool(int index)
{
    return PropertyText::ToBool(GetPropertyValue(index, nullptr));
}

bool CPropertiesCollection::GetPropertyValueAsBool(const std::string& name)
{
    return PropertyText::ToBool(GetPropertyValue(name, nullptr));
}

int CPropertiesCollection::GetPropertyValueAsInt(int index)
{
    return PropertyText::ToInteger<int>(GetPropertyValue(index, nullptr));
}

int CPropertiesCollection::GetPropertyValueAsInt(const std::string& name)
{
    return PropertyText::ToInteger<int>(GetPropertyValue(name, nullptr));
}

float CPropertiesCollection::GetPropertyValueAsFloat(int index)
{
    return PropertyText::ToFloating<float>(GetPropertyValue(index, nullptr));
}

float CPropertiesCollection::GetPropertyValueAsFloat(const std::string& name)
{
    return PropertyText::ToFloating<float>(GetPropertyValue(name, nullptr));
}

double CPropertiesCollection::GetPropertyValueAsDouble(int index)
{
    return PropertyText::ToFloating<double>(GetPropertyValue(index, nullptr));
}

double CPropertiesCollection::GetPropertyValueAsDouble(const std::string& name)
{
    return PropertyText::ToFloating<double>(GetPropertyValue(name, nullptr));
}

// ---- name and sub-collections -------------------------------------------------

const std::string& CPropertiesCollection::GetCollectionName() const { return collectionName; }

void CPropertiesCollection::SetCollectionName(const std::string& name)
{
    if (name == collectionName)
        return;
    if (ownedByParent && parentCollection != nullptr)
    {
        CollectionMap& siblings = parentCollection->collections;
        CollectionMap::iterator mine = siblings.find(collectionName);
        if (mine != siblings.end() && mine->second == this && siblings.find(name) == siblings.end())
        {
            siblings.erase(mine);
            siblings.insert(CollectionMap::value_type(name, this));
        }
    }
    collectionName = name;
}

CPropertiesCollection* CPropertiesCollection::AddCollection(const std::string& name)
{
    _EnsureDeclared();
    CollectionMap::iterator existing = collections.find(name);
    if (existing != collections.end())
        return existing->second;
    CPropertiesCollection* collection = new CPropertiesCollection(name);
    collection->parentCollection = this;
    collection->ownedByParent = true;
    collections.insert(CollectionMap::value_type(name, collection));
    return collection;
}

CPropertiesCollection* CPropertiesCollection::GetCollection(const std::string& name) const
{
    _EnsureDeclared();
    CollectionMap::const_iterator it = collections.find(name);
    return it == collections.end() ? nullptr : it->second;
}

CPropertiesCollection* CPropertiesCollection::GetCollection(int index) const
{
    _EnsureDeclared();
    if (index < 0 || static_cast<size_t>(index) >= collections.size())
        return nullptr;
    return std::next(collections.begin(), index)->second;
}

void CPropertiesCollection::RemoveCollection(const std::string& name)
{
    _EnsureDeclared();
    CollectionMap::iterator it = collections.find(name);
    if (it == collections.end())
        return;
    CPropertiesCollection* collection = it->second;
    collections.erase(it);
    delete collection;
}

void CPropertiesCollection::ReleaseCollections()
{
    _EnsureDeclared();
    CollectionMap old;
    old.swap(collections);
    for (CollectionMap::value_type& entry : old)
        delete entry.second;
}

int CPropertiesCollection::GetNumCollections() const
{
    _EnsureDeclared();
    return static_cast<int>(collections.size());
}

// ---- properties -----------------------------------------------------------------

CCoreProperty* CPropertiesCollection::AddProperty(const std::string& name)
{
    _EnsureDeclared();
    CCoreProperty* property = new CCoreProperty(name, this, static_cast<int>(properties.size()));
    property->ownedByParent = true;
    properties.push_back(property);
    propertiesByName.emplace(name, property);   // an earlier property of that name keeps answering
    return property;
}

CCoreProperty* CPropertiesCollection::GetProperty(const std::string& name) const
{
    _EnsureDeclared();
    std::unordered_map<std::string, CCoreProperty*>::const_iterator it = propertiesByName.find(name);
    return it == propertiesByName.end() ? nullptr : it->second;
}

CCoreProperty* CPropertiesCollection::GetProperty(int index) const
{
    _EnsureDeclared();
    if (index < 0 || static_cast<size_t>(index) >= properties.size())
        return nullptr;
    return properties[static_cast<size_t>(index)];
}

int CPropertiesCollection::GetNumProperties() const
{
    _EnsureDeclared();
    return static_cast<int>(properties.size());
}

void CPropertiesCollection::RemoveProperty(const std::string& name)
{
    _EnsureDeclared();
    CCoreProperty* property = GetProperty(name);
    if (property == nullptr)
        return;
    const int position = _PositionOf(property);
    properties.erase(properties.begin() + position);
    for (size_t i = static_cast<size_t>(position); i < properties.size(); ++i)
        properties[i]->index = static_cast<int>(i);
    _UnindexName(name, property);
    delete property;
}

void CPropertiesCollection::ReleaseProperties()
{
    _EnsureDeclared();
    std::vector<CCoreProperty*> old;
    old.swap(properties);
    propertiesByName.clear();
    for (CCoreProperty* property : old)
        delete property;
}

void CPropertiesCollection::SetDestroyable(bool flag) { destroyable = flag; }

bool CPropertiesCollection::GetDestroyable() const { return destroyable; }

// ---- name index -----------------------------------------------------------------

int CPropertiesCollection::_PositionOf(const CCoreProperty* property) const
{
    // The index field is the place unless someone called SetIndex.
    const int index = property->index;
    if (index >= 0 && static_cast<size_t>(index) < properties.size() && properties[static_cast<size_t>(index)] == property)
        return index;
    for (size_t i = 0; i < properties.size(); ++i)
        if (properties[i] == property)
            return static_cast<int>(i);
    return -1;
}

void CPropertiesCollection::_IndexName(CCoreProperty* property)
{
    std::pair<std::unordered_map<std::string, CCoreProperty*>::iterator, bool> result =
        propertiesByName.emplace(property->name, property);
    // With two properties of one name, the earlier one answers.
    if (!result.second && _PositionOf(property) < _PositionOf(result.first->second))
        result.first->second = property;
}

void CPropertiesCollection::_UnindexName(const std::string& name, const CCoreProperty* property)
{
    std::unordered_map<std::string, CCoreProperty*>::iterator it = propertiesByName.find(name);
    if (it == propertiesByName.end() || it->second != property)
        return;
    propertiesByName.erase(it);
    // Another property of the same name, if any, answers from now on.
    for (CCoreProperty* other : properties)
        if (other != property && other->name == name)
        {
            propertiesByName.emplace(name, other);
            break;
        }
}

void CPropertiesCollection::_OnPropertyRenamed(CCoreProperty* property, const std::string& oldName)
{
    if (_PositionOf(property) < 0)
        return;
    _UnindexName(oldName, property);
    _IndexName(property);
}

}
