/*
 * Copies mesh vertices, triangles and bone weights out of Ogre's buffers and sizes collision
 * shapes from the copies. Reading comes first: the constructors and the Add calls fill the shared
 * vertex, index and bone lists, and the Create calls only measure them. Indices and bone entries
 * both refer to positions in the one vertex list, so vertices may be appended but not reordered or
 * removed. Shapes are computed in the informer's space and then carried to the scene node of the
 * first entity, if there is one.
 */
#include "physics/ode/EntityInformer.h"

#include "physics/ode/Body.h"

#include <OGRE/OgreBone.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSubMesh.h>

#include <algorithm>
#include <map>

namespace Kinetar
{
namespace Ode
{

namespace
{

// The axis-aligned box around the points.
Ogre::AxisAlignedBox BoundsOf(const std::vector<Ogre::Vector3>& points)
{
    // A new box is null, so the first merged point becomes the whole box. Without points it stays
    // null and has no centre, which is why the callers test for empty vertices first.
    Ogre::AxisAlignedBox box;
    for (const Ogre::Vector3& point : points)
        box.merge(point);
    return box;
}

// Appends the positions of `data` moved by `transform`.
void ReadVertices(const Ogre::VertexData& data, const Ogre::Matrix4& transform, std::vector<Ogre::Vector3>& out)
{
    const Ogre::VertexElement* position = data.vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    // Vertex data without a position element adds nothing to the list.
    if (position == nullptr)
        return;
    const Ogre::HardwareVertexBufferSharedPtr buffer = data.vertexBufferBinding->getBuffer(position->getSource());
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    // `vertexStart` counts vertices while the pointer counts bytes, hence the product with the
    // vertex size.
    const auto* base = static_cast<const unsigned char*>(lock.pData) + data.vertexStart * buffer->getVertexSize();
    for (std::size_t i = 0; i < data.vertexCount; ++i, base += buffer->getVertexSize())
    {
        float* xyz = nullptr;
        // Finds the position inside the interleaved vertex by the element's own offset. The cast
        // only satisfies Ogre's signature; the buffer is locked for reading and not written.
        position->baseVertexPointerToElement(const_cast<unsigned char*>(base), &xyz);
        out.push_back(transform * Ogre::Vector3(xyz[0], xyz[1], xyz[2]));
    }
}

// Appends the triangles of `data`, each index moved by `first`.
void ReadIndices(const Ogre::IndexData& data, std::uint32_t first, std::vector<std::uint32_t>& out)
{
    if (data.indexBuffer == nullptr || data.indexCount == 0)
        return;
    Ogre::HardwareBufferLockGuard lock(data.indexBuffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    // Drops an incomplete triangle at the end: 8 indices give 6, so the list's length stays a
    // multiple of three.
    const std::size_t count = data.indexCount - data.indexCount % 3;
    if (data.indexBuffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT)
    {
        const auto* index = static_cast<const std::uint32_t*>(lock.pData) + data.indexStart;
        // Mesh indices count from the mesh's own first vertex, so each is shifted to where that
        // vertex landed: with `first` at 100, index 5 becomes 105.
        for (std::size_t i = 0; i < count; ++i)
            out.push_back(first + index[i]);
    }
    else
    {
        const auto* index = static_cast<const std::uint16_t*>(lock.pData) + data.indexStart;
        for (std::size_t i = 0; i < count; ++i)
            out.push_back(first + index[i]);
    }
}

}

CEntityInformer::CEntityInformer(Ogre::Entity* entity, const Ogre::Matrix4& transform) : first(entity)
{
    AddEntity(entity, transform);
}

CEntityInformer::CEntityInformer(const Ogre::Mesh& mesh, const Ogre::Matrix4& transform) : first(nullptr)
{
    AddMesh(mesh, transform);
}

void CEntityInformer::AddEntity(Ogre::Entity* entity, const Ogre::Matrix4& transform)
{
    AddMesh(*entity->getMesh(), transform);
}

void CEntityInformer::AddMesh(const Ogre::Mesh& mesh, const Ogre::Matrix4& transform)
{
    // Only the first skeleton found is kept, together with the transform of its mesh, because
    // BonePose must move the bones exactly as that mesh's vertices were moved.
    if (!skeleton && mesh.getSkeleton())
    {
        skeleton = mesh.getSkeleton();
        skeletonTransform = transform;
    }
    // The shared vertices are read once; every sub-mesh using them indexes
    // that one copy.
    std::map<const Ogre::VertexData*, std::uint32_t> firstVertexOf;
    for (const Ogre::SubMesh* subMesh : mesh.getSubMeshes())
    {
        const Ogre::VertexData* data = subMesh->useSharedVertices ? mesh.sharedVertexData : subMesh->vertexData;
        if (data == nullptr)
            continue;
        auto known = firstVertexOf.find(data);
        if (known == firstVertexOf.end())
        {
            // The size is taken before ReadVertices appends, so it is the index the first new
            // vertex will get. The map lasts for one call: the same mesh added again with another
            // transform gets its own copy.
            known = firstVertexOf.emplace(data, static_cast<std::uint32_t>(vertices.size())).first;
            ReadVertices(*data, transform, vertices);
            // Bone assignments are stored beside the vertices they describe: on the mesh for
            // shared ones, on the sub-mesh for its own. Reading them here, once per vertex block,
            // keeps them in step with the copy.
            ReadBones(subMesh->useSharedVertices ? mesh.getBoneAssignments() : subMesh->getBoneAssignments(),
                      known->second);
        }
        // Strips, fans and lines are not lists of index triples, so they add no triangles; their
        // vertices still count towards the size and centre.
        if (subMesh->operationType == Ogre::RenderOperation::OT_TRIANGLE_LIST)
            ReadIndices(*subMesh->indexData, known->second, indices);
    }
}

Ogre::Vector3 CEntityInformer::GetCenter() const
{
    return vertices.empty() ? Ogre::Vector3::ZERO : BoundsOf(vertices).getCenter();
}

Ogre::Vector3 CEntityInformer::GetSize() const
{
    return vertices.empty() ? Ogre::Vector3::ZERO : BoundsOf(vertices).getSize();
}

Ogre::Real CEntityInformer::GetRadius() const
{
    const Ogre::Vector3 size = GetSize();
    // A size of (2, 4, 1) gives 2. The sphere spans the longest edge but need not reach the box's
    // corners.
    return std::max({size.x, size.y, size.z}) / 2;
}

void CEntityInformer::Place(CGeometry& geometry, const Ogre::Vector3& localCenter) const
{
    // Without an entity, or with one not attached to a node, the informer's space is taken as the
    // world.
    const Ogre::SceneNode* node = first == nullptr ? nullptr : first->getParentSceneNode();
    if (node == nullptr)
    {
        geometry.SetPosition(localCenter);
        return;
    }
    geometry.SetOrientation(node->_getDerivedOrientation());
    // The centre is turned with the node before the node's position is added: (1, 0, 0) on a node
    // at (5, 0, 0) with a quarter turn about Y lands at (5, 0, -1).
    geometry.SetPosition(node->_getDerivedPosition() + node->_getDerivedOrientation() * localCenter);
}

CEntityInformer::SDynamicShape CEntityInformer::Dynamic(const dMass& mass, std::unique_ptr<CGeometry> geometry,
                                                        CWorld* world) const
{
    SDynamicShape shape{std::make_unique<CBody>(world, first == nullptr ? std::string() : first->getName()),
                        std::move(geometry)};
    shape.body->SetMass(mass);
    Ogre::SceneNode* node = first == nullptr ? nullptr : first->getParentSceneNode();
    if (node != nullptr)
    {
        shape.body->SetPosition(node->_getDerivedPosition());
        shape.body->SetOrientation(node->_getDerivedOrientation());
        shape.body->SetSceneNode(node);
    }
    // Attaching has to come before the offset below, since ODE allows offsets only on a geometry
    // with a body and attaching drops an earlier one.
    shape.geometry->SetBody(shape.body.get());
    const Ogre::Vector3 center = GetCenter();
    // The body stays at the node's origin so that both share one pose; only the geometry shifts to
    // surround vertices that are not centred there.
    if (center != Ogre::Vector3::ZERO)
        shape.geometry->SetOffsetPosition(center);
    return shape;
}

CEntityInformer::SDynamicShape CEntityInformer::CreateSingleDynamicSphere(Ogre::Real mass, CWorld* world,
                                                                          dSpaceID space) const
{
    dMass sphere;
    // Takes the total mass, not a density, and the same radius as the geometry, so the inertia
    // fits the shape.
    dMassSetSphereTotal(&sphere, mass, GetRadius());
    return Dynamic(sphere, std::make_unique<CSphereGeometry>(GetRadius(), space), world);
}

CEntityInformer::SDynamicShape CEntityInformer::CreateSingleDynamicBox(Ogre::Real mass, CWorld* world,
                                                                       dSpaceID space) const
{
    const Ogre::Vector3 size = GetSize();
    dMass box;
    dMassSetBoxTotal(&box, mass, size.x, size.y, size.z);
    return Dynamic(box, std::make_unique<CBoxGeometry>(size, space), world);
}

std::unique_ptr<CTriangleMeshGeometry> CEntityInformer::CreateStaticTriangleMesh(dSpaceID space) const
{
    if (vertices.empty() || indices.empty())
        return nullptr;
    auto mesh = std::make_unique<CTriangleMeshGeometry>(vertices, indices, space);
    // The vertices already hold their place in the informer's space, so no centre is added, unlike
    // for the box below, whose origin is its middle.
    Place(*mesh, Ogre::Vector3::ZERO);
    return mesh;
}

std::unique_ptr<CBoxGeometry> CEntityInformer::CreateStaticBox(dSpaceID space) const
{
    auto box = std::make_unique<CBoxGeometry>(GetSize(), space);
    Place(*box, GetCenter());
    return box;
}

void CEntityInformer::ReadBones(const Ogre::Mesh::VertexBoneAssignmentList& assignments, std::uint32_t firstVertex)
{
    for (const auto& entry : assignments)
    {
        const Ogre::VertexBoneAssignment& assignment = entry.second;
        // A vertex seen for the first time starts with weight 0, so any positive weight replaces
        // it. Weights 0.3 for bone 2 and then 0.7 for bone 5 leave bone 5; on a tie the earlier
        // bone stays.
        auto& bone = boneOfVertex[firstVertex + static_cast<std::uint32_t>(assignment.vertexIndex)];
        if (assignment.weight > bone.second)
            bone = {assignment.boneIndex, assignment.weight};
    }
}

bool CEntityInformer::BonePose(unsigned short bone, Ogre::Vector3& position, Ogre::Quaternion& orientation) const
{
    if (!skeleton || bone >= skeleton->getNumBones())
        return false;
    const Ogre::Bone* found = skeleton->getBone(bone);
    position = skeletonTransform * found->_getDerivedPosition();
    // Only the transform's 3x3 part is used, because its translation moves a bone without turning
    // it.
    orientation = Ogre::Quaternion(skeletonTransform.linear()) * found->_getDerivedOrientation();
    return true;
}

bool CEntityInformer::BoneBox(unsigned short bone, const Ogre::Vector3& origin, const Ogre::Quaternion& frame,
                              Ogre::AxisAlignedBox& box) const
{
    const Ogre::Quaternion inverse = frame.Inverse();
    // Each vertex goes from the informer's space into the given frame. The box must come in null:
    // if it is still null afterwards, the bone owns no vertex.
    for (const auto& entry : boneOfVertex)
        if (entry.second.first == bone)
            box.merge(inverse * (vertices[entry.first] - origin));
    return !box.isNull();
}

std::unique_ptr<CCapsuleGeometry> CEntityInformer::CreateOrientedCapsule(unsigned short bone, dSpaceID space) const
{
    Ogre::Vector3 origin;
    Ogre::Quaternion frame;
    Ogre::AxisAlignedBox box;
    // The order matters: BonePose fills the origin and frame that BoneBox then measures in.
    if (!BonePose(bone, origin, frame) || !BoneBox(bone, origin, frame, box))
        return nullptr;
    const Ogre::Vector3 size = box.getSize();
    const Ogre::Real radius = std::max(size.x, size.z) / 2;
    // The round ends take 2 * radius off the Y extent: a box of (2, 10, 4) gives radius 2 and
    // length 6. A box of (4, 3, 4) would give -1, so the length is held at 0.
    auto capsule = std::make_unique<CCapsuleGeometry>(radius, std::max(size.y - 2 * radius, Ogre::Real(0)), space);
    Place(*capsule, origin + frame * box.getCenter());
    // Must follow Place, which sets the node's orientation alone and would overwrite the bone's
    // turn.
    capsule->SetOrientation(PlacedOrientation(frame));
    return capsule;
}

std::unique_ptr<CBoxGeometry> CEntityInformer::CreateOrientedBox(unsigned short bone, dSpaceID space) const
{
    Ogre::Vector3 origin;
    Ogre::Quaternion frame;
    Ogre::AxisAlignedBox box;
    if (!BonePose(bone, origin, frame) || !BoneBox(bone, origin, frame, box))
        return nullptr;
    auto geometry = std::make_unique<CBoxGeometry>(box.getSize(), space);
    Place(*geometry, origin + frame * box.getCenter());
    geometry->SetOrientation(PlacedOrientation(frame));
    return geometry;
}

std::unique_ptr<CBoxGeometry> CEntityInformer::CreateAlignedBox(unsigned short bone, dSpaceID space) const
{
    Ogre::Vector3 origin;
    Ogre::Quaternion frame;
    Ogre::AxisAlignedBox box;
    // BonePose serves only to reject an unknown bone here. The zero origin and identity frame keep
    // the box along the informer's axes, so Place needs no further turn after it.
    if (!BonePose(bone, origin, frame) || !BoneBox(bone, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY, box))
        return nullptr;
    auto geometry = std::make_unique<CBoxGeometry>(box.getSize(), space);
    Place(*geometry, box.getCenter());
    return geometry;
}

Ogre::Quaternion CEntityInformer::PlacedOrientation(const Ogre::Quaternion& local) const
{
    const Ogre::SceneNode* node = first == nullptr ? nullptr : first->getParentSceneNode();
    // The local turn applies first, then the node's; swapping the factors would turn the shape
    // about the wrong axes.
    return node == nullptr ? local : node->_getDerivedOrientation() * local;
}

}
}
