#ifndef ASHGRAVE_MINIMAP_H
#define ASHGRAVE_MINIMAP_H

// The minimap: the small square map in the bottom-right corner of the
// running game. It shows a crop of the scene's map picture centred on the
// player (the material "Dedaro/Minimap" crops it by three fragment program
// constants), icons (markers) for the units, items, exits, buildings and
// objectives near the player, a fog of war over the places the player has
// not walked through yet, and an arrow on the rim towards the quest
// destination while that lies off the minimap.
//
// Everything on screen is an Ogre overlay reached through the graphics
// interface: the overlay "Dedaro/Minimap", its panel "Dedaro/MinimapPanel"
// and one panel element per marker. The fog is a byte mask of 4 bytes per
// texel, stamped with a disc brush where the player walks and written into
// the texture "FogOfWar" only when it changed; the world map (WorldMap.h)
// derives this class and shows the same fog texture. The world marks both
// maps through their view (game/world/views/MapView.h).
//
// Threads: the game module's update path only; every graphics call holds
// the graphics interface's context.

#include "game/base/ramps/EaseRamp.h"
#include "game/base/save/SerializableInterface.h"
#include "game/world/views/MapView.h"

#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IActor;
class IGPUProgramParameters;
class IGraphicsInterface;
class IOverlay;
class IOverlayContainer;
class IOverlayPanelElement;
class ITextureUnitState;
class ITexture;
}

namespace Ashgrave
{

class IMinimapScene;

/// One icon on a map: the actor it follows and the overlay element that shows it.
class CMinimapMarker : public IMapMarker
{
public:
    /// Sets the visible flag and shows or hides the element at once.
    void SetVisible(bool visible);

    TorvaneApi::IActor* actor = nullptr;                 ///< not owned
    TorvaneApi::IOverlayPanelElement* element = nullptr; ///< the icon; null when none was made
    int kind = 0;                                        ///< an EMinimapMarkerKind
    bool visible = true;                                 ///< shown whenever in range
    bool fogDependent = false;                           ///< shown only where the fog is lifted
};

/// The minimap with its markers and its fog of war.
class CGameMinimap : public CSerializableInterface, public IMapView
{
public:
    /// The save chunk's version.
    static constexpr float kSaveVersion = 0.1f;
    /// The fog texture's name.
    static constexpr const char* kFogTexture = "FogOfWar";

    CGameMinimap();
    /// Frees the marker list (the elements stay with the graphics interface).
    ~CGameMinimap() override;

    /// Saves the version and the fog mask, or loads them (any version). Always true.
    bool Serialize(bool load) override;
    /// Finds the overlay and its panel, makes the quest arrow and the fog
    /// texture, allocates the mask and the brush; once, as the game starts.
    virtual void CreateWindows();
    /// Places the panel, reads the world size and the map picture of the
    /// scene, sets the brush by game mode; at the start of each scene (null: nothing).
    virtual void LoadSceneSettings(IMinimapScene* scene);
    /// As the scene is unloaded: leaves the save, hides the overlay, removes every marker.
    virtual void Release();
    /// Before a scene load and at the end of a game: removes the fog texture,
    /// frees mask and brush, hides the overlay.
    virtual void Reset();
    /// One frame: the map view, the fog upload, and at most 20 times a second
    /// the markers (the map's own steps: FrameStep, RefreshStep).
    void Update(std::int64_t elapsedMilliseconds);
    /// Marks the actor as the quest destination and points the arrow at it.
    void SetQuestTarget(TorvaneApi::IActor* actor) override;
    /// Forgets the quest destination and removes the actor's first marker.
    void RemoveQuestTarget(TorvaneApi::IActor* actor) override;
    /// Shows the overlay and the panel (each only when it exists).
    virtual void Show();
    /// Hides the overlay and the panel (each only when it exists).
    virtual void Hide();
    /// Puts the named texture into texture unit 0 of the map material.
    virtual void SetMapTexture(const std::string& name);
    /// A new marker of an accepted kind for the actor; null for any other kind.
    CMinimapMarker* AddMarker(int kind, TorvaneApi::IActor* actor) override;
    /// Places the marker's element relative to the player.
    virtual void UpdateMarkerPosition(CMinimapMarker* marker);
    /// Places, turns, shows or hides the arrow towards the quest destination.
    virtual void UpdateQuestArrow();

    /// An enemy's marker (kind 0, fog-dependent), larger for ranks 1 to 3.
    CMinimapMarker* AddEnemyMarker(TorvaneApi::IActor* unit, int rank) override;
    /// A teammate's or goon's marker (kind 1, fog-dependent).
    CMinimapMarker* AddTeammateMarker(TorvaneApi::IActor* unit) override;
    /// A pickable item's marker (kind 10).
    CMinimapMarker* AddPickableMarker(TorvaneApi::IActor* actor) override;
    /// A building materials marker (kind 20), only for the "BuildingMaterials" template.
    CMinimapMarker* AddBuildingMaterialsMarker(TorvaneApi::IActor* actor) override;
    /// An NPC's marker (kind 2, fog-dependent) and its hidden service markers; the NPC's marker.
    CMinimapMarker* AddNPCMarkers(TorvaneApi::IActor* unit) override;
    /// A game-mode objective's marker (kind 12).
    CMinimapMarker* AddGameModeMarker(TorvaneApi::IActor* actor) override;
    /// A building's marker (kind 9).
    CMinimapMarker* AddBuildingMarker(TorvaneApi::IActor* actor) override;
    /// A spawner's marker (kind 13).
    CMinimapMarker* AddSpawnerMarker(TorvaneApi::IActor* actor) override;
    /// A map exit's marker (kind 14), the subway's look for a subway trigger.
    CMinimapMarker* AddExitMarker(TorvaneApi::IActor* actor) override;
    /// Removes the actor's first marker.
    void RemoveMarker(TorvaneApi::IActor* actor) override;
    /// Removes the actor's first marker of that kind.
    void RemoveActorMarker(int kind, TorvaneApi::IActor* actor) override;
    /// Removes the actor's first marker, an NPC's service markers before it.
    void RemoveActorMarkers(TorvaneApi::IActor* actor) override;
    /// Shows or hides every marker of the kind.
    void SetKindVisible(int kind, bool visible) override;
    /// Shows or hides the actor's markers of the kind.
    void SetActorMarkerVisible(int kind, TorvaneApi::IActor* actor, bool visible) override;
    /// Sets the fog-dependent flag of the actor's markers of the kind.
    void SetMarkerFlag(int kind, TorvaneApi::IActor* actor, bool fogDependent) override;
    /// Registers the fog with the scene's save and clears it; as a scene starts.
    void PrepareForScene(IMinimapScene* scene);
    /// Lifts the fog under the brush centred on the world place.
    void RevealArea(float x, float z) override;
    /// Lifts the whole fog.
    void RevealAll() override;
    /// Whether the fog is lifted at the world place.
    bool IsExplored(float x, float z) const;

    /// The markers in order of creation.
    const std::vector<std::unique_ptr<CMinimapMarker>>& GetMarkers() const { return markers; }
    /// The fog mask, 4 bytes per cell; null before CreateWindows and after Reset.
    const std::uint8_t* GetFogMask() const { return fogMask.get(); }
    /// The number of fog cells.
    int GetCellCount() const { return cellCount; }
    /// Whether the fog texture holds the current mask.
    bool IsMaskUploaded() const { return maskUploaded; }
    /// Sets the enabled flag; while clear the overlay is hidden.
    void SetEnabled(bool shown) override { enabled = shown; }
    /// The extent of the scene's map picture along x.
    float GetWorldSizeX() const override { return worldSizeX; }
    /// The extent of the scene's map picture along z.
    float GetWorldSizeY() const override { return worldSizeY; }
    /// Sets the extent of the scene's map picture.
    void SetWorldSize(float x, float y) override;
    /// The fraction of the map picture the panel shows.
    float GetZoomFactor() const { return zoomFactor; }

    /// The brush radius in fog cells, process-wide.
    static int GetBrushRadius() { return brushRadius; }

protected:
    /// Every frame, inside the graphics context: the minimap's view and fog upload.
    virtual void FrameStep(TorvaneApi::IGraphicsInterface& graphics);
    /// At most 20 times a second: the markers within range, then the quest arrow.
    virtual void RefreshStep();
    /// The graphics interface; null without one.
    static TorvaneApi::IGraphicsInterface* Graphics();
    /// Texture unit `unit` of technique 0 pass 0 of the material; null when any is missing.
    static TorvaneApi::ITextureUnitState* MaterialUnit(TorvaneApi::IGraphicsInterface& graphics,
                                                       const std::string& material, unsigned short unit);
    /// Gets the overlay and its panel, gives the panel its material, hides both.
    void FindOverlay(TorvaneApi::IGraphicsInterface& graphics, const std::string& overlayName,
                     const std::string& panelName, const std::string& material);
    /// One refresh of every marker around `reference` (no limit when `range` is not above 0);
    /// a fog-dependent marker asks `fog` whether its place is explored.
    void RefreshMarkers(const TorvaneMath::CVector3& reference, float range, const CGameMinimap& fog);
    /// Restarts the refresh ramp: the next refresh after 0.05 s.
    void RestartRefreshRamp();
    /// The player's vehicle's position when it drives one, else the player's.
    TorvaneMath::CVector3 ReferencePoint();
    /// Forgets the scene, the player unit and the remembered texture units.
    void ForgetScene();

    CEaseRamp refreshRamp;                                     ///< paces the marker refresh
    TorvaneApi::IOverlay* overlay = nullptr;                   ///< not owned
    TorvaneApi::IOverlayContainer* panel = nullptr;            ///< not owned
    float centreX = 0.0f;                                      ///< screen centre of the panel
    float centreY = 0.0f;
    float scaleX = 0.0f;                                       ///< pixels per world unit
    float scaleY = 0.0f;
    CMinimapMarker* questMarker = nullptr;                     ///< made by SetQuestTarget, not owned
    std::vector<std::unique_ptr<CMinimapMarker>> markers;      ///< in order of creation
    TorvaneApi::IActor* playerUnit = nullptr;                  ///< not owned
    TorvaneApi::IOverlayPanelElement* questArrow = nullptr;    ///< the map: the player's element
    TorvaneApi::IActor* questTarget = nullptr;                 ///< not owned
    bool questTargetSet = false;                               ///< the arrow is in use
    TorvaneApi::ITextureUnitState* arrowUnit = nullptr;        ///< the map: the player icon's unit
    TorvaneApi::ITextureUnitState* playerIconUnit = nullptr;   ///< unit 0 of "Dedaro/MinimapPlayerUnit"
    bool enabled = true;                                       ///< clear: the overlay stays hidden
    float worldSizeX = 220.0f;                                 ///< extent of the map picture
    float worldSizeY = 220.0f;
    float zoomFactor = 0.25f;                                  ///< fraction of the picture shown
    IMinimapScene* scene = nullptr;                            ///< the running scene, not owned

private:
    /// Builds the W x W disc stamp of the current radius.
    void BuildBrush();
    /// Every cell back to 0 (under the fog).
    void ClearFogMask();
    /// Writes the mask into the fog texture when it changed.
    void UploadFogMask(TorvaneApi::IGraphicsInterface& graphics);
    /// The crop of the map picture and the player icon's turn.
    void UpdateMapView(TorvaneApi::IGraphicsInterface& graphics);
    /// Takes the marker at `index` out: its element, the marker, its place.
    void RemoveMarkerAt(std::size_t index);
    /// The index of the actor's first marker (of the kind, when kind >= 0); -1 when none.
    int FindMarker(TorvaneApi::IActor* actor, int kind) const;
    /// Reads the fog's extent from the scene.
    void ReadFogArea();
    /// The fog's extent now: the scene's path grid area, the last one read without a scene.
    void FogArea(float& x, float& z) const;

    std::unique_ptr<std::uint8_t[]> fogMask;                   ///< 4 bytes per cell
    TorvaneApi::ITexture* fogTexture = nullptr;                ///< "FogOfWar", not owned
    int cellCount = 0;
    float fogWidth = 256.0f;                                   ///< cells of the mask and texture
    float fogHeight = 256.0f;
    std::uint16_t bytesPerCell = 4;
    bool maskUploaded = false;
    std::unique_ptr<std::uint8_t[]> brush;                     ///< W x W stamp
    float fogAreaX = 0.0f;                                     ///< the scene's path grid area
    float fogAreaZ = 0.0f;
    TorvaneApi::IGPUProgramParameters* viewParameters = nullptr; ///< looked up once per run
    bool viewLookedUp = false;

    static int brushRadius;                                    ///< R, in cells
    static int brushWidth;                                     ///< W = 2 R
    static std::uint64_t elementCounter;                       ///< numbers the marker elements
};

}

#endif
