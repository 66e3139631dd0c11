/*
 * Sets up the name links of texture, image and GPU program components and registers their
 * creators. Textures and images pass a graphics method directly to NamedLink, while both program
 * kinds share FindProgram through LookedUpLink. The high-level kind also narrows what it publishes
 * to scripts.
 */
#include "logic/components/TextureComponents.h"

#include <TorvaneApi/GraphicsResources.h>

namespace Axilane
{

namespace
{

/// Both GPU-program kinds find a high-level program before a low-level one.
TorvaneApi::IGPUProgram* FindProgram(TorvaneApi::IGraphicsInterface& graphics, const std::string& name)
{
    // GpuProgramGet takes a flag besides the name, so this wrapper fixes the flag and leaves a
    // look-up by name alone. Changing it here changes both program kinds together.
    return graphics.GpuProgramGet(name, true);
}

}

// ---- CComponentTexture -------------------------------------------------------------

const Core::CPropertyTable& CComponentTexture::ClassProperties()
{
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentTexture", ".\\ComponentTexture.cpp"), kNotPlaceable), "Object",
                  Core::CPT_TEXTURE, "The texture, by name", &CComponentTexture::componentObject,
                  &TorvaneApi::IGraphicsInterface::TextureGet)
            .Build();
    return table;
}

// ---- CComponentImage ---------------------------------------------------------------

const Core::CPropertyTable& CComponentImage::ClassProperties()
{
    static const Core::CPropertyTable table =
        NamedLink(CommonRows(Rows("CComponentImage", ".\\ComponentImage.cpp"), kNotPlaceable), "Object",
                  Core::CPT_IMAGE, "The image, by name", &CComponentImage::componentObject,
                  &TorvaneApi::IGraphicsInterface::ImageGet)
            .Build();
    return table;
}

// ---- CComponentGPUProgram ----------------------------------------------------------

const Core::CPropertyTable& CComponentGPUProgram::ClassProperties()
{
    // LookedUpLink is given a free function that receives the graphics interface, where NamedLink
    // is given a pointer to one of that interface's methods.
    static const Core::CPropertyTable table =
        LookedUpLink(CommonRows(Rows("CComponentGPUProgram", ".\\ComponentGpuProgram.cpp"), kNotPlaceable), "Object",
                     Core::CPT_GPUPROGRAM, "The GPU program, by name", &CComponentGPUProgram::componentObject,
                     &FindProgram)
            .Build();
    return table;
}

// ---- CComponentGPUHighLevelProgram -------------------------------------------------

const Core::CPropertyTable& CComponentGPUHighLevelProgram::ClassProperties()
{
    // The property type and the look-up are the same as for CComponentGPUProgram; only the class
    // name, source file, description and member differ.
    static const Core::CPropertyTable table =
        LookedUpLink(CommonRows(Rows("CComponentGPUHighLevelProgram", ".\\ComponentGPUHighLevelProgram.cpp"),
                                kNotPlaceable),
                     "Object", Core::CPT_GPUPROGRAM, "The high-level GPU program, by name",
                     &CComponentGPUHighLevelProgram::componentObject, &FindProgram)
            .Build();
    return table;
}

// The qualified name turns off virtual dispatch and passes over anything the classes in between
// publish. Without the qualifier the method would call itself endlessly.
void CComponentGPUHighLevelProgram::PublishScriptingVariables() { TorvaneApi::IComponent::PublishScriptingVariables(); }

// ---- creators ----------------------------------------------------------------------

void AddTextureComponents(SceneComponentCreators& creators)
{
    creators["Texture"] = &CreateSceneComponent<CComponentTexture>;
    creators["Image"] = &CreateSceneComponent<CComponentImage>;
    creators["GPUProgram"] = &CreateSceneComponent<CComponentGPUProgram>;
    creators["GPUHighLevelProgram"] = &CreateSceneComponent<CComponentGPUHighLevelProgram>;
}

}
