/*
 * Wraps the callback-style social login service in futures and offers it as a platform sign-in.
 * The service is started once, in the constructor, and the stored start future gates each login. A
 * login first looks for a token the service already holds, then joins a sign-in under way, and
 * only then opens a new one.
 */
#include "game/persistence/login/FacebookPlatform.h"

#include "game/persistence/login/ZuPlatformException.h"
#include "platform/services/Service.h"
#include "platform/services/social/ISocialLogin.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/logging/Logging.h"
#include "zustage/concurrent/executor/ThreadUtil.h"

namespace Kestin::Orvale {
namespace {

/// The service's callbacks as futures.
namespace ZuFaceBook {

ISocialLogin& service() {
    return Service<ISocialLogin>::get();
}

std::optional<SocialAccessToken> GetAccessToken() {
    return service().accessToken();
}

bool IsAuthenticated() {
    return GetAccessToken().has_value();
}

Future<bool> Init() {
    const Promise<bool> promise;
    // The app is activated before the promise resolves, so a login chained on this future starts
    // after the activation.
    service().initialize([promise] {
        service().activateApp();
        promise.resolve(true);
    });
    return ThreadUtil::currentThreadResolve(promise.future());
}

Future<SocialAccessToken> LoginWithReadPermission(const std::vector<std::string>& permissions) {
    const Promise<SocialAccessToken> promise;
    service().logIn(permissions, [promise](const SocialLoginResult& result) {
        // Success needs a token both at the service and in the result. Cancelling is tested next,
        // so that it is not logged as an error; what is left counts as LOGIN_ERROR.
        if (IsAuthenticated() && result.accessToken)
            return promise.resolve(*result.accessToken);
        if (result.cancelled)
            return promise.reject(ZuPlatformException(ZuPlatformException::LOGIN_CANCEL));
        // The service's own words go only to the log, with the raw result standing in for an empty
        // error text. The caller gets just the reason.
        Logging::logErrorInMainThread(result.error.empty() ? result.raw : result.error);
        promise.reject(ZuPlatformException(ZuPlatformException::LOGIN_ERROR));
    });
    return ThreadUtil::currentThreadResolve(promise.future());
}

void Logout() {
    service().logOut();
}

}  // namespace ZuFaceBook

IPlatform::LoginResultPtr resultOf(const SocialAccessToken& token) {
    return std::make_shared<FacebookPlatform::FacebookLoginResult>(token.token, token.userId);
}

}  // namespace

FacebookPlatform& FacebookPlatform::instance() {
    static auto& platform = *new FacebookPlatform;
    return platform;
}

// A sign-in that cannot start must not stop the device's own login, which is what first comes here.
FacebookPlatform::FacebookPlatform() : initFuture(Futures::exceptionToFailure(ZuFaceBook::Init)) {}

Future<IPlatform::LoginResultPtr> FacebookPlatform::login() {
    // The start is not tried again, so once it has failed, each login fails with the same
    // exception. A start still pending passes this test and is waited for in the flatmap below.
    if (initFuture.isFailure())
        return Futures::failure(initFuture.exception());
    if (const auto token = ZuFaceBook::GetAccessToken())
        return Futures::success(resultOf(*token));
    // Only a pending sign-in is shared. A completed one is replaced whether it succeeded or
    // failed, so a player who cancelled can be asked again.
    if (!loginFuture || loginFuture.isCompleted())
        loginFuture =
            initFuture.flatmap([] { return ZuFaceBook::LoginWithReadPermission({"public_profile"}); }).map(resultOf);
    return ThreadUtil::currentThreadResolve(loginFuture);
}

Future<bool> FacebookPlatform::logout() {
    if (!ZuFaceBook::IsAuthenticated())
        return Futures::sFalse();
    ZuFaceBook::Logout();
    return Futures::sTrue();
}

}  // namespace Kestin::Orvale
