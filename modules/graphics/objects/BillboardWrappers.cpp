#include "graphics/objects/BillboardWrappers.h"

namespace TorvaneApi
{

void CBillboardWrappers::Release(const Ogre::Billboard* billboard)
{
    const SEntry* entry = EntryOf(billboard);
    if (entry == nullptr)
        return;
    const std::size_t taken = entry->taken;
    // Out of the table before the object goes, and its slot free only after.
    Erase(static_cast<std::size_t>(entry - table.data()));
    SlotAt(taken).Object().~CBillboard();
    slotStates[taken] = kEmpty;
    freedSlots.push_back(taken);
}

void CBillboardWrappers::ReleaseAll()
{
    // The table is emptied first: while objects go it finds none of them.
    std::fill(table.begin(), table.end(), SEntry());
    count = 0;
    // Last taken, first: the slots a refilling takes first are the ones
    // still in the cache.
    for (std::size_t taken = usedSlots; taken-- > 0;)
    {
        if (slotStates[taken] != kLive)
            continue;
        CBillboard& object = SlotAt(taken).Object();
        if (object.IsWatchedOrReported())
        {
            object.~CBillboard();
            slotStates[taken] = kEmpty;
        }
        else
            slotStates[taken] = kReleased;
    }
    usedSlots = 0;
    freedSlots.clear();
}

void CBillboardWrappers::DestroyAll()
{
    ReleaseAll();
    for (std::size_t taken = 0; taken < slotStates.size(); ++taken)
        if (slotStates[taken] == kReleased)
        {
            SlotAt(taken).Object().~CBillboard();
            slotStates[taken] = kEmpty;
        }
}

void CBillboardWrappers::Grow(std::size_t objects)
{
    std::size_t places = std::max(kLeastPlaces, table.size());
    while (2 * places < 3 * objects)
        places *= 2;
    Rebuild(places);
}

void CBillboardWrappers::Rebuild(std::size_t places)
{
    std::vector<SEntry> old(places);
    old.swap(table);
    homeBits = 0;
    while ((std::size_t(1) << homeBits) < places)
        ++homeBits;
    for (const SEntry& entry : old)
        if (entry.billboard != nullptr)
        {
            std::size_t place = Home(entry.billboard);
            while (table[place].billboard != nullptr)
                place = (place + 1) & Mask();
            table[place] = entry;
        }
}

void CBillboardWrappers::Erase(std::size_t place)
{
    // Linear probing leaves no marks: each later entry of the run moves into
    // the hole when the hole lies between its home and its place, that is
    // when its probe passes the hole.
    std::size_t hole = place;
    for (std::size_t next = (hole + 1) & Mask(); table[next].billboard != nullptr; next = (next + 1) & Mask())
    {
        const std::size_t home = Home(table[next].billboard);
        if (((next - home) & Mask()) >= ((next - hole) & Mask()))
        {
            table[hole] = table[next];
            hole = next;
        }
    }
    table[hole] = SEntry();
    --count;
}

std::size_t CBillboardWrappers::TakeSlotElsewhere()
{
    if (!freedSlots.empty())
    {
        const std::size_t freed = freedSlots.back();
        freedSlots.pop_back();
        return freed;
    }
    blocks.push_back(std::make_unique<SSlot[]>(kSlotsPerBlock));
    slotStates.resize(blocks.size() * kSlotsPerBlock, kEmpty);
    return usedSlots++;
}

}
