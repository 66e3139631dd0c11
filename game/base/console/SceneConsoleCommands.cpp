// The world, game and party words of the console, one row each, and what
// both command tables share: the dispatch, the reading of typed numbers and
// the refusal of typed scene names.

#include "game/base/console/SceneConsole.h"

#include "game/base/GameLog.h"

#include <Core/Log.h>
#include <Core/ValueGuard.h>

#include <string>

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace SceneConsoleRows
{

using EUnitFlag = ISceneConsole::EUnitFlag;
using EUnitGroup = ISceneConsole::EUnitGroup;
using ESwitch = ISceneConsole::ESwitch;
using EThrower = ISceneConsole::EThrower;

/// One typed command: its word and arguments as typed and lower-cased.
struct SLine
{
    std::string word;                   ///< as typed
    // Refers to the caller's vector and doesn't copy it, so a line must not outlive the dispatch
    // call that built it.
    const std::vector<std::string>& arguments;  ///< as typed
    // Entry i here is the lower-cased form of arguments[i], so Count() bounds both lists. Handlers
    // compare keywords against this list and take names that must keep their case from the typed
    // one.
    std::vector<std::string> lower;     ///< lower-cased copies of the arguments
    std::size_t Count() const { return arguments.size(); }
};

/// One command word and what it does.
struct SRow
{
    // Must be written in lower case: the dispatcher compares it with the lower-cased typed word,
    // so a capital here would never match.
    const char* word;
    // The table holds no argument count. Each handler checks Count() itself before it indexes the
    // line, and a form it doesn't know usually ends without a message.
    void (*run)(ISceneConsole& scene, const SLine& line);
    const char* use;   ///< what "help" shows of the word, a line a form; null: shown with the word it stands for,
                       ///< or not at all
};

/// "on" gives true, "off" false; false (and `known` false) for another word.
bool OnOff(const std::string& keyword, bool& known)
{
    // Written on every call, so whatever the caller stored in `known` beforehand only survives
    // when this function isn't called at all. Gui and Resisted build on that.
    known = keyword == "on" || keyword == "off";
    return keyword == "on";
}

/// The game modes whose stages have defend areas: story, defend the area, prologue, episode 1.
bool HasDefendStages(int mode) { return mode == 0 || mode == 1 || mode == 7 || mode == 8; }

void Filter(ISceneConsole& scene, const SLine& line) { scene.FilterConsole(line.word, line.arguments); }

// Without "on" or "off" the present state is flipped; with one of them it is set. "time" as first
// argument moves the same choice from the game's pause to its clock, so "pause time" toggles the
// clock and "pause time off" starts it again.
void Pause(ISceneConsole& scene, const SLine& line)
{
    bool known = false;
    if (line.Count() == 0)
        scene.PauseGame(!scene.IsGamePaused());
    else if (line.Count() == 1 && line.lower[0] == "time")
        scene.StopClock(!scene.IsClockStopped());
    else if (line.Count() == 1)
    {
        // Any other single word leaves `known` false and the game as it was, so a typing slip
        // never unpauses it.
        const bool on = OnOff(line.lower[0], known);
        if (known)
            scene.PauseGame(on);
    }
    else if (line.Count() == 2 && line.lower[0] == "time")
    {
        const bool on = OnOff(line.lower[1], known);
        if (known)
            scene.StopClock(on);
    }
}

void Time(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() == 1)
    {
        // Text without leading digits reads as 0 and so passes the range test below, while -1 and
        // 2400 are dropped silently.
        const int hhmm = ConsoleInteger(line.arguments[0], "time");
        if (hhmm >= 0 && hhmm <= 2359)
            scene.SetTimeOfDay(hhmm);
    }
    else if (line.Count() == 2 && line.lower[0] == "scale")
    {
        // A clock that runs backwards would leave the day's hours.
        scene.SetClockSpeed(ConsoleFloat(line.arguments[1], "time scale", 0.0));
    }
}

void WeaponBonus(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() == 2)
        scene.SetWeaponBonus(line.lower[0], line.lower[1]);
}

void ShowLine(ISceneConsole& scene, const SLine& line)
{
    // No range is checked here: the scene gets whatever number was read, including the 0 that text
    // without digits gives.
    if (line.Count() == 1)
        scene.RaiseGameEvent(15, ConsoleInteger(line.arguments[0], "showline"));
}

void HideLine(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() == 1)
        scene.RaiseGameEvent(16, ConsoleInteger(line.arguments[0], "hideline"));
}

// Any technique other than 0 goes to 0, and 0 goes to 17. A scene that started with some third
// technique therefore doesn't get it back by typing the word twice.
void Shadows(ISceneConsole& scene, const SLine&)
{
    // 17: stencil additive.
    scene.SetShadowTechnique(scene.GetShadowTechnique() == 0 ? 17 : 0);
}

void Power(ISceneConsole& scene, const SLine& line)
{
    int percent = 100;
    if (line.Count() == 1)
        percent = ConsoleInteger(line.arguments[0], "power");
    else if (line.Count() != 0)
        return;
    // Out of range means full, not clamped to the nearest end: "power 0" and "power 250" both give
    // 100, and "power 40" gives 40.
    if (percent <= 0 || percent > 100)
        percent = 100;
    scene.SetLanternBattery(static_cast<float>(percent));
}

void Serum(ISceneConsole& scene, const SLine& line)
{
    float amount = 10000.0f;
    if (line.Count() == 1)
    {
        amount = ConsoleFloat(line.arguments[0], "serum");
        // Anything outside the range gives the largest amount, not the default: "serum" adds
        // 10000, "serum 500" adds 500, but "serum 0" and "serum -3" add 100000000.
        if (amount <= 0.0f || amount > 100000000.0f)
            amount = 100000000.0f;
    }
    else if (line.Count() != 0)
        return;
    scene.AddSerum(amount);
}

void BonusPoints(ISceneConsole& scene, const SLine& line)
{
    int points = 10;
    if (line.Count() == 1)
    {
        points = ConsoleInteger(line.arguments[0], "bp");
        // Same pattern as serum: "bp" adds 10, "bp 25" adds 25, and "bp 0" or "bp 5000" adds 1000.
        if (points <= 0 || points > 1000)
            points = 1000;
    }
    else if (line.Count() != 0)
        return;
    scene.AddBonusPoints(points);
}

void Waves(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() > 1)
        return;
    // The number is read before the game mode is looked at, so one too large for an int is refused
    // with a message in every mode, even where the word would have done nothing.
    int count = line.Count() == 1 ? ConsoleInteger(line.arguments[0], "waves") : 6;
    if (count <= 0 || count > 6)
        count = 6;
    if (HasDefendStages(scene.GetGameModeType()))
        scene.SetStageWaveCount(count);
}

void DamageAreas(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() > 1)
        return;
    float amount = 5000.0f;
    if (line.Count() == 1)
    {
        const int typed = ConsoleInteger(line.arguments[0], "dfh");
        // A negative number would turn damage into its opposite, so it becomes 0: "dfh -50" deals
        // 0, "dfh 50" deals 50, and "dfh" alone keeps the 5000 above.
        amount = static_cast<float>(typed < 0 ? 0 : typed);
    }
    if (HasDefendStages(scene.GetGameModeType()))
        scene.DamageStageAreas(amount);
}

// This word and the three after it take no notice of their arguments, so "grenade 5" does the same
// as "grenade".
void Grenade(ISceneConsole& scene, const SLine&) { scene.FillThrower(EThrower::Grenade); }
void Flare(ISceneConsole& scene, const SLine&) { scene.FillThrower(EThrower::Flare); }
void Mine(ISceneConsole& scene, const SLine&) { scene.FillThrower(EThrower::Mine); }
void Music(ISceneConsole& scene, const SLine&) { scene.ToggleMusicStreams(); }

void Ammo(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() == 0)
    {
        // The bare word passes a fixed count with the flag false, a typed count passes true. Keep
        // the two calls apart when changing either.
        scene.SetMainCharacterAmmo(32000, false);
        return;
    }
    if (line.Count() != 1)
        return;
    int count = ConsoleInteger(line.arguments[0], "ammo");
    // An unusable count falls back to 30, not to the limit: "ammo 0" and "ammo 40000" both give
    // 30, while "ammo 32767" is taken as typed.
    if (count <= 0 || count > 32767)
        count = 30;
    scene.SetMainCharacterAmmo(count, true);
}

/// The item templates "equip" knows by a short word.
struct SEquipWord
{
    const char* word;
    const char* templateName;
};

// The short words are matched against the lower-cased argument, so they must stay in lower case.
// The template names go to the scene exactly as spelled here, capitals and spaces included.
const SEquipWord kEquipWords[] = {
    {"rifle", "Rifle"},
    {"knife", "Knife"},
    {"shotgunmagnum", "ShotgunMagnunmEagle"},
    {"shotgunmossburg", "ShotgunMossburg"},
    {"shotgunremington", "ShotgunRemington"},
    {"pistolliberty", "PistolLiberty"},
    {"pistolremington", "PistolRemington"},
    {"pistolrhuger", "PistolRhuger"},
    {"pistolsm", "PistolSW"},
    {"minigun", "MiniGun"},
    {"bazooka", "Bazooka"},
    {"sniperifle", "Sniper Rifle"},
    {"baseballbat", "Baseball bat"},
    {"axe", "Axe"},
    {"plank", "Plank"},
    {"pipe", "Pipe"},
    {"flamethrower", "FlameThrower"},
};

void Equip(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() != 1)
        return;
    for (const SEquipWord& known : kEquipWords)
        if (line.lower[0] == known.word)
        {
            scene.Equip(known.templateName);
            return;
        }
    // Not a short word, so the argument is taken as a template name in its typed case.
    // "Baseball#bat" becomes "Baseball bat", a name that typed with a space would arrive as two
    // arguments and be turned away above.
    scene.Equip(ConsoleHashAsSpace(line.arguments[0]));
}

/// An answer: in the HUD's log, and in the console under the line that asked.
void Tell(ISceneConsole& scene, const std::string& text)
{
    scene.PostLogText(text);
    scene.ShowConsoleLine(text, false);
}

void Respawn(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() == 0)
        scene.ResetSpawners(std::string());
    else if (line.Count() == 1)
        scene.ResetSpawners(line.lower[0]);
}

void Dedaros(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() == 0)
        Tell(scene, "Number of dedaros in scene: " + std::to_string(scene.CountSpawnedEnemies()));
}

void Quests(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() != 0)
        return;
    // The index is the list number given to GetQuestCount, and the labels below follow the same
    // order. A new list needs the array, the loop bound and the text changed together.
    int counts[6];
    int total = 0;
    for (int list = 0; list < 6; ++list)
    {
        counts[list] = scene.GetQuestCount(list);
        total += counts[list];
    }
    const auto count = [](int value) { return std::to_string(value); };
    const std::string text = "Total: " + count(total) + ", Waiting: " + count(counts[0]) + ", Active: " +
                             count(counts[1]) + ", Finished: " + count(counts[2]) + ", Failed: " + count(counts[3]) +
                             ", Board waiting: " + count(counts[4]) + ", Board ready: " + count(counts[5]);
    Tell(scene, text);
}

void Quest(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() != 2)
        return;
    // The position of a word is the state number sent to the scene: "quest Rescue finished" sends
    // 2. Reordering the words changes what they set. An unknown state matches nothing, and the
    // quest name keeps its typed case.
    const char* const states[] = {"waiting", "active", "finished", "failed"};
    for (int state = 0; state < 4; ++state)
        if (line.lower[1] == states[state])
            scene.SetQuestState(line.arguments[0], state);
}

/// "god" and "resistant": the main characters' switch, or the teammates' toggled.
void UnitSwitch(ISceneConsole& scene, const SLine& line, EUnitFlag flag)
{
    if (line.Count() == 0)
    {
        scene.SwitchUnitFlag(flag, EUnitGroup::MainCharacters, ESwitch::Toggle);
        return;
    }
    if (line.Count() != 1)
        return;
    // The main characters can be toggled or set, the teammates only toggled: "god on" sets the
    // first group, "god allies" flips the second, and any other word changes nothing.
    bool known = false;
    const bool on = OnOff(line.lower[0], known);
    if (known)
        scene.SwitchUnitFlag(flag, EUnitGroup::MainCharacters, on ? ESwitch::On : ESwitch::Off);
    else if (line.lower[0] == "teammates" || line.lower[0] == "allies")
        scene.SwitchUnitFlag(flag, EUnitGroup::Teammates, ESwitch::Toggle);
}

void God(ISceneConsole& scene, const SLine& line) { UnitSwitch(scene, line, EUnitFlag::Invulnerable); }
void Resistant(ISceneConsole& scene, const SLine& line) { UnitSwitch(scene, line, EUnitFlag::NoFatigue); }

void Suicide(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() == 0)
        scene.KillMainCharacters();
    else if (line.Count() == 1)
        scene.KillTeammate(line.arguments[0]);
}

void Gui(ISceneConsole& scene, const SLine& line)
{
    // Starts true because the bare word skips OnOff and must still pass the test below.
    bool known = true;
    // Only the chosen branch is evaluated, so lower[0] is never read from an empty list. With two
    // or more arguments the first is read, but the count test below drops the result.
    const bool show = line.Count() == 0 ? !scene.GetShowGameGUI() : OnOff(line.lower[0], known);
    if (line.Count() <= 1 && known)
        scene.ShowGameGUI(show);
}

void Teleport(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() == 1)
        scene.TeleportPlayer(line.arguments[0]);
}

void Resisted(ISceneConsole& scene, const SLine& line)
{
    bool known = true;
    const bool resisted = line.Count() == 0 ? !scene.GetPlayerHitsResisted() : OnOff(line.lower[0], known);
    if (line.Count() <= 1 && known)
        scene.SetPlayerHitsResisted(resisted);
}

void Save(ISceneConsole& scene, const SLine&) { scene.SaveGame(); }

void Load(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() != 1)
        return;
    const std::string& name = line.arguments[0];
    // Checked before the extension is added, on the name as typed: "load Cave" asks for
    // "Cave.scs". This refusal throws nothing, so it writes its own log and console lines in the
    // shape LogRefusal uses.
    if (!IsConsoleSceneName(name))
    {
        const std::string why =
            "\"load " + name + "\" loads nothing: a scene name holds no '/' or '\\', is not \"..\" and is not empty";
        if (Core::ILog* log = GameLog())
            log->Write("Ashgrave - console: " + why + "\n", Core::LMT_WARNING);
        scene.ShowConsoleLine(why, true);
        return;
    }
    scene.LoadScene(name + ".scs");
}

// Keeps "dgui" a known word: without a row it would go on to the character table and could end as
// an unknown command.
void Nothing(ISceneConsole&, const SLine&) {}

/// The world, game and party words, in the order they are tried.
const SRow kRows[] = {
    {"filter", Filter, "filter all|none|rpg|console|<kind>..."},
    {"dgui", Nothing, nullptr},
    {"pause", Pause, "pause [on|off]\npause time [on|off]"},
    {"time", Time, "time <hhmm>\ntime scale <speed>"},
    {"wbonus", WeaponBonus, "wbonus <key> <value>"},
    {"showline", ShowLine, "showline <line>"},
    {"hideline", HideLine, "hideline <line>"},
    {"shadows", Shadows, "shadows"},
    {"power", Power, "power [percent]"},
    {"serum", Serum, "serum [amount]"},
    {"bp", BonusPoints, "bp [points]"},
    {"waves", Waves, "waves [count]"},
    {"dfh", DamageAreas, "dfh [damage]"},
    {"grenade", Grenade, "grenade"},
    {"flare", Flare, "flare"},
    {"mine", Mine, "mine"},
    {"music", Music, "music"},
    {"ammo", Ammo, "ammo [count]"},
    {"equip", Equip, "equip <item> ('#' for a space)"},
    {"respawn", Respawn, "respawn [spawner]"},
    {"dedaros", Dedaros, "dedaros"},
    {"quests", Quests, "quests"},
    {"quest", Quest, "quest <name> waiting|active|finished|failed"},
    {"god", God, "god [on|off|teammates]"},
    {"suicide", Suicide, "suicide [teammate]"},
    {"resistant", Resistant, "resistant, res [on|off|teammates]"},
    {"res", Resistant, nullptr},
    {"gui", Gui, "gui [on|off]"},
    {"teleport", Teleport, "teleport, tel <location>"},
    {"tel", Teleport, nullptr},
    {"mr", Resisted, "mr [on|off]"},
    {"save", Save, "save"},
    {"load", Load, "load <scene>"},
};

/// A word's use, one line a form: the console's list is narrow.
void ShowUse(ISceneConsole& scene, const std::string& use)
{
    std::string::size_type start = 0;
    // For "pause [on|off]\npause time [on|off]" the break is found at 14: characters 0 to 13 are
    // shown and start becomes 15. The last form has no break after it, so the call below the loop
    // shows it; a use of one form skips the loop.
    for (std::string::size_type end = use.find('\n'); end != std::string::npos; end = use.find('\n', start))
    {
        scene.ShowConsoleLine(use.substr(start, end - start), false);
        start = end + 1;
    }
    scene.ShowConsoleLine(use.substr(start), false);
}

/// "help": every word's use, the world's words first.
void Help(ISceneConsole& scene)
{
    scene.ShowConsoleLine(kConsoleHelpTitle, false);
    // Aliases such as "res" and "tel" have a null use and are skipped, since the row of the full
    // word already names them.
    for (const SRow& row : kRows)
        if (row.use != nullptr)
            ShowUse(scene, row.use);
    for (const std::string& use : CharacterConsoleUses())
        ShowUse(scene, use);
}

/// The typed line again: the word and its arguments.
std::string TypedLine(const std::string& word, const std::vector<std::string>& arguments)
{
    // Joined with single spaces, so the spacing the user typed isn't kept.
    std::string line = word;
    for (const std::string& argument : arguments)
        line += " " + argument;
    return line;
}

/// One refused number, in the game log and in the console.
void LogRefusal(ISceneConsole& scene, const std::string& word, const std::vector<std::string>& arguments,
                const std::string& why)
{
    // "Changes nothing" holds because the handlers here read their numbers before they call a
    // setter of the scene. A new handler must keep that order, or a refusal could follow a change
    // already made.
    const std::string refusal = "\"" + TypedLine(word, arguments) + "\" changes nothing: " + why;
    if (Core::ILog* log = GameLog())
        log->Write("Ashgrave - console: " + refusal + "\n", Core::LMT_WARNING);
    scene.ShowConsoleLine(refusal, true);
}

}

std::string LowerCaseConsoleText(std::string text)
{
    // Only the ASCII letters are changed, whatever the locale, so the bytes of a UTF-8 name pass
    // through whole.
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string ConsoleHashAsSpace(std::string text)
{
    for (char& c : text)
        if (c == '#')
            c = ' ';
    return text;
}

int ConsoleInteger(const std::string& text, const char* command)
{
    // The number the text starts with, as the C library reads it; the rest
    // of the text ("12abc") is ignored, but digits no int holds are refused
    // rather than wrapped or saturated.
    std::size_t end = 0;
    while (end < text.size() && Core::PropertyText::IsBlank(text[end]))
        ++end;
    if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        ++end;
    const std::size_t digits = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    // Text such as "abc" or "-" has no digits and gives 0 without reaching the guard. Callers then
    // treat it like a typed 0: "waves abc" sets 6 waves.
    if (end == digits)
        return 0;
    // For " -12abc" the blank and sign move end to 2, the digits move it to 4, and the guard gets
    // " -12".
    return Core::ValueGuard::IntegerText<int>(text.substr(0, end), command);
}

float ConsoleFloat(const std::string& text, const char* command, double low, double high)
{
    // Unlike ConsoleInteger, this cuts nothing off: the guard sees the whole text, along with the
    // bounds the caller chose.
    return Core::ValueGuard::FiniteText<float>(text, command, Core::ValueGuard::Between(low, high));
}

bool IsConsoleSceneName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // Refusing both separators keeps the name a single path component. The cast matters where char
    // is signed: bytes from 0x80 up would be negative there, fall below 0x20, and rule out every
    // UTF-8 name with an accent.
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

void RunSceneConsoleCommand(ISceneConsole& scene, const std::string& word, const std::vector<std::string>& arguments)
{
    using namespace SceneConsoleRows;
    if (word.empty())
        return;
    // The lower-cased word is for matching; the messages below use the typed one.
    const std::string lowerWord = LowerCaseConsoleText(word);
    SLine line{word, arguments, {}};
    for (const std::string& argument : arguments)
        line.lower.push_back(LowerCaseConsoleText(argument));
    // Answered ahead of both tables, so a row named "help" would never run.
    if (lowerWord == "help")
    {
        Help(scene);
        return;
    }
    try
    {
        // The first matching row wins and ends the search, so a word present in both tables runs
        // from this one.
        for (const SRow& row : kRows)
            if (lowerWord == row.word)
            {
                row.run(scene, line);
                return;
            }
        // Inside the try as well, so a number refused by a character command is reported in the
        // same way. That table gets the lower-cased word but the arguments as typed.
        if (!RunCharacterConsoleCommand(scene, lowerWord, arguments))
            scene.ShowConsoleLine("Unknown command \"" + word + "\": \"help\" lists the commands", true);
    }
    catch (const Core::ValueGuard::CValueRefusal& refusal)
    {
        // Only value refusals end here; any other exception goes on to the caller.
        LogRefusal(scene, word, arguments, refusal.GetDescription());
    }
}

}
