#ifndef TORVANE_SHOWCASE_WORDS_H
#define TORVANE_SHOWCASE_WORDS_H

// What each word of the showcase module's "Show" list builds in the running
// engine, through the graphics API object (and, for "gui", the GUI, logic and
// scripting ones). The module calls each once, after the first frame, inside
// the graphics render section (EnterContext), and a word that uses the logic
// module inside the logic one first; a word that fails throws, and the
// module logs it and goes on.

#include <TorvaneApi/Graphics.h>

namespace TorvaneApi
{
class IGUIInterface;
class ILogicInterface;
class IPhysicsInterface;
class IScriptingInterface;
}

#include <string>

namespace Showcase
{

/// Where a word builds: the graphics API object, the project folder (its
/// media files are under "Media/") and the other modules' API objects (null
/// for a module not loaded; the tests that build a word alone give the
/// first two).
struct CShowPlace
{
    TorvaneApi::IGraphicsInterface* graphics = nullptr;
    std::string projectFolder;
    TorvaneApi::IGUIInterface* gui = nullptr;
    TorvaneApi::ILogicInterface* logic = nullptr;
    TorvaneApi::IScriptingInterface* scripting = nullptr;
    TorvaneApi::IPhysicsInterface* physics = nullptr;
    /// "terrain" builds a terrain as a scene file brings it back (key
    /// "SceneTerrain" of the section): one unit between vertices.
    bool sceneTerrain = false;
};

/// "materials": retints the start-up scene's Cube through its pass and unit.
void ShowMaterials(const CShowPlace& place);
/// "particles": a fountain from the project's ParticleFX template, and an
/// extended system made from it.
void ShowParticles(const CShowPlace& place);
/// "billboards": a set of 50 billboards, a chain, a trail behind a node a
/// flow moves along a path, and a water surface.
void ShowBillboards(const CShowPlace& place);
/// "terrain": a terrain of the project's hills ahead of the first camera,
/// painted with three ground textures and lit by its light map.
void ShowTerrain(const CShowPlace& place);
/// "vegetation": 2,000 trees and a grass layer on the "terrain" word's
/// hills (built first when they are not there).
void ShowVegetation(const CShowPlace& place);
/// "gui": a push button at GuiButtonLeft, GuiButtonTop (pixels of the
/// window) of GuiButtonWidth by GuiButtonHeight with the ID GuiButtonId, and
/// an actor whose button component links it; a click runs a script that
/// prints "Showcase - button <ID> clicked" to the engine log.
void ShowGui(const CShowPlace& place);
/// "physics": a world with a ball above a trigger box, and an actor whose
/// components link both; the ball's entry runs a script that writes
/// "Showcase - the ball entered the trigger" to the engine log.
void ShowPhysics(const CShowPlace& place);

/// Where "gui" puts its button, in pixels of the window, and its ID.
const float GuiButtonLeft = 100.0f, GuiButtonTop = 100.0f, GuiButtonWidth = 240.0f, GuiButtonHeight = 80.0f;
const unsigned int GuiButtonId = 2044;

}

#endif
