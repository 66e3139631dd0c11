// Billboard set, billboard, billboard chain and chain element components:
// the link rows (by name, by index inside the set or chain), the derived
// links, and the transform operations that reach a billboard or an element
// (or stay in the cache while nothing is linked).

#include "tests/logic/components/SceneComponentFixture.h"
#include "tests/support/graphics/StubBillboard.h"
#include "tests/support/graphics/StubBillboardChain.h"
#include "tests/support/graphics/StubBillboardSet.h"

#include "logic/components/BillboardComponents.h"

#include <TorvaneApi/GraphicsParticles.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Constants.h>

#include <cmath>
#include <vector>

namespace
{

using Axilane::CComponentBillboard;
using Axilane::CComponentBillboardChain;
using Axilane::CComponentBillboardChainElement;
using Axilane::CComponentBillboardSet;
using SceneComponentTests::CSceneComponentTest;
using SceneComponentTests::ExpectFailure;
using TorvaneMath::CQuaternion;
using TorvaneMath::CRadian;
using TorvaneMath::CVector3;

const float kPi = 3.14159265f;

// Parts and owners refer to each other, so the owners are declared here and the parts' GetParent
// bodies follow once the owner classes are complete.
class FakeBillboardSet;
class FakeBillboardChain;

/// A billboard that keeps what it is given.
class FakeBillboard : public LogicFakes::Instanced<CStubBillboard>
{
public:
    FakeBillboard(FakeBillboardSet* theSet, int theIndex) : Instanced("billboard"), set(theSet), index(theIndex) {}
    TorvaneApi::IBillboardSet* GetParent() override;
    int GetIndex() override { return index; }
    CVector3 GetPosition() override { return position; }
    void SetPosition(const CVector3& value) override { position = value; }
    // The angle is kept as a plain float in radians, so a test can set or read the field directly
    // and compare it without the angle type.
    CRadian GetRotation() override { return CRadian(rotation); }
    void SetRotation(const CRadian& radians) override { rotation = radians.valueRadians(); }
    // Width and height start at 1, so the 2 and 5 expected after a scale cannot be left over from
    // the start.
    float GetOwnWidth() override { return width; }
    float GetOwnHeight() override { return height; }
    void SetDimensions(float w, float h) override
    {
        width = w;
        height = h;
    }

    FakeBillboardSet* set;
    int index;
    CVector3 position{0, 0, 0};
    float rotation = 0;
    float width = 1;
    float height = 1;
};

/// A set of three billboards; other indexes fail with code 5.
class FakeBillboardSet : public LogicFakes::Instanced<CStubBillboardSet, Core::BOT_BILLBOARDSET>
{
public:
    explicit FakeBillboardSet(const std::string& name) : Instanced(name) {}
    // Valid indexes are 0 to 2. The index is unsigned, so a negative number would arrive as a very
    // large one and fail the same range check.
    TorvaneApi::IBillboard* GetBillboard(unsigned int index) override
    {
        if (index >= billboards.size())
            throw Core::CCoreException(5, "Billboard index out of range", "FakeBillboardSet::GetBillboard", ".\\Test",
                                       __LINE__);
        // The pointer goes into the vector's own storage, and the tests compare these addresses.
        // The vector must therefore keep its size after construction.
        return &billboards[index];
    }
    void SetVisible(bool value) override { visible = value; }

    // The number given to each billboard equals its place in the vector, so billboards[2] answers
    // index 2. Each one holds the address of this set as its parent, so the set has to stay where
    // it was built.
    std::vector<FakeBillboard> billboards{{this, 0}, {this, 1}, {this, 2}};
    bool visible = true;
};

// Defined here because turning a FakeBillboardSet pointer into its interface needs the complete
// class.
TorvaneApi::IBillboardSet* FakeBillboard::GetParent()
{
    return set;
}

/// An element that keeps what it is given.
class FakeChainElement : public LogicFakes::Instanced<CStubBillboardChainElement>
{
public:
    FakeChainElement(FakeBillboardChain* theChain, short theChainIndex, int theIndex)
        : Instanced("element"), chain(theChain), chainIndex(theChainIndex), index(theIndex)
    {
    }
    TorvaneApi::IBillboardChain* GetParent() override;
    int GetChainIndex() override { return chainIndex; }
    int GetIndex() override { return index; }
    CVector3 GetPosition() override { return position; }
    void SetPosition(const CVector3& value) override { position = value; }
    float GetWidth() override { return width; }
    void SetWidth(float value) override { width = value; }

    FakeBillboardChain* chain;
    short chainIndex;
    int index;
    CVector3 position{0, 0, 0};
    float width = 1;
};

/// A billboard chain of two chains with two elements each; other places fail with code 5.
class FakeBillboardChain : public LogicFakes::Instanced<CStubBillboardChain, Core::BOT_BILLBOARDCHAIN>
{
public:
    explicit FakeBillboardChain(const std::string& name) : Instanced(name) {}
    // Searches by the pair of chain number and element index, so chain 1 with element 1 finds
    // elements[3]. A pair that is not in the list throws and never gives null.
    TorvaneApi::IBillboardChainElement* GetChainElement(unsigned int chain, unsigned int element) override
    {
        // The stored numbers are signed and the arguments are not, so both are cast to keep the
        // comparison in one type.
        for (FakeChainElement& candidate : elements)
            if (static_cast<unsigned int>(candidate.chainIndex) == chain &&
                static_cast<unsigned int>(candidate.index) == element)
                return &candidate;
        throw Core::CCoreException(5, "Chain element out of range", "FakeBillboardChain::GetChainElement", ".\\Test",
                                   __LINE__);
    }
    void SetVisible(bool value) override { visible = value; }

    // The elements lie flat, chain after chain, so the place is chain times two plus element.
    // Chain 1 with element 0 is elements[2], which the tests use directly.
    std::vector<FakeChainElement> elements{{this, 0, 0}, {this, 0, 1}, {this, 1, 0}, {this, 1, 1}};
    bool visible = true;
};

TorvaneApi::IBillboardChain* FakeChainElement::GetParent()
{
    return chain;
}

// Compares the four parts one by one within a small tolerance. A quaternion and its negative
// describe the same turn but would fail here, so the expected sign matters.
void ExpectNear(const CQuaternion& actual, const CQuaternion& expected)
{
    EXPECT_NEAR(actual.w, expected.w, 1e-5f);
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class BillboardComponentsTest : public CSceneComponentTest
{
protected:
    void SetUp() override
    {
        CSceneComponentTest::SetUp();
        // The list names its element type because it mixes sets and chains, which have no single
        // type to deduce. Billboards and elements are not registered, as they are reached by index
        // through their owner.
        for (Core::CBase* object : std::initializer_list<Core::CBase*>{&sprites, &sparks, &trail, &smoke})
            graphics.Add(*object);
    }

    // Two owners of each kind let the tests tell a link that was kept from one that was looked up
    // again: the same index exists in both.
    FakeBillboardSet sprites{"Sprites"};
    FakeBillboardSet sparks{"Sparks"};
    FakeBillboardChain trail{"Trail"};
    FakeBillboardChain smoke{"Smoke"};
};

TEST_F(BillboardComponentsTest, SetAndChainLinkByNameAndShowTheirObject)
{
    auto& set = Make<CComponentBillboardSet>("BillboardSet");
    auto& chain = Make<CComponentBillboardChain>("BillboardChain");
    EXPECT_EQ(set.GetPropertyValue("Object"), "");
    set.SetPropertyValue("Object", "Sprites");
    chain.SetPropertyValue("Object", "Trail");
    EXPECT_EQ(set.GetComponentObject(), &sprites);
    EXPECT_EQ(chain.GetPropertyValue("Object"), "Trail");

    // A failed look-up and an empty text keep the link.
    ExpectFailure([&] { set.SetPropertyValue("Object", "Nothing"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Object not found");
    // Sprites is registered, but as a billboard set. The chain's look-up goes by kind as well as
    // name, so it fails just like an unknown name.
    ExpectFailure([&] { chain.SetPropertyValue("Object", "Sprites"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "Object not found");
    chain.SetPropertyValue("Object", "");
    EXPECT_EQ(set.GetComponentObject(), &sprites);
    EXPECT_EQ(chain.GetComponentObject(), &trail);

    // With an object linked, the call has to reach the object and also change the component's own
    // flag. Both are checked below.
    set.SetVisible(false);
    chain.SetVisible(false);
    EXPECT_FALSE(sprites.visible);
    EXPECT_FALSE(trail.visible);
    EXPECT_FALSE(set.GetVisible());
    EXPECT_FALSE(chain.GetVisible());
}

TEST_F(BillboardComponentsTest, BillboardLinksByItsIndexInTheSet)
{
    auto& billboard = Make<CComponentBillboard>("Billboard");
    // Unlinked, the index row reads "0" while the name row is empty, so a "0" here does not prove
    // that a billboard is linked.
    EXPECT_EQ(billboard.GetPropertyValue("Object"), "0");
    EXPECT_EQ(billboard.GetPropertyValue("BillboardSet"), "");
    // Nothing can be looked up without a set, and the call passes quietly. The row has to be
    // written again once the set is known.
    billboard.SetPropertyValue("Object", "2");   // no set yet
    EXPECT_EQ(billboard.GetComponentObject(), nullptr);

    billboard.SetPropertyValue("BillboardSet", "Sprites");
    billboard.SetPropertyValue("Object", "2");
    EXPECT_EQ(billboard.GetComponentObject(), &sprites.billboards[2]);
    EXPECT_EQ(billboard.GetPropertyValue("Object"), "2");
    // Text that is not a number does not fail. It moves the link from billboard 2 to billboard 0.
    billboard.SetPropertyValue("Object", "abc");   // reads as 0
    EXPECT_EQ(billboard.GetComponentObject(), &sprites.billboards[0]);

    // An index the set does not hold fails and keeps the billboard; another
    // set keeps it too until "Object" is set again.
    billboard.SetPropertyValue("Object", "1");
    // 3 is the first index past the end of a set of three. The failed look-up must leave billboard
    // 1 linked.
    ExpectFailure([&] { billboard.SetPropertyValue("Object", "3"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "out of range");
    billboard.SetPropertyValue("Object", "");
    // The set row now shows Sparks while the linked billboard still belongs to Sprites.
    billboard.SetPropertyValue("BillboardSet", "Sparks");
    EXPECT_EQ(billboard.GetComponentObject(), &sprites.billboards[1]);
    EXPECT_EQ(billboard.GetPropertyValue("BillboardSet"), "Sparks");
    // The text is the same "1" as before, but it is now looked up in Sparks, so the link moves to
    // another object.
    billboard.SetPropertyValue("Object", "1");
    EXPECT_EQ(billboard.GetComponentObject(), &sparks.billboards[1]);
}

TEST_F(BillboardComponentsTest, ChainElementLinksByChainNumberAndIndex)
{
    auto& element = Make<CComponentBillboardChainElement>("BillboardChainElement");
    EXPECT_EQ(element.GetPropertyValue("Chain"), "0");
    EXPECT_EQ(element.GetPropertyValue("Object"), "0");
    element.SetPropertyValue("Object", "1");   // no chain yet
    EXPECT_EQ(element.GetComponentObject(), nullptr);

    element.SetPropertyValue("BillboardChain", "Trail");
    // The chain number only takes part in the look-up made by "Object", so it has to be written
    // first. Chain 1 with element 1 gives elements[3].
    element.SetPropertyValue("Chain", "1");
    element.SetPropertyValue("Object", "1");
    EXPECT_EQ(element.GetComponentObject(), &trail.elements[3]);
    EXPECT_EQ(element.GetPropertyValue("Object"), "1");
    EXPECT_EQ(element.GetPropertyValue("BillboardChain"), "Trail");

    // The chain number reads as a whole number: empty or not numeric is 0.
    for (const char* text : {"", "x7"})
    {
        // Writing "1" first makes sure the "0" read below was caused by the text and is not a
        // value left from the previous round.
        element.SetPropertyValue("Chain", "1");
        element.SetPropertyValue("Chain", text);
        EXPECT_EQ(element.GetPropertyValue("Chain"), "0") << text;
    }
    // The loop left the chain number at 0, so this finds chain 0 with element 0, the first in the
    // flat list.
    element.SetPropertyValue("Object", "0");
    EXPECT_EQ(element.GetComponentObject(), &trail.elements[0]);

    // A place the chain does not hold fails and keeps the element; so does
    // an empty text and another billboard chain.
    ExpectFailure([&] { element.SetPropertyValue("Object", "5"); },
                  Core::CCoreException::E_ITEM_NOT_FOUND, "out of range");
    element.SetPropertyValue("Object", "");
    // A new owner keeps the chain number 0. Writing "1" to "Object" below therefore finds chain 0
    // with element 1 in Smoke, which is elements[1].
    element.SetPropertyValue("BillboardChain", "Smoke");
    EXPECT_EQ(element.GetComponentObject(), &trail.elements[0]);
    element.SetPropertyValue("Object", "1");
    EXPECT_EQ(element.GetComponentObject(), &smoke.elements[1]);
}

TEST_F(BillboardComponentsTest, SetComponentObjectDerivesTheParentLinksAndNilUnlinksThem)
{
    auto& billboard = Make<CComponentBillboard>("Billboard");
    // Only the billboard is given. The set's name and the index 2 have to come from the
    // billboard's own GetParent and GetIndex.
    billboard.SetComponentObject(&sparks.billboards[2]);
    EXPECT_EQ(billboard.GetPropertyValue("BillboardSet"), "Sparks");
    EXPECT_EQ(billboard.GetPropertyValue("Object"), "2");
    billboard.SetComponentObject(nullptr);
    EXPECT_EQ(billboard.GetPropertyValue("BillboardSet"), "");
    EXPECT_EQ(billboard.GetPropertyValue("Object"), "0");

    auto& element = Make<CComponentBillboardChainElement>("BillboardChainElement");
    // elements[2] is chain 1 with element 0, so the chain row has to change from its default "0"
    // to "1" to pass.
    element.SetComponentObject(&smoke.elements[2]);
    EXPECT_EQ(element.GetPropertyValue("BillboardChain"), "Smoke");
    EXPECT_EQ(element.GetPropertyValue("Chain"), "1");
    element.SetComponentObject(nullptr);
    EXPECT_EQ(element.GetComponentObject(), nullptr);
    EXPECT_EQ(element.GetPropertyValue("BillboardChain"), "");
    // The chain number goes back to 0 together with the owner, so a later link does not start from
    // the old element's chain.
    EXPECT_EQ(element.GetPropertyValue("Chain"), "0");
    // Unlinked means no chain: "Object" must not reach the old one.
    element.SetPropertyValue("Object", "1");
    EXPECT_EQ(element.GetComponentObject(), nullptr);
}

TEST_F(BillboardComponentsTest, BillboardRotationIsATurnAboutY)
{
    auto& billboard = Make<CComponentBillboard>("Billboard");
    FakeBillboard& target = sprites.billboards[1];
    billboard.SetComponentObject(&target);

    // The billboard's rotation is in radians: a quarter turn is half pi.
    target.rotation = kPi / 2;
    // A turn by an angle holds the cosine of half the angle in w and the sine of half the angle on
    // its axis. For a quarter turn both are the square root of one half, about 0.7071, here on y.
    const float half = std::sqrt(0.5f);
    ExpectNear(billboard.GetOrientation(), CQuaternion(half, 0, half, 0));

    // Only the angle reaches the billboard, whatever the axis, in radians.
    const struct
    {
        float radians;
        CVector3 axis;
    } turns[] = {{kPi / 3, CVector3(0, 1, 0)}, {kPi / 3, CVector3(1, 0, 0)}, {kPi / 4, CVector3(0, 0, 1)}};
    for (const auto& turn : turns)
    {
        billboard.SetOrientation(CQuaternion(CRadian(turn.radians), turn.axis));
        EXPECT_NEAR(target.rotation, turn.radians, 1e-5f) << turn.axis.x << turn.axis.y << turn.axis.z;
    }
}

TEST_F(BillboardComponentsTest, BillboardMovesAndTakesWidthAndHeightFromTheScale)
{
    auto& billboard = Make<CComponentBillboard>("Billboard");
    FakeBillboard& target = sprites.billboards[0];
    billboard.SetComponentObject(&target);
    billboard.SetPosition(CVector3(1, 2, 3));
    // X becomes the width and Y the height. The 9 has no place in a billboard, so the scale reads
    // back as (2, 5, 0).
    billboard.SetScale(CVector3(2, 5, 9));
    EXPECT_EQ(target.position, CVector3(1, 2, 3));
    EXPECT_EQ(target.width, 2);
    EXPECT_EQ(target.height, 5);
    EXPECT_EQ(billboard.GetScale(), CVector3(2, 5, 0));
    // Writing to the target directly shows that the getter asks the linked billboard and does not
    // answer from the cached (1, 2, 3).
    target.position = CVector3(4, 5, 6);
    EXPECT_EQ(billboard.GetPosition(), CVector3(4, 5, 6));

    // A billboard has no visibility of its own: only the flag changes.
    billboard.SetVisible(false);
    EXPECT_FALSE(billboard.GetVisible());
    // Hiding one billboard must not hide the whole set, which would take its other billboards with
    // it.
    EXPECT_TRUE(sprites.visible);
}

TEST_F(BillboardComponentsTest, ChainElementWidthIsTheScaleSumTimesPointThreeThree)
{
    auto& element = Make<CComponentBillboardChainElement>("BillboardChainElement");
    FakeChainElement& target = trail.elements[1];
    element.SetComponentObject(&target);

    // The three parts are added and multiplied by 0.33: (3, 3, 3) gives 9 times 0.33, or 2.97, and
    // (1, 2, 3) gives 1.98. The last case has only X, which shows that the sum counts and not the
    // largest or the average part.
    const struct
    {
        CVector3 scale;
        float width;
    } cases[] = {{CVector3(3, 3, 3), 2.97f}, {CVector3(1, 2, 3), 1.98f}, {CVector3(10, 0, 0), 3.3f}};
    for (const auto& sized : cases)
    {
        element.SetScale(sized.scale);
        EXPECT_NEAR(target.width, sized.width, 1e-5f) << sized.scale.x << sized.scale.y << sized.scale.z;
    }
    target.width = 4;
    // Reading puts the width into X alone, so scale does not survive a round trip: writing (4, 0,
    // 0) back would set a width of 1.32.
    EXPECT_EQ(element.GetScale(), CVector3(4, 0, 0));

    element.SetPosition(CVector3(1, 2, 3));
    EXPECT_EQ(target.position, CVector3(1, 2, 3));
    target.position = CVector3(7, 8, 9);
    EXPECT_EQ(element.GetPosition(), CVector3(7, 8, 9));
}

TEST_F(BillboardComponentsTest, UnlinkedKindsKeepTransformsAndVisibilityInTheCache)
{
    auto& set = Make<CComponentBillboardSet>("BillboardSet");
    auto& chain = Make<CComponentBillboardChain>("BillboardChain");
    auto& billboard = Make<CComponentBillboard>("Billboard");
    auto& element = Make<CComponentBillboardChainElement>("BillboardChainElement");
    // Nothing is linked in this test, so each setter has to skip the object and each getter has to
    // answer from the component itself.
    set.SetVisible(false);
    chain.SetVisible(false);
    EXPECT_FALSE(set.GetVisible());
    EXPECT_FALSE(chain.GetVisible());

    // The turn is about X on purpose. A linked billboard would reduce it to an angle about Y,
    // while the cache has to return it whole.
    const CQuaternion turned(CRadian(kPi / 2), CVector3(1, 0, 0));
    billboard.SetPosition(CVector3(1, 2, 3));
    billboard.SetOrientation(turned);
    billboard.SetScale(CVector3(2, 5, 9));
    EXPECT_EQ(billboard.GetPosition(), CVector3(1, 2, 3));
    EXPECT_EQ(billboard.GetOrientation(), turned);
    // The 9 is kept here, although a linked billboard reads its third part as 0. The limits of the
    // object apply only once there is one.
    EXPECT_EQ(billboard.GetScale(), CVector3(2, 5, 9));

    element.SetPosition(CVector3(4, 5, 6));
    element.SetScale(CVector3(3, 3, 3));
    EXPECT_EQ(element.GetPosition(), CVector3(4, 5, 6));
    // No width is worked out without an element, so the scale comes back as given and not as a
    // single sum in X.
    EXPECT_EQ(element.GetScale(), CVector3(3, 3, 3));
}

}
