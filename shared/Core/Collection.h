#ifndef CORE_COLLECTION_H
#define CORE_COLLECTION_H

#include <map>

namespace Core
{

/// A registry from a key to an object pointer, in ascending key order, with two
/// independent walking cursors: the instance cursor (GetFirstInstance /
/// GetNextInstance) and the key cursor (GetFirstInstanceKey /
/// GetNextInstanceKey), so that one walk can run over values while another
/// runs over keys.
///
/// Text keys (std::string) compare byte by byte, case-sensitive; number keys
/// by value; pointer keys by address. The empty key returned where no entry
/// answers is K(): the empty text, 0 or null.
///
/// Ownership depends on how an object leaves: RemoveInstance and Release delete
/// the values; ClearInstance, Clear and the destructor do not. Owners that own
/// their values call Release before destroying the collection.
///
/// A cursor is usable once GetFirstInstance / GetFirstInstanceKey (or
/// AddInstance, which resets both) has placed it. Until then it stands at the
/// end, so the next/current operations answer null or the empty key.
template <class K, class V>
class CCollection
{
public:
    typedef std::map<K, V*> InstanceMap;

    CCollection() : instanceCursor(entries.end()), keyCursor(entries.end()) {}

    /// The copy holds the same keys with the same value pointers: the value
    /// objects are shared, not duplicated. Its cursors start unset.
    CCollection(const CCollection& other)
        : entries(other.entries), instanceCursor(entries.end()), keyCursor(entries.end())
    {
    }

    /// Forgets this collection's entries without deleting their values, then
    /// shares the other's value pointers.
    CCollection& operator=(const CCollection& other)
    {
        if (this != &other)
        {
            entries = other.entries;
            instanceCursor = entries.end();
            keyCursor = entries.end();
        }
        return *this;
    }

    /// Frees the entries only, never the values.
    virtual ~CCollection() {}

    /// Stores value under key. A null value is refused (false, nothing
    /// changes). When the key is already present the stored value stays and
    /// the new pointer is left to the caller; the answer is still true.
    /// Both cursors are then placed on the first entry.
    virtual bool AddInstance(K key, V* value)
    {
        if (value == nullptr)
            return false;
        entries.insert(typename InstanceMap::value_type(key, value));
        instanceCursor = entries.begin();
        keyCursor = entries.begin();
        return true;
    }

    /// Deletes the value stored under key and removes the entry; false when
    /// the key is absent. A cursor standing on the entry moves to the next one.
    virtual bool RemoveInstance(K key)
    {
        typename InstanceMap::iterator it = entries.find(key);
        if (it == entries.end())
            return false;
        delete EraseEntry(it);
        return true;
    }

    /// As RemoveInstance, but the value stays alive: the caller keeps it.
    virtual bool ClearInstance(K key)
    {
        typename InstanceMap::iterator it = entries.find(key);
        if (it == entries.end())
            return false;
        EraseEntry(it);
        return true;
    }

    /// Deletes every value in key order, then removes every entry.
    virtual void Release()
    {
        // Detach the entries first: a value's destructor then sees an empty
        // collection instead of one holding half-deleted objects.
        InstanceMap old;
        old.swap(entries);
        instanceCursor = entries.end();
        keyCursor = entries.end();
        for (typename InstanceMap::iterator it = old.begin(); it != old.end(); ++it)
            delete it->second;
    }

    /// Removes every entry without deleting any value.
    virtual void Clear()
    {
        entries.clear();
        instanceCursor = entries.end();
        keyCursor = entries.end();
    }

    /// The value stored under key, or null.
    virtual V* GetInstance(K key)
    {
        typename InstanceMap::iterator it = entries.find(key);
        return it == entries.end() ? nullptr : it->second;
    }

    /// The smallest key under which value is stored, or the empty key.
    virtual K GetKey(V* value)
    {
        for (typename InstanceMap::iterator it = entries.begin(); it != entries.end(); ++it)
            if (it->second == value)
                return it->first;
        return K();
    }

    int GetSize() const { return static_cast<int>(entries.size()); }

    /// Places the instance cursor on the first entry and answers its value;
    /// null (cursor unmoved) when the collection is empty.
    V* GetFirstInstance()
    {
        if (entries.empty())
            return nullptr;
        instanceCursor = entries.begin();
        return instanceCursor->second;
    }

    /// Moves the instance cursor one entry on and answers that value; null
    /// once the end is reached, and on every call after that.
    V* GetNextInstance()
    {
        if (instanceCursor == entries.end())
            return nullptr;
        ++instanceCursor;
        return instanceCursor == entries.end() ? nullptr : instanceCursor->second;
    }

    V* GetCurrentInstance()
    {
        return instanceCursor == entries.end() ? nullptr : instanceCursor->second;
    }

    /// The key under the instance cursor (not the key cursor).
    K GetCurrentInstanceKey()
    {
        return instanceCursor == entries.end() ? K() : instanceCursor->first;
    }

    /// The key-cursor counterparts of GetFirstInstance / GetNextInstance.
    K GetFirstInstanceKey()
    {
        if (entries.empty())
            return K();
        keyCursor = entries.begin();
        return keyCursor->first;
    }

    K GetNextInstanceKey()
    {
        if (keyCursor == entries.end())
            return K();
        ++keyCursor;
        return keyCursor == entries.end() ? K() : keyCursor->first;
    }

protected:
    /// Moves a cursor standing on it past the entry, erases the entry and
    /// answers the value it held.
    V* EraseEntry(typename InstanceMap::iterator it)
    {
        if (instanceCursor == it)
            ++instanceCursor;
        if (keyCursor == it)
            ++keyCursor;
        V* value = it->second;
        entries.erase(it);
        return value;
    }

    InstanceMap entries;
    typename InstanceMap::iterator instanceCursor;
    typename InstanceMap::iterator keyCursor;
};

}

#endif
