#ifndef ASHGRAVE_TESTS_RPGDOCTRINEFIXTURE_H
#define ASHGRAVE_TESTS_RPGDOCTRINEFIXTURE_H

// Doctrine settings made for one test on the game singleton's settings
// (removed again afterwards), a hero unit in a recording world, and the
// rules' random source seeded so that every run draws the same numbers.

#include "tests/game/support/RpgDataFixture.h"
#include "tests/game/support/RpgFakes.h"
#include "tests/game/support/RpgUnitFixture.h"

#include "game/rules/rpg/Doctrine.h"

#include <TorvaneApi/AshgraveRpg/IRpgSettingsDoctrine.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace GameTests
{

/// A doctrine setting as a test writes it.
struct SDoctrineSetting
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> values; ///< property and its text
    std::vector<std::string> effects;
    std::vector<std::string> prerequisites;
    std::vector<std::string> conditions;
};

class CRpgDoctrineTest : public CRpgDataTest
{
protected:
    static constexpr std::uint32_t kSeed = 20261220u;

    void SetUp() override
    {
        CRpgDataTest::SetUp();
        game.GetRandom().Seed(kSeed);
        world.player = &hero;
        world.units.push_back(&hero);
    }
    void TearDown() override
    {
        for (const std::string& name : made)
            Settings().RemoveDoctrine(name);
        CRpgDataTest::TearDown();
    }

    /// The settings of the rules' game.
    Ashgrave::CRpgGameSettings& Settings() { return game.GetTemplates().GetGameSettings(); }
    /// Makes the doctrine setting (removed when the test ends).
    TorvaneApi::IRpgSettingsDoctrine& Make(const SDoctrineSetting& setting)
    {
        TorvaneApi::IRpgSettingsDoctrine* doctrine = Settings().GetOrCreateDoctrine(setting.name);
        made.push_back(setting.name);
        for (const auto& value : setting.values)
            doctrine->SetPropertyValue(value.first, value.second);
        for (const std::string& effect : setting.effects)
            doctrine->AddEffect(effect);
        for (const std::string& prerequisite : setting.prerequisites)
            doctrine->AddPrerequisite(prerequisite);
        for (const std::string& condition : setting.conditions)
            doctrine->AddCondition(condition);
        return *doctrine;
    }
    /// The hero's record.
    Ashgrave::CUnitRpgManager& Record() { return hero.RpgRecord; }

    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame game{world};
    CBoundUnit hero{"MainCharacterUnit", "Hero"};
    std::vector<std::string> made; ///< the settings to remove when the test ends
};

}

#endif
