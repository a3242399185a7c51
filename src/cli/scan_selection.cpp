#include "cli/scan_selection.h"

#include "engine/app_categories.h"
#include "engine/ext_scan_option.h"
#include "options/app_options.h"

namespace {

constexpr quint32 kFirstFourBits = 0xF;

quint32 OptionsCategories(const TZKRAppOptions& options) {
  const quint32 stored = options.AppScanTypes();
  return (stored == 0 ? kFirstFourBits : stored) & kAppCleanerCategoryBits;
}

quint32 SelectedBits(const CliOptions& cli, const TZKRAppOptions& options) {
  switch (cli.categories) {
    case CategorySource::Options: return OptionsCategories(options);
    case CategorySource::None: return 0;
    default: return cli.listedBits & kAppCleanerCategoryBits;
  }
}

void TakeOptionsExts(const TZKRAppOptions& options, QStringList& exts) {
  for (int i = 0; i < options.ExtListCount(); ++i)
    if (options.ExtChecked(i)) exts.append(options.ExtText(i));
}

}  // namespace

std::vector<CliDir> CheckedDirs(const TZKRAppOptions& options) {
  std::vector<CliDir> dirs;
  for (int i = 0; i < options.DirListCount(); ++i)
    if (options.DirChecked(i)) dirs.push_back({options.DirText(i), options.DirIncludeSub(i)});
  return dirs;
}

ScanSelection BuildSelection(const CliOptions& cli, const TZKRAppOptions& options) {
  ScanSelection selection;
  selection.appBits = SelectedBits(cli, options);
  selection.ext = cli.ext;
  if (!selection.ext) return selection;
  const ExtOverrides& over = cli.overrides;
  selection.dirs = over.dirs.empty() ? CheckedDirs(options) : over.dirs;
  if (over.exts.isEmpty()) TakeOptionsExts(options, selection.exts);
  else selection.exts = over.exts;
  selection.fileAttribute = over.fileAttribute.value_or(options.FileAttribute());
  selection.ignoreInDays = over.ignoreInDays.value_or(options.IgnoreInDays());
  return selection;
}

void FillScanOption(const ScanSelection& selection, TZKRExtScanOption& option) {
  option.SetFileAttribute(selection.fileAttribute);
  option.SetIgnoreInDays(selection.ignoreInDays);
  option.ClearDirs();
  for (const CliDir& dir : selection.dirs) option.AddDir(dir.path, dir.includeSub);
  option.ClearExts();
  for (const QString& ext : selection.exts) option.AddExt(ext);
}
