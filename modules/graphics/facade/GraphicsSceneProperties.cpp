/*
 * Publishes the facade's scene settings (ambient light, fog, octree and portal options, skies,
 * shadows) as one static table of named text properties. A row can pair a reader that asks the
 * renderer with a writer that checks its text and applies it. ClassProperties builds the table
 * from small adapters that hold the graphics context and look up the scene manager, while the
 * helpers before it parse texts and name the row in a refusal. Some rows act together: a fog write
 * reapplies the whole collection, and the shadow texture count takes up the size, format and clear
 * colour kept beside it. GetPropertyValue then adds the renderer's answer for sky properties that
 * lie outside the table.
 */
#include "graphics/bridge/OgreValues.h"
#include "graphics/facade/GraphicsAPIInterface.h"

#include "graphics/bridge/Converters.h"
#include "graphics/bridge/ValueLimits.h"
#include "graphics/objects/Plane.h"

#include "graphics/application/GraphicApplicationManager.h"

#include <Core/PropertyTable.h>
#include <Core/PropertyText.h>
#include <Core/ValueGuard.h>

#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreRenderTexture.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreShadowCameraSetupLiSPSM.h>
#include <OGRE/OgreTexture.h>
#include <OGRE/OgreViewport.h>
#include <OGRE/Plugins/PCZSceneManager/OgrePCZSceneManager.h>
#include <OGRE/Plugins/PCZSceneManager/OgrePCZone.h>

#include <cstdint>

// The facade's scene settings as properties, so that scene files save and
// load them and editors show them. Each linked property keeps the text it
// was given (scene files read back what they wrote) and applies it; reading
// asks the renderer where it can answer.

namespace TorvaneApi
{

namespace
{

using Prismane::FromOgre;
using Prismane::ToOgre;
using Prismane::FixedText;

// Shortens the access flags in the rows below, as in T::WRITABLE or T::READ_ONLY.
typedef Core::CPropertyTable T;
namespace Guard = Core::ValueGuard;
using Prismane::Limits::kMaxTextureSize;

// The wide parameter lets one function write the signed packed colours, the octree depth, the
// texture count and the shadow buffer size, which is converted from size_t first.
std::string Integer(long long value) { return Core::PropertyText::FromNumber(value); }

std::string Bool(bool value) { return Core::PropertyText::FromBool(value); }

/// The function a refused row names: the facade, its collection (if any)
/// and the row ("TorvaneApi::CGraphicsAPIInterface::Shadows::Texture_count").
std::string RowFunction(const char* collection, const char* row)
{
    std::string function = "TorvaneApi::CGraphicsAPIInterface::";
    // Without a collection the row follows the facade's name directly. The test has to come first
    // because a std::string must not be built from a null pointer.
    if (collection != nullptr)
        function += std::string(collection) + "::";
    return function + row;
}

/// A float row's number, refused (naming the row) when it is not finite or
/// outside range.
float RowReal(const std::string& text, const char* collection, const char* row,
              const Guard::SRange& range = Guard::AnyFinite())
{
    // The name goes in as a callable, so its strings are not put together here for each number
    // read. The lambda copies the two raw pointers only; the callers pass string literals, which
    // outlive the call. With the default range negative numbers pass, which the fog's start and
    // end rely on.
    return Guard::FiniteText<float>(text, [collection, row] { return RowFunction(collection, row); }, range);
}

/// The shadow rows' proportions of the shadow far distance.
const Guard::SRange kProportion = Guard::Between(0.0, 1.0);

/// Colours travel as the decimal text of their packed form.
CColourValue Colour(const std::string& text)
{
    // This helper serves several rows and is not told which one it works for, so a refusal names
    // SetPropertyValue in place of a row. The shadow clear colour unpacks its text itself to have
    // its own row named.
    return UnpackColourText(text, "TorvaneApi::CGraphicsAPIInterface::SetPropertyValue");
}

// The cast to int gives the packed bits a signed reading: a packed value of 0xFF000000 is written
// as -16777216, not as 4278190080. Colour has to accept such negative texts, since a text read
// here may be written back.
std::string Packed(const CColourValue& colour) { return Integer(static_cast<int>(PackColour(colour))); }

/// The text a property of one of the facade's collections keeps (not what
/// the renderer answers for it).
std::string KeptText(CGraphicsAPIInterface& facade, const char* collection, const char* name)
{
    // Both names must belong to an existing row, because each lookup's result is used at once.
    // Renaming a collection or a row in the table therefore means changing the strings the callers
    // here pass too.
    return facade.GetCollection(collection)->GetProperty(name)->GetValue();
}

/// The scene manager's current shadow camera setup as S, or null.
template <class S>
S* CurrentSetup(Ogre::SceneManager& scene)
{
    // The cast gives null when there is no setup or when it is of another kind. A derived kind
    // matches as well: Ogre's LiSPSM setup is a focused setup, so asking for the focused type
    // finds both. The pointer is borrowed from the scene's shared pointer, so use it only while
    // the context is held and the setup stays in place.
    return dynamic_cast<S*>(scene.getShadowCameraSetup().get());
}

/// Every fog row is applied at once: each number is checked under its own
/// row's name (the row just written is the only one that can be bad).
void ApplyFog(CGraphicsAPIInterface& facade)
{
    // The writers of the fog rows pass no text on. The new value is found through the row itself,
    // so the property must already answer with it while its writer runs; otherwise the previous
    // value would be applied again.
    const auto kept = [&facade](const char* name) { return KeptText(facade, "Fog", name); };
    // The numbers are read into locals ahead of FogSet, so a refused one leaves the fog as it was.
    // Only the density has a lower bound; the start and the end may be any finite number, and each
    // is checked by itself.
    const float density = RowReal(kept("Density"), "Fog", "Density", Guard::NotNegative());
    const float start = RowReal(kept("Linear_start"), "Fog", "Linear_start");
    const float end = RowReal(kept("Linear_end"), "Fog", "Linear_end");
    // Mode and colour are converted as arguments, so a refusal of either also comes before FogSet
    // is entered.
    facade.FogSet(static_cast<FOG_MODE>(GetFogModeFromString(kept("Mode"))), Colour(kept("Colour")), density, start,
                  end);
}

/// The shadow texture size a scene chose; 0 (no number) leaves the
/// renderer's own. Read wide and refused above the largest texture, so that
/// "65536" cannot wrap to 0 or "70000" to another size.
Ogre::uint16 ShadowTextureSizeText(const std::string& text)
{
    // A scene saved before any size was chosen holds none: 0, the renderer's own.
    if (text.empty())
        return 0;
    // There are two users of this result. The writer of "Texture_size" drops the number and wants
    // only the refusal; SetUpShadowTextures needs the number, with 0 as its mark for "leave the
    // size alone". The text "1024" gives 1024.
    return Guard::CountText<Ogre::uint16>(text, kMaxTextureSize, RowFunction("Shadows", "Texture_size"));
}

/// Shadow textures take their size, format and clear colour from the
/// unlinked rows beside the count; they are cleared every frame whatever
/// "Texture_clear_every_frame" says, so that no texture shows a stale frame.
void SetUpShadowTextures(CGraphicsAPIInterface& facade, Ogre::SceneManager& scene, const std::string& text)
{
    // Every text is checked before anything changes.
    const auto count = Guard::CountText<unsigned short>(text, Prismane::Limits::kMaxShadowTextureCount,
                                                        RowFunction("Shadows", "Texture_count"));
    // Size, format and colour come from the texts kept by their rows, not from the renderer.
    // Changing one of those rows therefore shows in the shadow textures only when "Texture_count"
    // is written afterwards, even if the count stays the same.
    const Ogre::uint16 size = ShadowTextureSizeText(KeptText(facade, "Shadows", "Texture_size"));
    // The kept name is turned into the facade's own format first and into Ogre's second. If
    // PF_UNKNOWN comes out, the loop below takes it to mean that no format was chosen.
    const auto format = static_cast<Ogre::PixelFormat>(
        OgrePixelFormatOf(GetPixelFormatFromString(KeptText(facade, "Shadows", "Texture_pixel_format"))));
    // The clear colour's own row refused any text that is no colour.
    const CColourValue clear =
        UnpackColourText(KeptText(facade, "Shadows", "Texture_clear_colour"), RowFunction("Shadows", "Texture_clear_colour"));
    // The count must be set before the configurations are fetched: the loop below reads one entry
    // for each texture up to the count, and the scene has that many only after this call. With a
    // count of 0 both loops are skipped and nothing more happens.
    facade.ShadowsSetTextureCount(count);
    // A changed configuration makes the renderer build every shadow texture
    // again: configure them all before touching their viewports. An unset
    // size or format (a scene that never chose one) keeps the renderer's
    // own: no render target can be made with either unknown.
    const Ogre::ShadowTextureConfigList configs = scene.getShadowTextureConfigList();
    for (unsigned short i = 0; i < count; ++i)
    {
        // The entry comes from a copy of the scene's list, so it still holds the values from
        // before this loop while setShadowTextureConfig changes the scene's own entries.
        const Ogre::ShadowTextureConfig& current = configs[i];
        // A chosen size is used for both sides, so 512 makes a texture of 512 by 512. With 0, a
        // texture now 1024 wide and 512 high keeps those two different sides.
        const Ogre::uint16 width = size != 0 ? size : static_cast<Ogre::uint16>(current.width);
        const Ogre::uint16 height = size != 0 ? size : static_cast<Ogre::uint16>(current.height);
        scene.setShadowTextureConfig(i, width, height, format != Ogre::PF_UNKNOWN ? format : current.format);
    }
    // This has to be a pass of its own. Asking the scene for a shadow texture makes Ogre create
    // those still pending, and a configuration changed after that would throw away the viewport
    // settings made here.
    for (unsigned short i = 0; i < count; ++i)
    {
        // Ogre gives each shadow texture it creates one viewport of its own, which is number 0 on
        // the render target behind the texture's pixel buffer. The background colour and the
        // clearing belong to that viewport, not to the texture.
        Ogre::Viewport* viewport = scene.getShadowTexture(i)->getBuffer()->getRenderTarget()->getViewport(0);
        viewport->setBackgroundColour(Ogre::ColourValue(clear.r, clear.g, clear.b, clear.a));
        // Depth is cleared together with colour. Depth values left from the last frame would hide
        // casters drawn in the next one, even over a fresh background.
        viewport->setClearEveryFrame(true, Ogre::FBT_COLOUR | Ogre::FBT_DEPTH);
    }
}

// An empty material switches the sky box off. Any other material puts the box at 1000 units, the
// same as the initial value of the "Distance" row, whatever that row keeps at the moment. To have
// another distance, write "Distance" after the material.
void SetSkyBoxMaterial(CGraphicsAPIInterface& facade, const std::string& material)
{
    facade.SkyBoxSet(!material.empty(), material, 1000.0f, true, TorvaneMath::CQuaternion());
}

// Moving the box means setting it again with the material it already has. With a material kept,
// "250" rebuilds the box at 250 units, while "-5" is refused before the box is touched.
void SetSkyBoxDistance(CGraphicsAPIInterface& facade, const std::string& text)
{
    // Refused even while there is no sky box, so that none is made with it later.
    const float distance = RowReal(text, "Sky_box", "Distance", Guard::Positive());
    // The kept material tells whether there is a box to move. When it is empty the number has only
    // been checked, and the renderer is left alone.
    const std::string material = KeptText(facade, "Sky_box", "Material");
    if (!material.empty())
        facade.SkyBoxSet(true, material, distance, true, TorvaneMath::CQuaternion());
}

// An empty material switches the sky plane off; the plane is still described and passed along in
// that case.
void SetSkyPlaneMaterial(CGraphicsAPIInterface& facade, const std::string& material)
{
    Ogre::Plane sky;
    // Ogre's plane holds the points where normal · p + d is 0. With the normal (0, -1, 0) and d =
    // 1000 that is -y + 1000 = 0, so the sky lies at y = 1000 and faces down to the scene. Turning
    // the normal without changing the sign of d would put it at y = -1000.
    sky.normal = Ogre::Vector3::NEGATIVE_UNIT_Y;
    sky.d = 1000.0f;
    // The wrapper lives on the stack and ends with this function, so SkyPlaneSet must be finished
    // with the pointer when it returns. This differs from the plane-optimal shadow setup, which
    // gets a plane made through PlaneAdd.
    CPlane plane(sky);
    // The bow of 0 keeps the plane flat, and a flat plane needs no more than one segment each way.
    // A curved sky would need more segments for its bend to show.
    facade.SkyPlaneSet(!material.empty(), &plane, material, 1000.0f, 10.0f, true, 0.0f, 1, 1);
}

/// Installs the scene-wide shadow camera setup an option names; any other
/// text changes nothing. The plane-optimal setup gets a new ground plane
/// (y = 0) of the facade's own each time.
void SetShadowCameraSetup(CGraphicsAPIInterface& facade, const std::string& option)
{
    // The comparisons are exact, including case and spaces, and the names repeat the options of
    // the "Shadow_camera_setup" row. A name changed in one place only would be offered to the user
    // and then do nothing here.
    if (option == "Uniform")
        facade.ShadowCameraSetupSetUniform();
    else if (option == "Uniform focused")
        facade.ShadowCameraSetupSetUniformFocused();
    else if (option == "Plane optimal")
        facade.ShadowCameraSetupSetPlaneOptimal(facade.PlaneAdd(TorvaneMath::CVector3(0.0f, 1.0f, 0.0f), 0.0f));
    else if (option == "LISPSM")
        facade.ShadowCameraSetupSetLISPSM();
}

}

// The table is built on the first call and shared by all facades, which is why each reader and
// writer gets the facade as an argument instead of capturing one. The adapters below capture by
// value for the same reason: the functions in the table outlive the locals of this call.
const Core::CPropertyTable& CGraphicsAPIInterface::ClassProperties()
{
    typedef CGraphicsAPIInterface F;
    // Writers and readers that work on the scene manager hold the context
    // for the whole step.
    const auto onScene = [](auto apply) {
        return [apply](F& facade, const std::string& text) {
            // The context is taken before the scene manager is looked up and held until the step
            // is done, so the reference passed to the writer is used under the same hold that
            // found it. Exceptions from a refused text release it on the way out.
            CHeldGraphicsContext held(&facade);
            apply(facade, facade.Scene("SetPropertyValue"), text);
        };
    };
    const auto fromScene = [](auto read) {
        // The reader also receives the kept text, so that it can fall back on it when the scene
        // has no answer, as the shadow camera rows do when another setup is installed.
        return [read](F& facade, const std::string& kept) -> std::string {
            CHeldGraphicsContext held(&facade);
            return read(facade.Scene("GetPropertyValue"), kept);
        };
    };
    // Ogre leaves a sky's generation values unset until that sky is made:
    // until then a sky row answers the text it keeps.
    const auto fromSky = [fromScene](bool (Ogre::SceneManager::*enabled)() const, auto read) {
        // The member pointer chooses the sky to ask, so one adapter serves box, plane and dome.
        // For example, the dome's "Tiling" answers its kept text while isSkyDomeEnabled is false
        // and the generation value once it is true.
        return fromScene([enabled, read](Ogre::SceneManager& scene, const std::string& kept) {
            return (scene.*enabled)() ? read(scene) : kept;
        });
    };
    // The octree and zone options exist only on their own scene managers.
    const auto ofType = [](int type, F& facade) {
        // The type is asked at every read and write, not when the table is built, because the
        // table is shared and made once. The casts to PCZSceneManager further down depend on this
        // test having passed.
        return facade.Manager("SetPropertyValue").GetSceneManagerType() == type;
    };
    const auto sceneOption = [onScene, ofType](int type, const char* option) {
        return onScene([type, option, ofType](F& facade, Ogre::SceneManager& scene, const std::string& text) {
            // A write meant for another kind of scene manager is passed over without an error, so
            // a scene file that carries octree and portal rows can be loaded under either.
            if (!ofType(type, facade))
                return;
            // setOption takes an untyped pointer, so nothing checks the type behind it. The
            // variable must be exactly what the option expects: a bool here, an AxisAlignedBox for
            // "Size" and an int for "Depth".
            const bool on = Core::PropertyText::ToBool(text);
            scene.setOption(option, &on);
        });
    };
    const auto octreeRead = [fromScene](auto read) {
        return [fromScene, read](F& facade, const std::string& kept) -> std::string {
            // The context is taken here and again inside fromScene, so holds must be able to nest.
            // The outer one covers both the type test and the read; without it the scene manager
            // could change between the two.
            CHeldGraphicsContext held(&facade);
            // On any other scene manager the octree rows answer an empty text, not the kept one.
            // That is where the empty text accepted by the writer of "Depth" comes from.
            if (facade.Manager("GetPropertyValue").GetSceneManagerType() != Prismane::SMT_OCTREE)
                return std::string();
            return fromScene(read)(facade, kept);
        };
    };
    const auto boolOption = [](const char* option) {
        return [option](Ogre::SceneManager& scene, const std::string&) {
            // The start value counts: getOption leaves the variable untouched for an option the
            // scene manager does not know, and its result is not looked at, so such an option
            // reads as off.
            bool on = false;
            scene.getOption(option, &on);
            return Bool(on);
        };
    };
    const auto portalRead = [fromScene](auto read) {
        return [fromScene, read](F& facade, const std::string& kept) -> std::string {
            CHeldGraphicsContext held(&facade);
            // Unlike the octree rows, the portal rows answer with their kept text on another scene
            // manager, so a scene saved there keeps its portal settings.
            if (facade.Manager("GetPropertyValue").GetSceneManagerType() != Prismane::SMT_PCZ)
                return kept;
            return fromScene(read)(facade, kept);
        };
    };

    // Options, DefaultOption and Initial belong to the row just before them, so a new row must not
    // be put between a row and its options. DefaultOption counts from 0: in "Texture_size" the 3
    // picks "1024", which agrees with the initial value. A row with nullptr as its reader has no
    // question for the renderer and answers with its kept text.
    static const Core::CPropertyTable table =
        Core::CPropertyTableBuilder<F>("TorvaneApi::CGraphicsAPIInterface", "APIGraphicsInterface")
            .Kept("Ambient_light_colour", Core::CPT_COLOUR, T::WRITABLE, "The ambient colour of the scene",
                  [](F& f, const std::string&) { return Packed(f.AmbientLightGet()); },
                  [](F& f, const std::string& text) {
                      // The text is unpacked before the setter is called, so a text that is no
                      // colour leaves the ambient light as it was.
                      CColourValue colour = Colour(text);
                      f.AmbientLightSet(colour);
                  })
            .Collection("Fog")
            .Kept("Mode", Core::CPT_STRING, T::WRITABLE,
                  "The fog mode for the current scene. Each material can override the fog mode to customize its "
                  "fog appearance",
                  [](F& f, const std::string&) { return GetStringFromFogMode(f.FogGetMode()); },
                  [](F& f, const std::string&) { ApplyFog(f); })
            .Options({"None", "Exponential", "Exponential 2", "Linear"})
            .DefaultOption(1)
            .Kept("Colour", Core::CPT_COLOUR, T::WRITABLE, "The colour of the fog",
                  [](F& f, const std::string&) { return Packed(f.FogGetColour()); },
                  [](F& f, const std::string&) { ApplyFog(f); })
            .Kept("Density", Core::CPT_FLOAT, T::WRITABLE,
                  "The density of the fog. Each specific fog type will reflect differently the amount of fog even "
                  "if the density is the same",
                  [](F& f, const std::string&) { return FixedText(f.FogGetDensity()); },
                  [](F& f, const std::string&) { ApplyFog(f); })
            .Kept("Linear_start", Core::CPT_FLOAT, T::WRITABLE,
                  "The linear start parameter for the linear fog type. For other fog types this parameter is not "
                  "used",
                  [](F& f, const std::string&) { return FixedText(f.FogGetStart()); },
                  [](F& f, const std::string&) { ApplyFog(f); })
            .Kept("Linear_end", Core::CPT_FLOAT, T::WRITABLE,
                  "The linear fog parameter for the linear fog type. Fog other fog types this parameter is not used",
                  [](F& f, const std::string&) { return FixedText(f.FogGetEnd()); },
                  [](F& f, const std::string&) { ApplyFog(f); })
            .EndCollection()
            .Kept("Bounding_boxes", Core::CPT_BOOL, T::WRITABLE,
                  "Tells if the renderer will show bounding boxes for all visible objects in the scene",
                  [](F& f, const std::string&) { return Bool(f.BoundingBoxesGet()); },
                  [](F& f, const std::string& text) { f.BoundingBoxesShow(Core::PropertyText::ToBool(text)); })
            .DefaultOption(0)
            .Collection("Octree")
            .Kept("Debug", Core::CPT_BOOL, T::WRITABLE,
                  "Tells whether or not we should show the octree debug internal structure or not",
                  octreeRead(boolOption("ShowOctree")), sceneOption(Prismane::SMT_OCTREE, "ShowOctree"))
            .DefaultOption(0)
            .Kept("Cell_size", Core::CPT_FLOAT, T::WRITABLE,
                  "The size of the octree cell. Make sure you define the size of the cell big enough to encompass "
                  "all the visual data in your scene, any object outside an octree cell will make the visibility "
                  "computing take longer",
                  octreeRead([](Ogre::SceneManager& scene, const std::string&) {
                      Ogre::AxisAlignedBox box;
                      scene.getOption("Size", &box);
                      // One coordinate is enough, because the writer makes a cube centred on the
                      // origin, whose maximum is the same on each axis.
                      return FixedText(box.getMaximum().x);
                  }),
                  onScene([ofType](F& f, Ogre::SceneManager& scene, const std::string& text) {
                      // The number is checked before the scene manager's type, so a bad size is
                      // refused even where there is no octree to give it to.
                      const float s = RowReal(text, "Octree", "Cell_size", Guard::NotNegative());
                      if (!ofType(Prismane::SMT_OCTREE, f))
                          return;
                      // The number is half the edge of the cube: "500" spans -500 to 500 on each
                      // axis, 1000 units across, and reads back as 500.
                      const Ogre::AxisAlignedBox box(-s, -s, -s, s, s, s);
                      scene.setOption("Size", &box);
                  }))
            .Kept("Depth", Core::CPT_INT, T::WRITABLE,
                  "This is the depth of the octree internal structure. Defines the maximum number of child cells "
                  "created for the octree",
                  octreeRead([](Ogre::SceneManager& scene, const std::string&) {
                      // Starts at 0 so that there is a defined number to report if the option
                      // gives no answer.
                      int depth = 0;
                      scene.getOption("Depth", &depth);
                      return Integer(depth);
                  }),
                  onScene([ofType](F& f, Ogre::SceneManager& scene, const std::string& text) {
                      // A scene without an octree saves no depth.
                      if (text.empty())
                          return;
                      // As with the cell size, a depth that is no number or is above the limit is
                      // refused under any scene manager; the type only decides whether it is
                      // applied.
                      const int depth = Guard::CountText<int>(text, Prismane::Limits::kMaxOctreeDepth,
                                                              RowFunction("Octree", "Depth"));
                      if (!ofType(Prismane::SMT_OCTREE, f))
                          return;
                      scene.setOption("Depth", &depth);
                  }))
            .EndCollection()
            .Collection("Portals")
            .Kept("Debug", Core::CPT_BOOL, T::WRITABLE,
                  "Tells whether or not we should show the portal debug internal structure or not",
                  portalRead(boolOption("ShowPortals")), sceneOption(Prismane::SMT_PCZ, "ShowPortals"))
            .DefaultOption(0)
            .Kept("HasSky", Core::CPT_BOOL, T::WRITABLE,
                  "Tells whether or not we should show the sky out of any zone for this scene",
                  portalRead([](Ogre::SceneManager& scene, const std::string&) {
                      // The static_cast is valid only because portalRead has already found a PCZ
                      // scene manager under the same hold. Do not use this reader with plain
                      // fromScene.
                      return Bool(static_cast<Ogre::PCZSceneManager&>(scene).getDefaultZone()->hasSky());
                  }),
                  onScene([ofType](F& f, Ogre::SceneManager& scene, const std::string& text) {
                      // This test guards the cast below it. On another scene manager the text is
                      // not even converted, and the scene stays unchanged.
                      if (ofType(Prismane::SMT_PCZ, f))
                          static_cast<Ogre::PCZSceneManager&>(scene).getDefaultZone()->setHasSky(
                              Core::PropertyText::ToBool(text));
                  }))
            .DefaultOption(0)
            .Stored("DefaultZoneSize", Core::CPT_FLOAT, T::WRITABLE,
                    "The size of the portal default zone. Make sure you define the size of the size big enough to "
                    "encompass all the visual data in your scene, any object outside the zone will make not be "
                    "shown. The AABB will have the following form (-size, -size, -size, size, size, size)")
            .EndCollection()
            .Collection("Sky_box")
            .Kept("Material", Core::CPT_MATERIAL, T::WRITABLE,
                  "The sky box material of the current scene. The sky box material is a special material which is "
                  "constructed from 6 images. Either stored as 6 separate files or into a single dds cubemap "
                  "texture.",
                  nullptr, SetSkyBoxMaterial)
            .Kept("Distance", Core::CPT_FLOAT, T::WRITABLE,
                  "The distance of the sky box. Objects at distances greater than this will intersect the sky box. "
                  "Make sure you use greater enough distance to encompass all objects in the scene",
                  fromSky(&Ogre::SceneManager::isSkyBoxEnabled, [](Ogre::SceneManager& scene) {
                      return FixedText(scene.getSkyBoxGenParameters().skyBoxDistance);
                  }),
                  SetSkyBoxDistance)
            .Initial(Core::PropertyText::FromNumber(1000.0f))
            .EndCollection()
            .Collection("Sky_plane")
            .Kept("Material", Core::CPT_MATERIAL, T::READ_ONLY,
                  "The sky plane material. This is a normal material which accepts one image textures. The "
                  "material can be composed using many passes or single pass with multiple texture units to get "
                  "special sky combinations",
                  nullptr, SetSkyPlaneMaterial)
            .Kept("Scale", Core::CPT_FLOAT, T::READ_ONLY,
                  "The scale parameter of the sky plane. This will scale the sky plane so it covers more of the "
                  "scene area",
                  fromSky(&Ogre::SceneManager::isSkyPlaneEnabled, [](Ogre::SceneManager& scene) {
                      return FixedText(scene.getSkyPlaneGenParameters().skyPlaneScale);
                  }),
                  nullptr)
            .Kept("Tiling", Core::CPT_FLOAT, T::READ_ONLY,
                  "The tilling parameter which is used to render the sky. Make sure you use it correctly to get not "
                  "so repetitive texturing",
                  fromSky(&Ogre::SceneManager::isSkyPlaneEnabled, [](Ogre::SceneManager& scene) {
                      return FixedText(scene.getSkyPlaneGenParameters().skyPlaneTiling);
                  }),
                  nullptr)
            .Kept("Bow", Core::CPT_FLOAT, T::READ_ONLY,
                  "If this is 0 the sky will be flat. Otherwise the sky is curved and it seems like is below the "
                  "camera level",
                  fromSky(&Ogre::SceneManager::isSkyPlaneEnabled, [](Ogre::SceneManager& scene) {
                      return FixedText(scene.getSkyPlaneGenParameters().skyPlaneBow);
                  }),
                  nullptr)
            .Kept("Distance", Core::CPT_INT, T::READ_ONLY,
                  "The distance of the sky plane. Make sure you set it high enough so objects in the scene are not "
                  "intersecting it",
                  nullptr, nullptr)
            .Initial(Core::PropertyText::FromNumber(1000.0f))
            .EndCollection()
            .Collection("Sky_dome")
            .Kept("Material", Core::CPT_MATERIAL, T::READ_ONLY, "The sky dome material. Normal material is used",
                  nullptr, nullptr)
            .Kept("Curvature", Core::CPT_FLOAT, T::READ_ONLY,
                  "The curvature of the dome. Good values between 2 and 65. Higher values more curved sky dome",
                  fromSky(&Ogre::SceneManager::isSkyDomeEnabled, [](Ogre::SceneManager& scene) {
                      return FixedText(scene.getSkyDomeGenParameters().skyDomeCurvature);
                  }),
                  nullptr)
            .Kept("Tiling", Core::CPT_FLOAT, T::READ_ONLY, "How many times the texture is tiled across the dome",
                  fromSky(&Ogre::SceneManager::isSkyDomeEnabled, [](Ogre::SceneManager& scene) {
                      return FixedText(scene.getSkyDomeGenParameters().skyDomeTiling);
                  }),
                  nullptr)
            .Kept("Distance", Core::CPT_FLOAT, T::READ_ONLY,
                  "The distance to the sky dome. Make sure you set it high enough so objects in the scene dont "
                  "intersect it",
                  fromSky(&Ogre::SceneManager::isSkyDomeEnabled, [](Ogre::SceneManager& scene) {
                      return FixedText(scene.getSkyDomeGenParameters().skyDomeDistance);
                  }),
                  nullptr)
            .Initial(Core::PropertyText::FromNumber(1000.0f))
            .EndCollection()
            .Collection("Shadows")
            .Kept("Technique", Core::CPT_STRING, T::WRITABLE,
                  "The shadow technique set for the current scene. Each technique uses part of the rest of the "
                  "paramters",
                  [](F& f, const std::string&) { return GetStringFromShadowTechnique(f.ShadowsGetTechnique()); },
                  [](F& f, const std::string& text) {
                      // The text is matched by name, so each entry in the options below has to be
                      // one that GetShadowTechniqueFromString knows.
                      f.ShadowsSetTechnique(static_cast<SHADOW_TECHNIQUE>(GetShadowTechniqueFromString(text)));
                  })
            .Options({"None", "Stencil modulative", "Stencil additive", "Texture modulative", "Texture additive",
                      "Texture additive integrated", "Texture modulative integrated"})
            .DefaultOption(0)
            .Kept("Shadow_camera_setup", Core::CPT_STRING, T::WRITABLE,
                  "The camera setup configuration used with the current shadow setup. It is not used with stencil "
                  "based shadow techniques. It can be overriden for each light",
                  nullptr, SetShadowCameraSetup)
            .Options({"Uniform", "Uniform focused", "Plane optimal", "LISPSM"})
            .Kept("Agressive_focus_region", Core::CPT_BOOL, T::WRITABLE,
                  "Whether or not the current shadow camera setup uses an agressive method to calculate the focus "
                  "region. Only available for Uniform focus and LiSPSM shadow camera setups",
                  fromScene([](Ogre::SceneManager& scene, const std::string& kept) {
                      // Matches both "Uniform focused" and "LISPSM", as the LiSPSM setup derives
                      // from the focused one. With "Uniform" or "Plane optimal" there is no such
                      // setting and the kept text is the answer.
                      auto* setup = CurrentSetup<Ogre::FocusedShadowCameraSetup>(scene);
                      return setup ? Bool(setup->getUseAggressiveFocusRegion()) : kept;
                  }),
                  onScene([](F&, Ogre::SceneManager& scene, const std::string& text) {
                      // With a setup of another kind the value is not applied, and installing a
                      // fitting setup later does not apply it either. Write this row after
                      // "Shadow_camera_setup"; the same goes for the two optimal adjust rows.
                      if (auto* setup = CurrentSetup<Ogre::FocusedShadowCameraSetup>(scene))
                          setup->setUseAggressiveFocusRegion(Core::PropertyText::ToBool(text));
                  }))
            .DefaultOption(0)
            .Kept("Simple_optimal_adjust", Core::CPT_BOOL, T::WRITABLE,
                  "Whether or not the shadow camera setup is optimizing the adjustment of the shadow projection",
                  fromScene([](Ogre::SceneManager& scene, const std::string& kept) {
                      // Asks for the narrower type: a plain focused setup has no optimal
                      // adjustment, so under "Uniform focused" the row answers its kept text.
                      auto* setup = CurrentSetup<Ogre::LiSPSMShadowCameraSetup>(scene);
                      return setup ? Bool(setup->getUseSimpleOptimalAdjust()) : kept;
                  }),
                  onScene([](F&, Ogre::SceneManager& scene, const std::string& text) {
                      if (auto* setup = CurrentSetup<Ogre::LiSPSMShadowCameraSetup>(scene))
                          setup->setUseSimpleOptimalAdjust(Core::PropertyText::ToBool(text));
                  }))
            .DefaultOption(0)
            .Kept("Optimal_adjust_factor", Core::CPT_FLOAT, T::WRITABLE,
                  "The optimal adjust factor for the currently selected camera setup. Good values between 0 and 1 "
                  "but higher values work also depending on the scene setup",
                  fromScene([](Ogre::SceneManager& scene, const std::string& kept) {
                      auto* setup = CurrentSetup<Ogre::LiSPSMShadowCameraSetup>(scene);
                      return setup ? FixedText(setup->getOptimalAdjustFactor()) : kept;
                  }),
                  onScene([](F&, Ogre::SceneManager& scene, const std::string& text) {
                      // Checked before the setup is looked up, so a bad factor is refused under
                      // each setup and not only under LiSPSM. There is no upper bound of 1, since
                      // larger factors are allowed.
                      const float factor = RowReal(text, "Shadows", "Optimal_adjust_factor", Guard::NotNegative());
                      if (auto* setup = CurrentSetup<Ogre::LiSPSMShadowCameraSetup>(scene))
                          setup->setOptimalAdjustFactor(factor);
                  }))
            .Kept("Debug", Core::CPT_BOOL, T::WRITABLE,
                  "Whether or not the shadows debug volumes are rendered. Is only applying for stencil volume "
                  "shadow techniques",
                  [](F& f, const std::string&) { return Bool(f.ShadowsGetDebug()); },
                  [](F& f, const std::string& text) { f.ShadowsSetDebug(Core::PropertyText::ToBool(text)); })
            .DefaultOption(0)
            .Kept("Colour", Core::CPT_COLOUR, T::WRITABLE, "The shadow colour for stencil based shadow techniques",
                  [](F& f, const std::string&) { return Packed(f.ShadowsGetColour()); },
                  [](F& f, const std::string& text) {
                      CColourValue colour = Colour(text);
                      f.ShadowsSetColour(colour);
                  })
            .Kept("Extrusion_distance", Core::CPT_FLOAT, T::WRITABLE, "",
                  [](F& f, const std::string&) { return FixedText(f.ShadowsGetDirectionalLightExtrusionDistance()); },
                  [](F& f, const std::string& text) {
                      // A negative or non-finite distance is refused by RowReal while the argument
                      // is worked out, so the setter is not reached.
                      f.ShadowsSetDirectionalLightExtrusionDistance(
                          RowReal(text, "Shadows", "Extrusion_distance", Guard::NotNegative()));
                  })
            .Kept("Far_distance", Core::CPT_FLOAT, T::WRITABLE, "The distance from which the shadow is starting to fade",
                  [](F& f, const std::string&) { return FixedText(f.ShadowsGetFarDistance()); },
                  [](F& f, const std::string& text) {
                      f.ShadowsSetFarDistance(RowReal(text, "Shadows", "Far_distance", Guard::NotNegative()));
                  })
            // Kept only to refuse a size before it is stored; "Texture_count"
            // applies it.
            .Kept("Texture_size", Core::CPT_STRING, T::WRITABLE,
                  "The size of the shadow texture. Each shadow texture will be created with this width and height. "
                  "Only power of two values available",
                  nullptr, [](F&, const std::string& text) { ShadowTextureSizeText(text); })
            .Initial("1024")
            .Options({"128", "256", "512", "1024", "2048"})
            .DefaultOption(3)
            .Stored("Texture_pixel_format", Core::CPT_STRING, T::WRITABLE,
                    "The shadow texture pixel format. Each shadow implementation requires specific shadow texture "
                    "type. Make sure you know what you're doing")
            .Options({"GPF_A1R5G5B5",    "GPF_A2B10G10R10",  "GPF_A2R10G10B10",  "GPF_A4L4",         "GPF_A4R4G4B4",
                      "GPF_A8",          "GPF_A8B8G8R8",     "GPF_A8R8G8B8",     "GPF_B5G6R5",       "GPF_B8G8R8",
                      "GPF_B8G8R8A8",    "GPF_A8",           "GPF_R8G8B8",       "GPF_A8R8G8B8",     "GPF_L8",
                      "GPF_BYTE_LA",     "GPF_B8G8R8",       "GPF_A8B8G8R8",     "GPF_DEPTH",        "GPF_DXT1",
                      "GPF_DXT2",        "GPF_DXT3",         "GPF_DXT4",         "GPF_DXT5",         "GPF_FLOAT16_GR",
                      "GPF_FLOAT16_R",   "GPF_FLOAT16_RGB",  "GPF_FLOAT16_RGBA", "GPF_FLOAT32_GR",   "GPF_FLOAT32_R",
                      "GPF_FLOAT32_RGB", "GPF_FLOAT32_RGBA", "GPF_L16",          "GPF_L8",           "GPF_R3G3B2",
                      "GPF_R5G6B5",      "GPF_R8G8B8",       "GPF_R8G8B8A8",     "GPF_SHORT_GR",     "GPF_L16",
                      "GPF_SHORT_RGB",   "GPF_SHORT_RGBA",   "GPF_SHORT_RGBA",   "GPF_X8B8G8R8",     "GPF_X8R8G8B8"})
            .Stored("Texture_clear_every_frame", Core::CPT_BOOL, T::WRITABLE,
                    "Tells if the shadow textures will be cleared every frame or not")
            .Kept("Texture_clear_colour", Core::CPT_COLOUR, T::WRITABLE,
                  "The colour used to initialize the shadow texture content", nullptr,
                  // Only checked here: the shadow textures take it when they are set up.
                  [](F&, const std::string& text) {
                      // The unpacked colour is dropped; the call is made for its refusal.
                      // SetUpShadowTextures can then count on finding a readable colour in this
                      // row when the count is written.
                      UnpackColourText(text, RowFunction("Shadows", "Texture_clear_colour"));
                  })
            .Kept("Texture_count", Core::CPT_INT, T::WRITABLE,
                  "The number of shadow textures used in the current scene. The shadow textures will be mapped on "
                  "the first n close to camera lights casting shadows where n is this number",
                  [](F& f, const std::string&) { return Integer(f.ShadowsGetTextureCount()); },
                  onScene(SetUpShadowTextures))
            .Kept("Texture_fade_start", Core::CPT_FLOAT, T::WRITABLE,
                  "The percent from the total shadow visibility distance at which the engine starts to fade the "
                  "shadow texture",
                  nullptr,
                  [](F& f, const std::string& text) {
                      // The fade is a share of the shadow far distance, not a number out of a
                      // hundred: "0.7" is accepted and "70" is refused. With a far distance of
                      // 200, 0.7 starts the fade at 140.
                      f.ShadowsSetTextureFadeStart(RowReal(text, "Shadows", "Texture_fade_start", kProportion));
                  })
            .Kept("Texture_fade_end", Core::CPT_FLOAT, T::WRITABLE,
                  "The percent from the total shadow visibility distance at which the engine ends fading the shadow "
                  "texture",
                  nullptr,
                  [](F& f, const std::string& text) {
                      // Checked against the same 0 to 1 range, independently of the fade start, so
                      // the two rows can be written in either order.
                      f.ShadowsSetTextureFadeEnd(RowReal(text, "Shadows", "Texture_fade_end", kProportion));
                  })
            .Kept("Buffer_size", Core::CPT_FLOAT, T::WRITABLE,
                  "The buffer size of the stencil based techniques. Used to construct the volumes for each mesh. "
                  "Use higher values if you have high tessellated meshes",
                  fromScene([](Ogre::SceneManager& scene, const std::string&) {
                      return Integer(static_cast<long long>(scene.getShadowIndexBufferSize()));
                  }),
                  onScene([](F&, Ogre::SceneManager& scene, const std::string& text) {
                      // The range also protects the conversion below: turning a negative or too
                      // large float into a size_t has no defined result in C++.
                      const float size = RowReal(
                          text, "Shadows", "Buffer_size",
                          Guard::Between(0.0, static_cast<double>(Prismane::Limits::kMaxShadowIndexBufferSize)));
                      // The cast cuts off any fraction, so "1000.5" sets a size of 1000, and the
                      // reader then reports 1000 as a whole number.
                      scene.setShadowIndexBufferSize(static_cast<size_t>(size));
                  }))
            .Kept("Self_shadow", Core::CPT_BOOL, T::WRITABLE,
                  "Tells whether or not the engine will automatically take self shadowing into consideration. "
                  "Apply only to texture based shadow techniques",
                  [](F& f, const std::string&) { return Bool(f.ShadowsGetTextureSelfShadow() != 0.0f); },
                  [](F& f, const std::string& text) {
                      // The setter is given a bool while the getter answers a float, so the reader
                      // above counts anything other than 0 as on.
                      f.ShadowsSetTextureSelfShadow(Core::PropertyText::ToBool(text));
                  })
            .DefaultOption(0)
            .Kept("Infinite_far_plane", Core::CPT_BOOL, T::WRITABLE,
                  "Whether or not the engine uses an infinit far plane. Some older cards dont support it", nullptr,
                  [](F& f, const std::string& text) {
                      f.ShadowsSetUseInfiniteFarPlane(Core::PropertyText::ToBool(text));
                  })
            .DefaultOption(0)
            .Kept("Shadow_caster_render_back_faces", Core::CPT_BOOL, T::WRITABLE,
                  "Tells if the render will take into consideration backfaces of each mesh for some texture based "
                  "techniques",
                  [](F& f, const std::string&) { return Bool(f.ShadowGetCasterRenderBackFaces()); },
                  [](F& f, const std::string& text) {
                      f.ShadowSetCasterRenderBackFaces(Core::PropertyText::ToBool(text));
                  })
            .DefaultOption(0)
            // An empty caster keeps the one in use; an empty receiver clears it.
            .Kept("Caster_material", Core::CPT_MATERIAL, T::WRITABLE,
                  "The default shadow caster material. Used for texture or integrated shadow techniques", nullptr,
                  [](F& f, const std::string& text) {
                      if (!text.empty())
                          f.ShadowsSetTextureCasterMaterial(text);
                  })
            .Kept("Receiver_material", Core::CPT_MATERIAL, T::WRITABLE,
                  "The default shadow receiver material. Used for texture or integrated shadow techniques", nullptr,
                  onScene([](F&, Ogre::SceneManager& scene, const std::string& text) {
                      // An empty text finds no material, and the null pointer that getByName
                      // returns for it is what clears the receiver. A name that no material has
                      // gives null too and so has the same effect.
                      scene.setShadowTextureReceiverMaterial(Ogre::MaterialManager::getSingleton().getByName(text));
                  }))
            .Kept("Light_offset", Core::CPT_FLOAT, T::WRITABLE,
                  "Sets the proportional distance at which the texture shadow generated form a directional light "
                  "will be offset into the camera view to better use the shadow texture space",
                  nullptr,
                  [](F& f, const std::string& text) {
                      // A proportion like the fade rows: "0.6" is accepted, while "60" is refused
                      // before the renderer sees it.
                      f.ShadowsSetDirLightTextureOffset(RowReal(text, "Shadows", "Light_offset", kProportion));
                  })
            .Kept("Prepare_for_shadow_volumes", Core::CPT_BOOL, T::WRITABLE,
                  "Tells whether the engine is preparing the meshes for shadow volumes", nullptr,
                  [](F& f, const std::string& text) {
                      // The context is held by hand here because the setting belongs to the mesh
                      // manager, not to a scene, so onScene would ask for a scene manager that is
                      // not needed. It is one flag for all scenes, and Ogre reads it as meshes are
                      // loaded, so meshes already loaded are not prepared by it.
                      CHeldGraphicsContext held(&f);
                      Ogre::MeshManager::getSingleton().setPrepareAllMeshesForShadowVolumes(
                          Core::PropertyText::ToBool(text));
                  })
            .DefaultOption(1)
            .EndCollection()
            .Kept("Shading_type", Core::CPT_STRING, T::HIDDEN, "The shading type set generaly by the renderer",
                  nullptr,
                  [](F& f, const std::string& text) {
                      f.ShadingSetType(static_cast<SHADING_TYPE>(GetShadeOptionsFromString(text)));
                  })
            .Options({"Flat", "Gouraud", "Phong"})
            .DefaultOption(1)
            .Kept("Lighting", Core::CPT_BOOL, T::HIDDEN,
                  "Sets whether or not we use lighting. Is controlled by the renderer", nullptr,
                  [](F& f, const std::string& text) { f.LightsSetEnabled(Core::PropertyText::ToBool(text)); })
            .DefaultOption(1)
            .Build();
    return table;
}

// Handing out the address is sound because the table is a function static, which stays in place
// until the program ends.
const Core::CPropertyTable* CGraphicsAPIInterface::GetClassPropertyTable() const { return &ClassProperties(); }

namespace
{

/// What the renderer says of a linked sky property a scene file added to a
/// sky collection; false for any other property.
bool ReadAddedSkyValue(Ogre::SceneManager& scene, const std::string& collection, const std::string& name,
                       std::string& text)
{
    // At most one of the three is true. The segment names below differ by collection and must be
    // matched exactly: the plane has "X_segment" and "Y_segment", the dome "X_segments" and
    // "Y_segments".
    const bool box = collection == "Sky_box", plane = collection == "Sky_plane", dome = collection == "Sky_dome";
    // "Enabled" has to be handled before the test for a sky that is off: it is the one value that
    // must be answered then, and would otherwise fall back to the kept text.
    if (name == "Enabled" && (box || plane || dome))
        text = Bool(box ? scene.isSkyBoxEnabled() : plane ? scene.isSkyPlaneEnabled() : scene.isSkyDomeEnabled());
    // Unset until the sky is made: the kept text answers then.
    else if ((plane && !scene.isSkyPlaneEnabled()) || (dome && !scene.isSkyDomeEnabled()))
        return false;
    else if (plane && name == "X_segment")
        text = Integer(scene.getSkyPlaneGenParameters().skyPlaneXSegments);
    else if (plane && name == "Y_segment")
        text = Integer(scene.getSkyPlaneGenParameters().skyPlaneYSegments);
    else if (dome && name == "X_segments")
        text = Integer(scene.getSkyDomeGenParameters().skyDomeXSegments);
    else if (dome && name == "Y_segments")
        text = Integer(scene.getSkyDomeGenParameters().skyDomeYSegments);
    else if (dome && name == "Y_segments_keep")
        text = Integer(scene.getSkyDomeGenParameters().skyDomeYSegments_keep);
    else
        return false;
    // Reached only when one of the branches has set the text; the others return false and leave
    // the caller's text unchanged.
    return true;
}

}

std::string CGraphicsAPIInterface::GetPropertyValue(const std::string& name, Core::CPropertiesCollection* collection)
{
    // The base finds the property (or throws "Property not found").
    std::string text = CBase::GetPropertyValue(name, collection);
    // Without a collection the property is one of the facade's own, and no sky value can be among
    // those.
    if (collection == nullptr)
        return text;
    Core::CCoreProperty* property = collection->GetProperty(name);
    // Only a linked property stands for something in the renderer. One that is not linked answers
    // with its stored text, even if it has the name of a sky value.
    if (property == nullptr || !property->GetLinked())
        return text;
    // Taken only after the base has answered, so reads that end above do not hold the context
    // here; the table's readers take it for themselves.
    CHeldGraphicsContext held(this);
    // Before there is a manager or a scene manager, the base's text is the answer and nothing is
    // thrown, so properties can be read without a running renderer.
    Ogre::SceneManager* scene = manager != nullptr ? manager->GetSceneManager() : nullptr;
    // The result can be ignored because the text already holds the base's answer and is
    // overwritten only when the renderer has a better one.
    if (scene != nullptr)
        ReadAddedSkyValue(*scene, collection->GetCollectionName(), name, text);
    return text;
}

// Looks a property up by its place and hands over to the overload by name, so that sky values
// added by a scene file get the renderer's answer this way as well.
std::string CGraphicsAPIInterface::GetPropertyValue(int index, Core::CPropertiesCollection* collection)
{
    std::string text = CBase::GetPropertyValue(index, collection);
    // The facade is a property collection itself, so without a collection the index counts among
    // its own properties.
    Core::CCoreProperty* property = (collection != nullptr ? collection : this)->GetProperty(index);
    // With a collection the value is read a second time, by name, and the text read above is
    // dropped. Without one, or when no property has this index, the base's text is returned as it
    // is.
    return property != nullptr && collection != nullptr ? GetPropertyValue(property->GetName(), collection) : text;
}

}
