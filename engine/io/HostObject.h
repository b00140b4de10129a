#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A class or an object of the host program, whose methods the game calls by name without knowing the host. A method
// takes one text and returns one text, either of which may be empty. The host owns it. Main thread only.
class HostObject {
public:
    using Method = std::function<std::string(const std::string& argument)>;
    using Procedure = std::function<void(const std::string& argument)>;

    // The published class of that name, or null.
    static const HostObject* findClass(std::string_view className);

    // An object, reached through a method of another.
    HostObject() = default;
    // A class, published under its name for as long as it lives.
    explicit HostObject(std::string className);
    ~HostObject();
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

    void define(std::string name, Method method);
    void defineProcedure(std::string name, Procedure procedure);
    void defineObject(std::string name, const HostObject& result);

    // Nothing when there is no such method.
    std::optional<std::string> call(std::string_view name, const std::string& argument = {}) const;
    // The object a method returns; null when there is no such method.
    const HostObject* callForObject(std::string_view name) const;

private:
    std::string className_;
    std::map<std::string, Method, std::less<>> methods_;
    std::map<std::string, const HostObject*, std::less<>> objects_;
};

} // namespace engine
