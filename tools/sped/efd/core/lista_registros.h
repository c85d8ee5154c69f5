#pragma once

#include <memory>
#include <vector>

namespace tools::sped::efd {

// An owning list of records: New appends a record and returns it; items by 0-based index.
template <class T>
class TListaRegistros {
public:
    T* New() {
        itens_.push_back(std::make_unique<T>());
        return itens_.back().get();
    }
    T* GetItem(int indice) const { return itens_.at(static_cast<std::size_t>(indice)).get(); }
    T* operator[](int indice) const { return GetItem(indice); }
    int Count() const { return static_cast<int>(itens_.size()); }
    bool Vazia() const { return itens_.empty(); }
    T* Ultimo() const { return itens_.empty() ? nullptr : itens_.back().get(); }
    // Frees every record of the list.
    void Clear() { itens_.clear(); }

    auto begin() const { return itens_.begin(); }
    auto end() const { return itens_.end(); }

private:
    std::vector<std::unique_ptr<T>> itens_;
};

}  // namespace tools::sped::efd
