// The send of a stored CT-e against a stateful fake of the authority on 127.0.0.1 (HTTPS with
// the client certificate, every request checked against the official schema and its
// signature), on a fresh database: the authorisation and its record, the refusals, the
// unconfirmed sends, the locked re-send, the discard of a refused key and the recovery of what
// the situation query found.

#include "transport/cte/emission/store/composicao_envio_cte.h"
#include "transport/cte/emission/store/dados_emissao_cte.h"
#include "transport/cte/emission/store/testing/ambiente_autoridade_cte_teste.h"

#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/library/core/cte_webservices.h"
#include "transport/cte/tables/store/gravacao_emissao_cte.h"
#include "transport/testing/assinante_transporte_teste.h"
#include "transport/testing/erro_transporte_teste.h"

#include "platform/db/write_transaction.h"

#include <gtest/gtest.h>

namespace transport {
namespace {

using teste::AutoridadeCTeFake;
using teste::Erro;
using teste::TratamentoCTe;

class EnvioEmissaoCTeTest : public teste::AmbienteAutoridadeCTe {
protected:
    void SetUp() override {
        AmbienteAutoridadeCTe::SetUp();
        PrepararEnvio();
    }
    QString Chave(int n = 1) { return Col(n, "AUT_CHAVE"); }
    QString Xml(int n = 1) { return QString::fromUtf8(banco.XMLGravado(n, 1)); }
    QString Retorno(const QString& chave, int codigo, const std::string& motivo) {
        return QStringLiteral("Retorno %1 - %2. Consulte a situação da chave %3.")
            .arg(codigo)
            .arg(QString::fromStdString(motivo), chave);
    }
    // The situation query of the stored XML, as the list window runs it.
    void Consultar(TdCTe& m, int n = 1) {
        m.Configurar(cte::TModeloCTe::moCTe);
        m.FxCTe().Conhecimentos().Clear();
        ASSERT_TRUE(m.FxCTe().Conhecimentos().LoadFromString(Xml(n)));
        m.FxCTe().Consultar(QString(), false);
    }
};

TEST_F(EnvioEmissaoCTeTest, AnAuthorisedCTeIsRecordedAfterItsKeyWasCommitted) {
    TdCTe& m = M();
    QString antes, situacaoAntes;
    Fake().AoProcessar([&](const std::string& s) {
        if (s == "aut") {
            antes = Chave();
            situacaoAntes = Col(1, "ID_STATUS");
        }
    });
    QStringList progresso;
    m.AoProgresso = [&](const QString& t) { progresso << t; };
    EnviarCTe(m, 1, 1, cte::TModeloCTe::moCTe);
    const QString chave = Chave();
    ASSERT_EQ(chave.size(), 44);
    // Key and signed XML were committed before the authority answered.
    EXPECT_EQ(antes, chave);
    EXPECT_EQ(situacaoAntes, "A");
    EXPECT_EQ(Col(1, "ID_STATUS"), "E");
    EXPECT_EQ(Col(1, "AUT_PROTOCOLO"),
              QString::fromStdString(Fake().Protocolo(chave.toStdString())));
    EXPECT_EQ(Col(1, "AUT_STCODIGO"), "100");
    EXPECT_TRUE(Xml().contains("<cteProc")) << Xml().left(200).toStdString();
    EXPECT_TRUE(Xml().contains("<protCTe"));
    ASSERT_EQ(Fake().Documentos().size(), 1u);
    EXPECT_TRUE(Xml().contains(QString::fromStdString(Fake().Documentos()[0])));
    EXPECT_TRUE(progresso.contains("Ambiente de Homologação: \r\n   - Enviando dados do CTe..."));
    // A second send of the authorised CT-e is refused before anything goes out.
    EXPECT_FALSE(Erro([&] { EnviarCTe(m, 1, 1, cte::TModeloCTe::moCTe); }).isEmpty());
    EXPECT_EQ(Fake().Pedidos("aut"), 1);
}

TEST_F(EnvioEmissaoCTeTest, AnswersThatAreNoAuthorisation) {
    struct Caso {
        const char* nome;
        TratamentoCTe tratamento;
        int status;
        const char* situacao;  // ID_STATUS afterwards
        const char* codigo;    // AUT_STCODIGO afterwards
    };
    const Caso casos[] = {
        {"refused", TratamentoCTe::Processar, 539, "A", "539"},
        {"denied", TratamentoCTe::Processar, 110, "D", "110"},
        {"authorised late", TratamentoCTe::Processar, 150, "A", ""},
        {"answer lost", TratamentoCTe::PerderResposta, 0, "A", ""},
        {"not received", TratamentoCTe::NaoReceber, 0, "A", ""},
    };
    TdCTe& m = M();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int n = InserirCTe();
        Fake().ProximoEnvio(c.tratamento, c.status);
        const QString erro = Erro([&] { EnviarCTe(m, n, 1, cte::TModeloCTe::moCTe); });
        const QString chave = Chave(n);
        ASSERT_EQ(chave.size(), 44) << "the key stays stored";
        if (c.status == 0)
            EXPECT_TRUE(erro.startsWith(QStringLiteral("A transmissão não foi confirmada. Consulte "
                                                       "a chave %1 antes de tentar novamente.")
                                            .arg(chave)))
                << erro.toStdString();
        else
            EXPECT_EQ(erro, Retorno(chave, c.status,
                                    c.status == 539   ? "Rejeicao: 539"
                                    : c.status == 110 ? "Uso Denegado"
                                                      : "Autorizado o uso do CT-e, autorizacao "
                                                        "fora de prazo"));
        EXPECT_EQ(Col(n, "ID_STATUS"), c.situacao);
        EXPECT_EQ(Col(n, "AUT_STCODIGO"), c.codigo);
        EXPECT_TRUE(Col(n, "AUT_PROTOCOLO").isEmpty());
        // The stored XML is the signed one, ready for the re-send.
        EXPECT_TRUE(Xml(n).contains("<Signature")) << Xml(n).left(100).toStdString();
        // A second send is refused by the stored key.
        EXPECT_FALSE(Erro([&] { EnviarCTe(m, n, 1, cte::TModeloCTe::moCTe); }).isEmpty());
    }
    // The failed transfers reached the module's handler, without the data sent.
    bool registrado = false;
    for (const QString& l : LinhasLog()) {
        registrado = registrado || l.contains(
                                       "FxNFe1TransmitError: Ocorreu erro durante a "
                                       "transmissão dp CT-e, HttpError: 503");
        EXPECT_FALSE(l.contains("cteDadosMsg")) << l.toStdString();
    }
    EXPECT_TRUE(registrado);
}

TEST_F(EnvioEmissaoCTeTest, ChecksBeforeAnythingIsStoredOrSent) {
    TdCTe& m = M();
    // A schema-invalid CT-e: the validation window, nothing stored.
    banco.Exec("update TB_CTE set PRODUTO_PREDOMINANTE = '' where ID_CTE = 1");
    QString curto, completo;
    m.AoErroValidacao = [&](const QString& a, const QString& b) {
        curto = a;
        completo = b;
    };
    EXPECT_EQ(Erro([&] { EnviarCTe(m, 1, 1, cte::TModeloCTe::moCTe); }), "");
    EXPECT_FALSE(curto.isEmpty());
    EXPECT_FALSE(completo.isEmpty());
    EXPECT_TRUE(Chave().isEmpty());
    // 2026 with a classification and without own debits.
    banco.Exec(
        "update TB_CTE set PRODUTO_PREDOMINANTE = 'ELETRONICOS', DT_HORA_EMISSAO = "
        "'2026-12-31 10:00:00', RTC_CCLASSTRIB = '000001' where ID_CTE = 1");
    const QString debitos = QStringLiteral(
        "Informe os debitos proprios de PIS e Cofins no CT-e e grave novamente antes de emitir.");
    EXPECT_EQ(Erro([&] { EnviarCTe(m, 1, 1, cte::TModeloCTe::moCTe); }), debitos);
    // 2027 passes that check (the classification then needs its figures).
    banco.Exec("update TB_CTE set DT_HORA_EMISSAO = '2027-01-01 00:00:01' where ID_CTE = 1");
    EXPECT_NE(Erro([&] { EnviarCTe(m, 1, 1, cte::TModeloCTe::moCTe); }), debitos);
    // A refund figure of the IBS/CBS rule.
    banco.Exec(
        "update TB_CTE set RTC_VL_BC_IBSCBS = 1500, RTC_ALIQ_IBSUF = 0.1, RTC_VL_IBSUF = 1.5, "
        "RTC_ALIQ_CBS = 0.9, RTC_VL_CBS = 13.5, RTC_DEV_CBS = 1, RTC_VDEV_CBS = 0.15 where "
        "ID_CTE = 1");
    EXPECT_EQ(Erro([&] { EnviarCTe(m, 1, 1, cte::TModeloCTe::moCTe); }),
              "A regra RTC possui devolução tributária, que não é permitida em CT-e ou CT-e OS. "
              "Corrija a regra e grave novamente o documento.");
    EXPECT_TRUE(Chave().isEmpty());
    EXPECT_EQ(Fake().TotalPedidos(), 0);
}

TEST_F(EnvioEmissaoCTeTest, ALostCommitAfterTheAuthorisationNamesProtocolAndKey) {
    TdCTe& m = M();
    // Another workstation changes the row while the authority answers.
    Fake().AoProcessar([&](const std::string& s) {
        if (s == "aut")
            banco.Exec("update TB_CTE set ID_STATUS = 'D' where ID_CTE = 1");
    });
    const QString erro = Erro([&] { EnviarCTe(m, 1, 1, cte::TModeloCTe::moCTe); });
    const QString chave = Chave();
    EXPECT_TRUE(erro.startsWith(
        QStringLiteral("A SEFAZ retornou o protocolo %1. Consulte a chave "
                       "%2 antes de tentar novamente. ")
            .arg(QString::fromStdString(Fake().Protocolo(chave.toStdString())), chave)))
        << erro.toStdString();
}

TEST_F(EnvioEmissaoCTeTest, TheLockedResendSendsTheStoredXmlOnlyWhenTheAuthorityDoesNotKnowIt) {
    TdCTe& m = M();
    // Not received: the authority answers 217, the stored signed XML goes again.
    Fake().ProximoEnvio(TratamentoCTe::NaoReceber);
    EXPECT_FALSE(Erro([&] { EnviarCTe(m, 1, 1, cte::TModeloCTe::moCTe); }).isEmpty());
    const QString chave = Chave();
    const QString assinado = Xml();
    // Tampered or unsigned stored XML: refused before anything is asked.
    QString alterado = assinado;
    alterado.replace("ELETRONICOS", "ELETRONICAS");
    EXPECT_EQ(Erro([&] { m.Reenviar(1, 1, chave, alterado, cte::TModeloCTe::moCTe); }),
              "O XML gravado não pôde ser validado com a assinatura original.");
    QString semAssinatura = assinado;
    semAssinatura.replace("<Signature", "<Assinatura").replace("</Signature>", "</Assinatura>");
    EXPECT_EQ(Erro([&] { m.Reenviar(1, 1, chave, semAssinatura, cte::TModeloCTe::moCTe); }),
              "O XML gravado não contém assinatura.");
    EXPECT_EQ(Fake().Pedidos("sit"), 0);
    ASSERT_EQ(Erro([&] { m.Reenviar(1, 1, chave, assinado, cte::TModeloCTe::moCTe); }), "");
    EXPECT_EQ(Fake().Pedidos("sit"), 1);
    EXPECT_EQ(Col(1, "ID_STATUS"), "E");
    ASSERT_EQ(Fake().Documentos().size(), 1u);
    EXPECT_TRUE(assinado.contains(QString::fromStdString(Fake().Documentos()[0])))
        << "the stored signed document";

    // Known to the authority (the answer was lost after 100): the situation changed.
    const int n = InserirCTe();
    Fake().ProximoEnvio(TratamentoCTe::PerderResposta);
    EXPECT_FALSE(Erro([&] { EnviarCTe(m, n, 1, cte::TModeloCTe::moCTe); }).isEmpty());
    EXPECT_EQ(Erro([&] { m.Reenviar(n, 1, Chave(n), Xml(n), cte::TModeloCTe::moCTe); }),
              "A situação do CT-e mudou. Consulte novamente para atualizar a lista.");
    EXPECT_EQ(Col(n, "ID_STATUS"), "A");
    EXPECT_EQ(Fake().Pedidos("aut"), 3);
    // Refused again at the re-send: the refusal is recorded after the locked transaction.
    const int r = InserirCTe();
    Fake().ProximoEnvio(TratamentoCTe::NaoReceber);
    EXPECT_FALSE(Erro([&] { EnviarCTe(m, r, 1, cte::TModeloCTe::moCTe); }).isEmpty());
    Fake().ProximoEnvio(TratamentoCTe::Processar, 539);
    EXPECT_EQ(Erro([&] { m.Reenviar(r, 1, Chave(r), Xml(r), cte::TModeloCTe::moCTe); }),
              Retorno(Chave(r), 539, "Rejeicao: 539"));
    EXPECT_EQ(Col(r, "AUT_STCODIGO"), "539");
}

TEST_F(EnvioEmissaoCTeTest, ARefusedKeyIsDiscardedAndTheCorrectedCTeAuthorisedUnderAnother) {
    TdCTe& m = M();
    // A time-out: nothing known, nothing changes, nothing is asked.
    Fake().ProximoEnvio(TratamentoCTe::NaoReceber);
    EXPECT_FALSE(Erro([&] { EnviarCTe(m, 1, 1, cte::TModeloCTe::moCTe); }).isEmpty());
    const QString primeira = Chave();
    EXPECT_EQ(Erro([&] { m.DescartarChave(1, 1, primeira, Xml(), cte::TModeloCTe::moCTe); }),
              "Só é possível descartar a chave de um CT-e rejeitado pela SEFAZ.");
    EXPECT_EQ(Chave(), primeira);
    EXPECT_EQ(Fake().Pedidos("sit"), 0);
    // The authorised one (answer lost after 100) keeps its key too.
    const int n = InserirCTe();
    Fake().ProximoEnvio(TratamentoCTe::PerderResposta);
    EXPECT_FALSE(Erro([&] { EnviarCTe(m, n, 1, cte::TModeloCTe::moCTe); }).isEmpty());
    EXPECT_FALSE(
        Erro([&] { m.DescartarChave(n, 1, Chave(n), Xml(n), cte::TModeloCTe::moCTe); }).isEmpty());
    EXPECT_EQ(Chave(n).size(), 44);

    // A refusal recorded and unknown to the authority: the key goes, a CONS event stays.
    const int r = InserirCTe();
    Fake().ProximoEnvio(TratamentoCTe::Processar, 539);
    EXPECT_FALSE(Erro([&] { EnviarCTe(m, r, 1, cte::TModeloCTe::moCTe); }).isEmpty());
    const QString recusada = Chave(r);
    const int enviosAntes = Fake().Pedidos("aut");
    ASSERT_EQ(Erro([&] { m.DescartarChave(r, 1, recusada, Xml(r), cte::TModeloCTe::moCTe); }), "");
    EXPECT_EQ(Fake().Pedidos("aut"), enviosAntes) << "nothing sent";
    EXPECT_TRUE(Chave(r).isEmpty());
    EXPECT_TRUE(Xml(r).isEmpty());
    EXPECT_EQ(banco.Eventos(r, 1), 1);
    // Corrected and sent again: another numeric code, another key, authorised.
    banco.Exec("update TB_CTE set VL_CARGA = 12000 where ID_CTE = ?", {r});
    ASSERT_EQ(Erro([&] { EnviarCTe(m, r, 1, cte::TModeloCTe::moCTe); }), "");
    EXPECT_EQ(Col(r, "ID_STATUS"), "E");
    EXPECT_NE(Chave(r), recusada);
}

TEST_F(EnvioEmissaoCTeTest, TheSituationQueryRecoversAnAuthorisationOrACancellation) {
    for (int status : {100, 150}) {
        SCOPED_TRACE(status);
        TdCTe& m = M();
        const int n = InserirCTe();
        Fake().ProximoEnvio(TratamentoCTe::PerderResposta, status);
        EXPECT_FALSE(Erro([&] { EnviarCTe(m, n, 1, cte::TModeloCTe::moCTe); }).isEmpty());
        const QString chave = Chave(n);
        Consultar(m, n);
        ASSERT_EQ(Erro([&] { m.RecuperarAutorizacao(n, 1, chave); }), "");
        EXPECT_EQ(Col(n, "ID_STATUS"), "E");
        EXPECT_EQ(Col(n, "AUT_PROTOCOLO"),
                  QString::fromStdString(Fake().Protocolo(chave.toStdString())));
        EXPECT_EQ(Col(n, "AUT_STCODIGO"), QString::number(status));
        EXPECT_TRUE(Xml(n).contains("<protCTe"));
    }
    // Without a protocol for the key the query records nothing.
    TdCTe& m = M();
    const int n = InserirCTe();
    Fake().ProximoEnvio(TratamentoCTe::NaoReceber);
    EXPECT_FALSE(Erro([&] { EnviarCTe(m, n, 1, cte::TModeloCTe::moCTe); }).isEmpty());
    Consultar(m, n);
    EXPECT_EQ(Erro([&] { m.RecuperarAutorizacao(n, 1, Chave(n)); }),
              "A consulta não retornou o XML processado e o protocolo de autorização da chave "
              "informada.");
    EXPECT_EQ(Col(n, "ID_STATUS"), "A");

    // A cancellation registered at the authority (135, or 155 late) and lost on the way back.
    for (int status : {135, 155}) {
        SCOPED_TRACE(status);
        const int c = InserirCTe();
        ASSERT_EQ(Erro([&] { EnviarCTe(m, c, 1, cte::TModeloCTe::moCTe); }), "");
        const QString chave = Chave(c);
        const QString xml = Xml(c);
        cte::TFxCTe& fx = m.FxCTe();
        fx.EventoCTe().Evento.Clear();
        cte::TInfEvento& ev = fx.EventoCTe().Evento.New().InfEvento;
        ev.chCTe = chave;
        ev.CNPJ = "11222333000181";
        ev.dhEvento = platform::base::DateTimeToTDateTime(QDateTime::currentDateTime());
        ev.tpEvento = dfe::TFxTipoEvento::teCancelamento;
        ev.detEvento.nProt = Col(c, "AUT_PROTOCOLO");
        ev.detEvento.xJust = "CANCELADO PELO TESTE DE RECUPERACAO";
        Fake().ProximoEvento(status, 0, TratamentoCTe::PerderResposta);
        EXPECT_FALSE(Erro([&] { fx.EnviarEvento(7); }).isEmpty());
        EXPECT_EQ(Fake().Situacao(chave.toStdString()), 101);
        Consultar(m, c);
        ASSERT_EQ(Erro([&] { m.RecuperarCancelamento(c, 1, chave, xml); }), "");
        EXPECT_EQ(Col(c, "ID_STATUS"), "C");
        EXPECT_EQ(banco
                      .Valor("select count(*) from TB_CTE_EVENTO where ID_CTE = ? and TIPO = "
                             "'CANC' and STATUS = ?",
                             {c, status})
                      .toInt(),
                  1);
        // The processed event is stored: the signed request with its justification and the
        // authority's reply, which the event print and a later check read.
        const QString evento = QString::fromUtf8(
            banco.Valor("select XML from TB_CTE_EVENTO where ID_CTE = ? and TIPO = 'CANC'", {c})
                .toByteArray());
        EXPECT_TRUE(evento.contains(QStringLiteral("<eventoCTe")) &&
                    evento.contains(QStringLiteral("<retEventoCTe")) &&
                    evento.contains(QStringLiteral("CANCELADO PELO TESTE DE RECUPERACAO")) &&
                    evento.contains(QStringLiteral("<Signature")))
            << evento.left(600).toStdString();
    }
    EXPECT_EQ(Erro([&] { m.RecuperarCancelamento(n, 1, Chave(n), Xml(n)); }),
              "A consulta indicou cancelamento, mas não retornou um protocolo de cancelamento "
              "válido para esta chave.");
}

// A CT-e OS goes through its own service and passes its schema at the authority.
TEST_F(EnvioEmissaoCTeTest, ACTeOSIsSentThroughItsOwnService) {
    banco.Exec("delete from TB_CTE_NFE");
    banco.Exec("delete from TB_CTE_CARGA_QUANTIDADES");
    banco.Exec(
        "update TB_CTE set ID_MODELO = 1, ID_TIPO_SERVICO = 6, ID_TOMADOR_TIPO = 4, "
        "ID_TOMADOR_OUTROS = 10, ID_CFOP = 5357, OS_SERV_DESCRICAO = 'TRANSPORTE DE PESSOAS', "
        "OS_SERV_QUANTIDADE = 42, OS_TAF = '123456789012', OS_NROREGESTADUAL = '1234567890' "
        "where ID_CTE = 1");
    TdCTe& m = M();
    ASSERT_EQ(Erro([&] { EnviarCTe(m, 1, 1, cte::TModeloCTe::moCTeOS); }), "");
    EXPECT_EQ(Col(1, "ID_STATUS"), "E");
    ASSERT_EQ(Fake().Documentos().size(), 1u);
    EXPECT_EQ(Fake().Documentos()[0].rfind("<CTeOS", 0), 0u);
    EXPECT_TRUE(Xml().contains("<cteOSProc")) << Xml().left(200).toStdString();
}

// An authorised file from outside: every refusal changes nothing; the file confirmed by the
// authority's situation query is recorded with its bytes.
TEST_F(EnvioEmissaoCTeTest, ImportsAnAuthorisedFileOnlyOnceTheAuthorityConfirmsIt) {
    TdCTe& m = M();
    ASSERT_EQ(Erro([&] { EnviarCTe(m, 1, 1, cte::TModeloCTe::moCTe); }), "");
    const QByteArray arquivo = banco.XMLGravado(1, 1);
    const QString texto = QString::fromUtf8(arquivo);
    const QString chave = Chave();
    const QString protocolo = Col(1, "AUT_PROTOCOLO");
    // The row as another workstation left it: open, without key.
    const auto reabrir = [&] {
        banco.Exec(
            "update TB_CTE set ID_STATUS = 'A', AUT_CHAVE = null, AUT_XML = null, AUT_PROTOCOLO "
            "= null, AUT_DTHORA = null, AUT_STCODIGO = null, AUT_STDESCRICAO = null where "
            "ID_CTE = 1");
    };
    reabrir();
    QTemporaryDir dir;
    int arquivos = 0;
    const auto gravar = [&](const QByteArray& bytes) {
        const QString caminho = dir.filePath(QString("cte%1.xml").arg(++arquivos));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return caminho;
    };
    // The copy signed again with a certificate of the issuer's CNPJ from an authority the
    // installation does not trust.
    static dfe::testing::FabricaCertificados outra("AC ESTRANHA");
    const auto estranho =
        outra.Gerar({"TRANSPORTADORA TESTE LTDA:11222333000181", "", "", -1, 365}, "x");
    QByteArray reassinado;
    {
        cte::TFxCTe fx;
        fx.Configuracoes().Geral().SetModeloDF(cte::TModeloCTe::moCTe);
        teste::PrepararAssinante(fx.SSL(), estranho.pfx, "x");
        ASSERT_TRUE(fx.Conhecimentos().LoadFromString(texto));
        cte::Conhecimento& d = fx.Conhecimentos().Items(0);
        d.SetXMLOriginal(QString());
        const QString novo = d.XMLAssinado();
        const auto assinatura = [](const QString& t) {
            const qsizetype i = t.indexOf("<Signature");
            return t.mid(i, t.indexOf("</Signature>") + 12 - i);
        };
        QString r = texto;
        r.replace(assinatura(texto), assinatura(novo));
        ASSERT_NE(r, texto);
        reassinado = r.toUtf8();
    }
    // The copy signed again, digest unchanged, with a trusted certificate of another company.
    QByteArray alheio;
    {
        const auto outro =
            fabrica().Gerar({"OUTRA EMPRESA LTDA:11444777000161", "", "", -1, 365}, "y");
        cte::TFxCTe fx;
        teste::PrepararAssinante(fx.SSL(), outro.pfx, "y");
        const auto trecho = [](const QString& t, const QString& abre, const QString& fecha) {
            const qsizetype i = t.indexOf(abre);
            return t.mid(i, t.indexOf(fecha, i) + fecha.size() - i);
        };
        const QString assinaturaAntiga = trecho(texto, "<Signature", "</Signature>");
        QString documento = trecho(texto, "<CTe ", "</CTe>");
        documento.remove(assinaturaAntiga);
        const QString novo = fx.SSL().Assinar(documento, "CTe", "infCte");
        QString r = texto;
        r.replace(assinaturaAntiga, trecho(novo, "<Signature", "</Signature>"));
        ASSERT_NE(r, texto);
        alheio = r.toUtf8();
    }
    // Both copies carry a sound signature: only who signed them is wrong.
    for (const QByteArray& copia : {reassinado, alheio}) {
        cte::TFxCTe fx;
        fx.Configuracoes().Geral().SetModeloDF(cte::TModeloCTe::moCTe);
        teste::BibliotecasAssinatura(fx.SSL());
        ASSERT_TRUE(fx.Conhecimentos().LoadFromString(QString::fromUtf8(copia)));
        EXPECT_TRUE(fx.Conhecimentos().Items(0).VerificarAssinatura())
            << fx.Conhecimentos().Items(0).ErroValidacao.toStdString();
    }
    // The same key with another check digit, in the Id and the protocol.
    QString digito = texto;
    const QChar dv = chave.back() == '0' ? '1' : '0';
    digito.replace(chave, chave.left(43) + dv);
    QString outroProtocolo = texto;
    outroProtocolo.replace("<nProt>" + protocolo + "</nProt>", "<nProt>135270009999999</nProt>");
    QString alterado = texto;
    alterado.replace("ELETRONICOS", "ELETRONICAS");
    QByteArray grande = arquivo;
    grande.append(QByteArray(10 * 1024 * 1024, ' '));

    struct Caso {
        const char* nome;
        QByteArray bytes;
        int numero, serie;
        const char* erro;  // the start of the message
    };
    const Caso casos[] = {
        {"another number", arquivo, 2, 1, "O modelo, a série ou o número do arquivo XML"},
        {"another series", arquivo, 1, 2, "O modelo, a série ou o número do arquivo XML"},
        {"two CT-e", arquivo + arquivo, 1, 1, "Selecione um arquivo XML com um único CT-e."},
        {"untrusted signer", reassinado, 1, 1, "A assinatura do arquivo XML não pôde ser"},
        {"another company's signer", alheio, 1, 1, "A assinatura do arquivo XML não pôde ser"},
        {"a changed byte", alterado.toUtf8(), 1, 1, "A assinatura do arquivo XML não pôde ser"},
        {"check digit", digito.toUtf8(), 1, 1, "A chave de acesso do arquivo XML é inválida"},
        {"size", grande, 1, 1, "O arquivo XML excede o tamanho máximo de 10 MB."},
        {"protocol not confirmed", outroProtocolo.toUtf8(), 1, 1,
         "A SEFAZ não confirmou a autorização do arquivo XML"},
    };
    InserirCTe();  // number 2
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString erro = Erro([&] {
            m.ImportarArquivoAutorizado(c.numero, c.serie, cte::TModeloCTe::moCTe, gravar(c.bytes));
        });
        EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.erro))) << erro.toStdString();
        EXPECT_EQ(Col(1, "ID_STATUS"), "A");
        EXPECT_TRUE(Chave().isEmpty());
        EXPECT_TRUE(banco.XMLGravado(1, 1).isEmpty());
    }
    // Another company, and another environment.
    banco.Exec("update TBEMPRESA set EMP_CNPJCPF = '11444777000161' where EMP_IDEMPRESA = 1");
    EXPECT_EQ(
        Erro([&] { m.ImportarArquivoAutorizado(1, 1, cte::TModeloCTe::moCTe, gravar(arquivo)); }),
        "O CNPJ do arquivo XML difere do CNPJ do emitente.");
    banco.Exec("update TBEMPRESA set EMP_CNPJCPF = '11222333000181' where EMP_IDEMPRESA = 1");
    GravarConfiguracao({{"WS_TIPO_AMBIENTE", "P"}});
    EXPECT_EQ(
        Erro([&] { m.ImportarArquivoAutorizado(1, 1, cte::TModeloCTe::moCTe, gravar(arquivo)); }),
        "O ambiente do arquivo XML difere do ambiente configurado para o CT-e.");
    GravarConfiguracao();
    EXPECT_TRUE(Chave().isEmpty());
    // Cancelled at the authority since: the situation answer (101) keeps the file's own
    // protocol, and the file is not taken as authorised.
    Fake().MarcarCancelado(chave.toStdString());
    const QString cancelado =
        Erro([&] { m.ImportarArquivoAutorizado(1, 1, cte::TModeloCTe::moCTe, gravar(arquivo)); });
    EXPECT_TRUE(cancelado.startsWith(
        QString::fromUtf8("A SEFAZ não confirmou a autorização do arquivo XML")))
        << cancelado.toStdString();
    EXPECT_TRUE(cancelado.contains("101 - Cancelamento de CT-e homologado"))
        << cancelado.toStdString();
    EXPECT_EQ(Col(1, "ID_STATUS"), "A");
    EXPECT_TRUE(Chave().isEmpty());
    Fake().MarcarCancelado(chave.toStdString(), false);
    // Confirmed by the authority: recorded as the file's bytes.
    ASSERT_EQ(
        Erro([&] { m.ImportarArquivoAutorizado(1, 1, cte::TModeloCTe::moCTe, gravar(arquivo)); }),
        "");
    EXPECT_EQ(Col(1, "ID_STATUS"), "E");
    EXPECT_EQ(Chave(), chave);
    EXPECT_EQ(Col(1, "AUT_PROTOCOLO"), protocolo);
    EXPECT_EQ(banco.XMLGravado(1, 1), arquivo);
}

}  // namespace
}  // namespace transport
