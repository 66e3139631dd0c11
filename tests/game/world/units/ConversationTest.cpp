// Talking to an NPC or a teammate: a "None" dialog ignores the talk, a
// doctor heals before a quest reward can suppress the dialog, a trader or
// locker becomes the trade partner, a locker opens the inventory and
// everyone else the dialog window with its record filled. A talk moves the
// quests on at once.

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/InventoryActionsFixture.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/game/support/QuestManagerFakes.h"
#include "tests/game/support/RpgFakes.h"
#include "tests/game/support/RpgUnitFixture.h"

#include "game/screens/dialog/DialogWindow.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/quests/QuestManager.h"
#include "game/rules/rpg/RPGAttribute.h"
#include "game/rules/rpg/data/RPGAlliesTemplate.h"
#include "game/rules/rpg/data/RPGNPCTemplate.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using Ashgrave::CDialogWindow;
using Ashgrave::GetDialogWindow;
using Ashgrave::GetPartyList;

// The fixture puts one real NPC between a fake world, a recording GUI and recording neighbours. A
// test sets the NPC's fields, calls Talk and reads the outcome from the events in `world.calls`,
// the states `flow` took, the party list's trade partner and the dialog window. The last two are
// reached through free functions and outlive a test, so they are cleared on both sides of it.
class ConversationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.player = &player;
        apis.gui = &gui;
        // The reward window has to exist and start hidden, since a visible one keeps a talk from
        // opening anything, as the doctor's test shows.
        gui.Make("TaharezLook/FrameWindow", "QuestRewardWindow");
        gui.Record("QuestRewardWindow").visible = false;
        npcTemplate = game.templates.GetOrCreateNPCTemplate("Maren");
        // The unit and the fixture point at the same template, so whatever Talk writes into it
        // later is what the NPC reads.
        npc.Template = npcTemplate;
        // It differs from the unit's name "Maren" on purpose: the checks can then tell the
        // window's PartnerTitle from its PartnerName.
        npc.DisplayName = "Maren the Trader";
        // The dialogs the talks open: a name no template has opens nothing.
        for (const char* dialog : {"Rumours", "Greeting", "Notices", "Orders"})
            game.templates.GetGameSettings().GetOrCreateTextDialog(dialog);
        Reset();
    }
    void TearDown() override { Reset(); }
    void Reset()
    {
        // Assigning a fresh window drops the title, picture, board flag and seen dialogs together,
        // so a loop can call this between its cases.
        GetDialogWindow() = CDialogWindow();
        GetPartyList().Clear();
    }
    /// The NPC template's dialog and type, and the NPC's own dialog override.
    void Talk(const std::string& dialog, int type, const std::string& dialogOverride = "None")
    {
        // The template is written before StartDialog, because the talk decides by these values
        // whether it is ignored, trades or opens a window.
        npcTemplate->SetPropertyValue("Dialog_text", dialog);
        npcTemplate->SetPropertyValue("Type", std::to_string(type));
        npcTemplate->SetPropertyValue("Picture", "set:Portraits image:Maren");
        // Set on each call, so an override from an earlier talk does not linger; "None" leaves the
        // template's dialog in force.
        npc.DialogText = dialogOverride;
        npc.StartDialog();
    }
    // A reference into the player's own record: a test wounds the player through it and sees a
    // later heal in the same attribute. The kind must exist, as the pointer is dereferenced
    // unchecked.
    Ashgrave::CRPGAttribute& Attribute(int kind) { return *player.RpgRecord.GetSecondaryAttribute(kind); }
    /// How often the listeners heard a talk event of that type.
    long Heard(int type) const
    {
        // An entry must match as a whole, for example "quests 30" for type 30. The count runs from
        // the start of the test, as Reset does not touch `world.calls`.
        return std::count(world.calls.begin(), world.calls.end(), "quests " + std::to_string(type));
    }

    // The order of these members matters: `game` takes `world` and `handed` takes `flow`, so each
    // of those two must be built before its user and destroyed after it.
    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame game{world};
    GameTests::CBoundUnit player{"MainCharacterUnit", "Hero"};
    MenuFakes::CMenuGUI gui;
    GameFaceFakes::CHandedApis apis;
    InventoryActionsFixture::CRecordingNeighbours flow;
    InventoryActionsFixture::CHandedNeighbours handed{flow};
    Ashgrave::CNPCUnit npc{"Maren", nullptr, "NPCUnit", nullptr};
    Ashgrave::CRPGNPCTemplate* npcTemplate = nullptr;
};

TEST_F(ConversationTest, ANoneDialogIgnoresTheTalkAndAnOverrideStandsInForTheTemplates)
{
    // A doctor facing a wounded player would have something to do, so unchanged health proves that
    // the whole talk was ignored.
    npc.Doctor = 1;
    Attribute(Ashgrave::RPG_HEALTH).Decrease(5.0f);
    const float wounded = Attribute(Ashgrave::RPG_HEALTH).current;
    Talk("None", 1);
    EXPECT_EQ(0, Heard(30));
    EXPECT_FLOAT_EQ(wounded, Attribute(Ashgrave::RPG_HEALTH).current) << "no heal";
    EXPECT_EQ(nullptr, GetPartyList().tradePartner);
    EXPECT_EQ("", flow.Take());

    // The template still says "None" here, so the one event heard comes from the override alone.
    Talk("None", 0, "Rumours");
    EXPECT_EQ(1, Heard(30));
    EXPECT_EQ((std::vector<std::string>{"Rumours"}), GetDialogWindow().SeenDialogs);
    // A fresh window makes the next check see only what the third talk adds.
    GetDialogWindow() = CDialogWindow();
    Talk("Greeting", 0, "Rumours");
    EXPECT_EQ((std::vector<std::string>{"Rumours"}), GetDialogWindow().SeenDialogs) << "the override wins";
}

TEST_F(ConversationTest, ADoctorHealsFullyEvenWhenAQuestRewardThenKeepsTheDialogClosed)
{
    npc.Doctor = 1;
    Attribute(Ashgrave::RPG_HEALTH).Decrease(5.0f);
    Attribute(Ashgrave::RPG_STAMINA).Decrease(5.0f);
    // Were the attributes still full, the checks for a full heal below would pass without any
    // healing.
    ASSERT_LT(Attribute(Ashgrave::RPG_HEALTH).current, Attribute(Ashgrave::RPG_HEALTH).maximum);
    ASSERT_LT(Attribute(Ashgrave::RPG_STAMINA).current, Attribute(Ashgrave::RPG_STAMINA).maximum);
    // The talk completes a quest condition, and its reward shows.
    world.onEvent = [this](const std::string& listener, const Ashgrave::CGameEvent& event) {
        // This runs while the talk event is being delivered, so the reward is already visible when
        // the talk goes on to decide about trade and dialog.
        if (listener == "quests" && event.type == 30 && event.name == "Maren")
            gui.Record("QuestRewardWindow").visible = true;
    };
    Talk("Greeting", 1);
    EXPECT_FLOAT_EQ(Attribute(Ashgrave::RPG_HEALTH).maximum, Attribute(Ashgrave::RPG_HEALTH).current);
    EXPECT_FLOAT_EQ(Attribute(Ashgrave::RPG_STAMINA).maximum, Attribute(Ashgrave::RPG_STAMINA).current);
    EXPECT_EQ(1, Heard(30));
    EXPECT_EQ("", flow.Take()) << "no state opens";
    EXPECT_EQ(nullptr, GetPartyList().tradePartner) << "the reward suppresses the trade too";
    EXPECT_TRUE(GetDialogWindow().SeenDialogs.empty());
}

/// The game's quest manager as a test's own.
class CHandedQuestManager : public Ashgrave::IQuestManagerAccess
{
public:
    // The manager stays a member of this object, so callers get a borrowed pointer that is good
    // only while the object lives.
    Ashgrave::CQuestManager* GetQuestManager() override { return &quests; }

    Ashgrave::CQuestManager quests;
};

TEST_F(ConversationTest, ATalkThatCompletesAQuestFinishesItBeforeTheDialogOpens)
{
    QuestFakes::CFakeQuestWorld questWorld;
    QuestManagerFakes::CFakeQuestManagerWorld managerWorld;
    CHandedQuestManager access;
    // The quest world and the access object must lead to one and the same manager, or the quest
    // set up here would not be the one the event reaches.
    questWorld.manager = &access.quests;
    Ashgrave::CHandedFace<Ashgrave::IQuestWorld> handedQuestWorld{questWorld};
    Ashgrave::CHandedFace<Ashgrave::IQuestManagerWorld> handedManagerWorld{managerWorld};
    Ashgrave::CHandedFace<Ashgrave::IQuestManagerAccess> handedAccess{access};
    // The hook holds `access` by reference but is stored in the fixture's world, which lives
    // longer; no talk may follow once this body has returned.
    world.onEvent = [&access](const std::string& listener, const Ashgrave::CGameEvent& event) {
        if (listener == "quests")
            access.quests.ExecuteEvent(event);
    };
    Ashgrave::CRPGQuestsTemplate* errand = game.templates.GetOrCreateQuestsTemplate("Errand");
    // The condition names the NPC by its unit name "Maren", not by its display name.
    errand->AddFinishCondition("Open NPC dialog,Maren,");
    ASSERT_TRUE(access.quests.InitQuestManager());
    Ashgrave::CQuest* quest = access.quests.CreateQuest(errand);
    quest->State = Ashgrave::RPG_QUEST_STATE_ACTIVE;
    ASSERT_TRUE(access.quests.AddQuest(quest, Ashgrave::RPG_QUEST_STATE_ACTIVE));
    // Registered once the quest is in the manager and before the talk, whose event has to meet the
    // condition.
    access.quests.RegisterQuestConditions(quest);

    Talk("Greeting", 0);
    // No update runs between the talk and these counts, so the quest must move from active to
    // finished inside StartDialog.
    EXPECT_EQ(1, access.quests.GetQuestCount(Ashgrave::RPG_QUEST_STATE_FINISHED));
    EXPECT_EQ(0, access.quests.GetQuestCount(Ashgrave::RPG_QUEST_STATE_ACTIVE));
    // The quests go while the handed faces still stand; at the end of the body the faces are
    // destroyed before `access` is.
    access.quests.Clear();
}

TEST_F(ConversationTest, ALockerBecomesThePartnerAndOpensTheInventoryWithoutTheDialogWindow)
{
    npc.Locker = 1;
    Talk("Locker", 1);
    EXPECT_EQ(&npc, GetPartyList().tradePartner);
    EXPECT_EQ("state Inventory", flow.Take());
    // An empty title and no seen dialog show that the window's record was left as Reset made it.
    EXPECT_EQ("", GetDialogWindow().PartnerTitle);
    EXPECT_TRUE(GetDialogWindow().SeenDialogs.empty());
}

TEST_F(ConversationTest, TradersBecomeThePartnerAndABoardOpensTheDialogAsABoard)
{
    struct SCase
    {
        int type;
        int board;
        bool partner;
    };
    // Type 4 trades without being a board, while types 0 and 2 as boards open the same dialog and
    // leave the partner null.
    for (const SCase each : {SCase{4, 0, true}, SCase{0, 1, false}, SCase{2, 1, false}})
    {
        SCOPED_TRACE(each.type);
        Reset();
        npc.Board = each.board;
        Talk("Notices", each.type);
        EXPECT_EQ(each.partner ? &npc : nullptr, GetPartyList().tradePartner);
        EXPECT_EQ("state Dialog", flow.Take());
        const CDialogWindow& window = GetDialogWindow();
        EXPECT_EQ("Maren the Trader", window.PartnerTitle);
        EXPECT_EQ(each.board, window.IsBoard);
        EXPECT_EQ("set:Portraits image:Maren", window.PictureImage);
        EXPECT_EQ("Maren", window.PartnerName);
        EXPECT_EQ((std::vector<std::string>{"Notices"}), window.SeenDialogs);
    }
}

TEST_F(ConversationTest, ATeammateOpensTheDialogUnderItsAliasAndNeverTrades)
{
    Ashgrave::CTeammateUnit ann("Ann", nullptr, "TeammateUnit", nullptr);
    Ashgrave::CRPGAlliesTemplate* allyTemplate = game.templates.GetOrCreateAlliesTemplate("Ann");
    allyTemplate->SetPropertyValue("Allias", "Ann Kessler");
    allyTemplate->SetPropertyValue("Icon", "set:Portraits image:Ann");
    allyTemplate->SetPropertyValue("Dialog_text", "None");
    ann.Template = allyTemplate;
    ann.StartDialog();
    EXPECT_EQ(0, Heard(88)) << "nothing to say";

    // Raised beforehand, so that the check at the end can tell a flag left alone from one set to
    // 0.
    GetDialogWindow().IsBoard = 1;
    ann.DialogText = "Orders";
    ann.StartDialog();
    // A teammate's talk is event 88 where an NPC's is 30. The count covers both talks, so the
    // ignored one added nothing.
    EXPECT_EQ(1, Heard(88));
    EXPECT_EQ("state Dialog", flow.Take());
    EXPECT_EQ(nullptr, GetPartyList().tradePartner);
    const CDialogWindow& window = GetDialogWindow();
    EXPECT_EQ("Ann Kessler", window.PartnerTitle);
    EXPECT_EQ("set:Portraits image:Ann", window.PictureImage);
    EXPECT_EQ(1, window.IsBoard) << "the board flag is the NPCs' to set";
    EXPECT_EQ("Ann", window.PartnerName);
    EXPECT_EQ((std::vector<std::string>{"Orders"}), window.SeenDialogs);
}

}
