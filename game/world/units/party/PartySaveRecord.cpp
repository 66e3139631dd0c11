/*
 * Saves and loads the party: the leader, the shared progress, the HUD's messages, window places
 * and the teammates. Writing gathers the subject into an SPartySaveState and walks it to the
 * stream; reading gathers the present state too, walks the file over a copy of it, and applies the
 * result to the subject only once the whole record has been read. WalkRecord serves both
 * directions, so its order is the file layout, and the version at the head of the record decides
 * which fields an older file holds. Apply checks the version again before it sets fields that
 * older records lack.
 */
#include "game/world/units/party/PartySaveRecord.h"

#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/world/views/CharacterView.h"
#include "game/rules/rpg/Achievements.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/base/save/FieldWalk.h"
#include "game/base/save/SerializableInterface.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/Lantern.h"

#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <Core/Log.h>
#include <Core/ValueGuard.h>

#include <cmath>
#include <string>

namespace Ashgrave
{

// A window's index here is its place in the file's list of positions. Reordering the names would
// give the windows of existing saves each other's places, and the number of names must match the
// position arrays.
const std::array<const char*, 12> CPartySaveRecord::kWindowNames = {
    "InventoryWindow",        "CharacterWindow",           "QuestsWindow",
    "JournalWindow",          "AchievementsWindow",        "CharacterWindowInfo",
    "CharacterWindowInfoSkills", "CharacterWindowInfoDoctrine", "DoctrinesLvlUp",
    "DoctrinesMisc",          "DoctrinesSkill",            "DoctrinesSupport"};

// --- the seams' stand-ins ---------------------------------------------------------

SSavedItem ISavedCharacter::SaveItem(int)
{
    // A subject that does not supply one of these parts reports it through NoteAbsent and goes on
    // with a neutral value, so a record can still be gathered or applied without it.
    CBaseUnit::NoteAbsent("the unit's inventory");
    return SSavedItem();
}
void ISavedCharacter::LoadItem(int, const SSavedItem&) { CBaseUnit::NoteAbsent("the unit's inventory"); }
void ISavedCharacter::ClearItem(int) { CBaseUnit::NoteAbsent("the unit's inventory"); }
int ISavedCharacter::GetActiveWeaponSlot()
{
    CBaseUnit::NoteAbsent("the unit's weapon slots");
    return 1;
}
void ISavedCharacter::SelectWeaponSlot(int) { CBaseUnit::NoteAbsent("the unit's weapon slots"); }
bool ISavedCharacter::GetAutoEquip()
{
    CBaseUnit::NoteAbsent("the unit's inventory");
    return false;
}
void ISavedCharacter::SetAutoEquip(bool) { CBaseUnit::NoteAbsent("the unit's inventory"); }

std::string IPartyMemberSaveSubject::GetDialogText() { return "None"; }
void IPartyMemberSaveSubject::SetDialogText(const std::string&) { CBaseUnit::NoteAbsent("the teammate's dialog"); }

SSavedCondition IPartySaveSubject::GetCondition()
{
    CBaseUnit::NoteAbsent("the unit's condition");
    return SSavedCondition();
}
void IPartySaveSubject::SetCondition(const SSavedCondition&) { CBaseUnit::NoteAbsent("the unit's condition"); }
// The doctrine filter belongs to the character view and not to the unit, so this default does real
// work instead of noting an absence.
int IPartySaveSubject::GetDoctrineFilter() { return CharacterView().GetDoctrineFilter(); }
void IPartySaveSubject::SetDoctrineFilter(int filter) { CharacterView().SetDoctrineFilter(filter); }
std::vector<SSavedSubtitle> IPartySaveSubject::GetSubtitles()
{
    CBaseUnit::NoteAbsent("the HUD");
    return {};
}
void IPartySaveSubject::AddSubtitle(const SSavedSubtitle&) { CBaseUnit::NoteAbsent("the HUD"); }
std::vector<SSavedHint> IPartySaveSubject::GetHints()
{
    CBaseUnit::NoteAbsent("the HUD");
    return {};
}
void IPartySaveSubject::AddHint(const SSavedHint&, float) { CBaseUnit::NoteAbsent("the HUD"); }
void IPartySaveSubject::ResetHudForLoad() { CBaseUnit::NoteAbsent("the HUD"); }
void IPartySaveSubject::RefreshHudAfterLoad() { CBaseUnit::NoteAbsent("the HUD"); }
std::vector<IPartyMemberSaveSubject*> IPartySaveSubject::GetPartyMembers()
{
    CBaseUnit::NoteAbsent("the party list");
    return {};
}
IPartyMemberSaveSubject* IPartySaveSubject::FindOrSpawnTeammate(const std::string&)
{
    CBaseUnit::NoteAbsent("the scene's teammates");
    return nullptr;
}
// With false, a teammate saved as down comes back down at zero health; ApplyTeammate restores full
// health when this is true.
bool IPartySaveSubject::IsSurvivalGame() { return false; }

namespace
{

/// The smallest entries the counted lists take, for the bound on their counts.
constexpr std::size_t kDoctrineBytes = CSerializableInterface::kText128;
// Speaker and sound take a fixed text each; the two fours are the length of the counted line,
// which may be empty, and the float value.
constexpr std::size_t kSubtitleBytes = 2 * CSerializableInterface::kText128 + 4 + 4;
// One fixed title and the length of a text that may be empty; a hint's value is not in the file.
constexpr std::size_t kHintBytes = CSerializableInterface::kText128 + 4;
// An empty place in the party is stored as its name alone, so the smallest member is one fixed
// text. A larger bound could refuse a valid record with empty places.
constexpr std::size_t kMemberBytes = CSerializableInterface::kText128;
/// The value a subtitle of an old record (which saved none) is shown with.
constexpr float kOldSubtitleValue = 5.0f;
/// The value every loaded hint is shown with.
constexpr float kHintValue = 15.0f;

const CCharacterRecord& Codec()
{
    // Built on first use and shared by every walk and by ApplyTeammate, so blocks and items are
    // read and completed by the same version table.
    static const CCharacterRecord codec(kPartySaveVersions);
    return codec;
}

/// Whether a saved weapon slot names one of the three; another number
/// from a damaged file keeps the slot the unit has.
bool IsWeaponSlot(int slot) { return slot >= 1 && slot <= 3; }

/// The one line a refused load leaves in the game's log.
void NoteRefused(const std::string& why)
{
    // The reason is a verb phrase that continues the sentence, such as "ends early". ReadState
    // calls this before anything reaches the subject, which is what makes the closing words true.
    if (Core::ILog* log = GameLog())
        log->Write("Ashgrave - the party save record " + why + "; the party keeps its state\n", Core::LMT_WARNING);
}

/// The fields of the record in turn; the first that fails stops the rest.
class CRecordWalk : public CCheckedFieldWalk
{
public:
    using CCheckedFieldWalk::CCheckedFieldWalk;

    void Block(SCharacterBlock& block, float version, bool load)
    {
        // Reading needs the version to know which fields are there, and passes this walk along to
        // the codec; writing always uses the current layout and needs neither.
        if (ok)
            ok = load ? Codec().ReadBlock(stream, version, block, this) : Codec().WriteBlock(stream, block);
    }
    void Item(SSavedItem& item, std::size_t index, float version, bool load)
    {
        if (ok)
            ok = load ? Codec().ReadItem(stream, version, item, this, index) : Codec().WriteItem(stream, item);
    }
    /// Every item of the equipment, in its order.
    void Items(std::array<SSavedItem, kSavedItemCount>& items, float version, bool load)
    {
        for (std::size_t index = 0; index < items.size(); ++index)
            Item(items[index], index, version, load);
    }
    void Doctrines(std::vector<std::string>& names, bool load)
    {
        // When writing, this is the number of names; when reading, Count replaces it with the
        // file's number, checked against the smallest size an entry can have.
        int count = static_cast<int>(names.size());
        Count(count, kDoctrineBytes, "doctrines", load);
        if (!ok)
            return;
        // The entries are walked in a separate vector: Text128 needs strings it may change, and a
        // load that fails halfway leaves the caller's names as they were.
        std::vector<std::string> walked = load ? std::vector<std::string>(static_cast<std::size_t>(count)) : names;
        for (std::string& name : walked)
            Text128(name, load);
        if (ok && load)
            names = std::move(walked);
    }
};

/// The fields of the record, in its order, for one walk of writing or
/// reading; the reading gates every field by the version it arrived with.
void WalkRecord(CRecordWalk& walk, SPartySaveState& state, float version, bool load)
{
    // A writer writes everything; version is kVersion then.
    walk.Block(state.character, version, load);
    // Each gate names the first version that holds the field, and the order of the statements is
    // the order in the file. A 1.0 record, for example, has the battery, skips the condition and
    // the camera, has the scene flag, one uncounted subtitle, no hints, the windows, and teammates
    // without dialog text. A new field needs a higher kVersion and its own gate, or older records
    // are read out of step from there on.
    if (version >= 0.3f)
        walk.Float(state.lanternBattery, load, "lanternBattery");
    if (version >= 1.6f)
    {
        walk.Bool(state.condition.infected, load);
        walk.Float(state.condition.infection, load, "condition.infection");
    }
    if (version >= 1.7f)
        walk.Int(state.condition.lastInfectionHour, load);
    // The gates do not rise steadily down the function: this 2.5 field stands before the 2.0 ones
    // because that is its place in the file. Sorting them by version would break the layout.
    if (version >= 2.5f)
        walk.Int(state.condition.treatmentCost, load);
    if (version >= 2.0f)
    {
        walk.Bool(state.condition.tirednessEnabled, load);
        walk.Float(state.condition.tiredness, load, "condition.tiredness");
    }
    if (version >= 1.9f)
    {
        for (std::size_t i = 0; i < state.camera.distances.size(); ++i)
        {
            walk.Entry("camera.distances", i);
            walk.Float(state.camera.distances[i], load, "distance");
        }
        walk.Entry(nullptr);
        walk.Int(state.camera.mode, load);
    }
    if (version >= 0.8f)
        walk.Bool(state.sceneFlag, load);
    // Doctrines and items have no gate here because every accepted version holds them; the items
    // still take the version, since their own fields differ between versions.
    walk.Doctrines(state.equipment.doctrines, load);
    walk.Items(state.equipment.items, version, load);
    // The gate matters for the leader alone. Teammates exist from 0.4 on, so their slot below is
    // read without one.
    if (version >= 0.2f)
        walk.Int(state.equipment.activeWeaponSlot, load);
    walk.Bool(state.equipment.autoEquip, load);
    // Each store is three integers, count, bonus and maximum, with no number of stores in the
    // file; the size of the array is part of the layout.
    for (CUnitAmmunition::SStore& store : state.ammunition)
    {
        walk.Int(store.count, load);
        walk.Int(store.bonus, load);
        walk.Int(store.maximum, load);
    }
    // The meaning of each counter comes from its position in AchievementCounters, which fills and
    // reads this array.
    for (int& counter : state.achievements)
        walk.Int(counter, load);
    if (version >= 0.7f)
        walk.Int(state.doctrineFilter, load);
    if (version >= 0.9f && version < 1.3f)
    {
        // These records held one subtitle, without a count or a value.
        SSavedSubtitle subtitle;
        // The old layout has no value field, so one is supplied before the subtitle joins the
        // list.
        subtitle.value = kOldSubtitleValue;
        walk.Text128(subtitle.speaker, load);
        walk.CountedText(subtitle.line, load);
        walk.Text128(subtitle.sound, load);
        // The single subtitle replaces the list only after its three texts have arrived. It may be
        // blank, and Apply then leaves it out because its speaker is empty.
        if (walk.ok)
            state.subtitles = {subtitle};
    }
    else if (version >= 1.3f)
    {
        int count = static_cast<int>(state.subtitles.size());
        walk.Count(count, kSubtitleBytes, "subtitles", load);
        // The list gets its final size before the loop, so the same loop bound serves writing and
        // reading.
        if (walk.ok && load)
            state.subtitles.assign(static_cast<std::size_t>(count), SSavedSubtitle());
        for (std::size_t i = 0; i < state.subtitles.size(); ++i)
        {
            SSavedSubtitle& subtitle = state.subtitles[i];
            walk.Entry("subtitles", i);
            walk.Text128(subtitle.speaker, load);
            walk.CountedText(subtitle.line, load);
            walk.Text128(subtitle.sound, load);
            walk.Float(subtitle.value, load, "value");
        }
        walk.Entry(nullptr);
    }
    if (version >= 2.1f)
    {
        // Hints carry a title and a text; the value they are shown with is kHintValue, given when
        // they are applied.
        int count = static_cast<int>(state.hints.size());
        walk.Count(count, kHintBytes, "hints", load);
        if (walk.ok && load)
            state.hints.assign(static_cast<std::size_t>(count), SSavedHint());
        for (SSavedHint& hint : state.hints)
        {
            walk.Text128(hint.title, load);
            walk.CountedText(hint.text, load);
        }
    }
    if (version >= 1.0f)
        for (std::array<float, 2>& position : state.windows)
        {
            // A window's place is no state of the game: one that is not a
            // number leaves its window where it is (ApplyWindows), the rest loads.
            walk.UncheckedFloat(position[0], load);
            walk.UncheckedFloat(position[1], load);
        }
    // The party closes the record, so a file older than 0.4 ends here and loads with no teammates.
    // A field added after the party would have to reckon with this return.
    if (version < 0.4f)
        return;
    int count = static_cast<int>(state.party.size());
    walk.Count(count, kMemberBytes, "party members", load);
    if (walk.ok && load)
        state.party.assign(static_cast<std::size_t>(count), SSavedTeammate());
    for (std::size_t i = 0; i < state.party.size(); ++i)
    {
        SSavedTeammate& member = state.party[i];
        walk.Entry("party", i);
        // An empty place is written as "None" and keeps its position: a party of three with an
        // empty second place writes the count 3, a full member, a bare name and another full
        // member.
        std::string name = member.templateName.empty() ? "None" : member.templateName;
        walk.Text128(name, load);
        // Stops before the name is judged, since after a failed read it did not come from the
        // file.
        if (!walk.ok)
            return;
        if (name == "None")
        {
            // The reader's counterpart of the placeholder: the entry goes back to an empty name,
            // which Apply skips, and no further fields follow it in the file.
            member.templateName.clear();
            continue;
        }
        member.templateName = name;
        walk.Bool(member.usesLantern, load);
        walk.Block(member.character, version, load);
        walk.Doctrines(member.equipment.doctrines, load);
        walk.Items(member.equipment.items, version, load);
        walk.Int(member.equipment.activeWeaponSlot, load);
        walk.Bool(member.equipment.autoEquip, load);
        if (version >= 0.5f)
            walk.Bool(member.down, load);
        if (version >= 2.3f)
            walk.Text128(member.dialogText, load);
    }
}

/// The derived values of a record rebuilt from its loaded base values.
void RecomputeDerived(CUnitRpgManager& record)
{
    // Run this after the base values are in place. The stat modifiers come first, then the skills,
    // then the gains of the base levels. Both loops step through the kinds by number, so kinds
    // within each range must stay consecutive.
    for (int kind = RPG_HEALTH; kind <= RPG_ENCUMBRANCE; ++kind)
        record.ApplyStatModifiers(kind);
    for (int kind = RPG_MELEE; kind <= RPG_SURVIVAL; ++kind)
        record.ApplySkillModifiers(kind);
    for (CRPGBaseLevel& base : record.baseLevels)
    {
        base.ApplySecondaryGains();
        base.ApplySkillGains();
    }
}

SSavedEquipment GatherEquipment(ISavedCharacter& character)
{
    // Doctrines are recorded by name only, so the unit keeps its objects and a load builds them
    // anew through AddDoctrine. The items follow the record's index, backpack first and weapon
    // slots from kFirstWeaponSlotItem on.
    SSavedEquipment equipment;
    for (const std::unique_ptr<CDoctrine>& doctrine : character.GetRpgRecord().doctrines)
        equipment.doctrines.push_back(doctrine->name);
    for (int index = 0; index < kSavedItemCount; ++index)
        equipment.items[static_cast<std::size_t>(index)] = character.SaveItem(index);
    equipment.activeWeaponSlot = character.GetActiveWeaponSlot();
    equipment.autoEquip = character.GetAutoEquip();
    return equipment;
}

void ApplyDoctrines(CUnitRpgManager& record, const std::vector<std::string>& names)
{
    // Adds in the saved order and removes nothing; an empty list changes nothing.
    for (const std::string& name : names)
        record.AddDoctrine(name);
}

/// The windows' positions through the GUI; a missing window gives 0, 0.
void GatherWindows(std::array<std::array<float, 2>, 12>& positions)
{
    // Without a GUI the positions stay as the caller passed them in.
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    for (std::size_t i = 0; i < positions.size(); ++i)
    {
        // The try stands inside the loop, so a window that throws costs its own position and the
        // remaining windows are still read.
        try
        {
            if (!gui->IsWindowPresent(CPartySaveRecord::kWindowNames[i]))
                continue;
            if (TorvaneApi::IGUIWindow* window = gui->WindowGet(CPartySaveRecord::kWindowNames[i]))
                positions[i] = {window->GetXPosition(), window->GetYPosition()};
        }
        catch (...)
        {
            // A window the GUI cannot hand out counts as missing.
        }
    }
}

/// Whether the saved position of window `index` passes the shared value
/// guard; a Warning names the field when it does not.
bool FinitePosition(const std::array<float, 2>& position, std::size_t index)
{
    // The first bad axis ends the check, so a window gets one warning at most. If window 3 has a y
    // that is not a number, the line names "windows[3].y" and the JournalWindow.
    for (std::size_t axis = 0; axis < position.size(); ++axis)
    {
        const std::string field = "windows[" + std::to_string(index) + "]." + (axis == 0 ? "x" : "y");
        try
        {
            Core::ValueGuard::CheckFinite(position[axis], field);
        }
        catch (const Core::ValueGuard::CValueRefusal& refusal)
        {
            if (Core::ILog* log = GameLog())
                log->Write("Ashgrave - the party save record holds " + Core::ValueGuard::NumberText(position[axis]) +
                               " in its field ' " + field + " ', which " + refusal.GetReason() + "; the window ' " +
                               CPartySaveRecord::kWindowNames[index] + " ' keeps its place\n",
                           Core::LMT_WARNING);
            return false;
        }
    }
    return true;
}

void ApplyWindows(const std::array<std::array<float, 2>, 12>& positions)
{
    // Both axes are checked before either is set, so a window never ends up with one saved and one
    // old coordinate.
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    for (std::size_t i = 0; i < positions.size(); ++i)
    {
        try
        {
            if (!gui->IsWindowPresent(CPartySaveRecord::kWindowNames[i]))
                continue;
            // A position that is not a number (a damaged file) leaves the window where it is.
            if (!FinitePosition(positions[i], i))
                continue;
            if (TorvaneApi::IGUIWindow* window = gui->WindowGet(CPartySaveRecord::kWindowNames[i]))
            {
                window->SetXPosition(positions[i][0]);
                window->SetYPosition(positions[i][1]);
            }
        }
        catch (...)
        {
            // A window the GUI cannot hand out takes no position.
        }
    }
}

/// The achievement tracker's counters in its order: kills per kind, then
/// the serum, ammunition and quest counts, then every category's rank.
std::array<int*, 26> AchievementCounters(CAchievements& achievements)
{
    // The array's size is fixed and the index is not checked: the kill counters, the three single
    // counts and the ranks must come to exactly 26. More would write past the end, and fewer would
    // leave null pointers that Gather and Apply dereference. The pointers lead into the tracker,
    // so the same list serves for reading and for setting.
    std::array<int*, 26> counters = {};
    std::size_t next = 0;
    for (int& kills : achievements.kills)
        counters[next++] = &kills;
    counters[next++] = &achievements.serumConversions;
    counters[next++] = &achievements.ammoEnhancements;
    counters[next++] = &achievements.questsResolved;
    for (int& rank : achievements.rank)
        counters[next++] = &rank;
    return counters;
}

void ApplyTeammate(IPartySaveSubject& subject, IPartyMemberSaveSubject& teammate, const SSavedTeammate& saved,
                   float version)
{
    // The teammate rejoins the party before any saved value is put on it. The base values must
    // then be in place before RecomputeDerived, and the health is settled after that.
    teammate.RejoinParty();
    teammate.SetUsesLantern(saved.usesLantern);
    CUnitRpgManager& record = teammate.GetRpgRecord();
    // The block was read before its teammate was at hand: what an older
    // record lacks comes from the teammate as it stands.
    SCharacterBlock block = saved.character;
    // The teammate's present values are taken before ApplyTo overwrites them, and KeepAbsent puts
    // them into the fields this version did not hold.
    Codec().KeepAbsent(version, SCharacterBlock::From(record), block);
    block.ApplyTo(record);
    RecomputeDerived(record);
    ApplyDoctrines(record, saved.equipment.doctrines);
    for (int index = 0; index < kSavedItemCount; ++index)
    {
        // A copy, because KeepAbsent fills in fields and the saved state is const.
        SSavedItem item = saved.equipment.items[static_cast<std::size_t>(index)];
        if (index < kFirstWeaponSlotItem)
        {
            // Backpack items are emptied before they load; weapon slots load over what they hold.
            teammate.ClearItem(index);
            // The slot has just been emptied, so missing fields are filled from an empty record
            // and not from the item that was there; a weapon slot below takes them from the weapon
            // it holds.
            Codec().KeepAbsent(version, SSavedItem(), item);
        }
        else
            Codec().KeepAbsent(version, teammate.SaveItem(index), item);
        teammate.LoadItem(index, item);
    }
    if (IsWeaponSlot(saved.equipment.activeWeaponSlot))
        teammate.SelectWeaponSlot(saved.equipment.activeWeaponSlot);
    teammate.SetAutoEquip(saved.equipment.autoEquip);
    // A teammate saved as down stands up with full health in a survival game: with a maximum of
    // 120 it gets 120. Otherwise it gets 0 and ComeBackDown puts it back in the downed state. The
    // rebuilt derived values must be there first, because the maximum is read here.
    if (version >= 0.5f && saved.down)
    {
        CRPGAttribute* health = record.GetSecondaryAttribute(RPG_HEALTH);
        if (subject.IsSurvivalGame())
            health->SetCurrent(health->maximum);
        else
        {
            health->SetCurrent(0.0f);
            teammate.ComeBackDown();
        }
    }
    // Older records have no dialog text, so the teammate keeps the one it has.
    if (version >= 2.3f)
        teammate.SetDialogText(saved.dialogText);
    record.RefreshLevelDisplay();
}

}

bool CPartySaveRecord::Serialize(CSerializableInterface& stream, IPartySaveSubject& subject, bool load)
{
    return load ? Read(stream, subject) : Write(stream, subject);
}

bool CPartySaveRecord::Write(CSerializableInterface& stream, IPartySaveSubject& subject)
{
    // The subject is gathered completely before the first byte is written. A false result means
    // the stream refused a write, and part of the record may already be in it.
    return WriteState(stream, Gather(subject));
}

bool CPartySaveRecord::Read(CSerializableInterface& stream, IPartySaveSubject& subject)
{
    // The present state is the fallback for fields an older file lacks. A 1.8 record brings the
    // infection but no tiredness or treatment cost; those stay as gathered, so SetCondition can
    // take the whole structure without resetting them.
    SPartySaveState state = Gather(subject);
    // What a load adds rather than sets starts empty; the party comes from the file.
    state.subtitles.clear();
    state.hints.clear();
    state.party.clear();
    float version = 0.0f;
    // A refused record ends here, before Apply, so the subject has not been changed.
    if (!ReadState(stream, state, version))
        return false;
    return Apply(subject, state, version);
}

SPartySaveState CPartySaveRecord::Gather(IPartySaveSubject& subject)
{
    SPartySaveState state;
    state.character = SCharacterBlock::From(subject.GetRpgRecord());
    // The battery is stored as a percentage of kFullBattery, so half a charge is saved as 50, and
    // Apply passes that number to SetBatteryLevel. Without a lantern the state's default is saved.
    if (const CLantern* lantern = subject.GetLantern())
        state.lanternBattery = lantern->Battery * 100.0f / CLantern::kFullBattery;
    state.condition = subject.GetCondition();
    state.camera = subject.GetCamera();
    state.sceneFlag = subject.GetSceneFlag();
    state.equipment = GatherEquipment(subject);
    for (int kind = 0; kind < CUnitAmmunition::kStores; ++kind)
        state.ammunition[static_cast<std::size_t>(kind)] = *subject.GetAmmunition().GetStore(kind);
    const std::array<int*, 26> counters = AchievementCounters(RpgGame().GetAchievements());
    for (std::size_t i = 0; i < counters.size(); ++i)
        state.achievements[i] = *counters[i];
    state.doctrineFilter = subject.GetDoctrineFilter();
    state.subtitles = subject.GetSubtitles();
    state.hints = subject.GetHints();
    GatherWindows(state.windows);
    // The list may hold null for an empty place. Such a member, or one without a template name,
    // still adds an entry, so the others keep their positions.
    for (IPartyMemberSaveSubject* member : subject.GetPartyMembers())
    {
        SSavedTeammate saved;
        saved.templateName = member != nullptr ? member->GetTemplateName() : std::string();
        // Also guards the pointer: a null member has given an empty name, so the block that
        // dereferences it is skipped.
        if (!saved.templateName.empty())
        {
            saved.usesLantern = member->UsesLantern();
            saved.character = SCharacterBlock::From(member->GetRpgRecord());
            saved.equipment = GatherEquipment(*member);
            saved.down = member->IsDown();
            saved.dialogText = member->GetDialogText();
        }
        state.party.push_back(std::move(saved));
    }
    return state;
}

bool CPartySaveRecord::WriteState(CSerializableInterface& stream, const SPartySaveState& state)
{
    // The version goes first, as the four bytes of its float, because ReadState needs it before it
    // can interpret anything else.
    if (!stream.WriteInt32(CSerializableInterface::FloatBits(kVersion)))
        return false;
    CRecordWalk walk(stream);
    // WalkRecord takes a state it may change, since it also reads, so writing works on a copy of
    // the const one.
    SPartySaveState copy = state;
    WalkRecord(walk, copy, kVersion, false);
    return walk.ok;
}

bool CPartySaveRecord::ReadState(CSerializableInterface& stream, SPartySaveState& state, float& version)
{
    int bits = 0;
    if (!stream.ReadInt32(bits))
    {
        NoteRefused("ends before its version");
        return false;
    }
    const float read = CSerializableInterface::BitsFloat(bits);
    // Must come before the walk. A version that is not a number fails every comparison, both the
    // gates and the early return before the party, and one above kVersion has a layout this code
    // does not know.
    if (!std::isfinite(read) || read < 0.0f || read > kVersion)
    {
        NoteRefused("has no valid version (" + Core::ValueGuard::NumberText(read) + ")");
        return false;
    }
    CRecordWalk walk(stream);
    // The file is read into a copy, and state and version are set together at the end, so a
    // failure leaves both of the caller's values untouched.
    SPartySaveState staged = state;
    WalkRecord(walk, staged, read, true);
    if (!walk.ok)
    {
        // A check that refused a value has left its reason; with no reason given, the record is
        // reported as too short.
        NoteRefused(walk.refusal.empty() ? "ends early" : walk.refusal);
        return false;
    }
    state = std::move(staged);
    version = read;
    return true;
}

bool CPartySaveRecord::Apply(IPartySaveSubject& subject, const SPartySaveState& state, float version)
{
    // The HUD is cleared before the saved subtitles and hints are added further down; clearing it
    // later would remove them again.
    subject.ResetHudForLoad();
    CUnitRpgManager& record = subject.GetRpgRecord();
    state.character.ApplyTo(record);
    record.RefreshLevelDisplay();
    RecomputeDerived(record);
    // Needs a field the file held, a finite number and a unit that carries a lantern; failing any
    // of these, the battery is left alone.
    if (version >= 0.3f && std::isfinite(state.lanternBattery))
        if (CLantern* lantern = subject.GetLantern())
            lantern->SetBatteryLevel(state.lanternBattery);
    // These tests mirror the gates in WalkRecord, so a setter is not called for a part the record
    // never held. A new gated field needs its test in both places.
    if (version >= 1.6f)
        subject.SetCondition(state.condition);
    if (version >= 1.9f)
        subject.SetCamera(state.camera);
    if (version >= 0.8f)
        subject.SetSceneFlag(state.sceneFlag);
    ApplyDoctrines(record, state.equipment.doctrines);
    // The items go in without KeepAbsent, unlike a teammate's, because Read started from the
    // subject's own gathered equipment.
    for (int index = 0; index < kSavedItemCount; ++index)
        subject.LoadItem(index, state.equipment.items[static_cast<std::size_t>(index)]);
    // A slot outside 1 to 3, such as 0 or 7, leaves the present weapon selected and does not
    // refuse the load.
    if (version >= 0.2f && IsWeaponSlot(state.equipment.activeWeaponSlot))
        subject.SelectWeaponSlot(state.equipment.activeWeaponSlot);
    subject.SetAutoEquip(state.equipment.autoEquip);
    for (int kind = 0; kind < CUnitAmmunition::kStores; ++kind)
        *subject.GetAmmunition().GetStore(kind) = state.ammunition[static_cast<std::size_t>(kind)];
    const std::array<int*, 26> counters = AchievementCounters(RpgGame().GetAchievements());
    for (std::size_t i = 0; i < counters.size(); ++i)
        *counters[i] = state.achievements[i];
    if (version >= 0.7f)
        subject.SetDoctrineFilter(state.doctrineFilter);
    // Entries with an empty speaker are not shown, which also covers the blank subtitle an old
    // record may hold.
    for (const SSavedSubtitle& subtitle : state.subtitles)
        if (!subtitle.speaker.empty())
            subject.AddSubtitle(subtitle);
    for (const SSavedHint& hint : state.hints)
        if (!hint.title.empty())
            subject.AddHint(hint, kHintValue);
    if (version >= 1.0f)
        ApplyWindows(state.windows);
    // Teammates come after the leader's state and are handled one by one in the saved order; empty
    // places are passed over.
    for (const SSavedTeammate& saved : state.party)
    {
        if (saved.templateName.empty())
            continue;
        IPartyMemberSaveSubject* teammate = subject.FindOrSpawnTeammate(saved.templateName);
        // The first teammate that cannot be provided ends the load with false. What was applied
        // before it, the leader and any earlier teammates, stays in place, and the HUD refresh
        // below is not reached.
        if (teammate == nullptr)
        {
            if (Core::ILog* log = GameLog())
                log->Write("Ashgrave - the party save record names the teammate \"" + saved.templateName +
                               "\", which can be neither found nor spawned; the load stops\n",
                           Core::LMT_WARNING);
            return false;
        }
        ApplyTeammate(subject, *teammate, saved, version);
    }
    // The HUD is refreshed last, when health, stamina and the party have their final values.
    subject.RefreshHudAfterLoad();
    record.GetSecondaryAttribute(RPG_HEALTH)->RefreshHud();
    record.GetSecondaryAttribute(RPG_STAMINA)->RefreshHud();
    return true;
}

}
