/*
 * Ties scene components to the forces, joints, ragdolls and rays of a physics world. Each
 * ClassProperties describes the rows through which text links an object; the world has to be
 * linked first, because the object is searched for in it and nothing happens without one. Where a
 * kind overrides position, direction or scale, the getters read the linked object into cached
 * members and the setters write to it. The ray kind also hands itself out as event receiver and
 * lists the rays it was given to, so that its destructor can withdraw from them.
 */
#include "logic/components/PhysicsLinkComponents.h"

#include "logic/components/EventReceiverLink.h"

#include <TorvaneApi/Physics.h>

#include <algorithm>

namespace Axilane
{

namespace
{

// The id a ray's hits raise on its component ("OnObjectHit").
const short kObjectHitEventId = 34;

}

// ---- CComponentForce ---------------------------------------------------------------

const Core::CPropertyTable& CComponentForce::ClassProperties()
{
    // Built on the first call and shared by later ones; the language runs this initialisation once
    // even when several threads arrive together. The nested calls run from the inside out, so the
    // common rows come first, then "World", then "Object".
    static const Core::CPropertyTable table =
        WorldLink(CommonRows(Rows("CComponentForce", ".\\ComponentForce"), kPlaceable), "",
                  &CComponentForce::world)
            .Linked(
                "Object", Core::CPT_FORCE, Core::CPropertyTable::READ_ONLY, "",
                [](CComponentForce& c) { return SceneComponents::NameOf(c.componentObject.Get()); },
                [](CComponentForce& c, const std::string& text) {
                    // Empty text leaves the linked force alone. Any other text stores whatever
                    // GetForce answers, as long as a world is linked.
                    if (text.empty())
                        return;
                    // Only the force is stored: the world stays the one "World" named.
                    if (TorvaneApi::IWorld* found = c.world.Get())
                        c.componentObject = found->GetForce(text);
                })
            .Build();
    return table;
}

// Unlike the "Object" row, this also moves the world link: a component on world A that is given a
// force of world B ends with both links on B.
void CComponentForce::SetComponentObject(TorvaneApi::IForce* force) { LinkWithWorld(force); }

TorvaneMath::CVector3& CComponentForce::GetPosition()
{
    return Refreshed(position, [](TorvaneApi::IForce& force) { return force.GetPosition(); });
}

void CComponentForce::SetPosition(const TorvaneMath::CVector3& value)
{
    Forwarded(position, value, [](TorvaneApi::IForce& force, const TorvaneMath::CVector3& v) { force.SetPosition(v); });
}

// ---- CComponentJoint ---------------------------------------------------------------

const Core::CPropertyTable& CComponentJoint::ClassProperties()
{
    static const Core::CPropertyTable table =
        WorldLink(CommonRows(Rows("CComponentJoint", ".\\ComponentJoint"), kPlaceable), "",
                  &CComponentJoint::world)
            .Linked(
                "Object", Core::CPT_JOINT, Core::CPropertyTable::READ_ONLY, "",
                [](CComponentJoint& c) { return SceneComponents::NameOf(c.componentObject.Get()); },
                [](CComponentJoint& c, const std::string& text) {
                    // Returning early keeps the joint linked before, so unlinking takes
                    // SetComponentObject with null rather than an empty row.
                    if (text.empty())
                        return;
                    // GetJoint is called with a second argument, which does not fit the one-string
                    // look-up WorldObjectLink takes, so the row is written out here. It binds
                    // through SetComponentObject, so the joint's own world becomes the world link.
                    if (TorvaneApi::IWorld* found = c.world.Get())
                        c.SetComponentObject(found->GetJoint(text, false));
                })
            .Build();
    return table;
}

void CComponentJoint::SetComponentObject(TorvaneApi::IJoint* joint) { LinkWithWorld(joint); }

TorvaneMath::CVector3& CComponentJoint::GetPosition()
{
    // The anchor stands in for a position, and SetPosition writes the same anchor, so a value read
    // here can be written back unchanged.
    return Refreshed(position, [](TorvaneApi::IJoint& joint) { return joint.GetAnchor(); });
}

void CComponentJoint::SetPosition(const TorvaneMath::CVector3& value)
{
    Forwarded(position, value, [](TorvaneApi::IJoint& joint, const TorvaneMath::CVector3& v) { joint.SetAnchor(v); });
}

TorvaneMath::CVector3& CComponentJoint::GetDirection()
{
    return Refreshed(direction, [](TorvaneApi::IJoint& joint) { return joint.GetAxis(); });
}

void CComponentJoint::SetDirection(const TorvaneMath::CVector3& value)
{
    Forwarded(direction, value, [](TorvaneApi::IJoint& joint, const TorvaneMath::CVector3& v) { joint.SetAxis(v); });
}

// ---- CComponentRagdoll -------------------------------------------------------------

const Core::CPropertyTable& CComponentRagdoll::ClassProperties()
{
    // RagdollGet needs just the name, so the shared WorldObjectLink serves and binds through
    // SetComponentObject below.
    static const Core::CPropertyTable table =
        WorldObjectLink(WorldLink(CommonRows(Rows("CComponentRagdoll", ".\\ComponentRagdoll"), kPlaceable), "",
                                  &CComponentRagdoll::world),
                        Core::CPT_RAGDOLL, "", &CComponentRagdoll::world, &TorvaneApi::IWorld::RagdollGet)
            .Build();
    return table;
}

void CComponentRagdoll::SetComponentObject(TorvaneApi::IRagdoll* ragdoll)
{
    LinkWithWorld(ragdoll);
}

// ---- CComponentRay -----------------------------------------------------------------

CComponentRay::~CComponentRay()
{
    // A ray takes its receiver under its world's lock, which a step on
    // another thread holds while it reports: once back, nothing raises here.
    for (const Core::CWatchedPointer<TorvaneApi::IRay>& ray : reportingRays)
        ReleaseReceiver(ray.Get(), Receiver(), &TorvaneApi::IRay::GetEventableInterface);
}

const Core::CPropertyTable& CComponentRay::ClassProperties()
{
    static const Core::CPropertyTable table =
        WorldObjectLink(WorldLink(CommonRows(Rows("CComponentRay", ".\\ComponentRay"), kPlaceable), "",
                                  &CComponentRay::world),
                        Core::CPT_RAY, "", &CComponentRay::world, &TorvaneApi::IWorld::GetRay)
            .Build();
    return table;
}

void CComponentRay::SetComponentObject(TorvaneApi::IRay* ray)
{
    // The ray linked before is not told: it keeps reporting into the
    // component, which is how one component hears several rays.
    componentObject = ray;
    // Null ends here with reportingRays untouched: rays linked earlier still report, and the
    // destructor needs the list to take the receiver back from them.
    if (ray == nullptr)
    {
        world = nullptr;
        return;
    }
    // The flag is read at each link, so binding the same ray again after acceptRayEvents changed
    // brings the ray into line with it.
    ray->SetEventableInterface(acceptRayEvents ? &Receiver() : nullptr);
    ray->SetEventableId(kObjectHitEventId);
    world = ray->GetWorld();

    // Removed rays read null: drop them so relinking often keeps the list short.
    const auto removed = [](const Core::CWatchedPointer<TorvaneApi::IRay>& kept) { return kept.Get() == nullptr; };
    // remove_if only moves the kept entries to the front, and erase cuts off the rest. With A, B
    // and C listed and B removed from its world, linking D leaves A and C here before D is added.
    reportingRays.erase(std::remove_if(reportingRays.begin(), reportingRays.end(), removed), reportingRays.end());
    const auto same = [ray](const Core::CWatchedPointer<TorvaneApi::IRay>& kept) { return kept.Get() == ray; };
    // Keeps one entry per ray: linking A, then B, then A again leaves A and B. A ray linked with a
    // null receiver is listed too.
    if (std::none_of(reportingRays.begin(), reportingRays.end(), same))
        reportingRays.emplace_back(ray);
}

TorvaneMath::CVector3& CComponentRay::GetPosition()
{
    return Refreshed(position, [](TorvaneApi::IRay& ray) { return ray.GetPosition(); });
}

TorvaneMath::CVector3& CComponentRay::GetScale()
{
    // Only x comes from the ray. With a cached scale of (1, 1, 1) and a ray of length 5 the answer
    // is (5, 1, 1); without a ray the cached value is returned as it is.
    if (TorvaneApi::IRay* ray = componentObject.Get())
        scale.x = ray->GetLenght();
    return scale;
}

TorvaneMath::CVector3& CComponentRay::GetDirection()
{
    return Refreshed(direction, [](TorvaneApi::IRay& ray) { return ray.GetDirection(); });
}

void CComponentRay::SetPosition(const TorvaneMath::CVector3& value)
{
    Forwarded(position, value, [](TorvaneApi::IRay& ray, const TorvaneMath::CVector3& v) { ray.SetPosition(v); });
}

void CComponentRay::SetScale(const TorvaneMath::CVector3& value)
{
    // With a ray linked the cache is left alone, and GetScale picks the new length up from the
    // ray: (4, 2, 2) sets length 4 and drops both 2s. Without a ray all three parts are kept,
    // until a linked ray's length replaces x on the next read.
    if (TorvaneApi::IRay* ray = componentObject.Get())
        ray->SetLenght(value.x);
    else
        scale = value;
}

void CComponentRay::SetDirection(const TorvaneMath::CVector3& value)
{
    Forwarded(direction, value, [](TorvaneApi::IRay& ray, const TorvaneMath::CVector3& v) { ray.SetDirection(v); });
}

// ---- creators ----------------------------------------------------------------------

void AddPhysicsLinkComponents(SceneComponentCreators& creators)
{
    // The keys are kind names, not the class names the property tables carry. A new kind in this
    // group needs its own entry here to be created by name.
    creators["Force"] = &CreateSceneComponent<CComponentForce>;
    creators["Joint"] = &CreateSceneComponent<CComponentJoint>;
    creators["Ragdoll"] = &CreateSceneComponent<CComponentRagdoll>;
    creators["Ray"] = &CreateSceneComponent<CComponentRay>;
}

}
