// SPDX-FileCopyrightText: 2026 Lagomat developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file system as exFAT, FAT and many network shares are, for the tests: no hard links
// and no unnamed files. With LAGOMAT_FAIL_RENAME_TO set, the first rename onto a name
// ending so fails too, as a full or vanishing folder makes it fail. Loaded with LD_PRELOAD.

// NOLINTBEGIN: the C library's own interface, replaced.
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

extern "C" {

static int refused(const char *to)
{
    static int once = 0;
    const char *name = getenv("LAGOMAT_FAIL_RENAME_TO");
    if (once != 0 || name == nullptr || *name == '\0' || to == nullptr)
        return 0;
    const size_t length = strlen(to), end = strlen(name);
    once = length >= end && strcmp(to + length - end, name) == 0;
    return once;
}

int link(const char *from, const char *to)
{
    static_cast<void>(from);
    static_cast<void>(to);
    errno = EPERM;
    return -1;
}

int linkat(int fromfd, const char *from, int tofd, const char *to, int flags)
{
    static_cast<void>(fromfd);
    static_cast<void>(from);
    static_cast<void>(tofd);
    static_cast<void>(to);
    static_cast<void>(flags);
    errno = EPERM;
    return -1;
}

int rename(const char *from, const char *to)
{
    static int (*real)(const char *, const char *) = nullptr;
    if (refused(to)) {
        errno = EIO;
        return -1;
    }
    if (real == nullptr)
        real = reinterpret_cast<int (*)(const char *, const char *)>(dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}

static int opened(const char *path, int flags, mode_t mode)
{
    static int (*real)(const char *, int, ...) = nullptr;
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    if (real == nullptr)
        real = reinterpret_cast<int (*)(const char *, int, ...)>(dlsym(RTLD_NEXT, "open64"));
    return real(path, flags, mode);
}

int open(const char *path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = mode_t(va_arg(arguments, int));
        va_end(arguments);
    }
    return opened(path, flags, mode);
}

int open64(const char *path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = mode_t(va_arg(arguments, int));
        va_end(arguments);
    }
    return opened(path, flags, mode);
}

} // extern "C"
// NOLINTEND
