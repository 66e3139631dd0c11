/*
 * Counts what happens in a round, turns the counts into a total and keeps a table of the best
 * scores for each scene. BeginGame comes first: it registers the record, without which the table
 * can be neither loaded nor saved, and clears the counters. InsertScore places a finished score in
 * the table in memory, and SaveTable has to follow for it to reach the file. ShowStatistics works
 * out the total again and writes counts, points and table rows into the GUI's windows.
 */
#include "game/world/modes/DefendTheAreaScore.h"

#include "game/base/CurrentScene.h"
#include "game/base/EngineApis.h"
#include "game/base/GameLog.h"
#include "game/base/ProjectPlace.h"
#include "game/base/profiles/GameProfiles.h"
#include "game/base/profiles/ProfilesManager.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"

#include <Core/Log.h>
#include <Core/os/Paths.h>
#include <TorvaneApi/GUI.h>
#include <TorvaneApi/GUIWindow.h>
#include <TorvaneApi/HeldContext.h>

#include <cstdio>

namespace Ashgrave
{

namespace
{

/// The table's version in the file.
constexpr float kScoreTableVersion = 0.1f;
/// The colour of the row the last score entered, and of every other row.
const char* const kNewRowColour = "FFCE9A63";
const char* const kRowColour = "FFFFFFFF";

/// A difficulty's factor on the total, in percent.
int DifficultyPercent(const std::string& difficulty)
{
    if (difficulty == "Easy")
        return 50;
    if (difficulty == "Hard")
        return 200;
    if (difficulty == "Impossible")
        return 300;
    // A name not listed above counts as 100, and ComputeScore then leaves the total unscaled.
    return 100;
}

std::string FormatNumber(const char* format, std::int32_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<int>(value));
    return text;
}

}

// The weights stand in the order of the enemy types, type n at index n - 1, as in the kill
// counters. Type 6, the warden, weighs 40, so three of them give 120 points. Reordering one array
// without the other would credit the wrong kind.
const std::int32_t CDefendTheAreaScore::kKillWeights[kEnemyTypes] = {8, 10, 30, 25, 20, 40, 35, 12, 30, 11};

CDefendTheAreaScore::CDefendTheAreaScore() { ResetCounters(); }

CDefendTheAreaScore::~CDefendTheAreaScore() { UnregisterSelf(); }

// Clears the round's counters only. The table and the highlighted row stay, so scores already
// loaded survive the start of a new round.
void CDefendTheAreaScore::ResetCounters()
{
    deaths = 0;
    for (std::int32_t& count : kills)
        count = 0;
    water = 0;
    healthPacks = 0;
    occupiedRatio = 0.0f;
    occupiedMaxTotal = 0.0f;
    occupiedTotal = 0.0f;
    wavesStarted = 0;
    total = 0;
}

void CDefendTheAreaScore::BeginGame()
{
    // Registering twice keeps one place: the manager refuses a second.
    RegisterSelf();
    ResetCounters();
}

std::string CDefendTheAreaScore::GetTablePath() const
{
    const std::string& sceneFile = CurrentScene().GetCurrentSceneName();
    // The editor, a missing scene name and the intro scene have no table. The empty path is the
    // sign for this, and LoadTable and SaveTable both test for it.
    if (ProjectPlace().IsEditorMode() || sceneFile.empty() || sceneFile == CurrentScene().GetIntroScene())
        return std::string();
    // Only the last extension is cut off: "Arena.v2.scn" becomes "Arena.v2", and a name without a
    // dot is used whole.
    const std::string::size_type dot = sceneFile.rfind('.');
    const std::string stem = dot == std::string::npos ? sceneFile : sceneFile.substr(0, dot);
    // The scene's name becomes a folder of the path.
    if (!Core::Os::IsSafeName(stem))
        return std::string();
    // The "Scenes" folder is looked for in the parent of the project directory, not in the
    // directory itself.
    const std::string project = Core::Os::GetParentFolder(ProjectPlace().GetProjectDirectory());
    return Core::Os::JoinPath(Core::Os::JoinPath(Core::Os::JoinPath(project, "Scenes"), stem), kFileName);
}

bool CDefendTheAreaScore::LoadTable()
{
    const std::string file = GetTablePath();
    // Unregistered (inside the editor, or before BeginGame) the record has no stream to read with.
    if (file.empty() || GetOwner() != this)
        return false;
    return SerializeFile(file, true);
}

bool CDefendTheAreaScore::SaveTable()
{
    const std::string file = GetTablePath();
    if (file.empty() || GetOwner() != this)
        return false;
    return SerializeFile(file, false);
}

// Writes or reads the table in one fixed order: version, row count, then name and score for each
// row, and last the base class's part. Both halves must keep the same order and widths, or old
// files are read out of step.
bool CDefendTheAreaScore::Serialize(bool load)
{
    if (!load)
    {
        // The loop below indexes all the rows, so a shorter table has to be filled up first. The
        // blank rows stay in memory after saving.
        PadTable();
        WriteInt32(FloatBits(kScoreTableVersion));
        WriteInt32(kTableRows);
        for (int row = 0; row < kTableRows; ++row)
        {
            WriteText128(table[static_cast<std::size_t>(row)].name);
            WriteInt32(table[static_cast<std::size_t>(row)].score);
        }
        return CLoadSaveManager::Serialize(false);
    }
    int version = 0;
    ReadInt32(version);
    // The old rows go before the count is read, so a failed read leaves no scores of another scene
    // behind.
    ClearTable();
    int count = 0;
    if (!ReadInt32(count))
        return false;
    if (count < 0 || count > kTableRows)
    {
        // The count is the file's word, not ours: a damaged or foreign file
        // gives no rows rather than a walk of billions.
        if (Core::ILog* log = GameLog())
            log->Write("Ashgrave - the score table claims " + std::to_string(count) +
                           " entries (at most 10); the scene's scores start empty\n",
                       Core::LMT_WARNING);
        // This counts as a successful load with an empty table, and the base class's part is not
        // read, since the position in the file can no longer be relied on.
        return true;
    }
    for (int row = 0; row < count; ++row)
    {
        SEntry entry;
        // Rows read before the failure stay in the table: if the fifth row fails, the first four
        // are kept although the result is false.
        if (!ReadText128(entry.name) || !ReadInt32(entry.score))
            return false;
        table.push_back(entry);
    }
    return CLoadSaveManager::Serialize(true);
}

void CDefendTheAreaScore::PadTable()
{
    while (table.size() < static_cast<std::size_t>(kTableRows))
        table.push_back(SEntry());
}

void CDefendTheAreaScore::ClearTable() { table.clear(); }

// Builds a new list, best score first, with the player's row ahead of the first row that scores
// less. The test is strict, so an equal score goes below the older ones: 300 put into 500, 300,
// 100 becomes the third row, and newRow is 2.
void CDefendTheAreaScore::InsertScore(std::int32_t value)
{
    // It stays -1 when the value beats no row, and ShowStatistics then highlights none.
    newRow = -1;
    SEntry player;
    player.name = GameProfiles().GetProfileName();
    player.score = value;
    std::vector<SEntry> next;
    if (table.empty())
    {
        next.push_back(player);
        newRow = 0;
    }
    bool placed = !next.empty();
    for (std::size_t row = 0; row < table.size(); ++row)
    {
        if (!placed && table[row].score < value)
        {
            next.push_back(player);
            newRow = static_cast<std::int32_t>(row);
            placed = true;
            // In a full table, a value that beats only the last row makes the list complete here,
            // so the old last row drops out instead of becoming one too many.
            if (next.size() == static_cast<std::size_t>(kTableRows))
                break;
        }
        next.push_back(table[row]);
        if (next.size() == static_cast<std::size_t>(kTableRows))
            break;
    }
    table.swap(next);
}

// Starts from the counters each time, so calling it again does not apply the difficulty twice. Ten
// walkers and three waves give 80 + 150 = 230 without penalties, which becomes 460 on "Hard" and
// 115 on "Easy".
std::int32_t CDefendTheAreaScore::ComputeScore()
{
    total = GetWalkerScore() + GetHalfingScore() + GetBusterScore() + GetBersekerScore() + GetMantisScore() +
            GetWardenScore() + GetInfesterScore() + GetCrawlerScore() + GetMarauderScore() + GetHoundScore() +
            GetWaveScore() - GetHealthPackPenalty() - GetWaterPenalty() - GetDeathsPenalty();
    // The ratio comes from the sums, so larger areas weigh more: 50 of 100 and 300 of 300 give 350
    // / 400 = 0.875. Without any area it is 0 instead of a division by zero. It does not enter the
    // total.
    occupiedRatio = occupiedMaxTotal != 0.0f ? occupiedTotal / occupiedMaxTotal : 0.0f;
    const int percent = DifficultyPercent(GameSettings().GetDifficulty());
    if (percent != 100)
    {
        const float scaled = static_cast<float>(total) * (static_cast<float>(percent) / 100.0f);
        // The cast cuts off the fraction toward zero: 11 points on "Easy" are 5.5 and become 5.
        total = static_cast<std::int32_t>(scaled);
    }
    return total;
}

void CDefendTheAreaScore::CountKill(int enemyType)
{
    // Types count from 1, so type 10 raises the last counter. Other numbers are ignored rather
    // than written outside the array.
    if (enemyType >= 1 && enemyType <= kEnemyTypes)
        ++kills[enemyType - 1];
}

void CDefendTheAreaScore::AddOccupation(float maximumTotal, float remainingTotal)
{
    occupiedMaxTotal += maximumTotal;
    occupiedTotal += remainingTotal;
}

std::int32_t CDefendTheAreaScore::GetWalkerScore() const { return kills[0] * kKillWeights[0]; }
std::int32_t CDefendTheAreaScore::GetHalfingScore() const { return kills[1] * kKillWeights[1]; }
std::int32_t CDefendTheAreaScore::GetBusterScore() const { return kills[2] * kKillWeights[2]; }
std::int32_t CDefendTheAreaScore::GetBersekerScore() const { return kills[3] * kKillWeights[3]; }
std::int32_t CDefendTheAreaScore::GetMantisScore() const { return kills[4] * kKillWeights[4]; }
std::int32_t CDefendTheAreaScore::GetWardenScore() const { return kills[5] * kKillWeights[5]; }
std::int32_t CDefendTheAreaScore::GetInfesterScore() const { return kills[6] * kKillWeights[6]; }
std::int32_t CDefendTheAreaScore::GetCrawlerScore() const { return kills[7] * kKillWeights[7]; }
std::int32_t CDefendTheAreaScore::GetMarauderScore() const { return kills[8] * kKillWeights[8]; }
std::int32_t CDefendTheAreaScore::GetHoundScore() const { return kills[9] * kKillWeights[9]; }

std::int32_t CDefendTheAreaScore::GetWaveScore() const
{
    const std::int32_t waves = wavesStarted;
    // Each further wave is worth 50 more than the one before: two waves give 50, three give 150,
    // four give 300. The first gives nothing.
    return waves < 2 ? 0 : 25 * waves * (waves - 1);
}

std::int32_t CDefendTheAreaScore::GetKills(int enemyType) const
{
    return enemyType >= 1 && enemyType <= kEnemyTypes ? kills[enemyType - 1] : 0;
}

void CDefendTheAreaScore::ShowStatistics()
{
    // This runs before the GUI is looked up, so the total is up to date even when there is no GUI
    // to show it.
    ComputeScore();
    TorvaneApi::IGUIInterface* gui = EngineApis().GetGUI();
    if (gui == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGUIInterface> held(gui);
    const auto show = [gui](const std::string& window, const std::string& text) {
        // A window the layout lacks is skipped, and the remaining texts are still set.
        if (TorvaneApi::IGUIWindow* found = gui->WindowGet(window))
            found->SetText(text);
    };
    // A penalty shows with its minus sign once there is one.
    const auto penalty = [](std::int16_t count, std::int32_t value) {
        return FormatNumber(count != 0 ? "-%d" : "%d", value);
    };
    // Ties a window name to an enemy type and its score method. The type and the method must mean
    // the same kind, or a row would show one enemy's count beside another's points.
    struct SKillRow
    {
        const char* key;
        int type;
        std::int32_t (CDefendTheAreaScore::*score)() const;
    };
    // The screen's order: the first five kinds, health packs and waves, then the others.
    const SKillRow first[] = {{"WALKER", 1, &CDefendTheAreaScore::GetWalkerScore},
                              {"HALFING", 2, &CDefendTheAreaScore::GetHalfingScore},
                              {"BERSEKER", 4, &CDefendTheAreaScore::GetBersekerScore},
                              {"MANTIS", 5, &CDefendTheAreaScore::GetMantisScore},
                              {"CRAWLER", 8, &CDefendTheAreaScore::GetCrawlerScore}};
    const SKillRow second[] = {{"MARAUDER", 9, &CDefendTheAreaScore::GetMarauderScore},
                               {"HOUND", 10, &CDefendTheAreaScore::GetHoundScore},
                               {"BUSTER", 3, &CDefendTheAreaScore::GetBusterScore},
                               {"INFESTER", 7, &CDefendTheAreaScore::GetInfesterScore},
                               {"WARDEN", 6, &CDefendTheAreaScore::GetWardenScore}};
    const auto showKills = [&](const SKillRow& row) {
        const std::string key = std::string("GEST_") + row.key;
        show(key + "_COUNT", FormatNumber("%d", GetKills(row.type)));
        show(key + "_SCORE", FormatNumber("%d", (this->*row.score)()));
    };
    for (const SKillRow& row : first)
        showKills(row);
    show("GEST_HP_COUNT", FormatNumber("%d", healthPacks));
    show("GEST_HP_SCORE", penalty(healthPacks, GetHealthPackPenalty()));
    // The number shown is one below the waves started, while the points use the full count: with
    // four started it reads 3 beside 300.
    show("GEST_WAVE_COUNT", FormatNumber("%d", wavesStarted - 1));
    show("GEST_WAVE_SCORE", FormatNumber("%d", GetWaveScore()));
    for (const SKillRow& row : second)
        showKills(row);
    show("GEST_WATER_COUNT", FormatNumber("%d", water));
    show("GEST_WATER_SCORE", penalty(water, GetWaterPenalty()));
    show("GEST_DEATHS_COUNT", FormatNumber("%d", deaths));
    // Only zero or not zero matters for the sign, so the deaths are reduced to 0 or 1. The lambda
    // takes a 16-bit count, and 65536 passed directly would narrow to 0 and lose the minus.
    show("GEST_DEATHS_SCORE", penalty(deaths != 0 ? 1 : 0, GetDeathsPenalty()));
    const std::string difficulty = GameSettings().GetDifficulty();
    show("GEST_TOTAL_PERCENT", FormatNumber("%d", DifficultyPercent(difficulty)) + "%");
    // Only the text stops at 0; the total itself may stay negative.
    show("GEST_TOTAL", FormatNumber("%d", total < 0 ? 0 : total));
    show("GEST_DIFF_LEVEL", difficulty);

    for (int row = 1; row <= kTableRows; ++row)
    {
        const bool filled = table.size() >= static_cast<std::size_t>(row);
        // Rows beyond the table get a blank entry, which also wipes any text shown there earlier.
        const SEntry entry = filled ? table[static_cast<std::size_t>(row - 1)] : SEntry();
        // The windows count from 1 and newRow from 0, so newRow 0 colours "Leaderboard_Name_1".
        const char* colour = filled && row - 1 == newRow ? kNewRowColour : kRowColour;
        if (TorvaneApi::IGUIWindow* name = gui->WindowGet("Leaderboard_Name_" + std::to_string(row)))
        {
            name->SetText(entry.name);
            name->SetPropertyValue("NormalTextColour", colour);
        }
        if (TorvaneApi::IGUIWindow* score = gui->WindowGet("Leaderboard_Score_" + std::to_string(row)))
        {
            // A row without a name shows no number, so the blank rows added for saving do not
            // appear as scores.
            score->SetText(entry.name.empty() ? std::string() : FormatNumber("%d", entry.score));
            score->SetPropertyValue("NormalTextColour", colour);
        }
    }
}

}
