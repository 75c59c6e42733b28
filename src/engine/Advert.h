#pragma once

#include "engine/Node.h"

namespace engine {

// The advertising plugin node: interstitial adverts and rewarded videos. The desktop has
// no advertising service, so present() is false and nothing is ever shown; tests use a
// scriptable stand-in that raises each event on demand.
class AdvertNode : public Node {
  public:
    explicit AdvertNode(std::string name = "AdvertNode") : Node(std::move(name)) {}

    virtual bool present() const { return false; }
    virtual void loadInterstitial() {}
    virtual void showInterstitial() {}
    virtual void loadRewardedVideo() {}
    virtual void showRewardedVideo() {}

    Signal<> interstitialLoaded;
    Signal<> interstitialFailedToLoad;
    Signal<> interstitialClosed;
    Signal<> rewardedVideoLoaded;
    Signal<> rewardedVideoFailedToLoad;
    Signal<> rewarded;
    Signal<> rewardedVideoClosed;
};

// A stand-in for tests: records requests and raises the events a test asks for.
class ScriptedAdvert : public AdvertNode {
  public:
    explicit ScriptedAdvert(std::string name = "AdvertNode") : AdvertNode(std::move(name)) {}
    bool present() const override { return true; }
    void loadInterstitial() override { ++interstitialLoads; }
    void showInterstitial() override { ++interstitialShows; }
    void loadRewardedVideo() override { ++rewardedLoads; }
    void showRewardedVideo() override { ++rewardedShows; }
    int interstitialLoads = 0, interstitialShows = 0, rewardedLoads = 0, rewardedShows = 0;
};

// The game-services leaderboard: absent on the desktop.
class Leaderboard {
  public:
    virtual ~Leaderboard() = default;
    virtual bool present() const { return false; }
    virtual void initialise() {}
    virtual void signIn() {}
    virtual void submitScore(const std::string& /*id*/, long long /*score*/) {}
    virtual void showLeaderboard(const std::string& /*id*/) {}
    Signal<> signedIn;
    Signal<> signInFailed;
    Signal<> scoreSubmitted;
    Signal<> scoreSubmissionFailed;
};

}  // namespace engine
