#ifndef PRISMANE_PU_OWNEDLIST_H
#define PRISMANE_PU_OWNEDLIST_H

// The children one parent owns (a system's techniques, a technique's
// emitters and affectors), in order, and those it took out of its order
// without destroying them. An item names the list holding it, so adding it
// to another parent moves it there: each item has exactly one owner at any
// time and is deleted exactly once, with its owner at the latest.

#include <OGRE/OgrePrerequisites.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace ParticleUniverse
{

template <class T, class P>
class OwnedList
{
public:
    /// The list of `theOwner`'s children.
    explicit OwnedList(P* theOwner) : owner(theOwner) {}
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;
    /// Deletes every item, in order, then the removed ones.
    ~OwnedList() { clear(); }

    /// The parent.
    P* getOwner() const { return owner; }
    /// How many items are in the order.
    size_t size() const { return items.size(); }
    /// The item at `index` of the order; null past the end.
    T* get(size_t index) const { return index < items.size() ? items[index].get() : nullptr; }
    /// The first item of the order named `name`; null for none.
    T* get(const Ogre::String& name) const
    {
        for (const auto& item : items)
            if (item->getName() == name)
                return item.get();
        return nullptr;
    }
    /// Every item of the order.
    const std::vector<std::unique_ptr<T>>& all() const { return items; }

    /// Appends a new item.
    T* append(std::unique_ptr<T> item)
    {
        item->mOwnerList = this;
        items.push_back(std::move(item));
        return items.back().get();
    }
    /// Appends `item`, taking it from the list that holds it (this one's
    /// removed items included); nothing when it is in this order already.
    void adopt(T* item)
    {
        if (item == nullptr || std::find_if(items.begin(), items.end(), Same{item}) != items.end())
            return;
        OwnedList* from = item->mOwnerList;
        if (from == nullptr)
            return;
        std::unique_ptr<T> taken = from->take(item);
        if (taken)
            append(std::move(taken));
    }
    /// Takes `item` out of the order; it stays this parent's until it is
    /// added somewhere or the parent goes.
    void remove(T* item)
    {
        auto found = std::find_if(items.begin(), items.end(), Same{item});
        if (found == items.end())
            return;
        removed.push_back(std::move(*found));
        items.erase(found);
    }
    /// Deletes `item` when this list holds it.
    void destroy(T* item) { take(item).reset(); }
    /// Deletes the item at `index`; nothing past the end.
    void destroy(size_t index)
    {
        if (index < items.size())
            destroy(items[index].get());
    }
    /// Deletes every item, the removed ones too.
    void clear()
    {
        // One at a time, so that an item going finds the list still whole.
        while (!items.empty())
            destroy(items.back().get());
        while (!removed.empty())
            destroy(removed.back().get());
    }

private:
    struct Same
    {
        T* item;
        bool operator()(const std::unique_ptr<T>& held) const { return held.get() == item; }
    };
    /// `item` out of either vector; empty when neither holds it.
    std::unique_ptr<T> take(T* item)
    {
        for (std::vector<std::unique_ptr<T>>* from : {&items, &removed})
        {
            auto found = std::find_if(from->begin(), from->end(), Same{item});
            if (found != from->end())
            {
                std::unique_ptr<T> taken = std::move(*found);
                from->erase(found);
                taken->mOwnerList = nullptr;
                return taken;
            }
        }
        return nullptr;
    }

    P* owner;
    std::vector<std::unique_ptr<T>> items;
    std::vector<std::unique_ptr<T>> removed;
};

}

#endif
