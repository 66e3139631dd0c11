#ifndef TORVANEAPI_DATABASEREGISTRY_H
#define TORVANEAPI_DATABASEREGISTRY_H

// The one mechanism behind the three levels of the database object model:
// providers by name, serializers by name, serializer interfaces by version.
// They differ only in the failures they report, which come from one table.

#include <Core/Collection.h>
#include <Core/Registry.h>

namespace TorvaneApi
{

/// The source file every failure of the object model names.
extern const char* const kDatabaseSourceFile;

/// The three registries of the object model.
enum DATABASE_REGISTRY : int
{
    DR_PROVIDERS = 0,
    DR_SERIALIZERS = 1,
    DR_SERIALIZER_INTERFACES = 2
};

/// What registering a taken key in `registry` throws.
const Core::CRefusal& DatabaseRegistryTaken(DATABASE_REGISTRY registry);
/// What asking `registry` for an absent key throws.
const Core::CRefusal& DatabaseRegistryAbsent(DATABASE_REGISTRY registry);

/// Objects by key, in ascending key order (versions compared exactly).
/// Removing one or all deletes them; destroying the registry forgets them.
template <class K, class V>
class CDatabaseRegistry
{
public:
    typedef Core::CCollection<K, V> Entries;

    explicit CDatabaseRegistry(DATABASE_REGISTRY theKind) : kind(theKind) {}
    CDatabaseRegistry(const CDatabaseRegistry&) = delete;
    CDatabaseRegistry& operator=(const CDatabaseRegistry&) = delete;

    /// Stores `value` under `key`; false for null. A taken key throws and
    /// changes nothing.
    bool Add(const K& key, V* value)
    {
        if (value == nullptr)
            return false;
        if (entries.GetInstance(key) != nullptr)
            DatabaseRegistryTaken(kind).Throw();
        return entries.AddInstance(key, value);
    }

    /// Removes and deletes the object of `key`; false when absent.
    bool Remove(const K& key) { return entries.RemoveInstance(key); }
    /// Removes and deletes every object.
    void RemoveAll() { entries.Release(); }

    /// The object of `key`; throws when absent.
    V* Get(const K& key)
    {
        V* value = entries.GetInstance(key);
        if (value == nullptr)
            DatabaseRegistryAbsent(kind).Throw();
        return value;
    }

    /// The object of `key`, or null.
    V* Find(const K& key) { return entries.GetInstance(key); }

    /// The collection itself, as the object model hands it out.
    Entries& GetEntries() { return entries; }

    /// Calls `act` on every object in key order. The walk runs over a copy,
    /// so the callers' own cursor walks over the collection stay where they are.
    template <class Act>
    void ForEach(Act act) const
    {
        Entries copy(entries);
        for (V* value = copy.GetFirstInstance(); value != nullptr; value = copy.GetNextInstance())
            act(value);
    }

private:
    Entries entries;
    DATABASE_REGISTRY kind;
};

}

#endif
