// GUI textures, fonts, images, image sets and schemes: the resources the GUI
// API object hands out beside its windows. None is a window, so none lists
// the window entries; of the core object's entries only the name is bound,
// and only where scripts look resources up by it.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/BindingSteps.h"
#include "scripting/bindings/BindingSupport.h"
#include "scripting/bindings/gui/GuiBindingParts.h"

#include <Core/Base.h>
#include <TorvaneApi/ColourValue.h>
#include <TorvaneApi/GUIResources.h>
#include <TorvaneMath/Rectangle.h>
#include <TorvaneMath/Vector3.h>

#include <cstdint>
#include <string>

namespace Quillex
{
namespace
{

using TorvaneApi::CColourValue;
using TorvaneApi::GUI_QUADSPLITMODE;
using TorvaneApi::GUI_TEXT_FORMATTING;
using TorvaneApi::IGUIFont;
using TorvaneApi::IGUIImage;
using TorvaneApi::IGUIImageSet;
using TorvaneApi::IGUIScheme;
using TorvaneApi::IGUITexture;
using TorvaneMath::CRectangle;
using TorvaneMath::CVector3;

/// The font's drawing and pixel-query overloads, one member-pointer type per
/// overload: area (A), clip (C), formatting (F), colour (K), position (P).
namespace GuiFontOverloads
{
// A default argument of the C++ declaration does not survive a member pointer, so a script must
// pass every parameter listed: eight after the object for this form. The return type has to match
// as well, or the cast in DefGuiFontDrawEntries does not compile.
typedef unsigned int (IGUIFont::*DrawACFK)(const std::string&, const CRectangle&, float, const CRectangle&,
                                           GUI_TEXT_FORMATTING, const CColourValue&, float, float);
typedef unsigned int (IGUIFont::*DrawACF)(const std::string&, const CRectangle&, float, const CRectangle&,
                                          GUI_TEXT_FORMATTING, float, float);
// The forms without formatting return void, so a script gets no value back from them; those with
// formatting hand it an unsigned int.
typedef void (IGUIFont::*DrawAC)(const std::string&, const CRectangle&, float, const CRectangle&, float, float);
typedef unsigned int (IGUIFont::*DrawAFK)(const std::string&, const CRectangle&, float, GUI_TEXT_FORMATTING,
                                          const CColourValue&, float, float);
typedef unsigned int (IGUIFont::*DrawAF)(const std::string&, const CRectangle&, float, GUI_TEXT_FORMATTING, float,
                                         float);
typedef void (IGUIFont::*DrawA)(const std::string&, const CRectangle&, float, float, float);
// Takes six arguments, as DrawAC and DrawAF do; a vector instead of a rectangle in second place
// tells it apart.
typedef void (IGUIFont::*DrawPCK)(const std::string&, const CVector3&, const CRectangle&, const CColourValue&, float,
                                  float);
typedef void (IGUIFont::*DrawPC)(const std::string&, const CVector3&, const CRectangle&, float, float);
// The two queries differ in argument count, three against four: the longer one has an unsigned int
// between the text and the two floats.
typedef unsigned int (IGUIFont::*CharAtPixel)(const std::string&, float, float);
typedef unsigned int (IGUIFont::*CharAtPixelFrom)(const std::string&, unsigned int, float, float);
}

/// The image's drawing overloads: area or position, one colour or four.
namespace GuiImageOverloads
{
// The five forms take 8, 6, 4, 7 and 5 arguments in the order listed, so the count alone decides
// which Draw a script call reaches. A further form that repeats one of these counts would have to
// differ in its argument types.
typedef void (IGUIImage::*DrawAreaFourColours)(const CRectangle&, float, const CRectangle&, const CColourValue&,
                                               const CColourValue&, const CColourValue&, const CColourValue&,
                                               GUI_QUADSPLITMODE);
typedef void (IGUIImage::*DrawSizedAt)(const CVector3&, float, float, const CRectangle&, const CColourValue&,
                                       GUI_QUADSPLITMODE);
typedef void (IGUIImage::*DrawAt)(const CVector3&, const CRectangle&, const CColourValue&, GUI_QUADSPLITMODE);
typedef void (IGUIImage::*DrawAtFourColours)(const CVector3&, const CRectangle&, const CColourValue&,
                                             const CColourValue&, const CColourValue&, const CColourValue&,
                                             GUI_QUADSPLITMODE);
typedef void (IGUIImage::*DrawArea)(const CRectangle&, float, const CRectangle&, const CColourValue&,
                                    GUI_QUADSPLITMODE);
}

// Returns the class description by value and touches no Lua state; scripts see it once
// BindGuiTextureAndFontClasses hands it to module(state)[...]. No constructor is bound, so a
// script cannot create a texture by calling the class.
luabind::class_<IGUITexture> GuiTextureClass()
{
    luabind::class_<IGUITexture> bound("IGUITexture");
    // def adds to bound itself and returns it, which is what lets the entries chain. A plain
    // &IGUITexture::GetWidth works while the name has a single overload; with a second one the
    // pointer type could no longer be deduced, and a cast like those of the font entries would be
    // needed.
    bound.def("GetWidth", &IGUITexture::GetWidth)
        .def("GetHeight", &IGUITexture::GetHeight)
        .def("GetOriginalWidth", &IGUITexture::GetOriginalWidth)
        .def("GetOriginalHeight", &IGUITexture::GetOriginalHeight)
        .def("GetXScale", &IGUITexture::GetXScale)
        .def("GetYScale", &IGUITexture::GetYScale)
        .def("LoadFromFile", &IGUITexture::LoadFromFile);
    return bound;
}

/// The eight text drawing forms, in their binding order.
void DefGuiFontDrawEntries(luabind::class_<IGUIFont>& bound)
{
    using namespace GuiFontOverloads;
    // luabind gathers entries of one name and matches a call by argument count and types. With
    // seven arguments, a rectangle in fourth place picks DrawACF and a formatting value DrawAFK.
    // With six, a vector in second place picks DrawPCK; otherwise the fourth argument separates
    // DrawAC from DrawAF. With five, the second separates DrawA from DrawPC.
    bound.def("DrawText", static_cast<DrawACFK>(&IGUIFont::DrawText))
        .def("DrawText", static_cast<DrawACF>(&IGUIFont::DrawText))
        .def("DrawText", static_cast<DrawAC>(&IGUIFont::DrawText))
        .def("DrawText", static_cast<DrawAFK>(&IGUIFont::DrawText))
        .def("DrawText", static_cast<DrawAF>(&IGUIFont::DrawText))
        .def("DrawText", static_cast<DrawA>(&IGUIFont::DrawText))
        .def("DrawText", static_cast<DrawPCK>(&IGUIFont::DrawText))
        .def("DrawText", static_cast<DrawPC>(&IGUIFont::DrawText));
}

/// Resolutions, metrics and the resource group.
void DefGuiFontMetricEntries(luabind::class_<IGUIFont>& bound)
{
    using namespace GuiFontOverloads;
    // The strings are the names scripts call, independent of the C++ identifiers beside them.
    // Respelling one, such as "GetFormatedLineCount", still compiles but breaks the scripts that
    // use it.
    bound.def("SetNativeResolution", &IGUIFont::SetNativeResolution)
        .def("NotifyScreenResolution", &IGUIFont::NotifyScreenResolution)
        .def("GetLineSpacing", &IGUIFont::GetLineSpacing)
        .def("GetFontHeight", &IGUIFont::GetFontHeight)
        .def("GetBaseline", &IGUIFont::GetBaseline)
        .def("GetTextExtent", &IGUIFont::GetTextExtent)
        .def("GetCharAtPixel", static_cast<CharAtPixel>(&IGUIFont::GetCharAtPixel))
        .def("GetCharAtPixel", static_cast<CharAtPixelFrom>(&IGUIFont::GetCharAtPixel))
        .def("GetFormatedLineCount", &IGUIFont::GetFormatedLineCount)
        .def("GetFormatedTextExtent", &IGUIFont::GetFormatedTextExtent)
        .def("SetDefaultResourceGroup", &IGUIFont::SetDefaultResourceGroup)
        .def("GetDefaultResourceGroup", &IGUIFont::GetDefaultResourceGroup);
}

// Both helpers take the class by reference and add to the same object, so the class returned
// carries 8 drawing entries followed by 12 others.
luabind::class_<IGUIFont> GuiFontClass()
{
    luabind::class_<IGUIFont> bound("IGUIFont");
    DefGuiFontDrawEntries(bound);
    DefGuiFontMetricEntries(bound);
    return bound;
}

luabind::class_<IGUIImage> GuiImageClass()
{
    using namespace GuiImageOverloads;
    luabind::class_<IGUIImage> bound("IGUIImage");
    // GetName is taken from Core::CBase, so IGUIImage must derive from it. It has to be listed
    // here because class_<IGUIImage> names no bases through which Lua could find it.
    bound.def("GetWidth", &IGUIImage::GetWidth)
        .def("GetHeight", &IGUIImage::GetHeight)
        .def("GetOffsetX", &IGUIImage::GetOffsetX)
        .def("GetOffsetY", &IGUIImage::GetOffsetY)
        .def("GetName", &Core::CBase::GetName)
        .def("GetImagesetName", &IGUIImage::GetImagesetName)
        .def("GetSourceTextureArea", &IGUIImage::GetSourceTextureArea)
        .def("Draw", static_cast<DrawAreaFourColours>(&IGUIImage::Draw))
        .def("Draw", static_cast<DrawSizedAt>(&IGUIImage::Draw))
        .def("Draw", static_cast<DrawAt>(&IGUIImage::Draw))
        .def("Draw", static_cast<DrawAtFourColours>(&IGUIImage::Draw))
        .def("Draw", static_cast<DrawArea>(&IGUIImage::Draw));
    return bound;
}

luabind::class_<IGUIImageSet> GuiImageSetClass()
{
    luabind::class_<IGUIImageSet> bound("IGUIImageSet");
    bound.def("GetTexture", &IGUIImageSet::GetTexture)
        .def("GetName", &Core::CBase::GetName)
        .def("GetImageCount", &IGUIImageSet::GetImageCount)
        .def("IsImageDefined", &IGUIImageSet::IsImageDefined)
        .def("RemoveImage", &IGUIImageSet::RemoveImage)
        .def("RemoveAllImages", &IGUIImageSet::RemoveAllImages)
        .def("AddImage", &IGUIImageSet::AddImage)
        .def("IsAutoScaled", &IGUIImageSet::IsAutoScaled)
        .def("GetNativeResolutionX", &IGUIImageSet::GetNativeResolutionX)
        .def("GetNativeResolutionY", &IGUIImageSet::GetNativeResolutionY)
        .def("SetAutoScalingEnabled", &IGUIImageSet::SetAutoScalingEnabled)
        .def("SetNativeResolution", &IGUIImageSet::SetNativeResolution)
        .def("NotifyScreenResolution", &IGUIImageSet::NotifyScreenResolution);
    return bound;
}

luabind::class_<IGUIScheme> GuiSchemeClass()
{
    luabind::class_<IGUIScheme> bound("IGUIScheme");
    bound.def("LoadResources", &IGUIScheme::LoadResources)
        .def("UnloadResources", &IGUIScheme::UnloadResources)
        .def("ResourcesLoaded", &IGUIScheme::ResourcesLoaded)
        .def("GetName", &Core::CBase::GetName)
        .def("GetDefaultResourceGroup", &IGUIScheme::GetDefaultResourceGroup)
        .def("SetDefaultResourceGroup", &IGUIScheme::SetDefaultResourceGroup);
    return bound;
}

}

// module(state) is given no name, so the classes land in the global table. Each of the three entry
// points here installs the exception handler itself before registering, so none relies on another
// having run.
void BindGuiTextureAndFontClasses(lua_State* state)
{
    InstallBindingExceptionHandler();
    luabind::module(state)[GuiTextureClass()];
    luabind::module(state)[GuiFontClass()];
}

// Kept apart from the texture and font step because BindGuiBaseClasses runs BindGuiWindowClass
// between the two; merging them would change the registration order.
void BindGuiImageClasses(lua_State* state)
{
    InstallBindingExceptionHandler();
    luabind::module(state)[GuiImageClass()];
    luabind::module(state)[GuiImageSetClass()];
}

void BindGuiSchemeClass(lua_State* state)
{
    InstallBindingExceptionHandler();
    luabind::module(state)[GuiSchemeClass()];
}

}
