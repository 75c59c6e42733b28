#pragma once

// A present advertising service for tests: records requests and raises the events a test
// asks for. Owned by the tree it is put in, like the real plugin node.
#include <string>
#include <utility>

#include "engine/Advert.h"

class ScriptedAdvert : public engine::AdvertNode {
  public:
    explicit ScriptedAdvert(std::string name = "AdvertNode") : AdvertNode(std::move(name)) {}
    bool present() const override { return true; }
    void loadInterstitial() override { ++interstitialLoads; }
    void showInterstitial() override { ++interstitialShows; }
    void loadRewardedVideo() override { ++rewardedLoads; }
    void showRewardedVideo() override { ++rewardedShows; }
    int interstitialLoads = 0, interstitialShows = 0, rewardedLoads = 0, rewardedShows = 0;
};
