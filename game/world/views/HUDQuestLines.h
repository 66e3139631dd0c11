#ifndef ASHGRAVE_VIEWS_HUDQUESTLINES_H
#define ASHGRAVE_VIEWS_HUDQUESTLINES_H

// The HUD's quest lines as the world reaches them: the notices, the quest
// notice and the log texts the scene posts when something happens to the
// player (a full inventory, a quest taken, a wave started, ...).

#include <string>

namespace Ashgrave
{

/// The notices and log texts of the HUD's quest lines.
class IHUDQuestLines
{
public:
    virtual ~IHUDQuestLines() = default;
    /// A notice of the game.
    virtual void PostNotice(std::string text) = 0;
    /// The standing quest notice (the selected quest's help, a wave's
    /// instruction); an empty text takes it away.
    virtual void PostQuestNotice(std::string text) = 0;
    /// A log text.
    virtual void PostLogText(std::string text) = 0;
};

}

#endif
