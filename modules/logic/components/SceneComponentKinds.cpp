/*
 * Collects the creators of the component families in one map and answers look-ups by type name
 * from it.
 */
#include "logic/components/SceneComponentKinds.h"

namespace Axilane
{

namespace
{

// A family whose call is missing here gets null from FindSceneComponentCreator for its type names.
SceneComponentCreators MakeCreators()
{
    SceneComponentCreators creators;
    AddAnimationComponents(creators);
    AddBillboardComponents(creators);
    AddBoneAndCameraComponents(creators);
    AddSceneObjectComponents(creators);
    AddLightAndNodeComponents(creators);
    AddParticlePartComponents(creators);
    AddPathComponents(creators);
    AddLineAndTrailComponents(creators);
    AddMaterialComponents(creators);
    AddOverlayComponents(creators);
    AddRenderTargetComponents(creators);
    AddTextureComponents(creators);
    AddMeshPartComponents(creators);
    AddStaticGeometryComponents(creators);
    AddTerrainComponents(creators);
    AddGuiWidgetComponents(creators);
    AddGuiRangeComponents(creators);
    AddGraphComponents(creators);
    AddSoundComponents(creators);
    AddPhysicsShapeComponents(creators);
    AddPhysicsLinkComponents(creators);
    AddTriggerComponents(creators);
    AddScalarValueComponents(creators);
    AddCompoundValueComponents(creators);
    return creators;
}

}

SceneComponentCreator FindSceneComponentCreator(const std::string& typeName)
{
    // Filled on the first look-up and constant afterwards; the language runs this initialization
    // once even when threads arrive together.
    static const SceneComponentCreators creators = MakeCreators();
    const auto found = creators.find(typeName);
    // Names match exactly: "RenderWindow" gives the creator of CComponentRenderWindow, while
    // "renderwindow" gives null, which callers must test before calling.
    return found != creators.end() ? found->second : nullptr;
}

}
