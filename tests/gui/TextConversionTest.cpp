// Texts reach CEGUI decoded as UTF-8 when they are valid UTF-8, else one
// character per byte. Plain ASCII takes a quicker way than the check and the
// decoding: the table holds texts either side of that way's edges (a high
// byte at each place of its word-sized reads, a NUL inside the text) with
// the characters CEGUI must get.

#include "graphics/gui/GuiText.h"

#include <CEGUI/String.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

std::vector<CEGUI::utf32> Characters(const CEGUI::String& text)
{
    return std::vector<CEGUI::utf32>(text.begin(), text.end());
}

std::vector<CEGUI::utf32> Bytes(const std::string& text)
{
    std::vector<CEGUI::utf32> characters;
    for (const char byte : text)
        characters.push_back(static_cast<unsigned char>(byte));
    return characters;
}

TEST(TextConversion, TextsReachCeguiAsUtf8OrOneCharacterPerByte)
{
    using Chars = std::vector<CEGUI::utf32>;
    const std::string sixteen = "abcdefghijklmnop";
    struct Case
    {
        const char* what;
        std::string text;
        Chars characters;
    } const cases[] = {
        {"empty", "", {}},
        {"ASCII", "Health: 40 / 100", Bytes("Health: 40 / 100")},
        {"ASCII of whole words", sixteen, Bytes(sixteen)},
        {"ASCII beyond whole words", sixteen + "qr", Bytes(sixteen + "qr")},
        {"a NUL ends ASCII as it ends decoding", std::string("ab\0cd", 5), {'a', 'b'}},
        {"a NUL inside a word", std::string("abc\0efghijklmnop", 16), {'a', 'b', 'c'}},
        {"a NUL ends valid UTF-8", std::string("\xC3\xA9\0x", 4), {0xE9}},
        {"a NUL stays in text read by bytes", std::string("ab\0c\xE9", 5), {'a', 'b', 0, 'c', 0xE9}},
        {"a high byte ending the first word", "abcdefg\xE9", Bytes("abcdefg\xE9")},
        {"a high byte first in the second word", "abcdefgh\xE9jklmnop", Bytes("abcdefgh\xE9jklmnop")},
        {"a high byte ending the second word", "abcdefghijklmno\xE9", Bytes("abcdefghijklmno\xE9")},
        {"a high byte in the tail", sixteen + "q\xE9", Bytes(sixteen + "q\xE9")},
        {"a high byte first of all", "\xE9" + sixteen, Bytes("\xE9" + sixteen)},
        {"UTF-8 in the tail", "abcdefghijklmno\xC3\xA9", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k',
                                                          'l', 'm', 'n', 'o', 0xE9}},
        {"UTF-8 of two bytes", "Fen\xC3\xAAtre", {'F', 'e', 'n', 0xEA, 't', 'r', 'e'}},
        {"UTF-8 of three bytes", "\xE2\x82\xAC 5", {0x20AC, ' ', '5'}},
        {"UTF-8 of four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
        {"an overlong form", "\xC0\xAF", {0xC0, 0xAF}},
        {"an overlong form of three bytes", "\xE0\x80\xAF", {0xE0, 0x80, 0xAF}},
        {"a surrogate", "\xED\xA0\x80", {0xED, 0xA0, 0x80}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {0xF4, 0x90, 0x80, 0x80}},
        {"a lone continuation byte", "x\x80", {'x', 0x80}},
        {"a cut sequence", "Caf\xC3", {'C', 'a', 'f', 0xC3}},
        {"Latin-1", "Caf\xE9 cr\xE8me", Bytes("Caf\xE9 cr\xE8me")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Characters(Prismane::GuiText::ToCegui(c.text)), c.characters) << c.what;
}

}
