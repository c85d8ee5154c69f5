#pragma once

#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

namespace platform::db {
class MemoryTable;
}

// The database reads of the outgoing-note item editor and of the item calculation. Each opens
// its own connection on "DtmConn_Firebird" (read committed) and frees it with the result;
// database errors pass on.
namespace invoicing {

// The pick lists of the item editor.
enum class TTipoSeletorItemNFSaida {
    tsiProdutos,
    tsiUnidades,
    tsiOrigens,
    tsiCST,
    tsiCSOSN,
    tsiTiposPIS,
    tsiTiposCOFINS,
    tsiCodigosANP
};

// Runs the statement with the values (in the order of its parameters) and copies structure and
// rows into the memory table, which is closed first.
void CarregarTabelaMemoria(platform::db::MemoryTable& tabela, const QString& sql,
                           const QVariantList& valores = {});
void CarregarSeletorItemNFSaida(platform::db::MemoryTable& tabela, TTipoSeletorItemNFSaida tipo);
// The IPI situations of an exit (50-55, 99) or an entry (00-05, 49), with the blank one.
void CarregarTiposIPI(platform::db::MemoryTable& tabela, bool entrada);
// The natures of revenue whose CST list holds the CST.
void CarregarNaturezasReceita(platform::db::MemoryTable& tabela, const QString& cst);

// Whether the CFOP adds the IPI to the ICMS base (TBCFOP.CFOP_IPI_SOMA_BC_ICMS = "S"); false
// for a blank text without reading. A CFOP that is not registered raises
// platform::db::DbError "CFOPTributaIPI: CFOP não cadastrado "<cfop>".".
bool CFOPTributaIPI(const QString& cfop);

// The company's regime, IEST, Simples credit rate, state and the three flags of the item
// calculation (row EMP_IDEMPRESA = 1).
framework::TConsultaComConexao AbrirParametrosEmpresaItem();
framework::TConsultaComConexao AbrirDescricaoProduto(int produto);
framework::TConsultaComConexao AbrirCodigoBeneficio(int produto, int cst);
// The product with its IPI, PIS and COFINS configurations (no row: a product without them).
framework::TConsultaComConexao AbrirProdutoTributacao(int produto);
// The same columns, the configurations joined by their keys only where they exist: a product
// whose IPI, PIS or COFINS configuration is missing still gives its own data, with the missing
// configuration's columns null (no row: no such product).
framework::TConsultaComConexao AbrirProdutoTributacaoOpcional(int produto);
// The fiscal-class rule of PR_CLASSE_FISCAL_CONS for the product's NCM, the CFOP and the state;
// none when the product is not found.
std::optional<framework::TConsultaComConexao> AbrirClasseFiscalItem(int produto, int cfop,
                                                                    const QString& uf);
// The statement of the product with its tax configurations (shared with the incoming notes);
// its parameter is :Produto.
extern const QString kSQLProdutoTributacao;

bool ProdutoUsaNumeroSerie(int produto);
// False for a product number of 0 or below, without reading.
bool ProdutoTemGrade(int produto);
std::vector<int> ProcurarCodigosProduto(const QString& referencia);

// The product's NCM and first barcode of multiplier 1 and at least 8 characters, while its GTIN
// was not validated yet; true when there is such a barcode.
bool LerGTINPendente(int produto, QString& gtin, QString& ncm);
// Marks the GTIN validated, only while the product's NCM and first barcode are still these.
void MarcarGTINValidado(int produto, const QString& gtin, const QString& ncm);

// The internal ICMS and poverty-fund rates of a state (TBUF); 0 and 0 for a state without row.
void LerAliquotasInternasUF(const QString& uf, platform::base::Currency& aliquotaICMS,
                            platform::base::Currency& aliquotaFCP);

}  // namespace invoicing
