// What an enemy's template gives it: its body (node, helper node, mesh and
// material, the components that stand for them), six clothing colours drawn
// from the template's candidates and shifted a little, its wake distance,
// and its role-playing record from the template's base values, their growth
// per level, the unit's "Level" and the difficulty's enemy percentages.

#include "game/units/enemies/EnemyUnit.h"

#include "game/CriticalSectionLock.h"
#include "game/EngineApis.h"
#include "game/GameLog.h"
#include "game/actors/factories/GameActorFactory.h"
#include "game/console/Colour.h"
#include "game/rpg/RpgGame.h"
#include "game/rpg/RpgRandom.h"
#include "game/rpg/UnitRpgManager.h"
#include "game/rpg/data/RPGMonstersTemplate.h"
#include "game/rpg/data/RPGTemplateManager.h"
#include "game/settings/GameDifficulty.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Quaternion.h>

#include <cmath>
#include <cstdlib>
#include <exception>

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

bool NamesNothing(const std::string& text) { return text.empty() || text == "None"; }

/// What one enemy built of its body, for undoing a part-built one.
struct SEnemyBody
{
    TorvaneApi::INode* node = nullptr;
    TorvaneApi::INode* helper = nullptr;
    TorvaneApi::IMeshInstance* mesh = nullptr;
    TorvaneApi::IComponent* nodeComponent = nullptr;
    TorvaneApi::IComponent* meshComponent = nullptr;
};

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
    if (NamesNothing(mesh))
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
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    // The animation states go with the mesh: no slot may keep one.
    AnimationSlots.fill(nullptr);
    Animations = nullptr;
    if (TorvaneApi::IComponent* component = MeshComponent)
    {
        auto* link = dynamic_cast<TorvaneApi::IComponentMeshInstance*>(component);
        TorvaneApi::IMeshInstance* mesh = link != nullptr ? link->GetComponentObject() : nullptr;
        if (mesh != nullptr && graphics != nullptr)
        {
            CCriticalSectionLock held(graphics->GetCriticalSection());
            graphics->MeshInstanceRemove(mesh);
        }
        if (link != nullptr)
            link->SetComponentObject(static_cast<TorvaneApi::IMeshInstance*>(nullptr));
        ComponentRemove(component);
        MeshComponent = nullptr;
        if (logic != nullptr)
            logic->ComponentRemove(component);
    }
    if (TorvaneApi::IComponent* component = NodeComponent)
    {
        auto* link = dynamic_cast<TorvaneApi::IComponentNode*>(component);
        TorvaneApi::INode* node = link != nullptr ? link->GetComponentObject() : nullptr;
        // The sense area hangs under the node that goes.
        RemoveSenseArea();
        if (graphics != nullptr)
        {
            CCriticalSectionLock held(graphics->GetCriticalSection());
            if (node != nullptr)
                graphics->NodeRemove(node);
            if (HelperNode != nullptr)
                graphics->NodeRemove(HelperNode);
        }
        if (link != nullptr)
            link->SetComponentObject(static_cast<TorvaneApi::INode*>(nullptr));
        ComponentRemove(component);
        NodeComponent = nullptr;
        if (logic != nullptr)
            logic->ComponentRemove(component);
    }
    HelperNode = nullptr;
}

bool CEnemyUnit::BuildTemplateGraphics(const std::string& meshName, const std::string& material)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    const std::string& name = GetName();
    SEnemyBody body;
    // Without a body the enemy's own place and facing are what it has; the
    // body starts there (a spawner or a scene file may place it first).
    const TorvaneMath::CVector3 placed = GetPosition();
    const TorvaneMath::CQuaternion facing = GetOrientation();
    bool failed = false;
    std::string failure;
    try
    {
        {
            // The render thread walks the scene graph while it draws.
            CCriticalSectionLock held(graphics->GetCriticalSection());
            body.node = graphics->NodeAdd(name + "Node");
            body.helper = graphics->NodeAdd(name + "HelperNode");
            body.node->AddChildNode(body.helper);
            body.helper->Rotate(TorvaneMath::CVector3(0.0f, 1.0f, 0.0f), TorvaneMath::CRadian(static_cast<float>(M_PI)),
                                TorvaneApi::GTS_LOCAL);
            body.node->SetPosition(placed);
            body.node->SetOrientation(facing);
            body.mesh = graphics->MeshInstanceAdd(name + "Mesh", meshName);
        }
        // The logic module's section comes before the render section, never after.
        body.nodeComponent = logic->ComponentAdd(name + "NodeComponent", "Node", nullptr);
        body.meshComponent = logic->ComponentAdd(name + "MeshComponent", "MeshInstance", nullptr);
        auto* nodeLink = dynamic_cast<TorvaneApi::IComponentNode*>(body.nodeComponent);
        auto* meshLink = dynamic_cast<TorvaneApi::IComponentMeshInstance*>(body.meshComponent);
        if (nodeLink == nullptr || meshLink == nullptr)
            Core::ThrowApiError(Core::E_INVALID_OPERATION, "The logic module's components wrap no node or mesh",
                                "CEnemyUnit::ApplyTemplate", "EnemyUnit", __LINE__);
        {
            CCriticalSectionLock held(graphics->GetCriticalSection());
            if (!NamesNothing(material))
            {
                const int enemyClass = EnemyClass >= 0 && EnemyClass <= 3 ? EnemyClass : 0;
                body.mesh->SetMaterialName(material + kEnemyClassSuffixes[enemyClass]);
            }
            nodeLink->SetComponentObject(body.node);
            meshLink->SetComponentObject(body.mesh);
            graphics->NodeGet("SceneRoot")->AddChildNode(body.node);
            body.helper->AttachMeshInstance(body.mesh);
            body.mesh->SetPropertyValue("Component", "True");
            body.node->SetPropertyValue("Component", "True");
            MarkInstanced(*body.mesh);
            MarkInstanced(*body.node);
            MarkInstanced(*body.helper);
        }
        MarkInstanced(*body.nodeComponent);
        MarkInstanced(*body.meshComponent);
        HelperNode = body.helper;
        ComponentAdd(body.nodeComponent);
        // The unit reads its place from its body's node: placing the enemy
        // afterwards (SetPosition, SetOrientation) must move the node too.
        AddPlaceableComponent(body.nodeComponent);
        ComponentAdd(body.meshComponent);
    }
    catch (const Core::CCoreException& error)
    {
        failure = error.GetDescription();
        failed = true;
    }
    catch (const std::exception& error)
    {
        // The graphics module may pass the renderer's own refusal on as it is.
        failure = error.what();
        failed = true;
    }
    if (failed)
    {
        // What was built goes again; the enemy stays without a body.
        WriteGameLogOnce(std::string("An enemy of the template \"") + TemplateRecord->GetPropertyValue("Name") +
                             "\" has no body: " + failure,
                         Core::LMT_WARNING);
        AnimationSlots.fill(nullptr);
        Animations = nullptr;
        for (TorvaneApi::IComponent* component : {body.meshComponent, body.nodeComponent})
            if (component != nullptr && component->GetParentActor() == this)
                ComponentRemove(component);
        MeshComponent = nullptr;
        NodeComponent = nullptr;
        HelperNode = nullptr;
        if (auto* meshLink = dynamic_cast<TorvaneApi::IComponentMeshInstance*>(body.meshComponent))
            meshLink->SetComponentObject(static_cast<TorvaneApi::IMeshInstance*>(nullptr));
        if (auto* nodeLink = dynamic_cast<TorvaneApi::IComponentNode*>(body.nodeComponent))
            nodeLink->SetComponentObject(static_cast<TorvaneApi::INode*>(nullptr));
        try
        {
            {
                CCriticalSectionLock held(graphics->GetCriticalSection());
                if (body.mesh != nullptr)
                    graphics->MeshInstanceRemove(body.mesh);
                if (body.node != nullptr)
                    graphics->NodeRemove(body.node);
                if (body.helper != nullptr)
                    graphics->NodeRemove(body.helper);
            }
            for (TorvaneApi::IComponent* component : {body.meshComponent, body.nodeComponent})
                if (component != nullptr)
                    logic->ComponentRemove(component);
        }
        catch (const Core::CCoreException&)
        {
            // Undoing goes as far as it can.
        }
        catch (const std::exception&)
        {
        }
        return false;
    }
    return true;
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
