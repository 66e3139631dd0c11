// The human appearance's rules that need no body: the brightness shift of
// a clothing colour, and a teammate's identity from its ally template
// (name, level, rank, start weapon, voice, healing and information flags)
// written to a recording teammate.

#include "game/rules/rpg/RpgRandom.h"
#include "game/rules/rpg/data/RPGAlliesTemplate.h"
#include "game/world/units/party/HumanBody.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

/// A teammate that notes what its identity step writes.
class CRecordingLook : public Ashgrave::ITeammateLook
{
public:
    // Each call that changes the teammate appends its tag here, and the setters then store the
    // value. The plain reads (levels, control flag, random source) leave no tag, so the recorded
    // order lists only the writes and the start of the timer.
    void BindLookRecord() override { calls.push_back("bind"); }
    void SetLookDisplayName(const std::string& text) override
    {
        calls.push_back("name");
        name = text;
    }
    int GetOwnLevel() override { return ownLevel; }
    // The level is written even when the answer is false. With playerLevel at 5, code that ignored
    // the answer would give the teammate of the "Ilsa" row level 5 instead of the expected 1.
    bool GetPlayerLevel(int& theLevel) override
    {
        theLevel = playerLevel;
        return hasPlayer;
    }
    void SetLookCharacterLevel(int theLevel, int characterType) override
    {
        calls.push_back("level");
        level = theLevel;
        type = characterType;
    }
    void SetLookRank(const std::string& text) override
    {
        calls.push_back("rank");
        rank = text;
    }
    void GiveLookStartItem(const std::string& itemTemplate) override
    {
        calls.push_back("weapon");
        weapon = itemTemplate;
    }
    void SetLookVoice(int kind) override
    {
        calls.push_back("voice");
        voice = kind;
    }
    void SetLookAutoHeal(bool on) override
    {
        calls.push_back("heal");
        autoHeal = on;
    }
    void SetLookHasInfo(bool on) override
    {
        calls.push_back("info");
        hasInfo = on;
    }
    bool IsLookPlayerControlled() override { return controlled; }
    void StartLookAutoHealTimer() override { calls.push_back("timer"); }
    Ashgrave::CRpgRandom& GetLookRandom() override { return random; }

    // What the identity step reads; each test row sets these before the call.
    int ownLevel = 1;
    bool hasPlayer = false;
    int playerLevel = 0;
    bool controlled = false;
    Ashgrave::CRpgRandom random;

    // What the identity step wrote. The voice starts at -1 because 0 is a valid expected voice, so
    // a call that was left out cannot pass for it.
    std::vector<std::string> calls;
    std::string name, rank, weapon;
    int level = 0, type = 0, voice = -1;
    bool autoHeal = false, hasInfo = false;
};

TEST(HumanBodyTest, TheBrightnessShiftMovesAllThreeChannelsAlikeWithinItsDegreeAndTheUnitRange)
{
    struct SRow
    {
        // The sign gives the direction and the size gives the number of steps, counted from zero
        // in 255ths. Degree 10 from 0.5 therefore reaches 0.5 + 9/255 and not 10/255, and degree 1
        // leaves the colour as it was.
        int degree;
        float start;      // all three channels
        float lowest;     // of the shifted channel, over many draws
        float highest;
    };
    const std::vector<SRow> rows = {
        {10, 0.5f, 0.5f, 0.5f + 9.0f / 255.0f},  {-10, 0.5f, 0.5f - 9.0f / 255.0f, 0.5f},
        {10, 1.0f, 1.0f, 1.0f},                   {-10, 0.0f, 0.0f, 0.0f},
        {1, 0.25f, 0.25f, 0.25f},                 {0, 0.25f, 0.25f, 0.25f}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE("degree " + std::to_string(row.degree) + " from " + std::to_string(row.start));
        Ashgrave::CRpgRandom random;
        // The extremes are compared for equality below, so both ends of the range have to turn up
        // within the 400 draws. The fixed seed makes that outcome the same on every run.
        random.Seed(7u);
        // Both starting values lie outside the unit range, so the first draw replaces them.
        float lowest = 2.0f;
        float highest = -1.0f;
        for (int draw = 0; draw < 400; ++draw)
        {
            // The blue channel starts apart, so that a shift kept per channel shows.
            float red = row.start, green = row.start, blue = row.start * 0.5f;
            Ashgrave::VaryColour(red, green, blue, row.degree, random);
            ASSERT_EQ(red, green);
            ASSERT_GE(red, 0.0f);
            ASSERT_LE(red, 1.0f);
            // At the ends of the range the clamp breaks the comparison: from 1.0 with degree 10,
            // red stays at 1.0 while blue can still rise from 0.5. Only starts strictly inside are
            // checked for an equal shift.
            if (row.start > 0.0f && row.start < 1.0f)
            {
                ASSERT_FLOAT_EQ(red - row.start, blue - row.start * 0.5f);
            }
            lowest = std::min(lowest, red);
            highest = std::max(highest, red);
        }
        EXPECT_FLOAT_EQ(row.lowest, lowest);
        EXPECT_FLOAT_EQ(row.highest, highest);
    }

    // A degree of 0 draws nothing: the draws of the parts after it stay the same.
    Ashgrave::CRpgRandom drawn, untouched;
    // Two fresh generators give the same sequence. Had the call drawn a number, this one would be
    // a step ahead and the next draws would be expected to differ.
    float red = 0.5f, green = 0.5f, blue = 0.5f;
    Ashgrave::VaryColour(red, green, blue, 0, drawn);
    EXPECT_EQ(untouched.Below(1000), drawn.Below(1000));
}

TEST(HumanBodyTest, ATeammatesIdentityComesFromItsAllyTemplateInOrder)
{
    struct SRow
    {
        // An empty alias and the word "Random" both ask for a random first name; other aliases are
        // taken as they stand.
        const char* alias;
        const char* rank;
        const char* mesh;
        const char* autoHeal;
        // Above zero this is the level itself. At zero or below it is an offset from the player's
        // level with a floor of 1: with the player at 5, -2 gives 3, and -9 gives -4, raised to 1.
        // Without a player, 0 also ends at 1.
        int ownLevel;
        bool hasPlayer;
        bool controlled;
        // expected
        const char* name;   // null: a random first name
        int level;
        const char* shownRank;
        // The male meshes take voices in turn from a cycle of four, so the five male rows get 0,
        // 1, 2, 3 and 0 again. The female row between them gets 6.
        int voice;
        // True only when the template heals automatically and the player controls the teammate;
        // the first three rows cover both conditions and each one missing.
        bool timer;
    };
    // The player is at level 5 when there is one.
    const std::vector<SRow> rows = {
        {"", "", "human_m1.mesh", "1", 0, true, true, nullptr, 5, "Civil", 0, true},
        {"Random", "Sergeant", "human_m1.mesh", "1", -2, true, false, nullptr, 3, "Sergeant", 1, false},
        {"Marek", "", "human_m2.mesh", "0", -9, true, true, "Marek", 1, "Civil", 2, false},
        {"Ilsa", "Private", "human_f2.mesh", "0", 0, false, false, "Ilsa", 1, "Private", 6, false},
        {"Oren", "", "human_m1.mesh", "0", 4, true, false, "Oren", 4, "Civil", 3, false},
        {"Tam", "", "human_m1.mesh", "0", 7, false, false, "Tam", 7, "Civil", 0, false},
    };
    // Shared by the rows, which makes their order matter: each expected voice depends on the male
    // rows before it.
    int voiceCounter = 0;
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string("alias \"") + row.alias + "\", level " + std::to_string(row.ownLevel));
        Ashgrave::CRPGAlliesTemplate ally;
        ally.SetPropertyValue("Allias", row.alias);
        ally.SetPropertyValue("Rank", row.rank);
        ally.SetPropertyValue("Mesh", row.mesh);
        ally.SetPropertyValue("Auto_heal", row.autoHeal);
        ally.SetPropertyValue("Has_info", "1");
        ally.SetPropertyValue("Type", "3");
        ally.SetPropertyValue("Weapon", "Knife");
        CRecordingLook look;
        look.ownLevel = row.ownLevel;
        look.hasPlayer = row.hasPlayer;
        look.playerLevel = 5;
        look.controlled = row.controlled;
        look.random.Seed(11u);
        // A copy taken before the call, so that it can repeat the draw for the name. This works
        // only while the name is the first thing drawn from the teammate's random source.
        Ashgrave::CRpgRandom same = look.random;
        Ashgrave::ApplyTeammateIdentity(look, ally, voiceCounter);

        EXPECT_EQ(row.name != nullptr ? std::string(row.name) : Ashgrave::RandomFirstName(same), look.name);
        EXPECT_NE("Random", look.name);
        EXPECT_FALSE(look.name.empty());
        EXPECT_EQ(row.level, look.level);
        EXPECT_EQ(3, look.type);
        EXPECT_EQ(row.shownRank, look.rank);
        EXPECT_EQ("Knife", look.weapon);
        EXPECT_EQ(row.voice, look.voice);
        EXPECT_EQ(std::string(row.autoHeal) == "1", look.autoHeal);
        EXPECT_TRUE(look.hasInfo);
        std::vector<std::string> order = {"bind", "name", "level", "rank", "weapon", "voice", "heal", "info"};
        if (row.timer)
            order.push_back("timer");
        // Comparing the whole list also catches a call made twice, left out or added.
        EXPECT_EQ(order, look.calls);
    }
    EXPECT_EQ(5, voiceCounter) << "the female voice does not advance the counter";
}

}
