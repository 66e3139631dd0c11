#ifndef KINETAR_ODE_RAGDOLL_H
#define KINETAR_ODE_RAGDOLL_H

// A ragdoll: an Ogre entity of a skinned mesh whose skeleton a world can take
// over. Taking control gives every bone a body with one geometry, sized from
// the bone (its length towards its first child, its radius from its
// settings), and a joint to the body of its nearest ancestor that has one.
// From then on those bones are controlled by hand and follow their bodies
// each time the world is synchronised (on the graphics thread, which owns
// the scene); stepping never touches the scene.
//
// Bone collapse codes: 0 the bone gets a body of its own; 1 it gets none and
// rides rigidly on its parent bone, its children joining the nearest ancestor
// body; 2 neither it nor any bone under it gets a body (the whole branch
// rides rigidly on its parent).
//
// Geometry codes are ODE's classes (0 sphere, 1 box, 2 capsule, running along
// the bone); joint codes are ODE's joint types (1 ball, 2 hinge, 3 slider,
// 5 universal, 6 suspension, 7 fixed, 9 angular motor).

#include "physics/ode/ApiLink.h"

#include <OGRE/OgreEntity.h>
#include <OGRE/OgreMovableObject.h>

#include <ode/ode.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Kinetar
{
class CPhysicalMaterial;

namespace Ode
{
class CBody;
class CContact;
class CGeometry;
class CJoint;
class CWorld;

/// What one bone's body and joint are made from.
struct SBoneSettings
{
    int geometryType = 2;                          ///< 0 sphere, 1 box, 2 capsule
    int jointType = dJointTypeBall;                ///< ODE joint type to the parent body
    Ogre::Vector3 primaryAxis = Ogre::Vector3::UNIT_X;   ///< first joint axis, bone space
    Ogre::Vector3 secondaryAxis = Ogre::Vector3::UNIT_Z; ///< second joint axis, bone space
    int collapseType = 0;                          ///< 0, 1 or 2 (see the file comment)
    Ogre::Real mass = 1;                           ///< total mass of the body
    Ogre::Real radius = 0;                         ///< 0: a quarter of the bone's length
    Ogre::Real primaryHiStop = 0;                  ///< first axis stops; only when hi > lo
    Ogre::Real primaryLowStop = 0;                 ///< (see primaryHiStop)
    Ogre::Real secondaryHiStop = 0;                ///< second axis stops; only when hi > lo
    Ogre::Real secondaryLowStop = 0;               ///< (see secondaryHiStop)
    Ogre::Real linearDamping = 0;                  ///< the body's linear damping scale
    Ogre::Real angularDamping = 0;                 ///< the body's angular damping scale
};

/// One bone with a body, and the bones with bodies under it.
struct SPhysicalBone
{
    Ogre::Bone* bone = nullptr;             ///< the entity's own bone, controlled by hand
    std::unique_ptr<CBody> body;            ///< the bone's body
    std::unique_ptr<CGeometry> geometry;    ///< on the body (static once turned to stone)
    CJoint* joint = nullptr;       ///< to the parent's body (the ragdoll owns it); null for a root
    Ogre::Vector3 centre;          ///< the body's origin in bone space
    Ogre::Quaternion alignment;    ///< the body's orientation in bone space
    std::vector<std::unique_ptr<SPhysicalBone>> children; ///< in skeleton order

    SPhysicalBone();
    /// Children first, then the geometry before its body.
    ~SPhysicalBone();
};

class CRagdoll : public Ogre::Entity
{
public:
    /// The movable type (and factory type) of ragdolls in a scene.
    static const Ogre::String MOVABLE_TYPE;

    /// A ragdoll of a mesh that has a skeleton (made by its factory).
    CRagdoll(const Ogre::String& name, const Ogre::MeshPtr& mesh);
    /// Destroys the bodies (their world must still exist) and the API object.
    ~CRagdoll() override;

    /// MOVABLE_TYPE.
    const Ogre::String& getMovableType() const override { return MOVABLE_TYPE; }

    /// Settings of every bone without settings of its own.
    void SetDefaultBoneSettings(const SBoneSettings& settings) { defaults = settings; }
    /// Settings of every bone without settings of its own.
    const SBoneSettings& GetDefaultBoneSettings() const { return defaults; }
    /// Settings of one bone; an unknown bone throws (Ogre's exception).
    void SetBoneSettings(const std::string& boneName, const SBoneSettings& settings);
    /// Whether the bodies of this ragdoll collide with each other.
    void SetSelfCollisions(bool collide) { selfCollisions = collide; }
    /// Whether the bodies of this ragdoll collide with each other.
    bool GetSelfCollisions() const { return selfCollisions; }

    /// Builds the bodies, geometries (in `space`) and joints at the bones'
    /// current poses in `world`; frozen at once when `frozen`. `material`
    /// (null: none) goes on every geometry. A second call rebuilds.
    void TakePhysicalControl(CWorld* world, dSpaceID space, bool frozen, CPhysicalMaterial* material);
    /// Freezes the ragdoll where it is: its shapes join the static world (others
    /// still collide with them), its bodies sleep and its bones stay put.
    void TurnToStone();
    /// Destroys the bodies; the bones go back to their skeleton's pose.
    void ReleasePhysicalControl();
    /// Whether the bones follow bodies.
    bool IsPhysical() const { return !roots.empty(); }
    /// Whether the bodies are frozen.
    bool IsStatic() const { return frozen; }

    /// The nearest point where a ray geometry meets a bone's geometry, and
    /// that bone's body; false when it meets none.
    bool Pick(dGeomID ray, CBody*& body, Ogre::Vector3& position) const;
    /// Moves the bones under control to their bodies' poses.
    void Synchronise();
    /// True when the contact is this ragdoll's business and must be
    /// dropped: between two of its bodies while self collisions are off, or
    /// between two bodies its joints already hold together.
    bool DropsContact(const CContact& contact) const;

    /// The bones with bodies whose parents have none, in skeleton order.
    const std::vector<std::unique_ptr<SPhysicalBone>>& GetRoots() const { return roots; }
    /// Visits the bones with bodies depth first, parents before children.
    void VisitBones(const std::function<void(const SPhysicalBone&)>& visit) const;
    /// The first bone of that name met depth first; null when none.
    const SPhysicalBone* FindBone(const std::string& boneName) const;

    /// The API object wrapping this ragdoll (null: none); owned: released with it.
    void SetApiLink(Core::IBaseApiInterface* link) { apiLink.Set(link); }
    /// The API object wrapping this ragdoll.
    Core::IBaseApiInterface* GetApiLink() const { return apiLink.Get(); }

private:
    const SBoneSettings& SettingsOf(const Ogre::Bone& bone) const;
    void Build(Ogre::Bone& bone, SPhysicalBone* parent, std::vector<std::unique_ptr<SPhysicalBone>>& siblings,
               CWorld* world, dSpaceID space, CPhysicalMaterial* material);
    std::unique_ptr<SPhysicalBone> MakeBone(Ogre::Bone& bone, SPhysicalBone* parent, CWorld* world, dSpaceID space,
                                            CPhysicalMaterial* material);
    void Follow(const SPhysicalBone& bone) const;

    SBoneSettings defaults;
    std::map<std::string, SBoneSettings> boneSettings;
    std::vector<std::unique_ptr<SPhysicalBone>> roots;
    std::set<const CGeometry*> geometries;
    // Named by bone (unique in a skeleton); released before the bodies.
    std::map<std::string, std::unique_ptr<CJoint>> joints;
    bool selfCollisions = false;
    bool frozen = false;
    CApiLink apiLink;
};

/// Makes ragdolls in a scene manager from the parameter "mesh".
class CRagdollFactory : public Ogre::MovableObjectFactory
{
public:
    /// CRagdoll::MOVABLE_TYPE.
    const Ogre::String& getType() const override { return CRagdoll::MOVABLE_TYPE; }

protected:
    /// Loads the mesh named by "mesh"; a mesh without a skeleton throws.
    Ogre::MovableObject* createInstanceImpl(const Ogre::String& name, const Ogre::NameValuePairList* params) override;
};

}
}

#endif
