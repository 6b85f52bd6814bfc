/*
 * Runs the tests with GoogleMock and closes the documents after each one, so none reach the next.
 */
#include <gmock/gmock.h>

#include "document/QORDocumentServices.h"

namespace {

/// Every test starts with an empty session.
class SessionCleaner final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { QORDocumentServices::CloseAll(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership and deletes the cleaner itself.
    testing::UnitTest::GetInstance()->listeners().Append(new SessionCleaner);
    return RUN_ALL_TESTS();
}
