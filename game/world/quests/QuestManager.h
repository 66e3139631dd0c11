#ifndef ASHGRAVE_QUESTS_QUESTMANAGER_H
#define ASHGRAVE_QUESTS_QUESTMANAGER_H

// The quest manager owns every quest of the running game and moves quests
// between its six lists (one per quest state) as their conditions are met.
// It builds a scene's quests from the quest templates when the scene loads,
// hands each game event to the conditions of the waiting and active
// quests, polls the quests every frame and finishes, fails, repeats or
// restarts them; a finished quest the player was told of queues the notice
// of its rewards for the reward window (QuestLog.cpp). It also keeps the
// quest log's list of active quests in
// step with its active list (QuestLines.cpp): one line per visible active
// quest, children ordered under their parent, one selected line whose
// quest the maps mark, and the HUD's tracked-quest entries.

#include "game/base/FaceLookup.h"
#include "game/world/quests/QuestWorld.h"
#include "game/base/ramps/EaseRamp.h"
#include "game/base/save/SerializableInterface.h"

#include <Core/WatchedPointer.h>

#include <cstdint>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IActor;
class IGUICheckbox;
class IGUIListbox;
class IGUIListboxItem;
class IGUIWindow;
}

namespace Ashgrave
{

class CCondition;
class CGameEvent;
class CLocation;
class CPlayedDialog;
class CQuest;
class CRPGQuestsTemplate;

/// Empties the quest log's title "QuestTitle" and hides it: with no quest
/// to name, a blank button would stand over the page.
void ClearQuestTitle(TorvaneApi::IGUIWindow& title);

/// The game's quests, their lists and the quest log's active-quest lines.
class CQuestManager : public CSerializableInterface, public IQuestManagerLinks
{
public:
    /// The number of quest lists (one per ERpgQuestState number).
    static constexpr int kListCount = 6;
    /// The HUD's tracked-quest entries.
    static constexpr int kTrackedEntries = 5;
    /// The game-event types the manager handles itself instead of the conditions.
    static constexpr int kChangeQuestLocationEvent = 26;
    static constexpr int kChangeQuestHelpEvent = 65;
    static constexpr int kChangeQuestSceneEvent = 69;
    /// The survival game mode, which keeps its own quest notice.
    static constexpr int kSurvivalGameMode = 9;

    /// Empty lists, not initialised, no windows.
    CQuestManager();
    /// Deletes every quest and leaves the game's save manager.
    ~CQuestManager() override;
    CQuestManager(const CQuestManager&) = delete;
    CQuestManager& operator=(const CQuestManager&) = delete;

    // --- the scene and the frame ---------------------------------------------------------

    /// Rebuilds the quests of the current scene from the templates and resets
    /// the quest log's second view; the manager is initialised afterwards. Always true.
    bool InitQuestManager();
    /// One frame: polls the board, waiting and active quests and moves those
    /// whose state changed; nothing before InitQuestManager or while the game drops its events.
    void Update(std::int32_t elapsedMilliseconds);
    /// A game event: the quest location, scene and help changes are the
    /// manager's own; any other event goes to every listed condition.
    void ExecuteEvent(const CGameEvent& event);
    /// Deletes every quest, empties the quest log's list and drops the
    /// reward notices still waiting; the initialised flag, the next quest id
    /// and the selected quest id stay.
    void Clear();
    /// Whether InitQuestManager has run.
    bool IsInitialised() const { return initialised; }

    // --- making and moving quests ------------------------------------------------------

    /// A new quest of the template with its conditions (its activators also
    /// join the activator list) and the next quest id; null for a null template.
    CQuest* CreateQuest(CRPGQuestsTemplate* questTemplate);
    /// Files the quest in the list of that state number (refused when the list
    /// already holds its id); a failed quest that restarts becomes a fresh
    /// waiting quest instead. An active, finished or failed quest gets its
    /// line in the quest log unless it is hidden or has no "Alias". True when
    /// the quest was filed (or restarted).
    bool AddQuest(CQuest* quest, int list);
    /// The quest's conditions of its state join the manager's condition lists.
    void RegisterQuestConditions(CQuest* quest);
    /// Moves the first quest of that name (lists 0 .. 5 searched in order)
    /// to the list, registers its conditions and sets its tracked flag.
    void MoveQuestToState(const std::string& name, int list, bool tracked);
    /// As MoveQuestToState for the four quest states (0 waiting, 1 active,
    /// 2 finished, 3 failed); the board's lists and other numbers change nothing.
    void SetQuestState(const std::string& name, int state, bool tracked);
    /// The player gives up the quest of the selected line: it is aborted,
    /// deleted and, unless random, replaced by a fresh waiting quest.
    void AbortCurrentQuest();

    // --- the quest lists ----------------------------------------------------------------

    /// The number of quests of the list; 0 for another number.
    int GetQuestCount(int list) const;
    /// The quest at the index of the list; null out of range.
    CQuest* GetQuest(int index, int list) const;
    /// The first quest of the list whose name equals `name` exactly; null when none.
    CQuest* FindQuest(const std::string& name, int list) override;
    /// The quest of that id in the list; null when none.
    CQuest* FindQuestById(std::int32_t id, int list) const;
    /// The quest of that id, searching lists 4, 5, 0, 1, 2, 3 in that order.
    CQuest* FindQuestInAnyList(std::int32_t id) const;
    /// The quests of the list whose template's "Parent_quest" is the name; empty for an empty name.
    std::vector<CQuest*> GetChildQuests(const std::string& parentName, int list) const;
    /// Deletes every quest of the list; another number does nothing.
    void ClearQuestList(int list);
    /// Takes the quest of that id out of the list, deleting it when asked; true when found.
    bool RemoveQuest(std::int32_t id, int list, bool deleteQuest);

    // --- the condition lists -------------------------------------------------------------

    /// The number of activators listed.
    int GetActivatorCount() const { return static_cast<int>(activators.size()); }
    /// The activator at the index; null at or past the count.
    CCondition* GetActivator(int index) const;
    /// The number of finish conditions listed.
    int GetFinishConditionCount() const { return static_cast<int>(finishConditions.size()); }
    /// The finish condition at the index; null at or past the count.
    CCondition* GetFinishCondition(int index) const;
    /// The number of fail conditions listed.
    int GetFailConditionCount() const { return static_cast<int>(failConditions.size()); }
    /// The fail condition at the index; null at or past the count.
    CCondition* GetFailCondition(int index) const;
    /// The listed activator of that identifier; null when none.
    CCondition* FindActivator(std::int32_t id) const;
    /// The listed finish condition of that identifier; null when none.
    CCondition* FindFinishCondition(std::int32_t id) const;
    /// The listed fail condition of that identifier; null when none.
    CCondition* FindFailCondition(std::int32_t id) const;
    /// Lists the activator unless one of its identifier is listed.
    void AddActivator(CCondition* condition);
    /// Lists the finish condition unless one of its identifier is listed.
    void AddFinishCondition(CCondition* condition) override;
    /// Lists the fail condition unless one of its identifier is listed.
    void AddFailCondition(CCondition* condition) override;
    /// Unlists the activator of that identifier (the conditions belong to their quests).
    void RemoveActivator(std::int32_t id) override;
    /// Unlists the finish condition of that identifier.
    void RemoveFinishCondition(std::int32_t id) override;
    /// Unlists the fail condition of that identifier.
    void RemoveFailCondition(std::int32_t id) override;
    /// Unlists every activator.
    void ClearActivators() { activators.clear(); }
    /// Unlists every finish condition.
    void ClearFinishConditions() { finishConditions.clear(); }
    /// Unlists every fail condition.
    void ClearFailConditions() { failConditions.clear(); }

    // --- the quest log's active-quest lines (QuestLines.cpp) -----------------------------

    /// Adds the line of an active quest: at the top for autoselect, under its
    /// parent's line in "Child_order" for a child, else at the end.
    void AddQuestLine(const std::string& alias, std::int32_t id, std::int32_t parentId, bool autoselect);
    /// Removes the quest's line; a removed selected line passes the selection
    /// to a sibling of the quest or to the autoselect line.
    void RemoveQuestLine(std::int32_t id);
    /// Adds the line of a finished or failed quest to the resolved-quest list.
    void AddResolvedQuestLine(const std::string& alias, std::int32_t id);
    /// Makes the list's first selected line the selected line: its text, its
    /// location on the maps, its scene on the world map and its tracked state.
    void SelectQuestLine();
    /// As SelectQuestLine for the given line (the autoselect line when null).
    void SelectQuestLine(const std::string& name, TorvaneApi::IGUIListboxItem* line);
    /// Gives every line its colour code again.
    void RecolourQuestLines();
    /// The track button changed: the selected quest's tracked flag flips, unless
    /// the change came from a selection showing the quest's flag.
    void ToggleTracking();
    /// The HUD's five tracked-quest entries show the tracked active quests.
    void RefreshTrackedQuests();
    /// The quest the HUD's player panel names as tracked: the first active
    /// quest its tracked-quest entries show (tracked, not hidden, with a
    /// template); null when there is none.
    const CQuest* GetTrackedQuest() const;

    // --- what the quests reach --------------------------------------------------------------

    /// Moves one board candidate of the lowest "Suggested_level" to the quest
    /// board and tells the HUD; nothing without candidates or with a full board.
    void PlaceBoardQuest() override;
    /// True when no played dialog is awaited or the awaited one has finished.
    bool IsPlayedDialogFinished() override;
    /// The quest whose location the maps show, or null.
    CQuest* GetMarkedQuest() override { return markedQuest; }
    /// The location the maps show for the marked quest, or null.
    TorvaneApi::IActor* GetMarkedLocation() override { return markedLocation.Get(); }
    /// Forgets the marked quest and its location.
    void ClearQuestMark() override;

    // --- random quests and the quest board (RandomQuests.cpp, QuestBoard.cpp, QuestNames.cpp) ---

    /// The quests the quest board holds after a fill, at most.
    static constexpr int kBoardFillTarget = 3;
    /// The quests the quest board holds at most; a placement beyond it is refused.
    static constexpr int kBoardCapacity = 5;

    /// Writes a new random quest template "RandomQuest<n>" of the kind (1 kill
    /// enemies, 2 pick up items, 12 kill leaders, 3 .. 11 no condition; 0 draws
    /// one of 1 .. 12; a kind with a condition names the quest by its task)
    /// with two random rewards and files its quest as waiting,
    /// a random quest of the location (which may be null). No quest when the
    /// kind finds no enemy or item to name.
    void GenerateRandomQuest(int kind, CLocation* location);
    /// Places 1 .. 3 board candidates on the quest board, never beyond three
    /// quests there. With onlyInitial (the game's start) nothing happens once
    /// a candidate has left the list since the scene built it; without it
    /// (the board NPC's refill) the board is filled up to three.
    void FillQuestBoard(bool onlyInitial);
    /// A random quest of the board candidates (4) or the board (5); null for
    /// an empty list or another list number. The quest stays in its list.
    CQuest* PickRandomBoardQuest(int list);
    /// The name of a primary (1 .. 6) or secondary (10 .. 15) attribute; empty for another number.
    static std::string GetAttributeName(int attribute);
    /// The name of a skill (101 .. 110); empty for another number.
    static std::string GetSkillName(int skill);

    // --- the windows the menu build hands over ------------------------------------------------

    // The windows are watched: a window the GUI destroys reads as none.

    /// The quest log's list of active quests ("QuestList").
    void SetQuestListWindow(TorvaneApi::IGUIListbox* window);
    /// The quest log's text of the selected quest ("QuestMultilineEdit").
    void SetQuestTextWindow(TorvaneApi::IGUIWindow* window);
    /// The quest log's track button ("TrackQuestBtn").
    void SetTrackButton(TorvaneApi::IGUICheckbox* window);
    /// The quest log's abort button ("QuestsAbort").
    void SetAbortButton(TorvaneApi::IGUIWindow* window);
    /// The quest list window, or null.
    TorvaneApi::IGUIListbox* GetQuestListWindow() const { return questList.Get(); }
    /// The quest text window, or null.
    TorvaneApi::IGUIWindow* GetQuestTextWindow() const { return questText.Get(); }
    /// The track button, or null.
    TorvaneApi::IGUICheckbox* GetTrackButton() const { return trackButton.Get(); }
    /// The abort button, or null.
    TorvaneApi::IGUIWindow* GetAbortButton() const { return abortButton.Get(); }

    /// The selected line of the active-quest list, or null.
    TorvaneApi::IGUIListboxItem* GetSelectedQuestLine() const { return selectedLine.Get(); }
    /// The id of the selected line's quest; -1 before any selection.
    std::int32_t GetSelectedQuestId() const { return selectedQuestId; }
    /// Which view the quest log shows (true: the active quests).
    bool GetQuestViewFlag() const { return questView; }
    /// The board candidates InitQuestManager made.
    int GetBoardSizeAtSceneStart() const { return boardSizeAtSceneStart; }
    /// The played dialog whose end the quests wait for (not owned), or null.
    void SetAwaitedDialog(CPlayedDialog* dialog) { awaitedDialog = dialog; }

    // --- the save record (QuestSave.cpp) -----------------------------------------------------

    /// The record version every save writes.
    static constexpr float kSaveVersion = 0.8f;
    /// One quest of the record, as a save writes it and a load reads it.
    struct SSavedQuest;
    /// A random quest's template and location, as a save writes them and a load reads them.
    struct SSavedRandomQuest;
    /// The whole record, as a save writes it and a load reads it.
    struct SSavedRecord;

    /// Writes (false) or reads (true) the quest record: the random quests'
    /// templates, the quests' lists, the selected quest and the dialog
    /// window's memory. Saving leaves the running game as it is. Loading
    /// makes the random quests again from their saved templates, moves them
    /// and the quests the scene built to their saved lists, and the quest
    /// log, the HUD's tracked quests and the dialog window then show the
    /// loaded state; a record cut short, holding impossible counts, naming an
    /// active quest the scene does not have or a random quest by a name no
    /// random template has changes nothing and gives false.
    bool Serialize(bool load) override;

    // --- the quest log's texts and window (QuestTexts.cpp, QuestLog.cpp) -----------------------

    /// A reward notice the quest reward window shows.
    struct SQuestRewardNotice
    {
        std::string Title;   ///< the window's title
        std::string Text;    ///< the window's text
    };

    /// One line per reward of the template (CEGUI markup); empty for a null
    /// template or one without rewards. Amounts that grow with the player's
    /// level use the player unit's level (1 without a player unit).
    std::string GetQuestRewardsAsText(CRPGQuestsTemplate* questTemplate) const;
    /// "Objective:" with the template's objective and one progress line per
    /// finish condition; a finished quest shows its counts as reached. Empty
    /// for a null quest or one without template.
    std::string GetQuestObjectiveAsText(const CQuest* quest) const;
    /// "Quest fail conditions:" in red with one line per fail condition; empty
    /// for a null quest or one without template.
    std::string GetQuestFailConditionsAsText(const CQuest* quest) const;
    /// The quest's title, objective, fail conditions, rewards and difficulty,
    /// as the world map and the HUD's tracked quests show them; empty for a
    /// null quest or one without template.
    std::string GetQuestInfoAsText(const CQuest* quest) const;
    /// The HUD's tracked-quest entry `entry` (0 .. 4) shows the active quest at
    /// `activeIndex` with its live progress; nothing for an index past the
    /// active list or a quest without template.
    void ShowQuestInfo(int activeIndex, int entry);

    /// Switches the quest log between the active and the resolved quests and
    /// shows the selected quest of the view switched to.
    void ToggleQuestView();
    /// Shows the active quest of that id: the HUD's quest notice, the title
    /// (in the active view) and its page in the quest text window.
    void ShowActiveQuestInfo(std::int32_t id);
    /// Shows the finished or failed quest of that id: the title (in the
    /// resolved view) and its page in "QuestMultilineEditHidden".
    void ShowResolvedQuestInfo(std::int32_t id);
    /// The player selected a line of the resolved list: it takes the selected
    /// look, the previous one its plain look, and its quest is shown.
    void OnResolvedQuestSelected();
    /// Selects and shows the resolved list's first line, if any.
    void SelectFirstResolvedQuest();
    /// Gives a quest-log line its look: codes 0 .. 4 choose the selection
    /// image, 100 more dims the text; a null line is ignored.
    void ColourQuestLine(TorvaneApi::IGUIListboxItem* line, bool selected, int code);
    /// The active quest's difficulty against the player's level, 0 (trivial)
    /// .. 4 (insane); 2 without a player unit, an active quest of that id, its
    /// template or a "Suggested_level".
    int GetQuestLevelColour(std::int32_t id) const;
    /// The scene's "Location" actor whose "Name" is `name`; null when none.
    TorvaneApi::IActor* FindLocationActor(const std::string& name);
    /// Shows the quest reward window with the notice; the game pauses while it
    /// shows, and the mouse cursor comes up for its button.
    void ShowQuestRewardWindow(SQuestRewardNotice notice);
    /// The notice joins the game's queue of quest rewards; when the reward
    /// window is not on screen, the oldest waiting notice shows at once.
    void QueueQuestReward(SQuestRewardNotice notice);
    /// Takes the oldest notice out of the game's queue and shows it in the
    /// reward window; false when none waits.
    bool ShowNextQuestReward();

private:
    using QuestList = std::vector<CQuest*>;
    using ConditionList = std::vector<CCondition*>;

    /// The list of that state number; null for another number.
    QuestList* List(int list);
    const QuestList* List(int list) const;
    /// Empties the three condition lists, then clears lists 4, 5, 0, 1, 2, 3.
    void ClearAllLists();
    /// Builds the scene's waiting and board quests from the templates.
    void CreateSceneQuests();
    /// Resets the quest log's second view and titles its state window.
    void ResetQuestLogViews();
    /// Advances the tick ramp; true on the update after a completed run.
    bool AdvanceTick(std::int32_t elapsedMilliseconds);
    /// The waiting quests' pass: activated quests go to the active list.
    void UpdateWaitingQuests(std::int32_t elapsedMilliseconds, bool tick);
    /// The active quests' pass: finished and failed ones leave; true when a save is asked for.
    bool UpdateActiveQuests(std::int32_t elapsedMilliseconds, bool tick);
    /// A fresh waiting quest of the template (a repeat or a restart).
    void RequeueQuest(CRPGQuestsTemplate* questTemplate);
    /// A change of a quest's location, scene or help text.
    void ChangeQuestText(const CGameEvent& event);
    /// The marked location is taken off the maps and a new one marked for the quest.
    void MarkQuestLocation(CQuest& quest);
    /// The marked location, if any, is taken off the maps and forgotten.
    void UnmarkQuestLocation();

    /// The line of the active-quest list with that id; null when none.
    TorvaneApi::IGUIListboxItem* FindQuestLine(std::int32_t id) const;
    /// The first line whose active quest has "Autoselect", else the first line; null for an empty list.
    TorvaneApi::IGUIListboxItem* AutoselectLine() const;
    /// The common steps of both selections, for the line.
    void SelectLine(TorvaneApi::IGUIListboxItem* line, bool setListSelection);
    /// The HUD's quest notice empties, unless the survival mode keeps its own.
    void ClearQuestNotice();

    // --- the save record (QuestSave.cpp) -----------------------------------------------------

    /// A quest as a save lists it, with the tracked flag written for it.
    struct SListedQuest
    {
        CQuest* quest = nullptr;   ///< not owned
        bool tracked = false;      ///< the tracked flag the save writes for it
    };
    /// The quests of each list as a save writes them.
    using SavedLists = std::vector<SListedQuest>[kListCount];

    /// Moves, in `saved` only, each finished quest an active quest names as
    /// "Related_hidden_quest" or "Related_hidden_quest_second" to the active
    /// list, as filing it there would: a save writes those quests as active,
    /// while the live ones stay finished and pay nothing a second time.
    void RestoreRelatedHiddenQuests(SavedLists& saved) const;
    /// The record of the current lists, selection and dialog memory.
    void BuildSavedRecord(SSavedRecord& record) const;
    /// Reads a record whole; false, the record unusable, when it is cut
    /// short, holds an impossible count or names an active quest the scene lacks.
    bool ReadSavedRecord(SSavedRecord& record);
    /// Moves the quests to a read record's lists and restores the rest of it.
    void ApplySavedRecord(const SSavedRecord& record);
    /// Writes the read record's random quest templates again and files a
    /// fresh random quest of each as waiting, in place of any quest of its name.
    void RebuildRandomQuests(const SSavedRecord& record);

    ConditionList activators;        ///< the activators of made and waiting quests (not owned)
    ConditionList finishConditions;  ///< the finish conditions of active quests (not owned)
    ConditionList failConditions;    ///< the fail conditions of active quests (not owned)
    QuestList lists[kListCount];     ///< the quests of each state number (owned)
    bool initialised = false;        ///< InitQuestManager has run
    std::int32_t nextQuestId = 0;    ///< the id CreateQuest gives next
    bool ignoreNextTrackToggle = false; ///< the next track-button change came from a selection
    bool questView = true;           ///< the quest log shows the active quests
    Core::CWatchedPointer<TorvaneApi::IGUIListboxItem> selectedLine; ///< the selected active-quest line
    CEaseRamp tickRamp;              ///< completes every two seconds; drives the NPC markers
    Core::CWatchedPointer<TorvaneApi::IGUIListbox> questList;     ///< "QuestList"
    Core::CWatchedPointer<TorvaneApi::IGUIWindow> questText;      ///< "QuestMultilineEdit"
    Core::CWatchedPointer<TorvaneApi::IGUICheckbox> trackButton;  ///< "TrackQuestBtn"
    Core::CWatchedPointer<TorvaneApi::IGUIWindow> abortButton;    ///< "QuestsAbort"
    Core::CWatchedPointer<TorvaneApi::IActor> markedLocation;     ///< the maps' quest target
    CQuest* markedQuest = nullptr;   ///< the quest whose location is marked
    int boardSizeAtSceneStart = 0;   ///< board candidates made by InitQuestManager
    CPlayedDialog* awaitedDialog = nullptr; ///< the played dialog the quests wait for (not owned)
    std::int32_t selectedQuestId = -1; ///< the id of the selected line's quest

    // --- random quests --------------------------------------------------------------------------

    /// Numbers the random quest templates; never reset, so no two random quests share a template.
    int randomQuestCounter = 0;

    // --- the quest log's texts and window -------------------------------------------------------

    /// The active view's page of the quest: objective, fail conditions, rewards, difficulty, description.
    std::string ActiveQuestPageText(const CQuest& quest) const;
    /// The resolved view's page of the quest: objective, fail conditions, rewards, description.
    std::string ResolvedQuestPageText(const CQuest& quest) const;
    /// "Rewards:" with the reward lines and the template's "Rewards_global"; empty when there are none.
    std::string RewardsBlock(CRPGQuestsTemplate& questTemplate) const;
    /// The difficulty word of the quest's level colour.
    std::string DifficultyText(const CQuest& quest) const;
    /// The resolved line takes the selected look of its quest's outcome and its quest is shown.
    void MarkResolvedLine(TorvaneApi::IGUIListboxItem* line);

    Core::CWatchedPointer<TorvaneApi::IGUIListboxItem> markedResolvedLine; ///< the resolved line coloured as selected
    int resolvedLineColour = 0;      ///< the colour code the marked resolved line was selected with
};

/// How the game's parts reach the one quest manager.
class IQuestManagerAccess
{
public:
    virtual ~IQuestManagerAccess() = default;
    /// The game's quest manager; null while the game builds or destroys it.
    virtual CQuestManager* GetQuestManager() = 0;
};

template <>
IQuestManagerAccess& CFaceLookup<IQuestManagerAccess>::Own();

/// The quest manager to use now, or null.
inline CQuestManager* QuestManager() { return CFaceLookup<IQuestManagerAccess>::Get().GetQuestManager(); }

}

#endif
