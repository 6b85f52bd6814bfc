#pragma once

#include <utility>
#include <vector>

/// The place of an object in one `Chain`. It leaves the chain when it is destroyed.
template <class T>
class ChainNode {
public:
    explicit ChainNode(T* item = nullptr) : item_{item} {}
    ChainNode(const ChainNode&) = delete;
    ChainNode& operator=(const ChainNode&) = delete;
    ~ChainNode() { Leave(); }

    bool IsChained() const { return next_ != this; }
    void Leave() {
        previous_->next_ = next_;
        next_->previous_ = previous_;
        previous_ = next_ = this;
    }

private:
    template <class>
    friend class Chain;

    T* item_;
    ChainNode* previous_ = this;
    ChainNode* next_ = this;
};

/// An intrusive list: objects join and leave it in constant time.
template <class T>
class Chain {
public:
    class Iterator {
    public:
        explicit Iterator(const ChainNode<T>* node) : node_{node} {}
        T& operator*() const { return *node_->item_; }
        void operator++() { node_ = node_->next_; }
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        const ChainNode<T>* node_;
    };

    bool IsEmpty() const { return !head_.IsChained(); }

    /// Does nothing to a node that is chained already.
    void Append(ChainNode<T>& node) {
        if (node.IsChained()) return;
        node.next_ = &head_;
        node.previous_ = std::exchange(head_.previous_, &node);
        node.previous_->next_ = &node;
    }

    /// Takes the last node out of the chain; null when it is empty.
    T* TakeLast() noexcept {
        if (IsEmpty()) return nullptr;
        ChainNode<T>& last = *head_.previous_;
        last.Leave();
        return last.item_;
    }

    Iterator begin() const { return Iterator{head_.next_}; }
    Iterator end() const { return Iterator{&head_}; }

    /// The items as they are now, for a walk that changes the chain.
    std::vector<T*> Snapshot() const {
        std::vector<T*> items;
        for (T& item : *this) items.push_back(&item);
        return items;
    }

private:
    ChainNode<T> head_;
};
