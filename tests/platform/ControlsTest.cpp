#include <QSGTexture>
#include <QtMath>

#include "platform/scene/PictureProvider.h"
#include "support/AppTest.h"
#include "support/ControlSheet.h"

namespace skirmish {
namespace {

using ControlsTest = AppTest;

TEST_F(ControlsTest, TakeRealInput) {
    const ControlSheet sheet;
    Owner receiver;
    std::vector<std::string> heard;
    Toggle(Find("TabOne")).OnChange(&receiver, [&](bool on) { heard.emplace_back(on ? "one on" : "one off"); });
    Button(Find("Primary")).OnClick(&receiver, [&] { heard.emplace_back("click"); });

    Type("Name", "first");
    Type("Name", "玩家 1");
    Click("TabTwo");
    TouchDown(PointOf(Find("Toggle")), 0);
    TouchDown(PointOf(Find("Primary")), 1);
    TouchUp(1);
    TouchUp(0);

    EXPECT_EQ(TextOf("Name"), "玩家 1");
    EXPECT_FALSE(Toggle(Find("Toggle")).IsOn());
    EXPECT_THAT(heard, testing::ElementsAre("one off", "click"));
}

// A picture is given to its texture and not kept; a texture made again, as after the graphics are lost, loads it anew.
TEST_F(ControlsTest, APictureOutlivesItsFirstTexture) {
    Screenshot();  // readies the window's graphics
    PictureProvider provider;
    QSize size;
    // Asked for smaller than it is, so that the picture loaded again must be made at that size too.
    const std::unique_ptr<QQuickTextureFactory> factory(
        provider.requestTexture("Pics/Player/disc.png?ff0000", &size, {8, 8}));
    ASSERT_TRUE(factory);
    ASSERT_EQ(size, QSize(8, 8));
    for (int made = 0; made < 2; ++made) {
        const std::unique_ptr<QSGTexture> texture(factory->createTexture(&Stage::Instance().Window()));
        ASSERT_TRUE(texture) << made;
        EXPECT_EQ(texture->textureSize(), size) << made;
    }
    const QImage picture = factory->image();
    ASSERT_EQ(picture.size(), size);
    EXPECT_EQ(picture.pixelColor(size.width() / 2, size.height() / 2), QColor(Qt::red));
    EXPECT_FALSE(provider.requestTexture("Pics/Nothing.png", &size, {}));
}

// At a scale that puts the corners between pixels, nothing from below shows through along the straight top and bottom
// edges, where the corners meet them. At these sizes the login form's controls start between pixels too.
TEST_F(ControlsTest, ARoundedControlIsDrawnWholeAtAFractionalScale) {
    Click("agreeBtn");
    for (const QSize size : {QSize(1280, 720), QSize(1680, 720)}) {
        Stage::Instance().Window().resize(size);
        const QImage screen = Screenshot();
        for (const auto* path : {"LoginForm/UserName", "LoginForm/Password", "LoginForm/Login", "LoginForm/Register"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", path, size.width(), size.height()));
            const QQuickItem* control = Find(path).Item();
            const auto* background = control->property("background").value<QQuickItem*>();
            const QRectF area = control->mapRectToScene({{}, control->size()});
            const qreal corner = control->mapRectToScene({0, 0, background->property("radius").toReal(), 0}).width();
            // The rows that the corners span, below and above the edge's own blend with what lies outside.
            std::vector<int> rows;
            for (int y = qCeil(area.top()) + 2; y < area.top() + corner; ++y) rows.push_back(y);
            for (int y = qFloor(area.bottom()) - 3; y > area.bottom() - corner; --y) rows.push_back(y);
            ASSERT_GE(rows.size(), 8);
            for (const int y : rows) {
                const QRgb inside = screen.pixel(qRound(area.center().x()), y);
                for (int x = qFloor(area.left() + corner); x <= qCeil(area.right() - corner); ++x)
                    ASSERT_EQ(screen.pixel(x, y), inside) << x << ", " << y;
            }
        }
    }
}

TEST_F(ControlsTest, ABadRecordCostsOnlyItsOwnRow) {
    const ControlSheet sheet;
    for (const int number : {1, -1, 2}) sheet.rows.Add<ControlSheet::Row>(number);
    EXPECT_EQ(sheet.rows.Cells<ControlSheet::Row>().size(), 2);
    EXPECT_TRUE(log.Has("a negative row"));
}

TEST_F(ControlsTest, ARecyclingListKeepsOnlyAWindowOfRows) {
    const ControlSheet sheet;
    const auto shown = [&] {
        std::set<int> numbers;
        for (const auto& row : FindAllShown("ControlSheetRow")) numbers.insert(std::stoi(Label(row).Text()));
        return numbers;
    };
    for (int number = 0; number < 1000; ++number) sheet.recycling.records.push_back(number);
    sheet.recycling.ReloadData();
    sheet.recycling.JumpToEnd();
    EXPECT_THAT(shown(), testing::ElementsAre(994, 995, 996, 997, 998, 999));
    EXPECT_EQ(Find("Scroller/Content").Children().size(), 8);

    sheet.recycling.records = {7, 8};
    sheet.recycling.RefreshCellViews();
    EXPECT_THAT(shown(), testing::ElementsAre(7, 8));
}

TEST_F(ControlsTest, APictureIsMadeAtTheSizeItIsDrawn) {
    const ControlSheet sheet;
    const std::function<QQuickItem*(QQuickItem*)> findIcon = [&](QQuickItem* below) -> QQuickItem* {
        for (auto* child : below->childItems()) {
            if (child->property("name") == "user") return child;
            if (auto* found = findIcon(child)) return found;
        }
        return nullptr;
    };
    const QQuickItem* icon = findIcon(Find("Name").Item());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->implicitWidth(), icon->width());  // not the picture's own 128

    // A side left out keeps the proportions, and nothing is made larger than it is.
    QObject user;
    const QString id = PictureProvider::Lend(QImage(128, 64, QImage::Format_ARGB32_Premultiplied), &user);
    const std::pair<QSize, QSize> cases[] = {
        {{}, {128, 64}}, {{32, 32}, {32, 16}}, {{0, 16}, {32, 16}}, {{64, 0}, {64, 32}}, {{256, 256}, {128, 64}}};
    for (const auto& [requested, made] : cases) {
        QSize size;
        const std::unique_ptr<QQuickTextureFactory> texture(PictureProvider().requestTexture(id, &size, requested));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->textureSize(), made) << requested.width();
        EXPECT_EQ(size, made);
    }
}

}  // namespace
}  // namespace skirmish
