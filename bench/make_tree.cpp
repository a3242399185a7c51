// Makes a large tree of small files for the whole-program benchmarks:
//   make_tree DIR FILES [MATCH_PERCENT [hidden]]
// FILES empty files in folders of 500 (DIR/dNN/eNN/), named so that
// MATCH_PERCENT of them (15 by default, spread evenly) end with one of the
// twelve default extension entries (taken in turn, ".?$?" and the like
// literally; every fourth of them in upper case) and the rest with ordinary
// endings. Hidden entries as a home folder has them: one folder in ten
// (".eNN") and one file in ten (".fileNN...") start with a dot.
// MATCH_PERCENT 100 names every file "*.tmp", none hidden (a tree to clean)
// unless "hidden" follows: then hidden folders and files as above too.
// DIR must not exist yet.
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kFilesPerFolder = 500;
constexpr int kFoldersPerParent = 50;

constexpr std::array<const char*, 12> kMatching = {
    ".@@@", ".---", ".$db", ".$$$", ".?$?", ".??$", ".??~", ".?~?", ".^", ".___", ".temp", ".tmp"};
constexpr std::array<const char*, 6> kOrdinary = {".txt", ".c", ".h", ".png", ".json", ".tmpl"};

bool MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0755) == 0) return true;
  std::perror(path.c_str());
  return false;
}

bool MakeFile(int dirFd, const std::string& name) {
  const int fd = ::openat(dirFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    std::perror(name.c_str());
    return false;
  }
  ::close(fd);
  return true;
}

constexpr int kHiddenEvery = 10;

std::string Upper(std::string text) {
  for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The files that match are spread evenly: file i matches when the running
// count of percent/100 steps up at i.
std::string NameOf(long index, long percent, bool hidden) {
  const std::string stem = (hidden && index % kHiddenEvery == 3 ? ".file" : "file") + std::to_string(index);
  if (percent >= 100) return stem + ".tmp";
  const long matched = index * percent / 100;
  if ((index + 1) * percent / 100 == matched) return stem + kOrdinary[size_t(index) % kOrdinary.size()];
  const std::string ending = kMatching[size_t(matched) % kMatching.size()];
  return stem + (matched % 4 == 1 ? Upper(ending) : ending);
}

std::string FolderName(int child, bool hidden) {
  hidden = hidden && child % kHiddenEvery == kHiddenEvery - 1;
  return (hidden ? "/.e" : "/e") + std::to_string(child);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_tree DIR FILES [MATCH_PERCENT]\n");
    return 2;
  }
  const std::string root = argv[1];
  const long files = std::atol(argv[2]);
  const long percent = argc > 3 ? std::atol(argv[3]) : 15;
  const bool hidden = percent < 100 || (argc > 4 && std::string(argv[4]) == "hidden");
  if (files <= 0 || percent < 0 || percent > 100 || !MakeFolder(root)) return 2;

  long made = 0;
  for (int parent = 0; made < files; ++parent) {
    const std::string parentPath = root + "/d" + std::to_string(parent);
    if (!MakeFolder(parentPath)) return 1;
    for (int child = 0; child < kFoldersPerParent && made < files; ++child) {
      const std::string folder = parentPath + FolderName(child, hidden);
      if (!MakeFolder(folder)) return 1;
      const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (dirFd < 0) return 1;
      for (int i = 0; i < kFilesPerFolder && made < files; ++i, ++made)
        if (!MakeFile(dirFd, NameOf(made, percent, hidden))) return 1;
      ::close(dirFd);
    }
  }
  return 0;
}
