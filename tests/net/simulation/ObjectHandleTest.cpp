/*
 * Checks that a handle keeps its index in the low 12 bits and its generation in the 20 bits above,
 * and that the packed and two-part constructors agree, also when a part is too large for its bits.
 */
#include <gtest/gtest.h>

#include "net/simulation/ObjectHandle.h"

namespace {

using ProjectVantor::DataModel::ObjectHandle;

TEST(ObjectHandle, PacksIndexLowAndGenerationHigh) {
    struct Case {
        uint32_t packed, index, generation;
    };
    // 0x3005 is 3 * 4096 + 5, so generation 3 and index 5.
    for (Case c : {Case{0x3005, 5, 3}, Case{0, 0, 0}, Case{0x1005, 5, 1}, Case{0xFFFFFFFF, 4095, 0xFFFFF},
                   Case{4096, 0, 1}}) {
        ObjectHandle fromPacked(c.packed);
        EXPECT_EQ(fromPacked.m_handle, c.packed);
        EXPECT_EQ(fromPacked.m_index, c.index) << c.packed;
        EXPECT_EQ(fromPacked.m_generation, c.generation) << c.packed;
        ObjectHandle fromParts(c.index, c.generation);
        EXPECT_EQ(fromParts.m_handle, c.packed);
        EXPECT_EQ(fromParts, fromPacked);
    }
    EXPECT_EQ(ObjectHandle(5, 3).m_handle, 12293u);
}

TEST(ObjectHandle, PackingFromPartsWraps) {
    // An index above 4095 carries into the generation.
    ObjectHandle carried(4096, 0);
    EXPECT_EQ(carried.m_handle, 4096u);
    EXPECT_EQ(carried.m_index, 0u);
    EXPECT_EQ(carried.m_generation, 1u);
    // A generation beyond 20 bits wraps away in 32-bit arithmetic.
    ObjectHandle wrapped(7, 0x100001);
    EXPECT_EQ(wrapped.m_handle, 0x1007u);
    EXPECT_EQ(wrapped.m_generation, 1u);
    EXPECT_EQ(ObjectHandle::INDEX_MASK | ObjectHandle::GENERATION_MASK, 0xFFFFFFFFu);
}

}  // namespace
