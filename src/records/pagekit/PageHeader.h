#pragma once

#include <QStringList>
#include <initializer_list>

class DropDownList;
class QComboBox;
class QLineEdit;
class QWidget;
class ShapeButton;

// The selection controls in a record page's header: field selector, filter
// edit, sort list and the "All" and date buttons, with their hints.
class PageHeader {
public:
    static DropDownList* FieldSelector(QWidget* parent, const char* name, const QStringList& items);
    static QLineEdit* FilterEdit(QWidget* parent, const char* name);
    static DropDownList* SortList(QWidget* parent, const char* name, const QStringList& items);
    static ShapeButton* AllButton(QWidget* parent, const char* name);
    static ShapeButton* DateButton(QWidget* parent, const char* name);
    // A drop-down list whose text can also be typed (the report pickers, the
    // replicate lists), showing no item at first.
    static DropDownList* Picker(QWidget* parent, const char* name, const QString& hint,
                                const QStringList& items);
    // A drop-down list that takes no typing (the diary selector), showing no item at first.
    static QComboBox* FixedList(QWidget* parent, const char* name, const QString& hint,
                                const QStringList& items);
    // A small shape button showing one of the style's standard glyphs, no caption.
    static ShapeButton* GlyphButton(QWidget* parent, const char* name, int glyph, const QString& hint);
    // Lines the controls up from the left of their panel, on more lines when it is narrow.
    static void Arrange(QWidget* panel, std::initializer_list<QWidget*> controls);
    // Adds controls after those Arrange lined up.
    static void Append(QWidget* panel, std::initializer_list<QWidget*> controls);
};
