// ApiRttiProber: casts an API object made in another library, as a module
// casts what it finds through the module registry.

#include "tests/apirtti/CastProbe.h"

#include <TorvaneApi/GraphicsCameras.h>
#include <TorvaneApi/GraphicsNodes.h>

extern "C" CastProbeAnswer ProbeWrapperCasts(Core::IBaseApiInterface* object)
{
    TorvaneApi::INode* node = dynamic_cast<TorvaneApi::INode*>(object);
    CastProbeAnswer answer{};
    answer.asNode = node != nullptr;
    answer.asBase = dynamic_cast<Core::CBase*>(object) != nullptr;
    answer.asCamera = dynamic_cast<TorvaneApi::ICamera*>(object) != nullptr;
    answer.nodes = node != nullptr ? node->GetNodesCount() : 0;
    return answer;
}
