#include "game/world/units/Weapon.h"

#include "game/base/EngineApis.h"
#include "game/world/effects/Effect.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/Projectile.h"

#include <Core/CoreException.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <cstdlib>

namespace Ashgrave
{

namespace
{

/// The farthest a template may make a weapon reach (metres).
const double kLongestRange = 1000.0;

/// The template's value of `name` as text, "" when it has none.
std::string WeaponTemplateText(Core::CPropertiesCollection& record, const std::string& name)
{
    try
    {
        return record.GetPropertyValue(name);
    }
    catch (const Core::CCoreException&)
    {
        return std::string();
    }
}

/// The effects that follow the actor stop following it.
void EffectsForgetFollowed(std::vector<CEffect*>& effects, TorvaneApi::IActor* actor)
{
    for (CEffect* effect : effects)
        if (effect != nullptr && effect->GetFollowTarget() == actor)
            effect->SetFollowTarget(nullptr);
}

}

CWeapon::~CWeapon()
{
    // The scene deletes the projectiles later: they must not reach back.
    for (CProjectile* projectile : std::vector<CProjectile*>(projectiles))
        projectile->ForgetWeapon();
}

void CWeapon::Reload() {}

bool CWeapon::Fire(TorvaneApi::IActor*) { return false; }

void CWeapon::SetTemplate(const std::string& name)
{
    templateName = name;
    CRPGItemsTemplate* found = RpgGame().GetTemplates().FindItemsTemplate(name);
    if (found == nullptr)
        return;
    rpgTemplate = found;
    const std::string accuracyText = WeaponTemplateText(*found, "Accuracy_percent");
    if (!accuracyText.empty())
        accuracy = std::max(0.0f, std::min(1.0f, static_cast<float>(std::atof(accuracyText.c_str())) / 100.0f));
    const std::string attackText = WeaponTemplateText(*found, "Attack_type");
    if (!attackText.empty())
        attackType = std::atoi(attackText.c_str());
    // A template's capacity of 0 (melee) leaves the kind's own magazine.
    const long capacity = std::atol(WeaponTemplateText(*found, "Ammunition_capacity").c_str());
    if (capacity > 0)
        magazineCapacity = static_cast<std::int16_t>(std::min<long>(capacity, 32767));
    // "Attack_speed" is seconds per attack; the interval is never below one frame's slice.
    const double seconds = std::atof(WeaponTemplateText(*found, "Attack_speed").c_str());
    if (seconds > 0.0 && seconds < 60.0)
        fireInterval = std::max(1, static_cast<int>(seconds * 1000.0));
    const double reloadSeconds = std::atof(WeaponTemplateText(*found, "Reload_time").c_str());
    if (reloadSeconds >= 0.0 && reloadSeconds < 60.0)
        reloadTime = static_cast<int>(reloadSeconds * 1000.0);
    // A range of 0 (or none) leaves the kind's own reach; no shot flies past a scene.
    const double metres = std::atof(WeaponTemplateText(*found, "Range").c_str());
    if (metres > 0.0 && metres <= kLongestRange)
        range = static_cast<float>(metres);
}

void CWeapon::SetOwner(CBaseUnit* unit) { owner = unit; }

void CWeapon::Release()
{
    for (CEffect* effect : std::vector<CEffect*>(effects))
        if (effect != nullptr && effect->IsActive())
            effect->Deactivate();
    effects.clear();
    for (CProjectile* projectile : std::vector<CProjectile*>(projectiles))
        projectile->ForgetWeapon();
    projectiles.clear();
    if (mesh != nullptr)
    {
        if (TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics())
        {
            TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
            graphics->MeshInstanceRemove(mesh);
        }
        mesh = nullptr;
    }
    boneMesh = nullptr;
    owner = nullptr;
}

void CWeapon::SetVisible(bool show)
{
    visible = show;
    if (mesh == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    mesh->SetVisible(show);
}

void CWeapon::AttachToBone(TorvaneApi::IMeshInstance* on, const std::string& bone,
                           const TorvaneMath::CVector3& position, const TorvaneMath::CQuaternion& orientation)
{
    boneName = bone;
    boneMesh = on;
    boneOffset = position;
    boneOrientation = orientation;
    if (mesh == nullptr || on == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    on->AttachMeshInstanceToBone(bone, mesh, orientation, position);
}

void CWeapon::Update(int elapsedMilliseconds)
{
    // The aiming display joins with the HUD; the interval counts down here.
    if (elapsedMilliseconds > 0)
        cooldown = cooldown > elapsedMilliseconds ? cooldown - elapsedMilliseconds : 0;
}

void CWeapon::OnUnitDied(TorvaneApi::IActor* actor)
{
    EffectsForgetFollowed(effects, actor);
    for (CProjectile* projectile : projectiles)
        projectile->ForgetTarget(actor);
}

void CWeapon::OnUnitFainted(TorvaneApi::IActor* actor)
{
    EffectsForgetFollowed(effects, actor);
    for (CProjectile* projectile : projectiles)
        projectile->ForgetTarget(actor);
}

void CWeapon::KeepProjectile(CProjectile* projectile)
{
    if (projectile != nullptr && std::find(projectiles.begin(), projectiles.end(), projectile) == projectiles.end())
        projectiles.push_back(projectile);
}

void CWeapon::ForgetProjectile(CProjectile* projectile)
{
    projectiles.erase(std::remove(projectiles.begin(), projectiles.end(), projectile), projectiles.end());
}

CProjectile* CWeapon::FindIdleProjectile(int projectileKind) const
{
    for (CProjectile* projectile : projectiles)
        if (!projectile->IsFlying() && projectile->GetKind() == projectileKind)
            return projectile;
    return nullptr;
}

void CWeapon::SetAmmunition(std::int16_t count, bool cap)
{
    ammoCount = cap && magazineCapacity < count ? magazineCapacity : count;
    // A negative count would leave a weapon and stores owing rounds.
    if (ammoCount < 0)
        ammoCount = 0;
    if (owner == nullptr)
        return;
    // The requested count, not the loaded one, and without the bonus: the
    // stores are refilled as the enemies that never run dry and the console want.
    for (int storeKind = 0; storeKind < CUnitAmmunition::kStores; ++storeKind)
        if (CUnitAmmunition::SStore* store = owner->Ammunition.GetStore(storeKind))
            store->count = std::max<std::int32_t>(0, std::min<std::int32_t>(count, store->maximum));
}

bool IsWeaponKind(int weaponType)
{
    switch (weaponType)
    {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13:
    case 20: case 21: case 22: case 24: case 25: case 26: case 27:
        return true;
    default:
        return false;
    }
}

}
