#ifndef ASHGRAVE_RPGNPCTEMPLATE_H
#define ASHGRAVE_RPGNPCTEMPLATE_H

#include "game/rules/rpg/data/LootList.h"
#include "game/rules/rpg/data/RecordFile.h"

#include <TorvaneApi/AshgraveRpg/IRPGNPCTemplate.h>

#include <vector>

namespace Ashgrave
{

/// An NPC template: one kind of NPC, its services (trader, doctor, repair,
/// board, locker), serum, look, dialog and the items it trades.
class CRPGNPCTemplate : public TorvaneApi::IRPGNPCTemplate
{
public:
    CRPGNPCTemplate();
    ~CRPGNPCTemplate() override;

    /// The class's properties, in file and index order.
    static const Core::CPropertyTable& ClassProperties();
    /// The list-valued keys of the class's template file ("TradeItems").
    static std::vector<SRecordListKey<CRPGNPCTemplate>> ListKeys();

    /// Deletes every trade-stock entry.
    void ClearTradeItems() override;
    /// Appends a trade-stock entry; equal entries may stand more than once.
    void AddTradeItem(std::string itemName, int chance) override;
    /// The number of trade-stock entries.
    int GetTradeItemCount() override;
    /// The entry's item name and chance; empty and 0 at or past the count.
    void GetTradeItem(unsigned int index, std::string& itemName, int& chance) override;

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }

private:
    CLootList tradeItems;
};

}

#endif
