#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace korvel {

/// The base of a class with one instance, which `getInstance` makes on first use and which lasts as long as the
/// process. The instance is shared-owned, so that a display object can be a singleton too. A class with a private
/// constructor makes `Singleton<T>` its friend.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& getInstance() { return *getShared(); }

    static const std::shared_ptr<T>& getShared()
    {
        if (!instance())
            instance() = std::shared_ptr<T>(new T);
        return instance();
    }

    static bool hasInstance() { return instance() != nullptr; }

protected:
    Singleton()
    {
        if (std::exchange(_constructed, true))
            throw std::logic_error("This is a singleton, use getInstance(), do not call the constructor directly.");
    }
    ~Singleton() = default;

private:
    static std::shared_ptr<T>& instance()
    {
        // Never destroyed: by the time that statics are, Qt has shut down under whatever the instance holds.
        static auto* const instance = new std::shared_ptr<T>;
        return *instance;
    }

    static inline bool _constructed = false;
};

} // namespace korvel
