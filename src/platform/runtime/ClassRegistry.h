#pragma once
// Lookup of a class by its name: name -> factory. Registration is explicit (each subsystem
// has a register function that the game calls at start-up), so no linker can drop an entry.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavro {

template <class Base, class... Args>
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Base>(Args...)>;

    // A second registration of one name is a programming error and throws.
    void add(std::string name, Factory f) {
        auto [it, fresh] = factories_.emplace(std::move(name), std::move(f));
        if (!fresh) throw std::logic_error("class registered twice: " + it->first);
    }
    template <class T>
    void add(std::string name) {
        add(std::move(name), [](Args... a) { return std::make_shared<T>(std::forward<Args>(a)...); });
    }
    bool has(std::string_view name) const { return factories_.find(name) != factories_.end(); }
    // Null when no class has this name.
    std::shared_ptr<Base> create(std::string_view name, Args... args) const {
        auto it = factories_.find(name);
        if (it == factories_.end()) return nullptr;
        return it->second(std::forward<Args>(args)...);
    }
    size_t size() const { return factories_.size(); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& [n, f] : factories_) out.push_back(n);
        return out;
    }

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace tavro
