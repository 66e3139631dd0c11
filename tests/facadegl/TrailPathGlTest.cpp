// Ribbon trails, water surfaces and paths through their API objects on a
// real GL application: trails grow behind the nodes and bones they follow,
// water surfaces hide their listed nodes from their two passes, and nodes
// destroyed while a surface lists them or a flow carries them are left
// alone afterwards.

#include "tests/support/FacadeScene.h"

#include "tests/support/MeshFixtures.h"
#include "tests/support/ThrownException.h"

#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/Bone.h"
#include "graphics/objects/FresnelSurface.h"
#include "graphics/objects/Path.h"
#include "graphics/objects/RibbonTrail.h"

#include <Core/CoreException.h>
#include <TorvaneApi/GraphicsMeshes.h>

// The showcase module's header, from its folder (an include folder of this program).
#include "tests/e2e/showcase/ShowBillboardParts.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

using TorvaneApi::CColourValue;
using TorvaneMath::CVector3;

// Joined with a method's name, this gives the source function that a thrown Core exception is
// expected to report, such as TorvaneApi::CRibbonTrail::AddNode.
const std::string kTrail = "TorvaneApi::CRibbonTrail::";
const std::string kSurface = "TorvaneApi::CFresnelSurface::";

// Shared ground for the tests below. The helpers hand out API objects, while OgreNode and the
// casts to the C-classes reach the engine objects behind them, so that a test can change one side
// and check the other.
class TrailPathGlTest : public TestSupport::FacadeSceneTest
{
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flag is already in place by
    // then.
    TrailPathGlTest() { sampleMedia = true; }

    void TearDown() override
    {
        // TearDown also runs when SetUp failed, and the facade may be null in that case.
        if (facade)
        {
            // Surfaces and trails hold on to scene nodes and meshes, so they go first, before the
            // fixtures' meshes and then the scene itself.
            facade->FresnelSurfaceRemoveAll();
            facade->RibbonTrailRemoveAll();
        }
        // The meshes go while Ogre is still there.
        fixtures.reset();
        // The base class comes last, because the steps above still need the facade and Ogre.
        FacadeSceneTest::TearDown();
    }

    /// A node of the scene `distance` ahead of the camera.
    TorvaneApi::INode* NodeAhead(const std::string& name, float distance)
    {
        // The node is made by name under the root and then placed through Ogre with the camera's
        // derived position, which is also the right local position as long as the root is not
        // moved.
        TorvaneApi::INode* node = facade->NodeAddAsChild(name, "SceneRoot");
        OgreNode(name)->setPosition(Camera()->getDerivedPosition() + Camera()->getDerivedDirection() * distance);
        return node;
    }
    // Ogre throws for an unknown name rather than returning null, so the result is used without a
    // check.
    Ogre::SceneNode* OgreNode(const std::string& name) { return Scene()->getSceneNode(name); }

    /// A trail drawn in white, hung at the root.
    TorvaneApi::IRibbonTrail* Trail(const std::string& name)
    {
        // Hanging the trail at the root means that the root cannot be one of the nodes it follows;
        // the tests add other nodes for that.
        TorvaneApi::IRibbonTrail* trail = facade->RibbonTrailAdd(name);
        trail->SetMaterialName("BaseWhiteNoLighting");
        facade->RibbonTrailAttachToNode(trail, "SceneRoot");
        return trail;
    }

    /// A water surface on a node below the camera.
    TorvaneApi::IFresnelSurface* Lake()
    {
        // The names are fixed because the tests look up the node, the surface and its entity by
        // them. Callers assert that the result is not null before they use it.
        facade->NodeAddAsChild("LakeNode", "SceneRoot");
        return facade->FresnelSurfaceAdd("Lake", "LakeNode", "Water/Fresnel", CVector3(128, 128, 0),
                                         CVector3(200, 200, 0), 1, CVector3(0, 0, 1), CVector3(0, 1, 0));
    }

    // Held by pointer so that TearDown can release the meshes early; a plain member would live
    // until the fixture's destructor, which runs after TearDown.
    std::unique_ptr<TestSupport::CMeshFixtures> fixtures = std::make_unique<TestSupport::CMeshFixtures>();
};

// Writes properties as text and reads them back as text, then checks the same values through the
// typed getters on chain 1, and finally checks that a refused write changes nothing.
TEST_F(TrailPathGlTest, TrailRowsReadBackWhatTheyWriteOnEveryChain)
{
    struct SRow
    {
        const char* name;
        const char* text;
        // The text expected back. It can differ from the text written, since numbers are
        // formatted: 250 comes back as " 250.00000", padded to ten characters, and 0.5 as
        // "0.500000".
        const char* read;
    };
    // The rows run in order on one trail. Trail_length stands twice: -5 is raised to 0, then 40
    // replaces it. The colour rows come before their alpha rows, so the later checks show both
    // parts side by side.
    const SRow rows[] = {
        {"Material", "BaseWhite", "BaseWhite"},
        {"Render_queue_group", "Render_queue_overlay", "Render_queue_overlay"},
        {"Override_polygon_mode", "False", "False"},
        {"Rendering_distance", "250", " 250.00000"},
        {"Max_chain_elements", "30", "30"},
        {"Use_texture_coords", "False", "False"},
        {"Texture_coords_range_U", "0.25", "   0.25000"},
        {"Texture_coords_range_V", "0.75", "   0.75000"},
        {"Use_vertex_colours", "False", "False"},
        {"Initial_colour", "65280", "65280"},
        {"Initial_alpha", "0.5", "0.500000"},
        {"Colour_change", "255", "255"},
        {"Alpha_change", "0.25", "0.250000"},
        {"Initial_width", "2.7", "2.700000"},
        {"Width_change", "1.5", "1.500000"},
        {"Other_texture_coords_start", "0.5", "0.500000"},
        {"Other_texture_coords_end", "0.9", "0.900000"},
        {"Texture_coords_direction", "V", "V"},
        {"Dynamic", "False", "False"},
        {"Visible", "False", "False"},
        {"Trail_length", "-5", "0.000000"},
        {"Trail_length", "40", "40.000000"},
    };
    TorvaneApi::IRibbonTrail* trail = Trail("Rows");
    // With two chains, index 1 is valid, and the typed checks below can show that the rows reached
    // more than the first chain.
    trail->SetNumberOfChains(2);
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.name) + " = " + row.text);
        trail->SetPropertyValue(row.name, row.text);
        EXPECT_EQ(row.read, trail->GetPropertyValue(row.name));
    }
    // Every chain took the per-chain rows; the colour kept its alpha.
    EXPECT_TRUE(CColourValue(0, 1, 0, 0.5f) == trail->GetInitialColour(1));
    // The colour number holds red in its lowest byte: 255 is 0x0000FF and gives red, while 65280
    // is 0x00FF00 and gives the green checked above.
    EXPECT_TRUE(CColourValue(1, 0, 0, 0.25f) == trail->GetColourChange(1));
    // The typed getter returns a whole number, so 2.7 comes back as 2 here and the 1.5 of the
    // width change as 1, although the text form kept the fractions.
    EXPECT_EQ(2u, trail->GetInitialWidth(1));
    EXPECT_EQ(1u, trail->GetWidthChange(1));
    EXPECT_EQ(30u, trail->GetMaxChainElements());
    EXPECT_EQ("Rows", trail->GetPropertyValue("Name"));
    EXPECT_EQ(Scene()->getRootSceneNode()->getName(), trail->GetPropertyValue("Parent_node"));
    EXPECT_EQ("True", trail->GetPropertyValue("Attached"));

    // The second direction entry, by index, is the same engine value.
    trail->SetPropertyValue(28, "U");
    EXPECT_EQ("U", trail->GetPropertyValue("Texture_coords_direction"));
    EXPECT_EQ(TorvaneApi::GTCD_U, trail->GetTextureCoordDirection());

    // Taken anew instead of comparing with the rows, because the direction has since changed from
    // V to U and the first Trail_length row no longer holds.
    std::vector<std::string> before;
    for (const SRow& row : rows)
        before.push_back(trail->GetPropertyValue(row.name));
    TestSupport::ExpectCoreException([&] { trail->SetPropertyValue("Colour", "1"); }, Core::E_ITEM_NOT_FOUND,
                                     "Property not found", kTrail + "SetPropertyValue");
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(before[i], trail->GetPropertyValue(rows[i].name)) << rows[i].name;
}

// Two chains allow the indexes 0 and 1, so 2 is the first that must be refused, by setters and
// getters alike.
TEST_F(TrailPathGlTest, TrailOperationsCheckTheirChainAndDirection)
{
    TorvaneApi::IRibbonTrail* trail = Trail("Chains");
    trail->SetNumberOfChains(2);
    // Distinct values on the last valid chain, checked again after the refused calls to show that
    // these did not spill over into it.
    trail->SetInitialColour(1, CColourValue(0.2f, 0.4f, 0.6f, 0.8f));
    trail->SetInitialWidth(1, 3);
    // The name in each pair completes the source function expected in the exception, so it has to
    // match the method called beside it.
    const std::vector<std::pair<const char*, std::function<void()>>> badChain = {
        {"SetInitialColour", [&] { trail->SetInitialColour(2, CColourValue()); }},
        {"GetInitialColour", [&] { trail->GetInitialColour(2); }},
        {"SetColourChange", [&] { trail->SetColourChange(2, CColourValue()); }},
        {"SetInitialWidth", [&] { trail->SetInitialWidth(2, 9); }},
        {"SetWidthChange", [&] { trail->SetWidthChange(2, 9); }},
        {"GetInitialWidth", [&] { trail->GetInitialWidth(2); }},
        {"GetWidthChange", [&] { trail->GetWidthChange(2); }},
        {"GetColourChange", [&] { trail->GetColourChange(2); }},
    };
    for (const auto& call : badChain)
        TestSupport::ExpectCoreException(call.second, Core::E_ITEM_NOT_FOUND, "Chain cannot be found",
                                         kTrail + call.first);
    EXPECT_TRUE(CColourValue(0.2f, 0.4f, 0.6f, 0.8f) == trail->GetInitialColour(1));
    EXPECT_EQ(3u, trail->GetInitialWidth(1));

    // Pairs of the value passed in and the value expected back. The last passes a raw 7 and
    // expects U.
    const std::pair<int, TorvaneApi::TEXTURE_COORD_DIRECTION> directions[] = {
        {TorvaneApi::GTCD_V, TorvaneApi::GTCD_V}, {TorvaneApi::GTCD_U, TorvaneApi::GTCD_U}, {7, TorvaneApi::GTCD_U}};
    for (const auto& direction : directions)
    {
        trail->SetTextureCoordDirection(static_cast<TorvaneApi::TEXTURE_COORD_DIRECTION>(direction.first));
        EXPECT_EQ(direction.second, trail->GetTextureCoordDirection()) << direction.first;
        EXPECT_EQ(direction.second == TorvaneApi::GTCD_V ? "V" : "U", trail->GetPropertyValue("Texture_coords_direction"));
    }

    TestSupport::ExpectCoreException([&] { trail->AddNode(nullptr); }, Core::E_INVALID_POINTER,
                                     "No object of the graphics module", kTrail + "AddNode");
    // The node the trail hangs on (the root) cannot be followed: Ogre would recurse.
    TestSupport::ExpectCoreException([&] { trail->AddNode(facade->NodeGet("SceneRoot")); },
                                     Core::E_INVALID_OPERATION, "A trail cannot follow the node it is attached to",
                                     kTrail + "AddNode");
    // Both refusals above must leave the list empty; otherwise the two nodes added next would not
    // both fit on the two chains.
    EXPECT_TRUE(trail->GetAttachedNodes().empty());
    trail->AddNode(NodeAhead("one", 5));
    trail->AddNode(NodeAhead("two", 5));
    // Each followed node takes a chain, and both are in use. The node "three" is still created,
    // since that happens before AddNode refuses it.
    const Core::CCoreException full = TestSupport::Thrown([&] { trail->AddNode(NodeAhead("three", 5)); });
    EXPECT_EQ(Core::E_INVALID_OPERATION, full.GetErrorCode()) << "two chains follow two nodes at most";
    EXPECT_EQ(kTrail + "AddNode", full.GetSourceFunction());

    // A clone has the chains, follows nothing and has no component.
    trail->SetNumberOfChains(3);
    // Switched on in the source so that the "False" read from the clone shows that this setting
    // was not copied.
    trail->SetPropertyValue("Component", "True");
    // Clone returns a more general type, so the cast is checked before the copy is used.
    auto* copy = dynamic_cast<TorvaneApi::IRibbonTrail*>(trail->Clone("ChainsCopy", nullptr));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(3u, copy->GetNumberOfChains());
    EXPECT_TRUE(copy->GetAttachedNodes().empty());
    EXPECT_EQ("False", copy->GetPropertyValue("Component"));
    EXPECT_EQ("ChainsCopy", copy->GetName());
}

// Follows a node, a bone and a plain Ogre node with one trail, moves the first two step by step
// between frames, and checks that their chains gain elements.
TEST_F(TrailPathGlTest, ATrailGrowsBehindAMovedNodeAndABone)
{
    fixtures->Keep(TestSupport::MakeSkinnedMesh("TrailWalker"));
    TorvaneApi::IRibbonTrail* trail = Trail("Wake");
    // One chain for each of the three followers: mover, arm and the bare node.
    trail->SetNumberOfChains(3);
    trail->SetTrailLength(50);
    // Ogre spaces the elements at trail length divided by maximum elements, here 50 / 40 = 1.25
    // units. The steps of 2 units below are longer than that, so they add elements.
    trail->SetMaxChainElements(40);
    TorvaneApi::INode* mover = NodeAhead("mover", 10);
    TorvaneApi::IMeshInstance* walker = facade->MeshInstanceAdd("walker", "TrailWalker");
    NodeAhead("walkerNode", 10);
    facade->MeshInstanceAttachToNode(walker, "walkerNode");
    TorvaneApi::IBone* arm = walker->GetSkeleton()->GetBone("Arm");
    Ogre::Bone* ogreArm = static_cast<TorvaneApi::CBone*>(arm)->GetOgreObject();
    // Without manual control, Ogre resets the bone when it animates the skeleton, and the moves
    // made below would be lost.
    ogreArm->setManuallyControlled(true);

    trail->AddNode(mover);
    trail->AddBone(arm);
    // A followed node without an API object shows as a null entry.
    Ogre::SceneNode* bare = Scene()->getRootSceneNode()->createChildSceneNode();
    Ogre::RibbonTrail* ogre = static_cast<TorvaneApi::CRibbonTrail*>(trail)->GetOgreObject();
    // Added on the Ogre trail directly, since AddNode takes an API object and this node has none.
    ogre->addNode(bare);
    EXPECT_EQ((std::vector<TorvaneApi::INode*>{mover, nullptr}), trail->GetAttachedNodes());
    EXPECT_EQ(std::vector<TorvaneApi::IBone*>{arm}, trail->GetAttachedBones());

    // Chains are handed out in the order of adding, so chain 0 belongs to the mover and chain 1 to
    // the arm.
    const size_t nodeBefore = ogre->getNumChainElements(0);
    const size_t boneBefore = ogre->getNumChainElements(1);
    for (int i = 0; i < 5; ++i)
    {
        OgreNode("mover")->translate(Ogre::Vector3(2, 0, 0));
        ogreArm->translate(Ogre::Vector3(0, 2, 0));
        // translate merely marks the bone as changed. This call works out its new derived position
        // and notifies its listener, the trail.
        ogreArm->_update(true, false);
        ASSERT_TRUE(RenderFrames(1));
    }
    EXPECT_GT(ogre->getNumChainElements(0), nodeBefore);
    EXPECT_GT(ogre->getNumChainElements(1), boneBefore);

    // The trail lets go of all three before the bare node and the walker, which owns the bone, are
    // destroyed.
    trail->RemoveNode(mover);
    trail->RemoveBone(arm);
    ogre->removeNode(bare);
    EXPECT_TRUE(trail->GetAttachedNodes().empty());
    EXPECT_TRUE(trail->GetAttachedBones().empty());
    Scene()->destroySceneNode(bare);
    facade->MeshInstanceRemove(walker);
    EXPECT_TRUE(RenderFrames(1));
}

/// Records, each time its target renders, whether the watched objects showed.
class CVisibilityProbe : public Ogre::RenderTargetListener
{
public:
    // The probe keeps plain pointers and owns nothing, so the watched objects must outlive its use
    // as a listener.
    explicit CVisibilityProbe(std::vector<Ogre::MovableObject*> theWatched) : watched(std::move(theWatched)) {}
    void preRenderTargetUpdate(const Ogre::RenderTargetEvent&) override
    {
        // Cleared for each update, so seen describes the latest one, with its entries in the order
        // of watched.
        seen.clear();
        for (Ogre::MovableObject* object : watched)
            seen.push_back(object->getVisible());
    }
    std::vector<Ogre::MovableObject*> watched;
    std::vector<bool> seen;
};

// Listens in on the reflection and refraction targets to see which nodes are hidden during each
// pass, then checks how the surface's properties read back.
TEST_F(TrailPathGlTest, AWaterSurfaceHidesItsListedNodesFromItsTwoPasses)
{
    TorvaneApi::IFresnelSurface* lake = Lake();
    ASSERT_NE(nullptr, lake);
    Prismane::CWaterSurface* surface = static_cast<TorvaneApi::CFresnelSurface*>(lake)->GetSurface();
    TorvaneApi::INode* under = NodeAhead("under", 20);
    TorvaneApi::INode* above = NodeAhead("above", 20);
    // Empty billboard sets are enough here: the probes read the objects' visible flags, not
    // pixels.
    Ogre::BillboardSet* underShape = Scene()->createBillboardSet();
    Ogre::BillboardSet* aboveShape = Scene()->createBillboardSet();
    OgreNode("under")->attachObject(underShape);
    OgreNode("above")->attachObject(aboveShape);

    // Both lambdas are wrapped in std::function because the entries of a braced list in a
    // range-for must share one type.
    for (const auto& add : {std::function<void()>([&] { lake->AddUnderSurfaceNode(nullptr); }),
                            std::function<void()>([&] { lake->AddAboveSurfaceNode(nullptr); })})
        EXPECT_EQ(Core::E_INVALID_POINTER, TestSupport::Thrown(add).GetErrorCode());
    lake->AddUnderSurfaceNode(under);
    lake->AddAboveSurfaceNode(above);
    lake->Enable(false);
    EXPECT_FALSE(lake->IsEnabled());
    lake->Enable(true);
    EXPECT_TRUE(lake->IsEnabled());

    // Added after the surface's own listeners, the probes see what they left.
    CVisibilityProbe reflection({underShape, aboveShape});
    CVisibilityProbe refraction({underShape, aboveShape});
    surface->GetReflectionTarget()->addListener(&reflection);
    surface->GetRefractionTarget()->addListener(&refraction);
    ASSERT_TRUE(RenderFrames(2));
    EXPECT_EQ((std::vector<bool>{false, true}), reflection.seen) << "the reflection hides what lies below";
    EXPECT_EQ((std::vector<bool>{true, false}), refraction.seen) << "the refraction hides what lies above";
    // Hiding lasts for the pass alone: after the frame both shapes are visible again for the main
    // view.
    EXPECT_TRUE(underShape->getVisible());
    EXPECT_TRUE(aboveShape->getVisible());
    // The probes are local objects and the targets keep plain pointers to them, so they must be
    // taken off before the test returns.
    surface->GetReflectionTarget()->removeListener(&reflection);
    surface->GetRefractionTarget()->removeListener(&refraction);

    lake->SetUseUnderwater(true);
    EXPECT_TRUE(lake->GetUseUnderwater());
    lake->SetFogMode(TorvaneApi::FOG_EXP2);
    EXPECT_EQ(TorvaneApi::FOG_NONE, lake->GetFogMode());
    // The size is stored in whole, unsigned numbers: 10.7 becomes 10 and 5.2 becomes 5, while -1
    // wraps to 4294967295, which as a float rounds to 4294967296.
    lake->SetPlaneSize(CVector3(10.7f, 5.2f, -1));
    const CVector3 size = lake->GetPlaneSize();
    EXPECT_EQ(10, size.x);
    EXPECT_EQ(5, size.y);
    EXPECT_EQ(4294967296.0f, size.z);
    lake->SetPosition(CVector3(1.5f, -2, 3));
    EXPECT_TRUE(CVector3(1.5f, -2, 3) == lake->GetPosition());
    // Setting a name is accepted without an error but has no effect: the surface keeps the one it
    // was added with.
    lake->SetName("Other");
    EXPECT_EQ("Lake", lake->GetName());
    EXPECT_EQ(facade->NodeGet("LakeNode"), lake->GetParentNode());
    // The three components are widened to Ogre's four with a last one of 1, and land on the first
    // sub-entity of the surface's plane.
    lake->UpdateCustomParameterByIndex(3, CVector3(1, 2, 3));
    EXPECT_EQ(Ogre::Vector4(1, 2, 3, 1), Scene()->getEntity("Lake")->getSubEntity(0)->getCustomParameter(3));
    lake->Enable(false);
    EXPECT_FALSE(lake->IsEnabled());
}

// Puts one node in both surface lists, on a flow and behind a trail, destroys it, and expects all
// four to have dropped it.
TEST_F(TrailPathGlTest, NodesDestroyedWhileListedOrCarriedAreLeftAlone)
{
    TorvaneApi::IFresnelSurface* lake = Lake();
    ASSERT_NE(nullptr, lake);
    Prismane::CWaterSurface* surface = static_cast<TorvaneApi::CFresnelSurface*>(lake)->GetSurface();
    TorvaneApi::INode* swimmer = NodeAhead("swimmer", 20);
    Ogre::BillboardSet* shape = Scene()->createBillboardSet();
    OgreNode("swimmer")->attachObject(shape);
    lake->AddUnderSurfaceNode(swimmer);
    lake->AddAboveSurfaceNode(swimmer);
    // A second node in the same list shows that the removal takes out the destroyed node and
    // leaves its neighbour.
    lake->AddAboveSurfaceNode(NodeAhead("kept", 20));

    TorvaneApi::IPath* path = facade->PathAdd("River", true);
    path->AddPoint(0, 0, 0);
    path->AddPoint(10, 0, 0);
    TorvaneApi::IPathFlow* flow = path->AddFlow(0, 0.1f, 1, true);
    flow->SetTarget(swimmer);
    // A trail may follow a node a flow carries: the flow leaves the node's listener alone.
    TorvaneApi::IRibbonTrail* trail = Trail("SwimmerWake");
    trail->AddNode(swimmer);
    lake->Enable(true);
    ASSERT_TRUE(RenderFrames(2));

    // The shape is detached and destroyed first, so the node has nothing attached when it is
    // removed.
    OgreNode("swimmer")->detachObject(shape);
    Scene()->destroyBillboardSet(shape);
    facade->NodeRemove("swimmer");
    EXPECT_EQ(std::vector<Ogre::SceneNode*>{}, surface->GetUnderWaterNodes());
    EXPECT_EQ(std::vector<Ogre::SceneNode*>{OgreNode("kept")}, surface->GetAboveWaterNodes());
    EXPECT_EQ(nullptr, flow->GetTarget());
    EXPECT_TRUE(trail->GetAttachedNodes().empty());
    // Steps the flows by hand after the node is gone, so that a pointer left in the flow would be
    // used here.
    manager->GetSplineTraksManager().Update(100);
    EXPECT_TRUE(RenderFrames(2)) << "the passes and the flow step touch no destroyed node";

    // A flow can be given a new node after its old one went.
    flow->SetTarget(facade->NodeGet("kept"));
    EXPECT_EQ(facade->NodeGet("kept"), flow->GetTarget());
}

// Removes parents and the nodes they refer to in varying order, then renders to show that nothing
// left over is still reached.
TEST_F(TrailPathGlTest, RemovalsReleaseTheApiObjectsOfTheirChildren)
{
    TorvaneApi::IPath* path = facade->PathAdd("Ring", true);
    path->AddPoint(0, 0, 0);
    path->AddPoint(1, 1, 1);
    // Flow i gets 0.1, 0.2 or 0.3 as its second value and carries rider i, so removing flow 0
    // leaves those of rider1 and rider2.
    for (int i = 0; i < 3; ++i)
        path->AddFlow(0, 0.1f * static_cast<float>(i + 1), 1, false)->SetTarget(NodeAhead("rider" + std::to_string(i), 5));
    path->RemoveFlow(0);
    EXPECT_EQ(2u, static_cast<TorvaneApi::CPath*>(path)->GetTrack()->GetFlowCount());
    // The targets outlive the path; the path's removal takes its flows and their API objects.
    facade->PathRemove("Ring");
    // This node was the target of a flow that went with the path, so its removal must not reach
    // back to that flow.
    facade->NodeRemove("rider1");
    ASSERT_NE(nullptr, Lake());
    facade->FresnelSurfaceRemove("Lake");
    facade->NodeRemove("LakeNode");
    TorvaneApi::IRibbonTrail* trail = Trail("Gone");
    trail->AddNode(facade->NodeGet("rider2"));
    // Removed while it still follows rider2; the node is destroyed next and must no longer have
    // the trail as its listener.
    facade->RibbonTrailRemove(trail);
    facade->NodeRemove("rider2");
    EXPECT_TRUE(RenderFrames(2));
}

// Runs the showcase's own building code and checks that its parts are linked: the flow's target is
// the node that the trail follows.
TEST_F(TrailPathGlTest, TheShowcasePartBuildsATrailOnAPathOverWater)
{
    Showcase::CShowPlace place;
    place.graphics = facade.get();
    Showcase::ShowTrailOnPath(place);

    TorvaneApi::IRibbonTrail* trail = facade->RibbonTrailGet("ShowTrail");
    ASSERT_NE(nullptr, trail);
    // Asserted rather than expected, because the first entry is read just below.
    ASSERT_EQ(1u, trail->GetAttachedNodes().size());
    TorvaneApi::IPathFlow* flow = facade->PathGet("ShowTrailPath")->GetFlow(0);
    EXPECT_EQ(trail->GetAttachedNodes()[0], flow->GetTarget());
    EXPECT_TRUE(facade->GetFresnelSurface("ShowWater")->IsEnabled());

    Ogre::RibbonTrail* ogre = static_cast<TorvaneApi::CRibbonTrail*>(trail)->GetOgreObject();
    for (int i = 0; i < 10; ++i)
    {
        // The path step comes before the frame, so each of the ten frames renders with the rider
        // already moved on; together the steps add up to 2000.
        manager->GetSplineTraksManager().Update(200);
        ASSERT_TRUE(RenderFrames(1));
    }
    EXPECT_GT(ogre->getNumChainElements(0), 1u) << "the flow carried the rider and the trail followed";
}

}
