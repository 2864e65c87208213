/*
 * Creates the shared instance on demand and clears its pointer on destruction.
 */
#include "model/ConstVar.h"

#include "model/ProcessWideInstance.h"

std::atomic<ConstVar*> ConstVar::manager{nullptr};

ConstVar::~ConstVar()
{
    manager = nullptr;
}

ConstVar* ConstVar::getInstance()
{
    return processWideInstance (manager, [] { return new ConstVar(); });
}
