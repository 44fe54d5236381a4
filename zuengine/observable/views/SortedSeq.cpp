/*
 * Throws for a key repeated while a SortedSeq is built, but only logs a removal that matches no
 * entry, which the list then skips.
 */
#include "zuengine/observable/views/SortedSeq.h"

#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/logging/LogUtil.h"

namespace ZuEngine::SortTrouble {

void repeatedKey() {
    throw DuplicateKeyException("Two elements of the list have the same sort key.");
}

void warnOfUnknownKey() {
    LogUtil::logWarning(
        "SortedSeq: attempt to remove a non-existing sort key. Please make sure the sort key is immutable");
}

// The key is listed, but with an unequal element.
void warnOfReplacedElement() {
    LogUtil::logWarning("SortedSeq: attempt to remove a removed value");
}

}  // namespace ZuEngine::SortTrouble
