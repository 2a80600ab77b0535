// The host on a desktop, where there is no ad network: no banner, no interstitial, and every reward
// is granted at once.
#pragma once

#include "app/Host.h"

#include <filesystem>

namespace game {

class DesktopHost final : public Host
{
public:
    // A shared picture is copied into `picturesFolder`.
    explicit DesktopHost(std::filesystem::path picturesFolder);

    void request(std::string_view method, std::span<const std::string> arguments) override;
    bool isConnected() override;

private:
    void sharePicture() const;

    std::filesystem::path picturesFolder;
};

// The folder that the user's desktop calls its own, else ~/Pictures; empty without a home.
std::filesystem::path findPicturesFolder();

} // namespace game
