/*
 * Links a building actor to its scene's level nodes and intersection shape, and switches which
 * levels are visible. Attaching a node component starts a search among its children; the levels
 * found there are what the cutaway and the player's coming and going show or hide. The
 * playerInside flag turns repeated enter or leave calls into nothing, so the scene and the
 * player's unit are told once per change. A level link may be null, and showing or hiding a null
 * level does nothing.
 */
#include "game/world/things/Building.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/SceneFace.h"
#include "game/world/things/BuildingScene.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/party/TeammateUnit.h"

#include <Core/CoreProperty.h>
#include <Core/Log.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/PhysicsStaticShape.h>

namespace Ashgrave
{

namespace
{

/// The node's "Building" text, or "" when it has none.
std::string BuildingLevelOf(TorvaneApi::INode& node)
{
    Core::CCoreProperty* level = node.GetProperty("Building");
    return level != nullptr ? level->GetValue() : std::string();
}

}

CBuilding::CBuilding(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                     const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActor(name, theScriptingObject, theTypeName, theFactory)
{
}

CBuilding::~CBuilding() = default;

void CBuilding::OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* collection)
{
    if (component != nullptr)
    {
        if (component->GetTypeName() == "StaticShape")
            staticShapeComponent = component;
        else if (component->GetTypeName() == "Node")
        {
            nodeComponent = component;
            FindLevels();
        }
    }
    CActor::OnComponentAttached(component, collection);
}

void CBuilding::OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* collection)
{
    if (component != nullptr)
    {
        if (component == staticShapeComponent)
            staticShapeComponent = nullptr;
        else if (component == nodeComponent)
        {
            nodeComponent = nullptr;
            // With nodeComponent already null, this search clears the three level links and stops,
            // so no level of the departed node stays in use.
            FindLevels();
        }
    }
    CActor::OnComponentDetached(component, collection);
}

void CBuilding::FindLevels()
{
    // Cleared before the search, so a building whose node is gone, or whose child lost its
    // "Building" text, ends with null links and not with the levels of an earlier search.
    floorNode = nullptr;
    roofNode = nullptr;
    interiorNode = nullptr;
    auto* node = nodeComponent != nullptr ? dynamic_cast<TorvaneApi::INode*>(nodeComponent->GetWrappedObject())
                                          : nullptr;
    if (node == nullptr)
        return;
    // The scene nodes are Ogre's: read while no frame draws them.
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    const unsigned short count = node->GetNodesCount();
    for (unsigned short i = 0; i < count; ++i)
    {
        TorvaneApi::INode* child = node->GetChildNode(i);
        if (child == nullptr)
            continue;
        // The first child of each level counts; a second one stays as the scene has it.
        const std::string level = BuildingLevelOf(*child);
        if (level == "floor" && floorNode == nullptr)
            floorNode = child;
        else if (level == "roof" && roofNode == nullptr)
            roofNode = child;
        else if (level == "interior" && interiorNode == nullptr)
            interiorNode = child;
    }
}

void CBuilding::GetDiagnostics(std::list<TorvaneApi::CComponentMessage>& messages)
{
    // Searched again because children may have joined the node since it was attached; the interior
    // warning then speaks of the levels as they are now.
    FindLevels();
    if (interiorNode == nullptr)
        messages.push_back({Core::LMT_WARNING, "Building has no interior level (it can be empty though)"});
    if (staticShapeComponent == nullptr)
        messages.push_back({Core::LMT_ERROR, "Building has no intersection shape, the map wont compile correctly"});
}

TorvaneApi::IStaticShape* CBuilding::GetStaticShape() const
{
    return staticShapeComponent != nullptr
               ? dynamic_cast<TorvaneApi::IStaticShape*>(staticShapeComponent->GetWrappedObject())
               : nullptr;
}

void CBuilding::ShowNode(TorvaneApi::INode* node, bool shown)
{
    if (node == nullptr)
        return;
    TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(EngineApis().GetGraphics());
    node->SetVisible(shown, true);
}

void CBuilding::SetCutaway(bool hidden) { ShowNode(interiorNode, !hidden); }

void CBuilding::ResetCutaway()
{
    // A fresh search comes first, so levels added after the node component was attached are put
    // into their starting state too.
    FindLevels();
    ShowNode(floorNode, true);
    ShowNode(roofNode, true);
    ShowNode(interiorNode, false);
}

void CBuilding::OnPlayerEnter()
{
    if (playerInside)
        return;
    // Set before the scene is told, so code reached from TellScene already finds IsPlayerInside
    // true, and a second OnPlayerEnter from there returns at once.
    playerInside = true;
    ShowNode(interiorNode, true);
    TellScene(true);
}

void CBuilding::OnPlayerLeave()
{
    if (!playerInside)
        return;
    playerInside = false;
    ShowNode(interiorNode, false);
    TellScene(false);
}

void CBuilding::TellScene(bool entering)
{
    // Without a building scene neither side hears anything. With one, the scene is told first and
    // then the player's unit, provided it is a CTeammateUnit; another kind of unit is passed over.
    IBuildingScene* scene = SceneFace<IBuildingScene>();
    if (scene == nullptr)
        return;
    scene->OnPlayerInBuilding(entering);
    IUnitScene* units = CurrentScene().GetUnitScene();
    if (auto* unit = dynamic_cast<CTeammateUnit*>(units != nullptr ? units->GetPlayerUnit() : nullptr))
    {
        if (entering)
            unit->OnEnterBuilding();
        else
            unit->OnLeaveBuilding();
    }
}

}
