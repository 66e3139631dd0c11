#ifndef FORESTS_BATCHPAGEPROGRAM_H
#define FORESTS_BATCHPAGEPROGRAM_H

// The vertex programs of batch pages, generated per vertex format as GLSL
// 1.20 and shared by name: lighting per vertex, vertex colours, an alpha that
// fades out between two distances from the camera, and for wind batches a
// sway driven by the elapsed time. Plain and wind programs differ only in the
// rows marked wind below; the name tells the format, not the kind.

#include <string>
#include <vector>

namespace Ogre
{
class VertexDeclaration;
}

namespace Forests
{

class BatchPageProgram
{
public:
    /// What a program is made for.
    struct Format
    {
        bool fade = false;    ///< fades out between the visible and invisible distance
        bool lit = false;     ///< lights per vertex with light 0
        bool colour = false;  ///< the format has a diffuse colour element
        /// Component counts (1 to 4) of the texture coordinates, in declaration
        /// order; for wind the last two are the added params and origin.
        std::vector<int> texCoords;
        bool wind = false;  ///< sways with the time, reading params and origin
    };

    /// The colour and texture-coordinate elements of decl, with fade, lit and wind as given.
    static Format describe(const Ogre::VertexDeclaration& decl, bool fade, bool lit, bool wind);
    /// "BatchPage_" [fade_] [lit_] [clr_] then each coordinate's count and "_", then "vp".
    static std::string name(const Format& format);
    /// The program text for format.
    static std::string source(const Format& format);
    /// The program's name, after creating and loading it in the default group
    /// unless Ogre has one of that name already.
    static std::string make(const Format& format);
};

}  // namespace Forests

#endif
