#ifndef CORE_REGISTRY_H
#define CORE_REGISTRY_H

// The registries every manager keeps: a family of named objects whose walks
// survive removals, a factory registry keyed by type name built on it, and
// the small pieces that let an owner state its failures once.

#include <Core/ApiError.h>
#include <Core/Collection.h>
#include <Core/CoreException.h>

#include <list>
#include <string>
#include <utility>

namespace Core
{

/// A failure prepared once and thrown each time its check fails.
struct CRefusal
{
    CCoreException::ERROR_CODE code;
    std::string description;
    std::string function;
    std::string sourceFile;
    int line;

    [[noreturn]] void Throw() const { ThrowApiError(code, description, function, sourceFile.c_str(), line); }
};

/// Where an owner's failures are reported from: its class, which starts the
/// function name of every failure ("CLogicManager" gives
/// "CLogicManager::ActorRemove"), and its source file.
class CFailureSite
{
public:
    constexpr CFailureSite(const char* theOwner, const char* theSourceFile) : owner(theOwner), sourceFile(theSourceFile)
    {
    }

    /// "Owner::operation".
    std::string Function(const std::string& operation) const { return ApiFunction(owner, operation); }

    /// A failure of `operation` prepared for later throwing.
    CRefusal Refusal(CCoreException::ERROR_CODE code, std::string description, const std::string& operation,
                     int line) const
    {
        return CRefusal{code, std::move(description), Function(operation), sourceFile, line};
    }

    /// Throws the failure; `function` comes from Function().
    [[noreturn]] void Fail(CCoreException::ERROR_CODE code, const std::string& description, const std::string& function,
                           int line) const
    {
        ThrowApiError(code, description, function, sourceFile, line);
    }

private:
    const char* owner;
    const char* sourceFile;
};

/// A family of objects by name, in ascending byte order of the names. It
/// refers to its objects and deletes them only when asked (RemoveInstance,
/// Release); everything else forgets them.
///
/// Walks are safe against what the objects reached do: a walk may remove
/// any object (the one it stands on included) and may start other walks over
/// the same family. Each walk keeps its own position; an entry leaving the
/// family moves every walk standing on it to the following entry, and a
/// family destroyed during a walk ends the walk. The inherited cursors stay
/// for outside callers and are never used here.
///
/// An object leaves by its key (ClearInstance, ClearInstanceOf) or by its
/// identity (ClearValue), which finds it under whatever key it was stored,
/// for objects renamed since.
template <class V>
class CNamedFamily : public CCollection<std::string, V>
{
    typedef CCollection<std::string, V> Base;
    typedef typename Base::InstanceMap::iterator Iterator;

public:
    /// One walk in key order; lives on the stack of the walking function.
    class CWalk
    {
    public:
// The walk stores its own address in the family and takes it out again in
// its destructor, which the compiler's dangling-pointer analysis cannot
// follow through the null check there.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
        explicit CWalk(CNamedFamily& walked) : family(&walked), next(walked.entries.begin()), outer(walked.walks)
        {
            walked.walks = this;
        }
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif
        CWalk(const CWalk&) = delete;
        CWalk& operator=(const CWalk&) = delete;
        ~CWalk()
        {
            if (family != nullptr)
                family->walks = outer;
        }

        /// The next object, or null at the end (also once the family itself
        /// has been destroyed).
        V* Next()
        {
            if (family == nullptr || next == family->entries.end())
                return nullptr;
            V* value = next->second;
            ++next;
            return value;
        }

    private:
        friend class CNamedFamily;
        CNamedFamily* family;   ///< null once the family is gone
        Iterator next;
        CWalk* outer;
    };

    CNamedFamily() : walks(nullptr) {}
    CNamedFamily(const CNamedFamily&) = delete;
    CNamedFamily& operator=(const CNamedFamily&) = delete;

    /// An owner destroyed during a walk over its own family (an actor
    /// removed by one of its components' updates) ends that walk instead of
    /// leaving it on freed memory.
    ~CNamedFamily() override
    {
        for (CWalk* walk = walks; walk != nullptr; walk = walk->outer)
            walk->family = nullptr;
    }

    bool RemoveInstance(std::string key) override
    {
        Iterator it = this->entries.find(key);
        if (it == this->entries.end())
            return false;
        delete Erase(it);
        return true;
    }

    bool ClearInstance(std::string key) override
    {
        Iterator it = this->entries.find(key);
        if (it == this->entries.end())
            return false;
        Erase(it);
        return true;
    }

    void Release() override
    {
        EndWalks();
        Base::Release();
        // The walks end on the emptied family, whatever the values'
        // destructors did to it.
        EndWalks();
    }

    void Clear() override
    {
        EndWalks();
        Base::Clear();
    }

    /// Removes the entry of `key` only when it holds `value`: another object
    /// stored under the name stays.
    bool ClearInstanceOf(const std::string& key, const V* value)
    {
        Iterator it = this->entries.find(key);
        if (it == this->entries.end() || it->second != value)
            return false;
        Erase(it);
        return true;
    }

    /// Removes the entry that holds `value`, whatever its key; false when
    /// the family does not hold it.
    bool ClearValue(const V* value)
    {
        Iterator it = Find(value);
        if (it == this->entries.end())
            return false;
        Erase(it);
        return true;
    }

    /// Whether the family holds `value`, under whatever key.
    bool Holds(const V* value) const
    {
        // No entry holds null: a collection refuses it.
        for (const auto& entry : this->entries)
            if (entry.second == value)
                return true;
        return false;
    }

    /// The object of the smallest key, or null; no cursor moves.
    V* GetFirst() const { return this->entries.empty() ? nullptr : this->entries.begin()->second; }

    /// Every object in key order.
    std::list<V*> GetAll() const
    {
        std::list<V*> all;
        for (const auto& entry : this->entries)
            all.push_back(entry.second);
        return all;
    }

    /// Every key in order.
    std::list<std::string> GetKeys() const
    {
        std::list<std::string> keys;
        for (const auto& entry : this->entries)
            keys.push_back(entry.first);
        return keys;
    }

private:
    Iterator Find(const V* value)
    {
        for (Iterator it = this->entries.begin(); it != this->entries.end(); ++it)
            if (it->second == value)
                return it;
        return this->entries.end();
    }

    /// Every removal passes here: the walks standing on the entry move on
    /// before it goes.
    V* Erase(Iterator it)
    {
        for (CWalk* walk = walks; walk != nullptr; walk = walk->outer)
            if (walk->next == it)
                ++walk->next;
        return this->EraseEntry(it);
    }

    void EndWalks()
    {
        for (CWalk* walk = walks; walk != nullptr; walk = walk->outer)
            walk->next = this->entries.end();
    }

    CWalk* walks;   ///< innermost first
};

/// Factories by the type name they make (the factory's GetTypeName). The
/// registry refers to its factories: unregistering hands one back, DeleteAll
/// deletes them all, and destroying the registry forgets them (at process
/// exit a factory's library may already be gone).
template <class F>
class CFactoryRegistry
{
public:
    /// `taken` is what registering a type that has a factory already throws.
    explicit CFactoryRegistry(CRefusal theTaken) : taken(std::move(theTaken)) {}
    CFactoryRegistry(const CFactoryRegistry&) = delete;
    CFactoryRegistry& operator=(const CFactoryRegistry&) = delete;

    /// Stores the factory under its type name; null does nothing. A taken
    /// type throws the refusal: the registered factory stays, and the new
    /// one is still the caller's.
    void Register(F* factory)
    {
        if (factory == nullptr)
            return;
        if (factories.GetInstance(factory->GetTypeName()) != nullptr)
            taken.Throw();
        factories.AddInstance(factory->GetTypeName(), factory);
    }

    /// Takes the factory of the type out and hands it back (not deleted);
    /// null, and nothing changes, for a type without a factory.
    F* Unregister(const std::string& typeName)
    {
        F* factory = factories.GetInstance(typeName);
        if (factory != nullptr)
            factories.ClearInstance(typeName);
        return factory;
    }

    /// The factory of the type, or null.
    F* Find(const std::string& typeName) { return factories.GetInstance(typeName); }

    /// The factories in type order.
    std::list<F*> GetAll() const { return factories.GetAll(); }
    /// The registered type names in order.
    std::list<std::string> GetTypes() const { return factories.GetKeys(); }
    int GetSize() const { return factories.GetSize(); }

    /// Deletes every registered factory, in type order, and empties the registry.
    void DeleteAll() { factories.Release(); }

private:
    CNamedFamily<F> factories;
    CRefusal taken;
};

}

#endif
