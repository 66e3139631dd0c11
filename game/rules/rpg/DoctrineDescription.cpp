// The doctrines' texts for the player, in the GUI's markup: one line per
// effect, and the tooltip of a doctrine (icon, name, its effect lines).
// Values and targets are shown exactly as the setting writes them.

#include "game/rules/rpg/Doctrine.h"

#include "game/rules/rpg/DoctrineEntry.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

namespace Ashgrave
{

namespace
{

/// Numbers: dark blue, bold.
const std::string kDescriptionBlue = "[colour='FF004080'][font='Logbook-16Bold']";
/// Running text: black, regular.
const std::string kDescriptionBlack = "[colour='FF000000'][font='Logbook-16']";
/// What follows the lines of effects that reach the teammates.
const char* const kDescriptionTeam = " (Teammates)";

/// How a line is built: from the target or from a label; with a percent
/// sign (coloured with the number, or after it in black); for the teammates.
enum EDescriptionForm
{
    // The target forms print the entry's second field and ignore the row's label, which is why
    // their rows leave it empty.
    DESCRIPTION_FORM_TARGET,              ///< t + " + " + BLUE + v + BLACK
    DESCRIPTION_FORM_TARGET_TEAM,         ///< the same + " (Teammates)"
    DESCRIPTION_FORM_TARGET_PERCENT,      ///< t + " + " + BLUE + v + "%" + BLACK
    // The percent sign follows the switch to black here, so only the number is blue, unlike in the
    // form without teammates.
    DESCRIPTION_FORM_TARGET_PERCENT_TEAM, ///< t + " + " + BLUE + v + BLACK + "%" + " (Teammates)"
    // The label forms ignore the target, so whatever the entry has in its second field does not
    // show.
    DESCRIPTION_FORM_LABEL_PERCENT,       ///< L + BLUE + v + "%" + BLACK
    DESCRIPTION_FORM_LABEL_PERCENT_TEAM,  ///< the same + " (Teammates)"
    // For amounts that are counted or given plainly instead of in percent, such as additional
    // melee targets.
    DESCRIPTION_FORM_LABEL                ///< L + BLUE + v + BLACK
};

/// The line of one effect kind.
struct SDescriptionLine
{
    // Matched against the result of DoctrineEffectKindFromName; no kind appears twice in the
    // table.
    int kind;
    // Selects the case in BuildDoctrineDescription that puts the pieces together.
    EDescriptionForm form;
    // Carries its own sign and closing space, because the label forms add neither.
    const char* label;   ///< before the number (label forms only)
};

// Rows are found by their kind and not by position, so their order is free: 15 to 20 stand before
// 4 to 6. Kind 0 has no row, which is how an unknown effect name ends up without a line. The sign
// in a label is plain wording and the value follows it unchanged, so kind 42 with the value "10"
// reads "Reload time - 10%", and a value written with its own minus would show both signs.
const SDescriptionLine kDescriptionLines[] = {
    {1, DESCRIPTION_FORM_TARGET, ""},
    {2, DESCRIPTION_FORM_TARGET, ""},
    {3, DESCRIPTION_FORM_TARGET, ""},
    {7, DESCRIPTION_FORM_TARGET_TEAM, ""},
    {8, DESCRIPTION_FORM_TARGET_TEAM, ""},
    {9, DESCRIPTION_FORM_TARGET_TEAM, ""},
    {15, DESCRIPTION_FORM_TARGET_PERCENT, ""},
    {16, DESCRIPTION_FORM_TARGET_PERCENT, ""},
    {17, DESCRIPTION_FORM_TARGET_PERCENT, ""},
    {18, DESCRIPTION_FORM_TARGET_PERCENT_TEAM, ""},
    {19, DESCRIPTION_FORM_TARGET_PERCENT_TEAM, ""},
    {20, DESCRIPTION_FORM_TARGET_PERCENT_TEAM, ""},
    {4, DESCRIPTION_FORM_LABEL_PERCENT, "Damage + "},
    {5, DESCRIPTION_FORM_LABEL_PERCENT, "Walk/run speed + "},
    {6, DESCRIPTION_FORM_LABEL_PERCENT, "Attack speed + "},
    {10, DESCRIPTION_FORM_LABEL_PERCENT_TEAM, "Damage + "},
    {11, DESCRIPTION_FORM_LABEL_PERCENT_TEAM, "Walk/run speed + "},
    {12, DESCRIPTION_FORM_LABEL_PERCENT_TEAM, "Attack speed + "},
    {13, DESCRIPTION_FORM_LABEL_PERCENT, "Weapon range + "},
    {14, DESCRIPTION_FORM_LABEL_PERCENT_TEAM, "Weapon range + "},
    {21, DESCRIPTION_FORM_LABEL_PERCENT, "Pistol ammo inventory limit + "},
    {22, DESCRIPTION_FORM_LABEL_PERCENT, "Rifle ammo inventory limit + "},
    {23, DESCRIPTION_FORM_LABEL_PERCENT, "Submachine gun ammo inventory limit + "},
    {24, DESCRIPTION_FORM_LABEL_PERCENT, "Shells inventory limit + "},
    {25, DESCRIPTION_FORM_LABEL_PERCENT, "Fuel inventory limit + "},
    {26, DESCRIPTION_FORM_LABEL_PERCENT, "Bazooka ammo inventory limit + "},
    {27, DESCRIPTION_FORM_LABEL_PERCENT, "Grenades inventory limit + "},
    {28, DESCRIPTION_FORM_LABEL_PERCENT, "Mines inventory limit + "},
    {29, DESCRIPTION_FORM_LABEL_PERCENT, "Flares inventory limit + "},
    {30, DESCRIPTION_FORM_LABEL_PERCENT, "Stamina consumption when fighting - "},
    {31, DESCRIPTION_FORM_LABEL_PERCENT, "Instant kill + "},
    {32, DESCRIPTION_FORM_LABEL_PERCENT, "Heal bonus + "},
    {33, DESCRIPTION_FORM_LABEL_PERCENT, "Chance to heal without using medical kit + "},
    {34, DESCRIPTION_FORM_LABEL_PERCENT, "Full heal chance + "},
    {35, DESCRIPTION_FORM_LABEL_PERCENT, "Weapon durability toughness + "},
    {36, DESCRIPTION_FORM_LABEL_PERCENT, "Bonus to repair operation + "},
    {37, DESCRIPTION_FORM_LABEL_PERCENT, "Chance for increasing weapon durability after repair + "},
    {38, DESCRIPTION_FORM_LABEL_PERCENT, "Grenades and mines damage + "},
    {39, DESCRIPTION_FORM_LABEL_PERCENT, "Flares duration + "},
    {40, DESCRIPTION_FORM_LABEL_PERCENT, "Explosives fire over time chance + "},
    {41, DESCRIPTION_FORM_LABEL_PERCENT, "Flamethrower overtime fire duration + "},
    {42, DESCRIPTION_FORM_LABEL_PERCENT, "Reload time - "},
    {43, DESCRIPTION_FORM_LABEL, "Additional melee targets + "},
    {44, DESCRIPTION_FORM_LABEL_PERCENT, "Attack rating + "},
    {45, DESCRIPTION_FORM_LABEL_PERCENT, "Explosives critical hit + "},
    {46, DESCRIPTION_FORM_LABEL_PERCENT, "Instant heal chance + "},
    {47, DESCRIPTION_FORM_LABEL_PERCENT, "Chance to add a bonus while repairing + "},
    {48, DESCRIPTION_FORM_LABEL_PERCENT, "Full repair chance: "},
    {49, DESCRIPTION_FORM_LABEL_PERCENT, "Stamina consumption when running - "},
    {50, DESCRIPTION_FORM_LABEL_PERCENT, "Scavenge time - "},
    {51, DESCRIPTION_FORM_LABEL_PERCENT, "Scavenge loot chance + "},
    {52, DESCRIPTION_FORM_LABEL_PERCENT, "Blood to serum conversion + "},
    {53, DESCRIPTION_FORM_LABEL_PERCENT, "Enhance ammo chance + "},
    {54, DESCRIPTION_FORM_LABEL_PERCENT, "Stamina regeneration + "},
    {55, DESCRIPTION_FORM_LABEL, "Additional shotgun projectiles + "},
    {56, DESCRIPTION_FORM_LABEL_PERCENT, "Rifle pierce chance + "},
    {57, DESCRIPTION_FORM_LABEL, "Sniper rifle pierce targets + "},
    {58, DESCRIPTION_FORM_LABEL_PERCENT, "Instant reload + "},
    {59, DESCRIPTION_FORM_LABEL_PERCENT, "Lantern light distance + "},
    {60, DESCRIPTION_FORM_LABEL_PERCENT, "Lantern light spread + "},
    {61, DESCRIPTION_FORM_LABEL_PERCENT, "Battery consumption - "},
    {62, DESCRIPTION_FORM_LABEL_PERCENT, "Critical damage + "},
    {63, DESCRIPTION_FORM_LABEL_PERCENT, "Health regeneration + "},
    {64, DESCRIPTION_FORM_LABEL_PERCENT, "Trade discount + "},
    {65, DESCRIPTION_FORM_LABEL_PERCENT, "Doctrines chance to trigger + "},
    {66, DESCRIPTION_FORM_LABEL_PERCENT, "Submachine gun spread + "},
    {67, DESCRIPTION_FORM_LABEL_PERCENT, "Mines trigger time - "},
    {68, DESCRIPTION_FORM_LABEL_PERCENT, "Explosives range + "},
    {69, DESCRIPTION_FORM_LABEL, "Scraps cost - "},
    {70, DESCRIPTION_FORM_LABEL, "Scavenge loot + "},
    {71, DESCRIPTION_FORM_LABEL_PERCENT, "Monsters loot chance + "},
    {72, DESCRIPTION_FORM_LABEL_PERCENT, "Ignore monsters resistances + "},
    {101, DESCRIPTION_FORM_LABEL_PERCENT, "Damage + "},
    {102, DESCRIPTION_FORM_LABEL_PERCENT, "Attack rating + "},
    {103, DESCRIPTION_FORM_LABEL_PERCENT, "Defense + "}};

/// The line of a kind, or null for a kind without one.
const SDescriptionLine* DescriptionLineOf(int kind)
{
    // A linear search is enough for a table this small, which is read when texts are built. The
    // pointer handed back refers to the static table, so it stays valid and nobody has to free it.
    for (const SDescriptionLine& line : kDescriptionLines)
        if (line.kind == kind)
            return &line;
    // Callers must test for this before they read the form.
    return nullptr;
}

/// The tooltip's head: the icon, then the name beside it.
std::string TooltipHeader(const std::string& icon, const std::string& alias)
{
    // The icon and the alias go into the markup exactly as given. The closing tags put alignment,
    // font and colour back to the running text's, since the effect lines that follow open with no
    // tags of their own and would otherwise take on the heading's bold font.
    return "[image-size='w:64 h:64'][image='" + icon + "'][font='Logbook-20Bold']    [font='Logbook-20Bold']"
           "[colour='FF000000'][vert-alignment='centre']" + alias +
           "[vert-alignment='bottom'][font='Logbook-16'][colour='FF000000']";
}

}

// Resolves the name to a kind, the kind to a table row, and the row's form to the order of the
// pieces. The value stays text throughout, so "0.50" is not shortened to 0.5. A name that maps to
// kind 1, with the target "Strength" and the value "5", reads "Strength + 5" with the 5 in blue.
std::string BuildDoctrineDescription(const std::string& kindName, const std::string& target, const std::string& value)
{
    const SDescriptionLine* line = DescriptionLineOf(DoctrineEffectKindFromName(kindName));
    if (line == nullptr)
        return "";
    // Short names for the two style strings; as references they copy nothing.
    const std::string& blue = kDescriptionBlue;
    const std::string& black = kDescriptionBlack;
    switch (line->form)
    {
    // Each form ends its coloured part with the black style, so that the text after it, including
    // the next line, does not stay blue and bold.
    case DESCRIPTION_FORM_TARGET:
        return target + " + " + blue + value + black;
    case DESCRIPTION_FORM_TARGET_TEAM:
        return target + " + " + blue + value + black + kDescriptionTeam;
    case DESCRIPTION_FORM_TARGET_PERCENT:
        return target + " + " + blue + value + "%" + black;
    case DESCRIPTION_FORM_TARGET_PERCENT_TEAM:
        return target + " + " + blue + value + black + "%" + kDescriptionTeam;
    case DESCRIPTION_FORM_LABEL_PERCENT:
        // The label is a plain character pointer, so the string beside it is what makes this a
        // concatenation; two character pointers could not be added.
        return line->label + blue + value + "%" + black;
    case DESCRIPTION_FORM_LABEL_PERCENT_TEAM:
        return line->label + blue + value + "%" + black + kDescriptionTeam;
    case DESCRIPTION_FORM_LABEL:
        return line->label + blue + value + black;
    }
    // Not reached while every form has a case above. A form added without one would give an empty
    // line here.
    return "";
}

// Reads the effects from the bound setting again and not from the parsed effect list, so the
// numbers appear in the setting's own spelling and the text does not depend on what was parsed.
std::string CDoctrine::BuildTooltipText() const
{
    if (settings == nullptr)
        return "";
    // The line holding a single space leaves a gap between the heading and the list.
    std::string text = TooltipHeader(settings->GetPropertyValue("Icon"), alias) + "\n \nEffects:\n";
    for (int index = 0; index < settings->GetEffectCount(); ++index)
    {
        const CDoctrineEntry fields = SplitDoctrineEntry(settings->GetEffect(static_cast<unsigned int>(index)));
        // An entry without a comma comes back from the split with an empty kind and is left out,
        // as is one whose first field is a single space. An entry with one comma passes, with its
        // target and value empty.
        if (fields.kind.empty() || fields.kind == " ")
            continue;
        // The fields are not trimmed, so a space after a comma belongs to the target or value
        // shown, and one around the kind keeps its name from matching.
        text += "        " + BuildDoctrineDescription(fields.kind, fields.target, fields.value) + "\n";
    }
    return text;
}

}
