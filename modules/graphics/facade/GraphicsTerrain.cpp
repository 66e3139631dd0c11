/*
 * Adds, finds and removes terrains, terrain brushes, paged geometry and page loaders by name. An
 * add checks its input, has the engine object built and stored in its manager, and returns the API
 * object linked to it; a lookup goes from name to engine object to that linked API object. The
 * managers own the engine objects, so a pointer returned here is good only until its object is
 * removed. Removal through a pointer reads the name and passes it to the overload that takes a
 * name. The private helpers for brushes and page loaders hold the steps that their public entries
 * share.
 */
#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/Camera.h"
#include "graphics/objects/GrassLoader.h"
#include "graphics/objects/Image.h"
#include "graphics/objects/Node.h"
#include "graphics/objects/PagedGeometry.h"
#include "graphics/objects/Terrain.h"
#include "graphics/objects/TerrainBrush.h"
#include "graphics/objects/TreeLoader2D.h"
#include "graphics/objects/TreeLoader3D.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/terrain/ArrayBrush.h"
#include "graphics/terrain/ImageArrays.h"
#include "graphics/vegetation/GrassLoader.h"
#include "graphics/vegetation/PagedGeometry.h"
#include "graphics/vegetation/TreeLoader2D.h"
#include "graphics/vegetation/TreeLoader3D.h"

#include <Core/ValueGuard.h>

#include <OGRE/OgreImage.h>
#include <OGRE/OgreResourceGroupManager.h>
#include <OGRE/OgreSceneManager.h>

#include <memory>
#include <type_traits>

// The facade's terrain and vegetation entries. The managers keep the engine
// objects by name and link each to its API object; the terrain and
// vegetation kits build what they draw.

namespace TorvaneApi
{

namespace
{

/// The node of the terrain made without one.
const char* const kTerrainNodeSuffix = "#Terrain";
/// Where brush images are loaded from.
const char* const kBrushGroup = "Custom";

/// The group to load a brush image from: "Custom" when it holds the file,
/// else whichever group does. A project that never made "Custom" (only an
/// editor does) keeps its brush images with its other media, and a scene
/// load brings its brushes back from there.
std::string BrushImageGroup(const std::string& imageFile)
{
    // The group is tested before the file because Ogre throws when asked about a file in a group
    // that does not exist. The order of the two conditions therefore matters.
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (groups.resourceGroupExists(kBrushGroup) && groups.resourceExists(kBrushGroup, imageFile))
        return kBrushGroup;
    // Ogre now searches all its groups for the file. If none has it, the image load in
    // TerrainAddBrush is what fails.
    return Ogre::RGN_AUTODETECT;
}

/// A size's cell count, truncated toward zero. A terrain needs a quad, so
/// fewer than 2 cells (either axis) is refused before anything is made.
unsigned int CellCount(float size)
{
    // The range is tested on the real value, before truncation: 129.9 gives 129 cells, while 1.9
    // is refused and never becomes 1. The check also rejects NaN and values too large for the
    // cast, whose conversion would be undefined.
    const auto function = [] { return Core::ApiFunction(Prismane::kFacadeClass, "TerrainAdd"); };
    return static_cast<unsigned int>(Core::ValueGuard::CheckFinite(
        size, function, Core::ValueGuard::Between(2, static_cast<double>(Prismane::Limits::kMaxTerrainArraySide))));
}

/// The API object linked to the engine object, as I; null when none.
template <class I, class O>
I* LinkedApiObject(O& object)
{
    // The cast gives null both when no API object is linked and when the linked one does not
    // implement I, so callers cannot tell these cases apart.
    return dynamic_cast<I*>(KitLinkOf(object).GetInterface());
}

/// The record's scale: spacing along x and z, a tenth of the vertical
/// scale; a spacing of zero would put every vertex in one place.
Ogre::Vector3 TerrainScale(const TorvaneMath::CVector3& extents)
{
    // The third part of extents is the vertical one and only has to be finite, so (10, 10, -5)
    // passes while (0, 10, 5) is refused. C++ does not fix the order in which constructor
    // arguments are evaluated, so with two bad parts either may be the one reported.
    const auto function = [] { return Core::ApiFunction(Prismane::kFacadeClass, "TerrainAdd"); };
    return Ogre::Vector3(Core::ValueGuard::CheckFinite(extents.x, function, Core::ValueGuard::Positive()),
                         Core::ValueGuard::CheckFinite(extents.y, function, Core::ValueGuard::Positive()),
                         Core::ValueGuard::CheckFinite(extents.z, function));
}

/// Every element's linked API object in name order, null where none.
template <class I, class C>
std::vector<I*> LinkedApiObjects(C& collection)
{
    // The walk's position is kept inside the collection, since GetNextInstanceKey takes no
    // argument, and an empty key ends it. Nothing in the loop may start another walk over the same
    // collection or add or remove elements. Elements without an API object still take a place in
    // the result.
    std::vector<I*> all;
    all.reserve(collection.GetSize());
    for (std::string name = collection.GetFirstInstanceKey(); !name.empty(); name = collection.GetNextInstanceKey())
        all.push_back(LinkedApiObject<I>(*collection.GetInstance(name)));
    return all;
}

}

ITerrain* CGraphicsAPIInterface::TerrainAdd(std::string name, TorvaneMath::CVector2& size,
                                           std::string resourcePrefix, TorvaneMath::CVector3& extents,
                                           INode* node)
{
    return Guarded(Core::E_INVALID_OPERATION, "TerrainAdd", [&]() -> ITerrain* {
        Prismane::CGraphicApplicationManager& application = Manager("TerrainAdd");
        Prismane::CTerrainsManager& terrains = application.GetTerrainsManager();
        // A terrain the manager would not keep must not be built at all.
        if (terrains.GetInstance(name) != nullptr)
            Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION, "There is already a terrain with the supplied name",
                                       "TerrainAdd", __LINE__);
        // The terrain starts flat, with every height at 0.5. This line and the next hold the
        // checks on the numbers and stand before the node is made, so a refused size or scale
        // leaves nothing to undo.
        const ET::Array2D<float> heights(CellCount(size.x), CellCount(size.y), 0.5f);
        const Ogre::Vector3 scale = TerrainScale(extents);
        // This is non-null only when the caller passed no node. It decides both whether the
        // terrain takes over its node and whether a failure removes it; a caller's own node is
        // left alone in both cases.
        INode* const made = node == nullptr ? AddTerrainNode(name) : nullptr;
        try
        {
            // The unique_ptr owns the terrain until the manager takes it. If Create throws, the
            // terrain is destroyed as the try block unwinds, before the handler removes the node
            // it was built on.
            auto terrain = std::make_unique<Prismane::CTerrain_>(
                name, Prismane::OgreObjectOf<CNode>(made != nullptr ? made : node, "TerrainAdd"));
            terrain->Create(heights, resourcePrefix, scale);
            // The node made here goes with the terrain, so the name can be added again.
            if (made != nullptr)
                terrain->OwnNode();
            // The plain pointer is taken first because release() empties the unique_ptr, and the
            // terrain is still needed below to link its API object and reach its decal.
            Prismane::CTerrain_* const kept = terrain.get();
            terrains.AddInstance(name, terrain.release());
            CTerrain* const wrapper = new CTerrain(kept, facadeRef);
            // TerrainGet and TerrainGetAll find the API object through this link. Without it they
            // would return null for this terrain.
            kept->ApiLink().SetInterface(wrapper);
            // The decal's node is kept out of scene files, like the node AddTerrainNode makes.
            NodeGet(kept->GetDecal().GetNodeName())->SetSerializable(false);
            return wrapper;
        }
        catch (...)
        {
            // Everything is named after the terrain: a retry must find the names free.
            if (made != nullptr)
                NodeRemove(made);
            // Rethrowing passes the first error on to Guarded, so the clean-up does not hide why
            // the terrain failed.
            throw;
        }
    });
}

INode* CGraphicsAPIInterface::AddTerrainNode(const std::string& terrainName)
{
    // A terrain called Hill gets the node Hill#Terrain. The suffix keeps it apart from a node the
    // user has named Hill.
    INode* const node = NodeAdd(terrainName + kTerrainNodeSuffix);
    node->SetSerializable(false);
    // The node hangs directly under the scene root. Errors here name TerrainAdd, the public
    // function the caller used, not this helper.
    Scene("TerrainAdd").getRootSceneNode()->addChild(Prismane::OgreObjectOf<CNode>(node, "TerrainAdd"));
    return node;
}

// An unknown name is an error here, not a null result. Callers that only want to know whether a
// terrain exists should use HasTerrain.
ITerrain* CGraphicsAPIInterface::TerrainGet(std::string name)
{
    CHeldGraphicsContext held(this);
    Prismane::CTerrain_* const terrain = Manager("TerrainGet").GetTerrainsManager().GetInstance(name);
    if (terrain == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "There is no terrain with the supplied name", "TerrainGet",
                                   __LINE__);
    return LinkedApiObject<ITerrain>(*terrain);
}

void CGraphicsAPIInterface::TerrainRemove(std::string name)
{
    Guarded(Core::E_ITEM_NOT_FOUND, "TerrainRemove", [&] {
        // The result of RemoveInstance is the only test of the name, so there is no separate
        // lookup before the removal.
        if (!Manager("TerrainRemove").GetTerrainsManager().RemoveInstance(name))
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "There is no terrain with the supplied name",
                                       "TerrainRemove", __LINE__);
    });
}

void CGraphicsAPIInterface::TerrainRemoveAll()
{
    Guarded(Core::E_ITEM_NOT_FOUND, "TerrainRemoveAll",
            [this] { Manager("TerrainRemoveAll").GetTerrainsManager().RemoveAllTerrains(); });
}

ITerrainBrush* CGraphicsAPIInterface::TerrainAddBrush(std::string name, std::string imageFile, short width,
                                                     short height)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "TerrainAddBrush", [&] {
        // The name is tested before the image is loaded, so a duplicate costs no file access. It
        // is reported as E_ITEM_NOT_FOUND, while TerrainAdd reports a duplicate terrain as
        // E_INVALID_OPERATION.
        if (HasBrush(name))
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "There is already a brush with the supplied name",
                                       "TerrainAddBrush", __LINE__);
        Ogre::Image image;
        image.load(imageFile, BrushImageGroup(imageFile));
        CTerrainBrush* const brush = AddBrush(name, image, width, height);
        // The file name is stored on the API object after the brush exists. The overload that
        // takes an image has no file name to give, so a brush made there gets none from this code.
        brush->SetImageFileName(imageFile);
        return brush;
    });
}

ITerrainBrush* CGraphicsAPIInterface::TerrainAddBrush(std::string name, IImage* image, short width, short height)
{
    return Guarded(Core::E_ITEM_NOT_FOUND, "TerrainAddBrush", [&]() -> ITerrainBrush* {
        if (HasBrush(name))
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "There is already a brush with the supplied name",
                                       "TerrainAddBrush", __LINE__);
        // The image stays the caller's. AddBrush takes it as a const reference and builds the
        // brush's own array from it.
        return AddBrush(name, *Prismane::OgreObjectOf<CImage>(image, "TerrainAddBrush"), width, height);
    });
}

// Builds the brush for both TerrainAddBrush overloads. It does not check the name itself: each
// overload calls HasBrush first, and a new caller has to do the same.
CTerrainBrush* CGraphicsAPIInterface::AddBrush(const std::string& name, const Ogre::Image& image, short width,
                                               short height)
{
    const auto function = [] { return Core::ApiFunction(Prismane::kFacadeClass, "TerrainAddBrush"); };
    const Core::ValueGuard::SRange sizes = Core::ValueGuard::Between(0, Prismane::Limits::kMaxTerrainBrushSize);
    // Width and height are range-checked as floats, which hold every short exactly. Zero passes,
    // and a negative side is refused before anything is allocated.
    const Ogre::Vector2 size(Core::ValueGuard::CheckFinite(static_cast<float>(width), function, sizes),
                             Core::ValueGuard::CheckFinite(static_cast<float>(height), function, sizes));
    // The 2 by 2 array of zeros only lets the brush be constructed; the next line replaces it with
    // the values read from the image.
    auto brush = std::make_unique<ET::ArrayBrush>(ET::Array2D<float>(2, 2, 0.0f), size, Ogre::Radian(0));
    brush->setArray(ET::loadRealArrayFromImage(image));
    // The size is set again after the new array, and the bounds are updated last, so they are
    // worked out from the final array, width and height.
    brush->setWidth(size.x);
    brush->setHeight(size.y);
    brush->updateBounds();
    CTerrainBrush* const wrapper = new CTerrainBrush(brush.get(), name);
    // The link is set before the brush goes into the collection, so no lookup there finds this
    // brush without its API object.
    brush->SetInterface(wrapper);
    // release() hands the brush to the collection, which owns it from here on. The API object
    // keeps only a plain pointer to it.
    Manager("TerrainAddBrush").GetTerrainsManager().GetBrushes().AddInstance(name, brush.release());
    return wrapper;
}

void CGraphicsAPIInterface::TerrainRemoveBrush(ITerrainBrush* brush)
{
    // Null is ignored without an error, so a caller may pass on a brush it never got.
    if (brush == nullptr)
        return;
    // A copy: removing the brush releases the API object holding the name.
    const std::string name = brush->GetName();
    TerrainRemoveBrush(name);
}

void CGraphicsAPIInterface::TerrainRemoveBrush(std::string name)
{
    // Unlike TerrainRemove, this does not look at what RemoveInstance returns, so it raises no
    // error of its own for an unknown name.
    Guarded(Core::E_ITEM_NOT_FOUND, "TerrainRemoveBrush",
            [&] { Manager("TerrainRemoveBrush").GetTerrainsManager().GetBrushes().RemoveInstance(name); });
}

void CGraphicsAPIInterface::TerrainRemoveAllBrushes()
{
    // API pointers to brushes that callers still hold must not be used after this, since each API
    // object goes with its brush.
    Guarded(Core::E_ITEM_NOT_FOUND, "TerrainRemoveAllBrushes",
            [this] { Manager("TerrainRemoveAllBrushes").GetTerrainsManager().GetBrushes().Release(); });
}

ITerrainBrush* CGraphicsAPIInterface::TerrainGetBrush(std::string name)
{
    CHeldGraphicsContext held(this);
    ET::ArrayBrush* const brush = Manager("TerrainGetBrush").GetTerrainsManager().GetBrushes().GetInstance(name);
    if (brush == nullptr)
        Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Cannot find specified brush", "TerrainGetBrush", __LINE__);
    // The result is null when the brush has no linked API object; a missing brush has already
    // thrown above.
    return dynamic_cast<ITerrainBrush*>(brush->GetInterface());
}

bool CGraphicsAPIInterface::HasBrush(std::string name)
{
    CHeldGraphicsContext held(this);
    // Both TerrainAddBrush overloads use this as their test for duplicates, so it must look in the
    // same collection that AddBrush stores into.
    return Manager("HasBrush").GetTerrainsManager().GetBrushes().GetInstance(name) != nullptr;
}

bool CGraphicsAPIInterface::HasTerrain(std::string name)
{
    CHeldGraphicsContext held(this);
    return Manager("HasTerrain").GetTerrainsManager().GetInstance(name) != nullptr;
}

std::vector<ITerrain*> CGraphicsAPIInterface::TerrainGetAll()
{
    CHeldGraphicsContext held(this);
    return LinkedApiObjects<ITerrain>(Manager("TerrainGetAll").GetTerrainsManager());
}

std::vector<ITerrainBrush*> CGraphicsAPIInterface::TerrainBrushesGetAll()
{
    CHeldGraphicsContext held(this);
    return LinkedApiObjects<ITerrainBrush>(Manager("TerrainBrushesGetAll").GetTerrainsManager().GetBrushes());
}

IPagedGeometry* CGraphicsAPIInterface::PagedGeometryAdd(std::string name, ICamera* camera, short pageSize,
                                                       TorvaneMath::CRectangle bounds)
{
    return Guarded(Core::E_INVALID_OPERATION, "PagedGeometryAdd", [&]() -> IPagedGeometry* {
        // A null camera is allowed and passed on as null, leaving the paged geometry without one.
        // A camera that is given goes through OgreObjectOf, which needs it to be a CCamera.
        Ogre::Camera* const ogreCamera =
            camera != nullptr ? Prismane::OgreObjectOf<CCamera>(camera, "PagedGeometryAdd") : nullptr;
        Forests::PagedGeometry* const geometry = Manager("PagedGeometryAdd").GetPagedGeometryManager()
            .AddPagedGeometry(name, ogreCamera, pageSize, bounds.left, bounds.top, bounds.right, bounds.bottom);
        // A null result is the manager's refusal, and it becomes an error here because the next
        // step dereferences the pointer.
        if (geometry == nullptr)
            Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION, "Cannot add paged geometry with the supplied name",
                                       "PagedGeometryAdd", __LINE__);
        CPagedGeometry* const wrapper = LinkedKitObject<CPagedGeometry>(*geometry, facadeRef);
        // PagedGeometryRemove, when given a pointer, reads the name back from this API object, so
        // without this line it would have no name to remove by.
        wrapper->SetName(name);
        return wrapper;
    });
}

void CGraphicsAPIInterface::PagedGeometryRemove(IPagedGeometry* pagedGeometry)
{
    // As with brushes, null is ignored without an error.
    if (pagedGeometry == nullptr)
        return;
    // A copy: removing the paged geometry releases the API object holding the name.
    const std::string name = pagedGeometry->GetName();
    PagedGeometryRemove(name);
}

void CGraphicsAPIInterface::PagedGeometryRemove(std::string name)
{
    CHeldGraphicsContext held(this);
    Manager("PagedGeometryRemove").GetPagedGeometryManager().RemovePagedGeometry(name);
}

void CGraphicsAPIInterface::PagedGeometryRemoveAll()
{
    CHeldGraphicsContext held(this);
    // Every loader was made for one of them and goes with it.
    Manager("PagedGeometryRemoveAll").GetPagedGeometryManager().Release();
}

IPagedGeometry* CGraphicsAPIInterface::PagedGeometryGet(std::string name)
{
    CHeldGraphicsContext held(this);
    CPagedGeometry* const wrapper = LinkedKitObject<CPagedGeometry>(
        *Manager("PagedGeometryGet").GetPagedGeometryManager().GetPagedGeometry(name), facadeRef);
    // A paged geometry wrapped here for the first time takes its name too.
    if (wrapper->GetName().empty())
        wrapper->SetName(name);
    return wrapper;
}

// Creates a loader of the given kind for the paged geometry and returns it as L. The caller must
// pair the two correctly: PLT_GRASS with GrassLoader, PLT_TREES_2D with TreeLoader2D, PLT_TREES_3D
// with TreeLoader3D. The refusal text is what the caller reads when the manager returns no loader.
template <class L>
L& CGraphicsAPIInterface::AddPageLoader(const std::string& name, IPagedGeometry* pagedGeometry,
                                        const TorvaneMath::CRectangle& bounds, int kind, const char* refusal,
                                        const char* operation)
{
    return Guarded(Core::E_INVALID_OPERATION, operation, [&]() -> L& {
        // The cast gives null for a null pointer as well as for a foreign implementation, so one
        // test covers both before the engine object is asked for.
        CPagedGeometry* const wrapper = dynamic_cast<CPagedGeometry*>(pagedGeometry);
        if (wrapper == nullptr)
            Prismane::ThrowFacadeError(Core::E_ITEM_NOT_FOUND, "Not an object of the graphics module", operation,
                                       __LINE__);
        Forests::PageLoader* const loader = Manager(operation).GetPagedGeometryManager().AddPageLoader(
            name, wrapper->GetEngineObject(), static_cast<std::uint32_t>(kind), bounds.left, bounds.top,
            bounds.right, bounds.bottom);
        if (loader == nullptr)
            Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION, refusal, operation, __LINE__);
        // This cast is not checked at run time. If kind and L did not match, the result would be a
        // reference of the wrong type, and using it would be undefined behaviour.
        return static_cast<L&>(*loader);
    });
}

IGrassLoader* CGraphicsAPIInterface::PageLoaderAddGrassLoader(std::string name, IPagedGeometry* pagedGeometry,
                                                             TorvaneMath::CRectangle bounds)
{
    // The context is held here as well as inside the helper because wrapping the loader happens
    // after AddPageLoader has returned and its Guarded call is over.
    CHeldGraphicsContext held(this);
    // Grass loaders are wrapped from the engine object alone, while the tree loaders below are
    // also given facadeRef. PageLoaderGetGrassLoader must use the same form.
    return LinkedKitObject<CGrassLoader>(AddPageLoader<Forests::GrassLoader>(
        name, pagedGeometry, bounds, Prismane::CPagedGeometryManager::PLT_GRASS,
        "Cannot add paged geometry with the supplied name", "PageLoaderAddGrassLoader"));
}

ITreeLoader2D* CGraphicsAPIInterface::PageLoaderAddTreeLoader2D(std::string name, IPagedGeometry* pagedGeometry,
                                                               TorvaneMath::CRectangle bounds)
{
    CHeldGraphicsContext held(this);
    // The inner call runs first, so a refused loader throws before any API object is made for it.
    return LinkedKitObject<CTreeLoader2D>(
        AddPageLoader<Forests::TreeLoader2D>(name, pagedGeometry, bounds,
                                             Prismane::CPagedGeometryManager::PLT_TREES_2D,
                                             "Cannot add paged geometry with the supplied name",
                                             "PageLoaderAddTreeLoader2D"),
        facadeRef);
}

ITreeLoader3D* CGraphicsAPIInterface::PageLoaderAddTreeLoader3D(std::string name, IPagedGeometry* pagedGeometry,
                                                               TorvaneMath::CRectangle bounds)
{
    CHeldGraphicsContext held(this);
    return LinkedKitObject<CTreeLoader3D>(
        AddPageLoader<Forests::TreeLoader3D>(name, pagedGeometry, bounds,
                                             Prismane::CPagedGeometryManager::PLT_TREES_3D,
                                             "Cannot add page loader with the supplied name",
                                             "PageLoaderAddTreeLoader3D"),
        facadeRef);
}

void CGraphicsAPIInterface::PageLoaderRemove(std::string name)
{
    CHeldGraphicsContext held(this);
    Manager("PageLoaderRemove").GetPagedGeometryManager().RemovePageLoader(name);
}

void CGraphicsAPIInterface::PageLoaderRemoveAll()
{
    CHeldGraphicsContext held(this);
    Manager("PageLoaderRemoveAll").GetPagedGeometryManager().RemoveAllPageLoaders();
}

// Finds a loader by name and makes sure it is an L. It takes no context of its own, so callers
// must hold one before the call and while they use the reference.
template <class L>
L& CGraphicsAPIInterface::LoaderOfKind(const std::string& name, const char* refusal, const char* operation)
{
    // Here the cast is checked, because the name says nothing about the kind. A grass loader
    // called Meadow, asked for as a TreeLoader2D, gives null just as an unknown name does, and
    // both end in the same error.
    L* const loader = dynamic_cast<L*>(Manager(operation).GetPagedGeometryManager().GetPageLoader(name));
    if (loader == nullptr)
        Prismane::ThrowFacadeError(Core::E_INVALID_OPERATION, refusal, operation, __LINE__);
    return *loader;
}

IGrassLoader* CGraphicsAPIInterface::PageLoaderGetGrassLoader(std::string name)
{
    CHeldGraphicsContext held(this);
    // The loader is wrapped with the same call as in PageLoaderAddGrassLoader, so a loader takes
    // the same route to its API object whether it is new or looked up.
    return LinkedKitObject<CGrassLoader>(LoaderOfKind<Forests::GrassLoader>(
        name, "Cannot get grass loader with the supplied name", "PageLoaderGetGrassLoader"));
}

ITreeLoader2D* CGraphicsAPIInterface::PageLoaderGetTreeLoader2D(std::string name)
{
    CHeldGraphicsContext held(this);
    return LinkedKitObject<CTreeLoader2D>(LoaderOfKind<Forests::TreeLoader2D>(
                                              name, "Cannot get Tree2D loader with the supplied name",
                                              "PageLoaderGetTreeLoader2D"),
                                          facadeRef);
}

ITreeLoader3D* CGraphicsAPIInterface::PageLoaderGetTreeLoader3D(std::string name)
{
    CHeldGraphicsContext held(this);
    // CTreeLoader3D must stay paired with Forests::TreeLoader3D here: LoaderOfKind checks the
    // engine type, and the API type is chosen separately on this line.
    return LinkedKitObject<CTreeLoader3D>(LoaderOfKind<Forests::TreeLoader3D>(
                                              name, "Cannot get Tree3D loader with the supplied name",
                                              "PageLoaderGetTreeLoader3D"),
                                          facadeRef);
}

}
