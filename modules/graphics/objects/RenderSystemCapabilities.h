#ifndef PRISMANE_RENDERSYSTEMCAPABILITIES_H
#define PRISMANE_RENDERSYSTEMCAPABILITIES_H

// The API object of a render system's capabilities: numeric limits and
// whether a capability of the API's fixed list is there. It holds the
// capabilities object (borrowed) and nothing else.

#include <TorvaneApi/GraphicsRenderTargets.h>

#include <OGRE/OgreRenderSystemCapabilities.h>

#include <string>

namespace TorvaneApi
{

class CRenderSystemCapabilities : public IRenderSystemCapabilities
{
public:
    /// The API object of `capabilities`.
    explicit CRenderSystemCapabilities(const Ogre::RenderSystemCapabilities* theCapabilities);

    /// The wrapped capabilities.
    const Ogre::RenderSystemCapabilities* GetOgreObject() const { return capabilities; }

    /// Always 0: Ogre no longer counts world matrices (GL never had any).
    unsigned short GetNumWorldMatrices() override;
    /// The number of texture units.
    unsigned short GetNumTextureUnits() override;
    /// The stencil buffer depth in bits.
    unsigned short GetStencilBufferDepth() override;
    /// The number of simultaneous render targets.
    unsigned short GetNumMultiRenderTargets() override;
    /// The number of vertex blend matrices.
    unsigned short GetNumVertexBlendMatrices() override;
    /// The strongest vertex program profile listed, from the weakest
    /// "arbvp1"/"vs_1_1" to "vs_5_0"; empty when none of them is (a render
    /// system that offers GLSL only).
    std::string GetMaxVertexProgramVersion() override;
    /// The strongest fragment program profile listed, as the vertex one.
    std::string GetMaxFragmentProgramVersion() override;
    /// The number of float constants of a vertex program.
    unsigned short GetVertexProgramConstantFloatCount() override;
    /// The number of integer constants of a vertex program.
    unsigned short GetVertexProgramConstantIntCount() override;
    /// The number of boolean constants of a vertex program.
    unsigned short GetVertexProgramConstantBoolCount() override;
    /// The number of float constants of a fragment program.
    unsigned short GetFragmentProgramConstantFloatCount() override;
    /// The number of integer constants of a fragment program.
    unsigned short GetFragmentProgramConstantIntCount() override;
    /// The number of boolean constants of a fragment program.
    unsigned short GetFragmentProgramConstantBoolCount() override;
    /// The largest point size, its fraction dropped.
    unsigned short GetMaxPointSize() override;
    /// The number of vertex texture units.
    unsigned short GetNumVertexTextureUnits() override;
    /// Whether the render system has the capability; false for a value
    /// outside the list.
    bool HasCapability(RENDER_SYSTEM_CAPABILITIES capability) override;

    /// The capabilities' link calls this when they go.
    void ReleaseApiObject() override { delete this; }

private:
    const Ogre::RenderSystemCapabilities* capabilities;
};

}

#endif
