#ifndef ASHGRAVE_VIEWS_HUDMESSAGES_H
#define ASHGRAVE_VIEWS_HUDMESSAGES_H

// The HUD's message column as the world reaches it: a game event the player
// should notice ("Your inventory is full", a broken weapon, a healing) shows
// as an icon of its kind with the text as its tooltip.

#include <cstdint>
#include <string>

namespace Ashgrave
{

/// The HUD's message column.
class IHUDMessages
{
public:
    virtual ~IHUDMessages() = default;
    /// Shows a message of a kind (the kind chooses the icon) with its text.
    virtual void ShowMessage(std::uint32_t kind, std::string text) = 0;
};

}

#endif
