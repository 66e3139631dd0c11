/*
 * Makes trigger actors for run-time use and takes them down again, driven by a constant table of
 * kinds. CreateInstance gets the actor from Create, marks it instanced, lets BuildBody make the
 * scene objects and components, then sets update, placement or event handlers by kind. The
 * trigger, through its CTriggerBody side, keeps the two components, so that Destroy can have
 * TakeDownBody find them before the common removal. A failure after Create goes through that same
 * Destroy, which is why the order of marking, storing and attaching matters.
 */
#include "game/world/actors/factories/ActorFactoryTrigger.h"

#include "game/base/CriticalSectionLock.h"
#include "game/base/EngineApis.h"
#include "game/world/actors/ActorBoxTriggers.h"
#include "game/world/actors/ActorLoadMapTrigger.h"
#include "game/world/actors/ActorTrigger.h"

#include <Core/ApiError.h>
#include <Core/CoreException.h>
#include <TorvaneApi/ComponentsScene.h>
#include <TorvaneApi/EventHandler.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/Logic.h>

#include <exception>
#include <string>

namespace Ashgrave
{

namespace
{

const char* const kTriggerFactorySource = ".\\ActorFactoryTrigger";

const SFactoryEvent kAreaEvents[] = {
    {"OnEnterArea", 0, CActorTrigger::kEnterEvent},
    {"OnLeaveArea", 0, CActorTrigger::kLeaveEvent},
    {"OnTrigger", 0, CActorTrigger::kInsideEvent},
};
constexpr std::size_t kAreaEventCount = sizeof(kAreaEvents) / sizeof(kAreaEvents[0]);

/// The handlers a run-time trigger's own blueprint gets: enter and leave
/// also reach the actor the trigger is attached to.
const SFactoryEvent kOwnAreaHandlers[] = {
    {"OnEnterArea", TorvaneApi::EHCC_CALL_PARENT_EVENT, CActorTrigger::kEnterEvent},
    {"OnLeaveArea", TorvaneApi::EHCC_CALL_PARENT_EVENT, CActorTrigger::kLeaveEvent},
    {"OnTrigger", 0, CActorTrigger::kInsideEvent},
};

// Create adds nothing to a trigger: a trigger nobody owns is updated by the
// logic module, one attached to an actor by its owner.
const SFactoryRow kRoundRow = {"RoundTrigger", false, false, kAreaEvents, kAreaEventCount};
const SFactoryRow kBoxRow = {"BoxTrigger", false, false, kAreaEvents, kAreaEventCount};
const SFactoryRow kSafeHavenRow = {"SafeHeavenTrigger", false, false, kAreaEvents, kAreaEventCount};
const SFactoryRow kSoundVolumeRow = {"SoundEffectVolume", false, false, kAreaEvents, kAreaEventCount};
const SFactoryRow kMapExitRow = {"LoadMapTrigger", false, false, nullptr, 0};

const char* const kSphere = "primitive_Sphere.mesh";
const char* const kBox = "primitive_Box.mesh";

//                              row               node                  mesh instance                 node component            mesh component                    mesh     material          at actor update off map exit
const STriggerKind kRound      {kRoundRow,       "TriggerNode",        "TriggerMeshInstance",        "TriggerNodeComp",        "TriggerMeshInstanceComp",        kSphere, "force_area",     true,  false, false};
const STriggerKind kBoxKind    {kBoxRow,         "TriggerNode",        "TriggerMeshInstance",        "TriggerNodeComp",        "TriggerMeshInstanceComp",        kBox,    "TriggerMat",     false, false, false};
const STriggerKind kSafeHaven  {kSafeHavenRow,   "TriggerNode",        "TriggerMeshInstance",        "TriggerNodeComp",        "TriggerMeshInstanceComp",        kBox,    "TriggerMat",     false, false, false};
const STriggerKind kSoundVolume{kSoundVolumeRow, "TriggerNode",        "TriggerMeshInstance",        "TriggerNodeComp",        "TriggerMeshInstanceComp",        kBox,    "force_area",     false, true,  false};
// The only kind with mapExit set: in CreateInstance that flag decides persistence, the lock,
// placeability and whether area handlers are added.
const STriggerKind kMapExit    {kMapExitRow,     "LoadMapTriggerNode", "LoadMapTriggerMeshInstance", "LoadMapTriggerNodeComp", "LoadMapTriggerMeshInstanceComp", kBox,    "ActorInfluence", false, true,  true};

/// A new component of the logic module of that base name (made unique) and type.
template <class TLink>
TLink* AddLinkComponent(TorvaneApi::ILogicInterface& logic, const char* baseName, const char* type)
{
    TorvaneApi::IComponent* component = logic.ComponentAdd(logic.ComponentGetUniqueName(baseName), type, nullptr);
    auto* link = dynamic_cast<TLink*>(component);
    // Null covers two cases: ComponentAdd gave nothing, or it gave a component of another class.
    // Only the second leaves something to remove before the throw.
    if (link == nullptr)
    {
        if (component != nullptr)
            logic.ComponentRemove(component);
        Core::ThrowApiError(Core::E_INVALID_OPERATION,
                            std::string("The logic module's \"") + type + "\" component wraps no " + type,
                            "CTriggerFactory::CreateInstance", kTriggerFactorySource, __LINE__);
    }
    return link;
}

}

// The kind is kept by reference, so it must outlive the factory; the constants above last until
// the program ends.
CTriggerFactory::CTriggerFactory(const STriggerKind& theKind) : CGameActorFactory(theKind.row), kind(theKind) {}

TorvaneApi::IActor* CTriggerFactory::CreateInstance(TorvaneApi::IScriptingObject* scriptingObject,
                                                    const std::string& name, bool persistent)
{
    // Declared outside the try block so the clean-up below can see it; it stays null when Create
    // throws, and then there is nothing to destroy.
    TorvaneApi::IActor* actor = nullptr;
    try
    {
        // A map exit belongs to its scene: it never outlives it.
        actor = Create(scriptingObject, name, kind.mapExit ? false : persistent);
        // Comes before the body is built because Destroy takes a body down only from an instanced
        // actor.
        MarkInstanced(*actor);
        TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
        // Only a map exit with a graphics module hands over a section; otherwise the pointer is
        // null. The lock's scope is the try block, so it has ended before the clean-up calls
        // Destroy.
        CCriticalSectionLock held(kind.mapExit && graphics != nullptr ? graphics->GetCriticalSection() : nullptr);
        // The body only shows the area; a game without a graphics module
        // (a server, a test) keeps triggers that work without it.
        auto* body = dynamic_cast<CTriggerBody*>(actor);
        // BuildBody dereferences both modules unchecked, so this test is its precondition.
        if (graphics != nullptr && EngineApis().GetLogic() != nullptr && body != nullptr)
            BuildBody(*actor, *body);
        if (kind.automaticUpdateOff)
            actor->SetAutomaticUpdate(false);
        if (kind.mapExit)
        {
            actor->SetPlaceable(true);
        }
        else if (TorvaneApi::IEventHandlerBlueprint* own = actor->GetBlueprint())
        {
            // Reached only for kinds other than the map exit, and skipped when the actor has no
            // blueprint. Enter and leave carry the parent-call flag, the inside event carries
            // none.
            for (const SFactoryEvent& event : kOwnAreaHandlers)
                own->AddEventHandler(event.name, event.callFlags, nullptr, event.handlerId, true);
        }
        return actor;
    }
    catch (...)
    {
        // The logic module's ActorCreate turns the none into its own
        // failure; nothing of a half-made trigger stays in the scene.
    }
    if (actor != nullptr)
    {
        try
        {
            // Destroy rethrows a failed body removal after the common removal; swallowing it here
            // keeps the result a plain null.
            Destroy(actor);
        }
        catch (...)
        {
        }
    }
    return nullptr;
}

// Makes the node and mesh instance first, then the components that wrap them, and gives those to
// the actor last. Responsibility moves step by step: until the body holds a component, the handler
// at the end removes the bare scene object; afterwards Destroy reaches it through the body.
void CTriggerFactory::BuildBody(TorvaneApi::IActor& actor, CTriggerBody& body) const
{
    TorvaneApi::IGraphicsInterface& graphics = *EngineApis().GetGraphics();
    TorvaneApi::ILogicInterface& logic = *EngineApis().GetLogic();
    TorvaneApi::INode* node = graphics.NodeAdd(graphics.NodeGetUniqueName(kind.nodeName));
    TorvaneApi::IMeshInstance* mesh = nullptr;
    try
    {
        MarkInstanced(*node);
        mesh = graphics.MeshInstanceAdd(graphics.MeshInstanceGetUniqueName(kind.meshInstanceName), kind.mesh);
        MarkInstanced(*mesh);
        mesh->SetMaterialName(kind.material);
        mesh->SetCastShadows(false);
        if (!kind.mapExit)
            mesh->SetPolygonModeOverrideable(false);
        graphics.NodeGet("SceneRoot")->AddChildNode(node);
        node->AttachMeshInstance(mesh);
        // Of the kinds above only the round one sets this; for the rest no position is set here.
        if (kind.nodeAtActor)
            node->SetPosition(actor.GetPosition());

        auto* nodeComponent = AddLinkComponent<TorvaneApi::IComponentNode>(logic, kind.nodeComponentName, "Node");
        // From here on the trigger's removal takes the component and its node down.
        body.SetNodeComponent(nodeComponent);
        nodeComponent->SetComponentObject(node);
        // TakeDownBody passes over components that are not instanced, so their removal depends on
        // this mark.
        MarkInstanced(*nodeComponent);
        node->SetPropertyValue("Component", "True");
        nodeComponent->SetLocked(true);
        if (kind.mapExit)
            nodeComponent->SetPlaceable(true);

        auto* meshComponent =
            AddLinkComponent<TorvaneApi::IComponentMeshInstance>(logic, kind.meshComponentName, "MeshInstance");
        body.SetMeshInstanceComponent(meshComponent);
        meshComponent->SetComponentObject(mesh);
        MarkInstanced(*meshComponent);
        mesh->SetPropertyValue("Component", "True");
        meshComponent->SetLocked(true);

        // Until these calls the body knows the components but the actor has not been given them,
        // which is why TakeDownBody compares the parent actor before detaching.
        actor.ComponentAdd(nodeComponent);
        actor.ComponentAdd(meshComponent);
        actor.AddPlaceableComponent(nodeComponent);
    }
    catch (...)
    {
        // What no component of the trigger stands for yet goes here or never.
        if (mesh != nullptr && body.GetMeshInstanceComponent() == nullptr)
            graphics.MeshInstanceRemove(mesh);
        // Example: if the second AddLinkComponent throws, the node component is already stored and
        // the mesh component is not. The mesh instance is removed just above, this test is false,
        // and the node is left for Destroy.
        if (body.GetNodeComponent() == nullptr)
            graphics.NodeRemove(node);
        throw;
    }
}

void CTriggerFactory::Destroy(TorvaneApi::IComponent* object)
{
    TorvaneApi::IActor* actor = dynamic_cast<TorvaneApi::IActor*>(object);
    if (actor == nullptr)
        return;
    // The actor goes whatever its scene objects do; their failure follows.
    std::exception_ptr failure;
    auto* body = dynamic_cast<CTriggerBody*>(actor);
    if (body != nullptr && actor->IsInstanced())
    {
        try
        {
            TakeDownBody(*actor, *body);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
    }
    CommonRemoval(actor);
    // Raised only after the common removal. Should CommonRemoval itself throw, its exception
    // leaves instead of the stored one.
    if (failure)
        std::rethrow_exception(failure);
}

// Handles the mesh instance and then the node in the same steps: read the wrapped object, detach
// the component from the actor, remove the scene object, remove the component, clear the body's
// pointer.
void CTriggerFactory::TakeDownBody(TorvaneApi::IActor& actor, CTriggerBody& body)
{
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    TorvaneApi::ILogicInterface* logic = EngineApis().GetLogic();
    // Once the other modules have gone (the engine's end), the logic
    // module's own removal takes the components apart with the actor.
    if (logic == nullptr)
        return;
    TorvaneApi::IComponent* meshComponent = body.GetMeshInstanceComponent();
    if (meshComponent != nullptr && meshComponent->IsInstanced())
    {
        // Read before the component is removed, since afterwards the link can no longer be asked
        // for its object.
        auto* link = dynamic_cast<TorvaneApi::IComponentMeshInstance*>(meshComponent);
        TorvaneApi::IMeshInstance* mesh = link != nullptr ? link->GetComponentObject() : nullptr;
        if (meshComponent->GetParentActor() == &actor)
            actor.ComponentRemove(meshComponent);
        // With the graphics module gone but the logic module still there, the scene object is
        // skipped and the component still goes.
        if (graphics != nullptr && mesh != nullptr)
            graphics->MeshInstanceRemove(mesh);
        logic->ComponentRemove(meshComponent);
        body.SetMeshInstanceComponent(nullptr);
    }
    // The node goes second, after the mesh instance that BuildBody attached to it.
    TorvaneApi::IComponent* nodeComponent = body.GetNodeComponent();
    if (nodeComponent != nullptr && nodeComponent->IsInstanced())
    {
        auto* link = dynamic_cast<TorvaneApi::IComponentNode*>(nodeComponent);
        TorvaneApi::INode* node = link != nullptr ? link->GetComponentObject() : nullptr;
        if (nodeComponent->GetParentActor() == &actor)
            actor.ComponentRemove(nodeComponent);
        if (graphics != nullptr && node != nullptr)
            graphics->NodeRemove(node);
        logic->ComponentRemove(nodeComponent);
        body.SetNodeComponent(nullptr);
    }
}

// Each of these constructors pairs an actor class, which BuildActor instantiates, with the kind
// that supplies everything else.
CActorFactoryTrigger::CActorFactoryTrigger() : TTriggerFactory<CActorTrigger>(kRound) {}
const SFactoryRow& CActorFactoryTrigger::Row() { return kRoundRow; }

CActorFactoryBoxTrigger::CActorFactoryBoxTrigger() : TTriggerFactory<CActorBoxTrigger>(kBoxKind) {}
const SFactoryRow& CActorFactoryBoxTrigger::Row() { return kBoxRow; }

CActorFactorySafeHeavenTrigger::CActorFactorySafeHeavenTrigger() : TTriggerFactory<CActorSafeHeavenTrigger>(kSafeHaven) {}
const SFactoryRow& CActorFactorySafeHeavenTrigger::Row() { return kSafeHavenRow; }

CActorFactorySoundVolume::CActorFactorySoundVolume() : TTriggerFactory<CActorSoundVolume>(kSoundVolume) {}
const SFactoryRow& CActorFactorySoundVolume::Row() { return kSoundVolumeRow; }

CActorFactoryLoadMapTrigger::CActorFactoryLoadMapTrigger() : TTriggerFactory<CActorLoadMapTrigger>(kMapExit) {}
const SFactoryRow& CActorFactoryLoadMapTrigger::Row() { return kMapExitRow; }

}
