// Scene nodes through their API objects, on a headless scene manager: the
// node property table, children, attached objects by kind and the zone
// operations.

#include "tests/support/HeadlessOgre.h"
#include "tests/support/RefusedRows.h"
#include "tests/support/ThrownException.h"
#include "tests/support/physics/StubDynamicShape.h"

#include "graphics/application/GraphicApplicationManager.h"
#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/Node.h"
#include "graphics/objects/SceneObjects.h"

#include <Core/CoreException.h>
#include <Core/WatchedPointer.h>
#include <TorvaneApi/Physics.h>

#include <OGRE/Ogre.h>
#include <OGRE/Plugins/PCZSceneManager/OgrePCZSceneManager.h>
#include <OGRE/Plugins/PCZSceneManager/OgrePCZSceneNode.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace
{

using TorvaneApi::INode;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

/// Runs work and returns the CCoreException it throws (code -1 when none).
Core::CCoreException Failure(const std::function<void()>& work)
{
    // Only CCoreException is turned into a result. An exception of another type passes through and
    // fails the test that called this.
    try
    {
        work();
    }
    catch (const Core::CCoreException& e)
    {
        return e;
    }
    // Work that throws nothing still yields an object to inspect, and its code of -1 then fails
    // the caller's comparison with the expected code.
    return Core::CCoreException(-1, "nothing thrown", "", "", 0);
}

class NodeTest : public ::testing::Test
{
protected:
    // The facade takes the manager's address and its critical section, so the manager has to be
    // built first. The order of the member declarations below ensures that, not this initialiser
    // list.
    NodeTest() : facade(&manager, manager.GetRenderCriticalSection())
    {
        // Facade calls that name no scene, such as NodeAdd and ManualObjectAdd, then work on the
        // same scene the tests inspect through Scene().
        manager.SetDefaultSceneManager(ogre.Scene());
    }

    Ogre::SceneManager& Scene() { return *ogre.Scene(); }
    /// A node of that name under the scene's root.
    INode* Add(const std::string& name)
    {
        // Goes through the API object of the root, so the new node has an API object from the
        // start and hangs in the scene graph. The name has to be free in the scene.
        return Prismane::SceneRootNode(Scene(), facade.GetFacadeRef())->CreateChildNode(name, CVector3(), CQuaternion());
    }
    // The cast is unchecked and relies on the INode really being a CNode. Tests use it to look at
    // the Ogre node behind the API object or to change it without the API.
    static Ogre::SceneNode* OgreNode(INode* node) { return static_cast<TorvaneApi::CNode*>(node)->GetOgreObject(); }

    // Members are destroyed in reverse order, so the facade and the manager go while Ogre still
    // stands.
    TestSupport::CHeadlessOgre ogre;
    Prismane::CGraphicApplicationManager manager;
    TorvaneApi::CGraphicsAPIInterface facade;
};

TEST_F(NodeTest, PropertiesByNameRoundTrip)
{
    INode* node = Add("Table");
    // Numbers come back with six decimals whatever was written. The last two rows expect a value
    // other than the one written: Name and In_scene accept a write without an error and keep what
    // they had.
    const struct
    {
        const char* collection;   // null: the node's own rows
        const char* name;
        const char* written;
        const char* read;
    } cases[] = {
        {"Position", "X", "1.5", "1.500000"},
        {"Position", "Z", "-2", "-2.000000"},
        {"Scale", "Y", "3", "3.000000"},
        {nullptr, "Inherit_scale", "False", "False"},
        {nullptr, "Inherit_orientation", "False", "False"},
        {nullptr, "Static_shape_link", "Crate", "Crate"},
        {nullptr, "World_static_shape_link", "Physics", "Physics"},
        {nullptr, "Name", "Other", "Table"},
        {nullptr, "In_scene", "False", "True"},
    };
    for (const auto& c : cases)
    {
        // Names such as "X" occur in several collections, so the collection decides which row is
        // meant; null selects the node's own rows.
        Core::CPropertiesCollection* collection = c.collection ? node->GetCollection(c.collection) : nullptr;
        node->SetPropertyValue(c.name, c.written, collection);
        EXPECT_EQ(node->GetPropertyValue(c.name, collection), c.read) << c.collection << " " << c.name;
    }
    // Checks that the rows reached the Ogre node rather than a stored text. Y was never written
    // and is still 0.
    EXPECT_EQ(OgreNode(node)->getPosition(), Ogre::Vector3(1.5f, 0, -2));
    EXPECT_FALSE(OgreNode(node)->getInheritScale());
}

TEST_F(NodeTest, OrientationComponentKeepsTheOthersUnnormalised)
{
    // A unit quaternion stays one when a component changes sign, so what
    // arrives is exactly the four values.
    INode* node = Add("Turned");
    // Ogre's constructor takes w, x, y, z, so the "Y" written next is the third value. Four times
    // 0.25 makes a squared length of 1 before and after the sign change, so normalising has
    // nothing to alter.
    OgreNode(node)->setOrientation(Ogre::Quaternion(0.5f, 0.5f, 0.5f, 0.5f));
    node->SetPropertyValue("Y", "-0.5", node->GetCollection("Orientation"));
    EXPECT_EQ(OgreNode(node)->getOrientation(), Ogre::Quaternion(0.5f, 0.5f, -0.5f, 0.5f));
    EXPECT_EQ(node->GetPropertyValue("Y", node->GetCollection("Orientation")), "-0.500000");
}

TEST_F(NodeTest, SavedOrientationPartsWrittenInTurnGiveTheOrientationBack)
{
    // Ogre normalises after every write: without the parts as written, "Y"
    // would land in the normalised mix of "X" and the old "W".
    INode* saved = Add("Saved");
    OgreNode(saved)->setOrientation(Ogre::Quaternion(0.176723f, 0.850953f, 0.494619f, 0.0f));
    INode* loaded = Add("Loaded");
    Core::CPropertiesCollection* parts = saved->GetCollection("Orientation");
    // The loaded node starts at (1, 0, 0, 0). Writing X = 0.850953 gives a length of about 1.3131,
    // which Ogre normalises to roughly W 0.7616 and X 0.6481. Later parts must therefore join the
    // 0.850953 as written, not the 0.6481 the node holds.
    for (const char* part : {"X", "Y", "Z", "W"})
        loaded->SetPropertyValue(part, saved->GetPropertyValue(part, parts), loaded->GetCollection("Orientation"));
    // The tolerance covers the rounding to six decimals in the texts; the comparison is by angle,
    // not by component.
    EXPECT_TRUE(OgreNode(loaded)->getOrientation().equals(OgreNode(saved)->getOrientation(), Ogre::Radian(1e-4f)));

    // A turn in between starts the next part from the turned node.
    OgreNode(loaded)->setOrientation(Ogre::Quaternion(0.5f, 0.5f, 0.5f, 0.5f));
    // Parts remembered from the loop must not be used here. They would bring back W 0.176723, X
    // 0.850953 and Z 0 in place of the three values of 0.5 just set on the Ogre node.
    loaded->SetPropertyValue("Y", "-0.5", loaded->GetCollection("Orientation"));
    EXPECT_EQ(OgreNode(loaded)->getOrientation(), Ogre::Quaternion(0.5f, 0.5f, -0.5f, 0.5f));
}

TEST_F(NodeTest, WorldValuesReadTheDerivedTransformAndIgnoreWrites)
{
    INode* parent = Add("Parent");
    INode* child = parent->CreateChildNode("Child", CVector3(1, 0, 0), CQuaternion());
    // A quarter turn about Y carries the child's local (1, 0, 0) to (0, 0, -1). Added to the
    // parent's (10, 0, 0), that gives the world position (10, 0, -1) expected below.
    parent->SetPosition(CVector3(10, 0, 0));
    parent->Yaw(TorvaneMath::CRadian(Ogre::Math::HALF_PI));
    // The write neither throws nor moves the child: X still reads 10, not 99.
    child->SetPropertyValue("X", "99", child->GetCollection("World_position"));
    EXPECT_EQ(child->GetPropertyValue("X", child->GetCollection("World_position")), "10.000000");
    EXPECT_EQ(child->GetPropertyValue("Z", child->GetCollection("World_position")), "-1.000000");
    EXPECT_EQ(parent->GetPropertyValue("Yaw", parent->GetCollection("World_orientation")), "90.000000");
    EXPECT_EQ(child->GetPropertyValue("Parent_node"), "Parent");
}

// A file keeps an orientation to six decimals: the world angles saved beside
// it are those of the orientation read back from them, so a node turned in
// code and a node loaded from its saved rows show the same angles, under a
// turned parent too.
TEST_F(NodeTest, WorldAnglesOfATurnedNodeAreThoseItsSavedRowsGiveBack)
{
    INode* parent = Add("Turned");
    INode* child = parent->CreateChildNode("Tilted", CVector3(), CQuaternion());
    parent->Yaw(TorvaneMath::CRadian(0.7137f));
    child->Pitch(TorvaneMath::CRadian(0.2291f));
    child->Roll(TorvaneMath::CRadian(-1.0423f));
    INode* parentCopy = Add("TurnedCopy");
    INode* childCopy = parentCopy->CreateChildNode("TiltedCopy", CVector3(), CQuaternion());
    // Only local orientation parts are copied. The child copy's world angles depend on its own
    // parts and on its parent copy's, so both copies are complete before the second loop compares
    // them.
    for (const auto& [node, copy] : {std::make_pair(parent, parentCopy), std::make_pair(child, childCopy)})
        for (const char* part : {"X", "Y", "Z", "W"})
            copy->SetPropertyValue(part, node->GetPropertyValue(part, node->GetCollection("Orientation")),
                                   copy->GetCollection("Orientation"));
    for (const auto& [node, copy] : {std::make_pair(parent, parentCopy), std::make_pair(child, childCopy)})
        for (const char* angle : {"Pitch", "Yaw", "Roll"})
        {
            // Texts are compared, not numbers with a tolerance, so a difference in the last
            // printed decimal fails.
            EXPECT_EQ(node->GetPropertyValue(angle, node->GetCollection("World_orientation")),
                      copy->GetPropertyValue(angle, copy->GetCollection("World_orientation")))
                << node->GetName() << " " << angle;
        }
}

// A load normalises the six-decimal parts of an orientation, which can move
// one of them by one in its last decimal: the rows save an orientation whose
// reload saves the same texts, over a whole turn of yaws a script may leave.
TEST_F(NodeTest, ATurnedNodesOrientationRowsSaveTheSameTextsAfterTheirReload)
{
    INode* turned = Add("Spun");
    INode* reloaded = Add("SpunReloaded");
    // Mismatches are counted and judged once at the end, since 2000 steps of 4 parts make 8000
    // comparisons.
    int differing = 0;
    for (int step = 0; step < 2000; ++step)
    {
        // Each step starts again from no rotation; otherwise the turns would add up. The last step
        // yaws by 0.0031 x 1999, about 6.197 radians, just short of a full turn, and pitches by
        // about 1.399.
        turned->SetOrientation(CQuaternion());
        turned->Yaw(TorvaneMath::CRadian(0.0031f * float(step)));
        turned->Pitch(TorvaneMath::CRadian(0.0007f * float(step)));
        // The reloaded node still holds the previous step's orientation when X is written. It
        // matches the source only once W, the fourth part, has arrived.
        for (const char* part : {"X", "Y", "Z", "W"})
            reloaded->SetPropertyValue(part, turned->GetPropertyValue(part, turned->GetCollection("Orientation")),
                                       reloaded->GetCollection("Orientation"));
        // Each comparison adds 1 for a differing text and 0 for an equal one.
        for (const char* part : {"X", "Y", "Z", "W"})
            differing += turned->GetPropertyValue(part, turned->GetCollection("Orientation")) !=
                         reloaded->GetPropertyValue(part, reloaded->GetCollection("Orientation"));
    }
    EXPECT_EQ(0, differing);
}

TEST_F(NodeTest, UnknownPropertyIsCodeFiveNamingTheOperation)
{
    INode* node = Add("Plain");
    const Core::CCoreException set = Failure([&] { node->SetPropertyValue("Colour", "1"); });
    EXPECT_EQ(set.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
    EXPECT_EQ(set.GetDescription(), "Property not found");
    EXPECT_EQ(set.GetSourceFunction(), "TorvaneApi::CNode::SetPropertyValue");
    // "W" is a row of Orientation but not of Position, so the lookup must stay within the
    // collection it is given.
    const Core::CCoreException get =
        Failure([&] { node->GetPropertyValue("W", node->GetCollection("Position")); });
    EXPECT_EQ(get.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
    EXPECT_EQ(get.GetSourceFunction(), "TorvaneApi::CNode::GetPropertyValue");
}

TEST_F(NodeTest, VisibleReadsTheRealVisibilityAndEmptyChangesNothing)
{
    // The parent carries no object itself. The light hangs on its child, so writing Visible has to
    // reach down the tree, and reading it has to look there too.
    INode* parent = Add("Lamps");
    INode* child = parent->CreateChildNode("Lamp", CVector3(), CQuaternion());
    Ogre::Light* light = Scene().createLight("Bulb");
    OgreNode(child)->attachObject(light);

    EXPECT_EQ(parent->GetPropertyValue("Visible"), "True");
    parent->SetPropertyValue("Visible", "False");
    EXPECT_FALSE(light->getVisible());
    EXPECT_EQ(parent->GetPropertyValue("Visible"), "False");
    // An empty text counts as neither True nor False. The light was hidden just before and must
    // stay so.
    parent->SetPropertyValue("Visible", "");
    EXPECT_FALSE(light->getVisible());
    parent->SetPropertyValue("Visible", "True");
    EXPECT_TRUE(light->getVisible());
}

TEST_F(NodeTest, ParentNodeOfADetachedNodeIsEmpty)
{
    // NodeAdd makes a node without a parent, unlike Add, which hangs it under the root.
    INode* node = facade.NodeAdd("Loose");
    EXPECT_EQ(node->GetPropertyValue("Parent_node"), "");
    EXPECT_EQ(node->GetPropertyValue("In_scene"), "False");
}

TEST_F(NodeTest, ChildrenAreFoundOnceAndBadOnesAreCodeFive)
{
    INode* parent = Add("Tree");
    INode* branch = parent->CreateChildNode("Branch", CVector3(), CQuaternion());
    EXPECT_EQ(parent->GetChildNode("Branch"), branch);
    // The cast selects the lookup by index. Both lookups must return the one API object that
    // belongs to the child, not a second one.
    EXPECT_EQ(parent->GetChildNode("Branch"), parent->GetChildNode(static_cast<unsigned short>(0)));
    EXPECT_EQ(branch->GetPropertyValue("Name"), "Branch");
    EXPECT_EQ(branch->GetParentNode(), parent);

    const struct
    {
        const char* function;
        // The tree has a single child, so index 0 is the only valid one and 1 is the first past
        // the end. In the last row the branch already hangs on a parent, and a node is not moved
        // to another parent without being removed first.
        std::function<void()> work;
    } failures[] = {
        {"TorvaneApi::CNode::GetChildNode", [&] { parent->GetChildNode(static_cast<unsigned short>(1)); }},
        {"TorvaneApi::CNode::GetChildNode", [&] { parent->GetChildNode("Leaf"); }},
        {"TorvaneApi::CNode::RemoveChild", [&] { parent->RemoveChild(static_cast<unsigned short>(4)); }},
        {"TorvaneApi::CNode::RemoveChild", [&] { parent->RemoveChild("Leaf"); }},
        {"TorvaneApi::CNode::RemoveAndDestroyChild",
         [&] { parent->RemoveAndDestroyChild(static_cast<unsigned short>(1)); }},
        {"TorvaneApi::CNode::AddChildNode", [&] { Add("Other")->AddChildNode(branch); }},
    };
    for (const auto& f : failures)
    {
        const Core::CCoreException e = Failure(f.work);
        EXPECT_EQ(e.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND) << f.function;
        EXPECT_EQ(e.GetSourceFunction(), f.function);
    }
    // A name already taken has a code of its own, unlike the refusals above.
    const Core::CCoreException taken =
        Failure([&] { parent->CreateChildNode("Branch", CVector3(), CQuaternion()); });
    EXPECT_EQ(taken.GetErrorCode(), Core::CCoreException::E_ALREADY_EXISTS);
    EXPECT_EQ(taken.GetSourceFunction(), "TorvaneApi::CNode::CreateChildNode");
    // None of the failed calls may have added or removed a child.
    EXPECT_EQ(parent->GetNodesCount(), 1);
}

// Each of these would close a loop that Ogre walks until the stack runs out.
TEST_F(NodeTest, AddChildNodeRefusesALoopAndLeavesTheTreeAsItWas)
{
    // Builds root > Top > Middle > Bottom, with Loose hanging nowhere.
    INode* top = Add("Top");
    INode* middle = top->CreateChildNode("Middle", CVector3(), CQuaternion());
    INode* bottom = middle->CreateChildNode("Bottom", CVector3(), CQuaternion());
    INode* loose = facade.NodeAdd("Loose");
    INode* root = Prismane::SceneRootNode(Scene(), facade.GetFacadeRef());

    // In three rows the child already has a parent, which is reason enough for a refusal. In the
    // other three, where the child is the loose node or the root, it has none. A check for an
    // existing parent would miss those, so they need a test of their own.
    const struct
    {
        const char* what;
        INode* parent;
        INode* child;
    } loops[] = {
        {"a loose node under itself", loose, loose},
        {"a hung node under itself", middle, middle},
        {"a node under its child", middle, top},
        {"a node under its grandchild", bottom, top},
        {"the root under its descendant", bottom, root},
        {"the root under a loose node", loose, root},
    };
    for (const auto& loop : loops)
    {
        const Core::CCoreException e = Failure([&] { loop.parent->AddChildNode(loop.child); });
        EXPECT_EQ(e.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND) << loop.what;
        EXPECT_EQ(e.GetSourceFunction(), "TorvaneApi::CNode::AddChildNode") << loop.what;
    }
    // Both ends of the chain are checked, as a refusal that came after a partial change would show
    // in a parent or in a child count.
    EXPECT_EQ(top->GetParentNode(), root);
    EXPECT_EQ(bottom->GetParentNode(), middle);
    EXPECT_EQ(root->GetParentNode(), nullptr);
    EXPECT_EQ(loose->GetNodesCount(), 0);
    EXPECT_EQ(bottom->GetNodesCount(), 0);
    root->ForceUpdate(true, false); // walks the whole tree: ends only without a loop

    bottom->AddChildNode(loose); // a loose node still hangs anywhere
    EXPECT_TRUE(loose->IsInSceneGraph());
}

TEST_F(NodeTest, RemoveChildKeepsOrMakesTheApiObject)
{
    INode* parent = Add("Holder");
    INode* wrapped = parent->CreateChildNode("Wrapped", CVector3(), CQuaternion());
    // Made through Ogre directly, so this child has no API object until one is asked for.
    OgreNode(parent)->createChildSceneNode("Bare");
    EXPECT_EQ(parent->RemoveChild("Wrapped"), wrapped);
    // With "Wrapped" gone, "Bare" is the one child left and so has index 0. RemoveChild must
    // create its API object in order to return it.
    INode* bare = parent->RemoveChild(static_cast<unsigned short>(0));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetName(), "Bare");
    EXPECT_EQ(parent->GetNodesCount(), 0);
    EXPECT_FALSE(wrapped->IsInSceneGraph());
    // Removing a child does not destroy it: the same API object can be hung again and is back in
    // the scene graph.
    parent->AddChildNode(wrapped);
    EXPECT_TRUE(wrapped->IsInSceneGraph());
}

TEST_F(NodeTest, UnnamedChildIsFoundByNodeGet)
{
    INode* parent = Add("Anonymous");
    INode* first = parent->CreateChildNode(CVector3(1, 2, 3), CQuaternion());
    INode* second = parent->CreateChildNode(CVector3(), CQuaternion());
    // A name is generated when none is given. It must differ between nodes, because NodeGet finds
    // a node by name alone.
    ASSERT_FALSE(first->GetName().empty());
    EXPECT_NE(first->GetName(), second->GetName());
    EXPECT_EQ(facade.NodeGet(first->GetName()), first);
    EXPECT_EQ(first->GetPosition().x, 1.0f);
}

TEST_F(NodeTest, LookupsByKind)
{
    INode* node = Add("Holder");
    Ogre::SceneNode* ogreNode = OgreNode(node);
    // The three objects come straight from Ogre's scene manager, so none has an API object yet.
    // That is what the lookups further down depend on.
    Ogre::Camera* camera = Scene().createCamera("Eye");
    Ogre::RibbonTrail* trail = Scene().createRibbonTrail("Trail");
    Ogre::Light* light = Scene().createLight("Unwrapped");
    // The casts give the list one element type; three different pointer types could not be deduced
    // together.
    for (Ogre::MovableObject* object : {static_cast<Ogre::MovableObject*>(camera),
                                        static_cast<Ogre::MovableObject*>(trail),
                                        static_cast<Ogre::MovableObject*>(light)})
        ogreNode->attachObject(object);

    // A camera asked for as a projector gives false, just like a name that is not attached. The
    // Has operations answer without throwing.
    EXPECT_TRUE(node->HasCameraAttached("Eye"));
    EXPECT_FALSE(node->HasProjectorAttached("Eye"));
    EXPECT_FALSE(node->HasCameraAttached("Nothing"));
    EXPECT_FALSE(node->HasProjectorAttached("Nothing"));
    // In Ogre a ribbon trail is a kind of billboard chain, so it is found under both kinds.
    EXPECT_TRUE(node->HasBillboardChainAttached("Trail"));
    EXPECT_TRUE(node->HasRibbonTrailAttached("Trail"));
    EXPECT_FALSE(node->HasLightAttached("Trail"));
    EXPECT_TRUE(node->HasObjectAttached("Unwrapped"));
    EXPECT_FALSE(node->HasObjectAttached("Nothing"));

    // The get operations make no API object.
    EXPECT_EQ(node->GetAttachedLight("Unwrapped"), nullptr);
    EXPECT_EQ(Prismane::FindLinkedMovable(light), nullptr);
    // LinkedObject makes the API object where FindLinkedMovable merely looks for one. From here on
    // the get operation has something to return for the camera.
    TorvaneApi::ICamera* cameraApi = Prismane::LinkedObject<TorvaneApi::CCamera>(camera, facade.GetFacadeRef());
    EXPECT_EQ(node->GetAttachedCamera("Eye"), cameraApi);

    // An object of the wrong kind is an error with code five, as is an unknown name. The light
    // above was of the right kind and lacked only its API object, which gives null instead.
    const Core::CCoreException projector = Failure([&] { node->GetAttachedProjector("Eye"); });
    EXPECT_EQ(projector.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
    EXPECT_EQ(projector.GetDescription(), "There is no projector with the specified name into the system");
    const Core::CCoreException unknown = Failure([&] { node->GetAttachedLight("Nothing"); });
    EXPECT_EQ(unknown.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
    EXPECT_EQ(unknown.GetSourceFunction(), "TorvaneApi::CNode::GetAttachedLight");
}

TEST_F(NodeTest, AttachDetachAndTheWalkedKinds)
{
    INode* node = Add("Shelf");
    Ogre::Entity* entity = Scene().createEntity("Box", ogre.MakeCubeMesh("NodeTestCube"));
    Ogre::BillboardSet* set = Scene().createBillboardSet("Sprites");
    Ogre::Light* light = Scene().createLight("Lamp");
    auto* meshApi = static_cast<TorvaneApi::IMeshInstance*>(Prismane::LinkedMovable(entity, facade.GetFacadeRef()));
    auto* setApi = static_cast<TorvaneApi::IBillboardSet*>(Prismane::LinkedMovable(set, facade.GetFacadeRef()));
    auto* lightApi = static_cast<TorvaneApi::ILight*>(Prismane::LinkedMovable(light, facade.GetFacadeRef()));
    node->AttachMeshInstance(meshApi);
    node->AttachBillboardSet(setApi);
    node->AttachLight(lightApi);

    EXPECT_EQ(node->GetAttachedMeshInstance("Box"), meshApi);
    EXPECT_EQ(node->GetAttachedBillboardSet("Sprites"), setApi);
    // Three objects are attached but two come back: the billboard set is left out of the walk,
    // although it can be found by name.
    const std::vector<Core::CBase*> walked = node->GetAllAttachedObjects();
    ASSERT_EQ(walked.size(), 2u);
    // The cast brings the interface pointer to the same base as the walked one. With several base
    // classes the two can differ in address while meaning one object.
    EXPECT_EQ(walked[0], dynamic_cast<Core::CBase*>(meshApi));
    EXPECT_EQ(walked[1], dynamic_cast<Core::CBase*>(lightApi));

    node->DetachObject("Sprites");
    // The sprites are already off, leaving the box at index 0 and the lamp behind it, so this
    // detaches the box.
    node->DetachObject(static_cast<unsigned short>(0));
    EXPECT_FALSE(node->HasBillboardSetAttached("Sprites"));
    EXPECT_FALSE(node->HasMeshInstanceAttached("Box"));
    EXPECT_EQ(Failure([&] { node->DetachObject(static_cast<unsigned short>(3)); }).GetErrorCode(),
              Core::CCoreException::E_ITEM_NOT_FOUND);
    node->DetachAllObjects();
    EXPECT_FALSE(light->isAttached());
    // Detaching takes the light off the node but leaves its link to the API object intact.
    EXPECT_EQ(Prismane::FindLinkedMovable(light), dynamic_cast<Core::CBase*>(lightApi));

    // A manual object the facade made hangs on the node as the other kinds do.
    node->AttachManualObject(facade.ManualObjectAdd("Mark"));
    EXPECT_EQ(Scene().getSceneNode("Shelf"), Scene().getManualObject("Mark")->getParentSceneNode());
}

/// Stands for the physics module's body: a movable object of the agreed type
/// that answers for its shape.
class CBodyStandIn : public Ogre::MovableObject, public TorvaneApi::IDynamicShapeCarrier
{
public:
    // The shape is neither copied nor owned, so it has to outlive the body.
    CBodyStandIn(const std::string& name, TorvaneApi::IDynamicShape* theShape) : MovableObject(name), shape(theShape) {}
    TorvaneApi::IDynamicShape* GetDynamicShape() override { return shape; }
    const Ogre::String& getMovableType() const override
    {
        // The function returns a reference, so the string must live on after the call; a local one
        // would be gone by then.
        static const Ogre::String type = TorvaneApi::kDynamicShapeMovableType;
        return type;
    }
    // A null box and a zero radius add nothing to the bounds of the node that carries the body.
    const Ogre::AxisAlignedBox& getBoundingBox() const override { return Ogre::AxisAlignedBox::BOX_NULL; }
    Ogre::Real getBoundingRadius() const override { return 0; }
    void _updateRenderQueue(Ogre::RenderQueue*) override {}
    void visitRenderables(Ogre::Renderable::Visitor*, bool) override {}

private:
    TorvaneApi::IDynamicShape* shape;
};

TEST_F(NodeTest, PhysicsBodiesAreFoundByTheirMovableType)
{
    INode* node = Add("Body");
    EXPECT_FALSE(node->HasDynamicShapeAttached());
    const Core::CCoreException none = Failure([&] { node->GetAttachedDynamicShape(); });
    EXPECT_EQ(none.GetErrorCode(), Core::CCoreException::E_ITEM_NOT_FOUND);
    EXPECT_EQ(none.GetDescription(), "There is no registered body for this node");

    CStubDynamicShape shape;
    // The name is arbitrary: the lookups take no name and go by the movable type.
    CBodyStandIn body("Crate", &shape);
    OgreNode(node)->attachObject(&body);
    EXPECT_TRUE(node->HasDynamicShapeAttached());
    EXPECT_EQ(node->GetAttachedDynamicShape(), &shape);
    // The body is attached, yet the walk over attached objects does not report it. It is reached
    // only through GetAttachedDynamicShape here.
    EXPECT_TRUE(node->GetAllAttachedObjects().empty());
    // The body is a local of this test, so it is taken off before it goes out of scope, while the
    // node is still there.
    OgreNode(node)->detachAllObjects();
}

TEST_F(NodeTest, ZoneOperationsAreCodeSevenOutsideAZoneScene)
{
    INode* node = Add("Outside");
    // Operations that only read, such as IsEnabled, are refused just like those that write, as an
    // ordinary scene node has no zone data to answer from.
    const std::function<void()> operations[] = {
        [&] { node->GetHomeZone(); },         [&] { node->SetHomeZone(nullptr); },
        [&] { node->IsAnchored(); },          [&] { node->AllowToVisit(true); },
        [&] { node->ClearVisitingZonesMap(); }, [&] { node->UpdateZoneData(); },
        [&] { node->Enable(false); },         [&] { node->IsEnabled(); },
    };
    for (const auto& operation : operations)
        EXPECT_EQ(Failure(operation).GetErrorCode(), Core::CCoreException::E_INVALID_OPERATION);
}

const char* const kZoneSceneManagerType = "PCZSceneManager";

/// A zone scene manager in the headless root: loading the very file the
/// graphics module linked registers the zone plug-in's scene manager.
Ogre::SceneManager* ZoneSceneManager()
{
    Ogre::Root& root = TestSupport::CHeadlessOgre::Root();
    // The root keeps its scene managers by name, and creating the same name twice would fail, so
    // an existing one is handed out again.
    if (root.hasSceneManager("NodeTestZones"))
        return root.getSceneManager("NodeTestZones");
    if (!TestSupport::CHeadlessOgre::LoadZonePlugin())
        return nullptr;
    // The cast is unchecked and holds because the type name passed asks for the plug-in's own
    // manager.
    auto* zones = static_cast<Ogre::PCZSceneManager*>(root.createSceneManager(kZoneSceneManagerType, "NodeTestZones"));
    // This sets up the default zone. It has to run before nodes are made, since they take that
    // zone as their home.
    zones->init("ZoneType_Default", "none");
    return zones;
}

TEST(NodeZoneTest, ChildrenStartInTheDefaultZoneAndCanBeDisabled)
{
    TestSupport::CHeadlessOgre ogre;
    Ogre::SceneManager* scene = ZoneSceneManager();
    ASSERT_NE(scene, nullptr);
    auto* zones = static_cast<Ogre::PCZSceneManager*>(scene);
    // No facade is involved in this test, so the root's API object is made from the scene alone.
    TorvaneApi::CNode* root = Prismane::SceneRootNode(*scene);
    INode* child = root->CreateChildNode("Zoned", CVector3(), CQuaternion());
    auto* zoneNode = static_cast<Ogre::PCZSceneNode*>(static_cast<TorvaneApi::CNode*>(child)->GetOgreObject());
    EXPECT_EQ(zoneNode->getHomeZone(), zones->getDefaultZone());
    EXPECT_TRUE(child->IsEnabled());
    child->Enable(false);
    EXPECT_FALSE(zoneNode->isEnabled());
    child->AllowToVisit(false);
    EXPECT_FALSE(child->AllowedToVisit());
    EXPECT_FALSE(child->IsAnchored());

    // The zone scene manager's lights are of a movable type of their own.
    zoneNode->attachObject(scene->createLight("ZoneLamp"));
    const std::vector<Core::CBase*> attached = child->GetAllAttachedObjects();
    ASSERT_EQ(attached.size(), 1u);
    EXPECT_NE(dynamic_cast<TorvaneApi::ILight*>(attached.front()), nullptr);
    // The scene manager stays in the root under its name, so its nodes are cleared for whoever is
    // handed it next.
    scene->clearScene();
}

TEST_F(NodeTest, NumbersOgreCannotTakeAreRefusedAndChangeNothing)
{
    INode* node = Add("Guarded");
    TestSupport::ExpectRowsRefused(*node, "TorvaneApi::CNode",
                                   {{"Position", "X", "nan"},
                                    {"Position", "Z", "1e39"},   // no float holds it
                                    {"Scale", "Y", "-inf"},
                                    {"Orientation", "X", "nan"},
                                    {"Orientation", "W", "0"}});   // the other three are 0: no rotation
    // Hiding by scaling and mirroring stay possible.
    Core::CPropertiesCollection* scale = node->GetCollection("Scale");
    node->SetPropertyValue("X", "0", scale);
    node->SetPropertyValue("Y", "-2", scale);
    EXPECT_EQ(Ogre::Vector3(0, -2, 1), OgreNode(node)->getScale());

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const TorvaneMath::CRadian badAngle(nan);
    // Rotate is given a sound angle but a zero axis, which has no direction to turn about.
    // SetOrientation gets four zeros, which are finite yet no rotation, so a check for finite
    // numbers alone would not do.
    const struct
    {
        const char* operation;
        std::function<void()> call;
    } calls[] = {
        {"SetPosition", [&] { node->SetPosition(CVector3(nan, 0, 0)); }},
        {"SetScale", [&] { node->SetScale(CVector3(0, nan, 0)); }},
        {"Scale", [&] { node->Scale(CVector3(1, 1, nan)); }},
        {"Translate", [&] { node->Translate(nan, 0, 0, TorvaneApi::GTS_LOCAL); }},
        {"SetOrientation", [&] { node->SetOrientation(CQuaternion(0, 0, 0, 0)); }},
        {"Rotate", [&] { node->Rotate(CVector3(), TorvaneMath::CRadian(1), TorvaneApi::GTS_LOCAL); }},
        {"Yaw", [&] { node->Yaw(badAngle); }},
        {"CreateChildNode", [&] { node->CreateChildNode("Lost", CVector3(nan, 0, 0), CQuaternion()); }},
    };
    for (const auto& c : calls)
    {
        const Core::CCoreException failure = TestSupport::Thrown(c.call);
        EXPECT_EQ(Core::E_INVALID_OPERATION, failure.GetErrorCode()) << c.operation;
        // The source function must be the operation called, not an inner one it might go through.
        EXPECT_EQ(std::string("TorvaneApi::CNode::") + c.operation, failure.GetSourceFunction());
    }
    // The scale still holds the (0, -2, 1) written through the rows, and the other values are
    // those the node was made with. No child may remain from the refused CreateChildNode.
    EXPECT_EQ(Ogre::Vector3::ZERO, OgreNode(node)->getPosition());
    EXPECT_EQ(Ogre::Vector3(0, -2, 1), OgreNode(node)->getScale());
    EXPECT_EQ(Ogre::Quaternion::IDENTITY, OgreNode(node)->getOrientation());
    EXPECT_EQ(0u, OgreNode(node)->numChildren());
}

}

namespace
{

// A node's plain move points at its Ogre node, so whoever keeps it holds it
// only while a watch on the node's API object reads the node: that watch
// must end before the Ogre node is gone, whatever road removes it.
TEST_F(NodeTest, AWatchOnANodeEndsWithItsOgreNodeOnEveryRoad)
{
    // Each pass adds a node called "Kept" again, so a road that left the old one behind would also
    // break the next pass. Two roads ignore the node they are given because they clear the whole
    // scene.
    const struct
    {
        const char* road;
        std::function<void(INode*)> remove;
    } roads[] = {
        {"NodeRemove", [&](INode* node) { facade.NodeRemove(node); }},
        {"NodeRemoveAll", [&](INode*) { facade.NodeRemoveAll(); }},
        {"Ogre's destroySceneNode", [&](INode* node) { Scene().destroySceneNode(OgreNode(node)); }},
        {"Ogre's clearScene", [&](INode*) { Scene().clearScene(); }},
    };
    for (const auto& c : roads)
    {
        SCOPED_TRACE(c.road);
        INode* node = Add("Kept");
        const Core::CWatchedPointer<INode> watch(node);
        // Shows that the plain move really holds the Ogre node's own address, which is what makes
        // the end of the watch matter.
        ASSERT_EQ(OgreNode(node), node->GetPositionMove().target);
        c.remove(node);
        // From the removal on, only the watch is consulted; the raw node pointer may no longer be
        // valid.
        EXPECT_EQ(nullptr, watch.Get());
        EXPECT_FALSE(Scene().hasSceneNode("Kept"));
    }
}

// A move is one test for all three components: a value that is not finite
// in any of them is refused naming the first such component, and every
// finite value, the extremes included, is taken as it is. The plain move a
// node hands out (what node components call every frame) is the same move,
// and its plain read gives the position taken.
TEST_F(NodeTest, APositionIsRefusedForAnyComponentNotFiniteAndTakenWhenAllAre)
{
    INode* node = Add("Moved");
    // The move is a target together with a table of functions. It is taken once and used for the
    // whole test, which is sound because the node stays alive throughout.
    const TorvaneApi::SPositionMove plain = node->GetPositionMove();
    ASSERT_NE(nullptr, plain.calls);
    ASSERT_NE(nullptr, plain.calls->move);
    ASSERT_NE(nullptr, plain.calls->read);
    const struct
    {
        const char* what;
        std::function<void(const CVector3&)> move;
    } roads[] = {
        {"SetPosition", [&](const CVector3& p) { node->SetPosition(p); }},
        {"the plain move", [&](const CVector3& p) { plain.calls->move(plain.target, p); }},
    };
    for (const auto& road : roads)
    {
        SCOPED_TRACE(road.what);
        // Resets through Ogre, without either road. The first road ends on an extreme position,
        // which would otherwise fail the second road's check that a refusal leaves zero.
        OgreNode(node)->setPosition(Ogre::Vector3::ZERO);
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        // With several bad components the first one counts: (inf, -inf, 0) names "inf" and (1,
        // nan, inf) names "nan".
        const struct
        {
            CVector3 position;
            const char* named;   // the value the refusal names
        } refused[] = {
            {CVector3(nan, 0, 0), "nan"},  {CVector3(0, inf, 0), "inf"},    {CVector3(0, 0, -inf), "-inf"},
            {CVector3(inf, -inf, 0), "inf"}, {CVector3(1, nan, inf), "nan"}, {CVector3(nan, nan, nan), "nan"},
            {CVector3(-inf, 1e30f, 1), "-inf"},
        };
        for (const auto& c : refused)
        {
            const Core::CCoreException failure = TestSupport::Thrown([&] { road.move(c.position); });
            EXPECT_EQ(Core::E_INVALID_OPERATION, failure.GetErrorCode()) << c.named;
            // The plain move reports SetPosition as its source as well, so callers see the same
            // refusal on both roads.
            EXPECT_EQ("TorvaneApi::CNode::SetPosition", failure.GetSourceFunction());
            // The leading ": " tells the signs apart: a message with ": -inf" contains "inf" but
            // not ": inf".
            EXPECT_NE(std::string::npos, failure.GetDescription().find(std::string(": ") + c.named)) << failure.GetDescription();
            EXPECT_EQ(Ogre::Vector3::ZERO, OgreNode(node)->getPosition()) << c.named;
        }

        // Adding or multiplying such components can overflow to infinity although each one is
        // finite, so one test for all three must not mistake that for a bad value. At the other
        // end, denorm_min would show as zero if small values were flushed.
        const float big = std::numeric_limits<float>::max();
        const float tiny = std::numeric_limits<float>::denorm_min();
        for (const CVector3& taken : {CVector3(big, -big, big), CVector3(-big, big, -big), CVector3(tiny, -tiny, -0.0f),
                                      CVector3(big, tiny, 0.0f)})
        {
            road.move(taken);
            // The comparison is by value, so -0.0 and 0.0 count as equal and the sign of a zero is
            // not checked.
            EXPECT_EQ(Ogre::Vector3(taken.x, taken.y, taken.z), OgreNode(node)->getPosition());
            // The plain read the node hands out with its move gives what GetPosition gives.
            EXPECT_EQ(node->GetPosition(), plain.calls->read(plain.target));
        }
    }
}

}
