#pragma once

#include <string>

#include "engine/Node.h"
#include "engine/Signal.h"

namespace engine {

// The advertising plugin node: interstitial adverts and rewarded videos. The desktop has
// no advertising service, so present() is false and nothing is ever shown; tests put a
// present stand-in in its place.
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

// The game-services leaderboard plugin node: sign-in, score submission and display. The
// desktop has no such service, so present() is false and nothing is ever asked of it.
class LeaderboardNode : public Node {
  public:
    explicit LeaderboardNode(std::string name = "Leaderboard") : Node(std::move(name)) {}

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
