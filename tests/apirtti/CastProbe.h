#ifndef TESTS_APIRTTI_CASTPROBE_H
#define TESTS_APIRTTI_CASTPROBE_H

// The two entry points of the test libraries that hand a graphics wrapper
// from one dlopen'ed library to another, as a module hands an API object to
// the next: the maker builds a node wrapper, the prober casts it back.

#include <TorvaneApi/BaseApiInterface.h>

/// What the prober's casts of one API object gave.
struct CastProbeAnswer
{
    bool asNode;            ///< dynamic_cast to TorvaneApi::INode* succeeded
    bool asBase;            ///< dynamic_cast to Core::CBase* succeeded
    bool asCamera;          ///< dynamic_cast to TorvaneApi::ICamera* succeeded
    unsigned short nodes;   ///< GetNodesCount through the node pointer; 0 without one
};

/// Library ApiRttiMaker: a new node wrapper with `children` child nodes, as
/// the release side every module receives. Deleting it through that type
/// frees it.
using MakeNodeWrapperFunction = Core::IBaseApiInterface* (*)(unsigned short children);
/// Library ApiRttiProber: the casts of `object`, made in its own code.
using ProbeWrapperCastsFunction = CastProbeAnswer (*)(Core::IBaseApiInterface* object);

#endif
