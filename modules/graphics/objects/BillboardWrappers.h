#ifndef PRISMANE_BILLBOARDWRAPPERS_H
#define PRISMANE_BILLBOARDWRAPPERS_H

// The API objects of one billboard set's billboards, by billboard. A set is
// emptied and filled again by thousands every few frames, and each billboard
// added gets an API object: this keeps what that refilling would otherwise
// pay for every time. Each API object lives in a slot of fixed blocks (its
// holders keep its address, so a slot never moves), and a slot outlives the
// object in it, to hold the next one: the room stays until the set goes, as
// Ogre's pool of billboards does (a set is bounded, and so is its room). The
// objects are found through one table of (billboard, slot) entries,
// open-addressed and probed linearly, kept at most two thirds full.
//
// Releasing one API object destroys it at once, as deleting it would: only
// its memory stays behind. Releasing them all (the set emptied) destroys at
// once every object that a pointer watches or a script holds, which hear of
// it now; the others leave the table at once, but their destruction waits
// until their slot is taken again or the set goes. Their destruction tells
// nobody anything, so its moment is free, and running it where the slot is
// filled again touches the object's lines of the cache once instead of
// twice: emptying and refilling a large set is otherwise bound by those
// lines. Nothing an API object's destruction runs reaches back into this
// store.

#include "graphics/objects/Billboard.h"

#include <OGRE/OgreBillboard.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace TorvaneApi
{

class CBillboardSet;

/// Owns the API objects of a set's billboards, one at most per billboard.
class CBillboardWrappers
{
public:
    CBillboardWrappers() = default;
    CBillboardWrappers(const CBillboardWrappers&) = delete;
    CBillboardWrappers& operator=(const CBillboardWrappers&) = delete;
    /// Destroys every API object, released or not.
    ~CBillboardWrappers() { DestroyAll(); }

    /// The billboard's API object, or null.
    CBillboard* Find(const Ogre::Billboard* billboard) const
    {
        const SEntry* entry = EntryOf(billboard);
        return entry != nullptr ? &SlotAt(entry->taken).Object() : nullptr;
    }
    /// The billboard's API object; one made for `set` at `index` when it has
    /// none. Inline: a set being filled asks this for every billboard.
    CBillboard& FindOrMake(Ogre::Billboard* billboard, CBillboardSet* set, int index)
    {
        // At most two thirds full, so that a probe ends within a few places:
        // the room is made first, and the probe's end is where a new entry goes.
        if (3 * (count + 1) > 2 * table.size())
            Rebuild(std::max(kLeastPlaces, 2 * table.size()));
        std::size_t place = Home(billboard);
        for (; table[place].billboard != nullptr; place = (place + 1) & Mask())
            if (table[place].billboard == billboard)
                return SlotAt(table[place].taken).Object();
        const std::size_t taken = TakeSlot();
        SSlot& slot = SlotAt(taken);
        if (slotStates[taken] == kReleased)
            slot.Object().~CBillboard();
        new (slot.room) CBillboard(billboard, set, index);
        slotStates[taken] = kLive;
        table[place] = SEntry{billboard, taken};
        ++count;
        return slot.Object();
    }
    /// Destroys the billboard's API object, if it has one.
    void Release(const Ogre::Billboard* billboard);
    /// Releases every API object (see above: the watched and held ones are
    /// destroyed now, the others where their slot is taken again); the slots
    /// and the table keep their room.
    void ReleaseAll();
    /// Room for `objects` API objects in the table, so that filling a set to
    /// its pool size never grows it.
    void Reserve(std::size_t objects)
    {
        if (3 * objects > 2 * table.size())
            Grow(objects);
    }
    /// The number of API objects.
    std::size_t Size() const { return count; }

private:
    /// The cache's line, in bytes.
    static constexpr std::size_t kCacheLine = 64;

    /// Room for one API object, starting on a line of the cache, so that an
    /// object covers the fewest lines (a set's objects are too many for the
    /// cache, and making or destroying one waits for each of its lines). A
    /// slot holds an object exactly while an entry of the table names it: it
    /// keeps no mark of its own, which would cost a line more.
    struct alignas(kCacheLine) SSlot
    {
        alignas(CBillboard) unsigned char room[sizeof(CBillboard)];
        CBillboard& Object() { return *std::launder(reinterpret_cast<CBillboard*>(room)); }
    };

    /// One place of the table; an empty one has a null billboard.
    struct SEntry
    {
        const Ogre::Billboard* billboard = nullptr;
        std::size_t taken = 0;   ///< the slot, by its place in taking order
    };

    /// What a slot holds, kept apart from the slots, so that emptying a set
    /// reads a byte for a slot with nothing in it.
    enum ESlotState : std::uint8_t
    {
        kEmpty,      ///< no object
        kLive,       ///< an object in the table
        kReleased    ///< a released object whose destruction waits for the slot to be taken
    };

    /// Slots a block holds (48 KiB of API objects).
    static constexpr std::size_t kSlotsPerBlock = 256;
    /// The table's least number of places.
    static constexpr std::size_t kLeastPlaces = 16;

    /// The place where the billboard's probe starts: its address in steps
    /// of a cache line, folded with its address in steps of the table's
    /// span. A billboard is larger than a line, so no two start in one; a
    /// pool's billboards come from the heap one after the other, so they land
    /// a place or two apart, and a set being filled walks the table forward,
    /// writing each line of it for several billboards, instead of jumping
    /// about it; the fold spreads addresses that lie whole spans apart.
    std::size_t Home(const Ogre::Billboard* billboard) const
    {
        static_assert(sizeof(Ogre::Billboard) >= kCacheLine, "two billboards could share a line");
        const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(billboard) / kCacheLine;
        return static_cast<std::size_t>(address ^ (address >> homeBits)) & Mask();
    }
    std::size_t Mask() const { return table.size() - 1; }
    /// The billboard's entry, or null.
    const SEntry* EntryOf(const Ogre::Billboard* billboard) const
    {
        if (table.empty())
            return nullptr;
        for (std::size_t place = Home(billboard);; place = (place + 1) & Mask())
        {
            const SEntry& entry = table[place];
            if (entry.billboard == billboard)
                return &entry;
            if (entry.billboard == nullptr)
                return nullptr;
        }
    }
    /// Makes the table `places` places (a power of two) and enters every
    /// entry again.
    void Rebuild(std::size_t places);
    /// Makes the table large enough for `objects`.
    void Grow(std::size_t objects);
    /// Takes the entry at `place` out, moving later entries of its probe run
    /// back so that every probe still reaches its entry.
    void Erase(std::size_t place);
    /// A slot to make an object in, by its place in taking order: a freed
    /// one, else the next not taken since the last ReleaseAll (which may
    /// still hold a released object), else one of a new block.
    std::size_t TakeSlot()
    {
        if (!freedSlots.empty() || usedSlots == slotStates.size())
            return TakeSlotElsewhere();
        return usedSlots++;
    }
    /// The slot at `taken` in taking order (below the blocks' room).
    SSlot& SlotAt(std::size_t taken) const { return blocks[taken / kSlotsPerBlock][taken % kSlotsPerBlock]; }
    /// TakeSlot when no slot is free at the end of the used ones.
    std::size_t TakeSlotElsewhere();
    /// Destroys every object, live or released (the store's end).
    void DestroyAll();

    /// A power of two places (or none before the first object).
    std::vector<SEntry> table;
    /// The table's number of bits: it has 2 to that power places.
    unsigned int homeBits = 0;
    std::size_t count = 0;
    /// The slots, kSlotsPerBlock a block, in the order they are taken.
    std::vector<std::unique_ptr<SSlot[]>> blocks;
    /// What each slot holds, in taking order: one for every slot of the blocks.
    std::vector<ESlotState> slotStates;
    /// Slots [0, usedSlots) hold a live API object or are in freedSlots; the
    /// rest were not taken since the last ReleaseAll.
    std::size_t usedSlots = 0;
    /// Slots below usedSlots whose API object was released and destroyed.
    std::vector<std::size_t> freedSlots;
};

}

#endif
