#ifndef TORVANEAPI_ARCHETYPE_H
#define TORVANEAPI_ARCHETYPE_H

// Archetypes: named actor templates of one actor type, kept by the actor
// factory of that type.

#include <Core/Base.h>

#include <string>

namespace TorvaneApi
{
class IActor;
class IActorFactory;

/// A named actor template. The archetype's files are loaded by the database
/// module on request; the archetype itself holds only where they are and
/// which actor they make. Its properties "Name", "ActorName", "Type" and
/// "Path" are read-only views of its fields.
class IArchetype : public Core::CBase
{
public:
    IArchetype(const std::string& name, const std::string& theActorName, IActorFactory* theFactory);
    ~IArchetype() override;

    /// Loads the archetype as a new actor named name followed by the
    /// archetype's name and answers that actor.
    virtual IActor* CreateActor(const std::string& name) = 0;

    /// Nothing to release: the archetype's owner deletes it.
    void ReleaseApiObject() override {}

    /// The creating factory; null once that factory is gone.
    IActorFactory* GetFactory() const { return factory; }
    /// The creating factory is being destroyed: the archetype forgets it.
    void DetachFactory() { factory = nullptr; }
    const std::string& GetPath() const { return path; }
    /// The folder of the archetype's files, given by whoever knows it (the
    /// database module's archetype resources).
    void SetPath(const std::string& value) { path = value; }
    const std::string& GetActorName() const { return actorName; }

    /// "Name", "ActorName", "Type" and "Path": views of the fields.
    static const Core::CPropertyTable& ClassProperties();

protected:
    const Core::CPropertyTable* GetClassPropertyTable() const override;

    IActorFactory* factory;
    std::string path;
    std::string actorName;
};

}

#endif
