#include "game/Services/Ads/Notifiers/Notifier.h"

#include "game/Services/Ads/Platforms/Android/ClientNotifier.h"

namespace Marn::Ads::Notifiers {

void Notifier::AddNotifier(EAdUnitType _adUnitType) {
    Platforms::Android::ClientNotifier::Register(*this, _adUnitType);
}

void NotifierReward::SetOnRewarded(dg_OnRewardedNotifier _onRewardedNotifier, const std::string& _key,
                                   const std::string& _value) {
    mDel_onRewardedNotifier = std::move(_onRewardedNotifier);
    m_key = _key;
    m_value = _value;
}

void NotifierReward::OnClosed(EAdNetworkType /*_adNetworkType*/, EAdUnitPrice /*_adUnitPrice*/) {
    // Copies: Callback empties the fields they come from.
    const std::string key = m_key;
    const std::string value = m_value;
    Callback(false, key, value);
}

void NotifierReward::OnRewarded(EAdNetworkType /*_adNetworkType*/, EAdUnitPrice /*_adUnitPrice*/,
                                bool _isRewardedComplite, const std::string& _key,
                                const std::string& _value) {
    Callback(_isRewardedComplite, _key, _value);
}

void NotifierReward::Callback(bool _isOK, const std::string& _rewardKey, const std::string& _rewardValue) {
    // Run from a copy: the callback may ask for another reward, replacing the field while it
    // runs. That request is still dropped below, as a waiting callback runs at most once.
    if (mDel_onRewardedNotifier) {
        const dg_OnRewardedNotifier callback = mDel_onRewardedNotifier;
        callback(_isOK, _rewardKey, _rewardValue);
        mDel_onRewardedNotifier = nullptr;
    }
    m_key.clear();
    m_value.clear();
}

void ResetNotifiersForTests() {
    NotifierBanner::mc_this = nullptr;
    NotifierInterstitial::mc_this = nullptr;
    NotifierReward::mc_this = nullptr;
}

}  // namespace Marn::Ads::Notifiers
