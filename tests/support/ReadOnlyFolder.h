#pragma once

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFile>
#include <QString>

// Makes a folder or file read-only for this thread while it lives, as an
// installed program folder is for its users or another user's file is.
// Tests often run as root, whom the mode bits do not bind; root then also
// gives up its power to write past them (CAP_DAC_OVERRIDE, effective set
// only, so it comes back at the end).
class ReadOnlyPath {
public:
    ReadOnlyPath(const QString& path, mode_t readOnly, mode_t afterwards)
        : path_(QFile::encodeName(path)), afterwards_(afterwards)
    {
        ::chmod(path_.constData(), readOnly);
        dropped_ = setOverride(false);
    }
    ~ReadOnlyPath()
    {
        if (dropped_)
            setOverride(true);
        ::chmod(path_.constData(), afterwards_);
    }
    ReadOnlyPath(const ReadOnlyPath&) = delete;
    ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

private:
    // True when the effective set changed.
    static bool setOverride(bool on)
    {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::syscall(SYS_capget, &header, data) != 0)
            return false;
        const unsigned bit = 1u << CAP_DAC_OVERRIDE;
        if (((data[0].effective & bit) != 0) == on)
            return false;
        data[0].effective ^= bit;
        return ::syscall(SYS_capset, &header, data) == 0;
    }

    QByteArray path_;
    mode_t afterwards_;
    bool dropped_ = false;
};

class ReadOnlyFolder : public ReadOnlyPath {
public:
    explicit ReadOnlyFolder(const QString& folder) : ReadOnlyPath(folder, 0555, 0755) {}
};

class ReadOnlyFile : public ReadOnlyPath {
public:
    explicit ReadOnlyFile(const QString& file) : ReadOnlyPath(file, 0444, 0644) {}
};
