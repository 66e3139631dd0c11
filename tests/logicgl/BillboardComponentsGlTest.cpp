// The billboard component over the graphics facade's real billboard API
// objects: linked by its set's name and the billboard's index, it moves,
// turns and sizes that one billboard; an index the set has no billboard for
// is refused and the link stays.

#include "tests/logicgl/LogicSceneTest.h"
#include "tests/support/ThrownException.h"

#include "graphics/objects/Billboard.h"
#include "graphics/objects/BillboardSet.h"

#include <TorvaneApi/Scripting.h>

#include <OGRE/Ogre.h>
#include <gtest/gtest.h>

#include <cmath>

namespace
{

using TorvaneApi::IComponent;
using TorvaneMath::CQuaternion;
using TorvaneMath::CRadian;
using TorvaneMath::CVector3;

class BillboardComponentsGlTest : public TestSupport::LogicSceneTest
{
};

TEST_F(BillboardComponentsGlTest, ABillboardComponentMovesTurnsAndSizesTheBillboardItIsLinkedTo)
{
    auto* set = static_cast<TorvaneApi::CBillboardSet*>(facade->BillboardSetAdd("signs"));
    set->SetDefaultDimensions(3, 4);
    for (int i = 0; i < 3; ++i)
        set->CreateBillboard(CVector3(static_cast<float>(i), 0, 0), TorvaneApi::CColourValue());
    IComponent* component = api.ComponentAdd("sign", "Billboard", nullptr);
    component->SetPropertyValue("BillboardSet", "signs");
    component->SetPropertyValue("Object", "1");
    const Ogre::Billboard& linked = *set->GetOgreObject()->getBillboard(1);
    auto* wrapped = dynamic_cast<TorvaneApi::CBillboard*>(component->GetWrappedObject());
    ASSERT_NE(nullptr, wrapped);
    EXPECT_EQ(&linked, wrapped->GetOgreObject());
    EXPECT_EQ("1", component->GetPropertyValue("Object"));
    // The set's size until the billboard has one of its own.
    EXPECT_EQ(CVector3(3, 4, 0), component->GetScale());

    component->SetPosition(CVector3(5, 6, 7));
    component->SetOrientation(CQuaternion(CRadian(0.5f), CVector3(0, 1, 0)));
    component->SetScale(CVector3(2, 1.5f, 9));
    EXPECT_EQ(Ogre::Vector3(5, 6, 7), linked.getPosition());
    EXPECT_NEAR(0.5f, linked.getRotation().valueRadians(), 1e-5f);
    EXPECT_EQ(Ogre::Vector2(2, 1.5f), Ogre::Vector2(linked.getOwnWidth(), linked.getOwnHeight()));
    EXPECT_TRUE(set->GetOgreObject()->getBoundingBox().contains(Ogre::Vector3(5, 6, 7)));
    EXPECT_EQ(Ogre::Vector3(0, 0, 0), set->GetOgreObject()->getBillboard(0)->getPosition());

    // The getters read the billboard, changed behind the component's back.
    set->GetBillboard(1)->SetPosition(CVector3(1, 1, 1));
    EXPECT_EQ(CVector3(1, 1, 1), component->GetPosition());
    const CQuaternion turned = component->GetOrientation();
    EXPECT_NEAR(std::cos(0.25f), turned.w, 1e-5f);
    EXPECT_NEAR(std::sin(0.25f), turned.y, 1e-5f);

    for (const char* bad : {"3", "-1", "99999999999"})
    {
        SCOPED_TRACE(bad);
        EXPECT_EQ(Core::E_ITEM_NOT_FOUND,
                  TestSupport::Thrown([&] { component->SetPropertyValue("Object", bad); }).GetErrorCode());
        EXPECT_EQ("1", component->GetPropertyValue("Object"));
    }
    component->SetPosition(CVector3(8, 8, 8));
    EXPECT_EQ(Ogre::Vector3(8, 8, 8), linked.getPosition());
    EXPECT_EQ(3, set->GetBillboardsNumber());
    EXPECT_EQ(1u, set->GetBillboardWrapperCount());
    EXPECT_TRUE(RenderFrames(1)) << log.Text();
}

}
