#include "convert/BackupName.h"

#include <gtest/gtest.h>

namespace kbs {
namespace {

struct BackupCase {
    const char* path;
    const char* backup;
};

class BackupNameTest : public ::testing::TestWithParam<BackupCase> {};

TEST_P(BackupNameTest, ReplacesTheExtensionOrAppends) {
    EXPECT_EQ(BackupName(GetParam().path), GetParam().backup);
}

INSTANTIATE_TEST_SUITE_P(
    Names, BackupNameTest,
    ::testing::Values(
        BackupCase{"/a/b/style.sty", "/a/b/style.kbs_"}, BackupCase{"style.sty", "style.kbs_"},
        // Only the last extension goes.
        BackupCase{"/a/my.style.ini", "/a/my.style.kbs_"}, BackupCase{"/a/style", "/a/style.kbs_"},
        // A dot in a folder name is no extension of the file.
        BackupCase{"/a.d/style", "/a.d/style.kbs_"},
        BackupCase{"x.y/z.w/style", "x.y/z.w/style.kbs_"}, BackupCase{"/a/style.", "/a/style.kbs_"},
        BackupCase{"/a/.hidden", "/a/.kbs_"},
        // UTF-8 names: the bytes of a character never count as "." or "/".
        BackupCase{"/作品/縦書き.スタイル", "/作品/縦書き.kbs_"},
        BackupCase{"/作品.d/縦書き", "/作品.d/縦書き.kbs_"}));

}  // namespace
}  // namespace kbs
