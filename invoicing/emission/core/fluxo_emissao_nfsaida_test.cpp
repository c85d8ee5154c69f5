/*
 * Runs the issue flow of an outgoing invoice against a scripted fiscal session and scripted
 * database callbacks, and checks the status and closing rules it rests on with plain tables. One
 * Roteiro object holds both the answers to give and the list of steps taken, so a test can assert
 * the order of saving, sending and recording as well as the result. The fixture builds a new flow
 * for each call, while the Roteiro stays the same object and is held by reference throughout. A
 * test therefore sets the script first, calls the flow, then reads the steps, and resets or clears
 * the script before the next case.
 */
#include "invoicing/emission/core/fluxo_emissao_nfsaida.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "framework/messages/core/tipos_mensagem.h"

namespace invoicing {
namespace {

// The key agrees with the rest of the script: it contains the issuer document 12345678000195 that
// LerDocumentoEmitente returns, and the series 001 and number 000000123 of the note built with
// Criar(1, 123).
const QString kChave = QStringLiteral("35250112345678000195550010000001231000001236");
// Compared as a whole text wherever it turns up, which shows that the XML saved, consulted and
// sent again is the very one that was signed.
const QString kXMLAssinado = QStringLiteral("<NFe>assinado</NFe>");

// What the scripted session answers, and the trail of what the flow asked of it and of the
// database steps, in order.
struct Roteiro {
    // Empty means no authorised XML was found and the flow goes on to fill and sign. Any content
    // diverts it to a consultation without sending.
    QByteArray xmlArquivo;
    bool falhaValidacao = false;
    TRespostaTransmissaoNFSaida respostaEnvio;
    // Reported by DocumentoAtual once Enviar has run; until then the document carries status 0.
    int statusEnvio = 100;
    bool protocoloCompativel = true;
    TConsultaFiscalNFSaida consulta;
    // 217 lets the pending lot be sent again; the re-send test changes it to 100 to show that
    // nothing is transmitted then.
    int statusCarregado = 217;
    TRespostaTransmissaoNFSaida respostaReenvio;
    QStringList passos;
    // Counted apart from the steps, so that a refusal can be shown to happen before any session is
    // created.
    int sessoes = 0;

    // The database steps.
    QString xmlGravado;
    // Whether the database step reports the rejection as recorded. With false the flow must treat
    // the lot as still pending, even if the authority gave a rejection status.
    bool rejeicaoGravada = true;
    QString lotePendente = QStringLiteral("55");
    // Each flag makes its callback throw before it adds its step, so a failed step leaves no trace
    // in passos.
    bool falharPreEnvio = false, falharEvento = false, falharNumeracao = false;
    TPreCondicoesEmissaoNFSaida preCondicoes;
    bool exigeEstoque = false;
    TRespostaCancelamentoNFSaida respostaCancelamento;
};

// Builds the document's return for a given status. Status 0 is the note before any answer, so
// protocol, time and reason stay empty; 100 gives the reason "Motivo 100", which tests look for in
// the recorded steps.
TAutorizacaoNFSaida Retorno(int status) {
    TAutorizacaoNFSaida a;
    a.Nota = TIdentidadeNFSaida::Criar(1, 123);
    a.CodigoNumerico = 12345678;
    a.Status = status;
    a.Chave = kChave;
    a.XML = kXMLAssinado;
    if (status != 0) {
        a.Protocolo = QStringLiteral("135250000000001");
        a.RecebidoEm = QDateTime(QDate(2025, 1, 10), QTime(10, 0));
        a.Motivo = QStringLiteral("Motivo %1").arg(status);
    }
    return a;
}

// Answers from the Roteiro it refers to, which must outlive it. Its only state of its own is
// whether Enviar was called, and that decides which face DocumentoAtual shows.
class SessaoRoteirizada : public ISessaoEmissaoNFSaida {
public:
    explicit SessaoRoteirizada(Roteiro& r) : r_(r) {}
    QByteArray LocalizarXMLAutorizado(const TNotaEnvioNFSaida&, const QString&,
                                      const QString& documento) override {
        r_.passos << QStringLiteral("Localizar %1").arg(documento);
        return r_.xmlArquivo;
    }
    void Preencher(const TNotaEnvioNFSaida&) override { r_.passos << QStringLiteral("Preencher"); }
    // Leaves no step behind. The short and the complete text differ so that a test can tell which
    // of the two fields it was given.
    TResultadoEnvioNFSaida AssinarEValidar() override {
        TResultadoEnvioNFSaida v;
        if (r_.falhaValidacao) {
            v.Estado = TEstadoEnvioNFSaida::eeValidacao;
            v.Detalhe = QStringLiteral("curto");
            v.Mensagem = QStringLiteral("completo");
        }
        return v;
    }
    // Has two phases. Before Enviar it gives status 0 and no compatible protocol, which is what
    // the flow saves ahead of sending; after Enviar it gives the scripted status and
    // compatibility. The message is the same for every status, so a test on 225 can recognise it
    // in the list of notes not authorised.
    TDocumentoFiscalNFSaida DocumentoAtual() override {
        TDocumentoFiscalNFSaida d;
        d.Retorno = Retorno(enviado_ ? r_.statusEnvio : 0);
        d.DataEmissao = QDateTime(QDate(2025, 1, 9), QTime(8, 0));
        d.Mensagem = QStringLiteral("Rejeição: teste");
        d.ProtocoloCompativel = enviado_ && r_.protocoloCompativel;
        return d;
    }
    TRespostaTransmissaoNFSaida Enviar(const QString& lote) override {
        r_.passos << QStringLiteral("Enviar %1").arg(lote);
        // Must be set even when the scripted answer is a failure, because DocumentoAtual goes by
        // the attempt and not by its outcome.
        enviado_ = true;
        return r_.respostaEnvio;
    }
    // Records both key and XML, so a test can check which bytes were consulted. The two texts go
    // into one arg call, which fills both markers in a single pass.
    TConsultaFiscalNFSaida Consultar(const TNotaEnvioNFSaida& dados, const QString& xml) override {
        r_.passos << QStringLiteral("Consultar %1 %2").arg(dados.Chave, xml);
        return r_.consulta;
    }
    // Records the call and accepts any XML; what the tests check is that it comes before the
    // re-send.
    void ValidarIdentidadeEAssinatura(const TNotaEnvioNFSaida&, const QString& xml) override {
        r_.passos << QStringLiteral("Validar %1").arg(xml);
    }
    int ConsultarXMLCarregado() override {
        r_.passos << QStringLiteral("ConsultarCarregado");
        return r_.statusCarregado;
    }
    TRespostaTransmissaoNFSaida Reenviar(const QString& xml, const QString& lote) override {
        r_.passos << QStringLiteral("Reenviar %1 %2").arg(lote, xml);
        return r_.respostaReenvio;
    }

private:
    Roteiro& r_;
    // Starts false with each session, and the fixture's factory makes a new session every time it
    // is asked for one.
    bool enviado_ = false;
};

// Builds the database side of the flow from callbacks that hold the Roteiro by reference, so it
// must outlive the flow. Assigning a new Roteiro() to the same variable is fine, since the object
// referred to stays in place.
TRegistroEmissaoNFSaida Registro(Roteiro& r) {
    TRegistroEmissaoNFSaida g;
    g.Consultas.VerificarDisponibilidade = [&r](const TIdentidadeNFSaida&) {
        r.passos << QStringLiteral("Disponibilidade");
    };
    // Replaces the whole structure and records no step, so the preconditions are read without
    // showing in the expected lists.
    g.Consultas.LerPreCondicoes = [&r](const TIdentidadeNFSaida&, TPreCondicoesEmissaoNFSaida& p) {
        p = r.preCondicoes;
    };
    g.Consultas.ExigeEstoque = [&r] { return r.exigeEstoque; };
    g.Consultas.ValidarEstoque = [&r](const TIdentidadeNFSaida&) {
        r.passos << QStringLiteral("Estoque");
    };
    g.Consultas.LerXML = [&r](const TIdentidadeNFSaida&, QString& xml) { xml = r.xmlGravado; };
    // This value comes back in the step "Localizar 12345678000195", which proves that the issuer's
    // document reaches the search for the file.
    g.Consultas.LerDocumentoEmitente = [](QString& d) { d = QStringLiteral("12345678000195"); };
    // Stores the recovered XML where LerXML finds it, so the consultation that follows can use the
    // same content.
    g.Gravacao.GuardarXMLRecuperado = [&r](const TIdentidadeNFSaida&, const QString& chave,
                                           const QByteArray& xml) {
        r.passos << QStringLiteral("Guardar %1").arg(chave);
        r.xmlGravado = QString::fromUtf8(xml);
    };
    // Serves two moments. With status 0 it is the save before sending, the one that can be made to
    // fail and the one that keeps the XML; with another status it records an answer and leaves the
    // saved XML alone.
    g.Gravacao.GravarRetorno = [&r](const TIdentidadeNFSaida&, const QString& lote,
                                    const QString& motivo, int status, int, const QString& xml,
                                    const QDateTime&, const QString& protocolo, const QString&) {
        if (status == 0 && r.falharPreEnvio)
            throw platform::base::EErro(QStringLiteral("sem conexão"));
        // The first arg fills the status and the second the three texts. A save before sending
        // with lot 7 reads "Retorno 0 7  ", the two spaces at the end being the separators around
        // an empty protocol and an empty reason.
        r.passos << QStringLiteral("Retorno %1 %2 %3 %4").arg(status).arg(lote, protocolo, motivo);
        if (status == 0)
            r.xmlGravado = xml;
    };
    // The lot is written between status and user. An authorisation found by consultation has no
    // lot, so it reads "Autorizacao 100  ANA CX1" with two spaces, against "Autorizacao 100 7 ANA
    // CX1" after a send.
    g.Gravacao.GravarAutorizacao = [&r](const TAutorizacaoNFSaida& a, const QString& u,
                                        const QString& t) {
        r.passos << QStringLiteral("Autorizacao %1 %2 %3 %4").arg(a.Status).arg(a.Lote, u, t);
    };
    g.Gravacao.RegistrarDenegacao = [&r](const TIdentidadeNFSaida&) {
        r.passos << QStringLiteral("Denegacao");
    };
    // An absent amount is written as "nota" and a given one as its number, such as 10.5, so tests
    // can tell a cancellation found by consultation from one requested with an amount.
    g.Gravacao.RegistrarCancelamento = [&r](const TIdentidadeNFSaida&, const QString&,
                                            const QString&, const QString& protocolo,
                                            const QDateTime&, const QString& xml,
                                            std::optional<platform::base::Currency> valor,
                                            const TRetornoCancelamentoNFSaida& evento) {
        r.passos << QStringLiteral("Cancelamento %1 %2 %3 %4")
                        .arg(protocolo, xml,
                             valor ? QString::number(valor->ToDouble()) : QStringLiteral("nota"))
                        .arg(evento.Status);
    };
    // Writes type, status, lot, reason, sequence and description in that order: "Evento ENV 100 7
    // Motivo 100 1 Envio de Nota Fiscal" is type ENV, status 100, lot 7, reason "Motivo 100" and
    // sequence 1.
    g.Gravacao.RegistrarEvento =
        [&r](const TIdentidadeNFSaida&, const QString& tipo, const QString&, const QString&,
             const QString& motivo, int status, const QString&, const QDateTime&,
             const QString& lote, const QDateTime&, int sequencia, const QString& descricao) {
            if (r.falharEvento)
                throw platform::base::EErro(QStringLiteral("evento perdido"));
            r.passos << QStringLiteral("Evento %1 %2 %3 %4 %5 %6")
                            .arg(tipo)
                            .arg(status)
                            .arg(lote, motivo)
                            .arg(sequencia)
                            .arg(descricao);
        };
    // The step is recorded whatever the result, so a test can see the attempt even when the
    // rejection is scripted as not recorded.
    g.Lotes.RegistrarRejeicao = [&r](const TIdentidadeNFSaida&, const QString& lote, const QString&,
                                     int status) {
        r.passos << QStringLiteral("Rejeicao %1 %2").arg(lote).arg(status);
        return r.rejeicaoGravada;
    };
    g.Lotes.LerLotePendente = [&r](const TIdentidadeNFSaida&, int status, const QString& chave,
                                   QString& lote) {
        // The comparison is written as 1 or 0, so "LotePendente 217 1" means the expected key was
        // passed.
        r.passos << QStringLiteral("LotePendente %1 %2").arg(status).arg(chave == kChave);
        lote = r.lotePendente;
    };
    // Records the lock, then calls the flow's own transmission inside it with the saved XML. The
    // steps made by that callback thus come after "Trava" in the list. A rejection counts as
    // recorded only if the transmission failed and the script allows recording.
    g.Lotes.ReenviarLotePendente = [&r](const TIdentidadeNFSaida&, const QString&,
                                        const QString& lote, TRespostaTransmissaoNFSaida& resposta,
                                        bool& gravou, const TTransmitirXMLNFSaida& transmitir) {
        r.passos << QStringLiteral("Trava %1").arg(lote);
        transmitir(r.xmlGravado, resposta);
        gravou = resposta.Falhou && r.rejeicaoGravada;
    };
    g.Lotes.AtualizarNumeracao = [&r](int serie) {
        if (r.falharNumeracao)
            throw platform::base::EErro(QStringLiteral("numeração"));
        r.passos << QStringLiteral("Numeracao %1").arg(serie);
    };
    return g;
}

// Holds the script and what the flow reports outside the database: progress texts and logged
// failures. The callbacks capture this, so a flow must not be kept beyond the test.
class FluxoEmissaoTest : public ::testing::Test {
protected:
    // A new flow each time means nothing carries over between calls except what is in the Roteiro,
    // such as the saved XML and the steps.
    std::shared_ptr<IFluxoEmissaoNFSaida> Fluxo() {
        return CriarFluxoEmissaoNFSaida(
            [this] {
                ++r.sessoes;
                return std::make_shared<SessaoRoteirizada>(r);
            },
            Registro(r),
            [this](const TSolicitacaoCancelamentoNFSaida&, const QString&, std::int64_t lote,
                   const QDateTime&, TRespostaCancelamentoNFSaida& resposta) {
                // Only the lot is recorded; the answer is copied whole from the script, accepted
                // or not.
                r.passos << QStringLiteral("TransmitirCancelamento %1").arg(lote);
                resposta = r.respostaCancelamento;
            },
            [this](const QString& t) { falhas << t; });
    }
    // The key is left unset, as for a note not yet signed. Tests that consult directly fill it in
    // themselves.
    TNotaEnvioNFSaida Nota(const QString& situacao = QStringLiteral("A")) {
        TNotaEnvioNFSaida d;
        d.Nota = TIdentidadeNFSaida::Criar(1, 123);
        d.Tipo = QStringLiteral("S");
        d.Situacao = situacao;
        d.DataEmissao = QDateTime(QDate(2025, 1, 9), QTime(8, 0));
        return d;
    }
    // Sends with lot 7, user ANA and CX1, the values to look for in the recorded steps. The
    // progress list is emptied first so that its first and last entries belong to this call.
    TResultadoEnvioNFSaida Enviar() {
        progresso.clear();
        return Fluxo()->Enviar(
            Nota(), QStringLiteral("ANA"), QStringLiteral("CX1"), [] { return 7; },
            [this](const QString& t) { progresso << t; }, [this] { ++atualizacoes; });
    }
    // A consultation answer that carries the document with its protocol.
    void ConsultaRetorna(int status, bool documento = true) {
        r.consulta = TConsultaFiscalNFSaida();
        r.consulta.Situacao.Status = status;
        r.consulta.Situacao.Chave = kChave;
        // Worded differently from the "Motivo" of the document, so a recorded step shows which of
        // the two reasons the flow used.
        r.consulta.Situacao.Motivo = QStringLiteral("Consulta %1").arg(status);
        r.consulta.TemDocumento = documento;
        r.consulta.Documento.Retorno = Retorno(status);
        r.consulta.Documento.ProtocoloCompativel = true;
    }

    Roteiro r;
    QStringList progresso, falhas;
    int atualizacoes = 0;
};

// The first rows fix when an authorisation needs no action: the note is already "E", has a key
// that is not blank and already had its protocol. If one of these is lacking, as with the key " ",
// it is recorded again. Denial statuses act unless the note is already "D", and 217 leads to the
// pending lot only when a re-send is permitted.
TEST(SituacaoFiscalTest, AcaoDaConsultaPorStatusSituacaoEProtocolo) {
    struct Caso {
        int status;
        const char* situacao;
        const char* chave;
        bool jaTinhaProtocolo, permitirReenvio;
        int acao;
    } casos[] = {
        {100, "E", "k", true, false, arcNada},
        {150, "E", "k", true, true, arcNada},
        {100, "E", " ", true, false, arcAutorizacao},
        {100, "E", "k", false, false, arcAutorizacao},
        {100, "A", "k", true, false, arcAutorizacao},
        {150, "A", "", false, false, arcAutorizacao},
        {101, "E", "k", true, false, arcCancelamento},
        {101, "C", "k", true, false, arcCancelamento},
        {110, "A", "k", false, false, arcDenegacao},
        {301, "E", "k", false, false, arcDenegacao},
        {302, "A", "k", false, false, arcDenegacao},
        {303, "D", "k", false, false, arcNada},
        {110, "D", "k", false, false, arcNada},
        {217, "A", "k", false, true, arcLotePendente},
        {217, "A", "k", false, false, arcNada},
        {204, "A", "k", false, true, arcNada},
        {539, "A", "k", false, true, arcNada},
        {0, "A", "", false, true, arcNada},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AcaoRetornoConsultaNFSaida(c.status, c.situacao, c.chave, c.jaTinhaProtocolo,
                                             c.permitirReenvio),
                  c.acao)
            << c.status << " " << c.situacao << " " << c.chave;
}

TEST(SituacaoFiscalTest, FalhaDeTransmissaoPorStatusEGravacao) {
    // The pending message ends with the reason received, here "m", after the fixed advice to
    // consult before repeating.
    const QString aguarda = QStringLiteral(
        "O lote 9 aguarda confirmação. Use Consultar situação antes de repetir a operação. m");
    struct Caso {
        int status;
        // A rejection may be shown as final only once it is recorded. For 225, true gives the
        // advice to correct and send anew, while false keeps the lot waiting for confirmation.
        bool gravou;
        TEstadoEnvioNFSaida estado;
        QString mensagem;
    } casos[] = {
        {0, true, TEstadoEnvioNFSaida::eeErro, aguarda},
        {0, false, TEstadoEnvioNFSaida::eeErro, aguarda},
        {108, true, TEstadoEnvioNFSaida::eeErro, aguarda},  // service stopped: no rejection
        {204, false, TEstadoEnvioNFSaida::eeErro, aguarda},
        {204, true, TEstadoEnvioNFSaida::eeConsultar, QString()},
        {539, false, TEstadoEnvioNFSaida::eeErro, aguarda},
        {539, true, TEstadoEnvioNFSaida::eeErro,
         QStringLiteral("539 - m\r\nConfira a chave já cadastrada na SEFAZ antes de repetir a "
                        "operação.")},
        {225, true, TEstadoEnvioNFSaida::eeErro,
         QStringLiteral("225 - m\r\nCorrija os dados e inicie um novo envio.")},
        {225, false, TEstadoEnvioNFSaida::eeErro, aguarda},
    };
    for (const Caso& c : casos) {
        const TResultadoEnvioNFSaida r = InterpretarFalhaTransmissao(c.status, QStringLiteral("m"),
                                                                     QStringLiteral("9"), c.gravou);
        EXPECT_EQ(r.Estado, c.estado) << c.status;
        EXPECT_EQ(r.Mensagem, c.mensagem) << c.status;
    }
}

// Covers the pure rules used in closing a note: stock and financial effects, movement types, text
// formats and the required address fields.
TEST(SituacaoFiscalTest, RegrasDeFechamentoEDestinatario) {
    EXPECT_TRUE(FechamentoMovimentaEstoque(false, QString(), false));
    EXPECT_TRUE(FechamentoMovimentaEstoque(true, QStringLiteral("P"), false));
    EXPECT_FALSE(FechamentoMovimentaEstoque(true, QStringLiteral("H"), false));
    EXPECT_FALSE(FechamentoMovimentaEstoque(true, QStringLiteral("P"), true));
    EXPECT_TRUE(FechamentoGeraFinanceiro(true, QStringLiteral("S")));
    EXPECT_FALSE(FechamentoGeraFinanceiro(false, QStringLiteral("S")));
    EXPECT_FALSE(FechamentoGeraFinanceiro(true, QStringLiteral("N")));
    // Without a note or without the CFOP flag the result is 0. Otherwise a reversal gives 3
    // whatever the type, and the remaining items give 1 for "E" and 2 for "S".
    struct Mov {
        bool estorno, nota, cfop;
        const char* tipo;
        int esperado;
    } movs[] = {{false, false, true, "S", 0},
                {false, true, false, "E", 0},
                {true, true, true, "E", 3},
                {false, true, true, "E", 1},
                {false, true, true, "S", 2}};
    for (const Mov& m : movs)
        EXPECT_EQ(TipoMovimentoItemFechamento(m.estorno, m.nota, m.cfop, m.tipo), m.esperado);
    // Translates the item's movement into the stock type: 1 and 2 stay the same and 3 becomes 5.
    // Since 0 throws, a caller has to leave out items without movement before asking.
    EXPECT_EQ(TipoMovimentoEstoqueFechamento(1), 1);
    EXPECT_EQ(TipoMovimentoEstoqueFechamento(2), 2);
    EXPECT_EQ(TipoMovimentoEstoqueFechamento(3), 5);
    EXPECT_THROW(TipoMovimentoEstoqueFechamento(0), framework::EArgumentException);
    EXPECT_EQ(TipoMovimentoEstoqueCancelamento(QStringLiteral("E")), 2);
    EXPECT_EQ(TipoMovimentoEstoqueCancelamento(QStringLiteral("S")), 5);
    // The two formats pad differently: the history uses nine digits for the number and a bare
    // series, the financial document ten digits and a series of three.
    EXPECT_EQ(HistoricoFechamentoNFSaida(123, 1),
              QStringLiteral("FECHAMENTO DA NOTA FISCAL DE SAIDA NUMERO 000000123 SERIE 1"));
    EXPECT_EQ(DocumentoFinanceiroNFSaida(123, 1), QStringLiteral("0000000123/001"));

    // Filled by position, so the values depend on the order in which the fields are declared. It
    // is the complete address from which each case below removes one field.
    TEnderecoFiscalDestinatarioNFSaida e{"Razão",  "1",       "Rua",      "10",
                                         "Centro", "3550308", "01001000", "SP"};
    EXPECT_EQ(CampoFaltanteDestinatario(e), QString());
    // Goes in parallel with legendas: the field at an index must have its caption at the same
    // index, so a new field has to be added to both and to the loop's limit.
    QString TEnderecoFiscalDestinatarioNFSaida::*campos[] = {
        &TEnderecoFiscalDestinatarioNFSaida::RazaoSocial,
        &TEnderecoFiscalDestinatarioNFSaida::Documento,
        &TEnderecoFiscalDestinatarioNFSaida::Logradouro,
        &TEnderecoFiscalDestinatarioNFSaida::Numero,
        &TEnderecoFiscalDestinatarioNFSaida::Bairro,
        &TEnderecoFiscalDestinatarioNFSaida::CidadeIBGE,
        &TEnderecoFiscalDestinatarioNFSaida::CEP,
        &TEnderecoFiscalDestinatarioNFSaida::UF};
    const QStringList legendas = {"Razão Social", "CPF ou CNPJ", "Endereço", "Número",
                                  "Bairro",       "Cidade",      "CEP",      "UF"};
    for (int i = 0; i < 8; ++i) {
        TEnderecoFiscalDestinatarioNFSaida f = e;
        // Two spaces rather than an empty text, to show that a blank field counts as missing.
        f.*campos[i] = QStringLiteral("  ");
        EXPECT_EQ(CampoFaltanteDestinatario(f), legendas[i]);
    }
    // With "EX" as the state, an address with all its other fields empty is accepted.
    TEnderecoFiscalDestinatarioNFSaida exterior;
    exterior.UF = QStringLiteral("EX");
    EXPECT_EQ(CampoFaltanteDestinatario(exterior), QString());
    // A known denial status has its own text and ignores the reason passed in; an unknown one such
    // as 999 falls back to that reason.
    EXPECT_EQ(DescricaoDenegacao(302, QStringLiteral("x")),
              QStringLiteral("302 - Irregularidade fiscal do destinatário"));
    EXPECT_EQ(DescricaoDenegacao(999, QStringLiteral("x")), QStringLiteral("x"));
}

TEST_F(FluxoEmissaoTest, AutorizacaoGravaAntesDeEnviarEFechaNumaSoGravacao) {
    const TResultadoEnvioNFSaida res = Enviar();
    EXPECT_EQ(res.Estado, TEstadoEnvioNFSaida::eeConcluido);
    EXPECT_EQ(res.Autorizadas,
              QStringLiteral("Número: 000000123    Série: 001    Data: 09/01/2025\r\n"));
    // The exact list matters. The signed XML is saved with status 0 before "Enviar", so a lost
    // answer still leaves something to consult. After the answer a single step records the
    // authorisation, and the event and the numbering of series 1 come later.
    EXPECT_EQ(r.passos,
              QStringList({"Disponibilidade", "Localizar 12345678000195", "Preencher",
                           "Retorno 0 7  ", "Enviar 7", "Autorizacao 100 7 ANA CX1",
                           "Evento ENV 100 7 Motivo 100 1 Envio de Nota Fiscal", "Numeracao 1"}));
    EXPECT_EQ(r.xmlGravado, kXMLAssinado);
    EXPECT_EQ(progresso.first(), QStringLiteral("Configurando nota fiscal eletrônica..."));
    EXPECT_TRUE(
        progresso.contains(QStringLiteral("Gravando nota no banco de dados antes do envio...")));
    // The empty text at the end clears the progress display.
    EXPECT_EQ(progresso.last(), QString());
}

// By this point the authorisation is recorded, so a later failure must not turn the result into an
// error. Both failures are logged, event first, which also shows that the numbering is still tried
// after the event has failed.
TEST_F(FluxoEmissaoTest, EventoOuNumeracaoQueFalhamDepoisDaAutorizacaoSoVaoAoLog) {
    r.falharEvento = true;
    r.falharNumeracao = true;
    const TResultadoEnvioNFSaida res = Enviar();
    EXPECT_EQ(res.Estado, TEstadoEnvioNFSaida::eeConcluido);
    EXPECT_TRUE(r.passos.contains(QStringLiteral("Autorizacao 100 7 ANA CX1")));
    // Stops the test if the size is wrong, because the next lines index into the list.
    ASSERT_EQ(falhas.size(), 2);
    EXPECT_TRUE(falhas[0].contains(QStringLiteral("evento perdido")));
    EXPECT_TRUE(falhas[1].contains(QStringLiteral("numeração")));
}

// The exception of the save comes back as an error result instead of being thrown. No XML may go
// out without a saved copy, so no sending step is allowed, and the progress text is still cleared.
TEST_F(FluxoEmissaoTest, FalhaNaGravacaoAntesDoEnvioNaoTransmite) {
    r.falharPreEnvio = true;
    const TResultadoEnvioNFSaida res = Enviar();
    EXPECT_EQ(res.Estado, TEstadoEnvioNFSaida::eeErro);
    EXPECT_EQ(res.Mensagem, QStringLiteral("sem conexão"));
    for (const QString& p : r.passos)
        EXPECT_FALSE(p.startsWith(QStringLiteral("Enviar")));
    EXPECT_EQ(progresso.last(), QString());
}

// A lot number must not be spent on a note that fails validation, so the generator is watched with
// a flag. Empty progress and refresh callbacks are passed here and must be tolerated.
TEST_F(FluxoEmissaoTest, ValidacaoQueFalhaNaoGeraLoteNemGrava) {
    r.falhaValidacao = true;
    bool gerou = false;
    const TResultadoEnvioNFSaida res = Fluxo()->Enviar(Nota(), QString(), QString(),
                                                       [&] {
                                                           gerou = true;
                                                           return 1;
                                                       },
                                                       {}, {});
    EXPECT_EQ(res.Estado, TEstadoEnvioNFSaida::eeValidacao);
    EXPECT_EQ(res.Detalhe, QStringLiteral("curto"));
    EXPECT_FALSE(gerou);
    EXPECT_EQ(r.passos, QStringList({"Disponibilidade", "Localizar 12345678000195", "Preencher"}));
}

// These refusals are thrown, unlike validation and transmission failures, which come back in the
// result. The session count of zero shows that they happen before any signing work could start.
TEST_F(FluxoEmissaoTest, PreCondicoesRecusamAntesDeQualquerPasso) {
    struct Caso {
        std::function<void(TPreCondicoesEmissaoNFSaida&)> preparar;
        QString mensagem;
    } casos[] = {
        {[](auto& p) { p.CFOPInterestadualEmOperacaoInterna = true; },
         QStringLiteral("Erro na digitação, não é permitido utilizar CFOP de operação "
                        "interestadual para operação interna")},
        {[](auto& p) { p.DestinatarioAusente = true; },
         QStringLiteral("Erro na validação do endereço, favor verificar o cadastro do cliente.")},
        {[](auto& p) { p.CampoEnderecoAusente = QStringLiteral("CEP"); },
         QStringLiteral("Preencha o campo CEP no cadastro do destinatário.")},
        {[](auto& p) { p.CFOPsNaoLiberados = QStringLiteral("5102, 5405"); },
         QStringLiteral("CFOP(S) encontrado(s) não liberado(s) para uso: 5102, 5405")},
    };
    for (const Caso& c : casos) {
        // Resets answers, steps and session count in one go, so one case's refusal cannot affect
        // the next.
        r = Roteiro();
        c.preparar(r.preCondicoes);
        try {
            Enviar();
            ADD_FAILURE() << c.mensagem.toStdString();
        } catch (const framework::EInvalidOpException& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem);
        }
        EXPECT_EQ(r.sessoes, 0);
    }
    r = Roteiro();
    r.exigeEstoque = true;
    Enviar();
    // The stock check comes right after the availability check. Reading with value gives an empty
    // text if the list is too short, so the test fails without an out-of-range access.
    EXPECT_EQ(r.passos.value(1), QStringLiteral("Estoque"));
}

TEST_F(FluxoEmissaoTest, FalhasDaTransmissaoPorStatus) {
    struct Caso {
        int status;
        bool gravou;
        TEstadoEnvioNFSaida estado;
        bool consulta;
    } casos[] = {
        {0, false, TEstadoEnvioNFSaida::eeErro, false},   // no answer: pending
        {204, true, TEstadoEnvioNFSaida::eeErro, true},   // duplicate: consulted at once
        {539, true, TEstadoEnvioNFSaida::eeErro, false},  // key already known
        {225, true, TEstadoEnvioNFSaida::eeErro, false},  // rejection recorded
    };
    for (const Caso& c : casos) {
        r = Roteiro();
        r.respostaEnvio = {true, c.status, QStringLiteral("m")};
        r.rejeicaoGravada = c.gravou;
        // Set for every row on purpose: if the flow consulted when it should not, it would find an
        // authorisation and record it, which the last loop would catch.
        ConsultaRetorna(100);
        const TResultadoEnvioNFSaida res = Enviar();
        EXPECT_EQ(r.passos.contains(QStringLiteral("Rejeicao 7 %1").arg(c.status)), true);
        // The note was passed without a key, so the key consulted can only come from the signed
        // document, and the XML is the one saved before sending.
        const bool consultou =
            r.passos.contains(QStringLiteral("Consultar %1 %2").arg(kChave, kXMLAssinado));
        EXPECT_EQ(consultou, c.consulta) << c.status;
        if (c.consulta) {
            // The consultation of the duplicate found the authorisation and closed the note.
            EXPECT_EQ(res.Estado, TEstadoEnvioNFSaida::eeConsultar);
            EXPECT_EQ(res.Consulta.Status, 100);
            // The empty space where the lot would be shows that the closing came through the
            // consultation and not through the send.
            EXPECT_TRUE(r.passos.contains(QStringLiteral("Autorizacao 100  ANA CX1")));
        } else {
            EXPECT_EQ(res.Estado, c.estado) << c.status;
            EXPECT_FALSE(res.Mensagem.isEmpty());
            for (const QString& p : r.passos)
                EXPECT_FALSE(p.startsWith(QStringLiteral("Autorizacao")));
        }
    }
}

// Covers answers where the transmission itself worked. A denial or a rejection such as 225 still
// concludes the send and records an event, while an unexpected 101 or a protocol that does not
// match the XML is an error and records neither authorisation nor event.
TEST_F(FluxoEmissaoTest, RetornosDoLoteProcessado) {
    struct Caso {
        int status;
        bool compativel;
        TEstadoEnvioNFSaida estado;
        QStringList esperados;
    } casos[] = {
        {110,
         true,
         TEstadoEnvioNFSaida::eeConcluido,
         {"Retorno 110 7 135250000000001 Motivo 110", "Denegacao",
          "Evento ENV 110 7 Motivo 110 1 Envio de Nota Fiscal"}},
        {301, true, TEstadoEnvioNFSaida::eeConcluido, {"Denegacao"}},
        {225,
         true,
         TEstadoEnvioNFSaida::eeConcluido,
         {"Evento ENV 225 7 Motivo 225 1 Envio de Nota Fiscal"}},
        {101, true, TEstadoEnvioNFSaida::eeErro, {}},
        {100, false, TEstadoEnvioNFSaida::eeErro, {}},
    };
    for (const Caso& c : casos) {
        r = Roteiro();
        r.statusEnvio = c.status;
        r.protocoloCompativel = c.compativel;
        const TResultadoEnvioNFSaida res = Enviar();
        EXPECT_EQ(res.Estado, c.estado) << c.status;
        // Checks that the steps are present, not that they are the only ones, so a row lists just
        // what it is about.
        for (const QString& e : c.esperados)
            EXPECT_TRUE(r.passos.contains(e)) << c.status << " " << e.toStdString();
        if (c.status == 301) {
            // The text comes from the fixed description of status 301, not from the reason "Motivo
            // 301" in the answer.
            EXPECT_TRUE(res.Denegadas.endsWith(
                QStringLiteral("    301 - Irregularidade fiscal do emitente\r\n")));
        }
        if (c.status == 225) {
            // Here the text is the session's document message, not the reason.
            EXPECT_TRUE(res.NaoAutorizadas.endsWith(QStringLiteral("    Rejeição: teste\r\n")));
        }
        if (c.status == 100) {
            EXPECT_EQ(res.Mensagem,
                      QStringLiteral("O protocolo retornado não corresponde ao XML assinado "
                                     "da nota."));
        }
        if (c.estado == TEstadoEnvioNFSaida::eeErro) {
            for (const QString& p : r.passos)
                EXPECT_FALSE(p.startsWith(QStringLiteral("Autorizacao")) ||
                             p.startsWith(QStringLiteral("Evento")))
                    << c.status;
        }
    }
}

TEST_F(FluxoEmissaoTest, XMLAutorizadoDoArquivoEGuardadoEConsultadoSemTransmitir) {
    r.xmlArquivo = QByteArrayLiteral("<nfeProc/>");
    ConsultaRetorna(100);
    TNotaEnvioNFSaida d = Nota();
    // The leading space shows where the key is trimmed: the XML is stored under the clean key,
    // while the consultation receives the note's key as given. That is why the expected
    // "Consultar" step below has two spaces.
    d.Chave = QStringLiteral(" ") + kChave;
    const TResultadoEnvioNFSaida res =
        Fluxo()->Enviar(d, QStringLiteral("ANA"), QStringLiteral("CX1"), [] { return 7; }, {}, {});
    EXPECT_EQ(res.Estado, TEstadoEnvioNFSaida::eeConsultar);
    EXPECT_EQ(res.Consulta.Status, 100);
    EXPECT_TRUE(r.passos.contains(QStringLiteral("Guardar %1").arg(kChave)));
    EXPECT_TRUE(r.passos.contains(QStringLiteral("Consultar  %1 <nfeProc/>").arg(kChave)));
    for (const QString& p : r.passos)
        EXPECT_FALSE(p.startsWith(QStringLiteral("Enviar")) || p == QLatin1String("Preencher"));
}

// In these rows the consultation event is recorded exactly where the answer brought a document. A
// denial without one is still recorded, with the reason of the consultation in place of the fixed
// text, but an authorisation without one is refused with an error.
TEST_F(FluxoEmissaoTest, ConsultaRegistraConformeAAcao) {
    struct Caso {
        int status;
        const char* situacao;
        bool documento, jaTinha, permitir;
        QStringList esperados;
        bool lancaErro;
    } casos[] = {
        {100,
         "A",
         true,
         false,
         false,
         {"Autorizacao 100  ANA CX1", "Evento CONS 100  Consulta 100 1 Consulta Situação"},
         false},
        {100, "E", true, true, false, {"Evento CONS 100  Consulta 100 1 Consulta Situação"}, false},
        {100, "A", false, false, false, {}, true},
        {110,
         "A",
         true,
         false,
         false,
         {"Retorno 110  135250000000001 110 - Nota fiscal denegada", "Denegacao",
          "Evento CONS 110  Consulta 110 1 Consulta Situação"},
         false},
        {110,
         "A",
         false,
         false,
         false,
         {"Retorno 110  135250000000001 Consulta 110", "Denegacao"},
         false},
        {110,
         "D",
         true,
         false,
         false,
         {"Evento CONS 110  Consulta 110 1 Consulta Situação"},
         false},
        {217, "A", false, false, true, {"LotePendente 217 1"}, false},
        {217, "A", false, false, false, {}, false},
    };
    for (const Caso& c : casos) {
        r = Roteiro();
        ConsultaRetorna(c.status, c.documento);
        // Comes after ConsultaRetorna, which would otherwise reset it.
        r.consulta.JaTinhaProtocolo = c.jaTinha;
        TNotaEnvioNFSaida d = Nota(c.situacao);
        d.Chave = kChave;
        TResultadoConsultaNFSaida res;
        try {
            res = Fluxo()->Consultar(d, kXMLAssinado, QStringLiteral("ANA"), QStringLiteral("CX1"),
                                     c.permitir);
            EXPECT_FALSE(c.lancaErro) << c.status;
        } catch (const framework::EInvalidOpException& e) {
            EXPECT_TRUE(c.lancaErro) << c.status;
            EXPECT_EQ(e.Mensagem(), QStringLiteral("A consulta não trouxe o XML com protocolo de "
                                                   "autorização."));
        }
        // Keeps the steps that do not begin with "Consultar", so the remaining writes can be
        // compared as an exact, ordered list. A row with no expected steps thus proves that
        // nothing was recorded.
        QStringList gravacoes =
            r.passos.filter(QRegularExpression(QStringLiteral("^(?!Consultar)")));
        EXPECT_EQ(gravacoes, c.esperados) << c.status << " " << c.situacao;
        // The pending lot is handed back to the caller just when a re-send is permitted; otherwise
        // it must stay empty.
        if (c.status == 217) {
            EXPECT_EQ(res.Lote, c.permitir ? QStringLiteral("55") : QString());
        }
    }
}

TEST_F(FluxoEmissaoTest, CancelamentoDaConsultaEstornaOValorDaPropriaNota) {
    ConsultaRetorna(101, false);
    r.consulta.Cancelamento.Protocolo = QStringLiteral("135250000000009");
    r.consulta.Cancelamento.Evento.Status = 135;
    TNotaEnvioNFSaida d = Nota(QStringLiteral("E"));
    Fluxo()->Consultar(d, kXMLAssinado, QString(), QString(), false);
    // The word "nota" means no amount was passed on, and the XML recorded is the one given to the
    // consultation.
    EXPECT_EQ(r.passos.last(),
              QStringLiteral("Cancelamento 135250000000009 %1 nota 135").arg(kXMLAssinado));

    r.passos.clear();
    // With the cancellation details gone, a status of 101 on a note still marked "E" cannot be
    // recorded and must raise an error.
    r.consulta.Cancelamento = TCancelamentoConsultadoNFSaida();
    EXPECT_THROW(Fluxo()->Consultar(d, kXMLAssinado, QString(), QString(), false),
                 framework::EInvalidOpException);
    // Already cancelled here: nothing to record and nothing to complain about.
    Fluxo()->Consultar(Nota(QStringLiteral("C")), kXMLAssinado, QString(), QString(), false);
    EXPECT_EQ(r.passos.filter(QStringLiteral("Cancelamento")).size(), 0);
}

TEST_F(FluxoEmissaoTest, ReenvioSoDepoisDe217ComOsMesmosBytes) {
    // Nothing is sent earlier in this test, so the saved XML is put in place by hand for the lock
    // callback to pass on.
    r.xmlGravado = kXMLAssinado;
    ConsultaRetorna(100);
    const TResultadoConsultaNFSaida res =
        Fluxo()->Reenviar(TIdentidadeNFSaida::Criar(1, 123), kChave, QStringLiteral("55"),
                          QStringLiteral("ANA"), QStringLiteral("CX1"));
    EXPECT_EQ(res.Status, 100);
    // The order is the point: the lock is taken first, then the saved XML is validated, the
    // authority is asked, and only after its 217 do the same bytes go out.
    EXPECT_EQ(
        r.passos.mid(0, 4),
        QStringList({"Trava 55", QStringLiteral("Validar %1").arg(kXMLAssinado),
                     "ConsultarCarregado", QStringLiteral("Reenviar 55 %1").arg(kXMLAssinado)}));
    EXPECT_TRUE(r.passos.contains(QStringLiteral("Autorizacao 100  ANA CX1")));

    // The authority knows the lot by now: nothing goes again, the consultation resolves it.
    r.passos.clear();
    r.statusCarregado = 100;
    Fluxo()->Reenviar(TIdentidadeNFSaida::Criar(1, 123), kChave, QStringLiteral("55"), QString(),
                      QString());
    EXPECT_TRUE(r.passos.filter(QStringLiteral("Reenviar")).isEmpty());

    // A failed re-send that is no duplicate is shown, and nothing is consulted.
    r.passos.clear();
    r.statusCarregado = 217;
    // Status 0 is a failure with no answer from the authority, so the lot has to remain pending.
    r.respostaReenvio = {true, 0, QStringLiteral("tempo esgotado")};
    try {
        Fluxo()->Reenviar(TIdentidadeNFSaida::Criar(1, 123), kChave, QStringLiteral("55"),
                          QString(), QString());
        ADD_FAILURE();
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_TRUE(e.Mensagem().startsWith(QStringLiteral("O lote 55 aguarda confirmação.")));
    }
    // The space at the end of the filter matters: it leaves out "ConsultarCarregado", which does
    // happen before the failed re-send.
    EXPECT_TRUE(r.passos.filter(QStringLiteral("Consultar ")).isEmpty());
}

// Only 135 and 155 count as a cancellation. For other statuses neither the callback that precedes
// the recording nor the recording itself may run, and the error carries the code and the reason.
TEST_F(FluxoEmissaoTest, CancelamentoAceita135E155EGravaDepoisDeAntesDeGravar) {
    struct Caso {
        int status;
        bool grava;
    } casos[] = {{135, true}, {155, true}, {573, false}, {0, false}};
    for (const Caso& c : casos) {
        r = Roteiro();
        r.respostaCancelamento.Retorno.Protocolo = QStringLiteral("135250000000009");
        r.respostaCancelamento.Retorno.Evento.Status = c.status;
        r.respostaCancelamento.Retorno.Evento.Motivo = QStringLiteral("Motivo");
        r.respostaCancelamento.XMLNota = QStringLiteral("<nfeProc/>");
        TSolicitacaoCancelamentoNFSaida s;
        s.Nota = TIdentidadeNFSaida::Criar(1, 123);
        // The value 10.5 has an exact binary form, so it is written as "10.5" in the recorded
        // step.
        s.ValorEstorno = platform::base::Currency::FromDoubleBankers(10.5);
        bool antes = false;
        try {
            Fluxo()->Cancelar(
                s, QString(), QString(), [] { return 31; }, [&] { antes = true; });
            EXPECT_TRUE(c.grava) << c.status;
        } catch (const framework::EInvalidOpException& e) {
            EXPECT_FALSE(c.grava) << c.status;
            EXPECT_EQ(e.Mensagem(),
                      QStringLiteral("Ocorreu o seguinte erro ao cancelar a nota fiscal "
                                     "eletrônica:\r\nCódigo:%1\r\nMotivo: Motivo")
                          .arg(c.status));
        }
        EXPECT_EQ(antes, c.grava);
        EXPECT_EQ(
            r.passos.filter(QStringLiteral("Cancelamento 135250000000009 <nfeProc/> 10.5")).size(),
            c.grava ? 1 : 0);
    }
    // A response with a message and no accepted status is refused as well.
    r = Roteiro();
    r.respostaCancelamento.Mensagem = QStringLiteral("Ocorreram erros");
    EXPECT_THROW(Fluxo()->Cancelar({}, QString(), QString(), [] { return 1; }, {}),
                 framework::EInvalidOpException);
}

}  // namespace
}  // namespace invoicing
