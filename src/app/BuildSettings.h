// What the publisher chose when the game was built; see cmake/BuildSettings.cmake.
#pragma once

#include <array>
#include <string>

namespace game {

struct BuildSettings
{
    std::string promotionServiceUrl;
    std::string storeSearchUrl;
    std::string ownStorePageUrl;
    std::string otherAppStoreUrl;
    std::array<std::string, 3> houseBannerUrls;
    std::array<std::string, 4> socialUrls;
    std::array<std::string, 6> adIdentifiers; // never to be logged
};

// Not const, so that replay and the tests can stand in for a publisher.
extern BuildSettings buildSettings;

// Java class paths, with slashes.
extern const char* const AppActivityClassName;
extern const char* const InternetClassName;

} // namespace game
