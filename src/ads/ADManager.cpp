#include "ads/ADManager.h"

#include <memory>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/World.h"

using engine::Services;

ADManager* ADManager::instance = nullptr;
ADManager::Clock::time_point ADManager::lastTime = ADManager::Clock::time_point::min();
ADManager::Clock::time_point ADManager::lastTimeMatrixMode = ADManager::Clock::time_point::min();
bool ADManager::isTimeInitialized = false;

namespace {

// A callback that runs at most once however often the service calls it.
ADManager::Callback Once(ADManager::Callback callback) {
    auto pending = std::make_shared<ADManager::Callback>(std::move(callback));
    return [pending] {
        ADManager::Callback run = std::move(*pending);
        *pending = nullptr;
        if (run) run();
    };
}

void Run(ADManager::Callback& callback) {
    ADManager::Callback run = std::move(callback);
    callback = nullptr;
    if (run) run();
}

}  // namespace

ADManager* ADManager::Instance() {
    if (instance) return instance;
    if (engine::World* world = engine::World::current())
        if (auto* found = world->FindObjectOfType<ADManager>(true)) return found;
    auto* object = engine::GameObject::Create("ADManager");
    auto* made = object->AddComponent<ADManager>();
    // Outside a scene build Awake has run by now; inside one it runs when the build ends.
    return instance ? instance : made;
}

ADManager::Clock::time_point ADManager::currentTime() {
    return engine::Time::Now();
}

void ADManager::ResetPacing() {
    lastTime = Clock::time_point::min();
    lastTimeMatrixMode = Clock::time_point::min();
    isTimeInitialized = false;
}

void ADManager::Awake() {
    if (instance && instance != this) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::GameObject::DontDestroyOnLoad(gameObject());
    InitializeAds();
    StartCoroutine(LoadBanner());
}

void ADManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ADManager::InitializeAds() {
    const engine::AdUnits& units = Services::Settings().ads;
    appKey = units.appKey;
    bannerAdUnits = units.bannerAdUnits;
    interstitialAdUnits = units.interstitialAdUnits;
    rewardedVideoAdUnits = units.rewardedVideoAdUnits;
    Services::Ads().Initialize(units);
    engine::Ref<ADManager> self(this);
    Services::Ads().SetRewardedResultCallback([self](engine::RewardedResult result) {
        if (ADManager* manager = self.get()) manager->Claim(result);
    });
}

engine::Routine ADManager::LoadBanner() {
    co_await engine::RealSeconds{5};
    Services::Ads().LoadBanner();
    BannerAds(true);
}

void ADManager::BannerAds(bool value) {
    engine::IAdMediation& ads = Services::Ads();
    if (!ads.IsAlive()) return;
    if (engine::GameObject* frame = _frame.get()) frame->SetActive(value);
    if (value)
        ads.ShowBanner();
    else
        ads.HideBanner();
}

// Elapsed time must exceed the pacing interval; compared without subtracting from the minimum date.
bool ADManager::InterstitialDue() const {
    return lastTime < currentTime() - std::chrono::seconds(interstitialTime);
}

bool ADManager::CanShowInterstitial() {
    if (!Services::Ads().IsInterstitialReady()) return false;
    engine::Log::Info("Interstitial Ready");
    if (!InterstitialDue()) return false;
    engine::Log::Info("Interstitial Time OK!");
    lastTime = currentTime();
    return true;
}

// The closed-callback is handed to the service only when an advert is really shown, so a request
// that goes straight on can never be called a second time when an earlier advert closes.
void ADManager::ShowInterstitial(Callback onAdClosed) {
    Callback once = Once(std::move(onAdClosed));
    engine::IAdMediation& ads = Services::Ads();
    if (CanShowInterstitial() && ads.IsAlive()) {
        ads.SetInterstitialClosedCallback(once);
        ads.ShowInterstitial();
        return;
    }
    once();
}

void ADManager::ShowRewardAds(Callback finished, Callback skipped, Callback failed) {
    engine::IAdMediation& ads = Services::Ads();
    if (!ads.IsAlive() || !ads.IsRewardedAvailable()) return;
    rewardedFinished = std::move(finished);
    rewardedSkipped = std::move(skipped);
    rewardedFailed = std::move(failed);
    rewardedSceneLoad = engine::SceneManager::loadCount();
    ads.ShowRewarded();
}

// One result pays out once: the three callbacks belong to the video that was shown.
void ADManager::Claim(engine::RewardedResult result) {
    Callback finished = std::move(rewardedFinished), skipped = std::move(rewardedSkipped),
             failed = std::move(rewardedFailed);
    rewardedFinished = rewardedSkipped = rewardedFailed = nullptr;
    if (result == engine::RewardedResult::Finished) lastTime = currentTime();
    // The scene that asked for the video has gone: its callbacks would run on destroyed objects.
    if (engine::SceneManager::loadCount() != rewardedSceneLoad) {
        if (finished || skipped || failed)
            engine::Log::Info("a video's result arrived after its scene closed; nothing is paid");
        return;
    }
    switch (result) {
        case engine::RewardedResult::Failed:
            Run(failed);
            break;
        case engine::RewardedResult::Skipped:
            Run(skipped);
            break;
        case engine::RewardedResult::Finished:
            Run(finished);
            break;
    }
}
