// The save file on the disk: what is refused unread, and how a save treats the player's file.
#include "posix/posix_save_store.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>

#include "support/game_harness.hpp"
#include "support/scratch_directory.hpp"
#include "world/save_file.hpp"
#include "world/save_record.hpp"

namespace vellumore {
namespace {

using testing::fileBytes;
using testing::Lines;
using testing::writeFileBytes;

using Names = std::vector<std::string>;

// The text of a new game, as the game writes it.
std::string newGameText()
{
    testing::GameHarness h;
    return saveRecordText(h.state);
}

// The error number of a load, or 0 when it gave a record.
int loadError()
{
    // The outcome depends on the file alone, since each call makes its own store and reads
    // game.sav in the working directory.
    PosixSaveStore saves;
    const auto read = readSavedRecord(saves);
    if (const FileError* error = std::get_if<FileError>(&read)) return error->errorNumber;
    return 0;
}

// The scratch directory is also the working directory while it exists, so the bare file names in
// these tests stay inside it.
class SaveFileTest : public ::testing::Test {
protected:
    testing::ScratchDirectory directory;
};

TEST_F(SaveFileTest, AFileUpToTheBoundLoadsAndOneByteMoreIsRefused)
{
    std::string text = newGameText();
    // Spaces after the record do not change what it says, so the size alone decides: exactly
    // SAVE_FILE_LARGEST bytes load, one more is refused.
    text += std::string(SAVE_FILE_LARGEST - text.size(), ' ');
    writeFileBytes(SAVE_FILE_NAME, text);
    EXPECT_EQ(loadError(), 0);
    writeFileBytes(SAVE_FILE_NAME, text + " ");
    EXPECT_EQ(loadError(), ERROR_NOT_A_SAVED_GAME);
    // Asked for at most SAVE_FILE_LARGEST bytes, the store hands back one more when the file is
    // longer. That extra byte tells a file that is too long from one that just fits.
    const auto read = PosixSaveStore().read(SAVE_FILE_LARGEST);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_EQ(std::get<std::string>(read).size(), SAVE_FILE_LARGEST + 1) << "no more is handed on";
}

TEST_F(SaveFileTest, AHugeSparseFileIsRefusedUnread)
{
    const int fd = ::open("game.sav", O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // 1 << 40 is 1,099,511,627,776 bytes. They take up no room, as ftruncate only sets the length
    // and the hole reads as zeros; a load that took in the whole file would run out of time or
    // memory.
    ASSERT_EQ(::ftruncate(fd, off_t{1} << 40), 0) << "a terabyte of one endless number";
    ::close(fd);
    EXPECT_EQ(loadError(), ERROR_NOT_A_SAVED_GAME);
}

TEST_F(SaveFileTest, AnEndlessFileThatSaysItIsEmptyIsRefused)
{
    // A regular file by its mode with a size of 0, yet reading it gives data. A check of st_size
    // alone would let it through, so the bound must hold for the bytes actually read.
    const char* endless = "/proc/self/pagemap";
    const int probe = ::open(endless, O_RDONLY);
    if (probe < 0) GTEST_SKIP() << endless << " cannot be read here";
    ::close(probe);
    struct stat info {};
    ASSERT_EQ(::stat(endless, &info), 0);
    ASSERT_TRUE(S_ISREG(info.st_mode) && info.st_size == 0) << "it claims to be an empty file";
    // The load reaches the file through a link under the save's own name, as the name is fixed.
    std::filesystem::create_symlink(endless, SAVE_FILE_NAME);
    EXPECT_EQ(loadError(), ERROR_NOT_A_SAVED_GAME);
}

// A save through the real write call; true when it succeeded.
bool save(std::string_view text)
{
    const std::optional<FileError> error = PosixSaveStore().write(text);
    // The message is put together only when the expectation fails, so the error is not read when
    // there is none.
    EXPECT_FALSE(error.has_value()) << "error " << error->errorNumber << " at " << error->position;
    return !error;
}

// The process id of a process that has ended.
pid_t anEndedProcess()
{
    // The child leaves by _exit so that it runs none of the test program's exit handlers and
    // flushes none of its buffers a second time. The wait matters as well: until it is collected,
    // an ended child still holds its process id.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A new file is called game.sav.new-, the process id, a dash and six letters or digits. A save may
// remove one only if it is a plain file, fits that pattern exactly and names a process that has
// ended.
TEST_F(SaveFileTest, TheNextSaveRemovesTheNewFilesOfSavesThatWereKilledAndNoOther)
{
    writeFileBytes("game.sav", "old");
    const std::string dead = std::to_string(anEndedProcess());
    for (const std::string& leftover :
         {"game.sav.new-" + dead + "-AbC123", "game.sav.new-" + dead + "-000000"})
        writeFileBytes(leftover, " 1 \r\n");
    // The new files of games still running: another game saving in this folder, this one.
    const std::string alive = "game.sav.new-" + std::to_string(::getppid()) + "-xYz789";
    // The parent and this process are both running, so neither of their files may be taken for a
    // leftover.
    const std::string mine = "game.sav.new-" + std::to_string(::getpid()) + "-mine00";
    writeFileBytes(alive, "a save being written");
    writeFileBytes(mine, "a save being written");
    // Not the game's own: the player's files (a transcript named like a new file), other
    // patterns, anything that is no plain file.
    writeFileBytes("game.sav.backup", "mine");
    writeFileBytes("game.sav.new-abcdef", "a transcript");
    // Near misses, each wrong in one point: seven characters at the end instead of six, a zero
    // before the process id, another name in front. The id with the zero would still parse to the
    // ended process, so comparing numbers alone is not enough.
    writeFileBytes("game.sav.new-" + dead + "-1234567", "mine");
    writeFileBytes("game.sav.new-0" + dead + "-AbC123", "mine");
    writeFileBytes("other.sav.new-" + dead + "-AbC123", "mine");
    writeFileBytes("target", "mine");
    // The name fits in full, but it belongs to a link and, on the next line, to a directory. Both
    // must stay, and so must the file the link leads to.
    std::filesystem::create_symlink("target", "game.sav.new-" + dead + "-link00");
    std::filesystem::create_directory("game.sav.new-" + dead + "-dir000");

    ASSERT_TRUE(save("new"));
    std::vector<std::string> kept{"game.sav",
                                  "game.sav.backup",
                                  "game.sav.new-" + dead + "-1234567",
                                  "game.sav.new-" + dead + "-dir000",
                                  "game.sav.new-" + dead + "-link00",
                                  "game.sav.new-0" + dead + "-AbC123",
                                  "game.sav.new-abcdef",
                                  alive,
                                  mine,
                                  "other.sav.new-" + dead + "-AbC123",
                                  "target"};
    // The process ids differ from run to run and with them the order of the names, so the list is
    // sorted here instead of being written in order.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(testing::directoryNames("."), kept);
    EXPECT_EQ(fileBytes("target"), "mine");
    EXPECT_EQ(fileBytes("game.sav.new-abcdef"), "a transcript");
    EXPECT_EQ(fileBytes("game.sav"), "new");
}

// Follows links, so for a linked save this is the status of the file behind it. When stat fails,
// the test is marked as failed and a zeroed status comes back.
struct stat statusOf(const char* path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path, &info), 0) << path;
    return info;
}

// The process's umask set for the length of a test, and the one before it put back after it.
class UmaskFor {
public:
    // umask returns the mask it replaces, so one call both sets the new one and saves the old. The
    // mask belongs to the whole process and would otherwise carry over into later tests.
    explicit UmaskFor(mode_t mask) : before_(::umask(mask)) {}
    ~UmaskFor() { ::umask(before_); }
    // A copy would put the old mask back a second time, perhaps in the middle of another test.
    UmaskFor(const UmaskFor&) = delete;
    UmaskFor& operator=(const UmaskFor&) = delete;

private:
    mode_t before_;
};

TEST_F(SaveFileTest, ThePlayersFileKeepsItsMode)
{
    // With this mask a file created with mode 0664 comes out as 0644. The last of the three modes
    // therefore survives only if the save sets the mode outright instead of leaving it to the
    // creation.
    const UmaskFor mask(022);
    for (mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}}) {
        writeFileBytes("game.sav", "old");
        ASSERT_EQ(::chmod("game.sav", mode), 0);
        ASSERT_TRUE(save("new"));
        EXPECT_EQ(statusOf("game.sav").st_mode & 0777, mode);
        EXPECT_EQ(fileBytes("game.sav"), "new");
    }
}

TEST_F(SaveFileTest, AFirstSaveGetsTheModeOfAFileMadePlainly)
{
    // A file made plainly asks for 0666; the mask 027 takes away write for the group and
    // everything for others, which leaves 0640.
    const UmaskFor mask(027);
    ASSERT_TRUE(save("new"));
    EXPECT_EQ(statusOf("game.sav").st_mode & 0777, 0640u);
    EXPECT_EQ(fileBytes("game.sav"), "new");
}

// A mode change as a file system that keeps no modes answers it (vfat, some network shares).
int refusesModes(int, mode_t)
{
    // Sets errno as the real call would, since the store learns the reason for a failure from
    // there.
    errno = EPERM;
    return -1;
}

TEST_F(SaveFileTest, AFileSystemThatRefusesModesStillTakesTheSave)
{
    // The first save, then one over it: that one cannot keep the mode by a rename, and is
    // rewritten in place.
    for (const char* text : {"the first save, longer than the next", "next"}) {
        // The second text is shorter than the first, so a rewrite in place that did not cut the
        // file would leave the tail of the first save behind it.
        const std::optional<FileError> error = PosixSaveStore(::write, refusesModes).write(text);
        EXPECT_FALSE(error.has_value())
            << "error " << error->errorNumber << " at " << error->position;
        EXPECT_EQ(fileBytes("game.sav"), text);
    }
    std::filesystem::remove("game.sav");
    writeFileBytes("linked.sav", "the old save, longer than the new");
    // The same refusal with the save behind a link: the linked file gets the shorter text and
    // again must not keep its old tail.
    std::filesystem::create_symlink("linked.sav", "game.sav");
    EXPECT_FALSE(PosixSaveStore(::write, refusesModes).write("linked").has_value());
    EXPECT_EQ(fileBytes("linked.sav"), "linked");
    for (const std::string& name : testing::directoryNames("."))
        EXPECT_EQ(name.find(".new-"), std::string::npos) << name << " was left beside";
}

TEST_F(SaveFileTest, ThePlayersFileKeepsItsOwner)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file someone else's";
    writeFileBytes("game.sav", "old");
    // A new file made by root belongs to root. If the save replaces the old file, it has to hand
    // the new one to the former owner and group.
    ASSERT_EQ(::chown("game.sav", 65534, 65534), 0);
    ASSERT_TRUE(save("new"));
    EXPECT_EQ(statusOf("game.sav").st_uid, 65534u);
    EXPECT_EQ(statusOf("game.sav").st_gid, 65534u);
}

struct LinkCase {
    const char* name;
    // Runs with the scratch folder as working directory, after the folder saves and the old target
    // have been made; it must leave a link named game.sav.
    void (*makeLinks)(const std::filesystem::path& scratch);
    const char* target;  // the file the text must reach, "" for none before the save
    bool targetExisted;
};

// googletest finds this by the type's namespace and prints the row's name; without it the bytes of
// the struct would be shown.
void PrintTo(const LinkCase& row, std::ostream* out) { *out << row.name; }

class SaveThroughLinkTest : public SaveFileTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SaveThroughLinkTest, TheLinkStaysALinkAndItsFileGetsTheSave)
{
    std::filesystem::create_directory("saves");
    if (GetParam().targetExisted) {
        writeFileBytes(GetParam().target, "old");
        ASSERT_EQ(::chmod(GetParam().target, 0600), 0);
    }
    GetParam().makeLinks(directory.path());
    // The text of the link as written, not the file it leads to, so a link rewritten to another
    // path for the same file would be noticed as well.
    const auto linkedTo = std::filesystem::read_symlink("game.sav");

    ASSERT_TRUE(save("new"));
    ASSERT_TRUE(std::filesystem::is_symlink("game.sav"));
    EXPECT_EQ(std::filesystem::read_symlink("game.sav"), linkedTo);
    EXPECT_EQ(fileBytes(GetParam().target), "new");
    EXPECT_EQ(fileBytes("game.sav"), "new");
    if (GetParam().targetExisted) {
        EXPECT_EQ(statusOf(GetParam().target).st_mode & 0777, 0600u);
    }
    // Both the link's folder and the target's are searched, since a new file may have been started
    // in either.
    for (const char* folder : {".", "saves"})
        for (const std::string& name : testing::directoryNames(folder))
            EXPECT_EQ(name.find(".new-"), std::string::npos) << name << " was left beside";
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveThroughLinkTest,
    ::testing::Values(LinkCase{"IntoAnotherFolder",
                               [](const auto&) {
                                   std::filesystem::create_symlink("saves/mine.sav", "game.sav");
                               },
                               "saves/mine.sav", true},
                      LinkCase{"ByItsFullPath",
                               [](const auto& scratch) {
                                   // An absolute link, which must be used as it is and not joined
                                   // to the folder the link lies in.
                                   std::filesystem::create_symlink(scratch / "saves/mine.sav",
                                                                   "game.sav");
                               },
                               "saves/mine.sav", true},
                      LinkCase{"ThroughALinkInAnotherFolder",
                               [](const auto&) {
                                   // A relative link counts from its own folder: "mine.sav" inside
                                   // saves means saves/mine.sav. Resolved from the working
                                   // directory it would name a file beside game.sav, and the save
                                   // would go astray.
                                   std::filesystem::create_symlink("mine.sav", "saves/link.sav");
                                   std::filesystem::create_symlink("saves/link.sav", "game.sav");
                               },
                               "saves/mine.sav", true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SaveFileTest, ALinkToNothingIsRefusedAndCreatesNothing)
{
    std::filesystem::create_directory("saves");
    // In the first case only the file is missing, in the second its folder too. A save reports
    // both as a path not found, a load as a file not found.
    for (const char* to : {"saves/mine.sav", "gone/mine.sav"}) {
        // In the first round there is nothing to remove; remove then returns false and does not
        // throw.
        std::filesystem::remove("game.sav");
        std::filesystem::create_symlink(to, "game.sav");
        const std::optional<FileError> error = PosixSaveStore().write("new");
        ASSERT_TRUE(error.has_value()) << to;
        EXPECT_EQ(error->errorNumber, ERROR_PATH_NOT_FOUND) << to;
        EXPECT_EQ(loadError(), ERROR_FILE_NOT_FOUND) << to;
        EXPECT_FALSE(std::filesystem::exists(to)) << to;
        EXPECT_EQ(testing::directoryNames("saves"), Names{});
    }
}

// A folder anyone may write, as /tmp is: sticky, so that each may remove only their own.
struct PlantedLinkCase {
    const char* name;
    mode_t folderMode;
    uid_t linkOwner;    // who planted game.sav
    uid_t folderOwner;  // whose the folder is
    bool followed;      // whether the save and the load may go through the link to the file
};

void PrintTo(const PlantedLinkCase& row, std::ostream* out) { *out << row.name; }

class PlantedLinkTest : public SaveFileTest,
                        public ::testing::WithParamInterface<PlantedLinkCase> {};

TEST_P(PlantedLinkTest, IsFollowedOnlyWhereTheKernelWouldFollowIt)
{
    // Giving a link or a folder to another user takes root, so the player in these cases is root.
    if (::geteuid() != 0) GTEST_SKIP() << "only root can plant a link in someone else's name";
    const PlantedLinkCase& row = GetParam();
    // A saved game, so that a load the link leads to would take it.
    const std::string theFile = newGameText();
    writeFileBytes("profile", theFile);
    std::filesystem::create_directory("shared");
    // Set by chmod, because the mode of a newly created directory is cut down by the umask and
    // would lack the write bits for others.
    ASSERT_EQ(::chmod("shared", row.folderMode), 0);
    ASSERT_EQ(::chown("shared", row.folderOwner, row.folderOwner), 0);
    const std::string link = "shared/game.sav";
    std::filesystem::create_symlink(directory.path() / "profile", link);
    // lchown changes the owner of the link itself; chown would follow it and give away the file
    // profile.
    ASSERT_EQ(::lchown(link.c_str(), row.linkOwner, row.linkOwner), 0);
    std::filesystem::current_path("shared");

    // The load comes first: a save that is followed turns the file into "new", which is no saved
    // game, and a load after it would fail for that reason.
    const int loaded = loadError();
    const std::optional<FileError> error = PosixSaveStore().write("new");
    // Back to the scratch folder before the checks, whose paths are relative to it.
    std::filesystem::current_path(directory.path());
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << "the link itself stays";
    if (row.followed) {
        EXPECT_EQ(loaded, 0);
        EXPECT_FALSE(error.has_value());
        EXPECT_EQ(fileBytes("profile"), "new");
        return;
    }
    // A refusal must show in both directions: the load gives an error although the file holds a
    // good game, and the save leaves that file as it was.
    EXPECT_EQ(loaded, ERROR_PERMISSION_DENIED) << "the load reads no file the link's planter chose";
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->errorNumber, ERROR_PERMISSION_DENIED);
    EXPECT_EQ(fileBytes("profile"), theFile);
    EXPECT_EQ(testing::directoryNames("shared"), Names{"game.sav"}) << "nothing left beside";
}

constexpr uid_t ROOT = 0;
// Any user other than root would serve; the cases only compare who owns the link with who owns the
// folder and who plays.
constexpr uid_t SOMEONE_ELSE = 65534;

// A link is refused only when everything comes together: the folder is sticky, others may write in
// it, and the link belongs neither to the player nor to the folder's owner. Each later row changes
// one of these: the link's owner, the folder's owner, the sticky bit (0777), or the write bits for
// others (01755).
INSTANTIATE_TEST_SUITE_P(
    Table, PlantedLinkTest,
    ::testing::Values(
        PlantedLinkCase{"BySomeoneElseInAStickyFolderForAll", 01777, SOMEONE_ELSE, ROOT, false},
        PlantedLinkCase{"ByThePlayerInAStickyFolderForAll", 01777, ROOT, ROOT, true},
        PlantedLinkCase{"ByTheFoldersOwnerInAStickyFolderForAll", 01777, SOMEONE_ELSE, SOMEONE_ELSE,
                        true},
        PlantedLinkCase{"BySomeoneElseInAFolderForAllNotSticky", 0777, SOMEONE_ELSE, ROOT, true},
        PlantedLinkCase{"BySomeoneElseInAStickyFolderOfItsOwner", 01755, SOMEONE_ELSE, ROOT, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(SaveFileTest, ALinkThatLeadsToItselfIsRefused)
{
    // The link names itself, so following it never reaches a file. Which error is reported is left
    // open here; what counts is that the save fails and the link stays.
    std::filesystem::create_symlink("game.sav", "game.sav");
    EXPECT_TRUE(PosixSaveStore().write("new").has_value());
    EXPECT_TRUE(std::filesystem::is_symlink("game.sav"));
}

TEST_F(SaveFileTest, ASecondNameOfTheFileSeesTheSaveToo)
{
    writeFileBytes("game.sav", "the old save, longer than the new");
    ASSERT_EQ(::link("game.sav", "copy.sav"), 0);
    // Putting a new file in place by a rename would give game.sav another inode and leave copy.sav
    // with the old text. The same inode and a link count still at 2 show that the file was
    // rewritten in place, and the shorter text that it was cut to length.
    const ino_t inode = statusOf("game.sav").st_ino;
    ASSERT_TRUE(save("new"));
    EXPECT_EQ(statusOf("game.sav").st_ino, inode);
    EXPECT_EQ(statusOf("game.sav").st_nlink, 2u);
    EXPECT_EQ(fileBytes("copy.sav"), "new");
}

// The scratch folder made read-only for the length of a test, and writable again after it.
class ReadOnlyFolder {
public:
    // Without the write bit no name can be created, renamed or removed in the folder, while its
    // files can still be listed and opened. A save therefore cannot make a new file beside the old
    // one.
    ReadOnlyFolder()
    {
        std::filesystem::permissions(
            ".", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    // The write bit must be back before the scratch folder is cleaned up. The test's local object
    // goes before the fixture's member, which gives that order.
    ~ReadOnlyFolder() { std::filesystem::permissions(".", std::filesystem::perms::owner_all); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
};

TEST_F(SaveFileTest, AFolderThePlayerCannotWriteIsSavedInPlace)
{
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits refuse nothing to root";
    writeFileBytes("game.sav", "the old save, longer than the new");
    // The unchanged inode at the end proves that the old file itself was written to.
    const ino_t inode = statusOf("game.sav").st_ino;
    // Made only after the old save has been written, as no file could be created later.
    const ReadOnlyFolder readOnly;
    ASSERT_TRUE(save("new"));
    EXPECT_EQ(fileBytes("game.sav"), "new");
    EXPECT_EQ(statusOf("game.sav").st_ino, inode);
}

// The error number of a save of a new game, or 0 when it succeeded.
int saveError()
{
    const std::optional<FileError> error = PosixSaveStore().write(newGameText());
    return error ? error->errorNumber : 0;
}

TEST_F(SaveFileTest, AFolderDeletedDuringPlayIsAPathNotFound)
{
    std::filesystem::create_directory("gone");
    std::filesystem::current_path("gone");
    // The process stays in a folder that has no name any more. Files can no longer be made there,
    // and the system answers that the path does not exist.
    std::filesystem::remove("../gone");
    EXPECT_EQ(saveError(), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(loadError(), ERROR_FILE_NOT_FOUND) << "for a load, the file is not there";
}

// Every descriptor the process may have is taken for the length of a test.
class NoDescriptorLeft {
public:
    NoDescriptorLeft()
    {
        ::getrlimit(RLIMIT_NOFILE, &limit_);
        // Only the soft limit is lowered, to 256 at most, so that the loop below ends soon; the
        // hard limit stays, and the old soft limit can be set again without special rights.
        rlimit low = limit_;
        low.rlim_cur = std::min<rlim_t>(limit_.rlim_cur, 256);
        ::setrlimit(RLIMIT_NOFILE, &low);
        // Opens until the system refuses, so that the next open in the store fails for want of a
        // descriptor. Each one is remembered to be closed later.
        for (int fd = ::open("/dev/null", O_RDONLY); fd >= 0; fd = ::open("/dev/null", O_RDONLY))
            taken_.push_back(fd);
    }
    // Both the descriptors and the limit are given back, as they belong to the whole process and
    // the tests that follow need them.
    ~NoDescriptorLeft()
    {
        for (int fd : taken_) ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &limit_);
    }
    NoDescriptorLeft(const NoDescriptorLeft&) = delete;
    NoDescriptorLeft& operator=(const NoDescriptorLeft&) = delete;

private:
    rlimit limit_{};
    std::vector<int> taken_;
};

TEST_F(SaveFileTest, NoDescriptorLeftIsTooManyFilesNotARefusal)
{
    const std::string text = newGameText();
    writeFileBytes(SAVE_FILE_NAME, text);
    // Comes after the save has been written, since writing it takes a descriptor too. From here to
    // the end of the test no file can be opened.
    const NoDescriptorLeft none;
    EXPECT_EQ(loadError(), ERROR_TOO_MANY_FILES);
    const std::optional<FileError> error = PosixSaveStore().write(text);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->errorNumber, ERROR_TOO_MANY_FILES);
}

TEST_F(SaveFileTest, ADirectoryIsRefused)
{
    std::filesystem::create_directory(SAVE_FILE_NAME);
    // Some systems let a directory be opened for reading and fail only at the read; either way the
    // answer must be this error.
    EXPECT_EQ(loadError(), ERROR_PERMISSION_DENIED);
}

TEST_F(SaveFileTest, AnUnreadableFileIsRefused)
{
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits refuse nothing to root";
    writeFileBytes(SAVE_FILE_NAME, newGameText());
    std::filesystem::permissions(SAVE_FILE_NAME, std::filesystem::perms::none);
    EXPECT_EQ(loadError(), ERROR_PERMISSION_DENIED);
}

// The write of a disk that fills up after half the record.
ssize_t fillsTheDiskHalfway(int fd, const void* data, std::size_t size)
{
    // The file offset tells the calls apart. At 0 half the bytes are written, so a record of 100
    // bytes gets 50 and the store has to call again for the rest; that call finds the offset at 50
    // and fails with no space left.
    if (::lseek(fd, 0, SEEK_CUR) == 0) return ::write(fd, data, size / 2);
    errno = ENOSPC;
    return -1;
}

// No error and no progress: a store that simply tried again for the remaining bytes would never
// end. It must count this as a full disk.
ssize_t storesNothing(int, const void*, std::size_t) { return 0; }

// A save the disk refuses, as the player meets it: the report, the old save kept, play on.
class FailedSaveTest : public SaveFileTest {
protected:
    // The base class has already made the scratch folder, and OLD_SAVE has its value from its
    // initializer before this body runs, so the old save lands in the right place.
    FailedSaveTest() { writeFileBytes(SAVE_FILE_NAME, OLD_SAVE); }

    // Saves through the given write; the lines it printed.
    Lines save(PosixSaveStore::WriteCall write)
    {
        PosixSaveStore saves(write);
        testing::GameHarness h(saves);
        h.state.gold = 1;
        const Lines lines = h.enter("save");
        EXPECT_EQ(h.outcome, TurnOutcome::END_TURN);
        EXPECT_EQ(h.enter("list"), (Lines{"You are not in the village shop!"})) << "play goes on";
        return lines;
    }
    // The assertion on the size ends only this function, but it keeps the lines below from reading
    // past the end. The number after "pgm-ctr: " is left unchecked.
    static void expectReported(const Lines& lines, int errorNumber)
    {
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "Saving...");
        EXPECT_TRUE(lines[1].starts_with("Error " + std::to_string(errorNumber) + " at pgm-ctr: "))
            << lines[1];
    }

    const std::string OLD_SAVE = "the old save";
};

TEST_F(FailedSaveTest, AFullDiskLeavesTheOldSaveWhole)
{
    for (PosixSaveStore::WriteCall write : {fillsTheDiskHalfway, storesNothing}) {
        expectReported(save(write), ERROR_DISK_FULL);
        EXPECT_EQ(fileBytes(SAVE_FILE_NAME), OLD_SAVE);
        EXPECT_EQ(testing::directoryNames("."), Names{"game.sav"}) << "the new file is gone";
    }
    EXPECT_EQ(save(::write), (Lines{"Saving...Done."})) << "once there is room, the save succeeds";
    EXPECT_NE(fileBytes(SAVE_FILE_NAME), OLD_SAVE);
}

// The write of a save whose new file something else takes away meanwhile.
ssize_t newFileTakenAway(int fd, const void* data, std::size_t size)
{
    // Only the name goes; the open file lives on until it is closed, so the write below still
    // succeeds. The save can notice the loss only later, when it needs the file by its name.
    for (const std::string& name : testing::directoryNames("."))
        if (name.starts_with("game.sav.new-")) std::filesystem::remove(name);
    return ::write(fd, data, size);
}

TEST_F(FailedSaveTest, ANewFileTakenAwayIsAFileAccessErrorNotAPathNotFound)
{
    expectReported(save(newFileTakenAway), ERROR_FILE_ACCESS);
    EXPECT_EQ(fileBytes(SAVE_FILE_NAME), OLD_SAVE);
    EXPECT_EQ(testing::directoryNames("."), Names{"game.sav"});
}

TEST_F(FailedSaveTest, ADirectoryInTheWayIsRefusedAndStays)
{
    // The fixture has already put a plain file here, which must go before a directory can take the
    // name.
    std::filesystem::remove(SAVE_FILE_NAME);
    std::filesystem::create_directory(SAVE_FILE_NAME);
    expectReported(save(::write), ERROR_PERMISSION_DENIED);
    EXPECT_TRUE(std::filesystem::is_directory(SAVE_FILE_NAME));
    EXPECT_EQ(testing::directoryNames("."), Names{"game.sav"});
}

TEST_F(FailedSaveTest, AWriteProtectedSaveStaysRefused)
{
    if (::geteuid() == 0) GTEST_SKIP() << "permission bits refuse nothing to root";
    // The folder itself stays writable, so a rename over the old save would succeed in spite of
    // its mode. The refusal has to come from a look at the file's own permissions.
    std::filesystem::permissions(SAVE_FILE_NAME, std::filesystem::perms::owner_read);
    expectReported(save(::write), ERROR_PERMISSION_DENIED);
    EXPECT_EQ(fileBytes(SAVE_FILE_NAME), OLD_SAVE);
}

}  // namespace
}  // namespace vellumore
