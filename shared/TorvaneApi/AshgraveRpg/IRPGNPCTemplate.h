#ifndef TORVANEAPI_ASHGRAVERPG_IRPGNPCTEMPLATE_H
#define TORVANEAPI_ASHGRAVERPG_IRPGNPCTEMPLATE_H

// An NPC template: the named description of one kind of NPC and its trade stock.
// The game module hands it to other modules through its API object
// ("Ashgrave" 1.0); it stays owned by the game.

#include <Core/Base.h>

#include <string>

namespace TorvaneApi
{

/// An NPC template: the named description of one kind of NPC and its trade stock.
class IRPGNPCTemplate : public Core::CBase
{
public:
    ~IRPGNPCTemplate() override {}

    /// Deletes every trade-stock entry.
    virtual void ClearTradeItems() = 0;
    /// Appends a trade-stock entry: an item template's name and a chance in percent.
    virtual void AddTradeItem(std::string itemName, int chance) = 0;
    /// The number of trade-stock entries.
    virtual int GetTradeItemCount() = 0;
    /// The item name and chance of the entry at the index (below the count).
    virtual void GetTradeItem(unsigned int index, std::string& itemName, int& chance) = 0;
};

}

#endif
