#pragma once

// A present leaderboard service for tests: records what it is asked and raises the events a
// test asks for. Owned by the tree it is put in, like the real plugin node.
#include <string>
#include <utility>
#include <vector>

#include "engine/Advert.h"

class ScriptedLeaderboard : public engine::LeaderboardNode {
  public:
    explicit ScriptedLeaderboard(std::string name = "Leaderboard")
        : LeaderboardNode(std::move(name)) {}
    bool present() const override { return true; }
    void initialise() override { ++initialised; }
    void signIn() override { ++signIns; }
    void submitScore(const std::string& id, long long score) override {
        submitted.emplace_back(id, score);
    }
    void showLeaderboard(const std::string& id) override { shown.push_back(id); }

    int initialised = 0, signIns = 0;
    std::vector<std::pair<std::string, long long>> submitted;
    std::vector<std::string> shown;
};
