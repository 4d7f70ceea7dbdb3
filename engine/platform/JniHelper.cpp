/*
 * Keeps a process-wide table of host methods, keyed by class, method name and signature, and
 * routes the library's calls through it. callStaticMethod parses the signature, checks the
 * requested result and the arguments against it, finds the implementation under the registry's
 * mutex and runs it after the mutex is released. Exceptions and wrong answers from the host end
 * there too, as a log line and a zero value, so the typed templates can take the expected
 * alternative out of the variant without a check.
 */
#include "JniHelper.h"

#include "CCLog.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>

namespace {

constexpr const char* kTag = "JniHelper";

using MethodKey = std::tuple<std::string, std::string, std::string>;

struct Registration {
    JniSignature signature;
    // Shared so that a call takes the method out of the lock without copying it.
    std::shared_ptr<const JniStaticMethod> method;
};

// Looked up by the caller's own strings (std::less<>), so that a call that the game polls each frame
// builds no key.
struct Registry {
    // Guards both containers below; no implementation is called while it is held.
    std::mutex mutex;
    std::map<MethodKey, Registration, std::less<>> methods;
    // Missing methods already reported, so that a per-frame poll logs once.
    std::set<MethodKey, std::less<>> reportedMissing;
};

// A function-local static is built on first use, in a thread-safe way, so registering from another
// file's static initialiser works whatever the initialisation order.
Registry& registry() {
    static Registry r;
    return r;
}

// Reads one type letter at `pos`, advancing past it.
std::optional<JniType> readType(const std::string& s, std::size_t& pos) {
    if (pos >= s.size()) return std::nullopt;
    switch (s[pos]) {
    case 'Z': ++pos; return JniType::Boolean;
    case 'I': ++pos; return JniType::Int;
    case 'J': ++pos; return JniType::Long;
    case 'F': ++pos; return JniType::Float;
    case 'V': ++pos; return JniType::Void;
    case 'L': {
        static const std::string kString = "Ljava/lang/String;";
        // A tail shorter than the literal compares unequal, so a cut-off class name is refused, as
        // is any other class.
        if (s.compare(pos, kString.size(), kString) != 0) return std::nullopt;
        pos += kString.size();
        return JniType::String;
    }
    default: return std::nullopt;
    }
}

std::string describe(const std::string& className, const std::string& methodName, const std::string& signature) {
    return className + "." + methodName + signature;
}

}  // namespace

// Walks the parameter letters up to ')', then reads exactly one result. "(ILjava/lang/String;)Z"
// gives the parameters Int and String and the result Boolean; "(V)V" fails on the void parameter,
// "(I" on the missing bracket and "()VV" on the text after the result.
std::optional<JniSignature> JniHelper::parseSignature(const std::string& signature) {
    if (signature.empty() || signature[0] != '(') return std::nullopt;
    JniSignature out;
    std::size_t pos = 1;
    while (pos < signature.size() && signature[pos] != ')') {
        auto type = readType(signature, pos);
        if (!type || *type == JniType::Void) return std::nullopt;
        out.parameters.push_back(*type);
    }
    if (pos >= signature.size()) return std::nullopt;
    ++pos;  // ')'
    auto result = readType(signature, pos);
    // A long result has no typed call, so a method declaring one could never be reached.
    if (!result || *result == JniType::Long || pos != signature.size()) return std::nullopt;
    out.result = *result;
    return out;
}

bool JniHelper::registerStaticMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, JniStaticMethod method) {
    auto parsed = parseSignature(signature);
    if (!parsed) {
        CCLogError(kTag, "cannot register %s.%s: unreadable signature '%s'", className.c_str(), methodName.c_str(),
                   signature.c_str());
        return false;
    }
    if (!method) {
        CCLogError(kTag, "cannot register %s.%s%s without an implementation", className.c_str(),
                   methodName.c_str(), signature.c_str());
        return false;
    }
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    MethodKey key{className, methodName, signature};
    // Replaces only the table's pointer; a call already running on another thread keeps the
    // earlier method alive through its own pointer.
    r.methods[key] = Registration{*parsed, std::make_shared<const JniStaticMethod>(std::move(method))};
    // If the method is unregistered later, the next call to it is logged as missing again.
    r.reportedMissing.erase(key);
    return true;
}

void JniHelper::unregisterStaticMethod(const std::string& className, const std::string& methodName,
                                       const std::string& signature) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.methods.erase(MethodKey{className, methodName, signature});
}

void JniHelper::unregisterAllStaticMethods() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.methods.clear();
    // Forgotten as well, so that methods missing after this reset are logged afresh.
    r.reportedMissing.clear();
}

bool JniHelper::getStaticMethodInfo(const std::string& className, const std::string& methodName,
                                    const std::string& signature) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.methods.count(MethodKey{className, methodName, signature}) != 0;
}

JniValue JniHelper::callStaticMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, JniType expected, JniArguments arguments) {
    // Holds references to the caller's strings, not copies; both look-ups below compare them with
    // the stored keys directly.
    const auto key = std::tie(className, methodName, signature);
    // Built only for a log line.
    auto name = [&] { return describe(className, methodName, signature); };

    auto parsed = parseSignature(signature);
    if (!parsed) {
        CCLogError(kTag, "%s: unreadable signature; returning the zero %s", name().c_str(), typeName(expected));
        return zeroValue(expected);
    }
    if (parsed->result != expected) {
        CCLogError(kTag, "%s returns %s but was called for %s; returning the zero %s", name().c_str(),
                   typeName(parsed->result), typeName(expected), typeName(expected));
        return zeroValue(expected);
    }
    if (parsed->parameters.size() != arguments.size()) {
        CCLogError(kTag, "%s takes %zu arguments, the call passed %zu; not called", name().c_str(),
                   parsed->parameters.size(), arguments.size());
        return zeroValue(expected);
    }
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Kinds must match exactly, with no widening: the int 5 passed for "(J)V" is refused,
        // while a long long, which toValue turns into a 64-bit value, is accepted.
        JniType given = typeOf(arguments[i]);
        if (given != parsed->parameters[i]) {
            CCLogError(kTag, "%s: argument %zu is %s, the signature wants %s; not called", name().c_str(), i + 1,
                       typeName(given), typeName(parsed->parameters[i]));
            return zeroValue(expected);
        }
    }

    // Declared outside the locked block so that the method outlives it, and survives being
    // unregistered while it runs, even by itself.
    std::shared_ptr<const JniStaticMethod> method;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        auto it = r.methods.find(key);
        if (it == r.methods.end()) {
            if (r.reportedMissing.find(key) == r.reportedMissing.end()) {
                // Recorded under the same lock as the look-up, so two threads polling the same
                // method cannot both report it.
                r.reportedMissing.emplace(className, methodName, signature);
                CCLogError(kTag, "the host has no method %s; returning the zero %s", name().c_str(),
                           typeName(expected));
            }
            return zeroValue(expected);
        }
        method = it->second.method;
    }

    JniValue answer;
    try {
        answer = (*method)(arguments);
    } catch (const std::exception& e) {
        CCLogError(kTag, "%s failed in the host: %s; returning the zero %s", name().c_str(), e.what(),
                   typeName(expected));
        return zeroValue(expected);
    } catch (...) {
        CCLogError(kTag, "%s failed in the host; returning the zero %s", name().c_str(), typeName(expected));
        return zeroValue(expected);
    }
    // Applies to void methods too: an implementation registered for "()V" must answer
    // std::monostate, and a plain 0 counts as an int.
    if (typeOf(answer) != expected) {
        CCLogError(kTag, "%s answered %s instead of %s; returning the zero %s", name().c_str(),
                   typeName(typeOf(answer)), typeName(expected), typeName(expected));
        return zeroValue(expected);
    }
    return answer;
}

std::string JniHelper::jstring2string(jstring text) { return text ? text->utf8 : std::string(); }

JniValue JniHelper::zeroValue(JniType type) {
    switch (type) {
    case JniType::Boolean: return false;
    case JniType::Int: return 0;
    // The alternative is picked by the C++ type, so a plain 0 here would make an Int and typeOf
    // would disagree with the requested type.
    case JniType::Long: return std::int64_t{0};
    case JniType::Float: return 0.0f;
    case JniType::String: return std::string();
    case JniType::Void: break;
    }
    return std::monostate{};
}

JniType JniHelper::typeOf(const JniValue& value) {
    // The numbers are positions in JniValue's list of alternatives, not JniType values, so
    // reordering that variant means changing them. Index 0, std::monostate, falls to the default.
    switch (value.index()) {
    case 1: return JniType::Boolean;
    case 2: return JniType::Int;
    case 3: return JniType::Long;
    case 4: return JniType::Float;
    case 5: return JniType::String;
    default: return JniType::Void;
    }
}

const char* JniHelper::typeName(JniType type) {
    switch (type) {
    case JniType::Void: return "void";
    case JniType::Boolean: return "bool";
    case JniType::Int: return "int";
    case JniType::Long: return "long";
    case JniType::Float: return "float";
    case JniType::String: return "string";
    }
    return "?";
}
