/*
 * Switches the current language and tells the listeners. A request resolves its key to an entry of
 * the settings list, waits for the loader if one is installed, and ends in a single apply step
 * that fires one event before the swap and one after it. The manager keeps only pointers to
 * entries, which works because that list is held for good.
 */
#include "zustage/services/language/LanguageManager.h"

#include "zuengine/foundation/logging/LogUtil.h"

namespace ZuStage {

using namespace ZuEngine;

LanguageManager& LanguageManager::instance() {
    static auto& manager = *new LanguageManager;
    return manager;
}

void LanguageManager::setLanguageLoader(Loader loader) {
    instance().languageLoader = std::move(loader);
}

void LanguageManager::setStartUpLanguage(std::string_view key) {
    LogUtil::log("Set start up language: " + std::string(key));
    startUpLanguage_ = &ZuLanguageSettings::languageOrDefault(key);
}

void LanguageManager::setLanguage(std::string_view key) {
    LogUtil::log("Set language: " + std::string(key));
    const ZuLanguage* wanted = &ZuLanguageSettings::languageOrDefault(key);
    // Compares with the applied language only, which is null at first, so the first switch goes
    // through even when it names the start-up language.
    if (wanted == language) {
        languageLoadControl.clear();  // the player changed back before the other language was ready
        return;
    }
    if (!languageLoader) {
        // Without a loader the listeners have run by the time this returns.
        apply(*wanted);
        return;
    }

    const Future<> preparation = languageLoader(*wanted);
    if (!initFuture)
        initFuture = preparation;
    languageLoadControl.setFuture(
        preparation, [this, wanted] { apply(*wanted); },
        [this, wanted](const std::exception_ptr& failure) {
            // A failed load is logged and the switch still happens, so the player gets the chosen
            // language even if its preparation did not finish.
            LogUtil::logException(failure);
            apply(*wanted);
        });
}

void LanguageManager::apply(const ZuLanguage& next) {
    preLanguageChangeEvent.fire();
    language = &next;
    languageChangeEvent.fire(language);
}

Registration LanguageManager::registerOnLanguageChange(ChangeHandler handler) {
    // The event carries a pointer, so this wrapper dereferences it for the handler. An empty
    // handler can be registered and is skipped.
    return languageChangeEvent.register_([handler = std::move(handler)](const ZuLanguage* applied) {
        if (handler)
            handler(*applied);
    });
}

Registration LanguageManager::registerPreLanguageChange(std::function<void()> handler) {
    return preLanguageChangeEvent.register_(std::move(handler));
}

void LanguageManager::register_(ChangeHandler handler) {
    lastingHandlers.addRegistration(registerOnLanguageChange(std::move(handler)));
}

}  // namespace ZuStage
