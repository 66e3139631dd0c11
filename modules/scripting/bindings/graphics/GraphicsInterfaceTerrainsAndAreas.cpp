// The graphics API class's entries for triggered areas, images, terrains
// with their brushes, paged geometry with its loaders, and the render system.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/graphics/GraphicsInterfaceParts.h"

#include <TorvaneApi/Graphics.h>

#include <string>

namespace Quillex
{

using luabind::class_;
using TorvaneApi::IGraphicsInterface;

// Adds the script entries for triggered areas, images, terrains and their brushes, paged geometry,
// page loaders and the render system to the caller's class_ object. Overloaded operations get one
// def per signature under a shared Lua name, and luabind picks the match at call time. Triggered
// areas have their list and existence entries in this chain, while the lists of terrains and
// terrain brushes are added by DefGraphicsApiQueryEntries.
void DefGraphicsApiAreaAndTerrainEntries(class_<IGraphicsInterface>& bound)
{
    using namespace TorvaneApi;
    typedef IGraphicsInterface G;
    // ImageAdd is resolved by count: no argument or one string. Both forms of TerrainAddBrush take
    // four arguments and differ in the second, so TerrainAddBrush("b", image, 4, 4) selects the
    // IImage* form and TerrainAddBrush("b", "c", 4, 4) the string form. The last two parameters
    // are short, a narrower type than a Lua number. The 2D and 3D tree loaders have separate names
    // for adding and getting, while PageLoaderRemove is bound once.
    bound.def("TriggeredAreaAdd", &G::TriggeredAreaAdd)
        .def("TriggeredAreaGet", &G::TriggeredAreaGet)
        .def("TriggeredAreaRemove", ApiOverload<void(std::string)>(&G::TriggeredAreaRemove))
        .def("TriggeredAreaRemove", ApiOverload<void(ITriggeredArea*)>(&G::TriggeredAreaRemove))
        .def("TriggeredAreaRemoveAll", &G::TriggeredAreaRemoveAll)
        .def("HasTriggeredArea", &G::HasTriggeredArea)
        .def("TriggeredAreaGetAll", &G::TriggeredAreaGetAll)
        .def("ImageAdd", ApiOverload<IImage*()>(&G::ImageAdd))
        .def("ImageAdd", ApiOverload<IImage*(std::string)>(&G::ImageAdd))
        .def("ImageGet", &G::ImageGet)
        .def("ImageRemove", &G::ImageRemove)
        .def("ImageRemoveAll", &G::ImageRemoveAll)
        .def("TerrainAdd", &G::TerrainAdd)
        .def("TerrainGet", &G::TerrainGet)
        .def("TerrainRemoveAll", &G::TerrainRemoveAll)
        .def("TerrainAddBrush", ApiOverload<ITerrainBrush*(std::string, IImage*, short, short)>(&G::TerrainAddBrush))
        .def("TerrainAddBrush",
             ApiOverload<ITerrainBrush*(std::string, std::string, short, short)>(&G::TerrainAddBrush))
        .def("TerrainRemoveBrush", ApiOverload<void(std::string)>(&G::TerrainRemoveBrush))
        .def("TerrainRemoveBrush", ApiOverload<void(ITerrainBrush*)>(&G::TerrainRemoveBrush))
        .def("TerrainRemoveAllBrushes", &G::TerrainRemoveAllBrushes)
        .def("TerrainGetBrush", &G::TerrainGetBrush)
        .def("HasBrush", &G::HasBrush)
        .def("HasTerrain", &G::HasTerrain)
        .def("PagedGeometryAdd", &G::PagedGeometryAdd)
        .def("PagedGeometryRemove", ApiOverload<void(std::string)>(&G::PagedGeometryRemove))
        .def("PagedGeometryRemove", ApiOverload<void(IPagedGeometry*)>(&G::PagedGeometryRemove))
        .def("PagedGeometryRemoveAll", &G::PagedGeometryRemoveAll)
        .def("PagedGeometryGet", &G::PagedGeometryGet)
        .def("PageLoaderAddGrassLoader", &G::PageLoaderAddGrassLoader)
        .def("PageLoaderAddTreeLoader2D", &G::PageLoaderAddTreeLoader2D)
        .def("PageLoaderAddTreeLoader3D", &G::PageLoaderAddTreeLoader3D)
        .def("PageLoaderRemove", &G::PageLoaderRemove)
        .def("PageLoaderRemoveAll", &G::PageLoaderRemoveAll)
        .def("PageLoaderGetGrassLoader", &G::PageLoaderGetGrassLoader)
        .def("PageLoaderGetTreeLoader2D", &G::PageLoaderGetTreeLoader2D)
        .def("PageLoaderGetTreeLoader3D", &G::PageLoaderGetTreeLoader3D)
        .def("RenderSystemGet", &G::RenderSystemGet);
}

}
