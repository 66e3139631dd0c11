#ifndef ASHGRAVE_DECALMANAGER_H
#define ASHGRAVE_DECALMANAGER_H

// Flat marks on the ground of the running scene: blood where units are hit
// (drawn from a 3 x 3 atlas), scorch marks of grenades, mines and exploding
// objects. Decals of one texture form one group, drawn as one dynamic
// manual object (its "section") whose material is the texture's name and
// which is rebuilt whole on every new decal, from the newest 100 decals.
// The corners come from helper nodes that place and turn a square, so the
// graphics module does the rotation.
//
// The scene actor owns one manager: it initializes it while the scene is
// populated, hands it every decal, steps it every frame and releases it
// with the scene. Failures of the graphics interface reach the caller as
// the interface's exceptions. Without a graphics interface, or before
// Initialize, nothing is drawn.
//
// Threads: the game module's update path; every graphics call runs inside
// the graphics interface's context (its render section).

#include <TorvaneMath/Vector3.h>

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TorvaneApi
{
class IGraphicsInterface;
class IManualObject;
class INode;
}

namespace Ashgrave
{

/// One decal of a group.
struct CDecalEntry
{
    TorvaneMath::CVector3 position;                  ///< where the caller put it (no depth jitter)
    float sizeX = 0.0f;                              ///< the caller's width
    float sizeY = 0.0f;                              ///< the caller's depth
    float angle = 0.0f;                              ///< turn about the vertical, degrees
    int tile = 0;                                    ///< atlas cell 0..8; 0 when the atlas is not used
    std::array<TorvaneMath::CVector3, 4> corners;    ///< world positions, in the helpers' order
};

/// The decals of one texture: one section and its helper nodes.
class CDecalGroup
{
public:
    /// How many decals a group shows; the oldest goes first.
    static constexpr std::size_t kMaxEntries = 100;
    /// The render queue group decals are drawn in, whose shadows follow the settings.
    static constexpr int kDecalQueueGroup = 40;

    /// A group of the graphics interface (not owned) under the manager's
    /// node (not owned), drawing with `random` (rand()'s contract).
    CDecalGroup(TorvaneApi::IGraphicsInterface& graphics, TorvaneApi::INode& managerNode,
                const std::function<int()>& random);
    CDecalGroup(const CDecalGroup&) = delete;
    CDecalGroup& operator=(const CDecalGroup&) = delete;

    /// Makes the section "DecalSection<n>" of the next process-wide number,
    /// in render queue group `queueGroup`, and its five helper nodes.
    void Initialize(const std::string& texture, int queueGroup);
    /// Adds a decal at `position` (three floats), sizes (two floats) and
    /// angle (degrees), from a random atlas cell when `tiled`, and rebuilds
    /// the section.
    void AddDecal(const float* position, const float* size, const float* angle, bool tiled);
    /// Removes the section and the helper nodes and forgets the decals.
    void Release();

    /// The texture, which is also the section's material.
    const std::string& GetTextureName() const { return textureName; }
    /// The section's name.
    const std::string& GetSectionName() const { return sectionName; }
    /// The decals, oldest first.
    const std::deque<CDecalEntry>& GetEntries() const { return entries; }
    /// The number the next group's section takes (it counts up for the
    /// whole run, across scenes).
    static int NextSectionNumber();

private:
    /// Emits the section anew from every entry; the atlas when `tiled`.
    void Rebuild(bool tiled);

    TorvaneApi::IGraphicsInterface& graphics;
    TorvaneApi::INode& managerNode;
    const std::function<int()>& random;
    std::string textureName;
    std::string sectionName;
    TorvaneApi::IManualObject* section = nullptr;
    TorvaneApi::INode* helperRoot = nullptr;
    std::array<TorvaneApi::INode*, 4> helpers{};
    std::deque<CDecalEntry> entries;
    bool begun = false;
};

/// The decals of the running scene, grouped by texture.
class CDecalManager
{
public:
    /// A manager without groups or node, drawing its jitter and atlas
    /// cells from `random` (rand()'s contract; std::rand by default).
    explicit CDecalManager(std::function<int()> random = nullptr);
    /// Forgets the groups; the scene releases them first.
    ~CDecalManager();
    CDecalManager(const CDecalManager&) = delete;
    CDecalManager& operator=(const CDecalManager&) = delete;

    /// Makes the manager's node "DecalManagerNode" (or the next free name)
    /// under the scene root; not saved with the scene.
    void Initialize();
    /// Adds a decal of `texture` at `position` (three floats), size (two
    /// floats) and angle (degrees, one float), from a random atlas cell when
    /// `tiled`; the texture's group is made on its first decal.
    void AddDecal(const std::string& texture, const float* position, const float* size, const float* angle,
                  bool tiled, int queueGroup);
    /// The per-frame step: decals stay until the scene goes, so nothing changes.
    void Update(int elapsedMilliseconds);
    /// Gives render queue group 40 the "Shadowed_decals" setting.
    void ApplyShadowSetting();
    /// Removes every group and the manager's node; a second call does nothing.
    void Release();

    /// The groups, in creation order.
    const std::vector<std::unique_ptr<CDecalGroup>>& GetGroups() const { return groups; }
    /// The manager's node, or null before Initialize and after Release.
    TorvaneApi::INode* GetNode() const { return node; }

private:
    /// Makes, initializes and appends the group of a texture.
    CDecalGroup& CreateGroup(const std::string& texture, int queueGroup);

    std::function<int()> random;
    TorvaneApi::IGraphicsInterface* graphics = nullptr;   ///< not owned; set by Initialize
    std::vector<std::unique_ptr<CDecalGroup>> groups;
    TorvaneApi::INode* node = nullptr;
};

}

#endif
