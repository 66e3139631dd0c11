// The bird's-eye camera keeps buildings from hiding the player's unit: the
// buildings its set-up finds among the physics world's static shapes, the
// building actor the unit walks into (its roof see-through, its interior
// shown, the scene told) and out of, the buildings between camera and unit
// drawn see-through until they no longer hide it, the passes' pace and
// sections, its release, and a scene without a physics world.

#include "game/world/actors/ActorScene.h"
#include "game/world/player/ActorPlayer.h"
#include "game/world/player/PlayerControllers.h"
#include "game/world/units/party/TeammateUnit.h"
#include "game/world/things/Building.h"
#include "game/screens/windows/GameMaps.h"

#include "logic/Component.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/StubLogicInterface.h"
#include "tests/support/graphics/StubBareMeshInstance.h"
#include "tests/support/graphics/StubCamera.h"
#include "tests/support/graphics/StubNode.h"
#include "tests/support/graphics/StubSubmeshInstance.h"
#include "tests/support/physics/StubPhysicsInterface.h"
#include "tests/support/physics/StubRay.h"
#include "tests/support/physics/StubStaticShape.h"
#include "tests/support/physics/StubWorld.h"

#include <Core/CoreException.h>
#include <Core/CoreProperty.h>
#include <Core/os/CriticalSection.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SeeThroughTests
{

using Ashgrave::CBuilding;
using Ashgrave::CPlayerBirdsEyeController;
using TorvaneMath::CVector3;

const std::string kNoWorldLine =
    "No physics world in the scene: buildings are not cut away under the bird's-eye camera\n";

// --- graphics: the buildings' nodes and meshes ---------------------------------------------

/// A sub-mesh with its material; notes whether each change came under the render section.
class CSubMesh : public CStubSubmeshInstance
{
public:
    CSubMesh(std::string theMaterial, Core::Os::CCriticalSection& theRender)
        : material(std::move(theMaterial)), render(theRender)
    {
    }
    std::string GetMaterialName() override { return material; }
    void SetMaterialName(const std::string& name) override
    {
        material = name;
        allUnderRender = allUnderRender && render.IsOwnedByCurrentThread();
    }
    /// Its "BaseMaterial", or "-" without one.
    std::string Base() const
    {
        Core::CCoreProperty* base = GetProperty("BaseMaterial");
        return base != nullptr ? base->GetValue() : "-";
    }

    std::string material;
    Core::Os::CCriticalSection& render;
    bool allUnderRender = true;
};

/// A mesh instance (an entity) of sub-meshes with the given materials.
class CMesh : public CStubBareMeshInstance
{
public:
    CMesh(const std::vector<std::string>& materials, Core::Os::CCriticalSection& render)
    {
        SetObjectType(Core::CBase::BOT_ENTITY);
        for (const std::string& material : materials)
            subs.push_back(std::make_unique<CSubMesh>(material, render));
    }
    unsigned short GetSubMeshInstancesCount() override { return static_cast<unsigned short>(subs.size()); }
    TorvaneApi::ISubmeshInstance* GetSubMeshInstance(unsigned short index) override
    {
        return index < subs.size() ? subs[index].get() : nullptr;
    }
    using CStubBareMeshInstance::GetSubMeshInstance;
    /// The sub-meshes' materials, in order.
    std::vector<std::string> Materials() const
    {
        std::vector<std::string> names;
        for (const auto& sub : subs)
            names.push_back(sub->material);
        return names;
    }

    std::vector<std::unique_ptr<CSubMesh>> subs;
};

/// A scene node with attached objects and children; a level of a building
/// carries its "Building" text.
class CNode : public CStubNode
{
public:
    explicit CNode(const std::string& level = std::string())
    {
        if (!level.empty())
            AddProperty("Building")->SetValue(level);
    }
    void SetVisible(bool shown, bool) override { visible = shown; }
    std::vector<Core::CBase*> GetAllAttachedObjects() override { return attached; }
    TorvaneApi::INode* GetChildNode(unsigned short index) override
    {
        return index < children.size() ? children[index] : nullptr;
    }
    using CStubNode::GetChildNode;
    unsigned short GetNodesCount() override { return static_cast<unsigned short>(children.size()); }
    bool HasDynamicShapeAttached() override { return false; }
    TorvaneApi::IDynamicShape* GetAttachedDynamicShape() override { return nullptr; }

    std::vector<Core::CBase*> attached;
    std::vector<TorvaneApi::INode*> children;
    bool visible = true;
};

/// The graphics interface: its render section, and the scene nodes by name
/// (an unknown name throws, as the engine's lookup does).
class CGraphics : public CStubGraphicsInterface
{
public:
    TorvaneApi::INode* NodeGet(std::string name) override
    {
        auto found = nodes.find(name);
        if (found == nodes.end())
            throw Core::CCoreException(Core::E_ITEM_NOT_FOUND, "No node " + name, "CGraphics::NodeGet",
                                       "SeeThroughTest", __LINE__);
        return found->second;
    }
    std::map<std::string, TorvaneApi::INode*> nodes;
};

// --- physics: box-shaped buildings and the ray that meets them --------------------------------

/// A static shape filling a box; a building when it carries "Building".
class CBox : public CStubStaticShape
{
public:
    CBox(const CVector3& theLow, const CVector3& theHigh) : low(theLow), high(theHigh) {}
    CVector3 GetPosition() override { return (low + high) * 0.5f; }

    /// Where along the ray (start, unit direction, length) it enters the
    /// box; false when it misses it.
    bool Meets(const CVector3& start, const CVector3& direction, float length, float& at) const
    {
        float enter = 0.0f, leave = length;
        const float s[3] = {start.x, start.y, start.z}, d[3] = {direction.x, direction.y, direction.z};
        const float l[3] = {low.x, low.y, low.z}, h[3] = {high.x, high.y, high.z};
        for (int axis = 0; axis < 3; ++axis)
        {
            if (std::fabs(d[axis]) < 1e-6f)
            {
                if (s[axis] < l[axis] || s[axis] > h[axis])
                    return false;
                continue;
            }
            float near = (l[axis] - s[axis]) / d[axis], far = (h[axis] - s[axis]) / d[axis];
            if (near > far)
                std::swap(near, far);
            enter = std::max(enter, near);
            leave = std::min(leave, far);
        }
        at = enter;
        return enter <= leave;
    }

    CVector3 low, high;
};

/// The see-through ray: a cast meets the boxes of the list it is given,
/// nearest first, and reports at most its contacts number of them.
class CRay : public CStubRay
{
public:
    CRay(Core::Os::CCriticalSection& theRender, Core::Os::CCriticalSection& thePhysics)
        : render(theRender), physics(thePhysics)
    {
    }
    void SetPosition(const CVector3& position) override { start = position; }
    void SetDirection(const CVector3& theDirection) override { direction = theDirection; }
    void SetContactsNumber(int count) override { contacts = count; }
    int GetContactsNumber() override { return contacts; }
    void SetRayCallback(TorvaneApi::IRayCallback* theCallback) override { callback = theCallback; }
    TorvaneApi::IRayCallback* GetRayCallback() override { return callback; }
    void Collide(const std::vector<TorvaneApi::IStaticShape*>& shapes) override
    {
        ++casts;
        castsUnderSections = castsUnderSections && render.IsOwnedByCurrentThread() && physics.IsOwnedByCurrentThread();
        std::vector<std::pair<float, TorvaneApi::IStaticShape*>> met;
        for (TorvaneApi::IStaticShape* shape : shapes)
        {
            float at = 0.0f;
            if (static_cast<CBox*>(shape)->Meets(start, direction, 10000.0f, at))
                met.emplace_back(at, shape);
        }
        std::sort(met.begin(), met.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < met.size() && static_cast<int>(i) < contacts; ++i)
            callback->OnRayHit(this, met[i].second, nullptr);
    }

    Core::Os::CCriticalSection& render;
    Core::Os::CCriticalSection& physics;
    CVector3 start, direction;
    int contacts = 0;
    TorvaneApi::IRayCallback* callback = nullptr;
    int casts = 0;
    bool castsUnderSections = true;
};

/// What AddRay was given.
struct SRayArguments
{
    std::string name;
    int type = -1;
    CVector3 start, direction;
    float length = 0.0f;
    int automatic = -1;
};

/// The first world: its static shapes and the see-through ray.
class CWorld : public CStubWorld
{
public:
    CWorld(Core::Os::CCriticalSection& render, Core::Os::CCriticalSection& physics) : ray(render, physics) {}
    TorvaneApi::IRay* AddRay(const std::string& name, int type, const CVector3& start, const CVector3& direction,
                             float length, int automatic) override
    {
        added = {name, type, start, direction, length, automatic};
        ++raysAdded;
        return &ray;
    }
    void RemoveRay(const std::string& name) override { removed.push_back(name); }
    std::vector<TorvaneApi::IStaticShape*> StaticShapeGetAll() override { return shapes; }

    CRay ray;
    SRayArguments added;
    int raysAdded = 0;
    std::vector<std::string> removed;
    std::vector<TorvaneApi::IStaticShape*> shapes;
};

/// The physics interface with its section and the worlds the test gives it.
class CPhysics : public CStubPhysicsInterface
{
public:
    Core::Os::CCriticalSection* GetCriticalSection() override { return &section; }
    std::vector<TorvaneApi::IWorld*> WorldGetAll() override { return worlds; }

    Core::Os::CCriticalSection section;
    std::vector<TorvaneApi::IWorld*> worlds;
};

// --- logic and scene ----------------------------------------------------------------------

/// The logic module's actors, as the set-up lists them.
class CLogic : public CStubLogicInterface
{
public:
    std::list<TorvaneApi::IActor*> ActorGetAll() override { return actors; }
    std::list<TorvaneApi::IActor*> actors;
};

/// A component of a type standing for an engine object.
class CWrapping : public Axilane::CComponent
{
public:
    CWrapping(const std::string& name, const std::string& theTypeName, Core::CBase* theWrapped)
        : Axilane::CComponent(name, nullptr, theTypeName, nullptr), wrapped(theWrapped)
    {
    }
    Core::CBase* GetWrappedObject() override { return wrapped; }
    Core::CBase* wrapped;
};

/// The scene whose human player the test sets.
class CScene : public Ashgrave::CActorScene
{
public:
    CScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    void SetHumanPlayer(Axilane::CActor* player) { HumanPlayer = player; }
};

/// The main camera: where it was put.
class CCamera : public CStubCamera
{
public:
    void SetPosition(const CVector3& at) override { position = at; }
    CVector3 GetPosition() override { return position; }
    void LookAt(const CVector3&) override {}
    CVector3 position;
};

// --- the fixture ----------------------------------------------------------------------------

/// A world of boxes: the house, a building actor at x 2..8, z -3..3, 8 high,
/// with floor, roof (its mesh one node down) and interior levels; the shed,
/// a node building at x 40..44, z 4..6, 8 high; and shapes that are no
/// buildings. The camera stands 10 above and 10 behind (+z) the unit.
class SeeThroughTest : public ::testing::Test
{
protected:
    SeeThroughTest()
    {
        apis.graphics = &graphics;
        apis.physics = &physics;
        apis.logic = &logic;
        current.scene = &scene;
        physics.worlds = {&world};

        house.AddProperty("Building")->SetValue("");
        shed.AddProperty("Building")->SetValue("Shed");
        unowned.AddProperty("Building")->SetValue("");
        ghost.AddProperty("Building")->SetValue("Nowhere");
        world.shapes = {&plain, &house, &shed, &unowned, &ghost};

        houseRoot.children = {&floor, &roof, &interior};
        floor.attached = {&floorMesh};
        roof.children = {&roofBeams};
        roofBeams.attached = {&roofMesh};
        building.ComponentAdd(&houseShape);
        building.ComponentAdd(&houseNode);
        building.ResetCutaway();
        logic.actors = {&scene, &building};

        shedNode.attached = {&shedMesh};
        shedNode.children = {&shedAnnex};
        shedAnnex.attached = {&annexMesh};
        graphics.nodes["Shed"] = &shedNode;

        hero.SetDirection(CVector3(0, 0, -1));
        hero.CameraHeight = 10.0f;
        hero.CameraBehindDistance = 10.0f;
        player.SetCamera(&camera);
        player.SetControlledUnit(&hero);
        player.SetController(&controller);
        scene.SetHumanPlayer(&player);
        controller.Attach(&player);
    }
    ~SeeThroughTest() override
    {
        player.SetController(nullptr);
        scene.SetHumanPlayer(nullptr);
    }

    /// The set-up, then a first pass far from every building, so that the
    /// camera has moved whatever an earlier controller saw last.
    void Prepare()
    {
        controller.PrepareScene();
        static int farther = 0;
        At(CVector3(-1000.0f - 10.0f * static_cast<float>(++farther), 1.0f, 0.0f));
        log.Clear();
    }
    /// Puts the unit there and runs one pass (the updates up to it).
    void At(const CVector3& where)
    {
        hero.SetPosition(where);
        Pass();
    }
    /// The updates up to the next pass and that pass: the pause runs out in one, the pass runs in the next.
    void Pass()
    {
        controller.Update(250);
        controller.Update(10);
    }
    /// How often the log holds the text.
    int Count(const std::string& text) const
    {
        const std::vector<std::string> texts = log.Texts();
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    Ashgrave::CGameMaps maps;
    Ashgrave::CHandedFace<Ashgrave::CGameMaps> handedMaps{maps};
    GameFaceFakes::CHandedPlace place;   // outside the editor
    GameFaceFakes::CHandedApis apis;
    GameFaceFakes::CHandedScene current;
    CGraphics graphics;
    CPhysics physics;
    CWorld world{graphics.section, physics.section};
    CLogic logic;
    CScene scene;

    CBox plain{CVector3(-50, 0, -50), CVector3(-40, 1, -40)};
    CBox house{CVector3(2, 0, -3), CVector3(8, 8, 3)};
    CBox shed{CVector3(40, 0, 4), CVector3(44, 8, 6)};
    CBox unowned{CVector3(60, 0, 0), CVector3(62, 8, 2)};
    CBox ghost{CVector3(70, 0, 0), CVector3(72, 8, 2)};

    CMesh floorMesh{{"Tiles"}, graphics.section};
    CMesh roofMesh{{"Shingles", "Gutter"}, graphics.section};
    CMesh shedMesh{{"Planks"}, graphics.section};
    CMesh annexMesh{{"Tin"}, graphics.section};
    CNode houseRoot, floor{"floor"}, roof{"roof"}, roofBeams, interior{"interior"};
    CNode shedNode, shedAnnex;

    CBuilding building{"House", nullptr, "Building", nullptr};
    // Declared after the building, so they leave it before it goes.
    CWrapping houseShape{"HouseShape", "StaticShape", &house};
    CWrapping houseNode{"HouseNode", "Node", &houseRoot};

    Ashgrave::CTeammateUnit hero{"Hero", nullptr, "TeammateUnit", nullptr};
    CCamera camera;
    CPlayerBirdsEyeController controller{&scene};
    Ashgrave::CActorPlayer player{"Player", nullptr, "Player", nullptr};
};

const std::vector<std::string> kSeeThrough = {"InvisibleBuilding"};
const std::vector<std::string> kRoofSeeThrough = {"InvisibleBuilding", "InvisibleBuilding"};
const std::vector<std::string> kRoofOwn = {"Shingles", "Gutter"};

TEST_F(SeeThroughTest, TheSetUpFindsBothKindsOfBuildingAndKeepsTheirOwnMaterialsOutOfSaves)
{
    controller.PrepareScene();
    // No property, an empty one nobody owns, or a node that does not exist: no building.
    EXPECT_EQ((std::vector<TorvaneApi::IStaticShape*>{&house, &shed}), controller.GetBuildingShapes());

    EXPECT_EQ(&world.ray, controller.GetSeeThroughRay());
    EXPECT_EQ("Player2BuildingIntersectionRay", world.added.name);
    EXPECT_EQ(0, world.added.type);
    EXPECT_EQ(CVector3(0, 2000, 0), world.added.start);
    EXPECT_EQ(CVector3(0, -1, 0), world.added.direction);
    EXPECT_EQ(10000.0f, world.added.length);
    EXPECT_EQ(0, world.added.automatic);
    EXPECT_EQ(2, world.ray.contacts);
    EXPECT_EQ(&controller, world.ray.callback);
    EXPECT_FALSE(world.ray.IsSerializable()) << "scene saves do not store it";

    // The building actor stands on the ground under its shape's centre.
    EXPECT_EQ(CVector3(5, 0, 0), building.GetPosition());
    for (const Ashgrave::CGameMinimap* map : {static_cast<Ashgrave::CGameMinimap*>(&maps.Minimap),
                                              static_cast<Ashgrave::CGameMinimap*>(&maps.WorldMap)})
    {
        ASSERT_EQ(1u, map->GetMarkers().size()) << "the building's marker";
        EXPECT_EQ(Ashgrave::MINIMAP_BUILDING, map->GetMarkers()[0]->kind);
        EXPECT_EQ(&building, map->GetMarkers()[0]->actor);
    }

    // Only the actor's roof is swapped; everything under a node building is.
    for (CSubMesh* sub : {roofMesh.subs[0].get(), roofMesh.subs[1].get(), shedMesh.subs[0].get(),
                          annexMesh.subs[0].get()})
    {
        SCOPED_TRACE(sub->material);
        EXPECT_EQ(sub->material, sub->Base());
        EXPECT_FALSE(sub->GetProperty("BaseMaterial")->IsSerializable());
    }
    EXPECT_EQ("-", floorMesh.subs[0]->Base());

    // A second set-up takes the first ray down and keeps the materials first found.
    roofMesh.subs[0]->material = "InvisibleBuilding";
    controller.PrepareScene();
    EXPECT_EQ(std::vector<std::string>{"Player2BuildingIntersectionRay"}, world.removed);
    EXPECT_EQ(2, world.raysAdded);
    EXPECT_EQ("Shingles", roofMesh.subs[0]->Base());
    EXPECT_EQ((std::vector<TorvaneApi::IStaticShape*>{&house, &shed}), controller.GetBuildingShapes());
}

TEST_F(SeeThroughTest, WalkingIntoTheBuildingMakesItsRoofSeeThroughAndWalkingOutRestoresIt)
{
    Prepare();
    At(CVector3(5, 1, 0));
    EXPECT_EQ(&building, controller.GetCurrentBuilding());
    EXPECT_EQ(kRoofSeeThrough, roofMesh.Materials());
    EXPECT_EQ(std::vector<std::string>{"Tiles"}, floorMesh.Materials());
    EXPECT_TRUE(interior.visible);
    EXPECT_TRUE(building.IsPlayerInside());
    EXPECT_TRUE(hero.InsideBuilding);
    EXPECT_FALSE(scene.GetDayNightCycle().IsWeatherLookShown());
    // The line from the camera meets the house too, but the one the unit stands in hides nothing.
    EXPECT_TRUE(controller.GetHiddenActors().empty());
    // The background sound is lowered.
    EXPECT_EQ(Ashgrave::CMusicManager::kBuildingDuck, scene.GetMusicManager().GetDuckFactor());

    At(CVector3(6, 1, 1));
    EXPECT_EQ(&building, controller.GetCurrentBuilding());
    EXPECT_EQ(kRoofSeeThrough, roofMesh.Materials());

    At(CVector3(5, 1, 30));
    EXPECT_EQ(nullptr, controller.GetCurrentBuilding());
    EXPECT_EQ(kRoofOwn, roofMesh.Materials());
    EXPECT_FALSE(interior.visible);
    EXPECT_FALSE(building.IsPlayerInside());
    EXPECT_FALSE(hero.InsideBuilding);
    EXPECT_TRUE(scene.GetDayNightCycle().IsWeatherLookShown());

    // In and out again: no second note.
    At(CVector3(5, 1, 0));
    At(CVector3(5, 1, 30));
    EXPECT_EQ(1.0f, scene.GetMusicManager().GetDuckFactor());
    EXPECT_TRUE(world.ray.castsUnderSections);
    for (const auto& sub : roofMesh.subs)
        EXPECT_TRUE(sub->allUnderRender);
}

TEST_F(SeeThroughTest, ANodeBuildingInTheWayIsCastForAtEveryPassAndRestoredOnceItNoLongerHidesTheUnit)
{
    Prepare();
    At(CVector3(42, 1, 0));
    EXPECT_EQ(kSeeThrough, shedMesh.Materials());
    EXPECT_EQ(kSeeThrough, annexMesh.Materials());
    ASSERT_EQ(1u, controller.GetHiddenNodes().size());
    EXPECT_EQ(&shed, controller.GetHiddenNodes()[0].shape);
    EXPECT_EQ(nullptr, controller.GetCurrentBuilding());

    // The camera stands still, yet a hidden node building is cast for again
    // (twice a pass), and only once a fifth of a second of updates is over.
    const int before = world.ray.casts;
    controller.Update(150);
    EXPECT_EQ(before, world.ray.casts);
    Pass();
    EXPECT_EQ(before + 2, world.ray.casts);
    EXPECT_EQ(kSeeThrough, shedMesh.Materials());

    At(CVector3(42, 1, -20));
    EXPECT_EQ(std::vector<std::string>{"Planks"}, shedMesh.Materials());
    EXPECT_EQ(std::vector<std::string>{"Tin"}, annexMesh.Materials());
    EXPECT_TRUE(controller.GetHiddenNodes().empty());

    // The release takes the ray down and forgets the buildings as they look.
    At(CVector3(42, 1, 0));
    controller.ReleaseScene();
    EXPECT_EQ(std::vector<std::string>{"Player2BuildingIntersectionRay"}, world.removed);
    EXPECT_EQ(nullptr, controller.GetSeeThroughRay());
    EXPECT_TRUE(controller.GetBuildingShapes().empty());
    EXPECT_TRUE(controller.GetHiddenNodes().empty());
    EXPECT_EQ(kSeeThrough, shedMesh.Materials());
    const int released = world.ray.casts;
    At(CVector3(42, 1, -20));
    EXPECT_EQ(released, world.ray.casts);
    EXPECT_TRUE(world.ray.castsUnderSections);
}

TEST_F(SeeThroughTest, ABuildingActorInTheWayShowsItsInteriorAndStaysCutAwayWhileTheCameraStandsStill)
{
    Prepare();
    At(CVector3(5, 1, -8));
    EXPECT_EQ(nullptr, controller.GetCurrentBuilding());
    ASSERT_EQ(1u, controller.GetHiddenActors().size());
    EXPECT_EQ(&building, controller.GetHiddenActors()[0].building);
    EXPECT_EQ(kRoofSeeThrough, roofMesh.Materials());
    EXPECT_TRUE(interior.visible);
    EXPECT_FALSE(building.IsPlayerInside());

    const int before = world.ray.casts;
    Pass();
    EXPECT_EQ(before, world.ray.casts);
    EXPECT_EQ(kRoofSeeThrough, roofMesh.Materials());
    EXPECT_EQ(1u, controller.GetHiddenActors().size());

    At(CVector3(5, 1, -30));
    EXPECT_TRUE(controller.GetHiddenActors().empty());
    EXPECT_EQ(kRoofOwn, roofMesh.Materials());
    EXPECT_FALSE(interior.visible);
}

TEST_F(SeeThroughTest, TheVehicleTheUnitDrivesIsWhatTheRaysFollow)
{
    Prepare();
    Ashgrave::CBaseUnit car("Car", nullptr, "Vehicle", nullptr);
    car.SetDirection(CVector3(0, 0, -1));
    car.CameraHeight = 10.0f;
    car.CameraBehindDistance = 10.0f;
    car.SetPosition(CVector3(5, 1, 0));
    hero.Vehicle = &car;
    At(CVector3(42, 1, -20));   // the unit itself stands clear of both
    EXPECT_EQ(&building, controller.GetCurrentBuilding());
    hero.Vehicle = nullptr;
    At(CVector3(42, 1, -20));
    EXPECT_EQ(nullptr, controller.GetCurrentBuilding());
}

/// A scene without a physics world, or without a physics module at all.
TEST(SeeThroughWithoutWorldTest, NothingIsCutAwayAndTheLogSaysSoOnce)
{
    for (bool module : {true, false})
    {
        SCOPED_TRACE(module ? "a physics module without worlds" : "no physics module");
        TestSupport::CMemoryLog log;
        GameFaceFakes::CHandedLog handedLog{&log};
        GameFaceFakes::CHandedPlace place;
        GameFaceFakes::CHandedApis apis;
        CGraphics graphics;
        CPhysics physics;
        CLogic logic;
        apis.graphics = &graphics;
        apis.physics = module ? &physics : nullptr;
        apis.logic = &logic;
        Ashgrave::CBaseUnit hero("Hero", nullptr, "BaseUnit", nullptr);
        CCamera camera;
        CPlayerBirdsEyeController controller;
        Ashgrave::CActorPlayer player("Player", nullptr, "Player", nullptr);
        player.SetCamera(&camera);
        player.SetControlledUnit(&hero);
        player.SetController(&controller);
        controller.Attach(&player);

        controller.PrepareScene();
        controller.PrepareScene();
        for (int pass = 0; pass < 3; ++pass)
        {
            hero.SetPosition(CVector3(static_cast<float>(pass), 0, 0));
            controller.Update(250);
        }
        controller.ReleaseScene();
        EXPECT_EQ(nullptr, controller.GetSeeThroughRay());
        EXPECT_TRUE(controller.GetBuildingShapes().empty());
        const std::vector<std::string> texts = log.Texts();
        EXPECT_EQ(1, std::count(texts.begin(), texts.end(), kNoWorldLine));
    }
}

}
