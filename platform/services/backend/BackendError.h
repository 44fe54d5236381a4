#pragma once

#include <string>

namespace Platform {

/// A backend may answer with any other number too.
enum class BackendErrorCode : int {
    ConnectionError = 2,
    ServiceUnavailable = 3,
    InvalidRequest = 4,
    NotAuthorized = 5,
    AlreadyLinked = 6,
    AccountNotFound = 1001,
    FileNotFound = 1045,
    NameNotAvailable = 1058,
    NotAuthenticated = 1074,
    CloudScriptNotFound = 1136,
    EntityFileOperationPending = 1350,
    NoEntityFileOperationPending = 1351,
};

/// The name of the code, or its number if it has none.
std::string nameOf(BackendErrorCode code);

struct BackendError {
    BackendErrorCode code;
    std::string message;
    std::string operation;

    /// All of it in one line, for the log.
    std::string report() const;
};

}  // namespace Platform
