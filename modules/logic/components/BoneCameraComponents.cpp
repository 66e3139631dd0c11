/*
 * Lets components drive a skeleton bone or a camera through the common transform operations. A
 * bone is reached through its mesh instance and that instance's skeleton, a camera directly by
 * name. Getters read the linked object and keep the result in the component's cached member, and
 * setters pass the new value on to the object. Both kinds are registered by name in
 * AddBoneAndCameraComponents.
 */
#include "logic/components/BoneCameraComponents.h"

#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsNodes.h>

using TorvaneApi::IBone;
using TorvaneApi::ICamera;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

namespace Axilane
{

// ---- CComponentBone -------------------------------------------------------------

const Core::CPropertyTable& CComponentBone::ClassProperties()
{
    // "Entity" comes before "Object" because a bone's name means something only within one
    // skeleton, and that skeleton is reached through meshInstance.
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentBone", ".\\ComponentBone.cpp"), kPlaceable), "Entity", Core::CPT_ENTITY,
                  "The mesh instance whose skeleton holds the bone", &CComponentBone::meshInstance,
                  &TorvaneApi::IGraphicsInterface::MeshInstanceGet)
            .Linked("Object", Core::CPT_BONE, Core::CPropertyTable::READ_ONLY,
                    "The bone, by its name in the mesh instance's skeleton",
                    [](CComponentBone& c) { return SceneComponents::NameOf(c.componentObject); },
                    [](CComponentBone& c, const std::string& text) {
                        // A mesh instance without skeleton has no bones: the link stays.
                        if (text.empty() || c.meshInstance == nullptr || !c.meshInstance->HasSkeleton())
                            return;
                        // The HasSkeleton test above is what allows GetSkeleton's result to be
                        // used directly here; keep the two together.
                        c.componentObject = c.meshInstance->GetSkeleton()->GetBone(text);
                    })
            .Build();
    return table;
}

void CComponentBone::SetComponentObject(IBone* bone)
{
    componentObject = bone;
    // Climbs two levels, from bone to skeleton to mesh instance, testing each. If either parent is
    // missing, meshInstance becomes null while the bone itself stays linked.
    TorvaneApi::ISkeletonInstance* skeleton = bone != nullptr ? bone->GetParent() : nullptr;
    meshInstance = skeleton != nullptr ? skeleton->GetParentEntity() : nullptr;
}

CVector3& CComponentBone::GetPosition()
{
    return Refreshed(position, [](IBone& bone) { return bone.GetPosition(); });
}

CQuaternion& CComponentBone::GetOrientation()
{
    // Reading afresh matters because a bone's orientation can be changed by others than this
    // component, such as a running animation.
    return Refreshed(orientation, [](IBone& bone) { return bone.GetOrientation(); });
}

CVector3& CComponentBone::GetScale()
{
    return Refreshed(scale, [](IBone& bone) { return bone.GetScale(); });
}

void CComponentBone::SetPosition(const CVector3& value)
{
    Forwarded(position, value, [](IBone& bone, const CVector3& v) { bone.SetPosition(v); });
}

void CComponentBone::SetOrientation(const CQuaternion& value)
{
    Forwarded(orientation, value, [](IBone& bone, const CQuaternion& q) { bone.SetOrientation(q); });
}

void CComponentBone::SetScale(const CVector3& value)
{
    Forwarded(scale, value, [](IBone& bone, const CVector3& v) { bone.SetScale(v); });
}

// ---- CComponentCamera -----------------------------------------------------------

const Core::CPropertyTable& CComponentCamera::ClassProperties()
{
    // The camera needs no owner, so its name is resolved straight into componentObject.
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentCamera", ".\\ComponentCamera.cpp"), kPlaceable), "Object",
                  Core::CPT_CAMERA, "The camera, by name", &CComponentCamera::componentObject,
                  &TorvaneApi::IGraphicsInterface::CameraGet)
            .Build();
    return table;
}

void CComponentCamera::SetVisible(bool shown)
{
    ShownLinked(shown, [](ICamera& camera, bool flag) { camera.SetVisible(flag); });
}

CVector3& CComponentCamera::GetPosition()
{
    return Refreshed(position, [](ICamera& camera) { return camera.GetPosition(); });
}

CQuaternion& CComponentCamera::GetOrientation()
{
    return Refreshed(orientation, [](ICamera& camera) { return camera.GetOrientation(); });
}

void CComponentCamera::SetPosition(const CVector3& value)
{
    Forwarded(position, value, [](ICamera& camera, const CVector3& v) { camera.SetPosition(v); });
}

void CComponentCamera::SetOrientation(const CQuaternion& value)
{
    Forwarded(orientation, value, [](ICamera& camera, const CQuaternion& q) { camera.SetOrientation(q); });
}

// The empty body replaces the inherited setter, so a scale of (2, 2, 2) has no effect on a camera,
// whereas a bone passes it on.
void CComponentCamera::SetScale(const CVector3&) {}

CVector3& CComponentCamera::GetDirection()
{
    // Direction and orientation are cached in separate members although both describe where the
    // camera points. After SetDirection, the cached orientation is brought up to date when
    // GetOrientation reads the camera again.
    return Refreshed(direction, [](ICamera& camera) { return camera.GetDirection(); });
}

void CComponentCamera::SetDirection(const CVector3& value)
{
    Forwarded(direction, value, [](ICamera& camera, const CVector3& v) { camera.SetDirection(v); });
}

// ---- creators ----------------------------------------------------------------------

void AddBoneAndCameraComponents(SceneComponentCreators& creators)
{
    // These names select the kind, so changing one would break a lookup that uses the old name.
    creators["Bone"] = &CreateSceneComponent<CComponentBone>;
    creators["Camera"] = &CreateSceneComponent<CComponentCamera>;
}

}
