#include "AMF3.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace AMF3 {

// ---- handle ----------------------------------------------------------------------------------------------

amf_object_handle::amf_object_handle(amf_object* node) : m_node(node) {
    if (m_node) m_node->add_ref();
}

amf_object_handle::amf_object_handle(const amf_object_handle& other) : m_node(other.m_node) {
    if (m_node) m_node->add_ref();
}

amf_object_handle::amf_object_handle(amf_object_handle&& other) noexcept : m_node(other.m_node) {
    other.m_node = nullptr;
}

amf_object_handle::~amf_object_handle() { release(); }

amf_object_handle& amf_object_handle::operator=(amf_object* node) {
    if (node == m_node) return *this;
    // Reference the new node before letting go of the old one: the old may own the new.
    if (node) node->add_ref();
    amf_object* old = m_node;
    m_node = node;
    if (old) old->release();
    return *this;
}

amf_object_handle& amf_object_handle::operator=(const amf_object_handle& other) { return *this = other.m_node; }

amf_object_handle& amf_object_handle::operator=(amf_object_handle&& other) noexcept {
    if (this == &other) return *this;
    amf_object* old = m_node;
    m_node = other.m_node;
    other.m_node = nullptr;
    if (old) old->release();
    return *this;
}

void amf_object_handle::release() {
    amf_object* old = m_node;
    m_node = nullptr;
    if (old) old->release();
}

// ---- node ------------------------------------------------------------------------------------------------

amf_object_handle amf_object::Alloc() { return amf_object_handle(new amf_object(), amf_object_handle::Adopt{}); }

void amf_object::add_ref() { ref_count.fetch_add(1, std::memory_order_relaxed); }

void amf_object::release() {
    // The thread that takes the count from 1 to 0 is the only one that can see it there, so exactly one
    // thread frees the node.
    if (ref_count.fetch_sub(1, std::memory_order_acq_rel) == 1) destroy(this);
}

void amf_object::destroy(amf_object* node) {
    // The work list starts as the node's own children, so a leaf or a node whose children live on
    // allocates nothing here.
    std::vector<amf_object_handle> work = std::move(node->children);
    delete node;
    while (!work.empty()) {
        amf_object* child = work.back().m_node;
        work.back().m_node = nullptr;
        work.pop_back();
        if (!child || child->ref_count.fetch_sub(1, std::memory_order_acq_rel) != 1) continue;
        for (amf_object_handle& grandchild : child->children) work.push_back(std::move(grandchild));
        child->children.clear();
        delete child;
    }
}

void amf_object::clear_value() {
    type = DataType::Undefined;
    bool_value = 0;
    int_value = 0;
    number_value = 0;
    string_value.clear();
    bytes.clear();
    back_reference = false;
}

void amf_object::set_as_number(int n) {
    clear_value();
    if (n >= 1 && n <= kMaxInteger) {
        type = DataType::Integer;
        int_value = n;
    } else {
        type = DataType::Double;
        number_value = n;
    }
}

void amf_object::set_as_unsigned_number(unsigned n) {
    clear_value();
    if (n <= static_cast<unsigned>(kMaxInteger)) {
        type = DataType::Integer;
        int_value = static_cast<int32_t>(n);
    } else {
        type = DataType::Double;
        number_value = n;
    }
}

double amf_object::get_time_seed() const {
    std::tm calendar = time_value();
    return static_cast<double>(std::mktime(&calendar)) * 1000.0;
}

void amf_object::set_time_seed(double ms) { number_value = ms; }

std::tm amf_object::time_value() const {
    std::tm calendar{};
    const double seconds = std::trunc(number_value / 1000.0);
    // Beyond about 3e13 years no calendar fits a struct tm; the cast below must stay in range.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e15) return calendar;
    const std::time_t t = static_cast<std::time_t>(seconds);
    if (!localtime_r(&t, &calendar)) calendar = std::tm{};
    return calendar;
}

bool amf_object::has_child(const char* key) const { return !get_child(key).isnull(); }

amf_object_handle amf_object::get_child(const char* key) const {
    if (!key) return {};
    for (const auto& c : children)
        if (!c.isnull() && c->name == key) return c;
    return {};
}

void amf_object::add_child(const amf_object_handle& child) { children.push_back(child); }

uint64_t swap_u64(uint64_t v) { return __builtin_bswap64(v); }
int64_t swap_i64(int64_t v) { return static_cast<int64_t>(__builtin_bswap64(static_cast<uint64_t>(v))); }

// ---- rendering -------------------------------------------------------------------------------------------

namespace {

constexpr std::size_t kRenderLimit = 8192;

void render(std::ostringstream& out, const amf_object* node) {
    if (static_cast<std::size_t>(out.tellp()) > kRenderLimit) return;
    if (!node) {
        out << "null";
        return;
    }
    switch (node->type) {
    case DataType::Undefined: out << "undefined"; break;
    case DataType::Null: out << "null"; break;
    case DataType::False: out << "false"; break;
    case DataType::True: out << "true"; break;
    case DataType::Integer: out << node->int_value; break;
    case DataType::Double: out << node->number_value; break;
    case DataType::String: out << '"' << node->string_value << '"'; break;
    case DataType::XmlDocument: out << "xmldoc ?"; break;
    case DataType::Xml: out << "xml?"; break;
    case DataType::Date: {
        char text[64];
        const std::tm calendar = node->time_value();
        std::strftime(text, sizeof text, "%Y/%m/%d %H/%M/%S", &calendar);
        out << text;
        break;
    }
    case DataType::Array:
    case DataType::Object: {
        const bool isArray = node->type == DataType::Array;
        out << (isArray ? "[ " : "{ ");
        if (node->back_reference) out << "ref " << node->int_value;
        for (std::size_t i = 0; i < node->children.size(); ++i) {
            if (i) out << ", ";
            if (static_cast<std::size_t>(out.tellp()) > kRenderLimit) break;
            render(out, node->children[i].get());
        }
        out << (isArray ? " ]" : " }");
        break;
    }
    case DataType::ByteArray:
        out << "bytearray " << node->bytes.size() << "bytes \"";
        out.write(reinterpret_cast<const char*>(node->bytes.data()),
                  static_cast<std::streamsize>(std::min<std::size_t>(node->bytes.size(), kRenderLimit)));
        out << '"';
        break;
    }
}

}  // namespace

std::string amf_object_handle::toString() const {
    std::ostringstream out;
    render(out, m_node);
    std::string text = out.str();
    if (text.size() > kRenderLimit) {
        text.resize(kRenderLimit);
        text += "...";
    }
    return text;
}

}  // namespace AMF3
