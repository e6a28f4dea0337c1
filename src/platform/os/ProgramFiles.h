#pragma once

#include <QString>

struct AppPaths;

// The files of the program folder that its owner may change: the report
// templates, the logo, the Letters and NamesPix folders and their files, the
// FixIt files. Installed, the program folder belongs to the administrator and
// the owner cannot write it; then the owner has a folder of their own, looked
// in first for each of these files and taking every one the program writes,
// while the installed folder stays the fallback (the shipped files). Run from
// a folder the owner can write (the build), that folder is the one program
// folder and everything stays in it. Names are relative to the program
// folder, as "Logo.Jpg" or "Letters/Bas.Xls"; folders end with '/'.
class ProgramFiles {
public:
    ProgramFiles() = default;
    // own: the owner's folder; empty when the program folder is the one folder.
    ProgramFiles(const QString& installed, const QString& own);
    // The program folder of a run and the owner's folder decided for it.
    explicit ProgramFiles(const AppPaths& paths);

    // Decides the owner's folder of a run: the program folder itself when
    // this process can write into it, else ownerFolder. Asked with the
    // process's effective rights, as a write would be.
    static QString OwnFolderOf(const QString& programFolder, const QString& ownerFolder);

    const QString& installedFolder() const { return installed_; }
    // Where the owner's files are kept and written: the program folder itself
    // when it can be written.
    const QString& ownFolder() const { return own_; }
    // True when the owner's folder is not the program folder.
    bool separate() const { return own_ != installed_; }

    // The file a name means for reading: the owner's copy when there is one
    // (in any letter case), else the installed one.
    QString find(const QString& name) const;
    // Where the program writes the file of that name.
    QString target(const QString& name) const { return own_ + name; }
    // Where a file read from `path` is saved: a file of the program folder,
    // from either place, goes to target() of its name; any other file stays
    // where it is.
    QString targetFor(const QString& path) const;
    // The file a name written relative to `folder` means (a picture linked by
    // a template lying there): as find() gives it when that folder is the
    // program folder, from either place; else the file in that folder.
    QString linked(const QString& folder, const QString& name) const;
    // True when the path is the installed folder or lies in it while the
    // owner's folder is another: a place where nothing can be written.
    bool inInstalledFolder(const QString& path) const;

private:
    // The name of a path under one of the two folders; empty when it is in neither.
    QString nameOf(const QString& path) const;

    QString installed_;
    QString own_;
};
