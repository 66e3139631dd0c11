#ifndef CORE_PERSISTENT_H
#define CORE_PERSISTENT_H

namespace Core
{

/// What a persistent object carries across a scene change. Empty here: the
/// classes that keep persistent state derive from it.
class IPersistentContainer
{
public:
    virtual ~IPersistentContainer() {}
};

/// The persistence part of components, actors, behaviors and graphs: a flag
/// saying the object survives a scene change, and the container that holds
/// its state meanwhile (not owned).
class IPersistent
{
public:
    IPersistent() : persistent(false), persistentContainer(nullptr) {}
    IPersistent(const IPersistent& other)
        : persistent(other.persistent), persistentContainer(other.persistentContainer)
    {
    }
    IPersistent& operator=(const IPersistent& other)
    {
        persistent = other.persistent;
        persistentContainer = other.persistentContainer;
        return *this;
    }
    virtual ~IPersistent() {}

    virtual void SetPersistent(bool value) { persistent = value; }
    virtual bool GetPersistent() { return persistent; }
    /// Called before the scene goes and after the new scene is read; nothing
    /// to do unless the class keeps persistent state.
    virtual void SavePersistentState() {}
    virtual void LoadPersistentState() {}

    IPersistentContainer* GetPersistentContainer() const { return persistentContainer; }
    void SetPersistentContainer(IPersistentContainer* container) { persistentContainer = container; }

protected:
    bool persistent;
    IPersistentContainer* persistentContainer;
};

}

#endif
