// Text for Java. The game's text is bytes that are meant to be UTF-8, and Java wants well-formed
// UTF-16: a NUL stays a character, and a byte that is no part of well-formed UTF-8 becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace game {

std::u16string javaText(std::string_view bytes);

} // namespace game
