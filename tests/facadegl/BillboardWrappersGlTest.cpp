// Billboard sets and their billboards through their API objects on a real GL
// application: every row read back as written, billboards added, fetched and
// removed with one API object each, clones, and the API objects released
// with their set.

#include "tests/support/FacadeScene.h"
#include "tests/support/ThrownException.h"

#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/Billboard.h"
#include "graphics/objects/BillboardSet.h"

#include <Core/ValueGuard.h>
#include <TorvaneApi/BillboardSetLimits.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{

using TestSupport::Thrown;
using TorvaneApi::CBillboardSet;
using TorvaneApi::CColourValue;
using TorvaneApi::IBillboard;
using TorvaneApi::IBillboardSet;
using TorvaneMath::CVector3;

/// One row written, then read back.
struct SRowCase
{
    // Null means the row sits directly on the object; otherwise this is the name given to
    // GetCollection, and the row is looked up there only.
    const char* collection;
    const char* row;
    const char* written;
    // Expected text after the write. It differs from the written text where the object reformats a
    // number, falls back to a default value or leaves the row as it was.
    const char* read;
};

/// Writes each case's text into `object` and reads it back.
void ExpectRowsReadBack(Core::CBase& object, const std::vector<SRowCase>& cases)
{
    // The cases run in order on one object, so each one starts from what the earlier ones left.
    // Several tables rely on that: a valid text goes first, then a bad one whose fallback must
    // differ from it.
    for (const SRowCase& row : cases)
    {
        // A std::string must not be built from a null pointer, so a row without a collection is
        // traced with an empty prefix.
        SCOPED_TRACE(std::string(row.collection ? row.collection : "") + " " + row.row + " = " + row.written);
        Core::CPropertiesCollection* collection = row.collection ? object.GetCollection(row.collection) : nullptr;
        // A misspelt collection name would give null here, and null stands for the object's own
        // rows, so the case would test the wrong row. The assertion leaves this helper only; the
        // calling test goes on.
        ASSERT_TRUE(row.collection == nullptr || collection != nullptr);
        object.SetPropertyValue(row.row, row.written, collection);
        EXPECT_EQ(row.read, object.GetPropertyValue(row.row, collection));
    }
}

/// An unknown row is refused with code 5 by name and by index, naming the class.
void ExpectUnknownRowsRefused(Core::CBase& object, const std::string& className)
{
    // Row indexes start at zero, so the count itself is the first index past the end: with 30 rows
    // the last valid index is 29 and 30 must be refused.
    const int count = object.GetNumProperties();
    // Each call is paired with the method name that the exception must report. The lambdas capture
    // by reference, which holds because they run before this function returns.
    const std::pair<std::function<void()>, const char*> calls[] = {
        {[&] { object.SetPropertyValue("No_such_row", "1"); }, "::SetPropertyValue"},
        {[&] { object.SetPropertyValue(count, "1"); }, "::SetPropertyValue"},
        {[&] { object.GetPropertyValue("No_such_row"); }, "::GetPropertyValue"},
        {[&] { object.GetPropertyValue(count); }, "::GetPropertyValue"},
    };
    for (const auto& call : calls)
    {
        const Core::CCoreException refused = Thrown(call.first);
        EXPECT_EQ(Core::E_ITEM_NOT_FOUND, refused.GetErrorCode());
        EXPECT_EQ("Property not found", refused.GetDescription());
        // The source is the class name joined to the method, for example
        // "TorvaneApi::CBillboardSet" and "::SetPropertyValue".
        EXPECT_EQ(className + call.second, refused.GetSourceFunction());
    }
    // A refused write must not have added a row under the unknown name.
    EXPECT_EQ(count, object.GetNumProperties());
}

// Supplies the sets that the tests work on. The facade, the log and the rendering helpers come
// from the base fixture, and googletest builds a new fixture object for each test.
class BillboardWrappersGlTest : public TestSupport::FacadeSceneTest
{
protected:
    /// A new set of the facade, as its API object class.
    CBillboardSet* NewSet(const std::string& name)
    {
        // The cast is unchecked and relies on the facade making its sets as CBillboardSet. The
        // tests need the class itself for GetOgreObject and GetBillboardWrapperCount.
        return static_cast<CBillboardSet*>(facade->BillboardSetAdd(name));
    }
};

// Writes the rows through the property texts first, then looks at the Ogre set, because a row can
// read back correctly without having reached Ogre, and some rows must not reach it at all.
TEST_F(BillboardWrappersGlTest, SetRowsReadBackWhatTheyWrite)
{
    CBillboardSet* set = NewSet("rows");
    // A reference, not a copy, so the checks after the table see what the writes did to the live
    // set.
    const Ogre::BillboardSet& ogre = *set->GetOgreObject();
    // Numbers read back ten characters wide with five decimals, so 12.5 gives two spaces and then
    // 12.50000. Enumeration texts are case-sensitive: "perpendicular self" is unknown and falls
    // back to "Oriented common", although "Perpendicular self" had just been accepted. Rows such
    // as Name, Attached and Normalised_normals take the write without an error and keep their old
    // text.
    ExpectRowsReadBack(*set, {
                                 {nullptr, "Type", "Perpendicular self", "Perpendicular self"},
                                 {nullptr, "Type", "perpendicular self", "Oriented common"},
                                 {nullptr, "Material", "BaseWhiteNoLighting", "BaseWhiteNoLighting"},
                                 {nullptr, "Render_queue_group", "Render_queue_overlay", "Render_queue_overlay"},
                                 {nullptr, "Render_queue_group", "no queue", "Render_queue_main"},
                                 {nullptr, "Override_polygon_mode", "False", "False"},
                                 {nullptr, "Rendering_distance", "12.5", "  12.50000"},
                                 {nullptr, "Autoextend", "False", "False"},
                                 {nullptr, "Autoextend", "true", "False"},
                                 {nullptr, "Sorting", "True", "True"},
                                 {nullptr, "Pool_size", "64", "64"},
                                 {nullptr, "Default_width", "3", "   3.00000"},
                                 {nullptr, "Default_height", "4.5", "   4.50000"},
                                 {nullptr, "Cull_individually", "True", "True"},
                                 {nullptr, "Accurate_facing", "True", "True"},
                                 {"Common_direction", "X", "0.5", "   0.50000"},
                                 {"Common_up", "Y", "2", "   2.00000"},
                                 {"Common_up", "X", "-1", "  -1.00000"},
                                 {nullptr, "Billboard_origin", "Bottom right", "Bottom right"},
                                 {nullptr, "Billboard_origin", "nowhere", "Center"},
                                 {nullptr, "Billboard_rotation", "Vertex", "Vertex"},
                                 {nullptr, "Billboard_rotation", "vertex", "Texture"},
                                 {nullptr, "Visible", "False", ""},
                                 {nullptr, "Billboard_in_world_space", "True", "False"},
                                 {nullptr, "Texture_stacks_and_slices", "4", "0"},
                                 {nullptr, "Name", "renamed", "rows"},
                                 {nullptr, "Attached", "True", "False"},
                                 {nullptr, "Normalised_normals", "True", "False"},
                                 {nullptr, "Template", "True", "True"},
                                 {nullptr, "Parent_template", "sign", "sign"},
                                 {nullptr, "Component", "True", "True"},
                             });
    // The rows reached the Ogre set, and only the component written.
    EXPECT_EQ(Ogre::RENDER_QUEUE_MAIN, ogre.getRenderQueueGroup());
    // Ogre starts with the up vector (0, 1, 0). Writing Y as 2 and then X as -1 gives (-1, 2, 0),
    // so each write has to read the whole vector, change one component and store it again.
    EXPECT_EQ(Ogre::Vector3(-1, 2, 0), ogre.getCommonUpVector());
    // Ogre's default direction is (0, 0, 1). Only X was written, so Z must still be 1.
    EXPECT_EQ(Ogre::Vector3(0.5f, 0, 1), ogre.getCommonDirection());
    // The text "4" for Texture_stacks_and_slices makes a grid of 4 by 4, which is 16 rectangles,
    // although the row itself reads back "0".
    EXPECT_EQ(16u, ogre.getTextureCoords().size());
    // Width and height are compared as a pair to show that writing the height did not reset the
    // width written before it.
    EXPECT_EQ(Ogre::Vector2(3, 4.5f), Ogre::Vector2(ogre.getDefaultWidth(), ogre.getDefaultHeight()));
    // Writing "False" to the Visible row must leave the set shown.
    EXPECT_TRUE(ogre.isVisible());
    // The unknown text "nowhere" came after "Bottom right", so the center here is the fallback and
    // not a value left from the start.
    EXPECT_EQ(Ogre::BBO_CENTER, ogre.getBillboardOrigin());
    ExpectUnknownRowsRefused(*set, "TorvaneApi::CBillboardSet");
    // Inside a collection only its own rows are found.
    EXPECT_EQ(Core::E_ITEM_NOT_FOUND,
              Thrown([&] { set->SetPropertyValue("Type", "Point", set->GetCollection("Common_up")); }).GetErrorCode());
    // "Type" is a row of the set, yet it is refused inside Common_up: a lookup with a collection
    // does not fall back to the object's own rows. "W" is missing because the direction has only
    // three components.
    EXPECT_EQ(Core::E_ITEM_NOT_FOUND,
              Thrown([&] { set->GetPropertyValue("W", set->GetCollection("Common_direction")); }).GetErrorCode());
}

// Covers the typed operations. Enumeration values without a name fall back quietly, while bad
// numbers throw and must leave both sets as they were.
TEST_F(BillboardWrappersGlTest, SetOperationsMapTheirEnumerationsAndRefuseBadNumbers)
{
    CBillboardSet* set = NewSet("operations");
    set->SetBillboardType(TorvaneApi::GBT_POINT);
    EXPECT_EQ(TorvaneApi::GBT_POINT, set->GetBillboardType());
    // The type is Point at this moment, so reading Oriented common afterwards proves a fallback
    // and not an ignored call.
    set->SetBillboardType(static_cast<TorvaneApi::BILLBOARD_TYPES>(7));
    EXPECT_EQ(TorvaneApi::GBT_ORIENTED_COMMON, set->GetBillboardType());
    set->SetBillboardOrigin(static_cast<TorvaneApi::BILLBOARD_ORIGIN>(12));
    EXPECT_EQ(TorvaneApi::GBO_CENTER, set->GetBillboardOrigin());
    set->SetBillboardRotationType(static_cast<TorvaneApi::BILLBOARD_ROTATION_TYPE>(5));
    EXPECT_EQ(TorvaneApi::GBR_TEXCOORD, set->GetBillboardRotationType());
    set->SetName("another");
    // The name given when the set was added stays; SetName does not change it and does not throw.
    EXPECT_EQ("operations", set->GetName());

    // Two rectangles of four floats each, in the order left, top, right, bottom. The array stays
    // writable because a later case puts a NaN into it.
    float rects[] = {0, 0, 0.5f, 0.5f, 0.5f, 0, 1, 0.5f};
    set->SetTextureCoords(rects, 2);
    // The second argument counts rectangles, not floats. Rectangle 1 therefore comes from floats 4
    // to 7, which are 0.5, 0, 1 and 0.5.
    EXPECT_EQ(Ogre::FloatRect(0.5f, 0, 1, 0.5f), set->GetOgreObject()->getTextureCoords()[1]);
    // A smaller pool is ignored: the billboards the API objects borrow stay.
    set->SetPoolSize(5);
    // The set still has its starting pool of 20, and the request for 5 neither shrinks it nor
    // throws.
    EXPECT_EQ(20u, set->GetPoolSize());

    // A set filled to the bound through its growing pool: the pool grew to
    // the bound and no further.
    const int most = static_cast<int>(TorvaneApi::Limits::kMaxBillboardsPerSet);
    // A second set is filled so that the refusals at the bound can be tested while the first one
    // stays empty for the other cases.
    CBillboardSet* full = NewSet("full");
    for (int i = 0; i < most; ++i)
        full->AddBillboard(0, 0, static_cast<float>(i), CColourValue());
    // Ogre grows a full pool by doubling it, so 20 becomes 40, then 80, then 160. Those steps need
    // not land on the bound, so the last growth has to be cut to it.
    EXPECT_EQ(static_cast<unsigned int>(most), full->GetPoolSize());

    const float nan = std::nanf("");
    // The text is the last part of the source that the exception names. For an operation it is the
    // method; for a property write it is the row, so a bad pool text reports
    // "TorvaneApi::CBillboardSet::Pool_size" and not SetPropertyValue. Ogre keeps the stacks, the
    // slices and the render queue in eight bits, so 256 would wrap to 0 if it were passed on.
    const std::pair<const char*, std::function<void()>> refused[] = {
        {"SetDefaultDimensions", [&] { set->SetDefaultDimensions(-1, 1); }},
        {"SetPoolSize", [&] { set->SetPoolSize(most + 1); }},
        {"AddBillboard", [&] { full->AddBillboard(0, 0, 0, CColourValue()); }},
        {"CreateBillboard", [&] { full->CreateBillboard(CVector3(0, 0, 0), CColourValue()); }},
        {"SetTextureStacksAndSlices", [&] { set->SetTextureStacksAndSlices(256, 1); }},
        {"SetTextureStacksAndSlices", [&] { set->SetTextureStacksAndSlices(1, -1); }},
        {"SetTextureCoords", [&] { set->SetTextureCoords(rects, -1); }},
        {"SetTextureCoords", [&] { rects[2] = nan; set->SetTextureCoords(rects, 2); }},
        {"SetRenderQueueGroup", [&] { set->SetRenderQueueGroup(256); }},
        {"SetCommonUp", [&] { set->SetCommonUp(CVector3(nan, 0, 0)); }},
        {"AddBillboard", [&] { set->AddBillboard(0, INFINITY, 0, CColourValue()); }},
        {"CreateBillboard", [&] { set->CreateBillboard(CVector3(nan, 0, 0), CColourValue()); }},
        {"AddBillboard", [&] { set->AddBillboard(0, 0, 0, CColourValue(1, nan, 1)); }},
        {"AddBillboard", [&] { set->AddBillboard(CVector3(0, 0, 0), CColourValue(1, 1, 1, -INFINITY)); }},
        {"CreateBillboard", [&] { set->CreateBillboard(CVector3(0, 0, 0), CColourValue(INFINITY, 0, 0)); }},
        {"Pool_size", [&] { set->SetPropertyValue("Pool_size", std::to_string(most + 1)); }},
        {"Pool_size", [&] { set->SetPropertyValue("Pool_size", "-1"); }},
        {"Pool_size", [&] { set->SetPropertyValue("Pool_size", "no number"); }},
        {"Pool_size", [&] { set->SetPropertyValue("Pool_size", "64.5"); }},
        {"Default_width", [&] { set->SetPropertyValue("Default_width", "nan"); }},
        {"Texture_stacks_and_slices", [&] { set->SetPropertyValue("Texture_stacks_and_slices", "300"); }},
    };
    // Order matters in this table: the case that writes a NaN into rects leaves it there. A later
    // case using the same array would be refused for the NaN and not for its own bad argument.
    for (const auto& call : refused)
    {
        SCOPED_TRACE(call.first);
        const Core::CCoreException thrown = Thrown(call.second);
        EXPECT_EQ(Core::E_INVALID_OPERATION, thrown.GetErrorCode());
        EXPECT_EQ(std::string("TorvaneApi::CBillboardSet::") + call.first, thrown.GetSourceFunction());
    }
    // A null array with a count of 1 is reported as a bad pointer, a different code from the bad
    // numbers above.
    EXPECT_EQ(Core::E_INVALID_POINTER, Thrown([&] { set->SetTextureCoords(nullptr, 1); }).GetErrorCode());
    // The refused calls must have stopped before touching Ogre: no billboard was added, the pool
    // is still 20 and the two rectangles from the valid call remain.
    EXPECT_EQ(0, set->GetBillboardsNumber());
    EXPECT_EQ(20u, set->GetPoolSize());
    EXPECT_EQ(2u, set->GetOgreObject()->getTextureCoords().size());
    // Neither AddBillboard nor CreateBillboard may pass the bound, so the full set still holds
    // exactly that many.
    EXPECT_EQ(most, full->GetBillboardsNumber());
    EXPECT_EQ(static_cast<unsigned int>(most), full->GetPoolSize());
}

TEST_F(BillboardWrappersGlTest, BillboardRowsReadBackWhatTheyWrite)
{
    CBillboardSet* set = NewSet("billboardRows");
    // Sixteen floats make four rectangles, so the valid texture coordinate indexes are 0 to 3. The
    // table uses 3 as the last good one, and 4 and -1 as bad ones that fall back to 0.
    float rects[16] = {};
    set->SetTextureCoords(rects, 4);
    IBillboard* billboard = set->AddBillboard(CVector3(1, 2, 3), CColourValue(0, 1, 0));
    // Gives the billboard its own size, so that the Width row changes one side of a known pair.
    billboard->SetDimensions(1, 1);
    const Ogre::Billboard& ogre = *static_cast<TorvaneApi::CBillboard*>(billboard)->GetOgreObject();
    // A copy taken before the writes. With only its top changed, it becomes the rectangle expected
    // at the end, which shows that the Top row left the other three sides alone.
    Ogre::FloatRect rect = ogre.getTexcoordRect();
    rect.top = 0.5f;
    // Rotation passes through radians and is read back as whole degrees with the fraction cut off,
    // so 31 returns as 30 and -31 as -30. The Top row must come before Using_tex_coord_rect: in
    // Ogre, setting an index turns the own rectangle off and setting a rectangle turns it on,
    // hence "True" although "False" was written.
    ExpectRowsReadBack(*billboard, {
                                       {nullptr, "Rotation", "31", "30"},
                                       {nullptr, "Rotation", "-31", "-30"},
                                       {nullptr, "Rotation", "turn", "0"},
                                       {nullptr, "Colour", "255", "255"},
                                       {"Position", "X", "-4.5", "-4.500000"},
                                       {"Size", "Width", "2", "2.000000"},
                                       {"Size", "Own_size", "False", "True"},
                                       {"Tex_coord_rect", "Texture_coordinate_index", "3", "3"},
                                       {"Tex_coord_rect", "Texture_coordinate_index", "4", "0"},
                                       {"Tex_coord_rect", "Texture_coordinate_index", "-1", "0"},
                                       {"Tex_coord_rect", "Top", "0.5", "0.500000"},
                                       {"Tex_coord_rect", "Using_tex_coord_rect", "False", "True"},
                                       {nullptr, "Name", "sprite", ""},
                                       {nullptr, "Prefab_state", "True", "True"},
                                   });
    // The billboard was added at (1, 2, 3) and only X was written, so Y and Z keep their values.
    EXPECT_EQ(Ogre::Vector3(-4.5f, 2, 3), ogre.getPosition());
    // Width went from 1 to 2 through its row, and the height of 1 is untouched.
    EXPECT_EQ(Ogre::Vector2(2, 1), Ogre::Vector2(ogre.getOwnWidth(), ogre.getOwnHeight()));
    EXPECT_EQ(rect, ogre.getTexcoordRect());
    ExpectUnknownRowsRefused(*billboard, "TorvaneApi::CBillboard");

    // Pure red with alpha 1; an alpha set through SetColour is left out.
    billboard->SetPropertyValue("Colour", "255");
    // The number packs red in the lowest byte, then green, then blue. 255 fills only the lowest
    // byte, so it means full red.
    EXPECT_EQ(Ogre::ColourValue(1, 0, 0, 1), ogre.getColour());
    // A text that is no colour is refused and changes nothing.
    EXPECT_THROW(billboard->SetPropertyValue("Colour", "red"), Core::ValueGuard::CValueRefusal);
    EXPECT_EQ(Ogre::ColourValue(1, 0, 0, 1), ogre.getColour());
    billboard->SetColour(CColourValue(0, 0, 1, 0.5f));
    // Full blue is 255 * 65536 = 16711680. The alpha of 0.5 has no place in the number, so the
    // text is the same as for an opaque blue.
    EXPECT_EQ("16711680", billboard->GetPropertyValue("Colour"));
    billboard->SetRotation(TorvaneMath::CRadian(-0.5f));
    // -0.5 radians is about -28.65 degrees. Cutting the fraction gives -28, where rounding would
    // have given -29.
    EXPECT_EQ("-28", billboard->GetPropertyValue("Rotation"));
}

// An Ogre billboard has either both dimensions of its own or neither. Writing a single one must
// therefore fill in the other from the set's defaults.
TEST_F(BillboardWrappersGlTest, ASizeRowOnABillboardWithoutItsOwnSizeKeepsTheSetsOtherDimension)
{
    CBillboardSet* set = NewSet("sizes");
    // The two defaults differ from each other and from the 2 written below, so a swapped or
    // missing dimension shows up in the result.
    set->SetDefaultDimensions(5, 7);
    // Writing Width as 2 must give 2 by 7, with the height from the set. Writing Height as 2 must
    // give 5 by 2, with the width from the set.
    const struct
    {
        const char* row;
        Ogre::Vector2 size;
    } cases[] = {{"Width", {2, 7}}, {"Height", {5, 2}}};
    for (const auto& sized : cases)
    {
        SCOPED_TRACE(sized.row);
        // Each case needs a new billboard, since the write being tested depends on there being no
        // own size yet.
        IBillboard* billboard = set->AddBillboard(0, 0, 0, CColourValue());
        EXPECT_FALSE(billboard->HasOwnDimensions());
        // Without its own size, a billboard reports the set's dimensions through the same getters.
        EXPECT_EQ(Ogre::Vector2(5, 7), Ogre::Vector2(billboard->GetOwnWidth(), billboard->GetOwnHeight()));
        billboard->SetPropertyValue(sized.row, "2", billboard->GetCollection("Size"));
        EXPECT_TRUE(billboard->HasOwnDimensions());
        EXPECT_EQ(sized.size, Ogre::Vector2(billboard->GetOwnWidth(), billboard->GetOwnHeight()));
        billboard->ResetDimensions();
        // After the reset the billboard follows the set again, and the 2 written before is
        // forgotten.
        EXPECT_EQ(Ogre::Vector2(5, 7), Ogre::Vector2(billboard->GetOwnWidth(), billboard->GetOwnHeight()));
    }
}

TEST_F(BillboardWrappersGlTest, MovingABillboardRecomputesTheBoundsOnlyThroughItsOperation)
{
    CBillboardSet* set = NewSet("bounds");
    // Small billboards keep the padding that Ogre adds around each one far below the distances
    // moved here, so the box cannot reach 10 by padding alone.
    set->SetDefaultDimensions(1, 1);
    IBillboard* billboard = set->AddBillboard(0, 0, 0, CColourValue());
    // A reference into the Ogre set, so each later check sees the current box without fetching it
    // again.
    const Ogre::AxisAlignedBox& box = set->GetOgreObject()->getBoundingBox();
    billboard->SetPropertyValue("X", "10", billboard->GetCollection("Position"));
    // The row moves the billboard but leaves the box as it was. Code that writes Position rows has
    // to call UpdateBounds itself if it needs correct bounds.
    EXPECT_FALSE(box.contains(Ogre::Vector3(10, 0, 0)));
    billboard->SetPosition(20, 0, 0);
    EXPECT_TRUE(box.contains(Ogre::Vector3(20, 0, 0)));
    EXPECT_EQ(CVector3(20, 0, 0), billboard->GetPosition());

    // Adding grows the bounds as far as Ogre's own recount would.
    set->SetDefaultDimensions(2, 3);
    // The points push the box outwards on both the low and the high side. The last one lies inside
    // the box already reached and must not shrink it.
    for (const CVector3& at : {CVector3(-5, 1, 2), CVector3(1, 40, -7), CVector3(0, 0, 0)})
        set->AddBillboard(at, CColourValue());
    // A copy this time, because UpdateBounds changes what the reference named box refers to.
    const Ogre::AxisAlignedBox grown = box;
    const Ogre::Real grownRadius = set->GetOgreObject()->getBoundingRadius();
    set->UpdateBounds();
    EXPECT_EQ(box, grown);
    // The radius may be reached through different arithmetic in the two paths, so a tiny rounding
    // difference is accepted here, while the boxes must match exactly.
    EXPECT_FLOAT_EQ(set->GetOgreObject()->getBoundingRadius(), grownRadius);
}

// Follows the count of API objects beside the count of billboards. The two differ whenever a
// billboard was made without an API object, and removing a billboard must lower both if it had
// one.
TEST_F(BillboardWrappersGlTest, BillboardsAreAddedFetchedAndRemovedWithOneApiObjectEach)
{
    CBillboardSet* set = NewSet("pool");
    CBillboardSet* other = NewSet("other");
    IBillboard* first = set->AddBillboard(0, 0, 0, CColourValue(1, 0, 0));
    IBillboard* second = set->AddBillboard(CVector3(1, 0, 0), CColourValue(0, 1, 0));
    EXPECT_EQ(0, first->GetIndex());
    EXPECT_EQ(1, second->GetIndex());
    EXPECT_EQ(set, second->GetParent());
    EXPECT_EQ(second, set->GetBillboard(1));
    EXPECT_EQ(2u, set->GetBillboardWrapperCount());

    // Indexes past the count, nulls and other sets' billboards change nothing.
    IBillboard* foreign = other->AddBillboard(0, 0, 0, CColourValue());
    // Index 2 is the first past two billboards, and -1 becomes the largest unsigned value, so the
    // range check must not compute index plus one. The null and the foreign billboard go to the
    // overload that takes a pointer.
    const std::pair<Core::CCoreException::ERROR_CODE, std::function<void()>> refused[] = {
        {Core::E_ITEM_NOT_FOUND, [&] { set->GetBillboard(2); }},
        {Core::E_ITEM_NOT_FOUND, [&] { set->RemoveBillboard(2u); }},
        {Core::E_ITEM_NOT_FOUND, [&] { set->RemoveBillboard(static_cast<unsigned int>(-1)); }},
        {Core::E_INVALID_POINTER, [&] { set->RemoveBillboard(nullptr); }},
        {Core::E_INVALID_POINTER, [&] { set->RemoveBillboard(foreign); }},
    };
    for (const auto& call : refused)
        EXPECT_EQ(call.first, Thrown(call.second).GetErrorCode());
    EXPECT_EQ(2, set->GetBillboardsNumber());
    // The refused removal must not have taken the foreign billboard out of its own set either.
    EXPECT_EQ(1, other->GetBillboardsNumber());
    EXPECT_EQ(2u, set->GetBillboardWrapperCount());

    // A removed billboard's API object goes with it: whoever held it must not
    // come to reach the next billboard Ogre makes from its pool. That one,
    // like every new billboard, gets an API object of its own.
    set->RemoveBillboard(first);
    // From here on the pointer in first is dead and must not be used again.
    EXPECT_EQ(1, set->GetBillboardsNumber());
    EXPECT_EQ(1u, set->GetBillboardWrapperCount());
    // Indexes close up after a removal: the billboard that was at 1 is now at 0 and keeps its API
    // object.
    EXPECT_EQ(second, set->GetBillboard(0));
    std::vector<IBillboard*> added;
    // One billboard is left, so nineteen more bring the set to exactly 20, its full pool, without
    // making it grow.
    for (int i = 0; i < 19; ++i)
        added.push_back(set->AddBillboard(0, 0, static_cast<float>(i), CColourValue()));
    EXPECT_EQ(20u, set->GetBillboardWrapperCount());
    // The surviving billboard holds index 0, so the one added with i sits at i + 1. Index 19 is
    // therefore the last, added with z = 18.
    EXPECT_EQ(CVector3(0, 0, 18), set->GetBillboard(19)->GetPosition());

    // A full pool that may not grow makes neither a billboard nor an API object.
    set->SetAutoExtend(false);
    EXPECT_EQ(nullptr, set->AddBillboard(0, 0, 0, CColourValue()));
    EXPECT_EQ(20, set->GetBillboardsNumber());
    EXPECT_EQ(20u, set->GetBillboardWrapperCount());

    // Billboards made without API objects get theirs on first use.
    set->RemoveBillboard(0u);
    // The suffix on 0u picks the overload that takes an index; a plain 0 could also mean a null
    // pointer and would not compile. The removal also frees a place in the full pool for the next
    // billboard.
    EXPECT_EQ(19u, set->GetBillboardWrapperCount());
    set->CreateBillboard(CVector3(5, 5, 5), CColourValue());
    // The set is back at 20 billboards but has 19 API objects, because CreateBillboard makes none.
    EXPECT_EQ(19u, set->GetBillboardWrapperCount());
    set->Clear();
    EXPECT_EQ(0u, set->GetBillboardWrapperCount());
    set->CreateBillboard(CVector3(5, 5, 5), CColourValue());
    EXPECT_EQ(0u, set->GetBillboardWrapperCount());
    // The first fetch creates the API object, so GetBillboard changes the set's bookkeeping and
    // the count goes from 0 to 1.
    IBillboard* made = set->GetBillboard(0);
    EXPECT_EQ(0, made->GetIndex());
    EXPECT_EQ(CVector3(5, 5, 5), made->GetPosition());
    EXPECT_EQ(1u, set->GetBillboardWrapperCount());
}

TEST_F(BillboardWrappersGlTest, ACloneCopiesEveryBillboardAndMakesApiObjectsOnlyWhereTheOriginalHasThem)
{
    CBillboardSet* set = NewSet("original");
    set->SetPropertyValue("Component", "True");
    set->SetPropertyValue("Parent_template", "sign");
    IBillboard* red = set->AddBillboard(CVector3(1, 2, 3), CColourValue(1, 0, 0));
    red->SetPropertyValue("Prefab_state", "True");
    // The middle billboard has no API object, which gives the clone a gap to preserve.
    set->CreateBillboard(CVector3(4, 5, 6), CColourValue(0, 1, 0));
    set->AddBillboard(CVector3(7, 8, 9), CColourValue(0, 0, 1));

    auto* copy = dynamic_cast<CBillboardSet*>(set->Clone("copy", nullptr));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ("copy", copy->GetName());
    EXPECT_EQ(copy, facade->BillboardSetGet("copy"));
    // The Component mark belongs to the original alone, whereas the parent template is carried
    // over.
    EXPECT_EQ("False", copy->GetPropertyValue("Component"));
    EXPECT_EQ("sign", copy->GetPropertyValue("Parent_template"));
    ASSERT_EQ(3, copy->GetBillboardsNumber());
    EXPECT_EQ(2u, set->GetBillboardWrapperCount());
    // Must be read before any GetBillboard on the copy, since fetching the middle billboard would
    // make a third API object.
    EXPECT_EQ(2u, copy->GetBillboardWrapperCount());
    for (unsigned int i = 0; i < 3; ++i)
    {
        // The comparison goes through the Ogre sets, so it also covers the billboard without an
        // API object and creates none.
        const Ogre::Billboard& from = *set->GetOgreObject()->getBillboard(i);
        const Ogre::Billboard& to = *copy->GetOgreObject()->getBillboard(i);
        EXPECT_EQ(from.getPosition(), to.getPosition());
        EXPECT_EQ(from.getColour(), to.getColour());
    }
    // The state is kept in the API object's rows, not in Ogre, so it has to be copied separately.
    EXPECT_EQ("True", copy->GetBillboard(0)->GetPropertyValue("Prefab_state"));

    // A billboard's clone is a new billboard of its set.
    auto* twin = dynamic_cast<IBillboard*>(red->Clone("ignored", nullptr));
    ASSERT_NE(nullptr, twin);
    // The original holds billboards 0 to 2, so the twin is appended at index 3 and does not go
    // into the copied set.
    EXPECT_EQ(3, twin->GetIndex());
    EXPECT_EQ(CVector3(1, 2, 3), twin->GetPosition());
    EXPECT_EQ("True", twin->GetPropertyValue("Prefab_state"));
    EXPECT_EQ(3u, set->GetBillboardWrapperCount());
}

TEST_F(BillboardWrappersGlTest, RemovingSetsReleasesTheirBillboardsApiObjects)
{
    // Run in the sanitizer build: a billboard API object left behind, or
    // one released twice, is reported there.
    for (const char* name : {"byObject", "byName", "all"})
    {
        CBillboardSet* set = NewSet(name);
        // Thirty billboards exceed the starting pool of 20, so the pool grows while API objects
        // already point at its billboards.
        for (int i = 0; i < 30; ++i)
            set->AddBillboard(0, 0, static_cast<float>(i), CColourValue());
        set->RemoveBillboard(3u);
        // With one removal and one clone, each set also holds an API object that did not come from
        // AddBillboard.
        set->GetBillboard(0)->Clone("", nullptr);
    }
    // This set is removed while it still hangs from a node, so the removal has to detach it as
    // well.
    facade->BillboardSetAttachToNode(facade->BillboardSetGet("byName"), "SceneRoot");
    facade->BillboardSetRemove(facade->BillboardSetGet("byObject"));
    facade->BillboardSetRemove("byName");
    // Only the set named "all" is left for this call, so each of the three ways of removing gets
    // its own set.
    facade->BillboardSetRemoveAll();
    EXPECT_FALSE(facade->HasBillboardSet("all"));
    // Drawing a frame afterwards shows that the scene no longer refers to a removed set.
    EXPECT_TRUE(RenderFrames(1));
}

}
