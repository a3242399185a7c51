#pragma once

#include "engine/volume_info.h"
#include "platform/volumes.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// The machine's volumes in the system's order. Only Refresh takes the lock;
// Count and Volumes read without it.
class TZunVolumeInfos {
public:
  using VolumeSource = std::function<std::vector<platform::VolumeRecord>()>;

  // Lists the machine's volumes (Refresh).
  TZunVolumeInfos();
  // Lists the volumes the source gives; for tests and other machines' views.
  explicit TZunVolumeInfos(VolumeSource source);
  TZunVolumeInfos(const TZunVolumeInfos&) = delete;
  TZunVolumeInfos& operator=(const TZunVolumeInfos&) = delete;

  int Count() const { return int(FVolumes.size()); }

  // Rebuilds the list. An empty answer from the source leaves the list as it
  // is; errors while rebuilding are swallowed, keeping the volumes made so far.
  void Refresh();

  // The volume at the index, clamped to the list: a negative index reads the
  // first volume, one at or past Count the last. Throws std::out_of_range on
  // an empty list.
  TZunVolumeInfo* Volumes(int index) const;

private:
  std::vector<std::unique_ptr<TZunVolumeInfo>> FVolumes;
  std::mutex FCritSec;
  VolumeSource source_;
};
