#ifndef PRISMANE_TERRAINCOLOURPROGRAMS_H
#define PRISMANE_TERRAINCOLOURPROGRAMS_H

// The GPU programs of a terrain's base pass: "ET/Programs/VSLodMorph2"
// (the detail morph, custom parameter 77, and the texture coordinates) and
// "ET/Programs/PSColour" (the colour map times the light map). There is no
// Cg here, so they are GLSL 1.20, made in group "General" the first time a
// terrain asks, unless the project's media already define them.

namespace Prismane
{

/// The vertex program's name.
extern const char* const kTerrainMorphProgram;
/// The fragment program's name.
extern const char* const kTerrainColourProgram;

/// Makes the two programs Ogre does not know yet.
void EnsureTerrainColourPrograms();

}

#endif
