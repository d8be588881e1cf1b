// NodeList: a canvas's nodes, in authoring order, owned by the list. It may hold a pending read instead of
// its nodes (a loaded card's graph, read when first asked for): any access runs that read first, so the list
// always shows the graph the document holds. Clearing or replacing the list drops a pending read unread.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ProjectVantor::CardModel {

class Node;

class NodeList {
public:
    using Items = std::vector<std::unique_ptr<Node>>;
    using iterator = Items::iterator;
    using const_iterator = Items::const_iterator;
    using value_type = Items::value_type;
    // Fills the (empty) list; run once, at the first access.
    using Reader = std::function<void()>;

    NodeList() = default;
    NodeList(const NodeList&) = delete;
    NodeList& operator=(const NodeList&) = delete;

    // True while the read has not run.
    bool Pending() const { return static_cast<bool>(pending_); }
    void SetPending(Reader read) {
        items_.clear();
        pending_ = std::move(read);
    }

    Items& items() {
        Materialize();
        return items_;
    }
    const Items& items() const {
        Materialize();
        return items_;
    }

    iterator begin() { return items().begin(); }
    iterator end() { return items().end(); }
    const_iterator begin() const { return items().begin(); }
    const_iterator end() const { return items().end(); }
    auto rbegin() { return items().rbegin(); }
    auto rend() { return items().rend(); }
    auto rbegin() const { return items().rbegin(); }
    auto rend() const { return items().rend(); }
    size_t size() const { return items().size(); }
    bool empty() const { return items().empty(); }
    value_type& operator[](size_t i) { return items()[i]; }
    const value_type& operator[](size_t i) const { return items()[i]; }
    value_type& front() { return items().front(); }
    value_type& back() { return items().back(); }
    const value_type& front() const { return items().front(); }
    const value_type& back() const { return items().back(); }

    void push_back(value_type node) { items().push_back(std::move(node)); }
    template <class... Args>
    value_type& emplace_back(Args&&... args) {
        return items().emplace_back(std::forward<Args>(args)...);
    }
    iterator insert(const_iterator at, value_type node) { return items().insert(at, std::move(node)); }
    iterator erase(const_iterator at) { return items().erase(at); }
    iterator erase(const_iterator first, const_iterator last) { return items().erase(first, last); }
    void reserve(size_t n) { items().reserve(n); }
    void clear() {
        pending_ = nullptr;
        items_.clear();
    }

private:
    void Materialize() const {
        if (!pending_) return;
        Reader read = std::move(pending_);
        pending_ = nullptr;
        read();
    }

    mutable Items items_;
    mutable Reader pending_;
};

}  // namespace ProjectVantor::CardModel
