/* Faults for scripts/soak: preloaded into the game (LD_PRELOAD), it makes the game's writes under
 * one folder fail now and then the way disks fail, so a long run meets every failing path.
 *   RUVI_FAULT_DIR   the folder whose files get faults (the save)
 *   RUVI_FAULT_MODE  eio: a write, fsync or rename fails with EIO at RUVI_FAULT_RATE;
 *                    enospc: the same with ENOSPC; short: a write puts only half its bytes down
 *                    (as POSIX allows) and sometimes fails after them; full: from the
 *                    RUVI_FAULT_AFTER-th write on, every write fails with ENOSPC (a full disk)
 *   RUVI_FAULT_RATE  chance of a fault per call (0 to 1)
 *   RUVI_FAULT_SEED  of the draws
 *   RUVI_FAULT_LOG   a file that gets one line per fault
 * Reads never fail. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

enum { MAX_FD = 65536 };
static unsigned char inside_fd[MAX_FD];
static const char* dir;
static size_t dir_length;
static char mode[16];
static double rate;
static unsigned long long draw_state = 88172645463325252ULL;
static long after = -1;
static long writes;
static int log_fd = -1;
static int ready;

static void init(void) {
    if (ready) return;
    ready = 1;
    dir = getenv("RUVI_FAULT_DIR");
    dir_length = dir ? strlen(dir) : 0;
    const char* m = getenv("RUVI_FAULT_MODE");
    snprintf(mode, sizeof mode, "%s", m ? m : "");
    rate = getenv("RUVI_FAULT_RATE") ? atof(getenv("RUVI_FAULT_RATE")) : 0;
    if (getenv("RUVI_FAULT_SEED")) draw_state ^= strtoull(getenv("RUVI_FAULT_SEED"), NULL, 10) * 2654435761ULL;
    if (getenv("RUVI_FAULT_AFTER")) after = atol(getenv("RUVI_FAULT_AFTER"));
    if (getenv("RUVI_FAULT_LOG"))
        log_fd = (int)syscall(SYS_openat, AT_FDCWD, getenv("RUVI_FAULT_LOG"), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC,
                              0644);
}

static int inside(const char* path) {
    init();
    return dir_length > 0 && path != NULL && strncmp(path, dir, dir_length) == 0;
}

static int roll(void) {
    draw_state ^= draw_state << 13;
    draw_state ^= draw_state >> 7;
    draw_state ^= draw_state << 17;
    return (double)(draw_state % 1000000ULL) < rate * 1e6;
}

static void note(const char* call, int error) {
    if (log_fd < 0) return;
    char line[96];
    const int n = snprintf(line, sizeof line, "%s %s %s\n", mode, call, error ? strerror(error) : "half");
    if (n > 0) syscall(SYS_write, log_fd, line, (size_t)n);
}

/* The error this call fails with, or 0. */
static int fault(const char* call) {
    init();
    int error = 0;
    if (strcmp(mode, "full") == 0) {
        error = after >= 0 && ++writes > after ? ENOSPC : 0;
    } else if (roll()) {
        error = strcmp(mode, "enospc") == 0 ? ENOSPC : EIO;
    }
    if (error) note(call, error);
    return error;
}

static void mark(int fd, const char* path) {
    if (fd >= 0 && fd < MAX_FD) inside_fd[fd] = (unsigned char)inside(path);
}

static int marked(int fd) {
    return fd >= 0 && fd < MAX_FD && inside_fd[fd];
}

int open(const char* path, int flags, ...) {
    static int (*real)(const char*, int, ...);
    if (!real) real = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
    va_list args;
    va_start(args, flags);
    const mode_t m = (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(args, int) : 0;
    va_end(args);
    const int fd = real(path, flags, m);
    mark(fd, path);
    return fd;
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t m = (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(args, int) : 0;
    va_end(args);
    return open(path, flags, m);
}

int close(int fd) {
    static int (*real)(int);
    if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "close");
    if (fd >= 0 && fd < MAX_FD) inside_fd[fd] = 0;
    return real(fd);
}

ssize_t write(int fd, const void* data, size_t size) {
    static ssize_t (*real)(int, const void*, size_t);
    if (!real) real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    if (!marked(fd)) return real(fd, data, size);
    if (strcmp(mode, "short") == 0) {
        if (size > 1 && roll()) {
            note("write", 0);
            const ssize_t put = real(fd, data, size / 2);
            if (put > 0 && roll()) {
                note("write", EIO);
                errno = EIO;
                return -1;
            }
            return put;
        }
        return real(fd, data, size);
    }
    if (fault("write")) {
        errno = strcmp(mode, "eio") == 0 ? EIO : ENOSPC;
        return -1;
    }
    return real(fd, data, size);
}

int fsync(int fd) {
    static int (*real)(int);
    if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    if (marked(fd) && strcmp(mode, "short") != 0 && strcmp(mode, "full") != 0 && fault("fsync")) {
        errno = strcmp(mode, "eio") == 0 ? EIO : ENOSPC;
        return -1;
    }
    return real(fd);
}

int rename(const char* from, const char* to) {
    static int (*real)(const char*, const char*);
    if (!real) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    if (inside(to) && strcmp(mode, "short") != 0 && strcmp(mode, "full") != 0 && fault("rename")) {
        errno = strcmp(mode, "eio") == 0 ? EIO : ENOSPC;
        return -1;
    }
    return real(from, to);
}
