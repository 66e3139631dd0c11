// The walk over a .mesh file's chunks. Ogre's serializer ignores chunk
// lengths while it reads (it only uses them to step back over a chunk it
// does not expect), so every length and every count is checked here against
// the bytes that really follow, and a chunk must end exactly where its
// contents do: leftover bytes would be read by Ogre as the next chunk.
//
// Layouts follow the format versions Ogre 1.12 reads. Files of the old
// versions before 1.8 (written by Ogre 1.4 to 1.6) have the same geometry
// and sub-mesh layout, but their level-of-detail, edge-list, pose and
// animation chunks differ in small ways: for those versions only the
// nesting of these chunks is checked.

#include "graphics/bridge/MeshFileCheck.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace Prismane
{

namespace
{

// The chunk ids of the format (as Ogre's MeshChunkID names them).
enum EMeshChunk : std::uint16_t
{
    // This id never passes through Open: the header has no length field, so ReadHeader matches its
    // two bytes by hand. It is the one id here that IsKnownMeshChunk leaves out, so a second
    // header further on is refused as an unknown chunk.
    MESH_FILE_HEADER = 0x1000,
    MESH_FILE_MESH = 0x3000,
    MESH_FILE_SUBMESH = 0x4000,
    MESH_FILE_SUBMESH_OPERATION = 0x4010,
    MESH_FILE_SUBMESH_BONE_ASSIGNMENT = 0x4100,
    MESH_FILE_SUBMESH_TEXTURE_ALIAS = 0x4200,
    MESH_FILE_GEOMETRY = 0x5000,
    MESH_FILE_VERTEX_DECLARATION = 0x5100,
    MESH_FILE_VERTEX_ELEMENT = 0x5110,
    MESH_FILE_VERTEX_BUFFER = 0x5200,
    MESH_FILE_VERTEX_BUFFER_DATA = 0x5210,
    MESH_FILE_SKELETON_LINK = 0x6000,
    MESH_FILE_BONE_ASSIGNMENT = 0x7000,
    MESH_FILE_LOD_LEVEL = 0x8000,
    MESH_FILE_LOD_USAGE = 0x8100,
    MESH_FILE_LOD_MANUAL = 0x8110,
    MESH_FILE_LOD_GENERATED = 0x8120,
    MESH_FILE_BOUNDS = 0x9000,
    MESH_FILE_SUBMESH_NAME_TABLE = 0xA000,
    MESH_FILE_SUBMESH_NAME_TABLE_ELEMENT = 0xA100,
    MESH_FILE_EDGE_LISTS = 0xB000,
    MESH_FILE_EDGE_LIST_LOD = 0xB100,
    MESH_FILE_EDGE_GROUP = 0xB110,
    MESH_FILE_POSES = 0xC000,
    MESH_FILE_POSE = 0xC100,
    MESH_FILE_POSE_VERTEX = 0xC111,
    MESH_FILE_ANIMATIONS = 0xD000,
    MESH_FILE_ANIMATION = 0xD100,
    MESH_FILE_ANIMATION_BASEINFO = 0xD105,
    MESH_FILE_ANIMATION_TRACK = 0xD110,
    MESH_FILE_ANIMATION_MORPH_KEYFRAME = 0xD111,
    MESH_FILE_ANIMATION_POSE_KEYFRAME = 0xD112,
    MESH_FILE_ANIMATION_POSE_REF = 0xD113,
    MESH_FILE_TABLE_EXTREMES = 0xE000,
};

// A two-byte id and a four-byte length. The stored length counts these six bytes too, so 6 is the
// length of an empty chunk and the smallest that Open accepts.
constexpr std::size_t kMeshChunkHeaderSize = 6;

// Tells an id the format does not have from one that merely stands in the wrong place, which the
// walk reports through Misplaced. An id added to the enum must be added to this list as well, or
// Open refuses it before any branch of the walk can handle it.
bool IsKnownMeshChunk(std::uint16_t id)
{
    static const std::uint16_t known[] = {
        MESH_FILE_MESH, MESH_FILE_SUBMESH, MESH_FILE_SUBMESH_OPERATION, MESH_FILE_SUBMESH_BONE_ASSIGNMENT,
        MESH_FILE_SUBMESH_TEXTURE_ALIAS, MESH_FILE_GEOMETRY, MESH_FILE_VERTEX_DECLARATION, MESH_FILE_VERTEX_ELEMENT,
        MESH_FILE_VERTEX_BUFFER, MESH_FILE_VERTEX_BUFFER_DATA, MESH_FILE_SKELETON_LINK, MESH_FILE_BONE_ASSIGNMENT,
        MESH_FILE_LOD_LEVEL, MESH_FILE_LOD_USAGE, MESH_FILE_LOD_MANUAL, MESH_FILE_LOD_GENERATED, MESH_FILE_BOUNDS,
        MESH_FILE_SUBMESH_NAME_TABLE, MESH_FILE_SUBMESH_NAME_TABLE_ELEMENT, MESH_FILE_EDGE_LISTS,
        MESH_FILE_EDGE_LIST_LOD, MESH_FILE_EDGE_GROUP, MESH_FILE_POSES, MESH_FILE_POSE, MESH_FILE_POSE_VERTEX,
        MESH_FILE_ANIMATIONS, MESH_FILE_ANIMATION, MESH_FILE_ANIMATION_BASEINFO, MESH_FILE_ANIMATION_TRACK,
        MESH_FILE_ANIMATION_MORPH_KEYFRAME, MESH_FILE_ANIMATION_POSE_KEYFRAME, MESH_FILE_ANIMATION_POSE_REF,
        MESH_FILE_TABLE_EXTREMES};
    for (std::uint16_t each : known)
        if (each == id)
            return true;
    return false;
}

/// The format versions Ogre 1.12 reads with the layout checked here: the
/// header text and the version's place in their order (1.8 is 8, 1.100 is
/// 100).
struct SMeshFileVersion
{
    // Compared with the whole header line without its line break, so one extra character before
    // the break makes the version unknown.
    const char* text;
    // Gives only an order and is not the decimal version: 1.41 is 5 and 1.40 is 4, both below the
    // 8 from which Later walks its chunks. No entry may use 0, which ReadHeader takes to mean that
    // nothing matched.
    int number;
};

const SMeshFileVersion kMeshFileVersions[] = {{"[MeshSerializer_v1.100]", 100}, {"[MeshSerializer_v1.10]", 10},
                                               {"[MeshSerializer_v1.8]", 8},      {"[MeshSerializer_v1.41]", 5},
                                               {"[MeshSerializer_v1.40]", 4},     {"[MeshSerializer_v1.30]", 3}};

/// The bytes of one vertex element of Ogre's VertexElementType; 0 for a type
/// Ogre does not have.
unsigned MeshVertexTypeSize(unsigned type)
{
    // The types come in runs of one to four components, so the distance from the run's start gives
    // the component count: type 2 is 4 * 3 = 12 bytes. The ranges of the branches below do not
    // overlap, so their order does not matter.
    if (type <= 3)
        return 4 * (type + 1);  // FLOAT1..4
    if (type == 4 || type == 9 || type == 10 || type == 11 || (type >= 28 && type <= 31) || type == 33)
        return 4;  // colours, (U)BYTE4 (normalised), SHORT2_NORM, USHORT2_NORM
    if (type >= 5 && type <= 8)
        return 2 * (type - 4);  // SHORT1..4
    if (type >= 12 && type <= 15)
        return 8 * (type - 11);  // DOUBLE1..4
    if (type >= 16 && type <= 19)
        return 2 * (type - 15);  // USHORT1..4
    if (type >= 20 && type <= 23)
        return 4 * (type - 19);  // INT1..4
    if (type >= 24 && type <= 27)
        return 4 * (type - 23);  // UINT1..4
    if (type == 32 || type == 34)
        return 8;  // SHORT4_NORM, USHORT4_NORM
    // No real type has size 0, so Declaration can use it as the sign of an unknown type.
    return 0;
}

/// A refusal: leaves the walk with its reason.
struct SMeshFileFault
{
    // Ends up as the verdict's reason. The struct has no base class, so the handler in
    // CheckMeshFile catches these refusals and nothing else.
    std::string reason;
};

/// A chunk: its id and where it starts (its header) and ends.
struct SMeshChunk
{
    std::uint16_t id;
    std::size_t start;
    // One past the last byte: a chunk at byte 26 with length 20 ends at 46, which is where its
    // next sibling would start.
    std::size_t end;
};

/// The walk over one file.
class CMeshFileWalk
{
public:
    // Keeps the pointer without copying, so the bytes must outlive the walk. An object serves one
    // Run only, because neither the position nor the geometry tables are ever reset.
    CMeshFileWalk(const std::uint8_t* bytes, std::size_t length) : data(bytes), size(length) {}

    /// Throws SMeshFileFault at the first fault.
    void Run()
    {
        // Must come first: it settles the byte order that U16 and U32 use and the version that
        // later branches depend on, and leaves pos at the first chunk.
        ReadHeader();
        // Lets top-level chunks go through Open with the same bounds checks as nested ones. It
        // starts at 0, but only its end and its id are used.
        const SMeshChunk file{0, 0, size};
        int meshes = 0;
        while (pos < size)
        {
            const SMeshChunk chunk = Open(file);
            if (chunk.id != MESH_FILE_MESH)
                Misplaced(chunk, file);
            // The shared geometry and the sub-mesh tables belong to one mesh, and a second mesh
            // would be checked against what the first one left in them.
            if (++meshes > 1)
                Fail(At(chunk) + " is a second mesh in one file");
            Mesh(chunk);
        }
        if (meshes == 0)
            Fail("the file holds no mesh after its header");
    }

private:
    /// A vertex data set and its vertex count.
    struct SGeometry
    {
        // Keeps a mesh without shared geometry apart from one whose shared geometry has zero
        // vertices.
        bool present = false;
        std::uint32_t vertexCount = 0;
    };

    // Leaves from any depth by throwing, so no reader has to return an error. The noreturn mark
    // matters to callers that go on to use what they have just tested, as TargetVertices does with
    // its pointer.
    [[noreturn]] static void Fail(const std::string& reason) { throw SMeshFileFault{reason}; }

    static std::string Hex(std::uint16_t id)
    {
        // Six characters and the terminator are the most a 16-bit id needs.
        char text[16];
        std::snprintf(text, sizeof(text), "0x%04x", static_cast<unsigned>(id));
        return text;
    }

    static std::string At(const SMeshChunk& chunk)
    {
        return "chunk " + Hex(chunk.id) + " at byte " + std::to_string(chunk.start);
    }

    // Reports the current position, so a message has to be built before pos moves past the faulty
    // field.
    std::string Where() const { return "at byte " + std::to_string(pos); }

    /// Fails unless `count` bytes follow inside `chunk`.
    void Need(const SMeshChunk& chunk, std::uint64_t count, const char* what) const
    {
        // Compares with the bytes left rather than adding to pos, so a huge count cannot wrap
        // around. This relies on pos never being past chunk.end. With 4 bytes left a count of 4
        // passes and 5 fails; the count is 64 bits wide so that callers can pass products
        // unshortened.
        if (count > chunk.end - pos)
            Fail(std::string(what) + " " + Where() + " runs past the end of " +
                 (chunk.id == 0 ? std::string("the file") : At(chunk)));
    }

    std::uint16_t U16(const SMeshChunk& chunk, const char* what)
    {
        Need(chunk, 2, what);
        const std::uint8_t* p = data + pos;
        pos += 2;
        // The bytes 0x12 0x34 give 0x1234 in a big-endian file and 0x3412 in a little-endian one,
        // whatever the byte order of the machine.
        return bigEndian ? static_cast<std::uint16_t>(p[0] << 8 | p[1]) : static_cast<std::uint16_t>(p[1] << 8 | p[0]);
    }

    std::uint32_t U32(const SMeshChunk& chunk, const char* what)
    {
        Need(chunk, 4, what);
        const std::uint8_t* p = data + pos;
        pos += 4;
        // Each byte is widened to unsigned 32 bits before its shift; as a plain int, a top byte of
        // 0x80 or more would be shifted into the sign bit.
        if (bigEndian)
            return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
        return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
    }

    bool Bool(const SMeshChunk& chunk, const char* what)
    {
        Need(chunk, 1, what);
        // Any value other than zero counts as true.
        return data[pos++] != 0;
    }

    void Skip(const SMeshChunk& chunk, std::uint64_t count, const char* what)
    {
        Need(chunk, count, what);
        // The cast cannot cut anything off, since Need has just shown that the count fits in the
        // bytes left.
        pos += static_cast<std::size_t>(count);
    }

    /// A text Ogre reads up to its line break, which must lie inside chunk.
    void Text(const SMeshChunk& chunk, const char* what)
    {
        // The search stops at the chunk's end, so a break in a later chunk is not taken for this
        // one's. A lone line break is a valid empty text, while a chunk with no bytes left fails.
        const void* brk = std::memchr(data + pos, '\n', chunk.end - pos);
        if (brk == nullptr)
            Fail(std::string(what) + " " + Where() + " has no line break before the end of " + At(chunk));
        pos = static_cast<std::size_t>(static_cast<const std::uint8_t*>(brk) - data) + 1;
    }

    void ReadHeader()
    {
        // Comes before the first access to data, so a size of 0 is refused without the pointer
        // being read.
        if (size < 2)
            Fail(size == 0 ? "the file is empty" : "the file is too short for a mesh header");
        // The header id 0x1000 is stored as 00 10 with the low byte first and as 10 00 with the
        // high byte first, so these two bytes decide how every later number is read.
        if (data[0] == 0x00 && data[1] == 0x10)
            bigEndian = false;
        else if (data[0] == 0x10 && data[1] == 0x00)
            bigEndian = true;
        else
            Fail("not a binary mesh file: it does not start with the mesh header chunk 0x1000 in either byte order");
        // The version text follows the id directly, with no length between them.
        pos = 2;
        const void* brk = std::memchr(data + pos, '\n', size - pos);
        if (brk == nullptr)
            Fail("the mesh header's version has no line break");
        const std::size_t end = static_cast<std::size_t>(static_cast<const std::uint8_t*>(brk) - data);
        const std::string version(reinterpret_cast<const char*>(data + pos), end - pos);
        for (const SMeshFileVersion& known : kMeshFileVersions)
            if (version == known.text)
                versionNumber = known.number;
        // Still 0 when no entry of the table matched. The quoted text is cut to 40 characters
        // because a file with a late first line break could otherwise put a very long string into
        // the message.
        if (versionNumber == 0)
            Fail("the mesh format version \"" + version.substr(0, 40) + "\" is not one this engine reads");
        // With "[MeshSerializer_v1.100]", 23 characters from byte 2, the break is at byte 25 and
        // the first chunk starts at byte 26.
        pos = end + 1;
    }

    /// Reads the header of a chunk inside parent; its length must fit.
    SMeshChunk Open(const SMeshChunk& parent)
    {
        // Kept because reading the header moves pos, while the chunk's length is counted from its
        // first header byte.
        const std::size_t start = pos;
        if (parent.end - pos < kMeshChunkHeaderSize)
            Fail("a chunk header at byte " + std::to_string(start) + " runs past the end of " +
                 (parent.id == 0 ? std::string("the file") : At(parent)));
        const std::uint16_t id = U16(parent, "a chunk id");
        const std::uint32_t length = U32(parent, "a chunk length");
        // The end is not yet checked here. The messages below use only the id and the start, and
        // the chunk is returned only after its length has passed all three tests.
        const SMeshChunk chunk{id, start, start + length};
        if (!IsKnownMeshChunk(id))
            Fail("unknown chunk id " + Hex(id) + " at byte " + std::to_string(start));
        // A shorter length would put the chunk's end before pos, and every later "end - pos" would
        // wrap to a huge number. It also means that each Open moves forward, so the loops over
        // children must finish.
        if (length < kMeshChunkHeaderSize)
            Fail(At(chunk) + " has the length " + std::to_string(length) + ", shorter than its own header");
        // Tested before the parent so that a cut-off file is reported as such. For a chunk at byte
        // 100 of length 20, a file of 110 bytes fails here, while a file of 500 bytes whose parent
        // ends at 110 fails the next test.
        if (length > size - start)
            Fail(At(chunk) + " runs past the end of the file");
        // Cannot fail at the top level, where the parent ends with the file, so the parent named
        // in the message is always a real chunk.
        if (length > parent.end - start)
            Fail(At(chunk) + " runs past the end of its parent " + At(parent));
        return chunk;
    }

    [[noreturn]] static void Misplaced(const SMeshChunk& chunk, const SMeshChunk& parent)
    {
        Fail(At(chunk) + " does not belong in " + (parent.id == 0 ? std::string("the file") : At(parent)));
    }

    /// Fails unless the contents read end exactly where the chunk does.
    void Close(const SMeshChunk& chunk) const
    {
        // Reads are bounded by the chunk, so pos can stop short of its end but not pass it, and
        // the difference in the message cannot wrap. The rule for callers is to call this after
        // the last field or child has been read.
        if (pos != chunk.end)
            Fail(At(chunk) + " holds " + std::to_string(chunk.end - pos) + " bytes after its contents");
    }

    /// The vertex count of an animation or pose target: 0 the shared
    /// vertices, n the sub-mesh n - 1.
    std::uint32_t TargetVertices(std::uint16_t target, const SMeshChunk& chunk) const
    {
        // Stays null for both kinds of missing target, which share one message below.
        const SGeometry* geometry = nullptr;
        // Only geometry read so far can be named, so pose and animation chunks must follow the
        // sub-meshes they refer to. With two sub-meshes, target 2 picks entry 1 and target 3 is
        // refused. A sub-mesh that uses the shared vertices has a copy of their count in its
        // entry, so it needs no special case.
        if (target == 0)
            geometry = shared.present ? &shared : nullptr;
        else if (target <= submeshVertices.size())
            geometry = &submeshVertices[target - 1u];
        if (geometry == nullptr)
            Fail(At(chunk) + " names the target " + std::to_string(target) + ", which the mesh does not have");
        return geometry->vertexCount;
    }

    void Mesh(const SMeshChunk& mesh)
    {
        // Read only to step over it; the value does not change what the walk accepts.
        Bool(mesh, "the mesh's skeletal flag");
        while (pos < mesh.end)
        {
            const SMeshChunk chunk = Open(mesh);
            switch (chunk.id)
            {
            case MESH_FILE_GEOMETRY:
                // Submesh copies the shared geometry as it stands at that moment, so shared
                // vertices arriving later would leave earlier sub-meshes checked against the wrong
                // count.
                if (shared.present || !submeshVertices.empty())
                    Fail(At(chunk) + " is shared geometry after the first sub-mesh or a second one");
                shared = Geometry(chunk);
                break;
            case MESH_FILE_SUBMESH: Submesh(chunk); break;
            case MESH_FILE_SKELETON_LINK: Text(chunk, "the skeleton name"); break;
            case MESH_FILE_BONE_ASSIGNMENT:
                // Without shared geometry the count is 0, which makes BoneAssignment refuse every
                // vertex number.
                BoneAssignment(chunk, shared.present ? shared.vertexCount : 0);
                break;
            case MESH_FILE_LOD_LEVEL: LodLevel(chunk); break;
            // Seven four-byte values, so with its header the chunk is exactly 34 bytes long.
            case MESH_FILE_BOUNDS: Skip(chunk, 7 * 4, "the bounds"); break;
            case MESH_FILE_SUBMESH_NAME_TABLE: NameTable(chunk); break;
            // Passed as a member pointer so that Later can decide by version whether the walk runs
            // at all.
            case MESH_FILE_EDGE_LISTS: Later(chunk, &CMeshFileWalk::EdgeLists); break;
            case MESH_FILE_POSES: Later(chunk, &CMeshFileWalk::Poses); break;
            case MESH_FILE_ANIMATIONS: Later(chunk, &CMeshFileWalk::Animations); break;
            case MESH_FILE_TABLE_EXTREMES: Extremes(chunk); break;
            default: Misplaced(chunk, mesh);
            }
            // One check serves all the cases, so each of them must leave pos at the end of the
            // chunk, even when it skips the contents.
            Close(chunk);
        }
    }

    /// The chunks whose layout changed before 1.8: checked fully from 1.8
    /// on, only skipped as a whole in older files.
    void Later(const SMeshChunk& chunk, void (CMeshFileWalk::*walk)(const SMeshChunk&))
    {
        // Version 1.10 has the number 10 and is walked in full, while 1.41 has 5 and is skipped.
        // Moving pos to the chunk's end is what satisfies the Close in Mesh.
        if (versionNumber >= 8)
            (this->*walk)(chunk);
        else
            pos = chunk.end;
    }

    SGeometry Geometry(const SMeshChunk& geometry)
    {
        SGeometry result;
        result.present = true;
        result.vertexCount = U32(geometry, "the vertex count");
        // Per buffer source: the bytes its elements declare, and whether a
        // buffer is bound to it.
        std::vector<std::uint32_t> declared;
        // Indexed by buffer source like the byte counts, and given its size only once the
        // declaration is complete.
        std::vector<bool> bound;
        bool declarationSeen = false;
        while (pos < geometry.end)
        {
            const SMeshChunk chunk = Open(geometry);
            // A second declaration fails this test and falls through to Misplaced, as does a
            // buffer before the declaration. The declared sizes are therefore final before any
            // buffer is compared with them.
            if (chunk.id == MESH_FILE_VERTEX_DECLARATION && !declarationSeen)
            {
                declarationSeen = true;
                Declaration(chunk, declared);
                bound.assign(declared.size(), false);
            }
            else if (chunk.id == MESH_FILE_VERTEX_BUFFER && declarationSeen)
                VertexBuffer(chunk, result.vertexCount, declared, bound);
            else
                Misplaced(chunk, geometry);
            Close(chunk);
        }
        // Sources with 0 declared bytes are gaps in the numbering: elements in buffers 0 and 2
        // leave entry 1 at zero, and no buffer is expected for it.
        for (std::size_t source = 0; source < bound.size(); ++source)
            if (declared[source] > 0 && !bound[source])
                Fail(At(geometry) + " declares vertex elements of buffer " + std::to_string(source) +
                     " but holds no such buffer");
        return result;
    }

    void Declaration(const SMeshChunk& declaration, std::vector<std::uint32_t>& declared)
    {
        // Per buffer source, the farthest byte at which one of its elements ends; it grows in step
        // with the declared sizes.
        std::vector<std::uint32_t> reach;
        while (pos < declaration.end)
        {
            const SMeshChunk chunk = Open(declaration);
            if (chunk.id != MESH_FILE_VERTEX_ELEMENT)
                Misplaced(chunk, declaration);
            // Five 16-bit fields make up the element, so the chunk is 16 bytes long with its
            // header; Close below holds it to that.
            const std::uint16_t source = U16(chunk, "the element's buffer");
            const std::uint16_t type = U16(chunk, "the element's type");
            const std::uint16_t semantic = U16(chunk, "the element's semantic");
            const std::uint16_t offset = U16(chunk, "the element's offset");
            U16(chunk, "the element's index");
            const unsigned typeSize = MeshVertexTypeSize(type);
            if (typeSize == 0)
                Fail(At(chunk) + " has the unknown vertex element type " + std::to_string(type));
            if (semantic < 1 || semantic > 9)
                Fail(At(chunk) + " has the unknown vertex element semantic " + std::to_string(semantic));
            // Makes room before either vector is indexed. Source 2 on empty vectors gives three
            // entries, with 0 and 1 left at zero.
            if (source >= declared.size())
            {
                // At most 64 Ki entries, and one more chunk per entry.
                declared.resize(source + 1u, 0);
                reach.resize(source + 1u, 0);
            }
            // Ogre's vertex size is the sum of the elements' sizes: every
            // element must lie inside it, which reach checks below.
            declared[source] += typeSize;
            // The offset is at most 65535 and a type at most 32 bytes, so the sum cannot overflow.
            if (offset + typeSize > reach[source])
                reach[source] = offset + typeSize;
            Close(chunk);
            // Runs after each element, against the sum so far. Twelve bytes at offset 0 give reach
            // 12 of 12, and eight more at offset 12 give 20 of 20. With the second element first,
            // its reach of 20 would exceed the 8 bytes declared by then and be refused, so the
            // order of the elements matters.
            if (reach[source] > declared[source])
                Fail(At(chunk) + " ends at byte " + std::to_string(reach[source]) + " of a vertex of " +
                     std::to_string(declared[source]) + " bytes");
        }
    }

    void VertexBuffer(const SMeshChunk& buffer, std::uint32_t vertexCount, const std::vector<std::uint32_t>& declared,
                      std::vector<bool>& bound)
    {
        const std::uint16_t source = U16(buffer, "the buffer's bind index");
        const std::uint16_t vertexSize = U16(buffer, "the buffer's vertex size");
        // The size is tested first because it guards the index beside it. A zero entry is a gap
        // that no element uses.
        if (source >= declared.size() || declared[source] == 0)
            Fail(At(buffer) + " binds buffer " + std::to_string(source) + ", which no vertex element uses");
        if (bound[source])
            Fail(At(buffer) + " binds buffer " + std::to_string(source) + " a second time");
        bound[source] = true;
        // The stored size has 16 bits but the declared sum has 32, so a vertex declared larger
        // than 65535 bytes can never match.
        if (vertexSize != declared[source])
            Fail(At(buffer) + " has vertices of " + std::to_string(vertexSize) + " bytes, but its elements declare " +
                 std::to_string(declared[source]));
        // The data is the buffer's single child; anything after it is caught when Geometry closes
        // the buffer.
        const SMeshChunk chunk = Open(buffer);
        if (chunk.id != MESH_FILE_VERTEX_BUFFER_DATA)
            Misplaced(chunk, buffer);
        // Multiplied in 64 bits so that a large vertex count cannot wrap to a small size. 1000
        // vertices of 32 bytes need exactly 32000 bytes, and zero vertices need an empty data
        // chunk.
        const std::uint64_t bytes = std::uint64_t(vertexCount) * vertexSize;
        if (bytes != chunk.end - pos)
            Fail(At(chunk) + " holds " + std::to_string(chunk.end - pos) + " bytes, but " +
                 std::to_string(vertexCount) + " vertices of " + std::to_string(vertexSize) + " bytes need " +
                 std::to_string(bytes));
        // The byte count has just been shown to match exactly, so no separate Close is needed for
        // this chunk.
        pos = chunk.end;
    }

    /// Reads indexCount indices and checks each against vertexCount.
    void Indices(const SMeshChunk& chunk, std::size_t start, std::uint32_t indexCount, bool wide,
                 std::uint32_t vertexCount)
    {
        // The indices may lie behind the current position, so the walk's place is put aside and
        // restored at the end. Callers must already have checked that the indices fit in the
        // chunk.
        const std::size_t saved = pos;
        pos = start;
        for (std::uint32_t i = 0; i < indexCount; ++i)
        {
            const std::uint32_t index = wide ? U32(chunk, "an index") : U16(chunk, "an index");
            // A vertex count of 0 refuses any index, while an index count of 0 never gets here.
            // The position in the message steps back over the index just read, to its first byte.
            if (index >= vertexCount)
                Fail(At(chunk) + " has the index " + std::to_string(index) + " (at byte " +
                     std::to_string(pos - (wide ? 4 : 2)) + ") past its " + std::to_string(vertexCount) + " vertices");
        }
        pos = saved;
    }

    void Submesh(const SMeshChunk& submesh)
    {
        // The sub-mesh stores its indices before the geometry that says how many vertices they may
        // address. The method therefore skips them, reads the child chunks, and only then goes
        // back to check the values.
        Text(submesh, "the material name");
        const bool useShared = Bool(submesh, "the shared-vertices flag");
        const std::uint32_t indexCount = U32(submesh, "the index count");
        const bool wide = Bool(submesh, "the 32-bit index flag");
        // Remembered for the call to Indices at the end.
        const std::size_t indexStart = pos;
        // In 32 bits, 0x40000000 indices of 4 bytes would come to 0 and pass the test below.
        const std::uint64_t indexBytes = std::uint64_t(indexCount) * (wide ? 4 : 2);
        if (indexBytes > submesh.end - pos)
            Fail(At(submesh) + " has " + std::to_string(indexCount) + " indices, more than its bytes hold");
        pos += static_cast<std::size_t>(indexBytes);
        // Starts as the shared vertices and is replaced when the sub-mesh brings its own, so the
        // code below works with one count in both cases.
        SGeometry geometry = shared;
        if (useShared && !shared.present)
            Fail(At(submesh) + " uses the mesh's shared vertices, but the mesh has none");
        // True until one child has been read. Own vertices are accepted only as the first child,
        // so that the count is known before a bone assignment is checked against it.
        bool first = true;
        while (pos < submesh.end)
        {
            const SMeshChunk chunk = Open(submesh);
            // A geometry chunk in a sub-mesh with shared vertices, or a second one, matches no
            // branch and ends in Misplaced.
            if (chunk.id == MESH_FILE_GEOMETRY && first && !useShared)
                geometry = Geometry(chunk);
            else if (first && !useShared)
                Fail(At(submesh) + " has vertices of its own, but its first chunk is no geometry");
            else if (chunk.id == MESH_FILE_SUBMESH_OPERATION)
            {
                const std::uint16_t operation = U16(chunk, "the operation type");
                // Bit 64 is a flag laid over the type and is masked out before the range test: 68
                // is checked as 4, while 64 alone leaves 0 and is refused.
                if ((operation & ~64u) < 1 || (operation & ~64u) > 6)
                    Fail(At(chunk) + " has the unknown operation type " + std::to_string(operation));
            }
            else if (chunk.id == MESH_FILE_SUBMESH_BONE_ASSIGNMENT)
                BoneAssignment(chunk, geometry.vertexCount);
            else if (chunk.id == MESH_FILE_SUBMESH_TEXTURE_ALIAS)
            {
                Text(chunk, "the alias name");
                Text(chunk, "the texture name");
            }
            else
                Misplaced(chunk, submesh);
            Close(chunk);
            first = false;
        }
        // Catches a sub-mesh without any children, for which the loop and its own test never run.
        if (first && !useShared)
            Fail(At(submesh) + " has vertices of its own, but holds no geometry");
        // Goes back to the bytes skipped above, now that the vertex count is known; pos returns to
        // the sub-mesh's end afterwards.
        Indices(submesh, indexStart, indexCount, wide, geometry.vertexCount);
        // Added for every sub-mesh, including those with shared vertices, and together with the
        // index count, so that entry i of both tables describes sub-mesh i. Coming last, it counts
        // a sub-mesh only once all of it has passed.
        submeshVertices.push_back(geometry);
        submeshIndexCounts.push_back(indexCount);
    }

    void BoneAssignment(const SMeshChunk& chunk, std::uint32_t vertexCount)
    {
        const std::uint32_t vertex = U32(chunk, "the assigned vertex");
        Skip(chunk, 2 + 4, "the bone and weight");
        // Vertex numbers start at 0, so with 100 vertices 99 is the last one accepted.
        if (vertex >= vertexCount)
            Fail(At(chunk) + " assigns the vertex " + std::to_string(vertex) + " of " + std::to_string(vertexCount));
    }

    void LodLevel(const SMeshChunk& lod)
    {
        // The layouts of 1.8 and 1.100 are read in full; the level-of-detail
        // chunks of the other versions are only kept inside their bounds.
        if (versionNumber != 8 && versionNumber != 100)
        {
            // Jumping to the end satisfies the Close in Mesh without looking at the contents.
            pos = lod.end;
            return;
        }
        Text(lod, "the LOD strategy name");
        const std::uint16_t levels = U16(lod, "the LOD level count");
        if (versionNumber == 8)
            Bool(lod, "the manual LOD flag");
        // Per sub-mesh, the index count of the buffer each level reads
        // (level 0: the sub-mesh's own).
        std::vector<std::vector<std::uint32_t>> buffers;
        // Covers the sub-meshes read so far, so a generated level is checked against those that
        // precede this chunk.
        for (std::uint32_t count : submeshIndexCounts)
            buffers.push_back({count});
        // Raised before use, so the first chunk is level 1; level 0 is the full mesh and has no
        // chunk here.
        unsigned level = 0;
        while (pos < lod.end)
        {
            ++level;
            const SMeshChunk chunk = Open(lod);
            if (versionNumber == 8)
            {
                // 1.8: a usage chunk with the level's value around its detail.
                if (chunk.id != MESH_FILE_LOD_USAGE)
                    Misplaced(chunk, lod);
                Skip(chunk, 4, "the LOD value");
                // A usage chunk holds exactly one detail, since the Close after this branch
                // refuses anything behind it.
                const SMeshChunk detail = Open(chunk);
                LodDetail(detail, chunk, level, buffers);
                Close(detail);
            }
            else
                LodDetail(chunk, lod, level, buffers);
            Close(chunk);
        }
        // The announced number includes the full level, so 4 levels mean three chunks. Zero is
        // tested first because subtracting 1 from it would wrap.
        if (levels == 0 || level != levels - 1u)
            Fail(At(lod) + " announces " + std::to_string(levels) + " LOD levels but holds " + std::to_string(level) +
                 " besides the full one");
    }

    /// One level: the name of a manual level's mesh, or per sub-mesh the
    /// indices of a generated one.
    void LodDetail(const SMeshChunk& detail, const SMeshChunk& parent, unsigned level,
                   std::vector<std::vector<std::uint32_t>>& buffers)
    {
        if (detail.id != MESH_FILE_LOD_MANUAL && detail.id != MESH_FILE_LOD_GENERATED)
            Misplaced(detail, parent);
        // In 1.8 this value stands in the surrounding usage chunk and LodLevel has already read
        // it; in 1.100 it opens the detail itself.
        if (versionNumber == 100)
            Skip(detail, 4, "the LOD value");
        if (detail.id == MESH_FILE_LOD_MANUAL)
        {
            Text(detail, "the manual LOD mesh name");
            return;
        }
        // The records carry no sub-mesh number. They follow the order of the sub-meshes, and each
        // sub-mesh must have one.
        for (std::size_t submesh = 0; submesh < buffers.size(); ++submesh)
        {
            const std::uint32_t vertexCount = submeshVertices[submesh].vertexCount;
            if (versionNumber == 8)
            {
                const std::uint32_t count = U32(detail, "the LOD index count");
                const bool wide = Bool(detail, "the 32-bit index flag");
                buffers[submesh].push_back(LodIndices(detail, count, wide, vertexCount));
                continue;
            }
            const std::uint32_t count = U32(detail, "the LOD index count");
            const std::uint32_t offset = U32(detail, "the LOD index start");
            const std::uint32_t owner = U32(detail, "the LOD buffer index");
            std::uint32_t available = 0;
            // This value means that the level brings its own buffer, whose index width, count and
            // indices follow right here.
            if (owner == 0xFFFFFFFFu)
            {
                const bool wide = Bool(detail, "the 32-bit index flag");
                // The count is read while the arguments are evaluated, so pos stands at the first
                // index when LodIndices starts. The width flag comes before it in the file and has
                // to be read in a statement of its own.
                available = LodIndices(detail, U32(detail, "the LOD buffer's index count"), wide, vertexCount);
            }
            else if (owner >= 1 && owner < level)
                available = buffers[submesh][owner];
            else
                Fail(At(detail) + " reads the index buffer of LOD level " + std::to_string(owner) +
                     ", which is no earlier generated level");
            // Added in 64 bits so that a large start cannot wrap. In a buffer of 300 indices, a
            // start of 200 with a count of 100 just fits, and a count of 101 is refused.
            if (std::uint64_t(offset) + count > available)
                Fail(At(detail) + " takes indices past the " + std::to_string(available) + " of its buffer");
            buffers[submesh].push_back(available);
        }
    }

    /// The `count` indices of a level's own buffer; returns count.
    std::uint32_t LodIndices(const SMeshChunk& detail, std::uint32_t count, bool wide, std::uint32_t vertexCount)
    {
        // Unlike in Submesh, the vertex count is already known here, so the values are checked at
        // once. Indices puts pos back behind them, ready for the next sub-mesh's record.
        const std::size_t start = pos;
        if (std::uint64_t(count) * (wide ? 4 : 2) > detail.end - pos)
            Fail(At(detail) + " has " + std::to_string(count) + " indices, more than its bytes hold");
        pos += std::size_t(count) * (wide ? 4 : 2);
        Indices(detail, start, count, wide, vertexCount);
        return count;
    }

    void NameTable(const SMeshChunk& table)
    {
        while (pos < table.end)
        {
            const SMeshChunk chunk = Open(table);
            if (chunk.id != MESH_FILE_SUBMESH_NAME_TABLE_ELEMENT)
                Misplaced(chunk, table);
            const std::uint16_t index = U16(chunk, "the sub-mesh index");
            // Only sub-meshes already read can be named, so the table has to come after them.
            if (index >= submeshVertices.size())
                Fail(At(chunk) + " names the sub-mesh " + std::to_string(index) + " of " +
                     std::to_string(submeshVertices.size()));
            Text(chunk, "the sub-mesh name");
            Close(chunk);
        }
    }

    void EdgeLists(const SMeshChunk& lists)
    {
        while (pos < lists.end)
        {
            const SMeshChunk chunk = Open(lists);
            if (chunk.id != MESH_FILE_EDGE_LIST_LOD)
                Misplaced(chunk, lists);
            EdgeList(chunk);
            Close(chunk);
        }
    }

    void EdgeList(const SMeshChunk& list)
    {
        U16(list, "the LOD index");
        // A manual list ends with this flag; the Close in EdgeLists refuses one that carries more.
        if (Bool(list, "the manual flag"))
            return;
        Bool(list, "the closed flag");
        const std::uint32_t triangles = U32(list, "the triangle count");
        const std::uint32_t groups = U32(list, "the edge group count");
        // Per triangle: index set, vertex set, three vertex and three shared
        // vertex indices, and the face normal.
        if (std::uint64_t(triangles) * 48 > list.end - pos)
            Fail(At(list) + " has " + std::to_string(triangles) + " triangles, more than its bytes hold");
        // The triangles lie directly in the list, without chunks of their own: 8 bytes for the two
        // sets, 24 for the six indices and 16 for the normal make 48. The edge group chunks begin
        // right after them.
        pos += std::size_t(triangles) * 48;
        std::uint32_t seen = 0;
        while (pos < list.end)
        {
            const SMeshChunk chunk = Open(list);
            if (chunk.id != MESH_FILE_EDGE_GROUP)
                Misplaced(chunk, list);
            ++seen;
            U32(chunk, "the vertex set");
            const std::uint32_t triStart = U32(chunk, "the first triangle");
            const std::uint32_t triCount = U32(chunk, "the triangle count");
            // An edge takes 25 bytes, six four-byte numbers and a one-byte flag, so 10 edges must
            // be followed by exactly 250 bytes.
            const std::uint32_t edges = U32(chunk, "the edge count");
            if (std::uint64_t(triStart) + triCount > triangles)
                Fail(At(chunk) + " takes triangles past the list's " + std::to_string(triangles));
            // Per edge: two triangles, two vertices, two shared vertices and
            // the degenerate flag.
            if (std::uint64_t(edges) * 25 != chunk.end - pos)
                Fail(At(chunk) + " has " + std::to_string(edges) + " edges, which its bytes do not hold");
            pos = chunk.end;
        }
        // The groups are counted as they come and compared at the end, so both too few and too
        // many are refused.
        if (seen != groups)
            Fail(At(list) + " announces " + std::to_string(groups) + " edge groups but holds " +
                 std::to_string(seen));
    }

    void Poses(const SMeshChunk& poses)
    {
        while (pos < poses.end)
        {
            const SMeshChunk pose = Open(poses);
            if (pose.id != MESH_FILE_POSE)
                Misplaced(pose, poses);
            Text(pose, "the pose name");
            // Fixes the vertex count for all of this pose's offsets. The target is read first, as
            // the argument of the call.
            const std::uint32_t vertexCount = TargetVertices(U16(pose, "the pose target"), pose);
            const bool normals = Bool(pose, "the pose's normals flag");
            // No Close is needed after this loop: it ends only when pos reaches the pose's end,
            // and no child can reach beyond that. The loop over an animation's chunks works the
            // same way.
            while (pos < pose.end)
            {
                const SMeshChunk chunk = Open(pose);
                if (chunk.id != MESH_FILE_POSE_VERTEX)
                    Misplaced(chunk, pose);
                const std::uint32_t vertex = U32(chunk, "the pose vertex");
                if (vertex >= vertexCount)
                    Fail(At(chunk) + " moves the vertex " + std::to_string(vertex) + " of " +
                         std::to_string(vertexCount));
                // Three four-byte values for the offset, and three more for a normal when the
                // pose's flag announces them.
                Skip(chunk, normals ? 24 : 12, "the pose offset");
                Close(chunk);
            }
        }
    }

    void Animations(const SMeshChunk& animations)
    {
        while (pos < animations.end)
        {
            const SMeshChunk animation = Open(animations);
            if (animation.id != MESH_FILE_ANIMATION)
                Misplaced(animation, animations);
            Text(animation, "the animation name");
            Skip(animation, 4, "the animation length");
            while (pos < animation.end)
            {
                const SMeshChunk chunk = Open(animation);
                if (chunk.id == MESH_FILE_ANIMATION_BASEINFO)
                {
                    Text(chunk, "the base animation name");
                    Skip(chunk, 4, "the base key frame time");
                }
                else if (chunk.id == MESH_FILE_ANIMATION_TRACK)
                    Track(chunk);
                else
                    Misplaced(chunk, animation);
                Close(chunk);
            }
        }
    }

    void Track(const SMeshChunk& track)
    {
        U16(track, "the track type");
        // Every morph key frame of the track must match this count.
        const std::uint32_t vertexCount = TargetVertices(U16(track, "the track target"), track);
        while (pos < track.end)
        {
            const SMeshChunk chunk = Open(track);
            // Both kinds of key frame begin with their time, so it is read before the id is looked
            // at.
            Skip(chunk, 4, "the key frame time");
            if (chunk.id == MESH_FILE_ANIMATION_MORPH_KEYFRAME)
            {
                const bool normals = Bool(chunk, "the key frame's normals flag");
                // Without normals 100 vertices need exactly 1200 bytes, with normals 2400.
                const std::uint64_t bytes = std::uint64_t(vertexCount) * (normals ? 24 : 12);
                if (bytes != chunk.end - pos)
                    Fail(At(chunk) + " holds " + std::to_string(chunk.end - pos) + " bytes of positions for " +
                         std::to_string(vertexCount) + " vertices");
                pos = chunk.end;
            }
            else if (chunk.id == MESH_FILE_ANIMATION_POSE_KEYFRAME)
                while (pos < chunk.end)
                {
                    const SMeshChunk reference = Open(chunk);
                    if (reference.id != MESH_FILE_ANIMATION_POSE_REF)
                        Misplaced(reference, chunk);
                    Skip(reference, 2 + 4, "the pose reference");
                    Close(reference);
                }
            else
                Misplaced(chunk, track);
            Close(chunk);
        }
    }

    void Extremes(const SMeshChunk& chunk)
    {
        const std::uint16_t index = U16(chunk, "the sub-mesh index");
        if (index >= submeshVertices.size())
            Fail(At(chunk) + " names the sub-mesh " + std::to_string(index) + " of " +
                 std::to_string(submeshVertices.size()));
        // A point is 12 bytes, and a chunk without points passes.
        if ((chunk.end - pos) % 12 != 0)
            Fail(At(chunk) + " holds no whole number of points");
        pos = chunk.end;
    }

    // Not owned; the caller's buffer.
    const std::uint8_t* data;
    std::size_t size;
    // The one read position shared by all the methods. It stays within the innermost open chunk,
    // which is what makes the "end - pos" subtractions valid.
    std::size_t pos = 0;
    bool bigEndian = false;
    int versionNumber = 0;
    // Filled at most once, before the first sub-mesh.
    SGeometry shared;
    // In file order and parallel to the index counts below; name tables, extremes, poses and
    // tracks look sub-meshes up here.
    std::vector<SGeometry> submeshVertices;
    std::vector<std::uint32_t> submeshIndexCounts;
};

}

// Turns the walk's exception into a return value. When nothing is refused the verdict goes back
// just as it was constructed; only a fault changes it, with the first reason found.
SMeshFileVerdict CheckMeshFile(const std::uint8_t* data, std::size_t size)
{
    SMeshFileVerdict verdict;
    try
    {
        // A fresh walk for each call, so nothing carries over between files. Other exceptions,
        // such as a failed allocation, are not caught here and reach the caller.
        CMeshFileWalk(data, size).Run();
    }
    catch (const SMeshFileFault& fault)
    {
        verdict.sound = false;
        verdict.reason = fault.reason;
    }
    return verdict;
}

}
