/*
 * Inserts rows straight into the tables with plain SQL, filling just the columns named in each
 * statement. Methods that create a record hand out its number from a counter in memory and return
 * it, and the caller passes that number on to the methods that add items, payments or references.
 * Headers and items are written independently: nothing here adds up totals or checks that they
 * agree, so a test can describe any combination it needs. LimparDocumentos removes the documents
 * and restarts their numbering, while customers, products and users remain.
 */
#pragma once
// Rows of the point of sale and of the outgoing notes written directly, as the point-of-sale
// program and the invoicing would write them, for the sales report tests (test support,
// header only).

#include "platform/db/connection.h"

#include <QDateTime>
#include <QVariant>

namespace analytics::teste {

// The counters know nothing of rows already in the database, so two objects over the same database
// would hand out the same numbers.
class TVendasTeste {
public:
    explicit TVendasTeste(platform::db::ConnectionParams Params) : FParams(std::move(Params)) {}

    QVariant Scalar(const QString& sql, const QVariantList& valores = {}) const {
        platform::db::Connection c(FParams);
        return c.ExecScalar(sql, valores);
    }
    // Every call opens its own connection, so two calls never share a transaction; NotaDaVenda,
    // for one, may run two separate statements.
    void Exec(const QString& sql, const QVariantList& valores = {}) const {
        platform::db::Connection c(FParams);
        c.ExecSQL(sql, valores);
    }

    void Empresa() const {
        Exec(
            "update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_ENDERECO, "
            "EMP_NUMERO, EMP_COMPLEMENTO) values (1, 'MERCADO MODELO LTDA', 'RUA DAS FLORES', "
            "'123', 'LOJA 2') matching (EMP_IDEMPRESA)");
    }
    void SemEmpresa() const { Exec("delete from TBEMPRESA"); }

    int Cliente(const QString& nome) {
        const int id = ++FCliente;
        Exec("insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL) values (:I, :N)", {id, nome});
        return id;
    }
    int Produto(const QString& descricao) {
        const int id = ++FProduto;
        Exec("insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO) values (:I, :D)",
             {id, descricao});
        return id;
    }
    int Usuario(const QString& apelido) {
        const int id = ++FUsuario;
        Exec(
            "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO, USU_ATIVO) "
            "values (:I, :A, :A, 'U', 'S')",
            {id, apelido});
        return id;
    }
    void Finalizadora(int id, const QString& descricao) const {
        Exec(
            "update or insert into TBFINALIZADORA (FIN_IDFINALIZADORA, FIN_DESCRICAO) values "
            "(:I, :D) matching (FIN_IDFINALIZADORA)",
            {id, descricao});
    }

    // A coupon: 'N' valid or 'S' cancelled.
    int Cupom(const QDateTime& emissao, int ecf, int coo, const QString& cancelado = "N",
              const QString& chave = {}, const QVariant& cliente = {}, double desconto = 0) {
        const int id = ++FCupom;
        Exec(
            "insert into TBCUPOMFISCAL (CUF_IDCPFISCAL, CUF_ECF, CUF_COOCUPOM, CUF_CANCELADO, "
            "CUF_DTEMISSAO, CUF_IDCLIENTE, CUF_VLRDESCONTO, DFE_CHAVE) values (:I, :E, :C, :S, "
            ":D, :CL, :V, :K)",
            {id, ecf, coo, cancelado, emissao, cliente, desconto,
             chave.isEmpty() ? QVariant() : QVariant(chave)});
        return id;
    }
    // The total is stored as given and not worked out from quantity, price and discount, so the
    // caller must pass it already net when that is what the case needs.
    void ItemCupom(int cupom, int item, int produto, double quantidade, double unitario,
                   double total, double desconto = 0, const QString& cancelado = "N") const {
        Exec(
            "insert into TBCUPOMFISCALITEM (CFI_IDCPFISCAL, CFI_IDITEM, CFI_IDPRODUTO, "
            "CFI_QUANTIDADE, CFI_VLRUNITARIO, CFI_VLRTOTAL, CFI_VLRDESCONTO, CFI_CANCELADO) "
            "values (:C, :I, :P, :Q, :U, :T, :D, :S)",
            {cupom, item, produto, quantidade, unitario, total, desconto, cancelado});
    }
    // The item is the payment's line number, chosen by the caller; it need not follow the order of
    // insertion.
    void PagamentoCupom(int cupom, int item, int finalizadora, double valor,
                        double troco = 0) const {
        Exec(
            "insert into TBCUPOMFISCALFINALIZADORA (CFF_IDCPFISCAL, CFF_ITEM, "
            "CFF_IDFINALIZADORA, CFF_VALOR, CFF_TROCO) values (:C, :I, :F, :V, :T)",
            {cupom, item, finalizadora, valor, troco});
    }

    // A sale: 'F' finished, 'C' cancelled.
    int Venda(const QDateTime& data, const QString& situacao = "F", const QVariant& cliente = {},
              const QVariant& usuario = {}, double desconto = 0) {
        const int id = ++FVenda;
        Exec(
            "insert into TBVENDA (VEN_IDVENDA, VEN_DATA, VEN_SITUACAO, VEN_IDCLIENTE, "
            "VEN_IDUSUARIO, VEN_VLDESCONTO) values (:I, :D, :S, :C, :U, :V)",
            {id, data, situacao, cliente, usuario, desconto});
        return id;
    }
    void ItemVenda(int venda, int item, int produto, double quantidade, double unitario,
                   double total, double desconto = 0, const QString& cancelado = "N") const {
        Exec(
            "insert into TBVENDAITEM (VENI_IDVENDA, VENI_ITEM, VENI_IDPRODUTO, VENI_QUANTIDADE, "
            "VENI_VLRVENDA, VENI_VLRTOTAL, VENI_VLRDESCONTO, VENI_CANCELADO) values (:V, :I, :P, "
            ":Q, :U, :T, :D, :S)",
            {venda, item, produto, quantidade, unitario, total, desconto, cancelado});
    }
    // May be called several times for one sale, each call adding a row. The payment forms go to
    // another table through FinalizadoraVenda, tied to the sale and not to a particular payment.
    void PagamentoVenda(int venda, const QDateTime& momento, double desconto) const {
        Exec(
            "insert into TBVENDAPAGAMENTO (ID_VENDA, DATA_HORA, VALOR_DESCONTO) values (:V, :D, "
            ":X)",
            {venda, momento, desconto});
    }
    void FinalizadoraVenda(int venda, int finalizadora, double valor, double troco = 0) const {
        Exec(
            "insert into TBVENDAPAGAMENTO_FINALIZADORA (ID_VENDA, ID_FINALIZADORA, VALOR_PAGTO, "
            "VALOR_TROCO) values (:V, :F, :P, :T)",
            {venda, finalizadora, valor, troco});
    }

    // An outgoing note of series 1 made from the sale; linked through the sale's columns or
    // through the note's origin.
    enum class Ligacao { ColunasDaVenda, Origem };
    // Writes just one of the two links, so each search in SQLVendaContadaPeloCupom can be
    // exercised alone. With Origem the note stores the sale's number and the sale is left as it
    // was; with ColunasDaVenda the origin is null and the sale receives series 1 and the note's
    // number. A module other than "VENDA" gives a note which that condition ignores.
    int NotaDaVenda(int venda, Ligacao ligacao, const QString& modulo = "VENDA") {
        const int numero = ++FNota;
        Exec(
            "insert into TBNFSAIDA (NFS_IDNFSAIDA, NFS_SERIE, NFS_SITUACAO, NFS_MODULO_ORIGEM, "
            "NFS_IDORIGEM) values (:N, 1, 'E', :M, :O)",
            {numero, modulo, ligacao == Ligacao::Origem ? QVariant(venda) : QVariant()});
        if (ligacao == Ligacao::ColunasDaVenda)
            Exec(
                "update TBVENDA set VEN_IDNFSAIDASERIE = 1, VEN_IDNFSAIDA = :N where "
                "VEN_IDVENDA = :V",
                {numero, venda});
        return numero;
    }
    void ReferenciaChave(int nota, const QString& chave) const {
        Exec("insert into TBNFSAIDA_NFEREFERENCIADA (SERIE, ID_NFSAIDA, CHAVE) values (1, :N, :C)",
             {nota, chave});
    }
    // SQLNotaRefereCupomValido accepts this pair only when exactly one coupon has it, so two
    // coupons with the same ECF and COO make the reference count for nothing.
    void ReferenciaCupom(int nota, int ecf, int coo) const {
        Exec("insert into TBNFSAIDA_CUPOM (SERIE, ID_NFSAIDA, ECF, COO) values (1, :N, :E, :C)",
             {nota, ecf, coo});
    }
    // Sets all three columns at once, so a second call replaces the first. To refer by key alone,
    // pass 0 for ECF and COO, since the condition needs both above 0; to refer by the pair alone,
    // pass an empty key, stored as null.
    void ReferenciaPropria(int nota, const QString& chave, int ecf, int coo) const {
        Exec(
            "update TBNFSAIDA set NFS_REF_CHAVE = :K, NFS_REF_ECF = :E, NFS_REF_COO = :C where "
            "NFS_SERIE = 1 and NFS_IDNFSAIDA = :N",
            {chave.isEmpty() ? QVariant() : QVariant(chave), ecf, coo, nota});
    }

    // Empties every document, so that each test writes its own with numbers from 1 again.
    void LimparDocumentos() {
        // Restarting at 0 is correct only because the rows are deleted below. The counters of
        // customers, products and users must keep going, as their rows stay and a reused number
        // would be inserted twice.
        FCupom = FVenda = FNota = 0;
        // Within each group the dependent tables come before their header. The items of outgoing
        // notes are not in the list, so a test that writes them has to delete them itself.
        for (const char* t :
             {"TBNFSAIDA_CUPOM", "TBNFSAIDA_NFEREFERENCIADA", "TBNFSAIDA",
              "TBVENDAPAGAMENTO_FINALIZADORA", "TBVENDAPAGAMENTO", "TBVENDAITEM", "TBVENDA",
              "TBCUPOMFISCALFINALIZADORA", "TBCUPOMFISCALITEM", "TBCUPOMFISCAL"})
            Exec(QStringLiteral("delete from %1").arg(QString::fromLatin1(t)));
    }

    // A key of 44 digits ending in the given number.
    static QString Chave(int n) {
        // Padding to ten digits keeps the length constant, so 7 ends the key as 0000000007, and
        // different numbers give different keys.
        return QStringLiteral("3525010000000000000000650010000000%1")
            .arg(n, 10, 10, QLatin1Char('0'));
    }

private:
    platform::db::ConnectionParams FParams;
    // Users start after 100, so the first one created here is 101.
    int FCliente = 0, FProduto = 0, FUsuario = 100, FCupom = 0, FVenda = 0, FNota = 0;
};

}  // namespace analytics::teste
