#ifndef ASHGRAVE_TESTS_RPGEVENTSFIXTURE_H
#define ASHGRAVE_TESTS_RPGEVENTSFIXTURE_H

// The game singleton in a loaded scene of its own name, with a recording
// world, for the game-event, experience and achievement rules: the scene's
// settings record and the game actions a test changes are put back after
// it, and the random source is seeded.

#include "tests/game/support/GameShellFakes.h"
#include "tests/game/support/RpgFakes.h"
#include "tests/game/support/RpgUnitFixture.h"

#include "game/flow/GameManager.h"
#include "game/rules/rpg/RpgRandom.h"

#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsGameActions.h>
#include <TorvaneApi/AshgraveRpg/IRpgSettingsScene.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace RpgEventsFixture
{

/// A game action's "Experience" entries, kept to be put back.
using SavedEntries = std::vector<std::tuple<int, std::string, int>>;

class CRpgEventsTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        game.SetRpgWorld(&world);
        Ashgrave::SModuleInterfaces found;
        found.logic = &logic;
        found.graphics = &graphics;
        found.gui = &gui;
        game.SetInterfaces(found);
        game.SetParts(&parts);
        game.SetProjectDirectory(folder + "/Game/Bin");
        game.SetGameLog(&gameLog);
        logic.scene = &sceneActor;
        GameShellFakes::AddNamedStates();
        game.OnSceneLoaded(false, "C:\\Game\\Scenes\\" + std::string(kSceneName));
        // Events flow in a started game; an earlier test may have ended one.
        game.OnGameStarted();
        game.GetAchievements().Reset();
    }

    void TearDown() override
    {
        for (auto& saved : savedActions)
            RestoreAction(saved.first, saved.second);
        for (auto& saved : savedSceneValues)
            SceneRecord()->SetPropertyValue(saved.first, saved.second);
        game.GetAchievements().Reset();
        GameShellFakes::ResetGameManager();
        game.SetRpgWorld(nullptr);
        TempFolderTest::TearDown();
    }

    /// The loaded scene's settings record, made on first use.
    TorvaneApi::IRpgSettingsScene* SceneRecord()
    {
        return game.GetTemplates().GetGameSettings().GetOrCreateSceneSettings(kSceneName);
    }

    /// Sets an integer of the scene's settings record; put back after the test.
    void SetSceneValue(const std::string& key, int value)
    {
        if (savedSceneValues.count(key) == 0)
            savedSceneValues[key] = SceneRecord()->GetPropertyValue(key);
        SceneRecord()->SetPropertyValueAsInt(key, value);
    }

    /// Gives a game action exactly these entries (stat id, amount); put back after the test.
    void SetAction(int id, const std::vector<std::pair<int, int>>& entries)
    {
        TorvaneApi::IRpgSettingsGameActions* action = game.GetTemplates().GetGameSettings().FindGameAction(id);
        ASSERT_NE(nullptr, action) << id;
        if (savedActions.count(id) == 0)
            savedActions[id] = Entries(*action);
        action->ClearModifiers();
        for (const auto& entry : entries)
            action->AddModifier(entry.first, "", entry.second);
    }

    /// A seed whose first draw of a hundred is `draw`.
    static std::uint32_t SeedDrawing(int draw)
    {
        for (std::uint32_t seed = 1;; ++seed)
        {
            Ashgrave::CRpgRandom probe;
            probe.Seed(seed);
            if (probe.Below(100) == draw)
                return seed;
        }
    }

    /// Seeds the game's random source so that its next draw of a hundred is `draw`.
    void NextDrawIs(int draw) { game.GetRandom().Seed(SeedDrawing(draw)); }

    static constexpr const char* kSceneName = "rpgeventsscene.scs";

    Ashgrave::CRPGGameManager& game = Ashgrave::GetRPGGameManager();
    std::vector<std::string> shellCalls;
    GameShellFakes::RecordingParts parts{shellCalls};
    GameShellFakes::FakeLogic logic{shellCalls};
    GameShellFakes::FakeGraphics graphics{shellCalls};
    GameShellFakes::FakeGUI gui{shellCalls};
    GameShellFakes::FakeSceneActor sceneActor{shellCalls};
    TestSupport::CMemoryLog gameLog;
    RpgFakes::CFakeWorld world;

private:
    static SavedEntries Entries(TorvaneApi::IRpgSettingsGameActions& action)
    {
        SavedEntries entries;
        for (int index = 0; index < action.GetModifierCount(); ++index)
        {
            int statId = 0;
            std::string name;
            float value = 0.0f;
            action.GetModifier(static_cast<unsigned int>(index), statId, name, value);
            entries.emplace_back(statId, name, static_cast<int>(value));
        }
        return entries;
    }

    void RestoreAction(int id, const SavedEntries& entries)
    {
        TorvaneApi::IRpgSettingsGameActions* action = game.GetTemplates().GetGameSettings().FindGameAction(id);
        action->ClearModifiers();
        for (const auto& entry : entries)
            action->AddModifier(std::get<0>(entry), std::get<1>(entry), std::get<2>(entry));
    }

    std::map<int, SavedEntries> savedActions;
    std::map<std::string, std::string> savedSceneValues;
};

}

#endif
