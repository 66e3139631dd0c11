#ifndef ASHGRAVE_VIEWS_HUDHINTS_H
#define ASHGRAVE_VIEWS_HUDHINTS_H

// The HUD's hints as the world reaches them: the quests hand out hints and
// switch the effect a timed hint plays, and a save keeps the hints given
// since the scene was loaded and hands them back on a load.

#include <string>
#include <vector>

namespace Ashgrave
{

/// One hint of the list.
struct HUDHint
{
    std::string title; ///< shown in "HintTitle"
    std::string text;  ///< shown in "HintMessages"
};

/// A hint the game hands out.
struct SHUDNewHint
{
    std::string title;        ///< its title
    std::string text;         ///< its text
    float displayTime = 0.0f; ///< seconds the window shows it when opened; 0: until closed
    bool open = false;        ///< whether the window opens with it
};

/// The HUD's hint list.
class IHUDHints
{
public:
    virtual ~IHUDHints() = default;
    /// Appends a hint and selects it; with open, shows it at once.
    virtual void AddHint(SHUDNewHint hint) = 0;
    /// Whether a timed hint also plays the hint effect.
    virtual void SetHintSpawnsEffect(bool spawns) = 0;
    /// Every hint since the scene was loaded, oldest first.
    virtual const std::vector<HUDHint>& GetHints() const = 0;
};

}

#endif
