// SPDX-FileCopyrightText: 2026 The Quorrel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mounts.h"

#include "filesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/sysmacros.h>
#endif

namespace Mounts {

namespace {

// \040 and the like: the table writes blanks, tabs, line breaks and backslashes in names so.
QString unescaped(QByteArrayView field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '3' && field[i + 2] >= '0' &&
            field[i + 2] <= '7' && field[i + 3] >= '0' && field[i + 3] <= '7') {
            out.append(char((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0')));
            i += 3;
        } else {
            out.append(c);
        }
    }
    return QFile::decodeName(out);
}

bool parseDevice(QByteArrayView field, quint32& major, quint32& minor)
{
    const qsizetype colon = field.indexOf(':');
    if (colon <= 0)
        return false;
    bool okMajor = false;
    bool okMinor = false;
    major = field.first(colon).toUInt(&okMajor);
    minor = field.sliced(colon + 1).toUInt(&okMinor);
    return okMajor && okMinor;
}

// Whether the mount point holds path: itself or anything below it.
bool holds(const QString& mountPoint, const QString& path)
{
    if (mountPoint.isEmpty() || path.isEmpty())
        return false;
    if (mountPoint == u"/")
        return path.startsWith(u'/');
    return path == mountPoint || (path.startsWith(mountPoint) && path[mountPoint.size()] == u'/');
}

bool hasOption(const QStringList& options, QStringView name)
{
    return options.contains(name.toString());
}

QString optionValue(const QStringList& options, QStringView name)
{
    const QString prefix = name.toString() + u'=';
    for (const QString& o : options)
        if (o.startsWith(prefix))
            return o.sliced(prefix.size());
    return {};
}

} // namespace

std::vector<Entry> parseMountInfo(QByteArrayView text)
{
    std::vector<Entry> table;
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        const QByteArrayView line = text.sliced(at, end - at);
        at = end + 1;
        // id parent major:minor root mount-point options [optional fields...] - type source super-options
        std::vector<QByteArrayView> fields;
        qsizetype f = 0;
        while (f < line.size()) {
            while (f < line.size() && line[f] == ' ')
                ++f;
            qsizetype g = f;
            while (g < line.size() && line[g] != ' ')
                ++g;
            if (g > f)
                fields.push_back(line.sliced(f, g - f));
            f = g;
        }
        size_t dash = 6;
        while (dash < fields.size() && fields[dash] != "-")
            ++dash;
        if (fields.size() < 6 || dash + 2 >= fields.size())
            continue;
        Entry e;
        if (!parseDevice(fields[2], e.major, e.minor))
            continue;
        e.root = unescaped(fields[3]);
        e.mountPoint = unescaped(fields[4]);
        e.type = unescaped(fields[dash + 1]);
        e.source = unescaped(fields[dash + 2]);
        e.options = unescaped(fields[5]);
        if (dash + 3 < fields.size())
            e.options += u',' + unescaped(fields[dash + 3]);
        table.push_back(std::move(e));
    }
    return table;
}

Mount describe(const Entry& entry)
{
    Mount m;
    m.type = entry.type;
    m.mountPoint = entry.mountPoint;
    m.source = entry.source;
    const QStringList options = entry.options.split(u',', Qt::SkipEmptyParts);
    const QString& t = entry.type;
    // Whatever the computer, two of them adding to one file over a network may tear each
    // other's lines: no network file system makes an append one step at the server.
    if (t == u"nfs" || t == u"nfs4") {
        m.kind = Kind::Nfs;
        // The system's client hands record locks to the server, unless mounted to keep them here.
        const QString local = optionValue(options, u"local_lock");
        m.promises.locksAcrossMachines =
            !hasOption(options, u"nolock") && (local.isEmpty() || local == u"none" || local == u"flock");
        m.promises.owners = true;
        m.promises.appendsFromMachines = false;
    } else if (t == u"cifs" || t == u"smb3" || t == u"smbfs") {
        m.kind = Kind::Smb;
        m.promises.locksAcrossMachines = !hasOption(options, u"nobrl");
        // Every file shows the account the share was mounted for.
        m.promises.owners = false;
        m.promises.appendsFromMachines = false;
    } else if (t == u"fuse.fuse-overlayfs") {
        // The root of a container run without root: this computer's own disk, in layers.
        m.kind = Kind::Local;
    } else if (t == u"fuse" || t.startsWith(u"fuse.")) {
        // A program serves these files, from anywhere: it carries no record lock to another
        // computer, and the owners it shows are whatever it chooses.
        m.kind = Kind::Fuse;
        m.promises = {false, false, false};
    } else if (t == u"9p" || t == u"afs" || t == u"ceph" || t == u"coda" || t == u"glusterfs" || t == u"lustre" ||
               t == u"ncpfs" || t == u"ncp" || t == u"gpfs" || t == u"beegfs" || t == u"orangefs" || t == u"virtiofs" ||
               t == u"davfs") {
        m.kind = Kind::OtherNetwork;
        m.promises = {false, false, false};
    } else {
        m.kind = Kind::Local;
        // Disks made for other systems show every file as the account that mounted them.
        m.promises.owners =
            !(t == u"vfat" || t == u"msdos" || t == u"exfat" || t == u"ntfs" || t == u"ntfs3" || t == u"fuseblk");
    }
    if (m.share()) {
        // The mount's own setting where it names one; else the client's default (NFS keeps a
        // regular file's attributes at least 3 s, SMB and FUSE 1 s).
        QString seconds = optionValue(options, u"actimeo");
        for (const auto* key : {u"acregmin", u"attr_timeout", u"cache_timeout"})
            if (seconds.isEmpty())
                seconds = optionValue(options, key);
        bool ok = false;
        const double given = seconds.toDouble(&ok);
        m.attributeCacheMs = ok && given >= 0 ? int(std::min(given, 600.0) * 1000) : m.kind == Kind::Nfs ? 3000 : 1000;
    }
    return m;
}

Mount find(const std::vector<Entry>& table, quint32 major, quint32 minor, const QString& path)
{
    const Entry* byDevice = nullptr;
    const Entry* byDeviceHolding = nullptr;
    const Entry* byPath = nullptr;
    for (const Entry& e : table) {
        const bool holdsPath = holds(e.mountPoint, path);
        // Later lines are mounted over earlier ones: among equals, the later one is in force.
        auto deeper = [&](const Entry* than) { return !than || e.mountPoint.size() >= than->mountPoint.size(); };
        if (e.major == major && e.minor == minor) {
            if (!byDevice)
                byDevice = &e;
            if (holdsPath && deeper(byDeviceHolding))
                byDeviceHolding = &e;
        }
        if (holdsPath && deeper(byPath))
            byPath = &e;
    }
    const Entry* chosen = byDeviceHolding ? byDeviceHolding : byDevice ? byDevice : byPath;
    return chosen ? describe(*chosen) : Mount{};
}

Mount ofDevice(quint64 device, const QString& path)
{
#ifdef Q_OS_LINUX
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    // A file of the kernel's, with no size to go by: read to its end.
    if (!table.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = table.readAll();
    return find(parseMountInfo(text), quint32(major(dev_t(device))), quint32(minor(dev_t(device))), path);
#else
    Q_UNUSED(device);
    Q_UNUSED(path);
    return {};
#endif
}

} // namespace Mounts

namespace {

// The name with its links resolved; where nothing stands, the name made absolute.
QString placeFor(FileSystem& files, const QString& path)
{
    const QString place = files.resolved(path);
    return place.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : place;
}

} // namespace

Mounts::Mount FileSystem::mountOf(const QString& path)
{
    const QString place = placeFor(*this, path);
    FileStatus status;
    return doMountOf(place, lookUp(place, status) == 0 ? status.device : 0);
}

Mounts::Mount FileSystem::mountOfOpen(QFile& file)
{
    FileStatus status;
    const QString place = placeFor(*this, file.fileName());
    return doMountOf(place, statusOfOpen(file, status) == 0 ? status.device : 0);
}

Mounts::Mount FileSystem::doMountOf(const QString& path, quint64 device)
{
    return Mounts::ofDevice(device, path);
}
