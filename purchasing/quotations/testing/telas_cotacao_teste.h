#pragma once
// What the quotation screen tests do as a user would: choose a record in a selector's list,
// focus a grid row and read the grid's cells as shown (test support, header only).

#include "framework/forms/ui/fra_seletor_cadastro.h"
#include "platform/ui/grade_dados.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "registrations/suppliers/ui/frm_fornecedor_busca.h"

#include <QComboBox>

namespace purchasing::teste {

// Picks the code's entry of the selector's list (false when the list lacks it).
inline bool Escolher(framework::TfraSeletorCadastro* Seletor, int Codigo) {
    const int indice = Seletor->Combo->findData(Codigo);
    if (indice < 0)
        return false;
    Seletor->Combo->setCurrentIndex(indice);
    return true;
}

inline int Linhas(const platform::ui::TGradeDados* Grade) {
    return Grade->Modelo()->rowCount();
}

inline QString Celula(const platform::ui::TGradeDados* Grade, int Linha, int Coluna) {
    return Grade->Modelo()->Texto(Linha, Coluna);
}

inline void Focar(platform::ui::TGradeDados* Grade, int Linha) {
    Grade->Visao()->setCurrentIndex(Grade->Modelo()->index(Linha, 0));
}

}  // namespace purchasing::teste
