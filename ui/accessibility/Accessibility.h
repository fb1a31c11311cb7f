// SPDX-License-Identifier: MIT
// What assistive technology is told about the window, in one place. How the
// parts meet:
//  - InstallAccessibility() gives the window's own widgets their interfaces:
//    a LinkLabel is a link (AccessibleLink), a drop-down list keeps its name
//    and offers its item as its value (AccessibleList);
//  - an Announcer says what a screen reader would not find by itself: the
//    outcome of each recalculation once the entries rest, worded by
//    ResultSpeech, and the item a closed list moves to;
//  - feet and inches are said in words (UnitsInWords) where the window
//    shows their marks;
//  - the form's edit boxes are EntryEdits, which report their focus before
//    the text they select on Tab.
// A workaround names the Qt versions it is known for: where a Qt version does
// the job itself it sits behind QT_VERSION_CHECK; where no Qt yet does, its
// comment names the versions tried and how to re-test it on a new one.
#pragma once

namespace kelvaro {

// Once per program, before the window's widgets exist: Qt keeps the first
// interface it makes for a widget.
void InstallAccessibility();

} // namespace kelvaro
