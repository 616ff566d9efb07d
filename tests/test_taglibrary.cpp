/*
 * Compares the built-in library tag table, its names and default settings lines, with a separately
 * listed set of rows.
 */
#include <gtest/gtest.h>

#include "editor/taglibrary.h"
#include "libraryrows.h"

TEST(TagLibraryTable, NamesAndDefaultLinesMatchTheListedRows) {
    const QStringList names = taglibrary::names();
    const QStringList lines = taglibrary::defaultSettingsLines();
    ASSERT_EQ(names.size(), 100);
    ASSERT_EQ(lines.size(), 400);
    int r = 1;
    for (const LibraryRow& row : kLibraryRows) {
        SCOPED_TRACE(row.name);
        // Each tag owns four lines, and the library's lines start at 66 in the settings, so row 2
        // gives 70 - 66 = 4.
        const int i = taglibrary::baseLine(r) - 66;
        EXPECT_EQ(names[r - 1], QString::fromUtf8(row.name));
        EXPECT_EQ(lines[i], QString::fromUtf8(row.wide));
        EXPECT_EQ(lines[i + 1], QString::number(row.wideOffset));
        EXPECT_EQ(lines[i + 2], QString::fromUtf8(row.narrow));
        EXPECT_EQ(lines[i + 3], QString::number(row.narrowOffset));
        ++r;
    }
    EXPECT_EQ(taglibrary::baseLine(100), 462);
}
