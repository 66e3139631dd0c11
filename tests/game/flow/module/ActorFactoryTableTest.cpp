// The game's factory table and its registration: the 235 rows with their
// positions, type names and families, the rows built so far, and what two
// project loads in a row, a refused registration and a load without the
// logic module's reset leave in the real logic module.

#include "tests/game/support/ActorFactoriesFixture.h"

#include "game/flow/GameManager.h"
#include "game/world/actors/AICoverArea.h"
#include "game/world/actors/ActorScene.h"
#include "game/world/actors/factories/ActorFactoryPlayer.h"
#include "game/world/actors/factories/ActorFactoryScene.h"
#include "game/world/actors/factories/ActorFactoryTrigger.h"
#include "game/world/actors/factories/ActorFactoryWater.h"
#include "game/world/actors/factories/ActorFlickeringLightFactory.h"
#include "game/world/actors/factories/EffectSoundFactory.h"
#include "game/world/actors/factories/PlainActorFactories.h"
#include "game/world/actors/factories/WaterSurfaceFactory.h"
#include "game/world/actors/factories/WorldActorFactories.h"
#include "game/world/effects/EffectTypes.h"
#include "game/flow/module/ActorFactoryTable.h"
#include "game/flow/module/AshgraveModule.h"
#include "game/world/units/AIUnit.h"
#include "game/world/units/AIUnitFactory.h"
#include "game/world/player/ActorPlayer.h"
#include "game/world/spawners/AllySpawnersFactory.h"
#include "game/world/spawners/SpawnMonstersFactory.h"
#include "game/world/units/BaseUnit.h"
#include "game/world/units/DefendAreaFactory.h"
#include "game/world/units/LocationFactory.h"
#include "game/world/units/enemies/DedaroKindFactories.h"
#include "game/world/units/enemies/EnemyUnit.h"
#include "game/world/units/enemies/EnemyUnitFactory.h"
#include "game/world/units/party/TeammateUnitFactory.h"
#include "game/world/units/party/NPCUnitFactory.h"
#include "game/world/things/items/ItemFactories.h"

#include "logic/ActorFactory.h"
#include "tests/support/LogicFakes.h"

#include <Core/CoreException.h>
#include <Core/InterfaceCollection.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace
{

using namespace Ashgrave;

/// The family runs of the table, by first and last position.
struct SRun
{
    // Both ends belong to the run and count from 1, like the rows' own positions. A single row has
    // the same number twice, as in 56 to 56.
    int first, last;
    EFactoryFamily family;
};

// The runs follow each other from 1 to 235 without a gap or an overlap, so each position has
// exactly one family. A family comes back in several runs because the table is ordered by position
// and not by family. A row inserted in the middle shifts every later run, and with it the
// positions used as keys in the two maps below.
const SRun kRuns[] = {
    {1, 36, EFactoryFamily::Plain},          {37, 42, EFactoryFamily::MultiParticle},
    {43, 55, EFactoryFamily::Sound},         {56, 56, EFactoryFamily::Plain},
    {57, 57, EFactoryFamily::Particle},      {58, 59, EFactoryFamily::Plain},
    {60, 60, EFactoryFamily::Sound},         {61, 65, EFactoryFamily::Particle},
    {66, 67, EFactoryFamily::Plain},         {68, 78, EFactoryFamily::Sound},
    {79, 79, EFactoryFamily::Particle},      {80, 101, EFactoryFamily::Sound},
    {102, 103, EFactoryFamily::Particle},    {104, 104, EFactoryFamily::Sound},
    {105, 106, EFactoryFamily::Particle},    {107, 109, EFactoryFamily::Sound},
    {110, 110, EFactoryFamily::Particle},    {111, 119, EFactoryFamily::Sound},
    {120, 122, EFactoryFamily::Particle},    {123, 124, EFactoryFamily::MultiParticle},
    {125, 156, EFactoryFamily::Sound},       {157, 160, EFactoryFamily::Particle},
    {161, 205, EFactoryFamily::Sound},       {206, 217, EFactoryFamily::Plain},
    {218, 235, EFactoryFamily::Sound},
};

/// The rows whose names are our own, by position.
const std::map<int, std::string> kNeutralNames = {
    {30, "Racer"}, {31, "Runabout"}, {68, "EffectShotgunVarnhawkShoot"}, {69, "EffectShotgunBrasklerShoot"},
    {70, "EffectShotgunHoltmarShoot"}, {125, "EffectPistolTavikShoot"}, {126, "EffectPistolHoltmarShoot"},
    {128, "EffectPistolOrskShoot"}, {135, "EffectPistolMirelShoot"}, {136, "EffectPistolMirelReload"},
    {137, "EffectRifleKeldShoot"}, {138, "EffectRifleKeldReload"}, {139, "EffectMachineGunFennShoot"},
    {140, "EffectMachineGunFennReload"}, {141, "EffectMachineGunDrossShoot"}, {142, "EffectMachineGunDrossReload"},
    {143, "EffectRifleHallanReload"}, {144, "EffectRifleHallanLastShoot"}, {145, "EffectRifleHallanShoot"},
    {146, "EffectRifleBrennReload"}, {147, "EffectRifleBrennShoot"}, {148, "EffectPistolWoldShoot"},
    {149, "EffectPistolWoldReload"}, {150, "EffectMachineGunTarrowReload"}, {151, "EffectMachineGunTarrowShoot"},
    {152, "EffectMachineGunSturnShoot"}, {153, "EffectMachineGunSturnReload"}, {154, "EffectRifleVeskShoot"},
    {155, "EffectRifleVeskReload"}, {218, "EffectRifleeKeldmoorShoot"}, {219, "EffectRifleeGarthShoot"},
    {220, "EffectRifleeAshmoorShoot"}, {221, "EffectPistolAshmoorShoot"}, {222, "EffectPistolCrannShoot"},
    {223, "EffectPistolDurnShoot"}, {224, "EffectPistolYarrowShoot"}, {225, "EffectShotgunBrelShoot"},
    {226, "EffectShotgunIsmereShoot"}, {227, "EffectShotgunWendale12Shoot"}, {228, "EffectShotgunWendale97Shoot"},
    {229, "EffectMachineGunFeskShoot"}, {230, "EffectMachineGunFallowShoot"}, {231, "EffectMachineGunBrennTwoShoot"},
    {232, "EffectMinigunMarlShoot"}, {233, "EffectMinigunMorrowShoot"}, {234, "EffectMinigunRathShoot"},
    {235, "EffectMinigunTarrowShoot"},
};

/// FNV-1a hashes of the names those rows replace: the test knows them without spelling them.
const std::uint64_t kReplacedNameHashes[] = {
    0xc2ed9bb623e7a0b7ull, 0x9ea4f7ea46c7e505ull, 0x92bdf2f484bed158ull, 0x2f6bc69cffffc6b0ull,
    0xc45e7646c5d0160aull, 0x219f189bfb718499ull, 0x946a6d8d1cfa328full, 0xf1d3739f877194c0ull,
    0xb5252705f2f93dbdull, 0xc4d8d06a096dff83ull, 0x952f627af0ab7c49ull, 0x131f799ce0c91bcfull,
    0x7b5e43383d8375f8ull, 0xb020f8f76da07cb4ull, 0xeb4898755febcc20ull, 0x0169aa7744810adcull,
    0x716d31de4bde64d6ull, 0xd815b648a6fb9ecaull, 0x597388a9217e886aull, 0x32bc1bb75f721783ull,
    0x992ff495b8e8c5bdull, 0x7183ffc529b7676eull, 0x29d39833adb383baull, 0xdaf050d26b609434ull,
    0xe3a612480b7c4078ull, 0xf10ac705dd35a3d6ull, 0xe1bd1c3756965e22ull, 0x4d09ae5e84d50970ull,
    0x551f59ece1c6a82cull, 0xb4849142b8d4d50cull, 0x728712e0afd63345ull, 0x82b966ab01f28dc5ull,
    0x56e2589ee8224587ull, 0x4ae9e44a56a68776ull, 0x45e5701e8093995cull, 0x66830e6be201686eull,
    0xab9df13795c0fb0full, 0x8be86b00f75cf127ull, 0xe68a515c882f71daull, 0xcc794845a5331b8aull,
    0x2ba9a726d22f33abull, 0x4ac6e0248d12c6e3ull, 0x443bf70b1b7c6c27ull, 0xf8df37a33d1ec5aeull,
    0x0965c5de5de5da55ull, 0xa7bb2790505eebc5ull, 0x7921de578137ffd2ull,
};

// The 64-bit FNV-1a hash of the text's bytes. It must stay exactly this algorithm, since the
// hashes listed above were computed beforehand and would silently stop matching anything if it
// changed. As a check, the text "a" gives 0xaf63dc4c8601ec8c.
std::uint64_t NameHash(const std::string& text)
{
    // The standard 64-bit FNV starting value. The multiplier below is the prime that belongs to
    // it.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    // Bytes are read as unsigned, so one above 127 is not sign-extended and cannot disturb the
    // upper bits of the hash.
    for (unsigned char c : text)
    {
        // The byte goes in before the multiplication. The other order is plain FNV-1, which gives
        // different hashes. The product is meant to overflow: unsigned arithmetic keeps the low 64
        // bits.
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

/// The rows built so far, with the class each row's maker must make.
const std::map<int, std::function<bool(TorvaneApi::IActorFactory*)>>& BuiltRows()
{
    // Built on the first call and shared by the later ones, so the returned reference stays valid.
    // The map sorts by position itself, so the order of the entries here does not matter; 24
    // stands after 26 without harm.
    static const std::map<int, std::function<bool(TorvaneApi::IActorFactory*)>> rows = {
        {1, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CActorFactoryPlayer*>(f) != nullptr; }},
        {2, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CActorFactoryScene*>(f) != nullptr; }},
        {3, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CActorFactoryIntroScene*>(f) != nullptr; }},
        {4, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CBaseUnitFactory*>(f) != nullptr; }},
        {5, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CTeammateUnitFactory*>(f) != nullptr; }},
        {6, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CGoonUnitFactory*>(f) != nullptr; }},
        {7, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CSpawnTeammateFactory*>(f) != nullptr; }},
        {8, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CSpawnGoonFactory*>(f) != nullptr; }},
        {9, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CNPCUnitFactory*>(f) != nullptr; }},
        {10, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CSpawnNPCFactory*>(f) != nullptr; }},
        {11, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CEnemyUnitFactory*>(f) != nullptr; }},
        {12, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CDedaroFatUnitFactory*>(f) != nullptr; }},
        {13, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CDedaroMarauderUnitFactory*>(f) != nullptr; }},
        {14, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CDedaroSpitUnitFactory*>(f) != nullptr; }},
        {15, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CDedaroMarauderGunnerUnitFactory*>(f) != nullptr; }},
        {16, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CDedaroHalfUnitFactory*>(f) != nullptr; }},
        {17, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CDedaroCutUnitFactory*>(f) != nullptr; }},
        {18, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CDedaroBabyUnitFactory*>(f) != nullptr; }},
        {19, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CDedaroHoundUnitFactory*>(f) != nullptr; }},
        {20, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CDedaroTallUnitFactory*>(f) != nullptr; }},
        {21, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CDedaroWardenUnitFactory*>(f) != nullptr; }},
        {22, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CAIUnitFactory*>(f) != nullptr; }},
        {23, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CMainCharacterUnitFactory*>(f) != nullptr; }},
        {25, [](TorvaneApi::IActorFactory* f) {
             // A dynamic_cast also succeeds for a derived class, so the first cast alone might
             // accept the no-trigger factory that belongs to row 26. The second cast rules that
             // out.
             return dynamic_cast<CSpawnMonstersFactory*>(f) != nullptr &&
                    dynamic_cast<CSpawnMonstersNoTriggerFactory*>(f) == nullptr;
         }},
        {26, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CSpawnMonstersNoTriggerFactory*>(f) != nullptr; }},
        {24, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CActorFactoryBuilding*>(f) != nullptr; }},
        {27, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CActorFactoryDefendArea*>(f) != nullptr; }},
        {28, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CActorFactoryVehicle*>(f) != nullptr; }},
        {29, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CActorFactoryTank*>(f) != nullptr; }},
        {30, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CActorFactoryRacer*>(f) != nullptr; }},
        {31, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CActorFactoryRunabout*>(f) != nullptr; }},
        {32, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CItemFactory*>(f) != nullptr; }},
        {33, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CSpawnItemsFactory*>(f) != nullptr; }},
        {34, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CContainerItemsFactory*>(f) != nullptr; }},
        {35, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CPickableUnitContainerFactory*>(f) != nullptr; }},
        {36, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CLocationFactory*>(f) != nullptr; }},
        {56, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CActorFlickeringLightFactory*>(f) != nullptr; }},
        {206, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CActorFactoryTrigger*>(f) != nullptr; }},
        {207, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CActorFactoryBoxTrigger*>(f) != nullptr; }},
        {208, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CActorFactorySoundVolume*>(f) != nullptr; }},
        {209, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CAICoverAreaFactory*>(f) != nullptr; }},
        {212, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CPickableUnitFactory*>(f) != nullptr; }},
        {213, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CPickableMapObjectFactory*>(f) != nullptr; }},
        {214, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CEnforcedAreaFactory*>(f) != nullptr; }},
        {215, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CExplosiveObjectFactory*>(f) != nullptr; }},
        {216, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CWaterSurfaceFactory*>(f) != nullptr; }},
        {217, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CActorFactoryWater*>(f) != nullptr; }},
        {210, [](TorvaneApi::IActorFactory* f) { return dynamic_cast<CActorFactoryLoadMapTrigger*>(f) != nullptr; }},
        {211, [](TorvaneApi::IActorFactory* f) {
             return dynamic_cast<CActorFactorySafeHeavenTrigger*>(f) != nullptr;
         }},
    };
    return rows;
}

TEST(ActorFactoryTableTest, TheTableHas235RowsInPositionOrderWithUniqueNamesAndTheirFamilies)
{
    const std::vector<SActorFactoryRow>& rows = CActorFactoryTable::Rows();
    // The size is compared with the table's own constant and with a literal, so changing the
    // constant together with the table still fails until the test is updated too. Both checks stop
    // the test, because the rows are indexed by position further down.
    ASSERT_EQ(CActorFactoryTable::kRowCount, rows.size());
    ASSERT_EQ(235u, rows.size());
    std::set<std::string> names;
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const SActorFactoryRow& row = rows[i];
        SCOPED_TRACE(row.typeName);
        // The row at index i has position i + 1. The other lookups by position rely on this when
        // they read index position - 1.
        EXPECT_EQ(static_cast<int>(i) + 1, row.position);
        // Inserting into a set reports false when the name is already there, so the second row of
        // a repeated name is the one that fails.
        EXPECT_TRUE(names.insert(row.typeName).second) << "a second row of the name";
        // The logic module registers this name itself, and registering a taken type is refused
        // with an exception, so such a row would break the project load.
        EXPECT_NE(std::string("Default"), row.typeName) << "the logic module's own type";
        // Stays null when no run covers the position, which the assertion after the loop catches
        // before the run is used.
        const SRun* run = nullptr;
        for (const SRun& one : kRuns)
            if (row.position >= one.first && row.position <= one.last)
                run = &one;
        ASSERT_NE(nullptr, run);
        EXPECT_EQ(run->family, row.family);
    }
    // Spot checks at the ends and the seams of the runs.
    const std::map<int, std::string> named = {{1, "Player"},          {2, "Scene"},         {36, "Location"},
                                              {37, "EffectDedaroSpawn"}, {58, "EffectBulletTrail"},
                                              {67, "EffectDie"},       {209, "AICoverArea"},   {217, "Water"},
                                              {235, "EffectMinigunTarrowShoot"}};
    // Positions start at 1 and the vector at 0, so position 37 is read from index 36.
    for (const auto& one : named)
        EXPECT_EQ(one.second, rows[one.first - 1].typeName);
}

// Two checks from opposite sides: each renamed position carries its new name, and no row anywhere
// in the table hashes to a replaced one. The second would also catch an old name that had moved to
// another position.
TEST(ActorFactoryTableTest, RenamedRowsCarryOurNamesAndNoReplacedNameAppears)
{
    const std::vector<SActorFactoryRow>& rows = CActorFactoryTable::Rows();
    ASSERT_EQ(47u, kNeutralNames.size());
    for (const auto& one : kNeutralNames)
        EXPECT_EQ(one.second, rows[one.first - 1].typeName) << "position " << one.first;
    // Putting the hashes into a set lets the size check below find a value pasted twice: 47
    // entries with one repeated would leave 46.
    const std::set<std::uint64_t> replaced(std::begin(kReplacedNameHashes), std::end(kReplacedNameHashes));
    ASSERT_EQ(47u, replaced.size());
    // All rows are hashed, not just the renamed ones. The failure message gives the position and
    // not the name, so a replaced name is not spelled out in the test's output either.
    for (const SActorFactoryRow& row : rows)
        EXPECT_EQ(0u, replaced.count(NameHash(row.typeName))) << "position " << row.position;
}

// The rows are sorted out in steps: sound rows need only have a maker here, effect rows are left
// to their own test, and the remaining ones are held against the list of built rows. That list
// works in both directions, so a row that gains a maker needs an entry there and a row that loses
// its maker must lose the entry.
TEST(ActorFactoryTableTest, OnlyTheBuiltRowsHaveMakersAndEachMakesItsClassOfItsType)
{
    for (const SActorFactoryRow& row : CActorFactoryTable::Rows())
    {
        SCOPED_TRACE(row.typeName);
        // Every sound row makes its sound-effect factory (SoundEffectFactoryTest).
        if (row.family == EFactoryFamily::Sound)
        {
            EXPECT_NE(nullptr, row.maker);
            continue;
        }
        // The visual effect rows are checked with the effect types (EffectTypesTest).
        if (EffectTypeNumber(row.typeName) != kNoEffectTypeNumber)
            continue;
        // A row without an entry must have no maker at all. Giving a row a maker and forgetting
        // the list therefore fails at the next check.
        const auto built = BuiltRows().find(row.position);
        if (built == BuiltRows().end())
        {
            EXPECT_EQ(nullptr, row.maker);
            continue;
        }
        // Stops the test before an empty maker is called.
        ASSERT_NE(nullptr, row.maker);
        // The maker returns a new factory that belongs to the caller, so it is deleted at the end
        // of each row.
        std::unique_ptr<TorvaneApi::IActorFactory> factory(row.maker());
        EXPECT_TRUE(built->second(factory.get()));
        // The type name exists twice, in the table and in the factory itself. If they differed,
        // the factory would go by another type than its row says.
        EXPECT_EQ(row.typeName, factory->GetTypeName());
        // Only plain rows should get this far, since the sound and effect rows have been passed
        // over above.
        EXPECT_EQ(EFactoryFamily::Plain, row.family);
    }
}

// ---- registration through the real logic module -------------------------------------

/// The game module beside the real logic module, both as the core library drives them.
class FactoryRegistrationTest : public ActorFactoriesFixture::GameModuleTest
{
protected:
    /// The type names the module lists, in its order.
    std::vector<std::string> ListedTypes() const
    {
        // Keeps the order of the module's list, so comparing the result with the expected names
        // checks the order of registration as well as the set.
        std::vector<std::string> types;
        for (const auto& registered : game->GetRegisteredFactories())
            types.push_back(registered.typeName);
        return types;
    }
};

/// The type names of the rows with a maker, in table order (which rows have one is checked above).
std::vector<std::string> BuiltTypes()
{
    // The expectation comes from the table itself, so it grows with each newly built row and needs
    // no upkeep here.
    std::vector<std::string> types;
    for (const SActorFactoryRow& row : CActorFactoryTable::Rows())
        if (row.maker != nullptr)
            types.push_back(row.typeName);
    return types;
}

// Filled during static initialisation, before main runs, so the table's rows must already be
// available at that time.
const std::vector<std::string> kBuiltTypes = BuiltTypes();

/// The logic module's registered types after a load: the built ones and its own "Default", sorted.
std::list<std::string> RegisteredTypes()
{
    // A list, and sorted, to compare equal with what the logic module returns. The game module's
    // own list is in table order instead, which is why the tests need both forms.
    std::list<std::string> types(kBuiltTypes.begin(), kBuiltTypes.end());
    types.push_back("Default");
    types.sort();
    return types;
}

TEST_F(FactoryRegistrationTest, TwoProjectLoadsLeaveOneFactoryPerTypeAndTheLogicModulesDefault)
{
    // The second pass is the real test: the types of the first load are registered again, which
    // would be refused if the earlier set were still filed.
    for (int load = 1; load <= 2; ++load)
    {
        SCOPED_TRACE("load " + std::to_string(load));
        ASSERT_NO_THROW(LoadProject());
        EXPECT_EQ(kBuiltTypes, ListedTypes());
        EXPECT_EQ(RegisteredTypes(), logic->ActorGetRegisteredTypes());
        // The pointers are compared, not just the names: the factory the game module lists must be
        // the very object the logic module uses for that type.
        for (const auto& registered : game->GetRegisteredFactories())
            EXPECT_EQ(registered.factory, logic->ActorFactoryGet(registered.typeName));
        // The default type must still be the logic module's own factory and not one of the game's,
        // so loading the game leaves it alone.
        TorvaneApi::IActorFactory* plain = logic->ActorFactoryGet("Default");
        EXPECT_NE(nullptr, dynamic_cast<Axilane::CActorFactory*>(plain));
        EXPECT_EQ(nullptr, dynamic_cast<CGameActorFactory*>(plain));
        // Every type makes its actors; the scene file's actors stay until the next load.
        EXPECT_NE(nullptr, dynamic_cast<CActorScene*>(logic->ActorAdd("Scene", "Scene", nullptr)));
        // Each cast goes to the actor's class, so this checks the way from a type name through the
        // registered factory to the object it makes.
        EXPECT_NE(nullptr, dynamic_cast<CActorPlayer*>(logic->ActorAdd("Player", "Player", nullptr)));
        EXPECT_NE(nullptr, dynamic_cast<CBaseUnit*>(logic->ActorAdd("Grunt", "BaseUnit", nullptr)));
        EXPECT_NE(nullptr, dynamic_cast<CAIUnit*>(logic->ActorAdd("Mover", "AIUnit", nullptr)));
        EXPECT_NE(nullptr, dynamic_cast<CEnemyUnit*>(logic->ActorAdd("Dedaro", "EnemyUnit", nullptr)));
        EXPECT_NE(nullptr, dynamic_cast<CAICoverArea*>(logic->ActorAdd("Cover", "AICoverArea", nullptr)));
        // An actor gives back the factory that made it, so the crate shows that the default
        // factory was really the one used.
        EXPECT_EQ(nullptr, dynamic_cast<CGameActorFactory*>(logic->ActorAdd("Crate", "Default", nullptr)->GetFactory()));
    }
}

// The actor outlives the load that made its factory. The test follows that factory through a
// second load: replaced in the logic module, but alive for as long as the actor needs it.
TEST_F(FactoryRegistrationTest, ALoadWithoutTheLogicResetHandsTheEarlierFactoriesBackAlive)
{
    LoadProject();
    TorvaneApi::IActor* grunt = logic->ActorAdd("Grunt", "BaseUnit", nullptr);
    // Kept to recognise the factory after the second load, both as the one no longer registered
    // and as the one the actor still uses.
    TorvaneApi::IComponentFactory* first = grunt->GetFactory();
    // The game's hook alone: the logic module still files the first set.
    ASSERT_NO_THROW(LoadGameProject());
    // Registering a type twice throws, so a load that ends quietly with a full list must have
    // taken the earlier set out of the logic module first.
    EXPECT_EQ(kBuiltTypes, ListedTypes());
    // The first factory still exists, so a new one cannot happen to have the same address, and
    // different pointers really mean different factories.
    EXPECT_NE(first, logic->ActorFactoryGet("BaseUnit"));
    // The actor made earlier still reaches its factory, which the module keeps.
    EXPECT_EQ("BaseUnit", grunt->GetFactory()->GetTypeName());
    EXPECT_EQ(first, grunt->GetFactory());
    // The removal comes after the second load, so it has to work for an actor whose factory is no
    // longer registered. It was the only actor added, so none may be left.
    logic->ActorRemove(grunt);
    EXPECT_TRUE(logic->ActorGetAll().empty());
}

TEST_F(FactoryRegistrationTest, ARefusedRegistrationLeavesTheLoadAndTheRowsAfterItUnregistered)
{
    // Only the logic module is loaded at first, which leaves the type BaseUnit free for the test
    // to take before the game registers its own.
    LoadLogicProject();
    // Takes the type of the table's fourth row, so the game's load gets through three rows and is
    // refused at the next.
    logic->ActorFactoryRegister(new LogicFakes::SimpleActorFactory<Axilane::CActor>("BaseUnit"));
    try
    {
        LoadGameProject();
        // Reached only when nothing was thrown. Without it, a load that swallowed the refusal
        // would pass unnoticed.
        ADD_FAILURE() << "the refusal did not leave the load";
    }
    catch (const Core::CCoreException& refusal)
    {
        // The code and the text together show that this is the logic module's refusal of a taken
        // type and not some other failure during the load.
        EXPECT_EQ(Core::CCoreException::E_ALREADY_EXISTS, refusal.GetErrorCode());
        EXPECT_EQ("There is already an actor factory registered with the specified type", refusal.GetDescription());
    }
    // The rows at positions 1 to 3 were registered before the refusal and stay so. The refused row
    // is not listed, and neither is any row after it.
    EXPECT_EQ((std::vector<std::string>{"Player", "Scene", "IntroScene"}), ListedTypes());
    EXPECT_NE(nullptr, dynamic_cast<CActorFactoryScene*>(logic->ActorFactoryGet("Scene")));
    EXPECT_NE(nullptr, dynamic_cast<CActorFactoryIntroScene*>(logic->ActorFactoryGet("IntroScene")));
    // The type still belongs to the test's factory: the refused one did not replace it.
    EXPECT_EQ(nullptr, dynamic_cast<CGameActorFactory*>(logic->ActorFactoryGet("BaseUnit")));
    // This type is at position 209, far behind the refusal, so it was never registered, and asking
    // for it gives null.
    EXPECT_EQ(nullptr, logic->ActorFactoryGet("AICoverArea"));
    // The next project load starts over and registers the whole set.
    ASSERT_NO_THROW(LoadProject());
    // The full load resets the logic module as well, so the test's own factory no longer holds the
    // type, and neither it nor the half-finished list stands in the way.
    EXPECT_EQ(kBuiltTypes, ListedTypes());
}

}
