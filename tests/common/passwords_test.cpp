/*
 * Checks the stored form of passwords and the question that asks for the administrator's, with
 * scripted prompts in place of a user.
 */
#include "common/passwords.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace {

using namespace support;
using common::AdminAnswer;

TEST(Passwords, AHashIsSaltedAndIsNotItselfThePassword) {
  const QString hash = common::HashPassword("Пароль");
  EXPECT_NE(hash, common::HashPassword("Пароль"));
  EXPECT_TRUE(common::PasswordMatches(hash, "Пароль"));
  EXPECT_FALSE(common::PasswordMatches(hash, "пароль"));
  EXPECT_FALSE(common::PasswordMatches(hash, hash));
}

TEST(Passwords, TheAdministratorPasswordIsASettingAndIsTypedMasked) {
  TestMachine machine("", "");
  const auto answer = [&](const char* typed) {
    machine.prompts.WillType(typed);
    return common::AskAdminPassword(machine.Get(), {});
  };
  EXPECT_EQ(answer("731586"), AdminAnswer::Right);
  EXPECT_EQ(machine.prompts.lastQuestion.entry, forms::Question::Entry::Masked);
  // With nothing set, the first answer was right; once another password is stored, that same
  // answer is wrong.
  machine.settings.Set("passwords/administrator", "42");
  EXPECT_EQ(answer("731586"), AdminAnswer::Wrong);
  // An empty entry counts as giving up, not as a wrong password.
  EXPECT_EQ(answer(""), AdminAnswer::Cancelled);
}

}  // namespace
