#pragma once

// The table's in-match menu: the match score, the side's secret sign, the language and
// volume settings, the rules, and quitting to the main menu. A child of the table screen,
// created hidden with it; its creation starts the table's music.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Control.h"
#include "engine/Require.h"
#include "services/Language.h"

namespace zibs {

class PopupMenu : public engine::Popup {
  public:
    PopupMenu() : engine::Popup("PopupMenu") {}

    // The opponent pair, from the settings when the menu is created.
    int stepA = 0;
    // True until the music slider and the sound slider have taken the stored levels.
    bool firstCall = true;
    bool firstCall2 = true;

    // Refreshes and shows the menu.
    void popupMenu();
    // Puts every text of the menu in the current language.
    void refreshLangue();

    void ready() override;

  private:
    enum class Page { Score, Signe, Parametre, Regle };

    std::string text(const std::string& key) const;
    void setText(const std::string& path, const std::string& value);
    void showNode(const std::string& path, bool shown);
    engine::Button& button(const std::string& path);

    void findParts();
    void startMusic();
    void makeGroups();
    void setSliders();
    void connectTabs();
    void connectControls();
    void makePreviews();

    void showPage(Page page);
    std::string scoreTitle() const;
    void showScore();
    void showSigns();
    void resetGrid();
    void centreGrid(int columns);
    void chooseSign(int n);
    void markSign(int n);
    void playPreview(int n);
    int savedSign();
    void lightTabs();

    void openSub(const std::string& popup);
    void closeSub(const std::string& popup);
    void quit();
    void close();
    void chooseLanguage(Language language);
    void musicMoved(double value);
    void soundMoved(double value);
    void showRules();
    void turnRulesPage(int by);

    engine::NodeParts parts_;
    std::shared_ptr<engine::ButtonGroup> tabs_;
    std::shared_ptr<engine::ButtonGroup> signs_;
    Page page_ = Page::Score;
    std::array<double, 4> gridX_{};
    std::array<double, 4> labelX_{};
    double firstLabelY_ = 0;
    std::vector<std::string> rulesPages_;
    int rulesPage_ = 0;
};

}  // namespace zibs
