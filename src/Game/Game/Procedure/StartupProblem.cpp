// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game/Procedure/StartupProblem.h"

#include "Common/Utils/Runtime/Extension/Resource/ResourceFailure.h"
#include "Engine/Framework/Language/LanguageService.h"

namespace Game::Procedure {

using Engine::Framework::Language::Tr;

using Engine::Assets::EFailureKind;

// Turns the kind of a resource failure into a translated sentence for the player. Only HttpError
// looks further, at the status code. A kind without a case of its own falls to the general
// message, so a newly added kind still gets some text.
std::string StartupProblem::MessageFor(const Common::Resource::ResourceFailure& failure) {
    switch (failure.Kind) {
    case EFailureKind::Unreachable:
        return Tr("无法连接资源服务器，请检查网络后重试。");
    case EFailureKind::HttpError:
        // 404 has its own sentence; another status is put in place of {0}, so a 503 is shown as
        // 503 in the text.
        if (failure.StatusCode == 404) return Tr("资源服务器上没有这个版本的资源（404）。");
        return Tr("资源服务器出错（{0}），请稍后重试。", {std::to_string(failure.StatusCode)});
    case EFailureKind::Redirect:
        return Tr("资源服务器把请求转到了不允许的地址，已拒绝。");
    case EFailureKind::TooSlow:
        return Tr("资源服务器响应太慢，下载已停止。");
    case EFailureKind::BadManifest:
        return Tr("资源服务器发来的资源清单无效。");
    case EFailureKind::BadFile:
        return Tr("下载的资源文件已损坏或不完整。");
    case EFailureKind::Storage:
        return Tr("无法把资源保存到本机，请检查存储空间。");
    default:
        return Tr("资源初始化失败。");
    }
}

} // namespace Game::Procedure
