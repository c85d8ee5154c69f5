#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace platform::db {
class MemoryTable;
}

namespace purchasing {

// The pick lists of the item editor.
enum class TListaItemNFEntrada { Produtos, Unidades, CSTA, CSTB, CSOSN, PIS, COFINS };
// Replaces the rows of Destino with the list: the active products that are no service by
// description, the units, the CSTs, the CSOSNs and the PIS and COFINS types by code.
void CarregarListaItemNFEntrada(TListaItemNFEntrada Lista, platform::db::MemoryTable& Destino,
                                const QString& Definicao = framework::kDefinicaoConexao);
// The natures of revenue whose CST list holds the CST.
void CarregarNaturezasReceita(const QString& Cst, platform::db::MemoryTable& Destino,
                              const QString& Definicao = framework::kDefinicaoConexao);

// The products a typed text names: the product of that code (a whole number), then those of
// the reference, barcode or code at the supplier (0: any supplier), each once.
QVector<int> ProcurarProdutosPorReferencia(const QString& Texto, int Fornecedor,
                                           const QString& Definicao = framework::kDefinicaoConexao);

// A typed product's description and whether it is active; false when it does not exist.
struct TProdutoDigitadoNFEntrada {
    QString Descricao;
    bool Ativo = false;
};
bool LerProdutoDigitado(int Produto, TProdutoDigitadoNFEntrada& Produto_,
                        const QString& Definicao = framework::kDefinicaoConexao);

// What a chosen product brings into the item: unit, ICMS, CSTs, purchase value, NCM, CEST
// (the product's, else its NCM's in the IBPT table), serial use and its PIS/COFINS settings.
struct TTributacaoProdutoNFEntrada {
    QString Descricao, Unidade, CstB, Csosn, Ncm, Cest;
    int CstA = 0;
    platform::base::Currency BaseICMS, AliquotaICMS, ValorCompra;
    bool UtilizaNumSerie = false;
    QString PisCst, CofinsCst;
    platform::base::Currency PisBase, PisAliquota, CofinsBase, CofinsAliquota;
};
bool ConsultarTributacaoProduto(int Produto, TTributacaoProdutoNFEntrada& Tributacao,
                                const QString& Definicao = framework::kDefinicaoConexao);
bool ProdutoPossuiGrade(int Produto, const QString& Definicao = framework::kDefinicaoConexao);

// The CFOP kind and operation of an entry: "S" for own issue ("P"), else "E"; the operation
// "E" abroad ("EX"), "D" inside the company's state (or without the supplier's), else "F".
QString TipoCFOPNFEntrada(const QString& Emitente);
QString OperacaoCFOPNFEntrada(const QString& UFFornecedor, const QString& UFEmpresa);
// CFOP_IDCFOP, CFOP_DESCRESUMIDA of the kind and operation (or "X", any operation).
void CarregarCFOPsNFEntrada(platform::db::MemoryTable& Destino, const QString& UFFornecedor,
                            const QString& UFEmpresa, const QString& Emitente,
                            const QString& Definicao = framework::kDefinicaoConexao);

// The document models of an entry (own issue: "01" and "02" only): MOD_CODIGO, MOD_DESCRICAO.
void CarregarTiposDocumento(platform::db::MemoryTable& Destino, bool EmissaoPropria);
// The suppliers by name: FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_CNPJCPF with its punctuation.
void CarregarFornecedoresNFEntrada(platform::db::MemoryTable& Destino,
                                   const QString& Definicao = framework::kDefinicaoConexao);
// The natures of operation already typed on entries, in alphabetical order: NATUREZA.
void CarregarNaturezasOperacao(platform::db::MemoryTable& Destino,
                               const QString& Definicao = framework::kDefinicaoConexao);
// The supplier whose CNPJ/CPF digits equal Documento's; 0 when none.
int FornecedorPorDocumento(const QString& Documento,
                           const QString& Definicao = framework::kDefinicaoConexao);
// The supplier's CNPJ/CPF digits; empty when it does not exist.
QString DocumentoFornecedor(int Fornecedor,
                            const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace purchasing
