// The shared rules of the physics worlds stage's sections.

#include "database/physics/PhysicsWorldsRun.h"
#include "database/reading/PrefabMark.h"

#include "database/module/DatabaseLog.h"
#include "database/model/FileSystemDatabaseSerializerInterface.h"
#include "database/scene/SceneStage.h"

#include <Core/ApiError.h>
#include <Core/Base.h>
#include <Core/PropertyText.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Physics.h>

#include <tinyxml.h>

#include <algorithm>

namespace Vaultane
{

// Answers the questions that the physics sections ask during one save or load. The mode, names and
// editor are looked up in the serializer on each call; the run's own changing state is the current
// world, which must be set before a section asks for it. A save asks whether an object is to be
// written, then adds its attribute and block. A load goes through ReadObject, which runs the
// section's find-or-create callback and the filling of the block under one guard, so a throw from
// the editor or world lookups inside that callback costs one element.
std::string PhysicsFailureLine(const std::string& head, const std::string& name)
{
    // The head must end with the opening quote and a space: "Reading physics world instance ' "
    // with "Main" gives "Reading physics world instance ' Main ' failed."
    return head + name + " ' failed. The scene may not behave correctly\n";
}

// Both arguments are kept as references, so they must outlive the run.
CPhysicsWorldsRun::CPhysicsWorldsRun(const CFileSystemDatabaseSerializerInterface& theSerializer,
                                     TorvaneApi::IPhysicsInterface& thePhysics)
    : serializer(theSerializer), physics(thePhysics)
{
}

TorvaneApi::IGraphicsInterface* CPhysicsWorldsRun::Graphics() const
{
    return serializer.GetModuleInterfaces().graphics;
}

std::uint16_t CPhysicsWorldsRun::Mode() const { return serializer.GetMode(); }

bool CPhysicsWorldsRun::IsPrefab() const { return Mode() == SM_PREFAB; }

bool CPhysicsWorldsRun::IsMerge() const { return Mode() == SM_MERGE; }

const std::string& CPhysicsWorldsRun::Prefix() const { return serializer.GetNames().prefabPrefix; }

const std::string& CPhysicsWorldsRun::PrefabName() const { return serializer.GetNames().prefabName; }

const std::string& CPhysicsWorldsRun::PrefabKind() const { return serializer.GetNames().prefabKind; }

const std::string& CPhysicsWorldsRun::StoredPrefabKind() const { return serializer.GetNames().savedPrefabPrefix; }

std::string CPhysicsWorldsRun::LoadedName(const std::string& stored) const
{
    // Joined without a separator: prefix "Car" and stored "Wheel" give "CarWheel".
    return IsPrefab() ? Prefix() + stored : stored;
}

bool CPhysicsWorldsRun::OnEditorPath(const TiXmlElement& element) const
{
    if (serializer.GetModuleInterfaces().editor == nullptr)
        return false;
    const char* instanced = element.Attribute("Instanced");
    // The null test must come first, as a std::string cannot be built from null. The match is
    // exact, so "false" in lower case takes the direct path.
    return instanced == nullptr || std::string(instanced) == "False";
}

TorvaneApi::IPhysicsEditor& CPhysicsWorldsRun::PhysicsEditor() const
{
    TorvaneApi::IQuernelInterface* editor = serializer.GetModuleInterfaces().editor;
    TorvaneApi::IEditorManager* tools = editor != nullptr ? editor->GetEditorManager() : nullptr;
    TorvaneApi::IPhysicsEditor* views = tools != nullptr ? tools->GetPhysicsEditor() : nullptr;
    if (views == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "The editor has no physics editor",
                            "CFileSystemDatabaseSerializerInterface::SerializePhysicsWorlds", __FILE__, __LINE__);
    return *views;
}

void CPhysicsWorldsRun::Notify(const std::string& name) const { PhysicsEditor().NotifyObjectLoaded(name); }

TorvaneApi::IWorld& CPhysicsWorldsRun::World() const
{
    if (current == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "No current physics world",
                            "CFileSystemDatabaseSerializerInterface::SerializePhysicsWorlds", __FILE__, __LINE__);
    return *current;
}

bool CPhysicsWorldsRun::Writes(Core::CBase& object) const
{
    // Tested before the mark is taken, so an object that is not serializable keeps its mark.
    if (!object.IsSerializable())
        return false;
    if (!IsPrefab())
        return true;
    // This changes the object, so ask once per object in a save: a second call would find the mark
    // already at "False". SaveWorld calls it for this effect alone and ignores the answer.
    return TakePrefabMark(object);
}

void CPhysicsWorldsRun::WriteInstanced(TiXmlElement& element, const Core::CBase& object)
{
    // Not every object declares "Instanced": absent is "False", so that a
    // save never stops at an object without it.
    element.SetAttribute("Instanced", Core::PropertyText::FromBool(object.IsInstanced()));
}

void CPhysicsWorldsRun::WriteBlock(TiXmlElement& element, Core::CBase& object)
{
    CFileSystemDatabaseSerializerInterface::WriteObjectRows(&element, &object);
}

void CPhysicsWorldsRun::ApplyBlock(TiXmlElement& element, Core::CBase& object,
                                   const std::vector<std::string>& structural)
{
    // Rows go in by document order; if one throws, the earlier ones stay applied and the later
    // ones are not reached.
    for (TiXmlElement* child = element.FirstChildElement(); child != nullptr; child = child->NextSiblingElement())
        if (std::find(structural.begin(), structural.end(), child->ValueStr()) == structural.end())
            CFileSystemDatabaseSerializerInterface::ReadObjectRow(child, &object);
}

bool CPhysicsWorldsRun::ReadObject(TiXmlElement& element, const std::string& failureHead,
                                   const std::function<Core::CBase*()>& make,
                                   const std::vector<std::string>& structural) const
{
    return TryObject(
        [&] {
            // A null from the callback skips the block without raising a failure. An object whose
            // block fails is not removed here.
            if (Core::CBase* object = make())
                ApplyBlock(element, *object, structural);
        },
        [&] { return PhysicsFailureLine(failureHead, AttributeText(element, "Name")); });
}

}
