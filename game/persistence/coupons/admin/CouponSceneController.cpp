/*
 * Runs the form that creates a coupon package. A click joins the reward fields into one text,
 * splits it into lines, checks the code and each line, and only then posts the package to the
 * chosen service. The outcome of every step ends in the one status line, red for a refusal or
 * failure and green for success. The splitting, checking and posting steps are static and work
 * without the form's fields.
 */
#include "game/persistence/coupons/admin/CouponSceneController.h"

#include "game/config/ItemTypes.h"
#include "game/config/core/InfoUtil.h"
#include "platform/assets/ComponentRegistry.h"
#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/core/Guid.h"
#include "zuengine/foundation/core/Numbers.h"
#include "zuengine/foundation/core/Utf8.h"
#include "zuengine/foundation/logging/LogUtil.h"
#include "zustage/concurrent/executor/MainThreadExecutor.h"
#include "zustage/services/web/WebRequestClient.h"

namespace Kestin::Orvale {
namespace {

// The inks of the kit for texts on cream: a status line reads calmly beside the form.
constexpr Color red{0xc4 / 255.0f, 0x34 / 255.0f, 0x4a / 255.0f, 1};
constexpr Color green{0x25 / 255.0f, 0x80 / 255.0f, 0x3f / 255.0f, 1};

}  // namespace

REGISTER_COMPONENT(CouponSceneController);
REGISTER_METHODS(CouponSceneController, GeneratioUUID, GenerateCodeClicked);

void CouponSceneController::onStart() {
    // The web service answers through it, and without the game's entry object nobody else makes it.
    if (!MainThreadExecutor::instance())
        MainThreadExecutor::create();
    // The line stays hidden until SetStatus has something to show.
    statusText->sceneObject().setActive(false);
}

void CouponSceneController::GeneratioUUID() {
    couponCodeField->setText(Guid::newGuid().toString());
}

// Only the ends of the whole text are trimmed, so spaces inside it stay with their line. "a\n\nb"
// gives "a", "" and "b", and an empty text gives one empty line, never an empty list.
std::vector<std::string> CouponSceneController::splitRewards(std::string_view text) {
    std::vector<std::string> lines;
    const std::string_view whole = trimmed(text);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = whole.find('\n', start);
        lines.emplace_back(whole.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

// The size test stands before arguments[1] is read, so a line with fewer than two arguments is
// reported instead of being read past its end. Lines after the first wrong one are not looked at.
std::optional<std::string> CouponSceneController::firstWrongLine(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::vector<std::string> arguments;
        if (!InfoUtil::tryParseCommand<RewardType>(line, arguments) || arguments.size() < 2 ||
            !tryParseInt(arguments[1]))
            return line;
    }
    return std::nullopt;
}

Future<CouponSceneController::CouponPackageRecord>
CouponSceneController::createPackage(ServiceEndpoint::ServiceMode mode, const std::string& code, bool reusable,
                                     const std::vector<std::string>& rewards) {
    // A missing token throws before there is a future: it is a failure like any other.
    return Futures::exceptionToFailure([&] {
        ZuServerRequestClient& client = ZuServerRequestClient::instance();
        if (!client.hasAuthorizationToken())
            client.setAuthorizationToken(ServiceEndpoint::authorizationToken());
        return client.makeRequest<CouponPackageRecord>(HTTPRequest::POST,
                                                       ServiceEndpoint::getEndpoint(mode) + "/createPackage",
                                                       CouponPackageRecord{code, reusable, rewards});
    });
}

// The separator is added only once there is some text, so empty fields at the start leave no
// trace, while one in the middle leaves an empty line: "", "a", "", "b" gives "a\n\nb".
std::string CouponSceneController::rewardsText() const {
    std::string text;
    for (const Handle<InputField>& line : rewardsField) {
        if (!text.empty())
            text += '\n';
        text += line->text();
    }
    return text;
}

void CouponSceneController::GenerateCodeClicked() {
    const std::string code = couponCodeField->text();
    if (Utf8::length(code) < minimumCodeLength) {  // letters, not bytes
        // The text spells out the 6, so it has to change together with minimumCodeLength.
        SetStatus("Coupon needs to be at least 6 characters long", red);
        return;
    }
    const std::vector<std::string> lines = splitRewards(rewardsText());
    if (const auto wrong = firstWrongLine(lines)) {
        LogUtil::logError(formatText("{0} has wrong format", *wrong));
        SetStatus(formatText("FAILED: {0} has wrong format", *wrong), red);
        return;
    }
    using enum ServiceEndpoint::ServiceMode;
    const ServiceEndpoint::ServiceMode mode = forDevelopementToggle->isOn() ? Development : Production;
    // The toggle says "one time" and the record says "reusable", hence the negation: toggle on
    // sends reusable = false. The mode is captured by value, so the status names the service that
    // was asked even if the player of the form flips the toggle meanwhile.
    createPackage(mode, code, !oneTimeUseToggle->isOn(), lines)
        .onComplete([status = Handle<CouponSceneController>(this), mode](const Validation<CouponPackageRecord>& made) {
            // The reply can come after the form is gone; the handle then tests false and the
            // result is dropped.
            if (!status)
                return;
            if (made.hasException())
                status->SetStatus(formatText("FAILED: {0}\nEnd point mode: {1}", messageOf(made.exception()), mode),
                                  red);
            else
                status->SetStatus(formatText("SUCCESS\nEnd point mode: {0}", mode), green);
        });
}

void CouponSceneController::SetStatus(const std::string& text, Color color) {
    statusText->sceneObject().setActive(true);
    statusText->setText(text);
    statusText->setColor(color);
}

}  // namespace Kestin::Orvale
