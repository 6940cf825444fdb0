// SPDX-License-Identifier: GPL-3.0-or-later
#include "Common/Utils/Runtime/Extension/Resource/GameQueryServices.h"

#include "Common/Utils/Runtime/Extension/Resource/StreamingAssetsHelper.h"

namespace Common::Resource {

// Forwards the package's question about a built-in file to StreamingAssetsHelper, which decides
// the answer, so this class keeps no state itself.
bool GameQueryServices::Query(const std::string& packageName, const std::string& fileName,
                              const std::string& fileCRC) {
    return StreamingAssetsHelper::FileExists(packageName, fileName, fileCRC);
}

} // namespace Common::Resource
