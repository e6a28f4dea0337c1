#pragma once

#include <QString>

// Anything in a template that has a name: bands and the objects on them.
// Fillers find components by name and change them between and during runs.
class ReportComponent {
public:
    enum class Kind { Band, Memo, Picture, Line, Shape, Gradient };

    virtual ~ReportComponent() = default;
    virtual Kind kind() const = 0;

    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

private:
    QString name_;
    bool visible_ = true;
};
