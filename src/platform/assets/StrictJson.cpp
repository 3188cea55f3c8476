/*
 * Builds a JSON tree from the parser's events and stops at the first key repeated within one
 * object. A key event only stores the key; the value or container that follows is inserted under
 * it in the innermost open container. Opening a container pushes it on a stack and closing pops
 * it, so the stack also gives the place of a duplicate.
 */
#include "assets/StrictJson.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace tavro {

using json = nlohmann::json;

namespace {

// Builds the tree from the parser's events; an insert that finds its key taken stops the parse.
class TreeBuilder {
public:
    explicit TreeBuilder(json& root) : root_(root) {}

    bool null() { return add(nullptr); }
    bool boolean(bool v) { return add(v); }
    bool number_integer(json::number_integer_t v) { return add(v); }
    bool number_unsigned(json::number_unsigned_t v) { return add(v); }
    bool number_float(json::number_float_t v, const json::string_t&) { return add(v); }
    bool string(json::string_t& v) { return add(std::move(v)); }
    bool binary(json::binary_t&) { return false; }  // not in JSON text
    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t& k) {
        key_ = std::move(k);
        return true;
    }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& e) {
        // Called with the concrete exception type, so the copy thrown keeps that type and its
        // message.
        throw e;
    }

    const std::string& duplicate() const { return duplicate_; }
    // Where the object holding the duplicate is, as a JSON pointer.
    std::string duplicatePlace() const {
        std::string at;
        // Starts at 1 because the root's own name is empty. In {"a":[{"b":1,"b":2}]} the names are
        // "", "a", "0", which gives "/a/0".
        for (size_t i = 1; i < names_.size(); ++i) at += "/" + names_[i];
        return at.empty() ? "/" : at;
    }

private:
    template <class V>
    json* insert(V&& v) {
        if (stack_.empty()) {
            root_ = json(std::forward<V>(v));
            return &root_;
        }
        json& top = *stack_.back();
        if (top.is_array()) {
            top.push_back(json(std::forward<V>(v)));
            return &top.back();
        }
        // emplace leaves an existing entry alone, so the first value stays and the null result
        // makes the parser stop.
        auto [it, fresh] = top.get_ref<json::object_t&>().emplace(key_, json(std::forward<V>(v)));
        if (!fresh) {
            duplicate_ = key_;
            return nullptr;
        }
        return &it->second;
    }
    template <class V>
    bool add(V&& v) {
        return insert(std::forward<V>(v)) != nullptr;
    }
    bool open(json container) {
        // Taken before the insert: an array's size is the new element's index only until the
        // element is added.
        std::string name = stack_.empty() ? "" : stack_.back()->is_array()
                                                     ? std::to_string(stack_.back()->size())
                                                     : StrictJson::escapePointer(key_);
        json* placed = insert(std::move(container));
        if (!placed) return false;
        stack_.push_back(placed);
        names_.push_back(std::move(name));
        return true;
    }
    bool close() {
        stack_.pop_back();
        names_.pop_back();
        return true;
    }

    json& root_;
    // The pointers stay valid because only the innermost container grows; a parent array cannot
    // reallocate while its child is open.
    std::vector<json*> stack_;
    std::vector<std::string> names_;  // each open container's key or index in its parent
    std::string key_;
    std::string duplicate_;
};

}  // namespace

// Built from the parser's events rather than with a parse callback, which costs three times the parse.
std::optional<DuplicateKey> StrictJson::parse(const std::string& text, json& out) {
    TreeBuilder builder(out);
    bool complete = json::sax_parse(text, &builder);
    // A duplicate also makes sax_parse return false, so it is looked for first. The tree in out is
    // then only partly built.
    if (!builder.duplicate().empty()) return DuplicateKey{builder.duplicate(), builder.duplicatePlace()};
    if (!complete) throw json::other_error::create(501, "the parse stopped early", nullptr);
    return std::nullopt;
}

std::string StrictJson::escapePointer(const std::string& key) {
    std::string out;
    // One pass over the key, so the '~' of an escape is not escaped again: "a/b~c" becomes
    // "a~1b~0c".
    for (char c : key) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

}  // namespace tavro
