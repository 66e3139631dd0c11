// Paged vegetation: the paged geometry, the three page kinds (which no
// graphics object hands out, but scripts can name), the grass loader with
// its layers and the two tree loaders. The tree loaders answer neither
// their name nor their properties.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/graphics/SceneResourceParts.h"

#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsMeshes.h>
#include <TorvaneApi/GraphicsPagedGeometryPages.h>
#include <TorvaneApi/GraphicsResources.h>
#include <TorvaneApi/GraphicsTerrain.h>

#include <string>

namespace Quillex
{

// Named so that a unity build keeps these helpers apart from other units'.
namespace PagedGeometryUnit
{
namespace
{

using luabind::class_;
using TorvaneApi::IBatchedGeometry;
using TorvaneApi::IBatchPage;
using TorvaneApi::IGrassLayer;
using TorvaneApi::IGrassLoader;
using TorvaneApi::IImpostorPage;
using TorvaneApi::IPagedGeometry;
using TorvaneApi::ITexture;
using TorvaneApi::ITreeLoader2D;
using TorvaneApi::ITreeLoader3D;
using TorvaneMath::CRectangle;
using TorvaneMath::CVector3;

typedef void (IPagedGeometry::*ReloadPagesInRadius)(const CVector3&, float);
typedef void (IPagedGeometry::*ReloadPagesInArea)(const CRectangle&);
typedef void (IPagedGeometry::*SetEntityParam)(const std::string&, const std::string&, float);
typedef void (IPagedGeometry::*SetNamedParam)(const std::string&, float);
typedef float (IPagedGeometry::*GetEntityParam)(const std::string&, const std::string&, float);
typedef float (IPagedGeometry::*GetNamedParam)(const std::string&, float);

/// The camera, the page layout and the detail levels.
void DefPagedLayoutEntries(class_<IPagedGeometry>& bound)
{
    bound.def("SetCamera", &IPagedGeometry::SetCamera)
        .def("GetCamera", &IPagedGeometry::GetCamera)
        .def("SetBounds", &IPagedGeometry::SetBounds)
        .def("SetInfinite", &IPagedGeometry::SetInfinite)
        .def("GetBounds", &IPagedGeometry::GetBounds)
        .def("SetPageSize", &IPagedGeometry::SetPageSize)
        .def("GetPageSize", &IPagedGeometry::GetPageSize)
        .def("AddDetailLevel", &IPagedGeometry::AddDetailLevel)
        .def("RemoveDetailLevels", &IPagedGeometry::RemoveDetailLevels);
}

/// The loaders, reloading and preloading, visibility and the custom numbers.
void DefPagedContentEntries(class_<IPagedGeometry>& bound)
{
    bound.def("SetGrassPageLoader", &IPagedGeometry::SetGrassPageLoader)
        .def("SetTree2DPageLoader", &IPagedGeometry::SetTree2DPageLoader)
        .def("SetTree3DPageLoader", &IPagedGeometry::SetTree3DPageLoader)
        .def("GetGrassPageLoader", &IPagedGeometry::GetGrassPageLoader)
        .def("GetTree2DPageLoader", &IPagedGeometry::GetTree2DPageLoader)
        .def("GetTree3DPageLoader", &IPagedGeometry::GetTree3DPageLoader)
        .def("ReloadGeometry", &IPagedGeometry::ReloadGeometry)
        .def("ReloadGeometryPage", &IPagedGeometry::ReloadGeometryPage)
        .def("ReloadGeometryPages", static_cast<ReloadPagesInRadius>(&IPagedGeometry::ReloadGeometryPages))
        .def("ReloadGeometryPages", static_cast<ReloadPagesInArea>(&IPagedGeometry::ReloadGeometryPages))
        .def("PreloadGeometry", &IPagedGeometry::PreloadGeometry)
        .def("ResetPreloadedGeometry", &IPagedGeometry::ResetPreloadedGeometry)
        .def("SetVisible", &IPagedGeometry::SetVisible)
        .def("GetVisible", &IPagedGeometry::GetVisible)
        .def("SetCustomParam", static_cast<SetEntityParam>(&IPagedGeometry::SetCustomParam))
        .def("SetCustomParam", static_cast<SetNamedParam>(&IPagedGeometry::SetCustomParam))
        .def("GetCustomParam", static_cast<GetEntityParam>(&IPagedGeometry::GetCustomParam))
        .def("GetCustomParam", static_cast<GetNamedParam>(&IPagedGeometry::GetCustomParam));
}

class_<IPagedGeometry> PagedGeometryClass()
{
    class_<IPagedGeometry> bound("IPagedGeometry");
    DefPagedLayoutEntries(bound);
    DefPagedContentEntries(bound);
    DefObjectPropertyEntries(bound);
    return bound;
}

class_<IBatchedGeometry> BatchedGeometryClass()
{
    class_<IBatchedGeometry> bound("IBatchedGeometry");
    bound.def("AddEntity", &IBatchedGeometry::AddEntity)
        .def("Build", &IBatchedGeometry::Build)
        .def("Clear", &IBatchedGeometry::Clear)
        .def("IsVisible", &IBatchedGeometry::IsVisible);
    DefObjectPropertyEntries(bound);
    return bound;
}

/// The operations both page kinds have, under the same names.
template <class Page>
void DefPageEntries(class_<Page>& bound)
{
    bound.def("SetRegion", &Page::SetRegion)
        .def("AddEntity", &Page::AddEntity)
        .def("Build", &Page::Build)
        .def("RemoveEntities", &Page::RemoveEntities)
        .def("SetFade", &Page::SetFade)
        .def("SetVisible", &Page::SetVisible)
        .def("Update", &Page::Update)
        .def("GetCenterPoint", &Page::GetCenterPoint)
        .def("IsVisible", &Page::IsVisible);
}

class_<IBatchPage> BatchPageClass()
{
    class_<IBatchPage> bound("IBatchPage");
    DefPageEntries(bound);
    DefObjectPropertyEntries(bound);
    return bound;
}

class_<IImpostorPage> ImpostorPageClass()
{
    class_<IImpostorPage> bound("IImpostorPage");
    DefPageEntries(bound);
    bound.def("SetImpostorResolution", &IImpostorPage::SetImpostorResolution)
        .def("SetImpostorColor", &IImpostorPage::SetImpostorColor)
        .def("SetBlendMode", &IImpostorPage::SetBlendMode);
    DefObjectPropertyEntries(bound);
    return bound;
}

class_<IGrassLoader> GrassLoaderClass()
{
    class_<IGrassLoader> bound("IGrassLoader");
    bound.def("AddLayer", &IGrassLoader::AddLayer)
        .def("GetLayerList", &IGrassLoader::GetLayerList)
        .def("SetWindDirection", &IGrassLoader::SetWindDirection)
        .def("GetWindDirection", &IGrassLoader::GetWindDirection)
        .def("SetDensityFactor", &IGrassLoader::SetDensityFactor)
        .def("GetDensityFactor", &IGrassLoader::GetDensityFactor);
    DefObjectPropertyEntries(bound);
    return bound;
}

typedef void (IGrassLayer::*SetMapByName)(const std::string&, TorvaneApi::PAGED_GEOMETRY_CHANNEL_TYPE);
typedef void (IGrassLayer::*SetMapByTexture)(ITexture*, TorvaneApi::PAGED_GEOMETRY_CHANNEL_TYPE);

class_<IGrassLayer> GrassLayerClass()
{
    class_<IGrassLayer> bound("IGrassLayer");
    bound.def("SetMaterialName", &IGrassLayer::SetMaterialName)
        .def("SetMinimumSize", &IGrassLayer::SetMinimumSize)
        .def("SetMaximumSize", &IGrassLayer::SetMaximumSize)
        .def("SetDensity", &IGrassLayer::SetDensity)
        .def("SetDensityMap", static_cast<SetMapByName>(&IGrassLayer::SetDensityMap))
        .def("SetDensityMap", static_cast<SetMapByTexture>(&IGrassLayer::SetDensityMap))
        .def("SetDensityMapFilter", &IGrassLayer::SetDensityMapFilter)
        .def("SetColorMap", static_cast<SetMapByName>(&IGrassLayer::SetColorMap))
        .def("SetColorMap", static_cast<SetMapByTexture>(&IGrassLayer::SetColorMap))
        .def("SetColorMapFilter", &IGrassLayer::SetColorMapFilter)
        .def("SetMapBounds", &IGrassLayer::SetMapBounds)
        .def("SetRenderTechnique", &IGrassLayer::SetRenderTechnique)
        .def("SetFadeTechnique", &IGrassLayer::SetFadeTechnique)
        .def("SetAnimationEnabled", &IGrassLayer::SetAnimationEnabled)
        .def("SetSwayLength", &IGrassLayer::SetSwayLength)
        .def("SetSwaySpeed", &IGrassLayer::SetSwaySpeed)
        .def("SetSwayDistribution", &IGrassLayer::SetSwayDistribution);
    DefObjectPropertyEntries(bound);
    return bound;
}

/// The two tree loaders bind the same nine operations, each on its own
/// interface; neither binds its name or its properties.
template <class Loader>
class_<Loader> TreeLoaderClass(const char* name)
{
    class_<Loader> bound(name);
    bound.def("AddTree", &Loader::AddTree)
        .def("DeleteTrees", &Loader::DeleteTrees)
        .def("GetTrees", &Loader::GetTrees)
        .def("SetColorMapFilter", &Loader::SetColorMapFilter)
        .def("SetMaximumScale", &Loader::SetMaximumScale)
        .def("GetMaximumScale", &Loader::GetMaximumScale)
        .def("SetMinimumScale", &Loader::SetMinimumScale)
        .def("GetMinimumScale", &Loader::GetMinimumScale)
        .def("GetBounds", &Loader::GetBounds);
    AddPointerCasts<Loader, Core::CBase>(bound);
    return bound;
}

}
}

void BindPagedGeometryClasses(lua_State* state)
{
    using namespace PagedGeometryUnit;
    luabind::module(state)[PagedGeometryClass()];
    luabind::module(state)[BatchedGeometryClass()];
    luabind::module(state)[BatchPageClass()];
    luabind::module(state)[ImpostorPageClass()];
    luabind::module(state)[GrassLoaderClass()];
    luabind::module(state)[GrassLayerClass()];
    luabind::module(state)[TreeLoaderClass<ITreeLoader2D>("ITreeLoader2D")];
    luabind::module(state)[TreeLoaderClass<ITreeLoader3D>("ITreeLoader3D")];
}

}
