/*
 * Checks that a MemoryPreferenceStore keeps one typed value per key, falls back when the kind or
 * key does not match, and tracks unsaved changes.
 */
#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.h"

using engine::MemoryPreferenceStore;

TEST(MemoryPreferenceStore, ReadsTheOtherKindOrAMissingKeyAsTheFallback) {
    MemoryPreferenceStore store;
    store.setInt("n", 7);
    store.setString("s", "text");
    EXPECT_EQ(store.getInt("n", -1), 7);
    EXPECT_EQ(store.getString("s", "x"), "text");
    EXPECT_EQ(store.getString("n", "fallback"), "fallback") << "an int key read as a string";
    EXPECT_EQ(store.getInt("s", 42), 42) << "a string key read as an int";
    EXPECT_EQ(store.getInt("missing", 200), 200);
    // Without a fallback argument the result is an empty string.
    EXPECT_EQ(store.getString("missing"), "");
    // The mismatched string read above did not remove the key.
    EXPECT_TRUE(store.hasKey("n"));

    store.setString("n", "now text");
    EXPECT_EQ(store.getInt("n", -1), -1) << "a write replaces the kind too";
    EXPECT_EQ(store.getString("n"), "now text");

    store.deleteKey("n");
    EXPECT_FALSE(store.hasKey("n"));
    // "s" is still stored here, so this empties a store that holds something.
    store.deleteAll();
    EXPECT_EQ(store.size(), 0u);
}

TEST(MemoryPreferenceStore, CountsSavesAndTellsUnsavedChanges) {
    MemoryPreferenceStore store;
    EXPECT_FALSE(store.hasUnsavedChanges());
    store.setInt("a", 1);
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_TRUE(store.save());
    EXPECT_EQ(store.saveCount(), 1);
    EXPECT_FALSE(store.hasUnsavedChanges());

    store.deleteKey("never written");
    EXPECT_FALSE(store.hasUnsavedChanges()) << "nothing changed";
    store.deleteKey("a");
    EXPECT_TRUE(store.hasUnsavedChanges());
    store.save();
    store.save();
    // Counts calls: the last save had nothing unsaved and still adds one.
    EXPECT_EQ(store.saveCount(), 3);
}
