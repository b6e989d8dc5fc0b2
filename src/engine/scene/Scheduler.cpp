/*
 * Keeps the tasks of all nodes in one list per kind. A tick needs beginTick, run and endTick in
 * this order: the admitted counts stay valid because nothing is erased until the end.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

void Scheduler::add(std::shared_ptr<Task> task) {
    tasks_[task->kind].push_back(std::move(task));
}

void Scheduler::beginTick() {
    for (std::size_t kind = 0; kind < tasks_.size(); ++kind)
        admitted_[kind] = tasks_[kind].size();
}

void Scheduler::run() {
    for (std::size_t kind = 0; kind < tasks_.size(); ++kind) {
        // By index, because tasks start further tasks.
        for (std::size_t i = 0; i < admitted_[kind]; ++i) {
            // Growing the list moves the pointers but not the task, so this reference holds.
            Task& task = *tasks_[kind][i];
            // over comes first, because the node of a finished task may be gone.
            if (!task.over && task.node.isRunning() && !task.node.isPaused())
                task.tick();
        }
    }
}

void Scheduler::endTick() {
    for (auto& tasks : tasks_)
        std::erase_if(tasks, [](const auto& task) { return task->over; });
}

} // namespace engine
