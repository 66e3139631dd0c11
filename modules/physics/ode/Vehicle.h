#ifndef KINETAR_ODE_VEHICLE_H
#define KINETAR_ODE_VEHICLE_H

// A wheeled vehicle over ODE: a chassis body, wheels hung on it by
// suspensions, and an engine. The vehicle's frame is the chassis': forward
// +Z, up +Y, the axles along X. Before every step the vehicle hands the
// driver's inputs to its wheels' motors (Update); a contact of a wheel's
// geometry takes the tyre's surface (HandleTyreCollision).
//
// A vehicle made on a dynamic shape uses that shape's body (the world keeps
// it); a vehicle made from a mesh owns its body, entity and scene node and
// carries a given geometry of the world on its body.

#include "physics/ode/VehicleEngine.h"
#include "physics/ode/VehicleWheel.h"

#include "physics/ode/ApiLink.h"

#include <OGRE/OgreQuaternion.h>
#include <OGRE/OgreVector.h>

#include <ode/ode.h>

#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class Entity;
class SceneNode;
}

namespace Kinetar
{
namespace Ode
{

class CBody;
class CContact;
class CGeometry;
class CWorld;

class CVehicle
{
public:
    /// A vehicle whose chassis is `body` (not owned); its geometry is the body's first.
    CVehicle(const std::string& theName, CBody& body);
    /// A vehicle with a chassis of its own of `mass`, shown by an entity of
    /// `meshName` (when the world has a scene), carrying `geometry` (not
    /// owned; null: none) at `offset`; wheels made from meshes go into `space`.
    CVehicle(const std::string& theName, const std::string& meshName, float mass, CWorld& world, dSpaceID theSpace,
             const Ogre::Vector3& offset, CGeometry* geometry);
    /// Destroys the wheels, then what the vehicle made; a carried geometry is set free.
    ~CVehicle();
    CVehicle(const CVehicle&) = delete;
    CVehicle& operator=(const CVehicle&) = delete;

    /// The vehicle's name.
    const std::string& GetName() const { return name; }
    /// The chassis body.
    CBody* GetBody() const { return body; }
    /// The chassis geometry (null: none).
    CGeometry* GetGeometry() const { return geometry; }
    /// The scene node showing the chassis (null: none).
    Ogre::SceneNode* GetSceneNode() const;
    /// The entity showing the chassis (null: none).
    Ogre::Entity* GetEntity() const;

    /// Adds a wheel made of a body of the world (and its scene node and first geometry).
    CVehicleWheel* AddWheel(const std::string& wheelName, CBody& wheelBody);
    /// Adds a wheel of its own: a ball of `mass` as big as the mesh, at `position`.
    CVehicleWheel* AddWheel(const std::string& meshName, const Ogre::Vector3& position, float mass);
    /// The number of wheels.
    std::size_t GetWheelCount() const { return wheels.size(); }
    /// The wheel at an index, in the order added; null past the last.
    CVehicleWheel* GetWheel(std::size_t index) const;
    /// The wheel whose geometry is `wheelGeometry`; null when none.
    CVehicleWheel* FindWheel(const CGeometry* wheelGeometry) const;
    /// The engine.
    CVehicleEngine& GetEngine() { return engine; }

    /// The chassis position.
    Ogre::Vector3 GetPosition() const;
    /// The chassis orientation.
    Ogre::Quaternion GetOrientation() const;
    /// Moves the chassis; the wheels move with it.
    void SetPosition(const Ogre::Vector3& position);
    /// Every wheel's suspension.
    void SetSuspension(float spring, float damping, float step);
    /// Keys: steering left (+1) and right (-1), full throttle, full brake.
    void SetInputs(bool left, bool right, bool throttle, bool brake);
    /// Steering, and throttle (positive) or brake (negative).
    void SetInputs(float steering, float throttleBrake);
    /// Steering, throttle and brake.
    void SetInputs(float steering, float throttle, float brake);
    /// Steering (-1..1) for every wheel.
    void SetSteering(float steering);
    /// The chassis speed along its forward axis.
    float GetVelocity() const;
    /// Reads a vehicle description: no description format exists, so it does nothing.
    void Load(const std::string& fileName, const std::string& group) const;

    /// Drives the engine from the driven wheels and sets the wheels' motors for the next step.
    void Update(float seconds);
    /// When a geometry of the contact is one of this vehicle's wheels, gives
    /// the contact that tyre's surface and answers true.
    bool HandleTyreCollision(CContact& contact) const;

    /// The API object wrapping the vehicle (null: none); owned: released with it.
    void SetApiLink(Core::IBaseApiInterface* link) { apiLink.Set(link); }
    /// The API object wrapping the vehicle.
    Core::IBaseApiInterface* GetApiLink() const { return apiLink.Get(); }

private:
    /// The entity and node name of a part of this vehicle.
    std::string PartName(const std::string& part) const;
    /// Where a wheel made here collides.
    dSpaceID WheelSpace() const;

    // Destroyed in reverse: the wheels before the chassis they hang on.
    CApiLink apiLink;
    std::string name;
    std::unique_ptr<CBody> ownBody;
    CBody* body;
    CGeometry* geometry;
    Ogre::SceneNode* ownNode = nullptr;
    Ogre::Entity* ownEntity = nullptr;
    dSpaceID space = nullptr;
    CVehicleEngine engine;
    std::vector<std::unique_ptr<CVehicleWheel>> wheels;
};

}
}

#endif
