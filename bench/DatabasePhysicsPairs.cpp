// A physics world of 4,000 bodies, each with a box geometry, and 1,000 ball
// joints between pairs of them, saved and loaded through the physics
// worlds stage (run alone on the physics module's own API object, headless)
// beside the plain way doing the same work:
// - the save: TinyXML building the same document (each element the
//   stage's own, cloned, its values taken from the bare ODE bodies and
//   geometries with ODE's getters), printed and the file replaced in one go;
// - the load: TinyXML's LoadFile, a read of every row's value, and bare ODE
//   making the same world, space, bodies, boxes and joints with the file's
//   values (dBodyCreate, dCreateBox, dJointCreateBall).
// The file is written once by the stage; each side runs once a round on a
// fresh world (the module's worlds removed, or a fresh bare ODE world),
// whose set-up is not timed. Both sides are checked for every object after
// their run.

#include "bench/DatabasePairs.h"
#include "bench/DatabaseBenchSupport.h"

#include "tests/support/StageSerializer.h"
#include "physics/api/PhysicsAPIInterface.h"

#include <Core/os/SafeFile.h>
#include <TorvaneApi/Physics.h>

#include <ode/ode.h>

#include <tinyxml.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace DatabaseBench
{

namespace
{

namespace fs = std::filesystem;

/// This family's world: as large as a world may be, 4,096 bodies and as
/// many geometries in one space (modules/physics/api/PhysicsLimits.h), with
/// room to spare.
const BenchSupport::Sized<SPhysicsCounts> kFamilyWorld({4000, 1000}, {50, 10});
const char* const kWorld = "BenchWorld";
const char* const kWorldsFile = "pworlds.xml";
const char* const kMaterial = "Default_physics_material";

/// Where body `i` lies: a grid, at one of seven heights.
TorvaneMath::CVector3 BodyPosition(int i)
{
    return TorvaneMath::CVector3(float(i % 100) * 1.5f, 0.5f + float(i % 7) * 0.25f, float(i / 100) * 1.5f);
}

TorvaneMath::CVector3 BoxSize(int i) { return TorvaneMath::CVector3(1.0f + float(i % 3) * 0.5f, 1.0f, 1.0f); }

std::string BodyName(int i) { return "Body" + std::to_string(i); }
std::string BoxName(int i) { return "Box" + std::to_string(i); }
std::string JointName(int j) { return "Joint" + std::to_string(j); }

/// The folder of the physics pairs' files: the loads' and the saves'.
fs::path PhysicsFolder(const char* which)
{
    const fs::path folder = RunFolder() / "Physics" / which;
    fs::create_directories(folder);
    return folder;
}

// ---- the stage side ------------------------------------------------------------

/// The physics module's API object (its worlds live in the module's
/// manager, one for the process) and the stage run alone on a folder.
class CPhysicsStage
{
public:
    explicit CPhysicsStage(const char* which)
    {
        stages.paths.scenePhysics = PhysicsFolder(which).string();
        stages.modules.physics = &physics;
        stages.mode = Vaultane::SM_BY_PATH;
    }

    ~CPhysicsStage() { RemoveWorlds(); }

    /// Every world goes, as a scene load starts from none.
    void RemoveWorlds()
    {
        std::vector<std::string> names;
        for (TorvaneApi::IWorld* world : physics.WorldGetAll())
            names.push_back(world->GetName());
        for (const std::string& name : names)
            physics.WorldRemove(name);
    }

    /// Runs the stage: a load when `load`, else a save.
    void Run(bool load)
    {
        stages.loading = load;
        stages.SerializePhysicsWorlds();
    }

    /// The world to save (see BuildPhysicsWorld).
    void BuildWorld()
    {
        RemoveWorlds();
        BuildPhysicsWorld(physics, kFamilyWorld);
    }

    /// The world holds every body with its box and every joint.
    bool WholeWorld() { return WholePhysicsWorld(physics, kFamilyWorld); }

private:
    TorvaneApi::CPhysicsAPIInterface physics{0, nullptr};
    TestSupport::CStageSerializer stages;
};

}

/// The bodies with their boxes and the joints, every value differing from
/// object to object.
void BuildPhysicsWorld(TorvaneApi::IPhysicsInterface& physics, const SPhysicsCounts& counts)
{
    TorvaneApi::IWorld& world =
        *physics.WorldAdd(kWorld, TorvaneMath::CVector3(0, -9.8f, 0), 0.0001f, 0.5f, 0.1f, 0.1f);
    TorvaneApi::IPhysicsMaterial* material = physics.MaterialGetFromStock(kMaterial);
    const TorvaneMath::CVector3 unscaled(1, 1, 1);
    std::vector<TorvaneApi::IDynamicShape*> bodies;
    for (int i = 0; i < counts.bodies; ++i)
    {
        // Each body turned about the vertical by an angle of its own.
        const float angle = float(i % 90) * 0.01f;
        const TorvaneMath::CQuaternion turned(std::cos(angle), 0, std::sin(angle), 0);
        TorvaneApi::IDynamicShape* body =
            world.AddDynamic(BodyName(i), BodyPosition(i), turned, BoxSize(i), material, nullptr);
        body->SetDamping(0.01f * float(i % 10), 0.02f);
        // A body's own box would be unnamed, and a geometry is found by
        // its name: each box is made on its own and put on its body.
        TorvaneApi::IStaticShape* box = world.AddStaticBox(BoxName(i), BodyPosition(i), turned, unscaled,
                                                           material, BoxSize(i), nullptr, nullptr);
        box->SetDynamicShape(body);
        bodies.push_back(body);
    }
    for (int j = 0; j < counts.joints; ++j)
        world.AddJoint(JointName(j), 0, bodies[2 * j], bodies[2 * j + 1], 0);
}

bool WholePhysicsWorld(TorvaneApi::IPhysicsInterface& physics, const SPhysicsCounts& counts)
{
    if (!physics.HasWorld(kWorld))
        return false;
    TorvaneApi::IWorld& world = *physics.WorldGet(kWorld);
    return world.DynamicShapeGetAll().size() == std::size_t(counts.bodies) &&
           world.StaticShapeGetAll().size() == std::size_t(counts.bodies) &&
           world.JointGetAll().size() == std::size_t(counts.joints) &&
           (counts.joints == 0 || world.HasJoint(JointName(counts.joints - 1))) &&
           world.HasDynamicShape(BodyName(counts.bodies - 1));
}

namespace
{

void CheckPhysics(benchmark::State& state, bool whole)
{
    if (LoggedAnError())
        state.SkipWithError("the stage logged an error");
    else if (!whole)
        state.SkipWithError("the world did not come back whole");
}

fs::path LoadFile() { return PhysicsFolder("Load") / kWorldsFile; }

/// Writes the loads' file through the stage, once.
void WritePhysics()
{
    static bool written = false;
    if (written)
        return;
    CPhysicsStage stage("Load");
    stage.BuildWorld();
    stage.Run(false);
    written = true;
}

void StagePhysicsLoad(benchmark::State& state)
{
    WritePhysics();
    CPhysicsStage stage("Load");
    stage.RemoveWorlds();
    for (auto _ : state)
        stage.Run(true);
    CheckPhysics(state, stage.WholeWorld());
}

/// The number of `tag` elements in the section `section` of `world`.
int ListedCount(const TiXmlElement& world, const char* section, const char* tag)
{
    int count = 0;
    ForEachListed(world, section, tag, [&](const TiXmlElement&) { ++count; });
    return count;
}

}

bool PhysicsSavedWhole(const fs::path& file, const SPhysicsCounts& counts)
{
    TiXmlDocument document;
    if (!document.LoadFile(file.string()) || document.RootElement() == nullptr)
        return false;
    const TiXmlElement* world = document.RootElement()->FirstChildElement("World");
    return world != nullptr && ListedCount(*world, "Bodies", "Body") == counts.bodies &&
           ListedCount(*world, "Geometries", "Geometry") == counts.bodies &&
           ListedCount(*world, "Joints", "Joint") == counts.joints;
}

namespace
{

void StagePhysicsSave(benchmark::State& state)
{
    CPhysicsStage stage("Save");
    stage.BuildWorld();
    for (auto _ : state)
        stage.Run(false);
    CheckPhysics(state, PhysicsSavedWhole(PhysicsFolder("Save") / kWorldsFile, kFamilyWorld));
}

}

// ---- the plain side -----------------------------------------------------------

/// A bare ODE world with its hash space and what the scene holds, by name
/// as the file names them.
struct SBareWorld
{
    SBareWorld()
    {
        // ODE counts its initialisations: this one, kept for the process,
        // outlives the module's, which closes with its last world.
        static const bool initialised = dInitODE2(0) != 0;
        (void)initialised;
        world = dWorldCreate();
        space = dHashSpaceCreate(nullptr);
    }

    ~SBareWorld()
    {
        dSpaceDestroy(space);   // destroys its geometries
        dWorldDestroy(world);   // destroys its bodies and joints
    }

    SBareWorld(const SBareWorld&) = delete;
    SBareWorld& operator=(const SBareWorld&) = delete;

    /// A body of that name at its place, turned, with the mass of a box of
    /// `size` and unit density.
    dBodyID AddBody(const std::string& name, const dReal* position, const dReal* quaternion, const dReal* size)
    {
        dBodyID body = dBodyCreate(world);
        dBodySetPosition(body, position[0], position[1], position[2]);
        dBodySetQuaternion(body, quaternion);
        dMass mass;
        dMassSetBox(&mass, 1.0, size[0], size[1], size[2]);
        dBodySetMass(body, &mass);
        bodies.emplace(name, body);
        return body;
    }

    /// A box on the body of that name (none: on no body).
    dGeomID AddBox(const std::string& name, const dReal* size, const char* body)
    {
        dGeomID box = dCreateBox(space, size[0], size[1], size[2]);
        dGeomSetBody(box, Body(body));
        boxes.push_back(SBox{name, body != nullptr ? body : "", box});
        return box;
    }

    /// A ball joint of that name between two bodies (either may be none).
    dJointID AddBall(const std::string& name, dBodyID first, dBodyID second)
    {
        dJointID joint = dJointCreateBall(world, nullptr);
        dJointAttach(joint, first, second);
        joints.emplace_back(name, joint);
        return joint;
    }

    /// The body of that name, or none.
    dBodyID Body(const char* name) const
    {
        const auto found = name != nullptr ? bodies.find(name) : bodies.end();
        return found != bodies.end() ? found->second : nullptr;
    }

    /// A box and the body it is on, by name.
    struct SBox
    {
        std::string name, body;
        dGeomID box;
    };

    dWorldID world;                                    ///< the bodies' and joints' world
    dSpaceID space;                                    ///< the boxes' space
    std::unordered_map<std::string, dBodyID> bodies;   ///< by name
    std::vector<SBox> boxes;                           ///< in the order made
    std::vector<std::pair<std::string, dJointID>> joints;   ///< by name, in the order made
};

bool BareWorldWhole(const SBareWorld& bare, const SPhysicsCounts& counts)
{
    return bare.bodies.size() == std::size_t(counts.bodies) && bare.boxes.size() == std::size_t(counts.bodies) &&
           bare.joints.size() == std::size_t(counts.joints) && dSpaceGetNumGeoms(bare.space) == counts.bodies;
}

std::shared_ptr<SBareWorld> FreshBareWorld() { return std::make_shared<SBareWorld>(); }

std::shared_ptr<SBareWorld> BarePhysicsScene(const SPhysicsCounts& counts)
{
    auto bare = std::make_shared<SBareWorld>();
    dWorldSetGravity(bare->world, 0, -9.8, 0);
    dWorldSetCFM(bare->world, 0.0001);
    dWorldSetERP(bare->world, 0.5);
    for (int i = 0; i < counts.bodies; ++i)
    {
        const double angle = float(i % 90) * 0.01f;
        const TorvaneMath::CVector3 at = BodyPosition(i), size = BoxSize(i);
        const dReal position[3] = {at.x, at.y, at.z};
        const dReal quaternion[4] = {std::cos(angle), 0, std::sin(angle), 0};
        const dReal lengths[3] = {size.x, size.y, size.z};
        dBodyID body = bare->AddBody(BodyName(i), position, quaternion, lengths);
        dBodySetLinearDamping(body, 0.01f * float(i % 10));
        dBodySetAngularDamping(body, 0.02f);
        bare->AddBox(BoxName(i), lengths, BodyName(i).c_str());
    }
    for (int j = 0; j < counts.joints; ++j)
        bare->AddBall(JointName(j), bare->Body(BodyName(2 * j).c_str()), bare->Body(BodyName(2 * j + 1).c_str()));
    return bare;
}

namespace
{

const char* RowText(const TiXmlElement* row)
{
    const char* text = row != nullptr ? row->Attribute("Value") : nullptr;
    return text != nullptr ? text : "";
}

dReal RowNumber(const TiXmlElement& element, const char* name, const char* part = nullptr)
{
    const TiXmlElement* row = element.FirstChildElement(name);
    if (part != nullptr && row != nullptr)
        row = row->FirstChildElement(part);
    return std::strtod(RowText(row), nullptr);
}

/// The rows `parts` of the collection `name` of `element`.
template <int N>
void Numbers(const TiXmlElement& element, const char* name, const char* const (&parts)[N], dReal* values)
{
    for (int part = 0; part < N; ++part)
        values[part] = RowNumber(element, name, parts[part]);
}

const char* const kAxes[] = {"X", "Y", "Z"};
/// ODE's quaternion is w first; the files' rows go x, y, z, w.
const char* const kQuaternionRows[] = {"W", "X", "Y", "Z"};
const char* const kSizeRows[] = {"Width", "Height", "Depth"};

void BareLoadBody(SBareWorld& bare, const TiXmlElement& saved)
{
    dReal position[3], quaternion[4], velocity[3], spin[3];
    Numbers(saved, "Position", kAxes, position);
    Numbers(saved, "Orientation", kQuaternionRows, quaternion);
    Numbers(saved, "Linear_velocity", kAxes, velocity);
    Numbers(saved, "Angular_velocity", kAxes, spin);
    const dReal unit[3] = {1, 1, 1};
    dBodyID body = bare.AddBody(saved.Attribute("Name"), position, quaternion, unit);
    dBodySetLinearVel(body, velocity[0], velocity[1], velocity[2]);
    dBodySetAngularVel(body, spin[0], spin[1], spin[2]);
    dBodySetLinearDamping(body, RowNumber(saved, "Linear_damping"));
    dBodySetAngularDamping(body, RowNumber(saved, "Angular_damping"));
    dBodySetGravityMode(body, std::string(RowText(saved.FirstChildElement("Affected_by_gravity"))) == "True");
}

/// A box on its body, at its offset from it, in its categories.
void BareLoadBox(SBareWorld& bare, const TiXmlElement& saved)
{
    dReal size[3], offset[3], turn[4];
    Numbers(saved, "Size", kSizeRows, size);
    Numbers(saved, "Offset_position", kAxes, offset);
    const TiXmlElement* turned = saved.FirstChildElement("Offset_orientation");
    for (int part = 0; part < 4; ++part)
        turn[part] = turned != nullptr ? std::strtod(turned->Attribute(kQuaternionRows[part]), nullptr) : 0.0;
    dGeomID box = bare.AddBox(saved.Attribute("Name"), size, saved.Attribute("Dynamic_shape_parent"));
    dGeomSetOffsetPosition(box, offset[0], offset[1], offset[2]);
    dGeomSetOffsetQuaternion(box, turn);
    dGeomSetCategoryBits(box, std::strtoul(RowText(saved.FirstChildElement("Category_bitfield")), nullptr, 10));
    dGeomSetCollideBits(box, std::strtoul(RowText(saved.FirstChildElement("Collision_bitfield")), nullptr, 10));
}

void BareLoadJoint(SBareWorld& bare, const TiXmlElement& saved)
{
    dJointID joint = bare.AddBall(saved.Attribute("Name"), bare.Body(saved.Attribute("First_dynamic_shape")),
                                  bare.Body(saved.Attribute("Second_dynamic_shape")));
    dReal anchor[3];
    Numbers(saved, "Anchor", kAxes, anchor);
    dJointSetBallAnchor(joint, anchor[0], anchor[1], anchor[2]);
}

}

void BareLoadPhysics(SBareWorld& bare, const fs::path& file)
{
    TiXmlDocument document;
    document.LoadFile(file.string());
    benchmark::DoNotOptimize(ReadValues(*document.RootElement()));
    const TiXmlElement& world = *document.RootElement()->FirstChildElement("World");
    dReal gravity[3];
    Numbers(world, "Gravity", kAxes, gravity);
    dWorldSetGravity(bare.world, gravity[0], gravity[1], gravity[2]);
    dWorldSetCFM(bare.world, RowNumber(world, "Cfm"));
    dWorldSetERP(bare.world, RowNumber(world, "Erp"));
    ForEachListed(world, "Bodies", "Body", [&](const TiXmlElement& body) { BareLoadBody(bare, body); });
    ForEachListed(world, "Geometries", "Geometry", [&](const TiXmlElement& box) { BareLoadBox(bare, box); });
    ForEachListed(world, "Joints", "Joint", [&](const TiXmlElement& joint) { BareLoadJoint(bare, joint); });
}

namespace
{

void BarePhysicsLoad(benchmark::State& state)
{
    WritePhysics();
    SBareWorld bare;
    for (auto _ : state)
        BareLoadPhysics(bare, LoadFile());
    CheckPhysics(state, BareWorldWhole(bare, kFamilyWorld));
}

/// The elements of the stage's file the plain save fills in: the world
/// without its objects, one body, one box, one joint, taken once from a
/// file the stage wrote.
struct SPhysicsSkeletons
{
    std::unique_ptr<TiXmlElement> world, body, box, joint;
};

/// The element of the list `list` of `world`, cloned.
std::unique_ptr<TiXmlElement> FirstOf(const TiXmlElement& world, const char* list)
{
    return std::unique_ptr<TiXmlElement>(world.FirstChildElement(list)->FirstChildElement()->Clone()->ToElement());
}

/// The skeletons of the worlds' file `source`, read once.
const SPhysicsSkeletons& PhysicsSkeletons(const fs::path& source)
{
    static std::map<std::string, SPhysicsSkeletons> bySource;
    SPhysicsSkeletons& skeletons = bySource[source.string()];
    if (skeletons.world)
        return skeletons;
    TiXmlDocument document;
    document.LoadFile(source.string());
    const TiXmlElement& world = *document.RootElement()->FirstChildElement("World");
    skeletons.body = FirstOf(world, "Bodies");
    skeletons.box = FirstOf(world, "Geometries");
    skeletons.joint = FirstOf(world, "Joints");
    skeletons.world.reset(world.Clone()->ToElement());
    for (const char* list : {"Bodies", "Geometries", "Joints"})
        skeletons.world->FirstChildElement(list)->Clear();
    return skeletons;
}

/// A number as the file writes it.
std::string Decimal(dReal value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%f", value);
    return text;
}

TiXmlElement& Row(TiXmlElement& element, const char* name, const char* part = nullptr)
{
    TiXmlElement* row = element.FirstChildElement(name);
    return part != nullptr ? *row->FirstChildElement(part) : *row;
}

void SetValue(TiXmlElement& element, const char* name, const std::string& value, const char* part = nullptr)
{
    Row(element, name, part).SetAttribute("Value", value);
}

template <int N>
void SetValues(TiXmlElement& element, const char* name, const char* const (&parts)[N], const dReal* values)
{
    for (int part = 0; part < N; ++part)
        SetValue(element, name, Decimal(values[part]), parts[part]);
}

/// The rows of an orientation collection, and its attributes when the
/// file gives them too.
void SetTurn(TiXmlElement& element, const char* name, const dReal* quaternion, bool attributes)
{
    SetValues(element, name, kQuaternionRows, quaternion);
    if (attributes)
        for (int part = 0; part < 4; ++part)
            Row(element, name).SetAttribute(kQuaternionRows[part], Decimal(quaternion[part]));
}

void BareSaveBody(TiXmlElement& list, const TiXmlElement& skeleton, const std::string& name, dBodyID body)
{
    TiXmlElement& element = *list.InsertEndChild(skeleton)->ToElement();
    element.SetAttribute("Name", name);
    SetValue(element, "Name", name);
    SetValues(element, "Position", kAxes, dBodyGetPosition(body));
    SetTurn(element, "Orientation", dBodyGetQuaternion(body), false);
    SetValues(element, "Linear_velocity", kAxes, dBodyGetLinearVel(body));
    SetValues(element, "Angular_velocity", kAxes, dBodyGetAngularVel(body));
    SetValues(element, "Force", kAxes, dBodyGetForce(body));
    SetValues(element, "Torque", kAxes, dBodyGetTorque(body));
    SetValue(element, "Linear_damping", Decimal(dBodyGetLinearDamping(body)));
    SetValue(element, "Angular_damping", Decimal(dBodyGetAngularDamping(body)));
    SetValue(element, "Joint_count", std::to_string(dBodyGetNumJoints(body)));
    SetValue(element, "Awake", dBodyIsEnabled(body) ? "True" : "False");
    SetValue(element, "Affected_by_gravity", dBodyGetGravityMode(body) ? "True" : "False");
}

void BareSaveBox(TiXmlElement& list, const TiXmlElement& skeleton, const SBareWorld::SBox& saved)
{
    TiXmlElement& element = *list.InsertEndChild(skeleton)->ToElement();
    const std::string& name = saved.name;
    const std::string& body = saved.body;
    const dGeomID box = saved.box;
    element.SetAttribute("Name", name);
    element.SetAttribute("Dynamic_shape_parent", body);
    SetValue(element, "Name", name);
    SetValue(element, "Dynamic_shape_parent", body);
    dReal quaternion[4], size[3];
    SetValues(element, "Position", kAxes, dGeomGetPosition(box));
    dGeomGetQuaternion(box, quaternion);
    SetTurn(element, "Orientation", quaternion, true);
    SetValues(element, "Offset_position", kAxes, dGeomGetOffsetPosition(box));
    dGeomGetOffsetQuaternion(box, quaternion);
    SetTurn(element, "Offset_orientation", quaternion, true);
    dGeomBoxGetLengths(box, size);
    SetValues(element, "Size", kSizeRows, size);
    SetValue(element, "Enabled", dGeomIsEnabled(box) ? "True" : "False");
    SetValue(element, "Category_bitfield", std::to_string(int(dGeomGetCategoryBits(box))));
    SetValue(element, "Collision_bitfield", std::to_string(int(dGeomGetCollideBits(box))));
}

void BareSaveJoint(TiXmlElement& list, const TiXmlElement& skeleton, const std::string& name, dJointID joint,
                   int index)
{
    TiXmlElement& element = *list.InsertEndChild(skeleton)->ToElement();
    const std::string first = BodyName(2 * index), second = BodyName(2 * index + 1);
    element.SetAttribute("Name", name);
    element.SetAttribute("First_dynamic_shape", first);
    element.SetAttribute("Second_dynamic_shape", second);
    SetValue(element, "Name", name);
    SetValue(element, "First_dynamic_shape", first);
    SetValue(element, "Second_dynamic_shape", second);
    dVector3 anchor, error;
    dJointGetBallAnchor(joint, anchor);
    dJointGetBallAnchor2(joint, error);
    for (int axis = 0; axis < 3; ++axis)
        error[axis] -= anchor[axis];
    SetValues(element, "Anchor", kAxes, anchor);
    SetValues(element, "Anchor_error", kAxes, error);
}

}

void BareSavePhysics(const SBareWorld& bare, const fs::path& file, const fs::path& source)
{
    const SPhysicsSkeletons& skeletons = PhysicsSkeletons(source);
    TiXmlDocument document;
    TiXmlElement& root = *document.InsertEndChild(TiXmlElement("Worlds"))->ToElement();
    TiXmlElement& world = *root.InsertEndChild(*skeletons.world)->ToElement();
    dVector3 gravity;
    dWorldGetGravity(bare.world, gravity);
    SetValues(world, "Gravity", kAxes, gravity);
    SetValue(world, "Erp", Decimal(dWorldGetERP(bare.world)));
    SetValue(world, "Cfm", Decimal(dWorldGetCFM(bare.world)));
    SetValue(world, "Statistics", std::to_string(dSpaceGetNumGeoms(bare.space)), "Static_shapes_number");
    TiXmlElement& bodies = *world.FirstChildElement("Bodies");
    for (const auto& [name, body] : bare.bodies)
        BareSaveBody(bodies, *skeletons.body, name, body);
    TiXmlElement& boxes = *world.FirstChildElement("Geometries");
    for (const SBareWorld::SBox& box : bare.boxes)
        BareSaveBox(boxes, *skeletons.box, box);
    TiXmlElement& joints = *world.FirstChildElement("Joints");
    for (std::size_t j = 0; j < bare.joints.size(); ++j)
        BareSaveJoint(joints, *skeletons.joint, bare.joints[j].first, bare.joints[j].second, int(j));
    TiXmlPrinter printer;
    document.Accept(&printer);
    Core::Os::WriteFileAtomically(file.string(), printer.Str());
}

namespace
{

void BarePhysicsSave(benchmark::State& state)
{
    const fs::path file = PhysicsFolder("Bare") / kWorldsFile;
    WritePhysics();
    PhysicsSkeletons(LoadFile());
    const std::shared_ptr<SBareWorld> bare = BarePhysicsScene(kFamilyWorld);
    for (auto _ : state)
        BareSavePhysics(*bare, file, LoadFile());
    CheckPhysics(state, PhysicsSavedWhole(file, kFamilyWorld));
}

}

std::vector<BenchSupport::Pair> PhysicsPairs()
{
    return { BenchSupport::OneRun({ "Scene save of a world of 4,000 boxed bodies and 1,000 joints",
                                    "StagePhysicsSave", StagePhysicsSave, "BarePhysicsSave", BarePhysicsSave }),
             BenchSupport::OneRun({ "Scene load of a world of 4,000 boxed bodies and 1,000 joints",
                                    "StagePhysicsLoad", StagePhysicsLoad, "BarePhysicsLoad", BarePhysicsLoad }) };
}

}
