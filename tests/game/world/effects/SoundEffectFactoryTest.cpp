// The sound-effect kinds: the data table's rows, their places in the game's
// factory table, every kind's effect made through the real logic module,
// and how a factory hands out its files.

#include "tests/game/support/ActorFactoriesFixture.h"

#include "game/world/actors/factories/EffectSoundFactory.h"
#include "game/world/effects/SoundEffect.h"
#include "game/world/effects/SoundEffectTable.h"
#include "game/flow/module/ActorFactoryTable.h"

#include <TorvaneApi/Logic.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;

// Checks sound effects from data to finished actor. The table tests compare the data rows with the
// sound rows of the factory table, with a sample written out in full, and with the factories that
// the makers return. The fixture tests then register factories with the logic module, create
// actors by type name and read back the settings and files they were given. Choosing a file is the
// part with state: a factory working in turn remembers its place between effects, so the results
// depend on how many it has already made.
TEST(SoundEffectTableTest, EveryRowIsOneSoundKindOfTheFactoryTableWithItsOwnTypeAndItsFiles)
{
    const std::vector<SSoundEffectRow>& rows = CSoundEffectTable::Rows();
    ASSERT_EQ(CSoundEffectTable::kRowCount, rows.size());
    std::set<std::string> soundKinds;
    for (const SActorFactoryRow& row : CActorFactoryTable::Rows())
        if (row.family == EFactoryFamily::Sound)
            soundKinds.insert(row.typeName);
    std::set<std::string> names;
    std::set<int> types;
    for (const SSoundEffectRow& row : rows)
    {
        SCOPED_TRACE(row.factory.typeName);
        EXPECT_TRUE(names.insert(row.factory.typeName).second) << "a second row of the name";
        EXPECT_TRUE(types.insert(row.effectType).second) << "a second row of the type";
        EXPECT_EQ(1u, soundKinds.count(row.factory.typeName)) << "no sound row of the factory table";
        EXPECT_TRUE(row.effectType >= 0 && row.effectType <= 185) << row.effectType;
        EXPECT_TRUE(std::isfinite(row.volume) && row.volume > 0.0f && row.volume <= 1.0f) << row.volume;
        EXPECT_FALSE(row.files.empty());
        // Compares addresses: the lookup must return this very row of the table, not an equal one
        // elsewhere.
        EXPECT_EQ(&row, CSoundEffectTable::Find(row.effectType));
    }
    // The check in the loop finds data rows that the factory table lacks; comparing the whole sets
    // also finds sound kinds there that have no data row.
    EXPECT_EQ(soundKinds, names);
    // Type 9 is a valid number but belongs to the muzzle flash, a visual effect, while 187 lies
    // past the last type. Both must give null.
    EXPECT_EQ(nullptr, CSoundEffectTable::Find(9));
    EXPECT_EQ(nullptr, CSoundEffectTable::Find(187));
}

/// A row as the test expects it.
struct SExpectedSoundRow
{
    int effectType;
    const char* typeName;
    float volume;
    // Flags joined with |, compared below one bit at a time.
    unsigned switches;
    // Order counts, because the vectors are compared element by element and a factory working in
    // turn starts with the first file.
    std::vector<std::string> files;
};

TEST(SoundEffectTableTest, TheRowsGivenInFullCarryTheirFilesVolumesAndSwitches)
{
    const SExpectedSoundRow expected[] = {
        {0, "EffectBackgroundSound", 0.4f, kSoundLooping | kSoundUnpositioned, {"L1D_1.wav"}},
        {2, "EffectDedaroHurtSound", 0.8f, kSoundInTurn,
         {"Dedaro_Hurt1.wav", "Dedaro_Hurt2.wav", "Dedaro_Hurt3.wav", "Dedaro_Hurt4.wav", "Dedaro_Hurt5.wav",
          "DedaroFemaleGrawl1.wav", "DedaroFemaleGrawl2.wav", "BossGrawl.wav"}},
        {46, "EffectBodyHit", 0.8f, kSoundRandomFile,
         {"BodyHit.wav", "BodyHit2.wav", "BodyHit3.wav", "BodyHit4.wav", "BodyHit5.wav", "BodyHit6.wav"}},
        {48, "EffectProjectileHit", 0.1f, kSoundRandomFile,
         {"BodyHit4.wav", "BodyHit5.wav", "BodyHit6.wav", "BulletImpact1.wav", "BulletImpact2.wav",
          "BulletImpact3.wav", "BulletImpact4.wav"}},
        {56, "EffectCharacterRunningSound", 0.6f, kSoundLooping | kSoundUnpositioned, {"Running.wav"}},
        {59, "EffectCharacterAttacked", 0.5f, kSoundInTurn,
         {"Male_Two_Ouch_01.wav", "Male_Two_Ouch_02.wav", "Male_Two_Ouch_03.wav", "Male_Two_Ouch_04.wav",
          "Male_Two_Ouch_05.wav", "Male_Two_Ouch_07.wav"}},
        {66, "EffectFlamethrowerReload", 0.9f, kSoundInTurn, {"RifleReload.wav"}},
        {99, "EffectTeammateFemaleDie", 0.5f, kSoundInTurn, {"Female_One_Hit_2.wav"}},
        {122, "EffectPlankSwing", 0.1f, kSoundInTurn, {"PlankSwing.wav"}},
        {130, "EffectDedaroHalfDie", 0.8f, kSoundInTurn,
         {"DedaroHalfGrawl1.wav", "DedaroHalfGrawl2.wav", "DedaroHalfGrawl3.wav", "DedaroHalfGrawl4.wav"}},
        {142, "EffectDedaroHoundDieSound", 0.8f, kSoundInTurn, {"DedaroHoundGrawl3.wav"}},
        {144, "EffectInfoTextShown", 0.8f, kSoundInTurn, {"PlankHit.wav"}},
        {149, "EffectPistolMirelShoot", 1.0f, kSoundInTurn, {"PistolMirelShoot.wav"}},
        {164, "EffectSirenSound", 0.9f, kSoundLooping, {"SiernAlarm.wav"}},
        {166, "EffectThunder", 0.5f, kSoundUnpositioned,
         {"Thunder1.wav", "Thunder2.wav", "Thunder3.wav", "Thunder4.wav", "Thunder5.wav"}},
    };
    for (const SExpectedSoundRow& want : expected)
    {
        SCOPED_TRACE(want.typeName);
        const SSoundEffectRow* row = CSoundEffectTable::Find(want.effectType);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(std::string(want.typeName), row->factory.typeName);
        EXPECT_FLOAT_EQ(want.volume, row->volume);
        // Each mask turns one flag into a bool. Type 56, looping and unpositioned, expects
        // randomFile false, looping true and unpositioned true. A row without the random flag
        // hands out its files in turn.
        EXPECT_EQ((want.switches & kSoundRandomFile) != 0, row->randomFile);
        EXPECT_EQ((want.switches & kSoundLooping) != 0, row->looping);
        EXPECT_EQ((want.switches & kSoundUnpositioned) != 0, row->unpositioned);
        EXPECT_EQ(want.files, row->files);
    }
}

TEST(SoundEffectTableTest, TheFactoryTablesSoundRowsMakeTheFactoriesOfTheirKinds)
{
    int made = 0;
    for (const SActorFactoryRow& row : CActorFactoryTable::Rows())
    {
        if (row.family != EFactoryFamily::Sound)
            continue;
        SCOPED_TRACE(row.typeName);
        ASSERT_NE(nullptr, row.maker);
        std::unique_ptr<TorvaneApi::IActorFactory> factory(row.maker());
        auto* sounds = dynamic_cast<CEffectSoundFactory*>(factory.get());
        ASSERT_NE(nullptr, sounds);
        EXPECT_EQ(row.typeName, sounds->GetTypeName());
        // The type name alone would not show that the factory was built on the right data, so the
        // row it carries is checked too.
        EXPECT_EQ(std::string(row.typeName), sounds->GetSoundRow().factory.typeName);
        ++made;
    }
    EXPECT_EQ(155, made);
    // The type number is a template argument here, so a number without a sound row still compiles
    // and shows itself only as a null factory.
    EXPECT_EQ(nullptr, MakeSoundEffectFactory<9>()) << "no sound kind of that type";
}

// ---- effects made through the real logic module -------------------------------------

class SoundEffectFactoryTest : public ActorFactoriesFixture::LogicModuleTest
{
protected:
    void SetUp() override
    {
        // This override replaces the base set-up, so it has to call it, and does so before the
        // project is loaded.
        LogicModuleTest::SetUp();
        LoadLogicProject();
    }

    /// Registers a factory of a row of the test's own with the logic module,
    /// which owns the factory from then on; the row lives as long as the test.
    void Register(const char* typeName, unsigned switches, const std::vector<std::string>& files)
    {
        // Held by pointer, a row keeps its address when the vector grows, so a factory registered
        // earlier can go on referring to its row. Type 46 and volume 0.8 are the same for each row
        // because the tests using them look at the files alone.
        ownRows.push_back(std::make_unique<SSoundEffectRow>(typeName, 46, 0.8f, switches, files));
        logic->ActorFactoryRegister(new CEffectSoundFactory(*ownRows.back()));
    }

    /// The files of `count` effects made one after another through the logic module.
    std::vector<std::string> FilesOf(const char* typeName, int count)
    {
        std::vector<std::string> files;
        for (int i = 0; i < count; ++i)
        {
            auto* effect = dynamic_cast<CSoundEffect*>(logic->ActorCreate("Sound" + std::to_string(i), typeName, nullptr));
            // A failed creation ends the run early. The caller notices it by the list being
            // shorter than `count`.
            if (effect == nullptr)
                return files;
            files.push_back(effect->GetSoundFile());
            // The file is read before this, as the effect must not be used once removed. Removing
            // each effect before the next is made also shows that the turn is kept by the factory
            // and not by living effects.
            logic->ActorRemove(effect);
        }
        return files;
    }

    std::vector<std::unique_ptr<SSoundEffectRow>> ownRows;
};

TEST_F(SoundEffectFactoryTest, EveryKindMakesARunTimeEffectWithItsRowsSettings)
{
    // Newly made factories have handed out nothing yet, which is why the first effect of a kind in
    // turn must get files.front() below.
    for (const SActorFactoryRow& row : CActorFactoryTable::Rows())
        if (row.family == EFactoryFamily::Sound)
            logic->ActorFactoryRegister(row.maker());
    for (const SSoundEffectRow& row : CSoundEffectTable::Rows())
    {
        SCOPED_TRACE(row.factory.typeName);
        TorvaneApi::IActor* actor = logic->ActorCreate("Sound", row.factory.typeName, nullptr);
        auto* effect = dynamic_cast<CSoundEffect*>(actor);
        ASSERT_NE(nullptr, effect);
        EXPECT_EQ(row.effectType, effect->GetEffectType());
        // A random draw may give any file of the row, so membership is all that can be asked of
        // it.
        if (row.randomFile)
            EXPECT_NE(row.files.end(), std::find(row.files.begin(), row.files.end(), effect->GetSoundFile()));
        else
            EXPECT_EQ(row.files.front(), effect->GetSoundFile()) << "the first file of a turn";
        EXPECT_FLOAT_EQ(row.volume, effect->GetVolume());
        EXPECT_EQ(row.looping, effect->IsLooping());
        EXPECT_EQ(row.unpositioned, effect->IsUnpositioned());
        // From here on the expected values are the same for each kind and do not come from the
        // row.
        EXPECT_FLOAT_EQ(1.0f, effect->GetPitch());
        EXPECT_FALSE(effect->HasFollowUp());
        EXPECT_EQ(CEffect::kNoEffectType, effect->GetFollowUpType());
        EXPECT_TRUE(effect->IsInstanced());
        EXPECT_FALSE(effect->IsSerializable());
        EXPECT_FALSE(effect->GetAutomaticUpdate());
        EXPECT_FALSE(effect->IsActive());
        // Each round uses the same actor name, so this one goes before the next is created.
        logic->ActorRemove(actor);
    }
}

/// A row of the test's own and what `count` effects of it get.
struct SHandOutRow
{
    const char* typeName;
    unsigned switches;
    std::vector<std::string> files;
    // For files in turn this equals the length of handedOut; for a random draw it can be far
    // larger.
    int count;
    std::vector<std::string> handedOut;   ///< in turn: exactly these; at random: each of these at least once
};

TEST_F(SoundEffectFactoryTest, FilesAreHandedOutInTurnAcrossEffectsOrDrawnAtRandom)
{
    // Seven effects over three files wrap round twice: effects 0, 3 and 6 get A.wav. The
    // single-file rows cover the smallest list for both ways of choosing.
    const SHandOutRow rows[] = {
        {"EffectTurnOfThree", kSoundInTurn, {"A.wav", "B.wav", "C.wav"}, 7,
         {"A.wav", "B.wav", "C.wav", "A.wav", "B.wav", "C.wav", "A.wav"}},
        {"EffectTurnOfOne", kSoundInTurn, {"A.wav"}, 3, {"A.wav", "A.wav", "A.wav"}},
        {"EffectDrawOfOne", kSoundRandomFile, {"A.wav"}, 3, {"A.wav", "A.wav", "A.wav"}},
        {"EffectDrawOfFour", kSoundRandomFile, {"A.wav", "B.wav", "C.wav", "D.wav"}, 200,
         {"A.wav", "B.wav", "C.wav", "D.wav"}},
    };
    // A fixed seed makes draws taken from std::rand repeatable. Even without it, 200 even draws
    // from four files would miss a given one with a chance of 0.75 to the power of 200, about 1 in
    // 10 to the power of 25.
    std::srand(90);
    for (const SHandOutRow& row : rows)
    {
        SCOPED_TRACE(row.typeName);
        Register(row.typeName, row.switches, row.files);
        const std::vector<std::string> files = FilesOf(row.typeName, row.count);
        // Checked first, so that a creation that failed is reported as such and not as a wrong
        // order of files.
        ASSERT_EQ(static_cast<std::size_t>(row.count), files.size());
        if ((row.switches & kSoundRandomFile) == 0)
        {
            EXPECT_EQ(row.handedOut, files);
            continue;
        }
        std::map<std::string, int> drawn;
        for (const std::string& file : files)
            ++drawn[file];
        for (const std::string& file : row.handedOut)
            EXPECT_LT(0, drawn[file]) << file << " never drawn";
        // Reading drawn[file] above has inserted each expected name, drawn or not, so a larger
        // size here means that a file outside the list was handed out. The set folds repeats:
        // EffectDrawOfOne lists A.wav three times but expects one distinct name.
        EXPECT_EQ(std::set<std::string>(row.handedOut.begin(), row.handedOut.end()).size(), drawn.size());
    }
}

TEST_F(SoundEffectFactoryTest, AKindWithoutFilesMakesNoEffectAndLeavesNothingBehind)
{
    // Neither way of choosing has a file to give from an empty list, so both are tried. The braces
    // give both list elements the type unsigned.
    for (unsigned switches : {unsigned{kSoundInTurn}, unsigned{kSoundRandomFile}})
    {
        SCOPED_TRACE(switches);
        const SSoundEffectRow empty("EffectSilentSound", 46, 0.8f, switches, {});
        // A local factory called directly, without registering it, so the logic module never owns
        // it. Declared after its row, it is also destroyed before it.
        CEffectSoundFactory factory(empty);
        EXPECT_EQ(nullptr, factory.CreateInstance(nullptr, "Sound", false));
        // Null alone would not show that no half-made actor stayed behind in the manager.
        EXPECT_TRUE(manager->ActorGetAll().empty());
    }
}

}
