/*
 * Passes its four arguments on to the actor base; both watched links start empty until the factory
 * sets them.
 */
#include "game/world/things/WaterSurface.h"

namespace Ashgrave
{

CWaterSurface::CWaterSurface(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                             const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory)
    : CActor(name, theScriptingObject, theTypeName, theFactory)
{
}

CWaterSurface::~CWaterSurface() = default;

}
