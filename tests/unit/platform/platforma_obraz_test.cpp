// The scalable window: the size it opens at, the scale and place of the
// picture in a window of any size, and the pointer mapped back onto it.
#include <gtest/gtest.h>

#include "platform/platforma_obraz.h"

TEST(Window, OpensAtTheLargestWholeMultipleThatFits) {
  struct { int mw, mh, want; } cases[] = {
      {3840, 2160, 2}, {2560, 1440, 1}, {1920, 1080, 1}, {1024, 768, 1},
      {2048, 1536, 2}, {2047, 1536, 1}, {2048, 1535, 1}, {4096, 3072, 4},
      {5120, 2880, 3}, {800, 600, 1},   {0, 0, 1},
  };
  for (auto c : cases) EXPECT_EQ(skala_okna(c.mw, c.mh), c.want) << c.mw << "x" << c.mh;
}

TEST(Window, PictureFitsCentredWholeWhereTheWindowIsAMultiple) {
  struct {
    int w, h, cala;
    float s, ox, oy;
  } cases[] = {
      {1024, 768, 1, 1, 0, 0},
      {2048, 1536, 2, 2, 0, 0},
      {2048, 1600, 2, 2, 0, 32},        // a whole multiple wide, bars above and below
      {2100, 1536, 2, 2, 26, 0},        // a whole multiple high, bars beside
      {1600, 1000, 0, 1000 / 768.0f, 133, 0},
      {1920, 1080, 0, 1080 / 768.0f, 240, 0},
      {1280, 1024, 0, 1.25f, 0, 32},
      {800, 600, 0, 800 / 1024.0f, 0, 0},
  };
  for (auto c : cases) {
    float s, ox, oy;
    dopasowanie(c.w, c.h, &s, &ox, &oy);
    EXPECT_EQ(skala_cala(c.w, c.h), c.cala) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(s, c.s) << c.w << "x" << c.h;
    EXPECT_EQ(ox, c.ox) << c.w << "x" << c.h;
    EXPECT_EQ(oy, c.oy) << c.w << "x" << c.h;
  }
}

TEST(Window, PointerMapsToThePicturePixelShown) {
  struct { int w, h, px, py, x, y; } cases[] = {
      {1024, 768, 510, 470, 510, 470},
      {2048, 1536, 1020, 940, 510, 470}, {2048, 1536, 1021, 941, 510, 470},  // a 2 x 2 block is one pixel
      {2048, 1536, 0, 0, 0, 0},          {2048, 1536, 2047, 1535, 1023, 767},
      {1600, 1000, 797, 612, 510, 470},  // INFO in a 1600 x 1000 window
      {1600, 1000, 133, 0, 0, 0},        {1600, 1000, 132, 500, -1, 384},  // the bar left of the picture
      {2048, 1600, 1020, 972, 510, 470},
  };
  for (auto c : cases) {
    int x, y;
    na_obraz(c.w, c.h, c.px, c.py, &x, &y);
    EXPECT_EQ(x, c.x) << c.w << "x" << c.h << " at " << c.px << "," << c.py;
    EXPECT_EQ(y, c.y) << c.w << "x" << c.h << " at " << c.px << "," << c.py;
  }
}
