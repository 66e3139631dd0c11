// GUI textures, fonts, images, image sets and schemes.

#include "bindings/BindingPch.h"

#include "bindings/BindingSteps.h"
#include "bindings/gui/GuiBindingParts.h"

namespace Quillex
{

void BindGuiTextureAndFontClasses(lua_State*) {}
void BindGuiImageClasses(lua_State*) {}
void BindGuiSchemeClass(lua_State*) {}

}
