/*
 * Makes the named controls that page headers share and lays them out in a row that wraps. Each
 * list is filled, then shown with no item chosen; Picker and FixedList differ only in the widget
 * class they create. FieldSelector and SortList are Pickers with fixed hints. Arrange gives a
 * panel its flow layout, and Append then adds to that layout.
 */
#include "records/pagekit/PageHeader.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStyle>

#include "platform/ui/widgets/DropDownList.h"
#include "platform/ui/widgets/FlowLayout.h"
#include "platform/ui/widgets/ShapeButton.h"
#include "shell/windows/NamedControl.h"

namespace {

// Index -1 leaves the list blank even though it has items, so nothing counts as picked until the
// user or the code chooses one; an empty item list gives the same blank list.
template <class List> List* ShowingNoItem(List* list, const QStringList& items)
{
    list->addItems(items);
    list->setCurrentIndex(-1);
    return list;
}

} // namespace

DropDownList* PageHeader::Picker(QWidget* parent, const char* name, const QString& hint,
                                 const QStringList& items)
{
    return ShowingNoItem(Named(new DropDownList(parent), name, hint), items);
}

QComboBox* PageHeader::FixedList(QWidget* parent, const char* name, const QString& hint,
                                 const QStringList& items)
{
    return ShowingNoItem(Named(new QComboBox(parent), name, hint), items);
}

DropDownList* PageHeader::FieldSelector(QWidget* parent, const char* name, const QStringList& items)
{
    return Picker(parent, name, "Field to search   ie Which column to look in.", items);
}

QLineEdit* PageHeader::FilterEdit(QWidget* parent, const char* name)
{
    auto* edit = Named(new QLineEdit(parent), name,
                       "Records (grid rows) to show - What to look for. - PASTE a copy here. (Right Click)");
    edit->setText("y");
    return edit;
}

DropDownList* PageHeader::SortList(QWidget* parent, const char* name, const QStringList& items)
{
    auto* combo = Picker(parent, name, "Grid / Printed Reports Sort Order.", items);
    // The list is kept wide enough for 24 characters, so long sort names show whole.
    combo->setMinimumContentsLength(24);
    return combo;
}

ShapeButton* PageHeader::AllButton(QWidget* parent, const char* name)
{
    auto* button = Named(new ShapeButton(parent), name, "Select All Records.");
    button->setText("All");
    return button;
}

ShapeButton* PageHeader::DateButton(QWidget* parent, const char* name)
{
    auto* button = Named(new ShapeButton(parent), name, "Find a specific date");
    button->setText("Date");
    return button;
}

void PageHeader::Arrange(QWidget* panel, std::initializer_list<QWidget*> controls)
{
    // The line wraps on a narrow window, so no control is pushed out of sight.
    auto* row = new FlowLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    for (QWidget* control : controls)
        row->addWidget(control);
}

// glyph is a QStyle::StandardPixmap value passed as an int, and the icon comes from the parent's
// style, so parent must not be null; the 16-pixel icon sits on a fixed 22 by 22 button.
ShapeButton* PageHeader::GlyphButton(QWidget* parent, const char* name, int glyph, const QString& hint)
{
    auto* button = Named(new ShapeButton(parent), name, hint);
    button->setIcon(parent->style()->standardIcon(QStyle::StandardPixmap(glyph)));
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(22, 22);
    return button;
}

// The panel must already have a layout, as Arrange gives it; the controls go after those already
// in it.
void PageHeader::Append(QWidget* panel, std::initializer_list<QWidget*> controls)
{
    for (QWidget* control : controls)
        panel->layout()->addWidget(control);
}
