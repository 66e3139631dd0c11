#ifndef ASHGRAVE_UNITS_PARTY_PARTYSAVERECORD_H
#define ASHGRAVE_UNITS_PARTY_PARTYSAVERECORD_H

// The whole party in the game save: the player's character, its equipment
// and ammunition, the achievement counters, the HUD's pending subtitles and
// hints, the in-game windows' positions and every teammate's character and
// equipment, as one record behind the player's unit's chunk.
//
// The record carries no length, so a reader must take exactly the fields
// its version implies. A load reads the whole record into a staging copy
// first and changes the running game only when all of it was there: a
// record cut short, or a count or text length larger than the bytes the
// file still holds, fails the load and the party keeps its state. The
// twelve window positions are always written and read, a missing window's
// as 0, 0, so that a window that exists at one time and not the other
// cannot shift the fields after it.
//
// The record reaches the player's unit and its teammates through the seams
// below; the game's own faces give it the achievements (IRpgGame) and the
// windows (the GUI of IEngineApis).

#include "game/world/units/UnitAmmunition.h"
#include "game/world/units/party/CharacterRecord.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace Ashgrave
{

class CLantern;
class CSerializableInterface;
class CUnitRpgManager;

/// How many item records a character writes: 15 backpack items, then weapon slots 1 .. 3.
constexpr int kSavedItemCount = 18;
/// The first weapon slot's item index.
constexpr int kFirstWeaponSlotItem = 15;

/// A character's learned doctrines and equipment, as saved.
struct SSavedEquipment
{
    std::vector<std::string> doctrines;                  ///< doctrine names, in learning order
    std::array<SSavedItem, kSavedItemCount> items;       ///< backpack, then weapon slots
    int activeWeaponSlot = 1;                            ///< 1, 2 or 3
    bool autoEquip = false;                              ///< the auto-equip setting
};

/// The player's condition, as saved.
struct SSavedCondition
{
    bool infected = false;          ///< infected
    float infection = 0.0f;         ///< infection level
    int lastInfectionHour = 0;      ///< in-game hour of the last check (the unit keeps 16 bits)
    int treatmentCost = 0;          ///< infection treatment cost
    bool tirednessEnabled = false;  ///< tiredness counts
    float tiredness = 0.0f;         ///< tiredness
};

/// The game's camera values, as saved.
struct SSavedCamera
{
    std::array<float, 4> distances = {};   ///< the stored distances
    int mode = 0;                          ///< the camera mode (16 bits kept)
};

/// One pending subtitle of the HUD.
struct SSavedSubtitle
{
    std::string speaker;   ///< who speaks; an empty one is not shown
    std::string line;      ///< the spoken text
    std::string sound;     ///< the sound played
    float value = 0.0f;    ///< the entry's time value
};

/// One pending hint of the HUD.
struct SSavedHint
{
    std::string title;   ///< the title; an empty one is not shown
    std::string text;    ///< the hint's text
};

/// One teammate, as saved.
struct SSavedTeammate
{
    std::string templateName;    ///< its template's "Name"; empty: none (written "None")
    bool usesLantern = false;    ///< whether it carries a lantern
    SCharacterBlock character;   ///< its RPG record
    SSavedEquipment equipment;   ///< doctrines, items, weapon slot
    bool down = false;           ///< whether it lay down
    std::string dialogText = "None";  ///< its current dialog text
};

/// What a saved character (the player's or a teammate) offers the record.
class ISavedCharacter
{
public:
    virtual ~ISavedCharacter() = default;

    /// The character's RPG record.
    virtual CUnitRpgManager& GetRpgRecord() = 0;
    /// Item `index` (0 .. 14 backpack, 15 .. 17 weapon slots) as saved; an
    /// empty item, noted once, while the unit has no inventory.
    virtual SSavedItem SaveItem(int index);
    /// Puts a loaded item at `index`; noted once while the unit has no inventory.
    virtual void LoadItem(int index, const SSavedItem& item);
    /// Empties the item at `index`; noted once while the unit has no inventory.
    virtual void ClearItem(int index);
    /// The active weapon slot (1 .. 3); 1, noted once, without weapon slots.
    virtual int GetActiveWeaponSlot();
    /// Makes `slot` the active weapon slot (its item equipped, or the fists).
    virtual void SelectWeaponSlot(int slot);
    /// The auto-equip setting; false, noted once, without an inventory.
    virtual bool GetAutoEquip();
    /// Sets the auto-equip setting (and its check box, when the GUI has one).
    virtual void SetAutoEquip(bool autoEquip);
};

/// A teammate of the party, as the record saves and restores it.
class IPartyMemberSaveSubject : public ISavedCharacter
{
public:
    /// Its template's "Name"; empty when it has none (then nothing more is saved of it).
    virtual std::string GetTemplateName() = 0;
    /// Whether it carries a lantern.
    virtual bool UsesLantern() = 0;
    /// Creates (true) or destroys its lantern.
    virtual void SetUsesLantern(bool uses) = 0;
    /// Whether it lies down.
    virtual bool IsDown() = 0;
    /// Back in the player's party after a load: player-controlled, marked
    /// on the map, minimap and HUD, given a regroup order and placed on a
    /// free cell near the player when there is one.
    virtual void RejoinParty() = 0;
    /// Comes back lying down: hidden, its coming faint quiet (its health
    /// is already 0).
    virtual void ComeBackDown() = 0;
    /// Its current dialog text name ("None" by default).
    virtual std::string GetDialogText();
    /// Sets its current dialog text name.
    virtual void SetDialogText(const std::string& text);
};

/// The player's unit and the game around it, as the record sees them.
/// Defaults stand in, noted once, for partners the game does not have yet.
class IPartySaveSubject : public ISavedCharacter
{
public:
    /// The unit's lantern; null when it has none.
    virtual CLantern* GetLantern() = 0;
    /// The unit's ammunition stores.
    virtual CUnitAmmunition& GetAmmunition() = 0;
    /// The unit's condition; defaults, noted once, without one.
    virtual SSavedCondition GetCondition();
    /// Sets the unit's condition.
    virtual void SetCondition(const SSavedCondition& condition);
    /// The game's camera values.
    virtual SSavedCamera GetCamera() = 0;
    /// Stores the camera distances, then sets and applies the mode.
    virtual void SetCamera(const SSavedCamera& camera) = 0;
    /// The scene actor's saved flag; false without a scene.
    virtual bool GetSceneFlag() = 0;
    /// Sets the scene actor's saved flag.
    virtual void SetSceneFlag(bool flag) = 0;
    /// The character window's doctrine filter; 0, noted once, without one.
    virtual int GetDoctrineFilter();
    /// Hands the doctrine filter to the character window.
    virtual void SetDoctrineFilter(int filter);
    /// The HUD's pending subtitles; none, noted once, without a HUD.
    virtual std::vector<SSavedSubtitle> GetSubtitles();
    /// Adds a subtitle to the HUD.
    virtual void AddSubtitle(const SSavedSubtitle& subtitle);
    /// The HUD's pending hints; none, noted once, without a HUD.
    virtual std::vector<SSavedHint> GetHints();
    /// Adds a hint to the HUD, shown for `value`.
    virtual void AddHint(const SSavedHint& hint, float value);
    /// Before a load changes anything: the HUD's target panel, log text and progress bar cleared.
    virtual void ResetHudForLoad();
    /// After a load: the HUD's party panel refreshed and its texts emptied.
    virtual void RefreshHudAfterLoad();
    /// The party's other members, in party-list order (null entries are saved as "None").
    virtual std::vector<IPartyMemberSaveSubject*> GetPartyMembers();
    /// The scene's teammate of that template, spawned for the player when
    /// the scene has none; null when it can neither be found nor spawned.
    virtual IPartyMemberSaveSubject* FindOrSpawnTeammate(const std::string& templateName);
    /// Whether the scene's game mode is Survival.
    virtual bool IsSurvivalGame();
};

/// The whole record, as plain values: what a save writes and what a load
/// stages before it changes the game.
struct SPartySaveState
{
    SCharacterBlock character;                       ///< the player's RPG record
    float lanternBattery = 100.0f;                   ///< percent of a full battery
    SSavedCondition condition;                       ///< infection and tiredness
    SSavedCamera camera;                             ///< camera values
    bool sceneFlag = false;                          ///< the scene actor's saved flag
    SSavedEquipment equipment;                       ///< doctrines, items, weapon slot
    std::array<CUnitAmmunition::SStore, CUnitAmmunition::kStores> ammunition;   ///< the nine stores
    std::array<int, 26> achievements = {};           ///< the tracker's counters
    int doctrineFilter = 0;                          ///< the character window's filter
    std::vector<SSavedSubtitle> subtitles;           ///< pending subtitles
    std::vector<SSavedHint> hints;                   ///< pending hints
    std::array<std::array<float, 2>, 12> windows = {};   ///< X, Y of each named window (0, 0: missing)
    std::vector<SSavedTeammate> party;               ///< the other members
};

/// Writes and reads the party save record.
class CPartySaveRecord
{
public:
    /// The version every save writes.
    static constexpr float kVersion = 2.5f;
    /// The windows whose positions are saved, in record order.
    static const std::array<const char*, 12> kWindowNames;

    /// Writes (load false) or reads and applies (load true) the record of
    /// `subject` through `stream`; false when the stream refused a field,
    /// the file ended or held an impossible count (nothing changed then),
    /// or a saved teammate could be neither found nor spawned.
    static bool Serialize(CSerializableInterface& stream, IPartySaveSubject& subject, bool load);
    /// Writes the record of `subject`.
    static bool Write(CSerializableInterface& stream, IPartySaveSubject& subject);
    /// Reads the record into a staging copy, then applies it to `subject`.
    static bool Read(CSerializableInterface& stream, IPartySaveSubject& subject);

    /// The state of `subject` and the game around it, as a save writes it.
    static SPartySaveState Gather(IPartySaveSubject& subject);
    /// Writes `state` as a version-2.5 record.
    static bool WriteState(CSerializableInterface& stream, const SPartySaveState& state);
    /// Reads a record over `state` (fields its version lacks keep their
    /// values); `version` gets the record's version. False, `state`
    /// unchanged, when the record is cut short or a count is impossible.
    static bool ReadState(CSerializableInterface& stream, SPartySaveState& state, float& version);
    /// Applies a record of `version` read into `state`; false when a saved
    /// teammate could be neither found nor spawned.
    static bool Apply(IPartySaveSubject& subject, const SPartySaveState& state, float version);
};

}

#endif
