#ifndef CORE_COLLECTIONEX_H
#define CORE_COLLECTIONEX_H

#include <Core/Collection.h>
#include <Core/CoreException.h>

namespace Core
{

/// The throwing variant of CCollection, for registries that own their
/// instances and treat a duplicate or a missing key as an error: adding a key
/// that is present throws E_ALREADY_EXISTS, and removing or getting a missing key throws
/// E_ITEM_NOT_FOUND ("CCOLLECTION - Invalid Key"). The walks, Clear, Release,
/// ClearInstance and GetKey are those of CCollection.
template <class K, class V>
class CCollectionEx : public CCollection<K, V>
{
    typedef CCollection<K, V> Base;

public:
    CCollectionEx() {}
    CCollectionEx(const CCollectionEx& other) : Base(other) {}
    CCollectionEx& operator=(const CCollectionEx& other)
    {
        Base::operator=(other);
        return *this;
    }

    /// Inserts the pair and places both cursors on the first entry. A null
    /// value is refused with false, as CCollection does. A key that is already
    /// present throws E_ALREADY_EXISTS and leaves the collection (and the new value,
    /// which stays the caller's) unchanged.
    bool AddInstance(K key, V* value) override
    {
        if (value == nullptr)
            return false;
        if (this->entries.find(key) != this->entries.end())
            throw CCoreException(CCoreException::E_ALREADY_EXISTS, "CCOLLECTION - Item already in the list",
                                 "CCollectionEx::AddInstance", "../../Core/interfaces\\CollectionEx", 55);
        return Base::AddInstance(key, value);
    }

    /// Deletes the instance under key and removes the entry; a missing key
    /// throws E_ITEM_NOT_FOUND.
    bool RemoveInstance(K key) override
    {
        typename Base::InstanceMap::iterator it = this->entries.find(key);
        if (it == this->entries.end())
            throw CCoreException(CCoreException::E_ITEM_NOT_FOUND, "CCOLLECTION - Invalid Key",
                                 "CCollectionEx::RemoveInstance", "../../Core/interfaces\\CollectionEx", 88);
        delete this->EraseEntry(it);
        return true;
    }

    /// As RemoveInstance, but the instance stays alive: the caller keeps it.
    virtual bool RemoveCasualInstance(K key)
    {
        typename Base::InstanceMap::iterator it = this->entries.find(key);
        if (it == this->entries.end())
            throw CCoreException(CCoreException::E_ITEM_NOT_FOUND, "CCOLLECTION - Invalid Key",
                                 "CCollectionEx::RemoveCasualInstance", "../../Core/interfaces\\CollectionEx",
                                 117);
        this->EraseEntry(it);
        return true;
    }

    /// The instance under key; a missing key (or an empty collection) throws
    /// E_ITEM_NOT_FOUND.
    V* GetInstance(K key) override
    {
        typename Base::InstanceMap::iterator it = this->entries.find(key);
        if (it == this->entries.end())
            throw CCoreException(CCoreException::E_ITEM_NOT_FOUND, "CCOLLECTION - Invalid Key",
                                 "CCollectionEx::GetInstance", "../../Core/interfaces\\CollectionEx", 152);
        return it->second;
    }
};

}

#endif
