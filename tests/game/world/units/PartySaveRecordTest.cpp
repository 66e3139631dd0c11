// The party save record: a small party byte for byte against a committed
// file and back, the fields older records hold, loads of records cut short
// or holding impossible counts that leave the party as it was, and window
// positions that keep the record in step whichever windows exist; and the
// main character's save, which carries the HUD's subtitles and hints from
// one game's HUD into the next.

#include "game/world/units/party/CharacterRecord.h"
#include "game/world/units/party/PartySaveRecord.h"

#include "game/rules/rpg/Doctrine.h"
#include "game/base/save/LoadSaveManager.h"
#include "game/world/units/Lantern.h"
#include "game/world/units/party/MainCharacterUnit.h"
#include "game/world/quests/JournalManager.h"
#include "tests/game/support/FuzzSeeds.h"
#include "tests/game/support/GameFaceFakes.h"
#include "tests/game/support/PlayerHUDFixture.h"
#include "tests/game/support/RpgFakes.h"
#include "tests/game/support/RpgUnitFixture.h"
#include "tests/game/support/ScreenGuiFakes.h"
#include "tests/support/BuildTree.h"
#include "tests/support/MemoryLog.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace Ashgrave;

/// A teammate as the record sees it, over a real unit's record.
class CFakeTeammate : public IPartyMemberSaveSubject
{
public:
    // The unit is built from the constructor's argument, and templateName keeps the same text,
    // because a load looks teammates up by it. The unit behind the fake is real, so levels, skills
    // and health pass through the record as real attributes.
    explicit CFakeTeammate(const std::string& theTemplate)
        : templateName(theTemplate), unit("TeammateUnit", theTemplate)
    {
    }

    CUnitRpgManager& GetRpgRecord() override { return unit.GetRpgRecord(); }
    // Items go in and out by value, and the index is not checked: it must lie in 0 to
    // kSavedItemCount - 1. The cast only changes the type, so a negative index would become a huge
    // one.
    SSavedItem SaveItem(int index) override { return items[static_cast<std::size_t>(index)]; }
    void LoadItem(int index, const SSavedItem& item) override { items[static_cast<std::size_t>(index)] = item; }
    void ClearItem(int index) override { items[static_cast<std::size_t>(index)] = SSavedItem(); }
    int GetActiveWeaponSlot() override { return slot; }
    void SelectWeaponSlot(int theSlot) override { slot = theSlot; }
    bool GetAutoEquip() override { return autoEquip; }
    void SetAutoEquip(bool value) override { autoEquip = value; }
    std::string GetTemplateName() override { return templateName; }
    bool UsesLantern() override { return lantern; }
    void SetUsesLantern(bool uses) override { lantern = uses; }
    bool IsDown() override { return down; }
    void RejoinParty() override { ++rejoined; }
    // Sets both flags together. A test that finds `hidden` set therefore knows that the load took
    // this path and not merely RejoinParty, which only counts.
    void ComeBackDown() override { hidden = down = true; }
    std::string GetDialogText() override { return dialog; }
    void SetDialogText(const std::string& text) override { dialog = text; }

    std::string templateName;
    GameTests::CBoundUnit unit;
    std::array<SSavedItem, kSavedItemCount> items;
    // The starting slot differs from the 3 that Fill gives the scout, so a loaded 3 can only have
    // come from the record.
    int slot = 1;
    bool autoEquip = false;
    bool lantern = false;
    bool down = false;
    bool hidden = false;
    int rejoined = 0;
    std::string dialog = "None";
};

/// The player's unit and the game around it; every change a load makes is noted.
class CFakeParty : public IPartySaveSubject
{
public:
    CUnitRpgManager& GetRpgRecord() override { return unit.GetRpgRecord(); }
    SSavedItem SaveItem(int index) override { return items[static_cast<std::size_t>(index)]; }
    // Loading an item leaves no entry in `calls`, and neither do auto-equip, the lantern or the
    // ammunition. An empty `calls` alone therefore does not prove an untouched party; the tests
    // that need this also compare a save made before with one made after.
    void LoadItem(int index, const SSavedItem& item) override { items[static_cast<std::size_t>(index)] = item; }
    int GetActiveWeaponSlot() override { return slot; }
    // The setters that call Note record the order in which a load reaches the game as well as the
    // fact that it did. The version 0.5 test compares that list whole, so a new Note here changes
    // what it expects.
    void SelectWeaponSlot(int theSlot) override {
        Note("slot");
        slot = theSlot;
    }
    bool GetAutoEquip() override { return autoEquip; }
    void SetAutoEquip(bool value) override { autoEquip = value; }
    CLantern* GetLantern() override { return &lantern; }
    CUnitAmmunition& GetAmmunition() override { return ammunition; }
    SSavedCondition GetCondition() override { return condition; }
    void SetCondition(const SSavedCondition& value) override {
        Note("condition");
        condition = value;
    }
    SSavedCamera GetCamera() override { return camera; }
    void SetCamera(const SSavedCamera& value) override {
        Note("camera");
        camera = value;
    }
    bool GetSceneFlag() override { return sceneFlag; }
    void SetSceneFlag(bool value) override {
        Note("scene flag");
        sceneFlag = value;
    }
    int GetDoctrineFilter() override { return filter; }
    void SetDoctrineFilter(int value) override {
        Note("filter");
        filter = value;
    }
    std::vector<SSavedSubtitle> GetSubtitles() override { return subtitles; }
    void AddSubtitle(const SSavedSubtitle& subtitle) override {
        Note("subtitle");
        subtitles.push_back(subtitle);
    }
    std::vector<SSavedHint> GetHints() override { return hints; }
    // The value that comes with a hint is only noted, as text; the hint itself is stored without
    // it.
    void AddHint(const SSavedHint& hint, float value) override
    {
        Note("hint " + std::to_string(value));
        hints.push_back(hint);
    }
    void ResetHudForLoad() override { Note("hud reset"); }
    void RefreshHudAfterLoad() override { Note("hud refresh"); }
    std::vector<IPartyMemberSaveSubject*> GetPartyMembers() override { return members; }
    // A name found in the scene joins the party at once, and a repeated call would add the same
    // teammate again. A null return means the teammate is neither present nor can be spawned, and
    // the load then has to fail.
    IPartyMemberSaveSubject* FindOrSpawnTeammate(const std::string& templateName) override
    {
        const auto found = scene.find(templateName);
        if (found == scene.end())
            return nullptr;
        members.push_back(found->second.get());
        return found->second.get();
    }
    bool IsSurvivalGame() override { return survival; }

    /// A teammate of that template living in the scene, not yet in the party.
    CFakeTeammate& AddToScene(const std::string& templateName)
    {
        // The map owns the teammate and the reference stays good while other teammates are added.
        // Adding the same name twice destroys the first one, which would leave a pointer in
        // `members` dangling.
        return *(scene[templateName] = std::make_unique<CFakeTeammate>(templateName));
    }
    void Note(const std::string& call) { calls.push_back(call); }

    // A real unit stands behind the fake, so the record reads and writes the same levels, skills
    // and attributes that the game uses.
    GameTests::CBoundUnit unit{"MainCharacterUnit", "Player"};
    std::array<SSavedItem, kSavedItemCount> items;
    int slot = 1;
    bool autoEquip = false;
    CLantern lantern;
    CUnitAmmunition ammunition;
    SSavedCondition condition;
    SSavedCamera camera;
    bool sceneFlag = false;
    int filter = 0;
    std::vector<SSavedSubtitle> subtitles;
    std::vector<SSavedHint> hints;
    // Pointers only: the teammates belong to `scene`. An entry may be null, as in Fill, and it
    // still takes its place in the saved count.
    std::vector<IPartyMemberSaveSubject*> members;
    std::map<std::string, std::unique_ptr<CFakeTeammate>> scene;
    bool survival = false;
    std::vector<std::string> calls;
};

/// The player unit's chunk: the record behind the save manager's marker.
class CPartyChunk : public CSerializableInterface
{
public:
    explicit CPartyChunk(IPartySaveSubject& theParty) : party(theParty) {}
    // The chunk is itself the stream: the record reads and writes through this object's
    // serializing calls, while the party only supplies and receives the values.
    bool Serialize(bool load) override { return CPartySaveRecord::Serialize(*this, party, load); }

    IPartySaveSubject& party;
};

/// A save manager outside the editor.
class CGameSaveManager : public CLoadSaveManager
{
protected:
    // Answers the editor question with a fixed no, so the tests' files take the path of the
    // running game.
    bool IsInEditor() const override { return false; }
};

/// Reads raw fields for the codec's own tests.
class CFieldReader : public CSerializableInterface
{
};

/// The committed bytes of the small party's record.
const char* const kFixture = "/tests/game/data/PartyRecord.bin";

/// The little-endian bytes of one int.
std::string IntBytes(int value)
{
    // Lowest byte first: 2500 is 0x9C4 and becomes C4 09 00 00. The cast to unsigned gives
    // negative values a defined bit pattern, so -1 becomes four FF bytes.
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((static_cast<unsigned>(value) >> shift) & 0xFF);
    return bytes;
}

/// A character block of an older record: experience values as ints or
/// floats, with or without the skills' ranks (each skill's rank is 2).
/// Experiences: character 2500, base level i 150 + i, skill i 40 + i.
std::string OldBlockBytes(bool intExperience, bool ranks)
{
    // Both forms take four bytes, so the block's length does not tell them apart; only the version
    // does. The value 2500 is written either as the int 2500 or as the bits of 2500.0f, and a
    // reader that picks the wrong form gets a wildly different number.
    const auto experience = [intExperience](int value) {
        return IntBytes(intExperience ? value : CSerializableInterface::FloatBits(static_cast<float>(value)));
    };
    const auto real = [](float value) { return IntBytes(CSerializableInterface::FloatBits(value)); };
    // The order of these fields is the format itself. The tests read some of them back: 2500 as
    // the character's experience, 3000 as the next level's threshold and, at the end of the
    // following line, 7.5 as the serum.
    std::string block = IntBytes(3) + experience(2500) + experience(3000) + experience(2000) + experience(1000);
    block += IntBytes(0) + IntBytes(3) + IntBytes(8) + real(10.0f) + real(500.0f) + real(7.5f);
    block += IntBytes(2) + IntBytes(5) + std::string(1, '\0') + IntBytes(0) + IntBytes(0);
    // The rank's name fills a fixed field of 32 bytes: 7 letters and 25 zeros. A longer name has
    // to take its bytes from the padding, or everything behind it shifts.
    block += std::string("Private") + std::string(25, '\0') + IntBytes(1) + IntBytes(0) + IntBytes(0) + IntBytes(1) +
             IntBytes(0);
    // Each base level takes 33 bytes, eight four-byte values and one single byte, so the fields
    // after the first level are no longer aligned to four. Level 5 holds experience 155, which the
    // tests look for.
    for (int base = 0; base < 6; ++base)
        block += IntBytes(2) + IntBytes(2) + experience(150 + base) + experience(200) + experience(100) +
                 experience(200) + experience(100) + IntBytes(1) + std::string(1, '\0');
    // A skill takes 24 bytes without its rank and 28 with it, so the ten skills make a block with
    // ranks 40 bytes longer. A reader that judges the version wrongly is caught by the count of
    // bytes left over.
    for (int skill = 0; skill < 10; ++skill)
        block += IntBytes(1) + IntBytes(1) + experience(40 + skill) + experience(100) + experience(0) +
                 experience(100) + (ranks ? IntBytes(2) : std::string());
    for (int attribute = 0; attribute < 18; ++attribute)
        block += real(50.0f);
    return block;
}

// Gives each test a temporary folder, a fake GUI, a log and a game, and the helpers that turn a
// party into file bytes and back. Save and Load each use a manager of their own, so no
// registration carries over from one call to the next.
class PartySaveRecordTest : public TestSupport::TempFolderTest
{
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        // The window positions are read from and written to the GUI handed over here. The base
        // class's SetUp comes first, as it prepares the folder the save files go to.
        apis.gui = &gui;
    }

    /// A small party with a value in most of its fields.
    static void Fill(CFakeParty& party)
    {
        // Several reals here, such as 3250.5, 42.25, 88.5, 4.5, 1.25 and 11.0, occur once in the
        // whole record, and OnlyPlaceOf relies on that to find them. Changing any value here also
        // means a new committed file, since that must match byte for byte.
        CUnitRpgManager& record = party.GetRpgRecord();
        record.characterLevel = 4;
        record.characterExperience = 3250.5f;
        record.serum = 42.25f;
        record.rank.name = "Corporal";
        // The debt has a fraction on purpose: the record stores a whole number, so 17.9 comes back
        // as 17.0.
        record.experienceManager.debt = 17.9f;
        record.baseLevels[2].experience = 88.5f;
        record.skills[9].rank = 3;
        // A quarter of the full battery stands in the record as 25.0, the value the test of
        // non-finite numbers searches for, and reads back as a level of 0.25.
        party.lantern.Battery = CLantern::kFullBattery / 4;
        party.condition = {true, 0.5f, 13, 120, true, 0.25f};
        party.camera = {{10.0f, 11.0f, 3.0f, 5.0f}, 2};
        party.sceneFlag = true;
        SSavedItem& hatchet = party.items[0];
        hatchet.templateName = "Hatchet";
        hatchet.texts[0] = "A worn hatchet";
        hatchet.counts = {1, 2, 3};
        hatchet.integer2 = 9;
        hatchet.stats.rarity = 2;
        // The first and the last enhancement set here are the record's stats 2 and 24, the numbers
        // the refusal messages give for these two values.
        hatchet.stats.enhancements[0] = 4.5f;
        hatchet.stats.enhancements[22] = 1.25f;
        hatchet.stats.durability = 70;
        hatchet.stats.bonuses[8] = 0.75f;
        party.items[kFirstWeaponSlotItem + 1].templateName = "Pistol";
        party.slot = 2;
        party.autoEquip = true;
        party.ammunition.GetStore(0)->count = 31;
        party.filter = 3;
        party.subtitles = {{"Mara", "Keep the lamps lit.", "mara_01.ogg", 4.0f}};
        party.hints = {{"Lanterns", "Press L to light your lantern."}};
        // The scout's values differ from a new teammate's defaults: slot 3 instead of 1, a dialog
        // other than "None", the lantern on. Each of them shows after a load whether it was really
        // read.
        CFakeTeammate& scout = party.AddToScene("Scout");
        scout.lantern = true;
        scout.GetRpgRecord().characterLevel = 2;
        scout.items[3].templateName = "Bandage";
        scout.slot = 3;
        scout.down = true;
        scout.dialog = "ScoutTalk";
        // The null entry is written with the text "None", directly behind the party count. The
        // tests find that count, here 2, by searching for the first "None" with its closing zero.
        party.members = {nullptr, &scout};
    }

    /// The windows the GUI has, at distinct places.
    void AddWindows(std::initializer_list<const char*> names)
    {
        // The order of the names sets the places: the first window stands at 0.125 and 0.625, the
        // second at 0.25 and 0.75. These are sums of powers of two, which a float holds exactly,
        // so the tests may compare without a tolerance.
        gui.Add(names);
        float place = 0.125f;
        for (const char* name : names)
        {
            gui.Window(name).x = place;
            gui.Window(name).y = place + 0.5f;
            place += 0.125f;
        }
    }

    /// The file the save manager writes for `party`.
    std::string Save(CFakeParty& party, const std::string& name = "party.sav")
    {
        // The manager does not register itself here, so the file holds no header, just the party's
        // chunk. The version 0.5 test builds such a file by hand: the marker "chunk", then the
        // record.
        CGameSaveManager manager;
        CPartyChunk chunk(party);
        manager.RegisterObject(&chunk);
        const std::string path = folder + "/" + name;
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and do
        // not compile in a function that returns one.
        EXPECT_TRUE(manager.SerializeFile(path, false));
        return TestSupport::ReadFile(path);
    }
    /// Loads `bytes` into `party`; whether the load succeeded.
    bool Load(CFakeParty& party, const std::string& bytes)
    {
        // The flag passed to SerializeFile sets the direction, true to read and false to write.
        // The caller has to put the teammates the record names into the scene first, or the load
        // fails.
        CGameSaveManager manager;
        CPartyChunk chunk(party);
        manager.RegisterObject(&chunk);
        return manager.SerializeFile(Write("load.sav", bytes), true);
    }
    /// The offset of the int just before the first `text` of the file.
    static std::size_t CountBefore(const std::string& bytes, const std::string& text)
    {
        // Works only where the int stands directly before the text. That holds for a list whose
        // first entry opens with this text and for a text that follows its own length. Only the
        // first occurrence counts, so a test text must not appear earlier in the file.
        const std::size_t at = bytes.find(text);
        EXPECT_NE(std::string::npos, at) << text;
        return at - 4;
    }

    // Members are built from top to bottom and destroyed in reverse. Each object that is handed to
    // the game, such as the log, the world and the GUI, therefore stands above the member that
    // holds a pointer to it.
    TestSupport::CMemoryLog log;
    GameFaceFakes::CHandedLog handedLog{&log};
    RpgFakes::CFakeWorld world;
    RpgFakes::CHandedRpgGame game{world};
    ScreenFakes::CScreenGUI gui;
    GameFaceFakes::CHandedApis apis;
};

TEST_F(PartySaveRecordTest, ASmallPartyWritesTheCommittedBytesAndLoadsBackToTheSameRecord)
{
    AddWindows({"InventoryWindow", "QuestsWindow", "DoctrinesSupport"});
    CFakeParty party;
    Fill(party);
    // The counters belong to the game and not to the party, yet the record carries them. Filling
    // two of them brings that part of the format into the byte comparison.
    game.achievements.kills[1] = 6;
    game.achievements.rank[12] = 2;
    const std::string bytes = Save(party);
    const std::string committed = TestSupport::ReadFile(TestSupport::SourceRoot() + kFixture);
    // The sizes come first because a difference there means a field was added or lost. The bytes
    // are then compared as one truth value, which spares the output two long binary strings.
    ASSERT_EQ(committed.size(), bytes.size());
    EXPECT_TRUE(committed == bytes) << "the record's bytes differ from " << kFixture;

    // A new game: the same windows elsewhere, the counters at 0, the scout in
    // the scene but not in the party, whose templateless entry is the scene's own.
    for (const char* name : {"InventoryWindow", "QuestsWindow", "DoctrinesSupport"})
        gui.Window(name).x = gui.Window(name).y = 0.9f;
    // Cleared so that the 6 kills expected below can only come from the file.
    game.achievements = CAchievements();
    CFakeParty loaded;
    // The party starts with the null entry alone. The load adds the scout behind it, which gives
    // the same two members in the same order as the saved party; without that the second save
    // could not match.
    loaded.members = {nullptr};
    CFakeTeammate& scout = loaded.AddToScene("Scout");
    ASSERT_TRUE(Load(loaded, committed));
    EXPECT_EQ(3250.5f, loaded.GetRpgRecord().characterExperience);
    EXPECT_EQ(17.0f, loaded.GetRpgRecord().experienceManager.debt);   // saved as a whole number
    EXPECT_EQ(3, loaded.GetRpgRecord().skills[9].rank);
    // The level is calculated from the stored charge, so it is compared with a small tolerance,
    // unlike the values that are merely copied.
    EXPECT_FLOAT_EQ(0.25f, loaded.lantern.GetBatteryLevel());
    EXPECT_EQ("Hatchet", loaded.items[0].templateName);
    EXPECT_EQ(0.75f, loaded.items[0].stats.bonuses[8]);
    EXPECT_EQ(6, game.achievements.kills[1]);
    // The second name given to AddWindows stood at 0.25 when the party was saved, and the loop
    // above had moved the window to 0.9.
    EXPECT_EQ(0.25f, gui.Window("QuestsWindow").x);
    EXPECT_EQ(1, scout.rejoined);
    EXPECT_EQ("Bandage", scout.items[3].templateName);
    EXPECT_EQ(3, scout.slot);
    EXPECT_EQ("ScoutTalk", scout.dialog);
    // Outside a Survival game a downed teammate comes back down and hidden.
    EXPECT_EQ(0.0f, scout.GetRpgRecord().GetSecondaryAttribute(RPG_HEALTH)->current);
    EXPECT_TRUE(scout.hidden);
    // The loaded party saves the same bytes but for the health it lies down with.
    scout.GetRpgRecord().GetSecondaryAttribute(RPG_HEALTH)->current =
        party.scene["Scout"]->GetRpgRecord().GetSecondaryAttribute(RPG_HEALTH)->current;
    // Writing the loaded party again also covers the fields that have no check of their own above.
    // The debt does not disturb it: 17.0 is written as the same 17 that 17.9 was.
    EXPECT_TRUE(Save(loaded, "again.sav") == committed);
}

// Builds one item by hand for each version and reads it with the version table of its kind of
// save. Stats the version lacks must keep their defaults, and the reader must stop exactly at the
// item's end.
TEST_F(PartySaveRecordTest, ItemRecordsHoldTheStatsValuesTheirVersionHad)
{
    // Stats values after the texts and counts, in the order a record
    // lays them out; the value read for each numbered stat is its place.
    struct SRow
    {
        // The same number means different things in different tables: at 1.1 the party's save adds
        // only stat 14, while the teammate spawner's already holds stats 14 to 24 and the bonuses.
        const SRecordVersions& versions;
        float version;
        std::vector<int> later;   ///< the later values present, in record order
    };
    // Stats 30 and 31 appear in none of the rows, so for these two the test expects the default in
    // each version.
    const std::vector<int> bonuses = {32, 33, 34, 35, 36, 37, 38, 39, 40};
    const auto with = [](std::vector<int> values, const std::vector<int>& more) {
        values.insert(values.end(), more.begin(), more.end());
        return values;
    };
    const std::vector<SRow> rows = {
        {kPartySaveVersions, 1.0f, {}},
        {kPartySaveVersions, 1.1f, {14}},
        {kPartySaveVersions, 1.2f, with({14}, bonuses)},
        {kPartySaveVersions, 1.4f, with({14, 15, 16, 17, 18}, bonuses)},
        {kPartySaveVersions, 1.8f, with({14, 15, 16, 17, 18, 19}, bonuses)},
        {kPartySaveVersions, 2.2f, with({14, 15, 16, 17, 18, 19, 20, 21, 22, 23}, bonuses)},
        {kPartySaveVersions, 2.4f, with({14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, bonuses)},
        {kTeammateSpawnerVersions, 0.5f, with({14}, bonuses)},
        {kTeammateSpawnerVersions, 0.8f, with({14, 15, 16, 17, 18, 19}, bonuses)},
        {kTeammateSpawnerVersions, 1.1f, with({14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, bonuses)},
        {kNPCSpawnerVersions, 0.2f, {14}},
        {kNPCSpawnerVersions, 0.5f, with({14, 15, 16, 17, 18, 19}, bonuses)},
        {kNPCSpawnerVersions, 0.9f, with({14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, bonuses)},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.version);
        // The codec knows the version table, but the version itself goes with each read, since it
        // comes from the file.
        const CCharacterRecord codec(row.versions);
        std::vector<int> order = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 25, 26, 27, 28, 29};
        order.insert(order.end(), row.later.begin(), row.later.end());
        // Six texts of 128 bytes with 16 bytes of counts between them make 784 bytes. At version
        // 1.0 the 18 stats add 72, so the item takes 856 bytes.
        std::string bytes = std::string("Bandage") + std::string(121, '\0') + std::string(2 * 128, '\0') +
                            std::string(16, '\0') + std::string(3 * 128, '\0');
        // Each stat gets a different value, so two stats read in the wrong order show up. At
        // version 1.1, stat 25 is in place 13 and holds 1013, and stat 14 comes last, in place 18,
        // with 1018.
        for (std::size_t place = 0; place < order.size(); ++place)
            bytes += IntBytes(1000 + static_cast<int>(place));
        // Four bytes that do not belong to the item. If exactly four are left after the read, the
        // codec took neither too few bytes nor too many.
        const std::string trailer = "next";
        CGameSaveManager manager;
        CFieldReader reader;
        manager.RegisterObject(&reader);
        ASSERT_TRUE(manager.OpenForRead(Write("item.sav", bytes + trailer)));
        SSavedItem item;
        const SSavedItem untouched;
        ASSERT_TRUE(codec.ReadItem(reader, row.version, item));
        EXPECT_EQ("Bandage", item.templateName);
        EXPECT_EQ(trailer.size(), reader.BytesLeft());
        for (int number = 1; number <= 40; ++number)
        {
            // Compared as raw bits, since the numbers written are ints while some stats are reals.
            // A stat that is not in `order` is compared with the one in an item no read has
            // touched.
            const auto at = std::find(order.begin(), order.end(), number);
            const int expected = at == order.end() ? CCharacterRecord::GetStatBits(untouched.stats, number)
                                                   : 1000 + static_cast<int>(at - order.begin());
            EXPECT_EQ(expected, CCharacterRecord::GetStatBits(item.stats, number)) << "value " << number;
        }
        manager.Close();
    }
}

// Each table has a version with whole-number experience, one with reals and one with skill ranks
// as well. The pairs 0.5 and 0.6 for the party, and 0.25 and 0.3 for the spawner, lie on either
// side of the change from ints to reals.
TEST_F(PartySaveRecordTest, CharacterBlocksReadTheirExperienceAndSkillRanksByTheirSavesVersions)
{
    struct SRow
    {
        const char* save;
        const SRecordVersions& versions;
        float version;
        bool intExperience;
        bool ranks;
    };
    const std::vector<SRow> rows = {
        {"party", kPartySaveVersions, 0.5f, true, false},
        {"party", kPartySaveVersions, 0.6f, false, false},
        {"party", kPartySaveVersions, 1.5f, false, true},
        {"teammate spawner", kTeammateSpawnerVersions, 0.25f, true, false},
        {"teammate spawner", kTeammateSpawnerVersions, 0.3f, false, false},
        {"teammate spawner", kTeammateSpawnerVersions, 0.7f, false, true},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.save) + " " + std::to_string(row.version));
        const std::string trailer = "next";
        CGameSaveManager manager;
        CFieldReader reader;
        manager.RegisterObject(&reader);
        ASSERT_TRUE(manager.OpenForRead(Write("block.sav", OldBlockBytes(row.intExperience, row.ranks) + trailer)));
        SCharacterBlock block;
        // A rank of 4 is set before the read, as the built block holds 2. Where the version has no
        // ranks the 4 must survive; where it has them the 2 must replace it.
        block.skills[6].rank = 4;
        ASSERT_TRUE(CCharacterRecord(row.versions).ReadBlock(reader, row.version, block));
        EXPECT_EQ(trailer.size(), reader.BytesLeft());
        EXPECT_EQ(2500.0f, block.characterExperience);
        EXPECT_EQ(155.0f, block.baseLevels[5].experience);
        EXPECT_EQ(49.0f, block.skills[9].experience);
        EXPECT_EQ("Private", block.rankName);
        EXPECT_EQ(row.ranks ? 2 : 4, block.skills[6].rank);
        manager.Close();
    }
}

// Builds a complete record of version 0.5 by hand and loads it over a party that already holds
// values in the later fields. What the old record does not contain must stay as it was, not fall
// back to a default.
TEST_F(PartySaveRecordTest, AVersion05RecordConvertsItsIntegerExperienceAndLeavesLaterFieldsAlone)
{
    AddWindows({"CharacterWindow"});
    const std::string block = OldBlockBytes(true, false);
    // An item of 0.5: the texts, the counts and the first 18 stats values.
    std::string item = std::string("NULL") + std::string(124, '\0') + std::string(2 * 128 + 16 + 3 * 128, '\0');
    // The item comes to 784 bytes of texts and counts plus 72 bytes of stats, the same 856 as a
    // party item of version 1.0.
    for (int value = 0; value < 18; ++value)
        item += IntBytes(0);
    // The version stands first, as a real, because it decides how everything behind it is read.
    // The zero just before the items is the count of doctrines, so no doctrine entries follow it.
    std::string record = IntBytes(CSerializableInterface::FloatBits(0.5f)) + block +
                         IntBytes(CSerializableInterface::FloatBits(50.0f)) + IntBytes(0);
    for (int index = 0; index < kSavedItemCount; ++index)
        record += item;
    // The active slot is 2, unlike the fake's starting 1, followed by a flag of a single byte.
    record += IntBytes(2) + std::string(1, '\x01');
    // The first 27 ints are 5 and the last 26 are 0. The check of GetStore(8) below finds its 5
    // among the first group, which shows that the reader was still in step there.
    for (int field = 0; field < 27 + 26; ++field)
        record += IntBytes(field < 27 ? 5 : 0);
    record += IntBytes(0);   // no party members

    CFakeParty party;
    // These values differ from those of a new party, so a load that reset the later fields would
    // be noticed as surely as one that read something into them.
    party.GetRpgRecord().skills[4].rank = 4;
    party.filter = 2;
    party.sceneFlag = true;
    party.condition.infection = 0.75f;
    party.camera.mode = 3;
    party.subtitles = {{"Mara", "Wait.", "", 1.0f}};
    gui.Window("CharacterWindow").x = 0.4f;
    // The marker is put in front by hand because no save manager wrote this file.
    ASSERT_TRUE(Load(party, "chunk" + record));
    const CUnitRpgManager& loaded = party.GetRpgRecord();
    EXPECT_EQ(2500.0f, loaded.characterExperience);
    EXPECT_EQ(3000.0f, loaded.nextLevelThreshold);
    EXPECT_EQ(155.0f, loaded.baseLevels[5].experience);
    EXPECT_EQ(49.0f, loaded.skills[9].experience);
    EXPECT_EQ("Private", loaded.rank.name);
    EXPECT_EQ(7.5f, loaded.serum);
    EXPECT_EQ(4, loaded.skills[4].rank);
    EXPECT_EQ(2, party.slot);
    EXPECT_EQ(5, party.ammunition.GetStore(8)->maximum);
    // The later fields: no call reached them and they hold what they held.
    EXPECT_EQ((std::vector<std::string>{"hud reset", "slot", "hud refresh"}), party.calls);
    EXPECT_EQ(2, party.filter);
    EXPECT_TRUE(party.sceneFlag);
    EXPECT_EQ(0.75f, party.condition.infection);
    EXPECT_EQ(3, party.camera.mode);
    EXPECT_EQ(1u, party.subtitles.size());
    EXPECT_EQ(0.4f, gui.Window("CharacterWindow").x);
}

// The record has to be checked to its end before the first change to the party. A refusal halfway
// through would otherwise leave a mixture of the old game and the new one.
TEST_F(PartySaveRecordTest, RecordsCutShortOrHoldingImpossibleCountsFailAndKeepTheParty)
{
    CFakeParty party;
    Fill(party);
    const std::string whole = Save(party);
    // The counts and text lengths a file can carry, each made impossible.
    struct SRow
    {
        const char* what;
        std::size_t offset;
        int value;
    };
    // Fill gives the party no doctrines, so their count is 0 and the first item's name follows it
    // at once; that is why "Hatchet" leads to it.
    const std::size_t doctrines = CountBefore(whole, "Hatchet");
    const std::size_t subtitles = CountBefore(whole, "Mara");
    // A subtitle's line and a hint's text are preceded by their lengths, while the names "Mara"
    // and "Lanterns" follow directly on the counts of their lists.
    const std::size_t line = CountBefore(whole, "Keep the lamps lit.");
    const std::size_t hints = CountBefore(whole, "Lanterns");
    const std::size_t hintText = CountBefore(whole, "Press L");
    const std::size_t members = CountBefore(whole, std::string("None\0", 5));
    // The counts range from absurd to barely too large. With 1000 bytes left after the doctrine
    // count, 7 entries of 128 bytes would fit and the row asks for 8; the party count asks for 3
    // members where 2 are written.
    const std::vector<SRow> rows = {
        {"doctrines, huge", doctrines, 0x7FFFFFFF},
        {"doctrines, negative", doctrines, -1},
        {"doctrines, one more than the file holds", doctrines,
         static_cast<int>((whole.size() - doctrines - 4) / 128 + 1)},
        {"subtitles", subtitles, 0x10000000},
        {"subtitles, negative", subtitles, -5},
        {"subtitle line length", line, 0x7FFFFFFF},
        {"subtitle line length, negative", line, -1},
        {"hints", hints, 1000000},
        {"hint text length", hintText, static_cast<int>(whole.size())},
        {"party members", members, 0x7FFFFFFF},
        {"party members, one too many", members, 3},
    };
    // One target takes the damaged records in turn. Its save from before the first load is the
    // measure for each row, so a change that one load left behind would still show in the next.
    CFakeParty target;
    const std::string before = Save(target, "before.sav");
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::string bytes = whole;
        bytes.replace(row.offset, 4, IntBytes(row.value));
        log.Clear();
        EXPECT_FALSE(Load(target, bytes));
        // Not even the HUD's reset may have happened: refusing comes before the first call into
        // the game.
        EXPECT_TRUE(target.calls.empty());
        EXPECT_TRUE(Save(target, "after.sav") == before);
        // One damaged value must give one line about the record, not a line from each layer that
        // passes the failure on.
        int refusals = 0;
        for (const TestSupport::CMemoryLog::Line& logged : log.Lines())
            refusals += logged.first.find("party save record") != std::string::npos;
        EXPECT_EQ(1, refusals);
    }
    // A record cut anywhere: no field of the party changes.
    for (std::size_t length = 0; length < whole.size(); length += length < 1024 ? 1 : 61)
    {
        // The first 1024 lengths are tried one by one, the rest in steps of 61. As 61 shares no
        // factor with 4 or 128, the cuts fall at changing places within the fields. The full
        // length itself is not reached.
        SCOPED_TRACE(length);
        EXPECT_FALSE(Load(target, whole.substr(0, length)));
        ASSERT_TRUE(target.calls.empty());
    }
    // Items, ammunition and auto-equip leave no note in `calls`, so this comparison after the loop
    // covers them.
    EXPECT_TRUE(Save(target, "after.sav") == before);
}

// The positions carry no names in the file; a position's place in the list says whose it is.
// Leaving out a window that does not exist would shift the later positions and the party members
// behind them.
TEST_F(PartySaveRecordTest, AllTwelveWindowPositionsAreWrittenSoMissingWindowsKeepTheRecordInStep)
{
    CFakeParty party;
    Fill(party);
    const std::string none = Save(party, "none.sav");
    AddWindows({"JournalWindow", "DoctrinesLvlUp"});
    const std::string two = Save(party, "two.sav");
    ASSERT_EQ(none.size(), two.size());
    // The positions come right before the party count; missing windows write 0, 0.
    const std::size_t positions = CountBefore(two, std::string("None\0", 5)) - 12 * 8;
    for (std::size_t index = 0; index < 12; ++index)
    {
        // Each window takes 8 bytes, x and then y, so the twelve fill the 96 bytes before the
        // party count. JournalWindow, added first, is expected at 0.125 and 0.625, DoctrinesLvlUp
        // at 0.25 and 0.75.
        const std::string name = CPartySaveRecord::kWindowNames[index];
        const float x = name == "JournalWindow" ? 0.125f : name == "DoctrinesLvlUp" ? 0.25f : 0.0f;
        const float y = x == 0.0f ? 0.0f : x + 0.5f;
        EXPECT_EQ(IntBytes(CSerializableInterface::FloatBits(x)) + IntBytes(CSerializableInterface::FloatBits(y)),
                  two.substr(positions + index * 8, 8))
            << name;
    }
    // Loaded where other windows exist: those there take their place, and
    // the teammate after the positions still reads.
    gui.windows.clear();
    // DoctrinesLvlUp now starts at 0.125, so the 0.25 expected later must come from the file.
    // JournalWindow is gone, and its saved position has to be read and dropped.
    AddWindows({"DoctrinesLvlUp", "InventoryWindow"});
    gui.Window("InventoryWindow").x = 0.9f;
    CFakeParty loaded;
    loaded.members = {nullptr};
    CFakeTeammate& scout = loaded.AddToScene("Scout");
    ASSERT_TRUE(Load(loaded, two));
    EXPECT_EQ(0.25f, gui.Window("DoctrinesLvlUp").x);
    // The window did not exist at the time of the save, so the file holds 0 for it. That 0 is
    // applied like any other position and replaces the 0.9.
    EXPECT_EQ(0.0f, gui.Window("InventoryWindow").x);
    EXPECT_EQ("ScoutTalk", scout.dialog);
}

// The saved scout was down. In a Survival game it returns on its feet with full health, otherwise
// lying down with none; a teammate that cannot be found ends the load.
TEST_F(PartySaveRecordTest, ADownedTeammateComesBackByTheGameModeAndAMissingOneStopsTheLoad)
{
    const std::string committed = TestSupport::ReadFile(TestSupport::SourceRoot() + kFixture);
    struct SRow
    {
        bool survival;
        bool fullHealth;
    };
    for (const SRow& row : std::vector<SRow>{{true, true}, {false, false}})
    {
        SCOPED_TRACE(row.survival);
        CFakeParty party;
        party.survival = row.survival;
        CFakeTeammate& scout = party.AddToScene("Scout");
        // A health of 1 is neither of the two expected results, so both rows show that the load
        // really set it.
        scout.GetRpgRecord().GetSecondaryAttribute(RPG_HEALTH)->current = 1.0f;
        ASSERT_TRUE(Load(party, committed));
        const CRPGAttribute& health = *scout.GetRpgRecord().GetSecondaryAttribute(RPG_HEALTH);
        EXPECT_EQ(row.fullHealth ? health.maximum : 0.0f, health.current);
        EXPECT_EQ(!row.fullHealth, scout.hidden);
    }
    // The scout is neither in the scene nor to be spawned: the load fails, saying why.
    CFakeParty alone;
    log.Clear();
    EXPECT_FALSE(Load(alone, committed));
    // The failed load must not leave even the null entry of the saved party behind.
    EXPECT_TRUE(alone.members.empty());
    bool said = false;
    for (const TestSupport::CMemoryLog::Line& logged : log.Lines())
        said = said || logged.first.find("\"Scout\"") != std::string::npos;
    EXPECT_TRUE(said);
}

// A slot out of range or a window position that is no finite number does not make the record
// useless. The load succeeds, skips that one value and still takes its neighbours.
TEST_F(PartySaveRecordTest, ASlotOrWindowPositionNoUnitCanTakeLeavesTheOneItHad)
{
    AddWindows({"InventoryWindow"});
    const std::string committed = TestSupport::ReadFile(TestSupport::SourceRoot() + kFixture);
    // The player's active slot follows its 18 item records; the positions precede the party count.
    const std::size_t slot = 17567;
    // The offset is a fixed number and moves with any change to the fields before it. This check
    // stops the test there, before it damages some other field and reports a misleading result.
    ASSERT_EQ(IntBytes(2), committed.substr(slot, 4));
    // Goes back from the party count over twelve positions of 8 bytes, which leads to the x of the
    // first window in the list.
    const std::size_t inventoryX = CountBefore(committed, std::string("None\0", 5)) - 12 * 8;
    struct SRow
    {
        std::size_t offset;
        int bits;
    };
    for (const SRow& row : std::vector<SRow>{{slot, 7}, {slot, 0}, {inventoryX, 0x7FC00000}, {inventoryX, 0x7F800000}})
    {
        SCOPED_TRACE(row.bits);
        std::string bytes = committed;
        bytes.replace(row.offset, 4, IntBytes(row.bits));
        CFakeParty party;
        party.AddToScene("Scout");
        gui.Window("InventoryWindow").x = 0.5f;
        ASSERT_TRUE(Load(party, bytes));
        // Each row damages one value and checks the other as well: with a bad slot the window
        // still moves to 0.125, and with a bad position the slot still becomes 2.
        EXPECT_EQ(row.offset == slot ? 1 : 2, party.slot);
        EXPECT_EQ(row.offset == slot ? 0.125f : 0.5f, gui.Window("InventoryWindow").x);
    }
}

/// The offset of the only place `bytes` holds the float `value`'s bits.
std::size_t OnlyPlaceOf(const std::string& bytes, float value)
{
    // Searches byte by byte, not in steps of four, because single-byte flags leave the record's
    // fields unaligned. The second search starts one byte further on, so an overlapping match
    // counts too.
    const std::string bits = IntBytes(CSerializableInterface::FloatBits(value));
    const std::size_t at = bytes.find(bits);
    EXPECT_NE(std::string::npos, at) << value;
    EXPECT_EQ(std::string::npos, bytes.find(bits, at + 1)) << value << " is not unique in the record";
    return at;
}

// Every real of the record passes the shared value guard: NaN or an
// infinity in any of them refuses the record, naming the field, before the
// party changes. (A window's place alone is skipped, above.)
TEST_F(PartySaveRecordTest, ARealThatIsNotAFiniteNumberRefusesTheRecordNamingItsField)
{
    const std::string committed = TestSupport::ReadFile(TestSupport::SourceRoot() + kFixture);
    struct SRow
    {
        // The value serves as the address of its field, so a row stays right when the layout
        // moves, as long as its number occurs only once.
        float value;         ///< the saved value replaced, unique in the fixture
        const char* field;   ///< the field the line names
    };
    const SRow rows[] = {
        {3250.5f, "character.characterExperience"},
        {42.25f, "character.serum"},
        {88.5f, "character.baseLevels[2].experience"},
        {4.5f, "items[0].stats[2].value"},
        {1.25f, "items[0].stats[24].value"},
        {25.0f, "lanternBattery"},
        {11.0f, "camera.distances[1].distance"},
    };
    // The last pattern is larger than an int can hold and needs the cast. Infinities are tested
    // besides NaN because a check for NaN alone would let them through.
    const std::pair<int, const char*> damages[] = {{0x7FC00000, "nan"}, {0x7F800000, "inf"}, {int(0xFF800000), "-inf"}};
    for (const SRow& row : rows)
        for (const auto& damage : damages)
        {
            SCOPED_TRACE(std::string(row.field) + " " + damage.second);
            std::string bytes = committed;
            bytes.replace(OnlyPlaceOf(committed, row.value), 4, IntBytes(damage.first));
            CFakeParty party;
            // With the scout in the scene the undamaged record would load, so the refusal can only
            // come from the damaged number.
            party.AddToScene("Scout");
            // The file holds 42.25 for the serum and 11.0 for this distance. Finding 5.0 and 2.0
            // afterwards shows that the fields before and after the damaged one were not applied
            // either.
            party.GetRpgRecord().serum = 5.0f;
            party.camera.distances[1] = 2.0f;
            log.Clear();
            EXPECT_FALSE(Load(party, bytes));
            EXPECT_TRUE(log.Contains(std::string("the party save record holds ") + damage.second + " in its field ' " +
                                     row.field + " ', which is not a finite number; the party keeps its state"))
                << log.Text();
            EXPECT_EQ(5.0f, party.GetRpgRecord().serum);
            EXPECT_EQ(2.0f, party.camera.distances[1]);
            EXPECT_EQ("", party.items[0].templateName);
        }
}

// A damaged story save is kept beside the new one: the next save of that
// profile starts a new file, the damaged bytes stay as they were, and the
// other profile's save is not touched.
TEST_F(PartySaveRecordTest, ADamagedStorySaveSurvivesTheNextSaveBesideItAndTheOtherProfilesSaveStays)
{
    const std::string mira = folder + "/Common/Save/Mira/Story_game.sav";
    const std::string iris = folder + "/Common/Save/Iris/Story_game.sav";
    std::filesystem::create_directories(folder + "/Common/Save/Mira");
    std::filesystem::create_directories(folder + "/Common/Save/Iris");
    CFakeParty party;
    Fill(party);
    // The game's file: the manager's header, then the party's chunk.
    CGameSaveManager manager;
    // The manager registers itself first, so its header is chunk 0 and the party is chunk 1, the
    // number the log line below names.
    manager.RegisterSelf();
    CPartyChunk chunk(party);
    manager.RegisterObject(&chunk);
    ASSERT_TRUE(manager.SerializeFile(iris, false));
    const std::string irisBytes = TestSupport::ReadFile(iris);
    std::string damaged = irisBytes;
    // Only the serum is damaged, and the header stays whole. The refusal therefore comes from the
    // party's chunk.
    damaged.replace(OnlyPlaceOf(irisBytes, 42.25f), 4, IntBytes(0x7FC00000));
    TestSupport::WriteFile(mira, damaged);

    log.Clear();
    // Changed after the save, so that a load which applied anything from the file would bring back
    // 42.25.
    party.GetRpgRecord().serum = 1.0f;
    EXPECT_FALSE(manager.SerializeFile(mira, true));
    EXPECT_TRUE(log.Contains("the party save record holds nan in its field ' character.serum '")) << log.Text();
    EXPECT_TRUE(log.Contains("' " + mira + " ' cannot be loaded (its chunk 1 was refused); it is kept as ' " + mira +
                             ".damaged ', and the next save starts a new file"))
        << log.Text();
    EXPECT_EQ(1.0f, party.GetRpgRecord().serum);
    // The refused file has moved to its new name. With the old path free, the next save cannot
    // overwrite the damaged bytes.
    EXPECT_FALSE(std::filesystem::exists(mira));
    EXPECT_EQ(damaged, TestSupport::ReadFile(mira + ".damaged"));

    // The next save writes the party anew beside the kept file; the next
    // damage of the same file is kept under the next free name.
    ASSERT_TRUE(manager.SerializeFile(mira, false));
    // Loading the new save shows that the kept file does not get in its way. It needs the scout,
    // whom Fill placed in the scene.
    EXPECT_TRUE(manager.SerializeFile(mira, true));
    EXPECT_EQ(damaged, TestSupport::ReadFile(mira + ".damaged"));
    EXPECT_EQ(irisBytes, TestSupport::ReadFile(iris));
    // This time the file is cut to 100 bytes. The name ending in .damaged is taken, so this one is
    // kept as .damaged2 and the first stays as it was.
    TestSupport::WriteFile(mira, damaged.substr(0, 100));
    EXPECT_FALSE(manager.SerializeFile(mira, true));
    EXPECT_EQ(damaged.substr(0, 100), TestSupport::ReadFile(mira + ".damaged2"));
    EXPECT_EQ(damaged, TestSupport::ReadFile(mira + ".damaged"));
    EXPECT_EQ(irisBytes, TestSupport::ReadFile(iris));
}

// The game save fuzz target's seeds are story saves the game writes: the
// manager's header, the party's record and the journal's, with the sample's
// names in them.
TEST_F(PartySaveRecordTest, TheFuzzCorpusHoldsTheStorySavesTheGameWrites)
{
    AddWindows({"InventoryWindow", "JournalWindow"});
    // Writes a save, loads it again as a check and returns its bytes. The chunks carry no names,
    // so the loader registers its objects in the order of the writer: header, party, journal.
    const auto written = [this](CFakeParty& party, Ashgrave::CJournalManager& journal) {
        CGameSaveManager manager;
        manager.RegisterSelf();
        CPartyChunk chunk(party);
        manager.RegisterObject(&chunk);
        manager.RegisterObject(&journal);
        const std::string path = folder + "/Story_game.sav";
        EXPECT_TRUE(manager.SerializeFile(path, false));
        manager.ReleaseAll();
        // The seed loads whole, as the fuzz target's chunks read it.
        CFakeParty loaded;
        // Both teammates are placed in the scene because the second seed has both of them in its
        // party. The first seed has no teammates, and the two simply stay outside.
        loaded.AddToScene("Scout");
        loaded.AddToScene("Ally_story_first");
        Ashgrave::CJournalManager loadedJournal;
        CGameSaveManager loader;
        loader.RegisterSelf();
        CPartyChunk loadedChunk(loaded);
        loader.RegisterObject(&loadedChunk);
        loader.RegisterObject(&loadedJournal);
        EXPECT_TRUE(loader.SerializeFile(path, true)) << log.Text();
        loader.ReleaseAll();
        return TestSupport::ReadFile(path);
    };
    {
        // The first seed is the smallest story save: an unfilled party and an empty journal. The
        // second has teammates, items and journal entries.
        CFakeParty party;
        Ashgrave::CJournalManager journal;
        FuzzSeeds::CheckSeed("GameSave", "new-story.sav", written(party, journal));
    }
    CFakeParty party;
    Fill(party);
    party.items[kFirstWeaponSlotItem].templateName = "Service Pistol";
    party.items[1].templateName = "Pistol Rounds";
    CFakeTeammate& ally = party.AddToScene("Ally_story_first");
    // The ally's dialog has the same name as the info entry added to the journal below, so the
    // party and the journal in this seed refer to the same text.
    ally.dialog = "Warden greeting";
    party.members.push_back(&ally);
    Ashgrave::CJournalManager journal;
    journal.AddJournalEntry("The old house",
                            TestSupport::ReadFile(TestSupport::SampleFolder() + "/Common/Journal/Entries/The old house.jrn"));
    journal.AddInfoEntry("Warden greeting", "Goods for coin, friend.");
    FuzzSeeds::CheckSeed("GameSave", "old-house.sav", written(party, journal));
}

/// The main character's own chunk, as its save side writes it.
class CMainCharacterChunk : public CSerializableInterface
{
public:
    explicit CMainCharacterChunk(CMainCharacterUnit& theUnit) : unit(theUnit) {}
    // Here the real unit collects and applies the party's values itself, where CPartyChunk leaves
    // that to a fake.
    bool Serialize(bool load) override { return unit.SerializeParty(*this, load); }

    CMainCharacterUnit& unit;
};

// Saves with one HUD, lets it go, and loads with a second. What the second one shows can then only
// have travelled through the file.
TEST_F(PartySaveRecordTest, TheMainCharactersSaveCarriesTheHUDsSubtitlesAndHintsIntoTheNextGamesHUD)
{
    CMainCharacterUnit hero("Hero", nullptr, "MainCharacterUnit", nullptr);
    const std::string path = folder + "/hero.sav";
    {
        // The block ends the first HUD's life, and its handing over, before the next HUD is built.
        PlayerHUDFixture::CHUDGui screen(1280.0f, 1024.0f);
        screen.Build();
        PlayerHUDFixture::CHandedHUD handed(screen.hud);
        screen.hud.Subtitles.AddSubtitle(SHUDSubtitleLine{"Keep the lamps lit.", 4.0f, "MaraLamps", "Mara"});
        // The second subtitle has no display time and no icon, so the record is also tried with
        // empty fields in the middle of the list.
        screen.hud.Subtitles.AddSubtitle(SHUDSubtitleLine{"Over here!", 0.0f, "MaraCall", ""});
        screen.hud.Hints.AddHint(SHUDNewHint{"Lanterns", "Press F to light your lantern.", 0.0f, false});
        CGameSaveManager manager;
        CMainCharacterChunk chunk(hero);
        manager.RegisterObject(&chunk);
        ASSERT_TRUE(manager.SerializeFile(path, false));
    }
    PlayerHUDFixture::CHUDGui next(1280.0f, 1024.0f);
    next.Build();
    // The new HUD has to be handed over before the load, since the load adds the subtitles and
    // hints to the HUD the game holds at that moment.
    PlayerHUDFixture::CHandedHUD handed(next.hud);
    CGameSaveManager manager;
    CMainCharacterChunk chunk(hero);
    manager.RegisterObject(&chunk);
    ASSERT_TRUE(manager.SerializeFile(path, true)) << log.Text();

    const std::deque<HUDSubtitle>& queue = next.hud.Subtitles.GetSubtitleQueue();
    // Stops here if the count is wrong, because the lines below index into the queue. The order
    // matters too: the first subtitle added must be first again.
    ASSERT_EQ(2u, queue.size());
    EXPECT_EQ("MaraLamps", queue[0].key);
    EXPECT_EQ("Keep the lamps lit.", queue[0].text);
    EXPECT_EQ("Mara", queue[0].icon);
    EXPECT_FLOAT_EQ(4.0f, queue[0].displayTime);
    EXPECT_EQ("Over here!", queue[1].text);
    ASSERT_EQ(1u, next.hud.Hints.GetHints().size());
    EXPECT_EQ("Lanterns", next.hud.Hints.GetHints()[0].title);
    EXPECT_EQ("Press F to light your lantern.", next.hud.Hints.GetHints()[0].text);
    // The load left the target panel, the progress panel and the doctrine slots empty.
    EXPECT_FALSE(next.gui.Record("Monster_StaticImage").visible);
    for (const HUDDoctrineSlot& slot : next.hud.GetStatus()->GetDoctrineIconSlots())
        EXPECT_FALSE(slot.inUse);
}

}
