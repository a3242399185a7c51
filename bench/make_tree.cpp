// Makes a large tree of small files for the whole-program benchmarks:
//   make_tree DIR FILES [MATCH_EVERY]
// FILES empty files in folders of 500 (DIR/dNN/eNN/), named so that one in
// MATCH_EVERY ends with one of the twelve default extension entries (taken in
// turn, ".?$?" and the like literally) and the rest with ordinary endings.
// MATCH_EVERY 1 names every file "*.tmp" (a tree to clean). DIR must not
// exist yet.
#include <array>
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

std::string NameOf(long index, long matchEvery) {
  const std::string stem = "file" + std::to_string(index);
  if (matchEvery == 1) return stem + ".tmp";
  if (index % matchEvery == 0) return stem + kMatching[size_t(index / matchEvery) % kMatching.size()];
  return stem + kOrdinary[size_t(index) % kOrdinary.size()];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_tree DIR FILES [MATCH_EVERY]\n");
    return 2;
  }
  const std::string root = argv[1];
  const long files = std::atol(argv[2]);
  const long matchEvery = argc > 3 ? std::atol(argv[3]) : 5;
  if (files <= 0 || matchEvery <= 0 || !MakeFolder(root)) return 2;

  long made = 0;
  for (int parent = 0; made < files; ++parent) {
    const std::string parentPath = root + "/d" + std::to_string(parent);
    if (!MakeFolder(parentPath)) return 1;
    for (int child = 0; child < kFoldersPerParent && made < files; ++child) {
      const std::string folder = parentPath + "/e" + std::to_string(child);
      if (!MakeFolder(folder)) return 1;
      const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (dirFd < 0) return 1;
      for (int i = 0; i < kFilesPerFolder && made < files; ++i, ++made)
        if (!MakeFile(dirFd, NameOf(made, matchEvery))) return 1;
      ::close(dirFd);
    }
  }
  return 0;
}
