/*
 * Gives dialogs, controls and menu entries the numbers by which the templates and the code that
 * uses them refer to the same thing. Each group has a range of its own: dialogs from 101, controls
 * from 1005, menus and commands from 40001.
 */
#pragma once

/// The numbers of the dialogs, their controls and the menu commands.
namespace quellborian::resource {

// dialogTemplate() subtracts this number to get a position in its table, so the dialogs must stay
// consecutive and in the table's order.
inline constexpr int kSignalDialog = 101;
inline constexpr int kMapSizeDialog = 102;
inline constexpr int kFractalDialog = 103;
inline constexpr int kStartChoiceDialog = 104;
inline constexpr int kStartCellDialog = 105;
inline constexpr int kCutoffDialog = 106;
inline constexpr int kVolumeDialog = 107;
inline constexpr int kBatchDialog = 108;
inline constexpr int kProgressDialog = 109;

// The numbers missing from this run, such as 1007, 1022 and 1024, belong to labels and group boxes
// that the dialog table numbers directly. A new control must not take one already used in its
// dialog.
inline constexpr int kSignalRangeField = 1005;
inline constexpr int kDecayTypeList = 1006;
inline constexpr int kMeanField = 1008;
inline constexpr int kStdDevField = 1009;
inline constexpr int kColumnsField = 1010;
inline constexpr int kRowsField = 1011;
inline constexpr int kHValueField = 1012;
inline constexpr int kGridSizeField = 1013;
inline constexpr int kStartXField = 1014;
inline constexpr int kStartYField = 1015;
inline constexpr int kStartChoiceList = 1016;
inline constexpr int kCutoffField = 1017;
inline constexpr int kFillTypeList = 1018;
inline constexpr int kVolumeXField = 1019;
// Depth comes between X and Y here, so the fields cannot be reached by counting up from X.
inline constexpr int kVolumeDepthField = 1020;
inline constexpr int kVolumeYField = 1021;
// Does not follow kStartYField, which is 1015.
inline constexpr int kStartZField = 1023;
inline constexpr int kContactSwitch = 1026;
inline constexpr int kDistanceSwitch = 1027;
inline constexpr int kRandomWalkSwitch = 1028;
inline constexpr int kRunCountField = 1030;
inline constexpr int kProgressBar = 1031;
inline constexpr int kStraightOnSwitch = 1032;

inline constexpr int kExitCommand = 40001;
// Menus share one run with the commands, so a new entry of either kind needs a number that neither
// uses.
inline constexpr int kFileMenu = 40002;
inline constexpr int kRandomMapCommand = 40003;
inline constexpr int kFractalCommand = 40004;
inline constexpr int kVolumeCommand = 40005;
inline constexpr int kSignalCommand = 40006;
inline constexpr int kResultsFileCommand = 40007;
inline constexpr int kMapTypeMenu = 40008;
inline constexpr int kImportCommand = 40009;
inline constexpr int kSaveMapCommand = 40010;
inline constexpr int kSaveImageCommand = 40011;
inline constexpr int kRunMenu = 40012;
inline constexpr int kEvenMapCommand = 40013;
inline constexpr int kClumpedFractalCommand = 40014;
inline constexpr int kClumpsCommand = 40015;
inline constexpr int kSingleRunCommand = 40016;
inline constexpr int kBatchCommand = 40017;

/// The most that the signal range's field takes, in cells. Fixed arrays of the sensing rely on it.
inline constexpr int kMaxSignalRange = 10;

}  // namespace quellborian::resource
