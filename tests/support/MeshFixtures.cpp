/*
 * Builds small Ogre meshes and a skeleton entirely in memory and registers them with Ogre's
 * managers under names the caller picks. The shared-vertex variants start from one unfinished
 * cube, add bone assignments, a morph track or poses to it, and only then set its bounds and load
 * it; the split variant builds its own vertices and ends with the same finishing step. The
 * numbering of the eight shared corners ties these parts together: vertices, triangle indices,
 * bone assignments, morph buffers and pose offsets all depend on it. Removal goes by the mesh and
 * by the name and group of its skeleton.
 */
#include "tests/support/MeshFixtures.h"

#include <OGRE/OgreAnimation.h>
#include <OGRE/OgreAnimationTrack.h>
#include <OGRE/OgreBone.h>
#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreKeyFrame.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgrePose.h>
#include <OGRE/OgreSkeletonManager.h>
#include <OGRE/OgreSubMesh.h>
#include <OGRE/OgreVertexBoneAssignment.h>

#include <array>
#include <cmath>

namespace TestSupport
{

namespace
{

const Ogre::Real Half = 0.5;

/// One vertex as the fixtures store it: the position in a buffer of its own
/// (morph key frames replace exactly that buffer), normal and texture
/// coordinates in a second one.
struct SVertex
{
    Ogre::Vector3 position;
    Ogre::Vector3 normal;
    Ogre::Vector2 uv;
};

/// The corners of one cube face, counter-clockwise seen from outside:
/// `axis` 0-2 and `sign` +1 or -1 pick the face.
std::array<Ogre::Vector3, 4> FaceCorners(int axis, Ogre::Real sign)
{
    // Writing through `axis` and the two axes after it, modulo 3, lets one routine serve all six
    // faces. `axis` must be 0 to 2, since it indexes the vector directly.
    Ogre::Vector3 normal = Ogre::Vector3::ZERO;
    normal[axis] = sign;
    Ogre::Vector3 u = Ogre::Vector3::ZERO;
    Ogre::Vector3 v = Ogre::Vector3::ZERO;
    // u x v points along the normal, whose sign decides their order.
    u[(axis + (sign > 0 ? 1 : 2)) % 3] = 1;
    v[(axis + (sign > 0 ? 2 : 1)) % 3] = 1;
    // Walks round the face in the order (-u,-v), (+u,-v), (+u,+v), (-u,+v). For +X, u is Y and v
    // is Z, so the corners are (0.5,-0.5,-0.5), (0.5,0.5,-0.5), (0.5,0.5,0.5) and (0.5,-0.5,0.5),
    // which are shared corners 1, 3, 7 and 5.
    const Ogre::Real steps[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::array<Ogre::Vector3, 4> corners;
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = (normal + u * steps[i][0] + v * steps[i][1]) * Half;
    return corners;
}

/// The faces of a half of the cube: the upper half has the positive ones.
std::array<std::pair<int, Ogre::Real>, 3> HalfFaces(bool upper)
{
    const Ogre::Real sign = upper ? 1 : -1;
    return {{{0, sign}, {1, sign}, {2, sign}}};
}

/// The shared cube's corner at `position`: bit 0 is +X, bit 1 +Y, bit 2 +Z.
Ogre::uint32 CornerIndex(const Ogre::Vector3& position)
{
    // Only the signs count, so a coordinate of exactly 0 falls on the negative side.
    // (0.5,-0.5,0.5) gives 1 | 0 | 4 = 5. This must stay the inverse of the bit tests in
    // SharedCorners, or indices and poses would address the wrong vertices.
    return (position.x > 0 ? 1u : 0u) | (position.y > 0 ? 2u : 0u) | (position.z > 0 ? 4u : 0u);
}

// Lists the corners so that each one's place in the vector equals its CornerIndex. MakeMorphMesh
// calls this again for its key frames and relies on getting the same order.
std::vector<SVertex> SharedCorners()
{
    std::vector<SVertex> corners(8);
    for (Ogre::uint32 i = 0; i < 8; ++i)
    {
        const Ogre::Vector3 position((i & 1) ? Half : -Half, (i & 2) ? Half : -Half, (i & 4) ? Half : -Half);
        // Three faces meet at each corner, so the normal points diagonally outwards, about 0.577
        // per axis, instead of along one face. The texture coordinates come from x and y alone:
        // corner 5 at (0.5,-0.5,0.5) gets (1,0), the same as corner 1 behind it.
        corners[i] = {position, position.normalisedCopy(), Ogre::Vector2(position.x + Half, position.y + Half)};
    }
    return corners;
}

// Packs the positions tightly at 12 bytes each, the layout that vertex source 0 declares, so the
// result can serve as a mesh's position buffer or as a morph key frame.
Ogre::HardwareVertexBufferSharedPtr PositionBuffer(const std::vector<Ogre::Vector3>& positions)
{
    Ogre::HardwareVertexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        3 * sizeof(float), positions.size(), Ogre::HardwareBuffer::HBU_STATIC);
    std::vector<float> floats;
    // Ogre::Real can be double depending on how Ogre is configured, while the buffer holds floats,
    // so the components are converted one by one instead of copying the vectors' memory.
    for (const Ogre::Vector3& position : positions)
        floats.insert(floats.end(), {float(position.x), float(position.y), float(position.z)});
    buffer->writeData(0, buffer->getSizeInBytes(), floats.data(), true);
    return buffer;
}

// Returns a newly allocated object that the caller must hand to a mesh or sub-mesh, which then
// owns it.
Ogre::VertexData* MakeVertexData(const std::vector<SVertex>& vertices)
{
    Ogre::VertexData* data = OGRE_NEW Ogre::VertexData;
    data->vertexStart = 0;
    data->vertexCount = vertices.size();
    Ogre::VertexDeclaration* declaration = data->vertexDeclaration;
    // Source 0 holds positions only; source 1 holds normal and texture coordinates in 20 bytes per
    // vertex, the latter at offset 12. The order in which `rest` is filled below must match these
    // offsets.
    declaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    declaration->addElement(1, 0, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    declaration->addElement(1, 3 * sizeof(float), Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);

    std::vector<Ogre::Vector3> positions;
    std::vector<float> rest;
    for (const SVertex& vertex : vertices)
    {
        positions.push_back(vertex.position);
        rest.insert(rest.end(), {float(vertex.normal.x), float(vertex.normal.y), float(vertex.normal.z),
                                 float(vertex.uv.x), float(vertex.uv.y)});
    }
    Ogre::HardwareVertexBufferSharedPtr attributes = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        5 * sizeof(float), vertices.size(), Ogre::HardwareBuffer::HBU_STATIC);
    attributes->writeData(0, attributes->getSizeInBytes(), rest.data(), true);
    data->vertexBufferBinding->setBinding(0, PositionBuffer(positions));
    data->vertexBufferBinding->setBinding(1, attributes);
    return data;
}

// Gives the sub-mesh an index buffer of the requested width covering the whole list. The width has
// to match the element size of the data written, hence the two branches.
void FillIndices(Ogre::SubMesh& sub, const std::vector<Ogre::uint32>& indices,
                 Ogre::HardwareIndexBuffer::IndexType indexType)
{
    Ogre::HardwareIndexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        indexType, indices.size(), Ogre::HardwareBuffer::HBU_STATIC);
    if (indexType == Ogre::HardwareIndexBuffer::IT_32BIT)
        buffer->writeData(0, buffer->getSizeInBytes(), indices.data(), true);
    else
    {
        // The narrowing keeps only the low 16 bits, so indices must stay below 65536. The cubes
        // here reach at most 7 with shared vertices and 11 with split ones.
        const std::vector<Ogre::uint16> narrow(indices.begin(), indices.end());
        buffer->writeData(0, buffer->getSizeInBytes(), narrow.data(), true);
    }
    sub.indexData->indexBuffer = buffer;
    sub.indexData->indexStart = 0;
    sub.indexData->indexCount = indices.size();
}

/// Two triangles per quad of consecutive corner numbers a, b, c, d.
void AddQuad(std::vector<Ogre::uint32>& indices, Ogre::uint32 a, Ogre::uint32 b, Ogre::uint32 c, Ogre::uint32 d)
{
    // Splitting along the a-c diagonal keeps the winding of the corners in both triangles: 1, 3,
    // 7, 5 becomes 1 3 7 and 1 7 5.
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

// Creates the sub-mesh without geometry. The caller still has to choose shared or own vertices and
// fill the indices.
Ogre::SubMesh* AddHalf(Ogre::Mesh& mesh, bool upper)
{
    Ogre::SubMesh* sub = mesh.createSubMesh(upper ? "Upper" : "Lower");
    sub->setMaterialName("BaseWhite");
    sub->operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    return sub;
}

// The name must be free in its group, because the manager rejects a duplicate. MakeSkeleton uses
// the same group, which RemoveFixtureMesh depends on when it looks up the skeleton.
Ogre::MeshPtr NewMesh(const std::string& name)
{
    return Ogre::MeshManager::getSingleton().createManual(name, Ogre::RGN_DEFAULT);
}

/// Bounds of the unit cube, then loaded: a manual mesh without a loader
/// keeps what was built into it.
Ogre::MeshPtr Finish(const Ogre::MeshPtr& mesh)
{
    mesh->_setBounds(Ogre::AxisAlignedBox(-Half, -Half, -Half, Half, Half, Half), false);
    // The distance from the centre to a corner: the square root of 3 * 0.25, about 0.866.
    mesh->_setBoundingSphereRadius(std::sqrt(3 * Half * Half));
    mesh->load();
    return mesh;
}

/// A shared cube, not yet loaded, so that callers can add to it.
Ogre::MeshPtr BuildSharedCube(const std::string& name, Ogre::HardwareIndexBuffer::IndexType indexType)
{
    Ogre::MeshPtr mesh = NewMesh(name);
    mesh->sharedVertexData = MakeVertexData(SharedCorners());
    for (bool upper : {true, false})
    {
        // "Upper" is created first and so has sub-mesh index 0, "Lower" index 1. Each ends up with
        // 18 indices: three faces of two triangles.
        Ogre::SubMesh* sub = AddHalf(*mesh, upper);
        sub->useSharedVertices = true;
        std::vector<Ogre::uint32> indices;
        for (const auto& face : HalfFaces(upper))
        {
            const auto corners = FaceCorners(face.first, face.second);
            AddQuad(indices, CornerIndex(corners[0]), CornerIndex(corners[1]), CornerIndex(corners[2]),
                    CornerIndex(corners[3]));
        }
        FillIndices(*sub, indices, indexType);
    }
    return mesh;
}

// Needs all bones to exist already, since it makes one track per bone, with the bone's handle as
// the track's handle.
Ogre::Animation& AddWalk(Ogre::Skeleton& skeleton)
{
    Ogre::Animation* walk = skeleton.createAnimation(MeshFixtureNames::Walk, 2);
    for (unsigned short handle = 0; handle < skeleton.getNumBones(); ++handle)
    {
        Ogre::NodeAnimationTrack* track = walk->createNodeTrack(handle, skeleton.getBone(handle));
        for (int second = 0; second <= 2; ++second)
        {
            Ogre::TransformKeyFrame* key = track->createNodeKeyFrame(Ogre::Real(second));
            // Every bone turns 30 degrees about Y at 1 s and is back at 2 s. "Arm" and "Hand" also
            // inherit the turn of "Root", so at 1 s they stand at 60 degrees overall.
            key->setRotation(Ogre::Quaternion(Ogre::Degree(Ogre::Real(second == 1 ? 30 : 0)), Ogre::Vector3::UNIT_Y));
        }
    }
    return *walk;
}

Ogre::Animation& AddAttack(Ogre::Skeleton& skeleton)
{
    Ogre::Animation* attack = skeleton.createAnimation(MeshFixtureNames::Attack, 1);
    const unsigned short arm = skeleton.getBone("Arm")->getHandle();
    Ogre::NodeAnimationTrack* track = attack->createNodeTrack(arm, skeleton.getBone(arm));
    track->createNodeKeyFrame(0)->setTranslate(Ogre::Vector3::ZERO);
    // Key frame translations add to the binding pose: "Arm" rests at x = 0.5 and reaches x = 1.5
    // halfway through.
    track->createNodeKeyFrame(Ogre::Real(0.5))->setTranslate(Ogre::Vector3(1, 0, 0));
    track->createNodeKeyFrame(1)->setTranslate(Ogre::Vector3::ZERO);
    return *attack;
}

}  // namespace

const std::vector<std::string>& MeshFixtureNames::Bones()
{
    // MakeSkeleton creates the bones in this order, giving them handles 0, 1 and 2. "Arm" and
    // "Hand" are also looked up by literal name in this code, so renaming one means changing those
    // places too.
    static const std::vector<std::string> bones = {"Root", "Arm", "Hand"};
    return bones;
}

Ogre::MeshPtr MakeSharedCubeMesh(const std::string& name, Ogre::HardwareIndexBuffer::IndexType indexType)
{
    return Finish(BuildSharedCube(name, indexType));
}

Ogre::MeshPtr MakeSplitCubeMesh(const std::string& name, Ogre::HardwareIndexBuffer::IndexType indexType)
{
    Ogre::MeshPtr mesh = NewMesh(name);
    for (bool upper : {true, false})
    {
        Ogre::SubMesh* sub = AddHalf(*mesh, upper);
        sub->useSharedVertices = false;
        std::vector<SVertex> vertices;
        std::vector<Ogre::uint32> indices;
        for (const auto& face : HalfFaces(upper))
        {
            // Each face has its own four vertices, so all of them can carry the flat face normal
            // and a full set of texture coordinates, which shared corners cannot.
            Ogre::Vector3 normal = Ogre::Vector3::ZERO;
            normal[face.first] = face.second;
            // Index of this face's first vertex within the half: 0, 4, then 8. The second face
            // therefore gets triangles 4 5 6 and 4 6 7.
            const Ogre::uint32 first = Ogre::uint32(vertices.size());
            const Ogre::Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            const auto corners = FaceCorners(face.first, face.second);
            for (size_t i = 0; i < corners.size(); ++i)
                vertices.push_back({corners[i], normal, uvs[i]});
            AddQuad(indices, first, first + 1, first + 2, first + 3);
        }
        sub->vertexData = MakeVertexData(vertices);
        FillIndices(*sub, indices, indexType);
    }
    return Finish(mesh);
}

Ogre::SkeletonPtr MakeSkeleton(const std::string& name)
{
    Ogre::SkeletonPtr skeleton = Ogre::SkeletonManager::getSingleton().create(name, Ogre::RGN_DEFAULT, true);
    const std::vector<std::string>& names = MeshFixtureNames::Bones();
    Ogre::Bone* root = skeleton->createBone(names[0]);
    Ogre::Bone* arm = skeleton->createBone(names[1]);
    Ogre::Bone* hand = skeleton->createBone(names[2]);
    root->addChild(arm);
    root->addChild(hand);
    arm->setPosition(Half, 0, 0);
    hand->setPosition(-Half, 0, 0);
    // Must follow the positioning above: the binding pose captures the bones as they stand now,
    // and both animations and skinning are relative to it.
    skeleton->setBindingPose();
    AddWalk(*skeleton);
    AddAttack(*skeleton);
    skeleton->load();
    return skeleton;
}

Ogre::MeshPtr MakeSkinnedMesh(const std::string& name)
{
    // Created before the mesh refers to it, so that the name set below resolves to this skeleton.
    const Ogre::SkeletonPtr skeleton = MakeSkeleton(name + ".skeleton");
    Ogre::MeshPtr mesh = BuildSharedCube(name, Ogre::HardwareIndexBuffer::IT_16BIT);
    mesh->setSkeletonName(skeleton->getName());
    const unsigned short arm = skeleton->getBone("Arm")->getHandle();
    const unsigned short hand = skeleton->getBone("Hand")->getHandle();
    for (Ogre::uint32 corner = 0; corner < 8; ++corner)
        mesh->addBoneAssignment(Ogre::VertexBoneAssignment{corner, (corner & 1) ? arm : hand, 1});
    // Turns the assignments into blend indices and weights in the shared vertex data. Each corner
    // has a single bone at full weight: corner 5 has bit 0 set and follows "Arm", corner 6 follows
    // "Hand".
    mesh->_compileBoneAssignments();
    return Finish(mesh);
}

Ogre::MeshPtr MakeMorphMesh(const std::string& name)
{
    Ogre::MeshPtr mesh = BuildSharedCube(name, Ogre::HardwareIndexBuffer::IT_16BIT);
    std::vector<Ogre::Vector3> rest;
    for (const SVertex& corner : SharedCorners())
        rest.push_back(corner.position);
    std::vector<Ogre::Vector3> grown;
    for (const Ogre::Vector3& position : rest)
        grown.push_back(position * 2);
    Ogre::Animation* morph = mesh->createAnimation(MeshFixtureNames::Morph, 1);
    // Handle 0 is the shared vertex data.
    Ogre::VertexAnimationTrack* track = morph->createVertexTrack(0, mesh->sharedVertexData, Ogre::VAT_MORPH);
    // Each key frame replaces all positions, so its buffer needs the same vertex count and order
    // as the shared data. Ogre blends linearly between keys: at 0.25 s the cube is 1.5 times its
    // size.
    track->createVertexMorphKeyFrame(0)->setVertexBuffer(PositionBuffer(rest));
    track->createVertexMorphKeyFrame(Ogre::Real(0.5))->setVertexBuffer(PositionBuffer(grown));
    track->createVertexMorphKeyFrame(1)->setVertexBuffer(PositionBuffer(rest));
    return Finish(mesh);
}

Ogre::MeshPtr MakePoseMesh(const std::string& name)
{
    Ogre::MeshPtr mesh = BuildSharedCube(name, Ogre::HardwareIndexBuffer::IT_16BIT);
    // Target 0 is the shared vertex data.
    Ogre::Pose* smile = mesh->createPose(0, MeshFixtureNames::Smile);
    // Pose offsets are added to the base position, scaled by influence. "smile" lifts corners 7
    // and 6 from y = 0.5 to 1 at full influence; "blink" lowers corner 3 to 0.
    smile->addVertex(CornerIndex(Ogre::Vector3(Half, Half, Half)), Ogre::Vector3(0, Half, 0));
    smile->addVertex(CornerIndex(Ogre::Vector3(-Half, Half, Half)), Ogre::Vector3(0, Half, 0));
    Ogre::Pose* blink = mesh->createPose(0, MeshFixtureNames::Blink);
    blink->addVertex(CornerIndex(Ogre::Vector3(Half, Half, -Half)), Ogre::Vector3(0, -Half, 0));
    Ogre::Animation* expression = mesh->createAnimation(MeshFixtureNames::Expression, 1);
    Ogre::VertexAnimationTrack* track = expression->createVertexTrack(0, mesh->sharedVertexData, Ogre::VAT_POSE);
    track->createVertexPoseKeyFrame(0);
    Ogre::VertexPoseKeyFrame* middle = track->createVertexPoseKeyFrame(Ogre::Real(0.5));
    // Poses are referenced by creation order, so swapping the createPose calls would swap the
    // effects. Here "smile" is at full influence and "blink" at half, putting corner 3 at y =
    // 0.25; at the end only "blink" remains.
    middle->addPoseReference(0, 1);
    middle->addPoseReference(1, Ogre::Real(0.5));
    track->createVertexPoseKeyFrame(1)->addPoseReference(1, 1);
    return Finish(mesh);
}

void RemoveFixtureMesh(const Ogre::MeshPtr& mesh)
{
    // Copied before the mesh leaves its manager. The caller's pointer keeps the mesh itself alive
    // for the getGroup calls below.
    const std::string skeleton = mesh->getSkeletonName();
    Ogre::MeshManager::getSingleton().remove(mesh);
    // Clones share their original's skeleton: whichever goes last removes it.
    Ogre::SkeletonManager& skeletons = Ogre::SkeletonManager::getSingleton();
    // Meshes without a skeleton stop at the empty name. The existence check lets several meshes
    // naming the same skeleton pass through here without removing it twice.
    if (!skeleton.empty() && skeletons.resourceExists(skeleton, mesh->getGroup()))
        skeletons.remove(skeleton, mesh->getGroup());
}

CMeshFixtures::~CMeshFixtures()
{
    for (const Ogre::MeshPtr& mesh : meshes)
        RemoveFixtureMesh(mesh);
}

Ogre::MeshPtr CMeshFixtures::Keep(const Ogre::MeshPtr& mesh)
{
    // The destructor dereferences every entry, so `mesh` must not be null.
    meshes.push_back(mesh);
    return mesh;
}

}  // namespace TestSupport
