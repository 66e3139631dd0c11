// The owner-link table of the component kinds and its three uses.

#include "database/logic/ComponentOwnerLinks.h"

#include "database/module/DatabaseLog.h"

#include <Core/PropertiesCollection.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/PhysicsWorld.h>

#include <tinyxml.h>

#include <cstring>

namespace Vaultane
{

namespace
{

/// What the editor is handed for one link when it creates the component.
enum class EEditorOwner
{
    None,     ///< nothing: the link is not one of the editor's owners
    Plain,    ///< the element's attribute as it stands
    Prefixed, ///< the element's attribute, with the prefab prefix in a prefab run
    World     ///< the editor's current physics world, whatever the file says
};

/// What a prefab load does with the link's property element.
enum class EPrefabRewrite
{
    None,     ///< not rewritten (set from the file, when the row rewrites anything)
    Prefixed, ///< the prefab prefix before the file's value
    World     ///< the editor's current physics world; unset without one
};

struct SOwnerLink
{
    const char* name; ///< the property and attribute name; null ends a row
    bool saved;       ///< written as an attribute on save
    EEditorOwner editor;
    EPrefabRewrite prefab;
};

struct SOwnerRow
{
    const char* type;
    SOwnerLink links[3];
};

const EEditorOwner OwnNone = EEditorOwner::None;
const EEditorOwner OwnPlain = EEditorOwner::Plain;
const EEditorOwner OwnPre = EEditorOwner::Prefixed;
const EEditorOwner OwnWorld = EEditorOwner::World;
const EPrefabRewrite RewNone = EPrefabRewrite::None;
const EPrefabRewrite RewPre = EPrefabRewrite::Prefixed;
const EPrefabRewrite RewWorld = EPrefabRewrite::World;

/// A physics object of one world: saved with its world, handed the
/// editor's world, and moved into it by a prefab.
const SOwnerLink OwnerInWorld = {"World", true, OwnWorld, RewWorld};

const SOwnerRow OwnerRows[] = {
    {"AnimationState", {{"Entity", true, OwnPre, RewNone}}},
    {"Billboard", {{"BillboardSet", true, OwnPre, RewPre}}},
    {"BillboardChainElement", {{"BillboardChain", true, OwnPre, RewPre}, {"Chain", true, OwnPlain, RewNone}}},
    {"DynamicShape", {{"World", true, OwnWorld, RewNone}}},
    {"Body", {{"World", false, OwnNone, RewWorld}}},
    {"Bone", {{"Entity", true, OwnPre, RewPre}}},
    // A force names its world itself, so the editor takes the file's.
    {"Force", {{"World", true, OwnPre, RewWorld}}},
    {"StaticShape", {{"World", true, OwnWorld, RewNone}}},
    {"Geometry", {{"World", false, OwnNone, RewWorld}}},
    {"Joint", {OwnerInWorld}},
    {"ParticleAffector", {{"System", true, OwnPre, RewPre}}},
    {"ParticleEmitter", {{"System", true, OwnPre, RewPre}}},
    {"Pass", {{"Material", true, OwnPre, RewNone}, {"Technique", true, OwnPlain, RewNone}}},
    {"PathFlow", {{"Path", true, OwnPre, RewNone}}},
    {"Ragdoll", {OwnerInWorld}},
    {"Ray", {OwnerInWorld}},
    {"Space", {OwnerInWorld}},
    {"SubEntity", {{"Entity", true, OwnPre, RewPre}}},
    {"Technique", {{"Material", true, OwnPre, RewNone}}},
    {"TextureUnitState",
     {{"Material", true, OwnPre, RewNone}, {"Technique", true, OwnPlain, RewNone}, {"Pass", true, OwnPlain, RewNone}}},
    {"Trigger", {OwnerInWorld}},
    {"Vehicle", {OwnerInWorld}},
    {"VehicleWheel", {OwnerInWorld, {"Vehicle", true, OwnPlain, RewPre}}},
    {"VehicleEngine", {OwnerInWorld, {"Vehicle", true, OwnPlain, RewPre}}},
};

/// The row of the type word, compared whole and case-sensitively; null when none.
const SOwnerRow* OwnerRowOf(const std::string& type)
{
    for (const SOwnerRow& row : OwnerRows)
        if (type == row.type)
            return &row;
    return nullptr;
}

/// True when a prefab load rewrites any link of the row.
bool OwnerRowRewrites(const SOwnerRow& row)
{
    for (const SOwnerLink& link : row.links)
        if (link.name != nullptr && link.prefab != RewNone)
            return true;
    return false;
}

const char* OwnerAttribute(const TiXmlElement& element, const char* name, const char* otherwise)
{
    const char* text = element.Attribute(name);
    return text != nullptr ? text : otherwise;
}

}

CComponentOwnerLinks::CComponentOwnerLinks(bool thePrefab, std::string thePrefix, CWorldSource theWorld)
    : prefab(thePrefab), prefix(std::move(thePrefix)), world(std::move(theWorld))
{
}

void CComponentOwnerLinks::WriteAttributes(TiXmlElement& element, TorvaneApi::IComponent& component)
{
    const SOwnerRow* row = OwnerRowOf(component.GetTypeName());
    if (row == nullptr)
        return;
    for (const SOwnerLink& link : row->links)
        if (link.name != nullptr && link.saved)
            element.SetAttribute(link.name, component.GetPropertyValue(link.name));
}

SEditorOwners CComponentOwnerLinks::EditorOwners(const TiXmlElement& element) const
{
    SEditorOwners owners;
    const SOwnerRow* row = OwnerRowOf(OwnerAttribute(element, "Type", ""));
    if (row == nullptr)
        return owners;
    std::string* const slots[] = {&owners.first, &owners.second, &owners.third};
    size_t next = 0;
    for (const SOwnerLink& link : row->links)
    {
        if (link.name == nullptr || link.editor == OwnNone)
            continue;
        std::string& owner = *slots[next++];
        if (link.editor == OwnWorld)
            owner = WorldName();
        else
            owner = (link.editor == OwnPre && prefab ? prefix : std::string()) + OwnerAttribute(element, link.name, "");
    }
    return owners;
}

bool CComponentOwnerLinks::RewriteRow(const TiXmlElement& element, TorvaneApi::IComponent& component) const
{
    if (!prefab)
        return false;
    const std::string name = element.ValueStr();
    const char* value = element.Attribute("Value");
    if (name == "Object")
    {
        SetRow(component, name, value, prefix);
        return true;
    }
    const SOwnerRow* row = OwnerRowOf(component.GetTypeName());
    if (row == nullptr || !OwnerRowRewrites(*row))
        return false;
    // Such a component's rows are its kind's own: none is declared from the file.
    for (const SOwnerLink& link : row->links)
    {
        if (link.name == nullptr || name != link.name || link.prefab == RewNone)
            continue;
        if (link.prefab == RewPre)
        {
            SetRow(component, name, value, prefix);
            return true;
        }
        const std::string worldName = WorldName();
        if (!worldName.empty())
            component.SetPropertyValue(name, worldName);
        return true;
    }
    SetRow(component, name, value, std::string());
    return true;
}

std::string CComponentOwnerLinks::WorldName() const
{
    TorvaneApi::IWorld* current = world ? world() : nullptr;
    return current != nullptr ? current->GetName() : std::string();
}

void CComponentOwnerLinks::SetRow(TorvaneApi::IComponent& component, const std::string& name, const char* value,
                                  const std::string& before)
{
    // As for any row: setting "" would replace what the component holds
    // with a value nobody saved.
    if (value == nullptr)
    {
        LogDatabaseWarning("Database - Row ' " + name + " ' of ' " + component.GetName() +
                           " ' has no value and is skipped\n");
        return;
    }
    component.SetPropertyValue(name, before + value);
}

}
