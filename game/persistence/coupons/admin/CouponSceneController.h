#pragma once

#include "game/Prelude.h"
#include "game/persistence/backend/ServiceEndpoint.h"
#include "game/persistence/coupons/RedeemService.h"
#include "platform/canvas/text/CanvasText.h"
#include "platform/canvas/text/InputField.h"
#include "platform/canvas/widgets/Toggle.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Kestin::Orvale {

/// The operators' form that makes a coupon on the game's own web service: a code, its rewards one to a line, whether
/// it can be used again, and which service. It is a scene of its own, which the game never opens.
class CouponSceneController final : public Component {
public:
    using CouponPackageRecord = RedeemPackageProtocol::CouponPackageRecord;

    static constexpr int minimumCodeLength = 6;

    /// Fills the code with a new random identifier.
    void GeneratioUUID();
    void GenerateCodeClicked();

    /// Posts the package, and gives the service's reply.
    static Future<CouponPackageRecord> createPackage(ServiceEndpoint::ServiceMode mode, const std::string& code,
                                                     bool reusable, const std::vector<std::string>& rewards);

    /// The first line that is no reward of the grammar, with an amount that is a whole number. None if all are.
    static std::optional<std::string> firstWrongLine(const std::vector<std::string>& lines);
    /// The lines of the reward field: the whole text trimmed, then split at line feeds.
    static std::vector<std::string> splitRewards(std::string_view text);

    void SetStatus(const std::string& text, Color color);

private:
    void onStart() override;
    std::string rewardsText() const;

    Handle<InputField> couponCodeField;
    std::vector<Handle<InputField>> rewardsField;  // a line each: the engine's fields hold one line
    Handle<Toggle> oneTimeUseToggle;
    Handle<Toggle> forDevelopementToggle;
    Handle<CanvasText> statusText;

    DESCRIBE_FIELDS(CouponSceneController, (Component), couponCodeField, rewardsField, oneTimeUseToggle,
                    forDevelopementToggle, statusText)
};

}  // namespace Kestin::Orvale
