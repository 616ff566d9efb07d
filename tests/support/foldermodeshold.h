#pragma once
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// Root ignores a folder's mode; while this lives, the calling thread does not.
class FolderModesHold {
public:
    FolderModesHold() { setOverride(false); }
    ~FolderModesHold() { setOverride(true); }

private:
    static void setOverride(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (syscall(SYS_capget, &header, data) != 0) return;
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            const unsigned bit = 1u << (cap % 32);
            if (on) data[cap / 32].effective |= data[cap / 32].permitted & bit;
            else data[cap / 32].effective &= ~bit;
        }
        syscall(SYS_capset, &header, data);
    }
};
