// The payment centre's cells and header, drawn through the recorder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CCEditBox.h"
#include "CCEditBoxImplLinux.h"
#include "ChargeButtonCell.h"
#include "ChargeCell.h"
#include "ChargeInfoCell.h"
#include "ChargeTextfieldCell.h"
#include "CustomTextField.h"
#include "SdkButton.h"
#include "SdkCollectionView.h"
#include "SdkImageView.h"
#include "SdkLabel.h"
#include "SdkScreen.h"
#include "TitleReusableView.h"
#include "app_os.h"
#include "app_render.h"
#include "draw_recorder.h"

namespace sdk_pay_cells_test {

class SdkPayCells : public ::testing::Test {
protected:
    void SetUp() override {
        DrawRecorder::reset();
        setViewWidth(800);
        setViewHeight(480); // 1.5 units a point
        SdkScreen::resetForTesting();
        const char* package = std::getenv("PZSDK_TEST_PACKAGE");
        ASSERT_NE(package, nullptr);
        appSetResRoot(package);
    }
    void TearDown() override { SdkScreen::resetForTesting(); }

    // A touch in window points, as the overlay gets it.
    static void touch(int type, SdkView* v) {
        float x = 0, y = 0;
        v->windowOrigin(x, y);
        SdkScreen::shared().onTouch(type, static_cast<int>((x + v->frame().w / 2) * 1.5f),
                                    static_cast<int>((y + v->frame().h / 2) * 1.5f));
    }
    // The backgrounds a cell draws now: the names of its shown pictures, checked
    // against the pictures the drawing record got.
    static std::vector<std::string> drawnBackgrounds(SdkCollectionViewCell* cell) {
        std::vector<std::string> out;
        for (SdkView* v : {cell->backgroundView(), cell->selectedBackgroundView()}) {
            if (v != nullptr && !v->isHidden()) {
                out.push_back(static_cast<SdkImageView*>(v)->imageName());
            }
        }
        DrawRecorder::clear();
        cell->draw();
        size_t pictures = 0;
        for (const DrawCall& c : DrawRecorder::callsOf("drawBitmap")) {
            pictures += c.args[0] == 128 && c.args[1] == 64 ? 1 : 0; // 66 x 36 stretched to a power of two
        }
        EXPECT_EQ(pictures, out.size()) << "one picture drawn a shown background";
        return out;
    }
};

// One section of amount cells in a grid on the window.
class AmountGrid : public SdkCollectionViewDataSource, public SdkCollectionViewDelegateFlowLayout {
public:
    int numberOfItemsInSection(SdkCollectionView*, int) override { return 3; }
    SdkCollectionViewCell* cellForItemAtIndexPath(SdkCollectionView* g, const SdkIndexPath& p) override {
        auto* cell = static_cast<ChargeCell*>(g->dequeueReusableCell("cell", p));
        cell->titleLabel()->setText(std::to_string((p.item + 1) * 10) + u8"元");
        return cell;
    }
    SdkCollectionView* make() {
        SdkCollectionViewFlowLayout layout;
        layout.itemSize = SdkSize(66, 36);
        auto* grid = new SdkCollectionView(SdkRect(0, 0, 400, 100), layout);
        grid->setDataSource(this);
        grid->setDelegate(this);
        grid->registerCell("cell", [](const SdkRect& f) { return new ChargeCell(f); });
        SdkScreen::shared().rootViewController()->view()->addSubview(grid);
        grid->reloadData();
        return grid;
    }
};

TEST_F(SdkPayCells, AnAmountCellChangesItsLookBySelectionOnlyNeverByATouch) {
    AmountGrid source;
    SdkCollectionView* grid = source.make();
    auto* cell = static_cast<ChargeCell*>(grid->cellForItemAtIndexPath({0, 0}));
    ASSERT_NE(cell, nullptr);
    const std::vector<std::string> normal{"c_pay_btn.png"}, selected{"c_pay_btn_s.png"};
    EXPECT_EQ(static_cast<SdkImageView*>(cell->backgroundView())->imageName(), "c_pay_btn.png");
    EXPECT_EQ(static_cast<SdkImageView*>(cell->selectedBackgroundView())->imageName(), "c_pay_btn_s.png");
    EXPECT_EQ(cell->titleLabel()->frame(), cell->bounds());
    EXPECT_EQ(cell->titleLabel()->alignment(), kSdkAlignCenter);
    EXPECT_TRUE(cell->titleLabel()->isBold());
    EXPECT_EQ(cell->titleLabel()->fontSize(), 15.0f);

    // Down and up on a grid that takes no selection: the plain look throughout.
    grid->setAllowsSelection(false);
    touch(INPUT_TOUCH_DOWN, cell);
    EXPECT_EQ(drawnBackgrounds(cell), normal) << "while the touch is down";
    touch(INPUT_TOUCH_UP, cell);
    EXPECT_FALSE(cell->isSelected());
    EXPECT_EQ(drawnBackgrounds(cell), normal);

    grid->setAllowsSelection(true);
    touch(INPUT_TOUCH_DOWN, cell);
    touch(INPUT_TOUCH_UP, cell);
    ASSERT_TRUE(cell->isSelected());
    EXPECT_EQ(drawnBackgrounds(cell), selected);
    bool whiteBold = false;
    for (const DrawCall& c : DrawRecorder::callsOf("drawText")) {
        whiteBold = whiteBold || (c.text == "10元" && c.color == 0xFFFFFFFFu && c.args[3] != 0);
    }
    EXPECT_TRUE(whiteBold) << "the selected amount in white bold";
}

TEST_F(SdkPayCells, TheInfoCellKeepsItsCaptionsProductAndPriceWhereTheyWereMade) {
    ChargeInfoCell cell(SdkRect(0, 0, 489, 80));
    cell.product()->setText(u8"购买元宝60个");
    cell.price()->setText(u8"6.00元");
    struct Row {
        const char* text;
        SdkRect frame;
        bool bold;
        uint32_t color;
    };
    const Row rows[] = {
        {u8"商品名称:", SdkRect(10, 10, 100, 21), false, 0xFF000000u},
        {u8"应付金额:", SdkRect(10, 35, 100, 21), false, 0xFF000000u},
        {u8"购买元宝60个", SdkRect(95, 10, 150, 21), true, 0xFF000000u},
        {u8"6.00元", SdkRect(95, 35, 150, 21), true, ChargeInfoCell::kOrange},
    };
    for (const SdkRect& size : {SdkRect(0, 0, 489, 80), SdkRect(0, 200, 300, 40)}) {
        SCOPED_TRACE(size.w);
        cell.setFrame(size);
        std::vector<SdkLabel*> labels;
        for (SdkView* v : cell.contentView()->subviews()) {
            if (auto* l = dynamic_cast<SdkLabel*>(v)) {
                labels.push_back(l);
            }
        }
        ASSERT_EQ(labels.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(rows[i].text);
            EXPECT_EQ(labels[i]->text(), rows[i].text);
            EXPECT_EQ(labels[i]->frame(), rows[i].frame);
            EXPECT_EQ(labels[i]->isBold(), rows[i].bold);
            EXPECT_EQ(labels[i]->textColor(), rows[i].color);
            EXPECT_EQ(labels[i]->backgroundColor(), 0u);
        }
        EXPECT_EQ(cell.panel()->frame(), SdkRect(0, 0, 489, 80)) << "the panel too";
        EXPECT_EQ(cell.panel()->backgroundColor(), ChargeInfoCell::kPanelColor);
        EXPECT_EQ(cell.panel()->cornerRadius(), 3.0f);
    }
    // The panel is drawn without a border line, its corners rounded.
    DrawRecorder::clear();
    cell.draw();
    EXPECT_TRUE(DrawRecorder::callsOf("drawRect").empty());
    bool cornerInset = false;
    for (const DrawCall& c : DrawRecorder::callsOf("fillRect")) {
        cornerInset = cornerInset || (c.color == ChargeInfoCell::kPanelColor && c.args[1] == 0 && c.args[0] > 0);
    }
    EXPECT_TRUE(cornerInset) << "its top row starts inside the corner";
}

TEST_F(SdkPayCells, ThePayButtonStretchesItsPicturesOnlyBetweenTheir120PointCaps) {
    ChargeButtonCell cell(SdkRect(0, 0, 300, 30));
    SdkScreen::shared().rootViewController()->view()->addSubview(&cell);
    SdkButton* b = cell.button();
    EXPECT_EQ(b->frame(), cell.bounds());
    EXPECT_EQ(b->titleColorForState(kSdkStateNormal), 0xFFFFFFFFu);
    cell.setFrame(SdkRect(0, 0, 300, 40));
    EXPECT_EQ(b->frame(), SdkRect(0, 0, 300, 40)) << "the button follows the cell";
    b->setTitle(u8"立即充值");
    struct Row {
        const char* image;
        bool pressed;
    };
    for (const Row& r : {Row{"button.png", false}, Row{"button_selected.png", true}}) {
        SCOPED_TRACE(r.image);
        if (r.pressed) {
            touch(INPUT_TOUCH_DOWN, b);
        }
        EXPECT_EQ(b->imageView()->imageName(), r.image);
        DrawRecorder::clear();
        cell.draw();
        // Nine pieces: the caps of 120 points (180 units) stay, the 60 between grow.
        std::vector<std::pair<int, int>> columns;
        int pieces = 0;
        for (const DrawCall& c : DrawRecorder::callsOf("drawBitmap")) {
            if (c.texture != static_cast<int>(b->imageView()->texture())) {
                continue;
            }
            ++pieces;
            if (c.args[3] == 0) {
                columns.push_back({c.args[2], c.args[4]});
            }
        }
        EXPECT_EQ(columns, (std::vector<std::pair<int, int>>{{0, 180}, {180, 90}, {270, 180}}));
        EXPECT_EQ(pieces, 9);
    }
    touch(INPUT_TOUCH_UP, b);
    cell.detachFromSuperview();
}

TEST_F(SdkPayCells, TheInputRowStartsAsTheOtherAmountFieldForNumbers) {
    ChargeTextfieldCell cell(SdkRect(0, 0, 489, 30));
    CustomTextField* f = cell.textField();
    EXPECT_EQ(f->title(), u8"其他金额:");
    EXPECT_EQ(f->placeholder(), u8"必须是10的倍数金额");
    EXPECT_EQ(f->backgroundImageName(), "input_bg.png");
    EXPECT_EQ(f->editBox()->getImpl()->getInputMode(), tessel::EDIT_BOX_INPUT_MODE_NUMBERS);
    EXPECT_EQ(f->editBox()->getImpl()->getReturnType(), tessel::KEYBOARD_RETURN_DONE);
    EXPECT_EQ(f->frame(), SdkRect(0, 0, 489, 30));
    cell.setFrame(SdkRect(0, 0, 300, 40));
    EXPECT_EQ(f->frame(), SdkRect(0, 0, 489, 30)) << "not laid out again";
}

TEST_F(SdkPayCells, TheAmountHeaderHoldsOneLineTenPointsInFromEachSide) {
    TitleReusableView header(SdkRect(0, 0, 489, 30));
    EXPECT_EQ(header.title()->frame(), SdkRect(10, 0, 469, 30));
    EXPECT_EQ(header.title()->fontSize(), 14.0f);
    header.setFrame(SdkRect(0, 0, 300, 30));
    EXPECT_EQ(header.title()->frame(), SdkRect(10, 0, 280, 30));
}

} // namespace sdk_pay_cells_test
