#ifndef ASHGRAVE_SCREENSIZE_H
#define ASHGRAVE_SCREENSIZE_H

// The size of the X server's default screen, for the resolution "Default".

namespace Ashgrave
{

/// The default screen's width and height in pixels; false without a display.
bool DefaultScreenSize(int& width, int& height);

}

#endif
