#ifndef ASHGRAVE_TEXT_UTF8TEXT_H
#define ASHGRAVE_TEXT_UTF8TEXT_H

// Whether a text read from a file the player or a project supplies is UTF-8:
// the game's files hold their texts so, and a text that is not (a damaged
// byte, another encoding) is refused where it is read instead of reaching
// the GUI or a path as bytes nobody wrote.

#include <cstddef>
#include <string>

namespace Ashgrave
{

/// True when `text` is well-formed UTF-8: no stray continuation byte, no
/// sequence cut short, no overlong form, no surrogate and nothing above
/// U+10FFFF. The empty text is UTF-8.
inline bool IsUtf8(const std::string& text)
{
    const std::size_t size = text.size();
    std::size_t at = 0;
    while (at < size)
    {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80)
        {
            ++at;
            continue;
        }
        std::size_t length = 0;
        unsigned long code = 0;
        unsigned long least = 0;
        if ((lead & 0xE0) == 0xC0)
        {
            length = 2;
            code = lead & 0x1F;
            least = 0x80;
        }
        else if ((lead & 0xF0) == 0xE0)
        {
            length = 3;
            code = lead & 0x0F;
            least = 0x800;
        }
        else if ((lead & 0xF8) == 0xF0)
        {
            length = 4;
            code = lead & 0x07;
            least = 0x10000;
        }
        else
            return false;
        if (size - at < length)
            return false;
        for (std::size_t next = 1; next < length; ++next)
        {
            const unsigned char part = static_cast<unsigned char>(text[at + next]);
            if ((part & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (part & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        at += length;
    }
    return true;
}

}

#endif
