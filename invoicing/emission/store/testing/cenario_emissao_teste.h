/*
 * Seeds one known state through direct SQL, then offers shortcuts that run the store routines on
 * it and read back balances and counts. Preparar has to run before Nota, because the note names
 * client 7, products 31 and 32 and the serial that Preparar inserts. GravarAntesDoEnvio and
 * Cancelar act on note 123, so they come after Nota. The SQL goes through the database member,
 * while the routines get only its definition name.
 */
#pragma once

// The ground of the emission routines' tests: a company in SP with NF-e settings in production,
// a customer, two products with stock, a firearm in stock and, on request, outgoing note 123 of
// series 1 with two items, two duplicates, a card payment and a cheque, in a database of its own
// (embedded, or on the test server for the tests that cut links or kill processes).

#include <QDateTime>
#include <optional>
#include <tuple>

#include "invoicing/emission/store/rotinas_emissao_nfsaida.h"
#include "invoicing/notes/testing/banco_notas_teste.h"

namespace invoicing::teste {

using platform::base::Currency;

// By the NF-e key layout this reads state 35, month 2603, CNPJ 11222333000181, model 55, series
// 001, number 000000123, emission type 1 and code 12345678. It therefore agrees with kNota and
// with the numeric code used below; change them together.
inline const QString kChave = QStringLiteral("35260311222333000181550010000001231123456780");
// The non-ASCII letters take more than one byte in UTF-8, so a wrong conversion on the way through
// the database alters the text.
inline const QString kXML =
    QStringLiteral("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">ção</NFe>");
inline const TIdentidadeNFSaida kNota = TIdentidadeNFSaida::Criar(1, 123);

// A company in SP with NF-e settings, a customer, two products with stock, a firearm in stock
// and one outgoing note to close.
class CenarioEmissao {
public:
    explicit CenarioEmissao(
        testsupport::BancoTeste::Modo modo = testsupport::BancoTeste::Modo::Embarcado,
        const QString& definicao = QStringLiteral("NotasTeste"))
        : b(modo, definicao) {}
    // The company and the CFOPs are updated, not inserted, so their rows must already exist; an
    // update that matches no row passes without an error.
    void Preparar() {
        b.Exec(
            "update TBEMPRESA set EMP_UF = 'SP', EMP_VENDESEMESTOQUE = 'N' where "
            "EMP_IDEMPRESA = 1");
        b.Exec(
            "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, WS_TIPO_AMBIENTE) values "
            "(1, 'P')");
        b.Exec(
            "update TBCFOP set CFOP_DESCRESUMIDA = 'LIBERADO' where CFOP_IDCFOP in (5102, "
            "6102, 1202, 5922)");
        b.Exec(
            "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDERECO, "
            "CLI_ENDNUMERO, CLI_ENDBAIRRO, CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDCEP) values (7, "
            "'MARIA', '123.456.789-09', 'RUA B', '20', 'JARDIM', 'CAMPINAS', 'SP', '13010000')");
        for (int p : {31, 32}) {
            b.Exec(
                "insert into TBPRODUTO (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_IDUNIDADE) values "
                "(:P, 'PRODUTO', 'UN')",
                {p});
            // Saldo reads the totals in TBPRODUTO, which are not set here, so the opening 10 has
            // to reach them through the database's own handling of this movement.
            b.Exec(
                "insert into TBESTOQUE (EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, "
                "EST_QUANTIDADE, EST_TIPO, EST_OBSERVACAO) values (:P, 1, current_date, 10, "
                "'E', 'INICIAL')",
                {p});
        }
        // Serial and product must match the first item that Nota writes, ARMA-1 on product 31.
        b.Exec(
            "insert into TBPRODUTO_NUMSERIE_ARMA (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, "
            "NSERIE, ID_PRODUTO) values (1, 1, 'ARMA-1', 31)");
    }
    // Note 123 with 2 of product 31 (firearm ARMA-1) and 3 of product 32 under one CFOP.
    void Nota(const char* tipo = "S", int cfop = 5102, const char* origem = nullptr,
              const char* aPrazo = "S") {
        // Values are bound in the order the placeholders appear, so the list must follow :T, :P,
        // :O. A null origem is stored as SQL NULL, not as an empty text.
        b.Exec(
            "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_TIPO, "
            "NFS_FINALIDADE, NFS_IDCLIENTE, NFS_DTEMISSAO, NFS_VLRNOTAFISCAL, "
            "NFS_GERA_FINANCEIRO, NFS_APRAZO, NFS_MODULO_ORIGEM) values (1, 123, 'A', :T, "
            "'N', 7, '2026-03-02', 250, 'S', :P, :O)",
            {QString::fromLatin1(tipo), QString::fromLatin1(aPrazo),
             origem ? QVariant(QString::fromLatin1(origem)) : QVariant()});
        int item = 0;
        // Both tuples deduce to the same type, which the braced list needs. The quantities take
        // the opening stock of 10 down to 8 and 7 when the note is closed. An empty serial is
        // stored as NULL.
        for (const auto& [produto, quantidade, arma] :
             {std::tuple{31, 2, "ARMA-1"}, std::tuple{32, 3, ""}})
            b.Exec(
                "insert into TBNFSAIDAITEM (NFSI_SERIE, NFSI_IDNFSAIDA, NFSI_IDNFSAIDAITEM, "
                "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_IDCFOP, NFSI_ARMA_SERIE) values (1, "
                "123, :I, :P, :Q, :C, :A)",
                {++item, produto, quantidade, cfop,
                 *arma ? QVariant(QString::fromLatin1(arma)) : QVariant()});
        for (const auto& [doc, venc, valor] :
             {std::tuple{"123/1", "2026-04-02", 100}, std::tuple{"123/2", "2026-05-02", 100}})
            b.Exec(
                "insert into TBNFSAIDADUPLICATA (SERIE, ID_NFSAIDA, NUMERO_DOCUMENTO, "
                "DT_VENCIMENTO, VALOR) values (1, 123, :D, :V, :X)",
                {QString::fromLatin1(doc), QString::fromLatin1(venc), valor});
        b.Exec(
            "insert into TBNFSAIDACARTAO (SERIE, ID_NFSAIDA, CTC_PARCNUMERO, CTC_AUTORIZACAO, "
            "CTC_DTVENCIMENTO, CTC_NSU, CTC_VALOR) values (1, 123, 1, 'AUT1', '2026-04-02', "
            "'NSU1', 50)");
        b.Exec(
            "insert into TBNFSAIDACHEQUE (SERIE, ID_NFSAIDA, CHR_AGENCIA, CHR_CONTA, "
            "CHR_IDBANCO, CHR_NUMCHEQUE, CHR_DTVENCIMENTO, CHR_OBSERVACAO, CHR_VALOR) values "
            "(1, 123, '0001', '12345-6', 341, '000777', '2026-04-10', 'PRE-DATADO', 50)");
    }
    // Entries minus exits: 10 in and 2 out give 8. The cast yields a plain double that tests can
    // compare with whole numbers.
    double Saldo(int produto) {
        return b
            .Scalar(
                "select cast(PROD_QTENTRADAS - PROD_QTSAIDAS as double precision) from TBPRODUTO "
                "where "
                "PROD_IDPRODUTO = :P",
                {produto})
            .toDouble();
    }
    // Meant for queries giving a single number; a NULL or non-numeric result also comes back as 0.
    int Conta(const char* sql) { return b.Scalar(QString::fromLatin1(sql)).toInt(); }
    // An authorisation answer ready for closing the note. Status 100 is the NF-e code for
    // authorised use, and lot, key and numeric code repeat what GravarAntesDoEnvio stores.
    TAutorizacaoNFSaida Autorizacao() {
        TAutorizacaoNFSaida a;
        a.Nota = kNota;
        a.CodigoNumerico = 12345678;
        a.Status = 100;
        a.Lote = QStringLiteral("7");
        a.Chave = kChave;
        a.Protocolo = QStringLiteral("135260000000001");
        a.XML = QStringLiteral("<nfeProc>ção</nfeProc>");
        a.Motivo = QStringLiteral("Autorizado o uso da NF-e");
        a.RecebidoEm = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
        return a;
    }
    // Leaves the note as it stands once a lot is prepared but unanswered: lot 7, key, code and
    // document are stored, with status 0 and no timestamp.
    void GravarAntesDoEnvio() {
        GravarRetornoNFSaida(kNota, QStringLiteral("7"), kChave, QString(), 0, 12345678, kXML,
                             QDateTime(), QString(), b.Definicao());
    }
    // Registers an accepted cancellation: 135 is the NF-e status for an event registered and
    // linked to the note. The event is dated 11:00, one hour after the time in Autorizacao.
    // Without a valor the routine receives nullopt, not zero.
    void Cancelar(std::optional<Currency> valor = std::nullopt) {
        TRetornoCancelamentoNFSaida e;
        e.Status = 135;
        e.Motivo = QStringLiteral("Evento registrado");
        e.Justificativa = QStringLiteral("Erro de digitação");
        e.XML = QStringLiteral("<procEventoNFe/>");
        e.DataEvento = QDateTime(QDate(2026, 3, 2), QTime(11, 0));
        RegistrarCancelamentoNFSaida(kNota, QStringLiteral("ANA"), QStringLiteral("CX1"), e, valor,
                                     kXML, e.DataEvento, QStringLiteral("135260000000009"),
                                     b.Definicao());
    }

    teste::BancoNotas b;
};

}  // namespace invoicing::teste
