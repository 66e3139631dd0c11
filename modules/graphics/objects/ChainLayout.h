#ifndef PRISMANE_CHAINLAYOUT_H
#define PRISMANE_CHAINLAYOUT_H

// Where a billboard chain's element records lie, read from Ogre's chain so
// that the chain's API objects find a moved element's index themselves.

#include <OGRE/OgreBillboardChain.h>

#include <cstddef>
#include <vector>

namespace Prismane
{

/// Where each chain's ring of records lies: Ogre keeps it for its
/// subclasses only. Reading it finds a moved element's index without asking
/// Ogre for the chain's head and length on every write, which would cost as
/// much again as the write itself.
struct CChainLayout : Ogre::BillboardChain
{
    /// One chain's place in the records: its start, head and tail.
    typedef ChainSegment Segment;

    /// Every chain's segment, by chain index.
    static const std::vector<Segment>& Segments(const Ogre::BillboardChain& chain)
    {
        return chain.*(&CChainLayout::mChainSegmentList);
    }
    /// The records of all chains, each chain's ring after the one before.
    static const ElementList& Records(const Ogre::BillboardChain& chain)
    {
        return chain.*(&CChainLayout::mChainElementList);
    }
    /// The length of each chain's ring (getMaxChainElements without a virtual call).
    static std::size_t Ring(const Ogre::BillboardChain& chain) { return chain.*(&CChainLayout::mMaxElementsPerChain); }
    /// A segment's head while its chain is empty.
    static std::size_t Empty() { return SEGMENT_EMPTY; }
};

/// The index in its chain of the element `record` holds; -1 when it holds none.
inline long long IndexInChain(const Ogre::BillboardChain& ogre, unsigned int chain,
                              const Ogre::BillboardChain::Element* record)
{
    const std::vector<CChainLayout::Segment>& segments = CChainLayout::Segments(ogre);
    if (chain >= segments.size())
        return -1;
    // A chain's records form a ring of the maximum's length from the
    // segment's start; the head's place and the record's give its index.
    const CChainLayout::Segment& segment = segments[chain];
    const long long ring = static_cast<long long>(CChainLayout::Ring(ogre));
    const long long place = record - CChainLayout::Records(ogre).data() - static_cast<long long>(segment.start);
    if (segment.head == CChainLayout::Empty() || place < 0 || place >= ring)
        return -1;
    const long long head = static_cast<long long>(segment.head);
    const long long tail = static_cast<long long>(segment.tail);
    const long long count = tail >= head ? tail - head + 1 : tail + ring - head + 1;
    const long long index = place >= head ? place - head : place + ring - head;
    return index < count ? index : -1;
}

}

#endif
