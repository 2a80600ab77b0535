// Reads any bytes as each of the promotion service's documents, with every reader the game has, and
// stops the program when a reading breaks its promise. Shared by the fuzzer and the corpus test.
#pragma once

#include <string_view>

namespace test {

void readAsEveryFeed(std::string_view bytes);

} // namespace test
