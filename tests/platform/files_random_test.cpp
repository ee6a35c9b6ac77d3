/*
 * Tests the file and randomness helpers through what they return and what they leave on disk.
 * Covered are records written and read back, strict number and boolean parsing, atomic file
 * replacement and the modes it gives, and case-blind data-file lookup that tells regular files
 * from pipes, links and folders. Also covered are one-time reports of missing or damaged pictures,
 * and seeded or scripted random numbers. The file tests work in the folder `tempDir()` gives, and
 * the umask test puts the process umask back itself.
 */
#include "support/headless.h"

#include "platform/image.h"
#include "platform/report.h"
#include "platform/seqfile.h"
#include "support/odd_files.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>

using namespace platform;

// Adds nothing to HeadlessTest; it only names the suite.
class FilesTest : public HeadlessTest {};

TEST_F(FilesTest, RecordsRoundTrip) {
    RecordWriter w;
    // The LL suffix keeps 2147483648 a valid literal before the minus applies; the empty text
    // checks that quotes still mark an empty field.
    w.text("Knight").number(-2147483648LL).boolean(true).text("").number(0).boolean(false);
    w.endRecord();
    w.number(50);
    w.endRecord();
    w.text("ZZAB C");
    w.endRecord();
    // Texts are quoted, booleans are written as #TRUE# and #FALSE#, fields are joined by commas,
    // and each record ends in CR LF.
    EXPECT_EQ(w.contents(), "\"Knight\",-2147483648,#TRUE#,\"\",0,#FALSE#\r\n50\r\n\"ZZAB C\"\r\n");
    RecordReader r(w.contents());
    auto first = r.nextRecord();
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 6u);
    EXPECT_EQ((*first)[0].text, "Knight");
    EXPECT_TRUE((*first)[0].quoted);
    // Fields come back as raw text plus a quoted flag; numbers and booleans are decoded
    // separately.
    EXPECT_EQ(parseWhole((*first)[1].text), -2147483648LL);
    EXPECT_EQ(parseBoolean((*first)[2].text), true);
    EXPECT_EQ((*first)[3].text, "");
    EXPECT_TRUE((*first)[3].quoted);
    EXPECT_EQ(parseBoolean((*first)[5].text), false);
    // nextLine takes the second record whole, without splitting it, and the reader then goes on to
    // the third.
    EXPECT_EQ(r.nextLine(), "50");
    auto third = r.nextRecord();
    ASSERT_TRUE(third);
    EXPECT_EQ((*third)[0].text, "ZZAB C");
    EXPECT_FALSE(r.nextRecord());
}

// A text the record syntax cannot carry is refused and leaves no trace in the record.
TEST_F(FilesTest, TextsWithAQuoteOrLineBreakAreRefused) {
    for (const char* bad : {"say \"hi\"", "two\r\nlines", "end\n", "\""}) {
        RecordWriter w;
        w.number(1);
        // The writer carries on after a refusal, and the contents show neither the bad text nor an
        // empty field in its place, hence "1,2".
        EXPECT_TRUE(w.text(bad).refused()) << bad;
        w.number(2);
        EXPECT_EQ(w.contents(), "1,2") << bad;
    }
    RecordWriter w;
    EXPECT_FALSE(w.text("it's fine, really").refused());
}

TEST_F(FilesTest, WholeNumbersAreStrict) {
    // Only an optional minus followed by digits is accepted: spaces, a plus sign, exponents, hex,
    // fractions and words all fail.
    for (const char* bad : {"", "-", "1e3", "0x10", " 5", "5 ", "+5", "1.5", "inf", "nan", "12a"}) {
        EXPECT_FALSE(parseWhole(bad)) << bad;
    }
    EXPECT_EQ(parseWhole("007"), 7);
    EXPECT_EQ(parseWhole("-0"), 0);
    // The boolean check is case-sensitive; only the upper-case form the writer produces counts.
    EXPECT_FALSE(parseBoolean("#true#"));
}

TEST_F(FilesTest, AtomicWriteReplacesOrLeavesTheOldFile) {
    std::string dir = tempDir();
    std::string path = dir + "/SaveGame.vrh";
    ASSERT_TRUE(writeFileAtomically(path, "first"));
    ASSERT_TRUE(writeFileAtomically(path, "second"));
    EXPECT_EQ(readWholeFile(path), "second");
    std::string error;
    // A missing parent folder makes the write fail and fills in the error text.
    EXPECT_FALSE(writeFileAtomically(dir + "/missing/folder/x.vrh", "x", &error));
    EXPECT_FALSE(error.empty());
    // No stray temporary files are left behind.
    int files = 0;
    // One entry left shows that neither the replacements nor the failed write left a temporary
    // file behind.
    for (auto& e : std::filesystem::directory_iterator(dir)) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
    EXPECT_TRUE(deleteFile(path));
    EXPECT_FALSE(fileExists(path));
}

namespace {
unsigned modeOf(const std::string& path) {
    // Masking with perms::mask keeps only the permission bits, so the result compares directly
    // with the octal modes below.
    return static_cast<unsigned>(std::filesystem::status(path).permissions() & std::filesystem::perms::mask);
}
} // namespace

// A new file gets the usual mode (0666 less the umask), a replaced file keeps its own, and a
// file made read-only is not replaced at all.
TEST_F(FilesTest, AtomicWriteGivesTheUsualModeAndKeepsAReplacedFilesMode) {
    const std::string path = tempDir() + "/SaveGame.vrh";
    struct Case {
        mode_t umask;
        unsigned existing; // 0: no file yet
        bool written;
        unsigned after;
    };
    // For a new file, 0666 with umask 022 gives 0644 and with 077 gives 0600. An existing 0640
    // stays 0640 even under umask 077. A file with no owner write bit (0444, 0400) is not written,
    // and keeps its old content and mode.
    const Case cases[] = {
        {022, 0, true, 0644},    {077, 0, true, 0600},    {002, 0, true, 0664},     {077, 0640, true, 0640},
        {022, 0600, true, 0600}, {022, 0666, true, 0666}, {022, 0444, false, 0444}, {022, 0400, false, 0400},
    };
    // umask is process-wide, so the old value is saved here and restored after the loop.
    const mode_t saved = ::umask(022);
    for (const Case& c : cases) {
        std::filesystem::remove(path);
        if (c.existing) {
            // The old file is made first and then given its exact mode, so the case's umask cannot
            // alter it.
            std::ofstream(path) << "old";
            std::filesystem::permissions(path, static_cast<std::filesystem::perms>(c.existing));
        }
        ::umask(c.umask);
        std::string error;
        EXPECT_EQ(writeFileAtomically(path, "new", &error), c.written) << std::oct << c.existing;
        EXPECT_EQ(modeOf(path), c.after) << std::oct << c.umask << " " << c.existing;
        EXPECT_EQ(readWholeFile(path), c.written ? "new" : "old");
        if (!c.written) {
            EXPECT_NE(error.find("write-protected"), std::string::npos) << error;
        }
    }
    ::umask(saved);
}

TEST_F(FilesTest, DataFilesAreFoundWithoutRegardToCase) {
    std::string dir = tempDir();
    std::filesystem::create_directories(dir + "/sounds");
    std::ofstream(dir + "/sounds/Death attack.wav") << "x";
    setDataFolder(dir);
    EXPECT_NE(findDataFile("sounds", "death attack.wav").path, "");
    EXPECT_NE(findDataFile("sounds", "DEATH ATTACK.WAV").path, "");
    // A name containing ".." is refused even though it would lead back to the same file.
    EXPECT_EQ(findDataFile("sounds", "../sounds/Death attack.wav").path, ""); // a name never climbs out
    EXPECT_EQ(findDataFile("sounds", "missing.wav").path, "");
}

TEST_F(FilesTest, AMissingPictureIsReportedOnce) {
    setDataFolder(tempDir());
    const std::size_t before = reportedProblems().size();
    // Reports are kept per screen and picture: repeating a lookup adds nothing, while another
    // screen asking for the same name reports again.
    EXPECT_EQ(findPicture("Dalmuth", "imgmissingfarmer"), nullptr);
    EXPECT_EQ(findPicture("Dalmuth", "imgmissingfarmer"), nullptr);
    ASSERT_EQ(reportedProblems().size(), before + 1);
    EXPECT_EQ(reportedProblems().back(), "picture imgmissingfarmer of Dalmuth not found");
    EXPECT_EQ(findPicture("Ogrin", "imgmissingfarmer"), nullptr);
    EXPECT_EQ(reportedProblems().size(), before + 2);
}

// A picture that is a pipe is never opened (opening it would wait for good): it is
// reported once as damaged, and the control shows nothing.
TEST_F(FilesTest, APictureThatIsAPipeIsReportedOnceAndNeverOpened) {
    setDataFolder(tempDir());
    std::filesystem::create_directories(tempDir() + "/pictures/Dalmuth");
    PipeWatch pipe(tempDir() + "/pictures/Dalmuth/imgpipefarmer.png");
    const std::size_t before = reportedProblems().size();
    EXPECT_EQ(findPicture("Dalmuth", "imgpipefarmer"), nullptr);
    EXPECT_EQ(findPicture("Dalmuth", "imgpipefarmer"), nullptr);
    // The lookup must judge the pipe without opening it.
    EXPECT_FALSE(pipe.opened());
    ASSERT_EQ(reportedProblems().size(), before + 1);
    EXPECT_EQ(reportedProblems().back(), "picture imgpipefarmer of Dalmuth is damaged");
}

// Whatever goes by a data file's name, the finder says whether it may be opened; a regular
// file is taken before a pipe whose name differs only in case.
TEST_F(FilesTest, TheFinderTellsARegularFileFromAnythingElse) {
    const std::string dir = tempDir();
    std::filesystem::create_directories(dir + "/sounds/folder.wav");
    std::ofstream(dir + "/sounds/Bell.wav") << "x";
    // bell.WAV differs from Bell.wav only in case, so a lookup of BELL.wav must pick the regular
    // file.
    ASSERT_EQ(::mkfifo((dir + "/sounds/bell.WAV").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir + "/sounds/pipe.wav").c_str(), 0600), 0);
    // link.wav leads to the pipe and goodlink.wav to the regular file; each is found under its own
    // name and judged by where it leads.
    std::filesystem::create_symlink("pipe.wav", dir + "/sounds/link.wav");
    std::filesystem::create_symlink("Bell.wav", dir + "/sounds/goodlink.wav");
    setDataFolder(dir);
    struct Case {
        const char* name;
        const char* found; // "" for nothing
        bool regular;
    };
    const Case cases[] = {
        {"BELL.wav", "Bell.wav", true},
        {"pipe.wav", "pipe.wav", false},
        {"PIPE.WAV", "pipe.wav", false},
        {"link.wav", "link.wav", false},
        {"goodlink.wav", "goodlink.wav", true},
        {"folder.wav", "folder.wav", false},
        {"missing.wav", "", false},
    };
    for (const Case& c : cases) {
        const DataFile file = findDataFile("sounds", c.name);
        // Only the file name is compared, because the full path begins with the temporary folder.
        EXPECT_EQ(std::filesystem::path(file.path).filename(), c.found) << c.name;
        EXPECT_EQ(file.regular, c.regular) << c.name;
    }
}

TEST(RandomTest, ReseedingBeforeEveryTryKeepsASearchMoving) {
    useHeadless();
    // With the clock frozen, reseeding from the time alone would repeat one value, yet more than
    // 150 of the 200 draws must differ.
    resetHeadless(); // the virtual clock stands still
    seedRandom(1);
    std::set<int> cells;
    for (int i = 0; i < 200; ++i) {
        randomize();
        cells.insert(randomInt(1, 1000));
    }
    EXPECT_GT(cells.size(), 150u);
}

TEST(RandomTest, ValuesAreInRangeAndScriptable) {
    seedRandom(99);
    for (int i = 0; i < 10000; ++i) {
        double v = rnd();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        // The asserts accept 5 to 7, three values from 5, which is the same reading under which
        // randomInt(1, 10) spans 1 to 10.
        int n = randomInt(5, 3);
        ASSERT_GE(n, 5);
        ASSERT_LE(n, 7);
    }
    // Scripted values are used up in order by randomInt and rnd alike. 0.0 gives the lowest value,
    // 1. For 0.999999, 1 + floor(0.999999 × 10) = 10. rnd returns 0.5 as it stands.
    scriptRandom({0.0, 0.999999, 0.5});
    EXPECT_EQ(randomInt(1, 10), 1);
    EXPECT_EQ(randomInt(1, 10), 10);
    EXPECT_EQ(rnd(), 0.5);
    EXPECT_EQ(scriptedRandomLeft(), 0u);
    // The same seed repeats the same sequence.
    seedRandom(7);
    double a = rnd();
    seedRandom(7);
    EXPECT_EQ(rnd(), a);
}
