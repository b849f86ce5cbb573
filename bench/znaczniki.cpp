// Preloaded into the game or empty_window by tools/bench-startup.sh (never
// linked into them): writes "zn: display <t> cpu <thread> <process>" when
// al_create_display returns (with the CPU time the calling thread and the
// whole process had taken by then, in microseconds)
// and "zn: flip <n> <t>" after each of the first 200 flips (every flip when
// ZN_ALL is set), on standard error, t in microseconds of CLOCK_REALTIME.
// With ZN_ALL set it also writes "zn: tint <alpha> <t> <red>" for every
// whole picture drawn tinted (the fade steps, and al_draw_bitmap's own call).
#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>

static long long teraz() {
  timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  return (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

// CPU time in microseconds of a clock (this thread's, or the whole process's).
static long long cpu(clockid_t zegar) {
  timespec t;
  clock_gettime(zegar, &t);
  return (long long)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

extern "C" void *al_create_display(int w, int h) {
  static auto prawdziwa = (void *(*)(int, int))dlsym(RTLD_NEXT, "al_create_display");
  void *d = prawdziwa(w, h);
  std::fprintf(stderr, "zn: display %lld cpu %lld %lld\n", teraz(), cpu(CLOCK_THREAD_CPUTIME_ID),
               cpu(CLOCK_PROCESS_CPUTIME_ID));
  return d;
}

extern "C" void al_flip_display() {
  static auto prawdziwa = (void (*)())dlsym(RTLD_NEXT, "al_flip_display");
  static int n;
  static const bool wszystkie = std::getenv("ZN_ALL") != nullptr;
  prawdziwa();
  if (n < 200 || wszystkie) std::fprintf(stderr, "zn: flip %d %lld\n", ++n, teraz());
}

struct Kolor {
  float r, g, b, a;
};

extern "C" void al_draw_tinted_bitmap(void *bitmapa, Kolor k, float x, float y, int flagi) {
  static auto prawdziwa = (void (*)(void *, Kolor, float, float, int))dlsym(RTLD_NEXT, "al_draw_tinted_bitmap");
  static const bool wszystkie = std::getenv("ZN_ALL") != nullptr;
  prawdziwa(bitmapa, k, x, y, flagi);
  if (wszystkie) std::fprintf(stderr, "zn: tint %d %lld %d\n", (int)(k.a * 255 + 0.5f), teraz(), (int)(k.r * 255 + 0.5f));
}
