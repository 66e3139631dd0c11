// The "Joints" section of a physics world: one "Joint" element per joint,
// naming the two bodies it holds together. The bodies are read before the
// joints, so a joint finds them by name in its world.

#include "database/physics/PhysicsSections.h"

#include "database/reading/DatabaseConverters.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "database/physics/PhysicsObjectSection.h"
#include "database/physics/PhysicsWorldsRun.h"

#include <TorvaneApi/Editor.h>
#include <TorvaneApi/PhysicsJoint.h>
#include <TorvaneApi/PhysicsWorld.h>

#include <tinyxml.h>

#include <string>

namespace Vaultane
{

namespace
{

const char* const JointFirstBody = "First_dynamic_shape";
const char* const JointSecondBody = "Second_dynamic_shape";

std::string JointAttribute(const TiXmlElement& element, const char* name)
{
    const char* text = element.Attribute(name);
    return text != nullptr ? text : "";
}

/// The body a joint attribute names as the run loads it: empty stays empty.
std::string JointBodyName(const CPhysicsWorldsRun& run, const TiXmlElement& element, const char* attribute)
{
    const std::string stored = JointAttribute(element, attribute);
    return stored.empty() ? stored : run.LoadedName(stored);
}

TorvaneApi::IDynamicShape* JointBodyOf(const CPhysicsWorldsRun& run, const TiXmlElement& element, const char* attribute)
{
    const std::string name = JointBodyName(run, element, attribute);
    return name.empty() ? nullptr : run.World().GetDynamicShape(name);
}

Core::CBase* JointThroughEditor(const CPhysicsWorldsRun& run, const TiXmlElement& element, const std::string& name)
{
    return run.PhysicsEditor().JointCreate(name, JointAttribute(element, "Type"),
                                           JointBodyName(run, element, JointFirstBody),
                                           JointBodyName(run, element, JointSecondBody), 0, 0, 0);
}

Core::CBase* JointDirect(const CPhysicsWorldsRun& run, const TiXmlElement& element, const std::string& name)
{
    // Both bodies are looked up first: a missing one fails the element
    // before any joint exists.
    TorvaneApi::IDynamicShape* first = JointBodyOf(run, element, JointFirstBody);
    TorvaneApi::IDynamicShape* second = JointBodyOf(run, element, JointSecondBody);
    return run.World().AddJoint(name, GetJointTypeFromString(JointAttribute(element, "Type")), first, second, 0);
}

/// The bodies come only from the attributes: their rows declare a custom
/// property, when they describe one, and set nothing. The "Name" row gives
/// the name the joint was loaded under, so a prefab's joint keeps its prefix.
void JointOwnRows(const CPhysicsWorldsRun& run, TiXmlElement& element, Core::CBase& joint)
{
    for (TiXmlElement* row = element.FirstChildElement(); row != nullptr; row = row->NextSiblingElement())
    {
        if (row->FirstChildElement() != nullptr)
            continue;
        const std::string name = row->ValueStr();
        if (name == JointFirstBody || name == JointSecondBody)
            CFileSystemDatabaseSerializerInterface::ReadCustomProperty(row, &joint);
        else if (name == "Name")
        {
            TiXmlElement named(*row);
            if (const char* value = row->Attribute("Value"))
                named.SetAttribute("Value", run.LoadedName(value));
            CFileSystemDatabaseSerializerInterface::ReadObjectRow(&named, &joint);
        }
    }
}

const SPhysicsObjectKind& JointKind()
{
    static const SPhysicsObjectKind kind = [] {
        SPhysicsObjectKind k;
        k.objectElement = "Joint";
        k.noun = "joint";
        k.attributes = {"Name", "Type", JointFirstBody, JointSecondBody, "Instanced"};
        k.getAll = [](TorvaneApi::IWorld& world) { return AsBaseObjects(world.JointGetAll()); };
        k.has = [](TorvaneApi::IWorld& world, const std::string& name) { return world.HasJoint(name); };
        k.throughEditor = JointThroughEditor;
        k.direct = JointDirect;
        k.editorTakesPrefabs = true;
        k.structural = {JointFirstBody, JointSecondBody, "Name"};
        k.ownRows = JointOwnRows;
        return k;
    }();
    return kind;
}

}

void SavePhysicsJoints(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section)
{
    SavePhysicsObjects(run, world, section, JointKind());
}

void LoadPhysicsJoints(CPhysicsWorldsRun& run, TiXmlElement& section)
{
    LoadPhysicsObjects(run, section, JointKind());
}

}
