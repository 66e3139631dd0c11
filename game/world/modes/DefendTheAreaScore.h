#ifndef ASHGRAVE_DEFENDTHEAREASCORE_H
#define ASHGRAVE_DEFENDTHEAREASCORE_H

// The score of a defend-area game: kills by enemy type, waves, the player's
// deaths and the health packs and water bottles used, turned into one total
// with fixed weights and the difficulty's factor; and the ten best totals
// of each scene, kept in the scene's "DefendTheArea_Scores.dat". The record
// is its own save manager with itself as the only registered object, so the
// file is a chunk marker, the table and the manager's header:
//
//   "chunk", float 0.1, int32 N (10 when written), N x {128-byte name, int32
//   score}, float 0.1, int32 object count (1)  --  1341 bytes as written.
//
// A file is outside input: an entry count outside 0-10 is refused with a
// Warning and leaves the table empty, rather than reading (or allocating)
// as many entries as the file claims.

#include "game/base/save/LoadSaveManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ashgrave
{

/// The score record and top-10 table of the defend-area modes.
class CDefendTheAreaScore : public CLoadSaveManager
{
public:
    /// One row of the table.
    struct SEntry
    {
        std::string name;       ///< the profile that scored, at most 127 characters in the file
        std::int32_t score = 0; ///< its total
    };

    /// Rows the table keeps.
    static constexpr int kTableRows = 10;
    /// Enemy types counted (1-10).
    static constexpr int kEnemyTypes = 10;
    /// The table's file in each scene's folder.
    static constexpr const char* kFileName = "DefendTheArea_Scores.dat";

    /// An empty table, the counters at 0, no new row.
    CDefendTheAreaScore();
    /// Leaves its own save manager.
    ~CDefendTheAreaScore() override;

    /// Zeroes every counter and the total; the table and the new row stay.
    void ResetCounters();
    /// Registers the record with itself (once; nothing inside the editor), then ResetCounters.
    void BeginGame();
    /// Reads the scene's table; nothing inside the editor or without a scene
    /// of its own (no name, the intro scene). False when nothing was read.
    bool LoadTable();
    /// Writes the scene's table (atomically); same conditions as LoadTable.
    bool SaveTable();
    /// The scene's table file; empty when the scene keeps none.
    std::string GetTablePath() const;
    /// The table chunk, then the manager's header.
    bool Serialize(bool load) override;

    /// Appends empty rows (score 0) until the table has ten.
    void PadTable();
    /// Empties the table.
    void ClearTable();
    /// Places the current profile's `value` before the first row that scored
    /// less; equal scores keep the older row first, the table keeps ten rows
    /// at most, and a score that beats no row of a non-empty table does not enter.
    void InsertScore(std::int32_t value);
    /// The weighted total with the difficulty's factor ("Easy" 0.5, "Hard" 2,
    /// "Impossible" 3, else 1), truncated toward zero; kept as the total.
    std::int32_t ComputeScore();
    /// Fills the game-end statistics screen's windows and the leaderboard rows.
    void ShowStatistics();

    // --- counting ---------------------------------------------------------------

    /// A kill of an enemy of that type; a type outside 1-10 counts nowhere.
    void CountKill(int enemyType);
    /// One more death of the player.
    void CountDeath() { ++deaths; }
    /// One more wave started.
    void CountWaveStarted() { ++wavesStarted; }
    /// One more health pack used.
    void CountHealthPack() { ++healthPacks; }
    /// One more water bottle used.
    void CountWater() { ++water; }
    /// Adds a second's summed maximum and remaining times of the stage's areas.
    void AddOccupation(float maximumTotal, float remainingTotal);

    // --- the weights ------------------------------------------------------------

    /// Kills of type 1 x 8.
    std::int32_t GetWalkerScore() const;
    /// Kills of type 2 x 10.
    std::int32_t GetHalfingScore() const;
    /// Kills of type 3 x 30.
    std::int32_t GetBusterScore() const;
    /// Kills of type 4 x 25.
    std::int32_t GetBersekerScore() const;
    /// Kills of type 5 x 20.
    std::int32_t GetMantisScore() const;
    /// Kills of type 6 x 40.
    std::int32_t GetWardenScore() const;
    /// Kills of type 7 x 35.
    std::int32_t GetInfesterScore() const;
    /// Kills of type 8 x 12.
    std::int32_t GetCrawlerScore() const;
    /// Kills of type 9 x 30.
    std::int32_t GetMarauderScore() const;
    /// Kills of type 10 x 11.
    std::int32_t GetHoundScore() const;
    /// Health packs x 100.
    std::int32_t GetHealthPackPenalty() const { return std::int32_t(healthPacks) * 100; }
    /// Water bottles x 50.
    std::int32_t GetWaterPenalty() const { return std::int32_t(water) * 50; }
    /// Deaths x 200.
    std::int32_t GetDeathsPenalty() const { return deaths * 200; }
    /// 25 x n x (n - 1) for n waves started: 50 for each wave after the first, growing.
    std::int32_t GetWaveScore() const;

    // --- reading ----------------------------------------------------------------

    /// The kills of an enemy type (0 outside 1-10).
    std::int32_t GetKills(int enemyType) const;
    /// The player's deaths.
    std::int32_t GetDeaths() const { return deaths; }
    /// The waves started.
    std::int16_t GetWavesStarted() const { return wavesStarted; }
    /// The health packs used.
    std::int16_t GetHealthPacks() const { return healthPacks; }
    /// The water bottles used.
    std::int16_t GetWater() const { return water; }
    /// The last computed total.
    std::int32_t GetTotal() const { return total; }
    /// The table row of the last inserted score; -1 when it did not enter.
    std::int32_t GetNewRow() const { return newRow; }
    /// The table, best first.
    const std::vector<SEntry>& GetTable() const { return table; }
    /// The summed maximum times of the areas, second by second.
    float GetOccupiedMaxTotal() const { return occupiedMaxTotal; }
    /// The summed remaining times of the areas, second by second.
    float GetOccupiedTotal() const { return occupiedTotal; }

private:
    /// The weight of a kill of each type (1-10).
    static const std::int32_t kKillWeights[kEnemyTypes];

    std::vector<SEntry> table;
    std::int32_t deaths = 0;
    std::int32_t kills[kEnemyTypes] = {};
    std::int16_t water = 0;
    std::int16_t healthPacks = 0;
    float occupiedRatio = 0.0f;
    float occupiedMaxTotal = 0.0f;
    float occupiedTotal = 0.0f;
    std::int16_t wavesStarted = 0;
    std::int32_t total = 0;
    std::int32_t newRow = -1;
};

}

#endif
