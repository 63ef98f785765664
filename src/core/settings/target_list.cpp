/*
 * Converts between the named fields and an indexed array; texts and fromTexts must keep the same
 * order, or a round trip would swap targets.
 */
#include "core/settings/target_list.h"

namespace core {

TargetList::Texts TargetList::texts() const { return {addrs, filea, fileb, filec, filed, filee, filef}; }

TargetList TargetList::fromTexts(const Texts& texts)
{
    return TargetList{texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6]};
}

std::array<std::string, TargetList::kSlotCount - 1> TargetList::others() const
{
    return {filea, fileb, filec, filed, filee, filef};
}

} // namespace core
