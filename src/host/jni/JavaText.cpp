/*
 * Converts bytes to UTF-16 one character at a time. decodeAt checks and decodes the sequence at a
 * position, and javaText appends one or two units for it, or U+FFFD where the sequence is
 * malformed.
 */
#include "host/jni/JavaText.h"

#include <cstddef>

namespace game {
namespace {

constexpr char16_t replacement = u'\uFFFD';

struct Decoded
{
    char32_t point = 0;
    std::size_t length = 0; // 0 when the bytes there are no well-formed UTF-8
};

// Overlong forms, surrogates and points past U+10FFFF are not well-formed, which the range of each
// lead's second byte rules out.
Decoded decodeAt(std::string_view bytes, std::size_t at)
{
    // The cast matters where char is signed: bytes from 0x80 up would compare as negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};

    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0, a second byte from A0 means at least U+0800; after ED, one up to 9F stays
        // below the surrogates at U+D800. F0 and F4 likewise bound the points to U+10000 and
        // U+10FFFF.
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return {};
    }
    // `at` must lie within the bytes, as javaText's loop ensures, or this subtraction would wrap.
    if (bytes.size() - at < length)
        return {};

    // Keeps the lead's payload bits: 5, 4 or 3 for lengths 2, 3 and 4. E2 82 AC gives 2, then
    // 0x82, then 0x20AC.
    char32_t point = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF))
            return {};
        point = point << 6 | (next & 0x3F);
    }
    return {point, length};
}

} // namespace

std::u16string javaText(std::string_view bytes)
{
    std::u16string text;
    // Enough for any input, as no sequence yields more units than it has bytes.
    text.reserve(bytes.size());
    for (std::size_t at = 0; at < bytes.size();) {
        const Decoded decoded = decodeAt(bytes, at);
        if (decoded.length == 0) {
            text.push_back(replacement);
            // Only one byte is skipped, so a good character right after a broken sequence
            // survives: E2 82 41 gives two U+FFFD and an A.
            ++at;
            continue;
        }
        if (decoded.point < 0x10000) {
            text.push_back(static_cast<char16_t>(decoded.point));
        } else {
            // U+1F600 leaves 0xF600, whose upper ten bits make D83D and lower ten DE00.
            const char32_t above = decoded.point - 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 | above >> 10));
            text.push_back(static_cast<char16_t>(0xDC00 | (above & 0x3FF)));
        }
        at += decoded.length;
    }
    return text;
}

} // namespace game
