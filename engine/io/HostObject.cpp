/*
 * Lets text names stand for host functions and objects: a registry maps class names to live
 * instances, and each instance maps names to functions or to further objects. Named instances
 * enter the registry on construction and leave it on destruction. Objects are kept as plain
 * pointers, so one passed to defineObject must outlive every use through callForObject.
 */
#include "engine/io/HostObject.h"

namespace engine {
namespace {

std::map<std::string, const HostObject*, std::less<>>& publishedClasses() {
    static std::map<std::string, const HostObject*, std::less<>> classes;
    return classes;
}

} // namespace

const HostObject* HostObject::findClass(std::string_view className) {
    const auto found = publishedClasses().find(className);
    return found == publishedClasses().end() ? nullptr : found->second;
}

HostObject::HostObject(std::string className) : className_(std::move(className)) {
    publishedClasses()[className_] = this;
}

HostObject::~HostObject() {
    // A later class of the same name takes over the entry, and the earlier one must not remove it
    // when it dies.
    if (!className_.empty() && findClass(className_) == this) publishedClasses().erase(className_);
}

void HostObject::define(std::string name, Method method) {
    methods_[std::move(name)] = std::move(method);
}

void HostObject::defineProcedure(std::string name, Procedure procedure) {
    // The empty text tells a procedure that ran from a missing method, for which call gives
    // nullopt.
    define(std::move(name), [procedure = std::move(procedure)](const std::string& argument) {
        procedure(argument);
        return std::string();
    });
}

void HostObject::defineObject(std::string name, const HostObject& result) {
    objects_[std::move(name)] = &result;
}

std::optional<std::string> HostObject::call(std::string_view name, const std::string& argument) const {
    const auto found = methods_.find(name);
    if (found == methods_.end()) return std::nullopt;
    return found->second(argument);
}

const HostObject* HostObject::callForObject(std::string_view name) const {
    const auto found = objects_.find(name);
    return found == objects_.end() ? nullptr : found->second;
}

} // namespace engine
