#ifndef ASHGRAVE_VIEWS_PLAYERHUDVIEW_H
#define ASHGRAVE_VIEWS_PLAYERHUDVIEW_H

// The player's HUD as the world shows itself on it: its parts, each by the
// face through which the world reaches it. The HUD's record answers it; a
// world part gets it for one step through WithPlayerHUDView
// (PlayerHUDViewAccess.h), never keeps it.

#include "game/world/views/HUDHints.h"
#include "game/world/views/HUDMessages.h"
#include "game/world/views/HUDPartyPanel.h"
#include "game/world/views/HUDPlayerPanel.h"
#include "game/world/views/HUDQuestLines.h"
#include "game/world/views/HUDScavengeIndicators.h"
#include "game/world/views/HUDStatusIndicators.h"
#include "game/world/views/HUDSubtitles.h"
#include "game/world/views/HUDTargetPanel.h"

namespace Ashgrave
{

/// The player's HUD as the world reaches it.
class IPlayerHUDView
{
public:
    virtual ~IPlayerHUDView() = default;
    /// The status indicators; null before the screen is built.
    virtual IHUDStatusIndicators* GetStatus() const = 0;
    /// The quest lines; null before the screen is built.
    virtual IHUDQuestLines* GetQuestLines() const = 0;
    /// The weapon and supplies panel; null before the screen is built.
    virtual IHUDPlayerPanel* GetPlayerPanel() const = 0;
    /// The target panel; null before the screen is built.
    virtual IHUDTargetPanel* GetTargets() const = 0;
    /// The scavenge indicators; null before the screen is built.
    virtual IHUDScavengeIndicators* GetScavenge() const = 0;
    /// The message column.
    virtual IHUDMessages& GetMessages() = 0;
    /// The hints since the scene was loaded.
    virtual IHUDHints& GetHints() = 0;
    /// The subtitle queue.
    virtual IHUDSubtitles& GetSubtitles() = 0;
    /// The party members' cards.
    virtual IHUDPartyPanel& GetPartyPanel() = 0;
};

}

#endif
