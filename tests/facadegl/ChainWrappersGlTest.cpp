// Billboard chains and their elements through their API objects on a real
// GL application: property rows, elements added, updated, removed and
// drawn, clones, and element API objects that go with the storage they
// point into.

#include "tests/support/FacadeScene.h"
#include "tests/support/MeshFixtures.h"
#include "tests/support/ThrownException.h"

#include "graphics/facade/GraphicsAPIInterface.h"
#include "graphics/objects/SceneObjects.h"

#include <Core/WatchedPointer.h>

// The showcase module's header, from its folder (an include folder of this program).
#include "tests/e2e/showcase/ShowBillboardParts.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace TorvaneApi;
using TestSupport::ExpectCoreException;
using TorvaneMath::CVector3;

// Full red with an alpha of 1, so that a drawn pixel can be judged by its channels alone.
const CColourValue kRed(1, 0, 0, 1);
const CColourValue kGreen(0, 1, 0, 1);

/// One property row: the text written and the text read back.
struct CRowCase
{
    // Null for rows directly on the object, otherwise the name of the collection that holds the
    // row.
    const char* collection;
    const char* name;
    const char* written;
    // Equal to the written text only when the object accepts and keeps it; rows that ignore the
    // write show their old value here.
    const char* read;
};

// Builds chains that are ready to draw and gives the tests access to the Ogre chain behind each
// one, so that a value can be checked on both sides.
class ChainWrappersGlTest : public TestSupport::FacadeSceneTest
{
protected:
    /// A chain of that name in front of the camera, hanging from the root.
    IBillboardChain* Chain(const std::string& name)
    {
        // The material is set before attaching, and the chain then belongs to the scene. Tests
        // that need a chain without a parent have to call the facade themselves.
        IBillboardChain* chain = facade->BillboardChainAdd(name);
        chain->SetMaterialName("BaseWhiteNoLighting");
        facade->BillboardChainAttachToNode(chain, "SceneRoot");
        return chain;
    }

    Ogre::BillboardChain& OgreChain(IBillboardChain* chain)
    {
        // The cast is unchecked: it relies on the facade making its chains as CBillboardChain.
        return *static_cast<CBillboardChain*>(chain)->GetOgreObject();
    }

    /// A point `distance` ahead of the camera, `up` above its axis.
    CVector3 Ahead(float distance, float up)
    {
        // Elements are placed by world coordinates taken from the camera. That matches their local
        // coordinates, because the chain hangs from the root.
        const Ogre::Vector3 p = Camera()->getDerivedPosition() + Camera()->getDerivedDirection() * distance +
                                Camera()->getDerivedUp() * up;
        return CVector3(p.x, p.y, p.z);
    }

    /// Checks each row: written, then read back; a missing row refused.
    static void ExpectRows(Core::CBase& object, const std::vector<CRowCase>& rows)
    {
        // The rows are applied in order to one object, so a second case for the same row starts
        // from the value of the first.
        for (const CRowCase& row : rows)
        {
            SCOPED_TRACE(row.name);
            Core::CPropertiesCollection* collection =
                row.collection != nullptr ? object.GetCollection(row.collection) : nullptr;
            object.SetPropertyValue(row.name, row.written, collection);
            EXPECT_EQ(row.read, object.GetPropertyValue(row.name, collection));
        }
    }
};

// Goes through the texts first and then compares the Ogre chain, so that a row which merely
// remembers its text would be caught.
TEST_F(ChainWrappersGlTest, ChainRowsReadBackWhatTheyWriteToTheChain)
{
    IBillboardChain* chain = Chain("rope");
    // An unknown render queue falls back to the main queue, and a lowercase "v" falls back to U
    // although V was set just before. Name, Parent_node, Attached and In_scene keep their real
    // state whatever is written. The root node is called "SceneRoot" by the facade but reads back
    // under Ogre's own name.
    ExpectRows(*chain, {
                           {nullptr, "Name", "other", "rope"},
                           {nullptr, "Parent_node", "other", "Ogre/SceneRoot"},
                           {nullptr, "Template", "True", "True"},
                           {nullptr, "Parent_template", "knot", "knot"},
                           {nullptr, "Material", "BaseWhite", "BaseWhite"},
                           {nullptr, "Render_queue_group", "Render_queue_8", "Render_queue_8"},
                           {nullptr, "Render_queue_group", "no queue", "Render_queue_main"},
                           {nullptr, "Override_polygon_mode", "False", "False"},
                           {nullptr, "Rendering_distance", "12.5", "  12.50000"},
                           {nullptr, "Max_chain_elements", "7", "7"},
                           {nullptr, "Number_of_chains", "3", "3"},
                           {nullptr, "Use_texture_coords", "False", "False"},
                           {nullptr, "Use_texture_coords", "True", "True"},
                           {nullptr, "Texture_coords_range_U", "0.25", "   0.25000"},
                           {nullptr, "Texture_coords_range_V", "0.75", "   0.75000"},
                           {nullptr, "Use_vertex_colours", "False", "False"},
                           {nullptr, "Dynamic", "False", "False"},
                           {nullptr, "Visible", "true", "False"},
                           {nullptr, "Attached", "False", "True"},
                           {nullptr, "In_scene", "False", "True"},
                           {nullptr, "Texture_coords_direction", "V", "V"},
                           {nullptr, "Texture_coords_direction", "v", "U"},
                           {nullptr, "Component", "True", "True"},
                       });
    // The rows reached the chain itself.
    Ogre::BillboardChain& ogre = OgreChain(chain);
    // The texts "7" and "3" must have changed the real storage of the chain, not only the rows.
    EXPECT_EQ(7u, ogre.getMaxChainElements());
    EXPECT_EQ(3u, ogre.getNumberOfChains());
    // The pair holds the U range at index 0 and the V range at index 1, so swapped rows would fail
    // here.
    EXPECT_EQ(0.25f, ogre.getOtherTextureCoordRange()[0]);
    EXPECT_EQ(0.75f, ogre.getOtherTextureCoordRange()[1]);
    EXPECT_EQ(Ogre::RENDER_QUEUE_MAIN, ogre.getRenderQueueGroup());
    EXPECT_FALSE(ogre.getUseVertexColours());

    // Unknown names and refused numbers change nothing.
    ExpectCoreException([&] { chain->SetPropertyValue("Nothing", "1"); }, 5, "Property not found",
                        "TorvaneApi::CBillboardChain::SetPropertyValue", "APIGraphicsInterface");
    // X is a row of a chain element's Position, not of the chain, so the chain must not know it.
    ExpectCoreException([&] { chain->GetPropertyValue("X"); }, 5, "Property not found",
                        "TorvaneApi::CBillboardChain::GetPropertyValue", "APIGraphicsInterface");
    // Zero, a negative number and a count far too large are each refused before the chain's
    // storage is rebuilt.
    for (const char* refused : {"0", "-1", "99999999"})
        EXPECT_ANY_THROW(chain->SetPropertyValue("Max_chain_elements", refused)) << refused;
    EXPECT_ANY_THROW(chain->SetPropertyValue("Rendering_distance", "nan"));
    // The last accepted values, 7 and 12.5, must have survived the refused writes.
    EXPECT_EQ("7", chain->GetPropertyValue("Max_chain_elements"));
    EXPECT_EQ("  12.50000", chain->GetPropertyValue("Rendering_distance"));
}

TEST_F(ChainWrappersGlTest, ElementRowsReadBackWhatTheyWriteToTheRecord)
{
    IBillboardChain* chain = Chain("rope");
    IBillboardChainElement* element = chain->AddChainElement(0, CVector3(1, 2, 3), 0.5f, 0.25f, kGreen);
    ExpectRows(*element, {
                             {"Position", "X", "4.5", "4.500000"},
                             {"Position", "Y", "-2", "-2.000000"},
                             {nullptr, "Width", "1.25", "1.250000"},
                             {nullptr, "TexCoord", "0.5", "0.500000"},
                             {nullptr, "Colour", "255", "255"},
                             {nullptr, "Name", "knot", "knot"},
                             {nullptr, "Component", "True", "True"},
                         });
    // Refers straight into the chain's storage. It stays valid only while nothing changes the
    // maximum or the number of chains and no element is added.
    const Ogre::BillboardChain::Element& record = OgreChain(chain).getChainElement(0, 0);
    // X and Y were written and Z was not, so the 3 from the creation remains.
    EXPECT_EQ(Ogre::Vector3(4.5f, -2, 3), record.position);
    EXPECT_EQ(1.25f, record.width);
    EXPECT_EQ(0.5f, record.texCoord);
    // The colour text 255 means full red with an alpha of 1, and it replaces the green that the
    // element was made with.
    EXPECT_EQ(Ogre::ColourValue(1, 0, 0, 1), record.colour);

    // "X" lives only in "Position".
    ExpectCoreException([&] { element->SetPropertyValue("X", "1"); }, 5, "Property not found",
                        "TorvaneApi::CBillboardChainElement::SetPropertyValue", "APIGraphicsInterface");
    ExpectCoreException([&] { element->GetPropertyValue("Nothing"); }, 5, "Property not found",
                        "TorvaneApi::CBillboardChainElement::GetPropertyValue", "APIGraphicsInterface");
    // The refused write to X without its collection must not have reached the position.
    EXPECT_EQ(4.5f, record.position.x);
}

TEST_F(ChainWrappersGlTest, ElementsAreAddedUpdatedRemovedAndDrawn)
{
    IBillboardChain* chain = Chain("beam");
    chain->SetUseTextureCoords(false);
    // One element lies 3 units below the view axis and the other 3 above it, each 6 wide. The
    // ribbon between them crosses the center of the picture, where the pixel is read.
    IBillboardChainElement* low = chain->AddChainElement(0, Ahead(10, -3), 6, 0, kRed);
    EXPECT_EQ(0, low->GetIndex());
    EXPECT_EQ(0, low->GetChainIndex());
    EXPECT_EQ(chain, low->GetParent());
    EXPECT_EQ(1u, chain->GetChainElementNum(0));
    IBillboardChainElement* high = chain->AddChainElement(0, Ahead(10, 3), 6, 1, kRed);
    EXPECT_EQ(2u, chain->GetChainElementNum(0));
    // The first element moved along; its object keeps the index it was made with.
    EXPECT_EQ(0, low->GetIndex());
    // New elements go in at the head: the second one takes place 0 and pushes the first to place
    // 1. The chain finds the object by its place, while GetIndex on the object does not follow the
    // move.
    EXPECT_EQ(low, chain->GetChainElement(0, 1));
    EXPECT_EQ(high, chain->GetChainElement(0, 0));
    ASSERT_TRUE(RenderFrames(2));
    EXPECT_GT(Pixel(160, 120).r, 0.9f) << log.Text();

    // Writes through an element object reach the drawn ribbon.
    low->SetColour(kGreen);
    high->SetColour(kGreen);
    ASSERT_TRUE(RenderFrames(2));
    EXPECT_GT(Pixel(160, 120).g, 0.9f);
    EXPECT_LT(Pixel(160, 120).r, 0.1f);
    // Place 1 is the element added first, so the write went to its current record and not to the
    // one at its old index.
    EXPECT_EQ(Ogre::ColourValue::Green, OgreChain(chain).getChainElement(0, 1).colour);

    // Updates by values and by another element; the orientation stays the identity.
    chain->UpdateChainElement(0, 0, CVector3(1, 2, 3), 2, 0.5f, kRed);
    // The update by chain and element number lands in the record at the head, and the object
    // pointing there reads the new values at once.
    EXPECT_EQ(CVector3(1, 2, 3), high->GetPosition());
    EXPECT_EQ(2, chain->GetChainElementWidth(0, 0));
    EXPECT_EQ(0.5f, chain->GetChainElementTexCoord(0, 0));
    EXPECT_EQ(1, chain->GetChainElementColour(0, 0).r);
    chain->UpdateChainElement(0, 1, high);
    EXPECT_EQ(CVector3(1, 2, 3), chain->GetChainElementPosition(0, 1));
    // The lower element was 6 wide. It reads 2 now because the values of the upper one were copied
    // into its record, while it keeps its own object.
    EXPECT_EQ(2, low->GetWidth());
    EXPECT_EQ(Ogre::Quaternion::IDENTITY, OgreChain(chain).getChainElement(0, 1).orientation);

    // The tail goes; the head stays and keeps its object.
    Core::CWatchedPointer<IBillboardChainElement> tail(low);
    // The argument is the number of the chain, not of an element; the call takes away one element
    // from the tail.
    chain->RemoveChainElement(0);
    EXPECT_EQ(1u, chain->GetChainElementNum(0));
    EXPECT_EQ(nullptr, tail.Get());
    EXPECT_EQ(high, chain->GetChainElement(0, 0));
    EXPECT_TRUE(RenderFrames(1));
}

TEST_F(ChainWrappersGlTest, IndexesPastTheCountsAreRefusedAndChangeNothing)
{
    IBillboardChain* chain = Chain("rope");
    // Must come before the element is added, because changing the number of chains discards
    // existing elements.
    chain->SetNumberOfChains(2);
    // Chain 0 stays empty and chain 1 has one element, so the valid index pairs shrink to (1, 0)
    // alone.
    chain->AddChainElement(1, CVector3(1, 1, 1), 1, 0, kRed);
    const CVector3 at(0, 0, 0);
    struct CBadIndex
    {
        // The method's name as it must appear at the end of the exception's source.
        const char* operation;
        std::function<void()> call;
    };
    // Three kinds of miss are covered: a chain number past the count, such as (2, 0); an element
    // past the end, such as (1, 1); and the first element of an empty chain, (0, 0).
    const std::vector<CBadIndex> cases = {
        {"GetChainElement", [&] { chain->GetChainElement(1, 1); }},
        {"GetChainElement", [&] { chain->GetChainElement(2, 0); }},
        {"GetChainElement", [&] { chain->GetChainElement(0, 0); }},
        {"GetChainElementNum", [&] { chain->GetChainElementNum(2); }},
        {"AddChainElement", [&] { chain->AddChainElement(2, at, 1, 0, kRed); }},
        {"UpdateChainElement", [&] { chain->UpdateChainElement(1, 1, at, 1, 0, kRed); }},
        {"UpdateChainElement", [&] { chain->UpdateChainElement(5, 0, at, 1, 0, kRed); }},
        {"RemoveChainElement", [&] { chain->RemoveChainElement(7); }},
        {"GetChainElementPosition", [&] { chain->GetChainElementPosition(1, 4); }},
        {"GetChainElementWidth", [&] { chain->GetChainElementWidth(3, 0); }},
        {"GetChainElementTexCoord", [&] { chain->GetChainElementTexCoord(1, 1); }},
        {"GetChainElementColour", [&] { chain->GetChainElementColour(0, 0); }},
    };
    for (const CBadIndex& c : cases)
    {
        SCOPED_TRACE(c.operation);
        const Core::CCoreException e = TestSupport::Thrown(c.call);
        // Code 5 stands for an item not found, the same code that an unknown property row gives.
        EXPECT_EQ(5, e.GetErrorCode());
        EXPECT_EQ(std::string("TorvaneApi::CBillboardChain::") + c.operation, e.GetSourceFunction());
    }
    // Both indexes are valid here, so only the null source element can be the reason for the
    // refusal.
    ExpectCoreException([&] { chain->UpdateChainElement(1, 0, nullptr); }, 2, "No chain element given",
                        "TorvaneApi::CBillboardChain::UpdateChainElement");
    // The refused add must not have put its element into another chain, and the one real element
    // keeps its position.
    EXPECT_EQ(0u, chain->GetChainElementNum(0));
    EXPECT_EQ(1u, chain->GetChainElementNum(1));
    EXPECT_EQ(CVector3(1, 1, 1), chain->GetChainElementPosition(1, 0));
    // Counts that would make Ogre divide by zero or allocate without bound.
    EXPECT_ANY_THROW(chain->SetMaxChainElements(0));
    EXPECT_ANY_THROW(chain->SetNumberOfChains(2000000));
    // The number of chains is still 2, so the refusal came before the storage was changed.
    EXPECT_EQ(2u, chain->GetNumberOfChains());
}

// The direction is read back through its row after each call, because the texts U and V show which
// of the two is in force.
TEST_F(ChainWrappersGlTest, TextureDirectionAndRenderQueueFollowTheirArguments)
{
    IBillboardChain* chain = Chain("rope");
    chain->SetTextureCoordDirection(true, true);
    EXPECT_EQ("V", chain->GetPropertyValue("Texture_coords_direction"));
    chain->SetTextureCoordDirection(false, false);
    // With the first argument false the call changes nothing: the direction stays at V although
    // the second argument asks for the other one.
    EXPECT_EQ("V", chain->GetPropertyValue("Texture_coords_direction"));
    chain->SetTextureCoordDirection(true, false);
    EXPECT_EQ("U", chain->GetPropertyValue("Texture_coords_direction"));
    chain->SetRenderQueueGroup(0x155);
    // Only the lowest eight bits of the group count: 0x155 loses its bit for 256 and becomes 0x55.
    // A billboard set differs here, as it refuses a group of 256.
    EXPECT_EQ(0x55, chain->GetRenderQueueGroup());
}

TEST_F(ChainWrappersGlTest, ClonesKeepTheOrderTheMaximumAndTheElementTexts)
{
    IBillboardChain* chain = Chain("rope");
    // A maximum of 30 exceeds Ogre's default of 20. A clone that did not take over the maximum
    // before copying would push out the oldest of the 25 elements.
    chain->SetMaxChainElements(30);
    // Both counts are set before the first element, since changing either of them empties the
    // chain.
    chain->SetNumberOfChains(2);
    // Elements go in at the head, so place 0 ends up with x = 24 and place 24 with x = 0. A clone
    // that added them in reading order would come out reversed.
    for (int i = 0; i < 25; ++i)
        chain->AddChainElement(0, CVector3(static_cast<float>(i), 0, 0), 1, 0, kRed);
    chain->AddChainElement(1, CVector3(0, 7, 0), 1, 0, kGreen)->SetPropertyValue("Name", "tip");
    chain->SetPropertyValue("Component", "True");

    auto* copy = dynamic_cast<IBillboardChain*>(chain->Clone("rope2", nullptr));
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(copy, facade->BillboardChainGet("rope2"));
    EXPECT_EQ(30u, copy->GetMaxChainElements());
    ASSERT_EQ(2u, copy->GetNumberOfChains());
    ASSERT_EQ(25u, copy->GetChainElementNum(0));
    // Compares place by place, so a reversed copy fails even though it holds the same elements.
    for (unsigned int i = 0; i < 25; ++i)
        EXPECT_EQ(chain->GetChainElementPosition(0, i), copy->GetChainElementPosition(0, i)) << i;
    // The Name text lives in the element's API object and not in the Ogre record, so the clone has
    // to carry it over separately.
    EXPECT_EQ("tip", copy->GetChainElement(1, 0)->GetPropertyValue("Name"));
    // The Component mark is not passed on to a clone, unlike the elements and their texts.
    EXPECT_EQ("False", copy->GetPropertyValue("Component"));

    // An element's clone goes to the head of its chain; the source keeps its index.
    IBillboardChainElement* source = chain->GetChainElement(0, 3);
    // Kept for comparison, because this index is the one the object was made with and need not
    // equal its present place, 3.
    const int sourceIndex = source->GetIndex();
    auto* twin = dynamic_cast<IBillboardChainElement*>(source->Clone("twin", nullptr));
    ASSERT_NE(nullptr, twin);
    EXPECT_EQ(twin, chain->GetChainElement(0, 0));
    // The twin at the head pushes the source from place 3 to place 4, but the source remains the
    // same object.
    EXPECT_EQ(source, chain->GetChainElement(0, 4));
    EXPECT_EQ(sourceIndex, source->GetIndex());
    EXPECT_EQ(source->GetPosition(), twin->GetPosition());
    EXPECT_EQ("twin", twin->GetPropertyValue("Name"));
    // The 25 elements and the twin make 26, which still fits below the maximum of 30, so nothing
    // is pushed out at the tail.
    EXPECT_EQ(26u, chain->GetChainElementNum(0));
}

TEST_F(ChainWrappersGlTest, ElementObjectsGoWithTheStorageTheyPointInto)
{
    IBillboardChain* chain = Chain("rope");
    chain->SetMaxChainElements(3);
    // Returns a watched pointer, so that the tests can ask whether the element object still exists
    // after the chain was rebuilt.
    const auto fresh = [&](unsigned int chainIndex) {
        return Core::CWatchedPointer<IBillboardChainElement>(
            chain->AddChainElement(chainIndex, CVector3(1, 2, 3), 1, 0, kRed));
    };
    using Rebuild = std::function<void()>;
    // The steps run in order and each one moves to a new value: the maximum goes from 3 to 4 and
    // then 5, the number of chains to 2 and back to 1. Repeating a current value might not rebuild
    // anything.
    const std::vector<std::pair<const char*, Rebuild>> rebuilds = {
        {"maximum", [&] { chain->SetMaxChainElements(4); }},
        {"number of chains", [&] { chain->SetNumberOfChains(2); }},
        {"maximum row", [&] { chain->SetPropertyValue("Max_chain_elements", "5"); }},
        {"chains row", [&] { chain->SetPropertyValue("Number_of_chains", "1"); }},
    };
    for (const auto& rebuild : rebuilds)
    {
        SCOPED_TRACE(rebuild.first);
        // Each step needs its own element, because the one before it is gone by then.
        Core::CWatchedPointer<IBillboardChainElement> element = fresh(0);
        rebuild.second();
        EXPECT_EQ(nullptr, element.Get());
    }

    // An element pushed out at the tail of a full chain goes too; its record
    // holds the new head, with an object of its own.
    chain->SetMaxChainElements(2);
    // With room for two, the third element forces out the first, which has reached the tail.
    Core::CWatchedPointer<IBillboardChainElement> first = fresh(0);
    Core::CWatchedPointer<IBillboardChainElement> second = fresh(0);
    Core::CWatchedPointer<IBillboardChainElement> third = fresh(0);
    EXPECT_EQ(nullptr, first.Get());
    EXPECT_EQ(second.Get(), chain->GetChainElement(0, 1));
    EXPECT_EQ(third.Get(), chain->GetChainElement(0, 0));
    // The reused record must not inherit the index or the object of the element that was pushed
    // out.
    EXPECT_EQ(0, third->GetIndex());

    // The chain's removal, by object or with all the others, takes its elements along.
    facade->BillboardChainRemove(chain);
    // The chain pointer is dead after the removal, so the check goes through the watched pointer
    // and not through the chain.
    EXPECT_EQ(nullptr, second.Get());
    IBillboardChain* other = Chain("other");
    // The second chain takes the path that removes all chains at once, which must release elements
    // just as the removal by object does.
    Core::CWatchedPointer<IBillboardChainElement> kept(other->AddChainElement(0, CVector3(), 1, 0, kRed));
    facade->BillboardChainRemoveAll();
    EXPECT_EQ(nullptr, kept.Get());
}

TEST_F(ChainWrappersGlTest, ParentsAreNoneUntilTheChainHangsFromANodeOrABone)
{
    // Made through the facade directly, since the fixture's helper would already attach it to the
    // root.
    IBillboardChain* chain = facade->BillboardChainAdd("loose");
    EXPECT_EQ(CVector3(0, 0, 0), chain->GetAbsolutePosition());
    const TorvaneMath::CQuaternion identity = chain->GetAbsoluteOrientation();
    // W comes first, so (1, 0, 0, 0) is the identity: a chain without a parent reports no rotation
    // and the origin as its position.
    EXPECT_EQ(TorvaneMath::CQuaternion(1, 0, 0, 0), identity);
    EXPECT_EQ("", chain->GetPropertyValue("Parent_node"));
    EXPECT_EQ(nullptr, chain->GetParentNode());
    EXPECT_EQ(nullptr, chain->GetParentTagPoint());
    // Without a node, the facade itself counts as the parent, while the two specific getters give
    // null.
    EXPECT_EQ(facade.get(), chain->GetParent());
    EXPECT_NE(nullptr, chain->GetMaterial());

    INode* mast = facade->NodeAdd("mast");
    mast->SetPosition(CVector3(1, 2, 3));
    mast->AttachBillboardChain(chain);
    EXPECT_EQ(mast, chain->GetParentNode());
    EXPECT_EQ("mast", chain->GetPropertyValue("Parent_node"));
    // The chain has no offset of its own, so its absolute position equals that of the node
    // carrying it.
    EXPECT_EQ(CVector3(1, 2, 3), chain->GetAbsolutePosition());
    // Ogre refuses to attach an object to a bone while it still has a parent, so the chain must
    // leave the node first.
    mast->DetachObject("loose");

    // Holds the test mesh for the rest of this scope; the instance using it is removed before the
    // scope ends.
    TestSupport::CMeshFixtures fixtures;
    fixtures.Keep(TestSupport::MakeSkinnedMesh("Body"));
    IMeshInstance* body = facade->MeshInstanceAdd("hero", "Body");
    facade->MeshInstanceAttachToNode(body, "mast");
    ITagPoint* hand = body->AttachBillboardChainToBone("Hand", chain, TorvaneMath::CQuaternion(), CVector3());
    ASSERT_NE(nullptr, hand);
    EXPECT_EQ(hand, chain->GetParentTagPoint());
    // The chain hangs from the bone, yet its parent node is found through the body that stands on
    // the mast. The Parent_node row stays empty in this case, so the row and the getter are not
    // interchangeable.
    EXPECT_EQ(mast, chain->GetParentNode());
    EXPECT_EQ("", chain->GetPropertyValue("Parent_node"));
    // The chain is taken off the bone before the body is removed, so it does not depend on a tag
    // point that is about to go.
    body->DetachBillboardChainFromBone("loose");
    facade->MeshInstanceRemove(body);
}

TEST_F(ChainWrappersGlTest, TheShowcaseChainHangsInTheScene)
{
    // Runs the showcase's own setup code against this facade, so the chain is then found by the
    // name that code gives it.
    Showcase::ShowBillboardChain(Showcase::CShowPlace{facade.get(), folder});
    IBillboardChain* chain = facade->BillboardChainGet("ShowBillboardChain");
    ASSERT_NE(nullptr, chain);
    EXPECT_TRUE(chain->IsInScene());
    ASSERT_EQ(2u, chain->GetNumberOfChains());
    EXPECT_EQ(16u, chain->GetChainElementNum(0));
    EXPECT_EQ(16u, chain->GetChainElementNum(1));
    // Place 0 is the head and place 15 the last of the 16 elements, so the strand has its head
    // below its tail.
    EXPECT_LT(chain->GetChainElementPosition(0, 0).y, chain->GetChainElementPosition(0, 15).y);
    EXPECT_TRUE(RenderFrames(2));
}

}
