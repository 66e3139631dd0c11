/*
 * Puts an Ogre static geometry behind the API, once as typed methods and once as a table of text
 * rows, and checks region dimensions, origin and queued transforms before Ogre receives them. Mesh
 * instances and scene nodes are first queued, through the Prismane functions at the end, and
 * become visible batches only when the base class runs Build. Visibility flags are kept by the
 * built regions and not by this object, so they have to be set after Build. A clone is a new
 * geometry requested from the facade, onto which the property values are then copied.
 */
#include "graphics/objects/StaticGeometry.h"

#include "graphics/bridge/Converters.h"

#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/objects/MeshInstance.h"
#include "graphics/objects/Node.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/SceneValueGuard.h"

#include <Core/ApiError.h>
#include <Core/ValueGuard.h>

namespace TorvaneApi
{

namespace
{

// Shortens the WRITABLE and READ_ONLY flags in the rows below.
typedef Core::CPropertyTable T;
typedef CStaticGeometry G;

/// A float row's number, finite and inside range, or refused naming the row.
float StaticGeometryReal(const std::string& text, const std::string& row,
                         const Core::ValueGuard::SRange& range = Core::ValueGuard::AnyFinite())
{
    // The row name becomes part of the function name in the failure, so bad text in
    // Rendering_distance is reported as "TorvaneApi::CStaticGeometry::Rendering_distance".
    return Core::ValueGuard::FiniteText<float>(text, "TorvaneApi::CStaticGeometry::" + row, range);
}

/// Region dimensions Ogre divides positions by: each above zero.
Ogre::Vector3 RegionDimensions(const TorvaneMath::CVector3& dimensions, const std::string& function)
{
    // The sides are checked one by one before anything is converted, so (1000, 0, 1000) is refused
    // at y and the geometry keeps its old dimensions. A zero side would otherwise become a divisor
    // when Ogre works out which cell a position falls in.
    for (const float side : {dimensions.x, dimensions.y, dimensions.z})
        Core::ValueGuard::CheckFinite(side, function, Core::ValueGuard::Positive());
    return Prismane::ToOgre(dimensions);
}

/// One component (0 x, 1 y, 2 z) of the region dimensions or of the origin.
struct CGeometryVectorPart
{
    // The getter and setter are member pointers, so the same code serves both the region
    // dimensions and the origin. They must belong together, because Write reads through one and
    // stores through the other.
    const Ogre::Vector3& (Ogre::StaticGeometry::*get)() const;
    void (Ogre::StaticGeometry::*set)(const Ogre::Vector3&);
    int axis;
    // First half of the row name in a failure; the axis name is joined to it with an underscore.
    const char* collection;
    bool positive;   ///< region dimensions: each above zero

    std::string Read(G& geometry) const { return Prismane::FixedText((geometry.GetOgreObject()->*get)()[axis]); }
    void Write(G& geometry, const std::string& text) const
    {
        // Ogre sets the three components at once, so the current vector is copied, changed on one
        // axis and written back whole. With dimensions (1000, 1000, 1000), writing "500" on axis 1
        // stores (1000, 500, 1000). Refused text throws before the setter runs and leaves the
        // geometry as it was.
        Ogre::Vector3 vector = (geometry.GetOgreObject()->*get)();
        vector[axis] = StaticGeometryReal(text, std::string(collection) + "_" + Prismane::kVectorAxes[axis],
                                          positive ? Core::ValueGuard::Positive() : Core::ValueGuard::AnyFinite());
        (geometry.GetOgreObject()->*set)(vector);
    }
};

}

const Core::CPropertyTable& CStaticGeometry::ClassProperties()
{
    // Built on the first call and then shared by all static geometries; the language makes this
    // first initialisation safe when threads race to it.
    static const Core::CPropertyTable table = BuildPropertyTable();
    return table;
}

Core::CPropertyTable CStaticGeometry::BuildPropertyTable()
{
    // Adds one collection of three float rows, one for each axis. `descriptions` must hold at
    // least three texts, since it is indexed by axis without a check.
    const auto vectorRows = [](Core::CPropertyTableBuilder<G>& builder, const char* collection,
                               CGeometryVectorPart part, const std::vector<std::string>& descriptions)
    {
        builder.Collection(collection);
        for (int axis = 0; axis < 3; ++axis)
        {
            // `part` is this lambda's own copy, and the row lambdas below copy it again, so each
            // row keeps its own axis. Capturing it by reference would leave the rows pointing at a
            // variable that is gone once the table is built.
            part.axis = axis;
            builder.Linked(Prismane::kVectorAxes[axis], Core::CPT_FLOAT, T::WRITABLE, descriptions[axis],
                           [part](G& g) { return part.Read(g); },
                           [part](G& g, const std::string& text) { part.Write(g, text); });
        }
        builder.EndCollection();
    };
    // Common ending of the three Region descriptions; it starts with a space because it is
    // appended to "The width", "The height" and "The depth".
    const std::string cell = " of a cell for the static mesh. The static mesh uses a cell grid to calculate the mesh "
                             "instances groups";
    Core::CPropertyTableBuilder<G> builder("TorvaneApi::CStaticGeometry", "APIGraphicsInterface");
    // Linked rows read and write the Ogre geometry through their lambdas, and a read-only one
    // passes nullptr as its setter. Stored rows take no lambdas, so their value does not come from
    // Ogre. Options describes the row added just before it, so the two must stay together when
    // rows are moved.
    builder
        .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the static mesh",
                [](G& g) { return g.GetOgreObject()->getName(); }, nullptr)
        .Linked("Rendering_distance", Core::CPT_FLOAT, T::WRITABLE,
                "The rendering distance regarding the current camera at which the static mesh groups of mesh "
                "instances will become invisible",
                [](G& g) { return Prismane::FixedText(g.GetOgreObject()->getRenderingDistance()); },
                [](G& g, const std::string& text) { g.GetOgreObject()->setRenderingDistance(
                        StaticGeometryReal(text, "Rendering_distance", Core::ValueGuard::NotNegative()));
                })
        .Linked("Visible", Core::CPT_BOOL, T::WRITABLE, "Tells whether or not this static mesh is visible",
                [](G& g) { return Core::PropertyText::FromBool(g.GetOgreObject()->isVisible()); },
                [](G& g, const std::string& text) { g.GetOgreObject()->setVisible(Core::PropertyText::ToBool(text)); })
        .Options({"False", "True"})
        .Stored("Built", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this static mesh is built. An unbilt static mesh will not have any visible "
                "representation")
        .Options({"False", "True"})
        .Linked("Render_queue_group", Core::CPT_STRING, T::WRITABLE,
                "The render group this static mesh is part of. The render groups are defining ways of rendering "
                "groups of objects in a particular order with respect to other groups. Useful prioritizing "
                "transparent objects which cant otherwise respect correct transparency",
                [](G& g) { return GetStringFromRenderQueueGroup(g.GetOgreObject()->getRenderQueueGroup()); },
                [](G& g, const std::string& text) {
                    // The group name is turned into its enumerator, then narrowed to the 8-bit
                    // type in which Ogre keeps queue groups.
                    g.GetOgreObject()->setRenderQueueGroup(
                        static_cast<Ogre::uint8>(GetRenderQueueGroupFromString(text)));
                })
        .Options({"Render_queue_background", "Render_queue_skies_early", "Render_queue_1", "Render_queue_2",
                  "Render_queue_world_geometry", "Render_queue_3", "Render_queue_4", "Render_queue_main",
                  "Render_queue_6", "Render_queue_7", "Render_queue_world_geometry_2", "Render_queue_8",
                  "Render_queue_9", "Render_queue_skies_late", "Render_queue_overlay", "Render_queue_max"})
        .Linked("Cast_shadows", Core::CPT_BOOL, T::WRITABLE, "Tells whether or not this static mesh casts shadows",
                [](G& g) { return Core::PropertyText::FromBool(g.GetOgreObject()->getCastShadows()); },
                [](G& g, const std::string& text) {
                    g.GetOgreObject()->setCastShadows(Core::PropertyText::ToBool(text));
                })
        .Options({"False", "True"});
    // The axis 0 given here is only a starting value that the loop replaces. The final true
    // demands sides above zero, so "-20" is refused in this collection but accepted for Position,
    // which passes false.
    vectorRows(
        builder, "Region",
        CGeometryVectorPart{&Ogre::StaticGeometry::getRegionDimensions, &Ogre::StaticGeometry::setRegionDimensions, 0, "Region", true},
        {"The width" + cell, "The height" + cell, "The depth" + cell});
    vectorRows(builder, "Position",
               CGeometryVectorPart{&Ogre::StaticGeometry::getOrigin, &Ogre::StaticGeometry::setOrigin, 0, "Position", false},
               {"The X axis value of the static mesh position", "The Y axis value of the static mesh position",
                "The Z axis value of the static mesh position"});
    // Default option 0 is the first entry of the list, "False".
    builder
        .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this object has a component attached. If it does then it can be attached to "
                "logical behaviors, actors and run scripted code")
        .Options({"False", "True"})
        .DefaultOption(0);
    return builder.Build();
}

void CStaticGeometry::AddMeshInstance(IMeshInstance* meshInstance, const TorvaneMath::CVector3& position,
                                      const TorvaneMath::CQuaternion& orientation,
                                      const TorvaneMath::CVector3& scale)
{
    // The base class adds the class name and its geometry; the operation name is passed along so
    // that a failure names this method.
    QueueMeshInstance("AddMeshInstance", meshInstance, position, orientation, scale);
}

void CStaticGeometry::SetRegionDimensions(const TorvaneMath::CVector3& dimensions)
{
    // Ogre sorts queued meshes into cells while building, so new dimensions reach the batches at
    // the next Build. With the origin at 0 and a width of 1000, a mesh at x = 2500 falls in cell 2
    // along x, counted from the origin.
    GetOgreObject()->setRegionDimensions(RegionDimensions(dimensions, "TorvaneApi::CStaticGeometry::SetRegionDimensions"));
}

TorvaneMath::CVector3 CStaticGeometry::GetRegionDimensions()
{
    return Prismane::FromOgre(GetOgreObject()->getRegionDimensions());
}

void CStaticGeometry::SetOrigin(const TorvaneMath::CVector3& origin)
{
    // Zero and negative coordinates are fine here, since the origin is subtracted from positions
    // and never divides them. Like the dimensions, it takes effect when the regions are next
    // built.
    GetOgreObject()->setOrigin(Prismane::FiniteVector(origin, "TorvaneApi::CStaticGeometry::SetOrigin"));
}

TorvaneMath::CVector3 CStaticGeometry::GetOrigin()
{
    return Prismane::FromOgre(GetOgreObject()->getOrigin());
}

template <class Change>
void CStaticGeometry::ForEachRegion(Change change)
{
    // The map is empty until Build has made regions, and the loop then does nothing. A rebuild
    // replaces the regions, so changes made this way must be applied again afterwards.
    for (const auto& entry : GetOgreObject()->getRegions())
        change(*entry.second);
}

void CStaticGeometry::SetVisibilityFlags(unsigned int flags)
{
    // Replaces the whole mask, unlike the add and remove methods, which touch only the given bits.
    ForEachRegion([flags](Ogre::StaticGeometry::Region& region) { region.setVisibilityFlags(flags); });
}

unsigned int CStaticGeometry::GetVisibilityFlags()
{
    const Ogre::StaticGeometry::RegionMap& regions = GetOgreObject()->getRegions();
    // One region answers for all, which holds as long as flags are changed through this class,
    // because its setters treat the regions alike. The empty test keeps begin() from being
    // dereferenced on an empty map.
    return regions.empty() ? 0 : regions.begin()->second->getVisibilityFlags();
}

void CStaticGeometry::AddVisibilityFlags(unsigned int flags)
{
    // A region with flags 0x1 has 0x5 after adding 0x4.
    ForEachRegion([flags](Ogre::StaticGeometry::Region& region) { region.addVisibilityFlags(flags); });
}

void CStaticGeometry::RemoveVisibilityFlags(unsigned int flags)
{
    // Clears only the given bits: 0x5 without 0x1 leaves 0x4.
    ForEachRegion([flags](Ogre::StaticGeometry::Region& region) { region.removeVisibilityFlags(flags); });
}

Core::CBase* CloneAsStaticGeometry(Core::CBase& original, IGraphicsInterface* facade, const std::string& name,
                                   bool castShadows)
{
    // New geometries come from the facade, so without one there is nothing to copy into.
    if (facade == nullptr)
        return nullptr;
    // The shadow flag is a parameter because `original` is known here only as a CBase, which lets
    // different geometry classes share this function.
    IStaticGeometry* copy = facade->StaticGeometryAdd(name, GSGT_NORMAL, castShadows);
    if (copy != nullptr)
        Prismane::CopyCloneValues(original, *copy);
    // Null when the facade handed out no geometry; callers must check before using the copy.
    return copy;
}

Core::CBase* CStaticGeometry::Clone(const std::string& name, Core::CBase*)
{
    // The facade may be null; the shared function tests for it.
    return CloneAsStaticGeometry(*this, GetFacade(), name, GetCastShadows());
}

}

namespace Prismane
{

void RunGeometryOperation(const char* owner, const char* operation, const std::function<void()>& work)
{
    // The function name is passed as a callable, so it need not be put together unless a failure
    // has to be reported.
    TranslateOgreErrorsNaming(
        Core::E_INVALID_OPERATION, [owner, operation] { return Core::ApiFunction(owner, operation); }, work);
}

void QueueMeshInstance(Ogre::StaticGeometry& geometry, const char* owner, const char* operation,
                       TorvaneApi::IMeshInstance* meshInstance, const TorvaneMath::CVector3& position,
                       const TorvaneMath::CQuaternion& orientation, const TorvaneMath::CVector3& scale)
{
    // The transform is checked before the guarded step, so a bad number is reported as a value
    // failure under this name and nothing is queued.
    const std::string function = Core::ApiFunction(owner, operation);
    const Ogre::Vector3 at = FiniteVector(position, function);
    const Ogre::Quaternion turned = Rotation(orientation, function);
    const Ogre::Vector3 scaled = FiniteVector(scale, function);
    RunGeometryOperation(owner, operation, [&] {
        // The lookup of the entity sits inside the guarded step, so an Ogre exception from it is
        // translated in the same way as one from addEntity.
        Ogre::Entity* const entity = OgreObjectOf<TorvaneApi::CMeshInstance>(meshInstance, operation);
        geometry.addEntity(entity, at, turned, scaled);
    });
}

void QueueSceneNode(Ogre::StaticGeometry& geometry, const char* owner, const TorvaneApi::INode* node)
{
    RunGeometryOperation(owner, "AddSceneNode", [&] {
        // The cast only satisfies the lookup, which takes a non-const pointer. Ogre then walks the
        // node and its children and queues the entities attached to them at their world
        // transforms.
        geometry.addSceneNode(OgreObjectOf<TorvaneApi::CNode>(const_cast<TorvaneApi::INode*>(node), "AddSceneNode"));
    });
}

}
