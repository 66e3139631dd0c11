#ifndef FORESTS_TREELOADERGRID_H
#define FORESTS_TREELOADERGRID_H

// The tree store of a loader: per kind (template entity) one list of packed
// records per grid cell, so that a page loads by walking one list per kind
// and a deletion scans only the cells under its circle. Entry is the record
// (TreeEntry2D or TreeEntry3D); where a tree's height comes from is the one
// thing the loaders do differently (treeHeight).

#include "graphics/vegetation/TreeIterator.h"
#include "graphics/vegetation/TreeLoaderBase.h"
#include "graphics/vegetation/TreeRecords.h"

#include <Core/ValueGuard.h>

#include <OGRE/OgreQuaternion.h>

#include <map>
#include <string>
#include <vector>

namespace Forests
{

template <class Entry>
class TreeLoaderGrid : public TreeLoaderBase
{
public:
    /// One cell's trees, in the order of addition.
    typedef std::vector<Entry> TreeList;
    /// A kind's cells, cell (x, z) at x + z x page grid width.
    typedef std::vector<TreeList> TreeGrid;
    /// Every kind's cells, ordered by the template entity.
    typedef std::map<Ogre::Entity*, TreeGrid> KindMap;

    /// Stores a tree of entity's kind at position clamped into the bounds
    /// and reloads its page. Throws (the value guard's refusal) for a
    /// number that is not finite.
    void addTree(Ogre::Entity* entity, const Ogre::Vector3& position, Ogre::Degree yaw, Ogre::Real scale)
    {
        checkFinite(position.x, position.z, yaw.valueDegrees(), scale, [this] { return guardName("::addTree"); });
        const Ogre::Vector3 clamped = clampToBounds(position);
        const CellPlace place = placeOf(clamped.x, clamped.z);
        Entry entry{};
        entry.xPos = place.xPos;
        entry.zPos = place.zPos;
        entry.scale = scaleStep(scale);
        entry.rotation = rotationStep(yaw);
        TreeHeight<Entry>::store(entry, position.y);
        gridOf(entity)[cellOf(place.cellX, place.cellZ)].push_back(entry);
        reloadAt(Ogre::Vector3(clamped.x, TreeHeight<Entry>::stored(entry), clamped.z));
    }

    /// Removes the trees within radius of (position.x, position.z), clamped
    /// into the bounds, of entity's kind or of every kind (null), and reloads
    /// each page that lost a tree.
    void deleteTrees(const Ogre::Vector3& position, Ogre::Real radius, Ogre::Entity* entity = nullptr)
    {
        checkFinite(position.x, position.z, radius, 0, [this] { return guardName("::deleteTrees"); });
        const Ogre::Vector3 clamped = clampToBounds(position);
        const CellSpan span = cellsAround(clamped.x, clamped.z, radius);
        if (entity == nullptr)
        {
            for (typename KindMap::value_type& kind : pageGridList)
                deleteFromKind(kind.second, clamped, radius, span);
            return;
        }
        const typename KindMap::iterator found = pageGridList.find(entity);
        if (found != pageGridList.end())
            deleteFromKind(found->second, clamped, radius, span);
    }

    /// An iterator on the first stored tree (no tree: hasMore is false).
    TreeIterator<Entry> getTrees() const { return TreeIterator<Entry>(this); }

    /// Hands the page's cell's trees of every kind to the page being loaded.
    void loadPage(PageDescription& page) override
    {
        if (!toCell(page))
            return;
        const std::size_t cell = cellOf(page.xIndex, page.zIndex);
        for (const typename KindMap::value_type& kind : pageGridList)
            for (const Entry& entry : kind.second[cell])
                loadTree(kind.first, entry, page.bounds.left, page.bounds.top);
    }

protected:
    /// An empty store over the loader's grid; loaderName names the loader in
    /// refusals ("Forests::TreeLoader2D").
    TreeLoaderGrid(PagedGeometry* geometry, const Ogre::TRect<Ogre::Real>& bounds, const char* loaderName)
        : TreeLoaderBase(geometry, bounds, loaderName), name(loaderName)
    {
    }

    /// The height of a stored tree standing at (x, z).
    virtual Ogre::Real treeHeight(const Entry& entry, Ogre::Real x, Ogre::Real z) const
    {
        (void)x;
        (void)z;
        return TreeHeight<Entry>::stored(entry);
    }

private:
    friend class TreeIterator<Entry>;

    /// The index of cell (x, z).
    std::size_t cellOf(int x, int z) const { return static_cast<std::size_t>(x) + static_cast<std::size_t>(z) * pageGridX; }

    /// The kind's cells, made empty on its first tree.
    TreeGrid& gridOf(Ogre::Entity* entity)
    {
        const typename KindMap::iterator found = pageGridList.find(entity);
        if (found != pageGridList.end())
            return found->second;
        return pageGridList.emplace(entity, TreeGrid(cellCount())).first->second;
    }

    /// The refusal's function name.
    std::string guardName(const char* operation) const { return std::string(name) + operation; }

    /// Refuses a number that is not finite; function makes the refusal's
    /// name only when one is refused (forests are added a tree at a time).
    template <class F>
    static void checkFinite(Ogre::Real a, Ogre::Real b, Ogre::Real c, Ogre::Real d, const F& function)
    {
        Core::ValueGuard::CheckFinite(a, function);
        Core::ValueGuard::CheckFinite(b, function);
        Core::ValueGuard::CheckFinite(c, function);
        Core::ValueGuard::CheckFinite(d, function);
    }

    /// Removes one kind's trees within the circle from the cells of span.
    void deleteFromKind(TreeGrid& grid, const Ogre::Vector3& centre, Ogre::Real radius, const CellSpan& span)
    {
        const Ogre::Real radiusSq = radius * radius;
        for (int cellZ = span.minZ; cellZ <= span.maxZ; ++cellZ)
            for (int cellX = span.minX; cellX <= span.maxX; ++cellX)
                if (deleteFromCell(grid[cellOf(cellX, cellZ)], cellX, cellZ, centre, radiusSq))
                    reloadAt(Ogre::Vector3(cellLeft(cellX) + 0.5f * pageSize, 0, cellTop(cellZ) + 0.5f * pageSize));
    }

    /// Removes the cell's trees within the circle (the last record takes a
    /// removed one's place); true when any went.
    bool deleteFromCell(TreeList& list, int cellX, int cellZ, const Ogre::Vector3& centre, Ogre::Real radiusSq) const
    {
        const Ogre::Real left = cellLeft(cellX);
        const Ogre::Real top = cellTop(cellZ);
        bool removed = false;
        std::size_t i = 0;
        while (i < list.size())
        {
            const Ogre::Real dx = left + offsetOf(list[i].xPos) - centre.x;
            const Ogre::Real dz = top + offsetOf(list[i].zPos) - centre.z;
            if (dx * dx + dz * dz > radiusSq)
            {
                ++i;
                continue;
            }
            list[i] = list.back();
            list.pop_back();
            removed = true;
        }
        return removed;
    }

    /// Hands one tree of a page at (left, top) to the page being loaded.
    void loadTree(Ogre::Entity* entity, const Entry& entry, Ogre::Real left, Ogre::Real top)
    {
        Ogre::Vector3 position(left + offsetOf(entry.xPos), 0, top + offsetOf(entry.zPos));
        position.y = treeHeight(entry, position.x, position.z);
        const Ogre::Quaternion rotation(yawOf(entry.rotation), Ogre::Vector3::UNIT_Y);
        const Ogre::Real scale = scaleOf(entry.scale);
        addEntity(entity, position, rotation, Ogre::Vector3(scale, scale, scale), colourAt(position.x, position.z));
    }

    const char* name;
    KindMap pageGridList;
};

}

#endif
