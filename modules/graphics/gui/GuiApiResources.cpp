#include "GuiAPIInterface.h"

#include <TorvaneApi/GraphicsTypes.h>

namespace TorvaneApi
{

IGUIImageSet* CGUIAPIInterface::ImageSetAdd(const std::string&, IGUITexture*)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::ImageSetAdd");
}

IGUIImageSet* CGUIAPIInterface::ImageSetAdd(const std::string&, const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::ImageSetAdd");
}

IGUIImageSet* CGUIAPIInterface::ImageSetAdd(const std::string&, const std::string&, const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::ImageSetAdd");
}

void CGUIAPIInterface::ImageSetRemove(IGUIImageSet*)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::ImageSetRemove");
}

void CGUIAPIInterface::ImageSetRemove(const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::ImageSetRemove");
}

void CGUIAPIInterface::ImageSetRemoveAll()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::ImageSetRemoveAll");
}

IGUIImageSet* CGUIAPIInterface::ImageSetGet(const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::ImageSetGet");
}

IGUITexture* CGUIAPIInterface::TextureAdd()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::TextureAdd");
}

IGUITexture* CGUIAPIInterface::TextureAdd(const std::string&, const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::TextureAdd");
}

IGUITexture* CGUIAPIInterface::TextureAdd(float)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::TextureAdd");
}

void CGUIAPIInterface::TextureRemove(IGUITexture*)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::TextureRemove");
}

void CGUIAPIInterface::TextureRemoveAll()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::TextureRemoveAll");
}

void CGUIAPIInterface::SetDefaultFont(IGUIFont*)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::SetDefaultFont");
}

void CGUIAPIInterface::SetDefaultFont(const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::SetDefaultFont");
}

IGUIFont* CGUIAPIInterface::GetDefaultFont()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetDefaultFont");
}

void CGUIAPIInterface::DestroyFont(const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::DestroyFont");
}

IGUIFont* CGUIAPIInterface::GetFont(const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetFont");
}

IGUIFont* CGUIAPIInterface::CreateFont(const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::CreateFont");
}

IGUIImage* CGUIAPIInterface::GetDefaultMouseCursor()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetDefaultMouseCursor");
}

void CGUIAPIInterface::SetDefaultMouseCursor(IGUIImage*)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::SetDefaultMouseCursor");
}

IGUITooltip* CGUIAPIInterface::GetDefaultTooltip()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetDefaultTooltip");
}

IGUIScheme* CGUIAPIInterface::LoadScheme(const std::string&, const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::LoadScheme");
}

void CGUIAPIInterface::UnloadScheme(const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::UnloadScheme");
}

bool CGUIAPIInterface::IsSchemePresent(const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::IsSchemePresent");
}

IGUIScheme* CGUIAPIInterface::GetScheme(const std::string&)
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::GetScheme");
}

void CGUIAPIInterface::UnloadAllSchemes()
{
    NotYetImplemented("TorvaneApi::CGUIAPIInterface::UnloadAllSchemes");
}

}
