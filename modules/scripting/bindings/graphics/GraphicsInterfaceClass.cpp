// The graphics module's API object, the class scripts reach as `gapi`: its
// entries come from one unit per family of operations, and it is registered
// here once.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/CoreEntries.h"
#include "scripting/bindings/graphics/GraphicsBindingParts.h"
#include "scripting/bindings/graphics/GraphicsInterfaceParts.h"

#include <TorvaneApi/Graphics.h>

namespace Quillex
{

void BindGraphicsInterfaceClass(lua_State* state)
{
    InstallBindingExceptionHandler();
    luabind::class_<TorvaneApi::IGraphicsInterface> bound("IGraphicsInterface");
    DefGraphicsApiContextAndHdrEntries(bound);
    DefGraphicsApiAreaAndTerrainEntries(bound);
    DefGraphicsApiSceneObjectEntries(bound);
    DefGraphicsApiGeometryAndGroupEntries(bound);
    DefGraphicsApiAnimationAndOverlayEntries(bound);
    DefGraphicsApiProgramAndMeshEntries(bound);
    DefGraphicsApiPlaneAndSceneEntries(bound);
    DefGraphicsApiShadowEntries(bound);
    DefGraphicsApiMaterialAndTextureEntries(bound);
    DefGraphicsApiTargetAndFrameEntries(bound);
    DefGraphicsApiQueryEntries(bound);
    DefPropertyValueEntries(bound);
    luabind::module(state)[bound];
}

}
