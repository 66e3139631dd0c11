#ifndef ET_EDITRECT_H
#define ET_EDITRECT_H

// A rectangle of elements, both corners included: what a brush stroke
// covers, what waits for upload.

namespace ET
{

struct EditRect
{
    unsigned int x0 = 1;  ///< first column
    unsigned int z0 = 1;  ///< first row
    unsigned int x1 = 0;  ///< last column
    unsigned int z1 = 0;  ///< last row

    /// True when it holds no element (x1 < x0 or z1 < z0).
    bool isEmpty() const { return x1 < x0 || z1 < z0; }
};

}

#endif
