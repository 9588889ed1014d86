#pragma once

// Has the allocator give every large block back to the system when it is freed. By default,
// glibc raises its threshold for that to the size of each large block freed, up to 32 MiB,
// and from then on serves such blocks from a heap that keeps what it once held: a pasted
// 10 MB text, converted to UTF-16 and back, left megabytes behind each time. The program makes
// few large blocks, so mapping each of them anew costs nothing a user could notice.
void ReturnLargeBlocksWhenFreed();
