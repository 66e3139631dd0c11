#include "game/units/Weapon.h"

#include "game/FaceLookup.h"
#include "game/units/BaseUnit.h"

#include <algorithm>

namespace Ashgrave
{

CWeapon::~CWeapon() = default;

void CWeapon::Reload() {}

void CWeapon::SetTemplate(const std::string& name) { templateName = name; }

void CWeapon::SetOwner(CBaseUnit* unit) { owner = unit; }

void CWeapon::Release() { owner = nullptr; }

void CWeapon::SetVisible(bool show) { visible = show; }

void CWeapon::AttachToBone(TorvaneApi::IMeshInstance*, const std::string& bone, const TorvaneMath::CVector3&,
                           const TorvaneMath::CQuaternion&)
{
    boneName = bone;
}

void CWeapon::Update(int) {}

void CWeapon::OnUnitDied(TorvaneApi::IActor*) {}

void CWeapon::OnUnitFainted(TorvaneApi::IActor*) {}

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
    for (int kind = 0; kind < CUnitAmmunition::kStores; ++kind)
        if (CUnitAmmunition::SStore* store = owner->Ammunition.GetStore(kind))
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

namespace
{

/// The game's maker: no weapon kinds yet.
class CAbsentWeaponKinds : public IWeaponKinds
{
public:
    std::unique_ptr<CWeapon> MakeWeapon(int) override
    {
        CBaseUnit::NoteAbsent("the weapon kinds");
        return nullptr;
    }
};

}

template <>
IWeaponKinds& CFaceLookup<IWeaponKinds>::Own()
{
    static CAbsentWeaponKinds absent;
    return absent;
}

}
