#include "engine/volume_infos.h"

#include <algorithm>
#include <stdexcept>

TZunVolumeInfos::TZunVolumeInfos() : TZunVolumeInfos(platform::ListVolumes) {}

TZunVolumeInfos::TZunVolumeInfos(VolumeSource source) : source_(std::move(source)) {
  Refresh();
}

void TZunVolumeInfos::Refresh() {
  const std::lock_guard<std::mutex> lock(FCritSec);
  try {
    const std::vector<platform::VolumeRecord> records = source_();
    if (records.empty()) return;
    FVolumes.clear();
    for (const platform::VolumeRecord& record : records)
      FVolumes.push_back(std::make_unique<TZunVolumeInfo>(record));
  } catch (...) {
    // A half-built list is still the best answer there is.
  }
}

TZunVolumeInfo* TZunVolumeInfos::Volumes(int index) const {
  if (FVolumes.empty()) throw std::out_of_range("TZunVolumeInfos::Volumes: the list is empty");
  return FVolumes[size_t(std::clamp(index, 0, Count() - 1))].get();
}
