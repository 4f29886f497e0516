/*
 * Holds the program's dialogs as one constant table and hands out an entry by its number. An entry
 * gives the dialog's number, title, size, typeface and controls, and a field points to its label
 * by the label's number: the field for the mean carries 1003, the label "Mean" above it. Label
 * numbers such as 1001 recur from dialog to dialog, so they are unique only within one. The table
 * is built during static initialisation, so the initialiser of a global in another source file
 * must not call dialogTemplate().
 */
#include "resources/dialogs.h"

#include <vector>

#include "resources/resource.h"

namespace quellborian::resource {
namespace {

using enum kit::ControlKind;
using enum kit::Typeface;

// For the H value and the cutoff, which both start at 0.70000.
constexpr kit::Range kZeroToOne{0, 1};
// For the mean and the standard deviation. The upper end lies just below the largest float, about
// 3.40282E+38, so a value within the range still fits one. Zero itself is allowed.
constexpr kit::Range kNotNegative{0, 3.4028E+38};

// Only the place varies: the number, the size of 40 by 14 and the caption are the same in each
// dialog that has the button. Number 1 stays clear of the fields and labels, which start at 1001.
kit::Control ok(int x, int y) {
    return {OkButton, 1, {x, y, 40, 14}, "OK"};
}

// Stands beside ok() in eight of the dialogs, at the same height and with the same size. The
// progress dialog has neither button, only its bar.
kit::Control cancel(int x, int y) {
    return {CancelButton, 2, {x, y, 40, 14}, "Cancel"};
}

// In the order of their numbers. A control's columns: kind, number, place, caption or initial
// value, the label that names it, its range, its items.
// clang-format off
const std::vector<kit::DialogTemplate> kDialogs{
    {kSignalDialog, "Signal Properties", 180, 248, TimesNewRoman, {
        {Label,    1001,              {  8,  16,  84,   8}, "Maximum Signal Range"},
        {Label,    1002,              {  8,  32,  90,   8}, "Signal Attenuation Function"},
        {Label,    1003,              { 72,  76,  40,   8}, "Mean"},
        {Label,    1004,              { 72,  96,  38,  20}, "Standard Deviation"},
        {RealSpin, kSignalRangeField, {120,   8,  40,  14}, "7.0000", 1001, {{0, kMaxSignalRange}}},
        {List,     kDecayTypeList,    {118,  28,  48,  44}, "2", 1002, {},
            {"Normal", "Exponential", "Uniform", "Square Root", "Currents"}},
        {Label,    1007,              { 16,  76,  40,  24}, "For normal and exponential:"},
        {RealSpin, kMeanField,        {124,  76,  40,  14}, "1.0000", 1003, kNotNegative},
        {RealSpin, kStdDevField,      {124,  96,  40,  14}, "1.0000", 1004, kNotNegative},
        ok(38, 224),
        cancel(94, 224),
        {GroupBox, 1024,              {  6,   4, 168, 120}, "Distance Reception"},
        {GroupBox, 1025,              { 16, 128, 126,  40}, "Bilaterality"},
        {Switch,   kContactSwitch,    { 60, 132,  60,  14}, "Contact On"},
        {Switch,   kDistanceSwitch,   { 62, 152,  54,  14}, "Distance On"},
        {Label,    1029,              { 10, 184,  80,   8}, "Push for random walks"},
        {Switch,   kRandomWalkSwitch, { 98, 180,  40,  14}, "Walk!"},
        {Switch,   kStraightOnSwitch, {100, 204,  58,  14}, "Straight On!"},
        {Label,    1033,              { 12, 204,  72,   8}, "Push for Straight On"}}},

    {kMapSizeDialog, "Random Map Properties", 132, 80, MsSansSerif, {
        {Label,       1001,          {22, 12, 40,  8}, "Columns"},
        {Label,       1002,          {22, 28, 40,  8}, "Rows"},
        {IntegerSpin, kColumnsField, {74,  8, 40, 14}, "128", 1001},
        {IntegerSpin, kRowsField,    {74, 24, 40, 14}, "128", 1002},
        ok(20, 48),
        cancel(74, 48)}},

    {kFractalDialog, "Fractal Map Properties", 148, 72, MsSansSerif, {
        {Label,       1001,           {16, 12, 70,  8}, "H value"},
        {Label,       1002,           {16, 28, 70,  8}, "Size (Power of 2)"},
        {RealEdit,    kHValueField,   {92,  8, 40, 14}, "0.70000", 1001, kZeroToOne},
        {IntegerSpin, kGridSizeField, {92, 24, 40, 14}, "256", 1002},
        ok(28, 48),
        cancel(80, 48)}},

    {kStartChoiceDialog, "Starting Position", 96, 65, MsSansSerif, {
        {List, kStartChoiceList, {28, 4, 40, 35}, "1", 0, {},
            {"Middle", "Maximum", "Minimum", "Mouse"}},
        ok(6, 48),
        cancel(52, 48)}},

    {kStartCellDialog, "Start Location", 106, 96, MsSansSerif, {
        {IntegerSpin, kStartXField, {62,  4, 40, 14}, "0", 1001},
        {IntegerSpin, kStartYField, {62, 28, 40, 14}, "0", 1002},
        {IntegerSpin, kStartZField, {62, 48, 40, 14}, "1", 1003},
        {Label,       1001,         {38,  8, 12,  8}, "X"},
        {Label,       1002,         {38, 28, 10, 12}, "Y"},
        {Label,       1003,         {38, 52, 12,  8}, "Z"},
        ok(6, 68),
        cancel(52, 68)}},

    {kCutoffDialog, "Cutoff", 160, 49, MsSansSerif, {
        {Label,    1001,         {24, 4, 40,  8}, "Cutoff ="},
        {RealEdit, kCutoffField, {78, 4, 40, 14}, "0.70000", 1001, kZeroToOne},
        ok(24, 28),
        cancel(80, 28)}},

    {kVolumeDialog, "Volume Fills", 160, 131, MsSansSerif, {
        {List,        kFillTypeList,     { 64, 64, 76, 36}, "1", 1022, {},
            {"Continous", "Gradient", "Clumped", "Clumped Gradient"}},
        ok(30, 108),
        cancel(80, 108),
        {Label,       1001,              { 22, 12, 40,  8}, "X"},
        {Label,       1002,              { 22, 28, 40,  8}, "Y"},
        {IntegerSpin, kVolumeXField,     {100,  8, 40, 14}, "100", 1001},
        {IntegerSpin, kVolumeDepthField, {100, 44, 40, 14}, "100", 1003},
        {Label,       1003,              { 22, 48, 40,  8}, "Depth"},
        {IntegerSpin, kVolumeYField,     {100, 24, 40, 14}, "100", 1002},
        {Label,       1022,              { 18, 76, 40,  8}, "Fill Type"}}},

    {kBatchDialog, "Multiple Runs Setup", 160, 80, MsSansSerif, {
        {IntegerSpin, kRunCountField, {74, 16, 40, 14}, "1", 1001, {{1, 2147483647}}},
        {Label,       1001,           { 8, 20, 58,  8}, "Number of Runs"},
        ok(34, 48),
        cancel(82, 48)}},

    {kProgressDialog, "Please wait!", 160, 34, MsSansSerif, {
        {ProgressBar, kProgressBar, {10, 10, 140, 14}, "0"}}},
};
// clang-format on

}  // namespace

// Finds the entry by position, without comparing numbers, so the table must follow the numbers in
// resource.h without a gap. A dialog put in out of turn would make later numbers open the wrong
// one. The reference points into the table itself, so callers need not keep a copy.
const kit::DialogTemplate& dialogTemplate(int number) {
    // 104 - 101 gives 3, the fourth entry, "Starting Position". at() throws std::out_of_range for
    // a number outside the table: 110 gives 9, one past the last entry, and 100 gives -1, which
    // becomes a huge unsigned index.
    return kDialogs.at(number - kSignalDialog);
}

}  // namespace quellborian::resource
