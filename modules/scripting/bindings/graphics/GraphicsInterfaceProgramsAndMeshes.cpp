// The graphics API class's entries for GPU programs and meshes as resources.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/graphics/GraphicsInterfaceParts.h"

#include <TorvaneApi/Graphics.h>

#include <string>

namespace Quillex
{

using luabind::class_;
using TorvaneApi::IGraphicsInterface;

// Adds the script entries for GPU programs and meshes, treated as loadable resources, to the
// caller's class_ object. The two families are bound in one chain, with loading, memory budget,
// unloading, reloading and removal entries for both. These entries concern the mesh resource
// itself; the instances placed in a scene are bound by DefGraphicsApiSceneObjectEntries, and the
// lists of meshes and programs by DefGraphicsApiQueryEntries.
void DefGraphicsApiProgramAndMeshEntries(class_<IGraphicsInterface>& bound)
{
    using namespace TorvaneApi;
    // A pointer to member has to be formed with a qualified class name, even for a class brought
    // in by a using declaration, so this alias keeps the long chain readable without changing what
    // is bound.
    typedef IGraphicsInterface G;
    // GpuProgramRemove and MeshRemove are the overloaded names here, taking either the object or a
    // std::string. ApiOverload needs the exact signature, return type included: if the interface
    // changed void to bool, the line would fail to compile rather than bind a different function.
    bound.def("GetSupportedSyntax", &G::GetSupportedSyntax)
        .def("GpuProgramLoadFromFile", &G::GpuProgramLoadFromFile)
        .def("GpuProgramLoadFromString", &G::GpuProgramLoadFromString)
        .def("GpuProgramIsSyntaxSupported", &G::GpuProgramIsSyntaxSupported)
        .def("GpuProgramCreate", &G::GpuProgramCreate)
        .def("GpuProgramCreateFromString", &G::GpuProgramCreateFromString)
        .def("GpuProgramPushSyntaxCode", &G::GpuProgramPushSyntaxCode)
        .def("GpuProgramGet", &G::GpuProgramGet)
        .def("GpuProgramSetMemoryBudget", &G::GpuProgramSetMemoryBudget)
        .def("GpuProgramGetMemoryBudget", &G::GpuProgramGetMemoryBudget)
        .def("GpuProgramUnload", &G::GpuProgramUnload)
        .def("GpuProgramUnloadAll", &G::GpuProgramUnloadAll)
        .def("GpuProgramReloadAll", &G::GpuProgramReloadAll)
        .def("GpuProgramUnloadUnreferencedResources", &G::GpuProgramUnloadUnreferencedResources)
        .def("GpuProgramReloadUnreferencedResources", &G::GpuProgramReloadUnreferencedResources)
        .def("GpuProgramRemove", ApiOverload<void(IGPUProgram*)>(&G::GpuProgramRemove))
        .def("GpuProgramRemove", ApiOverload<void(std::string)>(&G::GpuProgramRemove))
        .def("GpuProgramRemoveAll", &G::GpuProgramRemoveAll)
        .def("GpuProgramResourceExists", &G::GpuProgramResourceExists)
        .def("MeshLoadFromFile", &G::MeshLoadFromFile)
        .def("MeshCreateManual", &G::MeshCreateManual)
        .def("MeshSetPrepareAllMeshesForShadowVolumes", &G::MeshSetPrepareAllMeshesForShadowVolumes)
        .def("MeshGetPrepareAllMeshesForShadowVolumes", &G::MeshGetPrepareAllMeshesForShadowVolumes)
        .def("MeshGetBoundsPaddingFactor", &G::MeshGetBoundsPaddingFactor)
        .def("MeshSetBoundsPaddingFactor", &G::MeshSetBoundsPaddingFactor)
        .def("MeshLoad", &G::MeshLoad)
        .def("MeshSetMemoryBudget", &G::MeshSetMemoryBudget)
        .def("MeshGetMemoryBudget", &G::MeshGetMemoryBudget)
        .def("MeshUnload", &G::MeshUnload)
        .def("MeshUnloadAll", &G::MeshUnloadAll)
        .def("MeshReloadAll", &G::MeshReloadAll)
        .def("MeshUnloadUnreferencedResources", &G::MeshUnloadUnreferencedResources)
        .def("MeshReloadUnreferencedResources", &G::MeshReloadUnreferencedResources)
        .def("MeshRemove", ApiOverload<void(IMesh*)>(&G::MeshRemove))
        .def("MeshRemove", ApiOverload<void(std::string)>(&G::MeshRemove))
        .def("MeshRemoveAll", &G::MeshRemoveAll)
        .def("MeshGetByName", &G::MeshGetByName)
        .def("MeshExists", &G::MeshExists);
}

}
