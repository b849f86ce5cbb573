// Where the player's files are kept.
#include <gtest/gtest.h>

#include "platform/platforma_pliki.h"

// The first argument is used only when it is an absolute path, with "/trezalia" appended;
// otherwise the second gets "/.local/share/trezalia" appended.
TEST(FolderGracza, FromEnvironment) {
  EXPECT_EQ(folder_gracza("/x/dane", "/home/a"), "/x/dane/trezalia");
  EXPECT_EQ(folder_gracza(nullptr, "/home/a"), "/home/a/.local/share/trezalia");
  EXPECT_EQ(folder_gracza("", "/home/a"), "/home/a/.local/share/trezalia");
  EXPECT_EQ(folder_gracza("wzgledna", "/home/a"), "/home/a/.local/share/trezalia");  // must be absolute
  // When the second argument is also null or empty, the result is an empty string rather than a
  // relative path.
  EXPECT_EQ(folder_gracza(nullptr, nullptr), "");
  EXPECT_EQ(folder_gracza(nullptr, ""), "");
}
