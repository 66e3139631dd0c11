#ifndef ASHGRAVE_SCENECONSOLE_H
#define ASHGRAVE_SCENECONSOLE_H

// The game's console commands: a typed word with its arguments changes the
// running game (pause, clock, weather, party, spawners, waves, quests,
// saving and loading, and the player's character, camera and progression).
//
// The words are two tables (SceneConsoleCommands.cpp for the world, game
// and party, CharacterConsoleCommands.cpp for the character), tried in that
// order; the first row of the word decides. An argument count or a keyword
// no row lists does nothing; a word no row lists says so in the console, and
// "help" shows every word's use there. What the commands change they reach
// through ISceneConsole, which the game carries out on the scene actor
// (game/flow/faces/SceneConsoleGame.cpp) and a test fakes.
//
// Typed numbers are outside input: text that does not start with a number
// reads as 0 and then follows its row's rule, but a number no int holds, a
// NaN, an infinity or a value the row cannot take is refused with one line
// in the game log, and the command then changes nothing. A typed scene name
// that would leave the Scenes folder (a separator, "..", empty) is refused
// the same way. A refusal shows in the console too, and so do the answers
// of the words that answer ("dedaros", "quests").

#include <limits>
#include <string>
#include <vector>

namespace Ashgrave
{

/// What the console's commands change in the running game.
class ISceneConsole
{
public:
    /// A unit switch the "god" and "resistant" commands flip.
    enum class EUnitFlag
    {
        Invulnerable, ///< hits and damage over time do no harm
        NoFatigue     ///< stamina is never lowered
    };
    /// The units a switch goes to.
    enum class EUnitGroup
    {
        MainCharacters, ///< every "MainCharacterUnit"
        Teammates       ///< every "TeammateUnit"
    };
    /// How a switch changes: each unit from its own value, or set, or cleared.
    enum class ESwitch
    {
        Toggle,
        On,
        Off
    };
    /// The player unit's throwing and planting weapons.
    enum class EThrower
    {
        Grenade,
        Flare,
        Mine
    };

    virtual ~ISceneConsole() = default;

    // --- game, clock and world ------------------------------------------------

    /// Whether the game is paused.
    virtual bool IsGamePaused() = 0;
    /// Pauses (true) or resumes the game.
    virtual void PauseGame(bool pause) = 0;
    /// Whether the day and night clock stands still.
    virtual bool IsClockStopped() = 0;
    /// Stops (true) or restarts the day and night clock.
    virtual void StopClock(bool stop) = 0;
    /// Sets the time of day (hhmm, 0 .. 2359).
    virtual void SetTimeOfDay(int hhmm) = 0;
    /// Sets the game seconds per real second of the clock.
    virtual void SetClockSpeed(float speed) = 0;
    /// The weapon in the player unit's hands takes the bonus of that key and value.
    virtual void SetWeaponBonus(const std::string& key, const std::string& value) = 0;
    /// A game event of that type with that integer value goes to every listener.
    virtual void RaiseGameEvent(int type, int value) = 0;
    /// The graphics' shadow technique (0: none).
    virtual int GetShadowTechnique() = 0;
    /// Sets the graphics' shadow technique.
    virtual void SetShadowTechnique(int technique) = 0;
    /// Every playing sound stream pauses, every paused one plays again.
    virtual void ToggleMusicStreams() = 0;
    /// The "filter" command for the console's own message list.
    virtual void FilterConsole(const std::string& word, const std::vector<std::string>& arguments) = 0;
    /// Saves the game and the scene's state.
    virtual void SaveGame() = 0;
    /// Loads the scene of that file name (checked: no path) into the running game.
    virtual void LoadScene(const std::string& sceneFile) = 0;

    // --- game mode ------------------------------------------------------------

    /// The running game mode's number; -1 without one.
    virtual int GetGameModeType() = 0;
    /// The current defence stage plays that many waves.
    virtual void SetStageWaveCount(int count) = 0;
    /// Every standing defend area of the current stage loses that much health.
    virtual void DamageStageAreas(float amount) = 0;

    // --- party and player unit ----------------------------------------------------

    /// The player unit's lantern battery, in percent.
    virtual void SetLanternBattery(float percent) = 0;
    /// Adds serum to the player unit's record.
    virtual void AddSerum(float amount) = 0;
    /// Adds to both bonus-point counters of the player unit's record.
    virtual void AddBonusPoints(int points) = 0;
    /// The player unit's thrower is filled to 32000, the unit's stores to their limits.
    virtual void FillThrower(EThrower thrower) = 0;
    /// The first six ammunition stores of every main character: set to `count`, or `count` added.
    virtual void SetMainCharacterAmmo(int count, bool add) = 0;
    /// Every main character picks up a new item of that template.
    virtual void Equip(const std::string& templateName) = 0;
    /// Flips a switch of a group of units.
    virtual void SwitchUnitFlag(EUnitFlag flag, EUnitGroup group, ESwitch how) = 0;
    /// Every main character loses its health.
    virtual void KillMainCharacters() = 0;
    /// The teammate of that name loses its health; nothing when there is none.
    virtual void KillTeammate(const std::string& name) = 0;
    /// The player unit goes to the "Location" of that name (any case).
    virtual void TeleportPlayer(const std::string& location) = 0;

    // --- spawners, quests, HUD ----------------------------------------------------

    /// The enemy spawners start their waves afresh: every one (empty name) or the first of that name (any case).
    virtual void ResetSpawners(const std::string& name) = 0;
    /// The units every enemy spawner holds now, added up.
    virtual int CountSpawnedEnemies() = 0;
    /// The number of quests in a quest list (0 waiting .. 5 board ready).
    virtual int GetQuestCount(int list) = 0;
    /// Sets the quest's state (0 waiting, 1 active, 2 finished, 3 failed).
    virtual void SetQuestState(const std::string& name, int state) = 0;
    /// A line in the HUD's log.
    virtual void PostLogText(const std::string& text) = 0;
    /// A line in the console's own list: an answer, or an error (`error`).
    virtual void ShowConsoleLine(const std::string& text, bool error) = 0;

    // --- the scene's switches -------------------------------------------------------

    /// Whether the running game shows its HUD.
    virtual bool GetShowGameGUI() = 0;
    /// Sets whether the running game shows its HUD and goes back to the running game, which applies it.
    virtual void ShowGameGUI(bool show) = 0;
    /// Whether the main character's hits are reduced by the target's resistances.
    virtual bool GetPlayerHitsResisted() = 0;
    /// Sets whether the main character's hits are reduced by the target's resistances.
    virtual void SetPlayerHitsResisted(bool resisted) = 0;

    // --- the player's character, camera and progression ------------------------------

    /// Flips the player unit's infected flag.
    virtual void SwitchInfected() = 0;
    /// Sets the player unit's infection level.
    virtual void SetInfection(float level) = 0;
    /// Flips whether the player unit's tiredness counts.
    virtual void SwitchTiredness() = 0;
    /// Sets the player unit's tiredness level.
    virtual void SetTiredness(float level) = 0;
    /// The player unit's health falls by that much.
    virtual void DamagePlayer(float amount) = 0;
    /// A player-controlled teammate of that template and level joins.
    virtual void CreateTeammate(const std::string& templateName, int level) = 0;
    /// The player's record learns the doctrine.
    virtual void LearnDoctrine(const std::string& name) = 0;
    /// The player's record forgets the doctrine.
    virtual void UnlearnDoctrine(const std::string& name) = 0;
    /// The free camera (true) or the bird's-eye camera becomes the player's.
    virtual void UseCamera(bool free) = 0;
    /// Sets a camera distance property of the player unit to the text.
    virtual void SetCameraProperty(const std::string& property, const std::string& value) = 0;
    /// The weather changes to the preset of that name.
    virtual void SetWeatherPreset(const std::string& name) = 0;
    /// The season of that name is stored (its weather stays).
    virtual void SetSeason(const std::string& name) = 0;
    /// Experience for a primary attribute (1 .. 6) or a skill (101 .. 110) of the player's record.
    virtual void AddExperience(int kind, float amount) = 0;
    /// A secondary attribute (10 .. 15) of the player's record rises by that much.
    virtual void IncreaseAttribute(int kind, float amount) = 0;
    /// Sets a skill's (101 .. 110) rank number.
    virtual void SetSkillRank(int kind, int rank) = 0;
    /// Sets the level of a primary attribute (1 .. 6) or a skill (101 .. 110).
    virtual void SetLevel(int kind, int level) = 0;
    /// The first enemy spawner of that name (any case) spawns at that level.
    virtual void SetSpawnerLevel(const std::string& name, int level) = 0;
    /// Sets the base of a secondary attribute (10 .. 15).
    virtual void SetAttributeBase(int kind, float value) = 0;
    /// Rebuilds the player's character at that level as that type (1 .. 7).
    virtual void SetCharacterLevel(int level, int type) = 0;
};

/// The first line "help" shows; the words' uses follow, one a line.
constexpr const char* kConsoleHelpTitle = "Commands ([ ] may be left out, | separates choices):";

/// Carries out the command `word` with its arguments (split at spaces, none
/// empty) on `scene`; a refused number or scene name is logged, shown in the
/// console and changes nothing; "help" shows every word's use in the console.
void RunSceneConsoleCommand(ISceneConsole& scene, const std::string& word, const std::vector<std::string>& arguments);

/// Whether a typed scene name can name a scene file: not empty, no '/' or
/// '\\', not "." or "..", no control character.
bool IsConsoleSceneName(const std::string& name);

// --- what both command tables share (SceneConsoleCommands.cpp) -----------------

/// The lower-case copy of the text (A .. Z only).
std::string LowerCaseConsoleText(std::string text);
/// The text with each '#' read as a space.
std::string ConsoleHashAsSpace(std::string text);
/// The integer the text starts with (0 when it starts with none); a number
/// no int holds is refused (Core::ValueGuard::CValueRefusal).
int ConsoleInteger(const std::string& text, const char* command);
/// The number the text starts with (0 when it starts with none); NaN, an
/// infinity or a value outside `low` .. `high` is refused.
float ConsoleFloat(const std::string& text, const char* command,
                   double low = -std::numeric_limits<double>::infinity(),
                   double high = std::numeric_limits<double>::infinity());

/// The character words' table; false when no row has the word.
bool RunCharacterConsoleCommand(ISceneConsole& scene, const std::string& word,
                                const std::vector<std::string>& arguments);
/// The character words' uses, as "help" shows them, in table order; a use
/// with several forms has one line ('\n' between) a form.
std::vector<std::string> CharacterConsoleUses();

}

#endif
