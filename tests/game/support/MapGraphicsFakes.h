/*
 * Stands in for the graphics side of the maps by storing what it is told, so a test can run map
 * code and then read fields. CMapGraphics owns the overlays, panels, materials and the manual
 * texture, and hands out raw pointers to them by name. One SContextWatch, shared by reference, is
 * raised by EnterContext and lowered by LeaveContext, and the operations that need the context
 * check it. CPlacedActor and CMapScene supply the other input: where actors stand, and the
 * settings and sizes the scene reports.
 */
#ifndef TESTS_GAME_MAPGRAPHICSFAKES_H
#define TESTS_GAME_MAPGRAPHICSFAKES_H

// The graphics the game's maps draw with, kept as plain state a test reads
// back: overlays and panel elements with their place, size, material and
// visibility; materials whose technique 0 pass 0 has texture units and
// fragment program constants; a manual texture that keeps the bytes written
// into it. The graphics interface makes and destroys panel elements by
// name and counts every call made outside its context. Actors stand where
// the test puts them, facing where it turns them; a scene answers what the
// maps ask of it from plain fields.

#include "tests/game/support/GameGraphicsFakes.h"
#include "tests/support/LogicFakes.h"
#include "tests/support/StubGraphicsInterface.h"
#include "tests/support/graphics/ResourceStubs.h"

#include "game/world/things/MinimapScene.h"

#include <Core/CoreException.h>
#include <TorvaneMath/Quaternion.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace MapGraphicsFakes
{

using namespace TorvaneApi;

/// Counts the calls made while the caller does not hold the context.
struct SContextWatch
{
    // A depth rather than a flag, so nested entries work: after two entries and one leave it is 1
    // and the context still counts as held.
    int depth = 0;
    int callsOutside = 0;
    void Check()
    {
        // A call outside the context is counted, not refused, so the map code runs on and the test
        // can compare callsOutside with 0 at the end.
        if (depth <= 0)
            ++callsOutside;
    }
};

/// A panel element keeping its state.
class CPanel : public ResourceStubs::CStubOverlayPanelElement
{
public:
    // The watch is kept by reference and must outlive the panel.
    CPanel(SContextWatch& theWatch, const std::string& name) : watch(theWatch) { SetName(name); }

    // Operations that change the panel check the context, apart from SetMetricsMode; the getters
    // do not, so a test can read the state back without adding to the count.
    void Show() override { watch.Check(); shown = true; }
    void Hide() override { watch.Check(); shown = false; }
    bool IsVisible() override { return shown; }
    void SetDimensions(float w, float h) override { watch.Check(); width = w; height = h; }
    void SetPosition(float x, float y) override { watch.Check(); left = x; top = y; }
    void SetLeft(float x) override { watch.Check(); left = x; }
    void SetTop(float y) override { watch.Check(); top = y; }
    float GetWidth() override { return width; }
    float GetHeight() override { return height; }
    float GetLeft() override { return left; }
    float GetTop() override { return top; }
    void SetMaterialName(std::string name) override { watch.Check(); material = name; }
    std::string GetMaterialName() override { return material; }
    void SetMetricsMode(METRICS_MODE mode) override { metrics = mode; }

    SContextWatch& watch;
    // Starts visible, so false here shows that Hide was the last of the two calls made.
    bool shown = true;
    float width = 0.0f;
    float height = 0.0f;
    float left = 0.0f;
    float top = 0.0f;
    std::string material;
    METRICS_MODE metrics = GGMM_RELATIVE;
};

/// An overlay keeping its visibility and its 2-D elements.
class COverlay : public ResourceStubs::CStubOverlay
{
public:
    explicit COverlay(SContextWatch& theWatch) : watch(theWatch) {}
    void Show() override { watch.Check(); shown = true; }
    void Hide() override { watch.Check(); shown = false; }
    bool IsVisible() override { return shown; }
    // Borrowed pointers in the order they were added; the overlay does not delete them.
    void Add2dElement(IOverlayContainer* container) override { watch.Check(); added.push_back(container); }

    SContextWatch& watch;
    bool shown = true;
    std::vector<IOverlayContainer*> added;
};

/// A texture unit keeping its texture and rotation.
class CUnit : public ResourceStubs::CStubTextureUnitState
{
public:
    // The last two arguments are dropped. Texture units hold no watch, so setting a texture or a
    // rotation outside the context is not counted.
    void SetTextureName(const std::string& name, TEXTURE_TYPE type, int, bool) override
    {
        texture = name;
        textureType = type;
    }
    void SetTextureRotate(const TorvaneMath::CRadian& angle) override { rotation = angle.valueRadians(); }

    std::string texture;
    TEXTURE_TYPE textureType = GTT_1D;
    // In radians. The negative start lets a test tell a rotation set to 0 from one that was not
    // set at all.
    float rotation = -1.0f;
};

/// Fragment program parameters keeping the float constants by name.
class CConstants : public GameGraphicsFakes::CStubGpuParameters
{
public:
    using CStubGpuParameters::SetNamedConstant;
    // Only this overload stores anything; the using line above keeps the base's other overloads
    // visible, which this one would otherwise hide. Setting a name again replaces its value.
    void SetNamedConstant(const std::string& name, float value) override { values[name] = value; }

    std::map<std::string, float> values;
};

// A pass with two texture units and one set of fragment constants, all held by value, so the
// pointers it hands out last as long as the material.
class CPass : public ResourceStubs::CStubPass
{
public:
    ITextureUnitState* GetTextureUnitState(unsigned short index) override
    {
        // Indices 0 and 1 are valid; 2 and above give null instead of reading past the array.
        return index < 2 ? &units[index] : nullptr;
    }
    IGPUProgramParameters* GetFragmentProgramParameters() override { return &constants; }

    CUnit units[2];
    CConstants constants;
};

// A technique whose pass 0 is its sole pass; other indices give null.
class CTechnique : public ResourceStubs::CStubTechnique
{
public:
    using CStubTechnique::GetPass;
    IPass* GetPass(unsigned short index) override { return index == 0 ? &pass : nullptr; }
    CPass pass;
};

/// A material of one technique with one pass.
class CMaterial : public ResourceStubs::CStubMaterial
{
public:
    using CStubMaterial::GetTechnique;
    ITechnique* GetTechnique(unsigned short index) override { return index == 0 ? &technique : nullptr; }
    // A shortcut for tests to technique 0, pass 0. Unlike GetTextureUnitState it does not check
    // the index, which must be 0 or 1.
    CUnit& Unit(int index) { return technique.pass.units[index]; }
    CConstants& Constants() { return technique.pass.constants; }
    CTechnique technique;
};

/// A manual texture keeping what was written into it.
class CTexture : public ResourceStubs::CStubTexture
{
public:
    explicit CTexture(SContextWatch& theWatch) : watch(theWatch) {}
    void WritePixelData(const void* source, std::size_t length) override
    {
        watch.Check();
        const auto* bytes = static_cast<const std::uint8_t*>(source);
        // The bytes are copied, so the caller may reuse its buffer at once. Each write replaces
        // the one before: after 64 bytes and then 16, pixels holds 16 and writes is 2.
        pixels.assign(bytes, bytes + length);
        ++writes;
    }

    SContextWatch& watch;
    std::vector<std::uint8_t> pixels;
    int writes = 0;
};

/// The arguments of the one manual texture made.
struct SMadeTexture
{
    // TextureCreateManual fills this struct by position, so the order of the fields has to stay in
    // step with the list there.
    std::string name;
    std::string group;
    unsigned int width = 0;
    unsigned int height = 0;
    int mipmaps = -1;
    PIXEL_FORMAT format = GPF_UNKNOWN;
    int usage = 0;
};

/// The graphics interface of the maps: overlays and panels by name,
/// materials by name (the others missing), one manual texture.
class CMapGraphics : public CStubGraphicsInterface
{
public:
    // Creates the fixed set of names that can be looked up: two overlays, two containers and five
    // materials. Map code that asks for another name gets an exception, so a new name has to be
    // added here first.
    CMapGraphics()
    {
        for (const char* name : {"Dedaro/Minimap", "Dedaro/Map"})
            overlays[name] = std::make_unique<COverlay>(watch);
        for (const char* name : {"Dedaro/MinimapPanel", "Dedaro/MapPanel"})
            containers[name] = std::make_unique<CPanel>(watch, name);
        for (const char* name : {"Dedaro/Minimap", "Dedaro/Map", "Dedaro/QuestArrowDirection",
                                 "Dedaro/MinimapPlayerUnit", "Dedaro/MapPlayerUnit"})
            materials[name] = std::make_unique<CMaterial>();
    }

    void EnterContext() override
    {
        // The depth rises after the base has entered and falls before the base leaves, so it is
        // above zero only while the base's context is held too.
        CStubGraphicsInterface::EnterContext();
        ++watch.depth;
    }
    void LeaveContext() override
    {
        --watch.depth;
        CStubGraphicsInterface::LeaveContext();
    }
    IOverlay* OverlayGet(const std::string& name) override
    {
        watch.Check();
        // Searching with find keeps an unknown name from creating an empty entry, as operator[]
        // would. ThrowMissing has to leave by exception, because the line after it uses the found
        // entry.
        auto found = overlays.find(name);
        if (found == overlays.end())
            GameGraphicsFakes::ThrowMissing("Overlay " + name);
        return found->second.get();
    }
    // Looks among the containers made in the constructor only; panels from
    // CreateOverlayPanelElement are kept in `elements` and are not found here.
    IOverlayContainer* GetOverlayContainer(const std::string& name, bool) override
    {
        watch.Check();
        auto found = containers.find(name);
        if (found == containers.end())
            GameGraphicsFakes::ThrowMissing("Overlay element " + name);
        return found->second.get();
    }
    IOverlayPanelElement* CreateOverlayPanelElement(const std::string& name, bool) override
    {
        watch.Check();
        // Making a name a second time destroys the earlier panel and puts a fresh one in its
        // place, so pointers from the first call must not be used any more.
        auto& element = elements[name];
        element = std::make_unique<CPanel>(watch, name);
        return element.get();
    }
    void DestroyOverlayElement(const std::string& name, bool) override
    {
        watch.Check();
        // The name is noted even when no such panel exists; the erase then does nothing. This lets
        // a test see repeated or needless calls.
        destroyed.push_back(name);
        elements.erase(name);
    }
    IMaterial* MaterialGet(std::string name) override
    {
        watch.Check();
        auto found = materials.find(name);
        if (found == materials.end())
            GameGraphicsFakes::ThrowMissing("Material " + name);
        return found->second.get();
    }
    using CStubGraphicsInterface::TextureCreateManual;
    ITexture* TextureCreateManual(std::string name, std::string group, TEXTURE_TYPE, unsigned int width,
                                  unsigned int height, int mipmaps, PIXEL_FORMAT format, int usage) override
    {
        watch.Check();
        made = {name, group, width, height, mipmaps, format, usage};
        // There is room for one texture: a second call destroys the first and overwrites `made`.
        texture = std::make_unique<CTexture>(watch);
        texture->SetName(name);
        return texture.get();
    }
    void ResourceGroupAdd(std::string group) override
    {
        watch.Check();
        // insert reports false for a name already in the set, so adding the same group twice
        // throws. Nothing here takes a group out again.
        if (!groups.insert(group).second)
            throw Core::CCoreException(Core::E_ALREADY_EXISTS, "Group " + group + " exists", "MapGraphicsFakes",
                                       ".\\MapGraphicsFakes", __LINE__);
    }
    using CStubGraphicsInterface::TextureRemove;
    void TextureRemove(std::string name) override
    {
        watch.Check();
        // Only the name is noted. The texture itself stays alive, so its pixels can still be read
        // after the map has removed it.
        removedTextures.push_back(name);
    }

    /// The panel element of that name (a marker's, the arrow); null when none.
    CPanel* Element(const std::string& name)
    {
        // The test's own lookups go round the watch and do not disturb callsOutside.
        auto found = elements.find(name);
        return found == elements.end() ? nullptr : found->second.get();
    }
    // These three throw std::out_of_range for a name the constructor did not make.
    CPanel& Container(const std::string& name) { return *containers.at(name); }
    COverlay& Overlay(const std::string& name) { return *overlays.at(name); }
    CMaterial& Material(const std::string& name) { return *materials.at(name); }

    // Declared ahead of the maps, so it is built before and destroyed after the panels, overlays
    // and texture that refer to it.
    SContextWatch watch;
    std::map<std::string, std::unique_ptr<COverlay>> overlays;
    std::map<std::string, std::unique_ptr<CPanel>> containers;
    std::map<std::string, std::unique_ptr<CPanel>> elements;
    std::map<std::string, std::unique_ptr<CMaterial>> materials;
    std::unique_ptr<CTexture> texture;
    SMadeTexture made;
    std::vector<std::string> destroyed;
    std::vector<std::string> removedTextures;
    std::set<std::string> groups;
};

/// An actor standing and facing where the test puts it.
class CPlacedActor : public LogicFakes::CStubActor
{
public:
    explicit CPlacedActor(const std::string& name, const std::string& type = "TestActor")
        : CStubActor(name, nullptr, type, nullptr)
    {
    }

    // Hands out the field itself, so code that writes through the reference moves the actor.
    TorvaneMath::CVector3& GetPosition() override { return position; }
    TorvaneMath::CVector3& GetDirection() override { return direction; }
    TorvaneMath::CQuaternion& GetOrientation() override { return orientation; }
    /// Sets a text property the maps read ("Template", "Is_subway_trigger").
    void SetText(const std::string& name, const std::string& value)
    {
        // The property is added on first use only; later calls just change its value.
        if (GetProperty(name) == nullptr)
            AddProperty(name);
        SetPropertyValue(name, value);
    }

    TorvaneMath::CVector3 position{0.0f, 0.0f, 0.0f};
    // Faces along negative z at first. Direction and orientation are separate fields, and setting
    // one does not turn the other, so a test sets whichever the code under test reads.
    TorvaneMath::CVector3 direction{0.0f, 0.0f, -1.0f};
    TorvaneMath::CQuaternion orientation;
};

/// A scene answering from plain fields.
class CMapScene : public Ashgrave::IMinimapScene
{
public:
    TorvaneApi::IActor* GetMapPlayer() override { return player; }
    TorvaneApi::IActor* GetMapPlayerVehicle() override { return vehicle; }
    bool ReadMapSetting(const std::string& key, std::string& value) override
    {
        auto found = settings.find(key);
        // An unknown key returns false and leaves `value` as the caller had it, while a key stored
        // with empty text returns true. ReadSceneProperty does the same over its own map.
        if (found == settings.end())
            return false;
        value = found->second;
        return true;
    }
    bool ReadSceneProperty(const std::string& name, std::string& value) override
    {
        auto found = properties.find(name);
        if (found == properties.end())
            return false;
        value = found->second;
        return true;
    }
    float GetFogAreaSizeX() override { return areaX; }
    float GetFogAreaSizeZ() override { return areaZ; }
    Ashgrave::CLoadSaveManager* GetMapSaves() override { return saves; }
    int GetMapGameMode() override { return mode; }
    bool IsIntroScene() override { return intro; }
    bool GetViewportSize(float& width, float& height) override
    {
        width = viewportWidth;
        height = viewportHeight;
        return true;
    }

    // Actors and saves are borrowed; the test owns them and keeps them alive while the scene is in
    // use.
    TorvaneApi::IActor* player = nullptr;
    TorvaneApi::IActor* vehicle = nullptr;
    std::map<std::string, std::string> settings;
    std::map<std::string, std::string> properties;
    float areaX = 256.0f;
    float areaZ = 256.0f;
    Ashgrave::CLoadSaveManager* saves = nullptr;
    int mode = -1;
    bool intro = false;
    float viewportWidth = 791.0f;
    float viewportHeight = 550.0f;
};

}

#endif
