#ifndef ASHGRAVE_VIEWS_PANELMENUHINTS_H
#define ASHGRAVE_VIEWS_PANELMENUHINTS_H

// The hint texts of the panel menu over the running game ("InGameMenuPanel"):
// a game mode with hints of its own (the survival nights) replaces the list
// when it is made. The panel menu's screen answers it; the scene finds it
// through PanelMenuHints().

#include "game/base/FaceLookup.h"

#include <string>
#include <vector>

namespace Ashgrave
{

/// The panel menu's hint list.
class IPanelMenuHints
{
public:
    virtual ~IPanelMenuHints() = default;
    /// The list becomes `hints`, in that order.
    virtual void ReplaceHints(std::vector<std::string> hints) = 0;
    /// The list, first hint first.
    virtual const std::vector<std::string>& GetHints() const = 0;
};

template <>
IPanelMenuHints& CFaceLookup<IPanelMenuHints>::Own();

/// The panel menu's hint list to use now.
inline IPanelMenuHints& PanelMenuHints() { return CFaceLookup<IPanelMenuHints>::Get(); }

}

#endif
