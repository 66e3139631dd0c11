// What the unit base reaches of its body and of the parts it owns: the
// mesh (materials, bones, shader parameters), the marker and radio
// billboards, the invisibility look, the weapons and the lantern. Graphics
// objects are touched under the graphics interface's render section. The
// weapon kinds come from the weapon maker (IWeaponKinds, WeaponKinds.cpp).

#include "game/world/units/BaseUnit.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/PhysicsSectionLock.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/console/Colour.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"
#include "game/world/units/BaseUnitState.h"
#include "game/world/units/Lantern.h"
#include "game/world/units/UnitGraphicsHold.h"
#include "game/world/units/Weapon.h"
#include "game/world/things/items/Item.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/PropertiesCollection.h>

#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/PhysicsInterface.h>
#include <TorvaneApi/PhysicsWorld.h>

#include <cstdlib>

namespace Ashgrave
{

namespace
{

constexpr float kInvisibilitySpeed = 0.04f;
const char* const kHandBone = "_R_Hand";
const char* const kLanternBone = "_L_Hand";

/// Deletes a part the unit owns.
template <class T>
TOwnedPart<T> Owned(T* part)
{
    // The delete is instantiated in this file, where the weapon and lantern headers are included
    // and T is therefore a complete type.
    return TOwnedPart<T>(part, [](T* gone) { delete gone; });
}

/// A property's text, or "" when there is no such property.
std::string PropertyOrEmpty(Core::CPropertiesCollection& properties, const std::string& name)
{
    try
    {
        return properties.GetPropertyValue(name);
    }
    catch (const Core::CCoreException&)
    {
        return std::string();
    }
}

/// Lets go of a thrower or planter and deletes it.
template <class T>
void ReleasePart(TOwnedPart<T>& part)
{
    // Release runs while the part still exists, and only then is it deleted. An empty slot passes
    // through unharmed, so DestroyWeapons can be called twice.
    if (part)
        part->Release();
    part.reset();
}

void ShowMarker(TorvaneApi::IBillboardSet* marker, bool show)
{
    // A marker is null when its billboard could not be made, for instance for want of the
    // material; showing it then does nothing.
    if (marker == nullptr)
        return;
    const CUnitGraphicsHold hold;
    marker->SetVisible(show);
}

}

// Null when the unit has no mesh component or the wrapped object is no mesh instance, so the users
// of this either test the result or hand it on as it is.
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
    const CUnitGraphicsHold hold;
    // The count is read under the same hold as the sub-mesh itself, so both belong to one state of
    // the mesh. With three sub-meshes, indexes 0 to 2 pass and 3 gives an empty name.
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
    const CUnitGraphicsHold hold;
    // A mesh without a skeleton refuses to give one.
    TorvaneApi::ISkeletonInstance* skeleton = mesh->HasSkeleton() ? mesh->GetSkeleton() : nullptr;
    // The test for zero bones guards the subtraction below: 0 - 1 cast to unsigned short would ask
    // for bone 65535.
    if (skeleton == nullptr || skeleton->GetNumBones() == 0)
        return std::string();
    TorvaneApi::IBone* bone = skeleton->GetBone(static_cast<unsigned short>(skeleton->GetNumBones() - 1));
    return bone != nullptr ? bone->GetName() : std::string();
}

void CBaseUnit::SetMeshMaterial(const std::string& name)
{
    if (TorvaneApi::IMeshInstance* mesh = Mesh())
    {
        const CUnitGraphicsHold hold;
        mesh->SetMaterialName(name);
    }
}

// The index names the shader parameter, not a sub-mesh: the same value is written into that
// parameter of every sub-mesh the mesh returns.
void CBaseUnit::SetSubMeshCustomParameter(short index, const TorvaneMath::CVector4& value)
{
    TorvaneApi::IMeshInstance* mesh = Mesh();
    if (mesh == nullptr)
        return;
    const CUnitGraphicsHold hold;
    const unsigned short count = mesh->GetSubMeshInstancesCount();
    for (unsigned short subMesh = 0; subMesh < count; ++subMesh)
        if (TorvaneApi::ISubmeshInstance* part = mesh->GetSubMeshInstance(subMesh))
            part->SetCustomParameter(index, value);
}

namespace
{

/// Removes a shape of that name from "World0" by the world's remover, under the physics section.
void RemoveShapeFromWorld(const std::string& name, void (TorvaneApi::IWorld::*remove)(const std::string&))
{
    TorvaneApi::IPhysicsInterface* physics = EngineApis().GetPhysics();
    if (physics == nullptr)
        return;
    // The lock is taken before the world is looked up and held until the shape is gone, so the
    // world pointer is used only inside the section.
    CPhysicsSectionLock held(physics);
    try
    {
        if (TorvaneApi::IWorld* world = physics->WorldGet("World0"))
            (world->*remove)(name);
    }
    catch (const Core::CCoreException&)
    {
        // The world went first and took its shapes with it.
    }
}

}

void CBaseUnit::RemoveStaticShapeFromWorld(const std::string& name)
{
    RemoveShapeFromWorld(name, &TorvaneApi::IWorld::RemoveStaticShape);
}

void CBaseUnit::RemoveDynamicShapeFromWorld(const std::string& name)
{
    RemoveShapeFromWorld(name, &TorvaneApi::IWorld::RemoveDynamicShape);
}

// The two texts serve different failures: absent is noted when there is no physics interface,
// while without is the start of the warning logged when the look-up or the build throws. A null
// world is passed over silently. The build runs under the physics section, and nothing it added
// before an exception is taken back here.
void CBaseUnit::BuildInWorld0(const std::string& absent, const std::string& without,
                              const std::function<void(TorvaneApi::IPhysicsInterface&, TorvaneApi::IWorld&)>& build)
{
    TorvaneApi::IPhysicsInterface* physics = EngineApis().GetPhysics();
    if (physics == nullptr)
    {
        NoteAbsent(absent);
        return;
    }
    CPhysicsSectionLock held(physics);
    try
    {
        if (TorvaneApi::IWorld* world = physics->WorldGet("World0"))
            build(*physics, *world);
    }
    catch (const Core::CCoreException& failure)
    {
        WriteGameLogOnce(without + failure.GetDescription(), Core::LMT_WARNING);
    }
}

// The text is a decimal integer holding the packed colour. Text that does not begin with a number
// reads as 0 and is unpacked as that.
void CBaseUnit::SetSubMeshColour(short index, const std::string& packedText)
{
    TorvaneApi::CColourValue colour;
    UnpackColour(colour, std::atoi(packedText.c_str()));
    SetSubMeshCustomParameter(index, TorvaneMath::CVector4(colour.r, colour.g, colour.b, colour.a));
}

void CBaseUnit::ShowAttentionMarker(bool show) { ShowMarker(AttentionMarker, show); }

void CBaseUnit::ShowNewQuestMarker(bool show) { ShowMarker(NewQuestMarker, show); }

void CBaseUnit::ShowQuestRewardMarker(bool show) { ShowMarker(QuestRewardMarker, show); }

// --- weapons ---------------------------------------------------------------------------

void CBaseUnit::UpdateWeapons(int elapsedMilliseconds)
{
    if (CurrentWeapon)
        CurrentWeapon->Update(elapsedMilliseconds);
    if (GrenadeThrower)
        GrenadeThrower->Update(elapsedMilliseconds);
    if (FlareThrower)
        FlareThrower->Update(elapsedMilliseconds);
    if (MinePlanter)
        MinePlanter->Update(elapsedMilliseconds);
}

void CBaseUnit::ShowWeapon(bool show)
{
    if (CurrentWeapon)
        CurrentWeapon->SetVisible(show);
}

void CBaseUnit::TellWeaponUnitDied(TorvaneApi::IActor* actor)
{
    if (CurrentWeapon)
        CurrentWeapon->OnUnitDied(actor);
}

void CBaseUnit::TellWeaponUnitFainted(TorvaneApi::IActor* actor)
{
    if (CurrentWeapon)
        CurrentWeapon->OnUnitFainted(actor);
}

void CBaseUnit::CreateWeapon(TorvaneApi::IActor* item, int weaponType, const std::string& templateName, bool,
                             const std::string&)
{
    // Until a slot takes the weapon, this pointer owns it, so each early return deletes what was
    // not placed. A type that IsWeaponKind refuses gives null.
    std::unique_ptr<CWeapon> made =
        IsWeaponKind(weaponType) ? CFaceLookup<IWeaponKinds>::Get().MakeWeapon(weaponType) : nullptr;
    // Moves the made weapon into its slot. The caller passes the result of a dynamic_cast, so a
    // weapon of the wrong class arrives as null, and the slot keeps what it had.
    auto fitThrower = [&](auto& slot, auto* thrower) {
        if (thrower == nullptr)
            return;
        // Ownership is given up only after the cast is known to have worked; thrower points at the
        // same object, and the slot becomes its single owner. Without this the object would be
        // deleted twice.
        made.release();
        ReleasePart(slot);
        slot = Owned(thrower);
        slot->SetTemplate(templateName);
        slot->SetOwner(this);
    };
    // Kinds 5, 9 and 11 go to their own slots and return, leaving the weapon in hand as it was and
    // taking no stats from the item. All other kinds go on to the hand.
    switch (weaponType)
    {
    case 5:
        fitThrower(GrenadeThrower, dynamic_cast<CWeaponGrenadeThrower*>(made.get()));
        return;
    case 9:
        fitThrower(FlareThrower, dynamic_cast<CWeaponFlareThrower*>(made.get()));
        return;
    case 11:
        fitThrower(MinePlanter, dynamic_cast<CWeaponMinePlanter*>(made.get()));
        return;
    default:
        break;
    }
    // Callers drop the weapon in hand first; one still held is let go here
    // rather than lost.
    if (CurrentWeapon)
        CurrentWeapon->Release();
    // The assignment deletes the weapon released above. When nothing was made, the hand ends up
    // empty.
    CurrentWeapon = std::move(made);
    if (!CurrentWeapon)
        return;
    // The weapon carries the item's own rarity, bonuses and wear; an actor
    // that is no pickup item has none to give.
    if (auto* pickup = dynamic_cast<CItem*>(item))
        CurrentWeapon->itemStats = pickup->Stats;
    CurrentWeapon->SetTemplate(templateName);
    CurrentWeapon->SetOwner(this);
}

// Lets go of the weapon in hand and deletes it; with fists set, the unit gets the fists in its
// place, so its hand is not left empty. No item is put into the world here.
void CBaseUnit::DropWeapon(bool fists)
{
    if (CurrentWeapon)
    {
        CurrentWeapon->Release();
        CurrentWeapon.reset();
    }
    if (!fists)
        return;
    CreateWeapon(nullptr, 21, "Fists", false, std::string());
    if (CurrentWeapon)
        CurrentWeapon->AttachToBone(Mesh(), kHandBone, TorvaneMath::CVector3(0.0f, 0.0f, 0.0f),
                                    TorvaneMath::CQuaternion());
}

void CBaseUnit::DestroyWeapons()
{
    DropWeapon(false);
    ReleasePart(GrenadeThrower);
    ReleasePart(FlareThrower);
    ReleasePart(MinePlanter);
}

// Goes from the item's Template property to the items template, and from that template's Subtype
// to the weapon kind. All the checks come before DropWeapon, so an item that is no weapon leaves
// the unit with the one it holds.
void CBaseUnit::EquipWeaponItem(TorvaneApi::IActor* item)
{
    if (item == nullptr)
        return;
    const std::string templateName = PropertyOrEmpty(*item, "Template");
    CRPGItemsTemplate* itemTemplate = RpgGame().GetTemplates().FindItemsTemplate(templateName);
    if (itemTemplate == nullptr)
        return;
    // A missing Subtype or one that is not a number reads as 0, which means no weapon here.
    const int subtype = std::atoi(PropertyOrEmpty(*itemTemplate, "Subtype").c_str());
    if (subtype == 0)
        return;
    DropWeapon(false);
    CreateWeapon(item, subtype, templateName, false, std::string());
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
    // Points into the weapon itself, so the record must not be kept past the next drop or change
    // of weapon.
    held.effects = &CurrentWeapon->itemStats;
    return held;
}

int CBaseUnit::GetInfectionLevel() const { return 0; }

// --- the lantern -------------------------------------------------------------------------

void CBaseUnit::SwitchLantern(bool on)
{
    if (Lantern)
        Lantern->SetVisible(on);
}

void CBaseUnit::SwitchLanternOn() { SwitchLantern(true); }

void CBaseUnit::SwitchLanternOff() { SwitchLantern(false); }

bool CBaseUnit::IsLanternOn() const { return Lantern && Lantern->IsVisible(); }

// Keeps an existing lantern. The new one stays in a local owner until Create succeeds; on failure
// it is deleted and Lantern remains empty, which the switches accept. A successful one starts dark
// and without shadows, and SwitchLantern lights it.
void CBaseUnit::CreateLantern()
{
    if (Lantern)
        return;
    TOwnedPart<CLantern> lantern = Owned(new CLantern());
    TorvaneApi::IMeshInstance* mesh = Mesh();
    TorvaneApi::IBone* bone = nullptr;
    if (mesh != nullptr)
    {
        const CUnitGraphicsHold hold;
        // A null bone is possible here and is handed to Create, whose answer decides whether the
        // unit gets a lantern.
        if (TorvaneApi::ISkeletonInstance* skeleton = mesh->HasSkeleton() ? mesh->GetSkeleton() : nullptr)
            bone = skeleton->GetBone(std::string(kLanternBone));
    }
    if (!lantern->Create(bone, mesh, GetName(), this))
        return;
    Lantern = std::move(lantern);
    Lantern->SetCastShadows(false);
    Lantern->SetVisible(false);
}

void CBaseUnit::DestroyLantern()
{
    if (!Lantern)
        return;
    // The lantern takes down what it created before the object itself is deleted.
    Lantern->Destroy();
    Lantern.reset();
}

// --- the invisibility look ------------------------------------------------------------------

void CBaseUnit::SetInvisible(bool normalLook)
{
    Invisible = !normalLook;
    InvisibilityTimer.start = 0.0f;
    TorvaneApi::IMeshInstance* mesh = Mesh();
    if (normalLook)
    {
        // Marks the timer finished and gives it plain values, so nothing of an interrupted
        // invisibility stays in it.
        InvisibilityTimer.done = true;
        InvisibilityTimer.end = 0.0f;
        InvisibilityTimer.speed = 1.0f;
        SetMeshMaterial(OwnMaterial);
        if (mesh != nullptr)
        {
            const CUnitGraphicsHold hold;
            mesh->SetCastShadows(true);
        }
        return;
    }
    InvisibilityTimer.Start(0.0f, 1.0f, kInvisibilitySpeed, 0.0f, 0.0f, false);
    // The distortion setting is read at this moment; changing it later does not alter a unit that
    // is already invisible.
    SetMeshMaterial(GameSettings().GetPostProcessDistortion() ? "InvisibleUnit" : "InvisibleUnitNoShimmering");
    if (mesh != nullptr)
    {
        const CUnitGraphicsHold hold;
        mesh->SetCastShadows(false);
    }
}

void CBaseUnit::UpdateInvisibility(int elapsedMilliseconds)
{
    if (!Invisible)
        return;
    // The end is looked for before the timer moves on, so the normal look returns one update after
    // the timer finishes. The timer is fed seconds: 20 milliseconds become 0.02.
    if (InvisibilityTimer.done)
        SetInvisible(true);
    else
        InvisibilityTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
}

// --- markers and radio ----------------------------------------------------------------------

namespace
{

/// Says once per material that the project lacks it.
void NoteMissingBillboardMaterial(const std::string& material)
{
    WriteGameLogOnce("The units show no billboard of the material \"" + material +
                         "\": the project has none of that name",
                     Core::LMT_WARNING);
}

}

// Makes a set with one white square billboard at the given height above the unit's node. Null
// means no graphics, no set or no material. The caller keeps the pointer and must hand it to
// BillboardSetRemove, as DestroyMarkerBillboards and StopRadioTalk do.
TorvaneApi::IBillboardSet* CBaseUnit::AddBillboard(const std::string& name, const std::string& material, float size,
                                                   float height)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return nullptr;
    const CUnitGraphicsHold hold;
    TorvaneApi::IBillboardSet* set = graphics->BillboardSetAdd(name);
    if (set == nullptr)
        return nullptr;
    try
    {
        set->SetMaterialName(material);
    }
    catch (const Core::CCoreException&)
    {
        // A project without the billboard's material shows no billboard:
        // the set goes again, and the unit goes on without it.
        graphics->BillboardSetRemove(set);
        NoteMissingBillboardMaterial(material);
        return nullptr;
    }
    // Made at run time: the scene's saves leave it out.
    set->SetSerializable(false);
    set->SetCastShadows(false);
    set->SetVisible(true);
    set->SetDefaultDimensions(size, size);
    set->AddBillboard(TorvaneMath::CVector3(0.0f, height, 0.0f), TorvaneApi::CColourValue(1.0f, 1.0f, 1.0f, 1.0f));
    // Without a node the set is not attached but still returned, so the caller can remove it
    // later.
    if (NodeComponent != nullptr)
        if (auto* node = dynamic_cast<TorvaneApi::INode*>(NodeComponent->GetWrappedObject()))
            node->AttachBillboardSet(set);
    return set;
}

void CBaseUnit::CreateMarkerBillboards()
{
    // A unit placed again keeps one set of each.
    DestroyMarkerBillboards();
    AttentionMarker = AddBillboard(GetName() + "AttentionImage", "Dedaro/AttentionImage", 0.6f, 2.6f);
    NewQuestMarker = AddBillboard(GetName() + "NewQuestImage", "Dedaro/NewQuestImage", 0.6f, 2.6f);
    QuestRewardMarker = AddBillboard(GetName() + "QuestRewardImage", "Dedaro/QuestRewardImage", 0.6f, 2.6f);
    // AddBillboard leaves its sets visible, so the three are hidden here until something asks for
    // them.
    ShowAttentionMarker(false);
    ShowNewQuestMarker(false);
    ShowQuestRewardMarker(false);
}

void CBaseUnit::DestroyMarkerBillboards()
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics != nullptr && (AttentionMarker != nullptr || NewQuestMarker != nullptr || QuestRewardMarker != nullptr))
    {
        const CUnitGraphicsHold hold;
        for (TorvaneApi::IBillboardSet* marker : {AttentionMarker, NewQuestMarker, QuestRewardMarker})
            if (marker != nullptr)
                graphics->BillboardSetRemove(marker);
    }
    // Cleared even when the graphics interface is gone, so no later call touches a set that went
    // with it.
    AttentionMarker = nullptr;
    NewQuestMarker = nullptr;
    QuestRewardMarker = nullptr;
}

// A second call while the billboard exists adds no other. If the billboard could not be made, the
// unit still counts as talking, and the next call tries again.
void CBaseUnit::StartRadioTalk()
{
    RadioTalking = true;
    if (RadioBillboard == nullptr)
        RadioBillboard = AddBillboard(GetName() + "TalkToRadio", "TalkToRadio", 0.35f, 3.0f);
}

void CBaseUnit::StopRadioTalk()
{
    RadioTalking = false;
    if (RadioBillboard == nullptr)
        return;
    if (TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics())
    {
        const CUnitGraphicsHold hold;
        graphics->BillboardSetRemove(RadioBillboard);
    }
    // Forgotten whether or not there was a graphics interface to remove it, so the next
    // StartRadioTalk makes a new one.
    RadioBillboard = nullptr;
}

}
