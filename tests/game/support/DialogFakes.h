#ifndef TESTS_GAME_DIALOGFAKES_H
#define TESTS_GAME_DIALOGFAKES_H

// A conversation for the dialog window's tests: the sample's dialog layout
// on a recording GUI, a scene of real units (the player, teammates, an NPC)
// behind a world that notes what the dialog does to it, quests that hold
// the names a test puts into their lists and a board of offers, and the
// game events the dialog raises, each as "type name value".

#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/MenuSectionFakes.h"
#include "tests/game/support/RpgFakes.h"
#include "tests/game/support/ScreenGuiFakes.h"
#include "tests/support/BuildTree.h"

#include "game/screens/dialog/DialogQuests.h"
#include "game/screens/dialog/DialogWindow.h"
#include "game/screens/dialog/DialogWorld.h"
#include "game/rules/rpg/RPGSkill.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace DialogFakes
{

/// The scene around the dialog: units found by name, and every step noted.
class CFakeDialogWorld : public Ashgrave::IDialogWorld
{
public:
    Ashgrave::CTeammateUnit* GetPlayerUnit() override { return player; }
    Ashgrave::CTeammateUnit* FindTeammateUnit(const std::string& name) override
    {
        const auto found = teammates.find(name);
        return found != teammates.end() ? found->second : nullptr;
    }
    Ashgrave::CNPCUnit* FindNPCUnit(const std::string& name) override
    {
        const auto found = npcs.find(name);
        return found != npcs.end() ? found->second : nullptr;
    }
    void ReviveUnit(Ashgrave::CBaseUnit& unit) override
    {
        unit.Down = false;
        calls.push_back("revive " + unit.GetName());
    }
    void BringToPlayer(Ashgrave::CBaseUnit& unit) override { calls.push_back("to player " + unit.GetName()); }
    void CreateTeammateSpawner(const std::string& templateName, int level, bool playerControlled) override
    {
        calls.push_back("spawn " + templateName + " " + std::to_string(level) + (playerControlled ? " party" : ""));
    }
    int GetGameModeNumber() override { return mode; }
    std::string GetCurrentSceneName() override { return scene; }
    int CountPartyMembers() override { return partySize; }
    void AddToParty(Ashgrave::CTeammateUnit& unit) override { calls.push_back("join " + unit.GetName()); }
    void RemoveFromParty(Ashgrave::CTeammateUnit& unit) override { calls.push_back("leave " + unit.GetName()); }
    void OrderRegroup(Ashgrave::CTeammateUnit& unit) override { calls.push_back("regroup " + unit.GetName()); }
    void OrderHold(Ashgrave::CTeammateUnit& unit) override { calls.push_back("hold " + unit.GetName()); }
    void PostNotice(const std::string& text) override { calls.push_back("notice " + text); }
    void ShowMessage(int kind, const std::string& text) override
    {
        calls.push_back("message " + std::to_string(kind) + " " + text);
    }
    void MoveToState(const std::string& state) override { calls.push_back("state " + state); }
    void ClearTradePartner() override { calls.push_back("no trade partner"); }

    Ashgrave::CTeammateUnit* player = nullptr;
    std::map<std::string, Ashgrave::CTeammateUnit*> teammates;   ///< by template "Name"
    std::map<std::string, Ashgrave::CNPCUnit*> npcs;             ///< by NPC name
    int mode = 0;
    std::string scene = "village.scs";
    int partySize = 1;
    std::vector<std::string> calls;

private:
    Ashgrave::CHandedFace<Ashgrave::IDialogWorld> handed{*this};
};

/// Quests by name in their lists, and a board of offers taken in order.
class CFakeDialogQuests : public Ashgrave::IDialogQuests
{
public:
    bool HoldsQuest(Ashgrave::EDialogQuestList list, const std::string& questName) override
    {
        return lists[list].count(questName) != 0;
    }
    bool IsWaiting(const Ashgrave::CQuest* quest) override { return waiting.count(quest) != 0; }
    void Update() override { ++updates; }
    Ashgrave::SDialogBoardOffer TakeRandomBoardQuest() override
    {
        if (board.empty())
            return Ashgrave::SDialogBoardOffer();
        Ashgrave::SDialogBoardOffer offer = board.front();
        board.erase(board.begin());
        waiting.insert(offer.quest);
        return offer;
    }

    /// A handle that stands for the quest of that number; the dialog never looks inside.
    Ashgrave::CQuest* Quest(int number) { return reinterpret_cast<Ashgrave::CQuest*>(&handles[number]); }

    std::map<Ashgrave::EDialogQuestList, std::set<std::string>> lists;
    std::set<const Ashgrave::CQuest*> waiting;
    std::vector<Ashgrave::SDialogBoardOffer> board;
    int updates = 0;

private:
    char handles[8] = {};
    Ashgrave::CHandedFace<Ashgrave::IDialogQuests> handed{*this};
};

/// A teammate unit of a template "Name", with its record bound.
class CDialogUnit : public Ashgrave::CTeammateUnit
{
public:
    CDialogUnit(Ashgrave::CRPGTemplateManager& templates, const std::string& name)
        : CTeammateUnit(name, nullptr, "TeammateUnit", nullptr)
    {
        Template = templates.GetOrCreateAlliesTemplate(name);
        Template->SetPropertyValue("Name", name);
        RpgRecord.SetOwner(this);
    }
};

/// Loads the sample's dialog layout into `gui` (drawn in `font`, reached
/// through `apis`) and gives `dialog` its text and line windows.
inline void BindSampleDialog(GameFaceFakes::CHandedApis& apis, MenuFakes::CMenuGUI& gui, ScreenFakes::CFakeFont& font,
                             Ashgrave::CDialogWindow& dialog)
{
    apis.gui = &gui;
    gui.font = &font;
    ASSERT_NE(nullptr, gui.LoadLayoutFile(TestSupport::SampleFolder() + "/Media/GUI/Dialog.layout"));
    dialog.MainTextWindow = gui.WindowGet("DialogMultilineEdit");
    for (int line = 0; line < Ashgrave::kDialogLineCount; ++line)
        dialog.LineWindows[line] = gui.WindowGet("Line" + std::to_string(line + 1));
}

/// The dialog window on the sample's layout, with its world and quests.
class CDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(BindSampleDialog(apis, gui, font, dialog));
        dialog.PictureWindow = gui.Make("TaharezLook/StaticImage", "NPCPic_StaticImage");
        world.player = &player;
        player.RpgRecord.serum = 100.0f;
        rpgWorld.onEvent = [this](const std::string& listener, const Ashgrave::CGameEvent& event) {
            if (listener == "dialog")
                events.push_back(std::to_string(event.type) + " " + event.name + " " + std::to_string(event.value));
        };
        dialog.SetPartnerName("Maren");
    }

    /// The text-dialog template of that name with its lines' texts, ids and next templates.
    Core::CPropertiesCollection& Template(const std::string& name, const std::vector<std::string>& texts = {},
                                          const std::vector<int>& ids = {},
                                          const std::vector<std::string>& nexts = {})
    {
        Core::CPropertiesCollection& made = *game.templates.GetGameSettings().GetOrCreateTextDialog(name);
        for (std::size_t line = 0; line < texts.size(); ++line)
            made.SetPropertyValue("Option" + std::to_string(line + 1), texts[line]);
        for (std::size_t line = 0; line < ids.size(); ++line)
            made.SetPropertyValueAsInt("Option" + std::to_string(line + 1) + "_id", ids[line]);
        for (std::size_t line = 0; line < nexts.size(); ++line)
            made.SetPropertyValue("Option" + std::to_string(line + 1) + "_next", nexts[line]);
        return made;
    }
    /// The text each line window shows ("" when hidden).
    std::vector<std::string> ShownLines()
    {
        std::vector<std::string> shown;
        for (int line = 1; line <= Ashgrave::kDialogLineCount; ++line)
        {
            const MenuFakes::CWindowRecord& record = gui.Record("Line" + std::to_string(line));
            shown.push_back(record.visible ? record.text : "");
        }
        return shown;
    }
    /// The offered lines as "number:id".
    std::vector<std::string> Offered() const
    {
        std::vector<std::string> offered;
        for (const Ashgrave::CDialogOption& option : dialog.OfferedOptions)
            offered.push_back(std::to_string(option.LineNumber) + ":" + std::to_string(option.LineId));
        return offered;
    }

    RpgFakes::CFakeWorld rpgWorld;
    RpgFakes::CHandedRpgGame game{rpgWorld};
    MenuFakes::CMenuGUI gui;
    ScreenFakes::CFakeFont font;
    GameFaceFakes::CHandedApis apis;
    CFakeDialogWorld world;
    CFakeDialogQuests quests;
    CDialogUnit player{game.templates, "Hero"};
    Ashgrave::CDialogWindow dialog;
    std::vector<std::string> events;   ///< "type name value" of each game event raised
};

}

#endif
