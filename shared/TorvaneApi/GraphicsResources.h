#ifndef TORVANEAPI_GRAPHICSRESOURCES_H
#define TORVANEAPI_GRAPHICSRESOURCES_H

// Materials, textures, GPU programs, fonts, compositors, images and render
// textures. Their operations are added family by family; until then these
// interfaces only name the objects the graphics API hands out.

#include <Core/Base.h>
#include <TorvaneApi/GraphicsTypes.h>

namespace TorvaneApi
{

// The parts of materials and GPU programs.
class ITechnique;
class IPass;
class ITextureUnitState;
class IGPUHighLevelProgram;
class IGPUProgramParameters;
class IGPUNamedConstants;
class IGPUConstantDefinition;
class IGPUAutoConstantEntry;

/// A material: how surfaces are drawn, as techniques of passes.
class IMaterial : public Core::CBase
{
};

/// One technique of a material: an alternative way of drawing it.
class ITechnique : public Core::CBase
{
};

/// One rendering pass of a material technique.
class IPass : public Core::CBase
{
};

/// One texture unit of a pass: a texture and how it is sampled and blended.
class ITextureUnitState : public Core::CBase
{
};

/// A low-level GPU program (vertex or fragment).
class IGPUProgram : public Core::CBase
{
};

/// A GPU program written in a high-level shading language.
class IGPUHighLevelProgram : public IGPUProgram
{
};

/// The parameters a pass gives a GPU program.
class IGPUProgramParameters : public Core::CBase
{
};

/// The named constants a GPU program declares.
class IGPUNamedConstants : public Core::CBase
{
};

/// The definition of one named GPU program constant.
class IGPUConstantDefinition : public Core::CBase
{
};

/// One constant of a GPU program that the renderer fills in every frame.
class IGPUAutoConstantEntry : public Core::CBase
{
};

/// A texture resource.
class ITexture : public Core::CBase
{
};

/// An image in memory.
class IImage : public Core::CBase
{
};

/// A texture that a camera renders into.
class IRenderTexture : public Core::CBase
{
};

/// A target that renders into several textures at once.
class IMultiRenderTarget : public Core::CBase
{
};

/// A font resource.
class IFont : public Core::CBase
{
};

/// A compositor: a chain of screen-space effects.
class ICompositor : public Core::CBase
{
};

}

#endif
