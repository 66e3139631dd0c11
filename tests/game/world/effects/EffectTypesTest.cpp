// The effect types: each number names the factory type its effects are
// made by, every name is a row of the factory table, and every row of a
// visual effect has its factory, giving its effects the row's type number.

#include "game/world/effects/EffectTypes.h"

#include "game/world/actors/factories/EffectNodeFactory.h"
#include "game/world/effects/ParticleEffectFactories.h"
#include "game/flow/module/ActorFactoryTable.h"

#include <TorvaneApi/Actor.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace
{

using namespace Ashgrave;

// Holds three views of the effect types against each other: the number-to-name lookup, its
// reverse, and the rows of the factory table. The first test samples known numbers and both ends
// of the range, the second walks the numbers towards the table, and the third walks the table back
// towards the numbers. The sound and visual counts, 155 and 31, add up to 186 types, numbered 0 to
// 185.
TEST(EffectTypesTest, EachNumberNamesItsFactoryTypeAndOthersAreUnknown)
{
    const std::pair<int, const char*> rows[] = {
        {0, "EffectBackgroundSound"}, {5, "EffectFlames"},       {8, "EffectBulletTrail"},
        {9, "EffectMuzzleFlash"},     {15, "EffectRagdoll"},     {16, "EffectDie"},
        {50, "EffectPistolTavikShoot"}, {151, "EffectRifleKeldShoot"}, {185, "ExplosionMultiParticleSpitHit"},
        {-1, "Unknown"},              {186, "Unknown"},          {187, "Unknown"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.second, EffectTypeName(row.first)) << row.first;
    // The reverse lookup does not mirror the fallback name: 186 gives "Unknown", yet "Unknown"
    // gives no number back.
    EXPECT_EQ(kNoEffectTypeNumber, EffectTypeNumber("Unknown"));
    EXPECT_EQ(kNoEffectTypeNumber, EffectTypeNumber("Player"));
}

TEST(EffectTypesTest, EveryTypeIsADistinctEffectRowOfTheFactoryTable)
{
    std::map<std::string, EFactoryFamily> rows;
    for (const SActorFactoryRow& row : CActorFactoryTable::Rows())
        rows[row.typeName] = row.family;
    std::set<std::string> names;
    int sounds = 0;
    for (int type = 0; type < kEffectTypeCount; ++type)
    {
        const std::string name = EffectTypeName(type);
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second);
        EXPECT_EQ(type, EffectTypeNumber(name));
        // Must stop the test on failure, since rows[name] below would otherwise insert a missing
        // name with a zero family and count it.
        ASSERT_EQ(1u, rows.count(name)) << "no factory row of type " << type;
        sounds += rows[name] == EFactoryFamily::Sound ? 1 : 0;
    }
    EXPECT_EQ(155, sounds);
    EXPECT_EQ(31, kEffectTypeCount - sounds);
}

// The particle factories carry their effects' type number themselves; the
// other node factories give it in their set-up (EffectFactoriesTest).
TEST(EffectTypesTest, EveryVisualEffectRowMakesTheFactoryOfItsFamily)
{
    int visual = 0;
    for (const SActorFactoryRow& row : CActorFactoryTable::Rows())
    {
        const int type = EffectTypeNumber(row.typeName);
        if (type == kNoEffectTypeNumber || row.family == EFactoryFamily::Sound)
            continue;
        SCOPED_TRACE(row.typeName);
        ++visual;
        ASSERT_NE(nullptr, row.maker);
        // The maker returns a raw pointer that the caller owns, so each factory is freed at the
        // end of its round.
        std::unique_ptr<TorvaneApi::IActorFactory> factory(row.maker());
        EXPECT_EQ(row.typeName, factory->GetTypeName());
        EXPECT_NE(nullptr, dynamic_cast<CEffectNodeFactory*>(factory.get()));
        auto* particle = dynamic_cast<CEffectFactoryParticle*>(factory.get());
        auto* multi = dynamic_cast<CEffectFactoryMultiParticle*>(factory.get());
        // Comparing two bools checks both directions: a particle row must make a particle factory,
        // and a row of another family must not.
        EXPECT_EQ(row.family == EFactoryFamily::Particle, particle != nullptr);
        EXPECT_EQ(row.family == EFactoryFamily::MultiParticle, multi != nullptr);
        if (particle != nullptr)
        {
            EXPECT_EQ(type, particle->GetSettings().effectType);
        }
        if (multi != nullptr)
        {
            EXPECT_EQ(type, multi->GetSettings().effectType);
        }
    }
    // Keeps the loop from passing emptily if the filter above skipped too much.
    EXPECT_EQ(31, visual);
}

}
