// The item containers on the real logic module: their filling, at set-up
// or when the player first comes near; the search that runs while the
// player stays in reach and hands the items to the player's unit, started
// and ended by the "Action" key; and the save of what a container holds.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/ItemsFixture.h"

#include "game/base/input/GameKeyBindings.h"
#include "game/base/input/InputEventCopy.h"
#include "game/base/input/KeyActions.h"
#include "game/base/input/KeyBindings.h"
#include "game/base/input/KeyCodes.h"
#include "game/world/player/ActorPlayer.h"
#include "game/world/player/PlayerControllers.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/base/save/SerializableInterface.h"
#include "game/world/things/items/ItemActors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CContainerItems;
using Ashgrave::CItem;
using Ashgrave::CScavengeLogic;
using TorvaneMath::CVector3;

/// Where the fixture's containers stand: half a unit from the player's unit.
const CVector3 kBeside(10.5f, 0.0f, 10.0f);

// Fixture for the container tests. hero, logic, scene and folder come from ItemsTest; SetUp adds
// the "Chest" template that the containers draw from and empties an ammunition store, and
// FileContainer then puts containers beside the player's unit in the order the scene would.
class ContainerItemsTest : public ItemsFixture::ItemsTest
{
protected:
    void SetUp() override
    {
        // The base set-up must run first, because the lines below already use hero.
        ItemsTest::SetUp();
        // The 3 is the number of items the tests expect in a filled container. Which of the
        // templates turn up is not relied on: the search test asks whether ammunition was among
        // them.
        SpawnTemplate("Chest", {"Knife", "Bandage", "Pistol ammo"}, 3);
        // A weapon in hand: a weapon found goes to the inventory, not into the hands.
        hero->TakeWeapon();
        // The search test repeats this call before each round and then reads a count above zero in
        // store 0 as the sign that the container held ammunition.
        Store(*hero, 0, 0, 1000);
    }

    /// A container of the scene file beside the player's unit, set up by the scene.
    CContainerItems* FileContainer(const std::string& name, bool fillOnStart = true)
    {
        auto* container = dynamic_cast<CContainerItems*>(logic->ActorAdd(name, "ItemContainer", nullptr));
        EXPECT_NE(nullptr, container);
        // Template, fill flag and position are set before Initialize, since a container that fills
        // at set-up reports IsFilled straight after that call, without an Update.
        container->SetPropertyValue("Template", "Chest");
        container->SetPropertyValue("Fill_on_start", fillOnStart ? "True" : "False");
        container->SetPosition(kBeside);
        // As the scene's population sorts it.
        scene->ItemContainers.Append(container);
        container->Initialize();
        return container;
    }

    /// The templates a container holds, in order.
    static std::vector<std::string> Held(CContainerItems& container)
    {
        // The names are copied out, so the list stays valid after the search or a removal has
        // destroyed the items themselves.
        std::vector<std::string> names;
        for (CItem* item : container.GetItems())
            names.push_back(item->GetPropertyValue("Template"));
        return names;
    }
};

TEST_F(ContainerItemsTest, AContainerIsFilledAtSetUpOrWhenThePlayerFirstComesNearWithItemsOutOfReach)
{
    for (bool fillOnStart : {true, false})
    {
        SCOPED_TRACE(fillOnStart ? "filled at set-up" : "filled when the player comes");
        // At (40, 0, 40) the player's unit is far from the container at (10.5, 0, 10), so the
        // first Update must leave it out of reach and a pending fill pending.
        hero->SetPosition(CVector3(40.0f, 0.0f, 40.0f));
        CContainerItems* chest = FileContainer(fillOnStart ? "Chest" : "Locker", fillOnStart);
        EXPECT_EQ(fillOnStart, chest->IsFilled());
        EXPECT_EQ(!fillOnStart, chest->IsFillPending());
        chest->Update(16);
        EXPECT_EQ(fillOnStart ? 3u : 0u, chest->GetItems().size()) << "the player is far";
        EXPECT_EQ(CScavengeLogic::kOutOfReach, chest->GetScavengeState());

        hero->SetPosition(CVector3(10.0f, 0.0f, 10.0f));
        // Distances noted earlier are dropped first, so the 0.5 read below can only be what the
        // next Update records: 10.5 - 10.0 along x.
        hero->ResetReachDistances();
        // A single Update both moves the container to kInReach and carries out a fill that was
        // still pending.
        chest->Update(16);
        EXPECT_EQ(CScavengeLogic::kInReach, chest->GetScavengeState());
        EXPECT_FLOAT_EQ(0.5f, hero->ScavengeDistance) << "the container in reach records its distance";
        ASSERT_EQ(3u, chest->GetItems().size());
        EXPECT_TRUE(chest->IsFilled());
        for (CItem* item : chest->GetItems())
        {
            SCOPED_TRACE(item->GetName());
            EXPECT_NE(nullptr, item->GetTemplateRecord());
            EXPECT_EQ(chest, item->GetOwner());
            EXPECT_FALSE(item->IsSerializable());
            EXPECT_FALSE(scene->Lootables.Contains(item)) << "no unit picks it from the ground";
            EXPECT_EQ(kBeside, item->GetPosition());
        }
        chest->Update(16);
        EXPECT_EQ(3u, chest->GetItems().size()) << "filled once";

        // An item that goes makes the container forget it.
        const std::string first = chest->GetItems().front()->GetName();
        // The item is destroyed here, which is why its name was copied beforehand; the container
        // must drop its own pointer, going from three items to two.
        logic->ActorRemove(chest->GetItems().front());
        EXPECT_EQ(2u, chest->GetItems().size());
        EXPECT_FALSE(Exists(first));
        chest->ReleaseItems();
        EXPECT_TRUE(chest->GetItems().empty());
        logic->ActorRemove(chest);
    }
}

TEST_F(ContainerItemsTest, TheSearchRunsOnTheElapsedTimeAndHandsEveryItemToThePlayersUnit)
{
    struct SRow
    {
        float bonus;
        int milliseconds;   // the search's time
    };
    // The bonus is a percentage taken off a search of 1000 ms: 50 leaves 500 ms and 75 leaves 250
    // ms.
    const SRow rows[] = {{0.0f, 1000}, {50.0f, 500}, {75.0f, 250}};
    int round = 0;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.bonus);
        Store(*hero, 0, 0, 1000);
        // The round number keeps the container names apart, and with them the names of their
        // items.
        CContainerItems* chest = FileContainer("Chest" + std::to_string(round++));
        chest->Update(16);
        ASSERT_EQ(CScavengeLogic::kInReach, chest->GetScavengeState());
        // Taken before the search, because a finished search leaves nothing in the container to
        // compare with.
        const std::vector<std::string> inside = Held(*chest);
        const std::multiset<std::string> held(inside.begin(), inside.end());
        chest->StartScavenging(row.bonus);
        EXPECT_EQ(CScavengeLogic::kScavenging, chest->GetScavengeState());

        chest->Update(row.milliseconds / 2);
        EXPECT_NEAR(0.5f, chest->GetScavengeProgress().progress, 0.01f);
        EXPECT_EQ(3u, chest->GetItems().size()) << "half way";
        // Stops 20 ms short of the end: for the 1000 ms row 500 + 480 = 980, for the 250 ms row
        // 125 + 105 = 230.
        chest->Update(row.milliseconds / 2 - 20);
        EXPECT_EQ(3u, chest->GetItems().size()) << "not quite done";
        // 40 ms more pass the end by 20 ms, so the search completes within this Update.
        chest->Update(40);
        EXPECT_EQ(CScavengeLogic::kComplete, chest->GetScavengeState());
        EXPECT_TRUE(chest->GetItems().empty()) << "the player's unit took every item";
        // A container names its items after itself with "_Item" and a number; the first of them
        // must be gone as an actor once it is handed over.
        EXPECT_FALSE(Exists(chest->GetName() + "_Item0"));
        const int rounds = hero->Ammunition.GetStore(0)->count;
        // Checked both ways: rounds arrive if ammunition was inside, and none arrive if it was
        // not.
        EXPECT_EQ(held.count("Pistol ammo") > 0, rounds > 0);
        chest->Update(5000);
        EXPECT_EQ(CScavengeLogic::kComplete, chest->GetScavengeState()) << "an emptied container stays searched";
        logic->ActorRemove(chest);
    }
}

TEST_F(ContainerItemsTest, AHitOrLeavingTheKeyBreaksTheSearchOffAndTheItemsStay)
{
    CContainerItems* chest = FileContainer("Chest");
    chest->Update(16);
    // StartScavenging is called directly here, so the link that the key press would set is made by
    // hand; BreakOffWork is expected to clear it and stop the container's search.
    hero->ScavengedContainer = chest;
    chest->StartScavenging(0.0f);
    chest->Update(600);
    hero->BreakOffWork();
    // A broken-off search falls back to kOutOfReach at once, and the next Update finds the player
    // near and returns it to kInReach.
    EXPECT_EQ(CScavengeLogic::kOutOfReach, chest->GetScavengeState());
    EXPECT_EQ(nullptr, hero->ScavengedContainer);
    // Together with the 600 ms before, this would exceed the 1000 ms a search takes, so items
    // still inside prove that the search no longer runs.
    chest->Update(1000);
    EXPECT_EQ(3u, chest->GetItems().size()) << "a broken-off search takes nothing";
    EXPECT_EQ(CScavengeLogic::kInReach, chest->GetScavengeState()) << "the player may search again";
}

TEST_F(ContainerItemsTest, PressingActionBesideAContainerSearchesItUntilTheKeyIsLetGo)
{
    const int kActionKey = Ashgrave::KeyCodes::E;
    GameFaceFakes::CHandedKeyBindings bindings;
    bindings.bindings.BindKey(kActionKey, Ashgrave::KeyActions::Action);
    Ashgrave::CActorPlayer actorPlayer("Player", nullptr, "Player", nullptr);
    Ashgrave::CPlayerBirdsEyeController controller(scene);
    actorPlayer.SetControlledUnit(hero.get());
    actorPlayer.SetController(&controller);
    controller.Attach(&actorPlayer);
    // Builds an event of the bound key; below, state 2 is sent as the press and state 0 as the
    // release.
    auto key = [](int state) {
        Ashgrave::SKeyEvent event;
        event.code = kActionKey;
        event.state = state;
        return event;
    };

    // Made before the near chest, so a controller that simply took the first container of the
    // scene would pick the wrong one.
    CContainerItems* far = FileContainer("Far");
    far->SetPosition(CVector3(30.0f, 0.0f, 30.0f));
    CContainerItems* chest = FileContainer("Chest");
    // Reach is worked out in Update, so both containers need one before a key press can choose
    // between them.
    for (CContainerItems* container : {far, chest})
        container->Update(16);
    ASSERT_EQ(CScavengeLogic::kOutOfReach, far->GetScavengeState());
    ASSERT_EQ(CScavengeLogic::kInReach, chest->GetScavengeState());

    controller.OnKeyboardInput(key(2));
    EXPECT_EQ(chest, hero->ScavengedContainer);
    EXPECT_TRUE(hero->IsBusyWorking());
    EXPECT_EQ(CScavengeLogic::kScavenging, chest->GetScavengeState());
    EXPECT_EQ(CScavengeLogic::kOutOfReach, far->GetScavengeState());
    controller.OnKeyboardInput(key(2));
    EXPECT_EQ(CScavengeLogic::kScavenging, chest->GetScavengeState()) << "a second press changes nothing";

    chest->Update(1100);
    EXPECT_TRUE(chest->GetItems().empty());
    controller.OnKeyboardInput(key(0));
    EXPECT_EQ(nullptr, hero->ScavengedContainer);
    EXPECT_FALSE(hero->IsBusyWorking());
    EXPECT_EQ(3u, far->GetItems().size());
    // The controller is declared after the player actor and so is destroyed first; detaching it
    // keeps the actor from holding a dead pointer.
    actorPlayer.SetController(nullptr);
}

TEST_F(ContainerItemsTest, TheSaveKeepsWhetherAContainerWasFilledAndTheTemplatesItHolds)
{
    const std::string file = folder + "/Items.sav";
    CContainerItems* chest = FileContainer("Chest");
    CContainerItems* locker = FileContainer("Locker", false);
    // With one item removed, the saved chest holds two, which tells it apart from the freshly
    // set-up chest of three that the load must replace.
    logic->ActorRemove(chest->GetItems().front());
    const std::vector<std::string> kept = Held(*chest);
    ASSERT_EQ(2u, kept.size());
    Ashgrave::CLoadSaveManager& saves = *scene->GetSaveManager();
    // Containers enter the save manager in the order they were set up, and the new session below
    // makes them again in that same order.
    ASSERT_EQ((std::vector<Ashgrave::CSerializableInterface*>{chest, locker}), saves.GetObjects());
    ASSERT_TRUE(saves.SerializeFile(file, false));
    for (CContainerItems* container : {chest, locker})
    {
        container->ReleaseItems();
        logic->ActorRemove(container);
    }
    EXPECT_TRUE(saves.GetObjects().empty());

    // The next session sets the scene up (a full chest), then loads the saved game.
    chest = FileContainer("Chest");
    locker = FileContainer("Locker", false);
    ASSERT_EQ(3u, chest->GetItems().size());
    ASSERT_TRUE(saves.SerializeFile(file, true));
    EXPECT_EQ(kept, Held(*chest));
    EXPECT_TRUE(chest->IsFilled());
    for (CItem* item : chest->GetItems())
        EXPECT_EQ(chest, item->GetOwner());
    EXPECT_FALSE(locker->IsFilled());
    EXPECT_TRUE(locker->IsFillPending());
    EXPECT_TRUE(locker->GetItems().empty());

    // A count past what a container holds is a damaged file: the load stops and the chest keeps its items.
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // The nine bytes searched for are the version as float bits (4), the filled flag 1 (1 byte)
    // and the item count 2 (4 bytes, lowest first).
    const int version = Ashgrave::CSerializableInterface::FloatBits(0.1f);
    std::string field(9, '\0');
    std::memcpy(&field[0], &version, 4);
    field[4] = 1;
    field[5] = 2;
    const std::size_t at = bytes.find(field);
    ASSERT_NE(std::string::npos, at) << "the chest's record";
    // Offset 5 is the lowest byte of the count, just behind the version and the flag, so the count
    // alone becomes one more than the limit.
    bytes[at + 5] = static_cast<char>(Ashgrave::kMaxItemsPerBatch + 1);
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_FALSE(saves.SerializeFile(file, true));
    EXPECT_EQ(kept, Held(*chest));
}

}
