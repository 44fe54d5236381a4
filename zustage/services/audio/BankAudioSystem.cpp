/*
 * Plays bank events by tying lookups together: a channel names its current event, the event name
 * finds a cached instance, and the channel's volume and mute flag are applied to that instance.
 * Volume and mute changes are stored first, so they also hold for whatever the channel plays next.
 * Banks come from the asset manager as TextAsset data and are handed to the audio engine.
 */
#include "zustage/services/audio/BankAudioSystem.h"

#include "zuengine/concurrent/Futures.h"
#include "zuengine/foundation/core/Text.h"
#include "zustage/services/assets/AssetManager.h"

namespace ZuStage {

using namespace Platform;
using namespace ZuEngine;

BankAudioSystem::BankAudioSystem(const AudioSystemCreateParam& param, std::string masterBus)
    : masterBus(std::move(masterBus)) {
    // The pointer form of dynamic_cast yields null for another parameter type instead of throwing
    // std::bad_cast.
    const auto* banks = dynamic_cast<const BankAudioSystemParam*>(&param);
    if (!banks)
        throw ArgumentException("Invalid Audio System Param");
    soundBankPath = banks->soundBankPath;
}

void BankAudioSystem::addChannel(const std::string& channel) {
    // Puts the channel among the keys that setMutedAll walks, even before it plays anything.
    currentEvents.add(channel, "");
}

void BankAudioSystem::setMasterVolume(float value) {
    AudioEngine::instance().setBusVolume(masterBus, value);
}

void BankAudioSystem::setVolume(const std::string& channel, float value) {
    channelVolumes[channel] = value;
    applyVolume(channel);
}

void BankAudioSystem::setMuted(const std::string& channel, bool muted) {
    // Kept apart from the volume, so a channel at 0.6 goes to 0 when muted and back to 0.6
    // afterwards.
    mutedVolumes[channel] = muted;
    applyVolume(channel);
}

void BankAudioSystem::setMutedAll(bool muted) {
    for (const std::string& channel : currentEvents.keys())
        setMuted(channel, muted);
}

Future<bool> BankAudioSystem::loadSound(const std::string&, const std::string& soundName, float, bool) {
    return loadBank(soundName, [](const std::string& bank, const std::exception_ptr& cause) {
        LogUtil::logException(
            std::make_exception_ptr(Exception(formatText("Error loading VO Bank: {0}", bank), cause)));
    });
}

Future<bool> BankAudioSystem::loadBankAudio(const std::string& bank) {
    return loadBank(bank, [](const std::string& bank, const std::exception_ptr& cause) {
        LogUtil::log(
            describe(std::make_exception_ptr(Exception(formatText("Error loading channel Bank: {0}", bank), cause))));
    });
}

Future<bool> BankAudioSystem::loadBank(const std::string& bank, FailureReport report) const {
    if (AudioEngine::instance().isBankLoaded(bank))
        return Futures::sTrue();
    return AssetManager::instance()
        .loadAssetAsync<TextAsset>(soundBankPath + "/" + bank,
                                   AssetLoadOption::TrackAssetExist | AssetLoadOption::CacheAsset)
        .map([bank, report](const std::shared_ptr<TextAsset>& asset) {
            // Turns an Exception from the engine into a report and false, so the future still
            // succeeds.
            try {
                AudioEngine::instance().loadBank(bank, asset->text());
                return true;
            } catch (const Exception&) {
                report(bank, std::current_exception());
                return false;
            }
        });
}

// The load kept no count of the bank's bundle, so there is none to give back.
void BankAudioSystem::unloadSound(const std::string& soundName) {
    AudioEngine::instance().unloadBank(soundName);
}

void BankAudioSystem::play(const std::string& channel, const std::string& eventName, bool forceRestart) {
    LogUtil::log("channel " + channel + " playing sound " + eventName);
    // The first request for an event inserts an invalid instance, which is filled in below; later
    // plays reuse it.
    EventInstance& instance = cachedEvents[eventName];
    if (!instance.isValid())
        instance = AudioEngine::instance().createInstance(eventName);

    const std::string* current = currentEvents.find(channel);
    const bool isCurrent = current && *current == eventName;
    if (!isCurrent) {
        // Must come before the set: stop finds its instance through currentEvents, and would
        // otherwise stop the new event.
        stop(channel);
        currentEvents.set(channel, eventName);
    }
    applyVolume(channel);  // before the start, or the output's thread might catch a muted sound aloud
    // stop leaves the event name in currentEvents, so a stopped event still counts as current and
    // it is the state check that restarts it.
    if (!isCurrent || forceRestart || instance.state() != EventInstance::State::Playing)
        instance.start();
}

void BankAudioSystem::stop(const std::string& channel) {
    currentInstance(channel).stop();
}

void BankAudioSystem::playOneShot(const std::string& eventId, float timeScale) {
    // A fresh instance each time, kept out of cachedEvents, so stop and applyVolume do not reach
    // it.
    const EventInstance instance = AudioEngine::instance().createInstance(eventId);
    instance.setPitch(timeScale);
    instance.start();
}

EventInstance BankAudioSystem::currentInstance(const std::string& channel) const {
    const std::string* event = currentEvents.find(channel);
    const auto cached = event ? cachedEvents.find(*event) : cachedEvents.end();
    return cached != cachedEvents.end() ? cached->second : EventInstance();
}

void BankAudioSystem::applyVolume(const std::string& channel) {
    // A channel without a stored volume gets 1; try_emplace leaves an existing one alone.
    const float volume = channelVolumes.try_emplace(channel, 1.f).first->second;
    currentInstance(channel).setVolume(mutedVolumes[channel] ? 0 : volume);
}

}  // namespace ZuStage
