// SPDX-License-Identifier: MIT
#pragma once

#include <sys/resource.h>

// Caps the size of any file this process writes while it lives: a write past
// the cap fails (SIGXFSZ is ignored meanwhile), as on a full disk.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit saved{};
    void (*previous)(int) = nullptr;
};
