// The property table of static shapes: the rows every kind shows, and each
// kind's own size collections.

#include "physics/api/Geometry.h"

#include "physics/api/ApiTables.h"
#include "physics/api/PhysicsLimits.h"

#include "physics/world/PhysicsEnumerations.h"

#include "physics/ode/Geometry.h"

#include <Core/ValueGuard.h>

#include <string>

namespace TorvaneApi
{

namespace
{

/// The table each kind shows; the order of the kind collections follows.
enum ETableKind
{
    // The value for classes without a case in TableKindOf: such a shape gets the shared rows and
    // no size collection. The enumerators index the table array in ClassProperties, so a new kind
    // has to go into both places at the same position.
    TK_OTHER,
    TK_BOX,
    TK_SPHERE,
    TK_PLANE,
    TK_CAPSULE,
    TK_CYLINDER,
    TK_RAY,
    // Sizes the table array, so it has to stay last.
    TK_COUNT
};

// Folds ODE's geometry class numbers into the few tables kept here. Since anything unlisted, a
// trimesh for example, lands on TK_OTHER, the result is a valid array index for whatever class
// number comes in.
ETableKind TableKindOf(int odeClass)
{
    switch (odeClass)
    {
    case dBoxClass: return TK_BOX;
    case dSphereClass: return TK_SPHERE;
    case dPlaneClass: return TK_PLANE;
    case dCapsuleClass: return TK_CAPSULE;
    case dCylinderClass: return TK_CYLINDER;
    case dRayClass: return TK_RAY;
    default: return TK_OTHER;
    }
}

// The axis indexes the vector directly, so callers keep it within 0 to 2; the loops below run over
// just that range.
float Component(const Ogre::Vector3& v, int axis) { return v[static_cast<size_t>(axis)]; }

// Changes the caller's vector in place. Setters of the rows use it on a local copy and hand the
// whole vector back to the shape afterwards.
void SetComponent(Ogre::Vector3& v, int axis, float value) { v[static_cast<size_t>(axis)] = value; }

/// x, y, z, w of a quaternion by axis 0..3.
float Component(const Ogre::Quaternion& q, int axis)
{
    // Ogre keeps w first in a quaternion, so indexing the object itself would return w for axis 0.
    // The array puts the parts into the x, y, z, w order in which the rows are laid out.
    const float parts[] = {q.x, q.y, q.z, q.w};
    return parts[axis];
}

void SetComponent(Ogre::Quaternion& q, int axis, float value)
{
    // Holds pointers rather than values, so that the assignment reaches the caller's quaternion.
    // The order must match the reader above, or a row would show one part and change another.
    float* parts[] = {&q.x, &q.y, &q.z, &q.w};
    *parts[axis] = value;
}

}

/// The rows of the class table, built once per kind.
class CGeometry::CRows
{
public:
    // Rows are added in the order of these calls, with the kind's own collections between Material
    // and the trailer. TK_SPHERE adds one Size collection with a Radius there; TK_OTHER adds
    // nothing, and its table goes straight from Material to Node_link.
    static Core::CPropertyTable Build(ETableKind kind)
    {
        Builder<CGeometry> b("TorvaneApi::CGeometry", Kinetar::Api::kApiSourceFile, &Core::CBase::ClassProperties());
        Header(b);
        Poses(b);
        Filters(b);
        Material(b);
        KindCollections(b, kind);
        Trailer(b);
        return b.Build();
    }

private:
    // Identity and parentage of the shape, for display: all four rows pass a null writer, so text
    // written to them reaches no method of the shape.
    static void Header(Builder<CGeometry>& b)
    {
        b.Linked("Name", Core::CPT_STRING, T::READ_ONLY, "", [](CGeometry& g) { return g.GetName(); }, nullptr)
            .Linked("Type", Core::CPT_STRING, T::READ_ONLY, "The type of the static shape",
                    [](CGeometry& g) { return Kinetar::GetStringFromPrimitiveType(g.GetType()); }, nullptr)
            .Options({"Plane", "Box", "Sphere", "Capsule", "Cylinder", "Terrain", "Convex", "Trimesh"})
            .Linked("Dynamic_shape_parent", Core::CPT_STRING, T::READ_ONLY,
                    "The dynamic shape parent of this static shape. If there is no parent defined then the static "
                    "shape will not be moved while the simulation is running, otherwise the shape will move once "
                    "with its parent shape",
                    [](CGeometry& g) { return g.BodyName(); }, nullptr)
            .Linked("Collision_group_parent", Core::CPT_STRING, T::READ_ONLY,
                    "The collision group parent of this static shape",
                    [](CGeometry& g) { return g.CollisionGroupName(); }, nullptr);
    }

    // World pose and offset pose of the shape. Position hands whole vectors to VectorRows; the
    // other three collections are written out by hand, because they show empty text without a
    // parent or have four parts that must be checked together.
    static void Poses(Builder<CGeometry>& b)
    {
        // The shape speaks the API's vector type and the row helper Ogre's, so both lambdas
        // convert at the boundary.
        VectorRows(
            b, "TorvaneApi::CGeometry", "Position", T::WRITABLE, AxisPattern("The ", " axis value of the static shape position"),
            [](CGeometry& g) { return ToOgre(g.GetPosition()); },
            [](CGeometry& g, const Ogre::Vector3& position) { g.SetPosition(ToApi(position)); });
        b.Collection("Offset_position");
        // The lambdas capture the axis by value because they run long after this loop has ended; a
        // reference to the loop variable would dangle.
        for (int axis = 0; axis < 3; ++axis)
            b.Linked(kAxes[axis], Core::CPT_FLOAT, T::WRITABLE,
                     std::string("The ") + kAxes[axis] +
                         " axis value of the static shape offset position inside the parent dynamic shape",
                     [axis](CGeometry& g) {
                         // An offset is measured from the parent body, so a shape without one
                         // shows empty text rather than 0, which would look like a real offset of
                         // zero.
                         return g.HasBody() ? FormatFloat(Component(ToOgre(g.GetOffsetPosition()), axis))
                                            : std::string();
                     },
                     [axis](CGeometry& g, const std::string& text) {
                         // Parsed before the current offset is fetched and changed: text that
                         // ReadFloat refuses leaves the shape as it was. The row's full name goes
                         // along with the text.
                         const float value = static_cast<float>(
                             ReadFloat(text, std::string("TorvaneApi::CGeometry::Offset_position_") + kAxes[axis]));
                         // A row carries one component, while the setter takes three, so the other
                         // two come from the current offset. With (1, 2, 3) held, writing 5 to the
                         // second row sets (1, 5, 3).
                         Ogre::Vector3 offset = ToOgre(g.GetOffsetPosition());
                         SetComponent(offset, axis, value);
                         g.SetOffsetPosition(ToApi(offset));
                     });
        b.EndCollection().Collection("Orientation");
        // Four rows here: axes 0 to 2 are x, y and z, and axis 3 is w, which takes its own
        // description.
        for (int axis = 0; axis < 4; ++axis)
            b.Linked(kAxes[axis], Core::CPT_FLOAT, T::READ_ONLY,
                     axis < 3 ? std::string("The ") + kAxes[axis] + " axis value of the static shape orientation"
                              : std::string("The W angle value of the static shape orientation"),
                     [axis](CGeometry& g) { return FormatFloat(Component(ToOgre(g.GetOrientation()), axis)); },
                     [axis](CGeometry& g, const std::string& text) {
                         const std::string row = std::string("TorvaneApi::CGeometry::Orientation_") + kAxes[axis];
                         // Starts from the current orientation, so the three parts that the text
                         // doesn't mention keep their values.
                         Ogre::Quaternion orientation = ToOgre(g.GetOrientation());
                         SetComponent(orientation, axis, static_cast<float>(ReadFloat(text, row)));
                         // Changing one part can spoil the whole: from the identity, writing 0 to
                         // w leaves four zeros, which is no rotation. So the check gets all four
                         // parts together, w first, and runs before the shape is touched.
                         Core::ValueGuard::CheckQuaternion(orientation.w, orientation.x, orientation.y, orientation.z,
                                                           row);
                         g.SetOrientation(ToApi(orientation));
                     });
        b.EndCollection().Collection("Offset_orientation");
        // The parentheses around the conditional let both wordings share the closing phrase;
        // without them it would be joined to the W text alone.
        for (int axis = 0; axis < 4; ++axis)
            b.Linked(kAxes[axis], Core::CPT_FLOAT, T::READ_ONLY,
                     (axis < 3 ? std::string("The ") + kAxes[axis] + " axis value"
                               : std::string("The W angle value")) +
                         " of the static shape local orientation into the dynamic shape parent",
                     [axis](CGeometry& g) {
                         // Empty without a parent body, by the same rule as Offset_position.
                         return g.HasBody() ? FormatFloat(Component(ToOgre(g.GetOffsetQuaternion()), axis))
                                            : std::string();
                     },
                     [axis](CGeometry& g, const std::string& text) {
                         const std::string row = std::string("TorvaneApi::CGeometry::Offset_orientation_") + kAxes[axis];
                         // Reads, changes and checks the local rotation in the same order as
                         // Orientation, but relative to the parent body instead of the world.
                         Ogre::Quaternion offset = ToOgre(g.GetOffsetQuaternion());
                         SetComponent(offset, axis, static_cast<float>(ReadFloat(text, row)));
                         Core::ValueGuard::CheckQuaternion(offset.w, offset.x, offset.y, offset.z, row);
                         g.SetOffsetQuaternion(ToApi(offset));
                     });
        b.EndCollection();
    }

    // What the shape collides with and how much of it. The two bit fields are shown as signed
    // integers, so a field with every bit set reads as -1.
    static void Filters(Builder<CGeometry>& b)
    {
        // The shape has no setter taking a flag, so the writer turns the text into a choice
        // between two calls.
        b.Linked("Enabled", Core::CPT_BOOL, T::WRITABLE,
                 "Tells whether or not this static shape is enabled or not. Disabled shapes are not taken into "
                 "consideration by the physical simulation",
                 [](CGeometry& g) { return FormatBool(g.IsEnabled()); },
                 [](CGeometry& g, const std::string& text) { ReadBool(text) ? g.Enable() : g.Disable(); })
            .Linked("Category_bitfield", Core::CPT_INT, T::READ_ONLY,
                    "The value which defines the collision category this static shape collides with. Very useful "
                    "to limit the number of contacts for geometries we dont want to interact with",
                    [](CGeometry& g) { return FormatInt(static_cast<int>(g.GetCategoryBitfield())); }, nullptr)
            .Linked("Collision_bitfield", Core::CPT_INT, T::READ_ONLY,
                    "The value which defines the collision value witch all other collision categories will verify "
                    "against",
                    [](CGeometry& g) { return FormatInt(static_cast<int>(g.GetCollisionBitfield())); }, nullptr)
            .Linked("Max_contacts", Core::CPT_INT, T::WRITABLE,
                    "The maximum number of contacts this static shape will allow into a time step",
                    [](CGeometry& g) { return FormatInt(g.GetMaxContacts()); },
                    [](CGeometry& g, const std::string& text) {
                        // Read wide: "-1" must not wrap into a huge count.
                        g.SetMaxContacts(Core::ValueGuard::CountText<unsigned int>(
                            text, Kinetar::Limits::kMaxContacts, "TorvaneApi::CGeometry::Max_contacts"));
                    })
            .Linked("Contact_high_watermark", Core::CPT_INT, T::WRITABLE, "",
                    [](CGeometry& g) { return FormatInt(g.GetContactHighWaterMark()); }, nullptr);
    }

    /// A material value read from the shape's material object ("0" without
    /// one); writes are ignored: the value belongs to the shared material.
    template <class Read>
    static void MaterialRow(Builder<CGeometry>& b, const char* name, unsigned int flags, const std::string& description,
                            Read read)
    {
        // The reader is copied into the lambda, since the table keeps it after this call returns.
        // It runs only through MaterialText, which deals with a shape that has no material, so
        // readers can use their reference without a test.
        b.Linked(name, Core::CPT_FLOAT, flags, description, [read](CGeometry& g) { return g.MaterialText(read); },
                 nullptr);
    }

    // Material_name is the only row of this collection with a writer. The values below it follow
    // from the material in use, so to change one of them for a shape means choosing another
    // material.
    static void Material(Builder<CGeometry>& b)
    {
        b.Collection("Material")
            .Linked("Material_name", Core::CPT_PHYSICSMATERIAL, T::WRITABLE,
                    "The physical material this static shape is using currently. This defines properties of "
                    "interaction and also other settings like mass and density",
                    [](CGeometry& g) { return g.MaterialText([](IPhysicsMaterial& m) { return m.GetName(); }); },
                    [](CGeometry& g, const std::string& text) { g.InstallStockMaterial(text); });
        // Shared by the rows that merely mirror the material and are kept out of sight.
        const unsigned int hiddenReadOnly = T::READ_ONLY | T::HIDDEN;
        MaterialRow(b, "Friction", T::HIDDEN, "", [](IPhysicsMaterial& m) { return FormatFloat(m.GetFriction()); });
        MaterialRow(b, "Bounciness", hiddenReadOnly, "",
                    [](IPhysicsMaterial& m) { return FormatFloat(m.GetBounciness()); });
        MaterialRow(b, "Erp", hiddenReadOnly, "", [](IPhysicsMaterial& m) { return FormatFloat(m.GetErp()); });
        MaterialRow(b, "Cfm", hiddenReadOnly, "", [](IPhysicsMaterial& m) { return FormatFloat(m.GetCfm()); });
        MaterialRow(b, "Density", hiddenReadOnly, "",
                    [](IPhysicsMaterial& m) { return FormatFloat(m.GetDensity()); });
        // Not read from the material: they answer the text the row holds.
        b.Linked("Linear_damping", Core::CPT_FLOAT, hiddenReadOnly, "", nullptr, nullptr)
            .Linked("Angular_damping", Core::CPT_FLOAT, hiddenReadOnly, "", nullptr, nullptr);
        // An id, yet formatted as a float, because MaterialRow declares its rows as CPT_FLOAT.
        MaterialRow(b, "Id", T::WRITABLE, "The internal id used by this static shape",
                    [](IPhysicsMaterial& m) { return FormatFloat(m.GetID()); });
        b.EndCollection();
    }

    /// A float row `name` of the kind collection `collection`, answered and
    /// applied by the shape; a value outside range is refused before the
    /// shape changes (ODE asserts on a negative radius or side).
    template <class Read, class Write>
    static void SizeRow(Builder<CGeometry>& b, const char* collection, const char* name,
                        const Core::ValueGuard::SRange& range, const std::string& description, Read read, Write write)
    {
        // Built once here and copied into the writer: "Size" and "Radius" give
        // "TorvaneApi::CGeometry::Size_Radius". The collection is passed separately because the
        // builder's open collection isn't consulted for this name.
        const std::string row = std::string("TorvaneApi::CGeometry::") + collection + "_" + name;
        b.Linked(name, Core::CPT_FLOAT, T::WRITABLE, description,
                 [read](CGeometry& g) { return FormatFloat(read(g)); },
                 [write, row, range](CGeometry& g, const std::string& text) {
                     // Parsing and the range check happen while the argument is evaluated, so when
                     // ReadFloat throws, the write function isn't entered.
                     write(g, static_cast<float>(ReadFloat(text, row, range)));
                 });
    }

    // The shape takes its three sides as one vector, so each row replaces one side and writes all
    // three back.
    static void BoxSize(Builder<CGeometry>& b)
    {
        // Both arrays follow the vector's axes: width is x, height is y and depth is z. Reordering
        // one without the other would pair a name with the wrong description.
        static const char* const names[] = {"Width", "Height", "Depth"};
        static const char* const words[] = {"width", "height", "depth"};
        b.Collection("Size");
        for (int axis = 0; axis < 3; ++axis)
            SizeRow(b, "Size", names[axis], NotNegative(), std::string("The ") + words[axis] + " of the static box shape",
                    [axis](CGeometry& g) { return Component(ToOgre(g.BoxGeometryGetSize()), axis); },
                    [axis](CGeometry& g, float value) {
                        // The other two sides come from the shape at the moment of writing. A box
                        // of (2, 3, 4) whose Height is set to 5 becomes (2, 5, 4).
                        Ogre::Vector3 size = ToOgre(g.BoxGeometryGetSize());
                        SetComponent(size, axis, value);
                        g.BoxGeometrySetSize(ToApi(size));
                    });
        b.EndCollection();
    }

    // A plane's direction and distance are set by one call, so a row that changes one of them
    // reads the other back and passes it on unchanged.
    static void PlaneDefinition(Builder<CGeometry>& b)
    {
        b.Collection("Direction");
        // Direction parts may be negative, hence AnyFinite where the sizes of the other kinds use
        // NotNegative.
        for (int axis = 0; axis < 3; ++axis)
            SizeRow(b, "Direction", kAxes[axis], Core::ValueGuard::AnyFinite(), std::string("The ") + kAxes[axis] + " axis of the plane direction value",
                    [axis](CGeometry& g) { return Component(ToOgre(g.PlaneGeometryGetDirection()), axis); },
                    [axis](CGeometry& g, float value) {
                        // Three rows are three separate writes, and the plane takes on the state
                        // after each one. Going from (0, 1, 0) to (1, 0, 0) by writing X and then
                        // Y passes through (1, 1, 0).
                        Ogre::Vector3 normal = ToOgre(g.PlaneGeometryGetDirection());
                        SetComponent(normal, axis, value);
                        g.PlaneGeometrySetDefinition(ToApi(normal), g.PlaneGeometryGetDistance());
                    });
        b.EndCollection().Collection("Size");
        // Stands under Size so that every table with a measure has that collection, but it accepts
        // negative values: they put the plane on the other side of the world's center along its
        // direction.
        SizeRow(b, "Size", "Distance", Core::ValueGuard::AnyFinite(), "The distance to the plane from the center of the world",
                [](CGeometry& g) { return g.PlaneGeometryGetDistance(); },
                [](CGeometry& g, float value) { g.PlaneGeometrySetDefinition(g.PlaneGeometryGetDirection(), value); });
        b.EndCollection();
    }

    // Radius and length have setters of their own, so unlike the box no other value has to be read
    // back. The length leaves out the round ends: radius 0.5 and length 2 make a capsule 3 units
    // long.
    static void CapsuleSize(Builder<CGeometry>& b)
    {
        b.Collection("Size");
        SizeRow(b, "Size", "Radius", NotNegative(), "The radius of the circle defining the capsule round end",
                [](CGeometry& g) { return g.CapsuleGeometryGetRadius(); },
                [](CGeometry& g, float value) { g.CapsuleGeometrySetRadius(value); });
        SizeRow(b, "Size", "Length", NotNegative(), "The length of the cylinder inside the capped capsule",
                [](CGeometry& g) { return g.CapsuleGeometryGetLength(); },
                [](CGeometry& g, float value) { g.CapsuleGeometrySetLength(value); });
        b.EndCollection();
    }

    // Here the length is the whole extent along the axis, as a cylinder's ends are flat: radius
    // 0.5 and length 2 stay 2 units long.
    static void CylinderSize(Builder<CGeometry>& b)
    {
        b.Collection("Size");
        SizeRow(b, "Size", "Radius", NotNegative(), "The radius of the circle defining the cylinder round end",
                [](CGeometry& g) { return g.CylinderGeometryGetRadius(); },
                [](CGeometry& g, float value) { g.CylinderGeometrySetRadius(value); });
        SizeRow(b, "Size", "Length", NotNegative(), "The length of the cylinder",
                [](CGeometry& g) { return g.CylinderGeometryGetLength(); },
                [](CGeometry& g, float value) { g.CylinderGeometrySetLength(value); });
        b.EndCollection();
    }

    /// A ray's collections only hold what was written to them: the ray is
    /// driven through its own operations, not through these rows.
    static void RayDefinition(Builder<CGeometry>& b)
    {
        b.Collection("Start_position");
        for (int axis = 0; axis < 3; ++axis)
            b.Linked(kAxes[axis], Core::CPT_FLOAT, T::WRITABLE,
                     std::string("The ") + kAxes[axis] + " axis start position of the ray in world coordinates",
                     nullptr, nullptr);
        b.EndCollection().Collection("Direction");
        for (int axis = 0; axis < 3; ++axis)
            b.Linked(kAxes[axis], Core::CPT_FLOAT, T::WRITABLE,
                     std::string("The ") + kAxes[axis] + " axis direction value of the ray", nullptr, nullptr);
        b.EndCollection().Collection("Size");
        b.Linked("Length", Core::CPT_FLOAT, T::WRITABLE, "The length of the ray", nullptr, nullptr);
        b.EndCollection();
    }

    // Adds what sets one kind's table apart. Each case closes the collections it opens, so the
    // trailer's rows that follow land at the top level; a missing EndCollection would pull them
    // into Size.
    static void KindCollections(Builder<CGeometry>& b, ETableKind kind)
    {
        switch (kind)
        {
        case TK_BOX: BoxSize(b); break;
        case TK_SPHERE:
            // One row is all a sphere needs, so it is written in place instead of in a function of
            // its own.
            b.Collection("Size");
            SizeRow(b, "Size", "Radius", NotNegative(), "The radix of the static sphere shape",
                    [](CGeometry& g) { return g.SphereGeometryGetRadius(); },
                    [](CGeometry& g, float value) { g.SphereGeometrySetRadius(value); });
            b.EndCollection();
            break;
        case TK_PLANE: PlaneDefinition(b); break;
        case TK_CAPSULE: CapsuleSize(b); break;
        case TK_CYLINDER: CylinderSize(b); break;
        case TK_RAY: RayDefinition(b); break;
        // Reached by TK_OTHER, whose table has no size collection.
        default: break;
        }
    }

    // The shared rows that follow the kind's collections. Node_link reads a member of the shape
    // directly, which a class nested in CGeometry may do whatever the member's access.
    // Mesh_template is stored text with no function behind it.
    static void Trailer(Builder<CGeometry>& b)
    {
        b.Linked("Node_link", Core::CPT_NODE, T::WRITABLE,
                 "The graphical node linked to this static shape. If this is defined the static shape will be synced "
                 "with this node and vice-versa whenever one of them is moved or rotated",
                 [](CGeometry& g) { return g.nodeLink; },
                 [](CGeometry& g, const std::string& text) { g.LinkNode(text); })
            .Stored("Mesh_template", Core::CPT_MESH, T::HIDDEN,
                    "The template of the mesh used to generate this static shape")
            .Linked("Trigger_flags", Core::CPT_INT, T::WRITABLE,
                    "The trigger flags defined for this static shape. The trigger collision algorithm will take this "
                    "into consideration when calculating whether or not this static shape should be colliding with "
                    "one type of a trigger or another",
                    [](CGeometry& g) { return FormatInt(g.GetTriggerFlags()); },
                    [](CGeometry& g, const std::string& text) { g.SetTriggerFlags(ReadInt(text)); });
        ComponentRows(b, "Tells whether or not this static shape has a component attached. If it has then we can use "
                         "this to define logical behaviors, attach it to actors and define scripted code for it");
    }
};

// Maps the ODE class to a finished table. The reference stays good until the program ends, so
// shapes of one kind can share a table and keep its address.
const Core::CPropertyTable& CGeometry::ClassProperties(int odeClass)
{
    // The first call builds all seven tables; the language makes that happen once, even with
    // several threads calling. Entries must stand in the order of ETableKind: TK_SPHERE is 2, so
    // its table is the third. A swap would still compile and show one kind with another's sizes.
    static const Core::CPropertyTable tables[TK_COUNT] = {
        CRows::Build(TK_OTHER),  CRows::Build(TK_BOX),      CRows::Build(TK_SPHERE), CRows::Build(TK_PLANE),
        CRows::Build(TK_CAPSULE), CRows::Build(TK_CYLINDER), CRows::Build(TK_RAY)};
    return tables[TableKindOf(odeClass)];
}

}
