#pragma once

#include <QtGlobal>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A control of a window that the first frame does not show, built when it is
// first needed: the first time anything reaches it through this handle, or
// when its window builds it to show it. Until then it costs nothing at
// start-up. The window's build function makes the control and hands it over
// with set(); whoever must know of it (a history, an exercise) asks
// whenBuilt().
template <class T> class FirstNeed {
public:
    explicit FirstNeed(std::function<void()> build) : m_build(std::move(build)) {}
    FirstNeed(const FirstNeed &) = delete;
    FirstNeed &operator=(const FirstNeed &) = delete;

    T *get() const
    {
        if (!m_item && !m_building) {
            m_building = true;
            m_build();
            m_building = false;
        }
        Q_ASSERT(m_item);
        return m_item;
    }
    operator T *() const { return get(); }
    T *operator->() const { return get(); }
    bool isBuilt() const { return m_item != nullptr; }

    // The control, made by the window's build function.
    void set(T *item)
    {
        m_item = item;
        auto hooks = std::move(m_hooks);
        for (const auto &hook : hooks)
            hook(item);
    }
    // Runs `hook` on the control at once when it is built, else as soon as it is.
    void whenBuilt(std::function<void(T *)> hook)
    {
        if (m_item)
            hook(m_item);
        else
            m_hooks.push_back(std::move(hook));
    }

private:
    std::function<void()> m_build;
    T *m_item = nullptr;
    mutable bool m_building = false;
    std::vector<std::function<void(T *)>> m_hooks;
};

} // namespace platform
