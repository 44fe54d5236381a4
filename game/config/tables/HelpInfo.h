#pragma once

#include "game/config/core/InfoManager.h"

#include <string>
#include <vector>

namespace Kestin::Orvale {

/// A section of the help popup.
struct HelpInfo {
    std::string subclass;
    std::vector<std::string> msgList;  // the text keys of its paragraphs
};
BOOST_DESCRIBE_STRUCT(HelpInfo, (), (subclass, msgList))

class HelpInfoManager : public ConfigInfoManager<HelpInfoManager, HelpInfo, &HelpInfo::subclass> {
public:
    /// An empty section, after an error in the log, if there is none of that name.
    HelpInfo get(const std::string& subclass) const;
};

}  // namespace Kestin::Orvale
