#pragma once

#include <memory>
#include <string>

#include "engine/Button.h"
#include "engine/Control.h"
#include "engine/Require.h"
#include "table/rules/OpponentProfile.h"

namespace zibs {

// The sign popup at the start of a match: the opponents' page shows the pair's four
// candidate signs, the side's page lets the human choose the side's secret sign. Opening
// the side's page draws the opponents' real sign for the match.
class PopupSigne : public engine::Popup {
  public:
    PopupSigne() : engine::Popup("PopupSigne") {}

    // The opponent pair, from the settings when the popup is created.
    int stepA = 0;
    // The radio group of the four sign toggles, made anew at each opening of the side's page.
    std::shared_ptr<engine::ButtonGroup> group;

    // Pauses the screen and opens the opponents' page.
    void TonSigne();
    // Opens the side's page and draws `SigneAdverse`.
    void MonSigne();

    // The pair's profile, given by the table when it has made it.
    void useProfile(const OpponentProfile* profile) { profile_ = profile; }

    void ready() override;

  protected:
    // The pair whose signs the popup shows, read when the screen starts.
    virtual int entryPair();
    // What the adventure's first levels change in the opponents' page.
    virtual void tutorialLevel();
    std::string text(const std::string& key) const;
    void setText(const std::string& path, const std::string& value);
    void showNode(const std::string& path, bool shown);

  private:
    const OpponentProfile& profile();
    void showCandidates(const OpponentProfile& p);
    void showFigure(int pair);
    void labelSides();
    void newGroup();
    void partnerOnlyHand();
    void afraidPartner();
    void chooseSign(int n);
    void markSign(int n);
    int markedSign() const;
    int currentSign();
    void playPreview(int n);
    void loopCandidate(int k);
    void pulseButtons();
    void drawOpponentsSign();

    void findParts();
    void makePreviews();

    engine::NodeParts parts_;
    const OpponentProfile* profile_ = nullptr;
    OpponentProfile none_;
};

}  // namespace zibs
