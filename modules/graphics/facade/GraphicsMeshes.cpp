// The facade's mesh rows: Ogre's mesh manager is the registry, each mesh
// links back to its API object through the side table.

#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/facade/AnyResourceGroup.h"
#include "graphics/facade/ResourceRemovalWatch.h"
#include "graphics/objects/Mesh.h"
#include "graphics/objects/Plane.h"

#include <Core/ValueGuard.h>

#include <OGRE/OgreMeshManager.h>

namespace TorvaneApi
{

namespace
{

Ogre::MeshManager& Meshes() { return Ogre::MeshManager::getSingleton(); }

/// The buffer usages scripts know pass unchanged; anything else is static.
Ogre::HardwareBuffer::Usage LoadUsage(HARDWARE_BUFFER_USAGE usage)
{
    // Values that match no case fall out of the switch to the static usage below, so a number cast
    // from a script cannot reach Ogre as an unknown usage.
    switch (usage)
    {
    case GHBU_STATIC:
    case GHBU_DYNAMIC:
    case GHBU_WRITE_ONLY:
    case GHBU_STATIC_WRITE_ONLY:
    case GHBU_DYNAMIC_WRITE_ONLY:
    case GHBU_DISCARDABLE:
    case GHBU_DYNAMIC_WRITE_ONLY_DISCARDABLE:
        return usage;
    }
    return Ogre::HardwareBuffer::HBU_STATIC;
}

/// The plane value behind a plane of this module; E_ALREADY_EXISTS naming the
/// operation for null or another object.
const Ogre::Plane& PlaneOf(IPlane* plane, const char* operation)
{
    // The cast gives null for a null plane and for a foreign implementation alike, so one test
    // covers both.
    auto* wrapper = dynamic_cast<CPlane*>(plane);
    if (wrapper == nullptr)
        Prismane::ThrowFacadeError(Core::E_ALREADY_EXISTS, "Not a plane of the graphics module", operation, __LINE__);
    return wrapper->GetOgrePlane();
}

/// The name a refusal of the operation's values gives.
std::string MeshOperationName(const char* operation)
{
    return Core::ApiFunction(Prismane::kFacadeClass, operation);
}

/// Refuses plane sizes, segment counts, tiling and up vectors Ogre cannot
/// build a plane mesh from (a zero segment count divides by zero, a count
/// past the bounds allocates without limit or overflows 16-bit indices).
void CheckPlaneMeshShape(const char* operation, float width, float height, int xSegments, int ySegments,
                         unsigned short texCoordSets, float uTile, float vTile, const TorvaneMath::CVector3& up)
{
    namespace Guard = Core::ValueGuard;
    // The plane makers call this before entering their guarded part, so a bad size is refused
    // under the operation's name before Ogre is asked to register anything.
    const std::string function = MeshOperationName(operation);
    Guard::CheckFinite(width, function, Guard::Positive());
    Guard::CheckFinite(height, function, Guard::Positive());
    Guard::CheckCount(xSegments, Prismane::Limits::kMaxPlaneSegments, function, 1);
    Guard::CheckCount(ySegments, Prismane::Limits::kMaxPlaneSegments, function, 1);
    // A grid has one more vertex than segments in each direction: 10 by 20 segments make 11 * 21 =
    // 231 vertices. Two counts that each pass can still multiply to too many, so the product has
    // its own bound. Widening to long long before the addition keeps the sum and the product from
    // overflowing int.
    const long long vertices = (static_cast<long long>(xSegments) + 1) * (static_cast<long long>(ySegments) + 1);
    Guard::CheckCount(vertices, Prismane::Limits::kMaxPlaneVertices, function);
    Guard::CheckCount(texCoordSets, Prismane::Limits::kMaxPlaneTextureCoordSets, function);
    // Tiling has no sign or size limit here; it just has to be a finite number, as it is
    // multiplied into every texture coordinate.
    Guard::CheckFinite(uTile, function);
    Guard::CheckFinite(vTile, function);
    Guard::CheckFinite(up.x, function);
    Guard::CheckFinite(up.y, function);
    Guard::CheckFinite(up.z, function);
}

}

IMesh* CGraphicsAPIInterface::MeshGetByName(std::string name)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "MeshGetByName", [&]() -> IMesh* {
        // This only looks among registered meshes. A mesh file that has not been loaded yet is not
        // found and not loaded by asking for it.
        Ogre::MeshPtr mesh = Meshes().getByName(name, Prismane::AnyGroup());
        if (!mesh)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND,
                                       "There is no mesh with that name registered to the system", "MeshGetByName",
                                       __LINE__);
        return Prismane::LinkedMesh(mesh, GetSideLinks(), facadeRef);
    });
}

std::vector<IMesh*> CGraphicsAPIInterface::MeshGetAll()
{
    CHeldGraphicsContext held(this);
    std::vector<IMesh*> list;
    // Ogre lists its resources by their base type; the static downcast holds because the mesh
    // manager registers nothing but meshes.
    for (const Ogre::ResourcePtr& mesh : Prismane::ResourcesOf(Meshes()))
        list.push_back(
            Prismane::LinkedMesh(Ogre::static_pointer_cast<Ogre::Mesh>(mesh), GetSideLinks(), facadeRef));
    return list;
}

IMesh* CGraphicsAPIInterface::MeshLoadFromFile(std::string name, std::string group,
                                               HARDWARE_BUFFER_USAGE vertexBufferUsage,
                                               HARDWARE_BUFFER_USAGE indexBufferUsage, bool vertexShadowBuffer,
                                               bool indexShadowBuffer)
{
    return Guarded(Core::E_ALREADY_EXISTS, "MeshLoadFromFile", [&]() -> IMesh* {
        // A missing or damaged file throws here, before a wrapper is made, so a failed load leaves
        // no link behind. The shadow buffer flags ask for a copy in system memory, which lets the
        // CPU read geometry back even from write-only buffers.
        Ogre::MeshPtr mesh = Meshes().load(name, group, LoadUsage(vertexBufferUsage), LoadUsage(indexBufferUsage),
                                           vertexShadowBuffer, indexShadowBuffer);
        auto* made = new CMesh(mesh.get(), facadeRef);
        GetSideLinks().SetLink(mesh.get(), made, mesh);
        return made;
    });
}

IMesh* CGraphicsAPIInterface::MeshCreateManual(std::string name, std::string group)
{
    return Guarded(Core::E_ALREADY_EXISTS, "MeshCreateManual", [&]() -> IMesh* {
        // The mesh starts empty and has no loader, so Ogre counts it as not reloadable.
        // MeshUnloadAll(true) therefore spares it, while MeshUnloadAll(false) drops geometry that
        // Ogre cannot rebuild.
        Ogre::MeshPtr mesh = Meshes().createManual(name, group);
        auto* made = new CMesh(mesh.get(), facadeRef);
        GetSideLinks().SetLink(mesh.get(), made, mesh);
        return made;
    });
}

IMesh* CGraphicsAPIInterface::MeshCreatePlane(std::string name, std::string group, IPlane* plane, float width,
                                              float height, int xSegments, int ySegments, bool normals,
                                              unsigned short texCoordSets, float uTile, float vTile,
                                              TorvaneMath::CVector3 up, HARDWARE_BUFFER_USAGE vertexBufferUsage,
                                              HARDWARE_BUFFER_USAGE indexBufferUsage, bool vertexShadowBuffer,
                                              bool indexShadowBuffer)
{
    const char* operation = "MeshCreatePlane";
    CheckPlaneMeshShape(operation, width, height, xSegments, ySegments, texCoordSets, uTile, vTile, up);
    return Guarded(Core::E_ALREADY_EXISTS, operation, [&]() -> IMesh* {
        // PlaneOf runs while the arguments are evaluated, so a wrong plane throws before Ogre
        // registers the name. A name already used in the group makes Ogre throw, which is the
        // failure E_ALREADY_EXISTS is passed for. Unlike a mesh from MeshCreateManual, this one
        // can be reloaded: Ogre keeps the build parameters and makes the plane again from them.
        Ogre::MeshPtr mesh = Meshes().createPlane(name, group, PlaneOf(plane, operation), width, height, xSegments,
                                                  ySegments, normals, texCoordSets, uTile, vTile,
                                                  Prismane::ToOgre(up), vertexBufferUsage, indexBufferUsage,
                                                  vertexShadowBuffer, indexShadowBuffer);
        auto* made = new CMesh(mesh.get(), facadeRef);
        GetSideLinks().SetLink(mesh.get(), made, mesh);
        return made;
    });
}

// Builds a plane whose texture coordinates imitate a curved sky; the geometry itself stays flat.
// Ogre keeps ySegmentsToKeep rows counted from the top: with 16 by 16 segments and 4 kept, 17 * 5
// = 85 vertices remain of 289. The shape check counts the full grid, so its bound covers the
// shortened one too.
IMesh* CGraphicsAPIInterface::MeshCreateCurvedIllusionPlane(
    std::string name, std::string group, IPlane* plane, float width, float height, float curvature, int xSegments,
    int ySegments, bool normals, unsigned short texCoordSets, float uTile, float vTile, TorvaneMath::CVector3 up,
    TorvaneMath::CQuaternion orientation, HARDWARE_BUFFER_USAGE vertexBufferUsage,
    HARDWARE_BUFFER_USAGE indexBufferUsage, bool vertexShadowBuffer, bool indexShadowBuffer, int ySegmentsToKeep)
{
    const char* operation = "MeshCreateCurvedIllusionPlane";
    CheckPlaneMeshShape(operation, width, height, xSegments, ySegments, texCoordSets, uTile, vTile, up);
    // Ogre curves the plane over a sphere of radius 100 - curvature around
    // a camera 5 below its top: past 90 the camera leaves the sphere.
    Core::ValueGuard::CheckFinite(curvature, MeshOperationName(operation), Core::ValueGuard::Between(0, 90));
    // The components go in with w first, and the check comes before the conversion to an Ogre
    // quaternion, so a bad rotation never gets into the texture coordinate calculation.
    Core::ValueGuard::CheckQuaternion(orientation.w, orientation.x, orientation.y, orientation.z,
                                      MeshOperationName(operation));
    // -1 keeps every row of segments.
    Core::ValueGuard::CheckCount(ySegmentsToKeep, ySegments, MeshOperationName(operation), -1);
    return Guarded(Core::E_ALREADY_EXISTS, operation, [&]() -> IMesh* {
        Ogre::MeshPtr mesh = Meshes().createCurvedIllusionPlane(
            name, group, PlaneOf(plane, operation), width, height, curvature, xSegments, ySegments, normals,
            texCoordSets, uTile, vTile, Prismane::ToOgre(up), Prismane::ToOgre(orientation), vertexBufferUsage,
            indexBufferUsage, vertexShadowBuffer, indexShadowBuffer, ySegmentsToKeep);
        auto* made = new CMesh(mesh.get(), facadeRef);
        GetSideLinks().SetLink(mesh.get(), made, mesh);
        return made;
    });
}

IMesh* CGraphicsAPIInterface::MeshCreateCurvedPlane(std::string name, std::string group, IPlane* plane, float width,
                                                    float height, float bow, int xSegments, int ySegments,
                                                    bool normals, unsigned short texCoordSets, float uTile,
                                                    float vTile, TorvaneMath::CVector3 up,
                                                    HARDWARE_BUFFER_USAGE vertexBufferUsage,
                                                    HARDWARE_BUFFER_USAGE indexBufferUsage, bool vertexShadowBuffer,
                                                    bool indexShadowBuffer)
{
    const char* operation = "MeshCreateCurvedPlane";
    CheckPlaneMeshShape(operation, width, height, xSegments, ySegments, texCoordSets, uTile, vTile, up);
    // Any finite bow is accepted: zero gives a flat plane, and a negative value bends it to the
    // other side.
    Core::ValueGuard::CheckFinite(bow, MeshOperationName(operation));
    return Guarded(Core::E_ALREADY_EXISTS, operation, [&]() -> IMesh* {
        Ogre::MeshPtr mesh = Meshes().createCurvedPlane(name, group, PlaneOf(plane, operation), width, height, bow,
                                                        xSegments, ySegments, normals, texCoordSets, uTile, vTile,
                                                        Prismane::ToOgre(up), vertexBufferUsage, indexBufferUsage,
                                                        vertexShadowBuffer, indexShadowBuffer);
        auto* made = new CMesh(mesh.get(), facadeRef);
        GetSideLinks().SetLink(mesh.get(), made, mesh);
        return made;
    });
}

// Adds tangents to a mesh's vertex data, loading the mesh first if need be. The two kinds of
// failure part ways: one while loading is thrown to the caller, one while building tangents ends
// the call quietly with no result to tell it by.
void CGraphicsAPIInterface::MeshGenerateTangents(std::string meshName)
{
    CHeldGraphicsContext held(this);
    // A mesh already known is taken from its own group; a new one is loaded
    // into the default group. Failures to load (no such file, a damaged
    // one) reach the caller as the operation's.
    Ogre::MeshPtr known = Meshes().getByName(meshName, Prismane::AnyGroup());
    Ogre::MeshPtr mesh =
        Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, MeshOperationName("MeshGenerateTangents"), [&] {
            // Building tangents reads vertices and indices back on the CPU, and both usages here
            // are write-only, so both shadow buffers are on. These settings shape a mesh that this
            // call creates; one already registered keeps the buffer policy it has.
            return Meshes().load(meshName, known ? known->getGroup() : Ogre::String(Ogre::RGN_DEFAULT),
                                 Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY,
                                 Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
        });
    try
    {
        // Both are filled in by Ogre: the texture coordinate set to compute from, and the index
        // the tangents are stored under.
        unsigned short source = 0;
        unsigned short destination = 0;
        // True means the mesh seems to have tangents already, so returning makes a second call for
        // the same mesh harmless. This query throws on unsuitable meshes just as the build does,
        // which is why it sits inside the try.
        if (mesh->suggestTangentVectorBuildParams(Ogre::VES_TANGENT, source, destination))
            return;
        // The three false flags turn off splitting vertices at mirrored and at rotated texture
        // seams, and storing parity in w. The vertex count thus stays the same and tangents have
        // three components, without a handedness sign for shaders.
        mesh->buildTangentVectors(Ogre::VES_TANGENT, source, destination, false, false, false);
    }
    catch (const Ogre::Exception&)
    {
        // A mesh Ogre cannot build tangents for (no texture coordinates,
        // sub-meshes that disagree) stays as it is.
    }
}

void CGraphicsAPIInterface::MeshSetPrepareAllMeshesForShadowVolumes(bool prepare)
{
    CHeldGraphicsContext held(this);
    // Ogre reads this flag as a mesh loads, so it has to be set before the meshes it is meant for
    // are loaded.
    Meshes().setPrepareAllMeshesForShadowVolumes(prepare);
}

bool CGraphicsAPIInterface::MeshGetPrepareAllMeshesForShadowVolumes()
{
    CHeldGraphicsContext held(this);
    return Meshes().getPrepareAllMeshesForShadowVolumes();
}

float CGraphicsAPIInterface::MeshGetBoundsPaddingFactor()
{
    CHeldGraphicsContext held(this);
    return Meshes().getBoundsPaddingFactor();
}

void CGraphicsAPIInterface::MeshSetBoundsPaddingFactor(float factor)
{
    // A fraction of the bounds' size added around them.
    Core::ValueGuard::CheckFinite(factor, MeshOperationName("MeshSetBoundsPaddingFactor"),
                                  Core::ValueGuard::NotNegative());
    CHeldGraphicsContext held(this);
    // The factor is applied to each side when a mesh's bounds are set: bounds 10 wide with a
    // factor of 0.1 grow by 1 at both ends, to 12. Bounds set earlier keep their old padding.
    Meshes().setBoundsPaddingFactor(factor);
}

void CGraphicsAPIInterface::MeshLoad(IMesh* mesh)
{
    CHeldGraphicsContext held(this);
    // A null mesh is quietly ignored.
    if (mesh != nullptr)
        mesh->Load();
}

void CGraphicsAPIInterface::MeshSetMemoryBudget(std::size_t bytes)
{
    CHeldGraphicsContext held(this);
    // The budget is in bytes and is no hard limit: when it is exceeded, Ogre tries to make room by
    // unloading resources, which stay registered and can be loaded again.
    Meshes().setMemoryBudget(bytes);
}

std::size_t CGraphicsAPIInterface::MeshGetMemoryBudget()
{
    CHeldGraphicsContext held(this);
    return Meshes().getMemoryBudget();
}

void CGraphicsAPIInterface::MeshUnload(std::string name)
{
    CHeldGraphicsContext held(this);
    // Only the geometry goes. The mesh stays registered, so MeshExists still answers true and
    // MeshGetByName still finds it.
    Meshes().unload(name, Prismane::AnyGroup());
}

void CGraphicsAPIInterface::MeshUnloadAll(bool reloadableOnly)
{
    CHeldGraphicsContext held(this);
    // False also unloads meshes without a loader, such as those from MeshCreateManual, and their
    // geometry is then lost.
    Meshes().unloadAll(reloadableOnly);
}

void CGraphicsAPIInterface::MeshReloadAll(bool reloadableOnly)
{
    CHeldGraphicsContext held(this);
    // Only meshes that are loaded at the moment are unloaded and loaded again; those not loaded
    // stay that way.
    Meshes().reloadAll(reloadableOnly);
}

void CGraphicsAPIInterface::MeshUnloadUnreferencedResources(bool reloadableOnly)
{
    CHeldGraphicsContext held(this);
    // Unreferenced means that nothing but Ogre's own resource system holds the mesh. One that an
    // entity still uses is passed over.
    Meshes().unloadUnreferencedResources(reloadableOnly);
}

void CGraphicsAPIInterface::MeshReloadUnreferencedResources(bool reloadableOnly)
{
    CHeldGraphicsContext held(this);
    Meshes().reloadUnreferencedResources(reloadableOnly);
}

// An unknown name does nothing. Removal takes the mesh out of the registry, but an entity that
// still holds a shared pointer keeps the mesh itself alive.
void CGraphicsAPIInterface::MeshRemove(std::string name)
{
    CHeldGraphicsContext held(this);
    // The removal watch releases the mesh's API objects.
    if (Ogre::MeshPtr mesh = Meshes().getByName(name, Prismane::AnyGroup()))
        Meshes().remove(mesh);
}

void CGraphicsAPIInterface::MeshRemove(IMesh* mesh)
{
    CHeldGraphicsContext held(this);
    // The handle is unique within the manager, so exactly this mesh goes, even if another group
    // has one of the same name.
    Meshes().remove(Prismane::OgreObjectOf<CMesh>(mesh, "MeshRemove")->getHandle());
}

void CGraphicsAPIInterface::MeshRemoveAll()
{
    CHeldGraphicsContext held(this);
    // Ogre announces single removals only: the API objects go here.
    Prismane::ForgetResources(Meshes(), GetSideLinks());
    // Must come last: the step above finds the API objects to release by listing the manager's
    // meshes, and after this call there are none to list.
    Meshes().removeAll();
}

bool CGraphicsAPIInterface::MeshExists(std::string name)
{
    CHeldGraphicsContext held(this);
    // This answers for registered meshes, loaded or not; a file on disk that nobody has asked for
    // yet counts as absent.
    return Meshes().resourceExists(name, Prismane::AnyGroup());
}

}
