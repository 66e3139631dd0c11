#ifndef CORE_NAMEINDEX_H
#define CORE_NAMEINDEX_H

// Name -> position look-up for the property tables and collections: every
// property access by name goes through one, so it is an open-addressing
// table with a short-string hash rather than a node-based map. It stores
// positions only; the names stay where the caller keeps them.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Core
{

class CNameIndex
{
public:
    /// A hash of a name, quick for the short names properties have.
    static uint64_t Hash(const char* text, size_t length)
    {
        uint64_t hash = 0x9E3779B97F4A7C15ull ^ length;
        while (length >= 8)
        {
            uint64_t word;
            std::memcpy(&word, text, 8);
            hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
            hash ^= hash >> 31;
            text += 8;
            length -= 8;
        }
        // The last 0..7 bytes as at most two overlapping loads, not a loop.
        uint64_t tail = 0;
        if (length >= 4)
        {
            uint32_t low, high;
            std::memcpy(&low, text, 4);
            std::memcpy(&high, text + length - 4, 4);
            tail = (static_cast<uint64_t>(high) << 32) | low;
        }
        else if (length > 0)
        {
            tail = static_cast<uint64_t>(static_cast<unsigned char>(text[0])) << 16 |
                   static_cast<uint64_t>(static_cast<unsigned char>(text[length / 2])) << 8 |
                   static_cast<unsigned char>(text[length - 1]);
        }
        hash = (hash ^ tail) * 0x94D049BB133111EBull;
        return hash ^ (hash >> 29);
    }

    /// Forgets every name.
    void Clear()
    {
        slots.clear();
        count = 0;
    }

    /// Adds position `position` under `name` unless the name is there
    /// already (the first of a name keeps answering); `nameAt` gives the
    /// name of a position already added. True when added.
    template <class NameAt>
    bool Add(const std::string& name, int position, const NameAt& nameAt)
    {
        if ((count + 1) * 2 > slots.size())
            Grow();
        const uint64_t hash = Hash(name.data(), name.size());
        const size_t mask = slots.size() - 1;
        for (size_t i = HomeSlot(hash);; i = (i + 1) & mask)
        {
            Slot& slot = slots[i];
            if (slot.position < 0)
            {
                slot.hash = hash;
                slot.position = position;
                ++count;
                return true;
            }
            if (slot.hash == hash && nameAt(slot.position) == name)
                return false;
        }
    }

    /// The position added under `name`, or -1.
    template <class NameAt>
    int Find(const std::string& name, const NameAt& nameAt) const
    {
        if (count == 0)
            return -1;
        const uint64_t hash = Hash(name.data(), name.size());
        const size_t mask = slots.size() - 1;
        for (size_t i = HomeSlot(hash);; i = (i + 1) & mask)
        {
            const Slot& slot = slots[i];
            if (slot.position < 0)
                return -1;
            if (slot.hash == hash && nameAt(slot.position) == name)
                return slot.position;
        }
    }

    size_t Size() const { return count; }

private:
    struct Slot
    {
        uint64_t hash = 0;
        int32_t position = -1;   ///< -1: empty
    };

    /// The first slot to try: the hash's top bits, its best mixed ones.
    size_t HomeSlot(uint64_t hash) const { return static_cast<size_t>(hash >> shift); }

    /// Doubles the table (at least 8 slots) and places every entry again;
    /// at most half the slots are used, so probes stay short.
    void Grow()
    {
        std::vector<Slot> old;
        old.swap(slots);
        slots.assign(old.empty() ? 8 : old.size() * 2, Slot());
        shift = 64;
        for (size_t size = slots.size(); size > 1; size /= 2)
            --shift;
        const size_t mask = slots.size() - 1;
        for (const Slot& entry : old)
        {
            if (entry.position < 0)
                continue;
            size_t i = HomeSlot(entry.hash);
            while (slots[i].position >= 0)
                i = (i + 1) & mask;
            slots[i] = entry;
        }
    }

    std::vector<Slot> slots;
    size_t count = 0;
    unsigned int shift = 64;   ///< 64 - log2(slots)
};

}

#endif
