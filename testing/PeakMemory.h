#pragma once

namespace fake {

// The most memory this process has held in RAM at once since it started, in KiB: each system
// tells it its own way (PeakMemory<system>.cpp).
long PeakResidentKilobytes();

}  // namespace fake
