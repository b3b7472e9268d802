/*
 * Checks how the password is stored in unins000.dll and compared with what is typed. Typed text is
 * normalized first, then held against the Valore key of the [Accesso] section, which contains
 * either a legacy encoded value or an Argon2id hash. Each test works in its own temporary folder
 * and usually writes the file itself, byte by byte, before calling CheckPassword or StorePassword.
 * CheckPassword tells a wrong password (Mismatch) from a value it cannot use (ReadFailure), and
 * with LegacyUpgrade::Yes a match also rewrites a legacy value as a hash.
 */
#include "app/password_store.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/Crypt.h"
#include "support/fifo.h"
#include "support/temp_folder.h"
#include "ui/installation.h"

namespace brevano {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Writes a file with a legacy value. The unrelated [Altro] section comes first so that tests can
// see whether it survives a rewrite.
void WriteLegacy(const TempFolder& folder, const std::u16string& password) {
    WriteBytes(folder / "unins000.dll", "[Altro]\r\nChiave=1\r\n[Accesso]\r\nValore=" + EncodePassword(password) + "\r\n");
}

TEST(PasswordStore, NormalizingUpperCasesOnlyPlainLettersAndTrims) {
    EXPECT_EQ(NormalizePassword("  brevano 1\t"), "BREVANO 1");
    EXPECT_EQ(NormalizePassword("citt\xC3\xA0"), "CITT\xC3\xA0") << "accented letters keep their case";
}

TEST(PasswordStore, LegacyValueMatchesWhateverTheCaseAndBlanks) {
    TempFolder folder;
    WriteLegacy(folder, u"BREVANO");
    for (const char* typed : {"BREVANO", "brevano", "  BreVano  "}) {
        EXPECT_EQ(CheckPassword(folder.path(), typed, LegacyUpgrade::No), PasswordCheck::Match) << typed;
    }
    // The last character typed is the digit zero, not the letter O, so the near miss has to be
    // refused.
    EXPECT_EQ(CheckPassword(folder.path(), "BREVAN0", LegacyUpgrade::No), PasswordCheck::Mismatch);
}

TEST(PasswordStore, AccentedLettersMustBeTypedAsStored) {
    TempFolder folder;
    WriteLegacy(folder, u"CITT\u00E0");
    EXPECT_EQ(CheckPassword(folder.path(), "citt\xC3\xA0", LegacyUpgrade::No), PasswordCheck::Match);
    EXPECT_EQ(CheckPassword(folder.path(), "CITT\xC3\x80", LegacyUpgrade::No), PasswordCheck::Mismatch);
}

TEST(PasswordStore, SuccessfulLoginReplacesTheLegacyValueWithAHash) {
    TempFolder folder;
    WriteLegacy(folder, u"BREVANO");
    EXPECT_EQ(CheckPassword(folder.path(), "wrong", LegacyUpgrade::Yes), PasswordCheck::Mismatch);
    // A failed login must leave the legacy value alone, even though upgrading was allowed.
    EXPECT_NE(ReadBytes(folder / "unins000.dll").find(EncodePassword(u"BREVANO")), std::string::npos);

    EXPECT_EQ(CheckPassword(folder.path(), "brevano", LegacyUpgrade::Yes), PasswordCheck::Match);
    const std::string file = ReadBytes(folder / "unins000.dll");
    // The hash takes the old value's place under the same key, and the section before it is
    // unchanged.
    EXPECT_TRUE(file.starts_with("[Altro]\r\nChiave=1\r\n[Accesso]\r\nValore=$argon2id$")) << file;
    EXPECT_EQ(file.find(EncodePassword(u"BREVANO")), std::string::npos);
    // From here on the hash is what gets checked, and typed text is still normalized before the
    // comparison.
    EXPECT_EQ(CheckPassword(folder.path(), " Brevano", LegacyUpgrade::Yes), PasswordCheck::Match);
    EXPECT_EQ(CheckPassword(folder.path(), "brevano2", LegacyUpgrade::Yes), PasswordCheck::Mismatch);
}

TEST(PasswordStore, StoredPasswordIsASaltedHashNeverTheText) {
    TempFolder folder;
    ASSERT_TRUE(StorePassword(folder.path(), " nuova "));
    const std::string first = ReadBytes(folder / "unins000.dll");
    EXPECT_TRUE(first.starts_with("[Accesso]\r\nValore=$argon2id$")) << first;
    EXPECT_EQ(first.find("NUOVA"), std::string::npos);
    // Both spellings normalize to the same password, so the file can only differ because of the
    // salt.
    ASSERT_TRUE(StorePassword(folder.path(), "NUOVA"));
    EXPECT_NE(ReadBytes(folder / "unins000.dll"), first) << "a fresh salt every time";
    EXPECT_EQ(CheckPassword(folder.path(), "nuova", LegacyUpgrade::No), PasswordCheck::Match);
}

TEST(PasswordStore, MissingFileOrKeyMatchesNothing) {
    TempFolder folder;
    EXPECT_EQ(CheckPassword(folder.path(), "x", LegacyUpgrade::Yes), PasswordCheck::Mismatch);
    // The section is there but its key is not, which counts the same as having no file: a
    // mismatch, not a reading failure.
    WriteBytes(folder / "unins000.dll", "[Accesso]\r\n");
    EXPECT_EQ(CheckPassword(folder.path(), "x", LegacyUpgrade::Yes), PasswordCheck::Mismatch);
}

// Values that can be neither decoded nor verified must not look like a wrong password, since
// typing another one would not help.
TEST(PasswordStore, UnreadableValuesAreReadingFailures) {
    TempFolder folder;
    for (const char* value : {"ZZ", "$argon2id$rotto", "12G4"}) {
        WriteBytes(folder / "unins000.dll", std::string("[Accesso]\r\nValore=") + value + "\r\n");
        EXPECT_EQ(CheckPassword(folder.path(), "x", LegacyUpgrade::Yes), PasswordCheck::ReadFailure) << value;
    }
}

// The password file the build laid, its hash's cost parameters replaced: nothing hashed here.
std::string LaidFileWithCosts(const std::string& costs) {
    static const std::string laid = ReadBytes(BREVANO_PASSWORD_FILE);
    // Points at the m of "$m=", just past the dollar sign. Everything from there to the next
    // dollar sign is replaced, so "$m=A,t=B,p=C$salt" keeps both its start and its salt.
    const std::size_t start = laid.find("$m=") + 1;
    return laid.substr(0, start) + costs + laid.substr(laid.find('$', start));
}

// A reading failure, not a mismatch: the costs are refused before Argon2 would run with them.
TEST(PasswordStore, HashesCostingFarMoreThanOursAreReadingFailures) {
    TempFolder folder;
    // The first three each raise a single cost, with the memory one above 2^20; then come far
    // larger numbers, a negative one, and acceptable costs in the wrong order.
    for (const char* costs : {"m=1048577,t=2,p=1", "m=65536,t=11,p=1", "m=65536,t=2,p=9", "m=4194304,t=2,p=1",
                              "m=65536,t=4294967295,p=1", "m=65536,t=-1,p=1", "m=65536,p=1,t=2"}) {
        WriteBytes(folder / "unins000.dll", LaidFileWithCosts(costs));
        EXPECT_EQ(CheckPassword(folder.path(), installation::kInitialPassword, LegacyUpgrade::Yes),
                  PasswordCheck::ReadFailure)
            << costs;
    }
    // Acceptable costs in the right order give a match. Since the costs enter into the hash, this
    // also shows that the laid file was made with exactly these.
    WriteBytes(folder / "unins000.dll", LaidFileWithCosts("m=65536,t=2,p=1"));
    EXPECT_EQ(CheckPassword(folder.path(), installation::kInitialPassword, LegacyUpgrade::Yes), PasswordCheck::Match);
}

// Opening a FIFO that has no writer normally blocks the reader, which would freeze the login; both
// checking and storing have to give up instead.
TEST(PasswordStore, AFifoInThePasswordFilesPlaceIsAReadingFailureAtOnce) {
    TempFolder folder;
    test::MakeFifo(folder / "unins000.dll");
    // Starts with the opposite of the expected result, so that the final comparison passes only if
    // the call really set it.
    PasswordCheck check = PasswordCheck::Match;
    EXPECT_TRUE(test::ReturnsWithoutAWriter(folder / "unins000.dll", [&] {
        check = CheckPassword(folder.path(), "x", LegacyUpgrade::Yes);
    }));
    EXPECT_EQ(check, PasswordCheck::ReadFailure);
    bool stored = true;
    EXPECT_TRUE(test::ReturnsWithoutAWriter(folder / "unins000.dll", [&] { stored = StorePassword(folder.path(), "x"); }));
    EXPECT_FALSE(stored);
}

// InitialPasswordFile returns the contents without writing them, so the test puts them in place
// itself.
TEST(PasswordStore, InitialFileHoldsAHashOfTheNormalizedPassword) {
    const std::optional<std::string> contents = InitialPasswordFile(" brevano ");
    ASSERT_TRUE(contents);
    EXPECT_TRUE(contents->starts_with("[Accesso]\r\nValore=$argon2id$")) << *contents;
    EXPECT_EQ(contents->find("BREVANO"), std::string::npos);
    TempFolder folder;
    WriteBytes(folder / "unins000.dll", *contents);
    EXPECT_EQ(CheckPassword(folder.path(), "Brevano", LegacyUpgrade::Yes), PasswordCheck::Match);
    EXPECT_EQ(ReadBytes(folder / "unins000.dll"), *contents) << "nothing to upgrade at the first login";
}

TEST(PasswordStore, TheBuildLaysTheInitialPasswordAsAHash) {
    const std::string laid = ReadBytes(BREVANO_PASSWORD_FILE);
    EXPECT_TRUE(laid.starts_with("[Accesso]\r\nValore=$argon2id$")) << laid;
    TempFolder folder;
    WriteBytes(folder / "unins000.dll", laid);
    EXPECT_EQ(CheckPassword(folder.path(), installation::kInitialPassword, LegacyUpgrade::Yes), PasswordCheck::Match);
    // The login was allowed to upgrade, yet the bytes are the same: a value that is already a hash
    // is not written again.
    EXPECT_EQ(ReadBytes(folder / "unins000.dll"), laid);
}

}  // namespace
}  // namespace brevano
