/*
 * Reads cost texts in two steps: parseCommand() splits a text into its kind and arguments, and
 * readCost() builds the cost from them. "Currency(Soft0,2.5e9)" gives Soft0 as argument 0 and
 * 2.5e9 as argument 1. Soul texts carry only an amount, so they start unbound and the agent is
 * filled in afterwards.
 */
#include "game/world/costs/CostHandler.h"

#include "game/config/core/CommandArguments.h"
#include "game/config/core/InfoUtil.h"
#include "zuengine/foundation/logging/Logging.h"

#include <fmt/ranges.h>

namespace Kestin::Orvale::CostHandler {

namespace {

CostPtr readCost(CostType kind, const CommandArguments& arguments) {
    switch (kind) {
    case CostType::Purchasing: return std::make_shared<IapCost>(arguments.text(0), arguments.number(1));
    case CostType::Currency: {
        BigInteger amount = arguments.amount(1);
        return std::make_shared<CurrencyCost>(arguments.member<CurrencyType>(0), std::move(amount));
    }
    case CostType::Token: return std::make_shared<TokenCost>(arguments.member<TokenType>(0), arguments.integer(1));
    case CostType::AgentSoul: return std::make_shared<AgentSoulCost>(AgentSoulCost::unbound, arguments.integer(0));
    case CostType::DailyLimit: return std::make_shared<DailyLimitCost>(arguments.member<DailyLimitType>(0));
    }
    throw ArgumentOutOfRangeException("kind");
}

}  // namespace

CostPtr testDecodeCost(CostType kind, const std::vector<std::string>& arguments) {
    try {
        return readCost(kind, {arguments});
    } catch (const Exception&) {
        // Logs the arguments for whoever mends the table, while the bare throw below passes on the
        // original exception with its own type.
        Logging::logException(std::make_exception_ptr(
            Exception(fmt::format("Cannot decode cost, with value {}", fmt::join(arguments, ", ")))));
        throw;
    }
}

CostPtr decodeCost(std::string_view text) {
    std::vector<std::string> arguments;
    // A text that fails to parse throws from here, outside the logging in testDecodeCost().
    const auto kind = InfoUtil::parseCommand<CostType>(text, arguments);
    return testDecodeCost(kind, arguments);
}

std::vector<CostPtr> decodeCosts(const std::vector<std::string>& texts) {
    return decodeAgentSoulCosts(texts, AgentSoulCost::unbound);
}

CostPtr decodeAgentSoulCost(std::string_view text, int agentIndex) {
    const CostPtr cost = decodeCost(text);
    const auto* souls = cost->as<AgentSoulCost>();
    // Binding builds a new cost and leaves the decoded one alone. Other kinds come back as they
    // are, so mixed lists can pass through here.
    return souls ? std::make_shared<AgentSoulCost>(agentIndex, souls->amount) : cost;
}

std::vector<CostPtr> decodeAgentSoulCosts(const std::vector<std::string>& texts, int agentIndex) {
    std::vector<CostPtr> costs;
    for (const std::string& text : texts)
        costs.push_back(decodeAgentSoulCost(text, agentIndex));
    return costs;
}

}  // namespace Kestin::Orvale::CostHandler
