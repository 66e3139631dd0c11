/*
 * Makes teammates, goons and NPCs at run time and keeps track of them. One base class does the
 * work, and a constant row per kind switches its steps on or off. Initialize looks up the template
 * named by the "Template" property; after that an enter event of the trigger reaches RaiseEvent,
 * which runs SpawnCharacters, SpawnOne and SetUpCharacter in turn. An enter event that comes
 * before Initialize is dropped. The flag spawned stops the polling of the trigger, and
 * spawnedUnits holds handles rather than owned characters, so an entry can read as null once its
 * character is gone.
 */
#include "game/world/spawners/AllySpawners.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/SceneFace.h"
#include "game/world/actors/ActorTrigger.h"
#include "game/world/ai/PathFindingDataSource.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGAlliesTemplate.h"
#include "game/rules/rpg/data/RPGNPCTemplate.h"
#include "game/rules/rpg/data/RPGSpawnAlliesTemplate.h"
#include "game/rules/rpg/data/RPGSpawnNPCTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"
#include "game/world/spawners/SpawnedAlly.h"
#include "game/world/spawners/SpawnerScene.h"
#include "game/world/spawners/SpawnerTrigger.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/enemies/EnemyUnit.h"
#include "game/world/units/party/NPCUnit.h"

#include <Core/CoreException.h>
#include <Core/Event.h>
#include <Core/Log.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>
#include <TorvaneApi/Logic.h>

#include <algorithm>

namespace Ashgrave
{

namespace
{

namespace Guard = Core::ValueGuard;

/// The footprint of a character type the path grid has no bounds for.
constexpr float kAllyDefaultFootprint = 0.25f;
/// The scale percentages a template may give.
constexpr int kAllyMaxScalePercent = 1000;

//                      unit type       suffix       count key     log name
//                      npc    control invuln level  scaled ranked faction graph  perChar event  saved
const SAllySpawnerKind kTeammateKind = {"TeammateUnit", "_Teammate", "Nr_allies", "teammate spawner",
                                        false, true, true, true, true, true, false, false, true, true, true};
// Goons take their faction from the scene and are not registered for saving. The enter event
// itself marks this spawner as spawned, so one enter uses it up even when no goon could be made.
const SAllySpawnerKind kGoonKind = {"GoonUnit", "_Goon", "Nr_allies", "goon spawner",
                                    false, true, false, true, true, false, true, false, false, true, false};
// NPCs are marked per character and not by the event: an enter that makes no NPC leaves the
// spawner unspawned, and a later enter tries again.
const SAllySpawnerKind kNPCKind = {"NPCUnit", "_NPC", "Nr_NPCs", "NPC spawner",
                                   true, false, false, false, false, false, false, true, true, false, true};

// The texts match the options "False" and "True" that the bool rows below declare.
const char* AllyBoolText(bool value) { return value ? "True" : "False"; }

}

// ---------------------------------------------------------------------------
// construction and properties

CAllySpawner::CAllySpawner(const SAllySpawnerKind& theKind, const std::string& name,
                           TorvaneApi::IScriptingObject* theScriptingObject, const std::string& theTypeName,
                           TorvaneApi::IComponentFactory* theFactory)
    : CActor(name, theScriptingObject, theTypeName, theFactory), kind(theKind)
{
}

CAllySpawner::~CAllySpawner()
{
    // The characters outlive their spawner: none may call back into it.
    for (CBaseUnit* unit : GetSpawnedUnits())
        if (auto* ally = dynamic_cast<ISpawnedAlly*>(unit))
            ally->SetSpawner(nullptr);
    spawnedUnits.clear();
}

CSpawnTeammates::CSpawnTeammates(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                                 const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CAllySpawner(kTeammateKind, name, theScriptingObject, theTypeName, theFactory)
{
}

CSpawnGoons::CSpawnGoons(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                         const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CAllySpawner(kGoonKind, name, theScriptingObject, theTypeName, theFactory)
{
}

CSpawnNPC::CSpawnNPC(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                     const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CAllySpawner(kNPCKind, name, theScriptingObject, theTypeName, theFactory)
{
}

const SAllySpawnerKind& CSpawnTeammates::Kind() { return kTeammateKind; }
const SAllySpawnerKind& CSpawnGoons::Kind() { return kGoonKind; }
const SAllySpawnerKind& CSpawnNPC::Kind() { return kNPCKind; }

namespace
{

constexpr unsigned int kAllyWritable = Core::CPropertyTable::WRITABLE;

/// The first rows every spawner of the family declares: "Template" with
/// its description, "Test_spawn", "Level" and "Spawn_radius" with theirs.
template <class T>
Core::CPropertyTableBuilder<T>& AddSpawnerRows(Core::CPropertyTableBuilder<T>& builder, const char* templateText,
                                              const char* levelText, const char* radiusText)
{
    return builder.Stored("Template", Core::CPT_STRING, Core::CPropertyTable::READ_ONLY, templateText, "None")
        .Stored("Test_spawn", Core::CPT_BOOL, kAllyWritable, "Use this property to test spawn operation", "False")
        .Options({"False", "True"})
        .DefaultOption(0)
        .Stored("Level", Core::CPT_INT, kAllyWritable, levelText, "1")
        .Stored("Spawn_radius", Core::CPT_INT, kAllyWritable, radiusText, "5");
}

/// A bool row with its two options.
template <class T>
Core::CPropertyTableBuilder<T>& AddSpawnerBool(Core::CPropertyTableBuilder<T>& builder, const char* name,
                                        const char* initial, short defaultOption = -1)
{
    builder.Stored(name, Core::CPT_BOOL, kAllyWritable, "", initial).Options({"False", "True"});
    // With the -1 of the parameter's default, the row gets no DefaultOption call. An index counts
    // into the options above, so the 1 passed for "Valid" picks "True".
    if (defaultOption >= 0)
        builder.DefaultOption(defaultOption);
    return builder;
}

/// The ally spawners' rows: the common four, then "PlayerControlled" and
/// "Use_lantern"; the teammates' add three more.
template <class T>
void AddAllyRows(Core::CPropertyTableBuilder<T>& builder, bool teammate)
{
    // The return value can be dropped because the rows go into the builder passed in; the returned
    // reference is that same builder.
    AddSpawnerRows(builder, "The template used by this ally", "The level of the spawned allies",
                  "The radius in which the allies are spawned");
    AddSpawnerBool(builder, "PlayerControlled", "True");
    AddSpawnerBool(builder, "Use_lantern", "True");
    if (!teammate)
        return;
    AddSpawnerBool(builder, "Invulnerable", "False");
    builder.Stored("Attack_priority", Core::CPT_FLOAT, kAllyWritable, "", "1");
    AddSpawnerBool(builder, "Valid", "True", 1);
}

}

const Core::CPropertyTable& CSpawnTeammates::ClassProperties()
{
    // Built once, on the first call, and shared by later ones. The parent table is asked for
    // inside the lambda, so it exists before this one is built on it, whatever the order in which
    // classes are first used.
    static const Core::CPropertyTable table = [] {
        Core::CPropertyTableBuilder<CSpawnTeammates> builder("CSpawnTeammates", "SpawnTeammates",
                                                             &CActor::ClassProperties());
        AddAllyRows(builder, true);
        return builder.Build();
    }();
    return table;
}

const Core::CPropertyTable& CSpawnGoons::ClassProperties()
{
    static const Core::CPropertyTable table = [] {
        Core::CPropertyTableBuilder<CSpawnGoons> builder("CSpawnGoons", "SpawnGoons", &CActor::ClassProperties());
        AddAllyRows(builder, false);
        return builder.Build();
    }();
    return table;
}

const Core::CPropertyTable& CSpawnNPC::ClassProperties()
{
    static const Core::CPropertyTable table = [] {
        Core::CPropertyTableBuilder<CSpawnNPC> builder("CSpawnNPC", "SpawnNPC", &CActor::ClassProperties());
        AddSpawnerRows(builder, "The template used by this NPC", "The level of the spawned NPC",
                      "The radius in which the NPC are spawned");
        AddSpawnerBool(builder, "Use_lantern", "True");
        // This row has no stored text of its own: it reads and writes movementGraph. Because
        // writing goes through SetMovementGraphName, a name that the scene has no graph for reads
        // back as empty.
        builder.Linked(
            "MovementGraph", Core::CPT_STRING, kAllyWritable,
            "The graph name used by the generated NPCs to walk through the scene (we can use the same graph for "
            "multiple spawners or NPCs spawned from the same spawner)",
            [](CSpawnNPC& spawner) { return spawner.movementGraph; },
            [](CSpawnNPC& spawner, const std::string& text) { spawner.SetMovementGraphName(text); });
        AddSpawnerBool(builder, "Interactive", "True");
        AddSpawnerBool(builder, "Valid", "True", 1);
        return builder.Build();
    }();
    return table;
}

const Core::CPropertyTable* CSpawnTeammates::GetClassPropertyTable() const { return &ClassProperties(); }
const Core::CPropertyTable* CSpawnGoons::GetClassPropertyTable() const { return &ClassProperties(); }
const Core::CPropertyTable* CSpawnNPC::GetClassPropertyTable() const { return &ClassProperties(); }

void CSpawnNPC::SetMovementGraphName(const std::string& name)
{
    // Cleared first, so each way out other than a found graph leaves the name empty. Setting an
    // unknown name after a valid one therefore drops the valid one instead of keeping it.
    movementGraph.clear();
    if (name.empty())
        return;
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    try
    {
        if (logic != nullptr && logic->GraphGet(name) != nullptr)
            movementGraph = name;
    }
    catch (const Core::CCoreException&)
    {
        // A graph the scene does not have leaves the NPCs standing.
    }
}

void CAllySpawner::WriteLog(const std::string& line, int type) const
{
    // Without a game log the line is dropped, so callers can report a failure without checking for
    // one. The line break is added here; callers pass the bare line.
    if (Core::ILog* log = GameLog())
        log->Write(line + "\n", static_cast<Core::LOG_MESSAGE_TYPE>(type));
}


bool CAllySpawner::GetTeammateRagdollInteraction()
{
    const Core::CCoreProperty* option = GameSettings().GetProperty("Teammate_ragdoll_interaction");
    // Both the general ragdoll setting and this option must be on. A settings set without the
    // option counts as off, and the null test has to stand before GetValue.
    return AreRagdollsEnabled(GameSettings()) && option != nullptr && Core::PropertyText::ToBool(option->GetValue());
}

// ---------------------------------------------------------------------------
// trigger, events, update

void CAllySpawner::OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection*)
{
    // A component that is not taken as a trigger gives null here, which must not overwrite a
    // trigger attached earlier.
    if (CActorTrigger* attached = TakeSpawnerTrigger(*this, component))
        trigger = attached;
}

void CAllySpawner::ForgetTrigger() { trigger = nullptr; }

void CAllySpawner::OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings)
{
    // The handle is dropped before the base class handles the detachment, so Update no longer
    // polls a trigger that is on its way out.
    if (ReleaseSpawnerTrigger(trigger.Get(), component, siblings))
        trigger = nullptr;
    CActor::OnComponentDetached(component, siblings);
}

void CAllySpawner::Update(int elapsedMilliseconds)
{
    // A spawner that has done its work stops polling its trigger, so the trigger's own update
    // raises no further enter from here.
    if (spawned)
        return;
    if (CActorTrigger* watching = trigger.Get())
        watching->Update(elapsedMilliseconds);
}

int CAllySpawner::RaiseEvent(Core::IEvent* event)
{
    // An enter before the start finds no template yet; the start looks
    // at the trigger itself.
    if (event == nullptr || event->GetID() != CActorTrigger::kEnterEvent || !initialized)
        return 0;
    // With runTime set nothing is made, yet the event still goes on to the marking below.
    if (!spawned && !runTime)
        SpawnCharacters();
    // For teammates and goons this is set whatever SpawnCharacters achieved: no free room or a
    // count of 0 still uses up the enter. For NPCs the flag is left to SpawnOne.
    if (kind.eventMarksSpawned)
        spawned = true;
    return 0;
}

void CAllySpawner::SetValid(bool valid)
{
    // The property and the trigger's Enabled are set together. The property is what the save
    // record reads, while Enabled acts on the trigger at once; changing one alone would let them
    // disagree.
    SetPropertyValue("Valid", AllyBoolText(valid));
    if (CActorTrigger* watching = trigger.Get())
        watching->Enabled = valid;
}

// ---------------------------------------------------------------------------
// start

Core::CPropertiesCollection* CAllySpawner::FindSpawnerTemplate() const
{
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    // The cast lets this const method call GetPropertyValue, which is used here just to read the
    // name.
    const std::string name = const_cast<CAllySpawner*>(this)->GetPropertyValue("Template");
    if (kind.npcTemplates)
        return templates.FindSpawnNPCTemplate(name);
    return templates.FindSpawnAlliesTemplate(name);
}

Core::CPropertiesCollection* CAllySpawner::FindCharacterTemplate(const std::string& name) const
{
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    if (kind.npcTemplates)
        return templates.FindNPCTemplate(name);
    return templates.FindAlliesTemplate(name);
}

int CAllySpawner::CountTemplateNames() const
{
    if (spawnerTemplate == nullptr)
        return 0;
    // The cast relies on FindSpawnerTemplate having picked the template list by the same flag. A
    // change to the choice there must be made here and in TemplateName as well, or the cast names
    // the wrong type.
    if (kind.npcTemplates)
        return static_cast<CRPGSpawnNPCTemplate*>(spawnerTemplate)->GetUsedTemplateCount();
    return static_cast<CRPGSpawnAlliesTemplate*>(spawnerTemplate)->GetUsedTemplateCount();
}

std::string CAllySpawner::TemplateName(int index) const
{
    // There is no null or range check: spawnerTemplate must be set and the index must be below
    // CountTemplateNames. SpawnCharacters makes sure of a template with at least one name before
    // SpawnOne gets here.
    const auto at = static_cast<unsigned int>(index);
    if (kind.npcTemplates)
        return static_cast<CRPGSpawnNPCTemplate*>(spawnerTemplate)->GetUsedTemplate(at);
    return static_cast<CRPGSpawnAlliesTemplate*>(spawnerTemplate)->GetUsedTemplate(at);
}

void CAllySpawner::Prepare()
{
    spawnerTemplate = FindSpawnerTemplate();
    if (spawnerTemplate == nullptr)
        return;
    useOnlyOneType = spawnerTemplate->GetPropertyValueAsInt("Use_only_one_type") != 0;
    const int names = CountTemplateNames();
    // A list with a single name is treated like "Use_only_one_type". The one draw made here then
    // serves for the whole spawner, and SpawnOne skips its draw per character. With an empty list
    // nothing is drawn, and SpawnCharacters later stops at the count of names.
    if (names > 0 && (useOnlyOneType || names == 1))
    {
        useOnlyOneType = true;
        characterTemplate = FindCharacterTemplate(TemplateName(RpgGame().GetRandom().Below(names)));
    }
}

void CAllySpawner::Initialize()
{
    // The kinds whose state goes into the save register with the save manager; DestroySpawnedUnits
    // takes the registration back. Without a spawner scene or a save manager the spawner still
    // works, but unregistered.
    if (kind.saved)
        if (auto* scene = SceneFace<ISpawnerScene>())
            if (CLoadSaveManager* saves = scene->GetSaveManager())
                saves->RegisterObject(this);
    Prepare();
    // Has to follow Prepare and come before Fire: RaiseEvent ignores an enter while this is false,
    // so in another order the enter fired below would be lost for someone already standing inside.
    initialized = true;
    if (CActorTrigger* watching = trigger.Get())
        if (watching->IsReferenceInside())
            watching->Fire();
}

// ---------------------------------------------------------------------------
// spawning

int CAllySpawner::TemplateNumber(const char* key, int low, int high, int fallback)
{
    // spawnerTemplate must not be null here; SpawnCharacters returns early without one, and the
    // scale numbers are read further down that same path.
    const std::string text = spawnerTemplate->GetPropertyValue(key);
    try
    {
        // Text that is no whole number from low to high is refused with an exception, which the
        // handler turns into one log line and the fallback. A bad count thus becomes 0 and spawns
        // nothing, and a bad scale becomes 100 percent.
        return Guard::CountText<int>(text, high, std::string("Ashgrave::CAllySpawner::") + key, low, true);
    }
    catch (const Core::CCoreException&)
    {
        WriteLog("The " + std::string(kind.logName) + " \"" + GetName() + "\" reads \"" + text + "\" for \"" + key +
                     "\" of its template as " + std::to_string(fallback) + ": must be a whole number from " +
                     std::to_string(low) + " to " + std::to_string(high),
                 Core::LMT_ERROR);
        return fallback;
    }
}

void CAllySpawner::SpawnCharacters()
{
    if (spawnerTemplate == nullptr || CountTemplateNames() == 0)
        return;
    const int count = TemplateNumber(kind.countKey, 0, kMaxCharacters, 0);
    // Each spawning starts with the full list of names, whatever an earlier one had used.
    drawnTemplates.clear();
    // The first failure ends the loop. Characters made before it stay: if the third of five finds
    // no room, two remain and the last two are not tried.
    for (int i = 0; i < count; ++i)
        if (!SpawnOne(i))
            return;
}

int CAllySpawner::DrawTemplateIndex(int names)
{
    // Each name of the list comes once before any comes again: a list of
    // named people never makes two of the same person in one spawning
    // while another waits unused.
    if (names <= 0)
        return 0;
    // Once the names are used up a new round begins. With 3 names and 2 and 0 drawn, only 1 is
    // waiting and must come; the next call finds 3 drawn, clears the list and chooses among all
    // three again.
    if (static_cast<int>(drawnTemplates.size()) >= names)
        drawnTemplates.clear();
    std::vector<int> waiting;
    for (int index = 0; index < names; ++index)
        if (std::find(drawnTemplates.begin(), drawnTemplates.end(), index) == drawnTemplates.end())
            waiting.push_back(index);
    // There is at least one index waiting: after the clearing above, fewer entries are drawn than
    // there are names. The draw from an empty list, which has no valid result, cannot arise.
    const int drawn = waiting[static_cast<std::size_t>(RpgGame().GetRandom().Below(static_cast<int>(waiting.size())))];
    drawnTemplates.push_back(drawn);
    return drawn;
}

bool CAllySpawner::SpawnOne(int index)
{
    IUnitScene* units = CurrentScene().GetUnitScene();
    CPathFindingDataSource* grid = units != nullptr ? units->GetPathGrid() : nullptr;
    int radius = 0;
    try
    {
        // Unlike the template's numbers, a bad radius gets no fallback: it is logged and nothing
        // is spawned.
        radius = Guard::CountText<int>(GetPropertyValue("Spawn_radius"), kMaxSpawnRadius,
                                       "Ashgrave::CAllySpawner::Spawn_radius", 0, true);
    }
    catch (const Core::CCoreException& refused)
    {
        WriteLog("The " + std::string(kind.logName) + " \"" + GetName() + "\" spawns nothing: " +
                     refused.GetDescription(),
                 Core::LMT_ERROR);
        return false;
    }
    // The room test only: the character stands at the spawner's own place.
    const SUnitBounds bounds = CBaseUnit::GetUnitBoundsByType(kind.unitType);
    // Width and depth fall back separately, so a type with one known side keeps it.
    const float width = bounds.width > 0.0f ? bounds.width : kAllyDefaultFootprint;
    const float depth = bounds.depth > 0.0f ? bounds.depth : kAllyDefaultFootprint;
    TorvaneMath::CVector3 room;
    // Without a path grid there is no room test, and so no character. The cell found goes into
    // room, which is not read afterwards.
    if (grid == nullptr || !grid->FindFreeCellNear(GetPosition(), static_cast<float>(radius), width, depth, room))
        return false;
    const int names = CountTemplateNames();
    if (!useOnlyOneType)
    {
        characterTemplate = FindCharacterTemplate(TemplateName(DrawTemplateIndex(names)));
        // A name in the list without a character template ends the whole spawning, because
        // SpawnCharacters stops at the first false.
        if (characterTemplate == nullptr)
            return false;
    }
    // Catches the single-type case, where Prepare looked the template up and found none.
    if (characterTemplate == nullptr)
        return false;
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (logic == nullptr)
        return false;
    // The index keeps the names of one spawning apart: a goon spawner called "Gate" makes
    // "Gate_Goon0", "Gate_Goon1" and so on.
    const std::string name = GetName() + kind.nameSuffix + std::to_string(index);
    TorvaneApi::IActor* made = nullptr;
    try
    {
        made = logic->ActorCreate(name, kind.unitType, nullptr);
    }
    catch (const Core::CCoreException& failure)
    {
        WriteLog("The " + std::string(kind.logName) + " \"" + GetName() + "\" stops: \"" + name +
                     "\" is not made: " + failure.GetDescription(),
                 Core::LMT_WARNING);
        return false;
    }
    auto* unit = dynamic_cast<CBaseUnit*>(made);
    auto* ally = dynamic_cast<ISpawnedAlly*>(made);
    // Covers a null result as well, since a dynamic_cast of null gives null; that is why made is
    // tested again before the removal.
    if (unit == nullptr || ally == nullptr)
    {
        WriteLog("The " + std::string(kind.logName) + " \"" + GetName() + "\" removes \"" + name + "\": a \"" +
                     kind.unitType + "\" is no character it can set up",
                 Core::LMT_WARNING);
        if (made != nullptr)
            logic->ActorRemove(made);
        return false;
    }
    // Listed before the set-up. The handler below undoes this with pop_back, so the set-up must
    // not append to the list itself.
    spawnedUnits.emplace_back(unit);
    try
    {
        SetUpCharacter(*unit, *ally);
    }
    catch (const Core::CCoreException& failure)
    {
        // A half-made character does not stay in the world.
        WriteLog("The " + std::string(kind.logName) + " \"" + GetName() + "\" removes \"" + name +
                     "\", which it could not set up: " + failure.GetDescription(),
                 Core::LMT_WARNING);
        spawnedUnits.pop_back();
        // The links to the spawner are cut before the scene and the logic interface remove the
        // unit, so during its removal the character no longer points here.
        ally->SetRegisteredWithSpawner(false);
        ally->SetSpawner(nullptr);
        if (auto* scene = SceneFace<ISpawnerScene>())
        {
            // The set-up can fail before it reaches AddUnit, so these two calls can come for a
            // unit the scene was not given.
            scene->OnActorRemoved(unit);
            scene->RemoveUnit(unit);
        }
        logic->ActorRemove(unit);
        return false;
    }
    // Set after the first complete character, so a spawning that stops halfway still counts as
    // done for teammates and NPCs.
    if (kind.markedPerCharacter)
        spawned = true;
    return true;
}

void CAllySpawner::SetUpCharacter(CBaseUnit& unit, ISpawnedAlly& ally)
{
    ally.SetSpawner(this);
    ally.SetRegisteredWithSpawner(true);
    if (kind.passesPlayerControl)
        unit.SetPropertyValue("PlayerControlled", GetPropertyValue("PlayerControlled"));
    if (kind.passesInvulnerable)
        unit.Invulnerable = GetPropertyValueAsBool("Invulnerable");
    if (kind.passesLevel)
        unit.SetPropertyValueAsInt("Level", GetPropertyValueAsInt("Level"));
    ally.SetUsesLantern(GetPropertyValueAsBool("Use_lantern"));
    // The character is told its template by name, not by pointer.
    unit.SetPropertyValue("Template", characterTemplate->GetPropertyValue("Name"));

    IUnitScene* units = CurrentScene().GetUnitScene();
    TorvaneMath::CVector3 at = GetPosition();
    // The character stands on the height of the path cell under the spawner. Without a grid or a
    // cell there, the spawner's own height stays.
    if (CPathFindingDataSource* grid = units != nullptr ? units->GetPathGrid() : nullptr)
        if (const SPathCellPlace* cell = grid->CellPlaceAtPoint(at.x, at.z))
            at.y = cell->height;
    unit.SetPosition(at);

    if (kind.scaled)
    {
        int low = TemplateNumber("Scale_teammates_min", 1, kAllyMaxScalePercent, 100);
        int high = TemplateNumber("Scale_teammates_max", 1, kAllyMaxScalePercent, 100);
        // A minimum above the maximum wins: 150 and 100 become 150 and 150, which keeps the
        // argument of Below at 1 or more.
        high = std::max(low, high);
        // Both ends can be drawn: for 80 and 120, Below(41) gives 0 to 40 and so 80 to 120
        // percent. A draw of 105 scales by 1.05, and 100 leaves the unit's scale untouched.
        const int percent = low + RpgGame().GetRandom().Below(high - low + 1);
        if (percent != 100)
        {
            const float factor = static_cast<float>(percent) / 100.0f;
            unit.SetScale(TorvaneMath::CVector3(factor, factor, factor));
        }
    }

    if (auto* scene = SceneFace<ISpawnerScene>())
        scene->AddUnit(&unit);
    // Keeps the character out of the scene's own save. For teammates and NPCs the spawner's record
    // carries their state, and on load the spawner makes them anew; saved both ways they would
    // appear twice.
    unit.SetSerializable(false);
    if (kind.walksGraph)
    {
        ally.SetInteractive(GetPropertyValueAsBool("Interactive"));
        const std::string graph = GetPropertyValue("MovementGraph");
        TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
        // GraphGet can throw for a graph the scene lacks. Nothing catches it here, so SpawnOne's
        // handler would remove the NPC.
        if (!graph.empty() && logic != nullptr)
            ally.SetMovementGraph(logic->GraphGet(graph));
    }
    // Place, scale and an NPC's graph are given before this call, so they are already there when
    // the character enters the world.
    unit.OnEnterWorld();
    // NPCs are finished here; what follows is for teammates and goons.
    if (kind.walksGraph)
        return;
    unit.GetRpgRecord().RefreshLevelDisplay();
    if (kind.ranked)
    {
        unit.AttackPriority = GetPropertyValueAsFloat("Attack_priority");
        unit.SetOrientation(GetOrientation());
    }
    // The condition covers both tests: faction 1 needs a unit scene that counts goons as enemies,
    // and without a unit scene the faction is 0.
    if (kind.factionFromScene)
        unit.Faction = units != nullptr && units->GetGoonsAreEnemies() ? 1 : 0;
}

// ---------------------------------------------------------------------------
// the list

std::vector<CBaseUnit*> CAllySpawner::GetEntries() const
{
    // Keeps a null for a character that is gone, so positions match those of FindSpawnedUnit. For
    // a list of A, a gone one and C, this gives three entries with C at 2, while GetSpawnedUnits
    // gives A and C alone.
    std::vector<CBaseUnit*> entries;
    entries.reserve(spawnedUnits.size());
    for (const auto& entry : spawnedUnits)
        entries.push_back(entry.Get());
    return entries;
}

std::vector<CBaseUnit*> CAllySpawner::GetSpawnedUnits() const
{
    std::vector<CBaseUnit*> units;
    for (const auto& entry : spawnedUnits)
        if (CBaseUnit* unit = entry.Get())
            units.push_back(unit);
    return units;
}

int CAllySpawner::FindSpawnedUnit(CBaseUnit* unit) const
{
    // Without this test a null would match the entry of a character that is gone, and
    // RemoveSpawnedUnit would erase that entry.
    if (unit == nullptr)
        return -1;
    for (std::size_t i = 0; i < spawnedUnits.size(); ++i)
        if (spawnedUnits[i].Get() == unit)
            return static_cast<int>(i);
    return -1;
}

bool CAllySpawner::RemoveSpawnedUnit(CBaseUnit* unit)
{
    const int index = FindSpawnedUnit(unit);
    if (index < 0)
        return false;
    // Later entries move down by one, so an index from FindSpawnedUnit must not be kept across a
    // removal.
    spawnedUnits.erase(spawnedUnits.begin() + index);
    return true;
}

void CAllySpawner::DeactivateEntries()
{
    // The units stay in the list and in the world. Serialize calls this on load when the record
    // says the spawner was not valid.
    for (CBaseUnit* unit : GetSpawnedUnits())
        unit->SetActive(false);
}

void CAllySpawner::DestroySpawnedUnits()
{
    auto* scene = SceneFace<ISpawnerScene>();
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    // The walk goes over a copy: a removal reaches back into the list.
    const std::vector<CBaseUnit*> walk = GetSpawnedUnits();
    // Emptied before the units are taken down, so a RemoveSpawnedUnit call made during a removal
    // finds nothing and changes nothing.
    spawnedUnits.clear();
    for (CBaseUnit* unit : walk)
    {
        auto* ally = dynamic_cast<ISpawnedAlly*>(unit);
        // With runTime set the characters live on and merely lose their link to this spawner.
        if (runTime)
        {
            if (ally != nullptr)
                ally->SetSpawner(nullptr);
            continue;
        }
        if (scene != nullptr)
            scene->OnActorRemoved(unit);
        unit->OnLeaveWorld();
        if (scene != nullptr)
            scene->RemoveUnit(unit);
        if (ally != nullptr)
        {
            ally->SetRegisteredWithSpawner(false);
            ally->SetSpawner(nullptr);
        }
        // Comes last because the steps above still use the unit and its ally side.
        if (logic != nullptr)
            logic->ActorRemove(unit);
    }
    // The counterpart of the registration in Initialize, made for the same kinds; without an owner
    // there is nothing to take back.
    if (kind.saved)
        if (CLoadSaveManager* saves = GetOwner())
            saves->UnregisterObject(this);
}

// The result is dropped: an NPC that is not in the list, or is no longer in it, leaves the list as
// it is.
void CAllySpawner::CNPCLink::RemoveSpawnedUnit(CNPCUnit* npc) { spawner.RemoveSpawnedUnit(npc); }

}
