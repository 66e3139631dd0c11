#ifndef AXILANE_SCENECOMPONENTKINDS_H
#define AXILANE_SCENECOMPONENTKINDS_H

// The component kinds that stand for scene objects, render resources and GUI
// windows, by the type name their factories are registered under: the
// built-in factories of these names make the kind's own class instead of a
// plain component.

#include <map>
#include <string>

namespace TorvaneApi
{
class IComponent;
class IComponentFactory;
class IScriptingObject;
}

namespace Axilane
{

/// Makes one component: name, scripting object (may be null), type name, factory.
typedef TorvaneApi::IComponent* (*SceneComponentCreator)(const std::string& name,
                                                         TorvaneApi::IScriptingObject* scriptingObject,
                                                         const std::string& typeName,
                                                         TorvaneApi::IComponentFactory* factory);

/// The creators of the kinds by type name.
typedef std::map<std::string, SceneComponentCreator> SceneComponentCreators;

/// The creator of the scene-object kind of that type name; null for other types.
SceneComponentCreator FindSceneComponentCreator(const std::string& typeName);

// Each family of kinds adds its creators (one source file per family).
/// "AnimationsCollection", "AnimationState".
void AddAnimationComponents(SceneComponentCreators& creators);
/// "BillboardSet", "Billboard", "BillboardChain", "BillboardChainElement".
void AddBillboardComponents(SceneComponentCreators& creators);
/// "Bone", "Camera".
void AddBoneAndCameraComponents(SceneComponentCreators& creators);
/// "MeshInstance", "PagedGeometry", "ParticleSystem".
void AddSceneObjectComponents(SceneComponentCreators& creators);
/// "Light", "Node".
void AddLightAndNodeComponents(SceneComponentCreators& creators);
/// "ParticleEmitter", "ParticleAffector".
void AddParticlePartComponents(SceneComponentCreators& creators);
/// "Path", "PathFlow".
void AddPathComponents(SceneComponentCreators& creators);
/// "RenderableLine", "RibbonTrail".
void AddLineAndTrailComponents(SceneComponentCreators& creators);
/// "SkeletonInstance", "SubmeshInstance".
void AddMeshPartComponents(SceneComponentCreators& creators);
/// "Material", "Technique", "Pass", "TextureUnitState".
void AddMaterialComponents(SceneComponentCreators& creators);
/// "Compositor", "Overlay", "OverlayPanelElement", "OverlayTextAreaElement".
void AddOverlayComponents(SceneComponentCreators& creators);
/// "RenderTexture", "RenderWindow".
void AddRenderTargetComponents(SceneComponentCreators& creators);
/// "Texture", "Image", "GPUProgram", "GPUHighLevelProgram".
void AddTextureComponents(SceneComponentCreators& creators);
/// "StaticGeometry".
void AddStaticGeometryComponents(SceneComponentCreators& creators);
/// "Terrain", "TerrainBrush".
void AddTerrainComponents(SceneComponentCreators& creators);
/// "Force", "Joint", "Ragdoll", "Ray".
void AddPhysicsLinkComponents(SceneComponentCreators& creators);
/// "Trigger", "TriggeredArea".
void AddTriggerComponents(SceneComponentCreators& creators);
/// "GUIButton", "GUICheckButton", "GUICombobox", "GUIEditbox", "GUIFrameWindow",
/// "GUIListbox", "GUIMultilineEditbox", "GUIPopupMenu".
void AddGuiWidgetComponents(SceneComponentCreators& creators);
/// "World", "PhysicsMaterial", "DynamicShape", "StaticShape", "CollisionGroup".
void AddPhysicsShapeComponents(SceneComponentCreators& creators);
/// "GUIProgressBar", "GUIRadioButton", "GUIScrollablePane", "GUISheet",
/// "GUISlider", "GUISpinner", "GUITabButton", "GUITabControl".
void AddGuiRangeComponents(SceneComponentCreators& creators);
/// "Graph", "GraphNode".
void AddGraphComponents(SceneComponentCreators& creators);
/// "SoundListener", "SoundSource", "SoundBuffer", "SoundStream", "SoundEffect",
/// "SoundEffectSlot", "SoundFilter".
void AddSoundComponents(SceneComponentCreators& creators);
/// "Bool", "Integer", "Float", "String", "Degree", "Radian".
void AddScalarValueComponents(SceneComponentCreators& creators);
/// "Vector2", "Vector3", "Vector4", "Matrix3", "Matrix4", "Quaternion".
void AddCompoundValueComponents(SceneComponentCreators& creators);

}

#endif
