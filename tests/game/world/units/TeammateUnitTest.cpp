// The teammate unit: its properties, its states and planner through the
// party's partners, its physics boxes in and out of the world, its weapon
// slots, right-hand holds and the items its save records carry, the
// animation states it binds from its mesh and its blend masks, and its
// making through the game's factory table on the real logic module.

#include "tests/game/support/ActorFactoriesFixture.h"
#include "tests/game/support/RpgDataFixture.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/GameShellFakes.h"
#include "tests/game/support/PlayerHUDFixture.h"
#include "tests/game/world/units/PartyUnitFakes.h"

#include "game/world/actors/ActorScene.h"
#include "game/world/ai/AIPlanner.h"
#include "game/world/ai/BaseCommand.h"
#include "game/world/effects/Effect.h"
#include "game/world/player/ActorPlayer.h"
#include "game/rules/rpg/GameEvent.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/RPGBaseLevel.h"
#include "game/rules/rpg/RPGSkill.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/Achievements.h"
#include "game/rules/rpg/data/RPGAlliesTemplate.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/world/units/BaseUnitState.h"
#include "game/world/units/Weapon.h"
#include "game/world/units/WeaponKinds.h"
#include "game/world/units/party/CharacterRecord.h"
#include "game/world/units/party/PartyItems.h"
#include "game/world/units/party/PartyPartners.h"
#include "game/world/units/party/TeammateSpawnerLink.h"
#include "game/world/units/party/TeammateUnit.h"
#include "game/world/units/party/TeammateUnitFactory.h"

#include "logic/Component.h"

#include "tests/support/graphics/StubAnimationState.h"
#include "tests/support/graphics/StubAnimationsCollection.h"
#include "tests/support/graphics/StubBareMeshInstance.h"
#include "tests/support/graphics/StubBillboardSet.h"
#include "tests/support/graphics/StubCamera.h"
#include "tests/support/graphics/StubSkeletonInstance.h"
#include "tests/support/graphics/StubSubmeshInstance.h"
#include "tests/support/physics/StubPhysicsInterface.h"
#include "tests/support/physics/StubStaticShape.h"
#include "tests/support/physics/StubWorld.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using namespace PartyUnitFakes;
using Ashgrave::CTeammateUnit;
using TorvaneMath::CVector3;

/// The scene, its game mode named by its "Game_mode".
class CTeammateScene : public Ashgrave::CActorScene
{
public:
    // The using lines that follow redeclare base members in this public section, so a test can
    // reach them directly: it puts its own player in HumanPlayer, its own camera in MainCamera and
    // an effect maker into EffectPool.
    CTeammateScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::EffectPool;
    using CActorScene::HumanPlayer;
    using CActorScene::MainCamera;
};

/// A main camera that sees everything or nothing.
class CTeammateSeeingCamera : public CStubCamera
{
public:
    // The point is ignored: the answer depends on the flag alone, so a test needs no view set up
    // and can flip visibility between two updates.
    bool IsPointVisible(const CVector3&) override { return sees; }
    bool sees = true;
};

/// A billboard set that keeps whether it shows.
class CShownBillboards : public CStubBillboardSet
{
public:
    // Keeps just the latest call. As the flag starts false, a row that expects a hidden marker
    // says something about the unit only after an earlier row has shown it.
    void SetVisible(bool show) override { visible = show; }
    bool visible = false;
};

/// Partners that build a few plain states under the teammate states' names
/// and a plain planner, and keep what they are asked.
class CRecordingPartners : public Ashgrave::IPartyPartners
{
public:
    // Stands in for the real state building. A false return tells the unit that nothing was built,
    // and it then runs on the states of its base class, which a test recognises by the name "Idle"
    // instead of "TeammateIdle".
    bool MakeTeammateStates(CTeammateUnit& unit) override
    {
        // Counted before the refusal below, so stateBuilds is the number of requests, whether or
        // not states were given.
        ++stateBuilds;
        if (!givesStates)
            return false;
        // The unit's present states go first, so the three added below are the complete set and
        // the pointers set afterwards name states of this build.
        unit.ReleaseStates();
        auto make = [&unit](const char* name) {
            // The new state is handed over through AddState and nothing here deletes it. The
            // returned pointer is used just to fill the unit's named state fields.
            auto* state = new Ashgrave::CBaseUnitState(&unit, name);
            unit.AddState(state);
            return state;
        };
        unit.IdleState = make("TeammateIdle");
        unit.MovementState = make("TeammateMovement");
        unit.AttackState = make("TeammateAttack");
        // The call is qualified with the base class, so it runs that version directly and skips an
        // override in the unit. Starting with IdleState is what makes "TeammateIdle" the current
        // state once the unit has entered the world.
        return unit.Core::CStateable::InitilizeStates(unit.IdleState);
    }
    std::unique_ptr<Ashgrave::CAIPlanner> MakeTeammatePlanner(CTeammateUnit&) override
    {
        // When refused, made keeps whatever it held before; a test that turns planners off must
        // not compare against it.
        if (!givesPlanner)
            return nullptr;
        auto planner = std::make_unique<Ashgrave::CAIPlanner>();
        // A plain pointer kept for identity checks after ownership has moved to the caller with
        // the return. It stays usable only as long as the unit keeps that planner.
        made = planner.get();
        return planner;
    }
    void SetPlannerTuning(Ashgrave::CAIPlanner& planner, const std::string& key, const std::string& value) override
    {
        // Tuning must go to the planner built last, not to an older one. Entries are stored as
        // "key=value" in call order, so a test that compares the vector also checks the order of
        // the settings and the exact text of their values.
        EXPECT_EQ(made, &planner);
        tuning.push_back(key + "=" + value);
    }
    void ApplyTeammateTemplate(CTeammateUnit&, const std::string& templateName) override
    {
        templates.push_back(templateName);
    }
    // Doubling makes the detour visible: an item worth 100 becomes 200 on this path, so a price
    // that skipped it cannot match the expected one.
    float ComputeWeaponTradeValue(const Ashgrave::CItemStats&, float value) override { return value * 2.0f; }

    bool givesStates = true;
    bool givesPlanner = true;
    int stateBuilds = 0;
    Ashgrave::CAIPlanner* made = nullptr;
    std::vector<std::string> tuning;
    std::vector<std::string> templates;

private:
    // No test passes the partners to a unit, yet the units' requests arrive here; this member is
    // what hands the object out. It is declared last, so it is built after the recording fields
    // and destroyed before them.
    Ashgrave::CHandedFace<Ashgrave::IPartyPartners> handed{*this};
};

/// A spawner that keeps what its teammate told it.
class CRecordingSpawner : public Ashgrave::ITeammateSpawnerLink
{
public:
    // Each call is appended instead of overwriting the last one, so tests can check how often the
    // spawner was told as well as what it was told.
    void SetValid(bool valid) override { validity.push_back(valid); }
    void RemoveSpawnedUnit(Ashgrave::CBaseUnit* unit) override { removed.push_back(unit); }
    std::vector<bool> validity;
    std::vector<Ashgrave::CBaseUnit*> removed;
};

// Gives every test a scene and partners that outlive its units: locals of a test body, and members
// of derived fixtures, are destroyed before the members declared here. A unit may therefore still
// call its partners while it is being torn down.
class TeammateUnitTest : public TPartySceneTest<CTeammateScene>
{
protected:
    /// The template of that name, known to the rules.
    Ashgrave::CRPGAlliesTemplate* Ally(const std::string& name)
    {
        // The template remains with the game's template manager and the caller gets a plain
        // pointer to it. Asking twice for one name is allowed, as the first request creates the
        // template and later ones find it.
        Ashgrave::CRPGAlliesTemplate* ally = game.templates.GetOrCreateAlliesTemplate(name);
        ally->SetPropertyValue("Name", name);
        return ally;
    }

    CRecordingPartners partners;
};

// --- properties -------------------------------------------------------------------------------

TEST_F(TeammateUnitTest, ANewTeammateHasItsDefaultsAndItsSpeeds)
{
    CTeammateUnit unit("Bob", nullptr, "TeammateUnit", nullptr);
    const std::vector<std::pair<const char*, const char*>> defaults = {
        {"Level", "1"},       {"ShoesColour", ""},  {"PantsColour", ""},     {"BeltColour", ""},
        {"ShirtColour", ""},  {"SkinColour", ""},   {"ButtonsColour", ""},   {"PlayerControlled", "True"}};
    for (const auto& row : defaults)
        EXPECT_EQ(row.second, unit.GetPropertyValue(row.first)) << row.first;
    // These are compared as numbers, not as text, so the check does not depend on how many
    // decimals the getter prints.
    const std::vector<std::pair<const char*, float>> numbers = {
        {"RotationSpeed", 5.0f}, {"ForwardMovementSpeed", 0.8f}, {"BackwardMovementSpeed", 0.4f},
        {"SidewaysMovementSpeed", 0.4f}, {"CameraHeight", 15.0f}, {"CameraBehindDistance", 5.0f}};
    for (const auto& row : numbers)
        EXPECT_FLOAT_EQ(row.second, std::stof(unit.GetPropertyValue(row.first))) << row.first;
    EXPECT_FLOAT_EQ(3.75f, unit.RunningSpeed) << "3.0, then a quarter more";
    EXPECT_FLOAT_EQ(30.0f, unit.SensoryRange);
    EXPECT_FLOAT_EQ(0.25f, unit.FootprintWidth);
    EXPECT_FLOAT_EQ(2.0f, unit.Height);
    EXPECT_FLOAT_EQ(1.0f, unit.GetScavengeReach());
    EXPECT_FLOAT_EQ(5.0f, unit.GetScavengeTime());
    EXPECT_EQ("Random", unit.DisplayName);
    EXPECT_EQ("None", unit.DialogText);
    EXPECT_EQ(&unit, unit.Inventory.ownerUnit);
    // Index 14 is the last of the fifteen backpack items, so this shows that the owner was set
    // through to the end of the list. The item being dragged, checked next, has none.
    EXPECT_EQ(&unit, unit.Inventory.items[14].owner);
    EXPECT_EQ(nullptr, unit.Inventory.dragItem.owner);
    EXPECT_EQ(0, unit.ActiveWeaponSlot);
}

TEST_F(TeammateUnitTest, PlayerControlAndColoursReachTheUnitAndAnUnknownNameIsPropertyNotFound)
{
    CTeammateUnit unit("Bob", nullptr, "TeammateUnit", nullptr);
    CHumanMesh mesh;
    CMeshComponent component(&mesh);
    // The mesh has to be attached before the colours are set, because the test reads them back
    // from the parameters of its submesh.
    unit.ComponentAdd(&component);

    struct SControl
    {
        const char* text;
        bool controlled;
    };
    // Only the exact text "True" switches control on. "yes" counts as false and reads back as
    // "False", so unlike the colours below this property does not keep the text it was given.
    for (const SControl& row : std::vector<SControl>{{"False", false}, {"True", true}, {"yes", false}})
    {
        unit.SetPropertyValue("PlayerControlled", row.text);
        EXPECT_EQ(row.controlled, unit.PlayerControlled) << row.text;
        EXPECT_EQ(row.controlled ? "True" : "False", unit.GetPropertyValue("PlayerControlled"));
    }

    struct SColour
    {
        const char* name;
        short index;
        const char* text;
        TorvaneMath::CVector4 colour;
    };
    // A colour is one decimal number with red in the lowest byte, then green, then blue: 65280 is
    // 255 * 256, pure green, and 16711680 is 255 * 65536, pure blue. 8421504 has 128 in all three
    // bytes, hence 128/255 for each part. Text that is no number, such as "blue", gives black.
    // Alpha stays 1 throughout, and the second column is the submesh parameter that receives the
    // colour.
    const SColour colours[] = {
        {"ShoesColour", 0, "255", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"PantsColour", 1, "65280", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"BeltColour", 2, "16711680", {0.0f, 0.0f, 1.0f, 1.0f}},
        {"ShirtColour", 3, "8421504", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f}},
        {"SkinColour", 4, "blue", {0.0f, 0.0f, 0.0f, 1.0f}},
        {"ButtonsColour", 5, "16777215", {1.0f, 1.0f, 1.0f, 1.0f}},
    };
    for (const SColour& row : colours)
    {
        SCOPED_TRACE(row.name);
        unit.SetPropertyValue(row.name, row.text);
        EXPECT_EQ(row.text, unit.GetPropertyValue(row.name)) << "the text stays as given";
        const TorvaneMath::CVector4& set = mesh.submesh.parameters.at(row.index);
        EXPECT_FLOAT_EQ(row.colour.x, set.x);
        EXPECT_FLOAT_EQ(row.colour.y, set.y);
        EXPECT_FLOAT_EQ(row.colour.z, set.z);
        EXPECT_FLOAT_EQ(1.0f, set.t);
    }

    struct SMissing
    {
        const char* function;
        std::function<void()> call;
    };
    // The third call goes by row number instead of by name. It must fail in the same way and
    // report the same function name, so callers can treat both setters alike.
    const SMissing missing[] = {
        {"CTeammateUnit::SetPropertyValue", [&unit] { unit.SetPropertyValue("NoSuchRow", "1"); }},
        {"CTeammateUnit::GetPropertyValue", [&unit] { unit.GetPropertyValue("NoSuchRow"); }},
        {"CTeammateUnit::SetPropertyValue", [&unit] { unit.SetPropertyValue(100000, "1"); }},
    };
    for (const SMissing& row : missing)
    {
        try
        {
            row.call();
            ADD_FAILURE() << row.function << " did not throw";
        }
        catch (const Core::CCoreException& failure)
        {
            EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, failure.GetErrorCode());
            EXPECT_EQ("Property not found", failure.GetDescription());
            EXPECT_EQ(row.function, failure.GetSourceFunction());
        }
    }

    // Only the setter by name dresses the unit from its template.
    unit.SetPropertyValue(CTeammateUnit::ClassProperties().FindRow("Template"), "Ally_index");
    unit.SetPropertyValue("Template", "Ally_bob");
    // The vector has exactly one entry, so the assignment by row number just before left no
    // request with the partners.
    EXPECT_EQ(std::vector<std::string>{"Ally_bob"}, partners.templates);
    // The unit was declared before the mesh and the component, so those two are destroyed first.
    // Detaching here keeps the unit from ending with a component that no longer exists.
    unit.ComponentRemove(&component);
}

// --- states and planner ---------------------------------------------------------------------------

TEST_F(TeammateUnitTest, ThePartnersGiveStatesAndPlannerAndWithoutThemTheUnitBaseStands)
{
    {
        // The inner block ends this unit before the partners are told to refuse, so the second
        // half starts with a fresh one and the two cases share no states or planner.
        CTeammateUnit unit("Bob", nullptr, "TeammateUnit", nullptr);
        unit.OnEnterWorld();
        EXPECT_EQ(1, partners.stateBuilds);
        ASSERT_NE(nullptr, unit.GetCurrentState());
        EXPECT_EQ("TeammateIdle", unit.GetCurrentState()->GetName());
        EXPECT_EQ(partners.made, unit.Planner.get());
        EXPECT_EQ(nullptr, unit.Planner->GetCommand()) << "a player-controlled teammate takes orders";
        unit.OnLeaveWorld();
    }
    partners.givesStates = false;
    partners.givesPlanner = false;
    CTeammateUnit unit("Ann", nullptr, "TeammateUnit", nullptr);
    unit.OnEnterWorld();
    ASSERT_NE(nullptr, unit.GetCurrentState());
    EXPECT_EQ("Idle", unit.GetCurrentState()->GetName()) << "the unit base's states";
    // The partners returned no planner here, so this one comes from the unit itself. Code that
    // uses Planner after entering the world can count on it in both cases.
    ASSERT_NE(nullptr, unit.Planner);
    unit.OnLeaveWorld();
}

TEST_F(TeammateUnitTest, AnUncontrolledTeammateHoldsAndOnlyTheStoryTeammatesAreTunedInTheStoryModes)
{
    struct SRow
    {
        const char* mode;
        const char* ally;
        bool controlled;
        std::vector<std::string> tuning;
    };
    // Tuning needs the right teammate in the right mode. The third row has a story teammate
    // outside the story modes and the fourth a hired one inside them, and both expect an empty
    // list. Control is varied as well, because it decides the starting command and not the tuning.
    const SRow rows[] = {
        {"Story", "Ally_story_second", true,
         {"RegroupModeDistance=6", "AttackModeDistance=15", "EvadeEnemiesThreshold=0.25"}},
        {"Prologue", "Ally_prologue", false,
         {"RegroupModeDistance=4", "AttackModeDistance=8", "EvadeEnemiesThreshold=0.5"}},
        {"Survival", "Ally_story_second", true, {}},
        {"Story", "Ally_hired", false, {}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.mode) + " " + row.ally);
        // The partners are shared by all rows, so the settings recorded for the previous row have
        // to go before this row's list is compared.
        partners.tuning.clear();
        scene.SetPropertyValue("Game_mode", row.mode);
        CTeammateUnit unit("Bob", nullptr, "TeammateUnit", nullptr);
        // The field is assigned directly, so the property setter does not run and the partners are
        // not asked to apply the template. CreatePlanner reads the template and the scene's mode,
        // which is why both are set before it.
        unit.Template = Ally(row.ally);
        unit.PlayerControlled = row.controlled;
        unit.CreatePlanner();
        EXPECT_EQ(row.tuning, partners.tuning);
        const Ashgrave::CBaseCommand* command = unit.Planner->GetCommand();
        if (row.controlled)
        {
            EXPECT_EQ(nullptr, command);
        }
        else
        {
            // A fatal check, since the next line dereferences the command. Code 5 is the hold
            // order: a teammate nobody controls starts by staying where it is, while a controlled
            // one starts with no command at all.
            ASSERT_NE(nullptr, command);
            EXPECT_EQ(5, command->GetCode()) << "hold";
        }
        unit.DestroyPlanner();
    }
}

// --- the world ---------------------------------------------------------------------------

TEST_F(TeammateUnitTest, EnteringTheWorldMakesTheNamedBoxesHandWeaponsAndFaintRuleAndLeavingTakesThemAway)
{
    struct SRow
    {
        const char* mode;
        bool ragdolls;
        bool faints;
    };
    // Fainting follows the mode alone: it is allowed in the first three rows and not in the last
    // two. The ragdoll setting is switched on and off within both groups, so the two results can
    // be told apart.
    const SRow rows[] = {{"Story", true, true},      {"Episode1", false, true}, {"Survival", false, true},
                         {"DefendArea", true, false}, {"Tutorial", false, false}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.mode);
        scene.SetPropertyValue("Game_mode", row.mode);
        // The two settings are switched together. With both on the unit makes a second box for its
        // ragdoll, with both off just its body box.
        options.settings.SetRagdolls(row.ragdolls ? "On" : "Off");
        options.settings.SetRagdollInteraction(row.ragdolls ? "High" : "Off");
        // The physics world is shared by the rows and keeps its list of removed boxes, so the list
        // is emptied for the counts at the end to cover this unit alone.
        physics.world.removed.clear();
        CTeammateUnit unit("Bob", nullptr, "TeammateUnit", nullptr);
        unit.OnEnterWorld();
        EXPECT_EQ(row.faints, unit.CanFaint);
        std::set<std::string> names;
        for (const auto& box : physics.world.sizes)
            names.insert(box.first);
        // Box names are built from the unit's name: "Bob" gives "BobStaticGeometry", and the
        // ragdoll box adds "CollisionRagdoll" to that. Comparing whole sets also catches a box
        // that should not be there.
        std::set<std::string> expected = {"BobStaticGeometry"};
        if (row.ragdolls)
            expected.insert("BobStaticGeometryCollisionRagdoll");
        EXPECT_EQ(expected, names);
        // The body box is as tall as the unit, whose default Height is 2.0.
        EXPECT_FLOAT_EQ(2.0f, physics.world.sizes["BobStaticGeometry"].y);
        if (row.ragdolls)
        {
            EXPECT_EQ(1u, physics.world.boxes["BobStaticGeometryCollisionRagdoll"].category);
        }
        // Entering the world also makes the three hand weapons. The check is fatal because the
        // lines below dereference them. The throwers hang on the left hand and the mine planter on
        // the right.
        ASSERT_TRUE(unit.GrenadeThrower && unit.FlareThrower && unit.MinePlanter);
        EXPECT_EQ("_L_Hand", unit.GrenadeThrower->boneName);
        EXPECT_EQ("_L_Hand", unit.FlareThrower->boneName);
        EXPECT_EQ("_R_Hand", unit.MinePlanter->boneName);
        EXPECT_FLOAT_EQ(0.488f, unit.MinePlanter->boneOrientation.w);

        unit.OnLeaveWorld();
        EXPECT_TRUE(physics.world.sizes.empty());
        EXPECT_EQ(row.ragdolls ? 2u : 1u, physics.world.removed.size());
        unit.OnLeaveWorld();
        EXPECT_EQ(row.ragdolls ? 2u : 1u, physics.world.removed.size()) << "a second leaving removes nothing";
    }
}

TEST_F(TeammateUnitTest, BoxesFollowTheUnitGoOffWhileItIsDownAndGoWithItsEndWhateverWentFirst)
{
    options.settings.SetRagdolls("On");
    options.settings.SetRagdollInteraction("High");
    CRecordingSpawner spawner;
    {
        CTeammateUnit unit("Bob", nullptr, "TeammateUnit", nullptr);
        unit.SetSpawner(&spawner);
        unit.OnEnterWorld();
        // Both records are fetched after OnEnterWorld, as that is where the boxes are made. They
        // are references, so the checks below see every later change without looking the boxes up
        // again.
        CRecordedBox& body = physics.world.boxes["BobStaticGeometry"];
        CRecordedBox& ragdoll = physics.world.boxes["BobStaticGeometryCollisionRagdoll"];
        unit.SetPosition(CVector3(4.0f, 0.0f, 2.0f));
        unit.Update(16);
        // The unit stands at y = 0 and is 2.0 tall: 2.0 / 2 puts the centre of the box at 1.0, and
        // another 0.05 lifts it to 1.05. The ragdoll box has its own height of 0.8. Both are moved
        // by Update, not by SetPosition alone.
        EXPECT_FLOAT_EQ(1.05f, body.position.y) << "half the height and a bit above the ground";
        EXPECT_FLOAT_EQ(4.0f, body.position.x);
        EXPECT_FLOAT_EQ(0.8f, ragdoll.position.y);
        // The body box is in category 2, while the ragdoll box is in category 1, as the test above
        // checks.
        EXPECT_EQ(2u, body.category);
        unit.Faint();
        // Both boxes have to be off: the condition is false only if neither is enabled. Revive
        // must then bring back the pair, not just the body.
        EXPECT_FALSE(body.enabled || ragdoll.enabled);
        unit.Revive();
        EXPECT_TRUE(body.enabled && ragdoll.enabled);
        unit.SetActive(false);
        // Exactly one entry means that deactivation was the only step so far to report validity.
        // Entering the world, fainting and reviving told the spawner nothing of the kind.
        EXPECT_EQ(std::vector<bool>{false}, spawner.validity);
        EXPECT_FALSE(unit.Active);
        // The world goes first (a scene release): the unit's end asks nothing of it.
        physics.hasWorld = false;
    }
    EXPECT_EQ(1u, spawner.removed.size()) << "the destruction tells the spawner";
    // Without a world the destructor skips the removal of its boxes, yet it still reports to the
    // spawner as checked above. The empty list is also the starting point for the count at the end
    // of the test.
    EXPECT_TRUE(physics.world.removed.empty());

    physics.hasWorld = true;
    spawner.removed.clear();
    // Held by pointer so that the release and the destruction are two separate moments and the
    // spawner's list can be checked after each.
    auto unit = std::make_unique<CTeammateUnit>("Ann", nullptr, "TeammateUnit", nullptr);
    unit->SetSpawner(&spawner);
    unit->OnEnterWorld();
    unit->ReleaseApiObject();
    EXPECT_EQ(1u, spawner.removed.size());
    unit.reset();
    EXPECT_EQ(1u, spawner.removed.size()) << "told once";
    // The body and the ragdoll box, two in all. The unit was not taken out of the world by a call
    // to OnLeaveWorld, so its own ending had to do it.
    EXPECT_EQ(2u, physics.world.removed.size()) << "the end took its boxes out";
}

// --- weapons ------------------------------------------------------------------------------------

TEST_F(TeammateUnitTest, TheRightHandHoldsEachWeaponKindByItsRowAndLeavesTheOthers)
{
    struct SRow
    {
        int kind;
        bool held;
        float x;
        float w;
    };
    // Kinds that share a grip have equal rows: 2 with 18, and 4 with 13. The last four kinds are
    // not handled by the right hand and must be left without a bone name. One offset and one
    // orientation part per row are enough to tell the grips apart.
    const SRow rows[] = {{2, true, 0.175f, 0.044f},   {18, true, 0.175f, 0.044f}, {3, true, 0.123f, -0.0f},
                         {5, true, 0.166f, -0.58f},   {4, true, 0.33f, -0.512f},  {13, true, 0.33f, -0.512f},
                         {12, true, 0.061f, 0.976f},  {1, false, 0.0f, 0.0f},     {10, false, 0.0f, 0.0f},
                         {11, false, 0.0f, 0.0f},     {14, false, 0.0f, 0.0f}};
    CTeammateUnit unit("Bob", nullptr, "TeammateUnit", nullptr);
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.kind);
        // A new weapon for every row, so an empty bone name at the end means that this call left
        // it alone and not that an earlier grip was cleared.
        unit.CurrentWeapon = std::make_unique<Ashgrave::CWeapon>();
        unit.CurrentWeapon->kind = row.kind;
        unit.AttachWeaponToHand();
        EXPECT_EQ(row.held ? "_R_Hand" : "", unit.CurrentWeapon->boneName);
        if (!row.held)
            continue;
        EXPECT_FLOAT_EQ(row.x, unit.CurrentWeapon->boneOffset.x);
        EXPECT_FLOAT_EQ(row.w, unit.CurrentWeapon->boneOrientation.w);
    }
    unit.CurrentWeapon.reset();
}

TEST_F(TeammateUnitTest, EquippingFromTheInventoryFillsTheSelectedSlotOnlyForAWeaponAndASlot)
{
    Ashgrave::CRPGItemsTemplate* pistol = game.templates.GetOrCreateItemsTemplate("Pistol_Luger");
    pistol->SetPropertyValue("Name", "Pistol_Luger");
    pistol->SetPropertyValue("Subtype", "2");
    Ashgrave::CRPGItemsTemplate* letter = game.templates.GetOrCreateItemsTemplate("Letter");
    letter->SetPropertyValue("Name", "Letter");
    // A plain unit is enough to act as the item on the ground, because equipping looks up the
    // weapon by the template name in its "Template" property.
    Ashgrave::CAIUnit item("Item", nullptr, "PickupItem", nullptr);

    CTeammateUnit unit("Bob", nullptr, "TeammateUnit", nullptr);
    struct SRow
    {
        const char* itemTemplate;
        int selected;
        int active;
    };
    // The rows run on one unit, so each starts from the slot the last one left. Slot 0 means none
    // is selected, "Letter" is known but not a weapon, and "Nothing" has no template: all three
    // leave slot 0 active. The pistol then goes into slots 2 and 3. Slot 4 does not exist, so the
    // last row keeps 3.
    const SRow rows[] = {{"Pistol_Luger", 0, 0}, {"Letter", 2, 0}, {"Nothing", 2, 0}, {"Pistol_Luger", 2, 2},
                         {"Pistol_Luger", 3, 3}, {"Pistol_Luger", 4, 3}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.itemTemplate) + " into " + std::to_string(row.selected));
        item.SetPropertyValue("Template", row.itemTemplate);
        unit.Inventory.lastSelectedEquipSlot = row.selected;
        // Events pile up in the shared game, so the present count marks where this row's events
        // begin.
        const size_t events = game.events.size();
        unit.EquipFromInventory(&item, false);
        EXPECT_EQ(row.active, unit.ActiveWeaponSlot);
        // Picks the rows where equipping must be refused: those that still have no active slot,
        // and the one that asks for slot 4. A refusal has to be silent, with no event sent.
        if (row.active == 0 || row.selected == 4)
        {
            EXPECT_EQ(events, game.events.size()) << "nothing changed";
            continue;
        }
        ASSERT_TRUE(unit.CurrentWeapon);
        EXPECT_EQ("Pistol_Luger", unit.CurrentWeapon->templateName);
        // One successful equip sends a single event, code 6. Only the part of the list after the
        // mark is compared.
        EXPECT_EQ(std::vector<int>{6}, std::vector<int>(game.events.begin() + events, game.events.end()));
    }

    // A weapon picked up goes into slot 1, whichever slot is selected.
    CTeammateUnit picker("Ann", nullptr, "TeammateUnit", nullptr);
    picker.Inventory.lastSelectedEquipSlot = 3;
    // The loop left the pistol's template on the item, so this picks up a weapon without setting
    // it again.
    picker.EquipWeaponItem(&item);
    ASSERT_TRUE(picker.CurrentWeapon);
    EXPECT_EQ(1, picker.ActiveWeaponSlot);

    // The active slot's record and the weapon in hand keep in step.
    Ashgrave::CInventoryItem* active = unit.GetActiveWeaponSlot();
    // Slot numbers start at 1 and the array at 0, so active slot 3 is weaponSlots[2]. Number 0 is
    // kept free to mean that no slot is active.
    ASSERT_EQ(&unit.Inventory.weaponSlots[2], active);
    unit.SetActiveSlotWear(37);
    EXPECT_EQ(37, active->stats.durability);
    Ashgrave::CItemStats worn;
    worn.bonuses[0] = 4.0f;
    worn.rarity = 3;
    unit.SetActiveSlotBonuses(worn);
    EXPECT_EQ(4.0f, active->stats.bonuses[0]);
    // The bonuses were copied from worn, but its rarity of 3 must not arrive: the slot keeps what
    // else it knew about its weapon.
    EXPECT_NE(3, active->stats.rarity) << "only the penalties";
    // Carries the stats of the slot's record over to the weapon in hand. SetActiveSlotWear changed
    // the record, so the weapon is checked for the 37 only after this call.
    EXPECT_EQ(active, unit.SyncActiveWeaponStats(active));
    EXPECT_EQ(37, unit.CurrentWeapon->itemStats.durability);
    // The record passed in belongs to slot 1, yet the active slot's record comes back. Callers
    // should go on with the returned pointer and not with the one they gave.
    EXPECT_EQ(active, unit.SyncActiveWeaponStats(&unit.Inventory.weaponSlots[0]));
    unit.ActiveWeaponSlot = 0;
    EXPECT_EQ(nullptr, unit.GetActiveWeaponSlot());
    unit.SetActiveSlotWear(1);
    EXPECT_EQ(37, active->stats.durability) << "no active slot: nothing";
}

TEST_F(TeammateUnitTest, TheRepairPriceIsTheTradePriceTimesTheDurabilityLostAndCountsReportAtLeastOne)
{
    Ashgrave::CRPGItemsTemplate* rifle = game.templates.GetOrCreateItemsTemplate("Rifle");
    rifle->SetPropertyValue("Trade_value", "100");
    CTeammateUnit unit("Bob", nullptr, "TeammateUnit", nullptr);
    // The full price is taken from the unit's own record, with the same arguments, so the expected
    // values follow its trade rules instead of repeating a fixed number.
    const float full = unit.RpgRecord.GetTradePrice(100.0f, false);
    struct SRow
    {
        bool hasTemplate;
        int type;
        int durability;
        int maxDurability;
        float price;
    };
    // The price is the full one times (maximum - durability) / maximum: 50 of 100 costs half, and
    // 0 of 80 costs all of it. An item without a template and one in perfect condition cost
    // nothing. A maximum of 0 or below also gives 0, so the division is not reached with such a
    // value.
    const SRow rows[] = {{false, 3, 10, 100, 0.0f},   {true, 3, 100, 100, 0.0f}, {true, 3, 50, 100, full * 0.5f},
                         {true, 3, 0, 80, full},      {true, 3, 5, 0, 0.0f},     {true, 3, 5, -1, 0.0f}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.durability) + "/" + std::to_string(row.maxDurability));
        Ashgrave::CInventoryItem item;
        item.itemTemplate = row.hasTemplate ? rifle : nullptr;
        item.type = row.type;
        item.stats.durability = row.durability;
        item.stats.maxDurability = row.maxDurability;
        EXPECT_FLOAT_EQ(row.price, unit.GetItemTradeValue(item));
    }
    Ashgrave::CInventoryItem weapon;
    weapon.itemTemplate = rifle;
    weapon.type = Ashgrave::kItemWeapon;
    weapon.stats.durability = 50;
    weapon.stats.maxDurability = 100;
    // The partners turn the value of 100 into 200 before the trade price is taken, and half the
    // durability is gone. The expected price is asked for 200 instead of doubling the price for
    // 100, so it does not assume that prices grow in proportion.
    EXPECT_FLOAT_EQ(unit.RpgRecord.GetTradePrice(200.0f, false) * 0.5f, unit.GetItemTradeValue(weapon))
        << "a weapon's value goes through its trade value first";

    EXPECT_EQ(0, unit.GetMedicalKitCount());
    Ashgrave::CInventoryItem& kits = unit.Inventory.items[4];
    kits.itemTemplate = rifle;
    kits.templateName = "Medkit";
    kits.type = Ashgrave::kItemMedicalKit;
    kits.quantity = 3;
    Ashgrave::CInventoryItem& water = unit.Inventory.items[1];
    // The quantity of the water is not set, unlike that of the kits, which shows that such an item
    // still counts as one piece.
    water.itemTemplate = rifle;
    water.templateName = "Water";
    water.type = Ashgrave::kItemWater;
    EXPECT_EQ(3, unit.GetMedicalKitCount());
    EXPECT_EQ(1, unit.GetWaterCount()) << "one piece that is not stacked";
    EXPECT_EQ(3, unit.HasInventoryItem("Medkit"));
    // Both items point to the rifle's template, but the lookup goes by the name in the item
    // record, so "Rifle" is not found while "Medkit" is.
    EXPECT_EQ(0, unit.HasInventoryItem("Rifle"));
    unit.Inventory.ClearItem(&water);
    EXPECT_EQ(0, unit.GetWaterCount());
    EXPECT_EQ(0, unit.HasInventoryItem("Water")) << "an emptied record keeps its name but holds nothing";
}

// --- the items the save records carry --------------------------------------------------------

/// Teammates with item templates known to the rules: a weapon and a letter.
class TeammateItemsTest : public TeammateUnitTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, and only then are the templates created in its game.
        // They stay with the game's template manager, so the two pointers are not deleted here.
        TeammateUnitTest::SetUp();
        pistol = Template("Pistol_Luger", "2");
        letter = Template("Letter", "0");
    }

    Ashgrave::CRPGItemsTemplate* Template(const std::string& name, const char* subtype)
    {
        Ashgrave::CRPGItemsTemplate* made = game.templates.GetOrCreateItemsTemplate(name);
        made->SetPropertyValue("Name", name);
        made->SetPropertyValue("Subtype", subtype);
        return made;
    }

    /// An item of the template with every field a record keeps set apart from the empty item's.
    static void Fill(Ashgrave::CInventoryItem& item, Ashgrave::CRPGItemsTemplate* itemTemplate, int quantity)
    {
        const std::string name = itemTemplate->GetPropertyValue("Name");
        item.itemTemplate = itemTemplate;
        item.templateName = name;
        item.name = name + " shown";
        // Type and subtype are fixed, whatever the template says, so the letter too is filled as
        // type 1. What a filled item can be used for is therefore decided in these tests by its
        // template.
        item.type = 1;
        item.subtype = 2;
        item.weight = 1.25f;
        // Callers pass 0 for an item in a weapon slot. Such an item still counts as present, which
        // the checks on weapon slots rely on.
        item.quantity = quantity;
        item.image = "set:Dedaro_Inventory image:" + name;
        item.rankImage = "set:Ranks image:Gold";
        item.enhancementImage = "set:Marks image:Enhanced";
        item.stats.rarity = 2;
        item.stats.durability = 41;
        item.stats.bonuses[3] = 7.5f;
    }

    /// Whether the two items hold the same content, as the records keep it.
    static void ExpectSameItem(const Ashgrave::CInventoryItem& expected, const Ashgrave::CInventoryItem& actual)
    {
        EXPECT_EQ(expected.itemTemplate, actual.itemTemplate);
        EXPECT_EQ(expected.templateName, actual.templateName);
        EXPECT_EQ(expected.name, actual.name);
        EXPECT_EQ(expected.type, actual.type);
        EXPECT_EQ(expected.subtype, actual.subtype);
        // Weights and bonuses are compared exactly, as a record should pass them on unchanged. A
        // field that the records newly keep has to be set in Fill and compared here, or its loss
        // would go unnoticed.
        EXPECT_EQ(expected.weight, actual.weight);
        EXPECT_EQ(expected.quantity, actual.quantity);
        EXPECT_EQ(expected.image, actual.image);
        EXPECT_EQ(expected.rankImage, actual.rankImage);
        EXPECT_EQ(expected.enhancementImage, actual.enhancementImage);
        EXPECT_EQ(expected.stats.rarity, actual.stats.rarity);
        EXPECT_EQ(expected.stats.durability, actual.stats.durability);
        EXPECT_EQ(expected.stats.bonuses, actual.stats.bonuses);
    }

    Ashgrave::CRPGItemsTemplate* pistol = nullptr;
    Ashgrave::CRPGItemsTemplate* letter = nullptr;
};

TEST_F(TeammateItemsTest, ItemsGoThroughTheSaveRecordIntoAnotherTeammateAndEmptyOnesEmptyTheTarget)
{
    using Ashgrave::EAllyItemList;
    CTeammateUnit source("Bob", nullptr, "TeammateUnit", nullptr);
    CTeammateUnit target("Ann", nullptr, "TeammateUnit", nullptr);
    struct SRow
    {
        EAllyItemList list;
        int index;      ///< in the list
        bool filled;
    };
    // The indexes are the first and last of a list where that matters: 14 of the 15 backpack items
    // and 19 of the 20 for trade. No place is used twice, so each one is still empty in the source
    // when its row begins.
    const SRow rows[] = {{EAllyItemList::Backpack, 0, true},     {EAllyItemList::Backpack, 14, true},
                         {EAllyItemList::Backpack, 6, false},    {EAllyItemList::WeaponSlots, 0, true},
                         {EAllyItemList::WeaponSlots, 2, false}, {EAllyItemList::TradeList, 19, true}};
    EXPECT_EQ(15, source.CountItems(EAllyItemList::Backpack));
    EXPECT_EQ(3, source.CountItems(EAllyItemList::WeaponSlots));
    EXPECT_EQ(20, source.CountItems(EAllyItemList::TradeList));
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(row.list)) + "/" + std::to_string(row.index));
        Ashgrave::SSavedItem read;
        // The record starts with a name in it, so the check below proves that reading an empty
        // item overwrites the record and does not just leave it alone.
        read.templateName = "Letter";
        source.GetItem(row.list, row.index, read);
        EXPECT_EQ("", read.templateName) << "an empty item gives the empty record";

        Ashgrave::CInventoryItem original;
        Fill(original, pistol, row.filled ? 3 : 0);
        if (!row.filled)
            original.MakeEmpty();
        // The target holds something else, which the record replaces or empties.
        Ashgrave::CInventoryItem letterItem;
        Fill(letterItem, letter, 1);
        target.SetItem(row.list, row.index, Ashgrave::SavedItemOf(letterItem));

        // The content makes the whole trip: into a record, into the source, out again, into the
        // other teammate, out once more, and finally back into an item. Anything dropped on one of
        // these steps shows up in the comparison with the original.
        Ashgrave::SSavedItem record = Ashgrave::SavedItemOf(original);
        source.SetItem(row.list, row.index, record);
        source.GetItem(row.list, row.index, read);
        target.SetItem(row.list, row.index, read);
        Ashgrave::SSavedItem arrived;
        target.GetItem(row.list, row.index, arrived);
        Ashgrave::CInventoryItem result;
        Ashgrave::LoadSavedItem(arrived, result);
        if (row.filled)
            ExpectSameItem(original, result);
        else
            EXPECT_TRUE(result.IsEmpty());

        source.ClearItem(row.list, row.index);
        source.GetItem(row.list, row.index, read);
        EXPECT_EQ("", read.templateName);
    }

    // Outside a list: the empty record, and nothing is changed.
    Ashgrave::SSavedItem outside;
    // Puts a known item in the slot, with quantity 0, before the calls outside the lists. Index 3
    // is one past the weapon slots, 15 one past the backpack, and -1 lies before the first.
    Fill(target.Inventory.weaponSlots[0], pistol, 0);
    target.GetItem(EAllyItemList::WeaponSlots, 3, outside);
    EXPECT_EQ("", outside.templateName);
    target.SetItem(EAllyItemList::WeaponSlots, -1, Ashgrave::SSavedItem());
    target.ClearItem(EAllyItemList::Backpack, 15);
    EXPECT_FALSE(target.Inventory.weaponSlots[0].IsEmpty());

    target.SetAutoEquip(false);
    EXPECT_FALSE(target.Inventory.autoEquip);
    EXPECT_FALSE(target.GetAutoEquip());
}

TEST_F(TeammateItemsTest, SelectingAWeaponSlotEquipsItsWeaponElseTheFists)
{
    CTeammateUnit unit("Bob", nullptr, "TeammateUnit", nullptr);
    Fill(unit.Inventory.weaponSlots[0], pistol, 0);
    // This is slot 3, filled with something that is not a weapon. Slot 2 stays empty, so the two
    // ways to end up with fists are both covered.
    Fill(unit.Inventory.weaponSlots[2], letter, 0);
    struct SRow
    {
        int slot;
        int active;             ///< the active slot after
        const char* inHand;     ///< the weapon's template after
    };
    // Slot 1 gives the pistol, slot 2 is empty and slot 3 holds the letter, so both give fists but
    // still become active. Returning to slot 1 must bring the pistol back. Slots 0 and 4 do not
    // exist: the active slot stays 3 and the fists stay in hand.
    const SRow rows[] = {{1, 1, "Pistol_Luger"}, {2, 2, "Fists"}, {1, 1, "Pistol_Luger"},
                         {3, 3, "Fists"},        {0, 3, "Fists"}, {4, 3, "Fists"}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.slot);
        unit.SelectWeaponSlot(row.slot);
        EXPECT_EQ(row.active, unit.ActiveWeaponSlot);
        EXPECT_EQ(row.active, unit.GetActiveSlotNumber());
        ASSERT_TRUE(unit.CurrentWeapon);
        EXPECT_EQ(row.inHand, unit.CurrentWeapon->templateName);
    }
}

TEST_F(TeammateItemsTest, AnUnknownTemplateLoadsAsAnEmptyItemWithOneLogLineAndTheOtherItemsLoad)
{
    Ashgrave::CInventoryItem known;
    Fill(known, pistol, 2);
    Ashgrave::SSavedItem gone = Ashgrave::SavedItemOf(known);
    // The rest of the record remains valid, so its template name is the sole reason for it to load
    // as empty.
    gone.templateName = "Pistol_Gone";
    const Ashgrave::SSavedItem records[] = {gone, Ashgrave::SavedItemOf(known)};

    CTeammateUnit unit("Bob", nullptr, "TeammateUnit", nullptr);
    // The place is filled beforehand, so finding it empty afterwards means that the failed load
    // cleared the old item.
    Fill(unit.Inventory.items[0], letter, 1);
    // Drops whatever the set-up logged, because the total number of lines is checked at the end as
    // well as the line that names the template.
    log.Clear();
    for (int index = 0; index < 2; ++index)
        Ashgrave::LoadSavedItem(records[index], unit.Inventory.items[static_cast<std::size_t>(index)]);
    EXPECT_TRUE(unit.Inventory.items[0].IsEmpty());
    EXPECT_EQ(Ashgrave::CInventoryItem::kEmptyDescription, unit.Inventory.items[0].description);
    ExpectSameItem(known, unit.Inventory.items[1]);
    EXPECT_EQ(1, log.Count("Pistol_Gone"));
    EXPECT_EQ(1u, log.Lines().size());
}

// --- animation ------------------------------------------------------------------------------------

TEST_F(TeammateUnitTest, TheMeshsNamedStatesAreBoundAndAMissingSwingUsesTheFirstOne)
{
    struct SRow
    {
        const char* how;
        std::set<std::string> missing;
        std::vector<std::pair<int, const char*>> slots;   ///< "-": unbound
    };
    // The bindings are made in a fixed order. A missing second or fourth swing borrows the first
    // and the binding goes on, but a missing knife state stops it: "bzk_atk" was bound before that
    // point, while pistol and rifle come after it and stay unbound although the mesh has them.
    // Sprint and radio are unbound even on a full mesh.
    const SRow rows[] = {
        {"a full mesh",
         {},
         {{Ashgrave::TEAMMATE_WALK, "walk"}, {Ashgrave::TEAMMATE_DEATH, "death"},
          {Ashgrave::TEAMMATE_ATK_SWING3, "atk_swing3"}, {Ashgrave::TEAMMATE_ATK_RIFLE, "atk_rifle"},
          {Ashgrave::TEAMMATE_SPRINT, "-"}, {Ashgrave::TEAMMATE_RADIO, "-"}}},
        {"no second and fourth swing",
         {"atk_swing2", "atk_swing4"},
         {{Ashgrave::TEAMMATE_ATK_SWING2, "atk_swing"}, {Ashgrave::TEAMMATE_ATK_SWING3, "atk_swing3"},
          {Ashgrave::TEAMMATE_ATK_SWING4, "atk_swing"}, {Ashgrave::TEAMMATE_ATK_PISTOL, "atk_pistol"}}},
        {"no knife: the binding ends there",
         {"atk_knife"},
         {{Ashgrave::TEAMMATE_BZK_ATK, "bzk_atk"}, {Ashgrave::TEAMMATE_ATK_KNIFE, "-"},
          {Ashgrave::TEAMMATE_ATK_PISTOL, "-"}, {Ashgrave::TEAMMATE_ATK_RIFLE, "-"}}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.how);
        CTeammateUnit unit("Bob", nullptr, "TeammateUnit", nullptr);
        CHumanMesh mesh;
        mesh.animations.missing = row.missing;
        CMeshComponent component(&mesh);
        unit.ComponentAdd(&component);
        for (const auto& slot : row.slots)
        {
            TorvaneApi::IAnimationState* state = unit.GetAnimation(slot.first);
            EXPECT_EQ(slot.second, state != nullptr ? state->GetAnimationName() : std::string("-")) << slot.first;
        }
        CRecordedAnimation unbound("-");
        auto state = [&mesh, &unbound](const char* name) -> CRecordedAnimation& {
            const auto found = mesh.animations.states.find(name);
            if (found != mesh.animations.states.end())
                return *found->second;
            ADD_FAILURE() << name << " was not looked up";
            return unbound;
        };
        // In the second row the first, second and fourth swing slots all share this state.
        // Doubling its speed once per slot would give 2 * 2 * 2 = 8 in place of 2.
        EXPECT_FLOAT_EQ(2.0f, state("atk_swing").speed) << "doubled once, however many slots share it";
        EXPECT_FALSE(state("atk_swing").loop);
        EXPECT_FALSE(state("death").loop);
        EXPECT_TRUE(state("walk").loop);
        EXPECT_FLOAT_EQ(5.0f, state("bzk_atk").speed);
        // Without the knife state the binding stopped before these two, so asking for them would
        // report a state that was not looked up.
        if (row.missing.count("atk_knife") == 0)
        {
            EXPECT_FLOAT_EQ(5.0f, state("atk_rifle").speed);
            EXPECT_FALSE(state("atk_pistol").loop);
        }
        unit.ComponentRemove(&component);
        EXPECT_EQ(nullptr, unit.GetAnimation(Ashgrave::TEAMMATE_WALK)) << "the states went with their mesh";
    }
}

TEST_F(TeammateUnitTest, TheSplitMaskSeparatesLegsFromTorsoAndTheFullMaskRestoresEveryBone)
{
    // The split lies at bone 10: bones 0 to 9 are legs and the rest torso. With 24 bones both
    // halves exist, with 10 the torso half is empty, and with 6 the skeleton ends before the
    // split, so the masks must not be written past their end.
    for (unsigned short bones : {24, 10, 6})
    {
        SCOPED_TRACE(bones);
        CTeammateUnit unit("Bob", nullptr, "TeammateUnit", nullptr);
        CHumanMesh mesh;
        mesh.skeleton.bones = bones;
        CMeshComponent component(&mesh);
        unit.ComponentAdd(&component);
        unit.CreateBlendMasks();
        CRecordedAnimation& walk = *mesh.animations.states["walk"];
        CRecordedAnimation& swing = *mesh.animations.states["atk_swing"];
        // The loop below indexes the masks by bone, so their size is checked first with a fatal
        // check.
        ASSERT_EQ(bones, walk.mask.size());
        unit.ApplySplitBodyBlendMasks();
        for (unsigned short bone = 0; bone < bones; ++bone)
        {
            // A bone belongs to exactly one half: bone 9 has weight 1 in the walk and 0 in the
            // swing, bone 10 the reverse. The two animations can then play together without both
            // moving the same bone.
            const float lower = bone < 10 ? 1.0f : 0.0f;
            EXPECT_EQ(lower, walk.mask[bone]) << "bone " << bone;
            EXPECT_EQ(1.0f - lower, swing.mask[bone]) << "bone " << bone;
        }
        unit.ApplyFullBodyBlendMask();
        EXPECT_EQ(std::vector<float>(bones, 1.0f), walk.mask);
        EXPECT_EQ(std::vector<float>(bones, 1.0f), swing.mask);
        unit.DestroyBlendMasks();
        EXPECT_TRUE(walk.mask.empty() && swing.mask.empty());
        EXPECT_TRUE(unit.GetLowerBodyWeights().empty());
        // Applying after the masks are destroyed has to be harmless, since the unit may be asked
        // to split its body at a time when it has no masks.
        unit.ApplySplitBodyBlendMasks();
        EXPECT_TRUE(walk.mask.empty()) << "no masks, nothing applied";
        unit.ComponentRemove(&component);
    }
}

// --- condition and care ---------------------------------------------------------------------------

/// A teammate with health and stamina records of 100.
class TeammateConditionTest : public TeammateUnitTest
{
protected:
    TeammateConditionTest() : unit("Bob", nullptr, "TeammateUnit", nullptr)
    {
        // Kind 10 is the health record used by Health() below, and kind 11 the stamina. A round
        // maximum of 100 lets the tests read their values as percentages, so half health is 50.
        for (int kind : {10, 11})
        {
            Ashgrave::CRPGAttribute* attribute = unit.RpgRecord.GetSecondaryAttribute(kind);
            attribute->maximum = 100.0f;
            attribute->current = 100.0f;
        }
    }
    Ashgrave::CRPGAttribute& Health() { return *unit.RpgRecord.GetSecondaryAttribute(10); }
    /// Runs the infection check at that time of day, past its ten seconds.
    void CheckInfectionAt(int hhmm)
    {
        scene.GetDayNightCycle().SetCurrentTime(static_cast<std::int16_t>(hhmm));
        unit.UpdateInfection(10000);
        // This second call adds no time. It gives the unit one more update, in which a check made
        // due by the ten seconds before can run, so callers can read Infection straight away.
        unit.UpdateInfection(0);
    }

    // Declared before the unit, so it is in place when the unit is made and is still there when
    // the unit is destroyed.
    GameFaceFakes::CHandedDifficulty difficulty;
    CTeammateUnit unit;
};

TEST_F(TeammateConditionTest, InfectionRisesOncePerInGameHourAndATreatmentCostsOneSerumMoreEachTime)
{
    unit.UpdateInfection(0);
    EXPECT_EQ(0.0f, unit.Infection) << "not infected";
    unit.Infected = true;
    struct SRow
    {
        int time;
        float infection;
    };
    // The first check raises it even within the hour; hour 23 gives way to a new day.
    const SRow rows[] = {{1410, 2.0f}, {1450, 2.0f}, {1500, 4.0f}, {2310, 6.0f}, {2350, 6.0f},
                         {10, 8.0f},   {30, 8.0f},   {2200, 10.0f}};
    for (const SRow& row : rows)
    {
        CheckInfectionAt(row.time);
        EXPECT_FLOAT_EQ(row.infection, unit.Infection) << row.time;
    }
    EXPECT_EQ(10, unit.GetInfectionLevel());

    unit.Infection = 60.0f;
    // The first shot costs 3 serum and takes 25 off the infection: 60 becomes 35, and 3.5 serum
    // becomes 0.5. The price then rises to 4, so the 3.9 given for the second shot is too little,
    // and neither value changes.
    unit.RpgRecord.serum = 3.5f;
    unit.TreatInfection();
    EXPECT_FLOAT_EQ(35.0f, unit.Infection);
    EXPECT_FLOAT_EQ(0.5f, unit.RpgRecord.serum);
    EXPECT_EQ(4, unit.TreatmentCost);
    unit.RpgRecord.serum = 3.9f;
    unit.TreatInfection();
    EXPECT_FLOAT_EQ(35.0f, unit.Infection) << "the serum does not pay for the dearer shot";
    // More than enough serum, so the refusal that follows can come only from the infection
    // standing at exactly 25.
    unit.RpgRecord.serum = 10.0f;
    unit.Infection = 25.0f;
    unit.TreatInfection();
    EXPECT_FLOAT_EQ(25.0f, unit.Infection) << "only above 25";
}

TEST_F(TeammateConditionTest, RegenerationRunsForItsTimerAndSelfHealWaitsBelowHalfHealthWithAKit)
{
    Health().current = 20.0f;
    // Ten points a second for five seconds take the health from 20 to 70. The loop runs for six
    // seconds, so it also shows that nothing is added once the time is up. The second start, for
    // 500 points, comes while the first is running and is ignored.
    unit.StartRegeneration(true, 50, 5.0f);
    unit.StartRegeneration(true, 500, 5.0f);
    for (int step = 0; step < 6; ++step)
        unit.UpdateHealthRegeneration(1000);
    EXPECT_FLOAT_EQ(70.0f, Health().current) << "50 over five seconds; a second one did not start";
    EXPECT_FALSE(unit.HealthRegenerating);
    unit.UpdateHealthRegeneration(1000);
    EXPECT_FLOAT_EQ(70.0f, Health().current);

    Ashgrave::CRPGItemsTemplate kitTemplate;
    kitTemplate.SetPropertyValue("Type", "7");
    struct SRow
    {
        float health;
        bool hasKit;
        bool heals;
    };
    // Exactly half health is not yet low enough, and 49 without a kit does nothing. The row that
    // heals has to be the last one, since SelfHealCooling then stays set for the checks after the
    // loop.
    for (const SRow& row : std::vector<SRow>{{50.0f, true, false}, {49.0f, false, false}, {49.0f, true, true}})
    {
        SCOPED_TRACE(row.health);
        Ashgrave::CInventoryItem& kit = unit.Inventory.items[0];
        // An item without a template counts as no item, even though its type and quantity say
        // otherwise.
        kit.itemTemplate = row.hasKit ? &kitTemplate : nullptr;
        kit.type = Ashgrave::kItemMedicalKit;
        kit.quantity = 1;
        Health().current = row.health;
        unit.AutoUseMedicalKit(0);
        EXPECT_EQ(row.heals, unit.SelfHealCooling);
    }
    unit.UpdateHealthRegeneration(500);
    EXPECT_TRUE(unit.SelfHealCooling) << "not again within one second";
    // 500 and 600 milliseconds make 1100, past the one second. The call with no time after it
    // gives the unit another update in which to notice that and drop the flag.
    unit.UpdateHealthRegeneration(600);
    unit.UpdateHealthRegeneration(0);
    EXPECT_FALSE(unit.SelfHealCooling);
}

TEST_F(TeammateConditionTest, TirednessChangesOnlyInBadWeatherGrowingOutsideAndFallingInside)
{
    unit.TirednessTracked = true;
    // This attribute is the endurance, which affects how fast tiredness grows outside. It is fixed
    // at 10 here so that the rates in the rows hold.
    unit.RpgRecord.GetPrimaryAttribute(2)->value = 10;
    struct SRow
    {
        const char* weather;
        const char* difficulty;
        bool inside;
        float start;
        float after;   ///< after ten seconds
    };
    // Outside in bad weather ten seconds add 1.8, or half of that, 0.9, on "Easy". Inside they
    // take away 15, so 20 falls to 5. The results are kept within 0 and 100: 99.5 + 1.8 stops at
    // 100, and 10 - 15 stops at 0. In clear weather the value stands still in both places.
    const SRow rows[] = {
        {"Clear", "Normal", false, 5.0f, 5.0f},       {"Clear", "Normal", true, 5.0f, 5.0f},
        {"HeavyRain", "Normal", false, 5.0f, 6.8f},   {"HeavyRain", "Easy", false, 5.0f, 5.9f},
        {"HeavyRain", "Normal", false, 99.5f, 100.0f}, {"Sewer", "Normal", true, 20.0f, 5.0f},
        {"Sewer", "Normal", true, 10.0f, 0.0f},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.weather) + (row.inside ? " inside" : " outside"));
        scene.GetDayNightCycle().SetWeatherPreset(row.weather);
        difficulty.difficulty = row.difficulty;
        unit.InsideBuilding = row.inside;
        unit.Tiredness = row.start;
        for (int step = 0; step < 10; ++step)
            unit.UpdateTiredness(1000);
        // Ten small float steps add up to a slightly inexact sum, hence the tolerance.
        EXPECT_NEAR(row.after, unit.Tiredness, 1e-4f);
    }
    // The last row's weather and difficulty still apply, so tiredness could grow here. With
    // endurance beyond 100 the growth must stop at zero and not turn negative.
    unit.RpgRecord.GetPrimaryAttribute(2)->value = 150;
    unit.InsideBuilding = false;
    unit.Tiredness = 30.0f;
    unit.UpdateTiredness(1000);
    EXPECT_FLOAT_EQ(30.0f, unit.Tiredness) << "an endurance past 100 does not rest a unit outside";
}

TEST_F(TeammateConditionTest, ARevivalTakesThePlayersMedicalKitOrLeavesTheTeammateDown)
{
    CTeammateUnit player("Hero", nullptr, "TeammateUnit", nullptr);
    Ashgrave::CActorPlayer human("Player", nullptr, "Player", nullptr);
    human.SetControlledUnit(&player);
    scene.HumanPlayer = &human;
    // A skill value of 40 takes 40 percent off the revival time at every start. From the default
    // of five seconds the three attempts last 3.0, 1.8 and 1.08 seconds, so even the last is still
    // running after the first update of one second.
    player.RpgRecord.GetSkill(106)->value = 40;
    Ashgrave::CRPGItemsTemplate kitTemplate;
    Ashgrave::CInventoryItem& kits = player.Inventory.items[2];
    kits.itemTemplate = &kitTemplate;
    kits.type = Ashgrave::kItemMedicalKit;
    // Two kits for three attempts: the first two revivals leave 1 and then 0, and the third finds
    // none.
    kits.quantity = 2;

    // Normally decided on entering the world from the game mode. This unit does not enter it, so
    // the flag is set by hand.
    unit.CanFaint = true;
    Health().current = 0.0f;
    unit.Faint();
    ASSERT_TRUE(unit.Down);
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        SCOPED_TRACE(attempt);
        unit.StartRevive();
        EXPECT_EQ(Ashgrave::CScavengeLogic::kScavenging, unit.GetScavengeState());
        unit.Update(1000);
        EXPECT_TRUE(unit.Down) << "still reviving";
        // The step limit keeps the test from hanging should the revival not come to an end.
        for (int step = 0; step < 5 && unit.GetScavengeState() == Ashgrave::CScavengeLogic::kScavenging; ++step)
            unit.Update(1000);
        EXPECT_EQ(Ashgrave::CScavengeLogic::kOutOfReach, unit.GetScavengeState()) << "the logic resets";
        if (attempt < 2)
        {
            EXPECT_FALSE(unit.Down) << "revived with a kit";
            EXPECT_EQ(1 - attempt, kits.quantity);
            // Puts the teammate down again for the next attempt, as a revival can start only from
            // there.
            unit.Faint();
        }
        else
        {
            EXPECT_TRUE(unit.Down) << "no kit left: still down";
        }
    }
    EXPECT_TRUE(kits.IsEmpty());
    EXPECT_FLOAT_EQ(3.0f * 0.6f * 0.6f, unit.GetScavengeTime()) << "each start shortens what the last left";
    // The player and its controlled unit are locals, while the scene belongs to the fixture and
    // lives on. Both links are undone here so that neither is left pointing to something
    // destroyed.
    human.SetControlledUnit(nullptr);
    scene.HumanPlayer = nullptr;
}

TEST_F(TeammateConditionTest, TheHUDShowsTheRevivalEmptyingItsBarTheRestingIconOnlyIndoorsWhileTiredAndTheSerumAfterAShot)
{
    PlayerHUDFixture::CHUDGui screen(1280.0f, 1024.0f);
    screen.Build();
    PlayerHUDFixture::CHandedHUD handed(screen.hud);
    // Returns a reference looked up by name on every call, so each check reads the window's
    // present state.
    const auto record = [&screen](const char* name) -> MenuFakes::CWindowRecord& { return screen.gui.Record(name); };
    CTeammateUnit player("Hero", nullptr, "TeammateUnit", nullptr);
    Ashgrave::CActorPlayer human("Player", nullptr, "Player", nullptr);
    human.SetControlledUnit(&player);
    scene.HumanPlayer = &human;

    unit.CanFaint = true;
    Health().current = 0.0f;
    unit.Faint();
    unit.StartRevive();   // five seconds without a Medical skill
    EXPECT_TRUE(record("Revive_ProgressBar").visible);
    EXPECT_TRUE(record("Revive_StaticText").visible);
    EXPECT_FALSE(record("Space_InteractRevive").visible) << "no key hint while reviving";
    unit.Update(1000);
    unit.Update(1000);
    // Two of the five seconds have passed, so 1 - 2/5 = 0.6 of the bar is left.
    EXPECT_NEAR(0.6f, record("Revive_ProgressBar").progress, 0.05f) << "the bar empties as the revival runs";
    for (int step = 0; step < 5 && unit.GetScavengeState() == Ashgrave::CScavengeLogic::kScavenging; ++step)
        unit.Update(1000);
    EXPECT_FALSE(record("Revive_ProgressBar").visible) << "the revival is over";
    EXPECT_FALSE(record("Revive_StaticImage").visible);

    unit.TirednessTracked = true;
    scene.GetDayNightCycle().SetWeatherPreset("HeavyRain");
    struct SRow
    {
        bool inside;
        float tiredness;
        bool resting;
    };
    // The row outside hides the icon and the next one inside has to show it again, which proves
    // that it follows the unit in both directions. In the last row the unit is inside but no
    // longer tired, so there is nothing to rest from.
    for (const SRow& row : {SRow{true, 40.0f, true}, SRow{false, 40.0f, false}, SRow{true, 40.0f, true},
                            SRow{true, 0.0f, false}})
    {
        SCOPED_TRACE(std::string(row.inside ? "inside" : "outside") + " at " + std::to_string(row.tiredness));
        unit.InsideBuilding = row.inside;
        unit.Tiredness = row.tiredness;
        // A tenth of a second is enough to refresh the icon and too short to bring a tiredness of
        // 40 near zero.
        unit.UpdateTiredness(100);
        EXPECT_EQ(row.resting, record("Resting_Image").visible);
    }

    player.Infected = true;
    player.Infection = 60.0f;
    player.RpgRecord.serum = 7.5f;
    // The shot goes to the unit the human controls. It costs 3 of the 7.5 serum and leaves 4.5,
    // which the display shows without its fraction as "4".
    player.TreatInfection();
    EXPECT_EQ("4", record("CurrentSerum_StaticImage").text) << "the serum left after the shot";
    human.SetControlledUnit(nullptr);
    scene.HumanPlayer = nullptr;
}

// --- voices and events -----------------------------------------------------------------------------

TEST_F(TeammateConditionTest, EachVoiceKindHurtsDiesAndCallsForAMedicWithItsOwnEffectsAndAnotherKindIsSilent)
{
    std::set<int> asked;   // the effect types the scene asked its pool for
    // Owns the effects for the whole test. The pool gets plain pointers, and its release function
    // is empty, so it does not delete them.
    std::vector<std::unique_ptr<Ashgrave::CEffect>> made;
    scene.EffectPool.SetMaker(
        [&asked, &made](const std::string& name, int type) -> Ashgrave::CEffect* {
            asked.insert(type);
            made.push_back(std::make_unique<Ashgrave::CEffect>(name, nullptr, "Effect", nullptr));
            made.back()->SetEffectType(type);
            return made.back().get();
        },
        [](Ashgrave::CEffect*) {});
    struct SRow
    {
        int voice;
        int hurt;    ///< 0: none
        int death;   ///< 0: none
        int medic;   ///< 0: none
    };
    // Each row names the one effect expected for being hurt, going down and calling for a medic.
    // Kind 255 has no call of its own, and kind 9 is not a known voice, so it must stay silent at
    // all three.
    const SRow rows[] = {{0, 72, 84, 88},  {1, 73, 85, 89},   {3, 75, 87, 91},
                         {6, 96, 99, 100}, {255, 59, 84, 0},  {9, 0, 0, 0}};
    // The scene asks for other effects too, such as blood, so the voices are filtered out by this
    // list. It also has types that no row expects, such as 74, 86 and 90, so a wrong voice of that
    // kind is not overlooked.
    const std::set<int> voices = {59, 72, 73, 74, 75, 84, 85, 86, 87, 88, 89, 90, 91, 96, 99, 100};
    auto voicesAsked = [&asked, &voices] {
        std::set<int> heard;
        for (int type : asked)
            if (voices.count(type) != 0)
                heard.insert(type);
        return heard;
    };
    auto only = [](int type) { return type == 0 ? std::set<int>{} : std::set<int>{type}; };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.voice);
        unit.VoiceKind = static_cast<std::uint8_t>(row.voice);
        Health().current = 100.0f;
        asked.clear();
        // The set is filled only when the maker runs. The pool is emptied before each step, so
        // that a voice heard earlier has to be made anew and is seen again.
        scene.EffectPool.Release();
        unit.TakeHit(10.0f, nullptr, nullptr, 0, CVector3(0.0f, 0.0f, 1.0f));
        EXPECT_EQ(only(row.hurt), voicesAsked());
        EXPECT_EQ(1u, asked.count(10)) << "blood";
        asked.clear();
        scene.EffectPool.Release();
        Health().current = 10.0f;
        // The call is a matter of chance, so eight checks of ten seconds each give it ample
        // opportunity. Repeated calls do no harm, as a set keeps each type once.
        for (int check = 0; check < 8; ++check)
            unit.UpdateMedicalAttentionCall(10000);
        EXPECT_EQ(only(row.medic), voicesAsked()) << "below half health, by chance within eight calls";
        asked.clear();
        scene.EffectPool.Release();
        unit.CanFaint = true;
        Health().current = 0.0f;
        unit.Faint();
        EXPECT_EQ(only(row.death), voicesAsked());
        // Brings the unit back up, so the next row can hurt it and let it go down again.
        unit.Revive();
    }
}

TEST_F(TeammateConditionTest, GoingDownTellsTheGameWhichTemplatesTeammateWentDownAndADeathTellsTheParty)
{
    // The handler is called directly, without making the unit faint, so the list of events holds
    // just what the handler itself sends.
    unit.OnUnitFainted(&unit);
    EXPECT_TRUE(game.events.empty()) << "a teammate without a template tells nothing";
    unit.Template = Ally("Ally_bob");
    CTeammateUnit other("Ann", nullptr, "TeammateUnit", nullptr);
    unit.OnUnitFainted(&other);
    EXPECT_TRUE(game.events.empty()) << "another unit's going down is not this teammate's";
    unit.OnUnitFainted(&unit);
    EXPECT_EQ(std::vector<int>{68}, game.events);
    // Emptied so that the death is judged alone: it sends the single event 6, and not the 68 of
    // going down a second time.
    game.events.clear();
    unit.Die(false);
    EXPECT_EQ(std::vector<int>{6}, game.events);
}

// --- the role-playing record ------------------------------------------------------------------------

/// Settings files of the test's own.
class TeammateRecordTest : public GameTests::CRpgDataTest
{
protected:
    /// A settings file of `section` records, one per id, with these values.
    static std::string Settings(const char* section, const std::vector<int>& ids, const char* experience)
    {
        std::string text;
        for (std::size_t index = 0; index < ids.size(); ++index)
        {
            // Sections are numbered from 0 while the ids are given by the caller, so the first
            // skill is section "Skill0" with id 101. A record must therefore be matched by its id
            // and not by its place in the file.
            const std::string name = std::string(section) + std::to_string(index);
            text += "[" + name + "]\nBase_experience = " + experience + "\nBonus_points = 2\nId = " +
                    std::to_string(ids[index]) + "\nModifiers = \nName = Setting" + std::to_string(ids[index]) +
                    "\n[/" + name + "]\n\n";
        }
        return text;
    }
};

TEST_F(TeammateRecordTest, TheExperienceSettingsOfEveryAttributeAndSkillReachTheRecord)
{
    WriteTemplate("SettingsStats.template", Settings("Stat", {1, 2, 3, 4, 5, 6}, "150"));
    WriteTemplate("SettingsSkills.template", Settings("Skill", {101, 102, 103, 104, 105, 106, 107, 108, 109, 110}, "120"));
    // Made after the files are written, and then told to load them. The order matters: the records
    // read their steps from these settings when a unit is bound.
    CTeammateRpgGame game;
    game.templates.GetGameSettings().LoadStats();
    game.templates.GetGameSettings().LoadSkills();
    // This unit is not bound to the settings, so it keeps the built-in thresholds for comparison
    // with the other one.
    CTeammateUnit plain("Ann", nullptr, "TeammateUnit", nullptr);
    CTeammateUnit unit("Bob", nullptr, "TeammateUnit", nullptr);
    unit.BindRpgRecord();
    for (int kind = 1; kind <= 6; ++kind)
    {
        const Ashgrave::CRPGBaseLevel& level = *unit.RpgRecord.GetPrimaryAttribute(kind);
        EXPECT_FLOAT_EQ(150.0f, level.step) << kind;
        EXPECT_EQ(2, level.bonusPoints) << kind;
        EXPECT_GT(level.nextThreshold, plain.RpgRecord.GetPrimaryAttribute(kind)->nextThreshold)
            << "the thresholds follow the larger step";
    }
    // The skills get a different step, 120 against 150, so a mix-up of the two files would show.
    for (int kind = 101; kind <= 110; ++kind)
        EXPECT_FLOAT_EQ(120.0f, unit.RpgRecord.GetSkill(kind)->step) << kind;
}

// --- the updates -----------------------------------------------------------------------------------

TEST_F(TeammateUnitTest, TheUpdatesShowTheMarkerAnimateWhatTheCameraSeesAndRefillTheWeapon)
{
    CTeammateUnit unit("Bob", nullptr, "TeammateUnit", nullptr);
    CShownBillboards marker;
    unit.AttentionMarker = &marker;
    struct SMarkerRow
    {
        bool hasInfo;
        bool controlled;
        bool shown;
    };
    // The marker is for a teammate that has something to say and is not controlled by the player.
    // The row that shows it comes first, so the two after it prove that it is switched off again.
    for (const SMarkerRow& row : std::vector<SMarkerRow>{{true, false, true}, {true, true, false}, {false, false, false}})
    {
        unit.HasInfo = row.hasInfo;
        unit.PlayerControlled = row.controlled;
        unit.Update(16);
        EXPECT_EQ(row.shown, marker.visible) << row.hasInfo << row.controlled;
    }
    // The marker is a local declared after the unit and is destroyed before it, so the unit has to
    // let go of it. The camera is taken from the scene below for a similar reason.
    unit.AttentionMarker = nullptr;

    CHumanMesh mesh;
    CMeshComponent component(&mesh);
    unit.ComponentAdd(&component);
    CTeammateSeeingCamera camera;
    scene.MainCamera = &camera;
    // Begins unseen, then seen, then unseen again, so both the pause and the resumption are real
    // changes. The loop before left the unit uncontrolled, and the checks from here on run in that
    // state.
    for (bool sees : {false, true, false})
    {
        camera.sees = sees;
        unit.UpdateAI(100);
        EXPECT_EQ(!sees, mesh.animations.paused) << sees;
    }
    scene.MainCamera = nullptr;
    unit.ComponentRemove(&component);

    unit.CurrentWeapon = std::make_unique<Ashgrave::CWeapon>();
    unit.CurrentWeapon->SetOwner(&unit);
    unit.CurrentWeapon->magazineCapacity = 30;
    unit.UpdateAI(100);
    EXPECT_EQ(30, unit.CurrentWeapon->ammoCount) << "a full magazine, every update";
    unit.CurrentWeapon->ammoCount = 2;
    // Set directly instead of through Faint, so that nothing but the flag differs from the update
    // before. The 2 rounds must then remain instead of being topped up to 30.
    unit.Down = true;
    unit.UpdateAI(100);
    EXPECT_EQ(2, unit.CurrentWeapon->ammoCount) << "nothing more while down";
    unit.Down = false;
    unit.CurrentWeapon.reset();
}

// --- the factory -------------------------------------------------------------------------------------

class TeammateUnitFactoryTest : public ActorFactoriesFixture::GameModuleTest
{
protected:
    void SetUp() override
    {
        // The base fixture provides the logic module, which has to exist before the project is
        // loaded into it. The partners are a member and so are in place before either step.
        GameModuleTest::SetUp();
        LoadProject();
    }
    CRecordingPartners partners;
};

TEST_F(TeammateUnitFactoryTest, ASceneFilesTeammateComesFromRowFiveWithItsPropertiesAndGoesWithItsComponents)
{
    // The cast checks that the name is registered with the teammate's own factory and not with
    // another that happens to accept it.
    ASSERT_NE(nullptr, dynamic_cast<Ashgrave::CTeammateUnitFactory*>(logic->ActorFactoryGet("TeammateUnit")));
    // The logic module owns the new actor, and the test works with plain pointers to it. Both made
    // and unit are invalid after the ActorRemove below, so from then on only the module's lists
    // are looked at.
    TorvaneApi::IActor* made = logic->ActorAdd("Bob", "TeammateUnit", nullptr);
    auto* unit = dynamic_cast<CTeammateUnit*>(made);
    ASSERT_NE(nullptr, unit);
    EXPECT_FALSE(unit->IsInstanced()) << "a party unit is not instanced";
    EXPECT_FALSE(unit->GetAutomaticUpdate()) << "the scene updates its units";
    // The properties a scene file gives it, in the file's order.
    unit->SetPropertyValue("PlayerControlled", "False");
    unit->SetPropertyValue("Level", "4");
    unit->SetPropertyValue("ShirtColour", "255");
    unit->SetPropertyValue("Template", "Ally_bob");
    EXPECT_FALSE(unit->PlayerControlled);
    // Read through the general actor interface, which is how code that knows nothing of teammates
    // gets at these properties.
    EXPECT_EQ("4", made->GetPropertyValue("Level"));
    EXPECT_EQ("255", made->GetPropertyValue("ShirtColour"));
    EXPECT_EQ(std::vector<std::string>{"Ally_bob"}, partners.templates);
    TorvaneApi::IComponent* node = logic->ComponentAdd("BobNodeComponent", "Node", nullptr);
    // The component is marked as instanced before it is attached. That mark is what lets the
    // removal of the unit take the component out of the module too.
    node->SetInstanced(true);
    unit->ComponentAdd(node);
    logic->ActorRemove(made);
    EXPECT_TRUE(logic->ActorGetAll().empty());
    EXPECT_TRUE(logic->ComponentGetAll().empty()) << "the instanced node component went with its unit";
}

}
