#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "products/inventory/core/inventario.h"

#include <QString>
#include <QVector>

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

namespace products {

// The counts of the list, by code: code, situation, description, count and print dates, the
// reference ("month/year") and the sum of the item totals.
void ListarInventarios(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino);

// An item of the register tab, with the texts its grid shows.
struct TLinhaItemInventario {
    TItemInventario Item;
    QString DescricaoProduto;
    QString DescricaoTributacao;
};

// The count's header and its items (joined to product and tax situation, by item key); a
// code that no longer exists raises DbError.
TRascunhoInventario CarregarInventario(const QString& Definicao, int Codigo, QString& Situacao,
                                       QVector<TLinhaItemInventario>& Itens);

// The item editor's lists, by description.
struct TProdutoItemInventario {
    int Codigo = 0;
    QString Descricao;
    QString Unidade;
    QString Tributacao;
    platform::base::Currency ValorCompra;
    platform::base::Currency ICMS;
};
struct TTributacaoItemInventario {
    QString Codigo;
    QString Descricao;
    bool Tributa = false;
};
struct TListasItemInventario {
    QVector<TProdutoItemInventario> Produtos;
    QVector<TTributacaoItemInventario> Tributacoes;
    QVector<QPair<QString, QString>> Unidades;  // code, description
};
TListasItemInventario CarregarListasItemInventario(const QString& Definicao);

}  // namespace products
