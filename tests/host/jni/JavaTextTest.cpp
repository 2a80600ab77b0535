/*
 * Checks the conversion of UTF-8 bytes to the UTF-16 text of a Java string, for valid input and
 * for each way in which bytes can be malformed.
 */
#include "host/jni/JavaText.h"

#include <gtest/gtest.h>

namespace test {
namespace {

struct TextCase
{
    std::string bytes;
    std::u16string text;
};

TEST(JavaText, DecodesUtf8AndReplacesEachByteThatIsNoPartOfIt)
{
    using namespace std::string_literals;
    // A broken sequence yields one U+FFFD for each of its bytes, and decoding resumes at the next
    // valid character: F0 9F 8D followed by an exclamation mark gives three replacements and the
    // mark. The s suffix keeps the NUL inside the text.
    const TextCase cases[] = {
        {"", u""},
        {"caf\xC3\xA9 \xE2\x82\xAC", u"caf\u00E9 \u20AC"},
        {"a\0b"s, u"a\0b"s},
        {"\xF0\x9F\x8D\xB0", u"\U0001F370"},
        {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", u"\uFFFF\U0010FFFF"},
        {"\xFF\x80", u"\uFFFD\uFFFD"},
        {"x\xC3", u"x\uFFFD"},
        {"\xC3(", u"\uFFFD("},
        {"\xC0\x80", u"\uFFFD\uFFFD"},                     // an overlong NUL
        {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},           // an overlong slash
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // a surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"\xF0\x9F\x8D!", u"\uFFFD\uFFFD\uFFFD!"},         // cut short
        {"\xF0\x9F\x8D\xB0\xFF\xC3\xA9", u"\U0001F370\uFFFD\u00E9"},
    };
    // Printing the bytes escaped makes a failing case recognisable.
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(game::javaText(bytes), text) << testing::PrintToString(bytes);
}

} // namespace
} // namespace test
