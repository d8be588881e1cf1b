/*
 * Builds motion events from their record fields, each constructor handing the nested base fields
 * down to its parent, and computes the straight-line position used by the kinds that keep the base
 * evaluation.
 */
#include "net/simulation/TrajectoryEvent.h"

namespace ProjectVantor::Messages {

TrajectoryEvent::TrajectoryEvent(const Records::TrajectoryEventFields& fields)
    : CardEvent(fields.cardEventFields),
      startPosition_(ToVector2(fields.startPosition)),
      endPosition_(ToVector2(fields.endPosition)),
      trajectoryType_(ParseMemberName<Messages::TrajectoryType>(fields.trajectoryType)) {}

Vector2 TrajectoryEvent::Evaluate(float currentTime, float) const {
    // A zero span would divide by zero, hence the test. With start time 10, span 2 and currentTime
    // 10.5, progress is 0.25.
    const float span = Span();
    if (span != 0.0f)
        return Vector2::LerpUnclamped(startPosition_, endPosition_,
                                      Clamp01((currentTime - StartTimestamp()) / span));
    return startPosition_;
}

HomingTrajectoryEvent::HomingTrajectoryEvent(const Records::HomingTrajectoryEventFields& fields)
    : TrajectoryEvent(fields.trajectoryEventFields),
      homingTarget_(fields.homingTarget),
      moveObjectCenter_(fields.moveObjectCenter),
      aimTargetCenter_(fields.aimTargetCenter),
      speed_(fields.speed),
      offset_(ToVector2(fields.offset)) {}

}  // namespace ProjectVantor::Messages
