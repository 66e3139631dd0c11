#ifndef ASHGRAVE_VIEWS_LASTTARGETSCENE_H
#define ASHGRAVE_VIEWS_LASTTARGETSCENE_H

// What the main character last attacked, as the running scene recorded it
// when it rolled the attack: the character window shows it beside the
// player's defense and attack. The scene actor answers it; the character
// window finds it with SceneFace<ILastTargetScene>(), and without a scene
// that has it shows no enemy.

#include <cstdint>

namespace Ashgrave
{

/// What the main character last attacked, as the character window shows it.
struct SLastTargetInfo
{
    char name[128] = {};            ///< the target's display name, cut to 127 characters
    char icon[128] = {};            ///< its template's "Icon"; empty for explosive objects
    std::int32_t level = 0;         ///< its level
    std::int32_t hitChance = 0;     ///< the player's chance to hit it, truncated
    std::int32_t unarmedChance = 0; ///< its chance to hit the player unarmed (5 .. 95)
    std::int32_t meleeChance = 0;   ///< its chance to hit the player in melee (5 .. 95)
};

/// The running scene's record of the main character's last target.
class ILastTargetScene
{
public:
    virtual ~ILastTargetScene() = default;
    /// What the main character last attacked; level 0 while nothing is recorded.
    virtual const SLastTargetInfo& GetTargetInfo() const = 0;
};

}

#endif
