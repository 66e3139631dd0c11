#ifndef ASHGRAVE_PICKUPITEMUI_H
#define ASHGRAVE_PICKUPITEMUI_H

// The pickup hints: a loot icon over every lootable object on screen near
// the player's unit (over every one on screen while the show-loot key is
// held), a rarity badge in the icon's corner, a blinking icon over the
// nearest object in its pick-up range (the one the pickup key takes), and
// the automatic pick-up of points items the player's unit walks over.
//
// Everything is drawn as overlay elements of the overlay "PickupItemUI":
// each shown object has an icon element, maybe a rarity element, and a
// copy of its icon material of its own (the blinking sets that copy's
// alpha). Whatever removes an object's hint removes all three, so no copy
// outlives its hint, also when the object is picked up automatically.
//
// Threads: the update runs on the graphics thread inside the rendered
// frame; the key handling and the player controllers call the others on
// the game's thread. Every operation holds the graphics context, so the
// hints change on one thread at a time. The automatic pick-ups are handed
// to the scene, which carries them out on its own thread, as a pick-up
// takes the logic section, which the rendering thread must not take.
//
// The scene actor owns its scene's hints through their view
// (game/world/views/PickupHintsView.h); the game's hints maker makes this
// window for every scene.

#include "game/base/ramps/EaseRamp.h"
#include "game/world/things/PickupItemScene.h"
#include "game/world/views/PickupHintsView.h"

#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IActor;
class IGraphicsInterface;
class IMaterial;
class IOverlay;
class IOverlayBorderPanelElement;
class ITextureUnitState;
}

namespace Ashgrave
{

/// The pickup hint window of a scene.
class CPickupItemUI : public IPickupHintsView
{
public:
    /// The name of the overlay the hints are drawn on.
    static constexpr const char* kOverlayName = "PickupItemUI";
    /// How far from the player's unit, in world units, an object shows a hint
    /// (unless every hint is shown).
    static constexpr float kHintReach = 6.0f;
    /// The item "Type" picked up automatically.
    static constexpr int kAutomaticType = 8;
    /// The item "Type" of doctrine books, which share one icon.
    static constexpr int kDoctrineType = 5;

    /// No overlay and no hints; the refresh comes at once once initialized.
    CPickupItemUI();
    ~CPickupItemUI() override;
    CPickupItemUI(const CPickupItemUI&) = delete;
    CPickupItemUI& operator=(const CPickupItemUI&) = delete;

    /// Gets (or, when there is none, makes) the overlay and shows it; the
    /// first full refresh comes 0.01 s later. `scene` (kept, not owned) is
    /// what the hints draw over.
    void Initialize(IPickupItemScene& scene) override;
    /// One frame: a full refresh at most every 0.01 s, in between the icons
    /// follow the camera and the target's icon blinks. Nothing before
    /// Initialize or after Release.
    void Update(std::int64_t elapsedMilliseconds) override;
    /// One full refresh now.
    void Refresh() override;
    /// The show-loot key went down: every object on screen gets a hint; a
    /// second call while they are shown does nothing.
    void RefreshOnce() override;
    /// The show-loot key went up: the hints go, until the next refresh
    /// shows those near the player's unit; nothing when they were not all shown.
    void Hide() override;
    /// Removes every hint and forgets the overlay (the scene ends).
    void Release() override;
    /// The object the pickup key takes: the nearest in its pick-up range; null when none.
    TorvaneApi::IActor* GetTargetItem() override;
    /// Removes the hint of the object, its elements and its icon material; nothing without one.
    void RemoveEntry(TorvaneApi::IActor* object);
    /// The object leaves the world: its hint goes and nothing here points to it any more.
    void ForgetObject(TorvaneApi::IActor* object) override;

    /// Whether every object on screen is shown (the show-loot key is held).
    bool IsShowingAll() const { return showAll; }
    /// The object whose icon blinks, or null.
    TorvaneApi::IActor* GetHighlightedObject() const { return highlighted; }
    /// How many objects show a hint.
    std::size_t CountHints() const override { return hints.size(); }

private:
    /// One shown object.
    struct SHint
    {
        TorvaneApi::IOverlayBorderPanelElement* icon = nullptr;     ///< "<object>ContainerUI"
        TorvaneApi::IOverlayBorderPanelElement* rarity = nullptr;   ///< "<object>RarityContainerUI", or null
        TorvaneApi::IActor* object = nullptr;                       ///< the lootable
        TorvaneApi::ITextureUnitState* iconUnit = nullptr;          ///< the copy's first unit, or null
        TorvaneApi::IMaterial* iconMaterial = nullptr;              ///< the icon material's copy, or null
        std::string iconName;                                       ///< the icon element's name
        std::string rarityName;                                     ///< the rarity element's name
        float range = 0.0f;                                         ///< the object's pick-up range, as last read
        bool wanted = false;                                        ///< seen by the running refresh
    };

    /// The full refresh (nothing while another one hands objects over).
    void FullRefresh();
    /// Moves the icons with the camera, between full refreshes.
    void Reposition();
    /// The hint of the object, or null.
    SHint* FindHint(TorvaneApi::IActor* object) const;
    /// A new hint for the object at screen fractions x, y; null when its icon cannot be made.
    SHint* AddHint(const SPickupLoot& loot, float x, float y);
    /// Puts the hint's elements at screen fractions x, y.
    void Place(SHint& hint, float x, float y) const;
    /// Gives the icon a copy of the named material; without one (or when
    /// the copy fails) the icon stays without.
    void SetIconMaterial(SHint& hint, const std::string& material);
    /// Sets the icon's alpha to the manual value (1: fully drawn).
    static void SetIconAlpha(SHint* hint, float alpha);
    /// Takes the hint's elements and its icon material out of the graphics.
    void DestroyHint(SHint& hint);
    /// Removes the hint at that place of the list.
    void EraseHint(std::size_t index);
    /// Removes every hint; the target and the highlighted object are forgotten.
    void RemoveAllHints();
    /// Restarts the pacing of the full refresh.
    void RestartRamp();
    /// The graphics interface; null without one.
    static TorvaneApi::IGraphicsInterface* Graphics();

    TorvaneApi::IOverlay* overlay = nullptr;
    std::vector<std::unique_ptr<SHint>> hints;
    SHint* target = nullptr;
    CEaseRamp refreshRamp;
    bool showAll = false;
    TorvaneApi::IActor* highlighted = nullptr;
    IPickupItemScene* scene = nullptr;
    /// The camera's pose at the first repositioning: while it stands there, nothing moves.
    bool cameraNoted = false;
    TorvaneMath::CVector3 notedCameraPosition;
    TorvaneMath::CVector3 notedCameraDirection;
};

}

#endif
