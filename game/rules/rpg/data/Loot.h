#ifndef ASHGRAVE_LOOT_H
#define ASHGRAVE_LOOT_H

// One entry of a loot list or of a trade stock: the item-spawner template
// the items come from and the chance in percent. Enemy templates hold their
// loot as a list of these, NPC templates their trade stock; the template
// files write one as "<spawner>,<chance>".

#include <Core/Base.h>

#include <string>

namespace Ashgrave
{

/// One loot entry: an item-spawner template's name and a chance in percent.
class CLoot : public Core::CBase
{
public:
    CLoot();
    ~CLoot() override;

    /// The class's properties: "Spawn_item_template" and "Loot_chance".
    static const Core::CPropertyTable& ClassProperties();
    /// The entry as a template file writes it ("Ammo spawner,40"); empty
    /// when it is longer than an entry may be (the caller warns).
    std::string ToEntry();
    /// A record from a file's entry; null without a comma.
    static CLoot* FromEntry(const std::string& entry);

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override { return &ClassProperties(); }
};

}

#endif
