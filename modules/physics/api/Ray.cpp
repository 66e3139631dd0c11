/*
 * Implements the script-facing ray as a thin layer over an engine ray: values are read from and
 * written to the engine object, while the name, the camera name and the hit callback are held
 * here. Outside callers come in either through the typed methods or through the property table,
 * whose rows convert text and, for the most part, call those same methods. A cast resolves API
 * shapes to engine geometries, takes the world's lock and hands over to the engine ray. Hits
 * travel back through a forwarder, which turns engine arguments into API ones for the user's
 * callback. Following a camera takes two steps: one call checks and stores the camera's name, and
 * a separate call moves the ray to it.
 */
#include "physics/api/Ray.h"

#include "physics/api/DebugOutlines.h"

#include "physics/api/ApiTables.h"
#include "physics/api/ApiValues.h"
#include "physics/api/Contact.h"
#include "physics/api/Geometry.h"
#include "physics/api/PhysicsAPIInterface.h"
#include "physics/api/PhysicsApiCommon.h"
#include "physics/api/World.h"

#include "physics/world/PhysicsApplication.h"
#include "physics/world/PhysicsApplicationManager.h"
#include "physics/world/PhysicsEnumerations.h"
#include "physics/ode/RayGeometry.h"

#include <Core/ApiError.h>
#include <Core/os/CriticalSection.h>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreSceneManager.h>

#include <map>

namespace TorvaneApi
{

namespace
{

/// The geometry a static shape wraps; E_INVALID_POINTER for a null shape.
Kinetar::Ode::CGeometry& GeometryOf(IStaticShape* shape, const char* function, int line)
{
    // The cast also gives null for a non-null shape that is not this module's CGeometry, so
    // another implementation of IStaticShape raises the same error as a null pointer. The caller
    // passes its own __LINE__, so the error points at the call and not at this helper.
    auto* wrapper = dynamic_cast<CGeometry*>(shape);
    if (wrapper == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "Invalid static shape", function, kApiSourceFile, line);
    return *wrapper->GetGeometry();
}

}

/// The rows of the class table, built once.
class CRay::CRows
{
public:
    // Rows are added on top of the CBase table passed to the builder. Each Linked row pairs a
    // getter that returns text with a setter that parses it; Name has a null setter, so it offers
    // no way to write. Being nested in CRay, this class may reach private members such as ray and
    // cameraName.
    static Core::CPropertyTable Build()
    {
        Builder<CRay> b("TorvaneApi::CRay", Kinetar::Api::kApiSourceFile, &Core::CBase::ClassProperties());
        b.Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the ray",
                 [](CRay& r) { return r.GetName(); }, nullptr);
        Vector(b, "Position", "ray position", [](CRay& r) { return r.GetPosition(); },
               [](CRay& r, const TorvaneMath::CVector3& v) { r.SetPosition(v); });
        // Each axis is written on its own, and SetDirection ignores a zero vector, so order
        // matters. Going from (0, 0, -1) to (1, 0, 0), writing Z = 0 first gives (0, 0, 0), which
        // is dropped and leaves the ray unchanged. Writing X first keeps the vector non-zero all
        // the way.
        Vector(b, "Direction", "ray direction", [](CRay& r) { return r.GetDirection(); },
               [](CRay& r, const TorvaneMath::CVector3& v) { r.SetDirection(v); });
        Switches(b);
        Vector(b, "Force_of_impact", "ray's force of impact", [](CRay& r) { return r.GetForce(); },
               [](CRay& r, const TorvaneMath::CVector3& v) { r.SetForce(v); });
        Settings(b);
        ComponentRows(b, "Tells whether or not this object has a component attached. If yes then it can be used to "
                         "generate logical behaviors, be part of actors or exceute scripted code");
        return b.Build();
    }

private:
    /// A vector collection whose rows each change one component.
    template <class Read, class Write>
    static void Vector(Builder<CRay>& b, const char* collection, const char* what, Read read, Write write)
    {
        // The axis rows work on Ogre vectors while CRay's methods take API vectors, so both
        // lambdas convert. They capture read and write by value because the table keeps them long
        // after this function has returned.
        VectorRows(
            b, "TorvaneApi::CRay", collection, T::WRITABLE, AxisPattern("The ", std::string(" axis value of the ") + what),
            [read](CRay& r) { return ToOgre(read(r)); },
            [write](CRay& r, const Ogre::Vector3& v) { write(r, ToApi(v)); });
    }

    // These rows go through the public methods, so a write to Enabled or Length takes the world's
    // lock just as a direct call does. The NotNegative limit on Length belongs to the text path:
    // zero is within it, and SetLenght itself passes its number straight on.
    static void Switches(Builder<CRay>& b)
    {
        b.Linked("Enabled", Core::CPT_BOOL, T::WRITABLE,
                 "Tells whether or not this ray is enabled. A disabled ray will not generate contacts with shapes in "
                 "this world",
                 [](CRay& r) { return FormatBool(r.GetEnable()); },
                 [](CRay& r, const std::string& text) { r.Enable(ReadBool(text)); })
            .Linked("Automatic", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not this ray will update automaticaly inside the simulation running code. If "
                    "not then the user needs to update manually to get whatever collisions this ray will generate",
                    [](CRay& r) { return FormatBool(r.GetAutomatic()); },
                    [](CRay& r, const std::string& text) { r.SetAutomatic(ReadBool(text)); })
            .Linked("Length", Core::CPT_FLOAT, T::WRITABLE, "The length of the ray",
                    [](CRay& r) { return FormatFloat(r.GetLenght()); },
                    [](CRay& r, const std::string& text) { r.SetLenght(static_cast<float>(ReadFloat(text, "TorvaneApi::CRay::Length", NotNegative()))); });
    }

    // Type talks to the engine ray directly and translates between its enumeration and text, so
    // the strings in Options have to match what those two conversions use. Sync_with_camera reads
    // the stored name but writes through SyncWith, so a write can throw and then leaves the row's
    // value as it was.
    static void Settings(Builder<CRay>& b)
    {
        b.Linked("Contacts_number", Core::CPT_INT, T::WRITABLE, "The maximum number of contacts allowed for this ray",
                 [](CRay& r) { return FormatInt(r.GetContactsNumber()); },
                 [](CRay& r, const std::string& text) { r.SetContactsNumber(ReadInt(text)); })
            .Linked("Type", Core::CPT_STRING, T::READ_ONLY, "The type of the ray",
                    [](CRay& r) { return Kinetar::GetStringFromRayType(r.ray->GetRayType()); },
                    [](CRay& r, const std::string& text) { r.ray->SetRayType(Kinetar::GetRayTypeFromString(text)); })
            .Options({"Normal", "Tract object", "No gravity", "Handle object", "Stop"})
            .Linked("Sync_with_camera", Core::CPT_CAMERA, T::WRITABLE,
                    "The camera graphical object this ray is attached to. If defined the ray will follow the "
                    "position and orientation of this camera into the physical simulation",
                    [](CRay& r) { return r.cameraName; },
                    [](CRay& r, const std::string& text) { r.SyncWith(text); })
            .Linked("Subtracted_force_per_contact", Core::CPT_FLOAT, T::WRITABLE,
                    "The force value we subtract for each contact this ray is generating. First contact will be "
                    "given the maximum force of impact, second will be given maximum force minus this value and so on",
                    [](CRay& r) { return FormatFloat(r.GetForceToSubstractPerContact()); },
                    [](CRay& r, const std::string& text) {
                        r.SetForceToSubstractPerContact(
                            static_cast<float>(ReadFloat(text, "TorvaneApi::CRay::Subtracted_force_per_contact")));
                    })
            .Linked("Eventable_ID", Core::CPT_INT, T::WRITABLE, "The internal ID of this object",
                    [](CRay& r) { return FormatInt(r.GetEventableId()); },
                    [](CRay& r, const std::string& text) { r.SetEventableId(static_cast<short>(ReadInt(text))); });
    }
};

// theRay is dereferenced here and must not be null. Both pointers are kept as given and used by
// later calls without a check, so the engine ray and the world must stay alive as long as this
// object is used. The name is taken once, at this point.
CRay::CRay(Kinetar::CRay_* theRay, CWorld* theWorld) : ray(theRay), world(theWorld), name(theRay->GetName())
{
    SetObjectType(Core::BOT_RAY);
}

const Core::CPropertyTable& CRay::ClassProperties()
{
    // Built on the first call and shared by every ray afterwards; C++ guarantees that a local
    // static is initialised once even when several threads arrive together.
    static const Core::CPropertyTable table = CRows::Build();
    return table;
}

void CRay::ReleaseApiObject()
{
    // Requires an object created with new. Nothing may touch the ray through this pointer after
    // the call.
    delete this;
}

Core::CBase* CRay::Clone(const std::string& cloneName, Core::CBase*)
{
    // The new engine ray carries only what AddRay gives it: the force
    // settings, the camera and the receivers stay with this ray.
    IRay* copy = world->AddRay(cloneName, ray->GetRayType(), GetPosition(), GetDirection(), GetLenght(),
                               GetAutomatic() ? 1 : 0);
    // Runs after AddRay because it needs an existing target. The second parameter of Clone is
    // unnamed and has no influence on the copy.
    Kinetar::Api::CopyCloneValues(*this, *copy);
    return copy;
}

IWorld* CRay::GetWorld()
{
    return world;
}

// ---- placement ---------------------------------------------------------------------
// Casts run inside the world's step on the physics thread: changes to the
// ray's geometry hold the world's lock so that no cast sees half of one.

void CRay::SetPosition(const TorvaneMath::CVector3& position)
{
    Core::Os::CScopedLock lock(world->GetApplication()->GetLock());
    ray->SetOrigin(ToOgre(position));
}

void CRay::SetDirection(const TorvaneMath::CVector3& direction)
{
    // A zero direction would leave the ray pointing nowhere.
    if (ToOgre(direction).squaredLength() <= 0)
        return;
    // Taken after the zero test, so a rejected direction returns without waiting for a running
    // step. The previous direction stays in force and the caller gets no error.
    Core::Os::CScopedLock lock(world->GetApplication()->GetLock());
    ray->SetDirection(ToOgre(direction));
}

void CRay::SetAutomatic(bool automatic)
{
    ray->SetAutomatic(automatic);
}

void CRay::SetLenght(float length)
{
    Core::Os::CScopedLock lock(world->GetApplication()->GetLock());
    ray->SetLength(length);
}

void CRay::SetForce(const TorvaneMath::CVector3& force)
{
    ray->SetForceVector(ToOgre(force));
}

void CRay::SetContactsNumber(int count)
{
    ray->SetContactsNumber(static_cast<std::uint32_t>(count));
}

void CRay::SetForceToSubstractPerContact(float force)
{
    ray->SetForceValue(force);
}

void CRay::Enable(bool enabled)
{
    // Held for the same reason as in the placement setters: the enabled state belongs to the
    // geometry that casts use, as GetEnable shows by reading it from there.
    Core::Os::CScopedLock lock(world->GetApplication()->GetLock());
    ray->SetEnabled(enabled);
}

TorvaneMath::CVector3 CRay::GetPosition()
{
    return ToApi(ray->GetPosition());
}

TorvaneMath::CVector3 CRay::GetDirection()
{
    return ToApi(ray->GetDirection());
}

bool CRay::GetAutomatic()
{
    return ray->IsAutomatic();
}

float CRay::GetLenght()
{
    // Read from the geometry on each call; no copy is kept here that could drift from what a cast
    // uses.
    return ray->GetGeometry().GetLength();
}

TorvaneMath::CVector3 CRay::GetForce()
{
    return ToApi(ray->GetForceVector());
}

int CRay::GetContactsNumber()
{
    return static_cast<int>(ray->GetContactsNumber());
}

float CRay::GetForceToSubstractPerContact()
{
    return ray->GetForceValue();
}

bool CRay::GetEnable()
{
    return ray->GetGeometry().IsEnabled();
}

// ---- the camera --------------------------------------------------------------------

void CRay::SyncWith(const std::string& camera)
{
    // Errors name SetPropertyValue because the Sync_with_camera row leads here, and that is the
    // call a script author would recognise.
    static const char* const function = "TorvaneApi::CRay::SetPropertyValue";
    // An empty name ends the following without needing a scene. The ray stays where the last
    // synchronisation left it.
    if (camera.empty())
    {
        cameraName.clear();
        return;
    }
    CPhysicsAPIInterface* facade = world->GetFacade();
    Kinetar::Api::CGraphicsSection section(facade != nullptr ? facade->GetGraphicsInterface() : nullptr);
    Ogre::SceneManager* scene = Kinetar::CPhysicsApplicationManager::GetSingleton().GetSceneManager();
    if (scene == nullptr)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "No scene to find the camera in", function, kApiSourceFile,
                            __LINE__);
    try
    {
        // The returned camera is not used: the call serves as an existence test, since Ogre throws
        // for an unknown name. The Ogre exception is turned into an API error so that callers have
        // one error type to handle.
        scene->getCamera(camera);
    }
    catch (const Ogre::Exception& e)
    {
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, e.getDescription(), function, kApiSourceFile, __LINE__);
    }
    // Assigned last, so a failed lookup keeps the previous camera. The ray does not move here;
    // that happens in SyncWithCamera.
    cameraName = camera;
}

// Looks the camera up by name each time instead of keeping a pointer, so a camera destroyed in the
// meantime is not dereferenced. Unlike SyncWith it returns quietly when the scene or camera is
// missing, and since the name is kept, following resumes if a camera of that name appears again.
void CRay::SyncWithCamera()
{
    if (cameraName.empty())
        return;
    CPhysicsAPIInterface* facade = world->GetFacade();
    Kinetar::Api::CGraphicsSection section(facade != nullptr ? facade->GetGraphicsInterface() : nullptr);
    Ogre::SceneManager* scene = Kinetar::CPhysicsApplicationManager::GetSingleton().GetSceneManager();
    if (scene == nullptr || !scene->hasCamera(cameraName))
        return;
    const Ogre::Camera* camera = scene->getCamera(cameraName);
    // Entered after the graphics section and held just for the write; keep this order when
    // changing the code. Position and direction are set in one call under one lock, so no cast can
    // combine the new origin with the old direction. Derived values are used because a camera
    // attached to a node has its own values relative to that node.
    Core::Os::CScopedLock lock(world->GetApplication()->GetLock());
    ray->GetGeometry().SetDefinition(camera->getDerivedPosition(), camera->getDerivedDirection());
}

// ---- casting -----------------------------------------------------------------------
// The world decides about every contact of a cast (a ray's contact is its
// hit, never a contact joint) and the engine ray reports the hits.

bool CRay::Collide(IStaticShape* shape)
{
    // Resolved before the lock is taken, so an invalid shape throws without disturbing the
    // simulation.
    Kinetar::Ode::CGeometry& other = GeometryOf(shape, "TorvaneApi::CRay::Collide", __LINE__);
    Kinetar::CPhysicsApplication& application = *world->GetApplication();
    Core::Os::CScopedLock lock(application.GetLock());
    return ray->CastAgainstOne(other, application);
}

void CRay::Collide(const std::vector<IStaticShape*>& shapes)
{
    // Keyed by geometry, so a shape listed twice is cast against once, and the cast receives the
    // entries in key order, not in the order of the list. The whole map is filled before casting
    // starts: with shapes {A, null, B} the null throws and not even A is tested.
    std::map<Kinetar::Ode::CGeometry*, std::string> geometries;
    for (IStaticShape* shape : shapes)
    {
        // Checked before the name is asked for: the shape may be null.
        Kinetar::Ode::CGeometry* geometry = &GeometryOf(shape, "TorvaneApi::CRay::Collide", __LINE__);
        geometries.emplace(geometry, shape->GetName());
    }
    Kinetar::CPhysicsApplication& application = *world->GetApplication();
    Core::Os::CScopedLock lock(application.GetLock());
    ray->CastAgainst(geometries, application);
}

void CRay::Collide()
{
    Kinetar::CPhysicsApplication& application = *world->GetApplication();
    // Must come before GetNamesOfGeometries: the lock then covers both fetching the world's own
    // collection and walking it during the cast.
    Core::Os::CScopedLock lock(application.GetLock());
    ray->CastAgainst(application.GetNamesOfGeometries(), application);
}

// ---- receivers ---------------------------------------------------------------------

void CRay::CHitForwarder::OnHit(Core::IBaseApiInterface*, Core::IBaseApiInterface* shape,
                                const Kinetar::Ode::CContact& contact)
{
    if (owner.callback == nullptr)
        return;
    // The view's surface setters only matter to contacts that may still
    // become joints; a reported contact never does, so changing it is harmless.
    CContact view(const_cast<Kinetar::Ode::CContact&>(contact));
    // The shape reaches the callback as null if it is not an IStaticShape, so receivers should
    // test it. The view lives on this function's stack and must not be kept after OnRayHit
    // returns.
    owner.callback->OnRayHit(&owner, dynamic_cast<IStaticShape*>(shape), &view);
}

void CRay::SetRayCallback(IRayCallback* hitCallback)
{
    // Stored before the engine is given the forwarder, so the first hit already finds its target.
    // Passing null clears both ends, and OnHit drops a hit that finds no callback. The callback is
    // not owned here and has to outlive its registration.
    callback = hitCallback;
    ray->SetCallback(hitCallback != nullptr ? &forwarder : nullptr);
}

void CRay::SetEventableInterface(Core::IEventable* receiver)
{
    // Under the world's lock, which a step holds while it reports: a
    // receiver taken back (its component going) is never raised into by a
    // step on another thread afterwards.
    Core::Os::CScopedLock lock(world->GetApplication()->GetLock());
    ray->SetEventReceiver(receiver);
}

Core::IEventable* CRay::GetEventableInterface()
{
    return ray->GetEventReceiver();
}

void CRay::SetEventableId(short id)
{
    ray->SetEventId(id);
}

short CRay::GetEventableId()
{
    return ray->GetEventId();
}

void CRay::CreateDebugObject()
{
    Kinetar::Ode::CRayGeometry& line = ray->GetGeometry();
    // The lambda refers to the local variable line, so it is valid just for the duration of this
    // call and must not be stored. Creating needs the display to draw into; the three functions
    // below go through ChangeOutlines too but ignore that argument.
    Kinetar::Api::ChangeOutlines(world, [&](Kinetar::CDebugDisplay& display) { line.CreateDebugObject(display); });
}

void CRay::DestroyDebugObject()
{
    Kinetar::Ode::CRayGeometry& line = ray->GetGeometry();
    Kinetar::Api::ChangeOutlines(world, [&](Kinetar::CDebugDisplay&) { line.DestroyDebugObject(); });
}

void CRay::MarkObjectAsSelected()
{
    Kinetar::Ode::CRayGeometry& line = ray->GetGeometry();
    Kinetar::Api::ChangeOutlines(world, [&](Kinetar::CDebugDisplay&) { line.MarkObjectAsSelected(); });
}

void CRay::RevertSelectedObject()
{
    Kinetar::Ode::CRayGeometry& line = ray->GetGeometry();
    Kinetar::Api::ChangeOutlines(world, [&](Kinetar::CDebugDisplay&) { line.RevertSelectedObject(); });
}

}
