#include "runtime/storage/Digest.h"
#include "runtime/storage/Directory.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/storage/ZipArchive.h"
#include "support/AppTest.h"
#include "support/Fixtures.h"

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <filesystem>

namespace runtime {
namespace {

using StorageTest = support::AppTest;
using support::readFile;

/// Makes every write beyond a few bytes fail, as a full disk does.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{8, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before_{};
};

TEST_F(StorageTest, NoNameLeadsOutsideItsFolder) {
    const Directory storage = Directory::storage();
    storage.write("a/b/../c.txt", "abc");
    EXPECT_EQ(md5(storage.read("a/c.txt")), "900150983cd24fb0d6963f7d28e17f72");

    support::writeFile(dataDirectory() + "/secret", "x");
    const std::string names[] = {"../secret", "a/../../secret", dataDirectory() + "/secret", "", ".", {"a\0b", 3}};
    for (const std::string& name : names) {
        EXPECT_FALSE(storage.exists(name)) << name;
        EXPECT_THROW(storage.read(name), Error) << name;
        EXPECT_THROW(storage.write(name, "y"), Error) << name;
    }

    LocalStore::open("../a b")->flush();
    EXPECT_EQ(readFile(dataDirectory() + "/stores/..%2Fa%20b.json"), "{}");
}

TEST_F(StorageTest, AStoreKeepsWhatWasFlushed) {
    const Value awkward = Value::Map{{"$number", "NaN"}, {"list", Value::List{-INFINITY, "5", 5}}};
    LocalStore::open("slot")->set("nan", NAN);
    LocalStore::open("slot")->set("awkward", awkward);
    EXPECT_EQ(LocalStore::open("slot")->flush(), LocalStore::FlushStatus::Flushed);
    LocalStore::open("slot")->set("unflushed", true);

    restart();
    const auto store = LocalStore::open("slot");
    EXPECT_TRUE(store->get("nan").isNumber() && std::isnan(store->get("nan").toNumber()));
    EXPECT_EQ(store->get("awkward"), awkward);
    EXPECT_TRUE(store->get("unflushed").isNothing());
}

TEST_F(StorageTest, AFullDiskIsReportedAndLeavesTheOldContent) {
    const auto store = LocalStore::open("slot");
    store->set("level", 1);
    store->flush();
    store->set("level", 2);
    const auto status = [&] {
        const FullDisk full;
        return store->flush();
    }();

    EXPECT_EQ(status, LocalStore::FlushStatus::Failed);
    EXPECT_THAT(deviceLog, testing::Contains(testing::HasSubstr("Cannot write slot.json")));
    EXPECT_EQ(readFile(dataDirectory() + "/stores/slot.json"), R"({"level":1})");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataDirectory() + "/stores"), {}), 1);
}

TEST_F(StorageTest, AStoreThatCouldNotBeReadAgainIsNotWritten) {
    const auto store = LocalStore::open("slot");
    store->set("level", 1);
    store->flush();
    store->set("huge", std::string(5 << 20, 'x'));
    EXPECT_EQ(store->flush(), LocalStore::FlushStatus::Failed);

    restart();
    EXPECT_EQ(LocalStore::open("slot")->get("level"), 1);
}

TEST_F(StorageTest, EveryDamagedStoreIsSetAside) {
    const std::string file = dataDirectory() + "/stores/slot.json";
    for (const char* damaged : {"{\"level\":", "[]"}) {
        restart();
        support::writeFile(file, damaged);
        EXPECT_TRUE(LocalStore::open("slot")->data().empty());
        LocalStore::open("slot")->flush();
    }
    EXPECT_EQ(readFile(file + ".damaged"), "{\"level\":");
    EXPECT_EQ(readFile(file + ".damaged-2"), "[]");
}

TEST_F(StorageTest, AnArchiveCannotLieAboutItsSize) {
    const Bytes honest = support::zipBytes({{"b", Bytes(100000, 'x')}, {"a", ""}});
    EXPECT_THAT(ZipArchive(honest).entryNames(), testing::ElementsAre("b", "a"));
    EXPECT_EQ(ZipArchive(honest).read("b").size(), 100000U);

    const auto claiming = [&](std::string_view size) {
        constexpr std::size_t UNPACKED_SIZE_OFFSET = 24;
        return Bytes(honest).replace(honest.find("PK\1\2") + UNPACKED_SIZE_OFFSET, 4, size);
    };
    EXPECT_THROW(ZipArchive(claiming({"\0\0\0\x7F", 4})), Error);
    EXPECT_THROW(ZipArchive(claiming({"\x10\0\0\0", 4})).read("b"), Error);
}

} // namespace
} // namespace runtime
