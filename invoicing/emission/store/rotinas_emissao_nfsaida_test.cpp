/*
 * Exercises the emission routines and the flow composed on them, then judges the result by reading
 * the note, stock, cash book, titles and events back with SQL. The first fixture calls the
 * routines directly in the order of real use: a note, its pre-send record, then the authorisation,
 * denial or cancellation. The second adds a scripted session and a scripted cancellation answer,
 * so the whole flow runs with no authority behind it. Nothing but the tables, the script and the
 * fixture's counters carries over between steps, so repeating a call shows whether the routines
 * write twice.
 */
#include "invoicing/emission/store/rotinas_emissao_nfsaida.h"
#include "invoicing/emission/store/composicao_emissao_nfsaida.h"

#include <gtest/gtest.h>

#include "invoicing/emission/store/testing/cenario_emissao_teste.h"
#include "platform/db/errors.h"

namespace invoicing {
namespace {

using platform::base::Currency;
using teste::Erro;

using teste::kChave;
using teste::kNota;
using teste::kXML;

// Inherits the scenario so that tests can call Nota, Saldo, Conta and the rest unqualified.
// GoogleTest builds a new fixture for each test, so Preparar runs before every one and no test
// sees the rows of another.
class RotinasEmissaoTest : public ::testing::Test, public teste::CenarioEmissao {
protected:
    void SetUp() override { Preparar(); }
};

// Follows one note through its stored status: 0 after the pre-send record blocks a new send, 225
// frees it, a new attempt under lot 8 starts again at 0, and 108 leaves it blocked.
TEST_F(RotinasEmissaoTest, GravacaoAntesDoEnvioGuardaOsBytesEPrendeONovoEnvio) {
    Nota();
    GravarAntesDoEnvio();
    // Compared as bytes, not as text, so a change of encoding on the way into the column would
    // show.
    EXPECT_EQ(b.Scalar("select NFS_NFE_XML from TBNFSAIDA").toByteArray(), kXML.toUtf8());
    // A null in one column turns the whole concatenation null, so one comparison also proves that
    // the four fields are filled. The final 0 is the status of an attempt with no answer yet.
    EXPECT_EQ(b.Scalar("select NFS_NFE_CHAVE || '|' || NFS_NFE_LOTE || '|' || NFS_NFE_CNF || '|' "
                       "|| NFS_NFE_STATUS_CODIGO from TBNFSAIDA")
                  .toString(),
              kChave + QStringLiteral("|7|12345678|0"));
    const QString aguarda = QStringLiteral(
        "O lote 7 aguarda confirmação. Use Consultar situação antes de tentar novo envio.");
    EXPECT_EQ(Erro([&] { VerificarDisponibilidadeEnvio(kNota, b.Definicao()); }), aguarda);
    // A second workstation's pre-send record is refused the same way: one transmission.
    EXPECT_EQ(Erro([&] { GravarAntesDoEnvio(); }), aguarda);

    // A rejection frees the note for a corrected send under its number.
    EXPECT_TRUE(RegistrarRejeicaoLote(kNota, QStringLiteral("7"), 225, QStringLiteral("Rejeição"),
                                      b.Definicao()));
    // The lot already has its answer, so a second one returns false and writes nothing: the status
    // read below is still 225, not 226.
    EXPECT_FALSE(
        RegistrarRejeicaoLote(kNota, QStringLiteral("7"), 226, QStringLiteral("x"), b.Definicao()));
    // An empty lot number matches no attempt, so the call returns false rather than marking the
    // note.
    EXPECT_FALSE(RegistrarRejeicaoLote(kNota, QString(), 226, QStringLiteral("x"), b.Definicao()));
    EXPECT_EQ(b.Scalar("select NFS_NFE_STATUS_CODIGO from TBNFSAIDA").toInt(), 225);
    EXPECT_EQ(Erro([&] { VerificarDisponibilidadeEnvio(kNota, b.Definicao()); }), QString());
    // Status 0 with an empty protocol and a null date is how an attempt is recorded before it has
    // an answer. The key and numeric code are those of lot 7; the lot number is what changes.
    GravarRetornoNFSaida(kNota, QStringLiteral("8"), kChave, QString(), 0, 12345678, kXML,
                         QDateTime(), QString(), b.Definicao());
    EXPECT_EQ(b.Scalar("select NFS_NFE_LOTE from TBNFSAIDA").toInt(), 8);

    // A status that is no rejection (a service stopped) keeps the lot pending.
    EXPECT_TRUE(RegistrarRejeicaoLote(kNota, QStringLiteral("8"), 108, QStringLiteral("Parado"),
                                      b.Definicao()));
    // The call above returned true and yet the note is still blocked: the result says that the
    // status was written, not that the note may be sent again.
    EXPECT_EQ(Erro([&] { VerificarDisponibilidadeEnvio(kNota, b.Definicao()); }),
              QStringLiteral("O lote 8 aguarda confirmação. Use Consultar situação antes de "
                             "tentar novo envio."));
}

// Closes a note of 250.00 and checks every table the closing writes, then repeats the
// authorisation and sends one with a wrong key to prove that neither alters the result.
TEST_F(RotinasEmissaoTest, AutorizacaoFechaUmaSoVezComEstoqueArmaCaixaETitulos) {
    Nota();
    GravarAntesDoEnvio();
    GravarAutorizacaoNFSaida(Autorizacao(), QStringLiteral("ANA"), QStringLiteral("CX1"),
                             b.Definicao());
    // Run after each of the three calls. Its totals would give away a second closing: the cash
    // line would read 2 entries and 500.0000, and product 31 would stand at 6 instead of 8.
    const auto conferir = [&] {
        EXPECT_EQ(b.Scalar("select NFS_SITUACAO || NFS_NFE_PROTOCOLO from TBNFSAIDA").toString(),
                  QStringLiteral("E135260000000001"));
        // The authorised document has replaced the XML stored before the send. Its accented
        // letters make the comparison depend on the UTF-8 encoding.
        EXPECT_EQ(b.Scalar("select NFS_NFE_XML from TBNFSAIDA").toByteArray(),
                  QByteArray("<nfeProc>ção</nfeProc>"));
        // Both products start with 10 units; the items take 2 of product 31 and 3 of product 32.
        EXPECT_EQ(Saldo(31), 8);
        EXPECT_EQ(Saldo(32), 7);
        EXPECT_EQ(Conta("select count(*) from TBPRODUTO where PROD_ULTIMAVENDA = current_date"), 2);
        EXPECT_EQ(b.Scalar("select NFS_IDNFSAIDA from TBPRODUTO_NUMSERIE_ARMA").toInt(), 123);
        EXPECT_EQ(b.Scalar("select count(*) || ' ' || sum(CXA_VALOR) || ' ' || max(CXA_TIPO) || "
                           "' ' || max(CXA_ORIGEM_MODULO) from TBCAIXA")
                      .toString(),
                  QStringLiteral("1 250.0000 C NFE"));
        // The inner select sorts the instalments, so the list gives 1/2 before 2/2. The origin id
        // pads the note number to ten digits and the series to three: note 123 of series 1 becomes
        // 0000000123/001, the same text that marks the card and the cheque below.
        EXPECT_EQ(b.Scalar("select list(REC_PARCNUMERO || '/' || REC_PARCQUANTIDADE || ' ' || "
                           "REC_VALOR || ' ' || REC_SITUACAO || ' ' || REC_ORIGEM_MODULO_ID || ' "
                           "' || REC_IDNFSAIDA || ' ' || REC_NFSERIE, ';') from (select * from "
                           "TBCONTAR order by REC_PARCNUMERO)")
                      .toString(),
                  QStringLiteral("1/2 100.0000 A 0000000123/001 123 1;2/2 100.0000 A "
                                 "0000000123/001 123 1"));
        EXPECT_EQ(Conta("select count(*) from TBCARTAOCONTROLE where CTC_ORIGEM_MODULO = 'NFE' "
                        "and CTC_ORIGEM_MODULO_ID = '0000000123/001' and CTC_SITUACAO = 'A'"),
                  1);
        // The trims drop the blank padding of fixed-width columns, which would otherwise end up
        // inside the compared text.
        EXPECT_EQ(b.Scalar("select list(CHR_IDBANCO || ' ' || trim(CHR_AGENCIA) || ' ' || "
                           "trim(CHR_CONTA) || ' ' || trim(CHR_NUMCHEQUE) || ' ' || "
                           "CHR_DTVENCIMENTO || ' ' || CHR_VALOR || ' ' || CHR_SITUACAO || ' ' || "
                           "CHR_IDCLIENTE || ' ' || CHR_ORIGEM_MODULO || ' ' || "
                           "CHR_ORIGEM_MODULO_ID || ' ' || trim(CHR_OBSERVACAO), ';') from "
                           "TBCHEQUERECEB")
                      .toString(),
                  QStringLiteral("341 0001 12345-6 000777 2026-04-10 50.0000 A 7 NFE "
                                 "0000000123/001 PRE-DATADO"));
    };
    conferir();
    // The same authorisation again changes nothing.
    GravarAutorizacaoNFSaida(Autorizacao(), QStringLiteral("ANA"), QStringLiteral("CX1"),
                             b.Definicao());
    conferir();
    // An answer for another key is refused.
    TAutorizacaoNFSaida outra = Autorizacao();
    // Replaces just the last of the key's 44 digits, to show that the whole key is compared and
    // not merely its beginning.
    outra.Chave = kChave.left(43) + QLatin1Char('9');
    EXPECT_EQ(Erro([&] { GravarAutorizacaoNFSaida(outra, QString(), QString(), b.Definicao()); }),
              QStringLiteral("A chave, o lote ou o protocolo informado diverge da tentativa "
                             "registrada."));
    // The refusal leaves the first authorisation as it was: the closing is neither undone nor
    // repeated.
    conferir();
}

// Closes and cancels three kinds of note: an outgoing one, an incoming one and one that came from
// a sale. After the cancellation the stock must be back at the balance read before the goods
// moved, whoever moved them.
TEST_F(RotinasEmissaoTest, CancelamentoDesfazOFechamentoPorTipoDeNota) {
    struct Caso {
        const char* tipo;
        int cfop;
        const char* origem;
    } casos[] = {{"S", 5102, nullptr}, {"E", 1202, nullptr}, {"S", 5102, "VENDA"}};
    for (const Caso& c : casos) {
        // Each round clears what the previous one left. Titles, cards and cheques need no delete
        // here, since the cancellation has already removed them, as checked at the end of the
        // round.
        b.Exec("delete from TBNFSAIDA");
        b.Exec("delete from TBCAIXA");
        b.Exec("delete from TB_NFELETRONICA_EVENTO");
        b.Exec("delete from TBESTOQUE where EST_OBSERVACAO <> 'INICIAL'");
        // Puts the product counters back to 10 in and 0 out, so a round does not start from the
        // movements of the one before.
        b.Exec("update TBPRODUTO set PROD_QTENTRADAS = 10, PROD_QTSAIDAS = 0");
        Nota(c.tipo, c.cfop, c.origem);
        // For a sale note, the balance before the sale took the goods out.
        const double antes31 = Saldo(31), antes32 = Saldo(32);
        // Stands in for the sale, which takes out 2 and 3 units before the note is closed. The
        // history text pads the note number to nine digits, not to the ten used in the origin id
        // of the titles.
        if (c.origem) {
            // The sale moved the stock out under the closing's history.
            for (const auto& [p, q] : {std::pair{31, 2}, std::pair{32, 3}})
                b.Exec(
                    "insert into TBESTOQUE (EST_IDPRODUTO, EST_IDTIPOMOVIMENTO, EST_DATA, "
                    "EST_QUANTIDADE, EST_TIPO, EST_OBSERVACAO) values (:P, 2, current_date, "
                    ":Q, 'S', 'FECHAMENTO DA NOTA FISCAL DE SAIDA NUMERO 000000123 SERIE 1')",
                    {p, q});
        }
        // Read after the sale's movements and before the closing, so the comparison below isolates
        // what the closing itself does: no change for a sale note, some change for the other two.
        const double fechamento32 = Saldo(32);
        GravarAntesDoEnvio();
        GravarAutorizacaoNFSaida(Autorizacao(), QStringLiteral("ANA"), QStringLiteral("CX1"),
                                 b.Definicao());
        // The closing moves the stock, except a sale's (the sale moved it).
        EXPECT_EQ(Saldo(32) == fechamento32, c.origem != nullptr) << c.tipo << c.cfop;
        Cancelar();
        Cancelar();  // recorded once
        EXPECT_EQ(Saldo(31), antes31) << c.tipo << c.cfop << (c.origem ? c.origem : "");
        EXPECT_EQ(Saldo(32), antes32) << c.tipo << c.cfop << (c.origem ? c.origem : "");
        EXPECT_EQ(b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), QStringLiteral("C"));
        // The cancellation leaves the authorised document in the note; its own record goes to the
        // event table.
        EXPECT_EQ(b.Scalar("select NFS_NFE_XML from TBNFSAIDA").toByteArray(),
                  QByteArray("<nfeProc>ção</nfeProc>"));
        // Counts cannot be negative, so a sum of 0 means that each of the three tables is empty:
        // the rows are deleted, not marked as cancelled.
        EXPECT_EQ(Conta("select count(*) from TBCONTAR") +
                      Conta("select count(*) from TBCARTAOCONTROLE") +
                      Conta("select count(*) from TBCHEQUERECEB"),
                  0);
        // The firearm is released from the note, so its serial number can be tied to another one.
        EXPECT_TRUE(b.Scalar("select NFS_IDNFSAIDA from TBPRODUTO_NUMSERIE_ARMA").isNull());
        EXPECT_EQ(Conta("select count(*) from TB_NFELETRONICA_EVENTO where TIPO = 'CANC' and "
                        "NUMERO_PROTOCOLO = '135260000000009'"),
                  1);
        // The cash entry of the closing is reversed by the note's own total.
        const QString esperado =
            QString::fromLatin1(*c.tipo == 'S' ? "C 250.0000;D 250.0000" : "C 250.0000;D 250.0000");
        // Listed by entry id, the credit of the closing comes first and a single debit of the same
        // amount follows, although Cancelar ran twice. The net effect on the cash book is 0.
        EXPECT_EQ(b.Scalar("select list(CXA_TIPO || ' ' || CXA_VALOR, ';') from (select * from "
                           "TBCAIXA order by CXA_IDCAIXA)")
                      .toString(),
                  esperado);
    }
}

// With the environment set to H, the closing skips the stock but still ties the firearm to the
// note and writes the cash entry. The cancellation must skip the stock too, or it would return 2
// units that never left and raise product 31 to 12.
TEST_F(RotinasEmissaoTest, HomologacaoNaoMovimentaEstoqueNemNoCancelamento) {
    b.Exec("update TB_NFELETRONICA_CFG set WS_TIPO_AMBIENTE = 'H'");
    Nota("S", 5102, nullptr, "N");
    GravarAntesDoEnvio();
    GravarAutorizacaoNFSaida(Autorizacao(), QString(), QString(), b.Definicao());
    EXPECT_EQ(Saldo(31), 10);
    EXPECT_EQ(Conta("select count(*) from TBCONTAR"), 0);  // not on credit
    EXPECT_EQ(b.Scalar("select NFS_IDNFSAIDA from TBPRODUTO_NUMSERIE_ARMA").toInt(), 123);
    // A zero amount is not the same as no amount: zero adds no reversal to the cash book, while an
    // empty optional would reverse the note's own total.
    Cancelar(Currency());
    EXPECT_EQ(Saldo(31), 10);
    EXPECT_EQ(Conta("select count(*) from TBCAIXA"), 1);  // the given reversal was 0
}

// Covers the lot lookup and then the resend, whose callback receives the stored XML and supplies
// the authority's answer.
TEST_F(RotinasEmissaoTest, LotePendenteSoDepoisDe217EReenvioComOsBytesGravados) {
    Nota();
    GravarAntesDoEnvio();
    QString lote;
    LerLotePendenteNFSaida(kNota, 217, kChave, lote, b.Definicao());
    EXPECT_EQ(lote, QStringLiteral("7"));
    // The variable still holds 7 from the call above, so the empty result shows that the routine
    // clears it when the status is not 217, instead of leaving the old lot there.
    LerLotePendenteNFSaida(kNota, 204, kChave, lote, b.Definicao());
    EXPECT_EQ(lote, QString());
    // A key cut to 43 digits does not match the stored one, so even with status 217 no lot is
    // given.
    LerLotePendenteNFSaida(kNota, 217, kChave.left(43), lote, b.Definicao());
    EXPECT_EQ(lote, QString());

    TRespostaTransmissaoNFSaida resposta;
    bool gravou = true;
    QString enviado;
    // The callback takes the place of the transmission: it keeps the XML it was handed and answers
    // with rejection 539. The routine then stores that status and reports it through the flag.
    ReenviarLotePendenteNFSaida(
        kNota, kChave, QStringLiteral("7"), resposta, gravou,
        [&](const QString& xml, TRespostaTransmissaoNFSaida& r) {
            enviado = xml;
            r = {true, 539, QStringLiteral("Duplicidade com diferença na chave")};
        },
        b.Definicao());
    EXPECT_EQ(enviado.toUtf8(), kXML.toUtf8());
    EXPECT_TRUE(gravou);
    EXPECT_EQ(b.Scalar("select NFS_NFE_STATUS_CODIGO from TBNFSAIDA").toInt(), 539);
    // Answered meanwhile: the lot no longer qualifies.
    EXPECT_EQ(Erro([&] {
                  // The status is now 539 and no longer 0, so the lot is not awaiting an answer
                  // and the resend is refused. This keeps a lot that was answered in the meantime
                  // from going out again.
                  ReenviarLotePendenteNFSaida(
                      kNota, kChave, QStringLiteral("7"), resposta, gravou,
                      [](const QString&, TRespostaTransmissaoNFSaida&) {}, b.Definicao());
              }),
              QStringLiteral("O lote ou o XML da nota mudou. Consulte a situação novamente."));
}

// The denial may be repeated on a note already denied, but is refused once the note has become E,
// so a late denial cannot overwrite an authorisation.
TEST_F(RotinasEmissaoTest, DenegacaoEventosEXMLRecuperado) {
    Nota();
    GravarAntesDoEnvio();
    RegistrarDenegacaoNFSaida(kNota, b.Definicao());
    RegistrarDenegacaoNFSaida(kNota, b.Definicao());
    EXPECT_EQ(b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), QStringLiteral("D"));
    // The event is stored by a separate call from the denial and accepts a note already in
    // situation D. Its status, lot and sequence are the values passed in, not ones read from the
    // note.
    RegistrarEventoNFSaida(kNota, QStringLiteral("ENV"), QStringLiteral("Envio de Nota Fiscal"),
                           kXML, QString(), QStringLiteral("Denegado"), 110, QStringLiteral("1352"),
                           QDateTime(QDate(2026, 3, 2), QTime(9, 0)), QStringLiteral("7"),
                           QDateTime(QDate(2026, 3, 2), QTime(9, 0)), 1, b.Definicao());
    EXPECT_EQ(b.Scalar("select TIPO || ' ' || STATUS || ' ' || LOTE || ' ' || SEQUENCIA from "
                       "TB_NFELETRONICA_EVENTO")
                  .toString(),
              QStringLiteral("ENV 110 7 1"));
    EXPECT_EQ(b.Scalar("select XML from TB_NFELETRONICA_EVENTO").toByteArray(), kXML.toUtf8());
    AtualizarXMLNFSaida(kNota, kChave, QByteArray("<nfeProc/>"), b.Definicao());
    EXPECT_EQ(b.Scalar("select NFS_NFE_XML from TBNFSAIDA").toByteArray(),
              QByteArray("<nfeProc/>"));
    // The recovered XML is accepted just for the key the note holds now; a key with another last
    // digit is refused, so a document fetched for an older key cannot replace the current one.
    EXPECT_EQ(Erro([&] {
                  AtualizarXMLNFSaida(kNota, kChave.left(43) + QLatin1Char('1'), QByteArray("x"),
                                      b.Definicao());
              }),
              QStringLiteral("A chave da nota mudou. Atualize a lista antes de recuperar o XML."));
    b.Exec("update TBNFSAIDA set NFS_SITUACAO = 'E'");
    EXPECT_EQ(Erro([&] { RegistrarDenegacaoNFSaida(kNota, b.Definicao()); }),
              QStringLiteral("A situação da nota mudou. Atualize a lista antes de registrar a "
                             "denegação."));
}

// Starts from a note that meets every condition and spoils one piece of data at a time, reading
// the conditions again after each change.
TEST_F(RotinasEmissaoTest, PreCondicoesEEstoque) {
    Nota();
    TPreCondicoesEmissaoNFSaida p;
    LerPreCondicoesEmissao(kNota, p, b.Definicao());
    EXPECT_FALSE(p.CFOPInterestadualEmOperacaoInterna);
    EXPECT_FALSE(p.DestinatarioAusente);
    EXPECT_EQ(p.CampoEnderecoAusente, QString());  // Campinas has its IBGE code
    EXPECT_EQ(p.CFOPsNaoLiberados, QString());

    // A CFOP counts as not released when its short description is null, and its code is what the
    // routine returns for the message.
    b.Exec("update TBCFOP set CFOP_DESCRESUMIDA = null where CFOP_IDCFOP = 5102");
    LerPreCondicoesEmissao(kNota, p, b.Definicao());
    EXPECT_EQ(p.CFOPsNaoLiberados, QStringLiteral("5102"));

    // A single blank counts as a missing value. The result is the field's label, ready to be shown
    // to the user.
    b.Exec("update TBCLIENTE set CLI_ENDBAIRRO = ' '");
    LerPreCondicoesEmissao(kNota, p, b.Definicao());
    EXPECT_EQ(p.CampoEnderecoAusente, QStringLiteral("Bairro"));

    // An interstate CFOP delivered inside the company's state, the customer elsewhere.
    b.Exec("update TBCLIENTE set CLI_ENDUF = 'RJ'");
    b.Exec("update TBNFSAIDAITEM set NFSI_IDCFOP = 6102 where NFSI_IDNFSAIDAITEM = 2");
    LerPreCondicoesEmissao(kNota, p, b.Definicao());
    EXPECT_FALSE(p.CFOPInterestadualEmOperacaoInterna);
    // The delivery state takes precedence over the customer's. The customer in RJ makes 6102 valid
    // as an interstate operation; delivery in SP, the company's state, turns the operation
    // internal and the same CFOP becomes wrong.
    b.Exec("update TBNFSAIDA set ENTREGA_UF = 'SP'");
    LerPreCondicoesEmissao(kNota, p, b.Definicao());
    EXPECT_TRUE(p.CFOPInterestadualEmOperacaoInterna);

    b.Exec("update TBNFSAIDA set NFS_IDCLIENTE = null");
    b.Exec("update TBNFSAIDA set ENTREGA_UF = null");
    LerPreCondicoesEmissao(kNota, p, b.Definicao());
    EXPECT_TRUE(p.DestinatarioAusente);

    EXPECT_TRUE(ExigeEstoqueEmissao(b.Definicao()));
    EXPECT_EQ(Erro([&] { ValidarEstoqueNFSaida(kNota, b.Definicao()); }), QString());
    // The balance is 10, so the original 2 units passed and 10.5 does not. The message gives the
    // quantity asked for, not the balance.
    b.Exec("update TBNFSAIDAITEM set NFSI_QUANTIDADE = 10.5 where NFSI_IDNFSAIDAITEM = 1");
    EXPECT_EQ(Erro([&] { ValidarEstoqueNFSaida(kNota, b.Definicao()); }),
              QStringLiteral("Estoque não disponível para este produto:\r\n31 - "
                             "PRODUTO\r\nQuantidade: 10.5"));
    QString documento;
    // The document comes back with its punctuation, so a caller that needs bare digits has to
    // strip it.
    LerDocumentoEmitente(documento, b.Definicao());
    EXPECT_EQ(documento, QStringLiteral("11.222.333/0001-81"));
}

// The composed flow on the real routines, with a session that answers as scripted: what the
// authority would answer, and the bytes each transmission carried.
class SessaoAutoridade : public ISessaoEmissaoNFSaida {
public:
    // Belongs to the fixture and is shared by reference with every session, so a test can change
    // an answer between two calls and the list of transmissions adds up across sessions. The
    // defaults describe an authority that authorises at once; 217 is its answer for a note that is
    // not in its database.
    struct Roteiro {
        TRespostaTransmissaoNFSaida envio;
        int statusEnvio = 100;
        int statusConsulta = 100;
        int statusCarregado = 217;
        QStringList transmitidos;
    };
    explicit SessaoAutoridade(Roteiro& r) : r_(r) {}
    // An empty result means that no authorised XML was found beforehand, so the flow goes on to
    // transmit.
    QByteArray LocalizarXMLAutorizado(const TNotaEnvioNFSaida&, const QString&,
                                      const QString&) override {
        return {};
    }
    void Preencher(const TNotaEnvioNFSaida&) override {}
    TResultadoEnvioNFSaida AssinarEValidar() override { return {}; }
    // Depends on the order of calls: before Enviar it gives status 0 and no protocol, which is
    // what the pre-send record needs; afterwards it gives the scripted answer.
    TDocumentoFiscalNFSaida DocumentoAtual() override { return Documento(respondido_); }
    // Adds the transmission to the list even when it is scripted to fail, because the authority
    // may have received it. A failure sets the status back to 0, so the document still looks
    // unanswered.
    TRespostaTransmissaoNFSaida Enviar(const QString&) override {
        r_.transmitidos << kXML;
        respondido_ = r_.envio.Falhou ? 0 : r_.statusEnvio;
        return r_.envio;
    }
    // Answers in three forms: 100 brings the authorised document, 101 brings the cancellation, and
    // another status such as 217 brings just the status and the key.
    TConsultaFiscalNFSaida Consultar(const TNotaEnvioNFSaida&, const QString&) override {
        TConsultaFiscalNFSaida c;
        c.Situacao.Status = r_.statusConsulta;
        c.Situacao.Chave = kChave;
        c.TemDocumento = r_.statusConsulta == 100;
        if (c.TemDocumento)
            c.Documento = Documento(100);
        if (r_.statusConsulta == 101) {
            // The same protocol that the scripted cancellation returns, so a later query with 101
            // speaks of an event that is already recorded and must not be stored twice.
            c.Cancelamento.Protocolo = QStringLiteral("135260000000009");
            c.Cancelamento.Evento.Status = 135;
        }
        return c;
    }
    void ValidarIdentidadeEAssinatura(const TNotaEnvioNFSaida&, const QString&) override {}
    int ConsultarXMLCarregado() override { return r_.statusCarregado; }
    // Keeps the XML it is given, unlike Enviar, which notes the constant. The list can therefore
    // show that the resent text is the stored one.
    TRespostaTransmissaoNFSaida Reenviar(const QString& xml, const QString&) override {
        r_.transmitidos << xml;
        return {};
    }

private:
    // With status 0 the protocol, receipt date and reason stay empty and the protocol is marked as
    // not compatible; another status fills them in.
    static TDocumentoFiscalNFSaida Documento(int status) {
        TDocumentoFiscalNFSaida d;
        d.Retorno.Nota = kNota;
        d.Retorno.CodigoNumerico = 12345678;
        d.Retorno.Status = status;
        d.Retorno.Chave = kChave;
        d.Retorno.XML = kXML;
        if (status != 0) {
            d.Retorno.Protocolo = QStringLiteral("135260000000001");
            d.Retorno.RecebidoEm = QDateTime(QDate(2026, 3, 2), QTime(10, 0));
            d.Retorno.Motivo = QStringLiteral("Autorizado o uso da NF-e");
        }
        d.DataEmissao = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
        d.ProtocoloCompativel = status != 0;
        return d;
    }
    // A reference, so the script must outlive the session. The fixture owns it and lives until the
    // test ends.
    Roteiro& r_;
    // Kept per session: a new session starts unanswered even if an earlier one was authorised.
    int respondido_ = 0;
};

// Reuses the database set-up of the base fixture and puts the flow on top of it. Deriving from a
// fixture does not run its tests again.
class ComposicaoEmissaoTest : public RotinasEmissaoTest {
protected:
    // Composes a new flow on every call, as if the program had been restarted in between: what the
    // next call knows about the note has to come from the tables. The lambdas hold the fixture's
    // pointer, so a flow must not outlive the test.
    std::shared_ptr<IFluxoEmissaoNFSaida> Fluxo() {
        return ComporEmissaoNFSaida(
            [this] { return std::make_shared<SessaoAutoridade>(roteiro); },
            [this](const TSolicitacaoCancelamentoNFSaida&, const QString&, std::int64_t lote,
                   const QDateTime& data, TRespostaCancelamentoNFSaida& resposta) {
                // Counted before the answer is filled in, so a cancellation that the authority
                // refuses counts as transmitted too.
                ++cancelamentosTransmitidos;
                resposta.Retorno.Protocolo = QStringLiteral("135260000000009");
                resposta.Retorno.RecebidoEm = data;
                resposta.Retorno.Evento.Status = statusCancelamento;
                resposta.Retorno.Evento.Lote = QString::number(lote);
                resposta.Retorno.Evento.DataEvento = data;
                resposta.XMLNota = kXML;
            },
            b.Definicao());
    }
    // Reads the situation and key from the table at each call, as a refreshed list would, so a
    // second send or query starts from what the previous step recorded.
    TNotaEnvioNFSaida Dados() {
        TNotaEnvioNFSaida d;
        d.Nota = kNota;
        d.Tipo = QStringLiteral("S");
        d.Situacao = b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString();
        d.Chave = b.Scalar("select NFS_NFE_CHAVE from TBNFSAIDA").toString();
        d.DataEmissao = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
        return d;
    }
    // The lot number is always 7 here, which is why the messages about a pending lot name it.
    TResultadoEnvioNFSaida Enviar() {
        return Fluxo()->Enviar(Dados(), QStringLiteral("ANA"), QStringLiteral("CX1"),
                               [] { return 7; }, {}, {});
    }
    TSolicitacaoCancelamentoNFSaida Solicitacao() {
        TSolicitacaoCancelamentoNFSaida s;
        s.Nota = kNota;
        s.Chave = kChave;
        s.ValorEstorno = Currency::FromDoubleBankers(250);
        return s;
    }
    SessaoAutoridade::Roteiro roteiro;
    int statusCancelamento = 135;
    int cancelamentosTransmitidos = 0;
};

// Takes one note through sending, cancelling and a later query, checking that each step writes its
// rows once.
TEST_F(ComposicaoEmissaoTest, EnvioAutorizadoFechaANotaComUmEventoENumeracao) {
    Nota();
    const TResultadoEnvioNFSaida r = Enviar();
    EXPECT_EQ(r.Estado, TEstadoEnvioNFSaida::eeConcluido) << r.Mensagem.toStdString();
    EXPECT_EQ(b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), QStringLiteral("E"));
    EXPECT_EQ(Saldo(31), 8);
    EXPECT_EQ(Conta("select count(*) from TBCAIXA"), 1);
    EXPECT_EQ(Conta("select count(*) from TBCONTAR"), 2);
    EXPECT_EQ(Conta("select count(*) from TB_NFELETRONICA_EVENTO where TIPO = 'ENV'"), 1);
    // Conta reads a plain number here, not a count: the company's last emitted number has advanced
    // to that of the note.
    EXPECT_EQ(Conta("select EMP_NFE_ULTEMITIDA from TBEMPRESA"), 123);
    EXPECT_EQ(roteiro.transmitidos.size(), 1);
    // An emitted note is not sent again.
    EXPECT_EQ(Erro([&] { Enviar(); }),
              QStringLiteral("Somente notas abertas e sem protocolo podem ser enviadas."));

    // Cancelled at the authority: titles deleted, cash reversed by the amount asked, one event.
    TSolicitacaoCancelamentoNFSaida s;
    s.Nota = kNota;
    s.Chave = kChave;
    s.ValorEstorno = Currency::FromDoubleBankers(250);
    Fluxo()->Cancelar(s, QStringLiteral("ANA"), QStringLiteral("CX1"), [] { return 31; }, {});
    EXPECT_EQ(b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), QStringLiteral("C"));
    EXPECT_EQ(Conta("select count(*) from TBCONTAR"), 0);
    EXPECT_EQ(Saldo(31), 10);
    // A later query that returns 101 records nothing twice.
    roteiro.statusConsulta = 101;
    Fluxo()->Consultar(Dados(), kXML, QString(), QString(), false);
    EXPECT_EQ(Conta("select count(*) from TB_NFELETRONICA_EVENTO where TIPO = 'CANC'"), 1);
    // The two entries are that of the closing and its reversal; the query that returned 101 added
    // no third.
    EXPECT_EQ(Conta("select count(*) from TBCAIXA"), 2);
}

// A send without an answer leaves the note open and blocked. The way out is a query: 217 shows
// that the authority does not have the note, and the stored lot may then be sent again.
TEST_F(ComposicaoEmissaoTest, SemRespostaFicaPendenteEAte217ReenviaOsMesmosBytes) {
    Nota();
    // A failure with code 0 is a transmission that got no answer, so the flow can neither close
    // the note nor free it.
    roteiro.envio = {true, 0, QStringLiteral("Tempo esgotado")};
    TResultadoEnvioNFSaida r = Enviar();
    EXPECT_EQ(r.Estado, TEstadoEnvioNFSaida::eeErro);
    EXPECT_EQ(r.Mensagem, QStringLiteral("O lote 7 aguarda confirmação. Use Consultar situação "
                                         "antes de repetir a operação. Tempo esgotado"));
    EXPECT_EQ(b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), QStringLiteral("A"));
    EXPECT_EQ(Erro([&] { Enviar(); }),
              QStringLiteral("O lote 7 aguarda confirmação. Use Consultar situação antes de "
                             "tentar novo envio."));

    roteiro.statusConsulta = 217;
    const TResultadoConsultaNFSaida c =
        Fluxo()->Consultar(Dados(), kXML, QString(), QString(), true);
    // An assertion that stops the test, since the resend below needs this lot number.
    ASSERT_EQ(c.Lote, QStringLiteral("7"));
    // The scripted resend answers with a default value and carries no authorisation, so the 100
    // reported by the flow comes from this query status.
    roteiro.statusConsulta = 100;
    const TResultadoConsultaNFSaida f =
        Fluxo()->Reenviar(kNota, kChave, c.Lote, QStringLiteral("ANA"), QStringLiteral("CX1"));
    EXPECT_EQ(f.Status, 100);
    // The first entry is the original send and the second is what was read back from the note, so
    // equality proves that the document was not generated or signed anew.
    EXPECT_EQ(roteiro.transmitidos, QStringList({kXML, kXML}));
    EXPECT_EQ(b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), QStringLiteral("E"));
    // A second query of the authorised note closes nothing again.
    Fluxo()->Consultar(Dados(), QStringLiteral("<nfeProc>x</nfeProc>"), QString(), QString(),
                       false);
    EXPECT_EQ(Conta("select count(*) from TBCAIXA"), 1);
    EXPECT_EQ(Saldo(31), 8);
}

// A billing whose future-delivery remittance is open or emitted is refused before its
// cancellation goes out; a refused event (573 or another status) writes nothing; once the
// remittance is cancelled the billing's cancellation goes out and is recorded.
TEST_F(ComposicaoEmissaoTest, CancelamentoSoSaiSemRemessaEStatusRecusadoNadaGrava) {
    Nota();
    ASSERT_EQ(Enviar().Estado, TEstadoEnvioNFSaida::eeConcluido);
    b.Exec(
        "insert into TBNFSAIDA (NFS_SERIE, NFS_IDNFSAIDA, NFS_SITUACAO, NFS_TIPO, NFS_FINALIDADE, "
        "NFS_IDCLIENTE, NFS_DTEMISSAO) values (1, 124, 'E', 'S', 'N', 7, '2026-03-03')");
    b.Exec(
        "insert into TBNFSAIDAITEM (NFSI_SERIE, NFSI_IDNFSAIDA, NFSI_IDNFSAIDAITEM, "
        "NFSI_IDPRODUTO, NFSI_QUANTIDADE, NFSI_IDCFOP) values (1, 124, 1, 31, 2, 5117)");
    // This row ties the remittance to the billing: note 124 refers to the key of note 123. Without
    // it the two notes would be unrelated and the cancellation would go out.
    b.Exec("insert into TBNFSAIDA_NFEREFERENCIADA (SERIE, ID_NFSAIDA, CHAVE) values (1, 124, :C)",
           {kChave});
    // The state right after the closing, with nothing reversed. The situation is read by note
    // number because the table now holds two notes, unlike in the other tests.
    const auto nadaGravado = [&] {
        EXPECT_EQ(
            b.Scalar("select NFS_SITUACAO from TBNFSAIDA where NFS_IDNFSAIDA = 123").toString(),
            QStringLiteral("E"));
        EXPECT_EQ(Conta("select count(*) from TB_NFELETRONICA_EVENTO where TIPO = 'CANC'"), 0);
        EXPECT_EQ(Conta("select count(*) from TBCONTAR"), 2);
        EXPECT_EQ(Conta("select count(*) from TBCAIXA"), 1);
        EXPECT_EQ(Saldo(31), 8);
    };
    EXPECT_EQ(
        Erro([&] {
            Fluxo()->Cancelar(Solicitacao(), QStringLiteral("ANA"), QStringLiteral("CX1"),
                              [] { return 31; }, {});
        }),
        QStringLiteral("Existe remessa aberta ou emitida para este faturamento. Confira antes de "
                       "cancelar."));
    // The refusal comes before the transmission. Afterwards would be too late, as the authority
    // would have cancelled a note that stays emitted here.
    EXPECT_EQ(cancelamentosTransmitidos, 0);
    nadaGravado();

    b.Exec("update TBNFSAIDA set NFS_SITUACAO = 'C' where NFS_IDNFSAIDA = 124");
    // The trace adds the status to a failure message, to tell the two rounds apart. Just the start
    // of the error is compared: the fixed text and the code, such as 573.
    for (const int status : {573, 580}) {
        SCOPED_TRACE(status);
        statusCancelamento = status;
        EXPECT_TRUE(Erro([&] {
                        Fluxo()->Cancelar(Solicitacao(), QStringLiteral("ANA"),
                                          QStringLiteral("CX1"), [] { return 31; }, {});
                    })
                        .startsWith(QStringLiteral("Ocorreu o seguinte erro ao cancelar a nota "
                                                   "fiscal eletrônica:\r\nCódigo:%1")
                                        .arg(status)));
        nadaGravado();
    }
    statusCancelamento = 135;
    Fluxo()->Cancelar(Solicitacao(), QStringLiteral("ANA"), QStringLiteral("CX1"),
                      [] { return 31; }, {});
    // Two refused attempts, 573 and 580, and the accepted 135. The attempt stopped by the
    // remittance never reached the transmission.
    EXPECT_EQ(cancelamentosTransmitidos, 3);
    EXPECT_EQ(b.Scalar("select NFS_SITUACAO from TBNFSAIDA where NFS_IDNFSAIDA = 123").toString(),
              QStringLiteral("C"));
    EXPECT_EQ(Conta("select count(*) from TB_NFELETRONICA_EVENTO where TIPO = 'CANC'"), 1);
}

// The program's composition on an installation that cannot configure its NF-e component: the
// send ends with the reason, nothing recorded and nothing sent.
TEST_F(ComposicaoEmissaoTest, ComponenteQueNaoConfiguraNaoGravaNemEnvia) {
    Nota();
    const TResultadoEnvioNFSaida r =
        ComporEmissaoNFSaida([](const QString&) {}, b.Definicao())
            ->Enviar(Dados(), QString(), QString(), [] { return 7; }, {}, {});
    // The failure arrives as a result with a message and not as an exception, so the caller has to
    // look at the state.
    EXPECT_EQ(r.Estado, TEstadoEnvioNFSaida::eeErro);
    EXPECT_FALSE(r.Mensagem.isEmpty());
    // A null lot shows that the flow stopped before the pre-send record. Had the record been
    // written, the note would be blocked by a lot that was never transmitted.
    EXPECT_TRUE(b.Scalar("select NFS_NFE_LOTE from TBNFSAIDA").isNull());
    EXPECT_EQ(b.Scalar("select NFS_SITUACAO from TBNFSAIDA").toString(), QStringLiteral("A"));
}

}  // namespace
}  // namespace invoicing
