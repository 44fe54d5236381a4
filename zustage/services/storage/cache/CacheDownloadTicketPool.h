#pragma once

#include <optional>
#include <vector>

namespace ZuStage {

/// The permit to download in one slot.
struct CacheDownloadTicket {
    std::size_t index = 0;
};

/// Bounds how many downloads run at once. The first tickets come in order; after that, the last one released.
class CacheDownloadTicketPool {
public:
    explicit CacheDownloadTicketPool(std::size_t count) {
        while (count > 0)
            pool.push_back({--count});
    }

    std::optional<CacheDownloadTicket> acquireTicket() {
        if (pool.empty())
            return std::nullopt;
        const CacheDownloadTicket ticket = pool.back();
        pool.pop_back();
        return ticket;
    }

    void releaseTicket(CacheDownloadTicket ticket) { pool.push_back(ticket); }

private:
    std::vector<CacheDownloadTicket> pool;
};

}  // namespace ZuStage
