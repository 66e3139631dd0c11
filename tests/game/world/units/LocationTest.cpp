// The quest locations through the real logic module and the game's factory
// table: a location made at run time with its own round trigger, which goes
// with it; the game events of entering and leaving, with the random quest
// made once; the scene's set-up check for a party that starts inside; and
// which attached components become the location's trigger.

#include "tests/game/support/ActorFactoriesFixture.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/QuestFakes.h"
#include "tests/game/support/RpgFakes.h"

#include "game/world/actors/ActorTrigger.h"
#include "game/world/actors/factories/GameActorFactory.h"
#include "game/flow/module/ActorFactoryTable.h"
#include "game/world/quests/Quest.h"
#include "game/world/units/Location.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneMath/Vector3.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;
using TorvaneMath::CVector3;

/// A world that notes the random quests asked for and the game events the quest manager hears.
class CQuestWorld : public RpgFakes::CFakeWorld
{
public:
    // Makes no quest and only notes the request, as in "Ruins kind 3".
    void GenerateRandomQuest(int kind, const std::string& location) override
    {
        quests.push_back(location + " kind " + std::to_string(kind));
    }
    // Notes the event's type, its name and its second text in one line, as in "1 Camp dovo_1.scs".
    // Type 1 is entering, type 2 leaving.
    void PassEventToQuestManager(const CGameEvent& event) override
    {
        events.push_back(std::to_string(event.type) + " " + event.GetName() + " " + event.GetSecondText());
    }

    std::vector<std::string> quests;
    std::vector<std::string> events;
};

// A type for plain actors that are no triggers, used for the player and for the flag attached to a
// location.
const SFactoryRow kLocationMarkerRow = {"Marker", false, false, nullptr, 0};

class LocationTest : public ActorFactoriesFixture::LogicModuleTest
{
protected:
    void SetUp() override
    {
        LogicModuleTest::SetUp();
        LoadLogicProject();
        // The positions count from 1 and the table from 0, so position 36 is read at index 35.
        for (int position : {36, 206, 207})
            logic->ActorFactoryRegister(CActorFactoryTable::Rows()[static_cast<std::size_t>(position - 1)].maker());
        logic->ActorFactoryRegister(new TGameActorFactory<Axilane::CActor>(kLocationMarkerRow));
        apis.logic = logic;
        // This name comes back as the second text of the game events the tests compare.
        scene.name = "dovo_1.scs";
        // The name matters: the trigger a location makes for itself refers to the actor called
        // "Player".
        player = logic->ActorAdd("Player", "Marker", nullptr);
        // Far outside the triggers used here, so that nothing is entered before a test moves the
        // player.
        player->SetPosition(CVector3(100.0f, 0.0f, 100.0f));
    }

    /// A scene file's location of that name at (20, 0, 20) with a round trigger of radius 5 attached.
    CLocation* FileLocation(const std::string& name)
    {
        // ActorAdd, unlike ActorCreate in the first test, leaves the location without a trigger of
        // its own, so one is attached by hand. This comes before the move, and the trigger follows
        // its location to (20, 0, 20).
        auto* location = dynamic_cast<CLocation*>(logic->ActorAdd(name, "Location", nullptr));
        TorvaneApi::IActor* trigger = logic->ActorAdd(name + "Trigger", "RoundTrigger", nullptr);
        location->ComponentAdd(trigger);
        location->SetPosition(CVector3(20.0f, 0.0f, 20.0f));
        return location;
    }

    // Locations do not update themselves, so moving the player alone raises nothing; the update is
    // what notices the new place.
    void WalkTo(CLocation& location, const CVector3& at)
    {
        player->SetPosition(at);
        location.Update(40);
    }

    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedScene scene;
    // Declared before the game, which is built on it and so has to be destroyed first.
    CQuestWorld world;
    RpgFakes::CHandedRpgGame game{world};
    TorvaneApi::IActor* player = nullptr;
};

// One unit from the centre and well within the radius of 5; the far point below is 20 units away.
const CVector3 kInRuins(21.0f, 0.0f, 20.0f);
const CVector3 kFarFromRuins(40.0f, 0.0f, 20.0f);

TEST_F(LocationTest, ALocationMadeAtRunTimeGetsItsOwnTriggerAtItsPlaceWhichGoesWithIt)
{
    TorvaneApi::IActorFactory* factory = logic->ActorFactoryGet("Location");
    for (std::int16_t id : {210, 211})
    {
        // Checked first on the type's blueprint and further down on the made actor's, since a
        // location made at run time must carry the same handlers.
        ASSERT_NE(nullptr, factory->GetBlueprint()->GetEventHandler(id)) << id;
        EXPECT_EQ(TorvaneApi::EHCC_PROPAGATE_TO_CHILDREN, factory->GetBlueprint()->GetEventHandler(id)->GetCallConvention());
    }

    auto* camp = dynamic_cast<CLocation*>(logic->ActorCreate("Camp", "Location", nullptr));
    ASSERT_NE(nullptr, camp);
    EXPECT_TRUE(camp->IsInstanced());
    EXPECT_TRUE(camp->GetPlaceable());
    EXPECT_FALSE(camp->GetAutomaticUpdate()) << "the scene updates its locations";
    for (std::int16_t id : {210, 211})
        EXPECT_NE(nullptr, camp->GetBlueprint()->GetEventHandler(id)) << id;
    CActorTrigger* trigger = camp->GetTrigger();
    ASSERT_NE(nullptr, trigger);
    // The trigger's name is "RoundTrigger_" followed by the location's, which is also how its
    // removal is checked at the end.
    EXPECT_EQ(trigger, logic->ActorGet("RoundTrigger_Camp"));
    EXPECT_EQ(camp, trigger->GetParentActor());
    EXPECT_TRUE(trigger->IsInstanced());
    EXPECT_TRUE(trigger->GetPlaceable());
    EXPECT_EQ("Player", trigger->GetPropertyValue("Actor_reference"));
    camp->SetPosition(CVector3(-4.0f, 0.0f, 6.0f));
    EXPECT_EQ(CVector3(-4.0f, 0.0f, 6.0f), trigger->GetPosition()) << "the trigger moves with its location";

    // The run-time trigger's own handlers pass enter and leave on: the location hears each once.
    WalkTo(*camp, CVector3(-4.0f, 0.0f, 7.0f));
    // Still inside, 1.5 from the centre, so this step must not count as a second entry.
    WalkTo(*camp, CVector3(-4.0f, 0.0f, 7.5f));
    WalkTo(*camp, kFarFromRuins);
    EXPECT_EQ((std::vector<std::string>{"1 Camp dovo_1.scs", "2 Camp dovo_1.scs"}), world.events);

    // Only the location is removed. Looking the trigger up by name must then throw, because it was
    // taken down along with its parent.
    logic->ActorRemove(camp);
    EXPECT_THROW(logic->ActorGet("RoundTrigger_Camp"), Core::CCoreException) << "its trigger went with it";
}

TEST_F(LocationTest, EnteringAndLeavingRaiseTheGameEventsAndTheRandomQuestIsMadeOnceWhenAskedFor)
{
    const struct
    {
        const char* generate;
        std::vector<std::string> quests;
    } cases[] = {
        {"True", {"Ruins kind 3"}},
        {"False", {}},
    };
    for (const auto& one : cases)
    {
        SCOPED_TRACE(one.generate);
        // The world is shared by both rounds, so the notes of the first must go before the second.
        world.quests.clear();
        world.events.clear();
        CLocation* ruins = FileLocation("Ruins");
        ruins->SetPropertyValue("Generate_random_quest", one.generate);
        ruins->SetPropertyValue("Quest_type", "3");
        // Each visit is two updates inside and one outside. Two visits must give enter, leave,
        // enter, leave, and a single quest request from the first entry.
        for (int visit = 0; visit < 2; ++visit)
        {
            WalkTo(*ruins, kInRuins);
            WalkTo(*ruins, kInRuins);
            WalkTo(*ruins, kFarFromRuins);
        }
        EXPECT_EQ(one.quests, world.quests);
        EXPECT_EQ(one.quests.size() == 1, ruins->IsQuestGenerated());
        EXPECT_EQ((std::vector<std::string>{"1 Ruins dovo_1.scs", "2 Ruins dovo_1.scs", "1 Ruins dovo_1.scs",
                                            "2 Ruins dovo_1.scs"}),
                  world.events);
        // The next round adds a location and a trigger under the same names.
        logic->ActorRemove(ruins);
    }
}

TEST_F(LocationTest, TheScenesSetUpCheckCountsAPartyStartingInsideAsEnteredOnce)
{
    CLocation* ruins = FileLocation("Ruins");
    ruins->CheckTrigger();
    EXPECT_TRUE(world.events.empty()) << "the party is far away";
    EXPECT_FALSE(ruins->GetTrigger()->Fired);

    player->SetPosition(kInRuins);
    // The check marks the trigger as fired, so the update inside that follows does not enter
    // again. The whole stay gives one enter and one leave.
    ruins->CheckTrigger();
    EXPECT_TRUE(ruins->GetTrigger()->Fired);
    WalkTo(*ruins, kInRuins);
    WalkTo(*ruins, kFarFromRuins);
    EXPECT_EQ((std::vector<std::string>{"1 Ruins dovo_1.scs", "2 Ruins dovo_1.scs"}), world.events);
}

TEST_F(LocationTest, OnlyARoundOrBoxTriggerBecomesTheTriggerAndOnlyThatOneIsForgottenWhenDetached)
{
    auto* ruins = dynamic_cast<CLocation*>(logic->ActorAdd("Ruins", "Location", nullptr));
    // Without a trigger a location does nothing, also at the scene's check.
    WalkTo(*ruins, CVector3(0.0f, 0.0f, 0.0f));
    ruins->CheckTrigger();
    EXPECT_TRUE(world.events.empty());

    TorvaneApi::IActor* marker = logic->ActorAdd("Flag", "Marker", nullptr);
    ruins->ComponentAdd(marker);
    EXPECT_EQ(nullptr, ruins->GetTrigger()) << "another type is no trigger";

    TorvaneApi::IActor* box = logic->ActorAdd("Box", "BoxTrigger", nullptr);
    // A box trigger is taken just as a round one is, and attaching makes it placeable.
    ruins->ComponentAdd(box);
    EXPECT_EQ(box, ruins->GetTrigger());
    EXPECT_TRUE(box->GetPlaceable());
    TorvaneApi::IActor* round = logic->ActorAdd("Round", "RoundTrigger", nullptr);
    ruins->ComponentAdd(round);
    EXPECT_EQ(round, ruins->GetTrigger()) << "the latest trigger is the one it keeps";

    // The box was replaced by the round trigger, so detaching it must not clear the one kept now.
    // Only detaching the round one does.
    ruins->ComponentRemove(box);
    EXPECT_EQ(round, ruins->GetTrigger()) << "a trigger it no longer keeps goes unremarked";
    ruins->ComponentRemove(marker);
    EXPECT_EQ(round, ruins->GetTrigger());
    ruins->ComponentRemove(round);
    EXPECT_EQ(nullptr, ruins->GetTrigger());

    // Events other than enter and leave, and numbers out of the table, are ignored.
    for (int id : {-1, 122, 210, 5000})
    {
        // 210 has a handler on the blueprint, as the first test checks, yet raised here it gives 0
        // and no game event.
        Core::CEvent event;
        event.SetID(id);
        EXPECT_EQ(0, ruins->RaiseEvent(&event)) << id;
    }
    EXPECT_TRUE(world.events.empty());
}

TEST_F(LocationTest, ALocationWhoseRandomQuestEndedMakesAnotherOnTheNextVisit)
{
    QuestFakes::CFakeQuestWorld questWorld;
    CHandedFace<IQuestWorld> handedQuests{questWorld};
    CRPGQuestsTemplate* ruinsQuest = game.templates.GetOrCreateQuestsTemplate("Ruins quest");
    CLocation* ruins = FileLocation("Ruins");
    // No quest type is set, which is why the requests below read "kind 0".
    ruins->SetPropertyValue("Generate_random_quest", "True");
    WalkTo(*ruins, kInRuins);
    WalkTo(*ruins, kFarFromRuins);
    ASSERT_TRUE(ruins->IsQuestGenerated());

    // The fake world only notes the request, so the ended quest is built by hand. Its random flag
    // and its location are what let Finish reach back and clear the location's mark.
    CQuest quest;
    quest.Template = ruinsQuest;
    quest.IsRandom = true;
    quest.RandomQuestLocation = ruins;
    quest.Finish();
    EXPECT_FALSE(ruins->IsQuestGenerated());
    // With the mark cleared, this entry asks for a quest again, which makes two requests in all.
    WalkTo(*ruins, kInRuins);
    EXPECT_EQ((std::vector<std::string>{"Ruins kind 0", "Ruins kind 0"}), world.quests);
    logic->ActorRemove(ruins);
}

}
