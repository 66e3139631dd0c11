#ifndef TORVANE_SHOWCASE_PARTICLE_FOUNTAIN_H
#define TORVANE_SHOWCASE_PARTICLE_FOUNTAIN_H

#include "ShowcaseWords.h"

namespace Showcase { void ShowParticleFountain(const CShowPlace& place); }

#endif
