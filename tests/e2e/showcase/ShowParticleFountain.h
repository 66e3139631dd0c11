#ifndef TORVANE_SHOWCASE_PARTICLE_FOUNTAIN_H
#define TORVANE_SHOWCASE_PARTICLE_FOUNTAIN_H

// The ParticleFX half of the showcase's "particles": a fountain from the
// project's template "Showcase/Fountain", in front of the start-up camera.

#include "tests/e2e/showcase/ShowcaseWords.h"

namespace Showcase
{

/// Adds the fountain "ShowcaseFountain" on its own node below the scene
/// root, with a second jet and a wider spray than the template's.
void ShowParticleFountain(const CShowPlace& place);

}

#endif
