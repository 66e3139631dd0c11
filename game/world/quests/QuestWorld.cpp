// The game's own world of the quests: the game's quest manager, the running
// scene's clock, units and spawners, the player's unit, the party, the maps,
// the HUD, the flow states the quests' events reach, the journal and the
// dialog window's memory of closed lines. A few of the units' switches are
// not in the game yet: those partners say once that they are absent.

#include "game/world/quests/QuestWorld.h"

#include "game/world/quests/QuestManager.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/ProjectPlace.h"
#include "game/base/SceneFace.h"
#include "game/world/inventory/ConfirmAction.h"
#include "game/world/modes/GameModeScene.h"
#include "game/world/player/PlayerControllers.h"
#include "game/world/player/PlayerScene.h"
#include "game/world/quests/QuestScene.h"
#include "game/world/things/DayNightCycleScene.h"
#include "game/world/things/DayNightCycleManager.h"
#include "game/world/units/UnitScene.h"
#include "game/world/views/DialogView.h"
#include "game/world/ai/AITeammateCommands.h"
#include "game/world/views/PlayerHUDViewAccess.h"
#include "game/world/inventory/PartyList.h"
#include "game/world/player/ActorPlayer.h"
#include "game/world/quests/JournalManager.h"
#include "game/world/quests/Quest.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/base/GameFlow.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/enemies/EnemyLoot.h"
#include "game/world/units/party/NPCUnit.h"
#include "game/world/units/party/TeammateUnit.h"
#include "game/world/views/GameMapsView.h"
#include "game/world/things/PickableMapObjects.h"
#include "game/world/things/Vehicle.h"

#include <Core/CoreException.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/Logic.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Ashgrave
{

namespace
{

/// The quests' world over the scene the game plays now.
class CGameQuestWorld : public IQuestWorld
{
public:
    IQuestManagerLinks* GetQuestManager() override { return QuestManager(); }
    // The call goes straight back into the quest, and the effects of the text then come in through
    // the other methods of this class. Nothing is caught here, so an exception that leaves
    // RunEvent reaches the caller.
    void RunQuestEvent(CQuest& quest, const std::string& eventText) override { quest.RunEvent(eventText); }

    // This is the same IQuestScene lookup that the spawner, teammate, NPC and camera methods make
    // for themselves, so true means they find a scene at that moment. The clock methods ask for
    // IDayNightCycleScene instead, so true here does not by itself promise a time of day.
    bool HasScene() override { return SceneFace<IQuestScene>() != nullptr; }
    std::string GetCurrentSceneName() override { return CurrentScene().GetCurrentSceneName(); }
    int GetTimeOfDay() override
    {
        IDayNightCycleScene* scene = SceneFace<IDayNightCycleScene>();
        // Midnight is 0 in hhmm, so the missing clock needs a value outside the range: -1 cannot
        // be mistaken for a time.
        return scene != nullptr ? scene->GetDayNightCycle().GetCurrentTime() : -1;
    }
    int CountSpawnedEnemies() override
    {
        IQuestScene* scene = SceneFace<IQuestScene>();
        // The two answers must stay apart: 0 means the spawners hold no unit now, while -1 means
        // there was no scene to count in. A caller that waits for the last enemy to go must test
        // for 0, not for "less than 1".
        return scene != nullptr ? scene->CountSpawnedDedaros() : -1;
    }
    int CountControlledTeammates() override
    {
        IQuestScene* scene = SceneFace<IQuestScene>();
        // Unlike the enemy count, a missing scene gives 0 here, so a caller cannot tell it from a
        // scene where the player controls nobody.
        return scene != nullptr ? scene->CountPlayerControlledTeammates() : 0;
    }
    bool IsTeammateControlled(const std::string& templateName) override
    {
        IQuestScene* scene = SceneFace<IQuestScene>();
        // A dynamic_cast of null gives null, so an unknown template name and a unit of another
        // class both end as null and read as "not controlled".
        auto* teammate = scene != nullptr ? dynamic_cast<CTeammateUnit*>(scene->FindTeammateUnit(templateName))
                                          : nullptr;
        return teammate != nullptr && teammate->IsPlayerControlled();
    }
    void ShowNpcQuestMarker(const std::string& templateName, bool reward) override
    {
        IQuestScene* scene = SceneFace<IQuestScene>();
        auto* npc = scene != nullptr ? dynamic_cast<CNPCUnit*>(scene->FindNPCUnit(templateName)) : nullptr;
        if (npc == nullptr)
            return;
        // Just one of the two flags is raised per call and the other keeps its value. A call with
        // reward false and a later one with reward true leave both flags on, because nothing here
        // lowers the first.
        if (reward)
            npc->QuestReward = true;
        else
            npc->NewQuest = true;
    }
    void CreateTeammateSpawner(const std::string& templateName, int level, bool playerControlled) override
    {
        if (IQuestScene* scene = SceneFace<IQuestScene>())
            scene->CreateTeammateSpawner(templateName, level, playerControlled);
    }

    int CountPlayerItems(const std::string& itemName) override
    {
        CTeammateUnit* player = PlayerTeammate();
        // Only the first matching slot counts, as the interface says: with 3 of the item in one
        // slot and 5 in a later one, the answer is 3 and not 8. A missing player unit gives -1, so
        // "has none" stays a separate answer.
        return player != nullptr ? player->HasInventoryItem(itemName) : -1;
    }
    int CountPlayerWeapons(int attackType, int weaponType) override
    {
        CTeammateUnit* player = PlayerTeammate();
        return player != nullptr ? player->Inventory.CountWeapons(attackType, weaponType) : -1;
    }
    bool GetPlayerTiredness(float& tiredness) override
    {
        CTeammateUnit* player = PlayerTeammate();
        if (player == nullptr || !player->TirednessTracked)
            return false;
        tiredness = player->Tiredness;
        return true;
    }
    bool GivePlayerItem(const std::string& templateName, int quality) override
    {
        CTeammateUnit* player = PlayerTeammate();
        // False covers two cases that the caller cannot tell apart: there is no player unit to
        // receive the item, or ReceiveItem itself refused.
        return player != nullptr && player->ReceiveItem(templateName, quality);
    }
    std::string PickRandomWeaponName(const std::string& weaponClass) override
    {
        return PickRandomWeaponTemplate(weaponClass);
    }
    void GivePartyExperience(int actionId) override
    {
        CPartyList& party = GetPartyList();
        // The rebuild must come before the loop, since the count and the members are read from the
        // list it refreshes. Without it, experience would go by whatever party the list last held.
        party.Rebuild();
        for (unsigned int index = 0; index < party.GetMemberCount(); ++index)
            if (CBaseUnit* member = party.GetMember(index))
                member->GetRpgRecord().experienceManager.GetExperienceFromAction(actionId);
    }

    void RemoveDialogOption(std::int32_t number, const std::string& textDialog) override
    {
        // Number and text-dialog name travel together as one pair, because the option is
        // identified by both and not by its number alone.
        DialogView().RemoveDialogOption(DialogLinePair{number, textDialog});
    }
    void RemoveQuestTarget(TorvaneApi::IActor* actor) override
    {
        // The actor is only handed on as the mark to remove. It is not dereferenced or checked for
        // null in this method.
        GameMapsView().OnBothMaps([actor](IMapView& map) { map.RemoveQuestTarget(actor); });
    }

    // --- the quests' events ------------------------------------------------------------

    std::string ReadProjectText(const std::string& relativePath) override
    {
        // The path is joined as plain text, so leading dots climb out of the project directory:
        // with the directory "P", "../Common/Hints/x.jrn" becomes "P/../Common/Hints/x.jrn", a
        // sibling of P.
        return ReadTextFile(ProjectPlace().GetProjectDirectory() + "/" + relativePath);
    }
    void AddJournalEntry(const std::string& title, const std::string& text) override
    {
        GameJournal().AddJournalEntry(title, text);
    }
    void AddInfoEntry(const std::string& title, const std::string& text) override
    {
        GameJournal().AddInfoEntry(title, text);
    }
    void SelectJournalEntry(const std::string& title) override { GameJournal().SelectJournalEntry(title); }
    void SelectInfoEntry(const std::string& title) override { GameJournal().SelectInfoEntry(title); }
    void AddHint(const std::string& title, const std::string& text, float seconds, bool open) override
    {
        // The lambda borrows title and text by reference, so it has to run before this call
        // returns; keeping it for later would leave it with dead references. The hint is filled by
        // position: title, text, seconds, open.
        WithPlayerHUDView([&](IPlayerHUDView& hud) { hud.GetHints().AddHint(SHUDNewHint{title, text, seconds, open}); });
    }
    void SetHintSound(bool on) override
    {
        WithPlayerHUDView([on](IPlayerHUDView& hud) { hud.GetHints().SetHintSpawnsEffect(on); });
    }
    void PostQuestNotice(const std::string& text) override
    {
        // The scene is looked up for each notice and nothing is queued: a text posted while no
        // scene offers IGameModeScene is dropped, not shown later. The log and notice lines below
        // behave the same way.
        if (IGameModeScene* scene = SceneFace<IGameModeScene>())
            scene->PostQuestNotice(text);
    }
    void PostLogText(const std::string& text, int kind) override
    {
        if (IGameModeScene* scene = SceneFace<IGameModeScene>())
            scene->PostLogText(text, kind);
    }
    void PostNotice(const std::string& text) override
    {
        if (IGameModeScene* scene = SceneFace<IGameModeScene>())
            scene->PostNotice(text);
    }
    void AddSubtitle(const std::string& text, float seconds, const std::string& key,
                     const std::string& icon) override
    {
        // The order inside the braces matters, because text, key and icon are all strings:
        // swapping two of them would still compile and show the wrong one.
        WithPlayerHUDView([&](IPlayerHUDView& hud) { hud.GetSubtitles().AddSubtitle(SHUDSubtitleLine{text, seconds, key, icon}); });
    }

    void ShowStoryboard(const std::string& title, const std::string& nextScene,
                        const std::vector<std::string>& lines) override
    {
        // Storyboards and fades go to the game flow and not to a scene, so this method makes no
        // check for a running scene.
        GameFlow().ShowStoryboard(title, nextScene, lines);
    }
    void StartFade(bool fadeIn, const std::string& sound, float seconds) override
    {
        GameFlow().StartFade(fadeIn, sound, seconds);
    }
    void SaveGame() override
    {
        GameFlow().SaveGame();
        // The scene is looked up after the game's save has returned. Without a quest scene the
        // game is still saved and just the scene's state is left out.
        if (IQuestScene* scene = SceneFace<IQuestScene>())
            scene->SaveSceneState(true);
    }
    // This only prepares and opens the question; it does not wait for the answer. The pending code
    // is written before the move to "YesNoState", so it is already in place when the player can
    // confirm.
    void AskGoonsAreEnemies() override
    {
        CTeammateUnit* player = PlayerTeammate();
        if (player == nullptr)
            return;
        // The player's unit carries the answer out: confirmed, the goons turn hostile.
        player->Inventory.pending.code = kPendingGoonsHostile;
        TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
        if (gui == nullptr)
            return;
        {
            // The hold lasts to the closing brace of this inner block, which covers the window
            // lookups and the layout. It ends before MoveToState below, so the state change does
            // not run under this method's hold on the GUI.
            TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
            TorvaneApi::IGUIWindow* confirm = FindWindow(*gui, "ConfirmAction");
            if (confirm == nullptr)
                return;
            const auto width = static_cast<std::int16_t>(gui->GetRenderAreaWidth());
            const auto height = static_cast<std::int16_t>(gui->GetRenderAreaHeight());
            // The window's middle is put on the screen's middle. For a 1920 x 1080 area and a
            // window of 400 x 200, the corner lands at 960 - 200 = 760 and 540 - 100 = 440. The
            // halving is done in integers, so a width of 1367 gives 683.
            confirm->SetPosition(static_cast<float>(width / 2) - confirm->GetWidth() * 0.5f,
                                 static_cast<float>(height / 2) - confirm->GetHeight() * 0.5f);
            if (TorvaneApi::IGUIWindow* question = FindWindow(*gui, "ActionText"))
            {
                const std::string text = "Fight with rebels?";
                TorvaneApi::IGUIFont* font = question->GetFont(true);
                const float extent = font != nullptr ? font->GetTextExtent(text, 1.0f) : 0.0f;
                // The text is centred by hand: its extent is measured at scale 1, and the window
                // starts half of that to the left of the centre. A text 180 wide starts 90 before
                // kQuestionCentre and the window becomes 180 wide; the height on the screen is
                // kept.
                question->SetPosition(kQuestionCentre - extent * 0.5f, question->GetYPosition());
                question->SetWidth(extent);
                question->SetText(text);
            }
        }
        // This is reached even when "ActionText" is absent, but not without "ConfirmAction": the
        // early return above keeps the game out of the state when there is no window to answer in.
        GameFlow().MoveToState("YesNoState");
    }

    void SetSeason(const std::string& name) override
    {
        if (IDayNightCycleScene* scene = SceneFace<IDayNightCycleScene>())
            scene->GetDayNightCycle().SetSeason(name, true);
    }
    void SetWeatherPreset(const std::string& name) override
    {
        if (IDayNightCycleScene* scene = SceneFace<IDayNightCycleScene>())
            scene->GetDayNightCycle().SetWeatherPreset(name);
    }
    void SetTimeOfDay(int hhmm) override
    {
        // The number is digits of a clock and not a count of minutes: 1830 is 18:30. The range 0
        // to 2359 fits the 16-bit type easily, but it is not checked here, so the caller has to
        // keep to it.
        if (IDayNightCycleScene* scene = SceneFace<IDayNightCycleScene>())
            scene->GetDayNightCycle().SetCurrentTime(static_cast<std::int16_t>(hhmm));
    }
    void SetTimeFactor(float factor) override
    {
        // With a factor of 60, one real minute passes 60 x 60 = 3600 game seconds, which is one
        // game hour.
        if (IDayNightCycleScene* scene = SceneFace<IDayNightCycleScene>())
            scene->GetDayNightCycle().SetTimeFactor(factor);
    }
    void RevealMaps() override
    {
        IGameMapsView& maps = GameMapsView();
        maps.GetMinimap().RevealAll();
        maps.GetWorldMap().RevealAll();
    }
    void ZoomCamera(float distance) override
    {
        if (IQuestScene* scene = SceneFace<IQuestScene>())
            scene->GetBirdsEyeController().Zoom(distance);
    }
    void StartCameraAutoTurn(float speed) override
    {
        if (IQuestScene* scene = SceneFace<IQuestScene>())
            scene->GetBirdsEyeController().StartAutoTurn(speed);
    }
    void StopCameraAutoTurn() override
    {
        if (IQuestScene* scene = SceneFace<IQuestScene>())
            scene->GetBirdsEyeController().StopAutoTurn();
    }
    bool IsInsideShop() override
    {
        const IQuestScene* scene = SceneFace<IQuestScene>();
        return scene != nullptr && scene->IsInsideShop();
    }
    void SetInsideShop(bool inside) override
    {
        if (IQuestScene* scene = SceneFace<IQuestScene>())
            scene->SetInsideShop(inside);
    }
    void SetGoonsAreEnemies(bool hostile) override
    {
        if (IQuestScene* scene = SceneFace<IQuestScene>())
            scene->SetGoonsAreEnemies(hostile);
    }
    void ReviveAllUnits() override
    {
        if (IQuestScene* scene = SceneFace<IQuestScene>())
            scene->ReviveAllUnits();
    }
    void ExplodeObject(const std::string& name) override
    {
        IQuestScene* scene = SceneFace<IQuestScene>();
        // The cast decides whether anything happens: a pickable object of that name that is no
        // CExplosiveObject is left alone, just like a name the scene does not know.
        if (auto* explosive = scene != nullptr ? dynamic_cast<CExplosiveObject*>(scene->FindPickableUnit(name))
                                               : nullptr)
            explosive->Explode();
    }
    void ActivateEnforcedArea(const std::string& name, bool on) override
    {
        IQuestScene* scene = SceneFace<IQuestScene>();
        if (scene == nullptr)
            return;
        const std::size_t count = scene->CountEnforcedAreas();
        // GetEnforcedArea takes a 16-bit index, hence the second bound. Without it, index 65536
        // would be cast to 0 and the loop would look at the first areas again.
        for (std::size_t index = 0; index < count && index <= UINT16_MAX; ++index)
        {
            CEnforcedArea* area = scene->GetEnforcedArea(static_cast<std::uint16_t>(index));
            if (area == nullptr || area->GetName() != name)
                continue;
            if (on)
                area->Activate();
            else
                area->Deactivate();
            // The search stops at the first match, so a second area with the same name keeps its
            // state.
            return;
        }
    }
    void SetTankCanShoot(const std::string& name, bool canShoot) override
    {
        TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
        if (logic == nullptr)
            return;
        // A missing actor makes the logic module throw; the event just ends then.
        try
        {
            // An actor of another class fails the cast and is left alone. The property takes its
            // value as text, "True" or "False". The catch below also swallows whatever
            // SetPropertyValue throws, not just a failed lookup.
            if (auto* tank = dynamic_cast<CTank*>(logic->ActorGet(name)))
                tank->SetPropertyValue("CanShoot", canShoot ? "True" : "False");
        }
        catch (...)
        {
        }
    }
    void ShowNodes(const std::string& name, bool visible) override
    {
        TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
        if (graphics == nullptr)
            return;
        // The hold spans the whole walk, from fetching the node list to the last change of
        // visibility.
        const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
        // There is no early exit, unlike in ActivateEnforcedArea: names may repeat among nodes,
        // and each one that matches is switched.
        for (TorvaneApi::INode* node : graphics->NodeGetAll())
            if (node != nullptr && node->GetName() == name)
                node->SetVisible(visible, true);
    }

    void SetPlayerCanRun(bool canRun) override
    {
        // The setters for the player here go through PlayerUnit and need just a CBaseUnit, while
        // the inventory methods need the CTeammateUnit cast to succeed. Without a player unit the
        // switch is lost, not remembered for a later one.
        if (CBaseUnit* player = PlayerUnit())
            player->RunAllowed = canRun;
    }
    void SetPlayerTeammatesControl(bool control) override
    {
        if (CBaseUnit* player = PlayerUnit())
            player->TeammatesControl = control;
    }
    void SetPlayerAcceptInput(bool accept) override
    {
        IPlayerScene* scene = SceneFace<IPlayerScene>();
        // Input belongs to the scene's human player actor and not to the player's unit, so this
        // goes through IPlayerScene and leaves the unit's own flags as they are.
        if (auto* player = scene != nullptr ? dynamic_cast<CActorPlayer*>(scene->GetHumanPlayer()) : nullptr)
            player->SetControlsEnabled(accept);
    }
    void RelocatePlayer(float x, float z) override
    {
        // The height is set to 0 and not carried over from the unit's present position.
        if (CBaseUnit* player = PlayerUnit())
            player->SetPosition(TorvaneMath::CVector3(x, 0.0f, z));
    }
    void SetPlayerVisible(bool visible) override
    {
        if (CBaseUnit* player = PlayerUnit())
            player->SetVisible(visible);
    }
    void SetNpcInfoSymbol(const std::string& name, bool on) override
    {
        IQuestScene* scene = SceneFace<IQuestScene>();
        // The flag follows the argument both ways, so this method can also take the symbol away,
        // which ShowNpcQuestMarker cannot do for its markers.
        if (auto* npc = scene != nullptr ? dynamic_cast<CNPCUnit*>(scene->FindNPCUnit(name)) : nullptr)
            npc->HasInfo = on;
    }
    void OrderAllTeammates(int order) override
    {
        IQuestScene* scene = SceneFace<IQuestScene>();
        if (scene == nullptr)
            return;
        // A number other than 1, 2 or 3 matches no branch and gives no order.
        if (order == 1)
            scene->OrderTeammatesAttack();
        else if (order == 2)
            scene->OrderTeammatesHold();
        else if (order == 3)
            scene->OrderTeammatesRegroup();
    }
    void OrderTeammate(const std::string& name, int order) override
    {
        IQuestScene* scene = SceneFace<IQuestScene>();
        CBaseUnit* teammate = scene != nullptr ? scene->FindTeammateUnit(name) : nullptr;
        // The tests run from left to right, so the null check has to stay first. An inactive or
        // down teammate gets no command at all; the order is not kept for when it recovers.
        if (teammate == nullptr || !teammate->Active || teammate->IsDown())
            return;
        std::unique_ptr<CBaseCommand> command;
        if (order == 1)
            command = std::make_unique<CAITeammateCommandAttack>();
        else if (order == 2)
            command = std::make_unique<CAITeammateCommandHold>();
        else if (order == 3)
            command = std::make_unique<CAITeammateCommandRegroup>();
        // An unknown order, such as 4, leaves the pointer empty, and the planner then keeps the
        // command it has. Otherwise ownership moves into the planner, so `command` must not be
        // used after this line.
        if (command)
            teammate->GetAIPlanner().SetCommand(std::move(command));
    }
    int CountActiveTeammates() override { return static_cast<int>(ActiveTeammates().size()); }
    void PlaceActiveTeammate(int index, float x, float z, bool walk) override
    {
        // The list is built anew on each call, so an index holds only while the same units stay
        // active. If the unit at 0 goes inactive between two calls, the one that was at 1 is now
        // at 0. With three units, indexes 0 to 2 are accepted and 3 is refused.
        const std::vector<CBaseUnit*> teammates = ActiveTeammates();
        if (index < 0 || static_cast<std::size_t>(index) >= teammates.size())
            return;
        const TorvaneMath::CVector3 place(x, 0.0f, z);
        auto* teammate = dynamic_cast<CTeammateUnit*>(teammates[static_cast<std::size_t>(index)]);
        // Walking needs CTeammateUnit, while placing works on any CBaseUnit. When a walk is asked
        // for and the cast fails, the unit stays where it is: it is not put at the place instead.
        if (walk && teammate != nullptr)
            teammate->GoTo(place);
        else if (!walk)
            teammates[static_cast<std::size_t>(index)]->SetPosition(place);
    }
    void PlaceUnit(const std::string& name, float x, float z) override
    {
        IQuestScene* scene = SceneFace<IQuestScene>();
        // One lookup by name serves teammates and NPCs alike, so a name shared by both reaches
        // just the unit the scene finds first. The two methods below use the same lookup.
        if (CBaseUnit* unit = scene != nullptr ? scene->FindUnitByName(name) : nullptr)
            unit->SetPosition(TorvaneMath::CVector3(x, 0.0f, z));
    }
    void SetUnitVisible(const std::string& name, bool visible) override
    {
        IQuestScene* scene = SceneFace<IQuestScene>();
        if (CBaseUnit* unit = scene != nullptr ? scene->FindUnitByName(name) : nullptr)
            unit->SetVisible(visible);
    }
    void SetUnitValid(const std::string& name, bool valid) override
    {
        IQuestScene* scene = SceneFace<IQuestScene>();
        if (CBaseUnit* unit = scene != nullptr ? scene->FindUnitByName(name) : nullptr)
            unit->SetValid(valid);
    }

private:
    /// The pending action whose confirmation turns the goons hostile.
    static constexpr std::int32_t kPendingGoonsHostile = 7;
    /// Where the question's text is centred on "ConfirmAction".
    static constexpr float kQuestionCentre = kConfirmQuestionCentre;

    /// The GUI's window of that name, or null (the GUI throws for a name it does not know).
    static TorvaneApi::IGUIWindow* FindWindow(TorvaneApi::IGUIInterface& gui, const std::string& name)
    {
        try
        {
            // Only the library's own exception is turned into null; any other type passes through
            // to the caller. Callers therefore have to test the result before using the window.
            return gui.WindowGet(name);
        }
        catch (const Core::CCoreException&)
        {
            return nullptr;
        }
    }
    /// The player's unit, or null.
    static CBaseUnit* PlayerUnit()
    {
        // The pointer is fetched from the scene on each call and never stored, so a change of
        // scene cannot leave an old unit behind in this class.
        IUnitScene* scene = CurrentScene().GetUnitScene();
        return scene != nullptr ? scene->GetPlayerUnit() : nullptr;
    }
    /// The scene's active "TeammateUnit" units, in list order.
    static std::vector<CBaseUnit*> ActiveTeammates()
    {
        std::vector<CBaseUnit*> found;
        if (IUnitScene* scene = CurrentScene().GetUnitScene())
            for (CBaseUnit* unit : scene->GetUnits())
                if (unit != nullptr && unit->Active && unit->GetTypeName() == "TeammateUnit")
                    found.push_back(unit);
        return found;
    }
    /// The player's unit as a teammate (the main character is one), or null.
    static CTeammateUnit* PlayerTeammate() { return dynamic_cast<CTeammateUnit*>(PlayerUnit()); }
};

}

// This supplies the game's default world to the lookup behind QuestWorld(). The object is made on
// the first call and the same one is returned from then on. It can be shared freely between scenes
// because the class has no data members: each method finds its partners again.
template <>
IQuestWorld& CFaceLookup<IQuestWorld>::Own()
{
    // Never destroyed: quests held by the game singleton may still leave the
    // quest manager's lists while the library's statics go.
    static CGameQuestWorld* const world = new CGameQuestWorld;
    return *world;
}

}
