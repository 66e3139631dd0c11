#include "game/world/units/enemies/EnemyUnit.h"

#include "game/base/CachedCast.h"
#include "game/base/CriticalSectionLock.h"
#include "game/base/CurrentScene.h"
#include "game/base/PhysicsSectionLock.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/SceneFace.h"
#include "game/world/ai/AIPlanner.h"
#include "game/base/console/Colour.h"
#include "game/rules/rpg/RpgGame.h"
#include "game/rules/rpg/RpgRandom.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"
#include "game/world/spawners/SpawnMonsters.h"
#include "game/base/text/TextFunctions.h"
#include "game/world/effects/EffectScene.h"
#include "game/world/units/CameraScene.h"
#include "game/world/units/UnitGraphicsHold.h"
#include "game/world/units/UnitScene.h"
#include "game/world/units/enemies/DedaroBrain.h"
#include "game/world/units/enemies/EnemySpawnerLink.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/Event.h>
#include <Core/Log.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <TorvaneApi/Component.h>
#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsAnimations.h>
#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneApi/PhysicsInterface.h>
#include <TorvaneApi/PhysicsStaticShape.h>
#include <TorvaneApi/PhysicsWorld.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector4.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>

namespace Ashgrave
{

namespace
{

/// The six clothing colours: property names, in shader parameter order 0 .. 5.
const char* const kEnemyColourNames[6] = {"ShoesColour", "PantsColour", "BeltColour",
                                          "ShirtColour", "SkinColour",  "ButtonsColour"};

/// The animation names of the enemy's own table, by slot (walk4 and run3 stay empty).
const char* const kEnemyAnimationNames[ENEMY_ANIMATION_SLOT_COUNT] = {
    "walk1", "atk1", "atk2",   "hurt1", "hurt2", "run1",  "stand1", "atk3",  "hurt3",
    "hurt4", "run2", "",       "stand2", "walk2", "walk3", "",      "taunt", "spawn"};

/// The order the enemy fetches its animations in.
const int kEnemyAnimationOrder[] = {ENEMY_WALK1, ENEMY_WALK2, ENEMY_WALK3, ENEMY_RUN1,  ENEMY_RUN2,
                                    ENEMY_STAND1, ENEMY_STAND2, ENEMY_ATK1, ENEMY_ATK2, ENEMY_ATK3,
                                    ENEMY_HURT1, ENEMY_HURT2, ENEMY_HURT3, ENEMY_HURT4, ENEMY_SPAWN,
                                    ENEMY_TAUNT};

/// Growl sounds by actor type name, tested in order; the last row is any other type.
struct SEnemyGrowlRow
{
    const char* typeName;
    int effectType;
    int drawBound;
};
const SEnemyGrowlRow kEnemyGrowlRows[] = {
    {"EnemyUnit", 127, 7},      {"DedaroBabyUnit", 125, 3}, {"DedaroHoundUnit", 141, 3},
    {"DedaroCutUnit", 133, 9},  {"DedaroHalfUnit", 129, 4}, {"DedaroWardenUnit", 131, 3},
    {"DedaroSpitUnit", 135, 9}, {"DedaroTallUnit", 137, 5}, {nullptr, 1, 9}};
/// The fat kinds growl furiously while they have a forced target.
const char* const kEnemyFatTypes[] = {"DedaroFatUnit", "DedaroMarauderUnit", "DedaroMarauderGunnerUnit"};

/// The speed of a practically permanent forced target's timer (per second).
const float kEnemyLastingTargetSpeed = 1.0e-7f;
/// The speed of a 10-second forced target's timer (per second).
const float kEnemyBriefTargetSpeed = 0.1f;

bool IsEnemyFatType(const std::string& typeName)
{
    for (const char* fat : kEnemyFatTypes)
        if (typeName == fat)
            return true;
    return false;
}

template <int Index>
void AddEnemyColourRow(Core::CPropertyTableBuilder<CEnemyUnit>& builder)
{
    builder.Kept(kEnemyColourNames[Index], Core::CPT_COLOUR, Core::CPropertyTable::WRITABLE, "", nullptr,
                 [](CEnemyUnit& unit, const std::string& text) { unit.SetSubMeshColour(Index, text); });
}

Core::CPropertyTable BuildEnemyUnitTable()
{
    Core::CPropertyTableBuilder<CEnemyUnit> builder("CEnemyUnit", "EnemyUnit", &CAIUnit::ClassProperties());
    AddEnemyColourRow<0>(builder);
    AddEnemyColourRow<1>(builder);
    AddEnemyColourRow<2>(builder);
    AddEnemyColourRow<3>(builder);
    AddEnemyColourRow<4>(builder);
    AddEnemyColourRow<5>(builder);
    builder.Linked(
        "GrawlFrequencyPercent", Core::CPT_INT, Core::CPropertyTable::WRITABLE, "",
        [](CEnemyUnit& unit) { return std::to_string(unit.GrawlFrequencyPercent); },
        [](CEnemyUnit& unit, const std::string& text) { unit.GrawlFrequencyPercent = std::atoi(text.c_str()); });
    builder.Linked(
        "GrawlTimeout", Core::CPT_INT, Core::CPropertyTable::WRITABLE, "",
        [](CEnemyUnit& unit) { return std::to_string(unit.GrawlTimeout); },
        [](CEnemyUnit& unit, const std::string& text) { unit.GrawlTimeout = std::atoi(text.c_str()); });
    builder.Linked(
        "GrawlDistance", Core::CPT_FLOAT, Core::CPropertyTable::WRITABLE, "",
        [](CEnemyUnit& unit) { return FloatToString(unit.GrawlDistance, false); },
        [](CEnemyUnit& unit, const std::string& text) {
            unit.GrawlDistance = Core::PropertyText::ToFloating<float>(text);
        });
    builder.Stored("Level", Core::CPT_INT, Core::CPropertyTable::WRITABLE, "The level of this unit", "1");
    builder.Stored("Mutation_speed", Core::CPT_INT, Core::CPropertyTable::WRITABLE, "This unit has increased speed",
                   "0");
    builder.Stored("Mutation_taunt", Core::CPT_INT, Core::CPropertyTable::WRITABLE, "This unit can taunt", "0");
    builder.Stored("Mutation_defence", Core::CPT_INT, Core::CPropertyTable::WRITABLE,
                   "This unit has increased defence", "0");
    builder.Stored("Mutation_health", Core::CPT_INT, Core::CPropertyTable::WRITABLE, "This unit has increased health",
                   "0");
    builder.Stored("Mutation_hand", Core::CPT_INT, Core::CPropertyTable::WRITABLE,
                   "This unit has increased unarmed skill value", "0");
    builder.Stored("Mutation_leader", Core::CPT_INT, Core::CPropertyTable::WRITABLE, "This unit is a leader", "0");
    return builder.Build();
}

/// Restarts a millisecond timer for `duration` (done at once for 0 or less).
void RestartEnemyTimer(CEaseRamp& timer, int duration)
{
    if (duration <= 0)
    {
        timer.Start(0.0f, 0.0f, 1.0f, 0.0f, 0.0f, true);
        return;
    }
    const float length = static_cast<float>(duration);
    timer.Start(0.0f, length, 1.0f / length, 0.0f, 0.0f, true);
}

}

const char* EnemyAnimationName(int slot)
{
    return slot >= 0 && slot < ENEMY_ANIMATION_SLOT_COUNT ? kEnemyAnimationNames[slot] : "";
}

namespace
{

/// An option of the game's option collection read as a bool (false when it has none).
bool EnemyOptionIsOn(const CSettingsManager& options, const char* name)
{
    const Core::CCoreProperty* option = options.GetProperty(name);
    return option != nullptr && Core::PropertyText::ToBool(option->GetValue());
}

}

bool AreRagdollsEnabled(const CSettingsManager& options) { return EnemyOptionIsOn(options, "Ragdolls"); }

bool IsDedaroRagdollInteractionEnabled(const CSettingsManager& options)
{
    return AreRagdollsEnabled(options) && EnemyOptionIsOn(options, "Dedaro_ragdoll_interaction");
}

// --- construction ------------------------------------------------------------------

CEnemyUnit::CEnemyUnit(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                       const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CAIUnit(name, theScriptingObject, theTypeName, theFactory)
{
    GrowlTimer.done = true;
    ForcedTargetTimer.done = true;
    const SUnitBounds bounds = GetUnitBoundsByType(theTypeName);
    FootprintWidth = bounds.width;
    FootprintDepth = bounds.depth;
    Height = bounds.height;
    // Every enemy walks at a speed of its own, so that a wave does not march in step.
    const float walk = static_cast<float>(RpgGame().GetRandom().Below(100)) * 0.001f + 0.8f;
    ForwardMovementSpeed = walk;
    RunningSpeed = 3.0f * walk;
    BackwardMovementSpeed = 2.0f;
    SidewaysMovementSpeed = 2.0f;
    RotationSpeed = 10.0f;
    HitAngle = 10.0f;
    AttackPriority = 10.0f;
    Faction = 1;
    WalkSpeeds[0] = walk;
    WalkSpeeds[1] = walk - 0.55f;
    WalkSpeeds[2] = walk - 0.1f;
    WalkSpeeds[3] = walk;
    DisplayAlias.clear();
}

CEnemyUnit::~CEnemyUnit()
{
    // An enemy deleted without its release step (a failed creation, a test)
    // leaves nothing of its own behind either.
    RemoveSenseArea();
    RemoveCollisionBox();
    TellSpawner();
}

const Core::CPropertyTable& CEnemyUnit::ClassProperties()
{
    static const Core::CPropertyTable table = BuildEnemyUnitTable();
    return table;
}

const Core::CPropertyTable* CEnemyUnit::GetClassPropertyTable() const { return &ClassProperties(); }

void CEnemyUnit::ReapplyColours()
{
    for (int index = 0; index < 6; ++index)
        SetSubMeshColour(static_cast<short>(index), GetPropertyValue(kEnemyColourNames[index]));
}

int CEnemyUnit::PostSerialize(void* archive, bool load, void* flags, Core::ISerializableAdditionalData* additionalData)
{
    CAIUnit::PostSerialize(archive, load, flags, additionalData);
    const std::uintptr_t bits = reinterpret_cast<std::uintptr_t>(flags);
    // A scene loaded by path: its meshes came back without the shader parameters.
    if (load && (bits & Core::SF_SCENE) != 0 && (bits & Core::SF_BY_PATH) != 0)
        ReapplyColours();
    return 0;
}

// --- the mesh and its animations --------------------------------------------------------

TorvaneApi::IMeshInstance* CEnemyUnit::EnemyMesh() const
{
    return MeshComponent != nullptr ? CachedCast<TorvaneApi::IMeshInstance>(MeshComponent->GetWrappedObject())
                                    : nullptr;
}

TorvaneApi::IAnimationState* CEnemyUnit::GetAnimation(int slot) const
{
    return slot >= 0 && slot < ENEMY_ANIMATION_SLOT_COUNT ? AnimationSlots[static_cast<std::size_t>(slot)] : nullptr;
}

void CEnemyUnit::OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* collection)
{
    CAIUnit::OnComponentAttached(component, collection);
    if (component == nullptr || component->GetTypeName() != "MeshInstance")
        return;
    // A new mesh brings a collection of its own.
    Animations = nullptr;
    if (TorvaneApi::IMeshInstance* mesh = EnemyMesh())
        LoadAnimationSet(*mesh);
}

void CEnemyUnit::LoadAnimationSet(TorvaneApi::IMeshInstance& mesh)
{
    const CUnitGraphicsHold hold;
    try
    {
        TorvaneApi::IAnimationsCollection* animations = mesh.GetAnimationsCollection();
        if (animations == nullptr)
            return;
        for (int slot : kEnemyAnimationOrder)
        {
            TorvaneApi::IAnimationState* state = animations->AnimationStateGet(kEnemyAnimationNames[slot]);
            AnimationSlots[static_cast<std::size_t>(slot)] = state;
            if (state == nullptr)
                return;
            const bool once = slot == ENEMY_ATK1 || slot == ENEMY_ATK2 || slot == ENEMY_ATK3 || slot == ENEMY_HURT1 ||
                              slot == ENEMY_HURT2 || slot == ENEMY_HURT3 || slot == ENEMY_HURT4 ||
                              slot == ENEMY_SPAWN || slot == ENEMY_TAUNT;
            if (once)
                state->SetLoop(false);
            if (slot == ENEMY_HURT4)
                // Slots naming one animation share its state: each slot slows it once.
                for (int hurt : {ENEMY_HURT1, ENEMY_HURT2, ENEMY_HURT3, ENEMY_HURT4})
                    AnimationSlots[static_cast<std::size_t>(hurt)]->SetSpeed(
                        AnimationSlots[static_cast<std::size_t>(hurt)]->GetSpeed() * 0.25f * 3.0f);
        }
        AnimationSlots[ENEMY_TAUNT]->SetSpeed(0.75f);
    }
    catch (const Core::CCoreException&)
    {
        // A mesh without one of the animations ends the set there; the
        // states skip the slots left empty.
    }
    catch (const std::exception&)
    {
        // The graphics module may pass the renderer's own refusal on as it is.
    }
}

// --- life in the world --------------------------------------------------------------------

void CEnemyUnit::Update(int elapsedMilliseconds)
{
    if (CollisionBox != nullptr)
    {
        TorvaneMath::CVector3 where = GetPosition();
        where.y += Height * 0.5f + 0.05f;
        TorvaneApi::IPhysicsInterface* physics = EngineApis().GetPhysics();
        CPhysicsSectionLock held(physics);
        CollisionBox->SetPosition(where);
    }
    CAIUnit::Update(elapsedMilliseconds);
}

void CEnemyUnit::OnEnterWorld()
{
    if (CollisionBox == nullptr && IsDedaroRagdollInteractionEnabled(GameSettings()))
        CreateCollisionBox();
    CAIUnit::OnEnterWorld();
}

void CEnemyUnit::OnLeaveWorld()
{
    CAIUnit::OnLeaveWorld();
    RemoveSenseArea();
    RemoveCollisionBox();
}

void CEnemyUnit::CreateCollisionBox()
{
    BuildInWorld0("the physics world of the enemies' collision boxes", "The enemies keep ragdolls off without a collision box: ",
                  [this](TorvaneApi::IPhysicsInterface& physics, TorvaneApi::IWorld& world) {
                      CollisionBox = world.AddStaticBox(
                          GetName() + "StaticGeometry", GetPosition(), TorvaneMath::CQuaternion(),
                          TorvaneMath::CVector3(1.0f, 1.0f, 1.0f), physics.MaterialGetFromStock("Dedaros"),
                          TorvaneMath::CVector3(CollisionBoxSide, Height, CollisionBoxSide), nullptr, nullptr);
                  });
}

void CEnemyUnit::RemoveCollisionBox()
{
    if (CollisionBox == nullptr)
        return;
    CollisionBox = nullptr;
    RemoveStaticShapeFromWorld(GetName() + "StaticGeometry");
}

void CEnemyUnit::ReleaseApiObject()
{
    RemoveSenseArea();
    TellSpawner();
    CAIUnit::ReleaseApiObject();
}

void CEnemyUnit::SetSpawner(CSpawnMonsters* spawner) { Spawner = spawner; }

void CEnemyUnit::TellSpawner()
{
    IEnemySpawnerLink* spawner = Spawner;
    Spawner = nullptr;
    if (spawner != nullptr && NotifySpawner)
        spawner->RemoveSpawnedUnit(this);
}

void CEnemyUnit::OnUnitDied(TorvaneApi::IActor* actor)
{
    CAIUnit::OnUnitDied(actor);
    if (actor != nullptr && ForcedTarget.Get() == actor)
        ClearForcedTarget();
}

void CEnemyUnit::OnUnitFainted(TorvaneApi::IActor* actor)
{
    CAIUnit::OnUnitFainted(actor);
    if (actor != nullptr && ForcedTarget.Get() == actor)
        ClearForcedTarget();
}

void CEnemyUnit::ScaleSpeed(float factor)
{
    CAIUnit::ScaleSpeed(factor);
    if (factor > 1.0f)
        SpeedFactor *= factor;
}

std::string CEnemyUnit::GetRagdollMeshName() { return "dedaro_m1_raggdoll.mesh"; }

// --- planner and states ----------------------------------------------------------------------

void CEnemyUnit::CreatePlanner()
{
    std::unique_ptr<CAIPlanner> planner = DedaroBrain().MakePlanner(*this);
    if (!planner)
    {
        CAIUnit::CreatePlanner();
        return;
    }
    DestroyPlanner();
    Planner = std::move(planner);
    Planner->Init(this);
}

bool CEnemyUnit::InitilizeStates(Core::CLogicState*)
{
    if (DedaroBrain().InitilizeStates(*this))
        return true;
    return CAIUnit::InitilizeStates(nullptr);
}

// --- the AI update, growls and the forced target ------------------------------------------------

ICameraScene* CEnemyUnit::CameraScene()
{
    TorvaneApi::IActor* scene = CurrentScene().GetCurrentScene();
    if (scene == nullptr)
        return nullptr;
    // An actor met at the same place and of the same type has its face at
    // the same place: only another actor or type is cast again.
    const std::type_info* type = &typeid(*scene);
    if (scene != cameraSceneActor || type != cameraSceneType)
    {
        cameraSceneActor = scene;
        cameraSceneType = type;
        cameraScene = CachedCast<ICameraScene>(scene);
    }
    return cameraScene;
}

void CEnemyUnit::UpdateAI(int elapsedMilliseconds)
{
    if (auto* view = CameraScene())
    {
        // The animations' record and the planner lie apart on the heap:
        // asked for now, they arrive while the camera answers.
        if (Animations != nullptr)
            __builtin_prefetch(Animations);
        if (Planner)
            __builtin_prefetch(Planner.get());
        TorvaneApi::ICamera* camera = view->GetMainCamera();
        const CUnitGraphicsHold hold;
        const bool seen = camera != nullptr && camera->IsPointVisible(GetPosition());
        if (seen)
            view->CountVisibleEnemy();
        // Hidden enemies do not animate.
        if (AnimationSlots[ENEMY_WALK1] != nullptr)
        {
            if (Animations == nullptr)
                if (TorvaneApi::IMeshInstance* mesh = EnemyMesh())
                    Animations = mesh->GetAnimationsCollection();
            if (Animations != nullptr)
            {
                if (seen)
                    Animations->Resume();
                else
                    Animations->Pause();
            }
        }
    }
    UpdateGrowl(elapsedMilliseconds);
    UpdateForcedTarget(elapsedMilliseconds);
    CAIUnit::UpdateAI(elapsedMilliseconds);
    if (SenseNode != nullptr)
    {
        auto* player = CachedCast<CAIUnit>(Scene().GetPlayerUnit());
        SetSenseAreaScale((player != nullptr ? player->NoiseLevel : 0.0f) + AIWakeDistance);
    }
}

void CEnemyUnit::GetGrowlEffect(int& effectType, int& drawBound)
{
    const std::string& type = typeName;
    if (IsEnemyFatType(type))
    {
        effectType = HasForcedTarget() ? 143 : 139;
        drawBound = 8;
        return;
    }
    for (const SEnemyGrowlRow& row : kEnemyGrowlRows)
        if (row.typeName == nullptr || type == row.typeName)
        {
            effectType = row.effectType;
            drawBound = row.drawBound;
            return;
        }
}

void CEnemyUnit::GetHitGrowlEffect(int& effectType, int& drawBound)
{
    effectType = kCommonGrowlEffect;
    drawBound = 7;
}

void CEnemyUnit::UpdateGrowl(int elapsedMilliseconds)
{
    if (GrowlTimer.done)
    {
        CRpgRandom& random = RpgGame().GetRandom();
        const int roll = random.Below(100);
        CBaseUnit* player = Scene().GetPlayerUnit();
        if (player != nullptr && roll < GrawlFrequencyPercent)
        {
            const TorvaneMath::CVector3 between = player->GetPosition() - GetPosition();
            const float distance = std::sqrt(between.x * between.x + between.y * between.y + between.z * between.z);
            auto* effects = SceneFace<IEffectScene>();
            if (distance < GrawlDistance && effects != nullptr)
            {
                int effectType = kCommonGrowlEffect;
                int drawBound = 7;
                GetGrowlEffect(effectType, drawBound);
                effects->SpawnEffect(effectType, GetPosition(), this, false, random.Below(drawBound));
            }
        }
        RestartEnemyTimer(GrowlTimer, GrawlTimeout);
    }
    GrowlTimer.Update(static_cast<float>(elapsedMilliseconds));
}

void CEnemyUnit::ForceTarget(TorvaneApi::IActor* actor)
{
    ForcedTarget = actor;
    ForcedTargetTimer.Start(0.0f, 1.0f, kEnemyLastingTargetSpeed, 0.0f, 0.0f, true);
}

void CEnemyUnit::ForceTargetBriefly(TorvaneApi::IActor* actor)
{
    ForcedTarget = actor;
    ForcedTargetTimer.Start(0.0f, 1.0f, kEnemyBriefTargetSpeed, 0.0f, 0.0f, true);
}

void CEnemyUnit::ClearForcedTarget()
{
    ForcedTarget = nullptr;
    ForcedTargetTimer.Start(0.0f, 0.0f, 1.0f, 0.0f, 0.0f, true);
}

void CEnemyUnit::UpdateForcedTarget(int elapsedMilliseconds)
{
    if (ForcedTarget.Get() == nullptr)
    {
        // A target removed without dying leaves no timer running for nobody.
        if (!ForcedTargetTimer.done)
            ClearForcedTarget();
        return;
    }
    ForcedTargetTimer.Update(static_cast<float>(elapsedMilliseconds) * 0.001f);
    if (ForcedTargetTimer.done)
        ClearForcedTarget();
}

// --- the sense area -------------------------------------------------------------------------

void CEnemyUnit::ShowSenseArea(bool show)
{
    if (show)
        CreateSenseArea();
    else
        RemoveSenseArea();
}

void CEnemyUnit::CreateSenseArea()
{
    RemoveSenseArea();
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    auto* unitNode = NodeComponent != nullptr ? dynamic_cast<TorvaneApi::INode*>(NodeComponent->GetWrappedObject())
                                              : nullptr;
    if (graphics == nullptr || unitNode == nullptr)
        return;
    {
        CCriticalSectionLock held(graphics->GetCriticalSection());
        try
        {
            SenseNode = graphics->NodeAdd(GetName() + "SenseNode");
            unitNode->AddChildNode(SenseNode);
            SenseNode->SetSerializable(false);
            SenseMesh = graphics->MeshInstanceAdd(GetName() + "SenseMesh", "Prefab_Plane");
            SenseMesh->SetMaterialName("InfectedSenseArea");
            SenseMesh->SetCastShadows(false);
            SenseMesh->SetSerializable(false);
            SenseNode->AttachMeshInstance(SenseMesh);
            SenseNode->Rotate(TorvaneMath::CVector3(1.0f, 0.0f, 0.0f),
                              TorvaneMath::CRadian(static_cast<float>(M_PI) / 180.0f * -90.0f), TorvaneApi::GTS_LOCAL);
        }
        catch (const Core::CCoreException& failure)
        {
            // A project without the plane or its material shows no sense area.
            WriteGameLogOnce(std::string("The enemies show no sense area: ") + failure.GetDescription(), Core::LMT_WARNING);
            RemoveSenseArea();
            return;
        }
    }
    auto* player = dynamic_cast<CAIUnit*>(Scene().GetPlayerUnit());
    SetSenseAreaScale((player != nullptr ? player->NoiseLevel : 0.0f) + AIWakeDistance);
}

void CEnemyUnit::RemoveSenseArea()
{
    if (SenseNode == nullptr && SenseMesh == nullptr)
        return;
    TorvaneApi::INode* node = SenseNode;
    TorvaneApi::IMeshInstance* mesh = SenseMesh;
    SenseNode = nullptr;
    SenseMesh = nullptr;
    TorvaneApi::IGraphicsInterface* graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    CCriticalSectionLock held(graphics->GetCriticalSection());
    try
    {
        if (node != nullptr)
        {
            if (NodeComponent != nullptr)
                if (auto* unitNode = dynamic_cast<TorvaneApi::INode*>(NodeComponent->GetWrappedObject()))
                    unitNode->RemoveChild(GetName() + "SenseNode");
            graphics->NodeRemove(node);
        }
        if (mesh != nullptr)
            graphics->MeshInstanceRemove(mesh);
    }
    catch (const Core::CCoreException&)
    {
        // The scene's graphics went first and took the sense area with them.
    }
}

void CEnemyUnit::SetSenseAreaScale(float radius)
{
    if (SenseNode == nullptr)
        return;
    const CUnitGraphicsHold hold;
    SenseNode->SetScale(TorvaneMath::CVector3(radius * 0.01f, radius * 0.01f, radius * 0.01f));
}

}
