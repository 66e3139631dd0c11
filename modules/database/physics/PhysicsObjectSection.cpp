#include "database/physics/PhysicsObjectSection.h"

#include "database/module/DatabaseLog.h"
#include "database/physics/PhysicsWorldsRun.h"

#include <Core/ApiError.h>
#include <Core/Base.h>
#include <TorvaneApi/PhysicsWorld.h>

#include <tinyxml.h>

#include <cstring>
#include <string>

namespace Vaultane
{

namespace
{

const char* const SectionPrefabClashTail = " ' existing already. We cannot create it as part of this prefab\n";
const char* const SectionLoadFunction = "CFileSystemDatabaseSerializerInterface::SerializePhysicsWorlds";

std::string SectionStoredName(const TiXmlElement& element)
{
    const char* name = element.Attribute("Name");
    return name != nullptr ? name : "";
}

/// The saved text of one attribute of the object.
std::string SectionAttributeValue(Core::CBase& object, const char* attribute)
{
    // Kinds without a "Name" row (vehicles) are still saved under their name.
    if (std::strcmp(attribute, "Name") == 0 && object.GetProperty("Name") == nullptr)
        return object.GetName();
    return object.GetPropertyValue(attribute);
}

void SaveSectionObject(Core::CBase& object, TiXmlElement& section, const SPhysicsObjectKind& kind)
{
    TiXmlElement* element = section.InsertEndChild(TiXmlElement(kind.objectElement))->ToElement();
    for (const char* attribute : kind.attributes)
    {
        if (std::strcmp(attribute, "Instanced") == 0)
            CPhysicsWorldsRun::WriteInstanced(*element, object);
        else
            element->SetAttribute(attribute, SectionAttributeValue(object, attribute));
    }
    CPhysicsWorldsRun::WriteBlock(*element, object);
}

[[noreturn]] void RefuseTakenName(const std::string& why)
{
    Core::ThrowApiError(Core::E_ALREADY_EXISTS, why, SectionLoadFunction, __FILE__, __LINE__);
}

/// The editor path: null (with the clash line logged) when the run refuses
/// a taken name, or when a prefab load has no object of this kind to make.
Core::CBase* ObjectThroughEditor(const CPhysicsWorldsRun& run, const TiXmlElement& element,
                                 const SPhysicsObjectKind& kind)
{
    const std::string stored = SectionStoredName(element);
    if (run.IsPrefab() && !kind.editorTakesPrefabs)
        return nullptr;
    const std::string name = run.LoadedName(stored);
    if ((run.IsPrefab() || run.IsMerge()) && kind.has(run.World(), name))
    {
        LogDatabaseError(std::string("Database - Physics ") + kind.noun + " ' " + name +
                         (run.IsPrefab() ? SectionPrefabClashTail : kind.mergeClashTail));
        return nullptr;
    }
    Core::CBase* object = kind.throughEditor(run, element, name);
    if (object == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, std::string("The editor did not create the ") + kind.noun,
                            SectionLoadFunction, __FILE__, __LINE__);
    run.Notify(name);
    return object;
}

Core::CBase* ObjectDirectly(const CPhysicsWorldsRun& run, const TiXmlElement& element, const SPhysicsObjectKind& kind)
{
    const std::string name = run.LoadedName(SectionStoredName(element));
    // The world's registry keeps one object per name: a second one would
    // live in the world unreachable by its name.
    if (kind.has(run.World(), name))
        RefuseTakenName(std::string("The world already holds a ") + kind.noun + " of that name");
    return kind.direct(run, element, name);
}

}

void SavePhysicsObjects(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section,
                        const SPhysicsObjectKind& kind)
{
    for (Core::CBase* object : kind.getAll(world))
        if (run.Writes(*object))
            SaveSectionObject(*object, section, kind);
}

void LoadPhysicsObjects(CPhysicsWorldsRun& run, TiXmlElement& section, const SPhysicsObjectKind& kind)
{
    const std::string failureHead = std::string("Database - Reading physics ") + kind.noun + " ' ";
    for (TiXmlElement* element = section.FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
    {
        run.ReadObject(
            *element, failureHead,
            [&]() -> Core::CBase* {
                if (SectionStoredName(*element).empty())
                    Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The element names no object", SectionLoadFunction,
                                        __FILE__, __LINE__);
                Core::CBase* object = run.OnEditorPath(*element) ? ObjectThroughEditor(run, *element, kind)
                                                                 : ObjectDirectly(run, *element, kind);
                if (object != nullptr && kind.ownRows)
                    kind.ownRows(run, *element, *object);
                return object;
            },
            kind.structural);
    }
}

}
