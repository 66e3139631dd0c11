#ifndef ASHGRAVE_VIEWS_HUDTARGETPANEL_H
#define ASHGRAVE_VIEWS_HUDTARGETPANEL_H

// The HUD's target panel as the world reaches it: what the player fights,
// shown with its portrait, health, level, rank and mutations, or the panel
// emptied (a loaded game starts without a target).

#include <cstdint>
#include <string>

namespace Ashgrave
{

/// The target shown in the target panel.
struct HUDTargetInfo
{
    /// Flag bits of the target.
    enum EFlag : std::int32_t
    {
        FLAG_LEADER = 0x01,
        FLAG_RUN = 0x02,
        FLAG_DEFENSE = 0x04,
        FLAG_HEALTH = 0x08,
        FLAG_DAMAGE = 0x10,
        FLAG_MINI_BOSS = 0x20,
        FLAG_BOSS = 0x40
    };

    std::string name;           ///< shown in capitals
    std::string portrait;       ///< CEGUI image reference
    std::int32_t level = 0;     ///< its level
    float health = 0.0f;        ///< current health
    float maximumHealth = 1.0f; ///< maximum health
    std::int32_t flags = 0;     ///< EFlag bits
    bool show = false;          ///< show it, or hide the panel
};

/// The target panel.
class IHUDTargetPanel
{
public:
    virtual ~IHUDTargetPanel() = default;
    /// Shows the target, or hides the panel.
    virtual void ShowTargetInfo(HUDTargetInfo info) = 0;
};

}

#endif
