#include "core/settings/target_list.h"

#include <gtest/gtest.h>

TEST(TargetList, TextsRoundTripInSlotOrder)
{
    const core::TargetList::Texts texts{"a", "b", "c", "d", "e", "f", "g"};
    const core::TargetList list = core::TargetList::fromTexts(texts);
    EXPECT_EQ(list.addrs, "a");
    EXPECT_EQ(list.filef, "g");
    EXPECT_EQ(list.texts(), texts);
    EXPECT_EQ(list.others()[0], "b");
    EXPECT_EQ(list.others()[5], "g");
}
