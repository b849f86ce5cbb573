// The teacher's view on a class of 40 players, each with 200 flags in their
// memory and 50 results: every player's progress worked out from their
// files (what "Postępy" composes its table from), and the report written as
// CSV and HTML. Run from the repository root (media/); no X server needed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "kraje/kraje.h"
#include "players/raport.h"
#include "shell/ekrany.h"

namespace fs = std::filesystem;

namespace {

std::string dane;
std::vector<std::string> listy[7];

void klasa() {
  dane = (fs::temp_directory_path() / ("trezalia-bench-postepy-" + std::to_string(getpid()))).string();
  fs::create_directories(dane);
  listy_galerii(listy);
  std::vector<std::string> flagi;
  for (int k = 1; k <= 6; k++) flagi.insert(flagi.end(), listy[k].begin(), listy[k].end());
  std::ofstream g(dane + "/gracze.tsv");
  g << "trezalia-gracze\t1\n";
  for (int i = 1; i <= 40; i++) {
    g << i << "\tGracz " << i << "\tPolska\t2026-12-01\t2026-12-12 10:00:00\n";
    const std::string f = dane + "/gracze/" + std::to_string(i);
    fs::create_directories(f);
    std::ofstream p(f + "/pamiec.tsv");
    p << "trezalia-pamiec\t2\n";
    for (size_t j = 0; j < flagi.size() && j < 200; j++)
      p << flagi[j] << "\t" << (i + j) % 6 << "\t2026-12-1" << j % 10 << "\t3\t" << j % 4 << "\t2026-12-10"
        << (j % 4 ? "\tRumunia=" + std::to_string(j % 4) : std::string()) << "\n";
    std::ofstream w(f + "/wyniki.tsv");
    w << "trezalia-wyniki\t1\n";
    for (int r = 0; r < 50; r++) w << "2026-12-0" << r % 9 + 1 << " 10:00:00\tquiz\t" << 20 + r % 30 << "\t" << 30 - r % 30 << "\tdobry\n";
  }
}

void BM_postepy_klasy(benchmark::State &st) {
  for (auto _ : st) benchmark::DoNotOptimize(postepy_klasy(dane, listy, dzisiaj()));
  st.counters["graczy"] = 40;
}
BENCHMARK(BM_postepy_klasy)->Unit(benchmark::kMillisecond);

void BM_raport(benchmark::State &st) {
  const std::string plik = dane + (st.range(0) ? "/raport.html" : "/raport.csv");
  std::string blad;
  for (auto _ : st) zapisz_raport(plik, dane, blad);
}
BENCHMARK(BM_raport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  klasa();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  fs::remove_all(dane);
  return 0;
}
