#pragma once

#include "platform/device/Application.h"
#include "platform/services/sharing/ISharing.h"

namespace Platform {

/// A desktop has no share sheet: the text goes to the clipboard.
class ClipboardSharing final : public ISharing {
public:
    bool share(const std::string& text) override { return Application::setClipboardText(text); }
};

}  // namespace Platform
