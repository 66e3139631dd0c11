/*
 * Passes shadow camera settings from API objects to the Ogre setups they stand for, reached
 * through GetOgreSetup(). The flags and the LiSPSM adjust factor are not copied here, so their
 * getters report what Ogre holds now, and the setup must still be alive when they are called. The
 * parallel-split operations stand apart: they touch no Ogre object and answer fixed values.
 */
#include "graphics/objects/ShadowCameraSetup.h"

#include <Core/ValueGuard.h>

namespace TorvaneApi
{

void CUniformFocusedCameraSetup::SetUseAgressiveFocusRegion(bool aggressive)
{
    GetOgreSetup()->setUseAggressiveFocusRegion(aggressive);
}

bool CUniformFocusedCameraSetup::GetUseAgressiveFocusRegion() { return GetOgreSetup()->getUseAggressiveFocusRegion(); }

// The check's result is the setter's argument, so a refused factor leaves Ogre's old one in place:
// 0.5 is passed on, while 0, -1 and NaN are refused.
void CLISPSMCameraSetup::SetOptimalAdjustFactor(float factor)
{
    // The factor scales the near distance of the light's perspective: at 0
    // or below it has none.
    GetOgreSetup()->setOptimalAdjustFactor(Core::ValueGuard::CheckFinite(
        factor, "TorvaneApi::CLISPSMCameraSetup::SetOptimalAdjustFactor", Core::ValueGuard::Positive()));
}

float CLISPSMCameraSetup::GetOptimalAdjustFactor() { return GetOgreSetup()->getOptimalAdjustFactor(); }

void CLISPSMCameraSetup::SetUseSimpleOptimalAdjust(bool simple) { GetOgreSetup()->setUseSimpleOptimalAdjust(simple); }

bool CLISPSMCameraSetup::GetUseSimpleOptimalAdjust() { return GetOgreSetup()->getUseSimpleOptimalAdjust(); }

void CLISPSMCameraSetup::SetUseAgressiveFocusRegion(bool aggressive)
{
    GetOgreSetup()->setUseAggressiveFocusRegion(aggressive);
}

bool CLISPSMCameraSetup::GetUseAgressiveFocusRegion() { return GetOgreSetup()->getUseAggressiveFocusRegion(); }

void CPSSMCameraSetup::SetUseSimpleOptimalAdjust(bool simple) { GetOgreSetup()->setUseSimpleOptimalAdjust(simple); }

bool CPSSMCameraSetup::GetUseSimpleOptimalAdjust() { return GetOgreSetup()->getUseSimpleOptimalAdjust(); }

void CPSSMCameraSetup::SetUseAgressiveFocusRegion(bool aggressive)
{
    GetOgreSetup()->setUseAggressiveFocusRegion(aggressive);
}

bool CPSSMCameraSetup::GetUseAgressiveFocusRegion() { return GetOgreSetup()->getUseAggressiveFocusRegion(); }

// The split operations are kept for callers written against them; the
// setup runs with Ogre's own split defaults whatever they ask.
void CPSSMCameraSetup::CalculateSplitPoints(unsigned int, float, float, float) {}

void CPSSMCameraSetup::SetSplitPoints(const std::vector<float>&) {}

// Stays empty even after SetSplitPoints, so a caller must size its reads by this vector and not by
// GetSplitCount(), which answers 1.
std::vector<float> CPSSMCameraSetup::GetSplitPoints() { return std::vector<float>(); }

void CPSSMCameraSetup::SetSplitOptimalAdjustFactor(unsigned int, float) {}

void CPSSMCameraSetup::SetSplitPadding(float) {}

float CPSSMCameraSetup::GetSplitPadding() { return 0.0f; }

unsigned int CPSSMCameraSetup::GetSplitCount() { return 1; }

// The index is not checked: 0 and 7 both answer 1.
float CPSSMCameraSetup::GetSplitOptimalAdjustFactor(unsigned int) { return 1.0f; }

}
