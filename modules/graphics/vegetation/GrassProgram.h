#ifndef FORESTS_GRASSPROGRAM_H
#define FORESTS_GRASSPROGRAM_H

// The vertex program grass draws with, written from a layer's settings: it
// fades or sinks blades toward the far edge of the grass band, sways blade
// tips in the wind, turns sprites toward the camera and blends blade bases
// in near the camera. Programs and the material copies that use them are
// shared by name, so the name carries every setting that enters the source.
// There is no Cg here: the source is GLSL 1.20 with the same constants.

#include <OGRE/OgreMaterial.h>
#include <OGRE/OgreString.h>

namespace Forests
{

/// The settings a grass vertex program is made from.
struct GrassProgramSettings
{
    /// Whether blade tips sway.
    bool animate;
    /// Whether blade bases blend in near the camera.
    bool blend;
    /// GRASSTECH_QUAD, GRASSTECH_CROSSQUADS or GRASSTECH_SPRITE.
    int renderTechnique;
    /// FADETECH_ALPHA, FADETECH_GROW or FADETECH_ALPHAGROW.
    int fadeTechnique;
    /// The tallest blade (enters grow fading only).
    float maxHeight;
    /// The far range of the grass band.
    float farViewDist;
};

class GrassProgram
{
public:
    /// "GrassVS_" and the settings that shape the source, then "vp".
    static Ogre::String name(const GrassProgramSettings& settings);
    /// The distance at which blades have faded out: farViewDist / sqrt(1.5).
    static float fadeRange(float farViewDist);
    /// The GLSL 1.20 source for the settings.
    static Ogre::String source(const GrassProgramSettings& settings);
    /// The material named base's name, "_" and the program name: made as an
    /// unlit copy of base drawing with the program (made too when it does
    /// not exist yet), or found when it already exists.
    static Ogre::MaterialPtr material(const Ogre::MaterialPtr& base, const GrassProgramSettings& settings);

private:
    static void createProgram(const Ogre::String& programName, const GrassProgramSettings& settings);
    static void setParameters(const Ogre::MaterialPtr& copy, const Ogre::String& programName,
                              const GrassProgramSettings& settings);
    static bool grows(const GrassProgramSettings& settings);
};

}

#endif
