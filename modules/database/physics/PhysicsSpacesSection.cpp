// The "Spaces" section of a physics world: its collision groups, root group
// included, in the world's order. It comes first, so that the groups exist
// before the bodies and geometries that name them. A group finds its parent
// only when the parent was written before it or existed before the load;
// otherwise it hangs under the world's root group.
//
// A type the physics module does not know is refused: the group is made
// simple. So is a parent that is the group itself or one of its children in
// the file (a cycle of parents): the group hangs under the root group. Each
// gets one line naming the group, the field and the value.

#include "database/physics/PhysicsSections.h"

#include "database/reading/DatabaseConverters.h"
#include "database/module/DatabaseLog.h"
#include "database/physics/PhysicsSectionRules.h"
#include "database/physics/PhysicsWorldsRun.h"
#include "database/scene/SceneStage.h"

#include <Core/ApiError.h>
#include <TorvaneApi/Editor.h>
#include <TorvaneApi/Physics.h>

#include <tinyxml.h>

#include <map>
#include <memory>
#include <string>

namespace Vaultane
{

namespace
{

const char* const RootGroupName = "RootSpace";
const char* const SpaceFailureHead = "Database - Reading physics space ' ";
/// The types a group may have, as its "Type" row writes them.
const char* const kSpaceTypeNames[] = {"Simple", "Hash", "Quad"};
const char* const kSpaceTypeList = "Simple, Hash, Quad";
const char* const kParentAttribute = "Collision_group_parent";

bool IsSpaceType(const std::string& type)
{
    for (const char* known : kSpaceTypeNames)
        if (type == known)
            return true;
    return false;
}

/// The parent each group of the section names, by the group's saved name.
std::map<std::string, std::string> SavedParents(const TiXmlElement& section)
{
    std::map<std::string, std::string> parents;
    for (const TiXmlElement* element = section.FirstChildElement(); element != nullptr;
         element = element->NextSiblingElement())
        parents.emplace(AttributeText(*element, "Name"), AttributeText(*element, kParentAttribute));
    return parents;
}

/// True when following the saved parents from `name`'s parent comes back to
/// `name`: the group would hang under itself.
bool ParentsCycle(const std::map<std::string, std::string>& parents, const std::string& name)
{
    auto at = parents.find(name);
    // Each step goes up one group. A chain that runs into a cycle above
    // `name` never comes back to it: after as many steps as groups it is
    // given up, and `name` keeps its parent.
    for (std::size_t steps = 0; at != parents.end() && steps < parents.size(); ++steps)
    {
        if (at->second == name)
            return true;
        at = parents.find(at->second);
    }
    return false;
}

/// The element as it is read: a refused type or parent replaced, with the
/// line of each refusal logged. Null when nothing is refused.
std::unique_ptr<TiXmlElement> Corrected(const TiXmlElement& element, const std::map<std::string, std::string>& parents)
{
    const std::string name = AttributeText(element, "Name");
    const std::string type = AttributeText(element, "Type");
    const std::string parent = AttributeText(element, kParentAttribute);
    const bool badType = !IsSpaceType(type);
    const bool badParent = !parent.empty() && ParentsCycle(parents, name);
    if (!badType && !badParent)
        return nullptr;
    auto corrected = std::make_unique<TiXmlElement>(element);
    if (badType)
    {
        LogPhysicsRefusal(PhysicsRecord("space", name), "Type", type,
                          std::string("is no space type (") + kSpaceTypeList + "): the space is made Simple");
        corrected->SetAttribute("Type", kSpaceTypeNames[0]);
    }
    if (badParent)
    {
        LogPhysicsRefusal(PhysicsRecord("space", name), kParentAttribute, parent,
                          "is the space itself or one of its children: the space hangs under the root space");
        corrected->SetAttribute(kParentAttribute, RootGroupName);
    }
    return corrected;
}

/// The group of that name in the world, or null when there is none (or the
/// lookup fails in any way).
TorvaneApi::ICollisionGroup* GroupOrNull(TorvaneApi::IWorld& world, const std::string& name)
{
    try
    {
        return world.HasCollisionGroup(name) ? world.GetCollisionGroup(name) : nullptr;
    }
    catch (...)
    {
        return nullptr;
    }
}

/// Creates the group through the editor under `parent` (none: the editor's
/// current parent), and tells the editor. A group the editor does not give
/// back fails the element: nothing could receive its values.
TorvaneApi::ICollisionGroup* GroupCreatedThroughEditor(const CPhysicsWorldsRun& run, const std::string& name,
                                                  const std::string& type, const std::string& parent)
{
    if (!parent.empty())
        run.PhysicsEditor().SetParentCollisionGroup(parent);
    TorvaneApi::ICollisionGroup* group = run.PhysicsEditor().CollisionGroupCreate(name, type, 0, 0);
    if (group == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "The editor did not create the collision group",
                            "CFileSystemDatabaseSerializerInterface::SerializePhysicsWorlds", __FILE__, __LINE__);
    run.Notify(name);
    return group;
}

TorvaneApi::ICollisionGroup* PrefabGroupThroughEditor(const CPhysicsWorldsRun& run, const std::string& name,
                                                 const std::string& type)
{
    TorvaneApi::ICollisionGroup* selected = run.PhysicsEditor().GetSelectedCollisionGroup();
    // A geometry prefab brings geometries for the group the user picked.
    if (run.StoredPrefabKind() == "geometry")
        return selected;
    return GroupCreatedThroughEditor(run, run.Prefix() + name, type, selected != nullptr ? "" : RootGroupName);
}

TorvaneApi::ICollisionGroup* GroupThroughEditor(const CPhysicsWorldsRun& run, const TiXmlElement& element)
{
    TorvaneApi::IWorld& world = run.World();
    const std::string name = AttributeText(element, "Name");
    const std::string type = AttributeText(element, "Type");
    const std::string parent = AttributeText(element, "Collision_group_parent");
    if (run.IsPrefab())
        return PrefabGroupThroughEditor(run, name, type);
    if (run.IsMerge())
        return GroupCreatedThroughEditor(run, name, type, world.HasCollisionGroup(parent) ? parent : RootGroupName);
    // Loading by path or a snapshot reuses a group the scene has already.
    if (TorvaneApi::ICollisionGroup* existing = GroupOrNull(world, name))
        return existing;
    return GroupCreatedThroughEditor(run, name, type, GroupOrNull(world, parent) != nullptr ? parent : RootGroupName);
}

TorvaneApi::ICollisionGroup* GroupDirectly(const CPhysicsWorldsRun& run, const TiXmlElement& element)
{
    TorvaneApi::IWorld& world = run.World();
    const std::string name = run.LoadedName(AttributeText(element, "Name"));
    if (world.HasCollisionGroup(name))
        return world.GetCollisionGroup(name);
    // The parent is looked up as saved, also in a prefab: a prefab's groups
    // hang under the scene's groups of those names.
    TorvaneApi::ICollisionGroup* parent = GroupOrNull(world, AttributeText(element, "Collision_group_parent"));
    const int kind = GetSpaceTypeFromString(AttributeText(element, "Type"));
    const TorvaneMath::CVector3 zero(0, 0, 0);
    if (parent != nullptr)
        return parent->AddCollisionGroup(name, kind, true, zero, zero, 0);
    return world.AddCollisionGroup(name, kind, 1, 0, 0, 0, 0, 0, 0, 0);
}

/// True, with its line logged, when the editor path of this run refuses the
/// element because its group exists; `endsSection` is then set for a
/// prefab, whose groups all go or none.
bool GroupRefusedThroughEditor(const CPhysicsWorldsRun& run, const TiXmlElement& element, bool& endsSection)
{
    const std::string name = AttributeText(element, "Name");
    if (run.IsPrefab() && run.World().HasCollisionGroup(run.Prefix() + name))
    {
        LogDatabaseError("Database - Reading physics space instance ' " + run.PrefabName() +
                         " ' failed. We cannot create the specified prefab\n");
        endsSection = true;
        return true;
    }
    if (run.IsMerge() && run.World().HasCollisionGroup(name))
    {
        LogDatabaseError("Database - Physics space ' " + name +
                         " ' existing already. We cannot merge it into the current scene\n");
        return true;
    }
    return false;
}

}

void SavePhysicsSpaces(CPhysicsWorldsRun& run, TorvaneApi::IWorld& world, TiXmlElement& section)
{
    // A geometry prefab keeps which groups its geometries lie in, not the
    // groups' values.
    const bool withBlocks = !(run.IsPrefab() && run.PrefabKind() == "geometry");
    for (TorvaneApi::ICollisionGroup* group : world.CollisionGroupGetAll())
    {
        if (!run.Writes(*group))
            continue;
        TiXmlElement* element = section.InsertEndChild(TiXmlElement("Space"))->ToElement();
        element->SetAttribute("Name", group->GetPropertyValue("Name"));
        element->SetAttribute("Type", group->GetPropertyValue("Type"));
        element->SetAttribute("Collision_group_parent", group->GetPropertyValue("Collision_group_parent"));
        CPhysicsWorldsRun::WriteInstanced(*element, *group);
        if (withBlocks)
            CPhysicsWorldsRun::WriteBlock(*element, *group);
    }
}

void LoadPhysicsSpaces(CPhysicsWorldsRun& run, TiXmlElement& section)
{
    const std::map<std::string, std::string> parents = SavedParents(section);
    for (TiXmlElement* saved = section.FirstChildElement(); saved != nullptr; saved = saved->NextSiblingElement())
    {
        const std::unique_ptr<TiXmlElement> corrected = Corrected(*saved, parents);
        TiXmlElement* const element = corrected != nullptr ? corrected.get() : saved;
        const bool editorPath = run.OnEditorPath(*element);
        bool endsSection = false;
        if (editorPath && GroupRefusedThroughEditor(run, *element, endsSection))
        {
            if (endsSection)
                return;
            continue;
        }
        run.ReadObject(*element, SpaceFailureHead, [&]() -> Core::CBase* {
            return editorPath ? GroupThroughEditor(run, *element) : GroupDirectly(run, *element);
        });
    }
}

}
