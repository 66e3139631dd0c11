// The graphics API class's entries for the movable objects of the scene:
// particle systems, lines and manual objects, cameras, projectors, movable
// texts and lights, nodes, mesh instances, billboard sets, ribbon trails and
// billboard chains. A name bound twice takes either the object or its name;
// the order of the two follows the class's registration order.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/graphics/GraphicsInterfaceParts.h"

#include <TorvaneApi/Graphics.h>

#include <string>

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::IGraphicsInterface;

/// Particle systems and their templates, renderable lines and manual objects.
void DefParticleAndLineEntries(class_<IGraphicsInterface>& bound)
{
    using namespace TorvaneApi;
    // The using directive above lets IParticleSystem, IRenderableLine and IManualObject appear
    // unqualified in the signatures below. It is confined to this function, so the API's other
    // names don't spill into the rest of the unit.
    typedef IGraphicsInterface G;
    // The remove entries for particle systems and manual objects accept an object or a string. The
    // attach entries vary just their first parameter, while the second is a std::string in both
    // forms: a call with two strings selects the (std::string, std::string) form, and a call with
    // a bound particle system and a string selects the pointer form. RenderableLineRemove has one
    // form and is bound directly. HasManualObject is registered here, unlike the Has entries of
    // the other scene objects, which are in DefExistenceEntries.
    bound.def("ParticleSystemAdd", &G::ParticleSystemAdd)
        .def("ParticleSystemRemove", ApiOverload<void(IParticleSystem*)>(&G::ParticleSystemRemove))
        .def("ParticleSystemRemove", ApiOverload<void(std::string)>(&G::ParticleSystemRemove))
        .def("ParticleSystemGet", &G::ParticleSystemGet)
        .def("ParticleSystemRemoveAll", &G::ParticleSystemRemoveAll)
        .def("ParticleSystemAttachToNode",
             ApiOverload<void(IParticleSystem*, std::string)>(&G::ParticleSystemAttachToNode))
        .def("ParticleSystemAttachToNode", ApiOverload<void(std::string, std::string)>(&G::ParticleSystemAttachToNode))
        .def("ParticleSystemAddTemplate", &G::ParticleSystemAddTemplate)
        .def("ParticleSystemCreateTemplate", &G::ParticleSystemCreateTemplate)
        .def("ParticleSystemGetTemplate", &G::ParticleSystemGetTemplate)
        .def("ParticleEmitterGetTypes", &G::ParticleEmitterGetTypes)
        .def("ParticleAffectorGetTypes", &G::ParticleAffectorGetTypes)
        .def("ParticleRendererGetTypes", &G::ParticleRendererGetTypes)
        .def("RenderableLineAdd", &G::RenderableLineAdd)
        .def("RenderableLineGet", &G::RenderableLineGet)
        .def("RenderableLineRemove", &G::RenderableLineRemove)
        .def("RenderableLineRemoveAll", &G::RenderableLineRemoveAll)
        .def("RenderableLineAttachToNode",
             ApiOverload<void(IRenderableLine*, std::string)>(&G::RenderableLineAttachToNode))
        .def("RenderableLineAttachToNode", ApiOverload<void(std::string, std::string)>(&G::RenderableLineAttachToNode))
        .def("ManualObjectAdd", &G::ManualObjectAdd)
        .def("ManualObjectGet", &G::ManualObjectGet)
        .def("ManualObjectRemove", ApiOverload<void(std::string)>(&G::ManualObjectRemove))
        .def("ManualObjectRemove", ApiOverload<void(IManualObject*)>(&G::ManualObjectRemove))
        .def("ManualObjectRemoveAll", &G::ManualObjectRemoveAll)
        .def("HasManualObject", &G::HasManualObject);
}

/// Cameras, projectors, movable texts and lights.
void DefCameraAndLightEntries(class_<IGraphicsInterface>& bound)
{
    using namespace TorvaneApi;
    // As in the other helpers, the alias and the using directive affect compile-time name lookup
    // and nothing else; the Lua names come from the string literals, so renaming a C++ method does
    // not rename its script entry.
    typedef IGraphicsInterface G;
    // Cameras and lights can be attached either by object or by string, so their attach entries
    // need two signatures. MovableTextAttachToNode has one form and needs no ApiOverload, and
    // projectors get no attach entry in this chain. When a new overload is exposed, add another
    // def with the same Lua name; a different name would create a separate function in Lua instead
    // of an alternative that luabind can choose.
    bound.def("CameraAdd", &G::CameraAdd)
        .def("CameraRemove", ApiOverload<void(ICamera*)>(&G::CameraRemove))
        .def("CameraRemove", ApiOverload<void(std::string)>(&G::CameraRemove))
        .def("CameraRemoveAll", &G::CameraRemoveAll)
        .def("CameraGet", &G::CameraGet)
        .def("CameraAttachToNode", ApiOverload<void(ICamera*, std::string)>(&G::CameraAttachToNode))
        .def("CameraAttachToNode", ApiOverload<void(std::string, std::string)>(&G::CameraAttachToNode))
        .def("ProjectorAdd", &G::ProjectorAdd)
        .def("ProjectorRemove", ApiOverload<void(IProjector*)>(&G::ProjectorRemove))
        .def("ProjectorRemove", ApiOverload<void(std::string)>(&G::ProjectorRemove))
        .def("ProjectorRemoveAll", &G::ProjectorRemoveAll)
        .def("ProjectorGet", &G::ProjectorGet)
        .def("MovableTextAdd", &G::MovableTextAdd)
        .def("MovableTextRemove", ApiOverload<void(IMovableText*)>(&G::MovableTextRemove))
        .def("MovableTextRemove", ApiOverload<void(std::string)>(&G::MovableTextRemove))
        .def("MovableTextRemoveAll", &G::MovableTextRemoveAll)
        .def("MovableTextGet", &G::MovableTextGet)
        .def("MovableTextAttachToNode", &G::MovableTextAttachToNode)
        .def("LightAdd", &G::LightAdd)
        .def("LightRemove", ApiOverload<void(ILight*)>(&G::LightRemove))
        .def("LightRemove", ApiOverload<void(std::string)>(&G::LightRemove))
        .def("LightRemoveAll", &G::LightRemoveAll)
        .def("LightGet", &G::LightGet)
        .def("LightAttachToNode", ApiOverload<void(ILight*, std::string)>(&G::LightAttachToNode))
        .def("LightAttachToNode", ApiOverload<void(std::string, std::string)>(&G::LightAttachToNode));
}

/// Nodes, mesh instances, billboard sets, ribbon trails and billboard chains.
void DefNodeAndMeshInstanceEntries(class_<IGraphicsInterface>& bound)
{
    using namespace TorvaneApi;
    // The pointer types in the signatures below, such as INode and IMeshInstance, need to be
    // declared but not used as values: picking an overload compares types and calls nothing on the
    // interface.
    typedef IGraphicsInterface G;
    // Nodes, mesh instances, billboard sets, ribbon trails and billboard chains can be removed by
    // object or by string. Attachment is less uniform: mesh instances and billboard sets have two
    // forms, while ribbon trails and billboard chains have one, bound directly.
    // MeshGenerateTangents sits among the mesh instance entries although its name belongs to the
    // mesh family, whose other operations are added by DefGraphicsApiProgramAndMeshEntries.
    bound.def("NodeAdd", &G::NodeAdd)
        .def("NodeAddAsChild", &G::NodeAddAsChild)
        .def("NodeRemove", ApiOverload<void(INode*)>(&G::NodeRemove))
        .def("NodeRemove", ApiOverload<void(std::string)>(&G::NodeRemove))
        .def("NodeRemoveAll", &G::NodeRemoveAll)
        .def("NodeGet", &G::NodeGet)
        .def("MeshInstanceAdd", &G::MeshInstanceAdd)
        .def("MeshInstanceRemove", ApiOverload<void(IMeshInstance*)>(&G::MeshInstanceRemove))
        .def("MeshInstanceRemove", ApiOverload<void(std::string)>(&G::MeshInstanceRemove))
        .def("MeshInstanceRemoveAll", &G::MeshInstanceRemoveAll)
        .def("MeshInstanceGet", &G::MeshInstanceGet)
        .def("MeshInstanceAttachToNode", ApiOverload<void(IMeshInstance*, std::string)>(&G::MeshInstanceAttachToNode))
        .def("MeshInstanceAttachToNode", ApiOverload<void(std::string, std::string)>(&G::MeshInstanceAttachToNode))
        .def("MeshGenerateTangents", &G::MeshGenerateTangents)
        .def("BillboardSetAdd", &G::BillboardSetAdd)
        .def("BillboardSetRemove", ApiOverload<void(IBillboardSet*)>(&G::BillboardSetRemove))
        .def("BillboardSetRemove", ApiOverload<void(std::string)>(&G::BillboardSetRemove))
        .def("BillboardSetRemoveAll", &G::BillboardSetRemoveAll)
        .def("BillboardSetGet", &G::BillboardSetGet)
        .def("BillboardSetAttachToNode", ApiOverload<void(IBillboardSet*, std::string)>(&G::BillboardSetAttachToNode))
        .def("BillboardSetAttachToNode", ApiOverload<void(std::string, std::string)>(&G::BillboardSetAttachToNode))
        .def("RibbonTrailAdd", &G::RibbonTrailAdd)
        .def("RibbonTrailRemove", ApiOverload<void(IRibbonTrail*)>(&G::RibbonTrailRemove))
        .def("RibbonTrailRemove", ApiOverload<void(std::string)>(&G::RibbonTrailRemove))
        .def("RibbonTrailRemoveAll", &G::RibbonTrailRemoveAll)
        .def("RibbonTrailGet", &G::RibbonTrailGet)
        .def("RibbonTrailAttachToNode", &G::RibbonTrailAttachToNode)
        .def("BillboardChainAdd", &G::BillboardChainAdd)
        .def("BillboardChainRemove", ApiOverload<void(IBillboardChain*)>(&G::BillboardChainRemove))
        .def("BillboardChainRemove", ApiOverload<void(std::string)>(&G::BillboardChainRemove))
        .def("BillboardChainRemoveAll", &G::BillboardChainRemoveAll)
        .def("BillboardChainGet", &G::BillboardChainGet)
        .def("BillboardChainAttachToNode", &G::BillboardChainAttachToNode);
}

}

// Fills the caller's class_ object with the scene object entries by running three helpers over it
// in turn. The split keeps the chains manageable; all of them extend the same class, so a script
// sees one flat set of methods. The helpers sit in an unnamed namespace and can't be called from
// another unit, which makes this function their single way in. A helper left out here would still
// compile, but its names would be missing from the class in Lua.
void DefGraphicsApiSceneObjectEntries(luabind::class_<TorvaneApi::IGraphicsInterface>& bound)
{
    // This part adds attach entries that take a node's string before the node entries themselves
    // are added. That is fine, because def records function pointers and looks up no node.
    DefParticleAndLineEntries(bound);
    // bound is passed by reference all the way down, so every helper appends to the caller's
    // object; a copy would not be a substitute for it.
    DefCameraAndLightEntries(bound);
    // After this call the class_ holds the entries of all three helpers, but it still belongs to
    // the caller, which has to commit it to a Lua module. Running the sequence twice on one object
    // would register the same signatures again under the same names.
    DefNodeAndMeshInstanceEntries(bound);
}

}
