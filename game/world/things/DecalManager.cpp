/*
 * Draws ground decals by batching those that share a texture into one manual object. A decal goes
 * from the manager, which finds or makes the group of its texture, to the group, which lets helper
 * nodes work out four world corners, stores them and writes the object's vertices again from its
 * stored entries. The manager holds the graphics context around this work, and the group relies on
 * that. Initialize has to come before AddDecal, and after Release decals are ignored until
 * Initialize runs again.
 */
#include "game/world/things/DecalManager.h"

#include "game/base/EngineApis.h"
#include "game/base/settings/GameSettings.h"
#include "game/base/settings/SettingsManager.h"

#include <TorvaneApi/Graphics.h>
#include <TorvaneApi/GraphicsNodes.h>
#include <TorvaneApi/GraphicsRenderTargets.h>
#include <TorvaneApi/GraphicsSceneObjects.h>
#include <TorvaneApi/HeldContext.h>
#include <TorvaneMath/Angle.h>
#include <TorvaneMath/Constants.h>
#include <TorvaneMath/Quaternion.h>

#include <cstdio>
#include <cstdlib>

namespace Ashgrave
{

namespace
{

using TorvaneMath::CVector3;

/// Every section of the run takes the next number, across scenes.
int gDecalSectionCounter = 0;

/// The vertices a section is made ready for: a little over 50 quads.
const unsigned int kDecalVertexEstimate = 201;

/// The helper nodes, by the suffix of the section's name: the root, then corners 1-4.
const char* const kDecalHelperRoot = "HelperNodeRoot";
// An index means the same corner in this table, in the signs and in the texture corners below, and
// Rebuild emits vertices in that order. The order walks around the square, so a change to one
// table has to be made in all three, or the quad folds or its picture twists.
const char* const kDecalHelpers[4] = {"HelperNode1", "HelperNode2", "HelperNode3", "HelperNode4"};

/// Where a corner lies, as signs of the half side: (x, z) local to the root helper.
const float kDecalCornerSigns[4][2] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};
/// The texture corner (du, dv) of each corner.
const float kDecalCornerTexture[4][2] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
/// One atlas cell's share of the texture (a little under a third).
const float kDecalAtlasCell = 0.33f;

// Serves both as the normal of the vertices and as the axis a decal is turned about.
const CVector3 kDecalNormal(0.0f, 1.0f, 0.0f);
const CVector3 kDecalRest(0.0f, 0.0f, 0.0f);

/// Queue group 40 casts and receives shadows as the settings say, without
/// splitting its passes by lighting or by shadow receipt.
void ApplyDecalQueueShadows(TorvaneApi::IGraphicsInterface& graphics)
{
    TorvaneApi::IRenderQueueGroup* group =
        graphics.GetRenderQueue()->GetQueueGroup(static_cast<unsigned short>(CDecalGroup::kDecalQueueGroup));
    group->SetShadowsEnabled(GameSettings().GetShadowedDecals());
    group->SetSplitPassesByLightingType(false);
    group->SetSplitNoShadowPasses(false);
}

}

// ---------------------------------------------------------------------------
// the group of one texture

CDecalGroup::CDecalGroup(TorvaneApi::IGraphicsInterface& theGraphics, TorvaneApi::INode& theManagerNode,
                         const std::function<int()>& theRandom)
    : graphics(theGraphics), managerNode(theManagerNode), random(theRandom)
{
}

int CDecalGroup::NextSectionNumber() { return gDecalSectionCounter; }

void CDecalGroup::Initialize(const std::string& texture, int queueGroup)
{
    textureName = texture;
    char name[32];
    std::snprintf(name, sizeof name, "DecalSection%d", gDecalSectionCounter);
    // The counter is not set back on release, so a group made later cannot meet the names of an
    // earlier section or of its helpers, which are built from the same number.
    ++gDecalSectionCounter;
    sectionName = name;

    section = graphics.ManualObjectAdd(sectionName);
    section->SetSerializable(false);
    section->SetDynamic(true);
    section->SetCastsShadows(false);
    section->SetRenderQueueGroup(static_cast<unsigned short>(queueGroup));
    if (queueGroup == kDecalQueueGroup)
        ApplyDecalQueueShadows(graphics);
    section->EstimateVertexCount(kDecalVertexEstimate);
    // The vertices are world positions, so the section lands in the right place only while the
    // manager's node stays unmoved under the scene root.
    managerNode.AttachManualObject(section);

    helperRoot = graphics.NodeAdd(sectionName + kDecalHelperRoot);
    for (std::size_t corner = 0; corner < helpers.size(); ++corner)
        helpers[corner] = graphics.NodeAdd(sectionName + kDecalHelpers[corner]);
    for (TorvaneApi::INode* helper : helpers)
        helperRoot->AddChildNode(helper);
    graphics.NodeGet("SceneRoot")->AddChildNode(helperRoot);
}

void CDecalGroup::AddDecal(const float* position, const float* size, const float* angle, bool tiled)
{
    // Making room first keeps the limit: with 100 entries stored, the next decal drops the oldest
    // and the count stays at 100.
    if (entries.size() >= kMaxEntries)
        entries.pop_front();

    // The helpers start from rest, so the turn below is the decal's alone.
    helperRoot->SetOrientation(TorvaneMath::CQuaternion());
    helperRoot->SetPosition(kDecalRest);
    for (TorvaneApi::INode* helper : helpers)
        helper->SetPosition(kDecalRest);
    helperRoot->ForceUpdate(true, false);

    // A square of the mean size; a small random depth keeps overlapping
    // decals from fighting over the same depth.
    const float half = (size[0] + size[1]) * 0.5f;
    // The remainder 0 to 999 becomes 0 to 0.0999, which lowers the square; a draw of 250 sinks it
    // by 0.025. This draw comes before the one for the atlas cell, an order that matters to a
    // caller with a repeatable random source.
    const float jitter = static_cast<float>(random() % 1000) * 0.0001f;
    helperRoot->SetPosition(CVector3(position[0], position[1] - jitter, position[2]));
    // Sizes 2 and 4 give a half of 3, so the corners sit at (-3, -3), (3, -3), (3, 3) and (-3, 3)
    // in x and z before the turn.
    for (std::size_t corner = 0; corner < helpers.size(); ++corner)
        helpers[corner]->SetPosition(
            CVector3(kDecalCornerSigns[corner][0] * half, 0.0f, kDecalCornerSigns[corner][1] * half));
    helperRoot->Rotate(kDecalNormal, TorvaneMath::CRadian(*angle * TorvaneMath::PI / 180.0f), TorvaneApi::GTS_WORLD);
    // The absolute positions read below must already include the new place and turn, hence the
    // updates ahead of them.
    helperRoot->ForceUpdate(true, false);
    for (TorvaneApi::INode* helper : helpers)
        helper->ForceUpdate(true, false);

    CDecalEntry entry;
    entry.position = CVector3(position[0], position[1], position[2]);
    entry.sizeX = size[0];
    entry.sizeY = size[1];
    entry.angle = *angle;
    // Storing the finished corners frees the helpers for the next decal; Rebuild does not need
    // them for older entries.
    for (std::size_t corner = 0; corner < helpers.size(); ++corner)
        entry.corners[corner] = helpers[corner]->GetAbsolutePosition();
    entry.tile = tiled ? random() % 9 : 0;
    entries.push_back(entry);

    Rebuild(tiled);
}

void CDecalGroup::Rebuild(bool tiled)
{
    // Begin is for the first filling of a section; later ones reopen its part 0 and replace the
    // contents. Release clears the flag, because a new section has to start with Begin again.
    if (!begun)
    {
        section->Begin(textureName, TorvaneApi::GOT_TRIANGLE_LIST);
        begun = true;
    }
    else
        section->BeginUpdate(0);
    unsigned int emitted = 0;
    for (const CDecalEntry& entry : entries)
    {
        for (std::size_t corner = 0; corner < entry.corners.size(); ++corner)
        {
            section->Position(entry.corners[corner]);
            section->Normal(kDecalNormal);
            const float du = kDecalCornerTexture[corner][0];
            const float dv = kDecalCornerTexture[corner][1];
            // The cell number divided by 3 picks the step along u and the remainder the step along
            // v. Cell 5 gives 1 and 2, so its corners span 0.33 to 0.66 in u and 0.66 to 0.99 in
            // v.
            if (tiled)
                section->TextureCoord((static_cast<float>(entry.tile / 3) + du) * kDecalAtlasCell,
                                      (static_cast<float>(entry.tile % 3) + dv) * kDecalAtlasCell);
            else
                section->TextureCoord(du, dv);
            ++emitted;
        }
        section->Quad(emitted - 4, emitted - 3, emitted - 2, emitted - 1);
    }
    section->End();
}

void CDecalGroup::Release()
{
    if (section != nullptr)
        graphics.ManualObjectRemove(section);
    section = nullptr;
    if (helperRoot != nullptr)
        graphics.NodeRemove(helperRoot);
    helperRoot = nullptr;
    for (TorvaneApi::INode*& helper : helpers)
    {
        if (helper != nullptr)
            graphics.NodeRemove(helper);
        helper = nullptr;
    }
    entries.clear();
    begun = false;
}

// ---------------------------------------------------------------------------
// the manager

CDecalManager::CDecalManager(std::function<int()> theRandom) : random(std::move(theRandom))
{
    // An empty function, the default argument, cannot be called, so std::rand stands in.
    if (!random)
        random = [] { return std::rand(); };
}

CDecalManager::~CDecalManager() = default;

void CDecalManager::Initialize()
{
    graphics = EngineApis().GetGraphics();
    if (graphics == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    node = graphics->NodeAdd(graphics->NodeGetUniqueName("DecalManagerNode"));
    node->SetSerializable(false);
    graphics->NodeGet("SceneRoot")->AddChildNode(node);
}

void CDecalManager::AddDecal(const std::string& texture, const float* position, const float* size,
                             const float* angle, bool tiled, int queueGroup)
{
    // Covers both a missing graphics interface and the time after Release, which clears the node
    // but keeps the interface pointer.
    if (graphics == nullptr || node == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    bool matched = false;
    for (const std::unique_ptr<CDecalGroup>& group : groups)
        if (group->GetTextureName() == texture)
        {
            group->AddDecal(position, size, angle, tiled);
            matched = true;
        }
    // The queue group counts only here: later decals of the same texture join the existing group
    // and keep the queue it was made with.
    if (!matched)
        CreateGroup(texture, queueGroup).AddDecal(position, size, angle, tiled);
}

CDecalGroup& CDecalManager::CreateGroup(const std::string& texture, int queueGroup)
{
    // The group keeps references to the interface, the node and this manager's random source, so
    // it must not outlive them.
    auto group = std::make_unique<CDecalGroup>(*graphics, *node, random);
    group->Initialize(texture, queueGroup);
    groups.push_back(std::move(group));
    return *groups.back();
}

void CDecalManager::Update(int) {}

void CDecalManager::ApplyShadowSetting()
{
    // Falls back to asking for the interface, so a changed setting can take hold even before
    // Initialize has run.
    TorvaneApi::IGraphicsInterface* current = graphics != nullptr ? graphics : EngineApis().GetGraphics();
    if (current == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(current);
    ApplyDecalQueueShadows(*current);
}

void CDecalManager::Release()
{
    if (graphics == nullptr)
        return;
    const TorvaneApi::CHeldContext<TorvaneApi::IGraphicsInterface> held(graphics);
    // Groups go first because their sections are attached to the node removed below.
    for (const std::unique_ptr<CDecalGroup>& group : groups)
        group->Release();
    groups.clear();
    if (node != nullptr)
        graphics->NodeRemove(node);
    node = nullptr;
}

}
