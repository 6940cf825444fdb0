// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The built-in query handed to the package: a file counts as built in when the built-in manifest
// lists it, whatever its CRC.
#include "Engine/Assets/PackageServices.h"

namespace Common::Resource {

class GameQueryServices : public Engine::Assets::IBuildinQueryServices {
  public:
    static constexpr bool CompareFileCRC = false;
    bool Query(const std::string& packageName, const std::string& fileName,
               const std::string& fileCRC) override;
};

} // namespace Common::Resource
