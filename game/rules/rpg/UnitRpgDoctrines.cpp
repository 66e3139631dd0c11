// A character's doctrines: learning them (prerequisites, research points,
// ranks), forgetting them, counting the choices still open, and rebuilding
// every modifier and bonus the active doctrines give the character and its
// party.

#include "game/rules/rpg/UnitRpgManager.h"

#include "game/base/GameLog.h"
#include "game/rules/rpg/Doctrine.h"
#include "game/rules/rpg/DoctrineEntry.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgUnit.h"
#include "game/rules/rpg/RpgWorld.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/rules/rpg/data/RecordFile.h"
#include "game/rules/rpg/data/RpgNames.h"

#include <Core/Log.h>
#include <Core/PropertyText.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

#include <algorithm>
#include <cctype>

namespace Ashgrave
{

namespace
{

/// The game action a learned doctrine earns experience for.
const int kLearnDoctrineAction = 35;
/// The longest requirement value the settings format holds.
const std::size_t kMaxRequirementValue = 7;
/// The type name of the party's teammates.
const char* const kDoctrineTeammateType = "TeammateUnit";

/// The rank suffixes, lowest first.
const char* const kDoctrineRankSuffixes[] = {"(basic)", "(intermediate)", "(advanced)"};
// Must match the number of suffixes above, because the rank loops use it to bound their indexes
// into that array.
const int kDoctrineRankCount = 3;

/// A copy in lower case (the doctrine names are plain ASCII).
std::string DoctrineLowered(const std::string& text)
{
    std::string lowered = text;
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return lowered;
}

/// The lower-cased name with the rank suffix at `from` replaced by the one
/// at `to` (text after the suffix dropped); "" when the name has no such suffix.
std::string DoctrineRankSwapped(const std::string& name, int from, int to)
{
    const std::string lowered = DoctrineLowered(name);
    const std::size_t at = lowered.find(kDoctrineRankSuffixes[from]);
    // `from` and `to` index the suffix array unchecked, so callers keep both within 0 to 2.
    // Swapping 0 to 1 turns "Marksman (Basic)" into "marksman (intermediate)", and the result
    // stays in lower case.
    if (at == std::string::npos)
        return "";
    return lowered.substr(0, at) + kDoctrineRankSuffixes[to];
}

/// The doctrine setting of that name, or null.
TorvaneApi::IRpgSettingsDoctrine* DoctrineSettingNamed(const std::string& name)
{
    return RpgGame().GetTemplates().GetGameSettings().FindDoctrine(name);
}

/// Calls `visit` with every "TeammateUnit" of the scene.
template <class Visit>
void ForEachDoctrineTeammate(Visit visit)
{
    IRpgWorld& world = RpgGame().GetRpgWorld();
    // Read the count each round: a unit's rebuild must not walk past a list that shrank.
    for (int index = 0; index < world.GetUnitCount(); ++index)
    {
        IRpgUnit* unit = world.GetUnitAt(index);
        if (unit != nullptr && unit->GetTypeName() == kDoctrineTeammateType)
            visit(*unit);
    }
}

/// Whether a requirement's target names something its kind can test.
bool RequirementTargetFound(CUnitRpgManager& record, int kind, const std::string& target)
{
    // MeetsRequirement runs this before its own switch, which is why it can dereference the
    // attribute and skill lookups there without a null check. A new kind that looks something up
    // needs a case here as well.
    switch (kind)
    {
    case 1: case 2:
        return record.GetPrimaryAttribute(AttributeKindFromName(target)) != nullptr;
    case 3: case 4:
        return record.GetSecondaryAttribute(AttributeKindFromName(target)) != nullptr;
    case 5: case 6: case 11:
        return record.GetSkill(SkillKindFromName(target)) != nullptr;
    case 10:
        return !target.empty();
    default:
        return true;   // the other kinds read no target
    }
}

/// A new doctrine bound to its setting, given the next id and appended;
/// the rank below it, when held, is superseded.
CDoctrine* AppendDoctrine(CUnitRpgManager& record, const std::string& name)
{
    std::unique_ptr<CDoctrine> doctrine(new CDoctrine());
    // Counts up before use and is not lowered when a doctrine is forgotten, so a later doctrine
    // does not take over an id from here.
    doctrine->id = ++record.lastDoctrineId;
    doctrine->LoadFromSettings(name);
    doctrine->owner = &record;
    record.doctrines.push_back(std::move(doctrine));
    // The local pointer is empty after the move, so the address is read back from the list. It
    // stays valid while the list grows, since the list holds pointers and not the doctrines
    // themselves, and ends when the doctrine is erased.
    CDoctrine* added = record.doctrines.back().get();
    // The lower rank is only flagged, not removed: FindDoctrineByName still finds it, so a
    // prerequisite naming it remains met, while RefreshModifiers and the counts pass over it.
    record.SupersedePreviousRank(name);
    return added;
}

}

// Tries basic to intermediate first, then intermediate to advanced. A name that is already
// advanced, or has no rank suffix, matches neither step and gives "".
std::string NextRankDoctrineName(const std::string& name)
{
    for (int rank = 0; rank + 1 < kDoctrineRankCount; ++rank)
    {
        const std::string next = DoctrineRankSwapped(name, rank, rank + 1);
        if (!next.empty())
            return next;
    }
    return "";
}

// Both sides are lowered, so case does not matter, and superseded doctrines are found too. The
// record keeps ownership of the result.
CDoctrine* CUnitRpgManager::FindDoctrineByName(const std::string& name) const
{
    const std::string wanted = DoctrineLowered(name);
    for (const std::unique_ptr<CDoctrine>& doctrine : doctrines)
        if (DoctrineLowered(doctrine->name) == wanted)
            return doctrine.get();
    return nullptr;
}

// Tests one requirement against the record. `cost` is a running total: only kind 9 adds to it, and
// it does so before comparing, whether or not the points suffice. Nothing is deducted here;
// LearnDoctrine does that.
bool CUnitRpgManager::MeetsRequirement(const std::string& requirement, int& cost)
{
    const CDoctrineEntry fields = SplitDoctrineEntry(requirement);
    // An entry without a comma has no fields to test and counts as met, before its kind or value
    // is looked at.
    if (fields.commas == 0)
        return true;
    if (fields.value.size() > kMaxRequirementValue)
    {
        RecordFiles::LogWarning("The doctrine requirement \"" + requirement + "\" has a value longer than " +
                                std::to_string(kMaxRequirementValue) + " characters: it is not met.");
        return false;
    }
    const int kind = RequirementKindFromName(fields.kind);
    if (!RequirementTargetFound(*this, kind, fields.target))
    {
        RecordFiles::LogWarning("The doctrine requirement \"" + requirement + "\" names \"" + fields.target +
                                "\", which is nothing it can test: it is not met.");
        return false;
    }
    const int value = Core::PropertyText::ToInteger<int>(fields.value);
    // Kinds 1, 3, 5 and 7 ask for at least the value, and the kind after each asks for less than
    // it. With a value of 5, a level of 5 meets kind 1 and fails kind 2.
    switch (kind)
    {
    case 1:
        return GetPrimaryAttribute(AttributeKindFromName(fields.target))->level >= value;
    case 2:
        return GetPrimaryAttribute(AttributeKindFromName(fields.target))->level < value;
    case 3:
        // Secondary attributes are compared by their base and not by their maximum, which the
        // weapon's defence bonus raises.
        return GetSecondaryAttribute(AttributeKindFromName(fields.target))->base >= static_cast<float>(value);
    case 4:
        return GetSecondaryAttribute(AttributeKindFromName(fields.target))->base < static_cast<float>(value);
    case 5:
        return GetSkill(SkillKindFromName(fields.target))->level >= value;
    case 6:
        return GetSkill(SkillKindFromName(fields.target))->level < value;
    case 7:
        return characterLevel >= value;
    case 8:
        return characterLevel < value;
    case 9:
        cost += value;
        return researchPoints >= value;
    case 10:
        return FindDoctrineByName(fields.target) != nullptr;
    case 11:
        return GetSkill(SkillKindFromName(fields.target))->rank >= value;
    // A kind with no case of its own does not block the doctrine.
    default:
        return true;
    }
}

// Combines the requirements of one doctrine setting. A name without a setting is refused, while a
// setting without prerequisites passes because the loop never runs. The caller should start `cost`
// at 0, as the requirements only add to it.
bool CUnitRpgManager::MeetsDoctrinePrerequisites(const std::string& name, int& cost)
{
    TorvaneApi::IRpgSettingsDoctrine* setting = DoctrineSettingNamed(name);
    if (setting == nullptr)
        return false;
    const int all = setting->GetPropertyValueAsInt("Prereq_all");
    bool result = true;
    for (int index = 0; index < setting->GetPrerequisiteCount(); ++index)
    {
        const bool met = MeetsRequirement(setting->GetPrerequisite(static_cast<unsigned int>(index)), cost);
        // With "Prereq_all" at 0 one met requirement is enough. If the second of three is met, the
        // third is not read and adds nothing to the cost.
        if (all == 0 && met)
            return true;
        if (!met)
        {
            result = false;
            // With "Prereq_all" at 1 the first failure settles the answer. Other nonzero values
            // give the same answer but still read the remaining requirements.
            if (all == 1)
                break;
        }
    }
    return result;
}

// Learns a doctrine through the rules and returns it. One already held comes back as it is,
// without a second charge, experience or event. Null means that the prerequisites failed or, with
// the check switched off, that no such setting exists.
CDoctrine* CUnitRpgManager::LearnDoctrine(const std::string& name, bool checkPrerequisites)
{
    if (CDoctrine* held = FindDoctrineByName(name))
        return held;
    int cost = 0;
    if (checkPrerequisites ? !MeetsDoctrinePrerequisites(name, cost) : DoctrineSettingNamed(name) == nullptr)
        return nullptr;
    // An unchecked learn costs nothing. A checked one gets here only after its prerequisites
    // passed, so a refusal leaves the points untouched.
    if (checkPrerequisites)
        researchPoints -= cost;
    CDoctrine* doctrine = AppendDoctrine(*this, name);
    experienceManager.GetExperienceFromAction(kLearnDoctrineAction);
    // Sent once the doctrine is in the list, so a listener that rebuilds modifiers from the list
    // already counts it.
    DispatchDoctrineEvent(name);
    LogLearnedDoctrines();
    return doctrine;
}

// Grants a doctrine outright: no prerequisites, no research points and no action experience,
// unlike LearnDoctrine. The name still needs a setting, and a doctrine already held is returned
// without a new event.
CDoctrine* CUnitRpgManager::AddDoctrine(const std::string& name)
{
    if (CDoctrine* held = FindDoctrineByName(name))
        return held;
    if (DoctrineSettingNamed(name) == nullptr)
        return nullptr;
    CDoctrine* doctrine = AppendDoctrine(*this, name);
    DispatchDoctrineEvent(name);
    LogLearnedDoctrines();
    return doctrine;
}

bool CUnitRpgManager::ForgetDoctrine(const std::string& name)
{
    const auto found = std::find_if(doctrines.begin(), doctrines.end(),
                                    [&name](const std::unique_ptr<CDoctrine>& doctrine) { return doctrine->name == name; });
    const bool removed = found != doctrines.end();
    if (removed)
    {
        doctrines.erase(found);
        // Follows the erase so that a rebuild started by the event no longer sees the doctrine.
        // When nothing was removed, no event goes out.
        DispatchDoctrineEvent(name);
    }
    LogLearnedDoctrines();
    return removed;
}

void CUnitRpgManager::SupersedePreviousRank(const std::string& name)
{
    // Goes from the highest rank down and stops at the first suffix the name carries, held or not.
    // Learning an advanced rank therefore flags only the intermediate one; the basic one is
    // flagged when the intermediate is learned.
    for (int step = kDoctrineRankCount - 1; step > 0; --step)
    {
        const std::string lower = DoctrineRankSwapped(name, step, step - 1);
        if (lower.empty())
            continue;
        if (CDoctrine* held = FindDoctrineByName(lower))
            held->superseded = true;
        return;
    }
}

// Counts the active doctrines whose next rank could be learned now. A next rank without a setting
// fails the prerequisite check and is not counted.
int CUnitRpgManager::CountUpgradableDoctrines()
{
    if (owner == nullptr)
        return 0;
    int count = 0;
    for (const std::unique_ptr<CDoctrine>& doctrine : doctrines)
    {
        if (doctrine->superseded)
            continue;
        const std::string next = NextRankDoctrineName(doctrine->name);
        // Starts afresh for each doctrine and is then dropped. Every upgrade is judged against the
        // full research points, so the count tells how many are open singly, not how many can be
        // bought together.
        int cost = 0;
        if (!next.empty() && MeetsDoctrinePrerequisites(next, cost))
            ++count;
    }
    return count;
}

// Walks the settings rather than the held doctrines, since it looks for ones not yet learned. As
// in CountUpgradableDoctrines, costs are not summed across candidates.
int CUnitRpgManager::CountLearnableSkillBonusDoctrines()
{
    CRpgGameSettings& settings = RpgGame().GetTemplates().GetGameSettings();
    if (owner == nullptr || settings.GetDoctrineCount() == 0)
        return 0;
    int count = 0;
    for (int index = 0; index < settings.GetDoctrineCount(); ++index)
    {
        TorvaneApi::IRpgSettingsDoctrine* setting = settings.GetDoctrine(static_cast<unsigned int>(index));
        if (setting == nullptr || setting->GetPropertyValueAsInt("Use_as_skill_bonus") != 1)
            continue;
        const std::string name = setting->GetPropertyValue("Name");
        int cost = 0;
        if (FindDoctrineByName(name) == nullptr && MeetsDoctrinePrerequisites(name, cost))
            ++count;
    }
    return count;
}

int CUnitRpgManager::CountAvailableDoctrineChoices()
{
    // Held at 0 so that more promotions taken than earned cannot eat into the other two counts: 3
    // earned and 1 taken gives 2, while 1 earned and 2 taken gives 0.
    const int pendingPromotions = std::max(0, rank.promotionsEarned - rank.promotionsTaken);
    return CountLearnableSkillBonusDoctrines() + CountUpgradableDoctrines() + pendingPromotions;
}

void CUnitRpgManager::LogLearnedDoctrines()
{
    // Checked first so that the list of names is not built when the trace is off.
    if (!RpgGame().GetRpgWorld().IsDoctrineTraceOn())
        return;
    std::string names;
    for (const std::unique_ptr<CDoctrine>& doctrine : doctrines)
    {
        if (doctrine->superseded)
            continue;
        if (!names.empty())
            names += "; ";
        names += doctrine->GetName();
    }
    if (Core::ILog* log = GameLog())
        log->Write("Learned doctrines: " + names + "\n", Core::LMT_INFO);
}

// Rebuilds from nothing instead of adjusting, so it can run after any change. The order matters:
// clear this record and the party, apply the active doctrines, then recompute both. A dead owner
// returns before the clearing and keeps what it had.
void CUnitRpgManager::RefreshModifiers()
{
    if (owner != nullptr && owner->IsDead())
        return;
    ClearModifiers();
    ResetDoctrineBonuses();
    ClearPartyModifiers();
    for (const std::unique_ptr<CDoctrine>& doctrine : doctrines)
        if (!doctrine->superseded)
            doctrine->ApplyEffects();
    RecomputeAll();
    RecomputeParty();
    // Comes last because it raises the defence maximum itself by a percentage: a maximum of 8 with
    // a weapon bonus of 25 becomes 10. Recomputing must start it from a fresh maximum, or repeated
    // rebuilds would compound the bonus.
    ApplyWeaponDefenseBonus();
}

// Clears every teammate, including those the player does not control, although
// ApplyTeammateDoctrineEffect gives only to controlled ones. A teammate that left the player's
// control thus loses its earlier party effects.
void CUnitRpgManager::ClearPartyModifiers()
{
    IRpgWorld& world = RpgGame().GetRpgWorld();
    ForEachDoctrineTeammate([&world](IRpgUnit& unit) {
        CUnitRpgManager& record = unit.GetRpgRecord();
        record.ClearModifiers();
        record.ResetDoctrineBonuses();
        // The teammate bonuses are doctrine sums too: without a reset every
        // rebuild would add the party effects once more.
        world.ResetTeammateBonuses(unit);
    });
}

void CUnitRpgManager::RecomputeParty()
{
    ForEachDoctrineTeammate([](IRpgUnit& unit) { unit.GetRpgRecord().RecomputeAll(); });
}

// Gives one effect to each teammate under the player's control. It only adds and recomputes
// nothing, so RecomputeParty has to follow once the effects are in.
void CUnitRpgManager::ApplyTeammateDoctrineEffect(const CDoctrineEffect& effect, int key)
{
    IRpgWorld& world = RpgGame().GetRpgWorld();
    const std::uint32_t modifierKey = static_cast<std::uint32_t>(key);
    ForEachDoctrineTeammate([&](IRpgUnit& unit) {
        if (!world.IsPlayerControlled(unit))
            return;
        // These four kinds are summed by the world per unit and not kept as modifiers in the
        // teammate's record, which is why ClearPartyModifiers resets them through the world.
        if (effect.kind == 10 || effect.kind == 11 || effect.kind == 12 || effect.kind == 14)
        {
            world.AddTeammateBonus(unit, effect.kind, effect.value);
            return;
        }
        AddDoctrineEffectModifier(unit.GetRpgRecord(), effect, modifierKey);
    });
}

void CUnitRpgManager::ApplyDoctrineTriggers(CDoctrineTriggerEvent& event)
{
    // By index: a doctrine that fires dispatches a game event, whose
    // listeners may learn or forget doctrines of this record.
    for (std::size_t index = 0; index < doctrines.size(); ++index)
    {
        // The list size is read again each round, so a doctrine learned by a listener during the
        // loop also gets the event in this pass.
        CDoctrine& doctrine = *doctrines[index];
        if (!doctrine.superseded)
            doctrine.ApplyTrigger(event);
    }
}

}
