/*
 * Signs the player in under a typed name, which becomes both the user id and, after "name:", the
 * token. An attempt goes through the fate from answerLater and then the prompt, and the first step
 * that ends it reports the result.
 */
#include "platform/local/social/LocalSocialLogin.h"

#include <string_view>
#include <utility>

namespace Platform {
namespace {

// For " Ann " the first letter is at 1 and the last at 3, so 3 + 1 - 1 = 3 characters are kept.
std::string trimmed(const std::string& text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

}  // namespace

void LocalSocialLogin::initialize(std::function<void()> onInitialized) {
    later(std::move(onInitialized));
}

void LocalSocialLogin::logIn(const std::vector<std::string>&, std::function<void(const SocialLoginResult&)> onResult) {
    answerLater("logIn", [this, onResult = std::move(onResult)](Fate fate) {
        // Checked when the answer falls due, not when logIn is called.
        if (!activated)
            return onResult({.error = "The sign-in service has not been started."});
        if (fate != Fate::Served)
            return onResult(
                {.error = fate == Fate::Offline ? "The sign-in service is offline." : "The sign-in failed."});

        askForName([token = token, onResult](const std::optional<std::string>& answer) {
            const std::string name = trimmed(answer.value_or(""));
            if (name.empty())
                return onResult({.cancelled = true});
            *token = SocialAccessToken{.token = "name:" + name, .userId = name};
            onResult({.accessToken = *token});
        });
    });
}

}  // namespace Platform
