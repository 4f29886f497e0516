/*
 * Works the real dialogs with key and mouse events, then checks the palette and the image files. A
 * dialog blocks while it is shown, so `showDialog` queues the work beforehand, and `act` must end
 * by closing the window or the test would hang. The dialogs are shared objects that keep their
 * values after closing, which is what many of the checks read.
 */
#include <QApplication>
#include <QLabel>
#include <QListWidget>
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
    // The timer fires inside the event loop that `show` runs below. Called directly, `act` would
    // find no window.
    QTimer::singleShot(0, [&] {
        QWidget* const window = QApplication::activeModalWidget();
        // Keys go to the widget with the focus, and that is settled once the window is active.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        act(*window);
    });
    return kit::dialog(number).show();
}

void press(QWidget& window, std::initializer_list<Qt::Key> keys) {
    // The focus is looked up again for each key, because Tab moves it.
    for (const Qt::Key key : keys) QTest::keyClick(window.focusWidget(), key);
}

void type(QWidget& window, const QString& text) {
    QTest::keyClicks(window.focusWidget(), text);
}

TEST_F(Kit, ADialogIsWorkedFromTheKeyboardAndKeepsItsValues) {
    // Typing replaces the old text of a field. Delete empties the standard deviation, which then
    // reads as -999, as does a switch that is not set.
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
    // The Up key added 0.1 to 0.123456. The step stays although the second showing ended with
    // Escape.
    EXPECT_EQ(dialog.real(kSignalRangeField), 0.223456F);
    EXPECT_EQ(dialog.integer(kDecayTypeList), 3);
    EXPECT_EQ(dialog.real(kMeanField), 0.001F);
    EXPECT_EQ(dialog.real(kStdDevField), -999);
    EXPECT_EQ(dialog.integer(kContactSwitch), 1);
    EXPECT_EQ(dialog.integer(kDistanceSwitch), -999);
}

TEST_F(Kit, OkIsRefusedForWhatAFieldDoesNotTakeAndCancelPutsTheValueBack) {
    const std::string runs = R"("Number of Runs" must be a whole number from 1 to 2147483647.)";
    const std::string columns = R"("Columns" must be a whole number up to 2147483647.)";
    const std::string point = ", with a decimal point before any decimals.";
    const std::string cutoff = R"("Cutoff" must be a number from 0 to 1)" + point;
    const std::string range = R"("Maximum Signal Range" must be a number from 0 to 10)" + point;
    // Each limit is tried just outside or in a form the field does not read: 0 where 1 is the
    // least, one more than the largest int, an exponent in a whole number, a second point, a
    // decimal comma.
    const std::vector<std::tuple<int, int, const char*, std::string>> cases{
        {kBatchDialog, kRunCountField, "0", runs},
        {kBatchDialog, kRunCountField, "1.000", runs},
        {kMapSizeDialog, kColumnsField, "2147483648", columns},
        {kMapSizeDialog, kColumnsField, "1e3", columns},
        {kCutoffDialog, kCutoffField, "0.0.5", cutoff},
        {kCutoffDialog, kCutoffField, "nan", cutoff},
        {kSignalDialog, kSignalRangeField, "7,5", range},
        {kSignalDialog, kSignalRangeField, "10.01", range},
    };
    for (const auto& [number, field, typed, expected] : cases) {
        const std::string before = kit::dialog(number).text(field);
        std::string reason;
        EXPECT_FALSE(showDialog(number, [&, text = typed](QWidget& window) {
            type(window, text);
            // Return opens a message box that blocks inside the key press, so its answer has to be
            // queued before the keys are sent.
            QTimer::singleShot(0, &window, [&] {
                auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // Leaves this lambda only, not the test.
                ASSERT_NE(box, nullptr);
                reason = box->text().toStdString();
                box->accept();
            });
            // Escape is sent once the box has been accepted, and closes the dialog itself. That is
            // why `showDialog` gives false.
            press(window, {Qt::Key_Return, Qt::Key_Escape});
        }));
        EXPECT_EQ(reason, expected) << typed;
        EXPECT_EQ(kit::dialog(number).text(field), before);
    }
}

TEST_F(Kit, AnArrowDoesNotTurnUnreadableTextIntoANumber) {
    showDialog(kSignalDialog, [](QWidget& window) {
        type(window, "7,5");
        press(window, {Qt::Key_Up, Qt::Key_Escape});
    });
    // Reading just the leading 7 and stepping from it would have given 7.1.
    EXPECT_EQ(kit::dialog(kSignalDialog).real(kSignalRangeField), 7);
}

TEST_F(Kit, TheEndOfARangeIsWithinIt) {
    kit::Dialog& dialog = kit::dialog(kSignalDialog);
    dialog.setText(kMeanField, "3.4028E+38");
    EXPECT_FALSE(dialog.refusal());
    // Still within what a float can hold, so it is the field's range that refuses it and not an
    // overflow.
    dialog.setText(kMeanField, "3.40281E+38");
    EXPECT_TRUE(dialog.refusal());
}

TEST_F(Kit, TheHighlightedItemOfAListIsItsValue) {
    showDialog(kSignalDialog, [](QWidget& window) {
        const auto* const list = window.findChild<QListWidget*>();
        // The press starts on the empty part of the list, and the pointer is then dragged onto an
        // item with the right button. The highlight and the value must not part even so.
        const QPoint belowTheItems = list->viewport()->rect().bottomLeft();
        const QPoint onAnItem = list->visualItemRect(list->item(3)).center();
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, belowTheItems);
        QTest::mouseMove(list->viewport(), onAnItem);
        QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, onAnItem);
        // Exactly one item is selected. The value counts from 1 and `item` from 0, hence the
        // subtraction.
        EXPECT_THAT(
            list->selectedItems(),
            ElementsAre(list->item(kit::dialog(kSignalDialog).integer(kDecayTypeList) - 1)));
        window.close();
    });
}

TEST_F(Kit, NoLabelRunsIntoAnotherControl) {
    // Relies on the dialogs' numbers running without gaps from the first to the last.
    for (int number = kSignalDialog; number <= kBatchDialog; ++number) {
        showDialog(number, [](QWidget& window) {
            for (const QLabel* label : window.findChildren<QLabel*>()) {
                // Positions are relative to the parent, so the comparison is made with direct
                // children of the window.
                for (const QWidget* other :
                     window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    // A group box encloses its labels by design, so overlapping it is no fault.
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
    // Samples at and near the ends of the ramps: 31 is the brightest red and 32 already starts the
    // darker one, so an index that is off by one shows.
    const std::map<int, kit::Pixel> expected{
        {0, 0xFFFFFF},   {15, 0xC3C3C3},  {31, 0xFF0000},  {32, 0x830000},  {49, 0xC7C700},
        {64, 0x838300},  {80, 0x00C300},  {96, 0x008300},  {112, 0x00C3C3}, {128, 0x008383},
        {144, 0x0000C3}, {160, 0x000083}, {176, 0xC300C3}, {207, 0xBF00BF}, {210, 0x343434},
        {223, 0x000000}, {224, 0x7C7C7C}, {255, 0x838383}};
    for (const auto& [number, colour] : expected) {
        // The palette's entries are opaque, so the alpha byte is added to the expected colour.
        EXPECT_EQ(kit::kPalette[number], 0xFF000000 | colour) << number;
    }
}

TEST_F(Kit, TheEndOfAnImagesNameChoosesItsFormat) {
    // Case and trailing spaces do not matter. Another ending, or a bare "png" without a point,
    // gives a PCX file, which starts with the bytes 10 and 5.
    const std::map<std::string, std::string> signatures{
        {"a.bmp", "BM"},        {"a.BmP", "BM"},   {"a.PNG", "\x89PNG"},
        {"b.png  ", "\x89PNG"}, {"a.jpg", "\n\5"}, {"png", "\n\5"}};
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
    // Colours the last of the 65 pixels and leaves 64 white ones before it.
    canvas.fillRect({64, 0, 65, 1});
    kit::saveImage(canvas, "a.pcx");

    const std::string pcx = readFile("a.pcx");
    // The header's bytes per row: 65 rounded up to an even 66.
    EXPECT_EQ(pcx[66], 66);
    // The image follows the 128-byte header as one row each of red, green and blue. A count byte
    // is 0xC0 plus at most 63, so 64 white pixels need 0xFF 0xFF and 0xC1 0xFF. In red 0xC3 and
    // the padding 0 follow. In green and blue the last pixel is 0 as well and joins the padding in
    // a run of two: 0xC2 0.
    EXPECT_THAT(std::vector<std::uint8_t>(pcx.begin() + 128, pcx.end()),
                ElementsAre(0xFF, 0xFF, 0xC1, 0xFF, 0xC1, 0xC3, 0,  //
                            0xFF, 0xFF, 0xC1, 0xFF, 0xC2, 0,        //
                            0xFF, 0xFF, 0xC1, 0xFF, 0xC2, 0));
}

}  // namespace
}  // namespace quellborian
