#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

// The way to a singleton (T::instance) whose absence is a fault of the scene: a missing one is
// named in the log, once per caller and run, and the caller then does nothing, as it would have
// in silence. Where absence is normal, read T::instance and say why next to it.
class SceneSingleton {
  public:
    template <class T>
    static T* Require(const char* caller) {
        if (T* found = T::instance) [[likely]]
            return found;
        ReportMissing(typeid(T), caller);
        return nullptr;
    }

    // The line a missing singleton writes.
    static std::string MissingLine(std::string_view type, std::string_view caller);
    // Readable name of a class, without its mangling.
    static std::string TypeName(const std::type_info& type);
    // Forgets what was reported, so a test sees its own misses whatever ran before it.
    static void ForgetReported();

  private:
    static void ReportMissing(const std::type_info& type, const char* caller);
};
