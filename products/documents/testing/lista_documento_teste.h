#pragma once

#include "products/documents/ui/frm_documento_estoque_manutencao.h"
#include "products/product/testing/janelas_produto_teste.h"

#include <memory>

namespace products::teste {

// The list window of a stock document under test: opened with the rights and the export
// right given, positioned on a document by its key, and the messages it showed.
template <class TJanela>
class ListaDocumentoTest : public JanelasProdutoTest {
protected:
    void TearDown() override {
        lista.reset();
        JanelasProdutoTest::TearDown();
    }
    TJanela& AbrirLista(
        framework::TPermissoesCadastroSimples p = framework::TPermissoesCadastroSimples::Todas(),
        bool exportar = true) {
        lista.reset(framework::TfrmBasicaManutencao::AbrirJanela<TJanela>(nullptr, p, exportar));
        lista->setAttribute(Qt::WA_DeleteOnClose, false);
        return *lista;
    }
    void Selecionar(int codigo) {
        ASSERT_TRUE(lista->Lista.Locate({lista->ColunaCodigo()}, {codigo})) << codigo;
        lista->AtualizarAcoes();
    }
    bool Avisou(const QString& texto) const {
        return Mensagens().join(QStringLiteral(" | ")).contains(texto);
    }

    std::unique_ptr<TJanela> lista;
};

}  // namespace products::teste
