#include "app/startup/Startup.h"
#include "platform/local/sharing/ClipboardSharing.h"
#include "platform/services/Service.h"

namespace Kestin::Orvale::Startup {

using namespace Platform;

void installServices(const std::optional<std::filesystem::path>&) {
    Service<ISharing>::install(std::make_shared<ClipboardSharing>());
}

}  // namespace Kestin::Orvale::Startup
