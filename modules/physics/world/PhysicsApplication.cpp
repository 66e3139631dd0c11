#include "physics/world/PhysicsApplication.h"

#include "physics/world/NamedObjects.h"
#include "physics/world/PhysicalMaterial.h"
#include "physics/world/RaisedFlag.h"
#include "physics/world/Trigger.h"

#include "physics/ode/Body.h"
#include "physics/ode/Contact.h"
#include "physics/ode/ForwardFixedStepHandler.h"
#include "physics/ode/Geometry.h"
#include "physics/ode/Joint.h"
#include "physics/ode/World.h"

#include <Core/CoreException.h>

#include <TorvaneApi/Physics.h>
#include <TorvaneApi/PhysicsListener.h>

#include <algorithm>
#include <vector>

namespace Kinetar
{

namespace
{

// ODE's contact surface mode bits the materials choose from.
const int kFirstFrictionDirection = dContactFDir1;
const int kAdditionalFriction = dContactMu2;
const int kFrictionPyramid = 0x1000;
const int kAdditionalFrictionPyramid = 0x2000;
// Not dContactApprox1: in this ODE that also holds the normal-force bit.
const int kBothFrictionPyramids = kFrictionPyramid | kAdditionalFrictionPyramid;

// A fixed-step handler never runs more than this much time per call.
const dReal kMaxStepInterval = 0.25;

dReal Mean(float a, float b) { return (static_cast<dReal>(a) + b) / 2; }

// The API object an engine object is wrapped in, as the listener sees it;
// null when nobody asked the API for one.
template <class I, class E>
I* ListenerArgument(const E* engine)
{
    return engine != nullptr ? dynamic_cast<I*>(engine->GetApiLink()) : nullptr;
}

// A listener told of one break may remove other joints of the walk.
bool StillBreakable(const Ode::CBody& body, const Ode::CJoint* joint)
{
    const std::vector<Ode::CJoint*>& current = body.GetBreakableJoints();
    return std::find(current.begin(), current.end(), joint) != current.end() && !joint->IsBroken();
}

void ThrowTakenName(const std::string& name, const char* function)
{
    throw Core::CCoreException(Core::E_ALREADY_EXISTS, "Physics - name already used: " + name,
                               function, "PhysicsApplication", __LINE__);
}

}

CPhysicsApplication::CPhysicsApplication() : debugDisplay(std::make_unique<CDebugDisplay>(*this)) {}

CPhysicsApplication::~CPhysicsApplication()
{
    // Whoever removed the world was told of its clearing; the listener may be gone by now.
    listener = nullptr;
    CPhysicsApplication::Clear();
}

Ode::CWorld* CPhysicsApplication::Initialise(Ogre::SceneManager* scene, void* worldOwner)
{
    Core::Os::CScopedLock guard(lock);
    owner = worldOwner;
    stepHandler.reset();
    world.reset(new Ode::CWorld(scene));
    world->SetApiLink(apiLink.Get());
    world->SetDebugDrawer(debugDisplay.get());
    spaces.SetRootSpace(world->GetDefaultSpace());
    activeGeometries.SetOwner(owner, scene);
    forces.SetApplication(this);
    sceneManager = scene;
    ragdolls.SetSceneManager(scene);
    activeGeometries.AddMainAffector(Ogre::Vector3::ZERO);
    activeGeometries.SetActivationRadius(10.0f);
    return world.get();
}

void CPhysicsApplication::SetApiLink(Core::IBaseApiInterface* link)
{
    apiLink.Set(link);
    if (world)
        world->SetApiLink(link);
}

Ode::CForwardFixedStepHandler* CPhysicsApplication::CreateStepper(void* data, float stepSize, bool separate)
{
    Core::Os::CScopedLock guard(lock);
    if (stepHandler || !world)
        return stepHandler.get();
    stepperData = data;
    stepHandler.reset(new Ode::CForwardFixedStepHandler(world.get(), Ode::CForwardFixedStepHandler::MODE_QUICK_STEP,
                                                        stepSize, kMaxStepInterval, 1.0));
    separateThread = separate;
    return stepHandler.get();
}

bool CPhysicsApplication::Step(float seconds)
{
    Core::Os::CScopedLock guard(lock);
    // A listener stepping its world from a step would run the handler inside itself.
    if (!stepHandler || stepping)
        return false;
    bool stepped = false;
    {
        CRaisedFlag mark(stepping);
        stepped = stepHandler->Step(seconds);
    }
    RunDeferred();
    return stepped;
}

void CPhysicsApplication::RunDeferred()
{
    if (clearDeferred)
    {
        clearDeferred = false;
        deferredRemovals.clear();
        Clear();
        return;
    }
    std::vector<std::pair<std::string, int>> removals;
    removals.swap(deferredRemovals);
    for (const auto& removal : removals)
        RemoveShape(removal.first, removal.second);
}

void CPhysicsApplication::SetListener(TorvaneApi::IListener* newListener, ContactViewMaker views)
{
    // The lock makes a removal wait for a step running on another thread,
    // so the listener may be destroyed as soon as this returns.
    Core::Os::CScopedLock guard(lock);
    listener = newListener;
    contactViews = views;
}

void CPhysicsApplication::SetSeparateThread(bool separate)
{
    if (stepHandler)
        separateThread = separate;
}

void CPhysicsApplication::Pause(bool paused)
{
    if (stepHandler)
        stepHandler->Pause(paused);
}

void CPhysicsApplication::InstallCollisionListener()
{
    if (world)
        world->SetCollisionListener(this);
}

void CPhysicsApplication::InstallStepListener()
{
    if (stepHandler)
        stepHandler->SetStepListener(this);
}

void CPhysicsApplication::SetGravity(const Ogre::Vector3& gravity)
{
    if (world)
        world->SetGravity(gravity);
}

Ogre::Vector3 CPhysicsApplication::GetGravity() const { return world ? world->GetGravity() : Ogre::Vector3::ZERO; }

Ode::CGeometry* CPhysicsApplication::AddGeometry(const std::string& name, std::unique_ptr<Ode::CGeometry> geometry)
{
    Core::Os::CScopedLock guard(lock);
    if (geometriesByName.count(name) != 0)
        ThrowTakenName(name, "CPhysicsApplication::AddGeometry");
    Ode::CGeometry* added = geometry.get();
    namesOfGeometries[added] = name;
    geometriesByName[name] = std::move(geometry);
    return added;
}

Ode::CBody* CPhysicsApplication::AddBody(const std::string& name, std::unique_ptr<Ode::CBody> body,
                                         std::unique_ptr<Ode::CGeometry> geometry)
{
    Core::Os::CScopedLock guard(lock);
    if (bodiesByName.count(name) != 0 || geometriesByName.count(name) != 0)
        ThrowTakenName(name, "CPhysicsApplication::AddBody");
    Ode::CBody* added = body.get();
    if (geometry && geometry->GetBody() != added)
        geometry->SetBody(added);
    if (geometry)
        AddGeometry(name, std::move(geometry));
    auto record = std::make_unique<CBodyInfluences>();
    added->SetUserData(record.get());
    influences[added] = std::move(record);
    namesOfBodies[added] = name;
    bodiesByName[name] = std::move(body);
    return added;
}

void CPhysicsApplication::RemoveShape(const std::string& name, int kind)
{
    Core::Os::CScopedLock guard(lock);
    // ODE may be walking the shape's geometry, and the pre-step its body.
    if (stepping)
    {
        deferredRemovals.emplace_back(name, kind);
        return;
    }
    const auto body = bodiesByName.find(name);
    const bool removesBody = kind == 1 && body != bodiesByName.end();
    const auto geometry = geometriesByName.find(name);
    // A vehicle drives bodies and geometries of the world: it goes before them.
    vehicles.RemoveVehiclesUsing(removesBody ? body->second.get() : nullptr,
                                 geometry != geometriesByName.end() ? geometry->second.get() : nullptr);
    // Joints outlive the body: left attached, they would act on a destroyed ODE body.
    if (removesBody)
        DetachJoints(*body->second);
    // The geometry goes first: it may still be attached to the body.
    if (geometry != geometriesByName.end())
    {
        Ode::CGeometry* removed = geometry->second.get();
        namesOfGeometries.erase(removed);
        // Neither a trigger nor a force may keep the geometry that goes.
        if (CTrigger_* trigger = removed->GetTrigger())
            trigger->Detach();
        removed->SetTrigger(nullptr);
        forces.StopFollowing(removed);
        geometriesByName.erase(geometry);
    }
    if (removesBody)
    {
        namesOfBodies.erase(body->second.get());
        influences.erase(body->second.get());
        bodiesByName.erase(body);
    }
    activeGeometries.RemoveActiveGeometry(name);
}

void CPhysicsApplication::DetachJoints(Ode::CBody& body)
{
    // Detaching takes the joint off the body's list: always take the first.
    while (dBodyGetNumJoints(body.GetId()) > 0)
    {
        const dJointID id = dBodyGetJoint(body.GetId(), 0);
        if (Ode::CJoint* joint = Ode::CJoint::FromId(id))
            joint->Detach();
        else
            dJointAttach(id, nullptr, nullptr);
    }
}

Ode::CBody* CPhysicsApplication::FindBody(const std::string& name) const { return NamedObject(bodiesByName, name); }

Ode::CGeometry* CPhysicsApplication::FindGeometry(const std::string& name) const
{
    return NamedObject(geometriesByName, name);
}

void CPhysicsApplication::ReplaceMaterial(const CPhysicalMaterial* removed, CPhysicalMaterial* replacement)
{
    Core::Os::CScopedLock guard(lock);
    for (auto& entry : geometriesByName)
        if (entry.second->GetMaterial() == removed)
            entry.second->SetMaterial(replacement);
}

void CPhysicsApplication::Clear()
{
    Core::Os::CScopedLock guard(lock);
    // The handler and ODE's collisions are still running: clear after the step.
    if (stepping)
    {
        clearDeferred = true;
        return;
    }
    if (clearing)
        return;
    CRaisedFlag mark(clearing);
    if (listener != nullptr)
        listener->OnWorldCleared(ListenerArgument<TorvaneApi::IWorld>(this));
    // A vehicle's wheels hang on bodies of the world: they go first.
    vehicles.Release();
    forces.Release();
    joints.Release();
    // Ragdolls hold bodies and joints of the world: they go before it.
    ragdolls.Release();
    rays.Release();
    triggers.Release();
    activeGeometries.Release();
    // A body's geometries go before the body they are attached to.
    namesOfGeometries.clear();
    geometriesByName.clear();
    namesOfBodies.clear();
    influences.clear();
    bodiesByName.clear();
    // A handler left behind would step the destroyed world.
    stepHandler.reset();
    separateThread = false;
    spaces.Clear();
    world.reset();
    debugDisplay->Clear();
}

bool CPhysicsApplication::Collision(Ode::CContact* contact)
{
    Ode::CGeometry* first = contact->GetFirstGeometry();
    Ode::CGeometry* second = contact->GetSecondGeometry();
    if (ragdolls.DropsContact(*contact))
        return false;
    if (first->GetTrigger() != nullptr)
    {
        triggers.HandleContact(first->GetTrigger(), second, contact);
        return false;
    }
    if (second->GetTrigger() != nullptr)
    {
        triggers.HandleContact(second->GetTrigger(), first, contact);
        return false;
    }
    return CollideShapes(contact);
}

bool CPhysicsApplication::CollideShapes(Ode::CContact* contact)
{
    Ode::CGeometry* first = contact->GetFirstGeometry();
    Ode::CGeometry* second = contact->GetSecondGeometry();
    // One view for every call about this contact; it goes with this call.
    const std::unique_ptr<TorvaneApi::IContact> view =
        listener != nullptr && contactViews != nullptr ? contactViews(*contact) : nullptr;
    DecideMaterials(*contact, view.get());
    if (listener != nullptr)
    {
        // Read first: the listener may remove itself from its answer.
        const bool exclusive = listener->ExclusiveCollision;
        const bool collides = listener->OnCollision(ListenerArgument<TorvaneApi::IStaticShape>(first),
                                                    ListenerArgument<TorvaneApi::IStaticShape>(second), view.get());
        if (exclusive || !collides)
            return collides;
    }
    ReportMaterialContact(*contact, view.get());
    OfferContactSpeed(*contact);
    if (first->GetRay() != nullptr)
    {
        rays.HandleContact(first->GetRay(), second, contact);
        return false;
    }
    if (second->GetRay() != nullptr)
    {
        rays.HandleContact(second->GetRay(), first, contact);
        return false;
    }
    // A tyre shapes the contact of its wheel (rays never reach it).
    vehicles.HandleVehicleContact(*contact);
    return true;
}

bool CPhysicsApplication::PreStep(dReal stepSize)
{
    // Each world's own fixed step: a clock shared between worlds would give
    // every world but the first about no time at all.
    elapsedTime += stepSize;
    vehicles.Update(static_cast<float>(stepSize));
    rays.CastAutomatic(namesOfGeometries);
    forces.Update(stepSize);
    for (auto& entry : bodiesByName)
    {
        entry.second->Step();
        OfferBodySpeed(*entry.second);
    }
    if (listener != nullptr)
        listener->OnStep(ListenerArgument<TorvaneApi::IWorld>(this));
    return true;
}

void CPhysicsApplication::DecideMaterials(Ode::CContact& contact, TorvaneApi::IContact* view)
{
    auto* first = ListenerArgument<TorvaneApi::IStaticShape>(contact.GetFirstGeometry());
    auto* second = ListenerArgument<TorvaneApi::IStaticShape>(contact.GetSecondGeometry());
    if (listener != nullptr && listener->OverridesMaterials)
    {
        listener->OnContactMaterial(first, second, view);
        return;
    }
    const CPhysicalMaterial* firstMaterial = contact.GetFirstGeometry()->GetMaterial();
    const CPhysicalMaterial* secondMaterial = contact.GetSecondGeometry()->GetMaterial();
    if (firstMaterial != nullptr && secondMaterial != nullptr)
        CombineMaterials(*firstMaterial, *secondMaterial, contact);
    if (listener != nullptr)
        listener->OnContactMaterial(first, second, view);
}

void CPhysicsApplication::ReportMaterialContact(const Ode::CContact& contact, TorvaneApi::IContact* view)
{
    if (listener == nullptr || !listener->ReportsMaterialContacts)
        return;
    listener->OnMaterialContact(
        ListenerArgument<TorvaneApi::IPhysicsMaterial>(contact.GetFirstGeometry()->GetMaterial()),
        ListenerArgument<TorvaneApi::IPhysicsMaterial>(contact.GetSecondGeometry()->GetMaterial()), view);
}

void CPhysicsApplication::ReportJointBreak(const Ode::CJoint& joint, const Ode::CBody& body)
{
    if (listener != nullptr && listener->ReportsJointBreaks)
        listener->OnJointBroken(ListenerArgument<TorvaneApi::IJoint>(&joint),
                                ListenerArgument<TorvaneApi::IDynamicShape>(&body));
}

void CPhysicsApplication::CombineMaterials(const CPhysicalMaterial& a, const CPhysicalMaterial& b,
                                           Ode::CContact& contact)
{
    const CPhysicalMaterialValues& x = a.values;
    const CPhysicalMaterialValues& y = b.values;
    if (x.useFirstFrictionDirection || y.useFirstFrictionDirection)
        contact.SetFrictionMode(kFirstFrictionDirection);
    else if (x.useAdditionalFriction || y.useAdditionalFriction)
        contact.SetFrictionMode(kAdditionalFriction);
    if (x.useFrictionPyramid || y.useFrictionPyramid)
        contact.SetFrictionMode(kFrictionPyramid);
    else if (x.useAdditionalFrictionPyramid || y.useAdditionalFrictionPyramid)
        contact.SetFrictionMode(kAdditionalFrictionPyramid);
    else if (x.useBothFrictionPyramids || y.useBothFrictionPyramids)
        contact.SetFrictionMode(kBothFrictionPyramids);

    const bool bothHaveMu2 = x.additionalFriction >= 0 && y.additionalFriction >= 0;
    contact.SetCoulombFriction(Mean(x.friction, y.friction),
                               bothHaveMu2 ? Mean(x.additionalFriction, y.additionalFriction) : -1);
    contact.SetBouncyness(Mean(x.bounciness, y.bounciness), -1);
    contact.SetSoftness(Mean(x.erp, y.erp), Mean(x.cfm, y.cfm));
    if (x.useAdditionalFsd && y.useAdditionalFsd)
        contact.SetAdditionalForceDependentSlip(Mean(x.additionalFsd, y.additionalFsd));
    if (x.useFsd && y.useFsd)
        contact.SetForceDependentSlip(Mean(x.fsd, y.fsd));
    if (x.useIndependentMotion && y.useIndependentMotion)
        contact.SetIndependentMotion(1.0, -1);
}

void CPhysicsApplication::OfferContactSpeed(const Ode::CContact& contact)
{
    Ode::CBody* bodies[] = { contact.GetFirstGeometry()->GetBody(), contact.GetSecondGeometry()->GetBody() };
    const bool anyBreakable = (bodies[0] != nullptr && !bodies[0]->GetBreakableJoints().empty()) ||
                              (bodies[1] != nullptr && !bodies[1]->GetBreakableJoints().empty());
    if (!anyBreakable)
        return;
    const Ogre::Vector3 position = contact.GetPosition();
    Ogre::Vector3 relative = Ogre::Vector3::ZERO;
    if (bodies[0] != nullptr)
        relative += bodies[0]->GetPointVelocity(position);
    if (bodies[1] != nullptr)
        relative -= bodies[1]->GetPointVelocity(position);
    const float speed = relative.length();
    for (Ode::CBody* body : bodies)
    {
        if (body == nullptr)
            continue;
        // A joint that breaks leaves the list: walk a copy.
        const std::vector<Ode::CJoint*> breakable = body->GetBreakableJoints();
        for (Ode::CJoint* joint : breakable)
        {
            if (body->GetBreakableJoints().empty())
                break;
            if (StillBreakable(*body, joint) && joint->UpdateBreakable(speed))
                ReportJointBreak(*joint, *body);
        }
    }
}

void CPhysicsApplication::OfferBodySpeed(const Ode::CBody& body)
{
    if (body.GetBreakableJoints().empty())
        return;
    const float speed = body.GetLinearVelocity().length();
    // A joint that breaks leaves the list: walk a copy.
    const std::vector<Ode::CJoint*> breakable = body.GetBreakableJoints();
    for (Ode::CJoint* joint : breakable)
    {
        if (body.GetBreakableJoints().empty())
            break;
        if (StillBreakable(body, joint) && joint->ApplySpeed(speed) != 0)
            ReportJointBreak(*joint, body);
    }
}

}
