// The physics debug display: outlines of every kind of geometry and the
// contacts of the last step, drawn as line lists through the graphics
// module's manual objects, recorded here by a graphics double.

#include "tests/physics/PhysicsFacadeFixture.h"
#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/ThrowUnused.h"
#include "tests/support/graphics/StubNode.h"

#include "physics/world/DebugDisplay.h"

#include <TorvaneApi/GraphicsSceneObjects.h>
#include <TorvaneApi/Physics.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

/// A manual object that keeps the points and colours of its one section.
class CRecordingManualObject : public TorvaneApi::IManualObject
{
public:
    // Material and operation are kept; Begin overwrites them. Without this clearing, a redraw
    // would add to the old points and the counts in the tests would grow.
    void Clear() override
    {
        points.clear();
        colours.clear();
    }
    // Accepted and ignored, unlike the members further down that throw, because nothing here
    // depends on the flag.
    void SetDynamic(bool) override {}
    // Does not clear the lists, so a second Begin without Clear would run two sections together.
    void Begin(std::string materialName, TorvaneApi::RENDER_OPERATION_TYPE type) override
    {
        material = materialName;
        operation = type;
    }
    // Both overloads end in one list, so the tests need not care which of them the display calls.
    void Position(float x, float y, float z) override { points.emplace_back(x, y, z); }
    void Position(TorvaneMath::CVector3 position) override { points.push_back(position); }
    // Adds one entry per call; the tests expect as many colours as points, that is, a colour for
    // each vertex.
    void Colour(float red, float green, float blue, float alpha) override
    {
        colours.emplace_back(red, green, blue, alpha);
    }
    void Colour(TorvaneApi::CColourValue colour) override { colours.push_back(colour); }
    void End() override {}
    // From here on the members are ones the display is not expected to use, and calling one
    // throws. Those with a return type have no return statement, so ThrowUnused must never come
    // back.
    void EstimateVertexCount(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::EstimateVertexCount", __LINE__); }
    void EstimateIndexCount(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::EstimateIndexCount", __LINE__); }
    bool GetDynamic() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::GetDynamic", __LINE__); }
    void BeginUpdate(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::BeginUpdate", __LINE__); }
    void Normal(float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::Normal", __LINE__); }
    void Normal(TorvaneMath::CVector3) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::Normal", __LINE__); }
    void TextureCoord(TorvaneMath::CVector3) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::TextureCoord", __LINE__); }
    void TextureCoord(TorvaneMath::CVector2) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::TextureCoord", __LINE__); }
    void TextureCoord(float, float, float) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::TextureCoord", __LINE__); }
    void TextureCoord(float, float) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::TextureCoord", __LINE__); }
    void TextureCoord(float) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::TextureCoord", __LINE__); }
    void Index(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::Index", __LINE__); }
    void Triangle(unsigned int, unsigned int, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::Triangle", __LINE__); }
    void Quad(unsigned int, unsigned int, unsigned int, unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::Quad", __LINE__); }
    void SetMaterialName(unsigned int, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::SetMaterialName", __LINE__); }
    TorvaneApi::IMesh* ConvertToMesh(std::string, std::string) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::ConvertToMesh", __LINE__); }
    void SetUseIdentityProjection(bool) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::SetUseIdentityProjection", __LINE__); }
    bool GetUseIdentityProjection() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::GetUseIdentityProjection", __LINE__); }
    void SetUseIdentityView(bool) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::SetUseIdentityView", __LINE__); }
    bool GetUseIdentityView() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::GetUseIdentityView", __LINE__); }
    unsigned int GetNumSections() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::GetNumSections", __LINE__); }
    const std::string& GetMovableType() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::GetMovableType", __LINE__); }
    float GetBoundingRadius() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::GetBoundingRadius", __LINE__); }
    bool HasEdgeList() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::HasEdgeList", __LINE__); }
    void SetVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::SetVisibilityFlags", __LINE__); }
    unsigned int GetVisibilityFlags() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::GetVisibilityFlags", __LINE__); }
    void AddVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::AddVisibilityFlags", __LINE__); }
    void RemoveVisibilityFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::RemoveVisibilityFlags", __LINE__); }
    TorvaneApi::INode* GetParentNode() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::GetParentNode", __LINE__); }
    TorvaneApi::ITagPoint* GetParentTagPoint() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::GetParentTagPoint", __LINE__); }
    bool IsAttached() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::IsAttached", __LINE__); }
    bool IsInScene() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::IsInScene", __LINE__); }
    void SetVisible(bool) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::SetVisible", __LINE__); }
    bool GetVisible() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::GetVisible", __LINE__); }
    bool IsVisible() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::IsVisible", __LINE__); }
    void SetRenderingDistance(float) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::SetRenderingDistance", __LINE__); }
    float GetRenderingDistance() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::GetRenderingDistance", __LINE__); }
    void SetRenderQueueGroup(unsigned short) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::SetRenderQueueGroup", __LINE__); }
    unsigned short GetRenderQueueGroup() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::GetRenderQueueGroup", __LINE__); }
    void SetQueryFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::SetQueryFlags", __LINE__); }
    void AddQueryFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::AddQueryFlags", __LINE__); }
    void RemoveQueryFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::RemoveQueryFlags", __LINE__); }
    unsigned int GetQueryFlags() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::GetQueryFlags", __LINE__); }
    void SetDefaultQueryFlags(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::SetDefaultQueryFlags", __LINE__); }
    unsigned int GetDefaultQueryFlags() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::GetDefaultQueryFlags", __LINE__); }
    bool GetCastsShadows() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::GetCastsShadows", __LINE__); }
    void SetCastsShadows(bool) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::SetCastsShadows", __LINE__); }
    unsigned int GetLightMask() override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::GetLightMask", __LINE__); }
    void SetLightMask(unsigned int) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::SetLightMask", __LINE__); }
    void SetBoundingBox(float, float, float, float, float, float, bool) override { TestSupport::ThrowUnused("TorvaneApi::IManualObject::SetBoundingBox", __LINE__); }

    std::vector<CVector3> points;
    std::vector<TorvaneApi::CColourValue> colours;
    std::string material;
    // Starts as a point list, so that finding a line list proves Begin was called with it.
    TorvaneApi::RENDER_OPERATION_TYPE operation = TorvaneApi::GOT_POINT_LIST;
};

/// The scene root: counts what is attached to it.
class CRecordingRoot : public CStubNode
{
public:
    // Counts attachments without keeping the object. Nothing lowers the count, so it is the total
    // over the life of the double and not what is attached now.
    void AttachManualObject(TorvaneApi::IManualObject*) override { ++attached; }
    // The answers from here on describe an empty node and agree with each other: no shape, no
    // attached objects, no children.
    bool HasDynamicShapeAttached() override { return false; }
    std::vector<Core::CBase*> GetAllAttachedObjects() override { return {}; }
    TorvaneApi::IDynamicShape* GetAttachedDynamicShape() override { return nullptr; }
    TorvaneApi::INode* GetChildNode(unsigned short) override { return nullptr; }
    unsigned short GetNodesCount() override { return 0; }
    int attached = 0;
};

/// A graphics module holding manual objects by name.
class CRecordingGraphics : public CStubGraphicsInterface
{
public:
    // Owns the new object and returns a plain pointer, valid until the name is removed or the map
    // is cleared.
    TorvaneApi::IManualObject* ManualObjectAdd(std::string name) override
    {
        // Indexing the map creates an empty slot for a new name, so a filled slot means the name
        // was added twice without a removal. That fails the test, and the old object is then
        // replaced.
        auto& slot = objects[name];
        EXPECT_EQ(nullptr, slot) << name;
        slot = std::make_unique<CRecordingManualObject>();
        return slot.get();
    }
    // An unknown name throws std::out_of_range, so asking for an object already removed does not
    // go unnoticed.
    TorvaneApi::IManualObject* ManualObjectGet(std::string name) override { return objects.at(name).get(); }
    bool HasManualObject(std::string name) override { return objects.count(name) != 0; }
    // Destroys the object as well, so pointers got earlier from ManualObjectGet or Of are dead
    // afterwards.
    void ManualObjectRemove(std::string name) override { objects.erase(name); }
    TorvaneApi::INode* NodeGet(std::string name) override
    {
        // Another name is recorded as a failure, but the root is still returned so that the caller
        // can go on.
        EXPECT_EQ("SceneRoot", name);
        return &root;
    }

    /// The objects whose names hold `kind` ("shape" or "contacts").
    std::vector<CRecordingManualObject*> Of(const std::string& kind) const
    {
        // The kind must stand between underscores, as in "_shape_", so the word inside a world or
        // shape name does not match by itself. Results follow the map's name order.
        std::vector<CRecordingManualObject*> found;
        for (const auto& entry : objects)
            if (entry.first.find("_" + kind + "_") != std::string::npos)
                found.push_back(entry.second.get());
        return found;
    }

    std::map<std::string, std::unique_ptr<CRecordingManualObject>> objects;
    CRecordingRoot root;
};

// Connects the recording graphics module to the facade for the length of one test and takes it
// away again before the recorder is destroyed.
class DebugDisplayTest : public PhysicsFacadeFixture
{
protected:
    // The member initialisers have already run, so the world "Debug" is created before the facade
    // is given the graphics module.
    DebugDisplayTest() { facade.SetGraphicsInterface(&graphics); }
    // The order matters. Worlds are released while the graphics double can still take their
    // removals, and the interface is detached last, because the member dies right after this body
    // and the facade must not keep a pointer to it.
    ~DebugDisplayTest() override
    {
        manager.SetShowDebugContacts(false);
        manager.ReleaseAll();
        facade.SetGraphicsInterface(nullptr);
    }

    /// The one shape outline drawn; fails when there is not exactly one.
    CRecordingManualObject& OnlyOutline()
    {
        const auto outlines = graphics.Of("shape");
        EXPECT_EQ(1u, outlines.size());
        static CRecordingManualObject none;
        return outlines.size() == 1 ? *outlines[0] : none;
    }

    CRecordingGraphics graphics;
    TorvaneApi::IWorld* world = World("Debug");
    const CVector3 unit{1, 1, 1};
};

TEST_F(DebugDisplayTest, EveryKindIsOutlinedWithItsOwnNumberOfSegments)
{
    // With 16 segments to a circle, the cylinder has 2 * 16 + 4 = 36 and the capsule adds 4 * 8
    // for its half circles, making 68. The sphere's 48 equals three such circles, and a box has
    // its 12 edges.
    const struct
    {
        const char* kind;
        // Takes the world as a parameter because each case is drawn in a world of its own.
        std::function<void(TorvaneApi::IWorld*)> add;
        std::size_t segments;
    } cases[] = {
        {"box", [&](TorvaneApi::IWorld* w) { Box(w, "S", CVector3()); }, 12},
        {"sphere", [&](TorvaneApi::IWorld* w) { w->AddStaticSphere("S", CVector3(), CQuaternion(), unit, nullptr, 1, nullptr, nullptr); }, 48},
        // Two circles, four side lines; the capsule adds four half circles.
        {"cylinder", [&](TorvaneApi::IWorld* w) { w->AddStaticCylinder("S", CVector3(), CQuaternion(), unit, nullptr, 1, 2, nullptr, nullptr); }, 36},
        {"capsule", [&](TorvaneApi::IWorld* w) { w->AddStaticCapsule("S", CVector3(), CQuaternion(), unit, nullptr, 1, 2, nullptr, nullptr); }, 68},
        {"plane", [&](TorvaneApi::IWorld* w) { w->AddStaticPlane("S", CVector3(), CQuaternion(), unit, nullptr, CVector3(0, 1, 0), nullptr); }, 5},
        {"ray", [&](TorvaneApi::IWorld* w) { w->AddRay("S", 0, CVector3(1, 2, 3), CVector3(0, 0, 1), 4, 0); }, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        // A separate world per kind lets every case call its shape "S". The fixture's own world
        // stays empty, so one outline in total is expected.
        TorvaneApi::IWorld* own = World(std::string("Kinds_") + c.kind);
        c.add(own);
        // Shown after the shape was added: the outline has to appear at once, without a step or
        // Synchronise.
        own->SetShowDebugObjects(true);
        const CRecordingManualObject& outline = OnlyOutline();
        EXPECT_EQ(TorvaneApi::GOT_LINE_LIST, outline.operation);
        EXPECT_EQ(Kinetar::CDebugDisplay::kMaterial, outline.material);
        // A line list takes two points per segment, so a box gives 24 points and a ray 2.
        EXPECT_EQ(2 * c.segments, outline.points.size());
        EXPECT_EQ(outline.points.size(), outline.colours.size());
        // Hiding destroys the recorded object, so the reference taken above must not be used from
        // here on.
        own->SetShowDebugObjects(false);
        EXPECT_TRUE(graphics.Of("shape").empty()) << "hiding removes the outline";
        facade.WorldRemove(std::string("Kinds_") + c.kind);
    }
}

// Follows a crate falling to the floor. The outline must move with the body, and contacts must be
// drawn once the two have met.
TEST_F(DebugDisplayTest, OutlinesFollowTheirBodiesAndContactsShowAfterACollisionUntilHidden)
{
    world->CreateStepper(0.01f, false);
    world->AddStaticPlane("Floor", CVector3(), CQuaternion(), unit, nullptr, CVector3(0, 1, 0), nullptr);
    world->AddDynamicBox("Crate", CVector3(0, 2, 0), CQuaternion(), unit, nullptr, unit, nullptr, nullptr, nullptr);
    // These switches are on the facade rather than on one world, unlike the call used in the test
    // above.
    facade.SetShowDebugObjects(true);
    facade.SetShowDebugContacts(true);
    ASSERT_EQ(2u, graphics.Of("shape").size());
    // Tells the crate's outline by its 24 points, since a plane has 10. The outlines are fetched
    // anew on each call, so a redraw that replaced them would do no harm.
    auto highest = [&] {
        float top = -1e9f;
        for (CRecordingManualObject* outline : graphics.Of("shape"))
            if (outline->points.size() == 24)
                for (const CVector3& p : outline->points)
                    top = std::max(top, p.y);
        return top;
    };
    // The unit crate is centred at height 2, so its top is at 2 + 0.5 = 2.5. The recorded points
    // therefore hold world positions, not ones relative to the body.
    EXPECT_FLOAT_EQ(2.5f, highest());

    // There must be enough steps for the crate to drop 1.5 and touch the floor, otherwise there
    // would be no contact to draw.
    for (int i = 0; i < 8; ++i)
        world->Step(200);
    world->Synchronise();
    EXPECT_LT(highest(), 2.1f) << "the crate's outline fell with it";
    const auto contacts = graphics.Of("contacts");
    // One manual object carries all the contacts of the world, however many points the collision
    // gave.
    ASSERT_EQ(1u, contacts.size());
    ASSERT_FALSE(contacts[0]->points.empty());
    // Each contact is a short line from where the resting crate touches, along the normal.
    EXPECT_NEAR(highest() - 1.0f, contacts[0]->points[0].y, 0.05f);
    // The points come in pairs, start then end. The floor's normal points straight up, so the
    // difference in height is the whole length of the line.
    EXPECT_NEAR(Kinetar::CDebugDisplay::kContactLength, contacts[0]->points[1].y - contacts[0]->points[0].y, 1e-4f);
    for (const TorvaneApi::CColourValue& c : contacts[0]->colours)
        EXPECT_EQ(Kinetar::CDebugDisplay::kContactColour, c);

    facade.SetShowDebugContacts(false);
    // The contacts are checked after a Synchronise, while the outlines hidden below must be gone
    // at once.
    world->Synchronise();
    EXPECT_TRUE(graphics.Of("contacts").empty());
    facade.SetShowDebugObjects(false);
    EXPECT_TRUE(graphics.Of("shape").empty());
}

// Uses the calls on the object itself; the display is never switched on here for the world or the
// facade.
TEST_F(DebugDisplayTest, ASelectedShapeOrRayIsDrawnInTheSelectedColourUntilReverted)
{
    TorvaneApi::IStaticShape* crate = Box(world, "Crate", CVector3());
    TorvaneApi::IRay* ray = world->AddRay("Aim", 0, CVector3(1, 2, 3), CVector3(0, 0, 1), 4, 0);
    // Shapes and rays are reached through different interfaces, so lambdas let one loop run the
    // same sequence on both.
    const struct
    {
        const char* what;
        std::function<void()> create, select, revert, destroy;
    } cases[] = {
        {"shape", [&] { crate->CreateDebugObject(); }, [&] { crate->MarkObjectAsSelected(); },
         [&] { crate->RevertSelectedObject(); }, [&] { crate->DestroyDebugObject(); }},
        {"ray", [&] { ray->CreateDebugObject(); }, [&] { ray->MarkObjectAsSelected(); },
         [&] { ray->RevertSelectedObject(); }, [&] { ray->DestroyDebugObject(); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.create();
        // Creating twice must still leave a single outline. A second one would fail the count, and
        // reusing the name would fail in ManualObjectAdd.
        c.create();
        const CRecordingManualObject& outline = OnlyOutline();
        ASSERT_FALSE(outline.colours.empty());
        EXPECT_EQ(Kinetar::CDebugDisplay::kPlainColour, outline.colours.front());
        c.select();
        // The outline is looked up again after the change, because recolouring may have replaced
        // the recorded object.
        EXPECT_EQ(Kinetar::CDebugDisplay::kSelectedColour, OnlyOutline().colours.front());
        // First and last vertex are both checked, so an outline recoloured only at its start would
        // be caught.
        EXPECT_EQ(Kinetar::CDebugDisplay::kSelectedColour, OnlyOutline().colours.back());
        c.revert();
        EXPECT_EQ(Kinetar::CDebugDisplay::kPlainColour, OnlyOutline().colours.front());
        c.destroy();
        EXPECT_TRUE(graphics.Of("shape").empty());
    }
    // Drawn again after being destroyed in the loop, which also shows that destroying it is not
    // final.
    ray->CreateDebugObject();
    const CRecordingManualObject& line = OnlyOutline();
    ASSERT_EQ(2u, line.points.size());
    EXPECT_EQ(CVector3(1, 2, 3), line.points[0]);
    // The far end is the origin plus direction times length: (1, 2, 3) + 4 * (0, 0, 1) = (1, 2,
    // 7).
    EXPECT_EQ(CVector3(1, 2, 7), line.points[1]);
}

TEST_F(DebugDisplayTest, RemovingAShapeARayOrTheWorldRemovesItsOutline)
{
    world->CreateStepper(0.01f, false);
    Box(world, "Crate", CVector3());
    world->AddRay("Aim", 0, CVector3(), CVector3(0, 0, 1), 4, 0);
    facade.SetShowDebugObjects(true);
    facade.SetShowDebugContacts(true);
    world->Synchronise();
    ASSERT_EQ(2u, graphics.Of("shape").size());
    // The contacts object exists although the world never stepped and so has nothing to show in
    // it.
    ASSERT_EQ(1u, graphics.Of("contacts").size());

    world->RemoveStaticShape("Crate");
    world->Synchronise();
    // The ray's outline must survive the removal of the crate, so the count goes from two to one.
    EXPECT_EQ(1u, graphics.Of("shape").size());
    world->RemoveRay("Aim");
    world->Synchronise();
    EXPECT_TRUE(graphics.Of("shape").empty());

    Box(world, "Again", CVector3());
    world->Synchronise();
    EXPECT_EQ(1u, graphics.Of("shape").size()) << "a new shape is outlined while the display is shown";
    facade.WorldRemove("Debug");
    // Looks at the whole map and not just the outlines, so the contacts object has to be gone with
    // the world too.
    EXPECT_TRUE(graphics.objects.empty());
    // Crate, ray, contacts and the later box make four attachments. The count never falls, so a
    // Synchronise that rebuilt its objects instead of reusing them would push it higher.
    EXPECT_EQ(4, graphics.root.attached);
}

// Covers the order of unloading in which the graphics module goes before the physics worlds do.
TEST_F(DebugDisplayTest, TheGraphicsModuleGoneFirstIsNeverReachedAgain)
{
    world->CreateStepper(0.01f, false);
    Box(world, "Crate", CVector3());
    facade.SetShowDebugObjects(true);
    ASSERT_EQ(1u, graphics.Of("shape").size());
    {
        // The graphics module unloads first: its interface is detached, then
        // dies with everything it drew.
        facade.SetGraphicsInterface(nullptr);
        // Destroys the drawn objects while the physics side still has its shape, so any pointer
        // kept to them is now dead.
        graphics.objects.clear();
    }
    // Updating, removing a shape and removing the world would each normally touch an outline;
    // after the detach all three must leave the graphics double alone.
    world->Synchronise();
    world->RemoveStaticShape("Crate");
    facade.WorldRemove("Debug");
    // Nothing was drawn again either: adding an object would have put an entry back in the map.
    EXPECT_TRUE(graphics.objects.empty());
}

TEST_F(DebugDisplayTest, AShapeKeepsItsEncapsulatorUntilEitherGoes)
{
    TorvaneApi::IStaticShape* inner = Box(world, "Inner", CVector3());
    TorvaneApi::IStaticShape* outer = Box(world, "Outer", CVector3());
    EXPECT_EQ(nullptr, inner->GetEncapsulator());
    inner->SetEncapsulator(outer);
    EXPECT_EQ(outer, inner->GetEncapsulator());
    // Removing the outer shape must clear the inner one's link, or GetEncapsulator would return a
    // dead pointer.
    world->RemoveStaticShape("Outer");
    EXPECT_EQ(nullptr, inner->GetEncapsulator());

    TorvaneApi::IStaticShape* again = Box(world, "Again", CVector3());
    // Now the other way round: the shape holding the link is removed first, and removing its
    // encapsulator afterwards must not reach back to it.
    again->SetEncapsulator(inner);
    world->RemoveStaticShape("Again");
    world->RemoveStaticShape("Inner");
    // The old pointer died with the removal, so it is assigned anew; the freed name can be used
    // again.
    inner = Box(world, "Inner", CVector3());
    // Null is accepted and means no encapsulator.
    inner->SetEncapsulator(nullptr);
    EXPECT_EQ(nullptr, inner->GetEncapsulator());
}

TEST_F(DebugDisplayTest, EveryKindThatClonesGivesAShapeOfItsKindAndTheOthersRefuse)
{
    // The shapes are made while the table is filled, all in one world, hence the different names.
    const struct
    {
        const char* kind;
        TorvaneApi::IStaticShape* shape;
        bool clones;
    } cases[] = {
        {"Sphere", world->AddStaticSphere("S", CVector3(1, 0, 0), CQuaternion(), unit, nullptr, 1, nullptr, nullptr), true},
        {"Capsule", world->AddStaticCapsule("C", CVector3(2, 0, 0), CQuaternion(), unit, nullptr, 1, 2, nullptr, nullptr), true},
        {"Cylinder", world->AddStaticCylinder("Y", CVector3(3, 0, 0), CQuaternion(), unit, nullptr, 1, 2, nullptr, nullptr), true},
        {"Box", Box(world, "B", CVector3(4, 0, 0)), true},
        {"Plane", world->AddStaticPlane("P", CVector3(), CQuaternion(), unit, nullptr, CVector3(0, 1, 0), nullptr), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        ASSERT_NE(nullptr, c.shape);
        // The copy needs a name not yet taken, because it is made in the same world as its source.
        const std::string name = std::string(c.kind) + "Copy";
        if (!c.clones)
        {
            // A plane refuses with an exception, not with a null result, so callers cloning
            // arbitrary shapes must be ready for it.
            EXPECT_THROW(c.shape->Clone(name, nullptr), Core::CCoreException);
            continue;
        }
        auto* copy = dynamic_cast<TorvaneApi::IStaticShape*>(c.shape->Clone(name, nullptr));
        ASSERT_NE(nullptr, copy);
        EXPECT_EQ(c.shape->GetType(), copy->GetType());
        // The sources stand at different places, none at the origin, so a copy left at a default
        // position would not match.
        EXPECT_EQ(c.shape->GetPosition(), copy->GetPosition());
    }
}

}
