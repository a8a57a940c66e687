// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace morvane::menu_items {

// The names menu commands travel by, shared by the menu bar, which owns the
// items, and by the windows, which serve and enable them.
inline constexpr std::string_view kUntitledLeading = "UntitledMenu3";
// Handlers are stored and looked up by the text, not by the constant's name, so each text must be
// unique: with two equal ones, the later registration in a MenuClient would replace the earlier.
// The numbers in the untitled names do not follow the order of this list, and 0 to 8 are all
// taken.
inline constexpr std::string_view kFileMenu = "UntitledMenu2";
inline constexpr std::string_view kNewCase = "CaseNew";
inline constexpr std::string_view kOpenCase = "CaseOpen";
inline constexpr std::string_view kSaveCase = "CaseSave";
inline constexpr std::string_view kSaveCaseAs = "CaseSaveAs";
inline constexpr std::string_view kExportReport = "CaseExportReport";
inline constexpr std::string_view kConvertFile = "FileConvert";
inline constexpr std::string_view kOpenNorms = "FileOpenNorms";
inline constexpr std::string_view kBuildNorms = "FileBuildNorms";
inline constexpr std::string_view kPrint = "Print";
inline constexpr std::string_view kQuit = "FileQuit";
inline constexpr std::string_view kUntitledFile = "UntitledMenu8";
inline constexpr std::string_view kEditMenu = "UntitledMenu0";
inline constexpr std::string_view kUndo = "EditUndo";
inline constexpr std::string_view kEditSeparator = "UntitledMenu1";
inline constexpr std::string_view kCut = "EditCut";
inline constexpr std::string_view kCopy = "EditCopy";
inline constexpr std::string_view kPaste = "EditPaste";
inline constexpr std::string_view kClear = "EditClear";
inline constexpr std::string_view kUntitledEdit = "UntitledMenu7";
inline constexpr std::string_view kWindowMenu = "WindowMenu";
inline constexpr std::string_view kControl = "ControlMenuItem";
inline constexpr std::string_view kDescription = "DescriptionMenuItem";
inline constexpr std::string_view kProfile = "ProfileMenuItem";
inline constexpr std::string_view kCompare = "CompareMenuItem";
inline constexpr std::string_view kAbout = "AboutMenuItem";
inline constexpr std::string_view kUntitledWindow = "UntitledMenu6";
// A separate key from kAbout: a handler registered under "AboutMenuItem" does not run for
// "AboutQuen".
inline constexpr std::string_view kAboutApplication = "AboutQuen";
inline constexpr std::string_view kUntitledApplication = "UntitledMenu5";
inline constexpr std::string_view kUntitledTrailing = "UntitledMenu4";

// IsKnown sees just what is listed here. A constant declared above but left out counts as unknown,
// and registering a handler for it trips the assertion in addMenuHandler where assertions are
// enabled. The array's length is deduced, so a new entry needs no count adjusted.
inline constexpr std::array kAll{kUntitledLeading,
                                 kFileMenu,
                                 kNewCase,
                                 kOpenCase,
                                 kSaveCase,
                                 kSaveCaseAs,
                                 kExportReport,
                                 kConvertFile,
                                 kOpenNorms,
                                 kBuildNorms,
                                 kPrint,
                                 kQuit,
                                 kUntitledFile,
                                 kEditMenu,
                                 kUndo,
                                 kEditSeparator,
                                 kCut,
                                 kCopy,
                                 kPaste,
                                 kClear,
                                 kUntitledEdit,
                                 kWindowMenu,
                                 kControl,
                                 kDescription,
                                 kProfile,
                                 kCompare,
                                 kAbout,
                                 kUntitledWindow,
                                 kAboutApplication,
                                 kUntitledApplication,
                                 kUntitledTrailing};

// True means that the name is listed, not that it carries a command, since the menus and the
// separator are in kAll too. As a constexpr function it can also check a name at compile time.
constexpr bool IsKnown(std::string_view name) {
    // Compares whole texts, case included: "CaseOpen" matches at the fourth entry, while
    // "caseopen" and an empty name run through the list and give false.
    for (std::string_view known : kAll)
        if (known == name) return true;
    return false;
}

}  // namespace morvane::menu_items
