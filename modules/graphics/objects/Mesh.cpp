/*
 * Exposes Ogre meshes to API callers: a property table, sub-meshes, the skeleton, LOD levels,
 * tangents and vertex animations. Wrappers of child objects are kept in the facade's side links,
 * so most calls that hand one out first fetch that table and fail if the facade has gone. Creating
 * calls then make the Ogre object, wrap it and register the link, in that order. Indices and
 * counts that Ogre itself does not verify are checked here before the call. Changes to LOD levels
 * run inside ChangeLodLevels, which takes built edge lists down and puts them back. The two
 * functions at the end turn an Ogre mesh into its shared pointer and into its wrapper.
 */
#include "graphics/objects/Mesh.h"

#include "graphics/bridge/ApiSideLinks.h"
#include "graphics/bridge/FacadeLinks.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/Animation.h"
#include "graphics/objects/Skeleton.h"
#include "graphics/objects/SubMesh.h"

#include <Core/ApiError.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreLodStrategy.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreSubMesh.h>

namespace TorvaneApi
{

namespace
{

// Shortens the access flags used in the property table below.
typedef Core::CPropertyTable T;

// Gives boolean properties the text form of PropertyText, the same one the material's table uses.
std::string MeshBool(bool value) { return Core::PropertyText::FromBool(value); }

// Narrows to int for FromNumber; used for the LOD level, animation and pose counts.
std::string Count(unsigned int value) { return Core::PropertyText::FromNumber(static_cast<int>(value)); }

/// Runs `change` on the mesh's LOD levels. Ogre keeps one edge list per
/// level and must not see its levels change under built ones: they are
/// freed first and built again for the new levels.
template <class Change>
void ChangeLodLevels(Ogre::Mesh& mesh, Change change)
{
    // Read before anything is freed, because freeing clears the state it reports. A mesh that had
    // no edge lists gets none built here.
    const bool hadEdgeLists = mesh.isEdgeListBuilt();
    if (hadEdgeLists)
        mesh.freeEdgeList();
    change();
    if (hadEdgeLists)
        mesh.buildEdgeList();
}

}

// Entries made with Linked read the mesh each time they are asked. The two made with Kept,
// Skeleton_name and Generate_tangents, also involve a stored text, which TangentsText receives as
// its fallback.
const Core::CPropertyTable& CMesh::ClassProperties()
{
    typedef CMesh M;
    // Captured by value in the lambdas below, which matters: the table is static and outlives this
    // call, so a captured reference to this local would dangle.
    const auto mesh = [](M& m) -> Ogre::Mesh& { return *m.GetOgreObject(); };
    // Built on the first call and shared by all meshes; the accessors get the mesh to work on as
    // an argument.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<M>("TorvaneApi::CMesh", Core::kGraphicsApiSource)
            .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the mesh resource",
                    [mesh](M& m) { return mesh(m).getName(); }, nullptr)
            .Linked("Origin", Core::CPT_STRING, T::READ_ONLY, "The origin of the mesh resource",
                    [mesh](M& m) { return mesh(m).getOrigin(); }, nullptr)
            .Linked("Group", Core::CPT_STRING, T::READ_ONLY,
                    "The resource group this resource is part of. By code you can specify many resource groups for "
                    "graphical objects and apply special action on those groups",
                    [mesh](M& m) { return mesh(m).getGroup(); }, nullptr)
            .Linked("Sphere_radius", Core::CPT_FLOAT, T::READ_ONLY, "The radius of the sphere enclosing this object",
                    [mesh](M& m) { return Prismane::FixedText(mesh(m).getBoundingSphereRadius(), 5, 10); }, nullptr)
            .Linked("Skeleton", Core::CPT_BOOL, T::READ_ONLY, "Tells whether or not this mesh resource has a skeleton",
                    [mesh](M& m) { return MeshBool(mesh(m).hasSkeleton()); }, nullptr)
            // Written through although shown read-only: a scene file relinks
            // the mesh by it. It answers what was written, not the link, so a
            // mesh nobody named a skeleton for is saved with an empty name:
            // loading that must not strip the skeleton the mesh file gave it.
            .Kept("Skeleton_name", Core::CPT_STRING, T::READ_ONLY, "This is the skeleton name defined by this resource",
                  nullptr,
                  [mesh](M& m, const std::string& text) {
                      if (!text.empty())
                          mesh(m).setSkeletonName(text);
                  })
            .Linked("LOD_levels_number", Core::CPT_INT, T::READ_ONLY,
                    "This tells how many LOD levels were defined for this mesh resource",
                    [mesh](M& m) { return Count(mesh(m).getNumLodLevels()); }, nullptr)
            .Linked("Manual_LOD", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this mesh resource supports manual LOD",
                    [](M&) { return std::string(); }, nullptr)
            .Linked("Vertex_buffer_shadowed", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not has shadowed vertex buffers",
                    [mesh](M& m) { return MeshBool(mesh(m).isVertexBufferShadowed()); }, nullptr)
            .Linked("Index_buffer_shadowed", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not has shadowed index buffers",
                    [mesh](M& m) { return MeshBool(mesh(m).isIndexBufferShadowed()); }, nullptr)
            .Linked("Prepared_for_shadow_volume", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this mesh resource is prepared for shadow volumes",
                    [mesh](M& m) { return MeshBool(mesh(m).isPreparedForShadowVolumes()); }, nullptr)
            .Linked("Edge_list_built", Core::CPT_BOOL, T::READ_ONLY,
                    "Tells whether or not this mesh resource has edge list built. These needs to be calculated in "
                    "order for the mesh instances based on this mesh resource to have volume shadows",
                    [mesh](M& m) { return MeshBool(mesh(m).isEdgeListBuilt()); }, nullptr)
            .Linked("Autobuild_edge_list", Core::CPT_BOOL, T::WRITABLE,
                    "Tells whether or not this mesh resource will autobuild its edge list",
                    [mesh](M& m) { return MeshBool(mesh(m).getAutoBuildEdgeLists()); },
                    [mesh](M& m, const std::string& text) { mesh(m).setAutoBuildEdgeLists(text == "True"); })
            // Counts, although declared as booleans: editors have always shown them so.
            .Linked("Animations_number", Core::CPT_BOOL, T::READ_ONLY,
                    "This is the animations number this mesh resource holds",
                    [mesh](M& m) { return Count(mesh(m).getNumAnimations()); }, nullptr)
            .Linked("Pose_count", Core::CPT_BOOL, T::READ_ONLY, "This tells the pose count number this mesh resource holds",
                    [mesh](M& m) { return Count(static_cast<unsigned int>(mesh(m).getPoseList().size())); }, nullptr)
            .Linked("Reloadable", Core::CPT_BOOL, T::READ_ONLY, "This tells if this mesh resource is reloadable",
                    [mesh](M& m) { return MeshBool(mesh(m).isReloadable()); }, nullptr)
            .Linked("Manually_loaded", Core::CPT_BOOL, T::READ_ONLY,
                    "This tells if this mesh resource is manually loaded",
                    [mesh](M& m) { return MeshBool(mesh(m).isManuallyLoaded()); }, nullptr)
            .Linked("Collision_shape_name", Core::CPT_STRING, T::READ_ONLY | T::HIDDEN, "",
                    [](M&) { return std::string(); }, nullptr)
            .Linked("Collision_shape", Core::CPT_BOOL, T::HIDDEN, "", nullptr, nullptr)
            .Kept("Generate_tangents", Core::CPT_BOOL, T::WRITABLE,
                  "This tells if this mesh resource has tangents generated. Tangents are needed in order to be used "
                  "with specialized illumination shaders",
                  [](M& m, const std::string& kept) { return m.TangentsText(kept); },
                  [](M& m, const std::string& text) {
                      // The facade skips meshes that have tangents already.
                      IGraphicsInterface* facade = m.GetFacade();
                      // Just the exact text "True" starts a build. Any other text leaves existing
                      // tangents in place, and so does a write while the mesh has no facade. The
                      // facade is given the mesh's name, not this object.
                      if (text == "True" && facade != nullptr)
                          facade->MeshGenerateTangents(m.GetOgreObject()->getName());
                  })
            .Build();
    return table;
}

// Asks Ogre whether tangents are there, without building them. The two numbers Ogre fills in are
// needed for the call but not used afterwards.
std::string CMesh::TangentsText(const std::string& kept)
{
    unsigned short source = 0;
    unsigned short index = 0;
    try
    {
        // Returns true when the mesh has tangents already, and false when they could be built from
        // a texture coordinate set.
        return MeshBool(GetOgreObject()->suggestTangentVectorBuildParams(Ogre::VES_TANGENT, source, index));
    }
    catch (const Ogre::InvalidParametersException&)
    {
        // Ogre raises this exception when the mesh offers no texture coordinates to build tangents
        // from; the property then reads as true. This handler must stay above the general one,
        // which would otherwise catch it as the base class.
        return MeshBool(true);
    }
    catch (const Ogre::Exception&)
    {
        // Other Ogre failures tell nothing about tangents, so the property answers with the text
        // stored for it.
        return kept;
    }
}

// The caller chooses the error code and function name, so a facade that has gone is reported as a
// failure of the public call. The table belongs to the facade's side: use the reference within the
// call and do not store it.
Prismane::CApiSideLinks& CMesh::Links(Core::CCoreException::ERROR_CODE code, const char* function) const
{
    auto* graphics = GetFacadeLinks();
    if (graphics == nullptr)
        Core::ThrowApiError(code, "The graphics API object is gone", function, Core::kGraphicsApiSource, __LINE__);
    return graphics->GetSideLinks();
}

// Both checks, for the facade and for the name, run before Ogre creates anything, so a refused
// call leaves the mesh unchanged.
ISubMesh* CMesh::CreateSubMesh(const std::string& name)
{
    static const char* const function = "TorvaneApi::CMesh::CreateSubMesh";
    Prismane::CApiSideLinks& links = Links(Core::E_INVALID_OPERATION, function);
    // Ogre would make the sub-mesh and move the name over to it, leaving the
    // sub-mesh that had it nameless.
    if (GetOgreObject()->getSubMeshNameMap().count(name) != 0)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "A submesh named " + name + " already exists", function,
                            Core::kGraphicsApiSource, __LINE__);
    Ogre::SubMesh* subMesh = Prismane::TranslateOgreErrors(Core::E_INVALID_OPERATION, function,
                                                           [&] { return GetOgreObject()->createSubMesh(name); });
    auto* made = new CSubMesh(subMesh);
    // A sub-mesh is owned by its mesh and has no shared pointer of its own, so the link is given
    // the mesh's.
    links.SetLink(subMesh, made, Prismane::SharedMesh(*GetOgreObject()));
    return made;
}

// Without a name there is no clash to check for. Ogre's own exceptions pass through unchanged
// here, unlike in the overload that takes a name.
ISubMesh* CMesh::CreateSubMesh()
{
    Prismane::CApiSideLinks& links = Links(Core::E_INVALID_OPERATION, "TorvaneApi::CMesh::CreateSubMesh");
    Ogre::SubMesh* subMesh = GetOgreObject()->createSubMesh();
    auto* made = new CSubMesh(subMesh);
    // Registers the wrapper, so that a later GetSubMesh can find this one through the same table.
    links.SetLink(subMesh, made, Prismane::SharedMesh(*GetOgreObject()));
    return made;
}

// Ogre's name map holds one index per name, so using a name again points it at the new index.
void CMesh::NameSubMesh(const std::string& name, unsigned short index) { GetOgreObject()->nameSubMesh(name, index); }

// An unknown name makes Ogre throw, and that exception reaches the caller untranslated.
unsigned short CMesh::GetSubMeshIndex(const std::string& name) { return GetOgreObject()->_getSubMeshIndex(name); }

// Narrowed to the type that the index parameters use; valid indices run from 0 to one less than
// this.
unsigned short CMesh::GetNumSubMeshes() { return static_cast<unsigned short>(GetOgreObject()->getNumSubMeshes()); }

// Ogre throws for an unknown name, and the translation turns that into E_ITEM_NOT_FOUND, the same
// code the lookup by index gives.
ISubMesh* CMesh::GetSubMesh(const std::string& name)
{
    static const char* const function = "TorvaneApi::CMesh::GetSubMesh";
    Prismane::CApiSideLinks& links = Links(Core::E_ITEM_NOT_FOUND, function);
    return Prismane::TranslateOgreErrors(Core::E_ITEM_NOT_FOUND, function, [&] {
        return Prismane::LinkedSubMesh(GetOgreObject()->getSubMesh(name), links);
    });
}

// The range test comes before the facade is looked at, so a bad index is reported as such even
// when the facade has gone. On a mesh without sub-meshes index 0 is refused already.
ISubMesh* CMesh::GetSubMesh(unsigned short index)
{
    static const char* const function = "TorvaneApi::CMesh::GetSubMesh";
    // Ogre reads past the end of its list unchecked.
    if (index >= GetOgreObject()->getNumSubMeshes())
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "There is no submesh at index " + std::to_string(index), function,
                            Core::kGraphicsApiSource, __LINE__);
    return Prismane::LinkedSubMesh(GetOgreObject()->getSubMesh(index), Links(Core::E_ITEM_NOT_FOUND, function));
}

// The side links are fetched before cloning, so no copy is left in Ogre's manager when the facade
// has gone. Cloning and wrapping share one translation, so an Ogre failure in either, such as a
// name already taken, comes out as E_ALREADY_EXISTS.
IMesh* CMesh::Clone(const std::string& newName, const std::string& newGroup)
{
    static const char* const function = "TorvaneApi::CMesh::Clone";
    Prismane::CApiSideLinks& links = Links(Core::E_ALREADY_EXISTS, function);
    CMesh* copy = Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, function, [&] {
        return Prismane::LinkedMesh(GetOgreObject()->clone(newName, newGroup), links, GetFacadeRef());
    });
    // The copy's properties start as a new mesh's: only the flags go over.
    copy->SetOwnerFlags(GetOwnerFlags());
    // Set on the copy's wrapper, not on the Ogre mesh, which has no notion of these flags.
    copy->SetAccessLevelFlags(GetAccessLevelFlags());
    return copy;
}

// Throws for a mesh without a skeleton instead of returning null, so callers can use the result
// directly. The Skeleton property tells beforehand whether there is one.
ISkeleton* CMesh::GetSkeleton()
{
    static const char* const function = "TorvaneApi::CMesh::GetSkeleton";
    // A reference to the mesh's own pointer, so it is empty exactly when no skeleton is set.
    const Ogre::SkeletonPtr& skeleton = GetOgreObject()->getSkeleton();
    if (!skeleton)
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "The mesh " + GetOgreObject()->getName() + " has no skeleton",
                            function, Core::kGraphicsApiSource, __LINE__);
    return Links(Core::E_ITEM_NOT_FOUND, function).FindOrMake<CSkeleton>(skeleton, GetFacadeRef());
}

// Zero is accepted, while negative, infinite and NaN values are refused before Ogre sees them.
// CheckFinite returns the value it has checked, so it can be passed straight on.
void CMesh::SetBoundingSphereRadius(float radius)
{
    // Culling and shadow extrusion scale by the radius.
    GetOgreObject()->_setBoundingSphereRadius(Core::ValueGuard::CheckFinite(
        radius, "TorvaneApi::CMesh::SetBoundingSphereRadius", Core::ValueGuard::NotNegative()));
}

// Appends one level that shows another mesh from the given depth on. The new level goes at the end
// whatever its depth, so the order of calls is the order of the levels.
void CMesh::CreateManualLodLevel(float fromDepth, const std::string& meshName)
{
    static const char* const function = "TorvaneApi::CMesh::CreateManualLodLevel";
    Ogre::Mesh& mesh = *GetOgreObject();
    // The distance strategies square the depth: a negative one would sort
    // the level among the near ones.
    Core::ValueGuard::CheckFinite(fromDepth, function, Core::ValueGuard::NotNegative());
    // Counts the level about to be added. Like the depth check, it runs before the edge lists are
    // freed, so a refused call costs nothing.
    Core::ValueGuard::CheckCount(mesh.getNumLodLevels() + 1, Prismane::Limits::kMaxMeshLodLevels, function);
    Ogre::MeshLodUsage usage;
    usage.userValue = fromDepth;
    // Ogre keeps both forms: the depth as the user gave it and the value it compares with. Under a
    // distance strategy a depth of 50 is stored with the value 2500.
    usage.value = mesh.getLodStrategy()->transformUserValue(fromDepth);
    usage.manualName = meshName;
    ChangeLodLevels(mesh, [&] {
        // Read before the count grows, as the old count is the new level's index. With just the
        // full detail level it is 1: the count becomes 2 and the usage is written at index 1.
        const unsigned short level = mesh.getNumLodLevels();
        mesh._setLodInfo(static_cast<unsigned short>(level + 1));
        mesh._setLodUsage(level, usage);
    });
}

// Swaps the mesh shown by a level that CreateManualLodLevel added; its depth stays as it was.
void CMesh::UpdateManualLodLevel(unsigned short index, const std::string& meshName)
{
    Ogre::Mesh& mesh = *GetOgreObject();
    // Ogre only asserts these; level 0 is the mesh itself.
    if (index == 0 || index >= mesh.getNumLodLevels() || !mesh._isManualLodLevel(index))
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "There is no manual LOD level at index " + std::to_string(index),
                            "TorvaneApi::CMesh::UpdateManualLodLevel", Core::kGraphicsApiSource, __LINE__);
    // Ogre deletes the level's edge list although a manual level borrows it
    // from its mesh: with the lists freed first there is none to delete.
    ChangeLodLevels(mesh, [&] { mesh.updateManualLodLevel(index, meshName); });
}

// Takes a depth in user units and transforms it first, because the stored levels are compared in
// the strategy's form: under a distance strategy 10 is looked up as 100. CMaterial::GetLodIndex
// differs, as it expects the transformed value.
unsigned short CMesh::GetLodIndex(float depth)
{
    Core::ValueGuard::CheckFinite(depth, "TorvaneApi::CMesh::GetLodIndex");
    const Ogre::Mesh& mesh = *GetOgreObject();
    return mesh.getLodIndex(mesh.getLodStrategy()->transformUserValue(depth));
}

// Hands the value over without a transform, since the distance strategies already compare squared
// depths. A depth of 10 is asked for as 100 and meets the same stored values as GetLodIndex(10).
unsigned short CMesh::GetLodIndexSquaredDepth(float squaredDepth)
{
    Core::ValueGuard::CheckFinite(squaredDepth, "TorvaneApi::CMesh::GetLodIndexSquaredDepth");
    return GetOgreObject()->getLodIndex(squaredDepth);
}

// Sets how many levels the mesh has, the full detail one included, so 1 means no reduced levels.
// The second argument is ignored.
void CMesh::SetLodInfo(unsigned short numLevels, bool)
{
    // Ogre only asserts this; without its full detail level a mesh breaks.
    if (numLevels == 0)
        Core::ThrowApiError(Core::E_INVALID_OPERATION, "A mesh keeps at least its full detail level",
                            "TorvaneApi::CMesh::SetLodInfo", Core::kGraphicsApiSource, __LINE__);
    // Ogre sizes a list of index buffers per submesh by the count.
    Core::ValueGuard::CheckCount(numLevels, Prismane::Limits::kMaxMeshLodLevels, "TorvaneApi::CMesh::SetLodInfo", 1);
    // Reached after both checks, so the edge lists are freed and rebuilt just for a count that
    // will be applied.
    Ogre::Mesh& mesh = *GetOgreObject();
    ChangeLodLevels(mesh, [&] { mesh._setLodInfo(numLevels); });
}

// The three false arguments tell Ogre not to split vertices at mirrored or rotated texture
// coordinates and not to store parity in the tangent's w. SuggestTangentVectorBuildParams can
// supply the two numbers.
void CMesh::BuildTangentVectors(unsigned short sourceTexCoordSet, unsigned short index)
{
    GetOgreObject()->buildTangentVectors(Ogre::VES_TANGENT, sourceTexCoordSet, index, false, false, false);
}

// Returns true when tangents exist already. Unlike TangentsText, it lets Ogre's exception through
// when no texture coordinates are suitable, so callers must expect one.
bool CMesh::SuggestTangentVectorBuildParams(unsigned short& outSourceCoordSet, unsigned short& outIndex)
{
    return GetOgreObject()->suggestTangentVectorBuildParams(Ogre::VES_TANGENT, outSourceCoordSet, outIndex);
}

// Creates a vertex animation on the mesh itself, not on its skeleton. The length and the facade
// are checked first, so a failure there leaves no animation behind.
IAnimation* CMesh::CreateAnimation(const std::string& name, float length)
{
    static const char* const function = "TorvaneApi::CMesh::CreateAnimation";
    // A still pose may last 0 seconds.
    Core::ValueGuard::CheckFinite(length, function, Core::ValueGuard::NotNegative());
    Prismane::CApiSideLinks& links = Links(Core::E_ALREADY_EXISTS, function);
    Ogre::Animation* animation = Prismane::TranslateOgreErrors(
        Core::E_ALREADY_EXISTS, function, [&] { return GetOgreObject()->createAnimation(name, length); });
    // The wrapper gets the facade at construction, and the link gets the mesh's shared pointer,
    // because the animation belongs to the mesh.
    auto* made = new CAnimation(animation, GetFacadeRef());
    links.SetLink(animation, made, Prismane::SharedMesh(*GetOgreObject()));
    return made;
}

// Indices follow Ogre's own list of animations, so they can shift when animations are added or
// removed; the lookup by name does not depend on them.
IAnimation* CMesh::GetAnimation(unsigned short index)
{
    static const char* const function = "TorvaneApi::CMesh::GetAnimation";
    // Ogre reads past the end of its list unchecked.
    if (index >= GetOgreObject()->getNumAnimations())
        Core::ThrowApiError(Core::E_ALREADY_EXISTS, "There is no animation at index " + std::to_string(index), function,
                            Core::kGraphicsApiSource, __LINE__);
    return Prismane::LinkedAnimation(GetOgreObject()->getAnimation(index), Links(Core::E_ALREADY_EXISTS, function),
                                     GetFacadeRef(), Prismane::SharedMesh(*GetOgreObject()));
}

// Ogre throws for a name it does not know, and the translation turns that into an API error. The
// side links are fetched outside the lambda, so a missing facade is reported before Ogre is asked.
IAnimation* CMesh::GetAnimation(const std::string& name)
{
    static const char* const function = "TorvaneApi::CMesh::GetAnimation";
    Prismane::CApiSideLinks& links = Links(Core::E_ALREADY_EXISTS, function);
    return Prismane::TranslateOgreErrors(Core::E_ALREADY_EXISTS, function, [&] {
        return Prismane::LinkedAnimation(GetOgreObject()->getAnimation(name), links, GetFacadeRef(),
                                         Prismane::SharedMesh(*GetOgreObject()));
    });
}

}

namespace Prismane
{

// The manager is asked by handle because it holds the shared pointer that owns the mesh. One built
// from the reference would count separately and delete the mesh a second time.
Ogre::MeshPtr SharedMesh(const Ogre::Mesh& mesh)
{
    return Ogre::static_pointer_cast<Ogre::Mesh>(Ogre::MeshManager::getSingleton().getByHandle(mesh.getHandle()));
}

// Looks the wrapper up by the mesh and makes it when missing, so repeated calls for one mesh share
// a wrapper.
TorvaneApi::CMesh* LinkedMesh(const Ogre::MeshPtr& mesh, CApiSideLinks& links, const TorvaneApi::FacadeRef& facade)
{
    TorvaneApi::CMesh* wrapper = links.FindOrMake<TorvaneApi::CMesh>(mesh, facade);
    // A wrapper found in the table may have been made with another facade reference, so the
    // current one is handed over each time. A null result is passed back to the caller as it is.
    if (wrapper != nullptr)
        wrapper->AdoptFacade(facade);
    return wrapper;
}

}
