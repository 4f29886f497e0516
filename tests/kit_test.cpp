#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "kit/imagefile.h"
#include "program.h"

namespace quellborian {
namespace {

class Kit : public Program {};

/// Shows the real dialog, and lets `act` work it. True if it was closed by OK.
bool showDialog(int number, const std::function<void(QWidget&)>& act) {
    QTimer::singleShot(0, [&] {
        QWidget* const window = QApplication::activeModalWidget();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        act(*window);
    });
    return kit::dialog(number).show();
}

void press(QWidget& window, std::initializer_list<Qt::Key> keys) {
    for (const Qt::Key key : keys) QTest::keyClick(window.focusWidget(), key);
}

void type(QWidget& window, const QString& text) {
    QTest::keyClicks(window.focusWidget(), text);
}

TEST_F(Kit, ADialogIsWorkedFromTheKeyboardAndKeepsItsValues) {
    EXPECT_TRUE(showDialog(kSignalDialog, [](QWidget& window) {
        type(window, "0.123456");
        press(window, {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Tab});
        type(window, "1e-3");
        press(window, {Qt::Key_Tab, Qt::Key_Delete, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab});
        press(window, {Qt::Key_Space, Qt::Key_Space, Qt::Key_Return});
    }));
    EXPECT_FALSE(showDialog(kSignalDialog, [](QWidget& window) {
        press(window, {Qt::Key_Up, Qt::Key_Escape});
    }));

    const kit::Dialog& dialog = kit::dialog(kSignalDialog);
    EXPECT_EQ(dialog.real(kSignalRangeField), 0.223456F);
    EXPECT_EQ(dialog.integer(kDecayTypeList), 3);
    EXPECT_EQ(dialog.real(kMeanField), 0.001F);
    EXPECT_EQ(dialog.real(kStdDevField), -999);
    EXPECT_EQ(dialog.integer(kContactSwitch), 1);
    EXPECT_EQ(dialog.integer(kDistanceSwitch), -999);
}

TEST_F(Kit, OkIsRefusedOutsideTheRangeAndCancelPutsTheValueBack) {
    QString reason;
    EXPECT_FALSE(showDialog(kBatchDialog, [&](QWidget& window) {
        type(window, "2147483648");
        QTimer::singleShot(0, [&] {
            auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            reason = box->text();
            box->accept();
        });
        press(window, {Qt::Key_Return, Qt::Key_Escape});
    }));
    EXPECT_EQ(reason.toStdString(), "\"Number of Runs\" must be a number from 1 to 2147483647.");
    EXPECT_EQ(kit::dialog(kBatchDialog).integer(kRunCountField), 1);
}

TEST_F(Kit, NoLabelRunsIntoAnotherControl) {
    for (int number = kSignalDialog; number <= kBatchDialog; ++number) {
        showDialog(number, [](QWidget& window) {
            for (const QLabel* label : window.findChildren<QLabel*>()) {
                for (const QWidget* other :
                     window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (other == label || other->inherits("QGroupBox")) continue;
                    EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                        << label->text().toStdString();
                }
            }
            window.close();
        });
    }
}

TEST_F(Kit, ThePaletteHasItsSixteenRamps) {
    const std::map<int, kit::Pixel> expected{
        {0, 0xFFFFFF},   {15, 0xC3C3C3},  {31, 0xFF0000},  {32, 0x830000},  {49, 0xC7C700},
        {64, 0x838300},  {80, 0x00C300},  {96, 0x008300},  {112, 0x00C3C3}, {128, 0x008383},
        {144, 0x0000C3}, {160, 0x000083}, {176, 0xC300C3}, {207, 0xBF00BF}, {210, 0x343434},
        {223, 0x000000}, {224, 0x7C7C7C}, {255, 0x838383}};
    for (const auto& [number, colour] : expected) {
        EXPECT_EQ(kit::kPalette[number], 0xFF000000 | colour) << number;
    }
}

TEST_F(Kit, TheEndOfAnImagesNameChoosesItsFormat) {
    const std::map<std::string, std::string> signatures{
        {"a.bmp", "BM"}, {"a.BmP", "BM"}, {"a.PNG", "\x89PNG"}, {"a.jpg", "\n\5"}, {"png", "\n\5"}};
    for (const auto& [name, signature] : signatures) {
        kit::saveImage(kit::canvas(), name);
        EXPECT_TRUE(readFile(name).starts_with(signature)) << name;
    }
}

TEST_F(Kit, PcxRowsArePaddedToAnEvenLengthAndRunsAreCut) {
    kit::Canvas& canvas = kit::canvas();
    canvas.resize(65, 1, 1);
    canvas.usePixelUnits();
    canvas.setColour(16);  // (0xC3, 0, 0): a lone byte this high needs a count too.
    canvas.fillRect({64, 0, 65, 1});
    kit::saveImage(canvas, "a.pcx");

    const std::string pcx = readFile("a.pcx");
    EXPECT_EQ(pcx[66], 66);
    EXPECT_THAT(std::vector<std::uint8_t>(pcx.begin() + 128, pcx.end()),
                ElementsAre(0xFF, 0xFF, 0xC1, 0xFF, 0xC1, 0xC3, 0,  //
                            0xFF, 0xFF, 0xC1, 0xFF, 0xC2, 0,        //
                            0xFF, 0xFF, 0xC1, 0xFF, 0xC2, 0));
}

}  // namespace
}  // namespace quellborian
