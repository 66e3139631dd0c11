// The graphics API class's entries for materials, paths and textures.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/graphics/GraphicsInterfaceParts.h"

#include <TorvaneApi/Graphics.h>

#include <string>

namespace Quillex
{

using luabind::class_;
using TorvaneApi::IGraphicsInterface;

// Adds the script entries for materials, resource paths and textures to the caller's class_
// object. Names with one C++ function are bound directly, while overloaded ones are bound once per
// signature through ApiOverload under the same Lua name. luabind then chooses among them on each
// call from the number and types of the Lua arguments. The lists of materials and textures come
// from DefGraphicsApiQueryEntries, which fills the same class_.
void DefGraphicsApiMaterialAndTextureEntries(class_<IGraphicsInterface>& bound)
{
    using namespace TorvaneApi;
    typedef IGraphicsInterface G;
    // MaterialRemove, TextureExists and TextureRemove tell their two forms apart by type: a Lua
    // string selects the std::string form and a bound object the pointer form.
    // MaterialSetDefaultTextureFiltering is told apart by count instead: one argument selects the
    // TEXTURE_FILTER_OPTIONS form, two select FILTER_OPTIONS with FILTER_TYPE.
    bound.def("MaterialAdd", &G::MaterialAdd)
        .def("MaterialRemove", ApiOverload<void(std::string)>(&G::MaterialRemove))
        .def("MaterialRemove", ApiOverload<void(IMaterial*)>(&G::MaterialRemove))
        .def("MaterialGet", &G::MaterialGet)
        .def("MaterialSetDefaultTextureFiltering",
             ApiOverload<void(TEXTURE_FILTER_OPTIONS)>(&G::MaterialSetDefaultTextureFiltering))
        .def("MaterialSetDefaultTextureFiltering",
             ApiOverload<void(FILTER_OPTIONS, FILTER_TYPE)>(&G::MaterialSetDefaultTextureFiltering))
        .def("MaterialSetDefaultAnisotropy", &G::MaterialSetDefaultAnisotropy)
        .def("MaterialGetDefaultAnisotropy", &G::MaterialGetDefaultAnisotropy)
        .def("MaterialUnload", &G::MaterialUnload)
        .def("MaterialUnloadAll", &G::MaterialUnloadAll)
        .def("PathAdd", &G::PathAdd)
        .def("PathRemove", &G::PathRemove)
        .def("PathGet", &G::PathGet)
        .def("TextureSetDefaultMipmapsNum", &G::TextureSetDefaultMipmapsNum)
        .def("TextureGetDefaultMipmapsNum", &G::TextureGetDefaultMipmapsNum)
        .def("TextureUnload", &G::TextureUnload)
        .def("TextureUnloadAll", &G::TextureUnloadAll)
        .def("TextureLoad", &G::TextureLoad)
        .def("TextureLoadImage", &G::TextureLoadImage)
        .def("TextureSetPreferredIntegerBitDepth", &G::TextureSetPreferredIntegerBitDepth)
        .def("TextureGetPreferredIntegerBitDepth", &G::TextureGetPreferredIntegerBitDepth)
        .def("TextureIsFormatSupported", &G::TextureIsFormatSupported)
        .def("TextureIsEquivalentFormatSupported", &G::TextureIsEquivalentFormatSupported)
        .def("TextureGet", &G::TextureGet)
        .def("TextureExists", ApiOverload<bool(std::string)>(&G::TextureExists))
        .def("TextureExists", ApiOverload<bool(ITexture*)>(&G::TextureExists))
        .def("TextureRemove", ApiOverload<void(std::string)>(&G::TextureRemove))
        .def("TextureRemove", ApiOverload<void(ITexture*)>(&G::TextureRemove))
        .def("TextureRemoveAll", &G::TextureRemoveAll);
}

}
