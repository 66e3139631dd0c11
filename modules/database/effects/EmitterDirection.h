#ifndef VAULTANE_EMITTERDIRECTION_H
#define VAULTANE_EMITTERDIRECTION_H

// An emitter's direction as the particle files keep it: three attributes of
// its "Direction" element, named after that collection's first three rows.
// A load aims the emitter from them in one call, not from the rows inside,
// so the direction comes back whole. Shared by the particle template and
// particle system stages.

#include <string>

class TiXmlElement;

namespace TorvaneApi
{
class IParticleEmitter;
}

namespace Vaultane
{

/// Gives the emitter's saved "Direction" element (a child of `element`) its three attributes.
void WriteEmitterDirection(TiXmlElement& element, TorvaneApi::IParticleEmitter& emitter);

/// True when `element` is a group whose collection on the emitter is the direction one.
bool IsEmitterDirection(const TiXmlElement& element, TorvaneApi::IParticleEmitter& emitter);

/// Aims the emitter from the element's three attributes (text that is no
/// number reads as 0; a number no float holds is refused, naming `function`).
void ReadEmitterDirection(const TiXmlElement& element, TorvaneApi::IParticleEmitter& emitter,
                          const std::string& function);

}

#endif
