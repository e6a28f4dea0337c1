#pragma once

#include <QString>
#include <array>

class Dataset;

// The text of a grouping listing: how many neighbouring rows share each
// combination of a page's three classification fields. Rows come in the
// listing's order; a group is a run of rows whose three fields are equal
// field by field, compared without letter case as that order compares them.
// Each group's line shows its count and the fields of its last row, padded
// to fixed widths (a longer value is cut, a longer count written whole); the
// lines are separated by CR LF, with none after the last.
class GroupListing {
public:
    struct Layout {
        QString heading; // the first lines, up to the group lines
        std::array<QString, 3> fields;
        std::array<int, 4> pads; // count, then the three fields
    };
    static const Layout Expenses;
    static const Layout Income;
    static const Layout Clients;

    explicit GroupListing(const Layout& layout);

    void add(const std::array<QString, 3>& values);
    // The heading and every group's line so far, the group being built last.
    QString text() const;

    // The listing of every row `rows` holds, in its order, into helpText.
    // Should reading a row fail, helpText holds the lines up to the group
    // being built and the error goes on.
    static void Build(Dataset& rows, const Layout& layout, QString& helpText);

    // `value` left-aligned in `width` blanks, cut to them.
    static QString Padded(const QString& value, int width);

private:
    QString line() const;

    const Layout& layout_;
    QString done_;
    std::array<QString, 3> last_;
    int count_ = 0;
};
