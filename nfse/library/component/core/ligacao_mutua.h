#pragma once

// Two objects that point at each other (the component and its DANFSe printer): setting one
// side unlinks the old partner first and links the new one back, each side's setter calling
// the other's at most once.

namespace nfse::library {

// proprio's link (the field ligado) set to novo; the partners reach proprio through parceiro
// and are relinked through religar.
template <class A, class B>
void LigarMutuamente(A* proprio, B*& ligado, B* novo, A* (B::*parceiro)() const,
                     void (B::*religar)(A*)) {
    if (novo == ligado)
        return;
    B* anterior = ligado;
    ligado = nullptr;
    if (anterior && (anterior->*parceiro)() == proprio)
        (anterior->*religar)(nullptr);
    ligado = novo;
    if (novo && (novo->*parceiro)() != proprio)
        (novo->*religar)(proprio);
}

}  // namespace nfse::library
