// The chain-element component over the API objects of a real billboard
// chain: linked by chain number and index, it moves and sizes its element,
// keeps its turn to itself, refuses indexes the chain does not hold and lets
// go of an element that leaves the chain.

#include "tests/logicgl/LogicSceneTest.h"
#include "tests/support/ThrownException.h"

#include "graphics/objects/BillboardChain.h"

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using TorvaneApi::IComponent;
using TorvaneMath::CQuaternion;
using TorvaneMath::CVector3;

class ChainComponentsGlTest : public TestSupport::LogicSceneTest
{
protected:
    void AfterSetup() override
    {
        LogicSceneTest::AfterSetup();
        // Two chains; chain 1 holds "tail" (index 1) behind "head" (index
        // 0), added straight to Ogre as a loaded scene does, so their API
        // objects are made on first use.
        chain = facade->BillboardChainAdd("rope");
        chain->SetNumberOfChains(2);
        Ogre::BillboardChain& ogre = *static_cast<TorvaneApi::CBillboardChain*>(chain)->GetOgreObject();
        for (float y : {1.0f, 2.0f})
            ogre.addChainElement(1, Ogre::BillboardChain::Element(Ogre::Vector3(0, y, 0), 1, 0, Ogre::ColourValue::Red,
                                                                  Ogre::Quaternion::IDENTITY));
        facade->BillboardChainAttachToNode(chain, "SceneRoot");
    }

    /// A chain-element component linked through its rows.
    IComponent* Linked(const std::string& chainNumber, const std::string& index)
    {
        IComponent* component = api.ComponentAdd("link" + chainNumber + index, "BillboardChainElement", nullptr);
        component->SetPropertyValue("BillboardChain", "rope");
        component->SetPropertyValue("Chain", chainNumber);
        component->SetPropertyValue("Object", index);
        return component;
    }

    const Ogre::BillboardChain::Element& Record(unsigned int index)
    {
        return static_cast<TorvaneApi::CBillboardChain*>(chain)->GetOgreObject()->getChainElement(1, index);
    }

    TorvaneApi::IBillboardChain* chain = nullptr;
};

TEST_F(ChainComponentsGlTest, AnElementComponentMovesAndSizesItsElementAndKeepsItsTurn)
{
    IComponent* tail = Linked("1", "1");
    ASSERT_EQ(chain->GetChainElement(1, 1), tail->GetWrappedObject());
    EXPECT_EQ("1", tail->GetPropertyValue("Chain"));
    EXPECT_EQ("1", tail->GetPropertyValue("Object"));
    EXPECT_EQ("rope", tail->GetPropertyValue("BillboardChain"));

    tail->SetPosition(CVector3(4, 5, 6));
    tail->SetScale(CVector3(3, 3, 3));
    const CQuaternion turn(0.5f, 0.5f, 0.5f, 0.5f);
    tail->SetOrientation(turn);
    EXPECT_EQ(Ogre::Vector3(4, 5, 6), Record(1).position);
    EXPECT_FLOAT_EQ(2.97f, Record(1).width);
    EXPECT_EQ(Ogre::Quaternion::IDENTITY, Record(1).orientation);
    EXPECT_EQ(turn, tail->GetOrientation());
    // The head kept its values.
    EXPECT_EQ(Ogre::Vector3(0, 2, 0), Record(0).position);
    EXPECT_EQ(1, Record(0).width);

    // Read back from the chain, changed behind the component's back.
    chain->UpdateChainElement(1, 1, CVector3(7, 8, 9), 0.5f, 0, TorvaneApi::CColourValue());
    EXPECT_EQ(CVector3(7, 8, 9), tail->GetPosition());
    EXPECT_EQ(CVector3(0.5f, 0, 0), tail->GetScale());
    EXPECT_TRUE(RenderFrames(2)) << log.Text();
}

TEST_F(ChainComponentsGlTest, IndexesTheChainDoesNotHoldAreRefusedAndTheLinkStays)
{
    IComponent* head = Linked("1", "0");
    Core::CBase* linked = head->GetWrappedObject();
    ASSERT_NE(nullptr, linked);
    const std::vector<std::pair<const char*, const char*>> refused = {
        {"1", "2"}, {"1", "-1"}, {"0", "0"}, {"2", "0"}};
    for (const auto& index : refused)
    {
        SCOPED_TRACE(std::string(index.first) + "/" + index.second);
        head->SetPropertyValue("Chain", index.first);
        const Core::CCoreException e = TestSupport::Thrown([&] { head->SetPropertyValue("Object", index.second); });
        EXPECT_EQ(Core::CCoreException::E_ITEM_NOT_FOUND, e.GetErrorCode());
        EXPECT_EQ(linked, head->GetWrappedObject());
    }
}

TEST_F(ChainComponentsGlTest, AnElementThatLeavesTheChainLeavesItsComponentUnlinked)
{
    IComponent* tail = Linked("1", "1");
    IComponent* head = Linked("1", "0");
    chain->RemoveChainElement(1);
    EXPECT_EQ(nullptr, tail->GetWrappedObject());
    EXPECT_NE(nullptr, head->GetWrappedObject());
    // Unlinked, the component keeps what it is given.
    tail->SetPosition(CVector3(1, 1, 1));
    EXPECT_EQ(CVector3(1, 1, 1), tail->GetPosition());

    chain->SetMaxChainElements(4);
    EXPECT_EQ(nullptr, head->GetWrappedObject());
    facade->BillboardChainRemove(chain);
    EXPECT_EQ("", head->GetPropertyValue("BillboardChain"));
}

}
