// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's JSON reader and writer: every saved record becomes text and comes back through
// here, so the save format is decided in one place (the record's Describe and Engine::Json).
//
//   std::string text = Common::Utils::JsonHelper::ToJson(*Data);           // {"Money":5000}
//   std::unique_ptr<AvatarManagerData> d = JsonHelper::ToObject<AvatarManagerData>(text, &why);
//
// ToObject never throws: text that cannot be read as the record gives null and the reason.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Json/Archive.h"

namespace Common::Utils {

class JsonHelper {
  public:
    template <class T> static std::string ToJson(const T& obj) { return Engine::Json::ToJson(obj); }

    // A newly constructed T with every member of the text taken in, or null when the text is not
    // a readable T (the reason goes to *error). List elements that cannot be read are left out
    // and named in *skipped.
    template <class T>
    static std::unique_ptr<T> ToObject(std::string_view json, std::string* error = nullptr,
                                       std::vector<Engine::Json::SkippedElement>* skipped = nullptr) {
        auto obj = std::make_unique<T>();
        if (!Engine::Json::FromJson(json, *obj, error, skipped)) return nullptr;
        return obj;
    }
};

} // namespace Common::Utils
