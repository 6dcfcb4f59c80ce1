#include "game/multiplayer/PoseBeat.h"
#include "support/Stage.h"

namespace zt {
namespace {

using PoseBeatTest = Stage;

/// A pose goes out whenever it changes, and once a second while it stands, for whoever has heard none of it.
TEST_F(PoseBeatTest, APoseIsSentWhenItChangesAndEverySecondWhileItStands) {
    struct Case {
        float secondsLater;
        Vec3 position;
        float yaw;
        bool due;
    };
    PoseBeat beat;
    int step = 0;
    for (const Case& pose : {
             Case{0, {5, 4, 80}, 0, true},
             Case{0.5f, {5, 4, 80}, 0, false},
             Case{0, {5, 4, 81}, 0, true},
             Case{0.6f, {5, 4, 81}, 0, false},
             Case{0.5f, {5, 4, 81}, 0, true},
             Case{0.1f, {5, 4, 81}, 90, true},
             Case{0.1f, {5, 4, 81}, 90, false},
         }) {
        SCOPED_TRACE(testing::Message() << "step " << ++step);
        StepSeconds(pose.secondsLater);
        EXPECT_EQ(beat.Due(pose.position, FromYaw(pose.yaw)), pose.due);
    }
}

}  // namespace
}  // namespace zt
