/*
 * Keeps the one non-owning pointer through which the model finds its sender.
 */
#include "model/ChangeSender.h"

#include <atomic>

namespace
{
std::atomic<ChangeSender*> installed{nullptr};
} // namespace

ChangeSender* changeSender()
{
    return installed.load();
}

void installChangeSender (ChangeSender* sender)
{
    installed = sender;
}

void removeChangeSender (const ChangeSender* sender)
{
    // On a mismatch the exchange writes only to this local copy.
    auto* expected = const_cast<ChangeSender*> (sender);
    installed.compare_exchange_strong (expected, nullptr);
}
