#ifndef ASHGRAVE_ACTORWATER_H
#define ASHGRAVE_ACTORWATER_H

// The look of a water surface ("Water"): fifteen properties (waves, bump
// map, reflection, Fresnel term, colours, transparency), each pushed into a
// constant of the water material's programs whenever it is set, so a scene
// file's values reach the shader as the scene loads. The surface moves in
// the shader alone: the actor has no update of its own. Its factory gives
// it a node with the water mesh; the actor only remembers their components.
//
// The programs are those of pass 0 of technique 0 of the material
// kWaterMaterial, taken once when the actor is made. Without that material
// (no graphics module, or a project without it) the properties still keep
// their values but never reach a shader.

#include "logic/Actor.h"

#include <Core/WatchedPointer.h>
#include <TorvaneApi/GraphicsResources.h>

#include <string>

namespace Ashgrave
{

struct SWaterLookRow;

/// The material whose programs the water actor drives; the water mesh draws with it.
extern const char* const kWaterMaterial;

/// The water actor.
class CActorWater : public Axilane::CActor
{
public:
    /// A water of that name, scripting object, type name and factory, with
    /// the default look; the programs of kWaterMaterial are taken now.
    CActorWater(const std::string& name, TorvaneApi::IScriptingObject* theScriptingObject,
                const std::string& theTypeName, TorvaneApi::IComponentFactory* theFactory);
    ~CActorWater() override;

    /// The actor's rows, then the fifteen look rows; each keeps its text and
    /// sends its constant when written. Floats read back as "%f", colours
    /// (0x00BBGGRR) as "%d".
    static const Core::CPropertyTable& ClassProperties();

    /// Remembers a "Node" or "MeshInstance" component (a later one replaces an earlier one).
    void OnComponentAttached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;
    /// Forgets the remembered component that leaves, passing it the notice.
    void OnComponentDetached(TorvaneApi::IComponent* component, CComponentsCollection* siblings) override;

    /// The remembered "Node" component, or null.
    TorvaneApi::IComponent* GetNodeComponent() const { return nodeComponent.Get(); }
    /// The remembered "MeshInstance" component, or null.
    TorvaneApi::IComponent* GetMeshComponent() const { return meshComponent.Get(); }
    /// Remembers the node component before it joins the actor (the factory's set-up).
    void SetNodeComponent(TorvaneApi::IComponent* component) { nodeComponent = component; }
    /// Remembers the mesh component before it joins the actor (the factory's set-up).
    void SetMeshComponent(TorvaneApi::IComponent* component) { meshComponent = component; }

    /// The vertex program's parameters, or null without the material.
    TorvaneApi::IGPUProgramParameters* GetVertexParameters() const { return vertexParameters.Get(); }
    /// The fragment program's parameters, or null without the material.
    TorvaneApi::IGPUProgramParameters* GetFragmentParameters() const { return fragmentParameters.Get(); }

private:
    /// Sends the row's constant for the value text just kept.
    void SendConstant(const SWaterLookRow& row, const std::string& text);
    /// Takes the programs' parameters of the water material; both stay null when any step finds nothing.
    void FindParameters();
    const Core::CPropertyTable* GetClassPropertyTable() const override;

    // Watched: the engine destroys them (a scene reset, a material reload)
    // without telling the actor.
    Core::CWatchedPointer<TorvaneApi::IComponent> nodeComponent;
    Core::CWatchedPointer<TorvaneApi::IComponent> meshComponent;
    Core::CWatchedPointer<TorvaneApi::IGPUProgramParameters> vertexParameters;
    Core::CWatchedPointer<TorvaneApi::IGPUProgramParameters> fragmentParameters;
};

}

#endif
