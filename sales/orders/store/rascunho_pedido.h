#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"
#include "sales/orders/core/pedido.h"

#include <QHash>
#include <cstdint>
#include <functional>

namespace sales {

// The working copy of the order editor: the order as loaded (never changed, the Original of
// the save), the header and item tables the screen binds (the item table holds the item total
// in calc_VlrTotal), the grade lines per item number, and the lookup lists. New items carry
// temporary numbers -1, -2, ... until the repository numbers them.
class TRascunhoPedido {
public:
    explicit TRascunhoPedido(const QString& Definicao = framework::kDefinicaoConexao);

    // A new order of the user at the moment given (Codigo below 1), else the stored order;
    // then the seller, third-party and product lists.
    void Abrir(int Codigo, int Usuario, const QDateTime& Agora);
    const TDadosPedido& Original() const { return FOriginal; }
    const QString& Definicao() const { return FDefinicao; }

    // The order as the tables now hold it (null header values as 0, each item with the grade
    // lines kept under its number).
    TDadosPedido Ler() const;
    // The sum of the item totals not cancelled.
    platform::base::Currency Total() const;

    // The item confirmed by the item editor: located by its number (DbError "O item não está
    // mais no rascunho." when it is gone) or, with number 0, appended with the next temporary
    // number; its grade lines replace the earlier ones.
    void ConfirmarItem(const TItemPedido& Item);
    // Cancels or reactivates the item of the row; nothing is deleted.
    void AlternarCancelamento(int Linha);
    // The item of the row with its grade lines (the item editor opens on it).
    TItemPedido ItemDaLinha(int Linha) const;

    // The save: EArgumentException with the missing data; a restricted customer asks
    // ConfirmarSupervisor (false: not saved); then the repository. True when stored, the
    // number in CodigoGravado. After EGravacaoPedidoIndeterminada saving stays disabled.
    bool Salvar(const std::function<bool()>& ConfirmarSupervisor);
    int CodigoGravado() const { return FCodigoGravado; }
    bool SalvarHabilitado() const { return FSalvarHabilitado; }

    // Reload the sellers, or the products (noting the product register's version loaded).
    void RecarregarVendedores();
    void RecarregarProdutos();
    // True when the product register changed since the product list was loaded.
    bool ProdutosDesatualizados() const;

    // Itens also holds calc_Descricao, the product's description from Produtos.
    platform::db::MemoryTable Cabecalho, Itens, Vendedores, Terceiros, Produtos;

private:
    void EscreverItem(const TItemPedido& Item);
    TItemPedido ItemDoRegistro(int Registro) const;

    QString FDefinicao;
    TDadosPedido FOriginal;
    QHash<int, QList<TGradeItemPedido>> FGrades;
    int FProximoTemporario = 0;
    int FCodigoGravado = 0;
    std::uint64_t FVersaoProdutos = 0;
    bool FSalvarHabilitado = true;
};

// What differs between the documents that use the item editor: whether a product row of the
// product list may be sold in fractions, the stock check of an item (raises when refused) and
// the highest quantity (0: none; above it "Quantidade inválida, verifique!").
struct TRegrasItemDocumento {
    std::function<bool(const platform::db::MemoryTable& Produtos, int Linha)> PermiteFracao;
    std::function<void(int Produto, platform::base::Currency Quantidade)> ValidarSaldo;
    platform::base::Currency QuantidadeMaxima;
};
// The order's: fractions for a weighed product (PROD_PESADO "S"), ValidarSaldoItemPedido.
TRegrasItemDocumento RegrasItemPedido(const QString& Definicao = framework::kDefinicaoConexao);

// The item editor's rules over one item: the product chosen from the list sets the price,
// unit and tax and loads its grades (with grades the quantity is their sum and cannot be
// typed); every change recomputes the discount (a value, or the percentage cut to two
// decimals) and the total; Ler validates.
class TEdicaoItemPedido {
public:
    explicit TEdicaoItemPedido(const QString& Definicao = framework::kDefinicaoConexao);

    // The document's rules (the order's until set).
    void DefinirRegras(TRegrasItemDocumento Regras) { FRegras = std::move(Regras); }
    void Abrir(const TItemPedido& Item, const platform::db::MemoryTable* Produtos,
               bool PodeAlterarPreco);
    // The product chosen or typed; ignored when it is the one shown, 0 or not in the list.
    void SelecionarProduto(int Produto);
    // The typed quantity, unit price (only with the price right), discount type and rate.
    void DefinirQuantidade(platform::base::Currency Quantidade);
    void DefinirValorUnitario(platform::base::Currency Valor);
    void DefinirDesconto(const QString& Tipo, platform::base::Currency Taxa);
    void DefinirComplemento(const QString& Texto);
    // A grade row's quantity; the item's quantity becomes the sum of the positive ones.
    void DefinirQuantidadeGrade(qint64 Grade, platform::base::Currency Quantidade);

    const TItemPedido& Item() const { return FItem; }
    bool GradeVisivel() const { return !Grade.IsEmpty(); }
    bool QuantidadeHabilitada() const { return !GradeVisivel(); }
    bool PrecoHabilitado() const { return FPodeAlterarPreco; }
    // Validates (DbError with the item's messages) and answers the item with its grade lines.
    TItemPedido Ler() const;
    // The grade rows with a quantity above 0.
    QList<TGradeItemPedido> LinhasGrade() const;

    platform::db::MemoryTable Grade;  // the product's grades with QT_VENDA

private:
    void Recalcular();

    QString FDefinicao;
    const platform::db::MemoryTable* FProdutos = nullptr;
    bool FPodeAlterarPreco = false;
    TItemPedido FItem;
    TRegrasItemDocumento FRegras;
};

namespace mensagens_editor_pedido {
inline const QString kItemFora = QString::fromUtf8("O item não está mais no rascunho.");
inline const QString kInformeProduto = QString::fromUtf8("Informe o produto do item.");
inline const QString kQuantidadeTotal =
    QString::fromUtf8("A quantidade e o valor total do item devem ser maiores que zero.");
inline const QString kFracionada = QString::fromUtf8("Este produto não permite venda fracionada.");
inline const QString kQuantidadeInvalida = QString::fromUtf8("Quantidade inválida, verifique!");
}  // namespace mensagens_editor_pedido

}  // namespace sales
