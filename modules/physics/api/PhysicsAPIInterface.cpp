/*
 * Turns calls on the physics API into work on one shared world manager, which holds the worlds and
 * the stock of materials. A typical call enters the render section if it touches the scene, takes
 * the manager's lock, finds or creates an engine object, and returns the API object linked to it,
 * so asking twice for the same engine object gives the same pointer. Where several locks are
 * needed, they are taken in the order render section, manager, single world. The manager is a
 * singleton, so worlds and materials do not belong to this object; it owns just the object
 * constructors it has made.
 */
#include "physics/api/PhysicsAPIInterface.h"

#include "physics/api/ApiTables.h"
#include "physics/api/ObjectConstructor.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/PhysicsLimits.h"
#include "physics/api/PhysicsMaterial.h"
#include "physics/api/Picking.h"
#include "physics/api/World.h"

#include "physics/world/PhysicsApplicationManager.h"

#include "physics/ode/EntityInformer.h"

#include <Core/ApiError.h>
#include <Core/NameNumber.h>
#include <Core/ValueGuard.h>
#include <Core/os/CriticalSection.h>

#include <OGRE/OgreSceneManager.h>

#include <stdexcept>

namespace TorvaneApi
{

using Kinetar::Api::CGraphicsSection;
using Kinetar::Api::FindOrMake;
using Kinetar::Api::Translated;
using Kinetar::CPhysicsApplication;
using Kinetar::CPhysicsApplicationManager;
using Core::Os::CScopedLock;

namespace
{

/// The counts the statistics rows show.
struct SStatistics
{
    // The zero initialisers matter because CountWorld adds to these fields: with no worlds at all,
    // every row reads 0.
    int worlds = 0;
    int staticShapes = 0;
    int dynamicShapes = 0;
    int joints = 0;
    int triggers = 0;
    int rays = 0;
    int forces = 0;
    int collisionGroups = 0;
};

/// Every world in name order; the caller holds the manager's lock, which
/// also guards the registry's walking cursor.
std::vector<CPhysicsApplication*> Worlds(CPhysicsApplicationManager& manager)
{
    // The walk position lives inside the manager, so two interleaved walks would disturb each
    // other. Copying the pointers out first lets callers do arbitrary work for each world without
    // touching that position again. The pointers are good only while the manager's lock keeps
    // worlds from being removed.
    std::vector<CPhysicsApplication*> worlds;
    for (CPhysicsApplication* world = manager.GetFirstInstance(); world != nullptr; world = manager.GetNextInstance())
        worlds.push_back(world);
    return worlds;
}

// Adds one world's sizes to the running totals. The caller already holds the manager's lock, so
// taking the world's lock here keeps to the module's lock order.
void CountWorld(CPhysicsApplication& world, SStatistics& counts)
{
    CScopedLock guard(world.GetLock());
    // The static count is the number of geometry names and the dynamic count the number of body
    // names, whatever the state of each object.
    counts.staticShapes += static_cast<int>(world.GetNamesOfGeometries().size());
    counts.dynamicShapes += static_cast<int>(world.GetNamesOfBodies().size());
    counts.joints += world.GetJointsManager().GetSize();
    counts.triggers += world.GetTriggersManager().GetSize();
    counts.rays += world.GetRaysManager().GetSize();
    counts.forces += world.GetForcesManager().GetSize();
    counts.collisionGroups += world.GetSpacesManager().GetSize();
}

/// The counts of every world at this moment.
SStatistics Statistics()
{
    CPhysicsApplicationManager& manager = CPhysicsApplicationManager::GetSingleton();
    // Held across both the listing and the counting, so that no world in the list can go away
    // before CountWorld reaches it.
    CScopedLock guard(manager.GetLock());
    SStatistics counts;
    const std::vector<CPhysicsApplication*> worlds = Worlds(manager);
    counts.worlds = static_cast<int>(worlds.size());
    for (CPhysicsApplication* world : worlds)
        CountWorld(*world, counts);
    return counts;
}

/// A statistics row's reader.
auto Count(int SStatistics::*count)
{
    // The pointer to member picks which total a row shows, so one function serves all eight
    // statistics rows. Each read recounts every world, and the API object passed in is ignored.
    // Two rows read one after the other may therefore describe different moments.
    return [count](CPhysicsAPIInterface&) { return FormatInt(Statistics().*count); };
}

/// The engine record behind a material API object; null objects, and
/// objects of another module, fail naming function.
Kinetar::CPhysicalMaterial& RecordOf(IPhysicsMaterial* material, const char* function, int line)
{
    // A dynamic_cast of a null pointer yields null, so this one test covers both a missing
    // material and one of a foreign class.
    CPhysicsMaterial* own = dynamic_cast<CPhysicsMaterial*>(material);
    if (own == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid physics material", function, kApiSourceFile, line);
    return *own->GetRecord();
}

}

// Stores its arguments and nothing else. Until SetGraphicsInterface is called the graphics pointer
// is null, and every CGraphicsSection made from it does nothing.
CPhysicsAPIInterface::CPhysicsAPIInterface(int theFlags, Core::Os::CCriticalSection* theSection)
    : flags(theFlags), section(theSection)
{
}

// The comparison with the manager's current pointer matters: if another graphics interface has
// been set on the manager since, it stays in place.
CPhysicsAPIInterface::~CPhysicsAPIInterface()
{
    // The worlds outlive this object; their debug displays must not draw
    // through a graphics module reached only through it.
    if (graphicsInterface != nullptr && Manager().GetGraphicsInterface() == graphicsInterface)
        Manager().SetGraphicsInterface(nullptr);
}

void CPhysicsAPIInterface::SetGraphicsInterface(IGraphicsInterface* graphics)
{
    // Kept here as well as in the manager: this copy feeds the render sections below and lets the
    // destructor tell whether the manager still uses the same interface.
    graphicsInterface = graphics;
    Manager().SetGraphicsInterface(graphics);
}

const Core::CPropertyTable& CPhysicsAPIInterface::ClassProperties()
{
    typedef CPhysicsAPIInterface F;
    const unsigned int fixed = T::READ_ONLY;
    // Built on the first call and shared by all instances afterwards. Every row is read-only and
    // has a null writer, so the table offers no way to change the manager's state.
    static const Core::CPropertyTable table =
        Builder<F>("TorvaneApi::CPhysicsAPIInterface", Kinetar::Api::kApiSourceFile)
            // Always "False": the live switch is GetShowDebugObjects, and a
            // saved "True" must not turn debug drawing on at every load.
            .Linked("Show_debug_objects", Core::CPT_STRING, fixed,
                    "Show/Hide debug objects for all physical objects into the scene",
                    [](F&) { return std::string("False"); }, nullptr)
            .Options({"False", "True"})
            .Collection("Statistics")
            .Linked("Worlds_number", Core::CPT_INT, fixed, "The number of physical worlds defined into the application",
                    Count(&SStatistics::worlds), nullptr)
            .Linked("Static_shapes_number", Core::CPT_INT, fixed, "How many static shapes we have into our application",
                    Count(&SStatistics::staticShapes), nullptr)
            .Linked("Dynamic_shapes_number", Core::CPT_INT, fixed,
                    "How many dynamic shapes we have defined into our application",
                    Count(&SStatistics::dynamicShapes), nullptr)
            .Linked("Joints_number", Core::CPT_INT, fixed, "How many joints we have defined into our application",
                    Count(&SStatistics::joints), nullptr)
            .Linked("Triggers_number", Core::CPT_INT, fixed, "How many triggers we have defined into our application",
                    Count(&SStatistics::triggers), nullptr)
            .Linked("Rays_number", Core::CPT_INT, fixed, "How many rays we have defined into our application",
                    Count(&SStatistics::rays), nullptr)
            .Linked("Forces_number", Core::CPT_INT, fixed, "How many forces we have defined into our application",
                    Count(&SStatistics::forces), nullptr)
            .Linked("Collision_groups_number", Core::CPT_INT, fixed,
                    "How many collision groups we have defined into our application",
                    Count(&SStatistics::collisionGroups), nullptr)
            .EndCollection()
            .Build();
    return table;
}

CPhysicsApplicationManager& CPhysicsAPIInterface::Manager() { return CPhysicsApplicationManager::GetSingleton(); }

// Needs a non-null section from the constructor, as no test is made here. Each call must be paired
// with one LeaveContext on the same thread.
void CPhysicsAPIInterface::EnterContext() { section->Enter(); }

void CPhysicsAPIInterface::LeaveContext() { section->Leave(); }

// Accepts the text and drops it; callers get no output from the physics module this way.
void CPhysicsAPIInterface::Log(const std::string&) {}

// Returns the requested value, not one read back from the manager.
bool CPhysicsAPIInterface::SetUsePhysics(bool use)
{
    Manager().SetUsePhysics(use);
    return use;
}

bool CPhysicsAPIInterface::GetUsePhysics() { return Manager().GetUsePhysics(); }

void CPhysicsAPIInterface::SetShowDebugObjects(bool show)
{
    // Entered before the manager is called, because the render section must come ahead of any lock
    // the manager may take while switching the displays.
    CGraphicsSection graphics(graphicsInterface);
    Manager().SetShowDebugObjects(show);
}

bool CPhysicsAPIInterface::GetShowDebugObjects() { return Manager().GetShowDebugObjects(); }

void CPhysicsAPIInterface::SetShowDebugContacts(bool show)
{
    CGraphicsSection graphics(graphicsInterface);
    Manager().SetShowDebugContacts(show);
}

bool CPhysicsAPIInterface::GetShowDebugContacts() { return Manager().GetShowDebugContacts(); }

// Creates the engine world first and its API object second. The manager's lock is held from the
// count to the return, so two threads cannot both pass the limit with one place left, nor both
// make an API object for the same world.
IWorld* CPhysicsAPIInterface::WorldAdd(const std::string& name, const TorvaneMath::CVector3& gravity, float cfm,
                                       float erp, float contactCorrectionVelocity, float contactSurfaceLayer)
{
    static const char* const function = "TorvaneApi::CPhysicsAPIInterface::WorldAdd";
    CGraphicsSection graphics(graphicsInterface);
    CScopedLock guard(Manager().GetLock());
    // The added 1 stands for the world about to be made: with 15 worlds the value checked against
    // the limit of 16 is 16, and with 16 worlds it is 17. The check sits outside Translated, so
    // its own error reaches the caller unchanged.
    Core::ValueGuard::CheckCount(static_cast<long long>(Worlds(Manager()).size()) + 1, Kinetar::Limits::kMaxWorlds,
                                 function);
    CPhysicsApplication* application =
        Translated(Core::E_INVALID_OPERATION, "Unable to create physic world", function, __LINE__, [&] {
            // The lambda captures by reference, which is sound because Translated runs it before
            // returning.
            return Manager().CreateWorld(name, Ogre::Vector3(gravity.x, gravity.y, gravity.z), cfm, erp,
                                         contactCorrectionVelocity, contactSurfaceLayer);
        });
    // Translated handles just exceptions. A null result is a second way to fail, and it is given
    // the same code and message so that callers see one kind of error.
    if (application == nullptr)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "Unable to create physic world", function, kApiSourceFile,
                            __LINE__);
    // The application is known to be non-null here, so FindOrMake cannot return null and SetName
    // can be called directly.
    CWorld* world = FindOrMake<CWorld>(application, this);
    world->SetName(name);
    return world;
}

bool CPhysicsAPIInterface::WorldRemove(const std::string& name)
{
    CGraphicsSection graphics(graphicsInterface);
    // An exception becomes the fixed API error, while a false result from the manager is passed on
    // as it is. Callers have to handle both.
    return Translated(Core::E_INVALID_OPERATION, "Unable to remove physic world",
                      "TorvaneApi::CPhysicsAPIInterface::WorldRemove", __LINE__,
                      [&] { return Manager().RemoveWorld(name); });
}

void CPhysicsAPIInterface::WorldsPause(bool pause) { Manager().PauseAll(pause); }

// If the manager answers with null, FindOrMake passes the null on and no error is raised; the
// fixed message appears only when the lookup throws.
IWorld* CPhysicsAPIInterface::WorldGet(const std::string& name)
{
    CScopedLock guard(Manager().GetLock());
    CPhysicsApplication* application =
        Translated(Core::E_INVALID_OPERATION, "Unable to get physic world",
                   "TorvaneApi::CPhysicsAPIInterface::WorldGet", __LINE__, [&] { return Manager().GetInstance(name); });
    return FindOrMake<CWorld>(application, this);
}

bool CPhysicsAPIInterface::HasWorld(const std::string& name)
{
    CScopedLock guard(Manager().GetLock());
    // An empty name asks a different question: whether there is any world at all.
    if (name.empty())
        return Manager().GetSize() > 0;
    // The qualified call goes straight to the base collection's lookup by name, whatever
    // GetInstance the manager itself defines. WorldGet uses the manager's own version, so the two
    // need not agree on every name.
    return Manager().Core::CCollection<std::string, CPhysicsApplication>::GetInstance(name) != nullptr;
}

IObjectConstructor* CPhysicsAPIInterface::ObjectConstructorAdd(Core::CBase* graphicsObject, IWorld* world)
{
    // Measuring reads the mesh's buffers: the render section guards Ogre.
    CGraphicsSection graphics(graphicsInterface);
    // Whatever goes wrong inside, including the invalid_argument thrown below, reaches the caller
    // as this one message; the inner text is lost.
    return Translated(Core::E_INVALID_OPERATION, "Unable to create the object constructor",
                      "TorvaneApi::CPhysicsAPIInterface::ObjectConstructorAdd", __LINE__, [&] {
                          Ogre::SceneManager* scene = Manager().GetSceneManager();
                          // Both are tested before the next step uses them: the object supplies
                          // the name and the scene does the search.
                          if (graphicsObject == nullptr || scene == nullptr)
                              throw std::invalid_argument("no mesh instance or no scene");
                          // The graphics object is matched to its entity by name alone. Ogre
                          // throws when the scene has no entity of that name, and Translated turns
                          // that into the API error.
                          Ogre::Entity* entity = scene->getEntity(graphicsObject->GetName());
                          // Owned by a unique_ptr from the start, so the informer is freed if a
                          // later step fails before the constructor object takes it over.
                          std::unique_ptr<Kinetar::Ode::CEntityInformer> informer(
                              new Kinetar::Ode::CEntityInformer(entity));
                          // The list stores pointers, so when it grows the objects themselves do
                          // not move and pointers handed out earlier stay valid for as long as
                          // this API object lives.
                          constructors.emplace_back(new CObjectConstructor(std::move(informer), world));
                          return constructors.back().get();
                      });
}

// Frees the measuring part but leaves the object in the list, so the caller's pointer does not
// dangle. A null or foreign pointer is ignored without an error, unlike in the material
// operations.
void CPhysicsAPIInterface::ObjectConstructorRemove(IObjectConstructor* constructor)
{
    CObjectConstructor* own = dynamic_cast<CObjectConstructor*>(constructor);
    if (own == nullptr)
        return;
    CGraphicsSection graphics(graphicsInterface);
    Translated(Core::E_INVALID_OPERATION, "Unable to remove the object constructor",
               "TorvaneApi::CPhysicsAPIInterface::ObjectConstructorRemove", __LINE__, [&] { own->DestroyInformer(); });
}

IPhysicsMaterial* CPhysicsAPIInterface::MaterialAddToStock(const std::string& name)
{
    // Covers FindOrMake too: without it, two threads could each see a record with no link and make
    // two API objects for it.
    CScopedLock guard(Manager().GetLock());
    Kinetar::CPhysicalMaterial* record = Manager().GetMaterialManager().NewMaterial(name);
    // Null is taken to mean that the name is in use, and no existing material is returned in its
    // place; MaterialGetFromStock is the call for that.
    if (record == nullptr)
        Core::ThrowApiError(Core::E_ALREADY_EXISTS, "Unable to create a new material with the supplied name",
                            "TorvaneApi::CPhysicsAPIInterface::MaterialAddToStock", kApiSourceFile, __LINE__);
    return FindOrMake<CPhysicsMaterial>(record, this);
}

void CPhysicsAPIInterface::MaterialRemoveFromStock(IPhysicsMaterial* material)
{
    // The record's own stock name: the shown name may have been changed to
    // another material's.
    const Kinetar::CPhysicalMaterial& record =
        RecordOf(material, "TorvaneApi::CPhysicsAPIInterface::MaterialRemoveFromStock", __LINE__);
    // The explicit copy keeps the name alive through the whole call. A reference into the record
    // could dangle once the stock lets the record go. The overload called here takes the lock.
    MaterialRemoveFromStock(std::string(record.GetName()));
}

void CPhysicsAPIInterface::MaterialRemoveFromStock(const std::string& name)
{
    CScopedLock guard(Manager().GetLock());
    Manager().GetMaterialManager().RemoveMaterial(name);
}

// A missing name is an error here, so callers unsure of a name should ask MaterialExistsInStock
// first.
IPhysicsMaterial* CPhysicsAPIInterface::MaterialGetFromStock(const std::string& name)
{
    CScopedLock guard(Manager().GetLock());
    Kinetar::CPhysicalMaterial* record = Manager().GetMaterialManager().GetInstance(name);
    if (record == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Unable to get the material with the supplied name",
                            "TorvaneApi::CPhysicsAPIInterface::MaterialGetFromStock", kApiSourceFile, __LINE__);
    return FindOrMake<CPhysicsMaterial>(record, this);
}

void CPhysicsAPIInterface::MaterialRemoveAllFromStock()
{
    // The default stays: shapes of removed materials move to it, and shapes
    // made later need it.
    CScopedLock guard(Manager().GetLock());
    Kinetar::CPhysicalMaterialStock& stock = Manager().GetMaterialManager();
    // The names are gathered before anything is removed, since removing a record in mid-walk would
    // change the collection under its own walking position. The second loop skips no name, so
    // sparing the default is left to the stock.
    std::vector<std::string> names;
    for (Kinetar::CPhysicalMaterial* record = stock.GetFirstInstance(); record != nullptr;
         record = stock.GetNextInstance())
        names.push_back(record->GetName());
    for (const std::string& name : names)
        stock.RemoveMaterial(name);
}

IPhysicsMaterial* CPhysicsAPIInterface::MaterialNewCopy(const std::string& name, IPhysicsMaterial* source)
{
    static const char* const function = "TorvaneApi::CPhysicsAPIInterface::MaterialNewCopy";
    // Resolved before the name is tried, so a bad source reports an invalid pointer even when the
    // name is taken, and no material is created.
    const Kinetar::CPhysicalMaterial& values = RecordOf(source, function, __LINE__);
    CScopedLock guard(Manager().GetLock());
    Kinetar::CPhysicalMaterial* record = Manager().GetMaterialManager().NewCopy(name, values);
    if (record == nullptr)
        Core::ThrowApiError(Core::E_ALREADY_EXISTS, "Unable to create a new material with the supplied name", function,
                            kApiSourceFile, __LINE__);
    return FindOrMake<CPhysicsMaterial>(record, this);
}

void CPhysicsAPIInterface::MaterialCopy(IPhysicsMaterial* destination, IPhysicsMaterial* source)
{
    static const char* const function = "TorvaneApi::CPhysicsAPIInterface::MaterialCopy";
    // Both records are resolved before any value is copied, so an invalid source leaves the
    // destination unchanged. If both are invalid, the destination is the one reported.
    Kinetar::CPhysicalMaterial& target = RecordOf(destination, function, __LINE__);
    const Kinetar::CPhysicalMaterial& values = RecordOf(source, function, __LINE__);
    CScopedLock guard(Manager().GetLock());
    target.CopyValues(values);
}

bool CPhysicsAPIInterface::MaterialExistsInStock(const std::string& name)
{
    CScopedLock guard(Manager().GetLock());
    return Manager().GetMaterialManager().GetInstance(name) != nullptr;
}

std::vector<IPhysicsMaterial*> CPhysicsAPIInterface::MaterialGetAll()
{
    CScopedLock guard(Manager().GetLock());
    Kinetar::CPhysicalMaterialStock& stock = Manager().GetMaterialManager();
    std::vector<IPhysicsMaterial*> materials;
    // API objects are made between steps of the walk, so nothing that FindOrMake runs may start
    // another walk of the stock. Records without an API object get one here.
    for (Kinetar::CPhysicalMaterial* record = stock.GetFirstInstance(); record != nullptr;
         record = stock.GetNextInstance())
        materials.push_back(FindOrMake<CPhysicsMaterial>(record, this));
    return materials;
}

std::vector<IWorld*> CPhysicsAPIInterface::WorldGetAll()
{
    CScopedLock guard(Manager().GetLock());
    std::vector<IWorld*> worlds;
    // Iterates over the copied list, so making a CWorld in the loop cannot disturb the manager's
    // walking position.
    for (CPhysicsApplication* application : Worlds(Manager()))
        worlds.push_back(FindOrMake<CWorld>(application, this));
    return worlds;
}

IStaticShape* CPhysicsAPIInterface::PickStaticShape(Core::CBase* camera, float x, float y, float width, float height,
                                                    float length)
{
    CGraphicsSection graphics(graphicsInterface);
    // The ray is built while the render section is held and before the manager's lock is taken, as
    // it depends on the camera. The function name passed along identifies this operation in any
    // error.
    const Kinetar::Api::SPickRay ray = Kinetar::Api::CameraRay({camera, x, y, width, height, length},
                                                               "TorvaneApi::CPhysicsAPIInterface::PickStaticShape");
    CScopedLock guard(Manager().GetLock());
    // Hits from all worlds are pooled before the nearest is chosen, so the answer is not tied to
    // one world.
    return Kinetar::Api::NearestShape(Kinetar::Api::CollectHits(Worlds(Manager()), ray));
}

std::vector<std::pair<int, IStaticShape*>> CPhysicsAPIInterface::PickStaticShapes(Core::CBase* camera, float x,
                                                                                  float y, float width, float height,
                                                                                  float length)
{
    CGraphicsSection graphics(graphicsInterface);
    const Kinetar::Api::SPickRay ray = Kinetar::Api::CameraRay({camera, x, y, width, height, length},
                                                               "TorvaneApi::CPhysicsAPIInterface::PickStaticShapes");
    CScopedLock guard(Manager().GetLock());
    // Collects hits exactly as PickStaticShape does, but keeps them as a list of shapes paired
    // with integers instead of reducing them to one.
    return Kinetar::Api::RankedShapes(Kinetar::Api::CollectHits(Worlds(Manager()), ray));
}

void CPhysicsAPIInterface::StepWorlds(uint32_t milliseconds)
{
    // The manager works in seconds: 16 milliseconds become 0.016. No render section is entered
    // here, unlike in SynchroniseWorlds, so stepping does not hold up drawing.
    Manager().Step(static_cast<float>(milliseconds) * 0.001f);
}

void CPhysicsAPIInterface::SynchroniseWorlds()
{
    // Synchronising moves scene nodes: the render section comes first.
    CGraphicsSection graphics(graphicsInterface);
    Manager().Synchronise();
}

// Tries base itself, then one successor after another, each derived from the candidate before it.
// If base and its next two successors are taken, the lookup runs four times and the fourth name is
// returned. The name is not reserved: it is free just at the time of the lookup, so callers that
// share a world must hold their own lock until they have used it.
template <class Lookup>
std::string CPhysicsAPIInterface::FreeName(IWorld* world, const std::string& base, Lookup lookup)
{
    // With no world there is nothing to clash with, so base comes back unchanged.
    if (world == nullptr)
        return base;
    std::string name = base;
    for (;;)
    {
        // Any failure of the lookup (absent, or a kind the world refuses)
        // means nothing holds the name.
        try
        {
            if (lookup(*world, name) == nullptr)
                return name;
        }
        catch (...)
        {
            return name;
        }
        name = Core::IncrementNameNumber(name);
    }
}

std::string CPhysicsAPIInterface::GetFreeDynamicShapeName(IWorld* world, const std::string& base)
{
    // Looks among dynamic shapes alone; the result says nothing about whether the name is in use
    // for another kind of object. The other GetFree functions differ only in the lookup they hand
    // to FreeName.
    return FreeName(world, base, [](IWorld& w, const std::string& name) { return w.GetDynamicShape(name); });
}

std::string CPhysicsAPIInterface::GetFreeStaticShapeName(IWorld* world, const std::string& base)
{
    return FreeName(world, base, [](IWorld& w, const std::string& name) { return w.GetStaticShape(name); });
}

std::string CPhysicsAPIInterface::GetFreeCollisionGroupName(IWorld* world, const std::string& base)
{
    return FreeName(world, base, [](IWorld& w, const std::string& name) { return w.GetCollisionGroup(name); });
}

std::string CPhysicsAPIInterface::GetFreeForceName(IWorld* world, const std::string& base)
{
    return FreeName(world, base, [](IWorld& w, const std::string& name) { return w.GetForce(name); });
}

std::string CPhysicsAPIInterface::GetFreeTriggerName(IWorld* world, const std::string& base)
{
    return FreeName(world, base, [](IWorld& w, const std::string& name) { return w.GetTrigger(name); });
}

std::string CPhysicsAPIInterface::GetFreeRayName(IWorld* world, const std::string& base)
{
    return FreeName(world, base, [](IWorld& w, const std::string& name) { return w.GetRay(name); });
}

std::string CPhysicsAPIInterface::GetFreeJointName(IWorld* world, const std::string& base)
{
    // The second argument of GetJoint is fixed here, so that the lookup fits the world-and-name
    // form FreeName calls.
    return FreeName(world, base, [](IWorld& w, const std::string& name) { return w.GetJoint(name, false); });
}

}
