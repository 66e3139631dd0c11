// The cover area: a plain game actor made by its factory, whose two scene
// hooks leave it as it was.

#include "game/world/actors/AICoverArea.h"

#include "tests/support/LogicFakes.h"

#include <TorvaneMath/Vector3.h>

#include <gtest/gtest.h>

namespace
{

using Ashgrave::CAICoverArea;

TEST(AICoverAreaTest, TheFactoryMakesAGameActorOfItsTypeAndTakesItApart)
{
    LogicFakes::SimpleActorFactory<CAICoverArea> factory("AICoverArea");
    TorvaneApi::IComponent* made = factory.Create(nullptr, "Cover1");
    auto* area = dynamic_cast<CAICoverArea*>(made);
    ASSERT_NE(nullptr, area);
    EXPECT_EQ("Cover1", area->GetName());
    EXPECT_EQ("AICoverArea", area->GetTypeName());
    EXPECT_EQ(&factory, area->GetFactory());
    EXPECT_NE(nullptr, dynamic_cast<TorvaneApi::IActor*>(made));
    // Every game actor takes console commands; a cover area ignores them.
    Ashgrave::CCommandExecutor* executor = area;
    executor->Execute("god", {"on"});
    factory.Destroy(made);
}

TEST(AICoverAreaTest, TheSceneHooksChangeNothing)
{
    CAICoverArea area("Cover2", nullptr, "AICoverArea", nullptr);
    Axilane::CActor marker("Marker", nullptr, "Part", nullptr);
    area.ComponentAdd(&marker);
    area.SetPosition(TorvaneMath::CVector3(4.0f, 0.0f, -2.0f));
    area.SetVisible(true);

    area.OnAddedToScene();
    area.OnRemovedFromScene();
    area.OnAddedToScene();

    EXPECT_EQ(TorvaneMath::CVector3(4.0f, 0.0f, -2.0f), area.GetPosition());
    EXPECT_EQ(1u, area.ComponentGetAll().size());
    EXPECT_EQ(&area, marker.GetParentActor());
    EXPECT_EQ("Cover2", area.GetName());
    area.ComponentRemoveAll();
}

}
