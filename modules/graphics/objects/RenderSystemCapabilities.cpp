/*
 * Answers capability queries from an Ogre capabilities object. Numeric limits are mostly plain
 * reads, while two kinds of answer go through tables: a capability of the API's list is an index
 * into a row of Ogre values, and a program version is the strongest supported name in a ranked
 * list. Row order therefore decides the results in both cases.
 */
#include "graphics/objects/RenderSystemCapabilities.h"

#include "graphics/objects/DeprecatedOgreCalls.h"

#include <iterator>

namespace TorvaneApi
{

namespace
{

/// Stands for a capability Ogre stopped reporting because every GL render
/// system has it.
constexpr int kAlwaysGiven = -1;

/// Ogre's capability for each value of the API's list, in the list's order.
constexpr int kCapabilities[] = {
    kAlwaysGiven,                        // GRSC_AUTOMIPMAP
    kAlwaysGiven,                        // GRSC_BLENDING
    Ogre::RSC_ANISOTROPY,                // GRSC_ANISOTROPY
    Ogre::RSC_DOT3,                      // GRSC_DOT3
    kAlwaysGiven,                        // GRSC_CUBEMAPPING
    Ogre::RSC_HWSTENCIL,                 // GRSC_HWSTENCIL
    kAlwaysGiven,                        // GRSC_VBO
    Ogre::RSC_VERTEX_PROGRAM,            // GRSC_VERTEX_PROGRAM
    Ogre::RSC_FRAGMENT_PROGRAM,          // GRSC_FRAGMENT_PROGRAM
    Ogre::RSC_TEXTURE_COMPRESSION,       // GRSC_TEXTURE_COMPRESSION
    Ogre::RSC_TEXTURE_COMPRESSION_DXT,   // GRSC_TEXTURE_COMPRESSION_DXT
    Ogre::RSC_TEXTURE_COMPRESSION_VTC,   // GRSC_TEXTURE_COMPRESSION_VTC
    Ogre::RSC_SCISSOR_TEST,              // GRSC_SCISSOR_TEST
    Ogre::RSC_TWO_SIDED_STENCIL,         // GRSC_TWO_SIDED_STENCIL
    Ogre::RSC_STENCIL_WRAP,              // GRSC_STENCIL_WRAP
    Ogre::RSC_HWOCCLUSION,               // GRSC_HWOCCLUSION
    Ogre::RSC_USER_CLIP_PLANES,          // GRSC_USER_CLIP_PLANES
    Ogre::RSC_VERTEX_FORMAT_UBYTE4,      // GRSC_VERTEX_FORMAT_UBYTE4
    Ogre::RSC_INFINITE_FAR_PLANE,        // GRSC_INFINITE_FAR_PLANE
    Ogre::RSC_HWRENDER_TO_TEXTURE,       // GRSC_HWRENDER_TO_TEXTURE
    Ogre::RSC_TEXTURE_FLOAT,             // GRSC_TEXTURE_FLOAT
    Ogre::RSC_NON_POWER_OF_2_TEXTURES,   // GRSC_NON_POWER_OF_2_TEXTURES
    Ogre::RSC_TEXTURE_3D,                // GRSC_TEXTURE_3D
    Ogre::RSC_POINT_SPRITES,             // GRSC_POINT_SPRITES
    Ogre::RSC_POINT_EXTENDED_PARAMETERS, // GRSC_POINT_EXTENDED_PARAMETERS
    Ogre::RSC_VERTEX_TEXTURE_FETCH,      // GRSC_VERTEX_TEXTURE_FETCH
    Ogre::RSC_MIPMAP_LOD_BIAS,           // GRSC_MIPMAP_LOD_BIAS
};
// Catches a missing or surplus row, but not two swapped ones: the 27 rows must also stay in the
// order of the API's list, since HasCapability indexes by value.
static_assert(std::size(kCapabilities) == GRSC_MIPMAP_LOD_BIAS + 1, "one row per value of the list");

// Program profiles with a version, weakest first: GL's assembly and
// vendor profiles ranked among the Direct3D shader models they match.
// GLSL profiles are left out: they serve both stages and say nothing about
// one stage's strength.
const char* const kVertexProfiles[] = {"vs_1_1", "arbvp1", "vs_2_0", "vs_2_a", "vs_2_x", "vp30",
                                       "vs_3_0", "vp40",   "gp4vp",  "vs_4_0", "vs_4_1", "vs_5_0"};
// Position is the rank, so a new profile belongs where its strength puts it, not at the end. With
// both arbfp1 and ps_2_0 supported, the answer is ps_2_0, which stands later.
const char* const kFragmentProfiles[] = {"ps_1_1", "ps_1_2", "ps_1_3", "ps_1_4", "arbfp1", "ps_2_0",
                                         "ps_2_a", "ps_2_b", "ps_2_x", "fp30",   "ps_3_0", "ps_3_x",
                                         "fp40",   "gp4fp",  "ps_4_0", "ps_4_1", "ps_5_0"};

/// The last of `ranked` the capabilities list, or empty.
template <size_t N>
std::string StrongestProfile(const Ogre::RenderSystemCapabilities& capabilities, const char* const (&ranked)[N])
{
    // Walks from the strongest entry down and stops at the first match. The decrement sits in the
    // test because the index is unsigned: the body sees N-1 down to 0 and the loop ends without
    // wrapping. With arbvp1 and vp40 supported, the vertex search starts at index 11, passes over
    // four stronger names and returns vp40 at index 7.
    for (size_t i = N; i-- > 0;)
        if (capabilities.isShaderProfileSupported(ranked[i]))
            return ranked[i];
    return std::string();
}

}

// The pointer must not be null and must outlive this object, as the getters use it unchecked.
// CRenderSystem keeps to this by dropping the link before its capabilities can change.
CRenderSystemCapabilities::CRenderSystemCapabilities(const Ogre::RenderSystemCapabilities* theCapabilities)
    : capabilities(theCapabilities)
{
}

unsigned short CRenderSystemCapabilities::GetNumWorldMatrices() { return 0; }

unsigned short CRenderSystemCapabilities::GetNumTextureUnits() { return capabilities->getNumTextureUnits(); }

unsigned short CRenderSystemCapabilities::GetStencilBufferDepth()
{
    return capabilities->getStencilBufferBitDepth();
}

unsigned short CRenderSystemCapabilities::GetNumMultiRenderTargets()
{
    return capabilities->getNumMultiRenderTargets();
}

unsigned short CRenderSystemCapabilities::GetNumVertexBlendMatrices()
{
    // Unlike the other counts, this one comes from a helper that takes the capabilities by
    // reference.
    return Prismane::VertexBlendMatrixCount(*capabilities);
}

std::string CRenderSystemCapabilities::GetMaxVertexProgramVersion()
{
    return StrongestProfile(*capabilities, kVertexProfiles);
}

std::string CRenderSystemCapabilities::GetMaxFragmentProgramVersion()
{
    return StrongestProfile(*capabilities, kFragmentProfiles);
}

unsigned short CRenderSystemCapabilities::GetVertexProgramConstantFloatCount()
{
    return capabilities->getVertexProgramConstantFloatCount();
}

unsigned short CRenderSystemCapabilities::GetVertexProgramConstantIntCount()
{
    return capabilities->getVertexProgramConstantIntCount();
}

unsigned short CRenderSystemCapabilities::GetVertexProgramConstantBoolCount()
{
    return capabilities->getVertexProgramConstantBoolCount();
}

unsigned short CRenderSystemCapabilities::GetFragmentProgramConstantFloatCount()
{
    return capabilities->getFragmentProgramConstantFloatCount();
}

unsigned short CRenderSystemCapabilities::GetFragmentProgramConstantIntCount()
{
    return capabilities->getFragmentProgramConstantIntCount();
}

unsigned short CRenderSystemCapabilities::GetFragmentProgramConstantBoolCount()
{
    return capabilities->getFragmentProgramConstantBoolCount();
}

unsigned short CRenderSystemCapabilities::GetMaxPointSize()
{
    // Conversion truncates toward zero, so 63.75 is reported as 63. The size has to fit in 16 bits
    // for the result to mean anything.
    return static_cast<unsigned short>(capabilities->getMaxPointSize());
}

unsigned short CRenderSystemCapabilities::GetNumVertexTextureUnits()
{
    return capabilities->getNumVertexTextureUnits();
}

bool CRenderSystemCapabilities::HasCapability(RENDER_SYSTEM_CAPABILITIES capability)
{
    // Callers may pass any number cast to the enum. Negatives are refused before the cast to
    // size_t, which would make them huge; valid indexes are 0 to 26, so 27 is already outside.
    if (capability < 0 || size_t(capability) >= std::size(kCapabilities))
        return false;
    const int own = kCapabilities[capability];
    // The marker is tested first, so -1 is never passed to Ogre as a capability. GRSC_BLENDING, at
    // row 1, is thus true without asking Ogre, while GRSC_DOT3, at row 3, depends on what RSC_DOT3
    // reports.
    return own == kAlwaysGiven || capabilities->hasCapability(Ogre::Capabilities(own));
}

}
