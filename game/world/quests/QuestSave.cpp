// The quest manager's save record: every quest of the six lists by name,
// the list it is in and what the running game changed of it (tracked flag,
// NPC markers, location, scene, help text, kills counted), the selected
// quest, and the dialog window's memory. A load finds by name the quests
// the scene load built from the templates and moves them. Older records
// hold fewer fields; each field below names the record version that
// brought it in.
//
// A random quest's template is written at run time and is no scene's: no
// scene load builds its quest again. So from 0.8 the record starts with the
// random quest counter and what makes each random quest again (its
// template's finish conditions, description, alias and rewards, and the
// location that asked for it), and a load rebuilds those quests before it moves any
// quest. A 0.7 record holding an active random quest names a quest the
// scene lacks and is refused as it always was.
//
// A load reads the whole record before it changes anything, so a record
// that ends early, holds a count no file of its size can hold, names an
// active quest the scene does not have, or names as a random quest one no
// random template of the game was called leaves the game as it was.

#include "game/world/quests/QuestManager.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/world/views/DialogView.h"
#include "game/world/quests/Condition.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestManagerWorld.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/data/RPGQuestsTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RpgGameSettings.h"
#include "game/base/save/FieldWalk.h"
#include "game/world/units/Location.h"

#include <Core/Log.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/HeldContext.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Ashgrave
{

/// One quest of the record.
struct CQuestManager::SSavedQuest
{
    std::string name;             ///< the template's "Name"
    int list = RPG_QUEST_STATE_WAITING;   ///< the list it goes to (a waiting board quest: the board)
    bool tracked = false;         ///< from 0.2
    int npcStart = 0;             ///< from 0.5
    int npcEnd = 0;               ///< from 0.5
    std::string location;         ///< from 0.6
    std::string scene;            ///< from 0.6
    std::string help;             ///< from 0.5, active quests only
    std::vector<int> killCounts;  ///< from 0.4, active quests only: one per kill condition
};

/// What makes a random quest again, from 0.8.
struct CQuestManager::SSavedRandomQuest
{
    /// One reward of its template.
    struct SReward
    {
        int kind = 0;       ///< "Reward_type"
        std::string id;     ///< "Reward_id"
        int amount = 0;     ///< "Reward_ammount"
    };

    std::string name;                           ///< its template's "Name", "RandomQuest<n>"
    std::string location;                       ///< the name of the location that asked for it; empty for none
    std::vector<std::string> finishConditions;  ///< its template's finish-condition texts
    std::string description;                    ///< its template's "Description"
    std::string alias;                          ///< its template's "Alias"
    std::vector<SReward> rewards;               ///< its template's rewards, in order
};

/// The whole record.
struct CQuestManager::SSavedRecord
{
    float version = kSaveVersion;
    int randomQuestCounter = 0;                     ///< from 0.8
    std::vector<SSavedRandomQuest> randomQuests;    ///< from 0.8: each random quest of lists 0 .. 5
    std::vector<SSavedQuest> quests;                ///< lists 0 .. 5, each in its order
    int selectedQuestId = -1;                       ///< from 0.5
    std::vector<DialogLinePair> options;            ///< the dialog window's closed lines
    std::vector<DialogLinePair> removedOptions;     ///< its closed flagged lines
    std::vector<DialogLineState> lineSwitches;      ///< its line states
    std::vector<std::string> shownDialogs;          ///< from 0.3: its seen dialogs
    std::vector<int> usedIds;                       ///< from 0.7: its chosen lines
};

// Named, not anonymous: the build compiles several sources as one.
namespace QuestRecord
{

using CHeldGUI = TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface>;

/// The fewest bytes an entry of each list takes, for the bound on its count.
constexpr std::size_t kDialogPairBytes = 4 + CSerializableInterface::kText128;
constexpr std::size_t kLineSwitchBytes = 4 + 1;
constexpr std::size_t kShownDialogBytes = CSerializableInterface::kText128;
constexpr std::size_t kUsedIdBytes = 4;
/// A random quest: its name, then five counts or lengths.
constexpr std::size_t kRandomQuestBytes = CSerializableInterface::kText128 + 5 * 4;
/// A finish-condition text: its length.
constexpr std::size_t kConditionTextBytes = 4;
/// A reward: its kind, its id's length and its amount.
constexpr std::size_t kRewardBytes = 3 * 4;

/// The name prefix of every random quest template.
const std::string kRandomQuestPrefix = "RandomQuest";

/// Whether the name is one the random quests gave a template before the
/// counter reached `counter`: the prefix and a number below it, written as
/// the counter writes it. A record naming another template would have a
/// load write over a designer's quest.
bool IsRandomQuestName(const std::string& name, int counter)
{
    if (name.compare(0, kRandomQuestPrefix.size(), kRandomQuestPrefix) != 0)
        return false;
    const std::string number = name.substr(kRandomQuestPrefix.size());
    // Nine digits at most: the number then fits an int.
    if (number.empty() || number.size() > 9 ||
        number.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int value = std::stoi(number);
    return value < counter && std::to_string(value) == number;
}

/// The bytes every quest entry of a record of that version takes at least.
std::size_t QuestEntryBytes(float version)
{
    std::size_t bytes = CSerializableInterface::kText128 + 4;
    if (version >= 0.2f)
        bytes += 1;
    if (version >= 0.5f)
        bytes += 8;
    if (version >= 0.6f)
        bytes += 2 * CSerializableInterface::kText128;
    return bytes;
}

/// The finish-condition kinds whose kill counts a save keeps.
bool IsKillKind(std::int32_t kind)
{
    switch (kind)
    {
    case CONDITION_KILL_ENEMIES_TYPE:
    case CONDITION_KILL_ENEMIES_NAME:
    case CONDITION_KILL_ELITE_TYPE:
    case CONDITION_KILL_ELITE_NAME:
    case CONDITION_KILL_ENEMIES_WEAPON:
    case CONDITION_KILL_ENEMIES_ALL_NAME:
        return true;
    default:
        return false;
    }
}

/// The quest's kill conditions, in the order of its finish conditions.
std::vector<CCondition*> KillConditions(const CQuest& quest)
{
    std::vector<CCondition*> kills;
    for (unsigned int index = 0; index < quest.GetFinishConditionCount(); ++index)
        if (CCondition* condition = quest.GetFinishCondition(index))
            if (IsKillKind(condition->Kind))
                kills.push_back(condition);
    return kills;
}

/// The fields of the record in turn; the first that fails stops the rest.
class CWalk : public CCheckedFieldWalk
{
public:
    using CCheckedFieldWalk::CCheckedFieldWalk;

    /// A text in a 1024-byte field; at most 1023 characters are written.
    void Text1024(std::string& text, bool load)
    {
        if (!ok)
            return;
        if (!load)
        {
            ok = stream.WriteText1024(text.c_str());
            return;
        }
        char buffer[CSerializableInterface::kText1024];
        ok = stream.ReadText1024(buffer);
        if (ok)
            text = buffer;
    }
    /// The fields walked next, for the log of a record that ends or is
    /// refused there; once a field failed, the name of its place stays.
    void At(std::string fields)
    {
        if (ok)
            at = std::move(fields);
    }
    /// Refuses the record for a reason that names the field itself.
    void RefuseNamed(const std::string& why)
    {
        Refuse(why);
        named = true;
    }
    /// Why the record was not read, with the place of the field that stopped it.
    std::string Why() const
    {
        if (refusal.empty())
            return "ends in " + at;
        return named ? refusal : refusal + ", in " + at;
    }

    std::string at;       ///< where the walk is: the fields it walks now
    bool named = false;   ///< the refusal names its field
    /// A counted list, each entry walked by `entry`.
    template <class Entry, class Walk>
    void List(std::vector<Entry>& entries, std::size_t entryBytes, const char* what, bool load, Walk entry)
    {
        int count = static_cast<int>(entries.size());
        Count(count, entryBytes, what, load);
        if (!ok)
            return;
        if (load)
            entries.assign(static_cast<std::size_t>(count), Entry());
        for (Entry& each : entries)
            entry(each);
    }
};

/// The number of kill conditions a quest made from the finish-condition
/// texts would have: the factory builds them, on a quest of no manager's.
int KillConditionCount(const std::vector<std::string>& finishConditions)
{
    CQuest built;
    for (const std::string& text : finishConditions)
        built.CreateFinishCondition(text);
    return static_cast<int>(KillConditions(built).size());
}

/// The number of kill counts an active entry of that name holds; -1 when
/// the scene has no quest of the name.
using KillCountsOf = std::function<int(const std::string& name)>;

void WalkQuest(CWalk& walk, CQuestManager::SSavedQuest& quest, float version, bool load,
               const KillCountsOf& killCountsOf)
{
    walk.At("the name of a quest");
    walk.Text128(quest.name, load);
    walk.At("the quest ' " + quest.name + " '");
    walk.Int(quest.list, load);
    if (version >= 0.2f)
        walk.Bool(quest.tracked, load);
    if (version >= 0.5f)
    {
        walk.Int(quest.npcStart, load);
        walk.Int(quest.npcEnd, load);
    }
    if (version >= 0.6f)
    {
        walk.Text128(quest.location, load);
        walk.Text128(quest.scene, load);
    }
    if (!walk.ok)
        return;
    // A list that is none of the six links the entry nowhere: a damaged
    // record, not a quest to move. (A quest the scene lacks is skipped, with
    // a line, unless it is active: then its counts cannot be found.)
    if (load && (quest.list < 0 || quest.list >= CQuestManager::kListCount))
        return walk.Refuse("puts the quest ' " + quest.name + " ' in the list " + std::to_string(quest.list) +
                           ", which is none of the " + std::to_string(CQuestManager::kListCount));
    if (quest.list != RPG_QUEST_STATE_ACTIVE)
        return;
    if (version >= 0.5f)
        walk.Text1024(quest.help, load);
    if (version < 0.4f || !walk.ok)
        return;
    if (load)
    {
        // How many counts follow is the scene's quest's to say: without it
        // the rest of the record cannot be found.
        const int kills = killCountsOf(quest.name);
        if (kills < 0)
            return walk.RefuseNamed("names the active quest ' " + quest.name + " ' the scene does not have");
        quest.killCounts.assign(static_cast<std::size_t>(kills), 0);
    }
    for (int& count : quest.killCounts)
        walk.Int(count, load);
}

void WalkRandomQuest(CWalk& walk, CQuestManager::SSavedRandomQuest& quest, int counter, bool load)
{
    walk.At("the name of a random quest");
    walk.Text128(quest.name, load);
    if (load && walk.ok && !IsRandomQuestName(quest.name, counter))
        return walk.RefuseNamed("holds the random quest ' " + quest.name + " ', a name no random quest template had");
    const std::string of = " of the random quest ' " + quest.name + " '";
    walk.At("the location" + of);
    walk.CountedText(quest.location, load, true);
    walk.At("the finish conditions" + of);
    walk.List(quest.finishConditions, kConditionTextBytes, "finish conditions", load,
              [&](std::string& text) { walk.CountedText(text, load, true); });
    walk.At("the description" + of);
    walk.CountedText(quest.description, load, true);
    walk.At("the alias" + of);
    walk.CountedText(quest.alias, load, true);
    walk.At("the rewards" + of);
    walk.List(quest.rewards, kRewardBytes, "rewards", load, [&](CQuestManager::SSavedRandomQuest::SReward& reward) {
        walk.Int(reward.kind, load);
        walk.CountedText(reward.id, load, true);
        walk.Int(reward.amount, load);
    });
}

void WalkDialogPair(CWalk& walk, DialogLinePair& pair, bool load)
{
    walk.Int(pair.LineId, load);
    walk.Text128(pair.PartnerName, load);
}

/// The record's fields in file order, in either direction.
void WalkRecord(CWalk& walk, CQuestManager::SSavedRecord& record, bool load, const KillCountsOf& killCountsOf)
{
    walk.At("the version");
    walk.Float(record.version, load, "version");
    // A version above the one written is no record of this game: its
    // fields cannot be found.
    if (load && walk.ok && record.version > CQuestManager::kSaveVersion)
        walk.Refuse("holds the version " + Core::ValueGuard::NumberText(record.version) + ", above the newest, " +
                    Core::ValueGuard::NumberText(CQuestManager::kSaveVersion));
    if (!walk.ok)
        return;
    const float version = record.version;
    if (version >= 0.8f)
    {
        walk.At("the random quest counter");
        walk.Int(record.randomQuestCounter, load);
        walk.At("the random quests");
        walk.List(record.randomQuests, kRandomQuestBytes, "random quests", load,
                  [&](CQuestManager::SSavedRandomQuest& quest) {
                      WalkRandomQuest(walk, quest, record.randomQuestCounter, load);
                  });
    }
    walk.At("the quests");
    walk.List(record.quests, QuestEntryBytes(version), "quests", load,
              [&](CQuestManager::SSavedQuest& quest) { WalkQuest(walk, quest, version, load, killCountsOf); });
    walk.At("the selected quest");
    if (version >= 0.5f)
        walk.Int(record.selectedQuestId, load);
    const auto pair = [&](DialogLinePair& each) { WalkDialogPair(walk, each, load); };
    walk.At("the dialog options");
    walk.List(record.options, kDialogPairBytes, "dialog options", load, pair);
    walk.At("the removed dialog options");
    walk.List(record.removedOptions, kDialogPairBytes, "removed dialog options", load, pair);
    walk.At("the dialog line switches");
    walk.List(record.lineSwitches, kLineSwitchBytes, "dialog line switches", load, [&](DialogLineState& each) {
        walk.Int(each.LineId, load);
        walk.Bool(each.Visible, load);
    });
    walk.At("the shown dialogs");
    if (version >= 0.3f)
        walk.List(record.shownDialogs, kShownDialogBytes, "shown dialogs", load,
                  [&](std::string& name) { walk.Text128(name, load); });
    walk.At("the used dialog ids");
    if (version >= 0.7f)
        walk.List(record.usedIds, kUsedIdBytes, "used dialog ids", load, [&](int& id) { walk.Int(id, load); });
}

int TemplateInt(const CQuest& quest, const char* name)
{
    return quest.Template != nullptr ? quest.Template->GetPropertyValueAsInt(name) : 0;
}

std::string TemplateText(const CQuest& quest, const char* name)
{
    return quest.Template != nullptr ? quest.Template->GetPropertyValue(name) : std::string();
}

/// What makes the random quest again.
CQuestManager::SSavedRandomQuest SavedRandomQuest(const CQuest& quest)
{
    CQuestManager::SSavedRandomQuest saved;
    CRPGQuestsTemplate& made = *quest.Template;
    saved.name = quest.GetName();
    if (CLocation* location = quest.RandomQuestLocation.Get())
        saved.location = location->GetName();
    for (int index = 0; index < made.GetFinishConditionsCount(); ++index)
        saved.finishConditions.push_back(made.GetFinishCondition(static_cast<unsigned int>(index)));
    saved.description = made.GetPropertyValue("Description");
    saved.alias = made.GetPropertyValue("Alias");
    for (int index = 0; index < made.GetRewardsCount(); ++index)
    {
        const auto entry = static_cast<unsigned int>(index);
        saved.rewards.push_back({made.GetRewardType(entry), made.GetRewardId(entry), made.GetRewardAmount(entry)});
    }
    return saved;
}

/// The random quest's template takes the saved finish conditions, description and rewards.
void WriteRandomTemplate(CRPGQuestsTemplate& made, const CQuestManager::SSavedRandomQuest& saved)
{
    made.ClearFinishConditions();
    for (const std::string& text : saved.finishConditions)
        made.AddFinishCondition(text);
    made.SetPropertyValue("Description", saved.description);
    made.SetPropertyValue("Alias", saved.alias);
    made.ClearRewards();
    for (const CQuestManager::SSavedRandomQuest::SReward& reward : saved.rewards)
        made.AddReward(reward.kind, reward.id, reward.amount);
}

}

bool CQuestManager::Serialize(bool load)
{
    QuestRecord::CWalk walk(*this);
    SSavedRecord record;
    if (!load)
    {
        BuildSavedRecord(record);
        QuestRecord::WalkRecord(walk, record, false, nullptr);
        return walk.ok;
    }
    if (!ReadSavedRecord(record))
        return false;
    ApplySavedRecord(record);
    return true;
}

// --- saving ------------------------------------------------------------------------------------

void CQuestManager::RestoreRelatedHiddenQuests(SavedLists& saved) const
{
    std::vector<SListedQuest>& active = saved[RPG_QUEST_STATE_ACTIVE];
    std::vector<SListedQuest>& finished = saved[RPG_QUEST_STATE_FINISHED];
    // Only the quests active at the start name others: a quest moved here does not.
    const std::size_t count = active.size();
    for (std::size_t index = 0; index < count; ++index)
    {
        const CQuest& naming = *active[index].quest;
        for (const char* property : {"Related_hidden_quest", "Related_hidden_quest_second"})
        {
            const std::string name = QuestRecord::TemplateText(naming, property);
            if (name.empty())
                continue;
            const auto hidden = std::find_if(finished.begin(), finished.end(), [&name](const SListedQuest& listed) {
                return listed.quest->GetName() == name;
            });
            if (hidden == finished.end())
                continue;
            CQuest* quest = hidden->quest;
            const bool listed = std::any_of(active.begin(), active.end(),
                                            [quest](const SListedQuest& each) { return each.quest->Id == quest->Id; });
            if (listed)
                continue;
            // Filed as active, a quest takes the tracked flag its template gives.
            active.push_back({quest, QuestRecord::TemplateInt(*quest, "QuickInfo") != 0});
            finished.erase(hidden);
        }
    }
}

void CQuestManager::BuildSavedRecord(SSavedRecord& record) const
{
    record.randomQuestCounter = randomQuestCounter;
    for (int list = 0; list < kListCount; ++list)
        for (const CQuest* quest : lists[list])
        {
            if (quest == nullptr || !quest->IsRandom || quest->Template == nullptr)
                continue;
            const std::string name = quest->GetName();
            const bool kept = std::any_of(record.randomQuests.begin(), record.randomQuests.end(),
                                          [&name](const SSavedRandomQuest& each) { return each.name == name; });
            if (!kept)
                record.randomQuests.push_back(QuestRecord::SavedRandomQuest(*quest));
        }

    SavedLists saved;
    for (int list = 0; list < kListCount; ++list)
        for (CQuest* quest : lists[list])
            if (quest != nullptr)
                saved[list].push_back({quest, quest->Tracked});
    RestoreRelatedHiddenQuests(saved);

    for (int list = 0; list < kListCount; ++list)
        for (const SListedQuest& listed : saved[list])
        {
            const CQuest& quest = *listed.quest;
            SSavedQuest entry;
            entry.name = quest.GetName();
            // A board quest the player took waits for its activators; it comes back on the board.
            entry.list = list == RPG_QUEST_STATE_WAITING && QuestRecord::TemplateInt(quest, "Board") != 0
                             ? static_cast<int>(RPG_QUEST_STATE_BOARD_READY)
                             : list;
            entry.tracked = listed.tracked;
            entry.npcStart = quest.RelatedNpcStartActive;
            entry.npcEnd = quest.RelatedNpcEndActive;
            entry.location = quest.Location;
            entry.scene = quest.Scene;
            if (entry.list == RPG_QUEST_STATE_ACTIVE)
            {
                entry.help = quest.HelpText;
                for (const CCondition* kill : QuestRecord::KillConditions(quest))
                    entry.killCounts.push_back(kill->CurrentCount);
            }
            record.quests.push_back(std::move(entry));
        }

    record.selectedQuestId = selectedQuestId;
    const IDialogView& dialog = DialogView();
    record.options = dialog.GetClosedLines();
    record.removedOptions = dialog.GetClosedFlaggedLines();
    record.lineSwitches = dialog.GetLineStates();
    record.shownDialogs = dialog.GetSeenDialogs();
    record.usedIds.assign(dialog.GetChosenLines().begin(), dialog.GetChosenLines().end());
}

// --- loading -----------------------------------------------------------------------------------

bool CQuestManager::ReadSavedRecord(SSavedRecord& record)
{
    QuestRecord::CWalk walk(*this);
    // Every quest of one name comes from the same template, so any of them
    // tells the count; a random quest's template is the one the record
    // holds, which the load writes again.
    const QuestRecord::KillCountsOf killCountsOf = [this, &record](const std::string& name) {
        for (const SSavedRandomQuest& random : record.randomQuests)
            if (random.name == name)
                return QuestRecord::KillConditionCount(random.finishConditions);
        for (int list = 0; list < kListCount; ++list)
            if (const CQuest* quest = FindQuest(name, list))
                return static_cast<int>(QuestRecord::KillConditions(*quest).size());
        return -1;
    };
    QuestRecord::WalkRecord(walk, record, true, killCountsOf);
    if (walk.ok)
        return true;
    // A record that ends early is the save manager's to tell too; either way the place is named.
    if (Core::ILog* log = GameLog())
        log->Write("Ashgrave - the quest save record " + walk.Why() + "; the quests keep their state\n",
                   Core::LMT_WARNING);
    return false;
}

void CQuestManager::ApplySavedRecord(const SSavedRecord& record)
{
    IQuestManagerWorld& world = QuestManagerWorld();
    const float version = record.version;
    awaitedDialog = nullptr;
    selectedQuestId = -1;
    world.PostQuestNotice(std::string());
    world.StopHealAndDrinkPulses();

    QuestRecord::CHeldGUI held(EngineApis().GetGUI());
    RebuildRandomQuests(record);
    for (const SSavedQuest& saved : record.quests)
    {
        const CQuest* wasActive = FindQuest(saved.name, RPG_QUEST_STATE_ACTIVE);
        const std::int32_t activeId = wasActive != nullptr ? wasActive->Id : -1;
        MoveQuestToState(saved.name, saved.list, saved.tracked);
        // A quest that leaves the active list takes its quest log line with it.
        if (wasActive != nullptr && FindQuestById(activeId, RPG_QUEST_STATE_ACTIVE) == nullptr)
            RemoveQuestLine(activeId);

        CQuest* named = nullptr;
        for (int list = 0; list < kListCount && named == nullptr; ++list)
            named = FindQuest(saved.name, list);
        if (named == nullptr)
            if (Core::ILog* log = GameLog())
                log->Write("Ashgrave - the quest save record names the quest ' " + saved.name +
                               " ' the scene does not have; its entry is skipped\n",
                           Core::LMT_WARNING);
        if (named != nullptr && version >= 0.5f)
        {
            named->RelatedNpcStartActive = saved.npcStart;
            named->RelatedNpcEndActive = saved.npcEnd;
        }
        if (named != nullptr && version >= 0.6f)
        {
            named->Location = saved.location;
            named->Scene = saved.scene;
        }
        if (saved.list != RPG_QUEST_STATE_ACTIVE)
            continue;
        CQuest* active = FindQuest(saved.name, RPG_QUEST_STATE_ACTIVE);
        if (active == nullptr)
            continue;
        if (version >= 0.5f)
            active->HelpText = saved.help;
        const std::vector<CCondition*> kills = QuestRecord::KillConditions(*active);
        for (std::size_t index = 0; index < kills.size() && index < saved.killCounts.size(); ++index)
            kills[index]->CurrentCount = saved.killCounts[index];
    }

    if (!questView)
        ToggleQuestView();
    // An older record names no selected quest: the autoselect line takes the
    // selection, so the track button shows a loaded quest's flag either way.
    selectedQuestId = record.selectedQuestId;
    SelectQuestLine(std::string(), FindQuestLine(selectedQuestId));

    RpgGame().GetTemplates().GetGameSettings().LoadTextDialogs();
    IDialogView& dialog = DialogView();
    dialog.Clear();
    for (const DialogLinePair& option : record.options)
        dialog.CloseLine(option);
    for (const DialogLinePair& removed : record.removedOptions)
        dialog.AddClosedFlaggedLine(removed);
    for (const DialogLineState& lineSwitch : record.lineSwitches)
        dialog.SetLineState(lineSwitch.LineId, lineSwitch.Visible);
    dialog.AppendSeenDialogs(record.shownDialogs);
    for (int id : record.usedIds)
        dialog.MarkLineChosen(id);

    RefreshTrackedQuests();
}

void CQuestManager::RebuildRandomQuests(const SSavedRecord& record)
{
    // The next random quest takes a name none of the loaded ones has.
    randomQuestCounter = std::max(randomQuestCounter, record.randomQuestCounter);
    IQuestManagerWorld& world = QuestManagerWorld();
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    for (const SSavedRandomQuest& saved : record.randomQuests)
    {
        // A quest of the name made before the load (by a location as the
        // scene was populated, or by the game the load replaces) is not the saved one.
        for (int list = 0; list < kListCount; ++list)
            while (CQuest* stale = FindQuest(saved.name, list))
            {
                if (list == RPG_QUEST_STATE_ACTIVE)
                    RemoveQuestLine(stale->Id);
                if (CLocation* asked = stale->IsRandom ? stale->RandomQuestLocation.Get() : nullptr)
                    asked->ForgetGeneratedQuest();
                RemoveQuest(stale->Id, list, true);
            }

        CRPGQuestsTemplate* made = templates.GetOrCreateQuestsTemplate(saved.name);
        if (made == nullptr)
            continue;
        QuestRecord::WriteRandomTemplate(*made, saved);
        CQuest* quest = CreateQuest(made);
        quest->IsRandom = true;
        auto* location =
            saved.location.empty() ? nullptr : dynamic_cast<CLocation*>(world.FindLocationActor(saved.location));
        quest->RandomQuestLocation = location;
        if (location != nullptr)
            location->MarkQuestGenerated();
        if (!AddQuest(quest, RPG_QUEST_STATE_WAITING))
            delete quest;
    }
}

}
