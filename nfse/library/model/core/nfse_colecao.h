#pragma once

#include <memory>

#include "dfe/rtc/core/fx_object_list.h"

namespace nfse::library {

// A list of the NFS-e model: it owns its items (clearing it, deleting an item or freeing the
// list frees them). New creates an item with its defaults, appends it and returns it; items
// are reached by zero-based index in insertion order. SetItem frees the item it displaces.
// The model's lists are filled with New and emptied with Clear: a list is never assigned
// or copied, so that no two lists own the same items and none is lost.
template <typename T>
class TNFSeColecaoBase : private dfe::TFxObjectList<T> {
    using Base = dfe::TFxObjectList<T>;

public:
    using Item = T;

    TNFSeColecaoBase() = default;
    TNFSeColecaoBase(const TNFSeColecaoBase&) = delete;
    TNFSeColecaoBase& operator=(const TNFSeColecaoBase&) = delete;

    using Base::Clear;
    using Base::Count;
    using Base::Delete;
    using Base::IsEmpty;
    using Base::Items;
    using Base::New;
    using Base::operator[];

    T& GetItem(int index) { return Base::Items(index); }
    const T& GetItem(int index) const { return Base::Items(index); }
    void SetItem(int index, std::unique_ptr<T> item) { Base::SetItems(index, std::move(item)); }
};

// The usual list, where Add is a second name for New.
template <typename T>
class TNFSeColecao : public TNFSeColecaoBase<T> {
public:
    T& Add() { return this->New(); }
};

}  // namespace nfse::library
