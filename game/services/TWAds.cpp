/*
 * Routes ad commands to one current implementation and turns that implementation's callbacks into
 * static events. initializeAds creates an implementation, makes it current and hands it a sink;
 * commands then reach it through guarded, which logs a failure and returns a fallback instead of
 * throwing. In the other direction the implementation calls the Call methods on its sink, which
 * build a text and raise the matching event. Implementations, sinks and the current pointer live
 * in one registry, so initializeAds has to come before the commands.
 */
#include "game/services/TWAds.h"

#include <stdexcept>
#include <vector>

#include "game/core/Debug.h"
#include "game/services/IAdsController.h"

namespace hm::game::TWPlugins::TWFramework::Ads {

// The events are static, so listeners hear callbacks from whichever sink an implementation was
// given, and subscriptions do not depend on which implementation is current.
TWAds::TextEvent TWAds::OnAdInitialized;
TWAds::TextEvent TWAds::OnAdInitializeFailed;
TWAds::TextEvent TWAds::OnInterstitialAdReady;
TWAds::TextEvent TWAds::OnInterstitialAdStarted;
TWAds::TextEvent TWAds::OnInterstitialAdFailed;
TWAds::TextEvent TWAds::OnInterstitialAdClose;
TWAds::TextEvent TWAds::OnRewardedVideoAdFailedToLoad;
TWAds::TextEvent TWAds::OnRewardedVideoAdStarted;
TWAds::TextEvent TWAds::OnRewardedVideoAdShowFailed;
TWAds::TextEvent TWAds::OnRewardedVideoAdClose;
TWAds::TextEvent TWAds::OnIsRewardedVideoAdAvailable;
Event<std::string, double> TWAds::OnRewardedSuccessful;
TWAds::TextEvent TWAds::OnBannerAdShowed;
TWAds::TextEvent TWAds::OnBannerAdLoaded;
TWAds::TextEvent TWAds::OnBannerAdLoadFailed;
TWAds::TextEvent TWAds::OnBannerAdClose;
TWAds::TextEvent TWAds::OnOfferwallOpened;
TWAds::TextEvent TWAds::OnOfferwallShowFailed;
TWAds::TextEvent TWAds::OnOfferwallAvailable;

namespace {

struct Registry {
    // Registration order is kept so that names in log lines stay stable.
    std::vector<std::pair<std::type_index, std::unique_ptr<IAdsController>>> implementations;
    // Readable names given to initializeAds, used when a lookup fails and has to be logged.
    std::map<std::type_index, std::string> names;
    // Not owning: points into implementations. It stays valid when that vector grows, because only
    // the unique_ptrs move and not the objects they hold.
    IAdsController* current = nullptr;
    // Callback sinks handed to implementations; they live as long as the process.
    std::vector<std::unique_ptr<TWAds>> sinks;
};

// Built on first use and never deleted, so no destructor runs at process exit while an
// implementation might still use its sink.
Registry& registry() {
    static Registry* r = new Registry();
    return *r;
}

// Logged for any failure inside the command, so it also appears when an initialised implementation
// throws; the part after "Error:" tells the cases apart.
const char* kNotInitialized = "There wasn't initialization of ad! Error: {0}";

// Replaces the first {0} only; a text without the marker comes back unchanged.
std::string fill(std::string text, const std::string& a) {
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, a);
    return text;
}
std::string fill(std::string text, const std::string& a, const std::string& b) {
    text = fill(std::move(text), a);
    if (auto at = text.find("{1}"); at != std::string::npos) text.replace(at, 3, b);
    return text;
}

const char* boolText(bool v) { return v ? "True" : "False"; }

// Throws rather than returning null, so that a missing implementation takes the same
// log-and-fallback path in guarded as a failing one.
IAdsController& requireCurrent() {
    if (!registry().current) throw std::logic_error("no ad implementation is initialised");
    return *registry().current;
}

// Runs op on the current implementation; a failure is logged with its text and gives fallback.
template <class R, class Op>
R guarded(const char* errorText, R fallback, Op op) {
    // requireCurrent is called inside the try. With nothing initialised, IsBannerLoaded logs
    // "There wasn't initialization of ad! Error: no ad implementation is initialised" and returns
    // false.
    try {
        return op(requireCurrent());
    } catch (const std::exception& e) {
        Debug::LogError(fill(errorText, e.what()));
    } catch (...) {
        // Catches thrown values that are not std::exception, which carry no text to log.
        Debug::LogError(fill(errorText, "unknown failure"));
    }
    return fallback;
}

// Adapts an operation without a result to guarded, which needs a value to return; the bool is a
// dummy and is dropped.
template <class Op>
void guardedVoid(const char* errorText, Op op) {
    guarded<bool>(errorText, false, [&](IAdsController& a) {
        op(a);
        return true;
    });
}

} // namespace

void TWAds::initializeAds(std::type_index type, const std::string& name,
                          const std::function<std::unique_ptr<IAdsController>()>& make, bool adsConsent,
                          const std::string& userId) {
    // A repeated type is refused before make runs, so no second object is created and the current
    // implementation does not change.
    if (IsRegistered(type)) {
        Debug::LogError("Error! Another attempt to register implementation of " + name + ".");
        return;
    }
    // Runs before the registry is touched: if make throws, the registry stays as it was and the
    // type can be tried again.
    std::unique_ptr<IAdsController> implementation = make();
    // Taken before ownership moves into the registry; the object itself stays at the same address.
    IAdsController* raw = implementation.get();
    registry().current = raw;
    registry().names[type] = name;
    RegisterAdsImplementation(type, std::move(implementation));
    // Consent and user id are set before Initialize, so the implementation already has both when
    // it starts up.
    raw->SetPersonalizedAdsConsent(adsConsent);
    raw->SetUserId(userId);
    // The sink is stored before its pointer is handed out, so the registry owns it and callbacks
    // can arrive at any time from Initialize onwards.
    registry().sinks.push_back(std::make_unique<TWAds>());
    raw->Initialize(registry().sinks.back().get());
}

void TWAds::SetAsCurrent(std::type_index implementation) {
    // A type that is not registered leaves the current implementation as it was, without a log
    // line.
    for (auto& [type, impl] : registry().implementations)
        if (type == implementation) registry().current = impl.get();
}

bool TWAds::IsRegistered(std::type_index typeOfImplementation) {
    for (auto& [type, impl] : registry().implementations)
        if (type == typeOfImplementation) return true;
    return false;
}

IAdsController* TWAds::GetAdsImplementation(std::type_index typeOfImplementation) {
    for (auto& [type, impl] : registry().implementations)
        if (type == typeOfImplementation) return impl.get();
    auto name = registry().names.find(typeOfImplementation);
    Debug::LogError("Error! There is no implementation initialized of " +
                    (name != registry().names.end() ? name->second : std::string(typeOfImplementation.name())) +
                    ". Initialize first.");
    return nullptr;
}

void TWAds::RegisterAdsImplementation(std::type_index type, std::unique_ptr<IAdsController> implementation) {
    // For a type already present the first object stays, and the one passed in is destroyed on
    // return because it is owned by the parameter. Registering alone does not make an
    // implementation current.
    if (IsRegistered(type)) return;
    registry().implementations.emplace_back(type, std::move(implementation));
}

IAdsController* TWAds::current() { return registry().current; }

void TWAds::ApplicationPause(bool isPaused) {
    // Unlike the ad commands, this call and the two setters below do nothing and log nothing when
    // there is no current implementation. The value is not kept for later either.
    if (IAdsController* a = registry().current) a->ApplicationPause(isPaused);
}
void TWAds::SetPersonalizedAdsConsent(bool consent) {
    // Reaches the current implementation only; others in the registry keep the consent they were
    // given before.
    if (IAdsController* a = registry().current) a->SetPersonalizedAdsConsent(consent);
}
void TWAds::SetUserId(const std::string& userId) {
    if (IAdsController* a = registry().current) a->SetUserId(userId);
}

void TWAds::ShowBanner() {
    guardedVoid(kNotInitialized, [](IAdsController& a) { a.ShowBanner(); });
}
bool TWAds::IsBannerLoaded() {
    return guarded<bool>(kNotInitialized, false, [](IAdsController& a) { return a.IsBannerLoaded(); });
}
void TWAds::LoadBanner(BannerSize size, BannerPosition position) {
    guardedVoid(kNotInitialized, [&](IAdsController& a) { a.LoadBanner(size, position, ""); });
}
void TWAds::CloseBanner() {
    guardedVoid(kNotInitialized, [](IAdsController& a) { a.CloseBanner(); });
}
void TWAds::ShowInterstitial() {
    guardedVoid("There wasn't initialization of ad system while trying to show interstitial. Error: {0}",
                [](IAdsController& a) { a.ShowInterstitial(); });
}
void TWAds::LoadInterstitial(const std::string& /*placement*/) {
    guardedVoid(kNotInitialized, [](IAdsController& a) { a.LoadInterstitial(""); });
}
bool TWAds::IsInterstitialLoaded() {
    return guarded<bool>("Something went wrong while trying to check is interstitial loaded! Stacktrace: {0}", false,
                         [](IAdsController& a) { return a.IsInterstitialLoaded(); });
}
void TWAds::LoadRewardedVideo() {
    guardedVoid(kNotInitialized, [](IAdsController& a) { a.LoadRewardedVideo(); });
}
void TWAds::ShowRewardedVideo() {
    guardedVoid(kNotInitialized, [](IAdsController& a) { a.ShowRewardedVideo(); });
}
void TWAds::CloseRewardedVideo() {
    guardedVoid(kNotInitialized, [](IAdsController& a) { a.CloseRewardedVideo(); });
}
bool TWAds::IsRewardedVideoLoaded() {
    return guarded<bool>(kNotInitialized, false, [](IAdsController& a) { return a.IsRewardedVideoAvailable(); });
}
// Applies to rewarded video only; banner and interstitial loads do not read it.
void TWAds::SetPlacement(const std::string& placement) {
    guardedVoid(kNotInitialized, [&](IAdsController& a) { a.SetRewardedVideoPlacement(placement); });
}

void TWAds::resetForTests() {
    Registry& r = registry();
    // Cleared first so that it never points at a destroyed implementation. The sinks go after the
    // implementations, which were given raw pointers to them.
    r.current = nullptr;
    r.implementations.clear();
    r.names.clear();
    r.sinks.clear();
    // A new text event has to be added to this list, or its listeners survive the reset.
    for (TextEvent* e : {&OnAdInitialized, &OnAdInitializeFailed, &OnInterstitialAdReady, &OnInterstitialAdStarted,
                         &OnInterstitialAdFailed, &OnInterstitialAdClose, &OnRewardedVideoAdFailedToLoad,
                         &OnRewardedVideoAdStarted, &OnRewardedVideoAdShowFailed, &OnRewardedVideoAdClose,
                         &OnIsRewardedVideoAdAvailable, &OnBannerAdShowed, &OnBannerAdLoaded, &OnBannerAdLoadFailed,
                         &OnBannerAdClose, &OnOfferwallOpened, &OnOfferwallShowFailed, &OnOfferwallAvailable})
        e->clear();
    // Carries a name and an amount instead of one text, so it does not fit the TextEvent list
    // above.
    OnRewardedSuccessful.clear();
}

// ---------------------------------------------------------------- callbacks

void TWAds::CallAdInitialized(const std::string& result) {
    OnAdInitialized.invoke(fill("Success initialization, type of provider: {0}", result));
}
void TWAds::CallAdInitializeFailed(const std::string& error) {
    OnAdInitializeFailed.invoke(fill("Initialization failed! Error: {0}", error));
}
void TWAds::CallInterstitialAdReady(bool isAdAvailable) {
    // Listeners get the finished sentence and not the flag: true arrives as "Interstitial video
    // ready: True".
    OnInterstitialAdReady.invoke(fill("Interstitial video ready: {0}", boolText(isAdAvailable)));
}
void TWAds::CallInterstitialAdStarted() { OnInterstitialAdStarted.invoke("Interstitial starts playing"); }
void TWAds::CallInterstitialAdFailed(const std::string& error) {
    OnInterstitialAdFailed.invoke(fill("Interstitial Ad error: {0}", error));
}
void TWAds::CallInterstitialAdClose() { OnInterstitialAdClose.invoke("Interstitial ad closed"); }
void TWAds::CallBannerAdShowed() { OnBannerAdShowed.invoke("Banner showed"); }
void TWAds::CallBannerAdLoaded(const std::string& size, const std::string& position) {
    // Size fills {0} and position fills {1}; both come as text from the caller.
    OnBannerAdLoaded.invoke(fill("Banner has loaded, size: {0}, position: {1}", size, position));
}
void TWAds::CallBannerAdLoadFailed(const std::string& error) {
    OnBannerAdLoadFailed.invoke(fill("Banner Ad error: {0}", error));
}
void TWAds::CallBannerAdClose() { OnBannerAdClose.invoke("Banner has closed"); }
void TWAds::CallOfferwallOpened() { OnOfferwallOpened.invoke("Offerwall has opened"); }
void TWAds::CallOfferwallShowFailed(const std::string& error) {
    OnOfferwallShowFailed.invoke(fill("Offerwall show failed! Error: {0}", error));
}
void TWAds::CallOfferwallAvailable(const std::string& isAdAvailable) {
    // Takes its state as text and inserts it unchanged, where the interstitial and rewarded
    // versions convert a bool.
    OnOfferwallAvailable.invoke(fill("Offerwall Ad ready: {0}", isAdAvailable));
}
void TWAds::CallRewardedVideoAdFailedToLoad(const std::string& error) {
    OnRewardedVideoAdFailedToLoad.invoke(fill("RewardedVideo failed to load, error: {0}", error));
}
void TWAds::CallRewardedVideoAdStarted() { OnRewardedVideoAdStarted.invoke("RewardedVideo starts playing"); }
void TWAds::CallRewardedVideoAdShowFailed(const std::string& error) {
    OnRewardedVideoAdShowFailed.invoke(fill("RewardedVideo error: {0}", error));
}
void TWAds::CallRewardedVideoAdClose() { OnRewardedVideoAdClose.invoke("RewardedVideo will be close"); }
void TWAds::CallIsRewardedVideoAdAvailable(bool isAdAvailable) {
    OnIsRewardedVideoAdAvailable.invoke(fill("Rewarded video ready: {0}", boolText(isAdAvailable)));
}
void TWAds::CallRewardedVideoAdRewarded(int rewardedAmount, const std::string& rewardedName) {
    // Both overloads raise the same event with the name first and the amount second: 5 and "coins"
    // arrive as "coins" and 5.0. The cast lets listeners handle a single numeric type.
    OnRewardedSuccessful.invoke(rewardedName, static_cast<double>(rewardedAmount));
}
void TWAds::CallRewardedVideoAdRewarded(double rewardedAmount, const std::string& rewardedName) {
    OnRewardedSuccessful.invoke(rewardedName, rewardedAmount);
}
void TWAds::DebugError(const std::string& errorMessage) { Debug::LogError(errorMessage); }

} // namespace hm::game::TWPlugins::TWFramework::Ads
