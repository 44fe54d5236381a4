#include "zustage/services/storage/FileLoadException.h"

namespace ZuStage {

std::string FileMultipleLoadException::message() const {
    std::string composed = FileLoadException::message() + "\nRethrown by:";
    for (const std::exception_ptr& failure : failures)
        composed += "\n" + ZuEngine::messageOf(failure);
    return composed;
}

}  // namespace ZuStage
