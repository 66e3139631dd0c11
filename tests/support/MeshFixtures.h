#ifndef TESTS_SUPPORT_MESHFIXTURES_H
#define TESTS_SUPPORT_MESHFIXTURES_H

// Meshes and skeletons built in code for tests that need geometry, bones,
// node animations, morphs or poses: no asset files, only Ogre's managers and
// the software buffers the headless harness brings (make a CHeadlessOgre
// first). Every cube has edge 1, is centred on the origin, carries
// positions, normals and texture coordinates, and has two sub-meshes,
// "Upper" (the +X, +Y and +Z faces) and "Lower" (the other three), of
// material "BaseWhite".

#include <OGRE/OgreHardwareIndexBuffer.h>
#include <OGRE/OgreMesh.h>
#include <OGRE/OgreSkeleton.h>

#include <string>
#include <vector>

namespace TestSupport
{

/// The names the fixtures give their parts, for tests to look them up by.
namespace MeshFixtureNames
{
/// The skeleton's bones in handle order: "Root" has the other two as
/// children, "Arm" at +X and "Hand" at -X.
const std::vector<std::string>& Bones();
/// Node-track animation of all three bones, 2 s long.
inline const char* const Walk = "walk1";
/// Node-track animation of "Arm" only, 1 s long.
inline const char* const Attack = "atk1";
/// Morph animation of the shared vertices of MakeMorphMesh, 1 s long.
inline const char* const Morph = "morph";
/// Pose animation of MakePoseMesh blending both poses, 1 s long.
inline const char* const Expression = "expression";
/// The poses of MakePoseMesh, in index order, both on the shared vertices.
inline const char* const Smile = "smile";
inline const char* const Blink = "blink";
}  // namespace MeshFixtureNames

/// A cube whose two sub-meshes index one shared vertex set (8 corners).
Ogre::MeshPtr MakeSharedCubeMesh(const std::string& name,
                                 Ogre::HardwareIndexBuffer::IndexType indexType = Ogre::HardwareIndexBuffer::IT_16BIT);
/// A cube whose two sub-meshes each own their vertices (12 each: no
/// sharing between the halves).
Ogre::MeshPtr MakeSplitCubeMesh(const std::string& name,
                                Ogre::HardwareIndexBuffer::IndexType indexType = Ogre::HardwareIndexBuffer::IT_16BIT);
/// The three-bone skeleton with the "walk1" and "atk1" node animations,
/// its binding pose set.
Ogre::SkeletonPtr MakeSkeleton(const std::string& name);
/// A shared-vertex cube bound to a new skeleton of MakeSkeleton named
/// `name` + ".skeleton": the +X corners follow "Arm", the -X corners "Hand".
Ogre::MeshPtr MakeSkinnedMesh(const std::string& name);
/// A shared-vertex cube with the "morph" animation (one morph track on the
/// shared vertices, growing the cube to twice its size and back).
Ogre::MeshPtr MakeMorphMesh(const std::string& name);
/// A shared-vertex cube with the poses "smile" and "blink" and the
/// "expression" pose animation.
Ogre::MeshPtr MakePoseMesh(const std::string& name);

/// Removes a fixture mesh and the skeleton it was given from their
/// managers; objects still holding them keep them alive until released.
void RemoveFixtureMesh(const Ogre::MeshPtr& mesh);

/// Removes the fixture meshes a test made when it ends: declare it after
/// the CHeadlessOgre so that it goes first.
class CMeshFixtures
{
public:
    CMeshFixtures() = default;
    /// Removes every mesh kept here, and their skeletons.
    ~CMeshFixtures();
    CMeshFixtures(const CMeshFixtures&) = delete;
    CMeshFixtures& operator=(const CMeshFixtures&) = delete;

    /// Keeps `mesh` for removal and hands it back:
    /// `fixtures.Keep(MakeSkinnedMesh("Hero"))`.
    Ogre::MeshPtr Keep(const Ogre::MeshPtr& mesh);

private:
    std::vector<Ogre::MeshPtr> meshes;
};

}  // namespace TestSupport

#endif
