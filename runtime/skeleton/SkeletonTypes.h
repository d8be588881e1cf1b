// Registers the skeletal module's object types by full name. Called once from start-up; harmless twice.
#pragma once

namespace rt {
void RegisterSkeletonTypes();
}
