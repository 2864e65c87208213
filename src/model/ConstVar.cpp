#include "model/ConstVar.h"

#include <mutex>

std::atomic<ConstVar*> ConstVar::manager{nullptr};

ConstVar::~ConstVar()
{
    manager = nullptr;
}

ConstVar* ConstVar::getInstance()
{
    if (auto* existing = manager.load())
        return existing;

    static std::mutex creation;
    std::lock_guard<std::mutex> lock (creation);
    if (manager.load() == nullptr)
        manager = new ConstVar();
    return manager.load();
}
