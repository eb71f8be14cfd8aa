#pragma once

// The yardstick for reading a file: one read into a buffer of the file's size, as fast as
// a program can have the bytes in memory.
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The bytes read, or -1. The buffer is new each time, as a loader's would be.
inline long long readWholeFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st
    {
    };
    long long done = -1;
    if (::fstat(fd, &st) == 0) {
        // A QByteArray, as a loader keeps its bytes; it also takes the pages faster than new char[].
        QByteArray bytes(qsizetype(st.st_size), Qt::Uninitialized);
        char* const data = bytes.data();
        done = 0;
        // One read takes it all from a regular file; the loop is for a signal between.
        while (done < st.st_size) {
            const ssize_t n = ::read(fd, data + done, size_t(st.st_size - done));
            if (n <= 0)
                break;
            done += n;
        }
        benchmark::DoNotOptimize(data);
    }
    ::close(fd);
    return done;
}
