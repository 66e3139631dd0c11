// The console words of the player's character, its camera, the weather and
// season and the character's progression, tried after the world words.

#include "game/base/console/SceneConsole.h"

namespace Ashgrave
{

// Named, not anonymous: the build compiles several sources as one.
namespace CharacterConsoleRows
{

/// One typed command: the arguments as typed and lower-cased.
struct SLine
{
    // Borrowed from the caller of RunCharacterConsoleCommand, so a line must not outlive that
    // call.
    const std::vector<std::string>& arguments;
    // Has the same indexes as arguments. Handlers compare keywords here and take names from
    // arguments where the typed case should survive.
    std::vector<std::string> lower;
    std::size_t Count() const { return arguments.size(); }
};

// One word of the table. Several rows may share a handler, as "tiredness" and "tired" do.
struct SRow
{
    const char* word;
    void (*run)(ISceneConsole& scene, const SLine& line);
    const char* use;   ///< what "help" shows of the word, a line a form; null: shown with the word it stands for
};

/// An attribute or skill word and its kind.
struct SKindWord
{
    const char* word;
    int kind;
};

/// The primary attributes and skills by their console words; small arms is
/// "smalls" here and "small" for "set level".
const SKindWord kKindWords[] = {
    {"strength", 1},   {"endurance", 2},  {"agility", 3},     {"accuracy", 4},
    {"charisma", 5},   {"intelligence", 6}, {"melee", 101},   {"hand", 102},
    {"rifles", 104},   {"heavy", 105},    {"medical", 106},   {"explosives", 107},
    {"mechanical", 108}, {"leadership", 109}, {"survival", 110},
};
// Fills the gap between 102 and 104 in the table above. It stays out of the table because its word
// depends on the command, so KindOf gets the spelling from its caller.
constexpr int kSmallArms = 103;

/// The kind of an attribute or skill word, small arms spelt `smallArms`; 0 for another word.
int KindOf(const std::string& word, const char* smallArms)
{
    if (word == smallArms)
        return kSmallArms;
    for (const SKindWord& known : kKindWords)
        if (word == known.word)
            return known.kind;
    // No listed kind is 0, so callers can test the result directly in an if and skip unknown
    // words.
    return 0;
}

// Attributes (1 to 6) and the 0 of an unknown word both fall below 101, so one test rejects them
// together.
bool IsSkill(int kind) { return kind >= 101; }

// The argument count picks the action: none flips the flag, one sets the level, and more do
// nothing.
void Infected(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() == 0)
        scene.SwitchInfected();
    else if (line.Count() == 1)
        scene.SetInfection(ConsoleFloat(line.arguments[0], "infected"));
}

void Tiredness(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() == 0)
        scene.SwitchTiredness();
    else if (line.Count() == 1)
        scene.SetTiredness(ConsoleFloat(line.arguments[0], "tiredness"));
}

void Damage(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() == 1)
        scene.DamagePlayer(ConsoleFloat(line.arguments[0], "damage"));
}

// Needs exactly a template and a level. As the line is split at spaces, a name with a space is
// typed with '#': "Old#Guard" reaches the scene as "Old Guard".
void Teammate(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() != 2)
        return;
    // Read before the scene is called, so a refused level creates no teammate.
    const int level = ConsoleInteger(line.arguments[1], "teammate");
    scene.CreateTeammate(ConsoleHashAsSpace(line.arguments[0]), level);
}

void Learn(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() == 1)
        scene.LearnDoctrine(ConsoleHashAsSpace(line.arguments[0]));
}

void Unlearn(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() == 1)
        scene.UnlearnDoctrine(ConsoleHashAsSpace(line.arguments[0]));
}

// One argument picks the camera itself, two set one of its distances. Other counts do nothing.
void Camera(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() == 1)
    {
        // UseCamera takes only a bool, so without this check any mistyped word would select the
        // bird's-eye camera.
        if (line.lower[0] == "free" || line.lower[0] == "bird")
            scene.UseCamera(line.lower[0] == "free");
        return;
    }
    if (line.Count() != 2)
        return;
    const char* property = nullptr;
    if (line.lower[0] == "horizontal")
        property = "CameraHorizontalDistance";
    else if (line.lower[0] == "behind")
        property = "CameraBehindDistance";
    else if (line.lower[0] == "height")
        property = "CameraHeight";
    // An unknown keyword ends here, before the number is read, so it causes no refusal message.
    if (property == nullptr)
        return;
    // The unit's property reads the text; a text that is no finite number never gets there.
    ConsoleFloat(line.lower[1], "camera");
    // The text is passed on, not the parsed float; the call above serves only as a check.
    scene.SetCameraProperty(property, line.lower[1]);
}

void Preset(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() == 1)
        scene.SetWeatherPreset(line.arguments[0]);
}

void Season(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() == 1)
        scene.SetSeason(line.arguments[0]);
}

void Add(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() != 3)
        return;
    // Read before the keywords are looked at, so a number that no int holds is refused even when
    // the keywords are unknown.
    const float amount = static_cast<float>(ConsoleInteger(line.arguments[2], "add"));
    if (line.lower[0] == "experience")
    {
        // "add experience rifles 50" gives kind 104 and adds 50. An unknown word gives 0 and adds
        // nothing.
        if (const int kind = KindOf(line.lower[1], "smalls"))
            scene.AddExperience(kind, amount);
    }
    else if (line.lower[0] == "value")
    {
        // These kinds, 10 and 11, must stay the same as those of "health" and "stamina" in
        // kValueWords.
        if (line.lower[1] == "health")
            scene.IncreaseAttribute(10, amount);
        else if (line.lower[1] == "stamina")
            scene.IncreaseAttribute(11, amount);
    }
}

void Rank(ISceneConsole& scene, const SLine& line)
{
    if (line.Count() != 2)
        return;
    const int rank = ConsoleInteger(line.arguments[1], "rank");
    const int kind = KindOf(line.lower[0], "smalls");
    // "rank smalls 3" gives kind 103 and sets the rank, while "rank strength 3" gives kind 1 and
    // changes nothing.
    if (IsSkill(kind))
        scene.SetSkillRank(kind, rank);
}

/// The secondary attributes by their console words.
const SKindWord kValueWords[] = {
    {"health", 10}, {"stamina", 11}, {"critical", 12}, {"defence", 13}, {"armor", 14}, {"encumbrance", 15},
};

/// The character types by their console words.
const SKindWord kTypeWords[] = {
    {"melee", 1}, {"ranged", 2}, {"balanced", 3}, {"hmelee", 4}, {"hranged", 5}, {"intelligent", 6}, {"charismatic", 7},
};

// Searches the half-open range from first up to last and answers 0 when no word matches, like
// KindOf. The tables are searched apart because a word can mean different things: "melee" is skill
// 101 in kKindWords but type 1 in kTypeWords.
int KindIn(const SKindWord* first, const SKindWord* last, const std::string& word)
{
    for (; first != last; ++first)
        if (word == first->word)
            return first->kind;
    return 0;
}

void Set(ISceneConsole& scene, const SLine& line)
{
    // The only form with four arguments. Any other line of four fails the count check below and
    // does nothing.
    if (line.Count() == 4 && line.lower[0] == "level" && line.lower[1] == "player")
    {
        const int level = ConsoleInteger(line.arguments[3], "set level player");
        // The typed order is type, then level, but the scene takes the level first: "set level
        // player ranged 12" calls SetCharacterLevel(12, 2).
        if (const int type = KindIn(std::begin(kTypeWords), std::end(kTypeWords), line.lower[2]))
            scene.SetCharacterLevel(level, type);
        return;
    }
    if (line.Count() != 3)
        return;
    const int number = ConsoleInteger(line.arguments[2], "set");
    if (line.lower[0] == "level")
    {
        // Attribute and skill words win over spawner names, and any other word is taken as a
        // spawner. "set level rifles 5" sets skill 104, while "set level gate 5" goes to the
        // spawner "gate". The name is passed in lower case, which is enough because the scene
        // matches it in any case.
        if (const int kind = KindOf(line.lower[1], "small"))
            scene.SetLevel(kind, number);
        else
            scene.SetSpawnerLevel(line.lower[1], number);
    }
    else if (line.lower[0] == "value")
    {
        // "set value armor 40" finds kind 14 and sets its base to 40. A word missing from
        // kValueWords changes nothing.
        if (const int kind = KindIn(std::begin(kValueWords), std::end(kValueWords), line.lower[1]))
            scene.SetAttributeBase(kind, static_cast<float>(number));
    }
}

/// The character words, in the order they are tried.
const SRow kRows[] = {
    {"infected", Infected, "infected [level]"},
    {"tiredness", Tiredness, "tiredness, tired [level]"},
    {"tired", Tiredness, nullptr},
    {"damage", Damage, "damage <amount>"},
    {"teammate", Teammate, "teammate <template> <level>"},
    {"learn", Learn, "learn <doctrine>"},
    {"unlearn", Unlearn, "unlearn <doctrine>"},
    {"camera", Camera, "camera free|bird\ncamera horizontal|behind|height <distance>"},
    {"preset", Preset, "preset <weather>"},
    {"season", Season, "season <season>"},
    {"add", Add, "add experience <attribute|skill> <amount>\nadd value health|stamina <amount>"},
    {"rank", Rank, "rank <skill> <rank>"},
    {"set", Set, "set level <attribute|skill|spawner> <level>\nset level player <type> <level>\n"
                 "set value <attribute> <value>"},
};

}

// True means that a row has the word, not that something changed: "damage" without an amount still
// answers true. Callers can therefore use false to detect an unknown word.
bool RunCharacterConsoleCommand(ISceneConsole& scene, const std::string& word,
                                const std::vector<std::string>& arguments)
{
    using namespace CharacterConsoleRows;
    const std::string lowerWord = LowerCaseConsoleText(word);
    for (const SRow& row : kRows)
        if (lowerWord == row.word)
        {
            SLine line{arguments, {}};
            // Every argument is copied, so lower has as many entries as arguments and the
            // handlers' checks of Count() cover both.
            for (const std::string& argument : arguments)
                line.lower.push_back(LowerCaseConsoleText(argument));
            row.run(scene, line);
            return true;
        }
    return false;
}

std::vector<std::string> CharacterConsoleUses()
{
    using namespace CharacterConsoleRows;
    std::vector<std::string> uses;
    // Keeps the table order and skips rows without a use, so "tired" is listed only through the
    // text of "tiredness".
    for (const SRow& row : kRows)
        if (row.use != nullptr)
            uses.emplace_back(row.use);
    return uses;
}

}
