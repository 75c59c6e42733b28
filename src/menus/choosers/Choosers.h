#pragma once

#include <string>

namespace zibs {

class PreMatch;

// The browsing views of the pre-match screen: the Adventure map and a level's details,
// the challenge list and a challenge's steps, the Training list, and Previous/Next by
// arrows and swipes. Owned by the screen it draws on.
class Choosers {
  public:
    explicit Choosers(PreMatch& screen) : s_(screen) {}

    void connect();

    // Adventure.
    void PrintAventure();
    void AventureLevelDetails();
    void _on_Aventure_pressed(int tile);
    // Challenge.
    void PrintChallenge();
    void ChallengeDetails();
    void stepParam(int step);
    void _on_Button_pressed(int slot);
    // Training.
    void entrainementParam(int position);

    void _on_precedent();
    void _on_Suivant();
    void _on_SwipeDetector_swipe(double dx);

  private:
    void drawTile(int tile, int level);
    void drawStars(const std::string& path, int earned);
    void showDetailsBox();
    void portrait(int pair, bool silhouette);
    void levelStep(int delta);

    PreMatch& s_;
};

}  // namespace zibs
