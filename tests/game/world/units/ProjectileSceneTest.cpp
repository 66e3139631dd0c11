// The scene's projectiles (made, flown, landed, reaped and released with
// the weapons that fired them), its pickup items and the nearby NPCs who
// stop next to the player's unit.

#include "game/world/actors/ActorScene.h"

#include "tests/game/support/GameShellFakes.h"
#include "game/world/actors/SceneNPC.h"
#include "game/world/actors/ScenePlayer.h"
#include "game/world/effects/BulletTrailEffect.h"
#include "game/world/player/ActorPlayer.h"
#include "game/world/views/HUDPartnerPicture.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/Projectile.h"
#include "game/world/units/ScenePickupItem.h"
#include "game/world/units/WeaponKinds.h"
#include "game/world/units/WeaponRules.h"
#include "game/world/units/party/MainCharacterUnit.h"

#include <Core/CoreException.h>
#include <Core/PropertiesCollection.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

/// Notes whether each call to the partner picture showed or hid it.
class CNotedPartnerPicture : public Ashgrave::IHUDPartnerPicture
{
public:
    // Keeps only the show flag of each call: true for a picture shown, false for one hidden. The
    // order of the calls is kept too.
    void ShowPartnerPicture(Ashgrave::HUDPartnerInfo info) override { calls.push_back(info.show); }
    std::vector<bool> calls;
};

using Ashgrave::CBaseUnit;
using Ashgrave::CProjectile;
using TorvaneMath::CVector3;

/// The attack rules: every shot hits when told so; records what lands.
class CRecordedRules : public Ashgrave::IWeaponRules
{
public:
    // One flag answers for every pair of units and every weapon, so a test picks the outcome by
    // setting `hits` before it fires.
    bool RollHit(CBaseUnit*, CBaseUnit*, Ashgrave::CWeapon*) override { return hits; }
    // Writes one line for each attack that lands, such as "Shooter hits Target", in landing order.
    // Both units are used without a null check, so a projectile that lost its owner must not get
    // here.
    void ApplyAttack(CBaseUnit* attacker, CBaseUnit* target, bool hit, Ashgrave::CWeapon*) override
    {
        landed.push_back(attacker->GetName() + (hit ? " hits " : " misses ") + target->GetName());
    }
    // One call stands for one unit caught in a blast, so the number of lines is the number of
    // units reached. The place of the blast is not recorded.
    void ApplyAreaAttack(CBaseUnit* attacker, CBaseUnit* target, const CVector3&, Ashgrave::CWeapon*) override
    {
        landed.push_back(attacker->GetName() + " blasts " + target->GetName());
    }

    bool hits = true;
    std::vector<std::string> landed;

private:
    // Declared last, so it is built after `hits` and `landed` and destroyed before them. The rules
    // are therefore complete for as long as they are handed out.
    Ashgrave::CHandedFace<Ashgrave::IWeaponRules> handed{*this};
};

/// A unit standing at a place.
class CStandingUnit : public CBaseUnit
{
public:
    CStandingUnit(const std::string& name, const CVector3& place, const std::string& type = "BaseUnit")
        : CBaseUnit(name, nullptr, type, nullptr)
    {
        // Placed during construction, so a unit made by Listed already stands where it belongs
        // when the scene receives it.
        SetPosition(place);
    }
};

/// An NPC with its scene side; records its walks.
class CWalkingNPC : public CStandingUnit, public Ashgrave::ISceneNPC
{
public:
    CWalkingNPC(const std::string& name, const CVector3& place, bool theInteractive)
        : CStandingUnit(name, place, "NPCUnit"), npcName(name), interactive(theInteractive)
    {
    }
    std::string GetNPCName() const override { return npcName; }
    // These NPCs have no template. The partner test depends on that when it expects no call that
    // shows a picture.
    Core::CPropertiesCollection* GetUnitTemplate() override { return nullptr; }
    void ClearQuestMarkers() override {}
    void StartDialog() override {}
    // An NPC that answers false is passed over by the nearby search, however close it stands.
    bool IsInteractive() const override { return interactive; }
    // Together with StopPathMove this keeps a history rather than a state, so a test can tell a
    // stop that was renewed from one that simply lasted.
    void StartPathMove() override { walks.push_back("start"); }
    void StopPathMove() override { walks.push_back("stop"); }

    std::string npcName;
    bool interactive;
    std::vector<std::string> walks;
};

/// The scene with its members in reach.
class CProjectileScene : public Ashgrave::CActorScene
{
public:
    // The pickup test searches the log for "Scene_Item", a text that starts with this name, so the
    // two must be changed together.
    CProjectileScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::DialogPartner;
    using CActorScene::EffectPool;
    using CActorScene::LoadMapTriggers;
    using CActorScene::Lootables;
    using CActorScene::NearbyNPCs;
    using CActorScene::PlayerStartPosition;
};

/// A pickup item of a type and template; it fills the unit or finds it full.
class CPickup : public Axilane::CActor, public Ashgrave::IScenePickupItem
{
public:
    // The type goes into the item record and the template name onto the actor itself. The
    // collecting test must create a template called "Drill Pistol" before a weapon pickup can
    // become a weapon.
    CPickup(int type, bool theFits) : Axilane::CActor("Pickup", nullptr, "PickupItem", nullptr), fits(theFits)
    {
        record.AddProperty("Type")->SetValue(std::to_string(type));
        AddProperty("Template")->SetValue("Drill Pistol");
    }
    // Points into this object, so the record is valid only while the pickup lives.
    Core::CPropertiesCollection* GetItemRecord() override { return &record; }
    // Counts each attempt, including one that finds the unit full, and changes nothing on the
    // unit. What a test sees in the unit's hands therefore comes from the scene.
    bool ApplyToUnit(CBaseUnit*) override
    {
        ++applied;
        return fits;
    }

    Core::CPropertiesCollection record;
    bool fits;
    int applied = 0;
};

class ProjectileSceneTest : public GameShellFakes::TLoadedSceneTest<CProjectileScene>
{
protected:
    ProjectileSceneTest() : TLoadedSceneTest("projectiles.scs") {}

    // The release saves the scene's state: into a folder of the test's own.
    void SetUp() override
    {
        // The base prepares the manager and the scene first; only then can the project directory
        // be pointed at the test's own folder.
        TLoadedSceneTest::SetUp();
        // mkdtemp writes the generated name over the six X characters, so this has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/torvane-projectiles-XXXXXX";
        // A failure here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_NE(nullptr, ::mkdtemp(pattern));
        folder = pattern;
        manager.SetProjectDirectory(folder + "/Project/Bin");
    }
    void TearDown() override
    {
        // The manager lets go of the folder before it is deleted, and the base is torn down last,
        // the reverse of SetUp.
        manager.SetProjectDirectory(std::string());
        std::error_code ignored;
        // The overload with an error code does not throw on a file system error, so a leftover
        // folder cannot fail a test.
        std::filesystem::remove_all(folder, ignored);
        TLoadedSceneTest::TearDown();
    }

    /// A unit listed in the scene, kept for the test.
    template <class Unit, class... Args>
    Unit* Listed(Args&&... args)
    {
        // The test owns the unit and the scene gets only a raw pointer. The unit thus stays alive
        // after the scene forgets it, and tests go on reading it and its weapon.
        auto unit = std::make_unique<Unit>(std::forward<Args>(args)...);
        Unit* made = unit.get();
        units.push_back(std::move(unit));
        scene.AddUnit(made);
        return made;
    }

    /// A loaded weapon of the type in the unit's hands.
    Ashgrave::CWeapon* Armed(CBaseUnit* unit, int type)
    {
        unit->CreateWeapon(nullptr, type, "Gun", false, "");
        // Type 5 is found in the grenade thrower's slot and type 11 in the mine planter's, while
        // other types are taken from the current weapon. The unit keeps ownership, so the pointer
        // returned is good only until the weapon is dropped or replaced.
        Ashgrave::CWeapon* weapon = type == 5 ? unit->GrenadeThrower.get()
                                    : type == 11 ? unit->MinePlanter.get()
                                                 : unit->CurrentWeapon.get();
        // Nobody starts with throwables: every store gets some.
        for (int store = 0; store < Ashgrave::CUnitAmmunition::kStores; ++store)
            unit->Ammunition.GetStore(store)->count = 10;
        // Comes after the stores are filled; a thrower reloaded earlier would have nothing to
        // load.
        weapon->Reload();
        return weapon;
    }

    CRecordedRules rules;
    // Members are destroyed after TearDown has run, so the pointers the scene holds to these units
    // stay valid through it.
    std::vector<std::unique_ptr<CBaseUnit>> units;
    std::string folder;
};

TEST_F(ProjectileSceneTest, EachKindMakesItsClassAndOtherKindsMakeNothing)
{
    // The index is the kind number: kind 0 must make a bullet and kind 7 a fireball. A new kind
    // needs an entry here, and the 8 in the checks below must grow with it.
    const std::type_info* classes[] = {&typeid(Ashgrave::CProjectileBullet),       &typeid(Ashgrave::CProjectileGrenade),
                                       &typeid(Ashgrave::CProjectileFlare),        &typeid(Ashgrave::CProjectileMine),
                                       &typeid(Ashgrave::CProjectileRocket),       &typeid(Ashgrave::CProjectileTankRocket),
                                       &typeid(Ashgrave::CProjectileFlameThrower), &typeid(Ashgrave::CProjectileFireball)};
    for (int kind = 0; kind < CProjectile::kKinds; ++kind)
    {
        CProjectile* made = scene.CreateProjectile(kind);
        ASSERT_NE(nullptr, made) << kind;
        // typeid of the dereferenced pointer gives the class of the object made, not the
        // CProjectile it is seen through.
        EXPECT_EQ(*classes[kind], typeid(*made));
        EXPECT_EQ(kind, made->GetKind());
        EXPECT_FALSE(made->IsFlying());
    }
    // One below the first kind and one past the last. The count that follows also shows that
    // neither call added anything to the scene.
    EXPECT_EQ(nullptr, scene.CreateProjectile(-1));
    EXPECT_EQ(nullptr, scene.CreateProjectile(8));
    EXPECT_EQ(8u, scene.CountProjectiles());
    // Resting and ownerless, they are all reaped at the next step.
    scene.UpdateProjectiles(40);
    EXPECT_EQ(0u, scene.CountProjectiles());
}

TEST_F(ProjectileSceneTest, ABulletCarriesTheRolledHitToItsArrivalAndIsReusedForTheNextShot)
{
    CStandingUnit* shooter = Listed<CStandingUnit>("Shooter", CVector3(0.0f, 0.0f, 0.0f));
    // Eight units are far enough that the bullet is still flying after one step of 40 ms, yet near
    // enough to land within the ten steps allowed below.
    CStandingUnit* target = Listed<CStandingUnit>("Target", CVector3(8.0f, 0.0f, 0.0f));
    Ashgrave::CWeapon* pistol = Armed(shooter, 1);
    ASSERT_TRUE(pistol->Fire(target));
    // One shot uses one round, so the reloaded pistol held eight.
    EXPECT_EQ(7, pistol->ammoCount);
    EXPECT_FALSE(pistol->Fire(target)) << "the interval between shots runs";
    ASSERT_EQ(1u, scene.CountProjectiles());
    // Kept so that the second shot can be compared with the first: the same address means the same
    // projectile was used again.
    CProjectile* bullet = scene.GetProjectile(0);
    EXPECT_EQ(shooter, bullet->GetOwner());
    scene.UpdateProjectiles(40);
    EXPECT_TRUE(bullet->IsFlying());
    EXPECT_TRUE(rules.landed.empty()) << "nothing lands before the bullet does";
    // The limit of ten steps, 400 ms, makes a bullet that never lands fail the next check instead
    // of hanging the test.
    for (int slice = 0; slice < 10 && bullet->IsFlying(); ++slice)
        scene.UpdateProjectiles(40);
    EXPECT_FALSE(bullet->IsFlying());
    EXPECT_EQ(std::vector<std::string>{"Shooter hits Target"}, rules.landed);

    // A landed bullet with its owner stays for the weapon's next shot.
    rules.hits = false;
    // Lets one whole interval pass at once; without it the second shot would be refused like the
    // one tried above.
    pistol->Update(pistol->fireInterval);
    scene.UpdateProjectiles(40);
    ASSERT_EQ(1u, scene.CountProjectiles()) << "landed, but its owner is still there";
    ASSERT_TRUE(pistol->Fire(target));
    EXPECT_EQ(1u, scene.CountProjectiles());
    // An unchanged count and the same pointer together show reuse. A new bullet would raise the
    // count, and a replaced one would most likely have another address.
    EXPECT_EQ(bullet, scene.GetProjectile(0));
    for (int slice = 0; slice < 10 && bullet->IsFlying(); ++slice)
        scene.UpdateProjectiles(40);
    // The line of the first shot is still in the list, so only the last entry belongs to this one.
    EXPECT_EQ("Shooter misses Target", rules.landed.back());
}

TEST_F(ProjectileSceneTest, AShotShowsItsFlashAndATrailAlongItAndTheBulletStrikesSparksWhereItLands)
{
    // One pooled effect of each of the three types a shot shows.
    Ashgrave::CEffect flash("Flash", nullptr, "EffectMuzzleFlash", nullptr);
    Ashgrave::CBulletTrailEffect trail("Trail", nullptr, "EffectBulletTrail", nullptr);
    Ashgrave::CEffect sparks("Sparks", nullptr, "EffectScatteredSparks", nullptr);
    // Each effect is paired with the type number it gets below. The shot finds its effects in the
    // pool by these types, so a wrong number would leave that effect inactive.
    const std::pair<Ashgrave::CEffect*, int> pooled[] = {{&flash, 9}, {&trail, 8}, {&sparks, 13}};
    for (const auto& row : pooled)
    {
        row.first->SetEffectType(row.second);
        scene.EffectPool.Add(row.first);
    }
    CStandingUnit* shooter = Listed<CStandingUnit>("Shooter", CVector3(0.0f, 0.0f, 0.0f));
    CStandingUnit* target = Listed<CStandingUnit>("Target", CVector3(8.0f, 0.0f, 0.0f));
    Ashgrave::CWeapon* pistol = Armed(shooter, 1);
    ASSERT_TRUE(pistol->Fire(target));
    EXPECT_TRUE(flash.IsActive());
    // The muzzle is 1.2 above the shooter's position, which is on the ground.
    EXPECT_EQ(CVector3(0.0f, 1.2f, 0.0f), flash.GetPosition()) << "at the muzzle";
    EXPECT_TRUE(trail.IsActive());
    // The shot runs from x = 0 to x = 8, so the middle of the trail is at 4.
    EXPECT_NEAR(4.0f, trail.GetPosition().x, 1e-4f) << "halfway to the target";
    EXPECT_FALSE(sparks.IsActive()) << "the bullet is still flying";
    for (int slice = 0; slice < 10 && scene.GetProjectile(0)->IsFlying(); ++slice)
        scene.UpdateProjectiles(40);
    EXPECT_TRUE(sparks.IsActive());
    // The bullet ends 1.0 above the target's position, a little lower than the muzzle it left.
    EXPECT_EQ(CVector3(8.0f, 1.0f, 0.0f), sparks.GetPosition()) << "where it landed";
    for (const auto& row : pooled)
        row.first->Deactivate();
}

TEST_F(ProjectileSceneTest, OnlyTheShotOfThePlayersUnitShakesTheBirdsEyeCamera)
{
    CStandingUnit* hero = Listed<CStandingUnit>("Hero", CVector3(0.0f, 0.0f, 0.0f));
    CStandingUnit* stranger = Listed<CStandingUnit>("Stranger", CVector3(0.0f, 0.0f, 2.0f));
    CStandingUnit* target = Listed<CStandingUnit>("Target", CVector3(8.0f, 0.0f, 0.0f));
    // The player is on the stack while the scene and its camera outlive this body, so both must
    // let go of it at the end of the test.
    Ashgrave::CActorPlayer player("Player", nullptr, "Player", nullptr);
    player.SetPropertyValue("PlayerType", "Human");
    player.SetControlledUnit(hero);
    scene.ComponentAdd(&player);
    // Makes sure the scene takes the hero for the player's unit. Otherwise both shooters would be
    // strangers and the zero below would prove nothing.
    ASSERT_EQ(hero, scene.GetPlayerBaseUnit());
    Ashgrave::CPlayerBirdsEyeController& camera = scene.GetBirdsEyeController();
    camera.Attach(&player);
    // The stranger fires first, while the camera is still at rest; after the hero's shot there
    // would be a shake left over and the check for zero could not hold.
    ASSERT_TRUE(Armed(stranger, 1)->Fire(target));
    EXPECT_FLOAT_EQ(0.0f, camera.GetShakeStrength()) << "another unit's shot";
    Ashgrave::CWeapon* pistol = Armed(hero, 1);
    ASSERT_TRUE(pistol->Fire(target));
    // Only the presence of a shake is checked, so its strength can be tuned without touching this
    // test.
    EXPECT_GT(camera.GetShakeStrength(), 0.0f);
    EXPECT_EQ(pistol->weaponType, camera.GetShakeCause()) << "the shot's own shake";
    // Detached before the player leaves the scene, and both before the player object ends with
    // this body.
    camera.Attach(nullptr);
    scene.ComponentRemove(&player);
}

TEST_F(ProjectileSceneTest, BlastsReachTheUnitsWithinTheSplashAndAMineWaitsForSomeoneElse)
{
    CStandingUnit* thrower = Listed<CStandingUnit>("Thrower", CVector3(0.0f, 0.0f, 0.0f));
    CStandingUnit* target = Listed<CStandingUnit>("Target", CVector3(6.0f, 0.0f, 0.0f));
    // Near stands 2 from the target and must be caught; Far is 24 away and must not be. The
    // thrower, 6 away, is not on the expected list either.
    Listed<CStandingUnit>("Near", CVector3(8.0f, 0.0f, 0.0f));
    Listed<CStandingUnit>("Far", CVector3(30.0f, 0.0f, 0.0f));
    ASSERT_TRUE(Armed(thrower, 5)->Fire(target));
    // Allows the grenade up to 50 steps, two seconds, to come down.
    for (int slice = 0; slice < 50 && scene.GetProjectile(0)->IsFlying(); ++slice)
        scene.UpdateProjectiles(40);
    // Whole lists are compared, so an extra unit, a missing one or a different order fails.
    const std::vector<std::string> blasted = {"Thrower blasts Target", "Thrower blasts Near"};
    EXPECT_EQ(blasted, rules.landed);

    // Drops the grenade's lines so that the count at the end covers the mine alone.
    rules.landed.clear();
    CStandingUnit* planter = Listed<CStandingUnit>("Planter", CVector3(20.0f, 0.0f, 0.0f));
    Ashgrave::CWeapon* mines = Armed(planter, 11);
    ASSERT_TRUE(mines->Fire(planter));   // planted at its own feet
    // Taken from the weapon and not by index from the scene, whose list can still hold the landed
    // grenade while its thrower is there.
    CProjectile* mine = mines->projectiles.front();
    for (int slice = 0; slice < 5; ++slice)
        scene.UpdateProjectiles(40);
    EXPECT_TRUE(mine->IsFlying()) << "its planter does not set it off";
    EXPECT_TRUE(rules.landed.empty());
    // Half a unit from the mine, and someone other than its planter, which is what it waits for.
    target->SetPosition(planter->GetPosition() + CVector3(0.5f, 0.0f, 0.0f));
    scene.UpdateProjectiles(40);
    EXPECT_FALSE(mine->IsFlying());
    // The target and the planter stand at the mine and the next nearest unit is about 10 away. The
    // planter does not set the mine off, but it is not spared by the blast.
    EXPECT_EQ(2u, rules.landed.size());
}

TEST_F(ProjectileSceneTest, AProjectileWhoseOwnerWentIsDeletedOnlyOnceItLanded)
{
    CStandingUnit* shooter = Listed<CStandingUnit>("Shooter", CVector3(0.0f, 0.0f, 0.0f));
    // Farther off than in the bullet test, so that the owner can go and another step can pass with
    // the bullet still in the air.
    CStandingUnit* target = Listed<CStandingUnit>("Target", CVector3(30.0f, 0.0f, 0.0f));
    Ashgrave::CWeapon* rifle = Armed(shooter, 2);
    ASSERT_TRUE(rifle->Fire(target));
    CProjectile* bullet = scene.GetProjectile(0);
    // Only the scene forgets the shooter. The unit and its rifle live on in `units`, which is why
    // the rifle can still be asked about its projectiles.
    scene.ForgetActor(shooter);
    EXPECT_EQ(nullptr, bullet->GetOwner());
    EXPECT_TRUE(rifle->projectiles.empty()) << "its weapon no longer reuses it";
    scene.UpdateProjectiles(40);
    EXPECT_EQ(1u, scene.CountProjectiles()) << "still flying";
    // The condition reads the bullet after each step. That works because a projectile is not
    // deleted in the step in which it lands but in a later one.
    for (int slice = 0; slice < 20 && bullet->IsFlying(); ++slice)
        scene.UpdateProjectiles(40);
    EXPECT_TRUE(rules.landed.empty()) << "nobody is left to credit";
    // The landed, ownerless bullet is removed by this extra step.
    scene.UpdateProjectiles(40);
    EXPECT_EQ(0u, scene.CountProjectiles());
}

TEST_F(ProjectileSceneTest, TheReleaseDeletesEveryProjectileAndTheWeaponsForgetThemInEitherOrder)
{
    CStandingUnit* shooter = Listed<CStandingUnit>("Shooter", CVector3(0.0f, 0.0f, 0.0f));
    CStandingUnit* target = Listed<CStandingUnit>("Target", CVector3(50.0f, 0.0f, 0.0f));
    // The weapon outlives the release: it must not keep the deleted
    // projectile. Its holder is not the scene's, so nothing else tells it.
    CStandingUnit outsider("Outsider", CVector3(0.0f, 0.0f, 0.0f));
    // Held by the test itself and not by a unit's slot, so it can be looked at after the scene has
    // released everything.
    auto kept = std::make_unique<Ashgrave::CWeaponPistol>();
    kept->SetOwner(&outsider);
    kept->Reload();
    ASSERT_TRUE(kept->Fire(target));
    // A weapon that goes first leaves its projectile ownerless, not dangling.
    Ashgrave::CWeapon* dropped = Armed(target, 2);
    ASSERT_TRUE(dropped->Fire(shooter));
    // Fetched before the drop, since the weapon must not be used once the unit has let it go.
    CProjectile* orphan = dropped->projectiles.front();
    target->DropWeapon(false);
    EXPECT_EQ(nullptr, orphan->GetWeapon());
    // Dropping the weapon deleted nothing: its projectile and the one of the kept pistol are both
    // still in the scene.
    ASSERT_EQ(2u, scene.CountProjectiles());
    ASSERT_EQ(1u, kept->projectiles.size());

    // Called here and not left to TearDown, so the kept weapon can be checked afterwards.
    scene.Release();
    EXPECT_EQ(0u, scene.CountProjectiles());
    EXPECT_TRUE(kept->projectiles.empty());
    // Destroys the weapon after its projectiles, the opposite order to the dropped one. A pointer
    // left in its list would be touched here.
    kept.reset();
}

// --- pickup items -------------------------------------------------------------------

TEST_F(ProjectileSceneTest, PickupItemsAreMadeOnlyForItemTemplatesWithRunningNumbersAndAFailureIsAWarning)
{
    // Makes the name known as an item template, so the calls with it get further than "Nothing"
    // does and fail only when the item is made.
    manager.GetTemplates().GetOrCreateItemsTemplate("Service Pistol");
    EXPECT_EQ(nullptr, scene.CreatePickupItem("Nothing"));
    // Anything logged for the unknown template is dropped, so the count of two belongs to the two
    // failures alone.
    log.Clear();
    EXPECT_EQ(nullptr, scene.CreatePickupItem("Service Pistol"));
    EXPECT_EQ(nullptr, scene.CreatePickupItem("Service Pistol"));
    ASSERT_EQ(2u, log.Lines().size());
    for (const auto& line : log.Lines())
        EXPECT_EQ(Core::LMT_WARNING, line.second) << line.first;
    // The names run on across calls (and scenes): the second is one past the first.
    const std::string first = log.Lines()[0].first;
    const std::string second = log.Lines()[1].first;
    const std::size_t at = first.find("Scene_Item");
    ASSERT_NE(std::string::npos, at) << first;
    // The 10 is the length of "Scene_Item", so atoi starts at the digits and stops at the first
    // character that is none. The number itself is read, not assumed, because earlier calls may
    // have moved it on.
    const int number = std::atoi(first.c_str() + at + 10);
    // The closing quote ends the number: after item 4 the text sought is Scene_Item5 with its
    // quote, which Scene_Item50 does not match.
    EXPECT_NE(std::string::npos, second.find("Scene_Item" + std::to_string(number + 1) + "\"")) << second;
}

TEST_F(ProjectileSceneTest, ACollectedPickupLeavesTheWorldUnlessItFindsTheUnitFullButWeaponPartsAlwaysGo)
{
    // The subtype gives the weapon type that a pickup of this template turns into, the 1 expected
    // in the first row.
    manager.GetTemplates().GetOrCreateItemsTemplate("Drill Pistol")->SetPropertyValue("Subtype", "1");
    struct SRow
    {
        // Pickup types and weapon types are numbered apart: a 6 here means weapon parts, while a 6
        // in `weaponAfter` is the knife.
        int type;
        bool fits;
        bool armedBefore;
        bool collected;     ///< out of the lootables
        int weaponAfter;    ///< weapon type in hand afterwards; 0: none
    };
    const SRow rows[] = {
        {1, true, false, true, 1},    // a weapon into empty hands is equipped
        {1, true, true, true, 6},     // with a weapon in hand it goes to the inventory
        {4, false, false, false, 0},  // a full unit leaves it in the world
        {6, false, false, true, 0},   // weapon parts go all the same
        {3, true, false, true, 0},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.type);
        // A new collector for each row, so no weapon from the row before is in its hands.
        CStandingUnit* unit = Listed<CStandingUnit>("Collector", CVector3(0.0f, 0.0f, 0.0f));
        if (row.armedBefore)
            unit->CreateWeapon(nullptr, 6, "Knife", false, "");
        CPickup pickup(row.type, row.fits);
        scene.AddLootable(&pickup);
        scene.CollectPickup(unit, &pickup, 1);
        // The item is offered to the unit exactly once in each row, also where the answer does not
        // decide whether it goes.
        EXPECT_EQ(1, pickup.applied);
        EXPECT_EQ(!row.collected, scene.Lootables.Contains(&pickup));
        Ashgrave::CWeapon* held = unit->GetCurrentWeapon();
        EXPECT_EQ(row.weaponAfter, held != nullptr ? held->weaponType : 0);
        // The pickup ends with this pass of the loop, and a row that leaves it in the world still
        // has it listed, so the scene must forget it first.
        scene.ForgetActor(&pickup);
        scene.ForgetActor(unit);
    }
    // Nothing without a unit or an item record.
    Axilane::CActor plain("Plain", nullptr, "PickupItem", nullptr);
    scene.AddLootable(&plain);
    // The first row's collector: forgotten by the scene but still owned by the test.
    scene.CollectPickup(units.front().get(), &plain, 1);
    EXPECT_TRUE(scene.Lootables.Contains(&plain));
    scene.ForgetActor(&plain);
}

// --- arrival -----------------------------------------------------------------------------

/// The logic module listing the scene's safe havens.
class CHavenLogic : public GameShellFakes::FakeLogic
{
public:
    CHavenLogic(std::vector<std::string>& theCalls, TorvaneApi::IActor* theScene) : FakeLogic(theCalls)
    {
        // The member belongs to the base class, so it can only be assigned in the body.
        scene = theScene;
    }
    // Returns a copy of the list, so a caller can walk it freely while the test changes `all`.
    std::list<TorvaneApi::IActor*> ActorGetAll() override { return all; }

    std::list<TorvaneApi::IActor*> all;
};

/// A trigger actor of a type at a place with the entrance rows.
class CEntrance : public Axilane::CActor
{
public:
    CEntrance(const std::string& name, const std::string& type, const CVector3& place, const std::string& entrance)
        : Axilane::CActor(name, nullptr, type, nullptr)
    {
        SetPosition(place);
        AddProperty("SubwayEntranceName")->SetValue(entrance);
        // The offset from the trigger at which the player is put: an entrance at (5, 0, 5) gives
        // (7, 0, 5).
        AddProperty("PlayerPos_X")->SetValue("2");
        AddProperty("PlayerPos_Z")->SetValue("0");
    }
};

TEST_F(ProjectileSceneTest, TheArrivingPlayerStandsByItsEntranceOrElseByTheSafeHavenOfThatName)
{
    CHavenLogic havenLogic(calls, &scene);
    Ashgrave::SModuleInterfaces found;
    // The safe havens are never added to the scene's triggers; the search can find them only
    // through this module's list of actors.
    found.logic = &havenLogic;
    manager.SetInterfaces(found);
    // The ground is 40 by 40 units in cells of one, and the size must be set before the grid is
    // built from it. The trigger at 500 lies far outside and so has no free cell.
    scene.SetPropertyValue("World_width_units", "40");
    scene.SetPropertyValue("World_length_units", "40");
    scene.SetPropertyValue("World_cell_size", "1");
    scene.BuildPathGrid();
    ASSERT_NE(nullptr, scene.GetPathGrid());
    GameShellFakes::FakeHumanPlayer player;
    player.unit = Listed<CStandingUnit>("Hero", CVector3(0.0f, 0.0f, 0.0f));
    scene.ComponentAdd(&player);
    CEntrance other("Other", "LoadMapTrigger", CVector3(10.0f, 0.0f, 10.0f), "North");
    CEntrance outside("Outside", "LoadMapTrigger", CVector3(500.0f, 0.0f, 500.0f), "Gate");
    CEntrance gate("Gate", "LoadMapTrigger", CVector3(5.0f, 0.0f, 5.0f), "Gate");
    // A haven is matched by its own name and not by an entrance property. It also carries the
    // offset of 2, but the expected place is its exact position.
    CEntrance haven("Gate", "SafeHeavenTrigger", CVector3(-10.0f, 0.0f, -10.0f), "");
    CEntrance wrongHaven("North", "SafeHeavenTrigger", CVector3(-5.0f, 0.0f, 12.0f), "");
    // The haven with the wrong name comes first and the player is in the list as well, so taking
    // the first haven or ignoring the type would be noticed.
    havenLogic.all = {&wrongHaven, &haven, &player};

    struct SRow
    {
        const char* entrance;
        std::vector<Axilane::CActor*> triggers;
        bool placed;
        CVector3 at;
    };
    const SRow rows[] = {
        {"", {&other, &gate}, false, CVector3()},
        // The first trigger of the entrance with a free cell, plus its offset.
        {"Gate", {&other, &outside, &gate}, true, CVector3(7.0f, 0.0f, 5.0f)},
        // No trigger of the entrance has room: the safe haven of that name.
        {"Gate", {&other, &outside}, true, CVector3(-10.0f, 0.0f, -10.0f)},
        {"South", {&other, &gate}, false, CVector3()},
    };
    for (const SRow& row : rows)
    {
        // Two rows share the entrance "Gate"; the number of triggers, 3 or 2, tells them apart in
        // a failure.
        SCOPED_TRACE(std::string(row.entrance) + " " + std::to_string(row.triggers.size()));
        manager.GetProfiles().SetArrivalEntrance(row.entrance);
        scene.LoadMapTriggers.Clear();
        for (Axilane::CActor* trigger : row.triggers)
            scene.LoadMapTriggers.Append(trigger);
        // A place that no row expects, so a player who was not moved can be told from one who was.
        player.unit->SetPosition(CVector3(1.0f, 0.0f, 1.0f));
        EXPECT_EQ(row.placed, scene.PlacePlayerAtEntrance());
        // If nothing was found the player must still be where the row put it.
        const CVector3 at = row.placed ? row.at : CVector3(1.0f, 0.0f, 1.0f);
        EXPECT_FLOAT_EQ(at.x, player.unit->GetPosition().x);
        EXPECT_FLOAT_EQ(at.z, player.unit->GetPosition().z);
    }
    // The entrance is kept in the manager's profiles and the triggers are objects on this stack,
    // so both are cleared before the test ends.
    manager.GetProfiles().SetArrivalEntrance("");
    scene.LoadMapTriggers.Clear();
    scene.ComponentRemoveAll();
}

TEST_F(ProjectileSceneTest, TheRespawnStandsThePlayerAtItsArrivalPointOrElseAtTheRespawnPoint)
{
    scene.SetPropertyValue("World_width_units", "40");
    scene.SetPropertyValue("World_length_units", "40");
    scene.SetPropertyValue("World_cell_size", "1");
    scene.BuildPathGrid();
    ASSERT_NE(nullptr, scene.GetPathGrid());
    // Where the player must end up when the arrival entrance gives no place.
    scene.PlayerStartPosition = CVector3(-3.0f, 0.0f, 4.0f);
    Ashgrave::CActorPlayer player("Me", nullptr, "Player", nullptr);
    // The main character as the story has it, without a physics sphere.
    auto* hero = Listed<Ashgrave::CMainCharacterUnit>("Hero", nullptr, "MainCharacterUnit", nullptr);
    player.SetControlledUnit(hero);
    scene.ComponentAdd(&player);
    // Checks that the scene finds this very player, since the respawn is asked of it below.
    ASSERT_EQ(&player, scene.GetHumanPlayer());
    CEntrance gate("Gate", "LoadMapTrigger", CVector3(5.0f, 0.0f, 5.0f), "Gate");
    scene.LoadMapTriggers.Append(&gate);

    struct SRow
    {
        const char* entrance;   ///< the one the party came through
        CVector3 at;
    };
    const SRow rows[] = {
        {"Gate", CVector3(7.0f, 0.0f, 5.0f)},
        {"", CVector3(-3.0f, 0.0f, 4.0f)},
        {"South", CVector3(-3.0f, 0.0f, 4.0f)},   // an entrance the scene lacks
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.entrance);
        manager.GetProfiles().SetArrivalEntrance(row.entrance);
        // Away from both expected places, so a respawn that only revives the hero would be caught.
        hero->SetPosition(CVector3(12.0f, 0.0f, 12.0f));
        hero->Faint();
        // Without a hero who is really down, the check after the respawn would pass even if
        // nothing happened.
        ASSERT_TRUE(hero->IsDown());
        // Has to do two things, get the hero up and move it; the checks below cover both.
        player.RespawnControlledUnit();
        EXPECT_FALSE(hero->IsDown());
        EXPECT_FLOAT_EQ(row.at.x, hero->GetPosition().x);
        EXPECT_FLOAT_EQ(row.at.z, hero->GetPosition().z);
    }
    manager.GetProfiles().SetArrivalEntrance("");
    scene.LoadMapTriggers.Clear();
    scene.ComponentRemoveAll();
}

// --- nearby NPCs -------------------------------------------------------------------------

TEST_F(ProjectileSceneTest, InteractiveNPCsNextToThePlayerStopAndTheFirstListedBecomesThePartner)
{
    CNotedPartnerPicture picture;
    Ashgrave::CHandedFace<Ashgrave::IHUDPartnerPicture> handed(picture);
    GameShellFakes::FakeHumanPlayer player;
    player.unit = Listed<CStandingUnit>("Hero", CVector3(0.0f, 0.0f, 0.0f));
    scene.ComponentAdd(&player);
    // Listed before Nearer although it stands farther away, so list order and distance give
    // different partners. With Away at 2.5 left out, the reach lies between 1.8 and 2.5.
    CWalkingNPC* farther = Listed<CWalkingNPC>("Farther", CVector3(1.8f, 0.0f, 0.0f), true);
    CWalkingNPC* mute = Listed<CWalkingNPC>("Mute", CVector3(0.5f, 0.0f, 0.0f), false);
    CWalkingNPC* nearer = Listed<CWalkingNPC>("Nearer", CVector3(0.5f, 0.0f, 0.0f), true);
    CWalkingNPC* away = Listed<CWalkingNPC>("Away", CVector3(2.5f, 0.0f, 0.0f), true);

    // The first call looks around at once; the half second of waiting applies only from then on.
    scene.UpdateNearbyNPCs(40);
    EXPECT_EQ(farther, scene.DialogPartner) << "the first in the units' order, not the nearest";
    EXPECT_EQ(2u, scene.NearbyNPCs.Count());
    EXPECT_EQ(std::vector<std::string>{"stop"}, farther->walks);
    EXPECT_TRUE(mute->walks.empty());
    EXPECT_TRUE(away->walks.empty());

    // Not again before half a second has passed (the step that completes
    // it only counts); then the one who left walks on.
    farther->SetPosition(CVector3(3.0f, 0.0f, 0.0f));
    // Thirteen steps of 40 ms make 520 ms, and the thirteenth is the one that passes 500. It only
    // counts, so the old partner still stands and the fourteenth step makes the change.
    for (int slice = 0; slice < 13; ++slice)
        scene.UpdateNearbyNPCs(40);
    EXPECT_EQ(farther, scene.DialogPartner);
    scene.UpdateNearbyNPCs(40);
    EXPECT_EQ(nearer, scene.DialogPartner);
    EXPECT_EQ((std::vector<std::string>{"stop", "start"}), farther->walks);
    // A refresh lets the NPCs noted before walk on and then stops those who are near now. Nearer
    // never left, yet it gets a start and a new stop.
    EXPECT_EQ((std::vector<std::string>{"stop", "start", "stop"}), nearer->walks);

    // Without the player's unit nobody is near: the partner is cleared.
    player.unit = nullptr;
    // Again thirteen steps to pass the half second and one more to act on it.
    for (int slice = 0; slice < 14; ++slice)
        scene.UpdateNearbyNPCs(40);
    EXPECT_EQ(nullptr, scene.DialogPartner);
    EXPECT_EQ(0u, scene.NearbyNPCs.Count());
    // Partners without a template show no picture; the cleared partner's picture is hidden.
    EXPECT_EQ(std::vector<bool>{false}, picture.calls);
    // The player is a local object, so the scene must drop it before the body ends.
    scene.ComponentRemoveAll();
}

}
