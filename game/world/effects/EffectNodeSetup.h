#ifndef ASHGRAVE_EFFECTNODESETUP_H
#define ASHGRAVE_EFFECTNODESETUP_H

// The steps every effect with a scene node shares when its factory makes it
// complete, and the first step of taking it down. The effect's node is named
// after the effect ("Effect7Node", or "Effect7Node1" when that is taken) and
// hangs under the scene root; a "Node" component of the logic module
// ("Effect7NodeComp", ...) stands for it in the effect, which moves, shows and
// hides the node through it. Node and component are instanced and never
// saved: they belong to the running game, not to the scene file.

#include <cstdint>
#include <functional>
#include <string>

namespace TorvaneApi
{
class IComponent;
class IGraphicsInterface;
class ILogicInterface;
class INode;
}

namespace Ashgrave
{

class CEffect;

/// The render queue group of the effects' graphics objects: drawn after the scene's surfaces.
constexpr unsigned short kEffectRenderQueueGroup = 70;

/// What one effect factory adds to the shared node set-up.
struct SEffectNodeParts
{
    /// Makes, sets up and attaches the factory's graphics objects before the
    /// node joins the scene root (the particle systems); may be empty.
    std::function<void(CEffect& effect, TorvaneApi::INode& node)> beforeSceneRoot;
    /// The same after the node joined the scene root (the bullet trail's billboard set); may be empty.
    std::function<void(CEffect& effect, TorvaneApi::INode& node)> afterSceneRoot;
    /// The particle effects wait out of sight: their node component stands at (0, 1000, 0).
    bool placeAside = false;
    /// The effect ends by itself after `duration` milliseconds.
    bool timed = false;
    /// The running time of a timed effect (milliseconds).
    std::int16_t duration = 0;
    /// Whether the set-up gives the effect its duration and timed flag (the
    /// muzzle flash keeps those of its own constructor).
    bool setsDuration = true;
    /// The effect type number the set-up gives the effect (187: keep its own).
    std::int32_t effectType = 187;
};

/// The node set-up and node removal of effects, over the graphics and logic interfaces.
class CEffectNodeSetup
{
public:
    /// The set-up over these interfaces (either may be null: the set-up then fails).
    CEffectNodeSetup(TorvaneApi::IGraphicsInterface* theGraphics, TorvaneApi::ILogicInterface* theLogic);
    /// Over the other modules' interfaces the game found (EngineApis.h).
    CEffectNodeSetup();

    /// Completes an effect its factory has just built (persistent applied):
    /// instanced and not saved, its node under the scene root with the
    /// factory's graphics objects, its node component, automatic update off,
    /// duration. Throws what a step throws; E_INVALID_OPERATION without an interface.
    void SetUp(CEffect& effect, const SEffectNodeParts& parts) const;
    /// The first step of an effect's removal: when the effect is instanced and
    /// its node component is set and instanced, the component leaves the
    /// effect, its node and the component are removed, the effect forgets it.
    /// Without the interfaces nothing is done here.
    void TakeDownNode(CEffect& effect) const;

private:
    /// The node "<name>Node" (made unique), instanced, not saved, with the graphics objects, under "SceneRoot".
    TorvaneApi::INode* AddNode(CEffect& effect, const SEffectNodeParts& parts) const;
    /// The component "<name>NodeComp" (made unique) standing for the node, added to the effect.
    void AddNodeComponent(CEffect& effect, TorvaneApi::INode& node, const SEffectNodeParts& parts) const;
    /// Removes the node through the graphics interface; nothing for null.
    void RemoveNode(TorvaneApi::INode* node) const;
    /// Whether the component is a node component standing for that node.
    static bool WrapsNode(TorvaneApi::IComponent* component, const TorvaneApi::INode* node);
    /// Throws E_INVALID_OPERATION unless both interfaces are present.
    void RequireInterfaces(const char* function) const;

    TorvaneApi::IGraphicsInterface* graphics;
    TorvaneApi::ILogicInterface* logic;
};

}

#endif
