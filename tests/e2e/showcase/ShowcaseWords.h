#ifndef TORVANE_SHOWCASE_WORDS_H
#define TORVANE_SHOWCASE_WORDS_H

// What each word of the showcase module's "Show" list builds in the running
// engine, through the graphics API object alone. The module calls each once,
// after the first frame, inside the graphics render section (EnterContext);
// a word that fails throws, and the module logs it and goes on.

#include <TorvaneApi/Graphics.h>

#include <string>

namespace Showcase
{

/// Where a word builds: the graphics API object and the project folder (its
/// media files are under "Media/").
struct CShowPlace
{
    TorvaneApi::IGraphicsInterface* graphics = nullptr;
    std::string projectFolder;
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

}

#endif
