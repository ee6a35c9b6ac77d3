// The fixture's own checks: every case of a test that runs several checks its own boxes,
// and a reset cannot forget boxes that were expected but never shown.
#include "support/headless.h"

#include "platform/app.h"
#include "platform/dialogs.h"

#include <gtest/gtest-spi.h>

#include <stdexcept>

namespace {

using CasesTest = HeadlessTest;

TEST_F(CasesTest, ABoxTheFirstCaseNeverSawFailsWhenTheNextCaseStarts) {
    startCase("first");
    boxes().ok("Welcome!"); // the case shows no box at all
    EXPECT_NONFATAL_FAILURE(startCase("second"),
                            "case \"first\" expected boxes that were never shown:\nmessage box \"Welcome!\"");
    EXPECT_EQ(boxes().pending(), 0u) << "the next case starts with a script of its own";

    boxes().ok("Welcome!").input("Ada", "What is your name?");
    platform::msgBox("Welcome!"); // the input box never comes
    EXPECT_NONFATAL_FAILURE(startCase("third"), "case \"second\" expected boxes that were never shown:\n"
                                                "input box \"What is your name?\"");
}

TEST_F(CasesTest, ACaseThatSawItsBoxesPasses) {
    for (const char* text : {"One", "Two"}) {
        SCOPED_TRACE(startCase(text));
        boxes().ok(text);
        platform::msgBox(text);
    }
}

TEST_F(CasesTest, TheLastCaseIsCheckedAtTheEnd) {
    startCase("last");
    boxes().yes("Quit?");
    EXPECT_NONFATAL_FAILURE(TearDown(),
                            "case \"last\" expected boxes that were never shown:\nmessage box \"Quit?\"");
    SetUp();
}

TEST_F(CasesTest, AResetCannotForgetExpectedBoxes) {
    boxes().ok("Welcome!");
    EXPECT_THROW(platform::resetHeadless(), std::logic_error);
    EXPECT_THROW(SetUp(), std::logic_error) << "SetUp run again without the checks of startCase";
    boxes().reset();
    EXPECT_NO_THROW(platform::resetHeadless());
}

} // namespace
