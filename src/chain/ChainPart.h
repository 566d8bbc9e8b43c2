#pragma once

#include <string>
#include <utility>

#include "chain/PcLifetimeHook.h"

namespace game {

// A part of a chain that follows the chain's lifecycle but has no work of its own yet (factory,
// transport, floor and cave containers, beach until their subsystems fill them in).
class ChainPart : public PcLifetimeHook {
public:
    explicit ChainPart(std::string name) : name(std::move(name)) {}
    const std::string& GetName() const { return name; }

protected:
    engine::Task<void> load() override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> unLoad() override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> startWorker() override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> stopWorker() override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> startRendering(WorldControl*) override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> stopRendering() override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> show() override { return engine::Task<void>::CompletedTask(); }
    engine::Task<void> hide() override { return engine::Task<void>::CompletedTask(); }

private:
    std::string name;
};

}  // namespace game
