/*
 * Find caches pointers to the named objects of a loaded design, and each setter writes through its
 * cached pointer, doing nothing when the pointer is null. Find has to be called after every load
 * and before any setter, since the pointers refer to the design that was current when it ran.
 */
#include "shell/reportrun/SharedObjects.h"

#include "platform/report/Report.h"
#include "platform/report/template/MemoObject.h"
#include "platform/report/template/PictureObject.h"

namespace {

constexpr int kCaptionCount = 7;

void SetMemo(MemoObject* memo, const QString& text)
{
    if (memo)
        memo->setText(text);
}

void SetVisible(ReportComponent* component, bool visible)
{
    if (component)
        component->setVisible(visible);
}

} // namespace

void SharedObjects::Find(const Report& report)
{
    head_ = report.FindObjectAs<MemoObject>(QStringLiteral("Head"));
    info_ = report.FindObjectAs<MemoObject>(QStringLiteral("Info"));
    info2_ = report.FindObjectAs<MemoObject>(QStringLiteral("Info2"));
    captions_.clear();
    // captions_ always holds seven entries, null where the template lacks one, so index i stands
    // for "F" followed by i + 1.
    for (int i = 1; i <= kCaptionCount; ++i)
        captions_.push_back(report.FindObjectAs<MemoObject>(QStringLiteral("F%1").arg(i)));
    child1_ = report.FindObject(QStringLiteral("Child1"));
    grad2_ = report.FindObject(QStringLiteral("RptGrad2"));
    picture1_ = report.FindObjectAs<PictureObject>(QStringLiteral("Picture1"));
    // Cleared so that LoadLogo reads the file again into the new design's picture.
    logoLoaded_ = false;
}

void SharedObjects::SetHead(const QString& text) const
{
    SetMemo(head_, text);
}

void SharedObjects::SetInfo(const QString& text) const
{
    SetMemo(info_, text);
}

void SharedObjects::SetInfo2(const QString& text) const
{
    SetMemo(info2_, text);
}

void SharedObjects::SetCaptions(const QStringList& captions) const
{
    // Stops at the shorter of the two lists: three captions set F1 to F3 and leave F4 to F7 as
    // they were; captions past the seventh are ignored.
    for (int i = 0; i < captions.size() && i < int(captions_.size()); ++i)
        SetMemo(captions_[std::size_t(i)], captions[i]);
}

void SharedObjects::SetNotesVisible(bool visible) const
{
    SetVisible(child1_, visible);
}

void SharedObjects::SetBackgroundsVisible(bool visible) const
{
    SetVisible(grad2_, visible);
}

void SharedObjects::LoadLogo(const QString& path)
{
    // logoLoaded_ is set only after loadFromFile returns, so a load that throws leaves it false
    // and a later call tries the file again.
    if (!picture1_ || logoLoaded_)
        return;
    picture1_->loadFromFile(path);
    logoLoaded_ = true;
}
