/*
 * Builds physics shapes fitted to a measured mesh and registers them in a target world. The public
 * creating methods differ in the failure text and the maker they pass; CreateStatic and
 * CreateDynamic turn these into a build step, and Create runs it with the render section entered
 * and the target world's lock held. All of them read one shared informer, which DestroyInformer
 * can drop while the object lives on: measuring then gives zeros, creating fails and Assign does
 * nothing.
 */
#include "physics/api/ObjectConstructor.h"

#include "physics/api/ApiTables.h"
#include "physics/api/ApiValues.h"
#include "physics/api/Body.h"
#include "physics/api/CollisionGroup.h"
#include "physics/api/Geometry.h"
#include "physics/api/PhysicsAPIInterface.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/World.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsApplicationManager.h"

#include "physics/ode/EntityInformer.h"
#include "physics/ode/Space.h"

#include <Core/ApiError.h>
#include <Core/NameNumber.h>
#include <Core/PropertyTable.h>
#include <Core/os/CriticalSection.h>
#include <TorvaneApi/GraphicsMeshes.h>

#include <OGRE/OgreSceneManager.h>

#include <stdexcept>
#include <string>

namespace TorvaneApi
{

namespace
{

// Shapes built here have no name of their own; the world registers them
// under the first free one of these.
const char* const kStaticBase = "Constructed_static_shape";
// Static and dynamic shapes count up separately because their bases differ, yet FreeName tests
// each candidate against bodies and geometries alike.
const char* const kDynamicBase = "Constructed_dynamic_shape";

const char* const kBoxMessage = "Unable to create physical box geometry from object constructor";

/// The engine world of a world API object of ours.
Kinetar::CPhysicsApplication& ApplicationOf(IWorld& target)
{
    // The cast gives null for another implementation of IWorld. The tests run left to right, so
    // each pointer is known to be set before the next one is reached through it.
    CWorld* ours = dynamic_cast<CWorld*>(&target);
    if (ours == nullptr || ours->GetApplication() == nullptr || ours->GetApplication()->GetWorld() == nullptr)
        throw std::invalid_argument("not a world of this module");
    return *ours->GetApplication();
}

/// The group's space; without a group the target world's root group's.
dSpaceID ConstructionSpace(IWorld& target, ICollisionGroup* group)
{
    // Only a null group falls back to the root group. If that lookup returns null as well, the
    // cast below keeps it null and the same invalid_argument is thrown.
    if (group == nullptr)
        group = target.GetCollisionGroup("RootSpace");
    const CSpace* ours = dynamic_cast<const CSpace*>(group);
    if (ours == nullptr || ours->GetSpace() == nullptr)
        throw std::invalid_argument("not a collision group of this module");
    return ours->GetSpace()->GetId();
}

/// The first of base, base1, base2... that names neither a body nor a
/// geometry of the world. Callers hold the world's lock.
std::string FreeName(const Kinetar::CPhysicsApplication& application, const std::string& base)
{
    // The bare base is tried first. With "Constructed_static_shape" and
    // "Constructed_static_shape1" both in use, the loop steps twice and returns
    // "Constructed_static_shape2". The name is free only while the lock is held, so register the
    // shape before letting go of it.
    std::string name = base;
    while (application.FindBody(name) != nullptr || application.FindGeometry(name) != nullptr)
        name = Core::IncrementNameNumber(name);
    return name;
}

/// Null world argument: E_INVALID_POINTER, before anything else is tried.
void RequireWorld(const IWorld* target, const char* function)
{
    if (target == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid world", function, kApiSourceFile, __LINE__);
}

// The qualified call reaches the overload declared directly in TorvaneApi, which takes a CWorld,
// instead of calling this helper again. A null or foreign world arrives there as null.
IGraphicsInterface* GraphicsOf(IWorld* world) { return TorvaneApi::GraphicsOf(dynamic_cast<const CWorld*>(world)); }

}

CObjectConstructor::CObjectConstructor(std::unique_ptr<Kinetar::Ode::CEntityInformer> theInformer, IWorld* theWorld)
    : informer(std::move(theInformer)), world(theWorld)
{
}

// Defined here because the header only forward-declares CEntityInformer, and unique_ptr needs the
// complete type to delete it.
CObjectConstructor::~CObjectConstructor() = default;

const Core::CPropertyTable& CObjectConstructor::ClassProperties()
{
    // Built on the first call and kept until the program ends, so the address
    // GetClassPropertyTable hands out stays valid.
    static const Core::CPropertyTable table =
        Builder<CObjectConstructor>("TorvaneApi::CObjectConstructor", Kinetar::Api::kApiSourceFile).Build();
    return table;
}

// A second call finds the pointer empty and does nothing.
void CObjectConstructor::DestroyInformer() { informer.reset(); }

float CObjectConstructor::GetRadius() { return informer ? static_cast<float>(informer->GetRadius()) : 0.0f; }

TorvaneMath::CVector3 CObjectConstructor::GetSize()
{
    return informer ? Kinetar::Api::ToApi(informer->GetSize()) : TorvaneMath::CVector3(0.0f, 0.0f, 0.0f);
}

// ---- creating shapes ------------------------------------------------------------
// The informer reads the entity's scene node: the render section comes
// first, then the target world's lock, under which the shape is built and
// registered in one go.

template <class Shape, class Build>
Shape* CObjectConstructor::Create(const SCreation& creation, IWorld* target, ICollisionGroup* group, Build build)
{
    // Stays outside Translated so that a null target is reported as E_INVALID_POINTER; inside, it
    // would become this operation's E_INVALID_OPERATION.
    RequireWorld(target, creation.function);
    // Declared before the world lock, so it is left after that lock is released. Code taking both
    // must keep this order, or two threads could each wait for what the other holds.
    Kinetar::Api::CGraphicsSection section(GraphicsOf(world));
    // The checks inside the lambda throw plain standard exceptions, which surface under the
    // creation's message and function name. The line number is the same for every operation, so
    // the function name is what tells them apart.
    return Kinetar::Api::Translated(Core::E_INVALID_OPERATION, creation.message, creation.function, __LINE__, [&] {
        Kinetar::CPhysicsApplication& application = ApplicationOf(*target);
        const dSpaceID space = ConstructionSpace(*target, group);
        if (!informer)
            throw std::logic_error("the object constructor was removed");
        // Held until the lambda returns, which covers building, choosing the name, registering and
        // finding the API object.
        Core::Os::CScopedLock guard(application.GetLock());
        return static_cast<Shape*>(build(application, space));
    });
}

IStaticShape* CObjectConstructor::CreateStatic(const SCreation& creation, IWorld* target, ICollisionGroup* group,
                                               const StaticMaker& make)
{
    // Capturing by reference is fine here, since Create runs the lambda before it returns.
    return Create<IStaticShape>(creation, target, group, [&](Kinetar::CPhysicsApplication& application,
                                                              dSpaceID space) {
        // Create has already checked the informer, so it can be dereferenced.
        std::unique_ptr<Kinetar::Ode::CGeometry> built = make(*informer, space);
        // An empty result throws before AddGeometry, so no name is used up and nothing is
        // registered.
        if (!built)
            throw std::runtime_error("nothing to build from");
        // Ownership moves to the application; the raw pointer returned is only used to get the API
        // object.
        Kinetar::Ode::CGeometry* geometry =
            application.AddGeometry(FreeName(application, kStaticBase), std::move(built));
        return Kinetar::Api::FindOrMake<CGeometry>(geometry, dynamic_cast<CWorld*>(world));
    });
}

IDynamicShape* CObjectConstructor::CreateDynamic(const SCreation& creation, float mass, bool sphere, IWorld* target,
                                                 ICollisionGroup* group)
{
    return Create<IDynamicShape>(creation, target, group, [&](Kinetar::CPhysicsApplication& application,
                                                               dSpaceID space) {
        // A dynamic shape is a body plus its geometry: the body is made in the target's ODE world,
        // the geometry in the chosen space.
        Kinetar::Ode::CEntityInformer::SDynamicShape built =
            sphere ? informer->CreateSingleDynamicSphere(mass, application.GetWorld(), space)
                   : informer->CreateSingleDynamicBox(mass, application.GetWorld(), space);
        // Both halves are handed over in one call, so the body is not registered without its
        // geometry.
        Kinetar::Ode::CBody* body = application.AddBody(FreeName(application, kDynamicBase), std::move(built.body),
                                                        std::move(built.geometry));
        return Kinetar::Api::FindOrMake<CBody>(body, dynamic_cast<CWorld*>(world));
    });
}

IDynamicShape* CObjectConstructor::CreateDynamicSphere(float mass, IWorld* target, ICollisionGroup* group)
{
    // The flag picks the informer's routine: true builds the sphere, false the box.
    return CreateDynamic({"TorvaneApi::CObjectConstructor::CreateDynamicSphere",
                          "Unable to create physical sphere body from object constructor"},
                         mass, true, target, group);
}

IDynamicShape* CObjectConstructor::CreateDynamicBox(float mass, IWorld* target, ICollisionGroup* group)
{
    return CreateDynamic({"TorvaneApi::CObjectConstructor::CreateDynamicBox",
                          "Unable to create physical box body from object constructor"},
                         mass, false, target, group);
}

IStaticShape* CObjectConstructor::CreateStaticTriangleMesh(IWorld* target, ICollisionGroup* group)
{
    return CreateStatic({"TorvaneApi::CObjectConstructor::CreateStaticTriangleMesh",
                         "Unable to create physical trimesh geometry from object constructor"},
                        target, group, [](const Kinetar::Ode::CEntityInformer& measured, dSpaceID space) {
                            return std::unique_ptr<Kinetar::Ode::CGeometry>(measured.CreateStaticTriangleMesh(space));
                        });
}

IStaticShape* CObjectConstructor::CreateStaticBox(IWorld* target, ICollisionGroup* group)
{
    return CreateStatic({"TorvaneApi::CObjectConstructor::CreateStaticBox", kBoxMessage}, target, group,
                        [](const Kinetar::Ode::CEntityInformer& measured, dSpaceID space) {
                            return std::unique_ptr<Kinetar::Ode::CGeometry>(measured.CreateStaticBox(space));
                        });
}

IStaticShape* CObjectConstructor::CreateOrientedCapsule(unsigned char bone, IWorld* target, ICollisionGroup* group)
{
    // StaticMaker has no bone parameter, so the lambda carries the bone by value and passes it on
    // unchanged.
    return CreateStatic({"TorvaneApi::CObjectConstructor::CreateOrientedCapsule", kBoxMessage}, target, group,
                        [bone](const Kinetar::Ode::CEntityInformer& measured, dSpaceID space) {
                            return std::unique_ptr<Kinetar::Ode::CGeometry>(
                                measured.CreateOrientedCapsule(bone, space));
                        });
}

IStaticShape* CObjectConstructor::CreateOrientedBox(unsigned char bone, IWorld* target, ICollisionGroup* group)
{
    return CreateStatic({"TorvaneApi::CObjectConstructor::CreateOrientedBox", kBoxMessage}, target, group,
                        [bone](const Kinetar::Ode::CEntityInformer& measured, dSpaceID space) {
                            return std::unique_ptr<Kinetar::Ode::CGeometry>(measured.CreateOrientedBox(bone, space));
                        });
}

IStaticShape* CObjectConstructor::CreateAlignedBox(unsigned char bone, IWorld* target, ICollisionGroup* group)
{
    return CreateStatic({"TorvaneApi::CObjectConstructor::CreateAlignedBox", kBoxMessage}, target, group,
                        [bone](const Kinetar::Ode::CEntityInformer& measured, dSpaceID space) {
                            return std::unique_ptr<Kinetar::Ode::CGeometry>(measured.CreateAlignedBox(bone, space));
                        });
}

// ---- more entities ------------------------------------------------------------------

void CObjectConstructor::Assign(IMeshInstance* instance)
{
    // Tested before the informer, so a null instance is an error even on an emptied constructor.
    if (instance == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid mesh instance", "TorvaneApi::CObjectConstructor::Assign",
                            kApiSourceFile, __LINE__);
    // Unlike the creating methods, which fail without an informer, this returns quietly.
    if (!informer)
        return;
    Kinetar::Api::CGraphicsSection section(GraphicsOf(world));
    Ogre::SceneManager* scene = Kinetar::CPhysicsApplicationManager::GetSingleton().GetSceneManager();
    if (scene == nullptr)
        throw std::logic_error("no scene to find the mesh instance in");
    // The instance is matched to its entity by name alone, and OGRE's getEntity throws when the
    // scene has no entity of that name. The identity matrix adds no transform of its own.
    informer->AddEntity(scene->getEntity(instance->GetName()), Ogre::Matrix4::IDENTITY);
}

}
