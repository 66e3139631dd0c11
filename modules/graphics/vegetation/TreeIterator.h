#ifndef FORESTS_TREEITERATOR_H
#define FORESTS_TREEITERATOR_H

// A walk over every tree a loader stores: kind by kind in the kinds' order,
// within a kind cell by cell (columns fastest), within a cell in list order.
// The iterator reads the loader's live lists and always holds the tree that
// getNext returns next, so hasMore is known without looking ahead again.
// Adding or deleting trees while walking is not supported.

#include "graphics/vegetation/TreeRecords.h"

#include <OGRE/OgreException.h>

#include <cstddef>

namespace Forests
{

template <class Entry>
class TreeLoaderGrid;

template <class Entry>
class TreeIterator
{
public:
    /// The loader kind walked.
    typedef TreeLoaderGrid<Entry> Loader;

    /// On the loader's first tree; hasMore is false when it has none.
    explicit TreeIterator(const Loader* treeLoader)
        : hasMore(false), trees(treeLoader), currentGrid(treeLoader->pageGridList.begin()), currentX(0),
          currentZ(0), currentTree(0), currentTreeDat()
    {
        seekTree();
    }

    /// The current tree; then moves on (throws like moveNext at the end).
    TreeRef getNext()
    {
        const TreeRef tree = currentTreeDat;
        moveNext();
        return tree;
    }

    /// Moves to the next tree; throws (code 1) when none remains and stays
    /// at the end.
    void moveNext()
    {
        if (!hasMore)
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALID_STATE, "Cannot read past end of TreeIterator list",
                        "TreeIterator::moveNext()");
        ++currentTree;
        seekTree();
    }

    /// Whether a tree remains to be returned (read directly by the API objects).
    bool hasMore;

private:
    /// From the current place on, finds the first stored tree and reads it;
    /// clears hasMore past the last kind.
    void seekTree()
    {
        for (; currentGrid != trees->pageGridList.end(); nextCell())
        {
            const auto& list = currentGrid->second[trees->cellOf(currentX, currentZ)];
            if (currentTree < list.size())
            {
                readTree(list[currentTree]);
                hasMore = true;
                return;
            }
        }
        hasMore = false;
    }

    /// Steps to the start of the next cell, and past the last cell to the
    /// next kind.
    void nextCell()
    {
        currentTree = 0;
        if (++currentX < trees->pageGridX)
            return;
        currentX = 0;
        if (++currentZ < trees->pageGridZ)
            return;
        currentZ = 0;
        ++currentGrid;
    }

    /// Unpacks the tree at the current place.
    void readTree(const Entry& entry)
    {
        const Ogre::Real x = currentX * trees->pageSize + trees->gridBounds.left + trees->offsetOf(entry.xPos);
        const Ogre::Real z = currentZ * trees->pageSize + trees->gridBounds.top + trees->offsetOf(entry.zPos);
        currentTreeDat.position = Ogre::Vector3(x, trees->treeHeight(entry, x, z), z);
        currentTreeDat.yaw = trees->yawOf(entry.rotation);
        currentTreeDat.scale = trees->scaleOf(entry.scale);
        currentTreeDat.entity = currentGrid->first;
    }

    const Loader* trees;
    typename Loader::KindMap::const_iterator currentGrid;
    int currentX;
    int currentZ;
    std::size_t currentTree;
    TreeRef currentTreeDat;
};

}

#endif
