#pragma once
// The bridge to the host activity's static methods. The library names a method by class, name and
// signature, exactly as the host declares it ("progressDialogShow", "()V"); whoever plays the host
// (the desktop runner, a test's recording fake) registers an implementation under the same three names.
//
// Calls are checked against the signature before they reach the host: a call whose return kind or
// arguments do not fit the signature, a method nobody registered, or an implementation that answers the
// wrong kind logs and yields the zero value of the requested kind (false, 0, 0.0f, ""), which is also
// what the library gets on a device whose host lacks the method. A method nobody registered is logged
// once per (class, name, signature), because the library polls some host methods every frame.
//
// Signature letters understood: Z bool, I int, J long (64-bit), F float, Ljava/lang/String; text, and V
// (only as the result). Registry and calls are thread-safe; an implementation runs outside the
// registry's lock, so it may call or register host methods itself.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class JniType { Void, Boolean, Int, Long, Float, String };

// One argument or result. std::monostate is the result of a void method.
using JniValue = std::variant<std::monostate, bool, int, std::int64_t, float, std::string>;
using JniArguments = std::vector<JniValue>;
using JniStaticMethod = std::function<JniValue(const JniArguments& arguments)>;

struct JniSignature {
    std::vector<JniType> parameters;
    JniType result = JniType::Void;
};

// Host-side handles that native methods receive. The environment and the class are opaque here; a
// string is UTF-8 text owned by the caller for the duration of the call.
struct JNIEnv;
struct JniClass;
using jclass = JniClass*;
struct JniString {
    std::string utf8;
};
using jstring = JniString*;

class JniHelper {
public:
    // The host activity class whose static methods the library calls.
    static constexpr const char* kHostClassName = "tw/com/vellumrook/lumenvale/Lanthorn";

    // Null when the signature uses a letter the bridge does not carry or is malformed.
    static std::optional<JniSignature> parseSignature(const std::string& signature);

    // Replaces an earlier registration of the same three names. Refused (false, logged) for a signature
    // parseSignature rejects or an empty method.
    static bool registerStaticMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, JniStaticMethod method);
    static void unregisterStaticMethod(const std::string& className, const std::string& methodName,
                                       const std::string& signature);
    static void unregisterAllStaticMethods();
    // Whether the host offers the method (the look-up the library makes before a call).
    static bool getStaticMethodInfo(const std::string& className, const std::string& methodName,
                                    const std::string& signature);

    // Typed calls. Arguments may be bool, int, long, long long, float, double (passed as float, the only
    // floating type of the signatures), const char* or std::string.
    template <class... Args>
    static void callStaticVoidMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, const Args&... args) {
        callStaticMethod(className, methodName, signature, JniType::Void, {toValue(args)...});
    }
    template <class... Args>
    static bool callStaticBooleanMethod(const std::string& className, const std::string& methodName,
                                        const std::string& signature, const Args&... args) {
        return std::get<bool>(
            callStaticMethod(className, methodName, signature, JniType::Boolean, {toValue(args)...}));
    }
    template <class... Args>
    static int callStaticIntMethod(const std::string& className, const std::string& methodName,
                                   const std::string& signature, const Args&... args) {
        return std::get<int>(callStaticMethod(className, methodName, signature, JniType::Int, {toValue(args)...}));
    }
    template <class... Args>
    static float callStaticFloatMethod(const std::string& className, const std::string& methodName,
                                       const std::string& signature, const Args&... args) {
        return std::get<float>(
            callStaticMethod(className, methodName, signature, JniType::Float, {toValue(args)...}));
    }
    template <class... Args>
    static std::string callStaticStringMethod(const std::string& className, const std::string& methodName,
                                              const std::string& signature, const Args&... args) {
        return std::get<std::string>(
            callStaticMethod(className, methodName, signature, JniType::String, {toValue(args)...}));
    }

    // The untyped call under the typed ones: always returns a value of the expected kind.
    static JniValue callStaticMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, JniType expected, JniArguments arguments);

    // The text of a host string; empty for null.
    static std::string jstring2string(jstring text);

    static JniValue zeroValue(JniType type);
    static JniType typeOf(const JniValue& value);
    // "void", "bool", "int", "long", "float", "string": for log lines.
    static const char* typeName(JniType type);

    // Each value converts to the kind the signature letter names; see callStatic*Method.
    static JniValue toValue(bool v) { return v; }
    static JniValue toValue(int v) { return v; }
    static JniValue toValue(long v) { return static_cast<std::int64_t>(v); }
    static JniValue toValue(long long v) { return static_cast<std::int64_t>(v); }
    static JniValue toValue(float v) { return v; }
    static JniValue toValue(double v) { return static_cast<float>(v); }
    static JniValue toValue(const char* v) { return std::string(v ? v : ""); }
    static JniValue toValue(const std::string& v) { return v; }
};
