#pragma once

#include <QColor>
#include <QString>

class DBGrid;

// One column of a DBGrid: the field it shows, its title and colours. Columns
// keep the index they were added with (their designed position); the user may
// drag them to other positions, which DBGrid::columnAtPosition follows.
class DBGridColumn {
public:
    DBGridColumn(DBGrid& grid, int index, QString fieldName, QString title);

    const QString& fieldName() const { return fieldName_; }
    int index() const { return index_; }
    // Where the column stands now, counted from 0.
    int position() const;

    const QString& title() const { return title_; }
    void setTitle(const QString& title);
    int width() const;
    void setWidth(int width);

    // Background of the column's cells; an invalid colour leaves the grid's own.
    const QColor& color() const { return color_; }
    void setColor(const QColor& color);
    // Colour and weight of the title text; an invalid colour leaves the grid's own.
    const QColor& titleColor() const { return titleColor_; }
    void setTitleColor(const QColor& color);
    bool titleBold() const { return titleBold_; }
    void setTitleBold(bool bold);

    // Position of the field in the grid's data set, -1 when it has none.
    int fieldIndex() const { return fieldIndex_; }
    void setFieldIndex(int index) { fieldIndex_ = index; }

private:
    DBGrid& grid_;
    int index_;
    QString fieldName_;
    QString title_;
    QColor color_;
    QColor titleColor_;
    bool titleBold_ = false;
    int fieldIndex_ = -1;
};
