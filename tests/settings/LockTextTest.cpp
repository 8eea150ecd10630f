// The lock's text names the machine it was written on, as the machine that reads it sees it.
#include "settings/LockText.h"

#include <gtest/gtest.h>

namespace {

// OtherMachineOf gives the writer's machine name only when it differs from the reader's. It gives
// an empty string when the names match, or when the text is empty, cut short, or lacks its process
// number or machine line.
TEST(LockTextTest, ALockIsAnotherMachinesOnlyWhereTheNamesDiffer) {
    const struct {
        const char* what;
        QByteArray text;
        const char* readOn;
        const char* other;
    } cases[] = {
        {"written on a, read on b", OwnLockText("a"), "b", "a"},
        {"written on a, read on a", OwnLockText("a"), "a", ""},
        {"written on portable-de-zoé, read on b", OwnLockText("portable-de-zoé"), "b",
         "portable-de-zoé"},
        {"an earlier version's, with more lines", OwnLockText("a") + "1700000000\n", "b", "a"},
        {"cut short", OwnLockText("a").chopped(1), "b", ""},
        {"empty", "", "b", ""},
        {"no process number", "\ntavelune\na\n", "b", ""},
        {"no machine", "42\ntavelune\n\n", "b", ""},
    };
    // Each text is read as the machine `readOn` would read it. Extra lines after the machine name
    // still leave that name as the answer.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OtherMachineOf(c.text, QString::fromUtf8(c.readOn)), QString::fromUtf8(c.other));
    }
}

} // namespace
