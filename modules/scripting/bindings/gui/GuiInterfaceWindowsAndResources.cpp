// The GUI API class's entries for what the GUI is made of: schemes, windows
// and the layouts that bring them, and image sets.

#include "scripting/bindings/BindingPch.h"

#include "scripting/bindings/gui/GuiInterfaceParts.h"

namespace Quillex
{

namespace
{

using luabind::class_;
using TorvaneApi::IGUIImageSet;
using TorvaneApi::IGUIInterface;
using TorvaneApi::IGUIWindow;

typedef void (IGUIInterface::*GuiApiWindowRemoveByObject)(IGUIWindow*);
typedef void (IGUIInterface::*GuiApiWindowRemoveByName)(const std::string&);
typedef IGUIWindow* (IGUIInterface::*GuiApiLoadLayoutWithPrefix)(const std::string&, const std::string&);
typedef IGUIWindow* (IGUIInterface::*GuiApiLoadLayoutPlain)(const std::string&, bool);
typedef IGUIImageSet* (IGUIInterface::*GuiApiImageSetAddOverTexture)(const std::string&, TorvaneApi::IGUITexture*);
typedef IGUIImageSet* (IGUIInterface::*GuiApiImageSetAddFromFile)(const std::string&, const std::string&);
typedef IGUIImageSet* (IGUIInterface::*GuiApiImageSetAddFromImage)(const std::string&, const std::string&,
                                                             const std::string&);
typedef void (IGUIInterface::*GuiApiImageSetRemoveByName)(const std::string&);
typedef void (IGUIInterface::*GuiApiImageSetRemoveByObject)(IGUIImageSet*);

/// Schemes, windows and layouts.
void DefGuiApiSchemeAndWindowEntries(class_<IGUIInterface>& bound)
{
    bound.def("LoadScheme", &IGUIInterface::LoadScheme)
        .def("UnloadScheme", &IGUIInterface::UnloadScheme)
        .def("IsSchemePresent", &IGUIInterface::IsSchemePresent)
        .def("GetScheme", &IGUIInterface::GetScheme)
        .def("UnloadAllSchemes", &IGUIInterface::UnloadAllSchemes)
        .def("WindowAdd", &IGUIInterface::WindowAdd)
        .def("WindowRemove", static_cast<GuiApiWindowRemoveByObject>(&IGUIInterface::WindowRemove))
        .def("WindowRemove", static_cast<GuiApiWindowRemoveByName>(&IGUIInterface::WindowRemove))
        .def("WindowGet", &IGUIInterface::WindowGet)
        .def("IsWindowPresent", &IGUIInterface::IsWindowPresent)
        .def("WindowRemoveAll", &IGUIInterface::WindowRemoveAll)
        .def("LoadWindowLayout", static_cast<GuiApiLoadLayoutWithPrefix>(&IGUIInterface::LoadWindowLayout))
        .def("LoadWindowLayout", static_cast<GuiApiLoadLayoutPlain>(&IGUIInterface::LoadWindowLayout));
}

/// Image sets.
void DefGuiApiImageSetEntries(class_<IGUIInterface>& bound)
{
    bound.def("ImageSetAdd", static_cast<GuiApiImageSetAddOverTexture>(&IGUIInterface::ImageSetAdd))
        .def("ImageSetAdd", static_cast<GuiApiImageSetAddFromFile>(&IGUIInterface::ImageSetAdd))
        .def("ImageSetAdd", static_cast<GuiApiImageSetAddFromImage>(&IGUIInterface::ImageSetAdd))
        .def("ImageSetRemove", static_cast<GuiApiImageSetRemoveByName>(&IGUIInterface::ImageSetRemove))
        .def("ImageSetRemove", static_cast<GuiApiImageSetRemoveByObject>(&IGUIInterface::ImageSetRemove))
        .def("ImageSetRemoveAll", &IGUIInterface::ImageSetRemoveAll)
        .def("ImageSetGet", &IGUIInterface::ImageSetGet);
}

}

void DefGuiApiWindowAndResourceEntries(class_<IGUIInterface>& bound)
{
    DefGuiApiSchemeAndWindowEntries(bound);
    DefGuiApiImageSetEntries(bound);
}

}
