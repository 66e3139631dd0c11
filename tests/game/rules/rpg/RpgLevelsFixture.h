#ifndef ASHGRAVE_TESTS_RPGLEVELSFIXTURE_H
#define ASHGRAVE_TESTS_RPGLEVELSFIXTURE_H

// The level rules' tests: a recording world in a game of the test's own, a
// main character unit as its player, a seeded random source, and changes to
// that game's settings (level-up rewards, feeds, scene settings) that are
// taken back after each test.

#include "tests/game/support/RpgDataFixture.h"
#include "tests/game/support/RpgFakes.h"
#include "tests/game/support/RpgUnitFixture.h"

#include "game/base/CurrentScene.h"

#include <Core/Log.h>

#include <string>
#include <vector>

namespace GameTests
{

/// One modifier of a settings record: {"Stat_id", "Modifier_value"}.
struct SSettingModifier
{
    int statId;
    int value;
};

class CRpgLevelsTest : public CRpgDataTest
{
protected:
    void SetUp() override
    {
        CRpgDataTest::SetUp();
        game.GetRandom().Seed(68u);
        world.player = &hero;
        world.units = {&hero};
        hero.RpgRecord.characterName = "Ada";
    }
    void TearDown() override
    {
        for (Core::CBase* record : changed)
            if (auto* action = dynamic_cast<TorvaneApi::IRpgSettingsGameActions*>(record))
                action->ClearModifiers();
            else if (auto* stat = dynamic_cast<TorvaneApi::IRpgSettingsStats*>(record))
                stat->ClearModifiers();
            else if (auto* skill = dynamic_cast<TorvaneApi::IRpgSettingsSkills*>(record))
                skill->ClearModifiers();
        for (const std::pair<Core::CBase*, std::pair<std::string, std::string>>& entry : properties)
            entry.first->SetPropertyValue(entry.second.first, entry.second.second);
        for (const std::string& name : doctrines)
            Game().GetTemplates().GetGameSettings().RemoveDoctrine(name);
        CRpgDataTest::TearDown();
    }

    /// The game the rules run in.
    RpgFakes::CHandedRpgGame& Game() { return game; }

    /// Replaces a game action's modifiers ("Experience") for this test.
    void SetGameAction(int id, const std::vector<SSettingModifier>& modifiers)
    {
        TorvaneApi::IRpgSettingsGameActions* action = Game().GetTemplates().GetGameSettings().FindGameAction(id);
        ASSERT_NE(nullptr, action) << id;
        action->ClearModifiers();
        for (const SSettingModifier& modifier : modifiers)
            action->AddModifier(modifier.statId, "", modifier.value);
        changed.push_back(action);
    }
    /// Replaces a stat setting's modifiers (its feeds) for this test.
    void SetStatFeeds(int id, const std::vector<SSettingModifier>& modifiers)
    {
        TorvaneApi::IRpgSettingsStats* stat = Game().GetTemplates().GetGameSettings().FindStat(id);
        ASSERT_NE(nullptr, stat) << id;
        stat->ClearModifiers();
        for (const SSettingModifier& modifier : modifiers)
            stat->AddModifier(modifier.statId, "", modifier.value);
        changed.push_back(stat);
    }
    /// Replaces a skill setting's modifiers (its feeds) for this test.
    void SetSkillFeeds(int id, const std::vector<SSettingModifier>& modifiers)
    {
        TorvaneApi::IRpgSettingsSkills* skill = Game().GetTemplates().GetGameSettings().FindSkill(id);
        ASSERT_NE(nullptr, skill) << id;
        skill->ClearModifiers();
        for (const SSettingModifier& modifier : modifiers)
            skill->AddModifier(modifier.statId, "", modifier.value);
        changed.push_back(skill);
    }
    /// Sets a property of a settings record for this test; the old text comes back after it.
    void SetProperty(Core::CBase* record, const std::string& name, const std::string& value)
    {
        properties.push_back({record, {name, record->GetPropertyValue(name)}});
        record->SetPropertyValue(name, value);
    }
    /// The settings of the current scene for this test, with that "Max_rank".
    void SetCurrentSceneMaxRank(int maxRank)
    {
        Ashgrave::CRpgGameSettings& settings = Game().GetTemplates().GetGameSettings();
        TorvaneApi::IRpgSettingsScene* scene =
            settings.GetOrCreateSceneSettings(Ashgrave::CurrentScene().GetCurrentSceneName());
        // Renamed after the test, so that no other test finds the scene's settings.
        properties.push_back({scene, {"Scene_name", "(a level test's scene)"}});
        SetProperty(scene, "Max_rank", std::to_string(maxRank));
    }
    /// Doctrine settings of these names for this test.
    void AddDoctrineSettings(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
        {
            Game().GetTemplates().GetGameSettings().GetOrCreateDoctrine(name);
            doctrines.push_back(name);
        }
    }
    /// The Warning lines of the game log.
    std::vector<std::string> Warnings() const
    {
        std::vector<std::string> found;
        for (const TestSupport::CMemoryLog::Line& line : log.Lines())
            if (line.second == Core::LMT_WARNING)
                found.push_back(line.first);
        return found;
    }

    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame game{world};
    CBoundUnit hero{"MainCharacterUnit", "Ada"};

private:
    std::vector<Core::CBase*> changed;
    std::vector<std::pair<Core::CBase*, std::pair<std::string, std::string>>> properties;
    std::vector<std::string> doctrines;
};

}

#endif
