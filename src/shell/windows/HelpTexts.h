#pragma once

#include <QString>
#include <vector>

struct FixedPaths;

// The program's own instructions: one text for each item of the Help menu
// and for File > "Save" and "Splash Screen". A text's lines are separated by
// CR LF and its first line is its heading. A few texts name folders and
// files of this installation, filled in from the paths when asked for.
class HelpTexts {
public:
    struct Item {
        const char* name;    // the menu item's object name
        const char* caption; // its caption
    };

    // The Help menu's items in menu order. Some have no text: they are
    // offered, as they always were, and do nothing.
    static const std::vector<Item>& HelpMenu();

    // The text of a menu item by its object name ("HelpBeginners", "Save1",
    // "SplashScreen1"); empty for an item without a text.
    static QString Text(const QString& itemName, const FixedPaths& paths);
};
