// The quests' event texts reaching a loaded scene through the game's own
// quests' world: the scene's clock and goons, the teammates' orders and the
// enforced areas change as the texts say.

#include "game/world/actors/ActorScene.h"

#include "tests/game/support/GameShellFakes.h"
#include "game/world/actors/SceneTeammate.h"
#include "game/world/ai/AITeammateCommands.h"
#include "game/world/quests/Quest.h"
#include "game/world/quests/QuestWorld.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/things/PickableMapObjects.h"

#include <Core/CoreProperty.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

/// A teammate of a template name that the player controls.
class CQuestSceneTeammate : public Ashgrave::CBaseUnit, public Ashgrave::ISceneTeammate
{
public:
    CQuestSceneTeammate(const std::string& name, Core::CPropertiesCollection* theTemplate)
        : CBaseUnit(name, nullptr, "TeammateUnit", nullptr), unitTemplate(theTemplate)
    {
        AddProperty("PlayerControlled")->SetValue("True");
    }
    Core::CPropertiesCollection* GetUnitTemplate() override { return unitTemplate; }
    void StartDialog() override {}

    Core::CPropertiesCollection* unitTemplate;
};

/// The scene with its enforced areas in reach.
class CQuestEventsScene : public Ashgrave::CActorScene
{
public:
    CQuestEventsScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    using CActorScene::EnforcedAreas;
};

class QuestEventsScene : public GameShellFakes::TLoadedSceneTest<CQuestEventsScene>
{
protected:
    QuestEventsScene() : TLoadedSceneTest("quests.scs") {}

    /// Runs the text as the quest's event, the way the quest's event lists do.
    void Run(const std::string& text) { Ashgrave::QuestWorld().RunQuestEvent(quest, text); }
    /// The code of the unit's current order; 0 without one.
    static int OrderCode(Ashgrave::CBaseUnit& unit)
    {
        const Ashgrave::CBaseCommand* command = unit.GetAIPlanner().GetCommand();
        return command == nullptr ? 0 : command->GetCode();
    }

    Ashgrave::CQuest quest;
};

TEST_F(QuestEventsScene, TheClockAndTheGoonsFollowTheTexts)
{
    Run("Set time@1830@");
    Run("Scale time@2.5@");
    Run("Goons are enemies@FALSE@");
    EXPECT_EQ(1830, scene.GetDayNightCycle().GetCurrentTime());
    EXPECT_FLOAT_EQ(2.5f, scene.GetDayNightCycle().GetTimeFactor());
    EXPECT_FALSE(scene.GetGoonsAreEnemies());
    Run("Goons are enemies,true,");
    EXPECT_TRUE(scene.GetGoonsAreEnemies());
}

TEST_F(QuestEventsScene, OrdersGoToTheNamedTeammateWhenItStandsOrToAll)
{
    Axilane::CActor medicTemplate("Medic", nullptr, "Template", nullptr);
    medicTemplate.AddProperty("Name")->SetValue("Medic");
    CQuestSceneTeammate medic("Mate1", &medicTemplate);
    CQuestSceneTeammate other("Mate2", nullptr);
    scene.AddUnit(&medic);
    scene.AddUnit(&other);

    Run("Teammate command@Medic@hold");
    EXPECT_EQ(Ashgrave::CAITeammateCommandHold::kCode, OrderCode(medic));
    EXPECT_EQ(0, OrderCode(other));

    medic.Down = true;
    Run("Teammate command@Medic@attack");
    EXPECT_EQ(Ashgrave::CAITeammateCommandHold::kCode, OrderCode(medic));

    medic.Down = false;
    Run("Teammate command@all@regroup");
    EXPECT_EQ(Ashgrave::CAITeammateCommandRegroup::kCode, OrderCode(medic));
    EXPECT_EQ(Ashgrave::CAITeammateCommandRegroup::kCode, OrderCode(other));
    scene.RemoveUnit(&medic);
    scene.RemoveUnit(&other);
}

TEST_F(QuestEventsScene, AnObstacleSwitchesTheFirstEnforcedAreaOfItsName)
{
    Ashgrave::CEnforcedArea first("Gate", nullptr, "EnforcedArea", nullptr);
    Ashgrave::CEnforcedArea second("Gate", nullptr, "EnforcedArea", nullptr);
    scene.EnforcedAreas.Append(&first);
    scene.EnforcedAreas.Append(&second);

    Run("Activate obstacle@Gate@TRUE");
    EXPECT_TRUE(first.IsSwitching());
    EXPECT_FALSE(second.IsSwitching());
    Run("Activate obstacle@Wall@true");
    EXPECT_FALSE(second.IsSwitching());
}

}
