#pragma once

#include "platform/local/LocalService.h"
#include "platform/services/social/ISocialLogin.h"

namespace Platform {

/// Asks the player for a name, and that name is the account. Its operation is called "logIn".
class LocalSocialLogin final : public ISocialLogin, public LocalService {
public:
    /// Takes the name, or none if the player cancelled. A blank name cancels too.
    using NameCallback = std::function<void(std::optional<std::string> name)>;
    /// Shows the question, and calls back once.
    using NamePrompt = std::function<void(NameCallback)>;

    explicit LocalSocialLogin(NamePrompt askForName) : askForName(std::move(askForName)) {}

    void initialize(std::function<void()> onInitialized) override;
    void activateApp() override { activated = true; }

    void logIn(const std::vector<std::string>& readPermissions,
               std::function<void(const SocialLoginResult&)> onResult) override;
    void logOut() override { token->reset(); }
    std::optional<SocialAccessToken> accessToken() const override { return *token; }

private:
    NamePrompt askForName;
    bool activated = false;
    // Shared with an open prompt, which may outlive this.
    std::shared_ptr<std::optional<SocialAccessToken>> token = std::make_shared<std::optional<SocialAccessToken>>();
};

}  // namespace Platform
