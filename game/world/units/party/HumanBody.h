#ifndef ASHGRAVE_HUMANBODY_H
#define ASHGRAVE_HUMANBODY_H

// The human body that party members and NPCs wear, built from their ally or
// NPC template: a scene node under "SceneRoot" with a helper node turned
// half a turn about the vertical, the template's mesh and material on the
// helper, the "Node" and "MeshInstance" components that stand for them, and
// six clothing colours, each one of the template's four candidates of its
// part, shifted in brightness by a random amount within the part's degree.
// Then a teammate takes its identity from its ally template (alias, level,
// rank, start weapon, voice, healing and information flags).
//
// The steps are written against two narrow faces of the unit, so that every
// human unit kind dresses the same way: IHumanBodyUnit (what a body is built
// on; CUnitHumanBody is it for any unit of the unit base) and ITeammateLook
// (what a teammate's identity is written to).
//
// Threads: the game's update thread; graphics objects are touched under the
// graphics interface's render section, the logic module's components outside
// it (the logic section comes before the render section, never after).

#include <string>

namespace Core
{
class CPropertiesCollection;
}

namespace TorvaneApi
{
class IComponent;
class INode;
}

namespace TorvaneMath
{
class CQuaternion;
class CVector3;
}

namespace Ashgrave
{

class CRpgRandom;

/// What a unit offers for its human body to be built and taken down.
class IHumanBodyUnit
{
public:
    virtual ~IHumanBodyUnit() = default;

    /// The unit's actor name; every object of the body is named after it.
    virtual std::string GetBodyName() = 0;
    /// Where the unit stands now (a new body starts there).
    virtual TorvaneMath::CVector3 GetBodyPosition() = 0;
    /// How the unit is turned now (a new body starts so).
    virtual TorvaneMath::CQuaternion GetBodyOrientation() = 0;
    /// The "Node" component the unit keeps, or null.
    virtual TorvaneApi::IComponent* GetBodyNodeComponent() = 0;
    /// The "MeshInstance" component the unit keeps, or null.
    virtual TorvaneApi::IComponent* GetBodyMeshComponent() = 0;
    /// The helper node the unit keeps, or null.
    virtual TorvaneApi::INode* GetBodyHelperNode() = 0;
    /// Keeps the helper node (null: forgets it).
    virtual void SetBodyHelperNode(TorvaneApi::INode* helper) = 0;
    /// Attaches a component to the unit, which keeps it from then on (a
    /// "Node" component also places the body where the unit is placed).
    virtual void AttachBodyComponent(TorvaneApi::IComponent* component) = 0;
    /// Detaches a component from the unit, which no longer keeps it.
    virtual void DetachBodyComponent(TorvaneApi::IComponent* component) = 0;
    /// Sets one of the unit's colour properties ("ShoesColour" ..) to a packed colour in decimal.
    virtual void SetBodyColour(const std::string& property, const std::string& packed) = 0;
    /// The random source the colours are drawn from.
    virtual CRpgRandom& GetBodyRandom() = 0;
};

class CBaseUnit;

/// A unit's body as the unit base keeps it: its node and mesh components,
/// its helper node (the unit's member, given by reference), its colour
/// properties and the role-playing rules' random source. Every human unit
/// kind dresses through one of these.
class CUnitHumanBody : public IHumanBodyUnit
{
public:
    /// The body of `unit`, whose helper node is kept in `helperNode`.
    CUnitHumanBody(CBaseUnit& unit, TorvaneApi::INode*& helperNode) : owner(unit), helper(helperNode) {}

    /// The unit's actor name.
    std::string GetBodyName() override;
    /// The unit's position.
    TorvaneMath::CVector3 GetBodyPosition() override;
    /// The unit's orientation.
    TorvaneMath::CQuaternion GetBodyOrientation() override;
    /// The unit base's `NodeComponent`.
    TorvaneApi::IComponent* GetBodyNodeComponent() override;
    /// The unit base's `MeshComponent`.
    TorvaneApi::IComponent* GetBodyMeshComponent() override;
    /// The kept helper node.
    TorvaneApi::INode* GetBodyHelperNode() override { return helper; }
    /// Keeps the helper node.
    void SetBodyHelperNode(TorvaneApi::INode* node) override { helper = node; }
    /// The unit's ComponentAdd; a "Node" component also places the body.
    void AttachBodyComponent(TorvaneApi::IComponent* component) override;
    /// The unit's ComponentRemove; the slot it filled is empty.
    void DetachBodyComponent(TorvaneApi::IComponent* component) override;
    /// The unit's SetPropertyValue of the colour property.
    void SetBodyColour(const std::string& property, const std::string& packed) override;
    /// The role-playing rules' random source.
    CRpgRandom& GetBodyRandom() override;

private:
    CBaseUnit& owner;
    TorvaneApi::INode*& helper;
};

/// What a teammate's identity is written to, from its ally template.
class ITeammateLook
{
public:
    virtual ~ITeammateLook() = default;

    /// Binds the teammate's role-playing record to it.
    virtual void BindLookRecord() = 0;
    /// Sets the name the teammate shows.
    virtual void SetLookDisplayName(const std::string& name) = 0;
    /// The teammate's own "Level" property as a number (below 1: relative to the player).
    virtual int GetOwnLevel() = 0;
    /// The player's character level in `level`; false when the scene has no player's unit.
    virtual bool GetPlayerLevel(int& level) = 0;
    /// Builds the record's character at that level and of that character type.
    virtual void SetLookCharacterLevel(int level, int characterType) = 0;
    /// Sets the record's military rank text.
    virtual void SetLookRank(const std::string& rank) = 0;
    /// Gives the teammate its start weapon (an item template name).
    virtual void GiveLookStartItem(const std::string& itemTemplate) = 0;
    /// Sets the teammate's voice kind (0 .. 3 male, 6 female).
    virtual void SetLookVoice(int voice) = 0;
    /// Sets whether the teammate heals party members by itself.
    virtual void SetLookAutoHeal(bool autoHeal) = 0;
    /// Sets whether the teammate has something to say.
    virtual void SetLookHasInfo(bool hasInfo) = 0;
    /// Whether the teammate is under the player's control.
    virtual bool IsLookPlayerControlled() = 0;
    /// Starts the automatic healing's timer.
    virtual void StartLookAutoHealTimer() = 0;
    /// The random source of the first names.
    virtual CRpgRandom& GetLookRandom() = 0;
};

/// One clothing part: its colour property, its degree key's suffix, its shader parameter index.
struct SHumanColourPart
{
    const char* property; ///< "ShoesColour" ..; the candidates are this followed by "1" .. "4"
    const char* degree;   ///< "shoes" ..; the degree key is "Alter_color_degree_" followed by this
    int index;            ///< the shader parameter the colour goes to (0 .. 5)
};

/// The six parts in the order their colours are drawn and set: shoes,
/// pants, belt, shirt, skin, buttons.
extern const SHumanColourPart kHumanColourParts[6];

/// Whether a template's "Mesh" or "Material" names nothing ("" or "None").
bool NamesNoBodyPart(const std::string& text);

/// Shifts red, green and blue alike by a draw below |degree| over 255, up
/// for a positive degree, down for a negative one, each held to 0..1. A
/// degree of 0 changes nothing and draws nothing.
void VaryColour(float& red, float& green, float& blue, int degree, CRpgRandom& random);

/// One of six male first names.
std::string RandomFirstName(CRpgRandom& random);

/// Takes the unit's body down: the mesh instance, the scene node and the
/// helper node through the graphics interface, the two components detached
/// and destroyed through the logic interface. Nothing without a body.
void RemoveHumanBody(IHumanBodyUnit& unit);
/// The same, going as far as it can when a step refuses (after a failure).
void RemoveHumanBodyQuietly(IHumanBodyUnit& unit);

/// What building a body came to.
enum class EHumanBody
{
    Built,      ///< the unit wears the body
    NoMesh,     ///< the template's "Mesh" names nothing: the unit stays bare
    NoGraphics, ///< the game has no graphics or logic interface (said once): the unit stays bare
    Failed      ///< a step failed: what was built is undone, one log line says why
};

/// Builds the body of a mesh (the old one must be gone) with a material
/// ("" or "None": the mesh's own), registering the mesh with the animation
/// manager when asked.
EHumanBody BuildHumanBody(IHumanBodyUnit& unit, const std::string& mesh, const std::string& material,
                    bool registerAnimations);

/// Sets the six colour properties from the template's candidates, in part
/// order: per part one draw of the four candidates, then, when the part's
/// degree is not 0, the brightness shift's draw. A candidate the template
/// does not give leaves that part's colour as it was, said once per
/// template and key.
void DrawHumanColours(IHumanBodyUnit& unit, Core::CPropertiesCollection& bodyTemplate);

/// A template value as text, or "" when the template has no such value.
std::string TemplateText(Core::CPropertiesCollection& bodyTemplate, const std::string& key);
/// A template value as a whole number, or 0 when the template has no such value.
int TemplateInt(Core::CPropertiesCollection& bodyTemplate, const std::string& key);

/// The level a teammate is built at: its own level when 1 or more; below
/// that relative to the player (at least 1), 1 without a player.
int TeammateLevel(int ownLevel, bool hasPlayer, int playerLevel);

/// The voice kind of a teammate of that mesh: 6 for "human_f2.mesh", else
/// the counter modulo 4, after which the counter rises by 1.
int NextTeammateVoice(const std::string& mesh, int& counter);

/// The one voice counter every teammate of the game shares (0 when the module loads).
int& TeammateVoiceCounter();

/// A teammate's identity from its ally template, in order: the record is
/// bound, the display name ("Allias"; "" or "Random" draw a first name),
/// the level and the character type, the rank ("Civil" when empty), the
/// start weapon, the voice from `voiceCounter`, the auto-heal and has-info
/// flags, and the auto-heal timer of a player-controlled healer.
void ApplyTeammateIdentity(ITeammateLook& look, Core::CPropertiesCollection& allyTemplate, int& voiceCounter);

/// A teammate dressed from its ally template (null: nothing happens, the
/// old body stays): the old body goes, the new one is built with its
/// animations registered, the colours are drawn and the identity is taken
/// from the template with the game's voice counter. A template without a
/// mesh, or a game without graphics, leaves the unit bare, with its identity. A core exception on the
/// way is caught: the body built goes again and the unit stays bare.
void ApplyAllyTemplate(IHumanBodyUnit& unit, ITeammateLook& look, Core::CPropertiesCollection* allyTemplate);

}

#endif
