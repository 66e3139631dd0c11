// What the unit base reaches of its body and of the parts it owns: the
// mesh (materials, bones, shader parameters), the marker billboards, the
// weapons and the lantern. Graphics objects are touched under the graphics
// interface's render section. A weapon kind or a lantern is only ever made
// by the movement rules, which the game does not have: the unit holds
// none, and these calls find nothing to do.

#include "game/units/BaseUnit.h"

#include "game/EngineApis.h"
#include "game/rpg/data/RPGItemsTemplate.h"
#include "game/units/Weapon.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/HeldContext.h>

namespace Ashgrave
{

namespace
{

const char* const kWeaponKinds = "the weapon kinds";
const char* const kLanternRules = "the lantern";

/// Holds the render section while the unit touches graphics objects.
class CGraphicsHold
{
public:
    CGraphicsHold() : held(EngineApis().GetGraphics()) {}

private:
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held;
};

void ShowMarker(TorvaneApi::IBillboardSet* marker, bool show)
{
    if (marker == nullptr)
        return;
    const CGraphicsHold hold;
    marker->SetVisible(show);
}

}

TorvaneApi::IMeshInstance* CBaseUnit::Mesh() const
{
    return MeshComponent != nullptr ? dynamic_cast<TorvaneApi::IMeshInstance*>(MeshComponent->GetWrappedObject())
                                    : nullptr;
}

std::string CBaseUnit::SubMeshMaterial(unsigned short index) const
{
    TorvaneApi::IMeshInstance* mesh = Mesh();
    if (mesh == nullptr)
        return std::string();
    const CGraphicsHold hold;
    if (index >= mesh->GetSubMeshInstancesCount())
        return std::string();
    TorvaneApi::ISubmeshInstance* subMesh = mesh->GetSubMeshInstance(index);
    return subMesh != nullptr ? subMesh->GetMaterialName() : std::string();
}

std::string CBaseUnit::GetLastBoneName()
{
    TorvaneApi::IMeshInstance* mesh = Mesh();
    if (mesh == nullptr)
        return std::string();
    const CGraphicsHold hold;
    TorvaneApi::ISkeletonInstance* skeleton = mesh->GetSkeleton();
    if (skeleton == nullptr || skeleton->GetNumBones() == 0)
        return std::string();
    TorvaneApi::IBone* bone = skeleton->GetBone(static_cast<unsigned short>(skeleton->GetNumBones() - 1));
    return bone != nullptr ? bone->GetName() : std::string();
}

void CBaseUnit::SetMeshMaterial(const std::string& name)
{
    if (TorvaneApi::IMeshInstance* mesh = Mesh())
    {
        const CGraphicsHold hold;
        mesh->SetMaterialName(name);
    }
}

void CBaseUnit::SetSubMeshCustomParameter(short index, const TorvaneMath::CVector4& value)
{
    TorvaneApi::IMeshInstance* mesh = Mesh();
    if (mesh == nullptr)
        return;
    const CGraphicsHold hold;
    const unsigned short count = mesh->GetSubMeshInstancesCount();
    for (unsigned short subMesh = 0; subMesh < count; ++subMesh)
        if (TorvaneApi::ISubmeshInstance* part = mesh->GetSubMeshInstance(subMesh))
            part->SetCustomParameter(index, value);
}

void CBaseUnit::ShowAttentionMarker(bool show) { ShowMarker(AttentionMarker, show); }

void CBaseUnit::ShowNewQuestMarker(bool show) { ShowMarker(NewQuestMarker, show); }

void CBaseUnit::ShowQuestRewardMarker(bool show) { ShowMarker(QuestRewardMarker, show); }

// --- weapons ---------------------------------------------------------------------------

void CBaseUnit::UpdateWeapons(int)
{
    if (CurrentWeapon || GrenadeThrower || FlareThrower || MinePlanter)
        NoteAbsent(kWeaponKinds);
}

void CBaseUnit::ShowWeapon(bool)
{
    if (CurrentWeapon)
        NoteAbsent(kWeaponKinds);
}

void CBaseUnit::TellWeaponUnitDied(TorvaneApi::IActor*)
{
    if (CurrentWeapon)
        NoteAbsent(kWeaponKinds);
}

void CBaseUnit::TellWeaponUnitFainted(TorvaneApi::IActor*)
{
    if (CurrentWeapon)
        NoteAbsent(kWeaponKinds);
}

SHeldWeapon CBaseUnit::GetHeldWeapon() const
{
    SHeldWeapon held;
    if (!CurrentWeapon)
        return held;
    held.held = true;
    held.attackType = CurrentWeapon->attackType;
    held.weaponType = CurrentWeapon->weaponType;
    held.itemTemplate = CurrentWeapon->rpgTemplate;
    held.effects = &CurrentWeapon->itemStats;
    return held;
}

int CBaseUnit::GetInfectionLevel() const { return 0; }

// --- the lantern -------------------------------------------------------------------------

void CBaseUnit::SwitchLantern(bool)
{
    if (Lantern)
        NoteAbsent(kLanternRules);
}

}
