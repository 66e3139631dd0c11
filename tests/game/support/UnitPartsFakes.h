#ifndef TESTS_GAME_UNITPARTSFAKES_H
#define TESTS_GAME_UNITPARTSFAKES_H

// What a unit's equipment meets outside the unit, for the tests of its
// actions and its lantern: a graphics interface that hands out one
// recording spotlight and recording billboard sets, a scene actor that
// names the player's unit, a clock the test sets, and a weapon maker that
// makes plain weapons of the kinds asked for. Each fake hands itself over
// for its own lifetime.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/graphics/StubBillboardSet.h"
#include "tests/support/graphics/StubLight.h"

#include "game/world/units/BaseUnit.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/Weapon.h"

#include "logic/Actor.h"

#include <Core/CoreException.h>
#include <TorvaneMath/Angle.h>

#include <memory>
#include <string>
#include <vector>

namespace UnitPartsFakes
{

/// A spotlight that keeps what it is set to and counts the fitting calls.
class CLight : public CStubLight
{
public:
    void SetType(TorvaneApi::LIGHT_TYPES theType) override { type = theType; }
    void SetDiffuseColour(const TorvaneApi::CColourValue& colour) override { diffuse = colour; }
    void SetSpecularColour(const TorvaneApi::CColourValue&) override {}
    void SetPosition(const TorvaneMath::CVector3&) override {}
    void SetDirection(const TorvaneMath::CVector3&) override {}
    void SetAttenuation(float theRange, float, float, float) override
    {
        range = theRange;
        ++rangeCalls;
    }
    float GetAttenuationRange() override { return range; }
    void SetSpotlightRange(const TorvaneMath::CRadian& inner, const TorvaneMath::CRadian& outer, float) override
    {
        innerRadians = inner.valueRadians();
        outerRadians = outer.valueRadians();
        ++coneCalls;
    }
    TorvaneMath::CRadian GetSpotlightOuterAngle() override { return TorvaneMath::CRadian(outerRadians); }
    void SetPowerScale(float thePower) override { power = thePower; }
    float GetPowerScale() override { return power; }
    bool IsVisible() override { return visible; }
    void SetVisible(bool theVisible) override { visible = theVisible; }
    void SetCastShadows(bool cast) override { castShadows = cast; }

    TorvaneApi::LIGHT_TYPES type = TorvaneApi::GLT_POINT;
    TorvaneApi::CColourValue diffuse;
    float range = 100000.0f;
    float innerRadians = 0.5f;
    float outerRadians = 0.7f;
    float power = 1.0f;
    bool visible = true;
    bool castShadows = true;
    int rangeCalls = 0;
    int coneCalls = 0;
};

/// A billboard set that keeps its material, size, visibility and billboards.
class CBillboardSet : public CStubBillboardSet
{
public:
    CBillboardSet(std::string theName, std::string theMissingMaterial)
        : name(std::move(theName)), missingMaterial(std::move(theMissingMaterial))
    {
    }
    /// Refuses the missing material as the graphics module does.
    void SetMaterialName(std::string theMaterial) override
    {
        if (theMaterial == missingMaterial)
            throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "Could not find material " + theMaterial,
                                       "CBillboardSet::SetMaterialName", "UnitPartsFakes", __LINE__);
        material = theMaterial;
    }
    void SetCastShadows(bool cast) override { castShadows = cast; }
    void SetVisible(bool show) override { visible = show; }
    bool IsVisible() override { return visible; }
    void SetDefaultDimensions(float theWidth, float theHeight) override
    {
        width = theWidth;
        height = theHeight;
    }
    TorvaneApi::IBillboard* AddBillboard(const TorvaneMath::CVector3& where, const TorvaneApi::CColourValue&) override
    {
        billboards.push_back(where);
        return nullptr;
    }

    std::string name;
    std::string missingMaterial;
    std::string material;
    bool castShadows = true;
    bool visible = false;
    float width = 0.0f;
    float height = 0.0f;
    std::vector<TorvaneMath::CVector3> billboards;
};

/// The graphics interface: one light (none when `noLight`), billboard sets
/// on demand; what was removed is noted by name.
class CGraphics : public CStubGraphicsInterface
{
public:
    CGraphics() { apis.graphics = this; }

    TorvaneApi::ILight* LightAdd(std::string name) override
    {
        lightNames.push_back(name);
        return noLight ? nullptr : &light;
    }
    using CStubGraphicsInterface::LightRemove;
    void LightRemove(TorvaneApi::ILight* gone) override { lightsRemoved += gone == &light ? 1 : 0; }
    TorvaneApi::IBillboardSet* BillboardSetAdd(std::string name) override
    {
        sets.push_back(std::make_unique<CBillboardSet>(name, missingMaterial));
        return sets.back().get();
    }
    using CStubGraphicsInterface::BillboardSetRemove;
    void BillboardSetRemove(TorvaneApi::IBillboardSet* gone) override
    {
        for (const std::unique_ptr<CBillboardSet>& set : sets)
            if (set.get() == gone)
                removed.push_back(set->name);
    }
    /// The set of that name made last, or null.
    CBillboardSet* Set(const std::string& name)
    {
        for (auto it = sets.rbegin(); it != sets.rend(); ++it)
            if ((*it)->name == name)
                return it->get();
        return nullptr;
    }

    CLight light;
    bool noLight = false;
    std::string missingMaterial;   ///< a material the project lacks
    std::vector<std::string> lightNames;
    int lightsRemoved = 0;
    std::vector<std::unique_ptr<CBillboardSet>> sets;
    std::vector<std::string> removed;

private:
    GameFaceFakes::CHandedApis apis;
};

/// The scene actor as units ask it, the current scene while it lives.
class CScene : public Axilane::CActor, public Ashgrave::IUnitScene
{
public:
    CScene() : CActor("Scene", nullptr, "Scene", nullptr) { current.scene = this; }
    Ashgrave::CBaseUnit* GetPlayerUnit() override { return player; }
    bool GetGoonsAreEnemies() override { return false; }
    int GetTeammateOrder() override { return 0; }
    int CountConsciousPartyMembers() override { return 1; }
    void AddDecal(const std::string&, const TorvaneMath::CVector3&, float, float, float, int, int) override {}
    /// The listed units within range of the point that are not down.
    void FindUnitsNear(const TorvaneMath::CVector3& point, float range,
                       std::vector<Ashgrave::CBaseUnit*>& found) override
    {
        for (Ashgrave::CBaseUnit* unit : units)
            if (!unit->IsDown() && (unit->GetPosition() - point).Length() <= range)
                found.push_back(unit);
    }

    Ashgrave::CBaseUnit* player = nullptr;
    std::vector<Ashgrave::CBaseUnit*> units; ///< the scene's units, not owned

private:
    GameFaceFakes::CHandedScene current;
};

/// A weapon that tells when it was released.
template <class Base>
class TWeapon : public Base
{
public:
    explicit TWeapon(int* theReleases) : releases(theReleases) {}
    void Release() override
    {
        ++*releases;
        Base::Release();
    }

private:
    int* releases;
};

/// Makes a plain weapon of any type asked for (throwers and planter as
/// their classes), its type number set; counts the releases.
class CWeaponKinds : public Ashgrave::IWeaponKinds
{
public:
    std::unique_ptr<Ashgrave::CWeapon> MakeWeapon(int weaponType) override
    {
        asked.push_back(weaponType);
        std::unique_ptr<Ashgrave::CWeapon> made;
        if (weaponType == 5)
            made = std::make_unique<TWeapon<Ashgrave::CWeaponGrenadeThrower>>(&releases);
        else if (weaponType == 9)
            made = std::make_unique<TWeapon<Ashgrave::CWeaponFlareThrower>>(&releases);
        else if (weaponType == 11)
            made = std::make_unique<TWeapon<Ashgrave::CWeaponMinePlanter>>(&releases);
        else
            made = std::make_unique<TWeapon<Ashgrave::CWeapon>>(&releases);
        made->weaponType = weaponType;
        return made;
    }

    std::vector<int> asked;
    int releases = 0;

private:
    Ashgrave::CHandedFace<Ashgrave::IWeaponKinds> handed{*this};
};

}

#endif
