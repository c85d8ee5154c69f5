#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "invoicing/rules/core/devolucao.h"

namespace platform::db {
class Connection;
}

// The database side of the return rules: the origin document's lines less the other returns
// of its key, the lock on the origin, the return CFOP from the CFOP and NCM mappings and the
// check of a return to a supplier. Refusals raise EDevolucao; database errors pass on.
namespace invoicing {

// The lines of the authorised NF-e or NFC-e of the key, with what the other returns of the key
// (all but the note `serie`/`numero`) took already deducted.
void CarregarItensOrigemDevolucao(platform::db::Connection& conexao, const QString& chave,
                                  int serie, std::vector<TItemOrigemDevolucao>& itens, int numero);
// Locks the origin document until the transaction ends ("A nota de origem não está mais
// disponível." when it is gone).
void TravarNotaOrigem(platform::db::Connection& conexao, const QString& chave);

int CFOPDevolucaoPorOrigem(platform::db::Connection& conexao, bool saida, int cfopOrigem,
                           const QString& ncm, const QString& ufDestino, const QString& ufEmitente);
// The common return CFOP of the product's lines in the closed purchase entry of the key; 0
// without key or lines.
int CFOPDevolucaoFornecedor(platform::db::Connection& conexao, const QString& chave, int produto,
                            const QString& unidade, const QString& ufDestino,
                            const QString& ufEmitente);
// The CFOP of a line for the direction of the operation, on a connection of its own.
QString SugerirCFOPOperacao(bool saida, const QString& ncm, const QString& cfop, bool devolucao,
                            const QString& ufDestino, const QString& ufEmitente);

struct TLinhaDevolucaoFornecedor {
    int Produto = 0;
    QString Unidade;
    Currency Quantidade;
};

// A return to a supplier (type "S", finality "D") of the note `serie`/`numero` to the customer
// `cliente`: one purchase NF-e of that supplier, closed and with its XML, whose balance holds
// the lines after the other returns of its key.
void ValidarDevolucaoFornecedor(platform::db::Connection& conexao, int serie, int numero,
                                int cliente, const std::vector<TLinhaDevolucaoFornecedor>& linhas,
                                const QStringList& chavesReferenciadas);

}  // namespace invoicing
