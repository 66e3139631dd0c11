/*
 * Dresses a unit in a human body built from a template and gives a teammate its name, level, rank,
 * weapon and voice. ApplyAllyTemplate runs the whole path: RemoveHumanBody, BuildHumanBody,
 * DrawHumanColours, then ApplyTeammateIdentity. The steps reach the unit through IHumanBodyUnit
 * and ITeammateLook, and CUnitHumanBody carries the first of these over to a CBaseUnit. Colours
 * follow the build because attaching the mesh component writes zero to the six colour parameters.
 * A template value that is missing reads as empty text or 0, so an absent key does not stop a
 * step.
 */
#include "game/world/units/party/HumanBody.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/world/actors/factories/GameActorFactory.h"
#include "game/base/console/Colour.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/world/units/BaseUnit.h"

#include <Core/CoreException.h>
#include <Core/Log.h>
#include <Core/PropertiesCollection.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/Logic.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>
#include <TorvaneMath/Vector4.h>

#include <cmath>
#include <cstdlib>
#include <exception>

namespace Ashgrave
{

// The row order decides which random draws go to which part, so moving a row changes the colours
// drawn from a given random state. The index is written out in the row because AttachBodyComponent
// addresses the shader parameter by it, not by the row's position.
const SHumanColourPart kHumanColourParts[6] = {{"ShoesColour", "shoes", 0}, {"PantsColour", "pants", 1},
                                               {"BeltColour", "belt", 2},   {"ShirtColour", "shirt", 3},
                                               {"SkinColour", "skin", 4},   {"ButtonsColour", "buttons", 5}};

namespace
{

/// The six male first names a teammate without an alias of its own draws from.
const char* const kMaleFirstNames[6] = {"Aldric", "Bram", "Corvin", "Dorian", "Edric", "Falk"};

/// What one call built of a body, for undoing it when a later step fails.
struct SHumanBodyParts
{
    // Each pointer is filled as soon as its object exists, so at any failure a null means "not
    // made yet" and UndoBody can tell how far the build came.
    TorvaneApi::INode* node = nullptr;
    TorvaneApi::INode* helper = nullptr;
    TorvaneApi::IMeshInstance* mesh = nullptr;
    TorvaneApi::IComponent* nodeComponent = nullptr;
    TorvaneApi::IComponent* meshComponent = nullptr;
};

/// A template's name for the log lines ("?" when it has none).
std::string TemplateName(Core::CPropertiesCollection& bodyTemplate)
{
    const std::string name = TemplateText(bodyTemplate, "Name");
    return name.empty() ? std::string("?") : name;
}

/// Undoes what a failed build made, as far as it goes.
void UndoBody(IHumanBodyUnit& unit, SHumanBodyParts& body)
{
    // Neither interface is checked for null here: BuildHumanBody returns NoGraphics before it
    // makes anything when one of them is absent.
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    // A component is detached only if the unit already keeps it. When the build fails before the
    // attaching, neither matches and the unit is left alone.
    for (TorvaneApi::IComponent* component : {body.meshComponent, body.nodeComponent})
        if (component != nullptr &&
            (component == unit.GetBodyMeshComponent() || component == unit.GetBodyNodeComponent()))
            unit.DetachBodyComponent(component);
    if (unit.GetBodyHelperNode() == body.helper)
        unit.SetBodyHelperNode(nullptr);
    // The links are cleared before the mesh and nodes are removed, so no component points at a
    // removed object. A component that was not made is null, and the cast of null gives null, so
    // it needs no check of its own.
    if (auto* meshLink = dynamic_cast<TorvaneApi::IComponentMeshInstance*>(body.meshComponent))
        meshLink->SetComponentObject(static_cast<TorvaneApi::IMeshInstance*>(nullptr));
    if (auto* nodeLink = dynamic_cast<TorvaneApi::IComponentNode*>(body.nodeComponent))
        nodeLink->SetComponentObject(static_cast<TorvaneApi::INode*>(nullptr));
    // The first refusal ends the whole block: if removing the mesh throws, the nodes and the
    // components after it are not removed either.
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
        // The render section has been left by now, because the logic module's components are
        // handled outside it.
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
    body = SHumanBodyParts();
}

}

// --- a unit's body as the unit base keeps it -------------------------------------------------

std::string CUnitHumanBody::GetBodyName() { return owner.GetName(); }

TorvaneMath::CVector3 CUnitHumanBody::GetBodyPosition() { return owner.GetPosition(); }

TorvaneMath::CQuaternion CUnitHumanBody::GetBodyOrientation() { return owner.GetOrientation(); }

TorvaneApi::IComponent* CUnitHumanBody::GetBodyNodeComponent() { return owner.NodeComponent; }

TorvaneApi::IComponent* CUnitHumanBody::GetBodyMeshComponent() { return owner.MeshComponent; }

void CUnitHumanBody::AttachBodyComponent(TorvaneApi::IComponent* component)
{
    owner.ComponentAdd(component);
    // The unit reads its place from its body's node: placing the unit
    // afterwards must move the node too.
    if (component->GetTypeName() == "Node")
        owner.AddPlaceableComponent(component);
    // Every part's colour is written once, zero for "its own": a renderable
    // without a value of its own would draw with the last one the material's
    // programs were given, another unit's.
    if (component->GetTypeName() == "MeshInstance")
        for (const SHumanColourPart& part : kHumanColourParts)
            owner.SetSubMeshCustomParameter(static_cast<short>(part.index),
                                            TorvaneMath::CVector4(0.0f, 0.0f, 0.0f, 0.0f));
}

void CUnitHumanBody::DetachBodyComponent(TorvaneApi::IComponent* component)
{
    // The removal asks for the parent actor while the two slots below are compared by pointer, so
    // a component that the unit holds in a slot without being its parent is still forgotten.
    if (component->GetParentActor() == &owner)
        owner.ComponentRemove(component);
    if (owner.NodeComponent == component)
        owner.NodeComponent = nullptr;
    if (owner.MeshComponent == component)
        owner.MeshComponent = nullptr;
}

void CUnitHumanBody::SetBodyColour(const std::string& property, const std::string& packed)
{
    owner.SetPropertyValue(property, packed);
}

CRpgRandom& CUnitHumanBody::GetBodyRandom() { return RpgGame().GetRandom(); }

// --- the template's values ---------------------------------------------------------------------

bool NamesNoBodyPart(const std::string& text) { return text.empty() || text == "None"; }

std::string TemplateText(Core::CPropertiesCollection& bodyTemplate, const std::string& key)
{
    // Core exceptions alone become empty text; any other exception goes on to the caller. Callers
    // cannot tell a missing value from one that is given as empty.
    try
    {
        return bodyTemplate.GetPropertyValue(key);
    }
    catch (const Core::CCoreException&)
    {
        return std::string();
    }
}

int TemplateInt(Core::CPropertiesCollection& bodyTemplate, const std::string& key)
{
    // The leading digits count and the rest is ignored: "12 m" gives 12, while "True" gives 0.
    return std::atoi(TemplateText(bodyTemplate, key).c_str());
}

// The same shift goes to all three channels, and each is then clamped by itself. With degree -20
// the draw is 0 to 19; a draw of 12 gives -12/255, about -0.047, so a red of 0.5 becomes about
// 0.453 and a blue of 0.02 stops at 0. The full degree itself is not reached.
void VaryColour(float& red, float& green, float& blue, int degree, CRpgRandom& random)
{
    if (degree == 0)
        return;
    const int draw = random.Below(degree < 0 ? -degree : degree);
    const float delta = static_cast<float>(degree < 0 ? -draw : draw) / 255.0f;
    for (float* channel : {&red, &green, &blue})
    {
        *channel += delta;
        if (*channel > 1.0f)
            *channel = 1.0f;
        else if (*channel < 0.0f)
            *channel = 0.0f;
    }
}

// The bound of the draw has to match the number of names in the table; a larger one would read
// past its end.
std::string RandomFirstName(CRpgRandom& random) { return kMaleFirstNames[random.Below(6)]; }

// --- the body ------------------------------------------------------------------------------

void RemoveHumanBody(IHumanBodyUnit& unit)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    // The mesh goes before the node it hangs under. Both halves run in the same order: remove the
    // graphics object, clear the component's link to it, detach the component from the unit, then
    // destroy the component. Detaching comes before destroying so that the unit does not keep a
    // pointer to a destroyed component.
    if (TorvaneApi::IComponent* component = unit.GetBodyMeshComponent())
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
        unit.DetachBodyComponent(component);
        if (logic != nullptr)
            logic->ComponentRemove(component);
    }
    // This half does not depend on the first, so a unit that keeps a node component but no mesh
    // component is still taken down. The helper node is removed here too, which means it stays in
    // the scene graph if the unit has no node component.
    if (TorvaneApi::IComponent* component = unit.GetBodyNodeComponent())
    {
        auto* link = dynamic_cast<TorvaneApi::IComponentNode*>(component);
        TorvaneApi::INode* node = link != nullptr ? link->GetComponentObject() : nullptr;
        if (graphics != nullptr)
        {
            CCriticalSectionLock held(graphics->GetCriticalSection());
            if (node != nullptr)
                graphics->NodeRemove(node);
            if (TorvaneApi::INode* helper = unit.GetBodyHelperNode())
                graphics->NodeRemove(helper);
        }
        if (link != nullptr)
            link->SetComponentObject(static_cast<TorvaneApi::INode*>(nullptr));
        unit.DetachBodyComponent(component);
        if (logic != nullptr)
            logic->ComponentRemove(component);
    }
    // The helper goes with the node it hangs under.
    unit.SetBodyHelperNode(nullptr);
}

void RemoveHumanBodyQuietly(IHumanBodyUnit& unit)
{
    try
    {
        // A throw can leave this halfway, with the unit still holding components; the loop after
        // the handlers clears up those references.
        RemoveHumanBody(unit);
    }
    catch (const Core::CCoreException&)
    {
    }
    catch (const std::exception&)
    {
    }
    // Whatever refused, the unit keeps nothing of the body.
    for (TorvaneApi::IComponent* component : {unit.GetBodyMeshComponent(), unit.GetBodyNodeComponent()})
        if (component != nullptr)
            unit.DetachBodyComponent(component);
    unit.SetBodyHelperNode(nullptr);
}

EHumanBody BuildHumanBody(IHumanBodyUnit& unit, const std::string& meshName, const std::string& material,
                          bool registerAnimations)
{
    // The mesh name is tested before the interfaces, so a template without a mesh gives NoMesh
    // even in a game without graphics, and no absence is noted.
    if (NamesNoBodyPart(meshName))
        return EHumanBody::NoMesh;
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    if (graphics == nullptr || logic == nullptr)
    {
        // A game without graphics (a server, a test) keeps the unit bare.
        CBaseUnit::NoteAbsent("the graphics of the human units' bodies");
        return EHumanBody::NoGraphics;
    }
    // Name, place and facing are read from the unit before the render section is entered.
    const std::string name = unit.GetBodyName();
    const TorvaneMath::CVector3 placed = unit.GetBodyPosition();
    const TorvaneMath::CQuaternion facing = unit.GetBodyOrientation();
    SHumanBodyParts body;
    std::string failure;
    try
    {
        {
            // The render thread walks the scene graph while it draws.
            CCriticalSectionLock held(graphics->GetCriticalSection());
            body.node = graphics->NodeAdd(name + "Node");
            body.helper = graphics->NodeAdd(name + "HelperNode");
            body.node->AddChildNode(body.helper);
            // The mesh hangs on the helper, so it shows turned by 180 degrees against the unit's
            // own orientation: what points along +Z in the mesh points along -Z of the node.
            body.helper->Rotate(TorvaneMath::CVector3(0.0f, 1.0f, 0.0f), TorvaneMath::CRadian(static_cast<float>(M_PI)),
                                TorvaneApi::GTS_LOCAL);
            // The node gets its place before it is hung under "SceneRoot" further down, so the
            // body enters the scene where the unit stands and not at the origin.
            body.node->SetPosition(placed);
            body.node->SetOrientation(facing);
            body.mesh = graphics->MeshInstanceAdd(name + "Mesh", meshName);
        }
        // The components are made between two separate render sections, not inside one, to keep to
        // the order of the logic and render sections.
        body.nodeComponent = logic->ComponentAdd(name + "NodeComponent", "Node", nullptr);
        body.meshComponent = logic->ComponentAdd(name + "MeshComponent", "MeshInstance", nullptr);
        auto* nodeLink = dynamic_cast<TorvaneApi::IComponentNode*>(body.nodeComponent);
        auto* meshLink = dynamic_cast<TorvaneApi::IComponentMeshInstance*>(body.meshComponent);
        // Both casts are tested before either link is used, since the block below calls through
        // them without a check.
        if (nodeLink == nullptr || meshLink == nullptr)
            Core::ThrowApiError(Core::E_INVALID_OPERATION, "The logic module's components wrap no node or mesh",
                                "BuildHumanBody", "HumanBody", __LINE__);
        {
            CCriticalSectionLock held(graphics->GetCriticalSection());
            if (!NamesNoBodyPart(material))
                body.mesh->SetMaterialName(material);
            if (registerAnimations)
                graphics->AnimationRegisterMeshInstance(body.mesh);
            nodeLink->SetComponentObject(body.node);
            meshLink->SetComponentObject(body.mesh);
            // The node joins the scene after the material is set, and the mesh is attached within
            // the same render section, so the drawing thread does not meet a half-built body
            // between these steps.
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
        // The unit is told of the body last, once everything that can be prepared without it is
        // done. If one of the attachments throws, UndoBody compares against what the unit keeps
        // and takes back just that.
        unit.SetBodyHelperNode(body.helper);
        unit.AttachBodyComponent(body.nodeComponent);
        unit.AttachBodyComponent(body.meshComponent);
        return EHumanBody::Built;
    }
    catch (const Core::CCoreException& error)
    {
        failure = error.GetDescription();
    }
    catch (const std::exception& error)
    {
        // The graphics module may pass the renderer's own refusal on as it is.
        failure = error.what();
    }
    // Logging and undoing wait until after the handlers, so both kinds of exception share one
    // path.
    WriteGameLogOnce("The unit \"" + name + "\" has no body of the mesh \"" + meshName + "\": " + failure,
                     Core::LMT_WARNING);
    UndoBody(unit, body);
    return EHumanBody::Failed;
}

void DrawHumanColours(IHumanBodyUnit& unit, Core::CPropertiesCollection& bodyTemplate)
{
    CRpgRandom& random = unit.GetBodyRandom();
    // The keys this draw found unset, told in one line per template.
    std::string missing;
    for (const SHumanColourPart& part : kHumanColourParts)
    {
        const int degree = TemplateInt(bodyTemplate, std::string("Alter_color_degree_") + part.degree);
        // Below(4) gives 0 to 3 and the keys count from 1: for the shirt, a draw of 2 reads
        // "ShirtColour3".
        const std::string key = std::string(part.property) + std::to_string(random.Below(4) + 1);
        const std::string candidate = TemplateText(bodyTemplate, key);
        TorvaneApi::CColourValue colour;
        // The mask keeps the low 24 bits, so a candidate of "-1" becomes 16777215. An unset
        // candidate is read as 0 here and is passed over after the brightness draw.
        UnpackColour(colour, std::atoi(candidate.c_str()) & 0x00FFFFFF);
        // The draw order stays the same whether the candidate is given or not.
        VaryColour(colour.r, colour.g, colour.b, degree, random);
        if (candidate.empty())
        {
            // An unset candidate would dress the part in black.
            missing += (missing.empty() ? "\"" : ", \"") + key + "\"";
            continue;
        }
        unit.SetBodyColour(part.property, std::to_string(PackColour(colour.r, colour.g, colour.b)));
    }
    if (!missing.empty())
        WriteGameLogOnce("the unset colours of the template " + TemplateName(bodyTemplate),
                         "The template \"" + TemplateName(bodyTemplate) + "\" gives no " + missing +
                             ": those parts keep their colour",
                         Core::LMT_WARNING);
}

// --- a teammate's identity -------------------------------------------------------------------

int TeammateLevel(int ownLevel, bool hasPlayer, int playerLevel)
{
    // With an own level of 0 the teammate matches the player; with -2 and a player at 10 it is
    // built at 8; with -5 and a player at 3 the sum of -2 is raised to 1. An own level of 5 stays
    // 5 whatever the player's.
    if (ownLevel >= 1)
        return ownLevel;
    if (!hasPlayer)
        return 1;
    const int level = ownLevel + playerLevel;
    return level < 1 ? 1 : level;
}

int NextTeammateVoice(const std::string& mesh, int& counter)
{
    // The female voice returns before the counter moves, so such a teammate does not use up a
    // turn: male, female, male from a counter of 0 gives 0, 6, 1.
    if (mesh == "human_f2.mesh")
        return 6;
    const int voice = counter % 4;
    ++counter;
    return voice;
}

int& TeammateVoiceCounter()
{
    // The counter lives as long as the program, so voices go on rotating from one teammate to the
    // next. It has no lock and relies on its callers staying on the update thread.
    static int counter = 0;
    return counter;
}

void ApplyTeammateIdentity(ITeammateLook& look, Core::CPropertiesCollection& allyTemplate, int& voiceCounter)
{
    // The record is bound first because the level and rank below are written to it.
    look.BindLookRecord();
    std::string alias = TemplateText(allyTemplate, "Allias");
    if (alias.empty() || alias == "Random")
        alias = RandomFirstName(look.GetLookRandom());
    look.SetLookDisplayName(alias);
    int playerLevel = 0;
    // Without a player's unit playerLevel may stay 0, which is why hasPlayer is handed on as well:
    // TeammateLevel must not take that 0 for a real level.
    const bool hasPlayer = look.GetPlayerLevel(playerLevel);
    look.SetLookCharacterLevel(TeammateLevel(look.GetOwnLevel(), hasPlayer, playerLevel),
                               TemplateInt(allyTemplate, "Type"));
    const std::string rank = TemplateText(allyTemplate, "Rank");
    look.SetLookRank(rank.empty() ? std::string("Civil") : rank);
    // An unset weapon reaches this call as empty text; the call is made all the same.
    look.GiveLookStartItem(TemplateText(allyTemplate, "Weapon"));
    look.SetLookVoice(NextTeammateVoice(TemplateText(allyTemplate, "Mesh"), voiceCounter));
    // The value has to read as exactly 1; "2" or "True" leaves the flag off.
    const bool autoHeal = TemplateInt(allyTemplate, "Auto_heal") == 1;
    look.SetLookAutoHeal(autoHeal);
    look.SetLookHasInfo(TemplateInt(allyTemplate, "Has_info") == 1);
    // The timer starts after the flag is set, and a healer outside the player's control does not
    // get one here.
    if (autoHeal && look.IsLookPlayerControlled())
        look.StartLookAutoHealTimer();
}

void ApplyAllyTemplate(IHumanBodyUnit& unit, ITeammateLook& look, Core::CPropertiesCollection* allyTemplate)
{
    if (allyTemplate == nullptr)
        return;
    try
    {
        // The old body goes first because the unit keeps one node component, one mesh component
        // and one helper, and the new objects are named from the same actor name.
        RemoveHumanBody(unit);
        const EHumanBody body =
            BuildHumanBody(unit, TemplateText(*allyTemplate, "Mesh"), TemplateText(*allyTemplate, "Material"), true);
        // A bare teammate is still who its template says.
        if (body == EHumanBody::Failed)
            return;
        // NoMesh and NoGraphics come this far too, so a bare unit still has its colour properties
        // set and uses up the same random draws as a dressed one.
        DrawHumanColours(unit, *allyTemplate);
        ApplyTeammateIdentity(look, *allyTemplate, TeammateVoiceCounter());
    }
    catch (const Core::CCoreException& error)
    {
        WriteGameLogOnce("The teammate \"" + unit.GetBodyName() + "\" is not dressed from \"" +
                             TemplateName(*allyTemplate) + "\": " + error.GetDescription(),
                         Core::LMT_WARNING);
        // This also runs when the colours or the identity fail after a successful build. The body
        // goes, but identity values already written are not taken back.
        RemoveHumanBodyQuietly(unit);
    }
}

}
