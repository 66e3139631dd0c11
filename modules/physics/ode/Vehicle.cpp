/*
 * Assembles a chassis, wheels and an engine and passes control between them. The chassis is either
 * borrowed or built here, and whether ownBody is set tells the two apart. SetInputs sends steering
 * straight to the wheels but leaves throttle and brake in the engine until Update, which reads the
 * wheel speeds, updates the engine and hands the results back to the wheels. Tyre contacts find
 * their wheel by comparing geometry pointers.
 */
#include "physics/ode/Vehicle.h"

#include "physics/ode/Body.h"
#include "physics/ode/Contact.h"
#include "physics/ode/EntityInformer.h"
#include "physics/ode/Geometry.h"
#include "physics/ode/Space.h"
#include "physics/ode/SphereGeometry.h"
#include "physics/ode/VehicleWheel.h"
#include "physics/ode/World.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>

#include <algorithm>

namespace Kinetar
{
namespace Ode
{

namespace
{

/// The mesh of a name, loaded through the resource groups.
Ogre::MeshPtr LoadMesh(const std::string& meshName)
{
    return Ogre::MeshManager::getSingleton().load(meshName,
                                                  Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
}

/// The first geometry of ours on a body; null when none.
CGeometry* FirstGeometry(const CBody& body)
{
    for (dGeomID id = dBodyGetFirstGeom(body.GetId()); id != nullptr; id = dBodyGetNextGeom(id))
        if (CGeometry* geometry = CGeometry::FromId(id))
            return geometry;
    return nullptr;
}

/// An entity of a mesh on a new child node of the scene's root, shown by `body`.
Ogre::Entity* ShowBody(Ogre::SceneManager& scene, const std::string& partName, const Ogre::MeshPtr& mesh, CBody& body,
                       Ogre::SceneNode*& node)
{
    Ogre::Entity* entity = scene.createEntity(partName, mesh);
    node = scene.getRootSceneNode()->createChildSceneNode(partName);
    node->attachObject(entity);
    body.SetSceneNode(node);
    return entity;
}

void DestroyShown(Ogre::Entity* entity, Ogre::SceneNode* node)
{
    if (entity != nullptr)
        entity->_getManager()->destroyEntity(entity);
    if (node != nullptr)
        node->getCreator()->destroySceneNode(node);
}

}

// `space` is read from the geometry member, which is declared earlier and so already set. ownBody
// stays empty, so the destructor does not destroy this chassis.
CVehicle::CVehicle(const std::string& theName, CBody& chassis)
    : name(theName), body(&chassis), geometry(FirstGeometry(chassis)),
      space(geometry != nullptr ? geometry->GetSpace() : nullptr)
{
}

CVehicle::CVehicle(const std::string& theName, const std::string& meshName, float mass, CWorld& world,
                   dSpaceID theSpace, const Ogre::Vector3& offset, CGeometry* carried)
    : name(theName),
      ownBody(std::make_unique<CBody>(&world, theName)),
      body(ownBody.get()),
      geometry(carried),
      space(theSpace)
{
    const Ogre::MeshPtr mesh = LoadMesh(meshName);
    const Ogre::Vector3 size = CEntityInformer(*mesh).GetSize();
    dMass chassisMass;
    dMassSetBoxTotal(&chassisMass, mass, size.x, size.y, size.z);
    body->SetMass(chassisMass);
    if (Ogre::SceneManager* scene = world.GetSceneManager())
        ownEntity = ShowBody(*scene, PartName("Chassis"), mesh, *body, ownNode);
    if (geometry != nullptr)
    {
        // The chassis starts where the shape it carries stood.
        body->SetPosition(geometry->GetPosition() - offset);
        body->SetOrientation(geometry->GetOrientation());
        // Attaching makes the geometry follow the body's pose, so its own pose has to be read
        // before this line. ODE accepts an offset only once a geometry has a body.
        geometry->SetBody(body);
        geometry->SetOffsetPosition(offset);
    }
}

CVehicle::~CVehicle()
{
    wheels.clear();
    // The carried geometry is released only while it still sits on this body; if it has since been
    // given another, that attachment is kept.
    if (ownBody && geometry != nullptr && geometry->GetBody() == ownBody.get())
        geometry->SetBody(nullptr);
    // The body lets go of its node before either is destroyed. The entity and node go last,
    // through their scene manager, which must still exist then.
    if (ownBody)
        ownBody->SetSceneNode(nullptr);
    ownBody.reset();
    DestroyShown(ownEntity, ownNode);
}

Ogre::SceneNode* CVehicle::GetSceneNode() const { return body->GetSceneNode(); }

Ogre::Entity* CVehicle::GetEntity() const { return ownEntity != nullptr ? ownEntity : FirstEntity(GetSceneNode()); }

CVehicleWheel* CVehicle::AddWheel(const std::string& wheelName, CBody& wheelBody)
{
    CVehicleWheel::SParts parts;
    parts.body = &wheelBody;
    parts.geometry = FirstGeometry(wheelBody);
    wheels.push_back(std::make_unique<CVehicleWheel>(wheelName, *body, std::move(parts)));
    return wheels.back().get();
}

CVehicleWheel* CVehicle::AddWheel(const std::string& meshName, const Ogre::Vector3& position, float mass)
{
    const Ogre::MeshPtr mesh = LoadMesh(meshName);
    // Half the mesh's height is the radius: a mesh 0.8 high gives a ball of radius 0.4.
    const float radius = CEntityInformer(*mesh).GetSize().y / 2;
    // Numbered by the count before adding, so the first wheel of a vehicle named car can be
    // Vehicle/car/Wheel0. Ogre refuses duplicate entity names, so vehicles with shown parts in one
    // scene need different names.
    const std::string partName = PartName("Wheel" + std::to_string(wheels.size()));
    CVehicleWheel::SParts parts;
    parts.ownBody = std::make_unique<CBody>(body->GetWorld(), partName);
    parts.body = parts.ownBody.get();
    dMass wheelMass;
    dMassSetSphereTotal(&wheelMass, mass, radius);
    parts.body->SetMass(wheelMass);
    // The position is used as given, without adding the chassis position; only the orientation is
    // copied from the chassis.
    parts.body->SetPosition(position);
    parts.body->SetOrientation(body->GetOrientation());
    parts.ownGeometry = std::make_unique<CSphereGeometry>(radius, WheelSpace());
    parts.geometry = parts.ownGeometry.get();
    parts.geometry->SetBody(parts.body);
    if (Ogre::SceneManager* scene = body->GetWorld()->GetSceneManager())
        parts.ownEntity = ShowBody(*scene, partName, mesh, *parts.body, parts.ownNode);
    wheels.push_back(std::make_unique<CVehicleWheel>(meshName, *body, std::move(parts)));
    return wheels.back().get();
}

CVehicleWheel* CVehicle::GetWheel(std::size_t index) const
{
    return index < wheels.size() ? wheels[index].get() : nullptr;
}

CVehicleWheel* CVehicle::FindWheel(const CGeometry* wheelGeometry) const
{
    // Without this test a null argument could match a wheel whose body has no geometry.
    if (wheelGeometry == nullptr)
        return nullptr;
    const auto found = std::find_if(wheels.begin(), wheels.end(), [wheelGeometry](const auto& wheel) {
        return wheel->GetGeometry() == wheelGeometry;
    });
    return found != wheels.end() ? found->get() : nullptr;
}

Ogre::Vector3 CVehicle::GetPosition() const { return body->GetPosition(); }

Ogre::Quaternion CVehicle::GetOrientation() const { return body->GetOrientation(); }

void CVehicle::SetPosition(const Ogre::Vector3& position)
{
    // Taken before the chassis moves, or it would be zero. Moving from (0, 1, 0) to (5, 1, 0)
    // shifts a wheel at (1, 0.5, 2) to (6, 0.5, 2).
    const Ogre::Vector3 shift = position - body->GetPosition();
    body->SetPosition(position);
    for (const auto& wheel : wheels)
        wheel->SetPosition(wheel->GetPosition() + shift);
}

void CVehicle::SetSuspension(float spring, float damping, float step)
{
    for (const auto& wheel : wheels)
        wheel->SetSuspension(spring, damping, step);
}

void CVehicle::SetInputs(bool left, bool right, bool throttle, bool brake)
{
    SetSteering((left ? 1.0f : 0.0f) - (right ? 1.0f : 0.0f));
    engine.SetInputs(throttle, brake);
}

void CVehicle::SetInputs(float steering, float throttleBrake)
{
    SetSteering(steering);
    engine.SetInputs(throttleBrake);
}

void CVehicle::SetInputs(float steering, float throttle, float brake)
{
    SetSteering(steering);
    engine.SetInputs(throttle, brake);
}

void CVehicle::SetSteering(float steering)
{
    for (const auto& wheel : wheels)
        wheel->SetSteer(steering);
}

float CVehicle::GetVelocity() const
{
    return body->GetLinearVelocity().dotProduct(body->GetVectorToWorld(Ogre::Vector3::UNIT_Z));
}

void CVehicle::Load(const std::string&, const std::string&) const {}

void CVehicle::Update(float)
{
    float rpm = 0;
    int driven = 0;
    // Only wheels with a joint and a positive power factor enter the mean: two at 300 and 320 rpm
    // give 310. With none, the engine gets 0 instead of a division by zero.
    for (const auto& wheel : wheels)
        if (wheel->GetJoint() != nullptr && wheel->GetPowerFactor() > 0)
        {
            rpm += wheel->GetRPM();
            ++driven;
        }
    engine.Update(driven > 0 ? rpm / static_cast<float>(driven) : 0.0f);
    // Has to come after the engine's update, since an automatic shift there changes the torque and
    // target speed. Every wheel gets the same three values, driven or not.
    for (const auto& wheel : wheels)
        wheel->Update(engine.GetWheelTorque(), engine.GetDesiredRPM(), engine.GetBrakeForce());
    // ODE can put resting bodies to sleep; waking the chassis on each update keeps it simulated.
    body->Wake();
}

bool CVehicle::HandleTyreCollision(CContact& contact) const
{
    // If both geometries are wheels of this vehicle, the first one's tyre is used. A contact
    // without a wheel is left unchanged.
    const CVehicleWheel* wheel = FindWheel(contact.GetFirstGeometry());
    if (wheel == nullptr)
        wheel = FindWheel(contact.GetSecondGeometry());
    if (wheel == nullptr)
        return false;
    wheel->SetTyreContact(contact);
    return true;
}

std::string CVehicle::PartName(const std::string& part) const { return "Vehicle/" + name + "/" + part; }

dSpaceID CVehicle::WheelSpace() const
{
    // The space fixed at construction wins, then the chassis geometry's current space, then the
    // world's default for a vehicle that has neither.
    if (space != nullptr)
        return space;
    if (geometry != nullptr && geometry->GetSpace() != nullptr)
        return geometry->GetSpace();
    return body->GetWorld()->GetDefaultSpace()->GetId();
}

}
}
