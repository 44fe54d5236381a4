#pragma once

#include "zuengine/events/Event.h"
#include "zuengine/events/EventDispatcher.h"
#include "zuengine/events/EventFireException.h"
#include "zuengine/foundation/core/Exceptions.h"
#include "zuengine/foundation/core/Text.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>

namespace ZuEngine {

/// Names the object that an event's registrations keep alive. It can be made in that object's constructor, where no
/// shared_ptr to it exists yet; a registration made that early holds nothing.
class EventOwner {
public:
    EventOwner() = default;

    /// The event must not outlive `owner`; it is normally a member of it.
    template <class Owner>
    EventOwner(const std::enable_shared_from_this<Owner>& owner)
        : object(&owner), share([](const void* object) -> std::shared_ptr<const void> {
              return static_cast<const std::enable_shared_from_this<Owner>*>(object)->weak_from_this().lock();
          }) {}

    std::shared_ptr<const void> lock() const { return object ? share(object) : nullptr; }

private:
    const void* object = nullptr;
    std::shared_ptr<const void> (*share)(const void*) = nullptr;
};

/// What SmartEvents of all argument types have in common.
class SmartEventBase {
public:
    /// Logs every fire of a three-argument event.
    static inline bool DEBUG = false;

    /// Ends every subscription and drops whatever is queued. The event stays usable.
    void clear();

protected:
    explicit SmartEventBase(EventOwner owner) : hardReference(owner) {}
    SmartEventBase(SmartEventBase&&) = default;
    SmartEventBase& operator=(SmartEventBase&&) = default;
    ~SmartEventBase() = default;

    Registration add(std::unique_ptr<Detail::EventEntry> entry, bool once) const;
    void dispatch(const void* arguments) const;
    static void trace(const std::array<const std::type_info*, 3>& types, const std::array<std::string, 3>& values);

    mutable std::shared_ptr<Detail::EventDispatcher> dispatcher;  // made by the first registration

private:
    EventOwner hardReference;
};

/// The game's multicast event, for the main thread. It holds its registrations weakly, so it keeps no subscriber alive.
///
/// A handler may do anything: drop its own handle, clear the event or destroy it. A registration or a fire made during
/// a fire of the same event is queued, with a warning, until the running fire has reached every handler.
template <class... Ts>
class SmartEvent final : public Event<Ts...>, public SmartEventBase {
public:
    using typename Event<Ts...>::Callback;

    SmartEvent() : SmartEventBase({}) {}
    /// For collections and views: every registration, and a running fire, keeps the owner alive. The owner must
    /// therefore never store a registration on this event.
    explicit SmartEvent(EventOwner owner) : SmartEventBase(owner) {}

    Registration register_(Callback callback) const override { return subscribe(std::move(callback), false); }
    Registration registerOnce(Callback callback) const override { return subscribe(std::move(callback), true); }

    /// Handlers see a copy of the values, so the originals may change or die in mid-fire. A failing handler does not
    /// stop the others: afterwards the failures are logged and thrown as one EventFireException, and whatever was
    /// queued waits for the next fire.
    void fire(const Ts&... values) {
        if constexpr (sizeof...(Ts) == 3) {
            if (DEBUG)
                trace({&typeid(Ts)...}, {toText(values)...});
        }
        if (!dispatcher || !dispatcher->hasEntries())
            return;
        if (dispatcher->isFiring()) {
            dispatcher->deferFire(std::make_shared<const Arguments>(values...), valueText(values...));
            return;
        }
        const Arguments arguments(values...);
        dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<Ts...>;

    struct Handler final : Detail::EventEntry {
        explicit Handler(Callback callback) : callback(std::move(callback)) {}

        void invoke(const void* arguments) override { std::apply(callback, *static_cast<const Arguments*>(arguments)); }
        void dropCallback() override { const auto dropped = std::exchange(callback, nullptr); }

        std::function<void(const Ts&...)> callback;
    };

    Registration subscribe(Callback callback, bool once) const {
        if (!callback) {
            // Only a lasting subscription to a one-argument event may go without a handler.
            callback = [optional = sizeof...(Ts) == 1 && !once](const Ts&...) {
                if (!optional)
                    throw NullReferenceException("The event handler is absent.");
            };
        }
        return add(std::make_unique<Handler>(std::move(callback)), once);
    }

    static std::string valueText([[maybe_unused]] const Ts&... values) {
        if constexpr (sizeof...(Ts) == 1)
            return toText(values...);
        else
            return sizeof...(Ts) == 0 ? "" : typeName(typeid(Arguments));
    }
};

}  // namespace ZuEngine
