#pragma once

#include "framework/forms/ui/fra_seletor_cadastro.h"
#include "products/search/store/busca_produto.h"

#include <QFrame>
#include <cstdint>
#include <functional>

class QToolButton;

namespace platform::db {
class MemoryTable;
}

namespace products {

// The product selector of the document editors: the products by description, searched with
// the pick list and opened in the product list.
class TfraSeletorProduto : public framework::TfraSeletorCadastro {
    Q_OBJECT
public:
    explicit TfraSeletorProduto(QWidget* parent = nullptr);
    // Where "Buscar" searches (the pick list by default; tests answer it).
    static void DefinirPesquisa(std::function<int()> Pesquisa);

protected:
    QString MenuCadastro() const override;
    std::uint64_t VersaoLista() const override;
    int BuscarRegistro() override;
    void AbrirCadastro(QWidget* Janela, int Codigo) override;
};

using TSelecionarProdutoGrade = std::function<void(int Codigo)>;
using TAtualizarCatalogosProduto = std::function<void(QObject* Sender)>;

inline const QString kProdutoIndisponivelItem =
    QString::fromUtf8("O produto selecionado não está disponível para este item.");

// Search, edit and add buttons acting on the product of the current row of an item grid
// (service-order editors). Inert until Configurar.
class TfraAcoesProdutoGrade : public QFrame {
    Q_OBJECT
public:
    explicit TfraAcoesProdutoGrade(QWidget* parent = nullptr);

    // Both callbacks are required.
    void Configurar(platform::db::MemoryTable* Itens, platform::db::MemoryTable* Catalogo,
                    TAtualizarCatalogosProduto AtualizarCatalogos,
                    TSelecionarProdutoGrade Selecionar, TTipoProdutoBusca Tipo);
    // The current item's product changed (the host calls it on every change of its items).
    void ItemAlterado();
    int CodigoProdutoItem() const;
    void BuscarClick();
    void EditarClick();
    void AdicionarClick();

    // The pick list (tests answer it): the chosen code, 0 when cancelled.
    using TPesquisa = std::function<int(QWidget* Dono, TTipoProdutoBusca Tipo)>;
    static void DefinirPesquisa(TPesquisa Pesquisa);
    // Opens the product list on a code (0: new); tests record it.
    using TAbrirProduto = std::function<void(QWidget* Janela, int Codigo)>;
    static void DefinirAbertura(TAbrirProduto Abrir);

    QToolButton* btBuscar = nullptr;
    QToolButton* btEditar = nullptr;
    QToolButton* btAdicionar = nullptr;

private:
    QWidget* JanelaPrincipalAplicacao() const;

    platform::db::MemoryTable* FonteItem = nullptr;
    platform::db::MemoryTable* FCatalogo = nullptr;
    TTipoProdutoBusca FTipo = TTipoProdutoBusca::tpbSemRestricao;
    TSelecionarProdutoGrade FSelecionar;
    TAtualizarCatalogosProduto FAtualizarCatalogos;
    bool FPodeEditar = false;
};

}  // namespace products
