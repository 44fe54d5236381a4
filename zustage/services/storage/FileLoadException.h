#pragma once

#include "zuengine/foundation/core/Exceptions.h"

#include <exception>
#include <string>
#include <vector>

namespace ZuStage {

/// A named file could not be loaded.
class FileLoadException : public ZuEngine::IOException {
public:
    FileLoadException(std::string message, std::string fileName, std::exception_ptr inner = nullptr)
        : IOException(std::move(message), std::move(inner)), fileName_(std::move(fileName)) {}

    const std::string& fileName() const { return fileName_; }

private:
    std::string fileName_;
};

/// Every way of loading a file has failed. The message lists the failures.
class FileMultipleLoadException final : public FileLoadException {
public:
    FileMultipleLoadException(std::string message, std::string fileName, std::vector<std::exception_ptr> failures)
        : FileLoadException(std::move(message), std::move(fileName)), failures(std::move(failures)) {}
    FileMultipleLoadException(std::string message, std::vector<std::exception_ptr> failures)
        : FileMultipleLoadException(std::move(message), {}, std::move(failures)) {}

    std::string message() const override;
    const std::vector<std::exception_ptr>& innerExceptions() const { return failures; }

private:
    std::vector<std::exception_ptr> failures;
};

}  // namespace ZuStage
