// The rows of an object, written and read the same way by every stage.

#include "database/model/FileSystemDatabaseSerializerInterface.h"

#include "database/module/DatabaseLog.h"
#include "database/reading/RowRefusal.h"
#include "database/reading/StageDocument.h"

#include <Core/Base.h>
#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <tinyxml.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace Vaultane
{

namespace
{

const unsigned int CUSTOM_PROPERTY = 0x1;

/// Decimal text as strtol reads it (leading blanks, sign, digits; 0 when
/// none), independent of the locale.
long DecimalOf(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

/// The most options a custom property declares from a file.
const long long MaxCustomPropertyOptions = 1024;

bool IsNameStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80; }

bool IsNameChar(unsigned char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ':';
}

/// True when the parser reads `name` back as one element name; anything else
/// would make the whole file unreadable.
bool IsXmlName(const std::string& name)
{
    if (name.empty() || !IsNameStart(static_cast<unsigned char>(name[0])))
        return false;
    for (const char c : name)
        if (!IsNameChar(static_cast<unsigned char>(c)))
            return false;
    return true;
}

/// Appends the rows of `properties` (the object itself when `collection`
/// is null) to `element`.
void WriteRows(TiXmlElement* element, Core::CBase* object, Core::CPropertiesCollection* properties,
               Core::CPropertiesCollection* collection)
{
    for (int index = 0; index < properties->GetNumProperties(); ++index)
    {
        // Peeked, not fetched: a fetched declared row would stay copied
        // into every object saved, each copy made and kept for one read.
        const Core::CCoreProperty* property = properties->PeekProperty(index);
        if (property == nullptr || !property->IsSerializable())
            continue;
        const std::string name = property->GetName();
        if (!IsXmlName(name))
        {
            LogDatabaseError("Database - Property ' " + name + " ' of ' " + object->GetName() +
                             " ' is not a valid XML name and is not saved\n");
            continue;
        }
        TiXmlElement* row = new TiXmlElement(name);
        element->LinkEndChild(row);
        CFileSystemDatabaseSerializerInterface::WriteCustomProperty(row, property);
        row->SetAttribute("Value", object->GetPropertyValue(name, collection));
    }
}

/// The attribute every row keeps its value in, as TinyXML finds it without
/// a copy of the value.
const std::string& ValueAttribute()
{
    static const std::string name = "Value";
    return name;
}

/// The row as a refusal names it: "<group> <row>" for a row in a group,
/// the row's own name for a row of the object itself. Built only for a
/// refusal: every other row is read without it.
std::string FieldOf(const TiXmlElement& row, const TiXmlElement* group)
{
    return group != nullptr ? group->ValueStr() + " " + row.ValueStr() : row.ValueStr();
}

/// Sets the row's `value`; a value the object refuses is thrown on as a
/// CRowRefusal naming the file, the record, the row (FieldOf) and the value.
void SetRowValue(const TiXmlElement& row, const std::string& value, Core::CBase& object,
                 Core::CPropertiesCollection* collection, const TiXmlElement* group)
{
    try
    {
        object.SetPropertyValue(row.ValueStr(), value, collection);
    }
    catch (const Core::ValueGuard::CValueRefusal& refusal)
    {
        throw CRowRefusal(refusal,
                          RowRefusalLine(row, object.GetName(), FieldOf(row, group), value, refusal.GetReason()));
    }
    catch (const Core::CCoreException& failure)
    {
        throw CRowRefusal(failure, RowRefusalLine(row, object.GetName(), FieldOf(row, group), value,
                                                  "is refused (" + failure.GetDescription() + ")"));
    }
}

/// Applies one row: declares it when custom, then sets its value. A row
/// without a value is skipped with a Warning: setting "" would replace what
/// the object holds with a value nobody saved. `group` is the group element
/// the row is in, null for a row of the object itself.
void ReadRow(TiXmlElement* row, Core::CBase* object, Core::CPropertiesCollection* declareIn,
             Core::CPropertiesCollection* collection, const TiXmlElement* group = nullptr)
{
    const std::string* value = row->Attribute(ValueAttribute());
    if (value == nullptr)
    {
        LogDatabaseWarning("Database - Row ' " + row->ValueStr() + " ' of ' " + object->GetName() +
                           " ' has no value and is skipped\n");
        return;
    }
    if (declareIn != nullptr)
        CFileSystemDatabaseSerializerInterface::ReadCustomProperty(row, declareIn);
    SetRowValue(*row, *value, *object, collection, group);
}

}

bool CFileSystemDatabaseSerializerInterface::WriteCustomProperty(TiXmlElement* element,
                                                                 const Core::CCoreProperty* property)
{
    using Core::PropertyText::FromBool;
    if (!property->HasFlags(CUSTOM_PROPERTY))
    {
        element->SetAttribute("Custom", "False");
        return false;
    }
    element->SetAttribute("Custom", "True");
    element->SetAttribute("Type", Core::CCoreProperty::GetStringFromType(property->GetType()));
    element->SetAttribute("Readonly", FromBool(property->GetReadonly()));
    element->SetAttribute("Linked", FromBool(property->GetLinked()));
    element->SetAttribute("Description", property->GetDescription());
    element->SetAttribute("Visible", FromBool(property->GetVisible()));
    element->SetAttribute("Destroyable", FromBool(property->GetDestroyable()));
    const int options = property->GetOptionsSize();
    element->SetAttribute("Options", std::to_string(options));
    for (int index = 0; index < options; ++index)
        element->SetAttribute("Option" + std::to_string(index), property->GetOption(static_cast<short>(index)));
    element->SetAttribute("DefaultOptionIndex", std::to_string(property->GetDefaultOptionIndex()));
    // The flag word as a signed number: a word with the top bit set reads
    // negative, as files of this format have always held it.
    element->SetAttribute("Flags", std::to_string(static_cast<std::int32_t>(property->GetFlags())));
    return true;
}

Core::CCoreProperty* CFileSystemDatabaseSerializerInterface::ReadCustomProperty(TiXmlElement* element,
                                                                               Core::CPropertiesCollection* collection)
{
    using Core::PropertyText::ToBool;
    const char* custom = element->Attribute("Custom");
    if (custom == nullptr || std::strcmp(custom, "True") != 0)
        return nullptr;
    // The count is a 16-bit signed number: its low bits only, and a count
    // that is negative there declares no option. A list longer than any
    // editor shows is refused before anything is declared: each option
    // costs a lookup on load and an attribute on every save, so a few bytes
    // of file could otherwise stall the saves that follow.
    const std::string optionsText = AttributeText(*element, "Options");
    const short options =
        AttributeValue(*element, element->ValueStr() + " Options", optionsText, [](const std::string& text) {
            return Core::ValueGuard::CheckCount(static_cast<short>(DecimalOf(text)), MaxCustomPropertyOptions,
                                                "Vaultane::ReadCustomProperty::Options",
                                                std::numeric_limits<short>::min());
        });
    Core::CCoreProperty* property = collection->AddProperty(element->ValueStr());
    property->SetType(Core::CCoreProperty::GetTypeFromString(AttributeText(*element, "Type")));
    property->SetReadonly(ToBool(AttributeText(*element, "Readonly")));
    property->SetLinked(ToBool(AttributeText(*element, "Linked")));
    property->SetVisible(ToBool(AttributeText(*element, "Visible")));
    property->SetDestroyable(ToBool(AttributeText(*element, "Destroyable")));
    property->SetDescription(AttributeText(*element, "Description"));
    for (short index = 0; index < options; ++index)
        property->AddOption(AttributeText(*element, ("Option" + std::to_string(index)).c_str()));
    property->SetDefaultOptionIndex(static_cast<short>(DecimalOf(AttributeText(*element, "DefaultOptionIndex"))));
    property->SetFlags(static_cast<unsigned int>(DecimalOf(AttributeText(*element, "Flags"))));
    return property;
}

std::string CFileSystemDatabaseSerializerInterface::ReadParentNode(TiXmlElement* element)
{
    return AttributeText(*element, "Parent_node");
}

void CFileSystemDatabaseSerializerInterface::WriteObjectRows(TiXmlElement* element, Core::CBase* object,
                                                             bool serializableCollectionsOnly)
{
    for (int index = 0; index < object->GetNumCollections(); ++index)
    {
        Core::CPropertiesCollection* collection = object->GetCollection(index);
        if (serializableCollectionsOnly && !collection->IsSerializable())
            continue;
        TiXmlElement* group = new TiXmlElement(collection->GetCollectionName());
        element->LinkEndChild(group);
        WriteRows(group, object, collection, collection);
    }
    WriteRows(element, object, object, nullptr);
}

void CFileSystemDatabaseSerializerInterface::ReadObjectRows(TiXmlElement* first, Core::CBase* object)
{
    for (TiXmlElement* element = first; element != nullptr; element = element->NextSiblingElement())
        ReadObjectRow(element, object);
}

void CFileSystemDatabaseSerializerInterface::ReadObjectRow(TiXmlElement* element, Core::CBase* object)
{
    TiXmlElement* child = element->FirstChildElement();
    if (child == nullptr)
    {
        // A collection none of whose rows was written: nothing to set.
        if (object->GetCollection(element->ValueStr()) == nullptr)
            ReadRow(element, object, object, nullptr);
        return;
    }
    // A collection the object has is looked up once for all of the group's
    // rows: an object's collections stay until the object goes. One it does
    // not have yet is asked for again at each row, as a row's value may make it.
    Core::CPropertiesCollection* collection = nullptr;
    for (; child != nullptr; child = child->NextSiblingElement())
    {
        if (collection == nullptr)
            collection = object->GetCollection(element->ValueStr());
        ReadRow(child, object, collection, collection, element);
    }
}

void CFileSystemDatabaseSerializerInterface::ReadGroupRow(TiXmlElement* group, TiXmlElement* row, Core::CBase* object)
{
    // A group the object does not have: its rows are looked up in the
    // object itself, and descriptions in it are not declared.
    Core::CPropertiesCollection* collection = object->GetCollection(group->ValueStr());
    ReadRow(row, object, collection, collection, group);
}

}
