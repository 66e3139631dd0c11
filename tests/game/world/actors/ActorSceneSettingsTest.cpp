// The options re-apply themselves to the running scene actor: once the game
// manager has found the scene, a changed option reaches it, and once the
// scene has gone, none does.

#include "game/world/actors/ActorScene.h"

#include "game/flow/GameManager.h"
#include "tests/game/support/GameShellFakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

/// A scene actor that notes which settings steps reach it.
class CNotingScene : public Ashgrave::CActorScene
{
public:
    CNotingScene() : CActorScene("Scene", nullptr, "Scene", nullptr) {}
    void ApplyPostProcessSettings() override { steps.push_back("post-process"); }
    void ApplyLightSettings() override { steps.push_back("lights"); }
    void ApplyShadowSettings() override { steps.push_back("shadows"); }
    void ApplyAnimationSettings() override { steps.push_back("animations"); }

    std::vector<std::string> steps;
};

class ActorSceneSettingsTest : public GameShellFakes::TLoadedSceneTest<CNotingScene>
{
protected:
    ActorSceneSettingsTest() : TLoadedSceneTest("settings.scs") {}
};

TEST_F(ActorSceneSettingsTest, ChangedOptionsReachTheRunningSceneAndNoneOnceItHasGone)
{
    Ashgrave::CSettingsManager& settings = manager.GetSettings();
    settings.SetPostProcessEffectsDetails("Low");
    settings.SetLightingDetails("Low");
    settings.SetShadowingDetails("Low");
    settings.SetAdditionalAnimations("Off");
    EXPECT_EQ((std::vector<std::string>{"post-process", "lights", "shadows", "animations"}), scene.steps);

    manager.ForgetScene(&scene);
    scene.steps.clear();
    settings.SetPostProcessEffectsDetails("High");
    settings.SetLightingDetails("High");
    EXPECT_TRUE(scene.steps.empty());
}

}
