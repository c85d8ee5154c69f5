#pragma once

#include "finance/payables/core/titulo_pagar.h"
#include "finance/receivables/store/colunas_titulo.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace finance {

// The TBCONTAP columns of a query's or a table's current row.
TTituloPagar LerTituloPagar(const platform::db::Query& Consulta);
TTituloPagar LerTituloPagar(const platform::db::MemoryTable& Tabela);
// The title from a source of column values by name (null for a column it lacks).
TTituloPagar LerTituloPagar(const std::function<QVariant(const QString& Coluna)>& Valor);
// The calculated columns of a table's current row: fills calc_VlrJuros, calc_VlrDescontos and
// calc_VlrTotal (null for a title neither open nor settled).
void CalcularCamposTituloPagar(platform::db::MemoryTable& Tabela);
void PreencherParametrosTituloPagar(platform::db::Query& Consulta, const TTituloPagar& Titulo);

// Inserts, edits and deletes payable titles, one transaction each: the stored row re-read
// with lock and compared with the version the edit started from, exactly one row written, the
// row read back and compared before the commit; a failed commit is indeterminate.
class TRepositorioTitulosPagar : public TRepositorioTabelaTitulos<TTituloPagar> {
public:
    explicit TRepositorioTitulosPagar(const QString& Usuario, const QString& Definicao = {});
};

std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloPagar>> CriarRepositorioTitulosPagar(
    const QString& Usuario);

// The draft of the payable tab: the columns of TBCONTAP, the calculated fields and one row
// holding the title (the optional dates and the banks only when set).
void PreencherRascunhoTituloPagar(platform::db::MemoryTable& Rascunho, const TTituloPagar& Titulo);
// DbError "O título não foi encontrado." without a row.
TTituloPagar AbrirTituloPagar(qint64 Codigo);
bool DocumentoTituloPagarExiste(int Fornecedor, const QString& Documento, qint64 Codigo);
// "select * from VWCONTAP" with the condition, whose values are named parameters.
void CarregarTitulosPagar(platform::db::MemoryTable& Lista, const QString& Condicao = {},
                          const QVariantMap& Parametros = {});
// One batch of that list in code order: the titles after the code Marco (0: from the first),
// at most Limite of them (0: every one), into Lote (its rows replaced). Marco becomes the last
// code read. True when a full batch came back, so more may follow.
bool CarregarLoteTitulosPagar(platform::db::MemoryTable& Lote, const QString& Condicao,
                              const QVariantMap& Parametros, int Limite, qint64& Marco);
void CarregarFornecedoresPagar(platform::db::MemoryTable& Fornecedores);
// Suppliers, natures (debit only when asked), document types and banks of the editor.
void CarregarListasTituloPagar(platform::db::MemoryTable* Fornecedores,
                               platform::db::MemoryTable& Naturezas,
                               platform::db::MemoryTable* Documentos,
                               platform::db::MemoryTable* Bancos, bool SomenteDebito);

}  // namespace finance
