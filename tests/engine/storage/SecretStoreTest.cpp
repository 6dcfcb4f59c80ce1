/*
 * Stores a secret, restarts, and expects it back from a file under the data folder that only its
 * owner may read or write, then gone once deleted.
 */
#include "engine/storage/SecretStore.h"
#include "support/Stage.h"

namespace zt {
namespace {

using SecretStoreTest = Stage;

TEST_F(SecretStoreTest, ASecretOutlastsARestartInAFileOfItsOwnerAlone) {
    using std::filesystem::perms;
    SecretStore::Set("Session", "s3cret");
    Restart();
    EXPECT_EQ(SecretStore::Get("Session"), "s3cret");
    EXPECT_EQ(status(dataFolder.Location() / "secrets/Session").permissions(), perms::owner_read | perms::owner_write);
    SecretStore::Delete("Session");
    EXPECT_EQ(SecretStore::Get("Session"), std::nullopt);
}

}  // namespace
}  // namespace zt
