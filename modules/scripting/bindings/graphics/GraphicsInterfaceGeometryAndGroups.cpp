// The graphics API class's entries for instanced and static geometry,
// resource groups and the render queue.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/graphics/GraphicsInterfaceParts.h"

#include <TorvaneApi/Graphics.h>

namespace Quillex
{

using luabind::class_;
using TorvaneApi::IGraphicsInterface;

// Adds the script entries for instanced geometry, static geometry, resource groups and the render
// queue to a class_ object that the caller owns. Each def call records a Lua name with a pointer
// to member and returns the same class_, so the whole chain is one statement that changes bound in
// place. Nothing reaches Lua here: luabind creates the entries when the finished class_ is
// committed to a module, so this must run before that. The matching GetAll and Has entries for
// both geometry kinds are added by DefGraphicsApiQueryEntries.
void DefGraphicsApiGeometryAndGroupEntries(class_<IGraphicsInterface>& bound)
{
    typedef IGraphicsInterface G;
    // No entry in this chain goes through ApiOverload, which works because a plain &G::Name
    // compiles only while that name has a single C++ overload. Adding a second overload to the
    // interface stops the line compiling until a signature is picked.
    bound.def("InstancedGeometryAdd", &G::InstancedGeometryAdd)
        .def("InstancedGeometryRemove", &G::InstancedGeometryRemove)
        .def("InstancedGeometryGet", &G::InstancedGeometryGet)
        .def("StaticGeometryAdd", &G::StaticGeometryAdd)
        .def("StaticGeometryRemove", &G::StaticGeometryRemove)
        .def("StaticGeometryBuildAll", &G::StaticGeometryBuildAll)
        .def("StaticGeometryBuild", &G::StaticGeometryBuild)
        .def("StaticGeometryAddMesh", &G::StaticGeometryAddMesh)
        .def("StaticGeometryEnable", &G::StaticGeometryEnable)
        .def("StaticGeometryGet", &G::StaticGeometryGet)
        .def("ResourceGroupAdd", &G::ResourceGroupAdd)
        .def("ResourceGroupRemove", &G::ResourceGroupRemove)
        .def("ResourceGroupInitialize", &G::ResourceGroupInitialize)
        .def("ResourceGroupInitializeAll", &G::ResourceGroupInitializeAll)
        .def("ResourceGroupLoad", &G::ResourceGroupLoad)
        .def("ResourceGroupUnload", &G::ResourceGroupUnload)
        .def("ResourceGroupUnloadUnreferencedResource", &G::ResourceGroupUnloadUnreferencedResource)
        .def("ResourceGroupClear", &G::ResourceGroupClear)
        .def("ResourceGroupDestroy", &G::ResourceGroupDestroy)
        .def("ResourceGroupAddResourceLocation", &G::ResourceGroupAddResourceLocation)
        .def("ResourceGroupRemoveResourceLocation", &G::ResourceGroupRemoveResourceLocation)
        .def("ResourceGroupDeclareResource", &G::ResourceGroupDeclareResource)
        .def("ResourceGroupUndeclareResource", &G::ResourceGroupUndeclareResource)
        .def("ResourceGroupListResourceNames", &G::ResourceGroupListResourceNames)
        .def("ResourceGroupFindResourceNames", &G::ResourceGroupFindResourceNames)
        .def("ResourceGroupResourceExists", &G::ResourceGroupResourceExists)
        .def("ResourceGroupFindGroupContainingResource", &G::ResourceGroupFindGroupContainingResource)
        .def("GetRenderQueue", &G::GetRenderQueue);
}

}
