// What keeping the player's files costs on this machine's disk: one save
// of a learning memory of 200 cards (read again under the lock, written to
// a temporary file, its data flushed, renamed, the folder flushed), and one
// result appended to the results file (its data flushed). Each repetition
// is one save; the figures are the median and the spread over them. The
// files go to a fresh folder under $TMPDIR (tools/bench.sh points it at the
// build folder, on the disk).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "storage/historia_wynikow.h"
#include "storage/pamiec.h"

namespace fs = std::filesystem;

namespace {

const int KART = 200;
const int DZIS = dzien(2026, 12, 12);

std::string folder_bench(const char *nazwa) {
  fs::path f = fs::temp_directory_path() / ("trezalia-bench-" + std::to_string(getpid())) / nazwa;
  fs::remove_all(f);
  return f.string();
}

void BM_zapis_pamieci(benchmark::State &state) {
  const std::string folder = folder_bench("pamiec");
  Pamiec p;
  std::vector<Odpowiedz> nowe;
  for (int i = 0; i < KART; i++) {
    nowe.push_back({"Flaga numer " + std::to_string(i), i % 3 != 0, DZIS});
    zapisz_odpowiedz(p, nowe.back());
  }
  std::string uwaga;
  if (!zapisz_pamiec(folder, p, nowe, uwaga)) state.SkipWithError(uwaga.c_str());
  static int n = 0;  // over the repetitions: each answers the next flag
  for (auto _ : state) {
    const int i = n++;
    nowe = {{"Flaga numer " + std::to_string(i % KART), i % 2 == 0, DZIS}};
    zapisz_odpowiedz(p, nowe[0]);
    if (!zapisz_pamiec(folder, p, nowe, uwaga)) state.SkipWithError(uwaga.c_str());
  }
  state.counters["cards"] = (double)p.size();
}

void BM_dopisanie_wyniku(benchmark::State &state) {
  const std::string folder = folder_bench("wyniki");
  Wynik w;
  w.kiedy = "2026-12-12 10:00:00";
  w.gra = "quiz";
  w.dobre = 47;
  w.zle = 3;
  w.ocena = "Genialnie";
  const std::string linia = linia_wyniku(w);
  std::string uwaga;
  for (auto _ : state)
    if (!dopisz_wynik(folder, linia, uwaga)) state.SkipWithError(uwaga.c_str());
}

double kwantyl(const std::vector<double> &v, double q) {
  std::vector<double> s = v;
  std::sort(s.begin(), s.end());
  return s.empty() ? 0 : s[(size_t)(q * (double)(s.size() - 1) + 0.5)];
}
double najmniej(const std::vector<double> &v) { return kwantyl(v, 0); }
double p90(const std::vector<double> &v) { return kwantyl(v, 0.9); }
double najwiecej(const std::vector<double> &v) { return kwantyl(v, 1); }

}  // namespace

BENCHMARK(BM_zapis_pamieci)
    ->Iterations(1)->Repetitions(200)->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", najmniej)->ComputeStatistics("p90", p90)->ComputeStatistics("max", najwiecej)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_dopisanie_wyniku)
    ->Iterations(1)->Repetitions(200)->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", najmniej)->ComputeStatistics("p90", p90)->ComputeStatistics("max", najwiecej)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  fs::remove_all(fs::temp_directory_path() / ("trezalia-bench-" + std::to_string(getpid())));
  return 0;
}
