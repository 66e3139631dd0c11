#ifndef AXILANE_ARCHETYPE_H
#define AXILANE_ARCHETYPE_H

#include <TorvaneApi/Archetype.h>

#include <cstdint>
#include <string>

namespace Axilane
{

/// The logic module's archetype. Creating an actor asks the database module,
/// through a load request raised at once on the logic module's notification
/// handler, to read the archetype's files as a new actor, and then finds
/// that actor through the logic interface.
class CArchetype : public TorvaneApi::IArchetype
{
public:
    CArchetype(const std::string& name, const std::string& theActorName, TorvaneApi::IActorFactory* theFactory);
    ~CArchetype() override;

    CArchetype(const CArchetype&) = delete;
    CArchetype& operator=(const CArchetype&) = delete;

    /// Throws E_INVALID_OPERATION "Serialization archetype failed" when the load fails;
    /// the look-up of the loaded actor throws when it is missing. Not
    /// re-entrant: the request text is shared by every call.
    TorvaneApi::IActor* CreateActor(const std::string& name) override;

    /// Raises a load (load == 1) or save request with the archive and the
    /// data bits at once and answers the handler's result; 1 when the logic
    /// module has no notification handler.
    int RequestSerialization(void* archive, int load, uint16_t data);

};

}

#endif
