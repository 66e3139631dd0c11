// The teammate and NPC spawners' save records in the scene save: the bytes
// of a record against a fixture built field by field in the record's
// order, the round trip, the older versions, and the records a load
// refuses (cut short, counts out of range) with the characters kept as
// they were. The characters are the fakes of AllySpawnersFixture.h.

#include "tests/game/world/spawners/AllySpawnersFixture.h"

#include "game/rules/rpg/UnitRpgManager.h"
#include "game/rules/rpg/data/RPGItemsTemplate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;
using namespace AllySpawnersFixture;

/// A record built field by field: little-endian ints and floats, flag bytes, zero-filled texts.
class CBytes
{
public:
    CBytes& Int(int value)
    {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            data.push_back(static_cast<char>((bits >> shift) & 0xFF));
        return *this;
    }
    CBytes& Float(float value)
    {
        std::int32_t bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        return Int(bits);
    }
    CBytes& Bool(bool value)
    {
        data.push_back(value ? 1 : 0);
        return *this;
    }
    CBytes& Text(const std::string& text, std::size_t width)
    {
        std::string field = text.substr(0, width - 1);
        field.resize(width, '\0');
        data += field;
        return *this;
    }
    std::string data;
};

/// One number of a character block, where the RPG record keeps it.
struct SNumber
{
    enum EKind
    {
        Int,
        Float,
        Flag,
        Truncated   ///< a float the record carries as an int
    };
    /// What old records do with it.
    enum EGroup
    {
        Always,
        OldInt,    ///< an int before version 0.3 (the level, base level and skill experience floats)
        SkillLast  ///< absent before version 0.7
    };
    EKind kind;
    void* at;
    EGroup group = Always;
};

/// The numbers of the character block before the rank name, and after it, in the block's order.
void BlockNumbers(CUnitRpgManager& r, std::vector<SNumber>& head, std::vector<SNumber>& tail)
{
    using K = SNumber;
    const K::EGroup old = K::OldInt;
    head = {{K::Int, &r.characterLevel},      {K::Float, &r.characterExperience, old},
            {K::Float, &r.nextLevelThreshold, old}, {K::Float, &r.previousLevelThreshold, old},
            {K::Float, &r.levelStep, old},     {K::Int, &r.lastDoctrineId},
            {K::Int, &r.savedValueA},          {K::Int, &r.savedValueB},
            {K::Float, &r.blood},              {K::Float, &r.bloodCapacity},
            {K::Float, &r.serum},              {K::Int, &r.researchPoints},
            {K::Int, &r.researchPointsEarned}, {K::Flag, &r.quiet},
            {K::Int, &r.hardcoreCounter},      {K::Int, &r.savedValueC}};
    tail = {{K::Int, &r.rank.index}, {K::Int, &r.rank.promotionsEarned}, {K::Int, &r.rank.promotionsTaken},
            {K::Int, &r.rank.levelsPerPromotion}, {K::Truncated, &r.experienceManager.debt}};
    for (CRPGBaseLevel& b : r.baseLevels)
        tail.insert(tail.end(), {{K::Int, &b.level}, {K::Int, &b.value}, {K::Float, &b.experience, old},
                                 {K::Float, &b.nextThreshold, old}, {K::Float, &b.previousThreshold, old},
                                 {K::Float, &b.plainThreshold, old}, {K::Float, &b.step, old},
                                 {K::Int, &b.bonusPoints}, {K::Flag, &b.tenthLevel}});
    for (CRPGSkill& s : r.skills)
        tail.insert(tail.end(), {{K::Int, &s.level}, {K::Int, &s.value}, {K::Float, &s.experience, old},
                                 {K::Float, &s.nextThreshold, old}, {K::Float, &s.previousThreshold, old},
                                 {K::Float, &s.step, old}, {K::Int, &s.rank, K::SkillLast}});
    for (CRPGAttribute& a : r.secondaryAttributes)
        tail.insert(tail.end(), {{K::Float, &a.base}, {K::Float, &a.current}, {K::Float, &a.maximum}});
}

/// The value the fixture gives number i of a record of that seed.
int Whole(int seed, std::size_t i) { return seed * 1000 + static_cast<int>(i); }

/// Gives every number of the block its fixture value, and the rank its name.
void FillBlock(CUnitRpgManager& record, int seed)
{
    std::vector<SNumber> head, tail;
    BlockNumbers(record, head, tail);
    std::size_t i = 0;
    for (const std::vector<SNumber>* part : {&head, &tail})
        for (const SNumber& n : *part)
        {
            const int v = Whole(seed, i++);
            switch (n.kind)
            {
            case SNumber::Int: *static_cast<int*>(n.at) = v; break;
            case SNumber::Float: *static_cast<float*>(n.at) = static_cast<float>(v) + 0.5f; break;
            case SNumber::Flag: *static_cast<bool*>(n.at) = v % 2 == 1; break;
            case SNumber::Truncated: *static_cast<float*>(n.at) = static_cast<float>(v) + 0.75f; break;
            }
        }
    record.rank.name = "Rank" + std::to_string(seed);
}

/// The block of that seed as the record carries it; `ints`: the float groups as
/// ints (old records), `skillLast`: the skills' last integers present.
void AppendBlock(CBytes& bytes, int seed, bool ints = false, bool skillLast = true)
{
    CUnitRpgManager layout;
    std::vector<SNumber> head, tail;
    BlockNumbers(layout, head, tail);
    std::size_t i = 0;
    auto append = [&](const std::vector<SNumber>& part) {
        for (const SNumber& n : part)
        {
            const int v = Whole(seed, i++);
            if (n.group == SNumber::SkillLast && !skillLast)
                continue;
            if (n.kind == SNumber::Int || n.kind == SNumber::Truncated || (ints && n.group == SNumber::OldInt))
                bytes.Int(v);
            else if (n.kind == SNumber::Flag)
                bytes.Bool(v % 2 == 1);
            else
                bytes.Float(static_cast<float>(v) + 0.5f);
        }
    };
    append(head);
    bytes.Text("Rank" + std::to_string(seed), 32);
    append(tail);
}

/// The stats word n (1 .. 40) of the fixture's items: whole for the int fields.
bool IsWholeWord(int n) { return n == 1 || n == 26 || n == 28 || n == 29 || n == 30 || n == 31; }

/// An item of the fixture: the template "Knife", its texts and counts, each stats word n
/// holding seed * 100 + n (+ 0.25 for the float words).
SSavedItem FixtureItem(int seed)
{
    SSavedItem item;
    item.templateName = "Knife";
    // The saved texts T1, T2, T4, T5, T6 in the record's order.
    const std::size_t savedTexts[] = {0, 1, 3, 4, 5};
    for (std::size_t t = 0; t < 5; ++t)
        item.texts[savedTexts[t]] = "T" + std::to_string(seed) + "_" + std::to_string(t);
    for (std::size_t c = 0; c < item.counts.size(); ++c)
        item.counts[c] = seed * 10 + static_cast<int>(c);
    item.integer2 = seed * 10 + 3;
    CItemStats& s = item.stats;
    s.rarity = seed * 100 + 1;
    for (int k = 0; k < CItemStats::kEnhancements; ++k)
        s.enhancements[static_cast<std::size_t>(k)] = static_cast<float>(seed * 100 + 2 + k) + 0.25f;
    s.enchantDamage = static_cast<float>(seed * 100 + 25) + 0.25f;
    s.enchantIndex = seed * 100 + 26;
    s.enchantSerum = static_cast<float>(seed * 100 + 27) + 0.25f;
    s.durability = seed * 100 + 28;
    s.maxDurability = seed * 100 + 29;
    s.spareValue = seed * 100 + 30;
    s.slotIndex = seed * 100 + 31;
    for (int k = 0; k < CItemStats::kBonuses; ++k)
        s.bonuses[static_cast<std::size_t>(k)] = static_cast<float>(seed * 100 + 32 + k) + 0.25f;
    return item;
}

/// The item record of FixtureItem(seed) (seed 0: the empty item), with the
/// stats words `from(n)` says are present.
template <class Present>
void AppendItem(CBytes& bytes, int seed, Present present)
{
    if (seed == 0)
    {
        bytes.Text("NULL", 128);
        for (int t = 0; t < 2; ++t)
            bytes.Text("", 128);
        for (int c = 0; c < 4; ++c)
            bytes.Int(0);
        for (int t = 0; t < 3; ++t)
            bytes.Text("", 128);
        CItemStats stats;
        const int runs[][2] = {{1, 13}, {25, 29}, {14, 24}, {32, 40}};
        // The defaults of an empty item, taken word by word from a fresh block.
        std::uint32_t raw[40];
        std::memcpy(&raw[0], &stats.rarity, 4);
        for (int k = 0; k < 23; ++k)
            std::memcpy(&raw[1 + k], &stats.enhancements[static_cast<std::size_t>(k)], 4);
        std::memcpy(&raw[24], &stats.enchantDamage, 4);
        std::memcpy(&raw[25], &stats.enchantIndex, 4);
        std::memcpy(&raw[26], &stats.enchantSerum, 4);
        std::memcpy(&raw[27], &stats.durability, 4);
        std::memcpy(&raw[28], &stats.maxDurability, 4);
        std::memcpy(&raw[29], &stats.spareValue, 4);
        std::memcpy(&raw[30], &stats.slotIndex, 4);
        for (int k = 0; k < 9; ++k)
            std::memcpy(&raw[31 + k], &stats.bonuses[static_cast<std::size_t>(k)], 4);
        for (const auto& run : runs)
            for (int n = run[0]; n <= run[1]; ++n)
                if (present(n))
                    bytes.Int(static_cast<int>(raw[n - 1]));
        return;
    }
    bytes.Text("Knife", 128);
    bytes.Text("T" + std::to_string(seed) + "_0", 128).Text("T" + std::to_string(seed) + "_1", 128);
    for (int c = 0; c < 4; ++c)
        bytes.Int(seed * 10 + c);
    for (int t = 2; t < 5; ++t)
        bytes.Text("T" + std::to_string(seed) + "_" + std::to_string(t), 128);
    const int runs[][2] = {{1, 13}, {25, 29}, {14, 24}, {32, 40}};
    for (const auto& run : runs)
        for (int n = run[0]; n <= run[1]; ++n)
            if (present(n))
            {
                if (IsWholeWord(n))
                    bytes.Int(seed * 100 + n);
                else
                    bytes.Float(static_cast<float>(seed * 100 + n) + 0.25f);
            }
}

bool AllWords(int) { return true; }

class AllySpawnerRecordsTest : public AllySpawnersTest
{
protected:
    void SetUp() override
    {
        AllySpawnersTest::SetUp();
        game.GetTemplates().GetOrCreateItemsTemplate("Knife")->SetPropertyValue("Name", "Knife");
    }
    void TearDown() override
    {
        game.GetTemplates().ClearItemsTemplates();
        AllySpawnersTest::TearDown();
    }

    /// A started spawner of the type whose characters stand ready (none when `spawn` is false).
    CAllySpawner* Started(const std::string& type, bool spawn = true, const std::string& name = "Camp")
    {
        CAllySpawner* spawner = FileSpawner(type, name,
                                            spawn ? TorvaneMath::CVector3(15.0f, 0.0f, 15.0f)
                                                  : TorvaneMath::CVector3(-15.0f, 0.0f, -15.0f));
        spawner->Initialize();
        EXPECT_EQ(scene->GetSaveManager(), spawner->GetOwner());
        return spawner;
    }

    /// A teammate of the fixture: its block, two doctrines, a knife in backpack slot 2 and weapon slot 1.
    void Dress(CFakeAlly& ally, int seed)
    {
        FillBlock(ally.GetRpgRecord(), seed);
        ally.lantern = seed % 2 == 0;
        ally.items[0][2] = FixtureItem(seed);
        ally.items[1][0] = FixtureItem(seed + 1);
        ally.weaponSlot = 2;
        ally.autoEquip = true;
    }

    /// The bytes of the teammate record of one dressed teammate (seed), version 1.1.
    void AppendTeammate(CBytes& bytes, int seed)
    {
        bytes.Bool(seed % 2 == 0);
        AppendBlock(bytes, seed);
        bytes.Int(0);   // no doctrines
        for (int slot = 0; slot < 15; ++slot)
            AppendItem(bytes, slot == 2 ? seed : 0, AllWords);
        AppendItem(bytes, seed + 1, AllWords);
        AppendItem(bytes, 0, AllWords);
        AppendItem(bytes, 0, AllWords);
        bytes.Int(2).Bool(true);
    }

    std::string Saved()
    {
        EXPECT_TRUE(scene->GetSaveManager()->SerializeFile("scene.sav", false));
        std::ifstream in("scene.sav", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool Load(const std::string& record)
    {
        std::ofstream("scene.sav", std::ios::binary) << "chunk" << record;
        return scene->GetSaveManager()->SerializeFile("scene.sav", true);
    }
};

// --- teammates ---------------------------------------------------------------------------------

TEST_F(AllySpawnerRecordsTest, ATeammateRecordCountsTheTeammatesItWritesAndReadsBackWhole)
{
    CAllySpawner* camp = Started("TeammateSpawner");
    std::vector<CFakeAlly*> made = Allies(camp);
    ASSERT_EQ(3u, made.size());
    // One of the three went without telling its spawner: its entry stays
    // empty, and the count is that of the records written.
    made[1]->registered = false;
    logic->ActorRemove(made[1]);
    made = Allies(camp);
    Dress(*made[0], 1);
    Dress(*made[1], 2);

    CBytes expected;
    expected.data = "chunk";
    expected.Float(1.1f).Bool(true).Int(2);
    AppendTeammate(expected, 1);
    AppendTeammate(expected, 2);
    expected.Bool(true);
    const std::string saved = Saved();
    ASSERT_EQ(expected.data.size(), saved.size());
    EXPECT_TRUE(expected.data == saved) << "the bytes differ from the record's layout";

    // Changed afterwards, the teammates take the saved values back.
    FillBlock(made[0]->GetRpgRecord(), 7);
    made[0]->items[0][2] = SSavedItem();
    made[0]->items[1][0].texts[0] = "changed";
    made[0]->items[1][0].stats.spareValue = 5;
    made[1]->weaponSlot = 3;
    ASSERT_TRUE(Load(saved.substr(5)));
    ASSERT_EQ(2u, Allies(camp).size()) << "living teammates are not made again";
    EXPECT_TRUE(Saved() == saved) << "the load restores every saved field";
    EXPECT_FLOAT_EQ(1000.0f + 20.0f, made[0]->GetRpgRecord().experienceManager.debt)
        << "the debt comes back from its whole part";
    EXPECT_EQ(5, made[0]->items[1][0].stats.spareValue) << "a weapon slot keeps what its record lacks";
    EXPECT_EQ("Knife", made[0]->items[0][2].templateName);
    EXPECT_EQ(2, made[1]->weaponSlot);
}

TEST_F(AllySpawnerRecordsTest, AnOldTeammateRecordReadsItsIntsAsFloatsAndKeepsWhatItLacks)
{
    CAllySpawner* camp = Started("TeammateSpawner");
    CFakeAlly& mate = *Allies(camp)[0];
    mate.GetRpgRecord().skills[3].rank = 3;
    mate.items[1][0].stats.enhancements[12] = 9.5f;   // word 14
    CBytes old;
    old.Float(0.25f).Bool(false).Int(1).Bool(true);
    AppendBlock(old, 4, true, false);
    old.Int(1).Text("Medic", 128);
    auto before05 = [](int n) { return n <= 13 || (n >= 25 && n <= 29); };
    for (int slot = 0; slot < 18; ++slot)
        AppendItem(old, slot == 15 ? 5 : 0, before05);
    old.Int(3).Bool(false);   // no "Valid" before 1.0

    ASSERT_TRUE(Load(old.data));
    CUnitRpgManager& record = mate.GetRpgRecord();
    EXPECT_EQ(4000, record.characterLevel);
    EXPECT_FLOAT_EQ(4001.0f, record.characterExperience) << "an int of the old record, as a float";
    EXPECT_FLOAT_EQ(4008.5f, record.blood) << "the pool was always a float";
    EXPECT_FLOAT_EQ(static_cast<float>(Whole(4, 16 + 5 + 2)), record.baseLevels[0].experience);
    EXPECT_EQ(3, record.skills[3].rank) << "no last integer before 0.7";
    EXPECT_FLOAT_EQ(9.5f, mate.items[1][0].stats.enhancements[12]) << "word 14 arrived with 0.4";
    EXPECT_EQ(501, mate.items[1][0].stats.rarity);
    EXPECT_FALSE(camp->IsSpawned()) << "the saved flag";
    EXPECT_EQ(3, mate.weaponSlot);
    EXPECT_EQ(camp->GetPropertyValue("Valid"), "True");
}

TEST_F(AllySpawnerRecordsTest, ALoadCreatesMissingTeammatesUnlessTheirTemplateLivesAndValidFalseHidesThem)
{
    CBytes record;
    record.Float(1.1f).Bool(true).Int(2);
    AppendTeammate(record, 1);
    AppendTeammate(record, 2);
    record.Bool(false);

    // The template's teammate lives already (it joined the party): nobody is made.
    CAllySpawner* recruiter = Started("TeammateSpawner");
    CAllySpawner* quiet = Started("TeammateSpawner", false, "Quiet");
    ASSERT_TRUE(Allies(quiet).empty());
    scene->GetSaveManager()->UnregisterObject(recruiter);
    ASSERT_TRUE(Load(record.data));
    EXPECT_TRUE(Allies(quiet).empty());

    // Without one the spawner makes its teammates and pours the records into them.
    for (CFakeAlly* ally : Allies(recruiter))
        logic->ActorRemove(ally);
    logic->ActorRemove(recruiter);
    ASSERT_TRUE(Load(record.data));
    const std::vector<CFakeAlly*> made = Allies(quiet);
    ASSERT_EQ(3u, made.size());
    EXPECT_EQ(1000, made[0]->GetRpgRecord().characterLevel);
    EXPECT_EQ(2000, made[1]->GetRpgRecord().characterLevel);
    EXPECT_EQ(1, made[2]->GetRpgRecord().characterLevel) << "no record for the third";
    for (CFakeAlly* ally : made)
        EXPECT_FALSE(ally->Active) << "\"Valid\" false deactivates every teammate";
    EXPECT_EQ("False", quiet->GetPropertyValue("Valid"));
    EXPECT_FALSE(quiet->GetTrigger()->Enabled) << "an invalid spawner's trigger rests";
}

TEST_F(AllySpawnerRecordsTest, ARecordCutShortOrWithACountBeyondItsRecordsChangesNothing)
{
    CAllySpawner* camp = Started("TeammateSpawner");
    Dress(*Allies(camp)[0], 1);
    const std::string whole = Saved().substr(5);
    FillBlock(Allies(camp)[0]->GetRpgRecord(), 6);

    CBytes longCount;
    longCount.Float(1.1f).Bool(true).Int(5);
    AppendTeammate(longCount, 3);
    CBytes hugeCount;
    hugeCount.Float(1.1f).Bool(true).Int(0x7FFFFFFF);
    CBytes negativeCount;
    negativeCount.Float(1.1f).Bool(true).Int(-1);
    for (const std::string& bad : {whole.substr(0, whole.size() - 1), whole.substr(0, 600), longCount.data,
                                   hugeCount.data, negativeCount.data})
    {
        SCOPED_TRACE(bad.size());
        log.Clear();
        EXPECT_FALSE(Load(bad));
        EXPECT_EQ(6000, Allies(camp)[0]->GetRpgRecord().characterLevel) << "the teammate stays as it was";
        EXPECT_EQ(3u, Allies(camp).size());
        EXPECT_EQ(1, log.Count("keeps its teammates as they are")) << log.Text();
    }
    // A real that is no number is refused by its field.
    CBytes nanVersion;
    nanVersion.Int(0x7FC00000).Bool(true).Int(0);
    log.Clear();
    EXPECT_FALSE(Load(nanVersion.data));
    EXPECT_EQ(1, log.Count("keeps its teammates as they are: its save record is cut short or holds a count out of "
                           "range (it holds nan in its field ' version ', which is not a finite number)"))
        << log.Text();
    EXPECT_EQ(6000, Allies(camp)[0]->GetRpgRecord().characterLevel);
}

// --- NPCs ----------------------------------------------------------------------------------------

TEST_F(AllySpawnerRecordsTest, AnNPCRecordKeepsLanternSerumDialogAndItsListAndAnOldOneHasNoValid)
{
    CAllySpawner* town = Started("NPCSpawner");
    std::vector<CFakeAlly*> npcs = Allies(town);
    ASSERT_EQ(2u, npcs.size());
    npcs[0]->lantern = false;
    npcs[0]->GetRpgRecord().serum = 42.5f;
    npcs[0]->dialog = "Greeting";
    npcs[0]->items[2][1] = FixtureItem(3);

    CBytes expected;
    expected.Float(0.9f).Int(2);
    expected.Bool(false).Float(42.5f).Text("Greeting", 128);
    for (int i = 0; i < 4; ++i)
        AppendItem(expected, i == 1 ? 3 : 0, AllWords);
    expected.Bool(true).Float(0.0f).Text("None", 128);
    for (int i = 0; i < 4; ++i)
        AppendItem(expected, 0, AllWords);
    expected.Bool(true);
    const std::string saved = Saved();
    EXPECT_TRUE("chunk" + expected.data == saved) << "the bytes differ from the record's layout";

    npcs[0]->GetRpgRecord().serum = 1.0f;
    npcs[0]->items[2][1] = SSavedItem();
    ASSERT_TRUE(Load(saved.substr(5)));
    EXPECT_TRUE(Saved() == saved);

    // A version-0.7 record: the dialog text, no "Valid"; the NPCs stay active.
    CBytes old;
    old.Float(0.7f).Int(1).Bool(true).Float(3.0f).Text("Farewell", 128);
    auto before09 = [](int n) { return n != 24; };
    for (int i = 0; i < 4; ++i)
        AppendItem(old, 0, before09);
    ASSERT_TRUE(Load(old.data));
    EXPECT_EQ("Farewell", npcs[0]->dialog);
    EXPECT_FLOAT_EQ(3.0f, npcs[0]->GetRpgRecord().serum);
    EXPECT_TRUE(npcs[0]->Active);
    EXPECT_EQ("None", npcs[1]->dialog) << "no record for the second";
}

}
