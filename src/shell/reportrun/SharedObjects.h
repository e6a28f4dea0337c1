#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class MemoObject;
class PictureObject;
class Report;
class ReportComponent;

// The objects that mean the same in every template that has them ("Info",
// "Info2", "F1".."F7", "Head", "Child1", "RptGrad2", "Picture1"), found once
// after each load so that fillers running before every band and object do not
// search the design again. An object the template lacks is skipped.
class SharedObjects {
public:
    // Finds the objects of the design just loaded; the logo is loaded again.
    void Find(const Report& report);

    void SetHead(const QString& text) const;
    void SetInfo(const QString& text) const;
    void SetInfo2(const QString& text) const;
    // "F1", "F2" ... from the captions, in order.
    void SetCaptions(const QStringList& captions) const;
    void SetNotesVisible(bool visible) const;
    void SetBackgroundsVisible(bool visible) const;
    // Loads the picture file into "Picture1", whatever the letter case of its
    // name (the newest such file); a missing or unreadable file is a
    // ReportError. The file is read once per run: it cannot change while
    // the modal run lasts.
    void LoadLogo(const QString& path);

private:
    MemoObject* head_ = nullptr;
    MemoObject* info_ = nullptr;
    MemoObject* info2_ = nullptr;
    std::vector<MemoObject*> captions_;
    ReportComponent* child1_ = nullptr;
    ReportComponent* grad2_ = nullptr;
    PictureObject* picture1_ = nullptr;
    bool logoLoaded_ = false;
};
