// The SDK's payment centre: a tab per offered pay channel over a grid of the
// chosen channel's amounts (free-amount mode) or the product and its price
// (fixed-price mode), the input rows and the pay button. Opening loads the
// payment profile and refreshes the help cache side by side; only the profile
// builds the page, and a profile that fails or offers no channel this client
// supports shows the no-connection view. Paying creates the order through
// NetManager, whose reply goes to the order completion and then to the chosen
// channel (the web channels push the payment web page). Leaving by the back
// button tells the facade (close: 2), which tells the game. One shared page,
// made anew at each opening. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "NetManager.h"
#include "SdkCollectionView.h"
#include "SdkHorizMenu.h"
#include "SdkViewController.h"

class ChargeMethod;
class ChargeProfileItem;
class SdkButton;
class SdkImageView;
class SdkTextField;

class ChargeCenterViewController : public SdkViewController,
                                   public SdkCollectionViewDataSource,
                                   public SdkCollectionViewDelegateFlowLayout,
                                   public SdkHorizMenuDataSource,
                                   public SdkHorizMenuDelegate {
public:
    bool inputFromKey = false;
    std::string serverId;
    std::string extraInfo;
    float price = 0;  // fixed-price mode, yuan
    std::string desc; // fixed-price mode: shown, and sent as the product name
    SdkCompletion block;
    std::shared_ptr<ChargeProfileItem> item;
    SdkView* notNetView = nullptr;   // a subview, hidden until the profile fails
    SdkButton* moreButton = nullptr; // none on this page: the tabs take the whole width
    SdkHorizMenu* payMethodMenu = nullptr;
    SdkCollectionView* collectionView = nullptr;
    int profileFlag = 0; // 0 loading, +1 a good answer, -1 a failure
    nlohmann::json proInfo;
    std::vector<std::shared_ptr<ChargeProfileItem>> profileItems;
    std::vector<std::shared_ptr<ChargeProfileItem>> showPayMethod;
    int mode = 0; // 0 free amount, 1 fixed price

    // The top of the content: below the landscape status and navigation bars.
    static constexpr float kTop = 52.0f;
    static constexpr float kTabHeight = 50.0f;
    // Fixed price: the information block as tall as its two lines and their
    // margins, the card's input rows as in the free-amount mode, so that the
    // card channel's pay button lies whole inside the 320-point window.
    static constexpr float kInfoHeight = 66.0f;
    static constexpr float kFieldHeight = 30.0f;
    static constexpr float kFixedButtonHeight = 40.0f;

    ChargeCenterViewController();
    ~ChargeCenterViewController() override;
    std::string className() const override { return "ChargeCenterViewController"; }

    static std::shared_ptr<ChargeCenterViewController> shareInstance();
    static void unInit();
    // Makes the shared page the facade opens; installs where order replies go.
    static void registerPage();

    // Starts the page again in that mode (the fixed-price opening gives 1).
    void initWithMode(int newMode);
    void setServerId(const std::string& value) { serverId = value; }
    void setExtraInfo(const std::string& value) { extraInfo = value; }
    void setPrice(float value) { price = value; }
    void setDesc(const std::string& value) { desc = value; }
    void setBlock(SdkCompletion value) { block = std::move(value); }

    void back();
    void info();
    void request();
    void profileSuccess();
    void initProfileItem();
    std::vector<std::shared_ptr<ChargeMethod>> supperPayMethod() const;
    void initPayUI();
    void setDefaultValue();
    void chargeHandler();
    // Yuan; 0 after telling the player why there is none.
    int getPrice();
    std::string paymethod() const;
    void payHelp();
    // Whether the selected channel is the recharge cards.
    bool isCardChannel() const;
    // The text field of section 1 at that row, or null.
    SdkTextField* fieldAt(int row) const;

    bool shouldAutorotate() const override { return false; }
    int supportedInterfaceOrientations() const override { return kSdkOrientationLandscape; }
    bool extendsUnderBar() const override { return true; }
    void viewDidAppear(bool animated) override;

    // The grid.
    int numberOfSectionsInCollectionView(SdkCollectionView* grid) override;
    int numberOfItemsInSection(SdkCollectionView* grid, int section) override;
    SdkCollectionViewCell* cellForItemAtIndexPath(SdkCollectionView* grid, const SdkIndexPath& path) override;
    SdkCollectionReusableView* viewForSupplementaryElementOfKind(SdkCollectionView* grid, const std::string& kind,
                                                                 const SdkIndexPath& path) override;
    SdkSize sizeForItemAtIndexPath(SdkCollectionView* grid, const SdkIndexPath& path) override;
    float minimumLineSpacingForSectionAtIndex(SdkCollectionView* grid, int section) override;
    SdkSize referenceSizeForHeaderInSection(SdkCollectionView* grid, int section) override;
    SdkSize referenceSizeForFooterInSection(SdkCollectionView* grid, int section) override;
    void didSelectItemAtIndexPath(SdkCollectionView* grid, const SdkIndexPath& path) override;

    // The tabs.
    int numberOfItemsForMenu(SdkHorizMenu* menu) override;
    std::string titleForItemAtIndex(SdkHorizMenu* menu, int index) override;
    void horizMenuItemSelectedAtIndex(SdkHorizMenu* menu, int index) override;

    // The fields.
    bool textFieldShouldBeginEditing(SdkTextField* field);
    bool textFieldShouldReturn(SdkTextField* field);
    // A prompt closed by its cancel: the page comes down as after a return.
    void textFieldDidEndEditing(SdkTextField* field);

protected:
    SdkView* loadView() override;
    void viewDidLoad() override;

private:
    void initView();
    void showNotNetView();
    void moveViewTo(float y);
    void registerGridViews();
    void showPriceAlert();
    int sectionCount() const;
    // The last section's index: the one with the footer.
    int lastSection() const { return sectionCount() - 1; }

    SdkImageView* m_pTabBackground = nullptr;
    bool m_bFocusMoving = false; // from the card number's prompt to the password's
};
