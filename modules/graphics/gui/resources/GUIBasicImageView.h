#ifndef PRISMANE_GUIBASICIMAGEVIEW_H
#define PRISMANE_GUIBASICIMAGEVIEW_H

// Reads what CEGUI 0.8's BasicImage keeps but does not show: its area on its
// texture, its scaling mode and its native resolution, which the image rows
// and the image sets need. It works on every BasicImage, also
// those CEGUI loaded before the engine first looked (the scheme's), so
// CEGUI's own image class stays in place: swapping the image manager's
// factory would leave those images with a destroyed factory.

#include <CEGUI/BasicImage.h>

namespace TorvaneApi
{

class CBasicImageView : private CEGUI::BasicImage
{
public:
    CBasicImageView() = delete;

    /// The image's area on its texture, in pixels.
    static const CEGUI::Rectf& AreaOf(const CEGUI::BasicImage& image) { return image.*(&CBasicImageView::d_area); }
    /// How the image scales with the display.
    static CEGUI::AutoScaledMode AutoScaledOf(const CEGUI::BasicImage& image)
    {
        return image.*(&CBasicImageView::d_autoScaled);
    }
    /// The display size the image was made for.
    static const CEGUI::Sizef& NativeResolutionOf(const CEGUI::BasicImage& image)
    {
        return image.*(&CBasicImageView::d_nativeResolution);
    }
};

}

#endif
