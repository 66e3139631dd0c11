/*
 * Puts an Ogre billboard set behind the API, reached either by typed methods or by property rows
 * that carry text; both end at the same Ogre set, most numbers passing a finite or range check on
 * the way. API objects of single billboards are kept in `billboards`, looked up by the Ogre
 * billboard's address. Ogre pools its billboards and hands the same address out again, so removal
 * releases the API object first, and adding gives a kept object its new place. Adding runs in a
 * fixed order: checks, room in the pool, Ogre's billboard, its API object, then the bounds.
 * `boundsReach` remembers the billboard size the bounds were last counted with.
 */
#include "graphics/objects/BillboardSet.h"

#include "graphics/bridge/Converters.h"
#include "graphics/bridge/OgreErrors.h"
#include "graphics/bridge/OgreValues.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/Billboard.h"
#include "graphics/objects/SceneObjects.h"
#include "graphics/objects/SceneValueGuard.h"

#include <Core/ApiError.h>
#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreSceneNode.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace TorvaneApi
{

namespace
{

typedef Core::CPropertyTable T;
typedef CBillboardSet S;

/// The function a refusal of a billboard set operation or row names.
std::string SetFunction(const char* operation) { return std::string("TorvaneApi::CBillboardSet::") + operation; }

/// Refuses a billboard past the most a set holds; out of line, so that
/// adding one keeps to a compare.
[[noreturn, gnu::noinline, gnu::cold]] void RefuseFullSet(const char* operation)
{
    const std::string most = std::to_string(Prismane::Limits::kMaxBillboardPoolSize);
    Core::ValueGuard::Refuse("A billboard set holds at most " + most + " billboards", SetFunction(operation));
}

/// Refuses a billboard's colour unless its four components are finite, as a
/// billboard's own SetColour does: a NaN reaches the vertex colours Ogre
/// packs for every frame. One test while all are finite (a set is filled by
/// thousands), the refusal naming the first that is not.
template <class F>
inline void CheckFiniteColour(const CColourValue& colour, const F& function)
{
    if (__builtin_expect(!Prismane::AllFinite(colour.r, colour.g, colour.b) || !std::isfinite(colour.a), 0))
    {
        // For (1, NaN, 0, 1) the red check passes and the green one refuses, so the later two are
        // not reached.
        Core::ValueGuard::CheckFinite(colour.r, function);
        Core::ValueGuard::CheckFinite(colour.g, function);
        Core::ValueGuard::CheckFinite(colour.b, function);
        Core::ValueGuard::CheckFinite(colour.a, function);
    }
}

/// The set's numbers are shown ten characters wide, five decimals.
std::string Padded(float value) { return Prismane::FixedText(value, 5, 10); }

std::string SetBool(bool value) { return Core::PropertyText::FromBool(value); }

/// A float row's number, finite and inside range, or refused naming the row.
float SetReal(const std::string& text, const char* row,
              const Core::ValueGuard::SRange& range = Core::ValueGuard::AnyFinite())
{
    // Only the pointer to the row's name is captured; the full name is put together when the check
    // calls the lambda.
    return Core::ValueGuard::FiniteText<float>(text, [row] { return SetFunction(row); }, range);
}

/// The most stacks or slices a texture is cut into (the renderer keeps each in a byte).
constexpr long long kMaxStacksOrSlices = 255;
/// The largest render queue group id (one byte).
constexpr long long kMaxRenderQueueGroup = 255;

/// The render queue groups editors choose from, in their order.
const int kRenderQueueOptions[] = {0, 5, 10, 20, 25, 30, 40, 50, 60, 70, 75, 80, 90, 95, 100, 105};

/// Reads and writes one component of the common direction or up vector.
struct CVectorPart
{
    // The getter and setter are member pointers, so one struct serves both the common direction
    // and the common up vector. They must belong to the same vector, as Write reads through one
    // and stores through the other.
    const Ogre::Vector3& (Ogre::BillboardSet::*get)() const;
    void (Ogre::BillboardSet::*set)(const Ogre::Vector3&);
    int axis;
    // The name a refusal gives, such as "Common_direction_X"; the row itself is listed under the
    // axis name inside its collection.
    const char* row;

    std::string Read(S& s) const { return Padded((s.GetOgreObject()->*get)()[axis]); }
    void Write(S& s, const std::string& text) const
    {
        Ogre::BillboardSet& ogre = *s.GetOgreObject();
        // Ogre's setter takes the whole vector, so a copy is changed in one place: (0, 1, 0) with
        // axis 0 and the text "1" becomes (1, 1, 0). The other components are written back as
        // read.
        Ogre::Vector3 vector = (ogre.*get)();
        vector[axis] = SetReal(text, row);
        (ogre.*set)(vector);
    }
};

/// Cuts the set's texture into n by n rectangles; 0 cuts nothing (one).
void SetStacksAndSlices(Ogre::BillboardSet& set, long long stacks, long long slices)
{
    // Callers must have bounded both numbers by kMaxStacksOrSlices, because the cast keeps one
    // byte and 256 would become 0. A 0 turns into 1 for each number on its own: 3 stacks and 0
    // slices give 3 by 1.
    set.setTextureStacksAndSlices(static_cast<Ogre::uchar>(stacks == 0 ? 1 : stacks),
                                  static_cast<Ogre::uchar>(slices == 0 ? 1 : slices));
}

}

CBillboardSet::CBillboardSet(Ogre::BillboardSet* set, const FacadeRef& theFacade)
    : CMovableWrapper(set, theFacade, Core::BOT_BILLBOARDSET)
{
}

const Core::CPropertyTable& CBillboardSet::ClassProperties()
{
    // Built once, at the first call, and shared by the sets; the rows therefore hold no set and
    // get one as their argument.
    static const Core::CPropertyTable table = BuildPropertyTable();
    return table;
}

Core::CPropertyTable CBillboardSet::BuildPropertyTable()
{
    // Makes a row from a pair of Ogre's own bool methods. The two member pointers are captured by
    // value, since the lambdas run long after this function has returned.
    const auto boolRow = [](Core::CPropertyTableBuilder<S>& builder, const char* name, const char* description,
                            bool (Ogre::BillboardSet::*get)() const, void (Ogre::BillboardSet::*set)(bool)) {
        builder.Linked(name, Core::CPT_BOOL, T::WRITABLE, description,
                       [get](S& s) { return SetBool((s.GetOgreObject()->*get)()); },
                       [set](S& s, const std::string& text) {
                           (s.GetOgreObject()->*set)(Core::PropertyText::ToBool(text));
                       });
    };
    // Makes a collection of three rows for one vector. `base` brings only the getter and setter;
    // its axis and row name are replaced for each row.
    const auto vectorRows = [](Core::CPropertyTableBuilder<S>& builder, const char* collection,
                               const char* const rows[3], const CVectorPart& base, const char* what) {
        builder.Collection(collection);
        for (int axis = 0; axis < 3; ++axis)
        {
            // `rows[axis]` points at a string literal, which lasts for the whole program, so the
            // captured part can go on using it after the table is built.
            const CVectorPart part{base.get, base.set, axis, rows[axis]};
            builder.Linked(Prismane::kVectorAxes[axis], Core::CPT_FLOAT, T::WRITABLE,
                           std::string("The ") + Prismane::kVectorAxes[axis] + " axis value of the " + what +
                               " set by this billboard set. The " + what + " will be used to orient all billboards",
                           [part](S& s) { return part.Read(s); },
                           [part](S& s, const std::string& text) { part.Write(s, text); });
        }
        builder.EndCollection();
    };
    // In axis order: the index that picks the vector's component also picks the name, so entry 1
    // has to be the y row.
    static const char* const kDirectionRows[3] = {"Common_direction_X", "Common_direction_Y", "Common_direction_Z"};
    static const char* const kUpRows[3] = {"Common_up_X", "Common_up_Y", "Common_up_Z"};

    Core::CPropertyTableBuilder<S> builder("TorvaneApi::CBillboardSet", "APIGraphicsInterface");
    builder
        .Linked("Name", Core::CPT_STRING, T::READ_ONLY, "The name of the billboard set",
                [](S& s) { return s.GetOgreObject()->getName(); }, nullptr)
        .Linked("Parent_node", Core::CPT_STRING, T::READ_ONLY, "The parent node of the billboard set",
                [](S& s) -> std::string {
                    // A tag point is no scene node: a set on a bone names none.
                    auto* node = dynamic_cast<Ogre::SceneNode*>(s.GetOgreObject()->getParentNode());
                    // A set with no parent ends here as well, because dynamic_cast of a null
                    // pointer gives null.
                    return node != nullptr ? node->getName() : std::string();
                },
                nullptr)
        .Stored("Template", Core::CPT_BOOL, T::READ_ONLY, "Whether or not this billboard set is a template")
        .Stored("Parent_template", Core::CPT_STRING, T::READ_ONLY,
                "The template on which this billboard set was created")
        .Linked("Type", Core::CPT_STRING, T::WRITABLE,
                "The type of the billboard set. Each type will define the way the billboards are rendering in raport "
                "to the current camera",
                [](S& s) { return GetStringFromBillboardType(s.GetOgreObject()->getBillboardType()); },
                [](S& s, const std::string& text) {
                    // Goes through SetBillboardType and not straight to Ogre, so a number outside
                    // the API's types falls back to GBT_ORIENTED_COMMON.
                    s.SetBillboardType(static_cast<BILLBOARD_TYPES>(GetBillboardTypeFromString(text)));
                })
        .Options({"Point", "Oriented common", "Oriented self", "Perpendicular common", "Perpendicular self"})
        .Linked("Material", Core::CPT_MATERIAL, T::WRITABLE, "The material used by this billboard set",
                [](S& s) { return s.GetMaterialName(); },
                [](S& s, const std::string& text) { s.SetMaterialName(text); })
        .Linked("Render_queue_group", Core::CPT_STRING, T::WRITABLE,
                "The render group this billboard set is part of. The render groups are defining ways of rendering "
                "groups of objects in a particular order with respect to other groups. Useful prioritizing "
                "transparent objects which cant otherwise respect correct transparency",
                [](S& s) { return GetStringFromRenderQueueGroup(s.GetOgreObject()->getRenderQueueGroup() & 0xFF); },
                [](S& s, const std::string& text) {
                    s.GetOgreObject()->setRenderQueueGroup(static_cast<Ogre::uint8>(GetRenderQueueGroupFromString(text)));
                });
    // The option names are worked out from the ids, so they are added one by one. The loop has to
    // stay right behind the Render_queue_group row and before the next row is started.
    for (int group : kRenderQueueOptions)
        builder.Options({GetStringFromRenderQueueGroup(group).c_str()});
    builder
        .Linked("Override_polygon_mode", Core::CPT_STRING, T::WRITABLE,
                "The polygon mode for this billboard set. It overrides the material settings in this area",
                [](S& s) { return SetBool(s.GetOgreObject()->getPolygonModeOverrideable()); },
                [](S& s, const std::string& text) {
                    // The row is declared as a string with two options, yet its text is read and
                    // written as a bool, as in the bool rows.
                    s.GetOgreObject()->setPolygonModeOverrideable(Core::PropertyText::ToBool(text));
                })
        .Options({"False", "True"})
        .Linked("Rendering_distance", Core::CPT_FLOAT, T::WRITABLE,
                "The distance at which this object is not visible anymore regarding the current camera point of view",
                [](S& s) { return Padded(s.GetOgreObject()->getRenderingDistance()); },
                [](S& s, const std::string& text) {
                    // Negative distances are refused; 0 is let through, and Ogre takes it as no
                    // distance limit.
                    s.GetOgreObject()->setRenderingDistance(
                        SetReal(text, "Rendering_distance", Core::ValueGuard::NotNegative()));
                });
    boolRow(builder, "Autoextend",
            "Tells whether or not this billboard set will autoextend its internal pool of billboards when asked",
            &Ogre::BillboardSet::getAutoextend, &Ogre::BillboardSet::setAutoextend);
    boolRow(builder, "Sorting",
            "Tells whether or not this billboard set will sort its billboard more acurately when rendering",
            &Ogre::BillboardSet::getSortingEnabled, &Ogre::BillboardSet::setSortingEnabled);
    builder
        .Linked("Pool_size", Core::CPT_INT, T::WRITABLE,
                "The billboard pool size. Whenever the pool reach its limit the billboard set increase it with a "
                "default value if autoextend is set to true",
                [](S& s) { return Core::PropertyText::FromNumber(s.GetOgreObject()->getPoolSize()); },
                [](S& s, const std::string& text) {
                    // The bound is the same one that MakeRoomForOne keeps. Ogre does not shrink a
                    // pool, so a number below the present size changes nothing.
                    s.GetOgreObject()->setPoolSize(Core::ValueGuard::CountText<std::size_t>(
                        text, Prismane::Limits::kMaxBillboardPoolSize, [] { return SetFunction("Pool_size"); }));
                })
        .Linked("Default_width", Core::CPT_FLOAT, T::WRITABLE,
                "The default width of the created billboards for this billboard set",
                [](S& s) { return Padded(s.GetOgreObject()->getDefaultWidth()); },
                [](S& s, const std::string& text) {
                    // The bounds are not recounted here. If the larger side changes,
                    // TakeIntoBounds sees that it differs from boundsReach when the next billboard
                    // is added.
                    s.GetOgreObject()->setDefaultWidth(SetReal(text, "Default_width", Core::ValueGuard::NotNegative()));
                })
        .Linked("Default_height", Core::CPT_FLOAT, T::WRITABLE,
                "The default height of the created billboards for this billboard set",
                [](S& s) { return Padded(s.GetOgreObject()->getDefaultHeight()); },
                [](S& s, const std::string& text) {
                    s.GetOgreObject()->setDefaultHeight(
                        SetReal(text, "Default_height", Core::ValueGuard::NotNegative()));
                });
    boolRow(builder, "Cull_individually",
            "Tells whether or not this billboard set will cull individually each billboard when rendering",
            &Ogre::BillboardSet::getCullIndividually, &Ogre::BillboardSet::setCullIndividually);
    boolRow(builder, "Accurate_facing",
            "Tells whether or not this billboard set will precisely calculate the orientation of each billboard",
            &Ogre::BillboardSet::getUseAccurateFacing, &Ogre::BillboardSet::setUseAccurateFacing);
    // The 0 and the empty name only fill the struct; vectorRows puts in the axis and row name for
    // each component.
    vectorRows(builder, "Common_direction", kDirectionRows,
               CVectorPart{&Ogre::BillboardSet::getCommonDirection, &Ogre::BillboardSet::setCommonDirection, 0, ""},
               "common direction");
    vectorRows(builder, "Common_up", kUpRows,
               CVectorPart{&Ogre::BillboardSet::getCommonUpVector, &Ogre::BillboardSet::setCommonUpVector, 0, ""},
               "common up direction");
    builder
        .Linked("Billboard_origin", Core::CPT_STRING, T::WRITABLE,
                "The billboard rendering position origin. Different billboard starting rendering position for each "
                "setting",
                [](S& s) { return GetStringFromBillboardOrigin(s.GetOgreObject()->getBillboardOrigin()); },
                [](S& s, const std::string& text) {
                    // As with the type, the set's own method is used so that a number outside the
                    // API's origins becomes GBO_CENTER.
                    s.SetBillboardOrigin(static_cast<BILLBOARD_ORIGIN>(GetBillboardOriginFromString(text)));
                })
        .Options({"Top left", "Top center", "Top right", "Center left", "Center", "Center right", "Bottom left",
                  "Bottom center", "Bottom right"})
        .Linked("Billboard_rotation", Core::CPT_STRING, T::WRITABLE,
                "The billboard rotation method used for all rotated billboards in this billboard set",
                [](S& s) { return GetStringFromBillboardRotationType(s.GetOgreObject()->getBillboardRotationType()); },
                [](S& s, const std::string& text) {
                    s.SetBillboardRotationType(
                        static_cast<BILLBOARD_ROTATION_TYPE>(GetBillboardRotationTypeFromString(text)));
                })
        .Options({"Texture", "Vertex"})
        // Kept for scene files only: showing and hiding go through SetVisible.
        .Linked("Visible", Core::CPT_BOOL, T::WRITABLE, "Tells whether or not this billboard set is visible", nullptr,
                nullptr)
        .Linked("Billboard_in_world_space", Core::CPT_BOOL, T::WRITABLE,
                "Tells whether or not this billboard set billboard calculations are done in world or local position",
                [](S&) { return SetBool(false); }, nullptr);
    boolRow(builder, "Point_rendering", "Tells whether or not this billboard set is using point rendering technique",
            &Ogre::BillboardSet::isPointRenderingEnabled, &Ogre::BillboardSet::setPointRenderingEnabled);
    builder
        .Linked("Texture_stacks_and_slices", Core::CPT_INT, T::WRITABLE,
                "Cuts the whole uv coordinate surface into stacks to be used separately on each billboard",
                [](S&) { return Core::PropertyText::FromNumber(0); },
                [](S& s, const std::string& text) {
                    // One number serves both directions: "4" cuts 4 stacks by 4 slices, 16
                    // rectangles, while "0" ends as 1 by 1, the whole texture. Anything above 255
                    // is refused before the cast to a byte.
                    const long long n = Core::ValueGuard::CountText<long long>(
                        text, kMaxStacksOrSlices, [] { return SetFunction("Texture_stacks_and_slices"); });
                    SetStacksAndSlices(*s.GetOgreObject(), n, n);
                })
        .Linked("Attached", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this billboard set is attached to a scene node",
                [](S& s) { return SetBool(s.GetOgreObject()->isAttached()); }, nullptr)
        .Linked("In_scene", Core::CPT_BOOL, T::READ_ONLY, "Tells whether or not this billboard set is in scene",
                [](S& s) { return SetBool(s.GetOgreObject()->isInScene()); }, nullptr)
        .Linked("Normalised_normals", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this billboard set will need to normalize normals at each rendering operation",
                [](S&) { return SetBool(false); }, nullptr)
        .Stored("Prefab_state", Core::CPT_STRING, T::HIDDEN | T::NOT_SERIALIZED, "", "False")
        .Stored("Component", Core::CPT_BOOL, T::READ_ONLY,
                "Tells whether or not this object has a component attached. If it does then it can be attached to "
                "logical behaviors, actors and run scripted code")
        .DefaultOption(0);
    return builder.Build();
}

std::string& CBillboardSet::GetName()
{
    // The method returns a reference, so the name needs a member to live in. It is fetched anew on
    // each call, and text written through the reference goes no further than this member.
    ogreName = GetOgreObject()->getName();
    return ogreName;
}

Core::CBase* CBillboardSet::Clone(const std::string& name, Core::CBase*)
{
    IGraphicsInterface* graphics = GetFacade();
    if (graphics == nullptr)
        return nullptr;
    // The facade returns the interface type, but CreateBillboard and the copying below work on
    // this class. The cast also gives null when the facade made no set, so one test covers both
    // cases.
    auto* copy = dynamic_cast<CBillboardSet*>(graphics->BillboardSetAdd(name));
    if (copy == nullptr)
        return nullptr;
    Prismane::CopyCloneValues(*this, *copy);
    Ogre::BillboardSet& ogre = *GetOgreObject();
    // Walks in index order and adds at the end, so as long as each billboard is made, number i of
    // the copy stands for number i of this set.
    for (int i = 0; i < ogre.getNumBillboards(); ++i)
    {
        const Ogre::Billboard& billboard = *ogre.getBillboard(static_cast<unsigned int>(i));
        const TorvaneMath::CVector3 position = Prismane::FromOgre(billboard.getPosition());
        const CColourValue colour = Prismane::FromOgre(billboard.getColour());
        // A billboard without an API object gets none in the copy either.
        CBillboard* original = KeptWrapperOf(&billboard);
        // KeptWrapperOf only looks; GetBillboard in its place would make an API object for each
        // billboard of the source.
        if (original == nullptr)
        {
            copy->CreateBillboard(position, colour);
            continue;
        }
        // Null comes back when the copy's pool is full and may not grow; that billboard is passed
        // over and the loop goes on.
        if (IBillboard* made = copy->AddBillboard(position, colour))
            Prismane::CopyCloneValues(*original, *made);
    }
    return copy;
}

void CBillboardSet::MakeRoomForOne(const char* operation)
{
    Ogre::BillboardSet& ogre = *GetOgreObject();
    const unsigned int count = static_cast<unsigned int>(ogre.getNumBillboards());
    // The same bound serves the number of billboards and the size of the pool. Below it, a full
    // pool of 20 grows to 40 and an empty one to 1, while a doubling that would pass the bound
    // stops at it. A full pool that may not grow is left alone, and Ogre then makes no billboard.
    const unsigned int most = static_cast<unsigned int>(Prismane::Limits::kMaxBillboardPoolSize);
    if (count >= most)
        RefuseFullSet(operation);
    // A full pool that may grow grows here: Ogre would double it past the
    // bound (and an empty one not at all).
    if (count == ogre.getPoolSize() && ogre.getAutoextend())
        ogre.setPoolSize(std::min(std::max(count * 2, 1u), most));
}

void CBillboardSet::CreateBillboard(TorvaneMath::CVector3 position, CColourValue colour)
{
    const auto function = [] { return SetFunction("CreateBillboard"); };
    // Position, colour and room are settled before Ogre is asked for a billboard, so a refusal
    // leaves the number of billboards as it was.
    const Ogre::Vector3 at = Prismane::FiniteVector(position, function);
    CheckFiniteColour(colour, function);
    MakeRoomForOne("CreateBillboard");
    // Null when the pool is full and may not grow. No API object is made on this path, which is
    // what sets it apart from AddBillboard; one already kept for this address is only moved to the
    // last index.
    Ogre::Billboard* made = GetOgreObject()->createBillboard(at, Prismane::ToOgre(colour));
    // A pooled billboard that had an API object keeps it, at its new place.
    if (CBillboard* kept = made != nullptr ? KeptWrapperOf(made) : nullptr)
        kept->Reuse(GetOgreObject()->getNumBillboards() - 1);
}

// Filling a set calls AddBillboard by thousands every few frames: its steps
// are inline, below, and each check is a compare, with the refusal out of
// line.

inline Ogre::Real CBillboardSet::BillboardReach() const
{
    // As Ogre's recount has it: each billboard reaches the larger side of the
    // default size out from its position.
    return std::max(GetOgreObject()->getDefaultWidth(), GetOgreObject()->getDefaultHeight());
}

void CBillboardSet::UpdateBounds()
{
    // Recount and remembered reach belong together: a recount that skipped the next line would
    // leave TakeIntoBounds comparing with an old size, and it would recount again for no gain or
    // miss a change.
    GetOgreObject()->_updateBounds();
    boundsReach = BillboardReach();
}

inline void CBillboardSet::TakeIntoBounds()
{
    // Must run after createBillboard, as a count of 1 means that the billboard just made is the
    // first. If the bounds were counted with a reach of 10 and the default width is now 20, the
    // next add recounts once; the adds after it find 20 equal to 20 and skip the walk.
    Ogre::BillboardSet& ogre = *GetOgreObject();
    // Ogre's createBillboard already grows the bounds by the new billboard;
    // its recount walks every billboard, which would make filling a set take
    // time growing with the square of its size. The bounds are recounted
    // only where that growth starts from bounds not counted for the
    // billboards there are: at the first billboard (an emptied set keeps its
    // old bounds), after a change of the default size, and for billboards in
    // world space (where the bounds depend on the node).
    if (ogre.getNumBillboards() == 1 || BillboardReach() != boundsReach || ogre.getBillboardsInWorldSpace())
        UpdateBounds();
}

inline CBillboard& CBillboardSet::WrapperOf(Ogre::Billboard* billboard, int index)
{
    // `this` and `index` are what a newly made object is given. One that is found already has
    // them, and AddChecked follows up with Reuse to set its new place.
    return billboards.FindOrMake(billboard, this, index);
}

// Expects a position and colour already found finite; AddBillboard checks them first. Returns
// null, without an error, when a full pool may not grow.
inline CBillboard* CBillboardSet::AddChecked(const Ogre::Vector3& position, const CColourValue& colour)
{
    Ogre::BillboardSet& ogre = *GetOgreObject();
    // Only a set at the bound or a full pool has anything to do there.
    const unsigned int count = static_cast<unsigned int>(ogre.getNumBillboards());
    // With 5 billboards in a pool of 20 both compares fail and no call is made. MakeRoomForOne
    // repeats the test itself, since CreateBillboard calls it without one.
    if (count >= ogre.getPoolSize() || count >= static_cast<unsigned int>(Prismane::Limits::kMaxBillboardPoolSize))
        MakeRoomForOne("AddBillboard");
    // An error thrown by Ogre in any step of the lambda, the recount included, comes out as
    // E_INVALID_OPERATION naming AddBillboard.
    return Prismane::TranslateOgreErrorsNaming(
        Core::E_INVALID_OPERATION, [] { return SetFunction("AddBillboard"); }, [&]() -> CBillboard* {
            Ogre::Billboard* made = ogre.createBillboard(position, Prismane::ToOgre(colour));
            // A full pool that may not grow makes none.
            if (made == nullptr)
                return nullptr;
            // Taken after the creation, so the count includes the new billboard: the first one
            // gets index 0.
            const int index = ogre.getNumBillboards() - 1;
            // Room for the whole pool at once: a set is mostly filled in one go.
            billboards.Reserve(ogre.getPoolSize());
            CBillboard& kept = WrapperOf(made, index);
            // A pooled billboard taken again keeps its API object, at its new place.
            kept.Reuse(index);
            // Comes after the null test above, since without a new billboard there is nothing to
            // add to the bounds.
            TakeIntoBounds();
            // The object stays in the set's keeping: RemoveBillboard and Clear release it, and a
            // caller's pointer ends with that.
            return &kept;
        });
}

IBillboard* CBillboardSet::AddBillboard(float x, float y, float z, const CColourValue& colour)
{
    // A refused position or colour is refused (and logged) by the shared check.
    const auto function = [] { return SetFunction("AddBillboard"); };
    // Three plain tests on the usual path; FiniteVector is called only for its refusal, and its
    // result is not used.
    if (__builtin_expect(!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z), 0))
        Prismane::FiniteVector(x, y, z, function);
    // Position goes first, so when both are bad the refusal is about the position.
    CheckFiniteColour(colour, function);
    return AddChecked(Ogre::Vector3(x, y, z), colour);
}

IBillboard* CBillboardSet::AddBillboard(const TorvaneMath::CVector3& position, const CColourValue& colour)
{
    // The class name in front fixes the call at compile time, which saves a virtual call for each
    // billboard; an override in a derived class would not be reached from here.
    return CBillboardSet::AddBillboard(position.x, position.y, position.z, colour);
}

// Index check shared by GetBillboard and the removal by index. With 3 active billboards 2 is the
// last index accepted, an empty set refuses each one, and a -1 turned unsigned is refused as a
// huge number.
Ogre::Billboard* CBillboardSet::ActiveAt(unsigned int index, const char* operation) const
{
    // Ogre reads past its active billboards for a larger index.
    if (index >= static_cast<unsigned int>(GetOgreObject()->getNumBillboards()))
        Core::ThrowApiError(Core::E_ITEM_NOT_FOUND, "Billboard index out of range", SetFunction(operation),
                            Core::kGraphicsApiSource, __LINE__);
    return GetOgreObject()->getBillboard(index);
}

// Looks without making: null means that this billboard has no API object. Clone and
// CreateBillboard depend on that, while GetBillboard makes the missing one.
CBillboard* CBillboardSet::KeptWrapperOf(const Ogre::Billboard* billboard)
{
    return billboards.Find(billboard);
}

IBillboard* CBillboardSet::GetBillboard(unsigned int index)
{
    // ActiveAt throws for a bad index before WrapperOf runs, so no API object is made for a
    // billboard that is not active. While the object is kept, asking again gives the same one.
    return &WrapperOf(ActiveAt(index, "GetBillboard"), static_cast<int>(index));
}

void CBillboardSet::RemoveBillboard(IBillboard* billboard)
{
    // Gives null for a null argument or an object of another class, and both then reach the error
    // at the end.
    auto* wrapper = dynamic_cast<CBillboard*>(billboard);
    Ogre::BillboardSet& ogre = *GetOgreObject();
    // Ogre takes any pointer and then drops another billboard: only one of
    // this set's active billboards is taken.
    if (wrapper != nullptr && wrapper->GetParentSet() == this)
        for (int i = 0; i < ogre.getNumBillboards(); ++i)
            if (ogre.getBillboard(static_cast<unsigned int>(i)) == wrapper->GetOgreObject())
            {
                // The billboard's API object goes with it (`wrapper` included):
                // Ogre pools the billboard, and a script's value for it must
                // not come to stand for the next billboard made from the pool.
                ReleaseBillboardWrapper(wrapper->GetOgreObject());
                // `i` still names the right billboard, because releasing the API object does not
                // touch Ogre's list. `wrapper` itself may no longer be used at this point.
                ogre.removeBillboard(static_cast<unsigned int>(i));
                // The recount lets the bounds shrink when an outer billboard goes. It walks all
                // that remain, so emptying a large set is much cheaper through Clear than one by
                // one.
                UpdateBounds();
                // The list has just changed under the loop, so the walk must end here; going on
                // would also reach the error below.
                return;
            }
    Core::ThrowApiError(Core::E_INVALID_POINTER, "Not an active billboard of this set", SetFunction("RemoveBillboard"),
                        Core::kGraphicsApiSource, __LINE__);
}

void CBillboardSet::RemoveBillboard(unsigned int index)
{
    // A bad index throws before anything is released. The API object has to go first, while the
    // index still leads to its billboard; after the removal the same index stands for another one
    // or for none.
    ReleaseBillboardWrapper(ActiveAt(index, "RemoveBillboard"));
    GetOgreObject()->removeBillboard(index);
    UpdateBounds();
}

void CBillboardSet::Clear()
{
    // Released before Ogre takes its billboards back into the pool. An object left behind would be
    // found again by address and come to stand for an unrelated billboard of the next filling.
    ReleaseBillboardWrappers();
    GetOgreObject()->clear();
}

void CBillboardSet::ReleaseBillboardWrappers()
{
    // The slots and the table keep their room for the set's next filling.
    billboards.ReleaseAll();
}

void CBillboardSet::SetDefaultDimensions(float width, float height)
{
    const auto function = [] { return SetFunction("SetDefaultDimensions"); };
    // Both sides are checked before Ogre is called, so a refused height leaves the old width in
    // place too. Zero is accepted.
    GetOgreObject()->setDefaultDimensions(
        Core::ValueGuard::CheckFinite(width, function, Core::ValueGuard::NotNegative()),
        Core::ValueGuard::CheckFinite(height, function, Core::ValueGuard::NotNegative()));
}

// The Material row writes through here as well, so an unknown name in its text is refused in the
// same way, with this method's name.
void CBillboardSet::SetMaterialName(std::string name)
{
    // Ogre throws for a material nobody declared.
    Prismane::TranslateOgreErrorsNaming(Core::E_ITEM_NOT_FOUND, [] { return SetFunction("SetMaterialName"); },
                                        [&] { GetOgreObject()->setMaterialName(name); });
}

void CBillboardSet::SetCommonDirection(TorvaneMath::CVector3 direction)
{
    // Sets all three components in one step; the Common_direction rows reach the same Ogre setter
    // but change one component at a time.
    GetOgreObject()->setCommonDirection(
        Prismane::FiniteVector(direction, [] { return SetFunction("SetCommonDirection"); }));
}

TorvaneMath::CVector3 CBillboardSet::GetCommonDirection() { return Prismane::FromOgre(GetOgreObject()->getCommonDirection()); }

void CBillboardSet::SetCommonUp(TorvaneMath::CVector3 up)
{
    GetOgreObject()->setCommonUpVector(Prismane::FiniteVector(up, [] { return SetFunction("SetCommonUp"); }));
}

TorvaneMath::CVector3 CBillboardSet::GetCommonUp() { return Prismane::FromOgre(GetOgreObject()->getCommonUpVector()); }

BILLBOARD_TYPES CBillboardSet::GetBillboardType()
{
    const int type = GetOgreObject()->getBillboardType();
    // Reads a type outside the API's range as the same fallback that SetBillboardType writes. The
    // cast passes the number through unchanged, so the API's enumerators must keep Ogre's values.
    return type >= GBT_POINT && type <= GBT_PERPENDICULAR_SELF ? static_cast<BILLBOARD_TYPES>(type) : GBT_ORIENTED_COMMON;
}

void CBillboardSet::SetBillboardType(BILLBOARD_TYPES type)
{
    // An unknown type is replaced, not refused. The range test needs GBT_POINT and
    // GBT_PERPENDICULAR_SELF to stay the first and last of the types.
    const int value = type >= GBT_POINT && type <= GBT_PERPENDICULAR_SELF ? type : GBT_ORIENTED_COMMON;
    GetOgreObject()->setBillboardType(static_cast<Ogre::BillboardType>(value));
}

void CBillboardSet::SetPoolSize(unsigned int size)
{
    // A size past the bound is refused here, where the type and origin setters would fall back to
    // a default.
    GetOgreObject()->setPoolSize(Core::ValueGuard::CheckCount(size, Prismane::Limits::kMaxBillboardPoolSize,
                                                              [] { return SetFunction("SetPoolSize"); }));
}

void CBillboardSet::SetBillboardOrigin(BILLBOARD_ORIGIN origin)
{
    // Works like SetBillboardType, with the centre as the fallback: the first and last enumerators
    // bound the test, and the number goes to Ogre as it is.
    const int value = origin >= GBO_TOP_LEFT && origin <= GBO_BOTTOM_RIGHT ? origin : GBO_CENTER;
    GetOgreObject()->setBillboardOrigin(static_cast<Ogre::BillboardOrigin>(value));
}

BILLBOARD_ORIGIN CBillboardSet::GetBillboardOrigin()
{
    const int origin = GetOgreObject()->getBillboardOrigin();
    return origin >= GBO_TOP_LEFT && origin <= GBO_BOTTOM_RIGHT ? static_cast<BILLBOARD_ORIGIN>(origin) : GBO_CENTER;
}

void CBillboardSet::SetBillboardRotationType(BILLBOARD_ROTATION_TYPE rotationType)
{
    // Matched by name and not by number, so the two enums need not share values. Whatever is not
    // GBR_VERTEX turns the texture coordinates.
    GetOgreObject()->setBillboardRotationType(rotationType == GBR_VERTEX ? Ogre::BBR_VERTEX : Ogre::BBR_TEXCOORD);
}

BILLBOARD_ROTATION_TYPE CBillboardSet::GetBillboardRotationType()
{
    return GetOgreObject()->getBillboardRotationType() == Ogre::BBR_VERTEX ? GBR_VERTEX : GBR_TEXCOORD;
}

IMaterial* CBillboardSet::GetMaterial()
{
    IGraphicsInterface* graphics = GetFacade();
    const Ogre::MaterialPtr& material = GetOgreObject()->getMaterial();
    // Null without a facade or when the set has no material. The API object is looked up by name
    // through the facade, so it is the facade's object and not one made by this set.
    return graphics != nullptr && material ? graphics->MaterialGet(material->getName()) : nullptr;
}

void CBillboardSet::SetTextureCoords(float* coords, short count)
{
    const auto function = [] { return SetFunction("SetTextureCoords"); };
    if (coords == nullptr)
        Core::ThrowApiError(Core::E_INVALID_POINTER, "No texture rectangles", SetFunction("SetTextureCoords"),
                            Core::kGraphicsApiSource, __LINE__);
    // `count` is the number of rectangles, not of floats: 2 means that `coords` must hold 8
    // numbers. The limit is the largest short, so a negative count is all that can fail; it must
    // not reach the cast to size_t below.
    Core::ValueGuard::CheckCount(count, std::numeric_limits<short>::max(), function);
    std::vector<Ogre::FloatRect> rects;
    rects.reserve(static_cast<std::size_t>(count));
    for (short i = 0; i < count; ++i)
    {
        // Each rectangle takes four floats in the order left, top, right, bottom; rectangle 1
        // starts at coords[4] and ends with coords[7].
        const float* rect = coords + 4 * i;
        rects.emplace_back(Core::ValueGuard::CheckFinite(rect[0], function),
                           Core::ValueGuard::CheckFinite(rect[1], function),
                           Core::ValueGuard::CheckFinite(rect[2], function),
                           Core::ValueGuard::CheckFinite(rect[3], function));
    }
    // Reached only when all the numbers were finite, so a NaN in the last rectangle leaves the
    // set's earlier coordinates in use.
    GetOgreObject()->setTextureCoords(rects);
}

void CBillboardSet::SetTextureStacksAndSlices(short stacks, short slices)
{
    const auto function = [] { return SetFunction("SetTextureStacksAndSlices"); };
    // Both counts are checked before either is used, and a 0 passes to become 1 in the helper. C++
    // does not fix the order of the two checks, so with two bad counts either may be the one
    // refused.
    SetStacksAndSlices(*GetOgreObject(), Core::ValueGuard::CheckCount(stacks, kMaxStacksOrSlices, function),
                       Core::ValueGuard::CheckCount(slices, kMaxStacksOrSlices, function));
}

void CBillboardSet::SetPolygonModeOverrideable(bool overrideable)
{
    GetOgreObject()->setPolygonModeOverrideable(overrideable);
}

void CBillboardSet::SetRenderQueueGroup(unsigned short group)
{
    // The check keeps the cast honest: the parameter is 16 bits wide and Ogre's group id 8, so 256
    // would otherwise end up as group 0.
    GetOgreObject()->setRenderQueueGroup(static_cast<Ogre::uint8>(
        Core::ValueGuard::CheckCount(group, kMaxRenderQueueGroup, [] { return SetFunction("SetRenderQueueGroup"); })));
}

TorvaneMath::CVector3 CBillboardSet::GetAbsolutePosition()
{
    // Taken as a plain Node, so a tag point on a bone serves as well as a scene node. The position
    // is the parent's in the world, and a set attached to nothing reports the origin.
    const Ogre::Node* node = GetOgreObject()->getParentNode();
    return node != nullptr ? Prismane::FromOgre(node->_getDerivedPosition()) : TorvaneMath::CVector3(0, 0, 0);
}

TorvaneMath::CQuaternion CBillboardSet::GetAbsoluteOrientation()
{
    const Ogre::Node* node = GetOgreObject()->getParentNode();
    // An unattached set reports the identity, meaning no rotation, to match the origin given by
    // GetAbsolutePosition.
    return Prismane::FromOgre(node != nullptr ? node->_getDerivedOrientation() : Ogre::Quaternion::IDENTITY);
}

}
