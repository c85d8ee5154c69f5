/*
 * Writes the rows that purchase-entry tests start from and reads single values back to check the
 * outcome. Each statement runs on a Connection of its own that lasts for that call, so the helpers
 * hold none between calls. Code under test reaches the same database by the name from Definicao,
 * or directly with Params. Callers choose the keys themselves, except for grades, whose id comes
 * from the database.
 */
#pragma once
// A fresh database for the purchase-entry tests, reached through a connection definition of
// its own, with suppliers, products, grades and entries written directly (test support,
// header only).

#include "platform/base/currency.h"
#include "platform/db/connection.h"
#include "platform/db/connection_definitions.h"
#include "testsupport/banco_teste.h"

#include <QDate>
#include <QVariant>

namespace purchasing::teste {

using testsupport::RegistrarDefinicao;

// Goes from text straight to Currency, without passing through a floating-point value. The text
// must be one that Currency::Parse accepts, since the result is dereferenced at once.
inline QVariant M(const char* valor) {
    return QVariant::fromValue(*platform::base::Currency::Parse(QString::fromLatin1(valor)));
}

class BancoCompras {
public:
    explicit BancoCompras(
        const QString& definicao = QStringLiteral("ComprasTeste"),
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado)
        : banco_(modo), definicao_(definicao) {
        // Registered in the constructor, so the name can be handed to code that opens connections
        // by definition as soon as the object exists.
        RegistrarDefinicao(definicao_, banco_.Params());
    }
    const QString& Definicao() const { return definicao_; }
    const platform::db::ConnectionParams& Params() const { return banco_.Params(); }
    QVariant Scalar(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_.Params());
        return c.ExecScalar(sql, valores);
    }
    // Trimmed so that blank-padded CHAR columns compare equal to plain text. A null reads as an
    // empty text.
    QString Texto(const QString& sql, const QVariantList& valores = {}) {
        return Scalar(sql, valores).toString().trimmed();
    }
    // A null reads as 0, so this form cannot tell a missing value from a stored zero.
    int Inteiro(const QString& sql, const QVariantList& valores = {}) {
        return Scalar(sql, valores).toInt();
    }
    platform::base::Currency Dinheiro(const QString& sql, const QVariantList& valores = {}) {
        return Scalar(sql, valores).value<platform::base::Currency>();
    }
    void Exec(const QString& sql, const QVariantList& valores = {}) {
        platform::db::Connection c(banco_.Params());
        c.ExecSQL(sql, valores);
    }
    // The letters of bases are, in order, the flags for IPI, freight, expenses and insurance:
    // "SNSN" stores S for IPI and expenses, N for freight and insurance.
    void Fornecedor(int codigo, const QString& nome,
                    const QString& bases = QStringLiteral("SNSN")) {
        Exec(
            "insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_RAZAOSOCIAL, FOR_BSICMSIPI, "
            "FOR_BSICMSFRETE, FOR_BSICMSDESPESAS, FOR_BSICMSSEGURO) values (?, ?, ?, ?, ?, ?)",
            {codigo, nome, bases.mid(0, 1), bases.mid(1, 1), bases.mid(2, 1), bases.mid(3, 1)});
    }
    void Produto(int codigo, const QString& descricao, const QVariant& ncm = {},
                 const QVariant& cest = {}) {
        Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_CODNCM, PROD_CEST) "
            "values (?, ?, ?, ?)",
            {codigo, descricao, ncm, cest});
    }
    // Returns the generated ID_GRADE, which the caller needs to link the grade to an entry item.
    qint64 Grade(int produto, const QString& cor, const QString& tamanho) {
        return Scalar(
                   "insert into TB_PRODUTO_GRADE (ID_PRODUTO, COR, TAMANHO) values (?, ?, ?) "
                   "returning ID_GRADE",
                   {produto, cor, tamanho})
            .toLongLong();
    }
    // An open entry of the model with the numbers given; its items follow with Item.
    void Nota(int nota, const QString& modelo = QStringLiteral("55"), int fornecedor = 1,
              const QString& aPrazo = QStringLiteral("N"), const char* total = "100",
              const QVariant& chave = {}) {
        // The document number is nota * 10, so entry 7 gets number 70 and a test that mixes up key
        // and number fails. The one total fills both the product and the invoice value. The four
        // ICMS base flags are 'S' here whatever the supplier's own are.
        Exec(
            "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_APRAZO, NFE_SITUACAO, NFE_CANCELADO, "
            "NFE_TPEMITENTE, NFE_IDTIPODOCUMENTO, NFE_MODFRETE, NFE_BENOPINTERESTADUAIS, "
            "NFE_IDFORNECEDOR, NFE_DTEMISSAO, NFE_DTENTRADA, NFE_NUMERO, NFE_SERIE, "
            "NFE_VLRNOTAFISCAL, NFE_VLRPRODUTO, NFE_NATUREZAOPERACAO, NFE_CHAVE, NFE_BSICMSIPI, "
            "NFE_BSICMSFRETE, NFE_BSICMSDESPESAS, NFE_BSICMSSEGURO) values (?, ?, 'A', 'N', "
            "'T', ?, null, 2, ?, '2027-03-01', '2027-03-02', ?, '1', ?, ?, 'COMPRA', ?, 'S', "
            "'S', 'S', 'S')",
            {nota, aPrazo, modelo, fornecedor, nota * 10, M(total), M(total), chave});
    }
    // An item of `quantidade` units of `unitario`, total = quantity × unit (no discount).
    void Item(int nota, int item, int produto, const char* quantidade, const char* unitario,
              const char* total, int cfop = 1102, const QVariant& ncm = {},
              const QVariant& cest = {}) {
        // The package size is fixed at 1, so the typed and the resulting quantity are the same.
        // The total is stored as given, not calculated: for 2 units at 5 the caller passes "10".
        Exec(
            "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
            "NFEI_IDPRODUTO, NFEI_IDCFOP, NFEI_QUANTDIGITADA, NFEI_QUANTEMBALAGEM, "
            "NFEI_QUANTIDADE, NFEI_VLRUNITARIO, NFEI_VLRTOTAL, NFEI_VLRDESCONTO, NFEI_NCM, "
            "NFEI_CEST, NFEI_IDUNIDADE) values (?, ?, ?, ?, ?, 1, ?, ?, ?, 0, ?, ?, 'UN')",
            {nota, item, produto, cfop, M(quantidade), M(quantidade), M(unitario), M(total), ncm,
             cest});
    }
    // Writes only the instalment; NFE_APRAZO and the totals of the entry stay as Nota stored them.
    void Duplicata(int nota, const QString& numero, const QDate& vencimento, const char* valor) {
        Exec(
            "insert into TBNFENTRADADUPLICATA (ID_NFENTRADA, NUMERO_DOCUMENTO, DT_VENCIMENTO, "
            "VALOR) values (?, ?, ?, ?)",
            {nota, numero, vencimento, M(valor)});
    }

private:
    testsupport::BancoTeste banco_;
    QString definicao_;
};

}  // namespace purchasing::teste
