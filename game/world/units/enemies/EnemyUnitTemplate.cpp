// What an enemy's template gives it: its body (node, helper node, mesh and
// material, the components that stand for them), six clothing colours drawn
// from the template's candidates and shifted a little, its wake distance,
// and its role-playing record from the template's base values, their growth
// per level, the unit's "Level" and the difficulty's enemy percentages.

#include "game/world/units/enemies/EnemyUnit.h"

#include "game/base/EngineApis.h"
#include "game/world/actors/factories/GameActorFactory.h"
#include "game/base/console/Colour.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGMonstersTemplate.h"
#include "game/rules/rpg/data/RPGTemplateManager.h"
#include "game/base/settings/GameDifficulty.h"
#include "game/world/units/party/HumanBody.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/Logic.h>

#include <cstdlib>

namespace Ashgrave
{

namespace
{

/// The four looks of the plain dedaro ("EnemyUnit"), whatever its template names.
const char* const kPlainDedaroMaterials[4] = {"Dedaro1", "Dedaro1_1", "Dedaro1_2", "Dedaro1_3"};

/// The material suffixes of the enemy classes 0 normal .. 3 boss.
const char* const kEnemyClassSuffixes[4] = {"", "_leader", "_miniboss", "_boss"};

/// The six clothing parts: colour property prefix and the degree key's suffix, in draw order.
struct SEnemyColourPart
{
    const char* prefix;
    const char* degree;
};
const SEnemyColourPart kEnemyColourParts[6] = {{"Shoes", "shoes"}, {"Pants", "pants"}, {"Belt", "belt"},
                                               {"Shirt", "shirt"}, {"Skin", "skin"},   {"Buttons", "buttons"}};

/// One value of the record from the template: its name there and its record kind.
struct SEnemyStatRow
{
    const char* name;
    int kind;
};
/// The 21 values in the template's order: six primary attributes, five
/// secondary attributes, ten skills.
const SEnemyStatRow kEnemyStatRows[21] = {
    {"Strength", RPG_STRENGTH},       {"Agility", RPG_AGILITY},
    {"Endurance", RPG_ENDURANCE},     {"Accuracy", RPG_ACCURACY},
    {"Charisma", RPG_CHARISMA},       {"Intelligence", RPG_INTELLIGENCE},
    {"Health", RPG_HEALTH},           {"Armor", RPG_ARMOR},
    {"Stamina", RPG_STAMINA},         {"Defence", RPG_DEFENSE},
    {"Critical_hit", RPG_CRITICAL_HIT}, {"Melee_combat", RPG_MELEE},
    {"Hand_to_hand_combat", RPG_UNARMED}, {"Small_arms", RPG_SMALL_ARMS},
    {"Rifles", RPG_RIFLES},           {"Heavy_weapons", RPG_HEAVY_WEAPONS},
    {"Medical", RPG_MEDICAL},         {"Explosives", RPG_EXPLOSIVES},
    {"Mechanical", RPG_MECHANICAL},   {"Leadership", RPG_LEADERSHIP},
    {"Survival", RPG_SURVIVAL}};

}

void AlterColour(TorvaneApi::CColourValue& colour, int degree)
{
    if (degree == 0)
        return;
    const int magnitude = degree < 0 ? -degree : degree;
    int shift = RpgGame().GetRandom().Below(magnitude);
    if (degree < 0)
        shift = -shift;
    const float delta = static_cast<float>(shift) / 255.0f;
    for (float* channel : {&colour.r, &colour.g, &colour.b})
    {
        *channel += delta;
        if (*channel > 1.0f)
            *channel = 1.0f;
        else if (*channel < 0.0f)
            *channel = 0.0f;
    }
}

// --- dressing ----------------------------------------------------------------------------

Core::CPropertiesCollection* CEnemyUnit::GetUnitTemplate() { return TemplateRecord; }

void CEnemyUnit::ApplyTemplate(const std::string& templateName)
{
    TemplateRecord = RpgGame().GetTemplates().FindMonstersTemplate(templateName);
    if (TemplateRecord == nullptr)
        return;
    RemoveTemplateGraphics();
    const std::string mesh = TemplateRecord->GetPropertyValue("Mesh");
    std::string material = TemplateRecord->GetPropertyValue("Material");
    if (typeName == "EnemyUnit")
        material = kPlainDedaroMaterials[RpgGame().GetRandom().Below(4)];
    if (NamesNoBodyPart(mesh))
        return;
    if (EngineApis().GetGraphics() != nullptr && EngineApis().GetLogic() != nullptr)
    {
        if (!BuildTemplateGraphics(mesh, material))
            return;
        DrawTemplateColours();
    }
    else
    {
        // A game without graphics (a server, a test) still fights with the
        // template's numbers; it only has no body to show.
        NoteAbsent("the graphics of the enemies' bodies");
    }
    AIWakeDistance = static_cast<float>(TemplateRecord->GetPropertyValueAsInt("Threat_area"));
    BindRpgRecord();
}

void CEnemyUnit::RemoveTemplateGraphics()
{
    // The animation states go with the mesh: no slot may keep one.
    AnimationSlots.fill(nullptr);
    Animations = nullptr;
    // The sense area hangs under the node that goes.
    if (NodeComponent != nullptr)
        RemoveSenseArea();
    CUnitHumanBody body(*this, HelperNode);
    RemoveHumanBody(body);
}

bool CEnemyUnit::BuildTemplateGraphics(const std::string& meshName, const std::string& material)
{
    // The enemy's class picks its variant of the template's material.
    std::string classMaterial = material;
    if (!NamesNoBodyPart(material))
    {
        const int enemyClass = EnemyClass >= 0 && EnemyClass <= 3 ? EnemyClass : 0;
        classMaterial += kEnemyClassSuffixes[enemyClass];
    }
    // The enemy's body is a human unit's: its place and facing are where
    // the body starts (a spawner or a scene file may place it first), and
    // a failed build leaves it bare, with one log line.
    CUnitHumanBody body(*this, HelperNode);
    if (BuildHumanBody(body, meshName, classMaterial, false) != EHumanBody::Failed)
        return true;
    AnimationSlots.fill(nullptr);
    Animations = nullptr;
    return false;
}

void CEnemyUnit::DrawTemplateColours()
{
    CRpgRandom& random = RpgGame().GetRandom();
    for (const SEnemyColourPart& part : kEnemyColourParts)
    {
        const int degree = TemplateRecord->GetPropertyValueAsInt(std::string("Alter_color_degree_") + part.degree);
        const int candidate = random.Below(4);
        TorvaneApi::CColourValue colour;
        UnpackColour(colour, TemplateRecord->GetPropertyValueAsInt(std::string(part.prefix) + "Colour" +
                                                                    std::to_string(candidate + 1)));
        if (degree != 0)
            AlterColour(colour, degree);
        SetPropertyValue(std::string(part.prefix) + "Colour",
                         std::to_string(PackColour(colour.r, colour.g, colour.b)));
    }
}

// --- the role-playing record ------------------------------------------------------------------

void CEnemyUnit::BindRpgRecord()
{
    RpgRecord.SetOwner(this);
    CRPGTemplateManager& templates = RpgGame().GetTemplates();
    if (TemplateRecord == nullptr)
        TemplateRecord = templates.FindMonstersTemplate(GetPropertyValue("Template"));
    if (TemplateRecord == nullptr)
        return;
    DisplayName = TemplateRecord->GetPropertyValue("Name");
    DisplayAlias = TemplateRecord->GetPropertyValue("Alias");
    if (DisplayAlias.empty())
        DisplayAlias = DisplayName;
    // Not a number: level 0, one growth below the base.
    const int level = std::atoi(GetPropertyValue("Level").c_str());
    float bases[21];
    float growths[21];
    for (int row = 0; row < 21; ++row)
        bases[row] = TemplateRecord->GetPropertyValueAsFloat(kEnemyStatRows[row].name);
    for (int row = 0; row < 21; ++row)
        growths[row] = TemplateRecord->GetPropertyValueAsFloat(std::string(kEnemyStatRows[row].name) + "_levelup");
    TorvaneApi::IDifficultyLevel* difficulty =
        templates.GetGameSettings().FindDifficultyLevel(GameDifficulty().GetDifficulty());
    if (difficulty == nullptr)
        return;
    const int stats = difficulty->GetPropertyValueAsInt("Enemies_stats");
    const int info = difficulty->GetPropertyValueAsInt("Enemies_info");
    const int skills = difficulty->GetPropertyValueAsInt("Enemies_skills");
    RpgRecord.characterLevel = level;
    RpgRecord.RefreshLevelDisplay();
    HandToHandMinDamage = TemplateRecord->GetPropertyValueAsInt("HandToHand_min_damage");
    HandToHandMaxDamage = TemplateRecord->GetPropertyValueAsInt("HandToHand_max_damage");
    const float above = static_cast<float>(level - 1);
    for (int row = 0; row < 21; ++row)
    {
        const int value = static_cast<int>(above * growths[row] + bases[row]);
        const int kind = kEnemyStatRows[row].kind;
        if (kind < RPG_HEALTH)
            RpgRecord.SetBaseLevel(kind, value * stats / 100);
        else if (kind < RPG_MELEE)
            RpgRecord.SetSecondaryBase(kind, value * info / 100);
        else
            RpgRecord.SetSkillLevel(kind, value * skills / 100);
    }
    RpgRecord.SetSecondaryBase(RPG_ENCUMBRANCE, 0);
    for (int kind = RPG_HEALTH; kind <= RPG_ENCUMBRANCE; ++kind)
        RpgRecord.ApplyStatModifiers(kind);
    for (int kind = RPG_MELEE; kind <= RPG_SURVIVAL; ++kind)
        RpgRecord.ApplySkillModifiers(kind);
    for (CRPGBaseLevel& baseLevel : RpgRecord.baseLevels)
    {
        baseLevel.ApplySecondaryGains();
        baseLevel.ApplySkillGains();
    }
}

}
