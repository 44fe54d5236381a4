#pragma once

#include "zuengine/concurrent/Future.h"
#include "zuengine/concurrent/FutureControl.h"
#include "zuengine/events/RegistrationGroup.h"
#include "zuengine/events/SmartEvent.h"
#include "zustage/services/language/ZuLanguage.h"

#include <functional>
#include <string_view>

namespace ZuStage {

/// Holds the language of the game's texts and switches it. A switch first waits for the loader, which fetches the
/// language's fonts; a newer switch supersedes one that is still waiting.
class LanguageManager {
public:
    /// Takes the new language, or nothing.
    using ChangeHandler = ZuEngine::Event<ZuLanguage>::Callback;
    using Loader = std::function<ZuEngine::Future<>(const ZuLanguage&)>;

    static LanguageManager& instance();

    static void setLanguageLoader(Loader loader);

    /// The applied language, or the start-up language until there is one. Null before either is set.
    const ZuLanguage* currentLanguage() const { return language ? language : startUpLanguage_; }
    /// What the process was started in, whatever has been applied since. Null before it is set.
    const ZuLanguage* startUpLanguage() const { return startUpLanguage_; }

    // A key that names no language stands for the default one.

    /// Applies nothing and tells nobody.
    void setStartUpLanguage(std::string_view key);
    void setLanguage(std::string_view key);
    void setLanguage(const ZuLanguage& wanted) { setLanguage(wanted.key); }

    /// The loader's work for the very first switch; no future before that.
    ZuEngine::Future<> future() const { return initFuture; }

    ZuEngine::Registration registerOnLanguageChange(ChangeHandler handler);
    /// The handler runs while currentLanguage is still the old one.
    ZuEngine::Registration registerPreLanguageChange(std::function<void()> handler);
    /// For the process-long services: the handler stays for good.
    void register_(ChangeHandler handler);

private:
    LanguageManager() = default;

    void apply(const ZuLanguage& next);

    const ZuLanguage* language = nullptr;
    const ZuLanguage* startUpLanguage_ = nullptr;
    ZuEngine::SmartEvent<> preLanguageChangeEvent;
    ZuEngine::SmartEvent<const ZuLanguage*> languageChangeEvent;
    ZuEngine::RegistrationGroup lastingHandlers;

    Loader languageLoader;
    ZuEngine::Future<> initFuture;
    ZuEngine::FutureControl<> languageLoadControl;
};

}  // namespace ZuStage
