#ifndef ASHGRAVE_ALLYSPAWNERS_H
#define ASHGRAVE_ALLYSPAWNERS_H

// The spawners of friendly and neutral characters: "TeammateSpawner"
// (teammates who may join the party), "GoonSpawner" (goons, hostile while
// the scene's goons are enemies) and "NPCSpawner" (people who walk a graph
// and trade). Each waits for its trigger's reference (the player) to enter
// the trigger's area, then makes its template's number of characters at its
// own place, once. The three are one family: CAllySpawner does the work and
// a row of SAllySpawnerKind says what differs. The teammate and NPC
// spawners keep their characters in the scene save (AllySpawnerRecords.cpp);
// the goon spawner keeps nothing.
//
// The characters belong to the logic module. A spawner keeps a watched link
// to each, so a character taken down by anyone leaves no dangling entry,
// and its own removal unlinks every character from it.
//
// Threads: the game module's update thread only; no lock of its own.

#include "game/base/save/SerializableInterface.h"
#include "game/world/units/party/NPCPartners.h"
#include "game/world/units/party/TeammateSpawnerLink.h"

#include "logic/Actor.h"

#include <Core/WatchedPointer.h>

#include <string>
#include <vector>

namespace Core
{
class CPropertiesCollection;
}

namespace Ashgrave
{

class CActorTrigger;
class CFieldWalk;
class CBaseUnit;
class ISpawnedAlly;
struct SRecordVersions;
struct SSavedItem;
enum class EAllyItemList;

/// What one spawner of the family does its own way.
struct SAllySpawnerKind
{
    const char* unitType;        ///< the actor type made, and the footprint's
    const char* nameSuffix;      ///< the spawner's name + this + index names a character
    const char* countKey;        ///< the spawner template's number of characters
    const char* logName;         ///< the spawner as a log line calls it
    bool npcTemplates;           ///< NPC templates, not ally templates
    bool passesPlayerControl;    ///< "PlayerControlled" goes to the character
    bool passesInvulnerable;     ///< "Invulnerable" goes to the character
    bool passesLevel;            ///< "Level" goes to the character
    bool scaled;                 ///< "Scale_teammates_min" .. "_max" size the character
    bool ranked;                 ///< "Attack_priority" and the orientation go to the character
    bool factionFromScene;       ///< the goons-are-enemies flag gives the character's faction
    bool walksGraph;             ///< interactive flag and movement graph before the world entry
    bool markedPerCharacter;     ///< each made character sets the spawned flag
    bool eventMarksSpawned;      ///< the enter event sets the spawned flag
    bool saved;                  ///< registered with the scene's save manager
};

/// The shared body of the teammate, goon and NPC spawners.
class CAllySpawner : public Axilane::CActor, public CSerializableInterface
{
public:
    /// The most characters one spawner makes at a time.
    static constexpr int kMaxCharacters = 100;
    /// The widest spawn radius, in world units.
    static constexpr int kMaxSpawnRadius = 1000;

    /// Unlinks every character it made from itself; the save registration
    /// goes with the save base.
    ~CAllySpawner() override;

    // --- actor hooks ------------------------------------------------------

    /// A "RoundTrigger" or "BoxTrigger" becomes the spawner's placeable trigger; others are ignored.
    void OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* components) override;
    /// The trigger hears of its detachment and is forgotten, then the actor base.
    void OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* components) override;
    /// Until the spawner has spawned, its trigger's update; nothing after.
    void Update(int elapsedMilliseconds) override;
    /// Event 120 (the trigger's reference entered) spawns once; 0 for every event.
    int RaiseEvent(Core::IEvent* event) override;

    // --- the scene's calls --------------------------------------------------

    /// Once, at scene population: the save registration (teammates and
    /// NPCs), the templates, the trigger fired when its reference is inside.
    void Initialize();
    /// Makes the template's characters (see the kind's row); stops at the
    /// first that cannot be made, keeping those made.
    void SpawnCharacters();
    /// A character that tells its spawner of its release: its entry goes;
    /// false when it is not listed.
    bool RemoveSpawnedUnit(CBaseUnit* unit);
    /// The index of the character in the spawned list, or -1.
    int FindSpawnedUnit(CBaseUnit* unit) const;
    /// Sets "Valid" and switches the trigger on or off.
    void SetValid(bool valid);
    /// The spawner as a teammate or goon it made calls it.
    ITeammateSpawnerLink& TeammateLink() { return teammateLink; }
    /// The spawner as an NPC it made calls it.
    INPCSpawnerLink& NPCLink() { return npcLink; }
    /// At the scene's release: every character leaves the scene and is
    /// removed (a run-time spawner only unlinks them); the list empties and
    /// the save registration goes.
    void DestroySpawnedUnits();

    /// Whether ragdolls are on and teammates take part in them (the game
    /// options "Ragdolls" and "Teammate_ragdoll_interaction").
    static bool GetTeammateRagdollInteraction();

    // --- reading (for the scene's and the tests' eyes) ------------------------

    /// The attached trigger, or null.
    CActorTrigger* GetTrigger() const { return trigger.Get(); }
    /// Forgets the trigger (its factory's removal takes care of it).
    void ForgetTrigger();
    /// The characters made and still there, in creation order.
    std::vector<CBaseUnit*> GetSpawnedUnits() const;
    /// Whether the spawner has done its spawning.
    bool IsSpawned() const { return spawned; }
    /// Marks the spawner as made at run time to recruit one teammate: it
    /// ignores its trigger and on release only unlinks its characters.
    void SetRunTime(bool madeAtRunTime) { runTime = madeAtRunTime; }
    /// Whether the spawner was made at run time.
    bool IsRunTime() const { return runTime; }
    /// The current character template, or null.
    Core::CPropertiesCollection* GetCharacterTemplate() const { return characterTemplate; }
    /// The kind's row.
    const SAllySpawnerKind& GetKind() const { return kind; }

protected:
    /// A spawner of that kind, name, scripting object, type name and factory; nothing spawned.
    CAllySpawner(const SAllySpawnerKind& theKind, const std::string& name,
                 TorvaneApi::IScriptingObject* theScriptingObject, const std::string& theTypeName,
                 TorvaneApi::IComponentFactory* theFactory);

    /// Writes one line to the game log.
    void WriteLog(const std::string& line, int type) const;

    // --- the save records (AllySpawnerRecords.cpp) ----------------------------

    /// Writes one item record.
    bool SaveInventoryItem(const SSavedItem& item);
    /// Reads one item record of a record of `version`, whose later stats
    /// come by `versions`, over `item` (the fields its version lacks stay);
    /// `outer`, when given, gets a refusal, the field named below "items[index]".
    bool LoadInventoryItem(SSavedItem& item, float version, const SRecordVersions& versions,
                           CFieldWalk* outer = nullptr, std::size_t index = 0);
    /// Every item of a character's list: written, or read over the items
    /// (emptied first when asked).
    bool SaveItemList(ISpawnedAlly& ally, EAllyItemList list);
    /// The watched entries, empty ones included.
    std::vector<CBaseUnit*> GetEntries() const;
    /// Gives every entry SetActive(false) (which clears "Valid" through the characters).
    void DeactivateEntries();

    /// The spawned flag, for the save records.
    bool spawned = false;

private:
    /// Reads the spawner template and, for a one-type spawner, its character template.
    void Prepare();
    /// The spawner template, or null.
    Core::CPropertiesCollection* FindSpawnerTemplate() const;
    /// The character template of that name, or null.
    Core::CPropertiesCollection* FindCharacterTemplate(const std::string& name) const;
    /// The number of names of the spawner template's list.
    int CountTemplateNames() const;
    /// The name at the index of the spawner template's list.
    std::string TemplateName(int index) const;
    /// Makes and sets up character i; false stops the spawning.
    bool SpawnOne(int index);
    /// A random index of the list's `names` (more than 0) among those this
    /// spawning has not drawn yet; all of them again once each was drawn.
    int DrawTemplateIndex(int names);
    /// Sets up a made character; a failure removes it.
    void SetUpCharacter(CBaseUnit& unit, ISpawnedAlly& ally);
    /// The spawner template's number of `key` in [low, high]; refused (one line) it reads `fallback`.
    int TemplateNumber(const char* key, int low, int high, int fallback);

    const SAllySpawnerKind& kind;
    Core::CWatchedPointer<CActorTrigger> trigger;
    std::vector<Core::CWatchedPointer<CBaseUnit>> spawnedUnits;
    Core::CPropertiesCollection* spawnerTemplate = nullptr;
    Core::CPropertiesCollection* characterTemplate = nullptr;
    bool useOnlyOneType = false;
    std::vector<int> drawnTemplates; ///< the list's indexes the current spawning has drawn
    bool runTime = false;
    bool initialized = false;

    /// The side a teammate or goon calls: its release and its SetActive.
    class CTeammateLink : public ITeammateSpawnerLink
    {
    public:
        explicit CTeammateLink(CAllySpawner& theSpawner) : spawner(theSpawner) {}
        void SetValid(bool valid) override { spawner.SetValid(valid); }
        void RemoveSpawnedUnit(CBaseUnit* unit) override { spawner.RemoveSpawnedUnit(unit); }

    private:
        CAllySpawner& spawner;
    };
    /// The side an NPC calls: its release and its SetActive.
    class CNPCLink : public INPCSpawnerLink
    {
    public:
        explicit CNPCLink(CAllySpawner& theSpawner) : spawner(theSpawner) {}
        void RemoveSpawnedUnit(CNPCUnit* npc) override;
        void SetValid(bool valid) override { spawner.SetValid(valid); }

    private:
        CAllySpawner& spawner;
    };
    CTeammateLink teammateLink{*this};
    CNPCLink npcLink{*this};
};

/// "TeammateSpawner": teammates who may join the party; saved with the scene.
class CSpawnTeammates : public CAllySpawner
{
public:
    /// The teammate spawner's row.
    static const SAllySpawnerKind& Kind();
    /// A spawner of that name, scripting object, type name and factory.
    CSpawnTeammates(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                    const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// The actor's rows, then the spawner's nine in declaration order.
    static const Core::CPropertyTable& ClassProperties();

    /// SpawnCharacters: teammates named after the spawner + "_Teammate" + i.
    void SpawnTeammates() { SpawnCharacters(); }

    /// The actor's own serialization (it keeps nothing), beside the save record.
    using Axilane::CActor::Serialize;
    /// The save record (version 1.1): the spawned flag, the teammates'
    /// characters, inventories and weapons, "Valid".
    bool Serialize(bool load) override;

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;
};

/// "GoonSpawner": goons; not saved.
class CSpawnGoons : public CAllySpawner
{
public:
    /// The goon spawner's row.
    static const SAllySpawnerKind& Kind();
    /// A spawner of that name, scripting object, type name and factory.
    CSpawnGoons(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);

    /// The actor's rows, then the spawner's six in declaration order.
    static const Core::CPropertyTable& ClassProperties();

    /// The start at scene population: Initialize, which registers nothing for goons.
    void CheckTrigger() { Initialize(); }
    /// SpawnCharacters: goons named after the spawner + "_Goon" + i.
    void SpawnGoons() { SpawnCharacters(); }

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;
};

/// "NPCSpawner": non-player characters walking a graph; saved with the scene.
class CSpawnNPC : public CAllySpawner
{
public:
    /// The NPC spawner's row.
    static const SAllySpawnerKind& Kind();
    /// A spawner of that name, scripting object, type name and factory.
    CSpawnNPC(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
              const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    /// The actor's rows, then the spawner's eight in declaration order.
    static const Core::CPropertyTable& ClassProperties();

    /// SpawnCharacters: NPCs named after the spawner + "_NPC" + i.
    void SpawnNPCs() { SpawnCharacters(); }

    /// The actor's own serialization (it keeps nothing), beside the save record.
    using Axilane::CActor::Serialize;
    /// The save record (version 0.9): each NPC's lantern, serum, dialog
    /// text and second item list, "Valid".
    bool Serialize(bool load) override;

private:
    const Core::CPropertyTable* GetClassPropertyTable() const override;
    /// "MovementGraph" takes a name only when the logic module has that graph.
    void SetMovementGraphName(const std::string& name);

    std::string movementGraph;
};

}

#endif
