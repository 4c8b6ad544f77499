/*
 * Checks the file helpers of GameUtility on real files in the test's data folder: writing,
 * reading, copying, moving, searching and clearing. The helpers tested here mostly report trouble
 * through their return value and the log, while a missing source is passed over in silence. Later
 * steps of a test build on the files that earlier ones left.
 */
#include <QDir>

#include "framework/resources/GameUtility.h"
#include "platform/core/Text.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameUtilityTest : public EngineTest {
protected:
    const std::string folder = DataDir() + "/files";
    // The folder in between does not exist at first, and the upper-case ending tests the search
    // for ".txt".
    const std::string file = folder + "/deep/a.TXT";
    const std::string other = folder + "/b.png";
};

TEST_F(GameUtilityTest, WritesMakeFoldersAndReplaceReadOnlyFiles) {
    ASSERT_TRUE(GameUtility::SafeWriteAllLines(file, {"one", "二"}));
    EXPECT_EQ(GameUtility::SafeReadAllText(file), "one\n二\n");

    QFile::setPermissions(ToQt(file), QFile::ReadOwner);
    // The byte order mark is not part of the first line. A pair of carriage return and line feed
    // ends one line, a lone carriage return ends the empty one, and the final break adds no
    // further line.
    ASSERT_TRUE(GameUtility::SafeWriteAllBytes(file, "\xEF\xBB\xBFx\r\n\ry\n"));
    EXPECT_THAT(*GameUtility::SafeReadAllLines(file), ElementsAre("x", "", "y"));
    ASSERT_TRUE(GameUtility::SafeWriteAllText(file, ""));
    EXPECT_EQ(GameUtility::SafeReadAllText(file), "");
}

TEST_F(GameUtilityTest, AMissingSourceIsQuietAndAFailureIsLogged) {
    GameUtility::SafeWriteAllText(other, "kept");
    EXPECT_FALSE(GameUtility::SafeReadAllText(file));
    EXPECT_FALSE(GameUtility::SafeReadAllBytes(""));
    EXPECT_TRUE(GameUtility::SafeDeleteFile(file));
    EXPECT_TRUE(GameUtility::SafeDeleteDir(""));
    EXPECT_TRUE(GameUtility::SafeClearDir(""));
    // Renaming a missing file counts as success and must leave the destination as it was, which
    // the last check confirms.
    EXPECT_TRUE(GameUtility::SafeRenameFile(file, other));
    EXPECT_FALSE(GameUtility::SafeCopyFile(file, other));
    EXPECT_FALSE(log.Has("failed!"));

    // A folder cannot be written as a file, so this failure is logged.
    EXPECT_FALSE(GameUtility::SafeWriteAllBytes(folder, "x"));
    EXPECT_TRUE(log.Has("SafeWriteAllBytes failed! path = " + folder + " with err = "));
    EXPECT_FALSE(GameUtility::SafeCopyFile(other, other));
    EXPECT_FALSE(GameUtility::SafeClearDir(other));
    // The parent is a file, so the folder cannot be made; this helper throws where the others
    // return false.
    EXPECT_ANY_THROW(GameUtility::CheckDirAndCreateWhenNeeded(other + "/below"));
    EXPECT_EQ(GameUtility::SafeReadAllText(other), "kept");
}

TEST_F(GameUtilityTest, CopiesMovesSearchesAndClears) {
    GameUtility::SafeWriteAllText(other, "old");
    ASSERT_TRUE(GameUtility::SafeCopyFile(other, file));
    EXPECT_THAT(GameUtility::GetSpecifyFilesInFolder(folder, {".txt"}, false), ElementsAre(file));
    // The flag inverts the filter: with true, the files without the listed ending are returned.
    EXPECT_THAT(GameUtility::GetSpecifyFilesInFolder(folder, {".txt"}, true), ElementsAre(other));
    EXPECT_THAT(GameUtility::GetSpecifyFilesInFolder(folder, "*.png"), ElementsAre(other));

    GameUtility::SafeWriteAllText(file, "new");
    // The destination already exists and is replaced, and the source is gone afterwards.
    ASSERT_TRUE(GameUtility::SafeRenameFile(file, other));
    EXPECT_EQ(GameUtility::SafeReadAllText(other), "new");
    EXPECT_THAT(GameUtility::GetAllFilesInFolder(folder), ElementsAre(other));

    ASSERT_TRUE(GameUtility::SafeClearDir(folder));
    EXPECT_THAT(GameUtility::GetAllDirsInFolder(folder), IsEmpty());
    ASSERT_TRUE(GameUtility::SafeDeleteDir(folder));
    EXPECT_FALSE(QDir(ToQt(folder)).exists());
}

}  // namespace
}  // namespace skirmish
