#ifndef ASHGRAVE_RPG_ACHIEVEMENTS_H
#define ASHGRAVE_RPG_ACHIEVEMENTS_H

// The player's deeds in the current game, counted in thirteen categories
// (ten dedaro kinds, blood turned into serum, ammunition enhanced, quests
// resolved), each raising a rank 0 .. 3 at three thresholds. The ranks of the
// kinds and of the ammunition give the party combat bonuses. Held by value
// by the game singleton and never saved: each visit to the main menu resets
// it, each scene load takes that scene's thresholds.

#include <array>
#include <string>

namespace TorvaneApi
{
class IGUIInterface;
class IGUIWindow;
}

namespace Ashgrave
{

class CGameEvent;

/// The achievements of the current game.
class CAchievements
{
public:
    static constexpr int kKinds = 10;        ///< dedaro kinds 1 .. 10, categories 0 .. 9
    static constexpr int kSerum = 10;        ///< the category of blood turned into serum
    static constexpr int kAmmo = 11;         ///< the category of enhanced ammunition
    static constexpr int kQuests = 12;       ///< the category of resolved quests
    static constexpr int kCategories = 13;   ///< every category
    static constexpr int kThresholded = 12;  ///< the categories whose thresholds a scene sets
    static constexpr int kEffectType = 118;  ///< "EffectAchivementBonus", started with each announcement

    /// Every count and rank 0, the default thresholds, no windows.
    CAchievements();

    /// Every count and rank 0 and the default thresholds; the windows stay.
    void Reset();
    /// The current scene's thresholds, or the defaults without a scene record.
    void LoadThresholds();
    /// Counts kills, conversions, enhancements and resolved quests; raises ranks.
    void OnGameEvent(const CGameEvent& event);

    /// The damage bonus (percent) against a dedaro kind.
    float GetDamageBonus(unsigned int kind) const;
    /// The chance-to-hit bonus (percent points) against a dedaro kind.
    int GetHitBonus(unsigned int kind) const;
    /// The ammunition's critical-hit bonus (percent).
    int GetAmmoCriticalBonus() const;

    /// Writes every category's text and colours into its page window and lays its avatar over it.
    void BuildPage();
    /// The page text of one category (0 .. 12).
    std::string BuildPageText(int category) const;

    /// The rank of a category (0 .. 12); 0 for another number.
    int GetRank(int category) const;
    /// The count of a category (0 .. 12); 0 for another number.
    int GetCount(int category) const;
    /// The threshold (level 0 .. 2) of a category; the quests' are fixed.
    int GetThreshold(int category, int level) const;
    /// Sets the page window of a category (null: none).
    void SetWindow(int category, TorvaneApi::IGUIWindow* window);
    /// The name of a category's page window ("DedaroCommon" .. "ResolvedQuests"); "" for another number.
    static const char* WindowName(int category);
    /// The name of a rank ("Beginer" .. "Master"); "" for another number.
    static const char* RankName(int rank);

    std::array<int, kKinds> kills;                                ///< kills per dedaro kind
    int serumConversions = 0;                                     ///< blood turned into serum
    int ammoEnhancements = 0;                                     ///< ammunition enhanced
    int questsResolved = 0;                                       ///< quests finished, not failed
    std::array<int, kCategories> rank;                            ///< 0 .. 3 per category
    std::array<std::array<int, 3>, kThresholded> thresholds;      ///< first, second, third per category
    std::array<TorvaneApi::IGUIWindow*, kCategories> windows;     ///< the page's category windows, not owned

private:
    /// Sets the thresholds that hold without a scene record.
    void SetDefaultThresholds();
    /// Raises the category's rank across every threshold its count reached.
    void CheckRanks(int category);
    /// Shows a new rank on the HUD and starts the achievement effect.
    void Announce(int category, int threshold) const;
    /// The count of a category (0 .. 12).
    int CountOf(int category) const;
    /// Lays the category's avatar image over its window, made on the first build.
    void LayAvatar(TorvaneApi::IGUIInterface& gui, int category, TorvaneApi::IGUIWindow& window) const;
};

}

#endif
