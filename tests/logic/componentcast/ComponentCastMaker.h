#ifndef TESTS_LOGIC_COMPONENTCAST_COMPONENTCASTMAKER_H
#define TESTS_LOGIC_COMPONENTCAST_COMPONENTCASTMAKER_H

// The entry point of the test library that makes a typed component in its
// own code, for the test program to cast back.

namespace TorvaneApi
{
class ICamera;
class IComponent;
}

/// Library ComponentCastMaker: a new camera component linked to `camera`,
/// handed out as a plain component. Deleting it through that type frees it.
using MakeCameraComponentFunction = TorvaneApi::IComponent* (*)(TorvaneApi::ICamera* camera);

#endif
