/*
 * Turns a skeleton into a tree of ODE bodies and poses the bones from them. TakePhysicalControl
 * walks the skeleton through Build, and MakeBone records the constant offset (centre, alignment)
 * between each bone and its body. Synchronise calls Follow, which undoes that same offset, so
 * MakeBone and Follow must change together. The tree under roots owns bodies and geometries,
 * joints are owned apart, and the geometries set only answers ownership questions in DropsContact.
 * TurnToStone sets frozen, which stops Synchronise and alters DropsContact until
 * ReleasePhysicalControl clears it all.
 */
#include "physics/ode/Ragdoll.h"

#include "physics/ode/Body.h"
#include "physics/ode/BoxGeometry.h"
#include "physics/ode/CapsuleGeometry.h"
#include "physics/ode/Contact.h"
#include "physics/ode/Joint.h"
#include "physics/ode/JointFactory.h"
#include "physics/ode/SphereGeometry.h"

#include <OGRE/OgreBone.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSkeletonInstance.h>

#include <algorithm>
#include <limits>

namespace Kinetar
{
namespace Ode
{

namespace
{

// A bone without children has no length of its own to measure.
const Ogre::Real kLeafLength = 0.2f;
// Keeps an unscaled radius and a capsule's cylinder above zero; a bone no longer than this counts
// as having no direction of its own.
const Ogre::Real kSmallest = 0.01f;

enum EGeometry
{
    G_SPHERE = 0,
    G_BOX = 1,
    G_CAPSULE = 2
};

/// The body's mass and geometry for a bone of `length` along local Y.
std::unique_ptr<CGeometry> MakeGeometry(const SBoneSettings& settings, Ogre::Real length, Ogre::Real radius,
                                        dSpaceID space, dMass& mass)
{
    dMassSetZero(&mass);
    switch (settings.geometryType)
    {
    case G_SPHERE:
        dMassSetSphereTotal(&mass, settings.mass, radius);
        return std::make_unique<CSphereGeometry>(radius, space);
    case G_BOX:
        dMassSetBoxTotal(&mass, settings.mass, 2 * radius, length, 2 * radius);
        return std::make_unique<CBoxGeometry>(Ogre::Vector3(2 * radius, length, 2 * radius), space);
    // Takes the capsule and every unknown code too.
    default:
    {
        // ODE measures a capsule's cylinder without its caps: length 1 and radius 0.25 leave 0.5,
        // while radius 0.6 would leave -0.2 and gets the smallest length instead.
        const Ogre::Real cylinder = std::max(length - 2 * radius, kSmallest);
        // Direction 2 is the Y axis to ODE, matching the bone's local Y.
        dMassSetCapsuleTotal(&mass, settings.mass, 2, radius, cylinder);
        return std::make_unique<CCapsuleGeometry>(radius, cylinder, space);
    }
    }
}

/// Where the scene puts the entity's space: position, orientation, scale.
struct SFrame
{
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
    Ogre::Vector3 scale = Ogre::Vector3::UNIT_SCALE;
};

// A null node gives the identity frame, so an unattached entity or a root bone needs no special
// case. For a bone the derived values are in the entity's space, not the world's.
SFrame FrameOf(const Ogre::Node* node)
{
    SFrame frame;
    if (node != nullptr)
    {
        frame.position = node->_getDerivedPosition();
        frame.orientation = node->_getDerivedOrientation();
        frame.scale = node->_getDerivedScale();
    }
    return frame;
}

}

const Ogre::String CRagdoll::MOVABLE_TYPE = "TorvaneRagdoll";

// Defined here, where CBody and CGeometry are complete types: the header only declares them, and
// unique_ptr needs the full type to delete.
SPhysicalBone::SPhysicalBone() = default;
SPhysicalBone::~SPhysicalBone() = default;

CRagdoll::CRagdoll(const Ogre::String& name, const Ogre::MeshPtr& mesh) : Ogre::Entity(name, mesh) {}

// Must run before Ogre's Entity destructor, since the release still touches the skeleton's bones.
CRagdoll::~CRagdoll() { ReleasePhysicalControl(); }

void CRagdoll::SetBoneSettings(const std::string& boneName, const SBoneSettings& settings)
{
    // Ogre throws for a bone the skeleton lacks.
    getSkeleton()->getBone(boneName);
    // Read only while bodies are built, so a change under physical control shows at the next
    // TakePhysicalControl.
    boneSettings[boneName] = settings;
}

const SBoneSettings& CRagdoll::SettingsOf(const Ogre::Bone& bone) const
{
    const auto own = boneSettings.find(bone.getName());
    return own != boneSettings.end() ? own->second : defaults;
}

void CRagdoll::TakePhysicalControl(CWorld* world, dSpaceID space, bool freeze, CPhysicalMaterial* material)
{
    // Runs before the null checks, so a null world simply releases control. On a rebuild the bones
    // are reset first, and the new bodies start from that pose rather than from where the old
    // bodies were.
    ReleasePhysicalControl();
    Ogre::SkeletonInstance* skeleton = getSkeleton();
    if (skeleton == nullptr || world == nullptr)
        return;
    for (Ogre::Bone* root : skeleton->getRootBones())
        Build(*root, nullptr, roots, world, space, material);
    if (freeze)
        TurnToStone();
}

// Adds the bone's record to siblings and recurses. With A (0) over B (1) over C (0), B passes on
// A's holder and list, so C lands in A's children and is joined to A's body. Under a root with
// code 1 the parent stays null, and its children become roots without a joint.
void CRagdoll::Build(Ogre::Bone& bone, SPhysicalBone* parent, std::vector<std::unique_ptr<SPhysicalBone>>& siblings,
                     CWorld* world, dSpaceID space, CPhysicalMaterial* material)
{
    const int collapse = SettingsOf(bone).collapseType;
    if (collapse == 2)
        return;
    SPhysicalBone* holder = parent;
    std::vector<std::unique_ptr<SPhysicalBone>>* list = &siblings;
    if (collapse != 1)
    {
        siblings.push_back(MakeBone(bone, parent, world, space, material));
        holder = siblings.back().get();
        // Points into the heap record, so it stays valid when the siblings vector grows and moves
        // its pointers.
        list = &holder->children;
    }
    for (unsigned short i = 0; i < bone.numChildren(); ++i)
        Build(static_cast<Ogre::Bone&>(*bone.getChild(i)), holder, *list, world, space, material);
}

std::unique_ptr<SPhysicalBone> CRagdoll::MakeBone(Ogre::Bone& bone, SPhysicalBone* parent, CWorld* world,
                                                  dSpaceID space, CPhysicalMaterial* material)
{
    const SBoneSettings& settings = SettingsOf(bone);
    const SFrame node = FrameOf(getParentNode());
    const Ogre::Real scale = node.scale.x;
    const Ogre::Vector3 toChild = bone.numChildren() > 0 ? bone.getChild(0)->getPosition() : Ogre::Vector3::ZERO;
    const Ogre::Real boneLength = toChild.length();
    // Sizes here are in unscaled bone units. A bone 0.4 long with radius 0 in its settings gets
    // radius 0.1; a leaf gets radius 0.01 and length 0.2, and a leaf with radius 0.15 gets length
    // 0.3.
    const Ogre::Real radius = std::max(settings.radius > 0 ? settings.radius : boneLength / 4, kSmallest);
    const Ogre::Real length = boneLength > kSmallest ? boneLength : std::max(2 * radius, kLeafLength);

    auto record = std::make_unique<SPhysicalBone>();
    record->bone = &bone;
    const Ogre::Vector3 direction = boneLength > kSmallest ? toChild / boneLength : Ogre::Vector3::UNIT_Y;
    // The body sits halfway along the bone, and its Y axis is turned onto the bone's direction.
    // For a first child at (0.4, 0, 0) the centre is (0.2, 0, 0) and the alignment turns Y to X.
    record->centre = direction * (length / 2);
    record->alignment = Ogre::Vector3::UNIT_Y.getRotationTo(direction);

    const Ogre::Quaternion boneWorld = node.orientation * bone._getDerivedOrientation();
    const Ogre::Vector3 boneOrigin = node.position + node.orientation * (node.scale * bone._getDerivedPosition());
    dMass mass;
    // Also fills mass, so it must come before SetMass.
    record->geometry = MakeGeometry(settings, length * scale, radius * scale, space, mass);
    record->body = std::make_unique<CBody>(world, bone.getName());
    record->body->SetMass(mass);
    record->body->SetPosition(boneOrigin + boneWorld * (record->centre * scale));
    record->body->SetOrientation(boneWorld * record->alignment);
    record->body->SetLinearDamping(settings.linearDamping);
    record->body->SetAngularDamping(settings.angularDamping);
    record->geometry->SetBody(record->body.get());
    record->geometry->SetMaterial(material);
    geometries.insert(record->geometry.get());

    if (parent != nullptr)
    {
        // The map owns the joint; the record keeps only a plain pointer to it.
        std::unique_ptr<CJoint>& owned = joints[bone.getName()];
        owned = MakeJoint(world, bone.getName(), settings.jointType, parent->body.get(), record->body.get());
        CJoint* joint = owned.get();
        // ODE stores the bodies' current relative pose as the one to hold, so both must be in
        // place by now; the parent is, because Build makes it first.
        if (settings.jointType == dJointTypeFixed)
            dJointSetFixed(joint->GetId());
        // The joint sits at the bone's own origin, where it meets its parent, and the axes go from
        // bone space to world space.
        joint->SetAnchor(boneOrigin);
        joint->SetAxis(boneWorld * settings.primaryAxis);
        joint->SetAdditionalAxis(boneWorld * settings.secondaryAxis);
        // Stops in the order ODE accepts them: the low one may not pass the high one.
        if (settings.primaryHiStop > settings.primaryLowStop)
        {
            // Parameter 0 is ODE's low stop and 1 its high stop; the last argument picks the axis.
            // Equal stops, like the default 0 and 0, set no limit.
            joint->SetParameter(0, settings.primaryLowStop, 1);
            joint->SetParameter(1, settings.primaryHiStop, 1);
        }
        if (settings.secondaryHiStop > settings.secondaryLowStop)
        {
            joint->SetParameter(0, settings.secondaryLowStop, 2);
            joint->SetParameter(1, settings.secondaryHiStop, 2);
        }
        record->joint = joint;
    }
    // Keeps Ogre's animation update from resetting the bone, which would undo the pose Follow
    // writes.
    bone.setManuallyControlled(true);
    return record;
}

void CRagdoll::TurnToStone()
{
    VisitBones([](const SPhysicalBone& bone) {
        // Leaves the body no old motion to resume if something wakes it.
        bone.body->SetLinearVelocity(Ogre::Vector3::ZERO);
        bone.body->SetAngularVelocity(Ogre::Vector3::ZERO);
        // The shape stays where it is as part of the static world; the body
        // leaves the simulation, and nothing that wakes it moves the bones.
        bone.geometry->SetBody(nullptr);
        bone.body->Sleep();
    });
    // Without bodies there is nothing to freeze, and the flag stays false.
    frozen = IsPhysical();
}

void CRagdoll::ReleasePhysicalControl()
{
    // From here until roots is cleared the records' joint pointers dangle, so the visit below must
    // not use them.
    joints.clear();
    VisitBones([](const SPhysicalBone& bone) {
        bone.bone->setManuallyControlled(false);
        bone.bone->reset();
    });
    roots.clear();
    // The set holds plain pointers: a stale one could match a later geometry created at the same
    // address.
    geometries.clear();
    frozen = false;
}

void CRagdoll::VisitBones(const std::function<void(const SPhysicalBone&)>& visit) const
{
    // The lambda calls itself through this std::function, which it captures by reference. The
    // visitor must not add or remove records during the walk.
    std::function<void(const std::vector<std::unique_ptr<SPhysicalBone>>&)> walk =
        [&](const std::vector<std::unique_ptr<SPhysicalBone>>& level) {
            for (const auto& bone : level)
            {
                visit(*bone);
                walk(bone->children);
            }
        };
    walk(roots);
}

const SPhysicalBone* CRagdoll::FindBone(const std::string& boneName) const
{
    const SPhysicalBone* found = nullptr;
    // The walk cannot stop early, so the null test is what keeps the first match.
    VisitBones([&](const SPhysicalBone& bone) {
        if (found == nullptr && bone.bone->getName() == boneName)
            found = &bone;
    });
    return found;
}

// Takes no lock itself: the caller must have called EnterThread and hold CollisionLock. On a miss
// body and position keep their old values.
bool CRagdoll::Pick(dGeomID ray, CBody*& body, Ogre::Vector3& position) const
{
    dReal nearest = std::numeric_limits<dReal>::max();
    VisitBones([&](const SPhysicalBone& bone) {
        dContactGeom contact;
        // For a ray, ODE's contact depth is the distance from its start, so the smallest depth is
        // the nearest hit: of 3.0 and 1.5, the latter wins.
        if (dCollide(ray, bone.geometry->GetId(), 1, &contact, sizeof(contact)) > 0 && contact.depth < nearest)
        {
            nearest = contact.depth;
            body = bone.body.get();
            position = Ogre::Vector3(static_cast<Ogre::Real>(contact.pos[0]), static_cast<Ogre::Real>(contact.pos[1]),
                                     static_cast<Ogre::Real>(contact.pos[2]));
        }
    });
    return nearest < std::numeric_limits<dReal>::max();
}

void CRagdoll::Synchronise()
{
    if (frozen)
        return;
    // Parents first: a child's pose is set relative to its parent's new one.
    VisitBones([this](const SPhysicalBone& bone) { Follow(bone); });
}

void CRagdoll::Follow(const SPhysicalBone& record) const
{
    const SFrame node = FrameOf(getParentNode());
    // Reverses MakeBone's placement: with scale 1, centre (0, 0.2, 0) and an unturned body at (0,
    // 1.2, 0), the bone's origin is (0, 1, 0).
    const Ogre::Quaternion boneWorld = record.body->GetOrientation() * record.alignment.Inverse();
    const Ogre::Vector3 boneOrigin = record.body->GetPosition() - boneWorld * (record.centre * node.scale);
    // Into the entity's space, then into the parent bone's.
    const Ogre::Quaternion inEntity = node.orientation.Inverse() * boneWorld;
    const Ogre::Vector3 atEntity = (node.orientation.Inverse() * (boneOrigin - node.position)) / node.scale;
    Ogre::Bone& bone = *record.bone;
    // This is the skeleton parent, which may be a collapsed bone without a record; its derived
    // pose already includes what this pass set on its ancestors.
    const SFrame parent = FrameOf(bone.getParent());
    bone.setOrientation(parent.orientation.Inverse() * inEntity);
    bone.setPosition((parent.orientation.Inverse() * (atEntity - parent.position)) / parent.scale);
}

bool CRagdoll::DropsContact(const CContact& contact) const
{
    const CGeometry* first = contact.GetFirstGeometry();
    const CGeometry* second = contact.GetSecondGeometry();
    const bool ownsFirst = geometries.count(first) != 0;
    const bool ownsSecond = geometries.count(second) != 0;
    if (ownsFirst && ownsSecond)
    {
        // Must come before the connection test: stone geometries have no body, and GetBody() would
        // give null there.
        if (frozen || !selfCollisions)
            return true;
        // Joined bones overlap at their joint by construction: never a collision.
        return dAreConnectedExcluding(first->GetBody()->GetId(), second->GetBody()->GetId(), dJointTypeContact) != 0;
    }
    // Stone meets the rest of the static world without a contact.
    const CGeometry* other = ownsFirst ? second : first;
    // When neither geometry is ours the ownership test gives false, and the contact is left to
    // others.
    return frozen && (ownsFirst || ownsSecond) && other->GetBody() == nullptr;
}

Ogre::MovableObject* CRagdollFactory::createInstanceImpl(const Ogre::String& name,
                                                         const Ogre::NameValuePairList* params)
{
    const auto mesh = params != nullptr ? params->find("mesh") : Ogre::NameValuePairList::const_iterator();
    // The null test comes first because a default-made iterator must not be compared with a map's
    // end.
    if (params == nullptr || mesh == params->end())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "a ragdoll needs the parameter 'mesh'",
                    "CRagdollFactory::createInstanceImpl");
    const Ogre::MeshPtr loaded = Ogre::MeshManager::getSingleton().load(
        mesh->second, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    // Checked here because SetBoneSettings uses the skeleton without a null test.
    if (!loaded->getSkeleton())
        OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "a ragdoll's mesh needs a skeleton: " + mesh->second,
                    "CRagdollFactory::createInstanceImpl");
    return new CRagdoll(name, loaded);
}

}
}
