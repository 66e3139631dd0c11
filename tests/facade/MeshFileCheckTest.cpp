// Damaged .mesh files are refused before Ogre reads them: the check over the
// bytes of the sample's meshes and of damaged copies, and the refusal through
// the facade (a load, an entity, tangents), which fails the operation, logs
// the file and leaves the rest loading.

#include "tests/support/BuildTree.h"
#include "tests/support/HeadlessFacade.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ThrownException.h"

#include "graphics/application/MeshFileGuard.h"
#include "graphics/bridge/MeshFileCheck.h"

#include <Core/Log.h>

#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{

/// The seed corpus of the mesh fuzzer: the sample's meshes (Cube.mesh,
/// Ground.mesh) and Ogre's own rewrites of the cube (LOD levels, format 1.8
/// and 1.4, big-endian).
std::string MeshCorpusFile(const std::string& name)
{
    return TestSupport::SourceRoot() + "/tests/fuzz/corpus/MeshFileCheck/" + name;
}

// The size is passed along with the pointer, so zero bytes inside the mesh do not end the data
// early; the file itself starts with one.
Prismane::SMeshFileVerdict CheckMeshText(const std::string& bytes)
{
    return Prismane::CheckMeshFile(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Copies four bytes with memcpy because chunk lengths and counts can sit at odd offsets, where a
// direct 32-bit read would be unaligned. The value comes out in the host's byte order, so it fits
// the little-endian cube on a little-endian host, not the big-endian copy. There is no range
// check: at + 4 must not exceed the size.
std::uint32_t MeshU32At(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

// Overwrites four bytes in place and leaves the file's size alone, so a damaged length or count
// contradicts bytes that are otherwise unchanged. The caller keeps at + 4 within the string.
void PutMeshU32(std::string& bytes, std::size_t at, std::uint32_t value) { std::memcpy(&bytes[at], &value, 4); }

void PutMeshU16(std::string& bytes, std::size_t at, std::uint16_t value) { std::memcpy(&bytes[at], &value, 2); }

/// Where the parts of the little-endian sample cube lie: found by walking
/// its chunks as Ogre writes them (one sub-mesh with its own geometry).
struct SCubeLayout
{
    std::size_t mesh = 0;         ///< the mesh chunk
    std::size_t submesh = 0;      ///< the sub-mesh chunk
    std::size_t indexCount = 0;   ///< the sub-mesh's index count
    std::size_t firstIndex = 0;   ///< its first index
    std::size_t geometry = 0;     ///< its geometry chunk
    std::size_t operation = 0;    ///< its operation chunk
    std::size_t afterSubmesh = 0; ///< the chunk after the sub-mesh (its bounds)
};

// Each offset builds on the one before it, so the order of the assignments matters. A chunk header
// takes 6 bytes, a 16-bit id and then a 32-bit length that counts the header too; that is why a
// chunk's start plus the value at start + 2 gives the next chunk. Nothing is checked here, so the
// input must be the sound cube.
SCubeLayout CubeLayoutOf(const std::string& bytes)
{
    SCubeLayout layout;
    // The version line ends at the first line break. For the 26-byte header of the cube this gives
    // 26.
    layout.mesh = bytes.find('\n') + 1;
    // Skips the 6-byte chunk header and one flag byte of the mesh chunk: 26 + 7 = 33.
    layout.submesh = layout.mesh + 7;
    // The material name starts after the sub-mesh's header and ends with a line break. One byte
    // follows it, the shared-vertices flag, and then the count, hence + 2. The flag can therefore
    // be reached as indexCount - 1.
    layout.indexCount = bytes.find('\n', layout.submesh + 6) + 2;
    // Four bytes of count and one byte that tells 16-bit from 32-bit indices.
    layout.firstIndex = layout.indexCount + 5;
    // Two bytes per index: this holds only for a sub-mesh with 16-bit indices and its own geometry
    // directly after them.
    layout.geometry = layout.firstIndex + 2 * MeshU32At(bytes, layout.indexCount);
    layout.operation = layout.geometry + MeshU32At(bytes, layout.geometry + 2);
    layout.afterSubmesh = layout.submesh + MeshU32At(bytes, layout.submesh + 2);
    return layout;
}

TEST(MeshFileCheckTest, SoundMeshesPass)
{
    for (const char* name : {"Cube.mesh", "Ground.mesh", "CubeLod.mesh", "CubeLodV18.mesh", "CubeV14.mesh",
                             "CubeBigEndian.mesh"})
    {
        const std::string bytes = TestSupport::ReadFile(MeshCorpusFile(name));
        // Stops on an empty read, which the check would also refuse, so that an unreadable corpus
        // file is not taken for a wrong verdict.
        ASSERT_FALSE(bytes.empty()) << name;
        const Prismane::SMeshFileVerdict verdict = CheckMeshText(bytes);
        EXPECT_TRUE(verdict.sound) << name << ": " << verdict.reason;
    }
}

// Applies one fault at a time to a fresh copy of the cube and looks for the matching part of the
// reason, so a refusal for some other cause does not count as a pass.
TEST(MeshFileCheckTest, DamagedCopiesAreRefusedWithTheirFault)
{
    const std::string cube = TestSupport::ReadFile(MeshCorpusFile("Cube.mesh"));
    // The length 26 is given because the literal begins with a zero byte; without it the string
    // would be empty.
    ASSERT_EQ(std::string("\x00\x10[MeshSerializer_v1.100]\n", 26), cube.substr(0, 26));
    const SCubeLayout at = CubeLayoutOf(cube);
    // The three id checks prove that the computed offsets land on real chunks before any damage is
    // written there. The low byte comes first: 0x00 | 0x40 << 8 is 0x4000.
    ASSERT_EQ(0x4000, cube[at.submesh] | cube[at.submesh + 1] << 8);
    ASSERT_EQ(0x5000, static_cast<std::uint8_t>(cube[at.geometry]) | cube[at.geometry + 1] << 8);
    ASSERT_EQ(0x4010, cube[at.operation] | cube[at.operation + 1] << 8);

    struct SDamage
    {
        const char* what;
        std::function<void(std::string&)> damage;
        std::string reason;  ///< a part of the reason
    };
    // The lambdas use offsets taken from the undamaged cube, which stay valid because each one
    // edits its own copy. A cut is reported for the outermost chunk that no longer fits: cutting
    // ten bytes into the indices names the mesh chunk 0x3000 at byte 26, not the sub-mesh.
    // Enlarging the operation chunk keeps it inside the file but not inside its parent, which
    // gives the other message. For the vertex count, 1000000 vertices of 32 bytes need 32000000
    // bytes.
    const std::vector<SDamage> damages = {
        {"an empty file", [](std::string& b) { b.clear(); }, "the file is empty"},
        {"XML", [](std::string& b) { b = "<mesh><submeshes/></mesh>"; }, "not a binary mesh file"},
        {"a zip archive", [](std::string& b) { b = std::string("PK\x03\x04", 4) + b; }, "not a binary mesh file"},
        {"an unknown version", [](std::string& b) { b[22] = '9'; }, "is not one this engine reads"},
        {"cut in the header", [](std::string& b) { b.resize(12); }, "no line break"},
        {"cut after the header", [&](std::string& b) { b.resize(at.mesh); }, "holds no mesh"},
        {"cut in a chunk header", [&](std::string& b) { b.resize(at.mesh + 3); }, "runs past the end of the file"},
        {"cut in the indices", [&](std::string& b) { b.resize(at.firstIndex + 10); },
         "chunk 0x3000 at byte 26 runs past the end of the file"},
        {"cut one byte short", [](std::string& b) { b.pop_back(); }, "runs past the end of the file"},
        {"a chunk past its parent",
         [&](std::string& b) { PutMeshU32(b, at.operation + 2, MeshU32At(b, at.operation + 2) + 8); },
         "chunk 0x4010 at byte " + std::to_string(at.operation) + " runs past the end of its parent chunk 0x4000"},
        {"a chunk shorter than its header", [&](std::string& b) { PutMeshU32(b, at.operation + 2, 3); },
         "shorter than its own header"},
        {"more vertices than bytes", [&](std::string& b) { PutMeshU32(b, at.geometry + 6, 1000000); },
         "but 1000000 vertices of 32 bytes need 32000000"},
        {"more indices than bytes", [&](std::string& b) { PutMeshU32(b, at.indexCount, 0x7FFFFFFF); },
         "has 2147483647 indices, more than its bytes hold"},
        {"an index past the vertices", [&](std::string& b) { PutMeshU16(b, at.firstIndex, 500); },
         "has the index 500 (at byte " + std::to_string(at.firstIndex) + ") past its 24 vertices"},
        {"an unknown chunk id", [&](std::string& b) { PutMeshU16(b, at.afterSubmesh, 0x9999); },
         "unknown chunk id 0x9999 at byte " + std::to_string(at.afterSubmesh)},
        {"a known chunk out of place", [&](std::string& b) { PutMeshU16(b, at.operation, 0x9000); },
         "chunk 0x9000 at byte " + std::to_string(at.operation) + " does not belong in chunk 0x4000"},
        {"shared vertices the mesh lacks", [&](std::string& b) { b[at.indexCount - 1] = 1; },
         "uses the mesh's shared vertices, but the mesh has none"},
    };
    for (const SDamage& d : damages)
    {
        std::string bytes = cube;
        d.damage(bytes);
        const Prismane::SMeshFileVerdict verdict = CheckMeshText(bytes);
        EXPECT_FALSE(verdict.sound) << d.what;
        EXPECT_NE(std::string::npos, verdict.reason.find(d.reason)) << d.what << ": " << verdict.reason;
        // The reason must stay on one line, since the guard's refusal is logged as a single line.
        EXPECT_EQ(std::string::npos, verdict.reason.find('\n')) << d.what;
    }
}

// Tries each length from 0 up to one byte less than the whole, so cuts fall inside the version
// line, chunk headers and data alike. The big-endian copy shows that lengths are also understood
// in the file's own byte order.
TEST(MeshFileCheckTest, EveryTruncationOfASoundMeshIsRefused)
{
    for (const char* name : {"Cube.mesh", "CubeLod.mesh", "CubeBigEndian.mesh"})
    {
        const std::string bytes = TestSupport::ReadFile(MeshCorpusFile(name));
        for (std::size_t size = 0; size < bytes.size(); ++size)
            EXPECT_FALSE(CheckMeshText(bytes.substr(0, size)).sound) << name << " cut to " << size;
    }
}

/// The facade over a resource group "Meshes" on a temporary folder, whose
/// mesh files pass the guard the application installs.
class MeshFileGuardTest : public TestSupport::TempFolderTest
{
protected:
    // The base set-up comes first because the folder must exist before files are written to it.
    // The guard is installed before any mesh can load, and both files are on disk before the
    // folder joins the group. Broken.mesh differs from the sound one only in its vertex count,
    // 1000000 instead of 24, so its size gives nothing away.
    void SetUp() override
    {
        TempFolderTest::SetUp();
        guard.Install();
        const std::string cube = TestSupport::ReadFile(MeshCorpusFile("Cube.mesh"));
        Write("Sound.mesh", cube);
        std::string broken = cube;
        PutMeshU32(broken, CubeLayoutOf(cube).geometry + 6, 1000000);
        Write("Broken.mesh", broken);
        facade.ResourceGroupAdd("Meshes");
        facade.ResourceGroupAddResourceLocation(folder, "FileSystem", "Meshes", false);
        facade.ResourceGroupInitialize("Meshes");
    }

    // Runs before the members are destroyed, so Ogre and its singletons still exist. The meshes
    // leave the manager before their group goes; a lookup may find nothing when the test stopped
    // early, hence the test of the pointer.
    ~MeshFileGuardTest() override
    {
        Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
        for (const char* name : {"Sound.mesh", "Broken.mesh"})
            if (Ogre::ResourcePtr mesh = meshes.getResourceByName(name, "Meshes"))
                meshes.remove(mesh);
        Ogre::ResourceGroupManager::getSingleton().destroyResourceGroup("Meshes");
    }

    int BrokenLines() const { return log.Count("Broken.mesh"); }

    // The order of the members matters: facade refers into headless, and the guard's callback
    // writes to log, so each must be built before its user and outlive it.
    TestSupport::CHeadlessFacade headless;
    TorvaneApi::CGraphicsAPIInterface& facade = headless.facade;
    TestSupport::CMemoryLog log;
    Prismane::CMeshFileGuard guard{[this](const std::string& line) { log.Write(line + "\n", Core::LMT_ERROR); }};
};

// The count of log lines naming Broken.mesh acts as a running tally: it must rise by exactly one
// with each refused operation, from 1 to 4, and then stand still while the sound mesh loads.
TEST_F(MeshFileGuardTest, ADamagedFileFailsEveryLoadAndTheRestLoads)
{
    using TorvaneApi::GHBU_STATIC;
    const auto load = [&] { facade.MeshLoadFromFile("Broken.mesh", "Meshes", GHBU_STATIC, GHBU_STATIC, false, false); };
    const Core::CCoreException first = TestSupport::Thrown(load);
    // The failure carries the name of the facade method that was called, not of the check
    // underneath it.
    EXPECT_EQ("TorvaneApi::CGraphicsAPIInterface::MeshLoadFromFile", first.GetSourceFunction());
    EXPECT_NE(std::string::npos, first.GetDescription().find("The mesh file Broken.mesh is damaged: chunk 0x5210"))
        << first.GetDescription();
    ASSERT_EQ(1, BrokenLines());
    const TestSupport::CMemoryLog::Line line = log.Lines().front();
    EXPECT_EQ(Core::LMT_ERROR, line.second);
    EXPECT_NE(std::string::npos, line.first.find("1000000 vertices")) << line.first;

    // Nothing stays half loaded: the second attempt is refused the same way.
    EXPECT_EQ(first.GetDescription(), TestSupport::Thrown(load).GetDescription());
    EXPECT_EQ(2, BrokenLines());
    // The refused mesh remains known to the manager as an unloaded resource. Were it marked as
    // loaded, later uses would skip reading the file and so pass by the guard.
    const Ogre::MeshPtr kept = Ogre::MeshManager::getSingleton().getByName("Broken.mesh", "Meshes");
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->isLoaded());

    // An entity loads its mesh implicitly, and tangents load theirs.
    TestSupport::Thrown([&] { facade.MeshInstanceAdd("BrokenInstance", "Broken.mesh"); });
    EXPECT_EQ(3, BrokenLines());
    // Tangents are reported under their own method's name although the fault arises in the load
    // they trigger.
    EXPECT_EQ("TorvaneApi::CGraphicsAPIInterface::MeshGenerateTangents",
              TestSupport::Thrown([&] { facade.MeshGenerateTangents("Broken.mesh"); }).GetSourceFunction());
    EXPECT_EQ(4, BrokenLines());

    // Loading the sound mesh after four refusals shows that they left the manager and the guard
    // usable, and that a mesh that passes logs nothing.
    TorvaneApi::IMesh* sound = facade.MeshLoadFromFile("Sound.mesh", "Meshes", GHBU_STATIC, GHBU_STATIC, false, false);
    EXPECT_EQ(1, sound->GetNumSubMeshes());
    EXPECT_EQ(4, BrokenLines());
    EXPECT_EQ(0, log.Count("Sound.mesh"));
}

}
