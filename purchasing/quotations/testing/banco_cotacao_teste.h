/*
 * Fills the quotation tables with direct SQL, without the application's own checks, and reads them
 * back as one line of text that a test compares whole. Build from the bottom up: products and
 * suppliers, then the quotation, then its products and its suppliers. Price rows are not inserted
 * here: the database adds them with a supplier, for the products already in the quotation, and
 * Preco only changes them.
 */
#pragma once
// A fresh database for the quotation tests: the purchase-entry fixture with the company row,
// units, products with stock and minimum, suppliers with phones and quotations written
// directly (test support, header only).

#include "purchasing/entries/testing/banco_compras_teste.h"

namespace purchasing::teste {

class BancoCotacao : public BancoCompras {
public:
    explicit BancoCotacao(
        const QString& definicao = QStringLiteral("CotacaoTeste"),
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado)
        : BancoCompras(definicao, modo) {
        // Update or insert matches on the primary key, so these fixed rows may already exist
        // without causing a duplicate key error.
        Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO, "
            "EMP_NUMERO, EMP_COMPLEMENTO) values (1, 'MERCADO MODELO LTDA', 'RUA DAS FLORES', "
            "'120', 'SALA 2')");
        Exec(
            "update or insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('UN', "
            "'UNIDADE')");
        Exec(
            "update or insert into TBUNIDADE (UNI_IDUNIDADE, UNI_DESCRICAO) values ('CX', "
            "'CAIXA')");
    }
    // A product with its unit, reference, minimum and maximum; active unless told.
    void ProdutoCotacao(int codigo, const QString& descricao, const char* minimo = "0",
                        const char* maximo = "0", const QString& unidade = QStringLiteral("UN"),
                        const QString& referencia = {}, bool ativo = true) {
        // An empty reference goes in as null, and the amounts come as text that M turns into bound
        // values.
        Exec(
            "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE, "
            "PROD_REFERENCIA, PROD_ESTMINIMO, PROD_ESTMAXIMO, PROD_ATIVO) values (?, ?, ?, ?, ?, "
            "?, ?)",
            {codigo, descricao, unidade, referencia.isEmpty() ? QVariant() : QVariant(referencia),
             M(minimo), M(maximo), ativo ? "S" : "N"});
    }
    // A stock movement ("E" entry, "S" exit) of the date; the database adds it to the product.
    void Movimento(int produto, const QString& tipo, const char* quantidade, const QDate& data) {
        Exec(
            "insert into TBESTOQUE (EST_IDPRODUTO, EST_DATA, EST_QUANTIDADE, EST_TIPO) values "
            "(?, ?, ?, ?)",
            {produto, data, M(quantidade), tipo});
    }
    // The phone type is written on every call, so a second phone finds it there and does not fail
    // on a duplicate key.
    void Telefone(int fornecedor, const QString& fone) {
        Exec(
            "update or insert into TBTIPOFONE (TPF_IDTIPOFONE, TPF_DESCRICAO) values ('C', "
            "'COMERCIAL')");
        Exec("insert into TBFORFONE (FORF_IDFORNECEDOR, FORF_FONE, FORF_TIPO) values (?, ?, 'C')",
             {fornecedor, fone});
    }
    void Cotacao(int codigo, const QDate& cadastro,
                 const QString& descricao = QStringLiteral("COTACAO")) {
        Exec(
            "insert into TB_COTACAO (ID_COTACAO, SITUACAO, DT_CADASTRO, DESCRICAO) values (?, "
            "'A', ?, ?)",
            {codigo, cadastro, descricao});
    }
    // When observacao is left out, its empty QVariant is stored as null.
    void ProdutoNaCotacao(int cotacao, int produto, const char* quantidade,
                          const char* embalagem = "1",
                          const QString& unidade = QStringLiteral("UN"),
                          const QVariant& observacao = {}) {
        Exec(
            "insert into TB_COTACAO_PRODUTO (ID_COTACAO, ID_PRODUTO, QT_PEDIDA, ID_UNIDADE, "
            "QT_EMBALAGEM, OBSERVACAO) values (?, ?, ?, ?, ?, ?)",
            {cotacao, produto, M(quantidade), unidade, M(embalagem), observacao});
    }
    // Add the products first. With products 10 and 11 in quotation 1, adding supplier 1 makes the
    // database create its price rows at 0 and not preferred, which Precos reads as 1:10:0.00:N
    // 1:11:0.00:N.
    void FornecedorNaCotacao(int cotacao, int fornecedor, bool preferencial = false,
                             const QString& entrega = QStringLiteral("10 DIAS"),
                             const QString& pagamento = QStringLiteral("30 DDL")) {
        Exec(
            "insert into TB_COTACAO_FORNECEDOR (ID_COTACAO, ID_FORNECEDOR, PREFERENCIAL, "
            "PRAZO_ENTREGA, PRAZO_PAGAMENTO) values (?, ?, ?, ?, ?)",
            {cotacao, fornecedor, preferencial ? "S" : "N", entrega, pagamento});
    }
    // Being an update, it changes no row when the quotation lacks that supplier or product; call
    // it after both were added.
    void Preco(int cotacao, int fornecedor, int produto, const char* valor,
               bool preferencial = false) {
        Exec(
            "update TB_COTACAO_ITEM set VL_COTADO = ?, PREFERENCIAL = ? where ID_COTACAO = ? and "
            "ID_FORNECEDOR = ? and ID_PRODUTO = ?",
            {M(valor), preferencial ? "S" : "N", cotacao, fornecedor, produto});
    }
    // The price rows as "supplier:product:price:preferred", in key order.
    QString Precos(int cotacao) {
        // The cast fixes two decimals, so a price of 0 reads 0.00 and 88 reads 88.00. The inner
        // order by sets the order in which list joins the rows.
        return Texto(
            "select list(X, ' ') from (select ID_FORNECEDOR || ':' || ID_PRODUTO || ':' || "
            "cast(VL_COTADO as numeric(18, 2)) || ':' || PREFERENCIAL as X from TB_COTACAO_ITEM "
            "where ID_COTACAO = ? order by ID_FORNECEDOR, ID_PRODUTO)",
            {cotacao});
    }
    // The products as "product:quantity:unit:package", by product.
    QString Produtos(int cotacao) {
        // Product 11 added with quantity 2 and package 12 in CX reads 11:2.00:CX:12.00.
        return Texto(
            "select list(X, ' ') from (select ID_PRODUTO || ':' || cast(QT_PEDIDA as "
            "numeric(18, 2)) || ':' || ID_UNIDADE || ':' || cast(QT_EMBALAGEM as numeric(18, 2)) "
            "as X from TB_COTACAO_PRODUTO where ID_COTACAO = ? order by ID_PRODUTO)",
            {cotacao});
    }
};

}  // namespace purchasing::teste
