/*
 * Turns a backend error into text for the log, giving codes outside the described list as bare
 * numbers.
 */
#include "platform/services/backend/BackendError.h"

#include <boost/describe.hpp>
#include <fmt/format.h>

namespace Platform {

BOOST_DESCRIBE_ENUM(BackendErrorCode, ConnectionError, ServiceUnavailable, InvalidRequest, NotAuthorized, AlreadyLinked,
                    AccountNotFound, FileNotFound, NameNotAvailable, NotAuthenticated, CloudScriptNotFound,
                    EntityFileOperationPending, NoEntityFileOperationPending)

std::string nameOf(BackendErrorCode code) {
    // Null marks a value that is not in the list above: 1045 gives "FileNotFound", while 1000
    // gives "1000". An enumerator left out there would also print as its number.
    const char* name = boost::describe::enum_to_string(code, nullptr);
    return name ? name : std::to_string(static_cast<int>(code));
}

std::string BackendError::report() const {
    return fmt::format("Backend call {} failed with {}: {}", operation, nameOf(code), message);
}

}  // namespace Platform
